#include "media/src/MediaAgent.h"
#include "media/src/AudioOutBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/DemuxBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/PicCtrlGate.h"
#include "media/src/VideoOutBase.h"
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <mutex>

struct MediaAgent::Pipeline
{
    GlobalInfoBase registry;
    DemuxThread demuxThread;
    PicCtrlGate picGate;
};

// Shared by the agent and the release threads it starts: a release that ends after the
// agent has gone finds a null agent and tells nobody.
struct MediaAgent::ReleaseLink
{
    QMutex mutex;
    MediaAgent* agent = nullptr;
};

// One release of a stop's modules: done once they are freed and the agent was told.
struct MediaAgent::ReleaseDone
{
    std::mutex mutex;
    std::condition_variable cond;
    bool done = false;

    void Set()
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        cond.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, [this] { return done; });
    }
};

namespace {
// Pipelines of deleted agents still being freed, so that the program's end can wait for
// them rather than pull its statics from under their threads.
std::mutex g_OrphanMutex;
std::condition_variable g_OrphanDone;
int g_Orphans = 0;

void WaitForOrphansAtExit()
{
    MediaAgent::WaitForReleases(10000);
}

// Releases run on threads kept for them: a seek that reopens every cell stops as many
// pipelines at once, and a thread made and ended per stop maps and unmaps its stack under
// the one process-wide lock every other thread start then waits for. Releases mostly wait
// for their pipeline's threads to end, not on a core: the pool has room for a whole
// timeline window of cells stopping at once rather than one thread per core.
QThreadPool& ReleasePool()
{
    static QThreadPool pool;
    static std::once_flag sized;
    std::call_once(sized, [] { pool.setMaxThreadCount(128); });
    return pool;
}
} // namespace

bool MediaAgent::WaitForReleases(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(g_OrphanMutex);
    return g_OrphanDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return g_Orphans == 0; });
}

MediaAgent::MediaAgent(QObject* parent)
    : QObject(parent), m_pPipeline(new Pipeline), m_Registry(m_pPipeline->registry),
      m_DemuxThread(m_pPipeline->demuxThread), m_PicGate(m_pPipeline->picGate), m_pLink(std::make_shared<ReleaseLink>())
{
    static const int kMetaType = qRegisterMetaType<MAGENT_STS>("MAGENT_STS");
    Q_UNUSED(kMetaType);
    static std::once_flag exitHook;
    if (QCoreApplication::instance())
        std::call_once(exitHook, [] { qAddPostRoutine(WaitForOrphansAtExit); });
    m_pLink->agent = this;
    m_Registry.SetAgent(this);
    connect(this, &MediaAgent::SigStop, this, &MediaAgent::ThreadStop);
    connect(this, &MediaAgent::SigModulesReleased, this, &MediaAgent::SlotModulesReleased, Qt::QueuedConnection);
}

MediaAgent::~MediaAgent()
{
    {
        QMutexLocker lock(&m_pLink->mutex);
        m_pLink->agent = nullptr;
    }
    // Nothing of the pipeline reaches this agent or its player from here on; its threads
    // are called off and end on their own.
    Pipeline* pipeline = m_pPipeline.release();
    pipeline->registry.SetActive(false);
    pipeline->registry.SetAgent(nullptr);
    pipeline->registry.SetTimeSource(nullptr, nullptr);
    // The registry's parent widget is left to the thread that frees the pipeline: a stop's
    // release may still be clearing it on the pool, and its Reset there clears it anyway.
    pipeline->picGate.SetTarget(nullptr);
    pipeline->demuxThread.Abort();
    {
        std::lock_guard<std::mutex> lock(g_OrphanMutex);
        ++g_Orphans;
    }
    std::thread([pipeline, previous = std::move(m_pRelease)] {
        if (previous)
            previous->Wait();
        ReleaseModules(pipeline);
        delete pipeline;
        std::lock_guard<std::mutex> lock(g_OrphanMutex);
        --g_Orphans;
        g_OrphanDone.notify_all();
    }).detach();
}

// Kept here and handed to the registry as a play starts: the registry belongs to a stop's
// release until it is done, and that release clears the registry's widget.
void MediaAgent::SetParentWidget(QWidget* widget)
{
    QMutexLocker lock(&m_Mutex);
    m_pParentWidget = widget;
}

int MediaAgent::SetMediaURL(const QString& url, int mode)
{
    Stop();
    QMutexLocker lock(&m_Mutex);
    m_Url = url;
    m_SourceMode = mode;
    return AgentResult::OK;
}

