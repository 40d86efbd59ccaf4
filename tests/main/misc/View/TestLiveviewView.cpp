// The live tile: its status display by camera status, hints of channels it cannot play,
// rebinding, the alert frame's pixels, the player's life on the tile's pool, and a
// camera stream of the test server played into the tile, and its instant playback button.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "tests/lib/Tools/UlvoFakeCmsRole.h"
#include "main/misc/View/CameraAppOpener.h"
#include "main/misc/View/EmapAppOpener.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/DeviceStatus.h"
#include "main/misc/View/Emap/ImgView.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/LiveviewView.h"
#include "lib/Utils/DisplayText.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/src/DemuxThread.h"
#include "media/src/MediaAgent.h"
#include <QJsonObject>
#include <QLabel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

namespace {
ChannelInfo ViewCamera(int camId, int videoType = 3)
{
    ChannelInfo c;
    c.ItemType = 0;
    c.CamId = camId;
    c.IdOnHost = camId;
    c.VideoType = videoType;
    c.blDirectAccessCam = false;
    c.strItemName = QStringLiteral("Gate");
    c.strName = QStringLiteral("Gate");
    return c;
}

// An engine player whose stop takes long, as a stalled network stream's does.
// A player whose stop does not end before the test lets it go.
class SlowStopPlayer : public UlvoMpeg4Player
{
public:
    SlowStopPlayer(std::atomic<bool>* deleted, std::atomic<bool>* stoppedOffGui, QSemaphore* gate)
        : m_pDeleted(deleted), m_pStoppedOffGui(stoppedOffGui), m_pGate(gate)
    {
    }
    ~SlowStopPlayer() override { *m_pDeleted = true; }
    bool Stop() override
    {
        *m_pStoppedOffGui = QThread::currentThread() != qApp->thread();
        // Bounded, so that a stop wrongly run on the GUI thread fails the test instead of hanging it.
        m_pGate->tryAcquire(1, 30000);
        return UlvoMpeg4Player::Stop();
    }

private:
    std::atomic<bool>* m_pDeleted;
    std::atomic<bool>* m_pStoppedOffGui;
    QSemaphore* m_pGate;
};

// What the recording player was asked to open, in place of the desktop's opener.
struct PlaybackRequest
{
    QObject* owner;
    int camIdOnHost;
    int serverId;
};
QList<PlaybackRequest> g_PlaybackRequests;
void RecordPlaybackRequest(QObject* owner, int camIdOnHost, int serverId)
{
    g_PlaybackRequests.append({owner, camIdOnHost, serverId});
}

// What the camera app was asked to show, in place of the desktop's opener.
struct CameraAppRequest
{
    QObject* owner;
    QString categoryKey;
    QString entry;
    int camId;
};
QList<CameraAppRequest> g_CameraAppRequests;
void RecordCameraAppRequest(QObject* owner, const QString& categoryKey, const QString& entry, int camId)
{
    g_CameraAppRequests.append({owner, categoryKey, entry, camId});
}

QList<QPair<QObject*, int>> g_EmapAppRequests;
void RecordEmapAppRequest(QObject* owner, int emapId)
{
    g_EmapAppRequests.append({owner, emapId});
}
} // namespace

class TestLiveviewView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void statusLooks_data();
    void statusLooks();
    void connectedCameraFailingItsTestShowsDisconnected();
    void connectedToConnectedOnlyChangesIcon();
    void connectingAnimation();
    void statusIconRuleApplies_data();
    void statusIconRuleApplies();
    void overlaySize_data();
    void overlaySize();
    void deletedShowsHint();
    void hintsOfUnplayableChannels_data();
    void hintsOfUnplayableChannels();
    void rebindingResetsStatusOnlyForAnotherCamera();
    void titleWithRegion();
    void titleOfHugeNameKeepsWhatItShows();
    void osdStaysOffWithoutItem();
    void maskingCoversVideoAndHint();
    void alertFramePixels();
    void releaseWaitsForSlowStop();
    void playsTestServerStream();
    void failedStreamShowsDisconnected_data();
    void failedStreamShowsDisconnected();
    void playsEmapOfTheTestServer();
    void instantPlaybackButtonOpensThePlayer_data();
    void instantPlaybackButtonOpensThePlayer();
    void instantPlaybackWithoutOpenerOpensNothing();
    void cameraEditButtonOpensTheCameraApp_data();
    void cameraEditButtonOpensTheCameraApp();
    void emapEditButtonOpensTheEmapApp();

