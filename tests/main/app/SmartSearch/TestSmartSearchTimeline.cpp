/*
 * Checks the arithmetic behind the day column: the length of a day, its hour labels and zoom
 * levels, the mapping between time and position, and the choice of where a seek lands. It also
 * checks the rules that say which analytics controls apply to a search type and whether its zone
 * is complete. The tests call free functions and compare their results, so no window or server is
 * involved, and the order in which they run does not matter. Most slots are data-driven: the _data
 * slot names the rows and the slot of the same name fetches and checks them. Wall-clock times go
 * through WallAt, and the recording tests share the small day built by TlDay.
 */
#include "main/app/SmartSearch/Day/SmartSearchRules.h"
#include "main/app/SmartSearch/Day/SmartSearchTimeline.h"

#include <QDateTime>
#include <QtTest>

namespace {
// A fixed zone with daylight saving keeps the results the same on any machine and provides the
// 23-hour and 25-hour days that dayHours needs.
const QTimeZone kTlZone("Europe/Berlin");

// Turns a wall-clock time in kTlZone into epoch seconds. Midnight must be asked for by date, as in
// WallAt(date.addDays(1), 0), because adding 86400 misses the next midnight when the clocks
// change.
qint64 WallAt(const QDate& date, int hour, int minute = 0, int second = 0)
{
    return QDateTime(date, QTime(hour, minute, second), kTlZone).toSecsSinceEpoch();
}

const QDate kTlDay(2024, 5, 6);

DayRecording TlRecording(int id, qint64 start, qint64 stop, int recordType = 0)
{
    DayRecording r;
    r.recordingId = id;
    r.startTime = int(start);
    r.stopTime = int(stop);
    r.recordType = recordType;
    return r;
}

// 10:00-10:30 (motion), 11:00-12:00 (continuous), 14:00-14:10 (motion).
DayRecordingList TlDay()
{
    // Sorted by start, with gaps between the recordings, and the middle one has a different record
    // type. The expected indexes 0 to 2 in locate and the mode filter in seekTarget both depend on
    // this layout.
    return {TlRecording(1, WallAt(kTlDay, 10), WallAt(kTlDay, 10, 30), 2),
            TlRecording(2, WallAt(kTlDay, 11), WallAt(kTlDay, 12), 10),
            TlRecording(3, WallAt(kTlDay, 14), WallAt(kTlDay, 14, 10), 2)};
}

// Pads each number to two digits and joins them with commas, so {0, 1, 3} becomes "00,01,03". A
// list shorter than count gives a shorter text, which then fails the comparison instead of reading
// past the end.
QString JoinNumbers(const QList<int>& numbers, int count)
{
    QStringList parts;
    for (int i = 0; i < count && i < numbers.size(); ++i)
        parts << QStringLiteral("%1").arg(numbers[i], 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(','));
}
} // namespace

class TestSmartSearchTimeline : public QObject
{
    Q_OBJECT
private slots:
    void dayHours_data();
    void dayHours();
    void hourLabels_data();
    void hourLabels();
    void zoomLevels_data();
    void zoomLevels();
    void sliderAndRows();
    void locate_data();
    void locate();
    void seekTarget_data();
    void seekTarget();
    void nextMarkedDate();
    void controlRules_data();
    void controlRules();
    void zoneReady_data();
    void zoneReady();
};

void TestSmartSearchTimeline::dayHours_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("changeHour");
    QTest::newRow("plain day") << QDate(2024, 5, 6) << 24 << 0;
    // The change hour is the index of the last hour before the clocks move. Here hour 1 is
    // followed by 03:00, and the two midnights lie 82800 seconds apart. In October hour 2 runs
    // twice and they lie 90000 seconds apart. A plain day reports 0.
    QTest::newRow("clocks forward at 02:00") << QDate(2024, 3, 31) << 23 << 1;
    QTest::newRow("clocks back at 03:00") << QDate(2024, 10, 27) << 25 << 2;
}

void TestSmartSearchTimeline::dayHours()
{
    QFETCH(QDate, date);
    QFETCH(int, hours);
    QFETCH(int, changeHour);
    const DayHours day = ComputeDayHours(WallAt(date, 0), WallAt(date.addDays(1), 0), kTlZone);
    QCOMPARE(day.hours, hours);
    QCOMPARE(day.changeHour, changeHour);
}

