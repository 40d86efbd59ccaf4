// Lens parameters, their interpreters, the multi-view layout, the region JSON and the
// overlay record of the fisheye views.
#include "UlvoTestRunner.h"
#include "UlvoTestLog.h"
#include "lib/Json/UlvoJson.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeCamDef.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/ImgProcess/FisheyeRegion.h"
#include "media/common_lib/src/ImgProcess/FisheyeUtil.h"
#include <QImage>
#include <QtTest>

namespace {
// The return value of parse is not looked at. A mistake in a JSON literal therefore shows up as a
// failed comparison in the test that uses it. The false switches off the collecting of comments.
Json::Value ParseJson(const char* text)
{
    Json::Value value;
    Json::Reader reader;
    reader.parse(std::string(text), value, false);
    return value;
}

// Gives the interpreter made for a lens text, or null when GetAdapter hands out the default one,
// so callers check it before use. The lens is local and gone on return; the interpreter is used
// after that and must not depend on it.
const FisheyeCamDef::FisheyeParamConverter* ConverterFor(const QString& lensText)
{
    FisheyeParameter lens;
    lens.ParseLensParam(lensText);
    return dynamic_cast<const FisheyeCamDef::FisheyeParamConverter*>(FisheyeCamDef::GetAdapter(lens));
}
} // namespace

// Three paths are tested. A lens text becomes a FisheyeParameter, for which GetAdapter finds the
// interpreter that answers radius, limit and shape questions. A region JSON becomes a
// FisheyeMultiViewInfo with its views and their rectangles. FisheyeRegion keeps what the overlay
// draws and hits. Tests that expect a message open a UlvoTestLog before the calls and read its
// text afterwards.
class TestFisheyeDescription : public QObject
{
    Q_OBJECT

private slots:
    void LensTextFields();
    // Supplies the rows for RejectedLensTexts; Qt Test matches the two by name.
    void RejectedLensTexts_data();
    void RejectedLensTexts();
    void PiecewiseRadius_data();
    void PiecewiseRadius();
    void RadiusWithoutGradientLogs();
    void RegionLimitByType();
    void LimitShapes_data();
    void LimitShapes();
    void DefaultInterpreterAndSharing();
    void LayoutRectangles_data();
    void LayoutRectangles();
    void UnknownLayoutTypeKeepsViews();
    void ViewAccessOutOfRange();
    void ZoomLimitsAndViewKinds();
    void RegionJson_data();
    void RegionJson();
    void RegionJsonExtraViewLogged();
    void RegionsSkipped_data();
    void RegionsSkipped();
    void OverlayViews();
    void OverlayHoverAndPaint();
};

