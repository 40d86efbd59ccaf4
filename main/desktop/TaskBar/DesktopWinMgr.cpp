#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Window/UlvoDesktopHost.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/ConnectionFinder/ConnectionTypes.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoServerState.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/UlvoUserRights.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/app/CMS/CMSInfo.h"
#include "main/desktop/TaskBar/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopAnimationWidget.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/DesktopWallpaper.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskBar/WindowPlacement.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"
#include "main/desktop/Widgets/MiniWidgetUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QTimer>

namespace {
const QString kIconStyle = QStringLiteral("QWidget{border-image:url(%1); background: transparent;}");
const QString kPlainButtonStyle = QStringLiteral("QWidget{background:none; border:none;}");
constexpr int kClickDebounceMs = 10;
constexpr int kUpdateCheckMs = 86400000;

// A launch parameter's int member; anything that is no integer reads as 0.
int IntMember(const Json::Value& param, const char* key)
{
    if (param.type() != Json::objectValue)
        return 0;
    const Json::Value& v = param[key];
    return v.isIntegral() ? NumberInIntRange(v, 0) : 0;
}

QString StringMember(const Json::Value& param, const char* key)
{
    if (param.type() != Json::objectValue || param[key].type() != Json::stringValue)
        return QString();
    return QString::fromStdString(param[key].asString());
}

bool BoolMember(const Json::Value& param, const char* key)
{
    if (param.type() != Json::objectValue)
        return false;
    const Json::Value& v = param[key];
    return v.type() == Json::booleanValue ? v.asBool() : false;
}

bool IsFactoryType(int appType)
{
    return appType >= 1 && appType <= 26;
}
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
    m_pShowDesktopBtn->setStyleSheet(kPlainButtonStyle);
    m_pShowDesktopBtn->setFixedSize(22, 40);
    connect(m_pShowDesktopBtn, &QAbstractButton::clicked, this, &DesktopWinMgr::SlotToggleDesktop);

    m_pMainMenuBtn = new TaskbarIcon(mainWindow);
    m_pMainMenuBtn->setObjectName(QStringLiteral("MainMenu"));
    m_pMainMenuBtn->setAutoExclusive(false);
    m_pMainMenuBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_mainmenu")));
    m_pMainMenuBtn->setStyleSheet(kPlainButtonStyle);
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
    // A mini widget's icon opens its app through this manager.
    SetMiniWidgetAppOpener([this](int appType) -> QWidget* { return CreateApp(appType, Json::Value()); });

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
    SetMiniWidgetAppOpener(nullptr);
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

// ---- Opening apps ----

void DesktopWinMgr::SlotCreateApp(PINNABLE_WINDOW Type, const Json::Value& jsonShortcutParam)
{
    if (Type == PW_HELP && !(IsHostStandaloneApp() && GetDesktopHost()->GetStandaloneAppType() == PW_HELP)) {
        emit SigOpenHelp(QString());
        return;
    }
    UlvoAppWindow* window = OpenApp(Type, jsonShortcutParam);
    // The request's "param" is for the window this request opened or reused, never for
    // whatever else happens to be on top.
    if (window && jsonShortcutParam.type() == Json::objectValue && jsonShortcutParam.isMember("param"))
        window->HandleLaunchParam(jsonShortcutParam);
}

void DesktopWinMgr::SlotCreateApp(PINNABLE_WINDOW Type)
{
    SlotCreateApp(Type, Json::Value());
}

UlvoAppWindow* DesktopWinMgr::OpenApp(int appType, const Json::Value& request)
{
    const Json::Value& param = request.type() == Json::objectValue ? request["param"] : Json::Value();
    if (BoolMember(param, "blCmsApp")) {
        const int hbId = IntMember(param, "hbId");
        if (hbId != 0 && !GetStoreAccess()->IsServerOnline(hbId)) {
            UlvoMsgWidget::ShowMsgBox(GetHostDesktopArea(),
                                      GetTextByKey(QStringLiteral("desktop_msg_shortcut_not_exist")), MSG_ICON_NONE,
                                      MSG_BUTTONS_OK, true);
            emit SigShowShortcutNotExistMsg();
            return nullptr;
        }
        Json::Value launch(Json::objectValue);
        SetHbIdAndName(hbId, launch);
        return CreateApp(appType, launch);
    }
    return CreateApp(appType, Json::Value());
}

UlvoAppWindow* DesktopWinMgr::CreateApp(int appType, const Json::Value& launchParam, UlvoBaseWindow* stickTo)
{
    const int hbId = IntMember(launchParam, "HbId");
    HideMainMenu();
    if (!CheckAppLimit(appType))
        return nullptr;
    if (appType != PW_LIVEVIEW && IsServerScopedAppType(appType)) {
        for (UlvoAppWindow* w : GetAppWindows()) {
            if (w->GetAppType() == appType && w->GetHbId() == hbId) {
                ShowWin(w);
                return w;
            }
        }
    }
    TaskbarIcon* icon = CreateTaskbarIcon(appType, nullptr, launchParam);
    if (!icon) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to get app icon with type %d.", appType);
        return nullptr;
    }
    UlvoAppWindow* window = CreateAppInst(appType, icon, launchParam, stickTo);
    if (!window)
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to create app with type %d.", appType);
    return window;
}

