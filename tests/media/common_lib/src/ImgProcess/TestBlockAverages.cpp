// The working picture made from rows handed over in runs (as the decoder converts them),
// the conversion in slices that feeds it, the request that says which pictures get one,
// and the detectors taking a handed-over working picture in place of their own.
#include "UlvoTestRunner.h"
#include "media/common_lib/src/ImgProcess/BlockAverageRequest.h"
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/ImgProcess/Detection.h"
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/ImgProcess/SlicedConversion.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {
// Opens the detectors' shared downscaling to the tests; ProcessFrame does no work here.
class ProbeDetection : public Detection
{
public:
    bool ProcessFrame(VideoPic*, DetectResult*) override { return true; }
    using Detection::Downscale;
    // Init comes first, since the block scale is worked out from the frame size it stores.
    void SetFrame(int width, int height)
    {
        Init(width, height, 1, 0);
        CalcScale();
    }
};

// The same seed gives the same bytes, padding included. A failing check here leaves this helper
// and not the test, so a test that must not go on has to ask currentTestFailed().
void FillRandom(VideoPic* picture, int width, int height, int bytesPerPixel, unsigned seed)
{
    QCOMPARE(picture->SetFormat(width, height, bytesPerPixel, true, true), 0);
    QVERIFY(picture->m_pBuffer);
    std::mt19937 random(seed);
    // The top eight of the generator's 32 bits.
    for (int i = 0; i < picture->m_BufferSize; ++i)
        picture->m_pBuffer[i] = static_cast<uint8_t>(random() >> 24);
}

// Byte-for-byte equality of two pictures' rows (the padding after each row left out).
QString Difference(const VideoPic* a, const VideoPic* b)
{
    // An empty result means equal. Missing pictures are reported as a difference, so a test can
    // pass the result of Picture() without checking it for null.
    if (!a || !b)
        return QStringLiteral("a picture is missing");
    if (a->m_Width != b->m_Width || a->m_Height != b->m_Height || a->m_BytesPerPixel != b->m_BytesPerPixel)
        return QStringLiteral("%1x%2x%3 against %4x%5x%6")
            .arg(a->m_Width)
            .arg(a->m_Height)
            .arg(a->m_BytesPerPixel)
            .arg(b->m_Width)
            .arg(b->m_Height)
            .arg(b->m_BytesPerPixel);
    for (int y = 0; y < a->m_Height; ++y) {
        // The cast makes the multiplication use the wider type, so the offset cannot overflow an
        // int on large pictures.
        const uint8_t* ra = a->m_pBuffer + static_cast<ptrdiff_t>(y) * a->m_Stride;
        const uint8_t* rb = b->m_pBuffer + static_cast<ptrdiff_t>(y) * b->m_Stride;
        for (int i = 0; i < a->m_LineBytes; ++i)
            if (ra[i] != rb[i])
                return QStringLiteral("row %1 byte %2: %3 against %4").arg(y).arg(i).arg(ra[i]).arg(rb[i]);
    }
    return QString();
}

// A decoded picture of the format with random samples, its size odd where the format allows.
struct Frame
{
    // Format and size have to be set before av_frame_get_buffer, which derives the planes from
    // them. If that fails, ok stays false and the test must not use the samples. The destructor
    // frees the frame, so a Frame must not be copied.
    Frame(AVPixelFormat format, int width, int height, unsigned seed) : frame(av_frame_alloc())
    {
        frame->format = format;
        frame->width = width;
        frame->height = height;
        if (av_frame_get_buffer(frame, 32) < 0)
            return;
        std::mt19937 random(seed);
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
        for (int plane = 0; plane < 4 && frame->data[plane]; ++plane) {
            // For palette formats plane 1 holds no picture rows but 256 entries of 4 bytes, hence
            // one row of 1024 bytes.
            const bool palette = (desc->flags & AV_PIX_FMT_FLAG_PAL) && plane == 1;
            // Chroma rows are rounded up, so an odd last row has its chroma too; a format that
            // halves the height has 363 chroma rows for 726 picture rows.
            const int rows = palette                      ? 1
                             : (plane == 1 || plane == 2) ? AV_CEIL_RSHIFT(height, desc->log2_chroma_h)
                                                          : height;
            const int bytes = palette ? 1024 : frame->linesize[plane];
            for (int y = 0; y < rows; ++y)
                for (int i = 0; i < bytes; ++i)
                    frame->data[plane][static_cast<ptrdiff_t>(y) * frame->linesize[plane] + i] =
                        static_cast<uint8_t>(random() >> 24);
        }
        ok = true;
    }
    ~Frame() { av_frame_free(&frame); }
    AVFrame* frame;
    bool ok = false;
};

// The decoder's conversion: same size to BGRA, fast bilinear.
SwsContext* Scaler(const AVFrame* frame)
{
    // The context can be null and must be released with sws_freeContext.
    return sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                          frame->height, AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
}

// A BGRA picture the conversion writes into.
void Convert(const AVFrame* frame, VideoPic* target, BlockAverager* averager)
{
    // A null averager asks for the plain conversion. With one, the converted rows are also fed
    // into the working picture.
    QCOMPARE(target->SetFormat(frame->width, frame->height, 4, true, true), 0);
    SwsContext* scaler = Scaler(frame);
    QVERIFY(scaler);
    // BGRA is a packed format, so just the first plane is used.
    uint8_t* dst[4] = {target->m_pBuffer, nullptr, nullptr, nullptr};
    const int dstStride[4] = {target->m_Stride, 0, 0, 0};
    const int rows = ConvertInSlices(scaler, frame, dst, dstStride, averager);
    // Freed before the comparison, because a failing QCOMPARE returns at once and would leak the
    // context.
    sws_freeContext(scaler);
    QCOMPARE(rows, frame->height);
}

// A frame's working picture made the detectors' own way.
std::unique_ptr<VideoPic> OwnDownscale(const VideoPic& frame)
{
    // Takes the averages attached to the frame if they match, so a test that wants the detector's
    // own sums must detach them first. The caller owns the result, which outlives the detector.
    ProbeDetection detector;
    detector.SetFrame(frame.m_Width, frame.m_Height);
    return std::unique_ptr<VideoPic>(detector.Downscale(&frame));
}

// Asks a detector for its grid, so the averager works on the very blocks the detector would use.
BlockGrid GridOf(int width, int height)
{
    ProbeDetection detector;
    detector.SetFrame(width, height);
    return detector.GetBlockGrid();
}

// A frame with a square of texture moved by step pixels a picture.
void DrawScene(VideoPic* picture, int width, int height, int step)
{
    QCOMPARE(picture->SetFormat(width, height, 4, true, true), 0);
    // A fixed seed, and numbers are drawn for pixels of the square alone. As long as the square
    // lies fully in the picture it gets the same texture at each step, so the texture moves with
    // it.
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride;
        for (int x = 0; x < width; ++x) {
            // The square is 160 x 160 and moves 23 pixels a step. Its greys run from 200 to 215
            // against a background of 30 to 37, so it stands out clearly.
            const bool inSquare = x >= 40 + step * 23 && x < 200 + step * 23 && y >= 60 && y < 220;
            const uint8_t grey =
                inSquare ? static_cast<uint8_t>(200 + (random() >> 28)) : static_cast<uint8_t>(30 + ((x + y) & 7));
            row[x * 4] = grey;
            row[x * 4 + 1] = static_cast<uint8_t>(grey / 2);
            row[x * 4 + 2] = static_cast<uint8_t>(255 - grey);
            row[x * 4 + 3] = 255;
        }
    }
}
} // namespace

