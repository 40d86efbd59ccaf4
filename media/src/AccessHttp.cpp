#include "media/src/AccessHttp.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/common_lib/src/TqSocket.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include <QCryptographicHash>
#include <climits>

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
        m_pClient = new TqHttpClient(m_Address, 30, true);
    }
    if (m_pClient->SendFileRequest(static_cast<uint64_t>(m_Position)) != TqHttpClient::OK)
        return MediaStatus::ACCESS_FAILED;
    int status = 0;
    switch (m_pClient->GetResponseStatus(&status)) {
    case TqHttpClient::OK:
        return MediaStatus::ACCESS_OK;
    case TqHttpClient::BAD_STATE:
        return MediaStatus::ACCESS_FAILED;
    default:
        return MediaStatus::ACCESS_CANNOT_OPEN;
    }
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

int64_t AccessHttp::Read(uint8_t* buffer, int64_t length)
{
    if (length < 1 || !buffer || HasState(STATE_EOF) || !m_pClient)
        return 0;
    const int want = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    const int n = m_pClient->ReadContentData(reinterpret_cast<char*>(buffer), want);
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
    if (n < 0)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to read data");
    m_State |= STATE_EOF;
    return 0;
}

int AccessHttp::Seek(int64_t position)
{
    m_Capability |= CAN_SEEK | CAN_FASTSEEK;
    if (!m_pClient || position < 0 || m_pClient->SendFileRequest(static_cast<uint64_t>(position)) != TqHttpClient::OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to do Seek to %lld",
                 static_cast<long long>(position));
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    // A refused range (past the end, an error page) carries no bytes of the file: reading
    // its body as file data would hand the reader garbage.
    int status = 0;
    if (m_pClient->GetResponseStatus(&status) != TqHttpClient::OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to do Seek to %lld (HTTP status %d)",
                 static_cast<long long>(position), status);
        m_State |= STATE_EOF;
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    m_State &= ~static_cast<uint32_t>(STATE_EOF);
    m_Position = position;
    return MediaStatus::ACCESS_OK;
}

void AccessHttp::Abort()
{
    QMutexLocker lock(&m_ClientLock);
    if (m_pClient)
        m_pClient->Abort();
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
