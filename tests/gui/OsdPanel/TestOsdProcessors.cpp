// The OSD's pointer actions: PTZ sectors and request timing, absolute positioning under
// digital zoom, wheel steps, zoom panning and dewarp drags.
#include "UlvoTestRunner.h"
#include "OsdTestSupport.h"
#include "gui/OsdPanel/UlvoOsdAbsPosProcessor.h"
#include "gui/OsdPanel/UlvoOsdDragMoveProcessor.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPtzDirection.h"
#include "gui/OsdPanel/UlvoOsdPtzProcessor.h"
#include "gui/OsdPanel/UlvoOsdZoomProcessor.h"
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {
// An overlay with its own processors, bound to a 640 x 480 tile.
struct Overlay
{
    // The camera's abilities are written into the tile before ConfigOsdPanel; a test that changes
    // them later has to call RefreshMediaInfo. With delayedPress a press waits to see whether a
    // double click follows, and without it the press acts at once.
    explicit Overlay(bool delayedPress, int directions = 4, int contCap = 3)
    {
        tile.info.PtzCap = 3 | 16;
        tile.info.PTZDirection = directions;
        tile.info.PTZContCap = contCap;
        tile.resize(640, 480);
        osd = new UlvoOsdPanel(&tile, {}, {}, delayedPress);
        osd->ConfigOsdPanel(&tile, 126);
        osd->SetEnabled(true, true);
        osd->setGeometry(0, 0, 640, 480);
        // The processors belong to the overlay and are only borrowed here. qobject_cast gives null
        // if the overlay returns an object of another class.
        ptz = qobject_cast<UlvoOsdPtzProcessor*>(osd->GetProcessor(UlvoOsdPanel::PROC_PTZ));
        abs = qobject_cast<UlvoOsdAbsPosProcessor*>(osd->GetProcessor(UlvoOsdPanel::PROC_ABS));
        zoom = qobject_cast<UlvoOsdZoomProcessor*>(osd->GetProcessor(UlvoOsdPanel::PROC_ZOOM));
        drag = qobject_cast<UlvoOsdDragMoveProcessor*>(osd->GetProcessor(UlvoOsdPanel::PROC_DRAG_MOVE));
    }
    FakeTile tile;
    UlvoOsdPanel* osd;
    UlvoOsdPtzProcessor* ptz;
    UlvoOsdAbsPosProcessor* abs;
    UlvoOsdZoomProcessor* zoom;
    UlvoOsdDragMoveProcessor* drag;
};

// Calls the processor directly, without Qt's delivery through the widgets, so a test decides which
// processor sees an event. Moves carry no button even in the middle of a drag, so the processor
// has to remember the press itself.
void Mouse(UlvoOsdProcessorBase* p, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, pos, button, button, Qt::NoModifier);
    p->HandleEvent(&event);
}

// Sends one vertical wheel turn at a fixed place, as these tests vary only the amount.
void Wheel(UlvoOsdProcessorBase* p, int delta)
{
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    p->HandleEvent(&event);
}

// A point at `degrees` counter-clockwise from the right, 400 pixels from the centre of
// a 1000 x 1000 area.
QPoint AtAngle(double degrees)
{
    const double r = qDegreesToRadians(degrees);
    // Screen y grows downwards, so the sine is subtracted: 90 degrees gives (500, 100), above the
    // centre.
    return QPoint(500 + qRound(400 * qCos(r)), 500 - qRound(400 * qSin(r)));
}
} // namespace

