/*
 * Turns a task's JSON into item roles, panel counts, entry tests and speed limit texts. The
 * tolerant readers at the top give a default for a member that is missing or of the wrong kind, so
 * incomplete tasks still produce a row. FillArchTaskRoles copies the members to the item through
 * three tables, then has SpeedLimitTextAt read the schedule and limits back from that item.
 * Counting and entry tests go through ReadArchTask instead and need no item. Nothing is cached
 * here: the task store and the server clock are asked on each call that needs them.
 */
#include "main/app/Archiving/ArchivingTask.h"

#include "dupfromtq/src/jsonutils.h"
#include <exception>

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"

#include <QStandardItem>

const char* const kArchStatusCategory = "archiving_status";
const char* const kArchTypeCategory = "archiving_type";

namespace {
// A full schedule string has 7 * 48 = 336 characters, one per half hour of the week.
constexpr int kDays = 7;
constexpr int kSlotsPerDay = 48;

// The result points into the task, so it is valid only while that task lives unchanged. The object
// check comes first because JsonCpp does not accept isMember on a value such as an array or a
// string.
const Json::Value* TaskMember(const Json::Value& task, const char* name)
{
    if (!task.isObject() || !task.isMember(name))
        return nullptr;
    return &task[name];
}

// A missing member reads as false, and so does a text, even "true".
bool TaskBool(const Json::Value& task, const char* name)
{
    const Json::Value* member = TaskMember(task, name);
    if (!member)
        return false;
    if (member->isBool())
        return member->asBool();
    // Each kind read in its own width: an unsigned one may lie beyond the signed 64 bits.
    if (member->isIntegral())
        return member->isInt() ? member->asInt64() != 0 : member->asUInt64() != 0;
    return false;
}

// Numbers are not converted: a member that holds 5 instead of "5" gives a null string.
QString TaskString(const Json::Value& task, const char* name)
{
    const Json::Value* member = TaskMember(task, name);
    return member && member->isString() ? QString::fromStdString(member->asString()) : QString();
}

// Null, arrays and objects are turned away before the conversion and read as 0, like a missing
// member.
qint64 TaskInt64(const Json::Value& task, const char* name)
{
    const Json::Value* member = TaskMember(task, name);
    if (!member || !(member->isNumeric() || member->isString() || member->isBool()))
        return 0;
    // A text that is no number (or one out of range) reads as no size, not as an abort.
    try {
        return member->asInt64();
    } catch (const std::exception&) {
        return 0;
    }
}

// One row per integer member: its JSON name, the role it goes to and the value used when it can't
// be read. Only transmissionSpeed falls back to -1, which keeps an unknown speed apart from a
// speed of 0.
struct IntRole
{
    const char* member;
    int role;
    int fallback;
};

// Has no fallback column because TaskBool and TaskString bring their own: false and a null string.
struct NamedRole
{
    const char* member;
    int role;
};

const IntRole kIntRoles[] = {
    {"bandwidthLimit1", ARCH_ROLE_BW_LIMIT1, 0},
    {"bandwidthLimit2", ARCH_ROLE_BW_LIMIT2, 0},
    {"dayLimit", ARCH_ROLE_DAY_LIMIT, 0},
    {"execTime", ARCH_ROLE_EXEC_TIME, 0},
    {"id", ARCH_ROLE_ID, 0},
    {"port", ARCH_ROLE_PORT, 0},
    {"protocol", ARCH_ROLE_PROTOCOL, 0},
    {"recEndTm", ARCH_ROLE_REC_END, 0},
    {"recStartTm", ARCH_ROLE_REC_START, 0},
    {"sizeLimitGB", ARCH_ROLE_SIZE_LIMIT_GB, 0},
    {"status", ARCH_ROLE_STATUS, 0},
    {"progressPercent", ARCH_ROLE_PROGRESS, 0},
    {"currentSpeedLimit", ARCH_ROLE_CURRENT_SPEED_LIMIT, 0},
    {"transmissionSpeed", ARCH_ROLE_TRANSMISSION_SPEED, -1},
    {"type", ARCH_ROLE_TYPE, 0},
    {"waitingEvtCnt", ARCH_ROLE_WAITING_EVT_CNT, 0},
};

const NamedRole kBoolRoles[] = {
    {"blCustomFolder", ARCH_ROLE_CUSTOM_FOLDER_ON},
    {"blLimitBySize", ARCH_ROLE_LIMIT_BY_SIZE},
    {"blRotateFile", ARCH_ROLE_ROTATE_FILE},
    {"blUseRecDet", ARCH_ROLE_USE_REC_DET},
    {"blAllCam", ARCH_ROLE_ALL_CAM},
    {"enabled", ARCH_ROLE_ENABLED},
    {"migrating", ARCH_ROLE_MIGRATING},
    {"storageAvailable", ARCH_ROLE_STORAGE_AVAILABLE},
};

const NamedRole kStringRoles[] = {
    {"bwSchedule", ARCH_ROLE_BW_SCHEDULE},
    {"camIds", ARCH_ROLE_CAM_IDS},
    {"customFolder", ARCH_ROLE_CUSTOM_FOLDER},
    {"hostname", ARCH_ROLE_HOSTNAME},
    {"name", ARCH_ROLE_NAME},
    {"passwd", ARCH_ROLE_PASSWD},
    {"recDetType", ARCH_ROLE_REC_DET_TYPE},
    {"recMode", ARCH_ROLE_REC_MODE},
    {"recSchedule", ARCH_ROLE_REC_SCHEDULE},
    {"schedule", ARCH_ROLE_SCHEDULE},
    {"storagePath", ARCH_ROLE_STORAGE_PATH},
    {"hbSerial", ARCH_ROLE_HB_SERIAL},
    {"username", ARCH_ROLE_USERNAME},
};
} // namespace

