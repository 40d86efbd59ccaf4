#include "main/desktop/TileHooks.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "main/app/CMS/CMSInfo.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Liveview/OsdActionHelper.h"
#include "main/desktop/Gpu/Qt/UlvoVideoOutQt.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "main/desktop/TaskQueue/NonRecordingState.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/ChannelJsonReader.h"
#include "media/common_lib/src/Emap/EmapWorker.h"
#include "media/common_lib/src/WindowUtilities.h"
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
    return CMSInfo::Instance()->IsVideoRelayEnabled();
}

// The player lists the camera's recordings on the server that holds it, and tells the user
// itself when five player windows are open already.
void OpenTilePlayback(QObject* owner, int camIdOnHost, int serverId)
{
    OpenInstantPlayback(qobject_cast<QWidget*>(owner), camIdOnHost, serverId);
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
    SetLogNonRecModeSource(&IsNonRecMode);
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
    OsdActionHelper::SetClipDownloadOpener(&OpenTileClipDownload);
    SetVideoBgColorSource(&VideoBgColor);
    UlvoVideoOutQt::SetFFmpegScaleSource(&UseFFmpegScale);
}

void RemoveTileHooks()
{
    UlvoVideoOutQt::SetFFmpegScaleSource({});
    SetVideoBgColorSource({});
    OsdActionHelper::SetClipDownloadOpener({});
    SetInstantPlaybackOpener(nullptr);
    SetPreservePlayRateSource(nullptr);
    g_Settings = nullptr;
    SetOsdSnapshotHooks(OsdSnapshotHooks());
    SetEmapChannelReader(nullptr);
    SetVideoRelaySource(nullptr);
    SetLogNonRecModeSource(nullptr);
    SetOsdNonRecModeHook(nullptr);
    g_NonRecState = nullptr;
}
