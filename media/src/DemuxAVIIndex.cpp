// The AVI demuxer's index: the idx1 table and the OpenDML indx tables loaded at open, and the
// movie's length taken from them.
#include "media/src/DemuxAVI.h"
#include "media/src/DemuxAVIInternal.h"

#include "main/misc/Debug/DebugLogger.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cstring>

// Collects both kinds of index for each track, keeps the fuller one and copies it into the track.
// Needs m_Tracks filled, and leaves the stream at an arbitrary position.
void DemuxAVI::IndexLoad()
{
    std::vector<std::vector<IndexEntry>> odml(m_Tracks.size());
    std::vector<std::vector<IndexEntry>> idx1(m_Tracks.size());
    // Each loader raises its own copy of the last chunk position; the two are merged at the end.
    int32_t lastOdml = m_LastChunkPos;
    int32_t lastIdx1 = m_LastChunkPos;
    IndexLoadIndx(&odml, &lastOdml);
    if (!m_Odml)
        IndexLoadIdx1(&idx1, &lastIdx1);
    m_OdmlSelected.assign(m_Tracks.size(), false);
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        Track& tk = m_Tracks[i];
        // On a tie the idx1 table wins: 500 entries in both select idx1, 501 against 500 select
        // OpenDML.
        const bool useOdml = odml[i].size() > idx1[i].size();
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG,
                 useOdml ? "selected ODML index for stream[%u]" : "selected standard index for stream[%u]",
                 unsigned(i));
        m_OdmlSelected[i] = useOdml;
        tk.index.clear();
        // The collected entries still have lengthTotal 0; IndexAppend works out the running
        // totals.
        for (const IndexEntry& e : useOdml ? odml[i] : idx1[i])
            IndexAppend(&tk, e);
        // A table without a single key flag says nothing about key frames, so every entry is
        // marked as one. Otherwise a search for a key entry would find none.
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
    // The furthest chunk of either table counts, also of one not selected, since
    // SeekBehindLastChunk continues from there.
    m_LastChunkPos = std::max(lastOdml, lastIdx1);
}

// Sorts the entries of the idx1 table by track. Its offsets may count from the file start or from
// the movie list, so the base is worked out first.
void DemuxAVI::IndexLoadIdx1(std::vector<std::vector<IndexEntry>>* out, int32_t* lastPos)
{
    AviChunk* riff = AVI_FindChunk(&m_Root, AviFourCC("RIFF"), 0);
    AviChunk* idx1 = AVI_FindChunk(riff, AviFourCC("idx1"), 0);
    AviChunk* movi = AVI_FindChunk(riff, AviFourCC("movi"), 0);
    if (!idx1 || !movi) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot find idx1 chunk, no index defined");
        return;
    }
    // Position of the list type "movi", behind the id and size of the list.
    const uint64_t moviData = movi->pos + 8;
    uint64_t smallest = UINT64_MAX;
    for (size_t i = 0; i < idx1->idx1.size() && i < 100; ++i)
        smallest = std::min<uint64_t>(smallest, idx1->idx1[i].offset);
    uint64_t base = 0;
    // An offset below the movie data cannot count from the file start. With moviData 2048 and
    // smallest offset 4, the base is 2048 and the first chunk lies at 2052.
    if (smallest < moviData) {
        base = moviData;
    } else if (m_Seekable && smallest != UINT64_MAX) {
        // Larger offsets could be either kind, so look where a relative one would lead: two digits
        // and two letters there are a chunk id and confirm it. Otherwise the base stays 0.
        const uint8_t* p = nullptr;
        if (m_pStream->Seek(int64_t(moviData + smallest)) != MediaStatus::ACCESS_OK || m_pStream->Peek(&p, 4) < 4 ||
            (IsDigit(char(p[0])) && IsDigit(char(p[1])) && std::isalpha(p[2]) && std::isalpha(p[3])))
            base = moviData;
    }
    for (const AviIdx1Entry& e : idx1->idx1) {
        unsigned stream = 100;
        int category = 0;
        ParseChunkId(e.id, &stream, &category);
        // Also drops ids without a stream number, which ParseChunkId reports as 100.
        if (stream >= m_Tracks.size())
            continue;
        // A chunk of another kind does not belong to the track, but category 0, unknown letters,
        // is accepted on the stream number alone.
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

// Adds the chunks of one OpenDML table to a track's entries. Several tables of a track can be
// added in turn.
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
        // The top bit of the size marks a frame that is not a key frame; the lower 31 bits are the
        // length. 0x80000400 is a non-key chunk of 1024 bytes.
        entry.flags = (e.size & 0x80000000u) ? 0 : kKeyFlag;
        // OpenDML offsets point at the chunk's data. Taking off the 8 header bytes gives the chunk
        // start, as in idx1: 4096 + 1032 - 8 = 5120.
        entry.pos = int32_t(indx->baseOffset + e.offset - 8);
        entry.length = e.size & 0x7FFFFFFFu;
        out->push_back(entry);
        *lastPos = std::max(*lastPos, entry.pos);
    }
}

// Reads the index chunk in each stream list, which holds either the chunk entries themselves or
// the places of further tables.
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
            // Type 0 lists tables elsewhere in the file by absolute offset. The first one that
            // cannot be reached or read ends the loop; entries gathered so far are kept.
            for (const AviIndxEntry& e : indx->indx) {
                if (m_pStream->Seek(int64_t(e.offset)) != MediaStatus::ACCESS_OK)
                    break;
                AviChunk sub;
                if (_AVI_ChunkRead(m_pStream, &sub, nullptr) != 0) {
                    _AVI_ChunkFree(m_pStream, &sub);
                    break;
                }
                // Only tables of chunks are followed, so the nesting goes one level deep and
                // cannot loop.
                if (sub.indexType == 1)
                    ParseIndx(&sub, &(*out)[i], lastPos);
                // sub is local to each round, so its contents are released on every way out of it.
                _AVI_ChunkFree(m_pStream, &sub);
            }
        } else {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "unknown type index(0x%x)", int(indx->indexType));
        }
    }
}

// Sets m_LengthS to the longest track in whole seconds, or 0 when no track has an index. Has to
// run after IndexLoad.
void DemuxAVI::MovieGetLength()
{
    m_LengthS = 0;
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        const Track& tk = m_Tracks[i];
        if (tk.index.empty())
            continue;
        int64_t length;
        // Same choice as in TrackTime: bytes for a fixed sample size, otherwise one unit per
        // entry.
        if (tk.sampleSize)
            length = TimeOfUnits(tk, int64_t(tk.index.back().lengthTotal + tk.index.back().length));
        else
            length = TimeOfUnits(tk, int64_t(tk.index.size()));
        // Microseconds to seconds, rounded down: 9900000 becomes 9.
        length /= 1000000;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stream[%d] length:%lld (based on index)", int(i),
                 static_cast<long long>(length));
        m_LengthS = std::max(m_LengthS, length);
    }
}
