/*
 * Checks the window that shows a ready-made request address for triggering an external event. The
 * table test calls the static command builder alone; the other tests open the window on a test
 * desktop and let it fetch its address from a local server. initTestCase must run first, because
 * it starts that server and points the shared login data at its port. Each window test then resets
 * the server, scripts the reply it needs and turns the event loop until the window has reacted.
 */
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoTextEdit.h"
#include "gui/Window/UlvoExtDevCmdWin.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QtTest>
#include <functional>

namespace {
// Turns the event loop in slices of up to 20 ms until the condition holds or the time is up. The
// condition is asked once more at the end, so a change made by the last slice still counts.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The tail every expected line shares. {account} and {password} stay in it as literal
// placeholders, so a row fails if the builder fills them in or escapes the braces.
const QString kQuery =
    QStringLiteral("/webapi/entry.cgi?api=ULVO.Tarnwatch.ExternalEvent&method=%22Trigger%22&version=1&eventId=3"
                   "&eventName=%22This%20is%20external%20event3%22&account=%22{account}%22&password=%22{password}%22");
} // namespace

class TestExtDevCmdWin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void triggerLine_data();
    void triggerLine();
    void replyFillsLine();
    void failureShowsMessage();
    void closedBeforeReply();

private:
    UlvoTestServer m_server;
};

void TestExtDevCmdWin::initTestCase()
{
    InitGuiTest();
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // The port is known only once the server has started, so Start has to come before this.
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("ext-session"));
}

void TestExtDevCmdWin::triggerLine_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("line");
    QTest::newRow("event 3 over http") << "http"
                                       << "127.0.0.1" << 5000 << "http://127.0.0.1:5000" + kQuery;
    QTest::newRow("https login keeps its scheme") << "https"
                                                  << "127.0.0.1" << 5001 << "https://127.0.0.1:5001" + kQuery;
    QTest::newRow("ipv6 in brackets") << "http"
                                      << "fe80::1" << 5000 << "http://[fe80::1]:5000" + kQuery;
    QTest::newRow("host name") << "http"
                               << "nvr.example" << 80 << "http://nvr.example:80" + kQuery;
    QTest::newRow("no address") << "http"
                                << "" << 5000 << "http://:5000" + kQuery;
    QTest::newRow("address with a path is left out") << "http"
                                                     << "evil.example/x?y=" << 5000 << "http://:5000" + kQuery;
    QTest::newRow("address with a user is left out") << "http"
                                                     << "a@b" << 5000 << "http://:5000" + kQuery;
}

void TestExtDevCmdWin::triggerLine()
{
    QFETCH(QString, scheme);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, line);
    QCOMPARE(UlvoExtDevCmdWin::MakeCommand(scheme, address, port, 3), line);
}

void TestExtDevCmdWin::replyFillsLine()
{
    QVERIFY(m_server.Reset());
    QVERIFY(
        m_server.AddFixture({{"api", "ULVO.Tarnwatch.System"},
                             {"method", "Network"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"ip", "127.0.0.1"}}}}}}));
    TestDesktopHost host;
    // Server 3 and event 7 differ on purpose: the 7 must turn up in the command line and the 3 in
    // the request's hbId.
    QPointer<UlvoExtDevCmdWin> win = new UlvoExtDevCmdWin(3, 7);
    host.OpenDesktopWin(win);
    QVERIFY(win->IsMasked());
    QVERIFY(WaitFor([&] { return !win->GetCommandEdit()->toPlainText().isEmpty(); }));
    QVERIFY(!win->IsMasked());
    const QString text = win->GetCommandEdit()->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("http://127.0.0.1:%1/webapi/entry.cgi?").arg(m_server.Port())),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("&eventId=7&")));
    const QJsonObject call = m_server.Requests("ULVO.Tarnwatch.System", "Network").at(0).toObject();
    QCOMPARE(call["inner"].toObject()["hbId"].toInt(), 3);
    QCOMPARE(call["inner"].toObject()["params"].toObject()["network_method"].toString(), QStringLiteral("list"));
    QCOMPARE(win->height(), 210);
    win->close();
    // close() leaves the deletion as a posted event; sending it here lets the QPointer show at
    // once that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.isNull());
}

void TestExtDevCmdWin::failureShowsMessage()
{
    QVERIFY(m_server.Reset());
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.System"}, {"count", 1}, {"error_code", 117}}));
    TestDesktopHost host;
    auto* win = new UlvoExtDevCmdWin(0, 1);
    host.OpenDesktopWin(win);
    // Entry 0 is the window itself, so a second entry means the error box has opened.
    QVERIFY(WaitFor([&] { return host.m_opened.size() == 2; }));
    QVERIFY(qobject_cast<UlvoMsgWidget*>(host.m_opened.at(1).data()));
    QVERIFY(win->GetCommandEdit()->toPlainText().isEmpty());
    QVERIFY(!win->IsMasked());
    delete win;
}

void TestExtDevCmdWin::closedBeforeReply()
{
    QVERIFY(m_server.Reset());
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.System"},
                             {"count", 1},
                             {"delay_ms", 500},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"ip", "127.0.0.1"}}}}}}));
    TestDesktopHost host;
    QPointer<UlvoExtDevCmdWin> win = new UlvoExtDevCmdWin(0, 1);
    host.OpenDesktopWin(win);
    // The reply is held back for 500 ms, so this close comes while the request is still pending.
    win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.isNull());
    // Past the 500 ms answer, which must find the window gone without harm.
    QTest::qWait(900);
}

QObject* CreateExtDevCmdWinTests()
{
    return new TestExtDevCmdWin;
}

#include "TestExtDevCmdWin.moc"
