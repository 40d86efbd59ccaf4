#pragma once
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QString>

// Decoded images by resource path, read once per process however many on-screen buttons
// show them. A path that cannot be read is cached as a null image and never tried again.
// m_Lock guards the cache.
class ImageFactory
{
public:
    virtual ~ImageFactory() = default;
    static ImageFactory& GetInstance();
    QImage GetImage(const QString& path);

private:
    ImageFactory() = default;
    QMap<QString, QImage> m_Cache;
    QMutex m_Lock;
};
