#include "media/src/AccessHttp.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/common_lib/src/TqSocket.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include <QCryptographicHash>
#include <climits>
#include <vector>

namespace {
std::atomic<int> g_TimeoutSec{30};
} // namespace

void AccessHttp::SetTimeoutSec(int seconds)
{
    g_TimeoutSec = seconds > 0 ? seconds : 30;
}

int AccessHttp::GetTimeoutSec()
{
    return g_TimeoutSec;
}

AccessHttp::AccessHttp(GlobalInfoBase* registry) : AccessBase(QStringLiteral("AccessHttp"), registry)
{
    RegisterModule();
}

AccessHttp::~AccessHttp()
{
    DeleteClient();
    UnregModule();
}

void AccessHttp::DeleteClient()
{
    QMutexLocker lock(&m_ClientLock);
    delete m_pClient;
    m_pClient = nullptr;
}

int AccessHttp::Connect()
{
    if (m_pClient)
        return MediaStatus::ACCESS_OK;
    {
        QMutexLocker lock(&m_ClientLock);
        if (m_Aborted)
            return MediaStatus::ACCESS_FAILED;
        m_pClient = new TqHttpClient(m_Address, GetTimeoutSec(), true);
        m_pClient->SetDeadline(m_Deadline);
        m_pClient->GetSocket()->SetReadAhead(READ_AHEAD_BYTES);
    }
    if (m_pClient->SendFileRequest(static_cast<uint64_t>(m_Position)) != TqHttpClient::OK)
        return MediaStatus::ACCESS_FAILED;
    int status = 0;
    switch (m_pClient->GetResponseStatus(&status)) {
    case TqHttpClient::OK:
        return TakeBodyAt(m_Position) == MediaStatus::ACCESS_OK ? MediaStatus::ACCESS_OK
                                                                : MediaStatus::ACCESS_CANNOT_OPEN;
    case TqHttpClient::BAD_STATE:
        return MediaStatus::ACCESS_FAILED;
    default:
        return MediaStatus::ACCESS_CANNOT_OPEN;
    }
}

int AccessHttp::TakeBodyAt(int64_t position)
{
    int status = 0;
    m_pClient->GetResponseStatus(&status);
    if (status == 206) {
        QByteArray range;
        const bool named = m_pClient->GetHeader(TqHttpClient::CONTENT_RANGE, &range) == TqHttpClient::OK;
        // Without Content-Range the answer can only mean the whole file, which is what
        // the first request (from byte 0) asks for.
        if (named ? TqHttpClient::RangeStart(range) != position : position != 0) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                     "Asked for the bytes from %lld, the server answered the range [%s]",
                     static_cast<long long>(position), range.left(64).constData());
            return MediaStatus::ACCESS_SEEK_FAILED;
        }
        // A body longer or shorter than the range it names is not that range (the file from
        // its start, or bytes from further on): read as the range it would put other bytes
        // at the position.
        QByteArray length;
        if (named && m_pClient->GetHeader(TqHttpClient::CONTENT_LENGTH, &length) == TqHttpClient::OK) {
            bool ok = false;
            const qint64 bodyBytes = length.trimmed().toLongLong(&ok);
            if (!ok || bodyBytes != TqHttpClient::RangeLength(range)) {
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                         "The answer names the range [%s] but carries %s bytes: the file cannot be read there",
                         range.left(64).constData(), length.trimmed().left(24).constData());
                return MediaStatus::ACCESS_SEEK_FAILED;
            }
        }
        return MediaStatus::ACCESS_OK;
    }
    // Any other success carries the file from its start.
    if (position == 0)
        return MediaStatus::ACCESS_OK;
    if (position > MAX_SKIP_BYTES) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                 "The server sends the whole file (status %d): %lld bytes are too many to skip", status,
                 static_cast<long long>(position));
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "The server sends the whole file: skipping %lld bytes",
             static_cast<long long>(position));
    std::vector<char> scratch(65536);
    int64_t left = position;
    while (left > 0) {
        const int want = left < int64_t(scratch.size()) ? int(left) : int(scratch.size());
        const int n = m_pClient->ReadContentData(scratch.data(), want);
        if (n <= 0) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "The body ended %lld bytes before the position",
                     static_cast<long long>(left));
            return MediaStatus::ACCESS_SEEK_FAILED;
        }
        left -= n;
    }
    return MediaStatus::ACCESS_OK;
}

