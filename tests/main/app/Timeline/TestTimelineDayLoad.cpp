// Day and month loading: the reply readers on fixtures, then the loaders against the test
// server and a fake window.
#include "TimelineFakeHost.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Field/UlvoDatePicker.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>
#include <memory>

namespace {
// 2024-06-12 in Berlin.
constexpr int kDay = 1718143200;
// The midnight that ends the day, 1718229600. Berlin changes no clocks that day, so adding 24
// hours is exact.
constexpr int kDayEnd = kDay + 86400;

Json::Value FromText(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// A camera of server 0 goes by one id on both sides, so Camera(5) gets idOnRecServer 5 and the
// last argument is ignored. For another server the two ids differ: Camera(100, "Yard", 3, 41) is
// 100 here and 41 on server 3.
TimelineCellChannel Camera(int id, const QString& name = QString(), int recServerId = 0, int idOnRecServer = -1)
{
    TimelineCellChannel channel;
    channel.id = id;
    channel.recServerId = recServerId;
    channel.idOnRecServer = recServerId != 0 ? idOnRecServer : id;
    channel.name = name;
    return channel;
}

// The section lasts 60 seconds; the tests that use it look at ids and start times, not at the
// length.
RecordingSection Recording(int cameraId, int recordingId, int start)
{
    RecordingSection section;
    section.cameraId = cameraId;
    section.recordingId = recordingId;
    section.startTime = start;
    section.stopTime = start + 60;
    return section;
}

// Leaves out "id_on_RecServer", so the reader has to take the recording's id from "id".
QJsonObject Event(int id, int start, int stop)
{
    return {{"id", id}, {"startTime", start}, {"stopTime", stop}, {"video_type", 3}};
}

// Builds a whole successful reply with one camera list holding camera 5, to match a request with a
// single content entry. "total" follows the number of events, so the two agree here, unlike in the
// odd replies below.
QJsonObject DayReply(const QJsonArray& events)
{
    // A nested QJsonArray{QJsonArray{...}} would collapse into a copy: append instead.
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    const QJsonObject camera{{"hbId", 0},       {"camera_id", 5},       {"archId", 0}, {"total", events.size()},
                             {"event", events}, {"event_map", eventMap}};
    QJsonArray cameras;
    cameras.append(QJsonArray{camera});
    return {{"success", true}, {"data", QJsonObject{{"cameras", cameras}}}};
}

// Reads the data of a day reply for one cell that shows camera 5.
bool ParseCameraFiveDay(const QByteArray& data, QList<DayCameraRecords>* records)
{
    // The reader gets the content that was asked for along with the reply, so this must name
    // camera 5 under the same ids as the grouped cell.
    const Json::Value content = FromText(R"([{"hbId": 0, "mountId": 0, "camList": [5]}])");
    QVector<TimelineCellChannel> channels(1);
    channels[0] = Camera(5);
    TimelineDayMap dayMap;
    // Only the map from camera to cells is needed for reading a reply, so no source map is asked
    // for.
    GroupTimelineCells({0}, channels, nullptr, &dayMap);
    return ParseDayReply(content, FromText(data.constData()), dayMap, channels, kDayEnd, records);
}

// Keeps the order of the sections, so one comparison checks both which recordings are there and
// how they are sorted.
QList<int> RecordingIds(const RecordingSectionList& sections)
{
    QList<int> ids;
    for (const RecordingSection& section : sections)
        ids.append(section.recordingId);
    return ids;
}
} // namespace

// Runs the reply readers as plain functions first, then the two loaders. A loader test sets up the
// cells of m_host, starts a load, lets the event loop run until no request is pending, and then
// compares the requests the test server recorded with the sections, seeks and flags left on the
// host. The month loader also holds the day loader, which is why a push can set off both.
class TestTimelineDayLoad : public QObject
{
    Q_OBJECT

private:
    UlvoTestServer m_server;
    // Held by value, because the scale and the loaders keep its address for the length of a test.
    TimelineFakeHost m_host;
    std::unique_ptr<TimelineFakeStrip> m_strip;
    std::unique_ptr<TimelineScale> m_scale;
    std::unique_ptr<TimelineDayLoader> m_day;
    std::unique_ptr<UlvoDatePicker> m_calendar;
    std::unique_ptr<TimelineMonthLoader> m_month;

    // Loads all cells and returns once the reply has been worked off. A pending request of 0 means
    // none is open, which also holds at once when the load sent nothing.
    void LoadAndWait(int mode)
    {
        m_day->LoadDay(m_day->AllCells(), mode);
        QTRY_COMPARE_WITH_TIMEOUT(m_day->GetPendingRequest(), 0, 15000);
    }

private slots:
    // Runs once, before the first test. The time zone must be Berlin for the loaders' day bounds
    // to equal kDay and kDayEnd, and the server has to be started before its port can go into the
    // login data.
    void initTestCase()
    {
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->SetUseClientTime(false);
        time->ParseHbTimeZone(QStringLiteral("Berlin"));
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(),
                                                  QStringLiteral("tester"), QString(), false);
    }

