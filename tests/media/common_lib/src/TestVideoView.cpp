// The video view, its widget and the Qt renderer: display queue, scaling, zoom crops,
// dewarp throttle, overlay part and background colours.
#include "UlvoTestLog.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include <QPainter>
#include <QStackedLayout>
#include <QtTest>
#include <memory>
#include <random>

namespace {
// A 4-byte picture whose left half is red and right half blue.
void FillHalves(VideoPic* p, int width, int height)
{
    // The format has to be set first, because the loops write through m_pImage, which needs its
    // buffer by then.
    p->SetFormat(width, height, 4, true, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p->m_pImage->setPixel(x, y, x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
}

// A non-premultiplied overlay of random colours and alphas, a third of it transparent
// as an overlay mostly is, handed to the caller with one reference.
VideoPic* RandomOverlay(QSize size, unsigned seed)
{
    // Made without a pool, so nothing takes the object back when its references run out: the
    // calling test deletes it after the view has let go.
    auto* o = new VideoPic;
    o->SetFormat(size.width(), size.height(), 4, false, true);
    // A fixed seed gives the same pixels on every run, so a failed comparison can be repeated.
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y) {
        // Rows are reached through the stride, which may be larger than width * 4. The cast widens
        // the product before it is added to the pointer.
        auto* line = reinterpret_cast<QRgb*>(o->m_pBuffer + static_cast<ptrdiff_t>(y) * o->m_Stride);
        for (int x = 0; x < size.width(); ++x) {
            const uint32_t bits = random();
            // All 32 bits become the pixel, so alpha is random too. With bits = 9 the remainder is
            // 0 and the pixel is fully transparent; with bits = 0x80FF0000 it is a half
            // transparent red.
            line[x] = bits % 3 == 0 ? 0u : bits;
        }
    }
    o->m_OverlayVisible = true;
    // This reference passes to the view with SetOverlayPicture. A test that wants to keep the
    // overlay past the next hand-over adds another one first.
    o->AddRef();
    return o;
}

// Fills the overlay with one non-premultiplied colour.
void FillOverlay(VideoPic* o, QRgb colour)
{
    for (int y = 0; y < o->m_Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(o->m_pBuffer + static_cast<ptrdiff_t>(y) * o->m_Stride);
        std::fill(line, line + o->m_Width, colour);
    }
}

// File-wide because the view takes its clock as a plain function pointer, which cannot carry state
// of its own.
qint64 g_NowMs = 0;
qint64 ViewFakeNow()
{
    return g_NowMs;
}

// Members are destroyed in reverse order: first the view, then the pool whose pictures it may
// hold, then the parent widget it was created with. Reordering them would break that.
struct ViewFixture
{
    QWidget parent;
    VideoPicPool pool{6}; // outlives the view, which may still hold its pictures
    std::unique_ptr<WidgetView> view;

    explicit ViewFixture(QSize widget)
    {
        parent.resize(widget.width() + 20, widget.height() + 20);
        // The cast is not checked at run time: it relies on CreateWidgetView returning a
        // WidgetView.
        view.reset(static_cast<WidgetView*>(CreateWidgetView(&parent)));
        view->DoSetGeometry(QRect(QPoint(0, 0), widget));
    }
    // The picture comes with one reference that belongs to the test, which releases it at the end.
    // The view counts its own references separately.
    VideoPic* Picture(int w, int h)
    {
        VideoPic* p = pool.Get(100);
        FillHalves(p, w, h);
        return p;
    }
    // Grabbing renders the page at once, without the window being shown or an event loop running.
    // It therefore counts as a paint and takes a picture from the queue like one.
    QImage Grab() { return view->CurrentPage()->grab().toImage(); }
};
} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data fills the table of rows for
// the slot it is named after. Each test builds its own fixture, so no view or queue is carried
// over.
class TestVideoView : public QObject
{
    Q_OBJECT
private slots:
    void queueKeepsOldestTwoAndNewest();
    void pictureOfShowSizeQueuedItself();
    void largeShowRectScaledToWidget();
    void widgetWithoutSizeKeepsCropSize();
    void paintsQueueOldestFirstAndKeepsLast();
    void zoomCropIsPainted();
    void nullPictureClearsAndPaintsBackground_data();
    void nullPictureClearsAndPaintsBackground();
    void dewarpThrottleSparesNull();
    void overlayPart_data();
    void overlayPart();
    void overlayBlendsAsUnpremultiplied_data();
    void overlayBlendsAsUnpremultiplied();
    void overlayHandedOverAgainIsRepainted();
    void clearOverlayLeavesThePicture();
    void invalidGeometryBecomesEmpty();
    void missingRenderPageKeepsPage();
    void hiddenViewKeepsNoPicture();
};

void TestVideoView::queueKeepsOldestTwoAndNewest()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    // Has to exist before the pictures are shown, or the message about the dropped one could be
    // missed.
    UlvoTestLog log(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2);
    VideoPic* pics[4];
    for (VideoPic*& p : pics) {
        p = f.Picture(64, 48);
        f.view->ShowPicture(p);
    }
    // Four pictures went in and three are left. The third, pics[2], gave way to the fourth, so the
    // start of the sequence stays in order and the newest picture is not lost.
    QCOMPARE(f.view->QueuedCount(), 3);
    QVector<VideoPic*> painted;
    for (int i = 0; i < 3; ++i) {
        // Each GetPicForPaint is paired with DonePaint. The pointers stay valid for the comparison
        // below because the test still holds its own reference to every picture.
        VideoPic* p = f.view->GetPicForPaint();
        painted.append(p);
        f.view->DonePaint(p);
    }
    QCOMPARE(painted, (QVector<VideoPic*>{pics[0], pics[1], pics[3]}));
    QVERIFY(log.Text().contains(QLatin1String("Vout DropImage ########")));
    for (VideoPic* p : pics)
        p->Release();
}

