/*
 * Translates between the server's JSON records, Qt item roles and display texts for controllers,
 * doors, cardholders, access rules and log entries. The role-to-member tables drive most of it:
 * getters and item builders read a record through them, and IsEditable walks one backwards to
 * rebuild a record from an item. Doors and identification points have no items of their own here;
 * they travel as lists of maps inside a controller's roles and are looked up by position. Apart
 * from the getters, which own a copy of their record, the functions keep no state between calls.
 */
#include "main/app/Door/DoorRecords.h"

#include "gui/Widget/UlvoLineEditValidators.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/Texts/DoorTexts.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStandardItem>

#include <set>

namespace {
// A getter over its own copy of the record, so it outlives the record it was made from.
template <typename Role>
std::function<QVariant(Role)> CopyingGetter(const RoleKeyMap& keys, const Json::Value& record)
{
    const Json::Value copy = record;
    // Only the record is copied. The key table is captured by reference, so it must outlive the
    // getter; never pass a temporary table.
    return [&keys, copy](Role role) { return ReadRecordRole(keys, copy, int(role)); };
}

QVariantMap DoorAt(const QVariantList& doors, int i)
{
    // The empty map makes every later value() lookup invalid, which is how the Door helpers come
    // to answer 0, an empty string or false for a bad position without checks of their own.
    return (i >= 0 && i < doors.size()) ? doors.at(i).toMap() : QVariantMap();
}

// The first authentication entry of door i for that direction; empty when there is none.
QVariantMap AuthEntry(const QVariantList& doors, int i, int direction)
{
    const QVariantList entries = DoorAt(doors, i).value(QStringLiteral("auth_profile_schedule")).toList();
    for (const QVariant& entry : entries) {
        const QVariantMap map = entry.toMap();
        // The -1 default keeps an entry without a direction from passing as direction 0, which a
        // plain toInt() would make of it.
        if (map.value(QStringLiteral("direction"), -1).toInt() == direction)
            return map;
    }
    return QVariantMap();
}

// Text ids for GetText; cardholders and access rules share the normal and expired ones.
const int kTextUnknown = 3680;
const int kTextNormal = 3678;
const int kTextExpired = 3677;
const int kTextBlocked = 3673;
} // namespace

