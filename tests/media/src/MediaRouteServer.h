#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the media routes of the test server on a free port of 127.0.0.1 and stops them
// with the object.
class MediaRouteServer
{
public:
    explicit MediaRouteServer(const QStringList& mediaDirs = QStringList());
    ~MediaRouteServer();
    bool IsRunning() const { return m_Port > 0; }
    int Port() const { return m_Port; }
    QString Url(const QString& query) const;

private:
    QProcess m_Process;
    int m_Port = 0;
};