private:
    UlvoTestServer m_Server;
};

void TestLiveviewView::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestLiveviewView::statusLooks_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("overlay");
    QTest::newRow("normal") << 1 << "CamConnected" << true << false;
    QTest::newRow("recording") << 2 << "Record" << true << false;
    QTest::newRow("manual recording") << 3 << "ManualRecord" << true << false;
    QTest::newRow("storage unavailable is connected") << 7 << "StorageError" << true << false;
    QTest::newRow("disconnected") << 0 << "CamDisconnected" << false << true;
    QTest::newRow("disconnected by the server") << -100 << "CamDisconnected" << false << true;
    QTest::newRow("disabled") << 5 << "CamDisabled" << false << true;
    QTest::newRow("activating keeps the icon") << 8 << "" << false << true;
    // A server's own code for a failed connection test (16: the camera refused the password)
    // is a camera the tile cannot play: it reads disconnected, not as a blank cell.
    QTest::newRow("failed connection test") << 16 << "CamDisconnected" << false << true;
    QTest::newRow("unknown code") << 42 << "CamDisconnected" << false << true;
    QTest::newRow("nothing received yet") << -1 << "" << false << false;
}

void TestLiveviewView::statusLooks()
{
    QFETCH(int, status);
    QFETCH(QString, icon);
    QFETCH(bool, connected);
    QFETCH(bool, overlay);
    QWidget parent;
    parent.resize(500, 400);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(400, 300);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    QSignalSpy ready(tile, &LiveviewView::SigCamConnReady);
    tile->SetCamStatus(status, 5);
    QCOMPARE(tile->IsCamConnected(), connected);
    QCOMPARE(tile->IsCamConnReady(), connected);
    QCOMPARE(ready.count(), connected ? 1 : 0);
    QCOMPARE(tile->GetStatusIconLabel()->property("StatusIcon").toString(), icon);
    QCOMPARE(tile->GetStatusOverlay()->isVisibleTo(tile), overlay);
}

// A playing camera that then fails its connection test (the server's 16) stops counting as
// ready and shows the disconnected overlay.
void TestLiveviewView::connectedCameraFailingItsTestShowsDisconnected()
{
    QWidget parent;
    parent.resize(500, 400);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(400, 300);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(1, 5);
    QVERIFY(tile->IsCamConnReady());
    tile->SetCamStatus(16, 5);
    QVERIFY(!tile->IsCamConnReady());
    QCOMPARE(tile->GetStatusIconLabel()->property("StatusIcon").toString(), QStringLiteral("CamDisconnected"));
    QVERIFY(tile->GetStatusOverlay()->isVisibleTo(tile));
}

void TestLiveviewView::connectedToConnectedOnlyChangesIcon()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(400, 300);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(1, 5);
    QSignalSpy ready(tile, &LiveviewView::SigCamConnReady);
    tile->SetCamStatus(2, 5);
    QCOMPARE(tile->GetStatusIconLabel()->property("StatusIcon").toString(), QStringLiteral("Record"));
    QVERIFY(!tile->GetStatusIconLabel()->toolTip().isEmpty());
    QCOMPARE(ready.count(), 0);
}

void TestLiveviewView::connectingAnimation()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(-2, 5);
    QVERIFY(tile->IsConnectingAnimationRunning());
    tile->SetCamStatus(-2, 5);
    QVERIFY(tile->IsConnectingAnimationRunning());
    tile->SetCamStatus(0, 5);
    QVERIFY(!tile->IsConnectingAnimationRunning());
}

void TestLiveviewView::statusIconRuleApplies_data()
{
    QTest::addColumn<bool>("onApplication");
    QTest::newRow("rule in the application's sheet") << true;
    QTest::newRow("rule in a parent's sheet") << false;
}

