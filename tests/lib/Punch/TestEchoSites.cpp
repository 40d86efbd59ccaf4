// Echo packets and the echo-site exchange, both ways against the test server's own
// implementation of the echo site.
#include "UlvoRefusedPort.h"
#include "UlvoTestRunner.h"
#include "PunchRig.h"
#include "lib/Punch/EchoPacket.h"
#include "lib/Punch/EchoSites.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QUdpSocket>
#include <QtTest>

#include <arpa/inet.h>

#include <cstring>

using namespace LibPunch;

namespace {
// A setup clock for the exchange alone.
class TestDeadline : public PunchDeadline
{
public:
    // The clock starts in the constructor, so the limit covers whatever a test does between
    // creating the deadline and passing it on.
    explicit TestDeadline(qint64 limitMs) : m_limitMs(limitMs) { m_timer.start(); }
    // Stop is looked at before the time, so a deadline both stopped and overrun reports
    // PUNCH_CODE_STOPPED. A true result leaves code as it was; an earlier code is not cleared.
    bool Within() override
    {
        if (m_stop) {
            code = PUNCH_CODE_STOPPED;
            return false;
        }
        if (m_timer.elapsed() >= m_limitMs) {
            code = PUNCH_CODE_DEADLINE;
            return false;
        }
        return true;
    }
    int64_t RemainingMs() override
    {
        const qint64 left = m_limitMs - m_timer.elapsed();
        // Never returns 0: with a limit of 1500 and 1500 ms elapsed, left is 0 and the result is
        // -1, at the same moment Within starts to refuse.
        return left > 0 ? left : -1;
    }
    bool StopRequested() const override { return m_stop; }
    void SetCode(int value) override { code = value; }
    void Stop() { m_stop = true; }
    // Starts as PUNCH_CODE_NONE and is written by Within and SetCode only. Stop does not touch it,
    // so PUNCH_CODE_STOPPED shows that the code under test really asked.
    int code = PUNCH_CODE_NONE;

private:
    QElapsedTimer m_timer;
    qint64 m_limitMs;
    // Atomic because ExchangeStops sets it from a second thread while the exchange is reading it.
    std::atomic<bool> m_stop{false};
};

// A packet that the encoder refuses comes back as an empty array, which the size check in
// PacketRoundTrip turns into a failure.
QByteArray Bytes(const EchoPacket& packet)
{
    unsigned char out[kEchoPacketSize];
    if (!EncodeEchoPacket(packet, out))
        return QByteArray();
    return QByteArray(reinterpret_cast<char*>(out), kEchoPacketSize);
}

// Binding to port 0 lets the system choose the port. The probe closes on return, which frees the
// number for the exchange to use as its local port.
quint16 FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}
}

class TestEchoSites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void PacketRoundTrip_data();
    void PacketRoundTrip();
    void PacketRefused_data();
    void PacketRefused();
    void SiteReply_data();
    void SiteReply();
    void QueryAgainstRelay_data();
    void QueryAgainstRelay();
    void QueryOutsideDeadline();
    void ExchangeFindsPeer_data();
    void ExchangeFindsPeer();
    void ExchangeWithoutAnswer();
    void ExchangeStops();
    void OpeningDatagram();

private:
    PunchRig m_rig;
};

void TestEchoSites::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so they can use m_rig without
    // checking it again. The rig and its server stay the same for every row.
    QVERIFY2(m_rig.Start(), m_rig.ErrorText());
}

void TestEchoSites::PacketRoundTrip_data()
{
    QTest::addColumn<QByteArray>("serverId");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("short id encrypted") << QByteArray("tarn-01") << true;
    QTest::newRow("short id in clear") << QByteArray("tarn-01") << false;
    QTest::newRow("empty id") << QByteArray() << true;
    QTest::newRow("id of 112 bytes") << QByteArray(112, 'q') << true;
    QTest::newRow("id of 127 bytes in clear") << QByteArray(127, 'r') << false;
}

