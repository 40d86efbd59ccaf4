// Seek latency of the recording player: from the slider's release to the first shown
// picture of the new place, in the player window playing a recording of the local test
// server, beside plain FFmpeg (libavformat over HTTP on the same address: seek, then
// decode and convert to BGRA up to the target picture) in the same run. The two sides take
// each target in turn, in alternating order, so that a load that comes and goes on a shared
// machine falls on both; the ratio is the median of the per-seek ratios.
//
//   bench_recplayer_seek [--size WxH] [--length seconds] [--seeks n]
//
// The recording is the grey one of RecPlayerBenchSite: a shown picture tells which second
// it belongs to.
#include "BenchInputs.h"
#include "BenchStats.h"
#include "PlainFfmpegSeek.h"
#include "RecPlayerBenchSite.h"
#include "ShownPictureTap.h"
#include "UlvoGreyRecording.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
int SecondOfImage(const QImage& image)
{
    return SecondOfGrey(image.isNull() ? -1 : qRed(image.pixel(image.width() / 2, image.height() / 2)));
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seeks = qMax(1, IntOption(args, QStringLiteral("--seeks"), 20));
    RecPlayerBenchSite site;
    if (!site.Start(args))
        return 1;
    const int length = site.Length();

    // Targets spread over the recording, away from its ends, each on a second's middle.
    std::vector<int> targets;
    for (int k = 0; k < seeks; ++k)
        targets.push_back((6 + (k * 37) % (length - 10)) * 1000 + 500);

    if (qEnvironmentVariableIsSet("TRACE_LOG")) {
        DebugLogger* log = DebugLogger::Instance();
        log->SetPath(qEnvironmentVariable("TRACE_LOG"));
        log->SetLogMs(true);
        log->SetBuffered(true);
        log->SetLevel(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3);
        log->SetLevel(DebugLogger::DECODER, DebugLogger::LOG_DEBUG);
        log->SetLevel(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG);
        log->SetEnable(true);
    }
    RecPlayerMainWin* window = site.OpenPlaying();
    if (!window)
        return 1;
    const QString url = site.Url();
    SectionView* section = window->GetSection(0);
    // Plain FFmpeg: one open before the first seek, then the same targets as the window.
    PlainSeekStream stream(url);
    std::vector<double> ours;
    std::vector<double> plain;
    std::vector<double> ratios;
    int missed = 0;
    int plainMissed = 0;
    int nextSecond = 0;
    // One seek of the window; the milliseconds to its picture, negative when none came.
    auto seekWindow = [&](int target) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "BENCH seek to %d", target);
        QMetaObject::invokeMethod(window, "SlotProgSliderPressed");
        window->GetSlider()->setValue(target);
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(window, "SlotProgSliderReleased");
        while (clock.elapsed() < 10000) {
            CMediaPlayer* player = section->GetPlayer();
            const QImage image = player ? player->GetCurrentImage() : QImage();
            // The first picture of the target second, or of the key picture after it.
            const int second = SecondOfImage(image);
            if (second == target / 1000 || second == target / 1000 + 1) {
                if (second != target / 1000)
                    ++nextSecond;
                return clock.nsecsElapsed() / 1e6;
            }
            app.processEvents(QEventLoop::AllEvents, 1);
            // A short sleep between looks: a waiting loop that keeps a core busy would
            // take it from the player's own threads on a loaded machine.
            QThread::usleep(200);
        }
        CMediaPlayer* player = section->GetPlayer();
        const QImage image = player ? player->GetCurrentImage() : QImage();
        std::printf("  seek to %d ms: shows %s\n", target,
                    image.isNull() ? "nothing"
                                   : qPrintable(QStringLiteral("luma %1 at %2 ms")
                                                    .arg(qRed(image.pixel(image.width() / 2, image.height() / 2)))
                                                    .arg(window->GetSectionTime(0))));
        return -1.0;
    };
    for (size_t k = 0; k < targets.size(); ++k) {
        const int target = targets[k];
        double mine = -1;
        double reference = -1;
        if (k % 2 == 0) {
            mine = seekWindow(target);
            // Let the player settle before the other side.
            Spin(300);
            reference = stream.SeekTo(target);
        } else {
            reference = stream.SeekTo(target);
            mine = seekWindow(target);
            Spin(300);
        }
        if (mine >= 0)
            ours.push_back(mine);
        else
            ++missed;
        if (reference >= 0)
            plain.push_back(reference);
        else
            ++plainMissed;
        std::printf("  seek %d: ours %.1f plain %.1f\n", target, mine, reference);
        if (mine >= 0 && reference > 0)
            ratios.push_back(mine / reference);
    }
    delete window;

    const double ourMedian = Median(ours);
    const double plainMedian = Median(plain);
    std::printf("seek latency, %s H.264 recording of %d s over HTTP from the local test server, %d seeks\n",
                qPrintable(site.Size()), length, seeks);
    std::printf("  player window (release to first picture of the new second): median %.1f ms, worst %.1f ms%s\n",
                ourMedian, MaxOf(ours),
                missed ? qPrintable(QStringLiteral(", %1 seeks never showed their second").arg(missed)) : "");
    if (nextSecond)
        std::printf("  (%d of the player's seeks showed the next second first)\n", nextSecond);
    std::printf("  plain FFmpeg (av_seek_frame, decode and BGRA to the target): median %.1f ms, worst %.1f ms%s\n",
                plainMedian, MaxOf(plain),
                plainMissed ? qPrintable(QStringLiteral(", %1 seeks never reached their picture").arg(plainMissed))
                            : "");
    std::printf(
        "  ratio of the medians %.2f; per-seek ratio, median of %d seeks (the window and plain FFmpeg in turn): "
        "%.3f [%.3f-%.3f] (goal at most 1.3)\n",
        plainMedian > 0 ? ourMedian / plainMedian : 0.0, int(ratios.size()), Median(ratios),
        ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end()), MaxOf(ratios));
    return 0;
}
