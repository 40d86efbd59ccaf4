// The request manager: ids, the ten handlers and the queue behind them, aborts.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkHandler.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkMgrThread.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/WebApiSend.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {
// Sends requests to a local test server and judges the manager from three sides: what the server
// recorded, which callbacks ran, and which end signals came. Slow replies keep the ten handlers
// busy so that further requests must queue; quick ones show that handlers are usable again. The
// Form number of a recorded call tells which request it came from, so tests give different forms
// to requests that must not be mixed up. The last tests use a handler without the manager and stop
// the readers of replies.
const QString kSlowApi = QStringLiteral("ULVO.Test.Slow");
const QString kQuickApi = QStringLiteral("ULVO.Test.Quick");

// Numbers the requests, so that the server's records can be matched to the order of sending.
Json::Value Seq(int n)
{
    Json::Value params(Json::objectValue);
    params["seq"] = n;
    return params;
}

// Both end signals of the manager carry the request id as their first argument.
QList<int> Ids(const QSignalSpy& spy)
{
    QList<int> ids;
    for (const QVariantList& args : spy)
        ids.append(args.first().toInt());
    return ids;
}
}

class TestNetworkMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void RequestIdsWrapAround();
    void TenInFlightEleventhQueued();
    void AbortQueued();
    void AbortRunning();
    void AbortWithoutRequest_data();
    void AbortWithoutRequest();
    void AbortAll();
    void MissingNameEndsCleanly_data();
    void MissingNameEndsCleanly();
    void HandlerAbortBeforePosting();
    void HandlerSendAgainDropsPrevious();
    void StopReadingSendsEveryRequestAndReadsNone();
    void StopReadingEndsAReaderInItsWalk();

private:
    void SlowReplies(int delayMs);

    // Started once and shared by the tests; init() clears what the test before has left in it.
    UlvoTestServer Server;
};

void TestNetworkMgr::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

// Reset comes before the login and the fixtures, because these must belong to the test that is
// about to run.
void TestNetworkMgr::init()
{
    // The pool of ten as such: no request counts as stalled here, however slow.
    UlvoRequestLimits limits;
    limits.StallMs = 0;
    SetRequestLimits(limits);
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
    QVERIFY(Server.AddFixture({{"api", kSlowApi}, {"reply", QJsonObject{{"success", true}}}}));
    QVERIFY(Server.AddFixture({{"api", kQuickApi}, {"reply", QJsonObject{{"success", true}}}}));
}

// Qt Test calls this after failed tests too, so the limits are restored and requests still under
// way are ended before the next test counts its own.
void TestNetworkMgr::cleanup()
{
    SetRequestLimits(UlvoRequestLimits());
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// The delay holds for kSlowApi alone, so kQuickApi is still answered at once within the same test.
void TestNetworkMgr::SlowReplies(int delayMs)
{
    QVERIFY(Server.Script({{"api", kSlowApi}, {"delay_ms", delayMs}}));
}

void TestNetworkMgr::RequestIdsWrapAround()
{
    ReplyReceiver receiver;
    // One below the largest int, 2147483647. The next id must be 1: the counter may not overflow
    // to a negative number, and 0 and negative values do not name a request.
    UlvoNetworkMgrThread::SetNextReqId(2147483646);
    const int last = SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(),
                                MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    const int first = SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(),
                                 MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    QCOMPARE(last, 2147483646);
    QCOMPARE(first, 1);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 2, 10000);
}

