// How the camera window turns list records into rows and a category entry plus the filter
// into list parameters: roles from records, sort keys, the entry restrictions and their
// conflicts with the filter, entry membership for pushes, and the entry orders.
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
#include "lib/Utils/DisplayText.h"
#include "../CameraTestSupport.h"

#include <QStandardItem>
#include <QtTest>
#include <algorithm>

namespace {
Json::Value J(const char* text)
{
    return CameraTest::Parse(QByteArray(text));
}
} // namespace

class TestCamListRows : public QObject
{
    Q_OBJECT
private slots:
    void recordToRoles_data();
    void recordToRoles();
    void creationSortKey_data();
    void creationSortKey();
    void listParams_data();
    void listParams();
    void recordInEntry_data();
    void recordInEntry();
    void entryOrder_data();
    void entryOrder();
    void snapshotPathKeptUnlessAddressChanges();
    void hugeNameKeptCut();
};

void TestCamListRows::recordToRoles_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    const QByteArray normal = R"({"id": 12, "name": "Gate", "vendor": "Axan", "model": "Q1", "host": "10.0.0.5",
        "port": 554, "type": 3, "audioType": 4, "ownerHbId": 2, "camStatus": 1, "status_flags": 0,
        "stm_info": [{"resolution": "1920x1080", "fps": 30}, {"resolution": "640x480", "fps": 0}],
        "is_rotated_by_space": true, "rotation_by_space": 500, "is_rotated_by_date": false, "deviceType": 129})";
    QTest::newRow("id") << normal << int(CAM_ROLE_ID) << QVariant(12);
    QTest::newRow("model text") << normal << int(CAM_ROLE_MODEL_TEXT) << QVariant("Axan Q1");
    QTest::newRow("codec") << normal << int(CAM_ROLE_VIDEO_TEXT) << QVariant("H.264");
    QTest::newRow("audio") << normal << int(CAM_ROLE_AUDIO_TEXT) << QVariant("AAC");
    QTest::newRow("resolution 0") << normal << int(CAM_ROLE_RESOLUTION_0) << QVariant("1920x1080");
    QTest::newRow("fps 0") << normal << int(CAM_ROLE_FPS_0) << QVariant("30");
    QTest::newRow("fps 0 reads same as camera")
        << normal << int(CAM_ROLE_FPS_0 + 1) << QVariant("(Same with camera setting)");
    QTest::newRow("rotation") << normal << int(CAM_ROLE_ROTATION_TEXT) << QVariant("500 (GB) / -- (days)");
    QTest::newRow("ip key") << normal << int(CAM_ROLE_SORT_IP) << QVariant("010.000.000.005:554");
    QTest::newRow("device type") << normal << int(CAM_ROLE_DEVICE_TYPE) << QVariant(129);
    const QByteArray unknown = R"({"id": 3, "vendor": "Axan", "model": "Q1", "type": 3, "audioType": 1,
        "status_flags": 1, "stm_info": [{"resolution": "1920x1080", "fps": 30}]})";
    QTest::newRow("unknown model") << unknown << int(CAM_ROLE_MODEL_TEXT) << QVariant("Unknown");
    QTest::newRow("unknown codec") << unknown << int(CAM_ROLE_VIDEO_TEXT) << QVariant("Unknown");
    QTest::newRow("unknown audio") << unknown << int(CAM_ROLE_AUDIO_TEXT) << QVariant("Unknown");
    QTest::newRow("unknown resolution") << unknown << int(CAM_ROLE_RESOLUTION_0) << QVariant("Unknown");
    QTest::newRow("unknown fps") << unknown << int(CAM_ROLE_FPS_0) << QVariant("Unknown");
    const QByteArray bare = R"({"id": 4, "host": "cam.example", "name": "ÄBC"})";
    QTest::newRow("port defaults to 80") << bare << int(CAM_ROLE_PORT) << QVariant(80);
    QTest::newRow("ip key of a host name") << bare << int(CAM_ROLE_SORT_IP) << QVariant("cam.example:80");
    QTest::newRow("no vendor or model") << bare << int(CAM_ROLE_MODEL_TEXT) << QVariant("Unknown");
    QTest::newRow("device type defaults to 1") << bare << int(CAM_ROLE_DEVICE_TYPE) << QVariant(1);
    QTest::newRow("name key case-folded") << bare << int(CAM_ROLE_SORT_NAME) << QVariant("äbc");
    QTest::newRow("no rotation") << bare << int(CAM_ROLE_ROTATION_TEXT) << QVariant("-- (GB) / -- (days)");
    const QByteArray user = R"({"id": 5, "vendor": "User", "model": "Define", "stm_info": [{"fps": 15}]})";
    QTest::newRow("user-defined model") << user << int(CAM_ROLE_MODEL_TEXT) << QVariant("User Define");
    QTest::newRow("user-defined fps") << user << int(CAM_ROLE_FPS_0) << QVariant("(Same with camera setting)");
    const QByteArray odd = R"({"id": "8", "port": "8080", "camStatus": [1], "audioType": 9, "enabled": "true"})";
    QTest::newRow("numeric text id") << odd << int(CAM_ROLE_ID) << QVariant(8);
    QTest::newRow("numeric text port") << odd << int(CAM_ROLE_PORT) << QVariant(8080);
    QTest::newRow("array status reads 0") << odd << int(CAM_ROLE_STATUS) << QVariant(0);
    QTest::newRow("unknown audio type is empty") << odd << int(CAM_ROLE_AUDIO_TEXT) << QVariant(QString());
    QTest::newRow("enabled text") << odd << int(CAM_ROLE_ENABLED) << QVariant(true);
}

