/*
 * Lends pictures from a fixed array and recycles them through a free list whose front is reused
 * first. Get takes the front picture with one reference added, and GiveBack stamps a returned one
 * and wakes a waiting Get. Each successful Get also lets at most one long-idle buffer go. Apart
 * from that, a second list passes pictures on in arrival order, with a lock of its own.
 */
#include "media/common_lib/src/VideoPicPool.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/VideoPic.h"
#include <QDeadlineTimer>
#include <chrono>
#include <cstdlib>

namespace {
int64_t SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// The stamps start at the present time, so a new pool has no cold pictures. A count of 0 or less
// makes an empty pool, whose Get returns null once its timeout is over.
VideoPicPool::VideoPicPool(int count, int coldMs)
    : m_Count(count > 0 ? count : 0), m_ColdMs(coldMs), m_Pictures(new VideoPic[count > 0 ? count : 0]),
      m_GivenBackMs(static_cast<size_t>(m_Count), SteadyMs())
{
    for (int i = 0; i < m_Count; ++i) {
        VideoPic* p = &m_Pictures[i];
        QMutexLocker lock(&p->m_Lock);
        p->m_pPool = this;
        p->m_RefCount = 0;
        m_FreeList.append(p);
    }
}

// No caller may still hold a picture here: the array is deleted whatever the counts were.
VideoPicPool::~VideoPicPool()
{
    for (int i = 0; i < m_Count; ++i) {
        QMutexLocker lock(&m_Pictures[i].m_Lock);
        m_Pictures[i].m_pPool = nullptr;
        m_Pictures[i].m_RefCount = 0;
    }
    {
        QMutexLocker lock(&m_FreeLock);
        m_FreeList.clear();
    }
    {
        QMutexLocker lock(&m_LockedListLock);
        m_LockedList.clear();
    }
    delete[] m_Pictures;
}

VideoPic* VideoPicPool::Get(int timeoutMs)
{
    QMutexLocker getLock(&m_GetLock);
    QMutexLocker freeLock(&m_FreeLock);
    // One deadline spans the whole loop, so a wake-up that finds the list empty does not start the
    // wait afresh. A negative timeout becomes 0, because QDeadlineTimer takes -1 as forever.
    QDeadlineTimer deadline(timeoutMs < 0 ? 0 : timeoutMs);
    while (m_FreeList.isEmpty()) {
        if (!m_FreeCond.wait(&m_FreeLock, deadline) && m_FreeList.isEmpty())
            return nullptr;
    }
    VideoPic* p = m_FreeList.takeFirst();
    // DropColdBuffer locks m_FreeLock itself and the mutex is not recursive, so it must be let go
    // first.
    freeLock.unlock();
    p->AddRef();
    DropColdBuffer(SteadyMs());
    return p;
}

void VideoPicPool::DropColdBuffer(int64_t nowMs)
{
    VideoPic* cold = nullptr;
    {
        QMutexLocker lock(&m_FreeLock);
        // Pictures that gave their buffers back gather at the back; the coldest one that
        // still holds a buffer is the first before them.
        for (auto it = m_FreeList.crbegin(); it != m_FreeList.crend(); ++it) {
            if (!(*it)->m_pBuffer)
                continue;
            // The distance from the array's start is the picture's index. With m_ColdMs at 10000,
            // a picture returned 12000 ms ago loses its buffer and one returned 9000 ms ago keeps
            // it.
            if (nowMs - m_GivenBackMs[static_cast<size_t>(*it - m_Pictures)] >= m_ColdMs)
                cold = *it;
            break;
        }
    }
    // Only Get takes from the free list, and it waits for m_GetLock: the picture stays
    // free and untouched while its buffer goes.
    if (cold)
        DropBuffer(*cold);
}

void VideoPicPool::DropBuffer(VideoPic& p)
{
    delete p.m_pImage;
    p.m_pImage = nullptr;
    std::free(p.m_pBuffer);
    p.m_pBuffer = nullptr;
    p.m_pBlockAverages.reset();
    // The zeroed size makes the next user see a mismatch and build a new buffer.
    p.m_Width = p.m_Height = p.m_LineBytes = p.m_BytesPerPixel = 0;
    p.m_BufferSize = p.m_Stride = 0;
}

void VideoPicPool::GiveBack(VideoPic* picture)
{
    QMutexLocker lock(&m_FreeLock);
    delete picture->m_pRenderImage;
    picture->m_pRenderImage = nullptr;
    // The index is worked out from the address, so the picture must belong to this pool.
    m_GivenBackMs[static_cast<size_t>(picture - m_Pictures)] = SteadyMs();
    m_FreeList.prepend(picture);
    m_FreeCond.wakeOne();
}

void VideoPicPool::AppendLocked(VideoPic* picture)
{
    QMutexLocker lock(&m_LockedListLock);
    m_LockedList.append(picture);
}

VideoPic* VideoPicPool::TakeLocked()
{
    QMutexLocker lock(&m_LockedListLock);
    return m_LockedList.isEmpty() ? nullptr : m_LockedList.takeFirst();
}

void VideoPicPool::ReleaseLocked()
{
    while (VideoPic* p = TakeLocked())
        p->Release();
}

void VideoPicPool::FreeBuffers(int count)
{
    for (int i = 0; i < count && i < m_Count; ++i)
        DropBuffer(m_Pictures[i]);
}

int VideoPicPool::FreeCount()
{
    QMutexLocker lock(&m_FreeLock);
    return m_FreeList.size();
}

VideoPic* VideoPicPool::At(int index)
{
    return (index >= 0 && index < m_Count) ? &m_Pictures[index] : nullptr;
}
