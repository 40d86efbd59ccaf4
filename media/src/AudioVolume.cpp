/*
 * Scales PCM samples in place by a volume. VolumeAdjust turns the volume into an integer gain in
 * 64ths and picks the routine for the sample type and size; the integer routines share two
 * templates, one for signed and one for unsigned data, and clamp to the range of the type.
 */
#include "media/src/AudioVolume.h"
#include "main/misc/Debug/DebugLogger.h"
#include <cfloat>
#include <cstring>

namespace AudioVolume {
namespace {
// Copies bytes instead of casting the pointer, because p need not be aligned for T.
template <typename T>
T LoadAt(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

template <typename T>
void StoreAt(uint8_t* p, T v)
{
    std::memcpy(p, &v, sizeof(T));
}

// One sample through the gain: the fraction in 64ths plus the whole part, arithmetic
// shifts, wide enough products for the type (Wide is int32_t or int64_t).
template <typename Wide>
Wide Apply(Wide s, int gain)
{
    // At gain 80 a sample of 1000 gives 1000 * 16 >> 6 = 250, plus 1 * 1000, so 1250. Negative
    // results round down: -1 at gain 40 stays -1.
    Wide r = (s * Wide(gain & 63)) >> 6;
    if (gain >= 64)
        r += Wide(gain >> 6) * s;
    return r;
}

template <typename T, typename Wide>
void ScaleSigned(uint8_t* data, int byteCount, int gain, Wide lo, Wide hi)
{
    // Trailing bytes that do not fill a sample are left as they are.
    const int n = byteCount / int(sizeof(T));
    for (int i = 0; i < n; ++i) {
        uint8_t* p = data + i * int(sizeof(T));
        if (gain == 0) {
            StoreAt<T>(p, T(0));
            continue;
        }
        Wide r = Apply<Wide>(Wide(LoadAt<T>(p)), gain);
        // Gains above 64 can leave the range: 30000 at gain 80 becomes 37500 and is held at 32767
        // for 16 bits instead of wrapping to a negative value.
        r = r < lo ? lo : (r > hi ? hi : r);
        StoreAt<T>(p, T(r));
    }
}

// Unsigned PCM centres on the middle value: that value is silence, and the distance from
// it is what the gain scales.
template <typename T, typename Wide>
void ScaleUnsigned(uint8_t* data, int byteCount, int gain, Wide mid, Wide max)
{
    const int n = byteCount / int(sizeof(T));
    for (int i = 0; i < n; ++i) {
        uint8_t* p = data + i * int(sizeof(T));
        if (gain == 0) {
            StoreAt<T>(p, T(mid));
            continue;
        }
        // For 8 bits at gain 80, a sample of 200 lies 72 above the middle; that grows to 90 and
        // gives 218.
        Wide r = mid + Apply<Wide>(Wide(LoadAt<T>(p)) - mid, gain);
        r = r < 0 ? 0 : (r > max ? max : r);
        StoreAt<T>(p, T(r));
    }
}
} // namespace

int GainFromVolume(int volume)
{
    // Volume 80 is unity (64), 100 amplifies by 1.25 (80), and 1 already truncates to 0, which is
    // silence.
    return static_cast<int>(static_cast<double>(volume) * 0.8);
}

void ScaleSamplesS8(uint8_t* data, int byteCount, int gain)
{
    ScaleSigned<int8_t, int32_t>(data, byteCount, gain, -128, 127);
}

void ScaleSamplesS16(uint8_t* data, int byteCount, int gain)
{
    ScaleSigned<int16_t, int32_t>(data, byteCount, gain, -32768, 32767);
}

void ScaleSamplesS32(uint8_t* data, int byteCount, int gain)
{
    // 64-bit products are needed here, since a full-scale 32-bit sample times 63 does not fit in
    // 32 bits.
    ScaleSigned<int32_t, int64_t>(data, byteCount, gain, INT64_C(-2147483648), INT64_C(2147483647));
}

void ScaleSamplesU8(uint8_t* data, int byteCount, int gain)
{
    ScaleUnsigned<uint8_t, int32_t>(data, byteCount, gain, 0x80, 0xFF);
}

void ScaleSamplesU16(uint8_t* data, int byteCount, int gain)
{
    ScaleUnsigned<uint16_t, int32_t>(data, byteCount, gain, 0x8000, 0xFFFF);
}

void ScaleSamplesU32(uint8_t* data, int byteCount, int gain)
{
    ScaleUnsigned<uint32_t, int64_t>(data, byteCount, gain, INT64_C(0x80000000), INT64_C(0xFFFFFFFF));
}

void ScaleSamplesFloat(uint8_t* data, int byteCount, int gain)
{
    const int n = byteCount / 4;
    const double factor = static_cast<double>(gain) / 64.0;
    for (int i = 0; i < n; ++i) {
        uint8_t* p = data + i * 4;
        // Writing 0.0 outright silences infinities and NaN too, which a multiplication by 0 would
        // turn into NaN.
        double v = gain == 0 ? 0.0 : static_cast<double>(LoadAt<float>(p)) * factor;
        if (v > FLT_MAX)
            v = FLT_MAX;
        else if (v < -FLT_MAX)
            v = -FLT_MAX;
        StoreAt<float>(p, static_cast<float>(v));
    }
}

void VolumeAdjust(uint8_t* data, int byteCount, int sampleType, int sampleSize, int volume)
{
    if (!data || byteCount <= 0)
        return;
    const int gain = GainFromVolume(volume);
    // Float data is taken as 4-byte samples whatever sampleSize says.
    if (sampleType == FLOAT) {
        ScaleSamplesFloat(data, byteCount, gain);
        return;
    }
    if (sampleType != SIGNED_INT && sampleType != UNSIGNED_INT)
        return;
    const bool isSigned = sampleType == SIGNED_INT;
    switch (sampleSize) {
    case 8:
        isSigned ? ScaleSamplesS8(data, byteCount, gain) : ScaleSamplesU8(data, byteCount, gain);
        break;
    case 16:
        isSigned ? ScaleSamplesS16(data, byteCount, gain) : ScaleSamplesU16(data, byteCount, gain);
        break;
    case 32:
        isSigned ? ScaleSamplesS32(data, byteCount, gain) : ScaleSamplesU32(data, byteCount, gain);
        break;
    // Other sizes, such as 24 bits, pass through at their original level.
    default:
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Sample size is not supported (%d)", sampleSize);
        break;
    }
}
} // namespace AudioVolume
