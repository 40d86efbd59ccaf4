// The window manager's stacking of the open windows: raising with their modal chains, focus,
// minimising and restoring with the icon animation, show-desktop, the main menu, and what the
// task-bar buttons do.
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopAnimationWidget.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/DesktopWinMgrParams.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QList>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>

using namespace DesktopWinMgrParams;

namespace {
// The delay between the first click on a task-bar icon and its handling. Clicks that arrive
// meanwhile do not restart the timer; they replace the icon that is waiting.
constexpr int kClickDebounceMs = 10;
} // namespace

// The end of m_stack is the top. While the desktop is shown the stack keeps its hidden windows, so
// the result can be a window that is not visible at the moment.
UlvoBaseWindow* DesktopWinMgr::GetTopWindow() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last();
}

// Returns a new list, the stacked windows from bottom to top and then the minimised ones. The
// raising methods loop over it while they reorder m_stack and m_minimized, which the copy allows.
QList<UlvoBaseWindow*> DesktopWinMgr::GetAllWindows() const
{
    return m_stack + m_minimized;
}

QList<UlvoAppWindow*> DesktopWinMgr::GetAppWindows() const
{
    QList<UlvoAppWindow*> apps;
    for (UlvoBaseWindow* w : GetAllWindows())
        if (auto* app = qobject_cast<UlvoAppWindow*>(w))
            apps.append(app);
    return apps;
}

// m_icons is keyed by window, so this searches it in reverse. An icon without an open window, such
// as a pinned one, gives null, and the callers treat that as no window.
UlvoBaseWindow* DesktopWinMgr::GetWindowOfIcon(TaskbarIcon* icon) const
{
    if (!icon)
        return nullptr;
    for (auto it = m_icons.cbegin(); it != m_icons.cend(); ++it)
        if (it.value() == icon)
            return it.key();
    return nullptr;
}

// While the desktop is shown, the hidden windows stay in m_stack. Before one window comes up
// alone, the others must be listed as minimised, or they would count as stacked though hidden.
// With stack [A, B] and minimised [C], this leaves an empty stack and minimised [C, A, B].
void DesktopWinMgr::LeaveShowDesktop()
{
    if (!m_blShowDesktop)
        return;
    m_minimized += m_stack;
    m_stack.clear();
    m_blShowDesktop = false;
}

// Raises a window together with those that belong to it. The order matters: relatives go up first
// and the window itself after them, then RaiseModalChain puts the boxes of its modal chain above
// it again.
void DesktopWinMgr::ShowWin(UlvoBaseWindow* window)
{
    if (!window)
        return;
    LeaveShowDesktop();
    if (TaskbarIcon* icon = m_icons.value(window)) {
        icon->setChecked(true);
        if (qobject_cast<UlvoAppWindow*>(window))
            RaiseChildWindows(window);
    } else {
        // A window without an icon of its own belongs to another one, so its owner and the owner's
        // other windows come forward with it.
        RaiseSiblingWindows(window);
    }
    BringToFront(window);
    // Needed when the window is blocked by a box or is itself a box; a window outside such a chain
    // is finished after BringToFront.
    if (window->IsModalMasked() || window->GetParentModalWin())
        RaiseModalChain(window);
    window->update();
}

void DesktopWinMgr::SlotShowWin(UlvoBaseWindow* pWin)
{
    ShowWin(pWin);
}

// Minimised children are included, since GetAllWindows lists them too, so showing an app window
// also brings back its child windows.
void DesktopWinMgr::RaiseChildWindows(UlvoBaseWindow* window)
{
    for (UlvoBaseWindow* w : GetAllWindows())
        if (w != window && w->GetParentAppWin() == window)
            BringToFront(w);
}

// The owner and its other windows are raised in their present stacking order, which keeps their
// order among themselves. The given window is skipped because ShowWin raises it last.
void DesktopWinMgr::RaiseSiblingWindows(UlvoBaseWindow* window)
{
    UlvoBaseWindow* owner = window->GetParentAppWin();
    if (!owner)
        return;
    for (UlvoBaseWindow* w : GetAllWindows())
        if (w != window && (w == owner || w->GetParentAppWin() == owner))
            BringToFront(w);
}

