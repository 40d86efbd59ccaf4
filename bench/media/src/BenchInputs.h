#pragma once
#include <QProcess>
#include <QString>

// The live multipart route of the test server, run alone on a port of its own and
// serving the files of one folder.
class RouteServer
{
public:
    explicit RouteServer(const QString& mediaDir);
    ~RouteServer();
    QString Url(const QString& query) const;
    int Port() const { return m_Port; }

private:
    QProcess m_Process;
    int m_Port = 0;
};

// A 1920 x 1080 H.264 clip (Annex B with delimiters, no B pictures) made with ffmpeg.
bool MakeClip(const QString& path, int seconds, int gop, int fps = 30);

// Runs the event loop for ms milliseconds.
void Spin(int ms);
