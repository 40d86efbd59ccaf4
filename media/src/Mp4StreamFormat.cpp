// The elementary-stream format of an MP4 sample entry: which codec the decoders see and
// which configuration bytes travel with it.
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Clock.h"
#include "media/src/ES.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/LibMp4.h"
#include "media/src/MediaStatus.h"
#include "media/src/Mp4Track.h"

namespace {
// The first character lands in the lowest byte, so FormatMs(0x00, 0x55) is 0x5500736D. The results
// are compared directly with box types, which therefore need the same byte order.
constexpr uint32_t FormatMs(uint8_t a, uint8_t b)
{
    return uint32_t('m') | (uint32_t('s') << 8) | (uint32_t(a) << 16) | (uint32_t(b) << 24);
}

// In kbit/s, indexed by the bit rate code of the dac3 box.
const int kAc3Bitrates[19] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 576, 640};

template <class T>
T* Child(Mp4Box* entry, const char* path)
{
    // The path is an argument and not the format itself, so a '%' in it would not be read as a
    // conversion.
    Mp4Box* b = MP4_FindBox(entry, "%s", path);
    return b ? b->Data<T>() : nullptr;
}

bool OneOf(uint32_t type, std::initializer_list<uint32_t> list)
{
    for (uint32_t t : list) {
        if (t == type)
            return true;
    }
    return false;
}

// Constant sample sizes and packet fields of the QuickTime sound entries.
void FixAudioSampleSize(Mp4Track* t, uint32_t type, Mp4SampleSoun* s)
{
    // A constant size of 1 or 2 is not taken as the real size of a version 0 entry. For PCM it is
    // computed from the entry, with the bits rounded up to bytes: 16-bit stereo gives ((16 + 7) /
    // 8) * 2 = 4, and 12-bit stereo gives 4 as well.
    if ((t->sampleSize == 1 || t->sampleSize == 2) && s->version == 0) {
        if (OneOf(type, {Mp4Type("NONE"), Mp4Type("raw "), Mp4Type("twos"), Mp4Type("sowt")})) {
            t->sampleSize = ((s->sampleSize + 7) / 8) * s->channelCount;
        } else if (type == Mp4Type("ima4")) {
            // The packet layout of this codec is fixed, so it is filled in here and the entry
            // raised to version 1. Each channel packs 64 samples into 34 bytes, which makes a
            // stereo frame 68 bytes.
            s->version = 1;
            s->samplesPerPacket = 64;
            s->bytesPerPacket = 34;
            s->bytesPerFrame = 34u * s->channelCount;
            s->bytesPerSample = 2;
        } else if (type == Mp4Type("MAC3") || type == Mp4Type("MAC6")) {
            s->version = 1;
            s->samplesPerPacket = type == Mp4Type("MAC3") ? 6 : 12;
            s->bytesPerPacket = 2;
            s->bytesPerFrame = 2u * s->channelCount;
            s->bytesPerSample = 2;
        } else if (type == Mp4Type("alaw") || type == Mp4Type("ulaw")) {
            // These codecs use one byte per sample and channel, so stereo gives a size of 2. The 8
            // bits also enter the bit rate that TrackCreateES computes afterwards.
            s->sampleSize = 8;
            t->sampleSize = s->channelCount;
        }
    } else if ((t->sampleSize == 1 || t->sampleSize == 2) && s->version == 1 && s->samplesPerPacket == 0) {
        // Version 1 promises packet fields that are empty here. Back at version 0, the entry
        // passes the check in TrackCreateES that refuses such a combination.
        s->version = 0;
    } else if (s->version == 1) {
        // The packet fields are set aside for these compressed formats too, so a zero
        // samplesPerPacket doesn't get them refused. MP3 has the further condition of a constant
        // sample size above 1.
        if (OneOf(type, {Mp4Type("ac-3"), Mp4Type("ec-3"), FormatMs(0x20, 0x00)}))
            s->version = 0;
        else if ((type == Mp4Type(".mp3") || type == FormatMs(0x00, 0x55)) && t->sampleSize > 1)
            s->version = 0;
    }
}

