// Track index and timing of the MP4 demuxer.
#include "media/src/Mp4Track.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/ES.h"
#include "media/src/LibMp4.h"
#include "media/src/MediaStatus.h"
#include <algorithm>

namespace {
// Null when the track has no edit box, so every caller tests the result before reading an edit.
const Mp4Elst* Edits(const Mp4Track& t)
{
    return t.elst ? t.elst->Data<Mp4Elst>() : nullptr;
}

const Mp4SampleSoun* Soun(const Mp4Track& t)
{
    return t.sampleEntry ? t.sampleEntry->Data<Mp4SampleSoun>() : nullptr;
}

// The 16-bit version that follows the data reference index of audio and video entries.
int EntryVersion(const Mp4Track& t)
{
    // Audio is tried first. The video layout is looked at only when the audio one yields null, and
    // a track with neither counts as version 0.
    if (const Mp4SampleSoun* s = Soun(t))
        return s->version;
    if (const auto* v = t.sampleEntry ? t.sampleEntry->Data<Mp4SampleVide>() : nullptr)
        return v->version;
    return 0;
}

// One past the chunk's last sample: a chunk starting at sample 10 with 5 samples ends at 15, and
// sample 15 belongs to the next chunk.
uint32_t ChunkEnd(const Mp4Chunk& c)
{
    return c.firstSample + c.sampleCount;
}

// Walks a table of (count, value) entries over the samples of each chunk, giving every
// chunk the runs that cover its samples. No entry past the kept entries is read.
template <class Value, class Table, class Fill>
void WalkRuns(std::vector<Mp4Chunk>* chunks, const Table& counts, const Value& values, uint64_t entries, Fill fill)
{
    // Both survive from one chunk to the next, because an entry may span a chunk border. With
    // counts 5 and 3 over two chunks of 4 samples, the first chunk gets a run of 4 and the second
    // gets runs of 1 and 3.
    uint64_t entry = 0;
    uint32_t used = 0;
    for (Mp4Chunk& c : *chunks) {
        uint32_t left = c.sampleCount;
        std::vector<uint32_t> runCounts;
        std::vector<decltype(values.Get(0))> runValues;
        // If the entries run out early, the chunk keeps the runs found so far and later chunks get
        // none, so readers must not assume that the runs add up to sampleCount.
        while (left > 0 && entry < entries) {
            const uint32_t avail = counts.Get(entry) - used;
            const uint32_t take = std::min(avail, left);
            runCounts.push_back(take);
            runValues.push_back(values.Get(entry));
            left -= take;
            used += take;
            // used restarts at 0 with each entry and never exceeds its count, which keeps the
            // unsigned subtraction above from wrapping. An entry of count 0 is passed here too and
            // leaves a run of length 0.
            if (used >= counts.Get(entry)) {
                ++entry;
                used = 0;
            }
        }
        fill(&c, std::move(runCounts), std::move(runValues));
    }
}
} // namespace

int64_t Mp4MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return 0;
    // The product needs 128 bits: a time of 10^13 microseconds times 1000000 already exceeds 64.
    // The division truncates toward zero, so -1000 × 1 / 3 gives -333.
    const __int128 r = __int128(a) * b / c;
    return r > INT64_MAX ? INT64_MAX : (r < INT64_MIN ? INT64_MIN : int64_t(r));
}

