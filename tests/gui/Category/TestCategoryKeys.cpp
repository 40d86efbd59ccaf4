/*
 * Checks the functions that turn category replies into tree rows and turn a chosen row into
 * request parameters. They are plain functions, so the tests call them directly with JSON written
 * as text and compare the results as text; no widget or server takes part. Tests whose result
 * depends on server names, camera groups or the time zone create a TestStoreAccess first and keep
 * it alive during the call.
 */
#include "gui/Category/UlvoCategoryData.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QtTest>

namespace {
// Takes any JSON value and not just objects; countReply and flattenOrder pass arrays through it to
// check how a wrong kind of reply is handled.
Json::Value KeysJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Puts the entry keys into one string, so a single comparison checks both content and order. An
// empty list gives an empty string, which QCOMPARE treats as equal to QString().
QString Names(const CategoryEntryList& list)
{
    QStringList names;
    for (const auto& entry : list)
        names << QString::fromStdString(entry.first);
    return names.join(QLatin1Char(','));
}
} // namespace

// In the _data slots the values of a row must follow the order and types of the addColumn calls,
// and QFETCH must use the same names and types; Qt Test stops the run on a mismatch. String
// literals in a row are stored as QString.
class TestCategoryKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }
    void entryTexts_data();
    void entryTexts();
    void itemKeys_data();
    void itemKeys();
    void dateRowKeys();
    void selectionExtras_data();
    void selectionExtras();
    void countReply_data();
    void countReply();
    void flattenOrder();
    void updateReply_data();
    void updateReply();
    void updateStampsText();
};

void TestCategoryKeys::entryTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // The text is what follows the dash; without a dash, as in the next row, the whole entry is
    // shown.
    QTest::newRow("camera of an event by id and name") << "evt_cam"
                                                       << "12-Front door"
                                                       << "Front door";
    QTest::newRow("event camera without a dash") << "evt_cam"
                                                 << "Front"
                                                 << "Front";
    // -1 starts with a dash itself, so it has to be recognised before the entry is split, or the
    // row would read "1".
    QTest::newRow("all event cameras") << "evt_cam"
                                       << "-1" << GetText(3348);
    // A number with no text of its own is shown as it is, so the row does not end up blank.
    QTest::newRow("unknown camera status number") << "cam_status"
                                                  << "5"
                                                  << "5";
    QTest::newRow("normal camera status") << "cam_status"
                                          << "1" << GetTextByKey("camera_conn_status_normal");
    QTest::newRow("local host server") << "server"
                                       << "0" << GetText(3571);
    QTest::newRow("all servers") << "server"
                                 << "-1" << GetText(3088);
    // The name for id 3 comes from the store filled in entryTexts. Id 9 in the next row is not in
    // that store and gets the text for an unknown status.
    QTest::newRow("server with a known name") << "server"
                                              << "3"
                                              << "Rec A";
    QTest::newRow("server without a name") << "server"
                                           << "9" << GetTextByKey("tq_common_status_unknown");
    QTest::newRow("all I/O modules, never translated") << "iomodule_name"
                                                       << "-1"
                                                       << "All I/O Modules";
    // Only the first dash separates id and name: 7-Relay-2 gives Relay-2, keeping the dash that
    // belongs to the name.
    QTest::newRow("I/O module by id and name") << "iomodule_name"
                                               << "7-Relay-2"
                                               << "Relay-2";
    QTest::newRow("morning half") << "date"
                                  << "am"
                                  << "00 - 12";
    QTest::newRow("afternoon half") << "date"
                                    << "pm"
                                    << "12 - 24";
    QTest::newRow("a day unchanged") << "date"
                                     << "2024/03/05"
                                     << "2024/03/05";
    QTest::newRow("failed over server") << "failover"
                                        << "18" << GetText(3129);
    QTest::newRow("POS without status") << "pos_status"
                                        << "" << GetText(924);
    QTest::newRow("archive type not listed") << "archiving_type"
                                             << "2"
                                             << "2";
    QTest::newRow("unrecognized brand") << "cam_brand"
                                        << "unrecognized" << GetTextByKey("camera_conn_status_unrecognized");
    QTest::newRow("a brand as it is") << "cam_brand"
                                      << "Axis"
                                      << "Axis";
    // Unlike cameras, the entry holds just the id; 7 is looked up in camGroups of the store.
    QTest::newRow("camera group by its name") << "cam_group"
                                              << "7"
                                              << "Lobby group";
    QTest::newRow("model without a name") << "model"
                                          << "" << GetTextByKey("camera_conn_status_others");
    // For a key without a rule the entry is its own text.
    QTest::newRow("unknown key") << "whatever"
                                 << "x"
                                 << "x";
}