// The label is restyled for a new "StatusIcon" only where a rule selects on it; such a
// rule must still take effect with each change.
void TestLiveviewView::statusIconRuleApplies()
{
    QFETCH(bool, onApplication);
    const QString rule = QStringLiteral("QLabel[StatusIcon=\"CamDisabled\"] { color: #123456; }");
    const QString appSheet = qApp->styleSheet();
    QWidget parent;
    if (onApplication)
        qApp->setStyleSheet(appSheet + QLatin1Char('\n') + rule);
    else
        parent.setStyleSheet(rule);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(400, 300);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    QLabel* label = tile->GetStatusIconLabel();
    tile->SetCamStatus(0, 5);
    QVERIFY(label->palette().color(QPalette::WindowText) != QColor(0x12, 0x34, 0x56));
    tile->SetCamStatus(5, 5);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    tile->SetCamStatus(0, 5);
    QVERIFY(label->palette().color(QPalette::WindowText) != QColor(0x12, 0x34, 0x56));
    if (onApplication)
        qApp->setStyleSheet(appSheet);
}

void TestLiveviewView::overlaySize_data()
{
    QTest::addColumn<QSize>("tileSize");
    QTest::addColumn<int>("status");
    QTest::addColumn<QSize>("overlay");
    QTest::newRow("large tile") << QSize(400, 300) << 0 << ViewStatusIcon::NormalSize;
    QTest::newRow("185 wide is small") << QSize(185, 300) << 0 << ViewStatusIcon::SmallSize;
    QTest::newRow("138 high is small") << QSize(400, 138) << 5 << ViewStatusIcon::SmallSize;
    QTest::newRow("activating is always large") << QSize(120, 90) << 8 << ViewStatusIcon::NormalSize;
}

void TestLiveviewView::overlaySize()
{
    QFETCH(QSize, tileSize);
    QFETCH(int, status);
    QFETCH(QSize, overlay);
    QWidget parent;
    parent.resize(600, 500);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(tileSize);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(status, 5);
    const QRect got = tile->GetStatusOverlay()->geometry();
    QCOMPARE(got.size(), overlay);
    // Centred in the tile.
    QCOMPARE(got.left(), (tileSize.width() - overlay.width()) / 2);
    QCOMPARE(got.top(), (tileSize.height() - overlay.height()) / 2);
}

void TestLiveviewView::deletedShowsHint()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(1, 5);
    tile->SetCamStatus(6, 5);
    QVERIFY(!tile->GetStatusIconLabel()->isVisibleTo(tile));
    QCOMPARE(tile->GetUnsupportHintType(), 6);
    QVERIFY(tile->GetUnsupportHint()->isVisibleTo(tile));
    QVERIFY(!tile->IsCamConnReady());
}

void TestLiveviewView::hintsOfUnplayableChannels_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("videoType");
    QTest::addColumn<int>("hint");
    QTest::newRow("video type 0") << 0 << 0 << 1;
    QTest::newRow("I/O module not supported") << 4 << 3 << 2;
    QTest::newRow("door without its camera") << 2 << 3 << 7;
}

void TestLiveviewView::hintsOfUnplayableChannels()
{
    QFETCH(int, itemType);
    QFETCH(int, videoType);
    QFETCH(int, hint);
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    parent.show();
    ChannelInfo c = ViewCamera(5, videoType);
    c.ItemType = itemType;
    tile->SetViewInfo(c);
    QSignalSpy played(tile, &LiveviewView::SigPlayed);
    tile->Play();
    QCOMPARE(played.count(), 1);
    QCOMPARE(tile->GetUnsupportHintType(), hint);
    QVERIFY(tile->IsUnplayable());
    QVERIFY(!tile->GetPlayer());
}

void TestLiveviewView::rebindingResetsStatusOnlyForAnotherCamera()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(1, 5);
    ChannelInfo same = ViewCamera(5);
    same.Volume = 80; // not part of the sameness
    tile->SetViewInfo(same);
    QCOMPARE(tile->GetCamStatus(5), 1);
    QCOMPARE(tile->GetChannel().Volume, 0);
    tile->SetViewInfo(ViewCamera(6));
    QCOMPARE(tile->GetCamStatus(6), -1);
    QCOMPARE(tile->GetItemId(), 6);
    // An empty channel on an empty tile changes nothing.
    LiveviewView empty(nullptr, true, false);
    empty.SetViewInfo(ChannelInfo());
    QCOMPARE(empty.GetItemType(), -1);
}

