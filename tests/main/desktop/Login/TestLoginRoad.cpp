// The login road against the test server: route, certificate, envelope, authentication
// with its error codes, one-time password and device token, the forced password page,
// the loading after authentication with the version checks, the history entry, cancel
// and the time limit; and what the log file never holds.
#include "FakeLoginView.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/PasswordCrypt.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/LoginHooks.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The characters & = + % and the space all have a meaning in a URL-encoded query. If any layer on
// the way skipped the escaping or did it twice, the password read back from the server's record
// would differ from this one.
const char kPassword[] = "p&ss=w+rd %";

// An Undefined clientMin leaves the TarnClientMinVersion key out altogether, which is how the "no
// client minimum" row of versions builds its server. Any other value is written as it is given.
QJsonObject ServerInfo(int build, const QJsonValue& clientMin)
{
    QJsonObject info{{"userPriv", 1},
                     {"version", QJsonObject{{"major", 9}, {"minor", 1}, {"small", 0}, {"build", build}}},
                     {"HBModelName", "TW-1600"},
                     {"hostname", "central-host"}};
    if (!clientMin.isUndefined())
        info.insert("TarnClientMinVersion", clientMin);
    return info;
}

// Everything a login loads, with the server information given.
bool PrepareServer(UlvoTestServer& server, const QJsonObject& info, const QJsonValue& did = QJsonValue())
{
    QJsonObject auth{{"path", "/webapi/auth.cgi"}, {"api", "ULVO.API.Auth"},
                     {"method", "Login"},          {"version", 6},
                     {"handler", "auth_login"},    {"accounts", QJsonObject{{"admin", kPassword}}}};
    if (!did.isUndefined())
        auth.insert("did", did);
    // Reset comes first, so the stores and fixtures that follow go onto an emptied server. The &&
    // chain stops at the first step that fails, and the callers wrap the result in QVERIFY, so a
    // half prepared server ends the test at once.
    return server.Reset() &&
           !server
                .Control(QStringLiteral("global-stores"),
                         QJsonObject{{"seed", 10}, {"override", QJsonObject{{"info", info}}}})
                .isNull() &&
           server.AddFixture(auth) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.CMS"},
                              {"method", "GetInfo"},
                              {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"isCMS", false}}}}}}) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.Info"}, {"method", "SetLoginInfo"}});
}

// The usual server: build 5448 and client minimum 1.1.2-0384 are the pair that the versions test
// lists as accepted, so tests that are about something else get past the version checks.
bool PrepareServer(UlvoTestServer& server)
{
    return PrepareServer(server, ServerInfo(5448, "1.1.2-0384"));
}

// Expected messages are looked up by key like the client's own, so the tests compare against the
// loaded texts and do not depend on their wording.
QString Key(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}

// One login window with its road.
struct Road
{
    // The server must already be started, because its port goes into the server text the view
    // holds. A Road stands for one window; a test that wants to log in afresh makes a second Road.
    explicit Road(const UlvoTestServer& server, bool https = false)
    {
        view.Host = QStringLiteral("127.0.0.1:%1").arg(server.Port());
        view.User = QStringLiteral("admin");
        view.Password = QString::fromLatin1(kPassword);
        view.Https = https;
        controller = new LoginController(&view, &view);
    }

