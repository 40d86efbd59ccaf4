// The vendor and model list of a login, and the share folders and I/O modules of a
// recording server, against the test server.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// Runs the vendor list, the share folder list and the I/O module list against the test server and
// checks both what they hold and which requests they sent. The server is started once in
// initTestCase, and the tests reset it before they build an object of their own, so the request
// counts belong to one test. Slow or failing replies are scripted before the call that meets them,
// with a count of 1, so that the following request gets the normal answer. WaitFor is used for
// something that should happen; Settle lets time pass where a further request or signal must not
// appear.
class TestVendorAndServerLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void vendorsInVendorOrder();
    void oneRequestWhileLoaded();
    void newerPreloadReplacesTheOneUnderWay();
    void invalidReplyIsNotKept_data();
    void invalidReplyIsNotKept();
    void clearDropsTheListForTheNextLogin();
    void shareFolders();
    void newerServerWinsForShares();
    void failedShareListKeepsTheOld();
    void ioModulesOfAServer_data();
    void ioModulesOfAServer();
    void staleModuleReplyIsDropped();
};

namespace {
const QString kPreloadApi = QStringLiteral("ULVO.Tarnwatch.Preload");
const QString kPreload = QStringLiteral("CamModelCapPreload");

// The id is passed apart from the key under which the caller stores the cap, so a test can give
// two keys the same id.
QJsonObject Cap(const char* id)
{
    return QJsonObject{{"id", id}, {"deviceType", 1}};
}

// Calls Preload itself, so using it while an earlier request is still open sends a second one;
// newerPreloadReplacesTheOneUnderWay relies on that. Gives false when the list is not loaded
// within the wait.
bool Loaded(CameraVendorInfo& vendors)
{
    vendors.Preload();
    return CameraTest::WaitFor([&] { return vendors.IsLoaded(); });
}
} // namespace

void TestVendorAndServerLists::vendorsInVendorOrder()
{
    QVERIFY(CameraTest::Reset({{"caps", QJsonObject{{"alpha A1", Cap("alpha A1")},
                                                    {"Bravo B1", Cap("Bravo B1")},
                                                    {"User Generic", Cap("User Generic")},
                                                    {"alpha A0", Cap("alpha A1")}}}}));
    CameraVendorInfo vendors;
    // Before the first Preload the cap list is simply empty, so a caller may read it at any time.
    QCOMPARE(vendors.GetCamCapList().size(), 0u);
    QVERIFY(Loaded(vendors));
    // ONVIF and User lead; the rest are sorted without regard to case. A plain character sort
    // would put "alpha" after "Vivex", since lower-case letters follow the capitals.
    QCOMPARE(vendors.GetVendorList(), (QStringList{"ONVIF", "User", "alpha", "Axan", "Bravo", "Hanwo", "Vivex"}));
    // The reply lists "alpha A1" twice (the id of the fourth cap): both stay, in reply order.
    QCOMPARE(vendors.GetModelList("alpha"), (QStringList{"A1", "A1"}));
    // Axan is not among the four caps given above, so its models show that the test server's own
    // entries are still in the reply beside them.
    QCOMPARE(vendors.GetModelList("Axan"), (QStringList{"AX-100M", "AX-4CIF"}));
    // PSIA is missing from the vendor list checked above and is treated like a made-up name: an
    // empty list, not an error.
    QCOMPARE(vendors.GetModelList("PSIA"), QStringList());
    QCOMPARE(vendors.GetModelList("Nobody"), QStringList());
    QVERIFY(vendors.GetCamCapList().size() >= 8u);
    const QJsonObject request = CameraTest::Requests(kPreloadApi, kPreload).first().toObject();
    QCOMPARE(request.value("version").toInt(), 1);
    // A request meant for another server travels wrapped, with the real call under "inner", as
    // newerServerWinsForShares shows. The vendor list is asked of the logged-in server directly,
    // so that object must be absent.
    QVERIFY(!request.value("inner").isObject());
}

