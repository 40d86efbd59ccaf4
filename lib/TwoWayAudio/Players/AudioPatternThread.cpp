#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "lib/TwoWayAudio/Players/MuLawFeed.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <utility>

namespace {
const QString kWebApi = QStringLiteral("/webapi/") + QString(55, QLatin1Char('_')) + QStringLiteral("entry.cgi");

// The file name as it goes between quotes into the request target: JSON-escaped, so it
// stays one string value. The HTTP client percent-encodes each query value it finds
// between "=" and "&", byte by byte of Latin-1: an ampersand and every character beyond
// ASCII are written as JSON escapes, so the value reaches the server whole and exact.
QString FileNameForTarget(const QString& name)
{
    const QByteArray json = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
    const QString escaped = QString::fromUtf8(json.mid(2, json.size() - 4));
    QString text;
    text.reserve(escaped.size());
    for (const QChar c : escaped) {
        if (c.unicode() < 0x80 && c != QLatin1Char('&'))
            text.append(c);
        else
            text.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    return text;
}
} // namespace

AudioPatternThread* AudioPatternThread::Instance()
{
    static QMutex creation;
    static std::atomic<AudioPatternThread*> instance{nullptr};
    return GetOrCreateUnderLock(instance, creation, [] {
        auto* player = new AudioPatternThread();
        // Owner widgets and windows signal it on the GUI thread, whoever asked first.
        QCoreApplication* app = QCoreApplication::instance();
        if (app && player->thread() != app->thread())
            player->moveToThread(app->thread());
        return player;
    });
}

AudioPatternThread::AudioPatternThread() : m_Decoded(MuLawFeed::DECODE_SAMPLES)
{
    // Queued to the GUI thread, where a start deferred by Restart is made.
    connect(this, &QThread::finished, this, &AudioPatternThread::SlotRunFinished);
}

AudioPatternThread::~AudioPatternThread() = default;

QString AudioPatternThread::MakePatternPath(const AudioPatternPlayInfo& info)
{
    const QString name = FileNameForTarget(info.fileName);
    if (info.hbId == 0)
        return kWebApi +
               QStringLiteral(
                   "?api=ULVO.Tarnwatch.AudioPattern&version=1&method=PlayPattern&fileName=\"%1\"&isDefault=%2&id=%3")
                   .arg(name)
                   .arg(info.isDefault ? 1 : 0)
                   .arg(info.id);
    return kWebApi + QStringLiteral(
                         "?api=ULVO.Tarnwatch.CMS&method=Redirect&version=1&hbId=%1&isMFStream=true&webAPI={\"api\":"
                         "\"ULVO.Tarnwatch.AudioPattern\",\"version\":1,\"method\":\"PlayPattern\",\"fileName\":\"%2\","
                         "\"isDefault\":%3,\"id\":%4}")
                         .arg(info.hbId)
                         .arg(name)
                         .arg(info.isDefault ? 1 : 0)
                         .arg(info.id);
}

UrlInfo AudioPatternThread::CreateUrlInfo() const
{
    AudioPatternPlayInfo info;
    {
        QMutexLocker lock(&m_Lock);
        info = m_Info;
    }
    UrlInfo url;
    url.protocol = QStringLiteral("http");
    url.host = GetLoginHost();
    url.port = GetLoginPort();
    url.secure = IsRecServerHttps(0);
    url.path = MakePatternPath(info);
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "strPath: %s", qUtf8Printable(url.path));
    return url;
}

QWidget* AudioPatternThread::GetOwner() const
{
    QMutexLocker lock(&m_Lock);
    return m_pOwner.data();
}

void AudioPatternThread::SetPatternInfo(QWidget* owner, const AudioPatternPlayInfo& info)
{
    if (!owner) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Widget for playing audio pattern is nullptr");
        return;
    }
    DropOwner();
    UlvoBaseWindow* window = GetParentBaseWin(owner);
    QMutexLocker lock(&m_Lock);
    m_Info = info;
    m_pOwner = owner;
    m_pWindow = window;
    m_OwnerGone = connect(owner, &QObject::destroyed, this, &AudioPatternThread::SlotStop);
    if (window)
        m_WindowClosed = connect(window, &UlvoBaseWindow::SigClose, this, &AudioPatternThread::SlotStop);
}

void AudioPatternThread::DropOwner()
{
    QMutexLocker lock(&m_Lock);
    disconnect(m_OwnerGone);
    disconnect(m_WindowClosed);
    m_pOwner = nullptr;
    m_pWindow = nullptr;
}

void AudioPatternThread::AbortReader()
{
    QMutexLocker lock(&m_Lock);
    if (m_pReader)
        m_pReader->Abort();
}

void AudioPatternThread::Restart()
{
    // A play that nobody stopped ends here, as a new request always ends the old one.
    if (isRunning() && !m_Stopped.exchange(true))
        emit SigAudioStop();
    if (isRunning() || m_StartPending) {
        // Never waited for: the run ends by itself once its reader is aborted and its loop
        // asked to quit, and SlotRunFinished starts the play set now. Requests until then
        // only change the pattern that play takes.
        AbortReader();
        quit();
        m_StartPending = true;
        return;
    }
    Begin();
}

