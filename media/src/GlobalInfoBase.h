#pragma once
#include "media/src/Clock.h"
#include "media/src/VideoSourceInfo.h"
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QReadWriteLock>
#include <atomic>
#include <cstdint>

class ModuleBase;
class PipelineOwnerIF;
class QWidget;

// Anchor shared by several players so their clocks follow one timeline.
struct TimeSourceRecord
{
    bool active = false;
    QMutex mutex;
    int64_t anchorPosMs = 0;
    int64_t anchorWallMs = 0;
};

// Supplies the start offset (seconds) of the player a time anchor applies to.
class TimeSourcePlayerIF
{
public:
    virtual ~TimeSourcePlayerIF() = default;
    virtual int64_t GetStartTimeSec() const = 0;
};

// The registry of one pipeline: its clock, the modules by id, which module threads run,
// and the values player and modules share. m_Mutex (recursive) guards the table, masks,
// counts, owner link, active flag and time source; it is released before the owner is
// called, so a module thread never holds it while waiting for the agent. Every call of
// the owner holds m_OwnerLock for reading, so that SetAgent (writing) returns only once
// no call reaches the owner it replaces: a pipeline may outlive its agent.
// The pipeline has ended once its source (the demux thread, which is not counted among
// the module threads) and every counted thread have ended; the owner then hears
// ThreadChg(0), also when the source ended before any decoder started.
class GlobalInfoBase : public QObject
{
    Q_OBJECT
public:
    GlobalInfoBase();
    ~GlobalInfoBase() override;

    void Reset();
    void AddModule(uint32_t mask, ModuleBase* module);
    // Unregisters the module of that slot, only when it is the given one.
    void RemoveModule(uint32_t mask, const ModuleBase* module);
    void SetModuleReady(uint32_t mask);
    void ThreadStarted(uint32_t mask);
    void ThreadExited(uint32_t mask);
    ModuleBase* GetModule(int id) const;
    int GetModuleCount();
    int GetThreadCount();

    // Waits for a call of the old owner in progress on another thread.
    void SetAgent(PipelineOwnerIF* agent);
    PipelineOwnerIF* GetAgent();
    // The owner's description of the source; false without owner.
    bool GetVideoSourceInfo(VideoSourceInfo* info);
    void SetActive(bool active);
    bool IsActive();
    void CheckCreateModuleSts(int status);

    void SetNetworkSource(bool network) { m_NetworkSource = network; }
    bool IsNetworkSource() const { return m_NetworkSource; }
    void SetDisplayAll(int value) { m_DisplayAll = value; }
    int GetDisplayAll() const { return m_DisplayAll; }
    int GetLastFrameNo() const { return m_LastFrameNo; }
    void UpdateLastFrameNo(int session, int frameNo);
    // What the video decoder made of the stream (decoder thread writes, the demux thread
    // reads): a block handed to the codec and a picture made of it, each of a session (the
    // play's start, or a seek). The pictures made in all; whether blocks of the newest
    // session reached the codec and none of them made a picture.
    void NoteVideoBlock(int session);
    void NotePicture(int session);
    int64_t GetPictureCount() const { return m_Pictures; }
    bool SessionDecodedNothing();
    void SetParentWidget(QWidget* widget) { m_pParentWidget = widget; }
    QWidget* GetParentWidget() const { return m_pParentWidget; }

    void SetTimeSource(TimeSourceRecord* record, TimeSourcePlayerIF* player);
    bool IsTimeSourceActive();
    QPair<int64_t, int64_t> GetTimeSourceAnchor();

    void SetExtra(const QJsonValue& extra) { m_Extra = extra; }
    QJsonValue GetExtra() const { return m_Extra; }

    Clock* GetClock() { return &m_Clock; }

private:
    static int IdFromMask(uint32_t mask);
    static bool MarkBit(int id, uint32_t* mask, int* count);
    bool UnmarkBit(int id, uint32_t* mask, int* count, int* left, PipelineOwnerIF** agent);

    Clock m_Clock;
    QWidget* m_pParentWidget = nullptr;
    uint32_t m_RegisteredMask = 0;
    uint32_t m_RunningMask = 0;
    mutable QRecursiveMutex m_Mutex;
    std::atomic<ModuleBase*> m_Modules[8];
    PipelineOwnerIF* m_pAgent = nullptr;
    int m_ModuleCount = 0;
    int m_ThreadCount = 0;
    bool m_Active = false;
    std::atomic<bool> m_NetworkSource{false};
    std::atomic<int> m_DisplayAll{0};
    std::atomic<int> m_LastFrameNo{0};
    std::atomic<int64_t> m_Pictures{0};
    // The newest session the decoder reported on, its blocks and its pictures; under m_Mutex.
    int m_DecodeSession = 0;
    int m_SessionBlocks = 0;
    int m_SessionPictures = 0;
    bool m_SourceEnded = false;
    bool m_EndReported = false;
    QReadWriteLock m_OwnerLock{QReadWriteLock::Recursive};
    TimeSourceRecord* m_pTimeSource = nullptr;
    TimeSourcePlayerIF* m_pTimePlayer = nullptr;
    QJsonValue m_Extra;
};
