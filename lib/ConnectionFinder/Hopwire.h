#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>
#include <QString>

#include <string>

// A client of the Hopwire relay service: "get_server_info" and "request_tunnel" as
// JSON POSTs to "http://<host>/Serv.php". Blocks its caller in a local event loop;
// SigAbortRequest cuts a request in flight. Used on one thread.
class Hopwire : public QObject
{
    Q_OBJECT
public:
    Hopwire();

    // The relay service's global host (a setting; while it is empty nothing is sent).
    void UseGlobalHost();
    void SetHost(const std::string& host) { m_host = host; }
    void SetServerId(const std::string& serverId) { m_serverId = serverId; }
    void SetHttps(bool https);
    std::string MakeUrl() const;

    bool GetServerInfo(Json::Value& reply, std::string& clientIp);
    bool RequestTunnel(Json::Value& reply);
    bool PostHttpRequest(const std::string& url, const Json::Value& body, Json::Value& reply, std::string& clientIp);

    // {"command","id","serverID","version":1}; sent compact, keys in order, with a line feed.
    Json::Value MakeBody(const char* command) const;

signals:
    void SigAbortRequest();

private:
    int m_timeout = 15000;
    std::string m_host;
    std::string m_serverId;
    std::string m_idKind;
};
