// Feeds arbitrary bytes as ADTS or LOAS/LATM audio, or as raw frames with an arbitrary
// AudioSpecificConfig, to the AAC packetizer: no crash, no read past a block, no frame
// longer than its input.
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/FourCC.h"
#include "media/src/Mpeg4Stream.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    Mpeg4Stream stream(AUDIO_ES);
    stream.format.codec = FourCC::MP4A;
    size_t at = 1;
    if (data[0] & 1) {
        const size_t wanted = 2 + (data[0] >> 5);
        const size_t length = wanted < size - 1 ? wanted : size - 1;
        stream.format.extra = QByteArray(reinterpret_cast<const char*>(data + 1), int(length));
        at += size_t(stream.format.extra.size());
    }
    if (at >= size || stream.InitPacketizer() != 0)
        return 0;
    const size_t cut = 1 + ((data[0] >> 1) & 0xF) * 37;
    int64_t pts = 1000000;
    while (at < size) {
        const size_t n = size - at < cut ? size - at : cut;
        Block* block = new Block(int(n), data + at);
        block->m_Pts = pts;
        pts += 21000;
        at += n;
        int guard = 0;
        while (Block* out = stream.Packetize(&block)) {
            if (out->m_Length < 0 || size_t(out->m_Length) > size || ++guard > 100000)
                __builtin_trap();
            ChainRelease(out);
        }
        ChainRelease(block);
    }
    return 0;
}