void TestEchoSites::PacketRoundTrip()
{
    QFETCH(QByteArray, serverId);
    QFETCH(bool, encrypted);
    EchoPacket request = MakeEchoRequest(serverId.toStdString());
    QCOMPARE(request.flags, kEchoFlagEncrypted);
    QCOMPARE(request.kind, kEchoKindRequest);
    // The nonces are random, so only their range can be checked: 0 to 32767, which is 15 bits.
    QVERIFY(request.nonce1 <= 32767 && request.nonce2 <= 32767 && request.nonce3 <= 32767);
    // Cleared only after the checks above, which cover the defaults of a new request. The encoder
    // reads the flag, so this must also come before Bytes.
    if (!encrypted)
        request.flags = 0;
    const QByteArray wire = Bytes(request);
    QCOMPARE(wire.size(), kEchoPacketSize);
    QCOMPARE(uchar(wire[0]), uchar(2));
    // The payload starts at byte 20: 148 bytes less the 128 of the payload. The empty id is left
    // out because a QByteArray contains the empty array at any place, so the check would fail for
    // it.
    if (encrypted && !serverId.isEmpty())
        QVERIFY(!wire.mid(20).contains(serverId));
    EchoPacket decoded;
    QVERIFY(DecodeEchoPacket(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size(), decoded));
    // Only the first length bytes of the payload count as the id; what fills the rest up to 128 is
    // not compared.
    QCOMPARE(int(decoded.length), serverId.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(decoded.payload), decoded.length), serverId);
}

void TestEchoSites::PacketRefused_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    // offset -1: cut to size; otherwise one byte at offset changed.
    QTest::newRow("shorter than 148") << -1 << 147;
    QTest::newRow("checksum changed") << 11 << kEchoPacketSize;
    QTest::newRow("nonce changed, so the cipher key") << 15 << kEchoPacketSize;
    // The id tarn-01 fills bytes 20 to 26, so byte 25 lies inside it and is not mere padding.
    QTest::newRow("payload changed") << 25 << kEchoPacketSize;
    QTest::newRow("length above 128") << 8 << kEchoPacketSize;
}

void TestEchoSites::PacketRefused()
{
    QFETCH(int, offset);
    QFETCH(int, size);
    // Fixed nonces: with random ones a changed nonce could, once in 65,536 runs, still
    // meet the 16-bit checksum.
    EchoPacket request = MakeEchoRequest("tarn-01");
    // Set before encoding, since the nonces feed the cipher key and the checksum has to match
    // them.
    request.nonce1 = 1201;
    request.nonce2 = 2302;
    request.nonce3 = 3403;
    QByteArray wire = Bytes(request);
    // Byte 8 is the high byte of the length. Setting it to 1 makes 263 out of 7, while the other
    // rows flip a single bit of their byte.
    if (offset == 8)
        wire[8] = char(1); // 256 + 7
    else if (offset >= 0)
        wire[offset] = char(wire[offset] ^ 0x40);
    // Only the row with offset -1 loses a byte here; for the others size is the full packet and
    // nothing is cut.
    wire.truncate(size);
    EchoPacket decoded;
    QVERIFY(!DecodeEchoPacket(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size(), decoded));
}

void TestEchoSites::SiteReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("sites");
    QTest::newRow("two sites") << QByteArray(R"({"errno":0,"sites":["127.0.0.2","127.0.0.4"],"port":7})") << 0
                               << QStringList{"127.0.0.2:7", "127.0.0.4:7"};
    QTest::newRow("numbers among the sites are skipped")
        << QByteArray(R"({"errno":0,"sites":[5,"127.0.0.2",{}],"port":9})") << 0 << QStringList{"127.0.0.2:9"};
    // A missing list counts as an empty one and succeeds, while a list of the wrong type, as in
    // the object row below, refuses the whole reply.
    QTest::newRow("no sites member") << QByteArray(R"({"errno":0,"port":9})") << 0 << QStringList();
    QTest::newRow("errno as a string") << QByteArray(R"({"errno":"0","sites":[],"port":9})") << -1 << QStringList();
    QTest::newRow("errno missing") << QByteArray(R"({"sites":[],"port":9})") << -1 << QStringList();
    QTest::newRow("errno not zero") << QByteArray(R"({"errno":3,"sites":[],"port":9})") << -1 << QStringList();
    QTest::newRow("port as a string") << QByteArray(R"({"errno":0,"sites":[],"port":"9"})") << -1 << QStringList();
    QTest::newRow("sites an object") << QByteArray(R"({"errno":0,"sites":{},"port":9})") << -1 << QStringList();
    QTest::newRow("not json") << QByteArray("<html>busy</html>") << -1 << QStringList();
}

void TestEchoSites::SiteReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    QFETCH(QStringList, sites);
    std::vector<EchoSite> parsed;
    QCOMPARE(ParseEchoSiteReply(body.toStdString(), parsed), result);
    QStringList got;
    for (const EchoSite& site : parsed)
        got << QString::fromStdString(site.ip) + ':' + QString::number(site.port);
    // Compared for refused replies too: their rows expect no sites, so a refusal must leave the
    // vector empty.
    QCOMPARE(got, sites);
}

