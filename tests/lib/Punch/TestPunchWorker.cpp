// The punch worker end to end on loopback: relay and echo site from the test server,
// the far end a udt_peer process, and HTTP requests through the tunnel to the test
// server.
#include "UlvoRefusedPort.h"
#include "UlvoTestRunner.h"
#include "UlvoTestWait.h"
#include "PunchRig.h"
#include "lib/Punch/TunnelClients.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest>

#include <cstdlib>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace LibPunch;

namespace {
// Generous for a loaded machine; a working punch on loopback takes well under a second.
const int kSetupMs = 30000;

PunchConfig Config(qint64 timeoutMs = kSetupMs)
{
    PunchConfig config;
    config.punchTimeoutMs = timeoutMs;
    return config;
}

QByteArray HttpGet(quint16 port, const QString& path, int timeoutMs = 30000)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply =
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path))));
    UlvoTestWait::ForReply(reply, timeoutMs);
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray("error");
    delete reply;
    return body;
}

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 256);
    return bytes;
}

// The kernel's limit of a socket buffer that a program sets (net.core.rmem_max, wmem_max).
int KernelBufferLimit(const char* name)
{
    QFile file(QStringLiteral("/proc/sys/net/core/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

struct UdpBuffers
{
    int receive = 0;
    int send = 0;
};

// The buffers of this process's UDP sockets bound to one of the ports, by port.
QMap<int, UdpBuffers> UdpBuffersOn(const QList<int>& ports)
{
    QMap<int, UdpBuffers> found;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return found;
    while (const dirent* entry = readdir(fds)) {
        const int fd = atoi(entry->d_name);
        int type = 0;
        socklen_t size = sizeof type;
        sockaddr_in address{};
        socklen_t addressSize = sizeof address;
        if (fd <= 2 || getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_DGRAM ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressSize) != 0 ||
            address.sin_family != AF_INET || !ports.contains(ntohs(address.sin_port)))
            continue;
        UdpBuffers buffers;
        size = sizeof buffers.receive;
        getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffers.receive, &size);
        size = sizeof buffers.send;
        getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffers.send, &size);
        found.insert(ntohs(address.sin_port), buffers);
    }
    closedir(fds);
    return found;
}
}

class TestPunchWorker : public QObject
{
    Q_OBJECT
private slots:
    void TunnelCarriesHttp_data();
    void TunnelCarriesHttp();
    void SetupFailureCodes_data();
    void SetupFailureCodes();
    void StopBeforeRun();
    void StopDuringSetup();
    void IdleLimitEndsTunnel();
    void FramesFromServer();
    void BadFrameEndsTunnel_data();
    void BadFrameEndsTunnel();
    void StalledLocalReaderIsBounded();
    void StalledServerIsBounded();
    void TunnelBuffersCarryLiveView();

private:
    // A rig with a connected tunnel, or a failed test.
    bool Connect(PunchRig& rig, bool rendezvous = true);
};

bool TestPunchWorker::Connect(PunchRig& rig, bool rendezvous)
{
    if (!rig.Start())
        return false;
    rig.RunWorker(Config());
    return rig.ConnectPeer(rendezvous) && rig.WaitCallback(kSetupMs) && rig.CallbackResult().code == 0;
}

void TestPunchWorker::TunnelCarriesHttp_data()
{
    QTest::addColumn<bool>("rendezvous");
    QTest::newRow("rendezvous connect") << true;
    QTest::newRow("server connects to the listening socket") << false;
}

void TestPunchWorker::TunnelCarriesHttp()
{
    QFETCH(bool, rendezvous);
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    QVERIFY(rig.Server().AddFixture(
        QJsonObject{{"path", "/tunnel-check"}, {"http_method", "GET"}, {"reply", QJsonObject{{"through", "tunnel"}}}}));
    rig.RunWorker(Config());
    QVERIFY(rig.ConnectPeer(rendezvous));
    QVERIFY(rig.WaitCallback(kSetupMs));
    const PunchResult result = rig.CallbackResult();
    QCOMPARE(result.code, int(PUNCH_CODE_TUNNEL_UP));
    QCOMPARE(result.state, int(PUNCH_STATE_CONNECTED));
    QVERIFY(result.tcpPort > 0);
    const QList<int> ports = rig.WaitSeenPorts(2, 1000);
    QCOMPARE(result.udpPort, ports.at(1));
    // The echo site was asked twice for this server, from two different ports.
    QVERIFY(ports.at(0) != ports.at(1));

    const QByteArray body = HttpGet(static_cast<quint16>(result.tcpPort), "/tunnel-check");
    QCOMPARE(QJsonDocument::fromJson(body).object().value("through").toString(), QStringLiteral("tunnel"));
    QVERIFY(rig.WaitPeerLine("open 1", 5000));
    // A second connection is a second channel.
    QCOMPARE(HttpGet(static_cast<quint16>(result.tcpPort), "/bulk?size=100000"), Pattern(100000));

    rig.PeerCommand("shutdown");
    QVERIFY(rig.WaitRunEnded(10000));
    QCOMPARE(rig.RunResult(), 0);
    QCOMPARE(rig.Worker()->GetState(), int(PUNCH_STATE_FINISHED));
    QCOMPARE(rig.Worker()->GetCode(), int(PUNCH_CODE_NONE));
    QCOMPARE(rig.CallbackCount(), 1);
}

