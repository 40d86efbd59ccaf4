#pragma once
#include "lib/Punch/TunnelReceiveBuffer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

// The endpoints of a tunnel: the tunnel end on the UDT socket, and one channel per
// local TCP connection carried over it. Created, used and destroyed on the punch
// worker's run thread only; the punch worker's UDT epoll multiplexes all of them.
namespace LibPunch {

// UDT epoll event flags.
constexpr int kEventReadable = 1;
constexpr int kEventWritable = 4;
constexpr int kEventError = 8;
constexpr int kEventsIdle = kEventReadable | kEventError;
constexpr int kEventsSending = kEventReadable | kEventWritable | kEventError;

// One queued buffer; only the bytes from `offset` on are still to be sent.
struct OutPacket
{
    std::vector<unsigned char> bytes;
    size_t offset = 0;
    int channelId = 0; // 0: belongs to no channel

    size_t Remaining() const { return bytes.size() - offset; }
    const unsigned char* Data() const { return bytes.data() + offset; }
};

class Client
{
public:
    Client(int socket, int epollId) : m_socket(socket), m_epollId(epollId) {}
    virtual ~Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Registers the socket on the epoll again with this mask, and remembers it.
    virtual void SetEvents(int mask) = 0;

    int Socket() const { return m_socket; }
    int Events() const { return m_events; }
    std::deque<OutPacket>& Queue() { return m_queue; }

protected:
    int m_socket;
    int m_events = 0;
    int m_epollId;
    std::deque<OutPacket> m_queue;
};

// One channel: an accepted local TCP connection.
class TcpPeerClient : public Client
{
public:
    TcpPeerClient(int socket, int epollId, int channelId, int protocol);
    ~TcpPeerClient() override;
    void SetEvents(int mask) override;

    int ChannelId() const { return m_channelId; }
    int Protocol() const { return m_protocol; }
    // The server closed the channel while data for the local side still waits here:
    // the channel ends once that data is written.
    void SetCloseWhenDrained() { m_closeWhenDrained = true; }
    bool CloseWhenDrained() const { return m_closeWhenDrained; }

private:
    int m_channelId;
    int m_protocol;
    bool m_closeWhenDrained = false;
};

// The tunnel end on the UDT socket, owning its channels.
class UdtRelayClient : public Client
{
public:
    // Frames of one channel allowed in its own send queue before the tunnel stops
    // taking more from the server: a slow local reader then holds up the tunnel
    // instead of filling memory.
    static constexpr size_t kChannelQueueBound = 16;

    UdtRelayClient(int udtSocket, int epollId);
    // Sends one Shutdown frame, closes the UDT socket and destroys every channel.
    ~UdtRelayClient() override;
    void SetEvents(int mask) override;

    // Queues a Close frame for the channel (when it is still mapped) and destroys it.
    void CloseChannel(TcpPeerClient* peer);
    // Bytes received, 0, or -1 (receive failure or invalid frame).
    int ReceiveFrames();
    bool NextFrame(FrameHeader& header, const unsigned char*& payload);

    // Per-channel count of frames queued here and not yet sent: above 3 the channel
    // is not read.
    void OnFrameQueued(TcpPeerClient* peer);
    void OnFrameSent(TcpPeerClient* peer);

    // While held the tunnel is not read, whatever mask SetEvents is given: a channel
    // has more data from the server waiting than it may queue.
    void SetHeld(bool held);
    bool IsHeld() const { return m_held; }

    // Queues a frame (header and payload) on the tunnel and asks to be written.
    bool QueueFrame(const FrameHeader& header, const unsigned char* payload, int channelId);

    TcpPeerClient* FindChannel(int channelId) const;
    int PendingCount(int channelId) const;
    std::map<int, int>& Channels() { return m_channels; }
    std::map<int, std::unique_ptr<TcpPeerClient>>& Peers() { return m_peers; }

private:
    void ApplyFlowControl(TcpPeerClient* peer);

    std::map<int, int> m_pending;                          // channel id -> frames queued
    std::map<int, int> m_channels;                         // channel id -> TCP socket
    std::map<int, std::unique_ptr<TcpPeerClient>> m_peers; // TCP socket -> channel
    TunnelReceiveBuffer m_receive;
    bool m_held = false;
};

class PeerTable
{
public:
    ~PeerTable();

    void AddRelay(std::unique_ptr<UdtRelayClient> relay);
    UdtRelayClient* FindRelay(int udtSocket) const;
    TcpPeerClient* FindTcpPeer(int tcpSocket) const;
    UdtRelayClient* FindRelayOfTcpPeer(int tcpSocket) const;
    void AttachTcpPeer(UdtRelayClient* relay, std::unique_ptr<TcpPeerClient> peer);
    // Removes the channel and closes it in its tunnel (which tells the server).
    void DetachTcpPeer(int tcpSocket);
    // Removes every channel of the tunnel, then destroys the tunnel.
    void RemoveRelay(int udtSocket);

private:
    std::map<int, int> m_tcpToRelay;
    std::map<int, std::unique_ptr<UdtRelayClient>> m_relays;
};

}
