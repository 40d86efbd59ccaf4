/*
 * Turns the source lists of a privilege profile or a device "Enum" into entries sorted by server,
 * and shows them as tickable rows grouped by server on the wizard's source pages. Camera and I/O
 * lists are handed in through LoadAuthList, while the door and transaction pages send their own
 * request on construction; both ways end in FillReadTable. The source model holds the whole
 * selection: ticks and the hidden flag are written there, the proxy only decides what is shown,
 * and GetIds reads the model back. ValidatePage checks the selection, and NextId skips the source
 * kinds whose wizard field is not set.
 */
#include "main/app/Notification/NotifySourcePages.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QStandardItemModel>
#include <algorithm>

namespace {
// Compares the text, not the pointers: equal string literals need not share one address.
bool IsPosApi(const char* api)
{
    return qstrcmp(api, "ULVO.Tarnwatch.Transactions.Device") == 0;
}

// The name cell carries the id, kind and decoration data, the tick cell the kind again and the
// server's id. The kind is on both because GetIds reads it from the name cell, while ApplyAllRow
// and SlotHeaderClicked read it from the tick cell.
constexpr int kSourceRoleId = 924;
constexpr int kSourceRoleKind = 869;
constexpr int kSourceRoleStatus = 368;
constexpr int kSourceRoleFisheye = 839;
constexpr int kSourceRoleAccess = 691;
constexpr int kSourceRoleTickGroup = 1252;
// Column 0 of a member row hidden under its group's ticked "all" row.
constexpr int kSourceRoleUnderAll = 4669;

// Hides the members under a ticked "all" row. A group row itself is never accepted: the
// group model keeps it for its shown items (the "all" row is never hidden), and an accepted
// group row would keep every item of its group.
class UnderAllFilter : public UlvoGroupCustomFilter
{
public:
    // The flag is kept on column 0, so an index of another column is first moved there. A row that
    // ApplyAllRow has not touched has no flag, which reads false, and stays shown.
    bool Accept(const QModelIndex& index) override
    {
        const QModelIndex name = index.sibling(index.row(), 0);
        return !IsGroupRow(name) && !name.data(kSourceRoleUnderAll).toBool();
    }
};

// Sorted by server, each server's entries in reply order.
QList<NotifySourceEntry> SortedByServer(QList<NotifySourceEntry> entries)
{
    // A plain sort could shuffle one server's entries. ParseNotifyDevList also needs the sorting
    // itself, as it finds a new server by comparing neighbours.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const NotifySourceEntry& a, const NotifySourceEntry& b) { return a.groupId < b.groupId; });
    return entries;
}

// Reads camera and I/O lists alike; the flag picks the extra members and the "all" kind to rename.
// A null list gives an empty result, any other non-array gives none, so callers can tell "no
// sources" from "not readable".
std::optional<QList<NotifySourceEntry>> ParseAuthList(const Json::Value& list, bool cameras)
{
    QList<NotifySourceEntry> entries;
    if (list.isNull())
        return entries;
    if (!list.isArray()) {
        ULVO_LOG(DebugLogger::NOTIFICATION, DebugLogger::LOG_ERROR, "Cannot read the source list: no array");
        return std::nullopt;
    }
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        UlvoMemberReader read(list[i]);
        NotifySourceEntry entry;
        entry.type = read.Int("type", 0);
        entry.id = read.Int("objId", 0);
        entry.groupId = read.Int("groupingId", 0);
        entry.status = read.Int("status", 0);
        // Only shown (the rows, their tool tips and the keyword filter): cut once here.
        entry.name = CutDisplayText(read.Text("objName", false), kDisplayNameChars, "source name");
        if (cameras) {
            entry.isFisheye = read.Bool("isFisheye", false);
            entry.deviceType = read.Int("deviceType", 0);
            // The "all" row comes with the list here, unlike in a device "Enum"; its name from the
            // reply is replaced by the translated one.
            if (entry.type == SRC_ITEM_ALL_CAMERAS)
                entry.name = TranslateTextKey("tq_privilege_all_cameras");
        } else {
            entry.access = read.Bool("access", false);
            if (entry.type == SRC_ITEM_ALL_IOMODULES)
                entry.name = TranslateTextKey("tq_privilege_iomodule_all");
        }
        // One unreadable entry drops the whole list, including the entries already gathered.
        if (!read.IsReadable()) {
            LogUnreadableReply(DebugLogger::NOTIFICATION, "source list entry", read);
            return std::nullopt;
        }
        entries << entry;
    }
    return SortedByServer(entries);
}