// Covers each name in the three tables, plus cameras and occupiedSize, which FillArchTaskRoles
// reads separately, and blSrcRecNoOverlap, which gets no role here. The list is not derived from
// the tables, so a member added there must be added here by hand.
QStringList ArchTaskMemberNames()
{
    return {QStringLiteral("bandwidthLimit1"),
            QStringLiteral("bandwidthLimit2"),
            QStringLiteral("blCustomFolder"),
            QStringLiteral("blLimitBySize"),
            QStringLiteral("blRotateFile"),
            QStringLiteral("blUseRecDet"),
            QStringLiteral("bwSchedule"),
            QStringLiteral("camIds"),
            QStringLiteral("blAllCam"),
            QStringLiteral("cameras"),
            QStringLiteral("customFolder"),
            QStringLiteral("dayLimit"),
            QStringLiteral("enabled"),
            QStringLiteral("migrating"),
            QStringLiteral("execTime"),
            QStringLiteral("hostname"),
            QStringLiteral("id"),
            QStringLiteral("name"),
            QStringLiteral("occupiedSize"),
            QStringLiteral("passwd"),
            QStringLiteral("port"),
            QStringLiteral("protocol"),
            QStringLiteral("recDetType"),
            QStringLiteral("recEndTm"),
            QStringLiteral("recMode"),
            QStringLiteral("recSchedule"),
            QStringLiteral("recStartTm"),
            QStringLiteral("schedule"),
            QStringLiteral("sizeLimitGB"),
            QStringLiteral("status"),
            QStringLiteral("storagePath"),
            QStringLiteral("hbSerial"),
            QStringLiteral("storageAvailable"),
            QStringLiteral("progressPercent"),
            QStringLiteral("currentSpeedLimit"),
            QStringLiteral("transmissionSpeed"),
            QStringLiteral("type"),
            QStringLiteral("username"),
            QStringLiteral("waitingEvtCnt"),
            QStringLiteral("blSrcRecNoOverlap")};
}

// The -1 that ReadArchTask gives for a missing type is neither a one-time nor a schedule type.
bool IsOneTimeType(int type)
{
    return type == 1 || type == 2;
}

bool IsScheduleType(int type)
{
    return type == 3 || type == 4;
}

bool IsAbnormalStatus(int status)
{
    return IsArchiveErrorStatus(status);
}

// A disabled task is never abnormal, whatever its status. An enabled one is abnormal on an error
// status or without storage, and since a missing storageAvailable reads as false, an enabled task
// lacking that member counts as abnormal too.
bool IsTaskAbnormal(bool enabled, int status, bool storageAvailable)
{
    return enabled && (IsAbnormalStatus(status) || !storageAvailable);
}

bool IsOneTimeTaskCompleted(int taskId)
{
    if (taskId == 0)
        return false;
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    if (!store)
        return false;
    // Both reads below fall back to 0, which is neither a one-time type nor status 2, so a task
    // without these members is reported as not completed.
    const Json::Value task = store->GetTask(taskId);
    return IsOneTimeType(GetJsonIntInRange(task, "type", 0)) && GetJsonIntInRange(task, "status", 0) == 2;
}

// Picks the largest unit that gives at least 1, in steps of 1024: 512 gives "512.00 KB/s", 1536
// gives "1.50 MB/s" and 2097152 gives "2.00 GB/s".
QString GetSpeedText(int kbPerSecond)
{
    float number = float(kbPerSecond);
    QString unit = QStringLiteral("KB/s");
    if (kbPerSecond >= 1048576) {
        number = float(kbPerSecond) / 1048576.0f;
        unit = QStringLiteral("GB/s");
    } else if (kbPerSecond >= 1024) {
        number = float(kbPerSecond) / 1024.0f;
        unit = QStringLiteral("MB/s");
    }
    return QStringLiteral("%1 %2").arg(QString::number(double(number), 'f', 2), unit);
}

