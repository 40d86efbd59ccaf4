#pragma once
// A keyword row filter for the grouped-list tests: group rows by their search text (921),
// item rows by the search text (923) of any cell from the given one rightwards.
#include "gui/Grid/UlvoGridRoles.h"

#include <QModelIndex>
#include <QString>

class TestKeywordFilter : public UlvoGroupCustomFilter
{
public:
    explicit TestKeywordFilter(const QString& word) : Word(word) {}
    bool Accept(const QModelIndex& index) override
    {
        ++Calls;
        if (IsGroupRow(index))
            return index.data(ROLE_GROUP_SEARCH_TEXT).toString().contains(Word, Qt::CaseInsensitive);
        for (QModelIndex cell = index; cell.isValid(); cell = cell.sibling(cell.row(), cell.column() + 1))
            if (cell.data(ROLE_ITEM_SEARCH_TEXT).toString().contains(Word, Qt::CaseInsensitive))
                return true;
        return false;
    }
    QString Word;
    int Calls = 0;
};