// Fills the chunk list in three passes: offsets, then sample counts and description indexes, then
// a running sum for the first sample of each chunk. It must run before TrackCreateSamplesIndex,
// which spreads its tables over these chunks.
int TrackCreateChunksIndex(Mp4Track* t)
{
    Mp4Box* co = MP4_FindBox(t->stbl, "stco");
    if (!co)
        co = MP4_FindBox(t->stbl, "co64");
    Mp4Box* stscBox = MP4_FindBox(t->stbl, "stsc");
    const Mp4Stco* offsets = co ? co->Data<Mp4Stco>() : nullptr;
    const Mp4Stsc* stsc = stscBox ? stscBox->Data<Mp4Stsc>() : nullptr;
    if (!offsets || !stsc)
        return MediaStatus::DEMUX_MISSING_INDEX;
    // Only the offsets the box holds make chunks: a count beyond them would index nothing.
    const uint64_t count = std::min<uint64_t>(offsets->entryCount, offsets->chunkOffset.v.size());
    if (count == 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "no chunk defined");
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    t->chunks.assign(size_t(count), Mp4Chunk());
    for (uint64_t i = 0; i < count; ++i)
        t->chunks[size_t(i)].offset = offsets->chunkOffset.v[size_t(i)];
    const uint64_t entries = std::min<uint64_t>(stsc->entryCount, stsc->firstChunk.v.size());
    if (entries == 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot read chunk table or table empty");
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    uint64_t limit = count;
    // An entry holds from its first chunk up to the next entry's, so walking backwards gives each
    // one its end in limit. With 10 chunks and first chunks 1 and 4, the last entry fills indexes
    // 3 to 9 and the other 0 to 2. Chunks before the lowest first chunk keep a count of 0.
    for (uint64_t i = entries; i-- > 0;) {
        const uint64_t first = stsc->firstChunk.Get(i);
        // Chunk numbers start at 1. Zero is tested first because first - 1 would wrap.
        if (first == 0 || first - 1 >= count) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "corrupted chunk table");
            return MediaStatus::DEMUX_BAD_INDEX;
        }
        for (uint64_t k = first - 1; k < limit; ++k) {
            t->chunks[size_t(k)].sampleDescriptionIndex = stsc->sampleDescriptionIndex.Get(i);
            t->chunks[size_t(k)].sampleCount = stsc->samplesPerChunk.Get(i);
        }
        limit = first - 1;
    }
    uint64_t first = 0;
    // The sum runs in 64 bits and is clamped when stored, so oversized counts pin later chunks at
    // the top of the range instead of wrapping to low sample numbers.
    for (Mp4Chunk& c : t->chunks) {
        c.firstSample = uint32_t(std::min<uint64_t>(first, UINT32_MAX));
        first += c.sampleCount;
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "track[Id 0x%x] read %d chunk", t->trackId,
             int(t->chunks.size()));
    return MediaStatus::DEMUX_OK;
}

// Reads sample sizes, then lays the decoding deltas and the optional composition offsets over the
// chunks as runs. Chunks must already have their sample counts, or no runs are handed out.
int TrackCreateSamplesIndex(Mp4Track* t)
{
    Mp4Box* stszBox = MP4_FindBox(t->stbl, "stsz");
    Mp4Box* sttsBox = MP4_FindBox(t->stbl, "stts");
    const Mp4Stsz* stsz = stszBox ? stszBox->Data<Mp4Stsz>() : nullptr;
    const Mp4Stts* stts = sttsBox ? sttsBox->Data<Mp4Stts>() : nullptr;
    if (!stsz) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot find STSZ box");
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    if (!stts) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot find STTS box");
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    t->sampleCount = stsz->sampleCount;
    // A non-zero size holds for all samples and leaves sampleSizes unfilled. Zero means that each
    // sample has its own entry, and other functions test for zero to tell the two layouts apart.
    t->sampleSize = stsz->sampleSize;
    if (t->sampleSize == 0) {
        // Samples whose size the box does not hold cannot be read: the track ends before them.
        t->sampleSizes = stsz->entrySize.v;
        t->sampleCount = uint32_t(std::min<uint64_t>(t->sampleCount, t->sampleSizes.size()));
    }
    WalkRuns(&t->chunks, stts->sampleCount, stts->sampleDelta,
             std::min<uint64_t>(stts->entryCount, stts->sampleCount.v.size()),
             [](Mp4Chunk* c, std::vector<uint32_t> counts, std::vector<uint32_t> deltas) {
                 c->dtsCount = std::move(counts);
                 c->dtsDelta = std::move(deltas);
             });
    uint64_t running = 0;
    for (Mp4Chunk& c : t->chunks) {
        // A chunk without runs keeps both times at the point where the previous chunk ended.
        c.firstDts = c.lastDts = running;
        for (size_t i = 0; i < c.dtsCount.size(); ++i) {
            running += uint64_t(c.dtsCount[i]) * c.dtsDelta[i];
            // lastDts is when the last sample starts, not when it ends: a run of 3 samples of 1000
            // ticks from 0 brings running to 3000 and lastDts to 2000. Zero-length runs are
            // skipped, as they hold no sample.
            if (c.dtsCount[i] > 0)
                c.lastDts = running - c.dtsDelta[i];
        }
    }
    Mp4Box* cttsBox = MP4_FindBox(t->stbl, "ctts");
    if (const Mp4Ctts* ctts = cttsBox ? cttsBox->Data<Mp4Ctts>() : nullptr) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "CTTS table");
        WalkRuns(&t->chunks, ctts->sampleCount, ctts->sampleOffset,
                 std::min<uint64_t>(ctts->entryCount, ctts->sampleCount.v.size()),
                 [](Mp4Chunk* c, std::vector<uint32_t> counts, std::vector<int32_t> offsets) {
                     c->ctsCount = std::move(counts);
                     c->ctsOffset = std::move(offsets);
                     // Set on every chunk once the table exists, even on those it does not reach.
                     // These have no runs, and MP4_TrackPtsOffset answers -1 for them.
                     c->hasCts = true;
                 });
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "track[Id 0x%x] read %d samples length:%lld s", t->trackId,
             int(t->sampleCount), static_cast<long long>(t->timescale ? running / t->timescale : 0));
    return MediaStatus::DEMUX_OK;
}

