// The idle clock and its tasks on a clock the test turns: only mouse input counts, at
// most once a second; actions run once per idle period at their marks; the automatic
// logout and the cursor hiding built on them.
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Options/AutoLogout.h"
#include "main/desktop/Options/AutohideCursor.h"
#include "main/desktop/Options/IdleTaskScheduler.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>
#include <climits>
#include <memory>

namespace {
// A task whose marks the test sets; each run slot is noted with the idle time it ran at.
class NotingTask : public IdleTask
{
    Q_OBJECT
public:
    // The task keeps a copy of the marks but only a pointer to the run list, so that list has to
    // outlive the task.
    NotingTask(QObject* scheduler, QList<QPair<qint64, int>> marks, QStringList* runs)
        : IdleTask(scheduler), m_marks(std::move(marks)), m_runs(runs)
    {
        // This call belongs here and not in the base constructor: a virtual call made there would
        // not reach the SetupIdleSchedule override, and m_marks would still be empty.
        ResetIdleSchedule();
    }

public slots:
    void SlotAct() { m_runs->append(QStringLiteral("act@%1").arg(GetIdleTime())); }
    void SlotActivity() { m_runs->append(QStringLiteral("activity")); }

protected:
    void SetupIdleSchedule() override
    {
        // A negative mark stands for input activity and not for a length of idleness, so it gets
        // the other slot. Slots are passed by name, so renaming one means changing the string here
        // too. qAsConst keeps the loop from detaching the list.
        for (const auto& mark : qAsConst(m_marks))
            AddIdleAction(mark.first, mark.first < 0 ? "SlotActivity" : "SlotAct", mark.second);
    }

private:
    QList<QPair<qint64, int>> m_marks;
    // Not owned: this is the Runs member of the test class, which init() empties before each test.
    QStringList* m_runs;
};

// What the automatic logout needs of the main window.
class FakeMainWindow : public QObject
{
    Q_OBJECT
public:
    // One entry per logout call, flags printed as 0 or 1, so a test can compare a whole call as a
    // single string.
    QStringList Logouts;
signals:
    // Emitted by a test to announce a logout message box, without showing a real one.
    void SigLogoutMsgDialog(UlvoDialogMsgBox* pMsgBox);
public slots:
    bool SlotUserLogout(bool blCheckDownload, bool blShowLoginWindow, const QString& strMessage, bool blSaveWinState)
    {
        Logouts << QStringLiteral("%1 %2 %3 %4")
                       .arg(blCheckDownload)
                       .arg(blShowLoginWindow)
                       .arg(strMessage)
                       .arg(blSaveWinState);
        return true;
    }
};

// Hands a mouse move straight to the scheduler, so neither the event loop nor the real pointer
// takes part in the timing.
void Mouse(IdleTaskScheduler& scheduler)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    scheduler.HandleEvent(&move);
}
} // namespace

