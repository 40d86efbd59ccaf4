// The processor time per picture of the analytics window's preview (458 x 338) playing a live
// 1080p25 stream through the engine player, in four phases:
//   - the preview tile alone: the same player and view, no analytics bound (the plain tile);
//   - editing: the analytics bound in its zone-editing mode, the motion zone's grid drawn over
//     the picture on every repaint;
//   - simulating: motion detection over the zone (at most one analysis per 100 ms), the
//     tracking frames and the focus frame drawn;
//   - reading (a reference): the plain tile with a hook that only reads every byte of the
//     shown picture once, at the analysis' pace: what any analysis of the whole 1080p
//     picture costs at least.
// This machine is shared, and the plain tile alone swings by a tenth from one phase to the
// next, several times the analysis' cost. So the phases are interleaved: a warm-up round that
// is thrown away, then R rounds of plain, editing, simulating, reading, and a closing plain
// tile. Each phase's ratio is taken round by round against the mean of the two plain tiles
// around its round (which cancels a load that drifts steadily over the round), and the median
// of those ratios is the figure; each phase's own figure is the median over its rounds. Every
// phase measures the same pictures of the clip (S seconds' worth from its fourth second on).
//
// Per thread (schedstat, nanoseconds) each phase also gives the decoder thread (decoding and
// the conversion to BGRA, the same work in every phase: same clip, same tile), the display
// thread (the hooks and the analysis run there), the GUI thread and the rest. The decoder is
// the noisiest share; without it the analysis' cost shows plainly. The decoder's one extra
// while simulating, the block sums it makes on the rows it has just converted, is below its
// own noise, so it is timed apart: the same conversion with and without the sums, on a
// 1080p picture in this run, times the share of shown pictures that carried sums.
//
// The goal (at most 1.05) is judged by the whole process per picture, median of the
// interleaved rounds; bench_tile_analytics gives the live tile's analytics share.
//
//   bench_analytics_preview [--seconds S per phase] [--rounds R]
#include "BenchInputs.h"
#include "PlainFfmpegDecode.h"
#include "bench/support/BenchTiming.h"
#include "main/app/Camera/Analytics/AnalyticsPlayerWin.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/misc/View/Tile/TileAnalyticsSetting.h"
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/ImgProcess/SlicedConversion.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaUtils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {
constexpr QSize kPreview(458, 338);
// The clip's rate and key-picture period (ServeLiveClip's), and the first picture measured:
// three seconds after the first one shown.
constexpr int kFps = 25;
constexpr int kFirstPicture = 3 * kFps;

// Where the timed block sums go, so that the optimiser keeps them.
std::atomic<uint64_t> g_SumsSink{0};

enum class Phase { Plain, Editing, Simulating, Reading };
constexpr int kPhases = 4;
const char* const kPhaseNames[kPhases] = {"plain tile", "editing", "simulating", "reading"};

// Reads every byte of the shown picture, at most once per 100 ms as the live analysis runs.
class ReadingHook : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic*) override { return 1; }
    void OnPictureShown(VideoPic* picture) override
    {
        const int64_t now = GetCurrentMSecs();
        if (!picture || !picture->m_pBuffer || uint64_t(now - m_nLastMs) <= uint64_t(ImgAnalytics::LIVE_INTERVAL_MS))
            return;
        m_nLastMs = now;
        const size_t bytes = static_cast<size_t>(picture->m_Width) * picture->m_BytesPerPixel;
        // Eight bytes per add: the loop is bound by the memory, not by the adds.
        uint64_t sum = 0;
        for (int y = 0; y < picture->m_Height; ++y) {
            const uint8_t* row = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride;
            size_t i = 0;
            for (; i + 8 <= bytes; i += 8) {
                uint64_t word;
                std::memcpy(&word, row + i, sizeof word);
                sum += word;
            }
            for (; i < bytes; ++i)
                sum += row[i];
        }
        sink += sum;
    }
    std::atomic<uint64_t> sink{0};

private:
    int64_t m_nLastMs = 0;
};