void TestLiveviewView::titleWithRegion()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(600, 300);
    parent.show();
    ChannelInfo c = ViewCamera(5);
    c.RegionId = 2;
    c.strRegionName = QStringLiteral("Door side");
    tile->SetViewInfo(c);
    tile->SetInfoBarVisible(true);
    QCOMPARE(tile->GetInfoBar()->text(), QStringLiteral("Gate - Door side"));
    QCOMPARE(tile->GetInfoBar()->toolTip(), QStringLiteral("Gate - Door side [%1]").arg(GetRecServerName(0)));
    ChannelInfo pos = ViewCamera(5);
    pos.ItemType = 5;
    pos.ItemId = 9;
    pos.strItemName = QStringLiteral("Till 1");
    tile->SetViewInfo(pos);
    QCOMPARE(tile->GetInfoBar()->text(), QStringLiteral("Till 1"));
    QCOMPARE(tile->GetItemId(), 9);
}

// A camera of a 10,000,000-character name: the title shows its start elided to the bar, and
// the tool tip holds what a tip can, not the whole name.
void TestLiveviewView::titleOfHugeNameKeepsWhatItShows()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(600, 300);
    parent.show();
    ChannelInfo c = ViewCamera(5);
    const QString huge = QStringLiteral("Gate ").repeated(2000000);
    c.strName = huge;
    c.strItemName = huge;
    tile->SetViewInfo(c);
    tile->SetInfoBarVisible(true);
    const QString shown = tile->GetInfoBar()->text();
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() < 600);
    QVERIFY(huge.startsWith(shown.left(shown.size() - 1)));
    const QString tip = tile->GetInfoBar()->toolTip();
    QVERIFY2(tip.size() <= kDisplayDescriptionChars + kDisplayNameChars + 3, qPrintable(QString::number(tip.size())));
    QVERIFY(tip.startsWith(QStringLiteral("Gate Gate ")));
}

void TestLiveviewView::osdStaysOffWithoutItem()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    parent.show();
    tile->SetFocused(true);
    tile->EnableOsdPanel(true);
    QVERIFY(!tile->GetOsdPanel()->IsMouseAreaEnabled());
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(1, 5);
    tile->ShowHint(1);
    tile->EnableOsdPanel(true);
    QVERIFY(!tile->GetOsdPanel()->IsMouseAreaEnabled());
    QCOMPARE(LiveviewView::OsdButtonTypes(false).size(), 42);
    QVERIFY(LiveviewView::OsdButtonTypes(true).isEmpty());
}

void TestLiveviewView::maskingCoversVideoAndHint()
{
    QWidget parent;
    auto* tile = new LiveviewView(&parent, true, false);
    parent.show();
    tile->SetViewInfo(ViewCamera(5, 0));
    tile->Play();
    QVERIFY(tile->GetUnsupportHint()->isVisibleTo(tile));
    tile->MaskView(true);
    QVERIFY(tile->GetVideoArea()->isVisibleTo(tile));
    QVERIFY(!tile->GetUnsupportHint()->isVisibleTo(tile));
    tile->MaskView(false);
    QVERIFY(!tile->GetVideoArea()->isVisibleTo(tile));
    QVERIFY(tile->GetUnsupportHint()->isVisibleTo(tile));
}

