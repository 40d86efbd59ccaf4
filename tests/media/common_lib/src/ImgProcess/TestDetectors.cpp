// Motion, camera occlusion and focus lost, foreign and missing objects and loitering on
// synthetic sequences.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/ImgProcess/PictureWatch.h"
#include "media/common_lib/src/VideoPic.h"
#include <QVector>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <memory>

using SyntheticPictures::DrawFlat;

namespace {
// Mid grey, so a scene can grow brighter or darker from it. kObject differs from it in each
// channel, by +100, -70 and -70.
const QColor kGround(100, 100, 100);
const QColor kObject(200, 30, 30);

// The mask is indexed [column][row], so the outer vector has one entry per column. A value of 1
// puts the cell into the watched region.
RegionMask FullMask(int columns, int rows)
{
    return RegionMask(static_cast<size_t>(columns), std::vector<int>(static_cast<size_t>(rows), 1));
}

// The box must lie inside the mask, because cells are written without a bounds check. QRect(0, 0,
// 40, 121) just fits a mask of 161 x 121: it ends at column 39 and row 120.
RegionMask BoxMask(int columns, int rows, const QRect& box)
{
    RegionMask mask(static_cast<size_t>(columns), std::vector<int>(static_cast<size_t>(rows), 0));
    // QRect::right() is left + width - 1, so the inclusive loop covers exactly the width.
    // QRect(20, 15, 2, 2) sets columns 20 and 21 in rows 15 and 16, four cells.
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            mask[x][y] = 1;
    return mask;
}

// Brings a detector to the state in which it can take frames: size and settings, then the scale,
// then the region. The row names below call sensitivity 0 low, 1 medium and 2 high. The param
// argument decides the history length, see HistoryLengths.
void Prepare(Detection& detector, int width, int height, int sensitivity, int param, const RegionMask& mask)
{
    detector.Init(width, height, sensitivity, param);
    detector.CalcScale();
    detector.SetRegion(mask);
}

// A checkerboard of blocks with two grey levels.
void DrawTexture(VideoPic* picture, int width, int height, int block, int high, int low)
{
    // The format comes first because the loop writes through m_pBuffer and steps from row to row
    // by m_Stride.
    picture->SetFormat(width, height, 4, true, true);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // m_Stride counts bytes and may exceed width * 4, so the row start is taken from it
            // and not from the width.
            uint8_t* p = picture->m_pBuffer + y * picture->m_Stride + x * 4;
            // Even block sums get the high level. With blocks of 32, pixel (40, 10) has the sum 1
            // + 0 and is low, while (40, 40) has 1 + 1 and is high.
            const int v = ((x / block) + (y / block)) % 2 == 0 ? high : low;
            // Equal colour bytes make a grey. The fourth byte of the pixel is left as SetFormat
            // left it.
            p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
        }
    }
}

} // namespace

// Each test builds its own detector, feeds it drawn frames one by one and reads the alarm
// rectangles from a DetectResult. The class has no fields, so no test depends on another. Learning
// frames always come before the changed frame, since the detectors judge a picture against what
// they have seen. Q_OBJECT in a .cpp file needs the .moc include at the end, and Qt Test finds the
// tests through the private slots.
class TestDetectors : public QObject
{
    Q_OBJECT

private slots:
    void MotionNeedsHistory();
    void MotionFindsMovingSquare();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that test once
    // per row. Both names must change together.
    void MotionSingleCell_data();
    void MotionSingleCell();
    void MotionIgnoresOtherFrameSize();
    void BackgroundModeMoves_data();
    void BackgroundModeMoves();
    void OcclusionWhenCovered();
    void OcclusionWhenDark_data();
    void OcclusionWhenDark();
    void FocusLostFactors_data();
    void FocusLostFactors();
    void HistoryLengths_data();
    void HistoryLengths();
    void ForeignObjectLeftBehind();
    void ForeignObjectTooSmall();
    void MissingObjectTakenAway();
    void MissingObjectEmptyRegion();
    void LoiteringAfterDwell();
    void LoiteringOutsideRegion();
    void NullInputs();
};

