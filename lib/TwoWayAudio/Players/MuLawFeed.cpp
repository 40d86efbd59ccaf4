/*
 * Expands mu-law bytes through a 256-entry table that is built once, on first use, and shared by
 * the single-sample and block decoders. The feed decodes one piece at a time into the caller's
 * buffer and retries that piece until the writer takes it whole.
 */
#include "lib/TwoWayAudio/Players/MuLawFeed.h"
#include <QThread>
#include <array>

namespace {
// Byte 0xFF inverts to 0, giving 132 - 132 = 0. Byte 0x00 inverts to 0xFF: (15 << 3) + 132 = 252,
// shifted by 7 is 32256, so the sample is -32124.
std::array<int16_t, 256> MakeTable()
{
    std::array<int16_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const int u = ~i & 0xFF;
        int t = ((u & 0x0F) << 3) + 132;
        t <<= (u & 0x70) >> 4;
        table[size_t(i)] = int16_t((u & 0x80) ? (132 - t) : (t - 132));
    }
    return table;
}

const std::array<int16_t, 256>& Table()
{
    static const std::array<int16_t, 256> table = MakeTable();
    return table;
}
} // namespace

int16_t MuLawToLinear(uint8_t value)
{
    return Table()[value];
}

void DecodeMuLaw(const uint8_t* in, int count, int16_t* out)
{
    const std::array<int16_t, 256>& table = Table();
    for (int i = 0; i < count; ++i)
        out[i] = table[in[i]];
}

bool MuLawFeed::Feed(const uint8_t* data, int length, int16_t* decodeBuffer,
                     const std::function<int(const void*, int)>& write, const std::function<bool()>& stopped)
{
    for (int done = 0; done < length;) {
        const int samples = qMin(length - done, int(DECODE_SAMPLES));
        DecodeMuLaw(data + done, samples, decodeBuffer);
        const int bytes = samples * 2;
        for (;;) {
            // Asked before each try, so a full ring cannot hold the caller after a stop.
            if (stopped())
                return false;
            if (write(decodeBuffer, bytes) == bytes)
                break;
            QThread::msleep(RETRY_MS);
        }
        done += samples;
    }
    return true;
}
