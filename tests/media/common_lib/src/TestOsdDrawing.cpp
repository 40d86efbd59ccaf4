// The small drawing components: timeline bar, on-screen button and analytics paint area.
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "media/common_lib/src/UlvoOSDButton.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"
#include "media/common_lib/src/VideoPic.h"
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Writes a 16 x 16 image of one colour and returns its path.
QString WriteIcon(const QTemporaryDir& dir, const QString& name, QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // The .png suffix selects a lossless format with alpha, so the tests can compare exact pixel
    // values, including a fully transparent icon.
    image.save(path);
    return path;
}

// A button whose five images are the same 16 x 16 icon, so a change of state does not change what
// is drawn. The directory is declared before the button and therefore outlives it.
struct Handle
{
    QTemporaryDir dir;
    UlvoOSDButton button;
    explicit Handle(QColor colour = QColor(255, 0, 0, 255))
    {
        const QString icon = WriteIcon(dir, QStringLiteral("h.png"), colour);
        // The drawing tests read the red channel, so the icon's red must not be exchanged with
        // blue on the way.
        button.SetSwapRGB(false);
        button.SetImages(icon, icon, icon, icon, icon);
    }
};
} // namespace

// These tests need no visible window: they call the mouse handlers directly and read pixels from
// images that were drawn into.
class TestOsdDrawing : public QObject
{
    Q_OBJECT
private slots:
    void timelineOverlapSplit();
    void marginsFromImage();
    void releaseOutsideReturnsToNormal();
    void checkableTogglesOncePerClick();
    void dragStopsAtBound();
    void drawOnPictureCentred();
    void drawOnPictureClipped();
    void transparentImageChangesNothing();
    void paintAreaBox();
    void paintAreaNeedsHandlesAndResult();
    void paintAreaPixmapOnly();
};

void TestOsdDrawing::timelineOverlapSplit()
{
    UlvoTimelineWidget bar;
    bar.resize(20, 10);
    bar.AddRegion(1, QRegion(0, 0, 20, 10));
    bar.AddRegion(2, QRegion(0, 0, 20, 10));
    // grab() paints the bar at once without showing it. Regions 1 and 2 cover the same 20 x 10, so
    // the overlap read under 3 is the whole bar.
    QImage img = bar.grab().toImage();
    QCOMPARE(bar.GetRegion(3), QRegion(0, 0, 20, 10));
    // The overlap is shared between two colours, and the samples near the left and right ends must
    // each hit a different one.
    QCOMPARE(QColor(img.pixel(3, 5)), QColor(132, 215, 0));
    QCOMPARE(QColor(img.pixel(16, 5)), QColor(255, 171, 73));
    // A second paint must neither enlarge nor lose the overlap found by the first.
    bar.grab();
    QCOMPARE(bar.GetRegion(3), QRegion(0, 0, 20, 10));
    bar.ClearRegions();
    QVERIFY(bar.GetRegion(3).isEmpty());
    QCOMPARE(QColor(bar.grab().toImage().pixel(3, 5)), QColor(255, 255, 255));
}

void TestOsdDrawing::marginsFromImage()
{
    Handle h;
    // The margin is 5 more than half of the 16 pixel icon. It limits dragging, while the rectangle
    // below is the bare icon: 50 - 8 = 42 and 40 - 8 = 32.
    QCOMPARE(h.button.GetMarginX(), 13);
    QCOMPARE(h.button.GetMarginY(), 13);
    h.button.SetCenter(50, 40);
    QCOMPARE(h.button.GetRect(), QRect(42, 32, 16, 16));
}

void TestOsdDrawing::releaseOutsideReturnsToNormal()
{
    Handle h;
    h.button.SetCenter(50, 50);
    QVERIFY(h.button.OnMousePress(QPoint(50, 50)));
    QCOMPARE(h.button.GetState(), int(UlvoOSDButton::PRESSED));
    // The release is refused as a click but still ends the press, so the button does not stay in
    // its pressed state.
    QVERIFY(!h.button.OnMouseRelease(QPoint(200, 200)));
    QCOMPARE(h.button.GetState(), int(UlvoOSDButton::NORMAL));
}

void TestOsdDrawing::checkableTogglesOncePerClick()
{
    Handle h;
    h.button.SetCenter(50, 50);
    h.button.m_Checkable = true;
    // The first click checks the button and the second unchecks it again.
    for (bool expected : {true, false}) {
        h.button.OnMousePress(QPoint(50, 50));
        QVERIFY(h.button.OnMouseRelease(QPoint(51, 51)));
        QCOMPARE(h.button.IsChecked(), expected);
        QVERIFY(!h.button.OnMouseRelease(QPoint(51, 51))); // no press: nothing toggles
        QCOMPARE(h.button.IsChecked(), expected);
    }
}

void TestOsdDrawing::dragStopsAtBound()
{
    Handle h;
    h.button.SetBounds(200, 100);
    h.button.SetDraggable(true);
    h.button.SetCenter(100, 50);
    QVERIFY(h.button.OnMousePress(QPoint(100, 50)));
    h.button.OnMouseMove(QPoint(400, 50));
    // The pointer goes far past the width of 200, and the centre stops one margin of 13 before it,
    // at 187. The other axis is untouched.
    QCOMPARE(h.button.GetCenter(), QPoint(200 - 13, 50));
    h.button.OnMouseRelease(QPoint(400, 50));
    QVERIFY(!h.button.IsDragging());
}

