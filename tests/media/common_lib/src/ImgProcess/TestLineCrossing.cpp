// The tally counter and the virtual fence on squares walking across their lines.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "media/common_lib/src/ImgProcess/TallyCounter.h"
#include "media/common_lib/src/ImgProcess/VirtualFence.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>

using SyntheticPictures::DrawFlat;

namespace {
// Walks a striped square across a configured line and checks what the tally counter and the
// virtual fence report. PrepareLine sets up a detector, then RunWalk feeds it plain learning
// frames followed by the moving square and gathers totals, flags and alarms into a Walk. Other
// tests call the geometry helpers directly, with points chosen just on or just off the line. Each
// test builds its own detector, so nothing learned in one reaches the next.
const QColor kDark(30, 30, 30);

struct Walk
{
    int crossings = 0;
    // Counts walking steps whose alarm rectangle list was not empty; the learning frames are left
    // out.
    int alarmFrames = 0;
    // Index of the walking step, counted from 0 after learning, that first raised an alarm; -1
    // while there was none.
    int firstAlarm = -1;
    // Flags of all walking frames ORed together, so one that is set in a single frame is still
    // seen after the walk.
    int flagsSeen = 0;
    // The same object goes into every ProcessFrame call, so after the walk it holds the totals and
    // tracks as the last frame left them.
    DetectResult result;
};

// A square of vertical stripes three pixels wide, so that its inside changes as it
// moves, as a textured object's does.
void DrawStripedSquare(VideoPic* frame, const QRect& square)
{
    // Repainting the whole frame wipes the square of the previous step; otherwise it would leave a
    // trail.
    DrawFlat(frame, 320, 240, kDark);
    // Clipping keeps the writes inside the buffer. A square wholly outside gives an empty
    // rectangle, whose bottom lies above its top, so the loops do not run.
    const QRect inside = square.intersected(QRect(0, 0, 320, 240));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uint8_t* row = frame->m_pBuffer + y * frame->m_Stride;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Stripes are counted from the square's own left edge, so they travel with it: offsets
            // 0 to 2 give 250, 3 to 5 give 120, 6 to 8 give 250 again.
            const uint8_t v = ((x - square.left()) / 3) % 2 ? 120 : 250;
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = v;
        }
    }
}

// Four empty learning frames, then a square stepping from start to end.
Walk RunWalk(LineCrossingDetection& detector, QPoint start, QPoint step, int steps, int side)
{
    Walk walk;
    VideoPic frame;
    DrawFlat(&frame, 320, 240, kDark);
    for (int i = 0; i < 4; ++i)
        detector.ProcessFrame(&frame, &walk.result);
    for (int i = 0; i < steps; ++i) {
        // Step 0 is drawn at the start itself, so 28 steps of 8 from x = 40 end at 40 + 27 * 8 =
        // 256.
        const QPoint at = start + step * i;
        DrawStripedSquare(&frame, QRect(at, QSize(side, side)));
        detector.ProcessFrame(&frame, &walk.result);
        walk.flagsSeen |= walk.result.m_nCrossFlags;
        if (!walk.result.m_listAlarmRects.isEmpty()) {
            ++walk.alarmFrames;
            if (walk.firstAlarm < 0)
                walk.firstAlarm = i;
        }
    }
    return walk;
}

// The mask has one bit per direction: 1 lets "in" through, 2 lets "out" through, 3 both. The
// counter's box of 45 x 34 is 1530 pixels, about 2 % of the 76800 in a 320 x 240 view.
void PrepareLine(LineCrossingDetection& detector, QPoint p1, QPoint p2, int mask, bool fence)
{
    detector.Init(320, 240, 1, 0);
    detector.CalcScale();
    // What the controller passes: the whole working size for the fence, the default
    // object box (2 % of the view) for the counter.
    if (fence)
        detector.SetMinObjectSize(320, 240);
    else
        detector.SetMinObjectSize(45, 34);
    detector.SetDirectionMask(mask);
    detector.SetLine(p1, p2);
}
} // namespace

// QtTest finds the private slots through the meta-object and runs a test once for each row of its
// _data slot. As the class lives in a .cpp file, its .moc must be included at the end.
class TestLineCrossing : public QObject
{
    Q_OBJECT

private slots:
    void Directions_data();
    void Directions();
    void TouchingTests();
    void TallyCounts_data();
    void TallyCounts();
    void TallyLearnsFirst();
    void TallyBornOnLine();
    void TallyBlobsStayWithTheirObject();
    void FenceSides();
    void FenceAlarms_data();
    void FenceAlarms();
    void FenceBeyondItsEnd();
};

