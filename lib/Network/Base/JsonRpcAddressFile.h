#pragma once
#include "lib/Network/Base/JsonRpcClient.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class JsonRpcServer;

// How two processes of the same user find each other's JSON-RPC server: the server
// writes its port, and a random token, into a file named by a key both know (here
// the help process's id) and keeps it fresh; a client reads it, connects and opens
// with the token. The files live in the user's private runtime folder (0700, files
// 0600), so no other user can read the token or replace the port.
namespace JsonRpcAddress {

// ".../Ulvomark/TarnwatchClient/RpcServerAddress/" under the runtime folder.
QString Directory();

// Runs fn on the key's address file (not yet opened) under the key's lock file. False
// without running it when the key is not a plain name, the folder cannot be made or
// the lock cannot be taken.
bool WithAddressFile(const QString& key, const std::function<bool(QFile&)>& fn);

// Registers the methods, listens on 127.0.0.1 on a port the system picks, publishes
// port and token under the key, refreshes the file every 10 s and removes it when the
// server is destroyed. Connections must open with the token.
void PublishServer(const QString& key, JsonRpcServer* server,
                   const QList<QPair<QString, JsonRpcClient::Method>>& methods);

// Connects a new client to the server published under the key: the callback gets the
// connected client, or null after about six seconds of a starting server or at once
// when the file is missing or stale (not written for 30 s).
void ConnectToServer(const QString& key, std::function<void(JsonRpcClient*)> callback);

// Publishes port 0: the server is starting, clients wait for it.
bool MarkServerStarting(const QString& key);

}
