// The alert event list of a layout: whose alerts are asked for, the e-map wait, the
// merge of updates and deletions, masks, and the actions, against the test server's
// stateful event store.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Liveview/Alert/AlertCamSetting.h"
#include "main/app/Liveview/AlertControl/AlertController.h"
#include "main/app/Liveview/Alert/AlertRecordValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Takes JSON of any type: the data rows also pass null, lists and bare numbers through it.
Json::Value AlertJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// The id is stored twice, as text in the record and as a number in its data. Records made with the
// default devType differ in kind only when a row asks for it.
RecordPtr MakeRecord(int id, int hbId, int startTime, int devType = 1)
{
    RecordPtr record(new Record);
    record->id = std::to_string(id);
    record->data["id"] = id;
    record->data["hbId"] = hbId;
    record->data["startTime"] = startTime;
    record->data["devType"] = devType;
    return record;
}

// "id@hb" of each record, in order.
QStringList Keys(const RecordPtrList& list)
{
    // The kind is not part of the text, so two events that differ only in devType both read "2@0".
    QStringList keys;
    for (const RecordPtr& r : list)
        keys << QStringLiteral("%1@%2").arg(AlertRecordId(r)).arg(AlertRecordInt(r, "hbId"));
    return keys;
}

// An event as the server's store holds it: Event(1, 0, 100) runs from 100 to 110. Its camera is 3
// while the camera layout asks for 5, and the tests expect such events in the list all the same.
QJsonObject Event(int id, int hbId, int startTime, bool recording = false)
{
    return {{"id", id},     {"hbId", hbId},  {"startTime", startTime}, {"stopTime", startTime + 10},
            {"devType", 1}, {"cameraId", 3}, {"recording", recording}, {"reason", 1}};
}

// One camera with instant play and no e-map cell, so the camera list sent with requests is "5".
// Without instant play the camera would not count as a source.
const char* const CAMERA_LAYOUT = R"({"id": 4, "type": 4, "Channels": [
    {"itemType": 0, "idOnHost": 5, "hbId": 0, "name": "Gate", "enableInstPlay": true}]})";
} // namespace

class TestAlertController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sourceLists_data();
    void sourceLists();
    void sourceServersAndItems();
    void emapListFromServer_data();
    void emapListFromServer();
    void analyticsAlertSetting_data();
    void analyticsAlertSetting();
    void mergeEvents_data();
    void mergeEvents();
    void loadWaitsForEmapList();
    void failedEmapListRetriedByNextLoad();
    void supersededMaskedLoadStillUnmasks();
    void updateMergesAndDeletes();
    void updateAskingForReloadLoadsAgain();
    void deletionsBelowLimitReload();
    void failedUpdateChangesNothing();
    void lockOnTwoServers();
    void failedActionsReloadOnlyAfterSuccess();
    void deleteSelectedAndAll();

private:
    // A controller whose e-map list is ready (an empty one), with one camera channel.
    void MakeReady(AlertController& controller, const char* layout = CAMERA_LAYOUT);
    bool PutEvents(const QJsonArray& records);
    QJsonArray WaitRequests(const QString& method, int count);
    // Started once and shared by all tests; init() resets it, as the tests count requests from
    // zero.
    UlvoTestServer m_Server;
};

void TestAlertController::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // Points the application's requests at the test server. The port is known only after the
    // start, so this has to come second.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestAlertController::init()
{
    QVERIFY(m_Server.Reset());
}

// Setting the layout makes the controller ask for the e-map list, so the spy must exist before
// that call. Tests that count requests or masks of their own start from here, with the e-map
// request already behind them.
void TestAlertController::MakeReady(AlertController& controller, const char* layout)
{
    QSignalSpy ready(&controller, &AlertController::SigEmapDataReady);
    controller.SetLayout(AlertJson(layout));
    QVERIFY(ready.wait(20000));
    QVERIFY(controller.IsEmapReady());
}

// Gives the server its starting events. Tests change them afterwards through the same control with
// "upsert", "delete" and "reload"; a null answer means the control failed.
bool TestAlertController::PutEvents(const QJsonArray& records)
{
    return !m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", records}}).isNull();
}

