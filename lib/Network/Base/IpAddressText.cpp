/*
 * Turns typed text into four octets or eight 16-bit groups, using sscanf to cut the address from
 * whatever follows it. ParseIPv6Text first has a dotted IPv4 tail rewritten as hex groups, which
 * reuses ParseIPv4Text, then isolates the address with or without brackets and lets SplitGroups
 * expand "::". Both parsers hand a trailing port to ParsePortRest. Results are built in locals and
 * copied to the caller after the last check, so a failed parse leaves the outputs alone.
 */
#include "lib/Network/Base/IpAddressText.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Longest IPv6 text accepted: the parser rewrites a copy of the text, and nothing
// this long can be an address anyway.
constexpr size_t kMaxIPv6Text = 128;

// ":<number>" and nothing after it, the number below 65536.
bool ParsePortRest(const char* rest, int* port)
{
    int number = 0;
    char tail[33] = {};
    // The extra %32s detects leftovers: ":80" converts one item, ":80x" converts two and is
    // refused, and ":" alone converts none.
    if (std::sscanf(rest, ":%d%32s", &number, tail) != 1)
        return false;
    // The cast turns a negative number into a huge one, so a single comparison refuses both -1 and
    // 65536.
    if (static_cast<unsigned int>(number) >= 65536u)
        return false;
    *port = number;
    return true;
}

bool IsHex(char c)
{
    // isxdigit is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads up to `room` groups of one to four hex digits separated by single colons,
// starting at text[pos]. Stops before an empty group (the start of "::" or a
// leading colon) or at the end. False for a group of more than four digits.
bool ReadGroups(const std::string& text, size_t& pos, int room, unsigned int* out, int& count)
{
    count = 0;
    while (count < room) {
        size_t digits = 0;
        while (pos + digits < text.size() && IsHex(text[pos + digits]))
            ++digits;
        // No digits here is no error: pos stays put, and SplitGroups decides whether what stands
        // there is acceptable.
        if (digits == 0)
            return true;
        if (digits > 4)
            return false;
        out[count++] = static_cast<unsigned int>(std::stoul(text.substr(pos, digits), nullptr, 16));
        pos += digits;
        // A single colon followed by a digit continues the run; anything else ends it.
        if (count < room && pos + 1 < text.size() && text[pos] == ':' && IsHex(text[pos + 1]))
            ++pos;
        else
            return true;
    }
    return true;
}

// Collects the groups before "::" in head and those after it in tail, then fills the gap with
// zeros. "fe80::1:2" has one head group and two tail groups, so five zeros go between them.
bool SplitGroups(const std::string& text, unsigned int groups[8])
{
    unsigned int head[8] = {};
    unsigned int tail[8] = {};
    int headCount = 0;
    int tailCount = 0;
    size_t pos = 0;
    if (!ReadGroups(text, pos, 8, head, headCount))
        return false;
    // Eight groups leave nothing for "::" to stand for, so the text must end here.
    if (headCount == 8) {
        if (pos != text.size())
            return false;
    } else {
        if (text.compare(pos, 2, "::") != 0)
            return false;
        pos += 2;
        if (!ReadGroups(text, pos, 8, tail, tailCount))
            return false;
        // "::" has to replace at least one group, so at most seven may be written out. With no
        // group written at all, as in a bare "::", the text is refused.
        if (pos != text.size() || headCount + tailCount > 7 || headCount + tailCount < 1)
            return false;
    }
    int out = 0;
    for (int i = 0; i < headCount; ++i)
        groups[out++] = head[i];
    for (int i = 0; i < 8 - headCount - tailCount; ++i)
        groups[out++] = 0;
    for (int i = 0; i < tailCount; ++i)
        groups[out++] = tail[i];
    return true;
}

// "::ffff:1.2.3.4" -> "::ffff:102:304": a dotted tail becomes two groups.
std::string RewriteDottedTail(const std::string& text)
{
    const size_t bracket = text.rfind(']');
    const size_t end = bracket == std::string::npos ? text.size() : bracket;
    if (end == 0)
        return text;
    const size_t colon = text.rfind(':', end - 1);
    if (colon == std::string::npos)
        return text;
    const std::string tail = text.substr(colon + 1, end - colon - 1);
    unsigned int octets[4] = {};
    int port = -1;
    if (ParseIPv4Text(tail.c_str(), octets, &port) != 0 || port != -1)
        return text;
    char groups[16] = {};
    std::snprintf(groups, sizeof groups, "%x%02x:%x%02x", octets[0], octets[1], octets[2], octets[3]);
    return text.substr(0, colon + 1) + groups + text.substr(end);
}

}

int ParseIPv4Text(const char* text, unsigned int octets[4], int* port)
{
    if (!text)
        return -1;
    unsigned int a = 0, b = 0, c = 0, d = 0;
    char rest[65] = {};
    // Four items mean a bare address; a fifth is the text right after it, such as ":80", which
    // must be a valid port.
    const int items = std::sscanf(text, "%u.%u.%u.%u%64s", &a, &b, &c, &d, rest);
    if (items != 4 && items != 5)
        return -1;
    if (a > 255 || b > 255 || c > 255 || d > 255)
        return -1;
    int parsedPort = -1;
    if (items == 5 && !ParsePortRest(rest, &parsedPort))
        return -1;
    octets[0] = a;
    octets[1] = b;
    octets[2] = c;
    octets[3] = d;
    *port = parsedPort;
    return 0;
}

int ParseIPv6Text(const char* text, unsigned int groups[8], int* port)
{
    if (!text || std::strlen(text) >= kMaxIPv6Text)
        return -1;
    const std::string copy = RewriteDottedTail(text);

    char address[65] = {};
    char rest[65] = {};
    int parsedPort = -1;
    // One item means the address characters ran to the end of the text. Without brackets a port
    // can't be told from a group, so "::1:80" is an address ending in the groups 1 and 80.
    if (std::sscanf(copy.c_str(), "%64[0123456789abcdefABCDEF:]%64s", address, rest) == 1) {
    } else {
        rest[0] = '\0';
        const int items = std::sscanf(copy.c_str(), "[%64[0123456789abcdefABCDEF:]]%64s", address, rest);
        // "[::1]:80" yields two items, the second being ":80".
        if (items == 2) {
            if (!ParsePortRest(rest, &parsedPort))
                return -1;
        } else if (items != 1) {
            return -1;
        }
    }
    unsigned int parsed[8] = {};
    if (!SplitGroups(address, parsed))
        return -1;
    for (int i = 0; i < 8; ++i)
        groups[i] = parsed[i];
    *port = parsedPort;
    return 0;
}

// Accepts whatever ParseIPv6Text does, so "[::1]:80" counts too.
bool IsIPv6Text(const char* text)
{
    unsigned int groups[8];
    int port = -1;
    return ParseIPv6Text(text, groups, &port) == 0;
}

bool IsPrivateIPv4(const unsigned int octets[4])
{
    // A 12-bit prefix covers the first octet and the upper half of the second, hence 172.16 to
    // 172.31.
    return octets[0] == 10 || (octets[0] == 172 && octets[1] >= 16 && octets[1] <= 31) ||
           (octets[0] == 192 && octets[1] == 168);
}

bool IsUniqueLocalIPv6(const unsigned int groups[8])
{
    // The mask keeps the top seven bits: fd12 gives fc00 and matches, fe80 gives fe00 and does
    // not.
    return (groups[0] & 0xFE00u) == 0xFC00u;
}