// Tests of the processors build their own Overlay, so pending presses, the start throttle and the
// holder of the control right do not carry over from one test to the next.
class TestOsdProcessors : public QObject
{
    Q_OBJECT
private slots:
    void sectors_data()
    {
        QTest::addColumn<int>("directions");
        QTest::addColumn<int>("ptzCap");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("expected");
        // Directions are numbered counter-clockwise in steps of 11.25 degrees whatever the
        // camera's count is: 0 is right, 8 up, 16 left and 24 down.
        QTest::newRow("4: straight up") << 4 << 0 << AtAngle(90) << 8;
        // With 4 directions a sector reaches 45 degrees to either side of its axis, so 44 and 46
        // fall on different sides of the border.
        QTest::newRow("4: 44 degrees is right") << 4 << 0 << AtAngle(44) << 0;
        QTest::newRow("4: 46 degrees is up") << 4 << 0 << AtAngle(46) << 8;
        QTest::newRow("4: exactly right") << 4 << 0 << AtAngle(0) << 0;
        // -10 degrees is 350, so the right sector has to wrap around past 0.
        QTest::newRow("4: just below right") << 4 << 0 << AtAngle(-10) << 0;
        QTest::newRow("4: down") << 4 << 0 << AtAngle(270) << 24;
        // With 2 directions the capability picks the axis. With 2 only above or below the centre
        // counts, and with 0 only left or right.
        QTest::newRow("2 tilt: above left") << 2 << 2 << AtAngle(170) << 8;
        QTest::newRow("2 tilt: above right") << 2 << 2 << AtAngle(10) << 8;
        QTest::newRow("2 tilt: below right") << 2 << 2 << AtAngle(-10) << 24;
        QTest::newRow("2 tilt: below left") << 2 << 2 << AtAngle(190) << 24;
        QTest::newRow("2 pan: upper left") << 2 << 0 << AtAngle(120) << 16;
        QTest::newRow("2 pan: upper right") << 2 << 0 << AtAngle(60) << 0;
        QTest::newRow("8: 45 degrees") << 8 << 0 << AtAngle(45) << 4;
        // With 8 directions the border between right and the diagonal is at 22.5 degrees, between
        // this row and the next.
        QTest::newRow("8: 20 degrees") << 8 << 0 << AtAngle(20) << 0;
        QTest::newRow("8: 25 degrees") << 8 << 0 << AtAngle(25) << 4;
        QTest::newRow("32: 180 degrees") << 32 << 0 << AtAngle(180) << 16;
        QTest::newRow("32: 11.25 degrees") << 32 << 0 << AtAngle(11.25) << 1;
        // 357 degrees is nearest to step 32, which has to come out as 0 again.
        QTest::newRow("32: just under 360") << 32 << 0 << AtAngle(-3) << 0;
        QTest::newRow("other count: none") << 5 << 0 << AtAngle(90) << int(PTZ_NO_DIRECTION);
        // 16 is refused like 5 although it would divide the circle evenly.
        QTest::newRow("16: none") << 16 << 0 << AtAngle(0) << int(PTZ_NO_DIRECTION);
    }
    void sectors()
    {
        QFETCH(int, directions);
        QFETCH(int, ptzCap);
        QFETCH(QPoint, pos);
        QFETCH(int, expected);
        QCOMPARE(PtzSectorDirection(pos, QSize(1000, 1000), directions, ptzCap), expected);
    }

    // A press and a release within 200 ms: the start goes out 200 ms after the press and
    // the stop after it, never before; a double click sends nothing at all.
    void delayedPressOrder()
    {
        Overlay o(true);
        QSignalSpy spy(o.ptz, &UlvoOsdPtzProcessor::SigPtzRequest);
        const QPoint up(320, 50);
        // The direction follows the pointer's moves, so the pointer goes to the upper sector
        // before it is pressed.
        Mouse(o.ptz, QEvent::MouseMove, up);
        QElapsedTimer clock;
        // The clock starts before the press, so the measured time can never be shorter than the
        // real delay.
        clock.start();
        Mouse(o.ptz, QEvent::MouseButtonPress, up);
        Mouse(o.ptz, QEvent::MouseButtonRelease, up);
        // The event loop has not run since the press, so both the start and the stop must still be
        // held back.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 2);
        QVERIFY(clock.elapsed() >= UlvoOsdPtzProcessor::PENDING_MS);
        // The arguments are the direction and whether the movement starts. The extra parentheses
        // keep the macro from splitting at the comma.
        QCOMPARE(spy.at(0), (QList<QVariant>{8, true}));
        QCOMPARE(spy.at(1), (QList<QVariant>{8, false}));
    }
    void doubleClickSendsNothing()
    {
        Overlay o(true);
        QSignalSpy spy(o.ptz, &UlvoOsdPtzProcessor::SigPtzRequest);
        const QPoint left(10, 240);
        Mouse(o.ptz, QEvent::MouseMove, left);
        // This is the order in which Qt reports a double click: press, release, double click,
        // release.
        Mouse(o.ptz, QEvent::MouseButtonPress, left);
        Mouse(o.ptz, QEvent::MouseButtonRelease, left);
        Mouse(o.ptz, QEvent::MouseButtonDblClick, left);
        Mouse(o.ptz, QEvent::MouseButtonRelease, left);
        // Twice the delay gives a start that was wrongly left pending time to show up.
        QTest::qWait(UlvoOsdPtzProcessor::PENDING_MS * 2);
        // The double click's own release stops whatever moved; no start ever went out.
        for (const QList<QVariant>& call : spy)
            QCOMPARE(call.at(1).toBool(), false);
    }