bool DesktopWinMgr::CheckAppLimit(int appType)
{
    AppFactoryBase* factory = m_factories.value(appType);
    if (!factory) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO,
                 "Failed to create app with type %d since not implemented.", appType);
        return false;
    }
    if (GetOpenCount(appType) < factory->MaxInstances())
        return true;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Failed to create more app with type %d.", appType);
    if (factory->MaxInstances() == 1) {
        for (UlvoAppWindow* w : GetAppWindows()) {
            if (w->GetAppType() == appType && w->GetHbId() == 0) {
                ShowWin(w);
                break;
            }
        }
    } else {
        emit SigShowAppCountLimitMsg();
    }
    return false;
}

TaskbarIcon* DesktopWinMgr::CreateTaskbarIcon(int appType, UlvoBaseWindow* window, const Json::Value& launchParam)
{
    if (m_pTaskBar && GetOpenCount(appType) == 0)
        if (TaskbarIcon* pinned = m_pTaskBar->GetPinnedIcon(appType))
            return pinned;
    QString text;
    QString picture;
    if (appType != PW_NOT_PINNABLE) {
        text = m_iconToolTip(appType);
        picture = m_iconPath(appType);
    } else {
        if (!window) {
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "NULL PW_NOT_PINNABLE window pointer.");
            return nullptr;
        }
        text = window->GetToolTipText();
        picture = window->GetTaskBarIcon();
    }
    const int hbId = IntMember(launchParam, "HbId");
    if (hbId != 0)
        text += QStringLiteral(" - ") + StringMember(launchParam, "HbName");

    auto* icon = new TaskbarIcon(m_pMainWindow);
    icon->SetAppType(appType);
    icon->SetIcon(text, kIconStyle.arg(picture));
    connect(icon, &QAbstractButton::clicked, this, &DesktopWinMgr::SlotWinIconClicked);
    connect(icon, &TaskbarIcon::SigRightClicked, this, &DesktopWinMgr::SlotWinIconRightClicked);
    if (m_pTaskBar) {
        m_pTaskBar->AddAppButton(icon);
        m_pTaskBar->update();
    }
    return icon;
}

UlvoAppWindow* DesktopWinMgr::CreateAppInst(int appType, TaskbarIcon* icon, const Json::Value& launchParam,
                                            UlvoBaseWindow* stickTo)
{
    int mode = 0;
    if (stickTo)
        mode = 2;
    else if (appType != 0 && !m_pSettings->GetWindowGeometry(appType).isNull() && GetOpenCount(appType) == 0)
        mode = 1;
    AppFactoryBase* factory = m_factories.value(appType);
    if (!factory) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to get app factory with type %d.", appType);
        return nullptr;
    }
    AddOpenCount(appType, 1);
    UlvoAppWindow* window = factory->Create(launchParam);
    window->SetInitParam(launchParam);
    if (window->HasHelp())
        AddHelpButton(window);
    if (stickTo)
        window->SetStickToWin(stickTo);

    connect(window, &UlvoBaseWindow::SigCloseClicked, this, qOverload<>(&DesktopWinMgr::SlotCloseWin));
    connect(window, &UlvoAppWindow::SigForceClose, this, &DesktopWinMgr::SlotAppForceClosed);
    // Windows that block the generic close run their own check and then ask to close.
    connect(window, &UlvoBaseWindow::SigClose, this, qOverload<UlvoBaseWindow*>(&DesktopWinMgr::SlotCloseWin),
            Qt::UniqueConnection);
    connect(window, &UlvoBaseWindow::SigMinimizeClicked, this, qOverload<>(&DesktopWinMgr::SlotMinimizeWin));
    connect(window, &UlvoBaseWindow::SigUpdateGeom, this, &DesktopWinMgr::SlotUpdateWinGeom);
    connect(window, &UlvoAppWindow::SigSetBadgeNum, this,
            [this](int type, int number) { SlotSetBadgeNum(static_cast<PINNABLE_WINDOW>(type), number); });
    connect(window, &UlvoBaseWindow::SigUpdateToolTip, this, &DesktopWinMgr::SlotUpdateTaskbarIconToolTip);
    if (appType == PW_LIVEVIEW || appType == PW_TIMELINE) {
        // The player windows' own slot; a window class without it is simply not masked.
        const int maskSlot = window->metaObject()->indexOfSlot("SlotPlayerMask(bool)");
        if (maskSlot >= 0)
            connect(this, QMetaMethod::fromSignal(&DesktopWinMgr::SigMaskView), window,
                    window->metaObject()->method(maskSlot), Qt::UniqueConnection);
    }
    connect(window, &QObject::destroyed, this, &DesktopWinMgr::ForgetWindow, Qt::UniqueConnection);

    m_icons.insert(window, icon);
    icon->SetAlive(true);
    InitWinPos(window, mode);
    ShowWin(window);
    return window;
}