// Polls until at least count calls are recorded or five seconds have passed, and returns what is
// there, which can be fewer or more. Asking for one call more than expected therefore waits the
// full time and shows that no further call came.
QJsonArray TestAlertController::WaitRequests(const QString& method, int count)
{
    QElapsedTimer clock;
    clock.start();
    QJsonArray calls;
    do {
        calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), method);
        if (calls.size() >= count)
            break;
        // Keeps the event loop running, so the controller can send requests and take replies
        // during the wait.
        QTest::qWait(30);
    } while (clock.elapsed() < 5000);
    return calls;
}

void TestAlertController::sourceLists_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("emaps");
    QTest::addColumn<QString>("camIds");
    QTest::addColumn<QString>("ioModuleIds");
    QTest::addColumn<QString>("devices");
    // Camera 5 is on both maps, while relay 9 and till 31 are only on the first. The till also has
    // an "id" of 3, which must not be mistaken for its uniqueId 31.
    const QString twoMaps = R"([
        {"id": 1, "item": [{"uniqueId": 5, "name": "Gate", "hbId": 0, "type": 0},
                           {"uniqueId": 9, "name": "Relay", "hbId": 2, "type": 3, "portIdx": 1},
                           {"uniqueId": 31, "name": "Till", "hbId": 2, "type": 4, "id": 3}]},
        {"id": 2, "item": [{"uniqueId": 5, "name": "Gate", "hbId": 0, "type": 0}]}])";
    QTest::newRow("camera without instant play") << R"({"Channels": [
        {"itemType": 0, "idOnHost": 5, "hbId": 0, "enableInstPlay": false}]})"
                                                 << "[]"
                                                 << ""
                                                 << ""
                                                 << "[]";
    // Cameras from e-maps are not made unique: each map adds its own 5, giving "5,5". The device
    // is sent under its uniqueId.
    QTest::newRow("camera on two e-maps listed twice")
        << R"({"Channels": [{"itemType": 1, "id": 1}, {"itemType": 1, "id": 2}]})" << twoMaps << "5,5"
        << "9"
        << R"([{"deviceType":256,"idOnHost":31}])";
    // The channel brings camera 6 and device 31, then the map adds camera 5, relay 9 and device 31
    // again. Cameras keep channel order, and the repeated device is dropped.
    QTest::newRow("POS channel and the same device on an e-map: sent once")
        << R"({"Channels": [{"itemType": 5, "idOnHost": 6, "hbId": 2, "itemId": 31, "camName": "Till cam",
                             "name": "Till", "enableInstPlay": true}, {"itemType": 1, "id": 1}]})"
        << twoMaps << "6,5"
        << "9"
        << R"([{"deviceType":256,"idOnHost":31}])";
    // Unlike cameras on e-maps, a camera repeated on channels is listed once, even when the two
    // channels have different item types.
    QTest::newRow("same camera twice on channels: once")
        << R"({"Channels": [{"itemType": 0, "idOnHost": 5, "hbId": 0, "name": "A", "enableInstPlay": true},
                            {"itemType": 2, "idOnHost": 5, "hbId": 0, "name": "A", "enableInstPlay": true}]})"
        << "[]"
        << "5"
        << ""
        << "[]";
    QTest::newRow("unknown e-map adds nothing") << R"({"Channels": [{"itemType": 1, "id": 7}]})" << twoMaps << ""
                                                << ""
                                                << "[]";
    // This row and the two after it hold layouts that are no objects; each must give empty lists
    // even though the e-maps are there.
    QTest::newRow("null layout") << "null" << twoMaps << ""
                                 << ""
                                 << "[]";
    QTest::newRow("layout that is a list") << "[1, 2]" << twoMaps << ""
                                           << ""
                                           << "[]";
    QTest::newRow("layout that is a number") << "4" << twoMaps << ""
                                             << ""
                                             << "[]";
}

