/*
 * Turns a photo name and time stamp into a thumbnail, fetching it at most once at a time. The
 * cache key ties everything together: it indexes the running futures, the request ids and the
 * retry delays, and travels with the request so that the reply finds its entries. GetPhotoFuture
 * decides whether to download, DownloadCallback stores the result and finishes the future, and a
 * queued SlotReleaseFuture then announces the end and drops the entry.
 */
#include "gui/Widget/Photo/UserPhotoManager.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"
#include "lib/Tools/UlvoServerImage.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QImage>
#include <QNetworkReply>
#include <QPixmapCache>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {
// The key of the download a reply belongs to.
class PhotoKey : public Destructible
{
public:
    explicit PhotoKey(const QString& key) : Key(key) {}
    QString Key;
};

// Lets the paths that need no download return the same type as a real one, with the result already
// there.
QFuture<QPixmap> FinishedFuture(const QPixmap& pixmap)
{
    QFutureInterface<QPixmap> done;
    done.reportStarted();
    done.reportResult(pixmap);
    done.reportFinished();
    return done.future();
}
} // namespace

UserPhotoManager::UserPhotoManager(QObject* parent) : QObject(parent) {}

UserPhotoManager::~UserPhotoManager()
{
    for (int reqId : qAsConst(m_ReqIds))
        AbortReq(reqId);
    // Whoever still holds a future gets its end: no photo.
    for (QFutureInterface<QPixmap>& running : m_Futures) {
        // A future whose reply has come may still be waiting for SlotReleaseFuture. It is already
        // finished and must not get a second result.
        if (!running.isFinished()) {
            running.reportResult(QPixmap());
            running.reportFinished();
        }
    }
}

QString UserPhotoManager::MakeCacheKey(const QString& photoName, qint64 timeStamp)
{
    return QStringLiteral("User::UserPhotoManager::%1::%2").arg(photoName).arg(timeStamp);
}

bool UserPhotoManager::GetPhoto(const QString& photoName, qint64 timeStamp, QPixmap& out)
{
    if (photoName.isEmpty())
        return false;
    QPixmap cached;
    if (QPixmapCache::find(MakeCacheKey(photoName, timeStamp), &cached)) {
        out = cached;
        return true;
    }
    // The future is dropped on purpose, as the caller waits for SigDoneDownloading. During a retry
    // delay no download starts here, so false does not promise a signal.
    GetPhotoFuture(photoName, timeStamp);
    return false;
}

QFuture<QPixmap> UserPhotoManager::GetPhotoFuture(const QString& photoName, qint64 timeStamp)
{
    if (photoName.isEmpty())
        return FinishedFuture(QPixmap());
    const QString key = MakeCacheKey(photoName, timeStamp);
    const auto running = m_Futures.find(key);
    if (running != m_Futures.end())
        return running->future();
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return FinishedFuture(cached);
    const auto retry = m_Retries.constFind(key);
    // An expired entry is left in place, so its failure count goes on growing if the next try
    // fails too. A reply without a network error removes it.
    if (retry != m_Retries.constEnd() && !retry->notBefore.hasExpired())
        return FinishedFuture(QPixmap());

    QFutureInterface<QPixmap> download;
    download.reportStarted();
    // The map's copy shares its state with the local one, so finishing the copy finishes the
    // future returned below. It is inserted before the signal, so a listener that asks for this
    // photo at once joins this download.
    m_Futures.insert(key, download);
    QVariantMap params;
    params.insert(QStringLiteral("filename"), photoName);
    params.insert(QStringLiteral("t"), timeStamp);
    const QString url = MakeWebApiUrl(QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Photo"), QStringLiteral("Load"),
                                      1, m_ServerId, params, QVariantMap(), true);
    m_ReqIds.insert(key, SendGet(MakeNetworkRequest(QUrl(url), QString(), true), DestructiblePtr(new PhotoKey(key)),
                                 MakeSimpleCallback(this, &UserPhotoManager::DownloadCallback)));
    emit SigStartDownloading();
    return download.future();
}

QPixmap UserPhotoManager::MakeThumbnail(const QByteArray& bytes, double scale)
{
    if (bytes.size() > kMaxPhotoBytes) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo refused: %d bytes is too large", bytes.size());
        return QPixmap();
    }
    const QSize size = ReadServerImageHeader(bytes).size;
    // The product is computed in 64 bits because two int sides can overflow: 65536 x 65536 is
    // 2^32. A picture of exactly 8192 x 8192 pixels meets the limit and passes. If the header
    // gives no valid size, the decoder decides.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPhotoPixels) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo refused: %d x %d pixels is too large",
                 size.width(), size.height());
        return QPixmap();
    }
    // The box is in device pixels: scale 1.5 gives 180 x 135, which the pixel ratio set below
    // turns back into 120 x 90 logical. Fractions are rounded, so at 1.25 the height 112.5 becomes
    // 113.
    const QSize box(int(std::lround(kThumbWidth * scale)), int(std::lround(kThumbHeight * scale)));
    const QImage image = DecodeServerImage(ServerImageUse::Photo, bytes, box, Qt::KeepAspectRatio);
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo is no picture (%d bytes)", bytes.size());
        return QPixmap();
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

void UserPhotoManager::DownloadCallback(QNetworkReply* reply, DestructiblePtr context)
{
    auto* photo = dynamic_cast<PhotoKey*>(context.data());
    if (!photo)
        return;
    m_ReqIds.remove(photo->Key);
    QPixmap pixmap;
    if (reply->error() != QNetworkReply::NoError) {
        // Nothing is cached: a later request tries again, once the photo's delay has passed.
        Retry& retry = m_Retries[photo->Key];
        // The count is read before it is raised, so the delays run 2, 4, 8 and so on up to 256
        // seconds, then stay at 300. Capping the shift at 20 keeps the value within 64 bits
        // however many failures there are.
        const qint64 delay = std::min(kLastRetryMs, kFirstRetryMs << std::min(retry.failures, 20));
        ++retry.failures;
        retry.notBefore.setRemainingTime(delay);
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo download failed (next try in %lld s): %s",
                 static_cast<long long>(delay / 1000), reply->errorString().toUtf8().constData());
    } else {
        m_Retries.remove(photo->Key);
        // The size is checked before the body is read into memory as a whole.
        const qint64 available = reply->bytesAvailable();
        // An oversized body is left unread, and the null pixmap goes into the cache below.
        const QByteArray bytes = available > kMaxPhotoBytes ? QByteArray() : reply->readAll();
        if (available > kMaxPhotoBytes)
            ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "User photo refused: %lld bytes is too large",
                     static_cast<long long>(available));
        else
            pixmap = MakeThumbnail(bytes, GetScaleFactor());
        // A body that is refused or no picture is kept as a null photo, so it is not
        // fetched again until its time stamp changes.
        QPixmapCache::insert(photo->Key, pixmap);
    }
    // The future is finished after the cache or the retry entry is updated, so whoever reacts to
    // it finds the outcome recorded.
    auto running = m_Futures.find(photo->Key);
    if (running != m_Futures.end()) {
        running->reportResult(pixmap);
        running->reportFinished();
    }
    // Queued, so listeners run from the event loop and not inside the network callback. The key is
    // copied into the call because the context may be gone by then.
    QMetaObject::invokeMethod(this, "SlotReleaseFuture", Qt::QueuedConnection, Q_ARG(QString, photo->Key));
}

void UserPhotoManager::SlotReleaseFuture(const QString& key)
{
    // The signal names no photo, so listeners have to ask again for the one they want.
    emit SigDoneDownloading();
    m_Futures.remove(key);
}