namespace {
// Track ticks the current edit moves a decoding time by.
int64_t EditShift(const Mp4Track& t)
{
    const Mp4Elst* e = Edits(t);
    if (!e)
        return 0;
    const uint64_t i = uint64_t(std::max(0, t.editIndex));
    const bool rate = e->rateInteger.Get(i) != 0 || e->rateFraction.Get(i) != 0;
    // The media time is where the edit begins inside the track, so it is taken off; with rate 0,
    // or a media time of 0 or less, nothing is. For media time 1024, edit start 500 at 1000 movie
    // ticks per second and a track timescale of 48000, the shift is -1024 + 24000 = 22976.
    int64_t shift = rate && e->mediaTime.Get(i) > 0 ? -e->mediaTime.Get(i) : 0;
    return shift + Mp4MulDiv(t.editStart, int64_t(t.timescale), int64_t(t.movieTimescale));
}

// The latest presentation time of a track in track ticks (edit list applied as for the
// decoding time), walking the runs rather than the samples: within a stretch where the
// decoding delta and the composition offset stay the same, the last sample is the latest.
int64_t LatestPresentationTicks(const Mp4Track& t)
{
    // Stays at this value when no run with offsets is found, which TrackEndTimeMs tests for.
    int64_t latest = INT64_MIN;
    for (const Mp4Chunk& c : t.chunks) {
        if (!c.hasCts)
            continue;
        int64_t dts = int64_t(c.firstDts);
        size_t d = 0, k = 0;
        uint32_t dLeft = c.dtsCount.empty() ? 0 : c.dtsCount[0];
        uint32_t kLeft = c.ctsCount.empty() ? 0 : c.ctsCount[0];
        while (d < c.dtsCount.size() && k < c.ctsCount.size()) {
            // Used-up and zero-length runs are stepped over before n is taken, so n is at least 1
            // and n - 1 cannot wrap.
            if (dLeft == 0) {
                if (++d < c.dtsCount.size())
                    dLeft = c.dtsCount[d];
                continue;
            }
            if (kLeft == 0) {
                if (++k < c.ctsCount.size())
                    kLeft = c.ctsCount[k];
                continue;
            }
            const uint32_t n = std::min(dLeft, kLeft);
            const int64_t lastDts = dts + int64_t(n - 1) * c.dtsDelta[d];
            // With 4 samples of 1000 ticks and offsets 2000 for one sample, then 0 for three, the
            // stretches end at 0 + 2000 and 3000 + 0, so the latest is 3000.
            latest = std::max(latest, lastDts + c.ctsOffset[k]);
            dts += int64_t(n) * c.dtsDelta[d];
            dLeft -= n;
            kLeft -= n;
        }
    }
    return latest;
}
} // namespace

