// The multicast stream keys: credentials that must never reach a log line.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QtTest>

using namespace StoreTest;

namespace {
const char* kApi = "ULVO.Tarnwatch.Camera";

QJsonObject KeysReply(const QJsonArray& keys)
{
    return QJsonObject{{"success", true}, {"data", QJsonObject{{"stmKeys", keys}}}};
}
} // namespace

class TestStreamKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ActivationLoadsWithItsParams();
    void InvalidRepliesKeepKeys_data();
    void InvalidRepliesKeepKeys();
    void LaterDuplicateWins();
    void EmptyListEmpties();
    void DeactivationAbortsAndForgets();
    void NoKeyInAnyLogLine();

private:
    // Activates the holder's store and waits for the first load.
    bool Activate();
    UlvoMulticastStreamInfo* Keys() { return GlobalStore::GetMulticastStreamInfo(); }
};

void TestStreamKeys::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
}

void TestStreamKeys::init()
{
    QVERIFY(ResetServer());
}

void TestStreamKeys::cleanup()
{
    Keys()->SetActive(false);
}

bool TestStreamKeys::Activate()
{
    const int before = Server().Requests(kApi, "GetStmKey").size();
    Keys()->SetActive(true);
    // The reply is in once a key of the generated state answers.
    return WaitFor([&] { return Server().Requests(kApi, "GetStmKey").size() > before && Keys()->GetKeyCount() > 0; });
}

void TestStreamKeys::ActivationLoadsWithItsParams()
{
    QVERIFY(Activate());
    QVERIFY(Keys()->IsActive());
    const QJsonArray expected = State()["stmkeys"].toObject()["stmKeys"].toArray();
    QCOMPARE(Keys()->GetKeyCount(), expected.size());
    QCOMPARE(Keys()->GetStmKey(7), expected.at(6).toObject()["stmKey"].toString());
    QCOMPARE(Keys()->GetStmKey(999), QString());
    const QJsonArray calls = Server().Requests(kApi, "GetStmKey");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).toObject()["version"].toVariant().toInt(), 8);
    QCOMPARE(calls.at(0).toObject()["params"].toObject()["hbIds"].toInt(), -1);
}

void TestStreamKeys::InvalidRepliesKeepKeys_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::newRow("element without stmKey")
        << KeysReply(QJsonArray{QJsonObject{{"camId", 1}, {"stmKey", "a"}}, QJsonObject{{"camId", 2}}});
    QTest::newRow("camId as text") << KeysReply(QJsonArray{QJsonObject{{"camId", "1"}, {"stmKey", "a"}}});
    QTest::newRow("no stmKeys") << QJsonObject{{"success", true}, {"data", QJsonObject{}}};
    QTest::newRow("failed call") << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}};
}

void TestStreamKeys::InvalidRepliesKeepKeys()
{
    QFETCH(QJsonObject, reply);
    QVERIFY(Activate());
    const QString before = Keys()->GetStmKey(3);
    QVERIFY(Server().AddFixture({{"api", kApi}, {"method", "GetStmKey"}, {"reply", reply}}));
    Keys()->SlotLoad();
    QVERIFY(WaitFor([&] { return Server().Requests(kApi, "GetStmKey").size() == 2; }));
    Settle(300);
    QCOMPARE(Keys()->GetStmKey(3), before);
    QCOMPARE(Keys()->GetKeyCount(), 40);
}

void TestStreamKeys::LaterDuplicateWins()
{
    QVERIFY(Server().AddFixture({{"api", kApi},
                                 {"method", "GetStmKey"},
                                 {"reply", KeysReply(QJsonArray{QJsonObject{{"camId", 4}, {"stmKey", "first"}},
                                                                QJsonObject{{"camId", 4}, {"stmKey", "second"}}})}}));
    Keys()->SetActive(true);
    QVERIFY(WaitFor([&] { return Keys()->GetKeyCount() == 1; }));
    QCOMPARE(Keys()->GetStmKey(4), QString("second"));
}

void TestStreamKeys::EmptyListEmpties()
{
    QVERIFY(Activate());
    QVERIFY(Server().AddFixture({{"api", kApi}, {"method", "GetStmKey"}, {"reply", KeysReply(QJsonArray())}}));
    Keys()->SlotLoad();
    QVERIFY(WaitFor([&] { return Keys()->GetKeyCount() == 0; }));
}

void TestStreamKeys::DeactivationAbortsAndForgets()
{
    QVERIFY(Activate());
    QVERIFY(Server().Script({{"api", kApi}, {"delay_ms", 300}, {"count", 1}}));
    Keys()->SlotLoad();
    Keys()->SetActive(false);
    QVERIFY(!Keys()->IsActive());
    // The keys are credentials of the ended session.
    QCOMPARE(Keys()->GetKeyCount(), 0);
    Settle(700);
    QCOMPARE(Keys()->GetKeyCount(), 0);
    QVERIFY(Activate());
}

void TestStreamKeys::NoKeyInAnyLogLine()
{
    UlvoTestLog camera(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    DebugLogger::Instance()->SetLevel(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3);
    DebugLogger::Instance()->SetLevel(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG3);
    QVERIFY(Activate());
    QVERIFY(
        Server().AddFixture({{"api", kApi},
                             {"method", "GetStmKey"},
                             {"reply", KeysReply(QJsonArray{QJsonObject{{"camId", 1}, {"stmKey", "secret-one"}},
                                                            QJsonObject{{"camId", "2"}, {"stmKey", "secret-two"}}})}}));
    Keys()->SlotLoad();
    QVERIFY(WaitFor([&] { return camera.Text().contains("Failed to validate json: "); }));
    const QString text = camera.Text();
    QVERIFY(text.contains("Loaded stream keys: 1,2,3"));
    const QJsonArray keys = State()["stmkeys"].toObject()["stmKeys"].toArray();
    for (const QJsonValue& key : keys)
        QVERIFY2(!text.contains(key.toObject()["stmKey"].toString()), "a stream key reached the log");
    QVERIFY(!text.contains("secret-one"));
    QVERIFY(!text.contains("secret-two"));
    QVERIFY(text.contains("camId"));
}

QObject* MakeStreamKeyTests()
{
    return new TestStreamKeys;
}

#include "TestStreamKeys.moc"
