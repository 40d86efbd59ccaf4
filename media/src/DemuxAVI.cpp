/*
 * Turns an AVI file's header lists into tracks with decoders, and takes them down again. Open
 * finds the signature, reads the chunk tree into m_Root and lets OpenTracks build one Track per
 * stream list; IndexLoad and MovieGetLength then work from those tracks before the stream moves to
 * the movie data. A track's slot in m_Tracks is the stream number that ParseChunkId reads from
 * chunk ids, so unplayable streams keep their slot. IndexAppend keeps running byte totals from
 * which TrackTime derives times. Close stops the thread before FreeAll deletes tracks and tree.
 */
#include "media/src/DemuxAVI.h"
#include "media/src/DemuxAVIInternal.h"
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
// Number of entries by which IndexAppend enlarges a full index, so that memory is not reallocated
// for each chunk.
constexpr size_t kIndexStep = 16384;

// Builds the value from single bytes, so neither the host's byte order nor an odd address matters:
// bytes 0x55 0x00 give 0x0055.
uint16_t AviLe16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

// MPEG-4 Part 2 video comes under many tags ("FMP4" as ffmpeg writes it, "XVID", DivX 5's
// "DX50"...); the decoder's codec map knows the family as "mp4v". Tags it knows itself
// ("DIVX", "MP4S", "M4S2" and their lower-case forms) stay as they are.
uint32_t VideoCodecOfTag(uint32_t tag)
{
    // Upper case only, because the tag is raised to upper case before the comparison; a lower-case
    // entry here would never match.
    static const char kMpeg4Tags[][5] = {"FMP4", "XVID", "XVIX", "DX50", "3IV2", "FVFW", "RMP4", "SMP4", "UMP4",
                                         "WV1F", "DM4V", "M4CC", "HDX4", "BLZ0", "DXGM", "SEDG", "MP4V"};
    // Holds no terminating zero, so the comparison below has to be memcmp over four bytes rather
    // than strcmp.
    char upper[4];
    // The first character sits in the lowest byte. The mask keeps the argument of toupper within 0
    // to 255, where it is defined.
    for (int i = 0; i < 4; ++i)
        upper[i] = char(std::toupper(int((tag >> (8 * i)) & 0xFF)));
    for (const char* known : kMpeg4Tags) {
        if (std::memcmp(upper, known, 4) == 0)
            return FourCC::MP4V;
    }
    // An unmatched tag goes back in its own case, not as the raised copy, because the codec map
    // tells the forms apart by their exact bytes.
    return tag;
}
} // namespace

DemuxAVI::DemuxAVI(GlobalInfoBase* registry) : DemuxBase(QStringLiteral("DemuxAVI"), registry)
{
    RegisterModule();
}

DemuxAVI::~DemuxAVI()
{
    // Has to run here, while the object is still a DemuxAVI: the virtual ThreadStop inside Close
    // then still resolves to this class and aborts the queues. After an earlier Close, FreeAll
    // finds no tracks and no tree, so nothing is freed twice.
    Close();
    UnregModule();
}

