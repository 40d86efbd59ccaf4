#include "media/src/Block.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/FourCC.h"
#include "media/src/MediaStatus.h"
#include <cstdlib>
#include <cstring>

Block::Block() = default;

Block::Block(int size)
{
    SetBufferSize(size);
}

Block::Block(int size, const void* source)
{
    if (SetBufferSize(size) == MediaStatus::BLOCK_OK && source && size > 0)
        std::memcpy(m_pData, source, static_cast<size_t>(size));
}

Block::~Block()
{
    std::free(m_pBuffer);
}

int Block::SetBufferSize(int size)
{
    if (size < 0)
        size = 0;
    if (size == m_Length && (m_pData || size == 0))
        return MediaStatus::BLOCK_OK;
    uint8_t* fresh = nullptr;
    if (m_pData == m_pBuffer) {
        // realloc of 0 bytes may free and return null: keep one byte so the block stays valid.
        fresh = static_cast<uint8_t*>(std::realloc(m_pBuffer, size > 0 ? static_cast<size_t>(size) : 1));
        if (fresh)
            m_pBuffer = nullptr; // now owned through fresh
    } else {
        fresh = static_cast<uint8_t*>(std::calloc(size > 0 ? static_cast<size_t>(size) : 1, 1));
        if (fresh && m_pData && m_Length > 0)
            std::memcpy(fresh, m_pData, static_cast<size_t>(size < m_Length ? size : m_Length));
    }
    if (!fresh) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "BLOCK_ERROR_MEM");
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
        m_pData = nullptr;
        m_Length = 0;
        return MediaStatus::BLOCK_ERROR_MEM;
    }
    std::free(m_pBuffer);
    m_pBuffer = m_pData = fresh;
    m_Length = size;
    return MediaStatus::BLOCK_OK;
}

void Block::SetForeignData(uint8_t* data, int length)
{
    m_pData = data;
    m_Length = data ? length : 0;
}

BlockFifo::BlockFifo() = default;

BlockFifo::~BlockFifo()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_Flags |= CLOSING | WOKEN;
        m_DataCond.wakeAll();
        m_SpaceCond.wakeAll();
    }
    Flush();
}

void BlockFifo::DropAllLocked()
{
    Block* b = m_pHead;
    while (b) {
        Block* next = b->m_pNext;
        delete b;
        b = next;
    }
    m_pHead = nullptr;
    m_ppTail = &m_pHead;
    m_Count = 0;
    m_Bytes = 0;
}

int BlockFifo::Put(Block* chain, bool waitWhenFull)
{
    if (!chain)
        return 0;
    QMutexLocker lock(&m_Mutex);
    while (m_Count >= m_MaxCount && !(m_Flags & ANY_STOP)) {
        if (waitWhenFull || !m_pHead) {
            m_SpaceCond.wait(&m_Mutex);
            continue;
        }
        if (m_Codec == FourCC::H264 || m_Codec == FourCC::AVC1) {
            if (BlockHasH264Idr(chain)) {
                ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2, "Demux DropImage %d ########",
                         m_Count);
                DropAllLocked();
            } else {
                m_SpaceCond.wait(&m_Mutex);
            }
        } else if (m_Codec == FourCC::HEVC) {
            if (BlockHasHevcIrap(chain)) {
                ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2, "Demux DropImage %d ########",
                         m_Count);
                DropAllLocked();
            } else {
                m_SpaceCond.wait(&m_Mutex);
            }
        } else {
            Block* oldest = m_pHead;
            m_pHead = oldest->m_pNext;
            if (!m_pHead)
                m_ppTail = &m_pHead;
            --m_Count;
            m_Bytes -= oldest->m_Length;
            delete oldest;
        }
    }
    m_Flags &= ~static_cast<uint32_t>(WOKEN);
    int added = 0;
    *m_ppTail = chain;
    for (Block* b = chain; b; b = b->m_pNext) {
        added += b->m_Length;
        ++m_Count;
        m_ppTail = &b->m_pNext;
    }
    m_Bytes += added;
    m_DataCond.wakeAll();
    return added;
}

