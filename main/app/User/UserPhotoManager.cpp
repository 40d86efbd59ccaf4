/*
 * Turns a photo name and time stamp into a cached thumbnail by way of a background download.
 * GetPhoto looks in the pixmap cache, and on a miss marks the key as running and sends the
 * request; DownloadCallback clears the mark, shrinks the picture and caches it under the same key.
 * The caller then asks GetPhoto again, since the signals carry no photo.
 */
#include "main/app/User/UserPhotoManager.h"

#include "gui/Window/UlvoScaleInfo.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QImage>
#include <QNetworkReply>
#include <QPixmapCache>
#include <QUrl>
#include <QVariantMap>
#include <cmath>

namespace {
// A photo larger than this is no thumbnail source worth decoding.
constexpr qint64 kMaxPhotoBytes = 16 * 1024 * 1024;

// The key of the download a reply belongs to.
class PhotoKey : public Destructible
{
public:
    explicit PhotoKey(const QString& key) : Key(key) {}
    QString Key;
};
} // namespace

UserPhotoManager::UserPhotoManager(QObject* parent) : QObject(parent) {}

UserPhotoManager::~UserPhotoManager()
{
    for (int reqId : qAsConst(m_ReqIds))
        AbortReq(reqId);
}

QString UserPhotoManager::MakeCacheKey(const QString& photoName, qint64 timeStamp)
{
    // Photo "a.jpg" with time stamp 5 gives "User::UserPhotoManager::a.jpg::5"; the prefix keeps
    // these entries apart from others in the process-wide cache.
    return QStringLiteral("User::UserPhotoManager::%1::%2").arg(photoName).arg(timeStamp);
}

bool UserPhotoManager::GetPhoto(const QString& photoName, qint64 timeStamp, QPixmap& out)
{
    if (photoName.isEmpty())
        return false;
    const QString key = MakeCacheKey(photoName, timeStamp);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        out = cached;
        return true;
    }
    if (m_Running.contains(key))
        return false;
    m_Running.insert(key);
    QVariantMap params;
    params.insert(QStringLiteral("filename"), photoName);
    params.insert(QStringLiteral("t"), timeStamp);
    const QString url = MakeWebApiUrl(QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Photo"), QStringLiteral("Load"),
                                      1, m_ServerId, params, QVariantMap(), true);
    // The key travels with the request, so that several downloads can run at once and end in any
    // order, each reply still finding its own cache entry.
    m_ReqIds.insert(SendGet(MakeNetworkRequest(QUrl(url), QString(), true), DestructiblePtr(new PhotoKey(key)),
                            MakeSimpleCallback(this, &UserPhotoManager::DownloadCallback)));
    emit SigStartDownloading();
    return false;
}

void UserPhotoManager::DownloadCallback(QNetworkReply* reply, DestructiblePtr context)
{
    auto* photo = dynamic_cast<PhotoKey*>(context.data());
    if (!photo)
        return;
    // Cleared before the outcome is known: a key left here after a failure would make GetPhoto
    // return false for that photo without ever sending another request.
    m_Running.remove(photo->Key);
    if (reply->error() != QNetworkReply::NoError) {
        // Nothing is cached: the next request for the photo tries again.
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo download failed: %s",
                 reply->errorString().toUtf8().constData());
    } else {
        const QByteArray bytes = reply->read(kMaxPhotoBytes);
        QPixmap pixmap;
        const QImage image = QImage::fromData(bytes);
        if (!image.isNull()) {
            const double scale = GetScaleFactor();
            // The box is in device pixels: at scale 1.5 it is 180 x 135, a 400 x 400 picture
            // shrinks to 135 x 135, and the device pixel ratio set below makes it draw at 90 x 90
            // logical pixels.
            const QSize box(int(std::lround(kThumbWidth * scale)), int(std::lround(kThumbHeight * scale)));
            pixmap = QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(scale);
        } else {
            ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo is no picture (%d bytes)", bytes.size());
        }
        // A body that is no picture is kept as a null photo, so it is not fetched again.
        QPixmapCache::insert(photo->Key, pixmap);
    }
    // Sent after a failure too, and last, so that a slot calling GetPhoto at once already finds
    // the cached thumbnail.
    emit SigDoneDownloading();
}