    // Two starts never go out less than 500 ms apart; the stop is never held back.
    void startThrottle()
    {
        Overlay o(false);
        QSignalSpy spy(o.ptz, &UlvoOsdPtzProcessor::SigPtzRequest);
        const QPoint right(630, 240);
        Mouse(o.ptz, QEvent::MouseMove, right);
        Mouse(o.ptz, QEvent::MouseButtonPress, right);
        Mouse(o.ptz, QEvent::MouseButtonRelease, right);
        // The second press comes well inside the 500 ms, so its start is missing from the count
        // below, while the stop between the two presses went out at once.
        Mouse(o.ptz, QEvent::MouseButtonPress, right);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0), (QList<QVariant>{0, true}));
        QCOMPARE(spy.at(1), (QList<QVariant>{0, false}));
    }

    // A change of direction inside the throttle window goes out when it ends, and only
    // for a camera that pans and tilts continuously.
    void newDirectionAfterThrottle_data()
    {
        QTest::addColumn<int>("contCap");
        QTest::addColumn<int>("starts");
        QTest::newRow("continuous camera") << 3 << 2;
        QTest::newRow("stepping camera") << 1 << 1;
    }
    // The start to the right goes out with the press. Moving to the upper sector sends nothing at
    // first, and after the throttle a continuous camera gets the new start without a stop in
    // between.
    void newDirectionAfterThrottle()
    {
        QFETCH(int, contCap);
        QFETCH(int, starts);
        Overlay o(false, 4, contCap);
        QSignalSpy spy(o.ptz, &UlvoOsdPtzProcessor::SigPtzRequest);
        Mouse(o.ptz, QEvent::MouseMove, QPoint(630, 240));
        Mouse(o.ptz, QEvent::MouseButtonPress, QPoint(630, 240));
        Mouse(o.ptz, QEvent::MouseMove, QPoint(320, 10));
        QCOMPARE(spy.count(), 1);
        // The extra 200 ms allow for a timer that fires late.
        QTest::qWait(UlvoOsdPtzProcessor::START_THROTTLE_MS + 200);
        QCOMPARE(spy.count(), starts);
        // The stepping camera has only one call, so reading a second one would run past the end of
        // the list.
        if (starts == 2)
            QCOMPARE(spy.at(1), (QList<QVariant>{8, true}));
    }

    // A camera without directions keeps no direction as the pointer moves.
    void noDirectionsMeansNoDirection()
    {
        Overlay o(false, 0);
        Mouse(o.ptz, QEvent::MouseMove, QPoint(630, 240));
        QCOMPARE(o.ptz->GetCurrentDirection(), -1);
    }

    void absMapping_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("level");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("640x480 unzoomed") << QSize(640, 480) << 1 << QPoint(100, 200) << QPoint(100, 200);
        // The result is a point in a 640 x 480 frame whose centre counts as (319, 239). Level 5
        // magnifies twice, so 100 pixels right of the centre become 50: 319 + 50 = 369.
        QTest::newRow("level 5 halves the offset") << QSize(640, 480) << 5 << QPoint(419, 239) << QPoint(369, 239);
        QTest::newRow("level 5 left and up") << QSize(640, 480) << 5 << QPoint(219, 139) << QPoint(269, 189);
        QTest::newRow("twice the frame") << QSize(1280, 960) << 1 << QPoint(640, 480) << QPoint(320, 240);
        // 939 is 300 right of the centre 639. Half of that fits the 640 wide frame, and level 3
        // magnifies 1.5 times: 300 / 2 / 1.5 = 100, and 319 + 100 = 419.
        QTest::newRow("level 3 on 1280x960") << QSize(1280, 960) << 3 << QPoint(939, 479) << QPoint(419, 239);
        // The overlay is half the frame's size, so the point is only doubled and level 0 adds no
        // scaling of its own.
        QTest::newRow("level 0 counts as unzoomed") << QSize(320, 240) << 0 << QPoint(160, 120) << QPoint(320, 240);
    }
    void absMapping()
    {
        QFETCH(QSize, size);
        QFETCH(int, level);
        QFETCH(QPoint, click);
        QFETCH(QPoint, expected);
        Overlay o(false);
        // Size and level change after the overlay is built, so the mapping has to use the values
        // current at the click.
        o.osd->resize(size);
        o.tile.zoomLevel = level;
        QCOMPARE(o.abs->MapPoint(click), expected);
    }

    // A click sends the mapped point; on a collapsed overlay nothing moves and nothing breaks.
    void absClick()
    {
        Overlay o(false);
        // Listening on the overlay also proves that the processor's request is passed on.
        QSignalSpy spy(o.osd, &UlvoOsdPanel::SigAbsRequest);
        Mouse(o.abs, QEvent::MouseButtonPress, QPoint(320, 240));
        Mouse(o.abs, QEvent::MouseButtonRelease, QPoint(320, 240));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(320, 240));
        // With no width or height there is nothing to scale by, so the click must be dropped and
        // the count stay at 1.
        o.osd->resize(0, 0);
        Mouse(o.abs, QEvent::MouseButtonPress, QPoint(0, 0));
        Mouse(o.abs, QEvent::MouseButtonRelease, QPoint(0, 0));
        QCOMPARE(spy.count(), 1);
    }
    void absDelayedDoubleClick()
    {
        Overlay o(true);
        QSignalSpy spy(o.abs, &UlvoOsdAbsPosProcessor::SigAbsRequest);
        Mouse(o.abs, QEvent::MouseButtonPress, QPoint(20, 20));
        Mouse(o.abs, QEvent::MouseButtonRelease, QPoint(20, 20));
        Mouse(o.abs, QEvent::MouseButtonDblClick, QPoint(20, 20));
        Mouse(o.abs, QEvent::MouseButtonRelease, QPoint(20, 20));
        QTest::qWait(UlvoOsdAbsPosProcessor::PENDING_MS * 2);
        QCOMPARE(spy.count(), 0);
        // A single click after the double click must work again, which shows that the cancelled
        // one left no state behind.
        Mouse(o.abs, QEvent::MouseButtonPress, QPoint(20, 20));
        Mouse(o.abs, QEvent::MouseButtonRelease, QPoint(20, 20));
        QTRY_COMPARE(spy.count(), 1);
    }
    // The absolute-position mode holds a locked right: the zoom's equal priority cannot take it.
    void absModeLocksControl()
    {
        Overlay o(false);
        o.abs->SlotSetAbsMode(true);
        QCOMPARE(o.osd->GetCurrentHolder(), o.abs);
        QVERIFY(!o.zoom->TakeControlRight(false));
        QCOMPARE(o.osd->GetCurrentHolder(), o.abs);
        // Leaving the mode gives the right up. Who holds it next is left open.
        o.abs->SlotSetAbsMode(false);
        QVERIFY(o.osd->GetCurrentHolder() != o.abs);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("zoomIn");
        QTest::newRow("119 does nothing") << 119 << 0 << false;
        QTest::newRow("-119 does nothing") << -119 << 0 << false;
        QTest::newRow("120 zooms in") << 120 << 1 << true;
        QTest::newRow("-120 zooms out") << -120 << 1 << false;
        // Two notches in one event count as one request, and a turn below 120 counts as none.
        QTest::newRow("240 is one request") << 240 << 1 << true;
    }
    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(int, requests);
        QFETCH(bool, zoomIn);
        // With this fixture's camera abilities the wheel asks the camera to zoom; wheelZoomsTile
        // covers the case where the tile zooms instead.
        Overlay o(false);
        QSignalSpy spy(o.zoom, &UlvoOsdZoomProcessor::SigZoomRequest);
        Wheel(o.zoom, delta);
        QCOMPARE(spy.count(), requests);
        if (requests)
            QCOMPARE(spy.at(0).at(0).toBool(), zoomIn);
    }

    // Zooming the tile hands the right to the zoom processor, whose drags pan the tile;
    // back at level 1 it gives the right back.
    void zoomFollowsTileLevel()
    {
        Overlay o(false);
        // The signal is sent by hand and the tile's own zoomLevel is left alone, so the level in
        // the signal has to be enough.
        emit o.tile.SigAfterDigitalZoom(3);
        QCOMPARE(o.osd->GetCurrentHolder(), o.zoom);
        Mouse(o.zoom, QEvent::MouseButtonPress, QPoint(10, 10));
        Mouse(o.zoom, QEvent::MouseMove, QPoint(15, 12));
        Mouse(o.zoom, QEvent::MouseMove, QPoint(14, 12));
        Mouse(o.zoom, QEvent::MouseButtonRelease, QPoint(14, 12));
        Mouse(o.zoom, QEvent::MouseMove, QPoint(30, 30));
        // A step is the old point minus the new one: from (10, 10) to (15, 12) gives (-5, -2),
        // then back to (14, 12) gives (1, 0). The move after the release adds nothing.
        QCOMPARE(o.tile.zoomDrags, (QList<QPoint>{QPoint(-5, -2), QPoint(1, 0)}));
        emit o.tile.SigAfterDigitalZoom(1);
        QVERIFY(o.osd->GetCurrentHolder() != o.zoom);
    }
    void wheelZoomsTile()
    {
        Overlay o(false);
        // Without any camera ability the wheel falls to the tile. The overlay was configured with
        // the old abilities, so it has to be told to read them again.
        o.tile.info.PtzCap = 0;
        o.osd->RefreshMediaInfo();
        Wheel(o.zoom, 120);
        QCOMPARE(o.tile.zoomLevel, 2);
    }

    // One-pixel moves accumulate; the drag reaches the tile's dewarp view.
    void dragAccumulates()
    {
        Overlay o(false);
        QSignalSpy begin(&o.tile, &FakeTile::SigDragBegin);
        QSignalSpy end(&o.tile, &FakeTile::SigDragEnd);
        // A move before the press must not begin a drag.
        Mouse(o.drag, QEvent::MouseMove, QPoint(50, 50));
        Mouse(o.drag, QEvent::MouseButtonPress, QPoint(100, 100));
        // The press alone takes the control right, before anything has moved.
        QCOMPARE(o.osd->GetCurrentHolder(), o.drag);
        Mouse(o.drag, QEvent::MouseMove, QPoint(101, 100));
        Mouse(o.drag, QEvent::MouseMove, QPoint(101, 101));
        Mouse(o.drag, QEvent::MouseMove, QPoint(102, 101));
        Mouse(o.drag, QEvent::MouseMove, QPoint(102, 97));
        Mouse(o.drag, QEvent::MouseButtonRelease, QPoint(102, 97));
        Mouse(o.drag, QEvent::MouseMove, QPoint(150, 150));
        // Offsets of (1, 0) and (1, 1) from the press are held back, and (2, 1) goes out as one
        // step. Counting then starts afresh at (102, 101), so the jump to (102, 97) is sent as (0,
        // -4). The sign is new minus old, the reverse of the zoom's panning.
        QCOMPARE(o.tile.dewarpDrags, (QList<QPoint>{QPoint(2, 1), QPoint(0, -4)}));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        // The release ends the drag and gives the right back, so the last move above finds no drag
        // to continue.
        QVERIFY(o.osd->GetCurrentHolder() != o.drag);
    }
};

// Like the other Run functions it is called by main after the QApplication exists, and its result
// is added to the count of failures.
int RunProcessorTests(int argc, char** argv)
{
    TestOsdProcessors test;
    return RunTestObject(&test, argc, argv);
}

#include "TestOsdProcessors.moc"