Block* BlockFifo::Get()
{
    QMutexLocker lock(&m_Mutex);
    while (!m_pHead && !(m_Flags & ANY_STOP))
        m_DataCond.wait(&m_Mutex);
    m_Flags &= ~static_cast<uint32_t>(WOKEN);
    Block* b = m_pHead;
    if (b) {
        m_pHead = b->m_pNext;
        if (!m_pHead)
            m_ppTail = &m_pHead;
        b->m_pNext = nullptr;
        --m_Count;
        m_Bytes -= b->m_Length;
    }
    m_SpaceCond.wakeAll();
    return b;
}

int BlockFifo::WaitFill()
{
    QMutexLocker lock(&m_Mutex);
    while (m_Count < m_FillThreshold) {
        if (m_Flags & ANY_STOP)
            return MediaStatus::BLOCK_ABORTED;
        m_DataCond.wait(&m_Mutex);
    }
    return MediaStatus::BLOCK_OK;
}

void BlockFifo::SetLimits(int threshold, int maximum)
{
    QMutexLocker lock(&m_Mutex);
    if (threshold > 0)
        m_FillThreshold = threshold;
    if (maximum > 0)
        m_MaxCount = maximum;
}

void BlockFifo::SetCodec(uint32_t fourcc)
{
    QMutexLocker lock(&m_Mutex);
    m_Codec = fourcc;
}

void BlockFifo::Abort(uint32_t flag)
{
    QMutexLocker lock(&m_Mutex);
    m_Flags |= flag | WOKEN;
    m_DataCond.wakeAll();
    m_SpaceCond.wakeAll();
}

void BlockFifo::Flush()
{
    QMutexLocker lock(&m_Mutex);
    DropAllLocked();
    m_Flags = 0;
    m_DataCond.wakeAll();
    m_SpaceCond.wakeAll();
}

int BlockFifo::GetCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_Count;
}

int BlockFifo::GetBytes()
{
    QMutexLocker lock(&m_Mutex);
    return m_Bytes;
}

int BlockFifo::GetMaximum()
{
    QMutexLocker lock(&m_Mutex);
    return m_MaxCount;
}

uint32_t BlockFifo::GetFlags()
{
    QMutexLocker lock(&m_Mutex);
    return m_Flags;
}

void ConvertToStartCodes(Block* block)
{
    if (!block || !block->m_pData || block->m_Length < 4)
        return;
    uint8_t* p = block->m_pData;
    const int64_t len = block->m_Length;
    if (p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 1)
        return;
    int64_t pos = 0;
    while (pos + 4 <= len) {
        const uint32_t nal = (uint32_t(p[pos]) << 24) | (uint32_t(p[pos + 1]) << 16) |
                             (uint32_t(p[pos + 2]) << 8) | uint32_t(p[pos + 3]);
        p[pos] = 0;
        p[pos + 1] = 0;
        p[pos + 2] = 0;
        p[pos + 3] = 1;
        pos += 4 + static_cast<int64_t>(nal);
    }
}

bool BlockHasH264Idr(Block* block)
{
    ConvertToStartCodes(block);
    if (!block || !block->m_pData)
        return false;
    const uint8_t* p = block->m_pData;
    int zeros = 0;
    for (int i = 0; i < block->m_Length; ++i) {
        if (p[i] == 0) {
            if (zeros < 3)
                ++zeros;
            continue;
        }
        if (p[i] == 1 && zeros >= 3 && i + 1 < block->m_Length) {
            const int type = p[i + 1] & 0x1F;
            if (type == 5)
                return true;
            if (type == 1)
                return false;
        }
        zeros = 0;
    }
    return false;
}

bool BlockHasHevcIrap(Block* block)
{
    ConvertToStartCodes(block);
    if (!block || !block->m_pData || block->m_Length <= 4)
        return false;
    const uint8_t* p = block->m_pData;
    bool irap = false;
    for (int k = 0; k + 4 < block->m_Length; ++k) {
        if (p[k] == 0 && p[k + 1] == 0 && p[k + 2] == 1) {
            const int type = (p[k + 3] >> 1) & 0x3F;
            if (type >= 16 && type <= 21)
                irap = true;
        }
    }
    return irap;
}
