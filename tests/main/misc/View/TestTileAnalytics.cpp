// The tile frame's analytics: the setting record, how a setting configures the embedded
// controller (restarting a running analysis), start and stop through the player's
// picture hook, the zoom level and the dewarped-region test.
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include <QtTest>

namespace {
// A tile frame with an engine player, as the tiles give it.
class PlayerTile : public UlvoOsdPanelContainer
{
public:
    // Returning null makes the frame act as if it had no player, without destroying the player or
    // its state.
    CMediaPlayer* GetPlayer() override { return withPlayer ? &player : nullptr; }
    UlvoMpeg4Player player;
    bool withPlayer = true;
};

// Object size 9, dwell 12 and sensitivity 2 all differ from the record's defaults of 2, 5 and 1,
// so a value that was not passed on is easy to tell from one that was.
TileAnalyticsSetting Setting(int type, QString zone = QString())
{
    TileAnalyticsSetting s;
    s.Enabled = 1;
    s.Type = type;
    s.ObjectSize = 9;
    s.DwellSec = 12;
    s.Sensitivity = 2;
    s.strRegion = std::move(zone);
    return s;
}
} // namespace

class TestTileAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void SettingDefaults();
    void SettingConfiguresController_data();
    void SettingConfiguresController();
    void StartAndStopThroughHook();
    void SettingRestartsAnalysis();
    void ZoomLevel_data();
    void ZoomLevel();
    void FisheyeRegionView();
};

void TestTileAnalytics::SettingDefaults()
{
    const TileAnalyticsSetting s;
    QCOMPARE(int(s.Enabled), 0);
    QCOMPARE(s.DwellSec, 5);
    QCOMPARE(s.ObjectSize, 2);
    QCOMPARE(s.Extra, 0);
    QCOMPARE(s.Sensitivity, 1);
    QCOMPARE(s.Type, 0);
    QVERIFY(s.strRegion.isEmpty());
    // The plain frame has no player. Media info then comes back empty, and starting and stopping
    // answer false.
    UlvoOsdPanelContainer tile;
    QCOMPARE(tile.GetAnalyticsSetting()->DwellSec, 5);
    QVERIFY(!tile.GetPlayer());
    QCOMPARE(tile.GetMediaInfo().CamId, 0);
    QVERIFY(!tile.StartAnalytics());
    QVERIFY(!tile.StopAnalytics());
}

void TestTileAnalytics::SettingConfiguresController_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("analyticsType");
    QTest::addColumn<int>("editMode");
    QTest::addColumn<int>("objectSize");
    QTest::addColumn<int>("dwell");
    QTest::newRow("motion") << 1 << 1 << 1 << 2 << 0;
    QTest::newRow("missing object") << 2 << 2 << 1 << 2 << 0;
    // This is the only type that takes the setting's object size of 9; the other rows stay at 2.
    QTest::newRow("foreign object with its box") << 3 << 3 << 3 << 9 << 0;
    QTest::newRow("occlusion") << 4 << 4 << 0 << 2 << 0;
    QTest::newRow("focus lost") << 5 << 5 << 0 << 2 << 0;
    // Dwell time matters for loitering only, so the 12 seconds arrive here and the other rows show
    // 0.
    QTest::newRow("loitering quadrilateral") << 6 << 6 << 8 << 2 << 12;
    // A type that tiles do not offer leaves the controller with type 0 and no detector, just as
    // none does.
    QTest::newRow("tally counter is not a tile type") << 7 << 0 << 0 << 2 << 0;
    QTest::newRow("none") << 0 << 0 << 0 << 2 << 0;
}

void TestTileAnalytics::SettingConfiguresController()
{
    QFETCH(int, type);
    QFETCH(int, analyticsType);
    QFETCH(int, editMode);
    QFETCH(int, objectSize);
    QFETCH(int, dwell);
    UlvoOsdPanelContainer tile;
    tile.SetAnalyticsSetting(Setting(type, QStringLiteral("1,2,3")));
    ImgAnalytics* a = tile.GetImgAnalytics();
    QCOMPARE(a->GetAnalyticsType(), analyticsType);
    // A detector exists exactly when the resulting type is not 0.
    QCOMPARE(a->HasDetector(), analyticsType != 0);
    QCOMPARE(a->GetEditMode(), editMode);
    QCOMPARE(a->GetObjectSizePercent(), objectSize);
    QCOMPARE(a->GetDwellSeconds(), dwell);
    // Sensitivity and region reach the controller for all types in the table, even those that give
    // no detector.
    QCOMPARE(a->GetSensitivity(), 2);
    QCOMPARE(a->GetRegionString(), QStringLiteral("1,2,3"));
    // The tile keeps the setting as given: type 7 is still 7 here although the controller was set
    // to 0.
    QCOMPARE(tile.GetAnalyticsSetting()->Type, type);
}

void TestTileAnalytics::StartAndStopThroughHook()
{
    QWidget parent;
    PlayerTile tile;
    // The parent widget is declared before the tile that owns the player, so it outlives the
    // player that was initialised with it.
    QVERIFY(tile.player.Init(&parent, QRect(0, 0, 320, 240), QString(), MediaInfo(), 0, nullptr, 1, nullptr, true));
    // Player and controller are both initialised before the start, which joins the two.
    QVERIFY(tile.GetImgAnalytics()->Init(&tile, ImgAnalytics::USAGE_LIVE));
    tile.SetAnalyticsSetting(Setting(1));
    QVERIFY(tile.StartAnalytics());
    // Starting puts the controller into the player's picture hook. The cast gives QCOMPARE two
    // pointers of the same type and takes care of any base class offset.
    QCOMPARE(tile.player.GetMediaDataProcess(), static_cast<CMediaDataProcess*>(tile.GetImgAnalytics()));
    QCOMPARE(tile.GetImgAnalytics()->GetState(), int(ImgAnalytics::STATE_ANALYSING));
    QVERIFY(tile.StopAnalytics());
    // Stopping must empty the hook as well, or the player would go on holding a controller that no
    // longer analyses.
    QVERIFY(!tile.player.GetMediaDataProcess());
    QCOMPARE(tile.GetImgAnalytics()->GetState(), int(ImgAnalytics::STATE_IDLE));
}

