// The window manager's construction, its app factories and its count of open windows per app;
// opening, placing, stacking, closing and the session's desktop are in the DesktopWinMgr*.cpp
// files beside it, which share its header.
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/ConnectionFinder/ConnectionTypes.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/DesktopWallpaper.h"
#include "main/desktop/TaskBar/DesktopWinMgrParams.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"

#include <QMutexLocker>
#include <QTimer>

using namespace DesktopWinMgrParams;

namespace {
constexpr int kUpdateCheckMs = 86400000;
} // namespace

DesktopWinMgr::DesktopWinMgr(QWidget* mainWindow, TaskBar* taskBar)
    : QObject(mainWindow), m_pTaskBar(taskBar), m_pMainWindow(mainWindow), m_pSettings(new UserSettingMgr)
{
    qRegisterMetaType<PINNABLE_WINDOW>("PINNABLE_WINDOW");
    // An app's button is titled with the app's name, the text its window header shows.
    m_iconToolTip = [](int type) { return GetTaskbarIconTooltip(type); };
    m_iconPath = [](int) { return QString(); };
    m_pSettings->SetAppAllowedCheck([this](int type) {
        // Until the client services answer the user's rights, an app is usable when it is built:
        // an app without its window shows neither in the main menu nor on the desktop. Once the
        // server has told them, an app the user may not open is offered nowhere either.
        if (!IsFactoryType(type) || !HasAppFactory(type))
            return false;
        return GlobalStore::GetTqInfo()->GetInt(QStringLiteral("userPriv"), 0) == 0 || IsAppOpenable(type);
    });

    m_pShowDesktopBtn = new TaskbarIcon(mainWindow);
    m_pShowDesktopBtn->setObjectName(QStringLiteral("ShowDesktop"));
    m_pShowDesktopBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_show_desktop")));
    m_pShowDesktopBtn->setStyleSheet(PlainButtonStyle());
    m_pShowDesktopBtn->setFixedSize(22, 40);
    connect(m_pShowDesktopBtn, &QAbstractButton::clicked, this, &DesktopWinMgr::SlotToggleDesktop);

    m_pMainMenuBtn = new TaskbarIcon(mainWindow);
    m_pMainMenuBtn->setObjectName(QStringLiteral("MainMenu"));
    m_pMainMenuBtn->setAutoExclusive(false);
    m_pMainMenuBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_mainmenu")));
    m_pMainMenuBtn->setStyleSheet(PlainButtonStyle());
    m_pMainMenuBtn->setFixedSize(90, 40);
    connect(m_pMainMenuBtn, &QAbstractButton::clicked, this, &DesktopWinMgr::SlotToggleMainMenu);

    QWidget* area = GetHostDesktopArea() ? GetHostDesktopArea() : mainWindow;
    // The desktop lies under every window and the main menu of the area.
    m_pDesktop = new Desktop(area, m_pSettings.get());
    m_pDesktop->lower();
    m_pDesktop->show();
    qRegisterMetaType<Json::Value>("Json::Value");
    connect(m_pDesktop, &Desktop::SigCreateApp, this,
            qOverload<PINNABLE_WINDOW, const Json::Value&>(&DesktopWinMgr::SlotCreateApp), Qt::QueuedConnection);
    connect(m_pDesktop, &Desktop::SigOpenStandaloneApp, this, &DesktopWinMgr::SigOpenStandaloneApp);
    connect(m_pDesktop, &Desktop::SigOpenCmsOverMask, this, &DesktopWinMgr::OpenCmsOverMask);
    connect(m_pDesktop, &Desktop::SigLogoutClicked, this, &DesktopWinMgr::SigLogoutRequested);
    connect(this, &DesktopWinMgr::SigDesktopWallpaper, m_pDesktop, [this](const QImage& image, bool showLogo) {
        m_pDesktop->SetWallpaperImage(image);
        m_pDesktop->SetShowLogo(showLogo);
    });
    connect(this, &DesktopWinMgr::SigFailoverNotice, m_pDesktop, &Desktop::UpdateFailoverNotice);

    m_pMainMenu = new MainMenu(area, m_pSettings.get());
    m_pMainMenu->SetMainMenuButton(m_pMainMenuBtn);
    m_pMainMenu->hide();
    connect(m_pMainMenu, &MainMenu::SigCreateApp, this, qOverload<PINNABLE_WINDOW>(&DesktopWinMgr::SlotCreateApp));
    connect(m_pMainMenu, &MainMenu::SigVisible, this, &DesktopWinMgr::SlotMainMenuVisible);
    connect(m_pMainMenu, &MainMenu::SigOpenStandaloneApp, this,
            [this](PINNABLE_WINDOW type) { emit SigOpenStandaloneApp(type, QString()); });
    connect(m_pMainMenu, &MainMenu::SigCreateAppShortcut, this, &DesktopWinMgr::SigCreateAppShortcut);
    connect(m_pMainMenu, &MainMenu::SigCreateAppShortcut, m_pDesktop, &Desktop::SlotCreateAppShortcut);

    if (m_pTaskBar) {
        m_pTaskBar->InsertAppButtonAtFront(m_pShowDesktopBtn);
        m_pTaskBar->AddMainMenuButton(m_pMainMenuBtn);
        m_pTaskBar->SetUserSettingMgr(m_pSettings.get());
        m_pTaskBar->SetWinMgr(this);
        connect(m_pTaskBar, &TaskBar::SigCreateApp, this, qOverload<PINNABLE_WINDOW>(&DesktopWinMgr::SlotCreateApp));
        connect(m_pTaskBar, &TaskBar::SigFilterMainMenuApp, m_pMainMenu, &MainMenu::ApplyFilter);
        connect(m_pTaskBar, &TaskBar::SigAppClose, this, &DesktopWinMgr::SlotCheckDirtyAndClose);
        connect(m_pTaskBar, &TaskBar::SigAppRestore, this, &DesktopWinMgr::SlotRestoreWin);
        connect(m_pTaskBar, &TaskBar::SigAppMinimize, this, qOverload<TaskbarIcon*>(&DesktopWinMgr::SlotMinimizeWin));
        connect(m_pTaskBar, &TaskBar::SigAppMaximize, this, &DesktopWinMgr::SlotMaximizeWin);
    }
    HideAllWindows();

    connect(m_pSettings.get(), &UserSettingMgr::SigUserSettingLoaded, this, &DesktopWinMgr::SigHideLoginWindow);
    connect(m_pSettings.get(), &UserSettingMgr::SigUserSettingLoaded, this, &DesktopWinMgr::SlotInitDesktop);
    connect(this, &DesktopWinMgr::SigSetBadgeAlert, this, &DesktopWinMgr::SlotSetBadgeAlert);

    // App windows brought forward stay under the panel while it is kept on top.
    m_pinnedPanel = [this]() -> QWidget* {
        DesktopWidgetPanel* panel = m_pTaskBar ? m_pTaskBar->GetExistingWidgetPanel() : nullptr;
        return panel && panel->IsPinned() && panel->isVisible() ? panel : nullptr;
    };

    // One timer for the daily update check: a new desktop restarts it, a reset stops it.
    m_pUpdateTimer = new QTimer(this);
    m_pUpdateTimer->setSingleShot(true);
    m_pUpdateTimer->setInterval(kUpdateCheckMs);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &DesktopWinMgr::SlotCheckUpdate);
}

