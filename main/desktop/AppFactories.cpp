/*
 * Registers one factory per app type with the desktop's window manager, which can then create an
 * app's window from its type alone. Each factory is a template over the app's widget class, so
 * this is where the desktop code meets the headers of all these apps. Two apps first load their
 * own resource bundle.
 */
#include "main/desktop/AppFactories.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/Help/HelpAppWidget.h"
#include "main/app/Client/ClientAppWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Camera/List/CamListWidget.h"
#include "main/app/Door/DoorAppWidget.h"
#include "main/app/Emap/EmapListWidget.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/Log/LogWidget.h"
#include "main/app/Notification/NotifyWidget.h"
#include "main/app/Liveview/LiveviewWidget.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/app/System/SystemWidget.h"
#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/app/User/UserAppWidget.h"
#include "main/app/User/UserResources.h"
#include "main/app/VideoAnalytics/VideoAnalyticsAppWidget.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/desktop/TaskBar/AppFactory.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/PinnableWindow.h"
#include "main/app/AddOns/AddOnsWidget.h"

// The manager is used at once and must not be null. No window is created by the code here; it only
// hands over the factories, and keeps no pointer to them.
void RegisterAppFactories(DesktopWinMgr* winMgr)
{
    // The type constant stands twice in each call, as the key and as the argument that looks up
    // the app's window limit. Both must name the same app: a copied line with only the first one
    // changed would give the new app another app's limit.
    winMgr->RegisterAppFactory(PW_LIVEVIEW, new AppFactory<LiveviewWidget>(AppInstanceLimit(PW_LIVEVIEW)));
    winMgr->RegisterAppFactory(PW_CAMERA, new AppFactory<CamListWidget>(AppInstanceLimit(PW_CAMERA)));
    winMgr->RegisterAppFactory(PW_TIMELINE, new AppFactory<TimelineWidget>(AppInstanceLimit(PW_TIMELINE)));
    winMgr->RegisterAppFactory(PW_EMAP, new AppFactory<EmapListWidget>(AppInstanceLimit(PW_EMAP)));
    winMgr->RegisterAppFactory(PW_CMS, new AppFactory<CMSWidget>(AppInstanceLimit(PW_CMS)));
    winMgr->RegisterAppFactory(PW_ARCHIVING, new AppFactory<ArchivingMain>(AppInstanceLimit(PW_ARCHIVING)));
    winMgr->RegisterAppFactory(PW_LOG, new AppFactory<LogWidget>(AppInstanceLimit(PW_LOG)));
    winMgr->RegisterAppFactory(PW_NOTIFICATION, new AppFactory<NotifyWidget>(AppInstanceLimit(PW_NOTIFICATION)));
    winMgr->RegisterAppFactory(PW_IOMODULE, new AppFactory<IOModuleApp>(AppInstanceLimit(PW_IOMODULE)));
    winMgr->RegisterAppFactory(PW_DOOR, new AppFactory<DoorAppWidget>(AppInstanceLimit(PW_DOOR)));
    winMgr->RegisterAppFactory(PW_SNAPSHOT, new AppFactory<SnapshotAppWidget>(AppInstanceLimit(PW_SNAPSHOT)));
    // In the client process the window manager hands type 10 to the help process; only the
    // help process itself makes this window.
    winMgr->RegisterAppFactory(PW_HELP, new AppFactory<HelpAppWidget>(AppInstanceLimit(PW_HELP)));
    winMgr->RegisterAppFactory(PW_SYSTEM, new AppFactory<SystemWidget>(AppInstanceLimit(PW_SYSTEM)));
    winMgr->RegisterAppFactory(PW_CLIENT, new AppFactory<ClientAppWidget>(AppInstanceLimit(PW_CLIENT)));
    winMgr->RegisterAppFactory(PW_HOME_MODE, new AppFactory<HomeModeAppWidget>(AppInstanceLimit(PW_HOME_MODE)));
    winMgr->RegisterAppFactory(PW_SMART_SEARCH, new AppFactory<SmartSearchWidget>(AppInstanceLimit(PW_SMART_SEARCH)));
    // Its icons are in the app's own bundle, which the task bar and main menu read first.
    InitUserResources();
    // Registered after its bundle is loaded, so the icons are available by the time the manager
    // knows the app.
    winMgr->RegisterAppFactory(PW_USER, new AppFactory<UserAppWidget>(AppInstanceLimit(PW_USER)));
    winMgr->RegisterAppFactory(PW_VIDEO_ANALYTICS,
                               new AppFactory<VideoAnalyticsAppWidget>(AppInstanceLimit(PW_VIDEO_ANALYTICS)));
    // The decoder list's limit is looked up by type like the others; the widget class itself
    // declares none.
    winMgr->RegisterAppFactory(PW_VIEWDECK, new AppFactory<ViewdeckListWidget>(AppInstanceLimit(PW_VIEWDECK)));
    // Its icons are in the app's own bundle, which the task bar and main menu read first.
    InitAddOnsResources();
    winMgr->RegisterAppFactory(PW_ADDONS, new AppFactory<AddOnsWidget>(AppInstanceLimit(PW_ADDONS)));
    // A further app follows this pattern: include its widget header above, name its type in both
    // places, and load its bundle first if it brings its own icons.
    winMgr->RegisterAppFactory(PW_TRANSACTION, new AppFactory<TransactionWidget>(AppInstanceLimit(PW_TRANSACTION)));
}
