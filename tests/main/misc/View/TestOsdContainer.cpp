// The tile frame under its overlay: digital-zoom steps and their signal, fisheye zoom
// steps and drags, and when the overlay may run.
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include <QSignalSpy>
#include <QtTest>

namespace {
// A frame with an engine player that can be made to look playing.
class PlayingTile : public UlvoOsdPanelContainer
{
public:
    // Overriding the virtual getter is how the frame finds the player. With withPlayer off the
    // tile behaves as one without a player, while the player object itself stays alive and keeps
    // its state.
    CMediaPlayer* GetPlayer() override { return withPlayer ? &player : nullptr; }
    UlvoMpeg4Player player;
    bool withPlayer = true;
};
} // namespace

class TestOsdContainer : public QObject
{
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void panEmitsNothing();
    void resetAndDisable();
    void fisheyeZoomStopsAtLimits();
    void dewarpDrag_data();
    void dewarpDrag();
    void osdNeedsFocusAndPlayer();
    void fisheyeOsdDrawsTheSourceViews();
};

void TestOsdContainer::zoomSteps_data()
{
    QTest::addColumn<QList<int>>("steps"); // > 0 set level, 100 zoom in, -100 zoom out
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<int>("level");
    QTest::newRow("first level 1 applies") << QList<int>{1} << QList<int>{1} << 1;
    // Setting the level that is already in force is no change, so the second call stays silent.
    QTest::newRow("same level twice emits once") << QList<int>{1, 1} << QList<int>{1} << 1;
    QTest::newRow("in at 61 stays") << QList<int>{61, 100} << QList<int>{61} << 61;
    QTest::newRow("out at 1 stays") << QList<int>{1, -100} << QList<int>{1} << 1;
    // The level is limited before it is reported: 90 becomes 61, and the signal carries 61.
    QTest::newRow("above 61 is 61") << QList<int>{90} << QList<int>{61} << 61;
    // Set to 3, in to 4, out to 3: one signal for each real change.
    QTest::newRow("in and out") << QList<int>{3, 100, -100} << QList<int>{3, 4, 3} << 3;
}

void TestOsdContainer::zoomSteps()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, emitted);
    QFETCH(int, level);
    UlvoOsdPanelContainer tile;
    QSignalSpy spy(&tile, &UlvoOsdPanelContainer::SigAfterDigitalZoom);
    for (int step : steps) {
        // 100 and -100 are markers for a step in or out, so a row cannot use them as levels to
        // set.
        if (step == 100 || step == -100)
            tile.SlotDigitalZoom(step > 0);
        else
            tile.SetDigitalZoomLevel(step);
    }
    QList<int> got;
    for (const QList<QVariant>& args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
    // This tile has no player, so the level has to be remembered by the frame itself.
    QCOMPARE(tile.GetStoredZoomLevel(), level);
}

void TestOsdContainer::panEmitsNothing()
{
    PlayingTile tile;
    // The player is never initialised here, so it gets its geometry by hand. Display and video
    // have the same size, which leaves the zoom as the only scaling.
    tile.player.SetDisplayRect(QRect(0, 0, 1920, 1080));
    tile.player.SetVideoSize(1920, 1080);
    // Zooming comes before the drag because a picture shown whole leaves no room to pan.
    tile.SetDigitalZoomLevel(5);
    QCOMPARE(tile.GetDigitalZoomLevel(), 5);
    const QRect before = tile.player.GetShowRect();
    // Connected after the level was set, so the signal of that zoom is not counted.
    QSignalSpy spy(&tile, &UlvoOsdPanelContainer::SigAfterDigitalZoom);
    tile.SlotGragZoomRect(QPoint(40, 0));
    QCOMPARE(spy.count(), 0);
    // The shown part did move, which proves that the silent spy is not merely the result of a drag
    // that did nothing.
    QVERIFY(tile.player.GetShowRect() != before);
    QCOMPARE(tile.GetStoredZoomLevel(), 5);
}