void TestCamListRows::recordToRoles()
{
    QFETCH(QByteArray, record);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QStandardItem item;
    FillCamItem(&item, CameraTest::Parse(record), CAM_ROLE_SORT_CREATION, 0);
    QCOMPARE(item.data(role).toString(), expected.toString());
}

void TestCamListRows::creationSortKey_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascending") << 1 << 1 << 0 << "00001-0-00000042";
    QTest::newRow("ascending deleted") << 1 << 2 << 0 << "00001-1-00000042";
    QTest::newRow("descending") << 1 << 1 << 1 << "99998-1-00000042";
    QTest::newRow("descending deleted") << 1 << 2 << 1 << "99998-0-00000042";
}

void TestCamListRows::creationSortKey()
{
    QFETCH(int, server);
    QFETCH(int, status);
    QFETCH(int, order);
    QFETCH(QString, expected);
    QCOMPARE(MakeCreationSortKey(server, status, 42, CAM_ROLE_SORT_CREATION, order), expected);
    // Another sort role keeps the ascending form.
    if (order == 1)
        QCOMPARE(MakeCreationSortKey(server, status, 42, CAM_ROLE_SORT_NAME, order).left(5),
                 QString::number(server).rightJustified(5, '0'));
}

void TestCamListRows::listParams_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("sortRole");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("conflict");
    const QByteArray none = "{}";
    QTest::newRow("no entry") << none << QByteArray("null") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
                              << QByteArray(R"({"start":0,"limit":50,"sortInfo":"id,asc"})") << false;
    QTest::newRow("all cameras adds nothing")
        << none << QByteArray(R"({"category":"cam_status","id":"a","entry":"-1"})") << 2 << int(CAM_ROLE_SORT_NAME) << 1
        << QByteArray(R"({"start":100,"limit":50,"sortInfo":"name,desc"})") << false;
    QTest::newRow("status entry")
        << none << QByteArray(R"({"category":"cam_status","id":"s1","entry":"1"})") << 0 << int(CAM_ROLE_SORT_IP) << 0
        << QByteArray(R"({"blStatusChecked":true,"camStatus":1,"start":0,"limit":50,"sortInfo":"ip,asc"})") << false;
    QTest::newRow("status entry against a filtered status")
        << QByteArray(R"({"blStatusChecked":true,"camStatus":3})")
        << QByteArray(R"({"category":"cam_status","id":"s1","entry":"1"})") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
        << QByteArray(R"({"blStatusChecked":true,"camStatus":19,"start":0,"limit":50,"sortInfo":"id,asc"})") << true;
    QTest::newRow("group entry against another group")
        << QByteArray(R"({"blGroupChecked":true,"groupId":4})")
        << QByteArray(R"({"category":"cam_group","id":"7","entry":"7"})") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
        << QByteArray(R"({"blGroupChecked":true,"groupId":7,"start":0,"limit":50,"sortInfo":"id,asc"})") << true;
    QTest::newRow("device entry")
        << QByteArray(R"({"blCameraTypeChecked":false,"cameraType":4})")
        << QByteArray(R"({"category":"cam_device","id":"d","entry":"128"})") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
        << QByteArray(R"({"blCameraTypeChecked":true,"cameraType":128,"blDeviceTypeChecked":true,"start":0,)"
                      R"("limit":50,"sortInfo":"id,asc"})")
        << false;
    QTest::newRow("brand entry against another vendor")
        << QByteArray(R"({"blVendorChecked":true,"vendor":"Axan"})")
        << QByteArray(R"({"category":"cam_brand","id":"b","entry":"Brio"})") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
        << QByteArray(R"({"blVendorChecked":true,"vendor":"Brio","start":0,"limit":50,"sortInfo":"id,asc"})") << true;
    QTest::newRow("server entry under all servers")
        << QByteArray(R"({"blServerChecked":true,"ownerHbId":-1})")
        << QByteArray(R"({"category":"server","id":"3","entry":"3"})") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
        << QByteArray(R"({"blServerChecked":true,"ownerHbId":3,"start":0,"limit":50,"sortInfo":"id,asc"})") << false;
    QTest::newRow("server entry against another server")
        << QByteArray(R"({"blServerChecked":true,"ownerHbId":0})")
        << QByteArray(R"({"category":"server","id":"3","entry":"3"})") << 0 << int(CAM_ROLE_SORT_CREATION) << 0
        << QByteArray(R"({"blServerChecked":true,"ownerHbId":3,"start":0,"limit":50,"sortInfo":"id,asc"})") << true;
}

