#include "media/src/H264AccessUnits.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/BitReader.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/Packetizer.h"
#include <QJsonObject>
#include <algorithm>

namespace {
constexpr int kNalHeader = 4; // behind 00 00 00 01

void ReleasePending(H264State* h)
{
    ChainRelease(h->pending);
    h->pending = nullptr;
    h->pendingBytes = 0;
}

void AppendPending(H264State* h, Block* unit)
{
    if (h->pendingBytes + unit->m_Length > kMaxPendingPictureBytes) {
        // A stream without I pictures would otherwise hold its pictures for ever.
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "H.264 data held back without an I picture over %lld bytes dropped",
                 static_cast<long long>(kMaxPendingPictureBytes));
        ReleasePending(h);
    }
    h->pendingBytes += unit->m_Length;
    ChainAppend(&h->pending, unit);
}

uint32_t SliceTypeFlag(uint32_t sliceType)
{
    switch (sliceType) {
    case 2:
    case 7:
    case 4:
    case 9:
        return Block::FLAG_TYPE_I;
    case 1:
    case 6:
        return Block::FLAG_TYPE_B;
    case 0:
    case 5:
    case 3:
    case 8:
        return Block::FLAG_TYPE_P;
    default:
        return 0;
    }
}

Block* OutputPicture(Mpeg4Stream* stream)
{
    H264State& h = stream->h264;
    if (!h.headerSent && h.lastSlice.typeFlag != Block::FLAG_TYPE_I)
        return nullptr;
    Block* chain = nullptr;
    Block** tail = &chain;
    if (h.lastSlice.typeFlag == Block::FLAG_TYPE_I && h.haveSps && h.havePps) {
        for (Block* sps : h.sps) {
            if (sps)
                ChainLastAppend(&tail, BlockDuplicate(sps));
        }
        for (Block* pps : h.pps) {
            if (pps)
                ChainLastAppend(&tail, BlockDuplicate(pps));
        }
        if (chain)
            h.headerSent = true;
    }
    ChainLastAppend(&tail, h.pending);
    Block* picture = ChainGather(chain);
    if (picture) {
        picture->m_Pts = h.pendingPts;
        picture->m_Dts = h.pendingDts;
        picture->m_Flags |= uint32_t(h.lastSlice.typeFlag);
    }
    h.lastSlice.typeFlag = 0;
    h.pending = nullptr;
    h.pendingBytes = 0;
    h.pendingPts = -1;
    h.pendingDts = -1;
    h.sliceSeen = false;
    return picture;
}

void SkipScalingList(BitReader* r, int size)
{
    int last = 8;
    int next = 8;
    for (int j = 0; j < size; ++j) {
        if (next != 0) {
            const int delta = ReadSE(r);
            next = (last + delta + 256) % 256;
        }
        last = next == 0 ? last : next;
    }
}