void DesktopWinMgr::RaiseModalChain(UlvoBaseWindow* window)
{
    // The windows modal to the outermost window the shown one is modal to, and theirs, are
    // raised over their owners as they were stacked, except that the branch leading to the
    // shown window comes last: so the shown window ends above its siblings (a second box of
    // one window above the first), and the windows modal to it end above it.
    QSet<UlvoBaseWindow*> path{window};
    // Climbs from the shown window to the outermost owner and notes the way. If C is modal to B
    // and B to A, showing C gives the path {C, B, A} and the root A. Meeting a window twice ends
    // the climb, so a circular ownership cannot loop forever.
    UlvoBaseWindow* root = window;
    while (UlvoBaseWindow* up = root->GetParentModalWin()) {
        if (path.contains(up))
            break;
        path.insert(up);
        root = up;
    }
    // The root counts as raised from the start, so the recursion stacks the windows modal to it
    // and does not move the root itself.
    QSet<UlvoBaseWindow*> raised{root};
    UlvoBaseWindow* last = nullptr;
    RaiseModalChildren(root, path, raised, last);
    // If the user brought up a blocked window, the box that ended on top blinks its shadow to show
    // what is waiting for an answer. Nothing blinks when no box was raised.
    if (last && last != window && window->IsModalMasked())
        last->BlinkShadow();
}

// Raises the windows modal to the owner, depth first, so that a box is followed at once by the
// boxes modal to it. The set of raised windows carries through the whole recursion and keeps a
// window from being raised twice; last ends as the topmost one. It calls RaiseOne because
// BringToFront would start this recursion anew.
void DesktopWinMgr::RaiseModalChildren(UlvoBaseWindow* owner, const QSet<UlvoBaseWindow*>& path,
                                       QSet<UlvoBaseWindow*>& raised, UlvoBaseWindow*& last)
{
    // The children are collected before any is raised, because RaiseOne reorders the list they
    // come from.
    QList<UlvoBaseWindow*> children;
    UlvoBaseWindow* onPath = nullptr;
    for (UlvoBaseWindow* w : GetAllWindows()) {
        if (w->GetParentModalWin() != owner || raised.contains(w))
            continue;
        if (path.contains(w))
            onPath = w;
        else
            children.append(w);
    }
    // With boxes B and C modal to A and the path leading to B, the order becomes C, then B,
    // whatever it was before.
    if (onPath)
        children.append(onPath);
    for (UlvoBaseWindow* child : children) {
        // The recursion into an earlier child may have raised this one already.
        if (raised.contains(child))
            continue;
        raised.insert(child);
        RaiseOne(child);
        last = child;
        RaiseModalChildren(child, path, raised, last);
    }
}

// Raises the window and the boxes modal to it, but neither its owner nor its siblings; ShowWin
// adds those. The path is empty here, so the boxes keep their present order.
void DesktopWinMgr::BringToFront(UlvoBaseWindow* window)
{
    if (!window)
        return;
    RaiseOne(window);
    // A window raised over its own question (an app bringing up its open window again, a click
    // on it) would hide the question while the window, masked for it, answers nothing: the
    // windows modal to it, and theirs, go back above it.
    QSet<UlvoBaseWindow*> raised{window};
    UlvoBaseWindow* last = nullptr;
    RaiseModalChildren(window, QSet<UlvoBaseWindow*>(), raised, last);
}

// Puts one window on top and brings the lists, the focus look and the checked icon into line with
// it. The window is taken out of both lists before it is appended, so it stands in one of them,
// once.
void DesktopWinMgr::RaiseOne(UlvoBaseWindow* window)
{
    // The standalone app's window fills the role of the desktop: it takes the focus but is neither
    // raised nor moved in the lists, so windows opened over it stay above.
    if (IsHostStandaloneApp() && window == m_pStandaloneWin) {
        window->SetFocused(true);
        if (GetTopWindow() && GetTopWindow() != window)
            GetTopWindow()->SetFocused(false);
        return;
    }
    QWidget* panel = (!IsHostStandaloneApp() && m_pinnedPanel) ? m_pinnedPanel() : nullptr;
    // An open main menu stays above the window, and otherwise the pinned panel does. The panel
    // itself, when it is the window being raised, goes to the top in the normal way.
    if (IsMainMenuVisible())
        window->stackUnder(m_pMainMenu);
    else if (panel && panel != window)
        window->stackUnder(panel);
    else
        window->raise();
    window->show();
    if (m_pMainWindow)
        m_pMainWindow->update();
    if (auto* app = qobject_cast<UlvoAppWindow*>(window))
        app->Activate();
    // Clears the flag without moving the other entries. ShowWin and SlotRaiseWin therefore call
    // LeaveShowDesktop first, while the flag is still set.
    m_blShowDesktop = false;
    m_stack.removeAll(window);
    m_minimized.removeAll(window);
    m_stack.append(window);
    // Both updates read the end of m_stack, so they must follow the append.
    UpdateWindowFocusLook();
    UpdateCheckedIcon();
}

