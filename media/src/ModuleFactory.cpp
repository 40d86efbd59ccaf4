/*
 * Builds the stages of a pipeline and hands each module to the caller once its Open has succeeded;
 * a null result leaves the caller no module to free. An address is served either by an access
 * module, a stream and a file demuxer in turn, or by a single demuxer that takes the address
 * itself. OpenGuard is shared by the creating thread and the thread that calls Abort. Enter tests
 * the flag and stores the name under one lock, so a module is either refused before its Open or
 * within reach of Abort.
 */
#include "media/src/ModuleFactory.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessFile.h"
#include "media/src/AccessHttp.h"
#include "media/src/AudioOutMem.h"
#include "media/src/DecoderAudioFFMpeg.h"
#include "media/src/DecoderVideoFFMpeg.h"
#include "media/src/DemuxAVI.h"
#include "media/src/DemuxMF.h"
#include "media/src/DemuxMp4.h"
#include "media/src/DemuxMpegFile.h"
#include "media/src/DemuxRtsp.h"
#include "media/src/EsFormat.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/Stream.h"
#include "media/src/VideoOutMem.h"
#include <functional>
#include <vector>

namespace {
using DemuxMaker = std::function<DemuxBase*(GlobalInfoBase*)>;

// Candidates in the order of trial: RTSP, the multipart stream, then the recorded box
// stream; MP4 before AVI for files.
std::vector<std::function<DemuxBase*(const QString&, GlobalInfoBase*)>> AccessDemuxCandidates()
{
    // The list holds makers, not modules, so a later demuxer is not built until the ones before it
    // have failed.
    return {[](const QString& url, GlobalInfoBase* r) -> DemuxBase* { return new DemuxRtsp(url, r); },
            [](const QString& url, GlobalInfoBase* r) -> DemuxBase* { return new DemuxMF(url, r); },
            [](const QString& url, GlobalInfoBase* r) -> DemuxBase* { return new DemuxMpegFile(url, r); }};
}

std::vector<DemuxMaker> FileDemuxCandidates()
{
    return {[](GlobalInfoBase* r) -> DemuxBase* { return new DemuxMp4(r); },
            [](GlobalInfoBase* r) -> DemuxBase* { return new DemuxAVI(r); }};
}

void Discard(DemuxBase* demux)
{
    // Both steps come before the delete, while the object is whole and virtual calls still reach
    // the derived class.
    demux->StopDownstream();
    demux->CloseConnection();
    delete demux;
}
} // namespace

void OpenGuard::Abort()
{
    // The lock is held across both calls. Leave needs it too, so the creating thread can't get
    // past Leave and delete a module that is being interrupted here. The flag stays set until
    // Reset, which makes each later Enter fail.
    QMutexLocker lock(&m_Mutex);
    m_Aborted = true;
    if (m_pDemux)
        m_pDemux->AbortOpen();
    if (m_pAccess)
        m_pAccess->Abort();
}

bool OpenGuard::IsAborted()
{
    QMutexLocker lock(&m_Mutex);
    return m_Aborted;
}

void OpenGuard::Reset()
{
    // The names are dropped without touching the modules, whereas Forget first lifts the deadline
    // from the access module.
    QMutexLocker lock(&m_Mutex);
    m_Aborted = false;
    m_pDemux = nullptr;
    m_pAccess = nullptr;
    m_Deadline = QDeadlineTimer(QDeadlineTimer::Forever);
}

void OpenGuard::SetDeadline(const QDeadlineTimer& deadline)
{
    // The value is handed over in Enter, so it has to be set before GetAccessModule runs; an
    // access module already entered keeps the deadline it got.
    QMutexLocker lock(&m_Mutex);
    m_Deadline = deadline;
}

bool OpenGuard::Enter(DemuxBase* demux)
{
    // On false the module is not named and still belongs to the caller, who has to destroy it.
    QMutexLocker lock(&m_Mutex);
    if (m_Aborted)
        return false;
    m_pDemux = demux;
    return true;
}

bool OpenGuard::Enter(AccessBase* access)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Aborted)
        return false;
    m_pAccess = access;
    // The access module is read on the thread that runs the creation, this one.
    access->SetDeadline(m_Deadline);
    return true;
}

void OpenGuard::Leave(DemuxBase* demux)
{
    // The comparison keeps a late Leave from wiping out the name of another module.
    QMutexLocker lock(&m_Mutex);
    if (m_pDemux == demux)
        m_pDemux = nullptr;
}

void OpenGuard::Leave(AccessBase* access)
{
    QMutexLocker lock(&m_Mutex);
    if (m_pAccess == access)
        m_pAccess = nullptr;
}

void OpenGuard::Forget()
{
    // Without this the deadline meant for opening would go on limiting the access module's reads
    // after the pipeline is built. The aborted flag is left as it is.
    QMutexLocker lock(&m_Mutex);
    if (m_pAccess)
        m_pAccess->SetDeadline(QDeadlineTimer(QDeadlineTimer::Forever));
    m_pAccess = nullptr;
    m_pDemux = nullptr;
}