// Follows the history from empty to full and back: no alarm may come while it fills, nor from a
// still scene once it is full.
void TestDetectors::MotionNeedsHistory()
{
    MotionDetection detector;
    // The working picture is 40 cells wide, which is 320 / 8. The mask has one column more than
    // that.
    Prepare(detector, 320, 240, 1, 0, FullMask(41, 31));
    QCOMPARE(detector.GetHistoryLength(), 9);
    QCOMPARE(detector.GetWorkWidth(), 40);
    VideoPic still;
    DrawFlat(&still, 320, 240, kGround);
    DetectResult result;
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(detector.ProcessFrame(&still, &result));
        // Each frame adds three entries, so the sizes are 3, 6 and 9 and the third frame completes
        // the history.
        QCOMPARE(detector.GetHistorySize(), 3 * i);
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
    // This is the first frame to arrive with nine entries already stored.
    QVERIFY(detector.ProcessFrame(&still, &result));
    QVERIFY(result.m_listAlarmRects.isEmpty()); // a still scene
    // Reset has to drop the entries as well as report success, so a later scene starts learning
    // from nothing.
    QVERIFY(detector.Reset());
    QCOMPARE(detector.GetHistorySize(), 0);
}

// The square covers cells 10 to 17 in both directions, as 80 / 8 = 10 and 64 / 8 = 8. One box has
// to enclose it.
void TestDetectors::MotionFindsMovingSquare()
{
    MotionDetection detector;
    Prepare(detector, 320, 240, 1, 0, FullMask(41, 31));
    VideoPic still, moving;
    DrawFlat(&still, 320, 240, kGround);
    DrawFlat(&moving, 320, 240, kGround, QRect(80, 80, 64, 64), Qt::white);
    DetectResult result;
    // Three frames fill the history of nine, and the fourth is a quiet one with full history.
    for (int i = 0; i < 4; ++i)
        detector.ProcessFrame(&still, &result);
    QVERIFY(detector.ProcessFrame(&moving, &result));
    QCOMPARE(result.m_listAlarmRects.size(), 1);
    QVERIFY(result.m_listAlarmRects[0].contains(QRect(80, 80, 64, 64)));
    // Up to three extra cells of 8 pixels are allowed in the width, so 88 is the largest accepted
    // value.
    QVERIFY(result.m_listAlarmRects[0].width() <= 64 + 3 * 8);
}

// The same single cell changes in both rows. It is 1 of 1200 cells in the first and 1 of 4 in the
// second, so the rows show that the size of the region decides whether the change counts.
void TestDetectors::MotionSingleCell_data()
{
    QTest::addColumn<bool>("smallRegion");
    QTest::addColumn<bool>("detected");
    QTest::newRow("region of 1200 cells") << false << false;
    QTest::newRow("region of 4 cells") << true << true;
}

void TestDetectors::MotionSingleCell()
{
    QFETCH(bool, smallRegion);
    QFETCH(bool, detected);
    MotionDetection detector;
    Prepare(detector, 320, 240, 1, 0, smallRegion ? BoxMask(40, 30, QRect(20, 15, 2, 2)) : FullMask(40, 30));
    VideoPic still, changed;
    DrawFlat(&still, 320, 240, kGround);
    // The 8 x 8 square at (160, 120) is exactly cell (20, 15), the top left cell of the small
    // region.
    DrawFlat(&changed, 320, 240, kGround, QRect(160, 120, 8, 8), Qt::white);
    DetectResult result;
    for (int i = 0; i < 4; ++i)
        detector.ProcessFrame(&still, &result);
    detector.ProcessFrame(&changed, &result);
    // The comparison comes before the list is indexed. In the row without an alarm the list is
    // empty and has no element 0.
    QCOMPARE(!result.m_listAlarmRects.isEmpty(), detected);
    if (detected)
        QCOMPARE(result.m_listAlarmRects[0], QRect(160, 120, 16, 16));
}

