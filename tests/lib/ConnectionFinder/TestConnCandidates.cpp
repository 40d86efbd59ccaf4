// Candidates from typed text and from relay replies, with the name resolver faked,
// and the relay errno table.
#include "UlvoTestRunner.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/ConnectionFinder/ConnCandidates.h"
#include "lib/ConnectionFinder/ConnectionFinder.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

// "a.b.c.d" and IPv6 texts resolve to themselves; names listed here to their
// addresses; anything else is not found.
int FakeResolve(const std::string& name, std::vector<ResolvedAddress>& out, int& systemError)
{
    // The listed addresses come from the ranges reserved for documentation, so they belong to no
    // real host.
    static const std::map<std::string, std::vector<std::string>> names = {
        {"nas.example.net", {"203.0.113.7", "2001:db8::7"}},
        {"ddns.example.net", {"198.51.100.9"}},
        {"relay.example.net", {"192.0.2.44"}},
    };
    systemError = 0;
    std::vector<std::string> texts;
    const auto found = names.find(name);
    if (found != names.end())
        texts = found->second;
    else
        texts = {name};
    for (const std::string& text : texts) {
        ResolvedAddress address;
        // Sized for IPv6; an IPv4 address fills only the first 4 bytes, and the assign below
        // copies just those.
        unsigned char bytes[16];
        if (inet_pton(AF_INET, text.c_str(), bytes) == 1) {
            address.family = AF_INET;
            address.bytes.assign(bytes, bytes + 4);
        } else if (inet_pton(AF_INET6, text.c_str(), bytes) == 1) {
            address.family = AF_INET6;
            address.bytes.assign(bytes, bytes + 16);
        } else {
            return EAI_NONAME;
        }
        out.push_back(address);
    }
    return 0;
}

// Parses a JSON fixture. A text that does not parse ends the whole run through qFatal, because it
// is a mistake in the test data and not a test result.
Json::Value J(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

// Writes each candidate as ip|port|method in list order, so a comparison checks the order as well
// as the content. An empty list gives an empty string, which the tables use for "no candidates".
QString Describe(const ConnCandidateList& list)
{
    QStringList parts;
    for (const ConnCandidate& candidate : list)
        parts << QStringLiteral("%1|%2|%3")
                     .arg(QString::fromStdString(candidate.ip))
                     .arg(candidate.port)
                     .arg(candidate.method);
    return parts.join(QLatin1Char(' '));
}

}

class TestConnCandidates : public QObject
{
    Q_OBJECT
private slots:
    // The resolver is a global setting, so the fake stays in force for the whole suite. A test
    // that swaps it has to put FakeResolve back.
    void initTestCase() { SetNameResolver(&FakeResolve); }
    void cleanupTestCase() { SetNameResolver({}); }

    void Literals_data();
    void Literals();
    void NameAndPort_data();
    void NameAndPort();
    void ResolveNameKeepsPort443Unresolved();
    void ResolveNameFails();
    void FromServerInfo_data();
    void FromServerInfo();
    void RelayCandidates_data();
    void RelayCandidates();
    void HopwireErrnoTable_data();
    void HopwireErrnoTable();
};

