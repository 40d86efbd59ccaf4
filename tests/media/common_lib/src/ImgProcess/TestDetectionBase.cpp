// The detector base: working size and scales, downscaling, region labels and fitting,
// and the change boxes with their size filter and merging.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "media/common_lib/src/ImgProcess/Detection.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using SyntheticPictures::DrawFlat;
using SyntheticPictures::PixelAt;

namespace {
// Lifts the base's working steps into public reach with using-declarations, so that a test can
// call one step on its own and look at its result. ProcessFrame is a stub that reports success
// without touching the picture or the result.
class ProbeDetection : public Detection
{
public:
    bool ProcessFrame(VideoPic*, DetectResult*) override { return true; }
    using Detection::ClearResult;
    using Detection::Downscale;
    using Detection::FindChangeBoxes;
    using Detection::FindChangeBoxesInMask;
    using Detection::FindStaticChangeBoxes;
    using Detection::MergeBoxes;
    using Detection::UpdateFrameSize;
    // Init has to come first, since CalcScale takes no arguments and works from the size stored by
    // then. A detector that has not gone through this has no scale yet, which MinimumObjectSize
    // and FrameSizeUpdates use on purpose.
    void SetFrame(int width, int height)
    {
        Init(width, height, 1, 0);
        CalcScale();
    }
};

// The straightforward box average the detectors have always used: every block's
// pixels summed in int, one division per channel. The working picture must match it
// byte for byte, whatever loop computes it.
std::vector<uint8_t> ReferenceDownscale(const VideoPic& frame, int workWidth, int workHeight, int scaleX, int scaleY)
{
    // The working picture has 4 bytes per pixel even when the source has 3. The fourth byte and
    // the row padding stay 0 here, and the comparison covers them, so the detector must leave them
    // 0 too.
    const int stride = VideoPic::StrideFor(workWidth, 4);
    std::vector<uint8_t> out(static_cast<size_t>(stride) * workHeight, 0);
    const int bpp = frame.m_BytesPerPixel;
    for (int y = 0; y < workHeight; ++y) {
        for (int x = 0; x < workWidth; ++x) {
            int sum[3] = {0, 0, 0};
            for (int by = 0; by < scaleY; ++by) {
                // Rows are stepped by the source's own stride, not by width times depth, because
                // rows may be padded. The row number is widened before it is multiplied by the
                // stride.
                const uint8_t* p = frame.m_pBuffer + static_cast<ptrdiff_t>(y * scaleY + by) * frame.m_Stride +
                                   static_cast<ptrdiff_t>(x) * scaleX * bpp;
                for (int bx = 0; bx < scaleX; ++bx, p += bpp)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c];
            }
            // Integer division drops the remainder, so a version that rounds to nearest would
            // differ from this one by 1 in places.
            for (int c = 0; c < 3; ++c)
                out[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4 + c] =
                    static_cast<uint8_t>(sum[c] / (scaleX * scaleY));
        }
    }
    return out;
}

// A frame of the size and depth with random bytes (or all 255, the largest sums),
// padding included.
void FillFrame(VideoPic* frame, int width, int height, int bytesPerPixel, bool saturated, unsigned seed)
{
    // A failed check in this helper returns from the helper alone, not from the test that called
    // it. The caller has to ask QTest::currentTestFailed() before it uses the frame.
    QCOMPARE(frame->SetFormat(width, height, bytesPerPixel, true, true), 0);
    QVERIFY(frame->m_pBuffer);
    // The standard fixes the output of mt19937 for a given seed, so a failing row sees the same
    // bytes on the next run. The shift by 24 keeps the top 8 of its 32 bits.
    std::mt19937 random(seed);
    const size_t size = static_cast<size_t>(frame->m_Stride) * height;
    for (size_t i = 0; i < size; ++i)
        frame->m_pBuffer[i] = saturated ? 255 : static_cast<uint8_t>(random() >> 24);
}

