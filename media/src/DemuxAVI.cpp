#include "media/src/DemuxAVI.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/EsFormat.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t kIndexStep = 16384;
// Entries one track may index: far beyond any real file, small enough to bound memory.
constexpr size_t kMaxIndexEntries = 64 * 1024 * 1024 / sizeof(DemuxAVI::IndexEntry) * 16;
constexpr int64_t kAheadLimitUs = -25000;

uint16_t AviLe16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t AviLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint32_t Even32(uint32_t x)
{
    return x + (x & 1);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int64_t ChunksFor(const DemuxAVI::Track& t, int64_t us)
{
    if (t.scale == 0)
        return 0;
    return us * t.rate / t.scale / 1000000;
}

int64_t BytesFor(const DemuxAVI::Track& t, int64_t us)
{
    if (t.scale == 0)
        return 0;
    return int64_t(t.sampleSize) * (us * t.rate / t.scale / 1000000);
}

// MPEG-4 Part 2 video comes under many tags ("FMP4" as ffmpeg writes it, "XVID", DivX 5's
// "DX50"...); the decoder's codec map knows the family as "mp4v". Tags it knows itself
// ("DIVX", "MP4S", "M4S2" and their lower-case forms) stay as they are.
uint32_t VideoCodecOfTag(uint32_t tag)
{
    static const char kMpeg4Tags[][5] = {"FMP4", "XVID", "XVIX", "DX50", "3IV2", "FVFW", "RMP4", "SMP4", "UMP4",
                                         "WV1F", "DM4V", "M4CC", "HDX4", "BLZ0", "DXGM", "SEDG", "MP4V"};
    char upper[4];
    for (int i = 0; i < 4; ++i)
        upper[i] = char(std::toupper(int((tag >> (8 * i)) & 0xFF)));
    for (const char* known : kMpeg4Tags) {
        if (std::memcmp(upper, known, 4) == 0)
            return FourCC::MP4V;
    }
    return tag;
}

int64_t TimeOfUnits(const DemuxAVI::Track& t, int64_t n)
{
    if (t.rate == 0)
        return 0;
    if (t.sampleSize)
        return n * t.scale * 1000000 / t.rate / t.sampleSize;
    return n * t.scale * 1000000 / t.rate;
}

uint32_t Blocks(uint32_t length, uint32_t blockSize)
{
    return blockSize == 0 ? 1 : (length + blockSize - 1) / blockSize;
}
} // namespace

DemuxAVI::DemuxAVI(GlobalInfoBase* registry) : DemuxBase(QStringLiteral("DemuxAVI"), registry)
{
    RegisterModule();
}

DemuxAVI::~DemuxAVI()
{
    Close();
    UnregModule();
}

void DemuxAVI::ParseChunkId(uint32_t id, unsigned* stream, int* category)
{
    const char c0 = char(id), c1 = char(id >> 8), c2 = char(id >> 16), c3 = char(id >> 24);
    if (IsDigit(c0) && IsDigit(c1)) {
        *stream = unsigned((c0 - '0') * 10 + (c1 - '0'));
    } else {
        *stream = 100;
        *category = 0;
        return;
    }
    const char two[3] = {c2, c3, 0};
    if (!std::strcmp(two, "wb"))
        *category = 2;
    else if (!std::strcmp(two, "db") || !std::strcmp(two, "dc") || !std::strcmp(two, "AC"))
        *category = 1;
    else if (!std::strcmp(two, "tx") || !std::strcmp(two, "sb"))
        *category = 3;
    else if (!std::strcmp(two, "pc"))
        *category = 4;
    else
        *category = 0;
}

uint32_t DemuxAVI::AudioCodec(uint16_t tag, uint16_t bits)
{
    static const struct
    {
        uint16_t tag;
        uint32_t codec;
    } kTags[] = {{0x1, MakeFourCC('a', 'r', 'a', 'w')},
                 {0x2, MakeFourCC('m', 's', 0, 2)},
                 {0x3, MakeFourCC('a', 'f', 'l', 't')},
                 {0x6, MakeFourCC('a', 'l', 'a', 'w')},
                 {0x7, MakeFourCC('m', 'l', 'a', 'w')},
                 {0x11, MakeFourCC('m', 's', 0, 0x11)},
                 {0x22, 0x22u},
                 {0x31, MakeFourCC('a', 'g', 's', 'm')},
                 {0x45, MakeFourCC('g', '7', '2', '6')},
                 {0x55, MakeFourCC('m', 'p', 'g', 'a')},
                 {0x50, MakeFourCC('m', 'p', 'g', 'a')},
                 {0x2000, MakeFourCC('a', '5', '2', ' ')},
                 {0x160, MakeFourCC('w', 'm', 'a', '1')},
                 {0x161, MakeFourCC('w', 'm', 'a', '2')},
                 {0x162, MakeFourCC('w', 'm', 'a', 'p')},
                 {0xA, MakeFourCC('w', 'm', 'a', 's')},
                 {0x62, MakeFourCC('m', 's', 0, 'b')},
                 {0x2001, MakeFourCC('d', 't', 's', ' ')},
                 {0x8, MakeFourCC('d', 't', 's', ' ')},
                 {0x4143, MakeFourCC('m', 'p', '4', 'a')},
                 {0xFF, MakeFourCC('m', 'p', '4', 'a')},
                 {0x706D, MakeFourCC('m', 'p', '4', 'a')},
                 {0x566F, MakeFourCC('v', 'o', 'r', 'b')},
                 {0x674F, MakeFourCC('v', 'o', 'r', '1')},
                 {0x676F, MakeFourCC('v', 'o', '1', '+')},
                 {0x6750, MakeFourCC('v', 'o', 'r', '2')},
                 {0x6770, MakeFourCC('v', 'o', '2', '+')},
                 {0x6751, MakeFourCC('v', 'o', 'r', '3')},
                 {0x6771, MakeFourCC('v', 'o', '3', '+')},
                 {0xA109, MakeFourCC('s', 'p', 'x', ' ')},
                 {0x163, MakeFourCC('w', 'm', 'a', 'l')},
                 {0x61, MakeFourCC('m', 's', 0, 'a')}};
    uint32_t codec = MakeFourCC('u', 'n', 'd', 'f');
    for (const auto& t : kTags) {
        if (t.tag == tag) {
            codec = t.codec;
            break;
        }
    }
    // The decoder's codec map names PCM by sample width and mu-law "ulaw".
    if (codec == MakeFourCC('m', 'l', 'a', 'w'))
        return FourCC::ULAW;
    if (codec == MakeFourCC('a', 'r', 'a', 'w')) {
        switch (bits) {
        case 8:
            return MakeFourCC('u', '8', ' ', ' ');
        case 24:
            return MakeFourCC('s', '2', '4', 'l');
        case 32:
            return MakeFourCC('s', '3', '2', 'l');
        default:
            return MakeFourCC('s', '1', '6', 'l');
        }
    }
    return codec;
}

