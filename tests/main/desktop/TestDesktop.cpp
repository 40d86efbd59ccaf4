/*
 * Drives the desktop client with Qt Test at two levels: in-process, calling the parser, login
 * record, MainDialog and logger directly, and through child processes judged by exit code, output,
 * log and settings. Many cases are pairs: a _data method fills rows and the method of the same
 * name runs once per row. The cases share process-wide state such as the GlobalStore login, the
 * logger and the replaceable starter, so init() resets login and starter before each run. main()
 * first checks the environment for a child role; otherwise it creates one application, runs this
 * object and those of the factory functions, and adds up their results.
 */
#include "UlvoRefusedPort.h"
#include "UlvoTestRunner.h"
#include "UlvoTestPaths.h"
#include "ClientProcess.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/UlvoVideoUpdateTrace.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "lib/Utils/PasswordCrypt.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/SessionServices.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/TwoWayAudio/Players/AudioAlertThread.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/DpiScale.h"
#include "main/desktop/MetaTypes.h"
#include "main/desktop/QtMessageRouting.h"
#include "main/desktop/Restart.h"
#include "lib/Tools/RunInThread.h"
#include "main/desktop/StandaloneApp.h"
#include "lib/Tools/UlvoHelpOpener.h"
#include "main/desktop/StartupMode.h"
#include "main/desktop/StartupOptions.h"
#include "main/desktop/TarnClient.h"
#include "main/desktop/UlvoApplication.h"
#include "main/desktop/VideoOutShaderProgram.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/D3d9Device.h"
#include "platform/NetworkStartup.h"
#include <QApplication>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTemporaryDir>
#include <memory>
#include <QtTest>

