/*
 * Serves reads, peeks and seeks on an access source from several ring caches (tracks), each
 * holding one window of absolute source positions from start up to, but not including, end. The
 * byte at position p lies at index p % TRACK_SIZE, and the reader stands at start + m_Offset of
 * the current track, which equals m_Position. Open allocates and pre-buffers; Read and Peek call
 * Refill when the track runs short; Seek stays in the track, changes to another or restarts one.
 * No lock guards this state, so these calls must not overlap.
 */
#include "media/src/Stream.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessBase.h"
#include "media/src/Block.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include <QAtomicInteger>
#include <cstdlib>
#include <cstring>

namespace {
QAtomicInteger<qint64> g_DateCounter(0);
// One counter serves the streams of the whole process. The first date is 1, and Seek uses only the
// order of dates, to find the track left longest ago.
int64_t NextDate()
{
    return g_DateCounter.fetchAndAddOrdered(1) + 1;
}
} // namespace

StreamBase::StreamBase(const QString& name, GlobalInfoBase* registry) : ModuleBase(name, registry)
{
    SetTypeMask(MOD_STREAM);
}

// Null means a size of 0 or less, or no memory. When nothing could be read the caller still gets a
// block, with m_Length 0, so the length has to be checked as well.
Block* StreamBase::ReadBlock(int size)
{
    if (size <= 0)
        return nullptr;
    Block* b = new Block(size);
    if (!b->m_pData) {
        delete b;
        return nullptr;
    }
    const int n = Read(b->m_pData, size);
    b->m_Length = n > 0 ? n : 0;
    return b;
}

bool StreamBase::HasCapability(uint32_t bits) const
{
    return m_pAccess && m_pAccess->HasCapability(bits);
}

bool StreamBase::HasFailed() const
{
    return m_pAccess && m_pAccess->HasState(AccessBase::STATE_FAILED);
}

Stream::Stream(GlobalInfoBase* registry) : StreamBase(QStringLiteral("Stream"), registry)
{
    RegisterModule();
}

Stream::~Stream()
{
    FreeCache();
    std::free(m_pPeek);
    UnregModule();
}

int64_t Stream::GetSize()
{
    return m_pAccess ? m_pAccess->GetSize() : 0;
}

void Stream::Abort()
{
    if (m_pAccess)
        m_pAccess->Abort();
}

void Stream::FreeCache()
{
    for (Track& t : m_Tracks) {
        std::free(t.buffer);
        // Resetting the track also drops its buffer pointer, so a later call does not free the
        // same memory again.
        t = Track();
    }
}

// The tracks all start empty at the same position. If one allocation fails, the buffers obtained
// before it are released too.
int Stream::SetCache(int64_t position)
{
    FreeCache();
    for (int i = 0; i < TRACK_COUNT; ++i) {
        Track& t = m_Tracks[i];
        t.start = t.end = position;
        t.buffer = static_cast<uint8_t*>(std::malloc(TRACK_SIZE));
        if (!t.buffer) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                     "Failed to allocate memory at [%d][0x%08X] buffer with size(%d)", i, 0u, TRACK_SIZE);
            FreeCache();
            return MediaStatus::STREAM_NO_CACHE;
        }
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "allocate memory at [%d][0x%08llX] buffer with size(%d)", i,
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(t.buffer)), TRACK_SIZE);
    }
    m_CurrentTrack = 0;
    m_Offset = 0;
    return MediaStatus::ACCESS_OK;
}

int Stream::Open(AccessBase* access)
{
    if (!access || !access->IsReady())
        return MediaStatus::ACCESS_FAILED;
    // The access is borrowed: this class does not delete it, so it has to stay alive while the
    // stream uses it.
    m_pAccess = access;
    m_Position = access->GetPos();
    int rc = SetCache(m_Position);
    if (rc == MediaStatus::ACCESS_OK)
        rc = PreBuffer();
    if (rc != MediaStatus::ACCESS_OK) {
        // Without an access Read and Peek return 0 and Seek fails, so a stream that failed to open
        // stays harmless to call.
        m_pAccess = nullptr;
        return rc;
    }
    SetModReady();
    return MediaStatus::ACCESS_OK;
}

