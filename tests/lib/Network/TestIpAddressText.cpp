// Recognising IP address literals in typed text.
#include "UlvoTestRunner.h"
#include "lib/Network/Base/IpAddressText.h"

#include <QtTest>

// Runs typed text through ParseIPv4Text and ParseIPv6Text, which return 0 or -1 and write the
// numbers and the port into the caller's variables. Each table row holds a text and what must come
// out of it. The IPv6 rows also go through IsIPv6Text, which has to agree with the parser.
// IsPrivateIPv4 and IsUniqueLocalIPv6 work on numbers already parsed, so their tests parse first
// and stop if that fails.
class TestIpAddressText : public QObject
{
    Q_OBJECT
private slots:
    void IPv4_data();
    void IPv4();
    void IPv6_data();
    void IPv6();
    void LongIPv6TextRefused();
    void PrivateIPv4_data();
    void PrivateIPv4();
    void UniqueLocalIPv6_data();
    void UniqueLocalIPv6();
};

void TestIpAddressText::IPv4_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("octets");
    QTest::addColumn<int>("port");
    // A port of -1 means that the text named none, which keeps it apart from a typed port 0.
    QTest::newRow("plain address") << QByteArray("192.168.0.1") << true << "192.168.0.1" << -1;
    QTest::newRow("with port") << QByteArray("192.168.0.1:8080") << true << "192.168.0.1" << 8080;
    QTest::newRow("port 0 is read as 0") << QByteArray("10.0.0.5:0") << true << "10.0.0.5" << 0;
    // 010 is ten here, not eight as in C's octal notation.
    QTest::newRow("leading zeros read as decimal") << QByteArray("010.001.1.1") << true << "10.1.1.1" << -1;
    // In rows that must fail, the last two columns are only fillers: IPv4() does not read them.
    QTest::newRow("octet 256") << QByteArray("192.168.0.256") << false << "" << 0;
    // One past 65535, the highest port that fits 16 bits.
    QTest::newRow("port 65536") << QByteArray("1.2.3.4:65536") << false << "" << 0;
    QTest::newRow("port 70000") << QByteArray("1.2.3.4:70000") << false << "" << 0;
    QTest::newRow("text after the port") << QByteArray("1.2.3.4:80x") << false << "" << 0;
    QTest::newRow("negative port") << QByteArray("1.2.3.4:-1") << false << "" << 0;
    QTest::newRow("three octets") << QByteArray("1.2.3") << false << "" << 0;
    QTest::newRow("name") << QByteArray("nas.example.net") << false << "" << 0;
    QTest::newRow("empty") << QByteArray("") << false << "" << 0;
}

void TestIpAddressText::IPv4()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, octets);
    QFETCH(int, port);
    // Start values that no row expects, so that a write by a failed parse would show.
    unsigned int out[4] = {7, 7, 7, 7};
    int outPort = 99;
    QCOMPARE(ParseIPv4Text(text.constData(), out, &outPort), ok ? 0 : -1);
    if (ok) {
        // Joins the four numbers so that one comparison covers them all and a failure prints the
        // whole address.
        QCOMPARE(QString::asprintf("%u.%u.%u.%u", out[0], out[1], out[2], out[3]), octets);
        QCOMPARE(outPort, port);
    } else {
        // A failed parse leaves the outputs as they were.
        QCOMPARE(out[0], 7u);
        QCOMPARE(outPort, 99);
    }
}

void TestIpAddressText::IPv6_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<int>("port");
    // Two groups are written, so :: stands for the six zero groups between them.
    QTest::newRow("compressed") << QByteArray("fe80::1") << true << "fe80:0:0:0:0:0:0:1" << -1;
    QTest::newRow("bracketed with port") << QByteArray("[fe80::1]:5001") << true << "fe80:0:0:0:0:0:0:1" << 5001;
    QTest::newRow("bracketed without port") << QByteArray("[fe80::1]") << true << "fe80:0:0:0:0:0:0:1" << -1;
    QTest::newRow("eight groups") << QByteArray("1:2:3:4:5:6:7:8") << true << "1:2:3:4:5:6:7:8" << -1;
    QTest::newRow("upper case") << QByteArray("FD00::ABCD") << true << "fd00:0:0:0:0:0:0:abcd" << -1;
    QTest::newRow("loopback") << QByteArray("::1") << true << "0:0:0:0:0:0:0:1" << -1;
    QTest::newRow("trailing compression") << QByteArray("1::") << true << "1:0:0:0:0:0:0:0" << -1;
    // The dotted part fills the last two groups: 192.168 is c0a8, and 1.2 is 0102, which %x prints
    // as 102.
    QTest::newRow("dotted tail") << QByteArray("::ffff:192.168.1.2") << true << "0:0:0:0:0:ffff:c0a8:102" << -1;
    QTest::newRow("dotted tail bracketed with port")
        << QByteArray("[::ffff:10.0.0.1]:80") << true << "0:0:0:0:0:ffff:a00:1" << 80;
    // Seven groups before and one after make eight already, leaving no zero group for :: to stand
    // for.
    QTest::newRow("eight groups around ::") << QByteArray("1:2:3:4:5:6:7::8") << false << "" << 0;
    QTest::newRow("seven groups without ::") << QByteArray("1:2:3:4:5:6:7") << false << "" << 0;
    // Refused by itself, although ::1 and 1:: both pass.
    QTest::newRow(":: alone") << QByteArray("::") << false << "" << 0;
    QTest::newRow("group of five digits") << QByteArray("12345::1") << false << "" << 0;
    QTest::newRow("two ::") << QByteArray("1::2::3") << false << "" << 0;
    QTest::newRow("zone index") << QByteArray("fe80::1%3") << false << "" << 0;
    QTest::newRow("dotted IPv4") << QByteArray("1.2.3.4") << false << "" << 0;
    // Hex digits alone do not make an address, or ordinary words would be taken for one. The row
    // cafe::1 below shows the same word accepted as a group.
    QTest::newRow("a word of hex digits") << QByteArray("cafe") << false << "" << 0;
    QTest::newRow("eight hex digits") << QByteArray("deadbeef") << false << "" << 0;
    QTest::newRow("word then ::") << QByteArray("cafe::1") << true << "cafe:0:0:0:0:0:0:1" << -1;
    QTest::newRow("port 65536") << QByteArray("[::1]:65536") << false << "" << 0;
    QTest::newRow("port without brackets") << QByteArray("::1:80x") << false << "" << 0;
}