void TestVideoView::pictureOfShowSizeQueuedItself()
{
    // The widget is smaller than the picture on purpose: what counts here is that the picture has
    // exactly the size of the show rect, so it is queued as it is, without a scaled copy.
    ViewFixture f(QSize(32, 24));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    VideoPic* last = f.view->GetLastQueuedPic();
    QCOMPARE(last, p);
    // GetLastQueuedPic hands out a reference of its own, so there are two to give back: this one
    // and the one from Picture.
    last->Release();
    p->Release();
}

void TestVideoView::largeShowRectScaledToWidget()
{
    // The 960 x 540 crop is larger than the widget, so the queued copy shrinks to 200 x 150. It
    // fills the widget without keeping the 16:9 shape of the crop.
    ViewFixture f(QSize(200, 150));
    f.view->SetViewRect(QRect(480, 270, 960, 540));
    VideoPic source;
    source.SetFormat(1920, 1080, 4, true, true);
    f.view->ShowPicture(&source);
    VideoPic* copy = f.view->GetLastQueuedPic();
    QVERIFY(copy && copy != &source);
    QCOMPARE(QSize(copy->m_Width, copy->m_Height), QSize(200, 150));
    copy->Release();
    // The source lives on the stack and is destroyed before the fixture, so the view must drop it
    // here.
    f.view->ShowPicture(nullptr);
}

void TestVideoView::widgetWithoutSizeKeepsCropSize()
{
    // With an empty widget there is no size to scale to, and scaling to 0 x 0 would leave no
    // picture. The copy keeps the size of the crop, 32 x 48.
    ViewFixture f(QSize(0, 0));
    f.view->SetViewRect(QRect(32, 0, 32, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    VideoPic* copy = f.view->GetLastQueuedPic();
    QVERIFY(copy);
    QCOMPARE(QSize(copy->m_Width, copy->m_Height), QSize(32, 48));
    // The crop starts at x = 32, where the blue half begins. A copy that ignored the offset would
    // be red at its first pixel.
    QVERIFY(qBlue(copy->m_pImage->pixel(0, 0)) > 200);
    copy->Release();
    p->Release();
}

void TestVideoView::paintsQueueOldestFirstAndKeepsLast()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* a = f.Picture(64, 48);
    f.view->ShowPicture(a);
    // Created after ShowPicture, so a signal sent for the new picture itself is not counted.
    QSignalSpy more(f.view.get(), &VideoView::SigDisplayImage);
    // A second paint with nothing new keeps the same picture on screen.
    for (int i = 0; i < 2; ++i) {
        VideoPic* p = f.view->GetPicForPaint();
        QCOMPARE(p, a);
        f.view->DonePaint(p);
    }
    QCOMPARE(more.count(), 0); // nothing waits: no further repaint asked for
    a->Release();
}

void TestVideoView::zoomCropIsPainted()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    // At x = 5 the widget shows the red half and at x = 58 the blue one, which is the state the
    // zoom has to change.
    QImage whole = f.Grab();
    QVERIFY(qRed(whole.pixel(5, 24)) > 200 && qBlue(whole.pixel(58, 24)) > 200);
    // Show the right half only: the whole widget turns blue.
    f.view->SetShowRect(QRect(32, 0, 32, 48));
    // No new picture is shown in between: the repaint crops the one already there. The 32 columns
    // from x = 32 are stretched to 64, so widget x = 5 now comes from about picture x = 34, which
    // is blue.
    QImage zoomed = f.Grab();
    QVERIFY(qBlue(zoomed.pixel(5, 24)) > 200 && qRed(zoomed.pixel(5, 24)) < 50);
    QVERIFY(qBlue(zoomed.pixel(58, 24)) > 200);
    p->Release();
}

