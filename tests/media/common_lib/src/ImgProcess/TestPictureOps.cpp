// Pixel operations shared by the detectors and the overlay, and the software image
// enhancement of a tile.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>
#include <memory>

using SyntheticPictures::DrawFlat;
using SyntheticPictures::PixelAt;

// Runs the pixel routines on tiny pictures whose expected bytes can be worked out by hand.
// Pictures come from DrawFlat or from SetFormat plus direct writes, and results are read back with
// PixelAt or straight from the buffer. Routines that return a new picture hand it to a unique_ptr
// in the test, while null, empty or mismatched input must give null, false or zero. The
// enhancement tests set levels on an ImgEnhanceParam first and then apply it to a picture in
// place.
class TestPictureOps : public QObject
{
    Q_OBJECT

private slots:
    void CloneAndCopy();
    void Differences();
    void MeanIntensityCountsAllBytes();
    void LaplacianBorders();
    void EdgeResponseFollowsSharpness();
    void GreyPlane();
    void ThickLines();
    void Enhancement_data();
    void Enhancement();
    void EnhancementSettings();
    void SharpnessLevels();
};

void TestPictureOps::CloneAndCopy()
{
    VideoPic source;
    DrawFlat(&source, 3, 2, QColor(10, 20, 30), QRect(1, 1, 1, 1), QColor(40, 50, 60));
    // Three pixels of four bytes fill the row exactly, with no padding.
    QCOMPARE(source.m_Stride, 12);
    std::unique_ptr<VideoPic> clone(VideoPic::Clone(&source));
    QVERIFY(clone);
    QCOMPARE(PixelAt(clone.get(), 1, 1), QColor(40, 50, 60));
    // A refused clone is a null pointer, so there is nothing to free in this case or the next.
    QVERIFY(!VideoPic::Clone(nullptr));
    VideoPic empty;
    QVERIFY(!VideoPic::Clone(&empty));

    VideoPic narrow; // three bytes per pixel, padded rows
    narrow.SetFormat(3, 2, 3, true, true);
    // Offset 5 in the second row is the third byte of pixel 1 (3 + 2). Going through m_Stride
    // matters because the padded row is longer than its 9 bytes of pixels.
    narrow.m_pBuffer[narrow.m_Stride + 5] = 77;
    VideoPic target;
    DrawFlat(&target, 8, 8, Qt::white);
    // A refused copy must leave the target as it was, hence the check that it is still 8 wide.
    QVERIFY(!VideoPic::CopyFrom(&target, &empty));
    QCOMPARE(target.m_Width, 8);
    // A successful copy also takes over the source's size and bytes per pixel, here turning 8 x 8
    // with four bytes into 3 x 2 with three.
    QVERIFY(VideoPic::CopyFrom(&target, &narrow));
    QCOMPARE(QSize(target.m_Width, target.m_Height), QSize(3, 2));
    QCOMPARE(target.m_BytesPerPixel, 3);
    QCOMPARE(int(target.m_pBuffer[target.m_Stride + 5]), 77);
}

void TestPictureOps::Differences()
{
    VideoPic a, b, shorter;
    DrawFlat(&a, 4, 4, QColor(200, 10, 100));
    DrawFlat(&b, 4, 4, QColor(50, 30, 100));
    DrawFlat(&shorter, 4, 3, QColor(50, 30, 100));
    QVERIFY(!AbsDifference(&a, &shorter));
    QVERIFY(!AbsDifference(&a, nullptr));
    std::unique_ptr<VideoPic> diff(AbsDifference(&a, &b));
    QVERIFY(diff);
    QCOMPARE(PixelAt(diff.get(), 3, 3).red(), 150);
    // Green is the case where the second picture is brighter: 10 - 30 must give 20, while plain
    // byte arithmetic would wrap to 236.
    QCOMPARE(PixelAt(diff.get(), 3, 3).green(), 20);
    QCOMPARE(PixelAt(diff.get(), 3, 3).blue(), 0);
    std::unique_ptr<VideoPic> same(AbsDifference(&a, &a));
    QCOMPARE(PixelAt(same.get(), 0, 0).red(), 0);
}

