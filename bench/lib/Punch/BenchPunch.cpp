// MB/s and client CPU per MB of a large HTTP download through a hole-punched tunnel
// (punch worker, UDT, the tests' UDT peer as the server's end), beside the same
// download straight from the local test server, in the same run. Everything runs on
// loopback: the test server is relay, echo site and web server.
// Beside the figures it prints what bounds them: CPU per MB of each thread (the loop,
// UDT's own threads, the HTTP client), the far end's UDT view (packets, retransmissions,
// windows, the pace its congestion control set) and the UDP datagrams dropped at full
// receive buffers, and at rest the CPU of each thread.
// Plain UDT (a sender process, this process receiving) is measured in the same run: the
// tunnel's bytes in sends of 64 KB with the tunnel's buffers (the reference the ratio uses),
// one frame a send with those buffers and with the setup's small ones, and the CPU of an
// idle plain UDT connection that a thread waits on through UDT's epoll, as the tunnel's loop
// does.
//   bench_punch [--far-netns NAME --near-ip ADDRESS --far-ip ADDRESS]
// With a far namespace (bench/lib/Punch/delayed_link.sh makes one behind a delayed link) the
// far end, its web server and the plain UDT sender run there; the tunnel and plain UDT then
// cross the link, and the straight download is left out.
#include "BenchStats.h"
#include "BenchTestServer.h"
#include "lib/Punch/TunnelBuffers.h"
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

#include <QDir>
#include <QFile>

#include <udt/udt.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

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

// CPU seconds of every thread of this process, by thread id, with the thread's name:
// shows which thread spends the CPU of a download (the loop, UDT's own threads, the
// HTTP client).
struct ThreadCpu
{
    QByteArray name;
    double seconds = 0;
};

std::map<int, ThreadCpu> ThreadCpuSeconds()
{
    std::map<int, ThreadCpu> threads;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // schedstat's first field: nanoseconds on a CPU (finer than the 10 ms ticks of stat).
        QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (!schedstat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        ThreadCpu& thread = threads[tid.toInt()];
        thread.name = comm.readAll().trimmed();
        thread.seconds = schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return threads;
}

// CPU seconds per thread between two snapshots.
void AddThreadCpu(const std::map<int, ThreadCpu>& before, const std::map<int, ThreadCpu>& after,
                  std::map<int, double>& cpu, std::map<int, QByteArray>& names)
{
    for (const auto& thread : after) {
        const auto was = before.find(thread.first);
        cpu[thread.first] += thread.second.seconds - (was == before.end() ? 0 : was->second.seconds);
        names[thread.first] = thread.second.name;
    }
}

// The busiest threads, "name figure" each, the loop thread marked; figure = CPU seconds
// times the scale.
QByteArray BusiestThreads(const std::map<int, double>& cpu, const std::map<int, QByteArray>& names, int loopTid,
                          double scale)
{
    std::vector<std::pair<double, int>> busiest;
    for (const auto& thread : cpu)
        busiest.emplace_back(thread.second, thread.first);
    std::sort(busiest.rbegin(), busiest.rend());
    QByteArray text;
    for (size_t i = 0; i < busiest.size() && i < 5 && busiest[i].first > 0; ++i) {
        const int tid = busiest[i].second;
        text += ' ' + names.at(tid) +
                (tid == loopTid    ? "(loop)"
                 : tid == getpid() ? "(main)"
                                   : "") +
                ' ' + QByteArray::number(busiest[i].first * scale, 'f', 2);
    }
    return text;
}

// The sending end's UDT figures summed over the tunnel rounds.
struct SenderStats
{
    qint64 packets = 0;
    qint64 retransmitted = 0;
    qint64 lossReports = 0;
    qint64 acks = 0;
    double rttMs = 0;
    int flowWindow = 0;
    double periodUs = 0;
    double congestionWindow = 0;
    double bandwidthMbps = 0;
    int rounds = 0;
};

qint64 UdpReceiveBufferDrops()
{
    // Machine-wide: datagrams dropped because a UDP socket's receive buffer was full.
    QFile snmp(QStringLiteral("/proc/net/snmp"));
    if (!snmp.open(QIODevice::ReadOnly))
        return 0;
    QList<QByteArray> names;
    for (const QByteArray& line : snmp.readAll().split('\n')) {
        if (!line.startsWith("Udp: "))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (names.isEmpty()) {
            names = fields;
            continue;
        }
        const int at = names.indexOf("RcvbufErrors");
        return at > 0 && at < fields.size() ? fields[at].toLongLong() : 0;
    }
    return 0;
}

// Where the far end runs: this machine's loopback, or another network namespace behind a
// link of its own.
struct Link
{
    QString farNetns;
    QString nearIp = QStringLiteral("127.0.0.1");
    QString farIp = QStringLiteral("127.0.0.3");
    bool Crossed() const { return !farNetns.isEmpty(); }
    // The command that starts a program on the far side.
    QStringList Far(const QStringList& command) const
    {
        return Crossed()
                   ? QStringList{QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), farNetns} +
                         command
                   : command;
    }
};

