#pragma once
#include <QHash>
#include <QList>
#include <QObject>

class IdleTaskScheduler;

// How AddIdleAction reads its time: from the current idle time on, or as the idle time itself.
enum IDLE_TIME_RELATION { IDLE_TIME_RELATIVE = 0, IDLE_TIME_ABSOLUTE = 1 };

// A set of actions that the idle task scheduler runs when the operator's idle time
// (milliseconds since the last mouse input) reaches given marks, and at every mouse input.
// An action is the name of one of the task's argument-less slots. The actions of one time
// run at most once between two mouse inputs. Subclasses add their actions in
// SetupIdleSchedule and call ResetIdleSchedule at the end of their constructor and
// whenever what shapes their actions changes. GUI thread only.
class IdleTask : public QObject
{
    Q_OBJECT
public:
    // The scheduler is also the task's Qt parent until it is registered.
    explicit IdleTask(QObject* scheduler);

    // A negative time runs the slot at every mouse input; otherwise the slot runs when the
    // idle time reaches the time (relative: counted from the idle time now).
    void AddIdleAction(qint64 time, const char* slot, int relation);
    void ResetIdleSchedule();
    qint64 GetIdleTime() const;
    QList<qint64> GetActionTimes() const;

    // The scheduler's calls: run the due actions not yet run; the operator moved the mouse.
    void TriggerActions(qint64 idleTime);
    void HandleActivity();

signals:
    void SigIdleScheduleChanged();

protected:
    virtual void SetupIdleSchedule() = 0;

private:
    bool RunSlots(const QList<const char*>& names);

    IdleTaskScheduler* m_pScheduler;
    QHash<qint64, QList<const char*>> m_actions;
    QHash<qint64, bool> m_triggered;
    QList<const char*> m_activityActions;
};
