#include "media/src/DemuxThread.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessBase.h"
#include "media/src/DemuxBase.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"
#include "media/src/Stream.h"
#include "media/src/VideoOutBase.h"
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {
// Between steps of a demuxer that has sent everything: the end is reported this much
// later at the most, and the thread does not spin meanwhile.
constexpr int kSentAllWaitMs = 20;

std::atomic<int> g_OpenLimitMs{60000};
std::atomic<int> g_PictureLimitMs{20000};

// How long a playing stream with video has made no picture while one was due: not while it
// is paused or stepped, takes up a seek, has sent everything, or has pictures waiting to be
// shown (a timeline cell holding its pictures for the shared clock). Each reader bounds its
// own reads, so the demux thread comes back to ask between two of them. Demux thread only.
class PictureWait
{
public:
    explicit PictureWait(GlobalInfoBase* registry) : m_pRegistry(registry) { Restart(); }

    void Restart() { m_Since = Clock::now(); }

    // The time waited for a picture so far, in ms (0 when none is due).
    int64_t Waited(DemuxBase* demux)
    {
        const int64_t pictures = m_pRegistry ? m_pRegistry->GetPictureCount() : 0;
        const bool made = pictures != m_Pictures;
        m_Pictures = pictures;
        if (made || !IsPictureDue(demux)) {
            Restart();
            return 0;
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_Since).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    bool IsPictureDue(DemuxBase* demux) const
    {
        if (!m_pRegistry || !m_pRegistry->GetModule(MOD_DECODER_VIDEO))
            return false;
        const uint32_t resting =
            DemuxBase::DMX_PAUSED | DemuxBase::DMX_STEP | DemuxBase::DMX_STEP2 | DemuxBase::DMX_SEEK;
        if ((demux->GetDemuxFlags() & resting) || demux->HasSentAll())
            return false;
        if (StreamBase* stream = demux->GetStream(); stream && stream->IsEnd())
            return false;
        auto* out = dynamic_cast<VideoOutBase*>(m_pRegistry->GetModule(MOD_VIDEO_OUT));
        return !out || out->IsQueueEmpty();
    }

    GlobalInfoBase* m_pRegistry;
    int64_t m_Pictures = 0;
    Clock::time_point m_Since;
};

// Calls creations off once their open limit has passed, as a stop would: however slowly
// a server answers, an open ends. One thread watches every open: a thread of its own per
// open would be made and ended with each cell a seek reopens, and thread stacks are
// mapped and unmapped under one process-wide lock that holds up every other start.
class OpenWatchdogs
{
public:
    static OpenWatchdogs& Instance()
    {
        // Never destroyed: its thread may still wait when the program's statics go.
        static OpenWatchdogs* watchdogs = new OpenWatchdogs;
        return *watchdogs;
    }

    quint64 Watch(OpenGuard* guard, int limitMs)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Started) {
            m_Started = true;
            std::thread([this] { Run(); }).detach();
        }
        const quint64 id = m_NextId++;
        m_Watched.emplace(id, Entry{Clock::now() + std::chrono::milliseconds(limitMs), guard});
        m_Cond.notify_all();
        return id;
    }

    // Ends the watch; true when the limit had passed. Once it returns the guard is no
    // longer touched: an expiry calls it off under the same lock.
    bool Finish(quint64 id)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Watched.erase(id);
        return m_Expired.erase(id) > 0;
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Entry
    {
        Clock::time_point due;
        OpenGuard* guard;
    };

    void Run()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            if (m_Watched.empty()) {
                m_Cond.wait(lock);
                continue;
            }
            auto first = std::min_element(m_Watched.begin(), m_Watched.end(),
                                          [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
            // A copy: the entry may be finished and erased while this waits.
            const Clock::time_point due = first->second.due;
            if (Clock::now() < due) {
                m_Cond.wait_until(lock, due);
                continue;
            }
            first->second.guard->Abort();
            m_Expired.insert(first->first);
            m_Watched.erase(first);
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Cond;
    std::map<quint64, Entry> m_Watched;
    std::set<quint64> m_Expired;
    quint64 m_NextId = 1;
    bool m_Started = false;
};

// The watch of one creation, from its start to its end.
class OpenWatchdog
{
public:
    OpenWatchdog(OpenGuard* guard, int limitMs) : m_Id(OpenWatchdogs::Instance().Watch(guard, limitMs)) {}
    ~OpenWatchdog() { Finish(); }
    // Ends the watch; true when the limit had passed.
    bool Finish()
    {
        if (!m_Finished) {
            m_Finished = true;
            m_Expired = OpenWatchdogs::Instance().Finish(m_Id);
        }
        return m_Expired;
    }

private:
    const quint64 m_Id;
    bool m_Finished = false;
    bool m_Expired = false;
};
} // namespace

void DemuxThread::SetOpenLimitMs(int ms)
{
    g_OpenLimitMs = ms > 0 ? ms : 60000;
}

int DemuxThread::GetOpenLimitMs()
{
    return g_OpenLimitMs;
}

void DemuxThread::SetPictureLimitMs(int ms)
{
    g_PictureLimitMs = ms > 0 ? ms : 20000;
}

int DemuxThread::GetPictureLimitMs()
{
    return g_PictureLimitMs;
}

DemuxThread::DemuxThread() = default;

DemuxThread::~DemuxThread()
{
    Destroy();
    DestroyModules();
}

void DemuxThread::SplitAddress(const QByteArray& url, QByteArray* access, QByteArray* demux, QByteArray* path)
{
    access->clear();
    demux->clear();
    const int sep = url.indexOf("://");
    if (sep < 0) {
        *path = url;
        return;
    }
    QByteArray head = url.left(sep);
    *path = url.mid(sep + 3);
    const int slash = head.indexOf('/');
    *access = slash >= 0 ? head.left(slash) : head;
    *demux = slash >= 0 ? head.mid(slash + 1) : QByteArray();
    if (access->startsWith('$'))
        access->remove(0, 1);
    if (demux->startsWith('$'))
        demux->remove(0, 1);
}

int DemuxThread::PlayMediaURL(const QString& url, int mode, GlobalInfoBase* registry)
{
    // Never waits: a thread still finishing a run is as busy as a running one (the agent
    // reports a stop only once the thread has ended).
    if (isRunning()) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Demux Thread Already Running...");
        return MediaStatus::DEMUX_ERROR;
    }
    {
        QMutexLocker lock(&m_Mutex);
        m_Failed = false;
        m_EndStatus = 0;
        SplitAddress(url.toUtf8(), &m_AccessName, &m_DemuxName, &m_Path);
        m_pRegistry = registry;
        m_Url = url;
        m_SourceMode = mode;
    }
    Start(QStringLiteral("Demux Main Thread"), QThread::InheritPriority);
    return MediaStatus::DEMUX_OK;
}

