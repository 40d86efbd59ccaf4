/*
 * Steers decoders through shared flags and runs the loop that turns queued blocks into pictures
 * for the video output. Seek, pause, step and reset requests only change m_DecFlags under m_Mutex;
 * Execute reads them and acts on them itself, so the codec is reset on the decoder thread. A
 * decoded picture goes to Ready4Display, or back to the output through Release when it must not be
 * shown. Leaving the loop sets the exit status, stops the output and reports the thread's end, in
 * that order.
 */
#include "media/src/DecoderBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/ModuleFactory.h"
#include "media/src/VideoOutBase.h"

DecoderBase::DecoderBase(const QString& name, GlobalInfoBase* registry) : ThreadModuleBase(name, registry)
{
    m_pClock = registry ? registry->GetClock() : nullptr;
}

DecoderBase::~DecoderBase() = default;

// The interrupt mark is set before the event, so a thread woken from the pause wait in Execute
// finds it and stops waiting.
int DecoderBase::InterruptThread()
{
    SetInterrupt();
    if (m_pThread)
        m_pThread->SignalEvent();
    return MediaStatus::THREAD_OK;
}

// Target and flags change under one lock, so a thread that sees DEC_SEEK afterwards also reads
// this target. DEC_RESET makes Execute call OnResetRequest before it decodes the next block.
void DecoderBase::SetSeekTarget(int64_t ms)
{
    QMutexLocker lock(&m_Mutex);
    m_DecFlags |= DEC_SEEK | DEC_RESET;
    m_SeekTarget = ms;
}

void DecoderBase::SetStepMode(bool on)
{
    QMutexLocker lock(&m_Mutex);
    if (on)
        m_DecFlags |= DEC_STEP_MODE;
    else
        m_DecFlags &= ~static_cast<uint32_t>(DEC_STEP_MODE);
}

void DecoderBase::Pause()
{
    QMutexLocker lock(&m_Mutex);
    m_DecFlags |= DEC_PAUSED;
}

// Also drops a step not yet served. The lock is released before the event, so the woken thread
// does not block on m_Mutex at once.
void DecoderBase::Continue()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_DecFlags &= ~static_cast<uint32_t>(DEC_PAUSED | DEC_STEP_REQUEST);
    }
    if (m_pThread)
        m_pThread->SignalEvent();
}

// DEC_PAUSED stays set: the request lets Execute past its pause wait until a picture reaches the
// output, which clears the request and lets the pause take hold again.
void DecoderBase::StepNext()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_DecFlags |= DEC_STEP_REQUEST;
    }
    if (m_pThread)
        m_pThread->SignalEvent();
}

bool DecoderBase::IsStepPending()
{
    QMutexLocker lock(&m_Mutex);
    return (m_DecFlags & DEC_STEP_REQUEST) != 0;
}

uint32_t DecoderBase::GetDecFlags()
{
    QMutexLocker lock(&m_Mutex);
    return m_DecFlags;
}

int64_t DecoderBase::GetSeekTarget()
{
    QMutexLocker lock(&m_Mutex);
    return m_SeekTarget;
}

bool DecoderBase::IsBeforeSeekTarget(int64_t timeMs)
{
    // A picture less than 200 ms before the target already counts as reaching it.
    QMutexLocker lock(&m_Mutex);
    return (m_DecFlags & DEC_SEEK) && timeMs < m_SeekTarget - 200;
}

void DecoderBase::ClearDecFlags(uint32_t bits)
{
    QMutexLocker lock(&m_Mutex);
    m_DecFlags &= ~bits;
}

