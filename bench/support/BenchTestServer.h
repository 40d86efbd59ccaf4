#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The local test server (tests/server/tarn_test_server.py) on 127.0.0.1 for one benchmark:
// started with the given extra arguments, stopped when the object goes. GUI thread.
// A launcher (e.g. "ip netns exec NAME") starts it inside another network namespace;
// Control then cannot reach it.
class BenchTestServer
{
public:
    explicit BenchTestServer(const QStringList& extraArgs = QStringList(), const QStringList& launcher = QStringList());
    ~BenchTestServer();
    BenchTestServer(const BenchTestServer&) = delete;
    BenchTestServer& operator=(const BenchTestServer&) = delete;

    // Starts the server and waits (at most timeoutMs) for its port; 0 when it did not come up.
    int Start(int timeoutMs = 15000);
    int Port() const { return m_port; }
    // Posts body to the control call /__test__/<name> (fixture, reset, script...) and waits
    // at most timeoutMs for the answer, kept in *answer when given; false when it did not come or
    // was an error. The call goes straight to the server, past any proxy the benchmark set.
    bool Control(const QString& name, const QJsonValue& body, QJsonObject* answer = nullptr,
                 int timeoutMs = 5000) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QStringList m_args;
    QStringList m_launcher;
    int m_port = 0;
};
