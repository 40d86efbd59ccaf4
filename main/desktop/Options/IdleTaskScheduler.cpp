/*
 * Turns mouse input into an idle time and runs the tasks' actions as that time passes their marks.
 * HandleEvent restarts the clock, sets the wake-up timer and tells the tasks. SlotScheduleWakeUp
 * waits for the lowest mark not yet handled, and SlotWakeUp runs what is due and schedules again.
 * m_triggeredTimes holds the marks handled since the last restart, so it has to be emptied
 * whenever the clock restarts; both kinds of reset go through RestartClock for that.
 */
#include "main/desktop/Options/IdleTaskScheduler.h"
#include "main/desktop/Options/IdleTask.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <climits>

namespace {
qint64 MonotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

bool IsMouseInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
        return true;
    default:
        return false;
    }
}

// The returned temporary lives to the end of the log call's full expression, so constData stays
// valid there.
QByteArray Number(qint64 value)
{
    return QByteArray::number(value);
}
} // namespace

IdleTaskScheduler::IdleTaskScheduler(QObject* parent) : QObject(parent), m_clock(&MonotonicMs)
{
    m_wakeUpTimer.setSingleShot(true);
    connect(&m_wakeUpTimer, &QTimer::timeout, this, &IdleTaskScheduler::SlotWakeUp);
}

void IdleTaskScheduler::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(&MonotonicMs);
    // Times taken from the old clock cannot be compared with the new one. -1 marks both as unset,
    // and the idle time reads 0 until the next reset.
    m_resetAt = -1;
    m_debounceUntil = -1;
}

qint64 IdleTaskScheduler::GetIdleTime() const
{
    // The clock runs from its first reset on.
    return m_resetAt < 0 ? 0 : m_clock() - m_resetAt;
}

void IdleTaskScheduler::RestartClock()
{
    m_resetAt = m_clock();
    m_triggeredTimes.clear();
}

void IdleTaskScheduler::HandleEvent(QEvent* event)
{
    if (!event || !IsMouseInput(event))
        return;
    // However often the mouse moves, the reset work is done once per second.
    if (m_debounceUntil >= 0 && m_clock() < m_debounceUntil)
        return;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG2, "Reset idle timer");
    RestartClock();
    SlotScheduleWakeUp();
    NotifyActivity();
    // If the clock reads 10000 here, moves at 10400 and 10900 are dropped and one at 11000
    // restarts the idle clock.
    m_debounceUntil = m_clock() + kDebounceMs;
}

// The tasks keep their own record of what has run, which only HandleActivity clears, so actions
// already run do not run again after this.
void IdleTaskScheduler::ResetIdleTimer()
{
    RestartClock();
    SlotScheduleWakeUp();
}

void IdleTaskScheduler::UpdateTask(const QString& name, IdleTask* task)
{
    if (!task)
        return;
    if (m_tasks.contains(name))
        RemoveTask(name);
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Updating idle task [%s] with object [%p]",
             qUtf8Printable(name), static_cast<void*>(task));
    task->setParent(this);
    m_tasks.insert(name, task);
    connect(task, &IdleTask::SigIdleScheduleChanged, this, &IdleTaskScheduler::SlotScheduleWakeUp);
    SlotScheduleWakeUp();
}

void IdleTaskScheduler::RemoveTask(const QString& name)
{
    if (!m_tasks.contains(name))
        return;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Removing idle task [%s]", qUtf8Printable(name));
    QPointer<IdleTask> task = m_tasks.take(name);
    if (task) {
        disconnect(task, nullptr, this, nullptr);
        // Deleted later, since a task may be removed from within one of its own slots.
        task->deleteLater();
    }
    SlotScheduleWakeUp();
}

IdleTask* IdleTaskScheduler::GetTask(const QString& name) const
{
    return m_tasks.value(name).data();
}

qint64 IdleTaskScheduler::GetNextWakeUpTime() const
{
    // The list is kept sorted, so its last entry is the highest mark handled. With 5000 handled
    // and marks 5000, 5000 and 8000 in the tasks, the answer is 8000; -1 means that nothing is
    // left to wait for.
    const qint64 last = m_triggeredTimes.isEmpty() ? -1 : m_triggeredTimes.last();
    QList<qint64> times;
    for (const QPointer<IdleTask>& task : m_tasks)
        if (task)
            times += task->GetActionTimes();
    std::sort(times.begin(), times.end());
    for (qint64 time : qAsConst(times))
        if (time > last)
            return time;
    return -1;
}

void IdleTaskScheduler::SlotScheduleWakeUp()
{
    const qint64 idle = GetIdleTime();
    const qint64 next = GetNextWakeUpTime();
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG2, "Slot schedule wake up, idle time = [%s], next = [%s]",
             Number(idle).constData(), Number(next).constData());
    if (next < 0) {
        m_wakeUpTimer.stop();
        return;
    }
    if (next < idle) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Something untriggered when schedule next wake up");
        SlotWakeUp();
        return;
    }
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG2, "Set timer time = [%s] to trigger next wakeup",
             Number(next - idle).constData());
    // A mark beyond what one timer can wait is reached in steps: the wake-up finds
    // nothing due and schedules the rest.
    m_wakeUpTimer.start(int(std::min<qint64>(next - idle, INT_MAX)));
}

void IdleTaskScheduler::SlotWakeUp()
{
    const qint64 idle = GetIdleTime();
    qint64 next = GetNextWakeUpTime();
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG3, "Slot wake up, idle time = [%s], untriggered = [%s]",
             Number(idle).constData(), Number(next).constData());
    // A mark is due only once the idle time is past it. At exactly 5000, a mark of 5000 is left to
    // SlotScheduleWakeUp, which waits for the difference, 0 ms.
    while (next >= 0 && next < idle) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Triggering task at idle time = [%s]",
                 Number(next).constData());
        // Recorded before the slots run, so a schedule rebuilt inside a slot does not find this
        // mark waiting again.
        m_triggeredTimes.append(next);
        std::sort(m_triggeredTimes.begin(), m_triggeredTimes.end());
        TriggerTasks();
        next = GetNextWakeUpTime();
    }
    SlotScheduleWakeUp();
}

void IdleTaskScheduler::TriggerTasks()
{
    const qint64 idle = GetIdleTime();
    // A copy, as a slot may add or remove tasks; the pointers turn null for tasks destroyed
    // meanwhile.
    const QList<QPointer<IdleTask>> tasks = m_tasks.values();
    for (const QPointer<IdleTask>& task : tasks)
        if (task)
            task->TriggerActions(idle);
}

void IdleTaskScheduler::NotifyActivity()
{
    const QList<QPointer<IdleTask>> tasks = m_tasks.values();
    for (const QPointer<IdleTask>& task : tasks)
        if (task)
            task->HandleActivity();
}