int64_t DemuxAVI::TrackTime(const Track& t)
{
    if (t.rate == 0)
        return 0;
    if (t.sampleSize) {
        uint64_t bytes = 0;
        if (t.currentEntry < t.index.size())
            bytes = t.index[t.currentEntry].lengthTotal;
        else if (!t.index.empty())
            bytes = t.index.back().lengthTotal + t.index.back().length;
        bytes += t.byteOffset;
        return int64_t(t.scale) * int64_t(bytes) * 1000000 / t.rate / t.sampleSize;
    }
    if (t.category == 2)
        return int64_t(t.scale) * t.blockNumber * 1000000 / t.rate;
    return int64_t(t.scale) * t.currentEntry * 1000000 / t.rate;
}

bool DemuxAVI::SelectedOdmlIndex(int track) const
{
    return track >= 0 && size_t(track) < m_OdmlSelected.size() && m_OdmlSelected[size_t(track)];
}

bool DemuxAVI::IndexAppend(Track* t, IndexEntry e)
{
    if (t->index.size() >= kMaxIndexEntries)
        return false;
    if (t->index.size() == t->index.capacity())
        t->index.reserve(t->index.size() + kIndexStep);
    e.lengthTotal = t->index.empty() ? 0 : t->index.back().lengthTotal + t->index.back().length;
    t->index.push_back(e);
    return true;
}

int DemuxAVI::Open(StreamBase* stream)
{
    m_pStream = stream;
    if (!m_pClock) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "No Clock Object specified");
        return MediaStatus::DEMUX_NO_THREAD;
    }
    if (!stream) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "pStream is NULL");
        return MediaStatus::DEMUX_NO_THREAD;
    }
    if (!stream->HasCapability(0x1)) {
        m_Seekable = false;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "AVI plugin discarded (unseekable)");
        return MediaStatus::DEMUX_NO_MODULE;
    }
    const uint8_t* p = nullptr;
    if (stream->Peek(&p, 200) < 200)
        return MediaStatus::DEMUX_ERROR;
    int at = -1;
    for (int i = 0; i <= 187; ++i) {
        if ((!std::memcmp(p + i, "RIFF", 4) && !std::memcmp(p + i + 8, "AVI ", 4)) ||
            (!std::memcmp(p + i, "ON2 ", 4) && !std::memcmp(p + i + 8, "ON2f", 4))) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return MediaStatus::DEMUX_ERROR;
    if (at > 0)
        stream->Read(nullptr, at);
    AVI_ReadRootChunks(stream, &m_Root);
    m_HaveTree = true;
    int riffs = AVI_CountChunks(&m_Root, AviFourCC("RIFF"));
    if (riffs > 1) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "multiple riff -> OpenDML ?");
        for (int i = 1; i < riffs; ++i) {
            AviChunk* r = AVI_FindChunk(&m_Root, AviFourCC("RIFF"), i);
            if (r && r->type == AviFourCC("AVIX")) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "detected OpenDML file");
                m_Odml = true;
                break;
            }
        }
    }
    AviChunk* riff = AVI_FindChunk(&m_Root, AviFourCC("RIFF"), 0);
    AviChunk* hdrl = AVI_FindChunk(riff, AviFourCC("hdrl"), 0);
    AviChunk* movi = AVI_FindChunk(riff, AviFourCC("movi"), 0);
    if (!hdrl || !movi) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "avi module discarded (invalid file)");
        FreeAll();
        return MediaStatus::DEMUX_ERROR;
    }
    AviChunk* avih = AVI_FindChunk(hdrl, AviFourCC("avih"), 0);
    if (!avih) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot find avih chunk");
        FreeAll();
        return MediaStatus::DEMUX_ERROR;
    }
    const int rc = OpenTracks(hdrl, avih);
    if (rc != MediaStatus::DEMUX_OK) {
        FreeAll();
        return rc;
    }
    m_MovieStart = int32_t(movi->pos);
    IndexLoad();
    MovieGetLength();
    if (stream->Seek(int64_t(movi->pos)) == MediaStatus::ACCESS_OK)
        stream->Read(nullptr, 12);
    m_FramePeriod = avih->avih[AVIH_US_PER_FRAME];
    m_MovieLengthMs = int64_t(avih->avih[AVIH_TOTAL_FRAMES]) * int64_t(m_FramePeriod) / 1000;
    SetModReady();
    return MediaStatus::DEMUX_OK;
}