// Counts the pictures the player shows and those that came with the decoder's block sums,
// after whatever hook the phase binds; keeps the grid of the first sums seen. Display thread;
// the grid under its mutex.
class CountingHook : public CMediaDataProcess
{
public:
    explicit CountingHook(CMediaDataProcess* inner) : m_pInner(inner) {}
    int ProcessPicture(VideoPic* picture) override { return m_pInner ? m_pInner->ProcessPicture(picture) : 1; }
    void OnPictureShown(VideoPic* picture) override
    {
        ++shown;
        const BlockAverager* sums = picture ? picture->m_pBlockAverages.get() : nullptr;
        if (sums && sums->IsComplete()) {
            ++withSums;
            std::lock_guard<std::mutex> lock(m_GridMutex);
            if (!m_Grid.IsValid())
                m_Grid = sums->Grid();
        }
        if (m_pInner)
            m_pInner->OnPictureShown(picture);
    }
    BlockGrid Grid()
    {
        std::lock_guard<std::mutex> lock(m_GridMutex);
        return m_Grid;
    }
    std::atomic<int> shown{0};
    std::atomic<int> withSums{0};

private:
    CMediaDataProcess* m_pInner;
    std::mutex m_GridMutex;
    BlockGrid m_Grid;
};

// Processor seconds of this process's threads, by share. "other" holds the threads of no
// named share (network, demux, audio, Qt's pool) and those that ended in between.
struct Shares
{
    double process = 0;
    double decoder = 0;
    double display = 0;
    double gui = 0;
    double Other() const { return process - decoder - display - gui; }
};

enum class Share { Decoder, Display, Gui, Other };

struct ThreadSample
{
    Share share = Share::Other;
    double seconds = 0;
};

// Every live thread's processor time by thread id, sorted into the shares.
QHash<QString, ThreadSample> SampleThreads()
{
    QHash<QString, ThreadSample> sample;
    for (const ThreadCpu& thread : ThreadCpuTimes()) {
        ThreadSample t;
        t.seconds = thread.seconds;
        if (thread.main)
            t.share = Share::Gui;
        else if (thread.name.startsWith("DecoderVideo"))
            t.share = Share::Decoder;
        else if (thread.name.startsWith("VideoOut"))
            t.share = Share::Display;
        sample.insert(thread.id, t);
    }
    return sample;
}

// What each share spent between two samples; a thread started in between counts from zero.
Shares SharesBetween(const QHash<QString, ThreadSample>& before, const QHash<QString, ThreadSample>& after,
                     double processSeconds)
{
    Shares s;
    s.process = processSeconds;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const double spent = it.value().seconds - before.value(it.key()).seconds;
        switch (it.value().share) {
        case Share::Decoder:
            s.decoder += spent;
            break;
        case Share::Display:
            s.display += spent;
            break;
        case Share::Gui:
            s.gui += spent;
            break;
        case Share::Other:
            break;
        }
    }
    return s;
}

// One phase: processor ms per picture shown, whole and by share.
struct Measure
{
    bool valid = false;
    double pictures = 0;  // shown per second
    double sumsShare = 0; // shown pictures that came with block sums, 0..1
    int boxes = 0;
    int looks = 0;
    Shares perPicture; // ms
    double Whole() const { return perPicture.process; }
    // Everything but the decoder thread.
    double Rest() const { return perPicture.process - perPicture.decoder; }
};

// Runs the event loop until the player has decoded `target` pictures, calling tick() at each
// turn; false after timeoutMs without. Sleeps in 20 ms steps until the target is near, then
// in 2 ms steps, so that a window starts and ends within a few ms of its picture.
template <typename Tick>
bool WaitForDecoded(const UlvoMpeg4Player* player, int target, int timeoutMs, Tick tick)
{
    QElapsedTimer waiting;
    waiting.start();
    while (player->GetDecodedPictureCount() < target) {
        if (waiting.elapsed() > timeoutMs) {
            std::printf("  no picture %d decoded within %d ms (%lld decoded)\n", target, timeoutMs,
                        player->GetDecodedPictureCount());
            return false;
        }
        Spin(player->GetDecodedPictureCount() < target - 3 ? 20 : 2);
        tick();
    }
    return true;
}