// Gathers at least 128 bytes at the start of the source. With 100 bytes cached the next read waits
// for 28 more but accepts up to READ_SIZE. Negative results are retried up to 1000 times in all;
// an interrupt ends the loop with success, whatever has come by then.
int Stream::PreBuffer()
{
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "pre buffering");
    const int64_t start = GetCurrentMSecs();
    Track& t = m_Tracks[m_CurrentTrack];
    bool first = true;
    int retries = 0;
    while (!IsInterrupted() && t.end - t.start <= 127) {
        const int64_t room = TRACK_SIZE - (t.end - t.start);
        const int64_t want = room < READ_SIZE ? room : READ_SIZE;
        // Waits only for the first bytes; whatever else has come along is kept.
        const int64_t lacking = 128 - (t.end - t.start);
        const int64_t n = m_pAccess->ReadArrived(t.buffer + ((t.end) % TRACK_SIZE), lacking, want);
        if (n < 0) {
            if (++retries > 1000)
                return MediaStatus::ACCESS_FAILED;
            continue;
        }
        if (n == 0) {
            // A source shorter than the pre-buffer is fine once anything came.
            if (first)
                return MediaStatus::ACCESS_NO_DATA;
            break;
        }
        if (first) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "received first data after %d ms",
                     static_cast<int>(GetCurrentMSecs() - start));
            first = false;
        }
        t.end += n;
    }
    const int64_t elapsedMs = GetCurrentMSecs() - start;
    const int64_t bytes = t.end - t.start;
    // The rate guards against a zero time: 204800 bytes in 500 ms give 400 kbytes/s, while the
    // seconds shown are cut to 0.
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "pre-buffering done %lld bytes in %llds - %lld kbytes/s",
             static_cast<long long>(bytes), static_cast<long long>(elapsedMs / 1000),
             static_cast<long long>(elapsedMs > 0 ? bytes * 1000 / elapsedMs / 1024 : 0));
    return MediaStatus::ACCESS_OK;
}

// Appends source bytes at the end of the current track until need bytes have come, at least one.
// The amount asked for follows m_Used but not below READ_SIZE or the bytes still unread. The
// access must stand at t.end, since whatever it delivers is stored there.
int Stream::Refill(int64_t need)
{
    Track& t = m_Tracks[m_CurrentTrack];
    const int64_t ahead = t.end - t.start - m_Offset;
    int64_t toread = m_Used;
    if (toread < READ_SIZE)
        toread = READ_SIZE;
    if (toread < ahead)
        toread = ahead;
    // New bytes may overwrite only what the reader has passed. The cap leaves the unread bytes
    // intact; a ring full of unread bytes has no room, and the call fails.
    if (toread > TRACK_SIZE - ahead)
        toread = TRACK_SIZE - ahead;
    if (toread <= 0)
        return MediaStatus::ACCESS_FAILED;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "AStreamRefillStream: used=%d toread=%d", m_Used,
             static_cast<int>(toread));
    if (need < 1)
        need = 1;
    int64_t got = 0;
    int retries = 0;
    while (toread > 0 && got < need) {
        if (IsInterrupted())
            return MediaStatus::DEMUX_OK;
        const int64_t ringPos = t.end % TRACK_SIZE;
        // One read must not cross the physical end of the ring; the next turn of the loop goes on
        // at index 0.
        const int64_t room = TRACK_SIZE - ringPos;
        const int64_t want = toread < room ? toread : room;
        // The least to wait for is what is still needed, limited to this piece, so the call does
        // not block for read-ahead nobody has asked for yet.
        const int64_t least = need - got < want ? need - got : want;
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Read into track: Buffer(%p), Offset(%lld)",
                 static_cast<void*>(t.buffer), static_cast<long long>(ringPos));
        const int64_t n = m_pAccess->ReadArrived(t.buffer + ringPos, least, want);
        // A negative count is a passing failure and is tried again; 0 means no more data. Bytes
        // already gathered still make the call a success in both cases.
        if (n < 0) {
            if (++retries > 1000)
                return got > 0 ? MediaStatus::ACCESS_OK : MediaStatus::ACCESS_FAILED;
            continue;
        }
        if (n == 0)
            return got > 0 ? MediaStatus::ACCESS_OK : MediaStatus::ACCESS_NO_DATA;
        got += n;
        t.end += n;
        // The window has outgrown the ring and its oldest bytes are overwritten. With 500 bytes
        // too many, start rises by 500 and m_Offset falls by 500, so the reader's absolute
        // position does not change.
        if (t.end - t.start > TRACK_SIZE) {
            const int64_t excess = t.end - t.start - TRACK_SIZE;
            t.start += excess;
            m_Offset -= excess;
        }
        toread -= n;
        // A short arrival lowers the wish for later refills to what the source really delivers at
        // once.
        if (n < m_Used)
            m_Used = static_cast<int>(n);
    }
    return MediaStatus::ACCESS_OK;
}

