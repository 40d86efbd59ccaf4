#include "lib/ConnectionFinder/ConnectionFinderStages.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/ConnectionFinder/Hopwire.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QRegularExpression>

#define STAGE_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {

int ProbePriority(int method)
{
    if (IsRelayMethod(method))
        return 3;
    if (IsWanMethod(method) || IsDomainMethod(method))
        return 2;
    if (IsLanMethod(method))
        return 1;
    return 0;
}

// The relay's "errno", or false when the reply has none or it does not convert.
bool ReadErrno(const Json::Value& reply, unsigned int& hopwireErrno)
{
    if (!reply.isMember("errno"))
        return false;
    return JsonTryConvert(DebugLogger::LOGIN, "relay errno", [&] { hopwireErrno = reply["errno"].asUInt(); });
}

}

ConnectionFinder::StageBase::StageBase(bool https, const std::string& address, FinderContext* context)
    : m_https(https), m_address(address), m_context(context), m_aborter(context->aborter)
{
}

int ConnectionFinder::StageBase::TestConnectionList(const ConnCandidateList& candidates, FoundConnection& result)
{
    AutoConnectManager manager;
    manager.SetAborter(m_aborter);
    for (const ConnCandidate& candidate : candidates) {
        auto* worker = new TestConnectionWorker(candidate.ip, candidate.port, m_https, candidate.method);
        worker->SetPriority(ProbePriority(candidate.method));
        manager.AddWorker(worker);
    }
    if (manager.TestConnection(result) == 0)
        return 0;
    STAGE_LOG(LOG_INFO, "None of the ip in list is valid.");
    SetError(ConnectionFinder::ERR_NOT_REACHABLE);
    return -1;
}

// --- 1: the text as an address or a dotted host name --------------------------------

void ConnectionFinder::StageTryAsIpOrDomainName::Go()
{
    STAGE_LOG(LOG_DEBUG, "Go StageTryAsIpOrDomainName!");
    ConnCandidateList list;
    const int v4 = ResolveIPv4(m_address, DefaultPort(), true, list);
    const int v6 = ResolveIPv6(m_address, DefaultPort(), true, list);
    if (v4 != 0 && v6 != 0)
        TryDomainName(m_address, list);
    if (list.empty()) {
        STAGE_LOG(LOG_DEBUG, "Failed to get connection list.");
        return;
    }
    TestConnectionList(list, m_context->found);
}

int ConnectionFinder::StageTryAsIpOrDomainName::TryDomainName(const std::string& text, ConnCandidateList& list)
{
    std::string name;
    unsigned int port = DefaultPort();
    if (GetNameAndPort(text, name, port) != 0) {
        STAGE_LOG(LOG_DEBUG2, "Try domain name: not a valid domain name (%s)", text.c_str());
        return -1;
    }
    if (name.find('.') != std::string::npos)
        return ResolveName(name, port, CONN_METHOD_DOMAIN, list);
    STAGE_LOG(LOG_DEBUG2, "Try domain name: the name is not a domain name (%s)", text.c_str());
    return -1;
}

// --- 2: the text as a Hopwire ID or alias ------------------------------------------

void ConnectionFinder::StageGetHopwireInfo::Go()
{
    STAGE_LOG(LOG_DEBUG, "Go StageGetHopwireInfo!");
    m_context->serverInfoValid = false;
    static const QRegularExpression idPattern(QStringLiteral("\\A[a-zA-Z0-9\\-]+\\z"));
    if (!idPattern.match(QString::fromStdString(m_address)).hasMatch()) {
        STAGE_LOG(LOG_DEBUG, "Invalide hopwire id and alias. [%s]", m_address.c_str());
        return;
    }
    if (HopwireGetServerInfo(m_address, m_context->serverInfo, m_context->clientIp) != 0) {
        STAGE_LOG(LOG_INFO, "GetServerInfo(%s) failed", m_address.c_str());
        return;
    }
    m_context->serverInfoValid = true;
    SetError(ConnectionFinder::ERR_NOT_REACHABLE);
}

