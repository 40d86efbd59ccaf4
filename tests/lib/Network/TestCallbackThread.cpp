// The single-task worker thread: one task at a time, results reported back.
#include "UlvoTestRunner.h"
#include "lib/Network/CallbackThread.h"
#include "lib/Network/FunctionBase.h"

#include <QAtomicInt>
#include <QtTest>
#include <stdexcept>

namespace {
QAtomicInt g_executed;
QAtomicInt g_deleted;

class ResultTask : public FunctionBase
{
public:
    ResultTask(int result, int sleepMs) : Result(result), SleepMs(sleepMs) {}
    ~ResultTask() override { g_deleted.ref(); }
    void Execute() override
    {
        QThread::msleep(SleepMs);
        g_executed.ref();
    }
    int GetResult() override { return Result; }

private:
    int Result;
    int SleepMs;
};

class BaseResultTask : public FunctionBase
{
public:
    ~BaseResultTask() override { g_deleted.ref(); }
    void Execute() override { g_executed.ref(); }
};

class ThrowingTask : public FunctionBase
{
public:
    ~ThrowingTask() override { g_deleted.ref(); }
    void Execute() override { throw std::runtime_error("bad seek"); }
};

// Records the worker's reports on the test's thread: the signals come from the
// worker thread and are queued here, so the lists are only ever touched by one thread.
struct Reports
{
    explicit Reports(CallbackThread& thread, QObject* context)
    {
        QObject::connect(
            &thread, &CallbackThread::SigDone, context, [this](int result) { Done.append(result); },
            Qt::QueuedConnection);
        QObject::connect(
            &thread, &CallbackThread::SigAllDone, context, [this] { ++AllDone; }, Qt::QueuedConnection);
    }
    QList<int> Done;
    int AllDone = 0;
};
}

class TestCallbackThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void ReportsResult_data();
    void ReportsResult();
    void SecondTaskWaitsForFirst();
    void ThrowingTaskIsContained();
    void RunsAgainAfterGoingIdle();
};

void TestCallbackThread::init()
{
    g_executed = 0;
    g_deleted = 0;
}

void TestCallbackThread::ReportsResult_data()
{
    QTest::addColumn<bool>("baseResult");
    QTest::addColumn<int>("expected");
    QTest::newRow("task's own result") << false << 42;
    QTest::newRow("base result is 0") << true << 0;
}

void TestCallbackThread::ReportsResult()
{
    QFETCH(bool, baseResult);
    QFETCH(int, expected);
    CallbackThread thread;
    Reports reports(thread, this);
    thread.RunTask(baseResult ? static_cast<FunctionBase*>(new BaseResultTask) : new ResultTask(42, 0));
    QTRY_COMPARE_WITH_TIMEOUT(reports.AllDone, 1, 5000);
    QCOMPARE(reports.Done, QList<int>{expected});
    QVERIFY(thread.WaitIdle(5000));
    QCOMPARE(int(g_deleted), 1);
}

void TestCallbackThread::SecondTaskWaitsForFirst()
{
    CallbackThread thread;
    // Written on the worker as each task ends, read here.
    QMutex orderMutex;
    QList<int> order;
    connect(
        &thread, &CallbackThread::SigDone, this,
        [&](int result) {
            QMutexLocker lock(&orderMutex);
            order.append(result);
        },
        Qt::DirectConnection);
    const auto orderNow = [&] {
        QMutexLocker lock(&orderMutex);
        return order;
    };
    Reports reports(thread, this);
    thread.RunTask(new ResultTask(1, 300));
    // Returns only once the first task has run and reported.
    thread.RunTask(new ResultTask(2, 0));
    QCOMPARE(orderNow().value(0), 1);
    QVERIFY(thread.WaitIdle(5000));
    QCOMPARE(orderNow(), (QList<int>{1, 2}));
    QTRY_COMPARE_WITH_TIMEOUT(reports.AllDone, 2, 5000);
    QCOMPARE(int(g_executed), 2);
    QCOMPARE(int(g_deleted), 2);
}

void TestCallbackThread::ThrowingTaskIsContained()
{
    CallbackThread thread;
    Reports reports(thread, this);
    thread.RunTask(new ThrowingTask);
    thread.RunTask(new ResultTask(7, 0));
    QVERIFY(thread.WaitIdle(5000));
    QTRY_COMPARE_WITH_TIMEOUT(reports.AllDone, 2, 5000);
    QCOMPARE(reports.Done, (QList<int>{-1, 7}));
    QCOMPARE(int(g_deleted), 2);
}

void TestCallbackThread::RunsAgainAfterGoingIdle()
{
    // The worker sleeps between tasks: each new task must wake it, also long after the
    // last one, and each run reports once.
    CallbackThread thread;
    Reports reports(thread, this);
    for (int i = 1; i <= 3; ++i) {
        thread.RunTask(new ResultTask(i, 0));
        QVERIFY(thread.WaitIdle(5000));
        QTest::qWait(50);
    }
    QTRY_COMPARE_WITH_TIMEOUT(reports.AllDone, 3, 5000);
    QCOMPARE(reports.Done, (QList<int>{1, 2, 3}));
    QCOMPARE(int(g_deleted), 3);
}

int RunCallbackThreadTests(int argc, char** argv)
{
    TestCallbackThread test;
    return RunTestObject(&test, argc, argv);
}

#include "TestCallbackThread.moc"
