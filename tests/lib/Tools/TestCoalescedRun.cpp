// The run that pushes ask for: bursts join one run, a load under way delays it, and a load
// whose end never comes delays it only so long; with runs at once the first requests after a
// quiet spell run before they return, and a burst still joins one run per window.
#include "lib/Tools/UlvoCoalescedRun.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
// Asks for a run every millisecond for the given time, with the event loop turning between.
void RequestFor(UlvoCoalescedRun& run, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        run.Request();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}
} // namespace

class TestCoalescedRun : public QObject
{
    Q_OBJECT
private slots:
    void burstJoinsOneRunPerWindow()
    {
        QObject owner;
        int runs = 0;
        UlvoCoalescedRun run(&owner, 100, [&] { ++runs; });
        QElapsedTimer clock;
        clock.start();
        RequestFor(run, 500);
        const qint64 spent = clock.elapsed();
        QTRY_VERIFY(!run.IsPending());
        // One run per window of the burst, not one per request; a steady stream still runs.
        QVERIFY2(runs >= 2 && runs <= spent / 100 + 2, qPrintable(QString::number(runs)));
        QCOMPARE(run.Runs(), runs);
    }

    void loadUnderWayDelaysTheRun()
    {
        QObject owner;
        bool busy = true;
        int runs = 0;
        UlvoCoalescedRun run(
            &owner, 10, [&] { ++runs; }, [&] { return busy; });
        run.Request();
        QTest::qWait(150);
        QCOMPARE(runs, 0);
        QVERIFY(run.IsPending());
        busy = false;
        QTRY_COMPARE(runs, 1);
        QVERIFY(!run.IsPending());
    }

    void loadThatNeverEndsDelaysOnlySoLong()
    {
        QObject owner;
        int runs = 0;
        UlvoCoalescedRun run(
            &owner, 10, [&] { ++runs; }, [] { return true; });
        run.Request();
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 10000);
    }

    void runsAtOnceAfterAQuietSpell_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("runsAtOnce");
        QTest::addColumn<int>("runsInAll");
        QTest::newRow("quiet") << false << 2 << 3;
        QTest::newRow("load under way") << true << 0 << 1;
    }

    void runsAtOnceAfterAQuietSpell()
    {
        QFETCH(bool, busy);
        QObject owner;
        int runs = 0;
        UlvoCoalescedRun run(
            &owner, 50, [&] { ++runs; }, [&] { return busy; });
        run.SetRunsAtOnce(2);
        for (int i = 0; i < 4; ++i)
            run.Request();
        // The allowance at once; the rest join one run at the window's end (or the load's).
        QTEST(runs, "runsAtOnce");
        busy = false;
        QTRY_VERIFY(!run.IsPending());
        QTest::qWait(150);
        QTEST(runs, "runsInAll");
        const int joined = runs;
        // The window ended with nothing asked: the allowance is back.
        run.Request();
        run.Request();
        QCOMPARE(runs, joined + 2);
    }

    void runsAtOnceStillJoinABurst()
    {
        QObject owner;
        int runs = 0;
        UlvoCoalescedRun run(&owner, 100, [&] { ++runs; });
        run.SetRunsAtOnce(3);
        QElapsedTimer clock;
        clock.start();
        RequestFor(run, 500);
        const qint64 spent = clock.elapsed();
        QTRY_VERIFY(!run.IsPending());
        // Three at once, then one at the end of each window the burst kept busy; the last
        // request is served too.
        QVERIFY2(runs >= 3 + 4 && runs <= 3 + spent / 100 + 2, qPrintable(QString::number(runs)));
    }

    void cancelledRunDoesNotCome()
    {
        QObject owner;
        int runs = 0;
        UlvoCoalescedRun run(&owner, 20, [&] { ++runs; });
        run.Request();
        run.Cancel();
        QTest::qWait(100);
        QCOMPARE(runs, 0);
    }
};

QObject* MakeCoalescedRunTests()
{
    return new TestCoalescedRun;
}

#include "TestCoalescedRun.moc"