void TestPictureOps::MeanIntensityCountsAllBytes()
{
    VideoPic grey;
    DrawFlat(&grey, 5, 3, QColor(100, 100, 100));
    // The three colour bytes add up to 300 and are divided by the four bytes of a pixel, so grey
    // 100 reads as 75.
    QCOMPARE(MeanIntensity(&grey), 75.0);
    QCOMPARE(MeanIntensity(nullptr), 0.0);
}

void TestPictureOps::LaplacianBorders()
{
    VideoPic grey;
    DrawFlat(&grey, 6, 5, QColor(80, 80, 80)); // grey level 240 / 4 = 60
    grey.m_pBuffer[3] = 9;                     // the fourth byte is copied, not computed
    std::unique_ptr<VideoPic> edges(LaplacianPicture(&grey));
    QVERIFY(edges);
    QCOMPARE(PixelAt(edges.get(), 2, 2).blue(), 0);
    // The values fit a kernel of eight times the centre minus its eight neighbours, where those
    // outside the picture add nothing. At the top edge three are missing, which leaves 3 * 60 =
    // 180.
    QCOMPARE(PixelAt(edges.get(), 2, 0).blue(), 180);
    QCOMPARE(PixelAt(edges.get(), 0, 2).red(), 180);
    // A corner lacks five neighbours: 5 * 60 = 300, which is capped at 255.
    QCOMPARE(PixelAt(edges.get(), 0, 0).green(), 255);
    QCOMPARE(int(edges->m_pBuffer[3]), 9);
    VideoPic empty;
    QVERIFY(!LaplacianPicture(&empty));
}

void TestPictureOps::EdgeResponseFollowsSharpness()
{
    VideoPic sharp, soft, flat;
    sharp.SetFormat(40, 30, 4, true, true);
    soft.SetFormat(40, 30, 4, true, true);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // A chessboard of cells four pixels wide. Both pictures average 100 and have their
            // edges in the same places; only the step differs, 20 against 4, so the response can
            // differ only through contrast.
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* s = sharp.m_pBuffer + y * sharp.m_Stride + x * 4;
            uint8_t* t = soft.m_pBuffer + y * soft.m_Stride + x * 4;
            s[0] = s[1] = s[2] = on ? 110 : 90;
            t[0] = t[1] = t[2] = on ? 102 : 98;
        }
    }
    DrawFlat(&flat, 40, 30, QColor(90, 90, 90));
    QVERIFY(MeanEdgeResponse(&sharp) > MeanEdgeResponse(&soft));
    QVERIFY(MeanEdgeResponse(&soft) > MeanEdgeResponse(&flat));
    QCOMPARE(MeanEdgeResponse(nullptr), 0.0);
}

void TestPictureOps::GreyPlane()
{
    VideoPic source;
    DrawFlat(&source, 3, 2, QColor(200, 100, 40));
    VideoPic target;
    target.SetFormat(3, 2, 3, true, true);
    unsigned sum = 0;
    // The pads are what remains of each row after its pixels: 3 * 4 = 12 bytes in the source and 3
    // * 3 = 9 in the target.
    QVERIFY(ExtractGreyPlane(&source, &target, 3, 2, 1, source.m_Stride - 12, target.m_Stride - 9, &sum));
    // 110 is (200 + 2 * 100 + 40) / 4. It lands in byte 1 of each target pixel, so the last one
    // sits at 2 * 3 + 1 in the second row.
    QCOMPARE(int(target.m_pBuffer[1]), 110);
    QCOMPARE(int(target.m_pBuffer[target.m_Stride + 2 * 3 + 1]), 110);
    // Six pixels of 110 each.
    QCOMPARE(sum, 660u);
    QVERIFY(!ExtractGreyPlane(&source, nullptr, 3, 2, 1, 0, 0, &sum));
    // A pad that would walk past the rows is refused.
    QVERIFY(!ExtractGreyPlane(&source, &target, 3, 2, 1, 64, 0, &sum));
    // Four columns are asked of pictures that have three, so the call must refuse.
    QVERIFY(!ExtractGreyPlane(&source, &target, 4, 2, 1, 0, 0, &sum));
}

