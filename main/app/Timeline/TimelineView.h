#pragma once
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/src/GlobalInfoBase.h"

#include <QMutex>
#include <QPointer>
#include <atomic>
#include <mutex>

class QLabel;
class UlvoBaseWindow;
class UlvoMovieWidget;
class TimelineImgEnhanceWidget;
class ChannelInfo;

// One cell of the timeline window: a video tile showing the player the window gives it,
// with an info bar (camera name, recording time), a loading spinner, a mask while nothing
// plays, the unsupported hint, the OSD panel, and image enhancement applied to every
// picture. The tile only acts when the window tells it to. GUI thread, except
// ProcessPicture (the player's output thread) and what the window's seek job calls (Stop,
// Play, SeekTimeMS, the media and fisheye infos), which take the media info's lock.
class TimelineView : public UlvoOsdPanelContainer, public CMediaDataProcess, public TimeSourcePlayerIF
{
    Q_OBJECT
public:
    static constexpr int INFO_BAR_HEIGHT = 21;

    // The tile lives in the owner's content widget; enhancement pages open over the owner.
    explicit TimelineView(UlvoBaseWindow* owner);
    ~TimelineView() override;

    void SetPlayer(CMediaPlayer* player);
    void Play(int rateIndex);
    void Stop();
    // Stops the player but keeps its last picture on show, unmasked, until the next Play
    // brings a new one or a plain Stop drops it: a cell going on to its next recording
    // shows no empty frame between the two. Any thread.
    void StopHoldingPicture();
    bool IsHoldingPicture() const { return m_blHoldPicture; }
    void SeekTimeMS(int ms);
    bool SetPlayRate(int index);
    int GetRateIndex() const { return m_nRateIndex; }
    void PauseVideo();
    void ResumeVideo();
    bool NextFrame();
    bool PreviousFrame();
    bool IsPlayerActive();

    // Any thread: the seek job opens a cell's recording while the GUI thread may still read
    // the cell's last one (its OSD panels answering a late status of the player).
    void SetMediaInfo(const MediaInfo& info);
    // The start of the opened recording, for the shared play clock; any thread.
    int64_t GetStartTimeSec() const override { return m_nStartTimeSec; }
    void SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info);
    void SetTitle(const QString& name, const QString& location);
    QString GetCamName() const { return m_strCamName; }
    void SetTimeText(const QString& text);
    QString GetTimeText() const;
    void SetItemType(int type) { m_nItemType = type; }
    int GetItemType() const { return m_nItemType; }
    void SetLoading(bool loading);
    bool IsLoading() const;
    void SetShowInfo(bool show);
    bool IsShowInfo() const { return m_blShowInfo; }
    bool IsFixedAspectRatio() const { return m_blFixedRatio; }
    QRect GetDisplayRect() const { return m_DisplayRect; }
    QLabel* GetInfoBar() const { return m_pInfoBar; }
    QLabel* GetTimeLabel() const { return m_pTimeLabel; }
    void UpdateOsdBtnPosition();
    // Whether a point (in the parent's coordinates) lies in the band of the OSD buttons.
    bool IsInOsdButtonRow(const QPoint& point);
    void RegisterHwDecoding(bool add, const ChannelInfo& channel);
    void SetUnsupportType(int type);
    void ResetImgEnhance();
    int GetEnhanceValue(int index) const { return m_Enhance[index]; }
    TimelineImgEnhanceWidget* GetImgEnhancePage() const;

    // The tile base.
    CMediaPlayer* GetPlayer() override { return m_pMediaPlayer; }
    MediaInfo GetMediaInfo() override;
    QRect GetOsdRect(UlvoOsdPanel* overlay) override;
    bool IsMasked() override;
    bool IsRecordingTile() override { return true; }
    bool IsAudioActive() override;

    // The picture hook; the player's output thread.
    int ProcessPicture(VideoPic* picture) override;
    void OnPictureShown(VideoPic*) override {}

public slots:
    void SlotSetFixedAspectRatio(bool blSet) override;
    void SlotSetUnsupportVisible(bool blShowUnsupport);
    void SlotSetVideoMask(bool blVideoMask);
    void SlotConfigOsdPanel();
    void SlotOpenImgEnhancePage();
    void SlotSetBrightness(int Value);
    void SlotSetContrast(int Value);
    void SlotSetSaturation(int Value);
    void SlotSetSharpness(int Value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StopPlayer();
    void BuildOsdPanel();
    void ShowTimeText();
    int FeatureMask();
    void UpdateVideoRect();
    void ElideTitle();
    void PlaceTimeLabel();
    void RedrawEnhanced();

    bool m_blShowInfo = true;
    bool m_blOsdBuilt = false;
    // Whether the mask covers the picture; the mask widget takes it while the tile is shown.
    bool m_blMaskWanted = false;
    // A stopped player's last picture stays on show (StopHoldingPicture). Written by the
    // stop and Play calls, which may run on a seek task; read by the mask on the GUI thread.
    std::atomic<bool> m_blHoldPicture{false};
    // Set by Play on a seek task and by the rate buttons on the GUI thread.
    std::atomic<int> m_nRateIndex{3};
    QRect m_DisplayRect;
    QString m_strCamName;
    QString m_strLocation;
    int m_nItemType = -1;
    QLabel* m_pTimeLabel = nullptr;
    // The time text; the label takes it while the tile is shown.
    QString m_strTimeText;
    QLabel* m_pInfoBar = nullptr;
    QWidget* m_pLoadingArea = nullptr;
    UlvoMovieWidget* m_pSpinner = nullptr;
    CMediaPlayer* m_pMediaPlayer = nullptr;
    // The opened recording; m_mediaInfoMutex (a standard one, so that a race checker sees it).
    mutable std::mutex m_mediaInfoMutex;
    MediaInfo m_MediaInfo;
    bool m_blFixedRatio = false;
    UlvoBaseWindow* m_pOwner = nullptr;
    QPointer<TimelineImgEnhanceWidget> m_pEnhancePage;
    // Written on the GUI thread, read for every picture on the output thread.
    std::atomic<int> m_Enhance[4] = {{0}, {0}, {0}, {0}};
    VideoPic* m_pRawPicture = nullptr;
    std::atomic<int> m_nStartTimeSec{0};
    QMutex m_PictureMutex;
};
