// Mapping tables, the remap, the shared panorama tables, the dewarpers and the overlay
// outlines, checked against the known geometry of a synthetic fisheye picture.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/CalMappingAlgorithm.h"
#include "media/common_lib/src/ImgProcess/DeFisheye.h"
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/ImgProcess/FisheyeRegion.h"
#include "media/common_lib/src/ImgProcess/FisheyeRemap.h"
#include "media/common_lib/src/ImgProcess/HemiMapCache.h"
#include "media/common_lib/src/ImgProcess/MultiViewDeFisheye.h"
#include "media/common_lib/src/ImgProcess/OutlineBufferPool.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>
#include <cmath>
#include <vector>

using SyntheticPictures::PixelAt;

namespace {
// View positions run from 0 to 1000 on both axes with 500 at the centre. On this picture position
// 800 lies (800 - 500) / 1000 x 400 = 120 pixels right of the centre, the offset
// CornerAdjustmentEnds checks.
constexpr int kSource = 400; // square synthetic fisheye, radius 200

// Builds a mapping table in a buffer of the right size and returns it. An entry is two floats, the
// x and y to sample in the source. A build that reports failure gives an empty vector, so callers
// test for emptiness rather than for a code.
std::vector<float> Table(int w, int h, int px, int py, double zoom, int mount, int mode,
                         const FisheyeParameter& lens = FisheyeParameter(), int source = kSource)
{
    // A shared panorama holds a full turn, not just the window shown, so its rows have 2w - 2
    // entries instead of w. At w = 64 that is 126 entries a row, and 40 rows take 126 x 40 x 2 =
    // 10080 floats. A buffer sized for the window alone would be overrun.
    const bool fullTurn = IsSharedPanorama(mount, mode);
    std::vector<float> table(static_cast<size_t>(fullTurn ? 2 * w - 2 : w) * h * 2, -7.0f);
    const int rc = BuildMappingTable(table.data(), w, h, source, source, px, py, zoom, lens, mount, mode);
    return rc == 0 ? table : std::vector<float>();
}

// An empty table counts as not finite. That way a build that failed in Table() fails the check
// too, instead of passing because there was nothing to look at.
bool AllFinite(const std::vector<float>& table)
{
    for (float v : table) {
        if (!std::isfinite(v))
            return false;
    }
    return !table.empty();
}
} // namespace

// The synthetic picture is drawn once and then serves as the source for the tests. The panorama
// tables live outside this object and survive from one test to the next, so a test that counts
// them prunes first or compares two counts, and uses a lens text of its own.
class TestFisheyeDewarp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void NaturalSizes_data();
    void NaturalSizes();
    void RegionViewCentre_data();
    void RegionViewCentre();
    void FloorIsCeilingTurnedOver();
    void ZoomOutsideRangeIsDefault();
    void PanoramaFollowsAzimuthAndRings();
    void ColumnShift_data();
    void ColumnShift();
    void SharedPanoramaTable();
    void UnusedPanoramaTablesFreed();
    void RemapEdges();
    void TablesRebuiltOnlyOnChange();
    void ViewInPlaceMatchesItsOwnPicture_data();
    void ViewInPlaceMatchesItsOwnPicture();
    void UnknownMountShowsBlack();
    void ViewCentreBeyondLens();
    void CornerAdjustmentEnds();
    void QuadLayoutComposed();
    void DoublePanoramaPanning();
    void Outlines();
    void OutlineBufferPoolReuse();

private:
    // Drawn in initTestCase and used after that as a source; a test that wrote to it would change
    // what the later ones see.
    VideoPic m_Fisheye;
};

void TestFisheyeDewarp::initTestCase()
{
    // The colours tell where a sampled pixel came from. Red gives the direction (60 east, 120
    // south, 180 west, 240 north), green grows with the distance from the centre, and blue is 255
    // inside the lens.
    SyntheticPictures::DrawFisheye(&m_Fisheye, kSource, kSource);
}

