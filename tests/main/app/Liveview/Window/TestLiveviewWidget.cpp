// The live-view window: cell lists, side-panel fitting, layout switching and sequences,
// cell views, the layout check of a launch, and a 2 x 2 layout playing from the test server.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/Panel/UlvoPanel.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include <QFontDatabase>
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Liveview/Alert/AnalyticsSettings.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/AlertRows/AlertRows.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/app/Liveview/Window/LiveviewPanelFit.h"
#include "main/app/Liveview/Window/StreamInfoText.h"
#include "lib/MediaInfo/AudioDeviceUtils.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Grid/AlertListView.h"
#include "gui/Widget/UlvoLabels.h"
#include "media/src/StmInfo.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/misc/View/DoorView/DoorView.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "main/misc/View/IntercomView/IntercomView.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/View/Channels/GroupMemberRecords.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/ManualRecord/ManualRecordConfirmWindow.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/SequenceView.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestDesktopShell.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QListWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
// Hands the text to Parse and returns what it left in value, which starts as a null Json value.
// Nothing is checked here, so a typing mistake in a test's JSON shows up later, as a missing
// layout or member, and not at this call.
Json::Value ParseJson(const QByteArray& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}

// A layout of the list: a grid type and camera cells at locations 0.. with the given ids
// (0 leaves the cell empty), or a sequence (type 0) of other layout ids.
QByteArray Layout(int id, int type, const QList<int>& cameras, bool isDefault = false)
{
    // A camera's index in the list is its location. {1, 2, 0, 4} gives entries for locations 0, 1
    // and 3 with ids 1, 2 and 4; location 2 gets no entry at all, which is how a cell is left
    // empty. The same number serves as id and idOnHost, so tests can compare either with the
    // number they passed.
    QStringList channels;
    for (int i = 0; i < cameras.size(); ++i)
        if (cameras[i] > 0)
            channels << QString("{\"location\":%1,\"id\":%2,\"idOnHost\":%2,\"itemType\":0,\"videoType\":3,"
                                "\"name\":\"Cam %2\"}")
                            .arg(i)
                            .arg(cameras[i]);
    // The last two values go in with one arg call, which fills %3 and %4 in a single pass, so the
    // text put in for one is not searched for the other. The quotes and braces are written by
    // hand: a changed member must stay valid JSON.
    return QString("{\"id\":%1,\"type\":%2,\"isDefault\":%3,\"appType\":0,\"name\":\"Layout %1\","
                   "\"Channels\":[%4]}")
        .arg(id)
        .arg(type)
        .arg(isDefault ? "true" : "false", channels.join(','))
        .toUtf8();
}

// A sequence is a layout of type 0 whose channels name other layouts by id; the members themselves
// must be in the same list. The interval is in seconds: sequenceSteps passes 4 and expects a timer
// of 4000 ms. An empty member list gives an empty Channels array, which is a case of its own
// there.
QByteArray Sequence(int id, const QList<int>& layouts, int interval)
{
    QStringList channels;
    for (int layout : layouts)
        channels << QString("{\"id\":%1}").arg(layout);
    return QString("{\"id\":%1,\"type\":0,\"interval\":%2,\"appType\":0,\"Channels\":[%3]}")
        .arg(id)
        .arg(interval)
        .arg(channels.join(','))
        .toUtf8();
}

// Joins layouts that are already JSON text into one array and parses it once. The order of the
// arguments is the order in the window's list, which tests rely on when they read
// GetLayoutList()[0] or [1].
Json::Value List(const QList<QByteArray>& layouts)
{
    return ParseJson("[" + QByteArrayList(layouts).join(',') + "]");
}

// The cameras' status with an alert type for each camera listed in alerts and the
// triggered-event bits of each camera listed in triggered; alertTime is the server's time
// of its newest alert event.
QString StatusMessage(const QList<int>& cameras, int status, const QMap<int, int>& alerts = {}, int alertTime = 0,
                      const QMap<int, int>& triggered = {})
{
    // A camera takes eight numbers in the status text, with the alert type seventh and the event
    // bits eighth. Cameras 1 and 2 with status 1 and triggered {{1, 1}} give "1 1 0 0 50 0 0 1 2 1
    // 0 0 50 0 0 0". A camera missing from either map gets 0 there, so a later message without the
    // maps also ends an alert or event.
    QStringList entries;
    for (int camera : cameras)
        entries << QString("%1 %2 0 0 50 0 %3 %4")
                       .arg(camera)
                       .arg(status)
                       .arg(alerts.value(camera, 0))
                       .arg(triggered.value(camera, 0));
    // The alert time stands before a fixed ",0": an alertTime of 100 gives "alertlasttime=100,0".
    // The other groups are sent empty, so the message carries nothing but camera statuses and the
    // alert time.
    return QStringLiteral("alertdetecttype= status=%1 doorStatus= iomoduleStatus= hbStatus= timestamp=0 "
                          "camAlertDIs= posStatus= alertlasttime=%2,0")
        .arg(entries.join(' '))
        .arg(alertTime);
}
} // namespace

// The tests share one scripted server and one desktop host, and make a window of their own. A test
// that calls DoChangeLayout directly can read the new layout on the next line. One that calls
// Activate gets the default layout later, after the display settings have been asked for, and so
// has to poll with the QTRY macros. What the window sent is read back from the server's request
// log. Window and tiles are often compared by pointer, to tell a kept object from a rebuilt one.
class TestLiveviewWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared here. It calls initTestCase
    // once before them, init before every row of every test, and takes the rows of a test from the
    // slot of the same name ending in _data. A new slot's place matters when it leaves something
    // behind in the global store or the login data.
    void initTestCase();
    void init();
    void cellLists_data();
    void cellLists();
    void statusClasses();
    void panelFitting_data();
    void panelFitting();
    void expandingCollapses_data();
    void expandingCollapses();
    void leftColumnAtMinimumHeight();
    void sequenceSteps_data();
    void sequenceSteps();
    void leavingSequenceStopsIt();
    void updateReasons_data();
    void updateReasons();
    void viewsReusedByKind();
    void replacedTilesReleasedInLaterTurns();
    void doorAndIntercomCells();
    void missingAndEmptyLayouts();
    void layoutListRefusedSaysSo_data();
    void layoutListRefusedSaysSo();
    void layoutListRefusalForgottenAtLogout();
    void groupLayoutShownWithoutCopies_data();
    void groupLayoutShownWithoutCopies();
    void launchLayoutCheck_data();
    void launchLayoutCheck();
    void twoByTwoLayoutPlays();
    void cellsPendingUntilFirstStatus();
    void shownAgainPlaysItsLayout();
    void hiddenWindowKeepsNoStatusStream();
    void displaySettingsSaved();
    void unreadDisplaySettingsAreNotSaved_data();
    void unreadDisplaySettingsAreNotSaved();
    void analyticsTriggersBatchedPerServer();
    void analyticsSettingsOfTheSiteReachTheLayout_data();
    void analyticsSettingsOfTheSiteReachTheLayout();
    void analyticsListRefusedSaysSo_data();
    void analyticsListRefusedSaysSo();
    void alertsFollowLayout();
    void camerasMergedWalkChannelsOnce_data();
    void camerasMergedWalkChannelsOnce();
    void scriptedAlertBeepsFlashesPopsUpAndReloads();
    void pooledWindowResets();
    void comboChoosesLayout();
    void fullScreenToggle();
    void focusContext_data();
    void focusContext();
    void digitalOutputRows();
    void digitalOutputReason_data();
    void digitalOutputReason();
    void arrowKeysAndThrottle();
    void clickFocuses();
    void joyAxisSteps_data();
    void joyAxisSteps();
    void joystickWrapsAndTopWindowOnly();
    void streamInfoText_data();
    void streamInfoText();
    void streamAndAudioPanels();
    void focusedTileStatusRefreshesStreamChooser();
    void streamChooserSwitchesStream();
    void triggeredEventSwitchesToEventStream();
    void oneScreenModeWeighsTheShownAloneEvent();
    void groupCellForgetsTheEventsOfItsLastCamera();
    void resizedTileTakesTheProfileOfItsSize();
    void manualRecordingAsksBeforeLayoutChange_data();
    void manualRecordingAsksBeforeLayoutChange();
    void manualRecordingAsksBeforeClose_data();
    void manualRecordingAsksBeforeClose();
    void ptzPadEnabling_data();
    void ptzPadEnabling();
    void ptzPadSendsThroughHelper();
    void ptzPadStopsTheCameraItStarted();
    void demoPtzPadMovesWhileHeld_data();
    void demoPtzPadMovesWhileHeld();
    void presetOffsetWraps();
    void joystickPtz_data();
    void joystickPtz();
    void joystickDigitalZoomReturnTakesNoStep();
    void digitalOutputTrigger();
    void digitalOutputReplyAfterLayoutChange();
    void lateDisplaySettingsKeepPlayers();

private:
    // The caller owns the window and gets it shown but not activated, with the list set and no
    // layout chosen. What happens next depends on whether the test calls DoChangeLayout or
    // Activate.
    std::unique_ptr<LiveviewWidget> NewWindow(const Json::Value& list);
    // Starts the demo site if no test has, resets it and reads its layouts as the client asks
    // for them.
    void ReadDemoLayouts(Json::Value* layouts);
    // The texts of the message boxes open over the desktop, which are closed.
    QStringList TakeBoxTexts();
    // Serves the tests of this class that do not use the demo site, and is reset before each of
    // them. The global login data points at its port, so a test that logs in elsewhere has to
    // point it back here before it ends.
    UlvoTestServer m_Server;
    std::unique_ptr<UlvoTestServer> m_pDemo; // the demo site, started by the first test that needs it
    // Stands in for the desktop around the windows. It records the windows opened and the
    // full-screen changes asked for, and message boxes are looked up under its m_pMain.
    std::unique_ptr<TestDesktopHost> m_pHost;
};

// The server has to run before its port is read for the login data, and the login data has to be
// in place before a window makes its first request. A failure here makes Qt Test skip the whole
// class.
void TestLiveviewWidget::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // The login data is global, so it applies to every window made later. The two tests that use
    // the demo site replace it and put these same values back through a scope guard.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    // Larger than the 1400 x 800 windows NewWindow makes, so a window fits on the desktop. Its
    // area size is also what a window must fill in fullScreenToggle.
    m_pHost.reset(new TestDesktopHost(QSize(1600, 900)));
}

// Runs before each data row, not just before each test. Checks such as "exactly one request" or
// "no SaveSetting at all" count from this reset, and fixtures and scripts set up by one row must
// not answer the next.
void TestLiveviewWidget::init()
{
    QVERIFY(m_Server.Reset());
}

// Sets the list before the window is shown and leaves the choice of layout to the caller. With a
// null Json value there is no list to begin with, which suits tests that fill it from the store
// through ReloadLayoutList.
std::unique_ptr<LiveviewWidget> TestLiveviewWidget::NewWindow(const Json::Value& list)
{
    std::unique_ptr<LiveviewWidget> window(new LiveviewWidget(Json::Value()));
    // The unique_ptr owns the window. With delete-on-close a close would destroy it through Qt as
    // well, and the pointer would then delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->SetLayoutList(list);
    // Tests depend on this size: with about 200 pixels gone to the left column, a 2 x 2 cell is
    // roughly 600 x 400 and a cell shown alone about 1200 wide. The size-dependent profile in
    // resizedTileTakesTheProfileOfItsSize is chosen by those figures.
    window->resize(1400, 800);
    window->show();
    return window;
}

// Fills *layouts with the demo server's answer to a layout list request. The QVERIFY calls return
// from this function only, so a caller has to look at QTest::currentTestFailed() afterwards and
// leave by itself.
void TestLiveviewWidget::ReadDemoLayouts(Json::Value* layouts)
{
    // The demo server is started once and kept for the rest of the run, since each row of the demo
    // tests would otherwise pay for a new process. The arguments have to be set before Start,
    // which uses them.
    if (!m_pDemo) {
        m_pDemo.reset(new UlvoTestServer);
        m_pDemo->SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
        QVERIFY2(m_pDemo->Start(), m_pDemo->ErrorText());
    }
    // init resets only the other server. Without this the demo's log would still hold the requests
    // of the row before, and demoPtzPadMovesWhileHeld would count those too.
    QVERIFY(m_pDemo->Reset());
    // The list is fetched with a network manager of this function, apart from the client's own
    // connection, so the login data plays no part and may still point at the other server. The
    // reply is a child of the manager and cannot outlive this call.
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(
        QUrl(m_pDemo->BaseUrl() + "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Layout%22&method=%22List%22&version=2")));
    // Connecting the spy after get() is early enough: finished is emitted from the event loop,
    // which first runs inside wait().
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait(10000));
    *layouts = ParseJson(reply->readAll())["data"]["layout"];
    reply->deleteLater();
}

// Returns the texts and closes the boxes in one go, so a second call finds none of them. Tests use
// it to check both what was said and that nothing else was.
QStringList TestLiveviewWidget::TakeBoxTexts()
{
    const QList<UlvoMsgWidget*> boxes = m_pHost->m_pMain->findChildren<UlvoMsgWidget*>();
    QStringList texts;
    for (UlvoMsgWidget* box : boxes)
        texts << box->GetTextLabel()->text();
    // Deleted at once and not through deleteLater, so the next search under m_pMain cannot find
    // them again. The texts were copied before this, as the labels go with their boxes.
    qDeleteAll(boxes);
    return texts;
}

// A cell is given as column, row, width and height in units of the grid, not in pixels. The last
// location of the 10 x 10 grid is 99, in column 9 and row 9, so {9, 9, 1, 1}. A big cell takes
// several units, as in {0, 0, 2, 2}.
void TestLiveviewWidget::cellLists_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("location");
    QTest::addColumn<QList<int>>("cell");
    QTest::newRow("2x2 last") << 0 << 4 << 4 << 3 << QList<int>{1, 1, 1, 1};
    QTest::newRow("6 big first") << 0 << 6 << 6 << 0 << QList<int>{0, 0, 2, 2};
    // The same type number means another grid for app type 2: three columns and two rows of equal
    // cells. Location 5 is then in column 5 % 3 = 2 and row 5 / 3 = 1, whereas for app type 0 type
    // 6 starts with a cell of 2 x 2 units.
    QTest::newRow("6 of a video wall is 3x2") << 2 << 6 << 6 << 5 << QList<int>{2, 1, 1, 1};
    QTest::newRow("13 big in the middle at 6") << 0 << 13 << 13 << 6 << QList<int>{1, 1, 2, 2};
    QTest::newRow("13 left of the third row") << 0 << 13 << 13 << 5 << QList<int>{0, 2, 1, 1};
    // The type is a name and not a count: type 14 has 13 cells, so 12 is its last location. Code
    // that sizes anything by the type number would be one cell off here.
    QTest::newRow("14 cells 13") << 0 << 14 << 13 << 12 << QList<int>{3, 3, 1, 1};
    QTest::newRow("10 second big") << 0 << 10 << 10 << 1 << QList<int>{2, 0, 2, 2};
    QTest::newRow("100 last") << 0 << 100 << 100 << 99 << QList<int>{9, 9, 1, 1};
    // A type without a grid of its own still yields one cell, so the window has a place for a tile
    // that can say what is wrong. The -2 of the next row gets the same single cell.
    QTest::newRow("unknown 12 is one cell") << 0 << 12 << 1 << 0 << QList<int>{0, 0, 1, 1};
    QTest::newRow("custom -2 is one cell") << 0 << -2 << 1 << 0 << QList<int>{0, 0, 1, 1};
}

void TestLiveviewWidget::cellLists()
{
    QFETCH(int, appType);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(int, location);
    QFETCH(QList<int>, cell);
    Json::Value cells;
    // The count is compared before a cell is read. Indexing a Json array that is not const past
    // its end adds null entries instead of failing, and the cell would then read as {0, 0, 0, 0},
    // hiding the real cause.
    QCOMPARE(GetLayoutChnPosList(appType, type, cells), count);
    const Json::Value& c = cells[Json::ArrayIndex(location)];
    QCOMPARE((QList<int>{c[0].asInt(), c[1].asInt(), c[2].asInt(), c[3].asInt()}), cell);
}

// Goes through every status from -3 to 9 so that both edges of the ranges are covered. The two
// classes leave gaps: -3, 6, 8 and 9 are neither live nor without video, so one class must not be
// taken for the opposite of the other.
void TestLiveviewWidget::statusClasses()
{
    for (int status = -3; status <= 9; ++status) {
        const bool live = status == 1 || status == 2 || status == 3 || status == 4 || status == 7;
        const bool noVideo = status == -2 || status == -1 || status == 0 || status == 5;
        QCOMPARE(IsLiveStatus(status), live);
        QCOMPARE(IsNoVideoStatus(status), noVideo);
    }
    // -2 and 0 pass as layout types although neither is a grid of that many cells: 0 is the type
    // of a sequence, and -2 is drawn as one cell. 2 and 12 look like plausible cell counts but are
    // refused.
    QVERIFY(IsValidLayoutType(-2) && IsValidLayoutType(0) && !IsValidLayoutType(12) && !IsValidLayoutType(2));
    QVERIFY(IsSupportedItemType(5) && !IsSupportedItemType(4));
    QVERIFY(IsCameraVideoType(8) && !IsCameraVideoType(4) && !IsCameraVideoType(0) && !IsCameraVideoType(9));
}

// Panels as "c" (collapsed) or "e" (expanded) with their content heights.
using PanelList = QList<QPair<bool, int>>;

// Keeps the order of the list, since a panel is known by its index everywhere else: the expected
// strings, lastExpanded and expanding all count from the top panel, 0.
static std::vector<SidePanelState> ToStates(const PanelList& list)
{
    std::vector<SidePanelState> states;
    for (const auto& p : list)
        states.push_back({p.first, p.second});
    return states;
}

// One letter per panel from top to bottom, so a failed comparison prints the state of the whole
// column instead of a single flag.
static QString Collapsed(const std::vector<SidePanelState>& states)
{
    QString text;
    for (const SidePanelState& s : states)
        text += s.collapsed ? 'c' : 'e';
    return text;
}

// The room given includes the headers, which stay visible when a panel is collapsed; only the
// content heights are added on top. A lastExpanded of -1 means that the user has not opened a
// panel.
void TestLiveviewWidget::panelFitting_data()
{
    QTest::addColumn<PanelList>("panels");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("lastExpanded");
    QTest::addColumn<QString>("expected");
    // Six headers take 168 pixels.
    const PanelList allOpen{{false, 100}, {false, 60}, {false, 50}, {false, 80}, {false, 40}, {false, 40}};
    // The six contents add up to 100 + 60 + 50 + 80 + 40 + 40 = 370, exactly the room left by the
    // headers. An exact fit counts as fitting.
    QTest::newRow("fits") << allOpen << 168 + 370 << -1 << "eeeeee";
    QTest::newRow("last goes first") << allOpen << 168 + 330 << -1 << "eeeeec";
    // With 240 for the contents, closing the last two panels leaves 290, still too much; closing
    // the third from the end as well (80) leaves 210 and stops the walk.
    QTest::newRow("walks up until it fits") << allOpen << 168 + 240 << -1 << "eeeccc";
    // Panel 5 is skipped because the user opened it last. The walk goes on above it: without panel
    // 4 the contents take 330, without panel 3 250, and without panel 2 200, which fits in 240.
    QTest::newRow("the user's last panel stays") << allOpen << 168 + 240 << 5 << "eeccce";
    const PanelList closed{{true, 100}, {true, 60}, {true, 50}, {true, 80}, {false, 40}, {true, 40}};
    // The open panel takes 40 of 200. The layout panel brings that to 140 and the alert panel to
    // exactly 200, so both reopen. The panels below them stay closed, as they are not among those
    // reopened by themselves.
    QTest::newRow("spare room reopens layout then alert") << closed << 168 + 200 << -1 << "eeccec";
    // Ten pixels less: after the layout panel 140 of 190 are used and the alert panel's 60 would
    // make 200, so it stays closed.
    QTest::newRow("alert only when it fits completely") << closed << 168 + 190 << -1 << "ecccec";
    // The layout panel needs 100 on top of the open 40, more than 120. The alert panel would fit
    // with 60 + 40 = 100, yet it is not tried: the order of reopening counts for more than filling
    // the room.
    QTest::newRow("layout that does not fit stops the reopening") << closed << 168 + 120 << -1 << "ccccec";
}

