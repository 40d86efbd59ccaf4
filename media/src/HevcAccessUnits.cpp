#include "media/src/HevcAccessUnits.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/BitReader.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/Packetizer.h"
#include <algorithm>

struct HevcVps
{
    bool timingInfoPresent = false;
    uint32_t numUnitsInTick = 0;
    uint32_t timeScale = 0;
};

struct HevcSps
{
    uint32_t vpsId = 0;
    uint32_t spsId = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t log2MinCbMinus3 = 0;
    uint32_t log2DiffMaxMinCb = 0;
    bool vuiPresent = false;
    bool fullRange = false;
    uint32_t colourPrimaries = 2;
    uint32_t transfer = 2;
    uint32_t matrix = 2;
    bool vuiTimingPresent = false;
    uint32_t vuiNumUnitsInTick = 0;
    uint32_t vuiTimeScale = 0;
};

struct HevcPps
{
    uint32_t spsId = 0;
    bool dependentSliceSegmentsEnabled = false;
    bool outputFlagPresent = false;
    uint32_t numExtraSliceHeaderBits = 0;
};

HevcState::HevcState() = default;
HevcState::~HevcState()
{
    ChainRelease(pending);
}

namespace {
bool ProfileTierLevel(BitReader* r, int maxSubLayersMinus1)
{
    auto profile = [r]() {
        if (BitsRemaining(r) < 88)
            return false;
        SkipBits(r, 2 + 1); // profile space, tier
        const uint32_t idc = ReadBits(r, 5);
        const uint32_t compat = ReadBits(r, 32);
        SkipBits(r, 4);
        bool range = idc >= 4 && idc <= 7;
        for (int j = 4; j <= 7; ++j)
            range = range || ((compat >> (31 - j)) & 1);
        if (range) {
            SkipBits(r, 9);
            SkipBits(r, 2);
            SkipBits(r, 32);
        } else {
            SkipBits(r, 11);
            SkipBits(r, 32);
        }
        SkipBits(r, 1);
        return true;
    };
    if (!profile())
        return false;
    SkipBits(r, 8); // general_level_idc
    if (maxSubLayersMinus1 > 0) {
        if (BitsRemaining(r) < 16)
            return false;
        bool profilePresent[8] = {false};
        bool levelPresent[8] = {false};
        for (int i = 0; i < 8; ++i) {
            if (i < maxSubLayersMinus1) {
                profilePresent[i] = ReadBit(r) != 0;
                levelPresent[i] = ReadBit(r) != 0;
            } else {
                SkipBits(r, 2);
            }
        }
        for (int i = 0; i < maxSubLayersMinus1; ++i) {
            if (profilePresent[i] && !profile())
                return false;
            if (levelPresent[i]) {
                if (BitsRemaining(r) < 8)
                    return false;
                SkipBits(r, 8);
            }
        }
    }
    return true;
}

void SubLayerOrdering(BitReader* r, int maxSubLayersMinus1)
{
    const bool all = ReadBit(r) != 0;
    for (int i = all ? 0 : maxSubLayersMinus1; i <= maxSubLayersMinus1; ++i) {
        ReadUE(r);
        ReadUE(r);
        ReadUE(r);
    }
}

bool ScalingListData(BitReader* r)
{
    if (BitsRemaining(r) < 16)
        return false;
    for (int size = 0; size < 4; ++size) {
        for (int matrix = 0; matrix < 6; matrix += size == 3 ? 3 : 1) {
            if (!ReadBit(r)) {
                ReadUE(r);
            } else {
                const int count = std::min(64, 1 << (4 + 2 * size));
                if (size > 1)
                    ReadSE(r);
                for (int i = 0; i < count; ++i)
                    ReadSE(r);
            }
        }
    }
    return true;
}

bool ShortTermRefPicSet(BitReader* r, uint32_t index, uint32_t count, uint32_t* pictures)
{
    bool predict = index > 0 && ReadBit(r);
    if (predict) {
        uint32_t deltaIndexMinus1 = 0;
        if (index == count) {
            deltaIndexMinus1 = ReadUE(r);
            if (deltaIndexMinus1 >= index)
                return false;
        }
        SkipBits(r, 1); // sign
        ReadUE(r);
        const uint32_t ref = index - (deltaIndexMinus1 + 1);
        uint32_t n = 0;
        for (uint32_t j = 0; j <= pictures[ref]; ++j) {
            const bool used = ReadBit(r) != 0;
            bool useDelta = true;
            if (!used)
                useDelta = ReadBit(r) != 0;
            if (used || useDelta)
                ++n;
        }
        pictures[index] = std::min<uint32_t>(n, 32);
    } else {
        const uint32_t negative = ReadUE(r);
        const uint32_t positive = ReadUE(r);
        if (negative > 16 || positive > 16)
            return false;
        for (uint32_t j = 0; j < negative + positive; ++j) {
            ReadUE(r);
            SkipBits(r, 1);
        }
        pictures[index] = negative + positive;
    }
    return true;
}

bool DecodeVui(BitReader* r, HevcSps* sps)
{
    if (BitsRemaining(r) < 10)
        return false;
    if (ReadBit(r) && ReadBits(r, 8) == 255)
        SkipBits(r, 32);
    if (ReadBit(r))
        SkipBits(r, 1);
    if (ReadBit(r)) {
        SkipBits(r, 3);
        sps->fullRange = ReadBit(r) != 0;
        if (ReadBit(r)) {
            sps->colourPrimaries = ReadBits(r, 8);
            sps->transfer = ReadBits(r, 8);
            sps->matrix = ReadBits(r, 8);
        }
    }
    if (ReadBit(r)) {
        ReadUE(r);
        ReadUE(r);
    }
    SkipBits(r, 3);
    if (ReadBit(r)) {
        for (int i = 0; i < 4; ++i)
            ReadUE(r);
    }
    if (BitsRemaining(r) < 3)
        return false;
    sps->vuiTimingPresent = ReadBit(r) != 0;
    if (sps->vuiTimingPresent) {
        sps->vuiNumUnitsInTick = ReadBits(r, 32);
        sps->vuiTimeScale = ReadBits(r, 32);
    }
    return BitsRemaining(r) > 0;
}

bool DecodeVps(BitReader* r, HevcVps* vps)
{
    if (BitsRemaining(r) < 134)
        return false;
    SkipBits(r, 4 + 2);
    SkipBits(r, 6);
    const int subLayers = int(ReadBits(r, 3));
    SkipBits(r, 1 + 16);
    if (!ProfileTierLevel(r, subLayers))
        return false;
    SubLayerOrdering(r, subLayers);
    if (BitsRemaining(r) < 10)
        return false;
    const uint32_t maxLayerId = ReadBits(r, 6);
    const uint32_t sets = ReadUE(r);
    if (sets > 1023)
        return false;
    for (uint32_t i = 0; i < sets; ++i)
        SkipBits(r, int(maxLayerId + 1));
    if (BitsRemaining(r) < 2)
        return false;
    vps->timingInfoPresent = ReadBit(r) != 0;
    if (vps->timingInfoPresent) {
        vps->numUnitsInTick = ReadBits(r, 32);
        vps->timeScale = ReadBits(r, 32);
    }
    return BitsRemaining(r) > 0;
}

bool DecodeSps(BitReader* r, HevcSps* sps)
{
    sps->vpsId = ReadBits(r, 4);
    const int subLayers = int(ReadBits(r, 3));
    SkipBits(r, 1);
    if (!ProfileTierLevel(r, subLayers))
        return false;
    sps->spsId = ReadUE(r);
    if (sps->spsId >= 16)
        return false;
    if (ReadUE(r) == 3)
        SkipBits(r, 1);
    sps->width = ReadUE(r);
    sps->height = ReadUE(r);
    if (sps->width == 0 || sps->height == 0)
        return false;
    if (ReadBit(r)) {
        for (int i = 0; i < 4; ++i)
            ReadUE(r);
    }
    ReadUE(r);
    ReadUE(r);
    const uint32_t log2MaxPocLsbMinus4 = ReadUE(r);
    if (BitsRemaining(r) < 4)
        return false;
    SubLayerOrdering(r, subLayers);
    sps->log2MinCbMinus3 = ReadUE(r);
    sps->log2DiffMaxMinCb = ReadUE(r);
    ReadUE(r);
    if (BitsRemaining(r) < 1)
        return false;
    ReadUE(r);
    ReadUE(r);
    ReadUE(r);
    if (ReadBit(r) && ReadBit(r) && !ScalingListData(r))
        return false;
    SkipBits(r, 2); // amp, sample adaptive offset
    if (ReadBit(r)) {
        SkipBits(r, 8);
        ReadUE(r);
        ReadUE(r);
        SkipBits(r, 1);
    }
    const uint32_t sets = ReadUE(r);
    if (sets > 65)
        return false;
    uint32_t pictures[66] = {0};
    for (uint32_t i = 0; i < sets; ++i) {
        if (!ShortTermRefPicSet(r, i, sets, pictures))
            return false;
    }
    if (ReadBit(r)) {
        const uint32_t longTerm = ReadUE(r);
        if (longTerm > 33)
            return false;
        for (uint32_t i = 0; i < longTerm; ++i)
            SkipBits(r, int(log2MaxPocLsbMinus4 + 4 + 1));
    }
    SkipBits(r, 2);
    if (BitsRemaining(r) < 1)
        return false;
    sps->vuiPresent = ReadBit(r) != 0;
    if (sps->vuiPresent)
        return DecodeVui(r, sps);
    return true;
}

bool DecodePps(BitReader* r, HevcPps* pps)
{
    if (BitsRemaining(r) < 1)
        return false;
    if (ReadUE(r) >= 64)
        return false;
    if (BitsRemaining(r) < 1)
        return false;
    pps->spsId = ReadUE(r);
    if (pps->spsId >= 16)
        return false;
    pps->dependentSliceSegmentsEnabled = ReadBit(r) != 0;
    pps->outputFlagPresent = ReadBit(r) != 0;
    pps->numExtraSliceHeaderBits = ReadBits(r, 3);
    SkipBits(r, 2);
    ReadUE(r);
    ReadUE(r);
    ReadSE(r);
    SkipBits(r, 2);
    if (ReadBit(r))
        ReadUE(r);
    if (BitsRemaining(r) < 1)
        return false;
    ReadSE(r);
    ReadSE(r);
    SkipBits(r, 4);
    const bool tiles = ReadBit(r) != 0;
    SkipBits(r, 1); // entropy coding sync
    if (tiles) {
        const uint32_t columns = ReadUE(r);
        const uint32_t rows = ReadUE(r);
        if (columns > 1024 || rows > 1024)
            return false;
        if (!ReadBit(r)) {
            for (uint32_t i = 0; i < columns; ++i)
                ReadUE(r);
            for (uint32_t i = 0; i < rows; ++i)
                ReadUE(r);
        }
        SkipBits(r, 1);
    }
    SkipBits(r, 1);
    if (ReadBit(r)) {
        SkipBits(r, 1);
        if (!ReadBit(r)) {
            ReadSE(r);
            ReadSE(r);
        }
    }
    if (ReadBit(r) && !ScalingListData(r))
        return false;
    SkipBits(r, 1);
    ReadUE(r);
    if (BitsRemaining(r) < 1)
        return false;
    SkipBits(r, 1); // slice header extension
    if (ReadBit(r)) {
        if (BitsRemaining(r) < 5)
            return false;
        SkipBits(r, 3 + 5);
    }
    return true;
}

// Start of the payload behind the start code and the two-byte header; null when no start
// code opens the unit.
bool OpenPayload(const Block* unit, BitReader* r)
{
    const uint8_t* p = unit->m_pData;
    const uint8_t* end = p + unit->m_Length;
    int zeros = 0;
    while (p < end && *p == 0) {
        ++zeros;
        ++p;
    }
    if (zeros < 2 || p >= end || *p != 1)
        return false;
    ++p;
    BitReaderInit(r, p, int(end - p));
    BitReaderSkipEmulation(r);
    return true;
}

void TakeFrameRateAndColour(Mpeg4Stream* stream, const HevcSps& sps)
{
    VideoFormatInfo& video = stream->format.video;
    const HevcState& h = stream->hevc;
    if (sps.vuiPresent && sps.vuiTimingPresent) {
        video.frameRateBase = int(sps.vuiNumUnitsInTick);
        video.frameRate = int(sps.vuiTimeScale);
    } else if (sps.vpsId < 16 && h.vps[sps.vpsId] && h.vps[sps.vpsId]->timingInfoPresent) {
        video.frameRateBase = int(h.vps[sps.vpsId]->numUnitsInTick);
        video.frameRate = int(h.vps[sps.vpsId]->timeScale);
    }
    if (!sps.vuiPresent)
        return;
    switch (sps.colourPrimaries) {
    case 1:
        video.colourPrimaries = 3;
        break;
    case 5:
    case 6:
    case 7:
        video.colourPrimaries = 2;
        break;
    case 9:
        video.colourPrimaries = 4;
        break;
    default:
        video.colourPrimaries = 0;
        break;
    }
    switch (sps.transfer) {
    case 1:
    case 6:
    case 14:
    case 15:
        video.transfer = 3;
        break;
    case 4:
        video.transfer = 2;
        break;
    case 8:
        video.transfer = 1;
        break;
    default:
        video.transfer = 0;
        break;
    }
    switch (sps.matrix) {
    case 1:
        video.matrix = 2;
        break;
    case 5:
    case 6:
        video.matrix = 1;
        break;
    case 9:
    case 10:
        video.matrix = 3;
        break;
    default:
        video.matrix = 0;
        break;
    }
    video.fullRange = sps.fullRange;
}

uint32_t HevcSliceTypeFlag(const HevcState& h, const Block* unit, int t)
{
    BitReader r;
    if (!OpenPayload(unit, &r))
        return Block::FLAG_TYPE_B;
    SkipBits(&r, 16); // NAL header
    if (BitsRemaining(&r) < 3)
        return Block::FLAG_TYPE_B;
    const bool first = ReadBit(&r) != 0;
    if (t >= 16 && t <= 23)
        SkipBits(&r, 1);
    const uint32_t ppsId = ReadUE(&r);
    if (ppsId >= 64 || !h.pps[ppsId])
        return Block::FLAG_TYPE_B;
    const HevcPps& pps = *h.pps[ppsId];
    bool dependent = false;
    if (!first) {
        if (pps.dependentSliceSegmentsEnabled)
            dependent = ReadBit(&r) != 0;
        if (pps.spsId >= 16 || !h.sps[pps.spsId])
            return Block::FLAG_TYPE_B;
        const HevcSps& sps = *h.sps[pps.spsId];
        const uint32_t ctbLog2 = sps.log2MinCbMinus3 + 3 + sps.log2DiffMaxMinCb;
        if (ctbLog2 > 31)
            return Block::FLAG_TYPE_B;
        const uint64_t ctb = uint64_t(1) << ctbLog2;
        const uint64_t ctbs = ((sps.width + ctb - 1) / ctb) * ((sps.height + ctb - 1) / ctb);
        int bits = 0;
        while ((uint64_t(1) << bits) < ctbs && bits < 63)
            ++bits;
        SkipBits(&r, bits);
    }
    if (dependent)
        return 0;
    SkipBits(&r, int(pps.numExtraSliceHeaderBits));
    const uint32_t sliceType = ReadUE(&r);
    if (sliceType > 2)
        return Block::FLAG_TYPE_B;
    if (pps.outputFlagPresent)
        SkipBits(&r, 1);
    if (BitsRemaining(&r) <= 0)
        return Block::FLAG_TYPE_B;
    return sliceType == 1 ? Block::FLAG_TYPE_P : Block::FLAG_TYPE_B;
}

void HevcReleasePending(HevcState* h)
{
    ChainRelease(h->pending);
    h->pending = nullptr;
    h->pendingBytes = 0;
}

Block* TakePending(HevcState* h)
{
    Block* picture = ChainGather(h->pending);
    h->pending = nullptr;
    h->pendingBytes = 0;
    return picture;
}

void HevcAppendPending(HevcState* h, Block* unit)
{
    if (h->pendingBytes + unit->m_Length > kMaxPendingPictureBytes) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "HEVC picture over %lld bytes dropped",
                 static_cast<long long>(kMaxPendingPictureBytes));
        HevcReleasePending(h);
    }
    h->pendingBytes += unit->m_Length;
    ChainAppend(&h->pending, unit);
}
} // namespace

