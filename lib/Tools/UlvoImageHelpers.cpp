#include "lib/Tools/UlvoImageHelpers.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QPixmap>
#include <QPixmapCache>

QByteArray CreateThumbnail(const QByteArray& base64, const char* format, const QSize& size)
{
    QImage image;
    if (!image.loadFromData(QByteArray::fromBase64(base64), format)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Failed to load thumbnail from base64.");
        return QByteArray();
    }
    const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Failed to scale thumbnail.");
        return QByteArray();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, format);
    return bytes;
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
