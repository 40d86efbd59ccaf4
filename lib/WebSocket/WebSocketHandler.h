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
// socket whose handshake does not finish within the handshake time limit
// (UlvoRequestLimits) counts as gone.
// GUI thread only.
class WebSocketHandler : public QObject
{
    Q_OBJECT
public:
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

private:
    void Release(QWebSocket* socket);
    void SocketGone();

    QWebSocket* Socket = nullptr;
    QTimer* HandshakeTimer = nullptr;
};
