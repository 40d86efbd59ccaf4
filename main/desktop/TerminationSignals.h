#pragma once
#include <QtGlobal>
#include <functional>

class QObject;

// Turns SIGTERM, SIGINT and SIGHUP into a call of `onSignal` on the GUI thread's event
// loop, so that a client asked to end by the session, a terminal or a closed terminal
// closes its window and ends its run like a normal close (logged out, settings kept)
// instead of dying mid-write.
// Call once, on the GUI thread, after the application object exists; `context`
// owns the watcher.
void QuitOnTerminationSignals(QObject* context, std::function<void()> onSignal);

// What is left of `budgetMs` since the last of these signals came (0 once it is spent; all of it
// before any signal): the time an ending is given counts from the signal's arrival, however long
// the GUI thread took to get to the call. Any thread.
qint64 TerminationTimeLeft(qint64 budgetMs);
