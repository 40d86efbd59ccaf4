#pragma once
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>

// The memory that picture decodes under way share (UlvoServerImage.h): a decode takes its
// bytes before it reads a pixel and gives them back when done. A decode that does not fit waits
// for those before it, in the order they came, so that a large picture is never passed over for
// ever by small ones; one told to give up (its receiver went) leaves the line. A taker that must
// not wait (the GUI thread) is counted at once, even past the total.
// Threads: any; one mutex guards every member but the peaks' atomics.
class UlvoImageDecodeBudget
{
public:
    explicit UlvoImageDecodeBudget(qint64 totalBytes);

    // Takes bytes of the budget, waiting while they do not fit when mayWait; false, with
    // nothing taken, once *wanted turns false while waiting (null: never).
    bool Acquire(qint64 bytes, bool mayWait, const std::atomic<bool>* wanted);
    void Release(qint64 bytes);
    // Lets every waiter look at its wanted flag again.
    void WakeWaiters();

    qint64 Total() const;
    void SetTotal(qint64 bytes);
    qint64 InUse() const;
    // The takers waiting in line.
    int Waiting() const;
    // The most bytes held at once, and the most pixels one decoding held, since the last reset.
    qint64 Peak() const { return m_peak.load(); }
    qint64 LargestDecodedPixels() const { return m_largestPixels.load(); }
    void NoteDecodedPixels(qint64 pixels);
    void ResetPeaks();

private:
    struct Waiter
    {
        qint64 bytes = 0;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<Waiter*> m_line; // waiting takers, first come first
    qint64 m_total;
    qint64 m_inUse = 0;
    std::atomic<qint64> m_peak{0};
    std::atomic<qint64> m_largestPixels{0};
};