void TestPictureOps::ThickLines()
{
    VideoPic picture;
    picture.SetFormat(40, 30, 4, false, true);
    // The bytes are in the buffer's order of blue, green, red, which is why the same colour reads
    // back as QColor(30, 20, 10).
    const uint8_t colour[3] = {10, 20, 30};
    DrawThickLine(&picture, 10, 10, 20, 10, colour, 3);
    // A width of 3 centred on row 10 covers rows 9 to 11. Unpainted pixels keep alpha 0, so alpha
    // tells whether a pixel was touched.
    for (int x = 10; x < 20; ++x) {
        QCOMPARE(PixelAt(&picture, x, 9), QColor(30, 20, 10, 255));
        QCOMPARE(PixelAt(&picture, x, 11), QColor(30, 20, 10, 255));
    }
    QCOMPARE(PixelAt(&picture, 10, 12).alpha(), 0);
    QCOMPARE(PixelAt(&picture, 10, 8).alpha(), 0);
    QCOMPARE(PixelAt(&picture, 20, 10).alpha(), 0); // the end point is not drawn
    // Since the end point is left out, a line that starts where it ends paints nothing.
    DrawThickLine(&picture, 5, 5, 5, 5, colour, 3);
    QCOMPARE(PixelAt(&picture, 5, 5).alpha(), 0);
    // Steep, backwards and partly outside.
    DrawThickLine(&picture, 30, 25, 30, 3, colour, 3);
    QCOMPARE(PixelAt(&picture, 29, 4).alpha(), 255);
    QCOMPARE(PixelAt(&picture, 31, 25).alpha(), 255);
    QCOMPARE(PixelAt(&picture, 30, 3).alpha(), 0);
    // Both ends lie outside the 40 x 30 picture. At x = 20 the centre is at -5 + 40 * 50 / 80 =
    // 20, and width 5 does not reach up to row 15.
    DrawThickLine(&picture, -20, -5, 60, 45, colour, 5);
    QCOMPARE(PixelAt(&picture, 20, 20).alpha(), 255);
    QCOMPARE(PixelAt(&picture, 20, 15).alpha(), 0);
}

void TestPictureOps::Enhancement_data()
{
    QTest::addColumn<QList<int>>("levels"); // brightness, contrast, saturation, sharpness
    QTest::addColumn<QColor>("before");
    QTest::addColumn<QColor>("after");
    QTest::newRow("all off") << QList<int>{0, 0, 0, 0} << QColor(12, 34, 56) << QColor(12, 34, 56);
    QTest::newRow("brightness 5 on black") << QList<int>{5, 0, 0, 0} << QColor(0, 0, 0) << QColor(58, 58, 58);
    // Mirrors the row above: level 5 adds 58, level -5 takes 58 away, so 100 becomes 42.
    QTest::newRow("brightness -5 on grey") << QList<int>{-5, 0, 0, 0} << QColor(100, 100, 100) << QColor(42, 42, 42);
    // On a uniform picture every pixel equals the mean, so there is no distance from it to
    // stretch.
    QTest::newRow("contrast on uniform grey") << QList<int>{0, 5, 0, 0} << QColor(90, 90, 90) << QColor(90, 90, 90);
    QTest::newRow("saturation on pure red") << QList<int>{0, 0, 5, 0} << QColor(255, 0, 0) << QColor(85, 85, 85);
    QTest::newRow("saturation on grey 11") << QList<int>{0, 0, 5, 0} << QColor(11, 11, 11) << QColor(10, 10, 10);
    QTest::newRow("saturation on grey 100")
        << QList<int>{0, 0, -3, 0} << QColor(100, 100, 100) << QColor(100, 100, 100);
    QTest::newRow("sharpness on uniform inside") << QList<int>{0, 0, 0, 5} << QColor(80, 80, 80) << QColor(80, 80, 80);
}

