#pragma once
#include <cstdint>

// Volume scaling of PCM in place, on the samples of one format. The volume runs 0 to
// 100; gain = volume x 0.8 in 64ths, so 80 leaves the samples as they are and 100
// multiplies by 1.25. Results are clamped to the sample type's range; unsigned samples
// are scaled around their middle value. Plain functions, callable from any thread.
namespace AudioVolume {
// Sample types as QAudioFormat numbers them.
enum SampleType { SIGNED_INT = 1, UNSIGNED_INT = 2, FLOAT = 3 };

int GainFromVolume(int volume);
void ScaleSamplesS8(uint8_t* data, int byteCount, int gain);
void ScaleSamplesS16(uint8_t* data, int byteCount, int gain);
void ScaleSamplesS32(uint8_t* data, int byteCount, int gain);
void ScaleSamplesU8(uint8_t* data, int byteCount, int gain);
void ScaleSamplesU16(uint8_t* data, int byteCount, int gain);
void ScaleSamplesU32(uint8_t* data, int byteCount, int gain);
void ScaleSamplesFloat(uint8_t* data, int byteCount, int gain);
// Chooses the routine by sample type and size; other sizes are logged and left alone.
void VolumeAdjust(uint8_t* data, int byteCount, int sampleType, int sampleSize, int volume);
}
