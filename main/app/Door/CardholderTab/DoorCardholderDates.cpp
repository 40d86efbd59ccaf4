#include "main/app/Door/CardholderTab/DoorCardholderDates.h"

#include <QDateTime>

namespace CardholderDates {
QDate DateOf(qint64 seconds)
{
    if (seconds == 0)
        return QDate::currentDate();
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date();
}

qint64 StartOfDay(const QDate& date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

qint64 EndOfDay(const QDate& date)
{
    return QDateTime(date.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() - 1;
}

QString DateText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date().toString(QStringLiteral("yyyy/MM/dd"));
}
} // namespace CardholderDates
