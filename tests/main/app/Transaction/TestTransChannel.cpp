// The POS text channel against the test server: the address, cookie and relay choice, one
// socket per device for all its overlays, frames into overlays, a dropped socket reopened,
// unparsable frames logged by size only, and the kept certificate over TLS.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Live/TransWebSocketHandler.h"
#include "main/app/Transaction/Live/TransWebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QtTest>
#include <memory>

namespace {
// The upgrade requests of the channel are counted by this path, so it has to stay equal to the
// path in the URLs that target_data expects.
const QString kChannelPath = QStringLiteral("/tq_transaction_task/");

// Turns a fixture literal into a Json::Value. Parse reports success as 0; anything else aborts the
// run through qFatal, since a broken literal is a mistake in the test and not a result of it.
Json::Value ChannelJson(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture");
    return value;
}

// Points the process-wide login at a test server. The login is shared by the tests in this run, so
// each test that opens a channel calls this again with its own session id, by which its cookie can
// be told apart. The server's certificate is kept along with it, which the TLS test relies on.
void LoginTo(const UlvoTestServer& server, const QString& session)
{
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(),
                        server.IsHttps());
    login->SetSessionId(session);
    // A server without a certificate gives an empty list. first() must not be called on an empty
    // list, so a null certificate is stored instead.
    const QList<QSslCertificate> certs = QSslCertificate::fromData(server.CertificatePem(), QSsl::Pem);
    login->SetSslCert(certs.isEmpty() ? QSslCertificate() : certs.first());
}

// A device is named by the server that holds it and its number on that server; 0 stands for the
// logged-in server. The other fields keep their defaults.
PosDeviceInfo Device(int hbId, int id)
{
    PosDeviceInfo device;
    device.hbId = hbId;
    device.idOnRecServer = id;
    return device;
}

// An empty command serves as a query for the server's count of open channel sockets. A reply
// without the key reads as 0.
int OpenSockets(UlvoTestServer& server)
{
    return server.Control(QStringLiteral("pos-channel"), QJsonObject()).toObject().value("sockets").toInt();
}

// Pushes frames down the open sockets in the order of the array. An object goes out as a JSON
// frame and a string as bare text, which is how unparsableFrameLoggedBySize sends something that
// is no JSON.
void SendFrames(UlvoTestServer& server, const QJsonArray& frames)
{
    server.Control(QStringLiteral("pos-channel"), QJsonObject{{"frames", frames}});
}

// Switches the relay choice that MakeTarget reads. CMSInfo is a singleton, so the setting outlives
// the test that made it until cleanup turns it off again.
void SetRelay(bool on)
{
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(
        ChannelJson(on ? R"({"enable_video_relay": true})" : R"({"enable_video_relay": false})"));
}
} // namespace

// QtTest runs the private slots in the order they are declared, calls cleanup after each function
// and data row, and takes the rows of a test from the slot of the same name ending in _data.
class TestTransChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void target_data();
    void target();
    void retryDelays_data();
    void retryDelays();
    void framesReachEveryOverlayOfOneSocket();
    void droppedSocketIsReopened();
    void unparsableFrameLoggedBySize();
    void keptCertificateOverTls();

private:
    // Started once and shared, so the tests that use it begin with Reset; otherwise the request
    // counts would include upgrades of earlier tests. The TLS test starts a second server of its
    // own.
    UlvoTestServer Server;
};

// When this check fails QtTest skips the test functions, so they can rely on a running server.
void TestTransChannel::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestTransChannel::cleanup()
{
    SetRelay(false);
    // Waiting runs the event loop, which lets closes and deletions still pending from this test be
    // handled before the next one begins.
    QTest::qWait(50);
}