void TestAlertController::sourceLists()
{
    QFETCH(QString, layout);
    QFETCH(QString, emaps);
    QFETCH(QString, camIds);
    QFETCH(QString, ioModuleIds);
    QFETCH(QString, devices);
    AlertController controller(nullptr);
    // The e-map list arrives as the server's reply would bring it.
    Json::Value reply(Json::objectValue);
    reply["emap"] = AlertJson(emaps.toUtf8().constData());
    // Called directly and before SetLayout(), so the list is ready when the layout is set, and the
    // test needs no server reply and no wait.
    controller.EmapCallback(true, reply, Json::Value(), DestructiblePtr());
    QVERIFY(controller.IsEmapReady());
    controller.SetLayout(AlertJson(layout.toUtf8().constData()));
    QCOMPARE(controller.GetCamIdList(), camIds);
    QCOMPARE(controller.GetIoModuleIdList(), ioModuleIds);
    // The comparison is on text. JsonCpp writes object keys in sorted order, so expected values
    // must be written that way: deviceType before idOnHost.
    QCOMPARE(QString::fromStdString(JsonToString(controller.GetDeviceList(), true)), devices);
}

void TestAlertController::emapListFromServer_data()
{
    QTest::addColumn<QString>("emaps");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("camIds");
    // Id 1 occurs twice, with camera 7 first and camera 8 last. The later entry wins and camera 7
    // does not appear.
    QTest::newRow("the last e-map of an id")
        << R"([{"id": 1, "item": [{"uniqueId": 7, "name": "A", "hbId": 0, "type": 0}]},
        {"id": 2, "item": [{"uniqueId": 5, "name": "B", "hbId": 0, "type": 0}]},
        {"id": 1, "item": [{"uniqueId": 8, "name": "C", "hbId": 0, "type": 0}]}])"
        << true << "8";
    // One bad item makes the whole list count as not loaded, even though the server reported
    // success.
    QTest::newRow("an item without its name refuses the list")
        << R"([{"id": 1, "item": [{"uniqueId": 7, "hbId": 0, "type": 0}]}])" << false << "";
}

// The e-map list the server sends is read off the GUI thread and indexed by id: the layout's
// e-map cells find theirs in it as they did in the list itself.
void TestAlertController::emapListFromServer()
{
    QFETCH(QString, emaps);
    QFETCH(bool, ready);
    QFETCH(QString, camIds);
    const QJsonArray list = QJsonDocument::fromJson(emaps.toUtf8()).array();
    // Guards the row itself: a slip in its JSON text would parse to an empty array and test
    // nothing.
    QVERIFY(!list.isEmpty());
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Emap"},
                                 {"method", "List"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"emap", list}}}}}}));
    AlertController controller(nullptr);
    QSignalSpy done(&controller, &AlertController::SigEmapDataReady);
    controller.SetLayout(AlertJson(R"({"Channels": [{"itemType": 1, "id": 1}]})"));
    // The signal comes for a refused list too, so it says only that the attempt is over;
    // IsEmapReady() tells the outcome.
    QVERIFY(done.wait(10000));
    QCOMPARE(controller.IsEmapReady(), ready);
    QCOMPARE(controller.GetCamIdList(), camIds);
}

void TestAlertController::sourceServersAndItems()
{
    AlertController controller(nullptr);
    controller.EmapCallback(true, AlertJson(R"({"emap": [{"id": 1, "item": [
        {"uniqueId": 9, "name": "Relay", "hbId": 3, "type": 3, "portIdx": 2}]}]})"),
                            Json::Value(), DestructiblePtr());
    controller.SetLayout(AlertJson(R"({"Channels": [
        {"itemType": 5, "idOnHost": 6, "hbId": 2, "itemId": 31, "camName": "Till cam", "name": "Till",
         "enableInstPlay": true}, {"itemType": 1, "id": 1}]})"));
    // A POS channel also counts as a camera source, and that source takes its name from camName,
    // not from the device's name.
    const QList<SrcItemInfo> cams = controller.GetSourceItems(0);
    QCOMPARE(cams.size(), 1);
    QCOMPARE(cams[0].name, QStringLiteral("Till cam"));
    const QList<SrcItemInfo> modules = controller.GetSourceItems(3);
    QCOMPARE(modules.size(), 1);
    QCOMPARE(modules[0].portIdx, 2);
    const QList<SrcItemInfo> pos = controller.GetSourceItems(4);
    QCOMPARE(pos.size(), 1);
    // The device's id is the channel's itemId 31; idOnHost 6 belongs to its camera.
    QCOMPARE(pos[0].id, 31);
    QCOMPARE(pos[0].deviceType, 256);
    QList<int> servers;
    for (const RecServerInfo& s : controller.GetSourceServers())
        servers << s.id;
    // Server 2 has both the camera and the device but counts once; server 3 comes from the relay
    // on the e-map.
    QCOMPARE(servers.size(), 2);
}

