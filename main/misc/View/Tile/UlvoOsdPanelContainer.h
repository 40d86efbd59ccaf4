#pragma once
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "main/misc/View/Tile/TileAnalyticsSetting.h"
#include "media/common_lib/src/ImgProcess/Analytics/AnalyticsTile.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/src/MediaAgent.h"
#include <QFrame>
#include <QPointer>

class QLabel;
class TransOsdMsgWidget;
class UlvoUnsupportLabel;
class UlvoOsdPanelVolumeControl;

// The frame of every video tile with on-screen controls: the tile the OSD overlay binds
// to. It keeps what the overlay and its parts need of the tile (focus, digital-zoom
// level and pan, the fisheye views, the client-side analytics, the transaction icon,
// the unsupported-format hint, the mask) and turns overlay requests into player
// operations. The tile kinds fill in the player, the stream description and the OSD's
// place. GUI thread.
class UlvoOsdPanelContainer : public QFrame, public AnalyticsTile, public UlvoOsdPlayer
{
    Q_OBJECT
public:
    static constexpr int MAX_ZOOM_LEVEL = 61;

    explicit UlvoOsdPanelContainer(QWidget* parent = nullptr);
    ~UlvoOsdPanelContainer() override;

    // The tile's player, or null; tiles with a player override it.
    CMediaPlayer* GetPlayer() override { return nullptr; }
    // The tile's stream record: the player's, a default record without one.
    MediaInfo GetMediaInfo() override;
    // Where the overlay lies: the whole tile unless the tile kind says otherwise.
    QRect GetOsdRect(UlvoOsdPanel* overlay) override;
    bool IsMasked() override { return false; }
    // A recording tile says so over its video when a play stops on a failure (a live
    // tile shows its disconnected overlay instead).
    virtual bool IsRecordingTile() { return false; }
    bool IsPlayingRecording() override { return IsRecordingTile(); }
    bool HasDragZoomPlayer() override { return GetPlayer() != nullptr; }
    QPoint ConstrainDragZoomPoint(QPoint anchor, QPoint point) override;
    virtual bool IsAudioActive();
    // The overlay runs while the focused tile plays or is paused; a focused tile offers
    // at least its transaction toggle.
    virtual void EnableOsdPanel(bool blEnable);
    bool HasFisheyeRegionView() override;
    virtual bool IsSingleDewarpView();
    virtual int GetFocusIdx() { return 0; }
    virtual void ApplyDigitalZoom();
    // The level the player reaches by zooming to the dragged rectangle; 1 without one.
    virtual int DragZoom(QPoint a, QPoint b);

    // The overlay.
    QObject* GetOsdPlayerObject() override { return this; }
    const sMediaInfo* GetOsdMediaInfo() override;
    void AttachOsdPanel(UlvoOsdPanel* overlay) override;
    UlvoOsdPanel* GetOsdPanel() const { return m_OsdPanelGuard ? m_pOsdPanel : nullptr; }
    void ClearOsdPanel();
    bool IsFocused() const { return m_blFocused; }
    void SetFocused(bool focused);
    void SetPendingMicrophoneClick() { m_blPendingMicClick = true; }

    // Digital zoom: levels 1 to 61, below 2 not zoomed.
    int GetDigitalZoomLevel() override;
    int GetStoredZoomLevel() const { return m_nDigitalZoomLevel; }
    void SetDigitalZoomLevel(int level) override;
    void ResetDigitalZoom();
    void EnableDigitalZoom(bool enable);
    bool IsDigitalZoomEnabled() const { return m_blDigitalZoomEnabled; }

    // Fisheye.
    bool IsFisheyeDewarpView() override;
    bool IsFisheyeOriginalView();
    bool IsFisheyeZoomAtLimit(bool blZoomIn) override;
    void StepFisheyeRegionZoom(bool blZoomIn) override;
    void EmitFisheyeDigitalZoom() override { emit SigFisheyeDigitalZoom(); }
    void ApplyFisheyeParameter();
    FisheyeMultiViewInfo* GetFisheyeView() { return &m_FisheyeView; }
    // The fisheye settings' dewarp-view player lets the wheel zoom the outlined views.
    virtual bool IsFisheyeSettingDewarpView() { return false; }
    // Whether dragging an outline in another tile's fisheye panel may move this tile's views;
    // a tile showing one stored dewarp view by default.
    virtual bool IsMovableFisheyeView() { return IsSingleDewarpView(); }
    // Makes this tile's overlay draw (and drag) the dewarped views of source.
    void ConnectFisheyeOsd(UlvoOsdPanelContainer* source);
    QRect GetShownVideoRect() override;
    // Moves a dewarped view's centre (thousandths of the picture) by a drag.
    static QPoint MoveDewarpPoint(QPoint centre, int dewarpType, int mountType, int dx, int dy);

