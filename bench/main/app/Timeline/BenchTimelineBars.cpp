// Cost of rebuilding the timeline's recording and event bars for 100 cells (each with a
// day of 5-minute recordings and a run list of alternating event kinds), at the whole-day
// and the one-hour zoom, against a plain loop in the same run that computes the same
// rectangles into a vector. Prints microseconds per rebuild (best of several rounds) and
// the ratio.
#include "bench/support/BenchTiming.h"
#include "main/app/Timeline/Scale/TimelineHost.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QApplication>
#include <QLabel>
#include <QRect>
#include <QScrollBar>
#include <QVector>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kCells = 100;
constexpr int kStripHeight = 929;
constexpr int kRounds = 7;
constexpr int kRepeats = 20;
constexpr int kDayStart = 1718143200;

class BenchHost : public TimelineHost
{
public:
    BenchHost()
    {
        for (int cell = 0; cell < kCells; ++cell) {
            channels[cell].id = cell + 1;
            for (int t = 0; t < 86400; t += 300) {
                RecordingSection section;
                section.startTime = kDayStart + t + cell;
                section.stopTime = section.startTime + 280;
                sections[cell].append(section);
            }
            for (int slot = 0; slot < kEventSlotsPerDay; slot += 24)
                runs[cell].append({12, (slot / 24) % 4});
        }
    }
    int GetCellCount() const override { return kCells; }
    TimelineCellChannel GetCellChannel(int cell) const override { return channels[cell]; }
    const RecordingSectionList& GetCellSections(int cell) const override { return sections[cell]; }
    const EventSlotRunList& GetCellEventRuns(int cell) const override { return runs[cell]; }
    RecordingSection GetCellCurrentSection(int) const override { return {}; }
    RecordingSection GetCellNextSection(int) const override { return {}; }
    void ClearCellSections(int) override {}
    void SetCellSections(int, const RecordingSectionList&, const EventSlotRunList&, QPair<int, int>) override {}
    int GetCellCurrentTime(int) const override { return kDayStart; }
    void SetCellCurrentTime(int, int) override {}
    int GetCellSliderTime(int) const override { return kDayStart; }
    void SetCellSliderTime(int, int) override {}
    bool IsCellPlayerStopped(int) const override { return true; }
    qint64 GetCellPlayTimeMs(int) const override { return 0; }
    int GetCellPlayerState(int) const override { return 0; }
    int GetFocusedCell() const override { return 0; }
    bool IsSyncMode() const override { return false; }
    int GetPlayState() const override { return 2; }
    bool IsBusy() const override { return false; }
    bool IsSeekRunning() const override { return false; }
    QDate GetSelectedDate() const override { return {}; }
    void UpdateControlStates() override {}
    void SeekViews(const SeekTargetMap&, int) override {}
    void SeekAllViews(int, int) override {}
    void StopAll(bool) override {}
    SeekTargetMap GetRefreshSeekTargets(const QList<int>&) override { return {}; }
    SeekTargetMap TakePendingSeeks() override { return {}; }
    void SetViewLoading(int, bool) override {}
    void MarkLoadBusy() override {}
    void ShowReplyError(const Json::Value&) override {}

    TimelineCellChannel channels[kCells];
    RecordingSectionList sections[kCells];
    EventSlotRunList runs[kCells];
};

// The same rectangles as the bars, computed into a plain vector: the floor of the work.
long long PlainBars(const BenchHost& host, qint64 w0, int span, int barHeight)
{
    QVector<QRect> rects;
    rects.reserve(kCells * 1100);
    for (int cell = 0; cell < kCells; ++cell) {
        for (const RecordingSection& s : host.sections[cell]) {
            if (s.stopTime <= w0)
                continue;
            if (s.startTime > w0 + span)
                break;
            int y = int(float(s.startTime - w0) * barHeight / span);
            qint64 length = s.stopTime - s.startTime;
            if (y < 0) {
                y = 0;
                length = s.stopTime - w0;
            }
            const int h = std::max(1, int(float(length) * barHeight / span));
            rects.append(QRect(0, y, 10, std::min(h + 1, barHeight - y)));
        }
        qint64 g = 0;
        const qint64 r0 = w0 - kDayStart;
        for (const EventSlotRun& run : host.runs[cell]) {
            const qint64 start = g;
            g += qint64(run.count) * 5;
            if (run.kind == 0 || g < r0)
                continue;
            if (start > r0 + span)
                break;
            const int y = std::max(0, int(float(start - r0) * barHeight / span));
            rects.append(QRect(0, y, 10, std::max(1, int(float(g - std::max(start, r0)) * barHeight / span))));
        }
    }
    return rects.size();
}

template <typename F>
double BestUs(F&& run)
{
    return BestNsPerCall(kRounds, kRepeats, run) / 1e3;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchHost host;
    QWidget content;
    TimelineStripWidgets w;
    w.content = &content;
    w.strip = new QWidget(&content);
    w.strip->setGeometry(200, 3, 100, kStripHeight);
    w.overallBar = new UlvoTimelineWidget(w.strip);
    for (int i = 0; i < kCells; ++i)
        w.viewBars.append(new UlvoTimelineWidget(w.strip));
    for (int i = 0; i < 33; ++i) {
        w.largeTicks.append(new UlvoTlBarWidget(true, w.strip));
        w.smallTicks.append(new UlvoTlBarWidget(false, w.strip));
    }
    for (int i = 0; i < 26; ++i) {
        w.unitsLabels.append(new QLabel(w.strip));
        w.tensLabels.append(new QLabel(w.strip));
    }
    w.timeTip = new QLabel(&content);
    w.hoverLine = new QWidget(w.strip);
    w.slider = new UlvoTlSlider(w.strip);
    w.slider->setRange(0, 86400);
    w.scrollBar = new QScrollBar(Qt::Vertical, w.strip);
    TimelineScale scale(&host, w);
    scale.SetDayBounds(kDayStart, kDayStart + 86400);
    scale.UpdateDayLength();

    long long sink = 0;
    std::printf("timeline bars of %d cells (288 recordings and 720 event runs each)\n", kCells);
    for (int level : {0, 5}) {
        scale.SetZoomLevel(level);
        if (level > 0)
            w.scrollBar->setValue(13);
        const qint64 w0 = scale.GetWindowStart();
        const int span = scale.GetWindowSpan();
        const double ours = BestUs([&] { scale.UpdateSegments(); });
        const double plain = BestUs([&] { sink += PlainBars(host, w0, span, kStripHeight - 65); });
        std::printf("zoom level %d: UpdateSegments %.1f us, plain loop %.1f us, ratio %.2f\n", level, ours, plain,
                    ours / plain);
    }
    std::printf("(checksum %lld)\n", sink);
    return 0;
}
