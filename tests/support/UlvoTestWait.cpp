/*
 * Waits for a condition while the calling thread's events keep running. ForReply sleeps in a local
 * event loop until a signal or a timer ends it; the other waits poll through Until.
 */
#include "UlvoTestWait.h"

#include "UlvoTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace UlvoTestWait {

bool ForReply(QNetworkReply* reply, int timeoutMs)
{
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return reply->isFinished();
}

bool Until(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // Asked once more, as the condition may have come true since the last look.
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents alone does not deliver deferred deletions, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return true;
}

bool ForPoolIdle(QThreadPool* pool, int timeoutMs)
{
    // A zero wait only asks whether the pool is idle; it never blocks this thread, whose
    // events the tasks may still need.
    if (!Until([pool] { return pool->waitForDone(0); }, timeoutMs))
        return false;
    // An idle pool may still have results queued for this thread; this round delivers them.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool ForAnswers(UlvoTestServer& server, const QString& api, const QString& method, int count, int timeoutMs)
{
    // Each poll is a control call with a time limit of its own, so a slow server can stretch the
    // wait beyond timeoutMs.
    return Until(
        [&] {
            int answered = 0;
            for (const QJsonValue& request : server.Requests(api, method))
                answered += request.toObject().value(QStringLiteral("answered")).toBool() ? 1 : 0;
            return answered >= count;
        },
        timeoutMs);
}
}