// Reads one text with nearly every field, one with a curve of four points and one with gaps, then
// compares lenses.
void TestFisheyeDescription::LensTextFields()
{
    FisheyeParameter lens;
    // The numbers are given as JSON strings. The two raw literals join into one object, so the
    // comma at the end of a part belongs to the text. The unreadable limit_y_min and the numeric
    // limit_extra must not make the lens invalid.
    lens.ParseLensParam(QStringLiteral(
        R"({"radius_factor":"1.2","region_limit":"0.9","region_limit_panorama":"0.95","transform_xyratio":"1.1",)"
        R"("transform_offset_x":"-3","transform_offset_y":"4.5","wall_mount_phi_fov":"200","limit_x_min":"0.8",)"
        R"("limit_y_min":"abc","limit_shape":"oval","limit_extra":7})"));
    QVERIFY(lens.IsValid());
    // The expected value is a float widened to double. 1.2f is not the double 1.2, and the
    // difference is larger than QCOMPARE forgives. Values such as -3 and 4.5 are exact in both
    // types.
    QCOMPARE(lens.m_dRadiusFactor, double(1.2f));
    QCOMPARE(lens.m_dRegionLimit, double(0.9f));
    QCOMPARE(lens.m_dRegionLimitPanorama, double(0.95f));
    QCOMPARE(lens.m_dTransformOffsetX, -3.0);
    QCOMPARE(lens.m_dTransformOffsetY, 4.5);
    QCOMPARE(lens.m_dWallMountFov, 200.0);
    QCOMPARE(lens.m_dLimitXMin, double(0.8f));
    QCOMPARE(lens.m_dLimitYMin, 0.0); // unreadable number
    QCOMPARE(lens.m_strLimitShape, std::string("oval"));
    // The source text is kept beside the parsed fields.
    QVERIFY(lens.GetLensText().find("radius_factor") != std::string::npos);

    FisheyeParameter points;
    // Commas turn the factor into four points: the two radii first, then the two distances between
    // which the radius changes. PiecewiseRadius uses the same numbers.
    points.ParseLensParam(QStringLiteral(R"({"radius_factor":"1.0,1.2,0.3,0.9"})"));
    QVERIFY(points.IsValid());
    // The single factor stays 0 when points are given, so the two forms can be told apart.
    QCOMPARE(points.m_dRadiusFactor, 0.0);
    QCOMPARE(points.m_RadiusPoints[0], 1.0);
    QCOMPARE(points.m_RadiusPoints[1], double(1.2f));
    QCOMPARE(points.m_RadiusPoints[2], double(0.3f));
    QCOMPARE(points.m_RadiusPoints[3], double(0.9f));

    // Missing parts count 0; a number member (not a string) reads as absent.
    FisheyeParameter shortPoints;
    shortPoints.ParseLensParam(QStringLiteral(R"({"radius_factor":"1.0,,2","region_limit":0.5})"));
    QCOMPARE(shortPoints.m_RadiusPoints[1], 0.0);
    // The empty second part keeps its place, so the 2 lands at index 2 and does not move up.
    QCOMPARE(shortPoints.m_RadiusPoints[2], 2.0);
    QCOMPARE(shortPoints.m_RadiusPoints[3], 0.0);
    QCOMPARE(shortPoints.m_dRegionLimit, 0.0);

    // A copy counts as the same lens, and one with other values does not.
    FisheyeParameter copy(lens);
    QVERIFY(IsSameLens(copy, lens));
    QVERIFY(!IsSameLens(points, lens));
}

// Texts that must leave the lens invalid, from no text at all to JSON of the wrong kind.
void TestFisheyeDescription::RejectedLensTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("no brace") << QStringLiteral("radius_factor=1");
    QTest::newRow("empty object") << QStringLiteral("{}");
    QTest::newRow("broken json") << QStringLiteral(R"({"radius_factor":)");
    // This text does contain a brace but begins with an array, so finding a brace is not enough to
    // accept it.
    QTest::newRow("empty array") << QStringLiteral("[] {");
}

void TestFisheyeDescription::RejectedLensTexts()
{
    QFETCH(QString, text);
    FisheyeParameter lens;
    // A good text goes in first, so that there are values which the rejected one could overwrite.
    lens.ParseLensParam(QStringLiteral(R"({"radius_factor":"1.5"})"));
    QVERIFY(lens.IsValid());
    lens.ParseLensParam(text);
    // A failed parse clears the flag but keeps what was read before.
    QVERIFY(!lens.IsValid());
    QCOMPARE(lens.m_dRadiusFactor, 1.5);
    // The stored text also stays that of the last good parse, so text and fields still belong
    // together.
    QCOMPARE(lens.GetLensText(), std::string(R"({"radius_factor":"1.5"})"));
}

// q is the distance as a share of the limit radius. The curve is flat at 1.0 up to 0.3, rises to
// 1.2 at 0.9 and is flat after that.
void TestFisheyeDescription::PiecewiseRadius_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("expected");
    QTest::newRow("below first point") << 0.1 << 1.0;
    QTest::newRow("at first point") << 0.3 << 1.0;
    // 0.6 lies in the middle of 0.3 and 0.9, so the radius is 1.0 + 0.2 * 0.3 / 0.6 = 1.1.
    QTest::newRow("half way") << 0.6 << 1.1;
    QTest::newRow("at last point") << 0.9 << 1.2;
    QTest::newRow("beyond last point") << 1.5 << 1.2;
}

