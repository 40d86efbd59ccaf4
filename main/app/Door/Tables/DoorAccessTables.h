#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVariant>

#include <map>
#include <string>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QStandardItem;

// Constant tables of the door-access app: the JSON members behind each item-data role,
// the access-rule schedule keys, the grouping of door log events, the log filter's saved
// state keys, the cardholder batch edit fields and the controller search columns. Built
// once before first use; read-only afterwards, on the GUI thread.

// Item-data role (from 257) -> JSON member of the record.
using RoleKeyMap = std::map<int, std::string>;
const RoleKeyMap& DoorRoleKeys();
const RoleKeyMap& DoorControllerRoleKeys();
const RoleKeyMap& IdPointRoleKeys();
const RoleKeyMap& DoorCardholderRoleKeys();
const RoleKeyMap& DoorAccessRuleRoleKeys();
// The door log entry's map, built from the door app's own member list.
const RoleKeyMap& DoorLogRoleKeys();

// The member a role names, converted; invalid for a role without entry or a missing member.
QVariant ReadRecordRole(const RoleKeyMap& keys, const Json::Value& record, int role);
// Sets every role of the map on the item, in ascending role order.
void FillItemFromRecord(QStandardItem* item, const RoleKeyMap& keys, const Json::Value& record);

// Member names of an access rule's schedule objects.
const QMap<int, QString>& AccessRuleRecurrenceKeys();
const QMap<int, QString>& AccessRuleEventKeys();
const QMap<int, QString>& AccessRuleScheduleKeys();
// The weekly pattern of a recurring schedule object: its "recurr_str", or every half hour
// of the week allowed (336 "1") when it has none.
QString AccessRuleWeekPattern(const Json::Value& recurrence);

// Door log settings: groups in display order, group -> event positions, and the positions
// always logged as events.
const QList<int>& DoorLogConfigGroups();
const QMap<int, QList<int>>& DoorLogConfigGroupEvents();
const QSet<int>& DoorLogConfigLockedEvents();
// Group -> title text id (groups 1 to 10).
const QMap<int, int>& DoorLogGroupTexts();
// Whether an event row is checked in a column (1 log as event, 2 log as alarm) for the
// server's configuration string, and whether its box is locked on.
bool IsDoorLogEventChecked(const QString& config, int column, int position, bool* locked = nullptr);

// Door log filter: groups in display order and group -> event type numbers.
const QList<int>& DoorLogFilterGroups();
const QMap<int, QList<int>>& DoorLogFilterGroupEvents();
// The event types of the chosen groups, group after group.
QList<int> DoorLogFilterEventTypes(const QList<int>& groups);

// Log filter field id -> member of its saved state.
const QMap<int, std::string>& DoorLogFilterKeys();

// Cardholder role -> the batch edit's field label text id and field name.
const QMap<int, int>& CardholderBatchEditTexts();
const QMap<int, QString>& CardholderBatchEditKeys();

// A column of the controller search's result table.
struct DoorCtrlerSearchColumn
{
    const char* member;
    int headerTextId;
    int width;
};
const QList<DoorCtrlerSearchColumn>& DoorCtrlerSearchColumns();
extern const QString DoorCtrlerSearchIcon;
extern const QSize DoorCtrlerAddWizardSize;
extern const QSize DoorCtrlerEditorSize;

// The events the door log filter offers (index 0 to 38): each one's text id and the server
// event types it stands for.
struct DoorLogFilterEvent
{
    int textId;
    QList<int> types;
};
const QList<DoorLogFilterEvent>& DoorLogFilterEvents();
