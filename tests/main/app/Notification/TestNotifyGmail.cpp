// The Gmail sign-in view in a real web view against the test server's local sign-in pages:
// the tokens are read on the configured redirect page only, and handed to the e-mail tab.
#include "UlvoTestServer.h"
#include "main/app/Notification/Gmail/NotifyGmailLogin.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The redirect and reading tests call static functions on fixed rows, while the two view tests
// load pages from Server, which is started once and shared by the slots.
class TestNotifyGmail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void redirectPageExactly_data();
    void redirectPageExactly();
    void readsSignIn_data();
    void readsSignIn();
    void signsInOnLocalPages();
    void lookAlikePageIsNotRead();

private:
    QUrl Page(const QString& path) const { return QUrl(Server.BaseUrl() + path); }
    UlvoTestServer Server;
};

void TestNotifyGmail::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestNotifyGmail::redirectPageExactly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("redirect");
    // The query is the one part that may differ from the configured page. Each row below changes a
    // single other part and must be refused.
    QTest::newRow("the page, with a query") << "https://sign.example/oauth/done?code=1" << true;
    QTest::newRow("another path") << "https://sign.example/oauth/done/x" << false;
    QTest::newRow("plain http") << "http://sign.example/oauth/done" << false;
    // This host begins with the expected sign.example, so a comparison by prefix would let it
    // through.
    QTest::newRow("look-alike host") << "https://sign.example.evil.test/oauth/done" << false;
    QTest::newRow("another port") << "https://sign.example:8443/oauth/done" << false;
    // The host here is still sign.example, so comparing hosts alone would accept it.
    QTest::newRow("user info") << "https://x@sign.example/oauth/done" << false;
}

void TestNotifyGmail::redirectPageExactly()
{
    QFETCH(QString, url);
    QTEST(NotifyGmailLogin::IsRedirectPage(QUrl(url), QUrl(QStringLiteral("https://sign.example/oauth/done"))),
          "redirect");
    // With no redirect page configured nothing may match, not even the row that matched above.
    QVERIFY(!NotifyGmailLogin::IsRedirectPage(QUrl(url), QUrl()));
}

void TestNotifyGmail::readsSignIn_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("read");
    // The address is looked up at info.emails[0].value, and the tokens and lifetime come from
    // resp.
    const QVariantMap info{{"emails", QVariantList{QVariantMap{{"value", "a@gmail.example"}}}}};
    const QVariantMap resp{{"access_token", "t"}, {"expires_in", 3600}, {"refresh_token", "r"}};
    QTest::newRow("all four") << QVariant(QVariantMap{{"info", info}, {"resp", resp}}) << true;
    QVariantMap noRefresh = resp;
    noRefresh.remove("refresh_token");
    QTest::newRow("no refresh token") << QVariant(QVariantMap{{"info", info}, {"resp", noRefresh}}) << false;
    QTest::newRow("no address") << QVariant(QVariantMap{{"info", QVariantMap{}}, {"resp", resp}}) << false;
    QVariantMap badLifetime = resp;
    badLifetime["expires_in"] = QVariantList{};
    QTest::newRow("lifetime not a number") << QVariant(QVariantMap{{"info", info}, {"resp", badLifetime}}) << false;
    QTest::newRow("not an object") << QVariant(QStringLiteral("data")) << false;
}

void TestNotifyGmail::readsSignIn()
{
    QFETCH(QVariant, data);
    QString email, token, refresh;
    qint64 expires = 0;
    QFETCH(bool, read);
    // The current time is passed in as 1000000 seconds, so the expected expiry is a fixed number.
    QCOMPARE(NotifyGmailLogin::ReadSignIn(data, 1000000, email, token, expires, refresh), read);
    if (read) {
        QCOMPARE(email, QStringLiteral("a@gmail.example"));
        // The stored expiry lies 1800 seconds before the real end: a lifetime of 3600 gives
        // 1001800, not 1003600.
        QCOMPARE(expires, qint64(1000000 + 3600 - 1800));
    }
}

void TestNotifyGmail::signsInOnLocalPages()
{
    // The view deletes itself once closed, so the test holds it by QPointer and never deletes it.
    QPointer<NotifyGmailLogin> view = new NotifyGmailLogin(Page("/gmail/signin"), Page("/gmail/done"));
    QSignalSpy signedIn(view.data(), &NotifyGmailLogin::SigLoggedIn);
    QSignalSpy destroyed(view.data(), &QObject::destroyed);
    QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
    // Taken before the start, this stays a lower bound for the expiry however long the pages take
    // to load.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    view->SlotStart();
    view->show();
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 60000);
    QCOMPARE(signedIn.first().at(0).toString(), QStringLiteral("ops@gmail.example"));
    QCOMPARE(signedIn.first().at(1).toString(), QStringLiteral("access-1"));
    QVERIFY(signedIn.first().at(2).toLongLong() >= before + 1800);
    QCOMPARE(signedIn.first().at(3).toString(), QStringLiteral("refresh-1"));
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.size(), 1, 30000);
}

void TestNotifyGmail::lookAlikePageIsNotRead()
{
    QPointer<NotifyGmailLogin> view =
        new NotifyGmailLogin(QUrl(Page("/gmail/signin").toString() + "?to=/gmail/elsewhere"), Page("/gmail/done"));
    QSignalSpy signedIn(view.data(), &NotifyGmailLogin::SigLoggedIn);
    QSignalSpy loaded(view.data(), &QWebEngineView::loadFinished);
    view->SlotStart();
    // Both conditions are needed, because loadFinished may already have come from the sign-in page
    // before the redirect.
    QTRY_VERIFY_WITH_TIMEOUT(view->url().path() == QStringLiteral("/gmail/elsewhere") && !loaded.isEmpty(), 60000);
    // A signal that must not come cannot be waited for, so a late reading gets half a second to
    // show.
    QTest::qWait(500);
    QVERIFY(signedIn.isEmpty());
    // The view must still be open, since only a successful sign-in closes it. It is therefore
    // deleted by hand.
    QVERIFY(view);
    delete view;
}

QObject* NewTestNotifyGmail()
{
    return new TestNotifyGmail;
}

#include "TestNotifyGmail.moc"