// Each test moves Now by hand and then calls SlotWakeUp() itself. The real timer is only asked for
// its interval and whether it is active; no test waits for it.
class TestIdleTasks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitTextKeyTable(); }

    void init()
    {
        // The start is not zero, so idle time must be a difference of two clock readings.
        // LogoutMarkFollowsTheSettings repeats this value, so change both together.
        Now = 1000000;
        Main = std::make_unique<FakeMainWindow>();
        Scheduler = new IdleTaskScheduler(Main.get());
        // The lambda reads Now whenever the scheduler asks for the time, so adding to Now is
        // enough to let time pass.
        Scheduler->SetClock([this] { return Now; });
        // Must follow SetClock: the idle period has to start at a reading of the test's clock and
        // not of the clock used before.
        Scheduler->ResetIdleTimer();
        Runs.clear();
    }

    void cleanup()
    {
        Main.reset();
        // Objects given to deleteLater() would otherwise wait for an event loop that these tests
        // do not run, and could reach into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Override cursors form a stack for the whole application, so the loop takes off each one
        // left behind, such as the busy cursor of CursorTaskGivesBackOnlyWhatItHid.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Idle time after a sequence of inputs: "k" key press, "m" mouse move, a number
    // advances the clock by that many milliseconds.
    void OnlyMouseInputResetsOncePerSecond_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<qint64>("idle");
        QTest::newRow("key press") << QStringList{"5000", "k"} << qint64(5000);
        QTest::newRow("mouse move") << QStringList{"5000", "m", "300"} << qint64(300);
        // The second move comes 999 ms after the first and is ignored, so idle time still counts
        // from the first: 999, not 0.
        QTest::newRow("second move within a second") << QStringList{"5000", "m", "999", "m"} << qint64(999);
        // A full 1000 ms is enough: the second move starts a new period, and only the 10 ms after
        // it remain.
        QTest::newRow("second move after a second") << QStringList{"5000", "m", "1000", "m", "10"} << qint64(10);
    }

    void OnlyMouseInputResetsOncePerSecond()
    {
        QFETCH(QStringList, steps);
        QFETCH(qint64, idle);
        for (const QString& step : steps) {
            if (step == QLatin1String("k")) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
                Scheduler->HandleEvent(&key);
            } else if (step == QLatin1String("m")) {
                Mouse(*Scheduler);
            } else {
                Now += step.toLongLong();
            }
        }
        QCOMPARE(Scheduler->GetIdleTime(), idle);
    }

    void RelativeActionKeepsItsMarkAndRunsOncePerPeriod()
    {
        Now += 3000;
        // A relative mark is counted from the idle time at registration: 3000 + 10000 gives 13000.
        // The timer is set to what is left until then, 10000.
        Scheduler->UpdateTask(QStringLiteral("t"), new NotingTask(Scheduler, {{10000, IDLE_TIME_RELATIVE}}, &Runs));
        QCOMPARE(Scheduler->GetWakeUpTimer()->interval(), 10000);
        Now += 10000;
        Scheduler->SlotWakeUp();
        QVERIFY(Runs.isEmpty()); // at the mark itself it is not yet due
        Now += 1;
        Scheduler->SlotWakeUp();
        // The second call comes at the same idle time and must add nothing, as an action runs once
        // in a period.
        Scheduler->SlotWakeUp();
        QCOMPARE(Runs, QStringList{"act@13001"});
        QVERIFY(!Scheduler->GetWakeUpTimer()->isActive());
        // After mouse input the mark stays at 13000 of the new idle period.
        Mouse(*Scheduler);
        // The mark was fixed when the action was added. Were 10000 added again to the new idle
        // time of 0, the interval would be 10000.
        QCOMPARE(Scheduler->GetWakeUpTimer()->interval(), 13000);
        Now += 13001;
        Scheduler->SlotWakeUp();
        QCOMPARE(Runs, (QStringList{"act@13001", "act@13001"}));
    }

    void ActivityActionRunsAtEveryAcceptedReset()
    {
        Scheduler->UpdateTask(QStringLiteral("t"), new NotingTask(Scheduler, {{-1, IDLE_TIME_ABSOLUTE}}, &Runs));
        Mouse(*Scheduler);
        Now += 500;
        Mouse(*Scheduler);
        Now += 600;
        Mouse(*Scheduler);
        // The moves come at 0, 500 and 1100 ms. The one at 500 falls within a second of the first
        // and is dropped, so two runs are left.
        QCOMPARE(Runs, (QStringList{"activity", "activity"}));
    }

    void OverdueActionRunsAtRegistration()
    {
        Now += 5000;
        // The mark of 2000 has already passed at 5000, so UpdateTask itself runs the action,
        // without a wake-up. The note shows the real idle time and not the mark.
        Scheduler->UpdateTask(QStringLiteral("t"), new NotingTask(Scheduler, {{2000, IDLE_TIME_ABSOLUTE}}, &Runs));
        QCOMPARE(Runs, QStringList{"act@5000"});
    }

    void OneWakeUpRunsEveryTaskOfTheMark()
    {
        Scheduler->UpdateTask(QStringLiteral("a"), new NotingTask(Scheduler, {{4000, IDLE_TIME_ABSOLUTE}}, &Runs));
        Scheduler->UpdateTask(QStringLiteral("b"), new NotingTask(Scheduler, {{4000, IDLE_TIME_ABSOLUTE}}, &Runs));
        Now += 4001;
        // Both tasks share one mark and one timer, so a single call has to serve both and not stop
        // at the first.
        Scheduler->SlotWakeUp();
        QCOMPARE(Runs, (QStringList{"act@4001", "act@4001"}));
    }

    void UnknownRelationAddsNothing()
    {
        // The relation 2 is neither absolute nor relative. Such an action is dropped, which leaves
        // the task without marks and the timer without a reason to run.
        Scheduler->UpdateTask(QStringLiteral("t"), new NotingTask(Scheduler, {{4000, 2}}, &Runs));
        QVERIFY(Scheduler->GetTask(QStringLiteral("t"))->GetActionTimes().isEmpty());
        QVERIFY(!Scheduler->GetWakeUpTimer()->isActive());
    }

    void SecondTaskUnderANameReplacesTheFirst()
    {
        // A QPointer turns null when its object dies, which is how the test sees that the
        // scheduler disposed of the replaced task.
        QPointer<IdleTask> first = new NotingTask(Scheduler, {{4000, IDLE_TIME_ABSOLUTE}}, &Runs);
        Scheduler->UpdateTask(QStringLiteral("t"), first);
        Scheduler->UpdateTask(QStringLiteral("t"), new NotingTask(Scheduler, {{8000, IDLE_TIME_ABSOLUTE}}, &Runs));
        // The replaced task is deleted through a posted event, so that event has to be delivered
        // before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // The full 8000 shows that the first task's earlier mark of 4000 no longer counts.
        QCOMPARE(Scheduler->GetWakeUpTimer()->interval(), 8000);
        Scheduler->RemoveTask(QStringLiteral("t"));
        QVERIFY(!Scheduler->GetWakeUpTimer()->isActive());
    }

    // ---- automatic logout

    void LogoutMarkFollowsTheSettings_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<qint64>("mark");
        QTest::newRow("10 minutes") << 10 << qint64(600000);
        // The product is 3932100000, more than an int can hold, so the factor is widened to qint64
        // before it is multiplied.
        QTest::newRow("largest field value") << 65535 << qint64(65535) * 60000;
        QTest::newRow("past a timer's reach") << 40000 << qint64(2400000000);
    }

    void LogoutMarkFollowsTheSettings()
    {
        QFETCH(int, minutes);
        QFETCH(qint64, mark);
        auto* task = new AutoLogout(Scheduler, minutes, false);
        Scheduler->UpdateTask(QStringLiteral("AutoLogout"), task);
        QCOMPARE(task->GetLogoutTime(), mark);
        // QTimer intervals are ints, so a longer wait is cut to INT_MAX, 2147483647 ms. For 40000
        // minutes the mark is 2400000000, which takes more than one wait.
        QCOMPARE(qint64(Scheduler->GetWakeUpTimer()->interval()), std::min<qint64>(mark, INT_MAX));
        // A wake-up on the way (a timer's longest wait) runs nothing and waits for the rest.
        Now += std::min<qint64>(mark, INT_MAX) - 1;
        Scheduler->SlotWakeUp();
        QVERIFY(Main->Logouts.isEmpty());
        // Set from the start value and not added to, so idle time is exactly one past the mark in
        // each row.
        Now = 1000000 + mark + 1;
        Scheduler->SlotWakeUp();
        QCOMPARE(Main->Logouts.size(), 1);
        // The flags read: no download check, show the login window, do not save the window state.
        QCOMPARE(Main->Logouts.first(),
                 QStringLiteral("0 1 %1 0").arg(GetTextByKey(QStringLiteral("options_auto_logout_msg"))));
    }

    void MouseInputPostponesTheLogout()
    {
        Scheduler->UpdateTask(QStringLiteral("AutoLogout"), new AutoLogout(Scheduler, 10, false));
        Now += 599000;
        Mouse(*Scheduler);
        // Without the mouse move idle time would be 600001, just past the mark. With it only 1001
        // ms have passed and 598999 remain.
        Now += 1001;
        Scheduler->SlotWakeUp();
        QVERIFY(Main->Logouts.isEmpty());
        QCOMPARE(Scheduler->GetWakeUpTimer()->interval(), 600000 - 1001);
    }

    void PlaybackHoldsTheLogoutBack()
    {
        Now += 2000;
        auto* task = new AutoLogout(Scheduler, 10, true);
        Scheduler->UpdateTask(QStringLiteral("AutoLogout"), task);
        // Ten minutes on top of the 2000 ms already idle: 2000 + 600000.
        QCOMPARE(task->GetLogoutTime(), qint64(602000));
        // The argument is a change to the count and not the count itself. The three calls add up
        // to zero, so no playback is left over for later tests.
        UpdatePlayerCount(2);
        // A logout time of -1 means that no logout is planned.
        QCOMPARE(task->GetLogoutTime(), qint64(-1));
        UpdatePlayerCount(-1); // still one playing
        QCOMPARE(task->GetLogoutTime(), qint64(-1));
        Now += 118000;
        UpdatePlayerCount(-1);
        // The ten minutes start over when the last player stops, at idle time 120000: 120000 +
        // 600000.
        QCOMPARE(task->GetLogoutTime(), qint64(720000));
        // Mouse input starts a new idle period: the stop time no longer counts.
        Mouse(*Scheduler);
        QCOMPARE(task->GetLogoutTime(), qint64(600000));
        QCOMPARE(Scheduler->GetWakeUpTimer()->interval(), 600000);
    }

    void NoLogoutWhileALogoutMessageShows()
    {
        auto* task = new AutoLogout(Scheduler, 1, false);
        Scheduler->UpdateTask(QStringLiteral("AutoLogout"), task);
        auto* box = new UlvoDialogMsgBox(nullptr, QStringLiteral("forced"), MSG_BUTTONS_OK, MSG_ICON_NONE);
        // From this signal until the box is destroyed the task plans no logout, even at 70000 ms
        // with a mark of one minute.
        emit Main->SigLogoutMsgDialog(box);
        QCOMPARE(task->GetLogoutTime(), qint64(-1));
        Now += 70000;
        Scheduler->SlotWakeUp();
        QVERIFY(Main->Logouts.isEmpty());
        // The check follows without any event loop in between, so the logout must run during the
        // box's destruction.
        delete box;
        // Set up again, already overdue: it runs at once.
        QCOMPARE(Main->Logouts.size(), 1);
    }

    // ---- cursor hiding

    void CursorHidesTenSecondsIntoIdlenessAndReturnsOnMouseInput()
    {
        Now += 4000;
        auto* task = new AutohideCursor(Scheduler);
        Scheduler->UpdateTask(QStringLiteral("AutohideCursor"), task);
        QCOMPARE(Scheduler->GetWakeUpTimer()->interval(), 10000);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        Now += 10001;
        // A key press does not end the idle period, so the cursor still hides at 14001, past the
        // mark of 4000 + 10000.
        Scheduler->HandleEvent(&key);
        Scheduler->SlotWakeUp();
        QVERIFY(task->IsCursorHidden());
        QVERIFY(QGuiApplication::overrideCursor());
        // The hidden state is a 32 by 32 picture cursor, which is why the next test looks for
        // Qt::BitmapCursor.
        QCOMPARE(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
        Mouse(*Scheduler);
        QVERIFY(!task->IsCursorHidden());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void CursorTaskGivesBackOnlyWhatItHid()
    {
        // Someone else's busy cursor survives the mouse input and the task's removal.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        Scheduler->UpdateTask(QStringLiteral("AutohideCursor"), new AutohideCursor(Scheduler));
        Now += 1500;
        Mouse(*Scheduler);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        Now += 10001;
        Scheduler->SlotWakeUp();
        // The hiding cursor lies on top of the busy one, so taking off one cursor is enough to
        // bring the busy one back.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
        // Leaving full screen while hidden gives the cursor back.
        Scheduler->RemoveTask(QStringLiteral("AutohideCursor"));
        // The removed task is gone only after its posted deletion is delivered. The busy cursor
        // must then be on top, neither covered nor taken off too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }

private:
    qint64 Now = 0;
    // Cleanup destroys only this window. The scheduler is created with it as its parent and goes
    // with it, so Scheduler must not be used between cleanup() and the next init().
    std::unique_ptr<FakeMainWindow> Main;
    IdleTaskScheduler* Scheduler = nullptr;
    QStringList Runs;
};

// The caller owns the returned object.
QObject* CreateIdleTaskTests()
{
    return new TestIdleTasks;
}

#include "TestIdleTasks.moc"
