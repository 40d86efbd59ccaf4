// The POS device record: the device list's roles per key with their fallbacks, the record of
// a new device and the keys the pages write.
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"

#include <QStandardItem>
#include <QtTest>

namespace {
// A fixture that doesn't parse ends the whole run through qFatal. Otherwise a typo in a record
// would look like a record with absent keys, and the fallback tests could pass for the wrong
// reason.
Json::Value RecordJson(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture");
    return value;
}
} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the rows for the slot of the same
// name without the suffix, so both have to be renamed together.
class TestPosDeviceRecord : public QObject
{
    Q_OBJECT
private slots:
    void rolesFromRecord_data();
    void rolesFromRecord();
    void absentKeysFillFallbacks();
    void unreadableMembersMarkTheDevice_data();
    void unreadableMembersMarkTheDevice();
    void newDeviceRecord();
    void portTextAndField_data();
    void portTextAndField();
    void pairingOffSendsNoCamera();
    void definitionOnlyForTcpAndSerial();
    void storeEntryKeepsRuleAndSettings();
};

// One role is checked per row. The local record carries values that differ from the fallbacks
// where possible, so that a key that was not read shows up as a wrong value.
void TestPosDeviceRecord::rolesFromRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    const QString local = R"({"hb_id": 0, "id": 7, "id_on_rec_server": 3, "name": "Till 7", "port": 9100,
        "connector": 1, "baudrate": 19200, "databits": 7, "stopbits": 2, "paritycheck": 1, "flowcontrol": 2,
        "encoding": "BIG5", "status": 1, "enable": false, "trans_source": 2, "host": "10.0.0.9",
        "pairedcam_enable": true, "pairedcam_id": 12, "pairedcam_stream": 2, "osd_fontsize": 16,
        "omit_segments": "6", "osd_keep_seconds": 30, "osd_clear_trigger": 2, "osd_clear_trigger_text": "CLR",
        "pos_parsing_rule": {"begin": {"pattern": "B", "match_type": 1}}})";
    const QString remote = R"({"hb_id": 4, "id": 70, "id_on_rec_server": 3})";
    // With hb_id 0 the role takes id, here 7, and ignores the 3 in id_on_rec_server. The next row
    // has hb_id 4 and gets the 3, not its id 70.
    QTest::newRow("local server: role 265 holds id") << local << int(POS_ROLE_ID_ON_REC_SERVER) << QVariant(7);
    QTest::newRow("recording server: role 265 its own id") << remote << int(POS_ROLE_ID_ON_REC_SERVER) << QVariant(3);
    QTest::newRow("port read as int") << local << int(POS_ROLE_PORT) << QVariant(9100);
    QTest::newRow("serial") << local << int(POS_ROLE_BAUDRATE) << QVariant(19200);
    QTest::newRow("flow control") << local << int(POS_ROLE_FLOWCONTROL) << QVariant(2);
    // The fallback for this key is true, so false can only come from the record.
    QTest::newRow("enable false kept") << local << int(POS_ROLE_ENABLE) << QVariant(false);
    QTest::newRow("status") << local << int(POS_ROLE_STATUS) << QVariant(1);
    QTest::newRow("omit segments as text") << local << int(POS_ROLE_OMIT_SEGMENTS) << QVariant(QStringLiteral("6"));
    QTest::newRow("clear trigger text") << local << int(POS_ROLE_OSD_CLEAR_TRIGGER_TEXT)
                                        << QVariant(QStringLiteral("CLR"));
    // The rule is stored as JSON text without spaces and with sorted keys: match_type comes before
    // pattern although the fixture has them the other way round.
    QTest::newRow("rule as compact text") << local << int(POS_ROLE_PARSING_RULE)
                                          << QVariant(QStringLiteral(R"({"begin":{"match_type":1,"pattern":"B"}})"));
    // Text is not converted to a number: "9100" gives 0, the same as no port at all.
    QTest::newRow("port as string counts as absent") << R"({"port": "9100"})" << int(POS_ROLE_PORT) << QVariant(0);
    // A flag may also come as a number; 0 gives false, where an ignored value would give the
    // fallback true.
    QTest::newRow("enable as int") << R"({"enable": 0})" << int(POS_ROLE_ENABLE) << QVariant(false);
}

void TestPosDeviceRecord::rolesFromRecord()
{
    QFETCH(QString, record);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QStandardItem item;
    FillPosDeviceItem(&item, RecordJson(record));
    QCOMPARE(item.data(role), value);
}

