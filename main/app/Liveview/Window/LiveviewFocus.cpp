// Which cell of the live-view window is focused, and the window's mouse, key and
// joystick input: clicks, arrow keys (no wrap), single keys at most every 300 ms, the
// joystick moving the focus (wrapping) or steering PTZ, taken only by the topmost window.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Panel/UlvoPanel.h"
#include "lib/Joystick/JoystickController.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/MediaView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace {
// Turns mouse, keyboard and joystick input into a focused cell, m_IdxFocus, and into actions on
// that cell. Clicks, arrow keys and stick pushes become a point in content coordinates, which
// TileAt maps to a cell; DoFocusView then updates the index, the side panels and the frame.
// Joystick input enters through SlotAxisAction and SlotButtonAction, which mostly pass it on as
// signals of the window. m_blJoystickPtz, set in SlotSetFocusStyle, decides whether the stick
// steers or moves the focus. The index may lie outside m_Views, so it is checked before use.
constexpr int KEY_THROTTLE_MS = 300;
// A stick push this soon after PTZ steering does not move the focus, so the end of a steering
// movement cannot jump to another cell.
constexpr int JOY_FOCUS_AFTER_PTZ_MS = 100;
} // namespace

// blForce repeats the frame and tile work for an unchanged index, as DoChangeLayout needs when
// different content sits in the same cell.
void LiveviewWidget::DoFocusView(int NewFocus, bool blForce)
{
    const int old = m_IdxFocus;
    const bool changed = NewFocus != old || blForce;
    m_IdxFocus = NewFocus;
    // The index must be set first, because UpdateFocusedChannel reads it. This runs even when the
    // focus stays, since the camera's status may have changed; the returned flag says whether the
    // device did, and so whether the choosers are refilled.
    RefreshFocusPanels(UpdateFocusedChannel());
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3, "blFocusChanged=[%d] IdxOrgFocus=[%d] IdxNewFocus=[%d]",
             changed, old, NewFocus);
    if (!changed)
        return;
    PlaceFocusFrame();
    // The old index can be -1 or past the end after a layout change, and a forced call for the
    // same cell must not switch its focus off.
    if (old >= 0 && old < m_Views.size() && old != NewFocus)
        if (UlvoOsdPanelContainer* tile = m_Views[old]->GetOsdContainer())
            tile->SetFocused(false);
    if (NewFocus >= 0 && NewFocus < m_Views.size())
        if (UlvoOsdPanelContainer* tile = m_Views[NewFocus]->GetOsdContainer())
            tile->SetFocused(true);
}

// Expects content coordinates, the ones the tiles' geometry is compared in. Returns the first
// match, or -1 for a point between or outside the tiles.
int LiveviewWidget::TileAt(const QPoint& contentPos) const
{
    for (int i = 0; i < m_Views.size(); ++i) {
        QWidget* widget = m_Views[i]->GetWidget();
        if (widget->isVisibleTo(GetContentWidget()) && widget->geometry().contains(contentPos))
            return i;
    }
    return -1;
}

void LiveviewWidget::FocusFoundTile(int index)
{
    // A miss or a hit on the focused cell changes nothing, which is what stops the arrow keys at
    // the edge of the layout.
    if (index < 0 || index == m_IdxFocus)
        return;
    DoFocusView(index, false);
}

int LiveviewWidget::FocusAt(const QPoint& windowPos)
{
    const QPoint pos = GetContentWidget()->mapFrom(this, windowPos);
    const int index = TileAt(pos);
    if (index < 0)
        return -1;
    DoFocusView(index, false);
    // The tile's on-screen buttons appear at once, as if the mouse had just moved on it.
    QWidget* tile = m_Views[index]->GetWidget();
    // The position is converted to the tile's own coordinates. sendEvent delivers at once, so an
    // event on the stack is enough.
    QMouseEvent move(QEvent::MouseMove, tile->mapFrom(GetContentWidget(), pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &move);
    return index;
}

void LiveviewWidget::MoveFocusByKey(int key)
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return;
    // The probe lies 10 pixels beyond the edge in the key's direction and 10 in from the corner on
    // the other axis. For a cell at (0, 0) of 400 by 300, Right probes (410, 10) and finds the
    // neighbour starting at x = 400; Left probes (-10, 10), finds none, and the focus stays.
    const QRect r = m_Views[m_IdxFocus]->GetWidget()->geometry();
    QPoint probe;
    switch (key) {
    case Qt::Key_Left:
        probe = QPoint(r.x() - 10, r.y() + 10);
        break;
    case Qt::Key_Up:
        probe = QPoint(r.x() + 10, r.y() - 10);
        break;
    case Qt::Key_Right:
        probe = QPoint(r.x() + r.width() + 10, r.y() + 10);
        break;
    case Qt::Key_Down:
        probe = QPoint(r.x() + 10, r.y() + r.height() + 10);
        break;
    default:
        return;
    }
    FocusFoundTile(TileAt(probe));
}

