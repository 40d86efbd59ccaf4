/*
 * Supplies the door views' texts and turns a JSON log record into a list item. Status bits,
 * directions and identification kinds are mapped to words, mostly through text keys. Log records
 * go through the member table, whose order decides the role each value is stored under.
 */
#include "main/app/Door/DoorTexts.h"

#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"

#include <QStandardItem>
#include <QVariant>

// The position is the role offset: "playback" at index 16 is stored under kDoorLogFirstRole + 16.
// Inserting or reordering names shifts the roles that views read, and a list shorter than the
// count would end in null pointers.
const char* const kDoorLogMembers[kDoorLogMemberCount] = {
    "id",         "ctrler_id",     "evt_type",   "log_level",  "tmstmp",        "owner_name", "owner_type",
    "owner_direct", "owner_idpt_type", "owner_info", "src_name", "src_type",      "src_direct", "src_idpt_type",
    "photo_name", "photo_tmstmp",  "playback",   "cam_hb_id",  "cam_id",        "cam_id_on_server"};

namespace {
// Arrays and objects are converted recursively, so nested data arrives as QVariantList and
// QVariantMap.
QVariant ToVariant(const Json::Value& value)
{
    switch (value.type()) {
    // Integers keep 64 bits and their signedness, so large ids and stamps are not cut to an int.
    case Json::intValue: return QVariant::fromValue<qlonglong>(value.asInt64());
    case Json::uintValue: return QVariant::fromValue<qulonglong>(value.asUInt64());
    case Json::realValue: return value.asDouble();
    case Json::stringValue: return QString::fromStdString(value.asString());
    case Json::booleanValue: return value.asBool();
    case Json::arrayValue: {
        QVariantList list;
        for (const Json::Value& element : value)
            list.append(ToVariant(element));
        return list;
    }
    case Json::objectValue: {
        QVariantMap map;
        for (const std::string& name : value.getMemberNames())
            map.insert(QString::fromStdString(name), ToVariant(value[name]));
        return map;
    }
    default: return QVariant();
    }
}
} // namespace

QString DoorStatusBitText(int bit)
{
    const char* key = nullptr;
    switch (bit) {
    case 0x1: key = "axis_access_controller_normal"; break;
    case 0x2: key = "axis_access_controller_door_physical_open"; break;
    case 0x4: key = "axis_access_controller_door_physical_close"; break;
    case 0x8: key = "axis_access_controller_door_locked"; break;
    case 0x10: key = "axis_access_controller_door_double_locked"; break;
    case 0x20: key = "axis_access_controller_door_accessed"; break;
    case 0x40: key = "axis_access_controller_door_unlocked"; break;
    case 0x80: key = "axis_access_controller_door_locked_down"; break;
    case 0x100: key = "axis_access_controller_door_locked_open"; break;
    case 0x200: key = "axis_access_controller_block"; break;
    case 0x400: key = "axis_access_controller_door_long_open_warning"; break;
    case 0x800: key = "axis_access_controller_door_open_too_long"; break;
    case 0x1000: key = "axis_access_controller_door_forced_open"; break;
    case 0x2000: key = "axis_access_controller_door_tamper_detected"; break;
    case 0x4000: key = "axis_access_controller_door_fault"; break;
    case 0x8000: key = "axis_access_controller_disconnect"; break;
    case 0x10000: key = "camera_conn_status_disabled"; break;
    case 0x20000: key = "tq_common_incompatible"; break;
    // Only exact single bits have a case; 0 or a combination such as 0x3 gives an empty string,
    // and the caller decides what to show.
    default: return QString();
    }
    return GetTextByKey(QLatin1String(key));
}

QString DoorDirectionText(int flag)
{
    // Only 1 means exit; any other flag reads as entering.
    return flag == 1 ? GetTextByKey(QStringLiteral("axis_access_controller_exit")) : QStringLiteral("Enter");
}

QString DoorIdentificationText(int flag)
{
    return GetTextByKey(flag == 1 ? QStringLiteral("axis_access_controller_rex")
                                  : QStringLiteral("axis_access_controller_reader"));
}

QStandardItem* ToDoorLogItem(const Json::Value& record)
{
    auto* item = new QStandardItem;
    for (int i = 0; i < kDoorLogMemberCount; ++i) {
        // On a const value, looking up an absent member yields a shared null and adds nothing, so
        // absent and null members are both skipped and their roles stay unset.
        const Json::Value& member = record[kDoorLogMembers[i]];
        if (!member.isNull())
            item->setData(ToVariant(member), kDoorLogFirstRole + i);
    }
    return item;
}