void AudioPatternThread::SlotRunFinished()
{
    // A run that Restart found still going has ended: its deferred play begins, unless a
    // Restart found the thread idle meanwhile and began it already.
    if (!m_StartPending || isRunning())
        return;
    m_StartPending = false;
    Begin();
}

void AudioPatternThread::Begin()
{
    // Cleared here rather than in run, so that a stop arriving before run begins holds.
    m_Stopped = false;
    start(QThread::HighPriority);
}

void AudioPatternThread::StopFor(QWidget* owner)
{
    if (owner && owner != GetOwner())
        return;
    SlotStop();
}

void AudioPatternThread::SlotStop()
{
    // A play still waiting for the run before it ends before it began.
    EndPlay(std::exchange(m_StartPending, false));
}

void AudioPatternThread::EndPlay(bool startCalledOff)
{
    if (!m_Stopped.exchange(true) || startCalledOff) {
        emit SigAudioStop();
        DropOwner();
    }
    AbortReader();
    AudioMixer* mixer = AudioMixer::GetInstance();
    mixer->EndPattern();
    mixer->DropPatternData();
    quit();
}

void AudioPatternThread::run()
{
    QPointer<QWidget> runOwner;
    {
        QMutexLocker lock(&m_Lock);
        m_DefaultPattern = m_Info.isDefault;
        runOwner = m_pOwner;
    }
    const UrlInfo url = CreateUrlInfo();
    int lengthMs = 0;
    {
        QMutexLocker lock(&m_Lock);
        lengthMs = m_Info.length * 1000;
        m_pReader.reset(new MultipartFetch(url, TIMEOUT_S));
        if (m_Stopped)
            m_pReader->Abort();
    }
    if (!m_Stopped && m_pReader->TestConnect() == MultipartFetch::OK) {
        m_pPoll = new QTimer;
        m_pPoll->setSingleShot(true);
        connect(m_pPoll, &QTimer::timeout, this, &AudioPatternThread::SlotFetchAndWriteAudioData, Qt::DirectConnection);
        QTimer stopTimer;
        stopTimer.setSingleShot(true);
        // The play's own end: a start deferred meanwhile is the GUI thread's to make or call off.
        connect(
            &stopTimer, &QTimer::timeout, this, [this] { EndPlay(false); }, Qt::DirectConnection);
        m_pPoll->start(0);
        stopTimer.start(lengthMs);
        emit SigAudioStart();
        exec();
    } else if (!m_Stopped) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE, "Failed to open the audio pattern stream");
    }
    if (!m_Stopped.exchange(true)) {
        emit SigAudioStop();
        // A caller may already have handed over the next pattern with its own owner.
        if (GetOwner() == runOwner)
            DropOwner();
    }
    std::unique_ptr<MultipartFetch> reader;
    {
        QMutexLocker lock(&m_Lock);
        reader = std::move(m_pReader);
    }
    reader->Close();
    reader.reset();
    m_Part = QByteArray();
    delete m_pPoll;
    m_pPoll = nullptr;
}

void AudioPatternThread::FeedPart(const uint8_t* data, int length)
{
    AudioMixer* mixer = AudioMixer::GetInstance();
    MuLawFeed::Feed(
        data, length, m_Decoded.data(),
        [mixer](const void* pcm, int bytes) { return mixer->WritePatternData(pcm, bytes); },
        [this] { return bool(m_Stopped); });
}

void AudioPatternThread::SlotFetchAndWriteAudioData()
{
    uint32_t length = 0;
    char type[256] = {0};
    int nextMs = 0;
    if (m_pReader->NextPartInfo(&length, type, int(sizeof type)) != MultipartFetch::OK) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Failed to get NextPartInfo");
        length = 0;
        nextMs = RETRY_MS;
    }
    const int header = m_DefaultPattern ? DEFAULT_HEADER_BYTES : HEADER_BYTES;
    if (length == 0) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE, "no return data.");
    } else if (length > uint32_t(MAX_PART_BYTES)) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE, "Audio pattern part of %u bytes skipped (limit %d)",
                 length, MAX_PART_BYTES);
    } else {
        if (m_Part.size() < int(length) + 1)
            m_Part = QByteArray(int(length) + 1, '\0');
        auto* data = reinterpret_cast<uint8_t*>(m_Part.data());
        if (m_pReader->FetchContent(data, length) != MultipartFetch::OK) {
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE, "Error on fetching content in play audio pattern.");
        } else if (int(length) <= header) {
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE,
                     "Audio pattern part of %u bytes holds no sound after its %d-byte header", length, header);
        } else {
            if (m_Stopped)
                return;
            FeedPart(data + header, int(length) - header);
        }
    }
    if (!m_Stopped)
        m_pPoll->start(nextMs);
}
