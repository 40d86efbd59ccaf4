// The intercom tile and its log panel: tile type 100, the door state from GetDoorSts, the
// log from EnumLog (newest first, equal times by id, retried at once after a failure),
// pushed entries of this camera only and at most 100 rows, a door operation checked before
// any answer, nothing asked without a camera, and the expand toggle narrowing the video.
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/misc/View/IntercomView/IntercomView.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextKeyTable.h"
#include "../../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestServer.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Fixtures, scripts and request counts all use this one name, so what a test sets up is what it
// later counts.
const QString kIntercomApi = QStringLiteral("ULVO.Tarnwatch.Camera.Intercom");

ChannelInfo IntercomCamera(int camId)
{
    ChannelInfo c;
    c.ItemType = 0;
    c.deviceType = 128;
    c.CamId = camId;
    c.IdOnHost = camId;
    c.blDirectAccessCam = false;
    c.strItemName = QStringLiteral("Gate");
    c.strName = QStringLiteral("Gate");
    return c;
}

// The defaults, camera 7 on server 0, match the camera the panel tests set, so an entry belongs to
// the panel unless a test overrides one of them.
QJsonObject Entry(int id, int time, int type, int camera = 7, int server = 0)
{
    return QJsonObject{{"id", id}, {"timestamp", time}, {"type", type}, {"camera_id", camera}, {"hbId", server}};
}

// Reads the ids from the top row down, so comparing the list checks the order of the rows as well
// as which ones are there.
QList<int> Ids(QStandardItemModel* model)
{
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->item(row)->data(kIntercomIdRole).toInt();
    return ids;
}
} // namespace

class TestIntercomTile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    }
    void init()
    {
        // One server runs for the whole class. Fixtures, scripts and recorded requests must go
        // before each test, since several tests compare exact request counts.
        QVERIFY(m_Server.Reset());
        NetworkTestSupport::LoginTo(m_Server);
    }
    void cleanup()
    {
        // Aborting comes before the flush so that whatever the abort leaves to deferred deletion
        // goes in the same pass, not during the next test.
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void startLoadsStateAndLog();
    void noCameraAsksNothing();
    void failedLogRetriedAtOnce();
    void failingLogBacksOff();
    void pushedEntries();
    void operationCheckedBeforeAnswer();
    void expandNarrowsVideo();

private:
    UlvoTestServer m_Server;
};

