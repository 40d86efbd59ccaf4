// The run that pushes ask for: bursts join one run, a load under way delays it, and a load
// whose end never comes delays it only so long.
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
