// The AVI demuxer's reading: chunk headers in the movie list, the scan for chunks the index
// lacks, the chunk each pass sends, and the end of the stream.
#include "media/src/DemuxAVI.h"
#include "media/src/DemuxAVIInternal.h"

#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/EsFormat.h"
#include "media/src/FourCC.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// The lead, in microseconds, at which a track stops being read. At 25 chunks a second a track one
// chunk ahead stands at -40000 and waits, while one exactly on time stands at 0 and is still due.
constexpr int64_t kAheadLimitUs = -25000;

// RIFF pads a chunk of odd size with one byte that the size field leaves out, so a size of 7 takes
// up 8 bytes.
uint32_t Even32(uint32_t x)
{
    return x + (x & 1);
}
} // namespace

// Peeks without moving the stream, so SkipPacket or ReadBlock can start at the header itself. The
// 16 bytes are id, size and the first 8 payload bytes; with fewer left the call fails, which the
// scans take as the end.
int DemuxAVI::ReadPacketHeader(Packet* pk)
{
    const uint8_t* p = nullptr;
    if (m_pStream->Peek(&p, 16) < 16)
        return AVI_FAILURE;
    pk->fourcc = AviLe32(p);
    pk->size = AviLe32(p + 4);
    pk->pos = int32_t(m_pStream->GetPos());
    // The type stays 0 for plain chunks, because there these bytes are payload and not a list
    // name.
    pk->type = (pk->fourcc == AviFourCC("LIST") || pk->fourcc == AviFourCC("RIFF")) ? AviLe32(p + 8) : 0;
    std::memcpy(pk->peek, p + 8, 8);
    ParseChunkId(pk->fourcc, &pk->stream, &pk->category);
    return 0;
}

// Moves from a chunk's header to the next one. Movie and record lists are entered rather than
// jumped over, since the chunks wanted lie inside them: 12 bytes cover id, size and type. An AVIX
// segment takes 24, its own header and that of the list within. A plain chunk of 5 bytes takes 8 +
// 6 = 14.
int DemuxAVI::SkipPacket(const Packet& pk)
{
    uint32_t n;
    if (pk.fourcc == AviFourCC("LIST") && (pk.type == AviFourCC("rec ") || pk.type == AviFourCC("movi")))
        n = 12;
    else if (pk.fourcc == AviFourCC("RIFF") && pk.type == AviFourCC("AVIX"))
        n = 24;
    else
        n = Even32(pk.size) + 8;
    // A short read is a failure, which is how a chunk that runs past the end of the file stops a
    // scan.
    return m_pStream->Read(nullptr, int(std::min<uint32_t>(n, INT32_MAX))) == int(n) ? 0 : AVI_FAILURE;
}

// Stands in for the index's key flag when a chunk was found by scanning. It looks at up to five
// payload bytes, which the eight in Packet::peek cover.
bool DemuxAVI::KeyFlagFromData(const Track& t, const uint8_t* d) const
{
    if (t.codec == MakeFourCC('D', 'I', 'V', '1'))
        return !(d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0 && (d[4] & 6) != 0);
    // The top two bits hold the picture type and 0 is an intra picture, so a first byte below 64
    // means a key picture.
    if (t.codec == MakeFourCC('D', 'I', 'V', '2') || t.codec == MakeFourCC('D', 'I', 'V', '3') ||
        t.codec == MakeFourCC('W', 'M', 'V', '1'))
        return d[0] < 64;
    // After the MPEG-4 picture start code the top two bits of the fifth byte are the coding type:
    // 0x50 gives 1, a predicted picture. A chunk that opens with another start code, such as a
    // sequence header, counts as key.
    if (t.codec == FourCC::MP4V)
        return !(d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0xB6 && d[4] >= 64);
    // For other codecs and for audio each scanned chunk counts as key, so TrackSeek does not step
    // back from it.
    return true;
}

// Puts the stream on the first header the index does not know yet. With no chunk known that is the
// first one inside the movie list, 12 bytes past the list's start; otherwise the last chunk's
// header is read again to learn its length.
int DemuxAVI::SeekBehindLastChunk()
{
    if (m_LastChunkPos < m_MovieStart)
        return m_pStream->Seek(m_MovieStart + 12) == MediaStatus::ACCESS_OK ? 0 : AVI_FAILURE;
    Packet pk;
    if (m_pStream->Seek(m_LastChunkPos) != MediaStatus::ACCESS_OK || ReadPacketHeader(&pk) != 0 || SkipPacket(pk) != 0)
        return AVI_FAILURE;
    return 0;
}

// Enters a scanned chunk into its track's index. The caller must have checked pk.stream against
// the number of tracks.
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
    // A chunk was found after all, so an end noted by an earlier scan no longer holds.
    m_ScanEnded = false;
    return tk;
}

// Notes the end and hands back the failure code, so that a scan can leave with one return
// statement.
int DemuxAVI::ScanEnded()
{
    // Nothing readable follows the last chunk found: the end of the file, or a chunk
    // whose size runs past it.
    m_ScanEnded = true;
    return AVI_FAILURE;
}

// The data has ended when the stream stands at its end, or when a scan found nothing more and no
// selected track has index entries left to send. The second test is needed because reading by
// index can leave the stream short of its end.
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

// Reports the end at the second call in a row that finds it. The first sets m_EndSeen, and a call
// in between that finds more to do clears it.
bool DemuxAVI::CheckEnd()
{
    // LastPictureShown comes last so that its stall time does not start to count while there is
    // still data to send.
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
        // endSent is set once the queue has taken the marker, so a refused one is offered again on
        // the next pass. UpdateSeekpoint clears it, as the stream can end again after a seek.
        if (tk.category == 1 && tk.es && tk.activated && !tk.endSent &&
            (tk.currentEntry >= tk.index.size() || SourceFailed()) && SendEndMarker(tk.es, &m_LastFrameNo))
            tk.endSent = true;
    }
}