int DemuxAVI::OpenTracks(AviChunk* hdrl, AviChunk* avih)
{
    const int count = AVI_CountChunks(hdrl, AviFourCC("strl"));
    if (uint32_t(count) != avih->avih[AVIH_STREAMS])
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "found %d stream but %d are declared", count,
                 int(avih->avih[AVIH_STREAMS]));
    if (count == 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "no stream defined!");
        return MediaStatus::DEMUX_ERROR;
    }
    const uint32_t flags = avih->avih[AVIH_FLAGS];
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "AVIH: %d stream, flags %s%s%s%s ", count,
             flags & 0x10 ? " HAS_INDEX" : "", flags & 0x20 ? " MUST_USE_INDEX" : "",
             flags & 0x100 ? " IS_INTERLEAVED" : "", flags & 0x800 ? " TRUST_CKTYPE" : "");
    m_Tracks.assign(size_t(count), Track());
    for (int i = 0; i < count; ++i) {
        Track& tk = m_Tracks[size_t(i)];
        tk.activated = true;
        AviChunk* strl = AVI_FindChunk(hdrl, AviFourCC("strl"), i);
        AviChunk* strh = AVI_FindChunk(strl, AviFourCC("strh"), 0);
        AviChunk* strf = AVI_FindChunk(strl, AviFourCC("strf"), 0);
        if (!strh || !strf || strf->format.isEmpty()) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "stream[%d] incomplete", i);
            tk.activated = false;
            continue;
        }
        tk.rate = int32_t(strh->strh[STRH_RATE]);
        tk.scale = int32_t(strh->strh[STRH_SCALE]);
        tk.sampleSize = strh->strh[STRH_SAMPLE_SIZE];
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] rate:%d scale:%d samplesize:%d", i, tk.rate,
                 tk.scale, int(tk.sampleSize));
        if (tk.rate <= 0 || tk.scale <= 0) {
            // Without a rate nothing of the stream has a time: it would never fall due, and
            // the file would play nothing for ever.
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "stream[%d] has no rate: not played", i);
            tk.activated = false;
            continue;
        }
        const auto* f = reinterpret_cast<const uint8_t*>(strf->format.constData());
        const uint32_t type = strh->strh[STRH_TYPE];
        EsFormat fmt;
        if (type == AviFourCC("auds") && strf->format.size() >= 18) {
            tk.category = 2;
            const uint16_t tag = AviLe16(f);
            const uint16_t channels = AviLe16(f + 2);
            const uint32_t rate = AviLe32(f + 4);
            const uint32_t avgBytes = AviLe32(f + 8);
            const uint16_t align = AviLe16(f + 12);
            const uint16_t bits = AviLe16(f + 14);
            const uint16_t extraSize = AviLe16(f + 16);
            uint16_t lookup = tag;
            if (tag == 0xFFFE && extraSize >= 22 && strf->format.size() >= 18 + 8)
                lookup = AviLe16(f + 18 + 6);
            tk.codec = AudioCodec(lookup, bits);
            tk.blockSize = align ? align : (lookup == 1 ? uint32_t(bits / 8 * channels) : 1u);
            if (tk.sampleSize && align && tk.sampleSize != tk.blockSize) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN,
                         "track[%d] samplesize=%d and blocksize=%d are not equal.Using blocksize as a workaround.", i,
                         int(tk.sampleSize), int(tk.blockSize));
                tk.sampleSize = tk.blockSize;
            }
            if (tk.codec == MakeFourCC('v', 'o', 'r', 'b'))
                tk.blockSize = 0;
            fmt.Init(AUDIO_ES);
            fmt.codec = tk.codec;
            fmt.audio.channels = channels;
            fmt.audio.sampleRate = int(rate);
            fmt.bitrate = int(avgBytes * 8);
            fmt.audio.blockAlign = align;
            fmt.audio.bitsPerSample = bits;
            fmt.extra = strf->format.mid(18, extraSize);
            fmt.packetized = tk.blockSize == 0 ? 1 : 0;
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG,
                     "stream[%d] audio(0x%x - %s) %d channels %dHz %dbits", i, int(tag), "", int(channels), int(rate),
                     int(bits));
        } else if (type == AviFourCC("vids") && strf->format.size() >= 40) {
            tk.category = 1;
            const uint32_t compression = AviLe32(f + 16);
            tk.codec = compression == AviFourCC("MJPG") ? FourCC::MJPG : MakeFourCC('u', 'n', 'd', 'f');
            const int32_t width = int32_t(AviLe32(f + 4));
            int32_t height = int32_t(AviLe32(f + 8));
            const uint16_t bitCount = AviLe16(f + 14);
            if (compression == AviFourCC("DXSB")) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] subtitles", i);
                tk.category = 3;
                fmt.Init(SPU_ES);
                fmt.codec = compression;
            } else {
                fmt.Init(VIDEO_ES);
                fmt.codec = VideoCodecOfTag(compression);
                if (compression == 0) {
                    switch (bitCount) {
                    case 8:
                        fmt.codec = MakeFourCC('G', 'R', 'E', 'Y');
                        break;
                    case 9:
                        fmt.codec = MakeFourCC('I', '4', '1', '0');
                        break;
                    case 15:
                    case 16:
                        fmt.codec = MakeFourCC('R', 'V', '1', '5');
                        break;
                    case 24:
                        fmt.codec = MakeFourCC('R', 'V', '2', '4');
                        break;
                    case 32:
                        fmt.codec = MakeFourCC('R', 'V', '3', '2');
                        break;
                    default:
                        fmt.codec = MakeFourCC('u', 'n', 'd', 'f');
                        break;
                    }
                    height = -height; // bottom-up rows
                }
            }
            tk.sampleSize = 0;
            fmt.video.width = width;
            fmt.video.height = height;
            fmt.video.frameRate = tk.rate;
            fmt.video.frameRateBase = tk.scale;
            const int headerSize = int(AviLe32(f));
            const int extra = std::min(headerSize - 40, strf->format.size() - 40);
            if (extra > 0)
                fmt.extra = strf->format.mid(40, extra);
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] video(%.4s) %ux%u %dbpp %ffps", i,
                     reinterpret_cast<const char*>(&fmt.codec), unsigned(width), unsigned(height), int(bitCount),
                     tk.scale ? double(tk.rate) / tk.scale : 0.0);
        } else if (type == AviFourCC("iavs") || type == AviFourCC("ivas")) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] iavs with handler %.4s", i,
                     reinterpret_cast<const char*>(&strh->strh[STRH_HANDLER]));
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "could not load the DV parser");
            tk.activated = false;
            continue;
        } else {
            if (type == AviFourCC("mids"))
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] midi is UNSUPPORTED", i);
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "stream[%d] unknown type %.4s", i,
                     reinterpret_cast<const char*>(&type));
            tk.activated = false;
            continue;
        }
        tk.es = new ES(m_pRegistry);
        if (tk.es->CreateDecoder(fmt) != 0) {
            delete tk.es;
            tk.es = nullptr;
            if (tk.category == 1)
                return MediaStatus::DEMUX_NO_MODULE;
            // Without a decoder for its sound or subtitles the file still plays.
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "stream[%d] has no decoder: not played", i);
            tk.activated = false;
        }
    }
    for (const Track& tk : m_Tracks) {
        if (tk.es && (tk.category == 1 || tk.category == 2))
            return MediaStatus::DEMUX_OK;
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "no stream of the file can be played");
    return MediaStatus::DEMUX_ERROR;
}

