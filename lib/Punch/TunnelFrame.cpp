#include "lib/Punch/TunnelFrame.h"

namespace LibPunch {

namespace {
void Put16(unsigned char* out, uint16_t value)
{
    out[0] = static_cast<unsigned char>(value >> 8);
    out[1] = static_cast<unsigned char>(value & 0xFF);
}

uint16_t Get16(const unsigned char* in)
{
    return static_cast<uint16_t>((in[0] << 8) | in[1]);
}
}

bool IsValidFrameHeader(const FrameHeader& header)
{
    return header.protocol < 8 && header.type < 5 && header.length <= kMaxFramePayload;
}

uint16_t FrameCheck(const FrameHeader& header)
{
    return static_cast<uint16_t>(header.type ^ header.protocol ^ header.channelId ^ header.length ^
                                 kTunnelCheckConstant);
}

bool EncodeFrameHeader(const FrameHeader& header, unsigned char out[kFrameHeaderSize])
{
    if (!IsValidFrameHeader(header))
        return false;
    Put16(out, header.channelId);
    out[2] = header.protocol;
    out[3] = header.type;
    Put16(out + 4, FrameCheck(header));
    Put16(out + 6, header.length);
    return true;
}

bool DecodeFrameHeader(const unsigned char in[kFrameHeaderSize], FrameHeader& header)
{
    FrameHeader decoded;
    decoded.channelId = Get16(in);
    decoded.protocol = in[2];
    decoded.type = in[3];
    decoded.length = Get16(in + 6);
    if (!IsValidFrameHeader(decoded) || Get16(in + 4) != FrameCheck(decoded))
        return false;
    header = decoded;
    return true;
}

}
