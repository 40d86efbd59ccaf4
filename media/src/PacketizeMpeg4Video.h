#pragma once
#include "media/src/Packetizer.h"
#include <QByteArray>
#include <cstdint>

// Cuts MPEG-4 Visual, H.264 and HEVC elementary data into one block per picture with its
// picture type (flags 2 I, 4 P, 8 B, 16 sprite) and time stamps.
class PacketizeMpeg4Video : public Packetizer
{
public:
    enum Mode { MODE_NONE = 0, MODE_MPEG4 = 1, MODE_H264 = 2, MODE_HEVC_LENGTH = 4, MODE_HEVC_ANNEXB = 5 };

    int Open(Mpeg4Stream* stream) override;
    void Close(Mpeg4Stream* stream) override;
    Block* Packetize(Mpeg4Stream* stream, Block** block) override;

    int GetMode() const { return m_Mode; }

private:
    Block* PacketizeStartCodes(Mpeg4Stream* stream, Block** block);
    Block* PacketizeLengthPrefixed(Mpeg4Stream* stream, Block** block);
    Block* ParseUnit(Mpeg4Stream* stream, Block* unit, bool* usedTimes);
    void Reset(Mpeg4Stream* stream, bool damaged);
    void FeedExtraData(Mpeg4Stream* stream);

    int m_Mode = MODE_NONE;
    bool m_ReceivePocZero = false;
};

// Wall-clock time in microseconds since the epoch: the time of units that arrive without one.
int64_t PacketizerWallClock();
// Reads the VOL of MPEG-4 Visual configuration data into the stream's format and state.
bool ParseMpeg4Vol(Mpeg4Stream* stream, const QByteArray& extra);