// Waits for the phase to settle, then measures its window into *m; false (m left invalid) when
// the pictures stop coming.
bool MeasureWindow(AnalyticsPlayerWin& preview, UlvoMpeg4Player* player, CountingHook& counter, Phase phase,
                   int seconds, Measure* m)
{
    ImgAnalytics* analytics = preview.GetImgAnalytics();
    const bool analysed = phase == Phase::Editing || phase == Phase::Simulating;
    // Connect and wait for the first key picture, then let the first repaints bind the setting.
    if (!WaitForDecoded(player, 1, 10000, [] {}))
        return false;
    Spin(1500);
    if (analysed)
        player->SetMediaDataProcess(&counter); // the repaints hooked the analytics in directly
    if (phase == Phase::Simulating) {
        preview.SetAnalyticsMode(ImgAnalytics::SHOW_BOXES);
        preview.StartAnalytics();
        player->SetMediaDataProcess(&counter);
    }
    // Every phase measures while the decoder works on the same pictures of the clip, from the
    // same one on (the stream starts the clip over for each player), a whole number of
    // key-picture periods: which pictures and how many key pictures a window holds would
    // otherwise change the decoder's work by more than the analysis costs. The simulation has
    // had its detector's history by then.
    const int first = kFirstPicture, last = kFirstPicture + seconds * kFps;
    if (!WaitForDecoded(player, first, 10000, [] {}))
        return false;
    const int shown0 = counter.shown;
    const int sums0 = counter.withSums;
    const double cpu0 = ProcessCpuSeconds();
    const QHash<QString, ThreadSample> threads0 = SampleThreads();
    QElapsedTimer wall;
    wall.start();
    const bool waited = WaitForDecoded(player, last, seconds * 2000 + 10000, [&] {
        // A look every 100 ms: is a tracking frame on the picture?
        if (phase == Phase::Simulating && wall.elapsed() >= (m->looks + 1) * 100) {
            ++m->looks;
            if (!analytics->GetResult().m_listAlarmRects.isEmpty())
                ++m->boxes;
        }
    });
    const QHash<QString, ThreadSample> threads1 = SampleThreads();
    const double cpu1 = ProcessCpuSeconds();
    const double wallSeconds = wall.elapsed() / 1000.0;
    const int pictures = counter.shown - shown0;
    if (!waited || pictures <= 0)
        return false;
    const Shares spent = SharesBetween(threads0, threads1, cpu1 - cpu0);
    const double perPicture = 1000.0 / pictures;
    m->perPicture = {spent.process * perPicture, spent.decoder * perPicture, spent.display * perPicture,
                     spent.gui * perPicture};
    m->pictures = pictures / wallSeconds;
    m->sumsShare = double(counter.withSums - sums0) / pictures;
    m->valid = true;
    return true;
}

