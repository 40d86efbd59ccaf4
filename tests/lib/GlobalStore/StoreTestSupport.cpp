/*
 * Holds the one test server of the process and points the shared login record at it, so that the
 * stores under test send their requests there. Start has to succeed before a test uses the server;
 * ResetServer then gives it fresh state, and WaitFor and Settle run the event loop so that replies
 * can arrive.
 */
#include "StoreTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "dupfromtq/src/jsonutils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace StoreTest {

UlvoTestServer& Server()
{
    static UlvoTestServer server;
    return server;
}

bool Start()
{
    // The static keeps the result of the first start, so a failed one is not tried again. The
    // login record is written on each successful call, so Start can be called again after the
    // stores are cleared.
    static bool started = Server().Start();
    if (!started)
        return false;
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Server().Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("stores-session"));
    return true;
}

bool ResetServer(int seed, const QJsonObject& override)
{
    if (!Server().Reset())
        return false;
    return !Server()
                .Control(QStringLiteral("global-stores"), QJsonObject{{"seed", seed}, {"override", override}})
                .isNull();
}

Json::Value J(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture %s", qPrintable(text));
    return value;
}

QJsonObject State()
{
    return Server().Control(QStringLiteral("global-stores-state"), QJsonObject()).toObject();
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more, so a condition met by the last round of events counts even if the deadline
    // has passed.
    return done();
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace StoreTest
