#pragma once
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Json/JsonValue.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

class QStandardItem;

// Item roles of a task row: the task members first (256 to 294), then the list's own.
enum ArchTaskRole {
    ARCH_ROLE_BW_LIMIT1 = 256,
    ARCH_ROLE_BW_LIMIT2 = 257,
    ARCH_ROLE_CUSTOM_FOLDER_ON = 258,
    ARCH_ROLE_LIMIT_BY_SIZE = 259,
    ARCH_ROLE_ROTATE_FILE = 260,
    ARCH_ROLE_USE_REC_DET = 261,
    ARCH_ROLE_BW_SCHEDULE = 262,
    ARCH_ROLE_CAM_IDS = 263,
    ARCH_ROLE_ALL_CAM = 264,
    ARCH_ROLE_CAMERA_COUNT = 265,
    ARCH_ROLE_CUSTOM_FOLDER = 266,
    ARCH_ROLE_DAY_LIMIT = 267,
    ARCH_ROLE_ENABLED = 268,
    ARCH_ROLE_MIGRATING = 269,
    ARCH_ROLE_EXEC_TIME = 270,
    ARCH_ROLE_HOSTNAME = 271,
    ARCH_ROLE_ID = 272,
    ARCH_ROLE_NAME = 273,
    ARCH_ROLE_OCCUPIED_SIZE = 274,
    ARCH_ROLE_PASSWD = 275,
    ARCH_ROLE_PORT = 276,
    ARCH_ROLE_PROTOCOL = 277,
    ARCH_ROLE_REC_DET_TYPE = 278,
    ARCH_ROLE_REC_END = 279,
    ARCH_ROLE_REC_MODE = 280,
    ARCH_ROLE_REC_SCHEDULE = 281,
    ARCH_ROLE_REC_START = 282,
    ARCH_ROLE_SCHEDULE = 283,
    ARCH_ROLE_SIZE_LIMIT_GB = 284,
    ARCH_ROLE_STATUS = 285,
    ARCH_ROLE_STORAGE_PATH = 286,
    ARCH_ROLE_HB_SERIAL = 287,
    ARCH_ROLE_STORAGE_AVAILABLE = 288,
    ARCH_ROLE_TYPE = 289,
    ARCH_ROLE_USERNAME = 290,
    ARCH_ROLE_WAITING_EVT_CNT = 291,
    ARCH_ROLE_PROGRESS = 292,
    ARCH_ROLE_CURRENT_SPEED_LIMIT = 293,
    ARCH_ROLE_TRANSMISSION_SPEED = 294,
    ARCH_ROLE_EXPANDED = 295,
    ARCH_ROLE_FILTER_TEXT = 296,
    ARCH_ROLE_SPEED_LIMIT_TEXT = 297,
};

// Category keys of the task list's two views.
extern const char* const kArchStatusCategory;
extern const char* const kArchTypeCategory;

// The optional members of a task record, in the order the list's store view declares them.
QStringList ArchTaskMemberNames();

bool IsOneTimeType(int type);
bool IsScheduleType(int type);
// Status 3 to 6: the source is disconnected, refuses the login or is incompatible.
bool IsAbnormalStatus(int status);
bool IsTaskAbnormal(bool enabled, int status, bool storageAvailable);
// By task id in the client's task store; id 0 and unknown ids are never completed.
bool IsOneTimeTaskCompleted(int taskId);
// A transfer speed of whole KB/s, as "512.00 KB/s", "1.00 MB/s" or "1.00 GB/s".
QString GetSpeedText(int kbPerSecond);
// A weekly schedule string as 7 days (Sunday first) of 48 half hours. Half hours the
// string does not reach read -1, a character that is no digit -1.
QList<QList<int>> ParseScheduleString(const QString& schedule);

// The readings the categories use: "enabled" and "storageAvailable" false, "status" and
// "type" -1 when missing.
struct ArchTaskReading
{
    bool enabled = false;
    bool storageAvailable = false;
    int status = -1;
    int type = -1;
};
ArchTaskReading ReadArchTask(const Json::Value& task);

// Counts of the view's entries ("-1" all tasks); every entry key of the view is present.
QMap<QString, int> CountStatusEntries(const QList<Json::Value>& tasks);
QMap<QString, int> CountTypeEntries(const QList<Json::Value>& tasks);
// The same over the task store's map, without copying a task.
QMap<QString, int> CountStatusEntries(const QMap<int, ArchTask>& tasks);
QMap<QString, int> CountTypeEntries(const QMap<int, ArchTask>& tasks);
// Whether a task is listed under an entry of a view.
bool IsListedInStatusEntry(const Json::Value& task, int entry);
bool IsListedInTypeEntry(const Json::Value& task, int entry);

// Sets a row's task roles from a task object (keeps the expanded flag and every role the
// task does not name; the camera count only changes when "cameras" is there).
void FillArchTaskRoles(QStandardItem* item, const Json::Value& task);
// The same with the speed-limit text for a given time of the server clock (one clock reading
// for a whole list).
void FillArchTaskRoles(QStandardItem* item, const Json::Value& task, const QDateTime& now);
// The current speed-limit text of a row at a time of the server clock.
QString SpeedLimitTextAt(const QStandardItem* item, const QDateTime& now);
// Role 297 from the server clock now.
void UpdateSpeedLimitRole(QStandardItem* item);