void TestLiveviewWidget::panelFitting()
{
    QFETCH(PanelList, panels);
    QFETCH(int, room);
    QFETCH(int, lastExpanded);
    QFETCH(QString, expected);
    std::vector<SidePanelState> states = ToStates(panels);
    // Changes the states in place. The content heights are input only; just the collapsed flags
    // are read back.
    FitSidePanels(states, room, lastExpanded);
    QCOMPARE(Collapsed(states), expected);
}

// Here one panel, number 3, is being opened by the user, and the others have to make way. The rule
// differs from panelFitting: the walk goes from the top and keeps what fits, where the other
// closes from the bottom up.
void TestLiveviewWidget::expandingCollapses_data()
{
    QTest::addColumn<PanelList>("panels");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("expanding");
    QTest::addColumn<QString>("expected");
    const PanelList open{{false, 100}, {false, 60}, {false, 50}, {true, 80}, {false, 40}, {false, 40}};
    // The four lower and upper neighbours that are open and panel 3 itself need 290 + 80 = 370 of
    // 400, so nothing closes.
    QTest::newRow("room for all") << open << 168 + 400 << 3 << "eeeeee";
    // 80 + 100 + 60 fit in 250, the next (50) does not: it and every later one close.
    QTest::newRow("after the first misfit every expanded one closes") << open << 168 + 250 << 3 << "eececc";
    // The panel being opened takes all 80 pixels by itself, so the first panel already misses and
    // all the open ones close. The one the user clicked stays open even though it leaves no room.
    QTest::newRow("never the one expanding") << open << 168 + 80 << 3 << "cccecc";
}

void TestLiveviewWidget::expandingCollapses()
{
    QFETCH(PanelList, panels);
    QFETCH(int, room);
    QFETCH(int, expanding);
    QFETCH(QString, expected);
    std::vector<SidePanelState> states = ToStates(panels);
    // The test data still has the panel collapsed. It is marked open before the call, as a click
    // would leave it, so the function has only to decide about the others.
    states[size_t(expanding)].collapsed = false;
    CollapseForExpanding(states, room, expanding);
    QCOMPARE(Collapsed(states), expected);
}

void TestLiveviewWidget::leftColumnAtMinimumHeight()
{
    auto window = NewWindow(Json::Value());
    // The smallest size the left column has to fit into. If the window's minimum were larger, Qt
    // would enlarge the resize, and the check of the height below would catch it before the
    // geometry checks fail in a more confusing way.
    window->resize(1280, 628);
    // The resize may leave layout requests queued; the geometries are read after they have been
    // handled.
    QCoreApplication::processEvents();
    QCOMPARE(window->height(), 628);
    // The figures depend on each other. The clock's 515 + 71 = 586 and 3 + 197 = 200 are the left
    // panel's height and width, and the pad's 15 + 170 leaves 15 of those 200 on its right. A
    // change to one of them needs the others adjusted.
    QCOMPARE(window->GetLeftPanel()->geometry(), QRect(0, 3, 200, 586));
    QCOMPARE(window->GetClockWidget()->geometry(), QRect(3, 515, 197, 71));
    QCOMPARE(window->GetPanelContainer()->pos(), QPoint(12, 192));
    QCOMPARE(window->GetPanels().size(), 6);
    QCOMPARE(window->GetPanels().at(0)->findChild<LayoutItemComboBox*>(), window->GetLayoutCombo());
    QVERIFY(window->GetLeftPanel()->findChild<QWidget*>("LeftShadowWidget"));
    QCOMPARE(window->GetPtzPad()->geometry(), QRect(15, 2, 170, 170));
    // The clock's fonts and the pad's images come with the app.
    QVERIFY(QFontDatabase().families().contains("Roboto"));
    QVERIFY(!QPixmap(ScalePath(":/Liveview/images/%x/PTZ/up_pressed.png")).isNull());
}

// The column "shown" lists the layout expected after each step, starting with the one shown on
// entry. Five entries for three members take the steps past the end: 3, 5, 7 and then 3 and 5
// again.
void TestLiveviewWidget::sequenceSteps_data()
{
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("timerRuns");
    QTest::newRow("3 5 7 wrap") << QList<int>{3, 5, 7} << QList<int>{3, 5, 7, 3, 5} << true;
    // With one member there is nothing to change to, so the timer must not run; it would rebuild
    // the same layout every few seconds.
    QTest::newRow("one layout stays") << QList<int>{5} << QList<int>{5} << false;
    QTest::newRow("empty shows the empty layout") << QList<int>{} << QList<int>{-2} << false;
}

void TestLiveviewWidget::sequenceSteps()
{
    QFETCH(QList<int>, members);
    QFETCH(QList<int>, shown);
    QFETCH(bool, timerRuns);
    // Each member has its own grid type, so the shown one can be told from the model.
    const QMap<int, int> typeOf{{3, 4}, {5, 9}, {7, 16}, {-2, 1}};
    auto window = NewWindow(List({Layout(3, 4, {}), Layout(5, 9, {}), Layout(7, 16, {}), Sequence(9, members, 4)}));
    // The second argument tells a step of a running sequence (true) from a layout chosen as such
    // (false). Choosing id 9 starts the sequence and shows its first member.
    window->DoChangeLayout(9, false);
    QCOMPARE(window->GetSelectedLayoutId(), 9);
    // The interval is set in all three rows, including those in which the timer does not run; the
    // loop checks separately whether it is active.
    QCOMPARE(window->GetSequenceTimer()->interval(), 4000);
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(window->GetViewLayout().GetLayoutType(), typeOf.value(shown[i]));
        QCOMPARE(window->GetSequenceTimer()->isActive(), timerRuns);
        // The selected id stays that of the sequence while its members change underneath. The
        // combo and a later activation go by this id, so a step must not overwrite it with the
        // member's.
        QCOMPARE(window->GetSelectedLayoutId(), 9);
        // The timer's slot is called by hand, which spares the four seconds per step. No step is
        // taken after the last entry, so the button check below sees the last state the loop has
        // compared.
        if (i + 1 < shown.size())
            window->SlotChangeSeqLayout();
    }
    // The alert controls stay off while a sequence runs.
    QVERIFY(!window->GetAlertManagementButton()->isEnabled());
}

void TestLiveviewWidget::leavingSequenceStopsIt()
{
    // Layout 5 is both a member of the sequence and a layout of its own. Choosing it below must
    // count as leaving the sequence, not as a step to its second member.
    auto window = NewWindow(List({Layout(3, 4, {}), Layout(5, 9, {}), Sequence(9, {3, 5}, 4)}));
    window->DoChangeLayout(9, false);
    QVERIFY(window->GetSequenceTimer()->isActive());
    window->DoChangeLayout(5, false);
    QVERIFY(!window->GetSequenceTimer()->isActive());
    // Emptying the sequence as well as stopping its timer is what lets the window tell that the
    // step below is out of date: a timeout already queued can still arrive after the stop.
    QCOMPARE(window->GetSequence().Count(), 0);
    // A late step of the old sequence changes nothing.
    window->DoChangeLayout(3, true);
    // Type 9 is layout 5. Had the late step been followed, the type would be 4, that of layout 3.
    QCOMPARE(window->GetViewLayout().GetLayoutType(), 9);
    QVERIFY(window->GetAlertManagementButton()->isEnabled());
}

// A notification carries the ids of the changed layouts and the reasons for it. The two flags are
// separate on purpose: the list can be read again for the combo without disturbing what plays,
// which is what a change to another layout asks for.
void TestLiveviewWidget::updateReasons_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<bool>("reshown");
    QTest::addColumn<bool>("listReread");
    QTest::newRow("timeline refresh only") << QStringList{"5"} << QList<int>{4} << false << false;
    QTest::newRow("other layouts refresh the combo") << QStringList{"8"} << QList<int>{3} << false << true;
    // Reason 4 by itself does nothing here, but it must not cancel reason 2, which came in the
    // same set.
    QTest::newRow("the shown layout re-shows") << QStringList{"5"} << QList<int>{4, 2} << true << true;
    // An empty id set stands for no particular layout, so the shown one has to count as changed.
    QTest::newRow("no ids re-shows") << QStringList{} << QList<int>{1} << true << true;
    // A reason outside the known range is dropped, even together with the empty id set that would
    // otherwise show the layout again.
    QTest::newRow("reason out of range") << QStringList{} << QList<int>{11} << false << false;
}

void TestLiveviewWidget::updateReasons()
{
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, reasons);
    QFETCH(bool, reshown);
    QFETCH(bool, listReread);
    auto window = NewWindow(List({Layout(5, 9, {}), Layout(8, 4, {})}));
    window->DoChangeLayout(5, false);
    // The spy is set up after the first layout change, so it counts only the masking caused by the
    // notification. The window masks itself once each time it shows a layout anew.
    QSignalSpy masks(window.get(), &UlvoBaseWindow::SigMask);
    const QSet<QString> idSet(ids.begin(), ids.end());
    const FetchReasonSet reasonSet(reasons.begin(), reasons.end());
    window->SlotNotifyUpdateLayout(idSet, reasonSet);
    QCOMPARE(masks.count(), reshown ? 1 : 0);
    // The store holds no list in this test: a re-read list is empty.
    QCOMPARE(window->GetLayoutList().isArray() && window->GetLayoutList().size() == 2, !listReread);
}

void TestLiveviewWidget::viewsReusedByKind()
{
    // Cell 0 is a camera group without members, so the sequence view can be made without a camera
    // to play. Cell 1 is a plain camera, there to be told apart from it.
    QByteArray group =
        "{\"id\":6,\"type\":4,\"appType\":0,\"Channels\":[{\"location\":0,\"itemType\":3,\"videoType\":0,"
        "\"grpCamList\":[]},{\"location\":1,\"id\":2,\"itemType\":0,\"videoType\":3}]}";
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 0, 4}), Layout(1, 1, {9}), group}));
    window->DoChangeLayout(4, false);
    QCOMPARE(window->GetViews().size(), 4);
    // These pointers are for comparing identity only. A view that gets replaced may be deleted
    // later, so an entry of this list must not be followed after the next layout change.
    const QList<MediaView*> before = window->GetViews();
    // Layout 1 has a single cell. Cell 0 goes to a new view for camera 9; the views of cells 1 to
    // 3 are kept, emptied and hidden, ready for the next larger layout.
    window->DoChangeLayout(1, false);
    // Four views stay; those of the hidden cells are the empty ones kept from before.
    QCOMPARE(window->GetViews().size(), 4);
    QVERIFY(window->GetViews().at(0) != before.at(0));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(window->GetViews().at(i), before.at(i));
    // A kept view must be hidden, or it would stay on top of the single cell that now fills the
    // area.
    for (int i = 1; i < 4; ++i)
        QVERIFY(!window->GetViews().at(i)->GetWidget()->isVisible());
    QVERIFY(window->GetViews().at(0)->GetWidget()->isVisible());
    QCOMPARE(window->GetViews().at(0)->GetItemType(), 0);

    window->DoChangeLayout(6, false);
    QVERIFY(dynamic_cast<SequenceView*>(window->GetViews().at(0)));
    MediaView* sequence = window->GetViews().at(0);
    // Shown a second time, the layout needs the same kind of view in cell 0, so the view is kept.
    // For a group cell this works only if the view still answers with the group kind after it has
    // been reset.
    window->DoChangeLayout(6, false);
    // A sequence view answers kind 3 even after the reset: it is kept.
    QCOMPARE(window->GetViews().at(0), sequence);
    QCOMPARE(window->GetFocusIndex(), 0);
}

// The live tiles a layout change replaces leave the window (their widgets styled again as
// they go, 60 ms of the GUI thread for a 16-cell layout on the big site) in the turns after
// the change, one a turn: the change itself only hides them. The window's end releases those
// still waiting.
void TestLiveviewWidget::replacedTilesReleasedInLaterTurns()
{
    // The two layouts have the same grid but no camera in common, so all four tiles are replaced
    // and the count of waiting tiles is exactly 4.
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}), Layout(7, 4, {5, 6, 7, 8})}));
    window->DoChangeLayout(4, false);
    // A QPointer turns null when its widget is destroyed. That lets the test see the moment of
    // deletion without touching freed memory.
    QList<QPointer<QWidget>> replaced;
    for (MediaView* view : window->GetViews())
        replaced << view->GetWidget();
    QCOMPARE(replaced.size(), 4);
    QWidget* content = replaced.at(0)->parentWidget();
    QVERIFY(content);
    // No event loop runs between this change and the checks below, so they see the state the
    // change itself leaves: the old tiles alive, hidden, still in the content widget and no longer
    // among the views.
    window->DoChangeLayout(7, false);
    for (const QPointer<QWidget>& tile : replaced) {
        QVERIFY(tile);
        QCOMPARE(tile->parentWidget(), content);
        QVERIFY(tile->isHidden());
        QVERIFY(!window->GetViews().contains(dynamic_cast<MediaView*>(tile.data())));
    }
    QCOMPARE(window->GetRetiredViewCount(), 4);
    // The macro runs the event loop while it polls, which gives the waiting tiles their turns. The
    // count must then be back at 0, or the window would keep entries for widgets that are gone.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(replaced.begin(), replaced.end(), [](const QPointer<QWidget>& tile) { return bool(tile); }),
        10000);
    QCOMPARE(window->GetRetiredViewCount(), 0);
    // Guards against releasing too much: the tiles now shown must still belong to the same content
    // widget.
    for (MediaView* view : window->GetViews())
        QCOMPARE(view->GetWidget()->parentWidget(), content);

    // Replaced again and the window gone before their turn: released with it.
    window->DoChangeLayout(4, false);
    // Read before the event loop gets another turn, so all four are still waiting when the window
    // goes.
    QCOMPARE(window->GetRetiredViewCount(), 4);
    QList<QPointer<QWidget>> waiting;
    for (MediaView* view : window->GetViews())
        waiting << view->GetWidget();
    window.reset();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(waiting.begin(), waiting.end(), [](const QPointer<QWidget>& tile) { return bool(tile); }), 10000);
}

void TestLiveviewWidget::doorAndIntercomCells()
{
    // Cell 0 a door paired with camera 3, cell 1 a door without a camera, cell 2 an intercom
    // camera, cell 3 an intercom device shown as a POS item (keeps the POS kind).
    const QByteArray mixed =
        "{\"id\":8,\"type\":4,\"isDefault\":true,\"appType\":0,\"name\":\"Doors\",\"Channels\":["
        "{\"location\":0,\"itemType\":2,\"itemId\":7,\"operationPriv\":2,\"id\":3,\"idOnHost\":3,"
        "\"videoType\":3,\"name\":\"Gate\"},"
        "{\"location\":1,\"itemType\":2,\"itemId\":9,\"operationPriv\":0,\"videoType\":0,\"name\":\"Back\"},"
        "{\"location\":2,\"itemType\":0,\"deviceType\":128,\"id\":4,\"idOnHost\":4,\"hbId\":0,"
        "\"videoType\":3,\"name\":\"Lobby\"},"
        "{\"location\":3,\"itemType\":5,\"itemId\":2,\"deviceType\":128,\"id\":5,\"idOnHost\":5,"
        "\"videoType\":3,\"name\":\"Till\"}]}";
    auto window = NewWindow(List({mixed, Layout(4, 4, {1, 2, 3, 4})}));
    window->Activate();
    // The mixed layout carries isDefault, so activation chooses it without the test naming it. The
    // tiles exist only after that, hence the wait before the views are read.
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 8, 10000);
    QCOMPARE(window->GetViews().size(), 4);

    auto* door = qobject_cast<DoorView*>(window->GetViews().at(0)->GetWidget());
    QVERIFY(door);
    // The door panel runs on the logged-in server with the door's own id and rights.
    QCOMPARE(door->GetDoorPanel()->GetServerId(), 0);
    QCOMPARE(door->GetDoorPanel()->GetDoorId(), 7);
    // Rights bit 2 allows the first door command only.
    QVERIFY(!door->GetDoorPanel()->GetDoorButton(0)->testAttribute(Qt::WA_Disabled));
    QVERIFY(door->GetDoorPanel()->GetDoorButton(1)->testAttribute(Qt::WA_Disabled));
    QVERIFY(door->GetUnsupportHintType() != 7);

    // The door without a camera has its own door panel like the other, and its tile says with hint
    // 7 that there is no camera. The paired door above must not show that hint.
    auto* lonely = qobject_cast<DoorView*>(window->GetViews().at(1)->GetWidget());
    QVERIFY(lonely);
    QCOMPARE(lonely->GetDoorPanel()->GetDoorId(), 9);
    QCOMPARE(lonely->GetUnsupportHintType(), 7);

    auto* intercom = qobject_cast<IntercomView*>(window->GetViews().at(2)->GetWidget());
    QVERIFY(intercom);
    // The kind 100 is given by the tile. The JSON has item type 0 and marks the intercom by
    // deviceType 128 alone, so code that compares item types has to know both.
    QCOMPARE(intercom->GetItemType(), 100);
    // The panel and the tile have to mean the same camera. The check against 0 is needed too, as
    // two unset ids would also be equal.
    QCOMPARE(intercom->GetIntercomPanel()->GetCameraId(), intercom->GetItemId());
    QVERIFY(intercom->GetIntercomPanel()->GetCameraId() > 0);

    // This cell has deviceType 128 as well, but its item type 5 is looked at first. Testing the
    // device type before the item type would turn the till into an intercom tile.
    QVERIFY(!qobject_cast<IntercomView*>(window->GetViews().at(3)->GetWidget()));
    QCOMPARE(window->GetViews().at(3)->GetItemType(), 5);

    // The same layout again gets fresh door and intercom tiles; another layout plain ones.
    window->DoChangeLayout(8, false);
    // The view is looked up and cast again, because the layout change may have deleted the tile
    // behind "door". The older pointers of this test must not be used from here on.
    auto* again = qobject_cast<DoorView*>(window->GetViews().at(0)->GetWidget());
    QVERIFY(again);
    QCOMPARE(again->GetDoorPanel()->GetDoorId(), 7);
    window->DoChangeLayout(4, false);
    // The three cells that held special tiles are checked. A door or intercom tile must not be
    // reused for a plain camera, although a plain tile can be.
    for (int i = 0; i < 3; ++i) {
        QWidget* widget = window->GetViews().at(i)->GetWidget();
        QVERIFY(!qobject_cast<DoorView*>(widget) && !qobject_cast<IntercomView*>(widget));
        QCOMPARE(window->GetViews().at(i)->GetItemType(), 0);
    }
    window->Deactivate();
}

// Three ways of having nothing to show, told apart by the hint on the first tile: no layout at all
// (4), an id that is not in the list (3), and the empty layout chosen on purpose (no hint).
void TestLiveviewWidget::missingAndEmptyLayouts()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(-1, false);
    UlvoOsdPanelContainer* first = window->GetViews().at(0)->GetOsdContainer();
    QCOMPARE(first->GetUnsupportHintType(), 4);
    QVERIFY(first->GetUnsupportHint()->isVisibleTo(first));
    // With no layout to choose, the combo and the editor button would lead nowhere. In the next
    // case the combo is on again, since the user can still pick a layout that exists.
    QVERIFY(!window->GetLayoutCombo()->isEnabled());
    QVERIFY(!window->GetLayoutEditorButton()->isEnabled());

    window->DoChangeLayout(99, false);
    // Fetched again after each change, as the first view may have been replaced by the change.
    first = window->GetViews().at(0)->GetOsdContainer();
    QCOMPARE(first->GetUnsupportHintType(), 3);
    QVERIFY(window->GetLayoutCombo()->isEnabled());
    QVERIFY(!window->GetActionButton(0)->isEnabled());

    // The empty layout is a valid choice: its grid is one cell without a hint, and the first
    // action button works, unlike for the missing layout just before.
    window->DoChangeLayout(LiveviewWidget::EMPTY_LAYOUT_ID, false);
    first = window->GetViews().at(0)->GetOsdContainer();
    QCOMPARE(first->GetUnsupportHintType(), 0);
    QCOMPARE(window->GetViewLayout().GetLayoutType(), 1);
    QVERIFY(window->GetActionButton(0)->isEnabled());
}

