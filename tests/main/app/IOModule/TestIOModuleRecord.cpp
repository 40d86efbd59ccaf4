/*
 * Checks how an I/O module's JSON record becomes roles on a list item, how status numbers become
 * text, category and busy flag, and how edited fields become the parameters of a save. RecordJson
 * turns literal text into the JSON values that most of the tests feed in, and results are read
 * back through item roles, return values or serialized JSON. Each test builds its own items or
 * fields, so none depends on another having run. No event loop or server reply is waited for: the
 * functions under test are called directly and checked on return.
 */
#include "dupfromtq/src/jsonutils.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Parse returns 0 on success. A malformed literal aborts the whole run through qFatal, so a typo
// in a fixture can't pass for a record with missing members.
Json::Value RecordJson(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}
} // namespace

// Qt Test runs the private slots in declaration order and pairs statusTextAndCategory with the
// slot of the same name ending in _data, so the two must be renamed together.
class TestIOModuleRecord : public QObject
{
    Q_OBJECT
private slots:
    void recordFillsRoles();
    void missingMembersTakeDefaults();
    void statusTextAndCategory_data();
    void statusTextAndCategory();
    void hostSortsByPaddedAddress();
    void saveKeepsModulesOwnEnabledFlag();
};

void TestIOModuleRecord::recordFillsRoles()
{
    QStandardItem item;
    // The two io_list entries give the port count of 2 checked below, and enable_ntp arrives as
    // the number 1 yet must read back as true.
    FillIOModuleItem(&item, RecordJson(R"({"id": 7, "name": "Dock IO", "vendor": "Advantech", "model": "ADAM-6050",
        "hostname": "127.0.0.9", "port": 502, "username": "root", "password": "pw", "enabled": true,
        "status": 1, "owner_hb_id": 2, "id_on_rec_server": 4, "enable_ntp": 1, "time_server": "ntp.local",
        "io_list": [{"name": "DI 1", "io_type": 3, "current_state": 1}, {"name": "DO 1", "io_type": 1}]})"));
    QCOMPARE(item.data(IOM_ROLE_STATUS).toInt(), 1);
    QCOMPARE(item.data(IOM_ROLE_NAME).toString(), QStringLiteral("Dock IO"));
    QCOMPARE(item.data(IOM_ROLE_PORT_COUNT).toInt(), 2);
    QCOMPARE(item.data(IOM_ROLE_PORT).toInt(), 502);
    QCOMPARE(item.data(IOM_ROLE_OWNER_HB_ID).toInt(), 2);
    QCOMPARE(item.data(IOM_ROLE_ID_ON_REC_SERVER).toInt(), 4);
    QCOMPARE(item.data(IOM_ROLE_ENABLED).toBool(), true);
    QCOMPARE(item.data(IOM_ROLE_NTP_ENABLED).toBool(), true);
    QCOMPARE(item.data(IOM_ROLE_TIME_SERVER).toString(), QStringLiteral("ntp.local"));
    // The sort name is the lower-cased name, so sorting by it ignores case; creation order is
    // sorted by the id, here 7.
    QCOMPARE(item.data(IOM_ROLE_SORT_NAME).toString(), QStringLiteral("dock io"));
    QCOMPARE(item.data(IOM_ROLE_SORT_CREATION).toInt(), 7);
    const QVariantList ports = item.data(IOM_ROLE_PORT_LIST).toList();
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports[0].toMap().value("name").toString(), QStringLiteral("DI 1"));
    QCOMPARE(ports[1].toMap().value("io_type").toInt(), 1);
}

void TestIOModuleRecord::missingMembersTakeDefaults()
{
    QStandardItem item;
    // Set before the fill, so that the later check shows the flag survived it.
    item.setData(true, IOM_ROLE_EXPANDED);
    // Wrong kinds count as absent.
    FillIOModuleItem(&item, RecordJson(R"({"id": 3, "name": 5, "port": "80", "enabled": "yes"})"));
    // With no status in the record the module counts as disconnected, status 3, rather than as
    // normal or as 0.
    QCOMPARE(item.data(IOM_ROLE_STATUS).toInt(), int(IOM_STATUS_DISCONNECTED));
    QCOMPARE(IOModuleStatusCategory(item.data(IOM_ROLE_STATUS).toInt()), 3);
    QCOMPARE(item.data(IOM_ROLE_PORT_COUNT).toInt(), 0);
    QVERIFY(item.data(IOM_ROLE_PORT_LIST).toList().isEmpty());
    QCOMPARE(item.data(IOM_ROLE_NAME).toString(), QString());
    // The string "80" is not converted to a number: the port falls back to 0.
    QCOMPARE(item.data(IOM_ROLE_PORT).toInt(), 0);
    QCOMPARE(item.data(IOM_ROLE_ENABLED).toBool(), false);
    // The list's own flag is not the record's to change.
    QCOMPARE(item.data(IOM_ROLE_EXPANDED).toBool(), true);
    // A record that is not an object at all fills defaults without failing.
    FillIOModuleItem(&item, Json::Value("not a module"));
    // The item still held id 3 from the first fill, so 0 proves that a refill overwrites old
    // values instead of leaving them.
    QCOMPARE(item.data(IOM_ROLE_ID).toInt(), 0);
}