void TestLiveviewView::alertFramePixels()
{
    QWidget parent;
    parent.resize(300, 300);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->setGeometry(50, 50, 100, 80);
    parent.show();
    tile->SetViewInfo(ViewCamera(5));
    tile->SetCamStatus(1, 5);
    const DeviceIdentifier own(0, 5, 0, -1);
    tile->SetItemAlert(own, true);
    tile->UpdateAlertFrame(own);
    ViewFocusWidget* frame = tile->GetAlertFrame();
    QVERIFY(frame->isVisibleTo(&parent));
    QCOMPARE(frame->geometry(), QRect(47, 47, 106, 86));
    const QImage image = frame->grab().toImage();
    QCOMPARE(QColor(image.pixel(0, 40)), QColor(0x89, 0x24, 0x1D));
    QCOMPARE(QColor(image.pixel(1, 40)), QColor(0xE5, 0x3C, 0x30));
    QCOMPARE(QColor(image.pixel(3, 40)), QColor(0xE5, 0x3C, 0x30));
    QCOMPARE(QColor(image.pixel(105, 40)), QColor(0x89, 0x24, 0x1D));
    QCOMPARE(QColor(image.pixel(50, 85)), QColor(0x89, 0x24, 0x1D));
    tile->SetItemAlert(own, false);
    tile->UpdateAlertFrame(own);
    QVERIFY(!frame->isVisibleTo(&parent));
    // Another camera's alert is not this tile's.
    tile->SetItemAlert(DeviceIdentifier(0, 6, 0, -1), true);
    tile->UpdateAlertFrame(DeviceIdentifier(0, 6, 0, -1));
    QVERIFY(!frame->isVisibleTo(&parent));
}

void TestLiveviewView::releaseWaitsForSlowStop()
{
    std::atomic<bool> deleted{false}, stoppedOffGui{false};
    QWidget parent;
    QPointer<LiveviewView> tile = new LiveviewView(&parent, true, false);
    QSemaphore gate;
    tile->SetPlayer(new SlowStopPlayer(&deleted, &stoppedOffGui, &gate));
    // Release returns while the player's stop is held; the tile leaves its parent and lives on
    // behind the stop, which runs off the GUI thread.
    tile->Release();
    QVERIFY(!tile->parent());
    QTRY_VERIFY_WITH_TIMEOUT(stoppedOffGui, 5000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tile);
    QVERIFY(!deleted);
    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!tile, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(deleted, 5000);
}

void TestLiveviewView::playsTestServerStream()
{
    QVERIFY(m_Server.Reset());
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QWidget parent;
    parent.resize(340, 260);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(320, 240);
    parent.show();
    tile->SetViewInfo(ViewCamera(7));
    tile->SetCamStatus(1, 7);
    QSignalSpy playing(tile, &UlvoOsdPanelContainer::SigPlaying);
    tile->Play();
    QVERIFY(tile->GetPlayer());
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer()->IsPlaying(), 10000);
    // Pictures arrive: the decoded size is the fixture's.
    auto* engine = dynamic_cast<UlvoMpeg4Player*>(tile->GetPlayer());
    QVERIFY(engine);
    QTRY_COMPARE_WITH_TIMEOUT(engine->GetVideoSize(), QSize(64, 48), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!playing.isEmpty() && playing.last().at(0).toBool(), 5000);
    const QJsonArray calls =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Player.LiveviewSrc"), QStringLiteral("Play"));
    QVERIFY(!calls.isEmpty());
    QCOMPARE(
        calls.first().toObject().value(QStringLiteral("params")).toObject().value(QStringLiteral("camera")).toInt(), 7);
    // Focused and playing, the overlay runs.
    tile->SetFocused(true);
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetOsdPanel()->IsMouseAreaEnabled(), 5000);
    tile->Release();
}

void TestLiveviewView::failedStreamShowsDisconnected_data()
{
    QTest::addColumn<QJsonObject>("stream");
    QTest::newRow("no stream at the address") << QJsonObject{{"status", "404"}};
    QTest::newRow("first part never ends") << QJsonObject{{"trickle", "0"}, {"audio", "0"}};
    // Joined after the key picture: the first part makes no picture and the next never ends,
    // on every connection made again.
    QTest::newRow("later part never ends") << QJsonObject{{"start", "1"}, {"trickle", "1"}, {"audio", "0"}};
}

