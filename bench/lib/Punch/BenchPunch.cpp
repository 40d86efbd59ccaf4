// MB/s and client CPU per MB of a large HTTP download through a hole-punched tunnel
// (punch worker, UDT, the tests' UDT peer as the server's end), beside the same
// download straight from the local test server, in the same run. Everything runs on
// loopback: the test server is relay, echo site and web server.
#include "BenchTestServer.h"
#include "lib/Punch/PunchWorker.h"
#include "platform/UdtStartup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {
constexpr qint64 kDownloadBytes = 64 * 1024 * 1024;
constexpr int kRounds = 3;

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU of the tunnel's own loop thread, apart from the process (the rest is mostly UDT's
// threads and the HTTP client): which of them spends the CPU per MB and at rest.
clockid_t loopClock{};
bool haveLoopClock = false;

double LoopCpuSeconds()
{
    timespec now{};
    if (!haveLoopClock || clock_gettime(loopClock, &now) != 0)
        return 0;
    return now.tv_sec + now.tv_nsec / 1e9;
}

struct Download {
    double seconds = 0;
    double cpuSeconds = 0;
    double loopCpuSeconds = 0;
    qint64 bytes = 0;
};

Download Get(QNetworkAccessManager& manager, int port)
{
    Download result;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/bulk?size=%2").arg(port).arg(kDownloadBytes));
    const double cpu0 = ProcessCpuSeconds();
    const double loop0 = LoopCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    reply->setReadBufferSize(1 << 20);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] { result.bytes += reply->readAll().size(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    result.bytes += reply->readAll().size();
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.cpuSeconds = ProcessCpuSeconds() - cpu0;
    result.loopCpuSeconds = LoopCpuSeconds() - loop0;
    delete reply;
    return result;
}

struct Best {
    double mbPerSecond = 0;
    double cpuMsPerMb = 1e9;
    double loopCpuMsPerMb = 1e9;
    void Add(const Download& d)
    {
        const double mb = d.bytes / (1024.0 * 1024.0);
        mbPerSecond = std::max(mbPerSecond, mb / d.seconds);
        cpuMsPerMb = std::min(cpuMsPerMb, d.cpuSeconds * 1000.0 / mb);
        loopCpuMsPerMb = std::min(loopCpuMsPerMb, d.loopCpuSeconds * 1000.0 / mb);
    }
};

struct IdleCpu {
    double processMs = 0;  // per second of wall time
    double loopMs = 0;
};

// Process and loop-thread CPU in milliseconds per second of wall time while the caller's
// thread sleeps.
IdleCpu IdleCpuMsPerSecond(int seconds)
{
    const double cpu0 = ProcessCpuSeconds();
    const double loop0 = LoopCpuSeconds();
    QThread::sleep(static_cast<unsigned long>(seconds));
    return {(ProcessCpuSeconds() - cpu0) * 1000.0 / seconds, (LoopCpuSeconds() - loop0) * 1000.0 / seconds};
}

std::atomic<int> punchCode{-1};
std::atomic<int> punchPort{-1};

void OnPunched(const LibPunch::PunchResult& result, void*)
{
    punchPort = result.tcpPort;
    punchCode = result.code;
}

QByteArray ReadLine(QProcess& process, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine() && timer.elapsed() < timeoutMs)
        process.waitForReadyRead(100);
    return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UdtStartup::Start();
    BenchTestServer server;
    const int port = server.Start();
    if (port == 0) {
        std::fprintf(stderr, "test server did not start\n");
        return 1;
    }

    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(ULVO_UDT_PEER), {QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.1"), QString::number(port)});
    const QByteArray portLine = ReadLine(peer, 20000);
    if (!portLine.startsWith("port ")) {
        std::fprintf(stderr, "udt peer did not start\n");
        return 1;
    }
    const int peerPort = portLine.mid(5).toInt();
    QJsonObject echoSite;
    server.Control(QStringLiteral("echo-site"),
                   QJsonObject{{"host", "127.0.0.2"}, {"reply", QJsonObject{{"ip", "127.0.0.3"}, {"port", peerPort}}}},
                   &echoSite);
    const int echoPort = echoSite.value("port").toInt();
    server.Control(QStringLiteral("relay"),
                   QJsonObject{{"command", "get_echo_list"},
                               {"reply", QJsonObject{{"errno", 0}, {"sites", QJsonArray{"127.0.0.2"}}, {"port", echoPort}}}});

    // The process at rest before any tunnel exists: the reference for the idle tunnel.
    const double restCpu = IdleCpuMsPerSecond(3).processMs;

    LibPunch::PunchConfig config;
    config.punchTimeoutMs = 30000;
    LibPunch::PunchWorker worker(config);
    LibPunch::PunchTarget target;
    target.relayUrl = QStringLiteral("http://127.0.0.1:%1/Serv.php").arg(port).toStdString();
    target.serverId = "bench-server";
    std::thread punch([&] { worker.Run(target, &OnPunched, nullptr); });
    haveLoopClock = pthread_getcpuclockid(punch.native_handle(), &loopClock) == 0;

    QElapsedTimer wait;
    wait.start();
    QJsonArray seen;
    while (seen.size() < 2 && wait.elapsed() < 20000) {
        QThread::msleep(50);
        QJsonObject echoSeen;
        server.Control(QStringLiteral("echo-seen"), QJsonObject{{"port", echoPort}}, &echoSeen);
        seen = echoSeen.value("seen").toArray();
    }
    if (seen.size() >= 2) {
        peer.write("rendezvous 127.0.0.1 " + QByteArray::number(seen[0].toObject().value("port").toInt()) + "\n");
        peer.waitForBytesWritten(5000);
    }
    while (punchCode.load() < 0 && wait.elapsed() < 40000)
        QThread::msleep(20);
    if (punchCode.load() != 0) {
        std::fprintf(stderr, "the tunnel did not come up (code %d)\n", punchCode.load());
        worker.Stop();
        punch.join();
        return 1;
    }

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    Get(manager, punchPort);  // warm-up
    Get(manager, port);
    Best tunnel;
    Best direct;
    bool complete = true;
    for (int round = 0; round < kRounds; ++round) {
        const Download viaTunnel = Get(manager, punchPort);
        const Download straight = Get(manager, port);
        complete = complete && viaTunnel.bytes == kDownloadBytes && straight.bytes == kDownloadBytes;
        tunnel.Add(viaTunnel);
        direct.Add(straight);
    }
    // The manager's kept connections close their channels: nothing is queued anywhere.
    manager.clearConnectionCache();
    QThread::msleep(500);
    const IdleCpu idleCpu = IdleCpuMsPerSecond(3);
    std::printf("HTTP download of %lld MB on loopback, best of %d rounds%s\n", kDownloadBytes / (1024 * 1024), kRounds,
                complete ? "" : " (INCOMPLETE DOWNLOADS)");
    std::printf("  through the punched tunnel:  %8.1f MB/s  %7.2f ms CPU per MB (the tunnel's loop thread %.2f)\n",
                tunnel.mbPerSecond, tunnel.cpuMsPerMb, tunnel.loopCpuMsPerMb);
    std::printf("  direct from the server:      %8.1f MB/s  %7.2f ms CPU per MB\n", direct.mbPerSecond, direct.cpuMsPerMb);
    std::printf("  ratio tunnel/direct:         %8.2f x speed %7.2f x CPU per MB\n", tunnel.mbPerSecond / direct.mbPerSecond,
                tunnel.cpuMsPerMb / direct.cpuMsPerMb);

    std::printf("  idle tunnel, no channel open:  %6.2f ms CPU per second (the tunnel's loop thread %.2f); "
                "the process before the tunnel: %.2f ms\n",
                idleCpu.processMs, idleCpu.loopMs, restCpu);

    peer.write("quit\n");
    peer.waitForFinished(5000);
    worker.Stop();
    punch.join();
    UdtStartup::Stop();
    return complete ? 0 : 1;
}
