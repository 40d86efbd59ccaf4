// The event configuration table and the event page: rows from "GetEventConf", the matching
// type and text edited in place, the array written back with the device id, and the page's
// load with its mask released also on failure.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Transaction/EventConfig/TransEventConfigTable.h"
#include "main/app/Transaction/EventConfig/TransWizardEventPage.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Both records carry "pos_id" 3, so a device id written over it shows up in the output. The first
// has no "is_regular" key: it has to read as plain text and be written back as an explicit false.
const char* const kTwoEvents = R"([{"define_id": 0, "pos_id": 3, "id": 11, "content": "VOID"},
    {"define_id": 1, "pos_id": 3, "id": 12, "content": "^REFUND \\d+", "is_regular": true}])";

// Compares the whole array as one compact text, so a missing, extra or renamed key fails too.
// JsonCpp keeps object keys sorted, which is why the expected strings list them alphabetically.
QString EventText(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}
} // namespace

// The first three tests work on a bare table fed with literal JSON. The last two drive the page
// against the shared test server and reset it first, so no scripted reply or logged request
// carries over between them.
class TestTransEventConfig : public QObject
{
    Q_OBJECT
private slots:
    void rowsFromEvents();
    void dirtyFollowsEdits();
    void editorsByColumn();
    void pageLoadsFromServer();
    void failedLoadReleasesMask();
};

void TestTransEventConfig::rowsFromEvents()
{
    TransEventConfigTable table(nullptr);
    // Attached before the first load so that it watches the rows come and go. In Fatal mode an
    // inconsistent model signal aborts the run at the place where it happens.
    QAbstractItemModelTester tester(table.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    table.LoadEventConf(StoreTest::J(kTwoEvents));
    QStandardItemModel* model = table.GetModel();
    QCOMPARE(model->rowCount(), 2);
    // The shown number is one-based: "define_id" 0 reads "User Define 1" and 1 reads "User Define
    // 2".
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("User Define 1"));
    QCOMPARE(model->item(0, 1)->text(), QStringLiteral("Plain text"));
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("VOID"));
    QCOMPARE(model->item(1, 0)->text(), QStringLiteral("User Define 2"));
    QCOMPARE(model->item(1, 1)->text(), QStringLiteral("Regular Expression"));
    // The id set here replaces the "pos_id" of every row on the way out, 3 becoming 7, while the
    // events' own ids 11 and 12 stay as loaded.
    table.SetDeviceId(7);
    QCOMPARE(EventText(table.GetEventConf()),
             QStringLiteral(R"([{"content":"VOID","define_id":0,"id":11,"is_regular":false,"pos_id":7},)"
                            R"({"content":"^REFUND \\d+","define_id":1,"id":12,"is_regular":true,"pos_id":7}])"));
    table.LoadEventConf(StoreTest::J("[]"));
    QCOMPARE(EventText(table.GetEventConf()), QStringLiteral("[]"));
    // JSON of the wrong shape has to leave an empty table, not a row made from the object's
    // members.
    table.LoadEventConf(StoreTest::J(R"({"not": "an array"})"));
    QCOMPARE(model->rowCount(), 0);
}

void TestTransEventConfig::dirtyFollowsEdits()
{
    TransEventConfigTable table(nullptr);
    table.LoadEventConf(StoreTest::J(kTwoEvents));
    table.Commit();
    QVERIFY(!table.IsDirty());
    QStandardItemModel* model = table.GetModel();
    // Dirty means different from the committed values, not touched: false to true is dirty, and
    // back to false is clean again without another Commit.
    model->item(0, 1)->setData(true, TransEventConfigTable::ROLE_VALUE);
    QVERIFY(table.IsDirty());
    model->item(0, 1)->setData(false, TransEventConfigTable::ROLE_VALUE);
    QVERIFY(!table.IsDirty());
    model->item(1, 2)->setData(QStringLiteral("other"), TransEventConfigTable::ROLE_VALUE);
    QVERIFY(table.IsDirty());
}