// The result always has 7 lists of 48 values, however short the string is, so callers can index it
// without checking sizes. A non-digit or a position past the end gives -1: "013" yields 0, 1, 3
// and then -1 for the rest of the week.
QList<QList<int>> ParseScheduleString(const QString& schedule)
{
    QList<QList<int>> days;
    days.reserve(kDays);
    for (int day = 0; day < kDays; ++day) {
        QList<int> halfHours;
        halfHours.reserve(kSlotsPerDay);
        for (int slot = 0; slot < kSlotsPerDay; ++slot) {
            const int at = day * kSlotsPerDay + slot;
            halfHours.append(at < schedule.size() ? schedule.at(at).digitValue() : -1);
        }
        days.append(halfHours);
    }
    return days;
}

ArchTaskReading ReadArchTask(const Json::Value& task)
{
    ArchTaskReading reading;
    reading.enabled = TaskBool(task, "enabled");
    reading.storageAvailable = TaskBool(task, "storageAvailable");
    // The fallback is -1 rather than 0 because status 0 is a real state that counts under entry 0;
    // a task with no status must not slip in there.
    reading.status = GetJsonIntInRange(task, "status", -1);
    reading.type = GetJsonIntInRange(task, "type", -1);
    return reading;
}

namespace {
// The status entry a task counts in: 0 to 3, or -1 for none.
int StatusEntryOf(const Json::Value& task)
{
    const ArchTaskReading r = ReadArchTask(task);
    // Tested first, so a disabled task counts under entry 1 even if its status is an error or its
    // storage is gone.
    if (!r.enabled)
        return 1;
    // Must precede the plain status tests: an enabled task with status 1 and no storage belongs in
    // entry 3, but the test further down would put it in entry 0.
    if (IsTaskAbnormal(r.enabled, r.status, r.storageAvailable)) {
        if (r.status == 2)
            return IsOneTimeType(r.type) ? 2 : 0;
        return 3;
    }
    if (r.status == 0 || r.status == 1 || (r.status == 2 && r.type == 3))
        return 0;
    if (r.status == 2)
        return IsOneTimeType(r.type) ? 2 : 0;
    return -1;
}

// The "-1" key holds the number of all tasks, including those that StatusEntryOf places nowhere,
// so the other four can add up to less. The array reference fixes the size at 4, so an array of
// another length does not compile.
QMap<QString, int> StatusCounts(int total, const int (&counts)[4])
{
    return {{"-1", total}, {"0", counts[0]}, {"1", counts[1]}, {"2", counts[2]}, {"3", counts[3]}};
}
} // namespace

QMap<QString, int> CountStatusEntries(const QList<Json::Value>& tasks)
{
    int counts[4] = {0, 0, 0, 0};
    for (const Json::Value& task : tasks) {
        const int entry = StatusEntryOf(task);
        // The -1 for no entry must be skipped here, since it would index before the start of the
        // array.
        if (entry >= 0)
            ++counts[entry];
    }
    return StatusCounts(tasks.size(), counts);
}

// Same count as the list overload, for tasks held by id in ArchTask wrappers; a change to one loop
// has to be made in the other.
QMap<QString, int> CountStatusEntries(const QMap<int, ArchTask>& tasks)
{
    int counts[4] = {0, 0, 0, 0};
    for (const ArchTask& task : tasks) {
        const int entry = StatusEntryOf(task.task);
        if (entry >= 0)
            ++counts[entry];
    }
    return StatusCounts(tasks.size(), counts);
}

QMap<QString, int> CountTypeEntries(const QList<Json::Value>& tasks)
{
    int oneTime = 0;
    for (const Json::Value& task : tasks)
        oneTime += IsOneTimeType(ReadArchTask(task).type) ? 1 : 0;
    // Entry "3" is found by subtraction, so the two entries always add up to the total: 5 tasks
    // with 2 one-time ones give 2 and 3.
    return {{"-1", tasks.size()}, {"1", oneTime}, {"3", tasks.size() - oneTime}};
}

QMap<QString, int> CountTypeEntries(const QMap<int, ArchTask>& tasks)
{
    int oneTime = 0;
    for (const ArchTask& task : tasks)
        oneTime += IsOneTimeType(ReadArchTask(task.task).type) ? 1 : 0;
    return {{"-1", tasks.size()}, {"1", oneTime}, {"3", tasks.size() - oneTime}};
}

