// The stream-profile switcher of live tiles: which profile key 0 plays by home mode, tile
// size and events, the event hold and its timer, the camera's own addresses, and the
// second player that fails to start, and the player a switch leaves behind.
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr uint32_t kMotion = 1;
constexpr uint32_t kAudio = 2;
// The controller's own bit for a tile shown alone. It shares one word with the event bits, so it
// can be put in the trigger mask and is reported by GetEventBits like an event.
constexpr uint32_t kAlone = MultiStreamController::SHOWN_ALONE_BIT;

// Profile types 10, 20, 30 make the three live addresses tell apart.
MediaInfo Camera(bool advLive, bool byAuto, bool third = true)
{
    MediaInfo info;
    info.CamId = 5;
    info.IdOnHost = 5;
    info.HBId = 0;
    StmInfo& s = info.StmInfo;
    // Keys 1 to 3 go from the largest picture to the smallest. The size rule of the controller
    // depends on these resolutions, see bySize_data.
    s.profiles[1] = {30, 10, QSize(1920, 1080), QString()};
    s.profiles[2] = {15, 20, QSize(640, 360), QString()};
    s.profiles[3] = {10, 30, QSize(320, 180), QString()};
    s.defLiveProfile = 2;
    // Entry 0 is what key 0 plays and starts as a copy of the default profile, key 2. The copy has
    // to follow the assignment of profile 2, or entry 0 would be empty.
    s.profiles[0] = s.profiles[2];
    s.advLiveProfile = 1;
    // Motion is the one event in the mask, which lets maskedEventChangesNothing use kAudio as an
    // event that must not count.
    s.advLiveTrigEvt = int(kMotion);
    s.blThirdStream = third;
    s.blEnableAdvLive = advLive;
    s.blAdvLiveTrigAuto = byAuto;
    // Keeps the hold after an event short enough for the 3000 ms wait in eventHoldsThenReturns.
    s.advLiveMinDuration = 1;
    return info;
}

// Uses the same server 0 and camera id 5 as Camera, so two paths differ by the profile type alone
// and a comparison tells which profile was chosen.
QString PathOf(int type)
{
    return MakeLiveviewPath(0, 5, 5, type, false);
}

// A picture hook such as a tile's analytics sets on its player.
class NoteHook : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic*) override { return 1; }
    void OnPictureShown(VideoPic*) override {}
};

// Gives the same answer for any tile. The test changes the public flag between two calls to the
// controller, as if the user had opened or closed the single view.
class FakeWindow : public MultiStreamWindow
{
public:
    bool IsTileShownAlone(const QWidget*) const override { return alone; }
    bool alone = false;
};
} // namespace

// The server runs for all tests, while init and cleanup give each test function, and each of its
// data rows, a new parent and tile. Home mode lives in the global store and is therefore loaded
// again before each one.
class TestMultiStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void disabledPlaysDefault();
    void bySize_data();
    void bySize();
    void eventHoldsThenReturns();
    void maskedEventChangesNothing();
    void shownAloneReturnsAtOnce();
    void homeMode_data();
    void homeMode();
    void cameraOwnAddress_data();
    void cameraOwnAddress();
    void sameProfileStartsNothing();
    void failedSecondStreamRestoresPreviousKey();
    void switchedOutPlayerKeepsNoHook();

private:
    void LoadHomeMode(const QJsonObject& data);

    UlvoTestServer m_Server;
    QWidget* m_pParent = nullptr;
    // A child of m_pParent, which deletes it.
    UlvoOsdPanelContainer* m_pTile = nullptr;
};

void TestMultiStream::initTestCase()
{
    // Qt Test runs none of the tests when initTestCase fails. The login data below is set after
    // the start because it needs the port the server listens on.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestMultiStream::init()
{
    m_Server.Reset();
    // A row of homeMode leaves home mode on in the global store, and home mode comes before the
    // choice by size, so it is switched off here through a real load.
    LoadHomeMode(QJsonObject{{"on", false}});
    m_pParent = new QWidget;
    m_pParent->resize(1000, 800);
    m_pTile = new UlvoOsdPanelContainer(m_pParent);
    // Larger than profile 3 (320x180) but within profile 2 (640x360). Tests that need another
    // choice by size resize the tile themselves.
    m_pTile->resize(500, 300);
}

void TestMultiStream::cleanup()
{
    delete m_pParent;
    m_pParent = nullptr;
}

void TestMultiStream::LoadHomeMode(const QJsonObject& data)
{
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.HomeMode"},
                         {"method", "GetInfo"},
                         {"reply", QJsonObject{{"success", true}, {"data", data}}}});
    // The spy exists before Load is called, so the signal is caught however early it comes. The
    // wait also runs the event loop that the reply needs.
    QSignalSpy updated(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated);
    GlobalStore::GetHomeModeInfo()->Load(0);
    QVERIFY(updated.wait(5000));
}

