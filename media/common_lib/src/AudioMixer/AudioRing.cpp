/*
 * Copies bytes in and out of a circular buffer in at most two pieces, keeping a stored-byte count
 * because equal read and write positions can mean either empty or full.
 */
#include "media/common_lib/src/AudioMixer/AudioRing.h"
#include <cstring>

AudioRing::AudioRing() : m_Data(new char[CAPACITY]) {}

int AudioRing::Write(const void* data, int length)
{
    if (!data || length <= 0)
        return 0;
    QMutexLocker lock(&m_Mutex);
    if (CAPACITY - m_Count < length)
        return 0;
    const char* in = static_cast<const char*>(data);
    // The first piece runs to the buffer's end and the rest wraps to the start: writing 3000 bytes
    // at position 2559000 copies 1000, then 2000, and leaves the position at 2000.
    const int first = qMin(length, CAPACITY - m_WritePos);
    memcpy(m_Data.get() + m_WritePos, in, size_t(first));
    memcpy(m_Data.get(), in + first, size_t(length - first));
    m_WritePos = (m_WritePos + length) % CAPACITY;
    m_Count += length;
    return length;
}

int AudioRing::Read(void* data, int length)
{
    if (!data || length <= 0)
        return 0;
    QMutexLocker lock(&m_Mutex);
    const int n = qMin(length, m_Count);
    char* out = static_cast<char*>(data);
    const int first = qMin(n, CAPACITY - m_ReadPos);
    memcpy(out, m_Data.get() + m_ReadPos, size_t(first));
    memcpy(out + first, m_Data.get(), size_t(n - first));
    m_ReadPos = (m_ReadPos + n) % CAPACITY;
    m_Count -= n;
    return n;
}

void AudioRing::Drop()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Count != 0) {
        m_ReadPos = (m_ReadPos + m_Count) % CAPACITY;
        m_Count = 0;
    }
}

int AudioRing::Count()
{
    QMutexLocker lock(&m_Mutex);
    return m_Count;
}
