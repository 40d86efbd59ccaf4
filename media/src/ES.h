#pragma once
#include "media/src/Block.h"
#include "media/src/EsFormat.h"

class DecoderBase;
class GlobalInfoBase;

// One elementary stream: its format, its bounded block queue and, from the first block
// on, its decoder. Used by the demux thread; the decoder thread only reads the queue.
class ES
{
public:
    explicit ES(GlobalInfoBase* registry);
    ~ES();
    ES(const ES&) = delete;
    ES& operator=(const ES&) = delete;

    int CreateDecoder(const EsFormat& format);
    int SendData(Block* block);

    BlockFifo* GetQueue() { return &m_Queue; }
    DecoderBase* GetDecoder() const { return m_pDecoder; }
    const EsFormat& GetFormat() const { return m_Format; }

    int m_Id = 0;

private:
    EsFormat m_Format;
    BlockFifo m_Queue;
    DecoderBase* m_pDecoder = nullptr;
    GlobalInfoBase* m_pRegistry;
};
