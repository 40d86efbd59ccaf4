// The LAN discovery packet and its transport: packets read and written from memory,
// and searches on the loopback interface against a LAN peer of the test server.
#include "UlvoTestRunner.h"
#include "dupfromtq/src/findhost.h"
#include "dupfromtq/src/findhostsock.h"
#include "platform/NetworkInterfaces.h"
#include "UlvoTestServer.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <QJsonArray>
#include <QJsonObject>
#include <QUdpSocket>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QStringList messages;

FHOSTCtx CapturingCtx()
{
    FHOSTCtx ctx;
    ctx.level1 = [](const char* text) {
        messages << QStringLiteral("1:") + QString::fromUtf8(text);
        return 0;
    };
    ctx.level2 = [](const char* text) {
        messages << QStringLiteral("2:") + QString::fromUtf8(text);
        return 0;
    };
    return ctx;
}

bool Logged(const QString& tail)
{
    for (const QString& message : messages) {
        if (message.endsWith(tail))
            return true;
    }
    return false;
}

QByteArray Magic()
{
    return QByteArray(reinterpret_cast<const char*>(kFHOSTMagic), FHOST_MAGIC_SIZE);
}

QByteArray Item(int id, const QByteArray& value)
{
    return QByteArray(1, char(id)) + QByteArray(1, char(value.size())) + value;
}

QByteArray Int32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Basic(quint32 type = 2)
{
    return Item(0x01, Int32(type)) + Item(0xa4, Int32(0x1020000));
}

int Read(const QByteArray& packet, FHOSTRecord& record)
{
    std::memset(&record, 0, sizeof(record));
    FHOSTCtx ctx = CapturingCtx();
    return PacketRead(&ctx, reinterpret_cast<const unsigned char*>(packet.constData()), packet.size(), &record);
}

QByteArray Write(FHOSTPktDesc& desc, int capacity = FHOST_PACKET_MAX)
{
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(size_t(capacity)));
    FHOSTCtx ctx = CapturingCtx();
    const int length = PacketWrite(&ctx, &buffer, &capacity, &desc);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

quint16 FreeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

NetInterfaceAddress Loopback(const QString& name, const QString& mac)
{
    NetInterfaceAddress address;
    address.name = name;
    address.hardwareAddress = mac;
    address.ipv4 = QHostAddress(QHostAddress::LocalHost).toIPv4Address();
    address.netmask = 0xff000000u;
    return address;
}

}

class TestFindHost : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ReadPacket_data();
    void ReadPacket();
    void ReadsFieldsOfAnAnswer();
    void LongTextRoundTrip();
    void ContinuationBeforeFirstChunkAppends();
    void WriteRefusesUnknownId();
    void WriteGrowsSmallBuffer();
    void SetFieldListsIdOnce();
    void AddIdsCountsAppended();
    void LogHonoursLockAndLevels();

    void SearchOnLoopback();
    void SearchWithoutInterfaceFails();
    void StopEndsSearch();
    void BadDestinationFailsEverySend();
};

void TestFindHost::init()
{
    messages.clear();
}

void TestFindHost::cleanup()
{
    NetworkInterfaces::SetProvider({});
    SetFHOSTQuerySourcePort(FHOST_QUERY_SOURCE_PORT);
}