namespace {

// Encodes the file's bytes as they are stored, without decoding the certificate first. A fixture
// that cannot be opened gives a null string instead of stopping the caller, so the problem
// surfaces later, in the rows that use the value.
QString FixtureCertBase64(const char* name)
{
    QFile file(UlvoTestPaths::Fixture(QStringLiteral("certs/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toBase64()) : QString();
}

// The in-process logger, writing into a folder of the test's own.
class LogCapture
{
public:
    // The logger is one shared object, so this redirects the logging of the whole process. Just
    // the QT category gets its level here; other categories, LOGIN and PERFORMANCE among them,
    // keep the level they already have.
    explicit LogCapture(int qtLevel)
    {
        DebugLogger* logger = DebugLogger::Instance();
        logger->SetPath(m_dir.path());
        logger->SetEnable(true);
        logger->SetLevel(DebugLogger::QT, qtLevel);
    }
    // The destructor body runs before m_dir is destroyed, so logging is off by the time the folder
    // is removed. Path and level are not put back, and switching off affects the shared logger, so
    // two captures must not be alive at the same time.
    ~LogCapture() { DebugLogger::Instance()->SetEnable(false); }
    // Finds lines that contain the marker as a plain, case-sensitive piece of text, not as a
    // pattern. Callers therefore choose markers that no other message contains, and then check the
    // number of lines as well as their content.
    QStringList LinesWith(const QString& marker) const
    {
        // The logger can hold lines back, so they are forced out before the file is read. Without
        // this a message logged a moment ago could be absent, and a test expecting no line would
        // pass for the wrong reason.
        DebugLogger::Instance()->FlushNow();
        QFile file(m_dir.path() + QStringLiteral("/tarnc.log"));
        // No file counts as no lines, which suits the cases that expect a message to be
        // suppressed.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).filter(marker);
    }

private:
    QTemporaryDir m_dir;
};
}

namespace {
// A login whose server address refuses connections, so the logout call goes nowhere.
UlvoLoginInfo* LogInToNowhere()
{
    // Kept for the whole run: a port only found free may be another test's server later.
    static const UlvoRefusedPort refused;
    // The record belongs to GlobalStore; callers use the pointer but do not delete it. Setting the
    // logged-in flag here bypasses MainDialog::SlotUserLogin, so a test that needs the polling or
    // the session services running has to start them itself. init() clears the record again before
    // the next test.
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), refused.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("test-sid"));
    login->SetUserLoggedIn(true);
    return login;
}

// Searches the widgets of the whole process, whichever dialog they belong to. Hidden boxes are
// left out, so one that was closed but is still waiting for its deletion does not count. For a
// child widget isVisible() also needs its ancestors shown, which is why tests show the dialog
// before they count boxes.
QList<UlvoMsgWidget*> OpenMessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<UlvoMsgWidget*>(widget);
        if (box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}
}

namespace {
// The smallest window that can be created: the overrides are empty because the maximising test
// needs just the geometry handling inherited from the base class.
class MaximisableWindow : public UlvoAppWindow
{
public:
    MaximisableWindow() : UlvoAppWindow(7, Json::Value()) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};
} // namespace

// Private slots are the test functions, run by Qt Test in the order of their declaration; a slot
// ending in _data supplies the rows of its namesake. QVERIFY and QCOMPARE return from the function
// on failure, so whatever stands after a failed check, the clean-up included, is skipped.
class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row. Starters
    // installed by tests capture local variables by reference, so the previous one is dropped here
    // before anything could call it after its variables are gone.
    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        SetDetachedStarter({});
    }

    // ---- command line

    void CommandLineOptions_data()
    {
        // The column types have to match the types named in QFETCH exactly. The expected value is
        // a QVariant so that one table can hold flags, numbers and texts, with the second column
        // saying which option field is compared.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("detect dpi") << QStringList{"--detect-dpi"} << "detectDpi" << QVariant(true);
        QTest::newRow("auto login") << QStringList{"--auto-login"} << "autoLogin" << QVariant(true);
        QTest::newRow("https") << QStringList{"--https"} << "https" << QVariant(true);
        QTest::newRow("host") << QStringList{"--host", "10.0.0.1"} << "host" << QVariant("10.0.0.1");
        QTest::newRow("port") << QStringList{"--port", "5001"} << "port" << QVariant(5001);
        QTest::newRow("port absent is 5000") << QStringList{} << "port" << QVariant(5000);
        // An unreadable port becomes 0 and not the default: the text "abc" gives 0, while leaving
        // the option out gives 5000. The two cases stay distinguishable for the code that uses the
        // port.
        QTest::newRow("port abc is 0") << QStringList{"--port", "abc"} << "port" << QVariant(0);
        QTest::newRow("port with equals sign") << QStringList{"--port=443"} << "port" << QVariant(443);
        QTest::newRow("username") << QStringList{"--username", "admin"} << "username" << QVariant("admin");
        QTest::newRow("password kept as given")
            << QStringList{"--password", "cHJvdGVjdGVk"} << "password" << QVariant("cHJvdGVjdGVk");
        QTest::newRow("ssl cert") << QStringList{"--ssl-cert", "QUJD"} << "sslCert" << QVariant("QUJD");
        QTest::newRow("offline") << QStringList{"--offline"} << "offline" << QVariant(true);
        QTest::newRow("standalone") << QStringList{"--standalone", "10"} << "standaloneType" << QVariant(10);
        QTest::newRow("launch param") << QStringList{"--launchParam", "{\"a\":1}"} << "launchParam"
                                      << QVariant("{\"a\":1}");
        // A stray word before an option must not end the option parsing: here "stray" is passed
        // over and --host still receives "h".
        QTest::newRow("option after a positional argument")
            << QStringList{"stray", "--host", "h"} << "host" << QVariant("h");
        QTest::newRow("nothing set") << QStringList{} << "autoLogin" << QVariant(false);
    }

    void CommandLineOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        StartupOptions options;
        QString error;
        // The parser expects the program name as the first element, as in argv, so it is put in
        // front of the row's arguments. Without it the first real argument would take that place.
        QVERIFY2(ParseStartupOptions(QStringList{"tarnclient"} + arguments, options, error), qPrintable(error));
        const QMap<QString, QVariant> fields{
            {"detectDpi", options.detectDpi},
            {"autoLogin", options.autoLogin},
            {"https", options.https},
            {"host", options.host},
            {"port", options.port},
            {"username", options.username},
            {"password", options.password},
            {"sslCert", options.sslCert},
            {"offline", options.offline},
            {"standaloneType", options.standaloneType},
            {"launchParam", options.launchParam},
        };
        // A misspelt field name in the table is caught here. QMap::value() would otherwise return
        // an invalid QVariant, and the comparison would report a confusing difference in values.
        QVERIFY(fields.contains(field));
        QCOMPARE(fields.value(field), expected);
    }

    void CommandLineErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Messages are matched with contains(), so a row may give just a part of the text. The
        // single dash row uses this and leaves open which names the parser complains about.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
        QTest::newRow("single dash long option") << QStringList{"-host", "h"} << "Unknown option";
        QTest::newRow("help is not an option") << QStringList{"--help"} << "Unknown option 'help'.";
        QTest::newRow("missing host value") << QStringList{"--host"} << "Missing value after '--host'.";
        QTest::newRow("missing port value") << QStringList{"--https", "--port"} << "Missing value after '--port'.";
    }

    void CommandLineErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        StartupOptions options;
        QString error;
        QVERIFY(!ParseStartupOptions(QStringList{"tarnclient"} + arguments, options, error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // Shares the rows of CommandLineErrors, so the parser called in-process and the real client
    // process are held to the same messages.
    void ClientEndsWithTheParserMessage_data() { CommandLineErrors_data(); }

    void ClientEndsWithTheParserMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        ClientHome home;
        // The client runs in an environment provided by ClientHome. A parse error has to end it
        // normally with code 1 and the message on stderr, while stdout stays empty.
        const ProcessResult result = RunProcess(ClientPath(), arguments, home.Environment());
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(QString::fromLocal8Bit(result.err).contains(message), result.err.constData());
        QVERIFY(result.out.isEmpty());
    }

    void LoginOptionsReachTheLoginRecord_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("candidateCert");
        QTest::addColumn<bool>("refusalLogged");
        const QString certA = FixtureCertBase64("server-a.pem");
        QTest::newRow("no options: port 5000, no certificate") << QStringList{} << "" << 5000 << false << false;
        QTest::newRow("port abc stores 0") << QStringList{"--host", "h", "--port", "abc"} << "h" << 0 << false << false;
        QTest::newRow("certificate is only a candidate")
            << QStringList{"--ssl-cert", certA} << "" << 5000 << true << false;
        // Two different ways to be refused: this text is not base64 at all, whereas the next row
        // decodes properly to "plain text", which is no certificate. Both are expected to leave no
        // candidate and to log one warning.
        QTest::newRow("invalid base64 certificate")
            << QStringList{"--ssl-cert", "#not base64#"} << "" << 5000 << false << true;
        QTest::newRow("base64 of no certificate")
            << QStringList{"--ssl-cert", QString::fromLatin1(QByteArray("plain text").toBase64())} << "" << 5000
            << false << true;
    }

    void LoginOptionsReachTheLoginRecord()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, candidateCert);
        QFETCH(bool, refusalLogged);
        StartupOptions options;
        QString error;
        QVERIFY(ParseStartupOptions(QStringList{"tarnclient"} + arguments, options, error));
        // The capture has to exist before ApplyLoginOptions() runs, because the refusal is logged
        // during that call. The rows without a bad certificate expect 0 such lines, so a needless
        // warning fails them too.
        LogCapture capture(DebugLogger::LOG_WARN);
        ApplyLoginOptions(options);
        QCOMPARE(capture.LinesWith(QStringLiteral("[LOGIN][LOG_WARN]")).size(), refusalLogged ? 1 : 0);
        const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        QCOMPARE(login->GetHost(), host);
        QCOMPARE(login->GetPort(), port);
        // A certificate from the command line is stored apart from the accepted one. For the row
        // with a valid certificate the candidate is set while GetSslCert() stays null.
        QCOMPARE(!login->GetCandidateSslCert().isNull(), candidateCert);
        // Nothing given on the command line is trusted as the accepted certificate.
        QVERIFY(login->GetSslCert().isNull());
    }

    // ---- restart

    void RestartPassesOnlyTheProtectedPassword()
    {
        // The login record is given the protected form, and the new process must get exactly that.
        // The plain text is searched for in all arguments joined together, so it would be found
        // under any option, and decrypting the passed value shows that it is still usable.
        const QString protectedForm = EncryptPassword(QStringLiteral("s3cret-pw"));
        QVERIFY(!protectedForm.isEmpty());
        GlobalStore::GetLoginInfo()->SetLoginData("h", 5000, "admin", protectedForm, false);
        QStringList started;
        // Stands in for the real process launch: it records the arguments and returns true as a
        // successful start would. It holds a reference to the local list, so it must not be called
        // after this test has returned.
        SetDetachedStarter([&](const QString&, const QStringList& arguments) {
            started = arguments;
            return true;
        });
        StartNewInstance("/opt/tarnclient", 2);
        const int at = started.indexOf(QStringLiteral("--password"));
        // Has to come before the value is read. A missing option gives -1, and at + 1 would then
        // be 0, which would compare the first argument as if it were the password.
        QVERIFY(at >= 0);
        QCOMPARE(started.value(at + 1), protectedForm);
        QVERIFY(!started.join(QLatin1Char(' ')).contains(QStringLiteral("s3cret-pw")));
        QCOMPARE(DecryptPassword(started.value(at + 1)), QStringLiteral("s3cret-pw"));
    }

    // The exit code tells StartNewInstance() what to do after the window has ended: 0 starts
    // nothing, 1 starts the program without arguments and 2 passes the login on. The restart tests
    // further down check that side.
    void MainWindowEndsWithItsExitCode_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("closed by the user") << true << false << 0;
        QTest::newRow("restart without a login") << false << true << 1;
        QTest::newRow("restart with the login") << true << true << 2;
    }

    void MainWindowEndsWithItsExitCode()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, restart);
        QFETCH(int, exitCode);
        GlobalStore::GetLoginInfo()->SetUserLoggedIn(loggedIn);
        QPointer<MainDialog> dialog = new MainDialog(false);
        // Both calls are queued before exec() so that they run inside the event loop whose return
        // value is checked. Made directly, a request to quit would come before the loop exists and
        // would have no effect on it.
        QTimer::singleShot(0, dialog, &MainDialog::SlotCheckLoginStatus);
        if (restart)
            QTimer::singleShot(0, dialog, &MainDialog::SlotRestart);
        else
            QTimer::singleShot(0, dialog, &QWidget::close);
        QCOMPARE(QCoreApplication::exec(), exitCode);
        // The closed window deletes itself; the login stays for the new instance.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!GlobalStore::GetLoginInfo()->IsUserLoggedIn());
    }

    void StartShowsTheLoginWindowFromTheHistory_data()
    {
        QTest::addColumn<bool>("autoLogin");
        QTest::newRow("asks") << false;
        QTest::newRow("--auto-login") << true;
    }

    void StartShowsTheLoginWindowFromTheHistory()
    {
        QFETCH(bool, autoLogin);
        // The history is stored outside the dialog, so entries of earlier tests are removed first;
        // otherwise one of them could fill the login window instead of the entry added here.
        DeleteAllLoginHistory();
        AddLoginHistory(QJsonObject{{"Host", "127.0.0.1"}, {"Port", 1}, {"User", "admin"}, {"Https", false}});
        QPointer<MainDialog> dialog = new MainDialog(autoLogin);
        dialog->SlotCheckLoginStatus();
        LoginWindow* login = dialog->GetLoginWindow();
        QVERIFY(login->isVisible());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(login->GetHost(), QStringLiteral("127.0.0.1:1"));
        QCOMPARE(login->GetUser(), QStringLiteral("admin"));
        // An automatic login shows the busy look at once.
        QCOMPARE(!login->GetInputPanel()->GetHostEdit()->isEnabled(), autoLogin);
        // The request for an automatic login is used up by the first check of the login status. It
        // reads false in both rows, so a later return to the login window does not log in again by
        // itself.
        QVERIFY(!dialog->IsAutoLogin());
        delete dialog.data();
        // Leaves no entry behind for later tests that open a login window.
        DeleteAllLoginHistory();
    }

    void LoginEndsOnTheDesktopAndLogoutReturns_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("password remembered") << true;
        QTest::newRow("password not remembered") << false;
    }

    void LoginEndsOnTheDesktopAndLogoutReturns()
    {
        QFETCH(bool, remember);
        ClientSettings settings;
        // Stored before the dialog is created, so that the setting is in place whenever the login
        // window reads it.
        settings.RememberPassword = remember;
        SaveClientSettings(settings);
        LogInToNowhere();
        // Keeps the address and session set by the helper but takes back the logged-in flag, which
        // gives the state before a login. The transition itself is then left to SigLoginDone.
        GlobalStore::GetLoginInfo()->SetUserLoggedIn(false);
        MainDialog* dialog = new MainDialog(false);
        dialog->SlotCheckLoginStatus();
        LoginWindow* login = dialog->GetLoginWindow();
        login->SetPassword(QStringLiteral("pw"));
        // The test emits the login window's own signal in place of a real exchange with a server;
        // everything after it is the dialog's reaction.
        emit login->SigLoginDone();
        // Without a desktop shell the empty desktop area shows at once.
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!login->isVisible());
        QVERIFY(dialog->IsUserLoggedIn());
        QVERIFY(dialog->SlotUserLogout());
        QVERIFY(login->isVisible());
        QVERIFY(!dialog->isVisible());
        // The same logout leads to two results: with the setting on the field still holds "pw",
        // with it off the field is empty.
        QCOMPARE(login->GetPassword(), remember ? QStringLiteral("pw") : QString());
        // No automatic login after a logout.
        QVERIFY(login->GetInputPanel()->GetHostEdit()->isEnabled());
        delete dialog;
    }

    void TheMainWindowShowsTextsNotKeys()
    {
        // The bundled language files must be found by the window's translator: before they
        // were registered, the login window showed "tq_common_password" instead of "Password".
        InitTextKeyTable();
        // The text is looked up while the dialog is alive, since it is the window's translator
        // that has to find it. A key that cannot be found would come back as something other than
        // "Password".
        MainDialog* dialog = new MainDialog(false);
        QCOMPARE(TranslateTextKey("tq_common_password"), QStringLiteral("Password"));
        delete dialog;
    }

    // The one-time-code page's buttons read as words, not as their keys' words
    // ("History back", "OTP lost phone").
    void OtpPageButtonsReadAsWords()
    {
        InitTextKeyTable();
        MainDialog* dialog = new MainDialog(false);
        LoginInputPanel* panel = dialog->GetLoginWindow()->GetInputPanel();
        QCOMPARE(panel->GetOtpBackButton()->GetText(), QStringLiteral("Back"));
        QCOMPARE(panel->GetLostPhoneButton()->text(), QStringLiteral("Lost your phone?"));
        delete dialog;
    }

    // With a host and user in the record, setting up a standalone app turns the automatic login on
    // by itself, although the dialog was created with false. That has to be checked before
    // SlotCheckLoginStatus(), the step that opens the waiting dialog in place of the login window.
    void StandaloneWithALoginWaitsInItsDialog()
    {
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("u"), QString(),
                                                  false);
        MainDialog* dialog = new MainDialog(false);
        dialog->SetupStandalone(1, QString());
        QVERIFY(dialog->IsAutoLogin());
        dialog->SlotCheckLoginStatus();
        LoginWindow* login = dialog->GetLoginWindow();
        QCOMPARE(login->GetPage(), 2);
        QVERIFY(!login->isVisible());
        QVERIFY(login->GetOpenInNewWinDialog());
        QVERIFY(login->GetOpenInNewWinDialog()->isVisible());
        delete dialog;
    }

    void ClosingTheLoginWindowEndsTheProgram()
    {
        QPointer<MainDialog> dialog = new MainDialog(false);
        QTimer::singleShot(0, dialog, &MainDialog::SlotCheckLoginStatus);
        // Emits the signal from within the event loop, after the login check queued before it. The
        // lambda holds the QPointer by value and the dialog is its context object, so it is not
        // run once the dialog is gone.
        QTimer::singleShot(0, dialog, [dialog] { emit dialog->GetLoginWindow()->SigCloseApp(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QTRY_VERIFY(dialog.isNull());
    }

    void LaunchParameterReadsAsJson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("object");
        QTest::newRow("object") << "{\"HbId\":3,\"HbName\":\"north\"}" << true;
        QTest::newRow("not JSON") << "{HbId:" << false;
        QTest::newRow("empty") << "" << false;
    }

    // Text that cannot be parsed, and no text at all, both have to give a null JSON value rather
    // than an error. The content is therefore read just for the valid row, where HbId must come
    // back as the number 3.
    void LaunchParameterReadsAsJson()
    {
        QFETCH(QString, text);
        QFETCH(bool, object);
        std::unique_ptr<MainDialog> dialog(new MainDialog(false));
        dialog->SetupStandalone(1, text);
        const Json::Value value = dialog->GetLaunchParamJson();
        QCOMPARE(value.isNull(), !object);
        if (object)
            QCOMPARE(value["HbId"].asInt(), 3);
    }

    void HelpLaunchGoesToTheHelpLauncher()
    {
        MainDialog* dialog = new MainDialog(false);
        QStringList opened;
        // Replaces the real opening of the help, so the test sees the parameter instead of causing
        // a launch. App 10 has to take this route, with its launch parameter "topic" handed over
        // unchanged.
        SetHelpOpener([&opened](const QString& param) { opened << param; });
        dialog->LaunchStandaloneApp(10, QStringLiteral("topic"));
        // Removed before the comparison, because a failing QCOMPARE would return at once and leave
        // an opener that refers to the destroyed local list.
        SetHelpOpener({});
        QCOMPARE(opened, QStringList{"topic"});
        delete dialog;
    }

    // A standalone app hides the task bar: the desktop area takes its 40 px, and the
    // maximised window must take them too instead of leaving a dark band under it.
    void MaximisedWindowFollowsTheDesktopArea()
    {
        auto* dialog = new MainDialog(false);
        dialog->resize(1000, 700);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* window = new MaximisableWindow;
        window->setParent(dialog->GetDesktopArea());
        // Minimum size is smaller than the desktop area of the 1000 x 700 dialog, so it does not
        // hold the window back when it is maximised.
        window->setMinimumSize(400, 300);
        window->show();
        window->SetMaximized(true);
        const int before = dialog->GetDesktopArea()->height();
        QCOMPARE(window->height(), before);
        // Hiding the bar changes the layout through events that are delivered later, so the
        // following sizes are waited for instead of being read at once.
        dialog->GetTaskBar()->hide();
        QTRY_COMPARE(dialog->GetDesktopArea()->height(), dialog->height());
        // Makes sure that the area really grew. If the bar had taken no room, the window would
        // match the area in any case and the test would prove nothing.
        QVERIFY(dialog->GetDesktopArea()->height() > before);
        QTRY_COMPARE(window->size(), dialog->GetDesktopArea()->size());
        delete dialog;
    }

    void AppLimitMessage()
    {
        InitTextKeyTable();
        MainDialog* dialog = new MainDialog(false);
        dialog->show();
        // The dialog was shown first so that a box belonging to it can be visible and be counted.
        // The message returns control at once, which lets the test inspect the box and close it
        // itself.
        ShowAppCountLimitMsg(dialog);
        const QList<UlvoMsgWidget*> boxes = OpenMessageBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->GetTextLabel()->text().contains(GetText(1244)));
        QCOMPARE(boxes.first()->GetButtonSet(), int(MSG_BUTTONS_OK));
        boxes.first()->close();
        delete dialog;
    }

    void RefusedCloseArmsNoRestart()
    {
        InitTextKeyTable();
        LogInToNowhere();
        QPointer<MainDialog> dialog = new MainDialog(false);
        DesktopShellHooks hooks;
        // Two downloads are reported as running, which makes the restart ask for confirmation
        // first. The number is expected to appear in the question in place of the "{0}" in its
        // text.
        hooks.activeDownloadCount = [] { return 2; };
        dialog->SetShellHooks(hooks);
        QString question;
        // SlotRestart() does not return while the question is open, so the answer has to be queued
        // beforehand. It runs in the event loop of the modal box, waits until the box is active,
        // keeps its text and clicks No.
        QTimer::singleShot(0, [&question] {
            QTRY_VERIFY(qobject_cast<UlvoDialogMsgBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<UlvoDialogMsgBox*>(QApplication::activeModalWidget());
            question = box->GetMsgWidget()->GetTextLabel()->text();
            box->GetMsgWidget()->GetButton(MSG_BTN_NO)->click();
        });
        dialog->SlotRestart();
        QVERIFY2(question.contains(QStringLiteral("2")) && !question.contains(QStringLiteral("{0}")),
                 qPrintable(question));
        QVERIFY(!dialog.isNull());
        QVERIFY(dialog->IsUserLoggedIn());
        // The exit code must still be 0. Had the refused restart left 1 or 2 behind, a later
        // ordinary close of the window would start a new instance.
        QCOMPARE(dialog->GetExitCode(), 0);
        delete dialog.data();
    }

    void LoginStartsTheSessionAndLogoutEndsIt()
    {
        QTcpServer server;
        // Port 0 lets the system choose a free port, which is then read back with serverPort().
        // The test therefore does not collide with other programs or with a parallel run.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        login->SetLoginData(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("tester"), QString(),
                            false);
        login->SetSessionId(QStringLiteral("test-sid"));
        MainDialog* dialog = new MainDialog(false);
        QStringList order;
        DesktopShellHooks hooks;
        // With this hook installed it is the shell that decides when the login window gives way.
        // The hook does so right away, and the desktop becomes visible as a result.
        hooks.loadSettings = [&order, dialog] {
            order << "load";
            dialog->SlotHideLoginWindow();
        };
        // The settings are stored from another thread some time after the reset.
        hooks.resetDesktop = [&order, dialog](bool save, bool) {
            order << (save ? "reset+save" : "reset");
            QThread* writer = QThread::create([dialog] {
                QThread::msleep(200);
                dialog->NotifyUserSettingSaved();
            });
            // The thread object deletes itself after it has finished. The dialog it refers to
            // stays alive long enough, because the test waits for the logout URL, which has to
            // come after the notification, before it deletes the dialog.
            QObject::connect(writer, &QThread::finished, writer, &QObject::deleteLater);
            writer->start();
        };
        dialog->SetShellHooks(hooks);
        // Every request to the server (task queue, push channel, logout) is read; only
        // the logout URL is noted.
        QObject::connect(&server, &QTcpServer::newConnection, [&server, &order] {
            // One signal can stand for several waiting connections, so all of them are taken. The
            // sockets are children of the server and are destroyed together with it.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &order] {
                    // Data may arrive in pieces and readyRead may be emitted many times for one
                    // request. Nothing is read until the first line is complete, and the property
                    // makes sure that a connection is judged by that line just once.
                    if (socket->property("seen").toBool() || !socket->canReadLine())
                        return;
                    socket->setProperty("seen", true);
                    // Compares the beginning of the request line up to the space after the version
                    // number, so a further parameter in the URL would make the match fail.
                    if (socket->readLine().startsWith(
                            "GET /webapi/auth.cgi?api=ULVO.API.Auth&method=Logout&version=6 "))
                        order << "logout url";
                });
            }
        });

        dialog->SlotUserLogin();
        QVERIFY(login->IsUserLoggedIn());
        QVERIFY(TaskQueueMgr::Instance()->GetWorker()->IsRunning());
        QTRY_VERIFY(dialog->isVisible());
        // Settings have been loaded exactly once, and no reset or logout has happened so far.
        QCOMPARE(order, QStringList{"load"});

        QVERIFY(dialog->SlotUserLogout());
        QVERIFY(!login->IsUserLoggedIn());
        QVERIFY(!dialog->IsUserLoggedIn());
        // The record is already empty when the logout returns, although the logout URL has yet to
        // go out. The request must therefore not depend on reading the address from the record at
        // the time it is sent.
        QVERIFY(login->GetHost().isEmpty());
        QVERIFY(!TaskQueueMgr::Instance()->GetWorker()->IsRunning());
        QVERIFY(!dialog->isVisible());
        // The logout URL goes out only once the settings are stored.
        QTRY_COMPARE(order, (QStringList{"load", "reset+save", "logout url"}));
        delete dialog;
    }

    void LoginStartsTheClientServicesAndLogoutStopsThem()
    {
        InitTextKeyTable();
        // Makes the joystick count as enabled whatever the stored settings say, so its worker can
        // start at login. The check is process-wide and is taken back at the end of the test.
        JoystickThread::SetAppEnabledCheck([] { return true; });
        LogInToNowhere();
        MainDialog* dialog = new MainDialog(false);
        SessionServices* services = dialog->GetSessionServices();
        QVERIFY(services);
        QCOMPARE(dialog->GetJoystickThread(), services->GetJoystickThread()->GetWorker());
        QCOMPARE(dialog->GetJoystickController(), services->GetJoystickController());
        QVERIFY(!dialog->IsJoystickMouseMode());
        QVERIFY(!dialog->IsJoystickPlugged());
        // The mixer runs from the window's start; the rest waits for a login.
        QTRY_COMPARE(AudioMixer::GetInstance()->GetStatus(), int(BaseThread::RUNNING));
        QVERIFY(!services->GetAudioAlert()->isRunning());
        QVERIFY(!services->GetJoystickThread()->GetWorker()->IsStarted());

        dialog->SlotUserLogin();
        QTRY_VERIFY(services->GetAudioAlert()->isRunning());
        QTRY_VERIFY(services->GetJoystickThread()->GetWorker()->IsStarted());

        QVERIFY(dialog->SlotUserLogout());
        QTRY_VERIFY(!services->GetAudioAlert()->isRunning());
        QTRY_VERIFY(!services->GetJoystickThread()->GetWorker()->IsStarted());
        // A logout ends the session's services but not the mixer, whose life is tied to the
        // window.
        QCOMPARE(AudioMixer::GetInstance()->GetStatus(), int(BaseThread::RUNNING));

        // A second login starts them again.
        LogInToNowhere();
        // The logout emptied the login record, which is why it was filled in again before this
        // second login. It shows that the service threads can be started again after having been
        // stopped.
        dialog->SlotUserLogin();
        QTRY_VERIFY(services->GetAudioAlert()->isRunning());
        QTRY_VERIFY(services->GetJoystickThread()->GetWorker()->IsStarted());
        // The joystick settings window opens in this window's desktop, and the window's
        // end closes it.
        OpenJoystickSetting(2);
        QVERIFY(IsJoystickSettingOpen());
        QCOMPARE(FindJoystickSetting()->parentWidget(), dialog->GetDesktopArea());
        delete dialog;
        // Compared without waiting: by the time the delete has returned, the dialog must have
        // stopped the mixer completely.
        QCOMPARE(AudioMixer::GetInstance()->GetStatus(), int(BaseThread::STOPPED));
        JoystickThread::SetAppEnabledCheck({});
    }

    // The user's own id is 14 and the list is split at commas, each part being compared as a
    // whole. A plain text search would also find 14 in "3,140" and in "114". Blanks are not
    // trimmed, so " 14" does not match.
    void PrivilegeNoticeMatchesWholeIds_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("restart");
        QTest::newRow("listed") << "3,14" << true;
        QTest::newRow("alone") << "14" << true;
        QTest::newRow("prefix of another id") << "3,140" << false;
        QTest::newRow("suffix of another id") << "114" << false;
        QTest::newRow("with blanks") << "3, 14" << false;
        QTest::newRow("empty") << "" << false;
    }

    void PrivilegeNoticeMatchesWholeIds()
    {
        QFETCH(QString, list);
        QFETCH(bool, restart);
        InitTextKeyTable();
        GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"uid", 14}});
        MainDialog* dialog = new MainDialog(false);
        dialog->show();
        // The slot is looked up by name at run time, so renaming it or changing its QString
        // parameter would not be noticed by the compiler. Dialog and test share a thread, so the
        // call is made directly and any box is open when it returns.
        QMetaObject::invokeMethod(dialog, "SlotCheckUserPriv", Q_ARG(QString, list));
        const QList<UlvoMsgWidget*> boxes = OpenMessageBoxes();
        QCOMPARE(boxes.size(), restart ? 1 : 0);
        if (restart) {
            QVERIFY(boxes.first()->GetTextLabel()->text().contains(GetText(3294)));
            boxes.first()->close();
        }
        delete dialog;
    }

    void PasswordNoticeIsHandledOncePerTime()
    {
        InitTextKeyTable();
        UlvoLoginInfo* login = LogInToNowhere();
        MainDialog* dialog = new MainDialog(false);
        dialog->SlotUserLogin();
        QTRY_VERIFY(dialog->isVisible());
        // Taken after the login, so it may be a little later than the moment the dialog noted. The
        // notices are therefore placed 100 seconds before and after it, far enough away for the
        // difference not to matter.
        const qlonglong loginTime = QDateTime::currentSecsSinceEpoch();
        // A notice older than the login is dropped.
        dialog->SlotPasswordChanged(1, loginTime - 100);
        QVERIFY(OpenMessageBoxes().isEmpty());
        dialog->SlotPasswordChanged(1, loginTime + 100);
        // The same notice, with the same time, arrives twice. It has to be shown once, so the
        // count below is 1 and not 2.
        dialog->SlotPasswordChanged(1, loginTime + 100);
        QList<UlvoMsgWidget*> boxes = OpenMessageBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->GetTextLabel()->text().contains(GetText(3574)));
        // A newer notice while the message is open adds nothing.
        dialog->SlotPasswordChanged(1, loginTime + 200);
        QCOMPARE(OpenMessageBoxes().size(), 1);
        QVERIFY(login->IsUserLoggedIn());
        // The session survives until the message is confirmed; the click on OK is what logs the
        // user out. The box goes away afterwards, which is why its disappearance is waited for.
        boxes.first()->GetButton(MSG_BTN_OK)->click();
        QVERIFY(!login->IsUserLoggedIn());
        QTRY_VERIFY(OpenMessageBoxes().isEmpty());
        delete dialog;
    }

    // A counted mask is shown while its count is above 0. Releases are not cut off at 0: a lone
    // release gives -1, and the request after it brings the count to 0, so the mask stays hidden.
    // The transparent kind is switched directly and leaves the count at 0.
    void MaskShowsWhileRequestsRemain_data()
    {
        QTest::addColumn<QList<int>>("steps"); // +1 request, -1 release, 2 transparent show, -2 transparent hide
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("count");
        QTest::newRow("two requests, one release") << QList<int>{1, 1, -1} << true << 1;
        QTest::newRow("two requests, two releases") << QList<int>{1, 1, -1, -1} << false << 0;
        QTest::newRow("release without request") << QList<int>{-1} << false << -1;
        QTest::newRow("release first, then one request") << QList<int>{-1, 1} << false << 0;
        QTest::newRow("transparent is not counted") << QList<int>{2} << true << 0;
        QTest::newRow("transparent hide keeps no count") << QList<int>{2, -2} << false << 0;
    }

    void MaskShowsWhileRequestsRemain()
    {
        QFETCH(QList<int>, steps);
        QFETCH(bool, shown);
        QFETCH(int, count);
        MainDialog* dialog = new MainDialog(false);
        dialog->show();
        for (int step : steps) {
            // The sign of a step says show or hide, and a size of 2 selects the transparent kind
            // through the last argument. Step -2, for example, becomes a call with false and 1.
            if (step == 2 || step == -2)
                dialog->ShowMaskLoading(QStringLiteral("key"), step > 0, 1);
            else
                dialog->ShowMaskLoading(QStringLiteral("key"), step > 0, 0);
        }
        QCOMPARE(dialog->GetLoadingMask()->isVisible(), shown);
        // QMap::value() gives 0 for a key that is absent, so the transparent rows hold whether or
        // not the key was ever entered.
        QCOMPARE(dialog->GetMaskCounts().value(QStringLiteral("key")), count);
        delete dialog;
    }

    void PressOnAWindowHandleIsNotRelayed()
    {
        MainDialog* dialog = new MainDialog(false);
        dialog->show();
        QList<QObject*> targets;
        connect(dialog, &MainDialog::SigQEvent, [&targets](QObject* target, QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress)
                targets << target;
        });
        // The dialog watches the whole application through this filter, which is how it gets to
        // see events sent to other objects. It is removed again before the dialog is deleted.
        QApplication::instance()->installEventFilter(dialog);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A plain QObject takes the role of the window handle: like a QWindow, it is not a widget.
        // Qt delivers a press to the window handle first and then to the widget under it, so
        // relaying both would report one click twice.
        QObject handle;
        QApplication::sendEvent(&handle, &press);
        QVERIFY(targets.isEmpty());
        QApplication::sendEvent(dialog->GetDesktopArea(), &press);
        QVERIFY(!targets.isEmpty());
        // Compares the first target alone, because a press that a widget does not accept is passed
        // on to its parents and may be relayed for them as well.
        QCOMPARE(targets.first(), dialog->GetDesktopArea());
        QApplication::instance()->removeEventFilter(dialog);
        delete dialog;
    }

    void SmallerDesktopPullsWindowsBackIn()
    {
        MainDialog* dialog = new MainDialog(false);
        // Removes the dialog's own minimum size, which could otherwise keep it from shrinking to
        // the sizes used here.
        dialog->setMinimumSize(0, 0);
        dialog->resize(1000, 800);
        dialog->show();
        QWidget* area = dialog->GetDesktopArea();
        // The task bar takes the top of the window.
        const int bar = dialog->GetTaskBar()->height();
        QTRY_COMPARE(area->height(), 800 - bar);
        auto* low = new UlvoBaseWindow(area);
        low->setGeometry(100, 700, 300, 200);
        auto* high = new UlvoBaseWindow(area);
        high->setGeometry(100, 400, 300, 300);
        dialog->resize(1000, 600);
        QTRY_COMPARE(area->height(), 600 - bar);
        // A window is pulled up so that its top stays 36 pixels above the lower edge of the area.
        // With a bar of 40 the area is 560 high and the limit is 524: the window at 700 moves
        // there, while the one at 400 stays, although its lower end at 700 is still outside.
        QCOMPARE(low->y(), 600 - bar - 36);
        QCOMPARE(high->y(), 400);
        delete dialog;
    }

    // ---- forced logouts

    void ForcedLogoutShowsItsReasonOnce_data()
    {
        // The code column selects the signal that is raised, with 0 as this table's own mark for
        // the certificate watch. Code 119 has no text of its own and has to fall back to text
        // 3499.
        QTest::addColumn<int>("code"); // 0: the login server's certificate changed
        QTest::addColumn<int>("textId");
        QTest::newRow("certificate changed") << 0 << 3287;
        QTest::newRow("task queue, privilege") << 105 << 4963;
        QTest::newRow("task queue, service disabled") << 102 << 3681;
        QTest::newRow("task queue, code without entry") << 119 << 3499;
    }

    void ForcedLogoutShowsItsReasonOnce()
    {
        QFETCH(int, code);
        QFETCH(int, textId);
        InitTextKeyTable();
        UlvoLoginInfo* login = LogInToNowhere();
        std::unique_ptr<MainDialog> dialog(new MainDialog(false));
        dialog->show();
        // Sends the signal from the shared object that reports the problem in the running client,
        // so the connections made by the dialog are tested along with its reaction. It is called
        // twice below.
        auto raise = [code] {
            if (code == 0)
                emit UlvoSslChangeWatch::Instance()->SigLogoutRequired();
            else
                emit TaskQueueMgr::Instance()->SigLogoutRequired(static_cast<TQ_WEBAPI_ERR_CODE>(code));
        };
        // The helper set the login without the dialog's login steps, so the poll is marked as
        // running by hand. Otherwise the later check that it has stopped would hold without
        // anything having been done.
        TaskQueueMgr::Instance()->GetWorker()->SetRunning(true);
        raise();
        const QList<UlvoMsgWidget*> boxes = OpenMessageBoxes();
        QCOMPARE(boxes.size(), 1);
        QPointer<UlvoMsgWidget> box = boxes.first();
        // Every text contains the empty text, so a missing entry in the text table would let the
        // comparison below pass. This check rules that out.
        QVERIFY(!GetText(textId).isEmpty());
        QVERIFY2(box->GetTextLabel()->text().contains(GetText(textId)), qPrintable(box->GetTextLabel()->text()));
        QCOMPARE(box->GetButtonSet(), int(MSG_BUTTONS_OK));
        // The poll stops at once; the session ends only when the message is confirmed.
        QVERIFY(!TaskQueueMgr::Instance()->GetWorker()->IsRunning());
        QVERIFY(login->IsUserLoggedIn());
        // A second report while the message is open must not add another box.
        raise();
        QCOMPARE(OpenMessageBoxes().size(), 1);

        // Confirming the message is what ends the session: the logged-in flag, host and session id
        // are all cleared during the click. The box is deleted later, which the QPointer lets the
        // test observe.
        box->GetButton(MSG_BTN_OK)->click();
        QVERIFY(!login->IsUserLoggedIn());
        QVERIFY(login->GetHost().isEmpty());
        QVERIFY(login->GetSessionId().isEmpty());
        QTRY_VERIFY(box.isNull());
    }

    // init() has just reset the login, so both signals arrive with nobody logged in and must be
    // ignored without a message.
    void ForcedLogoutWithoutLoginDoesNothing()
    {
        MainDialog dialog(false);
        emit UlvoSslChangeWatch::Instance()->SigLogoutRequired();
        emit TaskQueueMgr::Instance()->SigLogoutRequired(WEBAPI_ERR_PRIVILEGE_NOT_ENOUGH);
        QVERIFY(OpenMessageBoxes().isEmpty());
    }

    void RestartArguments_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("typedAddress");
        QTest::addColumn<QString>("cert");
        QTest::addColumn<bool>("https");
        QTest::addColumn<QStringList>("expected");
        const QString certA = FixtureCertBase64("server-a.pem");
        // Although a complete login is stored, code 1 passes none of it on. The new instance
        // starts as if it had been opened by hand.
        QTest::newRow("code 1 starts without arguments") << 1 << QString() << certA << true << QStringList{};
        QTest::newRow("code 2 passes the login and auto login last")
            << 2 << QString() << certA << true
            << QStringList{"--host",     "10.1.2.3",     "--port",     "5001", "--username", "admin",
                           "--password", "cHJvdGVjdGVk", "--ssl-cert", certA,  "--https",    "--auto-login"};
        QTest::newRow("relayed login passes the typed address and port 0")
            << 2 << "my-box.relay" << certA << false
            << QStringList{"--host",     "my-box.relay", "--port",     "0",   "--username",  "admin",
                           "--password", "cHJvdGVjdGVk", "--ssl-cert", certA, "--auto-login"};
        // The empty argument has to be kept. Left out, --ssl-cert would stand without a value
        // directly in front of --auto-login.
        QTest::newRow("no valid certificate gives an empty argument")
            << 2 << QString() << QString() << false
            << QStringList{"--host",     "10.1.2.3",     "--port",     "5001", "--username",  "admin",
                           "--password", "cHJvdGVjdGVk", "--ssl-cert", "",     "--auto-login"};
    }

    void RestartArguments()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, typedAddress);
        QFETCH(QString, cert);
        QFETCH(bool, https);
        QFETCH(QStringList, expected);
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        login->SetLoginData("10.1.2.3", 5001, "admin", "cHJvdGVjdGVk", https);
        login->SetTypedAddress(typedAddress);
        // The certificate makes the full round trip: base64 text to certificate object here, and
        // back to text in the argument list, where it has to equal the original exactly.
        login->SetSslCert(UlvoLoginInfo::CertFromBase64(cert));
        QString startedProgram;
        QStringList startedArguments;
        int starts = 0;
        // Counts the launches as well as recording them, so a program started twice would be
        // noticed even if both calls had the same arguments.
        SetDetachedStarter([&](const QString& program, const QStringList& arguments) {
            ++starts;
            startedProgram = program;
            startedArguments = arguments;
            return true;
        });
        StartNewInstance("/opt/tarnclient", exitCode);
        QCOMPARE(starts, 1);
        QCOMPARE(startedProgram, QStringLiteral("/opt/tarnclient"));
        QCOMPARE(startedArguments, expected);
    }

    void NoNewInstanceForOtherCodes_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::newRow("normal end") << 0;
        QTest::newRow("unknown code") << 3;
    }

    // The starter would count any launch, and 0 launches are expected. An exit code that is not
    // known is treated like a normal end and not like a restart.
    void NoNewInstanceForOtherCodes()
    {
        QFETCH(int, exitCode);
        int starts = 0;
        SetDetachedStarter([&](const QString&, const QStringList&) { return ++starts > 0; });
        StartNewInstance("/opt/tarnclient", exitCode);
        QCOMPARE(starts, 0);
    }

    void StandaloneArguments()
    {
        GlobalStore::GetLoginInfo()->SetLoginData("h", 5000, "u", "pw", false);
        // The part common to all standalone starts. It has no --auto-login, and --ssl-cert keeps
        // its place with an empty value because no certificate is set in the record.
        const QStringList base{"--host", "h",          "--port", "5000",       "--username",
                               "u",      "--password", "pw",     "--ssl-cert", ""};
        const QStringList offlineHelp = base + QStringList{"--standalone", "10", "--offline"};
        QCOMPARE(GetStandaloneArguments(10, true, QString()), offlineHelp);
        const QStringList liveView = base + QStringList{"--standalone", "1", "--launchParam", "{\"p\":1}"};
        QCOMPARE(GetStandaloneArguments(1, false, "{\"p\":1}"), liveView);
        // App 4 cannot run standalone, so the call reports -1. It is the same app that ModeChoice
        // expects to be refused at start-up.
        QCOMPARE(OpenStandaloneApp(4, false, QString()), qint64(-1));
    }

    // ---- mode choice

    void ModeChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        // The offline flag has an effect just in combination with --standalone. App 10 may run
        // offline, app 1 may run standalone but not offline, and app 4 may do neither; text that
        // is not a number is refused as well.
        QTest::newRow("no standalone is a normal start") << QStringList{} << int(StartupMode::Normal);
        QTest::newRow("offline alone is a normal start") << QStringList{"--offline"} << int(StartupMode::Normal);
        QTest::newRow("standalone live view") << QStringList{"--standalone", "1"} << int(StartupMode::Standalone);
        QTest::newRow("standalone log app is refused") << QStringList{"--standalone", "4"} << int(StartupMode::Refused);
        QTest::newRow("standalone not a number is refused")
            << QStringList{"--standalone", "x"} << int(StartupMode::Refused);
        QTest::newRow("offline help") << QStringList{"--standalone", "10", "--offline"}
                                      << int(StartupMode::OfflineStandalone);
        QTest::newRow("offline live view is refused")
            << QStringList{"--standalone", "1", "--offline"} << int(StartupMode::Refused);
    }

    void ModeChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        StartupOptions options;
        QString error;
        QVERIFY(ParseStartupOptions(QStringList{"tarnclient"} + arguments, options, error));
        QCOMPARE(int(ChooseStartupMode(options)), mode);
    }

    // A refusal ends with code 0, the same as a normal end. The log is therefore the one place
    // where the two can be told apart, and logging has to be enabled before the client is run.
    void RefusedStandaloneEndsWithZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("logged");
        QTest::newRow("standalone 4") << QStringList{"--standalone", "4"} << "Try to open a non standalone app [4]";
        QTest::newRow("standalone 1 offline")
            << QStringList{"--standalone", "1", "--offline"} << "Try to open a non offline-standalone app [1]";
    }

    void RefusedStandaloneEndsWithZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, logged);
        ClientHome home;
        home.EnableLogging();
        const ProcessResult result = RunProcess(ClientPath(), arguments, home.Environment());
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        const QString log = home.LogText();
        QVERIFY2(log.contains(logged), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("[UI][LOG_ERROR]")), qPrintable(log));
    }

    // ---- start-up of the whole client

    void NetworkStartupFailureEndsWithZero()
    {
        // A child process is used because start-up covers the whole client, including its own
        // application object, which cannot be created beside the one of the running tests.
        ClientHome home;
        home.EnableLogging();
        // This executable runs the client's start-up with the socket layer set to fail.
        QProcessEnvironment environment = home.Environment();
        // main() reads this variable before it does anything with tests and then runs the client
        // instead. The value has to be 1; other values leave the executable a normal test run.
        environment.insert(QStringLiteral("TEST_DESKTOP_CLIENT_WITHOUT_NETWORK"), QStringLiteral("1"));
        const ProcessResult result = RunProcess(QCoreApplication::applicationFilePath(), {}, environment);
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(home.LogText().contains(QStringLiteral("Exec(): WSAStartup failed")), qPrintable(home.LogText()));
    }

    void ClientStartsAndEndsCleanly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Nothing is expected to answer at this address. The client has to keep running without a
        // server until it is told to stop.
        QTest::newRow("normal start") << QStringList{"--host", "127.0.0.1", "--port", "1"};
        QTest::newRow("offline help") << QStringList{"--standalone", "10", "--offline"};
    }

    void ClientStartsAndEndsCleanly()
    {
        QFETCH(QStringList, arguments);
        ClientHome home;
        home.EnableLogging();
        // The process is handled directly because it must be observed while it runs and then be
        // stopped, whereas the cases that use RunProcess wait for the client to end by itself.
        QProcess client;
        client.setProcessEnvironment(home.Environment());
        client.start(ClientPath(), arguments);
        QVERIFY(client.waitForStarted());
        // Running: the hardware device has been set up and logged its absence.
        QTRY_VERIFY_WITH_TIMEOUT(home.LogText().contains(QStringLiteral("Failed to initialize d3d9 device")), 60000);
        QCOMPARE(client.state(), QProcess::Running);
        // Sends SIGTERM on Unix. The client has to turn it into an orderly end: a process that
        // leaves the signal to its default action is reported as CrashExit, not as NormalExit with
        // code 0.
        client.terminate();
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        // No event loop of the client is made outside its application's life (the log
        // writer's thread once started before it).
        const QByteArray errors = client.readAllStandardError();
        QVERIFY2(!errors.contains("QEventLoop"), errors.constData());
        // Every line is well formed: time, process and thread, category, level, place, text.
        const QRegularExpression line(
            QStringLiteral("^[A-Z][a-z]{2} \\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} \\[\\d+\\]\\[0x[0-9a-f]+\\]"
                           "(\\[[A-Z_0-9]+\\]\\[LOG_[A-Z0-9]+\\])? .+:\\d+:\\w+\\(\\): "));
        const QStringList lines = home.LogText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Without this an empty log would pass, since the loop would have nothing to check.
        QVERIFY(!lines.isEmpty());
        for (const QString& text : lines)
            QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
    }

    // ---- screen scale

    void ScaleFactorText_data()
    {
        // The text has at most six significant digits and no trailing zeros: 1.0416666 becomes
        // "1.04167" and 2.0 becomes "2". A failed measurement is written as "0".
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("one and a half") << 1.5 << "1.5";
        QTest::newRow("two") << 2.0 << "2";
        QTest::newRow("failed measurement") << 0.0 << "0";
        QTest::newRow("six digits") << 1.0416666 << "1.04167";
    }

    void ScaleFactorText()
    {
        QFETCH(double, scale);
        QFETCH(QString, text);
        QCOMPARE(FormatScaleFactor(scale), text);
    }

    void DisplayScaleSteps_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("scale");
        // The scale starts from dpi / 96 times the pixel ratio. So 120 / 96 gives 1.25, while 100
        // / 96, about 1.04, comes out as 1, which keeps small deviations from scaling the display.
        // 72 / 96 would be 0.75 and is raised to 1.
        QTest::newRow("96 dpi") << 96.0 << 1.0 << 1.0;
        QTest::newRow("virtual screen at 100 dpi") << 100.0 << 1.0 << 1.0;
        QTest::newRow("120 dpi") << 120.0 << 1.0 << 1.25;
        QTest::newRow("144 dpi") << 144.0 << 1.0 << 1.5;
        QTest::newRow("low dpi stays at 1") << 72.0 << 1.0 << 1.0;
        QTest::newRow("96 dpi at pixel ratio 2") << 96.0 << 2.0 << 2.0;
    }

    void DisplayScaleSteps()
    {
        QFETCH(double, dpi);
        QFETCH(double, ratio);
        QFETCH(double, scale);
        QCOMPARE(DisplayScaleOf(dpi, ratio), scale);
    }

    void DpiChildPrintsTheScale_data()
    {
        QTest::addColumn<QVariant>("displayZoom");
        QTest::addColumn<QString>("printed");
        // An invalid QVariant means that the setting is not written at all, as opposed to a stored
        // 0. Both lead to the measured scale; any other value in the table replaces the
        // measurement.
        QTest::newRow("measured offscreen") << QVariant() << "1";
        QTest::newRow("zoom 0 means measured") << QVariant(0) << "1";
        QTest::newRow("display zoom 1.25") << QVariant(1.25) << "1.25";
        QTest::newRow("display zoom 2") << QVariant(2) << "2";
    }

    void DpiChildPrintsTheScale()
    {
        QFETCH(QVariant, displayZoom);
        QFETCH(QString, printed);
        ClientHome home;
        if (displayZoom.isValid())
            home.SetSetting(QStringLiteral("DisplayZoom"), displayZoom);
        const ProcessResult result = RunProcess(ClientPath(), {"--detect-dpi"}, home.Environment());
        QVERIFY2(!result.timedOut && result.exitStatus == QProcess::NormalExit && result.exitCode == 0,
                 result.Describe().constData());
        // The whole output is compared, not just searched, because the parent process reads the
        // scale from it. An additional line on stdout would fail here.
        QCOMPARE(QString::fromLatin1(result.out), printed + QLatin1Char('\n'));
    }

    // Every client process, the measuring child included, repairs the download
    // history before anything else can read it.
    void StartRepairsTheDownloadHistory()
    {
        ClientHome home;
        // Record 2 is stored with status 1 and must come back with status 5, while record 1 with
        // status 2 and the maximum id remain untouched. The measuring child is used because it
        // ends by itself after this early step.
        home.SetSetting(QStringLiteral("DownloadHistory"),
                        QStringLiteral("{\"maximum_id\":2,\"record_list\":[{\"Id\":1,\"Status\":2},"
                                       "{\"Id\":2,\"Status\":1}]}"));
        const ProcessResult result = RunProcess(ClientPath(), {"--detect-dpi"}, home.Environment());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(home.Setting(QStringLiteral("DownloadHistory")).toString(),
                 QStringLiteral("{\"maximum_id\":2,\"record_list\":[{\"Id\":1,\"Status\":2},"
                                "{\"Id\":2,\"Status\":5}]}"));
    }

    // A start builds its application with the scale the last one measured while the child
    // measures again; a different answer starts the program again, before any window, with
    // the new scale.
    void StartUsesTheRememberedScale_data()
    {
        QTest::addColumn<QByteArray>("remembered");
        QTest::addColumn<bool>("startsAgain");
        // An unreadable remembered text such as "1.2x" is treated like none at all: the start
        // waits for the child's answer. A restart is expected just when a readable value differs
        // from the new one, here 2 against 1.25.
        QTest::newRow("first start waits for the child") << QByteArray() << false;
        QTest::newRow("remembered scale still right") << QByteArray("1.25") << false;
        QTest::newRow("screen or zoom changed") << QByteArray("2") << true;
        QTest::newRow("remembered text not a number") << QByteArray("1.2x") << false;
    }

    void StartUsesTheRememberedScale()
    {
        QFETCH(QByteArray, remembered);
        QFETCH(bool, startsAgain);
        ClientHome home;
        home.EnableLogging();
        // The setting fixes the child's answer at 1.25, so the result does not depend on the
        // screen of the machine that runs the tests.
        home.SetSetting(QStringLiteral("DisplayZoom"), 1.25);
        if (!remembered.isEmpty())
            home.RememberScale(remembered);
        // App 4 is refused after the scale has been settled, so the process ends by itself without
        // opening a window.
        const ProcessResult result = RunProcess(ClientPath(), {"--standalone", "4"}, home.Environment());
        QVERIFY2(!result.timedOut && result.exitStatus == QProcess::NormalExit && result.exitCode == 0,
                 result.Describe().constData());
        const QString log = home.LogText();
        // The line break is part of the text searched for, so 1.25 must be the complete number.
        // One occurrence is expected even when the program starts again: the run that gives up its
        // old scale must not log a factor.
        QCOMPARE(log.count(QStringLiteral("Display scale factor 1.25\n")), 1);
        QVERIFY2(!log.contains(QStringLiteral("Display scale factor 2")), qPrintable(log));
        QCOMPARE(log.contains(QStringLiteral("Display scale is now 1.25 (was 2): starting again")), startsAgain);
        // The refusal is logged once: by the run that kept the scale.
        QCOMPARE(log.count(QStringLiteral("Try to open a non standalone app [4]")), 1);
        QCOMPARE(home.RememberedScale(), QStringLiteral("1.25"));
    }

    void DpiChildThatCannotStartGivesZero()
    {
        // A failed start gives 0, a value that cannot be mistaken for a measurement, since
        // DisplayScaleOf() raises low results to 1.
        QCOMPARE(DetectDpiScale(QStringLiteral("/nonexistent/tarnclient")), 0.0);
    }

    // The measuring child starts without the GL integration; the rest of the environment
    // (the display, the home folder) is the parent's.
    void DpiChildStartsWithoutGlIntegration()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString script = dir.filePath(QStringLiteral("child.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script checks the argument, the GL setting and an inherited variable. It prints 1.5
        // if all three hold and 3 otherwise, so a wrong environment shows as a wrong scale and not
        // as a failed start.
        file.write("#!/bin/sh\n[ \"$1\" = --detect-dpi ] && [ \"$QT_XCB_GL_INTEGRATION\" = none ] "
                   "&& [ -n \"$HOME\" ] && echo 1.5 || echo 3\n");
        // The text has to be flushed and the file no longer open for writing before it can be run.
        // The permission set next is needed because a new file is not executable.
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        QCOMPARE(DetectDpiScale(script), 1.5);
    }

    // ---- Qt's messages

    void QtMessagesKeepTheirText_data()
    {
        QTest::addColumn<QString>("message");
        // The messages contain what a printf-style function would take as conversions. Used as a
        // format, "%s" or "%n" would read arguments that do not exist; a text passed through as
        // data comes out unchanged.
        QTest::newRow("printf conversion") << "value %s stays";
        QTest::newRow("percent escape") << "name%20with%20escapes and %n";
        QTest::newRow("lone percent") << "100% done %";
    }

    void QtMessagesKeepTheirText()
    {
        QFETCH(QString, message);
        LogCapture capture(DebugLogger::LOG_WARN);
        const QMessageLogContext context("widget.cpp", 42, "Paint", "default");
        QtDebugMessageHandler(QtWarningMsg, context, message);
        // Searching for the complete message already requires it to be intact in the file. The
        // check of the line's end adds that nothing follows it and that the type stands directly
        // before it.
        const QStringList lines = capture.LinesWith(message);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral("Warning: ") + message), qPrintable(lines.first()));
    }

    void QtMessagePlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("place");
        QTest::newRow("with a source position") << "widget.cpp" << 42 << " widget.cpp:42:Paint(): ";
        // Qt can hand over messages without file, line and function. The handler then names its
        // own position; the table leaves its line number open, so that edits to the handler do not
        // break the test.
        QTest::newRow("without a source position") << QString() << 0 << ":QtDebugMessageHandler(): ";
    }

    void QtMessagePlace()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, place);
        LogCapture capture(DebugLogger::LOG_WARN);
        // QMessageLogContext stores bare pointers and copies no text, so the bytes need a variable
        // that lives as long as the context.
        const QByteArray fileName = file.toLatin1();
        const QMessageLogContext context(file.isEmpty() ? nullptr : fileName.constData(), line,
                                         line > 0 ? "Paint" : nullptr, "default");
        const QString marker = QStringLiteral("place marker ") + QTest::currentDataTag();
        QtDebugMessageHandler(QtCriticalMsg, context, marker);
        const QStringList lines = capture.LinesWith(marker);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(place), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QStringLiteral("[QT][LOG_ERROR] ")), qPrintable(lines.first()));
        // The fallback position belongs to the source file of the message handler, not to the code
        // that issued the message.
        if (line == 0)
            QVERIFY2(lines.first().contains(QStringLiteral("QtMessageRouting.cpp:")), qPrintable(lines.first()));
    }

    void QtMessageThreshold_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("written");
        QTest::newRow("debug below warn") << int(QtDebugMsg) << "[LOG_DEBUG] " << false;
        // In Qt's enumeration QtInfoMsg has the value 4, above QtCriticalMsg with 2, so the raw
        // numbers do not follow the severity. The type has to be translated to a log level before
        // it is compared with the threshold.
        QTest::newRow("info below warn") << int(QtInfoMsg) << "[LOG_INFO] " << false;
        QTest::newRow("warning at warn") << int(QtWarningMsg) << "[LOG_WARN] a.cpp:7:F(): Warning: " << true;
        QTest::newRow("critical above warn") << int(QtCriticalMsg) << "[LOG_ERROR] a.cpp:7:F(): Critical: " << true;
    }

    void QtMessageThreshold()
    {
        QFETCH(int, type);
        QFETCH(QString, tag);
        QFETCH(bool, written);
        LogCapture capture(DebugLogger::LOG_WARN);
        const QString marker = QStringLiteral("threshold marker ") + QTest::currentDataTag();
        QtDebugMessageHandler(QtMsgType(type), QMessageLogContext("a.cpp", 7, "F", "default"), marker);
        const QStringList lines = capture.LinesWith(marker);
        // At threshold LOG_WARN a warning itself is still written; debug and info messages leave
        // no line at all.
        QCOMPARE(lines.size(), written ? 1 : 0);
        if (written)
            QVERIFY2(lines.first().contains(tag + marker), qPrintable(lines.first()));
    }

    // A fatal message aborts the process, so it is raised in a second run of this executable,
    // where RunFatalChild() does the logging. The parent expects a crash and then reads the file
    // that remains.
    void FatalMessageIsWrittenBeforeTheAbort()
    {
        QTemporaryDir logDir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEST_DESKTOP_FATAL_LOG_DIR"), logDir.path());
        const ProcessResult result = RunProcess(QCoreApplication::applicationFilePath(), {}, environment);
        QCOMPARE(result.exitStatus, QProcess::CrashExit);
        QFile file(logDir.path() + QStringLiteral("/tarnc.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QVERIFY2(log.contains(QStringLiteral("[QT][LOG_ALARM] ")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Fatal: last words %s kept")), qPrintable(log));
    }

    // ---- threads and the application object

    void RunInThreadRunsOnceInTheTargetThread()
    {
        QThread worker;
        worker.start();
        // Atomic because the worker thread writes these values while the test's thread reads them.
        std::atomic<int> calls{0};
        std::atomic<QThread*> ranIn{nullptr};
        RunInThread(
            [&] {
                calls.fetch_add(1);
                ranIn = QThread::currentThread();
            },
            &worker, 10);
        QTRY_COMPARE(calls.load(), 1);
        // Waits well beyond the delay of 10 ms, so a timer that fired repeatedly would show up as
        // a second call. It also leaves the function time to store its thread, which it does after
        // counting.
        QTest::qWait(50);
        QCOMPARE(calls.load(), 1);
        QCOMPARE(ranIn.load(), &worker);
        // A QThread must not be destroyed while it is still running, so its event loop is ended
        // and the thread is waited for.
        worker.quit();
        worker.wait();
    }

    void RunInThreadWithoutThreadDoesNothing()
    {
        bool ran = false;
        RunInThread([&] { ran = true; }, nullptr, 0);
        // Gives a call that was wrongly queued the chance to run; without processing events the
        // check below would hold in any case.
        QTest::qWait(20);
        QVERIFY(!ran);
    }

    void OnlyTheFirstTracedRepaintIsTimed()
    {
        LogCapture capture(DebugLogger::LOG_WARN);
        // Timing lines are written at a very detailed level that LogCapture does not set, so it is
        // raised here and put back to LOG_NOTICE before the results are compared.
        DebugLogger::Instance()->SetLevel(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG3);
        QWidget widget;
        UlvoVideoUpdateTrace::Set();
        QEvent other(QEvent::MouseMove);
        // Events pass through the application object's notify(), which is where the flag is
        // examined. A mouse move must leave it set; the first UpdateRequest uses it up, so the
        // second one produces no line.
        QCoreApplication::sendEvent(&widget, &other);
        QVERIFY(UlvoVideoUpdateTrace::IsSet());
        QEvent firstUpdate(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&widget, &firstUpdate);
        QVERIFY(!UlvoVideoUpdateTrace::IsSet());
        QEvent secondUpdate(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&widget, &secondUpdate);
        const QStringList timed = capture.LinesWith(QStringLiteral("[PERFORMANCE][LOG_DEBUG3]"));
        DebugLogger::Instance()->SetLevel(DebugLogger::PERFORMANCE, DebugLogger::LOG_NOTICE);
        QCOMPARE(timed.size(), 1);
        // The timestamp is expected to have 13 digits, the length of a present-day time in
        // milliseconds since 1970; in seconds it would have 10.
        QVERIFY2(timed.first().contains(
                     QRegularExpression(QStringLiteral(":notify\\(\\): Update \\d+, Wait \\d+, Timestamp \\d{13}$"))),
                 qPrintable(timed.first()));
    }

    // No capture is active here, so there is no timing line to write. The flag still has to be
    // cleared, or a much later repaint would be taken for the traced one.
    void TraceFlagIsClearedEvenWhenNothingIsWritten()
    {
        QWidget widget;
        UlvoVideoUpdateTrace::Set();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&widget, &update);
        QVERIFY(!UlvoVideoUpdateTrace::IsSet());
    }

    void MetaTypesAreRegisteredOnceByName()
    {
        RegisterStartupMetaTypes();
        // Registering again must return the id given the first time. Looking a type up by its name
        // must lead to the same id, because signals and slots connected by text refer to their
        // types by name.
        const int pointerId = RegisterJsonValuePtrMetaType();
        QCOMPARE(QMetaType::type("JsonValuePtr"), pointerId);
        QCOMPARE(QMetaType::type("Json::Value"), RegisterJsonValueMetaType());
        QCOMPARE(RegisterJsonValuePtrMetaType(), pointerId);
        QCOMPARE(QMetaType::type("UlvoNetworkCallbackPtr"), RegisterNetworkCallbackPtrMetaType());
        QCOMPARE(QMetaType::type("DestructiblePtr"), RegisterDestructiblePtrMetaType());
        QCOMPARE(QMetaType::type("RecordPtr"), RegisterRecordPtrMetaType());
        QCOMPARE(QMetaType::type("RecordPtrList"), RegisterRecordPtrListMetaType());
        QCOMPARE(QMetaType::type("TQ_WEBAPI_ERR_CODE"), RegisterWebApiErrCodeMetaType());
        // Qt adds these conversions along with the registration: the callback pointer can be read
        // as a QObject pointer, and the record list can be walked through as a sequence inside a
        // QVariant.
        QVERIFY(
            QMetaType::hasRegisteredConverterFunction(RegisterNetworkCallbackPtrMetaType(), QMetaType::QObjectStar));
        QVERIFY(QMetaType::hasRegisteredConverterFunction(RegisterRecordPtrListMetaType(),
                                                          qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));
        // A queued signal copies its arguments through the registered type.
        const JsonValuePtr value(new Json::Value(7));
        void* copy = QMetaType::create(pointerId, &value);
        QCOMPARE(*static_cast<JsonValuePtr*>(copy), value);
        // Memory obtained from QMetaType::create() has to be released through the same type id,
        // which also runs the destructor of the copy.
        QMetaType::destroy(pointerId, copy);
    }

    void NoHardwarePathNeverBuildsTheShaderProgram()
    {
        // Without usable hardware the device object exists but stays uninitialised. That the
        // shader program has not been created concerns the whole process, so no earlier test may
        // have caused it either.
        D3d9Device::Create();
        QVERIFY(!D3d9Device::GetInstance()->IsInitialized());
        QVERIFY(!IsVideoOutShaderProgramCreated());
    }
};