    // Runs before each test and each data row. Objects are built in the order they need one
    // another: strip, scale, day loader, calendar, month loader.
    void init()
    {
        // The tests count requests from zero, so nothing recorded for an earlier test may remain.
        QVERIFY(m_server.Reset());
        // Assigning a fresh value resets the cells, seeks and flags while the address handed out
        // below stays the same.
        m_host = TimelineFakeHost();
        m_host.selectedDate = QDate(2024, 6, 12);
        m_strip = std::make_unique<TimelineFakeStrip>(929);
        m_scale = std::make_unique<TimelineScale>(&m_host, m_strip->widgets);
        m_day = std::make_unique<TimelineDayLoader>(&m_host, m_scale.get());
        m_calendar = std::make_unique<UlvoDatePicker>(nullptr);
        // Same date as the host's, so the month page and the loaded day belong together.
        m_calendar->SetSelectedDate(QDate(2024, 6, 12));
        m_month = std::make_unique<TimelineMonthLoader>(&m_host, m_calendar.get(), m_day.get());
    }

    // Tears down in the reverse order of init, since the loaders hold plain pointers to the
    // calendar, the day loader and the scale.
    void cleanup()
    {
        m_month.reset();
        m_calendar.reset();
        m_day.reset();
        m_scale.reset();
        m_strip.reset();
        // Drops the clock LayoutLoadStarts installs. Doing it here covers a test that fails
        // halfway, as cleanup runs then too.
        GlobalStore::GetTimeInfo()->SetClock({});
    }

    // ---- reply readers ----

