#pragma once
#include <cstddef>
#include <cstdint>

// The 8-byte header in front of every frame on the tunnel (network byte order):
// channel id (2), protocol (1), type (1), check (2), payload length (2).
namespace LibPunch {

constexpr int kFrameHeaderSize = 8;
constexpr int kMaxFramePayload = 1400;
constexpr int kMaxFrameSize = kFrameHeaderSize + kMaxFramePayload;
// Shared by both ends of the tunnel; it only has to match.
constexpr uint16_t kTunnelCheckConstant = 0x7A5C;

enum FrameType { FRAME_OPEN = 1, FRAME_DATA = 2, FRAME_CLOSE = 3, FRAME_SHUTDOWN = 4 };

struct FrameHeader
{
    uint16_t channelId = 0;
    uint8_t protocol = 0;
    uint8_t type = 0;
    uint16_t length = 0;
};

// protocol < 8, type < 5, length <= 1400.
bool IsValidFrameHeader(const FrameHeader& header);
uint16_t FrameCheck(const FrameHeader& header);
// False, writing nothing, for values outside the bounds.
bool EncodeFrameHeader(const FrameHeader& header, unsigned char out[kFrameHeaderSize]);
// False for an invalid header or a check that does not match.
bool DecodeFrameHeader(const unsigned char in[kFrameHeaderSize], FrameHeader& header);

}
