#include "main/desktop/Download/FileDownloadWorker.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoNetworkHandler.h"
#include "lib/Utils/FileChecksum.h"
#include "main/desktop/Download/DownloadFileName.h"
#include "main/desktop/Download/DownloadListFormat.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace {

// A web-API error object is small; a JSON reply larger than this is taken as the file.
constexpr qint64 kHeldBodyLimit = 1024 * 1024;

// The reply is drained through one buffer of this size that stays warm in the cache:
// reading it whole each time allocated fresh pages for every burst and copied it twice
// through memory, which held a download far below what the connection carries.
constexpr int kDrainChunk = 64 * 1024;
// What the reply may hold unread, so a slow disk holds the download back rather than
// filling memory. Qt's network thread stops reading the socket when the reply holds this
// much and waits for the worker to take some: at 64 KiB every piece cost a hand-over
// between the two threads and back before the next one was read, which held a local
// download to about two thirds of what the connection carries. A few MiB let the network
// thread read ahead while the worker writes.
constexpr qint64 kReplyBufferSize = 4 * 1024 * 1024;

struct DownloadRequest
{
    const char* api;
    const char* method;
    int version;
    bool toLoggedInServer;
};

// The request of each FileType; type 10 is a plain GET of the task's address.
bool RequestOf(int fileType, DownloadRequest& request)
{
    switch (fileType) {
    case DOWNLOAD_FILE_SNAPSHOT:
        request = {"ULVO.Tarnwatch.SnapShot", "Download", 1, false};
        return true;
    case DOWNLOAD_FILE_RECORDING:
    case DOWNLOAD_FILE_RECORDING_RECORDING:
    case DOWNLOAD_FILE_SMART_SEARCH:
        request = {"ULVO.Tarnwatch.Recording", "Download", 4, false};
        return true;
    case DOWNLOAD_FILE_CRYPTO_KEY:
        request = {"ULVO.Core.Share.Crypto.Key", "export", 1, false};
        return true;
    case DOWNLOAD_FILE_LOG:
        request = {"ULVO.Tarnwatch.Log", "Download", 3, true};
        return true;
    case DOWNLOAD_FILE_USER_PRIVILEGE:
        request = {"ULVO.Tarnwatch.UserPrivilege", "Download", 1, false};
        return true;
    case DOWNLOAD_FILE_ACTION_RULE:
        request = {"ULVO.Tarnwatch.ActionRule", "DownloadHistory", 1, false};
        return true;
    case DOWNLOAD_FILE_DOOR_LOG:
        request = {"ULVO.Tarnwatch.AxisAcsCtrler", "DownloadLog", 1, false};
        return true;
    case DOWNLOAD_FILE_ARCHIVING:
        request = {"ULVO.Tarnwatch.Archiving.Pull", "DownloadHistory", 1, false};
        return true;
    case DOWNLOAD_FILE_IOMODULE:
        request = {"ULVO.Tarnwatch.IOModule", "DownloadLog", 1, false};
        return true;
    case DOWNLOAD_FILE_INTERCOM:
        request = {"ULVO.Tarnwatch.Camera.Intercom", "DownloadLog", 1, false};
        return true;
    case DOWNLOAD_FILE_TRANSACTION:
        request = {"ULVO.Tarnwatch.Transactions.Transaction", "DownloadLog", 1, false};
        return true;
    default:
        return false;
    }
}

