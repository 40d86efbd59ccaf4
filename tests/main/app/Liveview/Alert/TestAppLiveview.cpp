// The alert event names and the rows of the alert lists.
#include "gui/Grid/AlertListDelegate.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Liveview/AlertRows/AlertRows.h"
#include "main/app/Liveview/AlertRows/AlertTypeText.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {
// Json::Reader reports malformed text through the return value of parse, which is dropped here, so
// the JSON literals in the tests have to be valid.
Json::Value ParseJson(const char* text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

// The smallest record the sync tests need: an id plus the three fields whose change they look at.
// It names no camera and no times, so a row made from it depends on nothing in the global store
// that a test would have to set up.
Json::Value Event(int id, int reason = 1, bool recording = false, bool archived = false)
{
    Json::Value record;
    record["id"] = id;
    record["devType"] = 1;
    record["reason"] = reason;
    record["recording"] = recording;
    record["archived"] = archived;
    return record;
}

// Ids are read in row order, so a comparison with the result checks the order of the rows as well
// as which ones are there.
QList<int> RowIds(const QStandardItemModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data(AlertRole::Id).toInt());
    return ids;
}
} // namespace

// Qt Test runs each slot, and feeds those that have a partner ending in _data once per row of it.
// The tests share process-wide state: the camera list of the global store and the installed alert
// text provider. A test that fills either one empties it again at its end, because others count on
// finding it empty.
class TestAppLiveview : public QObject
{
    Q_OBJECT
private slots:
    void reasonTextOfRow_data();
    void reasonTextOfRow();
    void eventNamesFromRecord_data();
    void eventNamesFromRecord();
    void reasonTextOfRecord_data();
    void reasonTextOfRecord();
    void analyticsTypeNames();
    void installedForTheCards();
    void cameraEventRow();
    void otherDeviceRowUsesPairedCamera();
    void applicationEventNamesOnlyAboveTheBits();
    void rowNamesOfMegabytesAreCut();
    void syncKeepsUnchangedRows();
    void syncReplacesChangedRows_data();
    void syncReplacesChangedRows();
    void syncOfStoreRecords();
};

// A reason is a bit mask. The expected texts are put together from the same text lookup the code
// uses, so they hold whichever language is loaded.
void TestAppLiveview::reasonTextOfRow_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("expected");
    const QString motion = GetTextByKey(QStringLiteral("tq_common_trigger_motion"));
    const QString audio = GetTextByKey(QStringLiteral("tq_common_trigger_audio"));
    QTest::newRow("one bit") << 1 << QStringList() << motion;
    // 3 is bits 1 and 2: the lower bit's text comes first, with the caller's separator between
    // them.
    QTest::newRow("two bits in bit order") << 3 << QStringList() << motion + "|" + audio;
    // One bit can give a name of two parts. The " - " belongs to that name and is not the
    // separator, which is "|" in this test.
    QTest::newRow("analytics pair") << 0x20 << QStringList()
                                    << GetText(3421) + " - " + GetTextByKey("smartsearch_search_type_motion");
    // The index belongs to the event record, which a row does not hold, so the number falls back
    // to 0. With a record the index is read, as the "user-defined index" case further down shows.
    QTest::newRow("user-defined without record reads index 0") << 0x80000 << QStringList() << GetText(818) + " 0";
    // 9 is 1 + 8. The name of the input is in the record too, so bit 8 gets its general text here.
    QTest::newRow("input without record reads the generic name") << 9 << QStringList() << motion + "|" + GetText(3708);
    QTest::newRow("unknown bit") << 0x2000 << QStringList() << GetText(3680);
    // As an int this value is negative, while read as unsigned it lies above 0x1000000, where
    // application events start. The name "X" must not show up: bit 0 gives motion and bit 31 the
    // text for unknown bits.
    QTest::newRow("bit 31 is unknown, never an application event")
        << int(0x80000001u) << QStringList({"X"}) << motion + "|" + GetText(3680);
    // No bits give an empty text, not the one for unknown bits.
    QTest::newRow("no reason") << 0 << QStringList() << "";
    // 0x1000001 also has bit 0 set, yet motion is missing from the result: once names are there
    // they stand in for the bits. The prefix is repeated for both names.
    QTest::newRow("application events replace the bits")
        << 0x1000001 << QStringList({"Person", "Car"}) << "ACAP - Person|ACAP - Car";
}

