#pragma once
#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QUrl>

class QNetworkRequest;
class QTimer;
class QWebSocket;

// Owns the push socket of one login: builds the connect request (session cookie
// "id"), reads text frames as JSON and reports when the socket is gone. At most
// one socket at a time; a released socket is deleted through the event loop. A
// socket whose handshake does not finish within the handshake time limit, and an
// open one that does not answer a ping in time (UlvoRequestLimits), counts as gone.
// A message larger than kMaxMessageBytes closes the socket (Qt passes over its bytes
// without keeping them), so the channel falls back to polling; one that never ends is
// caught by the ping, whose pong cannot come through it.
// GUI thread only.
class WebSocketHandler : public QObject
{
    Q_OBJECT
public:
    // A notice is a few KB; a frame carries a handful.
    static constexpr qint64 kMaxMessageBytes = 1 << 20;

    explicit WebSocketHandler(QObject* parent);
    ~WebSocketHandler() override;

    void Open();
    void Close();

    // The push channel's address and connect request for the current login.
    static QUrl MakePushUrl();
    static QNetworkRequest MakePushRequest();

signals:
    void SigDisconnected();

private slots:
    void SlotConnected();
    void SlotDisconnected();
    void SlotMessageReceived(const QString& strMessage);
    void SlotHandleSslErrors(const QList<QSslError>& SslErrors);
    void SlotSocketError(QAbstractSocket::SocketError error);
    void SlotHandshakeTimeLimit();
    void SlotSendPing();
    void SlotPongTimeLimit();

private:
    void Release(QWebSocket* socket);
    void SocketGone();
    // Lets the socket go as lost: the channel falls back to polling.
    void GiveUp();
    void StopTimers();

    QWebSocket* Socket = nullptr;
    QTimer* HandshakeTimer = nullptr;
    QTimer* PingTimer = nullptr;
    QTimer* PongTimer = nullptr;
};
