// The single-task worker thread: one task at a time, results reported back.
#include "lib/Network/CallbackThread.h"
#include "lib/Network/FunctionBase.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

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
}

class TestCallbackThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void ReportsResult_data();
    void ReportsResult();
    void SecondTaskWaitsForFirst();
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
    QSignalSpy done(&thread, &CallbackThread::SigDone);
    QSignalSpy allDone(&thread, &CallbackThread::SigAllDone);
    thread.RunTask(baseResult ? static_cast<FunctionBase*>(new BaseResultTask) : new ResultTask(42, 0));
    QTRY_COMPARE_WITH_TIMEOUT(allDone.size(), 1, 5000);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toInt(), expected);
    QVERIFY(thread.wait(5000));
    QCOMPARE(int(g_deleted), 1);
}

void TestCallbackThread::SecondTaskWaitsForFirst()
{
    CallbackThread thread;
    QList<int> order;
    connect(&thread, &CallbackThread::SigDone, this, [&order](int result) { order.append(result); },
            Qt::DirectConnection);
    QSignalSpy allDone(&thread, &CallbackThread::SigAllDone);
    thread.RunTask(new ResultTask(1, 300));
    // Returns only once the first task has run and reported.
    thread.RunTask(new ResultTask(2, 0));
    QCOMPARE(order.value(0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(allDone.size(), 2, 5000);
    QVERIFY(thread.wait(5000));
    QCOMPARE(order, (QList<int>{1, 2}));
    QCOMPARE(int(g_executed), 2);
    QCOMPARE(int(g_deleted), 2);
}

int RunCallbackThreadTests(int argc, char** argv)
{
    TestCallbackThread test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestCallbackThread.moc"
