#pragma once
#include "gui/Widget/UlvoGroupCustomFilter.h"

#include <QString>

// Keeps group rows whose search text (921) and item rows with a cell, from the given one
// rightwards, whose search text (923) contains the keyword, ignoring case. An empty keyword
// keeps everything. To apply a new keyword, set it and add the same filter again.
class UlvoKeywordFilter : public UlvoGroupCustomFilter
{
public:
    explicit UlvoKeywordFilter(const QString& keyword) : m_strKeyword(keyword) {}
    void SetKeyword(const QString& keyword) { m_strKeyword = keyword; }
    QString GetKeyword() const { return m_strKeyword; }
    bool Accept(const QModelIndex& index) override;

private:
    QString m_strKeyword;
};

// Keeps the rows with a checked cell (display data true) in a check-box column, from the
// given cell rightwards: a preview of only the chosen rows.
class UlvoCheckBoxPreviewFilter : public UlvoGroupCustomFilter
{
public:
    bool Accept(const QModelIndex& index) override;
};