void TestLiveviewWidget::layoutListRefusedSaysSo_data()
{
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("hint");
    QTest::newRow("no layout to see") << 0 << 4;
    // One row more than the bound is the shortest list that is refused. Both rows end without a
    // layout in the window, so the hint is what tells the user the reasons apart.
    QTest::newRow("a layout list past its bound") << ViewLayoutFetcher::kMaxLayouts + 1 << 10;
}

// Without a layout to show, the first tile says why: the user sees none of the site's layouts,
// or the site's list was refused for its length, which is not a lack of rights.
void TestLiveviewWidget::layoutListRefusedSaysSo()
{
    QFETCH(int, layouts);
    QFETCH(int, hint);
    const QJsonObject layout{{"id", 1}, {"type", 1}, {"appType", 0}, {"name", "Gate"}, {"Channels", QJsonArray{}}};
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Layout"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"layout", layouts > 0 ? QJsonArray{layout} : QJsonArray{}}}}}}}));
    // The fixture holds one layout, and the script has the server lengthen that list to the number
    // of rows asked for. The test need not build and send thousands of layouts.
    if (layouts > 0)
        QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Layout"},
                                 {"method", "List"},
                                 {"grow", QJsonObject{{"member", "layout"}, {"rows", layouts}}}}));
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    // The store is global and may hold the list of an earlier test. It is cleared first, so what
    // the window shows can only come from the fetch below, and again at the end for the tests that
    // count on an empty store.
    store->Clear();
    QSignalSpy fetched(store, &UlvoLayoutInfo::SigLoadLayoutFinished);
    // The {0} is the server whose layouts are fetched, the one logged in to. The spy is created
    // before this call so that the end of the fetch cannot be missed.
    store->FetchLayoutList({0}, FETCH_REASON_LOGIN, {}, 0);
    QVERIFY(fetched.wait(20000));
    auto window = NewWindow(Json::Value());
    // The window was made without a list. This call takes it from the store and shows what the
    // store's state allows, here the hint.
    window->ReloadLayoutList(false);
    UlvoOsdPanelContainer* first = window->GetViews().at(0)->GetOsdContainer();
    QCOMPARE(first->GetUnsupportHintType(), hint);
    QVERIFY(first->GetUnsupportHint()->isVisibleTo(first));
    QCOMPARE(first->GetUnsupportHint()->text(), UlvoUnsupportLabel::TypeText(hint));
    store->Clear();
}

// The four rows run the same setup and differ in the part they check. A failure then names the
// part that copies or forgets something, and one does not hide the next.
void TestLiveviewWidget::groupLayoutShownWithoutCopies_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the shown layout read in the list") << QStringLiteral("layout");
    QTest::newRow("group tiles share the members read with the list") << QStringLiteral("tiles");
    QTest::newRow("alert panel keeps the camera channels only") << QStringLiteral("alerts");
    QTest::newRow("every member subscribed") << QStringLiteral("statuses");
}

// A layout of camera groups shown from the store's list costs what its cells need: the window
// reads the layout in its own list, the group tiles hold the members read with the list rather
// than copies, the alert panel keeps the channels whose alerts it lists and none of the members,
// and the status subscription still covers every member of every group.
void TestLiveviewWidget::groupLayoutShownWithoutCopies()
{
    QFETCH(QString, what);
    constexpr int kGroups = 2;
    constexpr int kMembers = 20;
    QJsonArray channels;
    for (int g = 0; g < kGroups; ++g) {
        QJsonArray members;
        for (int m = 1; m <= kMembers; ++m) {
            // Camera numbers do not repeat across the groups: group 0 has 1 to 20 and group 1 has
            // 21 to 40. The plain camera is 100, outside both, so a number found later tells where
            // it came from.
            const int cam = g * kMembers + m;
            members.append(QJsonObject{{"itemType", 0},
                                       {"id", cam},
                                       {"idOnHost", cam},
                                       {"hbId", 0},
                                       {"name", QStringLiteral("Cam %1").arg(cam)},
                                       {"videoType", 3}});
        }
        // The group's members are inside its channel under grpCamList. That nested list is the
        // large part on a real site, and the one that must not be copied for each tile or kept by
        // the alert panel.
        channels.append(QJsonObject{
            {"itemType", 3}, {"id", 50 + g}, {"hbId", 0}, {"location", g}, {"videoType", 3}, {"grpCamList", members}});
    }
    // The one plain camera cell, at the location after the groups. It is the only channel the
    // alert panel may keep.
    channels.append(QJsonObject{{"itemType", 0},
                                {"id", 100},
                                {"idOnHost", 100},
                                {"hbId", 0},
                                {"location", kGroups},
                                {"videoType", 3},
                                {"enableInstPlay", true},
                                {"name", "Door"}});
    const QJsonObject layout{{"id", 1},         {"type", 4},         {"appType", 0},        {"name", "Groups"},
                             {"interval", 600}, {"isDefault", true}, {"Channels", channels}};
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Layout"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"layout", QJsonArray{layout}}}}}}}));
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    store->Clear();
    QSignalSpy fetched(store, &UlvoLayoutInfo::SigLoadLayoutFinished);
    store->FetchLayoutList({0}, FETCH_REASON_LOGIN, {}, 0);
    QVERIFY(fetched.wait(20000));
    auto window = NewWindow(Json::Value());
    window->Activate();
    window->ReloadLayoutList(false);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 1, 10000);
    const Json::Value& list = window->GetLayoutList();
    QCOMPARE(list.size(), 1u);
    if (what == QLatin1String("layout")) {
        const Json::Value& shown = window->GetLayoutJson(1);
        // Addresses are compared, not contents: an equal copy would pass a comparison of the
        // values but fail here.
        QCOMPARE(&shown, &list[0u]);
    } else if (what == QLatin1String("tiles")) {
        for (int g = 0; g < kGroups; ++g) {
            const GroupMemberTable::Members read = GroupMemberTable::Find(list[0u]["Channels"][Json::ArrayIndex(g)]);
            QVERIFY(read);
            QCOMPARE(read->size(), kMembers);
            auto* tile = dynamic_cast<SequenceView*>(window->GetViews().at(g));
            QVERIFY(tile);
            // Equal data pointers mean that the two lists share one buffer. Both sides use
            // constData, since plain data() on a list that is not const could detach it and make
            // the copy the test looks for.
            QCOMPARE(tile->GetSequenceChannel().GroupCamList.constData(), read->constData());
        }
    } else if (what == QLatin1String("alerts")) {
        const Json::Value& kept = window->GetAlertPanel()->GetController()->GetKeptLayout();
        // Of three channels one is left, so both groups were dropped whole and not just emptied of
        // their members.
        QCOMPARE(kept["Channels"].size(), 1u);
        QCOMPARE(GetJsonIntInRange(kept["Channels"][0u], "idOnHost", 0), 100);
        QVERIFY(!kept["Channels"][0u].isMember("grpCamList"));
        const QList<SrcItemInfo> sources = window->GetAlertPanel()->GetController()->GetSourceItems(0);
        // Whether the source list has been filled by now is left open. If it has, it may hold
        // nothing but camera 100; a member in it would show that the panel walked the groups.
        QVERIFY(sources.isEmpty() || (sources.size() == 1 && sources.first().id == 100));
    } else {
        // All 40 members are checked, not just the two now playing: a tile moves on to the next
        // member without a new subscription, so its status has to be known beforehand.
        for (int cam = 1; cam <= kGroups * kMembers; ++cam)
            QVERIFY2(CamStatusMgr::Instance()->RefCount(DeviceIdentifier(0, cam, 0)) > 0,
                     qPrintable(QString::number(cam)));
        QVERIFY(CamStatusMgr::Instance()->RefCount(DeviceIdentifier(0, 100, 0)) > 0);
    }
    // The window is deactivated and destroyed before the store is cleared, so no tile still shows
    // the group members when the list that holds them goes.
    window->Deactivate();
    window.reset();
    store->Clear();
}

// A logout forgets the refused list of the last server, and with it the refusal: a window
// opened before the next login's list arrives says that the user sees no layout, and one
// opened after a whole list says nothing of a list too long.
void TestLiveviewWidget::layoutListRefusalForgottenAtLogout()
{
    const QJsonObject layout{{"id", 1}, {"type", 1}, {"appType", 0}, {"name", "Gate"}, {"Channels", QJsonArray{}}};
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Layout"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"layout", QJsonArray{layout}}}}}}}));
    // The count of 1 limits the lengthening to the first request. The first fetch is refused for
    // its length, and the second gets the plain list of one layout from the fixture.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Layout"},
                             {"method", "List"},
                             {"grow", QJsonObject{{"member", "layout"}, {"rows", ViewLayoutFetcher::kMaxLayouts + 1}}},
                             {"count", 1}}));
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    store->Clear();
    QSignalSpy fetched(store, &UlvoLayoutInfo::SigLoadLayoutFinished);
    store->FetchLayoutList({0}, FETCH_REASON_LOGIN, {}, 0);
    QVERIFY(fetched.wait(20000));
    // Makes sure the refusal happened. Without it the test would pass even if the first list had
    // been taken.
    QVERIFY(store->GetFetcher(0)->IsListTooLong());
    store->Clear();
    // Makes a new window for each question and destroys it on return, so no hint of an earlier
    // window can be carried over.
    const auto shownHint = [this] {
        auto window = NewWindow(Json::Value());
        window->ReloadLayoutList(false);
        return window->GetViews().at(0)->GetOsdContainer()->GetUnsupportHintType();
    };
    // After the clear the store knows neither a list nor a refusal, so the hint is 4, the one for
    // a user without layouts, and not 10.
    QCOMPARE(shownHint(), 4);
    store->FetchLayoutList({0}, FETCH_REASON_LOGIN, {}, 0);
    QVERIFY(fetched.wait(20000));
    QCOMPARE(int(store->GetLayout(0).size()), 1);
    QVERIFY(shownHint() != 10);
    store->Clear();
}

// A message of 0 means that no box may appear. The shown type tells the layouts apart: 4 is the
// default layout the window falls back to, and 9 the one the launch asked for. A request that
// fails gets the same words as a missing layout.
void TestLiveviewWidget::launchLayoutCheck_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("itemStatus");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("shownType");
    QTest::newRow("missing layout") << true << 1 << 1251 << 4;
    QTest::newRow("no privilege") << true << 2 << 1252 << 4;
    QTest::newRow("failed request") << false << 0 << 1251 << 4;
    QTest::newRow("valid") << true << 0 << 0 << 9;
}

void TestLiveviewWidget::launchLayoutCheck()
{
    QFETCH(bool, success);
    QFETCH(int, itemStatus);
    QFETCH(int, message);
    QFETCH(int, shownType);
    // A successful answer carries the item status under data, a failed one an error code, as the
    // client expects of the server's replies. The two members never appear together.
    QJsonObject reply{{"success", success}};
    if (success)
        reply.insert("data", QJsonObject{{"itemStatus", itemStatus}});
    else
        reply.insert("error", QJsonObject{{"code", 117}});
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Layout"}, {"method", "CheckLayoutValid"}, {"reply", reply}}));
    // The default layout is the 2x2 one; the launch asks for the 3x3 one.
    auto window = NewWindow(List({Layout(4, 4, {}, true), Layout(5, 9, {})}));
    // The window lifts its mask once it has finished with the launch, whatever the answer. Waiting
    // for exactly one unmask works for the good rows and the refused ones alike.
    QSignalSpy unmasked(window.get(), &UlvoBaseWindow::SigUnmask);
    Json::Value launch = ParseJson("{\"param\":{\"itemId\":5}}");
    window->HandleLaunchParam(launch);
    QTRY_COMPARE_WITH_TIMEOUT(unmasked.count(), 1, 10000);
    QCOMPARE(window->GetViewLayout().GetLayoutType(), shownType);
    const QStringList texts = TakeBoxTexts();
    if (message == 0) {
        QVERIFY(texts.isEmpty());
    } else {
        QCOMPARE(texts.size(), 1);
        // The box may say more than the message text, so it is searched for the text and not
        // compared with it.
        QVERIFY2(texts.first().contains(GetText(message)), qPrintable(texts.first()));
    }
    // The window has to ask the server even though layout 5 is in its own list, since rights can
    // have changed since the list was read. The id goes through a QVariant because it may come
    // back as a number or as text.
    const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.Layout", "CheckLayoutValid");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().toObject().value("params").toObject().value("layoutId").toVariant().toInt(), 5);
}

// The one test that follows a layout the whole way: settings, default layout, statuses, streams, a
// reconnect and the release on hiding. If many tests of this class fail, this one shows at which
// step the chain breaks.
void TestLiveviewWidget::twoByTwoLayoutPlays()
{
    // The handler makes the server answer Play with a stream. Without it a tile could ask for its
    // stream but would not reach IsPlaying.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    // The status stream reports all four cameras as connected (1). A tile waits for such a status
    // before it plays. A null answer would mean that the server refused the control call.
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage({1, 2, 3, 4}, 1)}}, {"interval_ms", 100}})
                 .isNull());
    // Only the info flag is in the reply. The checks below expect it both in the window and on the
    // button, which proves that the loaded value was used.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
         {"method", "LoadSetting"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"liveview_info", true}}}}}}));
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true)}));
    // Activation loads the user's display settings and then shows the default layout.
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    QCOMPARE(window->GetViews().size(), 4);
    QVERIFY(window->IsShowInfo());
    QVERIFY(window->GetActionButton(0)->isChecked());
    for (int i = 0; i < 4; ++i) {
        MediaView* view = window->GetViews().at(i);
        // The player is asked for again on every poll: there is none until the first status
        // arrives. The video size is waited for separately, as it is known only after the stream
        // has been read, and 64 x 48 is the size of the test stream.
        QTRY_VERIFY_WITH_TIMEOUT(view->GetPlayer() && view->GetPlayer()->IsPlaying(), 15000);
        auto* engine = dynamic_cast<UlvoMpeg4Player*>(view->GetPlayer());
        QVERIFY(engine);
        QTRY_COMPARE_WITH_TIMEOUT(engine->GetVideoSize(), QSize(64, 48), 15000);
    }
    // The cells lie in the four quarters of the layout area, right of the left column.
    const QRect first = window->GetViews().at(0)->GetWidget()->geometry();
    const QRect last = window->GetViews().at(3)->GetWidget()->geometry();
    QVERIFY(first.left() >= 200);
    // Cell 3 is right of and below cell 0, which holds for a 2 x 2 grid but not for cells in one
    // row or column.
    QVERIFY(last.left() > first.right() && last.top() > first.bottom());
    QVERIFY(window->GetFocusFrame()->isVisible());
    QCOMPARE(window->GetFocusIndex(), 0);
    // For a look at the window: ULVO_SCREENSHOT_DIR=<folder> keeps a picture of it.
    const QString shots = qEnvironmentVariable("ULVO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window->grab().save(shots + "/liveview-2x2.png");

    // A stopped player of a live camera comes back at the next reconnect check.
    MediaView* second = window->GetViews().at(1);
    // The stop may finish on another turn, so it is waited for. Calling the reconnect check before
    // that could find a player that still counts as running and leave it alone.
    second->Stop();
    QTRY_VERIFY_WITH_TIMEOUT(second->IsStopped(), 10000);
    // Called directly instead of waiting for the window's own periodic check. The camera is still
    // reported as connected, which is what entitles a stopped player to be started again.
    window->ReconnectAbnormalCamera();
    QTRY_VERIFY_WITH_TIMEOUT(second->GetPlayer() && second->GetPlayer()->IsPlaying(), 15000);

    // Loaded settings reach the buttons without being saved again.
    QVERIFY(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting").isEmpty());
    // Hidden, the window releases every player; statuses stop.
    window->Deactivate();
    QVERIFY(window->IsPlayersMasked());
    // Both have to go on hiding: the players, which hold streams, and the statuses, which fall
    // back to -1. An old status left behind could start a player on the next showing before the
    // server has said anything.
    for (MediaView* view : window->GetViews()) {
        QVERIFY(!view->GetPlayer());
        QCOMPARE(view->GetCamStatus(0), -1);
    }
}

void TestLiveviewWidget::shownAgainPlaysItsLayout()
{
    // Minimised (the desktop deactivates what it hides), the window plays nothing; shown
    // again, it plays the layout the operator had chosen, not the default one.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage({1, 2, 3, 4}, 1)}}, {"interval_ms", 100}})
                 .isNull());
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true), Layout(5, 1, {3})}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    // The chosen layout differs from the default in id, grid and camera, so the checks after the
    // second activation can tell which of the two came back.
    window->DoChangeLayout(5, false);
    MediaView* cell = window->GetViews().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(cell->GetPlayer() && cell->GetPlayer()->IsPlaying(), 15000);
    window->Deactivate();
    QVERIFY(!cell->GetPlayer());
    // Both counts are taken while the window is hidden, so any increase belongs to the second
    // activation.
    const int plays = m_Server.Requests("ULVO.Tarnwatch.Player.LiveviewSrc", "Play").size();
    const int sorts = m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").size();
    window->Activate();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->GetViews().at(0)->GetPlayer() && window->GetViews().at(0)->GetPlayer()->IsPlaying(), 15000);
    QCOMPARE(window->GetSelectedLayoutId(), 5);
    QCOMPARE(window->GetViews().at(0)->GetItemId(), 3);
    QVERIFY(m_Server.Requests("ULVO.Tarnwatch.Player.LiveviewSrc", "Play").size() > plays);
    // The layout list's reply comes and goes without switching back to the default.
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").size() > sorts, 5000);
    // The log shows that the request has arrived, not that the window has dealt with the answer.
    // The pause leaves time for the reply, which is when a switch back to the default layout would
    // happen.
    QTest::qWait(300);
    QCOMPARE(window->GetSelectedLayoutId(), 5);
    window->Deactivate();
}

void TestLiveviewWidget::hiddenWindowKeepsNoStatusStream()
{
    // A closed window waits hidden in its pool through a logout: once deactivated it holds no
    // status stream, neither its own nor one of a tile (a tile's volume follows its camera's
    // status), also after a layout change left tiles of the first layout without a camera.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage({1, 2, 3, 4}, 1)}}, {"interval_ms", 100}})
                 .isNull());
    // Counts the open status streams as the server sees them. The control call with an empty
    // object changes nothing and returns the list of streams, closed ones included, so each
    // entry's open flag has to be looked at.
    const auto openStreams = [this] {
        int open = 0;
        for (const QJsonValue& stream :
             m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray())
            open += stream.toObject().value("open").toBool() ? 1 : 0;
        return open;
    };
    CamStatusMgr* statuses = CamStatusMgr::Instance();
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true), Layout(5, 1, {3})}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    for (MediaView* view : window->GetViews())
        QTRY_VERIFY_WITH_TIMEOUT(view->GetPlayer() && view->GetPlayer()->IsPlaying(), 15000);
    // The smaller layout leaves three tiles of the first one hidden and without a camera. Their
    // subscriptions are the ones easily forgotten on deactivation.
    window->DoChangeLayout(5, false);
    MediaView* cell = window->GetViews().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(cell->GetPlayer() && cell->GetPlayer()->IsPlaying(), 15000);
    QVERIFY(statuses->WorkerCount() > 0);

    window->Deactivate();
    // First the client side, then the server side: a worker can be gone before the server has
    // noticed that the connection closed, which is why the second wait is longer.
    QTRY_COMPARE_WITH_TIMEOUT(statuses->WorkerCount(), 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(openStreams(), 0, 10000);

    // Shown again, the layout's one server has one stream again, not a second set.
    window->Activate();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->GetViews().at(0)->GetPlayer() && window->GetViews().at(0)->GetPlayer()->IsPlaying(), 15000);
    // Four tiles, the window and the volume controls all follow statuses, yet one worker per
    // server serves them. A second one here would mean that the hidden tiles had subscribed again
    // for themselves.
    QCOMPARE(statuses->WorkerCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(openStreams(), 1, 10000);
    window->Deactivate();
    QTRY_COMPARE_WITH_TIMEOUT(statuses->WorkerCount(), 0, 5000);
}

