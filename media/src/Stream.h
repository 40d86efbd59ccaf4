#pragma once
#include "media/src/ModuleBase.h"
#include <cstdint>

class AccessBase;
class Block;

// What the file demuxers read through.
class StreamBase : public ModuleBase
{
public:
    StreamBase(const QString& name, GlobalInfoBase* registry);
    virtual int Open(AccessBase* access) = 0;
    virtual int Read(uint8_t* buffer, int length) = 0;
    virtual int Peek(const uint8_t** pointer, int length) = 0;
    virtual int Seek(int64_t position) = 0;
    virtual bool IsEnd() = 0;
    virtual void Abort() = 0;
    virtual int64_t GetPos() = 0;
    virtual int64_t GetSize() = 0;
    Block* ReadBlock(int size);
    bool HasCapability(uint32_t bits) const;
    // The source broke off before its end (the access module's failed state).
    bool HasFailed() const;

protected:
    AccessBase* m_pAccess = nullptr;
};

// Buffered reader over an access module: three 4 MiB cache tracks so a demuxer can jump
// between places of a file without refetching. Used by the demux thread only; the
// interrupt flag may be set from another thread.
class Stream : public StreamBase
{
public:
    static constexpr int TRACK_SIZE = 4194304;
    static constexpr int READ_SIZE = 262144;
    static constexpr int TRACK_COUNT = 3;

    explicit Stream(GlobalInfoBase* registry);
    ~Stream() override;

    int Open(AccessBase* access) override;
    int Read(uint8_t* buffer, int length) override;
    int Peek(const uint8_t** pointer, int length) override;
    int Seek(int64_t position) override;
    bool IsEnd() override;
    void Abort() override;
    int64_t GetPos() override { return m_Position; }
    int64_t GetSize() override;

    int GetCurrentTrack() const { return m_CurrentTrack; }
    QString LastReuse() const { return m_LastReuse; }

private:
    struct Track
    {
        int64_t date = 0;
        int64_t start = 0;
        int64_t end = 0;
        uint8_t* buffer = nullptr;
    };
    int SetCache(int64_t position);
    void FreeCache();
    int PreBuffer();
    // Reads ahead into the current track in one read size or more, but returns as soon
    // as `need` bytes (at least one) have come: the reader waits only for what it lacks,
    // not for the whole read-ahead to arrive.
    int Refill(int64_t need);
    // Refills the current track, reading ahead at least the wanted bytes (within 128 KiB
    // to 2.5 MiB) and waiting for the needed ones.
    void RefillFor(int64_t wanted, int64_t need);
    int ReadPass(uint8_t* buffer, int length, bool skipping);

    int64_t m_Position = 0;
    int64_t m_PeekSize = 0;
    uint8_t* m_pPeek = nullptr;
    int64_t m_Offset = 0;
    int m_CurrentTrack = 0;
    Track m_Tracks[TRACK_COUNT];
    int m_Used = 0;
    QString m_LastReuse;
};
