#pragma once
#include "lib/Punch/PunchTypes.h"

#include <semaphore.h>
#include <sys/time.h>

#include <atomic>
#include <cstddef>
#include <memory>

// Opens a UDT tunnel to one server behind a NAT and offers it as a local TCP port:
// every connection to 127.0.0.1:tcpPort becomes one channel of the tunnel.
//
// Threads: Run does all socket work on the thread that calls it and returns when the
// tunnel has ended; Stop may be called from any other thread and only sets the stop
// flag and the state (both atomic). The run thread sees a stop within about a second,
// in the setup as in the loop. Everything else is the run thread's alone.
namespace LibPunch {

class PeerTable;
class TcpPeerClient;
class UdtRelayClient;

// Queue lengths of a running tunnel, refreshed once per loop turn; for tests and
// diagnostics. Readable from any thread.
struct PunchQueueStats
{
    size_t tunnelQueued = 0;        // frames waiting to go out on the tunnel
    size_t largestChannelQueue = 0; // frames waiting for the busiest local connection
    bool tunnelHeld = false;        // the tunnel stopped reading until a channel drains
};

class PunchWorker : private PunchDeadline
{
public:
    explicit PunchWorker(const PunchConfig& config);
    ~PunchWorker() override;
    PunchWorker(const PunchWorker&) = delete;
    PunchWorker& operator=(const PunchWorker&) = delete;

    // Setup, loop and cleanup; 0 when the setup succeeded, -1 when it failed.
    int Run(const PunchTarget& target, PunchCallback callback, void* context);
    // 0 when the worker had already finished, otherwise -1.
    int Stop();

    int GetState() const { return m_state.load(); }
    int GetCode() const { return m_result.code; }
    PunchQueueStats GetQueueStats() const;

private:
    // PunchDeadline
    bool Within() override;
    int64_t RemainingMs() override;
    bool StopRequested() const override;
    void SetCode(int code) override;

    int64_t ElapsedMs() const;
    int Setup();
    int SetupFailed();
    bool OpenListener(int& port);
    bool WaitForTunnel();
    void Loop();
    void Cleanup(bool setupFailed);
    void Reset(int state, int code);
    PunchResult Snapshot() const;
    void CloseSetupSockets();

    // The tunnel's event handlers.
    void AcceptChannel();
    void OnChannelReadable(int tcpSocket);
    void OnChannelWritable(int tcpSocket);
    void OnTunnelReadable(UdtRelayClient* relay);
    void OnTunnelWritable(UdtRelayClient* relay);
    void DeliverFrames(UdtRelayClient* relay);
    // One Data payload for a live channel: written to its socket at once when nothing
    // waits before it, otherwise (and for what the socket did not take) queued.
    void QueueOrWrite(UdtRelayClient* relay, TcpPeerClient* channel, const unsigned char* payload, size_t length);
    void ResumeTunnelIfDrained();
    void CloseTunnel();
    void UpdateQueueStats();
    int NextChannelId(UdtRelayClient* relay);

    PunchConfig m_config;
    PunchTarget m_target;
    PunchResult m_result;
    std::atomic<int> m_state{PUNCH_STATE_IDLE};
    std::atomic<bool> m_stop{false};
    int m_epollId = -1;
    int m_listener = -1;
    int m_tunnelSocket = -1;
    int m_rendezvousSocket = -1;
    int m_listeningSocket = -1;
    uint16_t m_nextChannelId = 1;
    timeval m_start{};
    sem_t m_startSemaphore;
    std::unique_ptr<PeerTable> m_peers;

    std::atomic<size_t> m_statTunnelQueued{0};
    std::atomic<size_t> m_statChannelQueue{0};
    std::atomic<bool> m_statHeld{false};
};

}
