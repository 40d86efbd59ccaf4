// A flood of log lines, as a hostile status stream once caused: 500 MB logged as fast
// as one thread can, buffered, into a folder of its own. The figures are the time
// the logging calls take, the peak memory growth, the largest log file and the lines
// written and dropped; beside them, measured in the same run, a plain buffered write
// of the same lines to one file.
#include "bench/support/BenchMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/LogWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {
constexpr qint64 kFloodBytes = 500ll << 20;
constexpr int kLineChars = 1000;

// Bytes this process has written so far (/proc/self/io): what reached the log files,
// whatever rotation deleted since.
qint64 WrittenBytes()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}
}

void RunLogFloodBench()
{
    QTemporaryDir dir;
    DebugLogger* logger = DebugLogger::Instance();
    logger->SetPath(dir.path());
    logger->SetBuffered(true);
    logger->SetEnable(true);
    logger->SetLevel(DebugLogger::UI, DebugLogger::LOG_ERROR);
    const QString text(kLineChars, QLatin1Char('x'));
    const qint64 lines = kFloodBytes / kLineChars;

    ResetPeakMemory();
    const double base = ResidentMiB();
    const qint64 writtenBefore = WrittenBytes();
    QElapsedTimer timer;
    timer.start();
    for (qint64 i = 0; i < lines; ++i)
        ULVO_LOG_TEXT(DebugLogger::UI, DebugLogger::LOG_ERROR, text);
    const double logMs = timer.nsecsElapsed() / 1e6;
    logger->FlushNow();
    const double drainedMs = timer.nsecsElapsed() / 1e6;
    const double growth = PeakResidentMiB() - base;
    const qint64 written = WrittenBytes() - writtenBefore;
    logger->SetEnable(false);

    // The files rotation kept: the largest, and the share of dropped lines they report.
    qint64 largest = 0;
    qint64 keptLines = 0;
    qint64 keptDropped = 0;
    static const QRegularExpression note(QStringLiteral(" (\\d+) log lines dropped"));
    for (const QFileInfo& info : QDir(dir.path()).entryInfoList({QStringLiteral("tarnc.log*")}, QDir::Files)) {
        if (info.fileName().endsWith(QLatin1String(".lock")))
            continue;
        largest = std::max(largest, info.size());
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QRegularExpressionMatch match = note.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                keptDropped += match.captured(1).toLongLong();
            else
                ++keptLines;
        }
    }

    // The reference: the same lines through one buffered file, nothing in between.
    const QString plainPath = dir.filePath(QStringLiteral("plain.log"));
    ResetPeakMemory();
    const double plainBase = ResidentMiB();
    timer.restart();
    {
        std::FILE* plain = std::fopen(QFile::encodeName(plainPath).constData(), "w");
        const QByteArray line = QByteArray(kLineChars + 80, 'x') + '\n';
        for (qint64 i = 0; plain && i < lines; ++i)
            std::fwrite(line.constData(), 1, size_t(line.size()), plain);
        if (plain)
            std::fclose(plain);
    }
    const double plainMs = timer.nsecsElapsed() / 1e6;
    const double plainGrowth = PeakResidentMiB() - plainBase;

    std::printf("log flood: %lld lines of %d characters (500 MB), buffered\n", static_cast<long long>(lines),
                kLineChars);
    std::printf("  logger: calls %8.0f ms, drained %8.0f ms, peak growth %6.1f MiB, %lld MB written, largest file "
                "%lld bytes (limit %lld); the kept files hold %lld lines and report %lld dropped\n",
                logMs, drainedMs, growth, static_cast<long long>(written / 1000000), static_cast<long long>(largest),
                static_cast<long long>(LogWriter::kRotateAboveBytes), static_cast<long long>(keptLines),
                static_cast<long long>(keptDropped));
    std::printf("  plain fwrite of every line (reference): %8.0f ms, peak growth %6.1f MiB\n", plainMs, plainGrowth);
    std::printf("  ratio of time logger calls / plain write: %.2f\n", logMs / plainMs);
}
