// The address parsers on arbitrary text: IPv4 and IPv6 literals with ports, and the
// typed-text candidates built from them.
#include "lib/ConnectionFinder/ConnCandidates.h"
#include "lib/Network/Base/IpAddressText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string terminated(text.c_str()); // up to the first NUL, as a C string
    unsigned int octets[4] = {};
    unsigned int groups[8] = {};
    int port = -1;
    if (ParseIPv4Text(terminated.c_str(), octets, &port) == 0) {
        for (unsigned int octet : octets) {
            if (octet > 255)
                std::abort();
        }
        if (port < -1 || port > 65535)
            std::abort();
    }
    port = -1;
    if (ParseIPv6Text(terminated.c_str(), groups, &port) == 0) {
        for (unsigned int group : groups) {
            if (group > 0xffff)
                std::abort();
        }
    }
    (void)IsIPv6Text(terminated.c_str());
    ConnCandidateList list;
    ResolveIPv4(terminated, 5000, true, list);
    ResolveIPv6(terminated, 5001, false, list);
    std::string name;
    unsigned int namePort = 5000;
    GetNameAndPort(terminated, name, namePort);
    return 0;
}
