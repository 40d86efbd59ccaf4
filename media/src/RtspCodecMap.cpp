/*
 * Translates the codec parameters libavcodec holds for an RTSP medium into the player's EsFormat.
 * Both functions initialise the format first and then pick the codec by id, so after a false
 * return the format is only partly filled and not to be used. Configuration bytes are copied over
 * just for the codecs whose case asks for them.
 */
#include "media/src/RtspCodecMap.h"
#include "media/src/EsFormat.h"
#include "media/src/FourCC.h"
extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {
// The QByteArray takes its own copy, so the format does not depend on the lifetime of par. Missing
// or empty data gives an empty array.
QByteArray Extradata(const AVCodecParameters* par)
{
    if (!par->extradata || par->extradata_size <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(par->extradata), par->extradata_size);
}
} // namespace

bool RtspVideoFormat(const AVCodecParameters* par, EsFormat* format)
{
    format->Init(VIDEO_ES);
    switch (par->codec_id) {
    case AV_CODEC_ID_MPEG1VIDEO:
    case AV_CODEC_ID_MPEG2VIDEO:
        format->codec = FourCC::MPGV;
        break;
    case AV_CODEC_ID_H263:
    case AV_CODEC_ID_H263P:
        format->codec = FourCC::H263;
        break;
    case AV_CODEC_ID_H261:
        format->codec = FourCC::H261;
        break;
    case AV_CODEC_ID_H264:
        // Parameter sets of the description, already in start-code form.
        format->codec = FourCC::H264;
        format->extra = Extradata(par);
        break;
    case AV_CODEC_ID_HEVC:
        format->codec = FourCC::HEVC;
        format->extra = Extradata(par);
        break;
    case AV_CODEC_ID_MJPEG:
        // Whole pictures: they go to the decoder as they come.
        format->codec = FourCC::MJPG;
        format->packetized = 0;
        break;
    case AV_CODEC_ID_MPEG4:
        format->codec = FourCC::MP4V;
        format->extra = Extradata(par);
        break;
    default:
        return false;
    }
    // Copied as the library reports them, without a check; a size it does not know passes through
    // unchanged.
    format->video.width = par->width;
    format->video.height = par->height;
    return true;
}

bool RtspAudioFormat(const AVCodecParameters* par, EsFormat* format)
{
    format->Init(AUDIO_ES);
    // A description without a channel count means one channel.
    format->audio.channels = par->ch_layout.nb_channels > 0 ? par->ch_layout.nb_channels : 1;
    format->audio.sampleRate = par->sample_rate;
    switch (par->codec_id) {
    case AV_CODEC_ID_MP2:
    case AV_CODEC_ID_MP3:
        format->codec = FourCC::MPGA;
        // MPEG audio and AC-3 frames carry their sample rate in their own headers, so the rate of
        // the description is not kept.
        format->audio.sampleRate = 0;
        break;
    case AV_CODEC_ID_AC3:
        format->codec = FourCC::A52;
        format->audio.sampleRate = 0;
        break;
    case AV_CODEC_ID_PCM_S16BE:
        format->codec = FourCC::TWOS;
        format->audio.bitsPerSample = 16;
        break;
    case AV_CODEC_ID_PCM_U8:
        format->codec = FourCC::ARAW;
        format->audio.bitsPerSample = 8;
        break;
    case AV_CODEC_ID_PCM_MULAW:
        format->codec = FourCC::ULAW;
        break;
    case AV_CODEC_ID_PCM_ALAW:
        format->codec = FourCC::ALAW;
        break;
    case AV_CODEC_ID_ADPCM_G726:
    case AV_CODEC_ID_ADPCM_G726LE: {
        format->codec = FourCC::G726;
        format->audio.sampleRate = 8000;
        format->audio.channels = 1;
        // G.726 codes each sample in 2 to 5 bits at 8 kHz. A value outside that range reads as 4:
        // 0 gives 4 bits and 4 * 8000 = 32000 bit/s, while 5 is kept and gives 40000.
        int bits = par->bits_per_coded_sample;
        if (bits < 2 || bits > 5)
            bits = 4;
        format->audio.bitsPerSample = bits;
        format->bitrate = bits * 8000;
        break;
    }
    case AV_CODEC_ID_AMR_NB:
        format->codec = FourCC::SAMR;
        break;
    case AV_CODEC_ID_AMR_WB:
        format->codec = FourCC::SAWB;
        break;
    case AV_CODEC_ID_AAC:
    case AV_CODEC_ID_AAC_LATM:
        // The AudioSpecificConfig of the description; frames arrive as raw AAC.
        format->codec = FourCC::MP4A;
        format->extra = Extradata(par);
        break;
    case AV_CODEC_ID_SPEEX:
        format->codec = FourCC::SPXR;
        // Speex without a stated rate is taken as narrowband, 8000 Hz; a given rate stays.
        if (format->audio.sampleRate == 0)
            format->audio.sampleRate = 8000;
        break;
    default:
        return false;
    }
    return true;
}
