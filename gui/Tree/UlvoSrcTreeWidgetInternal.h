#pragma once
// The source tree's item readers shared by its files: a column's number and the header mark.
#include "gui/Tree/UlvoSrcTreeWidget.h"

#include <QTreeWidgetItem>

namespace {
inline int TreeColInt(const QTreeWidgetItem* item, int column)
{
    return item ? item->data(column, Qt::EditRole).toInt() : 0;
}

inline bool IsHeader(const QTreeWidgetItem* item)
{
    return item && item->data(SRC_COL_HEADER_MARK, Qt::EditRole).isValid() &&
           TreeColInt(item, SRC_COL_HEADER_MARK) == -1;
}
} // namespace