// Sends one chunk, or part of one, from the place the caller has sought to. toRead is what the
// track still owes this pass, in bytes when sampleSize is set and otherwise in chunks. A failed
// read sets *failed and returns DEMUX_OK, so the other tracks go on; a refused block is an error.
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
    // With a sampleSize of 4 at 44100 samples a second, 20 ms are 882 samples or 3528 bytes.
    if (tk.sampleSize) {
        if (*toRead > 0)
            n = *toRead;
        else if (tk.sampleSize > 1)
            // Whole blocks for 20 ms, at least one: a block of one PCM sample each would
            // flood the audio path with blocks it cannot play in time.
            n = std::max<int64_t>(tk.sampleSize, BytesFor(tk, 20000));
        else
            n = std::max<int64_t>(100, BytesFor(tk, 20000));
        // A block does not cross into the next chunk, whose header lies in between; the remainder
        // is taken in a later round.
        n = std::min<int64_t>(n, int64_t(entry.length) - tk.byteOffset);
    } else {
        n = entry.length;
    }
    // The 8 header bytes are read along at a chunk's start and then cut off the block. Further on
    // in the chunk, Demux has already sought past them.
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
    // Taken before the position moves on, so audio is stamped with the time at which its data
    // begins.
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
        // Chunks of varying length are counted in blocks, rounded up: 1000 bytes with a blockSize
        // of 384 make 3.
        if (tk.category == 2)
            tk.blockNumber += Blocks(entry.length, tk.blockSize);
        ++tk.currentEntry;
        *toRead -= 1;
    }
    // Asked again after the step, so a picture carries the time behind its chunk; audio goes back
    // to the time taken before.
    block->m_Dts = TrackTime(tk);
    if (tk.category == 1)
        block->m_Pts = block->m_Dts;
    else
        block->m_Dts = block->m_Pts;
    block->m_Time = block->m_Dts / 1000;
    if (m_pClock) {
        m_pClock->CorrectTimeFile(block, tk.category == 1 ? Clock::VIDEO : Clock::AUDIO);
        // The seek came in after UpdateSeekpoint ran, so this block is still from the old position
        // and is put one session back.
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
    // The number counts once the queue has accepted the picture. Otherwise the end would wait for
    // a picture that was not sent.
    if (tk.category == 1)
        m_LastFrameNo = frameNo;
    return MediaStatus::DEMUX_OK;
}

// One pass: m_Time moves on by a frame period or to a seek target, then chunks are sent until no
// track lags behind it.
int DemuxAVI::Demux()
{
    if (!m_pStream)
        return MediaStatus::DEMUX_ERROR;
    // The order matters. A seek must reset the markers before they are sent, and sending one
    // raises m_LastFrameNo, which CheckEnd then waits for.
    UpdateSeekpoint();
    SendEndMarkers();
    if (CheckEnd())
        return SourceFailed() ? MediaStatus::DEMUX_ERROR : MediaStatus::DEMUX_EOF;
    bool any = false;
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        Track& tk = m_Tracks[i];
        // A track given its stream after the start joins at the current time.
        if (tk.es && !tk.activated) {
            TrackSeek(unsigned(i), m_Time);
            tk.activated = true;
        }
        any = any || (tk.activated && tk.es);
    }
    if (!any) {
        // With no track selected the time still runs on, up to the length if that is known.
        if (m_LengthS * 1000000 > 0)
            return m_Time < m_LengthS * 1000000 ? MediaStatus::DEMUX_OK : MediaStatus::DEMUX_EOF;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "no track selected, exiting...");
        return MediaStatus::DEMUX_EOF;
    }
    const size_t count = m_Tracks.size();
    std::vector<bool> ok(count);
    std::vector<int32_t> toRead(count);
    auto nextPosition = [this](const Track& tk) -> int64_t {
        // An exhausted index gives -1, which keeps the track from being chosen by position and can
        // lead to a scan.
        if (tk.currentEntry >= tk.index.size())
            return -1;
        const IndexEntry& e = tk.index[tk.currentEntry];
        return tk.byteOffset ? int64_t(e.pos) + 8 + tk.byteOffset : int64_t(e.pos);
    };
    for (size_t i = 0; i < count; ++i) {
        const Track& tk = m_Tracks[i];
        ok[i] = tk.activated && tk.es && !tk.eof;
        // Positive is behind, negative ahead. At 25 chunks a second, 80000 against a track time of
        // 40000 makes one chunk owed.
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
            // Only a track that owes data keeps the pass going. One that is merely less than 25 ms
            // ahead is read along if its data comes first in the file.
            if (toRead[i] > 0)
                done = false;
            const int64_t pos = nextPosition(tk);
            // The lowest position wins, so the file is read forwards and the tracks stay
            // interleaved.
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
            // A scan that found nothing does not fail the pass; the next one judges the end
            // through m_ScanEnded.
            if (rc != 0 || !ok[found])
                return MediaStatus::DEMUX_OK;
            chosen = int(found);
        } else if (m_pStream->Seek(chosenPos) != MediaStatus::ACCESS_OK) {
            // The track is out for this pass only, as ok is built anew in the next.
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

// Reads on behind the last known chunk until one belongs to a track that is due. Chunks of other
// tracks met on the way are indexed too, so they can later be read by position.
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
                // Back to the chunk's header, where ReadChosen expects the stream to stand.
                return m_pStream->Seek(pk.pos) == MediaStatus::ACCESS_OK ? 0 : AVI_FAILURE;
            }
        }
        if (SkipPacket(pk) != 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot skip packet, track disabled");
            return ScanEnded();
        }
    }
}