// The hbId in the URL is not simply the device's server. It is 0 whenever the connection goes
// straight to the server that holds the device, and names the recording server only when the login
// host relays to it.
void TestTransChannel::target_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cookie");
    // The server the socket really connects to: 2 for a direct connection to the recording server,
    // 0 for the login host, also when that host relays.
    QTest::addColumn<int>("connectTo");
    QTest::newRow("logged-in server") << false << false << 0 << "ws://login.test:5000/tq_transaction_task/?hbId=0&id=7"
                                      << "sid-1" << 0;
    QTest::newRow("login over https") << true << false << 0 << "wss://login.test:5000/tq_transaction_task/?hbId=0&id=7"
                                      << "sid-1" << 0;
    // The login is plain here, yet the scheme is wss: scheme, port and cookie all follow the
    // server connected to, whose record below has useHttps, port 5001 and token-2.
    QTest::newRow("recording server direct")
        << false << false << 2 << "wss://10.0.0.2:5001/tq_transaction_task/?hbId=0&id=7"
        << "token-2" << 2;
    // The reverse of the row above: through the relay the login's plain ws, its port and its
    // session id count, although the recording server itself uses https.
    QTest::newRow("recording server through relay")
        << false << true << 2 << "ws://login.test:5000/tq_transaction_task/?hbId=2&id=7"
        << "sid-1" << 0;
    QTest::newRow("relay over https") << true << true << 2 << "wss://login.test:5000/tq_transaction_task/?hbId=2&id=7"
                                      << "sid-1" << 0;
    // Relaying is a matter of recording servers. For server 0 the switch changes nothing, so this
    // row equals the first one.
    QTest::newRow("relay leaves the local server alone")
        << false << true << 0 << "ws://login.test:5000/tq_transaction_task/?hbId=0&id=7"
        << "sid-1" << 0;
}

// The login is moved twice: to the test server so that the server list can load, then back to
// login.test, which is a mere name. MakeTarget is only asked for its strings, so that host need
// not exist.
void TestTransChannel::target()
{
    QFETCH(bool, https);
    QFETCH(bool, relay);
    QFETCH(int, serverId);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("login.test"), 5000, QStringLiteral("tester"), QString(), https);
    login->SetSessionId(QStringLiteral("sid-1"));
    Server.Reset();
    // The one recording server the rows refer to. Its id, address, port, https flag and token are
    // what the direct row expects to find in the URL and the cookie.
    Server.Control(
        QStringLiteral("global-stores"),
        QJsonObject{
            {"seed", 1},
            {"override", QJsonObject{{"slavehb", QJsonObject{{"total", 1},
                                                             {"slavehb", QJsonArray{
                                                                             QJsonObject{{"id", 2},
                                                                                         {"name", "North"},
                                                                                         {"ip", "10.0.0.2"},
                                                                                         {"port", 5001},
                                                                                         {"useHttps", true},
                                                                                         {"accessToken", "token-2"},
                                                                                         {"enable", true},
                                                                                         {"status", 0}}}}}}}}});
    // The list loads from the test server, reached through a login pointing at it.
    LoginTo(Server, QStringLiteral("sid-load"));
    UlvoServerList* servers = GlobalStore::GetServerList();
    // The spy is in place before the load starts, so the signal can't be missed.
    QSignalSpy loaded(servers, &UlvoServerList::SigServerLoadDone);
    servers->SlotLoadSlaveHB();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 10000);
    // MakeTarget reads the login as it stands at the call, so the address and session the rows
    // expect are put back first. Without this the URLs would carry the test server's address and
    // the session sid-load.
    login->SetLoginData(QStringLiteral("login.test"), 5000, QStringLiteral("tester"), QString(), https);
    login->SetSessionId(QStringLiteral("sid-1"));
    SetRelay(relay);

    // Device number 7 is the id=7 in each expected URL.
    const TransChannelTarget target = TransWebSocketHandler::MakeTarget(serverId, 7);
    QTEST(target.url.toString(), "url");
    QTEST(target.cookie, "cookie");
    QTEST(target.connectServerId, "connectTo");
}