void TestVideoView::nullPictureClearsAndPaintsBackground_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("colour");
    QTest::newRow("grey by default") << 0 << "#525659";
    QTest::newRow("black when set") << 1 << "#000000";
}

void TestVideoView::nullPictureClearsAndPaintsBackground()
{
    QFETCH(int, setting);
    QFETCH(QString, colour);
    // The source is set for the whole process, not for one view, so it is taken back at the end to
    // keep later tests on the default colour.
    SetVideoBgColorSource([setting] { return setting; });
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    // Paints the picture once, so that the null picture has to remove something already on screen.
    // Pixel (10, 10), checked below, is red at this point.
    f.Grab();
    // Starts after the first paint, so the single signal counted, with type 0, comes from the null
    // picture.
    QSignalSpy type(f.view.get(), &VideoView::SigChangeRenderType);
    f.view->ShowPicture(nullptr);
    QCOMPARE(type.count(), 1);
    QCOMPARE(type.at(0).at(0).toInt(), 0);
    QCOMPARE(f.view->QueuedCount(), 0);
    QCOMPARE(QColor(f.Grab().pixel(10, 10)).name(), colour);
    SetVideoBgColorSource(nullptr);
    p->Release();
}

void TestVideoView::dewarpThrottleSparesNull()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    // The fake clock makes the gap between two pictures exact instead of dependent on the speed of
    // the machine.
    f.view->SetMsClock(&ViewFakeNow);
    FisheyeParameter lens;
    lens.m_bValid = true;
    lens.m_strLensText = "test lens";
    FisheyeMultiViewInfo layout;
    layout.SetRegionType(1);
    layout.SetDisplaySize(64, 48);
    layout.InitViewInfo();
    f.view->SetFisheyeParam(lens, 0, &layout);
    g_NowMs = 1000;
    VideoPic* first = f.Picture(64, 48);
    VideoPic* second = f.Picture(64, 48);
    f.view->ShowPicture(first);
    g_NowMs += 10;
    // Comes at 1010, 10 ms after the first, and is skipped by the throttle: the first picture
    // stays the current one.
    f.view->ShowPicture(second);
    VideoPic* current = f.view->GetCurrentPic();
    QCOMPARE(current, first);
    current->Release();
    g_NowMs += 2;
    // Comes at 1012, still close behind, yet it must get through. If the throttle swallowed it,
    // the old picture would stay on screen after the video had been cleared.
    f.view->ShowPicture(nullptr);
    QCOMPARE(f.view->GetCurrentPic(), static_cast<VideoPic*>(nullptr));
    QCOMPARE(f.view->QueuedCount(), 0);
    first->Release();
    second->Release();
}

