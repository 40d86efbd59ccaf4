#include "lib/GlobalStore/SrcItemInfo.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoReplyListCounter.h"

namespace {
QString Text(const Json::Value& object, const char* name, const char* def = "")
{
    return QString::fromStdString(GetJsonString(object, name, def));
}

// The id on the owning server: read only for devices of another server.
void ReadIds(SrcItemInfo& item, const Json::Value& object, const char* ownerKey, int ownerDefault,
             const char* idOnServerKey)
{
    item.id = GetJsonIntInRange(object, "id", 0);
    item.ownerHbId = GetJsonIntInRange(object, ownerKey, ownerDefault);
    item.idOnRecServer = item.ownerHbId != 0 ? GetJsonIntInRange(object, idOnServerKey, 0) : item.id;
}
} // namespace

QList<IOPortInfo> ReadIOPortList(const Json::Value& device)
{
    QList<IOPortInfo> ports;
    if (!device.isObject() || !device.isMember("io_list"))
        return ports;
    const Json::Value& list = device["io_list"];
    if (!list.isArray())
        return ports;
    const bool hasPairing = device.isMember("io_port_pairing");
    const Json::Value& pairing = device["io_port_pairing"];
    for (const Json::Value& element : list) {
        IOPortInfo port;
        port.idx = GetJsonIntInRange(element, "idx", -1);
        port.keepSetting = GetJsonBool(element, "keep_setting", false);
        port.name = Text(element, "name");
        port.currentState = GetJsonIntInRange(element, "current_state", -1);
        port.normalState = GetJsonIntInRange(element, "normal_state", -1);
        port.ioType = GetJsonIntInRange(element, "io_type", 0);
        port.triggerState = GetJsonBool(element, "trigger_state", false);
        if (hasPairing && port.idx >= 0) {
            // A missing element reads as an empty object.
            const Json::Value entry = pairing.isArray() && Json::ArrayIndex(port.idx) < pairing.size()
                                          ? pairing[Json::ArrayIndex(port.idx)]
                                          : Json::Value(Json::objectValue);
            port.enablePairing = GetJsonBool(entry, "blEnablePairing", false);
            port.pairedCamId = GetJsonIntInRange(entry, "cam_id", 0);
        }
        ports.append(port);
    }
    return ports;
}

bool SrcItemInfo::Equals(const SrcItemInfo& o) const
{
    return id == o.id && idOnRecServer == o.idOnRecServer && ownerHbId == o.ownerHbId && port == o.port &&
           camMountType == o.camMountType && auxFlag == o.auxFlag && aux3 == o.aux3 && name == o.name &&
           auxText == o.auxText && folder == o.folder && host == o.host && vendor == o.vendor && model == o.model &&
           firmware == o.firmware && channelId == o.channelId && deleted == o.deleted && camStatus == o.camStatus;
}

QString SrcItemInfo::GetKey() const
{
    return QString::number(ownerHbId) + QLatin1Char('_') + QString::number(id);
}

void FillCameraItem(SrcItemInfo& item, const Json::Value& camera)
{
    ReadIds(item, camera, "ownerHbId", 0, "camIdOnRecServer");
    item.port = GetJsonIntInRange(camera, "port", 0);
    item.camMountType = GetJsonIntInRange(camera, "camMountType", 0);
    item.name = Text(camera, "name");
    item.folder = Text(camera, "folder");
    item.host = Text(camera, "host");
    item.vendor = Text(camera, "vendor");
    item.model = Text(camera, "model");
    item.firmware = Text(camera, "firmware");
    item.channelId = Text(camera, "channel_id", "1");
    item.deleted = GetJsonBool(camera, "deleted", false);
    item.camStatus = GetJsonIntInRange(camera, "camStatus", 0);
    if (camera.isObject() && camera.isMember("fisheyeParam"))
        item.fisheyeParam = QString::fromStdString(JsonToString(camera["fisheyeParam"], true));
    item.feRegionList = camera.isObject() && camera.isMember("feRegionList") ? camera["feRegionList"] : Json::Value();
    item.stmFisheyeType = GetJsonIntInRange(camera, "stmFisheyeType", 0);
    if (camera.isObject() && camera.isMember("io_list"))
        item.ioPorts = ReadIOPortList(camera);
    item.enableCallingNotify = GetJsonBool(camera, "enable_calling_notify", false);
    item.callingNotifyAdoSrcId = GetJsonIntInRange(camera, "calling_notify_ado_src_id", 0);
    item.callingNotifyDuration = GetJsonIntInRange(camera, "calling_notify_duration", 0);
    item.privilege = GetJsonIntInRange(camera, "privilege", 3);
    item.deviceType = GetJsonIntInRange(camera, "deviceType", 1);
}

void FillIOModuleItem(SrcItemInfo& item, const Json::Value& module)
{
    ReadIds(item, module, "owner_hb_id", 0, "id_on_rec_server");
    item.port = GetJsonIntInRange(module, "port", 0);
    item.name = Text(module, "name");
    item.folder = Text(module, "cap_file_path");
    item.host = Text(module, "hostname");
    item.vendor = Text(module, "vendor");
    item.model = Text(module, "model");
    if (module.isObject() && module.isMember("io_list"))
        item.ioPorts = ReadIOPortList(module);
}

void FillMountItem(SrcItemInfo& item, const Json::Value& member)
{
    ReadIds(item, member, "hbId", -1, "camIdOnRecServer");
    item.name = Text(member, "name");
    item.folder = Text(member, "folder");
    item.host = Text(member, "ip");
    item.privilege = GetJsonIntInRange(member, "privilege", 3);
}

std::vector<ReplyListBound> IOModuleListBounds()
{
    const std::string each = ReplyListBound::kEachElement;
    return {{{"data", "modules"}, Json::ArrayIndex(kMaxIOModules), "I/O module list"},
            {{"data", "modules", each, "io_list"}, Json::ArrayIndex(kMaxIOModulePorts), "I/O module ports"}};
}

void RefuseOversizedIOModuleReply(ReplyReading& reading)
{
    if (!reading.Ok || !reading.Data.isObject() || !reading.Data.isMember("modules"))
        return;
    const Json::Value& modules = reading.Data["modules"];
    if (RefuseLongReplyList(reading, modules, kMaxIOModules, "I/O module list") || !modules.isArray())
        return;
    for (const Json::Value& module : modules)
        if (module.isObject() && module.isMember("io_list") &&
            RefuseLongReplyList(reading, module["io_list"], kMaxIOModulePorts, "I/O module ports"))
            return;
}