void TestMultiStream::disabledPlaysDefault()
{
    MediaInfo info = Camera(false, false);
    MultiStreamController controller;
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QCOMPARE(controller.GetStreamPath(1), PathOf(20)); // not enabled: entry 0 whatever the key
    controller.EnableStreamSwitch(true);
    QCOMPARE(controller.GetStreamPath(0), PathOf(20));
    QCOMPARE(controller.GetStreamPath(1), PathOf(10));
    // The event is one the mask allows, but advanced live view is off in this camera, so neither
    // the bits nor the path change.
    controller.UpdateStreamByEvt(kMotion);
    QCOMPARE(controller.GetEventBits(), 0u);
    QCOMPARE(controller.GetStreamPath(0), PathOf(20));
}

// The choice takes the smallest profile that covers the tile. 300x170 fits in 320x180, so key 3
// plays with type 30; without a third stream the next one up is key 2. 600x300 fits in 640x360,
// and 800x600 exceeds it, which leaves key 1 with type 10.
void TestMultiStream::bySize_data()
{
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<bool>("third");
    QTest::addColumn<int>("type");
    QTest::newRow("small tile, third stream") << QSize(300, 170) << true << 30;
    QTest::newRow("small tile, no third stream") << QSize(300, 170) << false << 20;
    QTest::newRow("middle tile") << QSize(600, 300) << true << 20;
    QTest::newRow("tile larger than profile 2") << QSize(800, 600) << true << 10;
}

void TestMultiStream::bySize()
{
    QFETCH(QSize, tile);
    QFETCH(bool, third);
    QFETCH(int, type);
    MediaInfo info = Camera(true, true, third);
    // The tile gets its size before InitMultiStreamParam, since the path is checked right after
    // that call with no further resize.
    m_pTile->resize(tile);
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QCOMPARE(controller.GetStreamPath(0), PathOf(type));
    // Entry 0 keeps the default's type and takes the chosen resolution.
    QCOMPARE(info.StmInfo.profiles[0].type, 20);
}

void TestMultiStream::eventHoldsThenReturns()
{
    MediaInfo info = Camera(true, false);
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QSignalSpy loading(&controller, &MultiStreamController::SigShowLoading);
    controller.UpdateStreamByEvt(kMotion);
    QCOMPARE(controller.GetEventBits(), kMotion);
    QCOMPARE(controller.GetStreamPath(0), PathOf(10));
    QCOMPARE(info.StmInfo.profiles[0].resolution, QSize(1920, 1080));
    QCOMPARE(loading.count(), 1); // no main player: the switch ends at once
    QCOMPARE(loading.at(0).at(0).toBool(), false);
    // The end of the event does not change the stream at once. It starts the timer, and the larger
    // profile is held until that fires.
    controller.UpdateStreamByEvt(0);
    QVERIFY(controller.IsSwitchBackPending());
    controller.UpdateStreamByEvt(kMotion); // a new event stops the timer
    QVERIFY(!controller.IsSwitchBackPending());
    controller.UpdateStreamByEvt(0);
    // The timer fires only while events are processed, which this macro does as it waits.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.IsSwitchBackPending(), 3000);
    QCOMPARE(controller.GetStreamPath(0), PathOf(20));
    QCOMPARE(info.StmInfo.profiles[0].resolution, QSize(640, 360));
}

void TestMultiStream::maskedEventChangesNothing()
{
    MediaInfo info = Camera(true, false);
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QSignalSpy loading(&controller, &MultiStreamController::SigShowLoading);
    // The mask holds bit 1 and the event is bit 2, so nothing remains after masking: no switch, no
    // loading signal and no timer.
    controller.UpdateStreamByEvt(kAudio);
    QCOMPARE(controller.GetEventBits(), 0u);
    QCOMPARE(loading.count(), 0);
    QVERIFY(!controller.IsSwitchBackPending());
}

