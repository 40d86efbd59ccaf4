/*
 * Wraps Qt's sockets as one blocking connection, plain or TLS, for callers such as TqHttpClient.
 * BuildConnect comes first; reads and writes then go through whichever socket Active picks. Waits
 * are cut into short slices so that the abort flag and the deadlines are looked at in between, and
 * ReadData and the waiting part of ReadLine rest on ReadArrived. On TLS connections to the login
 * host the peer's certificate is compared with the one accepted at login, and a difference is
 * reported for a logout.
 */
#include "media/common_lib/src/TqSocket.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

namespace {
constexpr int kConnectSteps = 75;
constexpr int kStepMs = 200;
constexpr qint64 kNormalBuffer = 5242880;

// The earlier of two deadlines.
QDeadlineTimer Earlier(const QDeadlineTimer& a, const QDeadlineTimer& b)
{
    return b.deadlineNSecs() < a.deadlineNSecs() ? b : a;
}

// One wait slice: 200 ms, or what is left before the deadline.
int StepMs(const QDeadlineTimer& deadline)
{
    // A deadline that never expires reports -1 as its remaining time and gets the full slice; with
    // 50 ms left the wait is 50 ms.
    const qint64 left = deadline.remainingTime();
    return left < 0 || left > kStepMs ? kStepMs : int(left);
}
} // namespace

// The time-out is kept as a number of slices and multiplied back in ReadArrived: 10 s make 50
// steps of 200 ms.
TqSocket::TqSocket(const QString& host, int port, int timeoutSec, bool useTls)
    : m_Host(host), m_UseTls(useTls), m_Port(port), m_TimeoutSec(timeoutSec), m_WaitSteps(timeoutSec * 1000 / kStepMs)
{
    Init();
}

TqSocket::~TqSocket()
{
    Close();
    m_TcpSocket->deleteLater();
    m_SslSocket->deleteLater();
}

void TqSocket::Init()
{
    // Both sockets are created whichever is used, so Close and MoveToThread need no null checks;
    // only the one m_UseTls selects is connected.
    m_TcpSocket = new QTcpSocket();
    m_SslSocket = new QSslSocket();
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    if (settings->ProxyType == 1) {
        m_Proxy = QNetworkProxy::applicationProxy();
    } else if (settings->ProxyType == 2) {
        m_Proxy = QNetworkProxy(QNetworkProxy::HttpProxy, settings->ProxyIP, static_cast<quint16>(settings->ProxyPort));
        if (settings->ProxyAuthEnabled) {
            m_Proxy.setUser(settings->ProxyAuthUserName);
            m_Proxy.setPassword(settings->ProxyAuthPasswd.Plain());
        }
    } else {
        // Set outright, since a Qt socket left at its default would follow the application's
        // proxy.
        m_Proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    }
    m_TcpSocket->setProxy(m_Proxy);
    m_SslSocket->setProxy(m_Proxy);
    m_TcpSocket->setReadBufferSize(kNormalBuffer);
    m_SslSocket->setReadBufferSize(kNormalBuffer);
    connect(m_TcpSocket, &QAbstractSocket::errorOccurred, this, &TqSocket::SlotSocketError);
    if (m_UseTls) {
        QSslConfiguration conf = m_SslSocket->sslConfiguration();
        conf.setProtocol(QSsl::TlsV1_2OrLater);
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        conf.setCaCertificates(QSslConfiguration::defaultConfiguration().caCertificates());
        m_SslSocket->setSslConfiguration(conf);
        connect(m_SslSocket, &QSslSocket::encrypted, this, &TqSocket::SlotCheckCertificateChanged);
        connect(m_SslSocket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                &TqSocket::SlotHandleSslErrors);
    }
}

QAbstractSocket* TqSocket::Active() const
{
    return m_UseTls ? static_cast<QAbstractSocket*>(m_SslSocket) : static_cast<QAbstractSocket*>(m_TcpSocket);
}