// Each row is one step of the waiting time between attempts, in milliseconds: from 0 to 1000, then
// twice the last value, and no more than 30000.
void TestTransChannel::retryDelays_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::newRow("first") << 0 << 1000;
    QTest::newRow("doubles") << 1000 << 2000;
    QTest::newRow("doubles again") << 8000 << 16000;
    // Twice 16000 would be 32000, which is over the limit, so 30000 is taken.
    QTest::newRow("capped") << 16000 << 30000;
    QTest::newRow("stays at the cap") << 30000 << 30000;
}

void TestTransChannel::retryDelays()
{
    QFETCH(int, current);
    // The step is a static function of the last delay alone, so it can be checked without a socket
    // or any waiting.
    QTEST(TransWebSocketHandler::NextRetryDelayMs(current), "next");
}

// Two overlays are given the same device and must end up sharing one connection: one upgrade
// request, each frame shown in both, and the socket kept until the second overlay is gone too.
void TestTransChannel::framesReachEveryOverlayOfOneSocket()
{
    Server.Reset();
    LoginTo(Server, QStringLiteral("sid-pos"));
    auto first = std::make_unique<TransOsdMsgWidget>();
    auto second = std::make_unique<TransOsdMsgWidget>();
    first->resize(800, 300);
    second->resize(800, 300);
    first->SetPosDevice(Device(0, 5));
    second->SetPosDevice(Device(0, 5));
    QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(Server), 1, 10000);
    // A second socket might open a moment after the first. The pause gives it time to appear, so
    // the repeated count of 1 means something.
    QTest::qWait(100);
    QCOMPARE(OpenSockets(Server), 1);

    // With the API and method left empty, the path alone picks the requests: the upgrades since
    // the Reset.
    const QJsonArray upgrades = Server.Requests(QString(), QString(), kChannelPath);
    QCOMPARE(upgrades.size(), 1);
    const QJsonObject upgrade = upgrades.first().toObject();
    QCOMPARE(upgrade.value("query").toObject().value("hbId").toString(), QStringLiteral("0"));
    QCOMPARE(upgrade.value("query").toObject().value("id").toString(), QStringLiteral("5"));
    // The whole cookie object is compared, so an extra cookie fails the test as much as a wrong
    // session does.
    QCOMPARE(upgrade.value("cookies").toObject(), QJsonObject({{"id", "sid-pos"}}));

    // Two ways to end a line: the first frame asks for a break with linebreak "1", the second
    // carries its own CR LF. Both come out as a single \n in the text.
    SendFrames(Server, {QJsonObject{{"content", "*** START ***"}, {"linebreak", "1"}},
                        QJsonObject{{"content", "TOTAL 4.20\r\n"}}});
    QTRY_COMPARE_WITH_TIMEOUT(first->GetText(), QStringLiteral("*** START ***\nTOTAL 4.20\n"), 5000);
    // No waiting here: once the first overlay has the text, the second must have it as well.
    QCOMPARE(second->GetText(), first->GetText());

    // The last overlay closes the socket with a normal closure.
    first.reset();
    // With one overlay left the socket has to stay. The pause leaves time for a wrong close to
    // show.
    QTest::qWait(100);
    QCOMPARE(OpenSockets(Server), 1);
    second.reset();
    QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(Server), 0, 5000);
}

void TestTransChannel::droppedSocketIsReopened()
{
    Server.Reset();
    LoginTo(Server, QStringLiteral("sid-drop"));
    TransOsdMsgWidget overlay;
    overlay.SetPosDevice(Device(0, 6));
    QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(Server), 1, 10000);
    // The server drops the connection; the overlay is not touched and has to get its text back
    // without help from the test.
    Server.Control(QStringLiteral("pos-channel"), QJsonObject{{"close", true}});
    // Handlers are looked up by server id and device id, the same pair the overlay was given.
    TransWebSocketHandler* handler = TransWebSocketNotifier::Instance()->GetHandler({0, 6});
    QVERIFY(handler);
    // The delay leaving 0 shows that the drop was noticed. Without this step the next count of 1
    // could still be the old socket.
    QTRY_COMPARE_WITH_TIMEOUT(handler->GetRetryDelayMs(), TransWebSocketHandler::kFirstRetryMs, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(Server), 1, 10000);
    // One upgrade for the first connection and one for the reopening; a third would mean attempts
    // running side by side.
    QCOMPARE(Server.Requests(QString(), QString(), kChannelPath).size(), 2);
    SendFrames(Server, {QJsonObject{{"content", "after"}}});
    QTRY_COMPARE_WITH_TIMEOUT(overlay.GetText(), QStringLiteral("after"), 5000);
}

