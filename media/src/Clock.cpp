/*
 * Keeps one pipeline's timeline: it rewrites the microsecond times of incoming blocks, tells the
 * outputs how many milliseconds to wait, and numbers sessions so that blocks read before a seek
 * can be told from later ones. Readers stamp blocks in CorrectTime or CorrectTimeFile, and
 * GetPTSDiff takes the stamped session and time back. Flags carry the state between them: REBASE
 * waits for a first block, the two SEEK flags make GetPTSDiff answer DISCARD, and REANCHOR makes a
 * later block of the current session the new zero point.
 */
#include "media/src/Clock.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/MediaUtils.h"
#include <cstdlib>

Clock::Clock(GlobalInfoBase* registry) : m_pRegistry(registry)
{
    Reset();
}

void Clock::Reset()
{
    QMutexLocker lock(&m_Mutex);
    m_Session = 1;
    m_WallBase = m_StreamBase = m_LastWall = m_LastStream = -1;
    m_JumpThreshold = 10000;
    m_DisplayTime = 0;
    // Fresh states also put each delay back to 50, dropping whatever AddDelay had added.
    for (EntryState& e : m_Entries)
        e = EntryState();
    m_Rate = 1000;
    m_Flags = REBASE;
    m_MasterEntry = VIDEO;
}

void Clock::SetMasterEntry(int entry)
{
    QMutexLocker lock(&m_Mutex);
    m_MasterEntry = entry;
}

// The caller must already hold m_Mutex. Both entries start from t, so the other entry's first step
// is measured from the master's first time.
void Clock::RebaseLocked(int64_t t)
{
    const int64_t now = GetCurrentMSecs();
    m_Flags &= ~REBASE;
    m_WallBase = m_LastWall = now;
    m_StreamBase = m_LastStream = t;
    for (int i = VIDEO; i <= AUDIO; ++i) {
        m_Entries[i].lastRaw = t;
        m_Entries[i].corrected = t;
        m_Entries[i].avgForward = 0;
        m_Entries[i].avgBackward = 0;
    }
}

void Clock::CorrectTime(Block* block, int entry)
{
    if (!block)
        return;
    if (entry != VIDEO && entry != AUDIO) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Wrong media entry");
        return;
    }
    QMutexLocker lock(&m_Mutex);
    const int64_t t = block->m_Pts / 1000;
    if (m_Flags & REBASE) {
        if (entry == m_MasterEntry) {
            RebaseLocked(t);
        } else {
            // Until the master entry has set the base there is no timeline to map onto, so the
            // other entry's blocks get a placeholder time of 1 ms.
            block->m_Pts = block->m_Dts = 1000;
            block->m_Session = m_Session;
            return;
        }
    }
    EntryState& e = m_Entries[entry];
    int64_t step = t - e.lastRaw;
    e.lastRaw = t;
    // A step beyond the threshold is taken as a break in the source's time and replaced by the
    // running average: after steps of about 40 ms, a leap of 15000 ms advances the timeline by 40.
    if (std::llabs(step) > m_JumpThreshold) {
        step = step > 0 ? e.avgForward : e.avgBackward;
    } else {
        int32_t& avg = step > 0 ? e.avgForward : e.avgBackward;
        // A sane step is far below the jump threshold, so it fits 32 bits.
        const int32_t s = static_cast<int32_t>(step);
        avg = (avg == 0) ? s : ((avg + s) >> 1);
    }
    int64_t corrected = e.corrected + step;
    if (entry == m_MasterEntry) {
        // Drift is how far the corrected time runs ahead of the wall clock. At -300 the block is
        // late, so 300 ms are added; both entries move together to keep audio and video aligned.
        const int64_t drift = m_WallBase + (corrected - m_StreamBase) - GetCurrentMSecs();
        if (drift < 100) {
            const int64_t add = std::llabs(drift);
            m_Entries[VIDEO].corrected += add;
            m_Entries[AUDIO].corrected += add;
            corrected += add;
        }
    }
    e.corrected = corrected;
    block->m_Session = m_Session;
    block->m_Pts = block->m_Dts = corrected * 1000;
}

void Clock::CorrectTimeFile(Block* block, int entry)
{
    if (!block)
        return;
    if (entry != VIDEO && entry != AUDIO) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Wrong media entry");
        return;
    }
    QMutexLocker lock(&m_Mutex);
    const int64_t t = block->m_Pts / 1000;
    if (m_Flags & REBASE)
        RebaseLocked(t);
    // SeekTimeMS sets both seek flags and NextSession clears SEEK_IN_PROGRESS. The first block
    // stamped after that ends the seek and opens a session of its own, so earlier blocks no longer
    // match.
    if ((m_Flags & SEEK_PENDING) && !(m_Flags & SEEK_IN_PROGRESS)) {
        m_Flags &= ~SEEK_PENDING;
        ++m_Session;
    }
    block->m_Pts = block->m_Dts = t * 1000;
    block->m_Session = m_Session;
}

