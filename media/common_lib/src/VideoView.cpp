/*
 * Turns each picture handed in into a display copy and queues it for the GUI thread to paint.
 * ShowPicture dewarps, crops or scales into pooled pictures, or queues the source itself when no
 * copy is needed, then signals, which ends in UpdateView. A renderer brackets its paint with
 * GetPicForPaint and DonePaint. Each queue entry and each filled slot (current, overlay, painted)
 * owns one reference, which must be released when the entry or slot is emptied.
 */
#include "media/common_lib/src/VideoView.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/MultiViewDeFisheye.h"
#include "media/common_lib/src/VideoPic.h"
#include <QThread>
#include <cstring>
#include <ctime>

namespace {
constexpr int POOL_WAIT_MS = 100;

// Gives the smallest power of two not below n: 1920 and 1080 both give 2048, and 0 or less gives
// 1. The stop at 1 << 30 keeps the shift from overflowing an int.
int PowerOfTwo(int n)
{
    int p = 1;
    while (p < n && p < (1 << 30))
        p <<= 1;
    return p;
}

QSize PowersOfTwo(const QSize& size)
{
    return QSize(PowerOfTwo(size.width()), PowerOfTwo(size.height()));
}

// Gives back the list's own references; the callers hold m_ViewLock, as the display queue needs
// it.
void ReleaseAll(QList<VideoPic*>* pictures)
{
    for (VideoPic* p : qAsConst(*pictures))
        p->Release();
    pictures->clear();
}
} // namespace

VideoView::VideoView() : m_pDewarper(new MultiViewDeFisheye)
{
    m_Elapsed.start();
    // The automatic connection queues a signal emitted on another thread to the view's own thread,
    // but calls the slot at once when both are the same. An emit may therefore run its slot before
    // it returns.
    connect(this, &VideoView::SigChangeRenderType, this, &VideoView::SlotChangeRenderType);
    connect(this, &VideoView::SigDisplayImage, this, &VideoView::SlotDisplayImage);
    connect(this, &VideoView::SigSetGeometry, this, &VideoView::SlotSetGeometry);
}

VideoView::~VideoView()
{
    // The references go back here because the pools are members and are destroyed right after this
    // body.
    QMutexLocker lock(&m_ViewLock);
    ReleaseAll(&m_DisplayQueue);
    for (VideoPic** slot : {&m_pCurrent, &m_pOverlay, &m_pPainted}) {
        if (*slot)
            (*slot)->Release();
        *slot = nullptr;
    }
}

qint64 VideoView::NowMs()
{
    return m_MsClock ? m_MsClock() : m_Elapsed.elapsed();
}

bool VideoView::IsDewarping()
{
    return m_pDewarper->GetRegionType() != -1 && m_pDewarper->IsLensValid();
}

// Called with m_ShowLock held, which guards these caches. The powers of two are worked out again
// only when a size changes; ScaleInto compares their areas.
void VideoView::UpdateSizeCaches()
{
    const QSize widget = GetViewRect().size();
    if (widget != m_LastWidget) {
        m_LastWidget = widget;
        m_WidgetPow2 = PowersOfTwo(widget);
    }
    QSize show;
    {
        QMutexLocker lock(&m_ViewLock);
        show = m_ShowRect.size();
    }
    if (show != m_LastShow) {
        m_LastShow = show;
        m_ShowPow2 = PowersOfTwo(show);
    }
}