void TestLiveviewWidget::cellsPendingUntilFirstStatus()
{
    // The stalled stream accepts the connection and sends no status. That holds the window in the
    // state between showing a layout and the first message, which normally lasts too short a time
    // to be looked at.
    QVERIFY(!m_Server.Control("cam-status", QJsonObject{{"stall", true}}).isNull());
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 0, 4}, true)}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    // Something that must not happen cannot be polled for. The pause gives a player that starts
    // too early the time to show itself.
    QTest::qWait(500);
    for (int i : {0, 1, 3}) {
        MediaView* view = window->GetViews().at(i);
        // -2 is the status of a camera whose first report is still awaited. It is a class of its
        // own for the controls: focusContext expects it to count as usable, although the cell has
        // no video yet.
        QCOMPARE(view->GetCamStatus(view->GetItemId()), -2);
        QVERIFY(!view->GetPlayer());
    }
    // The empty cell gets no pending status.
    QVERIFY(window->GetViews().at(2)->GetCamStatus(0) != -2);
    // Proves that the status stream was really opened. Otherwise the cells could be pending just
    // because nothing had been asked.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_Server.Control("cam-status", QJsonObject()).toObject().value("streams").toArray().isEmpty(), 5000);
    window->Deactivate();
}

void TestLiveviewWidget::unreadDisplaySettingsAreNotSaved_data()
{
    QTest::addColumn<QJsonObject>("reply");
    // The first flag is text where a boolean is expected, while the second is well formed. The
    // whole load has to count as unread, since a save writes both.
    QTest::newRow("flag as text") << QJsonObject{
        {"success", true}, {"data", QJsonObject{{"liveview_info", "true"}, {"liveview_fixed_ratio", true}}}};
    QTest::newRow("load refused") << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}};
}

// Each save sends both settings: after a load that failed or could not be read, a toggle
// must not send the other one as its default.
void TestLiveviewWidget::unreadDisplaySettingsAreNotSaved()
{
    QFETCH(QJsonObject, reply);
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"}, {"method", "LoadSetting"}, {"reply", reply}}));
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->Activate();
    // The load must have been tried before the toggles. The request is waited for in the log, and
    // the pause after it leaves time for the answer to be handled.
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    QTest::qWait(300);
    window->DoChangeLayout(4, false);
    // Each of the two settings is changed once. The window may follow the change on screen, but
    // neither toggle may reach the server.
    window->OnToggleInfo();
    window->GetActionButton(2)->toggle();
    QTest::qWait(300);
    QVERIFY(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting").isEmpty());
    window->Deactivate();
}

void TestLiveviewWidget::displaySettingsSaved()
{
    // This window is not activated, so no load has been tried and none has failed. Saving is
    // therefore allowed, unlike in unreadDisplaySettingsAreNotSaved.
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(4, false);
    window->GetActionButton(2)->toggle();
    window->OnToggleInfo();
    // Once the information is shown, the button's tip has to offer the opposite action; the tip is
    // a text of its own for each state.
    QCOMPARE(window->GetActionButton(0)->toolTip(), GetText(2337));
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting").size(), 2,
                              5000);
    // Every save carries both values.
    bool sawBoth = false;
    for (const QJsonValue& call : m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting")) {
        const QJsonObject params = call.toObject().value("params").toObject();
        QVERIFY(params.contains("showInfo") && params.contains("fixedRatio"));
        QCOMPARE(params.value("appType").toInt(), 0);
        // The first save has the fixed ratio alone set, the second both. The requests may arrive
        // in either order, so the test asks for one that has both and does not look at the last.
        sawBoth = sawBoth || (params.value("showInfo").toBool() && params.value("fixedRatio").toBool());
    }
    QVERIFY(sawBoth);
    QVERIFY(window->IsFixedRatio() && window->IsShowInfo());
    // A layout without an e-map says so.
    window->GetActionButton(1)->click();
    // The box is a child of the desktop's main widget, not of the window, and would outlive the
    // window. It is deleted here so that a later test does not find it.
    const QList<UlvoMsgWidget*> boxes = m_pHost->m_pMain->findChildren<UlvoMsgWidget*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first()->GetTextLabel()->text().contains(GetText(2380)));
    qDeleteAll(boxes);
}

void TestLiveviewWidget::analyticsTriggersBatchedPerServer()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true)}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    // The arguments are the camera and its server. Camera 7 of server 3 is reported twice and has
    // to be sent once; camera 7 of server 4 is another camera with the same number and must not be
    // merged with it.
    window->SlotAnalyticsTrigger(7, 3);
    window->SlotAnalyticsTrigger(7, 3);
    window->SlotAnalyticsTrigger(8, 3);
    window->SlotAnalyticsTrigger(7, 4);
    // The flush survives deactivation.
    window->Deactivate();
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.Alert", "Trigger").size(), 2, 5000);
    // Waits longer for a third request that must not come. Reaching two alone would not show that
    // the triggers had been collected.
    QTest::qWait(700);
    const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.Alert", "Trigger");
    QCOMPARE(calls.size(), 2);
    QMap<int, QString> lists;
    for (const QJsonValue& call : calls) {
        // The call is wrapped: the outer request goes to the logged-in server, and the inner one
        // names the server meant in hbId. The lists are keyed by it because the two calls may
        // arrive in either order.
        const QJsonObject inner = call.toObject().value("inner").toObject();
        lists.insert(inner.value("hbId").toInt(), inner.value("params").toObject().value("trigCamIdList").toString());
    }
    QCOMPARE(lists.value(3), QStringLiteral("7,8"));
    QCOMPARE(lists.value(4), QStringLiteral("7"));
}

void TestLiveviewWidget::analyticsSettingsOfTheSiteReachTheLayout_data()
{
    QTest::addColumn<int>("cameras");
    QTest::newRow("a few cameras") << 4;
    // Past the bound of a list no call declares: the settings list every camera of the site.
    QTest::newRow("20,000 cameras") << 20000;
}

// On activation the window reads the analytics settings of every camera of the site; each
// layout's channels take theirs from them, however many cameras the site has. The list is read
// where the reply arrives, not on the GUI thread, which only writes the settings onto the
// channels: on a site of 100,000 cameras reading it held the GUI thread 200 ms.
void TestLiveviewWidget::analyticsSettingsOfTheSiteReachTheLayout()
{
    QFETCH(int, cameras);
    // Camera 3 stands out by its type and its frame, and the sensitivity equals the camera's id. A
    // setting written onto the wrong channel therefore gives a wrong number and not just another
    // plausible one.
    QJsonArray listed;
    for (int id = 1; id <= 4; ++id)
        listed.append(QJsonObject{
            {"id", id}, {"analyticsType", id == 3 ? 1 : 0}, {"analyticsFrame", id == 3}, {"analyticsSens", id}});
    QVERIFY(
        m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Camera"},
                             {"method", "List"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", listed}}}}}}));
    // The list is lengthened to the row's camera count by the server. The four cameras of the
    // fixture remain the ones the layouts use.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Camera"},
                             {"method", "List"},
                             {"grow", QJsonObject{{"member", "cameras"}, {"rows", cameras}}}}));
    // Camera 3 is in both layouts, once at location 0 and once at location 1. Settings have to
    // reach the layout that is not shown as well, since nothing is fetched again when the user
    // changes to it.
    auto window = NewWindow(List({Layout(4, 1, {3}, true), Layout(5, 1, {1, 3}, false)}));
    // The counters are global, so they are cleared before the activation that triggers the
    // reading. Resetting them later could lose rows that had already been read.
    ResetAnalyticsSettingReads();
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    // The frame flag of camera 3 is not in the layout the test gave, so its appearance marks the
    // moment the settings have been merged. The checks below can then read without waiting.
    QTRY_VERIFY_WITH_TIMEOUT(window->GetLayoutList()[0]["Channels"][0]["analyticsFrame"].asBool(), 20000);
    const Json::Value& list = window->GetLayoutList();
    QCOMPARE(list[0]["Channels"][0]["analyticsType"].asInt(), 1);
    QCOMPARE(list[1]["Channels"][1]["analyticsSens"].asInt(), 3);
    QVERIFY(list[1]["Channels"][1]["analyticsFrame"].asBool());
    QCOMPARE(list[1]["Channels"][0]["analyticsSens"].asInt(), 1);
    QVERIFY(!list[1]["Channels"][0]["analyticsFrame"].asBool());
    // The server's rows have no region. The member is written all the same, so a channel that has
    // its settings has the full set of members.
    QVERIFY(list[1]["Channels"][0].isMember("analyticsRegion"));
    // Counts the rows by the thread that read them. All of them, 4 or 20,000, must have been read
    // away from the GUI thread; a single row on it fails the test.
    QCOMPARE(GetAnalyticsSettingReads().guiThread, qint64(0));
    QCOMPARE(GetAnalyticsSettingReads().otherThreads, qint64(cameras));
    // The window's other requests of its activation have reached the server: none of them is
    // logged in the next test's place.
    const QString settingApi = QStringLiteral("ULVO.Tarnwatch.Alert.Setting");
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests(settingApi, "GetAdvSetting").isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests(settingApi, "GetCamSetting").isEmpty(), 10000);
    window->Deactivate();
}

void TestLiveviewWidget::analyticsListRefusedSaysSo_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the demo's cameras") << true << 0 << false;
    QTest::newRow("a site's cameras") << false << 100000 << false;
    // The first length beyond the bound. The row above, with 100,000 cameras, stays within it and
    // has to be read in full, however long it takes.
    QTest::newRow("past the bound of a site's list") << false << int(kSiteListBound) + 1 << true;
}

// The analytics settings of every camera come in a list as long as the site's: one refused for
// its length leaves the tiles without their analytics marks, and the window says so in words.
// A site's whole list, the demo's among them, reaches the layout and says nothing. The demo
// answers for a layout of the test's own: one of the demo's layouts plays the demo's cameras,
// which the later tests of the profiles a tile plays do not expect.
void TestLiveviewWidget::analyticsListRefusedSaysSo()
{
    QFETCH(bool, demo);
    QFETCH(int, cameras);
    QFETCH(bool, refused);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // A QVERIFY that fails returns from the test at once. The guard restores the login on that
    // path too; otherwise the following tests would talk to the demo server while setting up the
    // other one.
    auto restore = qScopeGuard([&] {
        login->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"), QString(), false);
    });
    // The layout is the test's own in all the rows, with camera 3 in its one cell, so the settings
    // of that camera have to be found in each server's list.
    Json::Value layouts = List({Layout(4, 1, {3}, true)});
    UlvoTestServer* server = &m_Server;
    if (demo) {
        Json::Value demoLayouts;
        // Called for its side effect of starting and resetting the demo. The layouts it returns
        // are not used, for the reason given above the test.
        ReadDemoLayouts(&demoLayouts);
        if (QTest::currentTestFailed())
            return;
        server = m_pDemo.get();
        // Set before the window is made, so all its requests go to the demo. The variable server
        // follows the same choice for reading the log.
        login->SetLoginData(QStringLiteral("127.0.0.1"), m_pDemo->Port(), QStringLiteral("admin"), QString(), false);
    } else {
        QJsonArray listed;
        for (int id = 1; id <= 4; ++id)
            listed.append(QJsonObject{{"id", id}, {"analyticsType", id == 3 ? 1 : 0}, {"analyticsSens", 1}});
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"},
             {"method", "List"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", listed}}}}}}));
        QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Camera"},
                                 {"method", "List"},
                                 {"grow", QJsonObject{{"member", "cameras"}, {"rows", cameras}}}}));
    }
    auto window = NewWindow(layouts);
    window->Activate();
    QTRY_VERIFY_WITH_TIMEOUT(!server->Requests("ULVO.Tarnwatch.Camera", "List").isEmpty(), 10000);
    const QString words = GetText(3419);
    if (refused) {
        // The window can speak up only after a very long reply has come in, hence the generous
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(!m_pHost->m_pMain->findChildren<UlvoMsgWidget*>().isEmpty(), 60000);
        const QStringList texts = TakeBoxTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains(words), qPrintable(texts.first()));
    } else {
        // The settings reached the layout's cameras: the reply was read, not refused.
        const auto merged = [&] {
            for (const Json::Value& layout : window->GetLayoutList())
                for (const Json::Value& channel : layout["Channels"])
                    if (channel.isMember("analyticsSens"))
                        return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(merged(), 60000);
        // Other boxes are allowed here; just the words about the refused list must be absent.
        for (const QString& text : TakeBoxTexts())
            QVERIFY2(!text.contains(words), qPrintable(text));
    }
    window->Deactivate();
}

// 300 layouts of 16 cells are 4800 channels, so each of the 1000 cameras is in four or five of
// them. The second row turns that around: one camera fills 320 channels, and a merge that stops at
// the first match would fail.
void TestLiveviewWidget::camerasMergedWalkChannelsOnce_data()
{
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("cameras");
    QTest::newRow("300 layouts of 16 over 1,000 cameras") << 300 << 1000;
    QTest::newRow("one camera in every cell") << 20 << 1;
    QTest::newRow("no layouts") << 0 << 10;
}

// The analytics settings of every camera and the alert settings' events reach each channel
// showing the camera in every layout, in one walk of the channels: a walk per camera made
// 20,000 cameras on 1,000 layouts a gap of seconds at each open.
void TestLiveviewWidget::camerasMergedWalkChannelsOnce()
{
    QFETCH(int, layouts);
    QFETCH(int, cameras);
    Json::Value list(Json::arrayValue);
    // The cameras are dealt out in turn across the layouts. With 1000 cameras, cell 0 of the
    // second layout has (1 * 16 + 0) % 1000 + 1 = 17; with one camera every cell has 1.
    for (int l = 0; l < layouts; ++l) {
        Json::Value layout(Json::objectValue);
        layout["id"] = l + 1;
        for (int c = 0; c < 16; ++c) {
            Json::Value channel(Json::objectValue);
            channel["itemType"] = 0;
            channel["idOnHost"] = (l * 16 + c) % cameras + 1;
            layout["Channels"].append(channel);
        }
        list.append(layout);
    }
    list.append(Json::Value(7)); // not a layout: left alone
    // The two replies are keyed by the same camera ids but end in different members, so both
    // merges can be run on the same list, one after the other.
    Json::Value reply(Json::arrayValue);
    Json::Value alerts(Json::arrayValue);
    for (int cam = 1; cam <= cameras; ++cam) {
        Json::Value camera(Json::objectValue);
        camera["id"] = cam;
        camera["analyticsType"] = cam % 5;
        camera["analyticsFrame"] = true;
        reply.append(camera);
        Json::Value alert(Json::objectValue);
        alert["id"] = cam;
        // Bit 16 is set for all cameras, and the camera's number is mixed in, so camera 3 gives
        // 19. A channel that got the events of another camera shows it in the value.
        alert["checkEvents"] = 16 | cam;
        alerts.append(alert);
    }
    const int channels = layouts * 16;
    // The returned number is the work done, which may not exceed the number of channels. A walk
    // for each camera would reach up to 4800 * 1000 in the first row, while the result on the
    // channels would look just the same.
    QVERIFY(LiveviewWidget::ApplyAnalyticsSettings(list, reply) <= channels);
    QVERIFY(LiveviewWidget::ApplyAlertEvents(list, alerts) <= channels);
    for (int l = 0; l < layouts; ++l) {
        for (int c = 0; c < 16; ++c) {
            const Json::Value& channel = list[l]["Channels"][c];
            const int cam = channel["idOnHost"].asInt();
            QCOMPARE(channel["analyticsType"].asInt(), cam % 5);
            QVERIFY(channel["analyticsFrame"].asBool());
            // The replies have no line member, so it has to read as false rather than keep some
            // other value.
            QVERIFY(!channel["analyticsLine"].asBool());
            // Of a camera shown twice in one layout only its first cell takes the events.
            const bool first = (cameras >= 16) || c == 0;
            // With 16 or more cameras, sixteen neighbouring cells show sixteen different ones, so
            // all are first cells. With one camera only cell 0 is. A missing member reads as 0
            // here, so the other cells may lack it altogether.
            QCOMPARE(channel["alertEvents"].asInt(), first ? (16 | cam) : 0);
        }
    }
}

// The advanced settings reach the agent, the layout's cameras take their analytics alert
// bit, the panel takes its room beside the left column, and a sequence never runs the agent.
void TestLiveviewWidget::alertsFollowLayout()
{
    const QString settingApi = QStringLiteral("ULVO.Tarnwatch.Alert.Setting");
    // The sound and the pop-ups are switched off, which leaves this test with settings, layout and
    // panel alone. Those two have their own test below.
    QVERIFY(m_Server.AddFixture({{"api", settingApi},
                                 {"method", "GetAdvSetting"},
                                 {"reply", QJsonObject{{"success", true},
                                                       {"data", QJsonObject{{"enableBeep", false},
                                                                            {"enableIconFlash", true},
                                                                            {"frameType", 2},
                                                                            {"maxPopout", 0}}}}}}));
    // Both cameras have a checked event, but just that of camera 1 is the analytics one. Camera 2
    // is there to show that a checked event of another kind leaves the layout's channel alone.
    QVERIFY(m_Server.AddFixture(
        {{"api", settingApi},
         {"method", "GetCamSetting"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonArray{QJsonObject{{"camIdOnHost", 1}, {"eventId", 16}, {"checked", true}},
                                          QJsonObject{{"camIdOnHost", 2}, {"eventId", 4}, {"checked", true}}}}}}}));
    // The sequence has layout 4 as its only member. Whatever changes when it is chosen is
    // therefore due to the sequence and not to other cameras.
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true), Sequence(9, {4}, 10)}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(settingApi, "GetAdvSetting").size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->GetAlertAgent()->IsStopped(), 5000);
    // Only the analytics alert (event 16) of a camera sets its bit.
    QTRY_VERIFY_WITH_TIMEOUT(GetJsonInt(window->GetLayoutList()[0]["Channels"][0], "alertEvents", 0) & 0x10, 5000);
    QCOMPARE(GetJsonInt(window->GetLayoutList()[0]["Channels"][1], "alertEvents", 0), 0);
    // The settings are asked for the cameras of the layout, all four in one request, and not one
    // request for each.
    const QJsonArray camList = m_Server.Requests(settingApi, "GetCamSetting")[0]
                                   .toObject()
                                   .value("params")
                                   .toObject()
                                   .value("camList")
                                   .toArray();
    QCOMPARE(camList.size(), 4);
    QCOMPARE(camList[0].toObject().value("id").toInt(), 1);

    // Read before the panel opens, so the move is measured against the window's own start and does
    // not depend on the width of the left column.
    const int left = window->GetViewLayout().GetLayoutRect().left();
    window->GetAlertPanelToggle()->click();
    QVERIFY(window->GetAlertPanel()->isVisible());
    QCOMPARE(window->GetViewLayout().GetLayoutRect().left(), left + 200);
    // The panel fetches its events when it is opened. With the panel closed the window does not
    // need the list.
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.Alert", "Enum").isEmpty(), 5000);
    window->GetAlertPanelToggle()->click();
    QVERIFY(!window->GetAlertPanel()->isVisible());
    QCOMPARE(window->GetViewLayout().GetLayoutRect().left(), left);

    window->DoChangeLayout(9, false);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetViewLayout().GetLayoutType(), 4, 5000);
    // The same layout with the same cameras as before, yet the agent has to be stopped: with cells
    // that change by the clock, an alert could belong to a camera no longer on screen.
    QVERIFY(window->GetAlertAgent()->IsStopped());
    window->Deactivate();
}