class TestBlockAverages : public QObject
{
    Q_OBJECT

private slots:
    void RunsMatchTheWholeFrame_data();
    void RunsMatchTheWholeFrame();
    void RunsOutOfOrderNeverComplete();
    void AveragesMatchPlainSums_data();
    void AveragesMatchPlainSums();
    void SlicedConversionMatchesWholeConversion_data();
    void SlicedConversionMatchesWholeConversion();
    void DownscaleTakesOnlyMatchingAverages_data();
    void DownscaleTakesOnlyMatchingAverages();
    void MotionSameWithHandedOverAverages();
    void RequestSaysWhichPicturesGetAverages_data();
    void RequestSaysWhichPicturesGetAverages();
};

void TestBlockAverages::RunsMatchTheWholeFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("bytesPerPixel");
    // The number of rows handed over in one call; the last call of a frame may have fewer.
    QTest::addColumn<int>("run");
    // 1080p: blocks of 6 x 4; runs shorter, longer and not a multiple of the block height.
    QTest::newRow("1080p rows one by one") << QSize(1920, 1080) << 4 << 1;
    QTest::newRow("1080p runs of 3") << QSize(1920, 1080) << 4 << 3;
    QTest::newRow("1080p runs of 32") << QSize(1920, 1080) << 4 << 32;
    // Blocks of 3 x 3 and 3 x 5, rows left over at the bottom and right.
    QTest::newRow("odd blocks runs of 2") << QSize(1001, 723) << 4 << 2;
    QTest::newRow("odd blocks runs of 7") << QSize(1001, 723) << 3 << 7;
    QTest::newRow("five-row blocks runs of 4") << QSize(963, 1213) << 4 << 4;
    QTest::newRow("nine-row blocks runs of 10") << QSize(3841, 2161) << 4 << 10;
    // The run is as high as the frame, so a single call has to fill all blocks.
    QTest::newRow("whole frame in one run") << QSize(1283, 967) << 3 << 967;
    // 258 rows a block: the 32-bit sums.
    QTest::newRow("rows past 16 bits") << QSize(13, 240 * 258 + 7) << 4 << 100;
}

