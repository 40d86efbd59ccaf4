// Image processing per frame, each figure beside a plain loop of the same size in the
// same run:
// - dewarping a 2048 x 1536 fisheye into 1280 x 720 region, quad and double-panorama
//   layouts against a plain bilinear remap through the same tables (goal: ratio <= 1.1),
//   with the table builds timed apart;
// - each analytics detector per 1080p frame against a plain downscale-and-difference;
// - software enhancement per 1080p frame against a plain per-pixel loop;
// and the processor share of one tile analysed at 10 Hz.
#include "PlainDownscaleDifference.h"
#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/ImgProcess/HemiMapCache.h"
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/ImgProcess/MultiViewDeFisheye.h"
#include "media/common_lib/src/ImgProcess/PictureWatch.h"
#include "media/common_lib/src/ImgProcess/TallyCounter.h"
#include "media/common_lib/src/ImgProcess/VirtualFence.h"
#include "media/common_lib/src/VideoPic.h"
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {
constexpr int kRounds = 5;
// Benchmarks add something from their results here and main() reads the sum at the end. Without
// such a use the compiler could drop work whose result nobody needs.
long long g_sink = 0;

// Returns milliseconds per call: the mean of each round, then the lowest of the five, as other
// load can only add time. With 3 repeats the work runs 15 times, and a round of 30,000,000 ns
// counts as 10 ms.
double BestMs(int repeats, const std::function<void()>& run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repeats; ++i)
            run();
        best = std::min(best, timer.nsecsElapsed() / 1e6 / repeats);
    }
    return best;
}

// Ours and the reference in alternate rounds, the best round of each: a stretch of load
// from elsewhere on the machine then falls on both instead of on whichever ran in it.
std::pair<double, double> BestPairMs(int repeats, const std::function<void()>& ours,
                                     const std::function<void()>& reference)
{
    double bestOurs = 1e30, bestReference = 1e30;
    // Ten rounds, the even ones ours and the odd ones the reference, so each side gets five. With
    // 10 repeats each side runs 50 times.
    for (int round = 0; round < 2 * kRounds; ++round) {
        const bool oursNow = round % 2 == 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repeats; ++i)
            (oursNow ? ours : reference)();
        double& best = oursNow ? bestOurs : bestReference;
        best = std::min(best, timer.nsecsElapsed() / 1e6 / repeats);
    }
    return {bestOurs, bestReference};
}

void Report(const char* what, double ours, const char* reference, double plain)
{
    std::printf("%-44s %9.3f ms   %-34s %9.3f ms   ratio %.2f\n", what, ours, reference, plain, ours / plain);
}

void DrawFisheye(VideoPic* picture, int width, int height)
{
    picture->SetFormat(width, height, 4, true, true);
    // For 2048 x 1536 the circle is centred at (1024, 768) with a radius of 768, so it touches the
    // top and bottom and leaves a margin at the left and right.
    const double cx = width * 0.5, cy = height * 0.5, radius = std::min(width, height) * 0.5;
    for (int y = 0; y < height; ++y) {
        // Rows are found through the stride, which may be larger than width * 4. The cast keeps
        // the product from being worked out in int.
        uint8_t* p = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride;
        for (int x = 0; x < width; ++x, p += 4) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the circle are not written. The pointer still moves on, because its
            // step sits in the loop header.
            if (r >= radius)
                continue;
            // Sine and cosine stay within -1 and 1, so these two values stay within 1 and 255 and
            // the casts cannot wrap.
            p[0] = static_cast<uint8_t>(128 + 127 * std::sin(r / 9));
            p[1] = static_cast<uint8_t>(128 + 127 * std::cos(std::atan2(dy, dx) * 6));
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = 255;
        }
    }
}