// An alert the server's status stream reports for a camera of the layout reaches every
// part of the live view: the agent beeps into the alarm output, the camera's tile flashes
// its alert frame (and only that tile), an alert preview of the camera pops up, and the
// alert panel fetches the new event.
void TestLiveviewWidget::scriptedAlertBeepsFlashesPopsUpAndReloads()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Alert.Setting"},
                                 {"method", "GetAdvSetting"},
                                 {"reply", QJsonObject{{"success", true},
                                                       {"data", QJsonObject{{"enableBeep", true},
                                                                            {"enableIconFlash", true},
                                                                            {"frameType", 2},
                                                                            {"maxPopout", 2}}}}}}));
    // Starts the server without events, so the one row expected at the end can only be the event
    // recorded below.
    QVERIFY(!m_Server.Control("alert-events", QJsonObject{{"records", QJsonArray()}}).isNull());
    const QList<int> cameras{1, 2, 3, 4};
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage(cameras, 1)}}, {"interval_ms", 100}})
                 .isNull());

    // The hooks are global to the agent. They are copied first, so that the ones the test does not
    // replace keep their usual work, and the copy is also what gets put back.
    const AlertAgentHooks saved = GetAlertAgentHooks();
    AlertAgentHooks hooks = saved;
    QList<int> beeps;
    QList<QPointer<PreviewPlayerWidget>> previews;
    // Records the length of the sound instead of playing it. That suffices to count the beeps and
    // to see that each is the whole sound, and needs no audio device.
    hooks.writeAlarm = [&beeps](const QByteArray& bytes) { beeps << bytes.size(); };
    hooks.stopAlarm = [] {};
    // Opens a real preview but keeps track of it. The order of the arguments differs between the
    // two: the hook gets kind, key and type, while OpenPreviewPlayer takes type, kind and key.
    // They are all passed on by position, so a swap of the two integers would go unnoticed by the
    // compiler.
    hooks.openPreview = [&previews](QObject* owner, int camId, const QString& name, int kind, const QString& key,
                                    int type, int extra1, int extra2) -> QWidget* {
        PreviewPlayerWidget* window =
            OpenPreviewPlayer(qobject_cast<QWidget*>(owner), camId, name, type, kind, key, 0, 0, false, extra1, extra2);
        previews << window;
        return window;
    };
    SetAlertAgentHooks(hooks);
    // Restores the hooks however the test ends, also when a check returns early. It is declared
    // after the lists the hooks refer to and before the window, so the window goes first, then the
    // hooks, and the lists last.
    struct Restore
    {
        AlertAgentHooks hooks;
        ~Restore()
        {
            SetAlertAgentHooks(hooks);
            // Requests for previews are kept by the class and not by the window. One left over
            // would open a preview in a later test.
            AlertCtrlAgent::ClearPreviewRequests();
        }
    } restore{saved};

    auto window = NewWindow(List({Layout(4, 4, cameras, true)}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->GetAlertAgent()->IsStopped(), 5000);
    // View 1 shows camera 2, the one to be alerted. View 0 is watched alongside it, to catch a
    // flash meant for one tile that reaches them all.
    auto* tile = dynamic_cast<LiveviewView*>(window->GetViews().at(1));
    auto* other = dynamic_cast<LiveviewView*>(window->GetViews().at(0));
    QVERIFY(tile && other && tile->GetAlertFrame() && other->GetAlertFrame());
    // The alert comes with a status message. The tile must already have had an ordinary one, or
    // the test would mix up the first status with the alert.
    QTRY_COMPARE_WITH_TIMEOUT(tile->GetCamStatus(2), 1, 10000);
    window->GetAlertPanelToggle()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.Alert", "Enum").isEmpty(), 5000);
    QTest::qWait(300);
    // Starting the agent beeps once, finds nothing in alert and stays quiet.
    QVERIFY(previews.isEmpty());
    QVERIFY(!tile->GetAlertFrame()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!beeps.isEmpty(), 3000);
    // The single beep at the start is not counted as an alert. The alarm repeats once a second, so
    // a pause of 1200 ms without another beep shows that it is quiet.
    const int quiet = beeps.size();
    QTest::qWait(1200);
    QCOMPARE(beeps.size(), quiet);

    // The server records a motion event of camera 2 and its status stream reports it.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(!m_Server
                 .Control("alert-events", QJsonObject{{"upsert", QJsonArray{QJsonObject{{"id", 11},
                                                                                        {"hbId", 0},
                                                                                        {"devType", 1},
                                                                                        {"cameraId", 2},
                                                                                        {"camera_name", "Cam 2"},
                                                                                        {"startTime", now},
                                                                                        {"stopTime", now + 5},
                                                                                        {"reason", 1},
                                                                                        {"recording", true}}}}})
                 .isNull());
    // Taken after the panel's first fetch and before the alert is reported, so one more request
    // means that the panel reacted to the alert.
    const int enumsBefore = m_Server.Requests("ULVO.Tarnwatch.Alert", "Enum").size();
    // The message sets alert type 1 for camera 2 and moves the time of the newest alert from 0 to
    // 100. The first part concerns the tile and the agent; the second tells the panel that there
    // is something new to fetch.
    QVERIFY(
        !m_Server.Control("cam-status", QJsonObject{{"append", QJsonArray{StatusMessage(cameras, 1, {{2, 1}}, 100)}}})
             .isNull());

    // The tile flashes: its frame shows, goes and shows again; the other tiles stay plain.
    QStringList frames;
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms until the frame has been seen on, off and on again, or six seconds are up.
    // One "on" alone would also fit a frame that stays lit.
    while (clock.elapsed() < 6000 && frames.join("") != "101") {
        const QString state = tile->GetAlertFrame()->isVisible() ? "1" : "0";
        // The first entry is made only when the frame appears, so the time before the flash leaves
        // no leading 0. After that only changes are noted, which turns 1, 1, 1, 0, 0, 1 into
        // "101".
        if (frames.isEmpty() ? state == "1" : frames.last() != state)
            frames << state;
        QVERIFY(!other->GetAlertFrame()->isVisible());
        QTest::qWait(20);
    }
    QCOMPARE(frames.join(""), QStringLiteral("101"));
    // The whole alarm sound, once a second while the camera is in alert.
    QTRY_VERIFY_WITH_TIMEOUT(beeps.size() >= quiet + 2, 3000);
    // Every write has the length of the complete sound. A shorter one would mean that the alarm
    // was cut or written in pieces.
    for (int bytes : beeps)
        QCOMPARE(bytes, window->GetAlertAgent()->Sound().size());
    // One alert preview of camera 2 (a camera preview keyed by its id), opened on the desktop.
    QTRY_COMPARE_WITH_TIMEOUT(previews.size(), 1, 3000);
    QVERIFY(previews.first());
    // The key is the camera's id as text, by which a second alert of the same camera can be
    // matched with the preview already open.
    QCOMPARE(previews.first()->GetKey(), QStringLiteral("2"));
    QCOMPARE(previews.first()->GetPreviewType(), 0);
    QCOMPARE(previews.first()->GetWindowKind(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_pHost->m_opened.contains(QPointer<UlvoBaseWindow>(previews.first().data())), 3000);
    // The panel asked for what changed and lists the new event.
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.Alert", "Enum").size() > enumsBefore, 3000);
    // The first fetch asks for the whole list. The last one has to carry "update", so that an
    // alert does not read everything again.
    QVERIFY(m_Server.Requests("ULVO.Tarnwatch.Alert", "Enum")
                .last()
                .toObject()
                .value("params")
                .toObject()
                .contains("update"));
    QTRY_COMPARE_WITH_TIMEOUT(window->GetAlertPanel()->GetModel()->rowCount(), 1, 3000);
    QCOMPARE(window->GetAlertPanel()->GetModel()->item(0)->data(AlertRole::Id).toInt(), 11);
    QVERIFY(window->GetAlertPanel()->GetListView()->isVisible());

    window->Deactivate();
    // The previews are windows of their own and do not go with the live view. Deleting through the
    // QPointer is harmless for one that is already gone, as it then gives null.
    for (const QPointer<PreviewPlayerWidget>& preview : previews)
        delete preview.data();
}

void TestLiveviewWidget::pooledWindowResets()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true), Layout(5, 9, {1})}));
    // Each line up to the reset moves one part of the window's state away from its start: the
    // layout, the one-screen mode, an open panel and the info flag. A new piece of state that must
    // not survive in the pool belongs in this list and in the checks.
    window->DoChangeLayout(5, false);
    window->DoFocusView(0, true);
    window->GetViewLayout().SetOneScreenMode(true);
    window->GetPanels().at(LiveviewWidget::PANEL_AUDIO)->SetCollapsed(false);
    window->GetActionButton(0)->toggle();
    QVERIFY(window->IsShowInfo());
    window->ResetState();
    QCOMPARE(window->GetSelectedLayoutId(), 4);
    QVERIFY(!window->IsShowInfo() && !window->IsFixedRatio());
    QVERIFY(!window->GetViewLayout().IsOneScreenMode());
    for (UlvoPanel* panel : window->GetPanels())
        QVERIFY(panel->IsCollapsed());
    // -1 is the value FitSidePanels takes for "no panel opened by the user". Keeping the old index
    // would protect a panel that the next user has not touched.
    QCOMPARE(window->GetLastExpandedPanel(), -1);
    // The default layout is focused anew.
    QCOMPARE(window->GetFocusIndex(), 0);
}

void TestLiveviewWidget::comboChoosesLayout()
{
    // The saved order is by name, ascending. The combo is filled once this answer has come, which
    // is why its rows are waited for below and not read at once.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Layout"},
         {"method", "LayoutLoadDefault"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"sortInfo", "name,ASC"}}}}}}));
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true), Layout(5, 9, {1})}));
    // Activation shows the default layout once the display settings arrive: wait for that
    // rather than showing it first, or the late default selection rebuilds the views.
    window->Activate();
    LayoutItemComboBox* combo = window->GetLayoutCombo();
    QTRY_VERIFY_WITH_TIMEOUT(combo->FindData(5) >= 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    QTest::qWait(300);
    QSignalSpy masks(window.get(), &UlvoBaseWindow::SigMask);
    // The views are copied for comparison: an unchanged list of pointers shows that no tile was
    // rebuilt.
    const QList<MediaView*> before = window->GetViews();
    // The shown layout chosen again: nothing reloads.
    window->SlotChangeLayout(combo->FindData(4));
    // The change to another layout is put off by a moment, so a wrong reload would come late too.
    // The pause gives it the chance to show up.
    QTest::qWait(50);
    QCOMPARE(window->GetViews(), before);
    QCOMPARE(window->GetViewLayout().GetLayoutType(), 4);
    // Another one changes a moment later, after the combo's own handling.
    window->SlotChangeLayout(combo->FindData(5));
    // The selection follows at once and the grid later: right after the call the id is 5 while the
    // type is still 4. Code that reads both between the two must expect them to disagree.
    QCOMPARE(window->GetSelectedLayoutId(), 5);
    QCOMPARE(window->GetViewLayout().GetLayoutType(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetViewLayout().GetLayoutType(), 9, 2000);
    window->Deactivate();
}

void TestLiveviewWidget::fullScreenToggle()
{
    // A reference to the host's own record, so the checks further down see later entries. The host
    // is shared by all the tests, and the comparison relies on the record being empty at this
    // point.
    const QList<bool>& asked = m_pHost->m_fullScreenAsked;
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(4, false);
    window->GetActionButton(3)->click();
    QCOMPARE(asked, QList<bool>{true});
    QVERIFY(window->GetLeftPanel()->isHidden());
    // In full screen the window takes the whole area of the desktop and no longer its own 1400 x
    // 800.
    QCOMPARE(window->geometry(), QRect(QPoint(0, 0), m_pHost->m_pArea->size()));
    // The cells are laid out again when the resize has been handled; their geometry is read after
    // that.
    QCoreApplication::processEvents();
    // Without the left column the cells start at the window's left edge.
    QVERIFY(window->GetViews().at(0)->GetWidget()->geometry().left() < 10);
    // Escape leaves full screen and brings the column back.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(asked, (QList<bool>{true, false}));
    QVERIFY(!window->GetLeftPanel()->isHidden());
    QCoreApplication::processEvents();
    QVERIFY(window->GetViews().at(0)->GetWidget()->geometry().left() >= 200);
}

// A 2 x 2 layout whose first camera has presets, patrols and three digital outputs.
static QByteArray RichLayout(bool presets, bool patrols)
{
    // The outputs are numbered from 0 in idx and the presets have ids of their own, 1 and 2.
    // presetNum and the preset list are switched together, so the camera does not claim presets it
    // has no rows for.
    QString first = QString("{\"location\":0,\"id\":1,\"idOnHost\":1,\"itemType\":0,\"videoType\":3,"
                            "\"digitalOut\":3,\"digitalOutAccess\":true,\"digitalOutList\":[{\"idx\":0},{\"idx\":1},"
                            "{\"idx\":2}],\"presetNum\":%1,\"preset\":%2,\"patrol\":%3}")
                        .arg(presets ? 2 : 0)
                        .arg(presets ? "[{\"id\":1,\"name\":\"Gate\"},{\"id\":2,\"name\":\"Yard\"}]" : "[]")
                        .arg(patrols ? "[{\"id\":5,\"name\":\"Round\"}]" : "[]");
    QStringList channels{first};
    // The other three cameras have none of these members. Moving the focus to one of them must
    // empty the lists filled for the first.
    for (int i = 1; i < 4; ++i)
        channels
            << QString("{\"location\":%1,\"id\":%2,\"idOnHost\":%2,\"itemType\":0,\"videoType\":3}").arg(i).arg(i + 1);
    return QString("{\"id\":4,\"type\":4,\"appType\":0,\"Channels\":[%1]}").arg(channels.join(',')).toUtf8();
}

// The choosers for presets and patrols go on and off together; the one for the digital outputs has
// a column of its own, because the row of a camera without presets sets them apart.
void TestLiveviewWidget::focusContext_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("presets");
    QTest::addColumn<bool>("patrols");
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<bool>("choosers");
    QTest::addColumn<bool>("outputs");
    // A camera whose first status is awaited is treated like a connected one, so the controls do
    // not flicker off and on at each layout change.
    QTest::newRow("pending counts as usable") << -2 << true << true << false << true << true;
    QTest::newRow("connected") << 1 << true << false << false << true << true;
    QTest::newRow("disconnected") << 0 << true << true << false << false << false;
    QTest::newRow("disabled") << 5 << true << true << false << false << false;
    // The patrol list is filled with one row, and still both choosers stay off: a patrol needs the
    // presets it runs through. The outputs do not depend on either.
    QTest::newRow("patrols without presets") << 1 << false << true << false << false << true;
    // In a sequence the focused camera changes by itself, so none of the controls aimed at a
    // camera are offered, although the camera is connected.
    QTest::newRow("in a sequence") << 1 << true << true << true << false << false;
}

void TestLiveviewWidget::focusContext()
{
    QFETCH(int, status);
    QFETCH(bool, presets);
    QFETCH(bool, patrols);
    QFETCH(bool, sequence);
    QFETCH(bool, choosers);
    QFETCH(bool, outputs);
    auto window = NewWindow(List({RichLayout(presets, patrols), Sequence(9, {4}, 10)}));
    window->DoChangeLayout(sequence ? 9 : 4, false);
    QCOMPARE(window->GetFocusIndex(), 0);
    // The status is given to the tile directly, without a server. The focus is then set again, as
    // the controls take their state from the focused cell when it is focused.
    window->GetViews().at(0)->SetCamStatus(status, 1);
    window->DoFocusView(0, true);
    QCOMPARE(window->GetPresetCombo()->isEnabled(), choosers);
    QCOMPARE(window->GetPatrolCombo()->isEnabled(), choosers);
    QCOMPARE(window->GetDoCombo()->isEnabled(), outputs);
    // The rows are filled whether or not the chooser is enabled. A disabled chooser with rows is
    // therefore a normal state, for instance for a disconnected camera.
    QCOMPARE(window->GetPresetCombo()->Count(), presets ? 2 : 0);
    QCOMPARE(window->GetPatrolCombo()->Count(), patrols ? 1 : 0);
    // Not playing: the stream chooser stays off and digital zoom counts as enabled.
    QCOMPARE(window->GetStreamCombo()->isEnabled(), status == 1 && !sequence);
    QVERIFY(window->GetDigitalZoomFlag());
}

void TestLiveviewWidget::digitalOutputRows()
{
    auto window = NewWindow(List({RichLayout(true, true)}));
    window->DoChangeLayout(4, false);
    UlvoTreeComboBox* outputs = window->GetDoCombo();
    QCOMPARE(outputs->Count(), 3);
    // Users count the outputs from 1 and the server from 0: the row with index 0 is labelled 1.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(outputs->ItemText(i), GetText(1307) + " " + QString::number(i + 1));
    // No output is chosen yet, so there is nothing the button could switch. digitalOutputTrigger
    // shows it enabled once a row has been picked.
    QVERIFY(!window->GetDoTriggerButton()->isEnabled());
    // The same camera focused again refills nothing; another camera empties the lists.
    outputs->SetCurrentIndex(1, true);
    // The user's choice in the list must outlive a second focus of the same camera. Filling the
    // list again would drop it without a word.
    window->DoFocusView(0, true);
    QCOMPARE(outputs->CurrentIndex(), 1);
    window->DoFocusView(1, false);
    QCOMPARE(outputs->Count(), 0);
    QCOMPARE(window->GetFocusedChannel().CamId, 2);
}

// An empty reason means that the chooser gives none. That is so for an output the user may use and
// also for a disconnected camera, where the missing connection is the actual obstacle.
void TestLiveviewWidget::digitalOutputReason_data()
{
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    // Leaves out the access member, which each row adds for itself. The text ends in a comma
    // because more members follow it in the channel.
    const QString two = "\"digitalOut\":2,\"digitalOutList\":[{\"idx\":0},{\"idx\":1}],";
    QTest::newRow("camera without outputs") << QString() << 1 << "tq_common_not_support";
    QTest::newRow("outputs without the right")
        << two + "\"digitalOutAccess\":false," << 1 << "tq_notification_access_denied";
    QTest::newRow("outputs the user may use") << two + "\"digitalOutAccess\":true," << 1 << QString();
    QTest::newRow("disconnected camera says nothing of outputs") << QString() << 0 << QString();
}

void TestLiveviewWidget::digitalOutputReason()
{
    QFETCH(QString, outputs);
    QFETCH(int, status);
    QFETCH(QString, reason);
    const QString first =
        "{\"location\":0,\"id\":1,\"idOnHost\":1,\"itemType\":0,\"videoType\":3," + outputs + "\"name\":\"Gate\"}";
    const QString layout = "{\"id\":4,\"type\":1,\"appType\":0,\"Channels\":[" + first + "]}";
    auto window = NewWindow(List({layout.toUtf8()}));
    window->DoChangeLayout(4, false);
    window->GetViews().at(0)->SetCamStatus(status, 1);
    window->DoFocusView(0, true);
    UlvoTreeComboBox* chooser = window->GetDoCombo();
    // No reason alone is not enough to enable the chooser: the disconnected camera has none either
    // and still has to be off.
    QCOMPARE(chooser->isEnabled(), reason.isEmpty() && status == 1);
    QCOMPARE(chooser->toolTip(), reason.isEmpty() ? QString() : GetTextByKey(reason));
    // A key that has no translation could come back as itself and would then satisfy the
    // comparison above. The prefix check makes sure the user sees words.
    QVERIFY(!chooser->toolTip().startsWith(QLatin1String("tq_")));
}

