/*
 * Converts module data both ways: a JSON record becomes the role values of a list row, and the
 * editor's fields become the parameters of a save. ReadIOModuleRoles works from the record alone
 * and SetIOModuleRoles does the writing, so reading can happen apart from the model;
 * FillIOModuleItem runs both in one go. A member that cannot be read does not drop the record: the
 * row is still filled, with defaults where needed, and flagged unreadable.
 * AreIOModuleElementsReadable applies the same check by kind to the elements of a list.
 */
#include "main/app/IOModule/IOModuleRecord.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QByteArray>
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
        // A group, not a status: activating (9), stopping (14) and codes unknown to the enum all
        // end here.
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

IOModuleRoleValues ReadIOModuleRoles(const Json::Value& record)
{
    const QString name = StringMember(record, "name");
    const QString host = StringMember(record, "hostname");
    const int id = GetJsonIntInRange(record, "id", 0);
    // The const lookup: null for a record that is no object or has no list.
    const Json::Value& ports = record["io_list"];
    // Without a real array the port count is 0 and the port list role holds an empty list, so
    // readers of the roles need no case for a missing one.
    const bool hasPorts = ports.isArray() && !ports.isNull();

    IOModuleRoleValues roles;
    // Room for roles 256 to 276, which is 21 slots; 20 get filled, since IOM_ROLE_EXPANDED belongs
    // to the list and is not set here.
    roles.reserve(IOM_ROLE_UNREADABLE - IOM_ROLE_STATUS + 1);
    const auto set = [&roles](int role, QVariant value) { roles.append(qMakePair(role, std::move(value))); };
    set(IOM_ROLE_STATUS, GetJsonIntInRange(record, "status", IOM_STATUS_DISCONNECTED));
    set(IOM_ROLE_NAME, name);
    set(IOM_ROLE_PORT_COUNT, hasPorts ? int(ports.size()) : 0);
    set(IOM_ROLE_HOST, host);
    set(IOM_ROLE_PORT, GetJsonIntInRange(record, "port", 0));
    set(IOM_ROLE_OWNER_HB_ID, GetJsonIntInRange(record, "owner_hb_id", 0));
    set(IOM_ROLE_MODEL, StringMember(record, "model"));
    set(IOM_ROLE_PORT_LIST, hasPorts ? ToQVariant(ports) : QVariant(QVariantList()));
    set(IOM_ROLE_VENDOR, StringMember(record, "vendor"));
    set(IOM_ROLE_USERNAME, StringMember(record, "username"));
    set(IOM_ROLE_PASSWORD, StringMember(record, "password"));
    set(IOM_ROLE_ID, id);
    set(IOM_ROLE_ID_ON_REC_SERVER, GetJsonIntInRange(record, "id_on_rec_server", 0));
    set(IOM_ROLE_ENABLED, GetJsonBool(record, "enabled", false));
    set(IOM_ROLE_NTP_ENABLED, GetJsonBool(record, "enable_ntp", false));
    set(IOM_ROLE_TIME_SERVER, StringMember(record, "time_server"));
    set(IOM_ROLE_SORT_NAME, name.toCaseFolded());
    set(IOM_ROLE_SORT_HOST, PadIpv4Address(host));
    set(IOM_ROLE_SORT_CREATION, id);
    // The members the row shows and the editor saves back, read once more for their kinds only.
    UlvoMemberReader read(record);
    // These three loops must name the same members as the roles above: one left out here would
    // show its default without the row being flagged.
    for (const char* text : {"name", "hostname", "vendor", "model", "username", "password", "time_server"})
        read.Text(text, false);
    for (const char* number : {"id", "port", "owner_hb_id", "id_on_rec_server", "status"})
        read.Int(number, 0);
    for (const char* flag : {"enabled", "enable_ntp"})
        read.BoolOrNumber(flag, false);
    // A list that is there has already proved to be an array, so only the other case is put to the
    // reader.
    if (!hasPorts)
        read.Array("io_list");
    // The editor sends the module's flag back unseen: read as false when absent, an edit of
    // an enabled module would switch it off.
    read.Require({"enabled"});
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::IOMODULE, "I/O module record", read);
    set(IOM_ROLE_UNREADABLE, !read.IsReadable());
    return roles;
}

void SetIOModuleRoles(QStandardItem* item, const IOModuleRoleValues& roles)
{
    // Roles that are not in the list keep their value on the item, so refreshing a row leaves
    // IOM_ROLE_EXPANDED and IOM_ROLE_LEAVING alone.
    for (const QPair<int, QVariant>& role : roles)
        item->setData(role.second, role.first);
}

void FillIOModuleItem(QStandardItem* item, const Json::Value& record)
{
    SetIOModuleRoles(item, ReadIOModuleRoles(record));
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
    // Fixed, as IOModuleSaveFields carries no status: a save does not send back the one the list
    // shows.
    params["status"] = 0;
    // Anything but an array goes out as an empty list. A caller must therefore know that its ports
    // were loaded, or the save would replace the module's ports with none.
    params["DIOdata"] = fields.dioData.isArray() ? fields.dioData : Json::Value(Json::arrayValue);
    params["CamPairing"] = fields.camPairing;
    params["actFromHost"] = fields.actFromHost;
    params["ntpEnable"] = fields.ntpEnable;
    params["timeServer"] = fields.timeServer.toStdString();
    return params;
}

// Stops at the first element that fails, so one log entry is written per call at most. An empty
// list passes. The list has to be an array already; EnumPortCallback makes sure of that before it
// calls.
bool AreIOModuleElementsReadable(const Json::Value& list, const char* what,
                                 const std::function<void(UlvoMemberReader&)>& readMembers)
{
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        UlvoMemberReader read(list[i]);
        readMembers(read);
        if (!read.IsReadable()) {
            // Counted from 1 like the section titles: index 0 is logged as "I/O module port 1".
            const QByteArray element = QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i + 1).toUtf8();
            LogUnreadableReply(DebugLogger::IOMODULE, element.constData(), read);
            return false;
        }
    }
    return true;
}