int ConnectionFinder::StageGetHopwireInfo::HopwireGetServerInfo(const std::string& id, Json::Value& serverInfo,
                                                                std::string& clientIp)
{
    Hopwire client;
    client.SetHttps(m_https);
    if (m_aborter)
        QObject::connect(m_aborter, &AutoConnAborter::SigAbort, &client, &Hopwire::SigAbortRequest);
    client.UseGlobalHost();
    client.SetServerId(id);
    if (!client.GetServerInfo(serverInfo, clientIp)) {
        STAGE_LOG(LOG_ERROR, "Hopwire: failed to get server info for '%s' from global server.", id.c_str());
        SetError(ConnectionFinder::ERR_RELAY_REQUEST);
        return -1;
    }
    unsigned int lastErrno = 0;
    if (!ReadErrno(serverInfo, lastErrno)) {
        STAGE_LOG(LOG_ERROR, "Hopwire: expect field 'errno'");
        SetError(ConnectionFinder::ERR_RELAY_MALFORMED);
        return -1;
    }
    if (lastErrno == 0) {
        STAGE_LOG(LOG_INFO, "Hopwire: Successfully get server info for '%s' from global server", id.c_str());
        return 0;
    }
    STAGE_LOG(LOG_INFO, "Hopwire: Failed to get server info for '%s' from global server [errno = '%u']", id.c_str(),
              lastErrno);
    if (!serverInfo.isMember("sites")) {
        SetHopwireError(lastErrno);
        return -1;
    }
    std::vector<std::string> sites;
    const Json::Value& siteList = serverInfo["sites"];
    const bool converted =
        siteList.type() == Json::arrayValue && JsonTryConvert(DebugLogger::LOGIN, "relay sites", [&] {
            for (const Json::Value& site : siteList)
                sites.push_back(site.asString());
        });
    if (!converted) {
        STAGE_LOG(LOG_INFO, "Hopwire: invalid response, expecting 'sites' as an array");
        SetError(ConnectionFinder::ERR_RELAY_MALFORMED);
        return -1;
    }
    for (const std::string& site : sites) {
        if (m_aborter && m_aborter->IsAborted())
            break;
        client.SetHost(site);
        if (!client.GetServerInfo(serverInfo, clientIp)) {
            STAGE_LOG(LOG_ERROR, "Hopwire(%s@%s): Failed to get server info.", id.c_str(), site.c_str());
            SetError(ConnectionFinder::ERR_RELAY_REQUEST);
            continue;
        }
        unsigned int siteErrno = 0;
        if (!ReadErrno(serverInfo, siteErrno)) {
            STAGE_LOG(LOG_ERROR, "Hopwire(%s@%s): Expect field 'errno'.", id.c_str(), site.c_str());
            SetError(ConnectionFinder::ERR_RELAY_MALFORMED);
            return -1;
        }
        if (siteErrno != 0) {
            lastErrno = siteErrno;
            STAGE_LOG(LOG_INFO, "Hopwire: Failed to get server info for '%s' from server '%s'", id.c_str(),
                      site.c_str());
            continue;
        }
        STAGE_LOG(LOG_INFO, "Hopwire(%s@%s): Successfully get server info.", id.c_str(), site.c_str());
        return 0;
    }
    SetHopwireError(lastErrno);
    return -1;
}

// --- 3: the addresses the relay service lists -------------------------------------

void ConnectionFinder::StageTestIpAndDomainNameFromHopwire::Go()
{
    STAGE_LOG(LOG_DEBUG, "Go StageTestIpAndDomainNameFromHopwire!");
    if (!m_context->serverInfoValid) {
        STAGE_LOG(LOG_INFO, "Sever info is not valid. Skip this stage.");
        return;
    }
    ConnCandidateList list;
    if (GetConnectionList(m_context->serverInfo, m_context->clientIp, m_https, list) != 0) {
        STAGE_LOG(LOG_INFO, "Failed at get conn list from server info.");
        return;
    }
    TestConnectionList(list, m_context->found);
}

// --- 4: a hole-punched tunnel ------------------------------------------------------

void ConnectionFinder::StageTestHolePunching::Go()
{
    STAGE_LOG(LOG_DEBUG, "Go StageTestHolePunching!");
    if (!m_context->serverInfoValid) {
        STAGE_LOG(LOG_INFO, "Server info json is invalid.");
        return;
    }
    const Json::Value& info = m_context->serverInfo;
    if (!info.isMember("server") || !info["server"].isMember("external")) {
        STAGE_LOG(LOG_INFO, "No 'server' in server info json.");
        return;
    }
    const Json::Value& server = info["server"];
    const std::string serverId = GetJsonString(server, "serverID", "");
    const std::string externalIp = GetJsonString(server["external"], "ip", "");
    const int udpPunchPort = GetJsonIntInRange(server, "udp_punch_port", 0);
    if (serverId.empty()) {
        STAGE_LOG(LOG_ERROR, "Hopwire: failed at getting server.serverID");
        SetError(ConnectionFinder::ERR_RELAY_UNKNOWN);
        return;
    }
    if (TestHolePunching(serverId, externalIp, udpPunchPort, m_context->found) != 0) {
        STAGE_LOG(LOG_INFO, "Hopwire: failed to test hole punching. [%s][%s][%d]", serverId.c_str(), externalIp.c_str(),
                  udpPunchPort);
    }
}

