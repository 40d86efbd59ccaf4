#pragma once
#include "lib/ConnectionFinder/ConnectionTypes.h"
#include "lib/Json/JsonValue.h"

#include <functional>
#include <string>
#include <vector>

// Candidate addresses from what the user typed and from the relay service's replies.
// Every routine appends to the list and never reorders it; 0 on success, -1 on failure.

// The literal as one candidate (a port above 0 in the text wins over defaultPort);
// private addresses get 4, others 5, and 3 less when typed by the user.
int ResolveIPv4(const std::string& text, unsigned int defaultPort, bool typed, ConnCandidateList& list);
int ResolveIPv6(const std::string& text, unsigned int defaultPort, bool typed, ConnCandidateList& list);

// Port 443: the name itself, unresolved. Otherwise every IPv4 and IPv6 address the
// resolver gives, in its order.
int ResolveName(const std::string& name, unsigned int port, int method, ConnCandidateList& list);

// "name" or "name:port"; the port is left as it is when the text has no colon.
int GetNameAndPort(const std::string& text, std::string& name, unsigned int& port);

// From a "get_server_info" reply: interface addresses (when the client shares the
// server's network), the DDNS name, then the external addresses.
int GetConnectionList(const Json::Value& serverInfo, const std::string& clientIp, bool https, ConnCandidateList& list);

// The relay tunnel's host and port from an object with a "service" member.
int GetRelayConnectionList(const Json::Value& object, ConnCandidateList& list);

// One address of a name lookup: AF_INET or AF_INET6 with its raw bytes (4 or 16), any
// other family with none.
struct ResolvedAddress
{
    int family = 0;
    std::vector<unsigned char> bytes;
};
// getaddrinfo's code (0: found) and, on failure, the system error number.
using NameResolver = std::function<int(const std::string& name, std::vector<ResolvedAddress>& out, int& systemError)>;
// Tests and fuzzing put a resolver of their own in place of the system's; an empty
// function restores the system's.
void SetNameResolver(NameResolver resolver);
