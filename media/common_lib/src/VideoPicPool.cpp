#include "media/common_lib/src/VideoPicPool.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/VideoPic.h"
#include <QDeadlineTimer>

VideoPicPool::VideoPicPool(int count) : m_Count(count > 0 ? count : 0), m_Pictures(new VideoPic[count > 0 ? count : 0])
{
    for (int i = 0; i < m_Count; ++i) {
        VideoPic* p = &m_Pictures[i];
        QMutexLocker lock(&p->m_Lock);
        p->m_pPool = this;
        p->m_RefCount = 0;
        m_FreeList.append(p);
    }
}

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
    QDeadlineTimer deadline(timeoutMs < 0 ? 0 : timeoutMs);
    while (m_FreeList.isEmpty()) {
        if (!m_FreeCond.wait(&m_FreeLock, deadline) && m_FreeList.isEmpty())
            return nullptr;
    }
    VideoPic* p = m_FreeList.takeFirst();
    freeLock.unlock();
    p->AddRef();
    return p;
}

void VideoPicPool::GiveBack(VideoPic* picture)
{
    QMutexLocker lock(&m_FreeLock);
    delete picture->m_pRenderImage;
    picture->m_pRenderImage = nullptr;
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
    for (int i = 0; i < count && i < m_Count; ++i) {
        VideoPic& p = m_Pictures[i];
        delete p.m_pImage;
        p.m_pImage = nullptr;
        std::free(p.m_pBuffer);
        p.m_pBuffer = nullptr;
        p.m_Width = p.m_Height = p.m_LineBytes = p.m_BytesPerPixel = 0;
    }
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
