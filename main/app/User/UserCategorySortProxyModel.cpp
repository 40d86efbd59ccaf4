/*
 * Filters the user rows by a category type and entry and sorts them by a key, reading both
 * decisions from the record each row holds. The setters store the new choice and then refilter or
 * sort again, so the view follows at once.
 */
#include "main/app/User/UserCategorySortProxyModel.h"

#include "main/app/User/UserRecords.h"
#include "main/desktop/UserListTables.h"

UserCategorySortProxyModel::UserCategorySortProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void UserCategorySortProxyModel::SetCategoryType(int type)
{
    m_categoryType = type;
    // An entry counts within its type, so the old one is dropped; a caller that wants another
    // entry sets it after the type.
    m_categoryEntry = 0;
    invalidateFilter();
}

void UserCategorySortProxyModel::SetCategoryEntry(int entry)
{
    m_categoryEntry = entry;
    invalidateFilter();
}

void UserCategorySortProxyModel::SetSortKey(int key)
{
    m_sortKey = key;
    SortAgain();
}

void UserCategorySortProxyModel::SetSortOrder(int order)
{
    m_sortOrder = order;
    SortAgain();
}

void UserCategorySortProxyModel::setSourceModel(QAbstractItemModel* model)
{
    QSortFilterProxyModel::setSourceModel(model);
    SortAgain();
}

void UserCategorySortProxyModel::SortAgain()
{
    sort(0, m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    // sort() may return early when column and order are unchanged, as after a new key alone; this
    // forces the rows to be compared again.
    invalidate();
}

bool UserCategorySortProxyModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    if (parent.isValid())
        return true;
    return UserCategoryAccepts(m_categoryType, m_categoryEntry, GetModelRowRecord(sourceModel(), row, 0, kRecordRole));
}

bool UserCategorySortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return UserRowLess(m_sortKey, GetIndexRecord(left, kRecordRole), GetIndexRecord(right, kRecordRole));
}

QVariantMap GetModelRowRecord(const QAbstractItemModel* model, int row, int column, int role)
{
    return model ? GetIndexRecord(model->index(row, column), role) : QVariantMap();
}