bool LiveviewWidget::IsTilePlayable(int index)
{
    // An index out of range gives false, so callers may pass m_IdxFocus unchecked.
    if (index < 0 || index >= m_Views.size() || m_Views[index]->IsEmapItem())
        return false;
    const int status = m_Views[index]->GetCamStatus(0);
    return status == 1 || status == 2 || status == 3 || status == 4 || status == 7;
}

bool LiveviewWidget::IsFocusedTileLive()
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return false;
    MediaView* view = m_Views[m_IdxFocus];
    const int itemType = view->GetItemType();
    // Asks more than IsTilePlayable: the connection must be ready as well. RefreshFocusPanels
    // enables the PTZ pad and the stream chooser from this result.
    return view->IsCamConnReady() && (itemType == 0 || itemType == 2 || itemType == 5) && !view->IsUnplayable();
}

bool LiveviewWidget::IsInputMasked() const
{
    return IsMasked() || IsModalMasked();
}

void LiveviewWidget::LeaveFullScreen()
{
    if (!IsHostAppFullScreen())
        return;
    m_pLeftPanel->show();
    SetFullScreen(false);
}

void LiveviewWidget::keyPressEvent(QKeyEvent* event)
{
    if (IsScreenMaskVisible()) {
        UlvoAppWindow::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // While a drop-down list of the left column is open, the keys move through that list
    // (Return chooses), not the focus over the cells.
    for (UlvoTreeComboBox* combo : {static_cast<UlvoTreeComboBox*>(m_pLayoutCombo), m_pPatrolCombo, m_pPresetCombo,
                                    m_pAudioCombo, m_pDoCombo, m_pStreamCombo}) {
        // An open list takes the key for itself: the return below keeps arrows from moving the
        // focus and letters from firing shortcuts.
        if (combo->IsPopupVisible()) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                combo->OnActivated(combo->GetList()->currentIndex());
            else
                QCoreApplication::sendEvent(combo->GetList(), event);
            return;
        }
    }
    // Placed before the throttle, so a held arrow key moves on with each repeat.
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
        MoveFocusByKey(key);
    // m_keyClock, when set, replaces the system time.
    const qint64 now = m_keyClock ? m_keyClock() : QDateTime::currentMSecsSinceEpoch();
    // With the last key at 1000, one at 1300 is dropped and one at 1301 is taken.
    if (now - m_nLastKeyMs <= KEY_THROTTLE_MS)
        return;
    switch (key) {
    case Qt::Key_F:
        m_ActionButtons[2]->toggle();
        break;
    case Qt::Key_I:
        m_ActionButtons[0]->toggle();
        break;
    case Qt::Key_Escape:
        LeaveFullScreen();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnSwitchOneScreenMode();
        break;
    default:
        break;
    }
    // Arrows and keys without a shortcut restart the interval too, so an F pressed 200 ms after an
    // accepted arrow is dropped.
    m_nLastKeyMs = now;
    UlvoAppWindow::keyPressEvent(event);
}

void LiveviewWidget::mousePressEvent(QMouseEvent* event)
{
    if (IsInputMasked())
        return;
    if (event->button() == Qt::RightButton)
        LeaveFullScreen();
    // Sent before FocusAt, because SlotSetFocusStyle takes the joystick icon off the cell that
    // m_IdxFocus names when it runs.
    if (m_blJoystickPtz)
        emit SigSetFocusStyle(false);
    if (event->button() == Qt::LeftButton)
        FocusAt(event->pos());
}

void LiveviewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (IsInputMasked() || event->button() != Qt::LeftButton)
        return;
    // Items on e-map cells open their own windows once the e-map tiles report them.
    const QPoint pos = event->pos();
    // FocusAt comes last in the condition because it moves the focus: the switch happens with the
    // clicked cell focused, and a double click that hits no tile returns -1 and switches nothing.
    if (pos.x() > 200 && pos.y() > 0 && FocusAt(pos) >= 0)
        OnSwitchOneScreenMode();
}

void LiveviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (IsInputMasked())
        return;
    // Moving the mouse brings back the pointer hidden for steering and the tile's hover state,
    // while the steering mode itself stays on.
    if (m_blJoystickPtz && QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
            m_Views[m_IdxFocus]->RefreshOsdHover();
    }
    UlvoAppWindow::mouseMoveEvent(event);
}

// Joystick ---------------------------------------------------------------------------------

void LiveviewWidget::OnEnableJoyPtzCtrlMode(bool blEnable)
{
    emit SigSetFocusStyle(blEnable);
}

