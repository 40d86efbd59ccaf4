/*
 * Holds a module's readiness, interrupt and slot bits in one atomic word and passes its life cycle
 * on to the registry. RegisterModule, SetModReady and NotifyThreadExit hand over whatever slot
 * mask the word holds at that moment, so SetTypeMask has to run before them. ThreadStart in turn
 * refuses a module that SetModReady has not marked. The registry may be null; the module then
 * works without reporting.
 */
#include "media/src/ModuleBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/BaseThread.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include <QThread>

const char* ModuleIdName(int id)
{
    // The names follow the order of MODULE_ID, so a new slot needs its name at the same index.
    static const char* const kNames[MOD_COUNT] = {"MOD_ACCESS",       "MOD_STREAM",        "MOD_DEMUX",
                                                  "MOD_ACCESS_DEMUX", "MOD_DECODER_VIDEO", "MOD_DECODER_AUDIO",
                                                  "MOD_VIDEO_OUT",    "MOD_AUDIO_OUT"};
    return (id >= 0 && id < MOD_COUNT) ? kNames[id] : "MOD_UNKNOWN";
}

ModuleBase::ModuleBase(const QString& name, GlobalInfoBase* registry)
    : m_Name(name), m_pRegistry(registry), m_pOwnerThread(QThread::currentThread())
{
}

ModuleBase::~ModuleBase() = default;

void ModuleBase::MoveToThread(QThread*) {}

void ModuleBase::CloseConnection() {}

void ModuleBase::SetTypeMask(MODULE_ID id)
{
    // The slot is one bit within bits 8 to 15: MOD_DEMUX, 2, gives (1 << 2) << 8 = 0x400, which
    // GetMaskByte shifts back to 0x4.
    m_Flags = (m_Flags & ~static_cast<uint32_t>(TYPE_MASK)) | ((1u << id) << 8);
}

uint32_t ModuleBase::GetMaskByte() const
{
    return (m_Flags & TYPE_MASK) >> 8;
}

void ModuleBase::RegisterModule()
{
    if (m_pRegistry)
        m_pRegistry->AddModule(GetMaskByte(), this);
}

void ModuleBase::SetModReady()
{
    // A second call stops here, so the registry hears of readiness once until ClearReady.
    if (m_Flags & FLAG_READY) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "[%s] ready set to ready",
                 m_Name.toUtf8().constData());
        return;
    }
    m_Flags |= FLAG_READY;
    if (m_pRegistry)
        m_pRegistry->SetModuleReady(GetMaskByte());
}

bool ModuleBase::IsReady() const
{
    return (m_Flags & FLAG_READY) != 0;
}

void ModuleBase::ClearReady()
{
    m_Flags &= ~static_cast<uint32_t>(FLAG_READY);
}

bool ModuleBase::IsInterrupted() const
{
    return (m_Flags & FLAG_INTERRUPT) != 0;
}

void ModuleBase::SetInterrupt()
{
    m_Flags |= FLAG_INTERRUPT;
}

void ModuleBase::UnregModule()
{
    // The mask is copied first because the registry still needs it after the bits are cleared. A
    // repeated call finds 0 and ends in the error below.
    const uint32_t mask = GetMaskByte();
    if (mask == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                 "Can't unregister Module[%s] for its type is unknown...", m_Name.toUtf8().constData());
        return;
    }
    m_Flags &= ~static_cast<uint32_t>(TYPE_MASK);
    if (m_pRegistry)
        m_pRegistry->RemoveModule(mask, this);
}

QString ModuleBase::GetModuleName() const
{
    return m_Name;
}

void ModuleBase::NotifyThreadExit()
{
    if (m_pRegistry)
        m_pRegistry->ThreadExited(GetMaskByte());
}

ThreadModuleBase::ThreadModuleBase(const QString& name, GlobalInfoBase* registry) : ModuleBase(name, registry) {}

int ThreadModuleBase::ThreadStart()
{
    if (!m_pThread) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Thread Object is NULL...");
        return MediaStatus::THREAD_NO_OBJECT;
    }
    if (!IsReady()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Module[%s] is not Opened...",
                 m_Name.toUtf8().constData());
        return MediaStatus::THREAD_NO_OBJECT;
    }
    if (m_pThread->isRunning() && !m_pThread->IsStopped()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Thread already existence...");
        return MediaStatus::THREAD_OK;
    }
    // Reported before the thread starts, so that a worker that ends at once can't announce its
    // exit ahead of its start.
    if (m_pRegistry)
        m_pRegistry->ThreadStarted(GetMaskByte());
    m_pThread->Start(m_Name, QThread::InheritPriority);
    return MediaStatus::THREAD_OK;
}

int ThreadModuleBase::ThreadStop()
{
    if (!m_pThread) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Thread Object [%s] is NULL...",
                 m_Name.toUtf8().constData());
        return MediaStatus::THREAD_NO_OBJECT;
    }
    if (m_pThread->isRunning()) {
        m_pThread->Destroy();
        return MediaStatus::THREAD_OK;
    }
    // Stopping a thread that is not running still counts as success; the error status is kept for
    // a missing thread object.
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Thread already Stopped...");
    return MediaStatus::THREAD_OK;
}
