/*
 * Collects MPEG-4 Visual units in a pending chain until a video object plane arrives, then joins
 * the chain into one picture block. A layer header among the units supplies the clock resolution
 * and the frame size, and each plane's time fields are measured against that resolution to
 * continue the running pts and dts. Real time stamps override the interpolated ones whenever a
 * unit carries them. The layer header must therefore come before the first plane, either from the
 * format's extra data or in the stream.
 */
#include "media/src/Mpeg4VisualUnits.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/BitReader.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/PacketizeMpeg4Video.h"
#include "media/src/Packetizer.h"

namespace {
// Bits that hold values up to resolution - 1, at least one.
int IncrementBits(int resolution)
{
    // The highest value is resolution - 1: 25 gives 24, which takes 5 bits, and 30000 gives 29999,
    // which takes 15. Resolutions of 0 and 1 skip the loop and still yield one bit.
    int bits = 0;
    for (int v = resolution - 1; v > 0; v >>= 1)
        ++bits;
    return bits < 1 ? 1 : bits;
}

// Takes ownership of the unit. When the limit would be passed, the chain gathered so far is
// released, headers included, and the new unit starts a fresh one, so memory stays bounded if no
// plane ever completes a picture.
void Mpeg4AppendPending(Mpeg4VisualState* s, Block* unit)
{
    int count = 0;
    int64_t size = 0;
    ChainProperties(s->pending, &count, &size);
    if (size + unit->m_Length > kMaxPendingPictureBytes) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "MPEG-4 picture over %lld bytes dropped",
                 static_cast<long long>(kMaxPendingPictureBytes));
        ChainRelease(s->pending);
        s->pending = nullptr;
    }
    ChainAppend(&s->pending, unit);
}

bool ParseVop(Mpeg4Stream* stream, const Block* unit)
{
    Mpeg4VisualState& s = stream->mpeg4;
    // Four bytes of start code and at least one byte of payload are needed.
    if (unit->m_Length < 5)
        return false;
    BitReader r;
    BitReaderInit(&r, unit->m_pData + 4, unit->m_Length - 4);
    static const uint32_t typeFlags[4] = {Block::FLAG_TYPE_I, Block::FLAG_TYPE_P, Block::FLAG_TYPE_B,
                                          Block::FLAG_TYPE_PB};
    const uint32_t codingType = ReadBits(&r, 2);
    s.flags = typeFlags[codingType];
    const bool isB = codingType == 2;
    if (isB)
        s.bFramesSeen = true;
    int64_t moduloBase = 0;
    // Counts the one bits up to the first zero, one for each whole second elapsed; the length test
    // ends the loop on truncated data.
    while (BitsRemaining(&r) > 0 && ReadBit(&r) == 1)
        ++moduloBase;
    if (ReadBit(&r) == 0)
        return false;
    const int resolution = s.timeIncrementResolution;
    const int64_t increment = ReadBits(&r, IncrementBits(resolution));
    int64_t timeRef;
    if (isB) {
        timeRef = s.lastTimeReference + moduloBase * resolution;
    } else {
        s.lastTimeReference = s.timeReference;
        s.timeReference += moduloBase * resolution;
        timeRef = s.timeReference;
    }
    const VideoFormatInfo& video = stream->format.video;
    // A resolution below 5 is too coarse to time pictures, so the frame rate is used if known: 25
    // over 1 adds 40000 per picture.
    if (resolution < 5 && video.frameRate > 0 && video.frameRateBase > 0)
        s.interpolatedPts += int64_t(1000000) * video.frameRateBase / video.frameRate;
    else if (resolution != 0)
        s.interpolatedPts += int64_t(1000000) * (timeRef + increment - s.lastTime - s.lastTimeIncrement) / resolution;
    s.lastTime = timeRef;
    s.lastTimeIncrement = increment;
    if (unit->m_Pts > 0)
        s.interpolatedPts = unit->m_Pts;
    if (unit->m_Dts > 0)
        s.interpolatedDts = unit->m_Dts;
    // Without reordering, decoding and display times are the same, and a dts from the unit wins
    // over its pts. Once B pictures have been seen, a reference is decoded when the previous
    // reference is shown, so it takes that one's pts as its dts.
    if (isB || !s.bFramesSeen) {
        int64_t d = s.interpolatedPts;
        if (unit->m_Pts > 0)
            d = unit->m_Pts;
        if (unit->m_Dts > 0)
            d = unit->m_Dts;
        s.interpolatedDts = d;
        s.interpolatedPts = d;
    } else {
        if (s.lastRefPts > 0)
            s.interpolatedDts = s.lastRefPts;
        s.lastRefPts = s.interpolatedPts;
    }
    return true;
}
} // namespace