void LiveviewWidget::SlotSetFocusStyle(bool blJoystickPtzControl)
{
    // Steering is granted only on a playable cell, which also proves the index valid for the
    // m_Views access in the branch below.
    m_blJoystickPtz = blJoystickPtzControl && IsTilePlayable(m_IdxFocus);
    m_JoyAxis[0].Clear();
    const bool valid = m_IdxFocus >= 0 && m_IdxFocus < m_Views.size();
    if (m_blJoystickPtz) {
        QWidget* tile = m_Views[m_IdxFocus]->GetWidget();
        // The pointer is hidden only when it is over the steered tile. Qt stacks override cursors
        // and the restore takes off one, so a second must not be set.
        if (tile->rect().contains(tile->mapFromGlobal(QCursor::pos())) && !QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::BlankCursor);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        if (valid)
            m_Views[m_IdxFocus]->RefreshOsdHover();
    }
    m_pFocusFrame->SetFocusStyle(m_blJoystickPtz ? 2 : 0);
    if (valid)
        m_Views[m_IdxFocus]->ShowJoystickIcon(m_blJoystickPtz);
}

void LiveviewWidget::OnJoyMoveFocus(int ValueX, int ValueY)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_Layout.IsOneScreenMode() || now - m_nLastJoyPtzMs < JOY_FOCUS_AFTER_PTZ_MS || m_IdxFocus < 0 ||
        m_IdxFocus >= m_Views.size())
        return;
    // Integer division turns values between -7 and 7 into 0, which ignores a slight push.
    int x = ValueX / 8;
    int y = ValueY / 8;
    // A clearly vertical or horizontal push keeps one axis.
    if (qAbs(y) > 1.2 * qAbs(x))
        x = 0;
    else if (qAbs(x) > 1.2 * qAbs(y))
        y = 0;
    const QRect r = m_Views[m_IdxFocus]->GetWidget()->geometry();
    const int dx = m_JoyAxis[0].Step(x, r.width());
    const int dy = m_JoyAxis[1].Step(y, r.height());
    // Starts 10 pixels inside the focused cell, so without a large enough step the probe stays
    // there and FocusFoundTile does nothing.
    QPoint probe(r.x() + 10 + dx, r.y() + 10 + dy);
    QRect all;
    for (MediaView* view : m_Views) {
        QWidget* widget = view->GetWidget();
        // Hidden and zero-sized tiles are left out, or they could stretch the area the probe wraps
        // around in.
        if (widget->isVisibleTo(GetContentWidget()) && widget->width() > 0 && widget->height() > 0)
            all = all.united(widget->geometry());
    }
    // Leaving on one side enters 10 pixels inside the other. If the tiles span x = 0 to 799, a
    // probe at -5 becomes 789 and one at 805 becomes 10.
    if (probe.x() < all.left())
        probe.setX(all.right() - 10);
    else if (probe.x() > all.right())
        probe.setX(all.left() + 10);
    if (probe.y() < all.top())
        probe.setY(all.bottom() - 10);
    else if (probe.y() > all.bottom())
        probe.setY(all.top() + 10);
    FocusFoundTile(TileAt(probe));
}

bool LiveviewWidget::IsTopWindow() const
{
    return GetShellTopWindow() == this;
}

void LiveviewWidget::SlotAxisAction(QList<int> Axis, int Speed)
{
    // The size check covers the three axis values read when steering.
    if (!IsTopWindow() || Axis.size() < 3)
        return;
    if (m_blJoystickPtz)
        emit SigJoyPtz(Axis[0], Axis[1], Axis[2], Speed);
    else
        emit SigJoyMoveFocus(Axis[0], Axis[1]);
}

