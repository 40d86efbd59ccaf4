// The helpers that read the logged-in server's state: versions, rights, the app
// availability matrix, failover and the recording-server choices.
#include "../GlobalStore/StoreTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoVersions.h"
#include "tests/lib/Tools/UlvoFakeCmsRole.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace StoreTest;

namespace {
QJsonObject Server(int id, const QString& name, int slaveMode, int status, int failoverStatus)
{
    return QJsonObject{
        {"id", id},         {"name", name},   {"ip", "127.0.0.1"},       {"port", 5000 + id},
        {"status", status}, {"enable", true}, {"slave_mode", slaveMode}, {"failoverStatus", failoverStatus}};
}

// Loads the add-on status of the server state: every listed app enabled.
bool LoadAppsStatus(const QStringList& enabled)
{
    QJsonObject apps;
    for (const QString& name : enabled)
        apps.insert(name, true);
    if (!ResetServer(10, QJsonObject{{"appsstatus", QJsonObject{{"appsStatus", apps}}}}))
        return false;
    UlvoAppsStatus* status = GlobalStore::GetAppsStatus();
    QSignalSpy done(status, &UlvoAppsStatus::SigLoadAppsStatusDone);
    status->Load();
    return WaitFor([&] { return done.count() > 0; }) && done.at(0).at(0).toBool();
}

bool LoadServers(const QJsonArray& servers)
{
    if (!ResetServer(10, QJsonObject{{"slavehb", QJsonObject{{"total", servers.size()}, {"slavehb", servers}}}}))
        return false;
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy done(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    return WaitFor([&] { return done.count() > 0; }) && done.at(0).at(0).toBool();
}
} // namespace

class TestServerState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(Start(), StoreTest::Server().ErrorText()); }

    void cleanup()
    {
        SetAppFactoryCheck(nullptr);
        GlobalStore::GetTqInfo()->SetInfo({});
    }

    void serverVersions()
    {
        GlobalStore::GetTqInfo()->SetInfo(
            {{"version", QVariantMap{{"major", 9}, {"minor", "1"}, {"small", 2}, {"build", "6200"}}},
             {"TarnClientMinVersion", "1.1.2-0380"}});
        QCOMPARE(GetServerVersion(false), QString("9.1"));
        QCOMPARE(GetServerVersionWithBuild(true), QString("9.1.2-6200"));
        QCOMPARE(GetClientMinVersion(), QString("1.1.2-0380"));
        // The login's check: server new enough, client new enough.
        QCOMPARE(CompareBuildNumbers(GetServerVersionWithBuild(true), GetServerMinVersion()), 1);
        QCOMPARE(CompareBuildNumbers(GetClientVersionWithBuild(true), GetClientMinVersion()), 1);
        GlobalStore::GetTqInfo()->SetInfo({});
        QCOMPARE(GetClientMinVersion(), QString());
    }

    void userRights_data()
    {
        QTest::addColumn<int>("userPriv");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("manager");
        QTest::addColumn<bool>("viewer");
        QTest::newRow("administrator") << 1 << true << true << false;
        QTest::newRow("manager") << 2 << false << true << false;
        QTest::newRow("viewer") << 4 << false << false << true;
        QTest::newRow("none") << 0 << false << false << false;
    }

    void userRights()
    {
        QFETCH(int, userPriv);
        QFETCH(bool, admin);
        QFETCH(bool, manager);
        QFETCH(bool, viewer);
        GlobalStore::GetTqInfo()->SetInfo({{"userPriv", userPriv}, {"inaAdvancedPriv", (qint64(1) << 33) | 4}});
        QCOMPARE(IsAdminUser(), admin);
        QCOMPARE(HasManagerPriv(), manager);
        QCOMPARE(IsViewerUser(), viewer);
        QVERIFY(!HasAdvancedPriv(2));
        QVERIFY(!HasAdvancedPriv(33));
        QVERIFY(!HasAdvancedPriv(97)); // modulo 64
        QVERIFY(HasAdvancedPriv(50));
        QVERIFY(HasAdvancedPriv(0));
    }

    void appAvailability_data()
    {
        QTest::addColumn<int>("userPriv");
        QTest::addColumn<qlonglong>("refused");   // inaAdvancedPriv
        QTest::addColumn<QStringList>("enabled"); // add-on status
        QTest::addColumn<bool>("factory");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("available");
        const QStringList all = {"Liveview",         "User",     "System", "AxisAcsCtrler", "Transactions", "HomeMode",
                                 "PersonalSettings", "Joystick", "CMS"};
        const qlonglong none = 0;
        QTest::newRow("user, live view") << 2 << none << all << true << 1 << true;
        QTest::newRow("user, live view without factory") << 2 << none << all << false << 1 << false;
        QTest::newRow("user, live view not enabled") << 2 << none << QStringList() << true << 1 << false;
        QTest::newRow("user refused admin-only user app") << 2 << none << all << true << 9 << false;
        QTest::newRow("user refused system") << 2 << none << all << true << 11 << false;
        QTest::newRow("user refused CMS") << 4 << none << all << true << 19 << false;
        QTest::newRow("user refused home mode") << 2 << none << all << true << 25 << false;
        QTest::newRow("admin, home mode") << 1 << none << all << true << 25 << true;
        QTest::newRow("admin gets system without add-on status") << 1 << none << QStringList() << true << 11 << true;
        QTest::newRow("admin, system without its window") << 1 << none << all << false << 11 << false;
        QTest::newRow("admin, user app") << 1 << none << all << true << 9 << true;
        QTest::newRow("door with privilege 33") << 2 << none << all << true << 17 << true;
        QTest::newRow("door without privilege 33") << 1 << (qlonglong(1) << 33) << all << true << 17 << false;
        QTest::newRow("transactions without privilege 50") << 2 << (qlonglong(1) << 50) << all << true << 26 << false;
        QTest::newRow("options need no factory") << 2 << none << all << false << 28 << true;
        QTest::newRow("joystick needs the add-on status") << 2 << none << QStringList() << false << 29 << false;
        QTest::newRow("joystick enabled") << 2 << none << all << false << 29 << true;
    }

    void appAvailability()
    {
        QFETCH(int, userPriv);
        QFETCH(qlonglong, refused);
        QFETCH(QStringList, enabled);
        QFETCH(bool, factory);
        QFETCH(int, type);
        QFETCH(bool, available);
        QVERIFY(LoadAppsStatus(enabled));
        GlobalStore::GetTqInfo()->SetInfo({{"userPriv", userPriv}, {"inaAdvancedPriv", refused}});
        QList<int> asked;
        SetAppFactoryCheck([&](int t) {
            asked << t;
            return factory;
        });
        QCOMPARE(IsAppAvailable(type), available);
        if (type >= 28)
            QVERIFY(asked.isEmpty());
    }

    void failoverAndChoices()
    {
        QVERIFY(LoadServers({Server(1, "Rec A", 0, 0, 1), Server(2, "Spare", 1, 0, 0), Server(3, "Rec B", 0, 3, 2),
                             Server(4, "Spare 2", 1, 0, 4)}));
        QVERIFY(IsServerInFailover(1));
        QVERIFY(!IsServerInFailover(3)); // 2 counts as failed over in lists, not here
        QVERIFY(IsServerInFailover(4));
        QVERIFY(!IsServerInFailover(99));

        const auto choices = GetServerChoices();
        QCOMPARE(choices.size(), 3);
        QCOMPARE(choices.at(0), qMakePair(GetText(3571), 0));
        QCOMPARE(choices.at(1), qMakePair(QString("Rec A"), 1));
        QCOMPARE(choices.at(2), qMakePair(QString("Rec B"), 3));

        QCOMPARE(CountServersInIdList(QString()), 0);
        QCOMPARE(CountServersInIdList("1,,3"), 2);
        QCOMPARE(CountServersInIdList("5,-2"), 2); // every failover server
        QCOMPARE(CountServersInIdList("-2"), 2);

        QStandardItemModel model;
        auto* row = new QStandardItem;
        row->setData(3, CMS_ROLE_FAILOVER_PAIR_ID);
        row->setData(2, CMS_ROLE_FAILOVER_STATUS);
        row->setData(0, CMS_ROLE_STATUS);
        model.appendRow(row);
        const QModelIndex index = model.index(0, 0);
        QVERIFY(IsRowServerDown(index, true));   // the pair (3) is disconnected
        QVERIFY(!IsRowServerDown(index, false)); // failed over, but its own status is normal
        QVERIFY(IsRowFailoverUnavailable(index, true));
        QVERIFY(!IsRowFailoverUnavailable(index, false));
        row->setData(20, CMS_ROLE_STATUS);
        QVERIFY(IsRowFailoverUnavailable(index, false));
        row->setData(0, CMS_ROLE_STATUS);
        row->setData(3, CMS_ROLE_FAILOVER_STATUS);
        QVERIFY(IsRowFailoverUnavailable(index, false));
    }

    // The role the CMS module installs for the run answers; before it is installed (and
    // once it is taken out) the logged-in server reads as one without central management.
    void cmsHostAndOwnFailover_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("host");
        QTest::addColumn<int>("failoverStatus");
        QTest::addColumn<bool>("hostMode");
        QTest::addColumn<bool>("ownFailover");
        QTest::newRow("no role installed reads a plain server") << false << true << 4 << false << false;
        QTest::newRow("host taken over") << true << true << 4 << true << true;
        QTest::newRow("recording server failed over") << true << false << 1 << false << true;
        QTest::newRow("recording server standing by") << true << false << 2 << false << false;
    }

    void cmsHostAndOwnFailover()
    {
        QFETCH(bool, installed);
        QFETCH(bool, host);
        QFETCH(int, failoverStatus);
        QFETCH(bool, hostMode);
        QFETCH(bool, ownFailover);
        UlvoFakeCmsRole role;
        role.host = host;
        role.failoverStatus = failoverStatus;
        if (installed)
            SetCmsRole(&role);
        const bool readHost = IsCmsHostMode();
        const bool readFailover = IsServerInFailover(0);
        SetCmsRole(nullptr);
        QCOMPARE(readHost, hostMode);
        QCOMPARE(readFailover, ownFailover);
        QVERIFY(!IsCmsHostMode());
    }

    void slaveServerNames()
    {
        const Json::Value object =
            J("{\"slavehb\": [{\"name\": \"A\"}, {\"id\": 2}, {\"name\": 5}, {\"name\": \"B\"}]}");
        QCOMPARE(GetSlaveServerNames(object), (QStringList{"A", "", "", "B"}));
        QCOMPARE(GetSlaveServerNames(J("{\"slavehb\": 3}")), QStringList());
    }

    void servicesAndApps()
    {
        QCOMPARE(ServiceToAppType(2), 19);
        QCOMPARE(ServiceToAppType(3), 12);
        QCOMPARE(ServiceToAppType(4), 29);
        QCOMPARE(ServiceToAppType(5), 17);
        QCOMPARE(ServiceToAppType(6), 0);
        QCOMPARE(ServiceToAppType(7), 26);
        QCOMPARE(ServiceToAppType(9), 24);
        QCOMPARE(ServiceToAppType(1), 0);

        QVERIFY(ResetServer());
        const int before = StoreTest::Server().Requests("ULVO.Tarnwatch.AddOns", "GetAppsStatus").size();
        UlvoAppsStatus* status = GlobalStore::GetAppsStatus();
        QSignalSpy done(status, &UlvoAppsStatus::SigLoadAppsStatusDone);
        HandleServiceComplete(5);
        QVERIFY(WaitFor([&] { return done.count() > 0; }));
        HandleServiceComplete(10);
        Settle(200);
        QCOMPARE(StoreTest::Server().Requests("ULVO.Tarnwatch.AddOns", "GetAppsStatus").size(), before + 1);
    }
};

QObject* MakeServerStateTests()
{
    return new TestServerState;
}

#include "TestServerState.moc"
