#pragma once
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <cstdint>
#include <vector>

class VideoPic;

// A fixed set of pictures recycled so that the decoding road never allocates per frame.
// Free pictures are taken from and returned to the front (the warmest buffer first), so
// in a steady stream only the first few are used. A stall (a busy GUI thread) reaches
// deeper and gives the rest their full-size buffers; a picture left at the back of the
// free list for coldMs gives its buffer back, one per Get, so the pool shrinks again to
// what the stream uses.
class VideoPicPool
{
public:
    static constexpr int kDefaultColdMs = 10000;
    explicit VideoPicPool(int count, int coldMs = kDefaultColdMs);
    ~VideoPicPool();
    VideoPicPool(const VideoPicPool&) = delete;
    VideoPicPool& operator=(const VideoPicPool&) = delete;

    VideoPic* Get(int timeoutMs);
    void GiveBack(VideoPic* picture);
    void AppendLocked(VideoPic* picture);
    VideoPic* TakeLocked();
    void ReleaseLocked();
    void FreeBuffers(int count);
    int Count() const { return m_Count; }
    int FreeCount();
    VideoPic* At(int index);

private:
    // Drops the buffer of the coldest free picture that holds one, if it was given back
    // coldMs ago.
    // Called with m_GetLock held (no other Get can take it) and m_FreeLock not held.
    void DropColdBuffer(int64_t nowMs);
    void DropBuffer(VideoPic& picture);

    QMutex m_GetLock;
    QMutex m_FreeLock;
    QMutex m_LockedListLock;
    QWaitCondition m_FreeCond;
    QList<VideoPic*> m_FreeList;
    QList<VideoPic*> m_LockedList;
    int m_Count;
    int m_ColdMs;
    VideoPic* m_Pictures;
    // When each picture was last given back (steady clock, ms), by its index; guarded by
    // m_FreeLock.
    std::vector<int64_t> m_GivenBackMs;
};