void TestLiveviewWidget::arrowKeysAndThrottle()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    // The throttle reads this clock, so a busy machine cannot stretch 300 ms.
    qint64 now = 100000;
    window->SetKeyClock([&now] { return now; });
    // Moves the clock forward before the key goes out, so "after" is the time since the previous
    // key as the window sees it. No real time passes.
    const auto key = [&](Qt::Key k, int after) {
        now += after;
        QTest::keyClick(window.get(), k);
    };
    window->DoChangeLayout(4, false);
    QCOMPARE(window->GetFocusIndex(), 0);
    // The cells are numbered by row: 0 and 1 on top, 2 and 3 below. At the left and upper edges an
    // arrow key leaves the focus where it is and does not wrap, unlike the joystick.
    key(Qt::Key_Left, 1000);
    QCOMPARE(window->GetFocusIndex(), 0);
    key(Qt::Key_Up, 10);
    QCOMPARE(window->GetFocusIndex(), 0);
    // Ten milliseconds after the last key and still obeyed: the limit of 300 ms does not hold
    // between one arrow key and the next, so holding a key down walks smoothly.
    key(Qt::Key_Right, 10);
    QCOMPARE(window->GetFocusIndex(), 1);
    key(Qt::Key_Down, 10);
    QCOMPARE(window->GetFocusIndex(), 3);
    key(Qt::Key_Right, 10);
    QCOMPARE(window->GetFocusIndex(), 3);
    // With the layout list open the keys walk the list, not the cells.
    LayoutItemComboBox* combo = window->GetLayoutCombo();
    // The window has not been activated, so the combo is empty. The two rows are added by hand to
    // give the keys something to walk through.
    combo->AddItem(QStringLiteral("Layout 4"), 4, true, true);
    combo->AddItem(QStringLiteral("Layout 5"), 5, true, true);
    combo->GetList()->setCurrentRow(0);
    combo->SlotPressed();
    QVERIFY(combo->IsPopupVisible());
    key(Qt::Key_Left, 1000);
    key(Qt::Key_Down, 1000);
    // Neither key moved the cells' focus, and Down went from row 0 to row 1 of the list.
    QCOMPARE(window->GetFocusIndex(), 3);
    QCOMPARE(combo->GetList()->currentRow(), 1);
    // Return chooses the row, which closes the list; the cells keep their focus.
    QSignalSpy chosen(combo, &UlvoTreeComboBox::SigActive);
    // The current row is set back to the layout already shown, so choosing it changes nothing else
    // that the following checks look at.
    combo->GetList()->setCurrentRow(0);
    key(Qt::Key_Return, 1000);
    QCOMPARE(chosen.size(), 1);
    QVERIFY(!combo->IsPopupVisible());
    QVERIFY(!window->GetViewLayout().IsOneScreenMode());
    // The focus is in the last column, so the key moves nothing. It does count as a key press,
    // though, and so starts the 300 ms in which the F below is ignored.
    key(Qt::Key_Right, 1000);
    QCOMPARE(window->GetFocusIndex(), 3);
    // F right after an arrow key is ignored; two F within 300 ms toggle once.
    UlvoBaseButton* fixedRatio = window->GetActionButton(2);
    key(Qt::Key_F, 100);
    QVERIFY(!fixedRatio->isChecked());
    // Now 420 ms have passed since the arrow key, so this F works. The next comes 100 ms after it
    // and is dropped; had it been taken, the button would be off again.
    key(Qt::Key_F, 320);
    key(Qt::Key_F, 100);
    QVERIFY(fixedRatio->isChecked());
    key(Qt::Key_Return, 320);
    // The same Return key that chose a row in the open list now shows the focused cell alone.
    // Which of the two it does depends on whether the list is open.
    QVERIFY(window->GetViewLayout().IsOneScreenMode());
    QVERIFY(window->GetViews().at(3)->GetWidget()->isVisible());
    QVERIFY(!window->GetViews().at(0)->GetWidget()->isVisible());
}

void TestLiveviewWidget::clickFocuses()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(4, false);
    QWidget* tile = window->GetViews().at(2)->GetWidget();
    // The click goes to the window itself, so the tile's centre has to be given in the window's
    // coordinates. The window finds out which cell lies under it.
    const QPoint pos = tile->mapTo(window.get(), tile->rect().center());
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(window->GetFocusIndex(), 2);
    const QRect frame = window->GetFocusFrame()->geometry();
    // The frame goes three pixels beyond the tile on each side. Both geometries are compared as
    // they are, which works because the two widgets share a parent.
    QCOMPARE(frame, tile->geometry().adjusted(-3, -3, 3, 3));
    // A click on the left column moves nothing.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
    QCOMPARE(window->GetFocusIndex(), 2);
}

// Each reading has one result: 0 for no move, otherwise a value whose sign gives the direction. An
// axis starts without having seen its centre, which matters for a stick already pushed when the
// window opens.
void TestLiveviewWidget::joyAxisSteps_data()
{
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<QList<int>>("results");
    // The 0 arms the axis. The first 37 then moves at once, and the second one, with the stick
    // still held, starts adding up instead of moving again.
    QTest::newRow("after a neutral reading a clear push moves at once")
        << QList<int>{0, 37, 37} << QList<int>{0, 100, 0};
    QTest::newRow("without a neutral reading it waits") << QList<int>{37} << QList<int>{0};
    QTest::newRow("backwards") << QList<int>{0, -30} << QList<int>{0, -20};
    // Even after the centre has been seen, 20 is too small for a move at once. It still counts
    // towards the held sum in the second half of the test.
    QTest::newRow("a small push does not move at once") << QList<int>{0, 20} << QList<int>{0, 0};
}

void TestLiveviewWidget::joyAxisSteps()
{
    QFETCH(QList<int>, readings);
    QFETCH(QList<int>, results);
    JoyFocusAxis axis;
    for (int i = 0; i < readings.size(); ++i)
        QCOMPARE(axis.Step(readings[i], 100), results[i]);
    // Held, the steps add up (root 2 per reading) until they pass 400.
    JoyFocusAxis held;
    int moves = 0;
    // At 2 per reading, 200 readings make 400, which is not yet past the limit; the 201st makes
    // 402 and gives the one move. One reading fewer in this loop would give none.
    for (int i = 0; i < 201; ++i)
        moves += held.Step(20, 100) != 0 ? 1 : 0;
    QCOMPARE(moves, 1);
}

void TestLiveviewWidget::joystickWrapsAndTopWindowOnly()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(4, false);
    // The neutral reading lets the push after it act at once. Without it the axes would wait, as
    // the second row of joyAxisSteps shows.
    window->OnJoyMoveFocus(0, 0);
    window->OnJoyMoveFocus(-300, 10);
    // Left of the leftmost cell wraps to the right end of the same row.
    QCOMPARE(window->GetFocusIndex(), 1);

    QSignalSpy moves(window.get(), &LiveviewWidget::SigJoyMoveFocus);
    QWidget other;
    TestDesktopShell shell;
    // Joystick input reaches every window that listens, so a window has to ask whether it is on
    // top. First another widget is, and the reading has to be dropped.
    shell.m_pTop = &other;
    window->SlotAxisAction({8, 0, 0}, 1);
    QCOMPARE(moves.count(), 0);
    shell.m_pTop = window.get();
    window->SlotAxisAction({8, 0, 0}, 1);
    QCOMPARE(moves.count(), 1);
}

void TestLiveviewWidget::streamInfoText_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("text");
    QTest::newRow("with frame rate") << 30 << QString::fromUtf8("1920\u00D71080 (30FPS)");
    QTest::newRow("unknown frame rate") << 0 << QString::fromUtf8("1920\u00D71080");
    // Any rate that is not positive counts as unknown and leaves out the brackets, so a camera
    // that reports -1 is not shown with "(-1FPS)".
    QTest::newRow("negative frame rate") << -1 << QString::fromUtf8("1920\u00D71080");
}

void TestLiveviewWidget::streamInfoText()
{
    QFETCH(int, fps);
    QFETCH(QString, text);
    StreamProfileInfo entry;
    entry.frameRate = fps;
    entry.resolution = QSize(1920, 1080);
    QCOMPARE(FormatStreamInfo(entry), text);
}

void TestLiveviewWidget::streamAndAudioPanels()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(4, false);
    UlvoTreeComboBox* streams = window->GetStreamCombo();
    // The rows are found by their data, not by their position. 0 stands in the first row, 1 and 2
    // follow in this order, and there is no row for 3 with a camera like this one.
    QCOMPARE(streams->ItemData(0).toInt(), 0);
    QVERIFY(streams->FindData(1) > 0 && streams->FindData(2) > streams->FindData(1));
    QCOMPARE(streams->FindData(3), -1);
    QVERIFY(streams->ItemText(streams->FindData(2)).endsWith(" (" + GetText(1001) + ")"));
    // With nothing playing there is no resolution to report, so the label below the chooser is
    // hidden instead of empty.
    QVERIFY(!window->GetStreamLabel()->isVisibleTo(window.get()));
    // A focused camera without a player offers no audio: the do-nothing output drives the panel.
    window->GetViews().at(0)->SetCamStatus(1, 1);
    window->DoFocusView(0, true);
    // The panel works on an output object in every case. The one that does nothing spares it a
    // null check, and the disabled controls tell the user that there is no sound.
    QCOMPARE(window->GetCurrentAudioOut(), static_cast<UlvoBaseAudioOut*>(window->GetNullAudioOut()));
    QVERIFY(!window->GetAudioCombo()->isEnabled());
    QVERIFY(!window->GetAudioButton()->isEnabled());
    // Depends on the machine the test runs on. The expected value is taken from its own device
    // count, so the test holds with and without a sound card.
    QCOMPARE(window->GetAudioButton()->property("Incapable").toBool(), GetAudioDeviceCount(0) == 0);
    QCOMPARE(window->GetAudioCombo()->ItemText(0), GetText(282));
}

void TestLiveviewWidget::focusedTileStatusRefreshesStreamChooser()
{
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4})}));
    window->DoChangeLayout(4, false);
    window->DoFocusView(0, true);
    UlvoTreeComboBox* streams = window->GetStreamCombo();
    const QVariant shown = streams->CurrentData();
    // Picks a row other than the one shown, whichever that is, so the chooser can be put out of
    // step with the tile on purpose.
    const QVariant other = streams->ItemData(streams->CurrentIndex() == 0 ? 1 : 0);
    streams->SelectByData(other, true);
    // Another tile's camera: the chooser keeps what it shows.
    window->SlotUpdateCamStatus(DeviceIdentifier(0, 2, 0), 0);
    // A status for camera 2 concerns another tile. If it refreshed the chooser, a list the user
    // has just opened would jump whenever any camera reports something.
    QCOMPARE(streams->CurrentData(), other);
    // The focused tile's camera: the chooser shows that tile's stream again.
    window->SlotUpdateCamStatus(DeviceIdentifier(0, 1, 0), 0);
    QCOMPARE(streams->CurrentData(), shown);
}

void TestLiveviewWidget::streamChooserSwitchesStream()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QVERIFY(
        !m_Server
             .Control("cam-status", QJsonObject{{"messages", QJsonArray{StatusMessage({1}, 1)}}, {"interval_ms", 100}})
             .isNull());
    // Two profiles with different sizes and rates, so the label shows which is playing. The
    // camera's own default is type 0.
    const QByteArray single =
        "{\"id\":3,\"type\":1,\"isDefault\":true,\"appType\":0,\"name\":\"One\",\"Channels\":["
        "{\"location\":0,\"id\":1,\"idOnHost\":1,\"itemType\":0,\"videoType\":3,\"name\":\"Cam 1\","
        "\"defLiveProfile\":0,\"stm_info\":[{\"type\":0,\"resolution\":\"640x480\",\"fps\":30},"
        "{\"type\":1,\"resolution\":\"320x240\",\"fps\":15}]}]}";
    auto window = NewWindow(List({single, Layout(4, 4, {1, 2, 3, 4})}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    // The settings have been asked for before the view is taken, and the view pointer is used for
    // the rest of this layout. Its players change; the view itself does not.
    MediaView* view = window->GetViews().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(view->GetPlayer() && view->GetPlayer()->IsPlaying(), 15000);
    auto* first = dynamic_cast<UlvoMpeg4Player*>(view->GetPlayer());
    QVERIFY(first);
    QVERIFY(first->GetUrl().contains("profileType=0"));
    window->DoFocusView(0, true);

    // The balanced profile: a second stream starts and takes the tile over once it shows.
    UlvoTreeComboBox* streams = window->GetStreamCombo();
    // The value in the chooser and the profile in the address are different numbers: 2 in the
    // chooser asks for profileType=1 for this camera.
    window->SlotStreamProfileChange(streams->FindData(2));
    // The old player stays in the tile until the new stream has a picture, so the user sees no
    // black gap. Until then GetPlayer still returns the first one.
    QTRY_VERIFY_WITH_TIMEOUT(view->GetPlayer() != first, 15000);
    auto* second = dynamic_cast<UlvoMpeg4Player*>(view->GetPlayer());
    QVERIFY(second);
    QVERIFY(second->GetUrl().contains("profileType=1"));
    QTRY_VERIFY_WITH_TIMEOUT(second->IsPlaying(), 15000);
    QCOMPARE(streams->CurrentData().toInt(), 2);
    // Size and rate come from the camera's entry for type 1, written in the form streamInfoText
    // checks.
    QCOMPARE(window->GetStreamLabel()->text(), QString::fromUtf8("320\u00d7240 (15FPS)"));
    QVERIFY(window->GetStreamLabel()->isVisibleTo(window.get()));

    // The next layout starts the reused tile on the camera's own profile again.
    LayoutItemComboBox* layouts = window->GetLayoutCombo();
    QTRY_VERIFY_WITH_TIMEOUT(layouts->FindData(4) >= 0, 10000);
    window->SlotChangeLayout(layouts->FindData(4));
    QTRY_COMPARE_WITH_TIMEOUT(window->GetViewLayout().GetLayoutType(), 4, 5000);
    auto* tile = dynamic_cast<LiveviewView*>(window->GetViews().at(0)->GetOsdContainer());
    QVERIFY(tile);
    // 0 is the chooser's first entry, the camera's own profile. The user's choice was meant for
    // the camera in the last layout and must not pass to whichever camera gets the tile next.
    QCOMPARE(tile->GetStreamController()->GetCurrentKey(), 0);
    MediaView* reused = window->GetViews().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(reused->GetPlayer() && reused->GetPlayer()->IsPlaying(), 15000);
    QVERIFY(dynamic_cast<UlvoMpeg4Player*>(reused->GetPlayer())->GetUrl().contains("profileType=0"));
    window->Deactivate();
}

namespace {
// A camera cell whose advanced live view switches to its second profile (type 1, 320 x 240)
// on motion (bit 0), and with shownAlone also while its cell is shown alone; the event
// profile stays a second after the last event.
QString EventCameraChannel(int location, int camera, bool shownAlone)
{
    // Trigger mask 1 is bit 0, the same bit the tests set through StatusMessage's triggered map as
    // {{1, 1}}. With a mask that lacked this bit the event would leave the tile alone.
    return QString("{\"location\":%1,\"id\":%2,\"idOnHost\":%2,\"itemType\":0,\"videoType\":3,"
                   "\"name\":\"Cam %2\",\"defLiveProfile\":0,\"enableAdvLive\":true,\"advLiveTrigEvt\":1,"
                   "\"advLiveTrigSingle\":%3,\"advLiveProfile\":1,\"advLiveMinDuration\":1,"
                   "\"stm_info\":[{\"type\":0,\"resolution\":\"640x480\",\"fps\":30},"
                   "{\"type\":1,\"resolution\":\"320x240\",\"fps\":15}]}")
        .arg(location)
        .arg(camera)
        .arg(shownAlone ? "true" : "false");
}

QString PlayerUrl(MediaView* view)
{
    // Empty if the view has no player or one of another kind: a dynamic_cast of null gives null. A
    // check with contains() then simply fails or keeps polling while players are being exchanged.
    auto* player = dynamic_cast<UlvoMpeg4Player*>(view->GetPlayer());
    return player ? player->GetUrl() : QString();
}
} // namespace

// A triggered event in the status stream moves the tile of that camera, and no other, to
// the camera's event profile through a second player; when the event ends the event
// profile stays for the camera's minimum duration, then the default profile comes back.
void TestLiveviewWidget::triggeredEventSwitchesToEventStream()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    const QList<int> cameras{1, 2};
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage(cameras, 1)}}, {"interval_ms", 100}})
                 .isNull());
    // Both cameras have the same settings: only the device in the event tells them apart.
    const QByteArray layout = QString("{\"id\":6,\"type\":4,\"isDefault\":true,\"appType\":0,"
                                      "\"name\":\"Events\",\"Channels\":[%1,%2]}")
                                  .arg(EventCameraChannel(0, 1, false), EventCameraChannel(1, 2, false))
                                  .toUtf8();
    auto window = NewWindow(List({layout}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 6, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    auto* evented = dynamic_cast<LiveviewView*>(window->GetViews().at(0));
    auto* other = dynamic_cast<LiveviewView*>(window->GetViews().at(1));
    QVERIFY(evented && other);
    QTRY_VERIFY_WITH_TIMEOUT(evented->GetPlayer() && evented->GetPlayer()->IsPlaying(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(other->GetPlayer() && other->GetPlayer()->IsPlaying(), 15000);
    // Kept to be compared with later players. After the switch the first player may be deleted, so
    // its address is all that is used.
    CMediaPlayer* first = evented->GetPlayer();
    CMediaPlayer* otherPlayer = other->GetPlayer();
    QVERIFY(PlayerUrl(evented).contains("profileType=0"));
    QVERIFY(PlayerUrl(other).contains("profileType=0"));

    // Camera 1 now has event bit 1, and camera 2 is listed in the same message without one. The
    // message is added to the running stream, so no connection is opened anew.
    QVERIFY(
        !m_Server.Control("cam-status", QJsonObject{{"append", QJsonArray{StatusMessage(cameras, 1, {}, 0, {{1, 1}})}}})
             .isNull());
    QTRY_VERIFY_WITH_TIMEOUT(evented->GetPlayer() != first, 15000);
    CMediaPlayer* eventPlayer = evented->GetPlayer();
    QVERIFY(PlayerUrl(evented).contains("profileType=1"));
    QTRY_VERIFY_WITH_TIMEOUT(eventPlayer->IsPlaying(), 15000);
    // The address tells which profile plays, and the bits tell why. The other tile is checked for
    // both, and for not having started a second player in the background.
    QCOMPARE(evented->GetStreamController()->GetEventBits(), 1u);
    QCOMPARE(other->GetPlayer(), otherPlayer);
    QVERIFY(!other->GetStreamController()->GetSecondPlayer());
    QCOMPARE(other->GetStreamController()->GetEventBits(), 0u);

    // The same statuses without bits end the event. The way back does not begin at once: the
    // switch is first pending, with the event stream still in the tile.
    QVERIFY(!m_Server.Control("cam-status", QJsonObject{{"append", QJsonArray{StatusMessage(cameras, 1)}}}).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(evented->GetStreamController()->IsSwitchBackPending(), 5000);
    QCOMPARE(evented->GetPlayer(), eventPlayer);
    // After the camera's minimum duration of one second the default profile starts beside the
    // event stream and then replaces it, so the player changes once more.
    QTRY_VERIFY_WITH_TIMEOUT(evented->GetPlayer() != eventPlayer, 15000);
    QVERIFY(PlayerUrl(evented).contains("profileType=0"));
    QTRY_VERIFY_WITH_TIMEOUT(evented->GetPlayer()->IsPlaying(), 15000);
    QCOMPARE(other->GetPlayer(), otherPlayer);
    window->Deactivate();
}

// Showing a cell alone is an event of its own for a camera set to switch on it, and
// leaving one-screen mode while the camera still reports motion keeps the event profile:
// the status stream does not repeat an event that goes on.
void TestLiveviewWidget::oneScreenModeWeighsTheShownAloneEvent()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    const QList<int> cameras{1, 2};
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage(cameras, 1)}}, {"interval_ms", 100}})
                 .isNull());
    // Both cameras may switch when shown alone, so the other tile's bits staying 0 proves that the
    // event goes to the cell on screen and not to all that allow it.
    const QByteArray layout = QString("{\"id\":6,\"type\":4,\"isDefault\":true,\"appType\":0,"
                                      "\"name\":\"Events\",\"Channels\":[%1,%2]}")
                                  .arg(EventCameraChannel(0, 1, true), EventCameraChannel(1, 2, true))
                                  .toUtf8();
    auto window = NewWindow(List({layout}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 6, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    auto* tile = dynamic_cast<LiveviewView*>(window->GetViews().at(0));
    auto* other = dynamic_cast<LiveviewView*>(window->GetViews().at(1));
    QVERIFY(tile && other);
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer() && tile->GetPlayer()->IsPlaying(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(other->GetPlayer() && other->GetPlayer()->IsPlaying(), 15000);
    CMediaPlayer* otherPlayer = other->GetPlayer();
    // The mode shows the focused cell, so the focus is put on cell 0 first.
    window->DoFocusView(0, true);
    QVERIFY(PlayerUrl(tile).contains("profileType=0"));

    // Alone on screen: the event profile at once.
    window->OnSwitchOneScreenMode();
    QVERIFY(window->GetViewLayout().IsOneScreenMode());
    // Being shown alone is held as a bit next to the camera's own events. The two reasons can then
    // come and go independently, and the event profile lasts while at least one is set.
    QCOMPARE(tile->GetStreamController()->GetEventBits(), MultiStreamController::SHOWN_ALONE_BIT);
    QTRY_VERIFY_WITH_TIMEOUT(PlayerUrl(tile).contains("profileType=1"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer()->IsPlaying(), 15000);
    CMediaPlayer* eventPlayer = tile->GetPlayer();
    QCOMPARE(other->GetStreamController()->GetEventBits(), 0u);

    // Motion starts while alone, and goes on after the grid comes back.
    QVERIFY(
        !m_Server.Control("cam-status", QJsonObject{{"append", QJsonArray{StatusMessage(cameras, 1, {}, 0, {{1, 1}})}}})
             .isNull());
    // The motion is added to the bit already set and does not replace it. The profile is the right
    // one already, so nothing needs to restart.
    QTRY_COMPARE_WITH_TIMEOUT(tile->GetStreamController()->GetEventBits(), MultiStreamController::SHOWN_ALONE_BIT | 1u,
                              5000);
    window->OnSwitchOneScreenMode();
    QVERIFY(!window->GetViewLayout().IsOneScreenMode());
    // Going back to the grid clears the shown-alone bit only. With the motion still set no switch
    // back may be scheduled.
    QCOMPARE(tile->GetStreamController()->GetEventBits(), 1u);
    QVERIFY(!tile->GetStreamController()->IsSwitchBackPending());
    // Longer than the minimum duration of one second, so a switch back scheduled by mistake would
    // have happened by the time the player is compared.
    QTest::qWait(1500);
    QCOMPARE(tile->GetPlayer(), eventPlayer);
    QVERIFY(!tile->GetStreamController()->GetSecondPlayer());

    // The motion ends: the default profile after the minimum duration.
    QVERIFY(!m_Server.Control("cam-status", QJsonObject{{"append", QJsonArray{StatusMessage(cameras, 1)}}}).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(PlayerUrl(tile).contains("profileType=0"), 15000);
    QCOMPARE(other->GetPlayer(), otherPlayer);
    window->Deactivate();
}

// A camera group cell plays its first camera (the layout's later refresh of changed cells
// leaves the group's inner tile alone), and when that camera is in motion and the cell moves
// on, the next camera starts on its default profile: the motion was not its own.
void TestLiveviewWidget::groupCellForgetsTheEventsOfItsLastCamera()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    const QList<int> cameras{1, 2};
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage(cameras, 1)}}, {"interval_ms", 100}})
                 .isNull());
    // The interval of 600 seconds keeps the group on its first camera for the whole test; it moves
    // on when the test says so. Both members have the same event settings, so just their ids tell
    // them apart.
    const QByteArray layout = QString("{\"id\":9,\"type\":1,\"interval\":600,\"isDefault\":true,\"appType\":0,"
                                      "\"name\":\"Group\",\"Channels\":[{\"location\":0,\"id\":50,\"itemType\":3,"
                                      "\"videoType\":3,\"grpCamList\":[%1,%2]}]}")
                                  .arg(EventCameraChannel(0, 1, false), EventCameraChannel(0, 2, false))
                                  .toUtf8();
    auto window = NewWindow(List({layout}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 9, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    auto* group = dynamic_cast<SequenceView*>(window->GetViews().at(0));
    QVERIFY(group);
    // The group's view wraps an ordinary live tile that plays one member after another. The stream
    // controller belongs to that inner tile and lives on from one camera to the next, which is why
    // its events have to be cleared.
    auto* tile = dynamic_cast<LiveviewView*>(group->GetOsdContainer());
    QVERIFY(tile);
    QTRY_COMPARE_WITH_TIMEOUT(tile->GetItemId(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer() && tile->GetPlayer()->IsPlaying(), 15000);
    QVERIFY(
        !m_Server.Control("cam-status", QJsonObject{{"append", QJsonArray{StatusMessage(cameras, 1, {}, 0, {{1, 1}})}}})
             .isNull());
    QTRY_VERIFY_WITH_TIMEOUT(PlayerUrl(tile).contains("profileType=1"), 15000);
    const CMediaPlayer* eventPlayer = tile->GetPlayer();

    // Done while camera 1 is still in motion. The status stream goes on saying so, and the tile
    // must no longer take that for its own.
    group->SlotPlayNextCam();
    QCOMPARE(tile->GetItemId(), 2);
    // There may be no player at all for a moment between the two cameras, so the first part of the
    // condition is needed on every poll.
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer() && tile->GetPlayer() != eventPlayer && tile->GetPlayer()->IsPlaying(),
                             15000);
    QCOMPARE(tile->GetStreamController()->GetEventBits(), 0u);
    QVERIFY(PlayerUrl(tile).contains("profileType=0"));
    window->Deactivate();
}

// A camera whose profile follows the tile's size plays its smaller profile (800 x 600, type 1)
// in a grid cell and, once its cell is shown alone and grows past that, its full one.
void TestLiveviewWidget::resizedTileTakesTheProfileOfItsSize()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QVERIFY(
        !m_Server
             .Control("cam-status", QJsonObject{{"messages", QJsonArray{StatusMessage({1}, 1)}}, {"interval_ms", 100}})
             .isNull());
    // No event mask is set; advLiveTrigAuto lets the tile's size decide. The first profile is 1920
    // x 1080 and the second 800 x 600, so the limit between them is the size of the second.
    const QByteArray layout =
        "{\"id\":6,\"type\":4,\"isDefault\":true,\"appType\":0,\"name\":\"Sized\",\"Channels\":["
        "{\"location\":0,\"id\":1,\"idOnHost\":1,\"itemType\":0,\"videoType\":3,\"name\":\"Cam 1\","
        "\"defLiveProfile\":0,\"enableAdvLive\":true,\"advLiveTrigAuto\":true,"
        "\"stm_info\":[{\"type\":0,\"resolution\":\"1920x1080\",\"fps\":30},"
        "{\"type\":1,\"resolution\":\"800x600\",\"fps\":15}]}]}";
    auto window = NewWindow(List({layout}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 6, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    auto* tile = dynamic_cast<LiveviewView*>(window->GetViews().at(0));
    QVERIFY(tile);
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer() && tile->GetPlayer()->IsPlaying(), 15000);
    // A check on the test's own setup: if the window or the grid got larger, the cell would need
    // the big profile and the following line would fail for the wrong reason.
    QVERIFY2(tile->width() <= 800 && tile->height() <= 600, qPrintable(QString::number(tile->width())));
    QVERIFY(PlayerUrl(tile).contains("profileType=1"));
    const CMediaPlayer* small = tile->GetPlayer();

    window->DoFocusView(0, true);
    window->OnSwitchOneScreenMode();
    QVERIFY(tile->width() > 800);
    // The growth of the tile starts the full profile beside the small one, and the tile takes it
    // over when it shows. That is waited for through the change of player.
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer() != small, 15000);
    QVERIFY(PlayerUrl(tile).contains("profileType=0"));
    QTRY_VERIFY_WITH_TIMEOUT(tile->GetPlayer()->IsPlaying(), 15000);
    window->Deactivate();
}