// Sends one request more than there are handlers and reads the limit from the arrival times at the
// server.
void TestNetworkMgr::TenInFlightEleventhQueued()
{
    SlowReplies(1500);
    ReplyReceiver receiver;
    for (int i = 0; i < 11; ++i)
        SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Seq(i), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 11, 20000);

    // Arrival times as the server recorded them: ten together, the eleventh only
    // once one of the ten had its (1.5 s late) reply.
    const QJsonArray records = Server.Requests(kSlowApi);
    QCOMPARE(records.size(), 11);
    QList<double> times;
    // Stays -1 if the eleventh is not found; the last check then fails instead of passing by
    // accident.
    double eleventh = -1;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        const double time = record.value("time").toDouble();
        // Counting starts at 0, so seq 10 is the eleventh request. It is found by its number and
        // not by its place in the records.
        if (record.value("params").toObject().value("seq").toInt() == 10)
            eleventh = time;
        else
            times.append(time);
    }
    QCOMPARE(times.size(), 10);
    const double firstArrival = *std::min_element(times.begin(), times.end());
    const double lastOfTen = *std::max_element(times.begin(), times.end());
    // The limit of 1.0 s is below the 1.5 s reply delay, so none of the ten can have waited for
    // another's reply.
    QVERIFY2(lastOfTen - firstArrival < 1.0, "the first ten were not in flight together");
    // If the first request arrives at 0.0 s, its reply leaves at about 1.5 s and the eleventh can
    // follow then. The limit of 1.2 leaves 0.3 s for inexact times.
    QVERIFY2(eleventh - firstArrival >= 1.2, "the eleventh started before a handler was free");
}

void TestNetworkMgr::AbortQueued()
{
    SlowReplies(800);
    // The spies must exist before the first request, since they record only signals sent after
    // they were made. A request that had a handler ends with SigReqRemoved, one aborted in the
    // queue with SigReqDropped.
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    QSignalSpy dropped(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqDropped);
    ReplyReceiver receiver;
    QList<int> running;
    for (int i = 0; i < 10; ++i)
        running.append(SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Seq(i),
                                  MakeCustomCallback(&receiver, &ReplyReceiver::Form0)));
    auto context = DestructiblePtr(new CountedContext(11));
    const int queued = SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Seq(10), context,
                                  MakeCustomCallback(&receiver, &ReplyReceiver::Form3));
    // Gives up the test's own hold on the context, so the count of living ones can reach zero once
    // the request lets go of it.
    context.reset();
    // With ten requests at the server the handlers are taken, so the eleventh is certain to be
    // still queued when it is aborted.
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kSlowApi, 10));
    QVERIFY(AbortReq(queued));
    // The first abort took the request out of the queue, so the same id is unknown the second
    // time.
    QVERIFY(!AbortReq(queued));
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 10, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 10000);
    QCOMPARE(Ids(dropped), QList<int>{queued});
    QVERIFY(!Ids(removed).contains(queued));
    QCOMPARE(receiver.Calls.size(), 10);
    // The aborted request used Form3; finding just Form0 shows that its callback did not run.
    for (const auto& call : qAsConst(receiver.Calls))
        QCOMPARE(call.Form, 0);
    // A handler that wrongly took up the aborted request gets time to reach the server before the
    // records are counted.
    QTest::qWait(200);
    QCOMPARE(Server.Requests(kSlowApi).size(), 10);
    // The context is let go on the network thread and deleted on this one some time after
    // the request's end: wait for that, not for a fixed number of rounds.
    QVERIFY(UlvoTestWait::Until([] { return CountedContext::Alive == 0; }));
}

// An abort of a request already at the server must end it, free its handler and leave its callback
// uncalled.
void TestNetworkMgr::AbortRunning()
{
    SlowReplies(3000);
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    ReplyReceiver receiver;
    const int reqId = SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Json::Value(),
                                 MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kSlowApi, 1));
    QVERIFY(AbortReq(reqId));
    // The limit of 2 s is shorter than the 3 s reply delay, so the signal must come from the abort
    // and not from the reply.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 2000);
    QCOMPARE(Ids(removed), QList<int>{reqId});
    // The handler is free again and answers the next request.
    SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QCOMPARE(receiver.Calls.first().Form, 1);
    // An id whose request has ended is unknown again, so the abort returns false.
    QVERIFY(!AbortReq(reqId));
}