void DemuxAVI::ParseChunkId(uint32_t id, unsigned* stream, int* category)
{
    // Ids are held little-endian, so the lowest byte is the first character in the file.
    const char c0 = char(id), c1 = char(id >> 8), c2 = char(id >> 16), c3 = char(id >> 24);
    if (IsDigit(c0) && IsDigit(c1)) {
        *stream = unsigned((c0 - '0') * 10 + (c1 - '0'));
    } else {
        *stream = 100;
        *category = 0;
        // Ids that do not start with two digits, such as "LIST", end here. Stream 100 lies above
        // the 0 to 99 that two digits can give, so it is never mistaken for a parsed number.
        return;
    }
    // The last two characters choose the category: "00dc" is stream 0, category 1. Unknown letters
    // keep the stream number with category 0, which IndexLoadIdx1 accepts for whichever track the
    // number names.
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

// Looks the tag up in a table, then replaces two of the results by the names the codec map
// expects. The sample width matters for PCM only.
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
    // Stays the result for a tag that the table does not list.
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
        // Tag 1 with 24 bits gives "s24l". Widths without a case of their own, 16 among them, are
        // taken as "s16l".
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

// Time of the track's current position in microseconds. Depending on the track it counts bytes,
// audio blocks or index entries, and turns the count into time with scale / rate. Multiplying
// before dividing keeps the fractions of a second.
int64_t DemuxAVI::TrackTime(const Track& t)
{
    // A track that was never given a rate would otherwise divide by zero below.
    if (t.rate == 0)
        return 0;
    // Constant sample size: the position is the bytes before the current entry plus the offset
    // inside it. With scale 1, rate 44100 and sample size 4, 88200 bytes give 88200 * 1000000 /
    // 44100 / 4 = 500000, half a second.
    if (t.sampleSize) {
        uint64_t bytes = 0;
        // lengthTotal excludes the entry itself. Once currentEntry is past the end, the last
        // entry's own length has to be added to get the full total.
        if (t.currentEntry < t.index.size())
            bytes = t.index[t.currentEntry].lengthTotal;
        else if (!t.index.empty())
            bytes = t.index.back().lengthTotal + t.index.back().length;
        bytes += t.byteOffset;
        return int64_t(t.scale) * int64_t(bytes) * 1000000 / t.rate / t.sampleSize;
    }
    // Audio without a fixed sample size: bytes say nothing about time, so blocks are counted
    // instead.
    if (t.category == 2)
        return int64_t(t.scale) * t.blockNumber * 1000000 / t.rate;
    // Otherwise one entry is one frame: entry 30 at rate 30000 and scale 1001 lies at 1001000
    // microseconds.
    return int64_t(t.scale) * t.currentEntry * 1000000 / t.rate;
}

// The bounds check also covers the time before IndexLoad has first sized the vector: every track
// then gives false.
bool DemuxAVI::SelectedOdmlIndex(int track) const
{
    return track >= 0 && size_t(track) < m_OdmlSelected.size() && m_OdmlSelected[size_t(track)];
}

// Adds an entry and sets its lengthTotal, whatever the caller put there. Returns false and drops
// the entry once the index holds kMaxIndexEntries.
bool DemuxAVI::IndexAppend(Track* t, IndexEntry e)
{
    if (t->index.size() >= kMaxIndexEntries)
        return false;
    if (t->index.size() == t->index.capacity())
        t->index.reserve(t->index.size() + kIndexStep);
    // Bytes of all entries before this one: lengths 100, 50 and 70 get the totals 0, 100 and 150.
    // TrackTime and MovieGetLength depend on this, so entries have to be appended in order and
    // through this method.
    e.lengthTotal = t->index.empty() ? 0 : t->index.back().lengthTotal + t->index.back().length;
    t->index.push_back(e);
    return true;
}

// Checks the preconditions, finds the signature, reads the tree, opens the tracks and loads their
// index, in that order. Once the tree has been read, each failing return goes through FreeAll
// first, so no decoder or chunk is left behind.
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
    // Loading the index seeks around the file, so a stream without this capability is refused
    // before any data is looked at.
    if (!stream->HasCapability(0x1)) {
        m_Seekable = false;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "AVI plugin discarded (unseekable)");
        return MediaStatus::DEMUX_NO_MODULE;
    }
    const uint8_t* p = nullptr;
    // Peek leaves the position where it is; a file shorter than 200 bytes is refused here.
    if (stream->Peek(&p, 200) < 200)
        return MediaStatus::DEMUX_ERROR;
    int at = -1;
    // The signature may follow some leading bytes. The last start, 187, compares bytes up to 187 +
    // 11 = 198, still inside the 200 peeked.
    for (int i = 0; i <= 187; ++i) {
        if ((!std::memcmp(p + i, "RIFF", 4) && !std::memcmp(p + i + 8, "AVI ", 4)) ||
            (!std::memcmp(p + i, "ON2 ", 4) && !std::memcmp(p + i + 8, "ON2f", 4))) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return MediaStatus::DEMUX_ERROR;
    // Drops the leading bytes, so that the chunk reader starts exactly on the signature.
    if (at > 0)
        stream->Read(nullptr, at);
    AVI_ReadRootChunks(stream, &m_Root);
    // Set whether or not the tree turns out complete, because from here on FreeAll has chunks to
    // release.
    m_HaveTree = true;
    int riffs = AVI_CountChunks(&m_Root, AviFourCC("RIFF"));
    if (riffs > 1) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "multiple riff -> OpenDML ?");
        // The first RIFF is the ordinary one, so the search for an "AVIX" part starts at 1. m_Odml
        // makes IndexLoad leave out the idx1 table.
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
    // Has to precede IndexLoad, which sizes its tables by m_Tracks and compares chunk categories
    // with those set here.
    const int rc = OpenTracks(hdrl, avih);
    if (rc != MediaStatus::DEMUX_OK) {
        FreeAll();
        return rc;
    }
    m_MovieStart = int32_t(movi->pos);
    IndexLoad();
    MovieGetLength();
    // Loading the index has moved the stream. Go back to the movie list and skip its 12 header
    // bytes (id, size, list type), so that reading starts at the first chunk.
    if (stream->Seek(int64_t(movi->pos)) == MediaStatus::ACCESS_OK)
        stream->Read(nullptr, 12);
    m_FramePeriod = avih->avih[AVIH_US_PER_FRAME];
    // In milliseconds, from the main header rather than the index: 250 frames of 40000
    // microseconds give 10000.
    m_MovieLengthMs = int64_t(avih->avih[AVIH_TOTAL_FRAMES]) * int64_t(m_FramePeriod) / 1000;
    // Comes last, when tracks, index and length are in place.
    SetModReady();
    return MediaStatus::DEMUX_OK;
}

