// The tray of the task bar: its buttons, the message badge, the search box that replaces
// the tray while the main menu is open, and what the buttons show of the server's state.
#include "main/desktop/TaskBar/TaskBar.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/Module/NonRecCamAppHook.h"
#include "main/desktop/TaskBar/ResourceMonitor.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueueMsgInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <utility>

namespace {
// Qt does not evaluate style sheet rules again when an object name or dynamic property changes.
// Code that changes either to switch a button's look has to call this afterwards.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QWidget* MakeSeparator(QWidget* parent)
{
    auto* split = new QWidget(parent);
    split->setObjectName(QStringLiteral("TaskBarSplit"));
    split->setAttribute(Qt::WA_StyledBackground);
    split->setFixedSize(2, 28);
    return split;
}

// Works in global coordinates because the event may have gone to any widget. A null or hidden
// widget is never hit, so callers treat such a click as one outside it.
bool IsOver(QWidget* widget, const QPoint& global)
{
    return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global));
}
} // namespace

// Creates the button inside m_pTrayRow, so the row must exist first. Without a focus policy a
// click on the tray leaves the keyboard focus where it was.
UlvoBaseButton* TaskBar::MakeTrayButton(const char* name, bool checkable)
{
    auto* button = new UlvoBaseButton(m_pTrayRow);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(32, 32);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Runs once from the constructor, after m_pBar has its layout. The widgets come first, then the
// row's order, then the connections to the long-lived managers; the calls at the end touch nearly
// all of the buttons and so have to stay last.
void TaskBar::BuildTray()
{
    m_pSearchArea = new QWidget(m_pBar);
    m_pSearchBox = new UlvoFilterTextBar(m_pSearchArea);
    m_pSearchBox->setFixedWidth(250);
    connect(m_pSearchBox, &QLineEdit::textChanged, this, &TaskBar::SigFilterMainMenuApp);
    auto* searchLayout = new QHBoxLayout(m_pSearchArea);
    searchLayout->setContentsMargins(0, 0, 10, 0);
    searchLayout->addWidget(m_pSearchBox, 0, Qt::AlignVCenter);

    m_pTrayArea = new QWidget(m_pBar);
    m_pTrayArea->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pTrayArea->setFixedHeight(40);
    m_pTrayRow = new QWidget(m_pTrayArea);
    m_pTrayRow->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pTrayRow->setFixedHeight(40);
    m_pResourceMonitor = new ResourceMonitor(m_pTrayArea);
    m_pResourceMonitor->setFixedSize(178, 40);
    m_pResourceMonitor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The monitor starts switched off; SlotSetResMonEnabled turns it on.
    m_pResourceMonitor->SetMonitorEnabled(false);
    auto* trayLayout = new QHBoxLayout(m_pTrayArea);
    trayLayout->setContentsMargins(0, 0, 0, 0);
    trayLayout->setSpacing(0);
    trayLayout->addWidget(m_pResourceMonitor);
    trayLayout->addSpacing(12);
    trayLayout->addWidget(m_pTrayRow);

    m_pFullScreenBtn = MakeTrayButton("FullScreenOn", true);
    // Uses clicked, not toggled: setChecked emits no clicked, so SetBtnChecked can correct the
    // button without switching the screen mode again.
    connect(m_pFullScreenBtn, &QAbstractButton::clicked, this, &TaskBar::SlotSetFullScreen);
    m_pJoystickBtn = MakeTrayButton("Joystick", true);
    m_pJoystickBtn->hide();
    connect(m_pJoystickBtn, &QAbstractButton::clicked, this, &TaskBar::SlotJoystickBtnClicked);
    m_pUserBtn = MakeTrayButton("User", true);
    // The menu follows the state after the click. SlotBtnOptionUncheck only calls setChecked, so
    // it resets the button without reaching this handler.
    connect(m_pUserBtn, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_pUserMenu)
            m_pUserMenu->setVisible(on);
    });
    m_pMessageBtn = MakeTrayButton("Message", true);
    m_pDownloadBtn = new UlvoAnimatedButton(
        ScalePath(QStringLiteral(":/TaskBar/images/%x/TaskBtn/tray_icon_download.gif")), m_pTrayRow);
    m_pDownloadBtn->setObjectName(QStringLiteral("Download"));
    m_pDownloadBtn->setFixedSize(32, 32);
    m_pDownloadBtn->setProperty("FileDownloading", true);
    m_pDownloadBtn->hide();
    connect(m_pDownloadBtn, &QAbstractButton::clicked, this, &TaskBar::ShowDownloadList);
    m_pAdvancedBtn = MakeTrayButton("AdvancedSetting", true);
    connect(m_pAdvancedBtn, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_pApplicationMenu)
            m_pApplicationMenu->setVisible(on);
    });
    m_pCmsLockBtn = MakeTrayButton(GetCmsRole()->IsLocked() ? "CmsLock" : "CmsUnlock", true);
    // Stays disabled until SlotUpdateLockBtn has checked the user's rights.
    m_pCmsLockBtn->setEnabled(false);
    connect(m_pCmsLockBtn, &QAbstractButton::clicked, this, &TaskBar::SlotCreateCmsApp);
    m_pDesktopWidgetBtn = MakeTrayButton("DesktopWidget", true);
    // Qt emits pressed, then toggled, then clicked. The press notes whether the panel is covered,
    // the toggled slot uses that note, and clicked drops it so that it can't leak into a later
    // change made by code.
    connect(m_pDesktopWidgetBtn, &QAbstractButton::pressed, this,
            [this] { m_blRaiseCoveredPanel = m_pDesktopWidgetBtn->isChecked() && IsWidgetPanelCovered(); });
    connect(m_pDesktopWidgetBtn, &QAbstractButton::toggled, this, &TaskBar::SlotSetDesktopWidgetVisible);
    connect(m_pDesktopWidgetBtn, &QAbstractButton::clicked, this, [this] { m_blRaiseCoveredPanel = false; });
    m_pNonRecBtn = new UlvoFlatButton(m_pTrayRow);
    m_pNonRecBtn->setObjectName(QStringLiteral("NonRecMode"));
    m_pNonRecBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pNonRecBtn->hide();
    connect(m_pNonRecBtn, &QAbstractButton::clicked, this, &TaskBar::SlotCreateCamApp);

    // Right to left: the first added ends up rightmost.
    auto* row = new QHBoxLayout(m_pTrayRow);
    row->setDirection(QBoxLayout::RightToLeft);
    row->setContentsMargins(0, 2, 12, 4);
    row->setSpacing(12);
    for (QWidget* item :
         {static_cast<QWidget*>(m_pAdvancedBtn), static_cast<QWidget*>(m_pFullScreenBtn), MakeSeparator(m_pTrayRow),
          static_cast<QWidget*>(m_pNonRecBtn), static_cast<QWidget*>(m_pDesktopWidgetBtn),
          static_cast<QWidget*>(m_pUserBtn), static_cast<QWidget*>(m_pMessageBtn),
          static_cast<QWidget*>(m_pJoystickBtn), static_cast<QWidget*>(m_pCmsLockBtn), MakeSeparator(m_pTrayRow),
          static_cast<QWidget*>(m_pDownloadBtn)})
        row->addWidget(item, 0, Qt::AlignVCenter);

    // The badge is not in the row's layout because it overlaps the message button; PlaceBadge
    // positions it by hand.
    m_pBadge = new UlvoFlatButton(m_pTrayRow);
    m_pBadge->setFixedSize(19, 14);
    m_pBadge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pBadge->hide();
    // The badge takes the clicks that fall on it, so it has to hand them to the button beneath.
    connect(m_pBadge, &QAbstractButton::clicked, m_pMessageBtn, &QAbstractButton::click);

    // The cast relies on the constructor having given m_pBar a QHBoxLayout. Both areas land behind
    // its stretch, and SetTrayVisible shows one of them at a time.
    auto* barLayout = static_cast<QHBoxLayout*>(m_pBar->layout());
    barLayout->addWidget(m_pSearchArea);
    barLayout->addWidget(m_pTrayArea);

    connect(TaskQueue::Instance(), &TaskQueue::SigUpdateTaskQueueBadge, this, &TaskBar::SlotUpdateTaskQueueBadge);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigNonRecModeChanged, this, &TaskBar::SlotUpdateNonRecMode);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigHasNewClientUpdate, this,
            &TaskBar::SlotSetAdvanceMenuHasUpdate);
    connect(GetCmsRole(), &UlvoCmsRole::SigCmsInfoLoaded, this, &TaskBar::SlotUpdateLockBtn);
    // Joins two signals: when JoystickLogCallback emits the first, the task queue manager emits
    // its own request to query the list.
    connect(this, &TaskBar::SigUpdateJoystickTaskQueueDone, TaskQueueMgr::Instance(),
            &TaskQueueMgr::SigForceToQueryTaskQueueList);
    connect(GlobalStore::GetTqInfo(), &UlvoTqInfo::SigLoadTqInfoDone, this, &TaskBar::SlotUpdateLockBtn);
    connect(FileDownloadMgr::Instance(), &FileDownloadMgr::SigNewTaskCreated, this, &TaskBar::OnDownloadStarted);
    connect(FileDownloadMgr::Instance(), &FileDownloadMgr::SigAllNonPausedTaskFinished, this,
            &TaskBar::OnDownloadsFinished);

    SlotSetAdvanceMenuHasUpdate(false);
    SetTrayVisible(true);
    TaskQueue::Instance()->SetTaskBarButton(m_pMessageBtn);
    Retranslate();
}

