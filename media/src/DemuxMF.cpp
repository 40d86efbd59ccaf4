/*
 * Plays a multipart HTTP stream in which each part holds one picture, a piece of audio or both.
 * Open connects, takes the codecs from the first part's headers and creates a stream with a
 * decoder for each; after that each Demux call fetches one part and ProcessPart sends it on by
 * content type. A block is handed along until a queue accepts it or it is deleted. m_Mutex guards
 * the creation, abort and deletion of the fetch, as another thread may abort an Open that blocks.
 */
#include "media/src/DemuxMF.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include <cstring>

namespace {
constexpr int kTypeBuffer = 256;

// Reads the digits at the start and ignores what follows: "8000 Hz" gives 8000, and text without
// leading digits gives 0. The bound is tested before each step, so at most nine digits are taken
// and an int cannot overflow.
int LeadingNumber(const QString& text)
{
    int value = 0;
    const QString t = text.trimmed();
    for (int i = 0; i < t.size() && t.at(i).isDigit() && value < 100000000; ++i)
        value = value * 10 + t.at(i).digitValue();
    return value;
}

// G.711 carries no channel count or rate of its own and the decoder refuses to open
// without one: a stream whose audio configuration names neither is telephone audio,
// mono at 8000 Hz; what the configuration does name is kept.
void DefaultToTelephony(EsFormat* format)
{
    if (format->audio.channels <= 0)
        format->audio.channels = 1;
    if (format->audio.sampleRate <= 0)
        format->audio.sampleRate = 8000;
}

// Starts at the highest byte, the last one in memory, so the result does not depend on the
// machine's byte order.
uint64_t ReadLe64(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
} // namespace

DemuxMF::DemuxMF(const QString& url, GlobalInfoBase* registry)
    : DemuxBase(QStringLiteral("DemuxMF"), registry), m_Url(url)
{
    m_VideoFormat.Init(VIDEO_ES);
    m_AudioFormat.Init(AUDIO_ES);
    RegisterModule();
}

DemuxMF::~DemuxMF()
{
    // Closed here, while the members and overrides of this class still exist for the thread being
    // stopped.
    Close();
    UnregModule();
}

// "h264;pcmu" becomes H264 and PCMU. Without a semicolon, or with one right at the start, the
// whole value is taken as the video name.
void DemuxMF::SplitCodecHeader(const QString& value, QString* video, QString* audio)
{
    const int semi = value.indexOf(QLatin1Char(';'));
    if (semi <= 0) {
        *video = value.toUpper();
        audio->clear();
        return;
    }
    *video = value.left(semi).toUpper();
    *audio = value.mid(semi + 1).toUpper();
}

bool DemuxMF::VideoFormatFromToken(const QString& token, const QByteArray& config, int configSize, EsFormat* format)
{
    format->Init(VIDEO_ES);
    const QString t = token.toUpper();
    // The declared size and the bytes received both limit the data, so a declared size of 0 leaves
    // it empty.
    const QByteArray extra = config.left(qMax(0, qMin(configSize, config.size())));
    struct Row
    {
        const char* text;
        uint32_t codec;
        int packetized;
        bool extra;
    };
    static const Row kRows[] = {
        {"MPV", FourCC::MPGV, 1, false},    {"H263", FourCC::H263, 1, false},  {"H261", FourCC::H261, 1, false},
        {"H264", FourCC::H264, 0, true},    {"AVC1", FourCC::AVC1, 0, true},   {"JPEG", FourCC::MJPG, 1, false},
        {"MP4V-ES", FourCC::MP4V, 1, true}, {"MXPEG", FourCC::MXPG, 1, false}, {"H265", FourCC::HEVC, 0, true},
    };
    for (const Row& r : kRows) {
        // The name may stand anywhere in the token, and the first row that matches decides.
        if (t.contains(QLatin1String(r.text))) {
            format->codec = r.codec;
            format->packetized = r.packetized;
            if (r.extra)
                format->extra = extra;
            return true;
        }
    }
    // The format has been initialised but no codec set; SetupStreams then enters 0.
    return false;
}

bool DemuxMF::AudioFormatFromToken(const QString& token, const QByteArray& config, int configSize, uint32_t videoCodec,
                                   EsFormat* format)
{
    format->Init(AUDIO_ES);
    // The configuration text: channels|rate|rest, read up to its first zero byte.
    const int textEnd = config.indexOf('\0');
    // The text ends at the first zero byte because binary data may follow it. Offsets are
    // therefore kept relative to config and not to the text.
    const QByteArray text = textEnd >= 0 ? config.left(textEnd) : config;
    QString rest;
    int restOffset = 0;
    const int bar1 = text.indexOf('|');
    if (bar1 >= 0) {
        // "2|44100|" followed by data gives 2 channels, 44100 Hz and a restOffset of 1 + 1 + 5 + 1
        // = 8. With one bar the rate is left unset, and with none the whole text is the rest.
        format->audio.channels = LeadingNumber(QString::fromLatin1(text.left(bar1)));
        const QByteArray after = text.mid(bar1 + 1);
        const int bar2 = after.indexOf('|');
        if (bar2 >= 0) {
            format->audio.sampleRate = LeadingNumber(QString::fromLatin1(after.left(bar2)));
            rest = QString::fromLatin1(after.mid(bar2 + 1));
            restOffset = bar1 + 1 + bar2 + 1;
        } else {
            rest = QString::fromLatin1(after);
            restOffset = bar1 + 1;
        }
    } else {
        rest = QString::fromLatin1(text);
    }
    const QString t = token.toUpper();
    if (t.contains(QLatin1String("MPA"))) {
        format->codec = FourCC::MPGA;
        // MPEG audio, like AC-3 below, states its rate in each frame's header, so the configured
        // one is dropped.
        format->audio.sampleRate = 0;
    } else if (t.contains(QLatin1String("AC3"))) {
        format->codec = FourCC::A52;
        format->audio.sampleRate = 0;
    } else if (t.contains(QLatin1String("L16"))) {
        format->codec = FourCC::TWOS;
        format->audio.bitsPerSample = 16;
    } else if (t.contains(QLatin1String("L8"))) {
        format->codec = FourCC::ARAW;
        format->audio.bitsPerSample = 8;
    } else if (t.contains(QLatin1String("PCMU"))) {
        format->codec = FourCC::ULAW;
        DefaultToTelephony(format);
    } else if (t.contains(QLatin1String("PCMA"))) {
        format->codec = FourCC::ALAW;
        // Audio beside MxPEG video is fixed at 8000 Hz mono, whatever the configuration says.
        if (videoCodec == FourCC::MXPG) {
            format->audio.sampleRate = 8000;
            format->audio.channels = 1;
            format->audio.bitsPerSample = 8;
        }
        DefaultToTelephony(format);
    } else if (t.contains(QLatin1String("G726"))) {
        format->codec = FourCC::G726;
        format->audio.sampleRate = 8000;
        format->audio.channels = 1;
        static const struct
        {
            const char* prefix;
            int bitrate;
            int bits;
        } kRates[] = {{"40", 40000, 5}, {"32", 32000, 4}, {"24", 24000, 3}, {"16", 16000, 2}};
        // The rest names the bit rate in kbit/s, from which the sample size follows: 32000 bits
        // over 8000 samples are 4 bits each. An unknown number leaves both fields as they were
        // initialised.
        for (const auto& r : kRates) {
            if (rest.startsWith(QLatin1String(r.prefix))) {
                format->bitrate = r.bitrate;
                format->audio.bitsPerSample = r.bits;
                break;
            }
        }
    } else if (t.contains(QLatin1String("AMR-WB"))) {
        // Tested before plain AMR, whose name is contained in this one.
        format->codec = FourCC::SAWB;
    } else if (t.contains(QLatin1String("AMR"))) {
        format->codec = FourCC::SAMR;
    } else if (t.contains(QLatin1String("MP4A-LATM")) || t.contains(QLatin1String("MPEG4-GENERIC"))) {
        format->codec = FourCC::MP4A;
        // The AudioSpecificConfig follows the text part, never beyond the bytes received.
        const int limit = qMin(configSize, config.size());
        // The data starts behind the text's bars, at restOffset. If nothing was received beyond
        // that point, extra stays empty.
        if (limit > restOffset)
            format->extra = config.mid(restOffset, limit - restOffset);
    } else if (t.contains(QLatin1String("SPEEX"))) {
        format->codec = FourCC::SPXR;
        if (!rest.isEmpty())
            format->audio.sampleRate = LeadingNumber(rest);
    } else {
        return false;
    }
    return true;
}

// Creates the streams from the current part's headers, which must already have been read. Without
// a codec header the URL or the content type decides, and if neither does the stream is refused.
int DemuxMF::SetupStreams(const QString& contentType)
{
    QString codec = m_pFetch->GetPartHeader(QStringLiteral("codec"));
    // Kept for Open, which uses it to decide whether the first body is read there.
    m_HadCodecHeader = !codec.isEmpty();
    if (!m_HadCodecHeader) {
        if (m_Url.contains(QLatin1String("stream=MxPEG")))
            codec = QStringLiteral("MXPEG;PCMA");
        else if (contentType.toUpper().contains(QLatin1String("JPEG")))
            codec = QStringLiteral("JPEG");
        else
            return MediaStatus::DEMUX_ERROR;
    }
    QString video;
    QString audio;
    SplitCodecHeader(codec, &video, &audio);
    const int vdoSize = LeadingNumber(m_pFetch->GetPartHeader(QStringLiteral("vdo-extrasize")));
    const int adoSize = LeadingNumber(m_pFetch->GetPartHeader(QStringLiteral("ado-extrasize")));
    const QByteArray vdoData =
        QByteArray::fromBase64(m_pFetch->GetPartHeader(QStringLiteral("vdo-extradata")).toLatin1());
    const QByteArray adoData =
        QByteArray::fromBase64(m_pFetch->GetPartHeader(QStringLiteral("ado-extradata")).toLatin1());

    // Video comes first because the audio format depends on the video codec. A stream that already
    // exists is kept.
    if (!m_pVideoES && !video.isEmpty()) {
        EsFormat format;
        // An unknown name goes on as codec 0, and CreateDecoder decides whether that is accepted.
        if (!VideoFormatFromToken(video, vdoData, vdoSize, &format))
            format.codec = 0;
        m_VideoFormat = format;
        m_pVideoES = new ES(m_pRegistry);
        // Without a video decoder the setup fails, whereas a missing audio decoder below merely
        // leaves the stream silent.
        if (m_pVideoES->CreateDecoder(m_VideoFormat) != 0) {
            delete m_pVideoES;
            m_pVideoES = nullptr;
            return MediaStatus::DEMUX_NO_MODULE;
        }
    }
    if (!m_pAudioES && !audio.isEmpty()) {
        EsFormat format;
        if (!AudioFormatFromToken(audio, adoData, adoSize, m_VideoFormat.codec, &format))
            format.codec = 0;
        m_AudioFormat = format;
        m_pAudioES = new ES(m_pRegistry);
        if (m_pAudioES->CreateDecoder(m_AudioFormat) != 0) {
            delete m_pAudioES;
            m_pAudioES = nullptr;
        } else if (m_pClock) {
            // Audio becomes the master clock entry only once its decoder exists, since without one
            // nothing would drive it.
            m_pClock->SetMasterEntry(Clock::AUDIO);
        }
    }
    return MediaStatus::DEMUX_OK;
}

// Works from the URL given at construction and ignores the stream argument.
int DemuxMF::Open(StreamBase*)
{
    UrlInfo info;
    ParseUrl(&info, m_Url, true);
    if (!IsHttpUrl(info.protocol))
        return MediaStatus::DEMUX_NO_MODULE;
    {
        QMutexLocker lock(&m_Mutex);
        m_pFetch = new MultipartFetch(info, 10);
        // AbortOpen may have come before there was a fetch to abort. As both sides take the lock,
        // the request is either found here or reaches the new fetch directly.
        if (m_OpenAborted)
            m_pFetch->Abort();
    }
    if (m_pFetch->TestConnect() != MultipartFetch::OK)
        return MediaStatus::DEMUX_ERROR;
    uint32_t length = 0;
    char type[kTypeBuffer];
    if (m_pFetch->NextPartInfo(&length, type, kTypeBuffer) != MultipartFetch::OK)
        return MediaStatus::DEMUX_ERROR;
    const QString contentType = QString::fromLatin1(type);
    if (SetupStreams(contentType) != MediaStatus::DEMUX_OK)
        return MediaStatus::DEMUX_ERROR;
    // When the content type alone showed this to be JPEG, the first body is not read here, and the
    // source is not reported as a network one.
    if (m_HadCodecHeader || m_VideoFormat.codec != FourCC::MJPG) {
        if (length > 0) {
            Block* block = nullptr;
            if (ReadPartBody(length, &block) != BODY_READ)
                return MediaStatus::DEMUX_ERROR;
            ProcessPart(block, contentType);
        }
        CountBytes(static_cast<int>(length));
        if (m_pRegistry)
            m_pRegistry->SetNetworkSource(true);
    }
    SetModReady();
    return MediaStatus::DEMUX_OK;
}

// Gives the caller a filled block to own, or leaves *block null. The two failures are kept apart
// because Demux ends on lack of memory but goes on after a part that was cut off.
DemuxMF::BodyRead DemuxMF::ReadPartBody(uint32_t length, Block** block)
{
    *block = nullptr;
    Block* b = new Block(static_cast<int>(length));
    if (!b->m_pData) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Memory not enough");
        delete b;
        return BODY_NO_MEMORY;
    }
    if (m_pFetch->FetchContent(b->m_pData, length) != MultipartFetch::OK) {
        delete b;
        return BODY_CUT;
    }
    *block = b;
    return BODY_READ;
}

