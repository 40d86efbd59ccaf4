#pragma once
#include "lib/Network/UlvoReplyListCounter.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <string>
#include <vector>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QObject;
class QStandardItem;
struct ReplyReading;
class UlvoRegularExpressionValidator;
class UlvoWebApiStore;

// The door app's records as item data: each scope numbers its roles from 257 and reads
// each role from one JSON member of the server's record. A role outside a scope, or a
// member the server left out, reads as an invalid QVariant (0, "" or false through the
// typed helpers). Free functions; GUI thread.

namespace DoorController {
enum ITEM_ROLES {
    ROLE_ID = 257,
    ROLE_NAME,
    ROLE_HOST,
    ROLE_PORT,
    ROLE_MODEL,
    ROLE_MAC_ADDR,
    ROLE_STATUS,
    ROLE_USERNAME,
    ROLE_DOOR,
    ROLE_IDPOINT,
};
// Controller statuses of role 263.
enum STATUS { NORMAL = 0, DISCONNECTED, DISABLED, DELETED, UNKNOWN, INCOMPATIBLE, ACTIVATING };

using Getter = std::function<QVariant(ITEM_ROLES)>;
// The getter owns a copy of the record.
Getter MakeGetter(const Json::Value& controller);
QStandardItem* CreateItem(const Json::Value& controller);
// The record's id (role 257), read without copying the record.
int GetId(const Json::Value& controller);

// More doors and identification points than one controller has: the list shows a row per
// door and converts both lists whole into its item at every load and poll.
constexpr unsigned kMaxDoors = 32;
constexpr unsigned kMaxIdPoints = 128;
// The reader of a controller list or poll reply, on the network thread: a reply whose
// "data" holds a controller past either bound is refused unread.
void RefuseOversizedControllers(ReplyReading& reading);
// The same bounds on each controller of a list or poll reply as it arrives: door and id point
// rows are short, so a controller far past either bound ends the reply at its first row past
// it instead of having it parsed whole to be refused.
std::vector<ReplyListBound> ReplyListBounds();

int GetId(const QModelIndex& index);
QString GetName(const QModelIndex& index);
QString GetHost(const QModelIndex& index);
int GetPort(const QModelIndex& index);
int GetStatus(const QModelIndex& index);
QString GetUsername(const QModelIndex& index);
QVariantList GetDoors(const QModelIndex& index);
QVariantList GetIdPoints(const QModelIndex& index);
int GetDoorCount(const QModelIndex& index);
// The editor sends every member it shows back with a save (the doors' names, cameras,
// access times and schedules, the identification points' PIN lengths): a controller whose
// members are of another kind, wider than an int, or without its id, would go back with
// defaults in their place. Logs such a controller.
bool IsEditable(const QModelIndex& index);

namespace Door {
enum ITEM_ROLES { ROLE_ID = 257, ROLE_NAME };
using Getter = std::function<QVariant(ITEM_ROLES)>;
Getter MakeGetter(const Json::Value& door);

// On a door list (role 265 of a controller); an index outside the list reads as empty.
int GetId(const QVariantList& doors, int i);
QString GetName(const QVariantList& doors, int i);
bool IsCamEnabled(const QVariantList& doors, int i);
int GetCamId(const QVariantList& doors, int i);
int GetCamHbId(const QVariantList& doors, int i);
bool HasId(const QVariantList& doors, int i);
int GetStatus(const QVariantList& doors, int i);
// On a controller index.
int GetId(const QModelIndex& index, int i);
QString GetName(const QModelIndex& index, int i);
bool IsCamEnabled(const QModelIndex& index, int i);
int GetCamId(const QModelIndex& index, int i);
int GetStatus(const QModelIndex& index, int i);

// The door's authentication schedule entry of a direction (the first one that has it).
QString GetCustomAuth(const QVariantList& doors, int i, int direction);
QString GetSchedule(const QVariantList& doors, int i, int direction);
bool HasSchedule(const QVariantList& doors, int i, int direction);
// Whether a reader (not a REX) of that direction belongs to door i.
bool HasReaderIdPoint(const QVariantList& doors, const QVariantList& idPoints, int i, int direction);

// A door status is one bit from 0x1 to 0x20000; anything else is unknown.
QString GetStatusText(int status);
// The status code the device views use: 1 normal, 3 disconnected, 7 disabled, 8 unrecognised,
// 0 for a value that is no door status.
int ToDeviceStatus(int status);
} // namespace Door

namespace IdPoint {
enum ITEM_ROLES {
    ROLE_ID = 257,
    ROLE_TYPE,
    ROLE_DIRECTION,
    ROLE_CTRLER_ID,
    ROLE_DOOR_ID,
    ROLE_DOOR_NAME,
    ROLE_DOOR_TOKEN
};
using Getter = std::function<QVariant(ITEM_ROLES)>;
Getter MakeGetter(const Json::Value& idPoint);
QString GetDirectionText(int direction);
QString GetTypeText(int type);
} // namespace IdPoint
} // namespace DoorController

