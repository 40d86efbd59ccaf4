// The tunnel's event handlers: local connections become channels, their bytes go out
// as frames on the tunnel, and frames from the tunnel go to their channels.
#include "lib/Punch/PunchWorker.h"
#include "lib/Punch/TunnelClients.h"

#include "platform/UdtLibrary.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace LibPunch {

namespace {
bool WouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}
}

int PunchWorker::NextChannelId(UdtRelayClient* relay)
{
    // Id 0 names no channel; after wrapping, ids still in use are passed over.
    int id = m_nextChannelId;
    for (int tries = 0; tries < 65535 && relay->FindChannel(id); ++tries)
        id = id >= 65535 ? 1 : id + 1;
    m_nextChannelId = static_cast<uint16_t>(id >= 65535 ? 1 : id + 1);
    return id;
}

void PunchWorker::AcceptChannel()
{
    const int socket = ::accept(m_listener, nullptr, nullptr);
    if (socket < 0)
        return;
    const int flags = ::fcntl(socket, F_GETFL, 0);
    if (flags < 0 || ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) != 0) {
        ::close(socket);
        return;
    }
    UdtRelayClient* relay = m_peers->FindRelay(m_tunnelSocket);
    if (!relay) {
        ::close(socket);
        return;
    }
    const int channelId = NextChannelId(relay);
    auto peer = std::make_unique<TcpPeerClient>(socket, m_epollId, channelId, m_target.protocol);
    peer->SetEvents(kEventsIdle);
    TcpPeerClient* channel = peer.get();
    m_peers->AttachTcpPeer(relay, std::move(peer));
    FrameHeader open;
    open.channelId = static_cast<uint16_t>(channelId);
    open.protocol = static_cast<uint8_t>(m_target.protocol);
    open.type = FRAME_OPEN;
    relay->QueueFrame(open, nullptr, channelId);
    relay->OnFrameQueued(channel);
}

void PunchWorker::OnChannelReadable(int tcpSocket)
{
    TcpPeerClient* channel = m_peers->FindTcpPeer(tcpSocket);
    unsigned char buffer[kMaxFramePayload];
    const ssize_t received = ::recv(tcpSocket, buffer, sizeof buffer, 0);
    if (received > 0) {
        UdtRelayClient* relay = m_peers->FindRelayOfTcpPeer(tcpSocket);
        if (!relay)
            return;
        FrameHeader data;
        data.channelId = static_cast<uint16_t>(channel->ChannelId());
        data.protocol = static_cast<uint8_t>(channel->Protocol());
        data.type = FRAME_DATA;
        data.length = static_cast<uint16_t>(received);
        relay->QueueFrame(data, buffer, channel->ChannelId());
        relay->OnFrameQueued(channel);
    } else if (received == 0 || !WouldBlock(errno)) {
        m_peers->DetachTcpPeer(tcpSocket);
    }
}

