// Feeds arbitrary bytes, cut into blocks by the input itself, to the video packetizer of
// each codec: no input may crash it, read past a block or hold data without bound.
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/FourCC.h"
#include "media/src/Mpeg4Stream.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const uint32_t codecs[] = {FourCC::H264, FourCC::HEVC, FourCC::MP4V, FourCC::AVC1};
    const uint8_t control = data[0];
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = codecs[control & 3];
    // Some inputs carry extra data: a configuration record or parameter sets.
    size_t at = 1;
    if (control & 4) {
        const size_t extra = data[1] < size - 1 ? data[1] : size - 1;
        stream.format.extra = QByteArray(reinterpret_cast<const char*>(data + 2), int(extra > 0 ? extra - 1 : 0));
        at = 1 + extra;
    }
    if (stream.InitPacketizer() != 0)
        return 0;
    const size_t cut = 1 + (control >> 3) * 7;
    int64_t pts = 1000;
    while (at < size) {
        const size_t n = size - at < cut ? size - at : cut;
        Block* block = new Block(int(n), data + at);
        block->m_Pts = block->m_Dts = pts;
        pts += 40000;
        at += n;
        int guard = 0;
        while (Block* out = stream.Packetize(&block)) {
            ChainRelease(out);
            if (++guard > 100000)
                __builtin_trap();
        }
        ChainRelease(block);
    }
    return 0;
}