namespace DoorController {
Getter MakeGetter(const Json::Value& controller)
{
    return CopyingGetter<ITEM_ROLES>(DoorControllerRoleKeys(), controller);
}

// The item comes back without an owner: the caller must put it in a model or delete it.
QStandardItem* CreateItem(const Json::Value& controller)
{
    auto* item = new QStandardItem;
    FillItemFromRecord(item, DoorControllerRoleKeys(), controller);
    return item;
}

int GetId(const Json::Value& controller)
{
    return ReadRecordRole(DoorControllerRoleKeys(), controller, ROLE_ID).toInt();
}

void RefuseOversizedControllers(ReplyReading& reading)
{
    const Json::Value& reply = reading.Data;
    // Failed replies and replies of another shape are left as they are; this function judges only
    // the list lengths.
    if (!reading.Ok || !reply.isObject() || !reply["data"].isArray())
        return;
    for (const Json::Value& controller : reply["data"]) {
        if (!controller.isObject())
            continue;
        // The door list is tested first, and one refusal ends the whole scan, so the id points of
        // that controller and all later controllers are not looked at.
        if (RefuseLongReplyList(reading, controller["door"], kMaxDoors, "doors of a door controller") ||
            RefuseLongReplyList(reading, controller["idpoint"], kMaxIdPoints, "id points of a door controller"))
            return;
    }
}

std::vector<ReplyListBound> ReplyListBounds()
{
    // The reply's "data" holds the store's "data", the controllers.
    const std::string each = ReplyListBound::kEachElement;
    // Each path reads from the reply's root: for doors it is data, data, any element, door. The
    // limits are the constants RefuseOversizedControllers uses, so both checks change together.
    return {{{"data", "data", each, "door"}, kMaxDoors, "doors of a door controller"},
            {{"data", "data", each, "idpoint"}, kMaxIdPoints, "id points of a door controller"}};
}

int GetId(const QModelIndex& index)
{
    return index.data(ROLE_ID).toInt();
}
QString GetName(const QModelIndex& index)
{
    return index.data(ROLE_NAME).toString();
}
QString GetHost(const QModelIndex& index)
{
    return index.data(ROLE_HOST).toString();
}
int GetPort(const QModelIndex& index)
{
    return index.data(ROLE_PORT).toInt();
}
int GetStatus(const QModelIndex& index)
{
    return index.data(ROLE_STATUS).toInt();
}
QString GetUsername(const QModelIndex& index)
{
    return index.data(ROLE_USERNAME).toString();
}
QVariantList GetDoors(const QModelIndex& index)
{
    return index.data(ROLE_DOOR).toList();
}
QVariantList GetIdPoints(const QModelIndex& index)
{
    return index.data(ROLE_IDPOINT).toList();
}
int GetDoorCount(const QModelIndex& index)
{
    // Converts the whole door list just to count it; in a loop, fetch the list once with GetDoors
    // and use its size.
    return GetDoors(index).size();
}

// Rebuilds the record from the item's roles, then reads every member with the kind the editor
// expects. The controller's own members are judged by one reader and each nested element by a
// reader of its own, and the answer is true only if all of them were readable.
bool IsEditable(const QModelIndex& index)
{
    // The roles keep the kinds of the server's members: read back as the record, they are
    // checked by the same rule as any reply.
    Json::Value record(Json::objectValue);
    for (const auto& entry : DoorControllerRoleKeys()) {
        const QVariant value = index.data(entry.first);
        // A role without a value is left out of the record instead of being stored as null, so the
        // reader sees a missing member; for the id, that is what Require catches.
        if (value.isValid())
            record[entry.second] = FromQVariant(value);
    }
    UlvoMemberReader read(record);
    read.Require({"id"});
    read.Int("id", 0);
    read.Int("port", 0);
    for (const char* text : {"name", "host", "username"})
        read.Text(text, false);
    // Taken before the two lists are read. Reading them can still make the controller's reader
    // fail, which is why it is asked again at the end.
    bool readable = read.IsReadable();
    const auto each = [&readable](const Json::Value& list, const char* what,
                                  const std::function<void(UlvoMemberReader&)>& members) {
        // The loop goes on after a bad element so that each one gets its own log line.
        for (const Json::Value& element : list) {
            UlvoMemberReader member(element);
            members(member);
            if (!member.IsReadable()) {
                LogUnreadableReply(DebugLogger::DOOR, what, member);
                readable = false;
            }
        }
    };
    // The door callback calls the same helper for its schedule entries. A bad entry therefore
    // clears the shared flag directly, although the reader of the door around it may still be
    // readable, and it is logged before that door.
    each(read.Array("door"), "door of a controller", [&each](UlvoMemberReader& door) {
        for (const char* number : {"id", "cam_id", "cam_hb_id", "access_time", "long_access_time"})
            door.Int(number, 0);
        door.Bool("enable_cam", false);
        door.Text("name", false);
        door.Text("token", false);
        each(door.Array("auth_profile_schedule"), "door authentication schedule", [](UlvoMemberReader& entry) {
            entry.Int("direction", -1);
            entry.Text("schedule", false);
            entry.Text("custom_auth", false);
        });
    });
    each(read.Array("idpoint"), "identification point", [](UlvoMemberReader& point) {
        for (const char* number :
             {"id", "ctrler_id", "door_id", "direction", "type", "min_pin_length", "max_pin_length"})
            point.Int(number, 0);
        point.Bool("enable_pin_range", false);
        point.Text("door_token", false);
    });
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::DOOR, "door controller", read);
    return readable && read.IsReadable();
}

