#pragma once
#include "media/common_lib/src/FPSCalculator.h"
#include "media/src/ModuleBase.h"
#include <QMutex>
#include <atomic>
#include <cstdint>
#include <initializer_list>

class Clock;
class ES;
class StreamBase;

// Base of every demultiplexer: transport state the agent steers (pause, step, seek,
// trick mode) and the byte-rate meter. The agent's thread writes the demux flags, the
// demux thread reads them each step. The meter is counted on the demux thread and read
// on the agent's, under its own lock.
class DemuxBase : public ThreadModuleBase
{
public:
    enum DemuxFlags : uint32_t { DMX_SEEK = 0x1, DMX_PAUSED = 0x2, DMX_STEP = 0x4, DMX_STEP2 = 0x8, DMX_TRICK = 0x10 };

    DemuxBase(const QString& name, GlobalInfoBase* registry);
    ~DemuxBase() override;

    int InterruptThread() override;
    virtual int Demux() = 0;
    virtual int Open(StreamBase* stream) = 0;
    virtual int Close() = 0;
    virtual int64_t GetLength() = 0;
    virtual int64_t GetTimeMs() = 0;
    // Makes an Open running on the demux thread give up at once; called from another
    // thread while that Open blocks. The base has nothing to interrupt.
    virtual void AbortOpen() {}
    // Every block of the stream was sent; what is left is waiting until the last picture
    // was shown, so the demux thread need not call again at once.
    virtual bool HasSentAll() { return false; }
    // Lets a demux thread that waits for room in its streams' queues go on, so that it
    // takes up a new position now rather than when the decoder next makes room (a picture
    // interval later while playing). Called from the controlling thread.
    virtual void ReleaseWaitingPut() {}

    int Pause();
    int Play();
    int StepNext();
    int SetCurTimeMS(int64_t ms);
    int SetTrickMode(bool on);
    void CountBytes(int n);
    int GetBitrate();
    static void UpdateFps();

    uint32_t GetDemuxFlags() const { return m_DemuxFlags; }
    void ClearDemuxFlags(uint32_t bits) { m_DemuxFlags &= ~bits; }
    StreamBase* GetStream() const { return m_pStream; }
    int64_t GetSeekTarget() const { return m_SeekTarget; }

protected:
    // Wakes the queues and decoders of the given streams (absent ones skipped) so that
    // the pipeline can stop.
    static void InterruptStreams(std::initializer_list<ES*> streams);
    // Tells the video decoder behind es that the stream has ended: it hands out the
    // pictures it still holds, the last one under the frame number after *lastFrameNo,
    // which then becomes the last frame number sent. False when the queue refused.
    bool SendEndMarker(ES* es, int32_t* lastFrameNo);
    // Asked once everything is sent: true when the picture numbered lastSent was shown,
    // or when no picture has come out for END_STALL_MS of playing time (a decoder that
    // can make nothing of the data must not keep the demuxer waiting for ever). Time
    // paused between two calls does not count. Demux thread only.
    bool LastPictureShown(int32_t lastSent);
    // The source broke off (a read or seek failed, the body ended short): the demuxer ends
    // with an error once what it sent was shown, rather than at the end of the file.
    bool SourceFailed() const;

    static constexpr int64_t END_STALL_MS = 10000;

    StreamBase* m_pStream = nullptr;
    Clock* m_pClock = nullptr;
    std::atomic<int64_t> m_SeekTarget{0};
    QMutex m_RateLock; // the three byte-rate fields below
    uint32_t m_WindowStart = 0;
    uint32_t m_ByteCounter = 0;
    uint32_t m_ByteRate = 0;
    std::atomic<uint32_t> m_DemuxFlags{0};
    FPSCalculator m_FpsCounter; // demux thread only: the rate stamped on video blocks
    // Demux thread only: the wait for the last picture (LastPictureShown).
    int32_t m_EndWaitShown = -1;
    int64_t m_EndWaitMs = 0;
    int64_t m_EndWaitLastCall = 0;
};