void TestPunchWorker::SetupFailureCodes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("relay unreachable") << "relay" << QList<int>{PUNCH_CODE_HTTP_REQUEST};
    QTest::newRow("echo list unusable") << "list" << QList<int>{PUNCH_CODE_HTTP_REPLY};
    QTest::newRow("echo site silent") << "silent" << QList<int>{PUNCH_CODE_ECHO_RECEIVE, PUNCH_CODE_DEADLINE};
    QTest::newRow("nobody connects") << "peer" << QList<int>{PUNCH_CODE_NOT_CONNECTED};
}

void TestPunchWorker::SetupFailureCodes()
{
    QFETCH(QString, fault);
    QFETCH(QList<int>, codes);
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    PunchTarget target = rig.Target();
    // Held to the end of the run: a port only found free may be another test's server by then.
    const UlvoRefusedPort refused;
    if (fault == "relay") {
        QVERIFY(refused.Port() != 0);
        target.relayUrl = QStringLiteral("http://127.0.0.1:%1/Serv.php").arg(refused.Port()).toStdString();
    } else if (fault == "list") {
        QVERIFY(!rig.Server().Control("relay", QJsonObject{{"command", "get_echo_list"}, {"body", "<html>"}}).isNull());
    } else if (fault == "silent") {
        const int port =
            rig.Server().Control("echo-site", QJsonObject{{"host", "127.0.0.4"}}).toObject().value("port").toInt();
        const QJsonObject list{{"errno", 0}, {"sites", QJsonArray{"127.0.0.4"}}, {"port", port}};
        QVERIFY(!rig.Server().Control("relay", QJsonObject{{"command", "get_echo_list"}, {"reply", list}}).isNull());
    }
    QElapsedTimer timer;
    timer.start();
    rig.RunWorker(Config(3000), target);
    QVERIFY(rig.WaitRunEnded(kSetupMs));
    QCOMPARE(rig.RunResult(), -1);
    QCOMPARE(rig.CallbackCount(), 1);
    const PunchResult result = rig.CallbackResult();
    QVERIFY2(codes.contains(result.code), qPrintable(QString::number(result.code)));
    QCOMPARE(result.state, int(PUNCH_STATE_FAILED));
    QCOMPARE(rig.Worker()->GetState(), int(PUNCH_STATE_FAILED));
    QCOMPARE(rig.Worker()->GetCode(), result.code);
}

void TestPunchWorker::StopBeforeRun()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    PunchWorker worker(Config());
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(worker.Stop(), -1);
    // Three waits of a second for a Run that has not begun.
    QVERIFY2(timer.elapsed() >= 2500 && timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    int callbacks = 0;
    timer.restart();
    QCOMPARE(worker.Run(
                 rig.Target(), [](const PunchResult&, void* count) { ++*static_cast<int*>(count); }, &callbacks),
             -1);
    QCOMPARE(callbacks, 0);
    // A freeze detector: a Run that went on would set up with its 30 s deadlines.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(worker.GetState(), int(PUNCH_STATE_FINISHED));
    // Nothing reached the relay.
    QCOMPARE(rig.Server().Requests(QString(), QString(), "/Serv.php").size(), 0);
}

void TestPunchWorker::StopDuringSetup()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    rig.RunWorker(Config(60000));
    // The worker now waits for a tunnel that never comes.
    QCOMPARE(rig.WaitSeenPorts(2, kSetupMs).size(), 2);
    QTest::qWait(200);
    QElapsedTimer timer;
    timer.start();
    rig.Worker()->Stop();
    // A freeze detector: an unseen stop would wait out the 60 s setup.
    QVERIFY(rig.WaitRunEnded(15000));
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(rig.RunResult(), -1);
    QCOMPARE(rig.CallbackCount(), 0);
    QCOMPARE(rig.Worker()->GetState(), int(PUNCH_STATE_FINISHED));
}

