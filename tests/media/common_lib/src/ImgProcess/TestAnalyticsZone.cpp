// Zone strings, masks and regions, the grid drag, the object box and the handles, and
// the overlay pixels drawn from them.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/AnalyticsOverlay.h"
#include "media/common_lib/src/ImgProcess/AnalyticsZone.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>

using SyntheticPictures::PixelAt;

namespace {
// The view is the area in screen pixels and the work size is the detector's grid. A work size of 0
// x 0 stands for a zone without a detector.
AnalyticsZone MakeZone(int type, QSize view, QSize work)
{
    AnalyticsZone zone;
    zone.SetAnalyticsType(type);
    zone.SetViewRect(QRect(QPoint(0, 0), view));
    zone.SetWorkSize(work.width(), work.height());
    return zone;
}

// The mask is indexed by column first and holds one column and one row more than the work size;
// the loops leave that border out.
int CountCells(const AnalyticsZone& zone)
{
    int count = 0;
    for (int x = 0; x < zone.GetWorkWidth(); ++x)
        for (int y = 0; y < zone.GetWorkHeight(); ++y)
            count += zone.GetMask()[x][y] == 1;
    return count;
}

// Reads the cells back row by row, the order in which SetRegionString takes them: the cell at
// column c of row r is character r x 40 + c.
QString GridString(const AnalyticsZone& zone)
{
    QString text;
    for (int row = 0; row < AnalyticsZone::kRows; ++row)
        for (int column = 0; column < AnalyticsZone::kColumns; ++column)
            text += zone.GetRegionCell(column, row) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The caller owns the picture; the tests put it straight into a unique_ptr.
VideoPic* Overlay(int width, int height)
{
    auto* picture = new VideoPic;
    picture->SetFormat(width, height, 4, false, true);
    return picture;
}
} // namespace

class TestAnalyticsZone : public QObject
{
    Q_OBJECT

private slots:
    void GridStrings_data();
    void GridStrings();
    void GridStringRoundTrip();
    void MaskKeepsCellsOnResize();
    void PointStrings();
    void Quadrilateral();
    void DragSelection_data();
    void DragSelection();
    void ObjectBox_data();
    void ObjectBox();
    void SmartSearchRescale();
    void LineHandles();
    void FlipLine_data();
    void FlipLine();
    void ResetCounters();
    void OverlayZone();
    void OverlayObjectBoxAndAlarms();
    void CounterLine();
};

void TestAnalyticsZone::GridStrings_data()
{
    // The grid has 40 x 30 = 1200 cells. A full string marks the whole 320 x 240 mask, which is
    // 76,800 entries. A count of -1 means that no exact number is expected and the test checks the
    // unfilled part instead.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("region");
    QTest::newRow("whole grid") << 1200 << 76800 << true;
    QTest::newRow("cut to half") << 600 << -1 << false;
    QTest::newRow("empty") << 0 << 0 << false;
}

void TestAnalyticsZone::GridStrings()
{
    QFETCH(int, length);
    QFETCH(int, cells);
    QFETCH(bool, region);
    AnalyticsZone zone = MakeZone(1, QSize(640, 480), QSize(320, 240));
    zone.SetRegionString(QString(length, QLatin1Char('1')));
    // A string cut short gives no region, even though the mask has been filled as far as the
    // string went.
    QCOMPARE(!zone.GetRegion().isEmpty(), region);
    if (cells >= 0) {
        QCOMPARE(CountCells(zone), cells);
        return;
    }
    // Filling stops at the first cell past the string: none beyond the 15th grid row.
    QVERIFY(CountCells(zone) > 0);
    // 600 characters are 15 grid rows, and one grid row covers 240 / 30 = 8 mask rows, so the
    // untouched part starts at 15 x 8 = 120.
    for (int x = 0; x < 320; ++x)
        for (int y = 120; y < 240; ++y)
            QCOMPARE(zone.GetMask()[x][y], 0);
}

void TestAnalyticsZone::GridStringRoundTrip()
{
    AnalyticsZone zone = MakeZone(2, QSize(400, 300), QSize(320, 240));
    QString text(1200, QLatin1Char('0'));
    // The first cell, one in the middle and the last one (29 x 40 + 39 = 1199), to catch swapped
    // axes and errors at the ends.
    text[0] = QLatin1Char('1');
    text[5 * 40 + 7] = QLatin1Char('1');
    text[29 * 40 + 39] = QLatin1Char('1');
    zone.SetRegionString(text);
    QCOMPARE(GridString(zone), text);
    QVERIFY(zone.GetRegion().contains(QPoint(75, 55))); // cell (7, 5): 70..80 x 50..60
    // x = 95 lies in column 9, which is not set.
    QVERIFY(!zone.GetRegion().contains(QPoint(95, 55)));
    // Without a detector nothing is read.
    AnalyticsZone none = MakeZone(2, QSize(400, 300), QSize(0, 0));
    none.SetRegionString(text);
    QCOMPARE(none.GetRegionCell(0, 0), 0);
    QVERIFY(none.GetRegion().isEmpty());
}

void TestAnalyticsZone::MaskKeepsCellsOnResize()
{
    AnalyticsZone zone = MakeZone(1, QSize(400, 300), QSize(40, 30));
    // One more than the work size in both directions.
    QCOMPARE(int(zone.GetMask().size()), 41);
    QCOMPARE(int(zone.GetMask()[0].size()), 31);
    zone.SetRegionString(QString(1200, QLatin1Char('1')));
    zone.SetWorkSize(20, 15);
    QCOMPARE(int(zone.GetMask().size()), 21);
    // The last cell inside the new 20 x 15 size must still be marked after the mask has shrunk.
    QCOMPARE(zone.GetMask()[19][14], 1);
}

void TestAnalyticsZone::PointStrings()
{
    AnalyticsZone zone = MakeZone(7, QSize(640, 480), QSize(320, 240));
    // Coordinates are ten-thousandths of the view: 5000 of 640 is 320, 7500 of 640 is 480, and
    // 5000 of 480 is 240.
    zone.SetRegionString(QStringLiteral("5000,5000,7500,5000"));
    QCOMPARE(zone.GetHandle(0), QPoint(320, 240));
    QCOMPARE(zone.GetHandle(1), QPoint(480, 240));
    zone.RememberHandlePositions();
    // From 10 on, the parameters hold x and y in turn for handle 0, handle 1 and so forth. Number
    // 18 would belong to handle 4, which does not exist, so it reads 0, and GetPointX(4) reads -1.
    QCOMPARE(zone.GetPointParam(10), 5000);
    QCOMPARE(zone.GetPointParam(12), 7500);
    QCOMPARE(zone.GetPointParam(18), 0);
    QCOMPARE(zone.GetPointX(4), -1);
    // From view to work size: 480 x 320 / 640 = 240 and 240 x 240 / 480 = 120.
    QCOMPARE(zone.HandleInWork(1), QPoint(240, 120));
    // Moving a handle updates its parameters at once, without another call to
    // RememberHandlePositions.
    zone.SetHandle(1, QPoint(481, 240));
    QCOMPARE(zone.GetPointParam(12), 7516); // 481 x 10,000 / 640 = 7515.6
    QCOMPARE(zone.GetPointParam(13), 5000);

    // Unreadable or missing numbers count 0; wild ones stay finite.
    zone.SetRegionString(QStringLiteral("x,2500,99999999999"));
    QCOMPARE(zone.GetHandle(0), QPoint(0, 120));
    // The third number does not fit a 32-bit integer and the fourth is missing, so both
    // coordinates end up 0.
    QCOMPARE(zone.GetHandle(1), QPoint(0, 0));
}

void TestAnalyticsZone::Quadrilateral()
{
    AnalyticsZone zone = MakeZone(6, QSize(400, 300), QSize(40, 30));
    zone.PlaceDefaultQuadrilateral();
    // The default corner lies at three quarters of the view: 300 of 400 and 225 of 300.
    QCOMPARE(zone.GetHandle(2), QPoint(300, 225));
    QCOMPARE(zone.GetMask()[20][15], 1);
    // Mask cell (2, 2) corresponds to view point (20, 20), outside the default shape.
    QCOMPARE(zone.GetMask()[2][2], 0);
    QVERIFY(zone.HitQuadrilateral(QPoint(200, 150)));
    // Eight numbers give four corners covering the top left quarter of the view; what follows the
    // eighth is ignored. In the 40 x 30 mask the quarter ends at (20, 15), so (5, 5) is inside and
    // (30, 25) outside.
    zone.SetRegionString(QStringLiteral("0,0,5000,0,5000,5000,0,5000,extra"));
    QCOMPARE(zone.GetHandle(2), QPoint(200, 150));
    QCOMPARE(zone.GetMask()[5][5], 1);
    QCOMPARE(zone.GetMask()[30][25], 0);
    zone.RememberHandlePositions();
    QCOMPARE(zone.GetPointParam(14), 5000);
}

void TestAnalyticsZone::DragSelection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<int>("cells");
    // Grid cells are 10 x 10 pixels here. A selection that ends exactly on a boundary does not
    // take in the cell beyond it: x from 10 to 30 covers columns 1 and 2, not 3.
    QTest::newRow("columns 1 to 2 of row 1")
        << QPoint(10, 10) << QPoint(30, 20) << QRect(QPoint(10, 10), QPoint(30, 20)) << 2;
    QTest::newRow("backwards drag") << QPoint(30, 20) << QPoint(10, 10) << QRect(QPoint(10, 10), QPoint(30, 20)) << 2;
    // Start and end on the same boundary enclose no cell, although the selection rectangle is one
    // pixel large.
    QTest::newRow("click on a boundary") << QPoint(10, 10) << QPoint(10, 10) << QRect(QPoint(10, 10), QPoint(10, 10))
                                         << 0;
    // The start snaps down to 380, 280 and the end is held at the last pixel, 399, 299. That
    // leaves columns 38 and 39 of rows 28 and 29, four cells.
    QTest::newRow("to the far corner") << QPoint(385, 285) << QPoint(500, 500)
                                       << QRect(QPoint(380, 280), QPoint(399, 299)) << 4;
}