// An empty record must still set usable values, since the page reads these roles without knowing
// which keys were sent. The fallbacks are not those of NewPosDeviceRecord: the font size is 12
// here and 14 there.
void TestPosDeviceRecord::absentKeysFillFallbacks()
{
    QStandardItem item;
    FillPosDeviceItem(&item, RecordJson("{}"));
    QCOMPARE(item.data(POS_ROLE_BAUDRATE).toInt(), 9600);
    QCOMPARE(item.data(POS_ROLE_DATABITS).toInt(), 0); // no entry: the page leaves it unselected
    QCOMPARE(item.data(POS_ROLE_STOPBITS).toInt(), 0);
    QCOMPARE(item.data(POS_ROLE_ENABLE).toBool(), true);
    QCOMPARE(item.data(POS_ROLE_OSD_ENABLE).toBool(), true);
    QCOMPARE(item.data(POS_ROLE_OSD_FONTSIZE).toInt(), 12);
    QCOMPARE(item.data(POS_ROLE_OSD_FONTCOLOR).toString(), QString());
    // Kept as text, like the value read from a record.
    QCOMPARE(item.data(POS_ROLE_OMIT_SEGMENTS).toString(), QStringLiteral("0"));
    QCOMPARE(item.data(POS_ROLE_OSD_KEEP_SECONDS).toInt(), 10);
    QCOMPARE(item.data(POS_ROLE_PAIREDCAM_ENABLE).toBool(), false);
    QCOMPARE(item.data(POS_ROLE_PARSING_RULE).toString(), QString());
    // There is nothing to compare for a null item; the call passes by returning without a crash.
    FillPosDeviceItem(nullptr, RecordJson("{}"));
    QStandardItem fromArray;
    // A record that is an array instead of an object has no keys to read and gets the same
    // fallbacks.
    FillPosDeviceItem(&fromArray, RecordJson("[1]"));
    QCOMPARE(fromArray.data(POS_ROLE_BAUDRATE).toInt(), 9600);
}

// Separates a key that is left out, which is fine, from one that is present but can't be read as
// its type, which marks the device. The value role alone can't tell them apart: a port sent as
// "9100" reads as 0 just like an absent one.
void TestPosDeviceRecord::unreadableMembersMarkTheDevice_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("well formed") << R"({"id": 7, "name": "Till 7", "port": 9100, "enable": true,
        "omit_segments": "6", "pos_parsing_rule": {}})"
                                 << false;
    QTest::newRow("members left out") << "{}" << false;
    // Numbers are accepted for flags, so this is no type error, unlike the flag given as text
    // further down.
    QTest::newRow("flag as a number") << R"({"enable": 0})" << false;
    // The editor sends these back: read as their defaults, they would replace the device's.
    QTest::newRow("port as text") << R"({"port": "9100"})" << true;
    QTest::newRow("name a number") << R"({"name": 7})" << true;
    // The largest 32-bit int is 2147483647, so this is a number but not one the role can hold.
    QTest::newRow("baud rate past the int range") << R"({"baudrate": 3000000000})" << true;
    QTest::newRow("flag as text") << R"({"pairedcam_enable": "true"})" << true;
    QTest::newRow("rule no object") << R"({"pos_parsing_rule": "B"})" << true;
}

void TestPosDeviceRecord::unreadableMembersMarkTheDevice()
{
    QFETCH(QString, record);
    QFETCH(bool, unreadable);
    QStandardItem item;
    FillPosDeviceItem(&item, RecordJson(record));
    QCOMPARE(item.data(POS_ROLE_UNREADABLE).toBool(), unreadable);
}