// Makes the "all" row a device list does not bring. Its id stays 0, which never reaches the
// returned ids, because GetCtrlerIds and GetTransDevIds ask for the member kinds 11 and 13.
NotifySourceEntry AllDevicesEntry(bool door, int groupId)
{
    NotifySourceEntry entry;
    entry.type = door ? SRC_ITEM_ALL_ACCESS_CTRLS : SRC_ITEM_ALL_POS;
    entry.groupId = groupId;
    entry.status = door ? 1 : 0;
    entry.name =
        TranslateTextKey(door ? "axis_access_controller_all_controllers" : "transactions_transactions_device_all");
    return entry;
}
} // namespace

std::optional<QList<NotifySourceEntry>> ParseNotifyCamList(const Json::Value& list)
{
    return ParseAuthList(list, true);
}

std::optional<QList<NotifySourceEntry>> ParseNotifyIoList(const Json::Value& list)
{
    return ParseAuthList(list, false);
}

// Each entry read gets the member kind, and the "all" rows are put in afterwards. Entries of
// servers 5, 3, 5 are sorted to 3, 5, 5 and come out as all(3), one member, all(5), two members.
std::optional<QList<NotifySourceEntry>> ParseNotifyDevList(const Json::Value& list, bool door)
{
    QList<NotifySourceEntry> members;
    if (!list.isNull() && !list.isArray()) {
        ULVO_LOG(DebugLogger::NOTIFICATION, DebugLogger::LOG_ERROR, "Cannot read the device list: no array");
        return std::nullopt;
    }
    // A null list passes the check above; the array test here lets it through as an empty one.
    for (Json::ArrayIndex i = 0; list.isArray() && i < list.size(); ++i) {
        UlvoMemberReader read(list[i]);
        NotifySourceEntry entry;
        entry.type = door ? SRC_ITEM_ACCESS_CTRL : SRC_ITEM_POS;
        entry.id = read.Int("id", 0);
        entry.groupId = read.Int(door ? "grp_id" : "hb_id", 0);
        entry.name = CutDisplayText(read.Text("name", false), kDisplayNameChars, "device name");
        entry.status = read.Int("status", 0);
        if (!read.IsReadable()) {
            LogUnreadableReply(DebugLogger::NOTIFICATION, "device list entry", read);
            return std::nullopt;
        }
        members << entry;
    }
    members = SortedByServer(members);
    QList<NotifySourceEntry> entries;
    if (members.isEmpty())
        entries << AllDevicesEntry(door, 0);
    for (int i = 0; i < members.size(); ++i) {
        // The test for the first entry must come first, since there is no entry before it to
        // compare with.
        if (i == 0 || members[i].groupId != members[i - 1].groupId)
            entries << AllDevicesEntry(door, members[i].groupId);
        entries << members[i];
    }
    return entries;
}