// A live stream that fails (cannot be opened, or plays on without making a picture until it
// ends with an error) shows the disconnected overlay on its tile, though the camera's status
// is connected; the tile keeps it while the next play opens, until a picture is shown.
void TestLiveviewView::failedStreamShowsDisconnected()
{
    QFETCH(QJsonObject, stream);
    struct Limit
    {
        Limit() { DemuxThread::SetPictureLimitMs(4000); }
        ~Limit() { DemuxThread::SetPictureLimitMs(20000); }
    } limit;
    QVERIFY(m_Server.Reset());
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"},
                                 {"method", "Play"},
                                 {"handler", "liveview_play"},
                                 {"query", stream}}));
    QWidget parent;
    parent.resize(340, 260);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(320, 240);
    parent.show();
    tile->SetViewInfo(ViewCamera(7));
    tile->SetCamStatus(1, 7);
    tile->Play();
    auto* engine = dynamic_cast<UlvoMpeg4Player*>(tile->GetPlayer());
    QVERIFY(engine);
    QVERIFY(!tile->GetStatusOverlay()->isVisibleTo(tile));
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetStatusOverlay()->isVisibleTo(tile), 60000);
    QVERIFY(engine->IsStopped());
    QCOMPARE(engine->GetEndReason(), int(MAGENT_END_ERROR));
    QVERIFY(engine->GetVideoSize().isEmpty());
    // The overlay is the disconnected one; the camera's own status icon stays.
    ViewStatusIcon disconnected(nullptr);
    disconnected.SetDisconnected(false);
    QCOMPARE(tile->GetStatusOverlay()->property("ViewStatusIconStyle"), disconnected.property("ViewStatusIconStyle"));
    QCOMPARE(tile->GetStatusOverlay()->toolTip(), disconnected.toolTip());
    QCOMPARE(tile->GetStatusIconLabel()->property("StatusIcon").toString(), QStringLiteral("CamConnected"));
    // Played again, as the window's retry does, on a stream that works: the overlay goes with
    // the first picture shown.
    QVERIFY(m_Server.Reset());
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    tile->Play();
    auto* next = dynamic_cast<UlvoMpeg4Player*>(tile->GetPlayer());
    QVERIFY(next);
    QTRY_VERIFY_WITH_TIMEOUT(!tile->GetStatusOverlay()->isVisibleTo(tile), 30000);
    QCOMPARE(next->GetVideoSize(), QSize(64, 48));
    tile->Release();
}

