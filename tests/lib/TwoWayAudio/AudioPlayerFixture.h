#pragma once
#include "TestAudioBackend.h"
#include "UlvoTestServer.h"
#include <QJsonObject>
#include <memory>

// The test server and a started audio mixer playing into a test output, shared by the
// alert and pattern player tests. What the mixer wrote is read back by offset, since the
// output keeps everything for the whole run.
class AudioPlayerFixture
{
public:
    bool Start();
    UlvoTestServer& Server() { return m_Server; }
    bool Script(const QString& stream, QJsonObject script);
    QJsonArray Requests(const QString& stream);
    // The mixer's output so far.
    QByteArray Played() const;
    // Waits (bounded) until at least `bytes` were played after `offset`.
    bool WaitPlayed(int offset, int bytes, int timeoutMs = 5000) const;

private:
    UlvoTestServer m_Server;
    std::shared_ptr<TestPushRecord> m_Sink;
};
