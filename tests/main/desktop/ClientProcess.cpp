/*
 * Runs the client as a child process in a temporary home and reads back what it left there.
 * ClientHome keeps settings, logs and cache under one temporary folder, and Environment() points
 * the child at them, so RunProcess has to be given that environment for the paths to meet. The
 * folder is removed with the ClientHome object, which therefore has to outlive both the process
 * and the reading of its files.
 */
#include "ClientProcess.h"
#include "UlvoTestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QtTest>

QString ClientPath()
{
    return UlvoTestPaths::BinaryDir() + QStringLiteral("/main/desktop/tarnclient");
}

QByteArray ProcessResult::Describe() const
{
    return (timedOut
                ? QByteArray("timed out")
                : "exit status " + QByteArray::number(int(exitStatus)) + ", code " + QByteArray::number(exitCode)) +
           "; stderr: " + err.right(2000);
}

ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed process to be gone before its error output is read. The exit code
        // stays -1 and the status CrashExit, so a check of either fails as well, and out stays
        // empty.
        process.waitForFinished();
        result.timedOut = true;
        result.err = process.readAllStandardError();
        return result;
    }
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

ClientHome::ClientHome()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("config/Ulvomark"));
    QDir(m_dir.path()).mkpath(QStringLiteral("logs"));
}

void ClientHome::SetSetting(const QString& key, const QVariant& value)
{
    // The temporary QSettings writes its change to the file when it is destroyed at the end of
    // this statement, so a client started next finds it.
    QSettings(SettingsFile(), QSettings::IniFormat).setValue(key, value);
}

QVariant ClientHome::Setting(const QString& key) const
{
    return QSettings(SettingsFile(), QSettings::IniFormat).value(key);
}

void ClientHome::EnableLogging()
{
    const QJsonObject config{{"Enable", true},
                             {"Path", LogFolder()},
                             {"LogMs", true},
                             {"Buffered", false},
                             {"Levels", QJsonObject{{"UI", "LOG_DEBUG"}, {"QT", "LOG_WARN"}}}};
    // The whole configuration goes in as one JSON text under a single key.
    SetSetting(QStringLiteral("LoggingConfig"),
               QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)));
}

QString ClientHome::RememberedScaleFile() const
{
    return m_dir.path() + QStringLiteral("/cache/Ulvomark/Tarnwatch Client/display-scale");
}

QString ClientHome::RememberedScale() const
{
    QFile file(RememberedScaleFile());
    // A missing file gives a marker text and an empty file an empty string, so a test can tell the
    // two apart.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<none>");
}

void ClientHome::RememberScale(const QByteArray& text)
{
    // The constructor makes no cache folder, so it is made here before the file can be opened.
    QDir().mkpath(QFileInfo(RememberedScaleFile()).absolutePath());
    QFile file(RememberedScaleFile());
    // On failure QVERIFY records it and leaves only this function; the caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString ClientHome::SettingsFile() const
{
    return m_dir.path() + QStringLiteral("/config/Ulvomark/Tarnwatch Client.conf");
}

QString ClientHome::LogFolder() const
{
    return m_dir.path() + QStringLiteral("/logs");
}

QString ClientHome::LogText() const
{
    QFile file(LogFolder() + QStringLiteral("/tarnc.log"));
    // A log that was never written reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QProcessEnvironment ClientHome::Environment() const
{
    // Starts from the test's own environment, so the variables not replaced below reach the client
    // unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path() + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The help process's web view: software rendering, no sandbox inside the test folders.
    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --no-sandbox"));
    return environment;
}
