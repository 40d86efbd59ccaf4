/*
 * Runs the text channel of one POS device as a loop around a single socket. Connect() and the
 * retry timer both lead to Open(), and a disconnect or socket error passes through ReleaseSocket()
 * and ScheduleReconnect() back to the timer. m_pSocket is set from the start of an attempt, not
 * from its success, so a null pointer means that no attempt is under way. Once m_blCertChanged is
 * set, neither Connect() nor the timer opens a socket again.
 */
#include "main/app/Transaction/Live/TransWebSocketHandler.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/Utils/WebApiUrl.h"
#include "lib/WebSocket/KeptCertificateCheck.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

TransWebSocketHandler::TransWebSocketHandler(int serverId, int deviceId)
    : m_serverId(serverId), m_deviceId(deviceId), m_pRetryTimer(new QTimer(this))
{
    m_pRetryTimer->setSingleShot(true);
    connect(m_pRetryTimer, &QTimer::timeout, this, &TransWebSocketHandler::SlotReconnect);
    // A changed certificate of the login host ends the whole session.
    connect(this, &TransWebSocketHandler::SigSslCertChanged, this, [this] {
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        UlvoSslChangeWatch::Instance()->Report(login->GetSessionId(), login->GetSslCert(), m_changedPeer);
    });
}

TransWebSocketHandler::~TransWebSocketHandler()
{
    m_pRetryTimer->stop();
    if (m_pSocket) {
        // Detached before the close: a disconnected signal reaching SlotDisconnected() here would
        // arm a retry on an object that is being destroyed.
        m_pSocket->disconnect(this);
        m_pSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_pSocket->deleteLater();
        m_pSocket = nullptr;
    }
}

TransChannelTarget TransWebSocketHandler::MakeTarget(int serverId, int deviceId)
{
    TransChannelTarget target;
    // With the relay on, the login host is contacted and the real server travels in hbId;
    // otherwise the server is contacted itself. Server 7 gives connectServerId 0 and hbId 7 with
    // the relay, 7 and 0 without it; server 0 gives 0 and 0 either way.
    const bool relay = serverId != 0 && GetCmsRole()->IsVideoRelayEnabled();
    target.connectServerId = relay ? 0 : serverId;
    target.hbIdParam = relay ? serverId : 0;
    target.host = GetRecServerHost(target.connectServerId);
    const int port = GetRecServerPort(target.connectServerId);
    const bool https = IsRecServerHttps(target.connectServerId);
    target.url = QUrl(QStringLiteral("%1://%2:%3/tq_transaction_task/?hbId=%4&id=%5")
                          .arg(https ? QStringLiteral("wss") : QStringLiteral("ws"), UrlHostText(target.host),
                               QString::number(port), QString::number(target.hbIdParam), QString::number(deviceId)),
                      QUrl::TolerantMode);
    // The credential has to match the server reached, not the one asked for: a relayed channel
    // sends the login session id, a direct one that server's own access token.
    target.cookie = target.connectServerId == 0 ? GetSessionId() : GetServerInfo(target.connectServerId).accessToken;
    return target;
}

int TransWebSocketHandler::NextRetryDelayMs(int current)
{
    if (current < kFirstRetryMs)
        return kFirstRetryMs;
    // Comparing with half the limit keeps the doubling from passing it: 1000, 2000, 4000, 8000,
    // 16000, then 30000, because 16000 is already at least 15000.
    return current >= kLastRetryMs / 2 ? kLastRetryMs : current * 2;
}

bool TransWebSocketHandler::ParseFrame(const QString& text, Json::Value& out)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, true) != 0 || !value.isObject() || value.isNull())
        return false;
    // Written only on success, so a caller's value stays untouched by a bad frame or by JSON that
    // is an array or a bare value.
    out = value;
    return true;
}

bool TransWebSocketHandler::IsConnected() const
{
    return m_pSocket && m_pSocket->state() == QAbstractSocket::ConnectedState;
}

void TransWebSocketHandler::Connect()
{
    // A call during a retry wait opens at once; the timer then finds the socket in SlotReconnect()
    // and does nothing.
    if (m_pSocket || m_blCertChanged)
        return;
    Open();
}

