#pragma once
#include <functional>

class QObject;

// Turns SIGTERM and SIGINT into a call of `onSignal` on the GUI thread's event
// loop, so that a client asked to end by the session or a terminal closes its
// window and ends its run like a normal close instead of dying mid-write.
// Call once, on the GUI thread, after the application object exists; `context`
// owns the watcher.
void QuitOnTerminationSignals(QObject* context, std::function<void()> onSignal);
