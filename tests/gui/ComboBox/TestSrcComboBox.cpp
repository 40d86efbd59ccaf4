// The source combo box filled from the stores, loaded from the test server's generated state
// (7 servers, the source list holding those not in slave mode: 2 has status 14, 3 is failed over, 3 and 6 take transactions, 5 is an
// embedded model, 6 runs in slave mode, 7 is disabled with status 3; 100 groups;
// 12 mounts, mount 4 unavailable; 8 archive tasks).
#include "UlvoTestRunner.h"
#include "../../lib/GlobalStore/StoreTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QJsonArray>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace StoreTest;

namespace {
// Loads the four parts the combo box draws on: servers, devices, groups with mounts, and archive
// tasks. The result is true once each of their signals has come at least once, in whatever order.
bool LoadStores()
{
    UlvoSrcList* src = GlobalStore::GetSrcList();
    // The spies are set up before any load starts, so an answer that comes at once is counted too.
    QSignalSpy devices(src, &UlvoSrcList::SigDeviceLoaded);
    QSignalSpy groups(src, &UlvoSrcList::SigGrpMntListLoaded);
    QSignalSpy servers(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    QSignalSpy tasks(GlobalStore::GetArchivingInfo(), &UlvoArchivingInfo::SigLoadArchivingInfoBack);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    src->SlotUpdateDevList();
    src->SlotUpdateGrpAndMntList();
    GlobalStore::GetArchivingInfo()->Load();
    return WaitFor(
        [&] { return devices.count() > 0 && groups.count() > 0 && servers.count() > 0 && tasks.count() > 0; });
}

// The rows as "text|kind|server|id"; group rows as "text|group".
QStringList SrcRows(const UlvoSrcComboBox& box)
{
    QStringList rows;
    for (int row = 0; row < box.Count(); ++row) {
        const QVariant data = box.ItemData(row);
        // Trimmed because the tree style may indent the text of a row, and the tests compare the
        // bare name.
        const QString text = box.ItemText(row).trimmed();
        // A source row carries a RecServerSrc as its data and a group row does not, so the type of
        // the data tells them apart.
        if (data.userType() != qMetaTypeId<RecServerSrc>()) {
            rows << text + "|group";
            continue;
        }
        const RecServerSrc src = data.value<RecServerSrc>();
        rows << QString("%1|%2|%3|%4").arg(text).arg(src.type).arg(src.hbId).arg(src.id);
    }
    return rows;
}

// Keeps the rows whose second part is the given kind. Group rows have the word "group" there,
// which equals no number, so they always drop out.
QStringList Kind(const QStringList& rows, int kind)
{
    QStringList ofKind;
    for (const QString& row : rows)
        if (row.section('|', 1, 1) == QString::number(kind))
            ofKind << row;
    return ofKind;
}
} // namespace

// The stores are loaded once and shared by all the tests, while each test makes its own access
// object and its own boxes. The tests that push a camera into the device store load the device
// list again at their end.
class TestSrcComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void serverKinds_data();
    void serverKinds();
    void groupsMountsTasks_data();
    void groupsMountsTasks();
    void rebuildOnStoreSignal();
    void findRenamedSource();
    void openedAfterAPushSplitsWhatMoved_data();
    void openedAfterAPushSplitsWhatMoved();
    void cameraManagementSplitsNoDevices_data();
    void cameraManagementSplitsNoDevices();
};

void TestSrcComboBox::initTestCase()
{
    // A failure here makes Qt Test skip every test of the class, so none runs on half-loaded
    // stores.
    QVERIFY2(Start(), Server().ErrorText());
    QVERIFY(ResetServer());
    // Empties the stores first, so what the tests read comes from the load that follows.
    GlobalStore::ClearAll();
    QVERIFY(LoadStores());
}