void TestFindHost::ReadPacket_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");

    QTest::newRow("magic alone") << Magic() << 0 << QString();
    QTest::newRow("wrong magic") << QByteArray("\x12\x34\x56\x78ULVX", 8) + Basic() << 0 << QString();
    QTest::newRow("type and a4") << Magic() + Basic() << 12 << QString();
    QTest::newRow("no a4") << Magic() + Item(0x01, Int32(2)) << 0 << QString(" Basic is not satifsfied\n");
    // The short integer is not taken but still counts as seen; the reader goes on at
    // its length byte (0x02, an unknown id of length 0).
    QTest::newRow("short type item") << Magic() + QByteArray("\x01\x02\x00", 3) + Item(0xa4, Int32(1)) << 9
                                     << QString(" unknown id: [0x02] at offset (1)\n");
    QTest::newRow("network settings refused")
        << Magic() + Basic(3) << 0 << QString(" not enough fields for netsetting 0x3\n");
    QByteArray many = Magic() + Basic();
    for (int i = 0; i < 62; ++i)
        many += Item(0x11, "a");
    QTest::newRow("64 items") << many << many.size() - 8 << QString();
    QTest::newRow("65 items") << many + Item(0x11, "b") << 0 << QString(" Maybe some virus try to hack me\n");
    QTest::newRow("unknown id past the end")
        << Magic() + Basic() + QByteArray("\x99\x10", 2) << 14 << QString(" unknown id: [0x99] at offset (12)\n");
    QTest::newRow("unknown id skipped") << Magic() + Item(0x99, "xyz") + Basic() << 17 << QString();
    QTest::newRow("id as the last byte") << Magic() + Basic() + QByteArray("\x11", 1) << 0 << QString();
    QTest::newRow("text past the end") << Magic() + Basic() +
                                              QByteArray("\x11\x05"
                                                         "ab",
                                                         4)
                                       << 0 << QString();
}

void TestFindHost::ReadPacket()
{
    QFETCH(QByteArray, packet);
    QFETCH(int, result);
    QFETCH(QString, message);
    FHOSTRecord record;
    QCOMPARE(Read(packet, record), result);
    if (!message.isEmpty())
        QVERIFY2(Logged(message), qPrintable(messages.join("|")));
}

void TestFindHost::ReadsFieldsOfAnAnswer()
{
    const QByteArray ip("\x7f\x00\x00\x05", 4);
    const QByteArray packet = Magic() + Basic(6) + Item(0x11, "recorder") + Item(0x12, ip) + Item(0x75, Int32(5000)) +
                              Item(0x78, "RS1") + Item(0x7f, "9.1") + Item(0x19, "key-1") + Item(0x85, Int32(7)) +
                              Item(0x11, QByteArray(40, 'x')) + Item(0x78, "") + Item(0x7f, QByteArray(47, 'v')) +
                              Item(0x7f, QByteArray("v\0w", 3));
    FHOSTRecord record;
    QVERIFY(Read(packet, record) > 0);
    QCOMPARE(record.packetType, 6u);
    QCOMPARE(record.pktA4, 0x1020000u);
    QCOMPARE(QByteArray(record.name), QByteArray("recorder")); // the 40-byte name is not taken
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&record.ip), 4), ip);
    QCOMPARE(record.port, 5000u);
    QCOMPARE(QByteArray(record.model), QByteArray("RS1")); // an empty value leaves the field
    QCOMPARE(QByteArray(record.version), QByteArray("v")); // a NUL inside ends the text
    QCOMPARE(QByteArray(record.hostKey), QByteArray("key-1"));
    QCOMPARE(record.pkt85, 7u);

    // 35 characters fit the 36-byte name whole.
    QVERIFY(Read(Magic() + Basic() + Item(0x11, QByteArray(35, 'n')), record) > 0);
    QCOMPARE(QByteArray(record.name), QByteArray(35, 'n'));
}

void TestFindHost::LongTextRoundTrip()
{
    FHOSTRecord record{};
    QByteArray text(600, '\0');
    for (int i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);
    std::memcpy(record.longText, text.constData(), size_t(text.size()));
    FHOSTPktDesc desc;
    desc.record = &record;
    PacketAddIds(nullptr, &desc, 0x01, 0xa4, 0x2a, 0x72, 0);
    const QByteArray packet = Write(desc);
    const QByteArray items = packet.mid(8 + 12);
    QCOMPARE(items.size(), 3 * 2 + 600);
    QCOMPARE(quint8(items[0]), quint8(0x2a));
    QCOMPARE(quint8(items[1]), quint8(255));
    QCOMPARE(quint8(items[257]), quint8(0x72));
    QCOMPARE(quint8(items[258]), quint8(255));
    QCOMPARE(quint8(items[514]), quint8(0x72));
    QCOMPARE(quint8(items[515]), quint8(90));

    FHOSTRecord back;
    QCOMPARE(Read(packet, back), packet.size() - 8);
    QCOMPARE(QByteArray(back.longText), text);

    // An empty long text is one empty 0x2a item.
    FHOSTRecord empty{};
    FHOSTPktDesc emptyDesc;
    emptyDesc.record = &empty;
    PacketAddIds(nullptr, &emptyDesc, 0x2a, 0);
    QCOMPARE(Write(emptyDesc), Magic() + QByteArray("\x2a\x00", 2));
}

