// The optimization tabs' time fields: the hour and minute field in the display zone and its
// UTC text, and the synchronisation period in hours or days.
#include "UlvoTestLog.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/app/Camera/Fields/SyncTimeComboBox.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// 2024-03-01 20:00:00 UTC: already the next day in UTC+8, still the same day in UTC-5.
const qint64 kNowMs = QDateTime(QDate(2024, 3, 1), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch();

// Shows server time in the given zone at a fixed clock for one test.
struct ServerZone
{
    // The time settings live in the global store, not in a widget, so this must exist before the
    // field under test is built: the field takes its zone and its present day from them. With
    // client time off, the zone parsed here decides what is shown.
    explicit ServerZone(const QString& zone)
    {
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->SetUseClientTime(false);
        time->ParseHbTimeZone(zone);
        time->SetClock([] { return kNowMs; });
    }
    // Takes the fixed clock away and clears the shared settings, so the next test does not inherit
    // this zone or this day.
    ~ServerZone()
    {
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->SetClock({});
        time->Clear();
    }
};
} // namespace

class TestOptimizationFields : public QObject
{
    Q_OBJECT

private slots:
    // At the fixed clock it is 04:00 on 2 March in UTC+8, whose midnight is 16:00 UTC on 1 March
    // and whose 23:45 is 15:45 UTC on 2 March. In UTC-5 it is 15:00 on 1 March, so midnight is
    // 05:00 UTC that day and 23:45 is 04:45 UTC on the next.
    void hourMinuteInZones_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("midnight");
        QTest::addColumn<QString>("evening");
        QTest::newRow("UTC+8") << "Shanghai"
                               << "2024-03-01T16:00:00.000Z"
                               << "2024-03-02T15:45:00.000Z";
        QTest::newRow("UTC-5") << "Bogota"
                               << "2024-03-01T05:00:00.000Z"
                               << "2024-03-02T04:45:00.000Z";
    }

    // A new field starts at midnight of the display zone's present day, not of the UTC day. The
    // list positions equal the values, so index 45 is minute 45.
    void hourMinuteInZones()
    {
        QFETCH(QString, zone);
        ServerZone server(zone);
        HourMinuteWidget field(nullptr);
        QCOMPARE(field.GetHourField()->currentText(), QStringLiteral("00"));
        QCOMPARE(field.GetMinuteField()->currentText(), QStringLiteral("00"));
        QTEST(field.GetTimeString(), "midnight");
        field.GetHourField()->setCurrentIndex(23);
        field.GetMinuteField()->setCurrentIndex(45);
        QCOMPARE(field.GetDateTime().time(), QTime(23, 45));
        QTEST(field.GetTimeString(), "evening");
    }

    // The stored 22:30 UTC is 06:30 on the next day in UTC+8 and 17:30 on the same day in UTC-5.
    void storedTimeShownInTheZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("hour");
        QTest::newRow("UTC+8") << "Shanghai" << 6;
        QTest::newRow("UTC-5") << "Bogota" << 17;
    }

    void storedTimeShownInTheZone()
    {
        QFETCH(QString, zone);
        ServerZone server(zone);
        HourMinuteWidget field(nullptr);
        const QDateTime stored(QDate(2024, 5, 10), QTime(22, 30), Qt::UTC);
        field.SetDateTime(stored);
        QTEST(field.GetHourField()->currentIndex(), "hour");
        QCOMPARE(field.GetMinuteField()->currentIndex(), 30);
        // The field shows no date but has to keep it: the whole value must come back as 10 May,
        // not as the fixed clock's day in March.
        QCOMPARE(field.GetDateTime().toUTC(), stored);
        // An invalid date-time is ignored and leaves the earlier value in place, in the result as
        // well as in the lists.
        field.SetDateTime(QDateTime());
        QCOMPARE(field.GetDateTime().toUTC(), stored);
        QCOMPARE(field.GetMinuteField()->currentIndex(), 30);
    }

    // With a disabled text the hour list is set again from the held time on enabling, so it
    // returns to 0. Without one the list is left alone and still shows 5.
    void reEnablingShowsTheHeldTime_data()
    {
        QTest::addColumn<QString>("disabledText");
        QTest::addColumn<int>("hour");
        QTest::newRow("with a disabled text") << "--" << 0;
        QTest::newRow("without") << "" << 5;
    }

    void reEnablingShowsTheHeldTime()
    {
        QFETCH(QString, disabledText);
        ServerZone server(QStringLiteral("Bogota"));
        HourMinuteWidget field(nullptr);
        field.SetDisabledText(disabledText);
        field.setEnabled(false);
        {
            // Blocking the list's signals keeps the widget from hearing of the change: the list
            // says 5 while the held time is still midnight, which lets the two cases be told
            // apart.
            const QSignalBlocker blocker(field.GetHourField());
            field.GetHourField()->setCurrentIndex(5);
        }
        field.setEnabled(true);
        QTEST(field.GetHourField()->currentIndex(), "hour");
    }

    // Hours run from 1 to 23 and days from 1 to 30. So 0 falls to the first hour, 36 gives 36 / 24
    // = 1 day and reads back as 24, and 744, being 31 days, falls to the first day.
    void syncPeriod_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<bool>("days");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("read");
        QTest::newRow("0 takes the first hour") << 0 << false << "1" << 1;
        QTest::newRow("23 hours") << 23 << false << "23" << 23;
        QTest::newRow("24 is a day") << 24 << true << "1" << 24;
        QTest::newRow("36 rounds down to a day") << 36 << true << "1" << 24;
        QTest::newRow("48 is two days") << 48 << true << "2" << 48;
        QTest::newRow("720 is thirty days") << 720 << true << "30" << 720;
        QTest::newRow("744 is not offered") << 744 << true << "1" << 24;
    }

    void syncPeriod()
    {
        QFETCH(int, hours);
        SyncTimeComboBox period(nullptr);
        period.ResetUnits();
        QCOMPARE(period.GetValueField()->count(), 23);
        period.SetHours(hours);
        QTEST(period.IsUnitDay(), "days");
        QTEST(period.GetValueField()->currentText(), "value");
        QTEST(period.GetHours(), "read");
        // A disabled period reads as 0 hours whatever its lists still show.
        period.setEnabled(false);
        QCOMPARE(period.GetHours(), 0);
    }

    void unitSwitchRelistsTheValues()
    {
        SyncTimeComboBox period(nullptr);
        // The spy is attached before the units are reset, so the count of 2 below takes in the
        // reset as well as the switch to days.
        QSignalSpy unit(&period, &SyncTimeComboBox::SigChangeTimeUnitToDay);
        period.ResetUnits();
        period.GetUnitField()->setCurrentIndex(1);
        QCOMPARE(period.GetValueField()->count(), 30);
        QCOMPARE(unit.count(), 2);
        QCOMPARE(unit.last().at(0).toBool(), true);
        period.GetUnitField()->setCurrentIndex(0);
        QCOMPARE(period.GetValueField()->count(), 23);
        QCOMPARE(unit.last().at(0).toBool(), false);
        // A unit of unknown data lists nothing and says so.
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // The new unit goes in behind hours and days, hence index 2, with a data value that
        // neither of them has.
        period.GetUnitField()->AddItem(QStringLiteral("weeks"), 7);
        period.GetUnitField()->setCurrentIndex(2);
        QCOMPARE(period.GetValueField()->count(), 0);
        QVERIFY(log.Text().contains(QStringLiteral("Time Unit ComboBox Corrupted")));
    }
};

// Returns an object without a parent, so the caller has to delete it.
QObject* NewTestOptimizationFields()
{
    return new TestOptimizationFields;
}
#include "TestOptimizationFields.moc"
