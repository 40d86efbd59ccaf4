/*
 * Adds the e-map viewer to two hook tables and takes it out again. Each table is fetched, one
 * member is changed and the table is set again, so the other hooks in it keep their values.
 */
#include "main/desktop/EmapOpeners.h"

#include "gui/Window/UlvoDesktopHost.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Liveview/LiveviewShellHooks.h"
#include "main/desktop/TaskBar/Desktop.h"

void InstallEmapOpeners()
{
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    // The main widget is looked up at each opening, not at installation.
    launch.openEmapViewer = [](const Json::Value& params) { OpenEmapViewer(GetHostMainWidget(), params); };
    SetDesktopLaunchHooks(launch);
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openEmapViewer = [](QWidget* owner, const Json::Value& params) { OpenEmapViewer(owner, params); };
    SetLiveviewShellHooks(liveview);
}

void RemoveEmapOpeners()
{
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openEmapViewer = nullptr;
    SetDesktopLaunchHooks(launch);
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openEmapViewer = nullptr;
    SetLiveviewShellHooks(liveview);
}
