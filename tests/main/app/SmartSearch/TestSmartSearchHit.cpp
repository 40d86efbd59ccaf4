/*
 * Checks the life of a search hit, which is a QStandardItem carrying its data in HIT_ROLE_ roles.
 * NewSmartSearchHit opens it at a millisecond offset into a recording, and CloseSmartSearchHit
 * later sets its end from another such offset. The remaining tests read hits back through model
 * indexes to build id lists, clip names and clip parameters. Recording and Source supply the fixed
 * input, with times in UTC where a text is compared.
 */
#include "dupfromtq/src/jsonutils.h"
#include "main/app/SmartSearch/Day/SmartSearchHit.h"
#include "media/common_lib/src/Utilities.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QTimeZone kUtc = QTimeZone::utc();

DayRecording Recording(int id, int start, bool archived = false)
{
    DayRecording r;
    r.recordingId = id;
    r.startTime = start;
    r.stopTime = start + 600;
    r.archived = archived;
    r.filePrefix = QStringLiteral("Cam1");
    r.name = QStringLiteral("rec-%1").arg(id);
    return r;
}

SmartSearchHitSource Source()
{
    SmartSearchHitSource s;
    s.serverId = 2;
    s.cameraId = 9;
    s.mountId = 0;
    s.cameraName = QStringLiteral("Gate");
    s.label = QStringLiteral("Motion");
    s.zone = kUtc;
    return s;
}

// This relies on kUtc being initialized first, which its earlier place in the same file ensures.
const int kNoon = QDateTime(QDate(2024, 3, 1), QTime(12, 0), kUtc).toSecsSinceEpoch();
} // namespace

class TestSmartSearchHit : public QObject
{
    Q_OBJECT
private slots:
    void openAndClose();
    void lengthText_data();
    void lengthText();
    void idListWithoutDuplicates();
    void clipNameAndParams();
    void modelNewestFirst();
};

void TestSmartSearchHit::openAndClose()
{
    QImage frame(640, 360, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // The offset of 65400 ms is cut down to 65 whole seconds, hence 12:01:05. Until it is closed,
    // the hit counts as one second long, with a provisional end at 66 and no HIT_ROLE_END. No
    // model takes this item, so the test owns it.
    std::unique_ptr<QStandardItem> hit(NewSmartSearchHit(Recording(41, kNoon, true), Source(), 65400, 3, frame));
    QCOMPARE(hit->data(HIT_ROLE_START).toInt(), kNoon + 65);
    QCOMPARE(hit->data(HIT_ROLE_START_TEXT).toString(), QStringLiteral("2024/03/01 12:01:05"));
    QCOMPARE(hit->data(HIT_ROLE_TO).toInt(), kNoon + 66);
    QCOMPARE(hit->data(HIT_ROLE_LENGTH).toInt(), 1);
    QCOMPARE(hit->data(HIT_ROLE_NUMBER).toInt(), 3);
    QCOMPARE(hit->data(HIT_ROLE_LOCKED).toBool(), true);
    QCOMPARE(hit->data(HIT_ROLE_ENDED).toBool(), false);
    QVERIFY(!hit->data(HIT_ROLE_END).isValid());
    // The picture is stretched to a fixed 160 x 120: a 640 x 360 frame doesn't keep its
    // proportions.
    QCOMPARE(hit->data(Qt::DecorationRole).value<QImage>().size(), QSize(160, 120));
    QCOMPARE(hit->data(HIT_ROLE_EVENT_ID).toInt(), 41);
    CloseSmartSearchHit(hit.get(), Recording(41, kNoon), 80000);
    QCOMPARE(hit->data(HIT_ROLE_END).toInt(), kNoon + 80);
    // 80 - 65 = 15 s, measured from the second at which the hit was opened.
    QCOMPARE(hit->data(HIT_ROLE_LENGTH).toInt(), 15);
    QCOMPARE(hit->data(HIT_ROLE_LENGTH_TEXT).toString(), QStringLiteral("00:00:15"));
    // An end without an open hit changes nothing.
    CloseSmartSearchHit(hit.get(), Recording(41, kNoon), 99000);
    QCOMPARE(hit->data(HIT_ROLE_END).toInt(), kNoon + 80);
}

void TestSmartSearchHit::lengthText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("an hour and a bit") << 3725 << "01:02:05";
    // Hours run on past 24 instead of wrapping: 90061 = 25 * 3600 + 60 + 1.
    QTest::newRow("past a day") << 90061 << "25:01:01";
}