// The mask is indexed column first, mask[x][y], like the detector's region. Rectangles must lie
// inside columns x rows, as nothing is clipped here. QRect::right() and bottom() are the last
// cells inside, hence the <= in both loops.
RegionMask Mask(int columns, int rows, const QList<QRect>& filled)
{
    RegionMask mask(static_cast<size_t>(columns), std::vector<int>(static_cast<size_t>(rows), 0));
    for (const QRect& r : filled) {
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                mask[x][y] = 1;
    }
    return mask;
}
} // namespace

// Qt Test runs a slot once for every row of the slot with the same name and _data at the end. Each
// test builds its own detector, so the order of the slots does not matter.
class TestDetectionBase : public QObject
{
    Q_OBJECT

private slots:
    void WorkingSize_data();
    void WorkingSize();
    void DownscaleAverages();
    void DownscaleMatchesPlainAverage_data();
    void DownscaleMatchesPlainAverage();
    void MinimumObjectSize();
    void RegionLabels();
    void RegionFittedToWorkingSize();
    void FrameSizeUpdates();
    void ChangeBoxes();
    void SizeFilter_data();
    void SizeFilter();
    void Merging_data();
    void Merging();
    void StaticBoxesAtPictureEdge();
};

// Each axis is capped by itself, at 320 and 240, so the proportions of the frame are not kept. The
// scale is a whole number rounded down: 1080 / 240 gives 4 and 1000 / 320 gives 3. An empty frame
// still gets scale 1, so nothing divides by zero.
void TestDetectionBase::WorkingSize_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("work");
    QTest::addColumn<QSize>("scale");
    QTest::newRow("vga") << QSize(640, 480) << QSize(320, 240) << QSize(2, 2);
    QTest::newRow("1080p") << QSize(1920, 1080) << QSize(320, 240) << QSize(6, 4);
    QTest::newRow("uneven") << QSize(1000, 700) << QSize(320, 240) << QSize(3, 2);
    QTest::newRow("small") << QSize(200, 100) << QSize(200, 100) << QSize(1, 1);
    QTest::newRow("empty") << QSize(0, 0) << QSize(0, 0) << QSize(1, 1);
}

void TestDetectionBase::WorkingSize()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, work);
    QFETCH(QSize, scale);
    ProbeDetection detector;
    detector.SetFrame(frame.width(), frame.height());
    QCOMPARE(QSize(detector.GetWorkWidth(), detector.GetWorkHeight()), work);
    QCOMPARE(QSize(detector.GetScaleX(), detector.GetScaleY()), scale);
}

void TestDetectionBase::DownscaleAverages()
{
    ProbeDetection detector;
    // With scales 3 and 2 the working picture covers 960 x 480 pixels of the frame. The remaining
    // 40 columns and 220 rows take no part in it.
    detector.SetFrame(1000, 700);
    VideoPic frame;
    // Block (1, 1) spans columns 3 to 5 and rows 2 to 3, so the odd pixel at (3, 2) is its top
    // left one. Red becomes (5 x 10 + 40) / 6 = 15, green (5 x 20 + 50) / 6 = 25 and blue (5 x 30
    // + 60) / 6 = 35.
    DrawFlat(&frame, 1000, 700, QColor(10, 20, 30), QRect(3, 2, 1, 1), QColor(40, 50, 60));
    // The caller owns the returned picture and must delete it; a null pointer means there was
    // nothing to scale.
    std::unique_ptr<VideoPic> work(detector.Downscale(&frame));
    QVERIFY(work);
    QCOMPARE(QSize(work->m_Width, work->m_Height), QSize(320, 240));
    // Block (1, 1) holds one different pixel of six: (5 x 30 + 60) / 6 = 35 red.
    QCOMPARE(PixelAt(work.get(), 1, 1).red(), 15);
    QCOMPARE(PixelAt(work.get(), 1, 1).green(), 25);
    QCOMPARE(PixelAt(work.get(), 1, 1).blue(), 35);
    QCOMPARE(PixelAt(work.get(), 0, 0).blue(), 30);
    VideoPic empty;
    QVERIFY(!detector.Downscale(&empty));
    QVERIFY(!detector.Downscale(nullptr));
    // A frame smaller than the scales were made for gives nothing instead of reading past it.
    VideoPic smaller;
    DrawFlat(&smaller, 600, 400, Qt::gray);
    QVERIFY(!detector.Downscale(&smaller));

    // At scale 1 the result must still be a separate picture. Handing back the input would make
    // the unique_ptr delete an object on the stack.
    ProbeDetection same;
    same.SetFrame(200, 100);
    VideoPic small;
    DrawFlat(&small, 200, 100, QColor(1, 2, 3));
    std::unique_ptr<VideoPic> copy(same.Downscale(&small));
    QVERIFY(copy);
    QCOMPARE(PixelAt(copy.get(), 199, 99), QColor(1, 2, 3));
}