uint32_t CodecOfEntry(Mp4Track* t, uint32_t type, bool littleEndian, const Mp4SampleSoun* s)
{
    if (type == Mp4Type(".mp3") || type == FormatMs(0x00, 0x55))
        return FourCC::MPGA;
    if (type == Mp4Type("raw ") || type == Mp4Type("NONE")) {
        const int bytes = s ? (s->sampleSize + 7) / 8 : 0;
        // For these PCM types the timescale and the sample rate have to agree. A timescale of 600
        // with a rate of 44100 becomes 44100; with a rate of 0 the timescale serves as the rate
        // instead.
        if (s && t->timescale != s->sampleRateHi) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN,
                     "i_timescale (%lld) != i_sampleratehi (%u), making both equal (report any problem).",
                     static_cast<long long>(t->timescale), unsigned(s->sampleRateHi));
            if (s->sampleRateHi != 0)
                t->timescale = s->sampleRateHi;
            else
                t->format.audio.sampleRate = int(t->timescale);
        }
        // One byte per sample means unsigned 8-bit; wider samples, and an entry without sound
        // data, become TWOS.
        return bytes == 1 ? MakeFourCC('u', '8', ' ', ' ') : FourCC::TWOS;
    }
    switch (type) {
    case Mp4Type("yv12"):
        return MakeFourCC('Y', 'V', '1', '2');
    case Mp4Type("yuv2"):
        return MakeFourCC('Y', 'U', 'Y', '2');
    case Mp4Type("in24"):
        return littleEndian ? MakeFourCC('4', '2', 'n', 'i') : Mp4Type("in24");
    case Mp4Type("fl32"):
        return littleEndian ? MakeFourCC('f', '3', '2', 'l') : MakeFourCC('f', '3', '2', 'b');
    case Mp4Type("fl64"):
        return littleEndian ? MakeFourCC('f', '6', '4', 'l') : MakeFourCC('f', '6', '4', 'b');
    case Mp4Type("ac-3"):
        return FourCC::A52;
    case Mp4Type("ec-3"):
        return MakeFourCC('e', 'a', 'c', '3');
    case Mp4Type("s263"):
        return MakeFourCC('h', '2', '6', '3');
    case Mp4Type("tx3g"):
    case Mp4Type("text"):
        return MakeFourCC('s', 'u', 'b', 't');
    default:
        // Other types, avc1 among them, pass through as the codec itself. CodecOfObjectType or
        // ExtraWithoutEsds may still replace it.
        return type;
    }
}

void CodecOfObjectType(Mp4Track* t, const Mp4Esds& esds)
{
    const uint8_t oti = esds.objectTypeIndication;
    const QByteArray& dsi = esds.decoderSpecificInfo;
    EsFormat& f = t->format;
    if (oti == 0x20) {
        f.codec = FourCC::MP4V;
    } else if (oti == 0x40) {
        f.codec = FourCC::MP4A;
        // The audio object type is read from the bits of the configuration. The first five are 31,
        // the escape value; the next six, spread over both bytes, are 000100 = 4, and 32 + 4 = 36
        // is MPEG-4 ALS. At least two bytes are needed for that.
        if (dsi.size() >= 2 && uint8_t(dsi[0]) == 0xF8 && (uint8_t(dsi[1]) & 0xE0) == 0x80)
            f.codec = MakeFourCC('a', 'l', 's', ' ');
    } else if ((oti >= 0x60 && oti <= 0x65) || oti == 0x6A) {
        f.codec = FourCC::MPGV;
    } else if (oti >= 0x66 && oti <= 0x68) {
        f.codec = FourCC::MP4A;
    } else if (oti == 0x69 || oti == 0x6B) {
        f.codec = FourCC::MPGA;
    } else if (oti == 0x6C) {
        f.codec = MakeFourCC('j', 'p', 'e', 'g');
    } else if (oti == 0x6D) {
        f.codec = MakeFourCC('p', 'n', 'g', ' ');
    } else if (oti == 0x6E) {
        f.codec = MakeFourCC('M', 'J', '2', 'C');
    } else if (oti == 0xA3) {
        f.codec = MakeFourCC('W', 'V', 'C', '1');
    } else if (oti == 0xE1) {
        if (f.category == AUDIO_ES)
            f.codec = MakeFourCC('Q', 'c', 'l', 'p');
    } else {
        // An unknown value is logged but not fatal: the codec chosen by CodecOfEntry stays, and
        // the configuration bytes are still taken over below.
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "unknown objectTypeIndication(0x%x) (Track[ID 0x%x])",
                 int(oti), t->trackId);
    }
    if (!dsi.isEmpty())
        f.extra = dsi;
}

