#pragma once
#include "lib/Tools/UlvoServerImage.h"

#include <QByteArray>
#include <QImage>
#include <string>

class QPixmap;
class QSize;
class QString;

// Decodes base64 image data of the format, scales it to exactly `size` (aspect ratio
// ignored, smooth) and encodes it again in the same format. Empty bytes, with a log
// line, when the data does not load or the scaling fails.
QByteArray CreateThumbnail(const QByteArray& base64, const char* format, const QSize& size);

// Decodes raw image bytes (format null: guessed from the data) at exactly `size` (aspect ratio
// ignored), through DecodeServerImage and its bound; a source that declares more than
// 8192 x 8192 pixels is refused before it is decoded. Null, with a log line, on any failure.
QImage ReadBoundedImage(const QByteArray& data, const QSize& size, const char* format = nullptr);

// Decodes raw image bytes at their own size (format null: guessed from the data), through
// DecodeServerImage and its bound. Null, with a log line, on any failure.
QImage DecodeBoundedImage(const QByteArray& data, const char* format = nullptr);

// The image in base64 text, through DecodeServerImage for its use; format may be null (guessed
// from the data). Null on failure.
QImage ImageFromBase64(ServerImageUse use, const std::string& base64, const char* format);

// The pixmap of the path from Qt's pixmap cache, loaded and inserted when absent.
void LoadCachedPixmap(const QString& path, QPixmap& pixmap);