// The odd sizes leave columns and rows over that fill no whole block, which must be skipped: 1001
// x 703 has scales 3 and 2 and uses 960 x 480. In the saturated rows the sums reach their maximum:
// 258 rows of 255 make 65790, just above the 65535 that 16 bits hold, while 257 rows would still
// fit exactly.
void TestDetectionBase::DownscaleMatchesPlainAverage_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<bool>("saturated");
    QTest::newRow("1080p") << QSize(1920, 1080) << 4 << false;
    QTest::newRow("1080p white") << QSize(1920, 1080) << 4 << true;
    QTest::newRow("odd 4 bytes") << QSize(1001, 703) << 4 << false;
    QTest::newRow("odd 3 bytes") << QSize(1001, 703) << 3 << false;
    QTest::newRow("odd 3 bytes white") << QSize(1283, 967) << 3 << true;
    // Both scales are 1 here although the frame is larger than the working picture, so the last
    // column and the last row are dropped.
    QTest::newRow("just over the cap") << QSize(321, 241) << 4 << false;
    QTest::newRow("uhd") << QSize(3841, 2161) << 4 << false;
    QTest::newRow("narrow and tall") << QSize(17, 2403) << 3 << false;
    // 258 rows a block: more than 16-bit row sums hold.
    QTest::newRow("rows past 16 bits") << QSize(13, 240 * 258 + 7) << 4 << true;
    // Blocks of 4096 and 4097 pixels, either side of where division by multiplication ends.
    QTest::newRow("area 4096 white") << QSize(320 * 4096, 1) << 4 << true;
    // The 5 extra pixels at the end of the row belong to no block, and random data makes it show
    // if they are read into one.
    QTest::newRow("area 4096") << QSize(320 * 4096 + 5, 1) << 4 << false;
    QTest::newRow("area 4097 white") << QSize(320 * 4097, 1) << 3 << true;
}

void TestDetectionBase::DownscaleMatchesPlainAverage()
{
    QFETCH(QSize, frame);
    QFETCH(int, bytesPerPixel);
    QFETCH(bool, saturated);
    ProbeDetection detector;
    detector.SetFrame(frame.width(), frame.height());
    VideoPic picture;
    FillFrame(&picture, frame.width(), frame.height(), bytesPerPixel, saturated,
              static_cast<unsigned>(frame.width() * 31 + frame.height()));
    if (QTest::currentTestFailed())
        return;
    std::unique_ptr<VideoPic> work(detector.Downscale(&picture));
    QVERIFY(work);
    QCOMPARE(QSize(work->m_Width, work->m_Height), QSize(detector.GetWorkWidth(), detector.GetWorkHeight()));
    // The scales come from the detector itself, so this test checks the averaging alone. Whether
    // the scales are right is left to WorkingSize.
    const std::vector<uint8_t> expected = ReferenceDownscale(picture, detector.GetWorkWidth(), detector.GetWorkHeight(),
                                                             detector.GetScaleX(), detector.GetScaleY());
    // The heights are already known to match, so equal totals mean equal strides, and one index
    // serves both buffers.
    QCOMPARE(static_cast<size_t>(work->m_Stride) * work->m_Height, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Stops at the first difference and names its place. Byte 9 of a row, for example, is
        // channel 1 of working pixel 2.
        if (work->m_pBuffer[i] != expected[i]) {
            const size_t row = i / static_cast<size_t>(work->m_Stride);
            QFAIL(qPrintable(QStringLiteral("byte %1 of working row %2: %3, the plain average %4")
                                 .arg(i % static_cast<size_t>(work->m_Stride))
                                 .arg(row)
                                 .arg(work->m_pBuffer[i])
                                 .arg(expected[i])));
        }
    }
}