void MediaAgent::SetVideoSourceInfo(const PlayerSourceInfo& source, int mode)
{
    QMutexLocker lock(&m_Mutex);
    m_SourceInfo.hardware = source.hardware;
    m_SourceInfo.width = source.width;
    m_SourceInfo.height = source.height;
    const PlayerStreamProfile* best = nullptr;
    for (const PlayerStreamProfile& p : source.profiles) {
        if (p.width > 0 && p.height > 0 &&
            (!best || static_cast<long long>(p.width) * p.height > static_cast<long long>(best->width) * best->height))
            best = &p;
    }
    if (best) {
        m_SourceInfo.frameRate = best->frameRate;
        m_SourceInfo.pixelArea = best->width * best->height;
    } else {
        m_SourceInfo.frameRate = 20;
        m_SourceInfo.pixelArea = source.width * source.height;
    }
    m_SourceInfo.sourceMode = mode;
}

VideoSourceInfo MediaAgent::GetVideoSourceInfo()
{
    QMutexLocker lock(&m_Mutex);
    return m_SourceInfo;
}

void MediaAgent::SetPicCtrl(PicCtrlIF* picCtrl)
{
    // The video output of a pipeline still being released may draw into the picture
    // control until it ends: the gate returns once nothing reaches the old one.
    m_PicGate.SetTarget(picCtrl);
    QMutexLocker lock(&m_Mutex);
    m_pPicCtrl = picCtrl;
    m_Flags |= AF_PICCTRL;
}

void MediaAgent::SetTimeSource(TimeSourceRecord* record, TimeSourcePlayerIF* player)
{
    m_Registry.SetTimeSource(record, player);
}

void MediaAgent::SetDisplayAll(int value)
{
    m_Registry.SetDisplayAll(value);
}

int MediaAgent::Play(int64_t lengthMs, float startFraction)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Status == MAGENT_STOPPING || (m_Flags & AF_STOP_PENDING)) {
        // The stop under way ends first; this play follows it.
        m_PlayQueued = true;
        m_QueuedLength = lengthMs;
        m_QueuedFraction = startFraction;
        return AgentResult::OK;
    }
    if (m_Status == MAGENT_PLAYING)
        return AgentResult::OK;
    if (m_Status == MAGENT_PAUSED) {
        Resume();
        return AgentResult::OK;
    }
    m_Registry.SetParentWidget(m_pParentWidget);
    m_Registry.SetActive(true);
    m_DemuxThread.ClearAbort();
    m_EndReason = MAGENT_END_NONE;
    m_Flags |= AF_PLAY_PENDING;
    if (startFraction > 0)
        m_DemuxThread.SetStartPosition(lengthMs, startFraction);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Playing URL: %s",
             MaskUrlSecrets(m_Url).toUtf8().constData());
    if (m_DemuxThread.PlayMediaURL(m_Url, m_SourceMode, &m_Registry) != MediaStatus::DEMUX_OK) {
        m_Flags &= ~static_cast<uint32_t>(AF_PLAY_PENDING);
        m_Registry.SetActive(false);
        return AgentResult::FAILED;
    }
    m_Status = MAGENT_PLAYING;
    emit StatusChanged(MAGENT_PLAYING);
    return AgentResult::OK;
}

void MediaAgent::Resume()
{
    Clock* clock = m_Registry.GetClock();
    clock->PauseResume(false);
    if (m_pVideoDecoder) {
        m_pVideoDecoder->SetStepMode(false);
        m_pVideoDecoder->Continue();
    }
    if (m_pAudioOut)
        m_pAudioOut->Resume();
    if (m_pVideoOut)
        m_pVideoOut->Resume();
    if (m_pDemux)
        m_pDemux->Play();
    m_Status = MAGENT_PLAYING;
    emit StatusChanged(MAGENT_PLAYING);
}

int MediaAgent::Pause()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Status != MAGENT_PLAYING)
        return AgentResult::OK;
    if (m_pAudioOut)
        m_pAudioOut->Pause();
    if (m_pVideoOut)
        m_pVideoOut->Pause();
    if (m_SourceMode != 0) {
        if (m_pVideoDecoder)
            m_pVideoDecoder->Pause();
        if (m_pDemux)
            m_pDemux->Pause();
    }
    m_Status = MAGENT_PAUSED;
    emit StatusChanged(MAGENT_PAUSED);
    return AgentResult::OK;
}