// Covers two frames that cannot be compared with the history: one of another size and one without
// any pixels. Both are accepted with true and raise no alarm.
void TestDetectors::MotionIgnoresOtherFrameSize()
{
    MotionDetection detector;
    Prepare(detector, 320, 240, 1, 0, FullMask(41, 31));
    VideoPic still, other;
    DrawFlat(&still, 320, 240, kGround);
    // White on a grey history would differ everywhere, so an alarm here would mean that the sizes
    // were not checked.
    DrawFlat(&other, 160, 120, Qt::white);
    DetectResult result;
    for (int i = 0; i < 4; ++i)
        detector.ProcessFrame(&still, &result);
    QVERIFY(detector.ProcessFrame(&other, &result));
    QVERIFY(result.m_listAlarmRects.isEmpty());
    VideoPic empty;
    // A second detector is needed because the first already holds history, and a count of 0 could
    // not be seen there.
    MotionDetection fresh;
    Prepare(fresh, 320, 240, 1, 0, FullMask(41, 31));
    QVERIFY(fresh.ProcessFrame(&empty, &result));
    QCOMPARE(fresh.GetHistorySize(), 0); // nothing appended for a picture without pixels
}

namespace {
// A 1 x 1 working picture of one grey level.
std::unique_ptr<VideoPic> GreyPixel(int value)
{
    // The caller owns the picture through the unique_ptr, which lets the test keep its window of
    // pictures in a deque.
    auto picture = std::make_unique<VideoPic>();
    picture->SetFormat(1, 1, 4, true, true);
    std::fill(picture->m_pBuffer, picture->m_pBuffer + 3, static_cast<uint8_t>(value));
    return picture;
}
} // namespace

void TestDetectors::BackgroundModeMoves_data()
{
    // Each value counts in two overlapping bins of width 20 (45 in bins 3 and 4, 105 in 9
    // and 10, 200 in 19 and 20); bin k shows as 10k + 10; of equal counts the first bin wins.
    QTest::addColumn<QVector<int>>("history");
    // Pictures that enter after the build; each one pushes out the oldest, so the window stays at
    // nine.
    QTest::addColumn<QVector<int>>("incoming");
    // Level shown after Build, before any picture is exchanged.
    QTest::addColumn<int>("built");
    QTest::addColumn<int>("updated");
    // Bins 3 and 4 both count nine here. The lower bin wins the tie, and 10 * 3 + 10 gives the 40
    // expected after the build.
    const QVector<int> still(9, 45);
    QTest::newRow("a tie with the next bin keeps the mode") << still << QVector<int>{105} << 40 << 40;
    // The window then holds five times 45 and four times 105, so the old mode still leads by 5 to
    // 4.
    QTest::newRow("four new values of nine are not enough") << still << QVector<int>(4, 105) << 40 << 40;
    // Now 105 leads by 5 to 4. The expected 110 is bin 10, the upper of its two bins, while the
    // last row expects 100, which is bin 9.
    QTest::newRow("the fifth new value takes over") << still << QVector<int>(5, 105) << 40 << 110;
    QTest::newRow("a bin as full takes over when the mode loses a count")
        << QVector<int>{45, 45, 45, 45, 105, 105, 105, 105, 200} << QVector<int>{200} << 40 << 100;
}

// Compares the background built from a whole window with the one kept up to date picture by
// picture. The row with four 45s and four 105s starts at 40, loses a 45 and must then move to 100
// on counts of 3 to 4.
void TestDetectors::BackgroundModeMoves()
{
    QFETCH(QVector<int>, history);
    QFETCH(QVector<int>, incoming);
    QFETCH(int, built);
    QFETCH(int, updated);
    // The front is the oldest picture. The deque owns the pictures, and the background gets plain
    // pointers to them.
    std::deque<std::unique_ptr<VideoPic>> pictures;
    for (int value : history)
        pictures.push_back(GreyPixel(value));
    HistogramBackground background(1, 1);
    background.Build(pictures);
    // The byte is turned into an int because QCOMPARE wants both sides to have the same type.
    const auto shown = [&background](int channel) { return int(background.GetPicture()->m_pBuffer[channel]); };
    QCOMPARE(shown(0), built);
    for (int value : incoming) {
        pictures.push_back(GreyPixel(value));
        // Update takes the leaving and the entering picture together. The new one is therefore
        // appended before the call, and the old one is removed only after it, while its pointer is
        // no longer in use.
        background.Update(pictures.front().get(), pictures.back().get());
        pictures.pop_front();
    }
    // The pixels are grey, so the three channels have to reach the same level.
    for (int channel = 0; channel < 3; ++channel)
        QCOMPARE(shown(channel), updated);
}

