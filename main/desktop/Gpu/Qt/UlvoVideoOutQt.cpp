/*
 * Paints the view's current picture over the whole widget, with the overlay on top, or the
 * background colour when there is nothing it can draw. paintEvent borrows the picture from the
 * view and gives it back with DonePaint. Scaling is left to QPainter unless the installed source
 * asks for swscale. The converted overlay, the scaler and its buffer are kept between paints.
 */
#include "main/desktop/Gpu/Qt/UlvoVideoOutQt.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/AppSignaler.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include <QMutex>
#include <QPainter>
#include <cstdlib>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {
QMutex g_SourceLock;
UlvoVideoOutQt::FFmpegScaleSource g_FFmpegScale;

bool UseFFmpegScale()
{
    // The source runs with the lock held, so it must not call SetFFmpegScaleSource or
    // IsFFmpegScaleOn: the mutex is not recursive and the thread would block itself. In return, a
    // source is not replaced while it runs.
    QMutexLocker lock(&g_SourceLock);
    return g_FFmpegScale ? g_FFmpegScale() : false;
}
} // namespace

ULVO_REGISTER_HOOK("UlvoVideoOutQt::SetFFmpegScaleSource", [] {
    QMutexLocker lock(&g_SourceLock);
    return bool(g_FFmpegScale);
});

void UlvoVideoOutQt::SetFFmpegScaleSource(FFmpegScaleSource source)
{
    QMutexLocker lock(&g_SourceLock);
    g_FFmpegScale = std::move(source);
}

bool UlvoVideoOutQt::IsFFmpegScaleOn()
{
    return UseFFmpegScale();
}

UlvoVideoOutQt::UlvoVideoOutQt(WidgetView* view) : QWidget(view->GetWidget()), m_pView(view)
{
    // paintEvent covers the whole rectangle itself, so Qt need not fill it first.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With this as the context object, Qt drops the connection when the widget is destroyed.
    connect(AppSignaler::Instance(), &AppSignaler::SigPlayerBgColorChange, this, [this] { update(); });
}

UlvoVideoOutQt::~UlvoVideoOutQt()
{
    // The buffer comes from realloc, so it goes back through free; both calls accept null when
    // swscale was never used.
    free(m_pScaled);
    sws_freeContext(m_pScaler);
}

void UlvoVideoOutQt::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    VideoPic* picture = m_pView->GetPicForPaint();
    const bool drawable = picture && picture->m_pBuffer && picture->m_Width > 0 && picture->m_Height > 0;
    // A picture with no render image counts as a software one; one made for another render type
    // gets the background instead.
    if (drawable && (HasImageOfType(picture, 0) || !picture->m_pRenderImage)) {
        painter.setRenderHint(QPainter::Antialiasing);
        DrawImg(&painter, picture);
        quint64 revision = 0;
        const QImage overlay = m_pView->GetOverlayImage(&revision);
        if (!overlay.isNull()) {
            // Must come before the test of m_bPremultipliedClear, which this call updates.
            const QImage& blendable = BlendableOverlay(overlay, revision);
            if (!m_bPremultipliedClear)
                painter.drawImage(rect(), blendable, blendable.rect(), Qt::AutoColor);
        } else {
            // Frees the converted copy while there is no overlay; being null, it also forces a new
            // conversion when one returns.
            m_Premultiplied = QImage();
        }
        UpdateRenderPerformance(picture);
    } else {
        painter.fillRect(rect(), QColor(BackgroundColorName()));
    }
    // Reached from both branches, so each GetPicForPaint has its DonePaint, even for a picture
    // that was not drawn.
    m_pView->DonePaint(picture);
    QWidget::paintEvent(event);
}