// The function under test gets nothing but a model index, so whatever it shows has to come from
// the row's roles. Role 295 carries the reason and role 296 the names of the application events;
// nothing else is set on this row.
void TestAppLiveview::reasonTextOfRow()
{
    QFETCH(int, reason);
    QFETCH(QStringList, events);
    QFETCH(QString, expected);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), reason, 295);
    model.setData(model.index(0, 0), events, 296);
    QCOMPARE(GetReasonTextFromRow(model.index(0, 0), QStringLiteral("|")), expected);
}

// Here a single bit is named with the event's record at hand, so names and numbers that a row
// lacks can be used.
void TestAppLiveview::eventNamesFromRecord_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");
    QTest::newRow("input name") << 8 << R"({"diName": "Back door"})"
                                << "Back door";
    // A name that is present but empty counts as no name and gives the general input text.
    QTest::newRow("empty input name") << 8 << R"({"diName": ""})" << GetText(3708);
    QTest::newRow("user-defined index") << 0x80000 << R"({"index": 3})" << GetText(818) + " 3";
    // For a single bit the name is a plain string. The list form is what GetReasonTextFromRecord
    // reads, tested below.
    QTest::newRow("application event") << 0x2000000 << R"({"event_name": "Person"})" << GetText(1537) + " - Person";
    QTest::newRow("doorbell") << 0x10000 << "{}" << GetText(3416) + " - " + GetText(3712);
    QTest::newRow("transaction") << 0x40000 << "{}" << GetText(4878);
    // This bit lies between named ones and still gives the text for unknown bits.
    QTest::newRow("gap bit") << 0x100000 << "{}" << GetText(3680);
    // Names the server gives are shown in rows that measure them at every paint: cut.
    const QString huge = QStringLiteral("Back door ").repeated(100000);
    // The ellipsis takes the place of the last character, so a cut name is exactly
    // kDisplayNameChars long.
    const QString cut = huge.left(kDisplayNameChars - 1) + QChar(0x2026);
    QTest::newRow("input name of megabytes") << 8 << QStringLiteral(R"({"diName": "%1"})").arg(huge) << cut;
    // The cut applies to the name alone and the prefix is added afterwards, so the whole text may
    // be longer than kDisplayNameChars.
    QTest::newRow("application event name of megabytes")
        << 0x2000000 << QStringLiteral(R"({"event_name": "%1"})").arg(huge) << GetText(1537) + " - " + cut;
}

void TestAppLiveview::eventNamesFromRecord()
{
    QFETCH(int, bit);
    QFETCH(QString, record);
    QFETCH(QString, expected);
    QCOMPARE(GetEventName(bit, ParseJson(record.toUtf8().constData())), expected);
}

// Four of the cases use the reason 0x1000001 and differ in the shape of event_name: a list, a
// plain string, nothing, and a list with one huge name.
void TestAppLiveview::reasonTextOfRecord_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");
    const QString motion = GetText(3713);
    QTest::newRow("application event list") << 0x1000001 << R"({"event_name": ["Person"]})"
                                            << "ACAP - Person";
    // A plain string is not taken as a list of one, and the result is empty: bit 0 does not come
    // back as motion. FillAlertRow is more lenient and turns the same string into a list of one
    // name.
    QTest::newRow("application event without a list") << 0x1000001 << R"({"event_name": "Person"})"
                                                      << "";
    QTest::newRow("application event without names") << 0x1000001 << "{}"
                                                     << "";
    // The record has a name for the input, but this function gives the general text for bit 8.
    // JoinEventNames is the one that uses the name, which the test checks for this case.
    QTest::newRow("input name is not used") << 9 << R"({"diName": "Back door"})" << motion + ", " + GetText(3708);
    const QString huge = QStringLiteral("Person ").repeated(100000);
    QTest::newRow("application event name of megabytes")
        << 0x1000001 << QStringLiteral(R"({"event_name": ["%1"]})").arg(huge)
        << "ACAP - " + huge.left(kDisplayNameChars - 1) + QChar(0x2026);
}

void TestAppLiveview::reasonTextOfRecord()
{
    QFETCH(int, reason);
    QFETCH(QString, record);
    QFETCH(QString, expected);
    const Json::Value event = ParseJson(record.toUtf8().constData());
    QCOMPARE(GetReasonTextFromRecord(reason, event, QStringLiteral(", ")), expected);
    // Just the "input name is not used" case has reason 9. Running both functions on the same
    // record pins down the difference: one says the general input text, the other "Back door".
    if (reason == 9)
        QCOMPARE(JoinEventNames(reason, event), GetText(3713) + QStringLiteral(", Back door"));
}

