#include "lib/ConnectionFinder/ConnCandidates.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "lib/Json/JsonGuard.h"
#include "lib/Network/Base/IpAddressText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutex>
#include <QMutexLocker>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#define CANDIDATE_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {

QMutex resolverMutex;
NameResolver installedResolver;

int SystemResolve(const std::string& name, std::vector<ResolvedAddress>& out, int& systemError)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    errno = 0;
    const int code = getaddrinfo(name.c_str(), nullptr, &hints, &results);
    systemError = errno;
    if (code != 0)
        return code;
    for (addrinfo* entry = results; entry; entry = entry->ai_next) {
        ResolvedAddress address;
        address.family = entry->ai_family;
        if (entry->ai_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            const auto* bytes = reinterpret_cast<const unsigned char*>(&in->sin_addr);
            address.bytes.assign(bytes, bytes + 4);
        } else if (entry->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            const auto* bytes = reinterpret_cast<const unsigned char*>(&in6->sin6_addr);
            address.bytes.assign(bytes, bytes + 16);
        }
        out.push_back(std::move(address));
    }
    freeaddrinfo(results);
    return 0;
}

int Resolve(const std::string& name, std::vector<ResolvedAddress>& out, int& systemError)
{
    NameResolver resolver;
    {
        QMutexLocker lock(&resolverMutex);
        resolver = installedResolver;
    }
    return resolver ? resolver(name, out, systemError) : SystemResolve(name, out, systemError);
}

int LiteralMethod(bool isPrivate, bool typed)
{
    const int method = isPrivate ? CONN_METHOD_HOPWIRE_LAN_IP : CONN_METHOD_HOPWIRE_WAN_IP;
    return typed ? method - 3 : method;
}

// A literal's candidate: its own port when the text named one above 0.
const ConnCandidate& AddLiteral(const char* ip, int parsedPort, unsigned int defaultPort, bool isPrivate, bool typed,
                                ConnCandidateList& list)
{
    const unsigned int port = parsedPort > 0 ? static_cast<unsigned int>(parsedPort) : defaultPort;
    list.push_back(ConnCandidate{static_cast<int>(port), ip, LiteralMethod(isPrivate, typed)});
    return list.back();
}

}

ULVO_REGISTER_SEAM("SetNameResolver");

void SetNameResolver(NameResolver resolver)
{
    QMutexLocker lock(&resolverMutex);
    installedResolver = std::move(resolver);
}

int ResolveIPv4(const std::string& text, unsigned int defaultPort, bool typed, ConnCandidateList& list)
{
    unsigned int octets[4] = {};
    int port = -1;
    if (ParseIPv4Text(text.c_str(), octets, &port) != 0) {
        CANDIDATE_LOG(LOG_INFO, "ip '%s' is not a IPv4 address", text.c_str());
        return -1;
    }
    char ip[16];
    std::snprintf(ip, sizeof(ip), "%u.%u.%u.%u", octets[0], octets[1], octets[2], octets[3]);
    const bool isPrivate = IsPrivateIPv4(octets);
    if (isPrivate)
        CANDIDATE_LOG(LOG_DEBUG2, "ip '%s' is recognized as a local address", ip);
    else
        CANDIDATE_LOG(LOG_DEBUG2, "ip '%s' is recognized as a global address", ip);
    const ConnCandidate& added = AddLiteral(ip, port, defaultPort, isPrivate, typed, list);
    CANDIDATE_LOG(LOG_DEBUG, "Add %s:%u to test", ip, static_cast<unsigned int>(added.port));
    return 0;
}

int ResolveIPv6(const std::string& text, unsigned int defaultPort, bool typed, ConnCandidateList& list)
{
    unsigned int groups[8] = {};
    int port = -1;
    if (ParseIPv6Text(text.c_str(), groups, &port) != 0) {
        CANDIDATE_LOG(LOG_DEBUG2, "ip '%s' is not a IPv6 address", text.c_str());
        return -1;
    }
    char ip[48];
    std::snprintf(ip, sizeof(ip), "%x:%x:%x:%x:%x:%x:%x:%x", groups[0], groups[1], groups[2], groups[3], groups[4],
                  groups[5], groups[6], groups[7]);
    const bool isPrivate = IsUniqueLocalIPv6(groups);
    if (isPrivate)
        CANDIDATE_LOG(LOG_DEBUG2, "IP '%s' is recognized as a local address", ip);
    else
        CANDIDATE_LOG(LOG_DEBUG2, "IP '%s' is recognized as a global address", ip);
    const ConnCandidate& added = AddLiteral(ip, port, defaultPort, isPrivate, typed, list);
    CANDIDATE_LOG(LOG_DEBUG, "Add [%s][%u] to test", ip, static_cast<unsigned int>(added.port));
    return 0;
}