bool InsertXPS(Mpeg4Stream* stream, int nalType, int id, const Block* unit)
{
    HevcState& h = stream->hevc;
    if ((nalType == 32 && (id < 0 || id >= 16)) || (nalType == 33 && (id < 0 || id >= 16)) ||
        (nalType == 34 && (id < 0 || id >= 64)) || nalType < 32 || nalType > 34)
        return false;
    if (nalType == 32)
        h.vps[id].reset();
    else if (nalType == 33)
        h.sps[id].reset();
    else
        h.pps[id].reset();
    BitReader r;
    bool ok = OpenPayload(unit, &r);
    if (ok) {
        SkipBits(&r, 7);
        ok = ReadBits(&r, 6) <= 62;
        SkipBits(&r, 3);
    }
    if (nalType == 32) {
        auto vps = std::make_unique<HevcVps>();
        if (ok && DecodeVps(&r, vps.get())) {
            h.vps[id] = std::move(vps);
            return true;
        }
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed decoding VPS id %d", id);
    } else if (nalType == 33) {
        auto sps = std::make_unique<HevcSps>();
        if (ok && DecodeSps(&r, sps.get())) {
            h.sps[id] = std::move(sps);
            return true;
        }
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed decoding SPS id %d", id);
    } else {
        auto pps = std::make_unique<HevcPps>();
        if (ok && DecodePps(&r, pps.get())) {
            h.pps[id] = std::move(pps);
            return true;
        }
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed decoding PPS id %d", id);
    }
    return false;
}

