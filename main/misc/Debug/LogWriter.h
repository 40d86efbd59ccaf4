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
// Locks: m_queueMutex guards m_queue, m_queuedChars and m_dropped and is never held while anything that could
// log runs. m_writeMutex serialises whole flushes (take queue + write) inside this
// process, so a synchronous FlushNow never overtakes an older block the writer thread
// already took; QLockFile serialises the file between processes.
class LogWriter : public QObject
{
    Q_OBJECT
public:
    // The queue holds at most this many characters (about 8 MiB): lines logged faster
    // than the disk takes them are dropped, and the next flush writes how many.
    static constexpr qsizetype kMaxQueuedChars = 4 << 20;
    // A file grows past this size by at most one line before it is rotated.
    static constexpr qint64 kRotateAboveBytes = 2097152;

    explicit LogWriter(qsizetype maxQueuedChars = kMaxQueuedChars);
    ~LogWriter() override;

    // Starts the 500 ms periodic flush once the writer's thread runs.
    void StartOnThread(QThread* thread);

    // Appends one finished line (ending in a line feed), or drops and counts it when
    // the queue is full. With quickFlush a flush follows within about 50 ms instead of
    // at the next periodic one; a queue half full asks for one as well.
    void Enqueue(const QString& line, bool quickFlush);

    // Takes the queue and writes it on the calling thread before returning.
    void FlushNow();

    // Appends a block to the log file under the lock file, line by line, rotating the
    // file as soon as it is past kRotateAboveBytes.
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
    qsizetype m_queuedChars = 0;
    qsizetype m_maxQueuedChars;
    qint64 m_dropped = 0;
    QMutex m_writeMutex;
    QTimer* m_periodicTimer;
    QTimer* m_quickTimer;
    // Set by the first line that asks for a quick flush, cleared when a flush starts, so a
    // burst of lines posts one arming request rather than one per line.
    std::atomic<bool> m_quickArmed{false};
};
