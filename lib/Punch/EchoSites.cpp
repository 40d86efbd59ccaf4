#include "lib/Punch/EchoSites.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Punch/EchoPacket.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace LibPunch {

const char* const kEchoListRequestBody = "{\n\"version\":\"1\",\n\"command\":\"get_echo_list\"\n}\n";

namespace {
// Waits inside the setup are cut in slices of this length, so a stop is seen within it.
constexpr int64_t kStopSliceMs = 1000;
constexpr int kOpeningTtl = 3;
constexpr int kNormalTtl = 64;
constexpr int kOpeningAttempts = 3;

size_t CollectBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Ends the transfer when the punch worker is asked to stop.
int CheckStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<PunchDeadline*>(user)->StopRequested() ? 1 : 0;
}

bool IsIntegerKind(const Json::Value& value)
{
    return value.type() == Json::intValue || value.type() == Json::uintValue;
}

class UdpSocket
{
public:
    UdpSocket() : m_fd(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~UdpSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

bool SetReceiveTimeout(int fd, int64_t ms)
{
    timeval tv;
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0;
}

void SetTtl(int fd, int ttl)
{
    ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
}

bool FromSite(const sockaddr_in& from, const std::vector<EchoSite>& sites)
{
    for (const EchoSite& site : sites) {
        in_addr address{};
        if (inet_pton(AF_INET, site.ip.c_str(), &address) == 1 && address.s_addr == from.sin_addr.s_addr &&
            from.sin_port == htons(site.port))
            return true;
    }
    return false;
}
}

int ParseEchoSiteReply(const std::string& body, std::vector<EchoSite>& sites)
{
    Json::Value reply;
    if (Parse(body, reply, false) != 0 || !reply.isObject())
        return -1;
    const Json::Value& error = reply["errno"];
    const Json::Value& list = reply["sites"];
    const Json::Value& port = reply["port"];
    // Either integer kind: an unsigned error past 2^63 is no zero, a negative port no port.
    if (!IsIntegerKind(error) || NumberInInt64Range(error, 1) != 0 || !list.isArray() || !IsIntegerKind(port) ||
        NumberInInt64Range(port, 0) < 0)
        return -1;
    const uint16_t sitePort = static_cast<uint16_t>(port.asLargestUInt());
    sites.clear();
    for (const Json::Value& element : list) {
        if (element.isString())
            sites.push_back(EchoSite{element.asString(), sitePort});
    }
    return 0;
}

int QueryEchoSites(PunchDeadline& deadline, const std::string& relayUrl, std::vector<EchoSite>& sites)
{
    if (!deadline.Within())
        return -1;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl || curl_easy_setopt(curl.get(), CURLOPT_URL, relayUrl.c_str()) != CURLE_OK ||
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, kEchoListRequestBody) != CURLE_OK) {
        deadline.SetCode(PUNCH_CODE_HTTP_SETUP);
        return -1;
    }
    const int64_t remaining = deadline.RemainingMs();
    if (remaining == -1) {
        deadline.SetCode(PUNCH_CODE_DEADLINE);
        return -1;
    }
    const long seconds = std::max<long>(1, static_cast<long>(remaining / 1000));
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, seconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &CheckStop);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &deadline);
    if (curl_easy_perform(curl.get()) != CURLE_OK) {
        deadline.SetCode(deadline.StopRequested() ? PUNCH_CODE_STOPPED : PUNCH_CODE_HTTP_REQUEST);
        return -1;
    }
    if (ParseEchoSiteReply(body, sites) != 0) {
        deadline.SetCode(PUNCH_CODE_HTTP_REPLY);
        return -1;
    }
    return 0;
}

int EchoExchange(PunchDeadline& deadline, sockaddr_in& peer, uint16_t localPort, const std::vector<EchoSite>& sites,
                 const std::string& serverId, bool sendOpening)
{
    if (!deadline.Within())
        return -1;
    const EchoPacket request = MakeEchoRequest(serverId);
    unsigned char requestBytes[kEchoPacketSize];
    UdpSocket sock;
    const int fd = sock.Fd();
    const int reuse = 1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(localPort);
    if (!EncodeEchoPacket(request, requestBytes) || fd < 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        deadline.SetCode(PUNCH_CODE_SOCKET);
        return -1;
    }
    if (sendOpening) {
        // A short time-to-live opens this side's NAT mapping towards the server
        // without the datagram reaching the server.
        SetTtl(fd, kOpeningTtl);
        for (int attempt = 0; attempt < kOpeningAttempts; ++attempt) {
            if (::sendto(fd, "", 0, 0, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) >= 0)
                break;
        }
        SetTtl(fd, kNormalTtl);
    }
    for (const EchoSite& site : sites) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(site.port);
        if (inet_pton(AF_INET, site.ip.c_str(), &to.sin_addr) == 1)
            ::sendto(fd, requestBytes, sizeof requestBytes, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    for (;;) {
        const int64_t remaining = deadline.RemainingMs();
        if (remaining == -1) {
            deadline.SetCode(PUNCH_CODE_DEADLINE);
            return -1;
        }
        if (deadline.StopRequested()) {
            deadline.SetCode(PUNCH_CODE_STOPPED);
            return -1;
        }
        const int64_t slice = std::min(remaining, kStopSliceMs);
        SetReceiveTimeout(fd, std::max<int64_t>(slice, 1));
        // Room for longer datagrams, so one of them is seen as too long, not cut to size.
        unsigned char datagram[2048];
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t received =
            ::recvfrom(fd, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            // A slice that timed out before the deadline is only a chance to see a stop.
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && slice < remaining)
                continue;
            deadline.SetCode(PUNCH_CODE_ECHO_RECEIVE);
            return -1;
        }
        EchoPacket reply;
        if (!FromSite(from, sites) || !DecodeEchoPacket(datagram, static_cast<size_t>(received), reply) ||
            reply.kind != request.kind)
            continue;
        sockaddr_in reported{};
        reported.sin_family = AF_INET;
        std::memcpy(&reported.sin_addr.s_addr, reply.payload, 4);
        std::memcpy(&reported.sin_port, reply.payload + 4, 2);
        peer = reported;
        return 0;
    }
}

}
