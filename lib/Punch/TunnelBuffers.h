#pragma once
#include <algorithm>

// Socket buffers of the tunnel's UDT sockets, in bytes.
//
// The setup's own figures, 96,000-byte UDP and 192,000-byte UDT buffers, let one tunnel carry
// at most 192 KB per round trip: about 30 Mbit/s at 50 ms, less than a remote live view of 16
// cells at 1080p needs. The buffers are this end's socket settings, which the peer never reads,
// so they are sized for 64 Mbit/s at a 100 ms round trip, and never below those figures.
namespace LibPunch {

constexpr int kSetupUdpBuffer = 96000;
constexpr int kSetupUdtBuffer = 192000;
// What is in flight at 64 Mbit/s over a 100 ms round trip.
constexpr int kTunnelWindowBytes = 64000000 / 8 / 1000 * 100;
// The system doubles it for its own bookkeeping; what it keeps per datagram then still holds
// about a window of the far end's packets while the receiving thread is late.
constexpr int kTunnelUdpBuffer = std::max(kSetupUdpBuffer, kTunnelWindowBytes);
// Twice the window: the reader may fall a window behind while the next one is in flight.
constexpr int kTunnelUdtBuffer = std::max(kSetupUdtBuffer, 2 * kTunnelWindowBytes);

}