// Raises m_Used to the wanted amount, held between 128 KiB and 2.5 MiB, and never lowers it. The
// result of Refill is dropped, so callers look at the cached bytes afterwards.
void Stream::RefillFor(int64_t wanted, int64_t need)
{
    int64_t want = wanted;
    if (want < 131072)
        want = 131072;
    if (want > 2621440)
        want = 2621440;
    if (m_Used < want)
        m_Used = static_cast<int>(want);
    Refill(need);
}

// Moves the reader over up to length bytes, copying them unless buffer is null. With skipping set
// it returns after one contiguous piece, so Seek can check its progress; otherwise a short count
// means that no more bytes could be had.
int Stream::ReadPass(uint8_t* buffer, int length, bool skipping)
{
    Track& t = m_Tracks[m_CurrentTrack];
    int delivered = 0;
    while (delivered < length) {
        int64_t cached = t.end - t.start - m_Offset;
        if (cached <= 0) {
            // The reader stands at the end of the cached bytes (the last read took them
            // exactly): fetch more before giving up, or a sequential reader would take
            // this for the end of the stream.
            RefillFor(length - delivered, length - delivered);
            cached = t.end - t.start - m_Offset;
            if (cached <= 0)
                break;
        }
        const int64_t ringPos = (t.start + m_Offset) % TRACK_SIZE;
        // A piece ends at the ring's physical end. A reader 100 bytes before it that wants 300
        // cached bytes copies 100 here, then 200 from index 0 on the next turn.
        int64_t piece = TRACK_SIZE - ringPos;
        if (piece > cached)
            piece = cached;
        if (piece > length - delivered)
            piece = length - delivered;
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Read track into block: Buffer(%p), Offset(%lld)",
                 static_cast<void*>(t.buffer), static_cast<long long>(ringPos));
        if (buffer)
            std::memcpy(buffer + delivered, t.buffer + ringPos, static_cast<size_t>(piece));
        delivered += static_cast<int>(piece);
        m_Offset += piece;
        m_Position += piece;
        m_Used += static_cast<int>(piece);
        const int64_t stillWanted = length - delivered;
        const int64_t stillCached = t.end - t.start - m_Offset;
        // Refills as soon as the cache cannot exceed the rest of the request. Refill may shift
        // t.start and m_Offset, so the loop works out both positions afresh each turn.
        if (stillWanted > 0 && stillWanted >= stillCached) {
            RefillFor(stillWanted, stillWanted - stillCached);
            if (t.end - t.start - m_Offset <= 0)
                break;
        }
        if (skipping)
            break;
    }
    return delivered;
}

int Stream::Read(uint8_t* buffer, int length)
{
    Track& t = m_Tracks[m_CurrentTrack];
    if (length <= 0 || t.start >= t.end || !m_pAccess)
        return 0;
    if (!buffer && m_pAccess->HasCapability(AccessBase::CAN_SEEK | AccessBase::CAN_FASTSEEK)) {
        const int64_t target = m_Position + length;
        // Seek can report success although the source ended before the target, so the position
        // reached is compared too.
        return (Seek(target) == MediaStatus::ACCESS_OK && m_Position == target) ? length : 0;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
             "AStreamReadStream: %lld pos=%lld tk=%d start=%lld offset=%lld end=%lld", static_cast<long long>(length),
             static_cast<long long>(m_Position), m_CurrentTrack, static_cast<long long>(t.start),
             static_cast<long long>(m_Offset), static_cast<long long>(t.end));
    return ReadPass(buffer, length, false);
}