void TaskBar::SetTrayMenus(QWidget* userMenu, QWidget* applicationMenu, QWidget* joystickMenu)
{
    // Held in guarded pointers: a menu deleted elsewhere reads as null in the click handlers and
    // in HandleGlobalEvent.
    m_pUserMenu = userMenu;
    m_pApplicationMenu = applicationMenu;
    m_pJoystickMenu = joystickMenu;
}

UlvoBaseButton* TaskBar::GetTrayButton(int kind) const
{
    switch (kind) {
    case TRAY_FULL_SCREEN:
        return m_pFullScreenBtn;
    case TRAY_USER:
        return m_pUserBtn;
    case TRAY_MESSAGE:
        return m_pMessageBtn;
    case TRAY_JOYSTICK:
        return m_pJoystickBtn;
    case TRAY_APPLICATION:
        return m_pAdvancedBtn;
    case TRAY_CMS_LOCK:
        return m_pCmsLockBtn;
    case TRAY_DESKTOP_WIDGET:
        return m_pDesktopWidgetBtn;
    default:
        // Numbers without a button, such as 4 or 7, give null, and SetBtnChecked then does
        // nothing.
        return nullptr;
    }
}

void TaskBar::SetBtnChecked(int kind, bool checked)
{
    if (UlvoBaseButton* button = GetTrayButton(kind)) {
        // For the desktop widget button a real change also shows or minimises the panel, because
        // that button is wired to toggled. SetDesktopWidgetBtnChecked changes the look alone.
        button->setChecked(checked);
        button->update();
    }
}

