// HTTPS logins: the certificate accepted at login keeps working; a changed one
// fails the requests and logs the user out once.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

namespace {
const QString kCertApi = QStringLiteral("ULVO.Test.Secure");
}

class TestCertificateChange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void AcceptedCertificateWorks();
    void ChangedCertificateLogsOutOnce();
    void OtherHostNotTrusted();
    void RestartWithSameLoginKeepsSession();
    void TrustedCertificateIsNoChange();
    void UnexpectedCertificateWithoutAcceptedOneFailsQuietly();

private:
    void SendMany(ReplyReceiver& receiver, int count);

    UlvoTestServer Server{UlvoTestServer::Scheme::Https};
};

void TestCertificateChange::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
    QVERIFY(Server.AddFixture({{"api", kCertApi}, {"reply", QJsonObject{{"success", true}}}}));
}

void TestCertificateChange::SendMany(ReplyReceiver& receiver, int count)
{
    for (int i = 0; i < count; ++i)
        SendWebApi(kCertApi, QStringLiteral("Get"), 1, 0, Json::Value(),
                   MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
}

void TestCertificateChange::AcceptedCertificateWorks()
{
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-tls"));
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    ReplyReceiver receiver;
    SendMany(receiver, 3);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 3, 15000);
    for (const auto& call : qAsConst(receiver.Calls))
        QVERIFY(call.Ok);
    QCOMPARE(logout.size(), 0);
    const QJsonObject record = Server.Requests(kCertApi).first().toObject();
    QCOMPARE(record.value("cookies").toObject().value("id").toString(), QStringLiteral("sid-tls"));
}

void TestCertificateChange::ChangedCertificateLogsOutOnce()
{
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-swap"));
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    QVERIFY(Server.SwapCertificate());
    ReplyReceiver receiver;
    SendMany(receiver, 6);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 6, 15000);
    for (const auto& call : qAsConst(receiver.Calls)) {
        QVERIFY(!call.Ok);
        QVERIFY(call.Data.isNull());
    }
    QTest::qWait(300);
    QCOMPARE(logout.size(), 1);

    // Later requests of the same session fail as well, without a second logout.
    SendMany(receiver, 2);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 8, 15000);
    QTest::qWait(200);
    QCOMPARE(logout.size(), 1);

    // Once the user accepted the new certificate (a new login), requests work again.
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-new"));
    SendMany(receiver, 1);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 9, 15000);
    QVERIFY(receiver.Calls.last().Ok);
    QCOMPARE(logout.size(), 1);
}

void TestCertificateChange::OtherHostNotTrusted()
{
    NetworkTestSupport::LoginTo(Server);
    // The login names the server "localhost"; a GET to 127.0.0.1 is another host,
    // whose self-signed certificate nobody accepted.
    GlobalStore::GetLoginInfo()->SetHost(QStringLiteral("localhost"));
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    ReplyReceiver receiver;
    const QUrl url(Server.BaseUrl() + QStringLiteral("/webapi/entry.cgi?api=ULVO.Test.Secure&method=Get&version=1"));
    SendGet(MakeNetworkRequest(url, QString(), true), DestructiblePtr(),
            MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 15000);
    QVERIFY(!receiver.Calls.first().Ok);
    QCOMPARE(logout.size(), 0);
}

// What a restart leaves: the login data, the session, no accepted certificate yet and
// the previous session's certificate passed on as the expected one.
namespace {
void LoginAsAfterRestart(UlvoTestServer& server, const QString& sessionId, const QSslCertificate& expected)
{
    NetworkTestSupport::LoginTo(server, sessionId);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetSslCert(QSslCertificate());
    login->SetCandidateSslCert(expected);
}

QSslCertificate Presented(UlvoTestServer& server)
{
    return QSslCertificate(server.CertificatePem(), QSsl::Pem);
}
}

void TestCertificateChange::RestartWithSameLoginKeepsSession()
{
    const QSslCertificate presented = Presented(Server);
    LoginAsAfterRestart(Server, QStringLiteral("sid-restart"), presented);
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    ReplyReceiver receiver;
    SendMany(receiver, 1);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 15000);
    QVERIFY(receiver.Calls.first().Ok);
    // Accepted by the login's check, it is the accepted certificate from now on.
    QCOMPARE(GlobalStore::GetLoginInfo()->GetSslCert(), presented);
    QVERIFY(GlobalStore::GetLoginInfo()->GetCandidateSslCert().isNull());
    SendMany(receiver, 3);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 4, 15000);
    for (const auto& call : qAsConst(receiver.Calls))
        QVERIFY(call.Ok);
    QTest::qWait(200);
    QCOMPARE(logout.size(), 0);
}

void TestCertificateChange::TrustedCertificateIsNoChange()
{
    // A server of its own: the handlers' open connections to the other one keep the
    // trust settings they were made with.
    UlvoTestServer trustedServer(UlvoTestServer::Scheme::Https);
    QVERIFY2(trustedServer.Start(), trustedServer.ErrorText());
    QVERIFY(trustedServer.AddFixture({{"api", kCertApi}, {"reply", QJsonObject{{"success", true}}}}));
    // The system trusts the server's certificate; nothing was accepted or expected yet.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(Presented(trustedServer));
    QSslConfiguration::setDefaultConfiguration(trusting);
    LoginAsAfterRestart(trustedServer, QStringLiteral("sid-trusted"), QSslCertificate());
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    ReplyReceiver receiver;
    SendMany(receiver, 3);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 3, 15000);
    QSslConfiguration::setDefaultConfiguration(before);
    for (const auto& call : qAsConst(receiver.Calls))
        QVERIFY(call.Ok);
    QTest::qWait(200);
    QCOMPARE(logout.size(), 0);
    QCOMPARE(GlobalStore::GetLoginInfo()->GetSslCert(), Presented(trustedServer));
}

void TestCertificateChange::UnexpectedCertificateWithoutAcceptedOneFailsQuietly()
{
    // Expected is some other certificate (the server's was swapped meanwhile).
    const QSslCertificate old = Presented(Server);
    QVERIFY(Server.SwapCertificate());
    LoginAsAfterRestart(Server, QStringLiteral("sid-unexpected"), old);
    QSignalSpy logout(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired);
    ReplyReceiver receiver;
    SendMany(receiver, 2);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 2, 15000);
    for (const auto& call : qAsConst(receiver.Calls))
        QVERIFY(!call.Ok);
    QTest::qWait(200);
    QCOMPARE(logout.size(), 0);
    QVERIFY(GlobalStore::GetLoginInfo()->GetSslCert().isNull());
}

int RunCertificateChangeTests(int argc, char** argv)
{
    TestCertificateChange test;
    return RunTestObject(&test, argc, argv);
}

#include "TestCertificateChange.moc"
