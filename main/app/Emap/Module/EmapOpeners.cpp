/*
 * Connects the e-map to the app opener, the desktop launch hooks and the live view hooks, and
 * disconnects it again. The two hook sets are read, changed in their e-map entry alone and written
 * back, so entries set by other apps survive.
 */
#include "main/app/Emap/Module/EmapOpeners.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/List/EmapShortcutDelegates.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/desktop/TaskBar/Module/DesktopLaunchHooks.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/misc/View/EmapAppOpener.h"

namespace {
// Opens (or raises) the e-map app of this server at the map; a map the list has not loaded
// yet is selected once it has.
void OpenEmapAppOn(QObject*, int emapId)
{
    Json::Value params(Json::objectValue);
    params["emapId"] = emapId;
    OpenShellApp(PW_EMAP, params);
}
} // namespace

void InstallEmapOpeners()
{
    SetEmapAppOpener(&OpenEmapAppOn);
    // This is a local copy, so the change takes effect with SetDesktopLaunchHooks.
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    // A shortcut record has to be converted to viewer parameters first; the live view below passes
    // such parameters itself, along with its own owner widget.
    launch.openEmapViewer = [](const Json::Value& shortcut) {
        OpenEmapViewer(GetHostMainWidget(), EmapViewerParamsOfShortcut(shortcut));
    };
    SetDesktopLaunchHooks(launch);
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openEmapViewer = [](QWidget* owner, const Json::Value& params) { OpenEmapViewer(owner, params); };
    SetLiveviewShellHooks(liveview);
}

void RemoveEmapOpeners()
{
    SetEmapAppOpener(nullptr);
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openEmapViewer = nullptr;
    SetDesktopLaunchHooks(launch);
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openEmapViewer = nullptr;
    SetLiveviewShellHooks(liveview);
}
