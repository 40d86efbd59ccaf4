#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include <QImage>
#include <QMap>
#include <QObject>

class QNetworkReply;

// Still pictures of layout cells while a layout is edited: camera snapshots and e-map
// pictures (fitted into 400 x 400), kept per recording server (0: the logged-in one) and
// item. GUI thread: replies come back on the fetcher's thread, so the caches need no
// lock. Reading an entry that was never loaded creates it, null.
class PreviewImageFetcher : public QObject
{
    Q_OBJECT
public:
    explicit PreviewImageFetcher(QObject* parent = nullptr);

    void LoadCamPreview(int hbId, int camId);
    void LoadEmapPreview(int hbId, int emapId);
    QImage& GetCamPreviewImage(int hbId, int camId);
    QImage& GetEmapPreviewImage(int hbId, int emapId);

signals:
    void SigCamLoaded(int HbId, int CamId);
    void SigEmapLoaded(int HbId, int EmapId);

private:
    void LoadCamPreviewCallback(QNetworkReply* reply, DestructiblePtr context);
    void LoadEmapPreviewCallback(bool success, const Json::Value& data, DestructiblePtr context);

    QMap<int, QMap<int, QImage>> m_CamImages;
    QMap<int, QMap<int, QImage>> m_EmapImages;
};
