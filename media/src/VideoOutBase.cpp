/*
 * Circulates three picture records between a free list and a display queue, and runs the thread
 * that shows each picture when its clock time comes. A filler takes an empty record, locks it,
 * writes, unlocks it and hands it over with Ready4Display; the output thread takes it, waits,
 * passes it to DisplayPicture and releases it. One mutex guards the lists and state bits, while
 * the thread's event ends timed waits and pauses. A flush counter exposes a picture taken before a
 * seek.
 */
#include "media/src/VideoOutBase.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/src/Clock.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"

namespace {
// How long a picture due far ahead waits before the shared anchor is read again.
constexpr int kAnchorSliceMs = 100;
} // namespace

OutPicture::~OutPicture()
{
    delete m_pAttachment;
    // With a picture control the pointer is memory lent by PicLock; only a record flagged as owner
    // frees it, so that buffer must come from malloc.
    if (m_Flags & OWNS_BUFFER)
        std::free(m_pPixelBuffer);
}

void OutPicture::SetAttachment(ImgBase* image)
{
    if (image == m_pAttachment)
        return;
    delete m_pAttachment;
    m_pAttachment = image;
}

ImgBase* OutPicture::TakeAttachment()
{
    ImgBase* image = m_pAttachment;
    m_pAttachment = nullptr;
    return image;
}

VideoOutBase::VideoOutBase(const QString& name, GlobalInfoBase* registry)
    : ThreadModuleBase(name, registry), m_Thread(this, registry)
{
    SetTypeMask(MOD_VIDEO_OUT);
    m_pThread = &m_Thread;
    m_pClock = registry ? registry->GetClock() : nullptr;
    for (OutPicture& p : m_Pictures) {
        p.m_pParent = this;
        p.m_pRegistry = registry;
        m_FreeList.append(&p);
    }
}

VideoOutBase::~VideoOutBase()
{
    m_Thread.Destroy();
}

int VideoOutBase::StopDownstream()
{
    return MediaStatus::THREAD_OK;
}

int VideoOutBase::InterruptThread()
{
    SetInterrupt();
    {
        // The bits change under the mutex so that a thread in TakeFrom can't test them, miss the
        // wake and then sleep on.
        QMutexLocker lock(&m_Mutex);
        m_State |= ST_WAKE | ST_INTERRUPTED;
        m_FreeCond.wakeAll();
        m_DisplayCond.wakeAll();
    }
    // The conditions reach threads waiting for a list; this event reaches the output thread
    // waiting for a due time or in a pause.
    m_Thread.SignalEvent();
    return MediaStatus::THREAD_OK;
}

void VideoOutBase::CloseLists()
{
    QMutexLocker lock(&m_Mutex);
    m_State |= ST_WAKE | ST_CLOSING;
    m_FreeCond.wakeAll();
    m_DisplayCond.wakeAll();
}

// Waits for a record on either list. Interruption yields null only once the list is empty, whereas
// closing yields null even when it holds pictures.
OutPicture* VideoOutBase::TakeFrom(QList<OutPicture*>* list, QWaitCondition* cond)
{
    QMutexLocker lock(&m_Mutex);
    if (m_State & ST_CLOSING)
        return nullptr;
    while (list->isEmpty()) {
        if (m_State & (ST_WAKE | ST_CLOSING | ST_INTERRUPTED)) {
            // The wake bit serves one caller and is used up here; the closing and interrupted bits
            // stay, so other waiters leave too.
            m_State &= ~static_cast<uint32_t>(ST_WAKE);
            return nullptr;
        }
        cond->wait(&m_Mutex);
    }
    // CloseLists may have run after a picture was added but before this thread got the mutex back.
    if (m_State & ST_CLOSING)
        return nullptr;
    OutPicture* p = list->takeFirst();
    p->m_Flags &= ~static_cast<uint32_t>(OutPicture::IN_LIST);
    // Noted under the lock that removed the record, so a flush either still finds it queued or
    // raises the count afterwards. Taken at count 4 and flushed to 5, it is recognised as old.
    p->m_FlushesWhenTaken = m_Flushes;
    return p;
}