void TestFindHost::ContinuationBeforeFirstChunkAppends()
{
    FHOSTRecord record;
    QVERIFY(Read(Magic() + Basic() + Item(0x72, "abc") + Item(0x72, "def"), record) > 0);
    QCOMPARE(QByteArray(record.longText), QByteArray("abcdef"));
}

void TestFindHost::WriteRefusesUnknownId()
{
    FHOSTRecord record{};
    FHOSTPktDesc desc;
    desc.record = &record;
    PacketAddIds(nullptr, &desc, 0x01, 0x99, 0);
    int capacity = 16;
    unsigned char* buffer = static_cast<unsigned char*>(std::calloc(1, 16));
    unsigned char* before = buffer;
    FHOSTCtx ctx = CapturingCtx();
    QCOMPARE(PacketWrite(&ctx, &buffer, &capacity, &desc), 0);
    QCOMPARE(buffer, before);
    QCOMPARE(capacity, 16);
    QCOMPARE(buffer[0], 0);
    std::free(buffer);
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].endsWith(" unknown PKT-ID: [0x99]\n"));
    QVERIFY(messages[1].endsWith(" fail to write [0x99]!\n"));
}

void TestFindHost::WriteGrowsSmallBuffer()
{
    FHOSTRecord record{};
    record.packetType = 1;
    std::strcpy(record.name, "client");
    FHOSTPktDesc desc;
    desc.record = &record;
    PacketAddIds(nullptr, &desc, 0x01, 0x11, 0);
    const QByteArray packet = Write(desc, 4);
    QCOMPARE(packet, Magic() + Item(0x01, Int32(1)) + Item(0x11, "client"));
}

void TestFindHost::SetFieldListsIdOnce()
{
    FHOSTRecord record{};
    FHOSTPktDesc desc;
    desc.record = &record;
    const char* mac = "0a:1b:2c:3d:4e:5f";
    QCOMPARE(PacketSetField(nullptr, &desc, 0x7c, mac, std::strlen(mac)), 0);
    QCOMPARE(PacketSetField(nullptr, &desc, 0x7c, mac, std::strlen(mac)), 0);
    QCOMPARE(desc.idCount, 1);
    QCOMPARE(QByteArray(record.clientMac), QByteArray(mac));

    // A value as long as the field keeps no terminator and is cut at the field's size.
    QCOMPARE(PacketSetField(nullptr, &desc, 0x11, QByteArray(50, 'z').constData(), 50), 0);
    QCOMPARE(QByteArray(record.name, 36), QByteArray(36, 'z'));
    QCOMPARE(record.hostKey[0], '\0');

    FHOSTCtx ctx = CapturingCtx();
    QCOMPARE(PacketSetField(&ctx, &desc, 0x99, "x", 1), -1);
    QVERIFY(Logged(" unknown PKT-ID: [0x99]\n"));
}

void TestFindHost::AddIdsCountsAppended()
{
    FHOSTPktDesc desc;
    QCOMPARE(PacketAddIds(nullptr, &desc, 0xa4, 0xa6, 0x01, 0), 3);
    QCOMPARE(desc.idCount, 3);
    QCOMPARE(desc.ids[2], 0x01);
    QCOMPARE(PacketAddIds(nullptr, &desc, 0x11, 300, -1, 0x12, 0), 2);
    // The list has room for 257 ids; more are dropped, not written past its end.
    for (int i = 0; i < 300; ++i)
        PacketAddIds(nullptr, &desc, 0x11, 0);
    QCOMPARE(desc.idCount, int(FHOST_MAX_IDS));
}

