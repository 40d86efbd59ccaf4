/*
 * Checks a drop-down list of clock times, and a start and end field that work as a pair. A field
 * gets a step and a format, in some tests also a day length or a start text, and the tests read
 * back how many rows it built and the text and seconds value of chosen rows. In the pair tests a
 * new start time rebuilds the list of the end field and may move its choice. Refused or wrong
 * calls are checked through the log text they leave.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
QStringList Texts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// Each row carries its offset in seconds under Qt::UserRole. A row without data would also read as
// 0, so the tests compare count() before they look at a value.
int Value(const QComboBox& box, int row)
{
    return box.itemData(row, Qt::UserRole).toInt();
}
} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. As the class stands in a
// .cpp file, Q_OBJECT needs the moc include at the end.
class TestTimeField : public QObject
{
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void shortAndLongDays_data();
    void shortAndLongDays();
    void sameRangeDoesNotRebuild();
    void startText();
    void stepBelowOneRefused();
    void pairs_data();
    void pairs();
    void pairFollowsStart();
    void misuseLogged();
};

void TestTimeField::lists_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("lastValue");
    // Unit 0 is seconds, 1 minutes and 2 hours. A day in steps of 15 minutes gives 24 * 60 / 15 =
    // 96 rows, and the last one is 23 * 3600 + 45 * 60 = 85500 seconds.
    QTest::newRow("H:I quarter hours") << "H:I" << 1 << 15 << 96 << "00:00"
                                       << "23:45" << 85500;
    QTest::newRow("h:i lower case") << "h:i" << 1 << 30 << 48 << "00:00"
                                    << "23:30" << 84600;
    QTest::newRow("H:I:S every second") << "H:I:S" << 0 << 1 << 86400 << "00:00:00"
                                        << "23:59:59" << 86399;
    QTest::newRow("H alone") << "H" << 2 << 1 << 24 << "00"
                             << "23" << 82800;
    QTest::newRow("H every 6 hours") << "H" << 2 << 6 << 4 << "00"
                                     << "18" << 64800;
    // Without an hour in the format the list spans one hour: 3600 / 30 = 120 rows, the last at 59
    // * 60 + 30 = 3570 seconds.
    QTest::newRow("I:S") << "I:S" << 0 << 30 << 120 << "00:00"
                         << "59:30" << 3570;
    // The x and the doubled colon leave no trace in the text, which reads 23:40 as with a plain
    // H:I.
    QTest::newRow("unknown letters ignored") << "H:x::I" << 1 << 20 << 72 << "00:00"
                                             << "23:40" << 85200;
    QTest::newRow("no units: empty") << "y:z" << 1 << 1 << 0 << ""
                                     << "" << 0;
}

void TestTimeField::lists()
{
    QFETCH(QString, format);
    QFETCH(int, unit);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, lastValue);
    UlvoTimeField field(nullptr);
    QCOMPARE(field.count(), 0);
    field.SetStep(unit, step);
    field.SetTimeFormat(format.toStdString());
    QCOMPARE(field.count(), count);
    if (count == 0)
        return;
    QCOMPARE(field.itemText(0), first);
    QCOMPARE(Value(field, 0), 0);
    QCOMPARE(field.itemText(count - 1), last);
    QCOMPARE(Value(field, count - 1), lastValue);
}

void TestTimeField::shortAndLongDays_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("firstHours");
    QTest::addColumn<QList<int>>("firstValues");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastValue");
    // The values count seconds since the day began, not clock time: 03:00 on the short day is
    // 7200, two hours in. The 23 * 4 = 92 rows end at 91 * 900 = 81900.
    QTest::newRow("23-hour day skips 02")
        << 23 << QStringList{"00:00", "01:00", "03:00", "04:00"} << QList<int>{0, 3600, 7200, 10800} << 92 << 81900;
    // The two 01:00 rows differ only in their value, 3600 and 7200. The 25 * 4 = 100 rows end at
    // 99 * 900 = 89100.
    QTest::newRow("25-hour day repeats 01")
        << 25 << QStringList{"00:00", "01:00", "01:00", "02:00"} << QList<int>{0, 3600, 7200, 10800} << 100 << 89100;
}

void TestTimeField::shortAndLongDays()
{
    QFETCH(int, hours);
    QFETCH(QStringList, firstHours);
    QFETCH(QList<int>, firstValues);
    QFETCH(int, count);
    QFETCH(int, lastValue);
    UlvoTimeField field(nullptr);
    field.SetStep(TIME_UNIT_MINUTE, 15);
    field.SetTimeFormat("H:I");
    field.SetTimeRange(hours, 1);
    QCOMPARE(field.count(), count);
    // Four quarter hours make an hour, so row i * 4 starts the i-th hour of the day.
    for (int i = 0; i < firstHours.size(); ++i) {
        QCOMPARE(field.itemText(i * 4), firstHours.at(i));
        QCOMPARE(Value(field, i * 4), firstValues.at(i));
    }
    QCOMPARE(field.itemText(count - 1), QStringLiteral("23:45"));
    QCOMPARE(Value(field, count - 1), lastValue);
}

void TestTimeField::sameRangeDoesNotRebuild()
{
    UlvoTimeField field(nullptr);
    field.SetStep(TIME_UNIT_MINUTE, 15);
    field.SetTimeFormat("H:I");
    // The spy starts after the first fill, so it counts only what SetTimeRange() inserts. Rows
    // arrive one at a time, which gives 96 signals for one rebuild.
    QSignalSpy inserted(field.model(), &QAbstractItemModel::rowsInserted);
    field.SetTimeRange(24, 5); // a new shift hour: one rebuild, same list
    QCOMPARE(inserted.size(), 96);
    QCOMPARE(field.count(), 96);
    field.SetTimeRange(24, 5);
    // An unchanged range inserts nothing; a second rebuild would have brought the count to 192.
    QCOMPARE(inserted.size(), 96);
}

void TestTimeField::startText()
{
    UlvoTimeField field(nullptr);
    field.SetStep(TIME_UNIT_MINUTE, 15);
    field.SetTimeFormat("H:I");
    field.SetStartText(QStringLiteral("10:30"));
    // From 10:30, which is 37800 seconds, 13.5 hours are left, or 54 quarter hours. The null
    // variant further down lifts the limit again.
    QCOMPARE(field.count(), 54);
    QCOMPARE(field.itemText(0), QStringLiteral("10:30"));
    QCOMPARE(Value(field, 0), 37800);
    field.SetStartText(QVariant());
    QCOMPARE(field.count(), 96);
}

void TestTimeField::stepBelowOneRefused()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    UlvoTimeField field(nullptr);
    field.SetStep(TIME_UNIT_MINUTE, 0);
    field.SetStep(TIME_UNIT_HOUR, -3);
    QCOMPARE(field.GetStep(TIME_UNIT_MINUTE), 1);
    QCOMPARE(field.GetStep(TIME_UNIT_HOUR), 1);
    QVERIFY(log.Text().contains(QStringLiteral("refused")));
    field.SetStep(7, 5); // unknown unit: ignored
    field.SetTimeFormat("H:I");
    QCOMPARE(field.count(), 24 * 60);
}

void TestTimeField::pairs_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("endBefore");
    QTest::addColumn<QString>("firstOffered");
    QTest::addColumn<QString>("endAfter");
    QTest::addColumn<int>("offered");
    // From 10:30 to 23:45 there are 54 quarter hours, and the closing 23:59 makes 55. 09:00 is not
    // among them, so the end moves to the first row.
    QTest::newRow("end before start moves to first") << "10:15"
                                                     << "09:00"
                                                     << "10:30"
                                                     << "10:30" << 55;
    QTest::newRow("end after start is kept") << "10:15"
                                             << "12:00"
                                             << "10:30"
                                             << "12:00" << 55;
    QTest::newRow("start at 23:45 leaves 23:59") << "23:45"
                                                 << "12:00"
                                                 << "23:59"
                                                 << "23:59" << 1;
    QTest::newRow("start at midnight") << "00:00"
                                       << "00:00"
                                       << "00:15"
                                       << "00:15" << 96;
}

void TestTimeField::pairs()
{
    QFETCH(QString, start);
    QFETCH(QString, endBefore);
    QFETCH(QString, firstOffered);
    QFETCH(QString, endAfter);
    QFETCH(int, offered);
    UlvoPairTimeField from(nullptr);
    UlvoPairTimeField to(nullptr);
    QCOMPARE(from.count(), 96);
    QCOMPARE(from.currentIndex(), 0);
    // The end is chosen before the two fields are paired, so it is MakeTimePair() itself that has
    // to keep or move it.
    to.SetCurrentByText(endBefore, 0);
    from.SetCurrentByText(start, 0);
    UlvoPairTimeField::MakeTimePair(&from, &to);
    QCOMPARE(to.count(), offered);
    QCOMPARE(to.itemText(0), firstOffered);
    QCOMPARE(to.currentText(), endAfter);
    QCOMPARE(to.itemText(to.count() - 1), QStringLiteral("23:59"));
    // The closing row reads 23:59 but stands for the end of the day, 24 * 3600 = 86400, and not
    // for 86340.
    QCOMPARE(Value(to, to.count() - 1), 86400);
}

void TestTimeField::pairFollowsStart()
{
    UlvoPairTimeField from(nullptr);
    UlvoPairTimeField to(nullptr);
    UlvoPairTimeField::MakeTimePair(&from, &to);
    to.SetCurrentByText(QStringLiteral("08:00"), 0);
    from.SetCurrentByText(QStringLiteral("09:00"), 0);
    QCOMPARE(to.itemText(0), QStringLiteral("09:15"));
    QCOMPARE(to.currentText(), QStringLiteral("09:15"));
    // An earlier start makes the end list longer. 09:15 is still in it, so the choice stays and
    // only the first row changes.
    from.SetCurrentByText(QStringLiteral("06:00"), 0);
    QCOMPARE(to.itemText(0), QStringLiteral("06:15"));
    QCOMPARE(to.currentText(), QStringLiteral("09:15"));
    // Unpaired, the end field no longer follows.
    to.SetPairType(-1, nullptr);
    from.SetCurrentByText(QStringLiteral("20:00"), 0);
    QCOMPARE(to.itemText(0), QStringLiteral("06:15"));
}

void TestTimeField::misuseLogged()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    UlvoPairTimeField from(nullptr);
    UlvoPairTimeField to(nullptr);
    UlvoPairTimeField::MakeTimePair(&from, &to);
    const QStringList before = Texts(from);
    from.SlotPairUpdate(); // a start field does not follow
    QCOMPARE(Texts(from), before);
    to.SetPairType(7, nullptr);
    // An unhandled type is logged but stored all the same.
    QCOMPARE(to.GetPairType(), 7);
    const QString text = log.Text();
    QVERIFY(text.contains(QStringLiteral("Pair field is null or not to type, pair update abort")));
    QVERIFY(text.contains(QStringLiteral("Set pair type with unhandled type '7'")));
}

int RunTimeFieldTests(int argc, char** argv)
{
    TestTimeField test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTimeField.moc"
