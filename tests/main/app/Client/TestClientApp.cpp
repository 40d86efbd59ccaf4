/*
 * Checks the Client app's session list, download page and window against local test servers. A
 * test sets up canned replies and the user's privilege first, then builds a widget, drives it
 * through its slots and buttons, and reads the result from the model or from the server's request
 * log. The server, GlobalStore, ClientStatusStore and the download manager are shared by the whole
 * process, so init() resets the server, the kill reply and the privilege before each test function
 * and data row. Replies arrive through the event loop, hence the waits.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Client/ClientAppWidget.h"
#include "main/app/Client/ClientDownloadWidget.h"
#include "main/app/Client/ClientListWidget.h"
#include "main/app/System/ClientStatus/ClientStatusStore.h"
#include "lib/Update/UpdateConnection.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

namespace {
// The login time is in microseconds. The factor 1766000000.0 is a double, as an int product would
// overflow; the result, about 1.8e15, is below 2^53 and so exact in JSON's doubles.
QJsonObject Session(int id, const char* user, int type, bool me = false)
{
    return QJsonObject{{"id", id},         {"user", user},
                       {"ip", "10.0.0.1"}, {"client_type", type},
                       {"me", me},         {"client_login_time", 1766000000.0 * 1000000}};
}

bool ServeSessions(const QJsonArray& list)
{
    return StoreTest::Server().AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Info"},
                    {"method", "GetLoginInfo"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"loginList", list}}}}}});
}

QJsonArray KillCalls()
{
    return StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("KillSession"));
}

void SetPrivilege(int priv)
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), priv}});
}

// Hidden boxes are left out, as a closed one may still exist until its deletion runs. allWidgets()
// has no set order, so callers take first() only after they have checked that there is one box.
QList<UlvoMsgWidget*> ClientBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

// The spy is there before show(), which sets off the load. wait() returns false when no SigLoad
// comes within 5 s, so callers wrap this in QVERIFY.
bool LoadList(ClientListWidget& list)
{
    QSignalSpy loaded(ClientStatusStore::Instance(), &ClientStatusStore::SigLoad);
    list.show();
    return loaded.wait(5000);
}

// Select without Clear adds to the selection, so the old one is dropped first; Rows widens the
// index of column 0 to the whole row.
void SelectRows(ClientListWidget& list, const QList<int>& rows)
{
    list.GetTable()->clearSelection();
    for (int row : rows)
        list.GetTable()->selectionModel()->select(list.GetModel()->index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
} // namespace

class TestClientApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init()
    {
        // Reset first: the kill reply added next must outlive it, and the request log must be
        // empty for the tests that count KillSession calls.
        QVERIFY(StoreTest::Server().Reset());
        QVERIFY(StoreTest::Server().AddFixture(QJsonObject{
            {"api", "ULVO.Tarnwatch.Info"}, {"method", "KillSession"}, {"reply", QJsonObject{{"success", true}}}}));
        // onlyAdministratorsKill() and windowTabs() leave other values in the global store, so
        // each test starts from 1, with which kills are allowed.
        SetPrivilege(1);
    }
    // Runs after a failed test too. A box left open would be counted by the next test that expects
    // exactly one.
    void cleanup()
    {
        for (UlvoMsgWidget* box : ClientBoxes())
            box->close();
    }

    void clientNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("me");
        QTest::addColumn<QString>("name");
        QTest::newRow("browser") << 0 << false << "Browser";
        QTest::newRow("own client") << 1 << true << "Tarn Client (Me)";
        QTest::newRow("mobile 4") << 4 << false << "Lumeye";
        QTest::newRow("mobile 5") << 5 << false << "Lumeye";
        QTest::newRow("unknown") << 9 << false << "";
        QTest::newRow("unknown own") << 9 << true << " (Me)";
    }
    void clientNames()
    {
        QFETCH(int, type);
        QFETCH(bool, me);
        QFETCH(QString, name);
        QCOMPARE(GetClientTypeName(type, me), name);
    }

    // Shown in the zone of the user's time setting: the PC's, or the server's.
    void loginTimes_data()
    {
        QTest::addColumn<qint64>("micro");
        QTest::addColumn<QString>("serverZone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole second") << qint64(1766000000) * 1000000 << QString() << "2025/12/17 19:33:20";
        // 1766000000.999999 s: the fraction is cut off, not rounded up to 19:33:21.
        QTest::newRow("just short of a second")
            << qint64(1766000001) * 1000000 - 1 << QString() << "2025/12/17 19:33:20";
        QTest::newRow("zero") << qint64(0) << QString() << "1970/01/01 00:00:00";
        QTest::newRow("server time") << qint64(1766000000) * 1000000 << "Shanghai"
                                     << "2025/12/18 03:33:20";
        // One microsecond before 1970 counts as second -1, rounded down: 23:59:59 UTC, plus 8
        // hours gives 07:59:59. Rounding towards zero would show 08:00:00.
        QTest::newRow("server time, before 1970") << qint64(-1) << "Shanghai"
                                                  << "1970/01/01 07:59:59";
    }
    void loginTimes()
    {
        QFETCH(qint64, micro);
        QFETCH(QString, serverZone);
        QFETCH(QString, shown);
        qputenv("TZ", "UTC");
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->Clear();
        if (!serverZone.isEmpty()) {
            time->ParseHbTimeZone(serverZone);
            time->SetUseClientTime(false);
        }
        // The text is taken before the clean-up and compared after it, as a failing QCOMPARE
        // returns at once and would leave the zone and TimeInfo changed for later tests.
        const QString text = FormatLoginTime(micro);
        time->Clear();
        qunsetenv("TZ");
        QCOMPARE(text, shown);
    }

    // The list fills from the store, shows the hint for no sessions, and every load restarts
    // the 60 s reload.
    void listFollowsTheStore()
    {
        QVERIFY(ServeSessions({Session(12, "ann", 1, true), Session(15, "bob", 0)}));
        ClientListWidget list(nullptr);
        // Fatal ends the program at the first broken model rule. The tester is declared after the
        // list and so goes before the list whose model it watches.
        QAbstractItemModelTester tester(list.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(LoadList(list));
        QCOMPARE(list.GetModel()->rowCount(), 2);
        QVERIFY(list.IsListShown());
        QCOMPARE(list.GetModel()->index(0, 2).data().toString(), QStringLiteral("Tarn Client (Me)"));
        QCOMPARE(list.GetModel()->index(1, 0).data(ClientListWidget::ROLE_SESSION_ID).toInt(), 15);
        QTimer* refresh = ClientStatusStore::Instance()->GetRefreshTimer();
        QVERIFY(refresh->isActive());
        QVERIFY(refresh->isSingleShot());
        QCOMPARE(refresh->interval(), 60000);
        QVERIFY(ServeSessions({}));
        QSignalSpy loaded(ClientStatusStore::Instance(), &ClientStatusStore::SigLoad);
        list.SlotRefreshData();
        QVERIFY(loaded.wait(5000));
        QVERIFY(!list.IsListShown());
        // The timer runs after an empty load as well; otherwise a list without sessions would stop
        // updating.
        QVERIFY(refresh->isActive());
    }

    // Sessions of other accounts go at once, in one request; the own account asks first.
    void killSessions()
    {
        // Logs in as ann. All three sessions have me = false, so the account name alone makes
        // session 20 the own account's.
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), StoreTest::Server().Port(),
                                                  QStringLiteral("ann"), QString(), false);
        QVERIFY(ServeSessions({Session(12, "bob", 1), Session(15, "carl", 0), Session(20, "ann", 0)}));
        ClientListWidget list(nullptr);
        QVERIFY(LoadList(list));
        SelectRows(list, {0, 1});
        QVERIFY(list.GetKillButton()->isEnabled());
        list.GetKillButton()->click();
        QTRY_COMPARE(KillCalls().size(), 1);
        QCOMPARE(KillCalls()[0].toObject()["params"].toObject()["idList"].toString(), QStringLiteral("12,15"));
        // Wait until the button is off again, so that the first kill has had its effect on the
        // list before row 2 is picked.
        QTRY_VERIFY(!list.GetKillButton()->isEnabled());
        SelectRows(list, {2});
        list.SlotConfirmKillSession();
        QTRY_COMPARE(ClientBoxes().size(), 1);
        emit ClientBoxes().first()->SigNoClicked();
        ClientBoxes().first()->close();
        // Nothing signals that a request was not sent, so a short wait gives a wrong one time to
        // reach the log.
        StoreTest::Settle(100);
        QCOMPARE(KillCalls().size(), 1);
        SelectRows(list, {2});
        list.SlotConfirmKillSession();
        QTRY_COMPARE(ClientBoxes().size(), 1);
        emit ClientBoxes().first()->SigYesClicked();
        QTRY_COMPARE(KillCalls().size(), 2);
        QCOMPARE(KillCalls()[1].toObject()["params"].toObject()["idList"].toString(), QStringLiteral("20"));
    }

    void onlyAdministratorsKill()
    {
        SetPrivilege(2);
        QVERIFY(ServeSessions({Session(12, "bob", 1)}));
        ClientListWidget list(nullptr);
        QVERIFY(LoadList(list));
        SelectRows(list, {0});
        QVERIFY(!list.GetKillButton()->isEnabled());
        // Called directly, past the disabled button: the slot has to check the privilege itself.
        list.SlotConfirmKillSession();
        StoreTest::Settle(100);
        QCOMPARE(KillCalls().size(), 0);
    }

    void windowTabs_data()
    {
        QTest::addColumn<int>("priv");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("page");
        QTest::newRow("administrator") << 1 << 2 << 1 << "client_conn.html";
        // With privilege 4 the connected clients' tab is missing, so ShowConnectedClientsTab()
        // must leave index 0 and its help page.
        QTest::newRow("viewer") << 4 << 1 << 0 << "client_download.html";
    }
    void windowTabs()
    {
        QFETCH(int, priv);
        QFETCH(int, tabs);
        QFETCH(int, current);
        QFETCH(QString, page);
        SetPrivilege(priv);
        QVERIFY(ServeSessions({}));
        // Braces, because with parentheses this line would declare a function instead of a window.
        ClientAppWidget window{Json::Value()};
        QCOMPARE(window.GetAppType(), 21);
        QCOMPARE(window.GetTabs()->count(), tabs);
        QCOMPARE(window.GetTabs()->tabText(0), QStringLiteral("Download"));
        QVERIFY(!(window.GetWindowFlags() & (WIN_FLAG_MAXIMIZE | WIN_FLAG_RESIZABLE)));
        window.ShowConnectedClientsTab();
        QCOMPARE(window.GetTabs()->currentIndex(), current);
        QVERIFY2(window.GetHelpPage().endsWith(page), qPrintable(window.GetHelpPage()));
    }

    void versionBox_data()
    {
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<bool>("prefers64");
        QTest::newRow("x86_64") << "x86_64" << true;
        QTest::newRow("i386") << "i386" << false;
        QTest::newRow("case matters") << "X86_64" << false;
    }
    void versionBox()
    {
        QFETCH(QString, architecture);
        QFETCH(bool, prefers64);
        QCOMPARE(ClientDownloadMsgBox::Prefers64Bits(architecture), prefers64);
    }

    // The installer download checks the MD5 that the update service gave with the offer:
    // the file of a wrong one is removed and its task fails; the right one (in any case)
    // leaves the file.
    void installerDownloadChecksTheMd5_data()
    {
        QTest::addColumn<QString>("checksum");
        QTest::addColumn<bool>("kept");
        const int size = 30000;
        QByteArray bytes(size, '\0');
        // These must be the bytes that the test server sends for size 30000, or the right MD5
        // would never match. i / 251 keeps blocks of 256 from repeating: byte 0 is 0, byte 256 is
        // (1792 + 1) % 256 = 1.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(((i * 7) + (i / 251)) % 256);
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
        QTest::newRow("the announced MD5") << md5 << true;
        QTest::newRow("the announced MD5 in capitals") << md5.toUpper() << true;
        QTest::newRow("another MD5") << QStringLiteral("0123456789abcdef0123456789abcdef") << false;
    }

    void installerDownloadChecksTheMd5()
    {
        QFETCH(QString, checksum);
        QFETCH(bool, kept);
        // Two servers take part: this one answers the update query over HTTPS, and the StoreTest
        // server sends the file.
        UlvoTestServer updates(UlvoTestServer::Scheme::Https);
        QVERIFY2(updates.Start(), updates.ErrorText());
        // The connection must know the test certificate before the first query; the setting is
        // static, so the last line empties it again.
        UpdateConnection::SetExtraCaCertificates(QSslCertificate::fromData(updates.CertificatePem(), QSsl::Pem));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            ClientSettingsStore store;
            store.setValue(QStringLiteral("DownloadLocation"), folder.path());
            // With asking on, the download would wait for a folder choice that nobody makes.
            store.setValue(QStringLiteral("AlwaysAskDownloadLocation"), false);
            store.setValue(QStringLiteral("UpdateServerUrl"),
                           QString(updates.BaseUrl() + QStringLiteral("/update/query")));
            store.sync();
        }
        GlobalStore::GetTqInfo()->SetInfo(
            {{"userPriv", 1},
             {"version", QVariantMap{{"major", "9"}, {"minor", "0"}, {"small", "1"}, {"build", "6123"}}}});
        // The size has to equal the one in the _data function, from which the MD5 is computed.
        QVERIFY(StoreTest::Server().Control(QStringLiteral("download"), QJsonObject{{"size", 30000}}).isObject());
        const QString url = StoreTest::Server().BaseUrl() + QStringLiteral("/download/file");
        const QJsonObject offer{
            {"version", QJsonObject{{"major", "1"}, {"minor", "2"}, {"hotfix", "0"}, {"build_number", "0500"}}},
            {"installer", QJsonObject{{"name", "tarnclient_1.2.0.deb"}, {"url", url}, {"checksum", checksum}}}};
        QVERIFY(!updates.Control(QStringLiteral("update-rule"), QJsonObject{{"path", "/update/query"}, {"json", offer}})
                     .isNull());

        ClientDownloadWidget page(nullptr);
        // Records of earlier rows may still be there, so a greater id marks the task of this row.
        const int before = GetMaximumDownloadId();
        page.SlotQueryWinFile(UpdateQuerier::FILE_TYPE_INSTALLER, false);
        QVERIFY(StoreTest::WaitFor([&] { return GetMaximumDownloadId() > before; }));
        const int id = GetMaximumDownloadId();
        DownloadTaskInfo task;
        QVERIFY(StoreTest::WaitFor([&] {
            return LoadDownloadRecord(id, task) && (task.Status == DOWNLOAD_FINISHED || task.Status == DOWNLOAD_FAILED);
        }));
        QCOMPARE(task.Status, int(kept ? DOWNLOAD_FINISHED : DOWNLOAD_FAILED));
        // One request even after a mismatch: a wrong MD5 starts no second download.
        QCOMPARE(StoreTest::Server().Requests(QString(), QString(), QStringLiteral("/download/file")).size(), 1);
        const QString file = QDir(folder.path()).filePath(QStringLiteral("tarnclient_1.2.0.deb"));
        QCOMPARE(QFileInfo::exists(file), kept);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".tarndownload")));
        FileDownloadMgr::Instance()->CancelAllTasks();
        UpdateConnection::SetExtraCaCertificates({});
    }

    // Choose hands the type and the bits on; Cancel sends nothing.
    void versionBoxChoice()
    {
        auto* box = new ClientDownloadMsgBox(UpdateQuerier::FILE_TYPE_INSTALLER);
        QList<QPair<int, bool>> chosen;
        connect(box, &ClientDownloadMsgBox::SigDownload, this, [&chosen](UpdateQuerier::FILE_TYPE type, bool bits32) {
            chosen.append({int(type), bits32});
        });
        // The box deletes itself after a choice, so a QPointer tells when it is gone; the raw
        // pointer is not used after the click.
        QPointer<ClientDownloadMsgBox> alive(box);
        box->show();
        box->Get32BitButton()->setChecked(true);
        box->GetButton(BOTTOM_BAR_CHOOSE)->click();
        // The signal comes during click(), so no wait is needed here; the deletion comes later and
        // is waited for.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0].first, int(UpdateQuerier::FILE_TYPE_INSTALLER));
        QCOMPARE(chosen[0].second, true);
        QTRY_VERIFY(!alive);
        auto* other = new ClientDownloadMsgBox(UpdateQuerier::FILE_TYPE_PORTABLE);
        int none = 0;
        connect(other, &ClientDownloadMsgBox::SigDownload, this, [&none] { ++none; });
        QPointer<ClientDownloadMsgBox> second(other);
        other->show();
        other->GetButton(BOTTOM_BAR_CANCEL)->click();
        QTRY_VERIFY(!second);
        QCOMPARE(none, 0);
    }
};

// The class exists only in this .cpp, so main() gets it through this function and owns the object.
QObject* NewTestClientApp()
{
    return new TestClientApp;
}

#include "TestClientApp.moc"