void TestIntercomTile::startLoadsStateAndLog()
{
    QVERIFY(m_Server.AddFixture({{"api", kIntercomApi},
                                 {"method", "GetDoorSts"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"status", 1}}}}}}));
    // Sent in neither time nor id order: arrival order would give 1, 3, 2, 4 and descending id
    // alone 4, 3, 2, 1, so only a sort by time and then id gives the expected 3, 2, 4, 1.
    const QJsonArray log{Entry(1, 100, 4), Entry(3, 300, 5), Entry(2, 300, 4), Entry(4, 200, 4)};
    QVERIFY(m_Server.AddFixture({{"api", kIntercomApi},
                                 {"method", "EnumLog"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", log}}}}}}));
    QWidget parent;
    parent.resize(700, 400);
    auto* tile = new IntercomView(&parent);
    tile->resize(600, 300);
    // The parent has to be shown because isVisible(), used on the buttons below, is true only when
    // every ancestor is visible too.
    parent.show();
    tile->SetViewInfo(IntercomCamera(7));
    QCOMPARE(tile->GetItemType(), 100);
    IntercomLogPanel* panel = tile->GetIntercomPanel();
    // Attached while the model is still empty, so it follows the insertion of the rows. Fatal mode
    // ends the run at the first inconsistent model signal.
    QAbstractItemModelTester tester(panel->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tile->StartIntercomPanel();
    QVERIFY(!tile->GetUnsupportHint()->isVisibleTo(tile));
    QTRY_COMPARE(panel->GetModel()->rowCount(), 4);
    // Newest first; the two at 300 by descending id.
    QCOMPARE(Ids(panel->GetModel()), (QList<int>{3, 2, 4, 1}));
    const QJsonObject params = m_Server.Requests(kIntercomApi, "EnumLog")[0].toObject()["params"].toObject();
    QCOMPARE(params["cameraId"].toInt(), 7);
    QCOMPARE(params["start"].toInt(), 0);
    QCOMPARE(params["limit"].toInt(), 100);
    QCOMPARE(m_Server.Requests(kIntercomApi, "GetDoorSts")[0].toObject()["params"].toObject()["cameraId"].toInt(), 7);
    // Status 1 is locked: collapsed, the panel offers unlock and access but not lock.
    QTRY_VERIFY(panel->GetDoorButton(0)->isChecked());
    QVERIFY(!panel->GetDoorButton(0)->isVisible());
    QVERIFY(panel->GetDoorButton(1)->isVisible());
    QVERIFY(panel->GetDoorButton(2)->isVisible());
    QVERIFY(!panel->GetLogButton()->isVisible());
}

void TestIntercomTile::noCameraAsksNothing()
{
    QWidget parent;
    auto* tile = new IntercomView(&parent);
    parent.show();
    tile->SetViewInfo(IntercomCamera(0));
    tile->StartIntercomPanel();
    QCOMPARE(tile->GetUnsupportHintType(), 7);
    QVERIFY(tile->GetUnsupportHint()->isVisibleTo(tile));
    // Without the wait the count would be 0 simply because no request had had time to arrive. The
    // count names no method, so it covers the door state and the log together.
    QTest::qWait(300);
    QCOMPARE(m_Server.Requests(kIntercomApi).size(), 0);
}

void TestIntercomTile::failedLogRetriedAtOnce()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kIntercomApi},
         {"method", "EnumLog"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", QJsonArray{Entry(1, 5, 4)}}}}}}}));
    // The scripted error is used up by the first call and the second gets the fixture's entry,
    // which makes one row after exactly two requests. How soon the retry comes is measured in
    // failingLogBacksOff.
    QVERIFY(m_Server.Script({{"api", kIntercomApi}, {"method", "EnumLog"}, {"error_code", 117}, {"count", 1}}));
    IntercomLogPanel panel(nullptr, 0);
    panel.SetCamera(0, 7, QStringLiteral("Gate"));
    QTRY_COMPARE(panel.GetModel()->rowCount(), 1);
    QCOMPARE(m_Server.Requests(kIntercomApi, "EnumLog").size(), 2);
}

void TestIntercomTile::failingLogBacksOff()
{
    // A server that keeps failing: at once, then after 1 s, then after 2 s.
    QVERIFY(m_Server.Script({{"api", kIntercomApi}, {"method", "EnumLog"}, {"error_code", 117}, {"count", 0}}));
    IntercomLogPanel panel(nullptr, 0);
    panel.SetCamera(0, 7, QStringLiteral("Gate"));
    // Four calls span the three waits of 0, 1 and 2 seconds, about 3 seconds in all, so the limit
    // of 10 leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests(kIntercomApi, "EnumLog").size() >= 4, 10000);
    const QJsonArray calls = m_Server.Requests(kIntercomApi, "EnumLog");
    QList<double> times;
    for (const QJsonValue& call : calls)
        times << call.toObject()["time"].toDouble();
    // The bound of 0.6 lies between an immediate retry and the 1 second step. The two lower bounds
    // below allow 0.05 seconds of timer inaccuracy.
    QVERIFY2(times[1] - times[0] < 0.6, qPrintable(QString::number(times[1] - times[0])));
    QVERIFY2(times[2] - times[1] >= 0.95, qPrintable(QString::number(times[2] - times[1])));
    QVERIFY2(times[3] - times[2] >= 1.95, qPrintable(QString::number(times[3] - times[2])));
    // A door operation leaves the wait alone: the door's log is still wanted.
    panel.show();
    panel.GetDoorButton(2)->click();
    // Counted after the click, so only a request that arrives later can end the wait below.
    const int asked = m_Server.Requests(kIntercomApi, "EnumLog").size();
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests(kIntercomApi, "EnumLog").size() > asked, 10000);
}

void TestIntercomTile::pushedEntries()
{
    IntercomLogPanel panel(nullptr, 0);
    QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    panel.SetCamera(0, 7, QStringLiteral("Gate"));
    // SetCamera has already asked for the log. Ending that request keeps its answer from mixing
    // with the rows the test puts in by hand.
    AbortAllReq();
    QJsonArray rows;
    for (int i = 0; i < 100; ++i)
        rows << Entry(1000 + i, 1000 + i, 4);
    panel.UpdateLog(NetworkTestSupport::ParseJson(QJsonDocument(QJsonObject{{"data", rows}}).toJson()));
    QCOMPARE(panel.GetModel()->rowCount(), 100);

    // Another camera, the same camera id on another server, an entry older than every row
    // (added at the end and removed again), then the newest: a manual lock.
    const QJsonArray pushed{Entry(5000, 5000, 1, 8), Entry(5001, 5001, 1, 7, 3), Entry(1, 1, 2), Entry(2000, 2000, 1)};
    panel.SlotWebSocketUpdate(
        WEBSOCKET_MSG_INTERCOM_LOG_UPDATE,
        NetworkTestSupport::ParseJson(QJsonDocument(QJsonObject{{"intercomlog", pushed}}).toJson()));
    QCOMPARE(panel.GetModel()->rowCount(), 100);
    const QList<int> ids = Ids(panel.GetModel());
    QCOMPARE(ids.first(), 2000);
    QVERIFY(!ids.contains(5000) && !ids.contains(5001) && !ids.contains(1));
    // The newest accepted entry has type 1, and it alone has to set the lock button, as the state
    // request was aborted above.
    QVERIFY(panel.GetDoorButton(0)->isChecked());
    // Other message kinds and a message without entries change nothing.
    panel.SlotWebSocketUpdate(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, NetworkTestSupport::ParseJson("{\"x\": 1}"));
    QCOMPARE(panel.GetModel()->rowCount(), 100);
}

void TestIntercomTile::operationCheckedBeforeAnswer()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kIntercomApi}, {"method", "DoorControl"}, {"reply", QJsonObject{{"success", true}}}}));
    // The answer is held for 500 ms, so the checked state read right after the click cannot come
    // from it.
    QVERIFY(m_Server.Script({{"api", kIntercomApi}, {"method", "DoorControl"}, {"delay_ms", 500}, {"count", 1}}));
    IntercomLogPanel panel(nullptr, 0);
    panel.show();
    panel.SetCamera(0, 7, QStringLiteral("Gate"));
    panel.GetDoorButton(1)->click();
    QVERIFY(panel.GetDoorButton(1)->isChecked());
    QTRY_COMPARE(m_Server.Requests(kIntercomApi, "DoorControl").size(), 1);
    const QJsonObject params = m_Server.Requests(kIntercomApi, "DoorControl")[0].toObject()["params"].toObject();
    QCOMPARE(params["operation"].toInt(), 1);
    QCOMPARE(params["cameraId"].toInt(), 7);
    // One request per operation; its answer is not waited for.
    QTest::qWait(200);
    QCOMPARE(m_Server.Requests(kIntercomApi, "DoorControl").size(), 1);
}

