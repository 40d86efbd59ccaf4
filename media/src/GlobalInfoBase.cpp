/*
 * Keeps the bookkeeping of one pipeline, namely its registered modules, running threads and
 * decoder results, and passes changes on to an owner. A notice takes m_OwnerLock for reading,
 * reads or changes the state under m_Mutex, releases m_Mutex and then calls the owner. Each count
 * moves together with its mask, so it equals the number of bits set there. Decoder reports carry a
 * session number, which tells late ones from before a seek apart.
 */
#include "media/src/GlobalInfoBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/ModuleBase.h"
#include "media/src/PipelineOwnerIF.h"

// m_Clock is built before the mutexes and counts, so its constructor may store this pointer but
// must not call back through it.
GlobalInfoBase::GlobalInfoBase() : m_Clock(this)
{
    for (auto& m : m_Modules)
        m = nullptr;
    Reset();
}

GlobalInfoBase::~GlobalInfoBase() = default;

// Exactly one bit must be set: mask 1 gives id 0, while 0 or 3 match nothing and give -1, on which
// the callers quietly do nothing.
int GlobalInfoBase::IdFromMask(uint32_t mask)
{
    for (int i = 0; i < MOD_COUNT; ++i) {
        if ((1u << i) == mask)
            return i;
    }
    return -1;
}

// Modules are forgotten here, not deleted. The owner link, active flag, time source, network flag
// and extra value keep their settings.
void GlobalInfoBase::Reset()
{
    QMutexLocker lock(&m_Mutex);
    m_ModuleCount = 0;
    m_ThreadCount = 0;
    m_LastFrameNo = 0;
    m_Pictures = 0;
    m_DecodeSession = 0;
    m_SessionBlocks = 0;
    m_SessionPictures = 0;
    m_SourceEnded = false;
    m_EndReported = false;
    m_pParentWidget = nullptr;
    m_RegisteredMask = 0;
    m_RunningMask = 0;
    for (auto& m : m_Modules)
        m = nullptr;
    m_Clock.Reset();
}

// Sets a module's bit in one of the masks and counts it; false when it was set already.
bool GlobalInfoBase::MarkBit(int id, uint32_t* mask, int* count)
{
    if (*mask & (1u << id))
        return false;
    *mask |= 1u << id;
    ++*count;
    return true;
}

// Clears a module's bit and counts it down. Gives the remaining count and, while the
// registry is active, the agent to tell; false when the bit was not set. The caller holds
// m_Mutex and calls the agent only after releasing it.
bool GlobalInfoBase::UnmarkBit(int id, uint32_t* mask, int* count, int* left, PipelineOwnerIF** agent)
{
    if (!(*mask & (1u << id)))
        return false;
    *mask &= ~(1u << id);
    *left = --*count;
    *agent = m_Active ? m_pAgent : nullptr;
    return true;
}

void GlobalInfoBase::AddModule(uint32_t mask, ModuleBase* module)
{
    const int id = IdFromMask(mask);
    if (id < 0)
        return;
    QMutexLocker lock(&m_Mutex);
    if (MarkBit(id, &m_RegisteredMask, &m_ModuleCount))
        m_Modules[id] = module;
}

void GlobalInfoBase::RemoveModule(uint32_t mask, const ModuleBase* module)
{
    const int id = IdFromMask(mask);
    if (id < 0)
        return;
    // Taken before m_Mutex, in the same order as in SetAgent; the reverse order could deadlock. It
    // is held until the owner's call returns.
    QReadLocker owner(&m_OwnerLock);
    PipelineOwnerIF* agent = nullptr;
    int count = 0;
    {
        QMutexLocker lock(&m_Mutex);
        // A module that found its slot taken never got in: its end leaves the slot's
        // owner registered.
        if (m_Modules[id] != module)
            return;
        if (!UnmarkBit(id, &m_RegisteredMask, &m_ModuleCount, &count, &agent))
            return;
        m_Modules[id] = nullptr;
    }
    if (agent)
        agent->ModuleUnReg(id, count);
}

void GlobalInfoBase::SetModuleReady(uint32_t mask)
{
    const int id = IdFromMask(mask);
    if (id < 0)
        return;
    QReadLocker owner(&m_OwnerLock);
    PipelineOwnerIF* agent = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_Active)
            agent = m_pAgent;
    }
    if (agent)
        agent->ModuleReady(id);
}

void GlobalInfoBase::ThreadStarted(uint32_t mask)
{
    const int id = IdFromMask(mask);
    if (id < 0)
        return;
    QMutexLocker lock(&m_Mutex);
    MarkBit(id, &m_RunningMask, &m_ThreadCount);
}