// Handles one part for each call. Failing to get the next part's header is an error, while an
// empty part is passed over.
int DemuxMF::Demux()
{
    if (!m_pFetch)
        return MediaStatus::DEMUX_ERROR;
    uint32_t length = 0;
    char type[kTypeBuffer];
    if (m_pFetch->NextPartInfo(&length, type, kTypeBuffer) != MultipartFetch::OK)
        return MediaStatus::DEMUX_ERROR;
    if (length == 0)
        return MediaStatus::DEMUX_OK;
    Block* block = nullptr;
    const BodyRead read = ReadPartBody(length, &block);
    if (read == BODY_NO_MEMORY)
        return MediaStatus::DEMUX_ERROR;
    if (read == BODY_CUT) // only this part is lost; the fetch connects again for the next
        return MediaStatus::DEMUX_OK;
    // The block is given away here, so the length from the part's header is used for the count.
    ProcessPart(block, QString::fromLatin1(type));
    CountBytes(static_cast<int>(length));
    return MediaStatus::DEMUX_OK;
}

void DemuxMF::SendVideo(Block* block)
{
    // Without a video stream the block is about to be deleted, so it is not counted in the frame
    // rates.
    if (m_pVideoES) {
        UpdateFps();
        m_FpsCounter.AddFrame(static_cast<uint64_t>(GetCurrentMSecs()));
        block->m_FrameRate = m_FpsCounter.GetFPS();
    }
    SendTo(m_pVideoES, Clock::VIDEO, block);
}

