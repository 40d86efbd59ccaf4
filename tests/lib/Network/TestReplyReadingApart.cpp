// Large replies read beside the network thread: what the other requests see meanwhile, the
// order in which replies reach their callbacks, and the end of a reply being read so.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoReplyReadingPool.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/WebApiSend.h"
#include "platform/ThreadPriority.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {
const QString kBigApi = QStringLiteral("ULVO.Test.BigReply");
const QString kNearApi = QStringLiteral("ULVO.Test.NearReply");
const QString kSmallApi = QStringLiteral("ULVO.Test.SmallReply");
const QString kFailedApi = QStringLiteral("ULVO.Test.FailedReply");
const QString kHeldApi = QStringLiteral("ULVO.Test.HeldReply");
const QString kMethod = QStringLiteral("Get");
// Well past the size read apart, and a body just below it.
constexpr int kBigPadBytes = 3 << 20;
constexpr int kNearPadBytes = int(UlvoReplyReadingPool::kApartBodyBytes) - (64 << 10);

// Holds the first reply its callback reads until the test opens it or the reading stops (at
// most a minute, so that a broken run ends); the callback's later replies pass.
struct Gate
{
    std::atomic<int> entries{0};
    std::atomic<bool> open{false};
    std::atomic<bool> sawStop{false};
    std::atomic<bool> left{false};
};

ReplyReader GateReader(const std::shared_ptr<Gate>& gate)
{
    return [gate](ReplyReading&) {
        if (gate->entries++ > 0)
            return;
        QElapsedTimer held;
        held.start();
        while (!gate->open && !IsReplyReadingStopped() && held.elapsed() < 60000)
            QThread::msleep(1);
        gate->sawStop = IsReplyReadingStopped();
        gate->left = true;
    };
}

// Notes, in one list shared by several receivers, the tag of each reply's context as the
// reply arrives.
class OrderReceiver : public QObject
{
public:
    explicit OrderReceiver(QList<int>* order) : m_order(order) {}
    void Done(bool, const Json::Value&, const Json::Value&, DestructiblePtr custom) { Note(custom); }
    // A second member, for a second callback of the same receiver.
    void AlsoDone(bool, const Json::Value&, const Json::Value&, DestructiblePtr custom) { Note(custom); }

private:
    void Note(const DestructiblePtr& custom)
    {
        const auto* counted = dynamic_cast<const CountedContext*>(custom.data());
        m_order->append(counted ? counted->Value : -1);
    }
    QList<int>* m_order;
};

int Send(const QString& api, const UlvoNetworkCallbackPtr& callback, int tag)
{
    return SendWebApi(api, kMethod, 1, 0, Json::Value(), DestructiblePtr(new CountedContext(tag)), callback);
}

QList<int> RemovedIds(const QSignalSpy& spy)
{
    QList<int> ids;
    for (const QVariantList& args : spy)
        ids.append(args.first().toInt());
    return ids;
}

// Notes the thread that let go of it last.
class ThreadNotingContext : public Destructible
{
public:
    explicit ThreadNotingContext(std::shared_ptr<std::atomic<QThread*>> freedOn) : m_freedOn(std::move(freedOn)) {}
    ~ThreadNotingContext() override { *m_freedOn = QThread::currentThread(); }

private:
    std::shared_ptr<std::atomic<QThread*>> m_freedOn;
};

QJsonObject PaddedReply(int padBytes)
{
    return QJsonObject{{"success", true}, {"data", QJsonObject{{"pad", QString(padBytes, QLatin1Char('x'))}}}};
}
} // namespace

class TestReplyReadingApart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void SmallReplyPassesABigOneBeingRead();
    void RepliesOfOneCallbackOrReceiverKeepTheirOrder_data();
    void RepliesOfOneCallbackOrReceiverKeepTheirOrder();
    void SmallRepliesKeepTheirNetworkOrder_data();
    void SmallRepliesKeepTheirNetworkOrder();
    void BigReplyEndedWhileReadDeliversNothing_data();
    void BigReplyEndedWhileReadDeliversNothing();
    void ReplyAbortedBehindAnotherIsNeverRead();
    void ManagersEndJoinsTheReading_data();
    void ManagersEndJoinsTheReading();
    void ReplyPostedAtTheManagersEndGoesWithIt();
    void LargeReplyLetGoOfOffTheNetworkThread_data();
    void LargeReplyLetGoOfOffTheNetworkThread();
    void LargeReplyReadBehindTheThreadsThatAnswer_data();
    void LargeReplyReadBehindTheThreadsThatAnswer();
    void PoolWorkAfterALargeReadRunsAtTheGuiWeight();

