// The player's video view: showing it, its rectangle and zoom, the fisheye set-up, and the
// pictures the decoder locks, fills and shows in it.
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4PlayerInternal.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/RunInThread.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <cstring>
#include <mutex>

// Carries decoded pictures from the decode pool to the view: DoPicLock lends a buffer, DoPicUnlock
// queues the filled picture in m_pShowImgList, and DoPicDisplay takes it from the front to show or
// release it. The rectangle methods change the shared geometry under m_RectMutex, copy what the
// view needs and call the view once that lock is released. m_RenderMode picks the target: 1 is the
// video view, 0 a plain child widget made on first use.
bool UlvoMpeg4Player::ShowVideo(bool show)
{
    if (m_RenderMode == 1) {
        if (!m_pVideoView)
            return false;
        m_pVideoView->SetViewVisible(show);
        return true;
    }
    if (m_RenderMode == 0) {
        if (!m_pPlainWidget && m_pParent)
            m_pPlainWidget = new QWidget(m_pParent);
        if (m_pPlainWidget) {
            m_pPlainWidget->setVisible(show);
            m_pPlainWidget->setEnabled(show);
        }
    }
    return true;
}

bool UlvoMpeg4Player::SetDisplayRect(const QRect& rect)
{
    // In mode 1 the view gets the rectangle that GetPictureRect derives from the new display area,
    // while the plain widget of mode 0 fills the whole area.
    QRect pictureRect;
    {
        QMutexLocker lock(&m_RectMutex);
        m_rectDisplay = rect;
        pictureRect = GetPictureRect();
    }
    if (m_RenderMode == 1 && m_pVideoView) {
        m_pVideoView->SetGeometry(pictureRect);
        m_pVideoView->UpdateView();
    } else if (m_RenderMode == 0) {
        if (!m_pPlainWidget && m_pParent)
            m_pPlainWidget = new QWidget(m_pParent);
        if (m_pPlainWidget) {
            m_pPlainWidget->setGeometry(m_rectDisplay);
            m_pPlainWidget->update();
        }
    }
    return true;
}

void UlvoMpeg4Player::SetVideoSize(int width, int height)
{
    QRect show, pictureRect;
    {
        QMutexLocker lock(&m_RectMutex);
        // An unchanged size must leave here, because the lines below reset m_rectShow to the whole
        // picture and would undo the user's zoom on every picture.
        if (width == m_VideoWidth && height == m_VideoHeight)
            return;
        m_VideoWidth = width;
        m_VideoHeight = height;
        m_rectShow = QRect(0, 0, width, height);
        show = m_rectShow;
        pictureRect = GetPictureRect();
    }
    if (m_pVideoView) {
        if (m_RenderMode == 1)
            m_pVideoView->SetViewRect(show);
        m_pVideoView->SetGeometry(pictureRect);
    }
}

bool UlvoMpeg4Player::SetZoomLevel(int level)
{
    QRect show;
    bool r;
    {
        QMutexLocker lock(&m_RectMutex);
        // The base class changes m_rectShow, so its call and the copy of the result share one
        // lock; otherwise a size change on another thread could slip in between.
        r = CMediaPlayer::SetZoomLevel(level);
        show = m_rectShow;
    }
    if (m_pVideoView)
        m_pVideoView->SetViewRect(show);
    return r;
}

int UlvoMpeg4Player::DragZoom(QPoint from, QPoint to)
{
    QRect show;
    int level;
    {
        QMutexLocker lock(&m_RectMutex);
        level = CMediaPlayer::DragZoom(from, to);
        show = m_rectShow;
    }
    if (m_pVideoView)
        m_pVideoView->SetShowRect(show);
    return level;
}

bool UlvoMpeg4Player::MoveShowRect(int dx, int dy)
{
    QRect show;
    bool r;
    {
        QMutexLocker lock(&m_RectMutex);
        r = CMediaPlayer::MoveShowRect(dx, dy);
        show = m_rectShow;
    }
    if (m_pVideoView)
        m_pVideoView->SetShowRect(show);
    return r;
}

void UlvoMpeg4Player::SetShowRect(const QRect& rect)
{
    // QRect is invalid when its width or height is zero or less, so QRect(10, 10, 0, 5) is refused
    // and the former show rectangle stays.
    if (!rect.isValid()) {
        PLAYER_LOG(LOG_ERROR, "Use invalid rect");
        return;
    }
    {
        QMutexLocker lock(&m_RectMutex);
        CMediaPlayer::SetShowRect(rect);
    }
    if (m_pVideoView)
        m_pVideoView->SetShowRect(rect);
}