void TestCamListRows::listParams()
{
    QFETCH(QByteArray, filter);
    QFETCH(QByteArray, entry);
    QFETCH(int, page);
    QFETCH(int, sortRole);
    QFETCH(int, sortOrder);
    QFETCH(QByteArray, expected);
    QFETCH(bool, conflict);
    bool clash = !conflict;
    const Json::Value params =
        MakeCamListParams(CameraTest::Parse(filter), CameraTest::Parse(entry), page, sortRole, sortOrder, &clash);
    QCOMPARE(CameraTest::Compact(params), CameraTest::Compact(CameraTest::Parse(expected)));
    QCOMPARE(clash, conflict);
}

void TestCamListRows::recordInEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("inEntry");
    QTest::newRow("all cameras") << "cam_group" << QByteArray("{}") << QByteArray(R"({"entry":"-1"})") << true;
    QTest::newRow("entry member missing") << "cam_status" << QByteArray("{}") << QByteArray("{}") << true;
    QTest::newRow("same status") << "cam_status" << QByteArray(R"({"camStatus":3})") << QByteArray(R"({"entry":"3"})")
                                 << true;
    QTest::newRow("other status") << "cam_status" << QByteArray(R"({"camStatus":1})") << QByteArray(R"({"entry":"3"})")
                                  << false;
    QTest::newRow("device") << "cam_device" << QByteArray(R"({"deviceType":4})") << QByteArray(R"({"entry":"4"})")
                            << true;
    QTest::newRow("brand") << "cam_brand" << QByteArray(R"({"vendor":"Axan"})") << QByteArray(R"({"entry":"Axan"})")
                           << true;
    QTest::newRow("server as number") << "server" << QByteArray(R"({"ownerHbId":2})") << QByteArray(R"({"entry":"2"})")
                                      << true;
    QTest::newRow("server as text") << "server" << QByteArray(R"({"ownerHbId":"2"})") << QByteArray(R"({"entry":"2"})")
                                    << true;
    QTest::newRow("group never") << "cam_group" << QByteArray(R"({"groupId":2})") << QByteArray(R"({"entry":"2"})")
                                 << false;
}