void TransWebSocketHandler::Open()
{
    // Worked out anew for each attempt, so a reconnect picks up a changed relay setting, address
    // or session. Callers make sure m_pSocket is null, since it is overwritten below.
    const TransChannelTarget target = MakeTarget(m_serverId, m_deviceId);
    QNetworkRequest request(target.url);
    // Exactly one cookie, set by hand; a token with line breaks or separators would change
    // the header, so such a value is not sent.
    const bool plainToken =
        !target.cookie.isEmpty() && !target.cookie.contains(QRegExp(QStringLiteral("[\\s;,\\x00-\\x1f\\x7f]")));
    if (plainToken)
        request.setRawHeader("Cookie", "id=" + target.cookie.toUtf8());
    else
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_WARN,
                 "No usable session for the transaction channel [%d %d]", m_serverId, m_deviceId);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);

    // Has no parent: ReleaseSocket() or the destructor must delete it.
    m_pSocket = new QWebSocket(QString(), QWebSocketProtocol::Version13, nullptr);
    m_pSocket->setMaxAllowedIncomingFrameSize(quint64(kMaxMessageBytes));
    m_pSocket->setMaxAllowedIncomingMessageSize(quint64(kMaxMessageBytes));
    connect(m_pSocket, &QWebSocket::connected, this, &TransWebSocketHandler::SlotConnected);
    connect(m_pSocket, &QWebSocket::disconnected, this, &TransWebSocketHandler::SlotDisconnected);
    // QWebSocket::error is both a getter and a signal, so the overload has to be named.
    connect(m_pSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &TransWebSocketHandler::SlotSocketError);
    if (target.url.scheme() == QLatin1String("wss")) {
        // The TLS settings must be in place before open(), which starts the connection with them.
        QSslConfiguration tls = m_pSocket->sslConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setCaCertificates(QSslConfiguration::defaultConfiguration().caCertificates());
        m_pSocket->setSslConfiguration(tls);
        connect(m_pSocket, &QWebSocket::sslErrors, this, &TransWebSocketHandler::SlotHandleSslErrors);
    }
    m_pSocket->open(request);
}

void TransWebSocketHandler::SlotConnected()
{
    // A successful connection resets the backoff, so the next loss waits one second again.
    m_nextDelayMs = kFirstRetryMs;
    m_retryDelayMs = 0;
    if (m_pSocket)
        connect(m_pSocket, &QWebSocket::textMessageReceived, this, &TransWebSocketHandler::SlotTextMessage,
                Qt::UniqueConnection);
}

void TransWebSocketHandler::SlotTextMessage(const QString& text)
{
    Json::Value message;
    if (!ParseFrame(text, message)) {
        // Receipt text may hold card digits: only the size goes to the log.
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Failed to parse json. %d bytes",
                 int(text.toUtf8().size()));
        return;
    }
    emit SigNewMsg(message);
}

void TransWebSocketHandler::SlotDisconnected()
{
    // Released before the retry is armed, because SlotReconnect() opens only when m_pSocket is
    // null.
    ReleaseSocket();
    ScheduleReconnect();
}

void TransWebSocketHandler::SlotSocketError(QAbstractSocket::SocketError error)
{
    // A refused upgrade reports an error with the connection left open: that socket is gone too.
    ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Transaction channel [%d %d] error %d", m_serverId,
             m_deviceId, int(error));
    ReleaseSocket();
    ScheduleReconnect();
}

void TransWebSocketHandler::ReleaseSocket()
{
    if (!m_pSocket)
        return;
    QWebSocket* socket = m_pSocket;
    // The pointer is cleared and the signals are cut before abort(), which can emit disconnected
    // at once and would re-enter SlotDisconnected(). Deletion is deferred because the usual caller
    // is a slot of this very socket.
    m_pSocket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void TransWebSocketHandler::ScheduleReconnect()
{
    // One loss arms one wait; a second report while the timer runs must not advance the backoff.
    if (m_blCertChanged || m_pRetryTimer->isActive())
        return;
    // The current step is used and the following one stored: the first loss waits 1000 ms and
    // leaves 2000 for the next.
    m_retryDelayMs = m_nextDelayMs;
    m_nextDelayMs = NextRetryDelayMs(m_nextDelayMs);
    m_pRetryTimer->start(m_retryDelayMs);
}

void TransWebSocketHandler::SlotReconnect()
{
    m_retryDelayMs = 0;
    if (!m_pSocket && !m_blCertChanged)
        Open();
}

void TransWebSocketHandler::SlotHandleSslErrors(const QList<QSslError>& errors)
{
    auto* socket = qobject_cast<QWebSocket*>(sender());
    if (!socket)
        return;
    const TransChannelTarget target = MakeTarget(m_serverId, m_deviceId);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // Compares the host really reached, so a relayed channel counts as the login host whatever
    // m_serverId is.
    const bool loginHost = target.host.compare(login->GetHost(), Qt::CaseInsensitive) == 0;
    const QSslCertificate peer = PeerCertificateOf(socket, errors);
    switch (CheckKeptCertificate(errors, peer, login->GetSslCert(), loginHost)) {
    case KEPT_CERT_IGNORE:
        // Has to be called while the sslErrors signal is being handled; after the slot returns,
        // the handshake fails on errors not ignored.
        socket->ignoreSslErrors();
        return;
    case KEPT_CERT_CHANGED:
        // The flag and the certificate are set before the signal, whose handler reads
        // m_changedPeer. The flag also keeps the disconnect caused by the abort below from arming
        // a retry.
        m_blCertChanged = true;
        m_changedPeer = peer;
        emit SigSslCertChanged();
        break;
    // The errors stand and the attempt is aborted, but the flag stays clear, so later attempts go
    // on.
    case KEPT_CERT_STAND:
        break;
    }
    // Not from inside the TLS layer's own signal: the abort reports back synchronously.
    QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
}
