#include "lib/Punch/TunnelClients.h"

#include "platform/UdtLibrary.h"

#include <unistd.h>

#include <cstring>

namespace LibPunch {

TcpPeerClient::TcpPeerClient(int socket, int epollId, int channelId, int protocol)
    : Client(socket, epollId), m_channelId(channelId), m_protocol(protocol)
{
}

TcpPeerClient::~TcpPeerClient()
{
    UdtApi::epoll_remove_ssock(m_epollId, m_socket);
    ::close(m_socket);
}

void TcpPeerClient::SetEvents(int mask)
{
    UdtApi::epoll_remove_ssock(m_epollId, m_socket);
    UdtApi::epoll_add_ssock(m_epollId, m_socket, &mask);
    m_events = mask;
}

UdtRelayClient::UdtRelayClient(int udtSocket, int epollId) : Client(udtSocket, epollId)
{
    const bool blocking = false;
    UdtApi::setsockopt(m_socket, 0, UDT_SNDSYN, &blocking, sizeof blocking);
    UdtApi::setsockopt(m_socket, 0, UDT_RCVSYN, &blocking, sizeof blocking);
}

UdtRelayClient::~UdtRelayClient()
{
    UdtApi::epoll_remove_usock(m_epollId, m_socket);
    FrameHeader shutdown;
    shutdown.type = FRAME_SHUTDOWN;
    unsigned char header[kFrameHeaderSize];
    if (EncodeFrameHeader(shutdown, header))
        UdtApi::send(m_socket, reinterpret_cast<const char*>(header), kFrameHeaderSize, 0);
    UdtApi::close(m_socket);
    m_peers.clear();
}

void UdtRelayClient::SetEvents(int mask)
{
    if (m_held)
        mask &= ~kEventReadable;
    UdtApi::epoll_remove_usock(m_epollId, m_socket);
    UdtApi::epoll_add_usock(m_epollId, m_socket, &mask);
    m_events = mask;
}

void UdtRelayClient::SetHeld(bool held)
{
    m_held = held;
    SetEvents(m_queue.empty() ? kEventsIdle : kEventsSending);
}

bool UdtRelayClient::QueueFrame(const FrameHeader& header, const unsigned char* payload, int channelId)
{
    OutPacket packet;
    packet.bytes.resize(kFrameHeaderSize + header.length);
    if (!EncodeFrameHeader(header, packet.bytes.data()))
        return false;
    if (header.length > 0)
        std::memcpy(packet.bytes.data() + kFrameHeaderSize, payload, header.length);
    packet.channelId = channelId;
    m_queue.push_back(std::move(packet));
    SetEvents(kEventsSending);
    return true;
}

void UdtRelayClient::CloseChannel(TcpPeerClient* peer)
{
    if (!peer)
        return;
    const int channelId = peer->ChannelId();
    const auto mapped = m_channels.find(channelId);
    if (mapped != m_channels.end() && m_peers.count(mapped->second)) {
        FrameHeader close;
        close.channelId = static_cast<uint16_t>(channelId);
        close.protocol = static_cast<uint8_t>(peer->Protocol());
        close.type = FRAME_CLOSE;
        QueueFrame(close, nullptr, 0);
    }
    if (mapped != m_channels.end())
        m_channels.erase(mapped);
    m_pending.erase(channelId);
    m_peers.erase(peer->Socket());
}

int UdtRelayClient::ReceiveFrames()
{
    const int udtSocket = m_socket;
    return m_receive.ReceiveFrames([udtSocket](char* buffer, int length) {
        const int received = UdtApi::recv(udtSocket, buffer, length, 0);
        if (received != UdtApi::kError)
            return received;
        return UdtApi::getlasterror_code() == UdtApi::AsyncReceiveCode() ? 0 : -1;
    });
}

bool UdtRelayClient::NextFrame(FrameHeader& header, const unsigned char*& payload)
{
    return m_receive.NextFrame(header, payload);
}

TcpPeerClient* UdtRelayClient::FindChannel(int channelId) const
{
    const auto mapped = m_channels.find(channelId);
    if (mapped == m_channels.end())
        return nullptr;
    const auto peer = m_peers.find(mapped->second);
    return peer == m_peers.end() ? nullptr : peer->second.get();
}

int UdtRelayClient::PendingCount(int channelId) const
{
    const auto pending = m_pending.find(channelId);
    return pending == m_pending.end() ? 0 : pending->second;
}

void UdtRelayClient::OnFrameQueued(TcpPeerClient* peer)
{
    ++m_pending[peer->ChannelId()];
    ApplyFlowControl(peer);
}

void UdtRelayClient::OnFrameSent(TcpPeerClient* peer)
{
    int& count = m_pending[peer->ChannelId()];
    if (count > 0)
        --count;
    ApplyFlowControl(peer);
}

void UdtRelayClient::ApplyFlowControl(TcpPeerClient* peer)
{
    const int count = PendingCount(peer->ChannelId());
    if (count > 3)
        peer->SetEvents(peer->Events() & ~kEventReadable);
    else if (count < 1)
        peer->SetEvents(peer->Events() | kEventReadable);
}

PeerTable::~PeerTable()
{
    while (!m_relays.empty())
        RemoveRelay(m_relays.begin()->first);
}

void PeerTable::AddRelay(std::unique_ptr<UdtRelayClient> relay)
{
    const int udtSocket = relay->Socket();
    m_relays.erase(udtSocket);
    m_relays[udtSocket] = std::move(relay);
}

UdtRelayClient* PeerTable::FindRelay(int udtSocket) const
{
    const auto relay = m_relays.find(udtSocket);
    return relay == m_relays.end() ? nullptr : relay->second.get();
}

UdtRelayClient* PeerTable::FindRelayOfTcpPeer(int tcpSocket) const
{
    const auto mapped = m_tcpToRelay.find(tcpSocket);
    return mapped == m_tcpToRelay.end() ? nullptr : FindRelay(mapped->second);
}

TcpPeerClient* PeerTable::FindTcpPeer(int tcpSocket) const
{
    UdtRelayClient* relay = FindRelayOfTcpPeer(tcpSocket);
    if (!relay)
        return nullptr;
    const auto peer = relay->Peers().find(tcpSocket);
    return peer == relay->Peers().end() ? nullptr : peer->second.get();
}

void PeerTable::AttachTcpPeer(UdtRelayClient* relay, std::unique_ptr<TcpPeerClient> peer)
{
    const int tcpSocket = peer->Socket();
    const int channelId = peer->ChannelId();
    m_tcpToRelay[tcpSocket] = relay->Socket();
    relay->Peers().erase(tcpSocket);
    relay->Peers()[tcpSocket] = std::move(peer);
    relay->Channels()[channelId] = tcpSocket;
}

void PeerTable::DetachTcpPeer(int tcpSocket)
{
    const auto mapped = m_tcpToRelay.find(tcpSocket);
    if (mapped == m_tcpToRelay.end())
        return;
    UdtRelayClient* relay = FindRelay(mapped->second);
    m_tcpToRelay.erase(mapped);
    if (!relay)
        return;
    const auto peer = relay->Peers().find(tcpSocket);
    if (peer != relay->Peers().end())
        relay->CloseChannel(peer->second.get());
}

void PeerTable::RemoveRelay(int udtSocket)
{
    const auto relay = m_relays.find(udtSocket);
    if (relay == m_relays.end())
        return;
    for (const auto& peer : relay->second->Peers())
        m_tcpToRelay.erase(peer.first);
    // The tunnel's destructor tells the server and destroys the channels.
    std::unique_ptr<UdtRelayClient> gone = std::move(relay->second);
    m_relays.erase(relay);
}

}
