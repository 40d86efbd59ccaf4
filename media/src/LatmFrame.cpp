// LOAS/LATM AudioMuxElement parsing of the AAC packetizer (ISO/IEC 14496-3, 1.7.3).
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/BitReader.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/PacketizeMpeg4Audio.h"
#include <algorithm>
#include <cstring>

namespace {
uint32_t LatmGetValue(BitReader* r)
{
    const int bytes = int(ReadBits(r, 2)) + 1;
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | ReadBits(r, 8);
    return value;
}

int ReadObjectType(BitReader* r)
{
    int type = int(ReadBits(r, 5));
    if (type == 31)
        type = 32 + int(ReadBits(r, 6));
    return type;
}

int ReadRate(BitReader* r)
{
    const int index = int(ReadBits(r, 4));
    if (index == 0xF)
        return int(ReadBits(r, 24));
    return AacSampleRate(index);
}

// program_config_element: the number of channels it lays out.
int ProgramConfigElement(BitReader* r)
{
    SkipBits(r, 4 + 2 + 4);
    const int front = int(ReadBits(r, 4));
    const int side = int(ReadBits(r, 4));
    const int back = int(ReadBits(r, 4));
    const int lfe = int(ReadBits(r, 2));
    const int assoc = int(ReadBits(r, 3));
    const int cc = int(ReadBits(r, 4));
    if (ReadBit(r))
        SkipBits(r, 4);
    if (ReadBit(r))
        SkipBits(r, 4);
    if (ReadBit(r))
        SkipBits(r, 3);
    int channels = 0;
    for (int i = 0; i < front + side + back; ++i) {
        channels += ReadBit(r) ? 2 : 1;
        SkipBits(r, 4);
    }
    channels += lfe;
    SkipBits(r, 4 * lfe + 4 * assoc + 5 * cc);
    AlignToByte(r);
    SkipBits(r, 8 * int(ReadBits(r, 8)));
    return channels;
}

bool IsErrorResilient(int type)
{
    return (type >= 17 && type <= 27) || type == 39;
}

// AudioSpecificConfig; lengthBits < 0 when its length is not given.
bool ReadAudioSpecificConfig(BitReader* r, LatmStreamConfig* c, int64_t lengthBits)
{
    const int64_t start = BitsConsumed(r);
    const uint8_t* startPosition = r->position;
    const int startBitsLeft = r->bitsLeft;
    c->objectType = ReadObjectType(r);
    c->sampleRate = ReadRate(r);
    int channels = int(ReadBits(r, 4));
    if (channels > 7)
        return false;
    if (channels == 7)
        channels = 8;
    c->channels = channels;
    c->sbr = c->ps = false;
    c->extensionObjectType = 0;
    c->extensionSampleRate = 0;
    if (c->objectType == 5 || c->objectType == 29) {
        c->extensionObjectType = 5;
        c->sbr = true;
        c->ps = c->objectType == 29;
        c->extensionSampleRate = ReadRate(r);
        c->objectType = ReadObjectType(r);
    }
    c->frameLength = 1024;
    switch (c->objectType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 17:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23: {
        c->frameLength = ReadBit(r) ? 960 : 1024;
        if (ReadBit(r))
            SkipBits(r, 14);
        const bool extension = ReadBit(r) != 0;
        if (channels == 0)
            c->channels = ProgramConfigElement(r);
        if (c->objectType == 6 || c->objectType == 20)
            SkipBits(r, 3);
        if (extension) {
            if (c->objectType == 22)
                SkipBits(r, 5 + 11);
            if (c->objectType == 17 || c->objectType == 19 || c->objectType == 20 || c->objectType == 23)
                SkipBits(r, 3);
            SkipBits(r, 1);
        }
        break;
    }
    default:
        break;
    }
    if (IsErrorResilient(c->objectType)) {
        const uint32_t ep = ReadBits(r, 2);
        if (ep == 2 || ep == 3)
            return false; // error protection configurations are not handled
    }
    if (c->extensionObjectType != 5 && lengthBits > 0 && lengthBits - (BitsConsumed(r) - start) >= 16) {
        BitReader peek = *r;
        if (ReadBits(&peek, 11) == 0x2B7) {
            *r = peek;
            const int type = ReadObjectType(r);
            if (type == 5) {
                c->extensionObjectType = 5;
                c->sbr = ReadBit(r) != 0;
                if (c->sbr) {
                    c->extensionSampleRate = ReadRate(r);
                    if (lengthBits - (BitsConsumed(r) - start) >= 12) {
                        BitReader psPeek = *r;
                        if (ReadBits(&psPeek, 11) == 0x548) {
                            *r = psPeek;
                            c->ps = ReadBit(r) != 0;
                        }
                    }
                }
            }
        }
    }
    // Keep the configuration bits, in whole bytes.
    const int64_t bits = BitsConsumed(r) - start;
    BitReader copy = *r;
    copy.position = startPosition;
    copy.bitsLeft = startBitsLeft;
    c->configSize = int(std::min<int64_t>((bits + 7) / 8, int64_t(sizeof(c->config))));
    for (int i = 0; i < c->configSize; ++i) {
        const int64_t left = bits - int64_t(i) * 8;
        c->config[i] = left >= 8 ? uint8_t(ReadBits(&copy, 8)) : uint8_t(ReadBits(&copy, int(left)) << (8 - left));
    }
    return true;
}

bool ReadStreamMuxConfig(BitReader* r, LatmConfig* m)
{
    const uint32_t version = ReadBit(r);
    const uint32_t versionA = version ? ReadBit(r) : 0;
    if (versionA)
        return false;
    if (version)
        LatmGetValue(r);
    m->sameTimeFraming = ReadBit(r) != 0;
    m->subFrames = int(ReadBits(r, 6)) + 1;
    m->programs = int(ReadBits(r, 4)) + 1;
    m->streams = 0;
    for (int p = 0; p < m->programs; ++p) {
        m->layers[p] = int(ReadBits(r, 3)) + 1;
        for (int l = 0; l < m->layers[p]; ++l) {
            LatmStreamConfig& c = m->stream[m->streams];
            const bool sameConfig = (p == 0 && l == 0) ? false : ReadBit(r) != 0;
            if (sameConfig && m->streams > 0) {
                c = m->stream[m->streams - 1];
            } else if (!sameConfig) {
                if (version == 0) {
                    if (!ReadAudioSpecificConfig(r, &c, -1))
                        return false;
                } else {
                    const int64_t length = LatmGetValue(r);
                    const int64_t before = BitsConsumed(r);
                    if (!ReadAudioSpecificConfig(r, &c, length))
                        return false;
                    const int64_t used = BitsConsumed(r) - before;
                    if (used < length)
                        SkipBits(r, int(std::min<int64_t>(length - used, 1 << 20)));
                }
            }
            c.program = p;
            c.layer = l;
            c.frameLengthType = int(ReadBits(r, 3));
            switch (c.frameLengthType) {
            case 0:
                SkipBits(r, 8);
                if (!m->sameTimeFraming &&
                    (c.objectType == 6 || c.objectType == 8 || c.objectType == 20 || c.objectType == 24))
                    SkipBits(r, 6);
                break;
            case 1:
                c.latmFrameLength = int(ReadBits(r, 9));
                break;
            case 3:
            case 4:
            case 5:
                c.tableIndex = int(ReadBits(r, 6));
                break;
            case 6:
            case 7:
                c.tableIndex = int(ReadBits(r, 1));
                break;
            default:
                break;
            }
            m->streamIndex[p][l] = m->streams;
            ++m->streams;
        }
    }
    m->otherDataBits = 0;
    if (ReadBit(r)) {
        if (version == 1) {
            m->otherDataBits = LatmGetValue(r);
        } else {
            bool escape;
            int rounds = 0;
            // Seven escaped bytes already exceed any frame; more would overflow the count.
            do {
                escape = ReadBit(r) != 0;
                m->otherDataBits = m->otherDataBits * 256 + ReadBits(r, 8);
            } while (escape && ++rounds < 7 && BitsRemaining(r) > 0);
        }
    }
    m->crc = ReadBit(r) ? int(ReadBits(r, 8)) : -1;
    return true;
}

int PayloadLength(BitReader* r, const LatmStreamConfig& c)
{
    switch (c.frameLengthType) {
    case 0: {
        int length = 0;
        for (;;) {
            const int part = int(ReadBits(r, 8));
            length += part;
            if (part != 255 || BitsRemaining(r) <= 0)
                break;
        }
        return length;
    }
    case 1:
        return c.latmFrameLength / 8;
    case 3:
    case 5:
    case 7:
        SkipBits(r, 2);
        return 0;
    default:
        return 0;
    }
}
} // namespace