void TestAlertController::analyticsAlertSetting_data()
{
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("expected");
    // The event id is used as a bit: 3 with 16 added is 19, and a channel without alertEvents
    // starts from 0 and gets 16. Channel 2 belongs to another camera and gains no key.
    QTest::newRow("checked analytics sets the bit on every channel of the camera")
        << R"([{"idOnHost":1,"alertEvents":3},{"idOnHost":2},{"idOnHost":1}])"
        << R"([{"camIdOnHost":1,"eventId":16,"checked":true}])" << true
        << R"([{"alertEvents":19,"idOnHost":1},{"idOnHost":2},{"alertEvents":16,"idOnHost":1}])";
    // Taking 16 out of 19 leaves 3, so the other alerts of the camera stay set.
    QTest::newRow("unchecked clears only that bit")
        << R"([{"idOnHost":1,"alertEvents":19}])"
        << R"([{"camIdOnHost":1,"eventId":16,"checked":false}])" << true << R"([{"alertEvents":3,"idOnHost":1}])";
    QTest::newRow("other events change nothing")
        << R"([{"idOnHost":1}])"
        << R"([{"camIdOnHost":1,"eventId":4,"checked":true}])" << true << R"([{"idOnHost":1}])";
    // A malformed channel must neither stop the others nor be written to.
    QTest::newRow("channels that are no objects are left alone")
        << R"([7,"x",{"idOnHost":-2}])"
        << R"([{"camIdOnHost":-2,"eventId":16,"checked":true},5])" << true
        << R"([7,"x",{"alertEvents":16,"idOnHost":-2}])";
    // The row before shows that -2 can match as a real id. A channel that has no id must not be
    // taken for -2, or this reply would write to an e-map cell.
    QTest::newRow("channel without an id is no camera")
        << R"([{"itemType":1}])"
        << R"([{"camIdOnHost":-2,"eventId":16,"checked":true}])" << true << R"([{"itemType":1}])";
    // False means the input had the wrong shape; the channels must then be exactly as before.
    QTest::newRow("reply that is no list") << R"([{"idOnHost":1}])"
                                           << R"({"camIdOnHost":1,"eventId":16})" << false << R"([{"idOnHost":1}])";
    QTest::newRow("channels that are no list") << "{}"
                                               << R"([{"camIdOnHost":1,"eventId":16,"checked":true}])" << false << "{}";
}

void TestAlertController::analyticsAlertSetting()
{
    QFETCH(QString, channels);
    QFETCH(QString, reply);
    QFETCH(bool, applied);
    QFETCH(QString, expected);
    Json::Value list = AlertJson(channels.toUtf8().constData());
    // Works on the list in place, so the next check reads the same variable again.
    QCOMPARE(ApplyAnalyticsAlertSetting(list, AlertJson(reply.toUtf8().constData())), applied);
    QCOMPARE(QString::fromStdString(JsonToString(list, true)), expected);
}

