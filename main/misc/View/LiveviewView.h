#pragma once
#include "main/misc/View/Emap/EmapStatusSource.h"
#include "main/misc/View/Emap/ImgView.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/LiveTileStatus.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "media/common_lib/src/Emap/EmapViewHost.h"
#include "media/src/ChannelInfo.h"
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

class MultiStreamController;
class QLabel;
class QMovie;
class UlvoEmapPlayer;
class UlvoMpeg4Player;
class UlvoMovieWidget;
class ViewStatusIcon;

// The live tile of one layout channel: plays the channel's camera with the engine
// player under an on-screen display, or shows its e-map with the e-map player, and shows
// the camera's status (info-bar icon, overlay, hints, title, alert frame). Player stops and the tile's own deletion run in
// order on the tile's one-thread pool, never on the GUI thread. GUI thread otherwise;
// m_PlayerMutex guards the player pointer.
class LiveviewView : public UlvoOsdPanelContainer, public MediaView, public EmapViewHost, public EmapStatusSource
{
    Q_OBJECT
public:
    static constexpr int INFO_BAR_HEIGHT = 21;
    static constexpr int ICON_WIDTH = 28;
    static constexpr int ICON_HEIGHT = 20;
    // Title room left for the icons at both ends of the info bar.
    static constexpr int TITLE_MARGIN = 84;

    LiveviewView(QWidget* parent, bool created, bool innerOfSequence);
    ~LiveviewView() override;