void TestLineCrossing::Directions_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("direction");
    // Line from (160, 20) down to (160, 220): "in" is towards the screen's right.
    QTest::newRow("right is in") << QPoint(100, 100) << QPoint(200, 100) << 1;
    QTest::newRow("left is out") << QPoint(200, 100) << QPoint(100, 100) << 2;
    QTest::newRow("along the line") << QPoint(100, 100) << QPoint(100, 150) << 0;
}

void TestLineCrossing::Directions()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, direction);
    TallyCounter counter;
    counter.SetLine(QPoint(160, 20), QPoint(160, 220));
    QCOMPARE(counter.Direction(from, to), direction);
}

// The line stands at x = 160 from y = 20 to 220. A box of columns 150 to 169 covers it, one of
// columns 100 to 119 stops short.
void TestLineCrossing::TouchingTests()
{
    TallyCounter counter;
    counter.SetLine(QPoint(160, 20), QPoint(160, 220));
    QVERIFY(counter.BoxTouchesLine(QRect(150, 90, 20, 20)));
    QVERIFY(!counter.BoxTouchesLine(QRect(100, 90, 20, 20)));
    QVERIFY(!counter.BoxTouchesLine(QRect(150, 230, 20, 5))); // below the line's end
    QVERIFY(counter.OppositeSides(QPoint(100, 300), QPoint(200, 0)));
    QVERIFY(!counter.OppositeSides(QPoint(100, 10), QPoint(120, 200)));
    QCOMPARE(LineCrossingDetection::SquaredDistance(QPoint(0, 0), QPoint(3, 4)), 25);
    // Both limits are inclusive and signs do not matter: offsets 3 and -4 pass the limits 3 and 4,
    // while -5 fails.
    QVERIFY(LineCrossingDetection::IsNear(QPoint(0, 0), QPoint(3, -4), 3, 4));
    QVERIFY(!LineCrossingDetection::IsNear(QPoint(0, 0), QPoint(3, -5), 3, 4));
}

void TestLineCrossing::TallyCounts_data()
{
    QTest::addColumn<bool>("rightwards");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("walking right counts in") << true << 3 << 1 << 0;
    QTest::newRow("walking left counts out") << false << 3 << 0 << 1;
    // Mask 1 lacks the "out" bit, so a walk to the left must leave both totals at zero.
    QTest::newRow("out masked") << false << 1 << 0 << 0;
}

void TestLineCrossing::TallyCounts()
{
    QFETCH(bool, rightwards);
    QFETCH(int, mask);
    QFETCH(int, in);
    QFETCH(int, out);
    TallyCounter counter;
    PrepareLine(counter, QPoint(160, 20), QPoint(160, 220), mask, false);
    // Both walks start and end clear of the line. Going right, the box first covers x = 160 at
    // step 12 (136 to 165) and has left it by step 16 (168).
    const Walk walk = rightwards ? RunWalk(counter, QPoint(40, 100), QPoint(8, 0), 28, 30)
                                 : RunWalk(counter, QPoint(250, 100), QPoint(-8, 0), 28, 30);
    QCOMPARE(walk.result.m_nInCount, in);
    QCOMPARE(walk.result.m_nOutCount, out);
    if (in + out > 0) {
        QVERIFY(walk.alarmFrames > 0);
        // Bit 1 marks a crossing inwards and bit 2 one outwards; the & 3 ignores other flags.
        QCOMPARE(walk.flagsSeen & 3, in > 0 ? 1 : 2);
    } else {
        QCOMPARE(walk.alarmFrames, 0);
    }
}

void TestLineCrossing::TallyLearnsFirst()
{
    TallyCounter counter;
    PrepareLine(counter, QPoint(160, 20), QPoint(160, 220), 3, false);
    VideoPic frame;
    DrawFlat(&frame, 320, 240, kDark);
    DetectResult result;
    // A wrong starting total shows that the first frame really resets it, and not that it merely
    // happened to be zero.
    result.m_nInCount = 5;
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(counter.ProcessFrame(&frame, &result));
        QCOMPARE(counter.GetLearnCount(), i);
    }
    QCOMPARE(result.m_nInCount, 0); // the first frame zeroes the totals
    QCOMPARE(counter.GetDiffThreshold(), 32);
    // A jump of the mean grey learns the background again.
    VideoPic bright;
    DrawFlat(&bright, 320, 240, QColor(200, 200, 200));
    counter.ProcessFrame(&bright, &result);
    // The count is 1 and not 0 because the bright frame is itself the first one of the new
    // background.
    QCOMPARE(counter.GetLearnCount(), 1);
    QVERIFY(!counter.ProcessFrame(nullptr, &result));
}

