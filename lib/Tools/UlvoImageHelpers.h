#pragma once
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

// The image in base64 text; format may be null (guessed from the data). Null on failure.
QImage ImageFromBase64(const std::string& base64, const char* format);

// The pixmap of the path from Qt's pixmap cache, loaded and inserted when absent.
void LoadCachedPixmap(const QString& path, QPixmap& pixmap);