namespace DoorCardholder {
enum ITEM_ROLES {
    ROLE_ID = 257,
    ROLE_NAME,
    ROLE_FIRST_NAME,
    ROLE_LAST_NAME,
    ROLE_DESCRIPTION,
    ROLE_ENABLE_VALID_FROM,
    ROLE_VALID_FROM,
    ROLE_ENABLE_VALID_UNTIL,
    ROLE_VALID_UNTIL,
    ROLE_LAST_ACCESS,
    ROLE_EMPLOY_NO,
    ROLE_DEPARTMENT,
    ROLE_TITLE,
    ROLE_EXTENSION,
    ROLE_EMAIL,
    ROLE_PIN,
    ROLE_FACILITY_CODE,
    ROLE_CARD_NUM,
    ROLE_CARD_RAW,
    ROLE_ACSRULE_IDS,
    ROLE_ACSRULE_NAME_LIST,
    ROLE_STATUS,
    ROLE_BLOCKED,
    ROLE_PHOTO_NAME,
    ROLE_PHOTO_TMSTMP,
    ROLE_PHOTO_WIDTH,
    ROLE_PHOTO_HEIGHT,
    ROLE_ENABLE_LONG_ACCESS_TIME,
};
using Getter = std::function<QVariant(ITEM_ROLES)>;
// The getter owns a copy of the record: a store may replace its records on any reload, and
// a getter that only referred to one would then read freed memory.
Getter MakeGetter(const Json::Value& cardholder);
QStandardItem* CreateItem(const Json::Value& cardholder);
QMap<ITEM_ROLES, QVariant> ToRoleMap(const Json::Value& cardholder);
// Each pair's role replaced by its JSON member (empty for a role outside the table), in order.
QList<QPair<std::string, QVariant>> ToKeyValueList(const QList<QPair<ITEM_ROLES, QVariant>>& values);
QString GetStatusText(int status);
QSharedPointer<UlvoWebApiStore> CreateStore(int serverId, int limit);
UlvoRegularExpressionValidator* CreateNumberValidator(QObject* parent);
} // namespace DoorCardholder

namespace DoorAccessRule {
enum ITEM_ROLES {
    ROLE_ID = 257,
    ROLE_NAME,
    ROLE_START_DATE,
    ROLE_EXPIRED_DATE,
    ROLE_STATUS,
    ROLE_DESCRIPTION,
    ROLE_DOOR_IDS,
    ROLE_RECURR_SCH,
    ROLE_INCL_SCH,
    ROLE_EXCL_SCH,
};
using Getter = std::function<QVariant(ITEM_ROLES)>;
Getter MakeGetter(const Json::Value& rule);
QStandardItem* CreateItem(const Json::Value& rule);
// By the status word, case-sensitively: "normal", "expired", anything else.
QColor GetStatusColor(const QString& status);
QString GetStatusText(const QString& status);
} // namespace DoorAccessRule

// A door log entry: what a controller reported (access, door state, alarm...), with its
// owner, its source and the camera that recorded it.
namespace DoorLog {
enum ITEM_ROLES {
    ROLE_ID = 257,
    ROLE_CTRLER_ID,
    ROLE_EVT_TYPE,
    ROLE_LOG_LEVEL,
    ROLE_TMSTMP,
    ROLE_OWNER_NAME,
    ROLE_OWNER_TYPE,
    ROLE_OWNER_DIRECT,
    ROLE_OWNER_IDPT_TYPE,
    ROLE_OWNER_INFO,
    ROLE_SRC_NAME,
    ROLE_SRC_TYPE,
    ROLE_SRC_DIRECT,
    ROLE_SRC_IDPT_TYPE,
    ROLE_PHOTO_NAME,
    ROLE_PHOTO_TMSTMP,
    ROLE_PLAYBACK,
    ROLE_CAM_HB_ID,
    ROLE_CAM_ID,
    ROLE_CAM_ID_ON_SERVER,
};
// Log levels of role 260.
enum LOG_LEVEL { LEVEL_EVENT = 1, LEVEL_ALARM = 2 };
QStandardItem* CreateItem(const Json::Value& entry);
// The text of a server event type (1 to 58), "Unknown" for any other.
QString GetEventText(int evtType);
// What an owner or source without a name is called, by its type; empty for unknown types.
QString GetNoNameText(int type);
} // namespace DoorLog

// The rule of a door list's poll reply: "auInfo" with its deleted ids and stamp, and
// "recCntData" with counts that satisfy countRule and a total.
Json::Value DoorPollReplyRule(const Json::Value& countRule);