void TestAnalyticsZone::DragSelection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, pixels);
    QFETCH(int, cells);
    // Set up before the drag, because the message looked for at the end is written by
    // AreaSelection itself.
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG2);
    // With a 40 x 30 work size a mask entry is exactly one grid cell, so CountCells counts grid
    // cells.
    AnalyticsZone zone = MakeZone(1, QSize(400, 300), QSize(40, 30));
    // While the third argument is false the drag is still going on: the rectangle is remembered
    // but the mask stays as it was. The call with true writes the cells and ends the selection.
    QCOMPARE(zone.AreaSelection(from, to, false, false), pixels);
    QVERIFY(zone.IsSelecting());
    QCOMPARE(zone.GetSelectRect(), pixels);
    QCOMPARE(CountCells(zone), 0);
    zone.AreaSelection(from, to, true, false);
    QVERIFY(!zone.IsSelecting());
    QCOMPARE(CountCells(zone), cells);
    if (cells == 2) {
        QCOMPARE(zone.GetRegionCell(1, 1), 1);
        QCOMPARE(zone.GetRegionCell(2, 1), 1);
        QCOMPARE(zone.GetRegionCell(3, 1), 0);
        zone.AreaSelection(from, to, true, true); // erasing
        QCOMPARE(CountCells(zone), 0);
    }
    // The log carries the snapped rectangle, not the raw points of the drag.
    QVERIFY(log.Text().contains(QStringLiteral("AreaSelection method: (%1, %2)-(%3, %4).")
                                    .arg(pixels.left())
                                    .arg(pixels.top())
                                    .arg(pixels.right())
                                    .arg(pixels.bottom())));
}