void TestEchoSites::QueryAgainstRelay_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<int>("code");
    QTest::newRow("list answered") << QJsonObject() << int(PUNCH_CODE_NONE);
    // The status is not looked at: the body decides.
    QTest::newRow("HTTP 500 without a list")
        << QJsonObject{{"status", 500}, {"reply", QJsonObject{{"errno", 0}}}} << int(PUNCH_CODE_HTTP_REPLY);
    QTest::newRow("HTML page") << QJsonObject{{"body", "<html>maintenance</html>"}} << int(PUNCH_CODE_HTTP_REPLY);
}

void TestEchoSites::QueryAgainstRelay()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, code);
    UlvoTestServer& server = m_rig.Server();
    // The empty rule of the first row installs nothing, so the relay gives its usual answer.
    if (!rule.isEmpty()) {
        rule.insert("command", "get_echo_list");
        rule.insert("count", 1);
        QVERIFY(!server.Control("relay", rule).isNull());
    }
    // The server is shared by the rows and its log keeps growing, so the test compares against the
    // count from before its own query.
    const int before = server.Requests(QString(), QString(), "/Serv.php").size();
    TestDeadline deadline(10000);
    std::vector<EchoSite> sites;
    const int result = QueryEchoSites(deadline, m_rig.Target().relayUrl, sites);
    QCOMPARE(deadline.code, code);
    QCOMPARE(result, code == PUNCH_CODE_NONE ? 0 : -1);
    const QJsonArray requests = server.Requests(QString(), QString(), "/Serv.php");
    // Exactly one more request, also in the rows that fail: a bad reply must not lead to a second
    // try.
    QCOMPARE(requests.size(), before + 1);
    // Compared as raw text and not as parsed JSON, so a change in the line breaks or the member
    // order fails the test as well.
    QCOMPARE(requests.last().toObject().value("raw_body").toString(),
             QStringLiteral("{\n\"version\":\"1\",\n\"command\":\"get_echo_list\"\n}\n"));
    if (code == PUNCH_CODE_NONE) {
        QCOMPARE(int(sites.size()), 1);
        QCOMPARE(QString::fromStdString(sites.front().ip), QStringLiteral("127.0.0.2"));
        QCOMPARE(int(sites.front().port), int(m_rig.EchoSitePort()));
    }
}

void TestEchoSites::QueryOutsideDeadline()
{
    std::vector<EchoSite> sites;
    // With a limit of 0 the elapsed time has reached it from the start, so the first call of
    // Within already refuses.
    TestDeadline passed(0);
    QCOMPARE(QueryEchoSites(passed, m_rig.Target().relayUrl, sites), -1);
    QCOMPARE(passed.code, int(PUNCH_CODE_DEADLINE));
    TestDeadline stopped(10000);
    // Stopped with ten seconds left, so the stop alone can explain the refusal.
    stopped.Stop();
    QCOMPARE(QueryEchoSites(stopped, m_rig.Target().relayUrl, sites), -1);
    QCOMPARE(stopped.code, int(PUNCH_CODE_STOPPED));
    // Nothing listens on the port, nor can while the test holds it: the request fails.
    const UlvoRefusedPort refused;
    QVERIFY(refused.Port() != 0);
    TestDeadline unreachable(10000);
    QCOMPARE(QueryEchoSites(unreachable,
                            QStringLiteral("http://127.0.0.1:%1/Serv.php").arg(refused.Port()).toStdString(), sites),
             -1);
    QCOMPARE(unreachable.code, int(PUNCH_CODE_HTTP_REQUEST));
}

void TestEchoSites::ExchangeFindsPeer_data()
{
    QTest::addColumn<QJsonArray>("before");
    QTest::addColumn<bool>("plain");
    QTest::newRow("valid reply") << QJsonArray() << false;
    QTest::newRow("reply in clear") << QJsonArray() << true;
    // None of these may end the exchange or be taken for the answer: it has to read on until the
    // valid reply arrives.
    QTest::newRow("bad datagrams first are ignored")
        << QJsonArray{"short", "long", "foreign", "wrong-kind", "wrong-checksum"} << false;
}