void TaskBar::SetDesktopWidgetBtnChecked(bool checked)
{
    // Keeps toggled from reaching SlotSetDesktopWidgetVisible. The earlier blocking state is put
    // back rather than simply cleared, so a caller that had already blocked the signals keeps them
    // blocked.
    const bool blocked = m_pDesktopWidgetBtn->blockSignals(true);
    m_pDesktopWidgetBtn->setChecked(checked);
    m_pDesktopWidgetBtn->blockSignals(blocked);
}

void TaskBar::SlotBtnOptionUncheck()
{
    m_pUserBtn->setChecked(false);
}

void TaskBar::SlotBtnAdvanceUncheck()
{
    m_pAdvancedBtn->setChecked(false);
}

void TaskBar::SlotBtnDesktopWidgetUncheck()
{
    // If the button was checked, toggled fires and SlotSetDesktopWidgetVisible minimises the
    // panel; if it was already unchecked, nothing happens.
    m_pDesktopWidgetBtn->setChecked(false);
}

void TaskBar::SetTrayVisible(bool blVisible)
{
    m_pTrayArea->setVisible(blVisible);
    m_pSearchArea->setVisible(!blVisible);
    // Clearing a non-empty box emits textChanged, which goes out as SigFilterMainMenuApp with an
    // empty text, so no old filter outlasts the switch.
    m_pSearchBox->clear();
}