// The minimum is given in frame pixels and kept in working pixels, divided by the scales 6 and 4.
// So 60 x 41 becomes 10 x 10, and 5 / 6 = 0 is raised to 1. The scale must exist before the call
// for it to take effect.
void TestDetectionBase::MinimumObjectSize()
{
    ProbeDetection detector;
    detector.SetMinObjectSize(30, 30); // no scale yet: unchanged
    QCOMPARE(detector.GetMinObjWidth(), 0);
    detector.SetFrame(1920, 1080);
    detector.SetMinObjectSize(5, 5);
    QCOMPARE(detector.GetMinObjWidth(), 1);
    QCOMPARE(detector.GetMinObjHeight(), 1);
    detector.SetMinObjectSize(60, 41);
    QCOMPARE(detector.GetMinObjWidth(), 10);
    QCOMPARE(detector.GetMinObjHeight(), 10);
}

// SetRegion replaces the ones of a mask with the number of cells in their connected patch. The two
// 10 x 10 squares do not touch, so each holds 100 and not 200.
void TestDetectionBase::RegionLabels()
{
    ProbeDetection detector;
    detector.SetFrame(40, 30);
    detector.SetRegion(Mask(40, 30, {QRect(0, 0, 10, 10), QRect(20, 15, 10, 10)}));
    QCOMPARE(detector.GetRegion()[5][5], 100);
    QCOMPARE(detector.GetRegion()[29][24], 100);
    QCOMPARE(detector.GetRegion()[15][5], 0);

    // These cells touch at their corners only. All of them hold 8, so diagonal neighbours count as
    // connected.
    RegionMask chain = Mask(40, 30, {});
    for (int i = 0; i < 8; ++i)
        chain[10 + i][3 + i] = 1;
    detector.SetRegion(chain);
    QCOMPARE(detector.GetRegion()[10][3], 8);
    QCOMPARE(detector.GetRegion()[17][10], 8);
}

void TestDetectionBase::RegionFittedToWorkingSize()
{
    ProbeDetection detector;
    detector.SetFrame(40, 30);
    // The mask is one column and one row larger than the working picture. After fitting, the label
    // is 40 x 30 = 1200, counted on the fitted mask and not on the 41 x 31 given.
    detector.SetRegion(Mask(41, 31, {QRect(0, 0, 41, 31)}));
    VideoPic frame;
    DrawFlat(&frame, 40, 30, Qt::gray);
    QVERIFY(detector.UpdateFrameSize(&frame));
    QCOMPARE(int(detector.GetRegion().size()), 40);
    QCOMPARE(int(detector.GetRegion()[0].size()), 30);
    QCOMPARE(detector.GetRegion()[39][29], 1200);

    // A quarter of the mask on a frame of another size keeps its place.
    detector.SetRegion(Mask(40, 30, {QRect(0, 0, 20, 15)}));
    VideoPic larger;
    DrawFlat(&larger, 80, 60, Qt::gray);
    // False reports that the size has changed. The mask doubles along both axes, so the 20 x 15
    // quarter becomes 40 x 30 with label 1200. Cell (39, 29) is its last one and (40, 30) lies
    // just outside.
    QVERIFY(!detector.UpdateFrameSize(&larger));
    QCOMPARE(detector.GetRegion()[39][29], 1200);
    QCOMPARE(detector.GetRegion()[40][30], 0);
    QCOMPARE(int(detector.GetRegion().size()), 80);
}

