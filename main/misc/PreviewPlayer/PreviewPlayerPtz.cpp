// The joystick steering and the patrol preview of the preview window.
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "main/misc/PreviewPlayer/PreviewCameraRequests.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/PreviewShellHooks.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

namespace {
// Shortest gaps between accepted joystick actions. The comparisons use <=, so an event exactly 300
// ms after the last PTZ action is still dropped and one at 301 ms passes.
constexpr int kPtzThrottleMs = 300;
constexpr int kDigitalThrottleMs = 100;
constexpr int kPtzBtnFixedRatio = 31;
constexpr int kPtzBtnManualRecording = 23;
constexpr int kOptionSnapshot = 4;
constexpr int kOptionFixedRatio = 7;
constexpr int kOptionManualRecording = 9;

// Holds an empty function until a clock is set; NowMs then falls back to the system time.
std::function<int64_t()>& TestClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

int64_t NowMs()
{
    return TestClock() ? TestClock()() : QDateTime::currentMSecsSinceEpoch();
}
} // namespace

ULVO_REGISTER_SEAM("PreviewPlayerWidget::SetClockForTest");

void PreviewPlayerWidget::SetClockForTest(std::function<int64_t()> clock)
{
    TestClock() = std::move(clock);
}

PtzActionHelper* PreviewPlayerWidget::GetPtzHelper()
{
    if (!m_pOsdPanel)
        return nullptr;
    // The helper reads the tile's stream record at each command: refresh it first.
    return AttachOsdHelperPair(m_pOsdPanel, m_pTile->GetOsdMediaInfo());
}

// The type is stored even when there is no helper, because a stop is sent by repeating the last
// type with start set to false. Home has no stop form, and types outside the three groups send
// nothing.
void PreviewPlayerWidget::SendPtz(int type, bool start, int speed)
{
    m_nLastPtzType = type;
    PtzActionHelper* helper = GetPtzHelper();
    if (!helper)
        return;
    if (type >= VD_PTZ_DIR_FIRST && type <= VD_PTZ_DIR_LAST)
        helper->SlotSendPtzReq(type, start, speed);
    else if (type == VD_PTZ_HOME)
        helper->SlotSendPtzHome();
    else if (type == VD_PTZ_ZOOM_IN || type == VD_PTZ_ZOOM_OUT)
        helper->SlotSendPtzZoom(type == VD_PTZ_ZOOM_IN, start);
}

void PreviewPlayerWidget::OnUIPTZPressed(int Btn, int speed)
{
    SendPtz(Btn, true, speed);
}

void PreviewPlayerWidget::OnPTZEnd()
{
    SendPtz(m_nLastPtzType, false, 0);
}

bool PreviewPlayerWidget::IsTopWindow() const
{
    return GetShellTopWindow() == this;
}

void PreviewPlayerWidget::ConnectJoystick()
{
    // Runs after each successful camera load, so the flag keeps a reload from connecting the slots
    // twice, which would handle every stick event twice.
    if (m_blJoystickConnected)
        return;
    const PreviewShellHooks& hooks = GetPreviewShellHooks();
    JoystickController* controller = GetShellJoystick();
    if (controller) {
        connect(controller, &JoystickController::SigAxisAction, this, &PreviewPlayerWidget::SlotAxisAction);
        connect(controller, &JoystickController::SigButtonAction, this, &PreviewPlayerWidget::SlotButtonAction);
        m_blJoystickConnected = true;
    }
    // Queued, so the icon is changed from this window's event loop whichever thread emits the
    // signal.
    if (JoystickWorker* worker = hooks.joystickWorker ? hooks.joystickWorker() : nullptr)
        connect(worker, &JoystickWorker::SigJoystickPlugged, this, &PreviewPlayerWidget::SlotEnableJoyPtzCtrlMode,
                Qt::QueuedConnection);
    // A stick plugged in earlier is found by asking for the current state.
    if (m_pJoystickIcon && hooks.isJoystickPlugged && hooks.isJoystickPlugged())
        m_pJoystickIcon->show();
}

