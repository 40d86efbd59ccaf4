// The recordings a door log or intercom entry plays: which answers of the two queries count,
// how each is cut to the window, the recording-server tags and the order.
#include "main/app/Door/RangePlay/DoorRangePlay.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/Texts/DoorTexts.h"

#include "dupfromtq/src/jsonutils.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {
Json::Value Events(const QByteArray& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}

// "start-stop" pairs of the rows, as text.
QString Spans(const Json::Value& rows)
{
    QStringList spans;
    for (const Json::Value& row : rows)
        spans << QStringLiteral("%1-%2").arg(row["startTime"].asInt64()).arg(row["stopTime"].asInt64());
    return spans.join(QLatin1Char(','));
}
} // namespace

class TestDoorRangePlay : public QObject
{
    Q_OBJECT
private slots:
    void cutToTheWindow_data();
    void cutToTheWindow();
    void cutRowCarriesOffsetAndLength();
    void serverTagsOnlyOnARecordingServer();
    void playIndexReadsTheRowsCamera_data();
    void playIndexReadsTheRowsCamera();
};

void TestDoorRangePlay::cutToTheWindow_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<QString>("spans");
    // The window is 990-1020: an entry at 1000.
    QTest::newRow("around the entry") << QByteArray(R"([{"id":1,"startTime":900,"stopTime":1100}])") << QByteArray("[]")
                                      << "990-1020";
    QTest::newRow("touching edges left out")
        << QByteArray(R"([{"id":1,"startTime":900,"stopTime":990},{"id":2,"startTime":1020,"stopTime":1100}])")
        << QByteArray("[]") << "";
    QTest::newRow("ascending whatever the order")
        << QByteArray(R"([{"id":2,"startTime":1010,"stopTime":1050},{"id":1,"startTime":980,"stopTime":1000}])")
        << QByteArray("[]") << "990-1000,1010-1020";
    QTest::newRow("under way added when none records")
        << QByteArray(R"([{"id":1,"startTime":980,"stopTime":995}])")
        << QByteArray(
               R"([{"id":5,"startTime":1005,"stopTime":1200,"recording":true},{"id":6,"startTime":2000,"stopTime":2100}])")
        << "990-995,1005-1020";
    QTest::newRow("under way not added while one records")
        << QByteArray(R"([{"id":1,"startTime":980,"stopTime":1030,"recording":true}])")
        << QByteArray(R"([{"id":5,"startTime":1005,"stopTime":1200,"recording":true}])") << "990-1020";
    QTest::newRow("failed queries") << QByteArray("null") << QByteArray("null") << "";
}

void TestDoorRangePlay::cutToTheWindow()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, now);
    QFETCH(QString, spans);
    QCOMPARE(Spans(CutDoorLogPlayEvents(Events(window), Events(now), 990, 1020, 0)), spans);
}

void TestDoorRangePlay::cutRowCarriesOffsetAndLength()
{
    const Json::Value rows =
        CutDoorLogPlayEvents(Events(R"([{"id":1,"startTime":900,"stopTime":1100}])"), Json::Value(), 990, 1020, 0);
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows[0]["offsetTimeMS"].asInt64(), Json::Int64(90000));
    QCOMPARE(rows[0]["playTimeMS"].asInt64(), Json::Int64(30000));
    QVERIFY(!rows[0].isMember("hbId"));
    QVERIFY(!rows[0].isMember("idOnRecServer"));
}

void TestDoorRangePlay::serverTagsOnlyOnARecordingServer()
{
    const Json::Value rows =
        CutDoorLogPlayEvents(Events(R"([{"id":17,"startTime":900,"stopTime":1100}])"), Json::Value(), 990, 1020, 3);
    QCOMPARE(rows[0]["hbId"].asInt(), 3);
    QCOMPARE(rows[0]["idOnRecServer"].asInt(), 17);
}

void TestDoorRangePlay::playIndexReadsTheRowsCamera_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("fixedServer");
    QTest::addColumn<int>("server");
    QTest::addColumn<int>("camera");
    QTest::newRow("logged-in server: the local camera id")
        << QByteArray(R"({"tmstmp": 1000, "playback": true, "cam_hb_id": 0, "cam_id": 5, "cam_id_on_server": 9})") << 0
        << 0 << 5;
    QTest::newRow("recording server: the camera there")
        << QByteArray(R"({"tmstmp": 1000, "playback": true, "cam_hb_id": 3, "cam_id": 5, "cam_id_on_server": 9})") << 0
        << 3 << 9;
    QTest::newRow("the launcher's own server wins")
        << QByteArray(R"({"tmstmp": 1000, "playback": true, "cam_hb_id": 3, "cam_id": 5, "cam_id_on_server": 9})") << 4
        << 4 << 9;
}

void TestDoorRangePlay::playIndexReadsTheRowsCamera()
{
    QFETCH(QByteArray, row);
    QFETCH(int, fixedServer);
    QList<int> call;
    SetDoorLogRangePlayer([&call](QWidget*, int server, int camera, int from, int to) {
        call = {server, camera, from, to};
    });
    QStandardItemModel model;
    model.appendRow(ToDoorLogItem(Events(row)));
    DoorLogPlayLauncher launcher(fixedServer, nullptr);
    QVERIFY(launcher.PlayIndex(nullptr, model.index(0, 0)));
    SetDoorLogRangePlayer({});
    QCOMPARE(call.size(), 4);
    QTEST(call[0], "server");
    QTEST(call[1], "camera");
    // From 10 s before the entry to 20 s after it.
    QCOMPARE(call[2], 990);
    QCOMPARE(call[3], 1020);
}

QObject* NewTestDoorRangePlay()
{
    return new TestDoorRangePlay;
}
#include "TestDoorRangePlay.moc"