struct UdtBuffers
{
    int udp = 0;
    int udt = 0;
};

sockaddr_in Ipv4(const char* ip, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip, &address.sin_addr);
    return address;
}

// A stream socket with the options the tunnel's sockets have, but for the buffers given.
UDTSOCKET OpenPlainUdt(const UdtBuffers& buffers)
{
    const UDTSOCKET socket = UDT::socket(AF_INET, SOCK_STREAM, 0);
    const int mss = 1500;
    UDT::setsockopt(socket, 0, UDT_MSS, &mss, sizeof mss);
    UDT::setsockopt(socket, 0, UDP_SNDBUF, &buffers.udp, sizeof buffers.udp);
    UDT::setsockopt(socket, 0, UDP_RCVBUF, &buffers.udp, sizeof buffers.udp);
    UDT::setsockopt(socket, 0, UDT_SNDBUF, &buffers.udt, sizeof buffers.udt);
    UDT::setsockopt(socket, 0, UDT_RCVBUF, &buffers.udt, sizeof buffers.udt);
    return socket;
}

// The sending end of plain UDT, a process of its own as the tunnel's far end is:
//   bench_punch --udt-send IP PORT BYTES BYTES_A_SEND UDP_BUFFER UDT_BUFFER HOLD_SECONDS
// connects, sends, keeps the connection until the other end closes it (at most HOLD_SECONDS)
// and closes it once all is sent.
int RunPlainSender(int argc, char** argv)
{
    if (argc != 9)
        return 2;
    UDT::startup();
    const UDTSOCKET socket = OpenPlainUdt({std::atoi(argv[6]), std::atoi(argv[7])});
    const sockaddr_in to = Ipv4(argv[2], std::atoi(argv[3]));
    if (UDT::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == UDT::ERROR) {
        std::fprintf(stderr, "plain UDT sender: %s\n", UDT::getlasterror_desc());
        return 1;
    }
    const qint64 bytes = std::atoll(argv[4]);
    const int sendSize = std::atoi(argv[5]);
    const std::vector<char> chunk(static_cast<size_t>(sendSize), 'u');
    for (qint64 sent = 0; sent < bytes;) {
        const int done = UDT::send(socket, chunk.data(), static_cast<int>(std::min<qint64>(sendSize, bytes - sent)), 0);
        if (done <= 0)
            break;
        sent += done;
    }
    // Until the other end closes, at most HOLD_SECONDS.
    const auto holdUntil = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[8]));
    while (std::chrono::steady_clock::now() < holdUntil && UDT::getsockstate(socket) == CONNECTED)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    UDT::close(socket);
    UDT::cleanup();
    return 0;
}

struct PlainUdt
{
    double mbPerSecond = 0; // 0: it could not run
    double idleCpuMsPerSecond = -1;
};