int TqSocket::BuildConnect()
{
    // Drops the old connection with its unread bytes, so nothing of an earlier answer is taken for
    // the new one.
    Close();
    if (m_Aborted)
        return 4;
    // 75 slices of 200 ms at most, and never past the owner's deadline.
    const QDeadlineTimer deadline = Earlier(QDeadlineTimer(kConnectSteps * kStepMs), m_Deadline);
    if (m_UseTls) {
        m_SslSocket->connectToHostEncrypted(m_Host, static_cast<quint16>(m_Port));
        while (!deadline.hasExpired()) {
            if (m_Aborted)
                return 4;
            if (m_SslSocket->waitForEncrypted(StepMs(deadline)))
                return 0;
            // A refused connection or a failed handshake ends here instead of using up the
            // deadline. Success above means the handshake is complete, not just the TCP
            // connection.
            if (m_SslSocket->state() == QAbstractSocket::UnconnectedState)
                break;
        }
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to Encrypted %s:%d(%s)",
                 m_Host.toUtf8().constData(), m_Port, m_SslSocket->errorString().toUtf8().constData());
        return 4;
    }
    m_TcpSocket->connectToHost(m_Host, static_cast<quint16>(m_Port));
    while (!deadline.hasExpired()) {
        if (m_Aborted)
            return 4;
        if (m_TcpSocket->waitForConnected(StepMs(deadline)))
            return 0;
        // A refused connection will not turn into one by waiting longer.
        if (m_TcpSocket->state() == QAbstractSocket::UnconnectedState)
            break;
    }
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to connect %s:%d", m_Host.toUtf8().constData(),
             m_Port);
    return 4;
}

int TqSocket::ReadData(char* buffer, int length)
{
    return ReadArrived(buffer, length, length);
}

// Returns once least bytes are in hand but takes whatever is buffered up to most: with least 4,
// most 100 and 60 bytes buffered, it returns 60 at once. A smaller count means that the stream
// ended, broke after some bytes, or timed out with m_PartialOnTimeout set.
int TqSocket::ReadArrived(char* buffer, int least, int most)
{
    if (least <= 0 || most <= 0 || !buffer)
        return 0;
    if (most < least)
        most = least;
    QAbstractSocket* s = Active();
    // The time-out bounds the whole call, not each silence: bytes dribbling in one at a
    // time do not keep a read alive past it.
    const QDeadlineTimer deadline = Earlier(QDeadlineTimer(qint64(m_WaitSteps) * kStepMs), m_Deadline);
    int done = 0;
    while (done < least) {
        qint64 n = s->read(buffer + done, most - done);
        if (n == 0) {
            bool arrived = false;
            while (!m_Aborted && !deadline.hasExpired()) {
                if (s->waitForReadyRead(StepMs(deadline))) {
                    arrived = true;
                    break;
                }
                // A closed connection with an empty buffer can bring nothing more, so waiting on
                // would only use up the time.
                if (s->state() != QAbstractSocket::ConnectedState && s->bytesAvailable() == 0)
                    break;
            }
            if (m_Aborted)
                return -1;
            if (arrived)
                continue;
            if (s->state() == QAbstractSocket::ConnectedState) {
                ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Wait data Timeout.(error:%s)",
                         s->errorString().toUtf8().constData());
                // Without m_PartialOnTimeout the read fails even if some bytes came before the
                // silence. With it, n = 0 below hands them out, so a result of 0 may mean silence
                // as well as the stream's end.
                if (!m_PartialOnTimeout)
                    return -1;
            }
            n = 0;
        }
        if (n < 0 && s->error() == QAbstractSocket::RemoteHostClosedError) {
            // A closed socket reads as -1 once its buffer is empty: that is the stream's
            // end, told apart from a failed or timed-out read.
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Reach the socket end.");
            return done;
        }
        if (n < 0) {
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to read socket.");
            if (done == 0)
                return -1;
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Read error but there's data read out.");
            return done;
        }
        if (n == 0) {
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Reach the socket end.");
            return done;
        }
        done += static_cast<int>(n);
    }
    return done;
}

// Gives a line without its end, which is '\n', or '\r' with whatever byte follows. The result is
// the length, 0 for an empty line, size when the text fills the buffer first, and -1 on failure. A
// line broken off by the stream's end is returned as far as it came.
int TqSocket::ReadLine(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    QAbstractSocket* s = Active();
    int count = 0;
    auto finish = [&](int length) {
        const int end = length < size ? length : size - 1;
        buffer[end] = '\0';
        return end;
    };
    for (;;) {
        // Bytes already buffered are scanned in place; only a wait goes byte by byte.
        const qint64 available = s->bytesAvailable();
        if (available > 0) {
            // Peeking lets the reads below consume just the line: of "Host: a\r\nX" they take 9
            // bytes, the result is 7, and the X stays for the next read.
            const qint64 n = s->peek(buffer + count, qMin<qint64>(available, size - count));
            for (qint64 i = 0; i < n; ++i) {
                const char c = buffer[count + i];
                if (c == '\n') {
                    s->read(buffer + count, i + 1);
                    return finish(count + int(i));
                }
                if (c == '\r') {
                    if (i + 1 < n) {
                        s->read(buffer + count, i + 2);
                        return finish(count + int(i));
                    }
                    // The '\r' is the last byte in view, so its partner has to be waited for; left
                    // unread, it would turn up at the start of the next line.
                    s->read(buffer + count, i + 1);
                    char next = 0;
                    if (ReadData(&next, 1) <= 0)
                        return -1;
                    return finish(count + int(i));
                }
            }
            if (n > 0) {
                s->read(buffer + count, n);
                count += int(n);
                if (count >= size) {
                    buffer[size - 1] = '\0';
                    return size;
                }
                continue;
            }
        }
        char c = 0;
        // Each of these waits starts a fresh time-out, so a slowly arriving line is bounded as a
        // whole only by m_Deadline, which TqHttpClient sets for the head.
        const int n = ReadData(&c, 1);
        if (n < 0)
            return -1;
        if (n == 0 || c == '\n')
            return finish(count);
        if (c == '\r') {
            char next = 0;
            if (ReadData(&next, 1) <= 0)
                return -1;
            return finish(count);
        }
        buffer[count++] = c;
        if (count >= size) {
            buffer[size - 1] = '\0';
            return size;
        }
    }
}

