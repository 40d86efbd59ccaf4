// Whole searches on loopback: the test server stands in for the recording server
// (on 127.0.0.1 to 127.0.0.5), the relay service and its sites; names are resolved
// by a fake resolver, so no lookup leaves the machine.
#include "UlvoTestRunner.h"
#include "lib/ConnectionFinder/ConnCandidates.h"
#include "lib/ConnectionFinder/ConnectionFinder.h"
#include "lib/HolePunching/HolePunchingMgr.h"
#include "lib/Network/Base/RelayServiceHost.h"
#include "PunchRig.h"
#include "UlvoTestServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

// Knows only "localhost" and dotted IPv4 texts, which it converts without any lookup. Everything
// else fails with EAI_NONAME, so a host name that slips into a test cannot cause network traffic.
int LoopbackResolve(const std::string& name, std::vector<ResolvedAddress>& out, int& systemError)
{
    systemError = 0;
    const std::string text = name == "localhost" ? "127.0.0.1" : name;
    unsigned char bytes[4];
    if (inet_pton(AF_INET, text.c_str(), bytes) != 1)
        return EAI_NONAME;
    ResolvedAddress address;
    address.family = AF_INET;
    address.bytes.assign(bytes, bytes + 4);
    out.push_back(address);
    return 0;
}

// Writes ip|port|method. An empty result reads "|0|0", which is how the tables spell "nothing
// found".
QString Text(const FoundConnection& found)
{
    return QStringLiteral("%1|%2|%3").arg(QString::fromStdString(found.ip)).arg(found.port).arg(found.method);
}

}

class TestConnectionFinder : public QObject
{
    Q_OBJECT
private slots:
    // The test framework runs initTestCase() once, init() before each test and each data row, and
    // cleanupTestCase() at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void TypedAddress_data();
    void TypedAddress();
    void HopwireIdFindsListedAddress_data();
    void HopwireIdFindsListedAddress();
    void RelayFailures_data();
    void RelayFailures();
    void SitesAskedInTurn();
    void AbortDuringRelayRequest();
    void SecondSearchRefused();
    void HolePunchedTunnel();
    void AbortDuringHolePunching();

private:
    // Installs one reply rule for the relay service; false means the test server did not accept
    // it. Tests give the rules before the search starts.
    bool Relay(const QJsonObject& rule) { return !m_server.Control("relay", rule).isNull(); }
    bool Probe(const char* host, int status)
    {
        return !m_server.Control("probe", QJsonObject{{"host", host}, {"status", status}}).isNull();
    }
    QJsonObject ServerInfo(const QJsonObject& server, const QJsonObject& service = QJsonObject());

    UlvoTestServer m_server;
    int m_port = 0;
};

void TestConnectionFinder::initTestCase()
{
    SetNameResolver(&LoopbackResolve);
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    m_port = m_server.Port();
    QVERIFY(
        !m_server
             .Control("listen", QJsonObject{{"hosts", QJsonArray{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}}})
             .isNull());
}

// Some tests clear the relay host or point it at a server of their own, so it is set again each
// time along with the server's rules.
void TestConnectionFinder::init()
{
    QVERIFY(m_server.Reset());
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(m_port));
}

// These settings are shared by the whole process and would reach the suites that run later. The
// Disconnect() also covers a hole punching test that stopped at a failed check before its own.
void TestConnectionFinder::cleanupTestCase()
{
    SetRelayGlobalHost(QString());
    SetNameResolver({});
    HolePunchingMgr::Instance()->Disconnect();
}

// Builds a successful reply in which both ports lead to the test server. Entries of service are
// added to them and replace a port of the same key: relay_ip and relay_port, for example, give
// four keys in all.
QJsonObject TestConnectionFinder::ServerInfo(const QJsonObject& server, const QJsonObject& service)
{
    QJsonObject ports{{"port", m_port}, {"ext_port", m_port}};
    for (auto it = service.begin(); it != service.end(); ++it)
        ports.insert(it.key(), it.value());
    return QJsonObject{{"errno", 0}, {"server", server}, {"service", ports}};
}