int MediaAgent::Step(bool flush)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Status != MAGENT_PAUSED)
        return AgentResult::FAILED;
    m_Registry.GetClock()->PauseResume(false);
    if (m_pVideoDecoder) {
        m_pVideoDecoder->SetStepMode(true);
        m_pVideoDecoder->StepNext();
    }
    if (m_pAudioOut) {
        m_pAudioOut->FlushBuffer();
        m_pAudioOut->Step();
    }
    bool queued = false;
    if (m_pVideoOut) {
        if (flush)
            m_pVideoOut->FlushBuffer();
        m_pVideoOut->Step();
        queued = !m_pVideoOut->IsQueueEmpty();
    }
    if (m_pDemux && (flush || !queued))
        m_pDemux->StepNext();
    return AgentResult::OK;
}

int MediaAgent::SetCurTimeMS(int64_t ms)
{
    QMutexLocker lock(&m_Mutex);
    if (!m_pDemux)
        return AgentResult::FAILED;
    return m_pDemux->SetCurTimeMS(ms) == MediaStatus::DEMUX_OK ? AgentResult::OK : AgentResult::FAILED;
}

int MediaAgent::SetRate(int rate)
{
    const bool pending = (m_Flags & AF_PLAY_PENDING) != 0;
    QMutexLocker lock(&m_Mutex);
    if (m_pDemux)
        m_pDemux->SetTrickMode(rate != 1000);
    else
        m_Flags |= AF_TRICK_FOR_DEMUX;
    if (m_pAudioOut)
        m_pAudioOut->SetNormalRate(rate == 1000);
    else
        m_Flags |= AF_RATE_FOR_AOUT;
    m_Registry.GetClock()->SetRate(rate);
    return pending ? AgentResult::FAILED : AgentResult::OK;
}

int MediaAgent::SetVolume(int volume)
{
    QMutexLocker lock(&m_Mutex);
    m_Volume = volume;
    m_Flags |= AF_VOLUME;
    if (!m_pAudioOut)
        return AgentResult::NO_AUDIO_OUT; // applied once the audio output is ready
    m_pAudioOut->SetVolume(volume);
    return AgentResult::OK;
}

int MediaAgent::SetMute(bool mute)
{
    QMutexLocker lock(&m_Mutex);
    m_Mute = mute;
    if (!m_pAudioOut)
        return AgentResult::NO_AUDIO_OUT;
    m_pAudioOut->SetMute(mute);
    return AgentResult::OK;
}

int MediaAgent::Stop()
{
    QMutexLocker lock(&m_Mutex);
    m_PlayQueued = false;
    return StopPipeline();
}

// Under the mutex. Returns at once: a pending open is called off and the stop follows
// its end (CheckCreateModuleSts); a running pipeline is released on a worker thread.
int MediaAgent::StopPipeline()
{
    if (m_Status == MAGENT_PAUSED)
        Resume();
    if (m_Flags & AF_PLAY_PENDING) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Play status is not done: calling the open off");
        m_Flags |= AF_STOP_PENDING;
        m_DemuxThread.Abort();
        return AgentResult::OK;
    }
    m_Flags &= ~static_cast<uint32_t>(AF_STOP_PENDING);
    if (m_Status == MAGENT_STOPPED || m_Status == MAGENT_STOPPING)
        return AgentResult::OK;
    m_Registry.SetActive(false);
    m_Status = MAGENT_STOPPING;
    ClearShortcuts();
    JoinRelease();
    m_pRelease = std::make_shared<ReleaseDone>();
    ReleasePool().start([pipeline = m_pPipeline.get(), link = m_pLink, done = m_pRelease] {
        ReleaseModules(pipeline);
        // Done before the agent hears of it: whatever holds the agent's mutex and joins
        // this release (a stop) returns at once rather than wait on this thread.
        done->Set();
        QMutexLocker lock(&link->mutex);
        if (link->agent)
            link->agent->ModulesReleased(done);
    });
    return AgentResult::OK;
}

// On the release's thread, the modules freed. A play that waited for them starts here and
// now: its open then runs beside whatever keeps the agent's own thread busy (a window
// repainting), which it would otherwise wait for. Its stop and play reports go out from
// this thread in that order, so a listener sees the play last. A stop that nothing
// follows is reported on the agent's thread as before.
void MediaAgent::ModulesReleased(const std::shared_ptr<ReleaseDone>& done)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Status != MAGENT_STOPPING || !m_PlayQueued) {
        emit SigModulesReleased();
        return;
    }
    if (m_pRelease == done)
        m_pRelease.reset();
    FinishStop();
}