void DesktopWinMgr::AddHelpButton(UlvoBaseWindow* window)
{
    if (!m_helpAvailable || !m_helpAvailable())
        return;
    window->AddWindowFlags(WIN_FLAG_HELP);
    connect(window, &UlvoBaseWindow::SigHelpClicked, this, &DesktopWinMgr::SlotOpenHelp, Qt::UniqueConnection);
}

void DesktopWinMgr::SlotOpenWin(UlvoBaseWindow* pWin)
{
    if (!pWin)
        return;
    QWidget* stickTo = pWin->GetStickToWin();
    if (pWin->HasHelp())
        AddHelpButton(pWin);
    if (pWin->HasIcon()) {
        if (TaskbarIcon* icon = CreateTaskbarIcon(pWin->GetAppType(), pWin, Json::Value())) {
            m_icons.insert(pWin, icon);
            icon->SetAlive(true);
        } else {
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Create taskbar icon of windoe type [%d] failed",
                     pWin->GetAppType());
        }
    }
    connect(pWin, &UlvoBaseWindow::SigClose, this, qOverload<UlvoBaseWindow*>(&DesktopWinMgr::SlotCloseWin),
            Qt::UniqueConnection);
    connect(pWin, &UlvoBaseWindow::SigMinimizeClicked, this, qOverload<>(&DesktopWinMgr::SlotMinimizeWin),
            Qt::UniqueConnection);
    connect(pWin, &UlvoBaseWindow::SigUpdateGeom, this, &DesktopWinMgr::SlotUpdateWinGeom, Qt::UniqueConnection);
    connect(pWin, &UlvoBaseWindow::SigUpdateToolTip, this, &DesktopWinMgr::SlotUpdateTaskbarIconToolTip,
            Qt::UniqueConnection);
    connect(pWin, &QObject::destroyed, this, &DesktopWinMgr::ForgetWindow, Qt::UniqueConnection);
    InitWinPos(pWin, stickTo ? 2 : 0);
    ShowWin(pWin);
}

void DesktopWinMgr::ForgetWindow(QObject* window)
{
    // A window deleted without CloseWindow (its owner went) leaves no dangling entry. It is
    // only compared, never used: its derived parts are already destroyed, and the base
    // window's QObject part sits at its start.
    auto* w = reinterpret_cast<UlvoBaseWindow*>(window);
    const bool open = m_stack.contains(w) || m_minimized.contains(w);
    m_stack.removeAll(w);
    m_minimized.removeAll(w);
    if (TaskbarIcon* icon = m_icons.take(w))
        icon->Remove(true);
    m_animations.remove(w);
    for (auto& byClass : m_stick)
        for (auto& set : byClass)
            set.remove(w);
    m_stick.remove(w);
    if (open) {
        UpdateWindowFocusLook();
        UpdateCheckedIcon();
        emit SigWindowGone();
    }
}

// ---- Placement ----

void DesktopWinMgr::InitWinPos(UlvoBaseWindow* window, int mode)
{
    if (!window)
        return;
    const QSize desktop = DesktopSize();
    if (mode == 0) {
        const QPoint pos = WindowPlacement::Cascade(m_nextCascade, window->size(), desktop);
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Init window position offset [%d, %d]", pos.x(),
                 pos.y());
        window->move(pos);
    } else if (mode == 1) {
        const int type = window->GetAppType();
        const QRect r = WindowPlacement::FitRemembered(m_pSettings->GetWindowGeometry(type), window->size(), desktop);
        if (m_pSettings->IsWindowMaximized(type)) {
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Init window with mazimized");
            window->SlotSetWindowGeom(r);
            window->SetMaximized(true);
        } else {
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Init window geom [%d, %d, %d, %d]", r.x(), r.y(),
                     r.width(), r.height());
            window->SlotSetWindowGeom(r);
        }
    } else if (mode == 2) {
        PlaceNearStickWin(window);
    }
}