void DemuxMF::SendAudio(Block* block)
{
    SendTo(m_pAudioES, Clock::AUDIO, block);
}

// Takes over the block on all paths: it goes to the queue, or is deleted when there is no stream
// or the queue refuses it. The clock corrects it before sending, because afterwards it may already
// be in use by the decoder.
void DemuxMF::SendTo(ES* es, int entry, Block* block)
{
    if (!es) {
        delete block;
        return;
    }
    if (m_pClock)
        m_pClock->CorrectTime(block, entry);
    if (es->SendData(block) != 0)
        delete block;
}

// Takes over the block. An MxPEG part can hold a picture with audio behind it and is split in two;
// other parts go whole to video or audio, or are deleted when their type is neither.
void DemuxMF::ProcessPart(Block* block, const QString& contentType)
{
    const bool video = contentType.contains(QLatin1String("image"));
    const bool audio = contentType.contains(QLatin1String("audio"));
    if (video && m_VideoFormat.codec == FourCC::MXPG) {
        const uint8_t* p = block->m_pData;
        const int len = block->m_Length;
        Block* videoBlock = nullptr;
        bool skippedImg = false;
        // The bounds keep the reads below inside the block; the furthest is the 8-byte time that
        // ends at i + 20.
        for (int i = 0; i + 20 <= len && i <= len - 65; ++i) {
            // FF FE opens a JPEG comment. Its marker and length take 4 bytes, so the text to
            // compare starts at i + 4.
            if (p[i] != 0xFF || p[i + 1] != 0xFE)
                continue;
            if (!skippedImg && std::memcmp(p + i + 4, "#:M1IMG", 7) == 0) {
                skippedImg = true;
                // With the loop's own step this makes 11: marker, length and the seven characters
                // just compared.
                i += 10;
                continue;
            }
            if (std::memcmp(p + i + 4, "MXF\0", 4) == 0) {
                // The time stands 8 bytes behind the tag, in microseconds. If no such comment is
                // found videoBlock stays null and no picture is sent from this part.
                const uint64_t ts = ReadLe64(p + i + 12);
                block->m_Pts = static_cast<int64_t>(ts);
                block->m_Time = static_cast<int64_t>(ts / 1000);
                videoBlock = block;
                break;
            }
        }
        Block* audioBlock = nullptr;
        // Searches backwards for the picture's end marker, FF D9, directly followed by the audio
        // segment's FF ED. The audio lies at the end of the part, so this avoids going through the
        // picture data.
        for (int j = len - 16; j >= 64; --j) {
            if (p[j] == 0xFF && p[j + 1] == 0xD9 && p[j + 2] == 0xFF && p[j + 3] == 0xED) {
                const int imageEnd = j + 2;
                // The segment needs its 16 header bytes and at least one byte of sound. In a part
                // of 1000 bytes with imageEnd at 600, the time is read at 608 and the audio runs
                // from 616, which makes 384 bytes.
                if (imageEnd + 16 < len) {
                    const uint64_t ts = ReadLe64(p + imageEnd + 8);
                    const int audioLen = len - (imageEnd + 16);
                    if (videoBlock) {
                        audioBlock = new Block(audioLen, p + imageEnd + 16);
                        // The picture now ends with its own end marker, and the audio behind it is
                        // no longer sent to the video decoder.
                        videoBlock->m_Length = imageEnd;
                    } else {
                        // There is no picture to send, so the block itself carries the audio.
                        // Source and target can overlap, which is why this is memmove.
                        std::memmove(block->m_pData, p + imageEnd + 16, static_cast<size_t>(audioLen));
                        block->m_Length = audioLen;
                        audioBlock = block;
                    }
                    audioBlock->m_Pts = static_cast<int64_t>(ts);
                    audioBlock->m_Time = static_cast<int64_t>(ts / 1000);
                }
                break;
            }
        }
        // Both blocks are complete before the first is sent, since the picture's block may be gone
        // once the video queue has it.
        if (videoBlock)
            SendVideo(videoBlock);
        if (audioBlock)
            SendAudio(audioBlock);
        // Neither stream received the original block, so it is still owned here.
        if (!videoBlock && audioBlock != block)
            delete block;
        return;
    }
    bool ok = false;
    const qlonglong ts = m_pFetch ? m_pFetch->GetPartHeader(QStringLiteral("timestamp")).trimmed().toLongLong(&ok) : 0;
    // A missing or unreadable timestamp counts as 0.
    block->m_Pts = ok ? ts : 0;
    // Consumers take a block's time in milliseconds.
    block->m_Time = block->m_Pts / 1000;
    if (video)
        SendVideo(block);
    else if (audio)
        SendAudio(block);
    else
        delete block;
}

