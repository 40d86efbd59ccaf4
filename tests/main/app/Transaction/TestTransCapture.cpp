// The raw-text capture client against the test server's scripted device: connect, polls on
// a short clock, pause and resume, encoding errors, closing while connecting, and closing
// on destruction.
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Transaction/Device/TransInputStreamClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
const QString kDeviceApi = QStringLiteral("ULVO.Tarnwatch.Transactions.Device");

UlvoTestServer& CaptureServer()
{
    return StoreTest::Server();
}

void InstallCapture()
{
    for (const char* method : {"ConnectAnonymousDevice", "GetAnonymousDeviceData", "PauseAnonymousDevice",
                               "ResumeAnonymousDevice", "ClearAnonymousDeviceData", "DisconnectAnonymousDevice"})
        CaptureServer().AddFixture(QJsonObject{{"api", kDeviceApi}, {"method", method}, {"handler", "pos_capture"}});
}

QJsonArray Calls(const char* method)
{
    return CaptureServer().Requests(kDeviceApi, QString::fromLatin1(method));
}

QString Param(const QJsonArray& calls, int index, const char* name)
{
    return calls.at(index).toObject().value("params").toObject().value(QLatin1String(name)).toVariant().toString();
}

Json::Value CaptureDevice()
{
    return StoreTest::J(R"({"name": "Till 2", "connector": 0, "host": "127.0.8.2", "port": "9100"})");
}
} // namespace

class TestTransCapture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectAndPoll();
    void pauseResumeAndClear();
    void callsWithoutTokenSendNothing();
    void disconnectWhileConnectingClosesLateToken();
    void encodingErrors_data();
    void encodingErrors();
    void failedConnectIsReported();
    void destructionClosesCapture();
    void secondPollAbortsFirst();
};

void TestTransCapture::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestTransCapture::init()
{
    QVERIFY(CaptureServer().Reset());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), CaptureServer().Port(), QStringLiteral("tester"), QString(),
                        false);
    login->SetSessionId(QStringLiteral("capture-session"));
    InstallCapture();
}

void TestTransCapture::cleanup()
{
    // A client that went at the end of a test closes its capture; that call lands first.
    StoreTest::Settle(300);
}

void TestTransCapture::connectAndPoll()
{
    CaptureServer().Control(QStringLiteral("pos-capture"), QJsonObject{{"feed", QJsonArray{"B 1\r\n", "E\r\n"}}});
    TransInputStreamClient client(nullptr, 0);
    client.SetPollInterval(100);
    client.SlotSetEncode(QStringLiteral("UTF-8"));
    QSignalSpy connected(&client, &TransInputStreamClient::SigConnected);
    QSignalSpy raw(&client, &TransInputStreamClient::SigRawData);
    client.Connect(CaptureDevice());
    QVERIFY(client.IsConnecting());
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
    QCOMPARE(client.GetToken(), QStringLiteral("cap-1"));
    QTRY_VERIFY_WITH_TIMEOUT(raw.count() >= 2, 10000);
    QCOMPARE(raw.at(0).at(0).toString(), QStringLiteral("B 1\r\n"));
    QCOMPARE(raw.at(1).at(0).toString(), QStringLiteral("B 1\r\nE\r\n"));
    const QJsonArray connects = Calls("ConnectAnonymousDevice");
    QCOMPARE(connects.size(), 1);
    QVERIFY(Param(connects, 0, "objectJson").contains(QStringLiteral("\"name\":\"Till 2\"")));
    // A changed encoding goes with the next poll (one already on its way keeps the old one).
    client.SlotSetEncode(QStringLiteral("BIG5"));
    const auto lastEncoding = [] {
        const QJsonArray polls = Calls("GetAnonymousDeviceData");
        return polls.isEmpty() ? QString() : Param(polls, polls.size() - 1, "encoding");
    };
    QTRY_COMPARE_WITH_TIMEOUT(lastEncoding(), QStringLiteral("BIG5"), 5000);
    const QJsonArray polls = Calls("GetAnonymousDeviceData");
    QCOMPARE(Param(polls, 0, "encoding"), QStringLiteral("UTF-8"));
    QCOMPARE(Param(polls, 0, "deviceToken"), QStringLiteral("cap-1"));
}

void TestTransCapture::pauseResumeAndClear()
{
    TransInputStreamClient client(nullptr, 0);
    client.SetPollInterval(100);
    QSignalSpy connected(&client, &TransInputStreamClient::SigConnected);
    QSignalSpy paused(&client, &TransInputStreamClient::SigPaused);
    QSignalSpy resumed(&client, &TransInputStreamClient::SigResumed);
    QSignalSpy disconnected(&client, &TransInputStreamClient::SigDisconnected);
    client.Connect(CaptureDevice());
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
    client.SlotPause();
    QTRY_COMPARE_WITH_TIMEOUT(paused.count(), 1, 5000);
    QVERIFY(!client.IsPollScheduled());
    QVERIFY(!client.IsPollInFlight());
    const int polls = Calls("GetAnonymousDeviceData").size();
    QTest::qWait(300);
    QCOMPARE(Calls("GetAnonymousDeviceData").size(), polls);
    client.SlotResume();
    QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(Calls("GetAnonymousDeviceData").size() > polls, 5000);
    client.SlotClearAll();
    QTRY_COMPARE_WITH_TIMEOUT(Calls("ClearAnonymousDeviceData").size(), 1, 5000);
    client.SlotDisconnect();
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 5000);
    QVERIFY(!client.IsConnected());
    QVERIFY(client.GetToken().isEmpty());
    QCOMPARE(Calls("DisconnectAnonymousDevice").size(), 1);
}