Block* ParseNALBlockHEVC(Mpeg4Stream* stream, Block* unit)
{
    HevcState& h = stream->hevc;
    if (unit->m_Length <= 4) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "%d NAL too small", unit->m_Length);
        delete unit;
        return nullptr;
    }
    const uint8_t header = unit->m_pData[4];
    if (header & 0x80) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Forbidden zero bit not null, corrupted NAL");
        HevcReleasePending(&h);
        delete unit;
        return nullptr;
    }
    const int t = (header >> 1) & 0x3F;
    if (t >= 32) {
        if (t <= 34) {
            BitReader r;
            int id = -1;
            if (OpenPayload(unit, &r)) {
                SkipBits(&r, 16);
                id = t == 34 ? int(std::min<uint32_t>(ReadUE(&r), 0x7FFFFFFF)) : int(ReadBits(&r, 4));
            }
            if (InsertXPS(stream, t, id, unit) && t == 33 && stream->format.video.frameRateBase == 0)
                TakeFrameRateAndColour(stream, *h.sps[id]);
        }
        if (!h.pending)
            return unit;
        Block* picture = TakePending(&h);
        if (!picture)
            return unit;
        picture->m_pNext = unit;
        return picture;
    }
    // Slice segments.
    int zeros = 0;
    while (zeros < unit->m_Length && unit->m_pData[zeros] == 0)
        ++zeros;
    if (zeros < 2 || zeros >= unit->m_Length || unit->m_pData[zeros] != 1 || unit->m_Length - zeros - 1 < 3) {
        HevcAppendPending(&h, unit);
        return nullptr;
    }
    Block* result = nullptr;
    const bool firstSegment = (unit->m_pData[zeros + 3] & 0x80) != 0;
    if (firstSegment) {
        if (h.pending)
            result = TakePending(&h);
        if (t >= 16 && t <= 21)
            unit->m_Flags |= Block::FLAG_TYPE_I;
        else
            unit->m_Flags |= HevcSliceTypeFlag(h, unit, t);
    }
    HevcAppendPending(&h, unit);
    return result;
}