void TestEchoSites::ExchangeFindsPeer()
{
    QFETCH(QJsonArray, before);
    QFETCH(bool, plain);
    UlvoTestServer& server = m_rig.Server();
    const QJsonObject site{{"host", "127.0.0.2"},
                           {"before", before},
                           {"plain", plain},
                           {"reply", QJsonObject{{"ip", "127.0.0.7"}, {"port", 40123}}}};
    // A failed command or a missing port turns into 0 through the JSON conversions, which the next
    // line catches.
    const quint16 sitePort = static_cast<quint16>(server.Control("echo-site", site).toObject().value("port").toInt());
    QVERIFY(sitePort != 0);
    const quint16 localPort = FreeUdpPort();
    TestDeadline deadline(10000);
    sockaddr_in peer{};
    QCOMPARE(EchoExchange(deadline, peer, localPort, {EchoSite{"127.0.0.2", sitePort}}, "tarn-exchange", false), 0);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    QCOMPARE(QString(text), QStringLiteral("127.0.0.7"));
    // The peer's port is in network byte order. Without ntohs a little-endian machine would see
    // 48028 for 40123.
    QCOMPARE(int(ntohs(peer.sin_port)), 40123);
    // The site read our encrypted request: it saw the server id and our port.
    const QJsonArray seen =
        server.Control("echo-seen", QJsonObject{{"port", sitePort}}).toObject().value("seen").toArray();
    // One site gets one request, even when bad datagrams arrive before the reply.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().toObject().value("server_id").toString(), QStringLiteral("tarn-exchange"));
    QCOMPARE(seen.first().toObject().value("port").toInt(), int(localPort));
}

void TestEchoSites::ExchangeWithoutAnswer()
{
    // Only bad datagrams come back, so the wait ends at the deadline.
    const QJsonObject site{{"host", "127.0.0.2"}, {"before", QJsonArray{"short", "wrong-kind"}}};
    const quint16 sitePort =
        static_cast<quint16>(m_rig.Server().Control("echo-site", site).toObject().value("port").toInt());
    TestDeadline deadline(1500);
    sockaddr_in peer{};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(EchoExchange(deadline, peer, FreeUdpPort(), {EchoSite{"127.0.0.2", sitePort}}, "tarn", false), -1);
    // Two limits can end the wait, the exchange's own receive wait or the deadline, and which
    // comes first is left open.
    QVERIFY2(deadline.code == PUNCH_CODE_ECHO_RECEIVE || deadline.code == PUNCH_CODE_DEADLINE,
             qPrintable(QString::number(deadline.code)));
    // Well below the 1500 ms limit to allow for an earlier receive limit, yet long enough to show
    // that a bad datagram did not end the wait at once.
    QVERIFY(timer.elapsed() >= 1000);
    // No site at all: nothing is sent and the wait still ends.
    TestDeadline empty(1200);
    QCOMPARE(EchoExchange(empty, peer, FreeUdpPort(), {}, "tarn", false), -1);
    QVERIFY(empty.code == PUNCH_CODE_ECHO_RECEIVE || empty.code == PUNCH_CODE_DEADLINE);
}

void TestEchoSites::ExchangeStops()
{
    TestDeadline deadline(60000);
    std::thread stopper([&deadline] {
        // The pause lets the exchange get into its wait first, so the test covers a stop seen
        // while waiting and not one seen on entry.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        deadline.Stop();
    });
    QElapsedTimer timer;
    timer.start();
    sockaddr_in peer{};
    // Without sites no answer can arrive, which leaves the stop or the deadline to end the call.
    QCOMPARE(EchoExchange(deadline, peer, FreeUdpPort(), {}, "tarn", false), -1);
    stopper.join();
    QCOMPARE(deadline.code, int(PUNCH_CODE_STOPPED));
    // A freeze detector: unstopped, the exchange would run to its 60 s deadline.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void TestEchoSites::OpeningDatagram()
{
    // The server's known address gets one empty datagram before the echo requests.
    QUdpSocket server;
    QVERIFY(server.bind(QHostAddress(QHostAddress::LocalHost), 0));
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(server.localPort());
    inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
    // Kept short because nothing will answer; the result of the exchange is not looked at, only
    // the datagram it sent.
    TestDeadline deadline(300);
    EchoExchange(deadline, peer, FreeUdpPort(), {}, "tarn", true);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), 5000);
    // Qt gives -1 when no datagram is waiting, so 0 means that one did arrive and was empty.
    QCOMPARE(server.pendingDatagramSize(), qint64(0));
}

int RunEchoSiteTests(int argc, char** argv)
{
    TestEchoSites test;
    return RunTestObject(&test, argc, argv);
}

#include "TestEchoSites.moc"
