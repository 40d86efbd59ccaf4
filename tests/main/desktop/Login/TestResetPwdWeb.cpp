// The forced password change in a real web view against the test server's login page:
// the texts and the panel for the refused account, the window shown only once the
// panel is open, closing when the page leaves index.cgi, and bounded retries.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Login/Web/ResetPwdWeb.h"

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

class TestResetPwdWeb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensPanelForAccountAndClosesWhenLeaving();
    void givesUpAfterBoundedRetries();

private:
    UlvoTestServer m_server;
};

void TestResetPwdWeb::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("o'brien"),
                                              QString(), false);
}

void TestResetPwdWeb::opensPanelForAccountAndClosesWhenLeaving()
{
    QVERIFY(m_server.Reset());
    QVERIFY(!m_server.Control(QStringLiteral("password-page"), QJsonObject{{"ready_ms", 700}}).isNull());
    QPointer<ResetPwdWeb> web = new ResetPwdWeb(QStringLiteral("o'brien"), nullptr);
    QSignalSpy destroyed(web.data(), &QObject::destroyed);
    web->Load();
    QVERIFY(!web->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(web && web->IsEntered(), 60000);
    QTRY_VERIFY(web->isVisible());
    QCOMPARE(web->size(), QSize(800, 600));

    const QJsonObject seen = m_server.Control(QStringLiteral("password-page-seen"), QJsonObject()).toObject();
    QCOMPARE(seen.value("opened_for").toString(), QStringLiteral("o'brien"));
    const QJsonObject strings = seen.value("strings").toObject();
    QCOMPARE(strings.value("common").toObject().value("submit").toString(),
             GetTextByKey(QStringLiteral("tq_common_submit")));
    QCOMPARE(strings.value("passwd").toObject().value("min_length_default").toString(),
             GetTextByKey(QStringLiteral("tq_client_pwd_min_length")));

    web->page()->runJavaScript(QStringLiteral("loginNow()"));
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.count(), 1, 30000);
}

// A page that never offers its panels does not keep the login waiting for ever.
void TestResetPwdWeb::givesUpAfterBoundedRetries()
{
    QVERIFY(m_server.Reset());
    QVERIFY(!m_server.Control(QStringLiteral("password-page"), QJsonObject{{"ready_ms", 3600000}}).isNull());
    QPointer<ResetPwdWeb> web = new ResetPwdWeb(QStringLiteral("admin"), nullptr);
    web->SetMaxScriptTries(5);
    QSignalSpy destroyed(web.data(), &QObject::destroyed);
    web->Load();
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.count(), 1, 60000);
}

QObject* NewTestResetPwdWeb()
{
    return new TestResetPwdWeb;
}

#include "TestResetPwdWeb.moc"