void TestCategoryKeys::entryTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    TestStoreAccess stores(R"({"servers": [{"id": 3, "name": "Rec A"}], "camGroups": {"7": "Lobby group"}})");
    // Several expected texts come from the text lookup. Should one of them be missing, an empty
    // expected text could match an empty result and the row would prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(DefaultEntryText(key.toStdString(), entry.toStdString()), expected);
}

// An item key identifies a row, so it uses the id alone: 12-Front and a renamed 12-Back would both
// give 12. An event camera without a dash has no id and gets -2, which keeps it apart from the -1
// of the "all" row.
void TestCategoryKeys::itemKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("event camera: the id") << "evt_cam"
                                          << "12-Front"
                                          << "12";
    QTest::newRow("event camera without dash") << "evt_cam"
                                               << "Front"
                                               << "-2";
    QTest::newRow("all entry") << "date"
                               << "-1"
                               << "-1";
    QTest::newRow("other keys: the entry") << "cam_status"
                                           << "3"
                                           << "3";
}

void TestCategoryKeys::itemKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // The entry is passed as the third argument as well, since these rows have no parent that
    // matters; dateRowKeys covers the case where the two differ.
    QCOMPARE(ItemKey(key.toStdString(), entry.toStdString(), entry.toStdString()), expected);
}

// A day and its two halves need three different keys, although am and pm do not name their day.
// The third argument supplies it, and the halves take the day's midnight plus 1 and plus 2. These
// offsets only tell the rows apart; the real half-day limits are worked out in AddSelectionExtras.
void TestCategoryKeys::dateRowKeys()
{
    // Taken in the local time zone of the machine, as the keys are, so the test gives the same
    // result wherever it runs.
    const qint64 midnight = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    QCOMPARE(ItemKey("date", "2024/03/05", "2024/03/05"), QString::number(midnight));
    QCOMPARE(ItemKey("date", "am", "2024/03/05"), QString::number(midnight + 1));
    QCOMPARE(ItemKey("date", "pm", "2024/03/05"), QString::number(midnight + 2));
}

void TestCategoryKeys::selectionExtras_data()
{
    // The display zone is UTC+1 in the fixture: midnight of 2024/03/05 is 23:00 UTC the day before.
    const qint64 midnight = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - 3600;
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("itemKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The item key is x in the date rows, so the range cannot have been read from it. Expected
    // members stand in name order, from_end before from_start, because jsoncpp keeps object
    // members sorted.
    QTest::newRow("whole day")
        << "date"
        << "2024/03/05"
        << "x"
        << "2024/03/05" << QStringLiteral("{\"from_end\":%1,\"from_start\":%2}").arg(midnight + 86400).arg(midnight);
    // The entry is the same day in all three rows, so the half is told only by the shown text, 00
    // - 12 or 12 - 24. Changing how DefaultEntryText words the halves would break this match. The
    // morning ends at midnight + 43200, exactly where the afternoon starts.
    QTest::newRow("morning") << "date"
                             << "2024/03/05"
                             << "x"
                             << "00 - 12"
                             << QStringLiteral("{\"from_end\":%1,\"from_start\":%2,\"time_duration\":\"am\"}")
                                    .arg(midnight + 43200)
                                    .arg(midnight);
    QTest::newRow("afternoon") << "date"
                               << "2024/03/05"
                               << "x"
                               << "12 - 24"
                               << QStringLiteral("{\"from_end\":%1,\"from_start\":%2,\"time_duration\":\"pm\"}")
                                      .arg(midnight + 86400)
                                      .arg(midnight + 43200);
    // Choosing all dates sets no range at all, so the selection is left untouched.
    QTest::newRow("all dates: nothing") << "date"
                                        << "-1"
                                        << "-1"
                                        << "All"
                                        << "null";
    QTest::newRow("event camera id") << "evt_cam"
                                     << "12-Front"
                                     << "12"
                                     << "Front"
                                     << "{\"item_id\":12}";
    // Here the item key still contains the name, so the id has to be cut off at the dash. item_id
    // is written as a number, not as the string "7".
    QTest::newRow("I/O module id before the dash") << "iomodule_name"
                                                   << "7-Relay"
                                                   << "7-Relay"
                                                   << "Relay"
                                                   << "{\"item_id\":7}";
    QTest::newRow("other keys: nothing") << "cam_status"
                                         << "1"
                                         << "1"
                                         << "Normal"
                                         << "null";
}

void TestCategoryKeys::selectionExtras()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QString, itemKey);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // utcOffset is given in minutes: 60 accounts for the 3600 seconds taken off in the data.
    TestStoreAccess stores(R"({"utcOffset": 60})");
    // Starts as a null value, which jsoncpp turns into an object when the first member is set. A
    // result of null therefore means that nothing was added.
    Json::Value selection;
    AddSelectionExtras(key.toStdString(), {entry.toStdString(), itemKey, text}, selection);
    QCOMPARE(QString::fromStdString(JsonToString(selection, true)), expected);
}

