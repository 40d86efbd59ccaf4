#include "main/desktop/StandaloneApp.h"
#include "lib/Tools/StandaloneAppTypes.h"
#include "main/desktop/Restart.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QCoreApplication>
#include <QProcess>

QStringList GetStandaloneArguments(int appType, bool offline, const QString& launchParam)
{
    QStringList arguments;
    GetLoginArguments(arguments);
    arguments << QStringLiteral("--standalone") << QString::number(appType);
    if (offline)
        arguments << QStringLiteral("--offline");
    if (!launchParam.isEmpty())
        arguments << QStringLiteral("--launchParam") << launchParam;
    return arguments;
}

qint64 OpenStandaloneApp(int appType, bool offline, const QString& launchParam)
{
    if (!IsStandaloneAppType(appType)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Try to open a non standalone app [%d]", appType);
        return -1;
    }
    const QString program = QCoreApplication::arguments().value(0);
    auto* process = new QProcess;
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     &QObject::deleteLater);
    // A process that never starts never finishes either.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(program, GetStandaloneArguments(appType, offline, launchParam), QIODevice::ReadWrite);
    return process->processId();
}