void TestTileAnalytics::SettingRestartsAnalysis()
{
    QWidget parent;
    PlayerTile tile;
    QVERIFY(tile.player.Init(&parent, QRect(0, 0, 320, 240), QString(), MediaInfo(), 0, nullptr, 1, nullptr, true));
    QVERIFY(tile.GetImgAnalytics()->Init(&tile, ImgAnalytics::USAGE_LIVE));
    tile.SetAnalyticsSetting(Setting(1));
    tile.SetAnalyticsMode(ImgAnalytics::SHOW_BOXES | ImgAnalytics::SHOW_TRACKS);
    // The two flags are joined as bits and together make 6.
    QCOMPARE(tile.GetImgAnalytics()->GetMode(), 6);
    QVERIFY(tile.StartAnalytics());
    // Changes the mode behind the tile's back. If 6 returns after the restart, the tile must have
    // passed on its own remembered mode.
    tile.GetImgAnalytics()->SetMode(0);
    // Type 5 replaces the running type 1, so the controller's type shows that the new setting
    // arrived during the restart.
    tile.SetAnalyticsSetting(Setting(5));
    // Stopped, reconfigured, and started again with the tile's mode.
    QCOMPARE(tile.GetImgAnalytics()->GetAnalyticsType(), 5);
    QCOMPARE(tile.GetImgAnalytics()->GetState(), int(ImgAnalytics::STATE_ANALYSING));
    QCOMPARE(tile.GetImgAnalytics()->GetMode(), 6);
    QCOMPARE(tile.player.GetMediaDataProcess(), static_cast<CMediaDataProcess*>(tile.GetImgAnalytics()));
    // A setting given while idle does not start anything.
    QVERIFY(tile.StopAnalytics());
    // The restart depends on an analysis that was running before. This one was stopped, so the
    // setting is taken over and the hook stays empty.
    tile.SetAnalyticsSetting(Setting(1));
    QCOMPARE(tile.GetImgAnalytics()->GetState(), int(ImgAnalytics::STATE_IDLE));
    QVERIFY(!tile.player.GetMediaDataProcess());
}

void TestTileAnalytics::ZoomLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("dragTo");
    QTest::addColumn<int>("reported");
    QTest::newRow("not zoomed") << 1 << QPoint() << 1;
    QTest::newRow("level 5") << 5 << QPoint() << 5;
    // Level 0 is a marker for zooming by a drag. It runs from (900, 500) to (904, 520), only 4 by
    // 20 pixels, and the tile must report the level that results in the player.
    QTest::newRow("drag to a fifteenth") << 0 << QPoint(904, 520) << 57;
}

void TestTileAnalytics::ZoomLevel()
{
    QFETCH(int, level);
    QFETCH(QPoint, dragTo);
    QFETCH(int, reported);
    PlayerTile tile;
    // Display and video size are set before zooming, since this player is never initialised and
    // the drag has to be mapped from one to the other.
    tile.player.SetDisplayRect(QRect(0, 0, 1920, 1080));
    tile.player.SetVideoSize(1920, 1080);
    if (level > 0)
        tile.player.SetZoomLevel(level);
    else
        tile.player.DragZoom(QPoint(900, 500), dragTo);
    QCOMPARE(tile.GetDigitalZoomLevel(), reported);
    tile.withPlayer = false;
    // Without a player the answer is 1, the same as for a picture that is not zoomed, even though
    // the player object is still zoomed.
    QCOMPARE(tile.GetDigitalZoomLevel(), 1);
}

void TestTileAnalytics::FisheyeRegionView()
{
    QWidget parent;
    PlayerTile tile;
    MediaInfo info;
    QVERIFY(tile.player.Init(&parent, QRect(0, 0, 320, 240), QString(), info, 0, nullptr, 1, nullptr, true));
    // Default media info has neither lens, region type nor region, so this is an ordinary picture.
    QVERIFY(!tile.IsFisheyeDewarpView());
    // A dewarped region: a fisheye lens, a region type and a region of the camera.
    info.FisheyeParam.ParseLensParam(QStringLiteral(R"({"region_limit":0.5})"));
    info.FisheyeRegionType = 5;
    info.RegionId = 1;
    // The player is initialised again to take the changed media info; the copy edited here has no
    // effect on the tile before that.
    QVERIFY(tile.player.Init(&parent, QRect(0, 0, 320, 240), QString(), info, 0, nullptr, 1, nullptr, true));
    QVERIFY(tile.IsFisheyeDewarpView());
    QVERIFY(!tile.IsFisheyeOriginalView());
    // Lens and region type stay as they were, so this step shows that a region id of 0 alone ends
    // the dewarped view.
    info.RegionId = 0;
    QVERIFY(tile.player.Init(&parent, QRect(0, 0, 320, 240), QString(), info, 0, nullptr, 1, nullptr, true));
    QVERIFY(!tile.IsFisheyeDewarpView());
}

QObject* NewTestTileAnalytics()
{
    return new TestTileAnalytics;
}
#include "TestTileAnalytics.moc"