// Sizes expected for a source of 2048 x 1536. A region view takes 0.32 of the source width, 655,
// at a shape of about 1.6 to 1; the quad view is about twice that each way. A type that is none or
// unknown leaves the size as it was passed in.
void TestFisheyeDewarp::NaturalSizes_data()
{
    QTest::addColumn<int>("mount");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("region") << 0 << 0 << QSize(655, 409);
    QTest::newRow("multi region") << 0 << 5 << QSize(655, 409);
    QTest::newRow("ceiling panorama") << 0 << 1 << QSize(1966, 614);
    // The mount matters as well as the type: on a wall the panorama is twice as high as on a
    // ceiling, 1228 against 614, at the same width.
    QTest::newRow("wall panorama") << 1 << 1 << QSize(1966, 1228);
    QTest::newRow("double panorama") << 0 << 2 << QSize(1310, 819);
    QTest::newRow("triple view") << 0 << 3 << QSize(1310, 819);
    QTest::newRow("quad view") << 2 << 4 << QSize(1310, 819);
    QTest::newRow("half panorama") << 0 << 6 << QSize(1310, 204);
    QTest::newRow("none") << 0 << -1 << QSize(2048, 1536);
    QTest::newRow("unknown") << 0 << 7 << QSize(2048, 1536);
}

void TestFisheyeDewarp::NaturalSizes()
{
    QFETCH(int, mount);
    QFETCH(int, type);
    QFETCH(QSize, expected);
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    // Width and height are input and output at once: they carry the source size in and the
    // dewarped size out. They must be set before the call.
    int width = 2048;
    int height = 1536;
    GetDewarpReso(mount, type, width, height);
    QCOMPARE(QSize(width, height), expected);
    if (type == 7)
        QVERIFY(log.Text().contains("[7] Failed to get dewarp resolution"));
}

// The four positions lie 300 units from the centre, so they share one ring and differ in direction
// only. Picture rows grow downwards, which makes y = 800 south.
void TestFisheyeDewarp::RegionViewCentre_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("red");
    QTest::newRow("east") << QPoint(800, 500) << 60;
    QTest::newRow("south") << QPoint(500, 800) << 120;
    QTest::newRow("west") << QPoint(200, 500) << 180;
    QTest::newRow("north") << QPoint(500, 200) << 240;
}

void TestFisheyeDewarp::RegionViewCentre()
{
    QFETCH(QPoint, position);
    QFETCH(int, red);
    DeFisheye view;
    view.SetParams(position.x(), position.y(), 25, FisheyeParameter(), 0, 0, 160, 120);
    VideoPic out;
    QVERIFY(view.Dewarp(&m_Fisheye, &out));
    QCOMPARE(out.m_Width, 160);
    QCOMPARE(out.m_Height, 120);
    // Pixel (80, 60) is the middle of the 160 x 120 output, where the view looks straight at its
    // position. Red alone would not show a wrong distance from the centre, so green is checked
    // below, with one ring of tolerance.
    const QColor centre = PixelAt(&out, 80, 60);
    QCOMPARE(centre.red(), red);
    QCOMPARE(centre.blue(), 255);
    QCOMPARE(centre.alpha(), 255);
    // The centre pixel samples the view position itself: ring 6 of 10 at 300 of 500.
    QVERIFY2(std::abs(centre.green() - 120) <= 20, qPrintable(QString::number(centre.green())));
}

// A floor mount must give the ceiling's table with the rows in reverse order and the entries
// within a row unchanged: floor row 0 equals ceiling row 39. A table that was also mirrored left
// to right would fail.
void TestFisheyeDewarp::FloorIsCeilingTurnedOver()
{
    for (int mode : {0, 1, 6}) {
        const std::vector<float> ceiling = Table(64, 40, 700, 400, 30, 0, mode);
        const std::vector<float> floor = Table(64, 40, 700, 400, 30, 2, mode);
        QVERIFY(!ceiling.empty());
        QCOMPARE(floor.size(), ceiling.size());
        // Floats per row, taken from the table itself because the row length differs: 64 x 2 = 128
        // for a plain view, 126 x 2 = 252 where the table holds a full turn.
        const size_t row = ceiling.size() / 40;
        for (size_t k = 0; k < 40; ++k)
            QVERIFY(
                std::equal(floor.begin() + k * row, floor.begin() + (k + 1) * row, ceiling.begin() + (39 - k) * row));
    }
}

// Zooms of 60 and 10 fall outside the accepted range and give the same table as 25. The last
// check, with 40, proves that a zoom inside the range does count; without it a build that ignored
// the zoom would pass.
void TestFisheyeDewarp::ZoomOutsideRangeIsDefault()
{
    const std::vector<float> normal = Table(50, 30, 650, 450, 25, 0, 0);
    QVERIFY(normal == Table(50, 30, 650, 450, 60, 0, 0));
    QVERIFY(normal == Table(50, 30, 650, 450, 10, 0, 0));
    QVERIFY(normal != Table(50, 30, 650, 450, 40, 0, 0));
}

