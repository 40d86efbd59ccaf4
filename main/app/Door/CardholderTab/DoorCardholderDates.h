#pragma once
#include <QDate>
#include <QString>

// The day a cardholder's validity starts or ends. The server keeps seconds since 1970; the
// client writes the start as 00:00 and the end as 23:59:59 of the chosen day in this PC's
// time zone, so every view reads the day back in that same zone. Reading in another zone
// (or flooring to a UTC day) would move the day by one wherever the zone is not UTC.
namespace CardholderDates {
// The local day of a time; today for 0.
QDate DateOf(qint64 seconds);
// 00:00:00 of the day, local time.
qint64 StartOfDay(const QDate& date);
// 23:59:59 of the day, local time (the next day's midnight minus one second).
qint64 EndOfDay(const QDate& date);
// "yyyy/MM/dd" of the local day of a time.
QString DateText(qint64 seconds);
} // namespace CardholderDates
