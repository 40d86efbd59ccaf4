/*
 * Implements two row filters that scan a row's cells from the given index to the right, so pass
 * column 0 to cover the whole row.
 */
#include "gui/Widget/UlvoGroupFilters.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QVariant>

namespace {
enum { kGroupSearchTextRole = 921, kItemSearchTextRole = 923, kColumnKindRole = 3138, kCheckBoxColumn = 2882 };
} // namespace

bool UlvoKeywordFilter::Accept(const QModelIndex& index)
{
    if (IsGroupRow(index))
        return index.data(kGroupSearchTextRole).toString().contains(m_strKeyword, Qt::CaseInsensitive);
    // sibling() returns an invalid index past the last column, which ends the loop.
    for (QModelIndex cell = index; cell.isValid(); cell = cell.sibling(cell.row(), cell.column() + 1))
        if (cell.data(kItemSearchTextRole).toString().contains(m_strKeyword, Qt::CaseInsensitive))
            return true;
    return false;
}

bool UlvoCheckBoxPreviewFilter::Accept(const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    for (QModelIndex cell = index; cell.isValid(); cell = cell.sibling(cell.row(), cell.column() + 1)) {
        // The column's kind comes from its header data, so a true value in another kind of column
        // does not count.
        const bool checkColumn =
            model->headerData(cell.column(), Qt::Horizontal, kColumnKindRole).toInt() == kCheckBoxColumn;
        if (checkColumn && cell.data(Qt::DisplayRole) == QVariant(true))
            return true;
    }
    return false;
}
