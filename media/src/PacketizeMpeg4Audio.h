#pragma once
#include "media/src/Packetizer.h"
#include <cstdint>

struct BitReader;
struct LatmStreamConfig;
struct LatmConfig;

// Audio packetizer of network tracks. AAC is cut into frames timed by their sample count
// (raw access units with a configuration, ADTS or LOAS/LATM without); every other codec
// passes through one block late so that each block's duration is known.
class PacketizeMpeg4Audio : public Packetizer
{
public:
    enum Mode { MODE_RAW = 1, MODE_FRAMED = 2, MODE_PASS = 3 };

    int Open(Mpeg4Stream* stream) override;
    void Close(Mpeg4Stream* stream) override;
    Block* Packetize(Mpeg4Stream* stream, Block** block) override;

    int GetMode() const { return m_Mode; }

private:
    Block* PacketizeRaw(Mpeg4Stream* stream, Block** block);
    Block* PacketizeFramed(Mpeg4Stream* stream, Block** block);
    Block* PassThrough(Mpeg4Stream* stream, Block** block);

    int m_Mode = MODE_PASS;
};

// Sampling frequency of an index of the AAC table; 0 for 13 to 15.
int AacSampleRate(int index);
// One AudioMuxElement (with its configuration in band) of a LOAS frame, compacted in
// place: the payload bytes of program 0, layer 0; 0 while no configuration is known.
int ParseLatmFrame(Mpeg4Stream* stream, uint8_t* data, int length);