void TestAnalyticsZone::ObjectBox_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QRect>("box");
    // The percentage is of the area, so the sides shrink by its square root: 4 percent gives a
    // factor of 0.2, hence 128 x 96 from 640 x 480.
    QTest::newRow("4 percent") << 4 << QRect(0, 0, 0, 0) << QRect(0, 0, 128, 96);
    QTest::newRow("whole view") << 100 << QRect(0, 0, 0, 0) << QRect(0, 0, 640, 480);
    QTest::newRow("zero ignored") << 0 << QRect(5, 5, 10, 10) << QRect(5, 5, 10, 10);
    // The box would run past the view and is moved back. QRect counts its right edge as left +
    // width - 1, so 513 + 128 - 1 = 640 and 385 + 96 - 1 = 480.
    QTest::newRow("kept inside") << 4 << QRect(600, 450, 10, 10) << QRect(513, 385, 128, 96);
}

void TestAnalyticsZone::ObjectBox()
{
    QFETCH(int, percent);
    QFETCH(QRect, start);
    QFETCH(QRect, box);
    AnalyticsZone zone = MakeZone(3, QSize(640, 480), QSize(320, 240));
    // The start box matters even where its size is replaced: its position decides whether the
    // resized box has to be moved.
    zone.SetObjectBox(start);
    zone.SetObjectSize(percent);
    QCOMPARE(zone.GetObjectBox(), box);
}