void TestConnCandidates::Literals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("candidates"); // empty: both parsers refuse

    QTest::newRow("private v4 typed") << "172.31.0.9" << true << "172.31.0.9|5001|1";
    QTest::newRow("public v4 typed") << "172.32.0.9" << true << "172.32.0.9|5001|2";
    QTest::newRow("loopback counts as public") << "127.0.0.1" << true << "127.0.0.1|5001|2";
    QTest::newRow("listed private") << "192.168.1.20" << false << "192.168.1.20|5001|4";
    QTest::newRow("listed public") << "8.8.8.8" << false << "8.8.8.8|5001|5";
    // Port 0 is replaced by the default of 5001 that Literals() passes in.
    QTest::newRow("port zero means none") << "10.0.0.5:0" << true << "10.0.0.5|5001|1";
    QTest::newRow("port given") << "192.168.1.20:8080" << true << "192.168.1.20|8080|1";
    // The parts are read as decimal: 010 is 10, not octal 8.
    QTest::newRow("leading zeros printed plain") << "010.001.1.1" << true << "10.1.1.1|5001|1";
    // 65535 is the largest 16-bit port, so this is the first value that must be refused.
    QTest::newRow("port too large") << "1.2.3.4:65536" << true << "";
    QTest::newRow("port not a number") << "1.2.3.4:80x" << true << "";
    // fd00::1 lies in the unique local block fc00::/7 and counts as private. Addresses are printed
    // with all eight groups, without "::" or leading zeros.
    QTest::newRow("v6 unique local bracketed") << "[fd00::1]:8443" << true << "fd00:0:0:0:0:0:0:1|8443|1";
    QTest::newRow("v6 link-local is public") << "fe80::1" << true << "fe80:0:0:0:0:0:0:1|5001|2";
    QTest::newRow("v6 zone refused") << "fe80::1%3" << true << "";
    // The dotted tail turns into two hex groups: 192.168 is c0 a8 and 1.2 is 01 02, printed as
    // 102. The address is classed as IPv6, so the private IPv4 address inside it does not matter
    // and the method is 5.
    QTest::newRow("v6 dotted tail") << "::ffff:192.168.1.2" << false << "0:0:0:0:0:ffff:c0a8:102|5001|5";
    QTest::newRow("v6 documentation public") << "[2001:db8::5]:5001" << true << "2001:db8:0:0:0:0:0:5|5001|2";
    // Made of hex digits only, but without a colon. It has to stay free for use as a server name,
    // so neither parser may take it.
    QTest::newRow("cafe is a name") << "cafe" << true << "";
    QTest::newRow("deadbeef is a name") << "deadbeef" << true << "";
    QTest::newRow("cafe::1 is v6") << "cafe::1" << true << "cafe:0:0:0:0:0:0:1|5001|2";
    QTest::newRow("v6 of 128 characters") << QString(128, QLatin1Char('1')) << true << "";
}

void TestConnCandidates::Literals()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(QString, candidates);
    ConnCandidateList list;
    // Both parsers run on every text and add to the same list, so a text that both accepted would
    // appear twice and fail the comparison.
    const int v4 = ResolveIPv4(text.toStdString(), 5001, typed, list);
    const int v6 = ResolveIPv6(text.toStdString(), 5001, typed, list);
    QCOMPARE(Describe(list), candidates);
    QCOMPARE(v4 == 0 || v6 == 0, !candidates.isEmpty());
}

void TestConnCandidates::NameAndPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("port");
    QTest::newRow("no colon keeps port") << "myserver" << 0 << "myserver" << 5000u;
    QTest::newRow("with port") << "nas.example.net:5001" << 0 << "nas.example.net" << 5001u;
    // The splitter only reads the number, so 70000 passes here although it is no valid port. The
    // literal parsers, in contrast, refuse 65536.
    QTest::newRow("no range test") << "host:70000" << 0 << "host" << 70000u;
    QTest::newRow("empty port") << "host:" << -1 << "" << 5000u;
    QTest::newRow("bad port") << "host:12a" << -1 << "" << 5000u;
    QTest::newRow("second colon") << "host:1:2" << -1 << "" << 5000u;
}

void TestConnCandidates::NameAndPort()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, name);
    QFETCH(uint, port);
    std::string gotName;
    // A preset that must survive: the port stays 5000 when the text has none and also when parsing
    // fails. On failure the name must stay empty too.
    unsigned int gotPort = 5000;
    QCOMPARE(GetNameAndPort(text.toStdString(), gotName, gotPort), result);
    QCOMPARE(QString::fromStdString(gotName), name);
    QCOMPARE(gotPort, port);
}

// With port 443 the name itself becomes the candidate, although FakeResolve could turn it into
// 192.0.2.44. With another port each address found becomes one candidate, in the resolver's order,
// appended behind what the list already holds.
void TestConnCandidates::ResolveNameKeepsPort443Unresolved()
{
    ConnCandidateList list;
    QCOMPARE(ResolveName("relay.example.net", 443, CONN_METHOD_HOPWIRE_RELAY, list), 0);
    QCOMPARE(Describe(list), QStringLiteral("relay.example.net|443|8"));
    QCOMPARE(ResolveName("nas.example.net", 5001, CONN_METHOD_DOMAIN, list), 0);
    QCOMPARE(Describe(list), QStringLiteral("relay.example.net|443|8 203.0.113.7|5001|3 2001:db8::7|5001|3"));
}