void ShowNotifyConnFailed(QWidget* over, int hbId)
{
    QString text = TranslateTextKey("tq_common_sever_conn_failed");
    // Replaces the three characters of the first "{0}" only, so a server name that itself contains
    // "{0}" is left alone. A text without the placeholder is shown unchanged.
    const int at = text.indexOf(QLatin1String("{0}"));
    if (at >= 0)
        text.replace(at, 3, GetRecServerName(hbId));
    UlvoMsgWidget::ShowMsgBox(over, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

// Builds the empty grid and connects the clicks. No rows can be filled from here: FillTable calls
// DecorateRow, which is pure virtual until the derived page's constructor runs.
NotifySourcePage::NotifySourcePage(const char* titleKey, const char* columnKey, Kinds kinds) : m_kinds(kinds)
{
    SetTitle(TranslateTextKey(titleKey));
    m_grid = CreateNotifyBatchGrid(this, true, TranslateTextKey(columnKey));
    m_grid.proxy->AddFilter(UlvoGroupCustomFilterPtr(new UnderAllFilter));
    m_grid.table->SetCellToolTipEnabled(true);
    connect(m_grid.header, &QHeaderView::sectionClicked, this, &NotifySourcePage::SlotHeaderClicked);
    connect(m_grid.delegate, &NotifySettingsBatchDelegate::SigCheckBoxClicked, this,
            &NotifySourcePage::SlotCheckBoxClicked);
}

// A wizard field without a value reads false, so its page is skipped.
bool NotifySourcePage::FieldSet(const char* name) const
{
    return Field(QString::fromLatin1(name)).toBool();
}

// An empty list is not an error and goes to FillTable. When there is no list at all, the message
// is shown and the rows and m_entries stay as they are.
void NotifySourcePage::FillReadTable(const std::optional<QList<NotifySourceEntry>>& entries)
{
    if (entries) {
        FillTable(*entries);
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void NotifySourcePage::FillTable(const QList<NotifySourceEntry>& entries)
{
    m_entries = entries;
    m_groupRows.clear();
    // A server's group row is added just before its first entry, so entries of servers 1, 1, 2
    // give group 1, two rows, group 2, one row. The model owns the items; m_groupRows only points
    // to them.
    for (const NotifySourceEntry& entry : entries) {
        if (!m_groupRows.contains(entry.groupId)) {
            QStandardItem* group = CreateCheckItem(entry.groupId, true);
            group->setText(GetRecServerName(entry.groupId));
            m_grid.model->appendRow(group);
            m_groupRows.insert(entry.groupId, group);
        }
        auto* name = new QStandardItem(entry.name);
        name->setEditable(false);
        name->setData(entry.groupId, ROLE_ITEM_GROUP);
        name->setData(entry.id, kSourceRoleId);
        name->setData(entry.type, kSourceRoleKind);
        DecorateRow(entry, name);
        auto* tick = new QStandardItem;
        tick->setEditable(false);
        // The tick is a bool under the display role, the value GetIds and ApplyAllRow work on.
        // ROLE_TICK_CELL marks the cell for SlotHeaderClicked, which passes over cells without it.
        tick->setData(false, Qt::DisplayRole);
        tick->setData(true, ROLE_TICK_CELL);
        tick->setData(entry.type, kSourceRoleKind);
        tick->setData(entry.groupId, kSourceRoleTickGroup);
        m_grid.model->appendRow({name, tick});
    }
    // The proxy judged each server's row as it came, before that server had any entry under
    // it, and keeps a group row only for its shown entries: judged again now, each server
    // names its entries instead of leaving them under the previous one.
    m_grid.proxy->Refilter();
}

// Walks the source model, not the proxy, so hidden rows are counted. With cameras 4 and 9 ticked
// under their "all" row, kind 0 gives "4,9"; the "all" row is of kind 2 and adds nothing.
QString NotifySourcePage::GetIds(int kind) const
{
    QStringList ids;
    for (int row = 0; row < m_grid.model->rowCount(); ++row) {
        const QModelIndex name = m_grid.model->index(row, 0);
        if (IsGroupRow(name))
            continue;
        if (m_grid.model->index(row, 1).data(Qt::DisplayRole).toBool() && name.data(kSourceRoleKind).toInt() == kind)
            ids << QString::number(name.data(kSourceRoleId).toInt());
    }
    return ids.join(QLatin1Char(','));
}

// Sets the tick and the hidden flag together, so unticking the "all" row also clears members that
// were ticked one by one before. Camera groups are of another kind and keep their ticks. The proxy
// is refiltered once, after the last row.
void NotifySourcePage::ApplyAllRow(int groupId, bool ticked)
{
    for (int row = 0; row < m_grid.model->rowCount(); ++row) {
        const QModelIndex name = m_grid.model->index(row, 0);
        const QModelIndex tick = m_grid.model->index(row, 1);
        // The group row test is needed: such a row has no second cell, so its kind and server both
        // read 0, and 0 is the camera kind.
        if (IsGroupRow(name) || tick.data(kSourceRoleKind).toInt() != m_kinds.member ||
            tick.data(kSourceRoleTickGroup).toInt() != groupId)
            continue;
        m_grid.model->setData(tick, ticked, Qt::DisplayRole);
        m_grid.model->setData(name, ticked, kSourceRoleUnderAll);
    }
    m_grid.proxy->Refilter();
}

// A click on a member row needs nothing more than its own tick. The index is only read for its
// data, never for its row number, so it need not belong to the source model. The value read must
// already be the one after the click.
void NotifySourcePage::SlotCheckBoxClicked(const QModelIndex& Index)
{
    if (Index.data(kSourceRoleKind).toInt() != m_kinds.all)
        return;
    ApplyAllRow(Index.data(kSourceRoleTickGroup).toInt(), Index.data(Qt::DisplayRole).toBool());
}

// Brings the members in line with their "all" rows after a click on the tick column's header, and
// relies on those rows already holding their new ticks. ApplyAllRow changes data but adds or
// removes no rows, so the loop's row numbers stay valid.
void NotifySourcePage::SlotHeaderClicked(int ColIdx)
{
    if (ColIdx != 1)
        return;
    for (int row = 0; row < m_grid.model->rowCount(); ++row) {
        const QModelIndex tick = m_grid.model->index(row, 1);
        if (tick.data(ROLE_TICK_CELL).toBool() && tick.data(kSourceRoleKind).toInt() == m_kinds.all)
            ApplyAllRow(tick.data(kSourceRoleTickGroup).toInt(), tick.data(Qt::DisplayRole).toBool());
    }
}

void NotifySourcePage::ValidatePage(int* result)
{
    // A ticked header box passes even when no member row exists. Without it, a ticked "all" row
    // with no members under it still counts as nothing selected, since IsSelectionEmpty looks at
    // the ids of the members, and on the camera page of the groups too.
    if (m_grid.model->headerData(1, Qt::Horizontal, HEADER_ROLE_BOX_CHECKED).toBool()) {
        *result = VALID;
        return;
    }
    if (IsSelectionEmpty()) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey(EmptyMessageKey()), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    *result = VALID;
}

NotifyCameraPage::NotifyCameraPage()
    : NotifySourcePage("tq_notification_schedule_wizard_sel_cam", "tq_common_cameras", {0, 2, 1})
{
    SetPageContent(m_grid.table);
}

// An empty array is not null: it goes through the table filling and simply adds no rows.
void NotifyCameraPage::LoadAuthList(const Json::Value& list)
{
    // No list in the reply leaves the page as it is.
    if (!list.isNull())
        FillReadTable(ParseNotifyCamList(list));
}

// Goes to the first chosen kind after cameras: 2 for I/O modules, 3 for doors, 4 for transactions,
// else 5. With doors and transactions chosen this gives 3, and the door page then gives 4. Each
// later page tests only the kinds that come after it.
int NotifyCameraPage::NextId()
{
    if (FieldSet("blIoModuleGrpSelected"))
        return 2;
    if (FieldSet("blDoorGrpSelected"))
        return 3;
    return FieldSet("blTransGrpSelected") ? 4 : 5;
}

void NotifyCameraPage::DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const
{
    // Only single cameras get the status text; camera groups and the "all" row show their type and
    // name alone.
    const QString note = entry.type == SRC_ITEM_CAMERA ? GetCamStatusText(entry.status) : QString();
    name->setData(GetSrcItemIcon(entry.type, entry.status, entry.deviceType, 0), Qt::DecorationRole);
    name->setData(
        QStringList{GetSrcItemTypeText(entry.type, entry.isFisheye, entry.deviceType) + note, entry.name + note},
        ROLE_CELL_TOOLTIPS);
    name->setData(entry.status, kSourceRoleStatus);
    name->setData(entry.isFisheye, kSourceRoleFisheye);
}

NotifyIoModulePage::NotifyIoModulePage()
    : NotifySourcePage("tq_notification_schedule_wizard_sel_iomodule", "tq_common_common_iomodule", {7, 8, -1})
{
    SetPageContent(m_grid.table);
}

void NotifyIoModulePage::LoadAuthList(const Json::Value& list)
{
    // No list in the reply leaves the page as it is.
    if (!list.isNull())
        FillReadTable(ParseNotifyIoList(list));
}

int NotifyIoModulePage::NextId()
{
    if (FieldSet("blDoorGrpSelected"))
        return 3;
    return FieldSet("blTransGrpSelected") ? 4 : 5;
}

void NotifyIoModulePage::DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const
{
    const QString note = entry.type == SRC_ITEM_IOMODULE ? GetCamStatusText(entry.status) : QString();
    // Passes a fixed 1 for the device type, as ParseAuthList reads that member for cameras only.
    name->setData(GetSrcItemIcon(entry.type, entry.status, 1, 0), Qt::DecorationRole);
    name->setData(QStringList{GetSrcItemTypeText(entry.type, false, 1) + note, entry.name + note}, ROLE_CELL_TOOLTIPS);
    name->setData(entry.status, kSourceRoleStatus);
    name->setData(entry.access, kSourceRoleAccess);
}

// Keeps the pointer to the API name, not a copy, so the text must outlive the page; the derived
// pages pass literals. They also start the load themselves, in constructors where DecorateRow is
// already their own.
NotifyDevicePage::NotifyDevicePage(const char* titleKey, const char* columnKey, Kinds kinds, const char* api, int hbId)
    : NotifySourcePage(titleKey, columnKey, kinds), m_pApi(api), m_nHbId(hbId)
{
}

NotifyDevicePage::~NotifyDevicePage()
{
    // An id above 0 means a request is still running, and its callback is bound to this page.
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

// Aborts a request still under way, so at most one reply is awaited at a time.
void NotifyDevicePage::LoadDevices()
{
    if (m_nRequestId > 0) {
        AbortReq(m_nRequestId);
        m_nRequestId = 0;
    }
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &NotifyDevicePage::LoadDevicesBack);
    // A site may have a POS device for each of its cameras.
    if (IsPosApi(m_pApi))
        callback->SetReplyListBounds({{{"data", "data"}, kSiteListBound, "POS device list"}});
    m_nRequestId = SendWebApi(QString::fromLatin1(m_pApi), QStringLiteral("Enum"), 1, m_nHbId, Json::Value(), callback);
}

void NotifyDevicePage::LoadDevicesBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Cleared on success and failure alike, so that neither the destructor nor LoadDevices aborts
    // a request that has already ended.
    m_nRequestId = 0;
    if (!ok) {
        ShowNotifyConnFailed(this, m_nHbId);
        return;
    }
    // A reply that is not an object counts as a null list, which gives the "all" row of server 0
    // rather than the error message.
    FillReadTable(ParseNotifyDevList(data.isObject() ? data["data"] : Json::Value(), IsDoor()));
}

// The member kind 11 is also what IsDoor tests, so it decides that the reply is read with "grp_id"
// and the door kinds.
NotifyDoorPage::NotifyDoorPage(int hbId)
    : NotifyDevicePage("tq_notification_schedule_wizard_sel_door", "tq_common_controller", {11, 12, -1},
                       "ULVO.Tarnwatch.AxisAcsCtrler", hbId)
{
    LoadDevices();
    SetPageContent(m_grid.table);
}

int NotifyDoorPage::NextId()
{
    return FieldSet("blTransGrpSelected") ? 4 : 5;
}

void NotifyDoorPage::DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const
{
    const QString note = entry.type == SRC_ITEM_ACCESS_CTRL ? GetCamStatusText(entry.status) : QString();
    // The "all" row brings the status 1 from AllDevicesEntry to the icon, though it gets no status
    // text.
    name->setData(GetSrcItemIcon(entry.type, entry.status, 1, 0), Qt::DecorationRole);
    name->setData(QStringList{GetSrcItemTypeText(entry.type, false, 1) + note, entry.name + note}, ROLE_CELL_TOOLTIPS);
    name->setData(entry.status, kSourceRoleStatus);
}

// The API name must stay equal to the one in IsPosApi, or LoadDevices no longer sets the larger
// list bound.
NotifyTransPage::NotifyTransPage(int hbId)
    : NotifyDevicePage("tq_notification_schedule_wizard_sel_trans_dev", "transactions_transactions_device",
                       {13, 14, -1}, "ULVO.Tarnwatch.Transactions.Device", hbId)
{
    LoadDevices();
    SetPageContent(m_grid.table);
}

// Differs from the other pages: the entry's status goes into the icon call's last argument, with 0
// in its usual place, and the note comes from GetPosStatusSuffix.
void NotifyTransPage::DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const
{
    const QString note = entry.type == SRC_ITEM_POS ? GetPosStatusSuffix(entry.status) : QString();
    name->setData(GetSrcItemIcon(entry.type, 0, 256, entry.status), Qt::DecorationRole);
    name->setData(QStringList{GetSrcItemTypeText(entry.type, false, 1) + note, entry.name + note}, ROLE_CELL_TOOLTIPS);
}