// The valid types run from 0 to 8. The values just outside, 9 and -1, give an empty string, unlike
// an unknown reason bit, which has a text of its own.
void TestAppLiveview::analyticsTypeNames()
{
    QCOMPARE(GetAnalyticsTypeName(0), GetText(3433));
    QCOMPARE(GetAnalyticsTypeName(1), GetText(3026));
    QCOMPARE(GetAnalyticsTypeName(8), GetText(3029));
    QCOMPARE(GetAnalyticsTypeName(9), QString());
    QCOMPARE(GetAnalyticsTypeName(-1), QString());
}

// AlertTypeText has no text of its own and gives an empty string until a provider is installed.
// The first comparison therefore needs a process in which no earlier test left one behind.
void TestAppLiveview::installedForTheCards()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 1, 295);
    QCOMPARE(AlertTypeText(model.index(0, 0), QStringLiteral(", ")), QString());
    InstallAlertTypeText();
    QCOMPARE(AlertTypeText(model.index(0, 0), QStringLiteral(", ")), GetText(3713));
    // The provider would outlive this test, so it is taken out again.
    SetAlertTypeTextProvider({});
}

void TestAppLiveview::cameraEventRow()
{
    // The camera has to be in the store before the row is filled: the record does not mention its
    // id on the recording server, 7, which the row is expected to hold.
    GlobalStore::GetSrcList()->UpdateCamList(
        ParseJson(R"({"cameras": [{"id": 5, "ownerHbId": 2, "camIdOnRecServer": 7, "name": "Gate",
                                   "isStatusUnrecognized": false}]})"),
        true);
    // The numbers are picked for their edges. 3761 - 100 is 3661 seconds, or 01:01:01, and a size
    // of 2.5 rounds up to 3. The camera is "Gate cam" here but "Gate" in the store, which shows
    // that the record's name wins for a camera's own event.
    const Json::Value record = ParseJson(R"({"id": 40, "idOnRecServer": 12, "devType": 1, "hbId": 2,
        "cameraId": 5, "camera_name": "Gate cam", "mountId": "3", "startTime": 100, "stopTime": 3761,
        "eventSize": 2.5, "resoW": 1920, "resoH": 1080, "audio_format": "AAC", "archived": true,
        "recording": false, "blFileDel": false, "reason": 9, "diName": "Door",
        "fisheyeParam": {"a": 1}, "fisheye_origin_view": true})");
    QStandardItem row;
    FillAlertRow(&row, record);
    QCOMPARE(row.data(AlertRole::Id).toInt(), 40);
    QCOMPARE(row.data(AlertRole::Kind0).toInt(), 0);
    QCOMPARE(row.data(AlertRole::ServerId).toInt(), 2);
    QCOMPARE(row.data(AlertRole::CamId).toInt(), 5);
    QCOMPARE(row.data(AlertRole::CamIdOnRec).toInt(), 7);
    QCOMPARE(row.data(AlertRole::MountId).toInt(), 3); // numeric text read leniently
    QCOMPARE(row.data(AlertRole::ShownCamName).toString(), QStringLiteral("Gate cam"));
    QCOMPARE(row.data(AlertRole::SizeMb).toInt(), 3);
    QCOMPARE(row.data(AlertRole::HasAudio).toBool(), true);
    QCOMPARE(row.data(AlertRole::Archived).toBool(), true);
    QCOMPARE(row.data(AlertRole::HasCamera).toBool(), true);
    QCOMPARE(row.data(AlertRole::DurationText).toString(), QStringLiteral("01:01:01"));
    QCOMPARE(row.data(AlertRole::Reason).toInt(), 9);
    // Reason 9 has no application event bit, so the role stays unset rather than holding an empty
    // list.
    QVERIFY(!row.data(AlertRole::EventNames).isValid());
    QCOMPARE(row.data(AlertRole::RowKind).toInt(), 1);
    // The parameters are kept as compact JSON text, without the space the record had after the
    // colon.
    QCOMPARE(row.data(AlertRole::FisheyeParam).toString(), QStringLiteral(R"({"a":1})"));
    QCOMPARE(row.data(AlertRole::FisheyeOrigin).toBool(), true);
    // The event's recording is asked for by its id on the recording server.
    QVERIFY2(row.data(AlertRole::Path).toString().contains(QStringLiteral("eventId=12")),
             qPrintable(row.data(AlertRole::Path).toString()));
    // The list is shared by the whole process; a camera left in it could change the rows of later
    // tests.
    GlobalStore::GetSrcList()->Clear();
}

