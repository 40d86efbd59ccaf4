// The window manager opens apps: the instance limits, the task-bar button of a new window,
// the help button, and where a new window is placed on the desktop.
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/ConnectionFinder/ConnectionTypes.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/DesktopWinMgrParams.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskBar/WindowPlacement.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMetaMethod>

using namespace DesktopWinMgrParams;

namespace {
const QString kIconStyle = QStringLiteral("QWidget{border-image:url(%1); background: transparent;}");
} // namespace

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
    return OpenOrBringUp(appType, launchParam, stickTo, nullptr);
}

UlvoAppWindow* DesktopWinMgr::OpenAppWin(int appType, const Json::Value& launchParam, UlvoBaseWindow* stickTo)
{
    UlvoAppWindow* broughtUp = nullptr;
    UlvoAppWindow* window = OpenOrBringUp(appType, launchParam, stickTo, &broughtUp);
    if (!broughtUp)
        return window;
    // The window kept open stands for the one asked for, so it takes the request as a new
    // window would (an e-map to select, a camera to locate).
    if (launchParam.type() == Json::objectValue && !launchParam.empty())
        broughtUp->SetInitParam(launchParam);
    return broughtUp;
}

namespace {
// Numbers match by value whatever their JSON kind (5 and 5u); everything else exactly.
bool SameLaunchValue(const Json::Value& a, const Json::Value& b)
{
    const bool numbers = a.isNumeric() && b.isNumeric() && !a.isBool() && !b.isBool();
    return numbers ? a.asDouble() == b.asDouble() : a == b;
}
} // namespace

QList<UlvoAppWindow*> DesktopWinMgr::FindAppWindows(int appType, const Json::Value& match) const
{
    QList<UlvoAppWindow*> found;
    const Json::Value::Members keys =
        match.type() == Json::objectValue ? match.getMemberNames() : Json::Value::Members();
    for (UlvoAppWindow* w : GetAppWindows()) {
        if (w->GetAppType() != appType)
            continue;
        const Json::Value launch = m_launchParams.value(w);
        bool same = true;
        for (const std::string& key : keys)
            same = same && launch.type() == Json::objectValue && launch.isMember(key) &&
                   SameLaunchValue(launch[key], match[key]);
        if (same)
            found.append(w);
    }
    return found;
}

UlvoAppWindow* DesktopWinMgr::OpenOrBringUp(int appType, const Json::Value& launchParam, UlvoBaseWindow* stickTo,
                                            UlvoAppWindow** broughtUp)
{
    const int hbId = IntMember(launchParam, "HbId");
    HideMainMenu();
    if (!CheckAppLimit(appType, broughtUp))
        return nullptr;
    if (appType != PW_LIVEVIEW && IsServerScopedAppType(appType)) {
        for (UlvoAppWindow* w : GetAppWindows()) {
            if (w->GetAppType() == appType && w->GetHbId() == hbId) {
                ShowWin(w);
                if (broughtUp)
                    *broughtUp = w;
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

bool DesktopWinMgr::CheckAppLimit(int appType, UlvoAppWindow** broughtUp)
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
                if (broughtUp)
                    *broughtUp = w;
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
    m_launchParams.insert(window, launchParam);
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
    m_launchParams.remove(w);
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
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Init window position offset [%d, %d]", pos.x(), pos.y());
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
        window->move(WindowPlacement::KeepNearStickInside(window->pos(), window->size(), DesktopSize()));
        return;
    }
    const QString className = QString::fromLatin1(window->metaObject()->className());
    // Every open window of the class counts, whichever window it came from, and its place is
    // compared after the desktop's edge has had its say: two players opened from a maximised
    // live view (or from two windows of the same place) would otherwise cover each other
    // exactly, the second one hiding the first.
    QList<QPoint> taken;
    for (UlvoBaseWindow* other : GetAllWindows())
        if (other != window && other->GetStickToWin() &&
            QString::fromLatin1(other->metaObject()->className()) == className)
            taken.append(other->pos());
    window->move(
        WindowPlacement::FirstFreeInside(CenterPosOver(window, stickTo), taken, window->size(), DesktopSize()));
    m_stick[stickTo][className].insert(window);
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
