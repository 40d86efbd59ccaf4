#include "main/app/Liveview/Ptz/PtzActionHelper.h"

#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>

namespace {
const QString PTZ_API = QStringLiteral("ULVO.Tarnwatch.PTZ");
} // namespace

PtzActionHelper::PtzActionHelper(QObject* parent, const sMediaInfo* info) : QObject(parent), m_pInfo(info)
{
    m_RepeatTimer.setInterval(REPEAT_STEP_MS);
    m_StopAgainTimer.setInterval(STOP_AGAIN_MS);
    m_StopAgainTimer.setSingleShot(true);
    connect(&m_RepeatTimer, &QTimer::timeout, this, &PtzActionHelper::SlotRepeatStepPtzTimeout);
    connect(&m_StopAgainTimer, &QTimer::timeout, this, &PtzActionHelper::SlotContPtzStopAgainTimeout);
}

PtzActionHelper::~PtzActionHelper()
{
    StopRunningPatrol();
    m_RepeatTimer.stop();
    // A short press's first stop may reach the camera before its start: the second stop
    // still goes when the tile goes first (its window closed right after the press), else
    // the camera keeps turning. The tile's record may be gone: the ids are those of the press.
    if (m_StopAgainTimer.isActive())
        SendPendingStop();
}

void PtzActionHelper::SendPendingStop()
{
    m_StopAgainTimer.stop();
    LensPtz(m_nStopAgainServer, m_nStopAgainCamera, int(m_nLastCommand), int(m_nLastDirection), 0, true, false);
}

int PtzActionHelper::ServerId() const
{
    const sMediaInfo* info = Info();
    return info ? info->HBId : 0;
}

int PtzActionHelper::CameraId() const
{
    const sMediaInfo* info = Info();
    return info ? info->CamId : 0;
}

bool PtzActionHelper::IsContinuousCmd(int command) const
{
    const sMediaInfo* info = Info();
    const int mask = info ? info->PTZContCap : 0;
    if (command >= VD_PTZ_DIR_FIRST && command <= VD_PTZ_DIR_LAST)
        return (mask & 3) == 3;
    switch (command) {
    case VD_PTZ_ZOOM_IN:
    case VD_PTZ_ZOOM_OUT:
        return (mask & 0x4) != 0;
    case VD_PTZ_FOCUS_IN:
    case VD_PTZ_FOCUS_OUT:
        return (mask & 0x20) != 0;
    case VD_PTZ_IRIS_IN:
    case VD_PTZ_IRIS_OUT:
        return (mask & 0x80) != 0;
    default:
        return false;
    }
}

int PtzActionHelper::MethodOf(int command)
{
    switch (command) {
    case VD_PTZ_ZOOM_IN:
    case VD_PTZ_ZOOM_OUT:
        return VD_PTZ_ZOOM_IN;
    case VD_PTZ_IRIS_IN:
    case VD_PTZ_IRIS_OUT:
        return VD_PTZ_IRIS_IN;
    case VD_PTZ_FOCUS_IN:
    case VD_PTZ_FOCUS_OUT:
        return VD_PTZ_FOCUS_IN;
    default:
        return command >= VD_PTZ_DIR_FIRST && command <= VD_PTZ_DIR_LAST ? VD_PTZ_DIR_FIRST : command;
    }
}

void PtzActionHelper::SendPtz(const QString& method, int version, int serverId, const Json::Value& params)
{
    SendWebApi(PTZ_API, method, version, serverId, params,
               MakeCustomCallback(this, &PtzActionHelper::PtzActionCallBack));
}

void PtzActionHelper::PtzActionCallBack(bool ok)
{
    if (!ok)
        ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_ERROR, "Failed to execute ptz action.");
}

void PtzActionHelper::LensPtz(int serverId, int cameraId, int command, int direction, int speed, bool continuous,
                              bool start)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = cameraId;
    QString method = QStringLiteral("Move");
    switch (command) {
    case VD_PTZ_HOME:
        params["direction"] = "home";
        break;
    case VD_PTZ_ZOOM_IN:
    case VD_PTZ_ZOOM_OUT:
        method = QStringLiteral("Zoom");
        params["control"] = command == VD_PTZ_ZOOM_IN ? "in" : "out";
        break;
    case VD_PTZ_IRIS_IN:
    case VD_PTZ_IRIS_OUT:
        method = QStringLiteral("Iris");
        params["control"] = command == VD_PTZ_IRIS_IN ? "in" : "out";
        break;
    case VD_PTZ_FOCUS_IN:
    case VD_PTZ_FOCUS_OUT:
        method = QStringLiteral("Focus");
        params["control"] = command == VD_PTZ_FOCUS_IN ? "in" : "out";
        break;
    case VD_PTZ_AUTO_FOCUS:
        method = QStringLiteral("AutoFocus");
        break;
    default:
        params["direction"] = QString::asprintf("dir_%d", direction).toStdString();
        params["ptSpeed"] = speed;
        break;
    }
    if (continuous && command != VD_PTZ_HOME)
        params["moveType"] = start ? "Start" : "Stop";
    SendPtz(method, 3, serverId, params);
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3,
             "LensPtz(): hbid=[%d] camid=[%d] ptz=[%d] dir=[%d] cont=[%d] start=[%d]", serverId, cameraId, command,
             direction, continuous, start);
}

void PtzActionHelper::LensAbsPosition(int serverId, int cameraId, int x, int y)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = cameraId;
    params["posX"] = x;
    params["posY"] = y;
    SendPtz(QStringLiteral("AbsPtz"), 3, serverId, params);
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG, "LensAbsPosition(): HbId=[%d] camid=[%d] PosX=[%d] PosY=[%d]",
             serverId, cameraId, x, y);
}

