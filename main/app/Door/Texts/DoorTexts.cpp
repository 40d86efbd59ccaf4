#include "main/app/Door/Texts/DoorTexts.h"

#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"

#include <QStandardItem>
#include <QVariant>

const char* const kDoorLogMembers[kDoorLogMemberCount] = {
    "id",           "ctrler_id",       "evt_type",   "log_level", "tmstmp",   "owner_name",      "owner_type",
    "owner_direct", "owner_idpt_type", "owner_info", "src_name",  "src_type", "src_direct",      "src_idpt_type",
    "photo_name",   "photo_tmstmp",    "playback",   "cam_hb_id", "cam_id",   "cam_id_on_server"};

namespace {
QVariant ToVariant(const Json::Value& value)
{
    switch (value.type()) {
    case Json::intValue:
        return QVariant::fromValue<qlonglong>(value.asInt64());
    case Json::uintValue:
        return QVariant::fromValue<qulonglong>(value.asUInt64());
    case Json::realValue:
        return value.asDouble();
    case Json::stringValue:
        return QString::fromStdString(value.asString());
    case Json::booleanValue:
        return value.asBool();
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
    default:
        return QVariant();
    }
}
} // namespace

QString DoorStatusBitText(int bit)
{
    const char* key = nullptr;
    switch (bit) {
    case 0x1:
        key = "axis_access_controller_normal";
        break;
    case 0x2:
        key = "axis_access_controller_door_physical_open";
        break;
    case 0x4:
        key = "axis_access_controller_door_physical_close";
        break;
    case 0x8:
        key = "axis_access_controller_door_locked";
        break;
    case 0x10:
        key = "axis_access_controller_door_double_locked";
        break;
    case 0x20:
        key = "axis_access_controller_door_accessed";
        break;
    case 0x40:
        key = "axis_access_controller_door_unlocked";
        break;
    case 0x80:
        key = "axis_access_controller_door_locked_down";
        break;
    case 0x100:
        key = "axis_access_controller_door_locked_open";
        break;
    case 0x200:
        key = "axis_access_controller_block";
        break;
    case 0x400:
        key = "axis_access_controller_door_long_open_warning";
        break;
    case 0x800:
        key = "axis_access_controller_door_open_too_long";
        break;
    case 0x1000:
        key = "axis_access_controller_door_forced_open";
        break;
    case 0x2000:
        key = "axis_access_controller_door_tamper_detected";
        break;
    case 0x4000:
        key = "axis_access_controller_door_fault";
        break;
    case 0x8000:
        key = "axis_access_controller_disconnect";
        break;
    case 0x10000:
        key = "camera_conn_status_disabled";
        break;
    case 0x20000:
        key = "tq_common_incompatible";
        break;
    default:
        return QString();
    }
    return GetTextByKey(QLatin1String(key));
}

QString DoorEventTypeText(int eventType)
{
    // Text ids of the event types 1 to 58, in order.
    static const int kEventTextIds[] = {324, 328, 325, 323, 320, 337, 336, 372, 371, 375, 374, 370, 369, 377, 376,
                                        388, 387, 390, 391, 548, 549, 479, 480, 495, 496, 498, 529, 530, 338, 395,
                                        410, 414, 422, 419, 434, 472, 470, 448, 455, 456, 457, 459, 460, 461, 519,
                                        520, 521, 539, 540, 541, 476, 475, 478, 446, 526, 528, 525, 527};
    constexpr int kCount = int(sizeof(kEventTextIds) / sizeof(kEventTextIds[0]));
    constexpr int kUnknownTextId = 3680;
    return GetText(eventType >= 1 && eventType <= kCount ? kEventTextIds[eventType - 1] : kUnknownTextId);
}

QString DoorPlaceholderName(int type)
{
    switch (type) {
    case 0:
        return GetText(3680);
    case 1:
    case 2:
        return GetText(353);
    case 3:
    case 4:
        return GetText(535);
    case 5:
        return GetText(533);
    case 6:
    case 7:
    case 8:
        return GetText(534);
    default:
        return QString();
    }
}

QString DoorDirectionText(int flag)
{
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
        const Json::Value& member = record[kDoorLogMembers[i]];
        if (!member.isNull())
            item->setData(ToVariant(member), kDoorLogFirstRole + i);
    }
    return item;
}