// The pointer is compared with the lists before it is used, so a window the manager does not hold
// is ignored.
void DesktopWinMgr::SlotRaiseWin(UlvoBaseWindow* pWin)
{
    if (!pWin || !(m_stack.contains(pWin) || m_minimized.contains(pWin)))
        return;
    LeaveShowDesktop();
    BringToFront(pWin);
}

void DesktopWinMgr::ActivateWindow(UlvoBaseWindow* window)
{
    if (!window)
        return;
    LeaveShowDesktop();
    if (TaskbarIcon* icon = m_icons.value(window))
        icon->setChecked(true);
    ShowWin(window);
}

// A click toggles: with stack [A, B], a click on B minimises it and a click on A raises it. A
// minimised window comes back with the animation.
void DesktopWinMgr::HandleWindowClick(UlvoBaseWindow* window)
{
    if (!window)
        return;
    UlvoBaseWindow* top = GetTopWindow();
    // A click while the menu is open closes the menu. If the window is the top app window, that is
    // all; going on would minimise it.
    if (IsMainMenuVisible()) {
        HideMainMenu();
        if (window == top && qobject_cast<UlvoAppWindow*>(window))
            return;
    }
    // Must come before the test for the top window: the top of the stack is hidden now, and a
    // click on its icon would minimise it instead of bringing it back.
    if (m_blShowDesktop) {
        RestoreAnimated(window);
        return;
    }
    // A child window on top counts as its app being on top, so the click minimises the app.
    if (window == top || (top && window == top->GetParentAppWin()))
        MinimizeWin(window);
    else if (!m_minimized.contains(window))
        ShowWin(window);
    else
        RestoreAnimated(window);
}

// Takes the window's children down with it. The loop runs over a copy because it moves entries
// from m_stack to m_minimized.
void DesktopWinMgr::MinimizeWin(UlvoBaseWindow* window)
{
    if (!window)
        return;
    const QList<UlvoBaseWindow*> stacked = m_stack;
    for (UlvoBaseWindow* w : stacked) {
        if (w != window && w->GetParentAppWin() != window)
            continue;
        StartIconAnimation(w, 0);
        w->hide();
        DeactivateHidden(w);
        m_stack.removeAll(w);
        m_minimized.append(w);
    }
    UpdateWindowFocusLook();
    UpdateCheckedIcon();
    // With no window left in the stack, this is the same state as a shown desktop, so the flag and
    // the button are set to match.
    if (m_stack.isEmpty())
        HideAllWindows();
}

// The window takes its place at the top of the lists at once, but it is shown and raised when the
// animation has finished. Without an icon or a parent there is no animation, and it is shown
// directly.
void DesktopWinMgr::RestoreAnimated(UlvoBaseWindow* window)
{
    if (!window)
        return;
    DesktopAnimationWidget* animation = StartIconAnimation(window, 1);
    if (!animation) {
        ShowWin(window);
        return;
    }
    // With the desktop shown over [A, B], restoring A first moves both to the minimised list, then
    // A alone returns: stack [A], minimised [B]. That is why the window is removed from both
    // lists.
    LeaveShowDesktop();
    m_stack.removeAll(window);
    m_minimized.removeAll(window);
    m_stack.append(window);
    UpdateWindowFocusLook();
    UpdateCheckedIcon();
    connect(animation, &DesktopAnimationWidget::SigFinished, this, &DesktopWinMgr::SlotShowWin);
}

// Minimising passes direction 0 and restoring passes 1; the two rectangles are the same for both.
// Returns null when the window has no icon or no parent widget.
DesktopAnimationWidget* DesktopWinMgr::StartIconAnimation(UlvoBaseWindow* window, int direction)
{
    TaskbarIcon* icon = m_icons.value(window);
    if (!window || !icon || !window->parentWidget())
        return nullptr;
    // A window has one animation at a time, so a quick minimise and restore replaces the running
    // one.
    if (QPointer<DesktopAnimationWidget> running = m_animations.value(window)) {
        running->hide();
        running->deleteLater();
    }
    QWidget* parent = window->parentWidget();
    auto* animation = new DesktopAnimationWidget(parent);
    const QRect from(window->pos(), window->size());
    // The icon and the window may have different parents, so the corner goes through global
    // coordinates. An icon 50 wide and 40 high at global (200, 0) has its corner at (200, 39); in
    // a parent starting at global (0, 40) the target is (200, -1), 50 wide and 0 high.
    const QPoint corner = parent->mapFromGlobal(icon->mapToGlobal(icon->rect().bottomLeft()));
    animation->Start(window, from, QRect(corner, QSize(icon->width(), 0)), direction);
    animation->show();
    animation->raise();
    m_animations.insert(window, animation);
    return animation;
}

