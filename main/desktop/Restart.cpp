#include "main/desktop/Restart.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include <QProcess>

namespace {

DetachedStarter& Starter()
{
    static DetachedStarter starter;
    return starter;
}

}

void GetLoginArguments(QStringList& arguments)
{
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    const QString typedAddress = login->GetTypedAddress();
    const bool relayed = !typedAddress.isEmpty();
    arguments << QStringLiteral("--host") << (relayed ? typedAddress : login->GetHost());
    arguments << QStringLiteral("--port") << (relayed ? QStringLiteral("0") : QString::number(login->GetPort()));
    arguments << QStringLiteral("--username") << login->GetUser();
    // Never decrypted for the command line: only the protected form travels.
    arguments << QStringLiteral("--password") << login->GetPassword();
    arguments << QStringLiteral("--ssl-cert") << UlvoLoginInfo::CertToBase64(login->GetSslCert());
    if (login->IsHttps())
        arguments << QStringLiteral("--https");
}

QStringList GetRestartArguments(int exitCode)
{
    QStringList arguments;
    if (exitCode == 2) {
        GetLoginArguments(arguments);
        arguments << QStringLiteral("--auto-login");
    }
    return arguments;
}

void StartNewInstance(const QString& program, int exitCode)
{
    if (exitCode != 1 && exitCode != 2)
        return;
    const QStringList arguments = GetRestartArguments(exitCode);
    if (Starter())
        Starter()(program, arguments);
    else
        QProcess::startDetached(program, arguments);
}

ULVO_REGISTER_SEAM("SetDetachedStarter");

void SetDetachedStarter(DetachedStarter starter)
{
    Starter() = std::move(starter);
}
