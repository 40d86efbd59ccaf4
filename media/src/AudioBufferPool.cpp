#include "media/src/AudioBufferPool.h"
#include "main/misc/Debug/DebugLogger.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace {
AudioBufferPool g_Pool;
}

AudioBufferPool::AudioBufferPool()
{
    m_pBlock = static_cast<uint8_t*>(av_malloc(static_cast<size_t>(BUFFER_COUNT) * BUFFER_SIZE));
    if (!m_pBlock)
        return;
    for (int i = 0; i < BUFFER_COUNT; ++i)
        m_FreeList.append(m_pBlock + static_cast<size_t>(i) * BUFFER_SIZE);
}

AudioBufferPool::~AudioBufferPool()
{
    av_free(m_pBlock);
}

AudioBufferPool* AudioBufferPool::Instance()
{
    return &g_Pool;
}

uint8_t* AudioBufferPool::Take()
{
    if (!m_pBlock)
        return nullptr;
    QMutexLocker lock(&m_Mutex);
    while (m_FreeList.isEmpty())
        m_Free.wait(&m_Mutex);
    return m_FreeList.takeFirst();
}

bool AudioBufferPool::Return(uint8_t* buffer)
{
    const ptrdiff_t offset = buffer && m_pBlock ? buffer - m_pBlock : -1;
    const bool ours =
        offset >= 0 && offset < static_cast<ptrdiff_t>(BUFFER_COUNT) * BUFFER_SIZE && offset % BUFFER_SIZE == 0;
    QMutexLocker lock(&m_Mutex);
    if (!ours || m_FreeList.contains(buffer)) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Audio buffer %p is not a taken pool buffer",
                 static_cast<void*>(buffer));
        return false;
    }
    m_FreeList.append(buffer);
    m_Free.wakeOne();
    return true;
}

int AudioBufferPool::FreeCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_FreeList.size();
}
