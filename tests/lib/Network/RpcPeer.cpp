// The other process of the JSON-RPC tests, standing in for the help process: publishes
// a server under the key given on its command line and prints "ready <port>".
//
//   rpc_peer <key>
// Methods: "Echo" (its arguments back), "Sum" (of its numbers), "Terminate" (destroys
// the server, which removes the address file, then ends); per connection the deferred
// "Later" ([ms, value]: value after ms) and "AskBack" (the caller's own "ClientName").
// Ends when its standard input closes.
#include "lib/Network/Base/JsonRpcAddressFile.h"
#include "lib/Network/Base/JsonRpcServer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rpc_peer <key>\n");
        return 2;
    }
    auto* server = new JsonRpcServer;
    QObject::connect(server, &JsonRpcServer::SigConnected, server, [](JsonRpcClient* client) {
        client->RegisterDeferredMethod("Later", [client](const Json::Value& args, JsonRpcClient::ReplyFunction reply) {
            QTimer::singleShot(args[0].asInt(), client, [reply, value = args[1]] { reply(value); });
        });
        client->RegisterDeferredMethod("AskBack", [client](const Json::Value&, JsonRpcClient::ReplyFunction reply) {
            client->Call("ClientName", [reply](const Json::Value& name) { reply(name); });
        });
    });
    JsonRpcAddress::PublishServer(QString::fromLocal8Bit(argv[1]), server,
                                  {{"Echo", [](const Json::Value& args) { return args; }},
                                   {"Sum",
                                    [](const Json::Value& args) {
                                        int sum = 0;
                                        for (const Json::Value& value : args)
                                            sum += value.asInt();
                                        return Json::Value(sum);
                                    }},
                                   {"Terminate", [server](const Json::Value&) {
                                        QTimer::singleShot(0, [server] {
                                            delete server;
                                            QCoreApplication::quit();
                                        });
                                        return Json::Value(true);
                                    }}});
    std::printf("ready %d\n", server->ServerPort());
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QPointer<JsonRpcServer> alive(server);
    const int result = app.exec();
    delete alive.data();
    return result;
}