bool VideoOutBase::FlushedSinceTaken(const OutPicture* picture)
{
    QMutexLocker lock(&m_Mutex);
    return picture && picture->m_FlushesWhenTaken != m_Flushes;
}

OutPicture* VideoOutBase::GetEmptyPicture()
{
    return TakeFrom(&m_FreeList, &m_FreeCond);
}

OutPicture* VideoOutBase::TakeDisplayPicture()
{
    return TakeFrom(&m_DisplayQueue, &m_DisplayCond);
}

bool VideoOutBase::LockPicture(OutPicture* picture, int* width, int* height, double ratioX, double ratioY)
{
    if (!picture || !width || !height)
        return false;
    PicCtrlIF* ctrl = picture->m_pPicCtrl;
    if (!ctrl) {
        picture->m_Width = *width;
        picture->m_Height = *height;
        return true;
    }
    ctrl->SetPendingImage(picture->TakeAttachment());
    const bool network = m_pRegistry && m_pRegistry->IsNetworkSource();
    const int rc = ctrl->PicLock(&picture->m_pPixelBuffer, &picture->m_Stride, *width, *height, network ? 0 : 100,
                                 ratioX, ratioY, picture->m_Time);
    picture->m_pAverager = ctrl->TakeLockedAverager();
    if (rc != MediaStatus::VOUT_OK) {
        picture->m_pAverager.reset();
        picture->m_pPixelBuffer = nullptr;
        // After a refused lock the record is already back on the free list, so the caller must
        // neither write to it nor release it again.
        Release(picture);
        return false;
    }
    picture->m_Width = *width;
    picture->m_Height = *height;
    return true;
}

void VideoOutBase::UnlockPicture(OutPicture* picture)
{
    if (picture)
        picture->m_pAverager.reset();
    if (picture && picture->m_pPicCtrl)
        picture->m_pPicCtrl->PicUnlock();
}

// Returns only the control's picture; the record stays with the caller, who still has to release
// it.
void VideoOutBase::DropLockedPicture(OutPicture* picture)
{
    if (!picture)
        return;
    picture->m_pAverager.reset();
    picture->m_pPixelBuffer = nullptr;
    if (!picture->m_pPicCtrl)
        return;
    // The lent picture goes to the end of the control's queue and straight out again.
    picture->m_pPicCtrl->PicUnlock();
    picture->m_pPicCtrl->PicDropLast();
}

void VideoOutBase::PutPicture(QList<OutPicture*>* list, QWaitCondition* cond, OutPicture* picture)
{
    if (!picture)
        return;
    {
        QMutexLocker lock(&m_Mutex);
        if (!(m_State & ST_CLOSING)) {
            // A record listed twice could be taken by two threads at once, so a second put is
            // logged and ignored.
            if (picture->m_Flags & OutPicture::IN_LIST) {
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "picture[0x%08llX] is already in List..",
                         static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(picture)));
                return;
            }
            picture->m_Flags |= OutPicture::IN_LIST;
            list->append(picture);
            cond->wakeAll();
            return;
        }
    }
    // Reached only when closing: the record joins no list, but its frame number is still reported,
    // with the mutex already released.
    if (m_pRegistry)
        m_pRegistry->UpdateLastFrameNo(picture->m_Session, picture->m_FrameNo);
}

void VideoOutBase::Ready4Display(OutPicture* picture)
{
    if (!picture)
        return;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Put Pic: %lld",
             static_cast<long long>(picture->m_Time));
    // The queue is not sorted by time, so pictures have to arrive in display order.
    PutPicture(&m_DisplayQueue, &m_DisplayCond, picture);
}

void VideoOutBase::Release(OutPicture* picture)
{
    PutPicture(&m_FreeList, &m_FreeCond, picture);
}

void VideoOutBase::SetPicCtrl(PicCtrlIF* picCtrl)
{
    QMutexLocker lock(&m_Mutex);
    m_pPicCtrl = picCtrl;
    for (OutPicture& p : m_Pictures)
        p.m_pPicCtrl = picCtrl;
}

int VideoOutBase::Pause()
{
    QMutexLocker lock(&m_Mutex);
    // A network pause doesn't park the thread: it keeps taking pictures and marks them for
    // discarding. A file pause parks it after the picture in hand.
    if (m_pRegistry && m_pRegistry->IsNetworkSource())
        m_State |= ST_PAUSED_NETWORK;
    else
        m_State |= ST_PAUSED;
    return MediaStatus::VOUT_OK;
}