    // MediaView.
    int GetItemType() override { return m_nItemType; }
    QWidget* GetWidget() override { return this; }
    UlvoOsdPanelContainer* GetOsdContainer() override { return this; }
    void Release() override;
    void SetInfoBarVisible(bool visible) override;
    void Clear() override;
    void Retranslate() override { RetranslateUnsupportHint(); }
    void MaskView(bool blMask) override;
    void SetViewInfo(const ChannelInfo& channel) override;
    void SetCallerFlag(bool flag) override { m_blCallerFlag = flag; }
    void SetPaused(bool paused) override;
    void ShowJoystickIcon(bool show) override;
    bool IsPaused() override { return m_blPaused; }
    bool IsCamConnected() override { return IsConnectedCamStatus(m_nCamStatus); }
    bool IsCamDisconnected() override { return m_nCamStatus == 0; }
    void SetEmapDeleted(int deleted) override;
    void SetCamStatus(int status, int camId) override;
    void SetPosStatus(int status) override;
    void SetAudioType(int type) override;
    void SetItemAlert(DeviceIdentifier device, bool on) override;
    void SelectItem(const ViewItemInfo& info, bool select) override;
    ViewItemInfo GetItemAt(const QPoint& point) override;
    ViewItemInfo GetEmapItemAt(const QPoint& point) override;
    ViewItemInfo GetItemInfo() override;
    void SetKeepAspectRatio(bool keep) override;
    int GetPtzCap() override { return m_nPtzCap; }
    bool IsEmapItem() override { return m_nItemType == 1; }
    bool IsVideoItem() override { return m_nItemType == 0 || m_nItemType == 2 || m_nItemType == 5; }
    bool IsUnplayable() override;
    bool IsCamConnReady() override { return m_blCamConnReady; }
    void SetCamConnReady(bool ready) override;
    int GetItemId() override { return m_nItemId; }
    // Switches the tile's stream profile without a gap; lives as long as the tile.
    MultiStreamController* GetStreamController() const { return m_pStreamCtrl; }
    // Hands the triggered-event bits of a device to the stream controller when this tile
    // shows that camera; returns the controller's answer, else false.
    bool UpdateStreamByEvt(DeviceIdentifier device, int bits);
    // The window's one-screen mode changed: the controller weighs the shown-alone bit again,
    // with the events the tile's camera reported last, which the status stream does not
    // repeat while they last.
    bool RecheckStreamByEvt();
    int GetIdOnHost() override { return m_nIdOnHost; }
    void ClearImage() override {}
    void SetVideoSize(int width, int height) override;
    int IsEmapDeleted() override { return m_nEmapDeleted; }
    int GetCamStatus(int camId) override { return m_nCamStatus; }
    int GetPosStatus() override { return m_nPosStatus; }
    void ShowHint(int type) override;
    void ShowWaitIcon(bool show) override;
    void Play() override;
    bool Pause() override;
    void Stop() override;
    bool IsStopped() override;
    bool CreatePlayer() override;
    void ReleasePlayer() override;
    void SetPlayer(CMediaPlayer* player) override;
    CMediaPlayer* GetPlayer() override;
    void SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info) override;
    int GetPtzDirection() override { return IsUnplayable() ? 0 : m_nPtzDirection; }
    void ConfigOsd() override;
    void ConfigEmapOsd() override;
    void RefreshOsdHover() override;
    void FillMediaInfo(sMediaInfo& info) override;
    void SetMediaInfo(const sMediaInfo& info) override;
    void RaiseAlertFrame() override;
    void UpdateAlertIcon(DeviceIdentifier device) override;
    void UpdateAlertFrame(DeviceIdentifier device) override;
    void HideAlertFrame() override;
    void SetItemAnalyticsMark(DeviceIdentifier device, bool mark, int detectBits) override;
    void ClearAnalyticsIcons() override;
    void ClearAlertIcon(const DeviceIdentifier& device) override;
    bool ContainsDevice(DeviceIdentifier device, bool cameraOnly) override;
    void SetCursorShape(int cursorType) override;
    void UpdateHwDecodeLoad(bool add) override;

    // The tile frame.
    MediaInfo GetMediaInfo() override { return m_MediaInfo; }
    const sMediaInfo* GetOsdMediaInfo() override { return &m_MediaInfo; }
    QRect GetOsdRect(UlvoOsdPanel* overlay) override;
    void EnableOsdPanel(bool enable) override;

    void ReLayoutViewPanel();
    void InitAnalyticsState();
    // The spinner while the stream controller starts another profile.
    void ShowStreamLoading(bool show);
    void ShowSpinner(bool show);
    void PlayWithUlvoPlayer(const sMediaInfo& info);
    void PlayWithEmapPlayer(const sMediaInfo& info);
    // Asks the e-map player to report its devices' status again.
    void ReloadEmap();
    // A digital output of a map device was triggered: the map's copy of its channel keeps the state.
    void ForwardTriggerDone(const ViewItemInfo& item, int output, int state);
    // The channel of the map item selected now; a default one without.
    ChannelInfo GetEmapChannelInfo();
    ImgView* GetImgView() const { return m_pVideoArea; }

    // The e-map player's host.
    QObject* HostObject() override { return this; }
    void ClearEmap() override;
    Q_INVOKABLE void UpdateEmap() override;
    void EmitUpdateItemAlert(DeviceIdentifier item, int alertType, int detectTypes) override;

    // The live status of the devices on this tile's map: -1 for cameras, 0 for the others
    // when the device is not on it.
    int GetEmapCamStatus(int hbId, int id) override;
    int GetEmapDoorStatus(int hbId, int id) override;
    int GetEmapIoStatus(int hbId, int id) override;
    int GetEmapPosStatus(int hbId, int id) override;
    const ChannelInfo& GetChannel() const { return m_Channel; }
    bool IsInnerOfSequence() const { return m_blInnerOfSequence; }
    QThreadPool* GetWorkerPool() { return &m_WorkerPool; }
    QLabel* GetInfoBar() const { return m_pInfoBar; }
    QLabel* GetStatusIconLabel() const { return m_pStatusLabel; }
    ViewStatusIcon* GetStatusOverlay() const { return m_pStatusOverlay; }
    ViewFocusWidget* GetAlertFrame() const { return m_pAlertFrame; }
    QWidget* GetVideoArea() const { return m_pVideoArea; }
    bool IsConnectingAnimationRunning() const { return m_blConnecting; }
    // Button lists of the OSD: a plain tile's, and none for the inner tile of a sequence.
    static QList<int> OsdButtonTypes(bool innerOfSequence);

