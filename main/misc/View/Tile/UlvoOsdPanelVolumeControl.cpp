/*
 * Keeps one tile's mute flag and volume in step between four places: the camera's server setting,
 * the status stream, the player and the on-screen panel. SetCamera loads the stored pair from the
 * camera's status record and pushes it to both panel and player. Operator input arrives through
 * the slider or the audio button, changes the pair, updates the player and is then sent to the
 * server by SaveAudioChange. Changes made elsewhere come back through SlotUpdateValFromCamStatus.
 * UpdatePanel and UpdatePlayer only read the pair, so they can run again whenever focus or
 * playback changes.
 */
#include "main/misc/View/Tile/UlvoOsdPanelVolumeControl.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include <QSlider>

UlvoOsdPanelVolumeControl::UlvoOsdPanelVolumeControl(UlvoOsdPanelContainer* container)
    : QObject(container), m_pContainer(container)
{
    m_SaveCallback = MakeCustomCallback(this, &UlvoOsdPanelVolumeControl::SaveVolumeCallback);
    connect(container, &UlvoOsdPanelContainer::SigFocused, this, &UlvoOsdPanelVolumeControl::SlotUpdatePlayer);
    connect(container, &UlvoOsdPanelContainer::SigPlaying, this, &UlvoOsdPanelVolumeControl::SlotUpdatePlayer);
    // UpdatePanel does nothing without a player, so a panel or camera set earlier may not have
    // been drawn yet. The start of playback draws it.
    connect(container, &UlvoOsdPanelContainer::SigPlaying, this, &UlvoOsdPanelVolumeControl::SlotUpdatePanel);
}

UlvoOsdPanelVolumeControl::~UlvoOsdPanelVolumeControl()
{
    delete m_pSubscription;
}

void UlvoOsdPanelVolumeControl::SetCamera(int serverId, int camId, bool listen)
{
    if (serverId < 0 || camId < 0)
        return;
    // Deleting the old subscription also ends its signal connection, so the previous camera can no
    // longer report into this tile. A negative id returns before this and leaves the old camera
    // followed.
    delete m_pSubscription;
    m_pSubscription = SubscribeCamStatus({DeviceIdentifier{serverId, camId, 0, -1}});
    if (listen)
        connect(m_pSubscription, &CamStatusSubscription::SigDeviceAudioChanged, this,
                &UlvoOsdPanelVolumeControl::SlotUpdateValFromCamStatus);
    // The starting values come from the status record, so the tile has them even when listen is
    // false and no report is ever applied.
    const CamStatusInfo info = CamStatusMgr::GetCamInfo(serverId, camId);
    m_blMuted = info.blMuted;
    m_nVolume = info.Volume;
    m_nServerId = serverId;
    m_nCamId = camId;
    UpdatePanel();
    UpdatePlayer();
}

void UlvoOsdPanelVolumeControl::SetOsdPanel(UlvoOsdPanel* overlay)
{
    if (m_pOsdPanel && m_pOsdPanel != overlay) {
        disconnect(m_pOsdPanel, nullptr, this, nullptr);
        // The slider is a sender of its own, so disconnecting the panel does not cover it. Left
        // connected, the old slider would still change the volume of this tile, because its
        // handler tests the panel that is current now.
        if (QSlider* slider = m_pOsdPanel->GetVolumeSlider())
            disconnect(slider, nullptr, this, nullptr);
    }
    m_pOsdPanel = overlay;
    if (overlay) {
        if (QSlider* slider = overlay->GetVolumeSlider()) {
            // Saved once per release, not for every value the slider passes.
            connect(
                slider, &QSlider::sliderReleased, this,
                [this, slider] {
                    if (!IsOverlayEnabled())
                        return;
                    m_nVolume = slider->value();
                    UpdatePlayer();
                    Json::Value params(Json::objectValue);
                    params["volume"] = m_nVolume;
                    SaveAudioChange(SAVE_VOLUME, params);
                },
                Qt::UniqueConnection);
        }
        connect(overlay, &UlvoOsdPanel::SigEnableAudio, this, &UlvoOsdPanelVolumeControl::SlotEnableAudio,
                Qt::UniqueConnection);
    }
    UpdatePanel();
}

void UlvoOsdPanelVolumeControl::ReleaseCamStatus()
{
    delete m_pSubscription;
    // Null makes a second call and the destructor's delete harmless. SetCamera can subscribe again
    // afterwards.
    m_pSubscription = nullptr;
}

bool UlvoOsdPanelVolumeControl::IsOverlayEnabled() const
{
    // The QPointer turns null when the panel is destroyed, so input arriving without a panel
    // counts as disabled and the slots ignore it.
    return m_pOsdPanel && m_pOsdPanel->IsMouseAreaEnabled();
}

