#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A new instance of the client after the main window closed with a restart code:
// 1 starts it without arguments, 2 with the login arguments and "--auto-login".

// Appends the login of the login record: "--host", "--port", "--username",
// "--password" (still in its protected form), "--ssl-cert" (base64 of the PEM
// text, or an empty argument) and "--https" when set. A login reached through a
// relayed route passes the address as typed and port "0".
void GetLoginArguments(QStringList& arguments);

// The argument list of the new instance for an exit code of 1 or 2.
QStringList GetRestartArguments(int exitCode);

// Starts `program` detached for exit codes 1 and 2; does nothing for others.
// A failure to start is not reported: the old instance ends either way.
void StartNewInstance(const QString& program, int exitCode);

// How a detached process is started. Tests replace it to see the program and
// its arguments without starting anything; an empty function restores the
// real start.
using DetachedStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void SetDetachedStarter(DetachedStarter starter);
