// The door records as item data: role tables, typed helpers on door lists, status tables
// and the getters' lifetime.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Door/DoorRecords.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
Json::Value JsonOf(const char* text)
{
    Json::Value value;
    Parse(std::string(text), value, false);
    return value;
}

const char* const kController = R"({"id": 3, "name": "Entrance", "host": "10.0.0.5", "port": 8080,
    "model": "A1001", "mac_addr": "00:40", "status": 1, "username": "root",
    "door": [{"id": 11, "name": "Front", "token": "t1", "status": 4, "enable_cam": true, "cam_id": 5,
              "cam_hb_id": 2,
              "auth_profile_schedule": [{"schedule": "x", "custom_auth": "never"},
                                        {"direction": 1, "schedule": "111", "custom_auth": "0,2"},
                                        {"direction": 1, "schedule": "222", "custom_auth": "3"}]},
             {"name": "No id", "token": "t2"}],
    "idpoint": [{"type": 1, "door_token": "t1", "direction": 0},
                {"type": 0, "door_token": "t1", "direction": 1},
                {"door_token": "t2"}]})";
} // namespace

class TestDoorRecords : public QObject
{
    Q_OBJECT
private slots:
    void controllerItemHasEveryRole();
    void doorListHelpers_data();
    void doorListHelpers();
    void authEntryByDirection();
    void readerIdPoints_data();
    void readerIdPoints();
    void doorStatus_data();
    void doorStatus();
    void accessRuleStatus_data();
    void accessRuleStatus();
    void gettersOutliveTheirRecord();
    void cardholderKeyValueList();
};

void TestDoorRecords::controllerItemHasEveryRole()
{
    QStandardItemModel model;
    model.appendRow(DoorController::CreateItem(JsonOf(kController)));
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(DoorController::GetId(index), 3);
    QCOMPARE(DoorController::GetName(index), QStringLiteral("Entrance"));
    QCOMPARE(DoorController::GetHost(index), QStringLiteral("10.0.0.5"));
    QCOMPARE(DoorController::GetPort(index), 8080);
    QCOMPARE(DoorController::GetStatus(index), 1);
    QCOMPARE(DoorController::GetUsername(index), QStringLiteral("root"));
    QCOMPARE(DoorController::GetDoorCount(index), 2);
    QCOMPARE(DoorController::GetIdPoints(index).size(), 3);
    QCOMPARE(index.data(DoorController::ROLE_MODEL).toString(), QStringLiteral("A1001"));
    // A record without doors: an empty list, and no data in the door role.
    model.appendRow(DoorController::CreateItem(JsonOf(R"({"id": 4})")));
    const QModelIndex bare = model.index(1, 0);
    QCOMPARE(DoorController::GetDoorCount(bare), 0);
    QVERIFY(!bare.data(DoorController::ROLE_DOOR).isValid());
    QCOMPARE(DoorController::Door::GetName(bare, 0), QString());
}

void TestDoorRecords::doorListHelpers_data()
{
    QTest::addColumn<int>("door");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cam");
    QTest::addColumn<int>("camId");
    QTest::addColumn<int>("camHbId");
    QTest::addColumn<bool>("hasId");
    QTest::newRow("first") << 0 << 11 << "Front" << true << 5 << 2 << true;
    QTest::newRow("no id") << 1 << 0 << "No id" << false << 0 << 0 << false;
    QTest::newRow("past the end") << 2 << 0 << "" << false << 0 << 0 << false;
    QTest::newRow("negative") << -1 << 0 << "" << false << 0 << 0 << false;
}

void TestDoorRecords::doorListHelpers()
{
    QFETCH(int, door);
    const QVariantList doors = DoorController::MakeGetter(JsonOf(kController))(DoorController::ROLE_DOOR).toList();
    QTEST(DoorController::Door::GetId(doors, door), "id");
    QTEST(DoorController::Door::GetName(doors, door), "name");
    QTEST(DoorController::Door::IsCamEnabled(doors, door), "cam");
    QTEST(DoorController::Door::GetCamId(doors, door), "camId");
    QTEST(DoorController::Door::GetCamHbId(doors, door), "camHbId");
    QTEST(DoorController::Door::HasId(doors, door), "hasId");
}

void TestDoorRecords::authEntryByDirection()
{
    const QVariantList doors = DoorController::MakeGetter(JsonOf(kController))(DoorController::ROLE_DOOR).toList();
    // The first entry of the direction counts; one without direction matches none.
    QCOMPARE(DoorController::Door::GetCustomAuth(doors, 0, 1), QStringLiteral("0,2"));
    QCOMPARE(DoorController::Door::GetSchedule(doors, 0, 1), QStringLiteral("111"));
    QCOMPARE(DoorController::Door::GetCustomAuth(doors, 0, 0), QString());
    QVERIFY(!DoorController::Door::HasSchedule(doors, 0, 0));
    QVERIFY(DoorController::Door::HasSchedule(doors, 0, 1));
    QCOMPARE(DoorController::Door::GetCustomAuth(doors, 0, -1), QStringLiteral("never"));
}