void TaskBar::Retranslate()
{
    // The non-recording button is not listed: its text depends on the mode and a camera count, and
    // SlotUpdateNonRecMode sets it.
    const std::pair<QWidget*, const char*> tips[] = {
        {m_pFullScreenBtn, "tq_client_full_screen"},
        {m_pJoystickBtn, "joystick_joystick"},
        {m_pUserBtn, "options_account"},
        {m_pMessageBtn, "tq_common_messages"},
        {m_pDownloadBtn, "edge_storage_download_list"},
        {m_pAdvancedBtn, "tq_common_application"},
        {m_pCmsLockBtn, "tq_centralized_security_lock"},
        {m_pDesktopWidgetBtn, "widget_widget_view"},
    };
    for (const auto& tip : tips)
        tip.first->setToolTip(GetTextByKey(QString::fromLatin1(tip.second)));
    m_pResourceMonitor->Retranslate();
}

void TaskBar::RelayoutTray(QWidget* button, bool visible)
{
    // Painting is held back so that the half-moved tray never shows.
    setUpdatesEnabled(false);
    button->setVisible(visible);
    // The row sits inside the area, so its size has to be settled first.
    m_pTrayRow->adjustSize();
    m_pTrayArea->adjustSize();
    // The layout doesn't move the badge, so a visible one must be placed again whenever the
    // buttons shift.
    if (m_pBadge->isVisible())
        PlaceBadge();
    setUpdatesEnabled(true);
}

// The layouts are settled here rather than by running the event loop: the count comes from a
// reply's handler, and an event run inside it (a SIGTERM's close among them) could delete the
// bar under its own call.
void TaskBar::PlaceBadge()
{
    // Activating applies pending layout changes at once; otherwise the message button's position
    // could still be the old one.
    m_pTrayRow->layout()->activate();
    m_pTrayArea->layout()->activate();
    m_pTrayRow->adjustSize();
    m_pTrayArea->adjustSize();
    // With the message button at (100, 3) the badge goes to (116, 20). Being 19 by 14 on a
    // 32-pixel button, it sticks out 3 pixels on the right and ends 1 pixel above the bottom.
    m_pBadge->move(m_pMessageBtn->pos() + QPoint(16, 17));
}

void TaskBar::SlotUpdateTaskQueueBadge(int NewNotifyCnt)
{
    // Keeps the real number even where the badge can't show it: at 250 GetBadgeCount returns 250
    // and the picture is 99_plus.
    m_nBadgeCount = NewNotifyCnt;
    if (NewNotifyCnt <= 0) {
        m_pBadge->hide();
        return;
    }
    // Picks the picture's file name, padded to two digits: 7 gives 07, 42 gives 42, and 100 or
    // more gives 99_plus.
    const QString name = NewNotifyCnt >= 100 ? QStringLiteral("99_plus")
                                             : QStringLiteral("%1").arg(NewNotifyCnt, 2, 10, QLatin1Char('0'));
    // Needed before show(), since RelayoutTray does not move a badge while it is hidden.
    PlaceBadge();
    // arg() fills only %1; the %x stays in the path for ScalePath.
    m_pBadge->setStyleSheet(
        ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Notification/%1.png);}").arg(name)));
    m_pBadge->raise();
    m_pBadge->show();
}

