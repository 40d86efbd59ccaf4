// Relay-service replies turned into candidates, with the name resolver faked: any
// JSON at all may come back from the relay, and nothing here may throw or crash.
#include "dupfromtq/src/jsonutils.h"
#include "lib/ConnectionFinder/ConnCandidates.h"

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace {
int FakeResolve(const std::string& name, std::vector<ResolvedAddress>& out, int&)
{
    if (name.empty() || name.size() > 64)
        return -2;
    ResolvedAddress address;
    address.family = (name[0] & 1) ? AF_INET6 : AF_INET;
    address.bytes.assign(address.family == AF_INET ? 4 : 16, static_cast<unsigned char>(name.size()));
    out.push_back(address);
    return 0;
}

struct Setup
{
    Setup() { SetNameResolver(&FakeResolve); }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value reply;
    if (Parse(text, reply, true) != 0)
        return 0;
    ConnCandidateList list;
    GetConnectionList(reply, "203.0.113.1", (size & 1) != 0, list);
    GetConnectionList(reply, "", false, list);
    GetRelayConnectionList(reply, list);
    return 0;
}