void TestLineCrossing::TallyBornOnLine()
{
    TallyCounter counter;
    PrepareLine(counter, QPoint(160, 20), QPoint(160, 220), 3, false);
    // The square first appears on columns 150 to 179, already over the line at 160, so moving off
    // to the right must not count as a crossing.
    const Walk walk = RunWalk(counter, QPoint(150, 100), QPoint(8, 0), 15, 30);
    QCOMPARE(walk.result.m_nInCount, 0);
}

void TestLineCrossing::TallyBlobsStayWithTheirObject()
{
    // Filled rows must not fill the rows below them: the object's box keeps its size.
    TallyCounter counter;
    PrepareLine(counter, QPoint(300, 20), QPoint(300, 220), 3, false);
    RunWalk(counter, QPoint(40, 60), QPoint(8, 0), 8, 30);
    // With no tracks the loop below would check nothing and still pass.
    QVERIFY(!counter.GetTracks().empty());
    for (const TallyTrack& track : counter.GetTracks()) {
        // The square is 30 high on rows 60 to 89; 40 leaves some slack, but a box that grew
        // downwards would exceed it.
        QVERIFY2(track.rcBox.height() <= 40, qPrintable(QString::number(track.rcBox.height())));
        QVERIFY(track.pathWork.m_listPoints.last().y() < 90);
    }
}

void TestLineCrossing::FenceSides()
{
    VirtualFence fence;
    fence.SetLine(QPoint(10, 100), QPoint(200, 100));
    QCOMPARE(fence.CrossDirection(QPoint(100, 150), QPoint(100, 50)), 1); // upwards
    QCOMPARE(fence.CrossDirection(QPoint(100, 50), QPoint(100, 150)), 2);
    QCOMPARE(fence.CrossDirection(QPoint(250, 150), QPoint(250, 50)), 0); // beyond its end
    // Here x = 0 lies outside the fence's span of 10 to 200, so SideTouch, unlike CrossDirection,
    // does not stop at the ends. Reaching y = 100 exactly also counts, as the third check shows.
    QVERIFY(fence.SideTouch(QPoint(0, 90), QPoint(0, 110)));
    QVERIFY(!fence.SideTouch(QPoint(0, 90), QPoint(300, 95)));
    QVERIFY(fence.SideTouch(QPoint(0, 100), QPoint(300, 95)));
    // A nearly vertical fence is tested by x alone.
    fence.SetLine(QPoint(100, 10), QPoint(105, 200));
    QVERIFY(!fence.SideTouch(QPoint(90, 0), QPoint(99, 300)));
    QVERIFY(fence.SideTouch(QPoint(90, 0), QPoint(101, 0)));
}

void TestLineCrossing::FenceAlarms_data()
{
    QTest::addColumn<bool>("upwards");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("alarmed");
    QTest::newRow("upwards allowed") << true << 1 << true;
    QTest::newRow("downwards masked") << false << 1 << false;
    QTest::newRow("downwards allowed") << false << 3 << true;
}

void TestLineCrossing::FenceAlarms()
{
    QFETCH(bool, upwards);
    QFETCH(int, mask);
    QFETCH(bool, alarmed);
    VirtualFence fence;
    PrepareLine(fence, QPoint(10, 100), QPoint(200, 100), mask, true);
    QCOMPARE(fence.GetDiffThreshold(), 48);
    // Either way the square passes wholly over y = 100: upwards its top goes from 190 to 38, which
    // puts its bottom row at 77.
    const Walk walk = upwards ? RunWalk(fence, QPoint(80, 190), QPoint(0, -8), 20, 40)
                              : RunWalk(fence, QPoint(80, 10), QPoint(0, 8), 20, 40);
    QCOMPARE(walk.alarmFrames > 0, alarmed);
    if (alarmed) {
        // Reported from the first alarm on in every frame the object is followed.
        QCOMPARE(walk.alarmFrames, 20 - walk.firstAlarm);
        QCOMPARE(walk.result.m_nInCount, 0);
        QVERIFY(!walk.result.m_listTracks.isEmpty());
    }
}

void TestLineCrossing::FenceBeyondItsEnd()
{
    VirtualFence fence;
    PrepareLine(fence, QPoint(10, 100), QPoint(200, 100), 3, true);
    // The same upward walk on columns 250 to 289, past the fence's end at 200. Mask 3 allows both
    // directions, so the silence comes from the position and not from the mask.
    const Walk walk = RunWalk(fence, QPoint(250, 190), QPoint(0, -8), 20, 40);
    QCOMPARE(walk.alarmFrames, 0);
}

// The result is added to the failure count in main, so anything other than zero here makes the
// whole executable fail.
int RunLineCrossingTests(int argc, char** argv)
{
    TestLineCrossing test;
    return RunTestObject(&test, argc, argv);
}

#include "TestLineCrossing.moc"