void TaskBar::HandleGlobalEvent(QObject* target, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // The badge lies over the button: the button keeps its hover look under it.
        m_pMessageBtn->setAttribute(Qt::WA_UnderMouse, target == m_pBadge || target == m_pMessageBtn);
        m_pMessageBtn->update();
        break;
    case QEvent::MouseButtonRelease: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        // click() unchecks the button and emits clicked(false), so the menu closes through the
        // same handler as for a user's click. If the release is on the button itself, click() also
        // clears its pressed state, so the release that follows does not check it again.
        if (m_pUserBtn->isChecked() && !IsOver(m_pUserMenu, global))
            m_pUserBtn->click();
        // Unlike the other two, this button can be checked with its menu closed, namely while a
        // joystick setting window is open. Only a visible menu may therefore trigger the click.
        if (m_pJoystickBtn->isChecked() && m_pJoystickMenu && m_pJoystickMenu->isVisible() &&
            !IsOver(m_pJoystickMenu, global))
            m_pJoystickBtn->click();
        if (m_pAdvancedBtn->isChecked() && !IsOver(m_pApplicationMenu, global))
            m_pAdvancedBtn->click();
        break;
    }
    case QEvent::MouseButtonPress: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        // The menu is null until ShowAppContextMenu has run once; hiding one that is already
        // hidden does nothing.
        if (m_pContextMenu && !IsOver(m_pContextMenu, global))
            m_pContextMenu->hide();
        break;
    }
    default:
        break;
    }
}

void TaskBar::SlotSetFullScreen(bool blFullScreen)
{
    // The name tells what the next click does: FullScreenOff while the screen is full. The checked
    // state is left alone here.
    m_pFullScreenBtn->setObjectName(blFullScreen ? QStringLiteral("FullScreenOff") : QStringLiteral("FullScreenOn"));
    Repolish(m_pFullScreenBtn);
    emit SigClickFullScreen(blFullScreen);
}

void TaskBar::SlotUpdateNonRecMode(bool blNonRecMode, int CamNonRecCnt)
{
    // The mode outranks the count: while it is on the button is a disabled notice. With the mode
    // off and a count of 3 it becomes clickable, names the 3 in its tooltip and opens the camera
    // app. With the mode off and a count of 0 it disappears.
    if (blNonRecMode) {
        m_pNonRecBtn->setEnabled(false);
        m_pNonRecBtn->setToolTip(GetTextByKey(QStringLiteral("tq_common_non_rec_mode_msg")));
    } else if (CamNonRecCnt > 0) {
        m_pNonRecBtn->setEnabled(true);
        m_pNonRecBtn->setToolTip(GetTextByKey(QStringLiteral("camera_cam_rec_storage_removed_msg"))
                                     .replace(QStringLiteral("{0}"), QString::number(CamNonRecCnt)));
    }
    RelayoutTray(m_pNonRecBtn, blNonRecMode || CamNonRecCnt != 0);
}

void TaskBar::SlotCreateCamApp()
{
    // The search below finds a new window only if the signal's receiver creates it during this
    // emit. The hook is then run on the first camera window in the list.
    emit SigCreateApp(PW_CAMERA);
    const NonRecCamAppHook& nonRecCamApp = GetNonRecCamAppHook();
    if (!m_pWinMgr || !nonRecCamApp)
        return;
    for (UlvoAppWindow* app : m_pWinMgr->GetAppWindows())
        if (app->GetAppType() == PW_CAMERA) {
            nonRecCamApp(app);
            return;
        }
}