void TestSmartSearchTimeline::hourLabels_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("dayHours");
    QTest::addColumn<int>("changeHour");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("24 hours") << 1 << 24 << 0 << "00,01,02,03" << 24;
    // The label of the change hour is repeated on a long day, and the label after it is left out
    // on a short day. With change hour 1 that gives 00,01,01,02 for 25 hours and 00,01,03,04 for
    // 23.
    QTest::newRow("25 hours, back at 02:00") << 1 << 25 << 1 << "00,01,01,02" << 24;
    QTest::newRow("23 hours, forward at 02:00") << 1 << 23 << 1 << "00,01,03,04" << 24;
    // The scroll position counts from 1, so 9 puts 08 at the top. The numbers run on past
    // midnight: the label 24 places further down is 8 + 24 = 32.
    QTest::newRow("scrolled to 08:00") << 9 << 24 << 0 << "08,09,10,11" << 32;
}

void TestSmartSearchTimeline::hourLabels()
{
    QFETCH(int, scroll);
    QFETCH(int, dayHours);
    QFETCH(int, changeHour);
    QFETCH(QString, first);
    QFETCH(int, last);
    const QList<int> numbers = HourLabelNumbers(scroll, dayHours, changeHour);
    QCOMPARE(numbers.size(), kSmartSearchHourLabels);
    QCOMPARE(JoinNumbers(numbers, 4), first);
    // The label at the day's end reads 24 whatever the day's length.
    QCOMPARE(numbers.value(dayHours), last);
}

void TestSmartSearchTimeline::zoomLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("dayHours");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("step");
    QTest::newRow("0 on a 25-hour day") << 0 << 25 << 25 << 25 << 1;
    QTest::newRow("0 on a 23-hour day") << 0 << 23 << 23 << 23 << 1;
    // Ticks equal span times label step in all these rows, which puts one label on each full hour.
    // Level 1 has 12 hours with 24 half-hour ticks and labels every second one; level 3 has 4
    // hours with 24 ten-minute ticks and labels every sixth. A change to one of the three
    // functions must keep that product.
    QTest::newRow("1") << 1 << 24 << 12 << 24 << 2;
    QTest::newRow("2") << 2 << 24 << 8 << 32 << 4;
    QTest::newRow("3") << 3 << 24 << 4 << 24 << 6;
    QTest::newRow("4") << 4 << 24 << 2 << 12 << 6;
    QTest::newRow("5") << 5 << 24 << 1 << 12 << 12;
    QTest::newRow("above 5 clamps") << 9 << 24 << 1 << 12 << 12;
}

void TestSmartSearchTimeline::zoomLevels()
{
    QFETCH(int, level);
    QFETCH(int, dayHours);
    QFETCH(int, span);
    QFETCH(int, ticks);
    QFETCH(int, step);
    QCOMPARE(ZoomSpanHours(level, dayHours), span);
    QCOMPARE(ZoomTicks(level, dayHours), ticks);
    QCOMPARE(ZoomLabelStep(level), step);
}

void TestSmartSearchTimeline::sliderAndRows()
{
    const qint64 dayStart = WallAt(kTlDay, 0);
    // Level 3 scrolled to 9 shows 08:00 to 12:00.
    const qint64 window = VisibleWindowStart(dayStart, 9);
    QCOMPARE(window, WallAt(kTlDay, 8));
    // The slider has 86400 steps for the visible span whatever the zoom. 10:00 is two of four
    // hours into the window, so it gives 86400 * 2 / 4 = 43200.
    QCOMPARE(TimeToSliderValue(WallAt(kTlDay, 10), window, 4), 43200);
    QCOMPARE(TimeToSliderValue(WallAt(kTlDay, 12), window, 4), 86400);
    // A time before the window gives a negative value and is not clamped to 0, so a caller can
    // tell that it is out of view.
    QVERIFY(TimeToSliderValue(WallAt(kTlDay, 7), window, 4) < 0);
    // Column 448 high: 400 rows for the window below 12 pixels.
    QCOMPARE(PosYToTime(12, 448, 4, window), WallAt(kTlDay, 8));
    // Row 212 is 200 rows below the 12-pixel margin, half of the 400, which is two hours into a
    // four-hour window. Row 0 lies inside the margin and is clamped to the window's start.
    QCOMPARE(PosYToTime(212, 448, 4, window), WallAt(kTlDay, 10));
    QCOMPARE(PosYToTime(0, 448, 4, window), WallAt(kTlDay, 8));
}