void KeepSps(Mpeg4Stream* stream, Block* unit)
{
    H264State& h = stream->h264;
    std::vector<uint8_t> rbsp = CopyWithoutEmulation(unit->m_pData + kNalHeader + 1, unit->m_Length - kNalHeader - 1);
    BitReader r;
    BitReaderInit(&r, rbsp.data(), int(rbsp.size()));
    const uint32_t profile = ReadBits(&r, 8);
    SkipBits(&r, 16);
    const uint32_t id = ReadUE(&r);
    if (id >= 32) {
        delete unit;
        return;
    }
    if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83 ||
        profile == 86) {
        const uint32_t chroma = ReadUE(&r);
        if (chroma == 3)
            SkipBits(&r, 1);
        ReadUE(&r);
        ReadUE(&r);
        SkipBits(&r, 1);
        if (ReadBit(&r)) {
            const int lists = chroma == 3 ? 12 : 8;
            for (int i = 0; i < lists; ++i) {
                if (ReadBit(&r))
                    SkipScalingList(&r, i < 6 ? 16 : 64);
            }
        }
    }
    h.log2MaxFrameNumMinus4 = int(std::min<uint32_t>(ReadUE(&r), 12));
    h.pocType = int(ReadUE(&r));
    if (h.pocType == 0) {
        h.log2MaxPocLsbMinus4 = int(std::min<uint32_t>(ReadUE(&r), 12));
    } else if (h.pocType == 1) {
        h.deltaPocAlwaysZero = ReadBit(&r) != 0;
        ReadSE(&r);
        ReadSE(&r);
        const uint32_t cycle = ReadUE(&r);
        for (uint32_t i = 0; i < cycle && i < 256; ++i)
            ReadSE(&r);
    }
    ReadUE(&r); // max_num_ref_frames
    SkipBits(&r, 1);
    VideoFormatInfo& video = stream->format.video;
    video.width = int((uint64_t(ReadUE(&r)) + 1) * 16);
    video.height = int((uint64_t(ReadUE(&r)) + 1) * 16);
    h.frameMbsOnly = ReadBit(&r) != 0;
    if (!h.frameMbsOnly)
        SkipBits(&r, 1);
    SkipBits(&r, 1); // direct_8x8_inference_flag
    if (ReadBit(&r)) {
        for (int i = 0; i < 4; ++i)
            ReadUE(&r);
    }
    if (ReadBit(&r) && ReadBit(&r)) {
        static const int sar[17][2] = {{0, 0},   {1, 1},    {12, 11}, {10, 11}, {16, 11}, {40, 33},
                                       {24, 11}, {20, 11},  {32, 11}, {80, 33}, {18, 11}, {15, 11},
                                       {64, 33}, {160, 99}, {4, 3},   {3, 2},   {2, 1}};
        const uint32_t idc = ReadBits(&r, 8);
        int64_t sarW = 0;
        int64_t sarH = 0;
        if (idc <= 16) {
            sarW = sar[idc][0];
            sarH = sar[idc][1];
        } else if (idc == 255) {
            sarW = ReadBits(&r, 16);
            sarH = ReadBits(&r, 16);
        }
        if (sarH != 0 && video.height > 0)
            video.aspect = int(sarW * video.width * 432000 / (sarH * video.height));
        else
            video.aspect = 432000;
    }
    h.haveSps = true;
    delete h.sps[id];
    h.sps[id] = unit;
}

void KeepPps(Mpeg4Stream* stream, Block* unit)
{
    H264State& h = stream->h264;
    BitReader r;
    BitReaderInit(&r, unit->m_pData + kNalHeader + 1, unit->m_Length - kNalHeader - 1);
    const uint32_t ppsId = ReadUE(&r);
    const uint32_t spsId = ReadUE(&r);
    if (ppsId >= 256 || spsId >= 32) {
        delete unit;
        return;
    }
    SkipBits(&r, 1);
    h.bottomFieldPicOrderPresent = ReadBit(&r) != 0;
    h.havePps = true;
    delete h.pps[ppsId];
    h.pps[ppsId] = unit;
}

H264SliceInfo ParseSliceHeader(const H264State& h, const Block* unit, int nalType, int nalRefIdc)
{
    H264SliceInfo s;
    s.nalType = nalType;
    s.nalRefIdc = nalRefIdc;
    const int available = unit->m_Length - kNalHeader - 1;
    std::vector<uint8_t> rbsp = CopyWithoutEmulation(unit->m_pData + kNalHeader + 1, std::min(available, 60));
    BitReader r;
    BitReaderInit(&r, rbsp.data(), int(rbsp.size()));
    ReadUE(&r); // first_mb_in_slice
    s.typeFlag = int32_t(SliceTypeFlag(ReadUE(&r)));
    s.ppsId = int32_t(ReadUE(&r));
    s.frameNum = int32_t(ReadBits(&r, h.log2MaxFrameNumMinus4 + 4));
    if (!h.frameMbsOnly) {
        s.fieldPic = int32_t(ReadBit(&r));
        if (s.fieldPic)
            s.bottomField = int32_t(ReadBit(&r));
    } else {
        s.fieldPic = 0;
        s.bottomField = -1;
    }
    s.idrPicId = nalType == 5 ? int32_t(ReadUE(&r)) : h.lastSlice.idrPicId;
    if (h.pocType == 0) {
        s.pocLsb = int32_t(ReadBits(&r, h.log2MaxPocLsbMinus4 + 4));
        if (h.bottomFieldPicOrderPresent && !s.fieldPic)
            s.deltaPocBottom = ReadSE(&r);
    } else if (h.pocType == 1 && !h.deltaPocAlwaysZero) {
        s.deltaPoc0 = ReadSE(&r);
        if (h.bottomFieldPicOrderPresent && !s.fieldPic)
            s.deltaPoc1 = ReadSE(&r);
    }
    return s;
}