// The plain reference: one straightforward bilinear loop through a table of pairs.
void PlainRemap(const std::vector<float>& table, int w, int h, const VideoPic& source, VideoPic& target, int left,
                int top)
{
    // The table holds one source position (x, y) per output pixel, row by row, so pixel (x, y)
    // starts at float (y * w + x) * 2. The view lands at (left, top) in the target. Nothing checks
    // the target's bounds, so the caller's rectangle has to fit inside it.
    for (int y = 0; y < h; ++y) {
        uint8_t* out = target.m_pBuffer + static_cast<ptrdiff_t>(top + y) * target.m_Stride + left * 4;
        for (int x = 0; x < w; ++x, out += 4) {
            const float sx = table[(static_cast<size_t>(y) * w + x) * 2];
            const float sy = table[(static_cast<size_t>(y) * w + x) * 2 + 1];
            // floor() and not a bare cast, which rounds toward zero: -0.5 has to become -1 and be
            // rejected below, not pass as column 0.
            const int x0 = static_cast<int>(std::floor(sx));
            const int y0 = static_cast<int>(std::floor(sy));
            // The blend reads the next column and row too, so in a source 2048 wide x0 may be at
            // most 2046. Anything beyond becomes opaque black.
            if (x0 < 0 || y0 < 0 || x0 + 1 >= source.m_Width || y0 + 1 >= source.m_Height) {
                out[0] = out[1] = out[2] = 0;
                out[3] = 255;
                continue;
            }
            const uint8_t* p = source.m_pBuffer + static_cast<ptrdiff_t>(y0) * source.m_Stride + x0 * 4;
            // At sx = 10.25 and sy = 20.5 the fractions are 0.25 and 0.5, and the four neighbours
            // weigh 0.375, 0.125, 0.375 and 0.125. The weights add up to 1, so the result needs no
            // clamping.
            const float fx = sx - x0, fy = sy - y0;
            for (int c = 0; c < 3; ++c)
                out[c] =
                    static_cast<uint8_t>((1 - fx) * (1 - fy) * p[c] + fx * (1 - fy) * p[4 + c] +
                                         fy * (1 - fx) * p[source.m_Stride + c] + fy * fx * p[source.m_Stride + 4 + c]);
            out[3] = 255;
        }
    }
}

struct View
{
    QRect rect;
    std::vector<float> table; // w x h pairs, the view's own or its window of a panorama
};

// The tables the layout's views read, built with the same mapping code.
std::vector<View> LayoutTables(const FisheyeMultiViewInfo& layout, int mount, int W, int H)
{
    // Each view ends up with a packed table of its own size, whichever way the mapping code stores
    // it, so PlainRemap() can read them all alike.
    std::vector<View> views;
    for (int i = 0; i < layout.m_nViewCount; ++i) {
        const FisheyeViewInfo& info = layout.m_Views[i];
        View view;
        view.rect = info.m_ViewRect;
        const int w = view.rect.width(), h = view.rect.height();
        view.table.resize(static_cast<size_t>(w) * h * 2);
        // Here the mapping code returns a window onto a wider table. It is copied out pair by
        // pair, wrapping round at the end of a row; other views are built straight into their own
        // table.
        if (IsSharedPanorama(mount, info.m_nDewarpType)) {
            HemiMapWindow window = GetHEMIMapWrapper(w, h, W, H, info.m_Pos.x(), info.m_Pos.y(), info.m_nZoom,
                                                     FisheyeParameter(), mount, info.m_nDewarpType);
            // Offsets into a row count floats while the shift counts pairs, hence the division of
            // the row length and the doubling of the result.
            window.columnOffset = 2 * GetPanoramaColumnShift(info.m_Pos.x(), info.m_Pos.y(), window.rowLength / 2);
            for (int k = 0; k < w * h; ++k) {
                const int f = 2 * k;
                int column = window.columnOffset + f % window.windowWidth;
                // In C++ the remainder of a negative number is negative, so the row length is
                // added and the remainder taken again: with rows of 5116 floats, column -10
                // becomes 5106. An even offset, window width and row length keep e[0] and e[1] in
                // the same row.
                column = ((column % window.rowLength) + window.rowLength) % window.rowLength;
                const float* e = window.table + (f / window.windowWidth) * window.rowLength + column;
                view.table[static_cast<size_t>(f)] = e[0];
                view.table[static_cast<size_t>(f) + 1] = e[1];
            }
        } else {
            BuildMappingTable(view.table.data(), w, h, W, H, info.m_Pos.x(), info.m_Pos.y(), info.m_nZoom,
                              FisheyeParameter(), mount, info.m_nDewarpType);
        }
        // Moved, because a 1280 x 720 table holds 1,843,200 floats that a copy would duplicate.
        views.push_back(std::move(view));
    }
    return views;
}