// The first frame gives false because its size is new to the detector, the second true because
// nothing changed. A null frame counts as no change.
void TestDetectionBase::FrameSizeUpdates()
{
    ProbeDetection detector;
    VideoPic frame;
    DrawFlat(&frame, 64, 48, Qt::gray);
    QVERIFY(!detector.UpdateFrameSize(&frame));
    QVERIFY(detector.UpdateFrameSize(&frame));
    QVERIFY(detector.UpdateFrameSize(nullptr));
    DetectResult result;
    result.m_listAlarmRects.append(QRect(1, 1, 1, 1));
    result.m_nCrossFlags = 3;
    result.m_nInCount = 4;
    // Clearing removes the boxes and the crossing flags of one frame but leaves the in count,
    // which has to survive from frame to frame.
    ProbeDetection::ClearResult(&result);
    QVERIFY(result.m_listAlarmRects.isEmpty());
    QCOMPARE(result.m_nCrossFlags, 0);
    QCOMPARE(result.m_nInCount, 4);
}

void TestDetectionBase::ChangeBoxes()
{
    ProbeDetection detector;
    detector.SetFrame(100, 80);
    // The change lies outside the region, so the region's size never drops it.
    detector.SetRegion(Mask(100, 80, {QRect(60, 60, 5, 5)}));
    VideoPic diff, background;
    // The difference is in blue alone, so a change in a single channel is enough to make a box.
    DrawFlat(&diff, 100, 80, Qt::black, QRect(10, 20, 5, 4), QColor(0, 0, 30));
    DrawFlat(&background, 100, 80, Qt::gray);
    QList<QRect> boxes;
    detector.FindChangeBoxes(&diff, &background, &boxes);
    QCOMPARE(boxes.size(), 1);
    // One pixel beyond the changed pixels on the right and at the bottom.
    QCOMPARE(boxes[0], QRect(QPoint(10, 20), QPoint(15, 24)));
    detector.SetSensitivity(0); // 30 is not above the low threshold of 40
    // The list is emptied by hand, so a box from the call before cannot be taken for a new one.
    boxes.clear();
    detector.FindChangeBoxes(&diff, &background, &boxes);
    QVERIFY(boxes.isEmpty());
    detector.SetSensitivity(1);
    boxes.clear();
    // Without a background there are no boxes, and the call must cope with the null pointer.
    detector.FindChangeBoxes(&diff, nullptr, &boxes);
    QVERIFY(boxes.isEmpty());
    // Restricted to a mask that leaves the change out.
    detector.FindChangeBoxesInMask(&diff, &background, &boxes, Mask(100, 80, {QRect(60, 0, 40, 80)}));
    QVERIFY(boxes.isEmpty());
    // The mask begins at column 12, inside the change that starts at 10, so the box is cut to the
    // part within the mask.
    detector.FindChangeBoxesInMask(&diff, &background, &boxes, Mask(100, 80, {QRect(12, 0, 40, 80)}));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].left(), 12);
}

// The same change of 100 pixels is kept or dropped by the size of the region it lies in, which the
// detector reads from the region labels. Where the label is 0 there is no size to compare with,
// and the change is kept.
void TestDetectionBase::SizeFilter_data()
{
    QTest::addColumn<int>("regionCells");
    QTest::addColumn<bool>("kept");
    QTest::newRow("region of 150 keeps 100") << 150 << true;
    QTest::newRow("region of 250 drops 100") << 250 << false;
    QTest::newRow("outside the region") << 0 << true;
}