void TestConnCandidates::ResolveNameFails()
{
    ConnCandidateList list;
    QCOMPARE(ResolveName("no such name", 5000, CONN_METHOD_DOMAIN, list), -1);
    QVERIFY(list.empty());
    // Entries of another family are skipped; the lookup still succeeded.
    SetNameResolver([](const std::string&, std::vector<ResolvedAddress>& out, int&) {
        ResolvedAddress other;
        other.family = AF_UNIX;
        out.push_back(other);
        // The family fits but there are no address bytes. Reading 4 bytes from the empty vector
        // would run past its end, so this entry has to be skipped as well.
        ResolvedAddress shortV4;
        shortV4.family = AF_INET;
        out.push_back(shortV4);
        return 0;
    });
    QCOMPARE(ResolveName("odd", 5000, CONN_METHOD_DOMAIN, list), 0);
    QVERIFY(list.empty());
    // The tests that follow resolve their names through the fake.
    SetNameResolver(&FakeResolve);
}

void TestConnCandidates::FromServerInfo_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("clientIp");
    QTest::addColumn<bool>("https");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("candidates");

    // Interface addresses take port 5555, while the ddns name and the external addresses take
    // ext_port 6000. The ppp0 interface and the ipv6 entry without "address" yield no candidate.
    // Methods are 4 for a private address, 5 for a public one and 6 for ddns.
    const char* full = R"({"errno":0,
        "service":{"port":5555,"ext_port":6000},
        "server":{"serverID":"s1","ddns":"ddns.example.net",
                  "external":{"ip":"203.0.113.1","ipv6":[{"address":"2001:db8::1"},{"other":1}]},
                  "interface":[{"name":"eth0","ip":"192.168.1.2","ipv6":[{"address":"fd00::2"}]},
                               {"name":"ppp0","ip":"10.9.9.9"},
                               {"name":"eth1","ip":"8.8.4.4"}]}})";
    // The client address equals the external ip, which means that client and server share a
    // network, so the interface addresses are listed, and listed first.
    QTest::newRow("same network: interfaces, ddns, externals")
        << full << "203.0.113.1" << false << 0
        << "192.168.1.2|5555|4 fd00:0:0:0:0:0:0:2|5555|4 8.8.4.4|5555|5 198.51.100.9|6000|6 "
           "203.0.113.1|6000|5 2001:db8:0:0:0:0:0:1|6000|5";
    QTest::newRow("no client address counts as same network")
        << full << "" << false << 0
        << "192.168.1.2|5555|4 fd00:0:0:0:0:0:0:2|5555|4 8.8.4.4|5555|5 198.51.100.9|6000|6 "
           "203.0.113.1|6000|5 2001:db8:0:0:0:0:0:1|6000|5";
    QTest::newRow("other network: no interfaces")
        << full << "198.18.0.1" << false << 0 << "198.51.100.9|6000|6 203.0.113.1|6000|5 2001:db8:0:0:0:0:0:1|6000|5";
    // An ext_port of 0 counts as "same as port", so the external address gets 5555.
    QTest::newRow("zero ext_port follows port")
        << R"({"service":{"port":5555,"ext_port":0},"server":{"external":{"ip":"203.0.113.1"}}})"
        << "x" << false << 0 << "203.0.113.1|5555|5";
    // Unlike a zero, a missing ext_port does not follow port: the external address gets the
    // default, which is 5001 with https and 5000 without.
    QTest::newRow("no ext_port keeps the default")
        << R"({"service":{"port":5555},"server":{"external":{"ip":"203.0.113.1"}}})"
        << "x" << true << 0 << "203.0.113.1|5001|5";
    // There is no external ip to compare the client with, so the interface is listed. The text
    // "NULL" stands for no ddns name, and without "service" the default port 5000 applies.
    QTest::newRow("no external: same network")
        << R"({"server":{"interface":[{"name":"eth0","ip":"10.0.0.2"}],"ddns":"NULL"}})"
        << "198.18.0.1" << false << 0 << "10.0.0.2|5000|4";
    QTest::newRow("private external keeps its class") << R"({"server":{"external":{"ip":"10.1.1.1"}}})"
                                                      << "10.1.1.1" << false << 0 << "10.1.1.1|5000|4";
    QTest::newRow("nothing usable") << R"({"errno":0,"server":{"ddns":"NULL"}})"
                                    << "" << false << -1 << "";
    QTest::newRow("no server") << R"({"service":{"port":1}})"
                               << "" << false << -1 << "";
    // A name that does not resolve costs only its own candidate; the call still succeeds with the
    // rest.
    QTest::newRow("unresolvable ddns skipped")
        << R"({"server":{"ddns":"gone.example.net","external":{"ip":"203.0.113.1"}}})"
        << "" << false << 0 << "203.0.113.1|5000|5";
    // A port that is an object makes the whole reply invalid, even though the external ip is
    // usable. A number written as text, as in the next row, is converted.
    QTest::newRow("mistyped port drops the reply")
        << R"({"service":{"port":{"a":1}},"server":{"external":{"ip":"203.0.113.1"}}})"
        << "" << false << -1 << "";
    QTest::newRow("port as text") << R"({"service":{"port":"5050"},"server":{"interface":[{"ip":"10.0.0.3"}]}})"
                                  << "" << false << 0 << "10.0.0.3|5050|4";
}

