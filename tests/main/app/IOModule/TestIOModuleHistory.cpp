/*
 * Checks the module history from its plain functions up to the whole window. The request
 * parameters and the push filter are tested with data tables, the row items and the delegate's
 * texts with hand-made records, and the filter by its output. The last two tests open the real
 * widget on canned server replies, then clear the log or send pushes and watch whether EnumLog is
 * requested again. Those two must add their fixtures before the widget is opened, because it loads
 * as soon as it is shown.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/IOModule/IOModuleHistoryDelegate.h"
#include "main/app/IOModule/IOModuleHistoryFilter.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"
#include "main/app/IOModule/IOModuleHistoryWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>
#include <memory>

namespace {
// Fixtures and request lookups both use this name, so a canned reply and the count of its calls
// concern the same API.
const char* kHistoryApi = "ULVO.Tarnwatch.IOModule";

// A log push as the socket delivers it, to every window that follows the kind.
void SendLogPush(const Json::Value& data)
{
    // The push sits under its kind as the frame's only member. Dispatching is a direct call, and
    // the tests rely on a row being updated when it returns.
    Json::Value frame(Json::objectValue);
    frame["iomodLogUpdate"] = data;
    WebSocketNotifier::Instance()->DispatchMessage(frame);
}

// Entries differ in id, type, time and, if given, port name. Only id 1 gets a paired camera,
// number 4; other ids carry 0.
QJsonObject Entry(int id, int type, int stamp, const char* port = "Front door")
{
    return QJsonObject{{"id", id},
                       {"iomodule_id", 5},
                       {"iomodule_name", "Door contacts"},
                       {"port_idx", 0},
                       {"port_name", port},
                       {"port_type", 3},
                       {"type", type},
                       {"active_time", 65},
                       {"timestamp", stamp},
                       {"hbId", 0},
                       {"pairedCamHbId", 0},
                       {"pairedCamIdOnRec", id == 1 ? 4 : 0},
                       {"pairedCamId", id == 1 ? 4 : 0}};
}

// Makes a real JPEG, so that decoding can succeed. Its 16 by 12 pixels are what the snapshot test
// looks for afterwards.
QString JpegBase64()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
}
} // namespace

// A slot ending in _data fills the table for the test of the same name, which then runs once for
// each row.
class TestIOModuleHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void entryParams_data();
    void entryParams();
    void pushMatch_data();
    void pushMatch();
    void itemKeepsTheDecodedSnapshot();
    void rowTexts();
    void bothEventsSendAllFourTypes();
    void loadsPagesAndClears();
    void pushesUpdateRowsOrReload();

private:
    // Gives null when the two expected rows do not appear in time.
    IOModuleHistoryWidget* OpenHistory();
    // Stays null in tests that open no window; resetting it in cleanup() then does nothing.
    std::unique_ptr<IOModuleHistoryWidget> History;
};

void TestIOModuleHistory::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Message boxes are closed before the history widget goes, and pending deleteLater() calls are
// carried out last, so nothing is left for the next test.
void TestIOModuleHistory::cleanup()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
    History.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestIOModuleHistory::entryParams_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // The committed filter's three members, expected unchanged in all rows but "server". Both
    // sides are compared as parsed JSON, so spacing and member order do not matter.
    const QString filter = R"("hbId": 0, "srcType": 0, "keyword": "door")";
    // With a null entry only the committed filter, the count flag and the start are sent.
    QTest::newRow("no entry") << "date" << 0 << "null"
                              << "{" + filter + R"(, "blTotalCntOnly": false, "start": 0})";
    // Pages hold 50 entries and count from 0, so page 2 starts at 2 * 50 = 100. The entry's
    // from_start and from_end become from and to, here 86400 seconds apart, one day.
    QTest::newRow("day") << "date" << 2 << R"({"category": "date", "entry": "2026/12/18", "count": 3,
        "from_start": 1766000000, "from_end": 1766086400})"
                         << "{" + filter +
                                R"(, "blTotalCntOnly": false, "start": 100, "from": 1766000000, "to": 1766086400})";
    // The entry holds the id as text, "12", but the request must carry the number 12.
    QTest::newRow("module id as a number")
        << "iomodule_name" << 0 << R"({"category": "iomodule_name", "entry": "12", "count": 1})"
        << "{" + filter + R"(, "blTotalCntOnly": false, "start": 0, "ioModuleIds": 12})";
    // The chosen server, 3, replaces the committed hbId of 0, and this is the one row where
    // blTotalCntOnly is true.
    QTest::newRow("server") << "server" << 0 << R"({"category": "server", "entry": "3", "count": 9})"
                            << R"({"hbId": 3, "srcType": 0, "keyword": "door", "blTotalCntOnly": true, "start": 0})";
    // The entry "-1" stands for the whole category, so no range is added.
    QTest::newRow("all entries narrow nothing") << "date" << 0 << R"({"category": "date", "entry": "-1", "count": 9})"
                                                << "{" + filter + R"(, "blTotalCntOnly": false, "start": 0})";
    // Here the entry is a number instead of text; it must be ignored like a missing one.
    QTest::newRow("malformed entry narrows nothing") << "date" << 0 << R"({"category": "date", "entry": 7})"
                                                     << "{" + filter + R"(, "blTotalCntOnly": false, "start": 0})";
}

void TestIOModuleHistory::entryParams()
{
    QFETCH(QString, key);
    QFETCH(int, page);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // Must agree with the filter text in the data table, which repeats these three members in the
    // expected results.
    const Json::Value committed = StoreTest::J(R"({"hbId": 0, "srcType": 0, "keyword": "door"})");
    QCOMPARE(MakeIOModuleHistoryParams(committed, key.toStdString(), page, StoreTest::J(entry)),
             StoreTest::J(expected));
}

void TestIOModuleHistory::pushMatch_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("matches");
    // Fits the pushed element in pushMatch() on every point: time 1500 lies within 1000 to 2000,
    // module 5 is in "4,5", port 0 in "0,1", type 3 in "1,3", and "Front door" contains "Front".
    // The rows after it give a single condition, so a failure points at one rule.
    const QString in = R"({"hbId": 0, "from": 1000, "to": 2000, "ioModuleIds": "4,5", "port": "0,1",
                           "eventType": "1,3", "keyword": "Front"})";
    QTest::newRow("passes every condition") << in << "date" << true;
    // The element's time, 1500, is earlier than 1600.
    QTest::newRow("before the range") << R"({"from": 1600})"
                                      << "date" << false;
    // An entry after "to" is outside the list, however close to it.
    QTest::newRow("after the range") << R"({"to": 1400})"
                                     << "date" << false;
    // Module 5 is not among 4 and 6. The lists are comma-separated text, not arrays.
    QTest::newRow("another module") << R"({"ioModuleIds": "4,6"})"
                                    << "date" << false;
    QTest::newRow("another port") << R"({"port": "2"})"
                                  << "date" << false;
    QTest::newRow("another event") << R"({"eventType": "2,4"})"
                                   << "date" << false;
    // "Front door" does not contain "front" in lower case.
    QTest::newRow("keyword is case-sensitive") << R"({"keyword": "front"})"
                                               << "date" << false;
    // The port name lacks the word, but the module name "Door contacts" has it, and one of the two
    // is enough.
    QTest::newRow("keyword in the module name") << R"({"keyword": "contacts"})"
                                                << "date" << true;
    // The element comes from server 0 while the list shows server 2. The next row has the same
    // params under "date" and does match: the server counts only when the list is grouped by it.
    QTest::newRow("another server while by server") << R"({"hbId": 2})"
                                                    << "server" << false;
    QTest::newRow("another server while by date") << R"({"hbId": 2})"
                                                  << "date" << true;
}

void TestIOModuleHistory::pushMatch()
{
    QFETCH(QString, params);
    QFETCH(QString, key);
    // Conditions missing from the params do not restrict anything, so a row needs to name only
    // what it tests.
    const Json::Value element = StoreTest::J(R"({"id": 1, "HbId": 0, "iomodule_id": 5, "port_idx": 0, "type": 3,
        "timestamp": 1500, "iomodule_name": "Door contacts", "port_name": "Front door"})");
    QTEST(IOModuleHistoryPushMatches(element, StoreTest::J(params), key.toStdString()), "matches");
}

void TestIOModuleHistory::itemKeepsTheDecodedSnapshot()
{
    // The window decodes the snapshots of its rows on the pool once they are in its list.
    QStandardItemModel model;
    // appendRow() hands the item to the model, which deletes it; the reference below is valid as
    // long as the model lives.
    auto* row = new QStandardItem;
    model.appendRow(row);
    QStandardItem& item = *row;
    // Decoding runs on pool threads. The helper starts it for the model's rows, waits for the
    // pool, then delivers the events posted to this thread, so that the results are in the item
    // when it returns.
    const auto decodeAll = [&model] {
        DecodeNotedRowPictures(&model);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    };
    Json::Value record = StoreTest::J(R"({"id": 3, "port_name": "Gate", "type": 1})");
    record["snapshot_medium"] = JpegBase64().toStdString();
    FillIOModuleHistoryItem(&item, record);
    decodeAll();
    QCOMPARE(item.data(IOMH_ROLE_SNAPSHOT).value<QPixmap>().size(), QSize(16, 12));
    QCOMPARE(item.data(IOMH_ROLE_ID).toInt(), 3);
    // The record has no active_time, and the role stays unset instead of becoming 0.
    QVERIFY(!item.data(IOMH_ROLE_ACTIVE_TIME).isValid());
    // Bytes that are no picture leave an empty picture, not the module icon.
    record["snapshot_medium"] = "bm90IGEgcGljdHVyZQ==";
    FillIOModuleHistoryItem(&item, record);
    decodeAll();
    // A valid value holding a null pixmap records that there was a snapshot which could not be
    // decoded, unlike an unset role.
    QVERIFY(item.data(IOMH_ROLE_SNAPSHOT).isValid());
    QVERIFY(item.data(IOMH_ROLE_SNAPSHOT).value<QPixmap>().isNull());
    record["snapshot_medium"] = "";
    FillIOModuleHistoryItem(&item, record);
    decodeAll();
    // The same item is filled again, so this also proves that an earlier picture does not stay
    // behind.
    QVERIFY(!item.data(IOMH_ROLE_SNAPSHOT).isValid());
}

void TestIOModuleHistory::rowTexts()
{
    QStandardItemModel model;
    // The first record has all the fields a row shows. The second has an event type and a port
    // type without a text, no duration and no camera, to test the fallbacks.
    for (const char* text : {R"({"id": 1, "type": 3, "active_time": 3725, "port_type": 1, "pairedCamIdOnRec": 4,
                                 "port_name": "Gate", "iomodule_name": "Yard"})",
                             R"({"id": 2, "type": 5, "active_time": 0, "port_type": 2})"}) {
        auto* item = new QStandardItem;
        FillIOModuleHistoryItem(item, StoreTest::J(text));
        model.appendRow(item);
    }
    const QModelIndex first = model.index(0, 0), second = model.index(1, 0);
    QCOMPARE(IOModuleHistoryDelegate::NameText(first), QStringLiteral("Gate(Yard)"));
    QCOMPARE(IOModuleHistoryDelegate::EventText(first), QStringLiteral("Activated"));
    QCOMPARE(IOModuleHistoryDelegate::EventText(second), QString());
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    QCOMPARE(IOModuleHistoryDelegate::DurationText(first), QStringLiteral("01:02:05"));
    // A duration of 0 shows dashes, not 00:00:00.
    QCOMPARE(IOModuleHistoryDelegate::DurationText(second), QStringLiteral("--:--:--"));
    QCOMPARE(IOModuleHistoryDelegate::PortTypeText(first), QStringLiteral("Digital Output"));
    QCOMPARE(IOModuleHistoryDelegate::PortTypeText(second), QString());
    // Only a port with a paired camera offers its recording.
    IOModuleHistoryDelegate delegate(nullptr);
    // The first record has pairedCamIdOnRec 4, the second lacks the member.
    QVERIFY(delegate.IsShowPlayButton(first));
    QVERIFY(!delegate.IsShowPlayButton(second));
}

void TestIOModuleHistory::bothEventsSendAllFourTypes()
{
    QPushButton button;
    IOModuleHistoryFilter filter(nullptr, &button);
    // The event field has to be switched on for its choice to enter the params.
    filter.SetEntryOn(filter.GetEventField(), true);
    // One choice stands for two event types: id 0 gives "1,3" and id 1 gives "2,4". Both together
    // are joined in that order, and the text is compared exactly.
    filter.GetEventField()->SetSelectedIds({0, 1});
    QCOMPARE(QString::fromStdString(filter.GetFilterParams()["eventType"].asString()), QStringLiteral("1,3,2,4"));
    filter.GetEventField()->SetSelectedIds({1});
    QCOMPARE(QString::fromStdString(filter.GetFilterParams()["eventType"].asString()), QStringLiteral("2,4"));
    // An entry that was not switched on is left out altogether, not sent as an empty value.
    QVERIFY(!filter.GetFilterParams().isMember("keyword"));
}

// Shows the widget and waits for the two rows of the canned page, so the caller must have
// registered that page first. The fixture class keeps ownership of the returned pointer.
IOModuleHistoryWidget* TestIOModuleHistory::OpenHistory()
{
    History.reset(new IOModuleHistoryWidget(nullptr));
    History->resize(900, 600);
    History->show();
    if (!StoreTest::WaitFor([this] { return History->GetModel()->rowCount() == 2; }))
        return nullptr;
    return History.get();
}

void TestIOModuleHistory::loadsPagesAndClears()
{
    // This class has no init(), so the tests that use the server reset it themselves; otherwise
    // requests of an earlier test would be counted.
    QVERIFY(StoreTest::Server().Reset());
    // The "-1" members count the whole category, and they agree with the two entries on the page.
    const QJsonObject counts{{"date", QJsonObject{{"-1", 2}}}, {"iomodule_name", QJsonObject{{"-1", 2}}}, {"total", 2}};
    QVERIFY(StoreTest::Server().AddFixture({{"api", kHistoryApi},
                                            {"method", "LogCountByCategory"},
                                            {"reply", QJsonObject{{"success", true}, {"data", counts}}}}));
    const QJsonObject page{{"logs", QJsonArray{Entry(1, 3, 1766000000), Entry(2, 4, 1766000100)}}};
    QVERIFY(StoreTest::Server().AddFixture(
        {{"api", kHistoryApi}, {"method", "EnumLog"}, {"reply", QJsonObject{{"success", true}, {"data", page}}}}));
    QVERIFY(StoreTest::Server().AddFixture(
        {{"api", kHistoryApi}, {"method", "ClearLog"}, {"reply", QJsonObject{{"success", true}}}}));
    QVERIFY(OpenHistory());
    // Attached after the first load, it watches the model through the clearing and reloading below
    // and reports broken model signals as test failures.
    QAbstractItemModelTester tester(History->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // OpenHistory() has seen rows, so at least one EnumLog request exists and first() is allowed.
    const QJsonObject sent =
        StoreTest::Server().Requests(kHistoryApi, QStringLiteral("EnumLog")).first().toObject()["params"].toObject();
    // The page size that makes page 2 start at 100 in the parameter test.
    QCOMPARE(sent["limit"].toInt(), 50);
    QCOMPARE(sent["evtSrcType"].toInt(), 1);
    QVERIFY(History->GetButton(IOModuleHistoryWidget::BTN_CLEAR_CATEG)->isEnabled());
    QVERIFY(History->GetButton(IOModuleHistoryWidget::BTN_CLEAR_ALL)->isEnabled());

    // Taken before clearing, so that the reload shows as a rise in the count.
    const int loads = StoreTest::Server().Requests(kHistoryApi, QStringLiteral("EnumLog")).size();
    History->GetButton(IOModuleHistoryWidget::BTN_CLEAR_ALL)->click();
    QVERIFY(History->GetLastMessage());
    // The angle brackets show that the question stands between tags in the label's rich text.
    QVERIFY(History->GetLastMessage()->GetTextLabel()->text().contains(
        QLatin1String(">Are you sure to delete all logs?<")));
    // Emitting the signal answers the question as the Yes button would.
    emit History->GetLastMessage()->SigYesClicked();
    QVERIFY(StoreTest::WaitFor(
        [] { return !StoreTest::Server().Requests(kHistoryApi, QStringLiteral("ClearLog")).isEmpty(); }));
    // After the server has confirmed, the window must fetch the list again by itself.
    QVERIFY(StoreTest::WaitFor(
        [loads] { return StoreTest::Server().Requests(kHistoryApi, QStringLiteral("EnumLog")).size() > loads; }));

    // By server, nothing can be cleared or downloaded all at once.
    History->GetKeyTick(2)->click();
    // The buttons may change only after the click has been worked through, so this check is
    // repeated for a while; the ones after it can then be made once.
    QTRY_VERIFY(!History->GetButton(IOModuleHistoryWidget::BTN_CLEAR_ALL)->isEnabled());
    QVERIFY(!History->GetButton(IOModuleHistoryWidget::BTN_DOWNLOAD_ALL)->isEnabled());
    QCOMPARE(History->GetCategoryKey(), QStringLiteral("server"));
}

void TestIOModuleHistory::pushesUpdateRowsOrReload()
{
    QVERIFY(StoreTest::Server().Reset());
    const QJsonObject counts{{"date", QJsonObject{{"-1", 2}}}, {"iomodule_name", QJsonObject{{"-1", 2}}}, {"total", 2}};
    QVERIFY(StoreTest::Server().AddFixture({{"api", kHistoryApi},
                                            {"method", "LogCountByCategory"},
                                            {"reply", QJsonObject{{"success", true}, {"data", counts}}}}));
    const QJsonObject page{{"logs", QJsonArray{Entry(1, 3, 1766000000), Entry(2, 4, 1766000100)}}};
    QVERIFY(StoreTest::Server().AddFixture(
        {{"api", kHistoryApi}, {"method", "EnumLog"}, {"reply", QJsonObject{{"success", true}, {"data", page}}}}));
    QVERIFY(OpenHistory());
    // The base for both later checks: the count must stay equal after the first push and rise
    // after the second.
    const int loads = StoreTest::Server().Requests(kHistoryApi, QStringLiteral("EnumLog")).size();
    // Entry 2 is on the page and gets a new port name. Entry 77 is not on it and has no blNew, so
    // it must neither add a row nor cause a reload.
    Json::Value push = StoreTest::J(R"({"iomodLog": [{"id": 2, "HbId": 0, "hbId": 0, "iomodule_id": 5, "port_idx": 0,
        "type": 4, "timestamp": 1766000100, "active_time": 99, "port_name": "Back door", "iomodule_name": "Door contacts"},
        {"id": 77, "HbId": 0, "hbId": 0, "type": 3, "timestamp": 1766000200, "port_name": "Elsewhere"}]})");
    SendLogPush(push);
    // Read without waiting, as the push is handled within the call. Entry 2 is the second on the
    // page, hence row 1.
    QCOMPARE(History->GetModel()->item(1)->data(IOMH_ROLE_PORT_NAME).toString(), QStringLiteral("Back door"));
    QCOMPARE(History->GetModel()->rowCount(), 2);
    // Gives an unwanted reload time to reach the server before the counts are compared.
    StoreTest::Settle(200);
    QCOMPARE(StoreTest::Server().Requests(kHistoryApi, QStringLiteral("EnumLog")).size(), loads);
    // A new entry reloads the page, whether it matches or not.
    SendLogPush(StoreTest::J(R"({"iomodLog": [{"id": 78, "HbId": 4, "blNew": true}]})"));
    // Entry 78 carries blNew, which entry 77 lacked, and that alone must lead to a new request.
    QVERIFY(StoreTest::WaitFor(
        [loads] { return StoreTest::Server().Requests(kHistoryApi, QStringLiteral("EnumLog")).size() > loads; }));
}

// Returns the test as a plain QObject, since its class is defined only in this source; the caller
// owns it.
QObject* NewTestIOModuleHistory()
{
    return new TestIOModuleHistory;
}

#include "TestIOModuleHistory.moc"