void ExtraWithoutEsds(Mp4Track* t, uint32_t type, Mp4Box* entry, const Mp4SampleSoun* s, const Mp4SampleVide* v)
{
    EsFormat& f = t->format;
    if (OneOf(type,
              {Mp4Type("hdv1"), Mp4Type("hdv2"), Mp4Type("hdv3"), Mp4Type("hdv5"), Mp4Type("mx3n"), Mp4Type("mx4n"),
               Mp4Type("mx5n"), Mp4Type("mx3p"), Mp4Type("mx4p"), Mp4Type("mx5p"), Mp4Type("xdv2"), Mp4Type("AVmp")})) {
        // For these types just the codec changes; no configuration bytes are taken from the entry.
        f.codec = FourCC::MPGV;
    } else if (OneOf(type, {Mp4Type("SVQ1"), Mp4Type("SVQ3"), Mp4Type("VP31"), Mp4Type("3IV1"), Mp4Type("ZyGo")})) {
        if (v)
            f.extra = v->description;
    } else if (OneOf(type, {Mp4Type("QDMC"), Mp4Type("QDM2"), Mp4Type("alac"), Mp4Type("samr")})) {
        if (s)
            f.extra = s->description;
    } else if (OneOf(type, {FormatMs(0x00, 0x02), FormatMs(0x00, 0x11), Mp4Type("Qclp")})) {
        if (s)
            f.audio.blockAlign = int(s->bytesPerFrame);
    } else if (type == Mp4Type("avc1")) {
        // A missing avcC doesn't stop the track. It goes on with the extra bytes it had, and
        // whether it can be decoded is left to CreateDecoder.
        if (const Mp4AvcC* avcC = Child<Mp4AvcC>(entry, "avcC"))
            f.extra = avcC->payload;
        else
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "missing avcC");
    } else if (type == Mp4Type("hvc1") || type == Mp4Type("hev1")) {
        const Mp4Binary* hvcC = Child<Mp4Binary>(entry, "hvcC");
        // An empty hvcC counts as missing. The codec then stays at the entry type, since HEVC is
        // set together with its configuration.
        if (hvcC && !hvcC->payload.isEmpty()) {
            f.extra = hvcC->payload;
            f.codec = FourCC::HEVC;
        } else {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "missing hvcC");
        }
    }
}
} // namespace

