#pragma once
#include "media/common_lib/src/VideoPicPool.h"
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QRect>
#include <QSize>
#include <memory>

class FisheyeMultiViewInfo;
class FisheyeParameter;
class MultiViewDeFisheye;
class VideoPic;

// The surface a player shows its pictures on. Keeps the last handed-over picture (the
// current picture), the part of it to show (the show rectangle: digital zoom), and a
// queue of at most 3 display copies, cropped and scaled to the show rectangle or
// dewarped. The renderers paint from that queue, oldest copy first, one per paint, and
// keep the copy last painted on screen until a newer one comes.
//
// Threads: ShowPicture runs on the engine's video-output thread or the GUI thread; the
// paint calls and every slot run on the GUI thread. m_ViewLock (recursive) guards the
// current, overlay and painted pictures, the show rectangle and the display queue; it
// is taken before a picture's lock and before the refresh controller's lock.
// m_GeometryLock guards m_Geometry alone and is never held with m_ViewLock. m_ShowLock
// makes ShowPicture calls (decoding thread, GUI re-shows) take turns; it guards the size
// caches and the dewarp clock and is taken before m_ViewLock.
class VideoView : public QObject
{
    Q_OBJECT
public:
    static constexpr int MAX_QUEUED = 3;
    static constexpr int DEWARP_INTERVAL_MS = 16;

    VideoView();
    ~VideoView() override;

    // Sets the show rectangle; false when the view is busy and the rectangle stays.
    virtual bool SetViewRect(const QRect& rect) = 0;
    // Takes over the caller's reference to the overlay (null removes it). The picture is
    // drawn before it is handed over and not drawn into while the view holds it.
    virtual void SetOverlayPicture(VideoPic* overlay, bool halfHeight);
    virtual void DoSetGeometry(const QRect& rect) = 0;
    // The view widget's own rectangle, at (0, 0).
    virtual QRect GetViewRect() = 0;
    virtual void Refresh() { UpdateView(); }
    virtual void UpdateView() = 0;
    virtual void SetViewVisible(bool visible) = 0;
    virtual double GetFps() { return 0.0; }

    // The caller keeps its own reference; null clears the view.
    void ShowPicture(VideoPic* picture);
    void SetShowRect(const QRect& rect);
    QRect GetShowRect();
    // The current picture with one added reference, or null.
    VideoPic* GetCurrentPic();
    QImage GetCurrentImage();
    // The picture a renderer paints now, with one added reference the renderer gives
    // back through DonePaint: the oldest queued display copy, else the one painted last.
    VideoPic* GetPicForPaint();
    void DonePaint(VideoPic* picture);
    // The newest display copy with one added reference, or null.
    VideoPic* GetLastQueuedPic();
    // A zeroed overlay picture the caller owns one reference to, or null.
    VideoPic* GetOverlayBuffer();
    // Whether the overlay shown now is that picture (compared, not read).
    bool HoldsOverlay(const VideoPic* overlay);
    void SetGeometry(const QRect& rect);
    bool SetFisheyeParam(const FisheyeParameter& lens, int mountType, const FisheyeMultiViewInfo* layout);
    void ClearCurrent();
    int GetRenderType() const { return m_RenderType; }
    int QueuedCount();

    // The clock of the dewarp throttle (milliseconds); tests step it themselves.
    using MsClock = qint64 (*)();
    void SetMsClock(MsClock clock) { m_MsClock = clock; }

signals:
    void SigChangeRenderType(int Type);
    void SigDisplayImage();
    void SigSetGeometry();

public slots:
    virtual void SlotChangeRenderType(int) {}
    void SlotDisplayImage();
    void SlotSetGeometry();

protected:
    void PutImage(VideoPic* picture);
    bool ScaleInto(VideoPic* source, VideoPic* target, const QRect& rect);
    bool IsDewarping();
    void UpdateSizeCaches();
    qint64 NowMs();

    VideoPic* m_pCurrent = nullptr;
    VideoPic* m_pOverlay = nullptr;
    bool m_OverlayHalfHeight = false;
    // Counts the overlays handed over, so that a renderer can keep what it made of one.
    quint64 m_nOverlayRevision = 0;
    QRect m_ShowRect{0, 0, 0, 0};
    QRecursiveMutex m_ViewLock;
    QMutex m_GeometryLock;
    QMutex m_ShowLock; // one ShowPicture at a time; taken before m_ViewLock
    QList<VideoPic*> m_DisplayQueue;
    VideoPic* m_pPainted = nullptr;
    QSize m_LastWidget;
    QSize m_LastShow;
    QSize m_WidgetPow2{1, 1};
    QSize m_ShowPow2{1, 1};
    QRect m_Geometry;
    // Three queued copies, the one on screen and the two a dewarped picture needs at once.
    VideoPicPool m_DisplayPool{6};
    VideoPicPool m_OverlayPool{4};
    std::unique_ptr<MultiViewDeFisheye> m_pDewarper;
    qint64 m_LastDewarpMs = 0;
    bool m_HasDewarped = false;
    QElapsedTimer m_Elapsed;
    MsClock m_MsClock = nullptr;
    int m_RenderType = 0;
};
