/*
 * Checks the half-hour search schedule, the end instant, the analysis interval and the record-mode
 * filter by plain calls, with no server or window. The _data methods fill tables, and Qt Test runs
 * the method of the same name once for each row, which reads its columns back with QFETCH. Times
 * go in and come out as epoch seconds, while schedule rows and slots follow the wall clock of one
 * fixed zone.
 */
#include "main/app/SmartSearch/Day/TqAdvSettings.h"

#include <QDateTime>
#include <QtTest>

namespace {
// A zone with daylight saving, so that days of 23 and 25 hours can be tested.
const QTimeZone kZone("Europe/Berlin");

qint64 At(const QDate& date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute), kZone).toSecsSinceEpoch();
}

// Monday 2024-03-04 searched only from 08:00 to 10:00.
QList<QList<int>> MondayMorning()
{
    QList<QList<int>> week = TqAdvSettings::DefaultSchedule();
    // Row 1 is Monday, since row 0 is Sunday. A slot is half an hour: 16 is 08:00 and 20 is 10:00,
    // so 09:59 falls in slot 19 and is still searched.
    for (int s = 0; s < 48; ++s)
        week[1][s] = (s >= 16 && s < 20) ? 1 : 0;
    return week;
}
} // namespace

class TestTqAdvSettings : public QObject
{
    Q_OBJECT
private slots:
    void scheduleSkip_data();
    void scheduleSkip();
    void endInstant();
    void recordModes_data();
    void recordModes();
};

void TestTqAdvSettings::scheduleSkip_data()
{
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("target");
    const QDate monday(2024, 3, 4);
    QTest::newRow("Monday 07:10 seeks 08:00")
        << "monday" << At(monday, 7, 10) << int(ScheduleSkip::Seek) << At(monday, 8, 0);
    QTest::newRow("Monday 09:59 is searched")
        << "monday" << At(monday, 9, 59) << int(ScheduleSkip::Searched) << qint64(0);
    QTest::newRow("Monday 10:00 skips to midnight")
        << "monday" << At(monday, 10, 0) << int(ScheduleSkip::Seek) << At(monday.addDays(1), 0, 0);
    QTest::newRow("Tuesday is all searched")
        << "monday" << At(monday.addDays(1), 3, 0) << int(ScheduleSkip::Searched) << qint64(0);
    QTest::newRow("all zero ends the day")
        << "zero" << At(monday, 0, 0) << int(ScheduleSkip::Seek) << At(monday.addDays(1), 0, 0);
    // 31 March 2024 has 23 hours in Berlin: 04:00 wall clock is slot 8, not 6.
    QTest::newRow("23-hour day keeps wall-clock slots")
        << "sunday0400" << At(QDate(2024, 3, 31), 3, 10) << int(ScheduleSkip::Seek) << At(QDate(2024, 3, 31), 4, 0);
    QTest::newRow("no row for the day") << "short" << At(monday, 8, 0) << int(ScheduleSkip::None) << qint64(0);
}

void TestTqAdvSettings::scheduleSkip()
{
    QFETCH(QString, schedule);
    QFETCH(qint64, position);
    QFETCH(int, kind);
    QFETCH(qint64, target);
    QList<QList<int>> week = TqAdvSettings::DefaultSchedule();
    if (schedule == QLatin1String("monday"))
        week = MondayMorning();
    if (schedule == QLatin1String("zero"))
        for (QList<int>& day : week)
            for (int& cell : day)
                cell = 0;
    if (schedule == QLatin1String("sunday0400"))
        for (int s = 0; s < 8; ++s)
            week[0][s] = 0;
    // Keeps Sunday's row alone, so that Monday's index 1 is past the end.
    if (schedule == QLatin1String("short"))
        week = week.mid(0, 1);
    const ScheduleSkip skip = ComputeScheduleSkip(week, position, kZone);
    QCOMPARE(int(skip.kind), kind);
    // The zero targets in the other rows are fillers and are not compared.
    if (kind == ScheduleSkip::Seek)
        QCOMPARE(skip.target, target);
}

void TestTqAdvSettings::endInstant()
{
    TqAdvSettings settings;
    settings.EndDate = QDate(2024, 10, 27);
    settings.EndTime = 3 * 3600;
    // This day has 25 hours in Berlin. The end is midnight plus 10800 elapsed seconds, which the
    // wall clock shows as 02:00 after the change, not 03:00.
    QCOMPARE(AdvEndInstant(settings, kZone),
             QDateTime(QDate(2024, 10, 27), QTime(0, 0), kZone).toSecsSinceEpoch() + 10800);
    QCOMPARE(AnalysisInterval(settings), 1);
    // A specified interval of 0 is handed back as 0 and not raised to the 1 that default settings
    // give.
    settings.Interval = 0;
    settings.blSpecifyInterval = true;
    QCOMPARE(AnalysisInterval(settings), 0);
}

void TestTqAdvSettings::recordModes_data()
{
    QTest::addColumn<bool>("specify");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("filter off allows all") << false << 7 << true;
    QTest::newRow("listed mode") << true << 2 << true;
    QTest::newRow("unlisted mode") << true << 5 << false;
}

void TestTqAdvSettings::recordModes()
{
    QFETCH(bool, specify);
    QFETCH(int, type);
    QFETCH(bool, allowed);
    TqAdvSettings settings;
    settings.blSpecifyRecMode = specify;
    // Type 7 is not listed, so the first row passes just because the filter is off.
    settings.RecModes = {10, 2};
    QCOMPARE(RecordModeAllowed(settings, type), allowed);
}

QObject* NewTestTqAdvSettings()
{
    return new TestTqAdvSettings;
}

#include "TestTqAdvSettings.moc"
