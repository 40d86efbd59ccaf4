// Seek latency of the recording player: from the slider's release to the first shown
// picture of the new place, in the player window playing a recording of the local test
// server, beside plain FFmpeg (libavformat over HTTP on the same address: seek, then
// decode and convert to BGRA up to the target picture) in the same run.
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

#include <QApplication>
#include <QElapsedTimer>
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

    RecPlayerMainWin* window = site.OpenPlaying();
    if (!window)
        return 1;
    const QString url = site.Url();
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
            const int second = SecondOfImage(image);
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
        Spin(300);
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
    const double ourMedian = Median(ours);
    const double plainMedian = Median(plain);
    std::printf("seek latency, %s H.264 recording of %d s over HTTP from the local test server, %d seeks\n",
                qPrintable(site.Size()), length, seeks);
    std::printf("  player window (release to first picture of the new second): median %.1f ms, worst %.1f ms%s\n",
                ourMedian, MaxOf(ours),
                missed ? qPrintable(QStringLiteral(", %1 seeks never showed their second").arg(missed)) : "");
    if (nextSecond)
        std::printf("  (%d of the player's seeks showed the next second first)\n", nextSecond);
    std::printf(
        "  plain FFmpeg (av_seek_frame, decode and BGRA to the target): median %.1f ms, worst %.1f ms%s\n", plainMedian,
        MaxOf(plain),
        plain.size() < targets.size()
            ? qPrintable(QStringLiteral(", %1 seeks never reached their picture").arg(targets.size() - plain.size()))
            : "");
    std::printf("  ratio %.2f (goal at most 1.3)\n", plainMedian > 0 ? ourMedian / plainMedian : 0.0);
    return 0;
}