void TestSrcComboBox::serverKinds_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<bool>("cms");
    QTest::addColumn<bool>("allServers");
    QTest::addColumn<QStringList>("servers");
    QTest::newRow("log filter: online servers") << 0 << false << false << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("log filter with all servers") << 0 << false << true << QStringList{"all", "1", "2", "3", "4", "5"};
    // Servers 3 and 6 take transactions, but 6 runs in slave mode and is not in the source list,
    // which leaves 3.
    QTest::newRow("transactions: servers taking them") << 26 << false << false << QStringList{"3"};
    // Enabled servers not in slave mode, of any status: 6 runs in slave mode, 7 is disabled.
    QTest::newRow("camera management, no central host") << 5 << false << true << QStringList{"1", "2", "3", "4", "5"};
    // The flags match the row before except for the central host, which is what brings in the row
    // for all servers.
    QTest::newRow("camera management on a central host")
        << 5 << true << true << QStringList{"all", "1", "2", "3", "4", "5"};
}

void TestSrcComboBox::serverKinds()
{
    QFETCH(int, appType);
    QFETCH(bool, cms);
    QFETCH(bool, allServers);
    QFETCH(QStringList, servers);
    // Made before the box and, as locals are destroyed in reverse order, outlives it, so the
    // rights stay in place for the box's whole life.
    TestStoreAccess access(cms ? R"({"cms": true})" : "{}");
    UlvoSrcComboBox box(nullptr, nullptr, appType);
    box.SetTreeStyle(true, false);
    box.SetShowAllServers(allServers);
    box.AddSourceType(UlvoSrcComboBox::KindServers);
    QSignalSpy completed(&box, &UlvoSrcComboBox::SigSetupCompleted);
    box.SlotUpdateSourceList();
    // One call to fill the box reports completion exactly once.
    QCOMPARE(completed.count(), 1);
    const QStringList rows = SrcRows(box);
    // The group heading is row 0; the loop below starts behind it.
    QCOMPARE(rows.first(), GetText(3135) + "|group");
    QStringList shown;
    // The local server is followed by this flag and never enters the shown list, which is why the
    // expected lists do not name it.
    bool localSeen = false;
    for (const QString& row : rows.mid(1)) {
        const int kind = row.section('|', 1, 1).toInt();
        // Kind 1 is the local server, known by its own fixed text.
        if (kind == 1) {
            localSeen = true;
            QCOMPARE(row.section('|', 0, 0), GetText(3571));
        } else if (row.section('|', 0, 0) == GetText(3088)) {
            // The row for all servers has to stand before the local one.
            QVERIFY(!localSeen);
            shown << "all";
        } else {
            // Other servers are noted by the third part of the row, the hbId.
            shown << row.section('|', 2, 2);
        }
    }
    QVERIFY(localSeen);
    QCOMPARE(shown, servers);
    // Row 0 is the group heading, so the first row that can be chosen is 1.
    QCOMPARE(box.CurrentIndex(), 1);
    QVERIFY(!box.IsDirty());
    QCOMPARE(box.GetVarName(), GetText(3685));
}

void TestSrcComboBox::groupsMountsTasks_data()
{
    QTest::addColumn<bool>("privileged");
    QTest::newRow("privileged user") << true;
    QTest::newRow("user without mount and archive rights") << false;
}