signals:
    void SigEmapWaitIconHidden();
    void SigPause(bool blPause);
    void SigUpdateItemAlert(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SigCamConnReady();
    void SigAnalyticsTrigger(int CamId, int HbId);
    void SigPlayed();
    void SigEmapInfoUpdated();

public slots:
    void SlotShowAnalyticsAlertIcon(int Type);
    void SlotShowWaitIcon(bool blShow) override;
    void SlotLoadEmapData(QImage Image, EmapItemInfoList EmapItems, bool blHideItemName, bool blSmallIcon) override;
    void SlotPause(bool blPause);
    void SlotShowHwAccIcon(bool blShow);
    void SlotUpdateRenderType(int Type);
    // Opens the recording player on this tile's camera, stuck to the window that shows the tile.
    void SlotInstantPlayback();
    // Opens the camera management app on this tile's camera.
    void SlotOpenCameraApp();
    void SlotOpenEmapApp();
    // A picture of the tile's stream was shown: a failed stream is over.
    void SlotPictureShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void ShowPlayStatus(MAGENT_STS status, bool failed) override;

private:
    void Reset();
    void UpdateStatusIcon();
    bool StatusOverlayShows() const;
    void UpdateStatusOverlay(const QRect& area);
    void ShowStatusLabel();
    void UpdateInfoBarTitle();
    void ConnectPlayer(CMediaPlayer* player, bool connect);
    bool IsHintVisible() const;
    UlvoEmapPlayer* EmapPlayerWith(int hbId, int id, int viewType);
    DeviceIdentifier OwnDevice() const;
    void SetAlertFrameVisible(bool visible);
    void SetStreamFailed(bool failed);
    // While the stream counts as failed, the player's shown pictures reach SlotPictureShown.
    void ConnectPictureShown(UlvoMpeg4Player* engine, bool on);

    bool m_blAnalyticsAlertRaised = false;
    bool m_blCamConnReady = false;
    bool m_blCallerFlag = false;
    bool m_blPaused = false;
    bool m_blKeepAspectRatio = false;
    bool m_blCreated = false;
    bool m_blDirectAccessCam = false;
    int m_nItemId = 0;
    int m_nIdOnHost = 0;
    int m_nServerId = 0;
    int m_nServerPort = 0;
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    int m_nAnalyticsDetectBits = 0;
    int m_nItemType = -1;
    int m_nCamStatus = -1;
    int m_nEmapDeleted = 0;
    int m_nPosStatus = 0;
    QString m_strServerAddress;
    int m_nPtzCap = 0;
    int m_nVideoType = 0;
    int m_nAudioType = 0;
    int m_nWaitCounter = 0;
    bool m_blWaitEnabled = false;
    QMutex m_PlayerMutex;
    QThreadPool m_WorkerPool;
    CMediaPlayer* m_pPlayer = nullptr;
    MultiStreamController* m_pStreamCtrl = nullptr;
    // The last triggered-event bits reported, and for which camera.
    DeviceIdentifier m_LastEvtDevice;
    int m_nLastEvtBits = 0;
    int m_nPtzDirection = 0;
    int m_nPtzAutoPanType = 0;
    sMediaInfo m_MediaInfo;
    ChannelInfo m_Channel;
    int m_nRenderType = 0;
    bool m_blInnerOfSequence = false;
    // The last stream ended on a failure and no stream has shown a picture since: the tile
    // shows the disconnected overlay, and only then listens for its player's pictures.
    bool m_blStreamFailed = false;
    // The tile's own alert and analytics marks (its camera, or its linked device).
    bool m_blAlertMark = false;
    bool m_blAnalyticsMark = false;

    QWidget* m_pCentral = nullptr;
    QLabel* m_pInfoBar = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QMovie* m_pConnectingMovie = nullptr;
    bool m_blConnecting = false;
    QWidget* m_pAudioIcon = nullptr;
    ViewStatusIcon* m_pStatusOverlay = nullptr;
    // Lies over the video: the e-map of an e-map tile, the mask of the others while
    // masked, and where the OSD is placed.
    ImgView* m_pVideoArea = nullptr;
    QWidget* m_pSpinnerHolder = nullptr;
    UlvoMovieWidget* m_pSpinner = nullptr;
    // Lies in the tile's parent, which may delete it first.
    QPointer<ViewFocusWidget> m_pAlertFrame;
};