// Starts from the chunk's first time and adds whole runs until the one with the current sample.
// Yields 0 when the position is outside the chunks or there is no timescale.
int64_t MP4_TrackDtsSigned(const Mp4Track& t)
{
    if (t.chunk >= t.chunks.size() || t.timescale == 0)
        return 0;
    const Mp4Chunk& c = t.chunks[t.chunk];
    int64_t dts = int64_t(c.firstDts);
    uint64_t offset = t.sample >= c.firstSample ? t.sample - c.firstSample : 0;
    for (size_t i = 0; i < c.dtsCount.size(); ++i) {
        // With runs of 2 samples at 100 ticks and 3 at 50, the fourth sample has offset 3: the
        // first run adds 200 and leaves 1, the second adds 50, giving 250. An offset equal to the
        // count gives the same time from either run.
        if (c.dtsCount[i] >= offset) {
            dts += int64_t(offset * c.dtsDelta[i]);
            break;
        }
        dts += int64_t(uint64_t(c.dtsCount[i]) * c.dtsDelta[i]);
        offset -= c.dtsCount[i];
    }
    return Mp4MulDiv(dts + EditShift(t), 1000000, int64_t(t.timescale));
}

int64_t MP4_TrackDts(const Mp4Track& t)
{
    return std::max<int64_t>(0, MP4_TrackDtsSigned(t));
}

// Microseconds to add to the decoding time for the presentation time, or -1 when no run covers the
// current sample.
int64_t MP4_TrackPtsOffset(const Mp4Track& t)
{
    if (t.chunk >= t.chunks.size() || !t.chunks[t.chunk].hasCts || t.timescale == 0)
        return -1;
    const Mp4Chunk& c = t.chunks[t.chunk];
    uint64_t offset = t.sample >= c.firstSample ? t.sample - c.firstSample : 0;
    for (size_t i = 0; i < c.ctsCount.size(); ++i) {
        // The test is strict, unlike the one for decoding times: with counts 2 and 3, offset 2 is
        // the first sample of the second run and must take that run's value.
        if (c.ctsCount[i] > offset)
            return Mp4MulDiv(c.ctsOffset[i], 1000000, int64_t(t.timescale));
        offset -= c.ctsCount[i];
    }
    return -1;
}

// File position of the current sample: the chunk's offset plus the bytes of the samples before it
// in the chunk.
uint64_t MP4_TrackSamplePos(const Mp4Track& t)
{
    if (t.chunk >= t.chunks.size())
        return 0;
    const Mp4Chunk& c = t.chunks[t.chunk];
    uint64_t pos = c.offset;
    const uint32_t inChunk = t.sample >= c.firstSample ? t.sample - c.firstSample : 0;
    if (t.sampleSize == 0) {
        for (uint32_t i = c.firstSample; i < t.sample && i < t.sampleSizes.size(); ++i)
            pos += t.sampleSizes[i];
    } else if (EntryVersion(t) == 0) {
        pos += uint64_t(inChunk) * t.sampleSize;
    } else {
        const Mp4SampleSoun* s = Soun(t);
        // Samples are stored in packets here, and dividing first finds the start of the packet.
        // With 1024 samples per packet and 300 bytes each, sample 2048 of the chunk lies at 2 ×
        // 300 = 600. If the condition fails, the position stays at the chunk's start.
        if (s && t.format.audio.blockAlign > 1 && s->samplesPerPacket > 0)
            pos += uint64_t(inChunk) / s->samplesPerPacket * s->bytesPerFrame;
    }
    return pos;
}

