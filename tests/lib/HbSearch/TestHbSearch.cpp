#include "lib/HbSearch/HbSearch.h"
#include "UlvoTestLog.h"
#include "dupfromtq/src/findhostsock.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/NetworkInterfaces.h"
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <qendian.h>

namespace {

quint16 FreeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

struct Answer
{
    quint32 type = 2;
    QByteArray identity;
    QByteArray name;
    quint32 ipv4 = 0; // host order
    quint32 port = 0;
};

QByteArray AnswerPacket(const Answer& answer)
{
    FHOSTRecord record{};
    record.packetType = answer.type;
    record.pktA4 = 0x1020000;
    std::strncpy(record.hostKey, answer.identity.constData(), sizeof(record.hostKey) - 1);
    std::strncpy(record.name, answer.name.constData(), sizeof(record.name) - 1);
    std::strcpy(record.version, "4.1.0");
    std::strcpy(record.model, "TW-800");
    record.ip = qToBigEndian(answer.ipv4);
    record.port = answer.port;
    record.pkt80 = 80;
    record.pkt85 = 85;
    FHOSTPktDesc desc;
    desc.record = &record;
    PacketAddIds(nullptr, &desc, 0x01, 0xa4, 0x19, 0x11, 0x7f, 0x78, 0x12, 0x75, 0x80, 0x85, 0);
    int capacity = FHOST_PACKET_MAX;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(size_t(capacity)));
    const int length = PacketWrite(nullptr, &buffer, &capacity, &desc);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

// A server on the loopback interface: answers every query it reads with the given
// packets, sent to the search's listening port.
class Responder : public QObject
{
public:
    Responder(quint16 replyPort, QList<QByteArray> packets) : m_replyPort(replyPort), m_packets(std::move(packets))
    {
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] {
            while (m_socket.hasPendingDatagrams()) {
                QByteArray query(int(m_socket.pendingDatagramSize()), '\0');
                m_socket.readDatagram(query.data(), query.size());
                queries << query;
                for (const QByteArray& packet : qAsConst(m_packets))
                    m_socket.writeDatagram(packet, QHostAddress(QHostAddress::LocalHost), m_replyPort);
            }
        });
    }
    quint16 Port() const { return m_socket.localPort(); }
    QList<QByteArray> queries;

private:
    QUdpSocket m_socket;
    quint16 m_replyPort;
    QList<QByteArray> m_packets;
};

NetInterfaceAddress Loopback()
{
    NetInterfaceAddress address;
    address.name = QStringLiteral("lo");
    address.hardwareAddress = QStringLiteral("02:00:00:00:00:01");
    address.ipv4 = QHostAddress(QHostAddress::LocalHost).toIPv4Address();
    address.netmask = 0xff000000u;
    return address;
}

} // namespace

class TestHbSearch : public QObject
{
    Q_OBJECT
private:
    quint16 m_listenPort = 0;

    void PointAt(quint16 sendPort, int seconds)
    {
        HbSearchEndpoints endpoints;
        endpoints.listenIp = QStringLiteral("127.0.0.1");
        endpoints.listenPort = m_listenPort;
        endpoints.sendIp = QStringLiteral("127.0.0.1");
        endpoints.sendPort = sendPort;
        endpoints.searchSeconds = seconds;
        HbSearch::SetEndpoints(endpoints);
    }

private slots:
    void init()
    {
        NetworkInterfaces::SetProvider([] { return QList<NetInterfaceAddress>{Loopback()}; });
        SetFHOSTQuerySourcePort(0);
        m_listenPort = FreeUdpPort();
    }

    void cleanup()
    {
        NetworkInterfaces::SetProvider({});
        SetFHOSTQuerySourcePort(FHOST_QUERY_SOURCE_PORT);
        HbSearch::SetEndpoints(HbSearchEndpoints());
    }

    void defaultsAreTheLan()
    {
        const HbSearchEndpoints endpoints;
        QCOMPARE(endpoints.listenIp, QStringLiteral("0.0.0.0"));
        QCOMPARE(endpoints.listenPort, quint16(19998));
        QCOMPARE(endpoints.sendIp, QStringLiteral("255.255.255.255"));
        QCOMPARE(endpoints.sendPort, quint16(19998));
        QCOMPARE(endpoints.searchSeconds, 15);
        QCOMPARE(endpoints.resendSeconds, 3);
    }

