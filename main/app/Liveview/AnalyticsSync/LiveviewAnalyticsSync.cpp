/*
 * Builds one channel object from the saved setting, then hands it to the open live-view windows in
 * turn and passes the alert payload on to their alert management windows.
 */
#include "main/app/Liveview/AnalyticsSync/LiveviewAnalyticsSync.h"

#include "gui/Window/UlvoDesktopShell.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"

namespace {
// The analytics event of the alert settings.
constexpr int kAnalyticsEvent = 16;
} // namespace

void ApplySavedCamAnalytics(int camId, int localId, const AnalyticsSetting& setting, const Json::Value& alert)
{
    Json::Value channel(Json::objectValue);
    WriteAnalyticsSetting(setting, channel);
    const LiveviewShellHooks& hooks = GetLiveviewShellHooks();
    for (UlvoAppWindow* window : FindShellApps(LiveviewWidget::APP_TYPE, Json::Value()))
        if (auto* liveview = qobject_cast<LiveviewWidget*>(window)) {
            liveview->ApplyAnalyticsSetting(camId, channel);
            liveview->ReapplyCurrentLayout();
            // A live view may have no alert window open, and the hook is empty once its openers
            // are removed, so both are tested before the call.
            if (UlvoBaseWindow* alerts = liveview->GetAlertManagementWin())
                if (hooks.updateAlertManagementCam)
                    hooks.updateAlertManagementCam(alerts, localId, kAnalyticsEvent, alert);
        }
}