bool UlvoMpeg4Player::SetFisheyeParam(FisheyeParameter param, int mountType, FisheyeMultiViewInfo* multiView)
{
    if (m_RenderMode != 1 || !m_pVideoView)
        return false;
    const bool changed = m_pVideoView->SetFisheyeParam(param, mountType, multiView);
    // Draws the current picture again so that the new setting is visible without waiting for the
    // next decoded one. GetCurrentPic hands over a reference, which has to be released here.
    if (changed) {
        if (VideoPic* current = m_pVideoView->GetCurrentPic()) {
            m_pVideoView->ShowPicture(current);
            current->Release();
        }
    }
    return changed;
}

VideoView* UlvoMpeg4Player::GetVideoView()
{
    return m_pVideoView;
}

QImage UlvoMpeg4Player::GetCurrentImage()
{
    // With no view the result is a null QImage, which callers can detect with isNull().
    return m_pVideoView ? m_pVideoView->GetCurrentImage() : QImage();
}

bool UlvoMpeg4Player::ShowImageOnVideoView(VideoPic* picture, bool fullFrame)
{
    if (m_RenderMode != 1 || !picture || !m_pVideoView)
        return false;
    // The view gets a copy from m_ClonePool, so the caller keeps its own picture and no decode
    // buffer is used up. Every exit after this point has to release the copy.
    VideoPic* q = m_ClonePool.Get(100);
    if (!q) {
        PLAYER_LOG(LOG_ERROR, "Cam[%d]: Failed to Get Image...", CamId());
        return false;
    }
    if (!VideoPic::CopyFrom(q, picture)) {
        PLAYER_LOG(LOG_ERROR, "Cam[%d]: Failed to clone images.", CamId());
        q->Release();
        return false;
    }
    QRect show;
    {
        QMutexLocker lock(&m_RectMutex);
        // The full frame is taken from the copy's own size, so a 640x480 picture gives QRect(0, 0,
        // 640, 480) whatever size the live video has.
        show = fullFrame ? QRect(0, 0, q->m_Width, q->m_Height) : m_rectShow;
    }
    m_pVideoView->SetViewRect(show);
    m_pVideoView->ShowPicture(q);
    q->Release();
    return true;
}

// Ownership of pending depends on the result: on PIC_OK it belongs to the picture, on failure it
// goes back to m_PicCtrl. A new exit must do one or the other.
int UlvoMpeg4Player::DoPicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX,
                               double ratioY, int64_t timeMs, ImgBase* pending)
{
    VideoPic* q = m_DecodePool.Get(waitMs);
    if (!q) {
        PLAYER_LOG(LOG_DEBUG3, "[%s] Failed to Get Image...", qUtf8Printable(m_MediaInfo.strName));
        m_PicCtrl.SetPendingImage(pending);
        return PIC_FAILED;
    }
    // With no pending image, or one of render type 0, the picture is asked to create its image and
    // may get a block averager. Any other render type gets neither.
    const bool createImage = !pending || pending->GetRenderType() == 0;
    if (q->SetFormat(width, height, 4, true, createImage) != 0 || !q->m_pBuffer || q->m_Width != width ||
        q->m_Height != height) {
        PLAYER_LOG(LOG_DEBUG3, "[%s] Failed to set image buffer size...", qUtf8Printable(m_MediaInfo.strName));
        q->Release();
        m_PicCtrl.SetPendingImage(pending);
        return PIC_FAILED;
    }
    bool sizeChanged = false;
    QRect show, pictureRect;
    {
        QMutexLocker lock(&m_RectMutex);
        // Compares with the last known size, so the first picture and each change of resolution
        // come through here. Unlike SetVideoSize this keeps the zoom: the show rectangle is put
        // back on its old centre before DoDigitalZoom works on it.
        if (q->m_Width != m_VideoWidth || q->m_Height != m_VideoHeight) {
            const QPoint centre = m_rectShow.center();
            m_VideoWidth = q->m_Width;
            m_VideoHeight = q->m_Height;
            m_rectShow = QRect(0, 0, m_VideoWidth, m_VideoHeight);
            if (m_ZoomFactor != 1.0)
                m_rectShow.moveCenter(centre);
            DoDigitalZoom();
            show = m_rectShow;
            pictureRect = GetPictureRect();
            sizeChanged = true;
        }
    }
    if (sizeChanged && m_pVideoView) {
        m_pVideoView->SetViewRect(show);
        m_pVideoView->SetGeometry(pictureRect);
    }
    *data = q->m_pBuffer;
    *stride = q->m_Stride;
    // DoPicDisplay later passes this time to NoteShown with the time of showing: locked at 1000
    // and shown at 1040, the request receives both values.
    q->m_LockedMs = GetCurrentMSecs();
    // Only pictures the CPU shows reach the analysis.
    q->m_pBlockAverages =
        createImage ? m_AverageRequest.MakeFor(width, height, q->m_BytesPerPixel, q->m_LockedMs) : nullptr;
    m_PicCtrl.SetLockedAverager(q->m_pBlockAverages);
    q->m_pAverageRequest = &m_AverageRequest;
    q->m_FrameRate = ratioX;
    q->m_SecondTiming = ratioY;
    q->m_TimeStamp = timeMs;
    // Pool pictures are reused, so the image left from the previous use is deleted before the
    // pointer is overwritten. Deleting null does nothing.
    delete q->m_pRenderImage;
    q->m_pRenderImage = pending;
    // Done last, when the picture is fully set up, since DoPicUnlock takes it from this locked
    // list.
    m_DecodePool.AppendLocked(q);
    return PIC_OK;
}