int VideoOutBase::Resume()
{
    bool wake = false;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_pRegistry && m_pRegistry->IsNetworkSource()) {
            m_State &= ~static_cast<uint32_t>(ST_PAUSED_NETWORK);
        } else if (!(m_State & ST_CLOSING)) {
            m_State &= ~static_cast<uint32_t>(ST_PAUSED);
            wake = true;
        }
    }
    // Signalled after the bit is cleared, since the parked thread reads the state again on waking
    // and would otherwise go back to sleep.
    if (wake)
        m_Thread.SignalEvent();
    return MediaStatus::VOUT_OK;
}

int VideoOutBase::Step()
{
    bool wake = false;
    {
        QMutexLocker lock(&m_Mutex);
        if (!(m_State & ST_CLOSING)) {
            // Lets one picture through a pause: state 0x08 becomes 0x28, the thread leaves its
            // pause loop, and showing a picture brings the state back to 0x08. A discarded picture
            // leaves the step standing for the next.
            m_State |= ST_STEP;
            wake = true;
        }
    }
    if (wake)
        m_Thread.SignalEvent();
    return MediaStatus::VOUT_OK;
}

bool VideoOutBase::IsQueueEmpty()
{
    QMutexLocker lock(&m_Mutex);
    return m_DisplayQueue.isEmpty();
}

bool VideoOutBase::IsInList(OutPicture* picture)
{
    QMutexLocker lock(&m_Mutex);
    return picture && (picture->m_Flags & OutPicture::IN_LIST);
}

int VideoOutBase::FreeCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_FreeList.size();
}

void VideoOutBase::FlushBuffer()
{
    if (m_pPicCtrl)
        m_pPicCtrl->PicClear();
    QMutexLocker lock(&m_Mutex);
    while (!m_DisplayQueue.isEmpty()) {
        OutPicture* p = m_DisplayQueue.takeFirst();
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Flushing Pic %lld",
                 static_cast<long long>(p->m_Time));
        // Moved directly, as PutPicture would lock the held mutex again and refuse a record whose
        // IN_LIST flag is set; the flag stays true of the new list.
        m_FreeList.append(p);
    }
    // Counted even when the queue was empty, because the output thread may hold a picture it has
    // already taken.
    ++m_Flushes;
    m_FreeCond.wakeAll();
    lock.unlock();
    // The thread may be waiting for the due time of a picture it already took: woken, it
    // drops that picture of the old place and takes the new place's first at once.
    m_Thread.SignalEvent();
}

uint32_t VideoOutBase::GetState()
{
    QMutexLocker lock(&m_Mutex);
    return m_State;
}

void VideoOutBase::ClearStep()
{
    QMutexLocker lock(&m_Mutex);
    m_State &= ~static_cast<uint32_t>(ST_STEP);
}