void TestMultiStream::shownAloneReturnsAtOnce()
{
    MediaInfo info = Camera(true, false);
    // The bit for a tile shown alone counts only when the mask contains it, so it is added to the
    // motion bit here.
    info.StmInfo.advLiveTrigEvt = int(kMotion | kAlone);
    FakeWindow window;
    window.alone = true;
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    // The window has to be known before InitMultiStreamParam, because the bit is expected right
    // after that call, without any event.
    controller.SetLiveviewWindow(&window);
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QCOMPARE(controller.GetEventBits(), kAlone);
    QCOMPARE(controller.GetStreamPath(0), PathOf(10));
    window.alone = false;
    // No event is reported here; the call makes the controller ask the window again. Losing the
    // single view returns to the default at once, unlike the end of motion, which is held by the
    // timer.
    controller.UpdateStreamByEvt(0);
    QCOMPARE(controller.GetEventBits(), 0u);
    QVERIFY(!controller.IsSwitchBackPending());
    QCOMPARE(controller.GetStreamPath(0), PathOf(20));
}

// The key is the first number of the list plus one: "2,0" gives key 3 and type 30, "0" gives key 1
// and type 10. "7" names no existing profile and falls back to the default, type 20. An empty list
// leaves the choice to the size rule.
void TestMultiStream::homeMode_data()
{
    QTest::addColumn<QString>("profiles");
    QTest::addColumn<int>("type");
    QTest::newRow("first number 2 selects key 3") << "2,0" << 30;
    QTest::newRow("first number 0 selects key 1") << "0" << 10;
    QTest::newRow("other number: default") << "7" << 20;
    QTest::newRow("empty list sets no profile") << "" << 10;
}

void TestMultiStream::homeMode()
{
    QFETCH(QString, profiles);
    QFETCH(int, type);
    // init has already set up a reply for the same method with home mode off, so the server is
    // reset before the new one is added.
    m_Server.Reset();
    LoadHomeMode(QJsonObject{{"on", true}, {"streaming_on", true}, {"stream_profile", profiles}});
    // By size the tile would play key 1; home mode comes first unless it names nothing.
    MediaInfo info = Camera(true, true);
    m_pTile->resize(800, 600);
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QCOMPARE(controller.GetStreamPath(0), PathOf(type));
}

// The scheme decides whether an address is used. One that is not accepted gives an empty path,
// with no fallback to the server's own address.
void TestMultiStream::cameraOwnAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("used");
    QTest::newRow("rtsp") << "rtsp://cam.local/live" << true;
    QTest::newRow("https") << "https://cam.local/stream" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("no scheme") << "cam.local/live" << false;
}

void TestMultiStream::cameraOwnAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, used);
    MediaInfo info = Camera(false, false);
    info.blDirectAccessCam = true;
    // The camera's own address is stored as Base64 text in the profile. It is set on entry 0
    // because the test asks for key 0.
    info.StmInfo.profiles[0].camPath = QString::fromLatin1(address.toUtf8().toBase64());
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, nullptr, &info);
    QCOMPARE(controller.GetStreamPath(0), used ? address : QString());
}

void TestMultiStream::sameProfileStartsNothing()
{
    MediaInfo info = Camera(false, false);
    // The main player already plays the address that key 1 leads to, so StartSecondStream finds
    // nothing to start.
    info.strCamPath = PathOf(10);
    auto* main = new UlvoMpeg4Player;
    QVERIFY(main->Init(m_pTile, m_pTile->rect(), QString(), info, 0, nullptr, 1, nullptr, true));
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, main, &info);
    QSignalSpy loading(&controller, &MultiStreamController::SigShowLoading);
    controller.StartSecondStream(1, false);
    QCOMPARE(loading.count(), 1);
    QCOMPARE(loading.at(0).at(0).toBool(), false);
    QVERIFY(!controller.GetSecondPlayer());
    // The key and the picture size in the media info still move to profile 1, although no second
    // player was made.
    QCOMPARE(controller.GetCurrentKey(), 1);
    QCOMPARE(info.ResoW, 1920);
    main->Free();
    delete main;
}

