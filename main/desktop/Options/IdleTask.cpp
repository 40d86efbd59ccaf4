/*
 * Keeps one task's actions as slot names under their idle marks and runs them by name when the
 * scheduler calls. ResetIdleSchedule empties and refills the table, then signals so that the
 * wake-up timer can be set anew. TriggerActions runs a due mark once, and HandleActivity makes all
 * marks ready again.
 */
#include "main/desktop/Options/IdleTask.h"
#include "main/desktop/Options/IdleTaskScheduler.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPointer>

IdleTask::IdleTask(QObject* scheduler) : QObject(scheduler), m_pScheduler(qobject_cast<IdleTaskScheduler*>(scheduler))
{
}

void IdleTask::AddIdleAction(qint64 time, const char* slot, int relation)
{
    if (time < 0) {
        // Only the pointer is kept, so the name must outlive the task, as a string literal does.
        m_activityActions.append(slot);
        return;
    }
    qint64 key = 0;
    if (relation == IDLE_TIME_RELATIVE) {
        // At an idle time of 2000, a relative 3000 is stored as mark 5000.
        key = GetIdleTime() + time;
    } else if (relation == IDLE_TIME_ABSOLUTE) {
        key = time;
    } else {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Unhandled idle time relation [%s]",
                 qPrintable(QString::number(relation)));
        return;
    }
    m_actions[key].append(slot);
}

void IdleTask::ResetIdleSchedule()
{
    m_actions.clear();
    m_activityActions.clear();
    SetupIdleSchedule();
    emit SigIdleScheduleChanged();
}

qint64 IdleTask::GetIdleTime() const
{
    return m_pScheduler ? m_pScheduler->GetIdleTime() : 0;
}

QList<qint64> IdleTask::GetActionTimes() const
{
    return m_actions.keys();
}

bool IdleTask::RunSlots(const QList<const char*>& names)
{
    // A slot may rebuild the schedule or open a dialog with a loop of its own; the task
    // may be let go meanwhile.
    QPointer<IdleTask> self = this;
    for (const char* slot : names) {
        QMetaObject::invokeMethod(this, slot, Qt::DirectConnection);
        if (!self)
            return false;
    }
    return true;
}

void IdleTask::TriggerActions(qint64 idleTime)
{
    // A copy of the marks, since a slot may rebuild m_actions while the loop runs; a mark gone by
    // then yields an empty list.
    const QList<qint64> times = m_actions.keys();
    for (qint64 time : times) {
        if (time > idleTime || m_triggered.value(time))
            continue;
        // Marked before running, so a nested loop inside a slot cannot run it twice.
        m_triggered[time] = true;
        if (!RunSlots(m_actions.value(time)))
            return;
    }
}

void IdleTask::HandleActivity()
{
    for (auto it = m_triggered.begin(); it != m_triggered.end(); ++it)
        it.value() = false;
    RunSlots(m_activityActions);
}
