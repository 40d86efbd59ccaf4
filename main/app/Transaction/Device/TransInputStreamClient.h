#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QString>
#include <QTimer>

// The capture of a POS device's raw text while the device is being defined and not yet
// saved: the device definition opens an anonymous capture on the server, which answers a
// device token; the text received so far is polled 3 s after each reply (one poll in flight
// at most), and the capture is paused, resumed, cleared and closed by token. A token that
// arrives after the capture was closed is closed at once. No widgets: the definition page
// drives it and shows what it reports. GUI thread only.
class TransInputStreamClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 3000;

    TransInputStreamClient(QObject* parent, int serverId);
    ~TransInputStreamClient() override;

    void Connect(const Json::Value& device);

    bool IsConnected() const { return m_blConnected; }
    bool IsConnecting() const { return m_connectReqId != 0; }
    const QString& GetToken() const { return m_token; }
    int GetServerId() const { return m_serverId; }
    bool IsPollScheduled() const { return m_pollTimer.isActive(); }
    bool IsPollInFlight() const { return m_pollReqId > 0; }
    // The poll interval, for tests that run the capture on a shorter clock.
    void SetPollInterval(int ms) { m_pollTimer.setInterval(ms); }

signals:
    void SigDataError(int ErrorCode, Json::Value suggestions);
    void SigConnected();
    void SigDisconnected();
    void SigPaused();
    void SigResumed();
    void SigExecuteFailed(QString strMethod);
    void SigRawData(QString strData);

public slots:
    void SlotPause();
    void SlotResume();
    void SlotClearAll();
    void SlotGetData();
    void SlotDisconnect();
    void SlotSetEncode(QString strEncode);

private:
    void ConnectBack(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr custom);
    void GetDataBack(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr custom);
    void ExecWebApiBack(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr custom);
    void SendExecWebApi(const QString& method);
    void DisconnectDevice(const QString& token);
    void AbortPoll();

    int m_serverId = 0;
    bool m_blConnected = false;
    int m_pollReqId = 0;
    int m_connectReqId = 0;
    bool m_blDisconnectPending = false;
    QString m_token;
    QString m_encoding;
    QTimer m_pollTimer;
};

// The web-API method of a request, carried to the one reply handler of several methods.
class WebApiMethodHolder : public Destructible
{
public:
    explicit WebApiMethodHolder(const QString& method) : m_method(method) {}
    const QString& GetMethod() const { return m_method; }

private:
    QString m_method;
};