void TestFindHost::LogHonoursLockAndLevels()
{
    FHOSTCtx ctx = CapturingCtx();
    QCOMPARE(FHOSTLog(nullptr, 1, "x"), -1);
    QCOMPARE(FHOSTLog(&ctx, 3, "x"), -1);
    QCOMPARE(FHOSTLog(&ctx, 1, nullptr), -1);
    ctx.level2 = nullptr;
    QCOMPARE(FHOSTLog(&ctx, 2, "x"), 0);
    ctx.lock = [](int on) { return on ? -1 : 0; };
    QCOMPARE(FHOSTLog(&ctx, 1, "dropped"), -1);
    QVERIFY(messages.isEmpty());
    ctx.lock = nullptr;
    FHOSTLog(&ctx, 1, "%s", QByteArray(9000, 'y').constData());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].size(), 2 + 8191);
}

namespace {
int found = 0;
int locks = 0;
QList<QByteArray> foundNames;
}

void TestFindHost::SearchOnLoopback()
{
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    NetworkInterfaces::SetProvider([] {
        return QList<NetInterfaceAddress>{Loopback("lo-a", "02:00:00:00:00:0a"), Loopback("lo-b", "02:00:00:00:00:0b")};
    });
    SetFHOSTQuerySourcePort(0);
    const quint16 listenPort = FreeUdpPort();
    const QByteArray answer = Magic() + Basic(2) + Item(0x11, "nvr-1") + Item(0x75, Int32(5001));
    const QByteArray echo = Magic() + Basic(1);
    const QJsonValue peer = server.Control(
        "lan-peer",
        QJsonObject{{"host", "127.0.0.1"},
                    {"reply_host", "127.0.0.1"},
                    {"reply_port", listenPort},
                    {"packets", QJsonArray{QString::fromLatin1(QByteArray("not a packet").toHex()),
                                           QString::fromLatin1(echo.toHex()), QString::fromLatin1(answer.toHex())}}});
    QVERIFY2(peer.isObject(), server.ErrorText());
    const int peerPort = peer.toObject().value("port").toInt();

    FHOSTCtx ctx = CapturingCtx();
    FHOSTSockParams local;
    std::strcpy(local.ip, "127.0.0.1");
    local.port = listenPort;
    local.seconds = 5;
    local.ctx = &ctx;
    FHOSTSockParams destination;
    std::strcpy(destination.ip, "127.0.0.1");
    destination.port = quint16(peerPort);
    destination.seconds = 3;
    destination.ctx = &ctx;
    FHOSTSearchOps ops;
    found = locks = 0;
    foundNames.clear();
    ops.filter = [](FHOSTRecord* record) { return record->packetType == 2 || record->packetType == 6 ? 1 : 0; };
    ops.lock = [](int on) { locks += on; };
    ops.onFound = [](FHOSTRecord* record) {
        ++found;
        foundNames << QByteArray(record->name);
    };
    FHOSTRecord query{};
    query.packetType = 1;
    query.pktA4 = 0x1020000;
    query.pktA6 = 120;
    FHOSTPktDesc desc;
    desc.record = &query;
    PacketAddIds(&ctx, &desc, 0x01, 0xa4, 0xa6, 0);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(UDPSearch(&local, &ops, &destination, &desc), 0);
    QVERIFY(timer.elapsed() >= 5000);
    QVERIFY(timer.elapsed() < 10000);

    const QJsonArray seen =
        server.Control("lan-seen", QJsonObject{{"port", peerPort}}).toObject().value("seen").toArray();
    // Two broadcasts (at 0 s and about 4 s), each from both interfaces and once unbound.
    QCOMPARE(seen.size(), 6);
    const QStringList macs = {"02:00:00:00:00:0a", "02:00:00:00:00:0b", "02:00:00:00:00:0b"};
    for (int i = 0; i < seen.size(); ++i) {
        const QByteArray packet = QByteArray::fromHex(seen[i].toObject().value("hex").toString().toLatin1());
        FHOSTRecord record;
        QVERIFY(Read(packet, record) > 0);
        QCOMPARE(record.packetType, 1u);
        QCOMPARE(record.pktA6, 120u);
        QCOMPARE(QString::fromLatin1(record.clientMac), macs[i % 3]);
        QCOMPARE(packet.count(char(0x7c)), 1);
    }
    const double second = seen[3].toObject().value("time").toDouble() - seen[0].toObject().value("time").toDouble();
    // Not at once after the first; the search's 5 s, which the count above kept to, bounds it.
    QVERIFY2(second > 2.5, qPrintable(QString::number(second)));
    // Every query drew one acceptable answer; the echo of a query and the stray
    // datagram were dropped.
    QCOMPARE(found, 6);
    QCOMPARE(locks, 6);
    QCOMPARE(foundNames.value(0), QByteArray("nvr-1"));
    QVERIFY(Logged(" PacketRead Error! ret=[0]\n"));
}

