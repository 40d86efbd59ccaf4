#pragma once
#include <QList>
#include <QMutex>
#include <QWaitCondition>

class VideoPic;

// A fixed set of pictures recycled so that the decoding road never allocates per frame.
// Free pictures are taken from and returned to the front (the warmest buffer first).
class VideoPicPool
{
public:
    explicit VideoPicPool(int count);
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
    QMutex m_GetLock;
    QMutex m_FreeLock;
    QMutex m_LockedListLock;
    QWaitCondition m_FreeCond;
    QList<VideoPic*> m_FreeList;
    QList<VideoPic*> m_LockedList;
    int m_Count;
    VideoPic* m_Pictures;
};