void TestConnectionFinder::TypedAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("error");
    // The %1 is the test server's port, filled in by TypedAddress(). Method 2 is a typed public
    // address, as loopback does not count as private; localhost in the next row goes through the
    // resolver and gets method 3.
    QTest::newRow("address and port") << "127.0.0.1:%1" << true << "127.0.0.1|%1|2" << 0;
    QTest::newRow("localhost resolved in the last stage") << "localhost:%1" << true << "127.0.0.1|%1|3" << 0;
    QTest::newRow("nobody answers") << "127.0.0.9:%1" << false << "|0|0" << 100;
    // The port is not a number, so there is nothing to probe. The search fails, but the error
    // stays 0.
    QTest::newRow("bad port") << "localhost:http" << false << "|0|0" << 0;
}

void TestConnectionFinder::TypedAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, result);
    QFETCH(int, error);
    ConnectionFinder finder;
    // Starts with values so that the "|0|0" rows show that a failed search empties the result.
    FoundConnection out{"x", 1, 1};
    const QString port = QString::number(m_port);
    QCOMPARE(finder.FindConnection(text.replace("%1", port).toStdString(), false, out), found);
    QCOMPARE(Text(out), result.replace("%1", port));
    QCOMPARE(finder.GetError(), error);
    // A text with a colon or dot never reaches the relay service.
    QCOMPARE(m_server.Requests(QString(), QString(), "/Serv.php").size(), 0);
}

void TestConnectionFinder::HopwireIdFindsListedAddress_data()
{
    QTest::addColumn<QStringList>("failing"); // hosts whose probe answers 500
    QTest::addColumn<bool>("tunnelRequest");  // relay fields only from "request_tunnel"
    QTest::addColumn<QString>("result");
    // At most one of the two listed addresses answers in any row, so the result does not depend on
    // which of the parallel probes is faster. Only when both fail does the search move on to a
    // relay.
    QTest::newRow("interface answers") << QStringList{"127.0.0.3"} << false << "127.0.0.2|%1|5";
    QTest::newRow("external answers") << QStringList{"127.0.0.2"} << false << "127.0.0.3|%1|5";
    QTest::newRow("relay from server info") << QStringList{"127.0.0.2", "127.0.0.3"} << false << "127.0.0.4|%1|8";
    QTest::newRow("relay from a tunnel request") << QStringList{"127.0.0.2", "127.0.0.3"} << true << "127.0.0.5|%1|8";
}

void TestConnectionFinder::HopwireIdFindsListedAddress()
{
    QFETCH(QStringList, failing);
    QFETCH(bool, tunnelRequest);
    QFETCH(QString, result);
    for (const QString& host : failing)
        QVERIFY(Probe(host.toLatin1().constData(), 500));
    const QJsonObject server{{"serverID", "srv-1"},
                             {"interface", QJsonArray{QJsonObject{{"name", "eth0"}, {"ip", "127.0.0.2"}}}},
                             {"external", QJsonObject{{"ip", "127.0.0.3"}}},
                             {"ddns", "NULL"}};
    // Without relay fields in the server info the search has to ask for them with
    // "request_tunnel"; with them it must not ask.
    QJsonObject info = tunnelRequest
                           ? ServerInfo(server)
                           : ServerInfo(server, QJsonObject{{"relay_ip", "127.0.0.4"}, {"relay_port", m_port}});
    // The stages after the listed addresses need control_host: a reply with neither it nor an
    // address to try ends in error 211, see RelayFailures_data().
    info.insert("env", QJsonObject{{"control_host", QStringLiteral("127.0.0.1:%1").arg(m_port)}});
    QVERIFY(Relay(QJsonObject{{"command", "get_server_info"}, {"reply", info}, {"client_ip", "127.0.0.3"}}));
    // Installed for every row, so a missing tunnel request in the check below is the choice of the
    // search and not of the setup.
    QVERIFY(Relay(QJsonObject{
        {"command", "request_tunnel"},
        {"reply",
         QJsonObject{{"errno", 0}, {"service", QJsonObject{{"relay_ip", "127.0.0.5"}, {"relay_port", m_port}}}}}}));
    // No hole punching here: no echo site answers.
    ConnectionFinder finder;
    FoundConnection out;
    QVERIFY(finder.FindConnection("myserver", false, out));
    QCOMPARE(Text(out), result.arg(m_port));

    const QJsonArray relayCalls = m_server.Requests(QString(), QString(), "/Serv.php");
    // Guards the access to element 0 that follows.
    QVERIFY(relayCalls.size() >= 1);
    // Compares the raw bytes, so the order of the keys, the missing spaces and the newline at the
    // end are all part of what is checked.
    QCOMPARE(
        relayCalls[0].toObject().value("raw_body").toString(),
        QStringLiteral(
            "{\"command\":\"get_server_info\",\"id\":\"hollex_portal\",\"serverID\":\"myserver\",\"version\":1}\n"));
    bool askedTunnel = false;
    for (const QJsonValue& call : relayCalls)
        askedTunnel = askedTunnel || call.toObject().value("raw_body").toString().contains("request_tunnel");
    QCOMPARE(askedTunnel, tunnelRequest);
}

