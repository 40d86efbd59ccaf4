#pragma once
#include "lib/Json/JsonValue.h"
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <functional>

struct sMediaInfo;

// PTZ command codes: 0 to 31 move in 32 directions counter-clockwise from right, then
// none, home, zoom, iris, focus and auto focus.
enum VD_PTZ_TYPE {
    VD_PTZ_DIR_FIRST = 0,
    VD_PTZ_DIR_LAST = 31,
    VD_PTZ_NONE = 32,
    VD_PTZ_HOME = 33,
    VD_PTZ_ZOOM_IN = 34,
    VD_PTZ_ZOOM_OUT = 35,
    VD_PTZ_IRIS_IN = 36,
    VD_PTZ_IRIS_OUT = 37,
    VD_PTZ_FOCUS_IN = 38,
    VD_PTZ_FOCUS_OUT = 39,
    VD_PTZ_AUTO_FOCUS = 40,
};

// Turns the PTZ commands of one tile into requests of the camera's owner server. Hides
// whether the camera moves continuously ("Start" on press, "Stop" on release, a second
// "Stop" 150 ms after a press under 300 ms) or in steps (one request per second while
// held), and how many directions it has. Child of the tile's overlay; GUI thread.
class PtzActionHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr int REPEAT_STEP_MS = 1000;
    static constexpr int STOP_AGAIN_MS = 150;
    static constexpr int SHORT_PRESS_MS = 300;

    // info: the tile's stream record, read at every command; not owned, may be null.
    PtzActionHelper(QObject* parent, const sMediaInfo* info);
    ~PtzActionHelper() override;
    // Where each command reads the tile's record instead, for a tile that rebuilds it from
    // its player on request; the source may answer null.
    void SetInfoSource(std::function<const sMediaInfo*()> source) { m_InfoSource = std::move(source); }

    void LensPtz(int serverId, int cameraId, int command, int direction, int speed, bool continuous, bool start);
    void LensAbsPosition(int serverId, int cameraId, int x, int y);
    void LensPreset(int serverId, int cameraId, int presetId);
    void LensPatrol(int serverId, int cameraId, int patrolId);
    void StopRunningPatrol();
    bool IsContinuousCmd(int command) const;
    bool IsPatrolRunning() const { return m_blPatrolRunning; }
    void PtzActionCallBack(bool ok);
    // The clock (milliseconds) that tells a short continuous press; the wall clock unless
    // one is set.
    void SetClock(std::function<qint64()> now) { m_Now = std::move(now); }
    // The timer that sends a held step command again each REPEAT_STEP_MS, and the one that
    // stops a short continuous press a second time STOP_AGAIN_MS after its release.
    const QTimer& GetRepeatTimer() const { return m_RepeatTimer; }
    const QTimer& GetStopAgainTimer() const { return m_StopAgainTimer; }

public slots:
    void SlotSendPtzReq(int PtzType, bool blStart, int Speed = 0);
    void SlotSendPtzHome();
    void SlotSendPtzZoom(bool blZoomIn, bool blStart);
    // One zoom step sent as a start and at once its stop (the mouse wheel's notch), the
    // shortest of presses: its second stop follows STOP_AGAIN_MS later.
    void SlotSendPtzZoomStep(bool blZoomIn);
    void SlotSendPtzFocus(bool blFocusIn, bool blStart);
    void SlotSendPtzIris(bool blIrisIn, bool blStart);
    void SlotSendPtzAutoFocus();
    void SlotSendPtzAbsPos(QPoint Point);
    void SlotSendPtzAutoPan(bool blStart);
    void SlotSendPtzObjTracking(bool blStart);
    void SlotRepeatStepPtzTimeout();
    void SlotContPtzStopAgainTimeout();

private:
    void DoPtzCommand(int command, bool start, int direction, int speed);
    // The request method a command goes by: every direction moves, in and out of one lens
    // part are one method.
    static int MethodOf(int command);
    // The second stop of the short press now, to the server and camera of the press.
    void SendPendingStop();
    void SendPtz(const QString& method, int version, int serverId, const Json::Value& params);
    int ServerId() const;
    int CameraId() const;

    QTimer m_RepeatTimer;
    QTimer m_StopAgainTimer;
    std::function<qint64()> m_Now;
    int64_t m_nContStartMs = 0;
    uint32_t m_nLastCommand = 0;
    uint32_t m_nLastDirection = 0;
    // The server and camera of the short press whose second stop is pending.
    int m_nStopAgainServer = 0;
    int m_nStopAgainCamera = 0;
    const sMediaInfo* Info() const { return m_InfoSource ? m_InfoSource() : m_pInfo; }

    const sMediaInfo* m_pInfo = nullptr;
    std::function<const sMediaInfo*()> m_InfoSource;
    bool m_blPatrolRunning = false;
    // The server and camera of the patrol this helper started.
    int m_nPatrolServer = 0;
    int m_nPatrolCamera = 0;
};
