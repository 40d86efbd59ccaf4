/*
 * Carries the controls common to the demuxers as flag bits and a seek target, which the
 * controlling thread sets and the demux thread picks up on its next step. Calls that need the
 * thread to act also signal it. Beside this stand a byte-rate meter under its own lock and the
 * helpers for the end of a stream: a demuxer sends an end marker, then asks repeatedly whether the
 * last picture was shown.
 */
#include "media/src/DemuxBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/BaseThread.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/Stream.h"
#include <QMutex>

DemuxBase::DemuxBase(const QString& name, GlobalInfoBase* registry) : ThreadModuleBase(name, registry)
{
    SetTypeMask(MOD_DEMUX);
    m_pClock = registry ? registry->GetClock() : nullptr;
    m_WindowStart = static_cast<uint32_t>(GetCurrentMSecs());
}

DemuxBase::~DemuxBase() = default;

int DemuxBase::InterruptThread()
{
    return MediaStatus::THREAD_OK;
}

// Returns from the calling method, so without a thread no flag is changed.
#define ULVO_DEMUX_NEEDS_THREAD()                                                                                      \
    do {                                                                                                               \
        if (!m_pThread) {                                                                                              \
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Thread Object is NULL");                           \
            return MediaStatus::DEMUX_NO_THREAD;                                                                       \
        }                                                                                                              \
    } while (0)

int DemuxBase::Pause()
{
    ULVO_DEMUX_NEEDS_THREAD();
    m_DemuxFlags |= DMX_PAUSED;
    return MediaStatus::DEMUX_OK;
}

int DemuxBase::Play()
{
    ULVO_DEMUX_NEEDS_THREAD();
    // Cleared before the signal, so that the woken thread does not find itself still paused.
    m_DemuxFlags &= ~static_cast<uint32_t>(DMX_PAUSED);
    m_pThread->SignalEvent();
    return MediaStatus::DEMUX_OK;
}

int DemuxBase::StepNext()
{
    ULVO_DEMUX_NEEDS_THREAD();
    m_DemuxFlags |= DMX_STEP;
    m_pThread->SignalEvent();
    return MediaStatus::DEMUX_OK;
}

int DemuxBase::SetCurTimeMS(int64_t ms)
{
    ULVO_DEMUX_NEEDS_THREAD();
    if (ms >= GetLength())
        return MediaStatus::DEMUX_BEYOND_END;
    if (m_pClock)
        m_pClock->SeekTimeMS(ms);
    // Stored before the flag, because the demux thread reads the target once it sees DMX_SEEK.
    m_SeekTarget = ms;
    m_DemuxFlags |= DMX_SEEK;
    // A paused demuxer takes up the position when it is stepped or resumed.
    if (!(m_DemuxFlags & DMX_PAUSED)) {
        ReleaseWaitingPut();
        m_pThread->SignalEvent();
    }
    return MediaStatus::DEMUX_OK;
}

int DemuxBase::SetTrickMode(bool on)
{
    ULVO_DEMUX_NEEDS_THREAD();
    if (on)
        m_DemuxFlags |= DMX_TRICK;
    else
        m_DemuxFlags &= ~static_cast<uint32_t>(DMX_TRICK);
    return MediaStatus::DEMUX_OK;
}

// Sums bytes over windows of at least 3 seconds. Dividing by 3072, 3 * 1024, gives KiB a second:
// 614400 bytes make 200.
void DemuxBase::CountBytes(int n)
{
    QMutexLocker lock(&m_RateLock);
    const uint32_t now = static_cast<uint32_t>(GetCurrentMSecs());
    if (now - m_WindowStart >= 3000) {
        m_WindowStart = now;
        m_ByteRate = m_ByteCounter / 3072;
        m_ByteCounter = 0;
    } else if (n > 0) {
        m_ByteCounter += static_cast<uint32_t>(n);
    }
}

int DemuxBase::GetBitrate()
{
    // Lets an expired window close even when no data arrives, so the rate of a stalled source
    // falls to 0. It must come before the lock, which CountBytes takes itself and which is not
    // recursive.
    CountBytes(0);
    QMutexLocker lock(&m_RateLock);
    return static_cast<int>(m_ByteRate);
}

void DemuxBase::UpdateFps()
{
    static RateLogCounter counter("Demux Fps = %.2f", 10000);
    counter.Tick();
}

void DemuxBase::InterruptStreams(std::initializer_list<ES*> streams)
{
    for (ES* es : streams) {
        if (!es)
            continue;
        es->GetQueue()->Abort(BlockFifo::INTERRUPTED);
        if (es->GetDecoder())
            es->GetDecoder()->InterruptThread();
    }
}

bool DemuxBase::SendEndMarker(ES* es, int32_t* lastFrameNo)
{
    if (!es)
        return false;
    auto* marker = new Block(0);
    marker->m_Flags = Block::FLAG_END_OF_STREAM;
    // The marker belongs to the current session, like the pictures sent before it.
    marker->m_Session = m_pClock ? m_pClock->GetSession() : 0;
    marker->m_FrameNo = *lastFrameNo + 1;
    if (es->SendData(marker) != 0) {
        // A refused marker is still owned here, and the frame number stays unused.
        delete marker;
        return false;
    }
    *lastFrameNo += 1;
    return true;
}

bool DemuxBase::LastPictureShown(int32_t lastSent)
{
    // Without a registry nothing reports what was shown, so the last picture counts as shown.
    const int32_t shown = m_pRegistry ? m_pRegistry->GetLastFrameNo() : lastSent;
    if (shown == lastSent)
        return true;
    const int64_t now = GetCurrentMSecs();
    // A newly shown picture starts the wait afresh. Otherwise the gap since the last call is added
    // if it is below a second; a longer one is taken as a pause.
    if (shown != m_EndWaitShown) {
        m_EndWaitShown = shown;
        m_EndWaitMs = 0;
    } else if (now - m_EndWaitLastCall < 1000) {
        m_EndWaitMs += now - m_EndWaitLastCall;
    }
    m_EndWaitLastCall = now;
    if (m_EndWaitMs < END_STALL_MS)
        return false;
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR,
             "No picture came out for %lld ms: picture %d of %d was the last shown",
             static_cast<long long>(m_EndWaitMs), shown, lastSent);
    return true;
}

bool DemuxBase::SourceFailed() const
{
    return m_pStream && m_pStream->HasFailed();
}
