// The edit window's compound save: which entries go out for what changed, and a failed entry
// found in the server's reply (the call itself succeeds), read entry by entry.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Transaction/Device/PosEditCompound.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
// Used for the server's fixture, the call and the lookup of recorded requests, which must agree
// for the reply to be found.
const QString kEntryApi = QStringLiteral("ULVO.Entry.Request");

// Writes the value on one line with sorted keys, so a compound can be compared with a literal as
// text. A null value gives "null".
QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

// Records the reply of one compound call.
class CompoundReceiver : public QObject
{
public:
    // The request comes along with the reply because the reply's results carry no method names:
    // the name of a failed entry is looked up by its position in the request.
    void Reply(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr)
    {
        done = true;
        failure = FindCompoundFailure(ok, data, request);
    }
    bool done = false;
    PosCompoundFailure failure;
};
} // namespace

class TestPosEditCompound : public QObject
{
    Q_OBJECT
private slots:
    void contents_data();
    void contents();
    void failedEntryFound_data();
    void failedEntryFound();
    void serverRunsEntriesAndReportsTheFailedOne();
};

// The two flags choose which part changed, and the compound holds an entry for just those parts.
// The device and the event settings travel as JSON text inside their entry, hence the escaped
// quotes in the expected strings.
void TestPosEditCompound::contents_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("events");
    QTest::addColumn<QString>("compound");
    QTest::newRow("nothing changed: nothing to send") << false << false << "null";
    QTest::newRow("events only")
        << false << true
        << R"({"compound":[{"api":"ULVO.Tarnwatch.Transactions.Device","arrayJson":"[{\"id\":1}]","method":"SetEventConf","version":1}],"mode":"sequential","stop_when_error":false})";
    QTest::newRow("information only")
        << true << false
        << R"({"compound":[{"actFromHost":false,"api":"ULVO.Tarnwatch.Transactions.Device","method":"Save","objectJson":"{\"name\":\"Till\",\"status\":5}","version":1}],"mode":"sequential","stop_when_error":false})";
    // Save must come before SetEventConf. As stop_when_error is false, a failed Save doesn't keep
    // the second entry from being run.
    QTest::newRow("both, save first")
        << true << true
        << R"({"compound":[{"actFromHost":false,"api":"ULVO.Tarnwatch.Transactions.Device","method":"Save","objectJson":"{\"name\":\"Till\",\"status\":5}","version":1},{"api":"ULVO.Tarnwatch.Transactions.Device","arrayJson":"[{\"id\":1}]","method":"SetEventConf","version":1}],"mode":"sequential","stop_when_error":false})";
}

void TestPosEditCompound::contents()
{
    QFETCH(bool, device);
    QFETCH(bool, events);
    const Json::Value record = StoreTest::J(R"({"name": "Till", "status": 5})");
    const Json::Value conf = StoreTest::J(R"([{"id": 1}])");
    // A null pointer means that the part is unchanged. With both null the result is a JSON null,
    // not a compound with an empty list.
    QTEST(Compact(BuildPosEditCompound(device ? &record : nullptr, events ? &conf : nullptr)), "compound");
}

// The index is the entry's position in the request, and -1 with an empty method and code 0 means
// that no failure was found.
void TestPosEditCompound::failedEntryFound_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("code");
    QTest::newRow("all entries succeeded")
        << true << R"({"result": [{"success": true}, {"success": true}]})" << -1 << "" << 0;
    // The call itself reports success, so the failure shows only in the results: the second one
    // has success false, giving index 1 and the code 117 from its error.
    QTest::newRow("second entry failed")
        << true << R"({"has_fail": true, "result": [{"success": true}, {"success": false, "error": {"code": 117}}]})"
        << 1 << "SetEventConf" << 117;
    // When the whole call fails there are no results to go through. The failure is put on the
    // first entry, with the code from the reply's own error.
    QTest::newRow("call failed") << false << R"({"error": {"code": 105}})" << 0 << "Save" << 105;
    QTest::newRow("no results read as applied") << true << R"({})" << -1 << "" << 0;
    QTest::newRow("result of another type") << true << R"({"result": "x"})" << -1 << "" << 0;
    // A results list shorter than the request counts as a failure of the first entry without a
    // result: two entries and one result give index 1, with code 0 as no error was sent. No list
    // at all, as in the rows above, counts as applied.
    QTest::newRow("an entry without a result")
        << true << R"({"result": [{"success": true}]})" << 1 << "SetEventConf" << 0;
}