    // Starts an attempt and waits until it has ended in one of the road's signals.
    bool Attempt(int timeoutMs = 30000)
    {
        // A second Attempt on the same Road finds the controller running and goes on from the page
        // it has reached. The one-time password tests depend on this: their second call submits
        // the code page.
        if (!controller->IsRunning())
            controller->Start(false);
        // Gives the work that Start may have queued a turn, so that the controller is ready when
        // SigStartLogin is emitted.
        QCoreApplication::processEvents();
        // The spies are made before the emit, or a signal sent at once would be missed. They are
        // new in each call, so the end of an earlier attempt on the same Road does not count for
        // this one. Tests that care which signal came add their own spy, since a true result only
        // says that the attempt got somewhere in time.
        QSignalSpy ok(controller, &LoginController::SigOk), failed(controller, &LoginController::SigFailed),
            canceled(controller, &LoginController::SigCanceled), otp(controller, &LoginController::SigOtpRequired);
        emit view.SigStartLogin();
        QDeadlineTimer deadline(timeoutMs);
        while (ok.isEmpty() && failed.isEmpty() && canceled.isEmpty() && otp.isEmpty() && !deadline.hasExpired()) {
            if (UlvoDialogMsgBox* box = Box()) {
                // This answers Continue to whatever message box is visible, not just the
                // certificate question, and counts it in sslQuestions. A test that wants to look
                // at a box itself must set answerSsl to false first.
                if (answerSsl) {
                    ++sslQuestions;
                    // Closing the box by its frame would answer Cancel.
                    emit box->SigContinueClicked();
                    // Hidden at once, because Box() returns visible boxes only: otherwise the next
                    // pass could find the same box and count it twice. The deletion is left to the
                    // event loop, as the box has only just emitted a signal.
                    box->hide();
                    box->deleteLater();
                } else {
                    // The attempt may still be waiting for an answer here. The caller fetches the
                    // box with Box(), answers it and waits for the result with its own spies.
                    return true;
                }
            }
            // The 20 ms bound brings control back to the loop, so that a new box or the passed
            // deadline is noticed even while events keep coming.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        // One more turn for whatever was queued behind the signal that ended the loop; callers
        // read GetState() and their own spies right after this returns.
        QCoreApplication::processEvents();
        // False means that the time ran out. A failed or cancelled login that ended in time still
        // gives true.
        return !deadline.hasExpired();
    }

    // Finds the first visible message box at any depth below the view. A box that is hidden and
    // waiting for its deletion is passed over, and the result is null when none is open, which
    // makes "delete road.Box()" harmless in that case.
    UlvoDialogMsgBox* Box() const
    {
        for (UlvoDialogMsgBox* box : view.findChildren<UlvoDialogMsgBox*>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

    // Empty when the view has no error, so a comparison with an expected text fails normally
    // instead of calling last() on an empty list.
    QString LastDetail() const { return view.Errors.isEmpty() ? QString() : view.Errors.last().Detail; }

    FakeLoginView view;
    LoginController* controller;
    // With false, Attempt returns as soon as a box is visible and leaves the answer to the test.
    bool answerSsl = true;
    int sslQuestions = 0;
};

// The server's record of the latest Login request. It is an empty object when none has arrived, so
// a test can use isEmpty() to show that no credentials were sent.
QJsonObject LastAuth(UlvoTestServer& server)
{
    const QJsonArray calls = server.Requests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Login"));
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject();
}

} // namespace

// All tests share one plain HTTP server, started once; init then clears the server and the
// client's saved state before every test function and every data row, so no test may count on what
// another one left. The two certificate tests start an HTTPS server of their own.
class TestLoginRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void httpLoginKeepsPasswordOutOfQueries();
    void authErrors_data();
    void authErrors();
    void otpAndTrustedDevice();
    void otpRequiredAgainOnCodePage();
    void hostileTokensFailLogin_data();
    void hostileTokensFailLogin();
    void serverSideSecondFactor();
    void passwordChangePage();
    void versions_data();
    void versions();
    void lastLoadErrorWins();
    void historyEntry();
    void encryptionInfoUnavailable_data();
    void encryptionInfoUnavailable();
    void cancelDuringRouteSearch();
    void timeLimitEndsAttempt();
    void serverTextWithScheme();
    void logHoldsNoSecrets();
    void httpsCertificates();
    void certificateQuestionAnswers_data();
    void certificateQuestionAnswers();

private:
    UlvoTestServer m_server;
};

// Qt Test runs no test function when this one fails, so a server that does not start gives one
// clear error instead of one per test.
void TestLoginRoad::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
}

void TestLoginRoad::init()
{
    // The history is more than a list of names: a login takes the saved device token and the
    // accepted certificate from it. Entries left by an earlier test would change what the next
    // login sends or asks.
    DeleteAllLoginHistory();
    GlobalStore::GetLoginInfo()->Reset();
    QVERIFY(PrepareServer(m_server));
}

void TestLoginRoad::httpLoginKeepsPasswordOutOfQueries()
{
    Road road(m_server);
    // Attempt also returns true after a failure, so this count is what shows that the login went
    // through to the end.
    QSignalSpy finished(road.controller, &LoginController::SigFinished);
    QVERIFY(road.Attempt());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(road.controller->GetState(), -1); // the final state ends the machine
    QVERIFY(road.view.Errors.isEmpty());
    QVERIFY(!GlobalStore::GetLoginInfo()->GetSessionId().isEmpty());

    const QJsonObject auth = LastAuth(m_server);
    const QJsonObject query = auth.value("query").toObject();
    QCOMPARE(query.value("session").toString(), QStringLiteral("Tarnwatch"));
    QCOMPARE(query.value("format").toString(), QStringLiteral("sid"));
    QVERIFY(query.contains("device_name"));
    // With the history cleared there is no saved token, and then the parameter has to be missing,
    // not just empty.
    QVERIFY(!query.contains("device_id"));
    QVERIFY(!query.contains("passwd"));
    QVERIFY(!query.contains("account"));
    // Over plain HTTP the account and the password come in the envelope, and the two checks before
    // this make sure that they are not in the query as well.
    const QJsonObject envelope = auth.value("envelope").toObject();
    QCOMPARE(envelope.value("passwd").toString(), QString::fromLatin1(kPassword));
    QCOMPARE(envelope.value("account").toString(), QStringLiteral("admin"));
    QVERIFY(envelope.contains("tarn_token"));
    for (const QJsonValue& call : m_server.Requests())
        QVERIFY(!call.toObject().value("query").toString().contains(QLatin1String("p&ss")));

    const QJsonArray setInfo = m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("SetLoginInfo"));
    QCOMPARE(setInfo.size(), 1);
    const QJsonObject params = setInfo.at(0).toObject().value("params").toObject();
    QCOMPARE(params.value("client_type").toInt(), 7);
    // The client reports the very version that init gives the server as its minimum, so this login
    // also passes exactly at the limit.
    QCOMPARE(params.value("client_version").toString(), QStringLiteral("1.1.2-0384"));
}