bool IsHevcConfigurationRecord(const QByteArray& extra)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(extra.constData());
    return extra.size() >= 23 && p[0] == 1 && (p[13] & 0xF0) == 0xF0 && (p[15] & 0xFC) == 0xFC &&
           (p[16] & 0xFC) == 0xFC && (p[17] & 0xF8) == 0xF8 && (p[18] & 0xF8) == 0xF8 && (p[21] & 3) != 2;
}

QByteArray ConvertConfigurationRecord(const QByteArray& record, int* nalLengthSize)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(record.constData());
    const int size = record.size();
    if (size <= 22 || (p[21] & 3) == 2)
        return QByteArray();
    const int lengthSize = (p[21] & 3) + 1;
    QByteArray out;
    int at = 23;
    const int arrays = p[22];
    for (int a = 0; a < arrays; ++a) {
        if (at + 3 > size)
            return QByteArray();
        const int count = (p[at + 1] << 8) | p[at + 2];
        at += 3;
        for (int n = 0; n < count; ++n) {
            if (at + 2 > size)
                return QByteArray();
            const int length = (p[at] << 8) | p[at + 1];
            at += 2;
            if (at + length > size)
                return QByteArray();
            out.append("\x00\x00\x00\x01", 4);
            out.append(reinterpret_cast<const char*>(p + at), length);
            at += length;
        }
    }
    if (nalLengthSize)
        *nalLengthSize = lengthSize;
    return out;
}

void ResetHEVC(Mpeg4Stream* stream)
{
    HevcReleasePending(&stream->hevc);
}

void CloseHEVC(Mpeg4Stream* stream)
{
    HevcState& h = stream->hevc;
    HevcReleasePending(&h);
    for (auto& v : h.vps)
        v.reset();
    for (auto& s : h.sps)
        s.reset();
    for (auto& p : h.pps)
        p.reset();
}
