/*
 * Lends the target picture control out one call at a time: Enter counts a call in, the call runs
 * outside the mutex, and Leave counts it out. SetTarget waits on those counts, so it must not be
 * called from inside a target's call, which would wait for itself.
 */
#include "media/src/PicCtrlGate.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/MediaStatus.h"

PicCtrlGate::~PicCtrlGate() = default;

PicCtrlIF* PicCtrlGate::GetTarget()
{
    QMutexLocker lock(&m_Mutex);
    return m_pTarget;
}

void PicCtrlGate::SetTarget(PicCtrlIF* target)
{
    QMutexLocker lock(&m_Mutex);
    if (target == m_pTarget)
        return;
    // No new picture is lent meanwhile; one being filled is given back first.
    m_Changing = true;
    // Only new locks are refused meanwhile; PicUnlock still gets through Enter, or a lent picture
    // could never come back. The 2000 ms limit just logs and waits again.
    while (m_Calls > 0 || (m_Lent > 0 && m_pTarget)) {
        if (!m_Idle.wait(&m_Mutex, 2000))
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN,
                     "Picture control still in use: %d calls, %d pictures lent", m_Calls, m_Lent);
    }
    m_pTarget = target;
    m_Lent = 0;
    m_Changing = false;
}

PicCtrlIF* PicCtrlGate::Enter(bool lock)
{
    QMutexLocker guard(&m_Mutex);
    if (!m_pTarget || (lock && m_Changing))
        return nullptr;
    ++m_Calls;
    return m_pTarget;
}

void PicCtrlGate::Leave(int lentChange)
{
    QMutexLocker guard(&m_Mutex);
    --m_Calls;
    m_Lent += lentChange;
    // An unlock after a failed lock has nothing to give back, so the count stays at 0.
    if (m_Lent < 0)
        m_Lent = 0;
    if (m_Calls == 0)
        m_Idle.wakeAll();
}

int PicCtrlGate::PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX, double ratioY,
                         int64_t timeMs)
{
    PicCtrlIF* target = Enter(true);
    if (!target) {
        // The image waiting for this picture is dropped, so it cannot land on a later one.
        SetPendingImage(nullptr);
        return MediaStatus::VOUT_NO_PICCTRL;
    }
    target->SetPendingImage(TakePendingImage());
    const int rc = target->PicLock(data, stride, width, height, waitMs, ratioX, ratioY, timeMs);
    // Fetched before Leave, since afterwards SetTarget may return and the old target may go away.
    SetLockedAverager(target->TakeLockedAverager());
    Leave(rc == MediaStatus::VOUT_OK ? 1 : 0);
    return rc;
}

template <typename Call>
int PicCtrlGate::Forward(int lentChange, Call call)
{
    PicCtrlIF* target = Enter(false);
    if (!target)
        return MediaStatus::VOUT_NO_PICCTRL;
    const int rc = call(target);
    Leave(lentChange);
    return rc;
}

int PicCtrlGate::PicUnlock()
{
    return Forward(-1, [](PicCtrlIF* t) { return t->PicUnlock(); });
}

int PicCtrlGate::PicDisplay(bool show)
{
    return Forward(0, [show](PicCtrlIF* t) { return t->PicDisplay(show); });
}

int PicCtrlGate::PicClear()
{
    return Forward(0, [](PicCtrlIF* t) { return t->PicClear(); });
}

int PicCtrlGate::PicDropLast()
{
    return Forward(0, [](PicCtrlIF* t) { return t->PicDropLast(); });
}