private:
    std::shared_ptr<Gate> NewGate();

    UlvoTestServer Server;
    std::vector<std::shared_ptr<Gate>> m_gates;
};

void TestReplyReadingApart::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestReplyReadingApart::init()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
    QVERIFY(Server.AddFixture({{"api", kBigApi}, {"reply", PaddedReply(kBigPadBytes)}}));
    QVERIFY(Server.AddFixture({{"api", kNearApi}, {"reply", PaddedReply(kNearPadBytes)}}));
    QVERIFY(Server.AddFixture({{"api", kSmallApi}, {"reply", QJsonObject{{"success", true}}}}));
    QVERIFY(Server.AddFixture({{"api", kFailedApi}, {"status", 500}}));
    QVERIFY(Server.AddFixture({{"api", kHeldApi}, {"reply", QJsonObject{{"success", true}}}}));
}

void TestReplyReadingApart::cleanup()
{
    for (const auto& gate : m_gates)
        gate->open = true;
    for (const auto& gate : m_gates)
        QVERIFY(UlvoTestWait::Until([&gate] { return gate->entries == 0 || gate->left; }));
    m_gates.clear();
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
    QVERIFY(UlvoTestWait::Until([] { return CountedContext::Alive == 0; }));
}

std::shared_ptr<Gate> TestReplyReadingApart::NewGate()
{
    m_gates.push_back(std::make_shared<Gate>());
    return m_gates.back();
}

void TestReplyReadingApart::SmallReplyPassesABigOneBeingRead()
{
    QList<int> order;
    OrderReceiver big(&order);
    OrderReceiver small(&order);
    const std::shared_ptr<Gate> gate = NewGate();
    UlvoNetworkCallbackPtr bigCallback = MakeCustomCallback(&big, &OrderReceiver::Done);
    bigCallback->SetReplyReader(GateReader(gate));
    Send(kBigApi, bigCallback, 1);
    QVERIFY(UlvoTestWait::Until([&] { return gate->entries > 0; }));
    // Sent, answered and delivered while the big reply's reader still holds it.
    Send(kSmallApi, MakeCustomCallback(&small, &OrderReceiver::Done), 2);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{2}, 10000);
    QVERIFY(!gate->left);
    gate->open = true;
    QTRY_COMPARE_WITH_TIMEOUT(order, (QList<int>{2, 1}), 10000);
}

void TestReplyReadingApart::RepliesOfOneCallbackOrReceiverKeepTheirOrder_data()
{
    QTest::addColumn<QString>("secondApi");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("small after big, one callback") << kSmallApi << "callback" << QList<int>{1, 2};
    QTest::newRow("small after big, one receiver") << kSmallApi << "receiver" << QList<int>{1, 2};
    QTest::newRow("failed after big, one callback") << kFailedApi << "callback" << QList<int>{1, 2};
    QTest::newRow("big after big, one callback") << kBigApi << "callback" << QList<int>{1, 2};
    QTest::newRow("small after big, another receiver") << kSmallApi << "other" << QList<int>{2, 1};
}

void TestReplyReadingApart::RepliesOfOneCallbackOrReceiverKeepTheirOrder()
{
    QFETCH(QString, secondApi);
    QFETCH(QString, relation);
    QFETCH(QList<int>, expected);
    QList<int> order;
    OrderReceiver first(&order);
    OrderReceiver other(&order);
    OrderReceiver marker(&order);
    const std::shared_ptr<Gate> gate = NewGate();
    UlvoNetworkCallbackPtr firstCallback = MakeCustomCallback(&first, &OrderReceiver::Done);
    firstCallback->SetReplyReader(GateReader(gate));
    Send(kBigApi, firstCallback, 1);
    // The first reply has ended and is being read: the second ends after it.
    QVERIFY(UlvoTestWait::Until([&] { return gate->entries > 0; }));
    UlvoNetworkCallbackPtr secondCallback = firstCallback;
    if (relation == QLatin1String("receiver"))
        secondCallback = MakeCustomCallback(&first, &OrderReceiver::AlsoDone);
    else if (relation == QLatin1String("other"))
        secondCallback = MakeCustomCallback(&other, &OrderReceiver::Done);
    Send(secondApi, secondCallback, 2);
    if (expected.first() == 2) {
        QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{2}, 10000);
    } else {
        QVERIFY(UlvoTestWait::ForAnswers(Server, secondApi, kMethod, secondApi == kBigApi ? 2 : 1));
        // A request of another receiver sent once the second was answered comes back after the
        // second's end: by then a second reply delivered past the first would have arrived.
        Send(kSmallApi, MakeCustomCallback(&marker, &OrderReceiver::Done), 3);
        QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{3}, 10000);
        expected.prepend(3);
    }
    QVERIFY(!gate->left);
    gate->open = true;
    QTRY_COMPARE_WITH_TIMEOUT(order, expected, 10000);
}

