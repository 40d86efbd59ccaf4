/*
 * Checks the pure functions behind the log list (query parameters, group membership, refresh
 * decisions, count schema, sort order, description splitting and filter building), and then one
 * painting case for the description column. Most tests are table driven: a _data slot supplies
 * JSON literals or plain values, and its partner parses them, calls one function and compares the
 * result. JSON results are compared as compact text through two small helpers. No state is shared
 * between tests, since each one builds its own inputs. A factory function at the end hands the
 * test object to the executable's main.
 */
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "main/app/Log/LogFilterParams.h"
#include "main/app/Log/LogDelegate.h"
#include "main/app/Log/LogListRules.h"
#include "tests/gui/UlvoTextRecorder.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <QtTest>

namespace {
// The result of Parse is not looked at, so a literal has to be well-formed for its row to mean
// anything. The text "null" gives a null value, which the rows use for "no entry".
Json::Value ParseLogJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Json::Value keeps object members sorted by name, so two objects with the same content give the
// same text whatever order their literals used. Numbers and strings still differ: 2 and "2" do not
// compare equal.
QString CompactLogJson(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}
} // namespace

// QtTest runs the private slots as tests and pairs each one with the slot of the same name plus
// _data. QFETCH finds a column by name and type, so both must match between the two slots.
class TestLogRules : public QObject
{
    Q_OBJECT
private slots:
    void listParams_data();
    void listParams();
    void recordInEntry_data();
    void recordInEntry();
    void updateDecision_data();
    void updateDecision();
    void clearAndDownloadParams();
    void countRule_data();
    void countRule();
    void entryOrder();
    void segments_data();
    void segments();
    void descriptionEndsInAnEllipsis_data();
    void descriptionEndsInAnEllipsis();
    void filterParams_data();
    void filterParams();
};

void TestLogRules::listParams_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("expected");
    // A page holds 50 records, so start is page * 50: page 2 asks from 100, and page 0 from 0.
    QTest::newRow("no entry, page 2") << QByteArray(R"({"level":""})") << QByteArray("null") << 2
                                      << QByteArray(R"({"level":"","start":100})");
    // The bounds arrive once as a number and once as text, and both must leave as numbers. Neither
    // count nor the entry's name is passed on.
    QTest::newRow("a day sets from and to")
        << QByteArray("{}") << QByteArray(R"({"category":"date","entry":"2026/12/18","count":4,
                                                 "from_start":1000,"from_end":"2000"})")
        << 0 << QByteArray(R"({"from":1000,"start":0,"to":2000})");
    QTest::newRow("a level group replaces the filter's level")
        << QByteArray(R"({"level":3})") << QByteArray(R"({"category":"log_type","entry":"2","count":1,"id":"2"})") << 0
        << QByteArray(R"({"level":2,"start":0})");
    // Entry "-1" stands for the whole category, so the filter's own level 3 survives, whereas the
    // row above overwrites it with the group's id.
    QTest::newRow("all of a key adds nothing")
        << QByteArray(R"({"level":3})") << QByteArray(R"({"category":"log_type","entry":"-1","count":9})") << 1
        << QByteArray(R"({"level":3,"start":50})");
    QTest::newRow("a server group sets hbId")
        << QByteArray(R"({"hbId":0})") << QByteArray(R"({"category":"server","entry":"2","count":5,"id":"2"})") << 0
        << QByteArray(R"({"hbId":2,"start":0})");
    // This entry has no count, unlike the entries above. It is ignored as a whole, so even its
    // usable bounds 5 and 9 stay out of the query.
    QTest::newRow("malformed entry adds no group params")
        << QByteArray("{}") << QByteArray(R"({"category":"date","entry":"2026/12/18","from_start":5,"from_end":9})")
        << 0 << QByteArray(R"({"start":0})");
}

void TestLogRules::listParams()
{
    QFETCH(QByteArray, filter);
    QFETCH(QByteArray, entry);
    QFETCH(int, page);
    QFETCH(QByteArray, expected);
    const Json::Value params = LogListParams(ParseLogJson(filter), ParseLogJson(entry), page);
    QCOMPARE(CompactLogJson(params), CompactLogJson(ParseLogJson(expected)));
}