// Directions are numbered 0 to 31, and a camera with fewer accepts evenly spaced ones. With 8
// directions the step is 32 / 8 = 4, so 0, 4, 8 and so on pass and 5 is refused; with 4 the step
// is 8.
bool PreviewPlayerWidget::IsDirectionAllowed(int direction, int directionCount)
{
    if (direction < 0 || direction >= 32)
        return false;
    // A camera that tells no usable direction count moves in the four main directions;
    // more than 32 counts as every direction.
    int count = directionCount;
    if (count <= 0)
        count = 4;
    if (count > 32)
        count = 32;
    const int step = qMax(1, 32 / count);
    return direction % step == 0;
}

void PreviewPlayerWidget::SlotAxisAction(QList<int> axes, int Speed)
{
    // Several previews can be connected to the same joystick; just the top one may react.
    if (!IsTopWindow())
        return;
    const int x = axes.value(0);
    const int y = axes.value(1);
    const int z = axes.value(2);
    const int cap = m_pTile->GetMediaInfo().PtzCap;
    // A released stick stops the camera at once, ahead of the throttle, so the stop cannot be
    // dropped. Resetting direction and zoom to 32, which matches no command, lets the same
    // movement be started again.
    if ((cap & 7) != 0 && x == 0 && y == 0 && z == 0) {
        SendPtz(m_nLastPtzType, false, 0);
        m_nPtzMode = 0;
        m_nLastDirection = 32;
        m_nLastZoom = 32;
        return;
    }
    bool acted = false;
    // The low two bits of PtzCap choose between moving the camera and dragging the zoomed picture;
    // bit 4 does the same for zoom.
    if (x != 0 || y != 0 || m_LastAxes[0] != 0 || m_LastAxes[1] != 0)
        acted = (cap & 3) ? OnJoyPanTilt(x, y, Speed) : OnJoyDigitalPanTilt(x, y);
    // Zoom needs at least half the deflection of the stronger pan or tilt axis: with x at 100, z
    // at 50 counts and 49 does not. The old value of acted stands on the right of ||, so the zoom
    // call is not skipped after a pan.
    if ((z != 0 || m_LastAxes[2] != 0) && 2 * std::abs(z) >= qMax(std::abs(x), std::abs(y)))
        acted = ((cap & 4) ? OnJoyZoom(z) : OnJoyDigitalZoom(z)) || acted;
    // Stamped once after both calls, otherwise a pan would throttle the zoom of the same event.
    if (acted)
        m_nLastActionMs = NowMs();
    m_LastAxes[0] = x;
    m_LastAxes[1] = y;
    m_LastAxes[2] = z;
}

bool PreviewPlayerWidget::OnJoyPanTilt(int ValueX, int ValueY, int Speed)
{
    if (NowMs() - m_nLastActionMs <= kPtzThrottleMs)
        return false;
    const int direction = JoystickController::GetDirection(ValueX, ValueY);
    if (direction == 32 || !IsDirectionAllowed(direction, m_pTile->GetMediaInfo().PTZDirection))
        return false;
    // The camera keeps moving after a start command, so an unchanged direction and speed need no
    // new request.
    if (direction == m_nLastDirection && Speed == m_nLastSpeed)
        return false;
    m_nLastDirection = direction;
    m_nLastSpeed = Speed;
    // Mode 1 is pan and tilt, mode 2 is zoom. The running zoom is stopped first, while
    // m_nLastPtzType still names it; the next SendPtz overwrites that.
    if (m_nPtzMode == 2)
        SendPtz(m_nLastPtzType, false, 0);
    m_nPtzMode = 1;
    SendPtz(direction, true, Speed);
    return true;
}

bool PreviewPlayerWidget::OnJoyZoom(int ValueZ)
{
    if (NowMs() - m_nLastActionMs <= kPtzThrottleMs)
        return false;
    // Only the sign of z counts, since zoom is sent without a speed.
    const int command = ValueZ >= 1 ? VD_PTZ_ZOOM_IN : (ValueZ < 0 ? VD_PTZ_ZOOM_OUT : VD_PTZ_NONE);
    if (command == m_nLastZoom)
        return false;
    m_nLastZoom = command;
    if (m_nPtzMode == 1)
        SendPtz(m_nLastPtzType, false, 0);
    m_nPtzMode = 2;
    SendPtz(command, true, 0);
    return true;
}

