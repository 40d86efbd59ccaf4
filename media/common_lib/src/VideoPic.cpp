/*
 * Keeps a picture's pixels in a malloc'd buffer with a QImage laid over the same bytes, copies or
 * scales pixels between pictures, and counts references so that a pool gets the picture back after
 * the last release. SetFormat fixes size and depth, CreateQImage allocates to match, and the
 * copying methods do nothing until a buffer exists. The QImage does not own its bytes, so it has
 * to be rebuilt whenever the buffer is. m_Lock is held for counting and scaling, not for plain row
 * copies.
 */
#include "media/common_lib/src/VideoPic.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoPicPool.h"
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libswscale/swscale.h>
}

VideoPic::~VideoPic()
{
    FreeBuffer();
}

// Rounds a row up to a multiple of 4 bytes: 5 pixels of 3 bytes are 15 bytes, (120 + 31) >> 3 is
// 18, and clearing the low two bits gives 16.
int VideoPic::StrideFor(int width, int bytesPerPixel)
{
    return ((width * bytesPerPixel * 8 + 31) >> 3) & ~3;
}

// Returns 1 for sizes it cannot use, otherwise 0. A 0 does not say that memory was obtained, as
// CreateQImage reports its failures only to the log.
int VideoPic::SetFormat(int width, int height, int bytesPerPixel, bool opaque, bool create)
{
    if (width == 0 || height == 0)
        return 1;
    if (width < 0 || height < 0 || bytesPerPixel <= 0)
        return 1;
    // A matching format keeps the buffer and its pixels, unless create is set and there is no
    // QImage yet.
    if (width == m_Width && height == m_Height && bytesPerPixel == m_BytesPerPixel && (!create || m_pImage))
        return 0;
    if (static_cast<long long>(width) * height * bytesPerPixel == 0)
        return 0;
    m_Width = width;
    m_Height = height;
    m_BytesPerPixel = bytesPerPixel;
    if (bytesPerPixel == 4)
        m_ImageFormat = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    else
        m_ImageFormat = QImage::Format_RGB888;
    if (create)
        CreateQImage(m_ImageFormat);
    return 0;
}

void VideoPic::CreateQImage(int format)
{
    const long long stride = StrideFor(m_Width, m_BytesPerPixel);
    const long long size = stride * m_Height;
    // Worked out in 64 bits and limited to what the int m_BufferSize can hold.
    if (size <= 0 || size > 0x7FFFFFFF) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Failed to realloc Image [%3dx%3d]...", m_Width,
                 m_Height);
        return;
    }
    // A failed realloc leaves the old block allocated, so the result goes into a local first;
    // writing it straight to m_pBuffer would lose that block.
    uint8_t* buffer = static_cast<uint8_t*>(std::realloc(m_pBuffer, static_cast<size_t>(size)));
    if (!buffer) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Failed to realloc Image [%3dx%3d]...", m_Width,
                 m_Height);
        return;
    }
    std::memset(buffer, 0, static_cast<size_t>(size));
    m_pBuffer = buffer;
    m_LineBytes = m_Width * m_BytesPerPixel;
    m_BufferSize = static_cast<int>(size);
    m_Stride = static_cast<int>(stride);
    // realloc may have moved the pixels, so the old QImage can no longer be used. Deleting it does
    // not free them.
    delete m_pImage;
    m_pImage = new QImage(m_pBuffer, m_Width, m_Height, m_Stride, static_cast<QImage::Format>(format));
}

// Builds the image on demand, and still returns null when that allocation fails.
QImage* VideoPic::GetQImage()
{
    if (!m_pImage) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Image is null!!!");
        CreateQImage(m_ImageFormat);
    }
    return m_pImage;
}

void VideoPic::AddRef()
{
    QMutexLocker lock(&m_Lock);
    ++m_RefCount;
}

int VideoPic::GetRefCount()
{
    QMutexLocker lock(&m_Lock);
    return m_RefCount;
}

// Going from 1 to 0 hands the picture to its pool, with m_Lock still held during GiveBack. A
// release at 0 is logged and the count set back to 0, without giving the picture back a second
// time.
void VideoPic::Release()
{
    QMutexLocker lock(&m_Lock);
    --m_RefCount;
    if (m_RefCount < 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "RefCount is less than 0: %d", m_RefCount);
        m_RefCount = 0;
        return;
    }
    if (m_RefCount == 0 && m_pPool)
        m_pPool->GiveBack(this);
}