void TestAppLiveview::otherDeviceRowUsesPairedCamera()
{
    GlobalStore::GetSrcList()->UpdateCamList(
        ParseJson(R"({"cameras": [{"id": 5, "ownerHbId": 2, "camIdOnRecServer": 7, "name": "Paired",
                                   "isStatusUnrecognized": false}]})"),
        true);
    QStandardItem paired;
    // The device's own ids, 9 and 99, must not reach the row: the camera to show is the paired
    // one. The device's name stays in CamName, while ShownCamName comes from the store. The size
    // of 2.4 rounds down to 2, the counterpart of 2.5 giving 3 above.
    FillAlertRow(&paired, ParseJson(R"({"id": 1, "devType": 16, "hbId": 9, "cameraId": 99, "camera_name": "IO",
        "pairedCamHbId": 2, "pairedCamId": 5, "pairedCamIdOnRec": 7, "eventSize": 2.4})"));
    QCOMPARE(paired.data(AlertRole::ServerId).toInt(), 2);
    QCOMPARE(paired.data(AlertRole::CamId).toInt(), 5);
    QCOMPARE(paired.data(AlertRole::CamIdOnRec).toInt(), 7);
    QCOMPARE(paired.data(AlertRole::CamName).toString(), QStringLiteral("IO"));
    QCOMPARE(paired.data(AlertRole::ShownCamName).toString(), QStringLiteral("Paired"));
    QCOMPARE(paired.data(AlertRole::HasCamera).toBool(), true);
    QCOMPARE(paired.data(AlertRole::SizeMb).toInt(), 2);

    QStandardItem lone;
    // Without a paired camera the row has none: cameraId 3 is not taken for a camera, and the
    // row's id is 0 with an empty name.
    FillAlertRow(&lone, ParseJson(R"({"id": 2, "devType": 256, "cameraId": 3})"));
    QCOMPARE(lone.data(AlertRole::CamId).toInt(), 0);
    QCOMPARE(lone.data(AlertRole::HasCamera).toBool(), false);
    QCOMPARE(lone.data(AlertRole::ShownCamName).toString(), QString());
    QVERIFY(!lone.data(AlertRole::FisheyeParam).isValid());
    GlobalStore::GetSrcList()->Clear();
}

// 16777217 is 0x1000001, an application event bit plus motion. A list is kept as it is, a single
// string becomes a list of one, and null leaves the role unset.
void TestAppLiveview::applicationEventNamesOnlyAboveTheBits()
{
    QStandardItem app;
    FillAlertRow(&app, ParseJson(R"({"id": 1, "devType": 1, "reason": 16777217, "event_name": ["Person", "Car"]})"));
    QCOMPARE(app.data(AlertRole::EventNames).toStringList(), QStringList({"Person", "Car"}));
    QStandardItem single;
    FillAlertRow(&single, ParseJson(R"({"id": 1, "devType": 1, "reason": 16777217, "event_name": "Person"})"));
    QCOMPARE(single.data(AlertRole::EventNames).toStringList(), QStringList({"Person"}));
    QStandardItem nullNames;
    FillAlertRow(&nullNames, ParseJson(R"({"id": 1, "devType": 1, "reason": 16777217, "event_name": null})"));
    QVERIFY(!nullNames.data(AlertRole::EventNames).isValid());
}