void TestLoginRoad::authErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("detailKey");
    QTest::newRow("400") << 400 << "login_error_cantlogin";
    QTest::newRow("401") << 401 << "login_error_expired";
    QTest::newRow("407") << 407 << "login_error_max_tries";
    QTest::newRow("411") << 411 << "login_error_account_locked";
    // 499 stands for a code without a text of its own, which has to fall back to the general
    // failure message.
    QTest::newRow("unknown") << 499 << "tq_client_login_fail";
}

void TestLoginRoad::authErrors()
{
    QFETCH(int, code);
    QFETCH(QString, detailKey);
    // The count of 1 limits the rule to a single request; a later one would reach the normal login
    // fixture again. Rules without a count stay in force, as in passwordChangePage.
    QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"error_code", code}, {"count", 1}}));
    Road road(m_server);
    QSignalSpy failed(road.controller, &LoginController::SigFailed);
    QVERIFY(road.Attempt());
    QCOMPARE(failed.count(), 1);
    // A refusal leads back to the input state and does not end the machine, so the user can
    // correct the entry and submit again.
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
    QCOMPARE(road.LastDetail(), GetTextByKey(detailKey));
    QCOMPARE(road.view.Errors.last().Title, Key("tq_client_login_failed"));
    QVERIFY(road.view.Errors.last().Box);
    QVERIFY(!road.view.LoggingIn);
    // A refused authentication must stop the road there: nothing is loaded, and the next check
    // shows that the server does not enter the history either.
    QVERIFY(m_server.Requests(QStringLiteral("ULVO.Tarnwatch.CMS")).isEmpty());
    QVERIFY(GetLoginHistory().isEmpty());
}

void TestLoginRoad::otpAndTrustedDevice()
{
    // Prepared again because init's server has no device token to hand out.
    QVERIFY(PrepareServer(m_server, ServerInfo(5448, "1.1.2-0384"), "device-token-7"));
    QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"error_code", 403}, {"count", 1}}));
    Road road(m_server);
    QVERIFY(road.Attempt());
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_OTP_INPUT));
    QCOMPARE(road.view.Page, 1);
    // The first 403 is a request for the code and not a failure, so the page changes without an
    // error being shown.
    QVERIFY(road.view.Errors.isEmpty());

    road.view.OtpCode = QStringLiteral("12345678");
    // Trusting the device is what makes the client send enable_device_token, checked below.
    road.view.TrustDevice = true;
    QSignalSpy finished(road.controller, &LoginController::SigFinished);
    QVERIFY(road.Attempt());
    QCOMPARE(finished.count(), 1);
    const QJsonObject auth = LastAuth(m_server);
    QCOMPARE(auth.value("envelope").toObject().value("otp_code").toString(), QStringLiteral("12345678"));
    QCOMPARE(auth.value("query").toObject().value("enable_device_token").toString(), QStringLiteral("yes"));
    QCOMPARE(GlobalStore::GetLoginInfo()->GetDeviceId(), QStringLiteral("device-token-7"));

    // The token is saved protected, and the next login sends it.
    const QJsonObject entry = GetLoginHistory().at(0).toObject();
    QVERIFY(entry.contains("DeviceName"));
    QVERIFY(entry.value("DeviceId").toString() != QStringLiteral("device-token-7"));
    QCOMPARE(DecryptPassword(entry.value("DeviceId").toString()), QStringLiteral("device-token-7"));
    // The session and the token in memory are dropped, so the device_id of the next login can only
    // come from the saved history entry.
    GlobalStore::GetLoginInfo()->Reset();
    GlobalStore::GetLoginInfo()->SetDeviceId(QString());
    Road next(m_server);
    QVERIFY(next.Attempt());
    QCOMPARE(LastAuth(m_server).value("query").toObject().value("device_id").toString(),
             QStringLiteral("device-token-7"));

    // A saved token that does not decrypt is never sent.
    QJsonObject broken = entry;
    // The copy keeps host, port and user, so it belongs to the same login as the good entry; only
    // the token is replaced by text that was not made by the protection.
    broken.insert("DeviceId", QStringLiteral("bm90IHByb3RlY3RlZA=="));
    AddLoginHistory(broken);
    GlobalStore::GetLoginInfo()->SetDeviceId(QString());
    Road third(m_server);
    QVERIFY(third.Attempt());
    QVERIFY(!LastAuth(m_server).value("query").toObject().contains("device_id"));
}

// A second "OTP required" on the code page returns to the code input with an error,
// and the next submit sends again.
void TestLoginRoad::otpRequiredAgainOnCodePage()
{
    // Two refusals: the first opens the code page, the second refuses 111111. The third request,
    // with 222222, reaches the normal fixture and succeeds, which gives the 3 requests counted at
    // the end.
    QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"error_code", 403}, {"count", 2}}));
    Road road(m_server);
    QVERIFY(road.Attempt());
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_OTP_INPUT));
    road.view.OtpCode = QStringLiteral("111111");
    QVERIFY(road.Attempt());
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_OTP_INPUT));
    QVERIFY(!road.view.LoggingIn);
    QCOMPARE(road.view.Page, 1);
    QCOMPARE(road.LastDetail(), Key("login_error_otp_failed"));
    // The refused code is there to be typed over: its field has the focus, the code selected.
    QCOMPARE(road.view.Focus, QStringLiteral("otp"));

    road.view.OtpCode = QStringLiteral("222222");
    QSignalSpy ok(road.controller, &LoginController::SigOk);
    QVERIFY(road.Attempt());
    QCOMPARE(ok.count(), 1);
    QCOMPARE(m_server.Requests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Login")).size(), 3);
}

