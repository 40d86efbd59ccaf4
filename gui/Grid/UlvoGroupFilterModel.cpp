#include "gui/Grid/UlvoGroupFilterModel.h"

#include "gui/Grid/UlvoGridRoles.h"

UlvoGroupFilterModel::UlvoGroupFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void UlvoGroupFilterModel::setSourceModel(QAbstractItemModel* source)
{
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    MarkGroupsDirty();
    // Connected before the base class connects, so the group index is marked stale before
    // the proxy refilters the changed rows.
    if (source) {
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) { RowsInserted(parent, first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { MarkGroupsDirty(); });
        connect(source, &QAbstractItemModel::rowsMoved, this, [this] { MarkGroupsDirty(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] { MarkGroupsDirty(); });
        connect(source, &QAbstractItemModel::layoutChanged, this, [this] { MarkGroupsDirty(); });
        // The groups are read from the first column's row type and group names: a change of
        // any other cell or role (a tick, a lock) leaves them, so a table whose cells change
        // one by one does not rebuild the index for every cell.
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles) {
                    if (topLeft.column() == 0 && (roles.isEmpty() || roles.contains(ROLE_ROW_TYPE) ||
                                                  roles.contains(ROLE_GROUP_NAME) || roles.contains(ROLE_ITEM_GROUP)))
                        MarkGroupsDirty();
                });
    }
    QSortFilterProxyModel::setSourceModel(source);
}

const UlvoGroupFilterModel::GroupIndex& UlvoGroupFilterModel::Groups() const
{
    if (!m_blGroupsDirty)
        return m_groups;
    m_blGroupsDirty = false;
    m_groups = GroupIndex();
    if (sourceModel())
        IndexRows(0);
    return m_groups;
}

int UlvoGroupFilterModel::GroupKey(const QString& name) const
{
    // Rows compare their groups by number: thousands of items name a handful of groups.
    auto key = m_groups.keyByName.constFind(name);
    if (key == m_groups.keyByName.cend()) {
        key = m_groups.keyByName.insert(name, m_groups.names.size());
        m_groups.names.append(name);
    }
    return key.value();
}

bool UlvoGroupFilterModel::IndexRows(int first) const
{
    const QAbstractItemModel* source = sourceModel();
    const int rows = source->rowCount();
    m_groups.headerAbove.resize(rows);
    m_groups.groupEnd.resize(rows);
    m_groups.groupOf.resize(rows);
    m_groups.itemHeader.resize(rows);
    int header = first > 0 ? m_groups.headerAbove.at(first - 1) : -1;
    // The group above the new rows ran to the old end; it now runs to the new one or to the
    // first new header.
    if (header >= 0)
        m_groups.groupEnd[header] = rows;
    for (int row = first; row < rows; ++row) {
        const QModelIndex index = source->index(row, 0);
        m_groups.groupEnd[row] = rows;
        m_groups.itemHeader[row] = -1;
        if (IsGroupRow(index)) {
            if (header >= 0)
                m_groups.groupEnd[header] = row;
            header = row;
            const QString name = index.data(ROLE_GROUP_NAME).toString();
            if (!m_groups.firstRowByName.contains(name)) {
                // Items above that named this group before it had a header now belong to it:
                // only a whole pass finds them.
                if (first > 0 && m_groups.keyByName.contains(name))
                    return false;
                m_groups.firstRowByName.insert(name, row);
            }
            m_groups.groupOf[row] = GroupKey(name);
        } else {
            m_groups.groupOf[row] = GroupKey(index.data(ROLE_ITEM_GROUP).toString());
        }
        m_groups.headerAbove[row] = header;
    }
    ++m_nIndexPasses;
    // An item belongs to the first header of its group's name, wherever that stands.
    for (int row = first; row < rows; ++row)
        if (m_groups.headerAbove[row] != row)
            m_groups.itemHeader[row] = m_groups.firstRowByName.value(m_groups.names.at(m_groups.groupOf[row]), -1);
    return true;
}

void UlvoGroupFilterModel::RowsInserted(const QModelIndex& parent, int first, int last)
{
    // Rows added at the end extend the index (the proxy filters each new row at once, and
    // a list filled row by row must not cost a whole pass per row); any other insert has
    // moved rows, and the next read indexes them all again.
    const QAbstractItemModel* source = sourceModel();
    if (m_blGroupsDirty || parent.isValid() || !source || first != m_groups.groupOf.size() ||
        last != source->rowCount() - 1 || !IndexRows(first))
        MarkGroupsDirty();
}

bool UlvoGroupFilterModel::AcceptedByFilter(UlvoGroupCustomFilter* filter, int sourceRow) const
{
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex index = source->index(sourceRow, 0);
    if (filter->Accept(index))
        return true;
    const GroupIndex& groups = Groups();
    if (groups.headerAbove.value(sourceRow, -1) == sourceRow) {
        const int end = groups.groupEnd.value(sourceRow, source->rowCount());
        for (int row = sourceRow + 1; row < end; ++row)
            if (filter->Accept(source->index(row, 0)))
                return true;
        return false;
    }
    const int header = groups.headerAbove.value(sourceRow, -1);
    return header >= 0 && filter->Accept(source->index(header, 0));
}

bool UlvoGroupFilterModel::AcceptedByAll(int sourceRow) const
{
    for (const UlvoGroupCustomFilterPtr& filter : m_filters)
        if (!AcceptedByFilter(filter.data(), sourceRow))
            return false;
    return true;
}