void TestBlockAverages::RunsMatchTheWholeFrame()
{
    QFETCH(QSize, frame);
    QFETCH(int, bytesPerPixel);
    QFETCH(int, run);
    VideoPic picture;
    // The seed differs with width and run length, so the cases do not share one pattern.
    FillRandom(&picture, frame.width(), frame.height(), bytesPerPixel, static_cast<unsigned>(frame.width() + run));
    if (QTest::currentTestFailed())
        return;
    const std::unique_ptr<VideoPic> own = OwnDownscale(picture);
    QVERIFY(own);
    BlockAverager averager(GridOf(frame.width(), frame.height()), bytesPerPixel);
    for (int y = 0; y < frame.height(); y += run) {
        // Blocks may end above the bottom of the frame, so the averager can be complete before the
        // last run. It may not be complete earlier than that, and it must still accept the
        // leftover rows.
        QVERIFY(!averager.IsComplete() || y >= averager.Grid().RowsUsed());
        // The last run is cut to what is left: 1080 rows in runs of 32 end with a run of 24.
        const int rows = std::min(run, frame.height() - y);
        QVERIFY(averager.AddRows(picture.m_pBuffer + static_cast<ptrdiff_t>(y) * picture.m_Stride, picture.m_Stride, y,
                                 rows));
    }
    QVERIFY(averager.IsComplete());
    const QString difference = Difference(averager.Picture(), own.get());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestBlockAverages::AveragesMatchPlainSums_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("work");
    // Width and height of a block in pixels, chosen freely here, unlike the grids a detector works
    // out.
    QTest::addColumn<QSize>("scale");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<bool>("saturated"); // every sample 255: the largest sums the blocks can hold
    // Even block widths of 4-byte pixels are summed by pixel pairs; a row of 72 bytes ends
    // past the last whole 32 bytes.
    QTest::newRow("pairs, row ending past 32-byte steps") << QSize(19, 11) << QSize(9, 5) << QSize(2, 2) << 4 << false;
    QTest::newRow("pairs, 1080p preview grid") << QSize(1920, 1080) << QSize(40, 30) << QSize(48, 36) << 4 << false;
    // A pair of pixels summed over 128 rows reaches at most 128 x 2 x 255 = 65,280 and still fits
    // in 16 bits. With 129 rows it reaches 65,790 and does not, so the two rows of the table sit
    // on either side of that limit.
    QTest::newRow("pairs, 128-row blocks full") << QSize(70, 260) << QSize(4, 2) << QSize(16, 128) << 4 << true;
    QTest::newRow("129-row blocks full") << QSize(70, 260) << QSize(4, 2) << QSize(16, 129) << 4 << true;
    // 33 blocks of 3 pixels cover 99 of the 100 columns; the last column must not be counted.
    QTest::newRow("odd block width") << QSize(100, 40) << QSize(33, 10) << QSize(3, 4) << 4 << false;
    QTest::newRow("3-byte pixels, even width") << QSize(100, 40) << QSize(25, 10) << QSize(4, 4) << 3 << false;
}

