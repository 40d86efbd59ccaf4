#pragma once
#include <vector>

// Cosine, sine and tangent of every angle from 0 to 360 degrees in tenths of a degree
// (3601 entries each, index = angle x 10), so the dewarper's inner loops take one index
// instead of a trigonometric call. Computed in single precision before main and only
// read afterwards, from any thread.
namespace FisheyeAngleTables {
constexpr int ENTRIES = 3601;

const std::vector<float>& Cos();
const std::vector<float>& Sin();
const std::vector<float>& Tan();
}