AccessBase* GetAccessModule(const QString& scheme, const QString& url, GlobalInfoBase* registry, OpenGuard* guard)
{
    // Null is not a failure to open here: rtsp has no access module, and its demuxer from
    // AccessDemuxCandidates is given the address instead.
    if (scheme == QLatin1String("rtsp")) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using AccessRtsp Module with %s",
                 MaskUrlSecrets(url).toUtf8().constData());
        return nullptr;
    }
    AccessBase* access = nullptr;
    // The comparison is case-sensitive, so the scheme has to arrive in lower case; whatever
    // matches neither name goes to AccessFile.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        access = new AccessHttp(registry);
    else
        access = new AccessFile(registry);
    if (guard && !guard->Enter(access)) {
        delete access;
        return nullptr;
    }
    if (access->Open(url) != MediaStatus::ACCESS_OK) {
        // The name has to go before the object does, or Abort could call into a deleted module.
        if (guard)
            guard->Leave(access);
        delete access;
        return nullptr;
    }
    // There is no Leave on success: the module stays named for the steps that read through it, so
    // it must not be deleted before Forget or Reset.
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Module with %s",
             access->GetModuleName().toUtf8().constData(), MaskUrlSecrets(url).toUtf8().constData());
    return access;
}

StreamBase* GetStreamModule(AccessBase* access, GlobalInfoBase* registry)
{
    Stream* stream = new Stream(registry);
    if (stream->Open(access) != MediaStatus::ACCESS_OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to open access object...");
        delete stream;
        return nullptr;
    }
    return stream;
}

DemuxBase* GetDemuxModule(StreamBase* stream, GlobalInfoBase* registry, OpenGuard* guard)
{
    if (!stream || !stream->IsReady())
        return nullptr;
    for (const DemuxMaker& make : FileDemuxCandidates()) {
        // These demuxers are not entered in the guard. They read through the access module, which
        // is still named there, and this test keeps an aborted MP4 attempt from being followed by
        // an AVI one.
        if (guard && guard->IsAborted())
            return nullptr;
        DemuxBase* demux = make(registry);
        if (demux->Open(stream) == MediaStatus::DEMUX_OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Demux module",
                     demux->GetModuleName().toUtf8().constData());
            return demux;
        }
        Discard(demux);
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create Demux object");
    return nullptr;
}

DemuxBase* GetAccessDemuxModule(const QString& url, GlobalInfoBase* registry, OpenGuard* guard)
{
    for (const auto& make : AccessDemuxCandidates()) {
        DemuxBase* demux = make(url, registry);
        // An Abort during one candidate's Open makes Enter refuse the next one, which ends the
        // loop.
        if (guard && !guard->Enter(demux)) {
            Discard(demux);
            return nullptr;
        }
        // There is no stream to pass; the candidate got its address in the constructor.
        const int rc = demux->Open(nullptr);
        if (guard)
            guard->Leave(demux);
        if (rc == MediaStatus::DEMUX_OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Demux module",
                     demux->GetModuleName().toUtf8().constData());
            return demux;
        }
        Discard(demux);
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create AccessDemux object");
    return nullptr;
}

DecoderBase* GetDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry)
{
    switch (format.category) {
    case VIDEO_ES:
        return GetVideoDecoderModule(format, queue, registry);
    case AUDIO_ES:
        return GetAudioDecoderModule(format, queue, registry);
    // Other categories give null without a log line, unlike a decoder that fails to open.
    default:
        return nullptr;
    }
}

DecoderBase* GetVideoDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry)
{
    DecoderVideoFFMpeg* decoder = new DecoderVideoFFMpeg(registry);
    if (decoder->Open(format, queue) != MediaStatus::DECODER_OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create Video Decoder object");
        delete decoder;
        return nullptr;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Video Decoder module",
             decoder->GetModuleName().toUtf8().constData());
    return decoder;
}

DecoderBase* GetAudioDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry)
{
    DecoderAudioFFMpeg* decoder = new DecoderAudioFFMpeg(registry);
    if (decoder->Open(format, queue) != MediaStatus::DECODER_OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create Audio Decoder object");
        delete decoder;
        return nullptr;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Audio Decoder module",
             decoder->GetModuleName().toUtf8().constData());
    return decoder;
}

AudioOutBase* GetAudioOutModule(GlobalInfoBase* registry)
{
    AudioOutMem* out = new AudioOutMem(registry);
    if (out->Open() != MediaStatus::AOUT_OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create audio out module...");
        delete out;
        return nullptr;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Audio Out module",
             out->GetModuleName().toUtf8().constData());
    return out;
}

VideoOutBase* GetVideoOutModule(GlobalInfoBase* registry)
{
    VideoOutMem* out = new VideoOutMem(registry);
    // As with the audio output, no stream format is passed at this point.
    if (out->Open() != MediaStatus::VOUT_OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create video out module...");
        delete out;
        return nullptr;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Using [%s] Video Out module",
             out->GetModuleName().toUtf8().constData());
    return out;
}
