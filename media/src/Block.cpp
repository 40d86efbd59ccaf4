/*
 * Holds compressed data in resizable blocks, passes them between threads through a bounded queue,
 * and looks into their NAL units. A writer gives up its chain with Put, and a reader owns what Get
 * returns. Put asks the key-picture tests whether a full queue may be emptied for the incoming
 * picture. Waiters recheck their condition after each wake. Stop flags set by Abort last until
 * Flush, except WOKEN, which the next Put or Get clears.
 */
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

// Contents up to the smaller of the old and new sizes are kept. On failure they are lost and the
// block is left empty with length 0. The data may move, so m_pData has to be read again after a
// call.
int Block::SetBufferSize(int size)
{
    if (size < 0)
        size = 0;
    if (size == m_Length && (m_pData || size == 0))
        return MediaStatus::BLOCK_OK;
    uint8_t* fresh = nullptr;
    // Equal pointers mean the block's own memory, or none yet. Otherwise the data is foreign, or
    // m_pData was moved inside the buffer as ByteStreamPop does; realloc would not keep the right
    // bytes, so they are copied to a new buffer.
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

// The caller holds m_Mutex. m_ppTail must go back to the head link, as it pointed into a block
// that is now deleted.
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

// Returns the bytes added. The limit is tested before the chain goes in, so 49 blocks of a maximum
// of 50 plus a chain of 3 make 52. A stop flag ends the wait, but the chain is still queued.
int BlockFifo::Put(Block* chain, bool waitWhenFull)
{
    if (!chain)
        return 0;
    QMutexLocker lock(&m_Mutex);
    int& waiting = waitWhenFull ? m_WaitingFileWriters : m_WaitingNetworkWriters;
    const auto waitForRoom = [this, &waiting] {
        ++waiting;
        m_SpaceCond.wait(&m_Mutex);
        --waiting;
    };
    while (m_Count >= m_MaxCount && !(m_Flags & (ANY_STOP | PASS_ONCE))) {
        if (waitWhenFull || !m_pHead) {
            waitForRoom();
            continue;
        }
        // A picture that is not a key picture waits, since it may be predicted from queued ones; a
        // key picture starts afresh, so the queued ones can go.
        if (m_Codec == FourCC::H264 || m_Codec == FourCC::AVC1) {
            if (BlockHasH264Idr(chain)) {
                ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2, "Demux DropImage %d ########", m_Count);
                DropAllLocked();
            } else {
                waitForRoom();
            }
        } else if (m_Codec == FourCC::HEVC) {
            if (BlockHasHevcIrap(chain)) {
                ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2, "Demux DropImage %d ########", m_Count);
                DropAllLocked();
            } else {
                waitForRoom();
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
    // Both are one-shot: this Put uses them up even if it found room. CLOSING and INTERRUPTED stay
    // set.
    m_Flags &= ~static_cast<uint32_t>(WOKEN | PASS_ONCE);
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

// Queued blocks are still handed out after a stop; null comes back only when the queue is empty
// and a stop flag is set.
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
    // With a maximum of 50, file writers are woken at 37 blocks, 13 reads from full; with a
    // maximum of 3, at 2.
    if (m_WaitingNetworkWriters > 0 || (m_WaitingFileWriters > 0 && m_Count <= ResumeCountLocked()))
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
    // A writer waiting for room under the old limit looks again under the new one.
    if (m_WaitingFileWriters > 0 || m_WaitingNetworkWriters > 0)
        m_SpaceCond.wakeAll();
}

void BlockFifo::SetCodec(uint32_t fourcc)
{
    QMutexLocker lock(&m_Mutex);
    m_Codec = fourcc;
}

// WOKEN is added to whatever is passed, so even a flag of 0 can end a wait.
void BlockFifo::Abort(uint32_t flag)
{
    QMutexLocker lock(&m_Mutex);
    m_Flags |= flag | WOKEN;
    m_DataCond.wakeAll();
    m_SpaceCond.wakeAll();
}

void BlockFifo::ReleaseWaitingPut()
{
    QMutexLocker lock(&m_Mutex);
    m_Flags |= PASS_ONCE;
    m_SpaceCond.wakeAll();
}

// Clearing the flags makes the queue wait normally again after an Abort, and also cancels a
// PASS_ONCE not yet used.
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

namespace {
bool StartsWithStartCode(const uint8_t* p, int length)
{
    if (length >= 3 && p[0] == 0 && p[1] == 0 && p[2] == 1)
        return true;
    return length >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 1;
}

// Calls visit(first byte of the NAL unit's header) for each NAL unit of the block, in
// order, until visit returns false. Start-code data (the block opens with 00 00 01 or
// 00 00 00 01) is scanned for start codes of either length; anything else is walked as
// 4-byte big-endian length prefixes. The block is only read.
template <typename Visit>
void ForEachNalHeader(const Block* block, Visit visit)
{
    if (!block || !block->m_pData || block->m_Length <= 0)
        return;
    const uint8_t* p = block->m_pData;
    const int64_t length = block->m_Length;
    if (StartsWithStartCode(p, block->m_Length)) {
        for (int64_t k = 0; k + 3 < length; ++k) {
            if (p[k] == 0 && p[k + 1] == 0 && p[k + 2] == 1) {
                if (!visit(p[k + 3]))
                    return;
                k += 2;
            }
        }
        return;
    }
    int64_t pos = 0;
    while (pos + 4 < length) {
        const uint32_t nal = (uint32_t(p[pos]) << 24) | (uint32_t(p[pos + 1]) << 16) | (uint32_t(p[pos + 2]) << 8) |
                             uint32_t(p[pos + 3]);
        if (!visit(p[pos + 4]))
            return;
        // The 64-bit position cannot overflow on a length near 2^32; such a length just ends the
        // walk.
        pos += 4 + static_cast<int64_t>(nal);
    }
}
} // namespace

// Prefix and start code are both 4 bytes, so no data moves: a 5-byte unit behind 00 00 00 05 gets
// 00 00 00 01, and the next prefix is at 9.
void ConvertToStartCodes(Block* block)
{
    if (!block || !block->m_pData || block->m_Length < 4 || StartsWithStartCode(block->m_pData, block->m_Length))
        return;
    uint8_t* p = block->m_pData;
    const int64_t length = block->m_Length;
    int64_t pos = 0;
    while (pos + 4 <= length) {
        // Must be read before the four bytes are overwritten, as it alone leads to the next
        // prefix.
        const uint32_t nal = (uint32_t(p[pos]) << 24) | (uint32_t(p[pos + 1]) << 16) | (uint32_t(p[pos + 2]) << 8) |
                             uint32_t(p[pos + 3]);
        p[pos] = 0;
        p[pos + 1] = 0;
        p[pos + 2] = 0;
        p[pos + 3] = 1;
        pos += 4 + static_cast<int64_t>(nal);
    }
}

bool BlockHasH264Idr(const Block* block)
{
    bool idr = false;
    ForEachNalHeader(block, [&idr](uint8_t header) {
        // 0x67 gives 7, a parameter set, and the search goes on; 0x65 gives 5, an IDR slice; 0x41
        // gives 1, a non-IDR slice.
        const int type = header & 0x1F;
        if (type == 5)
            idr = true;
        // The first slice decides: a non-IDR slice ends the search.
        return type != 5 && type != 1;
    });
    return idr;
}

bool BlockHasHevcIrap(const Block* block)
{
    if (!block || block->m_Length <= 4)
        return false;
    bool irap = false;
    ForEachNalHeader(block, [&irap](uint8_t header) {
        // The type sits in bits 1 to 6: 0x26 gives 19, a key picture, and 0x02 gives 1. Unlike the
        // H.264 test, other slices do not end the search.
        const int type = (header >> 1) & 0x3F;
        irap = type >= 16 && type <= 21;
        return !irap;
    });
    return irap;
}
