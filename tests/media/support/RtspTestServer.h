#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// One process of the test RTSP server (GStreamer's, tests/server/rtsp) on 127.0.0.1, with
// the given switches; it ends when this object goes. Port() is 0 when it did not start.
class RtspTestServer
{
public:
    RtspTestServer(const QString& sourceDir, const QStringList& switches);
    ~RtspTestServer();
    void Stop();
    int Port() const { return m_Port; }
    QString Url(const QString& mount, const QString& auth = QString()) const;

private:
    QProcess m_Process;
    int m_Port = 0;
};
