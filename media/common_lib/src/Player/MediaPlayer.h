#pragma once
#include "lib/MediaInfo/MediaInfo.h"
#include "media/common_lib/src/NonSyncDestroyIF.h"
#include "media/common_lib/src/VideoPicPool.h"
#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <atomic>
#include <mutex>

class FisheyeMultiViewInfo;
class QThreadPool;
class QWidget;
class UlvoBaseAudioOut;
class VideoPic;
class VideoView;

// The picture hook a client sets on a player: sees each decoded picture before it is
// shown. Called on the engine's video-output thread under the player's hook mutex.
class CMediaDataProcess
{
public:
    // 1: show the picture; anything else hides it.
    virtual int ProcessPicture(VideoPic* picture) = 0;
    virtual void OnPictureShown(VideoPic* picture) = 0;

protected:
    ~CMediaDataProcess() = default;
};

// The factor of a digital-zoom level: 1.0 below level 2, else 1 + (level - 1) x 0.25.
double ZoomFactorOfLevel(int level);

// The player every tile holds: the stream record, the tile rectangle, the decoded video
// size, digital zoom (the show rectangle and its factor), the play state, two picture
// pools and an optional picture hook. Zoom and rectangle operations run on the GUI
// thread; m_State is atomic; m_HookMutex guards the hook (a standard mutex, which
// ThreadSanitizer sees: the hook's owner is freed once a hook call it waited for ends).
class CMediaPlayer : public NonSyncDestroyIF
{
public:
    CMediaPlayer();
    ~CMediaPlayer() override;

    void PreDestroy() override {}
    bool IsReadyDestroy() override { return true; }
    virtual bool Init(QWidget* parent, const QRect& displayRect, const QString& text, const MediaInfo& info,
                      int recordedStream, QWidget* osdPanel, int renderMode, FisheyeMultiViewInfo* multiView,
                      bool createView) = 0;
    virtual bool SetParentWidget(QWidget* parent);
    virtual bool Free() = 0;
    virtual int GetBitrate() = 0;
    virtual int Play() = 0;
    virtual bool Stop();
    virtual bool Pause() = 0;
    virtual int PreviousFrame() = 0;
    virtual bool NextFrame() = 0;
    virtual int SeekTimeMS(int positionMs) = 0;
    virtual bool IsPlaying() { return m_State == 1; }
    virtual bool IsPaused() { return m_State == 2; }
    virtual bool IsStopped() { return m_State == 0; }
    virtual int64_t GetPlayTime(int mode) = 0;
    virtual bool IsActive() { return true; }
    virtual int GetState() { return m_State; }
    virtual bool SetDisplayRect(const QRect& rect) = 0;
    virtual bool ShowVideo(bool show) = 0;
    virtual void Refresh() = 0;
    virtual bool SetVolume(int volume) = 0;
    virtual int GetVolume() = 0;
    virtual int SetRate(int rate);
    virtual bool SetMute(bool mute) = 0;
    virtual bool SetZoomLevel(int level);
    virtual int DragZoom(QPoint from, QPoint to);
    virtual bool MoveShowRect(int dx, int dy);
    virtual VideoPic* GetFreePic();
    virtual bool SetSource(const MediaInfo& info, int recordedStream) = 0;
    virtual bool SetFisheyeParam(FisheyeParameter param, int mountType, FisheyeMultiViewInfo* multiView) = 0;
    virtual VideoView* GetVideoView() = 0;
    virtual bool ShowImageOnVideoView(VideoPic* picture, bool fullFrame) = 0;
    virtual void SetVideoSize(int width, int height) = 0;
    virtual UlvoBaseAudioOut* GetAudioOut() = 0;
    virtual QImage GetCurrentImage() { return QImage(); }
    // Why the last play stopped by itself: 0 it did not (or was told to), 1 the source
    // ended, 2 it failed; the tiles show a failure to the operator.
    virtual int GetEndReason() { return 0; }
    virtual void Idle() {}
    virtual void SetShowRect(const QRect& rect);

    QSize GetVideoSize() const { return QSize(m_VideoWidth, m_VideoHeight); }
    QRect GetShowRect() const { return m_rectShow; }
    double GetZoomFactor() const { return m_ZoomFactor; }
    int GetRate() const { return m_Rate; }
    const MediaInfo& GetMediaInfo() const { return m_MediaInfo; }
    void SetMediaDataProcess(CMediaDataProcess* hook);
    CMediaDataProcess* GetMediaDataProcess();
    QRect GetPictureRect();
    QPoint MapToPicture(QPoint point);
    QPoint ConstrainDragPoint(QPoint anchor, QPoint point);
    QRect GetRect(QPoint center, int width, int height);
    bool DoDigitalZoom();

protected:
    // The video view's own rectangle for DragZoom; the display rectangle's size when the
    // player has no view.
    QRect ZoomViewRect();

    QWidget* m_pParent = nullptr;
    QRect m_rectDisplay;
    MediaInfo m_MediaInfo;
    std::atomic<int> m_State{0};
    int m_RenderMode = 0;
    int m_Rate = 1;
    QRect m_rectShow{0, 0, 0, 0};
    int m_VideoHeight = 0;
    int m_VideoWidth = 0;
    double m_ZoomFactor = 1.0;
    std::mutex m_HookMutex;
    CMediaDataProcess* m_pDataProcess = nullptr;
    VideoPicPool m_DecodePool{7};
    VideoPicPool m_ClonePool{3};
    VideoPic* m_pCurrentImage = nullptr;
    QMutex m_RectMutex;
    QPoint m_MoveResidual{0, 0};
};

// Clears the player's picture hook, then stops the player on a pool thread (the global
// pool when pool is null) and deletes it on the main thread; the caller never waits for
// the stop and must not use the player afterwards.
void StopAndDeletePlayerAsync(CMediaPlayer* player, QThreadPool* pool);

// The volume and mute setting the playback application keeps per camera; safe for use
// from any thread.
class PlayerAudioSetting
{
public:
    bool IsMuted();
    void SetMuted(bool muted);
    int GetVolume();
    // Clamped to 0..100.
    void SetVolume(int volume);

private:
    bool m_Muted = false;
    int m_Volume = 50;
    QMutex m_Mutex;
};
