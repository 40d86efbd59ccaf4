#pragma once
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

// The profile list's four display columns (name, type, number of users, description) made
// from the controller's one-column profile model: the raw value in role 256, the shown
// value ("--" for an empty text) in the display role and the whole record in role 257.
class ProfileExpandColumnModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int kRawRole = Qt::UserRole;

    explicit ProfileExpandColumnModel(QObject* parent);

    void SetSourceModel(QAbstractItemModel* source);
    void Refresh();

private:
    QPointer<QAbstractItemModel> m_source;
};

// Keyword filter over the raw values of every column and the stored sort: name, privilege
// type or id, equal values in name order.
class ProfileProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ProfileProxyModel(QObject* parent);

    void SetKeyword(const QString& keyword);
    void SetSortKey(int key);
    void SetSortOrder(int order);
    int GetSortKey() const { return m_sortKey; }
    int GetSortOrder() const { return m_sortOrder; }
    QString GetKeyword() const { return m_keyword; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_sortKey = 2;
    int m_sortOrder = 0;
    QString m_keyword;
};
