#pragma once
#include "media/common_lib/src/BaseThread.h"
#include "media/src/EsFormat.h"
#include "media/src/ModuleBase.h"
#include <QMutex>
#include <cstdint>

class Block;
class BlockFifo;
class Clock;
class OutPicture;
class VideoOutBase;

// Frame of every decoder: the flags the agent and the demuxers steer (seek skipping,
// pause, step, reset). m_Mutex guards the decoder flags and the seek target.
class DecoderBase : public ThreadModuleBase
{
public:
    enum DecFlags : uint32_t {
        DEC_SEEK = 0x4,
        DEC_STEP_MODE = 0x8,
        DEC_RESET = 0x10,
        DEC_PAUSED = 0x20,
        DEC_STEP_REQUEST = 0x40
    };

    DecoderBase(const QString& name, GlobalInfoBase* registry);
    ~DecoderBase() override;

    virtual int Open(const EsFormat& format, BlockFifo* queue) = 0;
    virtual int Close() = 0;
    virtual void FlushBuffer() = 0;

    int InterruptThread() override;

    void SetSeekTarget(int64_t ms);
    void SetStepMode(bool on);
    void Pause();
    void Continue();
    void StepNext();
    bool IsStepPending();
    uint32_t GetDecFlags();
    int64_t GetSeekTarget();
    // A picture of this time would be dropped by the seek in progress.
    bool IsBeforeSeekTarget(int64_t timeMs);
    void ClearDecFlags(uint32_t bits);
    // The next block of the new session. With dropEarly, blocks more than 200 ms before
    // the seek target go too (sound); pictures keep them, since every picture after the
    // key picture before the target needs them decoded.
    Block* SkipUntil(int lastSession, bool dropEarly);
    BlockFifo* GetQueue() const { return m_pQueue; }
    Clock* GetClock() const { return m_pClock; }

protected:
    BlockFifo* m_pQueue = nullptr;
    EsFormat m_InFormat;
    EsFormat m_OutFormat;
    int64_t m_SeekTarget = 0;
    uint32_t m_DecFlags = 0;
    QMutex m_Mutex;
    Clock* m_pClock = nullptr;
};

class DecoderVideoBase;

class DecoderVideoThread : public BaseThread
{
public:
    DecoderVideoThread(DecoderVideoBase* decoder, GlobalInfoBase* registry) : m_pObj(decoder), m_pRegistry(registry) {}

protected:
    void Execute() override;
    void DrainAtEnd(DecoderVideoBase* decoder, Block* marker);

private:
    DecoderVideoBase* m_pObj;
    GlobalInfoBase* m_pRegistry;
};

// A video decoder with its own thread that pulls blocks and queues pictures at its
// output.
class DecoderVideoBase : public DecoderBase
{
public:
    DecoderVideoBase(const QString& name, GlobalInfoBase* registry);
    ~DecoderVideoBase() override;

    int StopDownstream() override;
    void FlushBuffer() override;
    // Decode sets the picture's presentation time from the frame's own time.
    virtual OutPicture* Decode(Block* block) = 0;
    // At the end of a stream: the next picture the codec still holds, or none.
    virtual OutPicture* DecodeDrain(Block* marker)
    {
        (void)marker;
        return nullptr;
    }
    virtual void OnResetRequest() = 0;

    int CreateVOut();
    VideoOutBase* GetVideoOut() const { return m_pVideoOut; }

protected:
    DecoderVideoThread m_Thread;
    VideoOutBase* m_pVideoOut = nullptr;
};

// Counts decoded pictures of every video decoder of the process for the frame-rate log.
void UpdateDecodeFps();
