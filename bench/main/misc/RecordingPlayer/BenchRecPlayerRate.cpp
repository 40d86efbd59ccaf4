// Rate accuracy of the recording player: at every rate level (1/8 to 8) the player window
// plays a recording of the local test server for a few seconds of wall time; every shown
// picture is logged as it is shown (its media time and wall time), giving the media time
// advanced against the wall time (the median slope over pairs of pictures; error in %)
// and the spread of the intervals between shown pictures against the ideal interval. The reference in the same run is plain FFmpeg
// (libavformat over HTTP on the same address, one decoding thread, BGRA conversion)
// decoding the whole recording as fast as it can: a level whose picture rate is below
// that is one where decoding keeps up, the condition of the goal (rate error at most 2 %).
// Each level starts from the same place: a seek there, then the rate buttons clicked
// while the recording plays.
//
//   bench_recplayer_rate [--size WxH] [--length seconds] [--seconds wall-seconds-per-level]
//
// The recording is the grey one of RecPlayerBenchSite; a picture whose grey does not
// belong to its media time is counted as a mismatch.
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Past the first seconds, whose greys are all below black and so tell no second apart.
constexpr int kStartMs = 6000;
constexpr int kMinIntervals = 20;

struct LevelFigures
{
    int level = 0;
    double asked = 1;
    double wallS = 0;
    int pictures = 0;
    double mediaMs = 0;
    double spanMs = 0;
    double measured = 0;
    double errorPct = 0;
    double ideal = 0;
    double median = 0;
    double p95 = 0;
    double max = 0;
    int expected = 0;
    int mismatched = 0;
    bool started = false;
    bool refused = false;
};

QString LevelName(int level)
{
    return level >= 0 ? QStringLiteral("%1x").arg(1 << level) : QStringLiteral("1/%1").arg(1 << -level);
}

// Moves the player to ms the way the slider does, and waits for the first picture of
// the new place (at most 10 s), known by its grey: a picture of the old place shown just
// after the seek already carries the new media time.
bool SeekAndWait(RecPlayerMainWin* window, ShownPictureTap* tap, int ms)
{
    QMetaObject::invokeMethod(window, "SlotProgSliderPressed");
    window->GetSlider()->setValue(ms);
    tap->Clear();
    QMetaObject::invokeMethod(window, "SlotProgSliderReleased");
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 10000) {
        const QVector<ShownPictureTap::Picture> shown = tap->Shown();
        if (std::any_of(shown.begin(), shown.end(),
                        [ms](const ShownPictureTap::Picture& p) { return SecondOfGrey(p.Grey) == ms / 1000; }))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

// The rate the player keeps: the median of the slopes (media time over wall time) between
// every two shown pictures. A player shows a picture on time or late, never early, and
// pictures shown late now and then (a busy machine) barely move this median, while they
// can move a fit through the two ends or by least squares by a few per cent; they show
// in the spread of the intervals instead.
double MediaPerWall(const QVector<ShownPictureTap::Picture>& shown)
{
    std::vector<double> slopes;
    slopes.reserve(size_t(shown.size()) * size_t(shown.size() - 1) / 2);
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            const double wall = (shown[j].WallNs - shown[i].WallNs) / 1e6;
            if (wall > 0)
                slopes.push_back(double(shown[j].MediaMs - shown[i].MediaMs) / wall);
        }
    }
    return Median(slopes);
}

