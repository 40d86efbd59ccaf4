#pragma once
#include "lib/Punch/PunchWorker.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>

// Runs one punch worker on the thread it was moved to: Run blocks there for the
// whole life of the tunnel. Stop is called from another thread (the manager's caller)
// and only reaches the punch worker's stop flag.
// Threads: status and port are guarded by m_mutex; the punch worker is shared with
// Stop through its own atomic stop flag; the rest is set before the thread starts.
class HolePunchingWorker : public QObject
{
    Q_OBJECT
public:
    enum Status { NotPunched = 0, Punching = 1, Punched = 2 };

    HolePunchingWorker(bool blHttps, const QString& serverId, const QString& hbExternalIp, int hbUdpPunchPort);
    ~HolePunchingWorker() override;

    void Run();
    void Stop();
    void GetStatus(int& status, int& port);
    // Status 1 from the moment the attempt is made, so a poll that comes before the
    // thread has started does not read the attempt as failed.
    void MarkPunching();

    static void PunchCallback(const LibPunch::PunchResult& result, void* context);

private:
    QMutex m_mutex;
    const bool m_blHttps;
    const QString m_serverId;
    const QString m_hbExternalIp;
    const QString m_relayUrl;
    int m_status = NotPunched;
    const int m_hbUdpPunchPort;
    int m_port = -1;
    std::unique_ptr<LibPunch::PunchWorker> m_punchWorker;
};
