// Reads arbitrary bytes as an MP4 file's box tree from an in-memory stream, then builds
// the index of every track and walks it as the demuxer does: no input may crash the
// reader, recurse without end, allocate what the file does not hold or loop for ever.
#include "FuzzMemoryStream.h"
#include "media/src/LibMp4.h"
#include "media/src/Mp4Track.h"
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzMemoryStream stream(data, size);
    Mp4Box* root = MP4_ReadRoot(&stream);
    MP4_DumpTree(root);
    const Mp4Box* mvhdBox = MP4_FindBox(root, "/moov/mvhd");
    const Mp4Mvhd* mvhd = mvhdBox ? mvhdBox->Data<Mp4Mvhd>() : nullptr;
    const int tracks = MP4_CountBoxes(root, "/moov/trak");
    for (int i = 0; i < tracks && i < 16; ++i) {
        Mp4Box* trak = MP4_FindBox(root, "/moov/trak[%d]", i);
        Mp4Box* mdhd = MP4_FindBox(trak, "mdia/mdhd");
        Mp4Track t;
        t.movieTimescale = mvhd && mvhd->timescale ? mvhd->timescale : 1000;
        t.timescale =
            mdhd && mdhd->Data<Mp4Mdhd>() && mdhd->Data<Mp4Mdhd>()->timescale ? mdhd->Data<Mp4Mdhd>()->timescale : 1000;
        t.format.Init(i % 2 ? AUDIO_ES : VIDEO_ES);
        t.stbl = MP4_FindBox(trak, "mdia/minf/stbl");
        t.stsd = MP4_FindBox(trak, "mdia/minf/stbl/stsd");
        t.elst = MP4_FindBox(trak, "edts/elst");
        if (!t.stbl || TrackCreateChunksIndex(&t) != 0x3000 || TrackCreateSamplesIndex(&t) != 0x3000)
            continue;
        // One sample description for all chunks: a change would start a decoder.
        for (Mp4Chunk& c : t.chunks)
            c.sampleDescriptionIndex = t.chunks.front().sampleDescriptionIndex;
        TrackCreateES(&t, 0, nullptr);
        std::vector<Mp4Track> one{t};
        TrackEndTimeMs(one, t.format.category, mvhd ? mvhd->duration : 0, t.movieTimescale);
        uint32_t chunk = 0, sample = 0;
        if (TrackTimeToSampleChunk(&t, 1000000, &chunk, &sample) == 0x3000 && chunk < t.chunks.size()) {
            t.chunk = chunk;
            t.sample = sample;
        }
        // Step through at most a few thousand samples, reading nothing.
        for (int n = 0; n < 4096; ++n) {
            MP4_TrackSamplePos(t);
            MP4_TrackSampleBytes(t);
            MP4_TrackDts(t);
            MP4_TrackPtsOffset(t);
            if (MP4_TrackNextSample(&t) != 0x3000)
                break;
        }
    }
    MP4_BoxFree(root);
    return 0;
}