// Asks for the same curve in two ways, directly by distance and limit and through a lens query,
// and expects equal answers.
void TestFisheyeDescription::PiecewiseRadius()
{
    QFETCH(double, q);
    QFETCH(double, expected);
    const auto* converter = ConverterFor(QStringLiteral(R"({"radius_factor":"1.0,1.2,0.3,0.9","region_limit":"1"})"));
    QVERIFY(converter);
    // For q = 0.6 the distance is 240 of 400. The tolerance is needed because the points are read
    // as floats, and 1.2f is off by about 5e-8.
    QVERIFY(std::fabs(converter->GetRadius(q * 400.0, 400.0) - expected) < 1e-6);
    FisheyeLensQuery query;
    query.dewarpType = 5;
    query.distance = q * 400.0;
    query.limitRadius = 400.0;
    QVERIFY(std::fabs(converter->GetRadiusFactor(query) - expected) < 1e-6);
}

// Both distances are 0.3, so the slope between the points would divide by 0.3 - 0.3 = 0. The
// radius falls back to 1.0 and a message is logged.
void TestFisheyeDescription::RadiusWithoutGradientLogs()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    const auto* converter = ConverterFor(QStringLiteral(R"({"radius_factor":"1.0,1.2,0.3,0.3"})"));
    QVERIFY(converter);
    QCOMPARE(converter->GetRadius(200, 400), 1.0);
    // A limit radius of 0 would make the share a division by zero as well, and it must give the
    // same neutral radius.
    QCOMPARE(converter->GetRadius(200, 0), 1.0);
    QVERIFY(log.Text().contains("Denominator == 0, cannot calculate Ratio and Gradient for RadiusFactor!"));
}

// Dewarp types 1 and 6 take the panorama values, while type 5 takes the plain limit.
void TestFisheyeDescription::RegionLimitByType()
{
    const auto* converter = ConverterFor(
        QStringLiteral(R"({"region_limit":"0.9","region_limit_panorama":"0.95","radius_factor_panorama":"1.3"})"));
    QVERIFY(converter);
    QCOMPARE(converter->GetRegionLimit(6), double(0.95f));
    QCOMPARE(converter->GetRegionLimit(1), double(0.95f));
    QCOMPARE(converter->GetRegionLimit(5), double(0.9f));
    FisheyeLensQuery query;
    query.dewarpType = 6;
    // The text has no plain radius_factor, so 1.3 can only come from the panorama entry.
    QCOMPARE(converter->GetRadiusFactor(query), double(1.3f));

    // The arguments are both input and output. They keep the values set here when the lens has
    // nothing for them, so callers must fill in defaults first.
    double offsetX = 0, offsetY = 0, ratio = 1;
    converter->GetTransform(offsetX, offsetY, ratio);
    QCOMPARE(ratio, 1.0); // no ratio: nothing stored
    float kx = 1, ky = 1, kt = 1, fov = 180;
    converter->GetWallMountParams(kx, ky, kt, fov);
    // No wall_mount_phi_fov is given, so the 180 degrees passed in remain.
    QCOMPARE(fov, 180.0f);
}

// Each row gives a point and where the limit shape should move it. The limit radius is 405
// throughout.
void TestFisheyeDescription::LimitShapes_data()
{
    QTest::addColumn<QString>("lens");
    QTest::addColumn<double>("zoomFactor");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<double>("expectedY");
    const QString oval = QStringLiteral(R"({"limit_shape":"oval","limit_x_min":"0.8","limit_y_min":"0.85"})");
    const QString square = QStringLiteral(R"({"limit_shape":"square","limit_x_min":"0.5"})");
    // The point lies on the x axis, so the 425 it is pulled back to is the half axis of the
    // ellipse at this zoom factor.
    QTest::newRow("oval pulls onto ellipse") << oval << 2.5 << 450.0 << 0.0 << 425.0 << 0.0;
    QTest::newRow("oval inside unchanged") << oval << 2.5 << 300.0 << 100.0 << 300.0 << 100.0;
    // 0.5 * 405 = 202.5 bounds x. No limit_y_min is given, so y passes unchanged although it lies
    // further out.
    QTest::newRow("square clamps x") << square << 2.5 << 300.0 << -250.0 << 202.5 << -250.0;
    // The bound works on the size of x and keeps its sign.
    QTest::newRow("square clamps negative x") << square << 2.5 << -300.0 << 0.0 << -202.5 << 0.0;
    // A shape name other than the known ones leaves the point where it is.
    QTest::newRow("no shape") << QStringLiteral(R"({"limit_shape":"round"})") << 2.5 << 450.0 << 10.0 << 450.0 << 10.0;
}

