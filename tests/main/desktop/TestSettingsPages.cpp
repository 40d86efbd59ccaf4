// Every page that loads settings from the server and saves them back, driven in a logged-in
// main window on the demo site, with its load answered by the test: once with members of the
// wrong kinds (a flag as text, a number as text, a number past the int range, a member
// missing), when the page must say that its settings could not be read and Save must send
// nothing; once well formed, when an edit must send what was read plus the edit. The test
// server's request log is the witness of what each page sent. The rows are in
// SettingsPageRows*.cpp.
#include "DesktopLogin.h"
#include "SettingsPageRows.h"
#include "UlvoTestServer.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>

namespace SettingsPagesTest {
QList<PageRow> Rows()
{
    return ServerSettingRows() + NotificationAndSnapshotRows() + HomeModeRows() + CameraWindowRows() +
           RecordEditorRows();
}

const PageRow* FindRow(const QString& name)
{
    static const QList<PageRow> rows = Rows();
    for (const PageRow& row : rows)
        if (QLatin1String(row.name) == name)
            return &row;
    return nullptr;
}
} // namespace SettingsPagesTest

class TestSettingsPages : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    MainDialog* LoggedInDialog()
    {
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        if (!LogInThroughLoginWindow(m_dialog, m_server))
            return nullptr;
        return m_dialog;
    }

    // The load answered with the data, the save and the row's further calls answered too.
    bool Answer(const SettingsPagesTest::PageRow& row, const char* loadData)
    {
        const QByteArray data = QByteArray(loadData)
                                    .replace("%SCHEDULE%", QByteArray(336, '4'))
                                    .replace("%SCHEDULE1%", QByteArray(336, '1'));
        QJsonObject load{{"api", row.loadApi},
                         {"method", row.loadMethod},
                         {"reply", QJsonObject{{"success", true}, {"data", SettingsPagesTest::JsonOf(data)}}}};
        if (!row.loadWhere.isEmpty())
            load["where"] = row.loadWhere;
        bool ok = m_server.Script(load) &&
                  m_server.Script(QJsonObject{
                      {"api", row.saveApi},
                      {"method", row.saveMethod},
                      {"reply", QJsonObject{{"success", true}, {"data", SettingsPagesTest::JsonOf(row.saveData)}}}});
        for (const auto& extra : row.extra)
            ok = ok && m_server.Script(QJsonObject{
                           {"api", extra[0]},
                           {"method", extra[1]},
                           {"reply", QJsonObject{{"success", true}, {"data", SettingsPagesTest::JsonOf(extra[2])}}}});
        return ok;
    }

    QJsonArray Saves(const SettingsPagesTest::PageRow& row)
    {
        return m_server.Requests(QLatin1String(row.saveApi), QLatin1String(row.saveMethod));
    }

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password",
                                    SettingsPagesTest::kDemoPassword});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(m_server.Reset());
        // No window of an earlier session comes back, and no default app opens.
        QJsonObject document =
            m_server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
        QJsonObject desktop = document["Desktop"].toObject();
        desktop["restoreParams"] = QJsonArray();
        desktop["rememberWindowState"] = false;
        desktop["enableDefApp"] = false;
        document["Desktop"] = desktop;
        QVERIFY(!m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
    }

    void cleanup()
    {
        SettingsPagesTest::CloseBoxes();
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Pages_data()
    {
        QTest::addColumn<QString>("page");
        for (const SettingsPagesTest::PageRow& row : SettingsPagesTest::Rows())
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }

    // Answered with members of the wrong kinds, the page says so and Save sends nothing, even
    // with an edit made.
    void PageSaysSoAndSavesNothing_data() { Pages_data(); }
    void PageSaysSoAndSavesNothing()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = SettingsPagesTest::FindRow(page);
        QVERIFY(row);
        QVERIFY(Answer(*row, row->badData));
        SettingsPagesTest::PageRun run;
        run.dialog = LoggedInDialog();
        run.server = &m_server;
        QVERIFY(run.dialog);
        QVERIFY2(row->open(run), "the page did not open");
        const QString failure = row->failure ? row->failure() : SettingsPagesTest::FailureText();
        QVERIFY2(QTest::qWaitFor([&] { return SettingsPagesTest::SaysCannotRead(failure); }, 15000),
                 "the page did not say that its settings could not be read");
        QVERIFY(run.page);
        row->edit(run);
        row->save(run);
        SettingsPagesTest::CloseBoxes();
        QTest::qWait(500);
        QCOMPARE(Saves(*row).size(), 0);
    }

    // Answered well, an edit sends what was read plus the edit.
    void PageSavesWhatItReadPlusTheEdit_data() { Pages_data(); }
    void PageSavesWhatItReadPlusTheEdit()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = SettingsPagesTest::FindRow(page);
        QVERIFY(row);
        QVERIFY(Answer(*row, row->goodData));
        SettingsPagesTest::PageRun run;
        run.dialog = LoggedInDialog();
        run.server = &m_server;
        QVERIFY(run.dialog);
        QVERIFY2(row->open(run), "the page did not open");
        QVERIFY2(QTest::qWaitFor([&] { return run.page && row->loaded(run); }, 15000), "the page did not load");
        QVERIFY(!SettingsPagesTest::SaysCannotRead(SettingsPagesTest::FailureText()));
        row->edit(run);
        row->save(run);
        QVERIFY2(QTest::qWaitFor([&] { return !Saves(*row).isEmpty(); }, 10000), "nothing was saved");
        // A call to a recording server goes through the central one: its own parameters are inside.
        const QJsonObject request = Saves(*row).last().toObject();
        const QJsonObject params = request["inner"].isObject() ? request["inner"].toObject()["params"].toObject()
                                                               : request["params"].toObject();
        const QString fault = row->check(params);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("the save lacks ") + fault));
    }
};

QObject* NewSettingsPagesTest()
{
    return new TestSettingsPages;
}

#include "TestSettingsPages.moc"