void TestFisheyeDewarp::PanoramaFollowsAzimuthAndRings()
{
    // Position below the centre: the window starts at azimuth 0 (east) and sweeps
    // through south to west.
    DeFisheye view;
    // With 181 columns the half turn comes to one degree a column: column 10 looks at 10 degrees,
    // which is east, column 90 due south and column 175 almost west.
    view.SetParams(500, 1000, 25, FisheyeParameter(), 0, 6, 181, 40);
    VideoPic out;
    QVERIFY(view.Dewarp(&m_Fisheye, &out));
    QCOMPARE(PixelAt(&out, 10, 20).red(), 60);
    QCOMPARE(PixelAt(&out, 90, 20).red(), 120);
    QCOMPARE(PixelAt(&out, 175, 20).red(), 180);
    // Rows run from the limit ring (the lens edge) down to the inner ring at 0.15 R.
    QVERIFY(PixelAt(&out, 90, 2).green() >= 160);
    QVERIFY(PixelAt(&out, 90, 39).green() <= 40);
    // Green may not grow from one row to the next, since the rows move inwards. The allowance of 2
    // covers the blending where two rings meet.
    for (int row = 3; row < 40; ++row)
        QVERIFY2(PixelAt(&out, 90, row).green() <= PixelAt(&out, 90, row - 1).green() + 2, // ring edges blend
                 qPrintable(QStringLiteral("row %1: %2 after %3")
                                .arg(row)
                                .arg(PixelAt(&out, 90, row).green())
                                .arg(PixelAt(&out, 90, row - 1).green())));
}

void TestFisheyeDewarp::ColumnShift_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("below centre") << QPoint(500, 1000) << 0;
    QTest::newRow("right of centre") << QPoint(1000, 500) << int(2398 * (-1.5707964f) / 6.2831855f);
    QTest::newRow("above centre wraps") << QPoint(500, 0) << -1199;
    QTest::newRow("left of centre") << QPoint(0, 500) << int(2398 * 1.5707963f / 6.2831855f);
}

void TestFisheyeDewarp::ColumnShift()
{
    QFETCH(QPoint, position);
    QFETCH(int, expected);
    // One column of tolerance, because a quarter turn falls exactly between two columns and may be
    // rounded either way.
    QVERIFY(std::abs(GetPanoramaColumnShift(position.x(), position.y(), 2398) - expected) <= 1);
}

void TestFisheyeDewarp::SharedPanoramaTable()
{
    FisheyeParameter lens;
    // The extra key makes this lens text differ from those of the other tests, so the tables asked
    // for here are not mixed up with theirs.
    lens.ParseLensParam(QStringLiteral(R"({"region_limit":"0.95","shared":"1"})"));
    const HemiMapWindow first = GetHEMIMapWrapper(1200, 100, 1600, 1200, 500, 1000, 25, lens, 0, 6);
    const int count = HemiMapCount();
    // Another position and another zoom must not make another table. Panning only moves the window
    // along the full turn, so the table pointer and the count stay the same.
    const HemiMapWindow second = GetHEMIMapWrapper(1200, 100, 1600, 1200, 500, 0, 40, lens, 0, 6);
    QVERIFY(first.table);
    QCOMPARE(first.table, second.table);
    QCOMPARE(HemiMapCount(), count);
    // Lengths are counted in floats, two for an entry. For 1200 columns the full turn has 2 x 1200
    // - 2 = 2398 entries, and the window is 1200 x 2 = 2400 floats wide.
    QCOMPARE(first.rowLength / 2, 2398);
    QCOMPARE(first.windowWidth, 2400);
    QCOMPARE(first.rows, 100);
    // Another size or mount is another table.
    const HemiMapWindow floor = GetHEMIMapWrapper(1200, 100, 1600, 1200, 500, 1000, 25, lens, 2, 6);
    QVERIFY(floor.table != first.table);
}