namespace {

// The child of FatalMessageIsWrittenBeforeTheAbort: logs into the given folder,
// routes Qt's messages and dies of a fatal one.
int RunFatalChild(const QString& logDir)
{
    DebugLogger* logger = DebugLogger::Instance();
    logger->SetPath(logDir);
    logger->SetEnable(true);
    // Buffering is turned on deliberately: lines still held in memory would be lost in the abort,
    // so the test passes just if the fatal message is forced out first.
    logger->SetBuffered(true);
    logger->SetLevel(DebugLogger::QT, DebugLogger::LOG_WARN);
    qInstallMessageHandler(QtDebugMessageHandler);
    // The format replaces its "%s" with the text "%s", so the finished message reads "last words
    // %s kept". Were it used as a format once more on its way to the log, the parent would not
    // find these words.
    qFatal("last words %s kept", "%s");
    // qFatal() does not return in a normal run. Should it do so, the child would end normally and
    // the parent's check for a crash would fail.
    return 0;
}

}

// The factories hide the test classes behind QObject, so this source does not need their headers.
// The caller owns what they return; main() puts each object into a unique_ptr.
QObject* NewDesktopShellTest();
QObject* NewTileHooksTest();
QObject* NewCoreTablesTest();
QObject* NewTrayMenusTest();
QObject* NewServerPicturesTest();
QObject* NewWiringTest();
QObject* NewTransactionsDesktopTest();
QObject* NewCameraAppsFromListTest();
QObject* NewAppOpenersTest();
QObject* NewTileButtonsTest();
QObject* NewTileOwnButtonsTest();
QObject* NewTileSnapshotTest();
QObject* NewSettingsFileStartTest();
QObject* NewRiskQuestionsTest();
bool IsSettingsFileStartChild();

