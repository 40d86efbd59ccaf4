#include "lib/ConnectionFinder/Hopwire.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/Base/RelayServiceHost.h"
#include "lib/Network/Base/WanHttpRequestSender.h"
#include "main/misc/Debug/DebugLogger.h"

#define HOPWIRE_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kServerInfoTimeoutMs = 15000;
constexpr int kTunnelTimeoutMs = 30000;
}

Hopwire::Hopwire()
{
    SetHttps(false);
}

void Hopwire::UseGlobalHost()
{
    m_host = GetRelayGlobalHost().toStdString();
}

void Hopwire::SetHttps(bool https)
{
    m_idKind = https ? "hollex_portal_https" : "hollex_portal";
}

std::string Hopwire::MakeUrl() const
{
    return MakeRelayServiceUrl(QString::fromStdString(m_host)).toStdString();
}

Json::Value Hopwire::MakeBody(const char* command) const
{
    Json::Value body(Json::objectValue);
    body["command"] = command;
    body["id"] = m_idKind;
    body["serverID"] = m_serverId;
    body["version"] = 1;
    return body;
}

bool Hopwire::GetServerInfo(Json::Value& reply, std::string& clientIp)
{
    m_timeout = kServerInfoTimeoutMs;
    return PostHttpRequest(MakeUrl(), MakeBody("get_server_info"), reply, clientIp);
}

bool Hopwire::RequestTunnel(Json::Value& reply)
{
    m_timeout = kTunnelTimeoutMs;
    std::string unused;
    return PostHttpRequest(MakeUrl(), MakeBody("request_tunnel"), reply, unused);
}

bool Hopwire::PostHttpRequest(const std::string& url, const Json::Value& body, Json::Value& reply,
                              std::string& clientIp)
{
    const std::string text = JsonToString(body, true) + "\n";
    HOPWIRE_LOG(LOG_DEBUG, "Send http req: url=[%s] timeout=[%d]", url.c_str(), m_timeout);
    if (m_host.empty()) {
        // No relay host configured: nothing leaves the client.
        HOPWIRE_LOG(LOG_DEBUG, "Failed to query hopwire server: [%s]", url.c_str());
        return false;
    }
    WanHttpRequestSender sender;
    sender.SetTimeout(m_timeout);
    connect(this, &Hopwire::SigAbortRequest, &sender, &WanHttpRequestSender::SigAbortRequest);
    QString replyText;
    if (!sender.SendHttpReqWithBlock(QString::fromStdString(url), QString::fromStdString(text), replyText)) {
        HOPWIRE_LOG(LOG_DEBUG, "Failed to query hopwire server: [%s]", url.c_str());
        return false;
    }
    if (Parse(replyText.toStdString(), reply, true) != 0) {
        HOPWIRE_LOG(LOG_ERROR, "Response is not in Json format. [%s]", qUtf8Printable(replyText));
        return false;
    }
    clientIp = sender.GetClientIp().toStdString();
    return true;
}