void TestAnalyticsZone::SmartSearchRescale()
{
    AnalyticsZone zone = MakeZone(3, QSize(400, 300), QSize(40, 30));
    zone.SetRegionString(QString(40, QLatin1Char('1')) + QString(1160, QLatin1Char('0'))); // the first row
    zone.SetObjectBox(QRect(100, 100, 40, 30));
    // The view doubles in both directions, so the box doubles in position and size and grid cells
    // grow to 20 x 20. The marked first row then ends before y = 20, which is why y = 5 is inside
    // the region and y = 30 is not.
    zone.ApplyViewRect(QRect(0, 0, 800, 600), true);
    QCOMPARE(zone.GetObjectBox(), QRect(200, 200, 80, 60));
    QVERIFY(zone.GetRegion().contains(QPoint(790, 5)));
    QVERIFY(!zone.GetRegion().contains(QPoint(790, 30)));
    // From an empty view there is no scale: the box stays.
    AnalyticsZone empty = MakeZone(3, QSize(0, 0), QSize(40, 30));
    empty.SetObjectBox(QRect(1, 1, 2, 2));
    empty.ApplyViewRect(QRect(0, 0, 800, 600), true);
    QCOMPARE(empty.GetObjectBox(), QRect(1, 1, 2, 2));
}

void TestAnalyticsZone::LineHandles()
{
    AnalyticsZone zone = MakeZone(7, QSize(400, 300), QSize(320, 240));
    zone.PlaceDefaultLine();
    QCOMPARE(zone.GetHandle(0), QPoint(100, 150));
    // Six pixels from the line still count as a hit, twenty do not.
    QVERIFY(zone.HitLine(QPoint(200, 156)));
    QVERIFY(!zone.HitLine(QPoint(200, 170)));
    // The limit is a distance of 50: (30, 39) measures about 49.2 and is too close, while (30, 40)
    // measures exactly 50 and is accepted.
    QVERIFY(AnalyticsZone::TooCloseForLine(QPoint(100, 150), QPoint(130, 189)));
    QVERIFY(!AnalyticsZone::TooCloseForLine(QPoint(100, 150), QPoint(130, 190)));
    zone.SetHandle(1, zone.GetHandle(0)); // a line of no length is never hit
    QVERIFY(!zone.HitLine(QPoint(100, 150)));
}

void TestAnalyticsZone::FlipLine_data()
{
    // The midpoint is (250, 150), so its arrow reaches about 10 pixels to either side: 255 hits it
    // and 275 does not. With option 1 the counter has its arrows at x = 200 and x = 300 instead,
    // which leaves the midpoint free.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("option");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<bool>("swapped");
    // Line from (100, 150) to (400, 150); arrows 20 x 20.
    QTest::newRow("counter midpoint arrow") << 7 << 0 << QPoint(255, 155) << true;
    QTest::newRow("counter beside the arrow") << 7 << 0 << QPoint(275, 150) << false;
    QTest::newRow("counter arrow at one third") << 7 << 1 << QPoint(200, 150) << true;
    QTest::newRow("counter arrow at two thirds") << 7 << 1 << QPoint(309, 141) << true;
    QTest::newRow("counter midpoint with two arrows") << 7 << 1 << QPoint(250, 150) << false;
    QTest::newRow("fence midpoint") << 8 << 0 << QPoint(250, 150) << true;
    // A fence that works in both directions has no direction to flip.
    QTest::newRow("fence both directions") << 8 << 1 << QPoint(250, 150) << false;
    QTest::newRow("motion has no line") << 1 << 0 << QPoint(250, 150) << false;
}

