#include "main/app/Camera/Model/RecServerLists.h"

#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <climits>
#include <cmath>

namespace {
// A server lists a few dozen folders; a larger "total" is a broken reply and would stall
// the page that lists them.
constexpr int kMaxShareFolders = 4096;

int IntOf(const Json::Value& object, const char* key, int defaultValue)
{
    const Json::Value& v = object[key];
    return v.type() == Json::intValue && v.asInt64() >= INT_MIN && v.asInt64() <= INT_MAX ? int(v.asInt64())
                                                                                          : defaultValue;
}

QString TextOf(const Json::Value& object, const char* key)
{
    const Json::Value& v = object[key];
    return v.type() == Json::stringValue ? QString::fromStdString(v.asString()) : QString();
}
} // namespace

ShareFolderInfo::ShareFolderInfo(QObject* parent) : QObject(parent) {}

void ShareFolderInfo::SetHbId(int id)
{
    hbId = id;
    RequestShareFolder();
}

void ShareFolderInfo::RequestShareFolder()
{
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    Json::Value params(Json::objectValue);
    params["blIncldMigrating"] = true;
    params["blIncldEncUnmount"] = true;
    params["blIncldRemoteAbnormal"] = true;
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Share"), QStringLiteral("ListRecShare"), 1, hbId, params,
                       DestructiblePtr(), MakeCustomCallback(this, &ShareFolderInfo::RequestShareFolderCallback));
}

void ShareFolderInfo::RequestShareFolderCallback(bool success, const Json::Value& data)
{
    reqId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Request Recording Share Folder Failed.");
        return;
    }
    shareJson = data;
    emit SigRefresh();
}

int ShareFolderInfo::FolderCount() const
{
    const int total = IntOf(shareJson, "total", 0);
    if (total > kMaxShareFolders) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Share folder total '%d' is more than %d, cut", total,
                 kMaxShareFolders);
        return kMaxShareFolders;
    }
    return total;
}

QStringList ShareFolderInfo::GetShareDisplayList() const
{
    QStringList names;
    const int total = FolderCount();
    const Json::Value& list = shareJson["sharelist"];
    for (int i = 0; i < total; ++i) {
        const Json::Value& share = list[i];
        const QString name = TextOf(share, "shareName");
        if (IntOf(share, "mountType", 0) != 0) {
            names.append(QStringLiteral("%1 (%2)").arg(name, TranslateTextKey("share_folder_remote_folder")));
        } else {
            QString volume = TextOf(share, "shareVolume");
            volume.remove(QStringLiteral("volume"), Qt::CaseSensitive);
            names.append(QStringLiteral("%1 (%2 %3)").arg(name, TranslateTextKey("camera_recording_volume"), volume));
        }
    }
    return names;
}

QStringList ShareFolderInfo::GetSharePathList() const
{
    QStringList paths;
    const int total = FolderCount();
    const Json::Value& list = shareJson["sharelist"];
    for (int i = 0; i < total; ++i)
        paths.append(TextOf(list[i], "sharePath"));
    return paths;
}

int ShareFolderInfo::GetQuota(int index) const
{
    if (index < 0 || index >= FolderCount())
        return 0;
    const Json::Value& quota = shareJson["sharelist"][index]["quota"];
    if (quota.type() != Json::realValue)
        return 0;
    const double value = std::trunc(quota.asDouble());
    if (!(value > double(INT_MIN) && value < double(INT_MAX)))
        return 0;
    return int(value);
}

IOModuleCap::IOModuleCap(QObject* parent) : QObject(parent) {}

void IOModuleCap::SetHbId(int hbId)
{
    RequestEnum(hbId);
}

void IOModuleCap::RequestEnum(int hbId)
{
    // Only the newest server's modules count: a reply for an earlier one would replace them.
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    Json::Value params(Json::objectValue);
    params["ownerHbId"] = hbId;
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("Enum"), 1, 0, params,
                       DestructiblePtr(), MakeCustomCallback(this, &IOModuleCap::EnumCallback));
}

void IOModuleCap::EnumCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr)
{
    reqId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to request IOModule");
        return;
    }
    const int ownerHbId = IntOf(request, "ownerHbId", 0);
    moduleNames.clear();
    modulePorts.clear();
    for (const Json::Value& module : data["modules"]) {
        const int key = IntOf(module, ownerHbId != 0 ? "id_on_rec_server" : "id", 0);
        QStringList ports;
        for (const Json::Value& port : module["io_list"]) {
            if (IntOf(port, "io_type", 0) == 3)
                ports.append(TextOf(port, "name"));
        }
        moduleNames[key] = TextOf(module, "name");
        modulePorts[key] = ports;
    }
    emit SigRefreshed();
}

QStringList IOModuleCap::GetPortNames(int moduleKey)
{
    return modulePorts[moduleKey];
}
