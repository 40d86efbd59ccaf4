/*
 * Accepts TCP connections and wraps each in a JsonRpcClient, which gets the server's methods in
 * Admit. With a token set, that waits until the client has received a valid hello; without one it
 * happens at once.
 */
#include "lib/Network/Base/JsonRpcServer.h"

#include <QTcpServer>
#include <QTcpSocket>

JsonRpcServer::JsonRpcServer(QObject* parent) : QObject(parent) {}

void JsonRpcServer::RegisterMethod(const QString& name, JsonRpcClient::Method method)
{
    m_methods.insert(name, std::move(method));
}

void JsonRpcServer::Listen(const QHostAddress& address, quint16 port)
{
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &JsonRpcServer::SlotAcceptConnection);
    }
    m_server->listen(address, port);
}

quint16 JsonRpcServer::ServerPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void JsonRpcServer::SlotAcceptConnection()
{
    // One signal may stand for several waiting connections, so the loop empties the queue.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        auto* client = new JsonRpcClient(this);
        // Must come before SetSocket, so that the client demands the hello from the first line on.
        client->RequireHelloToken(m_token);
        client->SetSocket(socket);
        if (m_token.isEmpty())
            Admit(client);
        else
            connect(client, &JsonRpcClient::SigAuthenticated, this, [this, client] { Admit(client); });
    }
}

void JsonRpcServer::Admit(JsonRpcClient* client)
{
    // Methods are copied before SigConnected, so its receivers get a client ready to answer. A
    // method registered on the server later doesn't reach clients already admitted.
    for (auto method = m_methods.cbegin(); method != m_methods.cend(); ++method)
        client->RegisterMethod(method.key(), method.value());
    emit SigConnected(client);
}
