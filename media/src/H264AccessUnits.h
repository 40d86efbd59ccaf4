#pragma once

class Block;
class Mpeg4Stream;

// H.264 rules of the video packetizer: one NAL unit block (00 00 00 01, header at 4) in;
// a finished picture or none out, with every kept SPS and PPS in front of each I picture.
Block* ParseNALBlockH264(Mpeg4Stream* stream, Block* unit, bool* usedTimes);
void OpenH264(Mpeg4Stream* stream);
void ResetH264(Mpeg4Stream* stream, bool damaged);
void CloseH264(Mpeg4Stream* stream);
