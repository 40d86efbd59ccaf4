// The smart search over one recording: the Smart Search window plays a recording of the
// local test server at its search rate through the client's motion analytics inside a zone
// over the whole picture, from its first picture to the end of the day's recordings.
// Printed: the process's processor time per picture the search's player decoded (counted
// where the decoder hands a filled picture to the player's output), beside plain FFmpeg
// (libavformat, libavcodec on one thread, swscale to BGRA) decoding the same file in the same
// run, and their ratio; also how many of those pictures reached the player's picture hook
// (the analytics) and the time per picture of the file. Nothing is asserted.
//
//   bench_smartsearch [--size WxH] [--seconds s]
//
// --size is the recording's picture size (1920x1080), --seconds its length (600). The
// recording is made once with ffmpeg into "bench-media" beside the executable and reused by
// later runs of the same size and length.
#include "BenchFramePattern.h"
#include "BenchInputs.h"
#include "BenchRecording.h"
#include "BenchTestServer.h"
#include "BenchWait.h"
#include "PlainFfmpegSeek.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <atomic>
#include <cstdio>

namespace {
constexpr int kFps = 25;
constexpr int kCamera = 12;
// 2024-06-12 00:00 UTC; the recording starts at 01:00.
constexpr int kDay = 1718150400;
constexpr int kStart = kDay + 3600;

QString RecordingName(const QSize& size, int seconds)
{
    return QStringLiteral("smartsearch-%1x%2-%3s.mp4").arg(size.width()).arg(size.height()).arg(seconds);
}

// Encoding ten minutes of 1080p takes minutes: the file is kept between runs. It is written
// under a temporary name and renamed when complete, so a run cut short leaves no half file.
bool EnsureRecording(const QString& mediaDir, const QSize& size, int seconds)
{
    const QString path = QDir(mediaDir).filePath(RecordingName(size, seconds));
    if (QFile::exists(path)) {
        std::printf("reusing %s\n", qPrintable(path));
        return true;
    }
    if (!QDir().mkpath(mediaDir)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(mediaDir));
        return false;
    }
    std::printf("making a %dx%d recording of %d s into %s...\n", size.width(), size.height(), seconds,
                qPrintable(path));
    std::fflush(stdout);
    const QString partial = path + QStringLiteral(".part.mp4");
    QFile::remove(partial);
    if (!MakeH264Recording(partial, BenchFramePattern::LavfiSource(size, kFps, seconds), kFps,
                           600000 + seconds * 4000) ||
        !QFile::rename(partial, path)) {
        QFile::remove(partial);
        std::fprintf(stderr, "ffmpeg could not make the recording\n");
        return false;
    }
    return true;
}

