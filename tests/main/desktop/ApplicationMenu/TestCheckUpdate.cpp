// The update check against the test server's update service over HTTPS: the states it
// reaches for an equal, older and newer offer, a failed query and a cancel, and the
// daily query the task queue starts at login.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Update/UpdateConnection.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/ApplicationMenu/CheckUpdateDialog.h"
#include "main/desktop/ApplicationMenu/CheckUpdateStates.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/Login/Update/UpdateTarnClientDialog.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QSslCertificate>
#include <QSignalSpy>
#include <QtTest>

namespace {
QString Filled(int textId, const QString& version = QString())
{
    // Builds the expected text from the text table as the dialog should show it. Without a
    // version, {1} is replaced by nothing; a text without placeholders comes back unchanged.
    QString text = GetText(textId);
    text.replace(QStringLiteral("{0}"), GetText(3231));
    text.replace(QStringLiteral("{1}"), version);
    return text;
}
} // namespace

class TestCheckUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OfferDecidesTheState_data();
    void OfferDecidesTheState();
    void CancelBeforeTheQuerySendsNothing();
    void NewVersionOkOpensTheUpdateDialog();
    void DailyQueryReportsToTheTaskQueue_data();
    void DailyQueryReportsToTheTaskQueue();

private:
    QString Url(const QString& path) const { return m_server.BaseUrl() + path; }
    void Rule(const QJsonObject& rule) { QVERIFY(!m_server.Control(QStringLiteral("update-rule"), rule).isNull()); }
    // A reply offering version 1.2.0 with the given build. Version and installer stay the same, so
    // the build alone decides the outcome: next to the client's 0384, "0383" is older and "0500"
    // newer.
    static QJsonObject Offer(const QString& build)
    {
        return QJsonObject{
            {"version", QJsonObject{{"major", "1"}, {"minor", "2"}, {"hotfix", "0"}, {"build_number", build}}},
            {"installer", QJsonObject{{"name", "tarnclient.deb"},
                                      {"url", "https://127.0.0.1:1/file"},
                                      {"checksum", "0123456789abcdef0123456789abcdef"}}}};
    }
    QString ShownText() const
    {
        // The label is looked up at each call, so no pointer is kept across a change of state; an
        // empty string stands for a content area without a label.
        auto* label = m_dialog->GetContent()->findChild<UlvoLabel*>();
        return label ? label->text() : QString();
    }

    UlvoTestServer m_server{UlvoTestServer::Scheme::Https};
    // The dialog deletes itself after closing; this pointer then turns null, which the tests wait
    // for and which makes the delete in cleanup() harmless.
    QPointer<CheckUpdateDialog> m_dialog;
};

void TestCheckUpdate::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    // Has to come before the first query: the update connection would otherwise have no reason to
    // accept the test server's own certificate, and each HTTPS query would fail. The certificate
    // is read once the server has started.
    UpdateConnection::SetExtraCaCertificates(QSslCertificate::fromData(m_server.CertificatePem(), QSsl::Pem));
    GlobalStore::GetTqInfo()->SetInfo(
        {{"version", QVariantMap{{"major", "9"}, {"minor", "0"}, {"small", "1"}, {"build", "6123"}}}});
    ClientSettings settings;
    // Points the client's update address at the test server, on the same path that the rules and
    // the request counts use.
    settings.UpdateServerUrl = Url(QStringLiteral("/update/query"));
    SaveClientSettings(settings);
}

void TestCheckUpdate::init()
{
    // The tests count requests exactly, 1 or 0, so each has to start without the rules and
    // requests of the one before.
    QVERIFY(m_server.Reset());
}

void TestCheckUpdate::cleanup()
{
    // Removes what a test that failed halfway left open. topLevelWidgets() returns a list of its
    // own, so widgets can be deleted while it is walked.
    delete m_dialog;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UpdateTarnClientDialog*>(w))
            delete w;
}

void TestCheckUpdate::OfferDecidesTheState_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    // Lists the ids of the buttons that show in the final state; of 0 and 7, one that is not
    // listed has to be hidden. State 1 is a newer offer, 2 nothing newer, 3 a failure.
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("equal build") << QJsonObject{{"json", Offer("0384")}} << 2 << Filled(3317) << QList<int>{7};
    QTest::newRow("older build") << QJsonObject{{"json", Offer("0383")}} << 2 << Filled(3317) << QList<int>{7};
    QTest::newRow("newer build") << QJsonObject{{"json", Offer("0500")}} << 1 << Filled(3309, "1.2.0-0500")
                                 << QList<int>{0, 7};
    // Both failures end in state 3 but differ in text: here an answer came that cannot be read,
    // while in the next row the service answered with an error status.
    QTest::newRow("reply not json")
        << QJsonObject{{"body", "<html>"}} << 3
        << QStringLiteral(
               "Connection failed. Please try to download the compatible version from Ulvomark official website.")
        << QList<int>{7};
    QTest::newRow("service fails") << QJsonObject{{"status", 500}, {"body", "down"}} << 3
                                   << QStringLiteral("Connection failed. Please check your Internet connection.")
                                   << QList<int>{7};
}

