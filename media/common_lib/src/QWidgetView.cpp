/*
 * Shows video in a widget whose stacked pages are renderer widgets made by an installed factory.
 * The factory must be set before a view is built, since the constructor asks for the pages once
 * and a view built without it has none. The view and its widget share a locked size, which
 * outlives the widget and serves the decoding threads. The show rectangle and the overlay are read
 * and changed under m_ViewLock, and repaints go through the refresh controller, which must forget
 * the pages before they are deleted.
 */
#include "media/common_lib/src/QWidgetView.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoOutController.h"
#include "media/common_lib/src/VideoPic.h"
#include "platform/D3d9Device.h"
#include <QCoreApplication>
#include <QStackedLayout>
#include <QThread>
#include <atomic>

namespace {
constexpr int VIEW_LOCK_WAIT_MS = 10;
std::atomic<VideoOutFactory> g_Factory{nullptr};
} // namespace

ULVO_REGISTER_HOOK("SetVideoOutFactory", [] { return g_Factory.load() != nullptr; });

void SetVideoOutFactory(VideoOutFactory factory)
{
    g_Factory = factory;
}

VideoViewWidget::VideoViewWidget(QWidget* parent) : QWidget(parent), m_pPages(new QStackedLayout(this))
{
    m_pPages->setContentsMargins(0, 0, 0, 0);
}

QSize SharedViewSize::Get() const
{
    QMutexLocker lock(&m_Lock);
    return m_Size;
}

void SharedViewSize::Set(const QSize& size)
{
    QMutexLocker lock(&m_Lock);
    m_Size = size;
}

VideoViewWidget::~VideoViewWidget()
{
    m_Size->Set(QSize());
}

void VideoViewWidget::StoreSize()
{
    m_Size->Set(size());
}

void VideoViewWidget::resizeEvent(QResizeEvent* event)
{
    StoreSize();
    QWidget::resizeEvent(event);
}

// m_pWidget is declared before m_Size, so the widget exists when its size box is fetched.
WidgetView::WidgetView(QWidget* parent) : m_pWidget(new VideoViewWidget(parent)), m_Size(m_pWidget->SizeBox())
{
    // Renderers paint every pixel: no background erase before each paint.
    m_pWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    // Read once, so the test and both calls below use the same factory.
    const VideoOutFactory factory = g_Factory;
    if (!factory) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "No video output installed");
        return;
    }
    // Pages are added in render-type order, because SlotChangeRenderType uses the type as the
    // layout index.
    if (QWidget* page = factory(0, this))
        m_pWidget->Pages()->addWidget(page);
    D3d9Device* device = D3d9Device::GetInstance();
    if (device && device->IsInitialized()) {
        if (QWidget* page = factory(1, this))
            m_pWidget->Pages()->addWidget(page);
    }
    m_pWidget->Pages()->setCurrentIndex(0);
}

WidgetView::~WidgetView()
{
    // Must come before the delete, which destroys the pages with the widget. If the parent has
    // already deleted the widget, the guarded pointer is null and both steps do nothing.
    UnregisterPages();
    delete m_pWidget.data();
}

QWidget* WidgetView::CurrentPage() const
{
    return m_pWidget ? m_pWidget->Pages()->currentWidget() : nullptr;
}

bool WidgetView::SetViewRect(const QRect& rect)
{
    // Gives up after 10 ms so the caller is not held up; on false the old rectangle stays in
    // force.
    if (!m_ViewLock.tryLock(VIEW_LOCK_WAIT_MS)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to Get Lock...");
        return false;
    }
    m_ShowRect = rect;
    m_ViewLock.unlock();
    // Emitted after the unlock, so no directly connected slot runs while this call holds the lock.
    emit SigDisplayImage();
    return true;
}