void TestAnalyticsZone::FlipLine()
{
    QFETCH(int, type);
    QFETCH(int, option);
    QFETCH(QPoint, click);
    QFETCH(bool, swapped);
    AnalyticsZone zone = MakeZone(type, QSize(500, 300), QSize(320, 240));
    zone.SetHandle(0, QPoint(100, 150));
    zone.SetHandle(1, QPoint(400, 150));
    QCOMPARE(zone.FlipLineDirection(click, option, QSize(20, 20)), swapped);
    // Flipping exchanges the two handles, so the first one takes over the position of the second.
    QCOMPARE(zone.GetHandle(0), swapped ? QPoint(400, 150) : QPoint(100, 150));
}

void TestAnalyticsZone::ResetCounters()
{
    DetectResult result;
    result.m_nInCount = 4;
    result.m_nOutCount = 5;
    const QRect in(10, 10, 50, 20);
    const QRect out(100, 10, 50, 20);
    // The point lies in the Out panel, which reacts with option 1 but not with option 0. The In
    // panel already reacts with option 0, and for type 8 a click on it resets nothing.
    QVERIFY(!AnalyticsZone::ResetCounterAt(QPoint(120, 15), 7, 0, in, out, &result));
    QCOMPARE(result.m_nOutCount, 5);
    QVERIFY(AnalyticsZone::ResetCounterAt(QPoint(120, 15), 7, 1, in, out, &result));
    QCOMPARE(result.m_nOutCount, 0);
    QVERIFY(!AnalyticsZone::ResetCounterAt(QPoint(20, 15), 8, 0, in, out, &result));
    QVERIFY(AnalyticsZone::ResetCounterAt(QPoint(20, 15), 7, 0, in, out, &result));
    QCOMPARE(result.m_nInCount, 0);
}

void TestAnalyticsZone::OverlayZone()
{
    AnalyticsZone zone = MakeZone(1, QSize(400, 300), QSize(40, 30));
    QString text(1200, QLatin1Char('0'));
    text[0] = QLatin1Char('1');
    zone.SetRegionString(text);
    std::unique_ptr<VideoPic> picture(Overlay(400, 300));
    // The grid lines are 10 pixels apart in this view, and the last rectangle is the selection
    // being dragged.
    AnalyticsOverlay::DrawZoneGrid(picture.get(), zone.GetViewRect(), zone.GetRegion(), true, true,
                                   QRect(QPoint(100, 100), QPoint(140, 130)));
    const QColor zoneColour(0, 153, 230, 80);
    QCOMPARE(PixelAt(picture.get(), 10, 55), zoneColour);   // grid column at x = 10
    QCOMPARE(PixelAt(picture.get(), 5, 5), zoneColour);     // zone cell
    // Neither coordinate is a multiple of 10 and the cell is not marked, so nothing may have been
    // drawn here.
    QCOMPARE(PixelAt(picture.get(), 55, 55).alpha(), 0);    // outside
    QCOMPARE(PixelAt(picture.get(), 399, 150), zoneColour); // the last column stays inside
    // The selection is an opaque frame: y = 102 belongs to its top edge and x = 138 to its right
    // edge, while (121, 115) in its interior stays untouched.
    QCOMPARE(PixelAt(picture.get(), 121, 102), QColor(0, 153, 230, 255));
    QCOMPARE(PixelAt(picture.get(), 138, 115), QColor(0, 153, 230, 255));
    QCOMPARE(PixelAt(picture.get(), 121, 115).alpha(), 0);
}