// A flat picture stands for a covered lens. The texture of 110 and 90 averages 100, the grey of
// the flat picture, so the brightness stays the same and the loss of detail has to raise the
// alarm.
void TestDetectors::OcclusionWhenCovered()
{
    CamOcclusion detector;
    Prepare(detector, 320, 240, 1, 1, FullMask(1, 1));
    QCOMPARE(detector.GetHistoryLength(), 6);
    VideoPic textured, covered;
    DrawTexture(&textured, 320, 240, 32, 110, 90);
    DrawFlat(&covered, 320, 240, kGround);
    DetectResult result;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(detector.ProcessFrame(&textured, &result));
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
    QVERIFY(detector.ProcessFrame(&covered, &result));
    // Occlusion concerns the view as a whole, so the one rectangle is the full frame.
    QCOMPARE(result.m_listAlarmRects, QList<QRect>{QRect(0, 0, 320, 240)});
    // The alarm lasts until the covered measurements fill the history.
    int alarms = 1;
    for (int i = 0; i < 8; ++i) {
        detector.ProcessFrame(&covered, &result);
        alarms += result.m_listAlarmRects.size();
    }
    // The first covered frame and five of the next eight give six, the history length checked
    // above. The count relies on one rectangle per alarming frame.
    QCOMPARE(alarms, 6);
    QVERIFY(result.m_listAlarmRects.isEmpty());
}

// The averages are 190 and 80, and 80 / 190 is about 42 percent. The two rows put this loss of
// light on either side of the sensitivity setting.
void TestDetectors::OcclusionWhenDark_data()
{
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<bool>("alarm");
    QTest::newRow("medium alarms at 42 percent") << 1 << true;
    QTest::newRow("low does not") << 0 << false;
}

void TestDetectors::OcclusionWhenDark()
{
    QFETCH(int, sensitivity);
    QFETCH(bool, alarm);
    CamOcclusion detector;
    Prepare(detector, 320, 240, sensitivity, 1, FullMask(1, 1));
    VideoPic bright, dark;
    // Both textures have blocks of 32 and a step of 20 levels, so they differ in brightness alone.
    DrawTexture(&bright, 320, 240, 32, 200, 180);
    DrawTexture(&dark, 320, 240, 32, 90, 70); // the same detail at 42 % of the light
    DetectResult result;
    for (int i = 0; i < 4; ++i)
        detector.ProcessFrame(&bright, &result);
    detector.ProcessFrame(&dark, &result);
    QCOMPARE(!result.m_listAlarmRects.isEmpty(), alarm);
}

// The three textures average 100, so sharpness changes and brightness does not. What counts is the
// ratio to the learnt 110/90 picture.
void TestDetectors::FocusLostFactors_data()
{
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<bool>("alarm");
    // Sharpness of the 110/90 texture is about 83, of 106/94 about 62, of 102/98 about 39.
    QTest::newRow("high alarms below 90 percent") << 2 << 106 << 94 << true;
    // 62 / 83 is about 75 percent: under the 90 of the high setting, but over the 60 of the low
    // one.
    QTest::newRow("low keeps quiet at 60 percent") << 0 << 106 << 94 << false;
    // 39 / 83 is about 47 percent, which is under 60.
    QTest::newRow("low alarms below") << 0 << 102 << 98 << true;
}

