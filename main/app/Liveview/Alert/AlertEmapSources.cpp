#include "main/app/Liveview/Alert/AlertEmapSources.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
const char* const EMAP_RULE =
    "{type: object, required: {emap: {type: array, element: {type: object, required: {id: int, item: {type: "
    "array, element: {type: object, required: {uniqueId: int, name: string, hbId: int, type: int}}}}}}}}";

QString Str(const Json::Value& object, const char* key)
{
    return QString::fromStdString(GetJsonString(object, key, ""));
}
} // namespace

bool IsValidAlertEmapList(const Json::Value& reply)
{
    return Validate(EMAP_RULE, reply) == 0;
}

Json::Value FindAlertEmap(int emapId, const Json::Value& emapList)
{
    const Json::Value* found = nullptr;
    if (!emapList.isArray())
        return Json::Value();
    for (const Json::Value& emap : emapList) {
        if (GetJsonIntInRange(emap, "id", -1) == emapId)
            found = &emap;
    }
    return found ? *found : Json::Value();
}

QHash<int, Json::Value> IndexAlertEmaps(const Json::Value& emapList)
{
    QHash<int, Json::Value> byId;
    if (!emapList.isArray())
        return byId;
    for (const Json::Value& emap : emapList)
        byId.insert(GetJsonIntInRange(emap, "id", -1), emap);
    return byId;
}

QList<SrcItemInfo> AlertEmapItems(int emapId, const Json::Value& emapList, int type)
{
    return AlertEmapItemsOf(emapId, FindAlertEmap(emapId, emapList), type);
}

QList<PosDeviceInfo> AlertEmapPosDevices(int emapId, const Json::Value& emapList)
{
    return AlertEmapPosDevicesOf(emapId, FindAlertEmap(emapId, emapList));
}

QList<SrcItemInfo> AlertEmapItemsOf(int emapId, const Json::Value& emap, int type)
{
    QList<SrcItemInfo> items;
    if (type != 0 && type != 3) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Only camera and iomodule can be found");
        return items;
    }
    if (emap.isNull()) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Cannot find emap %d", emapId);
        return items;
    }
    const Json::Value& placed = emap["item"];
    if (!placed.isArray())
        return items;
    for (const Json::Value& element : placed) {
        if (GetJsonIntInRange(element, "type", -1) != type)
            continue;
        SrcItemInfo item(Str(element, "name"));
        item.id = GetJsonIntInRange(element, "uniqueId", 0);
        item.ownerHbId = GetJsonIntInRange(element, "hbId", 0);
        item.portIdx = GetJsonIntInRange(element, "portIdx", -1);
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG,
                 "Device on emap, hb id = [%d], id = [%d], name = [%s], port index = [%d]", item.ownerHbId, item.id,
                 item.name.toUtf8().constData(), item.portIdx);
        items << item;
    }
    return items;
}

QList<PosDeviceInfo> AlertEmapPosDevicesOf(int emapId, const Json::Value& emap)
{
    QList<PosDeviceInfo> devices;
    if (emap.isNull()) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Cannot find emap json for emap id [%d]", emapId);
        return devices;
    }
    const Json::Value& placed = emap["item"];
    if (!placed.isArray())
        return devices;
    for (const Json::Value& element : placed) {
        if (GetJsonIntInRange(element, "type", -1) != 4)
            continue;
        PosDeviceInfo device;
        device.hbId = GetJsonIntInRange(element, "hbId", 0);
        device.id = GetJsonIntInRange(element, "uniqueId", 0);
        device.idOnRecServer = GetJsonIntInRange(element, "id", 0);
        device.name = Str(element, "name");
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG,
                 "Pos on emap, hb id = [%d], id on host= [%d], id on rec = [%d], name = [%s]", device.hbId, device.id,
                 device.idOnRecServer, device.name.toUtf8().constData());
        devices << device;
    }
    return devices;
}
