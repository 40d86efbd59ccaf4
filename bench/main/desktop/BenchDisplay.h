#pragma once
#include <QProcess>
#include <QString>

// A virtual X server of the benchmark's own (Xvfb, 1920 x 1080), so that the client in the
// benchmark draws through a window system as on a desktop and a probe outside its process can
// ping its windows. Started through the ping probe's --tied mode, so that it ends with the
// benchmark however the benchmark ends; stopped when the object goes. GUI thread.
class BenchDisplay
{
public:
    BenchDisplay() = default;
    ~BenchDisplay();
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;

    // Starts the server with the probe executable (`probe`) and sets DISPLAY for this process and
    // its children; false, with the reason in *why, when it did not come up.
    bool Start(const QString& probe, QString* why);
    QString Name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};