void TestReplyReadingApart::SmallRepliesKeepTheirNetworkOrder_data()
{
    QTest::addColumn<QString>("firstApi");
    QTest::newRow("two small replies") << kSmallApi;
    QTest::newRow("first just below the size read apart") << kNearApi;
}

void TestReplyReadingApart::SmallRepliesKeepTheirNetworkOrder()
{
    QFETCH(QString, firstApi);
    QVERIFY(Server.Script({{"api", kHeldApi}, {"hold", "second"}}));
    QList<int> order;
    OrderReceiver first(&order);
    OrderReceiver second(&order);
    const std::shared_ptr<Gate> gate = NewGate();
    UlvoNetworkCallbackPtr firstCallback = MakeCustomCallback(&first, &OrderReceiver::Done);
    firstCallback->SetReplyReader(GateReader(gate));
    Send(kHeldApi, MakeCustomCallback(&second, &OrderReceiver::Done), 2);
    Send(firstApi, firstCallback, 1);
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kHeldApi, 1));
    QVERIFY(UlvoTestWait::Until([&] { return gate->entries > 0; }));
    // The second, of another receiver, ends while the first is being read; it is delivered
    // after the first all the same.
    QVERIFY(Server.Release(QStringLiteral("second")));
    QVERIFY(UlvoTestWait::ForAnswers(Server, kHeldApi, kMethod, 1));
    QVERIFY(order.isEmpty());
    gate->open = true;
    QTRY_COMPARE_WITH_TIMEOUT(order, (QList<int>{1, 2}), 10000);
}

void TestReplyReadingApart::BigReplyEndedWhileReadDeliversNothing_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("aborted") << "abort";
    QTest::newRow("every request aborted") << "abort all";
    QTest::newRow("every reading stopped") << "stop reading";
    QTest::newRow("receiver deleted") << "delete receiver";
}

void TestReplyReadingApart::BigReplyEndedWhileReadDeliversNothing()
{
    QFETCH(QString, end);
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    QList<int> order;
    auto receiver = std::make_unique<OrderReceiver>(&order);
    const std::shared_ptr<Gate> gate = NewGate();
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(receiver.get(), &OrderReceiver::Done);
    callback->SetReplyReader(GateReader(gate));
    const int reqId = Send(kBigApi, callback, 1);
    callback.reset();
    QVERIFY(UlvoTestWait::Until([&] { return gate->entries > 0; }));
    if (end == QLatin1String("abort")) {
        QVERIFY(AbortReq(reqId));
    } else if (end == QLatin1String("abort all")) {
        AbortAllReq();
    } else if (end == QLatin1String("stop reading")) {
        StopReadingAllReplies();
    } else {
        receiver.reset();
        gate->open = true;
    }
    QTRY_VERIFY_WITH_TIMEOUT(RemovedIds(removed).contains(reqId), 10000);
    QVERIFY(gate->left);
    QCOMPARE(gate->sawStop.load(), end != QLatin1String("delete receiver"));
    // What the reading built goes with the request.
    QVERIFY(UlvoTestWait::Until([] { return CountedContext::Alive == 0; }));
    QVERIFY(order.isEmpty());
    // The handler is free again, and the reading of other requests goes on.
    OrderReceiver next(&order);
    Send(kBigApi, MakeCustomCallback(&next, &OrderReceiver::Done), 2);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{2}, 10000);
}