void TestLogRules::recordInEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("inside");
    // The range is half-open: 100 belongs to this day and 200 already to the next, so a record on
    // the boundary is never in two days.
    const QByteArray day = R"({"entry":"2026/12/18","from_start":100,"from_end":200})";
    QTest::newRow("all matches everything")
        << "date" << QByteArray(R"({"entry":"-1"})") << QByteArray(R"({"time":5})") << true;
    QTest::newRow("day start is inside") << "date" << day << QByteArray(R"({"time":100})") << true;
    QTest::newRow("day end is outside") << "date" << day << QByteArray(R"({"time":200})") << false;
    QTest::newRow("same level") << "log_type" << QByteArray(R"({"entry":"3","id":"3"})") << QByteArray(R"({"type":3})")
                                << true;
    QTest::newRow("other level") << "log_type" << QByteArray(R"({"entry":"3","id":"3"})") << QByteArray(R"({"type":1})")
                                 << false;
    QTest::newRow("same server") << "server" << QByteArray(R"({"entry":"2","id":"2"})") << QByteArray(R"({"hbId":2})")
                                 << true;
    // The value does not fit in an int and is taken as 0, which lies before from_start 100.
    QTest::newRow("a time beyond int reads as 0") << "date" << day << QByteArray(R"({"time":70000000000000})") << false;
    // 4294967299 is 2^32 + 3. Cutting it to 32 bits would leave 3 and wrongly match this entry, so
    // the row guards against a plain narrowing cast.
    QTest::newRow("a level beyond int matches nothing")
        << "log_type" << QByteArray(R"({"entry":"3","id":"3"})") << QByteArray(R"({"type":4294967299})") << false;
    // The ids agree here, 2 and 2, so the false result comes from the key alone.
    QTest::newRow("unknown key") << "camera" << QByteArray(R"({"entry":"2","id":"2"})") << QByteArray(R"({"hbId":2})")
                                 << false;
}

void TestLogRules::recordInEntry()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, record);
    QFETCH(bool, inside);
    QCOMPARE(IsLogRecordInEntry(ParseLogJson(record), ParseLogJson(entry), key), inside);
}

void TestLogRules::updateDecision_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<int>("stampOfServer2");
    const QByteArray levelThree = R"({"entry":"3","id":"3"})";
    // A fragment without outer braces: each row that uses it opens the object before it and adds
    // the closing brace after it.
    const QByteArray noDeletes = R"("auInfo":{"timestamp":0,"deleteByRecordId":{"data":[]}})";
    QTest::newRow("newer record of the group reloads")
        << QByteArray(R"({"log":[{"hbId":2,"type":3,"update_time":60}],)" + noDeletes + "}") << levelThree << true
        << 60;
    // The return value and the stamp are independent. The level 1 record is outside the shown
    // level 3 group, so nothing reloads, yet server 2 still moves from 50 to 70.
    QTest::newRow("newer record of another group only moves the stamp")
        << QByteArray(R"({"log":[{"hbId":2,"type":1,"update_time":70}],)" + noDeletes + "}") << levelThree << false
        << 70;
    // Equal counts as already seen: 50 against a stamp of 50 gives no reload.
    QTest::newRow("record not newer than the stamp keeps the page")
        << QByteArray(R"({"log":[{"hbId":2,"type":3,"update_time":50}],)" + noDeletes + "}") << levelThree << false
        << 50;
    // A deletion can change the shown page without any new record, so a non-empty id list is
    // enough to reload.
    QTest::newRow("deleted ids reload without new records")
        << QByteArray(R"({"log":[],"auInfo":{"timestamp":3,"deleteByRecordId":{"data":["9"]}}})") << levelThree << true
        << 50;
    // Server 5 is not in the map, so its record is compared with 0, and 1 > 0 reloads. Server 2
    // keeps its 50.
    QTest::newRow("a server without a stamp counts from 0")
        << QByteArray(R"({"log":[{"hbId":5,"type":3,"update_time":1}],)" + noDeletes + "}") << levelThree << true << 50;
}

