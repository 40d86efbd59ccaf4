/*
 * Checks how ParseSmartSearchDay turns a day's JSON reply into a list of recordings for one
 * camera. Each test builds a reply, mostly through ReplyWith, parses it against kDayEnd and
 * compares the list. The return value tells only whether the reply was well formed: a valid reply
 * may still leave the list empty, because recordings that are too short or belong to another
 * camera are left out.
 */
#include "dupfromtq/src/jsonutils.h"
#include "main/app/SmartSearch/Day/DayRecording.h"

#include <QtTest>

namespace {
constexpr int kDayStart = 1709222400;
constexpr int kDayEnd = kDayStart + 86400;

Json::Value ReadJson(const QString& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}

// A reply for camera 7 with one event entry given as JSON members.
Json::Value ReplyWith(const QString& eventMembers, int total = 1)
{
    // The camera entries sit in an array within an array. The total is filled in before the event
    // members, so a percent sign in the members can't be taken for a placeholder. Each event_map
    // pair holds a run's length in slots and then its kind.
    return ReadJson(QStringLiteral(R"({"cameras":[[{"camera_id":7,"filePrefix":"Gate","total":%1,"event":[{%2}],
        "event_map":[[100,0],[5,1]]}]]})")
                        .arg(total)
                        .arg(eventMembers));
}
} // namespace

class TestDayRecording : public QObject
{
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void fields();
    void otherCameraSkipped();
    void malformed_data();
    void malformed();
};

void TestDayRecording::records_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stop");
    const int s = kDayStart + 3600;
    // The 30 s are taken off a running recording before the minimum length of 3 s is applied: 20 s
    // would pass the minimum as it stands, but nothing is left of it after the cut. With 100 s,
    // the stop moves from s + 100 to s + 70.
    QTest::newRow("in progress, 20 s long: 0 s, dropped")
        << QStringLiteral(R"("startTime":%1,"stopTime":%2,"is_recording":true)").arg(s).arg(s + 20) << 0 << 0;
    QTest::newRow("in progress ends 30 s early")
        << QStringLiteral(R"("startTime":%1,"stopTime":%2,"is_recording":true)").arg(s).arg(s + 100) << 1 << s + 70;
    // Only the stop is moved to the day's end, so 60 of the 660 seconds remain.
    QTest::newRow("past the day end is cut")
        << QStringLiteral(R"("startTime":%1,"stopTime":%2)").arg(kDayEnd - 60).arg(kDayEnd + 600) << 1 << kDayEnd;
    QTest::newRow("exactly 3 s kept") << QStringLiteral(R"("startTime":%1,"stopTime":%2)").arg(s).arg(s + 3) << 1
                                      << s + 3;
    QTest::newRow("2 s dropped") << QStringLiteral(R"("startTime":%1,"stopTime":%2)").arg(s).arg(s + 2) << 0 << 0;
}

void TestDayRecording::records()
{
    QFETCH(QString, members);
    QFETCH(int, count);
    QFETCH(int, stop);
    DayRecordingList list;
    QVERIFY(ParseSmartSearchDay(ReplyWith(members), 7, kDayEnd, &list));
    QCOMPARE(list.size(), count);
    // Rows that expect no recording carry a stop of 0 as a filler, and first() must not be called
    // on an empty list.
    if (count)
        QCOMPARE(list.first().stopTime, stop);
}

void TestDayRecording::fields()
{
    DayRecordingList list;
    EventSlotRunList runs;
    // With id_on_RecServer at 0, the recording's id comes from "id". The members name no stream,
    // so streamValue is expected at 0. The prefix and the camera id come from the enclosing camera
    // entry, not from the event.
    const QString members = QStringLiteral(R"("startTime":%1,"stopTime":%2,"id_on_RecServer":0,"id":41,"event_size":5,
        "archived":true,"name":"Gate-1","archId":3,"record_type":2,"video_type":3,"audio_format":"AAC","img_width":640,
        "img_height":360,"frameCount":90,"folder":"/v/g")")
                                .arg(kDayStart + 10)
                                .arg(kDayStart + 70);
    QVERIFY(ParseSmartSearchDay(ReplyWith(members), 7, kDayEnd, &list, &runs));
    QCOMPARE(list.size(), 1);
    const DayRecording& r = list.first();
    QCOMPARE(r.recordingId, 41);
    // event_size counts units of 1024 bytes: 5 * 1024 = 5120.
    QCOMPARE(r.size, qint64(5120));
    QCOMPARE(r.archived, true);
    QCOMPARE(r.name, QStringLiteral("Gate-1"));
    QCOMPARE(r.archId, 3);
    QCOMPARE(r.filePrefix, QStringLiteral("Gate"));
    QCOMPARE(r.cameraId, 7);
    QCOMPARE(r.recordType, 2);
    QCOMPARE(r.audioFormat, QStringLiteral("AAC"));
    QCOMPARE(r.imageWidth, 640);
    QCOMPARE(r.streamValue, 0);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.last().kind, 1);
}

void TestDayRecording::otherCameraSkipped()
{
    DayRecordingList list;
    // At 60 s this recording would be kept for camera 7, so the empty list below is due to asking
    // for camera 8.
    const QString members = QStringLiteral(R"("startTime":%1,"stopTime":%2)").arg(kDayStart).arg(kDayStart + 60);
    QVERIFY(ParseSmartSearchDay(ReplyWith(members), 8, kDayEnd, &list));
    QVERIFY(list.isEmpty());
}

void TestDayRecording::malformed_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("no camera list") << R"({"cameras":5})";
    QTest::newRow("mistyped start") << R"({"cameras":[[{"camera_id":7,"total":1,"event":[{"startTime":"x"}]}]]})";
    QTest::newRow("total beyond the events")
        << R"({"cameras":[[{"camera_id":7,"total":2147483647,"event":[{"startTime":1,"stopTime":100}]}]]})";
}

void TestDayRecording::malformed()
{
    QFETCH(QString, reply);
    DayRecordingList list;
    const bool ok = ParseSmartSearchDay(ReadJson(reply), 7, kDayEnd, &list);
    // The tag is compared as a QByteArray because two char pointers would compare by address. It
    // must match the row name exactly. In that row the announced total far exceeds the single
    // event, and parsing has to stop at the events that are there; the other rows have to be
    // refused with the list left empty.
    if (QTest::currentDataTag() == QByteArray("total beyond the events")) {
        QVERIFY(ok);
        QCOMPARE(list.size(), 1);
    } else {
        QVERIFY(!ok);
        QVERIFY(list.isEmpty());
    }
}

QObject* NewTestDayRecording()
{
    return new TestDayRecording;
}

#include "TestDayRecording.moc"
