#include "main/app/Door/Tables/DoorAccessTables.h"

#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Door/Texts/DoorTexts.h"

#include <QStandardItem>

namespace {

constexpr int kFirstRole = 257;

RoleKeyMap RolesFrom(std::initializer_list<const char*> members)
{
    RoleKeyMap keys;
    int role = kFirstRole;
    for (const char* member : members)
        keys.emplace(role++, member);
    return keys;
}

const RoleKeyMap kDoorRoleKeys = RolesFrom({"id", "name"});
const RoleKeyMap kDoorControllerRoleKeys =
    RolesFrom({"id", "name", "host", "port", "model", "mac_addr", "status", "username", "door", "idpoint"});
const RoleKeyMap kIdPointRoleKeys =
    RolesFrom({"id", "type", "direction", "ctrler_id", "door_id", "door_name", "door_token"});
const RoleKeyMap kDoorCardholderRoleKeys = RolesFrom({"id",
                                                      "name",
                                                      "first_name",
                                                      "last_name",
                                                      "description",
                                                      "enable_valid_from",
                                                      "valid_from",
                                                      "enable_valid_until",
                                                      "valid_until",
                                                      "last_access",
                                                      "employ_no",
                                                      "department",
                                                      "title",
                                                      "extension",
                                                      "email",
                                                      "pin",
                                                      "facility_code",
                                                      "card_num",
                                                      "card_raw",
                                                      "acsrule_ids",
                                                      "acsrule_name_list",
                                                      "status",
                                                      "blocked",
                                                      "photo_name",
                                                      "photo_tmstmp",
                                                      "photo_width",
                                                      "photo_height",
                                                      "enable_long_access_time"});
const RoleKeyMap kDoorAccessRuleRoleKeys = RolesFrom({"id", "name", "start_date", "expired_date", "status",
                                                      "description", "door_ids", "recurr_sch", "incl_sch", "excl_sch"});

const QMap<int, QString> kRecurrenceKeys = {
    {0, QStringLiteral("enable_start_time")},
    {1, QStringLiteral("enable_end_time")},
    {2, QStringLiteral("evt_array")},
    {3, QStringLiteral("recurr_str")},
};
const QMap<int, QString> kEventKeys = {
    {0, QStringLiteral("start_time")},
    {1, QStringLiteral("until_day")},
    {2, QStringLiteral("end_time")},
};
const QMap<int, QString> kScheduleKeys = {
    {0, QStringLiteral("enable_start_time")}, {1, QStringLiteral("start_time")}, {2, QStringLiteral("enable_end_time")},
    {3, QStringLiteral("until_day")},         {4, QStringLiteral("recurr_str")},
};

constexpr int kHalfHoursPerWeek = 7 * 48;

const QList<int> kLogConfigGroups = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const QMap<int, QList<int>> kLogConfigGroupEvents = {
    {1, {0, 1, 2, 3, 4}},
    {2, {5}},
    {3, {6, 7, 8, 9, 10, 11, 12, 13}},
    {4, {14, 15, 16, 17, 18, 19, 20}},
    {5, {21, 22, 23, 24, 25}},
    {6, {26, 27}},
    {7, {28, 29, 30, 31, 32, 33}},
    {8, {34, 35}},
    {9, {36, 37}},
};
const QSet<int> kLogConfigLockedEvents = {0, 3, 4, 14, 20, 21, 25, 32};
const QMap<int, int> kLogGroupTexts = {
    {1, 319}, {2, 335}, {3, 373}, {4, 2803}, {5, 393}, {6, 433}, {7, 447}, {8, 3642}, {9, 537}, {10, 3686},
};

const QList<int> kLogFilterGroups = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const QMap<int, QList<int>> kLogFilterGroupEvents = {
    {1, {0, 1, 2, 3, 4}},
    {2, {5}},
    {3, {7, 8, 9, 10, 11, 12, 13, 14}},
    {4, {15, 16, 17, 18, 19, 20, 21}},
    {5, {22, 23, 24, 25, 26}},
    {6, {27, 28}},
    {7, {29, 30, 31, 32, 33, 34}},
    {8, {35, 36}},
    {9, {37, 38}},
};

const QMap<int, std::string> kLogFilterKeys = {
    {0, "blSource"},
    {1, "filterSource"},
    {2, "textSource"},
    {3, "blEventSource"},
    {4, "filterEventSource"},
    {5, "filterEventSourceItem"},
    {6, "textEventSourceItem"},
    {7, "blType"},
    {8, "filterType"},
    {9, "textType"},
    {10, "blTimeFrom"},
    {11, "filterTimeFrom"},
    {12, "textTimeFrom"},
    {13, "blTimeTo"},
    {14, "filterTimeTo"},
    {15, "textTimeTo"},
    {16, "blKeyword"},
    {17, "filterKeyword"},
    {18, "textKeyword"},
    {19, "blEvent"},
    {20, "eventTypes"},
};

const QMap<int, int> kBatchEditTexts = {
    {261, 3393}, {263, 542}, {265, 543}, {268, 386}, {269, 532}, {272, 501}, {277, 326}, {284, 474},
};
const QMap<int, QString> kBatchEditKeys = {
    {261, QStringLiteral("description")}, {263, QStringLiteral("validFrom")},
    {265, QStringLiteral("validTo")},     {268, QStringLiteral("department")},
    {269, QStringLiteral("title")},       {272, QStringLiteral("pinNumber")},
    {277, QStringLiteral("accessRule")},  {284, QStringLiteral("longAccessDuration")},
};

const QList<DoorCtrlerSearchColumn> kSearchColumns = {
    {"vendor", 757, 170}, {"model", 745, 170}, {"ip", 3534, 151}, {"port", 749, 74}, {"mac", 743, 208},
};

} // namespace

