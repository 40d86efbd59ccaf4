#pragma once
#include <cstdint>

class Block;
class Mpeg4Stream;

// MPEG-4 Visual rules of the video packetizer: gathers the units of one video object
// plane with its headers and gives it its picture type and interpolated times.
Block* ParseUnitMpeg4(Mpeg4Stream* stream, Block* unit, bool* usedTimes);
// Refuses output before the first time stamp; a dts of 0 takes the pts.
bool CheckMpeg4Output(Mpeg4Stream* stream, Block* picture);
void ResetMpeg4(Mpeg4Stream* stream, bool damaged);
void CloseMpeg4(Mpeg4Stream* stream);
