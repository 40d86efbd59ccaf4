#pragma once
#include <QtGlobal>

class QMessageLogContext;
class QString;

// Routes every message that Qt emits into the program's log, category QT, at
// the level that matches its type. A fatal message is written out to the log
// file before the process aborts. Any thread.
void QtDebugMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The Qt message pattern the start-up installs alongside the handler.
const char* QtMessagePattern();