void DemuxAVI::IndexLoad()
{
    std::vector<std::vector<IndexEntry>> odml(m_Tracks.size());
    std::vector<std::vector<IndexEntry>> idx1(m_Tracks.size());
    int32_t lastOdml = m_LastChunkPos;
    int32_t lastIdx1 = m_LastChunkPos;
    IndexLoadIndx(&odml, &lastOdml);
    if (!m_Odml)
        IndexLoadIdx1(&idx1, &lastIdx1);
    m_OdmlSelected.assign(m_Tracks.size(), false);
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        Track& tk = m_Tracks[i];
        const bool useOdml = odml[i].size() > idx1[i].size();
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG,
                 useOdml ? "selected ODML index for stream[%u]" : "selected standard index for stream[%u]",
                 unsigned(i));
        m_OdmlSelected[i] = useOdml;
        tk.index.clear();
        for (const IndexEntry& e : useOdml ? odml[i] : idx1[i])
            IndexAppend(&tk, e);
        bool anyKey = false;
        for (const IndexEntry& e : tk.index)
            anyKey = anyKey || (e.flags & kKeyFlag);
        if (!anyKey && !tk.index.empty()) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "no key frame set for track %u", unsigned(i));
            for (IndexEntry& e : tk.index)
                e.flags |= kKeyFlag;
        }
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] created %d index entries", int(i),
                 int(tk.index.size()));
    }
    m_LastChunkPos = std::max(lastOdml, lastIdx1);
}

void DemuxAVI::IndexLoadIdx1(std::vector<std::vector<IndexEntry>>* out, int32_t* lastPos)
{
    AviChunk* riff = AVI_FindChunk(&m_Root, AviFourCC("RIFF"), 0);
    AviChunk* idx1 = AVI_FindChunk(riff, AviFourCC("idx1"), 0);
    AviChunk* movi = AVI_FindChunk(riff, AviFourCC("movi"), 0);
    if (!idx1 || !movi) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot find idx1 chunk, no index defined");
        return;
    }
    const uint64_t moviData = movi->pos + 8;
    uint64_t smallest = UINT64_MAX;
    for (size_t i = 0; i < idx1->idx1.size() && i < 100; ++i)
        smallest = std::min<uint64_t>(smallest, idx1->idx1[i].offset);
    uint64_t base = 0;
    if (smallest < moviData) {
        base = moviData;
    } else if (m_Seekable && smallest != UINT64_MAX) {
        const uint8_t* p = nullptr;
        if (m_pStream->Seek(int64_t(moviData + smallest)) != MediaStatus::ACCESS_OK || m_pStream->Peek(&p, 4) < 4 ||
            (IsDigit(char(p[0])) && IsDigit(char(p[1])) && std::isalpha(p[2]) && std::isalpha(p[3])))
            base = moviData;
    }
    for (const AviIdx1Entry& e : idx1->idx1) {
        unsigned stream = 100;
        int category = 0;
        ParseChunkId(e.id, &stream, &category);
        if (stream >= m_Tracks.size())
            continue;
        if (category != m_Tracks[stream].category && category != 0)
            continue;
        IndexEntry entry;
        entry.id = e.id;
        entry.flags = e.flags & ~0x1000u;
        entry.pos = int32_t(base + e.offset);
        entry.length = e.size;
        if ((*out)[stream].size() < kMaxIndexEntries)
            (*out)[stream].push_back(entry);
        *lastPos = std::max(*lastPos, entry.pos);
    }
}

