#include "main/app/IOModule/IOModuleRecord.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QStandardItem>

namespace {
QString StringMember(const Json::Value& record, const char* name)
{
    return QString::fromStdString(GetJsonString(record, name, ""));
}
} // namespace

int IOModuleStatusCategory(int status)
{
    switch (status) {
    case IOM_STATUS_NORMAL:
    case IOM_STATUS_DISCONNECTED:
    case IOM_STATUS_DISABLED:
        return status;
    default:
        return 12;
    }
}

QString IOModuleStatusText(int status)
{
    if (status == IOM_STATUS_SERVER_DISCONNECTED)
        return GetTextByKey(QStringLiteral("camera_conn_status_unknown"));
    return GetCamConnStatusText(status);
}

bool IsIOModuleStatusBusy(int status)
{
    return status == IOM_STATUS_ACTIVATING || status == IOM_STATUS_STOPPING;
}

void FillIOModuleItem(QStandardItem* item, const Json::Value& record)
{
    const QString name = StringMember(record, "name");
    const QString host = StringMember(record, "hostname");
    const int id = GetJsonIntInRange(record, "id", 0);
    const Json::Value ports = record.isObject() && record.isMember("io_list") ? record["io_list"] : Json::Value();
    const bool hasPorts = ports.isArray();

    item->setData(GetJsonIntInRange(record, "status", IOM_STATUS_DISCONNECTED), IOM_ROLE_STATUS);
    item->setData(name, IOM_ROLE_NAME);
    item->setData(hasPorts ? int(ports.size()) : 0, IOM_ROLE_PORT_COUNT);
    item->setData(host, IOM_ROLE_HOST);
    item->setData(GetJsonIntInRange(record, "port", 0), IOM_ROLE_PORT);
    item->setData(GetJsonIntInRange(record, "owner_hb_id", 0), IOM_ROLE_OWNER_HB_ID);
    item->setData(StringMember(record, "model"), IOM_ROLE_MODEL);
    item->setData(hasPorts ? ToQVariant(ports) : QVariant(QVariantList()), IOM_ROLE_PORT_LIST);
    item->setData(StringMember(record, "vendor"), IOM_ROLE_VENDOR);
    item->setData(StringMember(record, "username"), IOM_ROLE_USERNAME);
    item->setData(StringMember(record, "password"), IOM_ROLE_PASSWORD);
    item->setData(id, IOM_ROLE_ID);
    item->setData(GetJsonIntInRange(record, "id_on_rec_server", 0), IOM_ROLE_ID_ON_REC_SERVER);
    item->setData(GetJsonBool(record, "enabled", false), IOM_ROLE_ENABLED);
    item->setData(GetJsonBool(record, "enable_ntp", false), IOM_ROLE_NTP_ENABLED);
    item->setData(StringMember(record, "time_server"), IOM_ROLE_TIME_SERVER);
    item->setData(name.toCaseFolded(), IOM_ROLE_SORT_NAME);
    item->setData(PadIpv4Address(host), IOM_ROLE_SORT_HOST);
    item->setData(id, IOM_ROLE_SORT_CREATION);
    // The members the editor saves back, read once more for their kinds only.
    UlvoMemberReader read(record);
    for (const char* text : {"name", "hostname", "vendor", "model", "username", "password", "time_server"})
        read.Text(text, false);
    for (const char* number : {"id", "port", "owner_hb_id", "id_on_rec_server"})
        read.Int(number, 0);
    for (const char* flag : {"enabled", "enable_ntp"})
        read.BoolOrNumber(flag, false);
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::IOMODULE, "I/O module record", read);
    item->setData(!read.IsReadable(), IOM_ROLE_UNREADABLE);
}

Json::Value BuildIOModuleSaveParams(const IOModuleSaveFields& fields)
{
    Json::Value params(Json::objectValue);
    params["ownerHbId"] = fields.ownerHbId;
    params["id"] = fields.id;
    params["name"] = fields.name.toStdString();
    params["ip"] = fields.ip.toStdString();
    params["port"] = fields.port;
    params["vendor"] = fields.vendor.toStdString();
    params["model"] = fields.model.toStdString();
    params["userName"] = fields.userName.toStdString();
    params["passWord"] = fields.passWord.toStdString();
    // A module's own enabled flag goes back unchanged, so editing a disabled module does
    // not switch it on again.
    params["enabled"] = fields.enabled;
    params["status"] = 0;
    params["DIOdata"] = fields.dioData.isArray() ? fields.dioData : Json::Value(Json::arrayValue);
    params["CamPairing"] = fields.camPairing;
    params["actFromHost"] = fields.actFromHost;
    params["ntpEnable"] = fields.ntpEnable;
    params["timeServer"] = fields.timeServer.toStdString();
    return params;
}
