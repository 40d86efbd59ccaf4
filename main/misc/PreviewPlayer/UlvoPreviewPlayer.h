#pragma once
#include "lib/MediaInfo/MediaInfo.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QList>
#include <QPointer>
#include <QThreadPool>

class CMediaPlayer;
class CamStatusSubscription;
class MultiStreamController;
class QLabel;
class UlvoMovieWidget;
class UlvoMpeg4Player;
class ViewStatusIcon;

// The video tile of the preview window and of the settings windows that show one camera
// live: plays one camera stream, covers the body with a message or the loading animation
// while it has no picture, follows the status of its camera (and of a POS device) and
// changes stream profiles through its own stream controller. GUI thread.
class UlvoPreviewPlayer : public UlvoOsdPanelContainer
{
    Q_OBJECT
public:
    // A mask with this message shows the loading animation instead of a text.
    static const QString LOADING_MARKER;
    static constexpr int DEFAULT_VOLUME = 50;

    explicit UlvoPreviewPlayer(QWidget* parent = nullptr);
    ~UlvoPreviewPlayer() override;

    void Play(const MediaInfo& info);
    void PlayWithUlvoPlayer();
    void StopPlayer();
    // Masks the tile, forgets the status subscription and stops the player.
    void ClearMessage();
    void RegisterCamStatus(const QList<DeviceIdentifier>& devices);
    void RegisterStatus();

    void SetMask(bool blMask, const QString& message);
    void ShowLoading(bool show);
    void ShowNoCamera();
    void UpdateCamStatus(int status);
    void UpdateBodyLayout();
    void SetPlayer(CMediaPlayer* player);
    void SetMediaInfo(const MediaInfo& info) { m_MediaInfo = info; }
    void SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info);
    void UpdateDewarpRect(int width, int height);
    void SetPause(bool pause);
    bool IsPlayStarted() const { return m_blPlaying; }
    int GetBitrate();
    MultiStreamController* GetMultiStreamController() const { return m_pController; }
    // The POS device whose status the tile follows (server id, device id on that server).
    void SetPosDevice(int serverId, int deviceId);

    // The container's view of the tile.
    CMediaPlayer* GetPlayer() override { return m_pPlayer; }
    MediaInfo GetMediaInfo() override { return m_MediaInfo; }
    bool IsMasked() override { return m_blMasked; }
    bool IsRecordingTile() override { return false; }
    // The player's place in the overlay's parent: an overlay may live beside the player.
    QRect GetOsdRect(UlvoOsdPanel* overlay) override;
    QRect GetVideoRect(QWidget* reference) const;

    // For the owner and tests.
    QLabel* GetMessageLabel() const { return m_pMessageLabel; }
    UlvoMovieWidget* GetLoadingAnimation() const { return m_pLoading; }
    ViewStatusIcon* GetStatusIcon() const { return m_pStatusIcon; }
    QWidget* GetPlayerBody() const { return m_pBody; }
    CamStatusSubscription* GetSubscription() const { return m_pSubscription; }
    int GetVolumeLevel() const { return m_nVolume; }
    QRect GetDisplayRect() const { return m_DisplayRect; }
    // The status text of a camera status: disabled, deleted, activating, else disconnected.
    static QString GetPreviewCamStatusText(int status);

signals:
    void SigUpdatePlayerBodyRect();
    void SigUpdateRenderType(int Type);

public slots:
    void SlotSetFixedAspectRatio(bool blSet) override;
    void SlotUpdateLayoutCallback();
    void SlotUpdatePlayerBodyRect() {}
    void SlotUpdateCamStatus(DeviceIdentifier Item, int Status);
    void SlotDeviceTriggeredEvent(DeviceIdentifier Item, int Event);
    void SlotUpdateRenderType(int Type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectRenderType(CMediaPlayer* player, bool on);
    void SetOsdManualRecording(bool checked);
    void ShowStatusIcon(int status);
    void ApplyDisplayRect(const QRect& rect);

    QWidget* m_pBody;
    QLabel* m_pMessageLabel;
    UlvoMovieWidget* m_pLoading;
    ViewStatusIcon* m_pStatusIcon;
    bool m_blMasked = false;
    CMediaPlayer* m_pPlayer = nullptr;
    MediaInfo m_MediaInfo;
    int m_nVolume = DEFAULT_VOLUME;
    bool m_blPlaying = false;
    CamStatusSubscription* m_pSubscription = nullptr;
    MultiStreamController* m_pController;
    int m_nPosServerId = 0;
    int m_nPosDeviceId = 0;
    QRect m_DisplayRect;
    // Stops of replaced players run here, off the GUI thread.
    QThreadPool m_StopPool;
};
