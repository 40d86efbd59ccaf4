#include "lib/Network/UlvoReplyFailureWatch.h"

#include <QCoreApplication>
#include <QThread>

UlvoReplyFailureWatch* UlvoReplyFailureWatch::Instance()
{
    // Never deleted: reports may come while the program ends.
    static UlvoReplyFailureWatch* const watch = new UlvoReplyFailureWatch;
    return watch;
}

void UlvoReplyFailureWatch::Report(QObject* receiver)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!receiver || !app || QThread::currentThread() != app->thread())
        return;
    emit Instance()->SigReplyHandlerFailed(receiver);
}