void TestSrcComboBox::groupsMountsTasks()
{
    QFETCH(bool, privileged);
    TestStoreAccess access(privileged ? R"({"advancedPriv": true})" : R"({"advancedPriv": false})");
    UlvoSrcComboBox box(nullptr, nullptr, 0);
    box.SetTreeStyle(true, false);
    box.AddSourceType(UlvoSrcComboBox::KindServers);
    box.AddSourceType(UlvoSrcComboBox::KindMounts);
    box.AddSourceType(UlvoSrcComboBox::KindCameraGroups);
    box.AddSourceType(UlvoSrcComboBox::KindArchiveTasks);
    box.SlotUpdateSourceList();
    const QStringList rows = SrcRows(box);
    const QStringList groups = Kind(rows, 4);
    // The 100 groups of the test state and one more row in front of them, checked by its text
    // below.
    QCOMPARE(groups.size(), 101);
    QCOMPARE(groups.first().section('|', 0, 1), GetText(1006) + "|4");
    QVERIFY(rows.contains(GetText(3378) + "|group"));
    // Both headings come and go with the right: a user without it sees no empty mount or archive
    // group.
    QCOMPARE(rows.contains(GetText(1610) + "|group"), privileged);
    QCOMPARE(rows.contains(GetText(200) + "|group"), privileged);
    // A mount counts as available when its status is 0.
    int available = 0;
    for (const RecServerSrc& mount : GlobalStore::GetSrcList()->GetMountList())
        available += mount.status == 0 ? 1 : 0;
    // At least one mount must be unavailable, or the count below would hold even if the box showed
    // every mount.
    QVERIFY(available < GlobalStore::GetSrcList()->GetMountCount());
    QCOMPARE(Kind(rows, 3).size(), privileged ? available : 0);
    QCOMPARE(Kind(rows, 6).size(), privileged ? 8 : 0);
    if (privileged) {
        // Kinds follow the order they were added in: mounts before groups.
        QVERIFY(rows.indexOf(GetText(1610) + "|group") < rows.indexOf(GetText(3378) + "|group"));
        QCOMPARE(Kind(rows, 6).first().section('|', 0, 0), QStringLiteral("Task 1"));
        // The name of the variable follows the kind of the chosen row: text 200 for an archive
        // task here, text 1610 for a mount below.
        box.SelectByData(QVariant::fromValue(GlobalStore::GetArchivingInfo()->GetArchiveSrc(2)), true);
        QCOMPARE(box.GetVarName(), GetText(200));
        // Takes the first mount row as a whole string and looks up its place among all rows, since
        // the position depends on how many servers come before.
        box.SetCurrentIndex(rows.indexOf(Kind(rows, 3).first()), true);
        QCOMPARE(box.GetVarName(), GetText(1610));
    }
}

void TestSrcComboBox::rebuildOnStoreSignal()
{
    TestStoreAccess access;
    UlvoSrcComboBox box(nullptr, nullptr, 0);
    box.SetTreeStyle(true, false);
    box.AddSourceType(UlvoSrcComboBox::KindServers);
    box.SlotUpdateSourceList();
    // The last row differs from row 1, which the fill had chosen, so the box becomes dirty.
    box.SetCurrentIndex(box.Count() - 1, true);
    QVERIFY(box.IsDirty());
    QSignalSpy completed(&box, &UlvoSrcComboBox::SigSetupCompleted);
    // The signal is sent by hand and no data changes. The box still fills itself again, goes back
    // to row 1 and is clean, so the user's choice does not outlive a rebuild.
    emit GlobalStore::GetSrcList()->SigGrpMntListLoaded();
    QCOMPARE(completed.count(), 1);
    QCOMPARE(box.CurrentIndex(), 1);
    QVERIFY(!box.IsDirty());
    // The server list's signal triggers a rebuild of its own, which takes the count from 1 to 2.
    emit GlobalStore::GetServerList()->SigServerLoadDone(true);
    QCOMPARE(completed.count(), 2);
}

void TestSrcComboBox::findRenamedSource()
{
    TestStoreAccess access;
    UlvoSrcComboBox box(nullptr, nullptr, 0);
    box.SetTreeStyle(true, false);
    box.AddSourceType(UlvoSrcComboBox::KindServers);
    box.SlotUpdateSourceList();
    // A local copy: the edits below touch neither the store nor the rows of the box.
    RecServerSrc server = GlobalStore::GetSrcList()->GetRecServerSrc(4);
    const int row = box.FindData(QVariant::fromValue(server));
    // Rules out both -1, for not found, and row 0, the group heading.
    QVERIFY(row > 0);
    server.name = QStringLiteral("Renamed");
    server.cameras.clear();
    // The lookup ignores the name and the cameras, so a record from before a rename still finds
    // its row.
    QCOMPARE(box.FindData(QVariant::fromValue(server)), row);
    // The hbId does count: no server in the test state has 99, so the same record is no longer
    // found.
    server.hbId = 99;
    QCOMPARE(box.FindData(QVariant::fromValue(server)), -1);
}

