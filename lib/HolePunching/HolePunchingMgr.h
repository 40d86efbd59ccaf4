#pragma once
#include <QFuture>
#include <QMutex>
#include <QObject>
#include <QString>

class QThread;
class HolePunchingWorker;

// The process-wide owner of the hole-punched tunnel: one punch worker on a thread of
// its own for one server at a time. While the tunnel is up, connections to
// 127.0.0.1:<port> (GetStatus) reach the server through it.
// Threads: Connect, Disconnect and GetStatus may be called from any thread; m_mutex
// serialises them and guards the thread and the worker. The instance lives on the
// application's main thread and is never destroyed.
class HolePunchingMgr : public QObject
{
    Q_OBJECT
public:
    static HolePunchingMgr* Instance();

    // Ends any running tunnel, then starts an attempt for this server; returns at once.
    void Connect(bool blHttps, const QString& serverId, const QString& hbExternalIp, int hbUdpPunchPort);
    // Stops the attempt or tunnel and returns once its thread has ended (about a
    // second, up to the setup's deadline while it waits on the network).
    void Disconnect();
    // The same on the global thread pool, for the GUI thread (logout): returns at once.
    void DisconnectInBackground();
    // Status 0 not punched, 1 punching, 2 punched (port: the local TCP port, else -1);
    // both left untouched when there is no attempt.
    void GetStatus(int& status, int& port);

    // At exit, before the socket layer is cleaned up: ends whatever still runs. Does
    // nothing when the manager was never used.
    static void Shutdown();

private:
    HolePunchingMgr() = default;

    QMutex m_mutex;
    QThread* m_thread = nullptr;
    HolePunchingWorker* m_worker = nullptr;
    QMutex m_backgroundMutex;
    QFuture<void> m_background;
};
