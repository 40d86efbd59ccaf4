#pragma once
#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

#include "lib/Json/JsonValue.h"

class QTimer;
class QWebSocket;

// Where the text channel of one POS device connects: the address, the server id sent as
// hbId, the cookie "id" and the server that is reached (0 the login host).
struct TransChannelTarget
{
    QUrl url;
    int connectServerId = 0;
    int hbIdParam = 0;
    QString host;
    QString cookie;
};

// The text channel of one POS device: a WebSocket of its own, separate from the push
// channel, that delivers the device's receipt text as JSON objects. Builds the address and
// the session cookie, accepts the login host's TLS certificate only when it is the one kept
// at login (a changed one ends the session), and reopens a dropped socket after 1 s,
// doubling the wait up to 30 s, for as long as it lives (its registry deletes it with the
// last overlay of the device). GUI thread only.
class TransWebSocketHandler : public QObject
{
    Q_OBJECT
public:
    // A receipt line is a few hundred bytes; a frame larger than this closes the socket.
    static constexpr qint64 kMaxMessageBytes = 1 << 20;
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLastRetryMs = 30000;

    TransWebSocketHandler(int serverId, int deviceId);
    ~TransWebSocketHandler() override;

    void Connect();

    int GetServerId() const { return m_serverId; }
    int GetDeviceId() const { return m_deviceId; }
    bool IsConnected() const;
    // The wait before the next reopening; 0 while none is due.
    int GetRetryDelayMs() const { return m_retryDelayMs; }

    static TransChannelTarget MakeTarget(int serverId, int deviceId);
    // The wait that follows one of `current` ms: doubled, at most kLastRetryMs.
    static int NextRetryDelayMs(int current);
    // A text frame as a message: false, and nothing emitted, for a frame that is no JSON object.
    static bool ParseFrame(const QString& text, Json::Value& out);

signals:
    void SigNewMsg(const Json::Value& jsonContent);
    void SigSslCertChanged();

private slots:
    void SlotConnected();
    void SlotDisconnected();
    void SlotHandleSslErrors(const QList<QSslError>& errors);
    void SlotSocketError(QAbstractSocket::SocketError error);
    void SlotTextMessage(const QString& text);
    void SlotReconnect();

private:
    void Open();
    void ReleaseSocket();
    void ScheduleReconnect();

    const int m_serverId;
    const int m_deviceId;
    QWebSocket* m_pSocket = nullptr;
    QTimer* m_pRetryTimer = nullptr;
    int m_retryDelayMs = 0;
    int m_nextDelayMs = kFirstRetryMs;
    bool m_blCertChanged = false;
    QSslCertificate m_changedPeer;
};