// The first byte of a "Content-Range: bytes N-E/S" header; -1 when it has no such form.
qint64 ContentRangeStart(const QByteArray& header)
{
    static const QRegularExpression form(QStringLiteral("^\\s*bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)\\s*$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const qint64 start = match.captured(1).toLongLong(&ok);
    return ok ? start : -1;
}

} // namespace

FileDownloadWorker::FileDownloadWorker(const DownloadTaskInfo& task)
    : m_task(task), m_id(task.Id), m_fileType(task.FileType), m_status(task.Status)
{
}

FileDownloadWorker::~FileDownloadWorker()
{
    // The downloader deletes the worker after its thread has ended, so nothing of the
    // handler runs any more.
    delete m_handler;
    m_file.close();
}

void FileDownloadWorker::SetStatus(DOWNLOAD_TASK_STATUS status)
{
    m_status = status;
    m_task.Status = status;
    emit SigStatusChanged(status);
}

bool FileDownloadWorker::OpenFile()
{
    m_file.close();
    m_file.setFileName(m_task.PartialFilePath());
    // An empty file is opened as it is, not truncated: ext4 takes a file cut to nothing,
    // written and closed for a replaced file and sends all of it to disk at close, so
    // the download history's save that follows (which syncs the disk) waited for the
    // whole download before the task could show as finished.
    const QFileInfo existing(m_file.fileName());
    const bool keepAsIs = m_startOffset > 0 || (existing.exists() && existing.size() == 0);
    const QIODevice::OpenMode mode =
        keepAsIs ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate);
    return m_file.open(mode);
}

void FileDownloadWorker::Start()
{
    if (!OpenFile()) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Unable to open file %s",
                 m_file.fileName().toUtf8().constData());
        Fail(MakeDownloadFailReason(DOWNLOAD_FAIL_DISK));
        return;
    }
    if (!m_handler) {
        m_handler = new UlvoNetworkHandler;
        m_handler->SetRawReplyBufferSize(kReplyBufferSize);
    }
    SendRequest();
}

void FileDownloadWorker::ConnectHandler()
{
    connect(m_handler, &UlvoNetworkHandler::SigReplyReadyRead, this, &FileDownloadWorker::SlotReadyRead);
    connect(m_handler, &UlvoNetworkHandler::SigRequestProgress, this, &FileDownloadWorker::SlotReadProgress);
    connect(m_handler, &UlvoNetworkHandler::SigRequestFinished, this, &FileDownloadWorker::SlotRequestFinished);
    connect(m_handler, &UlvoNetworkHandler::SigRequestError, this, &FileDownloadWorker::SlotHandleRequestError);
}

void FileDownloadWorker::DisconnectHandler()
{
    if (m_handler)
        disconnect(m_handler, nullptr, this, nullptr);
}

void FileDownloadWorker::SendRequest()
{
    m_replyChecked = false;
    m_holdBody = false;
    m_heldBody.clear();
    m_replyBytes = 0;
    m_expectedLength = -1;
    m_reply = nullptr;
    m_writtenBytes = m_startOffset > 0 ? m_startOffset : 0;

    DownloadRequest request{};
    const bool isUrl = m_fileType == DOWNLOAD_FILE_URL;
    QUrl url;
    if (isUrl) {
        url = QUrl(m_task.Url, QUrl::TolerantMode);
        // Only a web address: the task's Url comes from a server reply.
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Refused download address of task %d", m_id);
            Fail(MakeDownloadFailReason(DOWNLOAD_FAIL_REQUEST));
            return;
        }
    } else if (!RequestOf(m_fileType, request)) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "No request for download type %d", m_fileType);
        Fail(MakeDownloadFailReason(DOWNLOAD_FAIL_REQUEST));
        return;
    }

    SetStatus(DOWNLOAD_DOWNLOADING);
    ConnectHandler();
    m_handler->ClearRawHeaders();
    if (m_startOffset > 0)
        m_handler->AddRawHeader("Range", "bytes=" + QByteArray::number(m_startOffset) + "-");
    m_inFlight = true;
    if (isUrl)
        m_handler->SendGet(QNetworkRequest(url), {}, {});
    else
        m_handler->SendDownloadFileWebApi(QString::fromLatin1(request.api), QString::fromLatin1(request.method),
                                          request.version, request.toLoggedInServer ? 0 : m_task.HbId,
                                          m_task.JsonParams);
    m_clock.start();
}

