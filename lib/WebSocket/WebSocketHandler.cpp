#include "lib/WebSocket/WebSocketHandler.h"
#include "lib/Utils/LogMasking.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Utils/WebApiUrl.h"
#include "lib/WebSocket/KeptCertificateCheck.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

WebSocketHandler::WebSocketHandler(QObject* parent)
    : QObject(parent), HandshakeTimer(new QTimer(this)), PingTimer(new QTimer(this)), PongTimer(new QTimer(this))
{
    HandshakeTimer->setSingleShot(true);
    connect(HandshakeTimer, &QTimer::timeout, this, &WebSocketHandler::SlotHandshakeTimeLimit);
    connect(PingTimer, &QTimer::timeout, this, &WebSocketHandler::SlotSendPing);
    PongTimer->setSingleShot(true);
    connect(PongTimer, &QTimer::timeout, this, &WebSocketHandler::SlotPongTimeLimit);
}

WebSocketHandler::~WebSocketHandler()
{
    if (Socket) {
        Socket->disconnect(this);
        Socket->abort();
        delete Socket;
    }
}

QUrl WebSocketHandler::MakePushUrl()
{
    const QString scheme = GlobalStore::GetLoginInfo()->IsHttps() ? QStringLiteral("wss") : QStringLiteral("ws");
    return QUrl(QStringLiteral("%1://%2:%3/tq_message_task/")
                    .arg(scheme, UrlHostText(GetLoginHost()), QString::number(GetLoginPort())),
                QUrl::TolerantMode);
}

QNetworkRequest WebSocketHandler::MakePushRequest()
{
    QNetworkRequest request(MakePushUrl());
    // Exactly one cookie, set by hand: no cookie store adds or replaces any.
    if (!SetSessionCookie(request))
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_WARN,
                 "No usable session id: the push socket opens without it.");
    return request;
}

void WebSocketHandler::Open()
{
    // The login flow never opens twice without a Close; if it does, the old
    // socket goes quietly so that only one is ever held.
    if (Socket) {
        QWebSocket* old = Socket;
        Socket = nullptr;
        Release(old);
    }
    const QNetworkRequest request = MakePushRequest();
    Socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, nullptr);
    // A larger frame or message closes the socket; its bytes are never held.
    Socket->setMaxAllowedIncomingFrameSize(quint64(kMaxMessageBytes));
    Socket->setMaxAllowedIncomingMessageSize(quint64(kMaxMessageBytes));
    connect(Socket, &QWebSocket::connected, this, &WebSocketHandler::SlotConnected);
    connect(Socket, &QWebSocket::pong, PongTimer, &QTimer::stop);
    connect(Socket, &QWebSocket::disconnected, this, &WebSocketHandler::SlotDisconnected);
    // A refused upgrade (an HTTP error instead of the handshake) is reported as an
    // error only, with the connection left open: that is a lost socket as well.
    connect(Socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &WebSocketHandler::SlotSocketError);
    if (request.url().scheme() == QLatin1String("wss"))
        connect(Socket, &QWebSocket::sslErrors, this, &WebSocketHandler::SlotHandleSslErrors);
    Socket->open(request);
    const int limit = GetRequestLimits().HandshakeTimeLimitMs;
    if (limit > 0)
        HandshakeTimer->start(limit);
}

void WebSocketHandler::SlotHandshakeTimeLimit()
{
    if (!Socket || Socket->state() == QAbstractSocket::ConnectedState)
        return;
    ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_NOTICE,
             "Push socket handshake unfinished after %d ms, given up.", HandshakeTimer->interval());
    GiveUp();
}

void WebSocketHandler::SlotSendPing()
{
    if (!Socket || Socket->state() != QAbstractSocket::ConnectedState)
        return;
    // One pong outstanding at a time: its time limit runs from the first unanswered ping.
    Socket->ping();
    const int limit = GetRequestLimits().PushPongTimeLimitMs;
    if (limit > 0 && !PongTimer->isActive())
        PongTimer->start(limit);
}

void WebSocketHandler::SlotPongTimeLimit()
{
    if (!Socket)
        return;
    ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_NOTICE, "Push socket answered no ping within %d ms, given up.",
             PongTimer->interval());
    GiveUp();
}

