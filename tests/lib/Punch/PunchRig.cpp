#include "PunchRig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

namespace {
const char* const kEchoHost = "127.0.0.2";
const char* const kPeerHost = "127.0.0.3";
const int kPeerStartMs = 20000;
}

QString UdtPeerPath()
{
#ifdef ULVO_UDT_PEER
    // Test executables of other folders that drive a punch name the peer they built.
    return QStringLiteral(ULVO_UDT_PEER);
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/udt_peer");
#endif
}

PunchRig::PunchRig() = default;

PunchRig::~PunchRig()
{
    if (m_worker)
        m_worker->Stop();
    if (m_thread.joinable())
        m_thread.join();
    if (m_peer.state() != QProcess::NotRunning) {
        m_peer.write("quit\n");
        if (!m_peer.waitForFinished(5000)) {
            m_peer.kill();
            m_peer.waitForFinished(5000);
        }
    }
}

bool PunchRig::Start(bool echoReply, const QJsonArray& before)
{
    if (!m_server.Start()) {
        m_error = m_server.ErrorText();
        return false;
    }
    m_peer.setProgram(UdtPeerPath());
    m_peer.setArguments({kPeerHost, QStringLiteral("127.0.0.1"), QString::number(m_server.Port())});
    m_peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_peer.start();
    if (!m_peer.waitForStarted(kPeerStartMs) || !WaitPeerLine("port ", kPeerStartMs)) {
        m_error = "udt_peer did not start";
        return false;
    }
    for (const QByteArray& line : m_peerLines) {
        if (line.startsWith("port "))
            m_peerPort = static_cast<quint16>(line.mid(5).toInt());
    }
    QJsonObject site{{"host", kEchoHost}, {"before", before}};
    if (echoReply)
        site.insert("reply", QJsonObject{{"ip", kPeerHost}, {"port", m_peerPort}});
    const QJsonValue answer = m_server.Control("echo-site", site);
    m_echoPort = static_cast<quint16>(answer.toObject().value("port").toInt());
    const QJsonObject list{{"errno", 0}, {"sites", QJsonArray{kEchoHost}}, {"port", m_echoPort}};
    if (m_echoPort == 0 ||
        m_server.Control("relay", QJsonObject{{"command", "get_echo_list"}, {"reply", list}}).isNull()) {
        m_error = "echo site not set up";
        return false;
    }
    return true;
}

LibPunch::PunchTarget PunchRig::Target() const
{
    LibPunch::PunchTarget target;
    target.relayUrl = QStringLiteral("http://127.0.0.1:%1/Serv.php").arg(m_server.Port()).toStdString();
    target.serverId = "tarn-test-server";
    target.protocol = LibPunch::PUNCH_PROTOCOL_HTTP;
    return target;
}

void PunchRig::Callback(const LibPunch::PunchResult& result, void* context)
{
    auto* rig = static_cast<PunchRig*>(context);
    std::lock_guard<std::mutex> lock(rig->m_mutex);
    rig->m_result = result;
    ++rig->m_callbacks;
}

void PunchRig::RunWorker(const LibPunch::PunchConfig& config, const LibPunch::PunchTarget& target)
{
    m_worker = std::make_unique<LibPunch::PunchWorker>(config);
    m_thread = std::thread([this, target] {
        m_runResult = m_worker->Run(target, &PunchRig::Callback, this);
        m_runEnded = true;
    });
}

bool PunchRig::WaitRunEnded(int timeoutMs)
{
    if (!QTest::qWaitFor([this] { return bool(m_runEnded); }, timeoutMs))
        return false;
    m_thread.join();
    return true;
}

bool PunchRig::WaitCallback(int timeoutMs)
{
    return QTest::qWaitFor([this] { return m_callbacks > 0; }, timeoutMs);
}

LibPunch::PunchResult PunchRig::CallbackResult()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_result;
}

QList<int> PunchRig::WaitSeenPorts(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QList<int> ports;
    while (!deadline.hasExpired()) {
        ports.clear();
        const QJsonArray seen =
            m_server.Control("echo-seen", QJsonObject{{"port", m_echoPort}}).toObject().value("seen").toArray();
        for (const QJsonValue& entry : seen)
            ports.append(entry.toObject().value("port").toInt());
        if (ports.size() >= count)
            return ports;
        QTest::qWait(50);
    }
    return ports;
}

bool PunchRig::ConnectPeer(bool rendezvous)
{
    const QList<int> ports = WaitSeenPorts(2, 20000);
    if (ports.size() < 2)
        return false;
    const int port = rendezvous ? ports.at(0) : ports.at(1);
    PeerCommand((rendezvous ? "rendezvous 127.0.0.1 " : "connect 127.0.0.1 ") + QByteArray::number(port));
    return WaitPeerLine("connected", 30000);
}

void PunchRig::PeerCommand(const QByteArray& line)
{
    m_peer.write(line + '\n');
    m_peer.waitForBytesWritten(5000);
}

bool PunchRig::ReadPeer(int timeoutMs)
{
    // Output may already sit in the process buffer, read there by an event loop.
    if (m_peer.bytesAvailable() == 0 && !m_peer.waitForReadyRead(timeoutMs))
        return false;
    m_peerBuffer += m_peer.readAllStandardOutput();
    int end;
    while ((end = m_peerBuffer.indexOf('\n')) >= 0) {
        m_peerLines.append(m_peerBuffer.left(end));
        m_peerBuffer.remove(0, end + 1);
    }
    return true;
}

bool PunchRig::WaitPeerLine(const QByteArray& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (; m_scanned < m_peerLines.size(); ++m_scanned) {
            if (m_peerLines.at(m_scanned).startsWith(prefix)) {
                ++m_scanned;
                return true;
            }
        }
        if (deadline.hasExpired())
            return false;
        ReadPeer(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 200)));
        QCoreApplication::processEvents();
    }
}