void TestLiveviewView::playsEmapOfTheTestServer()
{
    QVERIFY(m_Server.Reset());
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Emap"},
         {"method", "Load"},
         {"handler", "emap_load"},
         {"items", QJsonArray{QJsonObject{{"id", 1}, {"type", 2}, {"x", 100}, {"y", 100}, {"name", "Door"}}}}}));
    QWidget parent;
    parent.resize(340, 260);
    auto* tile = new LiveviewView(&parent, true, false);
    tile->resize(320, 240);
    parent.show();
    ChannelInfo map = ViewCamera(7, 4);
    map.ItemType = 1;
    map.szHBIP = QStringLiteral("127.0.0.1");
    map.HBPort = m_Server.Port();
    tile->SetViewInfo(map);
    tile->Play();
    auto* emap = dynamic_cast<UlvoEmapPlayer*>(tile->GetPlayer());
    QVERIFY(emap);
    // The map reaches the tile's image view with its item; the OSD has the bars and icons only.
    QTRY_COMPARE_WITH_TIMEOUT(tile->GetImgView()->GetImageWidth(), 1600, 10000);
    QCOMPARE(tile->GetImgView()->GetImageHeight(), 800);
    QCOMPARE(tile->GetImgView()->GetItems().size(), 1);
    QVERIFY(tile->GetImgView()->isVisible());
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Load"))
                 .at(0)
                 .toObject()["params"]
                 .toObject()["emapIds"]
                 .toVariant()
                 .toInt(),
             7);
    // Devices off the map have no live status here.
    QCOMPARE(tile->GetEmapCamStatus(0, 99), -1);
    QCOMPARE(tile->GetEmapDoorStatus(0, 99), 0);
    QCOMPARE(tile->GetEmapDoorStatus(0, 1), CamStatusMgr::GetDoorStatus(0, 1));
    // Hits: the door's icon gives the door with its live status class; elsewhere the tile's own item.
    tile->GetImgView()->repaint();
    const QRect icon = tile->GetImgView()->GetItems().at(0).iconRect;
    QVERIFY(!icon.isEmpty());
    const QPoint onIcon = tile->geometry().topLeft() + tile->GetImgView()->geometry().topLeft() + icon.center();
    const ViewItemInfo door = tile->GetEmapItemAt(onIcon);
    QCOMPARE(door.ItemType, 2);
    QCOMPARE(door.ItemId, 1);
    QCOMPARE(door.EmapItemStatus, SrcItemFlagToViewType(CamStatusMgr::GetDoorStatus(0, 1)));
    QCOMPARE(tile->GetItemAt(onIcon).ItemId, 1);
    const QPoint corner = tile->geometry().topLeft() + QPoint(318, 238);
    QCOMPARE(tile->GetEmapItemAt(corner).ItemId, -1);
    const ViewItemInfo own = tile->GetItemAt(corner);
    QCOMPARE(own.ItemType, 1);
    QCOMPARE(own.ItemId, 7);
    ChannelInfo doorChannel;
    doorChannel.ItemType = 2;
    doorChannel.CamId = 1;
    doorChannel.strName = QStringLiteral("Door");
    doorChannel.DigitalOutMap[1] = DigitalOutInfo();
    emap->AddChannelInfo(doorChannel);
    QCOMPARE(tile->GetEmapChannelInfo().strName, QString());
    tile->SelectItem(door, true);
    QVERIFY(tile->GetImgView()->HasSelectedItem());
    QCOMPARE(tile->GetEmapChannelInfo().strName, QStringLiteral("Door"));
    // A triggered output is kept in the map's copy of the channel; an unknown output changes nothing.
    tile->ForwardTriggerDone(door, 1, 1);
    tile->ForwardTriggerDone(door, 2, 1);
    const ChannelInfo kept = tile->GetEmapChannelInfo();
    QCOMPARE(kept.DigitalOutMap.at(1).current_state, 1);
    QCOMPARE(int(kept.DigitalOutMap.size()), 1);
    // Alerts of the map's devices mark their items.
    QVERIFY(tile->ContainsDevice(DeviceIdentifier(0, 1, 2), false));
    QVERIFY(!tile->ContainsDevice(DeviceIdentifier(0, 7, 0), false));
    tile->SetItemAlert(DeviceIdentifier(0, 1, 2), true);
    QVERIFY(tile->GetImgView()->HasAlertMark());
    tile->SetItemAlert(DeviceIdentifier(0, 1, 2), false);
    QVERIFY(!tile->GetImgView()->HasAlertMark());
    // Masking keeps the map shown.
    tile->MaskView(true);
    QVERIFY(tile->GetImgView()->isVisible());
    tile->Release();
}

void TestLiveviewView::instantPlaybackButtonOpensThePlayer_data()
{
    QTest::addColumn<int>("camId");
    QTest::addColumn<int>("idOnHost");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("opens");
    QTest::newRow("camera of the logged-in server") << 7 << 7 << 0 << 1 << true;
    // The player lists recordings by the camera's id on the logged-in server and the id of
    // the recording server that holds them.
    QTest::newRow("camera of a recording server") << 12 << 4 << 3 << 2 << true;
    QTest::newRow("storage unavailable hides the button") << 7 << 7 << 0 << 7 << false;
}

// The tile's instant playback button asks for the player of the tile's own camera, owned by
// the window that shows the tile.
void TestLiveviewView::instantPlaybackButtonOpensThePlayer()
{
    QFETCH(int, camId);
    QFETCH(int, idOnHost);
    QFETCH(int, serverId);
    QFETCH(int, status);
    QFETCH(bool, opens);
    QVERIFY(m_Server.Reset());
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    g_PlaybackRequests.clear();
    SetInstantPlaybackOpener(&RecordPlaybackRequest);
    QWidget window;
    window.resize(340, 260);
    auto* tile = new LiveviewView(&window, true, false);
    tile->resize(320, 240);
    window.show();
    ChannelInfo channel = ViewCamera(camId);
    channel.IdOnHost = idOnHost;
    channel.HBId = serverId;
    tile->SetViewInfo(channel);
    tile->SetCamStatus(1, camId);
    tile->Play();
    QVERIFY(tile->GetPlayer());
    UlvoOsdButtonPanel* bar = tile->GetOsdPanel()->GetButtonPanel();
    QVERIFY(bar);
    QTRY_VERIFY_WITH_TIMEOUT(bar->IsAvailable(OSD_BTN_INSTANT_PLAYBACK), 5000);
    tile->SetCamStatus(status, camId);
    bar->ClickButton(OSD_BTN_INSTANT_PLAYBACK);
    SetInstantPlaybackOpener(nullptr);
    tile->Release();
    QCOMPARE(g_PlaybackRequests.size(), opens ? 1 : 0);
    if (!opens)
        return;
    QCOMPARE(g_PlaybackRequests.first().owner, &window);
    QCOMPARE(g_PlaybackRequests.first().camIdOnHost, idOnHost);
    QCOMPARE(g_PlaybackRequests.first().serverId, serverId);
}

