/*
 * Splits a video track into units and passes each one to the rules of its codec, which gather them
 * into pictures. Open maps the codec to a mode, resets the splitter and feeds the extra data
 * through the same path, so parameter sets are known before the first block. Packetize then cuts
 * either at start codes, with bytes and search position kept in the stream between calls, or at
 * the length prefixes of HEVC. The mode governs everything after Open, so it must be set before a
 * unit is parsed.
 */
#include "media/src/PacketizeMpeg4Video.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/ByteStream.h"
#include "media/src/FourCC.h"
#include "media/src/H264AccessUnits.h"
#include "media/src/HevcAccessUnits.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/Mpeg4VisualUnits.h"
#include <QDateTime>
#include <QJsonObject>
#include <cstring>

namespace {
// The codes are compared exactly, hence the separate entries for upper, lower and mixed case.
bool IsMpeg4VisualCodec(uint32_t codec)
{
    static const uint32_t codes[] = {MakeFourCC('m', 'p', '4', 'v'),
                                     MakeFourCC('M', 'P', '4', 'V'),
                                     MakeFourCC('x', 'v', 'i', 'd'),
                                     MakeFourCC('X', 'V', 'I', 'D'),
                                     MakeFourCC('X', 'v', 'i', 'D'),
                                     MakeFourCC('d', 'i', 'v', 'x'),
                                     MakeFourCC('D', 'I', 'V', 'X'),
                                     MakeFourCC('D', 'X', '5', '0'),
                                     MakeFourCC('d', 'x', '5', '0'),
                                     MakeFourCC('m', 'p', '4', 's'),
                                     MakeFourCC('M', 'P', '4', 'S'),
                                     MakeFourCC('M', '4', 'S', '2'),
                                     MakeFourCC('m', '4', 's', '2'),
                                     MakeFourCC('3', 'I', 'V', '2'),
                                     MakeFourCC('M', '4', 'C', 'C'),
                                     MakeFourCC('m', '4', 'c', 'c'),
                                     4u};
    for (uint32_t c : codes) {
        if (c == codec)
            return true;
    }
    return false;
}

bool IsH264Codec(uint32_t codec)
{
    static const uint32_t codes[] = {MakeFourCC('H', '2', '6', '4'), MakeFourCC('h', '2', '6', '4'),
                                     MakeFourCC('X', '2', '6', '4'), MakeFourCC('x', '2', '6', '4'),
                                     MakeFourCC('D', 'A', 'V', 'C'), MakeFourCC('V', 'S', 'S', 'H'),
                                     MakeFourCC('v', 's', 's', 'h')};
    for (uint32_t c : codes) {
        if (c == codec)
            return true;
    }
    return false;
}

void ResetSplitter(UnitSplitterState* sp)
{
    // Leaves prefixSize and scan alone: they belong to the codec and must outlast the reset after
    // the extra data.
    sp->state = 0;
    ByteStreamEmpty(&sp->stream);
    sp->offset = 0;
    sp->flushing = false;
}
} // namespace

int64_t PacketizerWallClock()
{
    // Milliseconds turned into microseconds, the unit of the block times.
    return QDateTime::currentMSecsSinceEpoch() * 1000;
}

int PacketizeMpeg4Video::Open(Mpeg4Stream* stream)
{
    m_ReceivePocZero = false;
    if (stream->options.isObject()) {
        QJsonValue v = stream->options.toObject().value(QStringLiteral("blReceivePocZero"));
        // Only a real boolean true switches this on; a missing key or another type counts as
        // false.
        m_ReceivePocZero = v.isBool() && v.toBool();
    }
    UnitSplitterState& sp = stream->splitter;
    ResetSplitter(&sp);
    sp.prefixSize = 0;
    sp.scan = nullptr;
    EsFormat& fmt = stream->format;
    const uint32_t codec = fmt.codec;
    if (IsMpeg4VisualCodec(codec)) {
        // Releases the pending chain first, because the assignment below overwrites the pointer to
        // it.
        ResetMpeg4(stream, true);
        stream->mpeg4 = Mpeg4VisualState();
        if (!fmt.extra.isEmpty())
            ParseMpeg4Vol(stream, fmt.extra);
        m_Mode = MODE_MPEG4;
        return 0;
    }
    if (IsH264Codec(codec) || codec == FourCC::AVC1) {
        // An AVC1 track needs its configuration record, and fewer than 7 bytes cannot hold one.
        if (codec == FourCC::AVC1 && fmt.extra.size() < 7)
            return -1;
        sp.prefixSize = 1;
        OpenH264(stream);
        fmt.codec = FourCC::H264;
        m_Mode = MODE_H264;
        // Comes after the mode is set, since ParseUnit chooses the parser by it.
        FeedExtraData(stream);
        return 0;
    }
    if (codec == FourCC::HEVC) {
        sp.prefixSize = 1;
        sp.scan = FindAnnexBStartCode;
        m_Mode = MODE_HEVC_ANNEXB;
        // A configuration record means that the stream uses length prefixes. It is converted to
        // start-code form, and the prefix size it names is kept for PacketizeLengthPrefixed.
        if (IsHevcConfigurationRecord(fmt.extra)) {
            int lengthSize = 0;
            QByteArray converted = ConvertConfigurationRecord(fmt.extra, &lengthSize);
            fmt.extra = converted;
            stream->hevc.nalLengthSize = lengthSize;
            m_Mode = MODE_HEVC_LENGTH;
        }
        FeedExtraData(stream);
        return 0;
    }
    return -1;
}

