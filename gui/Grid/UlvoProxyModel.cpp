#include "gui/Grid/UlvoProxyModel.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoVariantOrder.h"

UlvoProxyModel::UlvoProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterKeyColumn(-1);
    setFilterRole(Qt::DisplayRole);
    setDynamicSortFilter(true);
}

void UlvoProxyModel::SetFilterText(const QString& text)
{
    // Setting the pattern refilters every row already.
    setFilterFixedString(text);
}

void UlvoProxyModel::SetShowCheckedOnly(bool on)
{
    m_blShowCheckedOnly = on;
    invalidate();
}

bool UlvoProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_blShowCheckedOnly) {
        const QAbstractItemModel* source = sourceModel();
        if (!source)
            return false;
        bool checked = false;
        const int columns = source->columnCount();
        for (int column = 0; column < columns && !checked; ++column) {
            if (source->headerData(column, Qt::Horizontal, HEADER_ROLE_COLUMN_KIND).toInt() != COLUMN_KIND_MARK)
                continue;
            const int role = source->headerData(column, Qt::Horizontal, HEADER_ROLE_CHECK_ROLE).toInt();
            checked = source->index(sourceRow, column).data(role).toBool();
        }
        if (!checked)
            return false;
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool UlvoProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int c = CompareGridValues(left.data(sortRole()), right.data(sortRole()));
    if (c != 0)
        return c < 0;
    for (int role : m_secondarySortRoles) {
        const int s = CompareGridValues(left.data(role), right.data(role));
        if (s != 0)
            return s < 0;
    }
    return false;
}