namespace Door {
Getter MakeGetter(const Json::Value& door)
{
    return CopyingGetter<ITEM_ROLES>(DoorRoleKeys(), door);
}

int GetId(const QVariantList& doors, int i)
{
    return DoorAt(doors, i).value(QStringLiteral("id")).toInt();
}
QString GetName(const QVariantList& doors, int i)
{
    return DoorAt(doors, i).value(QStringLiteral("name")).toString();
}
bool IsCamEnabled(const QVariantList& doors, int i)
{
    return DoorAt(doors, i).value(QStringLiteral("enable_cam")).toBool();
}
int GetCamId(const QVariantList& doors, int i)
{
    return DoorAt(doors, i).value(QStringLiteral("cam_id")).toInt();
}
int GetCamHbId(const QVariantList& doors, int i)
{
    return DoorAt(doors, i).value(QStringLiteral("cam_hb_id")).toInt();
}
bool HasId(const QVariantList& doors, int i)
{
    // Tells a door without an id from one whose id is 0, which GetId cannot do.
    return DoorAt(doors, i).value(QStringLiteral("id")).isValid();
}
int GetStatus(const QVariantList& doors, int i)
{
    return DoorAt(doors, i).value(QStringLiteral("status")).toInt();
}

int GetId(const QModelIndex& index, int i)
{
    return GetId(GetDoors(index), i);
}
QString GetName(const QModelIndex& index, int i)
{
    return GetName(GetDoors(index), i);
}
bool IsCamEnabled(const QModelIndex& index, int i)
{
    return IsCamEnabled(GetDoors(index), i);
}
int GetCamId(const QModelIndex& index, int i)
{
    return GetCamId(GetDoors(index), i);
}
int GetStatus(const QModelIndex& index, int i)
{
    return GetStatus(GetDoors(index), i);
}

QString GetCustomAuth(const QVariantList& doors, int i, int direction)
{
    return AuthEntry(doors, i, direction).value(QStringLiteral("custom_auth")).toString();
}

QString GetSchedule(const QVariantList& doors, int i, int direction)
{
    return AuthEntry(doors, i, direction).value(QStringLiteral("schedule")).toString();
}

bool HasSchedule(const QVariantList& doors, int i, int direction)
{
    // Tests whether the member is there, not its content: an entry with an empty schedule string
    // still counts as having one.
    return AuthEntry(doors, i, direction).value(QStringLiteral("schedule")).isValid();
}

bool HasReaderIdPoint(const QVariantList& doors, const QVariantList& idPoints, int i, int direction)
{
    // Points are matched to the door by its token, not by their door_id member.
    const QString token = DoorAt(doors, i).value(QStringLiteral("token")).toString();
    for (const QVariant& point : idPoints) {
        const QVariantMap map = point.toMap();
        if (map.value(QStringLiteral("type")).toInt() == 0 &&
            map.value(QStringLiteral("door_token")).toString() == token &&
            map.value(QStringLiteral("direction")).toInt() == direction)
            return true;
    }
    return false;
}

QString GetStatusText(int status)
{
    const QString text = DoorStatusBitText(status);
    // A status with no text of its own, such as two bits set at once, shows the unknown text
    // instead of a blank.
    return text.isEmpty() ? GetText(kTextUnknown) : text;
}

int ToDeviceStatus(int status)
{
    // Zero gets its own code, 8, and must not be confused with the final 0, which stands for
    // values that are no single known bit.
    if (status == 0)
        return 8;
    if (status == 0x8000 || status == 0x20000)
        return 3;
    if (status == 0x10000)
        return 7;
    // Clearing the lowest set bit leaves zero only for a single bit: 0x40 & 0x3F is 0, so 0x40
    // gives 1, while 0x3 & 0x2 is 2, so 0x3 falls through to 0. The range test comes first because
    // zero and negative values are no door bits.
    if (status > 0 && status <= 0x4000 && (status & (status - 1)) == 0)
        return 1;
    return 0;
}
} // namespace Door

namespace IdPoint {
Getter MakeGetter(const Json::Value& idPoint)
{
    return CopyingGetter<ITEM_ROLES>(IdPointRoleKeys(), idPoint);
}

QString GetDirectionText(int direction)
{
    // Only 0 selects the first text; every other value, known or not, gets the second. GetTypeText
    // works the same way.
    return GetText(direction == 0 ? 431 : 438);
}

QString GetTypeText(int type)
{
    return GetText(type == 0 ? 503 : 516);
}
} // namespace IdPoint
} // namespace DoorController