void TestVideoView::overlayPart_data()
{
    QTest::addColumn<QSize>("overlay");
    QTest::addColumn<bool>("half");
    QTest::addColumn<QRect>("show");
    QTest::addColumn<QRect>("part");
    // The overlay has a third of the picture's width and height, so the show rect is divided by 3:
    // 480, 270, 960, 540 becomes 160, 90, 320, 180.
    QTest::newRow("quarter size overlay")
        << QSize(640, 360) << false << QRect(480, 270, 960, 540) << QRect(160, 90, 320, 180);
    // With half set, the upper 360 of the 720 rows cover the whole picture, so the scale is again
    // one third and the part is the same as above.
    QTest::newRow("upper half of a taller overlay")
        << QSize(640, 720) << true << QRect(480, 270, 960, 540) << QRect(160, 90, 320, 180);
    // From 1440 and 810 the picture has 480 columns and 270 rows left. Divided by 3 this gives a
    // part of 160 x 90 at 480, 270.
    QTest::newRow("show rect past the picture is clipped")
        << QSize(640, 360) << false << QRect(1440, 810, 960, 540) << QRect(480, 270, 160, 90);
}

void TestVideoView::overlayPart()
{
    QFETCH(QSize, overlay);
    QFETCH(bool, half);
    QFETCH(QRect, show);
    QFETCH(QRect, part);
    ViewFixture f(QSize(64, 48));
    VideoPic current;
    current.SetFormat(1920, 1080, 4, true, true);
    f.view->SetViewRect(QRect(0, 0, 1920, 1080));
    f.view->ShowPicture(&current);
    auto* o = new VideoPic;
    o->SetFormat(overlay.width(), overlay.height(), 4, false, true);
    o->m_OverlayVisible = true;
    o->AddRef();
    f.view->SetOverlayPicture(o, half);
    f.view->SetViewRect(show);
    const QImage img = f.view->GetOverlayImage();
    QCOMPARE(img.size(), part.size());
    // The image points into the overlay's buffer instead of copying it: for a part at 160, 90 it
    // starts 90 strides and 640 bytes in. It must not be used after the overlay is freed.
    QCOMPARE(static_cast<const void*>(img.constBits()),
             static_cast<const void*>(o->m_pBuffer + part.top() * o->m_Stride + part.left() * 4));
    // Visibility is looked up at each call, so hiding the overlay works without handing it over
    // again.
    o->m_OverlayVisible = false;
    QVERIFY(f.view->GetOverlayImage().isNull());
    f.view->SetOverlayPicture(nullptr, false);
    f.view->ShowPicture(nullptr);
    delete o; // released to 0 without a pool: the test frees it
}

void TestVideoView::overlayBlendsAsUnpremultiplied_data()
{
    QTest::addColumn<QRect>("show");
    QTest::addColumn<bool>("half");
    QTest::newRow("whole") << QRect(0, 0, 64, 48) << false;
    QTest::newRow("zoomed") << QRect(16, 12, 32, 24) << false;
    // The upper 24 rows of the overlay are stretched over all 48 rows of the widget.
    QTest::newRow("half height") << QRect(0, 0, 64, 48) << true;
}

// The renderer blends the overlay from a premultiplied copy: the screen must show what
// blending the overlay's own non-premultiplied pixels over the picture shows.
void TestVideoView::overlayBlendsAsUnpremultiplied()
{
    QFETCH(QRect, show);
    QFETCH(bool, half);
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    f.view->SetShowRect(show);
    // Taken before the overlay is set: it is the base for the expected image and also what must
    // come back once the overlay is gone.
    const QImage picture = f.Grab();
    VideoPic* o = RandomOverlay(QSize(64, 48), 42);
    f.view->SetOverlayPicture(o, half);
    const QImage part = f.view->GetOverlayImage();
    QVERIFY(!part.isNull());
    QCOMPARE(part.format(), QImage::Format_ARGB32);
    QImage expected = picture;
    {
        // The inner block ends the painter before the image is compared. The part is stretched
        // over the full widget, so the zoomed row draws 32 x 24 pixels onto 64 x 48.
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(expected.rect(), part, part.rect(), Qt::AutoColor);
    }
    for (int i = 0; i < 2; ++i) // the copy the first paint made, then the kept one
        QCOMPARE(f.Grab(), expected);
    f.view->SetOverlayPicture(nullptr, false);
    QCOMPARE(f.Grab(), picture);
    p->Release();
    delete o;
}