bool FileDownloadWorker::CheckReply(QNetworkReply* reply)
{
    m_replyChecked = true;
    m_reply = reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool lengthOk = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&lengthOk);
    m_expectedLength = lengthOk ? length : -1;
    if (m_startOffset > 0) {
        if (status == 200) {
            // The server sent the whole file: it replaces what the partial file held.
            ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_NOTICE, "Range ignored by the server, task %d restarts",
                     m_id);
            m_startOffset = 0;
            m_writtenBytes = 0;
            if (!m_file.resize(0)) {
                m_refusal = MakeDownloadFailReason(DOWNLOAD_FAIL_DISK);
                return false;
            }
        } else if (status != 206 || ContentRangeStart(reply->rawHeader("Content-Range")) != m_startOffset) {
            ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR,
                     "Unexpected reply to a continued download: task %d status %d range [%s]", m_id, status,
                     reply->rawHeader("Content-Range").constData());
            m_refusal = status == 206 ? MakeDownloadFailReason(DOWNLOAD_FAIL_RANGE)
                                      : MakeDownloadFailReason(DOWNLOAD_FAIL_HTTP, status);
            return false;
        }
    } else if (status != 200 && !(status == 206 && ContentRangeStart(reply->rawHeader("Content-Range")) == 0)) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Unexpected download reply: task %d status %d", m_id,
                 status);
        m_refusal = status == 206 ? MakeDownloadFailReason(DOWNLOAD_FAIL_RANGE)
                                  : MakeDownloadFailReason(DOWNLOAD_FAIL_HTTP, status);
        return false;
    }
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    m_holdBody = m_fileType != DOWNLOAD_FILE_URL && type.contains(QLatin1String("json"), Qt::CaseInsensitive);
    ReportAnnouncedSize();
    return true;
}

void FileDownloadWorker::ReportAnnouncedSize()
{
    // Qt's first progress report comes a tenth of a second into the body, and a short
    // download has none before its end: the size the reply announces is known with its
    // headers, so the history records it now, while the body arrives, rather than
    // holding up the finished status behind one more save. A held reply may be an
    // error object rather than the file.
    if (m_expectedLength <= 0 || m_holdBody)
        return;
    m_totalBytes = m_expectedLength + m_startOffset;
    if (m_totalBytes != m_task.FileSizeByte) {
        m_task.FileSizeByte = m_totalBytes;
        emit SigFileSizeChanged(m_totalBytes);
    }
}

bool FileDownloadWorker::WriteBody(const QByteArray& bytes)
{
    return WriteBody(bytes.constData(), bytes.size());
}

bool FileDownloadWorker::WriteBody(const char* data, qint64 size)
{
    if (size <= 0)
        return true;
    if (m_holdBody) {
        m_heldBody.append(data, int(size));
        if (m_heldBody.size() <= kHeldBodyLimit)
            return true;
        // Far too large for an error object: it is the file.
        m_holdBody = false;
        const QByteArray held = m_heldBody;
        m_heldBody.clear();
        return WriteBody(held);
    }
    if (m_file.write(data, size) != size)
        return false;
    m_replyBytes += size;
    return true;
}

bool FileDownloadWorker::DrainReply(QNetworkReply* reply)
{
    if (m_drain.size() != kDrainChunk)
        m_drain.resize(kDrainChunk);
    while (reply->bytesAvailable() > 0) {
        const qint64 got = reply->read(m_drain.data(), m_drain.size());
        if (got <= 0)
            break;
        if (!WriteBody(m_drain.constData(), got))
            return false;
    }
    return true;
}

void FileDownloadWorker::FailRequest(const QString& reason)
{
    DisconnectHandler();
    m_inFlight = false;
    if (m_handler)
        m_handler->Abort();
    Fail(reason);
}