void TestVendorAndServerLists::oneRequestWhileLoaded()
{
    QVERIFY(CameraTest::Reset());
    CameraVendorInfo vendors;
    QVERIFY(Loaded(vendors));
    // Once the list is loaded, further calls must do nothing. This differs from a call made while
    // a request is still open, which does send another.
    vendors.Preload();
    vendors.Preload();
    // A request that should not exist cannot be waited for, so the test gives a wrong one time to
    // reach the log before it counts.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(kPreloadApi, kPreload).size(), 1);
}

void TestVendorAndServerLists::newerPreloadReplacesTheOneUnderWay()
{
    QVERIFY(CameraTest::Reset());
    // Holds back the first reply for 600 ms. The count of 1 uses the rule up, so the second
    // request is answered at once and overtakes the first.
    QVERIFY(CameraTest::Server().Script({{"api", kPreloadApi}, {"method", kPreload}, {"delay_ms", 600}, {"count", 1}}));
    CameraVendorInfo vendors;
    vendors.Preload();
    // The first request has to be in the server's log before the second Preload goes out;
    // otherwise the delay rule might be spent on the wrong one.
    QVERIFY(CameraTest::WaitFor([] { return CameraTest::Requests(kPreloadApi, kPreload).size() == 1; }));
    QVERIFY(Loaded(vendors));
    // 800 ms outlasts the 600 ms delay, so the overtaken reply has had its chance to arrive and
    // disturb the loaded list.
    CameraTest::Settle(800);
    QCOMPARE(CameraTest::Requests(kPreloadApi, kPreload).size(), 2);
    QVERIFY(vendors.IsLoaded());
}

// The first row fails the request itself; the other two succeed but carry data that fails
// validation. In both of those cameraModel is a proper array, so camCap, absent or the number 5,
// is the one thing wrong. The second column is the log line that tells the two kinds of failure
// apart.
void TestVendorAndServerLists::invalidReplyIsNotKept_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("line");
    QTest::newRow("failed request") << QJsonObject{{"error_code", 117}} << "Failed to preload vendor and cap";
    QTest::newRow("no cap list")
        << QJsonObject{{"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameraModel", QJsonArray()}}}}}}
        << "Failed to validate preload respond";
    QTest::newRow("cap list not an array")
        << QJsonObject{{"reply", QJsonObject{{"success", true},
                                             {"data", QJsonObject{{"cameraModel", QJsonArray()}, {"camCap", 5}}}}}}
        << "Failed to validate preload respond";
}

void TestVendorAndServerLists::invalidReplyIsNotKept()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, line);
    QVERIFY(CameraTest::Reset());
    // A row says just what goes wrong. The api and the count are added here, and the count of 1
    // lets the retry at the end of the test reach the normal reply.
    rule.insert("api", kPreloadApi);
    rule.insert("count", 1);
    QVERIFY(CameraTest::Server().Script(rule));
    // The failure is observed through the log, so the capture has to be in place before Preload.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    CameraVendorInfo vendors;
    vendors.Preload();
    // The log line also marks the moment the reply was handled. Checked any earlier, the two tests
    // below would pass merely because nothing had arrived yet.
    QVERIFY(CameraTest::WaitFor([&] { return log.Text().contains(line); }));
    QVERIFY(!vendors.IsLoaded());
    QCOMPARE(vendors.GetCamCapList().size(), 0u);
    // The next attempt asks again and takes a good reply.
    QVERIFY(Loaded(vendors));
    QCOMPARE(CameraTest::Requests(kPreloadApi, kPreload).size(), 2);
}