void TestDetectionBase::SizeFilter()
{
    QFETCH(int, regionCells);
    QFETCH(bool, kept);
    ProbeDetection detector;
    detector.SetFrame(100, 80);
    // A region block of exactly regionCells cells around the change (10 x 10 = 100 pixels).
    QList<QRect> filled;
    // The block is 10 wide, so regionCells has to be a multiple of 10: 150 gives 10 x 15 cells and
    // 250 gives 10 x 25.
    if (regionCells > 0)
        filled.append(QRect(10, 10, 10, regionCells / 10));
    filled.append(QRect(90, 70, 2, 2)); // keeps the mask from being empty
    detector.SetRegion(Mask(100, 80, filled));
    VideoPic diff, background;
    DrawFlat(&diff, 100, 80, Qt::black, QRect(10, 10, 10, 10), QColor(90, 90, 90));
    DrawFlat(&background, 100, 80, Qt::gray);
    QList<QRect> boxes;
    detector.FindChangeBoxes(&diff, &background, &boxes);
    QCOMPARE(!boxes.isEmpty(), kept);
}

// The limits of 38 across and 75 down apply to the gap between the boxes, not to the distance of
// their corners. Boxes 20 wide and 50 apart leave 30 free columns and merge; 60 apart leaves 40
// and they stay. Boxes 10 high leave 70 free rows at 80 apart and 80 at 90 apart.
void TestDetectionBase::Merging_data()
{
    QTest::addColumn<int>("apartX");
    QTest::addColumn<int>("apartY");
    QTest::addColumn<int>("count");
    QTest::newRow("50 apart merge") << 50 << 10 << 1;
    QTest::newRow("60 apart stay") << 60 << 10 << 2;
    QTest::newRow("vertically 80 apart merge") << 0 << 80 << 1;
    QTest::newRow("vertically 90 apart stay") << 0 << 90 << 2;
}

void TestDetectionBase::Merging()
{
    QFETCH(int, apartX);
    QFETCH(int, apartY);
    QFETCH(int, count);
    QList<QRect> boxes{QRect(100, 100, 20, 10), QRect(100 + apartX, 100 + apartY, 20, 10)};
    // Merges within the list itself. A merged box is the smallest one around both: 50 and 10 apart
    // give the corners (100, 100) and (169, 119).
    ProbeDetection::MergeBoxes(boxes, 38, 75);
    QCOMPARE(boxes.size(), count);
    if (count == 1)
        QCOMPARE(boxes[0], QRect(QPoint(100, 100), QPoint(119 + apartX, 109 + apartY)));
}

void TestDetectionBase::StaticBoxesAtPictureEdge()
{
    ProbeDetection detector;
    detector.SetFrame(60, 40);
    detector.SetRegion(Mask(60, 40, {QRect(0, 0, 60, 40)}));
    VideoPic diff, background, quiet, moving;
    // Changes touching the right and bottom edges: their boxes reach beyond the picture.
    DrawFlat(&diff, 60, 40, Qt::black, QRect(40, 25, 20, 15), QColor(80, 80, 80));
    DrawFlat(&background, 60, 40, Qt::gray);
    DrawFlat(&quiet, 60, 40, Qt::black);
    DrawFlat(&moving, 60, 40, Qt::black, QRect(40, 25, 20, 15), QColor(50, 50, 50));
    QList<QRect> boxes;
    // The listed pictures are frame differences, and black ones mean that nothing moved. The
    // change is then static and its box is kept.
    detector.FindStaticChangeBoxes(&diff, &background, {&quiet, &quiet}, &boxes);
    QCOMPARE(boxes.size(), 1);
    // The last column of the picture is 59, so 60 is already outside. Code that reads pixels by
    // such a box must limit it to the picture first.
    QCOMPARE(boxes[0].right(), 60);
    boxes.clear();
    // Movement in just one of the listed differences, at the place of the change, is enough to
    // drop the box.
    detector.FindStaticChangeBoxes(&diff, &background, {&quiet, &moving}, &boxes);
    QVERIFY(boxes.isEmpty());
}

int RunDetectionBaseTests(int argc, char** argv)
{
    TestDetectionBase test;
    return RunTestObject(&test, argc, argv);
}

#include "TestDetectionBase.moc"
