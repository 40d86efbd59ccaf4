/*
 * Builds the cosine, sine and tangent tables once, in the constructor of a file-level constant,
 * and hands out read-only references to them. No lock is needed because nothing writes after that,
 * but another file's static initialisers must not rely on the tables being filled.
 */
#include "media/common_lib/src/ImgProcess/FisheyeAngleTables.h"
#include <cmath>

namespace {
struct AngleTables
{
    std::vector<float> cosines;
    std::vector<float> sines;
    std::vector<float> tangents;

    AngleTables()
    {
        constexpr float kPi = 3.14159265358979323846f;
        cosines.reserve(FisheyeAngleTables::ENTRIES);
        sines.reserve(FisheyeAngleTables::ENTRIES);
        tangents.reserve(FisheyeAngleTables::ENTRIES);
        // Entry k is the angle i x pi / 3600 with i = 2k, formed and evaluated in float.
        for (int i = 0; i <= 7200; i += 2) {
            const float angle = static_cast<float>(i) * kPi / 3600.0f;
            cosines.push_back(std::cos(angle));
            sines.push_back(std::sin(angle));
            tangents.push_back(std::tan(angle));
        }
    }
};

// Entry 900, 90 degrees, holds a large finite tangent, not infinity.
const AngleTables g_Tables;
} // namespace

namespace FisheyeAngleTables {
const std::vector<float>& Cos()
{
    return g_Tables.cosines;
}
const std::vector<float>& Sin()
{
    return g_Tables.sines;
}
const std::vector<float>& Tan()
{
    return g_Tables.tangents;
}
}
