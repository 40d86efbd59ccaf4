/*
 * Turns overlay button presses into web API requests for the tile's camera. The request slots fill
 * in their parameters and go through Send, which keeps one pending request id per kind until that
 * kind's done callback clears it. The download slot sends nothing itself: it hands the stream
 * record to an opener shared by all helpers.
 */
#include "main/app/Liveview/Ptz/OsdActionHelper.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/Server/UlvoUserRights.h"

#include <QWidget>

namespace {
// A static inside a function is constructed on first use, so it is ready even if something reaches
// it while other files' static objects are still being built.
OsdActionHelper::ClipDownloadOpener& Opener()
{
    static OsdActionHelper::ClipDownloadOpener opener;
    return opener;
}
} // namespace

ULVO_REGISTER_HOOK("OsdActionHelper::SetClipDownloadOpener", [] { return bool(Opener()); });

void OsdActionHelper::SetClipDownloadOpener(ClipDownloadOpener opener)
{
    Opener() = std::move(opener);
}

OsdActionHelper::OsdActionHelper(QObject* parent, const sMediaInfo* info) : QObject(parent), m_pInfo(info) {}

int OsdActionHelper::ServerId() const
{
    // The record is fetched anew on each call, because a source may answer null or a different
    // record later; without one the id is 0.
    const sMediaInfo* info = Info();
    return info ? info->HBId : 0;
}

int OsdActionHelper::CameraId() const
{
    const sMediaInfo* info = Info();
    return info ? info->CamId : 0;
}

void OsdActionHelper::Send(int kind, const QString& api, const QString& method, int version, const Json::Value& params)
{
    // Zero means nothing is pending. The old request has to go first: if ids 7 and 8 were both
    // under way, the reply to 7 would clear the slot that holds 8.
    if (m_Pending[kind] > 0) {
        AbortReq(m_Pending[kind]);
        m_Pending[kind] = 0;
    }
    UlvoNetworkCallbackPtr callback;
    switch (kind) {
    case KIND_RECORD:
        callback = MakeCustomCallback(this, &OsdActionHelper::RecordDone);
        break;
    case KIND_WIPER:
        callback = MakeCustomCallback(this, &OsdActionHelper::WiperDone);
        break;
    case KIND_LED:
        callback = MakeCustomCallback(this, &OsdActionHelper::LedDone);
        break;
    // Speed dry takes the default branch, so a new kind needs its own case here as well as a slot
    // in m_Pending.
    default:
        callback = MakeCustomCallback(this, &OsdActionHelper::SpeedDryDone);
        break;
    }
    m_Pending[kind] = SendWebApi(api, method, version, ServerId(), params, callback);
}

void OsdActionHelper::SlotSendManualRecording(bool blStartRec)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = CameraId();
    params["action"] = blStartRec ? "start" : "stop";
    Send(KIND_RECORD, QStringLiteral("ULVO.Tarnwatch.ExternalRecording"), QStringLiteral("Record"), 1, params);
}

void OsdActionHelper::SlotSendLed(int Value)
{
    Json::Value params(Json::objectValue);
    params["camId"] = CameraId();
    params["ctrlVal"] = Value;
    Send(KIND_LED, QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), QStringLiteral("CtrlLED"), 1, params);
}

void OsdActionHelper::SlotSendWiper(bool blActivate)
{
    Json::Value params(Json::objectValue);
    params["camId"] = CameraId();
    params["blActivate"] = blActivate;
    Send(KIND_WIPER, QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), QStringLiteral("CtrlWiper"), 1, params);
}

void OsdActionHelper::SlotSendSpeedDry()
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = CameraId();
    Send(KIND_SPEED_DRY, QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("SpeedDry"), 5, params);
}

void OsdActionHelper::SlotDownloadRecording()
{
    const sMediaInfo* info = Info();
    // Without the user right, a stream record or an installed opener, the press does nothing.
    if (!HasAdvancedPriv(3) || !info || !Opener())
        return;
    Opener()(*info, qobject_cast<QWidget*>(parent()));
}

void OsdActionHelper::RecordDone(bool ok, const Json::Value& data)
{
    // Cleared before the signal, since a receiver that starts another recording request at once
    // would otherwise have its new id wiped. The signal goes out on failure too, with its own copy
    // of the reply.
    m_Pending[KIND_RECORD] = 0;
    emit SigSendManualRecordingDone(ok, JsonValuePtr(new Json::Value(data)));
}

void OsdActionHelper::WiperDone(bool)
{
    m_Pending[KIND_WIPER] = 0;
}

void OsdActionHelper::LedDone(bool)
{
    m_Pending[KIND_LED] = 0;
}

void OsdActionHelper::SpeedDryDone(bool)
{
    m_Pending[KIND_SPEED_DRY] = 0;
}