void TestAnalyticsZone::OverlayObjectBoxAndAlarms()
{
    std::unique_ptr<VideoPic> picture(Overlay(200, 100));
    AnalyticsOverlay::DrawZoneGrid(picture.get(), QRect(0, 0, 200, 100), QRegion(), true, false, QRect());
    AnalyticsOverlay::DrawObjectBox(picture.get(), QRect(20, 20, 40, 30));
    // The view is 200 wide, so grid columns are 5 pixels apart and x = 27 lies between two of
    // them.
    QCOMPARE(PixelAt(picture.get(), 27, 27), QColor(255, 192, 0, 80));
    // On a grid line: red halved (0 stays 0), alpha 180.
    QCOMPARE(PixelAt(picture.get(), 40, 25), QColor(0, 153, 230, 180));
    AnalyticsOverlay::DrawAlarmFrame(picture.get());
    QCOMPARE(PixelAt(picture.get(), 2, 50), QColor(0, 255, 255, 255));
    // The frame is three pixels wide: rows 97 to 99 belong to it and row 96 does not.
    QCOMPARE(PixelAt(picture.get(), 100, 97), QColor(0, 255, 255, 255));
    QVERIFY(PixelAt(picture.get(), 100, 96) != QColor(0, 255, 255, 255));
    TrackPath track;
    // The track colour is stored blue first, so 10, 20, 30 reads back as red 30, green 20, blue
    // 10.
    track.m_Colour[0] = 10;
    track.m_Colour[1] = 20;
    track.m_Colour[2] = 30;
    track.m_listPoints = {QPoint(100, 100), QPoint(300, 100)};
    AnalyticsOverlay::DrawTracks(picture.get(), {track}, 0.5, 0.5);
    // Scaling by 0.5 puts the track on y = 50 from x = 50 to 150. The pixel one row below must be
    // coloured too, so the line is thicker than one pixel.
    QCOMPARE(PixelAt(picture.get(), 70, 51), QColor(30, 20, 10, 255));
    // Boxes reaching beyond the picture are clipped.
    AnalyticsOverlay::DrawObjectBox(picture.get(), QRect(180, 90, 50, 50));
    AnalyticsOverlay::ShadeRect(picture.get(), QRect(-10, -10, 500, 500), Qt::red);
}

void TestAnalyticsZone::CounterLine()
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    AnalyticsOverlay::CounterLineImages images;
    // Plain coloured squares stand in for the arrow pictures, so a single pixel tells which one
    // was drawn.
    images.greenArrow = QImage(12, 12, QImage::Format_ARGB32);
    images.greenArrow.fill(QColor(0, 255, 0));
    images.redArrow = QImage(12, 12, QImage::Format_ARGB32);
    images.redArrow.fill(QColor(255, 0, 0));
    DetectResult result;
    result.m_nInCount = 3;
    result.m_nCrossFlags = 1;
    const AnalyticsOverlay::CounterLinePanels panels =
        AnalyticsOverlay::DrawCounterLine(&image, 7, QPoint(100, 150), QPoint(300, 150), 1, &result, 0, images);
    // x = 150 is clear of both arrows, which sit at the thirds of the line, at about x = 167 and x
    // = 233.
    QCOMPARE(image.pixelColor(150, 150), QColor(0, 212, 255)); // the line
    QCOMPARE(image.pixelColor(233, 150), QColor(255, 0, 0));   // the In arrow turned red
    QCOMPARE(image.pixelColor(167, 150), QColor(0, 255, 0));
    QVERIFY(!panels.in.isEmpty());
    QVERIFY(!panels.out.isEmpty());
    QVERIFY(panels.in.bottom() < 150 || panels.in.top() > 150); // beside the line
    // Without a result: labels only, no panels stored.
    QImage plain(400, 300, QImage::Format_ARGB32);
    plain.fill(Qt::transparent);
    const auto none =
        AnalyticsOverlay::DrawCounterLine(&plain, 7, QPoint(100, 150), QPoint(300, 150), 0, nullptr, 1, images);
    QVERIFY(none.in.isNull());
    // The other value of the seventh argument selects this second line colour.
    QCOMPARE(plain.pixelColor(150, 150), QColor(255, 239, 64));
    // A line of no length draws without dividing by it.
    AnalyticsOverlay::DrawCounterLine(&plain, 7, QPoint(50, 50), QPoint(50, 50), 1, &result, 0, images);
    AnalyticsOverlay::DrawCounterLine(&plain, 8, QPoint(50, 50), QPoint(150, 50), 1, &result, 0, images);
}

// Returns the runner's result, so that a caller can add it to those of other test objects.
int RunAnalyticsZoneTests(int argc, char** argv)
{
    TestAnalyticsZone test;
    return RunTestObject(&test, argc, argv);
}

#include "TestAnalyticsZone.moc"