// The defaults passed to the getters differ from the expected values, for example -1 against an id
// of 0, so a key missing from the record fails the comparison instead of passing by its default.
void TestPosDeviceRecord::newDeviceRecord()
{
    const Json::Value record = NewPosDeviceRecord(3);
    QCOMPARE(GetJsonInt(record, "hb_id", -1), 3);
    QCOMPARE(GetJsonInt(record, "id", -1), 0);
    QCOMPARE(GetJsonInt(record, "status", -1), 5);
    QCOMPARE(GetJsonBool(record, "enable", false), true);
    // The port is written as text here, while the device list delivers it as a number.
    QCOMPARE(GetJsonString(record, "port", ""), std::string("0"));
    QCOMPARE(GetJsonString(record, "encoding", ""), std::string("UTF-8"));
    QCOMPARE(GetJsonBool(record, "pairedcam_enable", false), true);
    QCOMPARE(GetJsonString(record, "osd_fontcolor", ""), std::string("#00FF00"));
    QCOMPARE(GetJsonInt(record, "osd_bg_trans", -1), 100);
    QCOMPARE(GetJsonInt(record, "osd_fontsize", -1), 14);
    // These keys must be absent, not just empty. The key is passed as the message too, so a
    // failure names it.
    for (const char* notSent : {"id_on_rec_server", "osd_enable", "omit_segments", "osd_keep_seconds"})
        QVERIFY2(!record.isMember(notSent), notSent);
}

// Whatever the field holds, a number in text form is sent: blank or unusable input becomes "0",
// and surrounding spaces are dropped.
void TestPosDeviceRecord::portTextAndField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("sent");
    QTest::newRow("blank sends 0") << ""
                                   << "0";
    QTest::newRow("digits") << "9100"
                            << "9100";
    QTest::newRow("spaces trimmed") << " 80 "
                                    << "80";
    QTest::newRow("not a number") << "x1"
                                  << "0";
}

void TestPosDeviceRecord::portTextAndField()
{
    QFETCH(QString, field);
    QTEST(PosPortText(field), "sent");
    // The reverse direction: port 0 shows as a blank field, and a blank field is sent as "0"
    // again, so an unset port survives loading and saving.
    QCOMPARE(PosPortField(0), QString());
    QCOMPARE(PosPortField(9100), QStringLiteral("9100"));
}

// With pairing off the camera and stream passed in are ignored: 12 and 2 become 0 and 1. Turning
// it on for the same record afterwards must overwrite both keys.
void TestPosDeviceRecord::pairingOffSendsNoCamera()
{
    Json::Value record(Json::objectValue);
    SetPosPairing(record, false, 12, 2);
    QCOMPARE(GetJsonInt(record, "pairedcam_id", -1), 0);
    QCOMPARE(GetJsonInt(record, "pairedcam_stream", -1), 1);
    SetPosPairing(record, true, 12, 2);
    QCOMPARE(GetJsonInt(record, "pairedcam_id", -1), 12);
    QCOMPARE(GetJsonInt(record, "pairedcam_stream", -1), 2);
}

// The web API connector is the one of the three without a data definition.
void TestPosDeviceRecord::definitionOnlyForTcpAndSerial()
{
    QVERIFY(PosHasDataDefinition(POS_CONNECTOR_TCP));
    QVERIFY(PosHasDataDefinition(POS_CONNECTOR_SERIAL));
    QVERIFY(!PosHasDataDefinition(POS_CONNECTOR_WEBAPI));
}

// Here the record is read into the store's PosDeviceInfo instead of item roles. The rule becomes a
// parsed object that can be queried, and omit_segments turns from the text "5" into the number 5.
void TestPosDeviceRecord::storeEntryKeepsRuleAndSettings()
{
    PosDeviceInfo device;
    FillPosDevice(device, RecordJson(R"({"hb_id": 2, "id": 9, "id_on_rec_server": 4,
        "pos_parsing_rule": {"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}},
        "osd_bg_trans": 30, "omit_segments": "5"})"));
    QVERIFY(device.parsingRule.IsValid());
    QCOMPARE(device.parsingRule.GetBegin().pattern, QStringLiteral("B"));
    QCOMPARE(device.osdInfo.transparency, 30);
    QCOMPARE(device.osdInfo.omitSegments, 5);
    QCOMPARE(device.osdInfo.fontColor, QStringLiteral("#FFFFFF")); // absent: the reader's default
    // A default-constructed message info is green and fully transparent at 100. The white above
    // therefore comes from reading a record without the key, and the two defaults must not be
    // merged.
    QCOMPARE(TransOsdMsgInfo().fontColor, QStringLiteral("#00FF00"));
    QCOMPARE(TransOsdMsgInfo().transparency, 100);
    QCOMPARE(device.idOnRecServer, 4);
}

// The class is local to this source file, so a runner gets an instance through this function. The
// object has no parent and belongs to the caller.
QObject* NewTestPosDeviceRecord()
{
    return new TestPosDeviceRecord;
}
#include "TestPosDeviceRecord.moc"
