// PTZ of the focused cell: the pad, the preset and patrol choosers and the joystick, all
// through the PTZ action helper of the focused tile; cameras without mechanical PTZ get
// the joystick as digital pan and zoom.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/Joystick/JoystickController.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"

#include <QDateTime>

namespace {
// Least time between two joystick actions. Mechanical and digital control measure it from the same
// timestamp, m_nLastJoyPtzMs.
constexpr int JOY_PTZ_INTERVAL_MS = 300;
constexpr int JOY_DIGITAL_INTERVAL_MS = 100;
// These are bits of one capability mask, so they are tested with &; a mask of 5, for example,
// means pan and zoom without tilt.
constexpr int PTZ_CAP_PAN = 1;
constexpr int PTZ_CAP_TILT = 2;
constexpr int PTZ_CAP_ZOOM = 4;
constexpr int PTZ_CAP_HOME = 8;

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

// Only looks up a helper that already exists, which is why it can be const; GetPtzHelper is the
// variant that attaches one when the lookup finds nothing.
PtzActionHelper* LiveviewWidget::FindPtzHelper(MediaView* view) const
{
    UlvoOsdPanelContainer* tile = view ? view->GetOsdContainer() : nullptr;
    return FindOsdPtzHelper(tile ? tile->GetOsdPanel() : nullptr);
}

PtzActionHelper* LiveviewWidget::GetPtzHelper(MediaView* view)
{
    UlvoOsdPanelContainer* tile = view ? view->GetOsdContainer() : nullptr;
    if (PtzActionHelper* helper = FindPtzHelper(view))
        return helper;
    return tile ? AttachOsdHelperPair(tile->GetOsdPanel(), tile->GetOsdMediaInfo()) : nullptr;
}

PtzActionHelper* LiveviewWidget::GetFocusedPtzHelper()
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return nullptr;
    return GetPtzHelper(m_Views[m_IdxFocus]);
}

// Both values keep their defaults when the view is not live, a sequence is in context or no cell
// has the focus, so one path below disables the pad and all its buttons.
void LiveviewWidget::UpdatePtzPadEnabled(bool live)
{
    int cap = 0;
    bool diagonal = false;
    if (live && !IsSequenceContext() && m_IdxFocus >= 0 && m_IdxFocus < m_Views.size()) {
        cap = m_Views[m_IdxFocus]->GetPtzCap();
        // Diagonal buttons need a camera that reports at least 8 directions; one with 4 keeps only
        // the straight ones.
        diagonal = m_Views[m_IdxFocus]->GetPtzDirection() > 7;
    }
    m_pPtzPad->setEnabled(cap != 0);
    for (const char* suffix : {"Left", "Right"})
        m_pPtzPad->GetButton(QLatin1String(suffix))->setEnabled(cap & PTZ_CAP_PAN);
    for (const char* suffix : {"Up", "Down"})
        m_pPtzPad->GetButton(QLatin1String(suffix))->setEnabled(cap & PTZ_CAP_TILT);
    for (const char* suffix : {"ZoomIn", "ZoomOut"})
        m_pPtzPad->GetButton(QLatin1String(suffix))->setEnabled(cap & PTZ_CAP_ZOOM);
    m_pPtzPad->GetButton(QStringLiteral("Home"))->setEnabled(cap & PTZ_CAP_HOME);
    for (const char* suffix : {"UpRight", "DownRight", "DownLeft", "Upleft"})
        m_pPtzPad->GetButton(QLatin1String(suffix))->setEnabled(diagonal);
}

// Common path for pad and joystick. The command is remembered before anything else because the
// stop calls carry no command of their own and repeat m_nLastPtzCmd.
void LiveviewWidget::SendFocusedPtz(int command, bool blStart, int speed)
{
    m_nLastPtzCmd = command;
    // The focus may have moved on while the control was held (an arrow key, a click on
    // another cell): the stop still goes to the camera that was started.
    PtzActionHelper* helper = !blStart && m_pPtzStartHelper ? m_pPtzStartHelper.data() : GetFocusedPtzHelper();
    // A start stores its helper and a stop clears it, so a non-null value means that a movement is
    // still waiting for its stop. EndHeldPtz relies on this.
    m_pPtzStartHelper = blStart ? helper : nullptr;
    if (!helper)
        return;
    if (command >= VD_PTZ_DIR_FIRST && command <= VD_PTZ_DIR_LAST)
        helper->SlotSendPtzReq(command, blStart, speed);
    else if (command == VD_PTZ_HOME)
        helper->SlotSendPtzHome();
    else if (command == VD_PTZ_ZOOM_IN || command == VD_PTZ_ZOOM_OUT)
        helper->SlotSendPtzZoom(command == VD_PTZ_ZOOM_IN, blStart);
}

