// The vendor and model list of the global store through the hooks the program installs at
// start-up: a login loads it once, a logout clears it, and the next login loads it again.
// Asserted from the test server's request log.
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/CameraVendorStore.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/desktop/Login/LoginController.h"
#include "tests/main/desktop/Login/FakeLoginView.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

// Takes the global vendor list through real logins against the test server and counts the preload
// requests that result. PrepareLogin resets the server and adds the replies a login needs, LogIn
// runs one login with a fake view, and Preloads reads the count since that reset. The list lives
// in the global store and is shared by both tests, as are the installed hooks, so a test that
// removes the hooks has to put them back.
class TestVendorListLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void onePreloadPerLogin();
    void withoutHooksThereIsNoList();
};

namespace {
const char kPassword[] = "camera-admin";

// Resetting the server empties its request log, so Preloads counts from zero afterwards. The reset
// comes first because the fixtures are added to the fresh state, and the && chain stops at the
// first step that fails. An answer of null from Control counts as a failure.
bool PrepareLogin()
{
    UlvoTestServer& server = CameraTest::Server();
    const QJsonObject info{{"userPriv", 1},
                           {"version", QJsonObject{{"major", 9}, {"minor", 1}, {"small", 0}, {"build", 5448}}},
                           {"HBModelName", "TW-1600"},
                           {"hostname", "central-host"},
                           {"TarnClientMinVersion", "1.1.2-0384"}};
    return server.Reset() &&
           !server.Control("global-stores", QJsonObject{{"seed", 10}, {"override", QJsonObject{{"info", info}}}})
                .isNull() &&
           !server.Control("camera-model", QJsonObject()).isNull() &&
           server.AddFixture({{"path", "/webapi/auth.cgi"},
                              {"api", "ULVO.API.Auth"},
                              {"method", "Login"},
                              {"version", 6},
                              {"handler", "auth_login"},
                              {"accounts", QJsonObject{{"admin", kPassword}}}}) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.CMS"},
                              {"method", "GetInfo"},
                              {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"isCMS", false}}}}}}) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.Info"}, {"method", "SetLoginInfo"}});
}

// One login through the login road; true when it ended in success.
bool LogIn()
{
    FakeLoginView view;
    view.Host = QStringLiteral("127.0.0.1:%1").arg(CameraTest::Server().Port());
    view.User = QStringLiteral("admin");
    view.Password = QString::fromLatin1(kPassword);
    auto* controller = new LoginController(&view, &view);
    controller->Start(false);
    QCoreApplication::processEvents();
    // Both spies are set up before the login is started, so that a result that comes quickly is
    // not missed.
    QSignalSpy ok(controller, &LoginController::SigOk), failed(controller, &LoginController::SigFailed);
    emit view.SigStartLogin();
    // Waiting for either signal lets a refused login end at once instead of using up the 60
    // seconds. The second half then counts just SigOk as success, so a timeout and a failure both
    // give false.
    return CameraTest::WaitFor([&] { return !ok.isEmpty() || !failed.isEmpty(); }, 60000) && !ok.isEmpty();
}

int Preloads()
{
    return CameraTest::Requests("ULVO.Tarnwatch.Preload", "CamModelCapPreload").size();
}
} // namespace

void TestVendorListLogin::initTestCase()
{
    QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText());
    // The hooks connect login and logout to the vendor list. Without them a login would load
    // nothing and the counts below would stay at zero.
    InstallCameraVendorInfoHooks();
}

void TestVendorListLogin::cleanupTestCase()
{
    // The stores and the login data are global and outlast this class, so they are emptied before
    // other tests run.
    GlobalStore::ClearAll();
    GlobalStore::GetLoginInfo()->Reset();
    CameraTest::Start();
}

void TestVendorListLogin::onePreloadPerLogin()
{
    QVERIFY(PrepareLogin());
    CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
    QVERIFY(vendors);
    // The store belongs to the GlobalStore instance through Qt's parent link, so the test must not
    // delete it.
    QCOMPARE(vendors->parent(), static_cast<QObject*>(GlobalStore::Instance()));
    QVERIFY(LogIn());
    QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
    QCOMPARE(Preloads(), 1);
    QVERIFY(vendors->GetVendorList().contains("Vivex"));
    // Logging in again without a logout loads nothing more.
    QVERIFY(LogIn());
    // Gives an unwanted second preload time to show up before the count is compared.
    CameraTest::Settle(300);
    QCOMPARE(Preloads(), 1);
    // A logout clears the stores; the next login loads the list again.
    GlobalStore::ClearAll();
    QVERIFY(!vendors->IsLoaded());
    QVERIFY(LogIn());
    QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
    QCOMPARE(Preloads(), 2);
    // The same object has served both logins: it is cleared in place and not replaced, so a
    // pointer taken before a logout stays good after it.
    QCOMPARE(GlobalStore::GetCameraVendorInfo(), vendors);
    const QJsonObject request = CameraTest::Requests("ULVO.Tarnwatch.Preload", "CamModelCapPreload").first().toObject();
    QVERIFY(!request.value("inner").isObject());
}

void TestVendorListLogin::withoutHooksThereIsNoList()
{
    QVERIFY(PrepareLogin());
    // With empty hooks both the clearing and the preload must pass quietly, and no request may
    // leave.
    SetCameraVendorInfoHooks({});
    GlobalStore::ClearAll();
    PreloadCameraVendorInfo();
    CameraTest::Settle(300);
    QCOMPARE(Preloads(), 0);
    InstallCameraVendorInfoHooks();
    // The list may still be loaded from the test before, and a loaded list sends no request.
    // Clearing it with the hooks back in place makes the preload below ask the server.
    GlobalStore::ClearAll();
    PreloadCameraVendorInfo();
    QVERIFY(CameraTest::WaitFor([] { return Preloads() == 1; }));
}

QObject* NewTestVendorListLogin()
{
    return new TestVendorListLogin;
}
#include "TestVendorListLogin.moc"
