#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class IdleTask;
class QEvent;

// The one idle clock of the client: the time since the operator last used the mouse
// (keys and the wheel do not count). Registered idle tasks run their actions when that
// time passes their marks; one single-shot timer wakes the scheduler at the next mark.
// Mouse input resets the clock at most once per second. Idle times are 64-bit
// milliseconds; a mark farther away than a timer can wait is reached in steps.
// Owned by the main window; GUI thread only.
class IdleTaskScheduler : public QObject
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;
    static constexpr int kDebounceMs = 1000;

    explicit IdleTaskScheduler(QObject* parent);

    // Another clock (tests); the idle clock starts again on it at the next reset.
    void SetClock(Clock clock);
    // Every event of the application.
    void HandleEvent(QEvent* event);
    // Restarts the idle clock without counting as operator input.
    void ResetIdleTimer();
    // Takes the new task over, deleting the one registered before under the name.
    void UpdateTask(const QString& name, IdleTask* task);
    void RemoveTask(const QString& name);
    IdleTask* GetTask(const QString& name) const;
    qint64 GetIdleTime() const;
    const QTimer* GetWakeUpTimer() const { return &m_wakeUpTimer; }

public slots:
    void SlotScheduleWakeUp();
    void SlotWakeUp();

private:
    qint64 GetNextWakeUpTime() const;
    void TriggerTasks();
    void NotifyActivity();
    void RestartClock();

    QHash<QString, QPointer<IdleTask>> m_tasks;
    Clock m_clock;
    qint64 m_resetAt = -1;
    qint64 m_debounceUntil = -1;
    QList<qint64> m_triggeredTimes;
    QTimer m_wakeUpTimer;
};
