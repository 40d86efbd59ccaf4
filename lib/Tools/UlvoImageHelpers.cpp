/*
 * Wraps DecodeServerImage for thumbnails, snapshots and base64 text, and adds a pixmap cache
 * lookup. The thumbnail path checks the size declared in the header before it decodes, then
 * encodes the scaled picture again. A failed decode travels up as a null image.
 */
#include "lib/Tools/UlvoImageHelpers.h"

#include "lib/Tools/UlvoServerImage.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QPixmap>
#include <QPixmapCache>

namespace {
// A thumbnail's source is a camera's snapshot: one that declares more pixels than this is
// none, and decoding it would cost its full size before a pixel of the thumbnail exists.
constexpr qint64 kMaxThumbnailSourcePixels = qint64(8192) * 8192;
} // namespace

QImage ReadBoundedImage(const QByteArray& bytes, const QSize& size, const char* format)
{
    // Must come first: DecodeBoundedImage passes an empty QSize to the same decoder to get the
    // picture's own size.
    if (size.isEmpty())
        return QImage();
    const QSize declared = ReadServerImageHeader(bytes, format).size;
    // Widened before multiplying, as 65536 x 65536 does not fit an int. Exactly 8192 x 8192 still
    // passes, and so does a header without a valid size.
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxThumbnailSourcePixels) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Thumbnail source of %d x %d refused.", declared.width(),
                 declared.height());
        return QImage();
    }
    return DecodeServerImage(ServerImageUse::Thumbnail, bytes, size, Qt::IgnoreAspectRatio, format);
}

QByteArray CreateThumbnail(const QByteArray& base64, const char* format, const QSize& size)
{
    const QImage scaled = ReadBoundedImage(QByteArray::fromBase64(base64), size, format);
    if (scaled.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, format);
    return bytes;
}

QImage DecodeBoundedImage(const QByteArray& bytes, const char* format)
{
    return DecodeServerImage(ServerImageUse::Snapshot, bytes, QSize(), Qt::IgnoreAspectRatio, format);
}

QImage ImageFromBase64(ServerImageUse use, const std::string& base64, const char* format)
{
    return DecodeServerImage(use, QByteArray::fromBase64(QByteArray::fromStdString(base64)), QSize(),
                             Qt::IgnoreAspectRatio, format);
}

// The path alone is the key, so a file changed on disk is not read again while its old pixmap
// stays cached.
void LoadCachedPixmap(const QString& path, QPixmap& pixmap)
{
    if (QPixmapCache::find(path, &pixmap))
        return;
    pixmap.load(path);
    QPixmapCache::insert(path, pixmap);
}
