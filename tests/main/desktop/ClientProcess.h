#pragma once
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// The client as a process of its own, for the tests of its start and end.

// The client executable of the build tree.
QString ClientPath();

struct ProcessResult
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
    bool timedOut = false;
    // What a failed check prints: how the process ended and the end of its error output.
    QByteArray Describe() const;
};

// Runs the program to its end, killed after the time limit.
ProcessResult RunProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 60000);

// A home of its own for a client process, with its own client settings.
class ClientHome
{
public:
    ClientHome();
    void SetSetting(const QString& key, const QVariant& value);
    QVariant Setting(const QString& key) const;
    // Logging on, into LogFolder(), with the levels of the UI and Qt's messages raised.
    void EnableLogging();
    QString RememberedScaleFile() const;
    QString RememberedScale() const;
    void RememberScale(const QByteArray& text);
    QString SettingsFile() const;
    QString LogFolder() const;
    QString LogText() const;
    QProcessEnvironment Environment() const;

private:
    QTemporaryDir m_dir;
};