// Shows up to length bytes, at most 2 MiB, without moving the reader. The pointer leads into the
// ring or into m_pPeek, so it holds only until the next call that refills, peeks or frees the
// cache. Fewer bytes than asked for may come back.
int Stream::Peek(const uint8_t** pointer, int length)
{
    if (!pointer || !m_pAccess)
        return 0;
    Track& t = m_Tracks[m_CurrentTrack];
    if (length <= 0 || t.start >= t.end)
        return 0;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Peek: %d pos=%lld tk=%d start=%lld offset=%d end=%lld",
             length, static_cast<long long>(m_Position), m_CurrentTrack, static_cast<long long>(t.start),
             static_cast<int>(m_Offset), static_cast<long long>(t.end));
    if (length > 2097152)
        length = 2097152;
    while (t.end - t.start - m_Offset < length) {
        if (m_Used <= 1)
            m_Used = static_cast<int>(length - (t.end - t.start - m_Offset)) + m_Used;
        if (Refill(length - (t.end - t.start - m_Offset)) != MediaStatus::ACCESS_OK)
            break;
    }
    const int64_t cached = t.end - t.start - m_Offset;
    const int64_t size = cached < length ? cached : length;
    if (size <= 0)
        return 0;
    const int64_t ringPos = (t.start + m_Offset) % TRACK_SIZE;
    if (ringPos + size <= TRACK_SIZE) {
        *pointer = t.buffer + ringPos;
        return static_cast<int>(size);
    }
    if (m_PeekSize < size) {
        uint8_t* grown = static_cast<uint8_t*>(std::realloc(m_pPeek, static_cast<size_t>(size)));
        if (!grown) {
            // A failed realloc leaves the old block allocated, so it is freed here.
            std::free(m_pPeek);
            m_pPeek = nullptr;
            m_PeekSize = 0;
            return 0;
        }
        m_pPeek = grown;
        m_PeekSize = size;
    }
    // The bytes wrap around the ring and are joined in m_pPeek: with 40 bytes left before the
    // ring's end and 100 asked for, 40 come from there and 60 from index 0.
    const int64_t first = TRACK_SIZE - ringPos;
    std::memcpy(m_pPeek, t.buffer + ringPos, static_cast<size_t>(first));
    std::memcpy(m_pPeek + first, t.buffer, static_cast<size_t>(size - first));
    *pointer = m_pPeek;
    return static_cast<int>(size);
}