void WebSocketHandler::GiveUp()
{
    QWebSocket* socket = Socket;
    Socket = nullptr;
    StopTimers();
    Release(socket);
    emit SigDisconnected();
}

void WebSocketHandler::StopTimers()
{
    HandshakeTimer->stop();
    PingTimer->stop();
    PongTimer->stop();
}

void WebSocketHandler::Release(QWebSocket* socket)
{
    // Cut off first: a socket being closed on purpose must not report itself
    // gone and start the fallback behind the caller's back.
    socket->disconnect(this);
    // A socket already going down (possibly inside its own abort) is only let go;
    // its deletion closes whatever is left of the connection.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    socket->deleteLater();
}

void WebSocketHandler::Close()
{
    StopTimers();
    if (!Socket)
        return;
    QWebSocket* socket = Socket;
    Socket = nullptr;
    Release(socket);
}

void WebSocketHandler::SlotConnected()
{
    if (!Socket || sender() != Socket)
        return;
    HandshakeTimer->stop();
    connect(Socket, &QWebSocket::textMessageReceived, this, &WebSocketHandler::SlotMessageReceived,
            Qt::UniqueConnection);
    const int interval = GetRequestLimits().PushPingIntervalMs;
    if (interval > 0)
        PingTimer->start(interval);
}

void WebSocketHandler::SlotDisconnected()
{
    if (auto* socket = qobject_cast<QWebSocket*>(sender()))
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_NOTICE, "Push socket closed (code %d: %s).",
                 int(socket->closeCode()), MaskBodyForLog(socket->closeReason().toUtf8()).constData());
    SocketGone();
}

void WebSocketHandler::SlotSocketError(QAbstractSocket::SocketError error)
{
    auto* socket = qobject_cast<QWebSocket*>(sender());
    ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Push socket error %d: %s", int(error),
             socket ? socket->errorString().toUtf8().constData() : "");
    // Errors of an open socket end in disconnected; only a socket that never got
    // (or no longer is) connected is given up here.
    if (socket && socket == Socket && socket->state() != QAbstractSocket::ConnectedState)
        SocketGone();
}

void WebSocketHandler::SocketGone()
{
    if (Socket && sender() == Socket) {
        StopTimers();
        QWebSocket* socket = Socket;
        Socket = nullptr;
        Release(socket);
    }
    emit SigDisconnected();
}

void WebSocketHandler::SlotMessageReceived(const QString& strMessage)
{
    const QByteArray text = strMessage.toUtf8();
    // Its lists are held to the bound of every reply's, before anything parses them: a
    // message of a megabyte of short rows would cost each subscriber its rows.
    // Objects and texts are held to their bounds in the same pass: the line names what the
    // counter found past which bound, in the unit that bound counts.
    UlvoReplyListCounter lists({});
    if (lists.Add(text)) {
        const ReplyListBound* exceeded = lists.Exceeded();
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_ERROR,
                 "Push message dropped: %s (%s) holds more than %u %s.", exceeded->what, lists.ExceededPath().c_str(),
                 exceeded->bound, exceeded->unit);
        return;
    }
    Json::Value root;
    if (ParseWebApiBody(text, root) != 0) {
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Failed to parse json. %s",
                 MaskBodyForLog(text).constData());
        return;
    }
    // A notice's texts are names and messages: held to the cut of a reply's.
    if (lists.HasTextToCut())
        CutLongReplyTexts(root, {}, "push message");
    WebSocketNotifier::Instance()->DispatchMessage(root);
}

void WebSocketHandler::SlotHandleSslErrors(const QList<QSslError>& SslErrors)
{
    auto* socket = qobject_cast<QWebSocket*>(sender());
    if (!socket)
        return;
    // The push socket only follows the kept certificate; the login's own requests report a change.
    const QSslCertificate peer = PeerCertificateOf(socket, SslErrors);
    if (CheckKeptCertificate(SslErrors, peer, GlobalStore::GetLoginInfo()->GetSslCert(), true) == KEPT_CERT_IGNORE)
        socket->ignoreSslErrors();
    else // not from inside the TLS layer's own signal: the abort reports back synchronously
        QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
}