void FileDownloadWorker::Fail(const QString& reason)
{
    m_file.close();
    const QString partial = m_task.PartialFilePath();
    // Bytes a later try continues from stay; any other partial file is of no use.
    const QFileInfo info(partial);
    const bool keep = IsResumableFileType(m_fileType) && info.exists() && info.size() > 0;
    if (!keep && info.exists() && !QFile::remove(partial))
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_WARN, "Unable to remove %s", partial.toUtf8().constData());
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_NOTICE, "Download of task %d failed [%s]%s", m_id,
             reason.toUtf8().constData(), keep ? ", its partial file kept" : "");
    emit SigFailReason(reason);
    SetStatus(DOWNLOAD_FAILED);
}

bool FileDownloadWorker::TakeReplyBytes(QNetworkReply* reply)
{
    if (!reply || !reply->isReadable())
        return false;
    if (!m_replyChecked && !CheckReply(reply)) {
        // Nothing of this reply was kept; what the partial file held before stays for a later try.
        FailRequest(m_refusal);
        return false;
    }
    if (!DrainReply(reply)) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Failed to write file %s",
                 m_file.fileName().toUtf8().constData());
        FailRequest(MakeDownloadFailReason(DOWNLOAD_FAIL_DISK));
        return false;
    }
    return true;
}

void FileDownloadWorker::SlotReadyRead(QNetworkReply* pReply)
{
    if (m_inFlight)
        TakeReplyBytes(pReply);
}

void FileDownloadWorker::SlotReadProgress(QNetworkReply* pReply, qint64 BytesRead, qint64 TotalBytes)
{
    if (!TakeReplyBytes(pReply))
        return;
    // A held reply may be an error object rather than the file: no progress or size of it.
    if (TotalBytes <= 0 || m_holdBody)
        return;
    m_writtenBytes = BytesRead + m_startOffset;
    m_totalBytes = TotalBytes + m_startOffset;
    const qint64 elapsed = qMax<qint64>(1, m_clock.elapsed());
    emit SigDownloadProgress(double(BytesRead) * 1000.0 / double(elapsed), m_writtenBytes, m_totalBytes);
    if (m_totalBytes != m_task.FileSizeByte) {
        m_task.FileSizeByte = m_totalBytes;
        emit SigFileSizeChanged(m_totalBytes);
    }
}

int FileDownloadWorker::WebApiErrorCode(const QByteArray& body) const
{
    Json::Value root;
    if (Parse(body.toStdString(), root, false) != 0 || !root.isObject() || !root.isMember("success"))
        return -1;
    const Json::Value& success = root["success"];
    if (!success.isBool() || success.asBool())
        return -1;
    const Json::Value& error = root["error"];
    const Json::Value& code = error.isObject() ? error["code"] : error;
    return std::max(0, IntInRange(code, 0));
}

bool FileDownloadWorker::MoveToFinalName()
{
    const QString partial = m_file.fileName();
    QString final = RemovePartialSuffix(partial);
    if (QFileInfo::exists(final)) {
        if (m_task.NameFromDialog) {
            // The user chose this name and agreed to replace the file there.
            QFile::remove(final);
        } else {
            // Another file took the name meanwhile; it is never replaced.
            const QString folder = QFileInfo(partial).absolutePath();
            const QString name = MakeUniqueFileName(folder, QFileInfo(final).fileName());
            final = QDir(folder).filePath(name);
            m_task.FileName = name;
            emit SigFileNameChanged(name);
        }
    }
    if (QFile::rename(partial, final))
        return true;
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Failed to rename %s to its final name",
             partial.toUtf8().constData());
    return false;
}