// Under the mutex, the modules released: the stop is reported, then a play queued behind it starts.
void MediaAgent::FinishStop()
{
    m_Status = MAGENT_STOPPED;
    emit StatusChanged(MAGENT_STOPPED);
    if (m_PlayQueued) {
        m_PlayQueued = false;
        Play(m_QueuedLength, m_QueuedFraction);
    }
}

void MediaAgent::SlotModulesReleased()
{
    JoinRelease();
    QMutexLocker lock(&m_Mutex);
    if (m_Status != MAGENT_STOPPING)
        return;
    FinishStop();
}

// Under the mutex: the modules are about to go, so no command may reach them any more.
void MediaAgent::ClearShortcuts()
{
    if (m_pDemux)
        ModuleUnReg(MOD_DEMUX, 0);
    const struct
    {
        void** slot;
        int id;
    } rest[] = {{reinterpret_cast<void**>(&m_pVideoDecoder), MOD_DECODER_VIDEO},
                {reinterpret_cast<void**>(&m_pAudioDecoder), MOD_DECODER_AUDIO},
                {reinterpret_cast<void**>(&m_pVideoOut), MOD_VIDEO_OUT},
                {reinterpret_cast<void**>(&m_pAudioOut), MOD_AUDIO_OUT}};
    for (const auto& r : rest) {
        if (*r.slot) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Detect Module [%s] UnRegister...",
                     ModuleIdName(r.id));
            *r.slot = nullptr;
        }
    }
}

// Destroys the source modules (each stopping its threads and those downstream), waits
// for the demux thread's end and resets the registry. Runs without the agent's mutex, on
// a thread of its own.
void MediaAgent::ReleaseModules(Pipeline* pipeline)
{
    pipeline->demuxThread.DestroyModules();
    pipeline->demuxThread.Destroy();
    pipeline->registry.Reset();
}

void MediaAgent::JoinRelease()
{
    if (m_pRelease) {
        m_pRelease->Wait();
        m_pRelease.reset();
    }
}

int MediaAgent::CheckStsDone()
{
    for (int waited = 0; waited < 30000; waited += 20) {
        if (!(m_Flags & AF_PLAY_PENDING))
            return AgentResult::OK;
        QThread::msleep(20);
    }
    if (!(m_Flags & AF_PLAY_PENDING))
        return AgentResult::OK;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Previous play operation is not done yet...");
    return AgentResult::FAILED;
}

void MediaAgent::AbortPlay()
{
    m_DemuxThread.Abort();
}

int MediaAgent::GetStatus()
{
    if (m_Flags & AF_PLAY_PENDING)
        return MAGENT_PLAY_PENDING;
    QMutexLocker lock(&m_Mutex);
    return m_Status;
}

int64_t MediaAgent::GetDisplayTimeMS()
{
    return m_Registry.GetClock()->GetDisplayTime();
}

int64_t MediaAgent::GetLength()
{
    QMutexLocker lock(&m_Mutex);
    return m_pDemux ? m_pDemux->GetLength() : 0;
}

int MediaAgent::GetBitrate()
{
    QMutexLocker lock(&m_Mutex);
    return m_pDemux ? m_pDemux->GetBitrate() : 0;
}

int MediaAgent::GetVolume()
{
    QMutexLocker lock(&m_Mutex);
    return m_pAudioOut ? m_pAudioOut->GetVolume() : 0;
}

void MediaAgent::CheckCreateModuleSts(int demuxRtn)
{
    QMutexLocker lock(&m_Mutex);
    m_Flags &= ~static_cast<uint32_t>(AF_PLAY_PENDING);
    if (demuxRtn != MediaStatus::DEMUX_OK && demuxRtn != MediaStatus::DEMUX_ABORTED && !(m_Flags & AF_STOP_PENDING)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "The source could not be opened (0x%x)", demuxRtn);
        m_EndReason = MAGENT_END_ERROR;
    }
    if (demuxRtn != MediaStatus::DEMUX_OK || (m_Flags & AF_STOP_PENDING)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Media Agent SigStop");
        emit SigStop();
    } else if (m_Status == MAGENT_PLAYING) {
        emit StatusChanged(MAGENT_PLAYING);
    }
}

void MediaAgent::LogModuleTree()
{
    if (!ULVO_LOG_ON(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG))
        return;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Current Module Tree ...");
    for (int id = 0; id < MOD_COUNT; ++id) {
        ModuleBase* m = m_Registry.GetModule(id);
        if (m)
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "[%s] - [%s] ...", ModuleIdName(id),
                     m->GetModuleName().toUtf8().constData());
    }
}