void DesktopWinMgr::DeactivateHidden(UlvoBaseWindow* window)
{
    // A window no one sees plays and polls nothing: its app stops as when it goes back to
    // its pool, and the next BringToFront activates it again.
    if (auto* app = qobject_cast<UlvoAppWindow*>(window))
        app->Deactivate();
}

// Unlike MinimizeWin, this leaves the windows in m_stack, so their order is kept for
// SlotToggleDesktop to show them again.
void DesktopWinMgr::HideAllWindows()
{
    for (UlvoBaseWindow* w : qAsConst(m_stack)) {
        w->hide();
        DeactivateHidden(w);
    }
    if (m_pMainWindow)
        m_pMainWindow->update();
    m_blShowDesktop = true;
    m_pShowDesktopBtn->setChecked(true);
}

void DesktopWinMgr::SlotToggleDesktop()
{
    HideMainMenu();
    // With nothing stacked there is nothing to hide or bring back; windows minimised one by one
    // stay minimised.
    if (m_stack.isEmpty() || !GetTopWindow()) {
        m_blShowDesktop = true;
        m_pShowDesktopBtn->setChecked(true);
        return;
    }
    if (m_blShowDesktop) {
        // Cleared first so that LeaveShowDesktop, which ShowWin calls, does not move the stack to
        // the minimised list. The copy is walked from the bottom up, so the former top window is
        // shown last.
        m_blShowDesktop = false;
        const QList<UlvoBaseWindow*> stacked = m_stack;
        for (UlvoBaseWindow* w : stacked)
            ShowWin(w);
    } else {
        HideAllWindows();
    }
}

bool DesktopWinMgr::IsMainMenuVisible() const
{
    return m_pMainMenu && m_pMainMenu->isVisible();
}

void DesktopWinMgr::HideMainMenu()
{
    if (IsMainMenuVisible())
        m_pMainMenu->hide();
}

void DesktopWinMgr::SlotToggleMainMenu()
{
    if (!m_pMainMenu)
        return;
    if (m_pMainMenu->isVisible()) {
        m_pMainMenu->hide();
    } else {
        m_pMainMenu->raise();
        m_pMainMenu->show();
    }
}

void DesktopWinMgr::SlotMainMenuVisible(bool blVisible)
{
    // The main menu's search box takes the tray's place while the menu shows.
    if (m_pTaskBar)
        m_pTaskBar->SetTrayVisible(!blVisible);
    emit SigMainMenuVisible(blVisible);
}

// A top window without an icon checks the icon of its owning app window. If neither has one, or
// the stack is empty, the show-desktop button is checked.
void DesktopWinMgr::UpdateCheckedIcon()
{
    UlvoBaseWindow* top = GetTopWindow();
    TaskbarIcon* icon = top ? m_icons.value(top) : nullptr;
    if (!icon && top && top->GetParentAppWin())
        icon = m_icons.value(top->GetParentAppWin());
    (icon ? icon : m_pShowDesktopBtn)->setChecked(true);
}

// With an empty stack the top is null, and so the minimised windows all lose the focus look.
void DesktopWinMgr::UpdateWindowFocusLook()
{
    UlvoBaseWindow* top = GetTopWindow();
    for (UlvoBaseWindow* w : GetAllWindows())
        w->SetFocused(w == top);
}

// ---- Task-bar buttons ----

void DesktopWinMgr::SlotWinIconClicked()
{
    auto* icon = qobject_cast<TaskbarIcon*>(sender());
    if (!icon)
        return;
    // An icon with a window waits for SlotWinClick. Several clicks within the delay share one
    // timer, and the last icon wins, so they do not minimise and restore in turn.
    if (HasWindowForIcon(icon)) {
        QMutexLocker lock(&m_clickMutex);
        m_pPendingClick = icon;
        if (!m_blClickScheduled) {
            m_blClickScheduled = true;
            QTimer::singleShot(kClickDebounceMs, this, &DesktopWinMgr::SlotWinClick);
        }
        return;
    }
    // An icon without a window opens its app: types 1 to 26 through their factory, others through
    // the signal.
    const int type = icon->GetAppType();
    if (IsFactoryType(type))
        SlotCreateApp(static_cast<PINNABLE_WINDOW>(type), Json::Value());
    else
        emit SigCreateWin(static_cast<PINNABLE_WINDOW>(type));
}

