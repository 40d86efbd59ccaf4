#pragma once
#include "media/common_lib/src/VideoPic.h"
#include <cstdint>
#include <cstdlib>
#include <vector>

// The plain reference of the analytics benchmarks: box-average a 32-bit picture down to
// 320 x 240 and count the samples that moved by more than 25 against the previous
// working picture, which it then replaces. The box is the whole-number share of the
// picture each working pixel covers (6 x 4 for 1080p).
inline long long PlainDownscaleDifference(const VideoPic& frame, std::vector<uint8_t>& previous,
                                          std::vector<uint8_t>& current)
{
    constexpr int kW = 320, kH = 240;
    previous.resize(kW * kH * 3);
    current.resize(kW * kH * 3);
    const int bw = frame.m_Width / kW, bh = frame.m_Height / kH;
    if (bw < 1 || bh < 1)
        return 0;
    long long changed = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            int sum[3] = {0, 0, 0};
            for (int by = 0; by < bh; ++by) {
                const uint8_t* p = frame.m_pBuffer + static_cast<ptrdiff_t>(y * bh + by) * frame.m_Stride + x * bw * 4;
                for (int bx = 0; bx < bw; ++bx, p += 4) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * kW + x) * 3 + c;
                current[i] = static_cast<uint8_t>(sum[c] / (bw * bh));
                changed += std::abs(current[i] - previous[i]) > 25;
            }
        }
    }
    previous.swap(current);
    return changed;
}