bool IsListedInStatusEntry(const Json::Value& task, int entry)
{
    const ArchTaskReading r = ReadArchTask(task);
    switch (entry) {
    // Entry -1 lists everything, including tasks that fit no other entry.
    case -1:
        return true;
    case 0:
        return r.enabled && (r.status == 0 || r.status == 1 || (r.status == 2 && r.type == 3));
    case 1:
        return !r.enabled;
    case 2:
        return r.enabled && r.status == 2 && IsOneTimeType(r.type);
    // Entry 3 is handled here, and so is any other number not named above.
    default:
        return IsTaskAbnormal(r.enabled, r.status, r.storageAvailable);
    }
}

bool IsListedInTypeEntry(const Json::Value& task, int entry)
{
    const int type = ReadArchTask(task).type;
    // Checked before the type is looked at, so a task with no readable type still appears in the
    // full list.
    if (entry == -1)
        return true;
    if (entry == 1)
        return IsOneTimeType(type);
    return type == 3;
}

void FillArchTaskRoles(QStandardItem* item, const Json::Value& task)
{
    // Reads the server clock on each call. To fill many rows, read it once and use the overload
    // below, so that they all show the same half hour.
    FillArchTaskRoles(item, task, GetServerClockNow());
}

void FillArchTaskRoles(QStandardItem* item, const Json::Value& task, const QDateTime& now)
{
    if (!item)
        return;
    const QString hostname = TaskString(task, "hostname");
    const QString name = TaskString(task, "name");
    // If the item is already in a model, each changed role is announced separately, so a listener
    // on itemChanged can see a row that is only partly updated.
    for (const IntRole& row : kIntRoles)
        item->setData(GetJsonIntInRange(task, row.member, row.fallback), row.role);
    for (const NamedRole& row : kBoolRoles)
        item->setData(TaskBool(task, row.member), row.role);
    for (const NamedRole& row : kStringRoles)
        item->setData(TaskString(task, row.member), row.role);
    // A null list counts as 0 cameras. When the member is missing or of another kind the role is
    // left alone, so an item filled before keeps its earlier count.
    if (const Json::Value* cameras = TaskMember(task, "cameras"))
        if (cameras->isArray() || cameras->isNull())
            item->setData(int(cameras->size()), ARCH_ROLE_CAMERA_COUNT);
    item->setData(TaskInt64(task, "occupiedSize"), ARCH_ROLE_OCCUPIED_SIZE);
    // Host and name are joined in one role so that a single text filter can match either: "nas1"
    // and "front" give "nas1!front".
    item->setData(QString(hostname + QLatin1Char('!') + name), ARCH_ROLE_FILTER_TEXT);
    // Must stay after the table loops: the text is worked out from the schedule and limit roles
    // they have just set on the item, not from the task.
    item->setData(SpeedLimitTextAt(item, now), ARCH_ROLE_SPEED_LIMIT_TEXT);
}

QString SpeedLimitTextAt(const QStandardItem* item, const QDateTime& now)
{
    // The one half hour of the week that applies, read as ParseScheduleString reads it; a
    // half hour the string does not reach, or a non-digit, means no limit.
    const QString schedule = item->data(ARCH_ROLE_BW_SCHEDULE).toString();
    // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0, so the schedule's
    // week starts on Sunday. Wednesday 13:45 gives day 3 and slot 13 * 2 + 1 = 27, which is
    // character 3 * 48 + 27 = 171.
    const int day = now.date().dayOfWeek() % 7;
    const int slot = now.time().hour() * 2 + now.time().minute() / 30;
    const int at = day * kSlotsPerDay + slot;
    // The lower bound matters for an invalid time: Qt then reports hour and minute as -1, which
    // makes the position -2. That reads as 0, and so as no limit, instead of reaching outside the
    // string.
    const int value = at >= 0 && at < schedule.size() && day < kDays ? schedule.at(at).digitValue() : 0;
    // Digit 2 selects the first limit and digit 3 the second; every other value ends at the
    // unlimited text.
    if (value == 2)
        return GetSpeedText(item->data(ARCH_ROLE_BW_LIMIT1).toInt());
    if (value == 3)
        return GetSpeedText(item->data(ARCH_ROLE_BW_LIMIT2).toInt());
    return GetTextByKey(QStringLiteral("archive_speed_unlimit"));
}

// Works from the roles already on the item and needs no task JSON, so the item must have been
// filled by FillArchTaskRoles before. On an item without a schedule it writes the unlimited text.
void UpdateSpeedLimitRole(QStandardItem* item)
{
    if (item)
        item->setData(SpeedLimitTextAt(item, GetServerClockNow()), ARCH_ROLE_SPEED_LIMIT_TEXT);
}
