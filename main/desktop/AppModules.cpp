#include "main/desktop/AppModules.h"

#include "main/app/AddOns/AddOnsModule.h"
#include "main/app/Archiving/ArchivingModule.h"
#include "main/app/CMS/CMSModule.h"
#include "main/app/Camera/CameraModule.h"
#include "main/app/Client/ClientModule.h"
#include "main/app/Door/DoorModule.h"
#include "main/app/Emap/EmapModule.h"
#include "main/app/Help/HelpModule.h"
#include "main/app/HomeMode/HomeModeModule.h"
#include "main/app/IOModule/IOModuleModule.h"
#include "main/app/Liveview/LiveviewModule.h"
#include "main/app/Log/LogModule.h"
#include "main/app/Notification/Module/NotificationModule.h"
#include "main/app/SmartSearch/SmartSearchModule.h"
#include "main/app/Snapshot/SnapshotModule.h"
#include "main/app/System/SystemModule.h"
#include "main/app/Timeline/TimelineModule.h"
#include "main/app/Transaction/Module/TransactionModule.h"
#include "main/app/User/UserModule.h"
#include "main/app/VideoAnalytics/VideoAnalyticsModule.h"
#include "main/app/Viewdeck/ViewdeckModule.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

const QList<const AppModule*>& AppModules()
{
    // Adding an app to the client is one line here.
    static const QList<const AppModule*> modules{
        &LiveviewModule(),    &CameraModule(), &TimelineModule(),       &EmapModule(),     &CMSModule(),
        &ArchivingModule(),   &LogModule(),    &NotificationModule(),   &IOModuleModule(), &DoorModule(),
        &SnapshotModule(),    &HelpModule(),   &SystemModule(),         &ClientModule(),   &HomeModeModule(),
        &SmartSearchModule(), &UserModule(),   &VideoAnalyticsModule(), &ViewdeckModule(), &AddOnsModule(),
        &TransactionModule(),
    };
    return modules;
}

const AppModule* FindAppModule(int appType)
{
    for (const AppModule* module : AppModules())
        if (module->AppType() == appType)
            return module;
    return nullptr;
}

void RegisterAppFactories(DesktopWinMgr* winMgr)
{
    for (const AppModule* module : AppModules()) {
        module->LoadResources();
        winMgr->RegisterAppFactory(module->AppType(), module->MakeFactory());
    }
}

void InstallAppModulesForRun()
{
    for (const AppModule* module : AppModules())
        module->InstallForRun();
}

void InstallAppModules(const AppModuleContext& context)
{
    for (const AppModule* module : AppModules())
        module->Install(context);
}

void RemoveAppModules()
{
    const QList<const AppModule*>& modules = AppModules();
    for (auto it = modules.crbegin(); it != modules.crend(); ++it)
        (*it)->Remove();
}