void TestTransChannel::unparsableFrameLoggedBySize()
{
    Server.Reset();
    LoginTo(Server, QStringLiteral("sid-log"));
    // Set up before the overlay connects, so the channel's debug lines are captured from the
    // start.
    UlvoTestLog log(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG);
    TransOsdMsgWidget overlay;
    overlay.SetPosDevice(Device(0, 8));
    QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(Server), 1, 10000);
    // The bare text is 23 bytes: 4 for CARD, a space, 16 digits, a space and a brace. The valid
    // frame after it shows that the channel goes on working, and since frames keep their order,
    // the bad one has been handled once "ok" is shown.
    SendFrames(Server, {QStringLiteral("CARD 4111111111111111 {"), QJsonObject{{"content", "ok"}}});
    QTRY_COMPARE_WITH_TIMEOUT(overlay.GetText(), QStringLiteral("ok"), 5000);
    // Pushes out lines the logger still holds, so that the text can be searched.
    DebugLogger::Instance()->FlushNow();
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QStringLiteral("Failed to parse json. 23 bytes")), 5000);
    // Checked after the size line has been found, so the log is known to hold the report on this
    // frame when the digits are looked for.
    QVERIFY(!log.Text().contains(QStringLiteral("4111")));
}

// Two halves with one login. While the server shows the certificate kept by LoginTo, the channel
// works and nobody is logged out; after the swap the same login must be refused.
void TestTransChannel::keptCertificateOverTls()
{
    UlvoTestServer secure(UlvoTestServer::Scheme::Https);
    QVERIFY2(secure.Start(), secure.ErrorText());
    LoginTo(secure, QStringLiteral("sid-wss"));
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    {
        // The overlay lives in its own block, so its end closes the socket and the next one needs
        // a new handshake.
        TransOsdMsgWidget overlay;
        overlay.SetPosDevice(Device(0, 9));
        QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(secure), 1, 10000);
        secure.Control(QStringLiteral("pos-channel"),
                       QJsonObject{{"frames", QJsonArray{QJsonObject{{"content", "tls"}}}}});
        QTRY_COMPARE_WITH_TIMEOUT(overlay.GetText(), QStringLiteral("tls"), 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(OpenSockets(secure), 0, 5000);
    QCOMPARE(logout.count(), 0);

    // Another certificate on the login host: no socket, and the session ends.
    QVERIFY(secure.SwapCertificate());
    // LoginTo is not called again after the swap, so the kept certificate is the old one. A device
    // not used before makes the channel open a fresh connection that meets the new one.
    TransOsdMsgWidget overlay;
    overlay.SetPosDevice(Device(0, 10));
    QTRY_COMPARE_WITH_TIMEOUT(logout.count(), 1, 10000);
    // Longer than the first retry delay of 1000 ms, so a reopening would have taken place by now.
    QTest::qWait(1500);
    QCOMPARE(OpenSockets(secure), 0);
    // No reopening after a certificate change.
    TransWebSocketHandler* handler = TransWebSocketNotifier::Instance()->GetHandler({0, 10});
    QVERIFY(handler);
    // A delay of 0 means that no attempt is planned, which tells giving up apart from merely
    // waiting for the next try.
    QCOMPARE(handler->GetRetryDelayMs(), 0);
}

// The class is declared in this source alone, so a runner gets its object through this function.
// It has no parent and belongs to the caller.
QObject* NewTestTransChannel()
{
    return new TestTransChannel;
}
#include "TestTransChannel.moc"