// AbortReq must return false for ids that stand for no request, without disturbing anything.
void TestNetworkMgr::AbortWithoutRequest_data()
{
    QTest::addColumn<int>("reqId");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("never handed out") << 2000000000;
}

void TestNetworkMgr::AbortWithoutRequest()
{
    QFETCH(int, reqId);
    QVERIFY(!AbortReq(reqId));
}

void TestNetworkMgr::AbortAll()
{
    SlowReplies(3000);
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    QSignalSpy dropped(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqDropped);
    ReplyReceiver receiver;
    // Fifteen requests split into ten with a handler and five in the queue, which gives the ten
    // removed and five dropped below.
    for (int i = 0; i < 15; ++i)
        SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Seq(i), MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kSlowApi, 10));
    AbortAllReq();
    // Shorter than the 3 s reply delay, so the ends cannot be normal ones.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 10, 2500);
    QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 5, 2500);
    QTest::qWait(300);
    QCOMPARE(receiver.Calls.size(), 0);
    // Still ten: the handlers freed by the abort must not have picked up the five queued requests.
    QCOMPARE(Server.Requests(kSlowApi).size(), 10);
}

void TestNetworkMgr::MissingNameEndsCleanly_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("method");
    QTest::newRow("empty api") << QString() << QStringLiteral("Get");
    QTest::newRow("empty method") << kQuickApi << QString();
}

// A request without a name still gets an id and its end signal, so that code waiting for the end
// is not left hanging. Its callback is not called.
void TestNetworkMgr::MissingNameEndsCleanly()
{
    QFETCH(QString, api);
    QFETCH(QString, method);
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    ReplyReceiver receiver;
    const int refused =
        SendWebApi(api, method, 1, 0, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    // The signal is searched by id and waited for, since the request ends some time after
    // SendWebApi has returned.
    QTRY_VERIFY_WITH_TIMEOUT(Ids(removed).contains(refused), 5000);
    // The network thread is still alive and its handlers all usable.
    for (int i = 0; i < 12; ++i)
        SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(),
                   MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 12, 10000);
    for (const auto& call : qAsConst(receiver.Calls))
        QCOMPARE(call.Form, 1);
    // Counted by path and not by name, so a request sent with an empty name would show up as a
    // thirteenth.
    QVERIFY(Server.Requests(QString(), QString(), QStringLiteral("/webapi/entry.cgi")).size() == 12);
}

// Uses a handler directly, without the manager. The abort follows the send at once, before this
// thread's event loop has turned.
void TestNetworkMgr::HandlerAbortBeforePosting()
{
    UlvoNetworkHandler handler;
    QSignalSpy finished(&handler, &UlvoNetworkHandler::SigFinished);
    ReplyReceiver receiver;
    handler.SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(), {},
                       MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    handler.Abort();
    // An aborted request still reports its end once; without that signal, an owner would not know
    // that the handler is free.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QTest::qWait(200);
    QCOMPARE(receiver.Calls.size(), 0);
    QCOMPARE(Server.Requests(kQuickApi).size(), 0);

    // An abort that found the handler idle does not refuse the next request.
    handler.Abort();
    handler.SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(), {},
                       MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 5000);
    // One end for the aborted request and one for the answered one. The abort on the idle handler
    // added none.
    QCOMPARE(finished.size(), 2);
}

// A handler carries one request at a time: a second send replaces the first, whose callback must
// then stay silent.
void TestNetworkMgr::HandlerSendAgainDropsPrevious()
{
    SlowReplies(1500);
    UlvoNetworkHandler handler;
    ReplyReceiver first;
    ReplyReceiver second;
    handler.SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Json::Value(), {},
                       MakeCustomCallback(&first, &ReplyReceiver::Form0));
    // The first request must really be under way, or the test would cover the abort before posting
    // instead.
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kSlowApi, 1));
    handler.SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(), {},
                       MakeCustomCallback(&second, &ReplyReceiver::Form0));
    QTRY_COMPARE_WITH_TIMEOUT(second.Calls.size(), 1, 5000);
    // Past the dropped request's 1.5 s answer.
    QTest::qWait(1800);
    QCOMPARE(first.Calls.size(), 0);
    QCOMPARE(second.Calls.size(), 1);
}