void LiveviewWidget::SlotButtonAction(JS_SETTING_ITEM_PAIR Option)
{
    // Keeps a window that is connected but not on top from acting on the same button press.
    if (!GetMainWindow() || !IsTopWindow())
        return;
    switch (Option.first) {
    case 1:
        emit SigSetFocusStyle(!m_blJoystickPtz);
        break;
    case 3:
        emit SigJoystickOneScreen();
        break;
    case 4:
        OnGetSnapshot();
        break;
    case 6:
        emit SigJoystickShowInfo();
        break;
    case 7:
        emit SigJoyFixAspectRatio();
        break;
    case 8:
        emit SigJoystickFullScreen();
        break;
    case 9:
        emit SigJoyManualRecord();
        break;
    case 5:
        emit SigJoystickHome();
        break;
    case 10:
        emit SigJoystickPlayPause();
        break;
    case 11:
        // The panel is opened first, so the user sees which preset the button picks.
        m_Panels[PANEL_PTZ]->SetCollapsed(false);
        if (Option.second == 1) {
            emit SigJoystickNextPreset(1);
        } else if (Option.second == 2) {
            emit SigJoystickPrevPreset(-1);
        } else {
            // Values 1 and 2 mean next and previous, so the presets themselves start at 3: a value
            // of 5 selects index 2.
            m_pPresetCombo->SetCurrentIndex(Option.second - 3, false);
            emit SigJoystickPreset(Option.second - 3);
        }
        break;
    case 12:
        m_Panels[PANEL_PTZ]->SetCollapsed(false);
        // Patrols are numbered from 1 here and the chooser from 0, so a value of 1 selects index
        // 0.
        m_pPatrolCombo->SetCurrentIndex(Option.second - 1, false);
        emit SigJoystickPatrol(Option.second - 1);
        break;
    case 13:
        emit SigJoyAutoPan(Option.second);
        break;
    case 14:
        emit SigJoyObjTracking(Option.second);
        break;
    case 15:
        emit SigJoyDO(Option.second - 1);
        break;
    case 16:
        emit SigJoyAO(Option.second == 1 ? 0 : Option.second);
        break;
    default:
        break;
    }
}

void LiveviewWidget::ConnectJoystick(bool connect)
{
    // Old connections go first, so connecting twice does not deliver each button press twice.
    // Passing false, or having no joystick, ends with none.
    for (const QMetaObject::Connection& c : m_JoystickConnections)
        disconnect(c);
    m_JoystickConnections.clear();
    JoystickController* joystick = connect ? GetShellJoystick() : nullptr;
    if (!joystick)
        return;
    // The connections are kept so that the next call can remove exactly these. The full-screen
    // signal's value is ignored: it can only leave full screen, and LeaveFullScreen does nothing
    // when the window is not in it.
    m_JoystickConnections << QObject::connect(joystick, &JoystickController::SigButtonAction, this,
                                              &LiveviewWidget::SlotButtonAction)
                          << QObject::connect(joystick, &JoystickController::SigAxisAction, this,
                                              &LiveviewWidget::SlotAxisAction)
                          << QObject::connect(joystick, &JoystickController::SigToggleFullScreen, this,
                                              [this](bool) { LeaveFullScreen(); });
}

void LiveviewWidget::OnPlayPause(bool blPause)
{
    if (!IsTilePlayable(m_IdxFocus))
        return;
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "m_IdxFocus=[%d] blPause=[%d]", m_IdxFocus, blPause);
    MediaView* view = m_Views[m_IdxFocus];
    // The view's paused state is set even when it has no player yet; OnTogglePlayPause reads this
    // state to choose the next action.
    view->SetPaused(blPause);
    if (CMediaPlayer* player = view->GetPlayer()) {
        if (blPause)
            player->Pause();
        else
            player->Play();
    }
}

void LiveviewWidget::OnTogglePlayPause()
{
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        OnPlayPause(!m_Views[m_IdxFocus]->IsPaused());
}

void LiveviewWidget::OnGetSnapshot()
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return;
    if (UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer())
        tile->SlotSnapshot();
}

void LiveviewWidget::OnEmapWaitIconHidden()
{
    // Forced, because the index is the same and DoFocusView would otherwise stop before the frame
    // and the tile's focus mark.
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        DoFocusView(m_IdxFocus, true);
}

void LiveviewWidget::SlotJoyFixAspectRatio()
{
    m_ActionButtons[2]->toggle();
}

void LiveviewWidget::SlotJoyManualRecord()
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return;
    UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer();
    // Recording goes through the tile's own button, so the joystick takes the same path as a click
    // there.
    if (UlvoOsdPanel* osd = tile ? tile->GetOsdPanel() : nullptr)
        osd->PostButtonClick(UlvoOsdPanel::BTN_MANUAL_RECORDING);
}

void LiveviewWidget::SlotJoyDO(int Index)
{
    // Opens the panel before the index is checked, so it shows even when the device has no such
    // output.
    m_Panels[PANEL_DO]->SetCollapsed(false);
    if (m_pDoCombo->Count() <= Index || Index < 0)
        return;
    // The output must be selected before the click, since a refill of the chooser leaves no row
    // selected.
    m_pDoCombo->SetCurrentIndex(Index, false);
    m_pDoTriggerBtn->click();
}

void LiveviewWidget::SlotJoyAO(int Index)
{
    m_Panels[PANEL_AUDIO]->SetCollapsed(false);
    if (!m_pAudioCombo->isEnabled() || m_pAudioCombo->Count() <= Index || Index < 0)
        return;
    // An entry that is already current is not selected again, but the button is clicked in either
    // case.
    if (m_pAudioCombo->CurrentIndex() != Index)
        m_pAudioCombo->SetCurrentIndex(Index, false);
    m_pAudioBtn->click();
}
