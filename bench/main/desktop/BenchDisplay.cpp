/*
 * Start launches Xvfb through the probe program, reads the child's output until a whole line has
 * come, and turns that line into the DISPLAY value that child processes inherit. The destructor
 * asks the child to end and kills it if five seconds are not enough.
 */
#include "BenchDisplay.h"

#include <QElapsedTimer>
#include <QFile>

BenchDisplay::~BenchDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool BenchDisplay::Start(const QString& probe, QString* why)
{
    const QString xvfb = QStringLiteral("/usr/bin/Xvfb");
    if (!QFile::exists(xvfb)) {
        *why = QStringLiteral("no Xvfb (Debian's xvfb)");
        return false;
    }
    // The server writes the display number it chose on its standard output once it takes clients.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(probe, {QStringLiteral("--tied"), xvfb, QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    // The number can arrive in pieces, so the newline marks it as complete: "9" and then "9\n"
    // give ":99". A child that exits ends the wait early; otherwise it lasts about 30 s.
    while (!number.contains('\n') && waited.elapsed() < 30000 && m_server.state() != QProcess::NotRunning) {
        m_server.waitForReadyRead(200);
        number += m_server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        *why = QStringLiteral("Xvfb did not start");
        return false;
    }
    m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    qputenv("DISPLAY", m_name.toLatin1());
    return true;
}