void TestVendorAndServerLists::clearDropsTheListForTheNextLogin()
{
    QVERIFY(CameraTest::Reset());
    CameraVendorInfo vendors;
    QVERIFY(Loaded(vendors));
    // Taken before Clear, this is a second owner of the reply. Clear can give up no more than the
    // list's own share, so the data stays readable through this pointer.
    const std::shared_ptr<const Json::Value> kept = vendors.GetPreloadReply();
    vendors.Clear();
    QVERIFY(!vendors.IsLoaded());
    QCOMPARE(vendors.GetCamCapList().size(), 0u);
    // A holder of the reply keeps it.
    QVERIFY(kept && (*kept)["camCap"].size() > 0u);
    // The lists stay until the next reply replaces them.
    QVERIFY(vendors.GetVendorList().contains("Vivex"));
    // After Clear the list counts as not loaded, so Preload asks again: one request before the
    // clear and one after it make two.
    QVERIFY(Loaded(vendors));
    QCOMPARE(CameraTest::Requests(kPreloadApi, kPreload).size(), 2);
}

void TestVendorAndServerLists::shareFolders()
{
    QVERIFY(CameraTest::Reset());
    ShareFolderInfo shares(nullptr);
    // The spy must exist before SetHbId, which starts the request; SigRefresh is the sign that the
    // reply has been taken in.
    QSignalSpy refreshed(&shares, &ShareFolderInfo::SigRefresh);
    shares.SetHbId(0);
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    const QString volume = GetTextByKey("camera_recording_volume");
    // A local share shows its volume number in brackets, in step with its path: "/volume2/rec"
    // appears as "rec (... 2)". The share under /remote gets the remote-folder text in place of a
    // number.
    QCOMPARE(shares.GetShareDisplayList(),
             (QStringList{"surveillance (" + volume + " 1)", "rec (" + volume + " 2)",
                          "archive-0 (" + GetTextByKey("share_folder_remote_folder") + ")"}));
    QCOMPARE(shares.GetSharePathList(), (QStringList{"/volume1/surveillance", "/volume2/rec", "/remote/archive"}));
    QCOMPARE(shares.GetQuota(0), 512);
    QCOMPARE(shares.GetQuota(1), 99);
    // Three shares give the indexes 0 to 2. One below and one past that range must read as quota
    // 0.
    QCOMPARE(shares.GetQuota(-1), 0);
    QCOMPARE(shares.GetQuota(3), 0);
    const QJsonObject request = CameraTest::Requests("ULVO.Tarnwatch.Share", "ListRecShare").first().toObject();
    // This is a copy, so the call's own name and version can be taken out before the comparison.
    // What remains must match exactly, which also catches a parameter too many.
    QJsonObject params = request.value("params").toObject();
    for (const char* name : {"api", "method", "version"})
        params.remove(QLatin1String(name));
    QCOMPARE(params,
             (QJsonObject{{"blIncldMigrating", true}, {"blIncldEncUnmount", true}, {"blIncldRemoteAbnormal", true}}));
}

void TestVendorAndServerLists::newerServerWinsForShares()
{
    QVERIFY(CameraTest::Reset());
    // The rule is used up by the request for server 3, so the reply for server 4 comes back first.
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Share"}, {"delay_ms", 600}, {"count", 1}}));
    ShareFolderInfo shares(nullptr);
    QSignalSpy refreshed(&shares, &ShareFolderInfo::SigRefresh);
    shares.SetHbId(3);
    QVERIFY(
        CameraTest::WaitFor([] { return CameraTest::Requests("ULVO.Tarnwatch.Share", "ListRecShare").size() == 1; }));
    shares.SetHbId(4);
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    // Waits past the delayed reply for server 3. Were it accepted, it would raise a second
    // SigRefresh and put the older server's folders back.
    CameraTest::Settle(800);
    QCOMPARE(refreshed.size(), 1);
    // The remote share's name carries the server id in the test data, archive-0 for server 0 and
    // archive-4 here, which shows whose reply is held.
    QVERIFY(shares.GetShareDisplayList().last().startsWith("archive-4 "));
    const QJsonArray requests = CameraTest::Requests("ULVO.Tarnwatch.Share", "ListRecShare");
    // For another server the outer call is the CMS one and the target id sits in "inner". Requests
    // still finds it under the share API's name, so lookups by that name cover both forms.
    QCOMPARE(requests.last().toObject().value("inner").toObject().value("hbId").toInt(), 4);
    QCOMPARE(requests.last().toObject().value("api").toString(), QStringLiteral("ULVO.Tarnwatch.CMS"));
}

