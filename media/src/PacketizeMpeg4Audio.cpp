/*
 * Turns the blocks of an audio track into timed frames. Open chooses the way: AAC with a
 * configuration arrives as one raw frame per block, AAC without one is cut out of an ADTS or LOAS
 * byte stream, and other codecs pass through. Both AAC ways share one clock, endDate, which an
 * incoming time stamp sets and the sample count of each frame moves on. The framed way is a state
 * machine whose state lives in the stream, so a frame may be spread over several calls.
 */
#include "media/src/PacketizeMpeg4Audio.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/BitReader.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/ByteStream.h"
#include "media/src/FourCC.h"
#include "media/src/Mpeg4Stream.h"
#include <cstring>

namespace {
// The remainder belongs to the old count and would shift the new one, so it is cleared too.
void SetEndDate(AacState* a, int64_t date)
{
    a->endDate = date;
    a->dateRemainder = 0;
}

// Moves the end date on by a number of samples, carrying the remainder of the division.
void AdvanceEndDate(AacState* a, int samples)
{
    // 1024 samples at 48000 Hz last 21333 microseconds with remainder 16000. After three frames
    // the remainders reach 48000 and add one microsecond, which gives exactly 64000; without the
    // carry the audio would drift.
    const int64_t total = int64_t(samples) * 1000000;
    a->endDate += total / a->dateDivider;
    a->dateRemainder += total % a->dateDivider;
    if (a->dateRemainder >= a->dateDivider) {
        a->endDate += 1;
        a->dateRemainder -= a->dateDivider;
    }
}

// Stamps a frame from the end date; false (frame to drop) while the rate is unknown.
bool StampFrame(AacState* a, Block* frame, int samples)
{
    if (a->dateDivider <= 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "AAC frame dropped: sample rate 0");
        return false;
    }
    frame->m_Pts = frame->m_Dts = a->endDate;
    AdvanceEndDate(a, samples);
    // Taken from the advanced date and not computed anew, so that the frames join without gaps
    // even when the carry makes one longer.
    frame->m_Duration = a->endDate - frame->m_Pts;
    return true;
}

// The mask leaves out the MPEG version bit and the protection bit, so F0, F1, F8 and F9 all match,
// while the layer bits must be zero.
bool IsAdtsSync(const uint8_t* p)
{
    return p[0] == 0xFF && (p[1] & 0xF6) == 0xF0;
}

// The LOAS sync word has 11 bits: all of 0x56 and the top three bits of the next byte. The other
// five belong to the length.
bool IsLoasSync(const uint8_t* p)
{
    return p[0] == 0x56 && p[1] >= 0xE0;
}

// Parses an ADTS header; the frame size without the header, 0 when invalid.
int ParseAdtsHeader(Mpeg4Stream* stream, const uint8_t* h)
{
    AacState& a = stream->aac;
    const bool protectionAbsent = (h[1] & 1) != 0;
    const int profile = h[2] >> 6;
    const int rateIndex = (h[2] >> 2) & 0xF;
    const int channels = ((h[2] & 1) << 2) | (h[3] >> 6);
    const int frameLength = ((h[3] & 3) << 11) | (h[4] << 3) | (h[5] >> 5);
    const int rawBlocks = h[6] & 3;
    const int rate = AacSampleRate(rateIndex);
    // Frames with several raw blocks and those whose channel layout is given only inside the data
    // are refused, along with unknown rates.
    if (rate == 0 || channels == 0 || frameLength == 0 || rawBlocks != 0)
        return 0;
    // The two extra bytes are the checksum that is present when the protection bit is 0.
    a.headerSize = protectionAbsent ? 7 : 9;
    if (stream->format.extra.isEmpty()) {
        // Builds the two-byte AAC configuration from the header: 5 bits of object type, 4 of rate
        // index, 4 of channels. Profile 1, index 4 and 2 channels give 18 and 16, or 12 10 in hex.
        char config[2] = {char((profile + 1) * 8 + rateIndex / 2), char((rateIndex & 1) * 128 + channels * 8)};
        stream->format.extra = QByteArray(config, 2);
    }
    a.channels = channels;
    a.sampleRate = rate;
    a.frameLength = 1024;
    // Can be zero or negative when the length field is smaller than the header; the caller treats
    // anything below 1 as a false sync.
    return frameLength - a.headerSize;
}