void BenchDewarp()
{
    constexpr int W = 2048, H = 1536;
    VideoPic source;
    DrawFisheye(&source, W, H);
    struct Case
    {
        const char* name;
        int type;
        std::vector<QPoint> positions;
        std::vector<int> modes;
    };
    // Positions and modes run in parallel, one entry per view, and the loop below reads both with
    // the same index. A case with fewer modes than positions would read past the end.
    const Case cases[] = {
        {"region view", 0, {QPoint(700, 400)}, {0}},
        {"quad view", 4, {QPoint(300, 300), QPoint(700, 300), QPoint(300, 700), QPoint(700, 700)}, {5, 5, 5, 5}},
        {"double panorama", 2, {QPoint(500, 1000), QPoint(500, 0)}, {6, 6}},
    };
    std::printf("Dewarping a %d x %d fisheye into 1280 x 720, per frame:\n", W, H);
    for (const Case& c : cases) {
        FisheyeMultiViewInfo layout;
        layout.SetRegionType(c.type);
        for (size_t i = 0; i < c.positions.size(); ++i)
            layout.m_Views[i].Set(c.modes[i], c.positions[i], 30);
        // The display size is set before LayoutTables() reads the view rectangles, which have to
        // lie within the 1280 x 720 pictures allocated for the reference.
        layout.SetDisplaySize(1280, 720);
        MultiViewDeFisheye dewarper;
        dewarper.SetParam(FisheyeParameter(), 0, &layout);
        dewarper.SetOutputSize(QSize(1280, 720));
        VideoPic out;
        QElapsedTimer build;
        build.start();
        dewarper.Dewarp(&source, &out); // the first frame builds the tables
        const double firstMs = build.nsecsElapsed() / 1e6;
        const std::vector<View> views = LayoutTables(layout, 0, W, H);
        VideoPic plain;
        plain.SetFormat(1280, 720, 4, true, true);
        // The tables exist on both sides by now, so only the remapping is timed. The reference
        // goes through all the views of the layout, which makes both figures the cost of one whole
        // output frame.
        const auto [ours, reference] = BestPairMs(
            10, [&] { dewarper.Dewarp(&source, &out); },
            [&] {
                for (const View& v : views)
                    PlainRemap(v.table, v.rect.width(), v.rect.height(), source, plain, v.rect.left(), v.rect.top());
            });
        Report(c.name, ours, "plain bilinear remap, same tables", reference);
        std::printf("  first frame with its table build: %.1f ms\n", firstMs);
        g_sink += out.m_pBuffer[0] + plain.m_pBuffer[0];
    }
    // Large enough for the region view; the quad builds below reuse its start and overwrite one
    // another, since only their time matters.
    std::vector<float> table(static_cast<size_t>(1280) * 720 * 2);
    const double regionBuild =
        BestMs(3, [&] { BuildMappingTable(table.data(), 1280, 720, W, H, 700, 400, 30, FisheyeParameter(), 0, 0); });
    const double quadBuild = BestMs(3, [&] {
        // The index gives the quad case's positions in order: (300, 300), (700, 300), (300, 700)
        // and (700, 700).
        for (int i = 0; i < 4; ++i)
            BuildMappingTable(table.data(), 640, 360, W, H, 300 + 400 * (i % 2), 300 + 400 * (i / 2), 30,
                              FisheyeParameter(), 0, 5);
    });
    // A full turn for a view 1280 wide needs rows of 2558 pairs, so this table has 2558 * 360 * 2
    // = 1,841,760 floats. The view's own 1280 x 360 pairs would be too small for it.
    std::vector<float> turn(static_cast<size_t>(2 * 1280 - 2) * 360 * 2);
    const double panoramaBuild =
        BestMs(3, [&] { BuildMappingTable(turn.data(), 1280, 360, W, H, 500, 1000, 30, FisheyeParameter(), 0, 6); });
    std::printf("Table builds: region 1280 x 720 %.1f ms, quad 4 x 640 x 360 %.1f ms, "
                "360-degree panorama for 1280 x 360 %.1f ms\n\n",
                regionBuild, quadBuild, panoramaBuild);
}