void TestConnectionFinder::RelayFailures_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<bool>("globalHost");
    QTest::addColumn<int>("error");
    // A plain errno is translated by the table that HopwireErrnoTable() checks: 4 gives 203, 9
    // gives 206 and an unknown one 200.
    QTest::newRow("errno 4 without sites") << QJsonObject{{"reply", QJsonObject{{"errno", 4}}}} << true << 203;
    QTest::newRow("errno 9") << QJsonObject{{"reply", QJsonObject{{"errno", 9}}}} << true << 206;
    QTest::newRow("unknown errno") << QJsonObject{{"reply", QJsonObject{{"errno", 77}}}} << true << 200;
    // A reply that is JSON but lacks a usable errno, or has fields of the wrong type, gives 211.
    // When no JSON reply arrives at all, the error is 101.
    QTest::newRow("no errno") << QJsonObject{{"reply", QJsonObject{{"server", 1}}}} << true << 211;
    QTest::newRow("sites not an array") << QJsonObject{{"reply", QJsonObject{{"errno", 4}, {"sites", "x"}}}} << true
                                        << 211;
    QTest::newRow("mistyped errno") << QJsonObject{{"reply", QJsonObject{{"errno", QJsonArray{1}}}}} << true << 211;
    QTest::newRow("html page") << QJsonObject{{"body", "<html>busy</html>"}} << true << 101;
    // The body alone would be a success with errno 0; the HTTP status has to be looked at first.
    QTest::newRow("http 500") << QJsonObject{{"reply", QJsonObject{{"errno", 0}}}, {"status", 500}} << true << 101;
    QTest::newRow("no global host configured") << QJsonObject{{"reply", QJsonObject{{"errno", 0}}}} << false << 101;
    // Here errno is 0 but the reply names no serverID, which counts as an unknown relay error.
    QTest::newRow("no server id")
        << QJsonObject{{"reply", QJsonObject{{"errno", 0}, {"server", QJsonObject{{"external", QJsonObject()}}}}}}
        << true << 200;
    QTest::newRow("no control host") << QJsonObject{{"reply", QJsonObject{{"errno", 0},
                                                                          {"server", QJsonObject{{"serverID", "s"}}}}}}
                                     << true << 211;
}

void TestConnectionFinder::RelayFailures()
{
    QFETCH(QJsonObject, rule);
    QFETCH(bool, globalHost);
    QFETCH(int, error);
    if (!globalHost)
        SetRelayGlobalHost(QString());
    // Added here because it is the same for all rows.
    rule.insert("command", "get_server_info");
    QVERIFY(Relay(rule));
    ConnectionFinder finder;
    FoundConnection out;
    QVERIFY(!finder.FindConnection("myserver", true, out));
    QCOMPARE(finder.GetError(), error);
    QVERIFY(out.ip.empty());
    // Exactly one request: a failure is not retried. Without a global host nothing may be sent at
    // all.
    QCOMPARE(m_server.Requests(QString(), QString(), "/Serv.php").size(), globalHost ? 1 : 0);
}

