/*
 * Keeps one ordered list of app modules and runs every stage of their life by walking it:
 * factories with resources, hooks for the whole run, hooks for the main window, and removal. No
 * stage names an app itself, so the list alone decides which apps take part and in what order. The
 * walks go forward, except the removal, which goes backward.
 */
#include "main/desktop/AppModules.h"

#include "main/app/AddOns/Module/AddOnsModule.h"
#include "main/app/Archiving/Module/ArchivingModule.h"
#include "main/app/CMS/Module/CMSModule.h"
#include "main/app/Camera/CameraModule.h"
#include "main/app/Client/Module/ClientModule.h"
#include "main/app/Door/Module/DoorModule.h"
#include "main/app/Emap/Module/EmapModule.h"
#include "main/app/Help/Module/HelpModule.h"
#include "main/app/HomeMode/Module/HomeModeModule.h"
#include "main/app/IOModule/Module/IOModuleModule.h"
#include "main/app/Liveview/LiveviewModule.h"
#include "main/app/Log/Module/LogModule.h"
#include "main/app/Notification/Module/NotificationModule.h"
#include "main/app/SmartSearch/Module/SmartSearchModule.h"
#include "main/app/Snapshot/Module/SnapshotModule.h"
#include "main/app/System/Module/SystemModule.h"
#include "main/app/Timeline/Module/TimelineModule.h"
#include "main/app/Transaction/Module/TransactionModule.h"
#include "main/app/User/Module/UserModule.h"
#include "main/app/VideoAnalytics/Module/VideoAnalyticsModule.h"
#include "main/app/Viewdeck/Module/ViewdeckModule.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

// The list is built on the first call and then shared by all callers. It holds addresses, so what
// each module function returns has to live as long as the program.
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

// A linear search in which the first match wins, so each module needs an app type of its own; a
// second module with the same type would never be found here.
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
        // An app's resources are loaded before its factory is handed over, so no window can be
        // made from the factory without them.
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
    // Walking from the end undoes the installs like a stack: modules installed as A, B, C are
    // removed as C, B, A.
    for (auto it = modules.crbegin(); it != modules.crend(); ++it)
        (*it)->Remove();
}
