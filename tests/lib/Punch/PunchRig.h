#pragma once
#include "UlvoTestServer.h"
#include "lib/Punch/PunchWorker.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// Everything a punch needs on loopback: the test server as relay service (on
// 127.0.0.1) and echo site (on 127.0.0.2), and the tunnel's far end, a udt_peer
// process on 127.0.0.3 whose UDT port the echo site reports. The punch worker runs on
// a thread of its own; the test drives the far end through its commands.
class PunchRig
{
public:
    PunchRig();
    ~PunchRig();

    // Starts the server, the echo site and the peer; the echo site answers with the
    // peer's address unless echoReply is false (then it answers nothing).
    bool Start(bool echoReply = true, const QJsonArray& before = QJsonArray());
    const char* ErrorText() const { return m_error.constData(); }

    UlvoTestServer& Server() { return m_server; }
    quint16 EchoSitePort() const { return m_echoPort; }
    quint16 PeerPort() const { return m_peerPort; }
    LibPunch::PunchTarget Target() const;

    // Runs a worker with the target on a thread of its own.
    void RunWorker(const LibPunch::PunchConfig& config, const LibPunch::PunchTarget& target);
    void RunWorker(const LibPunch::PunchConfig& config) { RunWorker(config, Target()); }
    LibPunch::PunchWorker* Worker() { return m_worker.get(); }
    // Waits for Run to return; its result in runResult.
    bool WaitRunEnded(int timeoutMs);
    int RunResult() const { return m_runResult; }
    // The setup's report, once the callback came.
    bool WaitCallback(int timeoutMs);
    int CallbackCount() const { return m_callbacks.load(); }
    LibPunch::PunchResult CallbackResult();

    // The client ports the echo site has seen, once there are at least `count`.
    QList<int> WaitSeenPorts(int count, int timeoutMs);
    // Meets the worker: "rendezvous" with its first-pass port, or "connect" to its
    // listening socket; true when the peer reported the tunnel connected.
    bool ConnectPeer(bool rendezvous);

    void PeerCommand(const QByteArray& line);
    // Waits for a line of the peer's output that starts with prefix.
    bool WaitPeerLine(const QByteArray& prefix, int timeoutMs);
    QList<QByteArray> PeerLines() const { return m_peerLines; }

private:
    static void Callback(const LibPunch::PunchResult& result, void* context);
    bool ReadPeer(int timeoutMs);

    UlvoTestServer m_server;
    QProcess m_peer;
    QList<QByteArray> m_peerLines;
    QByteArray m_peerBuffer;
    int m_scanned = 0;
    quint16 m_echoPort = 0;
    quint16 m_peerPort = 0;
    QByteArray m_error;
    std::unique_ptr<LibPunch::PunchWorker> m_worker;
    std::thread m_thread;
    std::atomic<bool> m_runEnded{false};
    int m_runResult = 0;
    std::atomic<int> m_callbacks{0};
    std::mutex m_mutex;
    LibPunch::PunchResult m_result;
};

// udt_peer beside the test executable.
QString UdtPeerPath();