void DesktopWinMgr::PlaceNearStickWin(UlvoBaseWindow* window)
{
    QWidget* stickTo = window->GetStickToWin();
    if (!stickTo)
        return;
    if (window->GetParentModalWin()) {
        MoveCenteredOn(window, stickTo);
    } else {
        const QString className = QString::fromLatin1(window->metaObject()->className());
        auto outer = m_stick.find(stickTo);
        if (outer != m_stick.end() && outer->contains(className)) {
            // The position at which the window would be centred on the one it comes from
            // (the rule of MoveCenteredOn, so that the first window stands there too).
            const QPoint candidate = CenterPosOver(window, stickTo);
            QList<QPoint> taken;
            for (UlvoBaseWindow* other : outer->value(className))
                if (other != window)
                    taken.append(other->pos());
            window->move(WindowPlacement::FirstFreeStep(candidate, taken));
        } else {
            MoveCenteredOn(window, stickTo);
        }
        m_stick[stickTo][className].insert(window);
    }
    window->move(WindowPlacement::KeepNearStickInside(window->pos(), window->size(), DesktopSize()));
}

void DesktopWinMgr::UnregisterStickWin(UlvoBaseWindow* window)
{
    if (!window || !window->GetStickToWin())
        return;
    auto outer = m_stick.find(window->GetStickToWin());
    if (outer == m_stick.end())
        return;
    auto inner = outer->find(QString::fromLatin1(window->metaObject()->className()));
    if (inner != outer->end())
        inner->remove(window);
}

// ---- Stacking ----

UlvoBaseWindow* DesktopWinMgr::GetTopWindow() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last();
}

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

UlvoBaseWindow* DesktopWinMgr::GetWindowOfIcon(TaskbarIcon* icon) const
{
    if (!icon)
        return nullptr;
    for (auto it = m_icons.cbegin(); it != m_icons.cend(); ++it)
        if (it.value() == icon)
            return it.key();
    return nullptr;
}

void DesktopWinMgr::LeaveShowDesktop()
{
    if (!m_blShowDesktop)
        return;
    m_minimized += m_stack;
    m_stack.clear();
    m_blShowDesktop = false;
}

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
        RaiseSiblingWindows(window);
    }
    BringToFront(window);
    if (window->IsModalMasked() || window->GetParentModalWin())
        RaiseModalChain(window);
    window->update();
}

void DesktopWinMgr::SlotShowWin(UlvoBaseWindow* pWin)
{
    ShowWin(pWin);
}

void DesktopWinMgr::RaiseChildWindows(UlvoBaseWindow* window)
{
    for (UlvoBaseWindow* w : GetAllWindows())
        if (w != window && w->GetParentAppWin() == window)
            BringToFront(w);
}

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
    UlvoBaseWindow* root = window;
    QSet<UlvoBaseWindow*> seen{root};
    while (root->GetParentModalWin() && !seen.contains(root->GetParentModalWin())) {
        root = root->GetParentModalWin();
        seen.insert(root);
    }
    UlvoBaseWindow* current = root;
    UlvoBaseWindow* last = nullptr;
    for (int guard = 0; guard <= GetAllWindows().size(); ++guard) {
        UlvoBaseWindow* child = nullptr;
        for (UlvoBaseWindow* w : GetAllWindows()) {
            if (w->GetParentModalWin() == current) {
                child = w;
                break;
            }
        }
        if (!child)
            break;
        BringToFront(child);
        last = child;
        if (!child->IsModalMasked())
            break;
        current = child;
    }
    if (last && window->IsModalMasked())
        last->BlinkShadow();
}

void DesktopWinMgr::BringToFront(UlvoBaseWindow* window)
{
    if (!window)
        return;
    if (IsHostStandaloneApp() && window == m_pStandaloneWin) {
        window->SetFocused(true);
        if (GetTopWindow() && GetTopWindow() != window)
            GetTopWindow()->SetFocused(false);
        return;
    }
    QWidget* panel = (!IsHostStandaloneApp() && m_pinnedPanel) ? m_pinnedPanel() : nullptr;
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
    m_blShowDesktop = false;
    m_stack.removeAll(window);
    m_minimized.removeAll(window);
    m_stack.append(window);
    UpdateWindowFocusLook();
    UpdateCheckedIcon();
}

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

void DesktopWinMgr::HandleWindowClick(UlvoBaseWindow* window)
{
    if (!window)
        return;
    UlvoBaseWindow* top = GetTopWindow();
    if (IsMainMenuVisible()) {
        HideMainMenu();
        if (window == top && qobject_cast<UlvoAppWindow*>(window))
            return;
    }
    if (m_blShowDesktop) {
        RestoreAnimated(window);
        return;
    }
    if (window == top || (top && window == top->GetParentAppWin()))
        MinimizeWin(window);
    else if (!m_minimized.contains(window))
        ShowWin(window);
    else
        RestoreAnimated(window);
}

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
    if (m_stack.isEmpty())
        HideAllWindows();
}