void TaskBar::SlotCreateCmsApp()
{
    // A click on the checked button has just unchecked it; this puts the check back, as the window
    // stays open.
    m_pCmsLockBtn->setChecked(true);
    if (!m_pWinMgr)
        return;
    // Called twice: before creating, to avoid a second window, and afterwards, to find the new
    // one.
    const auto openCms = [this] {
        for (UlvoAppWindow* app : m_pWinMgr->GetAppWindows())
            if (app->GetAppType() == PW_CMS)
                return app;
        return static_cast<UlvoAppWindow*>(nullptr);
    };
    if (openCms())
        return;
    m_pWinMgr->CreateApp(PW_CMS, Json::Value());
    // Closing the window unchecks the button.
    if (UlvoAppWindow* window = openCms())
        connect(window, &QObject::destroyed, m_pCmsLockBtn, &QAbstractButton::toggle);
}

void TaskBar::SlotSetAdvanceMenuHasUpdate(bool blHasUpdate)
{
    m_pAdvancedBtn->setProperty("AdvanceHasUpdate", blHasUpdate);
    Repolish(m_pAdvancedBtn);
}

void TaskBar::SlotUpdateLockBtn()
{
    UlvoCmsRole* cms = GetCmsRole();
    // Pairing decides whether the button shows, the lock decides its name and look, and
    // administrator rights decide whether it can be clicked. The slot runs after either the CMS or
    // the server info has loaded and works all three out again.
    RelayoutTray(m_pCmsLockBtn, cms->IsPaired());
    m_pCmsLockBtn->setObjectName(cms->IsLocked() ? QStringLiteral("CmsLock") : QStringLiteral("CmsUnlock"));
    m_pCmsLockBtn->setEnabled(IsAdminUser());
    Repolish(m_pCmsLockBtn);
}

void TaskBar::SlotSetResMonEnabled(bool blEnabled)
{
    m_pResourceMonitor->SetMonitorEnabled(blEnabled);
}

void TaskBar::SlotUpdateJoystickBtn(bool blPlugged)
{
    RelayoutTray(m_pJoystickBtn, blPlugged);
}

void TaskBar::OnDownloadStarted()
{
    // isHidden() asks about the button itself. isVisible() would also be false while the whole
    // tray is hidden behind the search box.
    if (m_pDownloadBtn->isHidden())
        RelayoutTray(m_pDownloadBtn, true);
    m_pDownloadBtn->setProperty("FileDownloading", true);
    Repolish(m_pDownloadBtn);
    m_pDownloadBtn->PlayAnimation();
}

void TaskBar::OnDownloadsFinished()
{
    // The button stays in the tray so that the list can still be opened; ShowDownloadList arranges
    // its removal.
    m_pDownloadBtn->StopAnimation();
    m_pDownloadBtn->setProperty("FileDownloading", false);
    Repolish(m_pDownloadBtn);
}

void TaskBar::ShowDownloadList()
{
    DownloadHistory* window = DownloadHistory::ShowWindow();
    if (!window)
        return;
    // Once the list window is gone the button has no more use, unless tasks are still pending.
    // With the bar as context object, the handler is dropped if the bar goes first.
    connect(window, &QObject::destroyed, this, [this] {
        if (FileDownloadMgr::Instance()->GetPendingTaskCount() == 0)
            RelayoutTray(m_pDownloadBtn, false);
    });
}

// ---- Desktop widget panel ----

void TaskBar::SetUserSettingMgr(UserSettingMgr* mgr)
{
    m_pUserSettingMgr = mgr;
    // Qt::UniqueConnection keeps the slot from running twice per load when the same manager is set
    // again.
    if (mgr)
        connect(mgr, &UserSettingMgr::SigUserSettingLoaded, this, &TaskBar::SlotUserSettingLoaded,
                Qt::UniqueConnection);
}

DesktopWidgetPanel* TaskBar::GetExistingWidgetPanel() const
{
    return m_pWidgetPanel;
}