int ParseLatmFrame(Mpeg4Stream* stream, uint8_t* data, int length)
{
    AacState& a = stream->aac;
    BitReader r;
    BitReaderInit(&r, data, length);
    if (!ReadBit(&r)) {
        LatmConfig fresh;
        if (ReadStreamMuxConfig(&r, &fresh) && fresh.streams > 0) {
            a.latm = fresh;
            const LatmStreamConfig& first = a.latm.stream[0];
            a.channels = first.channels;
            a.sampleRate = first.sampleRate;
            a.frameLength = first.frameLength;
            if (stream->format.extra.isEmpty() && first.configSize > 0)
                stream->format.extra = QByteArray(reinterpret_cast<const char*>(first.config), first.configSize);
            a.latmConfigured = true;
        }
    }
    if (!a.latmConfigured)
        return 0;
    const LatmConfig& m = a.latm;
    int written = 0;
    for (int sub = 0; sub < m.subFrames && BitsRemaining(&r) > 0; ++sub) {
        if (!m.sameTimeFraming) {
            const int chunks = int(ReadBits(&r, 4));
            for (int c = 0; c < chunks; ++c) {
                const int index = int(ReadBits(&r, 4));
                (void)index;
                PayloadLength(&r, m.stream[0]);
            }
            continue;
        }
        int lengths[16][8] = {{0}};
        for (int p = 0; p < m.programs; ++p) {
            for (int l = 0; l < m.layers[p]; ++l)
                lengths[p][l] = PayloadLength(&r, m.stream[m.streamIndex[p][l]]);
        }
        for (int p = 0; p < m.programs; ++p) {
            for (int l = 0; l < m.layers[p]; ++l) {
                const int bytes = lengths[p][l];
                if (p == 0 && l == 0) {
                    // Written behind the reading point: the payload is compacted in place.
                    for (int i = 0; i < bytes && written < length && BitsRemaining(&r) >= 8; ++i)
                        data[written++] = uint8_t(ReadBits(&r, 8));
                } else {
                    SkipBits(&r, bytes * 8);
                }
            }
        }
    }
    return written;
}