void DemuxAVI::ParseIndx(const AviChunk* indx, std::vector<IndexEntry>* out, int32_t* lastPos)
{
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "loading subindex(0x%x) %d entries", int(indx->indexType),
             int(indx->entriesInUse));
    if (indx->indexSubType > 1) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "unknown subtype index(0x%x)", int(indx->indexSubType));
        return;
    }
    for (const AviIndxEntry& e : indx->indx) {
        if (out->size() >= kMaxIndexEntries)
            break;
        IndexEntry entry;
        entry.id = indx->chunkId;
        entry.flags = (e.size & 0x80000000u) ? 0 : kKeyFlag;
        entry.pos = int32_t(indx->baseOffset + e.offset - 8);
        entry.length = e.size & 0x7FFFFFFFu;
        out->push_back(entry);
        *lastPos = std::max(*lastPos, entry.pos);
    }
}

void DemuxAVI::IndexLoadIndx(std::vector<std::vector<IndexEntry>>* out, int32_t* lastPos)
{
    AviChunk* riff = AVI_FindChunk(&m_Root, AviFourCC("RIFF"), 0);
    AviChunk* hdrl = AVI_FindChunk(riff, AviFourCC("hdrl"), 0);
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        AviChunk* strl = AVI_FindChunk(hdrl, AviFourCC("strl"), int(i));
        AviChunk* indx = strl ? AVI_FindChunk(strl, AviFourCC("indx"), 0) : nullptr;
        // FindChunk also walks the following siblings: only this list's own index counts.
        if (indx && indx->father != strl)
            indx = nullptr;
        if (!indx) {
            if (m_Odml)
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN,
                         "cannot find indx (misdetect/broken OpenDML file?)");
            continue;
        }
        if (indx->indexType == 1) {
            ParseIndx(indx, &(*out)[i], lastPos);
        } else if (indx->indexType == 0) {
            for (const AviIndxEntry& e : indx->indx) {
                if (m_pStream->Seek(int64_t(e.offset)) != MediaStatus::ACCESS_OK)
                    break;
                AviChunk sub;
                if (_AVI_ChunkRead(m_pStream, &sub, nullptr) != 0) {
                    _AVI_ChunkFree(m_pStream, &sub);
                    break;
                }
                if (sub.indexType == 1)
                    ParseIndx(&sub, &(*out)[i], lastPos);
                _AVI_ChunkFree(m_pStream, &sub);
            }
        } else {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "unknown type index(0x%x)", int(indx->indexType));
        }
    }
}

void DemuxAVI::MovieGetLength()
{
    m_LengthS = 0;
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        const Track& tk = m_Tracks[i];
        if (tk.index.empty())
            continue;
        int64_t length;
        if (tk.sampleSize)
            length = TimeOfUnits(tk, int64_t(tk.index.back().lengthTotal + tk.index.back().length));
        else
            length = TimeOfUnits(tk, int64_t(tk.index.size()));
        length /= 1000000;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] length:%lld (based on index)", int(i),
                 static_cast<long long>(length));
        m_LengthS = std::max(m_LengthS, length);
    }
}

int DemuxAVI::ReadPacketHeader(Packet* pk)
{
    const uint8_t* p = nullptr;
    if (m_pStream->Peek(&p, 16) < 16)
        return AVI_FAILURE;
    pk->fourcc = AviLe32(p);
    pk->size = AviLe32(p + 4);
    pk->pos = int32_t(m_pStream->GetPos());
    pk->type = (pk->fourcc == AviFourCC("LIST") || pk->fourcc == AviFourCC("RIFF")) ? AviLe32(p + 8) : 0;
    std::memcpy(pk->peek, p + 8, 8);
    ParseChunkId(pk->fourcc, &pk->stream, &pk->category);
    return 0;
}

int DemuxAVI::SkipPacket(const Packet& pk)
{
    uint32_t n;
    if (pk.fourcc == AviFourCC("LIST") && (pk.type == AviFourCC("rec ") || pk.type == AviFourCC("movi")))
        n = 12;
    else if (pk.fourcc == AviFourCC("RIFF") && pk.type == AviFourCC("AVIX"))
        n = 24;
    else
        n = Even32(pk.size) + 8;
    return m_pStream->Read(nullptr, int(std::min<uint32_t>(n, INT32_MAX))) == int(n) ? 0 : AVI_FAILURE;
}

bool DemuxAVI::KeyFlagFromData(const Track& t, const uint8_t* d) const
{
    if (t.codec == MakeFourCC('D', 'I', 'V', '1'))
        return !(d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0 && (d[4] & 6) != 0);
    if (t.codec == MakeFourCC('D', 'I', 'V', '2') || t.codec == MakeFourCC('D', 'I', 'V', '3') ||
        t.codec == MakeFourCC('W', 'M', 'V', '1'))
        return d[0] < 64;
    if (t.codec == FourCC::MP4V)
        return !(d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0xB6 && d[4] >= 64);
    return true;
}

int DemuxAVI::SeekBehindLastChunk()
{
    if (m_LastChunkPos < m_MovieStart)
        return m_pStream->Seek(m_MovieStart + 12) == MediaStatus::ACCESS_OK ? 0 : AVI_FAILURE;
    Packet pk;
    if (m_pStream->Seek(m_LastChunkPos) != MediaStatus::ACCESS_OK || ReadPacketHeader(&pk) != 0 || SkipPacket(pk) != 0)
        return AVI_FAILURE;
    return 0;
}

const DemuxAVI::Track& DemuxAVI::AppendScanned(const Packet& pk)
{
    Track& tk = m_Tracks[pk.stream];
    IndexEntry e;
    e.id = pk.fourcc;
    e.flags = KeyFlagFromData(tk, pk.peek) ? kKeyFlag : 0;
    e.pos = pk.pos;
    e.length = pk.size;
    IndexAppend(&tk, e);
    m_LastChunkPos = std::max(m_LastChunkPos, pk.pos);
    m_ScanEnded = false;
    return tk;
}