void TestFisheyeDescription::LimitShapes()
{
    QFETCH(QString, lens);
    QFETCH(double, zoomFactor);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expectedX);
    QFETCH(double, expectedY);
    const auto* converter = ConverterFor(lens);
    QVERIFY(converter);
    FisheyeLensQuery query;
    query.zoomFactor = zoomFactor;
    query.limitRadius = 405;
    // x and y are changed in place, so from here on they hold the result and no longer the row's
    // input.
    converter->ApplyLimitShape(query, x, y);
    // QVERIFY2 prints the value reached, which a plain QVERIFY on a tolerance would hide.
    QVERIFY2(std::fabs(x - expectedX) < 0.01, qPrintable(QString::number(x)));
    QVERIFY2(std::fabs(y - expectedY) < 0.01, qPrintable(QString::number(y)));
}

// A lens that failed to parse still gets an interpreter, so callers need no null check. It answers
// with neutral values: factor 1, limit 1 and no shape.
void TestFisheyeDescription::DefaultInterpreterAndSharing()
{
    FisheyeParameter invalid;
    invalid.ParseLensParam(QStringLiteral("{}"));
    const FisheyeCamDef::FisheyeCamDefAdapter* adapter = FisheyeCamDef::GetAdapter(invalid);
    QVERIFY(adapter);
    // The default is recognised by not being a FisheyeParamConverter, which is what makes
    // ConverterFor return null.
    QVERIFY(!dynamic_cast<const FisheyeCamDef::FisheyeParamConverter*>(adapter));
    FisheyeLensQuery query;
    QCOMPARE(adapter->GetRadiusFactor(query), 1.0);
    QCOMPARE(adapter->GetRegionLimit(0), 1.0);
    double x = 900, y = 900;
    adapter->ApplyLimitShape(query, x, y);
    // 900 is far outside, so any limit shape would have moved it.
    QCOMPARE(x, 900.0);

    FisheyeParameter a;
    a.ParseLensParam(QStringLiteral(R"({"region_limit":"0.7"})"));
    FisheyeParameter b;
    b.ParseLensParam(QStringLiteral(R"({"region_limit":"0.7"})"));
    // The pointers are compared, not the contents: two lenses with equal text share one
    // interpreter.
    QCOMPARE(FisheyeCamDef::GetAdapter(a), FisheyeCamDef::GetAdapter(b));
}

// The odd size of 801 x 601 shows the rounding. Halves are 400 and 300, so views side by side
// leave the last column free, and stacked views the last row. Views over the full width keep the
// 801.
void TestFisheyeDescription::LayoutRectangles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QRect>>("rects");
    // Dewarp type expected for each view, in the same order as the rectangles.
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("region") << 0 << QList<QRect>{QRect(0, 0, 801, 601)} << QList<int>{0};
    QTest::newRow("panorama") << 1 << QList<QRect>{QRect(0, 0, 801, 601)} << QList<int>{1};
    QTest::newRow("double panorama") << 2 << QList<QRect>{QRect(0, 0, 801, 300), QRect(0, 300, 801, 300)}
                                     << QList<int>{6, 6};
    // Two region views of type 5 stand above one panorama of type 6, which takes the full width.
    QTest::newRow("triple view") << 3
                                 << QList<QRect>{QRect(0, 0, 400, 300), QRect(400, 0, 400, 300),
                                                 QRect(0, 300, 801, 300)}
                                 << QList<int>{5, 5, 6};
    QTest::newRow("quad view") << 4
                               << QList<QRect>{QRect(0, 0, 400, 300), QRect(400, 0, 400, 300), QRect(0, 300, 400, 300),
                                               QRect(400, 300, 400, 300)}
                               << QList<int>{5, 5, 5, 5};
}

