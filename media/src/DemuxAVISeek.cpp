// The AVI demuxer's seeking: a track set to a chunk, a byte or a time, and the seek point the
// other tracks follow.
#include "media/src/DemuxAVI.h"
#include "media/src/DemuxAVIInternal.h"

#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cstdlib>

// Extends the indexes until a chunk of track k turns up, which is then that track's last entry.
// Chunks of other tracks passed on the way are indexed as well. The stream is left where it
// stopped, since each scan first seeks behind the last chunk.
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
        // Headers that are not track data are passed over here; for a movie or record list
        // SkipPacket steps inside.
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
    // With 3 entries and n = 5, current starts at 2 and three chunks are searched for. An empty
    // index starts at -1, so even chunk 0 has to be found. If the search fails, the track is left
    // at the end of what is indexed.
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

// Sets the track to byte b of its data, counted over its chunks without their headers. If b cannot
// be found the position stays as it was.
int DemuxAVI::SetTrackByte(unsigned k, uint64_t b)
{
    Track& tk = m_Tracks[k];
    if (!tk.index.empty() && b < tk.index.back().lengthTotal + tk.index.back().length) {
        size_t lo = 0, hi = tk.index.size();
        // The entry at lo starts at or before b, the one at hi, if there is one, behind it. With
        // chunks of 100, 50 and 70 bytes and b = 120, lo ends at 1 and the offset is 120 - 100 =
        // 20.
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
        // The first new chunk that reaches beyond b holds it, because the chunks before it were
        // already found too short.
        if (tk.index.back().lengthTotal + tk.index.back().length > b) {
            tk.currentEntry = uint32_t(tk.index.size() - 1);
            tk.byteOffset = uint32_t(b - tk.index.back().lengthTotal);
            return 0;
        }
    }
}

// Sets a track to time t in microseconds, by bytes when it has a sampleSize and otherwise by
// chunks.
int DemuxAVI::TrackSeek(unsigned k, int64_t t)
{
    Track& tk = m_Tracks[k];
    if (tk.sampleSize)
        return SetTrackByte(k, uint64_t(std::max<int64_t>(0, BytesFor(tk, t))));
    const int64_t old = TrackTime(tk);
    if (SetTrackChunk(k, uint32_t(std::max<int64_t>(0, ChunksFor(tk, t)))) != 0)
        return AVI_FAILURE;
    // The block count depends on each chunk's length, so it is added up again from the start.
    if (tk.category == 2) {
        tk.blockNumber = 0;
        for (uint32_t i = 0; i < tk.currentEntry && i < tk.index.size(); ++i)
            tk.blockNumber += Blocks(tk.index[i].length, tk.blockSize);
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "old:%lld %s new %lld", static_cast<long long>(old),
             old > t ? ">" : "<", static_cast<long long>(t));
    // A predicted picture cannot be decoded without those before it, so video goes back to a key
    // picture: with keys at 0 and 12, chunk 17 becomes 12. Entry 0 ends the search even without
    // the flag.
    if (tk.category == 1) {
        while (tk.currentEntry > 0 && tk.currentEntry < tk.index.size() &&
               !(tk.index[tk.currentEntry].flags & kKeyFlag)) {
            if (SetTrackChunk(k, tk.currentEntry - 1) != 0)
                return AVI_FAILURE;
        }
    }
    return 0;
}

// Without a seek pending, moves m_Time on by one frame period, or by 1 when that is 0. With one,
// empties the pipeline, finds the target in track 0's index and sets one chosen track to the
// matching place in the file.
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
        // What was queued or decoded from the old position goes before the decoders are given the
        // new target in the next loop.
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
    // The first activated track that is not at its end is taken, and failing that the last
    // activated one.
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
    // The target is in milliseconds and the frame period in microseconds: 2000 * 1000 / 40000 is
    // picture 50.
    int64_t e = m_FramePeriod ? target * 1000 / int64_t(m_FramePeriod) : ChunksFor(first, target * 1000);
    if (first.index.empty()) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot seek");
        return;
    }
    // A target past track 0's index takes its last entry.
    e = std::min<int64_t>(std::max<int64_t>(e, 0), int64_t(first.index.size()) - 1);
    // Entry numbers of two tracks need not match in time, so the file position of track 0's chunk
    // links them.
    const int64_t p = first.index[size_t(e)].pos;
    if (size_t(e) < tk.index.size()) {
        tk.currentEntry = uint32_t(e);
        tk.byteOffset = 0;
    }
    // Steps over chunks that end at or before p, 8 being the chunk header. Past the index,
    // SetTrackChunk scans for further ones.
    while (tk.currentEntry < tk.index.size() &&
           p >= int64_t(tk.index[tk.currentEntry].pos) + tk.index[tk.currentEntry].length + 8) {
        if (SetTrackChunk(unsigned(chosen), tk.currentEntry + 1) != 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot seek");
            return;
        }
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "estimate date %lld", static_cast<long long>(target));
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "seek: %lld seconds", static_cast<long long>(target / 1000));
    // One period past the target, so that the target picture itself is owed in this pass: 2000 ms
    // with a period of 40000 gives 2040000. The early returns above leave m_Time and the session
    // unchanged.
    m_Time = target * 1000 + int64_t(m_FramePeriod);
    if (tk.category == 2) {
        tk.blockNumber = 0;
        for (uint32_t i = 0; i < tk.currentEntry && i < tk.index.size(); ++i)
            tk.blockNumber += Blocks(tk.index[i].length, tk.blockSize);
    }
    // Blocks sent from now on belong to a new session, which sets them apart from those of the old
    // position.
    if (m_pClock)
        m_pClock->NextSession();
}