void MediaAgent::ModuleReady(int id)
{
    LogModuleTree();
    QMutexLocker lock(&m_Mutex);
    // A module that comes up while a stop releases the pipeline is not taken.
    if (!m_Registry.IsActive())
        return;
    switch (id) {
    case MOD_DEMUX:
        m_pDemux = dynamic_cast<DemuxBase*>(m_Registry.GetModule(MOD_DEMUX));
        if (!m_pDemux)
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Demux Module is NULL");
        break;
    case MOD_DECODER_VIDEO:
        m_pVideoDecoder = dynamic_cast<DecoderBase*>(m_Registry.GetModule(MOD_DECODER_VIDEO));
        break;
    case MOD_DECODER_AUDIO:
        m_pAudioDecoder = dynamic_cast<ThreadModuleBase*>(m_Registry.GetModule(MOD_DECODER_AUDIO));
        break;
    case MOD_VIDEO_OUT:
        m_pVideoOut = dynamic_cast<VideoOutBase*>(m_Registry.GetModule(MOD_VIDEO_OUT));
        if (!m_pVideoOut) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Video out Module is NULL");
            break;
        }
        if (m_Flags & AF_PICCTRL)
            m_pVideoOut->SetPicCtrl(&m_PicGate);
        if ((m_Flags & AF_TRICK_FOR_DEMUX) && m_pDemux) {
            m_pDemux->SetTrickMode(m_Registry.GetClock()->GetRate() != 1000);
            m_Flags &= ~static_cast<uint32_t>(AF_TRICK_FOR_DEMUX);
        }
        m_pVideoOut->ThreadStart();
        break;
    case MOD_AUDIO_OUT:
        m_pAudioOut = dynamic_cast<AudioOutBase*>(m_Registry.GetModule(MOD_AUDIO_OUT));
        if (!m_pAudioOut) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Audio out Module is NULL");
            break;
        }
        if (m_Flags & AF_VOLUME) {
            if (m_Mute)
                m_pAudioOut->SetMute(true);
            m_pAudioOut->SetVolume(m_Volume);
        }
        if (m_Flags & AF_RATE_FOR_AOUT) {
            m_pAudioOut->SetNormalRate(m_Registry.GetClock()->GetRate() == 1000);
            m_Flags &= ~static_cast<uint32_t>(AF_RATE_FOR_AOUT);
        }
        m_pAudioOut->ThreadStart();
        break;
    default:
        break;
    }
}

void MediaAgent::ModuleUnReg(int id, int)
{
    if (id >= 0 && id < MOD_COUNT)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Detect Module [%s] UnRegister...",
                 ModuleIdName(id));
    QMutexLocker lock(&m_Mutex);
    switch (id) {
    case MOD_DEMUX:
        m_pDemux = nullptr;
        break;
    case MOD_DECODER_VIDEO:
        m_pVideoDecoder = nullptr;
        break;
    case MOD_DECODER_AUDIO:
        m_pAudioDecoder = nullptr;
        break;
    case MOD_VIDEO_OUT:
        m_pVideoOut = nullptr;
        break;
    case MOD_AUDIO_OUT:
        m_pAudioOut = nullptr;
        break;
    default:
        break;
    }
}

void MediaAgent::ThreadChg(int threadCount)
{
    if (threadCount > 0)
        return;
    // Every thread of the pipeline has ended: the source at its end, or anything else.
    const int status = m_DemuxThread.GetEndStatus();
    const bool ended = status == MediaStatus::DEMUX_EOF || status == MediaStatus::DEMUX_BEYOND_END;
    // An open called off by a stop, after the decoders had started, is neither the
    // source's end nor a failure of it.
    const bool calledOff = status == MediaStatus::DEMUX_ABORTED;
    if (ended) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Playback reached the end of the source");
    } else if (calledOff) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "The open was called off");
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Playback failed (source status 0x%x)", status);
    }
    m_EndReason = ended ? MAGENT_END_OF_STREAM : (calledOff ? MAGENT_END_NONE : MAGENT_END_ERROR);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Media Agent SigStop");
    emit SigStop();
}

// The pipeline's own stop (failed creation, ended threads, a stop that waited for the
// open): unlike the player's Stop it keeps a play queued behind it.
void MediaAgent::ThreadStop()
{
    QMutexLocker lock(&m_Mutex);
    StopPipeline();
}

void MediaAgent::DelQtObj(QObject* obj)
{
    QMutexLocker lock(&m_Mutex);
    delete obj;
}