void TestFisheyeDescription::LayoutRectangles()
{
    QFETCH(int, type);
    QFETCH(QList<QRect>, rects);
    QFETCH(QList<int>, modes);
    FisheyeMultiViewInfo info;
    // The type fixes the number of views, and the display size then gives them their rectangles.
    info.SetRegionType(type);
    QCOMPARE(info.GetViewCount(), rects.size());
    info.SetDisplaySize(801, 601);
    for (int i = 0; i < rects.size(); ++i) {
        QCOMPARE(info.GetViewRect(i), rects[i]);
        QCOMPARE(info.GetViewInfo(i)->m_nDewarpType, modes[i]);
    }
    // The first index after the last view gives an empty rectangle instead of a leftover one.
    QCOMPARE(info.GetViewRect(rects.size()), QRect(0, 0, 0, 0));
    QCOMPARE(info.IsMultiView(), rects.size() > 1);
}

// An unknown type is logged and must not destroy the layout that is in place.
void TestFisheyeDescription::UnknownLayoutTypeKeepsViews()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    FisheyeMultiViewInfo info;
    info.SetRegionType(4);
    info.SetDisplaySize(400, 300);
    // A copy taken before the bad type keeps the old rectangles for the comparison below.
    const FisheyeMultiViewInfo before = info;
    info.SetRegionType(9);
    QCOMPARE(info.GetViewCount(), 4); // types above 4 leave the count
    // Working out the layout again with type 9 has no rule to follow, so the fourth view must keep
    // its place.
    info.InitViewInfo();
    QCOMPARE(info.GetViewRect(3), before.GetViewRect(3));
    QVERIFY(log.Text().contains("[FisheyeMultiViewInfo] Failed to set fisheye multiview info. Type:9"));
}

// Type 0 has one view, so index 0 is the only one in use. Reading past it still gives a usable
// pointer and logs, while writing past it is refused and logged.
void TestFisheyeDescription::ViewAccessOutOfRange()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    FisheyeMultiViewInfo info;
    info.SetRegionType(0);
    QVERIFY(info.GetViewInfo(2) == &info.m_Views[2]);
    // Even an index beyond the storage must not give null, so callers may use the pointer without
    // a check.
    QVERIFY(info.GetViewInfo(7) != nullptr);
    info.SetRegion(100, 200, 30, 1);
    // The refused call has left the second view at its default position.
    QCOMPARE(info.m_Views[1].m_Pos, QPoint());
    info.SetRegion(100, 200, 30, 0);
    QCOMPARE(info.m_Views[0].m_Pos, QPoint(100, 200));
    QCOMPARE(info.m_Views[0].m_nZoom, 30);
    const QString text = log.Text();
    QVERIFY(text.contains("[FisheyeMultiViewInfo::GetViewInfo] Failed to get view info at 2"));
    QVERIFY(text.contains("[FisheyeMultiViewInfo] Failed to set region."));
}