// An event's reply names its camera and its application's events: a row keeps what it shows
// of them, however long the server made them.
void TestAppLiveview::rowNamesOfMegabytesAreCut()
{
    const QString huge = QStringLiteral("Gate cam ").repeated(100000);
    const QString cut = huge.left(kDisplayNameChars - 1) + QChar(0x2026);
    QStandardItem camera;
    // arg replaces both places of %1, so the same huge text is the camera's name and the first
    // event name. The names in the list are cut one by one, and the short "Car" stays whole.
    FillAlertRow(&camera, ParseJson(QStringLiteral(R"({"id": 1, "devType": 1, "camera_name": "%1",
        "reason": 16777217, "event_name": ["%1", "Car"]})")
                                        .arg(huge)
                                        .toUtf8()
                                        .constData()));
    QCOMPARE(camera.data(AlertRole::CamName).toString(), cut);
    QCOMPARE(camera.data(AlertRole::ShownCamName).toString(), cut);
    QCOMPARE(camera.data(AlertRole::EventNames).toStringList(), QStringList({cut, "Car"}));
    // Another device's event shows its paired camera from the store; its own name is cut too.
    QStandardItem other;
    FillAlertRow(
        &other,
        ParseJson(QStringLiteral(R"({"id": 2, "devType": 16, "camera_name": "%1"})").arg(huge).toUtf8().constData()));
    QCOMPARE(other.data(AlertRole::CamName).toString(), cut);
}

void TestAppLiveview::syncKeepsUnchangedRows()
{
    QStandardItemModel model;
    // The sync calls the maker when it needs a new row. The item is created without an owner and
    // belongs to the model once it is inserted.
    const AlertRowMaker maker = [](const Json::Value& record) {
        auto* item = new QStandardItem;
        FillAlertRow(item, record);
        return item;
    };
    SyncAlertRows(&model, QList<Json::Value>{Event(5), Event(4), Event(2)}, maker);
    QCOMPARE(RowIds(model), QList<int>({5, 4, 2}));
    QStandardItem* kept = model.item(1);
    // A mark that the maker does not set. It tells the kept item from a new one, even if a new one
    // happened to land at the same address.
    kept->setData(QStringLiteral("later"), 1000);
    // Events 5 and 2 are gone, 6 and 3 are new and 4 is in both lists. Its item has to survive in
    // the middle row while its neighbours change.
    SyncAlertRows(&model, QList<Json::Value>{Event(6), Event(4), Event(3)}, maker);
    QCOMPARE(RowIds(model), QList<int>({6, 4, 3}));
    QCOMPARE(model.item(1), kept);
    QCOMPARE(model.item(1)->data(1000).toString(), QStringLiteral("later"));
    // An empty list removes the rows that are left.
    SyncAlertRows(&model, QList<Json::Value>{}, maker);
    QCOMPARE(model.rowCount(), 0);
}

// The row starts as reason 1, recording, not archived. The first case repeats that, and the others
// change one field each, so a failure names the field that was not compared.
void TestAppLiveview::syncReplacesChangedRows_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("archived");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("same") << 1 << true << false << false;
    QTest::newRow("reason") << 3 << true << false << true;
    QTest::newRow("recording ended") << 1 << false << false << true;
    QTest::newRow("locked") << 1 << true << true << true;
}

void TestAppLiveview::syncReplacesChangedRows()
{
    QFETCH(int, reason);
    QFETCH(bool, recording);
    QFETCH(bool, archived);
    QFETCH(bool, replaced);
    QStandardItemModel model;
    const AlertRowMaker maker = [](const Json::Value& record) {
        auto* item = new QStandardItem;
        FillAlertRow(item, record);
        return item;
    };
    SyncAlertRows(&model, QList<Json::Value>{Event(7, 1, true, false)}, maker);
    QStandardItem* before = model.item(0);
    SyncAlertRows(&model, QList<Json::Value>{Event(7, reason, recording, archived)}, maker);
    // The old pointer is compared but not followed, since the model may have deleted the item by
    // now.
    QCOMPARE(model.item(0) != before, replaced);
    QCOMPARE(model.item(0)->data(AlertRole::Archived).toBool(), archived);
}

void TestAppLiveview::syncOfStoreRecords()
{
    // Store records carry the id beside their data.
    QStandardItemModel model;
    // The id is set on the record itself and left out of data. The rows still end up with 9 and 8,
    // so the sync has to bring the id over before the row is filled.
    RecordPtrList records;
    for (int id : {9, 8}) {
        RecordPtr record(new Record);
        record->id = std::to_string(id);
        record->data["reason"] = 1;
        records.append(record);
    }
    SyncAlertRows(&model, records, [](const Json::Value& record) {
        auto* item = new QStandardItem;
        FillAlertRow(item, record);
        return item;
    });
    QCOMPARE(RowIds(model), QList<int>({9, 8}));
}

// The class has no header, so an instance is handed out as a plain QObject. It has no parent, and
// the caller has to delete it.
QObject* NewTestAppLiveview()
{
    return new TestAppLiveview;
}
#include "TestAppLiveview.moc"