void TestDoorRecords::readerIdPoints_data()
{
    QTest::addColumn<int>("door");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("reader");
    QTest::newRow("REX in the right direction does not count") << 0 << 0 << false;
    QTest::newRow("reader exit") << 0 << 1 << true;
    QTest::newRow("no type, no direction: reader in") << 1 << 0 << true;
    QTest::newRow("no type, no direction: not out") << 1 << 1 << false;
    QTest::newRow("no door") << 5 << 0 << false;
}

void TestDoorRecords::readerIdPoints()
{
    QFETCH(int, door);
    QFETCH(int, direction);
    const auto getter = DoorController::MakeGetter(JsonOf(kController));
    const QVariantList doors = getter(DoorController::ROLE_DOOR).toList();
    const QVariantList points = getter(DoorController::ROLE_IDPOINT).toList();
    QTEST(DoorController::Door::HasReaderIdPoint(doors, points, door, direction), "reader");
}

void TestDoorRecords::doorStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("device");
    QTest::newRow("unknown 0") << 0 << 8;
    QTest::newRow("normal") << 0x1 << 1;
    QTest::newRow("fault") << 0x4000 << 1;
    QTest::newRow("disconnected") << 0x8000 << 3;
    QTest::newRow("disabled") << 0x10000 << 7;
    QTest::newRow("incompatible") << 0x20000 << 3;
    QTest::newRow("two bits") << 0x6 << 0;
    QTest::newRow("three") << 3 << 0;
    QTest::newRow("beyond") << 0x40000 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestDoorRecords::doorStatus()
{
    QFETCH(int, status);
    QTEST(DoorController::Door::ToDeviceStatus(status), "device");
    // Every value has a text; a value that is no single known bit reads "Unknown".
    QVERIFY(!DoorController::Door::GetStatusText(status).isEmpty());
    if (DoorController::Door::ToDeviceStatus(status) == 0)
        QCOMPARE(DoorController::Door::GetStatusText(status), DoorController::Door::GetStatusText(0));
}

void TestDoorRecords::accessRuleStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("color");
    QTest::newRow("normal") << "normal" << true << "#36434d";
    QTest::newRow("expired") << "expired" << true << "#fa4b4b";
    QTest::newRow("capital") << "Normal" << false << "#fa4b4b";
    QTest::newRow("other") << "pending" << false << "#fa4b4b";
}

void TestDoorRecords::accessRuleStatus()
{
    QFETCH(QString, status);
    QTEST(!DoorAccessRule::GetStatusText(status).isEmpty(), "hasText");
    QTEST(DoorAccessRule::GetStatusColor(status).name(), "color");
}

void TestDoorRecords::gettersOutliveTheirRecord()
{
    // Each getter reads its own copy: the record may be changed or destroyed after.
    auto record = std::make_unique<Json::Value>(JsonOf(R"({"id": 7, "name": "Alice", "photo_name": "a.jpg"})"));
    const auto cardholder = DoorCardholder::MakeGetter(*record);
    const auto rule = DoorAccessRule::MakeGetter(*record);
    (*record)["name"] = "Bob";
    record.reset();
    QCOMPARE(cardholder(DoorCardholder::ROLE_NAME).toString(), QStringLiteral("Alice"));
    QCOMPARE(cardholder(DoorCardholder::ROLE_PHOTO_NAME).toString(), QStringLiteral("a.jpg"));
    QCOMPARE(rule(DoorAccessRule::ROLE_NAME).toString(), QStringLiteral("Alice"));
    QVERIFY(!cardholder(DoorCardholder::ITEM_ROLES(300)).isValid());
    QVERIFY(!cardholder(DoorCardholder::ROLE_PIN).isValid());
}

void TestDoorRecords::cardholderKeyValueList()
{
    const auto list = DoorCardholder::ToKeyValueList(
        {{DoorCardholder::ROLE_PIN, 1}, {DoorCardholder::ITEM_ROLES(400), 2}, {DoorCardholder::ROLE_PIN, 3}});
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).first, std::string("pin"));
    QCOMPARE(list.at(1).first, std::string());
    QCOMPARE(list.at(2).second.toInt(), 3);
    const auto map = DoorCardholder::ToRoleMap(JsonOf(R"({"id": 1})"));
    QCOMPARE(map.size(), 28);
    QVERIFY(!map.value(DoorCardholder::ROLE_PHOTO_NAME).isValid());
}

QObject* NewTestDoorRecords()
{
    return new TestDoorRecords;
}

#include "TestDoorRecords.moc"