// Bytes to read at the current position. For audio of constant sample size one read covers many
// samples, so the cases here must match the steps in MP4_TrackNextSample, or data would be skipped
// or read twice.
uint32_t MP4_TrackSampleBytes(const Mp4Track& t)
{
    if (t.sampleSize == 0)
        return t.sample < t.sampleSizes.size() ? t.sampleSizes[t.sample] : 0;
    if (t.format.category != AUDIO_ES)
        return t.sampleSize;
    const Mp4SampleSoun* s = Soun(t);
    const Mp4Chunk* c = t.chunk < t.chunks.size() ? &t.chunks[t.chunk] : nullptr;
    if (s && s->version == 1) {
        if (s->samplesPerPacket == 0)
            return 0;
        // One packet when blockAlign is above 1, otherwise the whole chunk: 4096 samples at 64 per
        // packet and 34 bytes each make 64 × 34 = 2176 bytes.
        const uint64_t n = t.format.audio.blockAlign > 1 ? s->samplesPerPacket : (c ? c->sampleCount : 0);
        return uint32_t(n / s->samplesPerPacket * s->bytesPerFrame);
    }
    if (t.sampleSize > 256)
        return t.sampleSize;
    // Small samples are read up to 1024 at a time without crossing the chunk's end, since the next
    // chunk may lie elsewhere. A chunk of 1500 four-byte samples gives reads of 4096 and 1904
    // bytes.
    const uint32_t left = c && ChunkEnd(*c) > t.sample ? ChunkEnd(*c) - t.sample : 0;
    return t.sampleSize * std::min<uint32_t>(1024, left);
}

// Steps past the data sized by MP4_TrackSampleBytes, then enters the next chunk or edit if a
// border was crossed. The sample number has already advanced when DEMUX_BEYOND_END is returned
// after the first check.
int MP4_TrackNextSample(Mp4Track* t)
{
    if (t->chunk >= t->chunks.size())
        return MediaStatus::DEMUX_BEYOND_END;
    const Mp4Chunk& c = t->chunks[t->chunk];
    const Mp4SampleSoun* s = Soun(*t);
    if (t->format.category == AUDIO_ES && t->sampleSize != 0) {
        if (s && s->version == 1) {
            const uint32_t step = t->format.audio.blockAlign > 1 ? s->samplesPerPacket : c.sampleCount;
            // A step of 0 would leave the reader on the same sample forever, hence at least 1.
            t->sample += std::max<uint32_t>(1, step);
        } else if (t->sampleSize > 256) {
            t->sample += 1;
        } else {
            // Stops at the chunk's end but always moves on: in a chunk of 1500 samples from 0,
            // sample 1024 goes to 1500, not 2048.
            t->sample = std::min(t->sample + 1024, std::max(ChunkEnd(c), t->sample + 1));
        }
    } else {
        t->sample += 1;
    }
    if (t->sample >= t->sampleCount)
        return MediaStatus::DEMUX_BEYOND_END;
    if (t->sample >= ChunkEnd(t->chunks[t->chunk])) {
        if (t->chunk + 1 >= t->chunks.size())
            return MediaStatus::DEMUX_BEYOND_END;
        // The move may recreate the stream if the next chunk has another sample description, and
        // this is the step that can fail.
        if (TrackGotoChunkSample(t, t->chunk + 1, t->sample) != MediaStatus::DEMUX_OK) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR,
                     "track[0x%x] will be disabled (cannot restart decoder)", t->trackId);
            return MediaStatus::DEMUX_BEYOND_END;
        }
    }
    const Mp4Elst* e = Edits(*t);
    if (e && e->entryCount > 0 && uint32_t(t->editIndex) < e->entryCount) {
        const int64_t dts = MP4_TrackDts(*t);
        const int64_t movieTicks = Mp4MulDiv(dts, int64_t(t->movieTimescale), 1000000);
        // Once the new sample's time reaches the end of the current edit, the edit is chosen again
        // from that time. With start 0, duration 2000 and 1000 movie ticks per second, this
        // happens at 2000000 microseconds.
        if (movieTicks >= t->editStart + int64_t(e->segmentDuration.Get(uint64_t(t->editIndex))))
            MP4_TrackSetELST(t, dts);
    }
    return MediaStatus::DEMUX_OK;
}