void TestIntercomTile::expandNarrowsVideo()
{
    QWidget parent;
    parent.resize(700, 400);
    auto* tile = new IntercomView(&parent);
    tile->resize(600, 300);
    parent.show();
    tile->SetViewInfo(IntercomCamera(7));
    QTRY_VERIFY(tile->GetVideoArea()->width() > 0);
    const int collapsed = tile->GetVideoArea()->width();
    // For the 600 wide tile the video gets 598 less the collapsed panel's width. Expanding takes
    // another 174, leaving 424 less that width.
    QCOMPARE(collapsed, 600 - 2 - IntercomLogPanel::kCollapsedWidth);
    // Emitting the panel's own signal tests its connection to the tile, and the width is compared
    // with no wait, so the layout has to be updated within the emit. Collapsing calls the slot
    // directly.
    emit tile->GetIntercomPanel()->SigExpandPanel(true);
    QCOMPARE(tile->GetVideoArea()->width(), collapsed - 174);
    tile->SlotExpandPanel(false);
    QCOMPARE(tile->GetVideoArea()->width(), collapsed);
}

// The class is defined only in this source file, so other code gets the test as a plain QObject,
// which the caller owns.
QObject* NewTestIntercomTile()
{
    return new TestIntercomTile;
}

#include "TestIntercomTile.moc"