bool StartsNewPicture(const H264State& h, const H264SliceInfo& s, bool receivePocZero)
{
    const H264SliceInfo& p = h.lastSlice;
    if (s.frameNum != p.frameNum || s.ppsId != p.ppsId || s.fieldPic != p.fieldPic || s.nalRefIdc != p.nalRefIdc)
        return true;
    if (s.bottomField != -1 && p.bottomField != -1 && s.bottomField != p.bottomField)
        return true;
    if (h.pocType == 0 && (s.pocLsb != p.pocLsb || s.deltaPocBottom != p.deltaPocBottom))
        return true;
    if (receivePocZero) {
        if ((s.pocLsb == 0 && p.pocLsb == 0) || (s.deltaPocBottom == 0 && p.deltaPocBottom == 0))
            return true;
    } else if (h.pocType == 1 && (s.deltaPoc0 != p.deltaPoc0 || s.deltaPoc1 != p.deltaPoc1)) {
        return true;
    }
    if ((s.nalType == 5 || p.nalType == 5) && (s.nalType != p.nalType || s.idrPicId != p.idrPicId))
        return true;
    return false;
}

bool ReceivePocZero(const Mpeg4Stream* stream)
{
    if (!stream->options.isObject())
        return false;
    const QJsonValue v = stream->options.toObject().value(QStringLiteral("blReceivePocZero"));
    return v.isBool() && v.toBool();
}
} // namespace

Block* ParseNALBlockH264(Mpeg4Stream* stream, Block* unit, bool* usedTimes)
{
    *usedTimes = false;
    H264State& h = stream->h264;
    if (unit->m_Length <= kNalHeader) {
        delete unit;
        return nullptr;
    }
    const int header = unit->m_pData[kNalHeader];
    const int t = header & 0x1F;
    const int nalRefIdc = (header >> 5) & 3;
    const bool haveSets = h.haveSps && h.havePps;
    Block* picture = nullptr;
    if (h.sliceSeen && !haveSets) {
        ReleasePending(&h);
        h.sliceSeen = false;
        h.lastSlice.typeFlag = 0;
    }
    const int64_t unitPts = unit->m_Pts;
    const int64_t unitDts = unit->m_Dts;
    if (!haveSets && t >= 1 && t <= 5) {
        h.sliceSeen = true;
        AppendPending(&h, unit);
    } else if (t >= 1 && t <= 5) {
        const H264SliceInfo slice = ParseSliceHeader(h, unit, t, nalRefIdc);
        if (h.sliceSeen && StartsNewPicture(h, slice, ReceivePocZero(stream)))
            picture = OutputPicture(stream);
        // A picture held back for want of an I picture keeps its own time stamps.
        h.lastSlice = slice;
        h.sliceSeen = true;
        AppendPending(&h, unit);
    } else if (t == 7 || t == 8) {
        if (h.sliceSeen)
            picture = OutputPicture(stream);
        if (t == 7)
            KeepSps(stream, unit);
        else
            KeepPps(stream, unit);
        return picture;
    } else if (t == 6 || t == 9 || (t >= 13 && t <= 18)) {
        if (h.sliceSeen)
            picture = OutputPicture(stream);
        AppendPending(&h, unit);
    } else {
        AppendPending(&h, unit);
    }
    if (h.pendingPts == -1 && h.pendingDts == -1) {
        h.pendingPts = unitPts;
        h.pendingDts = unitDts;
        *usedTimes = true;
    }
    return picture;
}

void OpenH264(Mpeg4Stream* stream)
{
    CloseH264(stream);
    H264State& h = stream->h264;
    h.haveSps = h.havePps = h.headerSent = h.sliceSeen = false;
    h.pendingPts = h.pendingDts = -1;
    h.lastSlice = H264SliceInfo();
}

void ResetH264(Mpeg4Stream* stream, bool damaged)
{
    H264State& h = stream->h264;
    if (damaged) {
        ReleasePending(&h);
        h.lastSlice.typeFlag = 0;
        h.sliceSeen = false;
    }
    h.pendingPts = -1;
    h.pendingDts = -1;
}

void CloseH264(Mpeg4Stream* stream)
{
    H264State& h = stream->h264;
    ReleasePending(&h);
    for (Block*& b : h.sps) {
        delete b;
        b = nullptr;
    }
    for (Block*& b : h.pps) {
        delete b;
        b = nullptr;
    }
}