// UDT alone, without the tunnel: `bytes` from a sender process on the far side into this
// process, `sendSize` bytes a send call, both ends with the given buffers; MB/s from the
// accepted connection to the last byte. With idleSeconds, afterwards this process's CPU per
// second while the connection is idle and a thread waits on it through UDT's epoll, as the
// tunnel's loop waits on the tunnel.
PlainUdt MeasurePlainUdt(const Link& link, qint64 bytes, int sendSize, const UdtBuffers& buffers, int idleSeconds = 0)
{
    PlainUdt result;
    const UDTSOCKET listener = OpenPlainUdt(buffers);
    sockaddr_in address = Ipv4(link.nearIp.toLatin1().constData(), 0);
    int size = sizeof address;
    if (UDT::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == UDT::ERROR ||
        UDT::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == UDT::ERROR ||
        UDT::listen(listener, 1) == UDT::ERROR) {
        UDT::close(listener);
        return result;
    }
    QProcess sender;
    sender.setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList command =
        link.Far({QCoreApplication::applicationFilePath(), QStringLiteral("--udt-send"), link.nearIp,
                  QString::number(ntohs(address.sin_port)), QString::number(bytes), QString::number(sendSize),
                  QString::number(buffers.udp), QString::number(buffers.udt),
                  // Held well past the idle figure: this end closes first.
                  QString::number(idleSeconds > 0 ? idleSeconds + 10 : 0)});
    sender.start(command.first(), command.mid(1));
    // A sender that never comes must not hold the benchmark: wait for it through the epoll.
    const int epoll = UDT::epoll_create();
    const int readable = UDT_EPOLL_IN;
    UDT::epoll_add_usock(epoll, listener, &readable);
    std::set<UDTSOCKET> ready;
    UDTSOCKET socket = UDT::INVALID_SOCK;
    if (UDT::epoll_wait(epoll, &ready, nullptr, 20000) > 0) {
        sockaddr_in from{};
        int fromSize = sizeof from;
        socket = UDT::accept(listener, reinterpret_cast<sockaddr*>(&from), &fromSize);
    }
    UDT::epoll_remove_usock(epoll, listener);
    qint64 received = 0;
    if (socket != UDT::INVALID_SOCK) {
        QElapsedTimer timer;
        timer.start();
        std::vector<char> buffer(1 << 20);
        while (received < bytes) {
            const int got = UDT::recv(socket, buffer.data(), static_cast<int>(buffer.size()), 0);
            if (got <= 0)
                break;
            received += got;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (received >= bytes)
            result.mbPerSecond = received / (1024.0 * 1024.0) / seconds;
        else
            std::fprintf(stderr, "plain UDT: %lld of %lld bytes arrived\n", static_cast<long long>(received),
                         static_cast<long long>(bytes));
        if (idleSeconds > 0) {
            UDT::epoll_add_usock(epoll, socket, &readable);
            const double cpu0 = ProcessCpuSeconds();
            QElapsedTimer idle;
            idle.start();
            // Idle means nothing to report: a wait that returns with the socket (its far end
            // gone, say) would spin, and the figure would not be UDT's own polling.
            bool woken = false;
            std::thread waiter([&] {
                while (idle.elapsed() < idleSeconds * 1000 && !woken) {
                    std::set<UDTSOCKET> events;
                    woken = UDT::epoll_wait(epoll, &events, nullptr, 1000) > 0;
                }
            });
            waiter.join();
            if (!woken)
                result.idleCpuMsPerSecond = (ProcessCpuSeconds() - cpu0) * 1000.0 / (idle.nsecsElapsed() / 1e9);
            else
                std::fprintf(stderr, "plain UDT: the idle connection reported an event\n");
            UDT::epoll_remove_usock(epoll, socket);
        }
        UDT::close(socket);
    } else {
        std::fprintf(stderr, "plain UDT: the sender did not connect\n");
    }
    UDT::epoll_release(epoll);
    UDT::close(listener);
    if (!sender.waitForFinished(60000))
        sender.kill();
    return result;
}

// The best and the median of a few runs' MB/s (0 for a run that failed).
struct Rounds
{
    std::vector<double> values;
    double Best() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    double Middle() const { return values.empty() ? 0 : Median(values); }
};

struct Download
{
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

struct Best
{
    Rounds speed;
    double cpuMsPerMb = 1e9;
    double loopCpuMsPerMb = 1e9;
    void Add(const Download& d)
    {
        const double mb = d.bytes / (1024.0 * 1024.0);
        speed.values.push_back(d.bytes == kDownloadBytes ? mb / d.seconds : 0.0);
        cpuMsPerMb = std::min(cpuMsPerMb, d.cpuSeconds * 1000.0 / mb);
        loopCpuMsPerMb = std::min(loopCpuMsPerMb, d.loopCpuSeconds * 1000.0 / mb);
    }
};

struct IdleCpu
{
    double processMs = 0; // per second of wall time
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

// Asks the far end for its figures since the last ask; other lines it printed are skipped.
std::map<QByteArray, double> PeerStats(QProcess& peer)
{
    peer.write("stats\n");
    peer.waitForBytesWritten(5000);
    std::map<QByteArray, double> values;
    for (int line = 0; line < 100; ++line) {
        const QByteArray text = ReadLine(peer, 5000);
        if (text.isEmpty())
            break;
        if (!text.startsWith("stats "))
            continue;
        for (const QByteArray& pair : text.mid(6).split(' ')) {
            const int equals = pair.indexOf('=');
            if (equals > 0)
                values[pair.left(equals)] = pair.mid(equals + 1).toDouble();
        }
        break;
    }
    return values;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--udt-send") == 0)
        return RunPlainSender(argc, argv);
    QCoreApplication app(argc, argv);
    Link link;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--far-netns"))
            link.farNetns = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--near-ip"))
            link.nearIp = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--far-ip"))
            link.farIp = arguments.at(i + 1);
    }
    UdtStartup::Start();
    BenchTestServer server;
    const int port = server.Start();
    if (port == 0) {
        std::fprintf(stderr, "test server did not start\n");
        return 1;
    }
    // Across a link the far end's web server is on its own side, as a recorder's is.
    std::unique_ptr<BenchTestServer> farServer;
    int farPort = port;
    if (link.Crossed()) {
        farServer = std::make_unique<BenchTestServer>(QStringList(), link.Far({}));
        farPort = farServer->Start();
        if (farPort == 0) {
            std::fprintf(stderr, "the far side's test server did not start\n");
            return 1;
        }
    }
    const UdtBuffers tunnelBuffers{LibPunch::kTunnelUdpBuffer, LibPunch::kTunnelUdtBuffer};
    const UdtBuffers setupBuffers{LibPunch::kSetupUdpBuffer, LibPunch::kSetupUdtBuffer};

    // The process at rest before any tunnel exists: the reference for the idle tunnel; then
    // an idle plain UDT connection, whose threads are given time to end before the tunnel.
    const double restCpu = IdleCpuMsPerSecond(3).processMs;
    constexpr int kIdleSeconds = 3;
    const double plainIdle = MeasurePlainUdt(link, 1 << 20, 1408, tunnelBuffers, kIdleSeconds).idleCpuMsPerSecond;
    QThread::sleep(3);

    // The far end with the tunnel's buffers, as a recorder sized alike would have.
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList peerCommand =
        link.Far({QStringLiteral(ULVO_UDT_PEER), link.farIp, QStringLiteral("127.0.0.1"), QString::number(farPort),
                  QString::number(tunnelBuffers.udp), QString::number(tunnelBuffers.udt)});
    peer.start(peerCommand.first(), peerCommand.mid(1));
    const QByteArray portLine = ReadLine(peer, 20000);
    if (!portLine.startsWith("port ")) {
        std::fprintf(stderr, "udt peer did not start\n");
        return 1;
    }
    const int peerPort = portLine.mid(5).toInt();
    QJsonObject echoSite;
    server.Control(QStringLiteral("echo-site"),
                   QJsonObject{{"host", "127.0.0.2"}, {"reply", QJsonObject{{"ip", link.farIp}, {"port", peerPort}}}},
                   &echoSite);
    const int echoPort = echoSite.value("port").toInt();
    server.Control(
        QStringLiteral("relay"),
        QJsonObject{{"command", "get_echo_list"},
                    {"reply", QJsonObject{{"errno", 0}, {"sites", QJsonArray{"127.0.0.2"}}, {"port", echoPort}}}});

    LibPunch::PunchConfig config;
    config.punchTimeoutMs = 30000;
    LibPunch::PunchWorker worker(config);
    LibPunch::PunchTarget target;
    target.relayUrl = QStringLiteral("http://127.0.0.1:%1/Serv.php").arg(port).toStdString();
    target.serverId = "bench-server";
    std::atomic<int> loopTid{0};
    std::thread punch([&] {
        loopTid = static_cast<int>(syscall(SYS_gettid));
        worker.Run(target, &OnPunched, nullptr);
    });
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
        peer.write("rendezvous " + link.nearIp.toLatin1() + ' ' +
                   QByteArray::number(seen[0].toObject().value("port").toInt()) + "\n");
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
    Get(manager, punchPort); // warm-up
    if (!link.Crossed())
        Get(manager, port);
    Best tunnel;
    Best direct;
    bool complete = true;
    SenderStats sender;
    qint64 udpDrops = 0;
    std::map<int, double> threadCpu; // thread id -> CPU seconds in the tunnel rounds
    std::map<int, QByteArray> threadName;
    qint64 tunnelBytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        PeerStats(peer);
        const qint64 drops0 = UdpReceiveBufferDrops();
        const std::map<int, ThreadCpu> before = ThreadCpuSeconds();
        const Download viaTunnel = Get(manager, punchPort);
        const std::map<int, ThreadCpu> after = ThreadCpuSeconds();
        udpDrops += UdpReceiveBufferDrops() - drops0;
        tunnelBytes += viaTunnel.bytes;
        AddThreadCpu(before, after, threadCpu, threadName);
        const std::map<QByteArray, double> stats = PeerStats(peer);
        if (!stats.empty()) {
            sender.packets += static_cast<qint64>(stats.count("sent") ? stats.at("sent") : 0);
            sender.retransmitted += static_cast<qint64>(stats.count("retrans") ? stats.at("retrans") : 0);
            sender.lossReports += static_cast<qint64>(stats.count("lossreports") ? stats.at("lossreports") : 0);
            sender.acks += static_cast<qint64>(stats.count("acks") ? stats.at("acks") : 0);
            sender.rttMs += stats.count("rtt") ? stats.at("rtt") : 0;
            sender.periodUs += stats.count("period") ? stats.at("period") : 0;
            sender.congestionWindow += stats.count("cwnd") ? stats.at("cwnd") : 0;
            sender.bandwidthMbps += stats.count("bandwidth") ? stats.at("bandwidth") : 0;
            sender.flowWindow =
                std::max(sender.flowWindow, static_cast<int>(stats.count("flowwindow") ? stats.at("flowwindow") : 0));
            ++sender.rounds;
        }
        complete = complete && viaTunnel.bytes == kDownloadBytes;
        tunnel.Add(viaTunnel);
        if (!link.Crossed()) {
            const Download straight = Get(manager, port);
            complete = complete && straight.bytes == kDownloadBytes;
            direct.Add(straight);
        }
    }
    // The manager's kept connections close their channels: nothing is queued anywhere.
    manager.clearConnectionCache();
    QThread::msleep(500);
    const std::map<int, ThreadCpu> idleBefore = ThreadCpuSeconds();
    const IdleCpu idleCpu = IdleCpuMsPerSecond(kIdleSeconds);
    std::map<int, double> idleThreadCpu;
    std::map<int, QByteArray> idleThreadName;
    AddThreadCpu(idleBefore, ThreadCpuSeconds(), idleThreadCpu, idleThreadName);
    // Plain UDT across the same link as the reference: the tunnel's bytes in sends of 64 KB
    // with the tunnel's buffers, so the ratio compares like with like; one 1,408-byte frame a
    // send (as the far end hands UDT its frames) and the setup's buffers show what each costs.
    constexpr int kLargeSend = 64 * 1024;
    Rounds plainUdt;
    Rounds plainFrames;
    Rounds plainSetup;
    for (int round = 0; round < kRounds; ++round)
        plainUdt.values.push_back(MeasurePlainUdt(link, kDownloadBytes, kLargeSend, tunnelBuffers).mbPerSecond);
    plainFrames.values.push_back(MeasurePlainUdt(link, kDownloadBytes / 4, 1408, tunnelBuffers).mbPerSecond);
    plainSetup.values.push_back(MeasurePlainUdt(link, kDownloadBytes / 4, 1408, setupBuffers).mbPerSecond);

    const auto megabits = [](double mbPerSecond) { return mbPerSecond * 1024 * 1024 * 8 / 1e6; };
    std::printf("HTTP download of %lld MB, median and best of %d rounds%s; %s\n", kDownloadBytes / (1024 * 1024),
                kRounds, complete ? "" : " (INCOMPLETE DOWNLOADS)",
                link.Crossed() ? qPrintable(QStringLiteral("the far end, its web server and the plain UDT sender in "
                                                           "network namespace %1 (%2), this process at %3")
                                                .arg(link.farNetns, link.farIp, link.nearIp))
                               : "everything on loopback");
    std::printf("  socket buffers of the tunnel and its far end: UDP %d, UDT %d bytes (the setup's: UDP %d, UDT %d)\n",
                tunnelBuffers.udp, tunnelBuffers.udt, setupBuffers.udp, setupBuffers.udt);
    std::printf("  through the punched tunnel:  %8.1f MB/s (%.0f Mbit/s; best %.1f MB/s)  %7.2f ms CPU per MB (the "
                "tunnel's loop thread %.2f)\n",
                tunnel.speed.Middle(), megabits(tunnel.speed.Middle()), tunnel.speed.Best(), tunnel.cpuMsPerMb,
                tunnel.loopCpuMsPerMb);
    if (!link.Crossed()) {
        std::printf("  direct from the server:      %8.1f MB/s (best %.1f MB/s)  %7.2f ms CPU per MB\n",
                    direct.speed.Middle(), direct.speed.Best(), direct.cpuMsPerMb);
        std::printf("  ratio tunnel/direct:         %8.2f x speed %7.2f x CPU per MB\n",
                    tunnel.speed.Middle() / direct.speed.Middle(), tunnel.cpuMsPerMb / direct.cpuMsPerMb);
    }
    std::printf(
        "  plain UDT, the tunnel's socket options, the same %lld MB in sends of 64 KB (median of %d): %.1f MB/s "
        "(%.0f Mbit/s; best %.1f; ratio tunnel/plain UDT %.2f); one 1408-byte frame a send (%lld MB): %.1f MB/s\n",
        kDownloadBytes / (1024 * 1024), kRounds, plainUdt.Middle(), megabits(plainUdt.Middle()), plainUdt.Best(),
        plainUdt.Middle() > 0 ? tunnel.speed.Middle() / plainUdt.Middle() : 0.0, kDownloadBytes / (4 * 1024 * 1024),
        plainFrames.Middle());
    std::printf("  plain UDT, the setup's socket options, one 1408-byte frame a send (%lld MB): %.1f MB/s "
                "(%.0f Mbit/s)\n",
                kDownloadBytes / (4 * 1024 * 1024), plainSetup.Middle(), megabits(plainSetup.Middle()));

    const double tunnelMb = tunnelBytes / (1024.0 * 1024.0);
    std::printf("  ms CPU per MB by thread in the tunnel rounds:%s\n",
                BusiestThreads(threadCpu, threadName, loopTid.load(), 1000.0 / tunnelMb).constData());
    if (sender.rounds > 0) {
        std::printf("  far end's UDT sender per MB: %.0f packets, %.1f retransmitted, %.1f loss reports, %.1f ACKs; "
                    "RTT %.3f ms; largest flow window %d packets; at the end of a round: congestion window %.0f "
                    "packets, %.1f us between packets, link estimate %.0f Mb/s\n",
                    sender.packets / tunnelMb, sender.retransmitted / tunnelMb, sender.lossReports / tunnelMb,
                    sender.acks / tunnelMb, sender.rttMs / sender.rounds, sender.flowWindow,
                    sender.congestionWindow / sender.rounds, sender.periodUs / sender.rounds,
                    sender.bandwidthMbps / sender.rounds);
    }
    std::printf("  UDP datagrams dropped at a full receive buffer during the tunnel rounds (this namespace): %lld\n",
                udpDrops);
    std::printf("  idle tunnel, no channel open:  %6.2f ms CPU per second (the tunnel's loop thread %.2f); "
                "the process before the tunnel: %.2f ms; an idle plain UDT connection waited on through UDT's "
                "epoll: %s ms\n",
                idleCpu.processMs, idleCpu.loopMs, restCpu,
                plainIdle < 0 ? "-" : QByteArray::number(plainIdle, 'f', 2).constData());
    std::printf("  idle tunnel, ms CPU per second by thread:%s\n",
                BusiestThreads(idleThreadCpu, idleThreadName, loopTid.load(), 1000.0 / kIdleSeconds).constData());

    peer.write("quit\n");
    peer.waitForFinished(5000);
    worker.Stop();
    punch.join();
    UdtStartup::Stop();
    return complete ? 0 : 1;
}