void TestLogRules::updateDecision()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, entry);
    QFETCH(bool, reload);
    QFETCH(int, stampOfServer2);
    // ApplyLogUpdate changes this map in place, so each row starts from a fresh one. Server 0 is
    // in none of the replies, and its stamp of 10 must come through untouched.
    QMap<int, int> stamps{{0, 10}, {2, 50}};
    QCOMPARE(ApplyLogUpdate(ParseLogJson(reply), ParseLogJson(entry), QStringLiteral("log_type"), stamps), reload);
    QCOMPARE(stamps.value(2), stampOfServer2);
    QCOMPARE(stamps.value(0), 10);
}

void TestLogRules::clearAndDownloadParams()
{
    // Clearing keeps the list's conditions, including start, and adds the flag. These expected
    // strings are compared without being parsed first, so their keys must be in sorted order and
    // without spaces.
    const Json::Value list = ParseLogJson(R"({"level":2,"start":50})");
    QCOMPARE(CompactLogJson(LogClearParams(list, true)), QString(R"({"blClearAll":true,"level":2,"start":50})"));
    QCOMPARE(CompactLogJson(LogClearParams(list, false)), QString(R"({"blClearAll":false,"level":2,"start":50})"));
    // Download of everything without conditions carries only the language and the user.
    QCOMPARE(CompactLogJson(LogDownloadParams(Json::Value(Json::objectValue), QStringLiteral("enu"), 1026)),
             QString(R"({"lang":"enu","userId":1026})"));
}

void TestLogRules::countRule_data()
{
    QTest::addColumn<QByteArray>("counts");
    QTest::addColumn<bool>("valid");
    // In each category "-1" holds the total next to the counts per entry. A day is an object
    // itself, with its own "-1" plus am and pm.
    QTest::newRow("full reply") << QByteArray(R"({"date":{"-1":3,"2026/12/18":{"-1":3,"am":1,"pm":2}},
        "log_type":{"-1":3,"1":2,"3":1},"server":{"-1":3,"0":3},"total":3})")
                                << true;
    // Here the server category is missing and the reply still passes; once it is present, as in
    // the last row, it must carry its "-1" total.
    QTest::newRow("defaults") << QByteArray(R"({"date":{"-1":0},"log_type":{"-1":0},"total":0})") << true;
    QTest::newRow("a day without its halves") << QByteArray(R"({"date":{"-1":3,"2026/12/18":{"-1":3}}})") << false;
    QTest::newRow("a level count as text") << QByteArray(R"({"log_type":{"-1":3,"1":"2"}})") << false;
    QTest::newRow("servers without their total") << QByteArray(R"({"server":{"0":3}})") << false;
}

void TestLogRules::countRule()
{
    QFETCH(QByteArray, counts);
    QFETCH(bool, valid);
    QCOMPARE(JsonValidator().Validate(LogCountSchema(), ParseLogJson(counts)) == 0, valid);
    // Validate returns 0 for accepted input. The built-in default counts must satisfy the same
    // schema as a reply from the server.
    QCOMPARE(JsonValidator().Validate(LogCountSchema(), LogDefaultCounts()), 0);
}

void TestLogRules::entryOrder()
{
    // Levels ascend, and a name that is not a number goes behind the numbers.
    std::vector<std::string> levels{"3", "x", "2", "1"};
    std::sort(levels.begin(), levels.end(), LogEntrySortFunc("log_type"));
    QCOMPARE(levels, (std::vector<std::string>{"1", "2", "3", "x"}));
    // Days run the other way, newest first.
    std::vector<std::string> days{"2026/12/17", "2026/12/19", "2026/12/18"};
    std::sort(days.begin(), days.end(), LogEntrySortFunc("date"));
    QCOMPARE(days, (std::vector<std::string>{"2026/12/19", "2026/12/18", "2026/12/17"}));
    std::vector<std::string> servers{"3", "0", "1"};
    std::sort(servers.begin(), servers.end(), LogEntrySortFunc("server"));
    QCOMPARE(servers, (std::vector<std::string>{"0", "1", "3"}));
}