// Uses a triple view to check zoom limits, reset and comparison, and a wall panorama to check how
// a layout is classified.
void TestFisheyeDescription::ZoomLimitsAndViewKinds()
{
    FisheyeMultiViewInfo info;
    info.SetRegionType(3);
    info.m_Views[0].Set(5, QPoint(300, 300), 50);
    info.m_Views[1].Set(5, QPoint(700, 300), 50);
    info.m_Views[2].Set(6, QPoint(500, 700), 20);
    // The two region views are at 50 and the panorama at 20. The answer is still true, so the
    // panorama does not count.
    QVERIFY(info.IsZoomAtLimit(true));
    QVERIFY(!info.IsZoomAtLimit(false));
    info.SetRegion(400, 400, 20, 0);
    // One region view below the limit is enough to turn the answer to false.
    QVERIFY(!info.IsZoomAtLimit(true));
    info.ResetViews();
    // Set stores its values as the start values too, while SetRegion changes just the current
    // ones. The reset therefore goes back to (300, 300) and 50, not to (400, 400) and 20.
    QCOMPARE(info.m_Views[0].m_Pos, QPoint(300, 300));
    QCOMPARE(info.m_Views[0].m_nZoom, 50);
    QVERIFY(!info.IsSingleDewarpView());

    FisheyeMultiViewInfo wallPanorama;
    wallPanorama.SetMountType(1);
    wallPanorama.SetRegionType(1);
    wallPanorama.SetDisplaySize(100, 50);
    QCOMPARE(wallPanorama.m_Views[0].m_nDewarpType, 1);
    // The same panorama counts as a single dewarp view with mount type 0, as checked below, but
    // not with mount type 1.
    QVERIFY(!wallPanorama.IsSingleDewarpView());
    QVERIFY(!wallPanorama.IsNotSingleType1());
    QVERIFY(wallPanorama.IsZoomAtLimit(true)); // no region view at all
    wallPanorama.SetMountType(0);
    QVERIFY(wallPanorama.IsSingleDewarpView());
    // An object without a layout has no view and so is not a single one either.
    QVERIFY(!FisheyeMultiViewInfo().IsSingleDewarpView());

    // Equality covers the views in use. A triple view uses indexes 0 to 2, so a change at 2
    // matters.
    FisheyeMultiViewInfo other = info;
    QVERIFY(other == info);
    other.m_Views[3].m_nZoom = 44; // beyond the view count: not compared
    QVERIFY(other == info);
    other.m_Views[2].m_nZoom = 44;
    QVERIFY(other != info);
}

// Expected mount, type and view count for good and for odd input. A type of -1 with 0 views means
// that no region was taken over.
void TestFisheyeDescription::RegionJson_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("mount");
    QTest::addColumn<int>("regionType");
    QTest::addColumn<int>("viewCount");
    QTest::newRow("region id 0 ignores type") << R"({"mountType":0,"regionId":0,"regionType":4})" << 0 << -1 << 0;
    QTest::newRow("quad view") << R"({"mountType":2,"regionId":3,"regionType":4})" << 2 << 4 << 4;
    // Mount and region type may come as strings of digits, but the region id may not, as the next
    // row shows.
    QTest::newRow("numbers as strings") << R"({"mountType":"1","regionId":1,"regionType":"2"})" << 1 << 2 << 2;
    QTest::newRow("region id as string is default") << R"({"regionId":"1","regionType":4})" << 0 << -1 << 0;
    QTest::newRow("unreadable type keeps default") << R"({"regionId":1,"regionType":"abc"})" << 0 << -1 << 0;
    // The mount does not fit into 32 bits and falls back to 0. The region type beside it is still
    // read and gives one view.
    QTest::newRow("out of range mount") << R"({"mountType":99999999999,"regionId":1,"regionType":0})" << 0 << 0 << 1;
    // An id that is out of range counts as 0, so the region type is ignored as in the first row.
    QTest::newRow("huge region id") << R"({"regionId":-99999999999,"regionType":0})" << 0 << -1 << 0;
    QTest::newRow("not an object") << R"([1,2,3])" << 0 << -1 << 0;
}

void TestFisheyeDescription::RegionJson()
{
    QFETCH(QString, json);
    QFETCH(int, mount);
    QFETCH(int, regionType);
    QFETCH(int, viewCount);
    const FisheyeMultiViewInfo info = FisheyeUtil::CreateMultiViewInfo(ParseJson(json.toUtf8().constData()));
    QCOMPARE(info.GetMountType(), mount);
    QCOMPARE(info.GetRegionType(), regionType);
    QCOMPARE(info.GetViewCount(), viewCount);
    // The JSON says nothing about the display, so the rectangle stays empty until SetDisplaySize
    // is called.
    QCOMPARE(info.GetDisplayRect(), QRect(0, 0, 0, 0));
}