void TestFisheyeDewarp::UnusedPanoramaTablesFreed()
{
    FisheyeParameter lens;
    lens.ParseLensParam(QStringLiteral(R"({"region_limit":"0.9","freed":"1"})"));
    // Tables left by earlier tests have to go before the count is taken. If they were dropped
    // later, during the dewarps, the difference of one would not hold.
    PruneHemiMaps();
    const int before = HemiMapCount();
    {
        // The view lives in a scope of its own, because a table counts as used while a view holds
        // it. Once the scope ends, the prune below can bring the count back to where it started.
        DeFisheye view;
        view.SetParams(500, 1000, 25, lens, 0, 6, 300, 50);
        VideoPic out;
        QVERIFY(view.Dewarp(&m_Fisheye, &out));
        QCOMPARE(HemiMapCount(), before + 1);
        // A new size replaces the table; the old one is no longer read by anyone.
        view.SetOutputSize(320, 50);
        QVERIFY(view.Dewarp(&m_Fisheye, &out));
        QCOMPARE(HemiMapCount(), before + 1);
    }
    PruneHemiMaps();
    QCOMPARE(HemiMapCount(), before);
}

void TestFisheyeDewarp::RemapEdges()
{
    VideoPic source;
    SyntheticPictures::DrawFlat(&source, 20, 10, QColor(50, 50, 50));
    for (int y = 0; y < 10; ++y) {
        uint8_t* row = source.m_pBuffer + y * source.m_Stride;
        // Byte 0 of a pixel is blue. Columns 18 and 19 get 100 and 200 while the rest stays 50, so
        // a sample between the two shows the horizontal weights.
        row[18 * 4 + 0] = 100;
        row[19 * 4 + 0] = 200;
    }
    // Six x, y pairs, one for each target pixel. Bilinear sampling also reads the neighbours at x0
    // + 1 and y0 + 1, so a position on the last column or row has no full set of neighbours and
    // turns black, though it lies inside the picture.
    const float table[] = {-3.5f, 5.0f, 19.0f, 5.0f, 20 - 1.2f, 5.5f, 3.0f, 9.0f, 4.25f, 4.5f, NAN, 2.0f};
    VideoPic target;
    target.SetFormat(6, 1, 4, true, true);
    RemapBilinear(table, 6, 1, &source, &target);
    QCOMPARE(PixelAt(&target, 0, 0), QColor(0, 0, 0, 255)); // left of the source
    QCOMPARE(PixelAt(&target, 1, 0), QColor(0, 0, 0, 255)); // x0 + 1 reaches the width
    const int blue = PixelAt(&target, 2, 0).blue();
    QVERIFY2(blue == 179 || blue == 180, qPrintable(QString::number(blue))); // 0.2 x 100 + 0.8 x 200
    QCOMPARE(PixelAt(&target, 2, 0).red(), 50);
    QCOMPARE(PixelAt(&target, 3, 0), QColor(0, 0, 0, 255)); // y0 + 1 reaches the height
    QCOMPARE(PixelAt(&target, 4, 0), QColor(50, 50, 50, 255));
    QCOMPARE(PixelAt(&target, 5, 0), QColor(0, 0, 0, 255)); // not a number
}

void TestFisheyeDewarp::TablesRebuiltOnlyOnChange()
{
    DeFisheye view;
    // SetParams tells whether anything changed. The same values again give false, and so does a
    // size of -1, which keeps the present one. The table itself is built later, by Dewarp, so two
    // dewarps in a row cost one build.
    QVERIFY(view.SetParams(600, 500, 25, FisheyeParameter(), 0, 0, 80, 60));
    QVERIFY(!view.SetParams(600, 500, 25, FisheyeParameter(), 0, 0, 80, 60));
    QVERIFY(!view.SetParams(600, 500, 25, FisheyeParameter(), 0, 0, -1, -1));
    VideoPic out;
    QVERIFY(view.Dewarp(&m_Fisheye, &out));
    QVERIFY(view.Dewarp(&m_Fisheye, &out));
    QCOMPARE(view.GetTableBuilds(), 1);
    QVERIFY(view.SetParams(600, 500, 30, FisheyeParameter(), 0, 0, 80, 60));
    QVERIFY(view.IsDirty());
    QVERIFY(view.Dewarp(&m_Fisheye, &out));
    QCOMPARE(view.GetTableBuilds(), 2);
    // A size with a zero in it is ignored once the view has one: the next dewarp builds nothing
    // new. Given through SetParams to a fresh view, as at the end of this test, zero stands for
    // the source's size.
    view.SetOutputSize(0, 60);
    QVERIFY(view.Dewarp(&m_Fisheye, &out));
    QCOMPARE(view.GetTableBuilds(), 2);
    // A new source size rebuilds; an empty source fails.
    VideoPic smaller;
    SyntheticPictures::DrawFisheye(&smaller, 200, 200);
    QVERIFY(view.Dewarp(&smaller, &out));
    QCOMPARE(view.GetTableBuilds(), 3);
    VideoPic empty;
    QVERIFY(!view.Dewarp(&empty, &out));

    // Requested size 0 means the source's.
    DeFisheye whole;
    whole.SetParams(500, 500, 25, FisheyeParameter(), 0, 0, 0, 0);
    QVERIFY(whole.Dewarp(&smaller, &out));
    QCOMPARE(QSize(out.m_Width, out.m_Height), QSize(200, 200));
}