// Picks the edit that covers a movie time and sets editIndex and editStart, which EditShift and
// the seek rely on. The search restarts from the first edit, so it works in both directions.
void MP4_TrackSetELST(Mp4Track* t, int64_t timeUs)
{
    const int32_t old = t->editIndex;
    t->editIndex = 0;
    t->editStart = 0;
    const Mp4Elst* e = Edits(*t);
    if (e && e->entryCount > 0) {
        const int64_t movieTime = Mp4MulDiv(timeUs, int64_t(t->movieTimescale), 1000000);
        // Only the edits the box holds are walked.
        const uint64_t count = std::min<uint64_t>(e->entryCount, e->segmentDuration.v.size());
        uint64_t i = 0;
        for (; i < count; ++i) {
            const int64_t duration = int64_t(e->segmentDuration.Get(i));
            if (t->editStart <= movieTime && movieTime < t->editStart + duration)
                break;
            t->editStart += duration;
        }
        // A time past all edits uses the last one, whose start is restored by taking its duration
        // back off. With durations 1000 and 2000 and time 5000, the walk ends at 3000 and the
        // result is edit 1 starting at 1000.
        if (i >= count && count > 0) {
            i = count - 1;
            t->editStart -= int64_t(e->segmentDuration.Get(i));
        }
        t->editIndex = int32_t(i);
        // A negative media time marks an empty edit, which shows nothing. Its start moves to its
        // end, so that a gap of 500 ticks delays the media by 500.
        if (e->mediaTime.Get(i) < 0)
            t->editStart += int64_t(e->segmentDuration.Get(i));
    }
    if (t->editIndex != old)
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "elst old=%d new=%d", old, t->editIndex);
}

// Turns a movie time into a chunk and sample: edit, track time, chunk, run, then sync sample. The
// reading position is left alone, but the current edit changes even when the call fails.
int TrackTimeToSampleChunk(Mp4Track* t, int64_t timeUs, uint32_t* outChunk, uint32_t* outSample)
{
    if (t->chunks.empty())
        return MediaStatus::DEMUX_MISSING_INDEX;
    // Must come first, as the conversion below reads the editIndex and editStart it sets.
    MP4_TrackSetELST(t, timeUs);
    int64_t trackTime;
    const Mp4Elst* e = Edits(*t);
    if (e && e->entryCount > 0) {
        const int64_t movieMs = timeUs / 1000;
        timeUs -= Mp4MulDiv(t->editStart, 1000000, int64_t(t->movieTimescale));
        // The time falls in the gap before the edit's media begins, so reading starts at the very
        // first sample.
        if (timeUs < 0) {
            *outChunk = 0;
            *outSample = 0;
            return MediaStatus::DEMUX_OK;
        }
        trackTime = Mp4MulDiv(timeUs, int64_t(t->timescale), 1000000);
        const uint64_t i = uint64_t(t->editIndex);
        const bool rate = e->rateInteger.Get(i) != 0 || e->rateFraction.Get(i) != 0;
        // The reverse of EditShift, which takes the media time off.
        if (rate && e->mediaTime.Get(i) > 0)
            trackTime += e->mediaTime.Get(i);
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "elst (%d) gives %lld ms (movie)-> %lld ms (track)",
                 t->editIndex, static_cast<long long>(movieMs),
                 static_cast<long long>(Mp4MulDiv(trackTime, 1000, int64_t(t->timescale))));
    } else {
        trackTime = Mp4MulDiv(timeUs, int64_t(t->timescale), 1000000);
    }
    const uint64_t tt = uint64_t(std::max<int64_t>(0, trackTime));
    // Stays on the last chunk if no pair of neighbouring chunks encloses the time, which is the
    // case for times after the last chunk's start.
    uint32_t chunk = uint32_t(t->chunks.size() - 1);
    if (t->chunks.size() >= 2) {
        for (uint32_t c = 0; c + 1 < t->chunks.size(); ++c) {
            if (t->chunks[c].firstDts <= tt && tt < t->chunks[c + 1].firstDts) {
                chunk = c;
                break;
            }
        }
    }
    const Mp4Chunk& c = t->chunks[chunk];
    uint64_t dts = c.firstDts;
    uint64_t sample = c.firstSample;
    for (size_t i = 0; i < c.dtsCount.size(); ++i) {
        const uint64_t span = uint64_t(c.dtsCount[i]) * c.dtsDelta[i];
        // For a run of 10 samples of 1000 ticks starting at 0, time 3500 gives 3500 / 1000 = 3,
        // the sample being decoded then. A delta of 0 cannot be divided by and leaves the run's
        // first sample.
        if (dts + span >= tt) {
            if (c.dtsDelta[i] != 0)
                sample += (tt - std::min(tt, dts)) / c.dtsDelta[i];
            break;
        }
        dts += span;
        sample += c.dtsCount[i];
    }
    sample = std::min<uint64_t>(sample, ChunkEnd(c));
    if (sample >= t->sampleCount) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN,
                 "track[Id 0x%x] will be disabled (seeking too far) chunk=%d sample=%d", t->trackId, int(chunk),
                 int(sample));
        return MediaStatus::DEMUX_BEYOND_END;
    }
    Mp4Box* stssBox = MP4_FindBox(t->stbl, "stss");
    if (const Mp4Stss* stss = stssBox ? stssBox->Data<Mp4Stss>() : nullptr) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "track[Id 0x%x] using Sync Sample Box (stss)",
                 t->trackId);
        const size_t n = stss->sampleNumber.v.size();
        if (n > 0) {
            // Takes the last sync sample at or before the target, assuming ascending numbers: from
            // 1, 31 and 61, target 45 picks 31. If all lie later, the first one is taken.
            size_t i = 0;
            while (i + 1 < n && stss->sampleNumber.v[i + 1] <= sample)
                ++i;
            const uint32_t sync = stss->sampleNumber.v[i];
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "stts gives %d --> %d (sample number)", int(sample),
                     int(sync));
            // The sync sample may lie in another chunk, so the chunk moves with it. The pair
            // handed out must match, because positions and times are worked out from the chunk's
            // own first sample.
            if (sync <= sample) {
                while (chunk > 0 && sync < t->chunks[chunk].firstSample)
                    --chunk;
            } else {
                while (chunk + 1 < t->chunks.size() && sync >= ChunkEnd(t->chunks[chunk]))
                    ++chunk;
            }
            sample = sync;
        }
    } else {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "track[Id 0x%x] does not provide Sync Sample Box (stss)",
                 t->trackId);
    }
    *outChunk = chunk;
    *outSample = uint32_t(sample);
    return MediaStatus::DEMUX_OK;
}

