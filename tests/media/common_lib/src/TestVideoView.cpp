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
#include <QStackedLayout>
#include <QtTest>
#include <memory>

namespace {
// A 4-byte picture whose left half is red and right half blue.
void FillHalves(VideoPic* p, int width, int height)
{
    p->SetFormat(width, height, 4, true, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p->m_pImage->setPixel(x, y, x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
}

qint64 g_NowMs = 0;
qint64 ViewFakeNow()
{
    return g_NowMs;
}

struct ViewFixture
{
    QWidget parent;
    VideoPicPool pool{6}; // outlives the view, which may still hold its pictures
    std::unique_ptr<WidgetView> view;

    explicit ViewFixture(QSize widget)
    {
        parent.resize(widget.width() + 20, widget.height() + 20);
        view.reset(static_cast<WidgetView*>(CreateWidgetView(&parent)));
        view->DoSetGeometry(QRect(QPoint(0, 0), widget));
    }
    VideoPic* Picture(int w, int h)
    {
        VideoPic* p = pool.Get(100);
        FillHalves(p, w, h);
        return p;
    }
    QImage Grab() { return view->CurrentPage()->grab().toImage(); }
};
} // namespace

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
    void invalidGeometryBecomesEmpty();
    void missingRenderPageKeepsPage();
    void hiddenViewKeepsNoPicture();
};

void TestVideoView::queueKeepsOldestTwoAndNewest()
{
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    UlvoTestLog log(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2);
    VideoPic* pics[4];
    for (VideoPic*& p : pics) {
        p = f.Picture(64, 48);
        f.view->ShowPicture(p);
    }
    QCOMPARE(f.view->QueuedCount(), 3);
    QVector<VideoPic*> painted;
    for (int i = 0; i < 3; ++i) {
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
    ViewFixture f(QSize(32, 24));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    VideoPic* last = f.view->GetLastQueuedPic();
    QCOMPARE(last, p);
    last->Release();
    p->Release();
}

void TestVideoView::largeShowRectScaledToWidget()
{
    ViewFixture f(QSize(200, 150));
    f.view->SetViewRect(QRect(480, 270, 960, 540));
    VideoPic source;
    source.SetFormat(1920, 1080, 4, true, true);
    f.view->ShowPicture(&source);
    VideoPic* copy = f.view->GetLastQueuedPic();
    QVERIFY(copy && copy != &source);
    QCOMPARE(QSize(copy->m_Width, copy->m_Height), QSize(200, 150));
    copy->Release();
    f.view->ShowPicture(nullptr);
}

void TestVideoView::widgetWithoutSizeKeepsCropSize()
{
    ViewFixture f(QSize(0, 0));
    f.view->SetViewRect(QRect(32, 0, 32, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    VideoPic* copy = f.view->GetLastQueuedPic();
    QVERIFY(copy);
    QCOMPARE(QSize(copy->m_Width, copy->m_Height), QSize(32, 48));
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
    QImage whole = f.Grab();
    QVERIFY(qRed(whole.pixel(5, 24)) > 200 && qBlue(whole.pixel(58, 24)) > 200);
    // Show the right half only: the whole widget turns blue.
    f.view->SetShowRect(QRect(32, 0, 32, 48));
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
    SetVideoBgColorSource([setting] { return setting; });
    ViewFixture f(QSize(64, 48));
    f.view->SetViewRect(QRect(0, 0, 64, 48));
    VideoPic* p = f.Picture(64, 48);
    f.view->ShowPicture(p);
    f.Grab();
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
    f.view->ShowPicture(second);
    VideoPic* current = f.view->GetCurrentPic();
    QCOMPARE(current, first);
    current->Release();
    g_NowMs += 2;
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
    QTest::newRow("quarter size overlay") << QSize(640, 360) << false << QRect(480, 270, 960, 540)
                                          << QRect(160, 90, 320, 180);
    QTest::newRow("upper half of a taller overlay") << QSize(640, 720) << true << QRect(480, 270, 960, 540)
                                                    << QRect(160, 90, 320, 180);
    QTest::newRow("show rect past the picture is clipped") << QSize(640, 360) << false
                                                           << QRect(1440, 810, 960, 540) << QRect(480, 270, 160, 90);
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
    QCOMPARE(static_cast<const void*>(img.constBits()),
             static_cast<const void*>(o->m_pBuffer + part.top() * o->m_Stride + part.left() * 4));
    o->m_OverlayVisible = false;
    QVERIFY(f.view->GetOverlayImage().isNull());
    f.view->SetOverlayPicture(nullptr, false);
    f.view->ShowPicture(nullptr);
    delete o; // released to 0 without a pool: the test frees it
}

void TestVideoView::invalidGeometryBecomesEmpty()
{
    ViewFixture f(QSize(64, 48));
    f.view->DoSetGeometry(QRect());
    QCOMPARE(f.view->GetWidget()->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(f.view->GetViewRect(), QRect(0, 0, 0, 0));
}

void TestVideoView::missingRenderPageKeepsPage()
{
    ViewFixture f(QSize(64, 48));
    QWidget* page = f.view->CurrentPage();
    QVERIFY(page);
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
    QCOMPARE(p->GetRefCount(), 1);
    p->Release();
}

QObject* NewTestVideoView()
{
    return new TestVideoView;
}
#include "TestVideoView.moc"