    // Volume: the tile's mute and volume, kept with the camera's setting on the server.
    void SubscribeVolumeCamStatus(int serverId, int camId, bool follow);
    void ReleaseVolumeCamStatus();
    int GetVolume() const;
    bool IsMuted() const;
    // Local changes for the recording players: applied to the player, not saved.
    void SetAudioEnabled(bool enabled);
    void SetVolume(int volume);
    void ApplyVolume();
    UlvoOsdPanelVolumeControl* GetVolumeControl() const { return m_pVolumeControl; }

    // Analytics.
    TileAnalyticsSetting* GetAnalyticsSetting() { return &m_AnalyticsSetting; }
    // Configures the embedded controller from the setting, restarting a running analysis.
    void SetAnalyticsSetting(TileAnalyticsSetting setting);
    int GetAnalyticsMode() override { return m_nAnalyticsMode; }
    void SetAnalyticsMode(int mode) override;
    virtual bool StartAnalytics() override;
    virtual bool StopAnalytics();
    ImgAnalytics* GetImgAnalytics() { return &m_ImgAnalytics; }
    int GetAnalyticsEnabledFlag() override { return m_AnalyticsSetting.Enabled; }
    int GetAnalyticsSettingType() override { return m_AnalyticsSetting.Type; }
    void ReapplyAnalyticsSetting() override { SetAnalyticsSetting(m_AnalyticsSetting); }

    // The transaction icon: small at up to 185 x 138 (scaled), medium above.
    void ShowTransactionIcon(bool blShow, bool blNormal);
    QLabel* GetTransIconLabel() const { return m_pTransIconLabel; }
    // The transaction text over the tile; the tile kind places it over its video.
    TransOsdMsgWidget* GetTransOsdMsgWidget() const { return m_pTransOsdMsgWidget; }

    // The unsupported-format hint; GUI thread only. It also tells a playback failure
    // (PLAY_FAILED_HINT) on the tiles that show one.
    static constexpr int PLAY_FAILED_HINT = 9;
    void SetUnsupportHint(int reasonType);
    void SetUnsupportHintVisible(bool visible);
    void RetranslateUnsupportHint();
    int GetUnsupportHintType() const;
    UlvoUnsupportLabel* GetUnsupportHint() const { return m_pUnsupportHint; }
    QWidget* GetMaskWidget() const { return m_pMaskWidget; }

signals:
    void SigAfterDigitalZoom(int ZoomLevel);
    void SigPlayerMasked(bool blMask);
    void SigFocused(bool blFocused);
    void SigPlaying(bool blPlaying);
    void SigDragBegin();
    void SigDragMove();
    void SigDragEnd();
    void SigFocusChanged(int FocusIdx);
    void SigFisheyeZoomChanged();
    void SigFisheyeDigitalZoom();
    void SigFisheyeRegionUpdated();

public slots:
    virtual void SlotSetFixedAspectRatio(bool blSet) { Q_UNUSED(blSet) }
    virtual void SlotSetTimestamp(bool blSet) { Q_UNUSED(blSet) }
    virtual void SlotSendManualRecording() {}
    void SlotSnapshot();
    void SlotDigitalZoom(bool blZoomIn) override;
    void SlotGragZoomRect(QPoint MovePixel);
    void SlotDragZoom(QPoint PointA, QPoint PointB);
    void SlotClearOsdPanel();
    void SlotDewarpViewMoveHome();
    void SlotDewarpViewDragMove(int DeltaX, int DeltaY);
    void SlotUpdateDewarpView();
    void SlotMediaAgentStatusChanged(MAGENT_STS status);
    void SlotUpdateOsdPanelEnabled();
    // The transactions toggle of the button bars.
    void SlotShowTransaction(bool blShow);

protected:
    void DoDigitalZoom(int level, QPoint movePixel, bool force);
    // What the tile shows of its player's status; failed: the play stopped on a failure. A
    // recording tile shows its failed-play hint until a play starts again.
    virtual void ShowPlayStatus(MAGENT_STS status, bool failed);

    ImgAnalytics m_ImgAnalytics{nullptr};
    TileAnalyticsSetting m_AnalyticsSetting;
    int m_nAnalyticsMode = 0;
    FisheyeMultiViewInfo m_FisheyeView;

private:
    bool m_blFocused = false;
    UlvoOsdPanelVolumeControl* m_pVolumeControl = nullptr;
    bool m_blDigitalZoomEnabled = true;
    int m_nDigitalZoomLevel = 0;
    QPoint m_PanOffset;
    QWidget* m_pMaskWidget = nullptr;
    UlvoUnsupportLabel* m_pUnsupportHint = nullptr;
    // The overlay tells its end through destroyed(), when it is no overlay any more; the
    // guard is an untyped pointer so that nothing reads it as one then.
    UlvoOsdPanel* m_pOsdPanel = nullptr;
    QPointer<QObject> m_OsdPanelGuard;
    QLabel* m_pTransIconLabel = nullptr;
    TransOsdMsgWidget* m_pTransOsdMsgWidget = nullptr;
    bool m_blPendingMicClick = false;
    sMediaInfo m_OsdMediaInfo;
};
