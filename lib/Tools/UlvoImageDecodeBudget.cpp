/*
 * Counts the bytes held by decodes under one mutex and lets waiting takers through strictly from
 * the front of a list. Each successful Acquire needs one Release of the same number of bytes,
 * since nothing here remembers who took what. Whatever may let a waiter go on, such as freed bytes
 * or a new total, notifies all, because only the waiter itself can tell whether it is first and
 * fits.
 */
#include "lib/Tools/UlvoImageDecodeBudget.h"

#include <algorithm>

UlvoImageDecodeBudget::UlvoImageDecodeBudget(qint64 totalBytes) : m_total(totalBytes) {}

bool UlvoImageDecodeBudget::Acquire(qint64 bytes, bool mayWait, const std::atomic<bool>* wanted)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (mayWait) {
        // Lives on this thread's stack, so it has to leave the line before the function returns,
        // whichever way the wait ended.
        Waiter me{bytes};
        m_line.push_back(&me);
        const auto givenUp = [wanted] { return wanted && !wanted->load(); };
        m_changed.wait(lock, [&] { return givenUp() || (m_line.front() == &me && m_inUse + bytes <= m_total); });
        m_line.remove(&me);
        // The next in line may fit now, or be first now.
        m_changed.notify_all();
        if (givenUp())
            return false;
    }
    // Still under the lock held since the wait ended, so the waiters just woken see the raised
    // count.
    m_inUse += bytes;
    qint64 peak = m_peak.load();
    while (m_inUse > peak && !m_peak.compare_exchange_weak(peak, m_inUse)) {
    }
    return true;
}

void UlvoImageDecodeBudget::Release(qint64 bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inUse -= bytes;
    }
    m_changed.notify_all();
}

void UlvoImageDecodeBudget::WakeWaiters()
{
    // Under the lock, so that a waiter between its look at the flag and its sleep is not missed.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

qint64 UlvoImageDecodeBudget::Total() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_total;
}

void UlvoImageDecodeBudget::SetTotal(qint64 bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_total = bytes;
    }
    m_changed.notify_all();
}

qint64 UlvoImageDecodeBudget::InUse() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_inUse;
}

int UlvoImageDecodeBudget::Waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_line.size());
}

void UlvoImageDecodeBudget::NoteDecodedPixels(qint64 pixels)
{
    qint64 largest = m_largestPixels.load();
    // Runs without the mutex: a failed exchange reloads largest, so of 50 and 80 noted at the same
    // time 80 remains.
    while (pixels > largest && !m_largestPixels.compare_exchange_weak(largest, pixels)) {
    }
}

void UlvoImageDecodeBudget::ResetPeaks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Bytes still held count towards the new period, so the peak restarts from them and not from
    // 0.
    m_peak = m_inUse;
    m_largestPixels = 0;
}
