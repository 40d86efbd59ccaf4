/*
 * Requests camera snapshots and e-map pictures from the server and keeps the decoded images per
 * server and item. Each load sends the ids along as the request's context; the callback reads them
 * back and hands the bytes to DecodeServerImageLater, and the image goes into the cache before the
 * matching signal is emitted. A failed request leaves the cache unchanged and emits nothing, so
 * the signals tell a caller when to read an image.
 */
#include "main/misc/PreviewImage/PreviewImageFetcher.h"

#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/HbIdCamIdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoServerImage.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkReply>
#include <QUrl>

namespace {
constexpr int kEmapPreviewSide = 400;
}

PreviewImageFetcher::PreviewImageFetcher(QObject* parent) : QObject(parent) {}

void PreviewImageFetcher::LoadCamPreview(int hbId, int camId)
{
    QVariantMap params;
    params.insert(QStringLiteral("cameraId"), camId);
    // The timestamp changes every second, so the URL differs and a cache keyed by URL does not
    // answer with an old snapshot.
    params.insert(QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch());
    params.insert(QStringLiteral("camStm"), 1);
    QVariantMap outer;
    if (hbId != 0)
        outer.insert(QStringLiteral("isImage"), true);
    const QString url = MakeWebApiUrl(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetSnapshot"), 1, hbId,
                                      params, outer, true);
    SendGet(MakeNetworkRequest(QUrl(url), QString(), true), DestructiblePtr(new HbIdCamIdHolder(hbId, camId)),
            MakeSimpleCallback(this, &PreviewImageFetcher::LoadCamPreviewCallback));
}

void PreviewImageFetcher::LoadCamPreviewCallback(QNetworkReply* reply, DestructiblePtr context)
{
    auto* holder = dynamic_cast<HbIdCamIdHolder*>(context.data());
    if (!holder) {
        ULVO_LOG(DebugLogger::PREVIEW, DebugLogger::LOG_ERROR, "Hb id and cam id are invalid.");
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::PREVIEW, DebugLogger::LOG_ERROR, "Camera preview request error: %s",
                 reply->errorString().toUtf8().constData());
        return;
    }
    // Copied out because the lambda can run after this call has returned and its context is gone.
    const int hbId = holder->HbId;
    const int camId = holder->CamId;
    DecodeServerImageLater(this, ServerImageUse::Snapshot, reply->readAll(), QSize(),
                           [this, hbId, camId](const QImage& image) {
                               // The snapshot is stored and announced without a null check, unlike
                               // an e-map picture, so receivers have to expect a null image.
                               m_CamImages[hbId][camId] = image;
                               emit SigCamLoaded(hbId, camId);
                           });
}

void PreviewImageFetcher::LoadEmapPreview(int hbId, int emapId)
{
    Json::Value params(Json::objectValue);
    params["includeImage"] = true;
    params["includeItems"] = false;
    params["emapIds"] = emapId;
    Json::Value context(Json::objectValue);
    context["HbId"] = hbId;
    context["EmapId"] = emapId;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Load"), 1, hbId, params,
               DestructiblePtr(new TqJson::DestructibleJson(context)),
               MakeCustomCallback(this, &PreviewImageFetcher::LoadEmapPreviewCallback));
}

void PreviewImageFetcher::LoadEmapPreviewCallback(bool success, const Json::Value& data, DestructiblePtr context)
{
    auto* holder = dynamic_cast<TqJson::DestructibleJson*>(context.data());
    if (!success || !holder)
        return;
    const int hbId = holder->Value["HbId"].asInt();
    const int emapId = holder->Value["EmapId"].asInt();
    const Json::Value& emap = data["emap"][0];
    int fileSize = 0;
    std::string imageData;
    // In JsonCpp asInt and asString throw when a value has an unsuitable type, so both run inside
    // the guard, and a failure ends the callback before the cache is touched.
    if (!JsonTryConvert(DebugLogger::PREVIEW, "e-map preview", [&] {
            fileSize = emap["filesize"].asInt();
            if (fileSize > 0)
                imageData = emap["imageData"].asString();
        }))
        return;
    // Without a picture there is nothing to decode, and an image cached earlier stays.
    if (fileSize <= 0)
        return;
    // Keeping the aspect ratio, a 1600x800 picture becomes 400x200.
    DecodeServerImageLater(
        this, ServerImageUse::Map, QByteArray::fromBase64(QByteArray::fromStdString(imageData)),
        QSize(kEmapPreviewSide, kEmapPreviewSide),
        [this, hbId, emapId](const QImage& image) {
            if (image.isNull())
                return;
            m_EmapImages[hbId][emapId] = image;
            emit SigEmapLoaded(hbId, emapId);
        },
        Qt::KeepAspectRatio);
}

// The reference points into the cache, so a later snapshot of the same camera changes what the
// caller holds.
QImage& PreviewImageFetcher::GetCamPreviewImage(int hbId, int camId)
{
    return m_CamImages[hbId][camId];
}

QImage& PreviewImageFetcher::GetEmapPreviewImage(int hbId, int emapId)
{
    return m_EmapImages[hbId][emapId];
}