int DemuxAVI::ScanEnded()
{
    // Nothing readable follows the last chunk found: the end of the file, or a chunk
    // whose size runs past it.
    m_ScanEnded = true;
    return AVI_FAILURE;
}

bool DemuxAVI::MovieDataEnded()
{
    if (m_pStream->IsEnd())
        return true;
    if (!m_ScanEnded)
        return false;
    for (const Track& tk : m_Tracks) {
        if (tk.activated && tk.es && !tk.eof && tk.currentEntry < tk.index.size())
            return false;
    }
    return true;
}

int DemuxAVI::StreamChunkFind(unsigned k)
{
    if (SeekBehindLastChunk() != 0)
        return ScanEnded();
    for (;;) {
        Packet pk;
        if (ReadPacketHeader(&pk) != 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot get packet header");
            return ScanEnded();
        }
        if (pk.stream >= m_Tracks.size() || (pk.category != 1 && pk.category != 2)) {
            if (SkipPacket(pk) != 0)
                return ScanEnded();
            continue;
        }
        AppendScanned(pk);
        if (pk.stream == k)
            return 0;
        if (SkipPacket(pk) != 0)
            return ScanEnded();
    }
}

int DemuxAVI::SetTrackChunk(unsigned k, uint32_t n)
{
    Track& tk = m_Tracks[k];
    tk.byteOffset = 0;
    // Beyond the index: find the missing chunks in the movie data, one at a time.
    int64_t current = std::min<int64_t>(n, int64_t(tk.index.size()) - 1);
    while (current < int64_t(n)) {
        ++current;
        if (StreamChunkFind(k) != 0) {
            tk.currentEntry = uint32_t(std::max<int64_t>(0, current));
            return AVI_FAILURE;
        }
    }
    tk.currentEntry = n;
    return 0;
}

int DemuxAVI::SetTrackByte(unsigned k, uint64_t b)
{
    Track& tk = m_Tracks[k];
    if (!tk.index.empty() && b < tk.index.back().lengthTotal + tk.index.back().length) {
        size_t lo = 0, hi = tk.index.size();
        while (lo + 1 < hi) {
            const size_t mid = (lo + hi) / 2;
            if (tk.index[mid].lengthTotal <= b)
                lo = mid;
            else
                hi = mid;
        }
        tk.currentEntry = uint32_t(lo);
        tk.byteOffset = uint32_t(b - tk.index[lo].lengthTotal);
        return 0;
    }
    for (;;) {
        if (StreamChunkFind(k) != 0)
            return AVI_FAILURE;
        if (tk.index.back().lengthTotal + tk.index.back().length > b) {
            tk.currentEntry = uint32_t(tk.index.size() - 1);
            tk.byteOffset = uint32_t(b - tk.index.back().lengthTotal);
            return 0;
        }
    }
}

int DemuxAVI::TrackSeek(unsigned k, int64_t t)
{
    Track& tk = m_Tracks[k];
    if (tk.sampleSize)
        return SetTrackByte(k, uint64_t(std::max<int64_t>(0, BytesFor(tk, t))));
    const int64_t old = TrackTime(tk);
    if (SetTrackChunk(k, uint32_t(std::max<int64_t>(0, ChunksFor(tk, t)))) != 0)
        return AVI_FAILURE;
    if (tk.category == 2) {
        tk.blockNumber = 0;
        for (uint32_t i = 0; i < tk.currentEntry && i < tk.index.size(); ++i)
            tk.blockNumber += Blocks(tk.index[i].length, tk.blockSize);
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "old:%lld %s new %lld", static_cast<long long>(old),
             old > t ? ">" : "<", static_cast<long long>(t));
    if (tk.category == 1) {
        while (tk.currentEntry > 0 && tk.currentEntry < tk.index.size() &&
               !(tk.index[tk.currentEntry].flags & kKeyFlag)) {
            if (SetTrackChunk(k, tk.currentEntry - 1) != 0)
                return AVI_FAILURE;
        }
    }
    return 0;
}

void DemuxAVI::UpdateSeekpoint()
{
    if (!(GetDemuxFlags() & DMX_SEEK)) {
        // The first step starts at 0, so the first picture is read.
        if (m_Started)
            m_Time += std::max<int64_t>(1, int64_t(m_FramePeriod));
        m_Started = true;
        ClearDemuxFlags(DMX_STEP | DMX_STEP2);
        return;
    }
    const int64_t target = GetSeekTarget();
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Detect Time Changed from %10lld -> %10lld",
             static_cast<long long>(m_FramePeriod ? m_Time / int64_t(m_FramePeriod) : m_Time),
             static_cast<long long>(target / 1000));
    for (Track& tk : m_Tracks) {
        if (!tk.es)
            continue;
        tk.es->GetQueue()->Flush();
        if (tk.es->GetDecoder())
            tk.es->GetDecoder()->FlushBuffer();
    }
    for (Track& tk : m_Tracks) {
        tk.endSent = false;
        if (tk.es && tk.es->GetDecoder())
            tk.es->GetDecoder()->SetSeekTarget(target);
    }
    ClearDemuxFlags(DMX_SEEK | DMX_STEP | DMX_STEP2);
    m_Started = true;
    int chosen = -1;
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        if (m_Tracks[i].activated && !m_Tracks[i].eof) {
            chosen = int(i);
            break;
        }
        if (m_Tracks[i].activated)
            chosen = int(i);
    }
    if (chosen < 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot find any selected stream");
        return;
    }
    Track& tk = m_Tracks[size_t(chosen)];
    if (SetTrackChunk(unsigned(chosen), 0) != 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot seek");
        return;
    }
    // Target picture: by the frame period, or by track 0's own rate when the header has none.
    const Track& first = m_Tracks[0];
    int64_t e = m_FramePeriod ? target * 1000 / int64_t(m_FramePeriod) : ChunksFor(first, target * 1000);
    if (first.index.empty()) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot seek");
        return;
    }
    // A target past track 0's index takes its last entry.
    e = std::min<int64_t>(std::max<int64_t>(e, 0), int64_t(first.index.size()) - 1);
    const int64_t p = first.index[size_t(e)].pos;
    if (size_t(e) < tk.index.size()) {
        tk.currentEntry = uint32_t(e);
        tk.byteOffset = 0;
    }
    while (tk.currentEntry < tk.index.size() &&
           p >= int64_t(tk.index[tk.currentEntry].pos) + tk.index[tk.currentEntry].length + 8) {
        if (SetTrackChunk(unsigned(chosen), tk.currentEntry + 1) != 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot seek");
            return;
        }
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "estimate date %lld", static_cast<long long>(target));
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "seek: %lld seconds", static_cast<long long>(target / 1000));
    m_Time = target * 1000 + int64_t(m_FramePeriod);
    if (tk.category == 2) {
        tk.blockNumber = 0;
        for (uint32_t i = 0; i < tk.currentEntry && i < tk.index.size(); ++i)
            tk.blockNumber += Blocks(tk.index[i].length, tk.blockSize);
    }
    if (m_pClock)
        m_pClock->NextSession();
}