int TrackCreateES(Mp4Track* t, uint32_t chunk, ES** out)
{
    // Cleared first, so that each failure below leaves the caller with null.
    if (out)
        *out = nullptr;
    // Description indexes count from 1, so index 3 is looked up as "[2]". A chunk beyond the table
    // yields 0 and is refused like a missing index.
    const uint32_t sdi = chunk < t->chunks.size() ? t->chunks[chunk].sampleDescriptionIndex : 0;
    if (sdi == 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "invalid SampleEntry index (track[Id 0x%x])", t->trackId);
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    Mp4Box* entry = t->stsd ? MP4_FindBox(t->stsd, "[%u]", sdi - 1) : nullptr;
    if (!entry || !entry->data) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "cannot find SampleEntry (track[Id 0x%x])", t->trackId);
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    t->sampleEntry = entry;
    uint32_t type = entry->type;
    // A protected entry carries a substitute type and keeps the real one in frma: encv with frma
    // avc1 is handled as avc1. The type is also written back to the entry, so later readers of the
    // box see the real one.
    if (const Mp4Frma* frma = Child<Mp4Frma>(entry, "sinf/frma")) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN, "Original Format Box: %s",
                 Mp4TypeText(frma->format).constData());
        type = frma->format;
        entry->type = type;
    }
    // The byte order flag may sit inside wave or directly in the entry; without either, samples
    // count as big-endian.
    const Mp4Enda* enda = Child<Mp4Enda>(entry, "wave/enda");
    if (!enda)
        enda = Child<Mp4Enda>(entry, "enda");
    const bool littleEndian = enda && enda->littleEndian == 1;
    Mp4SampleSoun* soun = entry->Data<Mp4SampleSoun>();
    Mp4SampleVide* vide = entry->Data<Mp4SampleVide>();
    EsFormat& f = t->format;
    // This has to precede the audio fields below, which read the sample size and version it may
    // change.
    if (f.category == AUDIO_ES && soun)
        FixAudioSampleSize(t, type, soun);
    if (f.category == VIDEO_ES && vide) {
        f.video.width = vide->width ? vide->width : t->displayWidth;
        f.video.height = vide->height ? vide->height : t->displayHeight;
        f.video.bitsPerPixel = vide->depth;
        if (t->displayWidth > 0 && t->displayHeight > 0 && vide->width != t->displayWidth) {
            // A 1440x1080 picture shown at 1920x1080 gets 1920 * 432000 / 1080 = 768000, which is
            // 16/9 of 432000, and a sample ratio of 2073600:1555200, or 4:3. The product is taken
            // in 64 bits because widths from 4972 up would overflow 32.
            f.video.aspect = int(int64_t(t->displayWidth) * 432000 / t->displayHeight);
            f.video.sarNum = t->displayWidth * f.video.height;
            f.video.sarDen = t->displayHeight * f.video.width;
        }
        f.video.visibleWidth = f.video.width;
        f.video.visibleHeight = f.video.height;
        TrackFrameRate(*t, &f, sdi, chunk);
    }
    if (f.category == AUDIO_ES && soun) {
        f.audio.channels = soun->channelCount & 0xFF;
        f.audio.sampleRate = soun->sampleRateHi;
        f.bitrate = int(int64_t(soun->sampleRateHi) * soun->sampleSize * soun->channelCount);
        f.audio.bitsPerSample = soun->sampleSize;
        // Reached by entries that FixAudioSampleSize left at version 1, for example with a
        // constant size of 4 and no packet length. With a sample size of 0 the packet fields are
        // not required.
        if (t->sampleSize != 0 && soun->version == 1 && soun->samplesPerPacket == 0) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Invalid sample per packet value for qt_version 1");
            return MediaStatus::DEMUX_NO_MODULE;
        }
    }
    // Runs after the sample rate is stored above, because for PCM with a rate of 0 it replaces
    // that value with the timescale.
    f.codec = CodecOfEntry(t, type, littleEndian, soun);
    if (type == Mp4Type("ac-3")) {
        if (const Mp4Dac3* dac3 = Child<Mp4Dac3>(entry, "dac3")) {
            f.audio.channels = 0;
            // Code 14 gives 384 * 1000 = 384000 bit/s. A code past the table's last index, 18,
            // leaves the rate at 0 instead of reading beyond it.
            f.bitrate = dac3->bitrateCode <= 18 ? kAc3Bitrates[dac3->bitrateCode] * 1000 : 0;
            f.audio.bitsPerSample = 0;
        }
    }
    const Mp4Esds* esds = Child<Mp4Esds>(entry, "esds");
    if (!esds)
        esds = Child<Mp4Esds>(entry, "wave/esds");
    // An esds without a decoder configuration is treated as if there were none.
    if (esds && esds->hasDecoderConfig)
        CodecOfObjectType(t, *esds);
    else
        ExtraWithoutEsds(t, type, entry, soun, vide);
    // Without an out pointer the call just refreshes the track's format and builds no decoder.
    if (!out)
        return MediaStatus::DEMUX_OK;
    ES* es = new ES(t->registry);
    if (es->CreateDecoder(f) != 0) {
        delete es;
        return MediaStatus::DEMUX_NO_MODULE;
    }
    // Done after the decoder has been created, so a video track that fails to open does not become
    // the clock's master.
    if (f.category == VIDEO_ES && t->registry)
        t->registry->GetClock()->SetMasterEntry(Clock::VIDEO);
    *out = es;
    return MediaStatus::DEMUX_OK;
}
