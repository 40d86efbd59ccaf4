/*
 * Filters top-level rows or columns by source position and reruns the filter after each change of
 * start or count.
 */
#include "lib/BehaviorInterface/UlvoItemLimitProxyModel.h"

UlvoItemLimitProxyModel::UlvoItemLimitProxyModel(int mode, QObject* parent)
    : QSortFilterProxyModel(parent), m_iMode(mode)
{
}

void UlvoItemLimitProxyModel::SetStart(int start)
{
    m_iStart = start;
    invalidateFilter();
}

void UlvoItemLimitProxyModel::SetCount(int count)
{
    m_iCount = count;
    invalidateFilter();
}

// The end is exclusive: start 10 with count 5 accepts 10 to 14. The initial count of 0 accepts
// nothing, so the limited direction stays empty until SetCount.
bool UlvoItemLimitProxyModel::InWindow(int position) const
{
    // 64-bit sum: a start near INT_MAX plus a count must not wrap into a small window.
    return m_iStart <= position && static_cast<qint64>(position) < static_cast<qint64>(m_iStart) + m_iCount;
}

bool UlvoItemLimitProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_iMode != LimitRows || sourceParent.isValid())
        return true;
    return InWindow(sourceRow);
}

bool UlvoItemLimitProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const
{
    if (m_iMode != LimitColumns || sourceParent.isValid())
        return true;
    return InWindow(sourceColumn);
}