void TestSmartSearchTimeline::locate_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offsetMs");
    QTest::newRow("10:00:30 inside the first") << WallAt(kTlDay, 10, 0, 30) << int(RecordingSpot::Inside) << 0 << 30000;
    // An offset of 1 ms, not 0, is expected at the exact start.
    QTest::newRow("exactly its start") << WallAt(kTlDay, 10) << int(RecordingSpot::Inside) << 0 << 1;
    QTest::newRow("gap before 11:00") << WallAt(kTlDay, 10, 45) << int(RecordingSpot::Gap) << 1 << 0;
    // The stop time is exclusive: 10:30 no longer belongs to the first recording. A gap carries
    // the index of the recording that follows it, with offset 0, so the caller can go straight
    // there.
    QTest::newRow("at a stop: the next") << WallAt(kTlDay, 10, 30) << int(RecordingSpot::Gap) << 1 << 0;
    QTest::newRow("after the last") << WallAt(kTlDay, 15) << int(RecordingSpot::None) << -1 << 0;
}

void TestSmartSearchTimeline::locate()
{
    QFETCH(qint64, time);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, offsetMs);
    const RecordingSpot spot = LocateRecording(TlDay(), time);
    QCOMPARE(int(spot.kind), kind);
    QCOMPARE(spot.index, index);
    QCOMPARE(spot.offsetMs, offsetMs);
}

void TestSmartSearchTimeline::seekTarget_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<bool>("nextStart");
    QTest::addColumn<bool>("motionOnly");
    QTest::addColumn<qint64>("target");
    // The end of the day is the answer for "nothing to play", so the rows without a target expect
    // this value instead of -1 or 0.
    const qint64 dayEnd = WallAt(kTlDay.addDays(1), 0);
    QTest::newRow("inside plays there") << WallAt(kTlDay, 10, 0, 30) << true << false << false
                                        << WallAt(kTlDay, 10, 0, 30);
    QTest::newRow("gap snaps to 11:00") << WallAt(kTlDay, 10, 45) << true << false << false << WallAt(kTlDay, 11);
    QTest::newRow("gap without snap: nothing") << WallAt(kTlDay, 10, 45) << false << false << false << dayEnd;
    // 00:20 less an hour is 23:20 on the day before. The time is left of the whole day, and the
    // snap still has to find the first recording of this one.
    QTest::newRow("prev from 00:20 snaps to the first")
        << WallAt(kTlDay, 0, 20) - 3600 << true << false << false << WallAt(kTlDay, 10);
    QTest::newRow("after the last: nothing") << WallAt(kTlDay, 15) << true << false << false << dayEnd;
    QTest::newRow("next start") << WallAt(kTlDay, 10, 5) << true << true << false << WallAt(kTlDay, 11);
    // Only record type 2 passes the filter here, so the 11:00 recording of type 10 is stepped
    // over.
    QTest::newRow("next start skips other modes")
        << WallAt(kTlDay, 10, 5) << true << true << true << WallAt(kTlDay, 14);
    // The next start must be strictly later than the given time. Standing exactly on the last
    // start finds nothing, otherwise repeated "next" would stay on the same recording.
    QTest::newRow("no next start") << WallAt(kTlDay, 14) << true << true << false << dayEnd;
}

void TestSmartSearchTimeline::seekTarget()
{
    QFETCH(qint64, time);
    QFETCH(bool, snap);
    QFETCH(bool, nextStart);
    QFETCH(bool, motionOnly);
    QFETCH(qint64, target);
    TqAdvSettings settings;
    settings.blSpecifyRecMode = motionOnly;
    // The mode list is set for all rows but counts only with blSpecifyRecMode. The "next start"
    // row leaves the flag off and does land on the type 10 recording.
    settings.RecModes = {2};
    QCOMPARE(FindSeekTarget(TlDay(), time, snap, nextStart, WallAt(kTlDay.addDays(1), 0), settings), target);
}

