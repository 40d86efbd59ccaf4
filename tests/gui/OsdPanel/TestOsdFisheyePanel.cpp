// The fisheye panel: dragging a view (jitter, border, limits, the centre row and column,
// panorama tilt and turn), the wheel zoom of the fisheye settings, a press beside the
// outlines, and a stream without a size.
#include "UlvoTestRunner.h"
#include "OsdTestSupport.h"
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Puts a real overlay and its fisheye panel on a fake 640 x 480 tile, with one dewarp view in the
// middle of the picture. The panel works on the fixture's own views through a pointer, so a test
// can change views and read back what a drag or a wheel turn did to it.
struct FisheyeFixture
{
    // The mode decides whether the outlines hide by themselves or stay and take the wheel. The
    // square default video makes the two axes of the picture equal, and a test passes another size
    // only to study the size itself.
    explicit FisheyeFixture(int mode, QSize video = QSize(1000, 1000))
    {
        tile.resize(640, 480);
        osd = new UlvoOsdPanel(&tile, {}, {}, false);
        osd->ConfigOsdPanel(&tile, UlvoOsdPanel::FEATURE_FISHEYE);
        views.SetRegionType(DEWARP_REGION);
        views.m_nViewCount = 1;
        views.m_Views[0].Set(DEWARP_REGION, QPoint(500, 500), 25);
        FisheyeParameter lens;
        lens.ParseLensParam(QStringLiteral(R"({"region_limit":"1"})"));
        // The views and the lens have to be complete before this call, and the panel is shown and
        // fetched only afterwards.
        osd->SetFisheyeInfo(&views, lens, MOUNT_CEILING, video, mode);
        tile.show();
        osd->ShowFisheyePanel();
        panel = osd->GetFisheyePanel();
    }
    FakeTile tile;
    FisheyeMultiViewInfo views;
    UlvoOsdPanel* osd;
    UlvoOsdFisheyePanel* panel;
};

