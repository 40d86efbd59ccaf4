/*
 * Shows the servers as a table with one radio choice. Refresh empties the rows and starts a server
 * list load; SlotCheckIfDataReady receives the result and calls FillRows, which rebuilds the rows
 * and finds the earlier choice again by server id. Hover and selection are kept as row numbers of
 * the source model, not of the sorted view, so every index from the view goes through SourceRow
 * first. The icons are derived from those two numbers and from each row's unselectable mark.
 */
#include "main/misc/Wizard/ServerTable.h"

#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace {
enum IconKind { ICON_UNCHECKED = 0, ICON_UNCHECKED_HOVER, ICON_CHECKED, ICON_CHECKED_HOVER, ICON_DISABLED };
const char* const kIconPaths[5] = {
    ":/gui/images/%x/RadioButton/radio_button_unchk_normal.png",
    ":/gui/images/%x/RadioButton/radio_button_unchk_hover.png",
    ":/gui/images/%x/RadioButton/radio_button_chk_normal.png",
    ":/gui/images/%x/RadioButton/radio_button_chk_hover.png",
    ":/gui/images/%x/RadioButton/radio_button_unchk_disabled.png",
};
// Which radio picture a row shows, for callers that ask (no other model reads it).
const int kIconKindRole = Qt::UserRole + 7001;
const int kCentred = int(Qt::AlignCenter);

QStandardItem* TextItem(const QString& text)
{
    auto* item = new QStandardItem;
    item->setData(text, Qt::DisplayRole);
    // Sorting goes by Qt::UserRole, so the text must be stored there as well as in the display
    // role.
    item->setData(text, Qt::UserRole);
    item->setData(kCentred, Qt::TextAlignmentRole);
    return item;
}
} // namespace

ServerTable::ServerTable(QWidget* parent, int mode)
    : UlvoTable(parent), m_pModel(new QStandardItemModel(this)), m_pDelegate(new ServerTableDelegate(this)),
      m_nMode(mode)
{
    for (int i = 0; i < 5; ++i)
        m_icons[i] = QIcon(ScalePath(QString::fromLatin1(kIconPaths[i])));
    // No model is set on the view yet, so this call finds no proxy and in effect only marks the
    // server list as pending.
    ClearRows();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setIconSize(QSize(22, 22));
    setModel(m_pModel);
    SetItemDelegate(m_pDelegate);
    InitColumns();
    connect(this, &QAbstractItemView::clicked, this, &ServerTable::SlotRowSelected);
    connect(this, &QAbstractItemView::entered, this, &ServerTable::SlotRowHovered);
}

void ServerTable::InitColumns()
{
    m_pModel->setColumnCount(3);
    m_pModel->setHorizontalHeaderLabels({QString(), GetText(3431), GetText(3534)});
    SetSortingEnabled(true, Qt::UserRole);
    horizontalHeader()->setSectionsClickable(true);
    SetupHeaderResizeOne(true, 0);
    SetColumnWidth(0, 40);
    SetColumnStretch(1, 200);
    SetColumnStretch(2, 150);
    SetUnsortableColumns({0});
}

int ServerTable::SourceRow(const QModelIndex& index) const
{
    // The view may show a sorting proxy over m_pModel. With sorting on, the first visible row can
    // be source row 3, and 3 is what the stored row numbers and icon calls need.
    if (auto* proxy = qobject_cast<UlvoProxyModel*>(model()))
        return proxy->mapToSource(index).row();
    return index.row();
}