void PunchWorker::OnChannelWritable(int tcpSocket)
{
    TcpPeerClient* channel = m_peers->FindTcpPeer(tcpSocket);
    auto& queue = channel->Queue();
    if (!queue.empty()) {
        OutPacket& front = queue.front();
        const ssize_t sent = ::send(tcpSocket, front.Data(), front.Remaining(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (!WouldBlock(errno)) {
                m_peers->DetachTcpPeer(tcpSocket);
                return;
            }
        } else if (static_cast<size_t>(sent) == front.Remaining()) {
            queue.pop_front();
        } else {
            front.offset += static_cast<size_t>(sent);
        }
    }
    if (queue.empty()) {
        if (channel->CloseWhenDrained()) {
            m_peers->DetachTcpPeer(tcpSocket);
            return;
        }
        channel->SetEvents(kEventsIdle);
    }
}

void PunchWorker::OnTunnelReadable(UdtRelayClient* relay)
{
    const int received = relay->ReceiveFrames();
    if (received < 0) {
        CloseTunnel();
        return;
    }
    m_result.bytesReceived += received;
    DeliverFrames(relay);
}

void PunchWorker::DeliverFrames(UdtRelayClient* relay)
{
    FrameHeader header;
    const unsigned char* payload = nullptr;
    while (!relay->IsHeld() && relay->NextFrame(header, payload)) {
        TcpPeerClient* channel = relay->FindChannel(header.channelId);
        if (header.type == FRAME_SHUTDOWN) {
            CloseTunnel();
            return;
        }
        if (header.type == FRAME_DATA) {
            if (!channel || channel->CloseWhenDrained())
                continue;
            QueueOrWrite(relay, channel, payload, header.length);
        } else if (channel) {
            // Data already queued for the local side is written before the channel ends.
            if (channel->Queue().empty())
                m_peers->DetachTcpPeer(channel->Socket());
            else
                channel->SetCloseWhenDrained();
        }
    }
}

void PunchWorker::QueueOrWrite(UdtRelayClient* relay, TcpPeerClient* channel, const unsigned char* payload,
                               size_t length)
{
    size_t written = 0;
    if (channel->Queue().empty()) {
        // Nothing of this channel waits before these bytes: they go straight to the local
        // side. Queuing them and waiting for the next writable turn costs two epoll
        // changes and a loop turn per frame, which bounded a download through the tunnel.
        const ssize_t sent = ::send(channel->Socket(), payload, length, MSG_NOSIGNAL);
        if (sent < 0 && !WouldBlock(errno)) {
            m_peers->DetachTcpPeer(channel->Socket());
            return;
        }
        written = sent > 0 ? static_cast<size_t>(sent) : 0;
        if (written == length) {
            // The channel ends up as after a queued frame was written: idle, and read
            // again even if its own frames on the tunnel had stopped its reading.
            if (channel->Events() != kEventsIdle)
                channel->SetEvents(kEventsIdle);
            return;
        }
    }
    OutPacket packet;
    packet.bytes.assign(payload + written, payload + length);
    packet.channelId = channel->ChannelId();
    channel->Queue().push_back(std::move(packet));
    channel->SetEvents(kEventsSending);
    if (channel->Queue().size() > UdtRelayClient::kChannelQueueBound)
        relay->SetHeld(true);
}

void PunchWorker::OnTunnelWritable(UdtRelayClient* relay)
{
    auto& queue = relay->Queue();
    if (!queue.empty()) {
        OutPacket& front = queue.front();
        const int sent = UdtApi::send(m_tunnelSocket, reinterpret_cast<const char*>(front.Data()),
                                      static_cast<int>(front.Remaining()), 0);
        if (sent == UdtApi::kError) {
            if (UdtApi::getlasterror_code() != UdtApi::AsyncSendCode()) {
                CloseTunnel();
                return;
            }
        } else {
            m_result.bytesSent += sent;
            if (static_cast<size_t>(sent) == front.Remaining()) {
                const int channelId = front.channelId;
                queue.pop_front();
                if (channelId != 0) {
                    if (TcpPeerClient* channel = relay->FindChannel(channelId))
                        relay->OnFrameSent(channel);
                }
            } else {
                front.offset += static_cast<size_t>(sent);
            }
        }
    }
    if (queue.empty())
        relay->SetEvents(kEventsIdle);
}

void PunchWorker::ResumeTunnelIfDrained()
{
    UdtRelayClient* relay = m_peers ? m_peers->FindRelay(m_tunnelSocket) : nullptr;
    if (!relay || !relay->IsHeld())
        return;
    for (const auto& peer : relay->Peers()) {
        if (peer.second->Queue().size() > UdtRelayClient::kChannelQueueBound / 2)
            return;
    }
    relay->SetHeld(false);
    // Frames already received wait in the buffer; no readable event may announce them.
    DeliverFrames(relay);
}

void PunchWorker::CloseTunnel()
{
    m_peers->RemoveRelay(m_tunnelSocket);
    m_tunnelSocket = -1;
}

void PunchWorker::UpdateQueueStats()
{
    UdtRelayClient* relay = m_peers ? m_peers->FindRelay(m_tunnelSocket) : nullptr;
    size_t largest = 0;
    if (relay) {
        for (const auto& peer : relay->Peers())
            largest = std::max(largest, peer.second->Queue().size());
    }
    m_statTunnelQueued = relay ? relay->Queue().size() : 0;
    m_statChannelQueue = largest;
    m_statHeld = relay && relay->IsHeld();
}

}
