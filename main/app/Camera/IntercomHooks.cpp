#include "main/app/Camera/IntercomHooks.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "main/app/AudioPattern/DefaultAudioPatterns.h"
#include "main/app/Camera/Snapshot/CameraSnapshotUrl.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QPointer>
#include <QTimer>

namespace {
QUrl SnapshotUrl(int hbId, int camId)
{
    return QUrl(GetCamSnapshotUrl(hbId, camId), QUrl::TolerantMode);
}

// The camera's built-in calling pattern plays from the panel's first show for the camera's
// notification time, counted from the moment the sound starts; it ends earlier when the
// panel goes (the player stops when its owner is destroyed).
void PlayCallingSound(IntercomAnimatedPanel* panel, int hbId, int camId)
{
    const SrcItemInfo camera = GlobalStore::GetSrcList()->GetCamByRecServerId(hbId, camId);
    const AudioPatternPlayInfo info = MakeDefaultAudioPatternInfo(camera.callingNotifyAdoSrcId, hbId);
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG,
             "Play audio pattern, id = [%d], length = [%d], default = [%d], file name = [%s], hb id = [%d], "
             "duration = [%d]",
             info.id, info.length, int(info.isDefault), qUtf8Printable(info.fileName), info.hbId,
             camera.callingNotifyDuration);
    auto* stopTimer = new QTimer(panel);
    stopTimer->setSingleShot(true);
    stopTimer->setInterval(camera.callingNotifyDuration * 1000);
    QPointer<IntercomAnimatedPanel> owner = panel;
    QObject::connect(stopTimer, &QTimer::timeout, panel, [owner] {
        if (owner)
            AudioPatternThread::Instance()->StopFor(owner);
    });
    AudioPatternThread* player = AudioPatternThread::Instance();
    player->StopFor(nullptr);
    QObject::connect(player, &AudioPatternThread::SigAudioStart, stopTimer, QOverload<>::of(&QTimer::start));
    // Once stopped, the player no longer reaches this panel's timer.
    QObject::connect(player, &AudioPatternThread::SigAudioStop, stopTimer, [player, stopTimer] {
        QObject::disconnect(player, nullptr, stopTimer, nullptr);
        stopTimer->disconnect();
    });
    player->SetPatternInfo(panel, info);
    player->Restart();
}

// The panel passes the camera's local id, by which the preview opens it.
void OpenCallPreview(int hbId, int camId)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const QString name = sources ? sources->GetCamName(camId) : QString();
    OpenIntercomPreviewPlayer(GetMainWidget(), hbId, camId, name, true);
}
} // namespace

void InstallIntercomHooks()
{
    IntercomAnimatedPanel::SetSnapshotUrlHook(&SnapshotUrl);
    IntercomAnimatedPanel::SetCallingSoundHook(&PlayCallingSound);
    IntercomAnimatedPanel::SetPreviewHook(&OpenCallPreview);
}

void RemoveIntercomHooks()
{
    IntercomAnimatedPanel::SetPreviewHook({});
    IntercomAnimatedPanel::SetCallingSoundHook({});
    IntercomAnimatedPanel::SetSnapshotUrlHook({});
}