void VideoPic::ReplaceRef(VideoPic* picture, VideoPic** slot)
{
    if (!slot)
        return;
    // The new reference is taken before the old one is dropped. If the slot already holds this
    // picture with a count of 1, it goes to 2 and back to 1; the other order would reach 0 and
    // return it to the pool.
    if (picture)
        picture->AddRef();
    if (*slot)
        (*slot)->Release();
    *slot = picture;
}

void VideoPic::CopyRect(const VideoPic* source, const QRect& rect)
{
    if (!m_pBuffer || !source || !source->m_pBuffer || (m_Width <= 0 && m_Height <= 0))
        return;
    m_pBlockAverages.reset();
    int w = rect.width();
    int h = rect.height();
    int x = qMax(0, rect.x());
    int y = qMax(0, rect.y());
    // Cuts the rectangle at the source's right edge: x 80 and width 40 in a source 100 wide leave
    // 20. A start beyond the edge gives a negative width, and nothing is copied.
    if (x + w > source->m_Width) {
        w = source->m_Width - x;
        if (w < 0)
            return;
    }
    if (y + h > source->m_Height) {
        h = source->m_Height - y;
        if (h < 0)
            return;
    }
    if (w == 0 || h == 0)
        return;
    const uint8_t* src = source->m_pBuffer + static_cast<size_t>(x) * source->m_BytesPerPixel +
                         static_cast<size_t>(y) * source->m_Stride;
    // Same size and depth needs no scaling. Rows are copied one by one because the two strides may
    // differ.
    if (w == m_Width && h == m_Height && source->m_BytesPerPixel == m_BytesPerPixel) {
        for (int row = 0; row < h; ++row)
            std::memcpy(m_pBuffer + static_cast<size_t>(row) * m_Stride,
                        src + static_cast<size_t>(row) * source->m_Stride, static_cast<size_t>(w) * m_BytesPerPixel);
        return;
    }
    // The scaling road reads and writes four bytes per pixel.
    if (m_BytesPerPixel != 4 || source->m_BytesPerPixel != 4)
        return;
    QMutexLocker lock(&m_Lock);
    // A scaler fits one pair of sizes, so it is kept between calls and rebuilt only when a size
    // changes or none exists, which also retries after a failed creation.
    if (!m_pScaler || m_ScaleDstWidth != m_Width || m_ScaleDstHeight != m_Height || m_ScaleSrcWidth != w ||
        m_ScaleSrcHeight != h) {
        sws_freeContext(m_pScaler);
        m_pScaler = sws_getContext(w, h, AV_PIX_FMT_BGRA, m_Width, m_Height, AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR,
                                   nullptr, nullptr, nullptr);
        m_ScaleDstWidth = m_Width;
        m_ScaleDstHeight = m_Height;
        m_ScaleSrcWidth = w;
        m_ScaleSrcHeight = h;
    }
    if (!m_pScaler)
        return;
    const uint8_t* srcPlanes[4] = {src, nullptr, nullptr, nullptr};
    const int srcStrides[4] = {source->m_Stride, 0, 0, 0};
    uint8_t* dstPlanes[4] = {m_pBuffer, nullptr, nullptr, nullptr};
    const int dstStrides[4] = {m_Stride, 0, 0, 0};
    sws_scale(m_pScaler, srcPlanes, srcStrides, 0, h, dstPlanes, dstStrides);
}

void VideoPic::Paste(const VideoPic* source, const QPoint& topLeft)
{
    if (!m_pBuffer || !source || !source->m_pBuffer || (m_Width <= 0 && m_Height <= 0))
        return;
    m_pBlockAverages.reset();
    // Keeps what falls inside this picture: a source 40 wide placed at x 80 in a picture 100 wide
    // gives 20 columns.
    const QRect r =
        QRect(0, 0, m_Width, m_Height).intersected(QRect(topLeft, QSize(source->m_Width, source->m_Height)));
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Rows are copied at this picture's depth; never read past the source's own rows.
    const int rowBytes = qMin(r.width() * m_BytesPerPixel, source->m_LineBytes);
    for (int row = 0; row < r.height(); ++row)
        std::memcpy(m_pBuffer + static_cast<size_t>(r.y() + row) * m_Stride +
                        static_cast<size_t>(r.x()) * m_BytesPerPixel,
                    source->m_pBuffer + static_cast<size_t>(row) * source->m_Stride, static_cast<size_t>(rowBytes));
}

// Clears each pointer after freeing it, so the destructor can run this again without harm. Size
// and depth stay set, but with m_pImage null a SetFormat with create allocates anew even for the
// same format.
void VideoPic::FreeBuffer()
{
    delete m_pImage;
    m_pImage = nullptr;
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    sws_freeContext(m_pScaler);
    m_pScaler = nullptr;
    delete m_pRenderImage;
    m_pRenderImage = nullptr;
}