void TestDetectors::FocusLostFactors()
{
    QFETCH(int, sensitivity);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(bool, alarm);
    FocusLost detector;
    Prepare(detector, 320, 240, sensitivity, 0, FullMask(1, 1));
    // With param 0 the history takes 60 entries, yet six sharp frames are enough below. The alarm
    // must not wait for a full history.
    QCOMPARE(detector.GetHistoryLength(), 60);
    VideoPic sharp, blurred;
    DrawTexture(&sharp, 320, 240, 32, 110, 90);
    DrawTexture(&blurred, 320, 240, 32, high, low);
    DetectResult result;
    for (int i = 0; i < 6; ++i) {
        detector.ProcessFrame(&sharp, &result);
        // A steady sharp picture has to stay quiet from the very first frame, when there is little
        // to compare with.
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
    detector.ProcessFrame(&blurred, &result);
    QCOMPARE(!result.m_listAlarmRects.isEmpty(), alarm);
}

// The expected lengths for a param above 0 match 6 / param in whole numbers: 6, 3, 1 and, for 7,
// 0. Param 0 is the live case with its own value of 60.
void TestDetectors::HistoryLengths_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("watch");
    // Expected hold of the three object detectors, kept apart from the watch length of FocusLost
    // although the numbers agree.
    QTest::addColumn<int>("hold");
    QTest::newRow("live") << 0 << 60 << 60;
    QTest::newRow("step 1") << 1 << 6 << 6;
    QTest::newRow("step 2") << 2 << 3 << 3;
    QTest::newRow("step 4") << 4 << 1 << 1;
    QTest::newRow("step 7") << 7 << 0 << 0;
}

void TestDetectors::HistoryLengths()
{
    QFETCH(int, param);
    QFETCH(int, watch);
    QFETCH(int, hold);
    FocusLost focus;
    // SetParam alone decides the length; neither Init nor a region is needed.
    focus.SetParam(param);
    QCOMPARE(focus.GetHistoryLength(), watch);
    ForeignObject foreign;
    foreign.SetParam(param);
    QCOMPARE(foreign.GetHistoryLength(), hold);
    // For foreign objects the hold equals the history length, which gives ForeignObjectLeftBehind
    // its three filling and three alarming frames.
    QCOMPARE(foreign.GetHoldFrames(), hold);
    MissingObject missing;
    missing.SetParam(param);
    QCOMPARE(missing.GetHoldFrames(), hold);
    Loitering loitering;
    loitering.SetParam(param);
    QCOMPARE(loitering.GetHoldFrames(), hold);
}