void TestConnectionFinder::SitesAskedInTurn()
{
    // Port 1 has no listener, so this site fails and the search must go on to the second one
    // instead of giving up.
    const QString unreachable = QStringLiteral("127.0.0.1:1");
    const QString second = QStringLiteral("127.0.0.2:%1").arg(m_port);
    QVERIFY(Relay(QJsonObject{{"command", "get_server_info"},
                              {"host", "127.0.0.1"},
                              {"reply", QJsonObject{{"errno", 4}, {"sites", QJsonArray{unreachable, second}}}}}));
    const QJsonObject server{{"serverID", "srv-1"}, {"external", QJsonObject{{"ip", "127.0.0.3"}}}};
    QVERIFY(Relay(QJsonObject{{"command", "get_server_info"}, {"host", "127.0.0.2"}, {"reply", ServerInfo(server)}}));
    ConnectionFinder finder;
    FoundConnection out;
    QVERIFY(finder.FindConnection("my-server-2", false, out));
    QCOMPARE(Text(out), QStringLiteral("127.0.0.3|%1|5").arg(m_port));

    // A site that answers errno 9 after the global errno 4: 206.
    QVERIFY(m_server.Reset());
    QVERIFY(Relay(QJsonObject{{"command", "get_server_info"},
                              {"host", "127.0.0.1"},
                              {"reply", QJsonObject{{"errno", 4}, {"sites", QJsonArray{second}}}}}));
    QVERIFY(Relay(
        QJsonObject{{"command", "get_server_info"}, {"host", "127.0.0.2"}, {"reply", QJsonObject{{"errno", 9}}}}));
    QVERIFY(!finder.FindConnection("my-server-2", false, out));
    // The errno of the site replaces the 203 that the global errno 4 would give by itself.
    QCOMPARE(finder.GetError(), 206);

    // A site without "errno" ends the list at once: 211.
    QVERIFY(m_server.Reset());
    // The same site is listed twice. If the search went on after the broken reply, the count below
    // would be 3; it must be 2, one for the global host and one for the site.
    QVERIFY(Relay(QJsonObject{{"command", "get_server_info"},
                              {"host", "127.0.0.1"},
                              {"reply", QJsonObject{{"errno", 4}, {"sites", QJsonArray{second, second}}}}}));
    QVERIFY(
        Relay(QJsonObject{{"command", "get_server_info"}, {"host", "127.0.0.2"}, {"reply", QJsonObject{{"x", 1}}}}));
    QVERIFY(!finder.FindConnection("my-server-2", false, out));
    QCOMPARE(finder.GetError(), 211);
    QCOMPARE(m_server.Requests(QString(), QString(), "/Serv.php").size(), 2);
}

void TestConnectionFinder::AbortDuringRelayRequest()
{
    QVERIFY(
        Relay(QJsonObject{{"command", "get_server_info"}, {"delay_ms", 30000}, {"reply", QJsonObject{{"errno", 0}}}}));
    ConnectionFinder finder;
    // FindConnection() blocks this function but runs an event loop, which is what lets the timer
    // fire on the same thread.
    QTimer::singleShot(300, &finder, [&finder] { finder.Abort(); });
    QElapsedTimer timer;
    timer.start();
    FoundConnection out;
    QVERIFY(!finder.FindConnection("myserver", false, out));
    // A freeze detector: unaborted, the search would wait for the relay's answer 30 s on.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    // 300 is the code for an aborted search; it must not be covered by the 101 of a failed
    // request.
    QCOMPARE(finder.GetError(), 300);
    QVERIFY(out.ip.empty());
    QVERIFY(!finder.IsRunning());
    // Abort outside a search does nothing.
    finder.Abort();
}

// The second call comes from a timer inside the event loop of the first, on the same object. It
// has to return false at once, leave its own result untouched, unlike an ordinary failure, and not
// disturb the first search, which still ends with its own 203.
void TestConnectionFinder::SecondSearchRefused()
{
    QVERIFY(
        Relay(QJsonObject{{"command", "get_server_info"}, {"delay_ms", 1000}, {"reply", QJsonObject{{"errno", 4}}}}));
    ConnectionFinder finder;
    // Starts false, so the test also fails if the timer never fires. The relay's delay of 1000 ms
    // keeps the first search open at 200 ms.
    bool refused = false;
    FoundConnection second{"kept", 7, 7};
    QTimer::singleShot(200, &finder, [&] {
        QVERIFY(finder.IsRunning());
        refused = !finder.FindConnection("127.0.0.1:1", false, second);
    });
    FoundConnection out;
    QVERIFY(!finder.FindConnection("myserver", false, out));
    QVERIFY(refused);
    QCOMPARE(second.ip, std::string("kept"));
    QCOMPARE(finder.GetError(), 203);
}