void TestCategoryKeys::countReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("validate");
    QTest::addColumn<QString>("currentKey");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("data");
    // The counts that take the place of a reply that fails validation; the same object is passed
    // to ReadCategoryReply in countReply.
    const QString defaults = R"({"date":{"-1":0},"total":0})";
    QTest::newRow("valid reply keeps the current key")
        << R"({"date":{"-1":3,"2024/03/05":3},"evt_cam":{"-1":1},"total":3})" << true << "evt_cam" << true << "evt_cam"
        << R"({"date":{"-1":3,"2024/03/05":3},"evt_cam":{"-1":1},"total":3})";
    // The reply has no date member, so another key must be picked. total is a plain number and not
    // a category, so it is passed over and log_type is chosen.
    QTest::newRow("current key missing: first key but total")
        << R"({"total":2,"log_type":{"-1":2}})" << true << "date" << true << "log_type"
        << R"({"log_type":{"-1":2},"total":2})";
    // The count under -1 has to be an int. One bad value rejects the whole reply, and the current
    // key date stays because the defaults contain it.
    QTest::newRow("invalid reply: the defaults")
        << R"({"date":{"-1":"x"}})" << true << "date" << false << "date" << defaults;
    QTest::newRow("not an object: the defaults") << R"([1,2])" << true << "date" << false << "date" << defaults;
    // The same kind of bad count is accepted here because validate is false, and the data is
    // handed on unchanged.
    QTest::newRow("first level taken unvalidated")
        << R"({"server":{"-1":"x"}})" << false << "server" << true << "server"
        << R"({"server":{"-1":"x"}})";
    // Only total is left, so there is no category to show. The reply still counts as valid, and
    // the key comes back empty.
    QTest::newRow("no key at all") << R"({"total":0})" << true << "date" << true << ""
                                   << R"({"total":0})";
}

void TestCategoryKeys::countReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, validate);
    QFETCH(QString, currentKey);
    QFETCH(bool, valid);
    QFETCH(QString, key);
    QFETCH(QString, data);
    // Every member but total must be an object with an int under -1. Its other members may be ints
    // or objects, the latter for a nested level such as the cameras of one server.
    const Json::Value schema = KeysJson(R"({"type": "object", "optional": {"total": "int",
        "*": {"type": "object", "required": {"-1": "int"}, "optional": {"*": "int|object"}}}})");
    const CategoryReply result =
        ReadCategoryReply(KeysJson(reply.toUtf8().constData()), schema, KeysJson(R"({"date":{"-1":0},"total":0})"),
                          validate, currentKey.toStdString());
    QCOMPARE(result.valid, valid);
    QCOMPARE(QString::fromStdString(result.key), key);
    QCOMPARE(QString::fromStdString(JsonToString(result.data, true)), data);
}

