#pragma once
#include <QString>
#include <QStringList>

// Starts one app alone in a new process of this program, logged in with the
// current login (no "--auto-login": the new process logs in by itself because
// its login record has a host). Returns the new process id, or -1 when the app
// type cannot run alone. GUI thread.
qint64 OpenStandaloneApp(int appType, bool offline, const QString& launchParam);

// The arguments of such a process: the login arguments, "--standalone" and the
// type, "--offline" when asked, "--launchParam" and the parameter when not empty.
QStringList GetStandaloneArguments(int appType, bool offline, const QString& launchParam);