void TestLiveviewView::instantPlaybackWithoutOpenerOpensNothing()
{
    SetInstantPlaybackOpener(nullptr);
    QWidget owner;
    QVERIFY(!OpenInstantPlaybackWindow(&owner, 7, 0));
}

void TestLiveviewView::cameraEditButtonOpensTheCameraApp_data()
{
    QTest::addColumn<bool>("cmsHost");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("entry");
    // The brand comes from the device list, empty in this test.
    QTest::newRow("by brand off a central host") << false << "cam_brand"
                                                 << "";
    QTest::newRow("by server on a central host") << true << "server"
                                                 << "3";
}

// The tile's camera edit button asks for the camera app on the tile's camera, in the
// category where the camera app finds it.
void TestLiveviewView::cameraEditButtonOpensTheCameraApp()
{
    QFETCH(bool, cmsHost);
    QFETCH(QString, category);
    QFETCH(QString, entry);
    UlvoInstalledCmsRole role;
    role.role.host = cmsHost;
    QVERIFY(m_Server.Reset());
    g_CameraAppRequests.clear();
    SetCameraAppOpener(&RecordCameraAppRequest);
    QWidget window;
    window.resize(340, 260);
    auto* tile = new LiveviewView(&window, true, false);
    tile->resize(320, 240);
    window.show();
    ChannelInfo channel = ViewCamera(12);
    channel.IdOnHost = 12;
    channel.HBId = 3;
    tile->SetViewInfo(channel);
    emit tile->GetOsdPanel()->SigCamEdit();
    SetCameraAppOpener(nullptr);
    QCOMPARE(g_CameraAppRequests.size(), 1);
    QCOMPARE(g_CameraAppRequests.first().owner, &window);
    QCOMPARE(g_CameraAppRequests.first().categoryKey, category);
    QCOMPARE(g_CameraAppRequests.first().entry, entry);
    QCOMPARE(g_CameraAppRequests.first().camId, 12);
    QWidget owner;
    QVERIFY(!OpenCameraApp(&owner, category, entry, 12));
}

// An e-map tile's e-map button asks for the e-map app on the tile's map; without an
// installed opener nothing opens.
void TestLiveviewView::emapEditButtonOpensTheEmapApp()
{
    g_EmapAppRequests.clear();
    SetEmapAppOpener(&RecordEmapAppRequest);
    QWidget window;
    window.resize(340, 260);
    auto* tile = new LiveviewView(&window, true, false);
    tile->resize(320, 240);
    window.show();
    ChannelInfo channel = ViewCamera(0, 4);
    channel.IdOnHost = 7;
    tile->SetViewInfo(channel);
    emit tile->GetOsdPanel()->SigEmapEdit();
    SetEmapAppOpener(nullptr);
    QCOMPARE(g_EmapAppRequests.size(), 1);
    QCOMPARE(g_EmapAppRequests.first().first, &window);
    QCOMPARE(g_EmapAppRequests.first().second, 7);
    emit tile->GetOsdPanel()->SigEmapEdit();
    QCOMPARE(g_EmapAppRequests.size(), 1);
    QVERIFY(!OpenEmapApp(&window, 7));
}

QObject* NewTestLiveviewView()
{
    return new TestLiveviewView;
}
#include "TestLiveviewView.moc"