void TestLogRules::segments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasSegment");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("link");
    QTest::newRow("small number is a link") << "Camera {^%}12{%^} lost" << true << "Camera "
                                            << "12"
                                            << " lost" << true;
    // Together with the next row this pins the limit: a number links up to 999, while 1000 is
    // taken as a quantity. Text that is not a number, such as "Lobby", links too.
    QTest::newRow("1000 is no link") << "Saved {^%}1000{%^} MB" << true << "Saved "
                                     << "1000"
                                     << " MB" << false;
    QTest::newRow("999 is a link") << "{^%}999{%^}" << true << ""
                                   << "999"
                                   << "" << true;
    QTest::newRow("name is a link") << "Camera [{^%}Lobby{%^}] lost" << true << "Camera ["
                                    << "Lobby"
                                    << "] lost" << true;
    QTest::newRow("one marker is plain text") << "Camera {^%}12 lost" << false << "Camera {^%}12 lost"
                                              << ""
                                              << "" << false;
    QTest::newRow("reversed markers are plain text") << "a{%^}b{^%}c" << false << "a{%^}b{^%}c"
                                                     << ""
                                                     << "" << false;
    // The closing marker is looked for behind the opening one, so the stray one at the front stays
    // in the text before the segment.
    QTest::newRow("closing marker before the pair") << "a{%^}b{^%}7{%^}c" << true << "a{%^}b"
                                                    << "7"
                                                    << "c" << true;
    // The split handles the first pair and leaves the rest alone, so the second pair is still in
    // the tail with its markers.
    QTest::newRow("two pairs: the tail keeps its markers") << "{^%}A{%^} and {^%}B{%^}" << true << ""
                                                           << "A"
                                                           << " and {^%}B{%^}" << true;
}

void TestLogRules::segments()
{
    QFETCH(QString, text);
    QFETCH(bool, hasSegment);
    QFETCH(QString, before);
    QFETCH(QString, segment);
    QFETCH(QString, after);
    QFETCH(bool, link);
    const LogDescription parts = SplitLogDescription(text);
    QCOMPARE(parts.hasSegment, hasSegment);
    QCOMPARE(parts.before, before);
    QCOMPARE(parts.segment, segment);
    QCOMPARE(parts.after, after);
    QCOMPARE(parts.link, link);
    // Stripping goes further than the split: it must also remove the opening marker of an unpaired
    // or second segment, which the split leaves in before or after.
    QVERIFY(!StripLogMarkers(text).contains(QStringLiteral("{^%}")));
}

void TestLogRules::filterParams_data()
{
    QTest::addColumn<int>("typeRow");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("localMatches");
    QTest::addColumn<int>("srcType");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("nothing on") << -1 << -1 << QString() << false << 1
                                << QByteArray(R"({"filterDev":"false","hbId":3,"srcType":1})");
    // The row index is not the level: row 0 maps to level 3 and row 2 to level 1, while -1 means
    // no choice and leaves level out.
    QTest::newRow("error row sends level 3")
        << 0 << -1 << QString() << false << 1 << QByteArray(R"({"filterDev":"false","hbId":3,"level":3,"srcType":1})");
    QTest::newRow("information row sends level 1")
        << 2 << -1 << QString() << false << 1 << QByteArray(R"({"filterDev":"false","hbId":3,"level":1,"srcType":1})");
    // The expected object equals that of the first row, so choosing group 12 acts like choosing no
    // group.
    QTest::newRow("group 12 is never sent")
        << -1 << 12 << QString() << false << 1 << QByteArray(R"({"filterDev":"false","hbId":3,"srcType":1})");
    QTest::newRow("group 8") << -1 << 8 << QString() << false << 1
                             << QByteArray(R"({"categ":8,"filterDev":"false","hbId":3,"srcType":1})");
    // The matching servers are 2 and 5. A match on the local host adds id 0 in front, giving
    // "0,2,5".
    QTest::newRow("keyword of the local host puts 0 first")
        << -1 << -1 << "host" << true << 1
        << QByteArray(R"({"filterDev":"false","hbId":3,"keyword":"host","keywordHbId":"0,2,5","srcType":1})");
    // With source 4 the server id 3 gives way to -1, and the device lists appear. Device 4 goes to
    // cameraIds and 9 to transactionIds; 6 is dropped because its flag is false. A list without
    // devices is still sent, as an empty string.
    QTest::newRow("camera group source lists its devices")
        << -1 << -1 << QString() << false << 4
        << QByteArray(
               R"({"cameraIds":"4","filterDev":"true","hbId":-1,"ioModuleIds":"","srcType":4,"transactionIds":"9"})");
}

