#include "lib/Tools/UlvoImageHelpers.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace {
// Pictures from the server declare their own size. One larger than any camera takes
// would cost its full size in memory and decoding time before a single pixel of the
// thumbnail exists, so it is refused.
constexpr int kMaxImageSide = 8192;
constexpr qint64 kMaxThumbnailSourcePixels = qint64(kMaxImageSide) * kMaxImageSide;
} // namespace

QImage ReadBoundedImage(const QByteArray& bytes, const QSize& size, const char* format)
{
    QByteArray data = bytes;
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, format);
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxThumbnailSourcePixels) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Thumbnail source of %d x %d refused.", declared.width(),
                 declared.height());
        return QImage();
    }
    // Readers that can decode at the thumbnail's size (JPEG) never hold the whole picture.
    if (!size.isEmpty() && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(size);
    QImage image;
    if (!reader.read(&image)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Failed to load thumbnail.");
        return QImage();
    }
    if (image.size() == size)
        return image;
    const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Failed to scale thumbnail.");
    return scaled;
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
    QByteArray data = bytes;
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, format);
    const QSize declared = reader.size();
    if (declared.isValid() && (declared.width() > kMaxImageSide || declared.height() > kMaxImageSide)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Image of %d x %d refused.", declared.width(),
                 declared.height());
        return QImage();
    }
    QImage image;
    if (!reader.read(&image)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Failed to decode image: %s",
                 qUtf8Printable(reader.errorString()));
        return QImage();
    }
    return image;
}

QImage ImageFromBase64(const std::string& base64, const char* format)
{
    QImage image;
    image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(base64)), format);
    return image;
}

void LoadCachedPixmap(const QString& path, QPixmap& pixmap)
{
    if (QPixmapCache::find(path, &pixmap))
        return;
    pixmap.load(path);
    QPixmapCache::insert(path, pixmap);
}