// The session id and device token of the reply go into every later request and the
// settings file: anything but a plain token fails the login, and no request carries it.
void TestLoginRoad::hostileTokensFailLogin_data()
{
    QTest::addColumn<QJsonValue>("sid");
    // A null did means that the reply has no such field.
    QTest::addColumn<QJsonValue>("did");
    // Put into a header unchecked, this value would end the line and start a header named
    // X-Injected; the semicolon in the next row would split a cookie and add one named injected.
    // The test looks for exactly these names in the recorded requests.
    QTest::newRow("sid with line break") << QJsonValue("s1\r\nX-Injected: 1") << QJsonValue();
    QTest::newRow("sid with semicolon") << QJsonValue("s1; injected=1") << QJsonValue();
    // 4096 characters are far past the limit of 256, and each of them is harmless by itself, so
    // only the length can be the reason for the refusal.
    QTest::newRow("sid past 256 characters") << QJsonValue(QString(4096, 'a')) << QJsonValue();
    QTest::newRow("did with line break") << QJsonValue("s1") << QJsonValue("d\r\nX-Injected: 1");
    QTest::newRow("did past 256 characters") << QJsonValue("s1") << QJsonValue(QString(4096, 'd'));
}

void TestLoginRoad::hostileTokensFailLogin()
{
    QFETCH(QJsonValue, sid);
    QFETCH(QJsonValue, did);
    QJsonObject data{{"sid", sid}};
    if (!did.isNull())
        data.insert("did", did);
    // The reply says success, so the failure has to come from the client's own check of the
    // tokens. The rule has no count and answers each login of this test.
    QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"reply", QJsonObject{{"success", true}, {"data", data}}}}));
    Road road(m_server);
    QSignalSpy failed(road.controller, &LoginController::SigFailed);
    QVERIFY(road.Attempt());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
    QCOMPARE(road.LastDetail(), Key("tq_client_login_fail"));
    QVERIFY(GlobalStore::GetLoginInfo()->GetSessionId().isEmpty());
    // This bound only shows that the 4096-character token was not taken over. It does not ask for
    // an empty id.
    QVERIFY(GlobalStore::GetLoginInfo()->GetDeviceId().size() < 300);
    QVERIFY(GetLoginHistory().isEmpty());
    QVERIFY(m_server.Requests(QStringLiteral("ULVO.Tarnwatch.CMS")).isEmpty());
    // Goes through every request the server has recorded, including any sent after the bad reply.
    for (const QJsonValue& call : m_server.Requests()) {
        const QJsonObject record = call.toObject();
        QVERIFY(!record.value("headers").toObject().contains("X-Injected"));
        QVERIFY(!record.value("cookies").toObject().contains("injected"));
    }
}

// The server asks for the second factor itself: no code 403, a wrong code 404 on the
// code page, the right one with "trust" hands out the device id, which then skips it.
void TestLoginRoad::serverSideSecondFactor()
{
    // Same path, API and method as the login fixture from init, but with a code and a device id;
    // the test relies on this later one giving the answers.
    QVERIFY(m_server.AddFixture({{"path", "/webapi/auth.cgi"},
                                 {"api", "ULVO.API.Auth"},
                                 {"method", "Login"},
                                 {"version", 6},
                                 {"handler", "auth_login"},
                                 {"accounts", QJsonObject{{"admin", kPassword}}},
                                 {"otp", "654321"},
                                 {"did", "trusted-1"}}));
    Road road(m_server);
    QVERIFY(road.Attempt());
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_OTP_INPUT));
    road.view.OtpCode = QStringLiteral("000000");
    QVERIFY(road.Attempt());
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_OTP_INPUT));
    QCOMPARE(road.LastDetail(), Key("login_error_otp_failed"));
    road.view.OtpCode = QStringLiteral("654321");
    road.view.TrustDevice = true;
    QSignalSpy ok(road.controller, &LoginController::SigOk);
    QVERIFY(road.Attempt());
    QCOMPARE(ok.count(), 1);

    // As the id is gone from memory, the next login has to find it in the history. The count of
    // nextOk matters here, because Attempt would also return true if the code were asked for
    // again.
    GlobalStore::GetLoginInfo()->Reset();
    GlobalStore::GetLoginInfo()->SetDeviceId(QString());
    Road next(m_server);
    QSignalSpy nextOk(next.controller, &LoginController::SigOk);
    QVERIFY(next.Attempt());
    QCOMPARE(nextOk.count(), 1);
    QCOMPARE(LastAuth(m_server).value("query").toObject().value("device_id").toString(), QStringLiteral("trusted-1"));
}