void PacketizeMpeg4Video::FeedExtraData(Mpeg4Stream* stream)
{
    UnitSplitterState& sp = stream->splitter;
    if (stream->format.extra.isEmpty())
        return;
    const QByteArray& extra = stream->format.extra;
    Block* block = new Block(extra.size(), extra.constData());
    // Lets the last parameter set out although no start code follows it.
    sp.flushing = true;
    // Parameter sets are parsed; the units themselves are not passed on.
    if (m_Mode == MODE_HEVC_LENGTH) {
        // The converted record is start-code data whatever the stream's own framing.
        const int mode = m_Mode;
        m_Mode = MODE_HEVC_ANNEXB;
        // Each round returns at most one result and puts what is left in block; the loop ends once
        // nothing more comes out.
        while (Block* out = PacketizeStartCodes(stream, &block))
            ChainRelease(out);
        m_Mode = mode;
    } else {
        while (Block* out = PacketizeStartCodes(stream, &block))
            ChainRelease(out);
    }
    ChainRelease(block);
    // Also clears flushing, without which the first blocks of the stream would be cut at their
    // ends instead of at start codes.
    ResetSplitter(&sp);
}

void PacketizeMpeg4Video::Close(Mpeg4Stream* stream)
{
    switch (m_Mode) {
    case MODE_MPEG4:
        CloseMpeg4(stream);
        break;
    case MODE_H264:
        CloseH264(stream);
        break;
    case MODE_HEVC_LENGTH:
    case MODE_HEVC_ANNEXB:
        CloseHEVC(stream);
        break;
    default:
        break;
    }
    // Bytes not yet cut into units are discarded along with the codec state.
    ByteStreamEmpty(&stream->splitter.stream);
}

Block* PacketizeMpeg4Video::Packetize(Mpeg4Stream* stream, Block** block)
{
    switch (m_Mode) {
    case MODE_MPEG4:
    case MODE_H264:
    case MODE_HEVC_ANNEXB:
        return PacketizeStartCodes(stream, block);
    case MODE_HEVC_LENGTH:
        return PacketizeLengthPrefixed(stream, block);
    default:
        return nullptr;
    }
}

// Called for a discontinuity or damage in the start-code modes. The damaged flag reaches the
// MPEG-4 and H.264 rules; HEVC resets the same way in both cases.
void PacketizeMpeg4Video::Reset(Mpeg4Stream* stream, bool damaged)
{
    switch (m_Mode) {
    case MODE_MPEG4:
        ResetMpeg4(stream, damaged);
        break;
    case MODE_H264:
        ResetH264(stream, damaged);
        break;
    case MODE_HEVC_LENGTH:
    case MODE_HEVC_ANNEXB:
        ResetHEVC(stream);
        break;
    default:
        break;
    }
}

// The unit's ownership passes to the codec rules, so callers must not touch it afterwards. A null
// result means that the picture is still incomplete.
Block* PacketizeMpeg4Video::ParseUnit(Mpeg4Stream* stream, Block* unit, bool* usedTimes)
{
    *usedTimes = false;
    if (m_Mode == MODE_MPEG4)
        return ParseUnitMpeg4(stream, unit, usedTimes);
    // Trailing zero bytes belong to the next start code, not to this unit.
    while (unit->m_Length > 5 && unit->m_pData[unit->m_Length - 1] == 0)
        --unit->m_Length;
    // The trimming above stops at five bytes: one of prefix, three of start code and the first
    // header byte. MPEG-4 units have left before it, with their zeros intact.
    if (m_Mode == MODE_H264)
        return ParseNALBlockH264(stream, unit, usedTimes);
    return ParseNALBlockHEVC(stream, unit);
}

