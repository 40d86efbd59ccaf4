/*
 * Maps a stream's FourCC to an FFmpeg codec id through a fixed table, and holds the process-wide
 * locks around the codec library. A lookup hands out a pointer into the table, which stays valid
 * for the life of the process, so nobody frees it and threads may read it at the same time. Two
 * separate mutexes are handed to callers, who lock them themselves, and registration runs its
 * one-time step under a third.
 */
#include "media/src/FfmpegCodecMap.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/FourCC.h"

namespace {
// Reads exactly four characters of the literal, so shorter codes are padded with spaces, as in
// "aac " and "s8  ". With "s8" alone, s[3] would lie beyond the terminating zero.
#define FCC(s) MakeFourCC(s[0], s[1], s[2], s[3])
// Video rows come first, then audio rows. Several codes lead to the same codec, and each spelling
// in upper or lower case needs a row of its own: "DIV3" and "div3" are two rows for one codec. The
// type must agree with the codec id, as nothing here checks it.
const FfmpegCodecEntry kTable[] = {
    {FCC("MJPG"), AV_CODEC_ID_MJPEG, 1, "MJPEG Video"},
    {FCC("jpeg"), AV_CODEC_ID_MJPEG, 1, "MJPEG Video"},
    {FCC("DIVX"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("divx"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("MP4S"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("mp4s"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("mp4v"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("M4S2"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("m4s2"), AV_CODEC_ID_MPEG4, 1, "MPEG-4 Video"},
    {FCC("DIV1"), AV_CODEC_ID_MSMPEG4V1, 1, "MS MPEG-4 Video v1"},
    {FCC("div1"), AV_CODEC_ID_MSMPEG4V1, 1, "MS MPEG-4 Video v1"},
    {FCC("MPG4"), AV_CODEC_ID_MSMPEG4V1, 1, "MS MPEG-4 Video v1"},
    {FCC("mpg4"), AV_CODEC_ID_MSMPEG4V1, 1, "MS MPEG-4 Video v1"},
    {FCC("mp41"), AV_CODEC_ID_MSMPEG4V1, 1, "MS MPEG-4 Video v1"},
    {FCC("DIV2"), AV_CODEC_ID_MSMPEG4V2, 1, "MS MPEG-4 Video v2"},
    {FCC("div2"), AV_CODEC_ID_MSMPEG4V2, 1, "MS MPEG-4 Video v2"},
    {FCC("MP42"), AV_CODEC_ID_MSMPEG4V2, 1, "MS MPEG-4 Video v2"},
    {FCC("mp42"), AV_CODEC_ID_MSMPEG4V2, 1, "MS MPEG-4 Video v2"},
    {FCC("MPG3"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("mpg3"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("div3"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("MP43"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("mp43"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("DIV3"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("DIV4"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("div4"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("DIV5"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("div5"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("DIV6"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("div6"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("COL1"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("col1"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("COL0"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("col0"), AV_CODEC_ID_MSMPEG4V3, 1, "MS MPEG-4 Video v3"},
    {FCC("h264"), AV_CODEC_ID_H264, 1, "H264 - MPEG-4 AVC (part 10)"},
    {FCC("H264"), AV_CODEC_ID_H264, 1, "H264 - MPEG-4 AVC (part 10)"},
    {FCC("x264"), AV_CODEC_ID_H264, 1, "H264 - MPEG-4 AVC (part 10)"},
    {FCC("X264"), AV_CODEC_ID_H264, 1, "H264 - MPEG-4 AVC (part 10)"},
    {FCC("avc1"), AV_CODEC_ID_H264, 1, "H264 - MPEG-4 AVC (part 10)"},
    {FCC("AVC1"), AV_CODEC_ID_H264, 1, "H264 - MPEG-4 AVC (part 10)"},
    {FCC("VSSH"), AV_CODEC_ID_H264, 1, "Vanguard VSS H264"},
    {FCC("VSSW"), AV_CODEC_ID_H264, 1, "Vanguard VSS H264"},
    {FCC("vssh"), AV_CODEC_ID_H264, 1, "Vanguard VSS H264"},
    {FCC("DAVC"), AV_CODEC_ID_H264, 1, "Dicas MPEGable H.264/MPEG-4 AVC"},
    {FCC("davc"), AV_CODEC_ID_H264, 1, "Dicas MPEGable H.264/MPEG-4 AVC"},
    {FCC("D263"), AV_CODEC_ID_H263, 1, "DEC H263"},
    {FCC("H263"), AV_CODEC_ID_H263, 1, "H263"},
    {FCC("h263"), AV_CODEC_ID_H263, 1, "H263"},
    {FCC("L263"), AV_CODEC_ID_H263, 1, "LEAD H263"},
    {FCC("s263"), AV_CODEC_ID_H263, 1, "H263"},
    {FCC("S263"), AV_CODEC_ID_H263, 1, "H263"},
    {FCC("M263"), AV_CODEC_ID_H263, 1, "Microsoft H263"},
    {FCC("X263"), AV_CODEC_ID_H263, 1, "Xirlink H263"},
    {FCC("VX1K"), AV_CODEC_ID_H263, 1, "H263"},
    {FCC("I263"), AV_CODEC_ID_H263I, 1, "I263.I"},
    {FCC("i263"), AV_CODEC_ID_H263I, 1, "I263.I"},
    {FCC("viv1"), AV_CODEC_ID_H263P, 1, "H263+"},
    {FCC("vivO"), AV_CODEC_ID_H263P, 1, "H263+"},
    {FCC("viv2"), AV_CODEC_ID_H263P, 1, "H263+"},
    {FCC("U263"), AV_CODEC_ID_H263P, 1, "UB H263+"},
    {FCC("ILVR"), AV_CODEC_ID_H263P, 1, "ITU H263+"},
    {FCC("MXPG"), AV_CODEC_ID_MXPEG, 1, "MXPEG"},
    {FCC("hevc"), AV_CODEC_ID_HEVC, 1, "H265 - HEVC"},
    {FCC("hev1"), AV_CODEC_ID_HEVC, 1, "H265 - HEV1"},
    {FCC("hvc1"), AV_CODEC_ID_HEVC, 1, "H265 - HVC1"},
    {FCC("mp4a"), AV_CODEC_ID_AAC, 2, "MPEG AAC Audio"},
    {FCC("aac "), AV_CODEC_ID_AAC, 2, "MPEG AAC Audio"},
    {FCC("ADEA"), AV_CODEC_ID_ADPCM_EA, 2, "EA ADPCM Audio"},
    {FCC("g726"), AV_CODEC_ID_ADPCM_G726, 2, "G.726 ADPCM Audio"},
    {FCC("samr"), AV_CODEC_ID_AMR_NB, 2, "AMR narrow band"},
    {FCC("sawb"), AV_CODEC_ID_AMR_WB, 2, "AMR wide band"},
    {FCC("alac"), AV_CODEC_ID_ALAC, 2, "Apple Lossless Audio Codec"},
    {FCC("gsm "), AV_CODEC_ID_GSM, 2, "GSM Audio"},
    {FCC("agsm"), AV_CODEC_ID_GSM_MS, 2, "Microsoft GSM Audio"},
    {FCC("s8  "), AV_CODEC_ID_PCM_S8, 2, "PCM S8"},
    {FCC("u8  "), AV_CODEC_ID_PCM_U8, 2, "PCM U8"},
    {FCC("s16l"), AV_CODEC_ID_PCM_S16LE, 2, "PCM S16 LE"},
    {FCC("s16b"), AV_CODEC_ID_PCM_S16BE, 2, "PCM S16 BE"},
    {FCC("u16l"), AV_CODEC_ID_PCM_U16LE, 2, "PCM U16 LE"},
    {FCC("u16b"), AV_CODEC_ID_PCM_U16BE, 2, "PCM U16 BE"},
    {FCC("twos"), AV_CODEC_ID_PCM_S16BE, 2, "PCM S16 BE"},
    {FCC("s24l"), AV_CODEC_ID_PCM_S24LE, 2, "PCM S24 LE"},
    {FCC("s24b"), AV_CODEC_ID_PCM_S24BE, 2, "PCM S24 BE"},
    {FCC("u24l"), AV_CODEC_ID_PCM_U24LE, 2, "PCM U24 LE"},
    {FCC("u24b"), AV_CODEC_ID_PCM_U24BE, 2, "PCM U24 BE"},
    {FCC("s32l"), AV_CODEC_ID_PCM_S32LE, 2, "PCM S32 LE"},
    {FCC("s32b"), AV_CODEC_ID_PCM_S32BE, 2, "PCM S32 BE"},
    {FCC("u32l"), AV_CODEC_ID_PCM_U32LE, 2, "PCM U32 LE"},
    {FCC("u32b"), AV_CODEC_ID_PCM_U32BE, 2, "PCM U32 BE"},
    {FCC("alaw"), AV_CODEC_ID_PCM_ALAW, 2, "PCM ALAW"},
    {FCC("ulaw"), AV_CODEC_ID_PCM_MULAW, 2, "PCM ULAW"},
    {FCC("daud"), AV_CODEC_ID_PCM_S24DAUD, 2, "PCM ULAW"},
};
#undef FCC
constexpr int kTableSize = sizeof(kTable) / sizeof(kTable[0]);
// Adding or removing a row stops the build until this number is changed with it.
static_assert(kTableSize == 92, "the codec map has 92 rows");

QMutex g_RegisterLock;
bool g_Registered = false;
} // namespace

// Callers have to expect null. A format whose codec is still 0 gets it too, since each row's code
// is built from four non-zero characters.
const FfmpegCodecEntry* GetFfmpegCodec(uint32_t fourcc)
{
    // Scanning from the top means that the upper of two rows with the same code would win.
    for (const FfmpegCodecEntry& e : kTable) {
        if (e.fourcc == fourcc)
            return &e;
    }
    // Takes the code apart from the lowest byte up, the reverse of MakeFourCC, so it prints in
    // reading order: FourCC::H261, which has no row, is 0x31363248 and appears as 'H261'.
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "4CC: '%c%c%c%c' is not supported",
             static_cast<char>(fourcc & 0xFF), static_cast<char>((fourcc >> 8) & 0xFF),
             static_cast<char>((fourcc >> 16) & 0xFF), static_cast<char>((fourcc >> 24) & 0xFF));
    return nullptr;
}

int FfmpegCodecTableSize()
{
    return kTableSize;
}

// The array decays to a pointer to its first row and has no end marker, so a loop over it needs
// FfmpegCodecTableSize().
const FfmpegCodecEntry* FfmpegCodecTable()
{
    return kTable;
}

void RegisterFfmpegCodecs()
{
    // FFmpeg 5 registers its codecs by itself; the lock and done flag stay so start-up
    // keeps one place where the codec library is prepared once per process.
    QMutexLocker lock(&g_RegisterLock);
    // Tested and set under the lock, so of two threads arriving together only one gets past this
    // check.
    if (g_Registered)
        return;
    g_Registered = true;
}

// The mutex is built on the first call, in a thread-safe way, so it is usable even before main
// starts. It is not recursive: a thread that holds it and locks it again would block itself.
QMutex& VideoCodecLock()
{
    static QMutex lock;
    return lock;
}

// Separate from the video lock, so opening an audio codec does not wait for a video codec.
QMutex& AudioCodecLock()
{
    static QMutex lock;
    return lock;
}