// A 1080p scene with a textured square walking across it.
void DrawScene(VideoPic* frame, int step)
{
    frame->SetFormat(1920, 1080, 4, true, true);
    for (int y = 0; y < 1080; ++y) {
        uint8_t* p = frame->m_pBuffer + static_cast<ptrdiff_t>(y) * frame->m_Stride;
        // Squares of 40 pixels alternate between grey 60 and 80; the pixel at (50, 10) falls into
        // an odd one and gets 80.
        for (int x = 0; x < 1920; ++x, p += 4)
            p[0] = p[1] = p[2] = static_cast<uint8_t>(60 + ((x / 40 + y / 40) % 2) * 20);
    }
    // The square moves 24 pixels a step, from 200 at step 0 to 1136 at step 39. The bound in the
    // inner loop cuts it off at the right edge, which first happens at step 66.
    const int left = 200 + step * 24;
    for (int y = 400; y < 600; ++y) {
        uint8_t* p = frame->m_pBuffer + static_cast<ptrdiff_t>(y) * frame->m_Stride + left * 4;
        for (int x = 0; x < 160 && left + x < 1920; ++x, p += 4)
            p[0] = p[1] = p[2] = static_cast<uint8_t>((x / 6) % 2 ? 250 : 140);
    }
    frame->m_Stamp = step * 100;
}

// Returns the time per frame of the slowest detector, which main() turns into a share of one core.
double BenchDetectors()
{
    constexpr int kFrames = 40;
    std::vector<std::unique_ptr<VideoPic>> frames;
    // All frames are drawn ahead, so drawing stays out of every figure and each detector sees the
    // same pictures. At four bytes a pixel they take at least 330 MB together.
    for (int i = 0; i < kFrames; ++i) {
        frames.push_back(std::make_unique<VideoPic>());
        DrawScene(frames.back().get(), i);
    }
    std::vector<uint8_t> previous(320 * 240 * 3), current(320 * 240 * 3);
    const double plain = BestMs(1,
                                [&] {
                                    for (const auto& frame : frames)
                                        g_sink += PlainDownscaleDifference(*frame, previous, current);
                                }) /
                         kFrames;

    // Holds a factory and not a detector, because each timed round needs a new one: what a
    // detector has gathered from the frames must not carry over into the next round.
    struct Entry
    {
        const char* name;
        std::function<std::unique_ptr<Detection>()> make;
    };
    const Entry entries[] = {
        {"motion", [] { return std::unique_ptr<Detection>(new MotionDetection); }},
        {"missing object", [] { return std::unique_ptr<Detection>(new MissingObject); }},
        {"foreign object", [] { return std::unique_ptr<Detection>(new ForeignObject); }},
        {"camera occlusion", [] { return std::unique_ptr<Detection>(new CamOcclusion); }},
        {"focus lost", [] { return std::unique_ptr<Detection>(new FocusLost); }},
        {"loitering", [] { return std::unique_ptr<Detection>(new Loitering); }},
        {"tally counter", [] { return std::unique_ptr<Detection>(new TallyCounter); }},
        {"virtual fence", [] { return std::unique_ptr<Detection>(new VirtualFence); }},
    };
    std::printf("Analytics detectors per analysed 1080p frame (%d frames of a walking square):\n", kFrames);
    double worst = 0;
    for (const Entry& entry : entries) {
        // One repeat is a pass over all 40 frames, so the result is divided by their number.
        // Creating and setting up the detector is inside the timing, spread over the same 40
        // frames.
        const double ours = BestMs(1,
                                   [&] {
                                       std::unique_ptr<Detection> detector = entry.make();
                                       detector->Init(1920, 1080, 1, 0);
                                       detector->CalcScale();
                                       // Every point is switched on in a mask of 321 x 241, so
                                       // columns 0 to 320 and rows 0 to 240 are all analysed.
                                       detector->SetRegion(RegionMask(321, std::vector<int>(241, 1)));
                                       detector->SetMinObjectSize(270, 150);
                                       // Only detectors derived from LineCrossingDetection take a
                                       // line; for the others the cast gives null and the step is
                                       // skipped. If 320 columns span the 1920 pixels, column 160
                                       // is pixel 960, which the square crosses on its way.
                                       if (auto* line = dynamic_cast<LineCrossingDetection*>(detector.get()))
                                           line->SetLine(QPoint(160, 20), QPoint(160, 220));
                                       DetectResult result;
                                       for (const auto& frame : frames)
                                           detector->ProcessFrame(frame.get(), &result);
                                       g_sink += result.m_listAlarmRects.size();
                                   }) /
                            kFrames;
        Report(entry.name, ours, "plain downscale and difference", plain);
        worst = std::max(worst, ours);
    }
    return worst;
}