void TestIpAddressText::IPv6()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, groups);
    QFETCH(int, port);
    unsigned int out[8] = {};
    int outPort = 99;
    QCOMPARE(ParseIPv6Text(text.constData(), out, &outPort), ok ? 0 : -1);
    // Must give the same answer as the parser for each row, brackets and port included.
    QCOMPARE(IsIPv6Text(text.constData()), ok);
    if (ok) {
        QCOMPARE(QString::asprintf("%x:%x:%x:%x:%x:%x:%x:%x", out[0], out[1], out[2], out[3], out[4], out[5], out[6],
                                   out[7]),
                 groups);
        QCOMPARE(outPort, port);
    }
}

void TestIpAddressText::LongIPv6TextRefused()
{
    // The parser rewrites a copy of the text: nothing that long is read at all.
    const QByteArray longText = "::" + QByteArray(126, '0');
    // longText has 2 + 126 = 128 characters.
    unsigned int out[8] = {};
    int port = 0;
    QCOMPARE(ParseIPv6Text(longText.constData(), out, &port), -1);
    const QByteArray huge = QByteArray(100000, '1') + "::1";
    QCOMPARE(ParseIPv6Text(huge.constData(), out, &port), -1);
    // The temporary QByteArray lives until the end of the full expression, so the pointer from
    // constData() stays valid during the call.
    QVERIFY(!IsIPv6Text(QByteArray("[" + QByteArray(200, 'a') + "]:80").constData()));
}

void TestIpAddressText::PrivateIPv4_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isPrivate");
    QTest::newRow("10/8") << QByteArray("10.200.0.1") << true;
    // The block 172.16/12 covers second octets 16 to 31. The rows with 15, 16, 31 and 32 test both
    // sides of each edge.
    QTest::newRow("172.15 below the block") << QByteArray("172.15.0.1") << false;
    QTest::newRow("172.16 first of the block") << QByteArray("172.16.0.1") << true;
    QTest::newRow("172.31 last of the block") << QByteArray("172.31.255.255") << true;
    QTest::newRow("172.32 above the block") << QByteArray("172.32.0.1") << false;
    QTest::newRow("192.168/16") << QByteArray("192.168.5.5") << true;
    QTest::newRow("192.169") << QByteArray("192.169.0.1") << false;
    // Private means the three blocks 10/8, 172.16/12 and 192.168/16 only, so an address that never
    // leaves the machine is still answered with false.
    QTest::newRow("loopback counts as public") << QByteArray("127.0.0.1") << false;
    QTest::newRow("link-local counts as public") << QByteArray("169.254.1.1") << false;
}

void TestIpAddressText::PrivateIPv4()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isPrivate);
    unsigned int octets[4] = {};
    int port = 0;
    // A failed parse ends the test here; otherwise the zeros set above would be classified instead
    // of the row's address.
    QCOMPARE(ParseIPv4Text(text.constData(), octets, &port), 0);
    QCOMPARE(IsPrivateIPv4(octets), isPrivate);
}

void TestIpAddressText::UniqueLocalIPv6_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("uniqueLocal");
    // Unique local is fc00::/7, where only the top seven bits count: fc00 and fdff both give fc00
    // under the mask fe00. fbff lies just below the block, and fe80 gives fe00, outside it.
    QTest::newRow("fc00::1") << QByteArray("fc00::1") << true;
    QTest::newRow("fdff::1") << QByteArray("fdff::1") << true;
    QTest::newRow("fe80::1 link-local") << QByteArray("fe80::1") << false;
    QTest::newRow("fbff::1") << QByteArray("fbff::1") << false;
}

void TestIpAddressText::UniqueLocalIPv6()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, uniqueLocal);
    // Holds the eight 16-bit groups as plain numbers, so fdff::1 arrives as 0xfdff in groups[0].
    unsigned int groups[8] = {};
    int port = 0;
    QCOMPARE(ParseIPv6Text(text.constData(), groups, &port), 0);
    QCOMPARE(IsUniqueLocalIPv6(groups), uniqueLocal);
}

int RunIpAddressTextTests(int argc, char** argv)
{
    TestIpAddressText test;
    return RunTestObject(&test, argc, argv);
}

#include "TestIpAddressText.moc"