bool PreviewPlayerWidget::OnJoyDigitalPanTilt(int ValueX, int ValueY)
{
    if (NowMs() - m_nLastActionMs <= kDigitalThrottleMs)
        return false;
    if (m_pTile->GetDigitalZoomLevel() == 1)
        return false;
    // Integer division makes the drag a quarter of the deflection and swallows tiny ones: 30 moves
    // 7, while 3 moves nothing.
    const int dx = ValueX / 4;
    const int dy = ValueY / 4;
    if (dx != 0 || dy != 0)
        m_pTile->SlotGragZoomRect(QPoint(dx, dy));
    return true;
}

bool PreviewPlayerWidget::OnJoyDigitalZoom(int ValueZ)
{
    if (NowMs() - m_nLastActionMs <= kDigitalThrottleMs)
        return false;
    m_pTile->SlotDigitalZoom(ValueZ > 0);
    return true;
}

void PreviewPlayerWidget::SlotButtonAction(JS_SETTING_ITEM_PAIR Option)
{
    if (!GetMainWidget() || !m_pOsdPanel || !IsTopWindow())
        return;
    switch (Option.first) {
    case kOptionSnapshot:
        m_pTile->SlotSnapshot();
        break;
    case kOptionFixedRatio:
        // Toggles the panel's button rather than calling the feature, so button and state stay
        // together.
        m_pOsdPanel->SetBtnChecked(kPtzBtnFixedRatio, !m_pOsdPanel->IsBtnChecked(kPtzBtnFixedRatio), false);
        break;
    case kOptionManualRecording:
        m_pOsdPanel->SetBtnChecked(kPtzBtnManualRecording, !m_pOsdPanel->IsBtnChecked(kPtzBtnManualRecording), false);
        break;
    default:
        break;
    }
}

// Patrol preview -------------------------------------------------------------------------

void PreviewPlayerWidget::SetPatrol(const PatrolPreviewInfo& patrol)
{
    m_Patrol = patrol;
    m_nPatrolIntervalMs = patrol.stayTime * 1000;
    m_nPresetCount = patrol.presets.size();
    SetInfoText(QString::fromUtf8(patrol.name.toUtf8()));
}

void PreviewPlayerWidget::SlotPatrolClicked(bool blChecked)
{
    // The old timer goes first, so that two cannot run after repeated clicks.
    if (m_nPatrolTimerId)
        killTimer(m_nPatrolTimerId);
    m_nPatrolTimerId = 0;
    if (!blChecked)
        return;
    m_nPatrolIndex = 0;
    // The first preset runs without waiting for an interval. The connection is direct, so
    // SlotExecPreset has finished before the check below.
    emit SigExecPreset(0);
    // A patrol without presets has already unchecked the button.
    if (m_pPatrolBtn && !m_pPatrolBtn->isChecked())
        return;
    // At least 1 ms, as an interval of 0 would fire on every turn of the event loop.
    m_nPatrolTimerId = startTimer(qMax(1, m_nPatrolIntervalMs), Qt::CoarseTimer);
}

void PreviewPlayerWidget::SlotExecPreset(int ListIndex)
{
    if (m_Patrol.presets.isEmpty()) {
        if (m_pPatrolBtn)
            m_pPatrolBtn->setChecked(false);
        return;
    }
    if (ListIndex < 0 || ListIndex >= m_Patrol.presets.size())
        return;
    // The tile's record supplies the camera and server ids, so the move goes to the camera now
    // loaded.
    const MediaInfo info = m_pTile->GetMediaInfo();
    const PatrolPresetInfo& preset = m_Patrol.presets.at(ListIndex);
    SendGoPreset(info, preset.position, m_Patrol.speed, preset.type);
}