void TestConnCandidates::FromServerInfo()
{
    QFETCH(QString, reply);
    QFETCH(QString, clientIp);
    QFETCH(bool, https);
    QFETCH(int, result);
    QFETCH(QString, candidates);
    ConnCandidateList list;
    // The byte array from toUtf8() lives until the end of the statement, so the pointer handed to
    // J() stays valid while it parses.
    QCOMPARE(GetConnectionList(J(reply.toUtf8().constData()), clientIp.toStdString(), https, list), result);
    QCOMPARE(Describe(list), candidates);
}

void TestConnCandidates::RelayCandidates_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("candidates");
    // The dualstack name resolves to 192.0.2.44. The relay_ip beside it is ignored and is not
    // added as a second candidate either.
    QTest::newRow("dualstack preferred")
        << R"({"service":{"relay_dualstack":"relay.example.net","relay_ip":"192.0.2.1","relay_port":8080}})" << 0
        << "192.0.2.44|8080|8";
    QTest::newRow("relay ip") << R"({"service":{"relay_ip":"192.0.2.1","relay_port":8080}})" << 0 << "192.0.2.1|8080|8";
    // The relay list follows the rule of ResolveName(): with port 443 the name is kept as it is.
    QTest::newRow("port 443 unresolved")
        << R"({"errno":0,"service":{"relay_dualstack":"relay.example.net","relay_port":443}})" << 0
        << "relay.example.net|443|8";
    QTest::newRow("no port") << R"({"service":{"relay_ip":"192.0.2.1"}})" << -1 << "";
    QTest::newRow("no host") << R"({"service":{"relay_port":80}})" << -1 << "";
    QTest::newRow("no service") << R"({"errno":0})" << -1 << "";
    QTest::newRow("unresolvable") << R"({"service":{"relay_ip":"bad host","relay_port":80}})" << -1 << "";
    QTest::newRow("mistyped port") << R"({"service":{"relay_ip":"192.0.2.1","relay_port":[1]}})" << -1 << "";
}

void TestConnCandidates::RelayCandidates()
{
    QFETCH(QString, reply);
    QFETCH(int, result);
    QFETCH(QString, candidates);
    ConnCandidateList list;
    QCOMPARE(GetRelayConnectionList(J(reply.toUtf8().constData()), list), result);
    QCOMPARE(Describe(list), candidates);
}

void TestConnCandidates::HopwireErrnoTable_data()
{
    QTest::addColumn<uint>("hopwireErrno");
    QTest::addColumn<int>("code");
    // The codes do not simply run along with the errno: 9 gives 206, while 7 gives 207. Numbers
    // without an entry of their own (1, 10, 99) give 200, and 0 means no error and leaves the code
    // alone.
    const QList<QPair<uint, int>> rows = {{2, 201},  {3, 202}, {4, 203},  {5, 204},  {6, 205},
                                          {7, 207},  {8, 208}, {9, 206},  {11, 210}, {12, 209},
                                          {19, 212}, {1, 200}, {10, 200}, {99, 200}, {0, 42}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QStringLiteral("errno %1").arg(row.first))) << row.first << row.second;
}

void TestConnCandidates::HopwireErrnoTable()
{
    QFETCH(uint, hopwireErrno);
    QFETCH(int, code);
    ConnectionFinder finder;
    // A marker that no table entry produces, so the row for errno 0 can tell "left alone" from
    // "set".
    finder.SetError(42);
    finder.SetHopwireError(hopwireErrno);
    QCOMPARE(finder.GetError(), code);
}

int RunConnCandidateTests(int argc, char** argv)
{
    TestConnCandidates test;
    return RunTestObject(&test, argc, argv);
}

#include "TestConnCandidates.moc"