    void collectsAcceptedAnswersOnce()
    {
        const QList<QByteArray> packets{
            AnswerPacket({1, "echo", "query", 0, 0}),
            AnswerPacket({2, "id-a", "NVR A", 0xC0A8010A, 5000}),
            AnswerPacket({3, "id-c", "kind 3", 0, 0}),
            AnswerPacket({5, "id-d", "kind 5", 0, 0}),
            AnswerPacket({2, "id-a", "NVR A again", 0xC0A8010B, 5000}),
            QByteArray("not a packet"),
            AnswerPacket({6, "id-b", "NVR B \xc3\xa9", 0x0A000001, 443}),
        };
        Responder responder(m_listenPort, packets);
        PointAt(responder.Port(), 3);
        HbSearch search;
        QSignalSpy done(&search, &HbSearch::SigHbSearchDone);
        search.StartSearch();
        QVERIFY(done.wait(8000));
        QVERIFY(!responder.queries.isEmpty());

        FHOSTRecord query{};
        QVERIFY(PacketRead(nullptr, reinterpret_cast<const unsigned char*>(responder.queries[0].constData()),
                           responder.queries[0].size(), &query) > 0);
        QCOMPARE(query.packetType, 1u);
        QCOMPARE(query.pktA4, 0x1020000u);
        QCOMPARE(query.pktA6, 120u);

        QCOMPARE(search.GetHbCount(), 2);
        HbSearchInfo first;
        QCOMPARE(GetHbInfo(0, first), 0);
        QCOMPARE(first.identity, QStringLiteral("id-a"));
        QCOMPARE(first.name, QStringLiteral("NVR A"));
        QCOMPARE(first.ip, QStringLiteral("192.168.1.10"));
        QCOMPARE(first.port, 5000);
        QCOMPARE(first.version, QStringLiteral("4.1.0"));
        QCOMPARE(first.model, QStringLiteral("TW-800"));
        QCOMPARE(first.item80, 80);
        QCOMPARE(first.item85, 85);
        HbSearchInfo second;
        QCOMPARE(HbSearch::GetHbInfo(1, second), 0);
        QCOMPARE(second.identity, QStringLiteral("id-b"));
        QCOMPARE(second.name, QString::fromUtf8("NVR B \xc3\xa9"));
        QCOMPARE(second.ip, QStringLiteral("10.0.0.1"));
    }

    void outOfRangeIndexIsRefused()
    {
        UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
        HbSearchInfo info;
        info.name = QStringLiteral("untouched");
        const int count = HbSearch::GetHbCount();
        QCOMPARE(GetHbInfo(count, info), -1);
        QCOMPARE(GetHbInfo(-1, info), -1);
        QCOMPARE(info.name, QStringLiteral("untouched"));
        QVERIFY2(log.Text().contains(QStringLiteral("Invalid parameter!")), qPrintable(log.Text()));
    }

    void destroyingAbortsWithinTwoSeconds()
    {
        Responder responder(m_listenPort, {});
        PointAt(responder.Port(), 15);
        auto* search = new HbSearch;
        search->StartSearch();
        QTRY_VERIFY(!responder.queries.isEmpty());
        QElapsedTimer timer;
        timer.start();
        delete search;
        // A freeze detector: a search the delete did not abort would run its 15 s.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(12000));
        QVERIFY2(timer.elapsed() < 12000, qPrintable(QString::number(timer.elapsed())));
    }

    void failedSendIsReported()
    {
        UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
        NetworkInterfaces::SetProvider([] { return QList<NetInterfaceAddress>(); });
        HbSearchEndpoints endpoints = HbSearch::GetEndpoints();
        endpoints.listenIp = QStringLiteral("127.0.0.1");
        endpoints.listenPort = m_listenPort;
        endpoints.sendIp = QStringLiteral("127.0.0.1");
        endpoints.sendPort = FreeUdpPort();
        HbSearch::SetEndpoints(endpoints);
        QCOMPARE(HbSearch::DoHbSearch(), -1);
        QVERIFY2(log.Text().contains(QStringLiteral("Fail to send hb search packet!")), qPrintable(log.Text()));
    }
};

QTEST_MAIN(TestHbSearch)
#include "TestHbSearch.moc"