int64_t Clock::GetPTSDiff(int entry, int session, int64_t pts)
{
    {
        QMutexLocker lock(&m_Mutex);
        if (m_Flags & (REBASE | SEEK_PENDING | SEEK_IN_PROGRESS))
            return DISCARD;
    }
    if (entry != VIDEO && entry != AUDIO) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Wrong media entry");
        return DISCARD;
    }
    QMutexLocker lock(&m_Mutex);
    const int64_t now = GetCurrentMSecs();
    const int64_t t = pts / 1000;
    // Example: at rate 2000, a block 400 ms past the stream base, asked for 150 ms after the wall
    // base with delay 50, waits 50 + 200 - 150 = 100 ms. A negative result means it is late.
    const int64_t diff = m_Entries[entry].delay + (t - m_StreamBase) * 1000 / m_Rate + m_WallBase - now;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3,
             "Type %d, NowPassed %lld, Scr: %lld, DelayMs: %lld, Clock: %lld [%lld]", entry,
             static_cast<long long>(now - m_WallBase), static_cast<long long>(m_WallBase),
             static_cast<long long>(m_Entries[entry].delay), static_cast<long long>(m_StreamBase),
             static_cast<long long>(pts));
    m_LastWall = now;
    m_LastStream = t;
    // A stale block is dropped, and the next one of the current session becomes the anchor.
    if (session != m_Session) {
        m_Flags |= REANCHOR;
        return DISCARD;
    }
    if (entry == VIDEO && pts <= 0)
        return 50;
    if (m_Flags & REANCHOR) {
        m_Flags &= ~REANCHOR;
        m_WallBase = now;
        m_StreamBase = t;
        return 0;
    }
    return diff > 5000 ? 5000 : diff;
}

bool Clock::IsSession(int session)
{
    QMutexLocker lock(&m_Mutex);
    return session == m_Session;
}

int Clock::GetSession()
{
    QMutexLocker lock(&m_Mutex);
    return m_Session;
}

void Clock::SetScr(int64_t wallBase, int64_t streamBase)
{
    QMutexLocker lock(&m_Mutex);
    m_WallBase = wallBase;
    m_StreamBase = streamBase;
}

void Clock::SetRate(int rate)
{
    if (rate < MIN_RATE || rate > MAX_RATE) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                 "Clock Rate Out of Range [%3d ~ %3d], new Rate = %3d", MIN_RATE, MAX_RATE, rate);
        return;
    }
    QMutexLocker lock(&m_Mutex);
    // Moving the anchor to the last queried point applies the new rate from there on. Otherwise 10
    // s already played at 1000 would count as 5 s after a change to 2000, and blocks would
    // suddenly look late.
    m_WallBase = m_LastWall;
    m_StreamBase = m_LastStream;
    m_Rate = rate;
}

int Clock::GetRate()
{
    QMutexLocker lock(&m_Mutex);
    return m_Rate;
}

void Clock::SeekTimeMS(int64_t ms)
{
    QMutexLocker lock(&m_Mutex);
    m_Flags |= SEEK_PENDING | SEEK_IN_PROGRESS | REANCHOR;
    m_DisplayTime = ms;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Display time changed: %lld",
             static_cast<long long>(ms));
    ++m_Session;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Session ID changed to %d", m_Session);
}

void Clock::NextSession()
{
    QMutexLocker lock(&m_Mutex);
    m_Flags &= ~SEEK_IN_PROGRESS;
    ++m_Session;
}

void Clock::PauseResume(bool paused)
{
    if (paused)
        return;
    QMutexLocker lock(&m_Mutex);
    // Time spent paused must not count as lateness, so the next block asked about re-anchors the
    // clock and plays at once.
    m_Flags |= REANCHOR;
    m_WallBase = GetCurrentMSecs();
    m_StreamBase = m_LastStream;
}

void Clock::AddDelay(int ms)
{
    QMutexLocker lock(&m_Mutex);
    m_Entries[VIDEO].delay += ms;
    m_Entries[AUDIO].delay += ms;
}

int64_t Clock::GetDisplayTime()
{
    QMutexLocker lock(&m_Mutex);
    return m_DisplayTime;
}

void Clock::UpdateDisplayTime(int session, int64_t ms)
{
    QMutexLocker lock(&m_Mutex);
    // A picture of the current session shown while the clock waits to re-anchor (the
    // first after a resume, or a stepped one) is shown all the same: its time counts.
    if (session == m_Session && !(m_Flags & (SEEK_PENDING | SEEK_IN_PROGRESS)))
        m_DisplayTime = ms;
}

uint32_t Clock::GetFlags()
{
    QMutexLocker lock(&m_Mutex);
    return m_Flags;
}
