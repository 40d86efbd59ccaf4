#pragma once
#include <QDeadlineTimer>
#include <QMutex>
#include <QString>

class AccessBase;
class AudioOutBase;
class BlockFifo;
class DecoderBase;
class DemuxBase;
class GlobalInfoBase;
class StreamBase;
class VideoOutBase;
struct EsFormat;

// Lets another thread call off the creation of a pipeline's modules. The factory names
// here the module whose Open runs; Abort sets the flag the factory tests between steps
// and interrupts that Open, down to the access module's socket, so a stop never waits
// out a server's time-outs. The access module stays named while the stream and the
// demuxer open over it, until Forget. The deadline bounds every connect and read of the
// access module meanwhile. Thread-safe.
class OpenGuard
{
public:
    void Abort();
    bool IsAborted();
    // A new creation: not aborted, nothing named, no deadline.
    void Reset();
    void SetDeadline(const QDeadlineTimer& deadline);
    // Names the module whose Open starts now; false when the creation is called off.
    bool Enter(DemuxBase* demux);
    bool Enter(AccessBase* access);
    // That Open has returned: the module is no longer reached by Abort.
    void Leave(DemuxBase* demux);
    void Leave(AccessBase* access);
    // The creation is over: the access module keeps no deadline and nothing stays named.
    void Forget();

private:
    QMutex m_Mutex;
    bool m_Aborted = false;
    DemuxBase* m_pDemux = nullptr;
    AccessBase* m_pAccess = nullptr;
    QDeadlineTimer m_Deadline{QDeadlineTimer::Forever};
};

// Creates every module of a pipeline: each candidate is built, opened, kept when its Open
// succeeds and destroyed otherwise. Every module gets the pipeline's registry. With a
// guard, every Open can be called off from another thread.
AccessBase* GetAccessModule(const QString& scheme, const QString& url, GlobalInfoBase* registry,
                            OpenGuard* guard = nullptr);
StreamBase* GetStreamModule(AccessBase* access, GlobalInfoBase* registry);
DemuxBase* GetDemuxModule(StreamBase* stream, GlobalInfoBase* registry, OpenGuard* guard = nullptr);
DemuxBase* GetAccessDemuxModule(const QString& url, GlobalInfoBase* registry, OpenGuard* guard = nullptr);
DecoderBase* GetDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry);
DecoderBase* GetVideoDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry);
DecoderBase* GetAudioDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry);
VideoOutBase* GetVideoOutModule(GlobalInfoBase* registry);
AudioOutBase* GetAudioOutModule(GlobalInfoBase* registry);
