// The window manager's wallpaper and retranslation, and the badges and notices it keeps itself:
// archive tasks, non-recording cameras, failover, the relay tunnel warning and the daily update check.
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/ConnectionFinder/ConnectionTypes.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoCmsRole.h"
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
#include "main/misc/Debug/DebugLogger.h"

using namespace DesktopWinMgrParams;

// Clearing the flag makes RenderWallpaper return early, so a later resize draws nothing until
// SlotSetWallpaper supplies a new look.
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
    // The picture's pixels count as device pixels: at a scale of 2, an image 3840 pixels wide
    // covers 1920 logical units. A null image has nothing to scale.
    if (!m_wallpaper.isNull())
        m_wallpaper.setDevicePixelRatio(GetScaleFactor());
    // Must be set before the call, since RenderWallpaper does nothing without it.
    m_blWallpaperSet = true;
    RenderWallpaper();
}

// The desktop and the main menu take the given size, while RenderWallpaper asks DesktopSize() for
// its own measure.
void DesktopWinMgr::ResizeDesktop(const QSize& size)
{
    m_pDesktop->resize(size);
    m_pMainMenu->resize(size);
    RenderWallpaper();
}

// A hidden panel, or none at all, is left alone.
void DesktopWinMgr::RepositionWidgetPanel()
{
    DesktopWidgetPanel* panel = m_pTaskBar ? m_pTaskBar->GetExistingWidgetPanel() : nullptr;
    if (panel && panel->isVisible())
        panel->Redock();
}

// Draws one canvas for the task bar and the desktop and cuts it in two, so the picture runs on
// from the bar into the desktop without a seam.
void DesktopWinMgr::RenderWallpaper()
{
    if (!m_blWallpaperSet)
        return;
    const qreal scale = GetScaleFactor();
    const QSize desktop = DesktopSize();
    // A hidden bar counts as 0 high, and the desktop then gets the whole canvas.
    const int barHeight = m_pTaskBar && m_pTaskBar->isVisible() ? m_pTaskBar->height() : 0;
    WallpaperLook look;
    look.customColor = m_blCustomColor;
    look.customWallpaper = m_blCustomWallpaper;
    look.backgroundColor = m_strBgColor;
    look.position = m_wallpaperPos;
    look.image = m_wallpaper;
    look.defaultImage = m_pSettings->GetDefaultWallpaper();
    // With a desktop of 1920 by 1040 and a bar of 40, the canvas is 1920 by 1080: the bar takes
    // rows 0 to 39 and the desktop the 1040 rows from 40 on.
    const QImage canvas = RenderWallpaperCanvas(look, QSize(desktop.width(), barHeight + desktop.height()), scale);
    if (m_pTaskBar)
        m_pTaskBar->SetBackgroundImage(CutWallpaper(canvas, QRect(0, 0, desktop.width(), barHeight)));
    emit SigDesktopWallpaper(CutWallpaper(canvas, QRect(0, barHeight, desktop.width(), desktop.height())),
                             !m_blCustomWallpaper);
}

// Closes and unpins the apps the user may no longer use, then rebuilds the shortcuts and the menu.
// Before the desktop has started there is nothing to rebuild; SlotInitDesktop loads the menu
// itself.
void DesktopWinMgr::SlotRefreshAppList()
{
    if (!m_blDesktopInited)
        return;
    for (int type : DesktopSettingsDocument::DefaultAppOrder()) {
        if (m_pSettings->IsAppAllowed(type))
            continue;
        // The loop runs over a copy because closing a window changes the lists. Windows are
        // matched by their icon's app type, so one without an icon is passed over.
        const QList<UlvoBaseWindow*> all = GetAllWindows();
        for (UlvoBaseWindow* w : all) {
            TaskbarIcon* icon = m_icons.value(w);
            if (icon && icon->GetAppType() == type)
                CloseWindow(w, false);
        }
        if (m_pTaskBar)
            m_pTaskBar->UnpinAppType(type);
    }
    // The settings are refreshed before the shortcuts and the menu are loaded again, and the
    // signal goes out last, when both are in place.
    m_pSettings->RefreshAppList();
    m_pDesktop->ClearShortcuts();
    m_pDesktop->LoadShortcuts();
    m_pMainMenu->ClearApps();
    m_pMainMenu->LoadApps();
    emit SigAppListRefreshed();
}