int AccessHttp::Open(const QString& url)
{
    ParseUrl(&m_Address, url, true);
    if (!IsHttpUrl(m_Address.protocol))
        return MediaStatus::ACCESS_NOT_HTTP;
    if (Connect() != MediaStatus::ACCESS_OK)
        return MediaStatus::ACCESS_FAILED;
    QByteArray length;
    if (m_pClient->GetHeader(TqHttpClient::CONTENT_LENGTH, &length) != TqHttpClient::OK)
        return MediaStatus::ACCESS_FAILED;
    bool ok = false;
    const qlonglong size = length.trimmed().toLongLong(&ok);
    if (!ok || size < 0)
        return MediaStatus::ACCESS_FAILED;
    m_Size = size;
    m_Capability = CAN_SEEK;
    m_State |= STATE_OPENED;
    SetModReady();
    return MediaStatus::ACCESS_OK;
}

int AccessHttp::Close()
{
    DeleteClient();
    return MediaStatus::ACCESS_OK;
}

void AccessHttp::CloseConnection()
{
    DeleteClient();
}

void AccessHttp::Fail(const char* what)
{
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "%s at %lld of %lld bytes", what,
             static_cast<long long>(m_Position), static_cast<long long>(m_Size));
    m_State |= STATE_EOF | STATE_FAILED;
}

int64_t AccessHttp::Read(uint8_t* buffer, int64_t length)
{
    return ReadArrived(buffer, length, length);
}

int64_t AccessHttp::ReadArrived(uint8_t* buffer, int64_t least, int64_t most)
{
    if (least < 1 || most < 1 || !buffer || HasState(STATE_EOF) || !m_pClient)
        return 0;
    const int want = most > INT_MAX ? INT_MAX : static_cast<int>(most);
    const int atLeast = least > want ? want : static_cast<int>(least);
    const int n = m_pClient->ReadContentArrived(reinterpret_cast<char*>(buffer), atLeast, want);
    if (ULVO_LOG_ON(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Wish Read [%10d] -> real Read [ %10d]", want, n);
        if (n > 0) {
            const QByteArray md5 = QCryptographicHash::hash(
                QByteArray::fromRawData(reinterpret_cast<const char*>(buffer), n < 200000 ? n : 200000),
                QCryptographicHash::Md5);
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "MD5: %ld %s", static_cast<long>(n),
                     md5.toBase64().constData());
        }
    }
    if (n > 0) {
        m_Position += n;
        return n;
    }
    // Past the announced length the server's close is the end; before it the body broke
    // off (a failed read, a closed or silent server).
    if (m_Position >= m_Size)
        m_State |= STATE_EOF;
    else if (n < 0)
        Fail("Failed to read data");
    else
        Fail("The body ended before its announced length");
    return 0;
}

int AccessHttp::Seek(int64_t position)
{
    m_Capability |= CAN_SEEK | CAN_FASTSEEK;
    if (!m_pClient || position < 0 || m_pClient->SendFileRequest(static_cast<uint64_t>(position)) != TqHttpClient::OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to do Seek to %lld",
                 static_cast<long long>(position));
        m_State |= STATE_EOF | STATE_FAILED;
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    // A refused range (past the end, an error page) or one that starts elsewhere carries
    // no bytes of the position: reading its body as file data would hand the reader garbage.
    int status = 0;
    if (m_pClient->GetResponseStatus(&status) != TqHttpClient::OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to do Seek to %lld (HTTP status %d)",
                 static_cast<long long>(position), status);
        m_State |= STATE_EOF;
        if (status != 416)
            m_State |= STATE_FAILED;
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    if (TakeBodyAt(position) != MediaStatus::ACCESS_OK) {
        m_State |= STATE_EOF | STATE_FAILED;
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    m_State &= ~static_cast<uint32_t>(STATE_EOF | STATE_FAILED);
    m_Position = position;
    return MediaStatus::ACCESS_OK;
}

void AccessHttp::Abort()
{
    QMutexLocker lock(&m_ClientLock);
    m_Aborted = true;
    if (m_pClient)
        m_pClient->Abort();
}

void AccessHttp::SetDeadline(const QDeadlineTimer& deadline)
{
    m_Deadline = deadline;
    if (m_pClient)
        m_pClient->SetDeadline(deadline);
}

void AccessHttp::SetLargeBufferSize(bool large)
{
    if (m_pClient)
        m_pClient->GetSocket()->SetLargeBufferSize(large);
}

void AccessHttp::MoveToThread(QThread* thread)
{
    if (m_pClient && thread)
        m_pClient->MoveToThread(thread);
}
