/*
 * Drives the log sending page and the certificate upload window against a local test server,
 * checking both what the widgets show and which requests the server recorded. One login serves the
 * whole run, while each test starts with a reset server and a new desktop host. A page test first
 * sets the settings reply, then opens the page, which loads by itself, and waits for a loaded
 * field before it edits anything. Where no request may go out, the test waits a short while and
 * checks that the recorded list is empty. The HTTPS upload test uses a server of its own and
 * points the global login at it for that time.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Log/LogSendRules.h"
#include "main/app/Log/LogSendWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Looks through all widgets, not only top-level ones, so a box is found whether or not it has a
// parent. The visibility check leaves out boxes that are closed but not yet deleted. The list is a
// snapshot, so waiting tests call this again on each try.
QList<UlvoMsgWidget*> SendMessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes << box;
    return boxes;
}
} // namespace

class TestLogSend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void portRule_data();
    void portRule();
    void paramsCarryEveryKey();
    void loadsAndAppliesRules();
    void savesAllSixKeys();
    void unofferedChoicesGoBackAsRead();
    void invalidPortIsNotSent();
    void unreadableSettingsAreNotSaved();
    void disabledControlsAreNotDirty();
    void uploadSendsOnePart();
    void uploadOfNoFileDoesNothing();
    void uploadOverHttpsTrustsTheAcceptedCertificate_data();
    void uploadOverHttpsTrustsTheAcceptedCertificate();
    void closingDuringUploadTellsNothing();

private:
    LogSendWidget* OpenPage(const QJsonObject& cfg);
    static QString WriteCertificateFile(const QTemporaryDir& dir);
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // Becomes null when the page is deleted, so cleanup() can delete it even after a test that
    // opened no page.
    QPointer<LogSendWidget> Page;
};

void TestLogSend::initTestCase()
{
    // uploadSendsOnePart() expects this session id again in the cookie of its upload.
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("log-send-session")), Server.ErrorText());
}

void TestLogSend::init()
{
    // Checks such as "one SetSendLogSetting after a save" count from zero, so no request of an
    // earlier test may remain.
    QVERIFY(Server.Reset());
    // GetSendLogSetting is not in this list because its reply differs from test to test;
    // OpenPage() adds it.
    const QPair<const char*, const char*> handlers[] = {
        {"SetSendLogSetting", "log_set_send"}, {"SendTestLog", "log_send_test"}, {"UploadCrt", "log_upload_crt"}};
    for (const auto& handler : handlers)
        QVERIFY(Server.AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", handler.first}, {"handler", handler.second}}));
    Host.reset(new TestDesktopHost);
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
}

void TestLogSend::cleanup()
{
    // Deleting a null pointer does nothing, which covers tests such as portRule() that open no
    // page.
    delete Page;
    AppWindowTest::CloseAppWindows(Host);
}

void TestLogSend::portRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The number rows stand on both sides of each limit: 0 and 65536 fail, 1 and 65535 pass. Empty
    // text fails too, and that is how the page shows a port of 0.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("514") << "514" << true;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("65536") << "65536" << false;
    // A digit stands before the letter, so a reader that stopped at the first bad character would
    // take this for port 5 and accept it.
    QTest::newRow("letters") << "5x4" << false;
}

void TestLogSend::portRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsLogSendPortValid(text), valid);
}

void TestLogSend::paramsCarryEveryKey()
{
    LogSendConfig config;
    // Only the port is set, so the expected text also fixes the defaults of the other five
    // members: three empty strings and two false flags.
    config.port = 601;
    // The members are expected in alphabetical order, which is the order jsoncpp keeps them in, so
    // a plain text comparison is stable.
    QCOMPARE(QString::fromStdString(JsonToString(LogSendParams(config), true)),
             QStringLiteral(R"({"logSendCfg":{"destination_ip":"","enable_send":false,"enable_ssl":false,"format":"",)"
                            R"("port":601,"protocol":""}})"));
    Json::Value data;
    // Absent members are no error. Port and protocol are taken from the reply, and enable_send
    // ends up false.
    Parse(R"({"logSendCfg":{"port":514,"protocol":"tcp"}})", data, false);
    LogSendConfig read;
    QVERIFY(ReadLogSendConfig(data, read));
    QCOMPARE(read.enableSend, false);
    QCOMPARE(read.port, 514);
    QCOMPARE(read.protocol, QStringLiteral("tcp"));
    // A reply without logSendCfg is refused as a whole, unlike one that only lacks some of its
    // members.
    QVERIFY(!ReadLogSendConfig(Json::Value(Json::objectValue), read));
    // Members that are there but cannot be read are no settings to show and save back.
    for (const char* text : {R"({"logSendCfg":{"enable_send":"yes"}})", R"({"logSendCfg":{"port":"514"}})",
                             R"({"logSendCfg":{"port":4294967296}})", R"({"logSendCfg":{"destination_ip":7}})"}) {
        // The four texts give a string for a flag, a string for a number, a number out of range
        // and a number for a string. 4294967296 is 2 to the power of 32, which would turn into 0
        // if it were cut to 32 bits.
        Parse(text, data, false);
        LogSendConfig refused;
        // Marks the target before the read: if 601 is still there afterwards, the refused reply
        // did not overwrite the port.
        refused.port = 601;
        QVERIFY2(!ReadLogSendConfig(data, refused), text);
        QCOMPARE(refused.port, 601);
    }
}

// Sets cfg as the reply to GetSendLogSetting, then creates and shows the page. The reply must be
// set first, because the page asks for it without further calls from the test. It returns before
// the reply has arrived, so callers have to wait for a loaded field. cleanup() deletes the page
// through the Page member.
LogSendWidget* TestLogSend::OpenPage(const QJsonObject& cfg)
{
    Server.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"},
                    {"method", "GetSendLogSetting"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"logSendCfg", cfg}}}}}});
    Page = new LogSendWidget(nullptr);
    Page->resize(800, 500);
    Page->show();
    return Page;
}

void TestLogSend::loadsAndAppliesRules()
{
    LogSendWidget* page = OpenPage(QJsonObject{{"enable_send", true},
                                               {"destination_ip", "syslog.local"},
                                               {"port", 0},
                                               {"protocol", "tcp"},
                                               {"format", "IETF"},
                                               {"enable_ssl", true}});
    // Once the destination is filled in, the reply has been applied, and the other fields can be
    // compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(page->GetDestinationEdit()->text(), QStringLiteral("syslog.local"), 20000);
    // Port 0 is shown as an empty field, not as "0".
    QCOMPARE(page->GetPortEdit()->text(), QString());
    QCOMPARE(page->GetFormatCombo()->currentData().toString(), QStringLiteral("IETF"));
    QVERIFY(page->GetSslBox()->isEnabled());
    QVERIFY(page->GetImportButton()->isEnabled());
    // Nothing has been edited yet, so the test button is on, even though the port field is empty.
    QVERIFY(page->GetSendTestButton()->isEnabled());
    // UDP greys SSL and the import, but the box keeps its state, which is still sent.
    page->GetProtocolCombo()->setCurrentIndex(1);
    QVERIFY(!page->GetSslBox()->isEnabled());
    QVERIFY(!page->GetImportButton()->isEnabled());
    QVERIFY(page->GetSslBox()->isChecked());
    QVERIFY(page->GetValues().enableSsl);
    // An edit disables the test until it is saved or undone.
    QVERIFY(!page->GetSendTestButton()->isEnabled());
    // Index 0 is the loaded tcp. The button coming back shows that the page compares its values
    // with the loaded ones, and does not just remember that an edit took place.
    page->GetProtocolCombo()->setCurrentIndex(0);
    QVERIFY(page->GetSendTestButton()->isEnabled());
}

void TestLogSend::savesAllSixKeys()
{
    LogSendWidget* page = OpenPage(QJsonObject{{"enable_send", false},
                                               {"destination_ip", ""},
                                               {"port", 514},
                                               {"protocol", "udp"},
                                               {"format", "BSD"},
                                               {"enable_ssl", false}});
    QTRY_COMPARE_WITH_TIMEOUT(page->GetPortEdit()->text(), QStringLiteral("514"), 20000);
    // This is the only change, yet the request must carry the other five values as they were
    // loaded.
    page->GetEnableBox()->setChecked(true);
    page->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting")).size(), 1, 20000);
    // The settings lie under params and logSendCfg, the same wrapper that LogSendParams() builds.
    const QJsonObject cfg = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting"))
                                .first()
                                .toObject()["params"]
                                .toObject()["logSendCfg"]
                                .toObject();
    // Comparing the whole object makes a surplus key fail as well as a missing one. The outer
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(cfg, (QJsonObject{{"enable_send", true},
                               {"destination_ip", ""},
                               {"port", 514},
                               {"protocol", "udp"},
                               {"format", "BSD"},
                               {"enable_ssl", false}}));
    // The server records the request before the page has handled the reply, so the clean state has
    // to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!page->IsDirty(), 20000);
    QTRY_VERIFY(page->GetSendTestButton()->isEnabled());
}

// A protocol or format the boxes do not offer goes back as the server has it, not as nothing.
void TestLogSend::unofferedChoicesGoBackAsRead()
{
    LogSendWidget* page = OpenPage(QJsonObject{{"enable_send", true},
                                               {"destination_ip", "10.0.0.9"},
                                               {"port", 514},
                                               {"protocol", "sctp"},
                                               {"format", "CEF"},
                                               {"enable_ssl", false}});
    QTRY_COMPARE_WITH_TIMEOUT(page->GetPortEdit()->text(), QStringLiteral("514"), 20000);
    // Index -1 means that no item is chosen. The text "CEF" therefore cannot come from the combo
    // box when the page is saved; it has to be kept from the reply.
    QCOMPARE(page->GetFormatCombo()->currentIndex(), -1);
    // Editing another field gives the page something to save while both combo boxes stay
    // untouched.
    page->GetPortEdit()->setText(QStringLiteral("515"));
    page->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting")).size(), 1, 20000);
    const QJsonObject cfg = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting"))
                                .first()
                                .toObject()["params"]
                                .toObject()["logSendCfg"]
                                .toObject();
    QCOMPARE(cfg["port"].toInt(), 515);
    QCOMPARE(cfg["protocol"].toString(), QStringLiteral("sctp"));
    QCOMPARE(cfg["format"].toString(), QStringLiteral("CEF"));
}

// Port 0 loads as an empty field, and the port rule refuses empty text, so the save has to stop
// inside the page.
void TestLogSend::invalidPortIsNotSent()
{
    LogSendWidget* page = OpenPage(QJsonObject{{"enable_send", true},
                                               {"destination_ip", "a"},
                                               {"port", 0},
                                               {"protocol", "udp"},
                                               {"format", "BSD"},
                                               {"enable_ssl", false}});
    QTRY_COMPARE_WITH_TIMEOUT(page->GetDestinationEdit()->text(), QStringLiteral("a"), 20000);
    // Makes the page dirty. Without this edit the missing request could simply mean that there was
    // nothing to save.
    page->GetDestinationEdit()->setText(QStringLiteral("b"));
    page->SlotSave();
    // A request that must not come cannot be waited for, so this gives one sent by mistake the
    // time to reach the server.
    QTest::qWait(200);
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting")).isEmpty());
}

void TestLogSend::unreadableSettingsAreNotSaved()
{
    // Port 514 as text: shown as 0 and saved back after one edit, it would end the sending.
    LogSendWidget* page = OpenPage(QJsonObject{{"enable_send", true},
                                               {"destination_ip", "logs.harbour.test"},
                                               {"port", "514"},
                                               {"protocol", "udp"},
                                               {"format", "BSD"},
                                               {"enable_ssl", false}});
    // No field fills in when the reply is refused, so the message box is the sign that the reply
    // has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(!SendMessageBoxes().isEmpty(), 20000);
    // Not even the destination is shown, although that member is readable by itself: one bad
    // member rejects the whole reply.
    QVERIFY(page->GetDestinationEdit()->text() != QLatin1String("logs.harbour.test"));
    // The boxes are closed so that the next wait can only be met by a box that the save brings up.
    for (UlvoMsgWidget* box : SendMessageBoxes())
        box->close();
    page->GetDestinationEdit()->setText(QStringLiteral("b"));
    page->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(!SendMessageBoxes().isEmpty(), 20000);
    QTest::qWait(200);
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting")).isEmpty());
}

// The port is changed to 601 while sending is on, then sending is switched off again. The switch
// is back at its loaded state and the port field is disabled, so the port edit does not count and
// a save sends nothing.
void TestLogSend::disabledControlsAreNotDirty()
{
    LogSendWidget* page = OpenPage(QJsonObject{{"enable_send", false},
                                               {"destination_ip", ""},
                                               {"port", 514},
                                               {"protocol", "udp"},
                                               {"format", "BSD"},
                                               {"enable_ssl", false}});
    QTRY_COMPARE_WITH_TIMEOUT(page->GetPortEdit()->text(), QStringLiteral("514"), 20000);
    page->GetEnableBox()->setChecked(true);
    page->GetPortEdit()->setText(QStringLiteral("601"));
    page->GetEnableBox()->setChecked(false);
    QVERIFY(!page->IsDirty());
    page->SlotSave();
    QTest::qWait(200);
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSendLogSetting")).isEmpty());
}

void TestLogSend::uploadSendsOnePart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("server.pem"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A stub between the PEM marker lines is enough, because the test looks at how the file is
    // sent and not at its contents.
    file.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    // Flushes the buffered bytes to disk before the window uses the file.
    file.close();
    auto* window = new LogUploadCertWindow(0);
    // The window may be deleted once its upload succeeds, so after that point it is only reached
    // through this guard.
    QPointer<LogUploadCertWindow> guard(window);
    window->show();
    window->SlotSelectFile(path);
    // The field shows the bare file name, without the directory.
    QCOMPARE(window->GetFileEdit()->text(), QStringLiteral("server.pem"));
    // Created before the upload starts, so the signal cannot be missed.
    QSignalSpy finished(window, &LogUploadCertWindow::SigUploadFinished);
    window->SlotUpload();
    // The window stays responsive while the upload runs.
    QVERIFY(window->IsUploading());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.first().first().toBool(), true);
    // The window may be closed and deleted by now or only hidden; both are accepted.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    const QJsonArray calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("UploadCrt"));
    QCOMPARE(calls.size(), 1);
    const QJsonArray parts = calls.first().toObject()["multipart"].toArray();
    // The file is the only part; no other form fields go with it.
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts.first().toObject()["name"].toString(), QStringLiteral("crtFile"));
    QCOMPARE(parts.first().toObject()["filename"].toString(), QStringLiteral("server.pem"));
    QVERIFY(!parts.first().toObject()["content_type"].toString().isEmpty());
    QCOMPARE(calls.first().toObject()["cookies"].toObject()["id"].toString(), QStringLiteral("log-send-session"));
    delete guard.data();
}

void TestLogSend::uploadOfNoFileDoesNothing()
{
    auto* window = new LogUploadCertWindow(0);
    QPointer<LogUploadCertWindow> guard(window);
    window->show();
    // Capturing starts before the slot runs, because the error is expected during the call itself.
    UlvoTestLog log(DebugLogger::LOG, DebugLogger::LOG_ERROR);
    window->SlotUpload();
    // No file was selected, so the upload must stop before it starts.
    QVERIFY(!window->IsUploading());
    QVERIFY(log.Text().contains(QStringLiteral("Wrong path, strPath")));
    QTest::qWait(100);
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("UploadCrt")).isEmpty());
    delete guard.data();
}

// Returns the path of the written stub, or an empty string if the file cannot be opened, which
// callers check. The QFile destructor closes and flushes the file on return. The file lasts only
// as long as dir, so dir has to outlive the upload.
QString TestLogSend::WriteCertificateFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("server.pem"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    return path;
}

void TestLogSend::uploadOverHttpsTrustsTheAcceptedCertificate_data()
{
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<bool>("uploaded");
    // The first column is a keyword for the setup. "server" and "swapped" both store the server's
    // first certificate in the login, while "none" stores a null one.
    QTest::newRow("the certificate accepted at login") << "server" << true;
    QTest::newRow("no certificate accepted") << "none" << false;
    QTest::newRow("the server's certificate changed since") << "swapped" << false;
}

void TestLogSend::uploadOverHttpsTrustsTheAcceptedCertificate()
{
    QFETCH(QString, accepted);
    QFETCH(bool, uploaded);
    UlvoTestServer https(UlvoTestServer::Scheme::Https);
    QVERIFY2(https.Start(), https.ErrorText());
    // init() sets up only the shared server, so this one needs its own upload handler.
    QVERIFY(https.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "UploadCrt"}, {"handler", "log_upload_crt"}}));
    // The login info is global, so what is changed here would reach later tests; the end of this
    // test sets it back.
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), https.Port(), QStringLiteral("tester"), QString(), true);
    login->SetSessionId(QStringLiteral("log-send-session"));
    login->SetSslCert(accepted == QLatin1String("none") ? QSslCertificate() : QSslCertificate(https.CertificatePem()));
    // The swap comes after the first certificate was stored, so the login and the server no longer
    // agree. In the other order the login would hold the new certificate and this row would be the
    // same as the accepted one.
    if (accepted == QLatin1String("swapped"))
        QVERIFY(https.SwapCertificate());
    QTemporaryDir dir;
    const QString path = WriteCertificateFile(dir);
    QVERIFY(!path.isEmpty());
    auto* window = new LogUploadCertWindow(0);
    QPointer<LogUploadCertWindow> guard(window);
    window->show();
    window->SlotSelectFile(path);
    QSignalSpy finished(window, &LogUploadCertWindow::SigUploadFinished);
    window->SlotUpload();
    // The signal also comes after a failure, then carrying false, so one wait serves all three
    // rows.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.first().first().toBool(), uploaded);
    // A count of 0 shows that a refused certificate ends the attempt before the server records an
    // upload, not merely that the window reports a failure.
    QCOMPARE(https.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("UploadCrt")).size(),
             uploaded ? 1 : 0);
    // An accepted certificate closes the window; a refused upload leaves it open, not uploading.
    if (uploaded) {
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    } else {
        QVERIFY(guard && guard->isVisible());
        QVERIFY(!guard->IsUploading());
    }
    delete guard.data();
    // Clears the certificate and points the login back at the shared server, without HTTPS.
    login->SetSslCert(QSslCertificate());
    login->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"), QString(), false);
}

void TestLogSend::closingDuringUploadTellsNothing()
{
    // The reply is held back; the window closes (and is deleted) while the upload runs: the
    // aborted upload must not report to, or show a box over, the window that is going away.
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "UploadCrt"}, {"delay_ms", 3000}}));
    QTemporaryDir dir;
    const QString path = WriteCertificateFile(dir);
    QVERIFY(!path.isEmpty());
    auto* window = new LogUploadCertWindow(0);
    QPointer<LogUploadCertWindow> guard(window);
    window->show();
    window->SlotSelectFile(path);
    // The counter belongs to the test, so it can still be read after the window is gone.
    int reports = 0;
    connect(window, &LogUploadCertWindow::SigUploadFinished, this, [&reports] { ++reports; });
    window->SlotUpload();
    QVERIFY(window->IsUploading());
    // Makes sure that the close meets an upload in progress: the server has the request, and its
    // reply is held back for 3000 ms.
    QTRY_COMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("UploadCrt")).size(), 1);
    window->close();
    // A deferred delete is only a posted event. No event loop runs between close() and this line,
    // so the event is delivered by hand; otherwise the guard would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QCOMPARE(reports, 0);
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        QVERIFY2(!qobject_cast<UlvoMsgWidget*>(w) || !w->isVisible(), "a box over the closed window");
}

// The class is declared in this source file only, so other code gets its instance through this
// function. The object has no parent, so the caller has to delete it.
QObject* NewTestLogSend()
{
    return new TestLogSend;
}

#include "TestLogSend.moc"