void SetupFramedOutput(Mpeg4Stream* stream)
{
    AacState& a = stream->aac;
    // A new rate changes the unit of the remainder, so the clock restarts at the time of the block
    // in which this frame began. This has to happen before StampFrame, which divides by the rate.
    if (a.sampleRate != stream->format.audio.sampleRate) {
        a.dateDivider = a.sampleRate;
        SetEndDate(&a, a.currentPts);
    }
    stream->format.audio.sampleRate = a.sampleRate;
    stream->format.audio.channels = a.channels;
    stream->format.audio.bytesPerFrame = a.frameSize;
    stream->format.audio.frameLength = a.frameLength;
}
} // namespace

int AacSampleRate(int index)
{
    static const int rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};
    return index >= 0 && index < 13 ? rates[index] : 0;
}

int PacketizeMpeg4Audio::Open(Mpeg4Stream* stream)
{
    EsFormat& fmt = stream->format;
    if (fmt.codec != FourCC::MP4A) {
        m_Mode = MODE_PASS;
        return 0;
    }
    AacState& a = stream->aac;
    a.parseState = 0;
    a.endDate = 0;
    a.dateRemainder = 0;
    a.latmConfigured = false;
    fmt.category = AUDIO_ES;
    fmt.codec = FourCC::MP4A;
    const QByteArray& extra = fmt.extra;
    if (extra.size() >= 2) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(extra.constData());
        // The index straddles two bytes. For 12 10 it is (2 << 1) | 0 = 4, so 44100 Hz, and the
        // channel bits of the second byte give 2.
        const int index = ((p[0] & 7) << 1) | (p[1] >> 7);
        int rate = 0;
        uint8_t channelByte = p[1];
        // Index 15 announces an explicit 24-bit rate, which pushes the channel bits three bytes
        // further, from p[1] to p[4]. If the data is too short the rate stays 0.
        if (index == 15) {
            if (extra.size() >= 5) {
                rate = ((p[1] & 0x7F) << 17) | (p[2] << 9) | (p[3] << 1) | (p[4] >> 7);
                channelByte = p[4];
            }
        } else {
            rate = AacSampleRate(index);
        }
        if (rate == 0)
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN,
                     "AAC configuration without a sample rate: its frames are dropped");
        fmt.audio.sampleRate = rate;
        fmt.audio.frameLength = (channelByte & 0x04) ? 960 : 1024;
        fmt.audio.channels = (channelByte >> 3) & 0xF;
        a.frameType = 1;
        a.dateDivider = rate;
        m_Mode = MODE_RAW;
    } else {
        // Until the first header is parsed, the rate given by the format serves as divider.
        a.dateDivider = fmt.audio.sampleRate;
        m_Mode = MODE_FRAMED;
    }
    return 0;
}

void PacketizeMpeg4Audio::Close(Mpeg4Stream* stream)
{
    ByteStreamEmpty(&stream->audioStream);
    delete stream->aac.held;
    stream->aac.held = nullptr;
}

Block* PacketizeMpeg4Audio::Packetize(Mpeg4Stream* stream, Block** block)
{
    if (!block || !*block)
        return nullptr;
    switch (m_Mode) {
    case MODE_RAW:
        return PacketizeRaw(stream, block);
    case MODE_FRAMED:
        return PacketizeFramed(stream, block);
    default:
        return PassThrough(stream, block);
    }
}

Block* PacketizeMpeg4Audio::PacketizeRaw(Mpeg4Stream* stream, Block** block)
{
    AacState& a = stream->aac;
    Block* in = *block;
    *block = nullptr;
    // Nothing can be timed before the first time stamp, so such blocks are dropped.
    if (a.endDate <= 0 && in->m_Pts <= 0) {
        delete in;
        return nullptr;
    }
    // A time equal to the predicted one leaves the clock alone and so preserves the remainder.
    if (in->m_Pts > 0 && in->m_Pts != a.endDate)
        SetEndDate(&a, in->m_Pts);
    if (!StampFrame(&a, in, stream->format.audio.frameLength)) {
        delete in;
        return nullptr;
    }
    return in;
}