void BenchEnhancement()
{
    VideoPic frame;
    DrawScene(&frame, 3);
    std::printf("\nSoftware enhancement per 1080p frame:\n");
    // The loop works in place, so each run starts from the frame the last one left: 15 runs lift a
    // grey of 60 to 75. min() holds a channel at 255, where the cast alone would wrap to 0.
    const double plain = BestMs(3, [&] {
        for (int y = 0; y < frame.m_Height; ++y) {
            uint8_t* p = frame.m_pBuffer + static_cast<ptrdiff_t>(y) * frame.m_Stride;
            for (int x = 0; x < frame.m_Width; ++x, p += 4) {
                p[0] = static_cast<uint8_t>(std::min(255, p[0] + 1));
                p[1] = static_cast<uint8_t>(std::min(255, p[1] + 1));
                p[2] = static_cast<uint8_t>(std::min(255, p[2] + 1));
            }
        }
    });
    // Names and setters are matched by index, so the two arrays have to keep the same order.
    const char* names[] = {"brightness", "contrast", "saturation", "sharpness"};
    for (int step = 0; step < 4; ++step) {
        // A new parameter object for each step, so only the one setting under test differs from
        // the defaults. Apply() gets the same frame each time, not a fresh scene.
        ImgEnhanceParam param;
        void (ImgEnhanceParam::*setters[])(int) = {&ImgEnhanceParam::SetBrightness, &ImgEnhanceParam::SetContrast,
                                                   &ImgEnhanceParam::SetSaturation, &ImgEnhanceParam::SetSharpness};
        (param.*setters[step])(2);
        const double ours = BestMs(3, [&] { param.Apply(&frame); });
        Report(names[step], ours, "plain per-pixel loop", plain);
    }
    // All four settings in a single Apply(), still set against one pass of the plain loop.
    ImgEnhanceParam all;
    all.SetBrightness(1);
    all.SetContrast(1);
    all.SetSaturation(1);
    all.SetSharpness(1);
    Report("all four", BestMs(3, [&] { all.Apply(&frame); }), "plain per-pixel loop", plain);
}
} // namespace

int main()
{
    BenchDewarp();
    // Ten analyses a second cost ten times this figure in milliseconds out of every 1000, so the
    // percentage is worst * 10 / 10: a detector at 4 ms a frame takes 40 ms a second, 4.0 %.
    const double worst = BenchDetectors();
    // Ten analyses a second of the costliest detector; bench_tile_analytics measures the
    // share on a playing tile.
    std::printf("One tile analysed at 10 Hz with the costliest detector (from the figure above): %.1f %% of one core\n",
                worst * 10 / 10.0);
    BenchEnhancement();
    return g_sink == 42 ? 1 : 0;
}