void TestBlockAverages::AveragesMatchPlainSums()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, work);
    QFETCH(QSize, scale);
    QFETCH(int, bytesPerPixel);
    QFETCH(bool, saturated);
    VideoPic picture;
    FillRandom(&picture, frame.width(), frame.height(), bytesPerPixel, static_cast<unsigned>(frame.width()));
    if (QTest::currentTestFailed())
        return;
    if (saturated)
        std::fill(picture.m_pBuffer, picture.m_pBuffer + picture.m_BufferSize, uint8_t(255));
    // Frame size, number of blocks, then block size. The blocks have to fit in the frame, or the
    // grid is not valid.
    const BlockGrid grid{frame.width(), frame.height(), work.width(), work.height(), scale.width(), scale.height()};
    QVERIFY(grid.IsValid());
    BlockAverager averager(grid, bytesPerPixel);
    // Runs of 5 rows: blocks that start and end inside runs.
    for (int y = 0; y < frame.height(); y += 5) {
        const int rows = std::min(5, frame.height() - y);
        QVERIFY(averager.AddRows(picture.m_pBuffer + static_cast<ptrdiff_t>(y) * picture.m_Stride, picture.m_Stride, y,
                                 rows));
    }
    const VideoPic* made = averager.Picture();
    QVERIFY(made);
    // The average is the sum divided by this, rounded down. The largest sum in the table, 16 x 129
    // x 255 = 526,320, is far within an int.
    const int area = scale.width() * scale.height();
    for (int by = 0; by < work.height(); ++by) {
        for (int bx = 0; bx < work.width(); ++bx) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int y = by * scale.height(); y < (by + 1) * scale.height(); ++y)
                    for (int x = bx * scale.width(); x < (bx + 1) * scale.width(); ++x)
                        sum += picture.m_pBuffer[static_cast<ptrdiff_t>(y) * picture.m_Stride + x * bytesPerPixel + c];
                // The working picture has 4 bytes a pixel even when the source has 3, so the two
                // sides use different pixel steps.
                const int got = made->m_pBuffer[static_cast<ptrdiff_t>(by) * made->m_Stride + bx * 4 + c];
                if (got != sum / area)
                    QFAIL(qPrintable(QStringLiteral("block %1,%2 channel %3: %4 against %5")
                                         .arg(bx)
                                         .arg(by)
                                         .arg(c)
                                         .arg(got)
                                         .arg(sum / area)));
            }
            // The fourth byte is not an average; it is 0 whatever the source holds there.
            QCOMPARE(int(made->m_pBuffer[static_cast<ptrdiff_t>(by) * made->m_Stride + bx * 4 + 3]), 0);
        }
    }
}

void TestBlockAverages::RunsOutOfOrderNeverComplete()
{
    VideoPic picture;
    FillRandom(&picture, 640, 480, 4, 1);
    BlockAverager averager(GridOf(640, 480), 4);
    // Rows 0 to 9 are in, so the averager expects row 10 next.
    QVERIFY(averager.AddRows(picture.m_pBuffer, picture.m_Stride, 0, 10));
    // A skipped run: the rows after it would be summed into the wrong blocks.
    QVERIFY(!averager.AddRows(picture.m_pBuffer + 20 * picture.m_Stride, picture.m_Stride, 20, 460));
    // Row 10 would have been the right one before the gap, but after a refused run the averager
    // stays unusable and does not pick up again.
    QVERIFY(!averager.AddRows(picture.m_pBuffer + 10 * picture.m_Stride, picture.m_Stride, 10, 470));
    QVERIFY(!averager.IsComplete());
    QVERIFY(!averager.Picture());
    QVERIFY(!averager.TakePicture());
    // A grid whose blocks leave the frame makes nothing.
    BlockGrid outside = GridOf(640, 480);
    // The blocks still reach down to row 480, ten rows below the shortened frame.
    outside.frameHeight = 470;
    BlockAverager none(outside, 4);
    QVERIFY(!none.AddRows(picture.m_pBuffer, picture.m_Stride, 0, 470));
    QVERIFY(!none.IsComplete());
}