// Type 4 has room for four views and the JSON lists five. The first four are stored, and the
// fifth, at index 4, is dropped with a message.
void TestFisheyeDescription::RegionJsonExtraViewLogged()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    const FisheyeMultiViewInfo info = FisheyeUtil::CreateMultiViewInfo(
        ParseJson(R"({"mountType":0,"regionId":2,"regionType":4,"regions":[)"
                  R"({"type":5,"posX":250,"posY":250,"zoom":30},{"type":5,"posX":750,"posY":250,"zoom":35},)"
                  R"({"type":5,"posX":"x","posY":750,"zoom":40},{"type":5,"posX":750,"posY":750,"zoom":45},)"
                  R"({"type":5,"posX":1,"posY":1,"zoom":1}]})"));
    QCOMPARE(info.GetViewCount(), 4);
    QCOMPARE(info.m_Views[1].m_Pos, QPoint(750, 250));
    // Position and zoom from the JSON become the start values too, the ones that ResetViews goes
    // back to.
    QCOMPARE(info.m_Views[1].m_InitPos, QPoint(750, 250));
    QCOMPARE(info.m_Views[1].m_nInitZoom, 35);
    QCOMPARE(info.m_Views[2].m_Pos, QPoint(0, 750)); // a mistyped member reads as 0
    QCOMPARE(info.m_Views[3].m_nZoom, 45);
    QVERIFY(log.Text().contains("[FisheyeUtil::SetRegionInfo] Failed to set region 4."));
}

// A region is skipped if the stream is not dewarped, or if it asks for a double or triple view on
// a wall mount.
void TestFisheyeDescription::RegionsSkipped_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("no region") << R"({"stmFisheyeType":0})" << false;
    QTest::newRow("region of undewarped stream") << R"({"regionId":2,"stmFisheyeType":0})" << true;
    // A missing stream type counts as 0, which is an undewarped stream.
    QTest::newRow("region without stream type") << R"({"regionId":2})" << true;
    QTest::newRow("dewarped stream region") << R"({"regionId":2,"stmFisheyeType":1,"regionType":0})" << false;
    // Mount type 1 is the wall. The stream is dewarped here, so mount and region type together
    // cause the skip; the ceiling row has the same region type and is kept.
    QTest::newRow("wall double panorama")
        << R"({"regionId":2,"stmFisheyeType":1,"mountType":1,"regionType":2})" << true;
    QTest::newRow("wall triple view") << R"({"regionId":2,"stmFisheyeType":1,"mountType":1,"regionType":3})" << true;
    QTest::newRow("ceiling double panorama")
        << R"({"regionId":2,"stmFisheyeType":1,"mountType":0,"regionType":2})" << false;
    QTest::newRow("wall without region type") << R"({"regionId":2,"stmFisheyeType":1,"mountType":1})" << false;
    // A string is not accepted as an id, so the channel counts as having no region and nothing is
    // skipped.
    QTest::newRow("mistyped region id") << R"({"regionId":"2","stmFisheyeType":0})" << false;
    QTest::newRow("out of range region id") << R"({"regionId":-99999999999,"stmFisheyeType":0})" << false;
}

// Both functions have to give the same answer for each row, so a rule changed in one must be
// changed in the other.
void TestFisheyeDescription::RegionsSkipped()
{
    QFETCH(QString, json);
    QFETCH(bool, skipped);
    const Json::Value channel = ParseJson(json.toUtf8().constData());
    QCOMPARE(IsFisheyeRegionToSkip(channel), skipped);
    QCOMPARE(IsClientDewarpRegion(channel), skipped);
}