void DesktopWinMgr::SlotWinClick()
{
    UlvoBaseWindow* window = nullptr;
    {
        // The icon is resolved now, not at the click. If its window has closed in between, the
        // result is null and HandleWindowClick does nothing.
        QMutexLocker lock(&m_clickMutex);
        window = GetWindowOfIcon(m_pPendingClick.data());
        m_pPendingClick = nullptr;
        m_blClickScheduled = false;
    }
    // Handled outside the lock: the click may open or close windows.
    HandleWindowClick(window);
}

void DesktopWinMgr::SlotWinIconRightClicked(TaskbarIcon* pIcon)
{
    // A window behind others comes forward before the menu opens, while the top one and minimised
    // ones stay as they are. An icon without a window still gets its menu.
    UlvoBaseWindow* window = GetWindowOfIcon(pIcon);
    if (window && window != GetTopWindow() && !m_minimized.contains(window))
        ActivateWindow(window);
    emit SigShowIconContextMenu(pIcon);
    if (m_pTaskBar && pIcon)
        m_pTaskBar->ShowAppContextMenu(pIcon);
}

void DesktopWinMgr::SlotUpdateTaskbarIconToolTip(QString strToolTip)
{
    auto* window = qobject_cast<UlvoBaseWindow*>(sender());
    if (TaskbarIcon* icon = window ? m_icons.value(window) : nullptr)
        icon->SetToolTipText(strToolTip);
}

// The geometry goes to the settings under the app type, not the single window. Type 0 marks a
// window that has none to remember it by.
void DesktopWinMgr::SlotUpdateWinGeom(UlvoBaseWindow* pWin, QRect Geom)
{
    if (pWin && pWin->GetAppType() != 0)
        m_pSettings->UpdateWindowGeometry(pWin->GetAppType(), Geom, pWin->IsMaximized());
}

bool DesktopWinMgr::IsWinMinimized(TaskbarIcon* icon) const
{
    UlvoBaseWindow* window = GetWindowOfIcon(icon);
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Query an app is minimized that does not alive");
        return false;
    }
    // While the desktop is shown, windows still in m_stack count as minimised as well, so
    // SlotRestoreWin brings them back.
    return m_blShowDesktop || m_minimized.contains(window);
}

bool DesktopWinMgr::IsWinMaximized(TaskbarIcon* icon) const
{
    UlvoBaseWindow* window = GetWindowOfIcon(icon);
    return window && window->IsMaximized();
}

bool DesktopWinMgr::IsMaximizable(TaskbarIcon* icon) const
{
    UlvoBaseWindow* window = GetWindowOfIcon(icon);
    return window && window->IsMaximizable();
}

bool DesktopWinMgr::IsPinnable(TaskbarIcon* icon) const
{
    UlvoBaseWindow* window = GetWindowOfIcon(icon);
    if (!window)
        return false;
    // App windows are pinnable by their type; other windows by their own flag.
    return qobject_cast<UlvoAppWindow*>(window) ? true : window->IsPinnable();
}

void DesktopWinMgr::SlotMinimizeWin()
{
    MinimizeWin(qobject_cast<UlvoBaseWindow*>(sender()));
}

void DesktopWinMgr::SlotMinimizeWin(TaskbarIcon* pIcon)
{
    UlvoBaseWindow* window = GetWindowOfIcon(pIcon);
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Try to minimize an app that does not alive");
        return;
    }
    MinimizeWin(window);
}

void DesktopWinMgr::SlotMaximizeWin(TaskbarIcon* pIcon)
{
    UlvoBaseWindow* window = GetWindowOfIcon(pIcon);
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Try to Maximize an app that does not alive");
        return;
    }
    // The window offers a toggle, so one that is maximised already must be left alone or it would
    // shrink.
    if (!window->IsMaximized())
        window->SlotToggleMaximize();
}

void DesktopWinMgr::SlotRestoreWin(TaskbarIcon* pIcon)
{
    UlvoBaseWindow* window = GetWindowOfIcon(pIcon);
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Try to restore an app that does not alive");
        return;
    }
    // A maximised window that was minimised needs two restores: the first brings it back still
    // maximised, the second gives it its normal size.
    if (IsWinMinimized(pIcon))
        RestoreAnimated(window);
    else if (window->IsMaximized())
        window->SlotToggleMaximize();
}