void TestNetworkMgr::StopReadingSendsEveryRequestAndReadsNone()
{
    // The server holds the slow replies until Release, so none can be read before the stop has
    // been called.
    QVERIFY(Server.Script({{"api", kSlowApi}, {"hold", "slow"}}));
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    ReplyReceiver receiver;
    // Shared and atomic, because the readers hold it for as long as their callbacks live and may
    // count on another thread.
    auto reads = std::make_shared<std::atomic<int>>(0);
    // Ten in flight, two waiting for a handler.
    for (int i = 0; i < 12; ++i) {
        UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &ReplyReceiver::Form0);
        callback->SetReplyReader([reads](ReplyReading&) { ++*reads; });
        SendWebApi(kSlowApi, QStringLiteral("Get"), 1, 0, Seq(i), callback);
    }
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kSlowApi, 10));
    // Applies to the twelve requests made so far, the two in the queue included. They are not
    // aborted: they are still sent and end normally, just without their reply being read.
    StopReadingAllReplies();
    // A request made afterwards is read and answered as always.
    SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QVERIFY(Server.Release(QStringLiteral("slow")));
    // Twelve stopped requests and the later quick one make 13 ends.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 13, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 30000);
    QCOMPARE(receiver.Calls.first().Form, 1);
    QVERIFY(receiver.Calls.first().Ok);
    // Every request made before still reached the server, the waiting two too; none was read.
    QCOMPARE(Server.Requests(kSlowApi).size(), 12);
    QCOMPARE(reads->load(), 0);
    QCOMPARE(receiver.Calls.size(), 1);
}

// The test above stops replies before their reading begins; here the stop must reach a reader that
// is already running. That works only because the reader runs on a thread other than this one.
void TestNetworkMgr::StopReadingEndsAReaderInItsWalk()
{
    ReplyReceiver receiver;
    auto entered = std::make_shared<std::atomic<bool>>(false);
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &ReplyReceiver::Form0);
    // A reader's long walk over a big list asks, now and then, whether it should go on.
    callback->SetReplyReader([entered, stopped](ReplyReading&) {
        *entered = true;
        // Ends the walk after 60 seconds if the stop does not arrive, so a failure shows up as a
        // failed check and not as a hanging program.
        QElapsedTimer freeze;
        freeze.start();
        while (!IsReplyReadingStopped() && freeze.elapsed() < 60000)
            QThread::msleep(1);
        *stopped = IsReplyReadingStopped();
    });
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    const int reqId = SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(), callback);
    // The stop must come after the reader has begun, otherwise the reply would be skipped and the
    // walk not tested.
    QVERIFY(UlvoTestWait::Until([entered] { return entered->load(); }));
    StopReadingAllReplies();
    // Longer than the reader's own 60 seconds, so a missed stop ends the walk first and is then
    // reported by the check of the flag.
    QTRY_VERIFY_WITH_TIMEOUT(Ids(removed).contains(reqId), 90000);
    QVERIFY(stopped->load());
    // The reading of other requests is not stopped for good.
    QVERIFY(!IsReplyReadingStopped());
    SendWebApi(kQuickApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 30000);
    // The single recorded call is Form1, so the request whose reader was stopped did not call
    // back.
    QCOMPARE(receiver.Calls.first().Form, 1);
}

int RunNetworkMgrTests(int argc, char** argv)
{
    TestNetworkMgr test;
    return RunTestObject(&test, argc, argv);
}

#include "TestNetworkMgr.moc"
