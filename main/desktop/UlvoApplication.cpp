/*
 * Events pass through notify, which reads the clock on either side of the normal dispatch and logs
 * only when an UpdateRequest ends while the trace is set. Clearing the trace then keeps later
 * repaints out of the log until it is set again.
 */
#include "main/desktop/UlvoApplication.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoVideoUpdateTrace.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QDateTime>
#include <QThread>

namespace {
// GUI thread only; 0 until the first event dispatched there.
qint64 lastTimedUpdateMs = 0;
}

UlvoApplication::UlvoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

UlvoApplication::~UlvoApplication()
{
    DestroyCursorSet();
}

bool UlvoApplication::notify(QObject* receiver, QEvent* event)
{
    // Objects of other threads are dispatched on their own threads; they skip the timing because
    // lastTimedUpdateMs has no lock.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);

    if (lastTimedUpdateMs == 0)
        lastTimedUpdateMs = QDateTime::currentMSecsSinceEpoch();

    // Read beforehand, so the event is not touched after its dispatch.
    const QEvent::Type type = event->type();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const bool result = QApplication::notify(receiver, event);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // With the last timed request ending at 1000, a dispatch from 1040 to 1055 logs Update 15,
    // Wait 40.
    if (type == QEvent::UpdateRequest && UlvoVideoUpdateTrace::IsSet()) {
        ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG3, "Update %lld, Wait %lld, Timestamp %lld",
                 after - before, before - lastTimedUpdateMs, after);
        UlvoVideoUpdateTrace::Clear();
        lastTimedUpdateMs = after;
    }
    return result;
}
