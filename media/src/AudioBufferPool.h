#pragma once
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <cstdint>

// Resampling buffers of the audio decoders: one block allocated once and split into 8
// fixed buffers, so no allocation is made per audio frame. Shared by every audio decoder
// thread of every player; m_Mutex guards the free list and takers wait on m_Free, so at
// most 8 conversions run at once.
class AudioBufferPool
{
public:
    static constexpr int BUFFER_COUNT = 8;
    static constexpr int BUFFER_SIZE = 192000;

    AudioBufferPool();
    ~AudioBufferPool();
    AudioBufferPool(const AudioBufferPool&) = delete;
    AudioBufferPool& operator=(const AudioBufferPool&) = delete;

    // The process-wide pool, built before main.
    static AudioBufferPool* Instance();

    // Takes a free buffer, waiting without a time limit while none is free. Null only
    // when the block could not be allocated.
    uint8_t* Take();
    // Gives a buffer back and wakes one waiter. A pointer that is not one of the pool's
    // buffers, or a buffer already free, is refused with a log line so that two decoders
    // never share one.
    bool Return(uint8_t* buffer);
    int FreeCount();
    const uint8_t* GetBlock() const { return m_pBlock; }

private:
    uint8_t* m_pBlock = nullptr;
    QMutex m_Mutex;
    QWaitCondition m_Free;
    QList<uint8_t*> m_FreeList;
};
