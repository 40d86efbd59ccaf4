#pragma once
#include <QMutex>
#include <cstdint>

class Block;
class GlobalInfoBase;

// The clock of one pipeline. Network readers rewrite block times into a smooth timeline
// (CorrectTime), file readers only stamp the session (CorrectTimeFile); the outputs ask
// how long to wait (GetPTSDiff). Stream time maps to wall time through the anchor pair
// (wall base, stream base) and the rate in thousandths. Every operation takes m_Mutex.
class Clock
{
public:
    enum Entry { VIDEO = 1, AUDIO = 2 };
    enum Flags : uint32_t { REBASE = 0x1, SEEK_PENDING = 0x4, SEEK_IN_PROGRESS = 0x8, REANCHOR = 0x10 };
    static constexpr int64_t DISCARD = -1000000;
    static constexpr int MIN_RATE = 10;
    static constexpr int MAX_RATE = 100000;

    explicit Clock(GlobalInfoBase* registry = nullptr);

    void Reset();
    void SetMasterEntry(int entry);
    void CorrectTime(Block* block, int entry);
    void CorrectTimeFile(Block* block, int entry);
    int64_t GetPTSDiff(int entry, int session, int64_t pts);
    bool IsSession(int session);
    int GetSession();
    void SetScr(int64_t wallBase, int64_t streamBase);
    void SetRate(int rate);
    int GetRate();
    void SeekTimeMS(int64_t ms);
    void NextSession();
    void PauseResume(bool paused);
    void AddDelay(int ms);
    int64_t GetDisplayTime();
    void UpdateDisplayTime(int session, int64_t ms);
    uint32_t GetFlags();

private:
    struct EntryState
    {
        int64_t lastRaw = 0;
        int64_t corrected = 0;
        int32_t avgForward = 0;
        int32_t avgBackward = 0;
        int32_t delay = 50;
    };
    void RebaseLocked(int64_t t);

    int m_Session = 1;
    GlobalInfoBase* m_pRegistry;
    QMutex m_Mutex;
    int64_t m_WallBase = -1;
    int64_t m_StreamBase = -1;
    int64_t m_LastWall = -1;
    int64_t m_LastStream = -1;
    int64_t m_JumpThreshold = 10000;
    int64_t m_DisplayTime = 0;
    EntryState m_Entries[3];
    int m_Rate = 1000;
    uint32_t m_Flags = REBASE;
    int m_MasterEntry = VIDEO;
};