// Text and category are separate mappings: 3 and 15 both read "Disconnected", but 3 has its own
// category while 15 falls into 12, the one shared by statuses without their own. An unlisted value
// such as 42 also lands in 12 and shows its number in the text.
void TestIOModuleRecord::statusTextAndCategory_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("busy");
    QTest::newRow("normal") << 1 << "Normal" << 1 << false;
    QTest::newRow("deleted listed with others") << 2 << "Deleted" << 12 << false;
    QTest::newRow("disconnected") << 3 << "Disconnected" << 3 << false;
    QTest::newRow("disabled") << 7 << "Disabled" << 7 << false;
    QTest::newRow("activating spins") << 9 << "Activating" << 12 << true;
    QTest::newRow("server out of reach shows unknown") << 10 << "Unknown" << 12 << false;
    QTest::newRow("stopping spins") << 14 << "Stopping" << 12 << true;
    QTest::newRow("15 reads disconnected, listed with others") << 15 << "Disconnected" << 12 << false;
    QTest::newRow("18 reads disconnected, listed with others") << 18 << "Disconnected" << 12 << false;
    QTest::newRow("unknown value") << 42 << "Status error 42" << 12 << false;
}

void TestIOModuleRecord::statusTextAndCategory()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, category);
    QFETCH(bool, busy);
    QCOMPARE(IOModuleStatusText(status), text);
    QCOMPARE(IOModuleStatusCategory(status), category);
    QCOMPARE(IsIOModuleStatusBusy(status), busy);
}

void TestIOModuleRecord::hostSortsByPaddedAddress()
{
    QStandardItemModel model;
    for (const char* host : {"10.0.0.5", "9.0.0.1", "10.0.0.10"}) {
        auto* item = new QStandardItem;
        Json::Value record(Json::objectValue);
        record["hostname"] = host;
        FillIOModuleItem(item, record);
        // The model takes ownership of the item here, so nothing deletes it by hand.
        model.appendRow(item);
    }
    model.setSortRole(IOM_ROLE_SORT_HOST);
    model.sort(0);
    QStringList order;
    for (int row = 0; row < model.rowCount(); ++row)
        order << model.item(row)->data(IOM_ROLE_HOST).toString();
    QCOMPARE(order, (QStringList{"9.0.0.1", "10.0.0.5", "10.0.0.10"}));
}

void TestIOModuleRecord::saveKeepsModulesOwnEnabledFlag()
{
    IOModuleSaveFields fields;
    fields.id = 7;
    fields.name = QStringLiteral("Dock IO");
    fields.ip = QStringLiteral("127.0.0.9");
    fields.port = 502;
    fields.vendor = QStringLiteral("Advantech");
    fields.model = QStringLiteral("ADAM-6050");
    fields.userName = QStringLiteral("root");
    fields.passWord = QStringLiteral("pw");
    // False here must come out as false: the flag is passed on as the module has it.
    fields.enabled = false;
    fields.dioData = RecordJson(R"([{"idx": 0, "name": "DI 1"}])");
    fields.camPairing = RecordJson(R"({"pairing": []})");
    fields.ntpEnable = true;
    fields.timeServer = QStringLiteral("ntp.local");
    const Json::Value params = BuildIOModuleSaveParams(fields);
    // ownerHbId, status and actFromHost are not set above, so their 0, 0 and false have to come
    // from defaults.
    const Json::Value expected =
        RecordJson(R"({"ownerHbId": 0, "id": 7, "name": "Dock IO", "ip": "127.0.0.9", "port": 502,
        "vendor": "Advantech", "model": "ADAM-6050", "userName": "root", "passWord": "pw", "enabled": false,
        "status": 0, "DIOdata": [{"idx": 0, "name": "DI 1"}], "CamPairing": {"pairing": []},
        "actFromHost": false, "ntpEnable": true, "timeServer": "ntp.local"})");
    // Comparing the serialized text makes a missing or extra member fail too. JsonCpp keeps object
    // members sorted by name, so the order they are written in above doesn't matter.
    QCOMPARE(QString::fromStdString(JsonToString(params, true)), QString::fromStdString(JsonToString(expected, true)));
}

// The class is visible only in this source file, so other code creates the test through this
// function; the object has no parent, and the caller must delete it.
QObject* NewTestIOModuleRecord()
{
    return new TestIOModuleRecord;
}

#include "TestIOModuleRecord.moc"