void TestLoginRoad::passwordChangePage()
{
    int pages = 0;
    QPointer<QWidget> page;
    // The maker holds references to the local variables pages and page, so it must not outlive
    // this function; the last line takes it out again.
    SetPasswordPageMaker([&](QWidget* parent) {
        ++pages;
        // The QPointer turns null when the page is deleted by someone else, so the deletes further
        // down cannot hit a page that is already gone.
        page = new QWidget(parent, Qt::Dialog);
        return page.data();
    });
    // Without a count the 410 answers every login of this test, which needs three of them.
    QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"error_code", 410}}));
    Road road(m_server);
    QSignalSpy failed(road.controller, &LoginController::SigFailed);
    // Attempt is not used here: while the page is open the road sends none of the signals it waits
    // for, so it would run into its time limit.
    road.controller->Start(false);
    QCoreApplication::processEvents();
    emit road.view.SigStartLogin();
    QTRY_COMPARE_WITH_TIMEOUT(pages, 1, 20000);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_LOGGING_IN));

    // Closing the page fails the attempt; a second 410 while a page is open opens none.
    delete page.data();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
    QVERIFY(road.view.Hidden > 0);
    emit road.view.SigStartLogin();
    QTRY_COMPARE_WITH_TIMEOUT(pages, 2, 20000);
    // Cancelling brings the login back to the input state, but the second page is still open. That
    // is the situation the next login needs.
    emit road.view.SigCancelLogin();
    QTRY_COMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
    // The count before the next login: once it has grown by one, a third login has really been
    // sent, and the unchanged page count below means something.
    const int requests = m_server.Requests(QStringLiteral("ULVO.API.Auth")).size();
    emit road.view.SigStartLogin();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests(QStringLiteral("ULVO.API.Auth")).size(), requests + 1, 20000);
    // The request is recorded before its reply has been handled. The pause gives a wrongly opened
    // third page time to appear.
    QTest::qWait(200);
    QCOMPARE(pages, 2);
    delete page.data();
    SetPasswordPageMaker(nullptr);
}

// The rows sit on both sides of each limit: server build 5448 passes and 5447 fails, client
// minimum 0384 passes and 0385 fails. Build 9000 is well above the server limit, so in the last
// two rows only the client minimum decides.
void TestLoginRoad::versions_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<QJsonValue>("clientMin");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("detailKey");
    QTest::newRow("server 5448, client 384") << 5448 << QJsonValue("1.1.2-0384") << true << "";
    QTest::newRow("server 5447") << 5447 << QJsonValue("1.1.2-0384") << false
                                 << "tq_client_upgrade_msg_incompatible_client_version";
    QTest::newRow("client minimum 385") << 9000 << QJsonValue("1.1.2-0385") << false
                                        << "tq_client_upgrade_msg_incompatible_client_version";
    QTest::newRow("no client minimum") << 9000 << QJsonValue(QJsonValue::Undefined) << false
                                       << "tq_client_upgrade_msg_ban_old_server_version";
}

void TestLoginRoad::versions()
{
    QFETCH(int, build);
    QFETCH(QJsonValue, clientMin);
    QFETCH(bool, ok);
    QFETCH(QString, detailKey);
    QVERIFY(PrepareServer(m_server, ServerInfo(build, clientMin)));
    Road road(m_server);
    // The question about an update has to stay open for the checks below; Attempt would otherwise
    // answer it with Continue.
    road.answerSsl = false;
    QSignalSpy okSpy(road.controller, &LoginController::SigOk), failed(road.controller, &LoginController::SigFailed);
    QVERIFY(road.Attempt());
    QCOMPARE(okSpy.count(), ok ? 1 : 0);
    QCOMPARE(failed.count(), ok ? 0 : 1);
    if (ok)
        return;
    // The text has a placeholder {0} that the client fills in, so only the part before it is
    // compared: from "Needs {0} or later" that would be "Needs ".
    QVERIFY(road.LastDetail().startsWith(GetTextByKey(detailKey).section(QLatin1String("{0}"), 0, 0)));
    // The incompatible versions ask about an update; a server without a minimum is only refused.
    const bool question = detailKey != QLatin1String("tq_client_upgrade_msg_ban_old_server_version");
    QCOMPARE(road.Box() != nullptr, question);
    // The user gets one box and not two: either the question, or the error shown by the view
    // itself.
    QCOMPARE(road.view.Errors.last().Box, !question);
    // No other store starts loading.
    QVERIFY(m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).isEmpty());
    QVERIFY(GetLoginHistory().isEmpty());
    // Deletes the open question; in the row without one, Box() gives null and nothing happens.
    delete road.Box();
}