void DesktopWinMgr::RestoreAnimated(UlvoBaseWindow* window)
{
    if (!window)
        return;
    DesktopAnimationWidget* animation = StartIconAnimation(window, 1);
    if (!animation) {
        ShowWin(window);
        return;
    }
    LeaveShowDesktop();
    m_stack.removeAll(window);
    m_minimized.removeAll(window);
    m_stack.append(window);
    UpdateWindowFocusLook();
    UpdateCheckedIcon();
    connect(animation, &DesktopAnimationWidget::SigFinished, this, &DesktopWinMgr::SlotShowWin);
}

DesktopAnimationWidget* DesktopWinMgr::StartIconAnimation(UlvoBaseWindow* window, int direction)
{
    TaskbarIcon* icon = m_icons.value(window);
    if (!window || !icon || !window->parentWidget())
        return nullptr;
    if (QPointer<DesktopAnimationWidget> running = m_animations.value(window)) {
        running->hide();
        running->deleteLater();
    }
    QWidget* parent = window->parentWidget();
    auto* animation = new DesktopAnimationWidget(parent);
    const QRect from(window->pos(), window->size());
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
    if (m_stack.isEmpty() || !GetTopWindow()) {
        m_blShowDesktop = true;
        m_pShowDesktopBtn->setChecked(true);
        return;
    }
    if (m_blShowDesktop) {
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

void DesktopWinMgr::UpdateCheckedIcon()
{
    UlvoBaseWindow* top = GetTopWindow();
    TaskbarIcon* icon = top ? m_icons.value(top) : nullptr;
    if (!icon && top && top->GetParentAppWin())
        icon = m_icons.value(top->GetParentAppWin());
    (icon ? icon : m_pShowDesktopBtn)->setChecked(true);
}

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
    if (HasWindowForIcon(icon)) {
        QMutexLocker lock(&m_clickMutex);
        m_pPendingClick = icon;
        if (!m_blClickScheduled) {
            m_blClickScheduled = true;
            QTimer::singleShot(kClickDebounceMs, this, &DesktopWinMgr::SlotWinClick);
        }
        return;
    }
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
    if (IsWinMinimized(pIcon))
        RestoreAnimated(window);
    else if (window->IsMaximized())
        window->SlotToggleMaximize();
}

// ---- Closing ----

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

void DesktopWinMgr::CloseWindow(UlvoBaseWindow* window, bool hide)
{
    if (!window || !(m_stack.contains(window) || m_minimized.contains(window)))
        return;
    TaskbarIcon* icon = m_icons.take(window);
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
            CloseWindow(w, true);

    if (auto* app = qobject_cast<UlvoAppWindow*>(window)) {
        AddOpenCount(app->GetAppType(), -1);
        if (AppFactoryBase* factory = m_factories.value(app->GetAppType()))
            factory->Recycle(app);
        else
            app->close();
    } else {
        window->close();
    }
    emit SigWindowGone();
}

void DesktopWinMgr::CloseAllWindows()
{
    const QList<UlvoBaseWindow*> all = GetAllWindows();
    for (UlvoBaseWindow* w : all)
        CloseWindow(w, false);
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

// ---- Session ----

void DesktopWinMgr::PreallocatePlayerWindows()
{
    if (AppFactoryBase* factory = m_factories.value(PW_LIVEVIEW))
        factory->Preallocate(1);
    // The timeline window (a hundred tiles with their players) is built when it is first
    // opened, not at every login: most sessions never open it. Its pool still keeps the
    // window once it is closed.
    if (AppFactoryBase* factory = m_factories.value(PW_TIMELINE))
        factory->ReservePool(1);
}

void DesktopWinMgr::ReinitPreloadedApps()
{
    for (int type : {PW_LIVEVIEW, PW_TIMELINE})
        if (AppFactoryBase* factory = m_factories.value(type))
            factory->ReinitPool();
}

void DesktopWinMgr::RequestUserSettings()
{
    QMetaObject::invokeMethod(m_pSettings.get(), &UserSettingMgr::SlotLoadSettings, Qt::QueuedConnection);
}

void DesktopWinMgr::SaveWindowStates()
{
    if (!m_blDesktopInited || !m_pSettings->IsRememberWindowState() || !m_pTaskBar)
        return;
    QList<WindowRestoreState> states;
    for (TaskbarIcon* icon : m_pTaskBar->GetAppButtons()) {
        auto* app = qobject_cast<UlvoAppWindow*>(GetWindowOfIcon(icon));
        if (!app)
            continue;
        states.append({icon->GetAppType(), app->IsMaximized(), IsWinMinimized(icon), app->geometry()});
    }
    if (states != m_pSettings->GetRestoreParams())
        m_pSettings->SetRestoreParams(states);
}

bool DesktopWinMgr::RestoreWindowStates(bool skipDefaultApp)
{
    QList<WindowRestoreState> states = m_pSettings->GetRestoreParams();
    if (skipDefaultApp) {
        const int defaultApp = m_pSettings->GetDefaultApp();
        for (int i = 0; i < states.size(); ++i) {
            if (states.at(i).appType == defaultApp) {
                states.removeAt(i);
                break;
            }
        }
    }
    // Each window gets its events handled before the next opens; a signal or a logout handled
    // there may close the client, taking this object and the windows with it.
    const QPointer<DesktopWinMgr> self(this);
    for (const WindowRestoreState& state : qAsConst(states)) {
        if (state.appType == PW_HELP) {
            SlotCreateApp(PW_HELP, Json::Value());
            continue;
        }
        const QPointer<UlvoAppWindow> window = OpenApp(state.appType, Json::Value());
        QCoreApplication::processEvents();
        if (!self)
            return false;
        if (!window)
            continue;
        if (state.maximized)
            window->SlotToggleMaximize();
        if (state.minimized)
            MinimizeWin(window);
    }
    return true;
}

void DesktopWinMgr::OpenDefaultApp()
{
    UlvoAppWindow* window = OpenApp(m_pSettings->GetDefaultApp(), Json::Value());
    if (window)
        window->SlotToggleMaximize();
}

void DesktopWinMgr::SetupStandaloneLayout(const Json::Value& launchParam)
{
    m_standaloneParam = launchParam;
    if (m_pTaskBar)
        m_pTaskBar->hide();
    const QSize size = DesktopSize();
    if (size.isValid())
        m_pDesktop->setGeometry(QRect(QPoint(0, 0), size));
    connect(m_pDesktop, &Desktop::SigInfoMaskHidden, this, &DesktopWinMgr::SlotCreateStandaloneApp,
            Qt::UniqueConnection);
    if (!CMSInfo::Instance()->IsRecServerMasked())
        SlotCreateStandaloneApp();
}

UlvoAppWindow* DesktopWinMgr::GetStandaloneWin() const
{
    return m_pStandaloneWin;
}

void DesktopWinMgr::SlotCreateStandaloneApp()
{
    if (m_pStandaloneWin) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Standalone app already exists");
        return;
    }
    UlvoDesktopHost* host = GetDesktopHost();
    if (!host)
        return;
    OpenApp(host->GetStandaloneAppType(), m_standaloneParam);
    for (UlvoBaseWindow* window : GetAllWindows()) {
        if (auto* app = qobject_cast<UlvoAppWindow*>(window)) {
            m_pStandaloneWin = app;
            app->MakeStandalone();
            return;
        }
    }
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Create standalone app failed");
}

void DesktopWinMgr::LoadPinnedIcons()
{
    if (!m_pTaskBar)
        return;
    QList<TaskbarIcon*> icons;
    for (int type : m_pSettings->GetPinnedApps()) {
        if (TaskbarIcon* icon = CreateTaskbarIcon(type, nullptr, Json::Value())) {
            icon->SetAlive(false);
            icons.append(icon);
        }
    }
    m_pTaskBar->SetPinnedIcons(icons);
}

void DesktopWinMgr::SlotInitDesktop()
{
    const bool masked = CMSInfo::Instance()->IsRecServerMasked();
    UserSettingMgr* s = m_pSettings.get();
    // Client or server time, as the operator chose: every time shown and every zone offset
    // sent in this session follow it.
    GlobalStore::GetTimeInfo()->SetUseClientTime(s->IsDisplayTimeFromClient());
    // A custom wallpaper counts only when an image was chosen.
    const bool customWallpaper = s->IsCustomizeWallpaper() && !s->GetWallpaperPath().isEmpty();
    SlotSetWallpaper(s->IsCustomizeColor(), customWallpaper, s->GetBackgroundColor(), s->GetWallpaperPos(),
                     s->GetCustomWallpaper());
    if (!IsHostStandaloneApp()) {
        m_pDesktop->InitDesktop();
        m_pDesktop->SetShowLogo(!s->IsCustomizeWallpaper());
        m_pMainMenu->ClearApps();
        m_pMainMenu->LoadApps();
        if (m_pTaskBar)
            m_pTaskBar->SlotSetResMonEnabled(IsAdminUser() && s->IsResourceMonitorEnabled());
        LoadPinnedIcons();
        if (!masked) {
            if (m_pSettings->IsRememberWindowState() && !RestoreWindowStates(m_pSettings->IsEnableDefApp()))
                return;
            if (m_pSettings->IsEnableDefApp())
                OpenDefaultApp();
            m_pSettings->InitAutoLogout();
        }
        QTimer::singleShot(0, this, &DesktopWinMgr::SlotCheckUpdate);
    }
    m_blDesktopInited = true;
    m_pDesktop->SetCmsMask(masked);
    SlotUpdateFailoverStatus();
    SlotSetBadgeNum(PW_ARCHIVING, GlobalStore::GetArchivingInfo()->CountAbnormal());
}

void DesktopWinMgr::PrepareClose(bool saveWinState)
{
    if (saveWinState)
        SaveWindowStates();
    m_blDesktopInited = false;
    m_blShowDesktop = true;
    m_pUpdateTimer->stop();
    CloseAllWindows();
    m_blWallpaperSet = false;
    m_stick.clear();
    disconnect(m_pDesktop, &Desktop::SigInfoMaskHidden, this, &DesktopWinMgr::SlotCreateStandaloneApp);
    emit SigDesktopReset();
    m_pDesktop->ClearShortcuts();
    m_pMainMenu->ClearApps();
    if (m_pTaskBar) {
        // The panel's state goes with the settings written at the end of the session.
        m_pTaskBar->CloseDesktopWidgetPanel(!m_pSettings->IsLoaded());
        m_pTaskBar->ClearPinnedIcons();
        m_pTaskBar->SlotUpdateTaskQueueBadge(0);
        m_pTaskBar->SlotSetResMonEnabled(false);
    }
    m_nextCascade = QPoint(10, 10);
    QMetaObject::invokeMethod(m_pSettings.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
}

// ---- Wallpaper ----

void DesktopWinMgr::ReleaseWallpaper()
{
    m_blWallpaperSet = false;
    m_wallpaper = QImage();
    m_pDesktop->SetWallpaperImage(QImage());
    if (m_pTaskBar)
        m_pTaskBar->SetBackgroundImage(QImage());
}

void DesktopWinMgr::SlotSetWallpaper(bool blCustomColor, bool blCustomWallpaper, QString strBgColor,
                                     DESKTOP_WALLPAPER_POS WallpaperPos, QImage ImgWallpaper)
{
    m_blCustomColor = blCustomColor;
    m_blCustomWallpaper = blCustomWallpaper;
    m_strBgColor = strBgColor;
    m_wallpaperPos = WallpaperPos;
    m_wallpaper = ImgWallpaper;
    if (!m_wallpaper.isNull())
        m_wallpaper.setDevicePixelRatio(GetScaleFactor());
    m_blWallpaperSet = true;
    RenderWallpaper();
}

void DesktopWinMgr::ResizeDesktop(const QSize& size)
{
    m_pDesktop->resize(size);
    m_pMainMenu->resize(size);
    RenderWallpaper();
}

void DesktopWinMgr::RepositionWidgetPanel()
{
    DesktopWidgetPanel* panel = m_pTaskBar ? m_pTaskBar->GetExistingWidgetPanel() : nullptr;
    if (panel && panel->isVisible())
        panel->Redock();
}

void DesktopWinMgr::RenderWallpaper()
{
    if (!m_blWallpaperSet)
        return;
    const qreal scale = GetScaleFactor();
    const QSize desktop = DesktopSize();
    const int barHeight = m_pTaskBar && m_pTaskBar->isVisible() ? m_pTaskBar->height() : 0;
    WallpaperLook look;
    look.customColor = m_blCustomColor;
    look.customWallpaper = m_blCustomWallpaper;
    look.backgroundColor = m_strBgColor;
    look.position = m_wallpaperPos;
    look.image = m_wallpaper;
    look.defaultImage = m_pSettings->GetDefaultWallpaper();
    const QImage canvas = RenderWallpaperCanvas(look, QSize(desktop.width(), barHeight + desktop.height()), scale);
    if (m_pTaskBar)
        m_pTaskBar->SetBackgroundImage(CutWallpaper(canvas, QRect(0, 0, desktop.width(), barHeight)));
    emit SigDesktopWallpaper(CutWallpaper(canvas, QRect(0, barHeight, desktop.width(), desktop.height())),
                             !m_blCustomWallpaper);
}

void DesktopWinMgr::SlotRefreshAppList()
{
    if (!m_blDesktopInited)
        return;
    for (int type : DesktopSettingsDocument::DefaultAppOrder()) {
        if (m_pSettings->IsAppAllowed(type))
            continue;
        const QList<UlvoBaseWindow*> all = GetAllWindows();
        for (UlvoBaseWindow* w : all) {
            TaskbarIcon* icon = m_icons.value(w);
            if (icon && icon->GetAppType() == type)
                CloseWindow(w, false);
        }
        if (m_pTaskBar)
            m_pTaskBar->UnpinAppType(type);
    }
    m_pSettings->RefreshAppList();
    m_pDesktop->ClearShortcuts();
    m_pDesktop->LoadShortcuts();
    m_pMainMenu->ClearApps();
    m_pMainMenu->LoadApps();
    emit SigAppListRefreshed();
}

void DesktopWinMgr::Retranslate()
{
    m_pDesktop->Retranslate();
    m_pShowDesktopBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_show_desktop")));
    m_pShowDesktopBtn->setStyleSheet(kPlainButtonStyle);
    m_pMainMenuBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_mainmenu")));
    m_pMainMenuBtn->setStyleSheet(kPlainButtonStyle);
    m_pMainMenu->Retranslate();
    for (UlvoAppWindow* app : GetAppWindows())
        app->Retranslate();
    for (TaskbarIcon* icon : qAsConst(m_icons))
        icon->RefreshToolTip();
    for (AppFactoryBase* factory : qAsConst(m_factories))
        for (UlvoAppWindow* pooled : factory->GetPool())
            pooled->Retranslate();
}

// ---- Badges kept by the manager ----

void DesktopWinMgr::SlotUpdateArchAbnormalCnt(int Cnt)
{
    if (m_blDesktopInited)
        SlotSetBadgeNum(PW_ARCHIVING, Cnt);
}

void DesktopWinMgr::SlotUpdateCamNonRecCnt(bool, int Cnt)
{
    if (m_blDesktopInited)
        SlotSetBadgeNum(PW_CAMERA, Cnt);
}

void DesktopWinMgr::SlotUpdateFailoverStatus()
{
    const auto active = [](int status) { return status == 1 || status == 4; };
    const int count = GlobalStore::GetServerList()->CountFailoverActive();
    const bool self = active(CMSInfo::Instance()->GetFailoverStatus()) && CMSInfo::Instance()->GetCmsMode() == 2;
    if (!m_blDesktopInited)
        return;
    SlotSetBadgeNum(PW_CMS, count);
    emit SigFailoverNotice(count > 0 || self);
}

void DesktopWinMgr::ShowHopwireTunnelWarning()
{
    if (GlobalStore::GetLoginInfo()->GetConnMethod() != CONN_METHOD_HOPWIRE_RELAY ||
        !GlobalStore::GetTqInfo()->GetBool(QStringLiteral("remindHopwireTunnel"), false))
        return;
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(m_pMainWindow, GetTextByKey(QStringLiteral("tq_common_warn_hopwire_tunnel")),
                                                   MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (!box)
        return;
    auto* noMore = new UlvoWordWrapCheckBox(GetTextByKey(QStringLiteral("tq_common_dont_remind_again")), box);
    noMore->setObjectName(QStringLiteral("DontRemindAgain"));
    noMore->setFixedHeight(28);
    box->AddExtraWidget(noMore);
    connect(box, &UlvoMsgWidget::SigOkClicked, this, [noMore] {
        if (!noMore->GetCheckBox()->isChecked())
            return;
        Json::Value params(Json::objectValue);
        params["blRemindHopwireTunnel"] = false;
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("SetRemindHopwireTunnel"), 1, 0,
                   params, UlvoNetworkCallbackPtr());
    });
}

void DesktopWinMgr::SlotCheckUpdate()
{
    // A login that ended meanwhile asks nothing; the next desktop starts the check again.
    if (!m_blDesktopInited)
        return;
    Json::Value params(Json::objectValue);
    params["blRefresh"] = false;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("GetUpdateInfo"), 2, 0, params,
               MakeCustomCallback(this, &DesktopWinMgr::GetUpdateInfoBack));
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("GetFirmwareInfo"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &DesktopWinMgr::GetFirmwareInfoBack));
    m_pUpdateTimer->start();
}

bool DesktopWinMgr::IsUpdateCheckScheduled() const
{
    return m_pUpdateTimer->isActive();
}

void DesktopWinMgr::GetUpdateInfoBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Failed to get addons update info.");
        return;
    }
    if (m_blDesktopInited)
        SlotSetBadgeNum(PW_ADDONS, IntMember(data, "newUpdateCnt"));
}

void DesktopWinMgr::GetFirmwareInfoBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Failed to get firmware.");
        return;
    }
    if (!m_blDesktopInited || data.type() != Json::objectValue || !data.isMember("basicInfo") ||
        !data.isMember("upgradeInfo"))
        return;
    SlotSetBadgeNum(PW_SYSTEM, BoolMember(data["upgradeInfo"], "blupgrade") ? 1 : 0);
}
