/*
 * Fetches the installer into a temporary file, one request per redirect hop, and renames it once
 * the checksum matches. Download opens the file and sends the first request; arriving data is
 * appended by the write slot, and the finished slot either follows a redirect, fails, or verifies
 * and renames. The resume offset ties these steps together: it comes from the file's size on
 * opening, sets the range request and shifts the reported progress. Timeouts and write errors
 * abort the reply, so they too end in the finished slot.
 */
#include "lib/Update/UpdateDownloader.h"

#include "lib/Update/UpdateConnection.h"
#include "lib/Utils/FileChecksum.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
// The count is compared before it is raised, so 33 redirects are followed and the 34th fails.
const int kDownloadMaxRedirects = 33;

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

int HttpStatus(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

UpdateDownloader::UpdateDownloader(QObject* parent)
    : QObject(parent), m_pNetwork(new QNetworkAccessManager(this)), m_pTimer(new QTimer(this))
{
    // The timer measures silence, not total time: it is restarted with each request and each
    // arrival of data.
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &UpdateDownloader::SlotAbort);
}

UpdateDownloader::~UpdateDownloader() = default;

bool UpdateDownloader::Download()
{
    m_pFile.reset();
    m_nRedirectCount = 0;
    m_nResumeOffset = 0;
    // Redirects move only m_strCurrentUrl, so another Download begins at the configured URL again.
    m_strCurrentUrl = m_strUrl;
    if (!UpdateConnection::IsHttps(QUrl(m_strUrl))) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Refused installer download from a non-HTTPS url [%s]",
                 Utf8(MaskUrlSecrets(m_strUrl)).constData());
        emit SigError();
        return false;
    }
    if (!OpenDownloadFile()) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Failed to open download file. Stop download process.");
        return false;
    }
    DoDownload();
    return true;
}

// Opens the temporary file for the next request and derives the resume offset from it. On failure
// it has emitted SigError itself, so callers just return; m_pFile is replaced only on success.
bool UpdateDownloader::OpenDownloadFile()
{
    const QString path = GetTmpFilePath();
    auto file = std::make_unique<QFile>(path);
    if (file->exists()) {
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
            ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR,
                     "Fail to open temp file '%s' in append mode. (reason: %s)", Utf8(path).constData(),
                     Utf8(file->errorString()).constData());
            emit SigError();
            return false;
        }
        // A leftover of 5000 bytes gives offset 5000, and DoDownload then asks for "bytes=5000-".
        // An empty leftover gives 0 and a plain request.
        m_nResumeOffset = file->size();
    } else {
        if (!file->open(QIODevice::WriteOnly)) {
            ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR,
                     "Fail to open temp file '%s' in write only mode. (reason: %s)", Utf8(path).constData(),
                     Utf8(file->errorString()).constData());
            emit SigError();
            return false;
        }
        m_nResumeOffset = 0;
    }
    m_pFile = std::move(file);
    return true;
}

// Sends one request for m_strCurrentUrl. The file must already be open and m_nResumeOffset must
// equal its size, or the appended bytes would not line up with the requested range.
void UpdateDownloader::DoDownload()
{
    QNetworkRequest request = UpdateConnection::MakeRequest(QUrl(m_strCurrentUrl));
    if (m_nResumeOffset > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_nResumeOffset) + "-");
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Resume download start from byte: %lld.",
                 static_cast<long long>(m_nResumeOffset));
    }
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Start download: url=[%s] checksum=[%s] savepath=[%s]",
             Utf8(MaskUrlSecrets(m_strCurrentUrl)).constData(), Utf8(m_strChecksum).constData(),
             Utf8(m_strSavePath).constData());
    // The verdict on a body belongs to one reply, so every hop starts without one.
    m_blBodyChecked = false;
    m_blBodyAccepted = false;
    m_pTimer->start(UpdateConnection::GetStallTimeoutMs());
    QNetworkReply* reply = m_pNetwork->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &UpdateDownloader::SlotWriteToDownloadFile);
    connect(reply, &QNetworkReply::finished, this, &UpdateDownloader::SlotCheckDownloadResult);
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateDownloader::SlotAdjustDownloadProgress);
    // Aborting goes through a signal, so the timer and the write slot need no pointer to the
    // current reply.
    connect(this, &UpdateDownloader::SigAbortRequest, reply, &QNetworkReply::abort);
}

// Decides once per reply and remembers the answer, because both the data and the progress slot
// ask, in whichever order they run. Deciding again would truncate a file that already holds part
// of this body.
bool UpdateDownloader::AcceptReplyBody(QNetworkReply* reply)
{
    if (m_blBodyChecked)
        return m_blBodyAccepted;
    m_blBodyChecked = true;
    const int status = HttpStatus(reply);
    // A 206 without an offset was not asked for and falls through to refusal.
    if (status == 206 && m_nResumeOffset > 0) {
        m_blBodyAccepted = true;
    } else if (status == 200) {
        if (m_nResumeOffset > 0 && m_pFile) {
            ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_NOTICE,
                     "The server sent the whole file instead of the rest; starting over.");
            // The body starts at byte 0, so the old bytes have to go before the first write.
            // Clearing the offset also keeps the progress figures right.
            m_pFile->resize(0);
            m_pFile->seek(0);
            m_nResumeOffset = 0;
        }
        m_blBodyAccepted = true;
    } else {
        m_blBodyAccepted = false;
    }
    return m_blBodyAccepted;
}