void LiveviewWidget::EndHeldPtz()
{
    // A held pad control's release sends the stop; a start no pad control holds (the
    // joystick's) is stopped here, as the stick back at its centre would.
    m_pPtzPad->ReleaseHeldButton();
    if (!m_pPtzStartHelper)
        return;
    SendFocusedPtz(m_nLastPtzCmd, false, 0);
    // Clearing the joystick state matters after the stop: with the old direction or zoom still
    // stored, pushing the stick the same way again would be dropped as unchanged.
    m_nLastJoyDir = VD_PTZ_NONE;
    m_nLastJoyZoom = VD_PTZ_NONE;
    m_nLastJoySpeed = 0;
    m_nJoyPhase = 0;
}

void LiveviewWidget::OnUIPTZPressed(int Btn, int Speed)
{
    SendFocusedPtz(Btn, true, Speed);
}

// The release does not say which button it belongs to, so the command of the last send is stopped.
void LiveviewWidget::OnPTZEnd()
{
    SendFocusedPtz(m_nLastPtzCmd, false, 0);
}

void LiveviewWidget::OnPTZHome()
{
    m_nLastPtzCmd = VD_PTZ_HOME;
    if (PtzActionHelper* helper = GetFocusedPtzHelper())
        helper->SlotSendPtzHome();
}

// Idx is used directly as a position in PresetList, so the chooser must list the presets in that
// same order. The helper receives the first member of the entry, not the row.
void LiveviewWidget::SlotPresetChange(int Idx)
{
    const auto& presets = m_FocusedChannel.PresetList;
    if (Idx < 0 || Idx >= presets.size())
        return;
    if (PtzActionHelper* helper = GetFocusedPtzHelper())
        helper->LensPreset(m_FocusedChannel.HBId, m_FocusedChannel.CamId, presets.at(Idx).first);
}

void LiveviewWidget::SlotPatrolChange(int Idx)
{
    const auto& patrols = m_FocusedChannel.PatrolList;
    if (Idx < 0 || Idx >= patrols.size())
        return;
    if (PtzActionHelper* helper = GetFocusedPtzHelper())
        helper->LensPatrol(m_FocusedChannel.HBId, m_FocusedChannel.CamId, patrols.at(Idx).first);
}

// Steps through the presets and wraps at both ends: with 5 presets, row 4 plus 1 becomes 0 and row
// 0 minus 1 becomes 4. A larger overshoot also lands on the first or last row, as this is no
// modulo.
void LiveviewWidget::OnPresetOffset(int Offset)
{
    const int count = m_pPresetCombo->Count();
    if (count <= 0)
        return;
    int row = m_pPresetCombo->CurrentIndex() + Offset;
    if (row >= count)
        row = 0;
    else if (row < 0)
        row = count - 1;
    m_pPresetCombo->SetCurrentIndex(row, false);
    SlotPresetChange(row);
}

// A status of 0 passes true to the helper and any other value false; SlotJoyObjTracking follows
// the same rule.
void LiveviewWidget::SlotJoyAutoPan(int AutoPanStatus)
{
    if (PtzActionHelper* helper = GetFocusedPtzHelper())
        helper->SlotSendPtzAutoPan(AutoPanStatus == 0);
}

void LiveviewWidget::SlotJoyObjTracking(int ObjTrackingStatus)
{
    if (PtzActionHelper* helper = GetFocusedPtzHelper())
        helper->SlotSendPtzObjTracking(ObjTrackingStatus == 0);
}

// Handles one stick report. Mechanical or digital control is chosen separately for pan/tilt and
// for zoom, so a camera that only has mechanical zoom is still panned digitally.
void LiveviewWidget::OnJoyPtz(int ValueX, int ValueY, int ValueZ, int Speed)
{
    const int cap = m_FocusedChannel.PtzCap;
    const bool mechanical = cap & (PTZ_CAP_PAN | PTZ_CAP_TILT | PTZ_CAP_ZOOM);
    // The centred stick ends the movement at once, without the interval check that the handlers
    // below apply; a stop held back by it could leave the camera moving.
    if (mechanical && ValueX == 0 && ValueY == 0 && ValueZ == 0) {
        SendFocusedPtz(m_nLastPtzCmd, false, 0);
        m_nLastJoyDir = VD_PTZ_NONE;
        m_nLastJoyZoom = VD_PTZ_NONE;
        m_nLastJoySpeed = 0;
        m_nJoyPhase = 0;
        return;
    }
    bool done = false;
    // The previous values let the report in which an axis returns to zero reach its handler too.
    if (ValueX != 0 || ValueY != 0 || m_nPrevJoyX != 0 || m_nPrevJoyY != 0) {
        if (cap & (PTZ_CAP_PAN | PTZ_CAP_TILT))
            done = OnJoyPanTilt(ValueX, ValueY, Speed) || done;
        else
            done = OnJoyDigitalPanTilt(ValueX, ValueY) || done;
    }
    // The twist counts only if it is at least half of the larger pan/tilt deflection. With X at
    // 100 and Y at 40, a Z of 49 is ignored and 50 is taken, so a slight twist while pushing the
    // stick does not zoom.
    if ((ValueZ != 0 || m_nPrevJoyZ != 0) && qAbs(ValueZ) >= qMax(qAbs(ValueX), qAbs(ValueY)) / 2) {
        if (cap & PTZ_CAP_ZOOM)
            done = OnJoyZoom(ValueZ) || done;
        else
            done = OnJoyDigitalZoom(ValueZ) || done;
    }
    // The time is stamped only when a handler acted, so ignored reports do not prolong the wait.
    // Stamping after both handlers also lets pan/tilt and zoom pass the interval check in the same
    // report.
    if (done)
        m_nLastJoyPtzMs = NowMs();
    m_nPrevJoyX = ValueX;
    m_nPrevJoyY = ValueY;
    m_nPrevJoyZ = ValueZ;
}