void TestPunchWorker::IdleLimitEndsTunnel()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    PunchConfig config = Config();
    config.idleLimitSeconds = 1;
    rig.RunWorker(config);
    QVERIFY(rig.ConnectPeer(true));
    QVERIFY(rig.WaitCallback(kSetupMs));
    QCOMPARE(rig.CallbackResult().code, 0);
    QVERIFY(rig.WaitRunEnded(15000));
    QCOMPARE(rig.RunResult(), 0);
    QCOMPARE(rig.Worker()->GetState(), int(PUNCH_STATE_FINISHED));
    QCOMPARE(rig.Worker()->GetCode(), int(PUNCH_CODE_IDLE_LIMIT));
    QVERIFY(rig.WaitPeerLine("shutdown", 5000));
}

void TestPunchWorker::FramesFromServer()
{
    PunchRig rig;
    QVERIFY2(Connect(rig), rig.ErrorText());
    const quint16 port = static_cast<quint16>(rig.CallbackResult().tcpPort);
    QTcpSocket local;
    local.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(local.waitForConnected(5000));
    QVERIFY(rig.WaitPeerLine("open 1", 10000));

    // Data for a channel that does not exist is dropped; the tunnel goes on.
    rig.PeerCommand("data 999 10");
    // Exactly 1400 bytes is a valid payload.
    rig.PeerCommand("frame 1 2 1 1400");
    QByteArray got;
    QTRY_VERIFY_WITH_TIMEOUT((got += local.readAll()).size() >= 1400, 10000);
    QCOMPARE(got, QByteArray(1400, 'x'));

    // The server closes the channel: the local connection ends and a Close answers.
    rig.PeerCommand("close 1");
    QTRY_VERIFY_WITH_TIMEOUT(local.state() == QAbstractSocket::UnconnectedState, 10000);
    QVERIFY2(rig.WaitPeerLine("close 1", 10000), rig.PeerLines().join(' ').constData());

    // The local side closes a second channel: the server hears Close.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(second.waitForConnected(5000));
    QVERIFY(rig.WaitPeerLine("open 2", 10000));
    second.disconnectFromHost();
    QVERIFY(rig.WaitPeerLine("close 2", 10000));
    // Data for the closed channel is dropped, and the tunnel still works.
    rig.PeerCommand("data 2 10");
    QVERIFY(!rig.PeerLines().contains("tunnel-closed"));
    QCOMPARE(HttpGet(port, "/bulk?size=5000"), Pattern(5000));
}

void TestPunchWorker::BadFrameEndsTunnel_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("payload of 1401 bytes") << QByteArray("frame 1 2 1 1401");
    QTest::newRow("type 5") << QByteArray("badheader");
    QTest::newRow("protocol 8") << QByteArray("frame 1 2 8 10");
    QTest::newRow("shutdown") << QByteArray("shutdown");
}

void TestPunchWorker::BadFrameEndsTunnel()
{
    QFETCH(QByteArray, command);
    PunchRig rig;
    QVERIFY2(Connect(rig), rig.ErrorText());
    QTcpSocket local;
    local.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(rig.CallbackResult().tcpPort));
    QVERIFY(local.waitForConnected(5000));
    QVERIFY(rig.WaitPeerLine("open 1", 10000));
    rig.PeerCommand(command);
    QVERIFY(rig.WaitRunEnded(10000));
    QCOMPARE(rig.RunResult(), 0);
    QCOMPARE(rig.Worker()->GetState(), int(PUNCH_STATE_FINISHED));
    QCOMPARE(rig.Worker()->GetCode(), int(PUNCH_CODE_NONE));
    // Every channel went with the tunnel.
    QTRY_VERIFY_WITH_TIMEOUT(local.state() == QAbstractSocket::UnconnectedState, 10000);
}

