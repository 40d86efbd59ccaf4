#pragma once
#include <QString>

class AccessBase;
class AudioOutBase;
class BlockFifo;
class DecoderBase;
class DemuxBase;
class GlobalInfoBase;
class QMutex;
class StreamBase;
class VideoOutBase;
struct EsFormat;

// Creates every module of a pipeline: each candidate is built, opened, kept when its Open
// succeeds and destroyed otherwise. Every module gets the pipeline's registry.
AccessBase* GetAccessModule(const QString& scheme, const QString& url, GlobalInfoBase* registry);
StreamBase* GetStreamModule(AccessBase* access, GlobalInfoBase* registry);
DemuxBase* GetDemuxModule(StreamBase* stream, GlobalInfoBase* registry);
// While a candidate opens, *opening (guarded by the abort mutex) names it, so that the
// thread that sets the abort flag can also interrupt that open (AbortOpen).
DemuxBase* GetAccessDemuxModule(const QString& url, GlobalInfoBase* registry, bool* abortFlag, QMutex* abortMutex,
                                DemuxBase** opening = nullptr);
DecoderBase* GetDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry);
DecoderBase* GetVideoDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry);
DecoderBase* GetAudioDecoderModule(const EsFormat& format, BlockFifo* queue, GlobalInfoBase* registry);
VideoOutBase* GetVideoOutModule(GlobalInfoBase* registry);
AudioOutBase* GetAudioOutModule(GlobalInfoBase* registry);
