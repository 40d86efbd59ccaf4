#pragma once
#include <cstdint>
#include <string>

// The records a punch worker is configured with, works on and reports.
namespace LibPunch {

struct PunchConfig
{
    // Deadline of the whole setup (echo-site query, both echo passes, the wait for
    // the tunnel), counted from the start of Run.
    int64_t punchTimeoutMs = 30000;
    // -1: no limit; otherwise the tunnel closes once idle for longer than this.
    int64_t idleLimitSeconds = -1;
    // false: the local listener binds 127.0.0.1; true: every local address.
    bool listenOnAllInterfaces = false;
};

// Channels go to the server's HTTP (1) or HTTPS (2) service.
enum PunchProtocol { PUNCH_PROTOCOL_HTTP = 1, PUNCH_PROTOCOL_HTTPS = 2 };

struct PunchTarget
{
    std::string relayUrl; // answers the echo-site query
    std::string serverId; // the server's id at the relay service
    int protocol = PUNCH_PROTOCOL_HTTP;
    std::string hbExternalIp;    // the server's public IPv4 address; may be empty
    uint16_t hbUdpPunchPort = 0; // 0: unknown
};

enum PunchState {
    PUNCH_STATE_IDLE = 0,
    PUNCH_STATE_FAILED = 1,
    PUNCH_STATE_PUNCHING = 2,
    PUNCH_STATE_CONNECTED = 3,
    PUNCH_STATE_STOPPING = 4,
    PUNCH_STATE_FINISHED = 5,
};

enum PunchCode {
    PUNCH_CODE_TUNNEL_UP = 0,
    PUNCH_CODE_STOPPED = 1,
    PUNCH_CODE_SOCKET = 2,
    PUNCH_CODE_LISTENER_PORT = 3,
    PUNCH_CODE_NOT_CONNECTED = 4,
    PUNCH_CODE_TUNNEL_OBJECTS = 5,
    PUNCH_CODE_ECHO_RECEIVE = 6,
    PUNCH_CODE_HTTP_SETUP = 8,
    PUNCH_CODE_HTTP_REQUEST = 9,
    PUNCH_CODE_HTTP_REPLY = 10,
    PUNCH_CODE_DEADLINE = 11,
    PUNCH_CODE_IDLE_LIMIT = 12,
    PUNCH_CODE_NONE = 255,
};

struct PunchResult
{
    int tcpPort = -1;
    int udpPort = -1;
    int idleSeconds = 0;
    int64_t bytesReceived = 0;
    int64_t bytesSent = 0;
    bool stopRequested = false;
    int code = PUNCH_CODE_NONE;
    int state = PUNCH_STATE_IDLE;
};

// Called once per run, on the running thread, when the setup ends (unless stopped).
using PunchCallback = void (*)(const PunchResult& result, void* context);

// What the setup's steps use of the punch worker: its clock, its stop flag and the
// place for the reason of a failure.
class PunchDeadline
{
public:
    virtual ~PunchDeadline() = default;
    // False, with code 1 (stopped) or 11 (deadline passed), when the setup must end.
    virtual bool Within() = 0;
    // Milliseconds left, or -1 when none are.
    virtual int64_t RemainingMs() = 0;
    virtual bool StopRequested() const = 0;
    virtual void SetCode(int code) = 0;
};

}
