#pragma once
#include "lib/TwoWayAudio/UlvoBaseAudioOut.h"
#include "media/common_lib/src/ImgProcess/BlockAverageRequest.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/PicCtrlIF.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <atomic>

class MediaAgent;
class UlvoMpeg4Player;

// The player's picture control: lends decode-pool pictures to the engine and shows or
// drops them. PicLock/PicUnlock/PicDropLast run on the decoding thread, PicDisplay on
// the video-output thread, PicClear on the flushing thread.
class SimplePicCtrlIF : public PicCtrlIF
{
public:
    explicit SimplePicCtrlIF(UlvoMpeg4Player* owner) : m_pOwner(owner) {}
    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX, double ratioY,
                int64_t timeMs) override;
    int PicUnlock() override;
    int PicDisplay(bool show) override;
    int PicClear() override;
    int PicDropLast() override;

private:
    UlvoMpeg4Player* m_pOwner;
};

// The player of the program's own media engine, used by every live tile, recording
// player and preview. Owns one MediaAgent; decoded pictures come back through
// SimplePicCtrlIF and go to its WidgetView. Control operations hold m_ApiMutex (a pool
// thread may Stop); m_PicMutex guards the show list and is taken before m_HookMutex.
// The view and the widgets belong to the GUI thread.
class UlvoMpeg4Player : public QObject, public CMediaPlayer
{
    Q_OBJECT
public:
    UlvoMpeg4Player();
    ~UlvoMpeg4Player() override;

    bool Init(QWidget* parent, const QRect& displayRect, const QString& text, const MediaInfo& info, int recordedStream,
              QWidget* osdPanel, int renderMode, FisheyeMultiViewInfo* multiView, bool createView) override;
    bool Free() override;
    int GetBitrate() override;
    int Play() override;
    bool Stop() override;
    bool Pause() override;
    int PreviousFrame() override;
    bool NextFrame() override;
    int SeekTimeMS(int positionMs) override;
    bool IsPlaying() override;
    bool IsPaused() override;
    bool IsStopped() override;
    int64_t GetPlayTime(int mode) override;
    bool SetDisplayRect(const QRect& rect) override;
    bool ShowVideo(bool show) override;
    void Refresh() override {}
    bool SetVolume(int volume) override;
    int GetVolume() override;
    int SetRate(int rate) override;
    bool SetMute(bool mute) override;
    bool SetZoomLevel(int level) override;
    int DragZoom(QPoint from, QPoint to) override;
    bool MoveShowRect(int dx, int dy) override;
    bool SetSource(const MediaInfo& info, int recordedStream) override;
    bool SetFisheyeParam(FisheyeParameter param, int mountType, FisheyeMultiViewInfo* multiView) override;
    VideoView* GetVideoView() override;
    bool ShowImageOnVideoView(VideoPic* picture, bool fullFrame) override;
    void SetVideoSize(int width, int height) override;
    UlvoBaseAudioOut* GetAudioOut() override { return m_pAudioOut; }
    QImage GetCurrentImage() override;
    int GetEndReason() override;
    void SetShowRect(const QRect& rect) override;

    int GetMediaStatus();
    int64_t GetStartTimeMs() const;
    QString GetUrl() const { return m_MediaInfo.strCamPath; }
    void EnableAudio(bool enable) { SetMute(!enable); }
    void SetClearViewOnStop(bool clear) { m_bClearViewOnStop = clear; }
    // Empties the view of a stopped player: the picture a stop without clearing kept.
    // Any thread; the view is emptied on the main thread.
    void ClearView();
    void SetDisplayAllPictures(int on);
    MediaAgent* GetAgent() const { return m_pAgent; }
    // Pictures the decoder has filled and handed to the output since the player was made,
    // whether the output then showed them or dropped them as late.
    long long GetDecodedPictureCount() const { return m_DecodedPictures.load(std::memory_order_relaxed); }
    // Where the analysis of this player's pictures asks the decoder for working pictures.
    BlockAverageRequest& GetBlockAverageRequest() { return m_AverageRequest; }

    bool ConnectAgentStopSignal(QObject* receiver, const char* slot, Qt::ConnectionType type);
    bool ConnectStatusChangeSignal(QObject* receiver, const char* slot, Qt::ConnectionType type);
    bool ConnectShowImageSignal(QObject* receiver, const char* slot, Qt::ConnectionType type);
    bool ConnectChangeRenderTypeSignal(QObject* receiver, const char* slot, Qt::ConnectionType type);
    bool DisConnectAgentStopSignal(QObject* receiver, const char* slot);
    bool DisConnectStatusChangeSignal(QObject* receiver, const char* slot);
    bool DisConnectShowImageSignal(QObject* receiver, const char* slot);
    bool DisConnectChangeRenderTypeSignal(QObject* receiver, const char* slot);

private slots:
    // A talk-back failure on this tile: the occupied output or a microphone that did not
    // start is told once; another box opens only after that one is gone.
    void SlotMicStateChanged(UlvoBaseAudioOut::MIC_STATE state);

private:
    friend class SimplePicCtrlIF;
    int DoPicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX, double ratioY,
                  int64_t timeMs, ImgBase* pending);
    int DoPicUnlock();
    int DoPicDisplay(bool show);
    int DoPicDropLast();
    void ClearPictures();
    void CreateView(FisheyeMultiViewInfo* multiView);
    void RecreateAudioOut();
    void StopDone();
    void StopDoneOnMainThread();
    int CamId() const { return m_MediaInfo.CamId; }

    bool m_bClearViewOnStop = true;
    QMutex m_PicMutex;
    std::atomic<long long> m_DecodedPictures{0};
    BlockAverageRequest m_AverageRequest;
    QRecursiveMutex m_ApiMutex;
    QWidget* m_pPlainWidget = nullptr;
    QPointer<VideoView> m_pVideoView;
    MediaAgent* m_pAgent = nullptr;
    SimplePicCtrlIF m_PicCtrl{this};
    QList<VideoPic*> m_pShowImgList;
    UlvoBaseAudioOut* m_pAudioOut = nullptr;
    // The tile's overlay goes with its tile, which may end before the player's last replies
    // (a two-way audio check answered after the tile was closed).
    QPointer<QWidget> m_pOsdPanel;
    bool m_bMicMsgShown = false;
    int m_RecordedStream = 0;
};

// Adds delta to the count of playing players, logs it and announces it on AppSignaler.
void UpdatePlayerCount(int delta);
int GetPlayingPlayerCount();