void TestLogRules::filterParams()
{
    QFETCH(int, typeRow);
    QFETCH(int, group);
    QFETCH(QString, keyword);
    QFETCH(bool, localMatches);
    QFETCH(int, srcType);
    QFETCH(QByteArray, expected);
    LogFilterInput input;
    input.serverId = 3;
    input.srcType = srcType;
    input.typeRow = typeRow;
    input.eventGroup = group;
    input.keyword = keyword;
    input.localHostMatches = localMatches;
    input.keywordServerIds = {2, 5};
    // The same devices are set for each row, so the rows with source 1 also show that devices stay
    // out of the query there.
    input.devices = {{4, 1, true}, {6, 1, false}, {9, 256, true}};
    QCOMPARE(CompactLogJson(BuildLogFilterParams(input)), CompactLogJson(ParseLogJson(expected)));
}

void TestLogRules::descriptionEndsInAnEllipsis_data()
{
    QTest::addColumn<QString>("text");
    // Long enough to overrun the 220 pixel cell used below. The rows place it in turn as plain
    // text, inside the link, before it and after it, so a different piece reaches the edge each
    // time.
    const QString words = QStringLiteral("Connection to camera was lost while the recording storage was full");
    QTest::newRow("plain text") << words;
    QTest::newRow("a long link") << QStringLiteral("Camera {^%}") + words + QStringLiteral("{%^} went offline");
    QTest::newRow("a long text before its link") << words + QStringLiteral(" {^%}Lobby{%^}");
    QTest::newRow("a long text after its link") << QStringLiteral("{^%}Lobby{%^} ") + words;
}

// A description wider than its column ends in "…" at the column's edge, whichever of its
// pieces reaches it, rather than being cut off there.
void TestLogRules::descriptionEndsInAnEllipsis()
{
    QFETCH(QString, text);
    QTableView view;
    QStandardItemModel model(1, 5);
    // The description is in column 4, hence a model of five columns; painting is asked for that
    // index directly, without showing the view.
    model.setData(model.index(0, 4), text);
    LogDelegate delegate(&view, nullptr);
    const QRect cell(100, 0, 220, 40);
    UlvoTextRecorder device;
    {
        // The inner scope ends the painter before the recorder is read.
        QPainter painter(&device);
        delegate.PaintItem(&painter, cell, model.index(0, 4));
    }
    const QStringList drawn = device.Texts();
    QVERIFY(!drawn.isEmpty());
    // Looking at the last drawn text also proves that no later piece is painted once one has been
    // shortened.
    QVERIFY2(drawn.last().endsWith(QChar(0x2026)), qPrintable(drawn.join(QStringLiteral(" | "))));
    // QRect::right() is left + width - 1, here 319, while the cell's outer edge is at 320, hence
    // the + 1.
    QVERIFY2(device.Right() <= cell.right() + 1, qPrintable(QString::number(device.Right())));
}

// The class is visible in this source alone, so main creates it through this function. The caller
// owns the returned object and must delete it.
QObject* NewTestLogRules()
{
    return new TestLogRules;
}

#include "TestLogRules.moc"