void TestFisheyeDewarp::ViewInPlaceMatchesItsOwnPicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("region") << 0;
    QTest::newRow("shared panorama") << 6;
}

// A view remapped into its area of a larger picture gives the pixels of its own picture,
// touches nothing around it, and writes nothing where it does not fit.
void TestFisheyeDewarp::ViewInPlaceMatchesItsOwnPicture()
{
    QFETCH(int, mode);
    DeFisheye view;
    // The view is 40 x 30, so placed at (7, 5) it fills columns 7 to 46 and rows 5 to 34. The
    // pixels around it must keep the flat colour.
    view.SetParams(600, 500, 25, FisheyeParameter(), 0, mode, 40, 30);
    VideoPic own;
    QVERIFY(view.Dewarp(&m_Fisheye, &own));
    VideoPic large;
    SyntheticPictures::DrawFlat(&large, 60, 50, QColor(1, 2, 3));
    QVERIFY(view.DewarpAt(&m_Fisheye, &large, 7, 5));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 7 && x < 47 && y >= 5 && y < 35;
            const QColor want = inside ? PixelAt(&own, x - 7, y - 5) : QColor(1, 2, 3);
            QVERIFY2(PixelAt(&large, x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    VideoPic small;
    // The picture is high enough, 5 + 30 = 35 of 40 rows, but not wide enough, since 7 + 40 = 47
    // exceeds 45. A negative start is refused too. The pixel checked at the end shows that no part
    // of the view was written before the refusal.
    SyntheticPictures::DrawFlat(&small, 45, 40, QColor(1, 2, 3));
    QVERIFY(!view.DewarpAt(&m_Fisheye, &small, 7, 5));
    QVERIFY(!view.DewarpAt(&m_Fisheye, &small, -1, 0));
    QCOMPARE(PixelAt(&small, 10, 10), QColor(1, 2, 3));
}

void TestFisheyeDewarp::UnknownMountShowsBlack()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    // First a mount that does not exist, then a mode that does not exist. Both still dewarp
    // successfully, to a black picture, and each leaves its own message. The log is therefore
    // captured outside the loop and read after it.
    for (const QPoint mountMode : {QPoint(3, 0), QPoint(0, 9)}) {
        DeFisheye view;
        view.SetParams(600, 500, 25, FisheyeParameter(), mountMode.x(), mountMode.y(), 40, 30);
        VideoPic out;
        QVERIFY(view.Dewarp(&m_Fisheye, &out));
        QCOMPARE(PixelAt(&out, 20, 15), QColor(0, 0, 0, 255));
        QCOMPARE(PixelAt(&out, 0, 0), QColor(0, 0, 0, 255));
    }
    const QString text = log.Text();
    QVERIFY(text.contains("[CalMappingAlgorithm] DewarpType error[0]."));
    QVERIFY(text.contains("[CalMappingAlgorithm::DoMapping] Failed to find corresponding dewarp type:9"));
}

void TestFisheyeDewarp::ViewCentreBeyondLens()
{
    // A lens whose limit lets the view centre leave the lens circle, and wild positions
    // from a layout: every table entry stays a number inside the source or black.
    FisheyeParameter wide;
    wide.ParseLensParam(QStringLiteral(R"({"region_limit":"2.0"})"));
    // Position (1000, 1000) is the corner, about 707 units from the centre where the lens ends at
    // 500, so 1.41 radii out. The default limit might pull it back; the limit of 2.0 lets it
    // stand.
    QVERIFY(AllFinite(Table(40, 30, 1000, 1000, 25, 0, 0, wide)));
    QVERIFY(AllFinite(Table(40, 30, 1000, 1000, 25, 1, 0, wide)));
    // Positions at the ends of the int range: subtracting the centre from them in int arithmetic
    // would overflow.
    QVERIFY(AllFinite(Table(40, 30, 2147483647, -2147483647, 25, 0, 5)));
    QVERIFY(AllFinite(Table(40, 30, -2147483647, 2147483647, 25, 1, 1, wide)));
    FisheyeParameter flat;
    flat.ParseLensParam(QStringLiteral(R"({"radius_factor":"0,0,0,1"})"));
    // With these radius factors the table is still built at its full size. Its values are not
    // checked here; what counts is that the remap below copes with them.
    const std::vector<float> zeroRadius = Table(40, 30, 700, 500, 25, 0, 0, flat);
    QCOMPARE(zeroRadius.size(), size_t(40 * 30 * 2));
    DeFisheye view;
    view.SetParams(700, 500, 25, flat, 0, 0, 40, 30);
    VideoPic out;
    QVERIFY(view.Dewarp(&m_Fisheye, &out)); // a degenerate lens must not crash the remap
}

void TestFisheyeDewarp::CornerAdjustmentEnds()
{
    // The fields are set by hand, so that the corner adjustment runs by itself, without a table
    // being built around it.
    CalMappingAlgorithm mapping;
    mapping.m_nMountType = 0;
    mapping.m_nDewarpType = 0;
    mapping.m_fRadius = 200;
    mapping.m_fZoom = 2.5f;
    mapping.m_fRegionLimit = 0; // no corner can ever lie inside
    mapping.m_nCenterX = 800;
    mapping.m_nCenterY = 500;
    mapping.m_nSourceWidth = 400;
    mapping.m_nSourceHeight = 400;
    mapping.CalcViewRotation(0);
    const float unmoved = mapping.m_fOx;
    QCOMPARE(unmoved, 120.0f);
    // Passing 0 leaves the view centre at its plain offset of 120; passing 10 lets it be moved.
    // With a limit of 0 no move can succeed, so the search has to give up by itself and still
    // leave finite numbers.
    mapping.CalcViewRotation(10);
    QVERIFY(mapping.m_fOx != unmoved);
    QVERIFY(std::isfinite(mapping.m_fOx) && std::isfinite(mapping.m_fOy));
}

void TestFisheyeDewarp::QuadLayoutComposed()
{
    FisheyeMultiViewInfo layout;
    layout.SetRegionType(4);
    layout.m_Views[0].Set(5, QPoint(800, 500), 25);
    layout.m_Views[1].Set(5, QPoint(500, 800), 25);
    layout.m_Views[2].Set(5, QPoint(200, 500), 25);
    layout.m_Views[3].Set(5, QPoint(500, 200), 25);
    FisheyeParameter lens;
    lens.ParseLensParam(QStringLiteral(R"({"region_limit":"1"})"));
    MultiViewDeFisheye dewarper;
    QVERIFY(dewarper.SetParam(lens, 0, &layout));
    QVERIFY(!dewarper.SetParam(lens, 0, &layout));
    QCOMPARE(dewarper.GetRegionType(), 4);
    QVERIFY(dewarper.IsLensValid());
    // Each of the four views gets 160 x 120. The samples below are their middles, in the order
    // upper left, upper right, lower left, lower right, and the colours prove that views 0 to 3
    // land there in that order.
    dewarper.SetOutputSize(QSize(320, 240));
    VideoPic out;
    QVERIFY(dewarper.Dewarp(&m_Fisheye, &out));
    QCOMPARE(QSize(out.m_Width, out.m_Height), QSize(320, 240));
    QCOMPARE(PixelAt(&out, 80, 60).red(), 60);
    QCOMPARE(PixelAt(&out, 240, 60).red(), 120);
    QCOMPARE(PixelAt(&out, 80, 180).red(), 180);
    QCOMPARE(PixelAt(&out, 240, 180).red(), 240);
    // Wider than the source: the layout takes at most the source size.
    dewarper.SetOutputSize(QSize(1000, 1000));
    QVERIFY(dewarper.Dewarp(&m_Fisheye, &out));
    QCOMPARE(QSize(out.m_Width, out.m_Height), QSize(kSource, kSource));
}

void TestFisheyeDewarp::DoublePanoramaPanning()
{
    FisheyeMultiViewInfo layout;
    layout.SetRegionType(2);
    layout.m_Views[0].Set(6, QPoint(500, 1000), 25);
    layout.m_Views[1].Set(6, QPoint(500, 0), 25);
    FisheyeParameter lens;
    lens.ParseLensParam(QStringLiteral(R"({"region_limit":"1","pan":"1"})"));
    MultiViewDeFisheye dewarper;
    dewarper.SetParam(lens, 0, &layout);
    // Two halves of 362 x 40, one above the other. Rows 20 and 60 are their middle rows, and
    // column 181 is the middle of the half turn, so it shows the direction the view's position
    // points to.
    dewarper.SetOutputSize(QSize(362, 80));
    PruneHemiMaps();
    const int before = HemiMapCount();
    VideoPic out;
    QVERIFY(dewarper.Dewarp(&m_Fisheye, &out));
    QCOMPARE(HemiMapCount(), before + 1); // both halves read one table
    // The upper half looks south (east to west), the lower one north (west to east).
    QCOMPARE(PixelAt(&out, 181, 20).red(), 120);
    QCOMPARE(PixelAt(&out, 181, 60).red(), 240);
    // Panning shifts the window over the table that is already there: the middle column turns from
    // south to east and the count of tables does not move.
    layout.m_Views[0].m_Pos = QPoint(1000, 500); // pan the upper view to the east
    QVERIFY(dewarper.SetParam(lens, 0, &layout));
    QVERIFY(dewarper.Dewarp(&m_Fisheye, &out));
    QCOMPARE(HemiMapCount(), before + 1);
    QCOMPARE(PixelAt(&out, 181, 20).red(), 60);
}

void TestFisheyeDewarp::Outlines()
{
    FisheyeRegion region;
    region.SetDewarpType(3);
    // Panel of 200 x 200 over the 400 x 400 picture: half scale.
    region.SetViewGeometry(0.5f, 0.5f, QPoint(150, 100), 25, 0);
    region.SetViewGeometry(0.5f, 0.5f, QPoint(50, 100), 25, 1);
    // View positions are given in panel pixels here. The third view of this type is the half
    // panorama, placed at the bottom edge of the panel so that it faces south.
    region.SetViewGeometry(0.5f, 0.5f, QPoint(100, 200), 25, 2);
    FisheyeParameter lens;
    lens.ParseLensParam(QStringLiteral(R"({"region_limit":"1"})"));
    region.UpdateOutlines(lens, 0, kSource, kSource, 200, 200);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(region.m_Views[i].m_Outline.size() >= 3);
        for (const QPointF& p : region.m_Views[i].m_Outline) {
            // The outline keeps one pixel clear of the panel's edge: the last column of 200 is
            // 199, so 198 is the largest value allowed.
            QVERIFY(p.x() >= 1 && p.x() <= 198);
            QVERIFY(p.y() >= 1 && p.y() <= 198);
        }
    }
    // Each region view's footprint covers its own centre, not the other's.
    QVERIFY(region.m_Views[0].Contains(QPoint(150, 100)));
    QVERIFY(!region.m_Views[0].Contains(QPoint(50, 100)));
    QVERIFY(region.m_Views[1].Contains(QPoint(50, 100)));
    // The half panorama facing south is a ring segment around the lower half.
    QVERIFY(region.m_Views[2].Contains(QPoint(100, 170)));
    QVERIFY(!region.m_Views[2].Contains(QPoint(100, 30)));
    QVERIFY(region.HitTest(QPoint(150, 100)));
    region.UpdateOutlines(lens, 0, kSource, kSource, 0, 200); // no panel: nothing changes
    QVERIFY(region.m_Views[0].Contains(QPoint(150, 100)));
}

void TestFisheyeDewarp::OutlineBufferPoolReuse()
{
    // Asking for nothing gives a null pointer.
    QVERIFY(!GetMem(0));
    float* a = GetMem(1000);
    QVERIFY(a);
    float* b = GetMem(500);
    QVERIFY(b && b != a);
    ReleaseMem(a);
    // A released buffer is handed out again when it is large enough: 800 fits into the 1000 of the
    // first one, while the second is still in use. The pointer returned is the first one, so
    // releasing that also gives back this request.
    QCOMPARE(GetMem(800), a);
    ReleaseMem(a);
    ReleaseMem(b);
}

int RunFisheyeDewarpTests(int argc, char** argv)
{
    // The test object lives on the stack for the length of the run. The moc include at the end of
    // the file is needed because a class with Q_OBJECT is declared in a source file, not in a
    // header.
    TestFisheyeDewarp test;
    return RunTestObject(&test, argc, argv);
}

#include "TestFisheyeDewarp.moc"
