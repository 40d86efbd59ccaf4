// The window manager closes windows (pooled ones go back to their factory), watches the
// application's mouse presses on the windows, and keeps the apps' badges and the help button.
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopAnimationWidget.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMouseEvent>

void DesktopWinMgr::SlotCloseWin()
{
    auto* app = qobject_cast<UlvoAppWindow*>(sender());
    if (!app || app->IsCloseBlocked())
        return;
    if (app->IsDirty()) {
        UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(app, 1);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, app, &UlvoAppWindow::SigForceClose);
        return;
    }
    CloseWindow(app, true);
}

void DesktopWinMgr::SlotCloseWin(UlvoBaseWindow* pWin)
{
    CloseWindow(pWin, true);
}

void DesktopWinMgr::SlotCloseWin(TaskbarIcon* pIcon)
{
    UlvoBaseWindow* window = GetWindowOfIcon(pIcon);
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Try to close an app that does not alive");
        return;
    }
    CloseWindow(window, true);
}

void DesktopWinMgr::SlotCheckDirtyAndClose(TaskbarIcon* pIcon)
{
    UlvoBaseWindow* window = GetWindowOfIcon(pIcon);
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Try to close an app that does not alive");
        return;
    }
    emit window->SigCloseClicked();
}

void DesktopWinMgr::SlotAppForceClosed()
{
    if (auto* app = qobject_cast<UlvoAppWindow*>(sender()))
        CloseWindow(app, true);
}

void DesktopWinMgr::CloseWindow(UlvoBaseWindow* window, bool hide, bool keepInPool)
{
    if (!window || !(m_stack.contains(window) || m_minimized.contains(window)))
        return;
    TaskbarIcon* icon = m_icons.take(window);
    m_launchParams.remove(window);
    if (hide)
        window->hide();
    disconnect(window, nullptr, this, nullptr);
    if (icon) {
        disconnect(icon, nullptr, window, nullptr);
        icon->Remove(hide);
    }
    if (QPointer<DesktopAnimationWidget> running = m_animations.take(window))
        running->deleteLater();
    UnregisterStickWin(window);
    if (!m_minimized.removeAll(window))
        m_stack.removeAll(window);
    UpdateWindowFocusLook();
    UpdateCheckedIcon();
    // Closing the last visible window shows the desktop.
    if (hide && m_stack.isEmpty())
        HideAllWindows();

    const QList<UlvoBaseWindow*> all = GetAllWindows();
    for (UlvoBaseWindow* w : all)
        if (w != window && w->GetParentAppWin() == window)
            CloseWindow(w, true, keepInPool);

    if (auto* app = qobject_cast<UlvoAppWindow*>(window)) {
        AddOpenCount(app->GetAppType(), -1);
        // Readying a window for its pool resets its state, which rebuilds part of it (a
        // live view's cells): work for an opening that never comes once the program ends.
        AppFactoryBase* factory = keepInPool ? m_factories.value(app->GetAppType()) : nullptr;
        if (factory)
            factory->Recycle(app);
        else
            app->close();
    } else {
        window->close();
    }
    emit SigWindowGone();
}

void DesktopWinMgr::CloseAllWindows(bool keepInPools)
{
    const QList<UlvoBaseWindow*> all = GetAllWindows();
    for (UlvoBaseWindow* w : all)
        CloseWindow(w, false, keepInPools);
    HideAllWindows();
}

// ---- Events ----

void DesktopWinMgr::HandleMainEvent(QObject* target, QEvent* event)
{
    if (m_blShowDesktop || !event)
        return;
    // Every event of the application passes here: only mouse events concern the windows,
    // everything else leaves at once.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        break;
    default:
        return;
    }
    HandleWindowMousePress(target, event);
    const QList<UlvoBaseWindow*> stacked = m_stack;
    for (UlvoBaseWindow* w : stacked)
        if (auto* app = qobject_cast<UlvoAppWindow*>(w))
            app->OnEvent(target, event);
}

void DesktopWinMgr::HandleWindowMousePress(QObject* target, QEvent* event)
{
    if (!event || event->type() != QEvent::MouseButtonPress)
        return;
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
    UlvoBaseWindow* hit = nullptr;
    for (int i = m_stack.size() - 1; i >= 0; --i) {
        UlvoBaseWindow* w = m_stack.at(i);
        if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(global)) {
            hit = w;
            break;
        }
    }
    if (!hit)
        return;
    UlvoBaseWindow* top = GetTopWindow();
    if (hit != top) {
        if (top && top->GetParentModalWin() == hit) {
            top->BlinkShadow();
        } else {
            auto* widget = qobject_cast<QWidget*>(target);
            if (widget && (widget == hit || hit->isAncestorOf(widget)))
                ActivateWindow(hit);
        }
    } else if (IsHostStandaloneApp()) {
        UpdateWindowFocusLook();
    }
}

// ---- Badges and help ----

void DesktopWinMgr::SlotSetBadgeNum(PINNABLE_WINDOW App, int Number)
{
    emit SigBadgeNumChanged(App, Number);
    m_pDesktop->SetBadgeNum(App, Number);
    m_pMainMenu->SetBadgeNum(App, Number);
}

void DesktopWinMgr::SlotSetBadgeAlert(PINNABLE_WINDOW App, bool blAlert)
{
    emit SigBadgeAlertChanged(App, blAlert);
    m_pDesktop->SetBadgeAlert(App, blAlert);
    m_pMainMenu->SetBadgeAlert(App, blAlert);
}

void DesktopWinMgr::SlotOpenHelp()
{
    auto* window = qobject_cast<UlvoBaseWindow*>(sender());
    if (!window) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Cast sender to basewindow failed");
        return;
    }
    emit SigOpenHelp(window->GetHelpPage());
}