DesktopWinMgr::~DesktopWinMgr()
{
    // The settings manager answers the server on its own thread and asks this object which
    // apps are built: it must stop asking before this object goes. The check is swapped
    // under the manager's lock, so a call already running ends first.
    m_pSettings->SetAppAllowedCheck({});
    // The desktop uses the settings manager this object owns.
    delete m_pDesktop.data();
    qDeleteAll(m_factories);
}

Desktop* DesktopWinMgr::GetDesktop() const
{
    return m_pDesktop;
}

void DesktopWinMgr::AddShortcut(const Json::Value& record)
{
    m_pDesktop->AddShortcut(record);
}

void DesktopWinMgr::SlotSetShortcutTextColor(QString strColor)
{
    m_pDesktop->SetShortcutTextColor(strColor);
}

void DesktopWinMgr::OpenCmsOverMask()
{
    QWidget* area = GetHostDesktopArea();
    if (area)
        area->setUpdatesEnabled(false);
    UlvoAppWindow* window = CreateApp(PW_CMS, Json::Value());
    // While the screen mask is up the window goes above it, on the main widget.
    UlvoScreenMask* mask = UlvoScreenMask::Existing();
    if (window && mask && mask->isVisible()) {
        if (QWidget* main = GetHostMainWidget())
            window->setParent(main);
        window->raise();
        window->show();
    }
    if (area)
        area->setUpdatesEnabled(true);
}

void DesktopWinMgr::RegisterAppFactory(int appType, AppFactoryBase* factory)
{
    if (!IsFactoryType(appType) || !factory)
        return;
    delete m_factories.value(appType);
    m_factories.insert(appType, factory);
}

bool DesktopWinMgr::HasAppFactory(int appType) const
{
    return m_factories.contains(appType);
}

AppFactoryBase* DesktopWinMgr::GetAppFactory(int appType) const
{
    return m_factories.value(appType);
}

void DesktopWinMgr::SetAppIconInfo(std::function<QString(int)> toolTip, std::function<QString(int)> iconPath)
{
    if (toolTip)
        m_iconToolTip = std::move(toolTip);
    if (iconPath)
        m_iconPath = std::move(iconPath);
}

int DesktopWinMgr::GetOpenCount(int appType) const
{
    if (appType < 0 || appType > kMaxAppType)
        return 0;
    QMutexLocker lock(&m_countMutex);
    return m_openCounts[appType];
}

void DesktopWinMgr::AddOpenCount(int appType, int delta)
{
    if (appType < 0 || appType > kMaxAppType)
        return;
    QMutexLocker lock(&m_countMutex);
    m_openCounts[appType] = qMax(0, m_openCounts[appType] + delta);
}

QSize DesktopWinMgr::DesktopSize() const
{
    QWidget* area = GetHostDesktopArea();
    if (!area)
        area = m_pMainWindow;
    return area ? area->size() : QSize();
}
