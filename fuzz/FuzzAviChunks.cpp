// Reads arbitrary bytes as an AVI file's chunk tree from an in-memory stream and looks up
// the chunks the demuxer asks for: no input may crash the reader, recurse without end or
// load a chunk it has not bounded.
#include "FuzzMemoryStream.h"
#include "media/src/LibAVI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzMemoryStream stream(data, size);
    AviChunk root;
    AVI_ReadRootChunks(&stream, &root);
    AviChunk* riff = AVI_FindChunk(&root, AviFourCC("RIFF"), 0);
    AviChunk* hdrl = AVI_FindChunk(riff, AviFourCC("hdrl"), 0);
    const int streams = AVI_CountChunks(hdrl, AviFourCC("strl"));
    for (int i = 0; i < streams; ++i) {
        AviChunk* strl = AVI_FindChunk(hdrl, AviFourCC("strl"), i);
        AVI_FindChunk(strl, AviFourCC("strh"), 0);
        AVI_FindChunk(strl, AviFourCC("strf"), 0);
        AVI_FindChunk(strl, AviFourCC("indx"), 0);
    }
    AVI_FindChunk(riff, AviFourCC("idx1"), 0);
    _AVI_ChunkFree(&stream, &root);
    return 0;
}
