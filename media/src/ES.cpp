/*
 * Feeds the blocks of one elementary stream to a decoder thread through a queue. The first
 * non-null block builds and starts the decoder from the stored format, and later blocks are only
 * queued. The decoder works on this object's queue, so teardown releases and deletes the decoder
 * while the queue still exists.
 */
#include "media/src/ES.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/DecoderBase.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"

ES::ES(GlobalInfoBase* registry) : m_pRegistry(registry)
{
    m_Format.Init(UNKNOWN_ES);
}

ES::~ES()
{
    // A decoder thread blocked on an empty queue must be let go before it is stopped.
    m_Queue.Abort(BlockFifo::CLOSING);
    if (m_pDecoder)
        m_pDecoder->InterruptThread();
    delete m_pDecoder;
    m_pDecoder = nullptr;
}

int ES::CreateDecoder(const EsFormat& format)
{
    // SendData passes m_Format itself here, in which case the copy is a plain self-assignment.
    m_Format.Copy(format);
    if (m_pDecoder) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Decoder already existence");
    } else {
        m_pDecoder = GetDecoderModule(m_Format, &m_Queue, m_pRegistry);
        if (!m_pDecoder) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create decoder");
            return 5;
        }
    }
    if (m_pDecoder->ThreadStart() != MediaStatus::THREAD_OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to create [%s] Thread",
                 m_pDecoder->GetModuleName().toUtf8().constData());
        return 5;
    }
    return 0;
}

int ES::SendData(Block* block)
{
    if (!block)
        return 0;
    if (!m_pDecoder) {
        if (CreateDecoder(m_Format) != 0)
            return 5;
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Block PTS = %lld",
                 static_cast<long long>(block->m_Pts));
    }
    // Without a registry the source counts as not networked, so Put gets true.
    const bool network = m_pRegistry && m_pRegistry->IsNetworkSource();
    m_Queue.Put(block, !network);
    return 0;
}