// Only type and position matter to MoveView's tests, so the zoom is fixed at 25.
FisheyeViewInfo View(int type, QPoint pos)
{
    FisheyeViewInfo view;
    view.Set(type, pos, 25);
    return view;
}
} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row, so a row must name its columns' types exactly
// as QFETCH reads them.
class TestOsdFisheyePanel : public QObject
{
    Q_OBJECT
private slots:
    void dragView_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mount");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<QPoint>("expectedLast");
        // Panel 400 x 400 (centre 200, 200), radius ratio 0.9: centres stay in 100 ... 900.
        QTest::newRow("jitter of 3 pixels moves nothing") << 0 << 0 << QPoint(500, 500) << QPoint(150, 150)
                                                          << QPoint(153, 147) << QPoint(500, 500) << QPoint(150, 150);
        // 20 pixels of 400 are 50 thousandths, so the view goes to 500 + 50 and 500 - 50.
        QTest::newRow("ordinary move in thousandths") << 0 << 0 << QPoint(500, 500) << QPoint(150, 150)
                                                      << QPoint(170, 130) << QPoint(550, 450) << QPoint(170, 130);
        QTest::newRow("type 5 moves like type 0") << 5 << 0 << QPoint(500, 500) << QPoint(150, 150) << QPoint(130, 170)
                                                  << QPoint(450, 550) << QPoint(130, 170);
        // 30 pixels right are 75 thousandths, and 880 + 75 = 955 is cut to 900. The 10 pixels up
        // are applied in full: 500 - 25 = 475.
        QTest::newRow("limited to the radius ratio") << 0 << 0 << QPoint(880, 500) << QPoint(150, 150)
                                                     << QPoint(180, 140) << QPoint(900, 475) << QPoint(180, 140);
        // The line from the centre (200, 200) to (600, 300) leaves the panel at x = 400, where y =
        // 200 + 100 * 200 / 400 = 250. The move is then counted from (300, 300) to (400, 250):
        // +100 and -50 pixels, or +250 and -125 thousandths.
        QTest::newRow("beyond the border goes onto it") << 0 << 0 << QPoint(500, 500) << QPoint(300, 300)
                                                        << QPoint(600, 300) << QPoint(750, 375) << QPoint(400, 250);
        // The pointer lands on x = 200. The last point stays as well, so the next accepted move
        // covers the whole way from (150, 150).
        QTest::newRow("centre column moves nothing") << 0 << 0 << QPoint(500, 500) << QPoint(150, 150)
                                                     << QPoint(200, 100) << QPoint(500, 500) << QPoint(150, 150);
        QTest::newRow("centre row moves nothing") << 0 << 0 << QPoint(500, 500) << QPoint(150, 150) << QPoint(100, 200)
                                                  << QPoint(500, 500) << QPoint(150, 150);
        // The 40 pixels sideways are dropped. The 20 pixels down add 20 thousandths, not the 50
        // that an ordinary view would get on this panel.
        QTest::newRow("wall panorama only tilts") << 1 << 1 << QPoint(500, 500) << QPoint(150, 150) << QPoint(190, 170)
                                                  << QPoint(500, 520) << QPoint(190, 170);
        // 40 pixels down would give 990 + 40 = 1030, which is cut to 1000. The radius ratio of 0.9
        // does not narrow this range.
        QTest::newRow("wall panorama stays in 0 to 1000") << 6 << 1 << QPoint(500, 990) << QPoint(150, 150)
                                                          << QPoint(150, 190) << QPoint(500, 1000) << QPoint(150, 190);
        // The pointer goes from right of the centre to below it, a quarter turn. The view, 200 to
        // the right of the middle, ends 200 below it. The new point lies on the centre column,
        // which stops an ordinary view but not this turn.
        QTest::newRow("ceiling panorama turns a quarter") << 1 << 0 << QPoint(700, 500) << QPoint(300, 200)
                                                          << QPoint(200, 300) << QPoint(500, 700) << QPoint(200, 300);
        // The position is kept, yet the last point still advances to the pointer.
        QTest::newRow("other view types stay") << 2 << 0 << QPoint(500, 500) << QPoint(150, 150) << QPoint(190, 170)
                                               << QPoint(500, 500) << QPoint(190, 170);
    }
    void dragView()
    {
        QFETCH(int, type);
        QFETCH(int, mount);
        QFETCH(QPoint, start);
        QFETCH(QPoint, last);
        QFETCH(QPoint, point);
        FisheyeViewInfo view = View(type, start);
        // MoveView changes both the view and the last point in place, which is why both are
        // checked afterwards.
        UlvoOsdFisheyePanel::MoveView(view, point, last, QSize(400, 400), 0.9, mount);
        QTEST(view.m_Pos, "expected");
        QTEST(last, "expectedLast");
    }

    // Two small moves in a row are each 3 pixels or less from (150, 150), so neither is accepted
    // and the last point stays there. A slow drag therefore adds up instead of being lost as
    // jitter.
    void jitterIsMeasuredFromTheLastAcceptedPoint()
    {
        FisheyeViewInfo view = View(0, QPoint(500, 500));
        QPoint last(150, 150);
        UlvoOsdFisheyePanel::MoveView(view, QPoint(152, 150), last, QSize(400, 400), 0.9, 0);
        UlvoOsdFisheyePanel::MoveView(view, QPoint(153, 150), last, QSize(400, 400), 0.9, 0);
        QCOMPARE(view.m_Pos, QPoint(500, 500));
        // 10 pixels from the untouched last point are 25 thousandths. Had the last point crept
        // along to 153, only 7 pixels would count and the view would stop short of 525.
        UlvoOsdFisheyePanel::MoveView(view, QPoint(160, 150), last, QSize(400, 400), 0.9, 0);
        QCOMPARE(view.m_Pos, QPoint(525, 500));
    }

    // A lens that was never parsed gives the full ratio of 1.0, while a parsed region limit is
    // passed on as the ratio.
    void lensWithoutLimitKeepsViewsInThePicture()
    {
        QCOMPARE(UlvoOsdFisheyePanel::LensRadiusRatio(FisheyeParameter()), 1.0);
        FisheyeParameter lens;
        lens.ParseLensParam(QStringLiteral(R"({"region_limit":"0.8"})"));
        QVERIFY(lens.IsValid());
        // The comparison is made in float because 0.8 has no exact binary form, and a value that
        // went through a float differs from the double 0.8.
        QCOMPARE(static_cast<float>(UlvoOsdFisheyePanel::LensRadiusRatio(lens)), 0.8f);
    }

    void wheelZoomsOnlyInTheFisheyeSettings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("startZoom");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("signals");
        QTest::newRow("wheel up adds 5") << UlvoOsdFisheyePanel::MODE_WHEEL_ZOOM << 25 << 120 << 30 << 1;
        // Two notches in one event still change the zoom by a single step of 5.
        QTest::newRow("wheel down takes 5") << UlvoOsdFisheyePanel::MODE_WHEEL_ZOOM << 25 << -240 << 20 << 1;
        // At the upper end nothing changes, so nothing may be reported either.
        QTest::newRow("stops at 50") << UlvoOsdFisheyePanel::MODE_WHEEL_ZOOM << 50 << 120 << 50 << 0;
        QTest::newRow("small delta nothing") << UlvoOsdFisheyePanel::MODE_WHEEL_ZOOM << 25 << 60 << 25 << 0;
        QTest::newRow("ordinary tile ignores the wheel") << UlvoOsdFisheyePanel::MODE_AUTO_HIDE << 25 << 120 << 25 << 0;
    }
    void wheelZoomsOnlyInTheFisheyeSettings()
    {
        QFETCH(int, mode);
        QFETCH(int, startZoom);
        QFETCH(int, delta);
        FisheyeFixture f(mode);
        // The zoom is written behind the panel's back, so the region has to be updated before the
        // outline is hit-tested.
        f.views.m_Views[0].m_nZoom = startZoom;
        f.panel->SlotUpdateFisheyeRegion();
        QCOMPARE(f.panel->size(), QSize(640, 480));
        // The panel covers the whole tile, so this pixel is the middle of the picture, where the
        // view at (500, 500) lies.
        const QPoint centre(320, 240);
        QVERIFY2(f.panel->GetRegion().HitTest(centre), "a centred view is outlined around the centre");
        QSignalSpy dragged(f.panel, &UlvoOsdFisheyePanel::SigRegionOsdDragged);
        // The pointer first arrives on the outline, as it would with a real mouse, and only then
        // does the wheel turn.
        QMouseEvent move(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.panel, &move);
        // The pixel delta stays empty and the turn is given as a vertical angle delta, where 120
        // is one notch of a usual mouse wheel.
        QWheelEvent wheel(centre, f.panel->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.panel, &wheel);
        QTEST(f.views.m_Views[0].m_nZoom, "expected");
        // QTEST needs the same type as the column, hence the cast of the count to int.
        QTEST(int(dragged.count()), "signals");
    }

    void pressBesideTheOutlinesReachesTheOverlay()
    {
        FisheyeFixture f(UlvoOsdFisheyePanel::MODE_AUTO_HIDE);
        QVERIFY(f.panel->isVisible());
        // The only view is outlined around the centre, so a point this close to the corner lies
        // outside it.
        const QPoint corner(2, 2);
        QVERIFY(!f.panel->GetRegion().HitTest(corner));
        QMouseEvent outside(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.panel, &outside);
        // Qt hands a mouse event on to the parent widget only if the receiver leaves it
        // unaccepted.
        QVERIFY(!outside.isAccepted());
        QVERIFY(!f.panel->IsDragging());

        QMouseEvent inside(QEvent::MouseButtonPress, QPoint(320, 240), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.panel, &inside);
        QVERIFY(inside.isAccepted());
        QVERIFY(f.panel->IsDragging());
        // A press on an outline also stops the hide timer, so the panel cannot vanish in the
        // middle of a drag.
        QVERIFY(!f.panel->IsAutoHideActive());
    }

    void wheelBesideTheOutlinesZoomsTheTile()
    {
        FisheyeFixture f(UlvoOsdFisheyePanel::MODE_AUTO_HIDE);
        // The overlay is configured a second time to add the tile's zoom, then enabled and its
        // panel shown again, with the next check making sure that the outlines really are up.
        f.osd->ConfigOsdPanel(&f.tile, UlvoOsdPanel::FEATURE_FISHEYE | UlvoOsdPanel::FEATURE_ZOOM);
        f.osd->SetEnabled(true, true);
        f.osd->ShowFisheyePanel();
        QVERIFY(f.panel->isVisible());
        const QPoint corner(4, 4);
        QVERIFY(!f.panel->GetRegion().HitTest(corner));
        const int before = f.tile.zoomLevel;
        QWheelEvent wheel(corner, f.panel->mapToGlobal(corner), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.panel, &wheel);
        // One notch beside the outline raises the tile's level by one, although the panel is the
        // widget that received the event.
        QCOMPARE(f.tile.zoomLevel, before + 1);
    }

    void dragThroughThePanelMovesTheViewAndReportsIt()
    {
        FisheyeFixture f(UlvoOsdFisheyePanel::MODE_AUTO_HIDE);
        // The spy listens to the overlay, not the panel, so the test also covers the signal being
        // passed on.
        QSignalSpy dragged(f.osd, &UlvoOsdPanel::SigRegionOsdDragged);
        // The last argument is the set of buttons still held, so a hover and the release pass none
        // while the drag passes the left one.
        auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
            QMouseEvent e(type, p, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(f.panel, &e);
        };
        // 20 pixels up and left on 640 x 480 are 31 and 41 thousandths.
        send(QEvent::MouseMove, QPoint(310, 230), Qt::NoButton);
        // The drag starts and ends away from x = 320 and y = 240, as a pointer on the centre
        // column or row would move nothing.
        send(QEvent::MouseButtonPress, QPoint(310, 230), Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(290, 210), Qt::LeftButton);
        // 20 of 640 is 31.25 and 20 of 480 is 41.67 thousandths. The fractions are dropped, giving
        // 500 - 31 = 469 and 500 - 41 = 459.
        QCOMPARE(f.views.m_Views[0].m_Pos, QPoint(469, 459));
        QVERIFY(dragged.count() >= 1);
        send(QEvent::MouseButtonRelease, QPoint(290, 210), Qt::NoButton);
        QVERIFY(!f.panel->IsDragging());
        // The release starts the hide timer again that the press had stopped.
        QVERIFY(f.panel->IsAutoHideActive());
    }

    void streamWithoutSizeDrawsNoOutlines_data()
    {
        QTest::addColumn<QSize>("video");
        // Each row has just one side at zero, so a check of only the other side would not be
        // enough to pass.
        QTest::newRow("width 0") << QSize(0, 1080);
        QTest::newRow("height 0") << QSize(1920, 0);
    }
    void streamWithoutSizeDrawsNoOutlines()
    {
        QFETCH(QSize, video);
        FisheyeFixture f(UlvoOsdFisheyePanel::MODE_AUTO_HIDE, video);
        f.panel->SlotUpdateFisheyeRegion();
        // The region update and the resize both run with the sizeless video before the outline is
        // looked at.
        f.panel->resize(300, 300);
        QVERIFY(f.panel->GetRegion().m_Views[0].m_Outline.isEmpty());
        QVERIFY(!f.panel->GetRegion().HitTest(QPoint(150, 150)));
        // repaint() paints at once instead of queueing, so drawing without an outline is really
        // exercised here.
        f.panel->repaint();
        QCOMPARE(f.views.m_Views[0].m_Pos, QPoint(500, 500));
    }

    void zoomedTileDrawsTheOutlinesEnlarged()
    {
        FisheyeFixture f(UlvoOsdFisheyePanel::MODE_AUTO_HIDE);
        f.views.m_Views[0].m_nZoom = 40;
        f.panel->SlotUpdateFisheyeRegion();
        // Renders the panel and returns the smallest rectangle around the pixels in the outline's
        // blue range. The box starts null, and uniting a null rectangle with a pixel gives that
        // pixel; with no match it stays empty.
        auto outlineBox = [&] {
            const QImage image = f.panel->grab().toImage();
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.blue() > 200 && c.red() < 60 && c.green() > 120 && c.green() < 230)
                        box |= QRect(x, y, 1, 1);
                }
            return box;
        };
        const QRect whole = outlineBox();
        QVERIFY(!whole.isEmpty());
        // Zoomed to the picture's central half: the outline around the centre doubles.
        f.tile.zoomLevel = 5;
        // No region update follows, so the drawing itself has to pick up the tile's new level and
        // rectangle.
        f.tile.shownRect = QRect(250, 250, 500, 500);
        const QRect zoomed = outlineBox();
        QVERIFY(!zoomed.isEmpty());
        // The expected factor is 2, and asking for more than 1.5 leaves room for the line's width
        // and for rounding.
        QVERIFY2(zoomed.width() > whole.width() * 3 / 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(zoomed.width()).arg(whole.width())));
        QVERIFY(qAbs(zoomed.center().x() - whole.center().x()) < 40);
    }

    void settingsKeepTheOutlinesWhenTheTimerEnds()
    {
        // Both modes run side by side with their timers active, so the tile's panel going away
        // shows that the time has passed while the settings' panel must still be there.
        FisheyeFixture tile(UlvoOsdFisheyePanel::MODE_AUTO_HIDE);
        FisheyeFixture settings(UlvoOsdFisheyePanel::MODE_WHEEL_ZOOM);
        QVERIFY(tile.panel->IsAutoHideActive() && settings.panel->IsAutoHideActive());
        // The macro keeps the event loop running while it waits, without which no timer would
        // fire; 7000 ms is only the upper limit.
        QTRY_VERIFY_WITH_TIMEOUT(!tile.panel->isVisible(), 7000);
        QVERIFY(settings.panel->isVisible());
        // Staying open applies to the timer only, and an explicit hide still works.
        settings.osd->HideFisheyePanel();
        QVERIFY(!settings.panel->isVisible());
    }
};

// Needs a QApplication to exist, since the tests create widgets. main adds up the returned values,
// so anything but 0 here makes the whole run fail.
int RunFisheyePanelTests(int argc, char** argv)
{
    TestOsdFisheyePanel test;
    return RunTestObject(&test, argc, argv);
}

#include "TestOsdFisheyePanel.moc"