int Stream::Seek(int64_t position)
{
    if (!m_pAccess || position < 0)
        return MediaStatus::ACCESS_SEEK_FAILED;
    Track& cur = m_Tracks[m_CurrentTrack];
    if (cur.start >= cur.end && position >= cur.end)
        return MediaStatus::ACCESS_OK;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
             "AStreamSeekStream: to %lld pos=%lld tk=%d start=%lld offset=%lld end=%lld",
             static_cast<long long>(position), static_cast<long long>(m_Position), m_CurrentTrack,
             static_cast<long long>(cur.start), static_cast<long long>(m_Offset), static_cast<long long>(cur.end));
    const bool canSeek = m_pAccess->HasCapability(AccessBase::CAN_SEEK);
    const bool fastSeek = m_pAccess->HasCapability(AccessBase::CAN_FASTSEEK);
    // A source that cannot seek can go back only as far as the current track still holds.
    if (!canSeek && position < cur.start) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "AStreamSeekStream: can't seek");
        return MediaStatus::ACCESS_SEEK_FAILED;
    }
    // How far past the cached end reading on is preferred to a seek. With fast seeking and an end
    // of 1000, position 1100 is read up to, while 1200 lies beyond 1128 and needs another track or
    // a hard seek. Without seeking reading on is the only way, and the quarter of INT64_MAX keeps
    // the sum with t.end from overflowing.
    int64_t threshold = fastSeek ? 128 : (canSeek ? 3LL * READ_SIZE : INT64_MAX / 4);
    // Stamped as the newest, so the track in use is the last to be recycled below.
    cur.date = NextDate();
    int chosen = -1;
    if (cur.start <= position && position <= cur.end + threshold) {
        chosen = m_CurrentTrack;
    } else {
        for (int i = 0; i < TRACK_COUNT; ++i) {
            const Track& t = m_Tracks[i];
            // Of the tracks that hold the position, the one reaching furthest is taken.
            if (t.start <= position && position <= t.end && (chosen < 0 || t.end > m_Tracks[chosen].end))
                chosen = i;
        }
        if (chosen < 0) {
            chosen = 0;
            for (int i = 1; i < TRACK_COUNT; ++i) {
                if (m_Tracks[i].date < m_Tracks[chosen].date)
                    chosen = i;
            }
        }
    }
    // Skipping ahead works only where the access already stands, at the end of the current track;
    // another track must hold the position itself.
    if (chosen != m_CurrentTrack)
        threshold = 0;
    Track& t = m_Tracks[chosen];
    if (t.start <= position && position <= t.end + threshold) {
        const char* how = chosen != m_CurrentTrack ? "seek" : (position > t.end ? "skip" : "noseek");
        m_LastReuse = QString::fromLatin1(how);
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Reusing %d start=%lld end=%lld(%s)", chosen,
                 static_cast<long long>(t.start), static_cast<long long>(t.end), how);
        if (chosen != m_CurrentTrack) {
            // The access goes to the end of the track, not to the wanted position, because refills
            // append there. For a track holding 1000 to 5000 and position 2000 it goes to 5000,
            // and m_Offset becomes 1000.
            if (m_pAccess->Seek(t.end) != MediaStatus::ACCESS_OK) {
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "AStreamSeekStream: hard seek failed");
                return MediaStatus::ACCESS_SEEK_FAILED;
            }
        } else if (position > t.end) {
            // Read the gap away: move the reader to the end first, then skip what remains.
            m_Offset = t.end - t.start;
            m_Position = t.end;
            while (m_Position < position) {
                int64_t gap = position - m_Position;
                if (gap > 2621440)
                    gap = 2621440;
                const int n = ReadPass(nullptr, static_cast<int>(gap), true);
                if (n < 0) {
                    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "AStreamSeekStream: skip failed");
                    return MediaStatus::ACCESS_SEEK_FAILED;
                }
                if (n == 0) {
                    // Nothing came from the skip, so one more refill is tried. If that brings
                    // nothing either, the seek ends with success short of the position, and
                    // m_Position tells where.
                    if (Refill(1) != MediaStatus::ACCESS_OK)
                        return MediaStatus::ACCESS_OK;
                    if (t.end - t.start - m_Offset <= 0)
                        return MediaStatus::ACCESS_OK;
                }
            }
        }
    } else {
        m_LastReuse = QStringLiteral("hard");
        if (m_pAccess->Seek(position) != MediaStatus::ACCESS_OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to do hard seek.");
            return MediaStatus::ACCESS_SEEK_FAILED;
        }
        t.start = t.end = position;
        // The read size grown by reading the old place says nothing about the new one:
        // the first refill there waits for every byte it asks for (up to the whole cache
        // after a long playback), so it starts again from one read's worth.
        m_Used = 0;
    }
    // m_Offset belongs to the current track alone, so it is worked out again from the chosen
    // track's start, which skipping may have moved.
    m_Offset = position - t.start;
    m_CurrentTrack = chosen;
    m_Position = position;
    // With bytes at the position cached the reader lacks nothing yet: the read that runs
    // out refills then, taking what has arrived meanwhile. Waiting here for a read-ahead
    // would hold back a sample that is already there.
    if (t.end > position)
        return MediaStatus::ACCESS_OK;
    if (m_Used < 131072)
        m_Used = 131072;
    const int rc = Refill(1);
    // Bytes that arrived count as success even if the refill reported otherwise. On failure the
    // reader has already been moved to the new position.
    if (rc == MediaStatus::ACCESS_OK || t.end != position)
        return MediaStatus::ACCESS_OK;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to refill stream.");
    return MediaStatus::ACCESS_SEEK_FAILED;
}

bool Stream::IsEnd()
{
    const Track& t = m_Tracks[m_CurrentTrack];
    return m_pAccess && m_pAccess->HasState(AccessBase::STATE_EOF) && t.start >= t.end;
}