// Frees blocks until one may pass; the caller owns the block returned, and null means the queue
// gave none. With a target of 10000 ms and dropEarly, a block at 9799 goes and one at 9800 stays.
// Decode-only blocks pass whatever their session or time.
Block* DecoderBase::SkipUntil(int lastSession, bool dropEarly)
{
    if (!m_pQueue)
        return nullptr;
    const int64_t limit = GetSeekTarget() - 200;
    for (;;) {
        Block* b = m_pQueue->Get();
        if (!b)
            return nullptr;
        const bool decodeOnly = (b->m_Flags & Block::FLAG_DECODE_ONLY) != 0;
        if (!decodeOnly && (b->m_Session == lastSession || (dropEarly && b->m_Time < limit))) {
            delete b;
            continue;
        }
        return b;
    }
}

DecoderVideoBase::DecoderVideoBase(const QString& name, GlobalInfoBase* registry)
    : DecoderBase(name, registry), m_Thread(this, registry)
{
    SetTypeMask(MOD_DECODER_VIDEO);
    m_pThread = &m_Thread;
}

// The thread works on this object through m_pObj, so it must end before the members are destroyed.
DecoderVideoBase::~DecoderVideoBase()
{
    m_Thread.Destroy();
}

int DecoderVideoBase::StopDownstream()
{
    return m_pVideoOut ? m_pVideoOut->InterruptThread() : MediaStatus::THREAD_OK;
}

void DecoderVideoBase::FlushBuffer()
{
    if (m_pVideoOut)
        m_pVideoOut->FlushBuffer();
}

int DecoderVideoBase::CreateVOut()
{
    m_pVideoOut = GetVideoOutModule(m_pRegistry);
    if (!m_pVideoOut) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to create video out module....");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    return MediaStatus::DECODER_OK;
}

void UpdateDecodeFps()
{
    static RateLogCounter counter("Decode Fps = %.2f", 10000);
    counter.Tick();
}

// Pictures are fetched one ahead, because only a missing successor shows that the held one is the
// last. With a marker number of 500 and three pictures left, they get 499, 499 and 500.
void DecoderVideoThread::DrainAtEnd(DecoderVideoBase* dec, Block* marker)
{
    // Every picture the codec still holds goes out in display order. The last one carries
    // the end marker's frame number, so the demuxer reports the end only once it is shown.
    VideoOutBase* out = dec->GetVideoOut();
    OutPicture* held = dec->DecodeDrain(marker);
    const bool any = held != nullptr;
    while (held) {
        OutPicture* next = dec->DecodeDrain(marker);
        held->m_Session = marker->m_Session;
        held->m_FrameNo = next ? marker->m_FrameNo - 1 : marker->m_FrameNo;
        if (out)
            out->Ready4Display(held);
        held = next;
    }
    // Without a picture to carry the marker's number, the number is reported directly.
    if (!any && m_pRegistry)
        m_pRegistry->UpdateLastFrameNo(marker->m_Session, marker->m_FrameNo);
}

