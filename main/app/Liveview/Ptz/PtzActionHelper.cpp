#include "main/app/Liveview/Ptz/PtzActionHelper.h"

#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QWeakPointer>
#include <utility>

namespace {
const QString PTZ_API = QStringLiteral("ULVO.Tarnwatch.PTZ");
constexpr int PTZ_VERSION = 3;
// How often a line whose request ended unanswered (aborted with the session) is looked at.
constexpr int LINE_CHECK_MS = 1000;

// The continuous moves of one lens part of one camera (its pan and tilt, zoom, focus or iris)
// reach the server in the order they were made: each goes once the one before it has been
// answered. Sent at once, a Start and its Stop took connections of their own and reached the
// server either way round; a Start that came after its Stops (on a loaded machine even after
// the second Stop of a short press) left the camera moving. A move waits one answer at most,
// as long as the server takes to take the move before it. Outlives the tiles, so that the
// Stop a closed tile still owes goes after its Start. GUI thread.
class PtzMoveLines : public QObject
{
public:
    static PtzMoveLines* Instance()
    {
        static QPointer<PtzMoveLines> lines;
        if (!lines)
            lines = new PtzMoveLines(QCoreApplication::instance());
        return lines;
    }

    void Send(int serverId, const QString& method, const Json::Value& params)
    {
        const QString key = QStringLiteral("%1/%2/%3").arg(serverId).arg(params["cameraId"].asInt()).arg(method);
        Line& line = m_lines[key];
        line.waiting.append({serverId, method, params});
        if (line.sent.isNull())
            SendNext(key);
        else if (!m_check.isActive())
            m_check.start();
    }

private:
    struct Ticket : public Destructible
    {
        QString key;
    };
    struct Move
    {
        int serverId = 0;
        QString method;
        Json::Value params;
    };
    struct Line
    {
        QList<Move> waiting;
        // The move on its way; null once its request has ended, answered or not.
        QWeakPointer<Destructible> sent;
    };

    explicit PtzMoveLines(QObject* parent) : QObject(parent)
    {
        m_check.setInterval(LINE_CHECK_MS);
        connect(&m_check, &QTimer::timeout, this, &PtzMoveLines::CheckLines);
        // At the program's end no answer is read any more: what still waits goes at once.
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, &PtzMoveLines::SendAll);
    }

    void SendNext(const QString& key)
    {
        auto it = m_lines.find(key);
        if (it == m_lines.end())
            return;
        if (it->waiting.isEmpty()) {
            m_lines.erase(it);
            if (m_lines.isEmpty())
                m_check.stop();
            return;
        }
        const Move move = it->waiting.takeFirst();
        auto ticket = QSharedPointer<Ticket>::create();
        ticket->key = key;
        it->sent = ticket.staticCast<Destructible>();
        SendWebApi(PTZ_API, move.method, PTZ_VERSION, move.serverId, move.params, ticket,
                   MakeCustomCallback(this, &PtzMoveLines::Answered));
        if (!m_check.isActive())
            m_check.start();
    }

    void Answered(bool ok, const Json::Value&, DestructiblePtr custom)
    {
        if (!ok)
            ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_ERROR, "Failed to execute ptz action.");
        const auto* ticket = dynamic_cast<const Ticket*>(custom.data());
        if (!ticket)
            return;
        auto it = m_lines.find(ticket->key);
        if (it == m_lines.end() || it->sent.toStrongRef() != custom)
            return;
        it->sent.clear();
        SendNext(ticket->key);
    }

    // A request that ended without an answer (aborted with its session) holds its line no
    // longer.
    void CheckLines()
    {
        const QStringList keys = m_lines.keys();
        for (const QString& key : keys)
            if (m_lines.value(key).sent.isNull())
                SendNext(key);
    }

    void SendAll()
    {
        m_check.stop();
        for (Line& line : m_lines)
            for (const Move& move : std::exchange(line.waiting, {}))
                SendWebApi(PTZ_API, move.method, PTZ_VERSION, move.serverId, move.params, UlvoNetworkCallbackPtr());
    }

    QHash<QString, Line> m_lines;
    QTimer m_check;
};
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
    if (continuous && command != VD_PTZ_HOME) {
        params["moveType"] = start ? "Start" : "Stop";
        PtzMoveLines::Instance()->Send(serverId, method, params);
    } else {
        SendPtz(method, PTZ_VERSION, serverId, params);
    }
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
            // A very short move may reach the camera after its stop: stop it once more. A
            // second stop still pending is of another method (a wheel notch during a drag
            // that ends now): it goes at once, as the timer keeps one.
            if (m_StopAgainTimer.isActive() && MethodOf(int(m_nLastCommand)) != MethodOf(command))
                SendPendingStop();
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
