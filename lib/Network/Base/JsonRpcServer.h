#pragma once
#include "lib/Network/Base/JsonRpcClient.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>

class QTcpServer;

// The listening end of the local JSON-RPC channel: every accepted connection becomes
// a JsonRpcClient (a child of the server) with a copy of the server's methods.
// Lives on one thread, like its clients.
class JsonRpcServer : public QObject
{
    Q_OBJECT
public:
    explicit JsonRpcServer(QObject* parent = nullptr);

    void RegisterMethod(const QString& name, JsonRpcClient::Method method);
    // Port 0 lets the system choose. A failure is not reported: the port then reads 0.
    void Listen(const QHostAddress& address, quint16 port);
    quint16 ServerPort() const;

    // Connections must open with this token (see JsonRpcClient::RequireHelloToken).
    void RequireHelloToken(const QByteArray& token) { m_token = token; }

signals:
    void SigConnected(JsonRpcClient* client);

public slots:
    void SlotAcceptConnection();

private:
    void Admit(JsonRpcClient* client);

    QTcpServer* m_server = nullptr;
    QMap<QString, JsonRpcClient::Method> m_methods;
    QByteArray m_token;
};
