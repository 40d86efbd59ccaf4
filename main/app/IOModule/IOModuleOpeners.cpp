/*
 * Ties alert branch 16 to the I/O module app: installing stores the window manager, and the
 * registered opener later uses it to create the app and show the alerting device in it.
 */
#include "main/app/IOModule/IOModuleOpeners.h"

#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/Liveview/AlertWindow/AlertEventOpeners.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QPointer>

namespace {
QPointer<DesktopWinMgr>& IOModuleWinMgr()
{
    // A QPointer turns null when the manager is destroyed, so the opener then returns early
    // instead of using a dangling pointer.
    static QPointer<DesktopWinMgr> manager;
    return manager;
}
} // namespace

void InstallIOModuleOpeners(DesktopWinMgr* winMgr)
{
    IOModuleWinMgr() = winMgr;
    AddAlertEventBranch(16, &OpenIOModuleAlertEventApp);
}

void RemoveIOModuleOpeners()
{
    RemoveAlertEventBranch(16);
    IOModuleWinMgr() = nullptr;
}

void OpenIOModuleAlertEventApp(QWidget*, const AlertEventTarget& target)
{
    DesktopWinMgr* winMgr = IOModuleWinMgr();
    if (!winMgr)
        return;
    winMgr->CreateApp(IOModuleApp::APP_TYPE, Json::Value(Json::objectValue));
    for (UlvoAppWindow* app : winMgr->GetAppWindows())
        if (auto* modules = qobject_cast<IOModuleApp*>(app)) {
            modules->ShowModule(TranslateTextKey("tq_common_categ_all_dates"), target.deviceName);
            return;
        }
}