bool DemuxAVI::CheckEnd()
{
    const bool atEnd = (MovieDataEnded() || SourceFailed()) && LastPictureShown(m_LastFrameNo);
    if (!atEnd) {
        m_EndSeen = false;
        return false;
    }
    if (!m_EndSeen) {
        m_EndSeen = true;
        return false;
    }
    if (!m_Tracks.empty())
        m_Tracks[0].eof = true;
    if (SourceFailed())
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Quit Demux thread: the file could not be read whole");
    else
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Quit Demux thread due to EOF Detected");
    return true;
}

void DemuxAVI::SendEndMarkers()
{
    // A decoder holding pictures back (B-pictures) hands them out once the movie data has
    // ended; the end is reported when the last of them was shown.
    if (m_LastFrameNo == 0 || (GetDemuxFlags() & DMX_SEEK) || !(MovieDataEnded() || SourceFailed()))
        return;
    for (Track& tk : m_Tracks) {
        if (tk.category == 1 && tk.es && tk.activated && !tk.endSent &&
            (tk.currentEntry >= tk.index.size() || SourceFailed()) && SendEndMarker(tk.es, &m_LastFrameNo))
            tk.endSent = true;
    }
}

int DemuxAVI::ReadChosen(unsigned k, int32_t* toRead, bool* failed)
{
    Track& tk = m_Tracks[k];
    *failed = false;
    if (tk.currentEntry >= tk.index.size()) {
        *failed = true;
        return MediaStatus::DEMUX_OK;
    }
    const IndexEntry& entry = tk.index[tk.currentEntry];
    int64_t n;
    if (tk.sampleSize) {
        if (*toRead > 0)
            n = *toRead;
        else if (tk.sampleSize > 1)
            // Whole blocks for 20 ms, at least one: a block of one PCM sample each would
            // flood the audio path with blocks it cannot play in time.
            n = std::max<int64_t>(tk.sampleSize, BytesFor(tk, 20000));
        else
            n = std::max<int64_t>(100, BytesFor(tk, 20000));
        n = std::min<int64_t>(n, int64_t(entry.length) - tk.byteOffset);
    } else {
        n = entry.length;
    }
    const int header = tk.byteOffset == 0 ? 8 : 0;
    const int64_t total = n + header;
    Block* block = total > 0 && total < INT32_MAX ? m_pStream->ReadBlock(int(total)) : nullptr;
    if (!block || block->m_Length < total) {
        delete block;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "failed reading data");
        tk.eof = false;
        *failed = true;
        return MediaStatus::DEMUX_OK;
    }
    block->m_pData += header;
    block->m_Length -= header;
    block->m_Pts = TrackTime(tk) + 1;
    block->m_Flags = (entry.flags & kKeyFlag) ? Block::FLAG_TYPE_I : Block::FLAG_TYPE_PB;
    if (tk.category == 1)
        block->m_Flags |= Block::FLAG_DECODE_ORDER_TIME;
    if (tk.sampleSize) {
        *toRead -= int32_t(block->m_Length);
        tk.byteOffset += uint32_t(block->m_Length);
        if (tk.byteOffset >= entry.length) {
            tk.byteOffset = 0;
            ++tk.currentEntry;
        }
    } else {
        if (tk.category == 2)
            tk.blockNumber += Blocks(entry.length, tk.blockSize);
        ++tk.currentEntry;
        *toRead -= 1;
    }
    block->m_Dts = TrackTime(tk);
    if (tk.category == 1)
        block->m_Pts = block->m_Dts;
    else
        block->m_Dts = block->m_Pts;
    block->m_Time = block->m_Dts / 1000;
    if (m_pClock) {
        m_pClock->CorrectTimeFile(block, tk.category == 1 ? Clock::VIDEO : Clock::AUDIO);
        if (GetDemuxFlags() & DMX_SEEK)
            block->m_Session -= 1;
    }
    if (tk.category == 1)
        block->m_FrameNo = m_LastFrameNo + 1;
    // Once sent, the block belongs to the decoder thread.
    const int32_t frameNo = block->m_FrameNo;
    if (tk.es->SendData(block) != 0) {
        delete block;
        return MediaStatus::DEMUX_ERROR;
    }
    if (tk.category == 1)
        m_LastFrameNo = frameNo;
    return MediaStatus::DEMUX_OK;
}

