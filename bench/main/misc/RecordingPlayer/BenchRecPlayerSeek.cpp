// Seek latency of the recording player: from the slider's release to the first shown
// picture of the new place, in the player window playing a recording of the local test
// server, beside plain FFmpeg (libavformat over HTTP on the same address: seek, then
// decode and convert to BGRA up to the target picture) in the same run.
//
//   bench_recplayer_seek [--size WxH] [--length seconds] [--seeks n]
//
// The recording is made with Debian's ffmpeg: H.264 at 25 pictures a second, a key
// picture every second, the movie box first; every picture is a flat grey whose luma is
// four times its second (recordings up to 63 s), so a shown picture tells which second it belongs to.
#include "BenchRecording.h"
#include "BenchTestServer.h"
#include "BenchTiming.h"
#include "PlainFfmpegSeek.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/desktop/Gpu/Common/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/VideoOutFactory.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "main/misc/RecordingPlayer/SectionView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kStart = 1700000000;

QString GreyPerSecond(const QString& size, int length)
{
    return QStringLiteral("color=c=black:s=%1:r=25:d=%2,geq=lum='mod(floor(N/25)*4\\,256)':cb=128:cr=128")
        .arg(size)
        .arg(length);
}

int SecondOfLuma(int red)
{
    return qRound((red / 1.164 + 16.0) / 4.0);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString size = QStringLiteral("640x360");
    int length = 60;
    int seeks = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--size"))
            size = args[++i];
        else if (args[i] == QLatin1String("--length"))
            length = args[++i].toInt();
        else if (args[i] == QLatin1String("--seeks"))
            seeks = args[++i].toInt();
    }
    length = qBound(20, length, 63);
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("bench.mp4"));
    std::printf("making a %s recording of %d s...\n", qPrintable(size), length);
    if (!MakeH264Recording(clip, GreyPerSecond(size, length), 25)) {
        std::fprintf(stderr, "ffmpeg could not make the recording\n");
        return 1;
    }
    qputenv("TARN_TEST_MEDIA_DIR", QFile::encodeName(dir.path()));
    BenchTestServer server;
    const int port = server.Start();
    if (port == 0 ||
        !server.Control(QStringLiteral("fixture"),
                        QJsonObject{{"api", "ULVO.Tarnwatch.Stream"}, {"method", "EventStream"},
                          {"handler", "recording_event_stream"}, {"file", "bench.mp4"}}) ||
        !server.Control(QStringLiteral("fixture"),
                        QJsonObject{{"api", "ULVO.Tarnwatch.Recording"}, {"method", "CheckEventValid"},
                          {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}})) {
        std::fprintf(stderr, "test server did not start\n");
        return 1;
    }
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"), QString(),
                                              false);

    // Targets spread over the recording, away from its ends, each on a second's middle.
    std::vector<int> targets;
    for (int k = 0; k < seeks; ++k)
        targets.push_back((6 + (k * 37) % (length - 10)) * 1000 + 500);

    Json::Value record;
    record["id"] = 12;
    record["cameraId"] = 1;
    record["camera_name"] = "Bench";
    record["startTime"] = kStart;
    record["stopTime"] = kStart + length;
    record["video_type"] = "H.264";
    record["is_complete"] = true;
    QStandardItemModel rows(0, 1);
    auto* item = new QStandardItem;
    FillRecordingRow(item, record, false, false);
    rows.appendRow(item);
    const QString url = item->data(ROLE_REC_STREAM_PATH).toString();

    auto* window = new RecPlayerMainWin(0, false);
    window->resize(1000, 700);
    window->InitPlayback();
    window->CopyPlaylist(&rows);
    window->SetPlaylistMode(3);
    window->show();
    window->StartPlay(-1, QModelIndex());
    QElapsedTimer wait;
    wait.start();
    while (window->GetState() != RecPlayerMainWin::STATE_PLAYING && wait.elapsed() < 20000)
        app.processEvents(QEventLoop::AllEvents, 5);
    if (window->GetState() != RecPlayerMainWin::STATE_PLAYING) {
        std::fprintf(stderr, "the player did not start\n");
        return 1;
    }
    SectionView* section = window->GetSection(0);
    std::vector<double> ours;
    int missed = 0;
    int nextSecond = 0;
    for (int target : targets) {
        QMetaObject::invokeMethod(window, "SlotProgSliderPressed");
        window->GetSlider()->setValue(target);
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(window, "SlotProgSliderReleased");
        bool seen = false;
        while (clock.elapsed() < 10000) {
            CMediaPlayer* player = section->GetPlayer();
            const QImage image = player ? player->GetCurrentImage() : QImage();
            // The first picture of the target second, or of the key picture after it.
            const int second =
                image.isNull() ? -1 : SecondOfLuma(qRed(image.pixel(image.width() / 2, image.height() / 2)));
            if (second == target / 1000 || second == target / 1000 + 1) {
                seen = true;
                if (second != target / 1000)
                    ++nextSecond;
                break;
            }
            app.processEvents(QEventLoop::AllEvents, 1);
        }
        if (seen) {
            ours.push_back(clock.nsecsElapsed() / 1e6);
        } else {
            ++missed;
            CMediaPlayer* player = section->GetPlayer();
            const QImage image = player ? player->GetCurrentImage() : QImage();
            std::printf("  seek to %d ms: shows %s\n", target,
                        image.isNull() ? "nothing"
                                       : qPrintable(QStringLiteral("luma %1 at %2 ms")
                                                        .arg(qRed(image.pixel(image.width() / 2, image.height() / 2)))
                                                        .arg(window->GetSectionTime(0))));
        }
        // Let the player settle before the next seek.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            app.processEvents(QEventLoop::AllEvents, 10);
    }
    delete window;

    // Plain FFmpeg: one open, then the same seeks one after the other.
    std::vector<double> plain;
    PlainSeekStream stream(url);
    for (int target : targets) {
        const double ms = stream.SeekTo(target);
        if (ms >= 0)
            plain.push_back(ms);
    }
    const double ourMedian = MedianOf(ours);
    const double plainMedian = MedianOf(plain);
    std::printf("seek latency, %s H.264 recording of %d s over HTTP from the local test server, %d seeks\n",
                qPrintable(size), length, seeks);
    std::printf("  player window (release to first picture of the new second): median %.1f ms, worst %.1f ms%s\n",
                ourMedian, MaxOf(ours),
                missed ? qPrintable(QStringLiteral(", %1 seeks never showed their second").arg(missed)) : "");
    if (nextSecond)
        std::printf("  (%d of the player's seeks showed the next second first)\n", nextSecond);
    std::printf("  plain FFmpeg (av_seek_frame, decode and BGRA to the target): median %.1f ms, worst %.1f ms\n",
                plainMedian, MaxOf(plain));
    std::printf("  ratio %.2f (goal at most 1.5)\n", plainMedian > 0 ? ourMedian / plainMedian : 0.0);
    return 0;
}