void TestBlockAverages::SlicedConversionMatchesWholeConversion_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("frame");
    // Whether a working picture is expected at all.
    QTest::addColumn<bool>("averaged");
    QTest::newRow("yuv420p 1080p") << int(AV_PIX_FMT_YUV420P) << QSize(1920, 1080) << true;
    // Blocks three rows high in a format where two rows share one chroma row, so blocks start in
    // the middle of such a pair.
    QTest::newRow("yuv420p odd blocks") << int(AV_PIX_FMT_YUV420P) << QSize(962, 726) << true;
    QTest::newRow("yuv420p five-row blocks") << int(AV_PIX_FMT_YUV420P) << QSize(1282, 1210) << true;
    QTest::newRow("yuvj420p") << int(AV_PIX_FMT_YUVJ420P) << QSize(1280, 720) << true;
    QTest::newRow("nv12 odd blocks") << int(AV_PIX_FMT_NV12) << QSize(962, 726) << true;
    QTest::newRow("yuv422p") << int(AV_PIX_FMT_YUV422P) << QSize(1001, 723) << true;
    QTest::newRow("yuv444p") << int(AV_PIX_FMT_YUV444P) << QSize(1001, 723) << true;
    QTest::newRow("yuv420p10 (scaler's general path)") << int(AV_PIX_FMT_YUV420P10LE) << QSize(962, 726) << true;
    // A palette cannot be cut in slices: converted whole, no working picture.
    QTest::newRow("pal8") << int(AV_PIX_FMT_PAL8) << QSize(640, 480) << false;
}

void TestBlockAverages::SlicedConversionMatchesWholeConversion()
{
    QFETCH(int, format);
    QFETCH(QSize, frame);
    QFETCH(bool, averaged);
    Frame decoded(static_cast<AVPixelFormat>(format), frame.width(), frame.height(), static_cast<unsigned>(format));
    QVERIFY(decoded.ok);
    VideoPic whole;
    // The reference: the same frame converted without an averager.
    Convert(decoded.frame, &whole, nullptr);
    BlockAverager averager(GridOf(frame.width(), frame.height()), 4);
    VideoPic sliced;
    Convert(decoded.frame, &sliced, &averager);
    if (QTest::currentTestFailed())
        return;
    // The pixels must not depend on the slicing, also where two slices meet.
    const QString converted = Difference(&sliced, &whole);
    QVERIFY2(converted.isEmpty(), qPrintable(converted));
    // For the palette format the conversion has still succeeded above; just the averages are
    // missing.
    QCOMPARE(averager.IsComplete(), averaged);
    if (!averaged)
        return;
    // Made from the wholly converted picture, so the comparison covers the slicing and the
    // averaging together.
    const std::unique_ptr<VideoPic> own = OwnDownscale(whole);
    const QString work = Difference(averager.Picture(), own.get());
    QVERIFY2(work.isEmpty(), qPrintable(work));
}

void TestBlockAverages::DownscaleTakesOnlyMatchingAverages_data()
{
    // Selects the case: 0 attaches nothing, 1 is a full match, 2 changes the grid's frame height,
    // 3 its pixel depth, and 4 leaves the averager without rows.
    QTest::addColumn<int>("handedOver");
    QTest::addColumn<bool>("taken");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("complete, same grid") << 1 << true;
    QTest::newRow("complete, another frame size") << 2 << false;
    QTest::newRow("complete, another depth") << 3 << false;
    QTest::newRow("incomplete") << 4 << false;
}