void TestCategoryKeys::flattenOrder()
{
    // The outer keys are servers and the inner ones their cameras. Flattening keeps the outer -1,
    // drops the inner ones and lists the cameras without their server.
    const Json::Value cams = KeysJson(R"({"-1": 5, "3": {"-1": 2, "12-B": 1, "10-A": 1}, "0": {"-1": 3, "2-C": 3}})");
    // The comparator orders the servers and not their cameras: with greater, server 3 comes before
    // 0, yet 10-A still comes before 12-B. The "all" entry stays in front in both directions,
    // although greater would sort -1 last.
    QCOMPARE(Names(FlattenCategoryEntries("evt_cam", cams, std::greater<std::string>())),
             QStringLiteral("-1,10-A,12-B,2-C"));
    QCOMPARE(Names(FlattenCategoryEntries("evt_cam", cams, std::less<std::string>())),
             QStringLiteral("-1,2-C,10-A,12-B"));
    // Days are not flattened: 2024/03/05 has am and pm below it but stays one entry. Comparing
    // days as text gives date order because month and day have leading zeros, so greater puts the
    // newest first.
    const Json::Value days = KeysJson(R"({"-1": 5, "2024/03/04": 1, "2024/03/05": {"-1": 4, "am": 1, "pm": 3}})");
    QCOMPARE(Names(FlattenCategoryEntries("date", days, std::greater<std::string>())),
             QStringLiteral("-1,2024/03/05,2024/03/04"));
    // An array has no named entries, so the list is empty.
    QCOMPARE(Names(FlattenCategoryEntries("date", KeysJson("[1]"), std::greater<std::string>())), QString());
}

void TestCategoryKeys::updateReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("timestamp");
    QTest::addColumn<int>("au");
    QTest::addColumn<QString>("recCnt");
    // The outer timestamp is a string of digits and the one in auInfo a number; both are returned
    // as ints. recCnt is lifted out of recCntData.
    QTest::newRow("full reply")
        << R"({"timestamp":"17","auInfo":{"timestamp":4},"recCntData":{"recCnt":{"date":{"-1":1}}}})" << true << 17 << 4
        << R"({"date":{"-1":1}})";
    QTest::newRow("no auInfo") << R"({"timestamp":"17"})" << true << 17 << 0 << "null";
    // The rule asks only for a string, so abc passes validation and the reply is valid with
    // timestamp 0. Callers cannot take valid as proof of a usable timestamp.
    QTest::newRow("timestamp not digits") << R"({"timestamp":"abc"})" << true << 0 << 0 << "null";
    // Without the required timestamp nothing is taken from the reply, and the fields keep 0, 0 and
    // null.
    QTest::newRow("fails the rule") << R"({"time":"17"})" << false << 0 << 0 << "null";
}

void TestCategoryKeys::updateReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, valid);
    QFETCH(int, timestamp);
    QFETCH(int, au);
    QFETCH(QString, recCnt);
    const UpdateReply result = ReadUpdateReply(
        KeysJson(reply.toUtf8().constData()),
        KeysJson(R"({"type": "object", "required": {"timestamp": "string"}, "optional": {"*": "all"}})"));
    QCOMPARE(result.valid, valid);
    QCOMPARE(result.timestamp, timestamp);
    QCOMPARE(result.auTimestamp, au);
    QCOMPARE(QString::fromStdString(JsonToString(result.recCnt, true)), recCnt);
}

void TestCategoryKeys::updateStampsText()
{
    // With no stamps the text must still be an empty object, not null.
    QCOMPARE(QString::fromStdString(MakeUpdateStampsText({})), QStringLiteral("{}"));
    // Server ids become member names, and names sort as text: "12" comes before "3" because 1 is
    // less than 3.
    QCOMPARE(QString::fromStdString(MakeUpdateStampsText({{3, 40}, {12, 7}})), QStringLiteral("{\"12\":7,\"3\":40}"));
}

QObject* CreateCategoryKeysTests()
{
    return new TestCategoryKeys;
}

#include "TestCategoryKeys.moc"
