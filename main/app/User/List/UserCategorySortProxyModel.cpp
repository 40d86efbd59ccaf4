#include "main/app/User/List/UserCategorySortProxyModel.h"

#include "main/app/User/UserRecords.h"
#include "main/app/User/UserRowItem.h"
#include "main/app/User/Tables/UserListTables.h"

UserCategorySortProxyModel::UserCategorySortProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

// A setter that changes nothing leaves the rows as they are: the proxy already keeps them
// filtered and sorted by the stored settings (a reply sets the stored sort again each time).
void UserCategorySortProxyModel::SetCategoryType(int type)
{
    if (type == m_categoryType && m_categoryEntry == 0)
        return;
    m_categoryType = type;
    m_categoryEntry = 0;
    invalidateFilter();
}

void UserCategorySortProxyModel::SetCategoryEntry(int entry)
{
    if (entry == m_categoryEntry)
        return;
    m_categoryEntry = entry;
    invalidateFilter();
}

void UserCategorySortProxyModel::SetSortKey(int key)
{
    if (key == m_sortKey)
        return;
    m_sortKey = key;
    ForgetSortValues();
    SortAgain();
}

void UserCategorySortProxyModel::SetSortOrder(int order)
{
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    SortAgain();
}

void UserCategorySortProxyModel::setSourceModel(QAbstractItemModel* model)
{
    if (model == sourceModel()) {
        // The connections stay ahead of the base class's.
        QSortFilterProxyModel::setSourceModel(model);
        SortAgain();
        return;
    }
    for (const QMetaObject::Connection& connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    ForgetSortValues();
    // Connected before the base class connects, so stale values are gone before the proxy
    // sorts the changed rows.
    if (model) {
        const auto forget = [this] { ForgetSortValues(); };
        m_sourceConnections << connect(model, &QAbstractItemModel::rowsInserted, this, forget)
                            << connect(model, &QAbstractItemModel::rowsRemoved, this, forget)
                            << connect(model, &QAbstractItemModel::rowsMoved, this, forget)
                            << connect(model, &QAbstractItemModel::modelReset, this, forget)
                            << connect(model, &QAbstractItemModel::layoutChanged, this, forget)
                            << connect(model, &QAbstractItemModel::dataChanged, this,
                                       [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                                           if (topLeft.parent().isValid())
                                               return;
                                           for (int row = topLeft.row();
                                                row <= bottomRight.row() && row < m_sortValues.size(); ++row)
                                               m_sortValues[row].known = false;
                                       });
    }
    QSortFilterProxyModel::setSourceModel(model);
    SortAgain();
}

void UserCategorySortProxyModel::SortAgain()
{
    // A new direction sorts in sort(); the same column and direction make sort() return at
    // once, so a new key needs the invalidation. Never both: each sorts every row.
    const Qt::SortOrder order = m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (sortColumn() == 0 && sortOrder() == order)
        invalidate();
    else
        sort(0, order);
}

bool UserCategorySortProxyModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    if (parent.isValid())
        return true;
    // Only the members a filter reads: a row's whole record is converted when it is shown.
    const QAbstractItemModel* source = sourceModel();
    return UserCategoryAccepts(m_categoryType, m_categoryEntry,
                               source ? GetUserListKeys(source->index(row, 0)) : QVariantMap());
}

bool UserCategorySortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QAbstractItemModel* source = sourceModel();
    if (source && left.model() == source && right.model() == source && !left.parent().isValid() &&
        !right.parent().isValid()) {
        const int rows = source->rowCount();
        if (m_sortValues.size() != rows) {
            m_sortValues.clear();
            m_sortValues.resize(rows);
        }
        if (left.row() < rows && right.row() < rows)
            return UserSortValuesLess(SortValuesAt(left.row()), SortValuesAt(right.row()));
    }
    return UserRowLess(m_sortKey, GetUserListKeys(left), GetUserListKeys(right));
}

const UserSortValues& UserCategorySortProxyModel::SortValuesAt(int row) const
{
    CachedSortValues& entry = m_sortValues[row];
    if (!entry.known) {
        entry.values = MakeUserSortValues(m_sortKey, GetUserListKeys(sourceModel()->index(row, 0)));
        entry.known = true;
    }
    return entry.values;
}