// Moves the reading position. The stream is kept while the sample description stays the same and
// rebuilt when it changes; chunk and sample are set only on success.
int TrackGotoChunkSample(Mp4Track* t, uint32_t chunk, uint32_t sample)
{
    if (chunk >= t->chunks.size())
        return MediaStatus::DEMUX_NO_THREAD;
    if (t->chunk < t->chunks.size() &&
        t->chunks[t->chunk].sampleDescriptionIndex == t->chunks[chunk].sampleDescriptionIndex) {
        t->chunk = chunk;
        t->sample = sample;
        return MediaStatus::DEMUX_OK;
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "recreate ES for track[Id 0x%x]", t->trackId);
    delete t->es;
    // Cleared before the new stream is made, so that the track does not point to the deleted one
    // in between.
    t->es = nullptr;
    if (TrackCreateES(t, chunk, &t->es) != MediaStatus::DEMUX_OK) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot create es for track[Id 0x%x]", t->trackId);
        t->flags &= ~uint32_t(Mp4Track::USABLE);
        return MediaStatus::DEMUX_NO_THREAD;
    }
    t->chunk = chunk;
    t->sample = sample;
    return MediaStatus::DEMUX_OK;
}

// Averages the rate over the unbroken stretch of chunks that share the sample description. A rate
// and base of 0 mean that it could not be worked out.
void TrackFrameRate(const Mp4Track& t, EsFormat* format, uint32_t sdi, uint32_t chunk)
{
    format->video.frameRate = 0;
    format->video.frameRateBase = 0;
    if (t.chunks.empty())
        return;
    uint32_t first = std::min<uint32_t>(chunk, uint32_t(t.chunks.size() - 1));
    // Goes back to the start of the stretch, so that the result does not depend on which of its
    // chunks was given.
    while (first > 0 && t.chunks[first - 1].sampleDescriptionIndex == sdi)
        --first;
    uint64_t samples = 0;
    uint32_t last = first;
    for (uint32_t c = first; c < t.chunks.size() && t.chunks[c].sampleDescriptionIndex == sdi; ++c) {
        samples += t.chunks[c].sampleCount;
        last = c;
    }
    const uint64_t firstDts = t.chunks[first].firstDts;
    const uint64_t lastDts = t.chunks[last].lastDts;
    // At least two samples with different times are needed, as the rate is measured between the
    // first and the last.
    if (samples > 1 && firstDts < lastDts) {
        uint32_t num = 0, den = 0;
        // The span from the first to the last sample holds one interval fewer than there are
        // samples. For 101 samples 1001 ticks apart at timescale 30000, 100 × 30000 / 100100
        // reduces to 30000 / 1001.
        ReduceFraction(&num, &den, (samples - 1) * t.timescale, lastDts - firstDts, 65535);
        format->video.frameRate = int(num);
        format->video.frameRateBase = int(den);
    }
}

