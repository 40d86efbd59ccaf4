#pragma once
#include <QList>
#include <QSortFilterProxyModel>

// The sort and filter proxy the table puts between itself and the caller's model once
// sorting is switched on: case-insensitive filtering over all columns, a checked-rows-only
// mode for tables with check-box columns, and sorting by the sort role with secondary
// roles for ties. GUI thread.
class UlvoProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit UlvoProxyModel(QObject* parent);

    void SetFilterText(const QString& text);
    // Keep only rows with a checked cell in some check-box column (header data 3138/3142).
    void SetShowCheckedOnly(bool on);
    bool IsShowCheckedOnly() const { return m_blShowCheckedOnly; }
    // Roles compared in order when two rows are equal under the sort role.
    void SetSecondarySortRoles(const QList<int>& roles) { m_secondarySortRoles = roles; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_blShowCheckedOnly = false;
    QList<int> m_secondarySortRoles;
};