// Replaces the texts in place, without closing or reopening a window.
void DesktopWinMgr::Retranslate()
{
    m_pDesktop->Retranslate();
    m_pShowDesktopBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_show_desktop")));
    m_pShowDesktopBtn->setStyleSheet(PlainButtonStyle());
    m_pMainMenuBtn->SetToolTipText(GetTextByKey(QStringLiteral("desktop_mainmenu")));
    m_pMainMenuBtn->setStyleSheet(PlainButtonStyle());
    m_pMainMenu->Retranslate();
    for (UlvoAppWindow* app : GetAppWindows())
        app->Retranslate();
    for (TaskbarIcon* icon : qAsConst(m_icons))
        icon->RefreshToolTip();
    // Windows waiting in a factory's pool are not among the open ones, so they are visited
    // separately; otherwise they would reopen in the former language.
    for (AppFactoryBase* factory : qAsConst(m_factories))
        for (UlvoAppWindow* pooled : factory->GetPool())
            pooled->Retranslate();
}

// ---- Badges kept by the manager ----

void DesktopWinMgr::SlotUpdateArchAbnormalCnt(int Cnt)
{
    // A count that arrives before the desktop has started is dropped; SlotInitDesktop reads the
    // current number itself.
    if (m_blDesktopInited)
        SlotSetBadgeNum(PW_ARCHIVING, Cnt);
}

// The first argument is ignored; the badge follows the count alone.
void DesktopWinMgr::SlotUpdateCamNonRecCnt(bool, int Cnt)
{
    if (m_blDesktopInited)
        SlotSetBadgeNum(PW_CAMERA, Cnt);
}

// The badge counts the servers in the list, while the notice also covers this server itself. With
// a count of 0 and self true, the badge gets 0 and the notice still shows.
void DesktopWinMgr::SlotUpdateFailoverStatus()
{
    const auto active = [](int status) { return status == 1 || status == 4; };
    const int count = GlobalStore::GetServerList()->CountFailoverActive();
    const bool self = active(GetCmsRole()->GetFailoverStatus()) && GetCmsRole()->GetCmsMode() == 2;
    // SlotInitDesktop calls this after it has set the flag, so a status that came too early is
    // caught up there.
    if (!m_blDesktopInited)
        return;
    SlotSetBadgeNum(PW_CMS, count);
    emit SigFailoverNotice(count > 0 || self);
}

// Shown for a relay connection while the server's reminder setting is on; a missing setting reads
// as off.
void DesktopWinMgr::ShowHopwireTunnelWarning()
{
    if (GlobalStore::GetLoginInfo()->GetConnMethod() != CONN_METHOD_HOPWIRE_RELAY ||
        !GlobalStore::GetTqInfo()->GetBool(QStringLiteral("remindHopwireTunnel"), false))
        return;
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(m_pMainWindow, GetTextByKey(QStringLiteral("tq_common_warn_hopwire_tunnel")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (!box)
        return;
    // The box is the parent of the tick box, so the pointer held by the lambda is valid when the
    // box reports its OK.
    auto* noMore = new UlvoWordWrapCheckBox(GetTextByKey(QStringLiteral("tq_common_dont_remind_again")), box);
    noMore->setObjectName(QStringLiteral("DontRemindAgain"));
    noMore->setFixedHeight(28);
    box->AddExtraWidget(noMore);
    connect(box, &UlvoMsgWidget::SigOkClicked, this, [noMore] {
        // Without the tick nothing is sent, and the warning comes again. With it, the setting is
        // turned off on the server; the callback is empty, so a failure goes unnoticed here.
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
    // The two requests run independently, each with its own callback and badge, so one failing
    // does not hold up the other.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("GetUpdateInfo"), 2, 0, params,
               MakeCustomCallback(this, &DesktopWinMgr::GetUpdateInfoBack));
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("GetFirmwareInfo"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &DesktopWinMgr::GetFirmwareInfoBack));
    // Starting a running timer begins its interval anew, so the next check is counted from this
    // one. PrepareClose stops it.
    m_pUpdateTimer->start();
}

bool DesktopWinMgr::IsUpdateCheckScheduled() const
{
    return m_pUpdateTimer->isActive();
}

void DesktopWinMgr::GetUpdateInfoBack(bool ok, const Json::Value& data)
{
    // A failed request leaves the badge with its former number.
    if (!ok) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Failed to get addons update info.");
        return;
    }
    // The reply may come after the desktop has closed, hence the check. A missing or non-integer
    // count reads as 0.
    if (m_blDesktopInited)
        SlotSetBadgeNum(PW_ADDONS, IntMember(data, "newUpdateCnt"));
}

void DesktopWinMgr::GetFirmwareInfoBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Failed to get firmware.");
        return;
    }
    // Both members must be present, though the badge reads just the second; a reply without either
    // leaves the badge unchanged.
    if (!m_blDesktopInited || data.type() != Json::objectValue || !data.isMember("basicInfo") ||
        !data.isMember("upgradeInfo"))
        return;
    // The badge is a mere flag: 1 when an upgrade is reported, and 0 when the member is false,
    // missing or no boolean.
    SlotSetBadgeNum(PW_SYSTEM, BoolMember(data["upgradeInfo"], "blupgrade") ? 1 : 0);
}