// Writes n / d in lowest terms and returns true if both parts fit the bound, otherwise writes an
// approximation and returns false. A bound of 0 stands for the full 32-bit range, and a
// denominator of 0 gives 0 / 1.
bool ReduceFraction(uint32_t* num, uint32_t* den, uint64_t n, uint64_t d, uint64_t bound)
{
    if (d == 0) {
        *num = 0;
        *den = 1;
        return true;
    }
    if (bound == 0)
        bound = 0xFFFFFFFFu;
    // Euclid's algorithm: a ends as the greatest common divisor, and dividing by it may already
    // bring both parts within the bound.
    uint64_t a = n, b = d;
    while (b) {
        const uint64_t r = a % b;
        a = b;
        b = r;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    if (n <= bound && d <= bound) {
        *num = uint32_t(n);
        *den = uint32_t(d);
        return true;
    }
    // The last convergent of the continued fraction whose terms stay within the bound.
    uint64_t h1 = 1, k1 = 0, h2 = 0, k2 = 1;
    while (d != 0) {
        // For 100000 / 3 and bound 65535, the first term 33333 gives 33333 / 1. The next term, 3,
        // would give 100000 / 3, which is over the bound, so 33333 / 1 is kept.
        const uint64_t x = n / d;
        const __int128 h = __int128(x) * h1 + h2;
        const __int128 k = __int128(x) * k1 + k2;
        if (h > __int128(bound) || k > __int128(bound))
            break;
        h2 = h1;
        k2 = k1;
        h1 = uint64_t(h);
        k1 = uint64_t(k);
        const uint64_t r = n - x * d;
        n = d;
        d = r;
    }
    *num = uint32_t(h1);
    *den = uint32_t(k1 ? k1 : 1);
    return false;
}

// End of the first track of the category in milliseconds. Without such a track, or if it has no
// chunks, the movie's own duration is used, or 0 when the movie has no timescale.
int64_t TrackEndTimeMs(std::vector<Mp4Track>& tracks, int category, uint64_t movieDuration, uint64_t movieTimescale)
{
    Mp4Track* t = nullptr;
    for (Mp4Track& k : tracks) {
        if (k.format.category == category) {
            t = &k;
            break;
        }
    }
    if (!t || t->chunks.empty())
        return movieTimescale ? Mp4MulDiv(int64_t(movieDuration), 1000, int64_t(movieTimescale)) : 0;
    // MP4_TrackDts works on the current position, so the track is put on its last sample for the
    // call. The old position is restored before returning, or reading would continue from the end.
    const uint32_t oldChunk = t->chunk, oldSample = t->sample;
    t->chunk = uint32_t(t->chunks.size() - 1);
    t->sample = t->sampleCount ? t->sampleCount - 1 : 0;
    const Mp4Chunk& last = t->chunks.back();
    // Adds the time the last sample stays up, taken from the first run of the last chunk: a last
    // sample at 9960 ms with a delta of 40 ms ends at 10000.
    const int64_t delta = last.dtsDelta.empty() ? 0 : Mp4MulDiv(last.dtsDelta[0], 1000, int64_t(t->timescale));
    int64_t end = MP4_TrackDts(*t) / 1000 + delta;
    // With composition offsets the picture shown last is not the one decoded last: the
    // track lasts until the latest presentation time.
    const int64_t latest = LatestPresentationTicks(*t);
    if (latest != INT64_MIN)
        end =
            std::max(end, Mp4MulDiv(std::max<int64_t>(0, latest + EditShift(*t)), 1000, int64_t(t->timescale)) + delta);
    t->chunk = oldChunk;
    t->sample = oldSample;
    return end;
}