namespace {
// The window on its default 2 x 2 layout with manual recording running in cell 1, the
// user's manual-recording right as given (advanced privilege bit 0 clear = granted).
void StartManualRecording(LiveviewWidget* window, bool privileged)
{
    // The right is stored the other way round: 0 grants it and 1 takes it away. The information is
    // global, so the tests that use this helper set it back to an empty map when they end.
    QVariantMap info;
    info.insert(QStringLiteral("inaAdvancedPriv"), privileged ? 0 : 1);
    GlobalStore::GetTqInfo()->SetInfo(info);
    UlvoOsdPanel* osd = window->GetViews().at(1)->GetOsdContainer()->GetOsdPanel();
    // Sets the button's state instead of starting a recording on the server. The window decides by
    // this button whether to ask, so no request is needed.
    osd->SetBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING, true, true);
    QVERIFY(osd->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING));
}

// The manual-recording question the window has opened on the desktop and not yet closed.
ManualRecordConfirmWindow* OpenQuestion(TestDesktopHost* host)
{
    // The host keeps windows that have since been closed or deleted. The casts skip entries whose
    // pointer has become null, and the visibility test those that are closed but still exist.
    for (const QPointer<UlvoBaseWindow>& window : host->m_opened) {
        auto* confirm = qobject_cast<ManualRecordConfirmWindow*>(window.data());
        if (confirm && confirm->isVisible())
            return confirm;
    }
    return nullptr;
}

// Answers the open question: "stop", "keep" or "cancel".
bool Answer(TestDesktopHost* host, const QString& answer)
{
    // Returns false when no question is open, so the caller's QVERIFY fails where the question was
    // expected instead of crashing on a null pointer.
    ManualRecordConfirmWindow* confirm = OpenQuestion(host);
    if (!confirm)
        return false;
    // Cancel closes the question by itself. The other two answers take two clicks: one for the
    // choice and then OK, which is what carries it out.
    if (answer == QLatin1String("cancel")) {
        confirm->GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL)->click();
        return true;
    }
    (answer == QLatin1String("keep") ? confirm->GetKeepButton() : confirm->GetStopButton())->click();
    confirm->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
    return true;
}
} // namespace

// Keeping and stopping both let the change go ahead; just cancel holds it back. Without the right
// to record there is nothing the user could decide, so the change happens unasked and the empty
// answer is not used.
void TestLiveviewWidget::manualRecordingAsksBeforeLayoutChange_data()
{
    QTest::addColumn<bool>("privileged");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("layoutAfter");
    QTest::newRow("cancel keeps the layout") << true << "cancel" << 4;
    QTest::newRow("keep changes it") << true << "keep" << 5;
    QTest::newRow("stop changes it") << true << "stop" << 5;
    QTest::newRow("no right: no question") << false << QString() << 5;
}

void TestLiveviewWidget::manualRecordingAsksBeforeLayoutChange()
{
    QFETCH(bool, privileged);
    QFETCH(QString, answer);
    QFETCH(int, layoutAfter);
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true), Layout(5, 9, {1})}));
    window->Activate();
    LayoutItemComboBox* combo = window->GetLayoutCombo();
    QTRY_VERIFY_WITH_TIMEOUT(combo->FindData(5) >= 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting").isEmpty(),
                             10000);
    // Lets the late default selection pass first. If it came after the recording was started, it
    // could rebuild the views and take the checked button with them.
    QTest::qWait(300);
    StartManualRecording(window.get(), privileged);

    // The operator picks the other layout in the combo.
    combo->SetCurrentIndex(combo->FindData(5), true);
    window->SlotChangeLayout(combo->FindData(5));
    QCOMPARE(OpenQuestion(m_pHost.get()) != nullptr, privileged);
    if (privileged) {
        // Nothing changes while the question is open.
        QCOMPARE(window->GetSelectedLayoutId(), 4);
        QCOMPARE(window->GetViewLayout().GetLayoutType(), 4);
        QVERIFY(Answer(m_pHost.get(), answer));
    }
    // Polled because the change is carried out a moment after the answer. For cancel the value is
    // right from the start, so this wait returns at once.
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), layoutAfter, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetViewLayout().GetLayoutType(), layoutAfter == 4 ? 4 : 9, 2000);
    QCOMPARE(combo->CurrentData().toInt(), layoutAfter);
    QTRY_VERIFY(!OpenQuestion(m_pHost.get()));
    window->Deactivate();
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap());
}

void TestLiveviewWidget::manualRecordingAsksBeforeClose_data()
{
    // The number of close signals after the answer. SlotCheckClose does not close the window, it
    // asks for it through the signal, so the window stays usable for the checks.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("closes");
    QTest::newRow("cancel leaves it open") << "cancel" << 0;
    QTest::newRow("keep closes") << "keep" << 1;
    QTest::newRow("stop closes") << "stop" << 1;
}

void TestLiveviewWidget::manualRecordingAsksBeforeClose()
{
    QFETCH(QString, answer);
    QFETCH(int, closes);
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true)}));
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetSelectedLayoutId(), 4, 10000);
    QSignalSpy closed(window.get(), &UlvoBaseWindow::SigClose);
    // First without a recording: the signal has to come directly and without a question.
    window->SlotCheckClose();
    QCOMPARE(closed.size(), 1); // nothing running: closes at once
    closed.clear();

    StartManualRecording(window.get(), true);
    window->SlotCheckClose();
    // With the question open the close is held back. It follows from within the answer's click, so
    // the count can be compared right after it.
    QCOMPARE(closed.size(), 0);
    QVERIFY(Answer(m_pHost.get(), answer));
    QCOMPARE(closed.size(), closes);
    window->Deactivate();
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap());
}

// A 2 x 2 layout whose first camera is a PTZ camera with the given capabilities.
static QByteArray PtzLayout(int cap, int directions)
{
    // The presets have ids 11 and 12, unlike their rows 0 and 1 and unlike the camera's id, so a
    // request that sends the wrong one of these is noticed.
    QStringList channels{QString("{\"location\":0,\"id\":1,\"idOnHost\":1,\"itemType\":0,\"videoType\":3,"
                                 "\"ptz\":%1,\"ptzDirection\":%2,\"presetNum\":2,\"preset\":[{\"id\":11,"
                                 "\"name\":\"Gate\"},{\"id\":12,\"name\":\"Yard\"}]}")
                             .arg(cap)
                             .arg(directions)};
    // The other cells have cameras without any PTZ member. Moving the focus there therefore takes
    // the pad away from a camera that can turn.
    for (int i = 1; i < 4; ++i)
        channels << QString("{\"location\":%1,\"id\":%2,\"itemType\":0,\"videoType\":3}").arg(i).arg(i + 1);
    return QString("{\"id\":4,\"type\":4,\"appType\":0,\"Channels\":[%1]}").arg(channels.join(',')).toUtf8();
}

// Makes the first cell look live and gives its helper the camera's PTZ description.
static void MakeFirstCellLive(LiveviewWidget* window, int continuous, int directions)
{
    // Stands in for a playing stream: the status makes the cell count as connected, and the media
    // info carries what the tile's PTZ helper needs to know. The focus is set last, since the pad
    // is set up for the focused cell from both.
    MediaView* view = window->GetViews().at(0);
    view->SetCamStatus(1, 1);
    sMediaInfo info;
    info.CamId = 1;
    info.VideoType = 3;
    // With a value other than 0 the tests expect a Start on press and a Stop on release. The ones
    // that only look at which controls are enabled pass 0.
    info.PTZContCap = continuous;
    info.PTZDirection = directions;
    view->SetMediaInfo(info);
    window->DoFocusView(0, true);
}

// Polls for up to 100 * 50 ms = 5 seconds and returns what is there, even if that is fewer; the
// caller compares the number. If none are expected it returns at once, so the caller has to wait
// beforehand for requests that should not come.
static QJsonArray MoveCalls(UlvoTestServer& server, int expected)
{
    QJsonArray calls;
    for (int i = 0; i < 100; ++i) {
        calls = server.Requests("ULVO.Tarnwatch.PTZ", "Move");
        if (calls.size() >= expected)
            break;
        QTest::qWait(50);
    }
    return calls;
}

// The capabilities are bits: 1 gives pan, 1 and 2 together pan and tilt, and 4 and 8 together zoom
// and home. The corner buttons depend on the number of directions, not on these bits.
void TestLiveviewWidget::ptzPadEnabling_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("directions");
    QTest::addColumn<QString>("enabled");
    // Order: Up, Right, Down, Left, UpRight, ZoomIn, ZoomOut, Home (1 enabled).
    QTest::newRow("pan and tilt, 8 directions") << 3 << 8 << "11111000";
    // Four directions leave no room for a corner, so UpRight goes off while the four main buttons
    // stay on.
    QTest::newRow("pan and tilt, 4 directions") << 3 << 4 << "11110000";
    QTest::newRow("pan only") << 1 << 4 << "01010000";
    QTest::newRow("zoom and home") << 12 << 1 << "00000111";
    // UpRight reads as enabled because of its 8 directions, although the camera cannot turn. It
    // cannot be used: the pad as a whole is disabled, which the last check of the test covers.
    QTest::newRow("no PTZ") << 0 << 8 << "00001000";
}

