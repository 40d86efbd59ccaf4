// Add-on status and archive tasks.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSignalSpy>
#include <QtTest>

using namespace StoreTest;

namespace {
UlvoArchivingInfo* Arch()
{
    return GlobalStore::GetArchivingInfo();
}

bool LoadTasks()
{
    QSignalSpy back(Arch(), &UlvoArchivingInfo::SigLoadArchivingInfoBack);
    Arch()->Load();
    return WaitFor([&] { return back.count() > 0; });
}

void Push(const QString& record)
{
    WebSocketNotifier::Instance()->DispatchMessage(
        J(QStringLiteral(R"({"archTaskUpdate": {"archTaskRecord": %1}})").arg(record)));
}
} // namespace

class TestTaskStores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void AppsStatusFlags();
    void AppsStatusFailureKeepsFlags();
    void TasksLoadAndOrder();
    void AbnormalCount_data();
    void AbnormalCount();
    void PushUpdatesAndDeletes();
    void AbnormalCountFollowsEachChange_data();
    void AbnormalCountFollowsEachChange();
    void ClearDropsLateList();
};

void TestTaskStores::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
}

void TestTaskStores::init()
{
    QVERIFY(ResetServer());
    GlobalStore::ClearAll();
    QVERIFY(Start());
}

void TestTaskStores::AppsStatusFlags()
{
    UlvoAppsStatus* apps = GlobalStore::GetAppsStatus();
    QSignalSpy done(apps, &UlvoAppsStatus::SigLoadAppsStatusDone);
    apps->Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QVERIFY(apps->IsAppEnabled(12)); // "Viewdeck" read as "VD"
    QVERIFY(apps->IsAppEnabled(26)); // 1 counts as enabled
    QVERIFY(!apps->IsAppEnabled(6)); // 0 as disabled
    QVERIFY(!apps->IsAppEnabled(99));
    QCOMPARE(Server().Requests("ULVO.Tarnwatch.AddOns", "GetAppsStatus").size(), 1);
}

void TestTaskStores::AppsStatusFailureKeepsFlags()
{
    UlvoAppsStatus* apps = GlobalStore::GetAppsStatus();
    QSignalSpy done(apps, &UlvoAppsStatus::SigLoadAppsStatusDone);
    apps->Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.AddOns"}, {"error_code", 119}, {"count", 1}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    apps->Load();
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QCOMPARE(done.at(1).at(1).value<TQ_WEBAPI_ERR_CODE>(), TQ_WEBAPI_ERR_CODE(119));
    QVERIFY(apps->IsAppEnabled(12));
    QVERIFY(log.Text().contains("Failed to get apps stauts. Json response ["));
}

void TestTaskStores::TasksLoadAndOrder()
{
    QStringList order;
    auto a = connect(Arch(), &UlvoArchivingInfo::SigLoadArchivingInfoBack, this, [&] { order << "back"; });
    auto b = connect(Arch(), &UlvoArchivingInfo::SigAbnormalCntChanged, this,
                     [&](int n) { order << QString("abnormal %1").arg(n); });
    QVERIFY(LoadTasks());
    disconnect(a);
    disconnect(b);
    QCOMPARE(order.value(0), QString("back"));
    QVERIFY(order.value(1).startsWith("abnormal "));
    QVERIFY(Arch()->HasTasks());
    QCOMPARE(Arch()->GetTasks().size(), 8);
    QCOMPARE(Arch()->GetTaskName(2), QString("Task 2"));
    QCOMPARE(Arch()->GetOtherTaskNames(2).size(), 7);
    const RecServerSrc src = Arch()->GetArchiveSrc(1);
    QCOMPARE(src.type, 6);
    QCOMPARE(src.cameras.size(), 3);
    QCOMPARE(src.cameras.at(0).id, 3);
    QCOMPARE(src.cameras.at(0).name, QString("Arch 1-3"));
    QVERIFY(Arch()->GetArchiveSrc(99).cameras.isEmpty());
    QVERIFY(Arch()->GetTask(99).isNull());
}

void TestTaskStores::AbnormalCount_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("count");
    QTest::newRow("status 2 without storage member") << R"({"id": 1, "enabled": true, "status": 2})" << 1;
    QTest::newRow("status 2 with storage")
        << R"({"id": 1, "enabled": true, "status": 2, "storageAvailable": true})" << 0;
    QTest::newRow("disabled never") << R"({"id": 1, "enabled": false, "status": 4})" << 0;
    QTest::newRow("status 6") << R"({"id": 1, "enabled": true, "status": 6, "storageAvailable": true})" << 1;
    QTest::newRow("status 7 with storage")
        << R"({"id": 1, "enabled": true, "status": 7, "storageAvailable": true})" << 0;
}

void TestTaskStores::AbnormalCount()
{
    QFETCH(QString, task);
    QFETCH(int, count);
    Push(QStringLiteral(R"({"updData": {"data": {"task": [%1]}}})").arg(task));
    QCOMPARE(Arch()->CountAbnormal(), count);
}

