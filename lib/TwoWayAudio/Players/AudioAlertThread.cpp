/*
 * Plays the server's alert sounds as they arrive in a multipart stream. The thread's run() opens
 * the stream, then its event loop fires a single-shot poll timer: each tick reads one part, feeds
 * its sound to the mixer and arms the next tick, while a failed read switches to the slower
 * reconnect timer. A stop raises the flag, aborts the read and quits the loop, in that order: the
 * flag tells an aborted read from a lost connection.
 */
#include "lib/TwoWayAudio/Players/AudioAlertThread.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/TwoWayAudio/Players/MuLawFeed.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include <QTimer>
#include <cstring>

namespace {
const char kAlertPath[] = "/webapi/entry.cgi?api=ULVO.Tarnwatch.ActionRule&method=SendData2Player&version=1";
// Has 13 characters; sizeof also counts the terminating zero, so the check below uses 14 - 1 = 13.
const char kNoContent[] = "TQWebClientAO";
} // namespace

// The timers are children of the worker, so moveToThread takes them along to the alert thread.
// Being single-shot, a poll is armed again only after its part is handled, and slow reads pile up
// no ticks.
AudioAlertWorker::AudioAlertWorker() : m_Decoded(MuLawFeed::DECODE_SAMPLES)
{
    m_pPoll = new QTimer(this);
    m_pPoll->setSingleShot(true);
    connect(m_pPoll, &QTimer::timeout, this, &AudioAlertWorker::SlotGetDataAndPlay);
    m_pReconnect = new QTimer(this);
    m_pReconnect->setSingleShot(true);
    connect(m_pReconnect, &QTimer::timeout, this, &AudioAlertWorker::Reconnect);
}

AudioAlertWorker::~AudioAlertWorker()
{
    ResetReader(nullptr);
}

// Takes ownership of reader; null just closes the stream. Because the flag is tested under the
// lock, a concurrent stop either is seen here or finds the new reader in AbortReader.
void AudioAlertWorker::ResetReader(MultipartFetch* reader)
{
    std::unique_ptr<MultipartFetch> old;
    {
        QMutexLocker lock(&m_ReaderLock);
        old = std::move(m_pReader);
        m_pReader.reset(reader);
        // A stop that came before this reader existed could not abort it.
        if (m_pReader && m_Stop)
            m_pReader->Abort();
        if (old)
            old->Abort();
    }
    // Closed outside the lock, so an AbortReader on the GUI thread does not wait for it.
    if (old)
        old->Close();
}

void AudioAlertWorker::AbortReader()
{
    QMutexLocker lock(&m_ReaderLock);
    if (m_pReader)
        m_pReader->Abort();
}

void AudioAlertWorker::StartPoll(int ms)
{
    m_pPoll->start(ms);
}

void AudioAlertWorker::Connect()
{
    UrlInfo info;
    info.protocol = QStringLiteral("http");
    info.host = GetLoginHost();
    info.port = GetLoginPort();
    info.secure = IsRecServerHttps(0);
    info.path = QString::fromLatin1(kAlertPath);
    ResetReader(new MultipartFetch(info, TIMEOUT_S));
}

void AudioAlertWorker::Disconnect()
{
    m_pPoll->stop();
    ResetReader(nullptr);
    AudioMixer::GetInstance()->EndAlert();
}

void AudioAlertWorker::OnThreadEnd()
{
    m_pReconnect->stop();
    Disconnect();
}

void AudioAlertWorker::Init()
{
    if (m_Stop)
        return;
    Connect();
    // A failure is only logged: the first poll follows anyway, and if its read fails too, that
    // arms the reconnect timer.
    if (m_pReader->TestConnect() != MultipartFetch::OK)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_INFO, "Audio Alert Thread Failed to Connect to Hb!");
    StartPoll(0);
}

void AudioAlertWorker::Reconnect()
{
    if (m_Stop)
        return;
    Connect();
    StartPoll(0);
}

void AudioAlertWorker::SlotGetDataAndPlay()
{
    if (m_Stop || !m_pReader)
        return;
    uint32_t length = 0;
    char type[512] = {0};
    if (m_pReader->NextPartInfo(&length, type, int(sizeof type)) != MultipartFetch::OK) {
        if (m_Stop) {
            // A stop aborted the read: the sound ends with the player.
            AudioMixer::GetInstance()->EndAlert();
            return;
        }
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Audio Alert Thread Failed to Connect to Hb!");
        AudioMixer::GetInstance()->EndAlert();
        m_pReconnect->start(RECONNECT_MS);
        return;
    }
    if (length == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "no return data.");
    } else if (length > uint32_t(MAX_PART_BYTES)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Alert sound part of %u bytes skipped (limit %d)",
                 length, MAX_PART_BYTES);
    } else {
        // The buffer only grows: after a 1000-byte part it holds 1001 bytes, and an 800-byte part
        // reuses them. The limit checked above keeps the conversion to int in range.
        if (m_Part.size() < int(length) + 1)
            m_Part.resize(int(length) + 1);
        auto* data = reinterpret_cast<uint8_t*>(m_Part.data());
        if (m_pReader->FetchContent(data, length) != MultipartFetch::OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR,
                     "Error on fetching content in play audio pattern.");
        } else if (length == sizeof kNoContent - 1 && memcmp(data, kNoContent, length) == 0) {
            // Compared by length, so the rest of a longer part before it in the buffer
            // does not hide the marker.
            AudioMixer::GetInstance()->EndAlert();
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG2, "No alert content");
        } else {
            AudioMixer* mixer = AudioMixer::GetInstance();
            MuLawFeed::Feed(
                data, int(length), m_Decoded.data(),
                [mixer](const void* pcm, int bytes) { return mixer->WriteAlertData(pcm, bytes); },
                [this] { return bool(m_Stop); });
        }
    }
    if (!m_Stop)
        StartPoll(POLL_MS);
}

AudioAlertThread::AudioAlertThread() : m_pWorker(new AudioAlertWorker)
{
    m_pWorker->moveToThread(this);
}

AudioAlertThread::~AudioAlertThread()
{
    m_pWorker->SetStop(true);
    // Joined even when it looks finished: a Stop may have let it end just now, and the
    // worker must not be deleted before the thread is done with it.
    QuitAndWait();
    // The worker's timer belongs to the ended thread; deleting it here is safe now.
    delete m_pWorker;
}

void AudioAlertThread::run()
{
    m_pWorker->Init();
    exec();
    m_pWorker->OnThreadEnd();
}

// The abort comes first because quit takes effect only once the current tick returns to the event
// loop, which a blocking read would delay. False means the thread is still running.
bool AudioAlertThread::QuitAndWait()
{
    m_pWorker->AbortReader();
    quit();
    if (wait(STOP_WAIT_MS))
        return true;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Audio alert thread did not end within %d ms",
             STOP_WAIT_MS);
    return false;
}

void AudioAlertThread::Start()
{
    if (isRunning()) {
        m_pWorker->SetStop(true);
        if (!QuitAndWait())
            return;
    }
    // Cleared only after the old run has been joined; earlier, that run could take the abort for a
    // lost connection and go on. If the join times out, the flag stays set.
    m_pWorker->SetStop(false);
    start(QThread::HighPriority);
}

void AudioAlertThread::Stop()
{
    // The thread closes the stream as it ends (run()).
    m_pWorker->SetStop(true);
    m_pWorker->AbortReader();
    quit();
}