// The result refers either to the argument or to m_Premultiplied, so the caller's overlay must
// outlive its use.
const QImage& UlvoVideoOutQt::BlendableOverlay(const QImage& overlay, quint64 revision)
{
    // Qt blends only premultiplied pixels directly, skipping the transparent ones; a
    // non-premultiplied overlay would be converted span by span on every paint, though
    // it changes far less often than the video repaints. The conversion is the one the
    // blend would make, so the screen shows the same pixels.
    if (overlay.format() != QImage::Format_ARGB32) {
        m_bPremultipliedClear = false;
        return overlay;
    }
    // The copy is reused only while revision, pixel address and size all match. The stored address
    // is compared, not read, so it may outlive the overlay's pixels.
    if (m_Premultiplied.isNull() || revision != m_nPremultipliedRevision ||
        overlay.constBits() != m_pPremultipliedFrom || overlay.size() != m_PremultipliedSize) {
        m_Premultiplied = overlay.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_nPremultipliedRevision = revision;
        m_pPremultipliedFrom = overlay.constBits();
        m_PremultipliedSize = overlay.size();
        m_bPremultipliedClear = IsAllTransparent(m_Premultiplied);
    }
    return m_Premultiplied;
}

bool UlvoVideoOutQt::IsAllTransparent(const QImage& premultiplied)
{
    // Premultiplied pixels of alpha 0 are all-zero words, and blending those over the
    // picture changes no pixel: an overlay with nothing drawn on it (an analysis that
    // shows its boxes on the paint area only) is not blended at every paint.
    const int width = premultiplied.width();
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(premultiplied.constScanLine(y));
        quint32 any = 0;
        for (int x = 0; x < width; ++x)
            any |= line[x];
        // One OR per row keeps the inner loop free of branches, and the first row with something
        // drawn ends the scan.
        if (any != 0)
            return false;
    }
    return true;
}

void UlvoVideoOutQt::DrawImg(QPainter* painter, const VideoPic* picture)
{
    if (!picture->m_pBuffer || picture->m_Width <= 0 || picture->m_Height <= 0)
        return;
    const uint8_t* data = picture->m_pBuffer;
    int width = picture->m_Width, height = picture->m_Height, stride = picture->m_Stride;
    const QImage::Format format =
        picture->m_pImage ? picture->m_pImage->format() : QImage::Format(picture->m_ImageFormat);
    if (UseFFmpegScale() && this->width() > 0 && this->height() > 0) {
        // The context is rebuilt when the picture or the widget changes size.
        m_pScaler = sws_getCachedContext(m_pScaler, picture->m_Width, picture->m_Height, AV_PIX_FMT_BGRA, this->width(),
                                         this->height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (m_pScaler) {
            const int scaledStride = VideoPic::StrideFor(this->width(), picture->m_BytesPerPixel);
            // The result goes to a local first: when realloc fails, the old block is still valid
            // and stays in m_pScaled for the destructor to free.
            auto* grown = static_cast<uint8_t*>(realloc(m_pScaled, size_t(scaledStride) * size_t(this->height())));
            if (!grown)
                return;
            m_pScaled = grown;
            const uint8_t* srcPlanes[4] = {picture->m_pBuffer, nullptr, nullptr, nullptr};
            const int srcStrides[4] = {picture->m_Stride, 0, 0, 0};
            uint8_t* dstPlanes[4] = {m_pScaled, nullptr, nullptr, nullptr};
            const int dstStrides[4] = {scaledStride, 0, 0, 0};
            sws_scale(m_pScaler, srcPlanes, srcStrides, 0, picture->m_Height, dstPlanes, dstStrides);
            data = m_pScaled;
            width = this->width();
            height = this->height();
            stride = scaledStride;
        } else {
            // The locals still describe the unscaled picture here, so it is drawn below with Qt
            // doing the scaling.
            ULVO_LOG_TEXT(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR,
                          QStringLiteral("Failed to create sws context!"));
        }
    }
    // The image wraps the pixels without copying them, so they must stay in place until drawImage
    // returns; DonePaint comes after that.
    const QImage image(data, width, height, stride, format);
    painter->drawImage(rect(), image);
}