void UlvoOsdPanelVolumeControl::UpdatePanel()
{
    if (!m_pContainer->GetPlayer() || !m_pOsdPanel)
        return;
    QSlider* slider = m_pOsdPanel->GetVolumeSlider();
    // Showing a stored value must not look like operator input, so the slider's signals are held
    // back while SetAudioState runs. A panel without a slider gives an empty list.
    UlvoSignalBlocker blocker(slider ? QList<QObject*>{slider} : QList<QObject*>{});
    m_pOsdPanel->SetAudioState(m_pContainer->GetMediaInfo().blHasAudio, m_blMuted, m_nVolume);
}

void UlvoOsdPanelVolumeControl::UpdatePlayer()
{
    CMediaPlayer* player = m_pContainer->GetPlayer();
    if (!player)
        return;
    int volume = 0;
    // Inactive audio silences the player but leaves the stored volume alone. With volume 40, not
    // muted and audio inactive, the player gets volume 0 and mute false; once audio is active, the
    // next call restores 40.
    if (!m_blMuted && m_pContainer->IsAudioActive())
        volume = m_nVolume;
    player->SetVolume(volume);
    player->SetMute(m_blMuted);
}

void UlvoOsdPanelVolumeControl::SlotUpdatePlayer(bool)
{
    UpdatePlayer();
}

void UlvoOsdPanelVolumeControl::SlotUpdatePanel(bool)
{
    UpdatePanel();
}

void UlvoOsdPanelVolumeControl::SlotEnableAudio(bool enable)
{
    if (!IsOverlayEnabled())
        return;
    {
        // The flag is raised before the save is sent, so the report that the save causes finds it
        // set.
        QMutexLocker lock(&m_IgnoreLock);
        m_blIgnoreNextReport = true;
    }
    m_blMuted = !enable;
    UpdatePlayer();
    Json::Value params(Json::objectValue);
    params["mute"] = m_blMuted;
    SaveAudioChange(SAVE_MUTE, params);
}

void UlvoOsdPanelVolumeControl::SlotSetVolume(int volume)
{
    if (!IsOverlayEnabled())
        return;
    m_nVolume = volume;
    UpdatePlayer();
    Json::Value params(Json::objectValue);
    params["volume"] = volume;
    SaveAudioChange(SAVE_VOLUME, params);
}

void UlvoOsdPanelVolumeControl::SlotUpdateValFromCamStatus(DeviceIdentifier Item, bool blMuted, int Volume)
{
    // This test comes before the flag, so a report about another camera cannot use up the one
    // report to be dropped.
    if (Item.HbId != m_nServerId || Item.ItemId != m_nCamId)
        return;
    {
        QMutexLocker lock(&m_IgnoreLock);
        if (m_blIgnoreNextReport) {
            m_blIgnoreNextReport = false;
            return;
        }
    }
    m_nVolume = Volume;
    m_blMuted = blMuted;
    UpdatePanel();
    UpdatePlayer();
}

// params is taken by value, so the camera id goes into this call's own copy.
void UlvoOsdPanelVolumeControl::SaveAudioChange(SaveKind kind, Json::Value params)
{
    params["camId"] = m_nCamId;
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "Save Volume, Param: %s",
             Json::FastWriter().write(params).c_str());
    // Only a save of the same member is superseded: a volume save sent right after a
    // mute must not cancel the mute.
    int& pending = m_PendingReqId[kind];
    // Both -1, the initial value, and 0 mean that no save is pending. A running request of the
    // same kind is aborted, so moving from 30 to 50 in quick succession leaves only the save of 50
    // pending.
    if (pending > 0) {
        AbortReq(pending);
        pending = 0;
    }
    // The tag travels with the request and tells SaveVolumeCallback which slot of m_PendingReqId
    // to clear.
    QSharedPointer<IdxHolder> tag(new IdxHolder(kind));
    pending = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter"), 8, m_nServerId,
                         params, tag, m_SaveCallback);
}

void UlvoOsdPanelVolumeControl::SaveVolumeCallback(bool success, const Json::Value& data, DestructiblePtr custom)
{
    // The slot is cleared on failure as well as on success; otherwise the next save would try to
    // abort a request that has already ended. The range test keeps a foreign index out of the
    // array.
    if (const auto* tag = dynamic_cast<const IdxHolder*>(custom.data());
        tag && tag->Idx >= 0 && tag->Idx < SAVE_KIND_COUNT)
        m_PendingReqId[tag->Idx] = 0;
    if (success) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "Save Volume Succeeded");
        return;
    }
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "Save Volume Failed: %s",
             qUtf8Printable(GetErrorMsg(data)));
}