void TestCamListRows::recordInEntry()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, entry);
    QFETCH(bool, inEntry);
    QCOMPARE(IsCamRecordInEntry(CameraTest::Parse(record), CameraTest::Parse(entry), key), inEntry);
}

void TestCamListRows::entryOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("status") << "cam_status" << QStringList{"12", "2", "7", "3", "1"}
                            << QStringList{"1", "3", "7", "2", "12"};
    QTest::newRow("device") << "cam_device" << QStringList{"2", "64", "128", "8", "4", "1", "9"}
                            << QStringList{"1", "4", "8", "128", "64", "2", "9"};
    QTest::newRow("brand") << "cam_brand" << QStringList{"unrecognized", "Brio", "Axan"}
                           << QStringList{"Axan", "Brio", "unrecognized"};
    QTest::newRow("server") << "server" << QStringList{"10", "2", "0"} << QStringList{"0", "2", "10"};
}

void TestCamListRows::entryOrder()
{
    QFETCH(QString, key);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    std::vector<std::string> keys;
    for (const QString& entry : entries)
        keys.push_back(entry.toStdString());
    std::sort(keys.begin(), keys.end(), CamEntrySortFunc(key));
    QStringList sorted;
    for (const std::string& k : keys)
        sorted << QString::fromStdString(k);
    QCOMPARE(sorted, expected);
}

void TestCamListRows::snapshotPathKeptUnlessAddressChanges()
{
    QStandardItem item;
    FillCamItem(&item, J(R"({"id":1,"host":"a","port":80,"snapshot_path":"one"})"), CAM_ROLE_SORT_CREATION, 0);
    FillCamItem(&item, J(R"({"id":1,"host":"a","port":80,"snapshot_path":"two"})"), CAM_ROLE_SORT_CREATION, 0);
    QCOMPARE(item.data(CAM_ROLE_SNAPSHOT_PATH).toString(), QStringLiteral("one"));
    FillCamItem(&item, J(R"({"id":1,"host":"b","port":80,"snapshot_path":"three"})"), CAM_ROLE_SORT_CREATION, 0);
    QCOMPARE(item.data(CAM_ROLE_SNAPSHOT_PATH).toString(), QStringLiteral("three"));
}

// A camera of a 10 MB name and model: the row keeps what a row, a title and a sort can use.
void TestCamListRows::hugeNameKeptCut()
{
    Json::Value record(Json::objectValue);
    record["id"] = 4;
    record["vendor"] = "Axan";
    const std::string name = QStringLiteral("North gate ").repeated(960000).toStdString();
    record["name"] = name;
    record["model"] = name;
    QStandardItem item;
    FillCamItem(&item, record, CAM_ROLE_SORT_NAME, 0);
    const QString shown = item.data(CAM_ROLE_NAME).toString();
    QCOMPARE(shown.size(), kDisplayNameChars);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(QString::fromStdString(name).startsWith(shown.left(shown.size() - 1)));
    QCOMPARE(item.data(CAM_ROLE_SORT_NAME).toString(), shown.toCaseFolded());
    QVERIFY(item.data(CAM_ROLE_MODEL_TEXT).toString().size() <= kDisplayNameChars + 8);
    QCOMPARE(item.data(CAM_ROLE_ID).toInt(), 4);
}

QObject* NewTestCamListRows()
{
    return new TestCamListRows;
}

#include "TestCamListRows.moc"