void TestSrcComboBox::openedAfterAPushSplitsWhatMoved_data()
{
    QTest::addColumn<QString>("push");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("a camera renamed") << "renamed" << true;
    QTest::newRow("a camera added") << "added" << false;
}

// A source picker opening after a push that only renamed a camera takes the store's split of
// the devices by server with that camera in it, and does not split the site again: the Camera,
// Log, Smart Search and Transactions windows each spent 60-75 ms on it at a big site's opening
// under a storm. A camera added moves the list, and the split is made anew. A picker opened
// before keeps the records it was given.
void TestSrcComboBox::openedAfterAPushSplitsWhatMoved()
{
    QFETCH(QString, push);
    QFETCH(bool, inPlace);
    TestStoreAccess access;
    UlvoSrcList* src = GlobalStore::GetSrcList();
    // Returns the record of the server with this hbId, passing over the local server's row (type
    // 1) even if its hbId matches. Without a match it returns a default record, whose camera list
    // is empty.
    const auto recordOf = [](const UlvoSrcComboBox& box, int hbId) {
        for (int row = 0; row < box.Count(); ++row) {
            const QVariant data = box.ItemData(row);
            if (data.userType() == qMetaTypeId<RecServerSrc>() && data.value<RecServerSrc>().hbId == hbId &&
                data.value<RecServerSrc>().type != 1)
                return data.value<RecServerSrc>();
        }
        return RecServerSrc();
    };
    // Gives the camera's name, or a null string when the record has no camera with this id.
    const auto nameIn = [](const RecServerSrc& record, int id) {
        for (const SrcItemInfo& item : record.cameras)
            if (item.id == id)
                return item.name;
        return QString();
    };
    UlvoSrcComboBox first(nullptr, nullptr, 0);
    first.SetTreeStyle(true, false);
    first.AddSourceType(UlvoSrcComboBox::KindServers);
    first.SlotUpdateSourceList();
    // value(0) gives a default item when the server has no camera, and the check on the id below
    // then fails instead of reading past the end.
    const SrcItemInfo camera = recordOf(first, 1).cameras.value(0);
    QVERIFY(camera.id > 0);

    // An id the store already has turns the push into an update in place; 900000 is new and makes
    // it an addition.
    const int id = inPlace ? camera.id : 900000;
    const QString name = inPlace ? QStringLiteral("renamed") : QStringLiteral("new");
    // Read before the push, so the wait below ends on this merge and not on one counted earlier.
    const int merges = src->GetPushMergeStats().merges;
    WebSocketNotifier::Instance()->DispatchMessage(
        J(QStringLiteral(R"({"camUpdate": {"camRecord": {"updData": {"data": {"cameras": [{"id": %1,
            "ownerHbId": 1, "camIdOnRecServer": %2, "name": "%3", "isStatusUnrecognized": false}]}}}}})")
              .arg(id)
              .arg(inPlace ? camera.idOnRecServer : 900)
              .arg(name)));
    QVERIFY(WaitFor([&] { return src->GetPushMergeStats().merges > merges; }));
    // Reset after the merge and before the second box is filled, so only the rows split for that
    // box are counted.
    src->ResetServerSplitRows();
    UlvoSrcComboBox second(nullptr, nullptr, 0);
    second.SetTreeStyle(true, false);
    second.AddSourceType(UlvoSrcComboBox::KindServers);
    second.SlotUpdateSourceList();

    const RecServerSrc& all = src->GetAllServers();
    // The size of a full split: each camera, deleted camera, I/O module and POS device of the site
    // counts as one row.
    const qint64 devices =
        all.cameras.size() + all.deletedCameras.size() + all.ioModules.size() + all.posDevices.size();
    // A rename costs one row, the renamed camera's; an addition costs as many rows as the site has
    // devices.
    QCOMPARE(src->GetServerSplitRows(), inPlace ? 1 : devices);
    QCOMPARE(nameIn(recordOf(second, 1), id), name);
    // The first box still holds its old record: the old name after a rename, and no such camera at
    // all after an addition.
    QCOMPARE(nameIn(recordOf(first, 1), id), inPlace ? camera.name : QString());

    // The push was dispatched inside this process and never reached the server, so loading the
    // list again gives the next test the server's own cameras.
    QSignalSpy loaded(src, &UlvoSrcList::SigDeviceLoaded);
    src->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return loaded.count() > 0; }));
}