void TestMultiStream::failedSecondStreamRestoresPreviousKey()
{
    MediaInfo info = Camera(false, false);
    info.strCamPath = PathOf(20);
    auto* main = new UlvoMpeg4Player;
    QVERIFY(main->Init(m_pTile, m_pTile->rect(), QString(), info, 0, nullptr, 1, nullptr, true));
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, main, &info);
    // Gives the controller a known key to go back to; without it there would be no defined
    // previous key when the second stream fails.
    controller.SetStreamProfile(2);
    QSignalSpy loading(&controller, &MultiStreamController::SigShowLoading);
    QSignalSpy swapped(&controller, &MultiStreamController::SigSetPlayer);
    // The test server has no live stream: the second player stops without a picture.
    controller.StartSecondStream(1, false);
    // The new key counts from the start of the switch, before any picture has arrived. Key 2 is
    // remembered as the previous one and comes back when the second player ends.
    QCOMPARE(controller.GetCurrentKey(), 1);
    QCOMPARE(controller.GetPreviousKey(), 2);
    QVERIFY(controller.GetSecondPlayer());
    QCOMPARE(loading.last().at(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!controller.GetSecondPlayer(), 15000);
    QCOMPARE(controller.GetCurrentKey(), 2);
    QCOMPARE(loading.last().at(0).toBool(), false);
    // No swap was announced, so the tile keeps its first player, which the test still owns and
    // deletes below.
    QCOMPARE(swapped.count(), 0);
    QCOMPARE(controller.GetMainPlayer(), main);
    main->Free();
    delete main;
}

void TestMultiStream::switchedOutPlayerKeepsNoHook()
{
    // Unlike in the test above, the server answers the play request, so the second player can show
    // a picture and the switch can complete.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    auto* osd = new UlvoOsdPanel(m_pTile, QList<int>(), QList<int>(), false);
    osd->ConfigOsdPanel(m_pTile, UlvoOsdPanel::FEATURE_DRAG_MOVE);
    MediaInfo info = Camera(false, false);
    info.strCamPath = PathOf(20);
    NoteHook hook;
    auto* main = new UlvoMpeg4Player;
    // Turns null when the player is deleted, which lets the test tell a player that still exists
    // from one already gone.
    QPointer<UlvoMpeg4Player> first(main);
    QVERIFY(main->Init(m_pTile, m_pTile->rect(), QString(), info, 0, osd, 1, nullptr, true));
    QCOMPARE(main->Play(), 1);
    main->SetMediaDataProcess(&hook);
    MultiStreamController controller;
    controller.EnableStreamSwitch(true);
    controller.InitMultiStreamParam(m_pTile, main, &info);
    controller.SetStreamProfile(2);
    // The player switched out is deleted by later events; its video-out thread goes on
    // showing pictures until then, and the hook's owner may be gone by that time.
    bool switched = false;
    bool firstAlive = false;
    // Starts as the hook itself, so the check for null below fails unless the slot has really run
    // and found the hook removed.
    CMediaDataProcess* leftOn = &hook;
    // The old player is looked at inside the signal, because it may already be deleted by the time
    // the wait below returns.
    connect(&controller, &MultiStreamController::SigInitAnalyticsState, this, [&] {
        switched = true;
        firstAlive = !first.isNull();
        leftOn = first ? first->GetMediaDataProcess() : nullptr;
    });
    controller.StartSecondStream(1, false);
    QTRY_VERIFY_WITH_TIMEOUT(switched, 15000);
    // Needed for the next check: leftOn is also null when the player is gone, so only a living
    // player proves that its hook was taken off.
    QVERIFY(firstAlive);
    QCOMPARE(leftOn, static_cast<CMediaDataProcess*>(nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 15000);
    // After the swap the controller's main player is the former second one. The first was deleted
    // by the switch, so this is the player the test has to stop, free and delete.
    UlvoMpeg4Player* now = controller.GetMainPlayer();
    QVERIFY(now && now != main);
    now->Stop();
    now->Free();
    delete now;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The factories are installed before any test creates a player. The QApplication comes first
    // because the tests create widgets.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    TestMultiStream test;
    // Any result other than 0 becomes 1. An exit status keeps only its low eight bits on Unix
    // systems, so a count such as 256 would otherwise read as success.
    return RunTestObjects(argc, argv, {&test}) == 0 ? 0 : 1;
}

#include "TestMultiStream.moc"