void VideoOutThread::Execute()
{
    if (!m_pObj) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "m_pObj is NULL....");
        return;
    }
    VideoOutBase* out = m_pObj;
    Clock* clock = out->GetClock();
    int late = 0;
    while (WaitEvent(0) != WAIT_STOP) {
        OutPicture* pic = out->TakeDisplayPicture();
        if (!pic) {
            if (out->IsInterrupted())
                break;
            continue;
        }
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Get New Pic: %lld",
                 static_cast<long long>(pic->m_Time));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Pic: %lld", static_cast<long long>(pic->m_Time));
        const uint32_t state = out->GetState();
        int64_t d = 0;
        const bool network = m_pRegistry && m_pRegistry->IsNetworkSource();
        if (network) {
            d = (state & VideoOutBase::ST_PAUSED_NETWORK) ? Clock::DISCARD : 0;
        } else if (!clock) {
            d = Clock::DISCARD;
        } else {
            const bool timeSource = m_pRegistry && m_pRegistry->IsTimeSourceActive();
            auto takeAnchor = [this, clock] {
                const QPair<int64_t, int64_t> anchor = m_pRegistry->GetTimeSourceAnchor();
                if (anchor.first != -1 && anchor.second != -1)
                    clock->SetScr(anchor.first, anchor.second);
            };
            if (timeSource)
                takeAnchor();
            if (state & VideoOutBase::ST_STEP) {
                d = clock->IsSession(pic->m_Session) ? 0 : Clock::DISCARD;
            } else {
                d = clock->GetPTSDiff(Clock::VIDEO, pic->m_Session, pic->m_Pts);
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Wait: %lld, Origin: %lld, Now %lld",
                         static_cast<long long>(d), static_cast<long long>(pic->m_Time),
                         static_cast<long long>(GetCurrentMSecs() % 1000000));
                // The shared anchor moves once every cell of a seek is sought: a picture of a
                // cell sought first may come before it and be due, by the old place, seconds
                // ahead. A long wait reads the anchor again in slices; an event ends it, as a
                // single wait would have.
                while (timeSource && d > kAnchorSliceMs) {
                    // A picture due in 250 ms waits 100, then 100 again, and leaves the loop with
                    // about 50 for the wait below, if the anchor stays put.
                    if (WaitEvent(kAnchorSliceMs) != WAIT_TIMEOUT) {
                        d = 0;
                        break;
                    }
                    takeAnchor();
                    d = clock->GetPTSDiff(Clock::VIDEO, pic->m_Session, pic->m_Pts);
                }
            }
        }
        bool show = false;
        // At -1500 a picture counts as too late, at -400 it is shown at once, and at 40 it waits
        // 40 ms first. DISCARD also lands in this branch but doesn't add to the late count.
        if (d < -1000) {
            if (d != Clock::DISCARD) {
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN,
                         "Video data too late [%10lld] MS , PTS = %10lld", static_cast<long long>(d),
                         static_cast<long long>(pic->m_Pts));
                ++late;
                // When every picture is late, the first four are dropped and the fifth is shown,
                // so the image keeps moving instead of freezing.
                if (late > 4) {
                    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Forcely output picture...");
                    show = true;
                    late = 0;
                }
            }
        } else {
            if (d > 0)
                WaitEvent(static_cast<int>(d));
            show = true;
            late = 0;
        }
        // A seek while the picture waited for its time flushed the output and woke the wait:
        // the picture is of the old place and must neither show nor hold up the new one. The
        // flush also took its image from the picture control, so it is not handed there.
        if (!out->FlushedSinceTaken(pic)) {
            // The session may have changed during the wait, so it is checked again; a step was
            // checked without waiting.
            if (show && clock && !network && !(state & VideoOutBase::ST_STEP) && !clock->IsSession(pic->m_Session))
                show = false;
            // Read for each picture: the smart search asks for every picture only after its
            // first seek has shown a frame, i.e. while this thread already runs, and a paused
            // player resumes on the same thread.
            if (m_pRegistry && m_pRegistry->GetDisplayAll() == 1)
                show = true;
            if (show) {
                out->ClearStep();
                if (clock)
                    clock->UpdateDisplayTime(pic->m_Session, pic->m_Time);
            }
            // Called for unshown pictures too, so that the picture control lets go of them.
            out->DisplayPicture(pic, show);
            if (m_pRegistry)
                m_pRegistry->UpdateLastFrameNo(pic->m_Session, pic->m_FrameNo);
        }
        // Needed after a flush as well: the record was off the queue then, so FlushBuffer could
        // not return it.
        out->Release(pic);
        // An event raised before the pause (a flush, say) is still pending: only a resume, a
        // step or an interruption ends the wait.
        bool stop = false;
        for (uint32_t after = out->GetState();
             (after & VideoOutBase::ST_PAUSED) && !(after & VideoOutBase::ST_STEP) && !out->IsInterrupted();
             after = out->GetState()) {
            if (WaitEvent(-1) == WAIT_STOP) {
                stop = true;
                break;
            }
        }
        if (stop)
            break;
    }
    // An earlier no-clock status is kept. The status is settled before the exit notice, so that it
    // can be read from then on.
    if (out->GetExitStatus() != MediaStatus::VOUT_NO_CLOCK)
        out->SetExitStatus(MediaStatus::VOUT_THREAD_END);
    out->NotifyThreadExit();
}