namespace DoorCardholder {
Getter MakeGetter(const Json::Value& cardholder)
{
    return CopyingGetter<ITEM_ROLES>(DoorCardholderRoleKeys(), cardholder);
}

QStandardItem* CreateItem(const Json::Value& cardholder)
{
    auto* item = new QStandardItem;
    FillItemFromRecord(item, DoorCardholderRoleKeys(), cardholder);
    return item;
}

QMap<ITEM_ROLES, QVariant> ToRoleMap(const Json::Value& cardholder)
{
    QMap<ITEM_ROLES, QVariant> map;
    for (const auto& entry : DoorCardholderRoleKeys())
        map.insert(ITEM_ROLES(entry.first), ReadRecordRole(DoorCardholderRoleKeys(), cardholder, entry.first));
    return map;
}

QList<QPair<std::string, QVariant>> ToKeyValueList(const QList<QPair<ITEM_ROLES, QVariant>>& values)
{
    QList<QPair<std::string, QVariant>> list;
    const RoleKeyMap& keys = DoorCardholderRoleKeys();
    for (const auto& value : values) {
        const auto found = keys.find(int(value.first));
        // An unknown role keeps its place under an empty name, so the result has the same length
        // and order as the input.
        list.append(qMakePair(found == keys.end() ? std::string() : found->second, value.second));
    }
    return list;
}

QString GetStatusText(int status)
{
    switch (status) {
    case 0:
        return GetText(kTextNormal);
    case 1:
        return GetText(kTextExpired);
    case 2:
        return GetText(kTextBlocked);
    default:
        // Statuses outside 0 to 2 give an empty string here, not the unknown text that doors use.
        return QString();
    }
}

QSharedPointer<UlvoWebApiStore> CreateStore(int serverId, int limit)
{
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetServerId(serverId);
    store->SetApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("EnumCardHolder"), 1);
    Json::Value params(Json::objectValue);
    params["start"] = 0;
    params["limit"] = limit;
    store->SetParams(params);
    std::set<std::string> members;
    // The names come from the role table, so a role added there is declared optional here without
    // a further change.
    for (const auto& entry : DoorCardholderRoleKeys())
        members.insert(entry.second);
    store->SetOptionalFieldNames(members);
    // The store is handed a shared pointer to itself, so it must already be held by one. Server,
    // API, parameters and optional fields are all set before this call.
    store->Init(store);
    return store;
}

UlvoRegularExpressionValidator* CreateNumberValidator(QObject* parent)
{
    // The star also matches an empty string, so a blank field passes; the pattern sets no limit on
    // the length.
    return new UlvoRegularExpressionValidator(QStringLiteral("^[0-9]*$"), GetText(492), parent);
}
} // namespace DoorCardholder

namespace DoorAccessRule {
Getter MakeGetter(const Json::Value& rule)
{
    return CopyingGetter<ITEM_ROLES>(DoorAccessRuleRoleKeys(), rule);
}

QStandardItem* CreateItem(const Json::Value& rule)
{
    auto* item = new QStandardItem;
    // One getter serves the whole loop, so the record is copied once and not once per role.
    const Getter getter = MakeGetter(rule);
    for (const auto& entry : DoorAccessRuleRoleKeys()) {
        const QVariant value = getter(ITEM_ROLES(entry.first));
        // Members the record lacks stay unset on the item, so reading their role gives an invalid
        // QVariant.
        if (value.isValid())
            item->setData(value, entry.first);
    }
    return item;
}

QColor GetStatusColor(const QString& status)
{
    // Every word but "normal" takes the second colour, including an empty or unknown one for which
    // GetStatusText returns no text.
    return QColor(status == QLatin1String("normal") ? QStringLiteral("#36434D") : QStringLiteral("#FA4B4B"));
}

QString GetStatusText(const QString& status)
{
    if (status == QLatin1String("normal"))
        return GetText(kTextNormal);
    if (status == QLatin1String("expired"))
        return GetText(kTextExpired);
    return QString();
}
} // namespace DoorAccessRule

namespace DoorLog {
QStandardItem* CreateItem(const Json::Value& entry)
{
    auto* item = new QStandardItem;
    FillItemFromRecord(item, DoorLogRoleKeys(), entry);
    return item;
}

QString GetEventText(int evtType)
{
    return DoorEventTypeText(evtType);
}

QString GetNoNameText(int type)
{
    return DoorPlaceholderName(type);
}
} // namespace DoorLog

// Builds the rule from the inside out, since each assignment copies the finished part into its
// parent: complete an inner object before it is assigned, because later changes to it would not
// reach the rule. countRule goes in unchanged as the rule for recCnt.
Json::Value DoorPollReplyRule(const Json::Value& countRule)
{
    Json::Value deleted(Json::objectValue);
    deleted["type"] = "object";
    deleted["required"]["data"]["type"] = "array";
    Json::Value auInfo(Json::objectValue);
    auInfo["type"] = "object";
    auInfo["required"]["deleteByRecordId"] = deleted;
    auInfo["required"]["timestamp"] = "int";
    Json::Value counts(Json::objectValue);
    counts["type"] = "object";
    counts["required"]["recCnt"] = countRule;
    counts["required"]["total"]["type"] = "int";
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"]["auInfo"] = auInfo;
    rule["required"]["recCntData"] = counts;
    return rule;
}
