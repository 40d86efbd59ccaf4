#include "main/app/Camera/WebApi/ProfileLoader.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// A member of another kind counts as missing: the default stays.
void ReadBool(bool& out, const Json::Value& entry, const char* key)
{
    if (entry[key].isBool())
        out = entry[key].asBool();
}

void ReadInt(int& out, const Json::Value& entry, const char* key)
{
    out = IntInRange(entry[key], out);
}
} // namespace

ProfileLoader::ProfileLoader(QObject* parent) : QObject(parent)
{
    RegisterCamProfileDataTypes();
}

void ProfileLoader::Refresh()
{
    if (reqId > 0)
        AbortReq(reqId);
    emit SigBeforeRefresh();
    PerformRefresh();
}

void ProfileLoader::PerformRefresh()
{
    CAM_LOG(LOG_DEBUG, "Profile loader refresh");
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("LoadProfile"), 1, 0,
                       Json::Value(), DestructiblePtr(), MakeCustomCallback(this, &ProfileLoader::RefreshBack));
}

void ProfileLoader::RefreshBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    reqId = 0;
    if (!success) {
        CAM_LOG(LOG_DEBUG, "Load profile FAILED");
        emit SigRefreshFailed(GetErrorMsg(data));
        return;
    }
    CAM_LOG(LOG_DEBUG, "Load profile SUCCESS");
    QList<CamProfileData> list;
    ParseProfileData(data, list);
    emit SigRefreshSuccess(list);
}

void ProfileLoader::ParseProfileData(const Json::Value& data, QList<CamProfileData>& list)
{
    if (!data.isObject() || !data.isMember("authCamList")) {
        CAM_LOG(LOG_ERROR, "Profile data not contain valid cam list");
        return;
    }
    const Json::Value& entries = data["authCamList"];
    if (!entries.isArray())
        return;
    for (const Json::Value& entry : entries) {
        if (!entry.isObject())
            continue;
        CamProfileData record;
        ReadBool(record.audio, entry, "audio");
        ReadInt(record.groupingId, entry, "groupingId");
        ReadBool(record.isFisheye, entry, "isFisheye");
        ReadBool(record.lens, entry, "lens");
        ReadBool(record.liveview, entry, "liveview");
        ReadInt(record.objId, entry, "objId");
        if (entry["objName"].isString())
            record.objName = QString::fromStdString(entry["objName"].asString());
        ReadBool(record.playback, entry, "playback");
        ReadInt(record.status, entry, "status");
        ReadInt(record.type, entry, "type");
        ReadInt(record.deviceType, entry, "deviceType");
        if (record.IsValid())
            list.append(record);
    }
}