// Starts a mechanical movement and returns true only if one was sent. m_nJoyPhase records what the
// joystick has running: 0 nothing, 1 pan/tilt, 2 zoom.
bool LiveviewWidget::OnJoyPanTilt(int ValueX, int ValueY, int Speed)
{
    if (NowMs() - m_nLastJoyPtzMs < JOY_PTZ_INTERVAL_MS)
        return false;
    const int direction = JoystickController::GetDirection(ValueX, ValueY);
    if (direction == VD_PTZ_NONE)
        return false;
    // Only the directions the camera has are sent. A count that does not divide 32 (a
    // fisheye view reports 0) gives no direction at all rather than a division by zero.
    const int count = m_FocusedChannel.PTZDirection;
    if (count <= 0 || 32 % count != 0)
        return false;
    // Directions are counted on a scale of 32. For a camera with 8 of them the step is 4, so 4 and
    // 8 are sent while 6 is dropped.
    const int step = 32 / count;
    if (direction % step != 0)
        return false;
    // An unchanged direction at the same speed needs no new request, since the movement runs until
    // its stop. A change of speed alone does send again.
    if (direction == m_nLastJoyDir && Speed == m_nLastJoySpeed)
        return false;
    m_nLastJoyDir = direction;
    m_nLastJoySpeed = Speed;
    // The running zoom has to be stopped before the new start, because SendFocusedPtz overwrites
    // m_nLastPtzCmd, which still holds the zoom command here.
    if (m_nJoyPhase == 2)
        SendFocusedPtz(m_nLastPtzCmd, false, 0);
    m_nJoyPhase = 1;
    SendFocusedPtz(direction, true, Speed);
    return true;
}

bool LiveviewWidget::OnJoyZoom(int ValueZ)
{
    if (NowMs() - m_nLastJoyPtzMs < JOY_PTZ_INTERVAL_MS)
        return false;
    const int command = ValueZ > 0 ? VD_PTZ_ZOOM_IN : (ValueZ < 0 ? VD_PTZ_ZOOM_OUT : VD_PTZ_NONE);
    if (command == m_nLastJoyZoom)
        return false;
    // Counterpart of the check in OnJoyPanTilt: a running pan/tilt is stopped while m_nLastPtzCmd
    // still names it.
    if (m_nJoyPhase == 1)
        SendFocusedPtz(m_nLastPtzCmd, false, 0);
    m_nLastJoyZoom = command;
    m_nJoyPhase = 2;
    SendFocusedPtz(command, true, 0);
    return true;
}

bool LiveviewWidget::OnJoyDigitalPanTilt(int ValueX, int ValueY)
{
    if (NowMs() - m_nLastJoyPtzMs < JOY_DIGITAL_INTERVAL_MS || m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return false;
    UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer();
    // At level 1 or below there is no enlarged section to move, so the report counts as not
    // handled.
    if (!tile || tile->GetDigitalZoomLevel() <= 1)
        return false;
    // Integer division drops small deflections: 3 gives 0, while 7 gives 1 and -7 gives -1. A null
    // move is not sent but still returns true and so restarts the interval.
    const QPoint move(ValueX / 4, ValueY / 4);
    if (!move.isNull())
        tile->SlotGragZoomRect(move);
    return true;
}

bool LiveviewWidget::OnJoyDigitalZoom(int ValueZ)
{
    if (NowMs() - m_nLastJoyPtzMs < JOY_DIGITAL_INTERVAL_MS || m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return false;
    // The twist coming back to the centre is no zoom step.
    if (ValueZ == 0)
        return false;
    UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer();
    if (!tile)
        return false;
    // Only the sign of the twist is used, one step for each accepted report; the 100 ms interval
    // therefore limits the zoom to about ten steps a second.
    tile->SlotDigitalZoom(ValueZ > 0);
    return true;
}