Measure RunPhase(const QString& url, Phase phase, int seconds, BlockGrid* grid)
{
    AnalyticsPlayerWin preview;
    preview.resize(kPreview);
    preview.show();
    MediaInfo info;
    info.CamId = 1;
    info.strCamPath = url;
    auto* player = new UlvoMpeg4Player();
    player->Init(&preview, QRect(QPoint(0, 0), kPreview), QString(), info, 0, nullptr, 1, nullptr, true);
    preview.SetPlayer(player);
    ImgAnalytics* analytics = preview.GetImgAnalytics();
    ReadingHook reading;
    CMediaDataProcess* inner = nullptr;
    if (phase == Phase::Reading)
        inner = &reading;
    else if (phase != Phase::Plain)
        inner = analytics;
    CountingHook counter(inner);
    const bool analysed = phase == Phase::Editing || phase == Phase::Simulating;
    if (analysed) {
        TileAnalyticsSetting setting;
        setting.Enabled = 1;
        setting.Type = 1;
        setting.strRegion = QString(1200, QLatin1Char('1'));
        preview.SetAnalyticsSetting(setting);
        if (!analytics->Init(&preview, ImgAnalytics::USAGE_SETTINGS)) {
            std::printf("  the analytics did not bind to the preview\n");
            return {};
        }
    }
    player->SetMediaDataProcess(&counter);
    player->Play();
    Measure m;
    if (MeasureWindow(preview, player, counter, phase, seconds, &m) && grid && !grid->IsValid())
        *grid = counter.Grid();
    if (phase == Phase::Simulating)
        preview.StopAnalytics();
    player->SetMediaDataProcess(nullptr);
    player->Stop();
    Spin(200);
    return m;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// "median [least-most]" of the values, each with the given printf format.
QByteArray Spread(const std::vector<double>& values, const char* format)
{
    if (values.empty())
        return "-";
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    const QString text = QString::asprintf(format, Median(values)) + QStringLiteral(" [") +
                         QString::asprintf(format, *least) + QStringLiteral("-") + QString::asprintf(format, *most) +
                         QStringLiteral("]");
    return text.toLatin1();
}

// The decoder's extra per picture that carries block sums, in ms of processor: a 1080p
// yuv420p picture converted to BGRA as the decoder does (fast bilinear), whole, and in slices
// with the block sums made on the way, alternately, into pictures rotating through more memory
// than the last-level cache holds, as the decode pool's do. Median of the pairs' differences.
struct SumsCost
{
    double plain = 0;
    double withSums = 0;
    double extra = 0;
};

SumsCost TimeBlockSums(const BlockGrid& grid)
{
    SumsCost cost;
    if (!grid.IsValid())
        return cost;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = grid.frameWidth;
    frame->height = grid.frameHeight;
    if (av_frame_get_buffer(frame, 32) < 0) {
        av_frame_free(&frame);
        return cost;
    }
    // A gradient with some texture: the scaler's speed does not depend on what it converts.
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? frame->height : (frame->height + 1) / 2;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < frame->linesize[plane]; ++x)
                frame->data[plane][static_cast<ptrdiff_t>(y) * frame->linesize[plane] + x] =
                    static_cast<uint8_t>(x + 3 * y + ((x * y) & 15));
    }
    SwsContext* sws = sws_getContext(frame->width, frame->height, AV_PIX_FMT_YUV420P, frame->width, frame->height,
                                     AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    constexpr int kTargets = 8, kPairs = 48;
    std::vector<std::unique_ptr<VideoPic>> targets;
    for (int i = 0; i < kTargets; ++i) {
        targets.push_back(std::make_unique<VideoPic>());
        targets.back()->SetFormat(frame->width, frame->height, 4, true, true);
    }
    std::vector<double> plain, withSums, extra;
    auto convert = [&](int i, BlockAverager* averager) {
        VideoPic* target = targets[static_cast<size_t>(i % kTargets)].get();
        uint8_t* dst[4] = {target->m_pBuffer, nullptr, nullptr, nullptr};
        const int stride[4] = {target->m_Stride, 0, 0, 0};
        const double start = ThreadCpuSeconds() * 1e3;
        ConvertInSlices(sws, frame, dst, stride, averager);
        return ThreadCpuSeconds() * 1e3 - start;
    };
    for (int i = 0; i < kPairs + kTargets; ++i) {
        const double whole = convert(2 * i, nullptr);
        BlockAverager averager(grid, 4);
        const double sliced = convert(2 * i + 1, &averager);
        g_SumsSink += averager.Picture() ? averager.Picture()->m_pBuffer[0] : 0;
        if (i < kTargets)
            continue; // the first pass over the targets pages them in
        plain.push_back(whole);
        withSums.push_back(sliced);
        extra.push_back(sliced - whole);
    }
    sws_freeContext(sws);
    av_frame_free(&frame);
    cost.plain = Median(plain);
    cost.withSums = Median(withSums);
    cost.extra = Median(extra);
    return cost;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitMediaEngine();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    const QStringList args = app.arguments();
    const int seconds = std::max(1, IntOption(args, QStringLiteral("--seconds"), 4));
    const int rounds = std::max(1, IntOption(args, QStringLiteral("--rounds"), 8));

    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live25.h264"));
    const std::unique_ptr<RouteServer> server = ServeLiveClip(live);
    if (!server)
        return 1;
    const QString url = server->Url(QStringLiteral("file=live25.h264&fps=25&audio=0"));

    std::printf("The analytics preview (458 x 338) playing a live 1080p25 stream, %d s per phase: a warm-up round "
                "(discarded), then %d rounds of plain tile, editing, simulating, reading, and a closing plain tile.\n"
                "Ratios are taken round by round against the mean of the plain tiles before and after the round; "
                "figures are medians over the rounds [least-most].\n",
                seconds, rounds);
    const Phase order[kPhases] = {Phase::Plain, Phase::Editing, Phase::Simulating, Phase::Reading};
    BlockGrid grid;
    // measures[round][phase]; round 0 is the warm-up; the last round holds only the closing plain tile.
    std::vector<std::vector<Measure>> measures(static_cast<size_t>(rounds) + 2, std::vector<Measure>(kPhases));
    for (int round = 0; round <= rounds + 1; ++round) {
        const int phases = round == rounds + 1 ? 1 : kPhases;
        for (int p = 0; p < phases; ++p)
            measures[round][p] = RunPhase(url, order[p], seconds, &grid);
        if (round == 0 || round == rounds + 1)
            continue;
        const std::vector<Measure>& m = measures[round];
        std::printf("  round %d, ms of processor per picture, whole (decoder + rest): ", round);
        for (int p = 0; p < kPhases; ++p)
            std::printf("%s%s %.2f (%.2f + %.2f, %.1f/s)", p ? ", " : "", kPhaseNames[p], m[p].Whole(),
                        m[p].perPicture.decoder, m[p].Rest(), m[p].pictures);
        std::printf("; frames shown in %d of %d looks\n", m[2].boxes, m[2].looks);
    }

    // Per phase over the rounds: its figures, and its ratios to the plain tiles around its round.
    struct Series
    {
        std::vector<double> whole, decoder, display, gui, other, rest, sumsShare;
        std::vector<double> ratio, restRatio, decoderRatio, restExtra, decoderExtra;
    };
    Series series[kPhases];
    int used = 0;
    for (int round = 1; round <= rounds; ++round) {
        const Measure& before = measures[round][0];
        const Measure& after = measures[round + 1][0];
        if (!before.valid || !after.valid)
            continue;
        ++used;
        const double plainWhole = (before.Whole() + after.Whole()) / 2;
        const double plainRest = (before.Rest() + after.Rest()) / 2;
        const double plainDecoder = (before.perPicture.decoder + after.perPicture.decoder) / 2;
        for (int p = 0; p < kPhases; ++p) {
            const Measure& m = measures[round][p];
            if (!m.valid)
                continue;
            Series& s = series[p];
            s.whole.push_back(m.Whole());
            s.decoder.push_back(m.perPicture.decoder);
            s.display.push_back(m.perPicture.display);
            s.gui.push_back(m.perPicture.gui);
            s.other.push_back(m.perPicture.Other());
            s.rest.push_back(m.Rest());
            s.sumsShare.push_back(m.sumsShare);
            if (p == 0)
                continue;
            s.ratio.push_back(m.Whole() / plainWhole);
            s.restRatio.push_back(m.Rest() / plainRest);
            s.decoderRatio.push_back(m.perPicture.decoder / plainDecoder);
            s.restExtra.push_back(m.Rest() - plainRest);
            s.decoderExtra.push_back(m.perPicture.decoder - plainDecoder);
        }
    }
    if (used == 0) {
        std::printf("no round gave pictures\n");
        return 1;
    }

    std::printf("Per thread, ms of processor per picture shown, median [least-most] of %d rounds:\n", used);
    std::printf("  %-11s %-20s %-20s %-20s %-20s %-20s %s\n", "phase", "whole process", "decoder thread",
                "rest (no decoder)", "display thread", "GUI thread", "other threads");
    for (int p = 0; p < kPhases; ++p) {
        const Series& s = series[p];
        std::printf("  %-11s %-20s %-20s %-20s %-20s %-20s %s\n", kPhaseNames[p], Spread(s.whole, "%.2f").constData(),
                    Spread(s.decoder, "%.2f").constData(), Spread(s.rest, "%.2f").constData(),
                    Spread(s.display, "%.2f").constData(), Spread(s.gui, "%.2f").constData(),
                    Spread(s.other, "%.2f").constData());
    }
    std::printf("Ratios to the plain tile around the round, median [least-most]:\n");
    std::printf("  %-11s %-26s %-26s %s\n", "phase", "whole process", "without the decoder", "decoder alone");
    for (int p = 1; p < kPhases; ++p) {
        const Series& s = series[p];
        std::printf("  %-11s %-26s %-26s %s\n", kPhaseNames[p], Spread(s.ratio, "%.3f").constData(),
                    Spread(s.restRatio, "%.3f").constData(), Spread(s.decoderRatio, "%.3f").constData());
    }

    // The analysis' cost: what the threads other than the decoder spend beyond the plain tile,
    // plus the decoder's block sums timed apart (its measured difference is printed beside it:
    // it is the decoder's noise, not the sums).
    const SumsCost sums = TimeBlockSums(grid);
    if (grid.IsValid())
        std::printf("The decoder's block sums, timed apart on a %dx%d yuv420p picture (blocks %dx%d): conversion %.3f "
                    "ms, with the sums %.3f ms, extra %.3f ms per picture with sums\n",
                    grid.frameWidth, grid.frameHeight, grid.scaleX, grid.scaleY, sums.plain, sums.withSums, sums.extra);
    else
        std::printf("No shown picture came with the decoder's block sums: no decoder extra to time\n");
    const double plainWhole = Median(series[0].whole);
    std::printf("The analysis' cost over the plain tile (%.2f ms), ms per picture: rest's extra + the decoder's sums "
                "(share of pictures with sums x extra) = cost, cost ratio; the decoder's measured difference beside:\n",
                plainWhole);
    for (int p = 1; p < kPhases; ++p) {
        const Series& s = series[p];
        const double rest = Median(s.restExtra);
        const double share = Median(s.sumsShare);
        const double decoder = share * sums.extra;
        std::printf("  %-11s %+.3f + %.3f (%.2f x %.3f) = %+.3f ms, ratio %.3f; decoder measured %s ms\n",
                    kPhaseNames[p], rest, decoder, share, sums.extra, rest + decoder,
                    (plainWhole + rest + decoder) / plainWhole, Spread(s.decoderExtra, "%+.2f").constData());
    }

    // The headline: the whole process per picture, medians of the interleaved rounds.
    std::printf("  plain preview tile   %7.2f ms per picture\n", plainWhole);
    // The ratio is the median of the per-round ratios, beside their least and most.
    std::printf("  editing the zone     %7.2f ms per picture   ratio %s of %d rounds\n", Median(series[1].whole),
                Spread(series[1].ratio, "%.3f").constData(), int(series[1].ratio.size()));
    std::printf("  simulating (motion)  %7.2f ms per picture   ratio %s of %d rounds\n", Median(series[2].whole),
                Spread(series[2].ratio, "%.3f").constData(), int(series[2].ratio.size()));
    std::printf("  reading the picture  %7.2f ms per picture   ratio %.3f (reference: one bare read per 100 ms)\n",
                Median(series[3].whole), Median(series[3].ratio));
    const double editing = Median(series[1].ratio), simulating = Median(series[2].ratio);
    std::printf("goal, judged by the whole process per picture (median of %d interleaved rounds), at most 1.05: "
                "editing %.3f %s, simulating %.3f %s\n",
                used, editing, editing <= 1.05 ? "met" : "not met", simulating, simulating <= 1.05 ? "met" : "not met");
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