void UpdateDownloader::SlotWriteToDownloadFile()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    m_pTimer->start(UpdateConnection::GetStallTimeoutMs());
    // Reading comes before the status test, so the body of a refused reply is drained and dropped.
    const QByteArray data = reply->readAll();
    if (!AcceptReplyBody(reply) || !m_pFile)
        return;
    if (m_pFile->write(data) != data.size()) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Failed to write the download file. (reason: %s)",
                 Utf8(m_pFile->errorString()).constData());
        // The abort makes the reply finish with an error, and SlotCheckDownloadResult then reports
        // the failure.
        emit SigAbortRequest();
    }
}

void UpdateDownloader::SlotAdjustDownloadProgress(qlonglong BytesReceived, qlonglong BytesTotal)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && reply->error() != QNetworkReply::NoError)
        return;
    // This must run before the offset is used below, since a 200 reply resets it to 0.
    if (reply && !AcceptReplyBody(reply))
        return;
    // The reply counts only its own bytes. With offset 1000, 200 of 500 received is reported as
    // 1200 of 1500. A negative total means the size is unknown and is passed on unchanged.
    emit SigDownloadProgress(BytesReceived + m_nResumeOffset,
                             BytesTotal < 0 ? BytesTotal : BytesTotal + m_nResumeOffset);
}

// Runs at the end of every reply, aborted ones included. The order matters: network errors first,
// then redirects, then the status, and only then the checksum of the file.
void UpdateDownloader::SlotCheckDownloadResult()
{
    m_pTimer->stop();
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // A later SigAbortRequest must reach only the reply of its own hop.
    disconnect(this, &UpdateDownloader::SigAbortRequest, reply, &QNetworkReply::abort);
    reply->deleteLater();
    // Buffered bytes must be on disk before the checksum reads the file by its path, and before a
    // new hop takes the resume offset from its size.
    if (m_pFile) {
        m_pFile->flush();
        m_pFile->close();
    }
    if (reply->error() != QNetworkReply::NoError) {
        HandleError(reply->errorString());
        return;
    }

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // The target may be relative, so it is resolved against the URL of this reply.
    const QString resolved = target.isEmpty() ? QString() : reply->url().resolved(target).toString();
    if (!resolved.isEmpty() && resolved != m_strCurrentUrl) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Redirect from [%s] to [%s]",
                 Utf8(MaskUrlSecrets(m_strCurrentUrl)).constData(), Utf8(MaskUrlSecrets(resolved)).constData());
        if (m_nRedirectCount >= kDownloadMaxRedirects) {
            HandleError(QStringLiteral("Max redirection hit."));
            return;
        }
        if (!UpdateConnection::IsHttps(QUrl(resolved))) {
            HandleError(QStringLiteral("Refused a redirect to a non-HTTPS url."));
            return;
        }
        ++m_nRedirectCount;
        m_strCurrentUrl = resolved;
        // The file was closed at the end of the reply: open it again for the next hop.
        const int redirects = m_nRedirectCount;
        if (!OpenDownloadFile()) { // has logged and reported the failure
            m_nRedirectCount = 0;
            m_nResumeOffset = 0;
            return;
        }
        m_nRedirectCount = redirects;
        DoDownload();
        return;
    }
    // Also catches a redirect to the same URL, which is not followed above and whose status is
    // never accepted.
    if (!m_blBodyAccepted) {
        HandleError(QStringLiteral("Unexpected reply status %1.").arg(HttpStatus(reply)));
        return;
    }

    if (!IsChecksumMatched()) {
        // The file goes before the error is reported; otherwise the next Download would resume
        // after the wrong bytes.
        ClearTmpFile();
        HandleError(QStringLiteral("Checksum not matched"));
        return;
    }
    // QFile::rename does not overwrite, so an earlier installer at the save path has to be removed
    // first.
    QFile::remove(m_strSavePath);
    if (!QFile::rename(GetTmpFilePath(), m_strSavePath)) {
        ClearTmpFile();
        HandleError(QStringLiteral("Failed to rename temp file."));
        return;
    }
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Download finished!");
    // The state is reset before the signal, so a slot connected to SigFinished may start another
    // download.
    m_pFile.reset();
    m_nRedirectCount = 0;
    m_nResumeOffset = 0;
    emit SigFinished();
}

bool UpdateDownloader::IsChecksumMatched()
{
    // Nothing to compare with means nothing verified: such a file is never handed on.
    if (m_strChecksum.trimmed().isEmpty()) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "No checksum to verify the download against.");
        return false;
    }
    // Tells an unreadable file from a wrong checksum, for the log only; the caller handles both as
    // a mismatch.
    bool readable = false;
    const bool matched = FileMd5Matches(GetTmpFilePath(), m_strChecksum, &readable);
    if (!readable)
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Failed to open file for '%s'.",
                 Utf8(GetTmpFilePath()).constData());
    return matched;
}

// Common end of a failed reply. The temporary file stays on disk unless the caller cleared it, so
// after a network error the next Download continues from what has arrived.
void UpdateDownloader::HandleError(const QString& reason)
{
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Fail to download file. (reason: %s)",
             Utf8(reason).constData());
    m_pFile.reset();
    m_nRedirectCount = 0;
    m_nResumeOffset = 0;
    emit SigError();
}

void UpdateDownloader::ClearTmpFile()
{
    if (m_pFile || QFile::exists(GetTmpFilePath())) {
        // Closes the file before it is removed.
        m_pFile.reset();
        if (QFile::remove(GetTmpFilePath()))
            ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Tmp file is removed.");
    }
    m_nResumeOffset = 0;
    m_nRedirectCount = 0;
}

void UpdateDownloader::SlotAbort()
{
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Download installer timeout.");
    // SigError is not emitted here; it follows from the finished slot once the reply is aborted.
    emit SigAbortRequest();
}
