#pragma once
#include <QMutex>
#include <QWaitCondition>
#include <cstdint>

// One compressed frame or audio packet with its times. Owned by whoever holds it: the
// demuxer until Put, the queue until Get, then the decoder.
class Block
{
public:
    enum Flags : uint32_t {
        FLAG_DISCONTINUITY = 0x1,
        FLAG_TYPE_I = 0x2,
        FLAG_TYPE_P = 0x4,
        FLAG_TYPE_B = 0x8,
        FLAG_TYPE_PB = 0x10,
        FLAG_CORRUPTED = 0x1000,
        FLAG_DECODE_ONLY = 0x2000,
        // No data: the stream has ended, the decoder hands out what it still holds.
        FLAG_END_OF_STREAM = 0x4000,
        // The times are the decoding time (the file stores no other): the pictures'
        // display order decides which picture they belong to.
        FLAG_DECODE_ORDER_TIME = 0x8000
    };

    Block();
    explicit Block(int size);
    Block(int size, const void* source);
    virtual ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    int SetBufferSize(int size);
    // Wraps memory the block does not own; data stays valid while the owner keeps it.
    void SetForeignData(uint8_t* data, int length);

    int64_t m_Pts = 0;
    int64_t m_Dts = 0;
    int64_t m_Time = 0;
    int32_t m_Length = 0;
    int32_t m_Position = 0;
    int32_t m_Session = 0;
    uint32_t m_Flags = 0;
    int32_t m_FrameNo = 0;
    Block* m_pNext = nullptr;
    uint8_t* m_pBuffer = nullptr;
    uint8_t* m_pData = nullptr;
    double m_FrameRate = 0;
    int64_t m_Duration = 0; // microseconds, where a packetizer knows it
};

// Bounded queue of an elementary stream. Full means count >= maximum. File sources wait
// for room; network sources drop instead, down to the next key picture for H.264 and
// HEVC. A file's writer held by a full queue resumes once a quarter of it has been read
// (one block of a small queue), so that its demuxer fills it in bursts and is woken once
// per few pictures rather than once per block; a network writer resumes at each block
// read, as it must see every incoming picture against a full queue to drop at the first
// key picture. Every field is guarded by m_Mutex; the two conditions wake readers and
// writers.
class BlockFifo
{
public:
    // PASS_ONCE is not a stop: it lets one Put that finds the queue full in over the limit.
    enum Flags : uint32_t { WOKEN = 0x1, CLOSING = 0x2, INTERRUPTED = 0x4, ANY_STOP = 0x7, PASS_ONCE = 0x8 };

    BlockFifo();
    ~BlockFifo();

    int Put(Block* chain, bool waitWhenFull);
    Block* Get();
    int WaitFill();
    void SetLimits(int threshold, int maximum);
    void SetCodec(uint32_t fourcc);
    void Abort(uint32_t flag);
    // A writer waiting for room (or the next one to find the queue full) puts its block in
    // anyway, so that a demuxer held by a full queue gets round to a new request at once.
    void ReleaseWaitingPut();
    void Flush();
    int GetCount();
    int GetBytes();
    int GetMaximum();
    uint32_t GetFlags();

private:
    void DropAllLocked();
    // The count at or below which file writers waiting for room are woken.
    int ResumeCountLocked() const { return m_MaxCount - 1 - m_MaxCount / 4; }

    QMutex m_Mutex;
    QWaitCondition m_DataCond;
    QWaitCondition m_SpaceCond;
    Block* m_pHead = nullptr;
    Block** m_ppTail = &m_pHead;
    int m_Count = 0;
    int m_Bytes = 0;
    int m_MaxCount = 50;
    int m_FillThreshold = 3;
    uint32_t m_Flags = 0;
    uint32_t m_Codec = 0;
    int m_WaitingFileWriters = 0;    // waiting for room with waitWhenFull
    int m_WaitingNetworkWriters = 0; // waiting for room, or for a key picture to drop at
};

// Rewrites 4-byte length prefixes into 4-byte start codes in place; a block that opens
// with a start code of either length (00 00 01 or 00 00 00 01) is left as it is.
void ConvertToStartCodes(Block* block);
// Key-picture tests of the network drop rule. They only read the block: start-code data
// (either start code length) is scanned for start codes, anything else is walked as
// 4-byte length prefixes.
bool BlockHasH264Idr(const Block* block);
bool BlockHasHevcIrap(const Block* block);