// A picture dropped by the throttle or for want of a free pool picture changes neither the current
// picture nor the queue, and sends no signal.
void VideoView::ShowPicture(VideoPic* picture)
{
    QMutexLocker showLock(&m_ShowLock);
    const bool dewarping = picture && IsDewarping();
    if (dewarping) {
        // A null picture is never throttled: stopping always clears the view.
        const qint64 now = NowMs();
        // After a dewarp at 100 ms, a picture at 110 ms is dropped and one at 116 ms goes through.
        // m_HasDewarped lets the first one pass whatever the clock says.
        if (m_HasDewarped && now - m_LastDewarpMs < DEWARP_INTERVAL_MS)
            return;
        m_HasDewarped = true;
        m_LastDewarpMs = now;
    }

    if (!picture) {
        QMutexLocker lock(&m_ViewLock);
        ReleaseAll(&m_DisplayQueue);
        VideoPic::ReplaceRef(nullptr, &m_pPainted);
    } else {
        VideoPic* out = m_DisplayPool.Get(POOL_WAIT_MS);
        if (!out)
            return;
        UpdateSizeCaches();
        QRect show;
        {
            QMutexLocker lock(&m_ViewLock);
            show = m_ShowRect;
        }
        if (dewarping) {
            VideoPic* d = m_DisplayPool.Get(POOL_WAIT_MS);
            if (!d) {
                out->Release();
                return;
            }
            m_pDewarper->SetOutputSize(m_LastWidget);
            m_pDewarper->Dewarp(picture, d);
            const int pw = picture->m_Width, ph = picture->m_Height;
            // The show rectangle is in source pixels, so it is mapped to the dewarped size: with a
            // source 1920 wide and a result 960 wide, a left edge of 480 becomes 240. The products
            // are 64-bit, and the test on pw and ph keeps the division from meeting 0.
            if (show.size() != QSize(pw, ph) && pw > 0 && ph > 0) {
                const qint64 dw = d->m_Width, dh = d->m_Height;
                const QRect mapped(int(dw * show.left() / pw), int(dh * show.top() / ph), int(dw * show.width() / pw),
                                   int(dh * show.height() / ph));
                ScaleInto(d, out, mapped);
            } else {
                // The dewarped picture is shown whole, so it takes the place of the unused one.
                // The added reference balances the release of d below.
                out->Release();
                out = d;
                out->AddRef();
            }
            d->Release();
        } else {
            const bool onCard = picture->m_pRenderImage && picture->m_pRenderImage->GetRenderType() != 0;
            // The source itself is queued, sharing its pixels. A picture whose render image has a
            // type other than 0 goes this way whatever the show rectangle is.
            if (show.size() == QSize(picture->m_Width, picture->m_Height) || onCard) {
                out->Release();
                out = picture;
                out->AddRef();
            } else {
                ScaleInto(picture, out, show);
            }
        }
        // PutImage adds the queue's own reference, so the one held here is released in every
        // branch.
        PutImage(out);
        out->Release();
    }

    // -2 stands for no change, since 0 is itself announced when the view is cleared. A picture
    // without a render image leaves the type as it was. The signals wait until m_ViewLock is
    // released.
    int announce = -2;
    {
        QMutexLocker lock(&m_ViewLock);
        VideoPic::ReplaceRef(picture, &m_pCurrent);
        if (!m_pCurrent) {
            m_RenderType = 0;
            announce = 0;
        } else if (m_pCurrent->m_pRenderImage && m_pCurrent->m_pRenderImage->GetRenderType() != m_RenderType) {
            m_RenderType = m_pCurrent->m_pRenderImage->GetRenderType();
            announce = m_RenderType;
        }
    }
    if (announce != -2)
        emit SigChangeRenderType(announce);
    emit SigDisplayImage();
}