    void DayReplyFixture()
    {
        // The outer "cameras" list of the reply runs parallel to these entries: its first list
        // answers server 0, its second server 3.
        const Json::Value content = FromText(R"([
            {"hbId": 0, "mountId": 0, "camGrpId": 0, "archId": 0, "camList": [5, 6]},
            {"hbId": 3, "mountId": 0, "camGrpId": 0, "archId": 0, "camList": [41]}])");
        // The first camera carries the awkward cases. Recording 23 ends 600 seconds after kDayEnd,
        // the one with id 24 starts 3200 seconds before kDay, and the events are not in start
        // order. Camera 99 is shown in no cell, and camera 6, though asked for, has no entry.
        const Json::Value data = FromText(R"({"cameras": [[
            {"hbId": 0, "camera_id": 5, "archId": 0, "total": 4, "event": [
              {"id": 21, "id_on_RecServer": 0, "startTime": 1718150400, "stopTime": 1718152200,
               "video_type": 3, "audio_format": "AAC", "is_recording": false, "event_size": 3},
              {"id": 22, "startTime": 1718160000, "stopTime": 1718160020, "is_recording": true, "video_type": 3},
              {"id": 23, "startTime": 1718229000, "stopTime": 1718230200, "video_type": 3},
              {"id": 24, "id_on_RecServer": 77, "startTime": 1718140000, "stopTime": 1718145000,
               "video_type": 42, "audio_format": "G711"}],
             "event_map": [[17000, 1], [280, 0], [50, 2]]},
            {"hbId": 0, "camera_id": 99, "archId": 0, "total": 1,
             "event": [{"id": 1, "startTime": 1718150400, "stopTime": 1718152200}]}
          ], [
            {"hbId": 3, "camera_id": 41, "archId": 0, "total": 5, "filePrefix": "Rec",
             "event": [{"id": 8, "startTime": 1718150400, "stopTime": 1718152200, "event_size": 10}]}
          ]]})");
        // Cell 4 is listed for grouping below but keeps its default channel, so a cell without a
        // camera must pass through without an effect.
        QVector<TimelineCellChannel> channels(100);
        channels[0] = Camera(5, "Lobby");
        channels[1] = Camera(5, "Lobby again");
        channels[2] = Camera(100, "Yard", 3, 41);
        channels[3] = Camera(6, "Gate");
        TimelineDayMap dayMap;
        GroupTimelineCells({0, 1, 2, 3, 4}, channels, nullptr, &dayMap);
        QList<DayCameraRecords> records;
        QVERIFY(ParseDayReply(content, data, dayMap, channels, kDayEnd, &records));
        // One record per camera that is both in the reply and in a cell: 5 and 41. Cameras 99 and
        // 6 give none.
        QCOMPARE(records.size(), 2);

        const DayCameraRecords& lobby = records[0];
        // Two cells with the same camera share one record instead of getting a copy each.
        QCOMPARE(lobby.cells, (QList<int>{0, 1}));
        // In start order; the recording in progress for 20 s is gone; 77 read from the
        // recording server's id; the one past midnight ends at midnight.
        QCOMPARE(RecordingIds(lobby.sections), (QList<int>{77, 21, 23}));
        // The reply gave this recording video type 42 and format "G711". Neither is taken over:
        // the type comes out as 0 and the format as empty.
        QCOMPARE(lobby.sections[0].videoType, 0);
        QCOMPARE(lobby.sections[0].audioFormat, QString());
        QCOMPARE(lobby.sections[2].stopTime, kDayEnd);
        QCOMPARE(lobby.sections[1].audioFormat, QStringLiteral("AAC"));
        // "event_size" counts units of 1024 bytes, so 3 becomes 3072.
        QCOMPARE(lobby.sections[1].size, qint64(3 * 1024));
        // Without a "filePrefix" in the reply the camera's name is used, taken from cell 0 and not
        // from cell 1, "Lobby again".
        QCOMPARE(lobby.sections[1].filePrefix, QStringLiteral("Lobby"));
        QCOMPARE(lobby.sections[1].cameraId, 5);
        // The map lists three runs, but 17000 + 280 already make 17280, the length DayReply uses
        // for a full map, and the third run of 50 is left out.
        QCOMPARE(lobby.runs.size(), 2);
        QCOMPARE(lobby.runs[0].count, 17000);
        QCOMPARE(lobby.runs[0].kind, 1);

        const DayCameraRecords& yard = records[1];
        QCOMPARE(yard.cells, QList<int>{2});
        QCOMPARE(yard.sections.size(), 1); // "total" claims more than the list holds
        // The section carries the camera's own id, 100, although the server listed it under 41.
        QCOMPARE(yard.sections[0].cameraId, 100);
        QCOMPARE(yard.sections[0].filePrefix, QStringLiteral("Rec"));
        QCOMPARE(yard.sections[0].size, qint64(10 * 1024));
    }

    // However the server orders a day's recordings, the sections come in start order, the
    // order playback walks them in.
    void SectionsInStartOrder_data()
    {
        QTest::addColumn<QList<int>>("listed");
        QTest::newRow("newest first") << QList<int>{3, 2, 1};
        QTest::newRow("oldest first") << QList<int>{1, 2, 3};
        QTest::newRow("mixed") << QList<int>{2, 3, 1};
    }

    // Recording n starts n hours after midnight, so ascending ids are the same as start order and
    // the expected list is 1, 2, 3 for every row.
    void SectionsInStartOrder()
    {
        QFETCH(QList<int>, listed);
        QJsonArray events;
        for (int id : listed)
            events.append(Event(id, kDay + id * 3600, kDay + id * 3600 + 600));
        // The reader takes only the inner "data" object; "success" lies outside it.
        const QJsonObject reply = DayReply(events);
        QList<DayCameraRecords> records;
        QVERIFY(
            ParseCameraFiveDay(QJsonDocument(reply.value("data").toObject()).toJson(QJsonDocument::Compact), &records));
        QCOMPARE(records.size(), 1);
        QCOMPARE(RecordingIds(records[0].sections), (QList<int>{1, 2, 3}));
    }

    // Separates two outcomes. A reply whose frame or numbers cannot be read is refused as a whole,
    // while odd entries inside a well-formed list are skipped and the rest still counts.
    void OddDayReplies_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("sections");
        QTest::newRow("no camera list") << R"({"other": 1})" << false << 0;
        QTest::newRow("camera list not an array") << R"({"cameras": {"a": 1}})" << false << 0;
        QTest::newRow("total not a number")
            << R"({"cameras": [[{"camera_id": 5, "total": "many", "event": []}]]})" << false << 0;
        // 99999999999 is above 2147483647, the largest int, and must be refused rather than cut
        // down to some other time.
        QTest::newRow("start beyond int") << R"({"cameras": [[{"camera_id": 5, "total": 1,
            "event": [{"startTime": 99999999999, "stopTime": 1718150400}]}]]})"
                                          << false << 0;
        // "total" is 3 and the list does hold three entries, but none is an object, so the reply
        // is good and has no sections.
        QTest::newRow("event entries of other kinds give nothing")
            << R"({"cameras": [[{"camera_id": 5, "total": 3, "event": ["x", 4, null], "event_map": [7, "y"]}]]})"
            << true << 0;
        QTest::newRow("huge total is bounded by the list") << R"({"cameras": [[{"camera_id": 5, "total": 2147483647,
                  "event": [{"id": 1, "startTime": 1718150400, "stopTime": 1718152200}]}]]})"
                                                           << true << 1;
        // Multiplying this size by 1024 would overflow 64 bits. The recording must still be
        // listed; only its size is limited.
        QTest::newRow("huge event size is clamped") << R"({"cameras": [[{"camera_id": 5, "total": 1,
            "event": [{"id": 1, "startTime": 1718150400, "stopTime": 1718152200, "event_size": 9223372036854775807}]}]]})"
                                                    << true << 1;
        // A content entry without a matching camera list counts as having no recordings, not as an
        // error.
        QTest::newRow("fewer camera lists than entries") << R"({"cameras": []})" << true << 0;
    }

    void OddDayReplies()
    {
        QFETCH(QString, data);
        QFETCH(bool, ok);
        QFETCH(int, sections);
        QList<DayCameraRecords> records;
        QCOMPARE(ParseCameraFiveDay(data.toUtf8(), &records), ok);
        // Summed over all records, so a refused reply must also leave no sections behind, whether
        // or not it produced a record.
        int count = 0;
        for (const DayCameraRecords& r : records)
            count += r.sections.size();
        QCOMPARE(count, sections);
    }

    // Checks both results of the grouping: the sources become the request, the day map later leads
    // from a camera in the reply back to its cells.
    void RequestGroupsCellsBySource()
    {
        QVector<TimelineCellChannel> channels(100);
        channels[0] = Camera(6);
        channels[1] = Camera(100, QString(), 3, 41);
        channels[2] = Camera(5);
        channels[3] = Camera(6);
        TimelineSourceMap sources;
        TimelineDayMap dayMap;
        GroupTimelineCells({0, 1, 2, 3, 4}, channels, &sources, &dayMap);
        // Camera 6 is in cells 0 and 3 but is asked for once, and the list is sorted: 5 before 6
        // although cell 0 comes first. The text can be compared literally because a Json::Value
        // object writes its members in alphabetical order.
        const Json::Value params = BuildDayRequestParams(kDay, kDayEnd, sources);
        QCOMPARE(QString::fromStdString(JsonToString(params, true)),
                 QStringLiteral(R"({"content":[{"archId":0,"camGrpId":0,"camList":[5,6],"hbId":0,"mountId":0},)"
                                R"({"archId":0,"camGrpId":0,"camList":[41],"hbId":3,"mountId":0}],)"
                                R"("from":1718143200,"recording":true,"to":1718229600})"));
        // Cameras 5, 6 and 41. The empty cell 4 adds no key.
        QCOMPARE(dayMap.size(), size_t(3));
        QCOMPARE((dayMap[TimelineDayKey{0, 0, 6, 0}]), (QList<int>{0, 3}));
        // The key holds the server, 3, and the camera's id on that server, 41, since those are
        // what the reply will name; the cell's own id 100 does not appear.
        QCOMPARE((dayMap[TimelineDayKey{3, 0, 41, 0}]), QList<int>{1});
    }

    // The expected values are positions in the list built below, where 55, 57, 58 and 60 start at
    // 100, 200, 300 and 400; -1 means none. For the second row, 56 at 150 is no longer listed, the
    // first start after 150 is 200, and so 57 at position 1 becomes current and 58 at position 2
    // next.
    void LocateSections_data()
    {
        QTest::addColumn<int>("currentCamera");
        QTest::addColumn<int>("currentId");
        QTest::addColumn<int>("currentStart");
        QTest::addColumn<int>("nextId");
        QTest::addColumn<int>("nextStart");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("still listed: keeps playing it, the next follows") << 5 << 57 << 200 << 58 << 300 << 1 << 2;
        QTest::newRow("gone: the first later recording") << 5 << 56 << 150 << 57 << 200 << 1 << 2;
        QTest::newRow("at the end of the list: nothing") << 0 << 0 << 0 << 0 << 0 << -1 << -1;
        QTest::newRow("next only: found by its own id") << 0 << 0 << 0 << 58 << 300 << -1 << 2;
    }

    void LocateSections()
    {
        QFETCH(int, currentCamera);
        QFETCH(int, currentId);
        QFETCH(int, currentStart);
        QFETCH(int, nextId);
        QFETCH(int, nextStart);
        QFETCH(int, current);
        QFETCH(int, next);
        const RecordingSectionList list{Recording(5, 55, 100), Recording(5, 57, 200), Recording(5, 58, 300),
                                        Recording(5, 60, 400)};
        RecordingSection cur = Recording(currentCamera, currentId, currentStart);
        // An id of 0 stands for no next recording, and then the camera must be 0 as well.
        RecordingSection nxt = Recording(nextId ? 5 : 0, nextId, nextStart);
        // The leading colons reach the function under test; without them the name would mean this
        // slot.
        QCOMPARE(::LocateSections(cur, nxt, list), qMakePair(current, next));
    }

    // "markAsDel" and "is_complete" are looked for in objects inside a nested list, "refresh" in
    // an object directly in the list. For "refresh" its presence is enough, as the row with the
    // value 0 shows.
    void RefreshPushes_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("deleted recording") << R"({"event": [[{"markAsDel": true}]]})" << true;
        QTest::newRow("completed recording") << R"({"event": [[{"is_complete": true}]]})" << true;
        QTest::newRow("refresh member") << R"({"event": [{"refresh": 0}]})" << true;
        QTest::newRow("one element without the flags") << R"({"event": [{"id": 3}]})" << false;
        QTest::newRow("array element without the flags") << R"({"event": [[{"id": 3}], 7]})" << false;
        QTest::newRow("null element") << R"({"event": [null]})" << false;
        QTest::newRow("no elements") << R"({"event": []})" << false;
        // The object does contain "refresh", but "event" must be a list for it to count.
        QTest::newRow("not a list") << R"({"event": {"refresh": 1}})" << false;
    }

    void RefreshPushes()
    {
        QFETCH(QString, push);
        QFETCH(bool, refresh);
        QCOMPARE(IsRecordingRefreshPush(FromText(push.toUtf8().constData())), refresh);
    }

    // The index is the cell of the day on which the clocks change: 11 March plus 20 days is 31
    // March, 7 October plus 20 days is 27 October. "timezone" is the offset in minutes that holds
    // after the change.
    void MonthDst_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one offset all page long") << QDate(2024, 5, 27) << R"({"isDst":false})";
        QTest::newRow("clocks forward after cell 20")
            << QDate(2024, 3, 11) << R"({"dstIndex":20,"isDst":true,"start":996400,"timezone":120})";
        QTest::newRow("clocks back after cell 20")
            << QDate(2024, 10, 7) << R"({"dstIndex":20,"isDst":true,"start":1003600,"timezone":60})";
    }

    void MonthDst()
    {
        QFETCH(QDate, first);
        QFETCH(QString, expected);
        // The page start is a round 1000000 so that the shift is easy to see. Days after the
        // change begin an hour earlier in absolute time when clocks go forward, 1000000 - 3600 =
        // 996400, and an hour later when they go back, 1003600.
        const Json::Value info = MonthDstInfo(first, QTimeZone("Europe/Berlin"), 1000000);
        QCOMPARE(QString::fromStdString(JsonToString(info, true)), expected);
    }

    void MonthReplies_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("searchTime");
        QTest::addColumn<QList<int>>("marked");
        // Builds 42 days with marks at 0, 3 and 41, the first and last cell included. Day 3 is the
        // text "1" instead of the number and has to count as marked too.
        QString days = QStringLiteral("1");
        for (int i = 1; i < 41; ++i)
            days += i == 3 ? QStringLiteral(",\"1\"") : QStringLiteral(",0");
        days += QStringLiteral(",1");
        QTest::newRow("42 days, search time given")
            << QStringLiteral(R"({"search_time": 500, "available_day": [%1]})").arg(days) << true << qint64(500)
            << QList<int>{0, 3, 41};
        // Two more marked days follow the 42. They lie beyond the page and must not appear among
        // the marked cells.
        QTest::newRow("without search time: the start sent")
            << QStringLiteral(R"({"available_day": [%1, 1, 1]})").arg(days) << true << qint64(77)
            << QList<int>{0, 3, 41};
        // The list has three entries, fewer than the 42 cells of a page, so the reply is refused
        // and the result stays at its defaults.
        QTest::newRow("41 days change nothing")
            << R"({"available_day": [1,1,1]})" << false << qint64(0) << QList<int>{};
        QTest::newRow("not a list") << R"({"available_day": "all"})" << false << qint64(0) << QList<int>{};
        // 41 empty lists and one object add up to 42 entries, so the length is right and the
        // refusal comes from the kind of the entries alone.
        QTest::newRow("mistyped day")
            << QStringLiteral(R"({"available_day": [%1, {"a": 1}]})").arg(QStringLiteral("[],").repeated(41).chopped(1))
            << false << qint64(0) << QList<int>{};
    }

    void MonthReplies()
    {
        QFETCH(QString, data);
        QFETCH(bool, ok);
        QFETCH(qint64, searchTime);
        QFETCH(QList<int>, marked);
        MonthReply reply;
        // 77 plays the start time that was sent with the request; it becomes the search time when
        // the reply names none.
        QCOMPARE(ParseMonthReply(FromText(data.toUtf8().constData()), 77, &reply), ok);
        QCOMPARE(reply.searchTime, searchTime);
        QCOMPARE(reply.markedCells, marked);
    }

    // ---- day loading ----

    void DayLoadPlacesTheCells()
    {
        m_host.cells[0].channel = Camera(5, "Lobby");
        m_host.cells[1].channel = Camera(5, "Lobby");
        m_host.cells[2].sections = {Recording(9, 1, kDay)}; // no camera: emptied by the load
        m_day->LoadDay(m_day->AllCells(), TimelineDayLoader::ModeDate);
        // Checked before the event loop runs again, so these are the effects of LoadDay itself and
        // not of the reply: busy is set, cells with a camera are loading, and old sections are
        // gone.
        QVERIFY(m_host.busy);
        QVERIFY(m_host.cells[0].loading);
        QVERIFY(!m_host.cells[2].loading);
        QVERIFY(m_host.cells[2].sections.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_day->GetPendingRequest(), 0, 15000);

        const QJsonArray calls = m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval");
        // Two cells with the same camera lead to one request that names the camera once.
        QCOMPARE(calls.size(), 1);
        const QJsonObject params = calls[0].toObject()["params"].toObject();
        QCOMPARE(params["from"].toInt(), kDay);
        QCOMPARE(params["to"].toInt(), kDayEnd);
        QCOMPARE(params["recording"].toBool(), true);
        QCOMPARE(params["content"].toArray().size(), 1);
        QCOMPARE(params["content"].toArray()[0].toObject()["camList"].toArray(), QJsonArray{5});

        for (int cell : {0, 1}) {
            QCOMPARE(RecordingIds(m_host.cells[cell].sections), (QList<int>{11, 12}));
            // The prefix from the server's reply wins over the cell's camera name, "Lobby".
            QCOMPARE(m_host.cells[cell].sections[0].filePrefix, QStringLiteral("Gate"));
            QCOMPARE(m_host.cells[cell].runs.size(), 3);
            QVERIFY(!m_host.cells[cell].loading);
        }
        QCOMPARE(m_host.seeks.size(), 1);
        // Cell 2 has no camera and so no target. The other two start together at the beginning of
        // the day.
        QCOMPARE(m_host.seeks[0].first, (SeekTargetMap{{0, {kDay, true}}, {1, {kDay, true}}}));
        QCOMPARE(m_host.seeks[0].second, 0);
        QVERIFY(m_day->IsRefreshTimerActive());
        QCOMPARE(m_scale->GetDayStart(), kDay);
        // The recordings must also have reached the strip, not only the host's cells.
        QVERIFY(!m_strip->widgets.viewBars[0]->GetRegion(0).isEmpty());
    }

    void NoCameraSendsNoRequest()
    {
        m_day->LoadDay(m_day->AllCells(), TimelineDayLoader::ModeLayout);
        // The load is complete when LoadDay returns. The host still gets its one seek call, with
        // an empty map, and the refresh timer starts as after a normal load.
        QCOMPARE(m_day->GetPendingRequest(), 0);
        QCOMPARE(m_host.seeks.size(), 1);
        QVERIFY(m_host.seeks[0].first.isEmpty());
        QVERIFY(m_day->IsRefreshTimerActive());
        // Gives a request sent by mistake time to reach the server before the list is checked.
        QTest::qWait(50);
        QVERIFY(m_server.Requests("ULVO.Tarnwatch.RecordingPicker").isEmpty());
    }

    void LayoutLoadStarts_data()
    {
        QTest::addColumn<qint64>("nowMs");
        QTest::addColumn<int>("target");
        // Noon on the selected day gives a target of 11:00, kDay + 39600. The cast comes before
        // the multiplication because the milliseconds do not fit an int.
        QTest::newRow("today: an hour before now") << qint64(kDay + 43200) * 1000 << kDay + 43200 - 3600;
        QTest::newRow("another day: the day start") << qint64(kDayEnd + 43200) * 1000 << kDay;
    }

    void LayoutLoadStarts()
    {
        QFETCH(qint64, nowMs);
        QFETCH(int, target);
        // Must be in place before the load, which compares the current day with the selected one.
        // The value is captured by copy, so every later reading of the clock gives the same time.
        GlobalStore::GetTimeInfo()->SetClock([nowMs] { return nowMs; });
        m_host.cells[4].channel = Camera(5);
        m_host.playState = 1;
        LoadAndWait(TimelineDayLoader::ModeLayout);
        QCOMPARE(m_host.seeks.size(), 1);
        QCOMPARE(m_host.seeks[0].first, (SeekTargetMap{{4, {target, true}}}));
        QCOMPARE(m_host.seeks[0].second, 0); // a layout plays even from pause
    }

    void PendingSeeksWin()
    {
        m_host.cells[0].channel = Camera(5);
        m_host.cells[1].channel = Camera(5);
        m_host.playState = 1;
        // A seek already waiting for cell 1 replaces the default start of the day, flag included,
        // while cell 0 has none and starts at kDay. Once used it has to be removed, or the next
        // load would apply it again.
        m_host.pendingSeeks = {{1, {kDay + 999, false}}};
        LoadAndWait(TimelineDayLoader::ModeDate);
        QCOMPARE(m_host.seeks[0].first, (SeekTargetMap{{0, {kDay, true}}, {1, {kDay + 999, false}}}));
        QCOMPARE(m_host.seeks[0].second, 1); // paused before: pause after the seek
        QVERIFY(m_host.pendingSeeks.isEmpty());
    }

    // The rows check how loads asked for during a seek are merged. A refresh does not weaken a
    // waiting layout load, and a date load takes over a waiting refresh, so the result does not
    // depend on the order of the calls.
    void LoadsWaitForARunningSeek_data()
    {
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<bool>("clears");
        QTest::newRow("refresh") << QList<int>{TimelineDayLoader::ModeRefresh} << false;
        QTest::newRow("refresh after a layout load")
            << QList<int>{TimelineDayLoader::ModeLayout, TimelineDayLoader::ModeRefresh} << true;
        QTest::newRow("date after a refresh")
            << QList<int>{TimelineDayLoader::ModeRefresh, TimelineDayLoader::ModeDate} << true;
    }

    void LoadsWaitForARunningSeek()
    {
        QFETCH(QList<int>, modes);
        QFETCH(bool, clears);
        m_host.cells[0].channel = Camera(5);
        // Recording 3 is not in the server's list, which lets the test tell old sections from
        // newly loaded ones.
        m_host.cells[0].sections = {Recording(5, 3, kDay)};
        m_host.seekRunning = true;
        for (int mode : modes)
            m_day->LoadDay({0}, mode);
        // The job still reads the sections: nothing is cleared, sent or marked busy.
        QVERIFY(m_day->HasParkedLoad());
        QCOMPARE(m_day->GetPendingRequest(), 0);
        QCOMPARE(m_host.cells[0].sections.size(), 1);
        QVERIFY(!m_host.busy);

        m_host.seekRunning = false;
        // The fake host only holds a flag, so the test itself reports the end of the seek by
        // starting the waiting load.
        m_day->RunParkedLoad();
        QVERIFY(!m_day->HasParkedLoad());
        QVERIFY(m_day->GetPendingRequest() > 0);
        // One load, in the strongest mode asked for.
        QCOMPARE(m_host.busy, clears);
        // A refresh keeps the old sections until the reply is there; layout and date loads empty
        // the cell when the request goes out.
        QCOMPARE(m_host.cells[0].sections.isEmpty(), clears);
        QTRY_COMPARE_WITH_TIMEOUT(m_day->GetPendingRequest(), 0, 15000);
        QCOMPARE(m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval").size(), 1);
        QCOMPARE(RecordingIds(m_host.cells[0].sections), (QList<int>{11, 12}));
    }

    void FailedRefreshKeepsTheSections_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("server error") << QStringLiteral("error");
        QTest::newRow("cut reply") << QStringLiteral("malformed");
        QTest::newRow("camera list of the wrong kind") << QStringLiteral("wrong kind");
    }

    void FailedRefreshKeepsTheSections()
    {
        QFETCH(QString, how);
        m_host.cells[0].channel = Camera(5);
        // Needs a successful load first, so that there are two sections to lose.
        LoadAndWait(TimelineDayLoader::ModeDate);
        QCOMPARE(m_host.cells[0].sections.size(), 2);
        // The three ways fail at different stages: an error code from the server, a reply that is
        // not valid JSON, and one that parses and claims success but has a text as camera list.
        // With a count of 1 each applies to the next call only.
        if (how == QLatin1String("error"))
            m_server.Script({{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"error_code", 105}, {"count", 1}});
        else if (how == QLatin1String("malformed"))
            m_server.Script({{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"malformed", true}, {"count", 1}});
        else
            m_server.Script({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                             {"count", 1},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", "x"}}}}}});
        // In this state a successful refresh would seek to the playing position, as in
        // RefreshKeepsPlayingTheSameRecording, so the empty second seek really shows the failure.
        m_host.playState = 0;
        LoadAndWait(TimelineDayLoader::ModeRefresh);
        QCOMPARE(m_host.errorsShown, 1);
        QCOMPARE(m_host.cells[0].sections.size(), 2);
        QCOMPARE(m_host.seeks.size(), 2);
        QVERIFY(m_host.seeks[1].first.isEmpty());
        // The timer must go on after a failure, otherwise one bad reply would end the automatic
        // refreshes.
        QVERIFY(m_day->IsRefreshTimerActive());
    }

    void RefreshKeepsPlayingTheSameRecording()
    {
        m_host.cells[0].channel = Camera(5);
        LoadAndWait(TimelineDayLoader::ModeDate);
        // The pair holds positions in the section list, not recording ids, so it goes out of date
        // as soon as a recording is added in front.
        m_host.cells[0].iterators = {0, 1}; // playing 11, then 12
        // Now the server also lists an older and a newer recording.
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"},
             {"method", "EnumInterval"},
             {"version", 1},
             {"reply", DayReply({Event(13, kDay + 20000, kDay + 21000), Event(12, kDay + 7200, kDay + 10800),
                                 Event(11, kDay + 3600, kDay + 5400), Event(10, kDay + 100, kDay + 200)})}}));
        m_host.playState = 0;
        // Lies inside recording 11, which runs from kDay + 3600 to kDay + 5400.
        m_host.cells[0].currentTime = kDay + 4000;
        LoadAndWait(TimelineDayLoader::ModeRefresh);
        QCOMPARE(m_host.errorsShown, 0);
        QCOMPARE(RecordingIds(m_host.cells[0].sections), (QList<int>{10, 11, 12, 13}));
        // Recording 10 now comes first and moves 11 and 12 from positions 0 and 1 to 1 and 2. The
        // same recordings stay current and next, and playback goes on at the time it had reached.
        QCOMPARE(m_host.cells[0].iterators, qMakePair(1, 2));
        QCOMPARE(m_host.seeks.last().first, (SeekTargetMap{{0, {kDay + 4000, false}}}));
    }

    void StoppedRefreshDoesNotSeek()
    {
        m_host.cells[0].channel = Camera(5);
        // In this state a refresh still brings in the new sections, but the seek call carries no
        // targets, so nothing starts to play.
        m_host.playState = 2;
        LoadAndWait(TimelineDayLoader::ModeRefresh);
        QCOMPARE(m_host.cells[0].sections.size(), 2);
        QVERIFY(m_host.seeks.last().first.isEmpty());
        QVERIFY(!m_host.busy); // a refresh shows no spinner and holds nothing back
    }

    void OvertakenReplyIsIgnored()
    {
        m_host.cells[0].channel = Camera(5);
        // Holds back the first reply for 300 ms so that the second load is sent while the first is
        // still open.
        m_server.Script({{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"delay_ms", 300}, {"count", 1}});
        m_day->LoadDay(m_day->AllCells(), TimelineDayLoader::ModeDate);
        const int first = m_day->GetPendingRequest();
        m_day->LoadDay(m_day->AllCells(), TimelineDayLoader::ModeDate);
        // The second load takes over the pending id, and a reply is matched by that id.
        QVERIFY(m_day->GetPendingRequest() != first);
        QTRY_COMPARE_WITH_TIMEOUT(m_day->GetPendingRequest(), 0, 15000);
        QCOMPARE(m_host.seeks.size(), 1);

        // A reply that still arrives for an older request changes nothing.
        auto stale = QSharedPointer<LoadDayInfo>::create();
        stale->requestId = first;
        stale->mode = TimelineDayLoader::ModeDate;
        m_day->LoadDayCallback(true, FromText(R"({"cameras": []})"), stale);
        QCOMPARE(m_host.seeks.size(), 1);
        QCOMPARE(m_host.cells[0].sections.size(), 2);
    }

    void PickingADate()
    {
        m_host.cells[0].channel = Camera(5);
        LoadAndWait(TimelineDayLoader::ModeDate);
        // Picking the day that is already loaded must neither stop playback nor send a request,
        // hence the load before it.
        m_day->SlotDateSelected(QDate(2024, 6, 12));
        QCOMPARE(m_host.stops, 0);
        QCOMPARE(m_day->GetPendingRequest(), 0);
        // The host's date changes together with the picked one, as the loader works with both.
        m_host.selectedDate = QDate(2024, 6, 13);
        m_day->SlotDateSelected(QDate(2024, 6, 13));
        QCOMPARE(m_host.stops, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_day->GetPendingRequest(), 0, 15000);
        const QJsonArray calls = m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval");
        QCOMPARE(calls.size(), 2);
        // The second request starts where the first day ended, at the midnight that begins 13
        // June.
        QCOMPARE(calls[1].toObject()["params"].toObject()["from"].toInt(), kDayEnd);
    }

    void DeactivationAbortsTheLoad()
    {
        m_host.cells[0].channel = Camera(5);
        m_server.Script({{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"delay_ms", 300}, {"count", 1}});
        m_day->LoadDay(m_day->AllCells(), TimelineDayLoader::ModeDate);
        // Called while the reply is still held back, and the pending id has to be 0 right away.
        m_day->Stop();
        QCOMPARE(m_day->GetPendingRequest(), 0);
        // Twice the delay of the reply, so a late one would have arrived and shown up as a seek or
        // a running timer.
        QTest::qWait(600);
        QVERIFY(m_host.seeks.isEmpty());
        QVERIFY(!m_day->IsRefreshTimerActive());
    }

    // ---- month loading ----

    void MonthMarksTheDaysWithRecordings()
    {
        m_host.cells[0].channel = Camera(5);
        m_host.cells[1].channel = Camera(6);
        const QDate first = m_calendar->GetFirstShownDate();
        // Computed in Berlin time because the request must start at the local midnight of the
        // first cell shown, which usually belongs to the previous month.
        const qint64 pageStart = QDateTime(first, QTime(0, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
        QJsonArray days;
        // Marks cells 2 and 17 of the 42, which must come back as the dates 2 and 17 days after
        // the first one shown.
        for (int i = 0; i < 42; ++i)
            days.append(i == 2 || i == 17 ? 1 : 0);
        m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"},
             {"method", "SearchAvaiDate"},
             {"version", 1},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", days}}}}}});
        m_month->SlotLoadMonth();
        QTRY_COMPARE_WITH_TIMEOUT(m_month->GetPendingRequest(), 0, 15000);

        const QJsonArray calls = m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate");
        QCOMPARE(calls.size(), 1);
        const QJsonObject params = calls[0].toObject()["params"].toObject();
        QCOMPARE(params["day_count"].toInt(), 42);
        QCOMPARE(params["start"].toVariant().toLongLong(), pageStart);
        // Minutes, the Berlin summer offset of two hours. The page around June contains no clock
        // change, so "dstInfo" holds just the one member.
        QCOMPARE(params["timezoneOffset"].toInt(), 120);
        QCOMPARE(params["dstInfo"].toObject(), (QJsonObject{{"isDst", false}}));
        // The camera list travels as one compact text, "camlist" in lower case.
        QCOMPARE(params["content"].toString(),
                 QStringLiteral(R"([{"archId":0,"camGrpId":0,"camlist":[5,6],"hbId":0,"mountId":0}])"));

        QCOMPARE(m_calendar->GetMarkedDates(), (QList<QDate>{first.addDays(2), first.addDays(17)}));
        QVERIFY(m_month->IsRefreshTimerActive());
        QVERIFY(m_month->IsPushSubscribed());

        // A failed page keeps the marks and asks again an hour later.
        m_server.Script({{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"error_code", 105}, {"count", 1}});
        m_month->SlotLoadMonth();
        QTRY_COMPARE_WITH_TIMEOUT(m_month->GetPendingRequest(), 0, 15000);
        QCOMPARE(m_host.errorsShown, 1);
        QCOMPARE(m_calendar->GetMarkedDates().size(), 2);
        QVERIFY(m_month->IsRefreshTimerActive());
    }

    void MonthWithoutCamerasClearsTheMarks()
    {
        // Plants a mark so that clearing can be seen. Without cameras no reply will come, so the
        // marks must already be gone when the call returns.
        m_calendar->AddMarkedDate(QDate(2024, 6, 3));
        m_month->SlotLoadMonth();
        QCOMPARE(m_month->GetPendingRequest(), 0);
        QVERIFY(m_calendar->GetMarkedDates().isEmpty());
    }

    // The kind is the name of the frame's top member. The last row carries a "refresh" member that
    // would count in a recording push but arrives under another name, so it must be ignored.
    void RecordingPushReloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("push");
        QTest::addColumn<int>("reloads");
        QTest::newRow("completed recording") << "recordingUpdate"
                                             << R"({"event": [[{"is_complete": true}]]})" << 1;
        QTest::newRow("recording push without flags") << "recordingUpdate"
                                                      << R"({"event": [{"id": 2}]})" << 0;
        QTest::newRow("another kind of push") << "camUpdate"
                                              << R"({"event": [{"refresh": 1}]})" << 0;
    }

    void RecordingPushReloads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, push);
        QFETCH(int, reloads);
        m_host.cells[0].channel = Camera(5);
        m_host.playState = 0;
        // The month's first reply subscribes the loader to the pushes.
        m_month->SlotLoadMonth();
        QTRY_COMPARE_WITH_TIMEOUT(m_month->GetPendingRequest(), 0, 15000);
        QVERIFY(m_month->IsPushSubscribed());
        // Taken after the first month page, whose own request would otherwise be counted as a
        // reload.
        const int daysBefore = m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval").size();
        const int monthsBefore = m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate").size();
        Json::Value frame(Json::objectValue);
        frame[kind.toStdString()] = FromText(push.toUtf8().constData());
        WebSocketNotifier::Instance()->DispatchMessage(frame);
        // Checked right after dispatching, without running the event loop: the push must start
        // both loads before DispatchMessage returns, or neither of them.
        QCOMPARE(m_day->GetPendingRequest() != 0, reloads == 1);
        QCOMPARE(m_month->GetPendingRequest() != 0, reloads == 1);
        // The sum is 0 once both loaders have finished, so a single wait covers the day and the
        // month.
        QTRY_COMPARE_WITH_TIMEOUT(m_day->GetPendingRequest() + m_month->GetPendingRequest(), 0, 15000);
        // Leaves time for a surplus request to arrive, so that a double reload would break the
        // counts below.
        QTest::qWait(20);
        QCOMPARE(m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval").size() - daysBefore, reloads);
        QCOMPARE(m_server.Requests("ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate").size() - monthsBefore, reloads);
    }
};

// Lets other code create the test without knowing its class, which is declared only here. The
// object has no parent, so the caller owns it.
QObject* NewTestTimelineDayLoad()
{
    return new TestTimelineDayLoad;
}

#include "TestTimelineDayLoad.moc"