void GlobalInfoBase::ThreadExited(uint32_t mask)
{
    const int id = IdFromMask(mask);
    if (id < 0)
        return;
    QReadLocker owner(&m_OwnerLock);
    PipelineOwnerIF* agent = nullptr;
    int count = 0;
    {
        QMutexLocker lock(&m_Mutex);
        if (id == MOD_DEMUX && !(m_RunningMask & (1u << id))) {
            // The demux thread: the source has ended. With no counted thread left nothing
            // else would tell the owner, so this end does.
            m_SourceEnded = true;
            // With two threads still counted, say, the source's end stays silent here and the
            // later drop to zero tells the owner.
            if (m_ThreadCount > 0 || m_EndReported || !m_Active || !m_pAgent)
                return;
            agent = m_pAgent;
            count = 0;
        } else if (!UnmarkBit(id, &m_RunningMask, &m_ThreadCount, &count, &agent)) {
            return;
        }
        // The end of the pipeline is told once.
        if (count <= 0 && agent) {
            // Stays set until Reset. While the registry is inactive agent is null, so an end in
            // that state does not use up the one report.
            if (m_EndReported)
                agent = nullptr;
            m_EndReported = true;
        }
    }
    if (agent)
        agent->ThreadChg(count);
}

ModuleBase* GlobalInfoBase::GetModule(int id) const
{
    if (id < 0 || id >= MOD_COUNT) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Module ID:%d is out of range", id);
        return nullptr;
    }
    // Read without m_Mutex through the atomic slot. The pointer may be null and does not keep the
    // module alive.
    return m_Modules[id];
}

int GlobalInfoBase::GetModuleCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_ModuleCount;
}

int GlobalInfoBase::GetThreadCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_ThreadCount;
}

void GlobalInfoBase::SetAgent(PipelineOwnerIF* agent)
{
    // An owner must not call SetAgent from within one of its notices: the thread would wait for
    // its own read lock.
    QWriteLocker owner(&m_OwnerLock);
    QMutexLocker lock(&m_Mutex);
    m_pAgent = agent;
}

PipelineOwnerIF* GlobalInfoBase::GetAgent()
{
    QMutexLocker lock(&m_Mutex);
    return m_pAgent;
}

bool GlobalInfoBase::GetVideoSourceInfo(VideoSourceInfo* info)
{
    QReadLocker owner(&m_OwnerLock);
    PipelineOwnerIF* agent = GetAgent();
    if (!agent)
        return false;
    *info = agent->GetVideoSourceInfo();
    return true;
}

void GlobalInfoBase::SetActive(bool active)
{
    QMutexLocker lock(&m_Mutex);
    m_Active = active;
}

bool GlobalInfoBase::IsActive()
{
    QMutexLocker lock(&m_Mutex);
    return m_Active;
}

void GlobalInfoBase::CheckCreateModuleSts(int status)
{
    QReadLocker owner(&m_OwnerLock);
    PipelineOwnerIF* agent = GetAgent();
    if (agent)
        agent->CheckCreateModuleSts(status);
}

void GlobalInfoBase::UpdateLastFrameNo(int session, int frameNo)
{
    QMutexLocker lock(&m_Mutex);
    // Drops frames of another session and keeps the highest number: after 40, a late 38 changes
    // nothing.
    if (m_Clock.IsSession(session) && frameNo > m_LastFrameNo)
        m_LastFrameNo = frameNo;
}

void GlobalInfoBase::NoteVideoBlock(int session)
{
    QMutexLocker lock(&m_Mutex);
    // If session 2 has 5 blocks, a block of session 3 restarts the counts at 1 block and 0
    // pictures, and a late block of session 2 is then ignored.
    if (session < m_DecodeSession)
        return;
    if (session > m_DecodeSession) {
        m_DecodeSession = session;
        m_SessionBlocks = 0;
        m_SessionPictures = 0;
    }
    ++m_SessionBlocks;
}

void GlobalInfoBase::NotePicture(int session)
{
    ++m_Pictures;
    QMutexLocker lock(&m_Mutex);
    if (session == m_DecodeSession)
        ++m_SessionPictures;
}

bool GlobalInfoBase::SessionDecodedNothing()
{
    QMutexLocker lock(&m_Mutex);
    // Without a block the answer is false, so a session still waiting for data is not taken for a
    // failed one.
    return m_SessionBlocks > 0 && m_SessionPictures == 0;
}

// Both pointers are borrowed and used later, so they must stay valid until replaced, for instance
// by null.
void GlobalInfoBase::SetTimeSource(TimeSourceRecord* record, TimeSourcePlayerIF* player)
{
    QMutexLocker lock(&m_Mutex);
    m_pTimeSource = record;
    m_pTimePlayer = player;
}

bool GlobalInfoBase::IsTimeSourceActive()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_pTimeSource)
        return false;
    // The order is m_Mutex, then the record's mutex; code holding the record's mutex must not call
    // methods here that take m_Mutex.
    QMutexLocker recordLock(&m_pTimeSource->mutex);
    return m_pTimeSource->active;
}

QPair<int64_t, int64_t> GlobalInfoBase::GetTimeSourceAnchor()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_pTimeSource || !m_pTimePlayer)
        return qMakePair<int64_t, int64_t>(-1, -1);
    QMutexLocker recordLock(&m_pTimeSource->mutex);
    if (!m_pTimeSource->active)
        return qMakePair<int64_t, int64_t>(-1, -1);
    // The start offset is in seconds, the anchor in milliseconds: position 65000 with a start of
    // 60 gives 5000.
    return qMakePair<int64_t, int64_t>(m_pTimeSource->anchorWallMs,
                                       m_pTimeSource->anchorPosMs - m_pTimePlayer->GetStartTimeSec() * 1000);
}
