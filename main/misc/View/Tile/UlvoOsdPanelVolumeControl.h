#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QMutex>
#include <QObject>
#include <QPointer>

class CamStatusSubscription;
class UlvoOsdPanel;
class UlvoOsdPanelContainer;

// One tile's mute flag and volume, kept in step with the camera's setting on the
// server, the camera status stream, the tile's player and the OSD's audio buttons and
// slider. Only the focused tile with audio plays sound. A child of its tile frame.
// GUI thread; the mutex guards only the flag that drops the status stream's echo of a
// mute changed here.
class UlvoOsdPanelVolumeControl : public QObject
{
    Q_OBJECT
public:
    explicit UlvoOsdPanelVolumeControl(UlvoOsdPanelContainer* container);
    ~UlvoOsdPanelVolumeControl() override;

    // Follows camera (serverId, camId); listen: apply the mute and volume changes the
    // status stream reports. Nothing for a negative id.
    void SetCamera(int serverId, int camId, bool listen);
    void SetOsdPanel(UlvoOsdPanel* overlay);
    void ReleaseCamStatus();
    void UpdatePlayer();
    void UpdatePanel();

    bool IsMuted() const { return m_blMuted; }
    int GetVolume() const { return m_nVolume; }
    // Local changes without a save on the server (the recording players).
    void SetMuted(bool muted) { m_blMuted = muted; }
    void SetStoredVolume(int volume) { m_nVolume = volume; }
    int GetServerId() const { return m_nServerId; }
    int GetCamId() const { return m_nCamId; }
    CamStatusSubscription* GetSubscription() const { return m_pSubscription; }

public slots:
    void SlotUpdatePlayer(bool);
    void SlotUpdatePanel(bool);
    void SlotSetVolume(int volume);
    void SlotEnableAudio(bool enable);
    void SlotUpdateValFromCamStatus(DeviceIdentifier Item, bool blMuted, int Volume);

private:
    enum SaveKind { SAVE_MUTE = 0, SAVE_VOLUME = 1, SAVE_KIND_COUNT };
    bool IsOverlayEnabled() const;
    void SaveAudioChange(SaveKind kind, Json::Value params);
    void SaveVolumeCallback(bool success, const Json::Value& data, DestructiblePtr custom);

    UlvoOsdPanelContainer* m_pContainer;
    QPointer<UlvoOsdPanel> m_pOsdPanel;
    bool m_blMuted = false;
    int m_nVolume = 0;
    int m_nServerId = 0;
    int m_nCamId = -1;
    // The pending save of each member: a volume save must not cancel a mute save.
    int m_PendingReqId[SAVE_KIND_COUNT] = {-1, -1};
    CamStatusSubscription* m_pSubscription = nullptr;
    QMutex m_IgnoreLock;
    bool m_blIgnoreNextReport = false;
    UlvoNetworkCallbackPtr m_SaveCallback;
};