void TestSmartSearchHit::lengthText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(FormatSecsHhMmSs(seconds), text);
}

void TestSmartSearchHit::idListWithoutDuplicates()
{
    QStandardItemModel model;
    model.appendRow(NewSmartSearchHit(Recording(41, kNoon), Source(), 1000, 1, QImage()));
    model.appendRow(NewSmartSearchHit(Recording(41, kNoon), Source(), 9000, 2, QImage()));
    model.appendRow(NewSmartSearchHit(Recording(42, kNoon), Source(), 1000, 3, QImage()));
    QList<int> ids;
    // The first two hits lie in recording 41 and share one entry, so three indexes give two ids,
    // in order of first appearance. Each id is the source's mountId and the recording's id joined
    // by a colon.
    const Json::Value list = BuildHitIdList({model.index(0, 0), model.index(1, 0), model.index(2, 0)}, &ids);
    QCOMPARE(QString::fromStdString(JsonToString(list, true)),
             QStringLiteral(R"([{"hbId":2,"id":"0:41"},{"hbId":2,"id":"0:42"}])"));
    QCOMPARE(ids, (QList<int>{41, 42}));
    // Without hits the result is a JSON null, not an empty array, and the id output may be left
    // out.
    QVERIFY(BuildHitIdList({}, nullptr).isNull());
}

void TestSmartSearchHit::clipNameAndParams()
{
    QStandardItemModel model;
    DayRecording r = Recording(41, 99813);
    // The recording starts at 99813, so an offset of 187000 ms opens the hit at second 100000;
    // closing at 199000 ms ends it at 100012. The clip parameters below are therefore an offset of
    // 187000 ms and a playing time of 12000 ms.
    QStandardItem* hit = NewSmartSearchHit(r, Source(), (100000 - 99813) * 1000, 1, QImage());
    model.appendRow(hit);
    QVERIFY(!IsSmartSearchHitEnded(model.index(0, 0)));
    CloseSmartSearchHit(hit, r, (100012 - 99813) * 1000);
    QVERIFY(IsSmartSearchHitEnded(model.index(0, 0)));
    // The day in the clip name follows local time, and second 100000 falls on January 1 or 2,
    // 1970, depending on the time zone, so the expected day is computed here.
    const QString day = QDateTime::fromMSecsSinceEpoch(100000000LL).toString(QStringLiteral("yyyyMMdd"));
    QCOMPARE(MakeHitClipName(QStringLiteral("Cam1"), 100000, 100012),
             QStringLiteral("Cam1-%1-100000-100012.mp4").arg(day));
    const Json::Value params = BuildHitClipParams(model.index(0, 0));
    QCOMPARE(params["offsetTimeMs"].asInt64(), Json::Int64(187000));
    QCOMPARE(params["playTimeMs"].asInt64(), Json::Int64(12000));
    QCOMPARE(params["eventId"].asInt(), 41);
}

void TestSmartSearchHit::modelNewestFirst()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Inserting at row 0 puts the newest hit on top. The tester aborts the run if the model breaks
    // its own rules while rows are added or changed.
    for (int n = 1; n <= 3; ++n)
        model.insertRow(0, NewSmartSearchHit(Recording(n, kNoon), Source(), n * 1000, n, QImage()));
    QCOMPARE(model.index(0, 0).data(HIT_ROLE_NUMBER).toInt(), 3);
    // Hit 3 was opened at 3000 ms, so closing it at 9000 ms gives 6 s, which must be visible
    // through the model as well.
    CloseSmartSearchHit(model.item(0), Recording(3, kNoon), 9000);
    QCOMPARE(model.index(0, 0).data(HIT_ROLE_LENGTH).toInt(), 6);
}

QObject* NewTestSmartSearchHit()
{
    return new TestSmartSearchHit;
}

#include "TestSmartSearchHit.moc"
