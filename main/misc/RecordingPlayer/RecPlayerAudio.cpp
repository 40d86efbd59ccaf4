// The recording player's sound and settings panel: the volume and mute of each camera,
// loaded from the camera's settings the first time it plays and saved back when the
// user changes them; the settings panel opened from its button and closed by a press
// anywhere else.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/SectionView.h"

#include <QAbstractButton>
#include <QMouseEvent>

#define AUDIO_LOG(level, ...) ULVO_LOG(DebugLogger::REC, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// The camera key a GetInfo request was sent for.
class AudioKeyHolder : public Destructible
{
public:
    explicit AudioKeyHolder(const QString& key) : Key(key) {}
    QString Key;
};
} // namespace

QString RecPlayerMainWin::MakeAudioKey(const MediaInfo& info)
{
    return QStringLiteral("%1-%2-%3").arg(info.HBId).arg(info.CamId).arg(info.MountId);
}

void RecPlayerMainWin::LoadCamAudio()
{
    Json::Value params;
    params["cameraIds"] = m_MediaInfo.IdOnHost;
    params["optimize"] = true;
    params["blIncludeDeletedCam"] = true;
    if (!m_pAudioCallback)
        m_pAudioCallback = MakeCustomCallback(this, &RecPlayerMainWin::LoadCamAudioCallback);
    SendWebApi(kCameraApi, QStringLiteral("GetInfo"), 8, 0, params,
               DestructiblePtr(new AudioKeyHolder(MakeAudioKey(m_MediaInfo))), m_pAudioCallback);
}

void RecPlayerMainWin::LoadCamAudioCallback(bool ok, const Json::Value& data, DestructiblePtr context)
{
    auto* holder = dynamic_cast<AudioKeyHolder*>(context.data());
    const Json::Value cameras = data.isObject() ? data["cameras"] : Json::Value();
    if (ok && holder && cameras.isArray() && cameras.size() > 0 && cameras[0].isObject()) {
        const Json::Value& cam = cameras[0];
        auto* state = new PlayerAudioSetting;
        delete m_AudioStates.value(holder->Key);
        m_AudioStates.insert(holder->Key, state);
        state->SetMuted(GetJsonBool(cam, "mute", false));
        state->SetVolume(GetJsonIntInRange(cam, "volume", 0));
    }
    emit SigOnPlay();
}

void RecPlayerMainWin::UpdateAudioStatus()
{
    SectionView* focused = m_Sections.value(m_nCurrent);
    if (!focused)
        return;
    focused->ApplyVolume();
    const int volume = focused->GetVolume();
    const bool muted = !focused->IsAudioEnabled();
    AUDIO_LOG(LOG_DEBUG, "Set Volume: %d, Mute: %s", volume, muted ? "true" : "false");
    // The panel only shows the focused section's sound here; its signals would hand the
    // same values back to every section.
    const bool blocked = m_pCtrlPanel->blockSignals(true);
    m_pCtrlPanel->SetVolume(volume);
    m_pCtrlPanel->SetVolumeMute(muted);
    m_pCtrlPanel->blockSignals(blocked);
}

void RecPlayerMainWin::SlotSaveVolumeChange()
{
    Json::Value params;
    params["mute"] = m_pCtrlPanel->IsMuted();
    if (m_pCtrlPanel->GetVolume() != 0)
        params["volume"] = m_pCtrlPanel->GetVolume();
    SaveAudioChange(params);
}

void RecPlayerMainWin::SaveAudioChange(Json::Value params)
{
    if (!m_CurrentRow.isValid())
        return;
    params["camId"] = m_CurrentRow.data(ROLE_REC_CAMERA_ID).toInt();
    AUDIO_LOG(LOG_DEBUG2, "Save Volume, Param: %s", MaskedJsonText(params).constData());
    if (!m_pSaveVolumeCallback)
        m_pSaveVolumeCallback = MakeCustomCallback(this, &RecPlayerMainWin::SaveVolumeCallback);
    SendWebApi(kCameraApi, QStringLiteral("SetParameter"), 8, 0, params, m_pSaveVolumeCallback);
}

void RecPlayerMainWin::SaveVolumeCallback(bool ok, const Json::Value& data)
{
    if (ok)
        AUDIO_LOG(LOG_DEBUG2, "Save Volume Succeeded");
    else
        AUDIO_LOG(LOG_DEBUG2, "Save Volume Failed: %s", qUtf8Printable(GetErrorMsg(data)));
}

void RecPlayerMainWin::SlotToggleSetting()
{
    Relayout();
    m_pSettingPanel->ShowAnimated(m_pCtrlPanel->GetButton(RecPlayerCtrlPanel::BTN_SETTING)->isChecked());
}

void RecPlayerMainWin::SlotHandleQEvent(QObject* pObject, QEvent* pEvent)
{
    Q_UNUSED(pObject)
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress)
        return;
    const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
    const QRect panel(mapToGlobal(m_pSettingPanel->geometry().topLeft()), m_pSettingPanel->size());
    QAbstractButton* button = m_pCtrlPanel->GetButton(RecPlayerCtrlPanel::BTN_SETTING);
    const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    if (!panel.contains(global) && !buttonRect.contains(global) && button->isChecked())
        button->click();
}

void RecPlayerMainWin::SlotDownload()
{
    if (!HasAdvancedPriv(3) || !m_CurrentRow.isValid())
        return;
    const int kind = m_CurrentRow.data(ROLE_REC_SOURCE_KIND).toInt();
    auto* clipWin = new ClipsDownloadWidget;
    // Only a window the user sees closes for good by itself; the others end here.
    if (m_CurrentRow.data(ROLE_REC_DIRECT_DOWNLOAD).toBool()) {
        MediaInfo info = m_MediaInfo;
        info.StartTime = m_CurrentRow.data(ROLE_REC_START_MINUS_OFFSET).toInt();
        clipWin->SetMediaInfo(info, kind);
        clipWin->SetRange(info.StartTime, info.StopTime);
        FileDownloadMgr::Instance()->InsertTask(clipWin->MakeDownloadTask());
        delete clipWin;
        return;
    }
    clipWin->SetMediaInfo(m_MediaInfo, kind);
    if (kind == REC_SOURCE_RECORDING) {
        clipWin->setAttribute(Qt::WA_DeleteOnClose);
        OpenDesktopWinOver(clipWin, this);
        return;
    }
    clipWin->SlotStartDownload();
    delete clipWin;
}
