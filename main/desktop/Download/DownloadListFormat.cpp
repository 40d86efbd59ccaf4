#include "main/desktop/Download/DownloadListFormat.h"

#include "lib/Text/TextLookup.h"

#include <QTime>
#include <cmath>

QString FormatFileSize(qint64 bytes)
{
    static const int kUnits[] = {3660, 3662, 3663, 3661, 3664};
    constexpr int kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);
    qint64 value = qMax<qint64>(0, bytes);
    int unit = 0;
    while (value >= 1024 && unit + 1 < kUnitCount) {
        value = static_cast<qint64>(std::floor(double(value) / 1024.0 + 0.5));
        ++unit;
    }
    return QString::number(value) + QLatin1Char(' ') + GetText(kUnits[unit]);
}

QString FormatSpeed(double bytesPerSecond)
{
    if (bytesPerSecond < 1024)
        return QStringLiteral("%1 B/s").arg(bytesPerSecond, 0, 'f', 1);
    if (bytesPerSecond < 1048576)
        return QStringLiteral("%1 KB/s").arg(bytesPerSecond / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB/s").arg(bytesPerSecond / 1048576.0, 0, 'f', 1);
}

QString FormatTimeLeft(double bytesPerSecond, qint64 written, qint64 total)
{
    if (!(bytesPerSecond > 0) || total <= written)
        return QString();
    const double ms = double(total - written) / bytesPerSecond * 1000.0;
    if (ms >= 86400000.0)
        return QString();
    const int msecs = static_cast<int>(ms);
    if (msecs <= 0)
        return QString();
    const QTime time = QTime(0, 0).addMSecs(msecs);
    return time.hour() > 0 ? time.toString(QStringLiteral("hh:mm:ss")) : time.toString(QStringLiteral("mm:ss"));
}

QString FormatProgress(qint64 written, qint64 total)
{
    int percent = 0;
    if (total > 0)
        percent = static_cast<int>(qBound(0.0, double(written) / double(total) * 100.0, 100.0));
    return QStringLiteral("%1% (%2)").arg(QString::number(percent), FormatFileSize(total));
}