void TestPunchWorker::StalledLocalReaderIsBounded()
{
    PunchRig rig;
    QVERIFY2(Connect(rig), rig.ErrorText());
    const int size = 16 * 1024 * 1024;
    QTcpSocket local;
    local.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(rig.CallbackResult().tcpPort));
    QVERIFY(local.waitForConnected(5000));
    local.setReadBufferSize(64 * 1024);
    local.write("GET /bulk?size=" + QByteArray::number(size) + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QVERIFY(local.waitForBytesWritten(5000));
    // The local reader takes little: the channel fills to its bound and the tunnel holds.
    QTRY_VERIFY_WITH_TIMEOUT(rig.Worker()->GetQueueStats().tunnelHeld, 20000);
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(100);
        QVERIFY(rig.Worker()->GetQueueStats().largestChannelQueue <= UdtRelayClient::kChannelQueueBound + 1);
    }
    // Reading again gets every byte, in order.
    local.setReadBufferSize(0);
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 120000 && local.state() == QAbstractSocket::ConnectedState) {
        local.waitForReadyRead(200);
        received += local.readAll();
    }
    received += local.readAll();
    const int bodyStart = received.indexOf("\r\n\r\n") + 4;
    QVERIFY(bodyStart > 4);
    QCOMPARE(received.size() - bodyStart, size);
    QVERIFY(received.mid(bodyStart) == Pattern(size));
}

void TestPunchWorker::StalledServerIsBounded()
{
    PunchRig rig;
    QVERIFY2(Connect(rig), rig.ErrorText());
    rig.PeerCommand("stall");
    QVERIFY(rig.WaitPeerLine("stall", 5000));
    // More than the kernel can hold between the two sockets: loopback send buffers grow to
    // 4 MiB by themselves, which swallowed a smaller body whole on an idle machine. A fixed
    // small send buffer keeps the rest in the socket, where the test can see it.
    const int size = 16 * 1024 * 1024;
    QTcpSocket local;
    local.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(rig.CallbackResult().tcpPort));
    QVERIFY(local.waitForConnected(5000));
    local.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
    local.write("POST /sink HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " + QByteArray::number(size) +
                "\r\n\r\n");
    local.write(QByteArray(size, 's'));
    // The far end reads nothing: the channel is not read while frames wait on the tunnel.
    for (int i = 0; i < 30; ++i) {
        local.waitForBytesWritten(100);
        QVERIFY(rig.Worker()->GetQueueStats().tunnelQueued <= 6);
    }
    QVERIFY(local.bytesToWrite() > 0);
    rig.PeerCommand("resume");
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 120000 && !received.contains("}")) {
        local.waitForBytesWritten(50);
        local.waitForReadyRead(50);
        received += local.readAll();
    }
    QVERIFY2(received.contains("\"size\": " + QByteArray::number(size)) ||
                 received.contains("\"size\":" + QByteArray::number(size)),
             received.constData());
}

void TestPunchWorker::TunnelBuffersCarryLiveView()
{
    // A remote live view of 16 cells at 1080p, about 64 Mbit/s, over a 100 ms round trip has
    // 800,000 bytes in flight: the tunnel's windows must hold that much, the setup's 96,000 and
    // 192,000 bytes being only the floor.
    const int window = 800000;
    const int packetPayload = 1500 - 28;
    PunchRig rig;
    QVERIFY2(Connect(rig), rig.ErrorText());
    // The window the client offers, what the far end may send before an acknowledgement,
    // comes with the acknowledgements of data: a short reply, read at once, leaves it whole.
    QCOMPARE(HttpGet(static_cast<quint16>(rig.CallbackResult().tcpPort), "/bulk?size=10000"), Pattern(10000));
    rig.PeerCommand("stats");
    QVERIFY(rig.WaitPeerLine("stats ", 5000));
    int flowWindow = 0;
    for (const QByteArray& line : rig.PeerLines()) {
        const int at = line.indexOf("flowwindow=");
        if (line.startsWith("stats ") && at > 0)
            flowWindow = line.mid(at + 11, line.indexOf(' ', at) - at - 11).toInt();
    }
    QVERIFY2(qint64(flowWindow) * packetPayload >= window, QByteArray::number(flowWindow).constData());
    // The kernel doubles what is set (for its own bookkeeping) and caps it at its limit.
    const QMap<int, UdpBuffers> buffers = UdpBuffersOn(rig.WaitSeenPorts(2, 1000));
    QVERIFY(!buffers.isEmpty());
    for (auto it = buffers.constBegin(); it != buffers.constEnd(); ++it) {
        const QByteArray port = QByteArray::number(it.key());
        QVERIFY2(it->receive >= 2 * qMin(window, KernelBufferLimit("rmem_max")), port.constData());
        QVERIFY2(it->send >= 2 * qMin(window, KernelBufferLimit("wmem_max")), port.constData());
    }
}

int RunPunchWorkerTests(int argc, char** argv)
{
    TestPunchWorker test;
    return RunTestObject(&test, argc, argv);
}

#include "TestPunchWorker.moc"