void TestAlertController::mergeEvents_data()
{
    QTest::addColumn<RecordPtrList>("list");
    QTest::addColumn<RecordPtrList>("updates");
    QTest::addColumn<QStringList>("expected");
    // The list is kept newest first by startTime, and the rows below rely on these times of 300,
    // 200 and 100.
    const RecordPtrList listed{MakeRecord(3, 0, 300), MakeRecord(2, 0, 200), MakeRecord(1, 0, 100)};
    // 400 is later than 300, so the new event lands at the front.
    QTest::newRow("newer goes first") << listed << RecordPtrList{MakeRecord(4, 0, 400)}
                                      << QStringList{"4@0", "3@0", "2@0", "1@0"};
    QTest::newRow("same event replaced in place")
        << listed << RecordPtrList{MakeRecord(2, 0, 200)} << QStringList{"3@0", "2@0", "1@0"};
    // An event is told apart by server as well as id. At the equal time of 200 the new one goes
    // behind the one already listed.
    QTest::newRow("same id on another server is another event")
        << listed << RecordPtrList{MakeRecord(2, 5, 200)} << QStringList{"3@0", "2@0", "2@5", "1@0"};
    // With kind 16 this is a separate event. Its time of 250 puts it between 300 and 200, so the
    // first "2@0" is the new one.
    QTest::newRow("same id of another kind is another event")
        << listed << RecordPtrList{MakeRecord(2, 0, 250, 16)} << QStringList{"3@0", "2@0", "2@0", "1@0"};
    // Both times, 50 and 20, are below 100, so the two go to the end, still in falling order.
    QTest::newRow("older than all: appended") << listed << RecordPtrList{MakeRecord(9, 0, 50), MakeRecord(8, 0, 20)}
                                              << QStringList{"3@0", "2@0", "1@0", "9@0", "8@0"};
    // The updates come oldest first here, and the merge must still put 30 before 10.
    QTest::newRow("into an empty list, sorted")
        << RecordPtrList{} << RecordPtrList{MakeRecord(1, 0, 10), MakeRecord(2, 0, 30)} << QStringList{"2@0", "1@0"};
}

void TestAlertController::mergeEvents()
{
    QFETCH(RecordPtrList, list);
    QFETCH(RecordPtrList, updates);
    QFETCH(QStringList, expected);
    // The merge changes its first argument, so it gets a copy of the row's list.
    RecordPtrList merged = list;
    MergeAlertEvents(merged, updates);
    QCOMPARE(Keys(merged), expected);
    // A replaced record is the update's own.
    if (QTest::currentDataTag() == QByteArray("same event replaced in place"))
        QCOMPARE(merged[1], updates[0]);
}

void TestAlertController::loadWaitsForEmapList()
{
    // The delay keeps the e-map list on its way while Load() is called; otherwise there would be
    // nothing to wait for.
    m_Server.Script({{"api", "ULVO.Tarnwatch.Emap"}, {"method", "List"}, {"delay_ms", 300}, {"count", 1}});
    QVERIFY(PutEvents({Event(1, 0, 100)}));
    AlertController controller(nullptr);
    QSignalSpy masks(&controller, &AlertController::SigMask);
    QSignalSpy unmasks(&controller, &AlertController::SigUnmask);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.SetLayout(AlertJson(CAMERA_LAYOUT));
    QCOMPARE(masks.size(), 1); // the e-map request's own
    Json::Value params(Json::objectValue);
    params["limit"] = 50;
    controller.Load(true, params);
    // The load is held back and so shows no mask of its own yet, although it was asked to mask.
    QCOMPARE(masks.size(), 1);
    QVERIFY(loads.wait(20000));
    // The second mask belongs to the event request, which went out once the e-map list had come.
    // Each mask needs its own unmask.
    QCOMPARE(masks.size(), 2);
    QTRY_COMPARE(unmasks.size(), 2);
    const QJsonArray calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject p = calls[0].toObject().value("params").toObject();
    // Had the request gone out without waiting, the layout's sources might not have been known;
    // camera 5 in it shows that they were.
    QCOMPARE(p.value("camIdList").toString(), QStringLiteral("5"));
    QCOMPARE(p.value("limit").toInt(), 50);
    QCOMPARE(controller.GetStore()->GetRecords().size(), 1);
}

void TestAlertController::failedEmapListRetriedByNextLoad()
{
    // The count of 1 makes only the first List call fail, so the retry gets a normal reply.
    m_Server.Script({{"api", "ULVO.Tarnwatch.Emap"}, {"method", "List"}, {"error_code", 105}, {"count", 1}});
    AlertController controller(nullptr);
    QSignalSpy ready(&controller, &AlertController::SigEmapDataReady);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.SetLayout(AlertJson(CAMERA_LAYOUT));
    QVERIFY(ready.wait(20000));
    QVERIFY(!controller.IsEmapReady());
    // Has to fetch the e-map list again before it can ask for events, hence two List calls at the
    // end.
    controller.Load(false, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    QVERIFY(controller.IsEmapReady());
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("List")).size(), 2);
}