void TestOsdContainer::resetAndDisable()
{
    UlvoOsdPanelContainer tile;
    tile.SetDigitalZoomLevel(7);
    QSignalSpy spy(&tile, &UlvoOsdPanelContainer::SigAfterDigitalZoom);
    tile.EnableDigitalZoom(false);
    tile.EnableDigitalZoom(true);
    tile.ResetDigitalZoom();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    // Disabling reports 0 but keeps the stored 7, so enabling can report 7 again. Only the reset
    // really drops the level.
    QCOMPARE(spy.at(1).at(0).toInt(), 7);
    QCOMPARE(spy.at(2).at(0).toInt(), 0);
    QCOMPARE(tile.GetStoredZoomLevel(), 0);
    // Without a player a drag zoom answers level 1.
    QCOMPARE(tile.DragZoom(QPoint(1, 1), QPoint(5, 5)), 1);
}

void TestOsdContainer::fisheyeZoomStopsAtLimits()
{
    UlvoOsdPanelContainer tile;
    // The tile hands out its own record, so writing through this pointer sets up the views that
    // the zoom steps work on.
    FisheyeMultiViewInfo* views = tile.GetFisheyeView();
    views->m_nRegionType = DEWARP_REGION;
    views->m_nViewCount = 2;
    views->m_Views[0].Set(DEWARP_REGION, QPoint(300, 300), 45);
    views->m_Views[1].Set(DEWARP_PANORAMA, QPoint(500, 250), 30);
    QSignalSpy spy(&tile, &UlvoOsdPanelContainer::SigFisheyeZoomChanged);
    tile.StepFisheyeRegionZoom(true);
    QCOMPARE(views->m_Views[0].m_nZoom, 50);
    // Only the region view follows the step from 45 to 50. The panorama view keeps its 30 although
    // it lies within the view count.
    QCOMPARE(views->m_Views[1].m_nZoom, 30);
    // 50 is the upper limit, so the next step in changes nothing and the count stays at 1.
    QVERIFY(tile.IsFisheyeZoomAtLimit(true));
    tile.StepFisheyeRegionZoom(true);
    QCOMPARE(spy.count(), 1);
    // Six steps of 5 lead from 50 down to 20. The other four find the limit and emit nothing, so
    // the total is 1 + 6 = 7.
    for (int i = 0; i < 10; ++i)
        tile.StepFisheyeRegionZoom(false);
    QCOMPARE(views->m_Views[0].m_nZoom, 20);
    QCOMPARE(spy.count(), 7);
}

void TestOsdContainer::dewarpDrag_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("dewarpType");
    QTest::addColumn<int>("mount");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("moved");
    // The drag is subtracted from the point: 500 - 30 = 470 and 500 + 20 = 520. Mount 1 is the
    // wall and mount 0 the ceiling.
    QTest::newRow("wall moves against the drag") << QPoint(500, 500) << 0 << 1 << QPoint(30, -20) << QPoint(470, 520);
    QTest::newRow("wall panorama moves only up and down")
        << QPoint(500, 500) << 1 << 1 << QPoint(30, -20) << QPoint(500, 520);
    // Both coordinates are limited to 0 to 1000: 990 + 50 = 1040 becomes 1000, and 10 - 50 = -40
    // becomes 0.
    QTest::newRow("wall stays in the frame") << QPoint(990, 10) << 0 << 1 << QPoint(-50, 50) << QPoint(1000, 0);
    // The point lies 200 right of the centre (500, 500). The downward drag of 10 is turned into a
    // move away from the centre, to 210.
    QTest::newRow("ceiling right of centre turns with the drag")
        << QPoint(700, 500) << 0 << 0 << QPoint(0, 10) << QPoint(710, 500);
    // The result is (232, -92) from the centre, about 249.6 away: the point slides round the
    // circle and does not leave it.
    QTest::newRow("ceiling panorama keeps radius 250")
        << QPoint(750, 500) << 1 << 0 << QPoint(100, 0) << QPoint(732, 408);
    // A point on the centre has no direction from it, so no angle can be worked out. It has to
    // come back unchanged.
    QTest::newRow("panorama on the centre stays") << QPoint(500, 500) << 6 << 2 << QPoint(0, 0) << QPoint(500, 500);
    QTest::newRow("unknown mount does nothing") << QPoint(100, 100) << 0 << 3 << QPoint(10, 10) << QPoint(100, 100);
}