LevelFigures MeasureLevel(RecPlayerMainWin* window, ShownPictureTap* tap, int level, double wallS)
{
    LevelFigures f;
    f.level = level;
    f.asked = std::pow(2.0, level);
    f.wallS = wallS;
    f.ideal = RecPlayerBenchSite::kPictureMs / f.asked;
    f.started = SeekAndWait(window, tap, kStartMs);
    if (!f.started)
        return f;
    // The rate changes while the recording plays, as when the user clicks the buttons.
    Spin(200);
    for (int click = 0; click < 6 && window->GetRateLevel() != level; ++click)
        QMetaObject::invokeMethod(window, window->GetRateLevel() > level ? "SlotRateSlow" : "SlotRateFast");
    f.refused = window->GetRateLevel() != level;
    if (f.refused)
        return f;
    // The new rate takes over from the next picture: a few ideal intervals pass first.
    Spin(int(std::max(300.0, 3 * f.ideal)));
    tap->Clear();
    Spin(int(wallS * 1000));
    const QVector<ShownPictureTap::Picture> shown = tap->Shown();
    f.pictures = shown.size();
    if (shown.size() < 2)
        return f;
    std::vector<double> intervals;
    for (int i = 1; i < shown.size(); ++i)
        intervals.push_back((shown[i].WallNs - shown[i - 1].WallNs) / 1e6);
    for (const ShownPictureTap::Picture& p : shown) {
        const int second = SecondOfGrey(p.Grey);
        // A picture's grey names its second; its media time may sit at the edge of it.
        if (second < 0 || std::abs(p.MediaMs - second * 1000 - 500) > 540)
            ++f.mismatched;
    }
    f.mediaMs = double(shown.last().MediaMs - shown.first().MediaMs);
    f.spanMs = (shown.last().WallNs - shown.first().WallNs) / 1e6;
    f.measured = MediaPerWall(shown);
    f.errorPct = (f.measured / f.asked - 1) * 100;
    f.median = Median(intervals);
    f.p95 = Percentile(intervals, 0.95);
    f.max = *std::max_element(intervals.begin(), intervals.end());
    f.expected = int(std::lround(f.mediaMs / RecPlayerBenchSite::kPictureMs)) + 1;
    return f;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double seconds =
        qBound(1.0, TextOption(args, QStringLiteral("--seconds"), QStringLiteral("4")).toDouble(), 60.0);
    RecPlayerBenchSite site;
    if (!site.Start(args))
        return 1;
    const int length = site.Length();

    const PlainResult plain = DecodeUrlPlain(site.Url());
    if (plain.frames == 0 || plain.wallSeconds <= 0) {
        std::fprintf(stderr, "plain FFmpeg could not decode %s\n", qPrintable(site.Url()));
        return 1;
    }
    const double plainFps = plain.frames / plain.wallSeconds;

    RecPlayerMainWin* window = site.OpenPlaying();
    if (!window)
        return 1;
    std::vector<LevelFigures> figures;
    {
        ShownPictureTap tap(window->GetSection(0));
        if (!tap.IsInstalled()) {
            std::fprintf(stderr, "the section has no player\n");
            return 1;
        }
        for (int level = -3; level <= 3; ++level) {
            const double asked = std::pow(2.0, level);
            // Enough wall time for kMinIntervals pictures, within what the recording holds.
            double wallS = std::max(seconds, kMinIntervals * RecPlayerBenchSite::kPictureMs / asked / 1000.0);
            wallS = std::min(wallS, (length * 1000 - kStartMs - 3000) / asked / 1000.0);
            figures.push_back(MeasureLevel(window, &tap, level, wallS));
        }
    }
    delete window;

    std::printf("rate accuracy, %s H.264 recording of %d s at 25 pictures/s over HTTP from the local test server\n",
                qPrintable(site.Size()), length);
    std::printf("  reference: plain FFmpeg decodes the same address at %.0f pictures/s (%d pictures in %.2f s, one "
                "thread, BGRA)\n",
                plainFps, plain.frames, plain.wallSeconds);
    std::printf("  %-5s %6s %11s %9s %8s %7s | %8s %8s %8s %8s | %9s %6s %s\n", "rate", "wall s", "shown", "measured",
                "error %", "ratio", "ideal ms", "median", "p95", "max", "needs /s", "keeps", "goal");
    int met = 0;
    int judged = 0;
    for (const LevelFigures& f : figures) {
        const double needs = 1000.0 / f.ideal;
        const bool keepsUp = plainFps >= needs;
        if (!f.started || f.refused || f.pictures < 2) {
            std::printf("  %-5s %6.1f %11d   %s\n", qPrintable(LevelName(f.level)), f.wallS, f.pictures,
                        !f.started
                            ? "never showed the place sought"
                            : (f.refused ? "the window refused the rate" : "stalled: fewer than 2 pictures shown"));
            if (keepsUp)
                ++judged;
            continue;
        }
        const bool goal = std::fabs(f.errorPct) <= 2.0;
        if (keepsUp) {
            ++judged;
            met += goal ? 1 : 0;
        }
        std::printf("  %-5s %6.1f %5d/%-5d %8.3fx %+8.2f %7.3f | %8.1f %8.1f %8.1f %8.1f | %9.0f %6s %s\n",
                    qPrintable(LevelName(f.level)), f.spanMs / 1000, f.pictures, f.expected, f.measured, f.errorPct,
                    f.measured / f.asked, f.ideal, f.median, f.p95, f.max, needs, keepsUp ? "yes" : "no",
                    keepsUp ? (goal ? "met" : "MISSED") : "n/a");
        if (f.mismatched)
            std::printf("        %d shown pictures did not belong to their media time\n", f.mismatched);
    }
    std::printf("  shown: pictures shown / pictures the media span holds; ratio: measured rate / asked rate\n");
    std::printf("  goal (rate error at most 2 %% while decoding keeps up): met at %d of %d levels\n", met, judged);
    return 0;
}
