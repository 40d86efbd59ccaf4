#pragma once
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <atomic>

class QTimer;

// Writes the logger's queued lines to "tarnc.log" in the log folder.
//
// Threads: created on the thread that first uses the logger, then moved to the writer
// thread, where both timers live and SlotFlushMessage runs. Enqueue and FlushNow may be
// called from any thread.
// Locks: m_queueMutex guards m_queue only and is never held while anything that could
// log runs. m_writeMutex serialises whole flushes (take queue + write) inside this
// process, so a synchronous FlushNow never overtakes an older block the writer thread
// already took; QLockFile serialises the file between processes.
class LogWriter : public QObject
{
    Q_OBJECT
public:
    LogWriter();
    ~LogWriter() override;

    // Starts the 500 ms periodic flush once the writer's thread runs.
    void StartOnThread(QThread* thread);

    // Appends one finished line (ending in a line feed). With quickFlush a flush follows
    // within about 50 ms instead of at the next periodic one.
    void Enqueue(const QString& line, bool quickFlush);

    // Takes the queue and writes it on the calling thread before returning.
    void FlushNow();

    // Appends a block to the log file under the lock file and rotates past 2 MiB.
    void WriteToFile(const QString& block);

signals:
    // Posted to the writer thread, which starts the quick flush timer there.
    void SigQuickFlushArmed();

public slots:
    void SlotFlushMessage();

private:
    void FlushQueue();
    void ArmQuickFlush();

    QMutex m_queueMutex;
    QStringList m_queue;
    QMutex m_writeMutex;
    QTimer* m_periodicTimer;
    QTimer* m_quickTimer;
    // Set by the first line that asks for a quick flush, cleared when a flush starts, so a
    // burst of lines posts one arming request rather than one per line.
    std::atomic<bool> m_quickArmed{false};
};