void TestAlertController::supersededMaskedLoadStillUnmasks()
{
    AlertController controller(nullptr);
    MakeReady(controller);
    // Only the first Enum call is slowed down, which leaves the second load free to overtake it.
    m_Server.Script({{"api", "ULVO.Tarnwatch.Alert"}, {"method", "Enum"}, {"delay_ms", 500}, {"count", 1}});
    QSignalSpy masks(&controller, &AlertController::SigMask);
    QSignalSpy unmasks(&controller, &AlertController::SigUnmask);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.Load(true, Json::Value(Json::objectValue));
    // Makes sure the first request has reached the server, so that the one-time delay is spent on
    // it and not on the second load.
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum")).size(),
                              1, 5000);
    controller.Load(true, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    QTest::qWait(700); // room for the first reply, which must not arrive
    // Both loads masked, so both must unmask, including the one whose reply is dropped; otherwise
    // the mask would stay up. The list itself is loaded only once.
    QCOMPARE(masks.size(), 2);
    QCOMPARE(unmasks.size(), 2);
    QCOMPARE(loads.size(), 1);
}

void TestAlertController::updateMergesAndDeletes()
{
    QVERIFY(PutEvents({Event(1, 0, 100), Event(2, 0, 200), Event(3, 0, 300)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    Json::Value params(Json::objectValue);
    params["limit"] = 50;
    controller.Load(false, params);
    QVERIFY(loads.wait(20000));
    // A deletion is a pair of server id and event id, so [0, 1] removes event 1 of server 0.
    QVERIFY(!m_Server
                 .Control(QStringLiteral("alert-events"),
                          QJsonObject{{"upsert", QJsonArray{Event(4, 0, 400), Event(3, 2, 250)}},
                                      {"delete", QJsonArray{QJsonValue(QJsonArray{0, 1})}}})
                 .isNull());
    controller.LoadUpdate();
    QVERIFY(loads.wait(20000));
    // Event 4 at 400 goes first, event 3 of server 2 at 250 falls between 300 and 200, and event 1
    // is gone. Event 3 of server 0 stays, being another event despite the same id.
    QCOMPARE(Keys(controller.GetStore()->GetRecords()), (QStringList{"4@0", "3@0", "3@2", "2@0"}));
    // The update asked only for what changed after the newest time of each server.
    const QJsonArray updates = WaitRequests(QStringLiteral("Enum"), 2);
    const QJsonObject p = updates.last().toObject().value("params").toObject();
    // The value of "update" is itself JSON text keyed by server id, so it is parsed a second time.
    QCOMPARE(QJsonDocument::fromJson(p.value("update").toString().toUtf8()).object().value("0").toInt(), 1);
    QVERIFY(p.value("auActionTimestamp").toInt() > 0);
    // The update repeats the limit given to the earlier load.
    QCOMPARE(p.value("limit").toInt(), 50);
    // The wait below returns as soon as two calls are there, so this pause gives an unwanted
    // reload the time to show up.
    QTest::qWait(300);
    QCOMPARE(WaitRequests(QStringLiteral("Enum"), 2).size(), 2); // no reload
}

void TestAlertController::updateAskingForReloadLoadsAgain()
{
    QVERIFY(PutEvents({Event(1, 0, 100)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    QSignalSpy masks(&controller, &AlertController::SigMask);
    controller.Load(false, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    // The flag travels with the reply to the next update; the controller learns of it only by
    // asking.
    QVERIFY(!m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"reload", true}}).isNull());
    controller.LoadUpdate();
    // Three signals: the first load, the update, and the full load that the update asked for.
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 3, 5000);
    const QJsonArray calls = WaitRequests(QStringLiteral("Enum"), 3);
    QCOMPARE(calls.size(), 3);
    // Without "update" the third call is a full load, not another update.
    QVERIFY(!calls[2].toObject().value("params").toObject().contains("update"));
    // The original load was unmasked, and the reload it leads to must be unmasked too.
    QCOMPARE(masks.size(), 0);
}

void TestAlertController::deletionsBelowLimitReload()
{
    QVERIFY(PutEvents({Event(1, 0, 100), Event(2, 0, 200), Event(3, 0, 300)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    Json::Value params(Json::objectValue);
    // The limit cuts three events down to the newest two, so event 1 stays on the server only.
    params["limit"] = 2;
    controller.Load(false, params);
    QVERIFY(loads.wait(20000));
    QCOMPARE(Keys(controller.GetStore()->GetRecords()), (QStringList{"3@0", "2@0"}));
    QVERIFY(
        !m_Server
             .Control(QStringLiteral("alert-events"), QJsonObject{{"delete", QJsonArray{QJsonValue(QJsonArray{0, 3})}}})
             .isNull());
    controller.LoadUpdate();
    // One left of two while the server holds two: loaded again.
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 3, 5000);
    // Event 1 was never in the list and has not changed since, so merging could not bring it in;
    // only a new load does.
    QCOMPARE(Keys(controller.GetStore()->GetRecords()), (QStringList{"2@0", "1@0"}));
}

void TestAlertController::failedUpdateChangesNothing()
{
    QVERIFY(PutEvents({Event(1, 0, 100), Event(2, 0, 200)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.Load(false, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    // A valid update that deletes event 1 and asks for a reload.
    QVERIFY(!m_Server
                 .Control(QStringLiteral("alert-events"),
                          QJsonObject{{"delete", QJsonArray{QJsonValue(QJsonArray{0, 1})}}, {"reload", true}})
                 .isNull());
    controller.LoadUpdate();
    // Load, update and reload are all over before the failure is set up, so none of them can use
    // up the scripted error.
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 3, 5000);
    QVERIFY(!m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"upsert", QJsonArray{Event(1, 0, 100)}}})
                 .isNull());
    QTRY_COMPARE_WITH_TIMEOUT(WaitRequests(QStringLiteral("Enum"), 3).size(), 3, 5000);
    QTest::qWait(200);
    // The count is taken after a pause, so that late signals of the earlier calls are not blamed
    // on the failed update.
    const int before = loads.size();
    // The error hits the next Enum call only, which is the update below.
    m_Server.Script({{"api", "ULVO.Tarnwatch.Alert"}, {"method", "Enum"}, {"error_code", 105}, {"count", 1}});
    controller.LoadUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(WaitRequests(QStringLiteral("Enum"), 4).size(), 4, 5000);
    QTest::qWait(300);
    // The stale deletions and reload of the earlier reply are not applied again.
    QCOMPARE(loads.size(), before);
    // Asks for a fifth call that must not come, so this waits the full five seconds before
    // comparing.
    QCOMPARE(WaitRequests(QStringLiteral("Enum"), 5).size(), 4);
}

void TestAlertController::lockOnTwoServers()
{
    // Newest first, the list rows become event 3 at 0, event 2 at 1 and event 1 at 2. Events 2 and
    // 3 are on server 3, event 1 on server 0.
    QVERIFY(PutEvents({Event(1, 0, 100), Event(2, 3, 200), Event(3, 3, 300)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.Reset();
    controller.Load(false, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    QSignalSpy masks(&controller, &AlertController::SigMask);
    QSignalSpy unmasks(&controller, &AlertController::SigUnmask);
    // Maps a server id to row positions in the list, not to event ids.
    AlertSelection selection;
    selection[3] = {1, 0}; // events 2 and 3, in selection order
    selection[0] = {2};
    controller.LockEvents(selection, true);
    // Two servers are called but a single mask covers both calls.
    QCOMPARE(masks.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 5000);
    QCOMPARE(unmasks.size(), 2); // the actions' and the masked reload's
    const QJsonArray locks = WaitRequests(QStringLiteral("Lock"), 2);
    QCOMPARE(locks.size(), 2);
    QStringList sent;
    for (const QJsonValue& v : locks) {
        // A recorded call can be wrapped in an "inner" object; both shapes are read, so the test
        // does not depend on how the calls were sent.
        QJsonObject o = v.toObject();
        const QJsonObject p =
            o.contains("inner") ? o.value("inner").toObject().value("params").toObject() : o.value("params").toObject();
        sent << QStringLiteral("%1:%2").arg(p.value("hbId").toInt()).arg(p.value("idList").toString());
    }
    // The calls to the two servers may be recorded in either order. Within "3:2,3" the ids keep
    // the selection order, rows 1 and 0.
    sent.sort();
    QCOMPARE(sent, (QStringList{"0:1", "3:2,3"}));
    // The flag comes from the server's store, which shows that the reload ran after the locks had
    // taken effect.
    for (const RecordPtr& r : controller.GetStore()->GetRecords())
        QVERIFY(r->data["archived"].asBool());
}

void TestAlertController::failedActionsReloadOnlyAfterSuccess()
{
    QVERIFY(PutEvents({Event(1, 0, 100), Event(2, 3, 200)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.Load(false, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    // No count is given here, and both Unlock calls are meant to fail.
    m_Server.Script({{"api", "ULVO.Tarnwatch.Alert"}, {"method", "Unlock"}, {"error_code", 105}});
    QSignalSpy unmasks(&controller, &AlertController::SigUnmask);
    AlertSelection selection;
    selection[0] = {1};
    selection[3] = {0};
    controller.Reset();
    controller.LockEvents(selection, false);
    // The mask has to go even when every call has failed, and only once for the whole action.
    QTRY_COMPARE_WITH_TIMEOUT(unmasks.size(), 1, 5000);
    QTest::qWait(300);
    QCOMPARE(loads.size(), 1);
    // Waits the full time for a second Enum call that must not come: nothing changed, so nothing
    // is loaded again.
    QCOMPARE(WaitRequests(QStringLiteral("Enum"), 2).size(), 1);
    // A failure on one server does not keep the other from being asked.
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Unlock")).size(), 2);
}

void TestAlertController::deleteSelectedAndAll()
{
    QVERIFY(PutEvents({Event(1, 0, 100), Event(2, 3, 200), Event(3, 3, 300)}));
    AlertController controller(nullptr);
    MakeReady(controller);
    QSignalSpy loads(&controller, &AlertController::SigEventLoad);
    controller.Load(false, Json::Value(Json::objectValue));
    QVERIFY(loads.wait(20000));
    AlertSelection selection;
    // Row 0 is event 3 of server 3, and row 2 in the next line is event 1 of server 0.
    selection[3] = {0};
    selection[0] = {2};
    controller.DeleteSelected(selection);
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 5000);
    // Unlike locking, which sends a call for each server, this sends one call whose idList has a
    // key for each server.
    const QJsonObject p = WaitRequests(QStringLiteral("ClearSelected"), 1)[0].toObject().value("params").toObject();
    const QJsonObject idList = p.value("idList").toObject();
    QCOMPARE(idList.value("3").toString(), QStringLiteral("3"));
    QCOMPARE(idList.value("0").toString(), QStringLiteral("1"));
    // Event 2 was not selected and is the only one left.
    QCOMPARE(Keys(controller.GetStore()->GetRecords()), (QStringList{"2@3"}));

    Json::Value filter(Json::objectValue);
    filter["startTime"] = 150;
    // The filter goes into both requests: Clear gets it together with the layout's sources, and
    // the load that follows uses it again.
    controller.DeleteAll(filter);
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 3, 5000);
    const QJsonArray enums = WaitRequests(QStringLiteral("Enum"), 3);
    // Taken from the last Enum call, since the two before it belong to the first load and to the
    // reload after the selected deletion.
    QCOMPARE(enums.last().toObject().value("params").toObject().value("startTime").toInt(), 150);
    const QJsonObject clear = WaitRequests(QStringLiteral("Clear"), 1)[0].toObject().value("params").toObject();
    QCOMPARE(clear.value("camIdList").toString(), QStringLiteral("5"));
    QCOMPARE(clear.value("startTime").toInt(), 150);
}

// Hands out the file-local test class as a QObject, which the caller then owns.
QObject* NewTestAlertController()
{
    return new TestAlertController;
}

#include "TestAlertController.moc"