namespace {
// Runs the test object with the arguments of the command line; when test functions
// are named and none of them is its own, it does not run.
int RunOwnFunctions(QObject* test, int argc, char** argv)
{
    // Several test objects share one command line, and Qt Test reports an error for a function
    // that an object does not have. The names are therefore sorted out for each object before it
    // is run.
    QStringList names;
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // An option can be followed by a value that looks like a function name, so no attempt is
        // made to separate the two. As soon as one option appears, the complete command line is
        // passed on unchanged.
        if (arg.startsWith(QLatin1Char('-')))
            return RunTestObject(test, argc, argv);
        named = true;
        // A name may carry a data row after a colon, as in "ScaleFactorText:two". Just the part
        // before it is looked up as "ScaleFactorText()", while the complete argument is kept so
        // that the row selection still works.
        const QString function = arg.section(QLatin1Char(':'), 0, 0);
        if (test->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(function + "()"))) >= 0)
            names << arg;
    }
    if (!named)
        return RunTestObject(test, argc, argv);
    // Functions were named but none belongs to this object. Running it without names would execute
    // all its tests, so it is skipped and counts as a success.
    if (names.isEmpty())
        return 0;
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    arguments << names;
    return RunTestObject(test, arguments);
}
} // namespace

int main(int argc, char** argv)
{
    // The child roles are handled before an application object is created. TarnClient brings up
    // its own application, and a process can have just one at a time.
    const QString fatalLogDir = qEnvironmentVariable("TEST_DESKTOP_FATAL_LOG_DIR");
    if (!fatalLogDir.isEmpty())
        return RunFatalChild(fatalLogDir);
    // The child of NetworkStartupFailureEndsWithZero: the whole client, whose socket layer
    // fails to start.
    if (qEnvironmentVariableIntValue("TEST_DESKTOP_CLIENT_WITHOUT_NETWORK") == 1) {
        // Has to be set before Exec(), which starts the network layer early on and is meant to
        // fail there.
        NetworkStartup::SetFailForTest(true);
        TarnClient client;
        return client.Exec(argc, argv);
    }
    if (IsSettingsFileStartChild()) {
        TarnClient client;
        return client.Exec(argc, argv);
    }
    // Created before the test objects and destroyed after them, since widgets need an existing
    // application. It has to be this class and not a plain QApplication, because the repaint
    // tracing tests rely on its notify().
    UlvoApplication app(argc, argv);
    TestDesktop test;
    std::unique_ptr<QObject> shell(NewDesktopShellTest());
    std::unique_ptr<QObject> tileHooks(NewTileHooksTest());
    std::unique_ptr<QObject> coreTables(NewCoreTablesTest());
    std::unique_ptr<QObject> trayMenus(NewTrayMenusTest());
    std::unique_ptr<QObject> serverPictures(NewServerPicturesTest());
    std::unique_ptr<QObject> riskQuestions(NewRiskQuestionsTest());
    // Last: it installs the program's own hooks for the rest of the run.
    std::unique_ptr<QObject> wiring(NewWiringTest());
    // After the wiring test: it logs in with the program's hooks installed as well.
    std::unique_ptr<QObject> transactions(NewTransactionsDesktopTest());
    std::unique_ptr<QObject> cameraApps(NewCameraAppsFromListTest());
    std::unique_ptr<QObject> openers(NewAppOpenersTest());
    std::unique_ptr<QObject> tileButtons(NewTileButtonsTest());
    std::unique_ptr<QObject> tileOwnButtons(NewTileOwnButtonsTest());
    std::unique_ptr<QObject> tileSnapshot(NewTileSnapshotTest());
    std::unique_ptr<QObject> settingsFileStart(NewSettingsFileStartTest());
    // The results are added, so a failure in one object still shows in the exit code when the
    // others succeed. A new test object needs a factory declaration, a pointer above and a term in
    // this sum; without the term it is created but not run.
    return RunOwnFunctions(&test, argc, argv) + RunOwnFunctions(shell.get(), argc, argv) +
           RunOwnFunctions(tileHooks.get(), argc, argv) + RunOwnFunctions(coreTables.get(), argc, argv) +
           RunOwnFunctions(trayMenus.get(), argc, argv) + RunOwnFunctions(serverPictures.get(), argc, argv) +
           RunOwnFunctions(riskQuestions.get(), argc, argv) + RunOwnFunctions(wiring.get(), argc, argv) +
           RunOwnFunctions(transactions.get(), argc, argv) + RunOwnFunctions(cameraApps.get(), argc, argv) +
           RunOwnFunctions(openers.get(), argc, argv) + RunOwnFunctions(tileButtons.get(), argc, argv) +
           RunOwnFunctions(tileOwnButtons.get(), argc, argv) + RunOwnFunctions(tileSnapshot.get(), argc, argv) +
           RunOwnFunctions(settingsFileStart.get(), argc, argv);
}

#include "TestDesktop.moc"