int DemuxAVI::Demux()
{
    if (!m_pStream)
        return MediaStatus::DEMUX_ERROR;
    UpdateSeekpoint();
    SendEndMarkers();
    if (CheckEnd())
        return SourceFailed() ? MediaStatus::DEMUX_ERROR : MediaStatus::DEMUX_EOF;
    bool any = false;
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        Track& tk = m_Tracks[i];
        if (tk.es && !tk.activated) {
            TrackSeek(unsigned(i), m_Time);
            tk.activated = true;
        }
        any = any || (tk.activated && tk.es);
    }
    if (!any) {
        if (m_LengthS * 1000000 > 0)
            return m_Time < m_LengthS * 1000000 ? MediaStatus::DEMUX_OK : MediaStatus::DEMUX_EOF;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "no track selected, exiting...");
        return MediaStatus::DEMUX_EOF;
    }
    const size_t count = m_Tracks.size();
    std::vector<bool> ok(count);
    std::vector<int32_t> toRead(count);
    auto nextPosition = [this](const Track& tk) -> int64_t {
        if (tk.currentEntry >= tk.index.size())
            return -1;
        const IndexEntry& e = tk.index[tk.currentEntry];
        return tk.byteOffset ? int64_t(e.pos) + 8 + tk.byteOffset : int64_t(e.pos);
    };
    for (size_t i = 0; i < count; ++i) {
        const Track& tk = m_Tracks[i];
        ok[i] = tk.activated && tk.es && !tk.eof;
        const int64_t diff = m_Time - TrackTime(tk);
        const int64_t amount = tk.sampleSize ? BytesFor(tk, std::llabs(diff)) : ChunksFor(tk, std::llabs(diff));
        toRead[i] = int32_t(std::clamp<int64_t>(diff < 0 ? -amount : amount, INT32_MIN, INT32_MAX));
    }
    for (int guard = 0; guard < 100000; ++guard) {
        bool done = true;
        int chosen = -1;
        int64_t chosenPos = -1;
        for (size_t i = 0; i < count; ++i) {
            if (!ok[i])
                continue;
            const Track& tk = m_Tracks[i];
            const bool due = tk.rate == 0 || TimeOfUnits(tk, toRead[i]) > kAheadLimitUs;
            if (!due)
                continue;
            if (toRead[i] > 0)
                done = false;
            const int64_t pos = nextPosition(tk);
            if (pos > 0 && (chosenPos < 0 || pos < chosenPos)) {
                chosen = int(i);
                chosenPos = pos;
            }
        }
        if (done) {
            for (size_t i = 0; i < count; ++i) {
                if (ok[i])
                    return MediaStatus::DEMUX_OK;
            }
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "all tracks have failed, exiting...");
            return SourceFailed() ? MediaStatus::DEMUX_ERROR : MediaStatus::DEMUX_EOF;
        }
        if (chosen < 0) {
            unsigned found = 0;
            const int rc = ScanToChosen(&found, &toRead);
            if (rc != 0 || !ok[found])
                return MediaStatus::DEMUX_OK;
            chosen = int(found);
        } else if (m_pStream->Seek(chosenPos) != MediaStatus::ACCESS_OK) {
            ok[size_t(chosen)] = false;
            continue;
        }
        bool failed = false;
        if (ReadChosen(unsigned(chosen), &toRead[size_t(chosen)], &failed) != MediaStatus::DEMUX_OK)
            return MediaStatus::DEMUX_ERROR;
        if (failed)
            ok[size_t(chosen)] = false;
    }
    return MediaStatus::DEMUX_OK;
}

int DemuxAVI::ScanToChosen(unsigned* chosen, std::vector<int32_t>* toRead)
{
    if (SeekBehindLastChunk() != 0)
        return ScanEnded();
    for (;;) {
        Packet pk;
        if (ReadPacketHeader(&pk) != 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot get packet header, track disabled");
            return ScanEnded();
        }
        if (pk.stream < m_Tracks.size() && (pk.category == 1 || pk.category == 2)) {
            const Track& tk = AppendScanned(pk);
            if (tk.activated && tk.es && (tk.rate == 0 || TimeOfUnits(tk, (*toRead)[pk.stream]) > kAheadLimitUs)) {
                *chosen = pk.stream;
                return m_pStream->Seek(pk.pos) == MediaStatus::ACCESS_OK ? 0 : AVI_FAILURE;
            }
        }
        if (SkipPacket(pk) != 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot skip packet, track disabled");
            return ScanEnded();
        }
    }
}

void DemuxAVI::FreeAll()
{
    for (Track& tk : m_Tracks) {
        delete tk.es;
        tk.es = nullptr;
    }
    m_Tracks.clear();
    if (m_HaveTree) {
        _AVI_ChunkFree(m_pStream, &m_Root);
        m_HaveTree = false;
    }
}

int DemuxAVI::ThreadStop()
{
    for (Track& tk : m_Tracks) {
        if (tk.es)
            tk.es->GetQueue()->Abort(BlockFifo::CLOSING);
    }
    return DemuxBase::ThreadStop();
}

void DemuxAVI::ReleaseWaitingPut()
{
    for (Track& tk : m_Tracks) {
        if (tk.es)
            tk.es->GetQueue()->ReleaseWaitingPut();
    }
}

int DemuxAVI::StopDownstream()
{
    for (Track& tk : m_Tracks)
        InterruptStreams({tk.es});
    return MediaStatus::THREAD_OK;
}

int DemuxAVI::Close()
{
    if (m_pStream)
        m_pStream->Abort();
    ThreadStop();
    FreeAll();
    ClearDemuxFlags(DMX_SEEK);
    ClearReady();
    return MediaStatus::DEMUX_OK;
}