// Walks an object through its whole life: learnt background, filling history, alarm, then part of
// the background. Param 2 makes both the history and the hold three frames long.
void TestDetectors::ForeignObjectLeftBehind()
{
    ForeignObject detector;
    Prepare(detector, 160, 120, 1, 2, FullMask(161, 121));
    // The smallest size lets any object pass, so only the timing is under test here.
    detector.SetMinObjectSize(1, 1);
    VideoPic empty, left;
    DrawFlat(&empty, 160, 120, kGround);
    DrawFlat(&left, 160, 120, kGround, QRect(50, 40, 30, 30), kObject);
    DetectResult result;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(detector.ProcessFrame(&empty, &result));
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
    // Frames 6 to 8 fill the history of three difference pictures.
    for (int i = 0; i < 3; ++i) {
        detector.ProcessFrame(&left, &result);
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
    for (int i = 0; i < 3; ++i) {
        detector.ProcessFrame(&left, &result);
        QCOMPARE(result.m_listAlarmRects.size(), 1);
        // QRect built from two points includes both corners, so this is 31 x 31 pixels, one more
        // each way than the drawn square.
        QCOMPARE(result.m_listAlarmRects[0], QRect(QPoint(50, 40), QPoint(80, 70)));
    }
    // After the hold the object belongs to the background.
    detector.ProcessFrame(&left, &result);
    QVERIFY(result.m_listAlarmRects.isEmpty());
}

// The scene of ForeignObjectLeftBehind again, with the least size raised above the 30 x 30 object.
void TestDetectors::ForeignObjectTooSmall()
{
    ForeignObject detector;
    Prepare(detector, 160, 120, 1, 2, FullMask(161, 121));
    detector.SetMinObjectSize(40, 40);
    VideoPic empty, left;
    DrawFlat(&empty, 160, 120, kGround);
    DrawFlat(&left, 160, 120, kGround, QRect(50, 40, 30, 30), kObject);
    DetectResult result;
    for (int i = 0; i < 5; ++i)
        detector.ProcessFrame(&empty, &result);
    // Eight frames reach past the fourth to sixth, in which the same object raised the alarm with
    // the smaller limit.
    for (int i = 0; i < 8; ++i) {
        detector.ProcessFrame(&left, &result);
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
}

// The change level climbs by one with each changed frame, raises the alarm at the hold of three
// and then falls again. The alarm stays for four frames in all and ends one frame after the level
// is back at 0.
void TestDetectors::MissingObjectTakenAway()
{
    MissingObject detector;
    // The region spans 45 to 84 across and 35 to 74 down, which leaves five pixels around the
    // object on each side.
    Prepare(detector, 160, 120, 1, 2, BoxMask(160, 120, QRect(45, 35, 40, 40)));
    QCOMPARE(detector.GetHoldFrames(), 3);
    VideoPic withObject, without;
    DrawFlat(&withObject, 160, 120, kGround, QRect(50, 40, 30, 30), kObject);
    DrawFlat(&without, 160, 120, kGround);
    DetectResult result;
    for (int i = 0; i < 5; ++i)
        QVERIFY(detector.ProcessFrame(&withObject, &result));
    detector.ProcessFrame(&without, &result);
    detector.ProcessFrame(&without, &result);
    // Two changed frames are one short of the hold, so there is no alarm yet.
    QCOMPARE(detector.GetChangeLevel(), 2);
    QVERIFY(result.m_listAlarmRects.isEmpty());
    detector.ProcessFrame(&without, &result);
    QCOMPARE(result.m_listAlarmRects.size(), 1);
    QCOMPARE(result.m_listAlarmRects[0], QRect(QPoint(50, 40), QPoint(80, 70)));
    // The scene is learnt again: quiet frames lower the level and keep the alarm box.
    detector.ProcessFrame(&without, &result);
    QCOMPARE(detector.GetChangeLevel(), 2);
    QCOMPARE(result.m_listAlarmRects.size(), 1);
    detector.ProcessFrame(&without, &result);
    detector.ProcessFrame(&without, &result);
    // The level has gone from 3 over 2 and 1 to 0, and the box is still reported in this frame.
    QCOMPARE(detector.GetChangeLevel(), 0);
    QCOMPARE(result.m_listAlarmRects.size(), 1);
    detector.ProcessFrame(&without, &result);
    QVERIFY(result.m_listAlarmRects.isEmpty());
}

void TestDetectors::MissingObjectEmptyRegion()
{
    // A region whose cells all lie beyond the picture has no pixels to average.
    MissingObject detector;
    detector.Init(160, 120, 1, 2);
    detector.CalcScale();
    RegionMask mask(161, std::vector<int>(121, 0));
    // Columns run from 0 to 159 and rows from 0 to 119, so this only cell in the region matches no
    // pixel.
    mask[160][120] = 1;
    detector.SetRegion(mask);
    VideoPic frame;
    DrawFlat(&frame, 160, 120, kGround);
    DetectResult result;
    // Frames are still accepted with true, and the level below must not move although there is
    // nothing to measure.
    for (int i = 0; i < 8; ++i)
        QVERIFY(detector.ProcessFrame(&frame, &result));
    QCOMPARE(detector.GetChangeLevel(), 0);
}

// Checks the dwell limit to the millisecond. Time comes from m_Stamp of the frames and not from a
// clock, so the test does not depend on how fast it runs.
void TestDetectors::LoiteringAfterDwell()
{
    Loitering detector;
    Prepare(detector, 160, 120, 1, 0, FullMask(161, 121));
    detector.SetDwellSeconds(1);
    // The tracker uses random numbers, and a fixed seed makes each run give the same track.
    detector.GetTracker().SeedRandom(7);
    VideoPic empty, standing;
    DrawFlat(&empty, 160, 120, kGround);
    DrawFlat(&standing, 160, 120, kGround, QRect(60, 40, 30, 30), kObject);
    DetectResult result;
    for (int i = 0; i < 5; ++i) {
        empty.m_Stamp = i * 100;
        QVERIFY(detector.ProcessFrame(&empty, &result));
    }
    // The track starts at 500 ms.
    int64_t stamp = 500;
    // Ten frames carry the track from 0 to 900 ms, below the limit of one second.
    for (; stamp <= 1400; stamp += 100) {
        standing.m_Stamp = stamp;
        detector.ProcessFrame(&standing, &result);
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
    standing.m_Stamp = 1500; // exactly the dwell time
    detector.ProcessFrame(&standing, &result);
    QCOMPARE(result.m_listTracks.size(), 1);
    // The track value is its age in milliseconds: 1500 - 500 = 1000. An age equal to the limit
    // gives no alarm, while 1501 makes it 1001 and does.
    QCOMPARE(result.m_listTracks[0].m_nValue, int64_t(1000));
    QVERIFY(result.m_listAlarmRects.isEmpty());
    standing.m_Stamp = 1501;
    detector.ProcessFrame(&standing, &result);
    QCOMPARE(result.m_listAlarmRects.size(), 1);
    // The tracked box need not match the drawn square, so an overlap is enough.
    QVERIFY(result.m_listAlarmRects[0].intersects(QRect(60, 40, 30, 30)));
}

// The region ends at column 39 and the object begins at 100. With a dwell of 0 seconds there is no
// waiting time left to explain the silence, so the region must be what prevents the alarm.
void TestDetectors::LoiteringOutsideRegion()
{
    Loitering detector;
    Prepare(detector, 160, 120, 1, 0, BoxMask(161, 121, QRect(0, 0, 40, 121)));
    detector.SetDwellSeconds(0);
    VideoPic empty, standing;
    DrawFlat(&empty, 160, 120, kGround);
    DrawFlat(&standing, 160, 120, kGround, QRect(100, 40, 30, 30), kObject);
    DetectResult result;
    for (int i = 0; i < 5; ++i)
        detector.ProcessFrame(&empty, &result);
    for (int i = 0; i < 6; ++i) {
        // The stamps advance by 100 ms, so a track would be older than 0 from the second frame on.
        standing.m_Stamp = 1000 + 100 * i;
        detector.ProcessFrame(&standing, &result);
        QVERIFY(result.m_listAlarmRects.isEmpty());
    }
}

// Runs the detectors through their common base, with a picture and a result as null in turn.
// SetRegion is left out on purpose of the last checks, so Prepare is not used.
void TestDetectors::NullInputs()
{
    MotionDetection motion;
    CamOcclusion occlusion;
    FocusLost focus;
    ForeignObject foreign;
    MissingObject missing;
    Loitering loitering;
    VideoPic frame;
    DrawFlat(&frame, 32, 24, kGround);
    DetectResult result;
    for (Detection* detector :
         std::initializer_list<Detection*>{&motion, &occlusion, &focus, &foreign, &missing, &loitering}) {
        detector->Init(32, 24, 1, 0);
        detector->CalcScale();
        QVERIFY(!detector->ProcessFrame(nullptr, &result));
        // The frame is valid here, so the refusal can only come from the null result.
        QVERIFY(!detector->ProcessFrame(&frame, nullptr));
    }
    // Without a region the region-based detectors refuse the frame.
    QVERIFY(!foreign.ProcessFrame(&frame, &result));
    QVERIFY(!missing.ProcessFrame(&frame, &result));
    QVERIFY(!loitering.ProcessFrame(&frame, &result));
}

// Entry point for the test runner, which passes its arguments on and gets the outcome as the
// return value.
int RunDetectorTests(int argc, char** argv)
{
    TestDetectors test;
    return RunTestObject(&test, argc, argv);
}

#include "TestDetectors.moc"