DesktopWidgetPanel* TaskBar::GetDesktopWidgetPanel()
{
    // Returns null as long as there is neither a panel nor a settings manager, so callers have to
    // check the result.
    if (m_pWidgetPanel || !m_pUserSettingMgr)
        return m_pWidgetPanel;
    // The lambdas capture this local pointer, not the bar. The panel thus keeps using the manager
    // it was created with, even if another is set later, and that manager must live as long as the
    // panel uses it.
    UserSettingMgr* settings = m_pUserSettingMgr;
    WidgetPanelSettings access;
    access.get = [settings] { return settings->GetMiniWidgetState(); };
    access.set = [settings](const MiniWidgetPanelState& state) { settings->SetMiniWidgetState(state); };
    access.apply = [settings] { settings->ApplySettings(); };
    m_pWidgetPanel = new DesktopWidgetPanel(access);
    // Minimising from the panel's own title unchecks the button, whose toggled signal then leads
    // to SlotSetDesktopWidgetVisible(false).
    connect(m_pWidgetPanel, &UlvoBaseWindow::SigMinimizeClicked, this, &TaskBar::SlotBtnDesktopWidgetUncheck);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(m_pWidgetPanel);
    // The new panel starts out of sight; the caller decides whether to show it.
    if (m_pWinMgr)
        m_pWinMgr->MinimizeWin(m_pWidgetPanel);
    else
        m_pWidgetPanel->hide();
    return m_pWidgetPanel;
}

// Without a window manager the stacking order is unknown, and the panel counts as not covered.
bool TaskBar::IsWidgetPanelCovered() const
{
    return m_pWidgetPanel && m_pWidgetPanel->isVisible() && m_pWinMgr &&
           m_pWinMgr->GetTopWindow() != m_pWidgetPanel.data();
}

// Runs on each change of the widget button and directly after the settings have loaded. It creates
// the panel if needed, even when the request is to hide it.
void TaskBar::SlotSetDesktopWidgetVisible(bool blVisible)
{
    DesktopWidgetPanel* panel = GetDesktopWidgetPanel();
    if (!panel)
        return;
    // The operator sees no panel under the "on" button when a window lies over it (the
    // default app opened after it, say): the click brings it up and the button stays on.
    if (!blVisible && std::exchange(m_blRaiseCoveredPanel, false) && IsWidgetPanelCovered()) {
        // Done with signals blocked; a plain setChecked(true) would emit toggled and enter this
        // slot again. Example: the button is on and a camera window covers the panel. The press
        // sets the flag, toggled(false) arrives here, the button goes back on and the panel is
        // shown and raised.
        SetDesktopWidgetBtnChecked(true);
        blVisible = true;
    }
    // In a standalone app the panel is put away even when it was asked to be visible.
    if (!blVisible || IsHostStandaloneApp()) {
        if (m_pWinMgr)
            m_pWinMgr->MinimizeWin(panel);
        else
            panel->hide();
        return;
    }
    if (m_pWinMgr)
        m_pWinMgr->ShowWin(panel);
    else
        panel->show();
    panel->raise();
    if (QWidget* main = GetHostMainWidget())
        main->update();
    panel->Redock();
}

void TaskBar::SlotUserSettingLoaded()
{
    if (!m_pUserSettingMgr)
        return;
    const MiniWidgetPanelState state = m_pUserSettingMgr->GetMiniWidgetState();
    // The check is set silently so that the panel is handled once, by the direct call below, and
    // not a second time through toggled.
    if (!state.minimized)
        SetDesktopWidgetBtnChecked(true);
    SlotSetDesktopWidgetVisible(!state.minimized);
}

