#include "platform/StartingProcess.h"

#include <QCoreApplication>
#include <QString>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
constexpr char kStarterVariable[] = "TARN_STARTER_PID";
} // namespace

QProcessEnvironment StartingProcess::ChildEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kStarterVariable), QString::number(QCoreApplication::applicationPid()));
    return environment;
}

bool StartingProcess::EndWithStarter()
{
    bool named = false;
    const qint64 starter = qEnvironmentVariableIntValue(kStarterVariable, &named);
    qunsetenv(kStarterVariable);
    if (!named || starter <= 0 || ::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0)
        return true;
    // A starter that ended before the request sends nothing: this process has another parent.
    return ::getppid() == pid_t(starter);
}
