#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

class QNetworkReply;

// Loads user and cardholder photos from a recording server in the background and keeps
// them, shrunk to thumbnails, in the process-wide pixmap cache that every manager shares.
// GetPhoto answers at once: the cached photo, or false after starting its download;
// SigDoneDownloading says when a download has ended so callers ask again. GUI thread.
class UserPhotoManager : public QObject
{
    Q_OBJECT
public:
    // Thumbnails fit this logical size.
    static constexpr int kThumbWidth = 120;
    static constexpr int kThumbHeight = 90;

    explicit UserPhotoManager(QObject* parent);
    ~UserPhotoManager() override;

    // The recording server the downloads go to; 0 is the logged-in server.
    void SetServerId(int serverId) { m_ServerId = serverId; }
    int GetServerId() const { return m_ServerId; }
    // True with `out` filled when the photo is cached. Otherwise starts its download (once
    // while one runs) and returns false with `out` unchanged; an empty name starts nothing.
    bool GetPhoto(const QString& photoName, qint64 timeStamp, QPixmap& out);
    // The cache key of a photo version: a new time stamp is a new photo.
    static QString MakeCacheKey(const QString& photoName, qint64 timeStamp);

signals:
    void SigStartDownloading();
    void SigDoneDownloading();

private:
    void DownloadCallback(QNetworkReply* reply, DestructiblePtr context);

    int m_ServerId = 0;
    QSet<QString> m_Running;
    QSet<int> m_ReqIds;
};