void TestPosEditCompound::failedEntryFound()
{
    QFETCH(bool, ok);
    QFETCH(QString, reply);
    const Json::Value record = StoreTest::J(R"({"name": "Till"})");
    // An empty list still makes an entry, since the pointer is not null. The compound therefore
    // has Save at 0 and SetEventConf at 1, which the expected indexes rely on.
    const Json::Value conf = StoreTest::J("[]");
    const PosCompoundFailure failure =
        FindCompoundFailure(ok, StoreTest::J(reply), BuildPosEditCompound(&record, &conf));
    QTEST(failure.index, "index");
    QTEST(failure.method, "method");
    QTEST(failure.code, "code");
}

// Runs the same path over a real connection to the local test server: the compound goes out, the
// server runs its entries, and the reply is read by FindCompoundFailure in the callback.
void TestPosEditCompound::serverRunsEntriesAndReportsTheFailedOne()
{
    QVERIFY(StoreTest::Start());
    UlvoTestServer& server = StoreTest::Server();
    QVERIFY(server.Reset());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("compound-session"));
    server.AddFixture(QJsonObject{{"api", kEntryApi}, {"method", "request"}, {"handler", "entry_request"}});
    server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Transactions.Device"},
                                  {"method", "Save"},
                                  {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 12}}}}}});
    // Makes the second entry fail with 117, while Save gets the successful reply set up above. The
    // outer call still succeeds, so the failure has to be found in the results.
    server.Control(QStringLiteral("entry-request"), QJsonObject{{"fail", QJsonObject{{"SetEventConf", 117}}}});
    const Json::Value record = StoreTest::J(R"({"name": "Till", "status": 5})");
    const Json::Value conf = StoreTest::J(R"([{"id": 1}])");
    CompoundReceiver receiver;
    SendWebApi(kEntryApi, QStringLiteral("request"), 1, 0, BuildPosEditCompound(&record, &conf),
               MakeCustomCallback(&receiver, &CompoundReceiver::Reply));
    // The reply arrives later through the event loop, so the failure must not be read before done
    // is set.
    QVERIFY(StoreTest::WaitFor([&] { return receiver.done; }));
    QCOMPARE(receiver.failure.index, 1);
    QCOMPARE(receiver.failure.method, QStringLiteral("SetEventConf"));
    QCOMPARE(receiver.failure.code, 117);
    // Each entry ran as a call of its own.
    const QJsonArray saves =
        server.Requests(QStringLiteral("ULVO.Tarnwatch.Transactions.Device"), QStringLiteral("Save"));
    QCOMPARE(saves.size(), 1);
    // The compound carried objectJson as text; in the recorded Save it is an object, so the name
    // can be read directly.
    QCOMPARE(
        saves.first().toObject().value("params").toObject().value("objectJson").toObject().value("name").toString(),
        QStringLiteral("Till"));
    const QJsonArray outer = server.Requests(kEntryApi, QStringLiteral("request"));
    QCOMPARE(outer.size(), 1);
    const QJsonObject params = outer.first().toObject().value("params").toObject();
    QCOMPARE(params.value("mode").toString(), QStringLiteral("sequential"));
    // The fallback is true, so a key missing from the request fails here instead of passing as
    // false.
    QCOMPARE(params.value("stop_when_error").toBool(true), false);
}

QObject* NewTestPosEditCompound()
{
    return new TestPosEditCompound;
}
#include "TestPosEditCompound.moc"