void TestSmartSearchTimeline::nextMarkedDate()
{
    // The search is strictly after the given date, and that date need not be marked itself: May 1
    // leads to May 2. When no later date is marked the result is an invalid QDate, which callers
    // have to test for.
    const QList<QDate> marked = {QDate(2024, 5, 2), QDate(2024, 5, 6), QDate(2024, 5, 9)};
    QCOMPARE(NextMarkedDate(marked, QDate(2024, 5, 6)), QDate(2024, 5, 9));
    QCOMPARE(NextMarkedDate(marked, QDate(2024, 5, 1)), QDate(2024, 5, 2));
    QVERIFY(!NextMarkedDate(marked, QDate(2024, 5, 9)).isValid());
}

void TestSmartSearchTimeline::controlRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sensitivity");
    QTest::addColumn<bool>("sizeShown");
    QTest::addColumn<bool>("sizeEnabled");
    QTest::addColumn<bool>("dwell");
    QTest::addColumn<bool>("zone");
    // Type 0 still shows the object size but disabled. Only type 3 enables it, and type 6 hides it
    // and shows the dwell control instead.
    QTest::newRow("none") << 0 << false << true << false << false << false;
    QTest::newRow("motion") << 1 << true << true << false << false << true;
    QTest::newRow("missing object") << 2 << true << true << false << false << true;
    QTest::newRow("foreign object") << 3 << true << true << true << false << true;
    QTest::newRow("occlusion") << 4 << true << true << false << false << false;
    QTest::newRow("focus lost") << 5 << true << true << false << false << false;
    QTest::newRow("no-idle zone") << 6 << true << false << false << true << false;
}

void TestSmartSearchTimeline::controlRules()
{
    QFETCH(int, type);
    QFETCH(bool, sensitivity);
    QFETCH(bool, sizeShown);
    QFETCH(bool, sizeEnabled);
    QFETCH(bool, dwell);
    QFETCH(bool, zone);
    const AnalyticsControlRules rules = AnalyticsControlsFor(type);
    QCOMPARE(rules.sensitivityEnabled, sensitivity);
    QCOMPARE(rules.objectSizeVisible, sizeShown);
    QCOMPARE(rules.objectSizeEnabled, sizeEnabled);
    QCOMPARE(rules.dwellVisible, dwell);
    QCOMPARE(rules.zoneEnabled, zone);
    // Type 6 is the one type with a preset zone: four x,y pairs forming a rectangle, written with
    // a trailing comma that belongs to the expected text.
    QCOMPARE(DefaultZoneText(type), type == 6 ? QStringLiteral("2500,2485,7500,2485,7500,7485,2500,7485,") : QString());
}

void TestSmartSearchTimeline::zoneReady_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("region");
    QTest::addColumn<bool>("size");
    QTest::addColumn<bool>("ready");
    QTest::newRow("motion without zone") << 1 << false << false << false;
    QTest::newRow("motion with zone") << 1 << true << false << true;
    QTest::newRow("missing object without zone") << 2 << false << true << false;
    // Type 3 needs both the region and the size; types 1 and 2 need the region alone, and a size
    // does not stand in for it. Types 4 and 6 are ready with neither.
    QTest::newRow("foreign object, zone, no size") << 3 << true << false << false;
    QTest::newRow("foreign object, zone and size") << 3 << true << true << true;
    QTest::newRow("occlusion needs nothing") << 4 << false << false << true;
    QTest::newRow("no-idle zone needs nothing") << 6 << false << false << true;
}

void TestSmartSearchTimeline::zoneReady()
{
    QFETCH(int, type);
    QFETCH(bool, region);
    QFETCH(bool, size);
    QFETCH(bool, ready);
    QCOMPARE(ZoneReady(type, region, size), ready);
}

// The class is private to this source, so the test main reaches it through this factory. The
// caller owns the returned object.
QObject* NewTestSmartSearchTimeline()
{
    return new TestSmartSearchTimeline;
}

#include "TestSmartSearchTimeline.moc"
