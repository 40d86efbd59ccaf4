/*
 * Runs a camera search as a chain of requests. StartSearch asks for a process id, StartCallback
 * takes it and polls at once, and InfogetCallback reports the cameras found, then either arms the
 * timer for the next poll or calls Finish. The field reqId is both the last request's id and the
 * mark of a running search, so it is not cleared between polls. Abort and Finish reset the same
 * fields but announce the end by different signals.
 */
#include "main/app/Camera/Cgi/CamSearcher.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>
#include <climits>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.Camera.Search");
constexpr int kPollIntervalMs = 1000;

// A member of the wrong kind counts as missing: the default stays.
int IntMember(const Json::Value& object, const char* key, int defaultValue)
{
    return GetJsonIntInRange(object, key, defaultValue);
}

QString StringMember(const Json::Value& object, const char* key, const QString& defaultValue)
{
    // The object check comes first because a JsonCpp value of another kind, such as an array,
    // cannot be indexed by name.
    if (!object.isObject() || !object[key].isString())
        return defaultValue;
    return QString::fromStdString(object[key].asString());
}
} // namespace

CamSearcher::CamSearcher(QObject* parent) : QObject(parent), fetchTimer(new QTimer(this))
{
    // The timer is armed again only after a reply, so a slow server stretches the gap between
    // polls instead of having them pile up.
    fetchTimer->setSingleShot(true);
    fetchTimer->setInterval(kPollIntervalMs);
    connect(fetchTimer, &QTimer::timeout, this, &CamSearcher::SlotFetchCameraInfo);
}

CamSearcher::~CamSearcher()
{
    // The timer is cut off first so that no poll can start from here on. Abort still emits
    // SigAbortSearch if a search was running, so receivers can get it from an object being
    // destroyed.
    fetchTimer->disconnect(this);
    fetchTimer->stop();
    Abort();
}

void CamSearcher::StartSearch()
{
    // Listeners thus see the old search aborted before the new one starts. In a slot directly
    // connected to SigStartSearch, IsSearching() is still false, as reqId is set only by the send.
    Abort();
    emit SigStartSearch();
    CAM_LOG(LOG_DEBUG, "Sending start");
    reqId = SendWebApi(kApi, QStringLiteral("Start"), 1, 0, Json::Value(), DestructiblePtr(),
                       MakeCustomCallback(this, &CamSearcher::StartCallback));
}

void CamSearcher::Abort()
{
    // The timer goes too: its poll would carry no search id and end the next search.
    fetchTimer->stop();
    if (reqId != 0) {
        // A negative id also marks a running search and is announced as aborted, but there is no
        // request to cancel for it.
        if (reqId > 0)
            AbortReq(reqId);
        // Emitted before the fields are cleared, so a directly connected slot still reads the old
        // pid.
        emit SigAbortSearch();
    }
    pid = -1;
    offset = 0;
    params = Json::Value();
    reqId = 0;
}

void CamSearcher::Finish()
{
    fetchTimer->stop();
    pid = -1;
    offset = 0;
    params = Json::Value();
    reqId = 0;
    // Emitted last, so a slot may call StartSearch right away without the new search's fields
    // being reset after it.
    emit SigFinishSearch();
}

bool CamSearcher::HandleStartResult(bool success, const Json::Value& data)
{
    if (!success) {
        CAM_LOG(LOG_ERROR, "Start cam search FAIL");
        return false;
    }
    pid = IntMember(data, "pid", -1);
    // An absent pid or one of the wrong kind reads as -1 and ends the search; 0 is accepted.
    if (pid < 0) {
        CAM_LOG(LOG_ERROR, "Cannot get search process id");
        return false;
    }
    return true;
}

void CamSearcher::StartCallback(bool success, const Json::Value& data)
{
    CAM_LOG(LOG_DEBUG, "Cam search start callback, cgi succuess = '%d'", success ? 1 : 0);
    const bool accepted = HandleStartResult(success, data);
    offset = 0;
    if (accepted)
        SlotFetchCameraInfo();
    else
        Finish();
}

void CamSearcher::SlotFetchCameraInfo()
{
    // Abort and Finish leave params null, so the first poll makes the object and later polls
    // overwrite its values.
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    params["target"] = "all";
    params["pid"] = pid;
    params["offset"] = offset;
    CAM_LOG(LOG_DEBUG2, "Cam search getinto param = '%s'", qUtf8Printable(JsonToQString(params)));
    reqId = SendWebApi(kApi, QStringLiteral("GetInfo"), 1, 0, params, DestructiblePtr(),
                       MakeCustomCallback(this, &CamSearcher::InfogetCallback));
}

void CamSearcher::InfogetCallback(bool success, const Json::Value& data)
{
    CAM_LOG(LOG_DEBUG2, "Cam search infoget callback, cgi succuess = '%d'", success ? 1 : 0);
    if (!success) {
        Finish();
        return;
    }
    const int count = IntMember(data, "camCount", 0);
    // The count is taken as a running total, so offset is set to it, not raised by it. A reply
    // with count 3 and 3 entries, then one with count 5 and 2 entries, moves offset to 3 and then
    // 5, and reports 3 and then 2 cameras. The loop stops at the shorter of count and list.
    offset = count;
    static const Json::Value none;
    const Json::Value& list = data.isObject() ? data["camList"] : none;
    if (list.isArray()) {
        const int size = int(list.size());
        for (int i = 0; i < count && i < size; ++i)
            EmitCamData(list[i]);
    }
    // Without a boolean searchStatus the search counts as still running, so polling goes on until
    // a clear false or a failed reply.
    bool searching = true;
    if (data.isObject() && data["searchStatus"].isBool())
        searching = data["searchStatus"].asBool();
    if (searching)
        fetchTimer->start();
    else
        Finish();
}

void CamSearcher::EmitCamData(const Json::Value& camera)
{
    CamSearchData cam;
    cam.vendor = StringMember(camera, "vendor", QString());
    cam.model = StringMember(camera, "model", cam.model);
    // An empty string in the reply is a valid string and replaces the default, so "N/A" has to be
    // put back here.
    if (cam.model.isEmpty())
        cam.model = QStringLiteral("N/A");
    cam.ip = StringMember(camera, "ip", QString());
    cam.port = IntMember(camera, "port", -1);
    cam.mac = StringMember(camera, "mac", cam.mac);
    CAM_LOG(LOG_DEBUG, "Cam search found, vendor = '%s', model = '%s', ip = '%s', port = '%d', mac = '%s'",
            qUtf8Printable(cam.vendor), qUtf8Printable(cam.model), qUtf8Printable(cam.ip), cam.port,
            qUtf8Printable(cam.mac));
    emit SigCamFound(cam);
}