// Appends at the end, while DoPicDisplay takes from the front and DoPicDropLast from the end. With
// A, B and C queued, one display takes A, one drop removes C, and B remains. A missing picture is
// logged but still returns PIC_OK.
int UlvoMpeg4Player::DoPicUnlock()
{
    QMutexLocker lock(&m_PicMutex);
    VideoPic* p = m_DecodePool.TakeLocked();
    if (p) {
        m_pShowImgList.append(p);
        m_DecodedPictures.fetch_add(1, std::memory_order_relaxed);
    } else
        PLAYER_LOG(LOG_DEBUG3, "Failed to get image for m_pShowImgList!");
    return PIC_OK;
}

int UlvoMpeg4Player::DoPicDisplay(bool show)
{
    // Held until the picture is released, so ClearPictures waits for a display in progress.
    // SetVideoSize takes m_RectMutex under this lock, so code holding m_RectMutex must not take
    // m_PicMutex.
    QMutexLocker lock(&m_PicMutex);
    if (m_pShowImgList.isEmpty())
        return PIC_OK;
    VideoPic* r = m_pShowImgList.takeFirst();
    if (show) {
        m_AverageRequest.NoteShown(r->m_LockedMs, GetCurrentMSecs());
        if (m_State != 0) {
            // Stays 1 without a data processor, so the picture is shown; a processor hides it by
            // returning another value.
            int visible = 1;
            {
                std::lock_guard<std::mutex> hook(m_HookMutex);
                if (m_pDataProcess) {
                    // Replaces the time stamp set in DoPicLock with the play time, or with the
                    // wall clock when the play time is 0.
                    int64_t t = GetPlayTime(1);
                    if (t == 0)
                        t = QDateTime::currentMSecsSinceEpoch();
                    r->m_TimeStamp = t;
                    visible = m_pDataProcess->ProcessPicture(r);
                }
            }
            if (visible == 1) {
                // DoPicLock has normally stored this size already, and then the call returns at
                // once.
                if (m_MediaInfo.FisheyeRegionType != -1)
                    SetVideoSize(r->m_Width, r->m_Height);
                if (m_pVideoView)
                    m_pVideoView->ShowPicture(r);
            }
            // The hook lock was given up while the view was drawing, so m_pDataProcess may have
            // changed and is tested again.
            std::lock_guard<std::mutex> hook(m_HookMutex);
            if (m_pDataProcess && r->m_pRenderImage && r->m_pRenderImage->GetRenderType() == 0)
                m_pDataProcess->OnPictureShown(r);
        } else {
            PLAYER_LOG(LOG_DEBUG, "CameraId=%d, EventId = %d, UnlockCallback return", CamId(), m_MediaInfo.EventId);
        }
    }
    // Shown, hidden and late pictures all end here; without it the decode pool would run out of
    // pictures.
    r->Release();
    return PIC_OK;
}

int UlvoMpeg4Player::DoPicDropLast()
{
    QMutexLocker lock(&m_PicMutex);
    if (!m_pShowImgList.isEmpty())
        m_pShowImgList.takeLast()->Release();
    return PIC_OK;
}

void UlvoMpeg4Player::ClearPictures()
{
    {
        QMutexLocker lock(&m_PicMutex);
        for (VideoPic* p : qAsConst(m_pShowImgList))
            p->Release();
        m_pShowImgList.clear();
    }
    // The list held the pictures already unlocked; this returns those that were locked and not yet
    // unlocked.
    m_DecodePool.ReleaseLocked();
    m_ClonePool.ReleaseLocked();
}