int ConnectionFinder::StageTestHolePunching::TestHolePunching(const std::string& serverId,
                                                              const std::string& externalIp, int udpPunchPort,
                                                              FoundConnection& result)
{
    AutoConnectManager manager;
    manager.SetAborter(m_aborter);
    manager.AddWorker(new TestHolePunchingWorker(m_https, serverId, externalIp, udpPunchPort));
    if (manager.TestConnection(result) != 0) {
        SetError(ConnectionFinder::ERR_NOT_REACHABLE);
        return -1;
    }
    return 0;
}

// --- 5: the relay tunnel -----------------------------------------------------------

void ConnectionFinder::StageTestRelay::Go()
{
    STAGE_LOG(LOG_DEBUG, "Go StageTestRelay!");
    if (!m_context->serverInfoValid)
        return;
    const Json::Value& info = m_context->serverInfo;
    std::string serverId;
    if (!info["server"].isMember("serverID") || !JsonTryConvert(DebugLogger::LOGIN, "relay serverID", [&] {
            serverId = info["server"]["serverID"].asString();
        })) {
        STAGE_LOG(LOG_ERROR, "Hopwire: failed at getting server.serverID");
        SetError(ConnectionFinder::ERR_RELAY_UNKNOWN);
        return;
    }
    ConnCandidateList relays;
    if (GetRelayConnectionList(info, relays) == 0) {
        STAGE_LOG(LOG_DEBUG, "Tunnel info already fetched from server id %s", serverId.c_str());
    } else {
        std::string controlHost;
        if (!info["env"].isMember("control_host") || !JsonTryConvert(DebugLogger::LOGIN, "relay control host", [&] {
                controlHost = info["env"]["control_host"].asString();
            })) {
            SetError(ConnectionFinder::ERR_RELAY_MALFORMED);
            STAGE_LOG(LOG_ERROR, "Cannot get control server info from response. '%s'",
                      JsonToString(info, false).c_str());
            return;
        }
        STAGE_LOG(LOG_DEBUG, "Requesting tunnel with server id %s from '%s'", serverId.c_str(), controlHost.c_str());
        Json::Value reply;
        if (HopwireRequestTunnel(serverId, controlHost, reply) != 0) {
            STAGE_LOG(LOG_ERROR, "Failed in HopwireRequestTunnel: '%s' '%s'", serverId.c_str(), controlHost.c_str());
            return;
        }
        if (GetRelayConnectionList(reply, relays) != 0) {
            STAGE_LOG(LOG_ERROR, "Failed in GetRelayConnectionList from server response.");
            return;
        }
        STAGE_LOG(LOG_DEBUG, "Successfully request tunnel with server id %s from '%s'", serverId.c_str(),
                  controlHost.c_str());
    }
    TestConnectionList(relays, m_context->found);
}

int ConnectionFinder::StageTestRelay::HopwireRequestTunnel(const std::string& serverId, const std::string& controlHost,
                                                           Json::Value& reply)
{
    Hopwire client;
    if (m_aborter)
        QObject::connect(m_aborter, &AutoConnAborter::SigAbort, &client, &Hopwire::SigAbortRequest);
    client.SetHttps(m_https);
    client.SetServerId(serverId);
    client.SetHost(controlHost);
    if (!client.RequestTunnel(reply)) {
        STAGE_LOG(LOG_ERROR, "Hopwire(%s@%s): failed to request tunnel", serverId.c_str(), controlHost.c_str());
        SetError(ConnectionFinder::ERR_NOT_REACHABLE);
        return -1;
    }
    unsigned int hopwireErrno = 0;
    if (ReadErrno(reply, hopwireErrno) && hopwireErrno != 0) {
        STAGE_LOG(LOG_INFO, "Hopwire(%s@%s): request tunnel (%d)", serverId.c_str(), controlHost.c_str(),
                  int(hopwireErrno));
        SetHopwireError(hopwireErrno);
        return -1;
    }
    return 0;
}

// --- 6: the text as any name the system resolves -----------------------------------

void ConnectionFinder::StageTryLocalResolve::Go()
{
    STAGE_LOG(LOG_DEBUG, "Go StageTryLocalResolve!");
    ConnCandidateList list;
    TryResolvableName(m_address, list);
    if (!list.empty())
        TestConnectionList(list, m_context->found);
}

int ConnectionFinder::StageTryLocalResolve::TryResolvableName(const std::string& text, ConnCandidateList& list)
{
    std::string name;
    unsigned int port = DefaultPort();
    if (GetNameAndPort(text, name, port) != 0) {
        STAGE_LOG(LOG_DEBUG, "Try domain name: not a valid domain name (%s)", text.c_str());
        return -1;
    }
    return ResolveName(name, port, CONN_METHOD_DOMAIN, list);
}