void TestLoginRoad::lastLoadErrorWins()
{
    // One store is refused with code 117 while the others answer normally.
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.AddOns"}, {"method", "GetAppsStatus"}, {"error_code", 117}}));
    Road road(m_server);
    QSignalSpy failed(road.controller, &LoginController::SigFailed);
    QVERIFY(road.Attempt());
    QCOMPARE(failed.count(), 1);
    // The count still gets to 10, so the refused store is counted like the others and the road
    // waits for all of them before it reports the failure.
    QCOMPARE(road.controller->GetLoadCount(), 10);
    QCOMPARE(road.controller->GetLoadError(), 117);
    QCOMPARE(road.LastDetail(), GetText(GetErrorTextId(117)));
    // The other loads went on.
    QVERIFY(!m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Archiving.Pull")).isEmpty());
    QVERIFY(GetLoginHistory().isEmpty());
}

void TestLoginRoad::historyEntry()
{
    // Fifty entries of other servers; the login puts its own first and drops the oldest.
    QJsonArray history;
    for (int i = 0; i < 50; ++i)
        history.append(QJsonObject{{"Host", QStringLiteral("10.0.0.%1").arg(i)}, {"Port", 5000}, {"User", "u"}});
    // An entry without a host, at the end of the list. With it there are 51 entries before the
    // login, one more than the history may keep.
    history.append(QJsonObject{});
    ClientSettings settings;
    settings.LoginHistory = QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact));
    SaveClientSettings(settings);
    Road road(m_server);
    QVERIFY(road.Attempt());
    QJsonArray saved = GetLoginHistory();
    QCOMPARE(saved.size(), 50);
    QJsonObject entry = saved.at(0).toObject();
    QCOMPARE(entry.value("Host").toString(), QStringLiteral("127.0.0.1"));
    // The user typed host and port as one text; the history keeps them as separate fields.
    QCOMPARE(entry.value("Port").toInt(), int(m_server.Port()));
    QCOMPARE(entry.value("User").toString(), QStringLiteral("admin"));
    QCOMPARE(entry.value("ServerName").toString(), QStringLiteral("central-host"));
    QCOMPARE(entry.value("Https").toBool(), false);
    // Fields that do not apply are left out: no certificate over plain HTTP, and no token when the
    // device was not trusted.
    QVERIFY(!entry.contains("SslCert"));
    QVERIFY(!entry.contains("DeviceId"));
    QCOMPARE(DecryptPassword(entry.value("Password").toString()), QString::fromLatin1(kPassword));
    QCOMPARE(saved.at(1).toObject().value("Host").toString(), QStringLiteral("10.0.0.0"));

    // Again, as another letter case of the user and without remembering the password.
    settings = ClientSettings();
    settings.RememberPassword = false;
    SaveClientSettings(settings);
    // This fixture has no account list, so it accepts "ADMIN"; the one from init knows only
    // "admin".
    QVERIFY(m_server.AddFixture({{"path", "/webapi/auth.cgi"},
                                 {"api", "ULVO.API.Auth"},
                                 {"method", "Login"},
                                 {"version", 6},
                                 {"handler", "auth_login"}}));
    Road again(m_server);
    again.view.User = QStringLiteral("ADMIN");
    QVERIFY(again.Attempt());
    saved = GetLoginHistory();
    QCOMPARE(saved.size(), 50);
    entry = saved.at(0).toObject();
    QCOMPARE(entry.value("User").toString(), QStringLiteral("ADMIN"));
    QVERIFY(!entry.contains("Password"));
    QCOMPARE(saved.at(1).toObject().value("Host").toString(), QStringLiteral("10.0.0.0"));
    settings = ClientSettings();
    // The settings are saved outside this test and init does not restore this one, so it is put
    // back for the tests that expect a saved password.
    settings.RememberPassword = true;
    SaveClientSettings(settings);
}

void TestLoginRoad::encryptionInfoUnavailable_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::newRow("refused") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"error_code", 105}};
    QTest::newRow("not JSON") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"malformed", true}};
    QTest::newRow("HTTP 500") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"http_status", 500}};
    // Bodies that parse but are not an object: indexing them would throw out of the reply.
    QTest::newRow("an array") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"reply", QJsonArray{1, 2}}};
    QTest::newRow("a number") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"reply", 7}};
}

void TestLoginRoad::encryptionInfoUnavailable()
{
    QFETCH(QJsonObject, rule);
    QVERIFY(m_server.Script(rule));
    Road road(m_server);
    QSignalSpy failed(road.controller, &LoginController::SigFailed);
    QVERIFY(road.Attempt());
    QCOMPARE(failed.count(), 1);
    // The attempt ends with SigFailed, but no error reaches the view on this path.
    QVERIFY(road.view.Errors.isEmpty());
    // Without the encryption information the password cannot be put into an envelope, so over
    // plain HTTP no login request may be sent at all.
    QVERIFY(m_server.Requests(QStringLiteral("ULVO.API.Auth")).isEmpty());
}

void TestLoginRoad::cancelDuringRouteSearch()
{
    // The delay of 4000 ms keeps the search waiting, so the cancel after 1000 ms falls into the
    // middle of it.
    QVERIFY(m_server.Script({{"path", "/webman/pingpong.cgi"}, {"delay_ms", 4000}}));
    Road road(m_server);
    QSignalSpy canceled(road.controller, &LoginController::SigCanceled);
    // The search runs a local event loop: the cancel comes in as an event, as a click would.
    QTimer::singleShot(1000, &road.view, [&road] { emit road.view.SigCancelLogin(); });
    road.controller->Start(false);
    QCoreApplication::processEvents();
    emit road.view.SigStartLogin();
    QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, 10000);
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
    QVERIFY(road.view.Errors.isEmpty());
    QVERIFY(m_server.Requests(QStringLiteral("ULVO.API.Auth")).isEmpty());
}

