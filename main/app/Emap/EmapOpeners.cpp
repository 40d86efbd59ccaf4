/*
 * Routes requests to open e-maps from elsewhere in the client to the e-map windows.
 * InstallEmapOpeners publishes one function and two hooks, and RemoveEmapOpeners takes the same
 * three back. The function finds its window manager through EmapWinMgr at the time of the call,
 * while the two hooks go straight to OpenEmapViewer and need no manager.
 */
#include "main/app/Emap/EmapOpeners.h"

#include "gui/Window/UlvoDesktopHost.h"
#include "main/app/Emap/EmapListWidget.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/EmapShortcutDelegates.h"
#include "main/app/Liveview/LiveviewShellHooks.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/misc/View/EmapAppOpener.h"

#include <QPointer>

namespace {
QPointer<DesktopWinMgr>& EmapWinMgr()
{
    // QPointer turns null by itself when the manager is destroyed, so a later request ends at the
    // null test instead of using a dead object.
    static QPointer<DesktopWinMgr> winMgr;
    return winMgr;
}

// Opens (or raises) the e-map app and selects the map in its first window; a map the list
// has not loaded yet is selected once it has.
void OpenEmapAppOn(QObject*, int emapId)
{
    DesktopWinMgr* winMgr = EmapWinMgr();
    if (!winMgr)
        return;
    winMgr->CreateApp(EmapListWidget::APP_TYPE, Json::Value(Json::objectValue));
    for (UlvoAppWindow* app : winMgr->GetAppWindows())
        if (auto* list = qobject_cast<EmapListWidget*>(app)) {
            list->SelectEmap(emapId);
            return;
        }
}
} // namespace

void InstallEmapOpeners(DesktopWinMgr* winMgr)
{
    EmapWinMgr() = winMgr;
    SetEmapAppOpener(&OpenEmapAppOn);
    // The hook set is read, changed in one member and written back, which keeps the hooks others
    // have put there.
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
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
    EmapWinMgr() = nullptr;
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openEmapViewer = nullptr;
    SetDesktopLaunchHooks(launch);
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openEmapViewer = nullptr;
    SetLiveviewShellHooks(liveview);
}