void FileDownloadWorker::SlotRequestFinished()
{
    if (!m_inFlight)
        return;
    m_inFlight = false;
    DisconnectHandler();
    if (m_reply && m_reply->isReadable() && !DrainReply(m_reply)) {
        FailRequest(MakeDownloadFailReason(DOWNLOAD_FAIL_DISK));
        return;
    }
    if (m_holdBody) {
        m_holdBody = false;
        const QByteArray body = m_heldBody;
        m_heldBody.clear();
        const int errorCode = WebApiErrorCode(body);
        if (errorCode >= 0) {
            ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Download of task %d answered with an error: %s",
                     m_id, body.left(200).constData());
            FailRequest(MakeDownloadFailReason(DOWNLOAD_FAIL_WEBAPI, errorCode));
            return;
        }
        if (!WriteBody(body)) {
            FailRequest(MakeDownloadFailReason(DOWNLOAD_FAIL_DISK));
            return;
        }
    }
    const qint64 expected = m_expectedLength;
    if (expected >= 0 && m_replyBytes < expected) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Download of task %d ended short: %lld of %lld bytes",
                 m_id, static_cast<long long>(m_replyBytes), static_cast<long long>(expected));
        FailRequest(MakeDownloadFailReason(DOWNLOAD_FAIL_SHORT));
        return;
    }
    m_file.close();
    if (!HasExpectedChecksum()) {
        // The bytes are not the file that was announced: none of them is worth continuing from.
        QFile::remove(m_file.fileName());
        Fail(MakeDownloadFailReason(DOWNLOAD_FAIL_CHECKSUM));
        return;
    }
    if (!MoveToFinalName()) {
        Fail(MakeDownloadFailReason(DOWNLOAD_FAIL_DISK));
        return;
    }
    SetStatus(DOWNLOAD_FINISHED);
}

bool FileDownloadWorker::HasExpectedChecksum() const
{
    const QString expected = ExpectedChecksum(m_task);
    if (expected.isEmpty() || FileMd5Matches(m_file.fileName(), expected))
        return true;
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Download of task %d does not have the MD5 %s", m_id,
             expected.toUtf8().constData());
    return false;
}

void FileDownloadWorker::SlotHandleRequestError(QNetworkReply::NetworkError Error)
{
    if (!m_inFlight)
        return;
    m_inFlight = false;
    DisconnectHandler();
    const bool canceled = Error == QNetworkReply::OperationCanceledError;
    // What arrived just before the connection dropped is still in the reply: it belongs
    // to the partial file that a resumable download continues from.
    // An answer that was never checked (an HTTP error) has nothing of the file in it.
    if (!canceled && IsResumableFileType(m_fileType) && m_replyChecked && m_reply && m_reply->isReadable() &&
        !m_holdBody)
        DrainReply(m_reply);
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_NOTICE, "Download of task %d ended with network error %d", m_id,
             int(Error));
    if (!canceled) {
        // A resumable download keeps what it has when the connection drops, to continue later.
        Fail(MakeDownloadFailReason(DOWNLOAD_FAIL_NETWORK, int(Error)));
        return;
    }
    m_file.close();
    if (QFileInfo::exists(m_file.fileName()))
        QFile::remove(m_file.fileName());
    SetStatus(DOWNLOAD_CANCELED);
}

void FileDownloadWorker::Pause()
{
    // A pause that was on its way while the download ended leaves the end as it is.
    const DOWNLOAD_TASK_STATUS status = GetStatus();
    if (status == DOWNLOAD_PAUSED || status == DOWNLOAD_FINISHED || status == DOWNLOAD_FAILED ||
        status == DOWNLOAD_CANCELED)
        return;
    if (m_inFlight) {
        // No error may follow the abort: the handler's signals are cut first.
        DisconnectHandler();
        m_inFlight = false;
        m_handler->Abort();
        m_file.close();
    }
    SetStatus(DOWNLOAD_PAUSED);
}

void FileDownloadWorker::Cancel()
{
    if (m_inFlight) {
        DisconnectHandler();
        m_inFlight = false;
        m_handler->Abort();
        m_file.close();
        QFile::remove(m_file.fileName());
    }
    SetStatus(DOWNLOAD_CANCELED);
}

void FileDownloadWorker::SetWaiting()
{
    SetStatus(DOWNLOAD_WAITING);
}