// Aborting first makes a fetch that blocks return, so that the thread can stop. The lock is not
// held during ThreadStop, because Open takes it on the demux thread and the two would wait for
// each other. The fetch and the streams go after that, when the thread no longer uses them. The
// pointers are set to null, so a second call finds nothing to delete.
int DemuxMF::Close()
{
    {
        QMutexLocker lock(&m_Mutex);
        if (m_pFetch)
            m_pFetch->Abort();
    }
    ThreadStop();
    {
        QMutexLocker lock(&m_Mutex);
        delete m_pFetch;
        m_pFetch = nullptr;
    }
    delete m_pVideoES;
    m_pVideoES = nullptr;
    delete m_pAudioES;
    m_pAudioES = nullptr;
    ClearReady();
    return MediaStatus::DEMUX_OK;
}

void DemuxMF::AbortOpen()
{
    QMutexLocker lock(&m_Mutex);
    // Remembered for an Open that has not created its fetch yet.
    m_OpenAborted = true;
    if (m_pFetch)
        m_pFetch->Abort();
}

// Drops the connection but keeps the streams and decoders; a later Demux call then returns an
// error. Must not run while Open or Demux is using the fetch, as they do so without holding the
// lock.
void DemuxMF::CloseConnection()
{
    QMutexLocker lock(&m_Mutex);
    delete m_pFetch;
    m_pFetch = nullptr;
}

// Aborts each queue before interrupting the decoder behind it, so that a decoder waiting for data
// is released too.
int DemuxMF::StopDownstream()
{
    for (ES* es : {m_pVideoES, m_pAudioES}) {
        if (!es)
            continue;
        es->GetQueue()->Abort(BlockFifo::INTERRUPTED);
        if (es->GetDecoder())
            es->GetDecoder()->InterruptThread();
    }
    return MediaStatus::THREAD_OK;
}