void TestLoginRoad::timeLimitEndsAttempt()
{
    QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"delay_ms", 2500}}));
    Road road(m_server);
    // With a limit of 800 ms and a reply after 2500 ms the limit must win. A request sent just
    // before the limit is answered at about 3300 ms, and the wait below, 800 + 2500, reaches that
    // far.
    road.controller->SetAttemptTimeLimit(800);
    QSignalSpy failed(road.controller, &LoginController::SigFailed), ok(road.controller, &LoginController::SigOk);
    QVERIFY(road.Attempt());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(road.LastDetail(), Key("tq_client_login_fail"));
    // The late reply of the abandoned attempt counts for nothing.
    QTest::qWait(2500);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(ok.count(), 0);
    QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
}

void TestLoginRoad::serverTextWithScheme()
{
    Road road(m_server);
    // The text contradicts the HTTPS choice below and carries a path as well. The scheme in the
    // text has to win: the view is switched to HTTP, and the port is still read correctly.
    road.view.Host = QStringLiteral("http://127.0.0.1:%1/some/alias").arg(m_server.Port());
    road.view.Https = true;
    QSignalSpy ok(road.controller, &LoginController::SigOk);
    QVERIFY(road.Attempt());
    QCOMPARE(ok.count(), 1);
    QVERIFY(!road.view.Https);
    QCOMPARE(GlobalStore::GetLoginInfo()->GetPort(), int(m_server.Port()));
}

void TestLoginRoad::logHoldsNoSecrets()
{
    QVERIFY(PrepareServer(m_server, ServerInfo(5448, "1.1.2-0384"), "device-token-9"));
    QString text;
    QString sid;
    {
        UlvoTestLog log(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG3);
        // All categories are raised, not just LOGIN, so that a secret written by the network or
        // any other part would show up too.
        for (int category = 0; category < DebugLogger::LC_TOTAL; ++category)
            DebugLogger::Instance()->SetLevel(category, DebugLogger::LOG_DEBUG3);
        // The 403 sends the login through the code page, so that the one-time password is also
        // handled while the log is being written.
        QVERIFY(m_server.Script({{"path", "/webapi/auth.cgi"}, {"error_code", 403}, {"count", 1}}));
        Road road(m_server);
        QVERIFY(road.Attempt());
        road.view.OtpCode = QStringLiteral("918273");
        QVERIFY(road.Attempt());
        QCOMPARE(road.controller->GetState(), -1);
        sid = GlobalStore::GetLoginInfo()->GetSessionId();
        text = log.Text();
    }
    // Shows that something was logged. In an empty text none of the secrets would be found either,
    // and the test would pass for nothing.
    QVERIFY(text.contains(QLatin1String("Login Url:")));
    QVERIFY(!sid.isEmpty());
    // The password is searched for as typed and also with its & written as %26, the form it would
    // have inside a logged URL.
    for (const QString& secret : {QString::fromLatin1(kPassword), QStringLiteral("p%26ss"), QStringLiteral("918273"),
                                  QStringLiteral("device-token-9"), sid, QStringLiteral("tarn_cipher=")})
        QVERIFY2(!text.contains(secret), qPrintable(secret));
}

// The blocks build on each other and must keep their order: the first saves the certificate in the
// history, the second relies on it, and the third swaps the server's certificate so that the saved
// one no longer fits.
void TestLoginRoad::httpsCertificates()
{
    UlvoTestServer server(UlvoTestServer::Scheme::Https);
    QVERIFY2(server.Start(), server.ErrorText());
    QVERIFY(PrepareServer(server));
    {
        // A new certificate is put to the operator; after Continue it is kept.
        Road road(server, true);
        QSignalSpy ok(road.controller, &LoginController::SigOk);
        QVERIFY(road.Attempt());
        QCOMPARE(road.sslQuestions, 1);
        QCOMPARE(ok.count(), 1);
        // Over HTTPS the credentials travel inside TLS.
        QCOMPARE(LastAuth(server).value("query").toObject().value("passwd").toString(), QString::fromLatin1(kPassword));
        const QJsonObject entry = GetLoginHistory().at(0).toObject();
        QVERIFY(entry.value("Https").toBool());
        // Both sides are read into certificates and written out as PEM again, so only the
        // certificate itself is compared and not the layout of the stored text.
        QCOMPARE(UlvoLoginInfo::CertFromBase64(entry.value("SslCert").toString()).toPem(),
                 QSslCertificate(server.CertificatePem()).toPem());
    }
    {
        // The kept certificate passes without a question.
        Road road(server, true);
        QSignalSpy ok(road.controller, &LoginController::SigOk);
        QVERIFY(road.Attempt());
        QCOMPARE(road.sslQuestions, 0);
        // On a failure the message shows the login error, which says more than the bare count.
        QVERIFY2(ok.count() == 1, qPrintable(road.LastDetail()));
    }
    {
        // A changed certificate asks again; Cancel ends the attempt.
        QVERIFY(server.SwapCertificate());
        Road road(server, true);
        road.answerSsl = false;
        QSignalSpy canceled(road.controller, &LoginController::SigCanceled);
        // Returns with the question still open, as answerSsl is false; SigCanceled can only come
        // after the answer given below.
        QVERIFY(road.Attempt());
        UlvoDialogMsgBox* box = road.Box();
        QVERIFY(box);
        emit box->SigCancelClicked();
        QTRY_COMPARE(canceled.count(), 1);
        QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
        delete box;
    }
    {
        // Nothing listening: no question, a failed attempt.
        Road road(server, true);
        road.view.Host = QStringLiteral("127.0.0.1:1");
        QSignalSpy failed(road.controller, &LoginController::SigFailed);
        QVERIFY(road.Attempt());
        QCOMPARE(failed.count(), 1);
        // A refused connection has no certificate to ask about, so it must be reported as a
        // failure and not as a question of trust.
        QCOMPARE(road.sslQuestions, 0);
    }
}

