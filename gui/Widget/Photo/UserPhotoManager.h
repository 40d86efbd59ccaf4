#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QFutureInterface>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

class QNetworkReply;

// Loads user and cardholder photos from a recording server in the background and keeps
// them, shrunk to thumbnails, in the process-wide pixmap cache that every manager shares.
// GetPhoto answers at once: the cached photo, or false after starting its download;
// SigDoneDownloading says when a download has ended so callers ask again. GetPhotoFuture
// hands out the download itself; one photo version is fetched once at a time. Replies
// that are too large or no picture are refused with a log line. GUI thread.
class UserPhotoManager : public QObject
{
    Q_OBJECT
public:
    // Thumbnails fit this logical size.
    static constexpr int kThumbWidth = 120;
    static constexpr int kThumbHeight = 90;
    // Larger replies are refused before decoding, and so are pictures of more pixels.
    static constexpr qint64 kMaxPhotoBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaxPhotoPixels = 64 * 1024 * 1024;
    // After a failed download the photo is not asked for again before this many
    // milliseconds, doubled with each further failure up to the last figure: a list that
    // repaints at every SigDoneDownloading would otherwise fetch a missing photo forever.
    static constexpr qint64 kFirstRetryMs = 2000;
    static constexpr qint64 kLastRetryMs = 5 * 60 * 1000;

    explicit UserPhotoManager(QObject* parent);
    ~UserPhotoManager() override;

    // The recording server the downloads go to; 0 is the logged-in server.
    void SetServerId(int serverId) { m_ServerId = serverId; }
    int GetServerId() const { return m_ServerId; }
    // True with `out` filled when the photo is cached. Otherwise starts its download (once
    // while one runs) and returns false with `out` unchanged; an empty name starts nothing.
    bool GetPhoto(const QString& photoName, qint64 timeStamp, QPixmap& out);
    // The thumbnail as a future: finished at once for a cached photo or an empty name (a
    // null pixmap), otherwise the running download (started when none runs). A failed or
    // refused download gives a null pixmap.
    QFuture<QPixmap> GetPhotoFuture(const QString& photoName, qint64 timeStamp);
    // The thumbnail of a photo file's bytes; null (with a log line) when they are too
    // many or no picture. scale is the display scale factor.
    static QPixmap MakeThumbnail(const QByteArray& bytes, double scale);
    // The cache key of a photo version: a new time stamp is a new photo.
    static QString MakeCacheKey(const QString& photoName, qint64 timeStamp);

signals:
    void SigStartDownloading();
    void SigDoneDownloading();

public slots:
    // A finished download leaves the map after its SigDoneDownloading, so a listener that
    // asks again at once starts no second download of a photo that just failed.
    void SlotReleaseFuture(const QString& key);

private:
    void DownloadCallback(QNetworkReply* reply, DestructiblePtr context);

    struct Retry
    {
        int failures = 0;
        QDeadlineTimer notBefore;
    };

    int m_ServerId = 0;
    // Photos whose last download failed, by cache key.
    QHash<QString, Retry> m_Retries;
    QHash<QString, QFutureInterface<QPixmap>> m_Futures;
    QHash<QString, int> m_ReqIds;
};
