// Cost of handing a mu-law sound part to the mixer as the alert and pattern players do
// (decode in pieces, write whole pieces into the mixer's ring, the ring drained between
// parts), against a plain per-byte G.711 expansion loop into a buffer in the same run.
// Prints microseconds per part (best of several rounds) for three part sizes and the ratio.
#include "lib/TwoWayAudio/Players/MuLawFeed.h"
#include "media/common_lib/src/AudioMixer/AudioRing.h"
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRounds = 7;
constexpr int kParts = 2000;

int16_t PlainMuLaw(uint8_t code)
{
    const int u = ~code & 0xFF;
    int t = ((u & 0x0F) << 3) + 132;
    t <<= (u & 0x70) >> 4;
    return int16_t((u & 0x80) ? (132 - t) : (t - 132));
}

template <typename F>
double BestUsPerPart(F&& run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kParts; ++i)
            run();
        best = std::min(best, timer.nsecsElapsed() / 1e3 / kParts);
    }
    return best;
}

long long g_sink = 0;
} // namespace

int main()
{
    std::printf("%-10s %14s %14s %8s\n", "part", "feed us/part", "plain us/part", "ratio");
    for (int size : {160, 1000, 20000}) {
        std::vector<uint8_t> part(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            part[size_t(i)] = uint8_t(i * 37 + i / 7);
        std::vector<int16_t> decode(MuLawFeed::DECODE_SAMPLES);
        std::vector<char> drain(size_t(2 * size));
        AudioRing ring;
        const double feed = BestUsPerPart([&] {
            MuLawFeed::Feed(
                part.data(), size, decode.data(), [&](const void* pcm, int bytes) { return ring.Write(pcm, bytes); },
                [] { return false; });
            g_sink += ring.Read(drain.data(), int(drain.size()));
        });
        std::vector<int16_t> out(static_cast<size_t>(size));
        const double plain = BestUsPerPart([&] {
            for (int i = 0; i < size; ++i)
                out[size_t(i)] = PlainMuLaw(part[size_t(i)]);
            g_sink += out[size_t(size - 1)];
        });
        std::printf("%-10d %14.3f %14.3f %8.2f\n", size, feed, plain, feed / plain);
    }
    std::printf("(sink %lld)\n", g_sink);
    return 0;
}