// Sets up the overlay of a triple view and follows focus, geometry and highlight, with one wrong
// type and one wrong view among the calls.
void TestFisheyeDescription::OverlayViews()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    FisheyeRegion region;
    region.SetDewarpType(3);
    QCOMPARE(region.m_nViewCount, 3);
    QCOMPARE(region.m_Views[2].m_nDewarpMode, 6);
    region.SetDewarpType(7);
    // The rejected type 7 leaves the three views of the earlier type.
    QCOMPARE(region.m_nViewCount, 3);
    QVERIFY(log.Text().contains("Failed to set fisheye region type[7]."));
    QCOMPARE(region.GetShownViews(), (QList<int>{0, 1, 2}));
    region.SetFocusedView(3);
    // Index 3 is not among the views 0 to 2, so the focus does not move there.
    QCOMPARE(region.m_nFocused, 0);
    region.SetFocusedView(1);
    // With a focused view the list shrinks to that one view.
    QCOMPARE(region.GetShownViews(), QList<int>{1});
    // The last argument is the view index. The zoom goes in as the integer 33 and is stored as a
    // float.
    region.SetViewGeometry(0.5f, 0.25f, QPoint(10, 20), 33, 1);
    QCOMPARE(region.m_Views[1].m_fScaleY, 0.25f);
    QCOMPARE(region.m_Views[1].m_fZoom, 33.0f);
    region.HighlightAll();
    QVERIFY(region.m_Views[2].m_bHighlighted);
    // Highlighting stops at the view count, so the unused fourth view stays unmarked.
    QVERIFY(!region.m_Views[3].m_bHighlighted);
    region.ClearHighlight();
    QVERIFY(!region.m_Views[2].m_bHighlighted);
}

// Two rectangles stand for the views: x from 10 to 50 and from 60 to 90. The gap between them is
// used to test a miss.
void TestFisheyeDescription::OverlayHoverAndPaint()
{
    FisheyeRegion region;
    region.SetDewarpType(2);
    const QPolygonF first(QRectF(10, 10, 40, 30));
    const QPolygonF second(QRectF(60, 10, 30, 30));
    region.m_Views[0].m_Outline = first;
    // Outline and region are separate fields, so both are set from the same polygon to keep the
    // drawn and the hit area equal.
    region.m_Views[0].m_Region = QRegion(first.toPolygon(), Qt::OddEvenFill);
    region.m_Views[1].m_Outline = second;
    region.m_Views[1].m_Region = QRegion(second.toPolygon(), Qt::OddEvenFill);
    QVERIFY(region.HitTest(QPoint(70, 20)));
    // x = 55 lies in the gap and belongs to neither view.
    QVERIFY(!region.HitTest(QPoint(55, 20)));
    region.UpdateHover(QPoint(70, 20));
    QCOMPARE(region.m_nHoveredView, 1);
    QVERIFY(region.m_Views[1].m_bHighlighted);
    QVERIFY(!region.m_Views[0].m_bHighlighted);

    QImage image(100, 60, QImage::Format_ARGB32);
    // A transparent start makes alpha show whether a pixel was painted at all.
    image.fill(Qt::transparent);
    region.Paint(&image, QColor(255, 0, 0));
    // A null device must simply be ignored; the image checked below comes from the call before.
    region.Paint(nullptr, QColor(255, 0, 0));
    // The hovered view is filled half transparent, the other only outlined.
    const QColor inside = image.pixelColor(75, 25);
    QCOMPARE(inside.red(), 255);
    // Half of 255 is about 127, and the range leaves room for rounding.
    QVERIFY(inside.alpha() > 100 && inside.alpha() < 160);
    QCOMPARE(image.pixelColor(30, 25).alpha(), 0);
    // x = 10 is the left edge of the first view, so its outline is drawn even though its inside is
    // empty.
    QCOMPARE(image.pixelColor(10, 25).red(), 255);
}

// Called by the test runner; the value of RunTestObject is passed back as the outcome.
int RunFisheyeDescriptionTests(int argc, char** argv)
{
    TestFisheyeDescription test;
    return RunTestObject(&test, argc, argv);
}

#include "TestFisheyeDescription.moc"
