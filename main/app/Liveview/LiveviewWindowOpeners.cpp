#include "main/app/Liveview/LiveviewWindowOpeners.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/app/Liveview/Ptz/OsdActionHelper.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

namespace {
// The live view's alert management window, stuck to the live-view window that asked for it.
UlvoBaseWindow* OpenAlertManagement(QWidget* owner, const Json::Value& layout)
{
    auto* liveview = qobject_cast<UlvoBaseWindow*>(owner);
    auto* window = new LiveviewAlertWidget(liveview);
    window->setMinimumSize(905, 503);
    window->SetStickToWin(owner);
    window->SetLayout(layout);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
    return window;
}

void SetAlertManagementLayout(UlvoBaseWindow* window, const Json::Value& layout)
{
    if (auto* alerts = qobject_cast<LiveviewAlertWidget*>(window))
        alerts->SetLayout(layout);
}

void UpdateAlertManagementCam(UlvoBaseWindow* window, int deviceId, int eventId, const Json::Value& params)
{
    if (auto* alerts = qobject_cast<LiveviewAlertWidget*>(window))
        alerts->UpdateCamAlertSetting(deviceId, eventId, params);
}

// A tile's Download button: the clip download window of the tile's stream, centred over the
// window that holds the tile, as a window of its app; it goes when closed.
void OpenTileClipDownload(const sMediaInfo& info, QWidget* tile)
{
    auto* window = new ClipsDownloadWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetMediaInfo(info, 0);
    OpenDesktopWin(window, tile);
}

// Alerts pop up previews of the cameras concerned, owned by the window that asked while it lives.
QWidget* OpenAlertPreview(QObject* owner, int camId, const QString& name, int kind, const QString& key, int type,
                          int extraId1, int extraId2)
{
    QWidget* parent = qobject_cast<QWidget*>(owner);
    return OpenPreviewPlayer(parent ? parent : GetMainWidget(), camId, name, type, kind, key, 0, 0, false, extraId1,
                             extraId2);
}
} // namespace

void InstallLiveviewWindowOpeners()
{
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openAlertManagement = &OpenAlertManagement;
    liveview.setAlertManagementLayout = &SetAlertManagementLayout;
    liveview.updateAlertManagementCam = &UpdateAlertManagementCam;
    SetLiveviewShellHooks(liveview);
    OsdActionHelper::SetClipDownloadOpener(&OpenTileClipDownload);
    AlertAgentHooks alerts = GetAlertAgentHooks();
    alerts.openPreview = &OpenAlertPreview;
    SetAlertAgentHooks(alerts);
}

void RemoveLiveviewWindowOpeners()
{
    AlertAgentHooks alerts = GetAlertAgentHooks();
    alerts.openPreview = nullptr;
    SetAlertAgentHooks(alerts);
    OsdActionHelper::SetClipDownloadOpener({});
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openAlertManagement = nullptr;
    liveview.setAlertManagementLayout = nullptr;
    liveview.updateAlertManagementCam = nullptr;
    SetLiveviewShellHooks(liveview);
}