void TestTaskStores::PushUpdatesAndDeletes()
{
    QVERIFY(LoadTasks());
    QSignalSpy changed(Arch(), &UlvoArchivingInfo::SigArchivingTaskChanged);
    QSignalSpy removed(Arch(), &UlvoArchivingInfo::SigArchivingTaskRemoved);
    QSignalSpy deleted(AppSignaler::Instance(), &AppSignaler::SigArchivingDeleted);
    Push(
        R"({"updData": {"data": {"task": [{"id": 2, "name": "Renamed", "cameras": [{"id": 5}, {"id": 5, "newName": "b"}]}]}}})");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Arch()->GetTaskName(2), QString("Renamed"));
    QCOMPARE(Arch()->GetArchiveSrc(2).cameras.size(), 1);
    QCOMPARE(Arch()->GetArchiveSrc(2).cameras.at(0).name, QString("b"));
    Push(R"({"delData": {"data": [{"id": 3}, {"id": 77}]}})");
    QCOMPARE(removed.count(), 2);
    QCOMPARE(deleted.count(), 2);
    QCOMPARE(deleted.at(1).at(0).toInt(), 77);
    QCOMPARE(Arch()->GetTasks().size(), 7);
}

namespace {
// The count as the tasks say it, read whole.
int RecountAbnormal()
{
    int count = 0;
    for (const ArchTask& task : Arch()->GetTasks()) {
        const Json::Value& t = task.task;
        const int status = t.isMember("status") && t["status"].isInt() ? t["status"].asInt() : -1;
        const bool storage = t.isMember("storageAvailable") && t["storageAvailable"].asBool();
        if (t.isMember("enabled") && t["enabled"].asBool() && ((status >= 3 && status <= 6) || !storage))
            ++count;
    }
    return count;
}
} // namespace

// The count is kept as each task comes, changes and goes, and reads what a walk of the tasks
// reads after every push.
void TestTaskStores::AbnormalCountFollowsEachChange_data()
{
    QTest::addColumn<QStringList>("pushes");
    QTest::addColumn<QList<int>>("counts");
    const QString failed = QStringLiteral(R"({"updData": {"data": {"task": [{"id": %1, "enabled": true, "status": 4,
                                             "storageAvailable": true}]}}})");
    const QString fine = QStringLiteral(R"({"updData": {"data": {"task": [{"id": %1, "enabled": true, "status": 1,
                                           "storageAvailable": true}]}}})");
    const QString disabled = QStringLiteral(R"({"updData": {"data": {"task": [{"id": %1, "enabled": false,
                                               "status": 4}]}}})");
    const QString noStorage = QStringLiteral(R"({"updData": {"data": {"task": [{"id": %1, "enabled": true,
                                                "status": 1, "storageAvailable": false}]}}})");
    const QString removed = QStringLiteral(R"({"delData": {"data": [{"id": %1}]}})");
    QTest::newRow("a task fails and recovers")
        << QStringList{failed.arg(41), failed.arg(41), fine.arg(41)} << QList<int>{1, 1, 0};
    QTest::newRow("two fail, one is disabled, one removed")
        << QStringList{failed.arg(41), noStorage.arg(42), disabled.arg(41), removed.arg(42)} << QList<int>{1, 2, 1, 0};
    QTest::newRow("a failed task removed and pushed again")
        << QStringList{failed.arg(43), removed.arg(43), removed.arg(43), failed.arg(43)} << QList<int>{1, 0, 0, 1};
}

void TestTaskStores::AbnormalCountFollowsEachChange()
{
    QFETCH(QStringList, pushes);
    QFETCH(QList<int>, counts);
    QVERIFY(LoadTasks());
    const int loaded = Arch()->CountAbnormal();
    QCOMPARE(loaded, RecountAbnormal());
    QSignalSpy told(Arch(), &UlvoArchivingInfo::SigAbnormalCntChanged);
    for (int i = 0; i < pushes.size(); ++i) {
        Push(pushes.at(i));
        QCOMPARE(Arch()->CountAbnormal(), loaded + counts.at(i));
        QCOMPARE(Arch()->CountAbnormal(), RecountAbnormal());
        QCOMPARE(told.count(), i + 1);
        QCOMPARE(told.last().at(0).toInt(), loaded + counts.at(i));
    }
}

void TestTaskStores::ClearDropsLateList()
{
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.Archiving.Pull"}, {"delay_ms", 300}, {"count", 1}}));
    QSignalSpy back(Arch(), &UlvoArchivingInfo::SigLoadArchivingInfoBack);
    Arch()->Load();
    Arch()->Clear();
    Settle(700);
    QCOMPARE(back.count(), 0);
    QVERIFY(!Arch()->HasTasks());
}

QObject* MakeTaskStoreTests()
{
    return new TestTaskStores;
}

#include "TestTaskStores.moc"