void WidgetView::DoSetGeometry(const QRect& rect)
{
    QMutexLocker lock(&m_GeometryLock);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG2, "Set Rect to [%3d,%3d] - [%3d,%3d]", rect.left(),
             rect.top(), rect.right(), rect.bottom());
    QRect target = rect;
    // A rectangle entirely left of the origin, or a null QRect, whose right() is -1, collapses to
    // an empty one at the origin.
    if (rect.right() < 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "invalid rect : LT[%3d,%3d] - RB[%3d,%3d] !!",
                 rect.left(), rect.top(), rect.right(), rect.bottom());
        target = QRect(0, 0, 0, 0);
    }
    if (m_pWidget) {
        m_pWidget->setGeometry(target);
        m_pWidget->StoreSize();
    }
}

QRect WidgetView::GetViewRect()
{
    // Called from decoding threads: the shared size, never the widget.
    return QRect(QPoint(0, 0), m_Size->Get());
}

void WidgetView::UpdateView()
{
    // Pages are widgets and belong to the GUI thread; a call from another thread is logged and
    // dropped, not queued.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Update VideoView From %s",
                 QThread::currentThread()->metaObject()->className());
        return;
    }
    VideoOutController::Instance()->Register(CurrentPage());
}

void WidgetView::SetViewVisible(bool visible)
{
    if (m_pWidget)
        m_pWidget->setVisible(visible);
    if (!visible)
        ClearCurrent();
}

void WidgetView::SlotChangeRenderType(int type)
{
    // Type -1 selects page 0. For a type that has no page the layout ignores the index and keeps
    // the current one.
    if (m_pWidget)
        m_pWidget->Pages()->setCurrentIndex(type == -1 ? 0 : type);
}

void WidgetView::UnregisterPages()
{
    if (!m_pWidget)
        return;
    QStackedLayout* pages = m_pWidget->Pages();
    for (int i = 0; i < pages->count(); ++i) {
        if (QWidget* page = pages->widget(i))
            VideoOutController::Instance()->Unregister(page);
    }
}

QImage WidgetView::GetOverlayImage(quint64* revision)
{
    QMutexLocker lock(&m_ViewLock);
    // Written before the early returns, so the caller learns the revision even when the image is
    // null.
    if (revision)
        *revision = m_nOverlayRevision;
    if (!m_pOverlay || !m_pCurrent || !m_pOverlay->m_OverlayVisible || !m_pOverlay->m_pBuffer)
        return QImage();
    const int w = m_pOverlay->m_Width;
    // With the half-height flag set, only the upper half of the overlay buffer is used.
    const int h = m_OverlayHalfHeight ? m_pOverlay->m_Height / 2 : m_pOverlay->m_Height;
    const int cw = m_pCurrent->m_Width, ch = m_pCurrent->m_Height;
    if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0)
        return QImage();
    const QRect& s = m_ShowRect;
    // Scales the show rectangle from picture to overlay pixels, in 64 bits so the product cannot
    // overflow. With a 1920 wide picture and a 960 wide overlay, columns 480 to 1439 become 240 to
    // 719.
    QRect part(QPoint(int(qint64(s.left()) * w / cw), int(qint64(s.top()) * h / ch)),
               QPoint(int(qint64(s.right()) * w / cw), int(qint64(s.bottom()) * h / ch)));
    // A show rectangle reaching past the picture must not read past the overlay.
    part = part.intersected(QRect(0, 0, w, h));
    if (part.isEmpty())
        return QImage();
    const uint8_t* first = m_pOverlay->m_pBuffer + qint64(part.top()) * m_pOverlay->m_Stride +
                           qint64(part.left()) * m_pOverlay->m_BytesPerPixel;
    const QImage::Format format =
        m_pOverlay->m_pImage ? m_pOverlay->m_pImage->format() : QImage::Format(m_pOverlay->m_ImageFormat);
    // The full overlay stride lets each row of the cut-out start at the right place. The image
    // does not own the pixels, so it must not be used after the overlay buffer is gone.
    return QImage(first, part.width(), part.height(), m_pOverlay->m_Stride, format);
}

VideoView* CreateWidgetView(QWidget* parent)
{
    return new WidgetView(parent);
}
