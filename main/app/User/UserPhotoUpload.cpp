// The controller's photo upload: one multipart POST on a network manager of its own,
// waited for in a local event loop.
#include "main/app/User/UserController.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImageReader>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

bool UserController::IsPhotoFileAcceptable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > UserPhotoManager::kMaxPhotoBytes)
        return false;
    // Asks for the dimensions without decoding the picture, so a small file that would unpack to a
    // huge image is turned down cheaply. An invalid size means the reader could not tell, and the
    // file is refused.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    // Widened before multiplying: 50,000 x 50,000 is 2,500,000,000, past the largest 32-bit int.
    return qint64(size.width()) * size.height() <= UserPhotoManager::kMaxPhotoPixels;
}

// Blocks its caller but not the event loop, so other slots can run before it returns. The result
// is the file name the server reports, or an empty string on failure.
QString UserController::UploadPhoto(const QString& path)
{
    if (!IsPhotoFileAcceptable(path)) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Photo not uploaded: no picture or too large [%s]",
                 qUtf8Printable(QFileInfo(path).fileName()));
        return QString();
    }
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Photo not uploaded: cannot open [%s]",
                 qUtf8Printable(QFileInfo(path).fileName()));
        return QString();
    }
    const QString fileName = QFileInfo(path).fileName();
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();

    QNetworkAccessManager manager;
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    QString quoted = fileName;
    // A quote would end the quoted filename parameter early, so my"cat.png is sent as my_cat.png.
    quoted.replace(QLatin1Char('"'), QLatin1Char('_'));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"userPhoto\"; filename=\"%1\"").arg(quoted));
    part.setHeader(QNetworkRequest::ContentTypeHeader, mime);
    part.setBodyDevice(file);
    // The part reads the file while the request is being sent, so the file must live as long as
    // the body. Ownership runs from reply to body to file, and deleting the reply frees all three.
    file->setParent(body);
    body->append(part);

    const QUrl url(MakeWebApiUrl(QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Photo"), QStringLiteral("Upload"), 1,
                                 0, QVariantMap(), QVariantMap(), true));
    // The header must name the very boundary the body uses, or the server cannot split the parts.
    const QNetworkRequest request = MakeNetworkRequest(
        url, QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(body->boundary()), true);
    QPointer<QNetworkReply> reply = manager.post(request, body);
    body->setParent(reply);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait when the controller is destroyed from within the loop.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal is past and nothing would end the loop.
    if (reply->isRunning())
        loop.exec();
    // The loop may have ended without a finished reply; returning then destroys the local manager,
    // which takes its unfinished reply along.
    if (!reply || !reply->isFinished())
        return QString();
    const QByteArray bytes = reply->readAll();
    const bool networkOk = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    if (!networkOk) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Photo upload failed: %s",
                 qUtf8Printable(reply->errorString()));
        return QString();
    }
    return ReadUploadReply(bytes);
}

QString UserController::ReadUploadReply(const QByteArray& bytes)
{
    Json::Value parsed;
    if (Parse(bytes.toStdString(), parsed, false) != 0 || !parsed.isObject()) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Photo upload failed: the reply is no JSON object");
        return QString();
    }
    // A reply of {"success":true,"data":{"filename":"a.png"}} yields "a.png"; without a filename
    // the result is empty, the same as for a refusal.
    if (!GetJsonBool(parsed, "success", false) || !parsed.isMember("data") || !parsed["data"].isObject())
        return QString();
    return QString::fromStdString(GetJsonString(parsed["data"], "filename", ""));
}
