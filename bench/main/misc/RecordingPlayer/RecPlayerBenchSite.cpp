#include "RecPlayerBenchSite.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/desktop/Gpu/Common/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/VideoOutFactory.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <cstdio>

namespace {
constexpr int kStart = 1700000000;
const QString kFileName = QStringLiteral("bench.mp4");

bool MakeRecording(const QString& path, const QString& size, int length)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("color=c=black:s=%1:r=25:d=%2,geq=lum='mod(floor(N/25)*4\\,256)':cb=128:cr=128")
                      .arg(size)
                      .arg(length),
                  QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
                  QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-bf"), QStringLiteral("0"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-movflags"),
                  QStringLiteral("+faststart"), path});
    return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
}

bool PostFixture(int port, const QJsonObject& body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/__test__/fixture").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
    QElapsedTimer t;
    t.start();
    while (!reply->isFinished() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}
} // namespace

void ProcessEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QString OptionValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const int at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

RecPlayerBenchSite::RecPlayerBenchSite() : m_Rows(0, 1) {}

RecPlayerBenchSite::~RecPlayerBenchSite() = default;

bool RecPlayerBenchSite::Start(const QStringList& args)
{
    m_strSize = OptionValue(args, QStringLiteral("--size"), QStringLiteral("640x360"));
    m_nLength = qBound(20, OptionValue(args, QStringLiteral("--length"), QStringLiteral("60")).toInt(), 63);
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    std::printf("making a %s recording of %d s...\n", qPrintable(m_strSize), m_nLength);
    std::fflush(stdout);
    if (!m_Dir.isValid() || !MakeRecording(m_Dir.filePath(kFileName), m_strSize, m_nLength)) {
        std::fprintf(stderr, "ffmpeg could not make the recording\n");
        return false;
    }
    qputenv("TARN_TEST_MEDIA_DIR", QFile::encodeName(m_Dir.path()));
    const int port = m_Server.Start();
    if (port == 0 ||
        !PostFixture(port, QJsonObject{{"api", "ULVO.Tarnwatch.Stream"}, {"method", "EventStream"},
                                       {"handler", "recording_event_stream"}, {"file", kFileName}}) ||
        !PostFixture(port,
                     QJsonObject{{"api", "ULVO.Tarnwatch.Recording"}, {"method", "CheckEventValid"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}})) {
        std::fprintf(stderr, "test server did not start\n");
        return false;
    }
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"), QString(),
                                              false);
    Json::Value record;
    record["id"] = 12;
    record["cameraId"] = 1;
    record["camera_name"] = "Bench";
    record["startTime"] = kStart;
    record["stopTime"] = kStart + m_nLength;
    record["video_type"] = "H.264";
    record["is_complete"] = true;
    auto* item = new QStandardItem;
    FillRecordingRow(item, record, false, false);
    m_Rows.appendRow(item);
    m_strUrl = item->data(ROLE_REC_STREAM_PATH).toString();
    return true;
}

RecPlayerMainWin* RecPlayerBenchSite::OpenPlaying()
{
    auto* window = new RecPlayerMainWin(0, false);
    window->resize(1000, 700);
    window->InitPlayback();
    window->CopyPlaylist(&m_Rows);
    window->SetPlaylistMode(3);
    window->show();
    window->StartPlay(-1, QModelIndex());
    QElapsedTimer wait;
    wait.start();
    while (window->GetState() != RecPlayerMainWin::STATE_PLAYING && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (window->GetState() != RecPlayerMainWin::STATE_PLAYING) {
        std::fprintf(stderr, "the player did not start\n");
        delete window;
        return nullptr;
    }
    return window;
}