void TestOsdDrawing::drawOnPictureCentred()
{
    Handle h;
    // For drawing on a picture the centre is in ten-thousandths of the frame, so 5000 is the
    // middle whatever the size.
    h.button.SetCenter(5000, 5000);
    VideoPic pic;
    pic.SetFormat(1920, 1080, 4, true, true);
    h.button.DrawOnPicture(&pic, 1920, 1080, QPoint(0, 0));
    // The middle of 1920 x 1080 is (960, 540), and the 16 pixel icon covers 952 to 967 and 532 to
    // 547. The first two checks are its outermost corners, the next two the pixels just beside
    // them.
    QCOMPARE(QColor(pic.m_pImage->pixel(952, 532)).red(), 255);
    QCOMPARE(QColor(pic.m_pImage->pixel(967, 547)).red(), 255);
    QCOMPARE(QColor(pic.m_pImage->pixel(951, 532)).red(), 0);
    QCOMPARE(QColor(pic.m_pImage->pixel(968, 547)).red(), 0);
}

void TestOsdDrawing::drawOnPictureClipped()
{
    Handle h;
    // A handle hanging past the corner of a picture smaller than the frame writes only
    // inside the picture.
    h.button.SetCenter(9990, 9990);
    VideoPic pic;
    pic.SetFormat(100, 100, 4, true, true);
    // In a frame of 1000 the centre lies near 999, well outside the picture of 100. The two calls
    // after it use the right frame size but shift the icon away from the last pixel.
    h.button.DrawOnPicture(&pic, 1000, 1000, QPoint(0, 0));
    h.button.DrawOnPicture(&pic, 100, 100, QPoint(20, 20));
    h.button.DrawOnPicture(&pic, 100, 100, QPoint(-200, -200));
    QCOMPARE(QColor(pic.m_pImage->pixel(99, 99)).red(), 0);
    // Without a shift the centre is near 99, so the icon covers the corner pixel and the part
    // beyond the edge is cut off.
    h.button.DrawOnPicture(&pic, 100, 100, QPoint(0, 0));
    QCOMPARE(QColor(pic.m_pImage->pixel(99, 99)).red(), 255);
}

void TestOsdDrawing::transparentImageChangesNothing()
{
    Handle h(QColor(255, 0, 0, 0));
    h.button.SetCenter(5000, 5000);
    VideoPic pic;
    pic.SetFormat(64, 64, 4, true, true);
    // This constructor copies the bytes, so the later drawing cannot change the reference.
    // Comparing the whole buffer also catches changes in alpha.
    const QByteArray before(reinterpret_cast<const char*>(pic.m_pBuffer), pic.m_BufferSize);
    h.button.DrawOnPicture(&pic, 64, 64, QPoint(0, 0));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(pic.m_pBuffer), pic.m_BufferSize), before);
}

void TestOsdDrawing::paintAreaBox()
{
    QWidget parent;
    AnalyticsPaintArea area(&parent);
    area.SetScale(0.5, 0.5);
    // Halved, the box spans 50 to 149 and 25 to 74. It is then drawn in by 3 on each side, giving
    // 53 to 146 and 28 to 71.
    QCOMPARE(area.BoxToWidget(QRect(100, 50, 200, 100)), QRect(QPoint(53, 28), QPoint(146, 71)));
}

void TestOsdDrawing::paintAreaNeedsHandlesAndResult()
{
    QWidget parent;
    parent.resize(200, 100);
    AnalyticsPaintArea area(&parent);
    area.resize(200, 100);
    area.SetScale(1, 1);
    area.ShowBoxes(true, {QRect(20, 20, 100, 50)});
    QImage blank(200, 100, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so a pixel the area does not paint
    // stays transparent.
    area.render(&blank, QPoint(), QRegion(), QWidget::DrawChildren);
    // With a scale of 1 the box starts at 20 and is drawn in by 3, so x = 23 is its left line.
    // Without handles and a result pointer nothing is painted there.
    QCOMPARE(qAlpha(blank.pixel(23, 40)), 0);
    Handle handles[4];
    int result = 0;
    area.SetHandles(&handles[0].button, &result);
    blank.fill(Qt::transparent);
    area.render(&blank, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(blank.pixel(23, 40)), QColor(0, 255, 255));
}

void TestOsdDrawing::paintAreaPixmapOnly()
{
    QWidget parent;
    AnalyticsPaintArea area(&parent);
    area.resize(200, 100);
    Handle handles[4];
    int result = 0;
    area.SetHandles(&handles[0].button, &result);
    area.SetScale(1, 1);
    area.ShowBoxes(true, {QRect(20, 20, 100, 50)});
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::blue);
    area.SetPixmap(pixmap);
    // This hides the boxes but leaves the pixmap, which is still painted.
    area.HideAll();
    QImage out(200, 100, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    area.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    // The pixmap is only 10 x 10, so blue at (23, 40) shows that it fills the area beyond its own
    // size.
    QCOMPARE(QColor(out.pixel(23, 40)), QColor(Qt::blue));
    // With the pixmap gone the same pixel would show the box line if HideAll had not taken effect.
    area.ClearPixmap();
    out.fill(Qt::transparent);
    area.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(out.pixel(23, 40)), 0); // boxes were hidden
}

QObject* NewTestOsdDrawing()
{
    return new TestOsdDrawing;
}
#include "TestOsdDrawing.moc"