int ResolveName(const std::string& name, unsigned int port, int method, ConnCandidateList& list)
{
    if (port == 443) {
        list.push_back(ConnCandidate{443, name, method});
        return 0;
    }
    std::vector<ResolvedAddress> addresses;
    int systemError = 0;
    const int code = Resolve(name, addresses, systemError);
    if (code != 0) {
        CANDIDATE_LOG(LOG_DEBUG, "getaddrinfo(%s): (%d), %s (%d)", name.c_str(), code, std::strerror(systemError),
                      systemError);
        return -1;
    }
    for (const ResolvedAddress& address : addresses) {
        char text[INET6_ADDRSTRLEN] = {};
        if (address.family == AF_INET) {
            if (address.bytes.size() != 4 || !inet_ntop(AF_INET, address.bytes.data(), text, sizeof(text))) {
                CANDIDATE_LOG(LOG_INFO, "inet_ntop failed. (IPv4) (skipping) ");
                continue;
            }
        } else if (address.family == AF_INET6) {
            if (address.bytes.size() != 16 || !inet_ntop(AF_INET6, address.bytes.data(), text, sizeof(text))) {
                CANDIDATE_LOG(LOG_INFO, "inet_ntop failed. (IPv6) (skipping) ");
                continue;
            }
        } else {
            continue;
        }
        CANDIDATE_LOG(LOG_DEBUG, "Resolve [%s] -> [%s] with port [%u]", name.c_str(), text, port);
        list.push_back(ConnCandidate{static_cast<int>(port), text, method});
    }
    return 0;
}

int GetNameAndPort(const std::string& text, std::string& name, unsigned int& port)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        name = text;
        return 0;
    }
    const std::string rest = text.substr(colon + 1);
    bool digits = !rest.empty() && rest.size() <= 10;
    for (char c : rest)
        digits = digits && c >= '0' && c <= '9';
    const unsigned long long value = digits ? std::strtoull(rest.c_str(), nullptr, 10) : 0;
    if (!digits || value > 0xffffffffull) {
        CANDIDATE_LOG(LOG_INFO, "invalid port: %s", rest.c_str());
        return -1;
    }
    name = text.substr(0, colon);
    port = static_cast<unsigned int>(value);
    return 0;
}

int GetConnectionList(const Json::Value& serverInfo, const std::string& clientIp, bool https, ConnCandidateList& list)
{
    ConnCandidateList found;
    const bool converted = JsonTryConvert(DebugLogger::LOGIN, "relay server info", [&] {
        unsigned int lanPort = https ? 5001 : 5000;
        unsigned int extPort = lanPort;
        if (serverInfo.isMember("service")) {
            const Json::Value& service = serverInfo["service"];
            if (service.isMember("port"))
                lanPort = service["port"].asUInt();
            if (service.isMember("ext_port")) {
                const unsigned int ext = service["ext_port"].asUInt();
                extPort = ext != 0 ? ext : lanPort;
            }
        }
        ConnCandidateList externals;
        if (serverInfo.isMember("server")) {
            const Json::Value& server = serverInfo["server"];
            bool sameNetwork = clientIp.empty();
            if (server.isMember("external")) {
                const Json::Value& external = server["external"];
                if (external.isMember("ip"))
                    ResolveIPv4(external["ip"].asString(), extPort, false, externals);
                const Json::Value& ipv6 = external["ipv6"];
                if (ipv6.isArray() && !ipv6.isNull() && ipv6.size() > 0) {
                    for (const Json::Value& entry : ipv6) {
                        if (entry.isMember("address"))
                            ResolveIPv6(entry["address"].asString(), extPort, false, externals);
                    }
                }
                for (const ConnCandidate& candidate : externals)
                    sameNetwork = sameNetwork || candidate.ip == clientIp;
            } else {
                sameNetwork = true;
            }
            const Json::Value& interfaces = server["interface"];
            if (sameNetwork && interfaces.isArray()) {
                for (const Json::Value& iface : interfaces) {
                    if (iface["name"].asString().compare(0, 3, "ppp") == 0)
                        continue;
                    if (iface.isMember("ip"))
                        ResolveIPv4(iface["ip"].asString(), lanPort, false, found);
                    const Json::Value& ipv6 = iface["ipv6"];
                    if (ipv6.isArray() && !ipv6.isNull() && ipv6.size() > 0) {
                        for (const Json::Value& entry : ipv6) {
                            if (entry.isMember("address"))
                                ResolveIPv6(entry["address"].asString(), lanPort, false, found);
                        }
                    }
                }
            }
            if (server.isMember("ddns")) {
                const std::string ddns = server["ddns"].asString();
                if (ddns != "NULL")
                    ResolveName(ddns, extPort, CONN_METHOD_HOPWIRE_DDNS, found);
            }
        }
        found.insert(found.end(), externals.begin(), externals.end());
    });
    if (!converted)
        return -1;
    list.insert(list.end(), found.begin(), found.end());
    return list.empty() ? -1 : 0;
}

int GetRelayConnectionList(const Json::Value& object, ConnCandidateList& list)
{
    if (!object.isMember("service"))
        return -1;
    std::string host;
    unsigned int port = 0;
    const bool converted = JsonTryConvert(DebugLogger::LOGIN, "relay tunnel info", [&] {
        const Json::Value& service = object["service"];
        if (service.isMember("relay_dualstack"))
            host = service["relay_dualstack"].asString();
        else if (service.isMember("relay_ip"))
            host = service["relay_ip"].asString();
        if (service.isMember("relay_port"))
            port = service["relay_port"].asUInt();
    });
    if (!converted)
        return -1;
    CANDIDATE_LOG(LOG_DEBUG, "Got relay server info: '%s', '%u'", host.c_str(), port);
    if (host.empty() || port == 0) {
        CANDIDATE_LOG(LOG_WARN, "No available relay server.");
        return -1;
    }
    if (ResolveName(host, port, CONN_METHOD_HOPWIRE_RELAY, list) == 0)
        return 0;
    CANDIDATE_LOG(LOG_INFO, "Failed to resolve relay server name '%s'", host.c_str());
    return -1;
}