void TestTransEventConfig::editorsByColumn()
{
    TransEventConfigTable table(nullptr);
    table.resize(800, 300);
    table.show();
    table.LoadEventConf(StoreTest::J(kTwoEvents));
    // Column 0 holds the event's name, which is not editable, so asking for its editor must leave
    // no editor open.
    table.SlotChangeItemEditor(table.model()->index(0, 0));
    QVERIFY(!table.GetEditorIndex().isValid());
    const QModelIndex type = table.model()->index(1, 1);
    table.SlotChangeItemEditor(type);
    // The editor is a widget set on the cell itself. The cast gives null for another kind of
    // widget or none, and the check below stops the test before it is used.
    auto* combo = qobject_cast<UlvoComboBox*>(table.indexWidget(type));
    QVERIFY(combo);
    QCOMPARE(combo->currentData().toBool(), true);
    combo->setCurrentIndex(combo->findData(false)); // written at once
    // The choice reaches the value and the shown text while the editor is still open, with no
    // Commit in between.
    QCOMPARE(table.GetModel()->item(1, 1)->data(TransEventConfigTable::ROLE_VALUE).toBool(), false);
    QCOMPARE(table.GetModel()->item(1, 1)->text(), QStringLiteral("Plain text"));
    combo->hidePopup();
}

void TestTransEventConfig::pageLoadsFromServer()
{
    QVERIFY(StoreTest::Start());
    UlvoTestServer& server = StoreTest::Server();
    // The count of exactly one request below holds only if the log starts without calls from
    // earlier tests.
    QVERIFY(server.Reset());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("event-session"));
    QJsonArray events;
    events.append(
        QJsonObject{{"define_id", 0}, {"pos_id", 9}, {"id", 21}, {"content", "NO SALE"}, {"is_regular", false}});
    server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Transactions.Device"},
                                  {"method", "GetEventConf"},
                                  {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", events}}}}}});
    TransWizardEventPage page;
    // Both spies are connected before the load. The mask is counted right after the call, with no
    // event loop in between, so it has to be raised inside LoadEventConf itself.
    QSignalSpy unmask(&page, &TransWizardEventPage::SigUnmask);
    QSignalSpy mask(&page, &TransWizardEventPage::SigMask);
    page.LoadEventConf(9);
    QCOMPARE(mask.count(), 1);
    QVERIFY(StoreTest::WaitFor([&] { return unmask.count() > 0; }));
    // Read without a further wait: the rows must be in the table by the time the mask is released.
    QCOMPARE(page.GetTable()->GetModel()->rowCount(), 1);
    // Loaded rows are their own revert point, so the page is clean although the test never calls
    // Commit.
    QVERIFY(!page.IsDirty());
    Json::Value conf;
    page.FillEventConf(conf);
    QCOMPARE(GetJsonInt(conf[0], "pos_id", -1), 9);
    const QJsonArray calls =
        server.Requests(QStringLiteral("ULVO.Tarnwatch.Transactions.Device"), QStringLiteral("GetEventConf"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().toObject().value("params").toObject().value("id").toInt(), 9);
}

void TestTransEventConfig::failedLoadReleasesMask()
{
    QVERIFY(StoreTest::Start());
    UlvoTestServer& server = StoreTest::Server();
    QVERIFY(server.Reset());
    // The server answers with an error code in place of events. A page that released its mask only
    // on success would run into the timeout of the wait below.
    server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.Transactions.Device"}, {"method", "GetEventConf"}, {"error_code", 117}});
    TransWizardEventPage page;
    QSignalSpy unmask(&page, &TransWizardEventPage::SigUnmask);
    page.LoadEventConf(9);
    QVERIFY(StoreTest::WaitFor([&] { return unmask.count() > 0; }));
    QCOMPARE(page.GetTable()->GetModel()->rowCount(), 0);
}

// The class is local to this source file, so this function is the way to create it from elsewhere.
// The object has no parent and belongs to the caller.
QObject* NewTestTransEventConfig()
{
    return new TestTransEventConfig;
}
#include "TestTransEventConfig.moc"