void TestSrcComboBox::cameraManagementSplitsNoDevices_data()
{
    QTest::addColumn<bool>("cms");
    QTest::newRow("no central host") << false;
    QTest::newRow("on a central host") << true;
}

// The camera management's picker filters by which server only: opened after a push added a
// camera, it does not split the site's devices by server again (on a big site under a storm
// 60 ms of the Camera window's opening), and its rows name the same sources as the records
// with their devices would.
void TestSrcComboBox::cameraManagementSplitsNoDevices()
{
    // Runs with and without a central host, since that decides whether the row for all servers is
    // there.
    QFETCH(bool, cms);
    TestStoreAccess access(cms ? R"({"cms": true})" : "{}");
    UlvoSrcList* src = GlobalStore::GetSrcList();
    const int merges = src->GetPushMergeStats().merges;
    WebSocketNotifier::Instance()->DispatchMessage(
        J(QStringLiteral(R"({"camUpdate": {"camRecord": {"updData": {"data": {"cameras": [{"id": %1,
            "ownerHbId": 1, "camIdOnRecServer": %2, "name": "added", "isStatusUnrecognized": false}]}}}}})")
              .arg(cms ? 900002 : 900001)
              .arg(cms ? 902 : 901)));
    QVERIFY(WaitFor([&] { return src->GetPushMergeStats().merges > merges; }));
    // Clears the count after the merge, so the zero expected below covers the filling of the box
    // alone.
    src->ResetServerSplitRows();
    UlvoSrcComboBox box(nullptr, nullptr, PW_CAMERA);
    box.SetTreeStyle(true, false);
    box.SetShowAllServers(true);
    box.AddSourceType(UlvoSrcComboBox::KindServers);
    box.SlotUpdateSourceList();
    // Compared before the loop, which asks the store for full records and could add to the count.
    QCOMPARE(src->GetServerSplitRows(), qint64(0));

    int servers = 0;
    for (int row = 0; row < box.Count(); ++row) {
        const QVariant data = box.ItemData(row);
        if (data.userType() != qMetaTypeId<RecServerSrc>())
            continue;
        const RecServerSrc shown = data.value<RecServerSrc>();
        // The row for all servers stands for no single server, so there is no record to compare it
        // with.
        if (box.ItemText(row).trimmed() == GetText(3088))
            continue;
        // The local server has a getter of its own; the others are looked up by hbId.
        const RecServerSrc full = shown.type == 1 ? src->GetLocalServerSrc() : src->GetRecServerSrc(shown.hbId);
        // Only the fields that say which server it is are compared; the device lists may differ,
        // as the box's records are made without a split.
        QCOMPARE(shown.type, full.type);
        QCOMPARE(shown.hbId, full.hbId);
        QCOMPARE(shown.id, full.id);
        QCOMPARE(shown.name, full.name);
        ++servers;
    }
    // The local server and servers 1 to 5. The count also keeps the test from passing when the
    // loop compared no row.
    QCOMPARE(servers, 6);

    QSignalSpy loaded(src, &UlvoSrcList::SigDeviceLoaded);
    src->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return loaded.count() > 0; }));
}

int RunSrcComboBoxTests(int argc, char** argv)
{
    TestSrcComboBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestSrcComboBox.moc"