bool PrepareServer(BenchTestServer& server, const QString& mediaDir, const QSize& size, int seconds)
{
    if (!EnsureRecording(mediaDir, size, seconds))
        return false;
    qputenv("TARN_TEST_MEDIA_DIR", QFile::encodeName(mediaDir));
    if (server.Start() == 0) {
        std::fprintf(stderr, "the test server did not start\n");
        return false;
    }
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    const QJsonObject recording{
        {"id", 31},         {"startTime", kStart},       {"stopTime", kStart + seconds}, {"video_type", 3},
        {"record_type", 1}, {"img_width", size.width()}, {"img_height", size.height()}};
    const QJsonObject camera{{"hbId", 0},
                             {"camera_id", kCamera},
                             {"archId", 0},
                             {"total", 1},
                             {"filePrefix", "Bench"},
                             {"event", QJsonArray{recording}},
                             {"event_map", eventMap}};
    QJsonArray days;
    for (int i = 0; i < 42; ++i)
        days.append(0);
    QJsonArray sources;
    sources.append(QJsonArray{camera});
    const QJsonObject dayReply{{"success", true}, {"data", QJsonObject{{"cameras", sources}}}};
    const QJsonObject monthReply{{"success", true}, {"data", QJsonObject{{"available_day", days}}}};
    const QJsonObject cameraReply{{"success", true}, {"data", QJsonObject{{"cameras", QJsonArray()}}}};
    QJsonArray fixtures;
    fixtures.append(
        QJsonObject{{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"method", "EnumInterval"}, {"reply", dayReply}});
    fixtures.append(
        QJsonObject{{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"method", "SearchAvaiDate"}, {"reply", monthReply}});
    fixtures.append(QJsonObject{{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"}, {"reply", cameraReply}});
    fixtures.append(QJsonObject{{"api", "ULVO.Tarnwatch.Stream"},
                                {"method", "EventStream"},
                                {"handler", "recording_event_stream"},
                                {"file", RecordingName(size, seconds)}});
    if (!server.Control(QStringLiteral("fixture"), fixtures)) {
        std::fprintf(stderr, "the test server refused the fixtures\n");
        return false;
    }
    return true;
}

// Counts the pictures the search's player decodes and hands on, passing each to the hook
// the window set (its analytics).
class CountingHook : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic* picture) override
    {
        ++pictures;
        CMediaDataProcess* to = inner.load();
        return to ? to->ProcessPicture(picture) : 1;
    }
    void OnPictureShown(VideoPic* picture) override
    {
        if (CMediaDataProcess* to = inner.load())
            to->OnPictureShown(picture);
    }
    // Puts itself in front of the player's hook again when the window has set its own.
    void Wrap(CMediaPlayer* player)
    {
        CMediaDataProcess* current = player->GetMediaDataProcess();
        if (current && current != this) {
            inner = current;
            player->SetMediaDataProcess(this);
        }
    }
    std::atomic<int> pictures{0};
    std::atomic<CMediaDataProcess*> inner{nullptr};
};

struct Run
{
    int pictures = 0;
    long long decoded = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

Run PlainDecode(const QString& path)
{
    Run run;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    PlainSeekStream stream(path);
    long long ms = 0;
    while (stream.IsOpen() && stream.NextPicture(&ms))
        ++run.pictures;
    run.cpuSeconds = ProcessCpuSeconds() - cpu0;
    run.wallSeconds = wall.elapsed() / 1000.0;
    return run;
}

Run SearchWindow(int seconds)
{
    Run run;
    Json::Value launch(Json::objectValue);
    launch["HbId"] = 0;
    launch["CamId"] = kCamera;
    launch["StartTime"] = kStart;
    SmartSearchWidget window(launch);
    window.resize(1280, 800);
    window.show();
    window.Activate();
    if (!WaitInEventLoop(60000, [&] { return window.GetPlayState() == 1 && !window.IsSeekInProgress(); })) {
        std::fprintf(stderr, "the window did not show the recording's first picture (play state %d)\n",
                     window.GetPlayState());
        return run;
    }
    // Motion over the whole picture.
    window.GetAnalytics()->SetRegionString(QString(1200, QLatin1Char('1')));
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    CMediaPlayer* player = window.GetView()->GetPlayer();
    auto* decoder = dynamic_cast<UlvoMpeg4Player*>(player);
    const long long decoded0 = decoder ? decoder->GetDecodedPictureCount() : 0;
    CountingHook counter;
    window.GetPlayButton()->click();
    if (window.GetPlayState() != 0 || !player) {
        std::fprintf(stderr, "the search did not start\n");
        return run;
    }
    counter.Wrap(player);
    const bool finished = WaitInEventLoop(seconds * 1000 + 120000, [&] {
        counter.Wrap(player);
        return window.GetPlayState() != 0;
    });
    run.cpuSeconds = ProcessCpuSeconds() - cpu0;
    run.wallSeconds = wall.elapsed() / 1000.0;
    if (!finished) {
        std::fprintf(stderr, "the search did not finish in time\n");
        if (player->GetMediaDataProcess() == &counter)
            player->SetMediaDataProcess(counter.inner.load());
        window.Deactivate();
        return Run();
    }
    if (player->GetMediaDataProcess() == &counter)
        player->SetMediaDataProcess(counter.inner.load());
    run.pictures = counter.pictures.load();
    run.decoded = decoder ? decoder->GetDecodedPictureCount() - decoded0 : 0;
    window.Deactivate();
    return run;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = qBound(10, IntOption(args, QStringLiteral("--seconds"), 600), 3600);
    QSize size(1920, 1080);
    const QStringList wh = TextOption(args, QStringLiteral("--size")).split(QLatin1Char('x'));
    if (wh.size() == 2 && wh[0].toInt() >= 64 && wh[1].toInt() >= 64)
        size = QSize(wh[0].toInt(), wh[1].toInt());
    InitGuiTest();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    TestDesktopHost host(QSize(1920, 1080));

    const QString media = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-media"));
    BenchTestServer server;
    if (!PrepareServer(server, media, size, seconds))
        return 1;
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bench"),
                                              QString(), false);
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
    Json::Value cameras;
    Parse(R"({"cameras": [{"id": 12, "name": "Bench", "ownerHbId": 0, "camIdOnRecServer": 12,
              "isStatusUnrecognized": false, "camStatus": 1}]})",
          cameras, false);
    GlobalStore::GetSrcList()->UpdateCamList(cameras, true);

    std::printf("smart search over one %dx%d H.264 recording of %d s at %d pictures a second\n", size.width(),
                size.height(), seconds, kFps);
    const Run plain = PlainDecode(QDir(media).filePath(RecordingName(size, seconds)));
    const Run ours = SearchWindow(seconds);
    if (ours.decoded == 0 || plain.pictures == 0)
        return 1;
    const double oursUs = ours.cpuSeconds / ours.decoded * 1e6;
    const double plainUs = plain.cpuSeconds / plain.pictures * 1e6;
    const double fileUs = ours.cpuSeconds / plain.pictures * 1e6;
    std::printf("  search:       %8.1f us CPU per decoded picture (%lld decoded of the file's %d pictures, %.1f s CPU, "
                "%.1f s wall)\n",
                oursUs, ours.decoded, plain.pictures, ours.cpuSeconds, ours.wallSeconds);
    std::printf("                %d pictures reached the analytics hook (%.1f us CPU per hooked picture)\n",
                ours.pictures, ours.pictures > 0 ? ours.cpuSeconds / ours.pictures * 1e6 : 0.0);
    std::printf("                %8.1f us CPU per picture of the file\n", fileUs);
    std::printf("  plain FFmpeg: %8.1f us CPU per picture (%d pictures, %.1f s CPU, %.1f s wall)\n", plainUs,
                plain.pictures, plain.cpuSeconds, plain.wallSeconds);
    std::printf("  ratio %.2f per decoded picture (goal 1.5); %.2f per picture of the file\n",
                plainUs > 0 ? oursUs / plainUs : 0.0, plainUs > 0 ? fileUs / plainUs : 0.0);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