void ServerTable::ClearRows()
{
    if (auto* proxy = qobject_cast<UlvoProxyModel*>(model())) {
        // Sorting by column -1 brings back the source order, so a reloaded table starts with the
        // logged-in server on top again. The header's arrow is removed to match.
        proxy->sort(-1, Qt::AscendingOrder);
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_nPendingLoads |= PendingServerList;
}

void ServerTable::Refresh()
{
    emit SigBeforeRefresh();
    ClearRows();
    UlvoServerList* servers = GlobalStore::GetServerList();
    // The connection is made before the load starts, so the result cannot be missed. It is unique,
    // so a second Refresh during a load does not make the slot run twice for one signal.
    connect(servers, &UlvoServerList::SigServerLoadDone, this, &ServerTable::SlotCheckIfDataReady,
            Qt::UniqueConnection);
    servers->SlotLoadSlaveHB();
}

void ServerTable::SlotCheckIfDataReady(bool blSuccess)
{
    UlvoServerList* servers = GlobalStore::GetServerList();
    if (sender() == servers) {
        // The pending bit is cleared only for a successful signal from the server list itself.
        // Disconnecting then keeps later loads, started by others, from refilling this table.
        if (blSuccess)
            m_nPendingLoads &= ~PendingServerList;
        disconnect(servers, &UlvoServerList::SigServerLoadDone, this, &ServerTable::SlotCheckIfDataReady);
    }
    if (!blSuccess) {
        emit SigRefresh(SERVER_TABLE_REFRESH_FAILED);
        return;
    }
    // Rows are filled only when no load bit is left. A failure has already returned above, with
    // the table still empty and its bit still set for the next attempt.
    if (m_nPendingLoads == 0) {
        FillRows();
        emit SigRefresh(SERVER_TABLE_REFRESH_SUCCESS);
    }
}

void ServerTable::FillRows()
{
    // The logged-in server always gets id 0 and failover status 0, so it is never disabled for
    // failover.
    AddRow(GetText(2342), GlobalStore::GetTqInfo()->GetString(QStringLiteral("HBModelName"), QString()), GetLoginHost(),
           0, 0);
    for (const RecServerInfo& server : GlobalStore::GetServerList()->GetServerList(0))
        if (server.status == 0)
            AddRow(server.name, server.hb_model, server.ip, server.id, server.failoverStatus);

    // Rows moved: the choice follows its server, and is dropped when the server is gone or
    // can no longer be chosen.
    m_nSelectedRow = -1;
    // If server 5 was chosen in row 3 and now stands in row 1, the selected row becomes 1. Id 0 is
    // a valid choice, which is why -1 stands for none.
    if (m_nSelectedServerId >= 0) {
        for (int row = 0; row < m_pModel->rowCount(); ++row) {
            const QModelIndex cell = m_pModel->index(row, 0);
            if (cell.data(ServerIdRole).toInt() == m_nSelectedServerId && !cell.data(UnselectableRole).toBool()) {
                m_nSelectedRow = row;
                break;
            }
        }
        if (m_nSelectedRow < 0)
            m_nSelectedServerId = -1;
    }
    if (m_nHoveredRow >= m_pModel->rowCount())
        m_nHoveredRow = -1;
    UpdateRowIcons();
}

void ServerTable::AddRow(const QString& name, const QString& model, const QString& ip, int id, int failoverStatus)
{
    auto* radio = new QStandardItem;
    radio->setData(id, ServerIdRole);
    radio->setData(kCentred, Qt::TextAlignmentRole);
    int icon = ICON_UNCHECKED;
    // The sources are read only while rows are built, so SetMigrationSources must come before the
    // Refresh that should show them. In other modes the unselectable mark stays unset, which reads
    // as false.
    if (m_nMode == ModeMigration) {
        const bool holdsSources = m_migrationSources.contains(id);
        radio->setData(holdsSources, UnselectableRole);
        if (holdsSources) {
            icon = ICON_DISABLED;
            radio->setData(GetText(m_migrationSources.value(id) == 1 ? 1084 : 1083), Qt::ToolTipRole);
        }
    }
    // This runs after the migration test so that failover wins: a failed-over server that also
    // holds cameras shows the failover tooltip.
    if (IsFailedOverStatus(failoverStatus)) {
        radio->setData(true, UnselectableRole);
        radio->setData(GetText(1756), Qt::ToolTipRole);
        icon = ICON_DISABLED;
    }
    const QString shownModel = model.isEmpty() ? QStringLiteral("--") : model;
    m_pModel->appendRow({radio, TextItem(name + QStringLiteral(" [%1]").arg(shownModel)), TextItem(ip)});
    SetRowIcon(m_pModel->rowCount() - 1, icon);
}

void ServerTable::SetRowIcon(int row, int kind)
{
    QStandardItem* item = m_pModel->item(row, 0);
    if (!item)
        return;
    item->setData(m_icons[kind], Qt::DecorationRole);
    item->setData(kind, kIconKindRole);
}

int ServerTable::GetRowIconKind(int row) const
{
    const QStandardItem* item = m_pModel->item(row, 0);
    return item ? item->data(kIconKindRole).toInt() : -1;
}

void ServerTable::UpdateRowIcons()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const bool hovered = row == m_nHoveredRow;
        const bool selected = row == m_nSelectedRow;
        int kind = ICON_UNCHECKED;
        // Disabled is tested first, so hovering never makes an unselectable row look available.
        if (m_pModel->index(row, 0).data(UnselectableRole).toBool())
            kind = ICON_DISABLED;
        else if (hovered && selected)
            kind = ICON_CHECKED_HOVER;
        else if (hovered)
            kind = ICON_UNCHECKED_HOVER;
        else if (selected)
            kind = ICON_CHECKED;
        SetRowIcon(row, kind);
    }
}

void ServerTable::SlotRowHovered(QModelIndex Index)
{
    m_nHoveredRow = SourceRow(Index);
    UpdateRowIcons();
}

void ServerTable::SlotRowSelected(QModelIndex Index)
{
    const int row = SourceRow(Index);
    // An invalid index gives row -1. A click on an unselectable row leaves the previous choice as
    // it was.
    if (row < 0 || m_pModel->index(row, 0).data(UnselectableRole).toBool())
        return;
    if (m_nSelectedRow >= 0 && m_nSelectedRow != row)
        SetRowIcon(m_nSelectedRow, ICON_UNCHECKED);
    m_nSelectedRow = row;
    m_nSelectedServerId = m_pModel->index(row, 0).data(ServerIdRole).toInt();
    SetRowIcon(row, row == m_nHoveredRow ? ICON_CHECKED_HOVER : ICON_CHECKED);
}

int ServerTable::GetSelectedServerId() const
{
    if (m_nSelectedRow < 0)
        return -1;
    return m_pModel->index(m_nSelectedRow, 0).data(ServerIdRole).toInt();
}

void ServerTable::ResetRows()
{
    // Only the numbers are cleared; the rows and their icons stay until the next UpdateRowIcons,
    // which FillRows calls after a reload.
    m_nHoveredRow = -1;
    m_nSelectedRow = -1;
    m_nSelectedServerId = -1;
}