bool ParseMpeg4Vol(Mpeg4Stream* stream, const QByteArray& extra)
{
    const uint8_t* data = reinterpret_cast<const uint8_t*>(extra.constData());
    int length = extra.size();
    // Find 00 00 01 2x.
    int at = 0;
    for (;;) {
        // The four bytes of the start code plus one of payload must fit, otherwise there is no
        // usable header.
        if (length - at < 5)
            return false;
        if (data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 1 && data[at + 3] >= 0x20 && data[at + 3] <= 0x2F)
            break;
        ++at;
    }
    BitReader r;
    BitReaderInit(&r, data + at + 4, length - at - 4);
    SkipBits(&r, 1); // random access
    SkipBits(&r, 8); // object type
    int version = 1;
    if (ReadBit(&r)) {
        version = int(ReadBits(&r, 4));
        SkipBits(&r, 3);
    }
    // Aspect ratio code 15 means that explicit width and height bytes follow, 16 bits in total.
    if (ReadBits(&r, 4) == 15)
        SkipBits(&r, 16);
    if (ReadBit(&r)) {
        SkipBits(&r, 3); // chroma format, low delay
        if (ReadBit(&r))
            SkipBits(&r, 16 + 16 + 16 + 3 + 11 + 1 + 16);
    }
    const uint32_t shape = ReadBits(&r, 2);
    if (shape == 3 && version != 1)
        SkipBits(&r, 4);
    if (!ReadBit(&r))
        return false;
    Mpeg4VisualState& s = stream->mpeg4;
    s.timeIncrementResolution = int(ReadBits(&r, 16));
    // Keeps the resolution usable as a divisor.
    if (s.timeIncrementResolution == 0)
        s.timeIncrementResolution = 1;
    if (!ReadBit(&r))
        return false;
    // The fixed increment has the same width as the increment in each plane, so the resolution
    // must be read first.
    if (ReadBit(&r))
        s.fixedIncrement = int(ReadBits(&r, IncrementBits(s.timeIncrementResolution)));
    // Only the rectangular shape carries a frame size here; the single bits around the two 13-bit
    // values are markers.
    if (shape == 0) {
        SkipBits(&r, 1);
        stream->format.video.width = int(ReadBits(&r, 13));
        SkipBits(&r, 1);
        stream->format.video.height = int(ReadBits(&r, 13));
        SkipBits(&r, 1);
    }
    return true;
}

// Takes ownership of the unit: it is deleted, kept pending or becomes part of the returned
// picture. Null means that no picture is complete yet.
Block* ParseUnitMpeg4(Mpeg4Stream* stream, Block* unit, bool* usedTimes)
{
    *usedTimes = false;
    Mpeg4VisualState& s = stream->mpeg4;
    if (unit->m_Length < 4) {
        delete unit;
        return nullptr;
    }
    const uint8_t code = unit->m_pData[3];
    // Sequence headers and user data wait in the chain, even before a layer header is known, so
    // that they precede the next picture.
    if (code >= 0xB0 && code <= 0xB2) {
        Mpeg4AppendPending(&s, unit);
        return nullptr;
    }
    if (code >= 0x20 && code <= 0x2F) {
        stream->format.extra = QByteArray(reinterpret_cast<const char*>(unit->m_pData), unit->m_Length);
        ParseMpeg4Vol(stream, stream->format.extra);
        Mpeg4AppendPending(&s, unit);
        return nullptr;
    }
    // Without a layer header the decoder could not use the unit, nor could its time be worked out.
    if (stream->format.extra.isEmpty()) {
        delete unit;
        return nullptr;
    }
    Mpeg4AppendPending(&s, unit);
    if (code != 0xB6 || !ParseVop(stream, unit))
        return nullptr;
    // Copied before ChainGather takes over the chain that contains the unit. The comparison below
    // tells the splitter whether the source block's times were spent on this picture.
    const int64_t unitPts = unit->m_Pts;
    const int64_t unitDts = unit->m_Dts;
    Block* picture = ChainGather(s.pending);
    s.pending = nullptr;
    if (!picture)
        return nullptr;
    picture->m_Flags |= s.flags;
    picture->m_Pts = s.interpolatedPts;
    picture->m_Dts = s.interpolatedDts;
    *usedTimes = picture->m_Pts == unitPts && picture->m_Dts == unitDts;
    return picture;
}

bool CheckMpeg4Output(Mpeg4Stream* stream, Block* picture)
{
    // Tests the running times of the stream, not those of the picture; on false the picture still
    // belongs to the caller, which releases it.
    const Mpeg4VisualState& s = stream->mpeg4;
    if (s.interpolatedPts <= 0 && s.interpolatedDts <= 0)
        return false;
    if (picture->m_Dts == 0)
        picture->m_Dts = picture->m_Pts;
    return true;
}

void ResetMpeg4(Mpeg4Stream* stream, bool damaged)
{
    Mpeg4VisualState& s = stream->mpeg4;
    // After a mere discontinuity the collected units stay valid and only the clock restarts. The
    // resolution and bFramesSeen survive both cases, as they describe the stream and not a
    // position in it.
    if (damaged) {
        ChainRelease(s.pending);
        s.pending = nullptr;
    }
    s.interpolatedPts = 0;
    s.interpolatedDts = 0;
    s.lastRefPts = 0;
    s.timeReference = 0;
    s.lastTimeReference = 0;
    s.lastTime = 0;
    s.lastTimeIncrement = 0;
}

void CloseMpeg4(Mpeg4Stream* stream)
{
    ChainRelease(stream->mpeg4.pending);
    stream->mpeg4.pending = nullptr;
}
