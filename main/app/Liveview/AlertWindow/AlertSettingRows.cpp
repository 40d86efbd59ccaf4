/*
 * Turns the reply listing alert settings into the items of the settings list, away from the GUI
 * thread. AlertSettingLabels::Current first collects the server names on the GUI thread; the load
 * object carries them to ReadAlertSettingReply. That checks and orders the entries by device,
 * builds two parallel lists of items and marks the load as read. The order is essential, because
 * BuildAlertSettingItems starts a device row wherever the device changes from one entry to the
 * next.
 */
#include "main/app/Liveview/AlertWindow/AlertSettingRows.h"

#include "dupfromtq/src/jsonvalidator.h"
#include "gui/ComboBox/LenientMembers.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Liveview/AlertRows/AlertTypeText.h"

#include <QStandardItem>
#include <QThread>
#include <algorithm>
#include <utility>
#include <vector>

using namespace AlertSettingRoles;

namespace {
const int kRowEventAnalytics = 16;
const int kRowEventUserInput = 0x80000;
const int kRowDevTypeIOModule = 16;
const int kRowLocalServerText = 3571;
const int kRowDisabledText = 3395;
const char* const kRowTextColor = "#36434D";
const char* const kRowGrayColor = "#575D61";

// A device's name as its rows show it: the list and its keyword filter measure and elide
// it at every paint, so a name of megabytes is cut here once.
QString ShownAlertDeviceName(const Json::Value& entry)
{
    // A text name is cut straight from the JSON value; StringMember handles a name of another kind
    // or an entry that is no object.
    if (entry.isObject() && entry["camName"].isString())
        return CutDisplayText(entry["camName"].asString(), kDisplayNameChars, "camera name");
    return CutDisplayText(StringMember(entry, "camName"), kDisplayNameChars, "camera name");
}

QStandardItem* NewAlertDeviceItem(const Json::Value& entry, const AlertSettingLabels& labels)
{
    // The page hides no group: every device row starts expanded.
    QStandardItem* group = CreateCheckItem(IntMember(entry, "camIdOnHost", 0), true);
    // The name is looked up in the labels and not in the stores, as this may run on the network
    // thread. An unknown server id gets unknownServerName.
    const auto name = labels.serverNames.constFind(IntMember(entry, "hbId", 0));
    const QString& server = name == labels.serverNames.constEnd() ? labels.unknownServerName : *name;
    const QString text = ShownAlertDeviceName(entry) + QStringLiteral(" [") + server + QLatin1Char(']');
    group->setText(text);
    const CamStatusDisplay status = AlertSettingStatus(entry, labels.nonRecMode);
    group->setData(status.color.name(QColor::HexRgb), RoleStatusColor);
    QString search = text;
    // The status text is set, and added to the search text, when the status is not 1 or the
    // storage status is not 0. The filter then finds a device by its name, its server or the
    // status shown.
    if (status.status != 1 || IntMember(entry, "camRecStorageStatus", 0) != 0) {
        group->setData(status.text, RoleStatusText);
        search += QStringLiteral(" - ") + status.text;
    }
    group->setData(search, RoleGroupSearch);
    return group;
}
} // namespace

AlertSettingLabels AlertSettingLabels::Current(bool nonRecMode)
{
    AlertSettingLabels labels;
    labels.nonRecMode = nonRecMode;
    // Id 0 is entered by hand for the local server; the ids from the server list follow.
    labels.serverNames.insert(0, GetText(kRowLocalServerText));
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, false, -1);
    for (int id : ids)
        labels.serverNames.insert(id, GetRecServerName(id));
    labels.unknownServerName = GetText(kRowLocalServerText);
    return labels;
}

int AlertSettingDevType(const Json::Value& entry)
{
    return IntMember(entry, "devType", 1);
}

CamStatusDisplay AlertSettingStatus(const Json::Value& entry, bool nonRecMode)
{
    // In nonRecMode the entry's own camStatus is ignored and 13 stands in for it, whatever the
    // server reported.
    const int status = nonRecMode ? 13 : IntMember(entry, "camStatus", 0);
    return GetCamStatusTextColor(status, IntMember(entry, "status_flags", 0),
                                 IntMember(entry, "camRecStorageStatus", 0), false, BoolMember(entry, "deleted"),
                                 BoolMember(entry, "enabled"));
}

bool ReadAlertSettingEntries(const Json::Value& data, QList<Json::Value>& entries)
{
    // The input number goes back with a save: one of another kind would go back as input 0.
    if (Validate("{type: array, element: {type: object, required: {camIdOnHost: int, eventId: int, checked: bool, "
                 "camName: string, camStatus: int, hbId: int, deleted: bool, enabled: bool, detType: int, "
                 "devType: int}, optional: {index: int}}}",
                 data) != 0)
        return false;
    // Each entry's device read once, not at each of the sort's comparisons (a list of
    // 100,000 entries was millions of member lookups), and each entry copied once.
    std::vector<std::pair<int, Json::ArrayIndex>> order;
    // Sorts pairs of device id and array position, so the sort moves small pairs and not JSON
    // trees.
    order.reserve(data.size());
    for (Json::ArrayIndex i = 0; i < data.size(); ++i)
        order.emplace_back(IntMember(data[i], "camIdOnHost", 0), i);
    // Stable, so a device's entries keep the server's order: devices 7, 3, 7 come out as 3, then
    // the first 7, then the second.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries.clear();
    entries.reserve(int(order.size()));
    for (const auto& entry : order)
        entries.append(data[entry.second]);
    return true;
}

