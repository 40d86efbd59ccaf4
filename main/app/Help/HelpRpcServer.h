#pragma once
#include <QObject>
#include <QString>

class HelpAppWidget;
class JsonRpcClient;
class JsonRpcServer;

// The help process's end of the local JSON-RPC channel: publishes a server under the
// process id and serves "LoadPageById", "RaiseWindow", "SetTqInfo" and "Terminate" on the
// help window. Every accepted connection is announced; the window's calls to the client
// process go over the latest one.
class HelpRpcServer : public QObject
{
    Q_OBJECT
public:
    explicit HelpRpcServer(HelpAppWidget* parent);

    // The key the server is published under: the help process's id.
    static QString ServerKey();
    JsonRpcServer* GetServer() const { return m_pServer; }

signals:
    void SigConnected(JsonRpcClient* client);

private:
    JsonRpcServer* m_pServer;
};