void TestTransCapture::callsWithoutTokenSendNothing()
{
    TransInputStreamClient client(nullptr, 0);
    QSignalSpy failed(&client, &TransInputStreamClient::SigExecuteFailed);
    QSignalSpy disconnected(&client, &TransInputStreamClient::SigDisconnected);
    client.SlotPause();
    client.SlotResume();
    client.SlotClearAll();
    client.SlotGetData();
    StoreTest::Settle(300);
    QCOMPARE(CaptureServer().Requests(kDeviceApi).size(), 0);
    QCOMPARE(failed.count(), 0);
    client.SlotDisconnect(); // nothing open: closed at once
    QCOMPARE(disconnected.count(), 1);
}

void TestTransCapture::disconnectWhileConnectingClosesLateToken()
{
    CaptureServer().Script(
        QJsonObject{{"api", kDeviceApi}, {"method", "ConnectAnonymousDevice"}, {"delay_ms", 300}, {"count", 1}});
    TransInputStreamClient client(nullptr, 0);
    QSignalSpy connected(&client, &TransInputStreamClient::SigConnected);
    QSignalSpy disconnected(&client, &TransInputStreamClient::SigDisconnected);
    client.Connect(CaptureDevice());
    client.SlotDisconnect();
    QCOMPARE(disconnected.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("DisconnectAnonymousDevice").size(), 1, 10000);
    QCOMPARE(Param(Calls("DisconnectAnonymousDevice"), 0, "deviceToken"), QStringLiteral("cap-1"));
    StoreTest::Settle(300);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(Calls("GetAnonymousDeviceData").size(), 0);
    QCOMPARE(Calls("DisconnectAnonymousDevice").size(), 1);
    QVERIFY(!client.IsConnected());
}

void TestTransCapture::encodingErrors_data()
{
    QTest::addColumn<QJsonObject>("script");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("suggestions");
    QTest::newRow("error 2 with suggestions")
        << QJsonObject{{"encoding_error", 2},
                       {"suggested", QJsonArray{QJsonArray{"BIG5", "cht"}, QJsonArray{"GBK", "chs"}}}}
        << 2 << 2;
    QTest::newRow("error 1") << QJsonObject{{"encoding_error", 1}} << 1 << 0;
    QTest::newRow("suggestions as a string") << QJsonObject{{"encoding_error", 2}, {"suggested", "BIG5"}} << 2 << 0;
}

void TestTransCapture::encodingErrors()
{
    QFETCH(QJsonObject, script);
    TransInputStreamClient client(nullptr, 0);
    client.SetPollInterval(100);
    QSignalSpy connected(&client, &TransInputStreamClient::SigConnected);
    QSignalSpy errors(&client, &TransInputStreamClient::SigDataError);
    client.Connect(CaptureDevice());
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
    CaptureServer().Control(QStringLiteral("pos-capture"), script);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
    QTEST(errors.at(0).at(0).toInt(), "code");
    QTEST(int(errors.at(0).at(1).value<Json::Value>().size()), "suggestions");
    // Polling stops after an error.
    const int polls = Calls("GetAnonymousDeviceData").size();
    StoreTest::Settle(400);
    QCOMPARE(Calls("GetAnonymousDeviceData").size(), polls);
    QVERIFY(client.IsConnected());
}

void TestTransCapture::failedConnectIsReported()
{
    CaptureServer().Script(QJsonObject{{"api", kDeviceApi}, {"method", "ConnectAnonymousDevice"}, {"error_code", 117}});
    TransInputStreamClient client(nullptr, 0);
    QSignalSpy failed(&client, &TransInputStreamClient::SigExecuteFailed);
    client.Connect(CaptureDevice());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("ConnectAnonymousDevice"));
    QVERIFY(!client.IsConnecting());
    QVERIFY(!client.IsConnected());
}

void TestTransCapture::destructionClosesCapture()
{
    auto client = std::make_unique<TransInputStreamClient>(nullptr, 0);
    QSignalSpy connected(client.get(), &TransInputStreamClient::SigConnected);
    client->Connect(CaptureDevice());
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
    client.reset();
    QTRY_COMPARE_WITH_TIMEOUT(Calls("DisconnectAnonymousDevice").size(), 1, 5000);
    QCOMPARE(Param(Calls("DisconnectAnonymousDevice"), 0, "deviceToken"), QStringLiteral("cap-1"));
}

void TestTransCapture::secondPollAbortsFirst()
{
    TransInputStreamClient client(nullptr, 0);
    QSignalSpy connected(&client, &TransInputStreamClient::SigConnected);
    QSignalSpy raw(&client, &TransInputStreamClient::SigRawData);
    client.Connect(CaptureDevice());
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(raw.count(), 1, 5000);
    CaptureServer().Script(QJsonObject{{"api", kDeviceApi}, {"method", "GetAnonymousDeviceData"}, {"delay_ms", 400}});
    client.SlotGetData();
    client.SlotGetData();
    QVERIFY(client.IsPollInFlight());
    StoreTest::Settle(1200);
    QCOMPARE(raw.count(), 2); // only the second poll answered
}

QObject* NewTestTransCapture()
{
    return new TestTransCapture;
}
#include "TestTransCapture.moc"