void TestFindHost::SearchWithoutInterfaceFails()
{
    NetworkInterfaces::SetProvider([] { return QList<NetInterfaceAddress>(); });
    FHOSTCtx ctx = CapturingCtx();
    FHOSTSockParams local;
    std::strcpy(local.ip, "127.0.0.1");
    local.port = FreeUdpPort();
    local.seconds = 15;
    local.ctx = &ctx;
    FHOSTSockParams destination;
    std::strcpy(destination.ip, "127.0.0.1");
    destination.port = FreeUdpPort();
    destination.seconds = 3;
    destination.ctx = &ctx;
    FHOSTRecord query{};
    FHOSTPktDesc desc;
    desc.record = &query;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(UDPSearch(&local, nullptr, &destination, &desc), -1);
    // A freeze detector: a search that went on without an interface would take its 15 s.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(Logged(" get physical interface error or no interface\n"));
    QVERIFY(Logged(" broadcast query packet error!\n"));
}

void TestFindHost::StopEndsSearch()
{
    NetworkInterfaces::SetProvider([] { return QList<NetInterfaceAddress>{Loopback("lo", "")}; });
    SetFHOSTQuerySourcePort(0);
    static int turns = 0;
    turns = 0;
    FHOSTSockParams local;
    std::strcpy(local.ip, "127.0.0.1");
    local.port = FreeUdpPort();
    local.seconds = 0; // no limit of its own
    local.stop = [] { return ++turns > 1 ? 1 : 0; };
    FHOSTSockParams destination;
    std::strcpy(destination.ip, "127.0.0.1");
    destination.port = FreeUdpPort();
    destination.seconds = 3;
    FHOSTRecord query{};
    FHOSTPktDesc desc;
    desc.record = &query;
    QCOMPARE(UDPSearch(&local, nullptr, &destination, &desc), 0);
    // The search ended at the first turn its stop said so, and asked no more.
    QCOMPARE(turns, 2);
}

void TestFindHost::BadDestinationFailsEverySend()
{
    NetworkInterfaces::SetProvider([] { return QList<NetInterfaceAddress>{Loopback("lo", "02:00:00:00:00:01")}; });
    FHOSTCtx ctx = CapturingCtx();
    FHOSTSockParams destination;
    std::strcpy(destination.ip, "host.invalid");
    destination.port = 19998;
    destination.ctx = &ctx;
    FHOSTRecord query{};
    FHOSTPktDesc desc;
    desc.record = &query;
    QCOMPARE(UDPBroadcastQuery(&destination, &desc), 0);
    QCOMPARE(messages.filter(" fail to translate IP addr\n").size(), 2);
    QVERIFY(Logged(" UDPSend error. interface: lo\n"));

    FHOSTIface iface{};
    QCOMPARE(UDPSend(&ctx, reinterpret_cast<const unsigned char*>("x"), 1, &destination, &iface, 1), -1);
    QVERIFY(Logged(" fail to init Iface [] src addr [0]\n"));
}

int RunFindHostTests(int argc, char** argv)
{
    TestFindHost test;
    return RunTestObject(&test, argc, argv);
}

#include "TestFindHost.moc"