void TestVendorAndServerLists::failedShareListKeepsTheOld()
{
    QVERIFY(CameraTest::Reset());
    ShareFolderInfo shares(nullptr);
    QSignalSpy refreshed(&shares, &ShareFolderInfo::SigRefresh);
    shares.SetHbId(1);
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    // Scripted after the list of server 1 has arrived, so that the error meets the request for
    // server 2.
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Share"}, {"error_code", 400}, {"count", 1}}));
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    shares.SetHbId(2);
    QVERIFY(CameraTest::WaitFor([&] { return log.Text().contains("Request Recording Share Folder Failed."); }));
    // A failed request raises no SigRefresh and leaves the list of server 1 in place, even though
    // server 2 was set last. A listener therefore cannot take the list to belong to the id it has
    // just set.
    QCOMPARE(refreshed.size(), 1);
    QVERIFY(shares.GetShareDisplayList().last().startsWith("archive-1 "));
}

// The two servers hold different modules, key 5000 on server 0 and key 101 on server 2, so keys
// and port names show whose modules were loaded.
void TestVendorAndServerLists::ioModulesOfAServer_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("logged-in server: by id") << 0 << QList<int>{5000} << QStringList{"Door contact", "Window contact"};
    QTest::newRow("recording server: by its own id") << 2 << QList<int>{101} << QStringList{"Gate loop"};
}

void TestVendorAndServerLists::ioModulesOfAServer()
{
    QFETCH(int, server);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, ports);
    QVERIFY(CameraTest::Reset());
    IOModuleCap modules(nullptr);
    QSignalSpy refreshed(&modules, &IOModuleCap::SigRefreshed);
    modules.SetHbId(server);
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    QCOMPARE(modules.GetModuleNames().keys(), keys);
    QCOMPARE(modules.GetPortNames(keys.first()), ports);
    QVERIFY(modules.HasModule());
    // 777 is a key in neither row; an unknown module has no ports rather than causing an error.
    QVERIFY(modules.GetPortNames(777).isEmpty());
    QCOMPARE(modules.GetModuleNames().size(), keys.size());
    const QJsonObject request = CameraTest::Requests("ULVO.Tarnwatch.IOModule", "Enum").first().toObject();
    // Unlike the share list, this request is not wrapped even for server 2. It goes to the
    // logged-in server, and ownerHbId names the server whose modules are wanted.
    QVERIFY(!request.value("inner").isObject());
    QCOMPARE(request.value("params").toObject().value("ownerHbId").toInt(), server);
}

void TestVendorAndServerLists::staleModuleReplyIsDropped()
{
    QVERIFY(CameraTest::Reset());
    // The same race as for the share folders, from server 2 to server 0: the first reply is held
    // back and the second one overtakes it.
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.IOModule"}, {"delay_ms", 600}, {"count", 1}}));
    IOModuleCap modules(nullptr);
    QSignalSpy refreshed(&modules, &IOModuleCap::SigRefreshed);
    modules.SetHbId(2);
    QVERIFY(CameraTest::WaitFor([] { return CameraTest::Requests("ULVO.Tarnwatch.IOModule", "Enum").size() == 1; }));
    modules.SetHbId(0);
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    CameraTest::Settle(800);
    QCOMPARE(refreshed.size(), 1);
    // Key 5000 belongs to server 0. Seeing 101 here would mean that the late reply for server 2
    // had replaced the newer list.
    QCOMPARE(modules.GetModuleNames().keys(), QList<int>{5000});
}

// The class is defined in this source file, so other code can create it just through this
// function. The object has no parent, which leaves deleting it to the caller. The .moc include
// below is needed because Q_OBJECT is used outside a header.
QObject* NewTestVendorAndServerLists()
{
    return new TestVendorAndServerLists;
}
#include "TestVendorAndServerLists.moc"