void PtzActionHelper::LensPreset(int serverId, int cameraId, int presetId)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = cameraId;
    params["presetId"] = presetId;
    SendPtz(QStringLiteral("GoPreset"), 3, serverId, params);
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG, "LensPreset(): HbId=[%d] camid=[%d] PosNo=[%d]", serverId,
             cameraId, presetId);
}

void PtzActionHelper::LensPatrol(int serverId, int cameraId, int patrolId)
{
    m_blPatrolRunning = true;
    m_nPatrolServer = serverId;
    m_nPatrolCamera = cameraId;
    Json::Value params(Json::objectValue);
    params["cameraId"] = cameraId;
    params["patrolId"] = patrolId;
    SendPtz(QStringLiteral("RunPatrol"), 3, serverId, params);
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG, "LensPatrol(): HbId=[%d] camid=[%d] PosNo=[%d]", serverId,
             cameraId, patrolId);
}

void PtzActionHelper::StopRunningPatrol()
{
    if (!m_blPatrolRunning)
        return;
    m_blPatrolRunning = false;
    Json::Value params(Json::objectValue);
    params["camId"] = m_nPatrolCamera;
    // Sent while the helper may be going away: nobody waits for the reply.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Stop"), 1, m_nPatrolServer, params,
               UlvoNetworkCallbackPtr());
}

void PtzActionHelper::DoPtzCommand(int command, bool start, int direction, int speed)
{
    if (IsContinuousCmd(command)) {
        // A start of the same method makes a pending second stop moot (the new press stops
        // that method itself, and the late stop would end the new move); one of another
        // method (a zoom after a short pan) leaves the short press's method unstopped if its
        // first stop reached the camera before its start: its second stop goes now.
        if (start && m_StopAgainTimer.isActive() && MethodOf(int(m_nLastCommand)) != MethodOf(command))
            SendPendingStop();
        LensPtz(ServerId(), CameraId(), command, direction, speed, true, start);
        const int64_t now = m_Now ? m_Now() : QDateTime::currentMSecsSinceEpoch();
        if (start) {
            m_nContStartMs = now;
            m_StopAgainTimer.stop();
        } else if (now - m_nContStartMs < SHORT_PRESS_MS) {
            // A very short move may reach the camera after its stop: stop it once more.
            m_nLastCommand = uint32_t(command);
            m_nLastDirection = uint32_t(direction);
            m_nStopAgainServer = ServerId();
            m_nStopAgainCamera = CameraId();
            m_StopAgainTimer.start();
        }
        return;
    }
    if (start) {
        LensPtz(ServerId(), CameraId(), command, direction, speed, false, true);
        m_nLastCommand = uint32_t(command);
        m_nLastDirection = uint32_t(direction);
        m_RepeatTimer.start();
    } else {
        m_RepeatTimer.stop();
    }
}

void PtzActionHelper::SlotSendPtzReq(int PtzType, bool blStart, int Speed)
{
    const sMediaInfo* info = Info();
    const int count = info ? info->PTZDirection : 0;
    DoPtzCommand(PtzType, blStart, PtzType * count / 32, Speed);
}

void PtzActionHelper::SlotSendPtzHome()
{
    LensPtz(ServerId(), CameraId(), VD_PTZ_HOME, 0, 0, false, true);
}

void PtzActionHelper::SlotSendPtzZoom(bool blZoomIn, bool blStart)
{
    DoPtzCommand(blZoomIn ? VD_PTZ_ZOOM_IN : VD_PTZ_ZOOM_OUT, blStart, 0, 0);
}

void PtzActionHelper::SlotSendPtzZoomStep(bool blZoomIn)
{
    // The two go out together and may reach the camera either way round: as after any short
    // press, a second stop follows, unless the next notch's start comes first.
    SlotSendPtzZoom(blZoomIn, true);
    SlotSendPtzZoom(blZoomIn, false);
}

void PtzActionHelper::SlotSendPtzFocus(bool blFocusIn, bool blStart)
{
    DoPtzCommand(blFocusIn ? VD_PTZ_FOCUS_IN : VD_PTZ_FOCUS_OUT, blStart, 0, 0);
}

void PtzActionHelper::SlotSendPtzIris(bool blIrisIn, bool blStart)
{
    DoPtzCommand(blIrisIn ? VD_PTZ_IRIS_IN : VD_PTZ_IRIS_OUT, blStart, 0, 0);
}

void PtzActionHelper::SlotSendPtzAutoFocus()
{
    LensPtz(ServerId(), CameraId(), VD_PTZ_AUTO_FOCUS, 0, 0, false, true);
}

void PtzActionHelper::SlotSendPtzAbsPos(QPoint Point)
{
    LensAbsPosition(ServerId(), CameraId(), Point.x(), Point.y());
}

void PtzActionHelper::SlotSendPtzAutoPan(bool blStart)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = CameraId();
    params["moveType"] = blStart ? "Step" : "Stop";
    SendPtz(QStringLiteral("AutoPan"), 5, ServerId(), params);
}

void PtzActionHelper::SlotSendPtzObjTracking(bool blStart)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = CameraId();
    params["moveType"] = blStart ? "Step" : "Stop";
    SendPtz(QStringLiteral("ObjTracking"), 5, ServerId(), params);
}

void PtzActionHelper::SlotRepeatStepPtzTimeout()
{
    DoPtzCommand(int(m_nLastCommand), true, int(m_nLastDirection), 0);
}

void PtzActionHelper::SlotContPtzStopAgainTimeout()
{
    m_nContStartMs = 0;
    DoPtzCommand(int(m_nLastCommand), false, int(m_nLastDirection), 0);
}