void TestOsdContainer::dewarpDrag()
{
    QFETCH(QPoint, centre);
    QFETCH(int, dewarpType);
    QFETCH(int, mount);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, moved);
    const QPoint got = UlvoOsdPanelContainer::MoveDewarpPoint(centre, dewarpType, mount, delta.x(), delta.y());
    QCOMPARE(got, moved);
    // Whole-number coordinates cannot lie exactly on the circle, so the radius may be off by up to
    // 2.
    if (dewarpType == 1 && mount == 0) {
        const QPoint d = got - QPoint(500, 500);
        QVERIFY(qAbs(std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y()) - 250) <= 2);
    }
}

void TestOsdContainer::osdNeedsFocusAndPlayer()
{
    QWidget parent;
    PlayingTile tile;
    // The parent must be declared before the tile. Locals are destroyed in reverse order, so the
    // tile leaves its parent first; the other way round the parent would delete an object on the
    // stack.
    tile.setParent(&parent);
    QVERIFY(tile.player.Init(&parent, QRect(0, 0, 320, 240), QString(), MediaInfo(), 0, nullptr, 1, nullptr, true));
    auto* osd = new UlvoOsdPanel(&tile, {}, {}, true);
    osd->ConfigOsdPanel(&tile, UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_ICONS);
    QCOMPARE(tile.GetOsdPanel(), osd);
    // A stopped player keeps the overlay off, focused or not.
    tile.SetFocused(true);
    QVERIFY(!osd->IsMouseAreaEnabled());
    // The same focus call is repeated with no player at all, which must keep the overlay off and
    // must not use a null pointer.
    tile.withPlayer = false;
    tile.SetFocused(true);
    QVERIFY(!osd->IsMouseAreaEnabled());
    delete osd;
    // The tile has to forget a deleted overlay, or its getter would return a dangling pointer.
    QVERIFY(!tile.GetOsdPanel());
}

void TestOsdContainer::fisheyeOsdDrawsTheSourceViews()
{
    // This tile carries the overlay; the dewarped one below owns the views whose outlines are
    // drawn on it.
    PlayingTile original;
    original.resize(400, 400);
    auto* osd = new UlvoOsdPanel(&original, {}, {}, false);
    osd->ConfigOsdPanel(&original, UlvoOsdPanel::FEATURE_FISHEYE);
    PlayingTile dewarped;
    dewarped.GetFisheyeView()->SetRegionType(DEWARP_QUAD_VIEW);
    original.ConnectFisheyeOsd(&dewarped);
    UlvoOsdFisheyePanel* panel = osd->GetFisheyePanel();
    // Connecting the two tiles also puts the fisheye panel into its auto-hide mode.
    QCOMPARE(panel->GetMode(), UlvoOsdFisheyePanel::MODE_AUTO_HIDE);
    // A drag on the outlines updates the dewarped tile, which reports its regions back.
    QSignalSpy updated(&dewarped, &UlvoOsdPanelContainer::SigFisheyeRegionUpdated);
    // Emitting the panel's signal by hand takes the place of a mouse drag.
    emit panel->SigRegionOsdDragged();
    QCOMPARE(updated.count(), 1);
    // Connecting again does not double the connection.
    original.ConnectFisheyeOsd(&dewarped);
    emit panel->SigRegionOsdDragged();
    // One more update gives 2. A doubled connection would have added two and given 3.
    QCOMPARE(updated.count(), 2);
}

QObject* NewTestOsdContainer()
{
    return new TestOsdContainer;
}
#include "TestOsdContainer.moc"