void TestReplyReadingApart::ReplyAbortedBehindAnotherIsNeverRead()
{
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    QList<int> order;
    OrderReceiver receiver(&order);
    OrderReceiver marker(&order);
    const std::shared_ptr<Gate> gate = NewGate();
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &OrderReceiver::Done);
    callback->SetReplyReader(GateReader(gate));
    Send(kBigApi, callback, 1);
    QVERIFY(UlvoTestWait::Until([&] { return gate->entries > 0; }));
    // The second waits behind the first, which its reader holds; it is aborted there.
    const int second = Send(kSmallApi, callback, 2);
    callback.reset();
    QVERIFY(UlvoTestWait::ForAnswers(Server, kSmallApi, kMethod, 1));
    Send(kSmallApi, MakeCustomCallback(&marker, &OrderReceiver::Done), 3);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{3}, 10000);
    QVERIFY(AbortReq(second));
    gate->open = true;
    QTRY_VERIFY_WITH_TIMEOUT(RemovedIds(removed).contains(second), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(order, (QList<int>{3, 1}), 10000);
    QCOMPARE(gate->entries.load(), 1);
    QVERIFY(UlvoTestWait::Until([] { return CountedContext::Alive == 0; }));
    QCOMPARE(order, (QList<int>{3, 1}));
}

void TestReplyReadingApart::ManagersEndJoinsTheReading_data()
{
    QTest::addColumn<QString>("api");
    QTest::newRow("big reply, read apart") << kBigApi;
    QTest::newRow("small reply, read on the network thread") << kSmallApi;
}

// The manager's end stops a reader at work and joins its thread; the reply it was reading is
// never delivered, and what it holds goes, though the thread that would have freed it is gone.
void TestReplyReadingApart::ManagersEndJoinsTheReading()
{
    QFETCH(QString, api);
    QList<int> order;
    OrderReceiver receiver(&order);
    const std::shared_ptr<Gate> gate = NewGate();
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &OrderReceiver::Done);
    callback->SetReplyReader(GateReader(gate));
    Send(api, callback, 1);
    callback.reset();
    QVERIFY(UlvoTestWait::Until([&] { return gate->entries > 0; }));
    UlvoNetworkMgr::Shutdown();
    // The reader was stopped and its thread joined before the manager was gone.
    QVERIFY(gate->left);
    QVERIFY(gate->sawStop);
    QVERIFY(UlvoTestWait::Until([] { return CountedContext::Alive == 0; }));
    QVERIFY(order.isEmpty());
    // A manager made afterwards reads as before.
    Send(kBigApi, MakeCustomCallback(&receiver, &OrderReceiver::Done), 2);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{2}, 10000);
}

// A reply posted to its callback just before the manager's end, whose delivery no event loop
// will run (the program ends), goes at the end with its invoker and all it holds.
void TestReplyReadingApart::ReplyPostedAtTheManagersEndGoesWithIt()
{
    QList<int> order;
    OrderReceiver receiver(&order);
    auto read = std::make_shared<std::atomic<bool>>(false);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &OrderReceiver::Done);
    callback->SetReplyReader([read](ReplyReading&) { *read = true; });
    Send(kSmallApi, callback, 1);
    callback.reset();
    // Read on the network thread and posted here; this thread runs no event meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (!*read && waited.elapsed() < 20000)
        QThread::msleep(1);
    QVERIFY(*read);
    UlvoNetworkMgr::Shutdown();
    QCOMPARE(CountedContext::Alive.load(), 0);
    QCoreApplication::processEvents();
    QVERIFY(order.isEmpty());
}

void TestReplyReadingApart::LargeReplyLetGoOfOffTheNetworkThread_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<bool>("offNetworkThread");
    QTest::newRow("read apart") << kBigApi << true;
    QTest::newRow("read on the network thread, over a megabyte") << kNearApi << true;
    QTest::newRow("small") << kSmallApi << false;
}