void TestCheckUpdate::OfferDecidesTheState()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QList<int>, buttons);
    // The rows leave the path out because it is the same for all; it has to be added before the
    // rule goes to the server.
    rule.insert(QStringLiteral("path"), QStringLiteral("/update/query"));
    Rule(rule);
    m_dialog = new CheckUpdateDialog(nullptr);
    QElapsedTimer clock;
    clock.start();
    m_dialog->show();
    CheckUpdateController* controller = m_dialog->GetController();
    // State 0 and its text can be checked without a race, because the query has not left yet.
    QCOMPARE(controller->GetCurrentStateId(), 0);
    QCOMPARE(ShownText(), Filled(3307));
    QVERIFY(UlvoTestWait::Until([&] { return controller->GetCurrentStateId() == state; }));
    // The query leaves one second after the showing.
    QVERIFY(clock.elapsed() >= 1000);
    QCOMPARE(m_server.Requests(QString(), QString(), QStringLiteral("/update/query")).size(), 1);
    // The text is retried, since the label may change only after the state id does.
    QTRY_COMPARE(ShownText(), text);
    for (int id : {0, 7})
        QCOMPARE(!m_dialog->GetBottomBar()->GetButton(id)->isHidden(), buttons.contains(id));
    // The highlighted OK answers Enter, wherever the dialog's focus is.
    QSignalSpy ok(m_dialog->GetBottomBar()->GetButton(7), &QAbstractButton::clicked);
    QApplication::setActiveWindow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    // The key goes to the focused widget as a real key press would, or to the dialog when nothing
    // has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_dialog.data(), Qt::Key_Return);
    QCOMPARE(ok.count(), 1);
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
}

void TestCheckUpdate::CancelBeforeTheQuerySendsNothing()
{
    Rule({{"path", "/update/query"}, {"json", Offer("0500")}});
    m_dialog = new CheckUpdateDialog(nullptr);
    m_dialog->show();
    // Clicked right after show(), well inside the one second before the query leaves.
    m_dialog->GetBottomBar()->GetButton(0)->click();
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
    // Waits past the moment at which the query would have left, 1000 ms after showing; checking
    // sooner would pass even if the cancel had not stopped it.
    QTest::qWait(1300);
    QCOMPARE(m_server.Requests(QString(), QString(), QStringLiteral("/update/query")).size(), 0);
}

void TestCheckUpdate::NewVersionOkOpensTheUpdateDialog()
{
    Rule({{"path", "/update/query"}, {"json", Offer("0500")}});
    m_dialog = new CheckUpdateDialog(nullptr);
    m_dialog->show();
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog->GetController()->GetCurrentStateId() == 1; }));
    m_dialog->GetBottomBar()->GetButton(7)->click();
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
    UpdateTarnClientDialog* update = nullptr;
    // The update dialog is searched among the top-level windows because the check dialog is
    // already gone by now, and the new window has to outlive it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<UpdateTarnClientDialog*>(w))
            update = d;
    QVERIFY(update);
    QVERIFY(update->isVisible());
}

void TestCheckUpdate::DailyQueryReportsToTheTaskQueue_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("hasNew");
    QTest::newRow("newer build") << "0500" << true;
    QTest::newRow("same build") << "0384" << false;
    // An offer that is not newer still has to be reported, with false; the test waits for the
    // signal in each row.
    QTest::newRow("older build") << "0100" << false;
}

void TestCheckUpdate::DailyQueryReportsToTheTaskQueue()
{
    QFETCH(QString, build);
    QFETCH(bool, hasNew);
    Rule({{"path", "/update/query"}, {"json", Offer(build)}});
    QObject owner;
    InstallDailyUpdateQuery(&owner);
    // The spy has to be connected before the slot runs, or an early report would be missed.
    QSignalSpy reported(TaskQueueMgr::Instance()->GetWorker(), &TaskWorker::SigHasNewClientUpdate);
    // Calls the worker's slot directly, so the test does not depend on a login or on the task
    // queue's timing.
    TaskQueueMgr::Instance()->GetWorker()->SlotCheckClientUpdate();
    QVERIFY(UlvoTestWait::Until([&] { return reported.size() == 1; }));
    QCOMPARE(reported.at(0).at(0).toBool(), hasNew);
    // Uninstalled while owner still exists, so later tests do not run with a query tied to a
    // destroyed object.
    RemoveDailyUpdateQuery();
}

QObject* NewTestCheckUpdate()
{
    return new TestCheckUpdate;
}

#include "TestCheckUpdate.moc"