// Overlays come from a small pool: the same picture object returns with new pixels.
void TestVideoView::overlayHandedOverAgainIsRepainted()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    // Used for its allocation and reference; the random pixels are overwritten at once.
    VideoPic* o = RandomOverlay(QSize(64, 48), 1);
    FillOverlay(o, qRgba(0, 255, 0, 255));
    f.view->SetOverlayPicture(o, false);
    QCOMPARE(f.Grab().pixel(5, 24), qRgb(0, 255, 0));
    o->AddRef(); // kept by the test while the view lets go of it
    f.view->SetOverlayPicture(nullptr, false);
    // The address is the same but the pixels are new. A renderer that recognised its copy by the
    // pointer alone would still show green.
    FillOverlay(o, qRgba(255, 255, 0, 255));
    f.view->SetOverlayPicture(o, false);
    QCOMPARE(f.Grab().pixel(5, 24), qRgb(255, 255, 0));
    // Drawn anew and handed over again while the renderer still holds the last copy.
    o->AddRef();
    FillOverlay(o, qRgba(0, 255, 255, 255));
    f.view->SetOverlayPicture(o, false);
    QCOMPARE(f.Grab().pixel(58, 24), qRgb(0, 255, 255));
    f.view->SetOverlayPicture(nullptr, false);
    p->Release();
    delete o;
}

// An overlay with nothing drawn on it (alpha 0 everywhere, whatever its colour bytes)
// leaves the picture as it is; the same picture object drawn on afterwards shows, down
// to its last pixel.
void TestVideoView::clearOverlayLeavesThePicture()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    const QImage picture = f.Grab();
    VideoPic* o = RandomOverlay(QSize(64, 48), 7);
    // Green with alpha 0: if the colour bytes were used despite the alpha, the picture would turn
    // greenish.
    FillOverlay(o, qRgba(0, 255, 0, 0));
    f.view->SetOverlayPicture(o, false);
    QCOMPARE(f.Grab(), picture);
    // Drawn on while the view still holds it: only the last pixel.
    o->AddRef();
    // Row 47, column 63 is the last pixel of the 64 x 48 overlay. A check for drawn pixels that
    // stopped early would take the overlay for empty.
    reinterpret_cast<QRgb*>(o->m_pBuffer + static_cast<ptrdiff_t>(47) * o->m_Stride)[63] = qRgba(255, 0, 255, 255);
    f.view->SetOverlayPicture(o, false);
    QImage expected = picture;
    expected.setPixel(63, 47, qRgb(255, 0, 255));
    QCOMPARE(f.Grab(), expected);
    // Cleared again.
    o->AddRef();
    // White this time, so neither the copy with the magenta pixel nor the new colour bytes may
    // show.
    FillOverlay(o, qRgba(255, 255, 255, 0));
    f.view->SetOverlayPicture(o, false);
    QCOMPARE(f.Grab(), picture);
    f.view->SetOverlayPicture(nullptr, false);
    p->Release();
    delete o;
}

void TestVideoView::invalidGeometryBecomesEmpty()
{
    ViewFixture f(QSize(64, 48));
    // The fixture has already set 64 x 48, so the empty rect has to replace a real size.
    f.view->DoSetGeometry(QRect());
    QCOMPARE(f.view->GetWidget()->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(f.view->GetViewRect(), QRect(0, 0, 0, 0));
}

void TestVideoView::missingRenderPageKeepsPage()
{
    ViewFixture f(QSize(64, 48));
    QWidget* page = f.view->CurrentPage();
    QVERIFY(page);
    // Neither 1 nor -1 leads to a page here, and the current page must stay rather than give way
    // to nothing.
    f.view->SlotChangeRenderType(1);
    QCOMPARE(f.view->CurrentPage(), page);
    f.view->SlotChangeRenderType(-1);
    QCOMPARE(f.view->CurrentPage(), page);
}

void TestVideoView::hiddenViewKeepsNoPicture()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    f.view->SetViewVisible(false);
    QCOMPARE(f.view->GetPicForPaint(), static_cast<VideoPic*>(nullptr));
    // The one reference left is the test's own: hiding the view released both the queued and the
    // current picture.
    QCOMPARE(p->GetRefCount(), 1);
    p->Release();
}

// The class is defined in this source file, so other code gets the test through this function. The
// object has no parent and belongs to the caller.
QObject* NewTestVideoView()
{
    return new TestVideoView;
}
#include "TestVideoView.moc"