void DecoderVideoThread::Execute()
{
    DecoderVideoBase* dec = m_pObj;
    BlockFifo* queue = dec ? dec->GetQueue() : nullptr;
    if (!dec || !queue) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "m_pObj is NULL....");
        // A thread that cannot start must still stop the output and report its exit, as the normal
        // end does.
        if (dec) {
            dec->SetExitStatus(MediaStatus::DECODER_NO_OBJECT);
            dec->StopDownstream();
            dec->NotifyThreadExit();
        }
        return;
    }
    if (queue->WaitFill() != MediaStatus::BLOCK_OK) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Wait data failed....");
        dec->SetExitStatus(MediaStatus::DECODER_FAILED);
        dec->StopDownstream();
        dec->NotifyThreadExit();
        return;
    }
    // Session of the last picture given to the output; during a seek, blocks and pictures still of
    // this session are stale.
    int lastSession = 0;
    int lastFrameNo = -1;
    while (WaitEvent(0) != WAIT_STOP) {
        uint32_t flags = dec->GetDecFlags();
        Block* block = ((flags & DecoderBase::DEC_SEEK) && !(flags & DecoderBase::DEC_STEP_MODE))
                           ? dec->SkipUntil(lastSession, false)
                           : queue->Get();
        // The flags are read again because a seek may have come in while the queue call waited;
        // the reset must precede decoding of the block just fetched.
        if (dec->GetDecFlags() & DecoderBase::DEC_RESET) {
            dec->OnResetRequest();
            dec->ClearDecFlags(DecoderBase::DEC_RESET);
        }
        if (!block) {
            if (dec->IsInterrupted())
                break;
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Cannot get block: Flag %u", dec->GetDecFlags());
            // An aborted queue answers at once; do not spin on it.
            WaitEvent(10);
            continue;
        }
        if (block->m_Flags & Block::FLAG_END_OF_STREAM) {
            DrainAtEnd(dec, block);
            delete block;
            continue;
        }
        // Decode is called again on the same block while bytes of it are unread, as when the codec
        // had to give up a picture before taking new data.
        do {
            OutPicture* pic = dec->Decode(block);
            if (!pic) {
                if (block->m_FrameNo != lastFrameNo && m_pRegistry) {
                    m_pRegistry->UpdateLastFrameNo(block->m_Session, block->m_FrameNo);
                    lastFrameNo = block->m_FrameNo;
                }
                break;
            }
            pic->m_Session = block->m_Session;
            pic->m_FrameNo = block->m_FrameNo;
            VideoOutBase* out = dec->GetVideoOut();
            if (block->m_Flags & Block::FLAG_DECODE_ONLY) {
                if (m_pRegistry)
                    m_pRegistry->UpdateLastFrameNo(block->m_Session, block->m_FrameNo);
                if (pic->m_pPicCtrl)
                    pic->m_pPicCtrl->PicDropLast();
                if (out)
                    out->Release(pic);
                // In a do-while loop, continue goes to the condition, so unread bytes of the block
                // are still decoded.
                continue;
            }
            bool keep = true;
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG3, "Process picture: %lld",
                     static_cast<long long>(block->m_Time));
            if (dec->GetDecFlags() & DecoderBase::DEC_SEEK) {
                const int64_t target = dec->GetSeekTarget();
                ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Seek: %lld/%lld, Session: %d/%d",
                         static_cast<long long>(block->m_Time), static_cast<long long>(target), lastSession,
                         block->m_Session);
                // With a target of 10000 ms, a new-session block at 9799 is dropped; one at 9800
                // ends the seek and is shown.
                if (pic->m_Session == lastSession || dec->IsBeforeSeekTarget(block->m_Time))
                    keep = false;
                else
                    dec->ClearDecFlags(DecoderBase::DEC_SEEK);
            }
            if (keep && out) {
                out->Ready4Display(pic);
                lastSession = block->m_Session;
                // Only a picture that reached the output serves the step; pictures dropped on the
                // way do not use it up.
                dec->ClearDecFlags(DecoderBase::DEC_STEP_REQUEST);
            } else if (out) {
                // The control already holds the unlocked image; it must not be shown.
                if (pic->m_pPicCtrl)
                    pic->m_pPicCtrl->PicDropLast();
                out->Release(pic);
            }
        } while (block->m_Position < block->m_Length && !dec->IsInterrupted());
        delete block;
        flags = dec->GetDecFlags();
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG3, "Pause: %d, Next: %d",
                 (flags & DecoderBase::DEC_PAUSED) ? 1 : 0, (flags & DecoderBase::DEC_STEP_REQUEST) ? 1 : 0);
        // An event raised before the pause is still pending: only a resume, a step or an
        // interruption ends the wait.
        bool stop = false;
        while ((flags & DecoderBase::DEC_PAUSED) && !(flags & DecoderBase::DEC_STEP_REQUEST) && !dec->IsInterrupted()) {
            if (WaitEvent(-1) == WAIT_STOP) {
                stop = true;
                break;
            }
            flags = dec->GetDecFlags();
        }
        if (stop)
            break;
    }
    dec->SetExitStatus(MediaStatus::DECODER_THREAD_END);
    dec->StopDownstream();
    dec->NotifyThreadExit();
}