void TestReplyReadingApart::LargeReplyLetGoOfOffTheNetworkThread()
{
    QFETCH(QString, api);
    QFETCH(bool, offNetworkThread);
    // A small reply is read on the network thread: its reader tells which thread that is.
    auto networkThread = std::make_shared<std::atomic<QThread*>>(nullptr);
    QList<int> order;
    OrderReceiver receiver(&order);
    UlvoNetworkCallbackPtr probe = MakeCustomCallback(&receiver, &OrderReceiver::Done);
    probe->SetReplyReader([networkThread](ReplyReading&) { *networkThread = QThread::currentThread(); });
    Send(kSmallApi, probe, 1);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{1}, 10000);
    QVERIFY(*networkThread != nullptr && *networkThread != QThread::currentThread());

    // The reply's context goes with its tree; the receiver keeps neither.
    auto freedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
    SendWebApi(api, kMethod, 1, 0, Json::Value(), DestructiblePtr(new ThreadNotingContext(freedOn)),
               MakeCustomCallback(&receiver, &OrderReceiver::Done));
    QTRY_COMPARE_WITH_TIMEOUT(order, (QList<int>{1, -1}), 10000);
    NetworkTestSupport::FlushDeferredDeletes();
    QVERIFY(UlvoTestWait::Until([&freedOn] { return *freedOn != nullptr; }));
    QVERIFY(*freedOn != QThread::currentThread());
    QCOMPARE(*freedOn != *networkThread, offNetworkThread);
}

void TestReplyReadingApart::LargeReplyReadBehindTheThreadsThatAnswer_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<bool>("inBackground");
    QTest::newRow("large reply, on a reading thread") << kBigApi << true;
    QTest::newRow("small reply, on the network thread") << kSmallApi << false;
}

// A reply read beside the network thread is read at the background weight, below the GUI
// thread, which it would otherwise share a core with as an equal; the network thread, which
// sends the user's requests and reads the small replies, keeps the GUI thread's.
void TestReplyReadingApart::LargeReplyReadBehindTheThreadsThatAnswer()
{
    QFETCH(QString, api);
    QFETCH(bool, inBackground);
    const int guiNiceness = ThreadPriority::CallingThreadNiceness();
    if (guiNiceness >= ThreadPriority::kLowestNiceness)
        QSKIP("the test itself runs at the lowest niceness, which no thread goes below");
    auto readOn = std::make_shared<std::atomic<QThread*>>(nullptr);
    auto niceness = std::make_shared<std::atomic<int>>(-100);
    QList<int> order;
    OrderReceiver receiver(&order);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &OrderReceiver::Done);
    callback->SetReplyReader([readOn, niceness](ReplyReading&) {
        *niceness = ThreadPriority::CallingThreadNiceness();
        *readOn = QThread::currentThread();
    });
    Send(api, callback, 1);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{1}, 10000);
    QVERIFY(*readOn != nullptr && *readOn != QThread::currentThread());
    if (inBackground)
        QCOMPARE(int(*niceness),
                 std::min(guiNiceness + ThreadPriority::kBackgroundNiceness, ThreadPriority::kLowestNiceness));
    else
        QCOMPARE(int(*niceness), guiNiceness);
}

// What a reader lets go of is still freed behind the GUI thread, but no pool thread is started
// at the readers' weight, which it would keep: the process's pool work (a playback's start, a
// seek) would run there behind everything else.
void TestReplyReadingApart::PoolWorkAfterALargeReadRunsAtTheGuiWeight()
{
    const int guiNiceness = ThreadPriority::CallingThreadNiceness();
    if (guiNiceness >= ThreadPriority::kLowestNiceness)
        QSKIP("the test itself runs at the lowest niceness, which no thread goes below");
    // The pool's threads end here: its next thread is started by whoever next gives it work.
    QThreadPool::globalInstance()->waitForDone();
    QList<int> order;
    OrderReceiver receiver(&order);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &OrderReceiver::Done);
    callback->SetReplyReader([](ReplyReading& reading) { ReplaceReplyData(reading, Json::Value(Json::objectValue)); });
    Send(kBigApi, callback, 1);
    QTRY_COMPARE_WITH_TIMEOUT(order, QList<int>{1}, 10000);
    auto niceness = std::make_shared<std::atomic<int>>(-100);
    QThreadPool::globalInstance()->start([niceness] { *niceness = ThreadPriority::CallingThreadNiceness(); });
    QVERIFY(UlvoTestWait::Until([&niceness] { return *niceness != -100; }));
    QCOMPARE(int(*niceness), guiNiceness);
}

int RunReplyReadingApartTests(int argc, char** argv)
{
    TestReplyReadingApart test;
    return RunTestObject(&test, argc, argv);
}

#include "TestReplyReadingApart.moc"
