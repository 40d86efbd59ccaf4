#pragma once
#include "media/common_lib/src/BaseThread.h"
#include "media/src/Block.h"
#include "media/src/ModuleBase.h"
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>

class AudioOutBase;
class AudioSinkIF;
class Clock;

// The device the sound sink pulls PCM from. The output thread queues due blocks here;
// the sink reads them on the same thread, applying the volume as it copies. m_Mutex
// guards the queue and the read offset; it may be held while the output's mutex is
// taken (ClearQueue), never the other way round.
class AudioIODevice : public QIODevice
{
public:
    explicit AudioIODevice(AudioOutBase* owner);
    ~AudioIODevice() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void Append(Block* block);
    void ClearQueue();
    bool IsQueueEmpty() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable QMutex m_Mutex;
    int m_Offset = 0;
    QList<Block*> m_Queue;
    AudioOutBase* m_pOwner;
};

class AudioOutThread : public BaseThread
{
public:
    AudioOutThread(AudioOutBase* owner, GlobalInfoBase* registry);
    ~AudioOutThread() override;
    const QAudioDeviceInfo& GetDeviceInfo() const { return m_DeviceInfo; }

protected:
    void Execute() override;

private:
    // One pass of upkeep of the sink; false when a stop was requested meanwhile.
    bool ServiceOutput();
    void CheckAudioStatus();
    // Waits until the block is due; false when it was dropped or a stop was requested.
    bool WaitUntilDue(Block* block, bool* stop);

    AudioOutBase* m_pObj;
    QAudioDeviceInfo m_DeviceInfo;
    AudioSinkIF* m_pSink = nullptr;
    AudioIODevice* m_pDevice = nullptr;
    int m_PassCount = 0;
    GlobalInfoBase* m_pRegistry;
};

// The last module of an audio branch: a fixed pool of 30 PCM blocks the decoder fills,
// the play queue, and a thread that releases each block to the sound sink when the clock
// says it is due. A PCM block's byte count travels in its m_Position. m_Mutex guards both
// lists, the list marks, the state bits, the format and the saved volume; the volume
// itself is atomic because the sink's reads apply it without the lock. The decoder
// thread, the output thread and the agent's thread meet here.
class AudioOutBase : public ThreadModuleBase
{
public:
    enum State : uint32_t {
        ST_WAKE = 0x0001,
        ST_CLOSING = 0x0002,
        ST_INTERRUPTED = 0x0004,
        ST_PAUSED = 0x0008,
        ST_SILENCED = 0x0010,
        ST_FORMAT_CHANGED = 0x0020,
        ST_FORMAT_FIXED = 0x0080,
        ST_NOT_NORMAL_RATE = 0x0100,
        ST_FLUSH = 0x0800,
        ST_DEVICE_ERROR = 0x1000,
        ST_STARTING = 0x2000
    };
    static constexpr int POOL_SIZE = 30;

    AudioOutBase(const QString& name, GlobalInfoBase* registry);
    ~AudioOutBase() override;

    int StopDownstream() override;
    int InterruptThread() override;
    virtual int Open() = 0;
    virtual int Close() = 0;
    virtual void PlayBlock(Block* block) = 0;

    // Block exchange with the decoder.
    Block* GetEmptyBlock();
    void ReleaseBlock(Block* block);
    void QueueBlock(Block* block);
    void CheckAndSetAudioFormat(int channels, int rate, int sampleBits, int sampleType);

    // Controls of the agent.
    void SetVolume(int volume);
    int GetVolume() const { return m_Volume; }
    void SetMute(bool mute);
    void SetNormalRate(bool normal);
    int Pause();
    int Resume();
    void FlushBuffer();
    int Step();

    uint32_t GetState();
    QAudioFormat GetFormat();
    int FreeCount();
    int QueuedCount();
    Clock* GetClock() const { return m_pClock; }

    // Output thread side.
    Block* TakeQueuedBlock(int timeoutMs);
    uint32_t TakeServiceSnapshot(QAudioFormat* format);
    void SetStateBits(uint32_t bits);
    void ClearStateBits(uint32_t bits);
    void SetDevice(AudioIODevice* device) { m_pDevice = device; }
    AudioIODevice* GetDevice() const { return m_pDevice; }
    void ApplyVolume(uint8_t* data, int byteCount);

protected:
    Block* GetBlock(QList<Block*>* list, QWaitCondition* cond, int timeoutMs);
    void PutBlock(QList<Block*>* list, QWaitCondition* cond, Block* block);
    void CloseLists();
    int PoolIndex(const Block* block) const;

    QAudioFormat m_Format;
    AudioOutThread m_Thread;
    QList<Block*> m_PlayQueue;
    QList<Block*> m_FreeList;
    Block m_Blocks[POOL_SIZE];
    uint32_t m_ListMarks[POOL_SIZE] = {};
    QMutex m_Mutex;
    QWaitCondition m_FreeCond;
    QWaitCondition m_QueueCond;
    uint32_t m_State = 0;
    Clock* m_pClock = nullptr;
    int m_SavedVolume = 0;
    std::atomic<int> m_Volume{0};
    std::atomic<int> m_SampleType{0};
    std::atomic<int> m_SampleSize{0};
    AudioIODevice* m_pDevice = nullptr;
};