void TestBlockAverages::DownscaleTakesOnlyMatchingAverages()
{
    QFETCH(int, handedOver);
    QFETCH(bool, taken);
    VideoPic frame;
    FillRandom(&frame, 960, 720, 4, 3);
    // The handed-over averages come from other pixels, so that taking them shows.
    VideoPic other;
    FillRandom(&other, 960, 720, 4, 4);
    BlockGrid grid = GridOf(960, 720);
    // One row more changes neither the blocks nor their number, so the averager still completes
    // after 720 rows. What must make the detector refuse it is the frame size alone.
    if (handedOver == 2)
        grid.frameHeight = 721;
    auto averages = std::make_shared<BlockAverager>(grid, handedOver == 3 ? 3 : 4);
    if (handedOver != 4)
        averages->AddRows(other.m_pBuffer, other.m_Stride, 0, 720);
    // In case 0 the averages are filled but not attached; the checks on the copy further down
    // still use them.
    if (handedOver != 0)
        frame.m_pBlockAverages = averages;
    const std::unique_ptr<VideoPic> work = OwnDownscale(frame);
    // Detached before the reference is made, or the detector could take the averages again and the
    // comparison would prove nothing.
    frame.m_pBlockAverages.reset();
    const std::unique_ptr<VideoPic> own = OwnDownscale(frame);
    const std::unique_ptr<VideoPic> fromOther = OwnDownscale(other);
    // The result must equal the other picture's averages when they were taken, and the frame's own
    // when they were not.
    const QString difference = Difference(work.get(), taken ? fromOther.get() : own.get());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Pixels changed after the decoder made the averages drop them.
    VideoPic copy;
    // The copy carries averages of its own before it receives new pixels, so the null check shows
    // that copying removed them.
    copy.m_pBlockAverages = averages;
    QVERIFY(VideoPic::CopyFrom(&copy, &frame));
    QVERIFY(!copy.m_pBlockAverages);
    ImgEnhanceParam brighter;
    brighter.SetBrightness(2);
    // Attached again, because the copy above has just dropped them; brightening changes the pixels
    // in place.
    copy.m_pBlockAverages = averages;
    QVERIFY(brighter.Apply(&copy));
    QVERIFY(!copy.m_pBlockAverages);
}

void TestBlockAverages::MotionSameWithHandedOverAverages()
{
    // Two detectors over the same pictures: one averages them itself, the other is handed
    // the averages made in runs of rows; every result must be the same.
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    MotionDetection own, handed;
    // Both detectors get the same settings in the same order, so a difference in the results can
    // come from the averages alone.
    for (MotionDetection* d : {&own, &handed}) {
        QVERIFY(d->Init(kWidth, kHeight, 2, 0));
        d->CalcScale();
        // Column first, 40 columns of 30 cells, all switched on.
        d->SetRegion(RegionMask(40, std::vector<int>(30, 1))); // the whole picture, in cells of the zone grid
        d->SetMinObjectSize(8, 8);
    }
    int alarms = 0;
    for (int step = 0; step < 14; ++step) {
        VideoPic picture;
        DrawScene(&picture, kWidth, kHeight, step);
        if (QTest::currentTestFailed())
            return;
        picture.m_Stamp = step * 40;
        DetectResult ownResult, handedResult;
        // Runs before the averages are attached; afterwards this detector would find them on the
        // picture and take them too.
        const bool ownRan = own.ProcessFrame(&picture, &ownResult);
        // A new averager for each picture, since it takes the rows of one frame in order from row
        // 0. The grid comes from the detector that will use the result.
        auto averages = std::make_shared<BlockAverager>(handed.GetBlockGrid(), 4);
        for (int y = 0; y < kHeight; y += 32)
            averages->AddRows(picture.m_pBuffer + static_cast<ptrdiff_t>(y) * picture.m_Stride, picture.m_Stride, y,
                              std::min(32, kHeight - y));
        QVERIFY(averages->IsComplete());
        picture.m_pBlockAverages = averages;
        QCOMPARE(handed.ProcessFrame(&picture, &handedResult), ownRan);
        QCOMPARE(handedResult.m_listAlarmRects, ownResult.m_listAlarmRects);
        // Compared before the loop, so that reading both lists by the same index stays in range.
        QCOMPARE(handedResult.m_listTracks.size(), ownResult.m_listTracks.size());
        for (int i = 0; i < ownResult.m_listTracks.size(); ++i)
            QCOMPARE(handedResult.m_listTracks.at(i).m_listPoints, ownResult.m_listTracks.at(i).m_listPoints);
        alarms += ownResult.m_listAlarmRects.isEmpty() ? 0 : 1;
    }
    // The scene moves: the comparison covered pictures with boxes.
    QVERIFY2(alarms > 0, "no picture raised a box");
}