// Returns the bytes Qt took into its write buffer, not those delivered; the waits of a following
// read also send them. An empty piece is an error here, which WritePiece avoids by not calling at
// all.
int TqSocket::WriteData(const char* data, int length)
{
    if (!data || length <= 0) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Invalid input parameters.");
        return -1;
    }
    return static_cast<int>(Active()->write(data, length));
}

void TqSocket::SetLargeBufferSize(bool large)
{
    if (!m_UseTls || large == m_LargeBuffer)
        return;
    m_LargeBuffer = large;
    if (large) {
        // Qt takes 0 as no limit, so unread data may pile up in memory.
        m_SslSocket->setReadBufferSize(0);
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Set TqSocket with large buffer");
    } else {
        m_SslSocket->setReadBufferSize(kNormalBuffer);
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Set TqSocket with normal buffer[%d]",
                 static_cast<int>(kNormalBuffer));
    }
}

void TqSocket::SetReadAhead(qint64 bytes)
{
    m_TcpSocket->setReadBufferSize(bytes);
}

// Touches no socket, since Qt sockets may be used only in their own thread; the waiting loops look
// at the flag.
void TqSocket::Abort()
{
    m_Aborted = true;
}

// Qt's abort drops a connection at once, discarding bytes not yet sent or read, instead of closing
// it in order.
void TqSocket::Close()
{
    m_TcpSocket->abort();
    m_SslSocket->abort();
}

// The sockets are not children of this object, so each is moved by itself. With all three in one
// thread the SSL slots run directly inside the handshake, which ignoreSslErrors depends on.
void TqSocket::MoveToThread(QThread* thread)
{
    if (!thread)
        return;
    moveToThread(thread);
    m_TcpSocket->moveToThread(thread);
    m_SslSocket->moveToThread(thread);
}

// The certificate accepted at login, when this socket talks to the login host; null
// for any other host and before a login has accepted one.
QSslCertificate TqSocket::AcceptedLoginCertificate() const
{
    const QString loginHost = GetLoginHost();
    if (loginHost.isEmpty() || m_Host != loginHost)
        return QSslCertificate();
    return GlobalStore::GetLoginInfo()->GetSslCert();
}

void TqSocket::SlotCheckCertificateChanged()
{
    const QSslCertificate saved = AcceptedLoginCertificate();
    // No accepted certificate yet is not a changed one: the system's own trust decided.
    if (saved.isNull())
        return;
    const QSslCertificate peer = m_SslSocket->peerCertificate();
    // The whole certificate is compared, so a renewed one from the same issuer counts as changed
    // too.
    if (peer != saved) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG,
                 "TqSocket certificate has been changed! Will be force logout. \nOrg=[%s] \nNew=[%s]",
                 saved.toPem().constData(), peer.toPem().constData());
        emit SigLogoutRequired();
        // Every media connection of the session sees the change; the main window logs out once.
        UlvoSslChangeWatch::Instance()->Report(GetSessionId(), saved, peer);
    } else {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "TqSocket certificate has not been changed.");
    }
}

void TqSocket::SlotHandleSslErrors(const QList<QSslError>& errors)
{
    // Only the certificate the operator accepted for the login host is let through.
    const QSslCertificate saved = AcceptedLoginCertificate();
    // The call has to happen while this slot runs; without it the handshake fails and BuildConnect
    // returns 4.
    if (!saved.isNull() && m_SslSocket->peerCertificate() == saved)
        m_SslSocket->ignoreSslErrors(errors);
    SlotCheckCertificateChanged();
}

void TqSocket::SlotSocketError(QAbstractSocket::SocketError errorCode)
{
    // Waiting in short slices makes time-outs routine, so they are kept out of the log.
    if (errorCode == QAbstractSocket::SocketTimeoutError)
        return;
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "Socket ErrorCode: %d (%s)", static_cast<int>(errorCode),
             m_TcpSocket->errorString().toUtf8().constData());
}
