#pragma once
#include <QFile>
#include <QString>

// The process's resident memory, from /proc/self/status, in MiB: now (VmRSS) and its
// peak (VmHWM), which ResetPeakMemory brings back to now, so one process measures
// several floods one after the other.
inline double ProcStatusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

inline double ResidentMiB()
{
    return ProcStatusMiB("VmRSS");
}

inline double PeakResidentMiB()
{
    return ProcStatusMiB("VmHWM");
}

inline void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
