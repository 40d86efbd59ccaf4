/*
 * Starts and ends the separate help process for the help manager. MakeHelpInstanceMgr gives the
 * manager two functions: one starts this same program with filtered arguments and returns the
 * process id, the other ends a process by that id. Both share the map of started processes.
 */
#include "main/app/Help/Module/HelpProcess.h"

#include "main/app/Help/HelpInstanceMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/StartingProcess.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QProcess>

namespace {
// The help processes this client started, by id, so that one is only ever ended when it
// is still this client's own child.
QMap<qint64, QPointer<QProcess>>& StartedHelpProcesses()
{
    // The guarded pointers turn null once a process object deletes itself after its end, so an old
    // id leads to no process.
    static QMap<qint64, QPointer<QProcess>> processes;
    return processes;
}

qint64 StartHelpProcess(const QStringList& arguments)
{
    auto* process = new QProcess;
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     &QObject::deleteLater);
    // A process that fails to start never emits finished, so its object has to be released here.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // It ends with this process, also when this one ends without telling it (killed, crashed).
    process->setProcessEnvironment(StartingProcess::ChildEnvironment());
    process->start(QCoreApplication::applicationFilePath(), arguments, QIODevice::ReadOnly);
    const qint64 id = process->processId();
    if (id > 0)
        StartedHelpProcesses().insert(id, process);
    return id;
}

void EndHelpProcess(qint64 id)
{
    // Taking the entry out makes a second call for the same id do nothing. An id the system has
    // since given to another program is not touched either, because the kill goes through the
    // process object.
    const QPointer<QProcess> process = StartedHelpProcesses().take(id);
    if (!process || process->state() == QProcess::NotRunning)
        return;
    ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_WARN, "Help process [%lld] did not answer; ended", id);
    process->kill();
}
} // namespace

QStringList GetHelpProcessArguments(const QStringList& standaloneArguments)
{
    QStringList arguments = standaloneArguments;
    const int at = arguments.indexOf(QStringLiteral("--password"));
    // Removes the option and its value: "--a 1 --password x --b" becomes "--a 1 --b". The qMin
    // keeps the range inside the list when the option comes last.
    if (at >= 0)
        arguments.erase(arguments.begin() + at, arguments.begin() + qMin(at + 2, arguments.size()));
    return arguments;
}

std::unique_ptr<HelpInstanceMgr> MakeHelpInstanceMgr(std::function<QStringList()> arguments)
{
    return std::make_unique<HelpInstanceMgr>(
        [arguments] { return StartHelpProcess(GetHelpProcessArguments(arguments ? arguments() : QStringList())); },
        &EndHelpProcess);
}
