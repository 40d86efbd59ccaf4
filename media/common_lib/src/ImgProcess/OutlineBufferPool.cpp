/*
 * Lends float arrays out of one shared list: GetMem takes the first free buffer that is large
 * enough and allocates only when none fits, while ReleaseMem just clears the mark. A reused buffer
 * therefore still holds its old values.
 */
#include "media/common_lib/src/ImgProcess/OutlineBufferPool.h"
#include <QMutex>
#include <memory>
#include <new>
#include <vector>

namespace {
struct PoolBuffer
{
    std::unique_ptr<float[]> data;
    int size = 0;
    bool inUse = false;
};

QMutex g_PoolLock;
std::vector<PoolBuffer>& Pool()
{
    static std::vector<PoolBuffer> pool;
    return pool;
}
} // namespace

float* GetMem(int floats)
{
    if (floats <= 0)
        return nullptr;
    QMutexLocker lock(&g_PoolLock);
    for (PoolBuffer& buffer : Pool()) {
        if (!buffer.inUse && buffer.size >= floats) {
            buffer.inUse = true;
            return buffer.data.get();
        }
    }
    PoolBuffer buffer;
    buffer.data.reset(new (std::nothrow) float[static_cast<size_t>(floats)]);
    if (!buffer.data)
        return nullptr;
    buffer.size = floats;
    buffer.inUse = true;
    float* result = buffer.data.get();
    // Moving the entry, or growing the vector, leaves the float array where it is, so addresses
    // already handed out stay valid.
    Pool().push_back(std::move(buffer));
    return result;
}

void ReleaseMem(float* buffer)
{
    QMutexLocker lock(&g_PoolLock);
    for (PoolBuffer& entry : Pool()) {
        if (entry.data.get() == buffer)
            entry.inUse = false;
    }
}
