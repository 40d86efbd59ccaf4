#pragma once
#include <QString>
#include <atomic>
#include <cstdint>

class QThread;
class BaseThread;
class GlobalInfoBase;

// Slot of a module in its pipeline; the type mask of a module is 1 << id.
enum MODULE_ID {
    MOD_ACCESS = 0,
    MOD_STREAM = 1,
    MOD_DEMUX = 2,
    MOD_ACCESS_DEMUX = 3,
    MOD_DECODER_VIDEO = 4,
    MOD_DECODER_AUDIO = 5,
    MOD_VIDEO_OUT = 6,
    MOD_AUDIO_OUT = 7,
    MOD_COUNT = 8
};

const char* ModuleIdName(int id);

// Frame of every media module. A module registers in its pipeline's registry when it is
// built, reports readiness once opened and unregisters when destroyed. The flags word is
// written by the owning thread; bit 0x2 (interrupt) may be set from any thread.
class ModuleBase
{
public:
    enum Flags : uint32_t { FLAG_READY = 0x1, FLAG_INTERRUPT = 0x2, TYPE_MASK = 0xFF00 };

    ModuleBase(const QString& name, GlobalInfoBase* registry);
    virtual ~ModuleBase();
    virtual void MoveToThread(QThread* thread);
    virtual void CloseConnection();

    void SetModReady();
    bool IsReady() const;
    void ClearReady();
    QString GetModuleName() const;
    GlobalInfoBase* GetRegistry() const { return m_pRegistry; }
    QThread* GetOwnerThread() const { return m_pOwnerThread; }
    bool IsInterrupted() const;
    void SetInterrupt();
    uint32_t GetMaskByte() const;

protected:
    void SetTypeMask(MODULE_ID id);
    void RegisterModule();
    void UnregModule();
    void NotifyThreadExit();

    QString m_Name;
    std::atomic<uint32_t> m_Flags{0};
    GlobalInfoBase* m_pRegistry = nullptr;
    QThread* m_pOwnerThread = nullptr;
};

// A module that runs a worker thread of its own.
class ThreadModuleBase : public ModuleBase
{
public:
    ThreadModuleBase(const QString& name, GlobalInfoBase* registry);
    virtual int ThreadStart();
    virtual int ThreadStop();
    virtual int StopDownstream() = 0;
    virtual int InterruptThread() = 0;

    BaseThread* GetThread() const { return m_pThread; }
    void SetThread(BaseThread* thread) { m_pThread = thread; }
    int GetExitStatus() const { return m_ExitStatus; }
    void SetExitStatus(int status) { m_ExitStatus = status; }
    using ModuleBase::NotifyThreadExit;

protected:
    BaseThread* m_pThread = nullptr;
    int m_ExitStatus = 0;
};