void TestLiveviewWidget::ptzPadEnabling()
{
    QFETCH(int, cap);
    QFETCH(int, directions);
    QFETCH(QString, enabled);
    auto window = NewWindow(List({PtzLayout(cap, directions)}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 0, directions);
    QString actual;
    // isEnabledTo gives the button's own state below the pad and leaves out the pad's. isEnabled
    // would read 0 for all the buttons of a disabled pad and hide how they were set.
    for (const char* suffix : {"Up", "Right", "Down", "Left", "UpRight", "ZoomIn", "ZoomOut", "Home"})
        actual += window->GetPtzPad()->GetButton(suffix)->isEnabledTo(window->GetPtzPad()) ? '1' : '0';
    QCOMPARE(actual, enabled);
    QCOMPARE(window->GetPtzPad()->isEnabled(), cap != 0);
}

void TestLiveviewWidget::ptzPadSendsThroughHelper()
{
    auto window = NewWindow(List({PtzLayout(15, 8)}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 3, 8);
    QPushButton* up = window->GetPtzPad()->GetButton("Up");
    QTest::mousePress(up, Qt::LeftButton);
    // Held long enough that the helper sends a single Stop. After a short press it sends a second
    // one, which would make three requests, as the first row of joystickPtz_data shows.
    QTest::qWait(350);
    QTest::mouseRelease(up, Qt::LeftButton);
    const QJsonArray calls = MoveCalls(m_Server, 2);
    QCOMPARE(calls.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject params = calls[i].toObject().value("params").toObject();
        QCOMPARE(params.value("cameraId").toInt(), 1);
        // Code 8 of 32 is direction 2 of 8.
        QCOMPARE(params.value("direction").toString(), QStringLiteral("dir_2"));
        // The pause between press and release is also what makes the order certain: the Start has
        // reached the server long before the Stop is sent.
        QCOMPARE(params.value("moveType").toString(), QString(i == 0 ? "Start" : "Stop"));
    }
    // The zoom pair reads as one rocker.
    auto* zoomIn = window->GetPtzPad()->GetButton("ZoomIn");
    auto* zoomOut = window->GetPtzPad()->GetButton("ZoomOut");
    QTest::mousePress(zoomIn, Qt::LeftButton);
    // While one half is pressed the other has to know it, so that both can be drawn as one
    // control. The property has to be cleared on release, or the rocker would stay drawn as
    // pressed.
    QVERIFY(zoomOut->property("SiblingPressed").toBool());
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    QVERIFY(!zoomOut->property("SiblingPressed").toBool());
    QCOMPARE(window->GetLastPtzCommand(), int(VD_PTZ_ZOOM_IN));
}

// The focus moves to another cell while a pad control is held (an arrow key): the camera
// the pad started gets its stop, not the camera of the cell focused at the release.
void TestLiveviewWidget::ptzPadStopsTheCameraItStarted()
{
    auto window = NewWindow(List({PtzLayout(15, 8)}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 3, 8);
    auto* tile = dynamic_cast<UlvoOsdPanelContainer*>(window->GetViews().at(0));
    QVERIFY(tile);
    // The helper belongs to the tile's panel, so each cell has its own. That is what makes it
    // possible to stop the right camera after the focus has gone elsewhere.
    PtzActionHelper* helper = FindOsdPtzHelper(tile->GetOsdPanel());
    QVERIFY(helper);
    // Held a second on the helper's clock: no second stop is owed.
    qint64 now = 1700000000000;
    helper->SetClock([&now] { return now; });
    QPushButton* up = window->GetPtzPad()->GetButton("Up");
    QTest::mousePress(up, Qt::LeftButton);
    // The Start must have arrived before the focus moves. The count of one also shows that
    // pressing sends nothing else.
    QTRY_COMPARE(m_Server.Requests("ULVO.Tarnwatch.PTZ", "Move").size(), 1);
    // Only the helper's clock moves on, so the press counts as a long one without the test
    // waiting. With a short press the helper would owe a second Stop and the count below would be
    // three.
    now += 1000;
    // The key is handled while the mouse button is still down. Cell 1 is then focused, and its
    // camera cannot turn, so a Stop sent to the focused cell would go to the wrong camera.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->GetFocusIndex(), 1);
    QTest::mouseRelease(up, Qt::LeftButton);
    QTRY_COMPARE(m_Server.Requests("ULVO.Tarnwatch.PTZ", "Move").size(), 2);
    QStringList moves;
    for (const QJsonValue& call : m_Server.Requests("ULVO.Tarnwatch.PTZ", "Move")) {
        const QJsonObject params = call.toObject().value("params").toObject();
        QCOMPARE(params.value("cameraId").toInt(), 1);
        moves << params.value("moveType").toString();
    }
    // Start and Stop are sorted because parallel connections may bring them in either order in the
    // log. That there is one of each for camera 1 is what counts.
    moves.sort();
    QCOMPARE(moves, (QStringList{"Start", "Stop"}));
}

// Each row is one control of the pad, with the request it must send: the method, the parameter
// that carries the movement, and its value. The directions run against the clock from the right: 0
// right, 2 up, 4 left, 6 down.
void TestLiveviewWidget::demoPtzPadMovesWhileHeld_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("moves"); // the "moveType" of each request, in order
    // Codes 8, 4, 0 ... 28 of 32 are directions 2, 1, 0 ... 7 of the camera's eight.
    const QStringList held{"Start", "Stop"};
    QTest::newRow("up") << "Up"
                        << "Move"
                        << "direction"
                        << "dir_2" << held;
    QTest::newRow("up right") << "UpRight"
                              << "Move"
                              << "direction"
                              << "dir_1" << held;
    QTest::newRow("right") << "Right"
                           << "Move"
                           << "direction"
                           << "dir_0" << held;
    QTest::newRow("down right") << "DownRight"
                                << "Move"
                                << "direction"
                                << "dir_7" << held;
    QTest::newRow("down") << "Down"
                          << "Move"
                          << "direction"
                          << "dir_6" << held;
    QTest::newRow("down left") << "DownLeft"
                               << "Move"
                               << "direction"
                               << "dir_5" << held;
    QTest::newRow("left") << "Left"
                          << "Move"
                          << "direction"
                          << "dir_4" << held;
    // The button's name is written with a small l here, as the pad has it. The lookup goes by this
    // text, so "UpLeft" would not be the same button.
    QTest::newRow("up left") << "Upleft"
                             << "Move"
                             << "direction"
                             << "dir_3" << held;
    QTest::newRow("zoom in") << "ZoomIn"
                             << "Zoom"
                             << "control"
                             << "in" << held;
    QTest::newRow("zoom out") << "ZoomOut"
                              << "Zoom"
                              << "control"
                              << "out" << held;
    // Home goes there once, whatever the camera's moves.
    QTest::newRow("home") << "Home"
                          << "Move"
                          << "direction"
                          << "home" << QStringList{""};
}

// The demo site's turning camera as the live view gets it from the demo server: every
// control of the pad is enabled, moves the camera while held and stops it on release.
void TestLiveviewWidget::demoPtzPadMovesWhileHeld()
{
    QFETCH(QString, button);
    QFETCH(QString, method);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, moves);
    Json::Value layouts;
    ReadDemoLayouts(&layouts);
    if (QTest::currentTestFailed())
        return;
    // Searched by what the test needs, a layout whose first cell has a camera with PTZ, and not by
    // a fixed id, so the demo's layouts can be changed. The outer loop ends with the first layout
    // found.
    int layoutId = -1;
    for (Json::ArrayIndex i = 0; i < layouts.size() && layoutId < 0; ++i)
        for (const Json::Value& channel : layouts[i]["Channels"])
            if (channel["location"].asInt() == 0 && channel["ptz"].asInt() != 0)
                layoutId = layouts[i]["id"].asInt();
    QVERIFY(layoutId > 0);

    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_pDemo->Port(), QStringLiteral("admin"), QString(), false);
    // Set up right after the login is switched, so each of the checks below can return early
    // without leaving the demo's login to the tests that follow.
    auto restore = qScopeGuard([&] {
        login->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"), QString(), false);
    });
    auto window = NewWindow(layouts);
    window->DoChangeLayout(layoutId, false);
    auto* view = dynamic_cast<LiveviewView*>(window->GetViews().at(0));
    QVERIFY(view);
    // The tile as it plays: live, described by its channel as the live view describes it.
    view->SetCamStatus(1, 1);
    // The description is made from the layout's channel by the same function the live view uses,
    // so the test sees the capabilities the demo server really sends.
    view->SetMediaInfo(FillMediaInfoFromItem(view->GetChannel()));
    window->DoFocusView(0, true);

    QPushButton* pad = window->GetPtzPad()->GetButton(button);
    QVERIFY(pad->isEnabledTo(window->GetPtzPad()));
    QVERIFY(window->GetPtzPad()->isEnabled());
    QTest::mousePress(pad, Qt::LeftButton);
    // Held past the short-press guard, so one Stop follows the release.
    QTest::qWait(400);
    QTest::mouseRelease(pad, Qt::LeftButton);
    QJsonArray calls;
    QTRY_VERIFY_WITH_TIMEOUT((calls = m_pDemo->Requests("ULVO.Tarnwatch.PTZ")).size() >= moves.size(), 5000);
    // The loop above ends as soon as enough requests are in. The pause is for one too many, such
    // as a second Stop, and the log is then read again.
    QTest::qWait(300);
    calls = m_pDemo->Requests("ULVO.Tarnwatch.PTZ");
    QStringList sent;
    for (const QJsonValue& call : calls) {
        const QJsonObject record = call.toObject();
        // A request may be logged directly or wrapped in another one. If there is an inner request
        // it is the one that counts; otherwise the record itself has the method and the
        // parameters.
        const QJsonObject inner = record.value("inner").toObject();
        const QJsonObject params = (inner.isEmpty() ? record : inner).value("params").toObject();
        QCOMPARE((inner.isEmpty() ? record : inner).value("api_method").toString(), method);
        QCOMPARE(params.value("cameraId").toInt(), view->GetChannel().CamId);
        QCOMPARE(params.value(key).toString(), value);
        // Home has no moveType, which reads as an empty string here. That is why its row expects a
        // list with one empty entry, one request, and not an empty list.
        sent << params.value("moveType").toString();
    }
    // Requests go on parallel connections: Start and Stop are counted, not ordered.
    std::sort(sent.begin(), sent.end());
    std::sort(moves.begin(), moves.end());
    QCOMPARE(sent, moves);
}

void TestLiveviewWidget::presetOffsetWraps()
{
    auto window = NewWindow(List({PtzLayout(15, 8)}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 3, 8);
    UlvoTreeComboBox* presets = window->GetPresetCombo();
    QCOMPARE(presets->Count(), 2);
    // Starts on the last of the two rows without sending anything: the four requests counted below
    // all come from the two offsets.
    presets->SetCurrentIndex(1, true);
    // One step past the last row wraps to row 0, and the step back from there wraps to row 1
    // again.
    window->OnPresetOffset(1);
    QCOMPARE(presets->CurrentIndex(), 0);
    window->OnPresetOffset(-1);
    QCOMPARE(presets->CurrentIndex(), 1);
    // There are two presets, so row 2 is out of range. It has to be ignored and must not send the
    // camera to a preset that does not exist.
    window->SlotPresetChange(2);
    QJsonArray calls;
    QTRY_VERIFY_WITH_TIMEOUT((calls = m_Server.Requests("ULVO.Tarnwatch.PTZ", "GoPreset")).size() >= 4, 5000);
    // Waits beyond the fourth request, so that one for the missing row would be noticed.
    QTest::qWait(200);
    calls = m_Server.Requests("ULVO.Tarnwatch.PTZ", "GoPreset");
    // Each offset selects with notification and goes there once more; row 2 does not exist.
    QList<int> ids;
    for (const QJsonValue& call : calls)
        ids << call.toObject().value("params").toObject().value("presetId").toInt();
    // Parallel connections may swap arrivals sent together.
    std::sort(ids.begin(), ids.end());
    // Row 0 is preset 11 and row 1 is preset 12; each was reached once and asked for twice.
    QCOMPARE(ids, (QList<int>{11, 11, 12, 12}));
}

// The stick's position is turned into one of 32 codes, and a camera with fewer directions takes
// only the codes that fall on one of its own. For 8 directions these are the multiples of 32 / 8 =
// 4. Up is a negative y.
void TestLiveviewWidget::joystickPtz_data()
{
    QTest::addColumn<int>("directions");
    QTest::addColumn<QList<QPoint>>("readings");
    QTest::addColumn<QStringList>("moves");
    // Released at once: the helper's second stop follows the first.
    QTest::newRow("right then centre") << 8 << QList<QPoint>{{100, 0}, {0, 0}}
                                       << QStringList{"dir_0 Start", "dir_0 Stop", "dir_0 Stop"};
    // The point (100, -41) lies about 22 degrees above the right, and a code covers 11.25 degrees,
    // so it is code 2. That is no multiple of 4, and no move is sent.
    QTest::newRow("direction 2 is not one of 8") << 8 << QList<QPoint>{{100, -41}} << QStringList{};
    // For 16 directions the step is 32 / 16 = 2, so the same code 2 is the camera's direction 1.
    QTest::newRow("direction 2 is one of 16") << 16 << QList<QPoint>{{100, -41}} << QStringList{"dir_1 Start"};
    // Straight up is 90 degrees, code 8, and 8 / 4 = 2. The camera's direction 2 is the same one
    // the pad's Up button sends.
    QTest::newRow("up is 8 of 32") << 8 << QList<QPoint>{{0, -100}} << QStringList{"dir_2 Start"};
    // A held stick keeps reporting its position. The camera is already moving that way, so the
    // second reading must not send another Start.
    QTest::newRow("same reading twice sends once")
        << 8 << QList<QPoint>{{100, 0}, {100, 0}} << QStringList{"dir_0 Start"};
    // A fisheye view reports no directions, another count may not divide 32: no pan or tilt.
    QTest::newRow("no directions") << 0 << QList<QPoint>{{100, 0}} << QStringList{};
    QTest::newRow("three directions") << 3 << QList<QPoint>{{100, 0}} << QStringList{};
}

void TestLiveviewWidget::joystickPtz()
{
    QFETCH(int, directions);
    QFETCH(QList<QPoint>, readings);
    QFETCH(QStringList, moves);
    auto window = NewWindow(List({PtzLayout(3, directions)}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 3, directions);
    for (const QPoint& r : readings) {
        // Requests travel on parallel connections: readings apart keep their order.
        QTest::qWait(100);
        // Resets the time of the last reading that was handled. Otherwise the limit on how often
        // the stick is followed could swallow a reading, and the result would depend on the
        // machine's speed.
        window->SetLastJoyPtzMs(0);
        window->OnJoyPtz(r.x(), r.y(), 0, 5);
    }
    // Needed for the rows that expect nothing, as MoveCalls returns at once for a count of 0. In
    // the first row it also gives the second Stop time to arrive.
    QTest::qWait(300);
    const QJsonArray calls = MoveCalls(m_Server, moves.size());
    QStringList actual;
    for (const QJsonValue& call : calls) {
        const QJsonObject params = call.toObject().value("params").toObject();
        actual << params.value("direction").toString() + " " + params.value("moveType").toString();
    }
    QCOMPARE(actual, moves);
}

void TestLiveviewWidget::joystickDigitalZoomReturnTakesNoStep()
{
    // A camera without PTZ, so the twist of the stick goes to the digital zoom of the tile. The
    // same twist on a camera with a zoom of its own would be a request to the server.
    auto window = NewWindow(List({PtzLayout(0, 8)}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 0, 8);
    UlvoOsdPanelContainer* tile = window->GetViews().at(0)->GetOsdContainer();
    // Each twist past the centre is one step, so two of them give level 2.
    for (int i = 0; i < 2; ++i) {
        window->SetLastJoyPtzMs(0);
        window->OnJoyPtz(0, 0, 40, 0);
    }
    QCOMPARE(tile->GetStoredZoomLevel(), 2);
    // The twist back to the centre is no step out.
    window->SetLastJoyPtzMs(0);
    window->OnJoyPtz(0, 0, 0, 0);
    QCOMPARE(tile->GetStoredZoomLevel(), 2);
    window->SetLastJoyPtzMs(0);
    // A twist the other way is a real step out. Together with the check before, this shows that
    // the centre and the opposite side are told apart.
    window->OnJoyPtz(0, 0, -40, 0);
    QCOMPARE(tile->GetStoredZoomLevel(), 1);
    QVERIFY(m_Server.Requests("ULVO.Tarnwatch.PTZ").isEmpty());
}

void TestLiveviewWidget::digitalOutputTrigger()
{
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.DigitalOutput"},
                                 {"method", "Save"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{}}}}}));
    auto window = NewWindow(List({RichLayout(true, true)}));
    window->DoChangeLayout(4, false);
    // The camera has outputs but no PTZ, which must not matter here. It has to be connected, as
    // the chooser is off for a disconnected one.
    MakeFirstCellLive(window.get(), 0, 1);
    QVERIFY(window->GetDoCombo()->isEnabled());
    // The row is chosen so that the window hears of it, and the button is enabled in response. Row
    // 2 is the output with idx 2, the third one.
    window->GetDoCombo()->SetCurrentIndex(2, false);
    QVERIFY(window->GetDoTriggerButton()->isEnabled());
    QVERIFY(!window->GetDoTriggerButton()->isChecked());
    window->GetDoTriggerButton()->click();
    // The chooser is locked while the request is under way, so the reply cannot be taken for an
    // output picked in the meantime.
    QVERIFY(!window->GetDoCombo()->isEnabled());
    // The reply sets the cell's state; a focus refresh may enable the button before it comes.
    QTRY_VERIFY_WITH_TIMEOUT(window->GetViewLayout().GetChannel(0).DigitalOutMap[2].trigger_state, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetDoTriggerButton()->isEnabled(), 5000);
    // The button now shows the output's new state. Off before and on after the reply, it has to
    // follow the server's answer and not just the click.
    QVERIFY(window->GetDoTriggerButton()->isChecked());
    const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "Save");
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls[0].toObject().value("params").toObject();
    QCOMPARE(params.value("camId").toInt(), 1);
    QCOMPARE(params.value("idx").toInt(), 2);
    // The state sent is the opposite of the one the output had, which was off.
    QCOMPARE(params.value("trigger_state").toBool(), true);
    // The server is asked to check the user's right to the output.
    QCOMPARE(params.value("isCheckPriv").toBool(), true);
}

void TestLiveviewWidget::digitalOutputReplyAfterLayoutChange()
{
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.DigitalOutput"},
                                 {"method", "Save"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{}}}}}));
    // Made from the same text, so the two layouts differ in just the layout's id and the first
    // camera. The patterns are long enough to spare the rest: a preset also has id 1 but no
    // idOnHost behind it, and camera 4 has its location before its id.
    QByteArray other = RichLayout(true, true);
    other.replace("{\"id\":4,", "{\"id\":5,");
    other.replace("\"id\":1,\"idOnHost\":1", "\"id\":9,\"idOnHost\":9");
    auto window = NewWindow(List({RichLayout(true, true), other}));
    window->DoChangeLayout(4, false);
    MakeFirstCellLive(window.get(), 0, 1);
    window->GetDoCombo()->SetCurrentIndex(1, false);
    window->GetDoTriggerButton()->click();
    // Before the reply, cell 0 comes to show camera 9.
    window->DoChangeLayout(5, false);
    QCOMPARE(window->GetViewLayout().GetChannel(0).CamId, 9);
    // The request went out before the change of layout and has to arrive all the same: switching
    // an output is not taken back because the user looks elsewhere. The pause after it leaves time
    // for the reply.
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "Save").size(), 1, 5000);
    QTest::qWait(300);
    // Camera 9's output keeps its state: the reply was about camera 1.
    QVERIFY(!window->GetViewLayout().GetChannel(0).DigitalOutMap[1].trigger_state);
    QCOMPARE(window->GetFocusedChannel().CamId, 9);
    // The focused channel is held apart from the layout's, so both are checked. Cell 0 and output
    // 1 exist in both layouts; only the camera's id tells that the reply came too late for this
    // cell.
    QVERIFY(!window->GetFocusedChannel().DigitalOutMap.at(1).trigger_state);
}

// The window's first layout plays before the user's display settings arrive: the settings
// then apply to its tiles, whose players keep their streams.
void TestLiveviewWidget::lateDisplaySettingsKeepPlayers()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
    QVERIFY(!m_Server
                 .Control("cam-status",
                          QJsonObject{{"messages", QJsonArray{StatusMessage({1, 2, 3, 4}, 1)}}, {"interval_ms", 100}})
                 .isNull());
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
         {"method", "LoadSetting"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"liveview_info", true}, {"liveview_fixed_ratio", true}}}}}}));
    // The answer to LoadSetting is held back for four seconds, far longer than the tiles need to
    // start. The delay belongs to this one call, so the streams and statuses are not slowed down.
    QVERIFY(m_Server.Script(
        {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"}, {"method", "LoadSetting"}, {"delay_ms", 4000}}));
    auto window = NewWindow(List({Layout(4, 4, {1, 2, 3, 4}, true)}));
    window->Activate();
    // Shows the layout without waiting for the settings, which an activation alone would do. The
    // default is the same layout, so the later selection must not build it a second time.
    window->DoChangeLayout(4, false);
    QCOMPARE(window->GetViews().size(), 4);
    // The players are noted by address before the settings arrive. It is enough that they exist;
    // whether they already show a picture makes no difference to the comparison.
    QList<CMediaPlayer*> players;
    for (int i = 0; i < 4; ++i) {
        MediaView* view = window->GetViews().at(i);
        QTRY_VERIFY_WITH_TIMEOUT(view->GetPlayer(), 10000);
        players << view->GetPlayer();
    }
    QVERIFY2(!window->IsShowInfo(), "the settings came before the first layout played");

    // The info flag turns on when the delayed answer has been applied, so from here on the checks
    // see the state with the settings in place.
    QTRY_VERIFY_WITH_TIMEOUT(window->IsShowInfo(), 15000);
    QCOMPARE(window->GetSelectedLayoutId(), 4);
    QVERIFY(window->IsFixedRatio());
    QVERIFY(window->GetActionButton(0)->isChecked());
    QVERIFY(window->GetActionButton(2)->isChecked());
    for (int i = 0; i < 4; ++i) {
        auto* tile = dynamic_cast<LiveviewView*>(window->GetViews().at(i)->GetOsdContainer());
        QVERIFY(tile);
        // The same player in each tile means that no stream was closed and opened again. The new
        // settings concern only how the tile is drawn.
        QCOMPARE(window->GetViews().at(i)->GetPlayer(), players.at(i));
        // The setting has reached the tiles as well as the buttons. Keeping the players by simply
        // not telling the tiles would fail here.
        QVERIFY(tile->GetInfoBar()->isVisibleTo(window.get()));
    }
    window->Deactivate();
}

// The class is declared in this source file, so code elsewhere gets the tests through this
// function, as a plain QObject for Qt Test to run. The object is new on each call and belongs to
// the caller.
QObject* NewTestLiveviewWidget()
{
    return new TestLiveviewWidget;
}
#include "TestLiveviewWidget.moc"