void DemuxThread::SetStartPosition(int64_t lengthMs, float fraction)
{
    QMutexLocker lock(&m_Mutex);
    m_StartLength = lengthMs;
    m_StartFraction = fraction;
}

void DemuxThread::Abort()
{
    m_Guard.Abort();
}

void DemuxThread::ClearAbort()
{
    m_Guard.Reset();
}

bool DemuxThread::IsAborted()
{
    return m_Guard.IsAborted();
}

void DemuxThread::SetEndStatus(int status)
{
    QMutexLocker lock(&m_Mutex);
    m_EndStatus = status;
}

int DemuxThread::GetEndStatus()
{
    QMutexLocker lock(&m_Mutex);
    return m_EndStatus;
}

bool DemuxThread::IsFailed()
{
    QMutexLocker lock(&m_Mutex);
    return m_Failed;
}

DemuxBase* DemuxThread::GetDemux()
{
    QMutexLocker lock(&m_Mutex);
    return m_pDemux;
}

QString DemuxThread::GetAccessName()
{
    QMutexLocker lock(&m_Mutex);
    return QString::fromUtf8(m_AccessName);
}

QString DemuxThread::GetDemuxName()
{
    QMutexLocker lock(&m_Mutex);
    return QString::fromUtf8(m_DemuxName);
}

QString DemuxThread::GetPath()
{
    QMutexLocker lock(&m_Mutex);
    return QString::fromUtf8(m_Path);
}

int DemuxThread::DestroyModules()
{
    DemuxBase* demux = GetDemux();
    if (demux)
        demux->Close();
    QMutexLocker lock(&m_Mutex);
    delete m_pDemux;
    m_pDemux = nullptr;
    delete m_pStream;
    m_pStream = nullptr;
    delete m_pAccess;
    m_pAccess = nullptr;
    return MediaStatus::DEMUX_OK;
}

void DemuxThread::CloseConnections()
{
    QMutexLocker lock(&m_Mutex);
    if (m_pDemux) {
        m_pDemux->StopDownstream();
        m_pDemux->CloseConnection();
    }
    if (m_pStream)
        m_pStream->CloseConnection();
    if (m_pAccess)
        m_pAccess->CloseConnection();
}