void TestPictureOps::Enhancement()
{
    QFETCH(QList<int>, levels);
    QFETCH(QColor, before);
    QFETCH(QColor, after);
    ImgEnhanceParam param;
    param.SetBrightness(levels[0]);
    param.SetContrast(levels[1]);
    param.SetSaturation(levels[2]);
    param.SetSharpness(levels[3]);
    VideoPic picture;
    DrawFlat(&picture, 5, 5, before);
    QVERIFY(param.Apply(&picture));
    // The centre of a 5 x 5 picture has neighbours on all sides, so border effects of the
    // sharpness filter do not enter the result.
    QCOMPARE(PixelAt(&picture, 2, 2), after);
}

void TestPictureOps::EnhancementSettings()
{
    ImgEnhanceParam param;
    QVERIFY(!param.IsActive());
    param.SetContrast(3);
    // A level outside -5 to 5 is ignored and not clamped: 6 leaves the earlier 3 in place, and -6
    // below leaves saturation at 0.
    param.SetContrast(6);
    QCOMPARE(param.GetContrast(), 3);
    param.SetSaturation(-6);
    QCOMPARE(param.GetSaturation(), 0);
    QVERIFY(param.IsActive());
    ImgEnhanceParam other;
    QVERIFY(!other.Equals(param));
    other.SetContrast(3);
    QVERIFY(other.Equals(param));
    QVERIFY(!param.Apply(nullptr));

    // Contrast spreads values around the mean.
    VideoPic picture;
    // Two columns of 140 and two of 100 have their mean at 120, so more contrast must push the
    // first above 140 and the second below 100.
    DrawFlat(&picture, 4, 4, QColor(100, 100, 100), QRect(0, 0, 2, 4), QColor(140, 140, 140));
    ImgEnhanceParam contrast;
    contrast.SetContrast(4);
    contrast.Apply(&picture);
    QVERIFY(PixelAt(&picture, 0, 0).red() > 140);
    QVERIFY(PixelAt(&picture, 3, 0).red() < 100);
}

void TestPictureOps::SharpnessLevels()
{
    // Every level changes an edge: sharpening raises the bright side, smoothing lowers it.
    for (int level : {1, 2, 5, -1, -5}) {
        VideoPic picture;
        // The edge runs between columns 3 and 4, so pixel (4, 4) is the first bright one beside
        // the dark half. The neighbours of (6, 4) are all bright, so it must not change. 180
        // leaves room to move both ways.
        DrawFlat(&picture, 8, 8, QColor(60, 60, 60), QRect(4, 0, 4, 8), QColor(180, 180, 180));
        ImgEnhanceParam param;
        param.SetSharpness(level);
        param.Apply(&picture);
        const int bright = PixelAt(&picture, 4, 4).red();
        QVERIFY2(level > 0 ? bright > 180 : bright < 180,
                 qPrintable(QStringLiteral("level %1: %2").arg(level).arg(bright)));
        QCOMPARE(PixelAt(&picture, 6, 4).red(), 180); // uniform inside
    }
    VideoPic uniform;
    DrawFlat(&uniform, 6, 6, QColor(80, 80, 80));
    ImgEnhanceParam param;
    param.SetSharpness(5);
    param.Apply(&uniform);
    QVERIFY(PixelAt(&uniform, 0, 0).red() != 80); // border pixels lose neighbours
}

// Called from main, which adds the result to its failure count.
int RunPictureOpsTests(int argc, char** argv)
{
    TestPictureOps test;
    return RunTestObject(&test, argc, argv);
}

#include "TestPictureOps.moc"
