#include "main/desktop/TileHooks.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/Gpu/Qt/UlvoVideoOutQt.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/Layout/ChannelJsonReader.h"
#include "media/common_lib/src/Emap/EmapWorker.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include <QPointer>
#include <atomic>

namespace {
// The hooks below are plain function pointers; the state they read is kept here.
std::atomic<const NonRecordingState*> g_NonRecState{nullptr};
// Read by the recording player on the GUI thread only.
QPointer<UserSettingMgr> g_Settings;

bool IsNonRecMode()
{
    const NonRecordingState* state = g_NonRecState.load();
    return state && state->IsNonRecMode();
}

bool IsPreservePlayRateSet()
{
    return g_Settings && g_Settings->IsPreservePlayRate();
}

bool IsVideoRelayEnabled()
{
    return GetCmsRole()->IsVideoRelayEnabled();
}

// The player lists the camera's recordings on the server that holds it, and tells the user
// itself when five player windows are open already.
void OpenTilePlayback(QObject* owner, int camIdOnHost, int serverId)
{
    OpenInstantPlayback(qobject_cast<QWidget*>(owner), camIdOnHost, serverId);
}

// The operator's player background (0 grey, 1 black) and scaling choice, read by every
// player as it paints.
int VideoBgColor()
{
    return g_Settings ? g_Settings->GetVideoBgColor() : 0;
}

bool UseFFmpegScale()
{
    return g_Settings && g_Settings->IsUseFFmpegScale();
}
} // namespace

void InstallTileHooks(const NonRecordingState* state, UserSettingMgr* settings)
{
    g_NonRecState = state;
    SetOsdNonRecModeHook(&IsNonRecMode);
    SetVideoRelaySource(&IsVideoRelayEnabled);
    SetEmapChannelReader(&FillChannelInfoByJson);
    OsdSnapshotHooks snapshot;
    QPointer<UserSettingMgr> guard = settings;
    snapshot.dispSnapshot = [guard] { return guard ? guard->IsDispSnapshot() : true; };
    snapshot.dispDuration = [guard] { return guard ? guard->GetDispDuration() : 3; };
    SetOsdSnapshotHooks(snapshot);
    g_Settings = settings;
    SetPreservePlayRateSource(&IsPreservePlayRateSet);
    SetInstantPlaybackOpener(&OpenTilePlayback);
    SetVideoBgColorSource(&VideoBgColor);
    UlvoVideoOutQt::SetFFmpegScaleSource(&UseFFmpegScale);
}

void RemoveTileHooks()
{
    UlvoVideoOutQt::SetFFmpegScaleSource({});
    SetVideoBgColorSource({});
    SetInstantPlaybackOpener(nullptr);
    SetPreservePlayRateSource(nullptr);
    g_Settings = nullptr;
    SetOsdSnapshotHooks(OsdSnapshotHooks());
    SetEmapChannelReader(nullptr);
    SetVideoRelaySource(nullptr);
    SetOsdNonRecModeHook(nullptr);
    g_NonRecState = nullptr;
}