void TestConnectionFinder::HolePunchedTunnel()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    UlvoTestServer& server = rig.Server();
    // The rig brings its own server, so the relay host has to point there and not at m_server.
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    // The listed external address has no server behind it; only the tunnel answers.
    const QJsonObject info{{"errno", 0},
                           {"server", QJsonObject{{"serverID", "tarn-test-server"},
                                                  {"external", QJsonObject{{"ip", "127.0.0.6"}}},
                                                  {"udp_punch_port", 0}}},
                           {"service", QJsonObject{{"port", server.Port()}, {"ext_port", server.Port()}}},
                           {"env", QJsonObject{{"control_host", QStringLiteral("127.0.0.1:%1").arg(server.Port())}}}};
    QVERIFY(!server.Control("relay", QJsonObject{{"command", "get_server_info"}, {"reply", info}}).isNull());
    // The far end meets the punch once the echo site has seen both passes. The search
    // blocks this thread in local event loops, so the check runs on a timer and never
    // waits itself.
    bool peerAsked = false;
    QTimer meet;
    meet.setInterval(200);
    connect(&meet, &QTimer::timeout, &meet, [&] {
        // Lists the senders that the echo site has heard so far. With fewer than two entries the
        // next tick asks again.
        const QJsonArray seen =
            server.Control("echo-seen", QJsonObject{{"port", rig.EchoSitePort()}}).toObject().value("seen").toArray();
        if (seen.size() < 2)
            return;
        // Stopped before the command goes out, so the far end is told to meet only once.
        meet.stop();
        // The first sender's port is the one the punch appears under from outside, so that is
        // where the far end has to send its packets.
        rig.PeerCommand("rendezvous 127.0.0.1 " + QByteArray::number(seen[0].toObject().value("port").toInt()));
        peerAsked = true;
    });
    meet.start();
    ConnectionFinder finder;
    FoundConnection out;
    QVERIFY(finder.FindConnection("tarn-test-server", false, out));
    QVERIFY(peerAsked);
    QCOMPARE(out.ip, std::string("127.0.0.1"));
    QCOMPARE(out.method, int(CONN_METHOD_HOPWIRE_PUNCH));
    // The port is the local end of the tunnel. A direct connection would show the server's own
    // port instead.
    QVERIFY(out.port > 0 && out.port != server.Port());
    // The probe went through the tunnel to the server.
    QCOMPARE(server.Requests(QString(), QString(), "/webman/pingpong.cgi").size(), 1);
    int status = 0;
    int port = 0;
    HolePunchingMgr::Instance()->GetStatus(status, port);
    // Status 2 means that the tunnel stands, 1 that the punch is still under way. The tunnel
    // outlives the search, since the caller is to connect through the port it got.
    QCOMPARE(status, 2);
    QCOMPARE(port, out.port);
    // The manager is a single shared instance. A tunnel left open would carry its status into the
    // next test, which waits for status 1.
    HolePunchingMgr::Instance()->Disconnect();
}

void TestConnectionFinder::AbortDuringHolePunching()
{
    PunchRig rig;
    // The echo site stays silent: the punch waits in its setup.
    QVERIFY2(rig.Start(false), rig.ErrorText());
    UlvoTestServer& server = rig.Server();
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    // Lists no address at all, so there is nothing to probe and the search gets to hole punching
    // quickly.
    const QJsonObject info{{"errno", 0},
                           {"server", QJsonObject{{"serverID", "tarn-test-server"}, {"external", QJsonObject()}}}};
    QVERIFY(!server.Control("relay", QJsonObject{{"command", "get_server_info"}, {"reply", info}}).isNull());
    ConnectionFinder finder;
    QElapsedTimer timer;
    QTimer abortWhenPunching;
    abortWhenPunching.setInterval(100);
    // Waits for status 1 instead of a fixed time, so the abort cannot hit the relay request, which
    // AbortDuringRelayRequest() covers. The clock starts with the abort and leaves out the earlier
    // stages.
    connect(&abortWhenPunching, &QTimer::timeout, &abortWhenPunching, [&] {
        int status = 0;
        int port = 0;
        HolePunchingMgr::Instance()->GetStatus(status, port);
        if (status == 1) {
            abortWhenPunching.stop();
            timer.start();
            finder.Abort();
        }
    });
    abortWhenPunching.start();
    FoundConnection out;
    QVERIFY(!finder.FindConnection("tarn-test-server", false, out));
    // Only a started clock proves that punching was reached and the abort sent; the search could
    // also have failed earlier.
    QVERIFY(timer.isValid());
    // A freeze detector: an unseen abort would wait out the punch's setup deadline (30 s).
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(finder.GetError(), 300);
    HolePunchingMgr::Instance()->Disconnect();
}

int RunConnectionFinderTests(int argc, char** argv)
{
    TestConnectionFinder test;
    return RunTestObject(&test, argc, argv);
}

#include "TestConnectionFinder.moc"
