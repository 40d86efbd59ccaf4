/*
 * Receives a video recording over HTTP and hands it to one decoder picture by picture. Open
 * connects, reads the first picture, creates the decoder from the configuration the fetch object
 * holds, and sends that picture; Demux then handles one further part per call. ReadFrame and Send
 * are the shared steps, and a block belongs to this class until the decoder stream accepts it.
 * m_pFetch is created, aborted and deleted under m_Mutex because other threads may reach it during
 * a blocking read.
 */
#include "media/src/DemuxMpegFile.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/MpegFileFetch.h"

namespace {
constexpr int kTextBuffer = 64;
}

DemuxMpegFile::DemuxMpegFile(const QString& url, GlobalInfoBase* registry)
    : DemuxBase(QStringLiteral("DemuxMpegFile"), registry), m_Url(url)
{
    m_VideoFormat.Init(VIDEO_ES);
    RegisterModule();
}

DemuxMpegFile::~DemuxMpegFile()
{
    Close();
    UnregModule();
}

Block* DemuxMpegFile::ReadFrame(uint32_t length, bool* noMemory)
{
    *noMemory = false;
    Block* block = new Block(int(length));
    if (!block->m_pData) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Memory not enough");
        delete block;
        *noMemory = true;
        return nullptr;
    }
    // A failed read returns null with noMemory still false, which lets Demux tell a lost picture
    // from exhausted memory.
    if (m_pFetch->FetchContent(block->m_pData, length) != MpegFileFetch::OK) {
        delete block;
        return nullptr;
    }
    return block;
}

void DemuxMpegFile::Send(Block* block)
{
    UpdateFps();
    m_FpsCounter.AddFrame(static_cast<uint64_t>(GetCurrentMSecs()));
    block->m_FrameRate = m_FpsCounter.GetFPS();
    if (m_pClock)
        m_pClock->CorrectTime(block, Clock::VIDEO);
    // SendData takes the block over only when it returns 0; otherwise it is still owned here and
    // must be freed.
    if (!m_pVideoES || m_pVideoES->SendData(block) != 0)
        delete block;
}

int DemuxMpegFile::Open(StreamBase*)
{
    UrlInfo info;
    ParseUrl(&info, m_Url, false);
    if (!IsHttpUrl(info.protocol))
        return MediaStatus::DEMUX_NO_MODULE;
    {
        // The abort test and the creation share one lock: an AbortOpen that came earlier is seen
        // here, and a later one finds m_pFetch to abort.
        QMutexLocker lock(&m_Mutex);
        if (m_OpenAborted)
            return MediaStatus::DEMUX_ERROR;
        m_pFetch = new MpegFileFetch(info, 10);
    }
    // Every failure after the fetch object exists leaves through here. The pointer is cleared
    // under the lock so that a concurrent abort never reaches a deleted object.
    auto fail = [this](Block* block) {
        delete block;
        QMutexLocker lock(&m_Mutex);
        delete m_pFetch;
        m_pFetch = nullptr;
        return int(MediaStatus::DEMUX_ERROR);
    };
    if (m_pFetch->TestConnect() != MpegFileFetch::OK)
        return fail(nullptr);
    uint32_t length = 0;
    char text[kTextBuffer];
    if (m_pFetch->NextPartInfo(&length, text, kTextBuffer) != MpegFileFetch::OK)
        return fail(nullptr);
    if (length == 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Get NextPartInfo fail");
        return fail(nullptr);
    }
    bool noMemory = false;
    Block* block = ReadFrame(length, &noMemory);
    if (!block)
        return fail(nullptr);
    m_VideoFormat.Init(VIDEO_ES);
    m_VideoFormat.codec = FourCC::AVC1;
    m_VideoFormat.extra = m_pFetch->GetConfig();
    m_pVideoES = new ES(m_pRegistry);
    if (m_pVideoES->CreateDecoder(m_VideoFormat) != 0) {
        delete m_pVideoES;
        m_pVideoES = nullptr;
        return fail(block);
    }
    Send(block);
    if (m_pRegistry)
        m_pRegistry->SetNetworkSource(true);
    SetModReady();
    return MediaStatus::DEMUX_OK;
}

int DemuxMpegFile::Demux()
{
    if (!m_pFetch)
        return MediaStatus::DEMUX_ERROR;
    uint32_t length = 0;
    char text[kTextBuffer];
    if (m_pFetch->NextPartInfo(&length, text, kTextBuffer) != MpegFileFetch::OK)
        return MediaStatus::DEMUX_ERROR;
    if (length == 0)
        return MediaStatus::DEMUX_OK;
    bool noMemory = false;
    Block* block = ReadFrame(length, &noMemory);
    // Only lack of memory ends playback. A picture that could not be read is skipped, and the next
    // step asks for the next part.
    if (!block)
        return noMemory ? MediaStatus::DEMUX_ERROR : MediaStatus::DEMUX_OK;
    Send(block);
    CountBytes(int(length));
    return MediaStatus::DEMUX_OK;
}

int DemuxMpegFile::Close()
{
    {
        // Aborting first ends a pending read. The lock is released before ThreadStop because the
        // failure path of Open takes it on the demux thread.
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
    ClearReady();
    return MediaStatus::DEMUX_OK;
}

void DemuxMpegFile::AbortOpen()
{
    QMutexLocker lock(&m_Mutex);
    m_OpenAborted = true;
    if (m_pFetch)
        m_pFetch->Abort();
}

void DemuxMpegFile::CloseConnection()
{
    QMutexLocker lock(&m_Mutex);
    delete m_pFetch;
    m_pFetch = nullptr;
}

int DemuxMpegFile::StopDownstream()
{
    InterruptStreams({m_pVideoES});
    return MediaStatus::THREAD_OK;
}