const QString DoorCtrlerSearchIcon = QStringLiteral(":/gui/images/%x/Filter/icon_search.png");
const QSize DoorCtrlerAddWizardSize(700, 525);
const QSize DoorCtrlerEditorSize(700, 525);

const RoleKeyMap& DoorRoleKeys()
{
    return kDoorRoleKeys;
}
const RoleKeyMap& DoorControllerRoleKeys()
{
    return kDoorControllerRoleKeys;
}
const RoleKeyMap& IdPointRoleKeys()
{
    return kIdPointRoleKeys;
}
const RoleKeyMap& DoorCardholderRoleKeys()
{
    return kDoorCardholderRoleKeys;
}
const RoleKeyMap& DoorAccessRuleRoleKeys()
{
    return kDoorAccessRuleRoleKeys;
}

const RoleKeyMap& DoorLogRoleKeys()
{
    // Built on first use: the member list lives in another library.
    static const RoleKeyMap keys = [] {
        RoleKeyMap map;
        for (int i = 0; i < kDoorLogMemberCount; ++i)
            map.emplace(kDoorLogFirstRole + i, kDoorLogMembers[i]);
        return map;
    }();
    return keys;
}

QVariant ReadRecordRole(const RoleKeyMap& keys, const Json::Value& record, int role)
{
    const auto key = keys.find(role);
    if (key == keys.end() || !record.isObject() || !record.isMember(key->second))
        return QVariant();
    return ToQVariant(record[key->second]);
}

void FillItemFromRecord(QStandardItem* item, const RoleKeyMap& keys, const Json::Value& record)
{
    if (!item)
        return;
    for (const auto& key : keys)
        item->setData(ReadRecordRole(keys, record, key.first), key.first);
}

const QMap<int, QString>& AccessRuleRecurrenceKeys()
{
    return kRecurrenceKeys;
}
const QMap<int, QString>& AccessRuleEventKeys()
{
    return kEventKeys;
}
const QMap<int, QString>& AccessRuleScheduleKeys()
{
    return kScheduleKeys;
}

QString AccessRuleWeekPattern(const Json::Value& recurrence)
{
    const std::string key = kRecurrenceKeys.value(3).toStdString();
    if (recurrence.isObject() && recurrence.isMember(key) && recurrence[key].isString())
        return QString::fromStdString(recurrence[key].asString());
    return QString(kHalfHoursPerWeek, QLatin1Char('1'));
}

const QList<int>& DoorLogConfigGroups()
{
    return kLogConfigGroups;
}
const QMap<int, QList<int>>& DoorLogConfigGroupEvents()
{
    return kLogConfigGroupEvents;
}
const QSet<int>& DoorLogConfigLockedEvents()
{
    return kLogConfigLockedEvents;
}
const QMap<int, int>& DoorLogGroupTexts()
{
    return kLogGroupTexts;
}

bool IsDoorLogEventChecked(const QString& config, int column, int position, bool* locked)
{
    const bool forced = column == 1 && kLogConfigLockedEvents.contains(position);
    if (locked)
        *locked = forced;
    if (forced)
        return true;
    return position >= 0 && position < config.size() && config.at(position) == QLatin1Char('1');
}

const QList<int>& DoorLogFilterGroups()
{
    return kLogFilterGroups;
}
const QMap<int, QList<int>>& DoorLogFilterGroupEvents()
{
    return kLogFilterGroupEvents;
}

QList<int> DoorLogFilterEventTypes(const QList<int>& groups)
{
    QList<int> types;
    for (int group : groups)
        types << kLogFilterGroupEvents.value(group);
    return types;
}

const QMap<int, std::string>& DoorLogFilterKeys()
{
    return kLogFilterKeys;
}
const QMap<int, int>& CardholderBatchEditTexts()
{
    return kBatchEditTexts;
}
const QMap<int, QString>& CardholderBatchEditKeys()
{
    return kBatchEditKeys;
}
const QList<DoorCtrlerSearchColumn>& DoorCtrlerSearchColumns()
{
    return kSearchColumns;
}

const QList<DoorLogFilterEvent>& DoorLogFilterEvents()
{
    // Index 6 (type 7) belongs to no group, so the filter never offers it.
    static const QList<DoorLogFilterEvent> events = {
        {324, {1}},      {328, {2}},  {325, {3}},      {323, {4}},      {320, {5}},  {337, {6}},          {3680, {7}},
        {372, {8}},      {371, {9}},  {375, {10}},     {374, {11}},     {370, {12}}, {369, {13}},         {377, {14}},
        {376, {15}},     {388, {16}}, {389, {18, 19}}, {547, {20, 21}}, {479, {22}}, {494, {24, 25, 26}}, {529, {27}},
        {338, {29}},     {395, {30}}, {410, {31}},     {414, {32}},     {422, {33}}, {419, {34}},         {473, {36}},
        {471, {37}},     {448, {38}}, {455, {39}},     {456, {40}},     {457, {41}}, {458, {42, 43}},     {461, {44}},
        {518, {45, 46}}, {521, {47}}, {538, {48, 49}}, {541, {50}},
    };
    return events;
}