// Returns true only when the target's size changed; false can also mean that nothing was copied.
bool VideoView::ScaleInto(VideoPic* source, VideoPic* target, const QRect& rect)
{
    if (!source || !target)
        return false;
    int w = rect.width(), h = rect.height();
    const qint64 showArea = qint64(m_ShowPow2.width()) * m_ShowPow2.height();
    const qint64 widgetArea = qint64(m_WidgetPow2.width()) * m_WidgetPow2.height();
    const bool widgetKnown = m_LastWidget.width() > 0 && m_LastWidget.height() > 0;
    // Limits the copy to the widget's size when the show rectangle is much larger. A 3840x2160
    // rectangle counts as 4096x4096 and a 960x540 widget as 1024x1024, 16 times less, so the copy
    // is 960x540. A 1920x1080 rectangle on a 1280x720 widget is only 2 times larger by this
    // measure and keeps its size.
    if (widgetKnown && (m_LastWidget.width() < w || m_LastWidget.height() < h) && showArea >= 4 * widgetArea) {
        w = m_LastWidget.width();
        h = m_LastWidget.height();
    }
    if (w <= 0 || h <= 0)
        return false;
    bool changed = false;
    // A recycled target of the right size and depth keeps its buffer. One whose buffer the pool
    // dropped has no image and is built anew.
    if (target->m_Width != w || target->m_Height != h || target->m_BytesPerPixel != source->m_BytesPerPixel ||
        !target->m_pImage) {
        changed = target->m_Width != w || target->m_Height != h;
        target->m_Width = w;
        target->m_Height = h;
        target->m_BytesPerPixel = source->m_BytesPerPixel;
        target->m_ImageFormat = source->m_BytesPerPixel == 4 ? QImage::Format_RGB32 : QImage::Format_RGB888;
        // The call passes only the format, so the size and depth fields must be set before it.
        target->CreateQImage(target->m_ImageFormat);
    }
    target->CopyRect(source, rect);
    return changed;
}

void VideoView::PutImage(VideoPic* picture)
{
    QMutexLocker lock(&m_ViewLock);
    picture->AddRef();
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "CurrentImg: %p, Pts: %lld, FPS: %d",
             static_cast<void*>(picture), static_cast<long long>(picture->m_TimeStamp), int(picture->m_FrameRate));
    picture->m_Stamp = static_cast<int64_t>(clock());
    // A full queue loses its newest copy, not its oldest: with A, B and C waiting, D replaces C
    // and the queue becomes A, B, D.
    while (m_DisplayQueue.size() >= MAX_QUEUED) {
        VideoPic* newest = m_DisplayQueue.takeLast();
        ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2, "Vout DropImage ########");
        newest->Release();
    }
    m_DisplayQueue.append(picture);
}

void VideoView::SetShowRect(const QRect& rect)
{
    VideoPic* current = nullptr;
    {
        QMutexLocker lock(&m_ViewLock);
        m_ShowRect = rect;
        current = m_pCurrent;
        if (current)
            current->AddRef();
    }
    if (current) {
        // Showing the current picture again applies the new rectangle without waiting for another
        // frame. It runs outside m_ViewLock, because ShowPicture takes m_ShowLock first; the added
        // reference keeps the picture meanwhile.
        ShowPicture(current);
        current->Release();
    }
}

QRect VideoView::GetShowRect()
{
    QMutexLocker lock(&m_ViewLock);
    return m_ShowRect;
}

VideoPic* VideoView::GetCurrentPic()
{
    QMutexLocker lock(&m_ViewLock);
    if (m_pCurrent)
        m_pCurrent->AddRef();
    return m_pCurrent;
}

// Covers the whole picture, not just the show rectangle; a dewarped one comes at the widget's
// size. The copy() calls detach the result from buffers that are reused or freed afterwards.
// Without a picture or image the result is a null QImage.
QImage VideoView::GetCurrentImage()
{
    VideoPic* current = GetCurrentPic();
    if (!current)
        return QImage();
    QImage result;
    if (IsDewarping()) {
        VideoPic dewarped;
        m_pDewarper->SetOutputSize(GetViewRect().size());
        m_pDewarper->Dewarp(current, &dewarped);
        if (dewarped.m_pImage)
            result = dewarped.m_pImage->copy();
        dewarped.FreeBuffer();
    } else if (current->m_pRenderImage && current->m_pRenderImage->GetRenderType() != 0) {
        result = current->m_pRenderImage->GetImage();
    } else if (current->m_pImage) {
        result = current->m_pImage->copy();
    }
    current->Release();
    return result;
}