void TaskBar::CloseDesktopWidgetPanel(const bool& blSkipSave)
{
    // Without a panel the settings hold the saved state as it came: nothing to store.
    if (!m_pWidgetPanel)
        return;
    // Only stored: the session's final flush sends it, and the logout waits for that one.
    if (!blSkipSave)
        m_pWidgetPanel->StoreUserSetting();
    // The member is cleared before close(), so code running during the close finds no panel, and a
    // later GetDesktopWidgetPanel builds a new one. The state has to be stored before this point,
    // while the panel can still be reached.
    DesktopWidgetPanel* panel = m_pWidgetPanel;
    m_pWidgetPanel = nullptr;
    panel->close();
}

// ---- Joystick ----

void TaskBar::SlotUpdateJoystickList(bool blPlugged, JOYSTICK_TYPE Type)
{
    // A set by type: a second plug report for the same type does not raise the count that decides
    // between menu and setting window.
    if (blPlugged)
        m_pluggedJoysticks.insert(Type);
    else
        m_pluggedJoysticks.remove(Type);
    // The menu is for choosing between two or more joysticks. When one of two is unplugged the
    // size falls to 1 and an open menu closes.
    if (m_pJoystickMenu && m_pJoystickMenu->isVisible() && m_pluggedJoysticks.size() <= 1) {
        m_pJoystickMenu->hide();
        m_pJoystickBtn->setChecked(false);
        m_pJoystickBtn->update();
    }
    ReportJoystickPlug(blPlugged, Type);
}

void TaskBar::SlotJoystickBtnClicked(bool blChecked)
{
    // The click has already unchecked the button. If it closed the menu, the button still stays
    // checked while a setting window is open.
    if (!blChecked && m_pJoystickMenu && m_pJoystickMenu->isVisible()) {
        m_pJoystickMenu->hide();
        m_pJoystickBtn->setChecked(m_joystickHooks.isSettingOpen && m_joystickHooks.isSettingOpen());
        m_pJoystickBtn->update();
        return;
    }
    // In the other cases the button ends up checked, even if the click had just unchecked it.
    m_pJoystickBtn->setChecked(true);
    m_pJoystickBtn->update();
    // A single joystick needs no choice, so its setting window opens directly; from two on the
    // menu asks which one.
    if (m_pluggedJoysticks.size() == 1) {
        if (m_joystickHooks.openSetting)
            m_joystickHooks.openSetting(*m_pluggedJoysticks.constBegin());
    } else if (m_pluggedJoysticks.size() >= 2) {
        if (m_pJoystickMenu) {
            m_pJoystickMenu->show();
            m_pJoystickMenu->raise();
        }
    } else {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Joystick icon should be hidden");
    }
}

// Shows a popup on this client and sends the event to the server's log. Types other than the two
// named below are left out of both.
void TaskBar::ReportJoystickPlug(bool plugged, JOYSTICK_TYPE type)
{
    QString model;
    if (type == JOYSTICK_AXIS_T8311)
        model = QStringLiteral("AXIS - T8311");
    else if (type == JOYSTICK_CH_IPD)
        model = QStringLiteral("CH Products - IPD-USB");
    else
        return;
    TaskQueueMsgInfo notice;
    notice.grpType = 15;
    notice.text =
        GetTextByKey(plugged ? QStringLiteral("joystick_msg_pluged") : QStringLiteral("joystick_msg_unpluged"))
            .replace(QStringLiteral("{0}"), model);
    notice.ShowPopup();
    Json::Value params(Json::objectValue);
    // Unplugging uses the number after the one for plugging in: 321913016 instead of 321913015.
    params["logType"] = plugged ? 321913015 : 321913015 + 1;
    params["itemId"] = 0;
    params["param1"] = model.toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("AddLogFromPlugin"), 3, 0, params,
               MakeCustomCallback(this, &TaskBar::JoystickLogCallback));
}

// The signal asks the task queue manager for a fresh list, through the connection made in
// BuildTray. After a failed request there is no new entry to fetch, so nothing is emitted.
void TaskBar::JoystickLogCallback(bool ok, const Json::Value&)
{
    // The task queue shows the server's log of the plug at once.
    if (ok)
        emit SigUpdateJoystickTaskQueueDone();
}
