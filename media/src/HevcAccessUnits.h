#pragma once
#include <QByteArray>
#include <cstdint>

class Block;
class Mpeg4Stream;

// HEVC rules of the video packetizer. Parameter sets travel as units of their own; a
// picture ends when the next picture's first slice segment or a non-VCL unit arrives.
Block* ParseNALBlockHEVC(Mpeg4Stream* stream, Block* unit);
bool InsertXPS(Mpeg4Stream* stream, int nalType, int id, const Block* unit);
// The NAL units of a decoder configuration record as start-code data, and the NAL length
// size; empty when the record is invalid.
QByteArray ConvertConfigurationRecord(const QByteArray& record, int* nalLengthSize);
bool IsHevcConfigurationRecord(const QByteArray& extra);
void ResetHEVC(Mpeg4Stream* stream);
void CloseHEVC(Mpeg4Stream* stream);