void FillAlertEventItem(QStandardItem* item, const Json::Value& entry)
{
    const int device = IntMember(entry, "camIdOnHost", 0);
    const int eventId = IntMember(entry, "eventId", 0);
    const int devType = AlertSettingDevType(entry);
    const int detType = IntMember(entry, "detType", 0);
    item->setData(device, RoleItemGroup);
    item->setData(device, RoleDeviceId);
    item->setData(eventId, RoleEventId);
    item->setData(devType, RoleDevType);
    // The key includes detType, which separates analytics rows of one device that share the same
    // event id. Device 5, type 1, event 16, detType 3 gives "5_1_16_3".
    item->setData(QStringLiteral("%1_%2_%3_%4").arg(device).arg(devType).arg(eventId).arg(detType), RoleRowKey);
    const QString name = JoinEventNames(eventId, entry);
    item->setData(name, Qt::ToolTipRole);
    item->setData(name, RoleItemSearch);
    const int index = IntMember(entry, "index", 0);
    // An I/O module row stores its input number even when it is 0; a user input event of another
    // device stores it from 1 up.
    if (devType == kRowDevTypeIOModule || (eventId == kRowEventUserInput && index >= 1))
        item->setData(index, RoleInputIndex);
    // Analytics is tested first, so its suffix names the kind and isDisabled is not looked at. A
    // user input event gets no suffix even when it is disabled.
    if (eventId == kRowEventAnalytics) {
        item->setData(GetAnalyticsTypeName(detType), RoleSuffix);
        item->setData(QString::fromLatin1(detType == 0 ? kRowGrayColor : kRowTextColor), RoleSuffixColor);
    } else if (eventId != kRowEventUserInput && BoolMember(entry, "isDisabled")) {
        item->setData(GetText(kRowDisabledText), RoleSuffix);
        item->setData(QString::fromLatin1(kRowGrayColor), RoleSuffixColor);
    } else {
        // Clears both roles, so an item filled again does not keep the suffix of its earlier
        // entry.
        item->setData(QVariant(), RoleSuffix);
        item->setData(QVariant(), RoleSuffixColor);
    }
}

void BuildAlertSettingItems(const QList<Json::Value>& entries, const AlertSettingLabels& labels,
                            QList<QStandardItem*>& rows, QList<QStandardItem*>& checks)
{
    // Twice the entry count is the upper bound: an entry adds its event row and at most one device
    // row.
    rows.reserve(rows.size() + entries.size() * 2);
    checks.reserve(checks.size() + entries.size() * 2);
    int lastDevice = -1;
    int previousDevType = -1;
    for (const Json::Value& entry : entries) {
        const int device = IntMember(entry, "camIdOnHost", 0);
        const int devType = AlertSettingDevType(entry);
        // The type is compared too, since a camera and an I/O module can share an id. Entries of
        // device 5 with types 1, 1, 16 give two device rows.
        if (device != lastDevice || devType != previousDevType) {
            // A device row has no check of its own, but needs an empty cell here so that rows and
            // checks stay the same length.
            auto* groupCheck = new QStandardItem;
            groupCheck->setFlags(groupCheck->flags() & ~Qt::ItemIsSelectable);
            rows.append(NewAlertDeviceItem(entry, labels));
            checks.append(groupCheck);
            lastDevice = device;
        }
        previousDevType = devType;
        auto* event = new QStandardItem;
        FillAlertEventItem(event, entry);
        auto* check = new QStandardItem;
        check->setData(BoolMember(entry, "checked"), Qt::DisplayRole);
        rows.append(event);
        checks.append(check);
    }
}

// Deletes whatever both lists still hold. Code that hands the items to a model must empty the
// lists, or they would be deleted twice.
AlertSettingRows::~AlertSettingRows()
{
    qDeleteAll(rows);
    qDeleteAll(checks);
}

void ReadAlertSettingReply(ReplyReading& reading)
{
    // A failed reply, a load of another type or data of the wrong shape leaves the load with read
    // false and no rows.
    auto* load = dynamic_cast<AlertSettingRows*>(reading.Custom.data());
    if (!reading.Ok || !load || !ReadAlertSettingEntries(reading.Data, load->entries))
        return;
    BuildAlertSettingItems(load->entries, load->labels, load->rows, load->checks);
    // Set after the rows are complete, so read stands for a finished load.
    load->read = true;
    load->madeOn = QThread::currentThread();
    // The entries are copies, so the reply's tree can go as soon as the rows are built.
    ReplaceReplyData(reading, Json::Value());
}
