#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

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

// A 10 s clip of MakeClip at 25 pictures a second (a key picture each second) written to
// `path`, and the route server started on its folder; null, with a line saying what
// failed, when either does not work.
std::unique_ptr<RouteServer> ServeLiveClip(const QString& path);

// The whole number after `name` on the command line; `fallback` without one.
int IntOption(const QStringList& args, const QString& name, int fallback);

// Runs the event loop for ms milliseconds.
void Spin(int ms);