void TestLoginRoad::certificateQuestionAnswers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("Return does not trust") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter does not trust") << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape does not trust") << int(Qt::Key_Escape) << false;
    // Key 0 stands for no key press: the test then clicks the Continue button.
    QTest::newRow("a click on Continue trusts") << 0 << true;
}

// The question about a certificate the client does not know yet: Return (the default) and
// Escape answer Cancel, which ends the attempt and trusts nothing; Continue is a click of its
// own. The box is drawn like any other message box, in its own light colour.
void TestLoginRoad::certificateQuestionAnswers()
{
    QFETCH(int, key);
    QFETCH(bool, trusted);
    // A new server for each row, and init has emptied the history, so the certificate is unknown
    // every time, also after the row that trusts it.
    UlvoTestServer server(UlvoTestServer::Scheme::Https);
    QVERIFY2(server.Start(), server.ErrorText());
    QVERIFY(PrepareServer(server));
    Road road(server, true);
    road.answerSsl = false;
    QSignalSpy ok(road.controller, &LoginController::SigOk);
    QSignalSpy canceled(road.controller, &LoginController::SigCanceled);
    QVERIFY(road.Attempt());
    // Held in a QPointer because handling the answer may delete the box; the end of the test
    // accepts both a deleted and a hidden one.
    QPointer<UlvoDialogMsgBox> box = road.Box();
    QVERIFY(box);
    // The picture below is taken from the screen, so the window has to be visible there first.
    QVERIFY(QTest::qWaitForWindowExposed(box));
    UlvoMsgWidget* question = box->GetMsgWidget();
    QPushButton* cancel = question->GetButton(MSG_BTN_CANCEL);
    QPushButton* proceed = question->GetButton(MSG_BTN_CONTINUE);
    QVERIFY(cancel && proceed);
    // Return presses the default button, so this is what turns an unthinking Return into a Cancel.
    QVERIFY(cancel->isDefault());
    QVERIFY(!proceed->isDefault());
    // What the box put on the screen: a few points of its window, none of them black.
    const QImage shown = box->windowHandle()->screen()->grabWindow(box->winId()).toImage();
    QVERIFY(!shown.isNull());
    for (const QPoint& at : {QPoint(8, 8), QPoint(shown.width() / 2, 12), QPoint(shown.width() - 8, shown.height() - 8),
                             QPoint(8, shown.height() - 8)}) {
        const QColor colour = shown.pixelColor(at);
        // Lightness goes from 0 for black to 255 for white, so 200 allows a light tint but no dark
        // area. The message gives the point and its colour with alpha.
        QVERIFY2(colour.lightness() > 200,
                 qPrintable(QStringLiteral("%1,%2: %3").arg(at.x()).arg(at.y()).arg(colour.name(QColor::HexArgb))));
    }
    if (key) {
        QApplication::setActiveWindow(box);
        // A key press goes to the widget with the focus, as it would for a user; if none has it,
        // the message widget gets the key.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : question;
        QTest::keyClick(target, Qt::Key(key));
    } else {
        proceed->click();
    }
    if (trusted) {
        // After Continue the whole login still has to run, hence the longer limit than for the
        // cancel.
        QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 30000);
        QCOMPARE(UlvoLoginInfo::CertFromBase64(GetLoginHistory().at(0).toObject().value("SslCert").toString()).toPem(),
                 QSslCertificate(server.CertificatePem()).toPem());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, 10000);
        // Leaves time for a login that wrongly went on, so that the zero below and the missing
        // login request are real results.
        QTest::qWait(300);
        QCOMPARE(ok.count(), 0);
        QVERIFY(LastAuth(server).isEmpty());
        QCOMPARE(road.controller->GetState(), int(LoginController::STATE_INPUT));
    }
    // isNull() is tested first, since the box may already be deleted and must not be called then.
    QTRY_VERIFY(box.isNull() || !box->isVisible());
    delete box.data();
}

// The class is declared in this source file alone, so other code gets the test through this
// function as a plain QObject. The caller owns the object.
QObject* NewTestLoginRoad()
{
    return new TestLoginRoad;
}

#include "TestLoginRoad.moc"
