#include "main/desktop/AppFactories.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Camera/List/CamListWidget.h"
#include "main/app/Emap/EmapListWidget.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/Log/LogWidget.h"
#include "main/app/Notification/NotifyWidget.h"
#include "main/app/Liveview/LiveviewWidget.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/TaskBar/AppFactory.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

void RegisterAppFactories(DesktopWinMgr* winMgr)
{
    winMgr->RegisterAppFactory(PW_LIVEVIEW, new AppFactory<LiveviewWidget>(AppInstanceLimit(PW_LIVEVIEW)));
    winMgr->RegisterAppFactory(PW_CAMERA, new AppFactory<CamListWidget>(AppInstanceLimit(PW_CAMERA)));
    winMgr->RegisterAppFactory(PW_TIMELINE, new AppFactory<TimelineWidget>(AppInstanceLimit(PW_TIMELINE)));
    winMgr->RegisterAppFactory(PW_EMAP, new AppFactory<EmapListWidget>(AppInstanceLimit(PW_EMAP)));
    winMgr->RegisterAppFactory(PW_CMS, new AppFactory<CMSWidget>(AppInstanceLimit(PW_CMS)));
    winMgr->RegisterAppFactory(PW_ARCHIVING, new AppFactory<ArchivingMain>(AppInstanceLimit(PW_ARCHIVING)));
    winMgr->RegisterAppFactory(PW_LOG, new AppFactory<LogWidget>(AppInstanceLimit(PW_LOG)));
    winMgr->RegisterAppFactory(PW_NOTIFICATION, new AppFactory<NotifyWidget>(AppInstanceLimit(PW_NOTIFICATION)));
    winMgr->RegisterAppFactory(PW_IOMODULE, new AppFactory<IOModuleApp>(AppInstanceLimit(PW_IOMODULE)));
    winMgr->RegisterAppFactory(PW_SNAPSHOT, new AppFactory<SnapshotAppWidget>(AppInstanceLimit(PW_SNAPSHOT)));
    winMgr->RegisterAppFactory(PW_HOME_MODE, new AppFactory<HomeModeAppWidget>(AppInstanceLimit(PW_HOME_MODE)));
    winMgr->RegisterAppFactory(PW_SMART_SEARCH, new AppFactory<SmartSearchWidget>(AppInstanceLimit(PW_SMART_SEARCH)));
}