VideoPic* VideoView::GetPicForPaint()
{
    QMutexLocker lock(&m_ViewLock);
    if (!m_DisplayQueue.isEmpty()) {
        // The queue's reference moves to the painted slot.
        VideoPic* oldest = m_DisplayQueue.takeFirst();
        if (m_pPainted)
            m_pPainted->Release();
        m_pPainted = oldest;
    }
    // This second reference belongs to the renderer, so the picture outlives its paint even if the
    // slot is cleared meanwhile.
    if (m_pPainted)
        m_pPainted->AddRef();
    return m_pPainted;
}

void VideoView::DonePaint(VideoPic* picture)
{
    if (!picture)
        return;
    QMutexLocker lock(&m_ViewLock);
    picture->Release();
    // A paint takes one copy, so another is asked for while copies wait. On the GUI thread the
    // slot runs inside this emit with m_ViewLock still held, which works because that lock is
    // recursive.
    if (!m_DisplayQueue.isEmpty())
        emit SigDisplayImage();
}

VideoPic* VideoView::GetLastQueuedPic()
{
    QMutexLocker lock(&m_ViewLock);
    VideoPic* newest = m_DisplayQueue.isEmpty() ? m_pPainted : m_DisplayQueue.last();
    if (newest)
        newest->AddRef();
    return newest;
}

int VideoView::QueuedCount()
{
    QMutexLocker lock(&m_ViewLock);
    return m_DisplayQueue.size();
}

VideoPic* VideoView::GetOverlayBuffer()
{
    VideoPic* p = m_OverlayPool.Get(POOL_WAIT_MS);
    // A picture that has no buffer yet is handed out as it is.
    if (p && p->m_pBuffer)
        memset(p->m_pBuffer, 0, size_t(p->m_BufferSize));
    return p;
}

bool VideoView::HoldsOverlay(const VideoPic* overlay)
{
    QMutexLocker lock(&m_ViewLock);
    return overlay && m_pOverlay == overlay;
}

void VideoView::SetOverlayPicture(VideoPic* overlay, bool halfHeight)
{
    QMutexLocker lock(&m_ViewLock);
    if (m_pOverlay)
        m_pOverlay->Release();
    // No reference is added, since the caller's own passes to the view. The revision rises on a
    // removal too.
    m_pOverlay = overlay;
    m_OverlayHalfHeight = overlay ? halfHeight : false;
    ++m_nOverlayRevision;
}

void VideoView::SetGeometry(const QRect& rect)
{
    {
        QMutexLocker lock(&m_GeometryLock);
        m_Geometry = rect;
    }
    // Emitted after the lock is released: on the view's own thread the slot runs at once and takes
    // the same non-recursive lock. Of several quick calls from another thread, the slot may see
    // only the last rectangle.
    emit SigSetGeometry();
}

bool VideoView::SetFisheyeParam(const FisheyeParameter& lens, int mountType, const FisheyeMultiViewInfo* layout)
{
    return m_pDewarper->SetParam(lens, mountType, layout);
}

// Unlike ShowPicture with null, this sends no signal and leaves the render type alone.
void VideoView::ClearCurrent()
{
    QMutexLocker lock(&m_ViewLock);
    VideoPic::ReplaceRef(nullptr, &m_pCurrent);
    // What is on screen goes too: a hidden view keeps no picture.
    VideoPic::ReplaceRef(nullptr, &m_pPainted);
    ReleaseAll(&m_DisplayQueue);
}

void VideoView::SlotDisplayImage()
{
    UpdateView();
}

void VideoView::SlotSetGeometry()
{
    QRect rect;
    {
        QMutexLocker lock(&m_GeometryLock);
        rect = m_Geometry;
    }
    DoSetGeometry(rect);
}