bool UlvoGroupFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || sourceParent.isValid())
        return false;
    const GroupIndex& groups = Groups();
    if (sourceRow < 0 || sourceRow >= groups.groupOf.size())
        return false;
    // The group index knows each row's kind and group: of the row's own data a refilter
    // reads only what its filters ask, and the few header rows' expanded states.
    bool shown = m_hiddenGroups.isEmpty() || !m_hiddenGroups.contains(groups.names.at(groups.groupOf.at(sourceRow)));
    if (shown && groups.headerAbove.at(sourceRow) != sourceRow) {
        const int header = groups.itemHeader.at(sourceRow);
        shown = header < 0 || source->index(header, 0).data(ROLE_GROUP_EXPANDED).toBool();
    }
    return shown && AcceptedByAll(sourceRow);
}

void UlvoGroupFilterModel::Refilter()
{
    // The group index follows the source's own signals: a refilter keeps it.
    invalidateFilter();
    emit SigFilterInvalidated();
}

void UlvoGroupFilterModel::ShowAllGroups()
{
    m_hiddenGroups.clear();
    Refilter();
}

void UlvoGroupFilterModel::HideAllGroups()
{
    if (const QAbstractItemModel* source = sourceModel()) {
        for (int row = 0; row < source->rowCount(); ++row) {
            const QModelIndex index = source->index(row, 0);
            if (IsGroupRow(index))
                m_hiddenGroups.insert(index.data(ROLE_GROUP_NAME).toString());
        }
    }
    Refilter();
}

void UlvoGroupFilterModel::SetGroupsShown(const QMap<QString, bool>& shown)
{
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.value())
            m_hiddenGroups.remove(it.key());
        else
            m_hiddenGroups.insert(it.key());
    }
    Refilter();
}

bool UlvoGroupFilterModel::IsGroupShown(const QString& name) const
{
    return !m_hiddenGroups.contains(name);
}

void UlvoGroupFilterModel::SetGroupExpandStates(const QMap<QString, bool>& expanded)
{
    if (QAbstractItemModel* source = sourceModel()) {
        for (auto it = expanded.cbegin(); it != expanded.cend(); ++it) {
            const QModelIndex header = FindGroupRow(it.key());
            if (header.isValid())
                source->setData(header, it.value(), ROLE_GROUP_EXPANDED);
        }
    }
    Refilter();
}

void UlvoGroupFilterModel::SlotSetGroupExpand(QString strGroup, bool blExpand)
{
    SetGroupExpandStates({{strGroup, blExpand}});
}

void UlvoGroupFilterModel::SlotClearAllGroup()
{
    if (QAbstractItemModel* source = sourceModel()) {
        for (const QString& name : qAsConst(m_hiddenGroups)) {
            const QModelIndex header = FindGroupRow(name);
            if (header.isValid())
                source->setData(header, true, ROLE_GROUP_EXPANDED);
        }
    }
    m_hiddenGroups.clear();
    Refilter();
}

void UlvoGroupFilterModel::AddFilter(const UlvoGroupCustomFilterPtr& filter)
{
    if (filter)
        m_filters.insert(filter);
    Refilter();
}

void UlvoGroupFilterModel::RemoveFilter(const UlvoGroupCustomFilterPtr& filter)
{
    m_filters.erase(filter);
    Refilter();
}

QModelIndex UlvoGroupFilterModel::FindGroupRow(const QString& name) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return QModelIndex();
    const int row = Groups().firstRowByName.value(name, -1);
    return row >= 0 ? source->index(row, 0) : QModelIndex();
}

int UlvoGroupFilterModel::CountItemRows(bool includeGroupRows, bool fromSource) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return 0;
    const QAbstractItemModel* counted = fromSource ? source : this;
    int count = counted->rowCount();
    for (int row = 0; row < counted->rowCount(); ++row) {
        const QModelIndex index = counted->index(row, 0);
        const int sourceRow = fromSource ? row : mapToSource(index).row();
        if (IsGroupRow(index)) {
            if (!includeGroupRows)
                --count;
        } else if (!AcceptedByAll(sourceRow)) {
            --count;
        }
    }
    return count;
}

QList<QModelIndex> UlvoGroupFilterModel::CollapsedGroupItems(int proxyRow, int column) const
{
    QList<QModelIndex> items;
    VisitCollapsedGroupItems(proxyRow, column, [&](const QModelIndex& item) {
        items.append(item);
        return true;
    });
    return items;
}

bool UlvoGroupFilterModel::VisitCollapsedGroupItems(int proxyRow, int column,
                                                    const std::function<bool(const QModelIndex&)>& visit) const
{
    const QModelIndex header = index(proxyRow, 0);
    if (!header.isValid())
        return true;
    const int headerRow = mapToSource(header).row();
    if (!IsGroupSourceRow(headerRow) || header.data(ROLE_GROUP_EXPANDED).toBool())
        return true;
    const GroupIndex& groups = Groups();
    const int group = groups.groupOf.at(headerRow);
    const QAbstractItemModel* source = sourceModel();
    // The items run from below the header to the next header, and end early at the first
    // row of another group.
    const int end = groups.groupEnd.at(headerRow);
    for (int row = headerRow + 1; row < end; ++row) {
        if (groups.groupOf.at(row) != group)
            break;
        if (AcceptedByAll(row) && !visit(source->index(row, column)))
            return false;
    }
    return true;
}

bool UlvoGroupFilterModel::IsGroupSourceRow(int sourceRow) const
{
    const GroupIndex& groups = Groups();
    return sourceRow >= 0 && sourceRow < groups.headerAbove.size() && groups.headerAbove.at(sourceRow) == sourceRow;
}