void TestBlockAverages::RequestSaysWhichPicturesGetAverages_data()
{
    QTest::addColumn<QSize>("picture");
    // Time from filling a picture to its being on screen; 0 means that none has been noted.
    QTest::addColumn<qint64>("showDelayMs");
    QTest::addColumn<qint64>("lockedMs");
    QTest::addColumn<bool>("made");
    // Asked at 1000 for pictures shown from 1100 on.
    QTest::newRow("well before the due time") << QSize(1920, 1080) << qint64(0) << qint64(1050) << false;
    // Exactly at the start of the lead, which still counts.
    QTest::newRow("just inside the lead")
        << QSize(1920, 1080) << qint64(0) << qint64(1100 - BlockAverageRequest::kLeadMs) << true;
    QTest::newRow("after the due time") << QSize(1920, 1080) << qint64(0) << qint64(1180) << true;
    // Pictures reach the screen 60 ms after being filled: those filled from 1030 on.
    QTest::newRow("early by the delay to the screen") << QSize(1920, 1080) << qint64(60) << qint64(1035) << true;
    QTest::newRow("earlier than the delay") << QSize(1920, 1080) << qint64(60) << qint64(1020) << false;
    QTest::newRow("another picture size") << QSize(1280, 720) << qint64(0) << qint64(1180) << false;
    // One millisecond past the lapse time after the due time.
    QTest::newRow("request lapsed") << QSize(1920, 1080) << qint64(0)
                                    << qint64(1100 + BlockAverageRequest::kLapseMs + 1) << false;
}

void TestBlockAverages::RequestSaysWhichPicturesGetAverages()
{
    QFETCH(QSize, picture);
    QFETCH(qint64, showDelayMs);
    QFETCH(qint64, lockedMs);
    QFETCH(bool, made);
    BlockAverageRequest request;
    const BlockGrid grid = GridOf(1920, 1080);
    QVERIFY(!request.MakeFor(1920, 1080, 4, 1100)); // nothing asked yet
    request.Ask(grid, 1100);
    if (showDelayMs > 0) {
        request.NoteShown(900, 900 + showDelayMs);
        // A delay of 30 follows one of 60. If the estimate dropped to 30 at once, the picture
        // filled at 1035 would count as shown at 1065, and the case expecting averages for it
        // would fail.
        request.NoteShown(940, 940 + showDelayMs / 2); // a shorter delay lowers the estimate slowly
    }
    // A null pointer is the answer for a picture that needs no averages.
    const std::shared_ptr<BlockAverager> averager = request.MakeFor(picture.width(), picture.height(), 4, lockedMs);
    QCOMPARE(bool(averager), made);
    if (averager)
        QVERIFY(averager->Grid() == grid);
    request.Cancel();
    // The same size and time give averages in the table above, so the refusal here is due to
    // Cancel.
    QVERIFY(!request.MakeFor(1920, 1080, 4, 1180));
    // Single-pixel blocks (a small frame) are the frame itself: nothing to ask for.
    request.Ask(GridOf(320, 240), 1100);
    QVERIFY(!request.MakeFor(320, 240, 4, 1180));
}

// The test object lives on the stack for the length of the run; the result goes back to the
// caller.
int RunBlockAveragesTests(int argc, char** argv)
{
    TestBlockAverages test;
    return RunTestObject(&test, argc, argv);
}

#include "TestBlockAverages.moc"