Block* PacketizeMpeg4Video::PacketizeStartCodes(Mpeg4Stream* stream, Block** block)
{
    if (!block || !*block)
        return nullptr;
    UnitSplitterState& sp = stream->splitter;
    Block* in = *block;
    // A flagged block serves only as a signal and its content is dropped. Damage also discards the
    // buffered bytes, while after a plain discontinuity the splitter keeps its place.
    if (in->m_Flags & (Block::FLAG_DISCONTINUITY | Block::FLAG_CORRUPTED)) {
        const bool damaged = (in->m_Flags & Block::FLAG_CORRUPTED) != 0;
        if (damaged) {
            sp.state = 0;
            ByteStreamEmpty(&sp.stream);
            sp.offset = 0;
        }
        Reset(stream, damaged);
        delete in;
        *block = nullptr;
        return nullptr;
    }
    *block = nullptr;
    ByteStreamPush(&sp.stream, in);
    for (;;) {
        if (sp.state == 0) {
            // Without a start code the search position is skipped as well, so useless data does
            // not pile up.
            const int found = ByteStreamFindStartCode(&sp.stream, &sp.offset, sp.startCode, 3, sp.scan);
            // What lies before a start code is no unit's.
            ByteStreamSkip(&sp.stream, sp.offset);
            sp.offset = 0;
            ByteStreamFlush(&sp.stream);
            if (found != 0)
                return nullptr;
            sp.state = 3;
            // Starts one byte into the current start code, otherwise the search would find the
            // same one again. For 00 00 01 67 AA 00 00 01 it stops at 5, and the H.264 unit
            // becomes 00 00 00 01 67 AA, 6 bytes long.
            sp.offset = 1;
        }
        if (ByteStreamFindStartCode(&sp.stream, &sp.offset, sp.startCode, 3, sp.scan) != 0) {
            const int64_t buffered = ByteStreamRemaining(&sp.stream);
            // The limit bounds the memory used when no further start code turns up.
            if (buffered >= kMaxPendingPictureBytes) {
                // A unit without end: drop it and look for the next start code.
                ByteStreamEmpty(&sp.stream);
                sp.state = 0;
                sp.offset = 0;
                return nullptr;
            }
            if (!sp.flushing || buffered == 0)
                return nullptr;
            // When flushing, the end of the data closes the unit; three bytes or fewer would be
            // just a start code.
            sp.offset = uint32_t(buffered);
            if (sp.offset <= 3)
                return nullptr;
        }
        ByteStreamFlush(&sp.stream);
        // Read after the flush and before the bytes are taken, so that this is the block in which
        // the unit starts and whose times it gets.
        Block* from = sp.stream.current;
        Block* unit = new Block(int(sp.offset) + sp.prefixSize);
        int64_t pts = from ? from->m_Pts : 0;
        int64_t dts = from ? from->m_Dts : 0;
        // Covers missing times and the -1 set below: such a unit is stamped with the time of its
        // arrival.
        if (pts <= 0)
            pts = PacketizerWallClock();
        if (dts <= 0)
            dts = pts;
        unit->m_Pts = pts;
        unit->m_Dts = dts;
        ByteStreamGet(&sp.stream, unit->m_pData + sp.prefixSize, sp.offset);
        if (sp.prefixSize > 0)
            std::memcpy(unit->m_pData, sp.prefix, size_t(sp.prefixSize));
        // The unit has been consumed, so the old distance no longer means anything.
        sp.offset = 0;

        bool usedTimes = false;
        Block* result = ParseUnit(stream, unit, &usedTimes);
        // Later units cut from the block this one started in carry no time of their own.
        if (usedTimes && from) {
            from->m_Pts = -1;
            from->m_Dts = -1;
        }
        // The next start code now lies at the front, and state 0 finds it at once.
        sp.state = 0;
        if (!result)
            continue;
        if (m_Mode == MODE_MPEG4 && !CheckMpeg4Output(stream, result)) {
            ChainRelease(result);
            continue;
        }
        *block = ByteStreamPop(&sp.stream);
        // Returns after one picture although more may be buffered, so the caller goes on with
        // *block until null comes back.
        return result;
    }
}

Block* PacketizeMpeg4Video::PacketizeLengthPrefixed(Mpeg4Stream* stream, Block** block)
{
    if (!block || !*block)
        return nullptr;
    Block* in = *block;
    *block = nullptr;
    if (in->m_Flags & (Block::FLAG_DISCONTINUITY | Block::FLAG_CORRUPTED)) {
        delete in;
        return nullptr;
    }
    const int lengthSize = stream->hevc.nalLengthSize;
    Block* out = nullptr;
    // Points to where the next result is linked, so appending does not walk the chain again.
    Block** tail = &out;
    const uint8_t* p = in->m_pData;
    int64_t left = in->m_Length;
    while (lengthSize > 0 && left >= lengthSize) {
        int64_t length = 0;
        // The prefix is big-endian: with four bytes, 00 00 01 2C gives 300.
        for (int i = 0; i < lengthSize; ++i)
            length = (length << 8) | p[i];
        p += lengthSize;
        left -= lengthSize;
        // An empty or overlong unit means that the framing is lost, and the rest of the block is
        // skipped. Results gathered before it are still returned.
        if (length <= 0 || length > left)
            break;
        // The prefix is replaced by a four-byte start code, the same form that PacketizeStartCodes
        // delivers, so the parser sees one layout in both modes.
        Block* unit = new Block(int(4 + length));
        static const uint8_t startCode[4] = {0, 0, 0, 1};
        std::memcpy(unit->m_pData, startCode, 4);
        std::memcpy(unit->m_pData + 4, p, size_t(length));
        // The units of one block all carry its times.
        unit->m_Pts = in->m_Pts;
        unit->m_Dts = in->m_Dts;
        p += length;
        left -= length;
        // Not every unit completes a picture, and one block may complete several; they leave
        // together as a chain.
        if (Block* result = ParseNALBlockHEVC(stream, unit))
            ChainLastAppend(&tail, result);
    }
    // The units hold their own copies, so the input can go. *block stays null, as the whole block
    // is handled in one call.
    delete in;
    return out;
}