Block* PacketizeMpeg4Audio::PacketizeFramed(Mpeg4Stream* stream, Block** block)
{
    AacState& a = stream->aac;
    ByteStream* bs = &stream->audioStream;
    Block* in = *block;
    *block = nullptr;
    if (a.endDate <= 0 && in->m_Pts <= 0) {
        delete in;
        return nullptr;
    }
    ByteStreamPush(bs, in);
    uint8_t header[9];
    for (;;) {
        switch (a.parseState) {
        case 0:
            // Two bytes are enough to recognise either sync word; a single byte left over waits
            // for the next block.
            while (ByteStreamPeek(bs, header, 2) == 0) {
                if (IsAdtsSync(header)) {
                    a.frameType = 2;
                    a.parseState = 1;
                    break;
                }
                if (IsLoasSync(header)) {
                    a.frameType = 3;
                    a.parseState = 1;
                    break;
                }
                ByteStreamSkipByte(bs);
            }
            if (a.parseState == 0) {
                ByteStreamFlush(bs);
                return nullptr;
            }
            break;
        case 1:
            // The frame takes the time of the block that contains its first byte, so this is read
            // before anything is skipped.
            a.currentPts = bs->current ? bs->current->m_Pts : 0;
            if (a.currentPts > 0 && a.currentPts != a.endDate)
                SetEndDate(&a, a.currentPts);
            a.parseState = 2;
            break;
        case 2:
            if (a.frameType == 2) {
                // Asks for the longer header of 9 bytes. When they are not there yet, the state
                // stays at 2 and the next call resumes here.
                if (ByteStreamPeek(bs, header, 9) != 0)
                    return nullptr;
                a.frameSize = ParseAdtsHeader(stream, header);
            } else {
                if (ByteStreamPeek(bs, header, 3) != 0)
                    return nullptr;
                a.headerSize = 3;
                // The length has 13 bits and does not count the header: 56 E1 2C gives (1 << 8) |
                // 0x2C = 300.
                a.frameSize = ((header[1] & 0x1F) << 8) | header[2];
            }
            if (a.frameSize < 1) {
                ByteStreamSkipByte(bs);
                a.parseState = 0;
            } else {
                a.parseState = 3;
            }
            break;
        case 3:
            if (!bs->current) {
                a.parseState = 0;
                ByteStreamFlush(bs);
                return nullptr;
            }
            // A frame is accepted only when another sync word follows it directly, so each frame
            // waits until the first two bytes of the next one have arrived.
            if (ByteStreamPeekAt(bs, a.headerSize + a.frameSize, header, 2) != 0)
                return nullptr;
            if ((a.frameType == 2 && !IsAdtsSync(header)) || (a.frameType == 3 && !IsLoasSync(header))) {
                // An emulated sync word: look again one byte later.
                ByteStreamSkipByte(bs);
                a.parseState = 0;
                break;
            }
            a.parseState = 5;
            break;
        case 4:
            if (ByteStreamWait(bs, a.headerSize + a.frameSize) != 0)
                return nullptr;
            a.parseState = 5;
            break;
        default: {
            Block* frame = new Block(a.frameSize);
            if (!frame->m_pData) {
                delete frame;
                return nullptr;
            }
            ByteStreamSkip(bs, a.headerSize);
            ByteStreamGet(bs, frame->m_pData, a.frameSize);
            // Set before the payload is examined, so that a dropped frame also leads back to the
            // sync search.
            a.parseState = 0;
            if (a.frameType == 3) {
                // The payload is compacted in place, so only the length has to shrink. Until a
                // configuration is known the result is 0 and the frame is dropped.
                const int payload = ParseLatmFrame(stream, frame->m_pData, frame->m_Length);
                if (payload <= 0) {
                    delete frame;
                    break;
                }
                frame->m_Length = payload;
            }
            SetupFramedOutput(stream);
            if (!StampFrame(&a, frame, a.frameLength)) {
                delete frame;
                break;
            }
            // A time stamp is used once.
            if (bs->current && bs->current->m_Pts == a.currentPts)
                bs->current->m_Pts = 0;
            *block = ByteStreamPop(bs);
            // *block is non-null only on this path, if at all; every return of null has taken the
            // input completely.
            return frame;
        }
        }
    }
}

Block* PacketizeMpeg4Audio::PassThrough(Mpeg4Stream* stream, Block** block)
{
    AacState& a = stream->aac;
    Block* in = *block;
    *block = nullptr;
    // Either time can stand in as dts; a block with neither is dropped.
    if (in->m_Dts <= 0)
        in->m_Dts = in->m_Pts;
    if (in->m_Dts <= 0) {
        delete in;
        return nullptr;
    }
    Block* previous = a.held;
    // The duration is the distance to the next block, for example 20000 from 1000000 to 1020000.
    // If the pts does not increase, the block keeps the duration it had.
    if (previous && previous->m_Pts < in->m_Pts)
        previous->m_Duration = in->m_Pts - previous->m_Pts;
    a.held = in;
    // Null on the first call. The last block held is never returned but deleted by Close.
    return previous;
}
