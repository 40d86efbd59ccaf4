/*
 * Orders the layout rows and keeps the one with id 0 on top in both directions, with equal types
 * ordered by name.
 */
#include "main/misc/LayoutEditor/List/LayoutProxyModel.h"

namespace {
constexpr int kRoleLayoutId = 256;
constexpr int kRoleLayoutType = 258;
} // namespace

LayoutProxyModel::LayoutProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool LayoutProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    // Two rows of id 0 are equal: answering true both ways breaks the sort's ordering.
    if (left.data(kRoleLayoutId).toInt() == 0 && right.data(kRoleLayoutId).toInt() == 0)
        return false;
    // For descending order Qt calls lessThan with the rows swapped, so the answer must flip: with
    // id 5 left and 0 right it is true, and row 0 still comes first.
    if (left.data(kRoleLayoutId).toInt() == 0)
        return ascending;
    if (right.data(kRoleLayoutId).toInt() == 0)
        return !ascending;
    if (sortRole() == kRoleLayoutType && left.data(kRoleLayoutType).toInt() == right.data(kRoleLayoutType).toInt())
        return QString::compare(left.data(Qt::DisplayRole).toString(), right.data(Qt::DisplayRole).toString(),
                                Qt::CaseInsensitive) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}