// Makes one Track per stream list and a decoder for each that can be played. A stream that cannot
// is deactivated but keeps its slot, or the numbers in chunk ids would point at the wrong tracks.
// Fails when a video stream has no decoder or when neither sound nor video is left.
int DemuxAVI::OpenTracks(AviChunk* hdrl, AviChunk* avih)
{
    // The lists really found decide the number of tracks; a different count in the main header is
    // only logged.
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
        // The format bytes are read through a raw pointer further down, so an empty format has to
        // be sorted out here.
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
        // The wave format header is 18 bytes, the last two holding the size of the extra data. The
        // size check covers the fixed offsets read below.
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
            // In the extensible wave format the real tag is the first two bytes of the sub-format,
            // 6 bytes into the extra data. The check for 18 + 8 bytes covers this read at offset
            // 24.
            if (tag == 0xFFFE && extraSize >= 22 && strf->format.size() >= 18 + 8)
                lookup = AviLe16(f + 18 + 6);
            tk.codec = AudioCodec(lookup, bits);
            // Without an alignment, PCM gets its block from the sample layout, 16 bits and 2
            // channels giving 16 / 8 * 2 = 4 bytes; other codecs get 1.
            tk.blockSize = align ? align : (lookup == 1 ? uint32_t(bits / 8 * channels) : 1u);
            // TrackTime divides by sampleSize, so a value that disagrees with the real block would
            // stretch or shrink the track's time. A sample size of 0 is left alone, since it
            // selects counting by blocks.
            if (tk.sampleSize && align && tk.sampleSize != tk.blockSize) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN,
                         "track[%d] samplesize=%d and blocksize=%d are not equal.Using blocksize as a workaround.", i,
                         int(tk.sampleSize), int(tk.blockSize));
                tk.sampleSize = tk.blockSize;
            }
            // Block size 0 marks the data as already packetized, see fmt.packetized below.
            if (tk.codec == MakeFourCC('v', 'o', 'r', 'b'))
                tk.blockSize = 0;
            fmt.Init(AUDIO_ES);
            fmt.codec = tk.codec;
            fmt.audio.channels = channels;
            fmt.audio.sampleRate = int(rate);
            fmt.bitrate = int(avgBytes * 8);
            fmt.audio.blockAlign = align;
            fmt.audio.bitsPerSample = bits;
            // mid stops at the end of the data, so an extraSize larger than what is there yields a
            // shorter array.
            fmt.extra = strf->format.mid(18, extraSize);
            fmt.packetized = tk.blockSize == 0 ? 1 : 0;
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG,
                     "stream[%d] audio(0x%x - %s) %d channels %dHz %dbits", i, int(tag), "", int(channels), int(rate),
                     int(bits));
        } else if (type == AviFourCC("vids") && strf->format.size() >= 40) {
            tk.category = 1;
            const uint32_t compression = AviLe32(f + 16);
            // The track itself only tells MJPG from the rest; the codec the decoder is created
            // with goes into fmt.
            tk.codec = compression == AviFourCC("MJPG") ? FourCC::MJPG : MakeFourCC('u', 'n', 'd', 'f');
            const int32_t width = int32_t(AviLe32(f + 4));
            int32_t height = int32_t(AviLe32(f + 8));
            const uint16_t bitCount = AviLe16(f + 14);
            // Subtitles stored as a video stream: category 3 makes the track match "sb" and "tx"
            // chunks instead of video ones.
            if (compression == AviFourCC("DXSB")) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] subtitles", i);
                tk.category = 3;
                fmt.Init(SPU_ES);
                fmt.codec = compression;
            } else {
                fmt.Init(VIDEO_ES);
                fmt.codec = VideoCodecOfTag(compression);
                if (compression == 0) {
                    // Uncompressed video has no tag to go by, so the bit depth selects the pixel
                    // format.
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
                    // A positive height in the bitmap header means that the bottom row comes
                    // first, so 480 is passed on as -480, and a top-down -480 as 480.
                    height = -height; // bottom-up rows
                }
            }
            // Video is timed by frames. Clearing a sample size given in the header keeps TrackTime
            // out of its byte branch.
            tk.sampleSize = 0;
            fmt.video.width = width;
            fmt.video.height = height;
            fmt.video.frameRate = tk.rate;
            fmt.video.frameRateBase = tk.scale;
            const int headerSize = int(AviLe32(f));
            // Extra data is what follows the 40 byte header, limited by both the declared and the
            // real size: declared 60 with 56 bytes present gives min(20, 16) = 16.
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
            // Without its picture the file is not played at all. The decoders already made for
            // earlier tracks are released by FreeAll in Open.
            if (tk.category == 1)
                return MediaStatus::DEMUX_NO_MODULE;
            // Without a decoder for its sound or subtitles the file still plays.
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "stream[%d] has no decoder: not played", i);
            tk.activated = false;
        }
    }
    // Subtitles alone are not enough to play. The test is on es because a track whose decoder
    // failed still has its category.
    for (const Track& tk : m_Tracks) {
        if (tk.es && (tk.category == 1 || tk.category == 2))
            return MediaStatus::DEMUX_OK;
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "no stream of the file can be played");
    return MediaStatus::DEMUX_ERROR;
}

// Releases decoders and chunk tree. Can be called again at no harm, as a failed Open followed by
// Close does: the track list is then empty and m_HaveTree false.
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

// Aborts the queues before the base stops the thread. The order matters when the thread is waiting
// in one of them.
int DemuxAVI::ThreadStop()
{
    for (Track& tk : m_Tracks) {
        // Deactivated tracks have no es, so their slots are skipped.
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

// Ends reading, then the thread, then frees. Also works when Open was never called or failed.
int DemuxAVI::Close()
{
    if (m_pStream)
        m_pStream->Abort();
    // Must come before FreeAll, because it walks m_Tracks and uses the queues of the streams
    // deleted there.
    ThreadStop();
    FreeAll();
    ClearDemuxFlags(DMX_SEEK);
    ClearReady();
    return MediaStatus::DEMUX_OK;
}
