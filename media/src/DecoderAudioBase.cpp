/*
 * Runs the audio decoding thread between the input queue and the audio output. Execute waits for
 * data, pulls blocks, lets the subclass's Decode turn each into PCM blocks, copies the input's
 * times and session onto them and queues them on the output. After a seek it discards sound until
 * the target is near. Each way out of the thread sets an exit status, interrupts the output and
 * reports the exit, in that order.
 */
#include "media/src/DecoderAudioBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AudioOutBase.h"
#include "media/src/Block.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"

DecoderAudioBase::DecoderAudioBase(const QString& name, GlobalInfoBase* registry)
    : DecoderBase(name, registry), m_Thread(this, registry)
{
    SetTypeMask(MOD_DECODER_AUDIO);
    m_pThread = &m_Thread;
}

DecoderAudioBase::~DecoderAudioBase()
{
    m_Thread.Destroy();
}

int DecoderAudioBase::StopDownstream()
{
    return m_pAudioOut ? m_pAudioOut->InterruptThread() : MediaStatus::THREAD_OK;
}

void DecoderAudioBase::FlushBuffer()
{
    if (m_pAudioOut)
        m_pAudioOut->FlushBuffer();
}

int DecoderAudioBase::CreateAOut()
{
    m_pAudioOut = GetAudioOutModule(m_pRegistry);
    if (!m_pAudioOut) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to create audio out module....");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    return MediaStatus::DECODER_OK;
}

void DecoderAudioThread::Execute()
{
    DecoderAudioBase* dec = m_pObj;
    BlockFifo* queue = dec ? dec->GetQueue() : nullptr;
    if (!dec || !queue) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "(Audio)m_pObj is NULL....");
        if (dec) {
            dec->SetExitStatus(MediaStatus::DECODER_NO_OBJECT);
            dec->StopDownstream();
            dec->NotifyThreadExit();
        }
        return;
    }
    if (queue->WaitFill() != MediaStatus::BLOCK_OK) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "(Audio)Wait data failed....");
        dec->SetExitStatus(MediaStatus::DECODER_FAILED);
        dec->StopDownstream();
        dec->NotifyThreadExit();
        return;
    }
    int lastSession = 0;
    while (WaitEvent(0) != WAIT_STOP) {
        const bool seeking = (dec->GetDecFlags() & DecoderBase::DEC_SEEK) != 0;
        // While seeking, SkipUntil picks the block and is given the last session queued for
        // playing.
        Block* block = seeking ? dec->SkipUntil(lastSession, true) : queue->Get();
        if (!block) {
            if (dec->IsInterrupted())
                break;
            // An aborted queue answers at once; do not spin on it.
            WaitEvent(10);
            continue;
        }
        AudioOutBase* out = dec->GetAudioOut();
        // One input block may yield several PCM blocks; Decode moves m_Position forward and
        // returns null when it has nothing to give.
        do {
            Block* pcm = dec->Decode(block);
            if (!pcm)
                break;
            pcm->m_Pts = block->m_Pts != 0 ? block->m_Pts : block->m_Dts;
            pcm->m_Time = block->m_Time;
            pcm->m_Session = block->m_Session;
            bool keep = true;
            if (dec->GetDecFlags() & DecoderBase::DEC_SEEK) {
                // Sound of the session already playing, or more than 200 before the target, is
                // dropped: with target 5000, time 4700 goes and 4850 of a new session ends the
                // seek. lastSession starts at 0, while the clock's sessions start at 1.
                if (block->m_Session == lastSession || block->m_Time < dec->GetSeekTarget() - 200)
                    keep = false;
                else
                    dec->ClearDecFlags(DecoderBase::DEC_SEEK);
            }
            if (keep) {
                out->QueueBlock(pcm);
                lastSession = block->m_Session;
            } else {
                // A dropped PCM block goes back to the output's pool; deleting it would drain the
                // pool.
                out->ReleaseBlock(pcm);
            }
        } while (block->m_Position < block->m_Length && !dec->IsInterrupted());
        // The input block belongs to this thread once it has left the queue.
        delete block;
    }
    dec->SetExitStatus(MediaStatus::DECODER_THREAD_END);
    dec->StopDownstream();
    dec->NotifyThreadExit();
}