void DemuxThread::Execute()
{
    QString url;
    QString accessName;
    int mode = 0;
    GlobalInfoBase* registry = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        url = m_Url;
        accessName = QString::fromUtf8(m_AccessName);
        mode = m_SourceMode;
        registry = m_pRegistry;
    }

    int result = CreateModules(url, accessName, mode, registry);
    DemuxBase* demux = GetDemux();
    AccessBase* access = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        access = m_pAccess;
    }
    if (demux)
        demux->SetThread(this);

    bool failed = false;
    if (result != MediaStatus::DEMUX_OK) {
        SetEndStatus(result);
        CloseConnections();
        if (demux)
            demux->SetExitStatus(MediaStatus::DEMUX_ERROR);
        if (registry)
            registry->CheckCreateModuleSts(result);
        failed = true;
    } else {
        if (registry)
            registry->CheckCreateModuleSts(MediaStatus::DEMUX_OK);
        int64_t startLength = 0;
        float fraction = 0;
        {
            QMutexLocker lock(&m_Mutex);
            startLength = m_StartLength;
            fraction = m_StartFraction;
            m_StartLength = 0;
            m_StartFraction = 0;
        }
        if (fraction > 0) {
            const int64_t length = startLength > 0 ? startLength : demux->GetLength();
            const int rc = demux->SetCurTimeMS(static_cast<int64_t>(length * fraction));
            if (rc != MediaStatus::DEMUX_OK) {
                demux->SetExitStatus(rc);
                failed = true;
            }
        }
        int waitMs = 0;
        PictureWait pictureWait(registry);
        while (!failed) {
            if (WaitEvent(waitMs) == WAIT_STOP) {
                demux->SetExitStatus(MediaStatus::DEMUX_STOPPED);
                break;
            }
            QCoreApplication::processEvents();
            const uint32_t flags = demux->GetDemuxFlags();
            if ((flags & DemuxBase::DMX_PAUSED) && !(flags & DemuxBase::DMX_SEEK) &&
                !(flags & (DemuxBase::DMX_STEP | DemuxBase::DMX_STEP2))) {
                if (WaitEvent(-1) == WAIT_STOP) {
                    demux->SetExitStatus(MediaStatus::DEMUX_STOPPED);
                    break;
                }
                pictureWait.Restart();
                continue;
            }
            if (access)
                access->SetLargeBufferSize(true);
            const int rc = demux->Demux();
            if (rc == MediaStatus::DEMUX_OK) {
                StreamBase* s = demux->GetStream();
                waitMs = (s && s->IsEnd()) ? 200 : (demux->HasSentAll() ? kSentAllWaitMs : 0);
                // Data that makes no picture (or none that comes) is no stream to play on.
                const int64_t waited = pictureWait.Waited(demux);
                if (waited >= GetPictureLimitMs()) {
                    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR,
                             "No picture was decoded for %lld ms: the stream ends with an error",
                             static_cast<long long>(waited));
                    demux->SetExitStatus(MediaStatus::DEMUX_ERROR);
                    failed = true;
                }
            } else if (rc == MediaStatus::DEMUX_ERROR) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Quit Demux thread due to DEMUX_ERROR");
                demux->SetExitStatus(MediaStatus::DEMUX_ERROR);
                failed = true;
            } else if (rc == MediaStatus::DEMUX_EOF && registry && registry->SessionDecodedNothing()) {
                // Read to its end without one picture since the start or the last seek: the
                // data was not the stream's (a server's range that carries other bytes).
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR,
                         "The stream ended without a decoded picture since its start or the last seek");
                demux->SetExitStatus(MediaStatus::DEMUX_ERROR);
                failed = true;
            } else if (rc == MediaStatus::DEMUX_EOF) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Quit Demux thread due to EOF");
                demux->SetExitStatus(MediaStatus::DEMUX_EOF);
                break;
            } else {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Quit Demux thread due to Rtn=%d", rc);
                demux->SetExitStatus(rc);
                break;
            }
        }
        // Known before the decoders and outputs, woken next, can end the pipeline.
        SetEndStatus(demux->GetExitStatus());
        CloseConnections();
    }
    {
        QMutexLocker lock(&m_Mutex);
        if (failed)
            m_Failed = true;
    }
    if (demux)
        demux->NotifyThreadExit();
}

// Builds the source modules and stores them. DEMUX_ABORTED when called off, DEMUX_ERROR
// when the open limit passed, DEMUX_NO_MODULE when a module is missing.
int DemuxThread::CreateModules(const QString& url, const QString& accessName, int mode, GlobalInfoBase* registry)
{
    const int limitMs = GetOpenLimitMs();
    m_Guard.SetDeadline(QDeadlineTimer(limitMs));
    OpenWatchdog watchdog(&m_Guard, limitMs);
    int result = MediaStatus::DEMUX_OK;
    DemuxBase* demux = nullptr;
    AccessBase* access = nullptr;
    StreamBase* stream = nullptr;
    if (mode == 0) {
        demux = GetAccessDemuxModule(url, registry, &m_Guard);
    } else {
        access = GetAccessModule(accessName, url, registry, &m_Guard);
        if (access && !IsAborted())
            stream = GetStreamModule(access, registry);
        if (stream && !IsAborted())
            demux = GetDemuxModule(stream, registry, &m_Guard);
    }
    m_Guard.Forget();
    if (watchdog.Finish()) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "The source did not open within %d ms", limitMs);
        result = MediaStatus::DEMUX_ERROR;
    } else if (IsAborted()) {
        result = MediaStatus::DEMUX_ABORTED;
    } else if (!demux) {
        result = MediaStatus::DEMUX_NO_MODULE;
    }
    QMutexLocker lock(&m_Mutex);
    m_pDemux = demux;
    m_pAccess = access;
    m_pStream = stream;
    return result;
}
