#pragma once
#include <string>
#include <vector>

// How a server address was found, and the result of a connection search.
enum CONN_METHOD {
    CONN_METHOD_NONE = 0,
    CONN_METHOD_LAN_IP = 1,         // a private address typed by the user
    CONN_METHOD_WAN_IP = 2,         // a public address typed by the user
    CONN_METHOD_DOMAIN = 3,         // a host name typed by the user, resolved
    CONN_METHOD_HOPWIRE_LAN_IP = 4, // a private address listed by the relay service
    CONN_METHOD_HOPWIRE_WAN_IP = 5, // a public address listed by the relay service
    CONN_METHOD_HOPWIRE_DDNS = 6,   // the server's DDNS name, resolved
    CONN_METHOD_HOPWIRE_PUNCH = 7,  // a hole-punched tunnel, local end on 127.0.0.1
    CONN_METHOD_HOPWIRE_RELAY = 8,  // the relay tunnel host
};

inline bool IsLanMethod(int method)
{
    return method == CONN_METHOD_LAN_IP || method == CONN_METHOD_HOPWIRE_LAN_IP;
}
inline bool IsWanMethod(int method)
{
    return method == CONN_METHOD_WAN_IP || method == CONN_METHOD_HOPWIRE_WAN_IP;
}
inline bool IsDomainMethod(int method)
{
    return method == CONN_METHOD_DOMAIN || method == CONN_METHOD_HOPWIRE_DDNS;
}
inline bool IsHopwireMethod(int method)
{
    return method >= CONN_METHOD_HOPWIRE_LAN_IP && method <= CONN_METHOD_HOPWIRE_RELAY;
}
inline bool IsRelayMethod(int method)
{
    return method == CONN_METHOD_HOPWIRE_RELAY;
}

// An empty ip means that nothing was found.
struct FoundConnection
{
    std::string ip;
    int port = 0;
    int method = CONN_METHOD_NONE;

    void Clear() { *this = FoundConnection(); }
};

// One address to probe.
struct ConnCandidate
{
    int port = 0;
    std::string ip; // dotted IPv4, eight-group IPv6 without brackets, or (port 443) a host name
    int method = CONN_METHOD_NONE;
};

using ConnCandidateList = std::vector<ConnCandidate>;
