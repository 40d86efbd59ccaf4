#pragma once
#include "main/app/User/Tables/UserListTables.h"

#include <QSortFilterProxyModel>
#include <QVariantMap>
#include <QVector>

class QAbstractItemModel;

// Between the controller's user model and the list's page: keeps the users of one category
// entry (by privilege type or account status) and sorts them by name, privilege type or
// id, equal values in id order. Its settings survive every reset of the source.
class UserCategorySortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit UserCategorySortProxyModel(QObject* parent);

    // Type 0 privilege, 1 status; a new type starts at entry 0.
    void SetCategoryType(int type);
    void SetCategoryEntry(int entry);
    // Keys 0 name, 1 privilege type, 2 id; orders 0 ascending, 1 descending.
    void SetSortKey(int key);
    void SetSortOrder(int order);
    int GetCategoryType() const { return m_categoryType; }
    int GetCategoryEntry() const { return m_categoryEntry; }
    int GetSortKey() const { return m_sortKey; }
    int GetSortOrder() const { return m_sortOrder; }

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool filterAcceptsColumn(int, const QModelIndex&) const override { return true; }
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void SortAgain();
    // The sort values of a source row, read out of its record at its first comparison: a
    // sort compares each row many times.
    const UserSortValues& SortValuesAt(int row) const;
    void ForgetSortValues() { m_sortValues.clear(); }

    struct CachedSortValues
    {
        bool known = false;
        UserSortValues values;
    };
    mutable QVector<CachedSortValues> m_sortValues;
    QVector<QMetaObject::Connection> m_sourceConnections;

    int m_categoryType = 0;
    int m_categoryEntry = 0;
    int m_sortKey = 2;
    int m_sortOrder = 0;
};
