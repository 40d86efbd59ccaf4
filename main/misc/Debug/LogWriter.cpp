#include "main/misc/Debug/LogWriter.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kPeriodicFlushMs = 500;
constexpr int kQuickFlushMs = 50;
constexpr int kOlderFiles = 10;

// True while this thread is inside a flush, so a fatal message raised by the file
// operations themselves cannot re-enter FlushNow and deadlock on m_writeMutex.
thread_local bool t_inFlush = false;

void RotateLogFiles(const QString& logFile)
{
    // Failures are ignored: an incomplete rotation only leaves an extra large file.
    auto older = [&logFile](int n) -> QString { return logFile + QLatin1Char('.') + QString::number(n); };
    QFile::remove(older(kOlderFiles - 1));
    for (int n = kOlderFiles - 2; n >= 0; --n)
        QFile::rename(older(n), older(n + 1));
    QFile::rename(logFile, older(0));
}
} // namespace

LogWriter::LogWriter(qsizetype maxQueuedChars)
    : m_maxQueuedChars(maxQueuedChars), m_periodicTimer(new QTimer(this)), m_quickTimer(new QTimer(this))
{
    // Both timers are children so they move with the writer: the quick one is then
    // started by a call posted to the writer thread, whatever thread logged the line,
    // and works even when the thread that created the logger has no event loop.
    m_periodicTimer->setInterval(kPeriodicFlushMs);
    m_quickTimer->setInterval(kQuickFlushMs);
    m_quickTimer->setSingleShot(true);
    connect(m_periodicTimer, &QTimer::timeout, this, &LogWriter::SlotFlushMessage, Qt::QueuedConnection);
    connect(m_quickTimer, &QTimer::timeout, this, &LogWriter::SlotFlushMessage, Qt::QueuedConnection);
    // A connection made once, rather than a call posted per arming: the posted call's
    // functor would be freed by whichever thread lets go of it last.
    connect(
        this, &LogWriter::SigQuickFlushArmed, this,
        [this] {
            if (!m_quickTimer->isActive())
                m_quickTimer->start();
        },
        Qt::QueuedConnection);
}

LogWriter::~LogWriter()
{
    FlushQueue();
}

void LogWriter::StartOnThread(QThread* thread)
{
    moveToThread(thread);
    connect(thread, &QThread::started, m_periodicTimer, QOverload<>::of(&QTimer::start));
}

void LogWriter::Enqueue(const QString& line, bool quickFlush)
{
    bool halfFull = false;
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_queuedChars + line.size() > m_maxQueuedChars) {
            ++m_dropped;
            halfFull = true;
        } else {
            m_queue.append(line);
            m_queuedChars += line.size();
            halfFull = m_queuedChars > m_maxQueuedChars / 2;
        }
    }
    if (quickFlush || halfFull)
        ArmQuickFlush();
}

void LogWriter::ArmQuickFlush()
{
    if (m_quickArmed.exchange(true))
        return;
    emit SigQuickFlushArmed();
}

void LogWriter::SlotFlushMessage()
{
    m_quickArmed.store(false);
    FlushQueue();
}

void LogWriter::FlushNow()
{
    if (t_inFlush)
        return;
    FlushQueue();
}

void LogWriter::FlushQueue()
{
    QMutexLocker writeLocker(&m_writeMutex);
    QString block;
    qint64 dropped = 0;
    {
        QMutexLocker queueLocker(&m_queueMutex);
        block = m_queue.join(QString());
        m_queue.clear();
        m_queuedChars = 0;
        dropped = m_dropped;
        m_dropped = 0;
    }
    if (dropped > 0) {
        // In the form of an uncategorised line, so it reads like every other.
        DebugLogger* logger = DebugLogger::Instance();
        block += logger->GetTimeStamp() + QLatin1Char(' ') + DebugLogger::GetProcessThreadIds() +
                 QStringLiteral(" %1:%2:%3(): %4 log lines dropped: they came faster than the log file took them.\n")
                     .arg(QString::fromLatin1(__FILE__), QString::number(__LINE__), QString::fromLatin1(__func__),
                          QString::number(dropped));
    }
    if (block.isEmpty())
        return;
    t_inFlush = true;
    WriteToFile(block);
    t_inFlush = false;
}

void LogWriter::WriteToFile(const QString& block)
{
    // The folder is read at each write so a new path applies from the next flush. The
    // logger never creates it: logging to a folder the user has not made is off.
    const QString folder = DebugLogger::Instance()->GetPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QString logFile = folder + QStringLiteral("/tarnc.log");

    QLockFile lock(folder + QStringLiteral("/tarnc.log.lock"));
    if (!lock.lock())
        return;

    const QByteArray bytes = block.toUtf8();
    int pos = 0;
    while (pos < bytes.size()) {
        // Lines may carry server replies: the file is created readable by the user only,
        // from the first byte on (not narrowed after creation).
        const int fd = ::open(QFile::encodeName(logFile).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return;
        }
        // Lines go in while the file is within the limit, so it ends at most one line
        // past it; each round writes at least one, so a failed rotation cannot stall.
        qint64 size = file.size();
        int end = pos;
        do {
            const int newline = bytes.indexOf('\n', end);
            end = newline < 0 ? bytes.size() : newline + 1;
        } while (end < bytes.size() && size + (end - pos) <= kRotateAboveBytes);
        const bool written = file.write(bytes.constData() + pos, end - pos) == end - pos;
        size += end - pos;
        file.close();
        pos = end;
        if (size > kRotateAboveBytes)
            RotateLogFiles(logFile);
        if (!written)
            return;
    }
}
