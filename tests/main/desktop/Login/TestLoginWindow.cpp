/*
 * Drives a real LoginWindow through its accessors, clicks and key events and checks what it shows
 * and signals: look, pages, form checks, filling from the history, automatic login and the dialog
 * for a new window. Tests of the whole login also start an UlvoTestServer, prime it with
 * PrepareLogin and wait for the window's controller to reach a state. The login info in
 * GlobalStore, the login history and the saved ClientSettings outlive a window, so init puts all
 * three back before each test. A test that needs other settings or history must write them before
 * it calls LoadLastLogin or ShowLogin.
 */
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/PasswordCrypt.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "resources/gui/UlvoGuiResources.h"
#include "lib/Language/UlvoLanguage.h"
#include "main/desktop/Login/LoginRequest.h"
#include "resources/translations/TranslationResources.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeLine>
#include <QStyleOptionButton>
#include <QtTest>

namespace {
// Expected texts are looked up by key instead of being spelled out, so a changed wording in the
// table needs no change in the checks. The key is read as Latin-1.
QString WindowKey(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// The password is a pointer so that null can mean "no Password key at all", which differs from an
// empty one. It is stored as handed in, so callers encrypt it first.
QJsonObject HistoryEntry(const QString& host, int port, const QString& user, const QString* password, bool https)
{
    QJsonObject entry{{"Host", host}, {"Port", port}, {"User", user}, {"Https", https}};
    if (password)
        entry.insert(QStringLiteral("Password"), *password);
    return entry;
}

// A server that lets "admin" in with the password given (and the one-time code, when one
// is given) and answers what a login loads.
bool PrepareLogin(UlvoTestServer& server, const QString& password, const QString& otp = QString())
{
    // The only account is "admin", so a test that logs in has to set that user name.
    QJsonObject auth{{"path", "/webapi/auth.cgi"}, {"api", "ULVO.API.Auth"},
                     {"method", "Login"},          {"version", 6},
                     {"handler", "auth_login"},    {"accounts", QJsonObject{{"admin", password}}}};
    // Without a code the key is left out altogether, so one fixture serves both the plain login
    // and the one with a code.
    if (!otp.isEmpty())
        auth.insert(QStringLiteral("otp"), otp);
    const QJsonObject info{{"userPriv", 1},
                           {"version", QJsonObject{{"major", 9}, {"minor", 1}, {"small", 0}, {"build", 5448}}},
                           {"HBModelName", "TW-1600"},
                           {"hostname", "window-host"},
                           {"TarnClientMinVersion", "1.1.2-0384"}};
    // The chain stops at the first step that fails and returns false, which the caller's QVERIFY
    // turns into a failed test before any window is built. Reset comes first so that the stores
    // and fixtures are added to a fresh server. A null answer from Control counts as failure.
    return server.Reset() &&
           !server
                .Control(QStringLiteral("global-stores"),
                         QJsonObject{{"seed", 3}, {"override", QJsonObject{{"info", info}}}})
                .isNull() &&
           server.AddFixture(auth) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.CMS"},
                              {"method", "GetInfo"},
                              {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"isCMS", false}}}}}}) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.Info"}, {"method", "SetLoginInfo"}});
}

// Starts from default settings and not from the saved ones, so each call also puts every setting
// other than these two back to its default.
void SetSettings(bool autoLogin, bool rememberPassword)
{
    ClientSettings settings;
    settings.AutoLogin = autoLogin;
    settings.RememberPassword = rememberPassword;
    SaveClientSettings(settings);
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the test of the same name, which then runs once per row and reads its columns with QFETCH by
// name and type. A failed QVERIFY or QCOMPARE returns from the slot at once, so the statements
// after it don't run.
class TestLoginWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test, since the texts that WindowKey looks up are needed from
    // the start.
    void initTestCase() { InitTextKeyTable(); }

    // Called before every data row as well as every test, so a history entry added for one row
    // can't fill the fields in the next. The starting point is automatic login off and passwords
    // remembered.
    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        DeleteAllLoginHistory();
        SetSettings(false, true);
    }

    // ---- the window and its input panel

    void WindowHasItsFixedLook()
    {
        LoginWindow window;
        QCOMPARE(window.size(), QSize(753, 412));
        // Equal minimum and maximum sizes are what stops the window from being resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.windowTitle(), WindowKey("tq_client_app_name"));
        LoginInputPanel* panel = window.GetInputPanel();
        // The panel reaches the bottom edge of the window (87 + 325 = 412) and leaves 65 pixels
        // free on its right (753 - 419 - 269).
        QCOMPARE(panel->geometry(), QRect(419, 87, 269, 325));
        QCOMPARE(panel->GetHostEdit()->objectName(), QStringLiteral("HostEditWidget"));
        QCOMPARE(panel->GetPasswordEdit()->GetLineEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(panel->GetHostEdit()->GetLineEdit()->GetPlaceholder(), WindowKey("tq_client_login_host"));
        QCOMPARE(panel->GetPage(), 0);
        QCOMPARE(panel->GetLoginButton()->GetText(), WindowKey("common_login"));
    }

    // Under the program's style sheet the left half shows the client logo, not the bare
    // window background.
    void LeftHalfShowsTheClientLogo()
    {
        // The resources have to be registered before the style sheet can be read from its ":/"
        // path.
        InitGuiResources();
        qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        LoginWindow window;
        const QImage shot = window.grab().toImage();
        // The style sheet belongs to the whole application, so it is taken off as soon as the
        // picture is made. The checks below work on the picture and may return early without
        // leaving the sheet on for other tests.
        qApp->setStyleSheet(QString());
        const QRect logo = window.findChild<QLabel*>(QStringLiteral("ClientLogoLabel"))->geometry();
        QCOMPARE(logo, QRect(56, 98, 232, 198));
        // The point (20, 20) lies left of and above the logo, which starts at (56, 98), so it
        // shows the plain window.
        const QColor background = shot.pixelColor(20, 20);
        // The camera body in the middle of the logo is dark against the light window.
        const QColor centre = shot.pixelColor(logo.center().x() - 40, logo.top() + 40);
        // The dark point is (131, 138): the logo's centre is at x = 171, less 40, and its top at
        // 98, plus 40. The wide gap between the two limits, 100 and 200, leaves room for small
        // changes of shade but not for a missing logo.
        QVERIFY2(qGray(centre.rgb()) < 100, qPrintable(centre.name()));
        QVERIFY(qGray(background.rgb()) > 200);
    }

    // The one-time-code page under the program's style sheet: the trust box stands apart
    // from its words, on their line, and "Lost your phone?" is a link without a button face.
    void OtpPageReadsAsDrawn()
    {
        InitGuiResources();
        qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        {
            // The window lives in a block of its own so that it is destroyed before the style
            // sheet is cleared, and no live window has to be styled again.
            LoginWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.SetPage(1);
            // Switching the page can leave layout work in the event queue. It has to run before
            // positions are read, or they would be those of the page before.
            QCoreApplication::processEvents();
            LoginInputPanel* panel = window.GetInputPanel();
            QCheckBox* check = panel->GetTrustCheck();
            QStyleOptionButton option;
            option.initFrom(check);
            // The style gives the box's rectangle in the check box's own coordinates. Moving it by
            // the check box's place in the panel makes it comparable with the geometry of the
            // label.
            const QRect indicator = check->style()
                                        ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check)
                                        .translated(check->mapTo(panel, QPoint(0, 0)));
            const QRect label = panel->GetTrustLabel()->geometry();
            // QRect::right() is the last pixel inside the rectangle, so a difference of 5 means
            // four free pixels: a box ending at 20 and words starting at 25 leave 21 to 24 empty.
            QVERIFY2(label.left() - indicator.right() >= 5,
                     qPrintable(
                         QStringLiteral("box ends at %1, words start at %2").arg(indicator.right()).arg(label.left())));
            // The label's first line is 24 high, its words in the middle of it.
            QVERIFY(qAbs(indicator.center().y() - (label.top() + 12)) <= 3);

            QPushButton* lost = panel->GetLostPhoneButton();
            const QImage shot = window.grab().toImage();
            const QPoint corner = lost->mapTo(&window, QPoint(0, 0));
            // The pixel three above the link's top left corner is the page's background. A button
            // face would give the link's own corner another colour.
            QCOMPARE(shot.pixelColor(corner), shot.pixelColor(corner - QPoint(0, 3)));
            // The last pixel inside the link is at width - 1 and height - 1. Without the
            // subtraction the sample would lie outside it and match the background whatever the
            // link looks like.
            QCOMPARE(shot.pixelColor(corner + QPoint(lost->width() - 1, lost->height() - 1)),
                     shot.pixelColor(corner - QPoint(0, 3)));
            // No edge halfway down its sides either (a bordered button's corners are round),
            // and its words are the link's blue.
            QCOMPARE(shot.pixelColor(corner + QPoint(0, lost->height() / 2)), shot.pixelColor(corner - QPoint(0, 3)));
            // Taken from the palette and not from the picture, because smoothed letters blend with
            // the background and need not contain the exact colour.
            QCOMPARE(lost->palette().color(QPalette::ButtonText), QColor("#0079BC"));
        }
        qApp->setStyleSheet(QString());
    }

    // A refused code (the message line showing its error, or the loading line before it)
    // leaves the page where it stands: the field, the buttons and the link keep their places.
    void OtpPageKeepsItsPlaceUnderAMessage_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("loading") << true;
        QTest::newRow("wrong code") << false;
    }

    void OtpPageKeepsItsPlaceUnderAMessage()
    {
        QFETCH(bool, loading);
        InitGuiResources();
        qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        {
            LoginWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.SetPage(1);
            QCoreApplication::processEvents();
            LoginInputPanel* panel = window.GetInputPanel();
            // These widgets are followed because they sit at different heights on the page, so a
            // message line that took up room would push at least those below it.
            const QList<QWidget*> parts{panel->GetOtpEdit(), panel->GetLoginButton(), panel->GetLostPhoneButton()};
            QList<int> before;
            // Heights are measured from the window and not from the parent, so a shift of the
            // whole panel would show up too.
            for (QWidget* part : parts)
                before << part->mapTo(&window, QPoint(0, 0)).y();
            if (loading)
                window.SetLoggingIn(true);
            else
                window.ShowError(WindowKey("tq_client_login_failed"), WindowKey("login_error_otp_failed"), false);
            // A move caused by the message may still be waiting in the event queue. Measuring
            // without this call could miss it and pass wrongly.
            QCoreApplication::processEvents();
            QList<int> after;
            for (QWidget* part : parts)
                after << part->mapTo(&window, QPoint(0, 0)).y();
            QCOMPARE(after, before);
        }
        qApp->setStyleSheet(QString());
    }

    // Every picture the style sheet names for the login window (logos, option and search
    // buttons, field icons) is in the resources at both scales.
    void LoginPicturesAreInTheResources()
    {
        InitGuiResources();
        LoginWindow window; // registers the bundle that holds the pictures
        QFile file(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        // Captures the path between the brackets, without quotes: "url(:/Login/a.png)" gives
        // ":/Login/a.png". Pictures outside ":/Login/" are not looked at.
        const QRegularExpression url(QStringLiteral("url\\((:/Login/[^)]+)\\)"));
        auto match = url.globalMatch(sheet);
        int named = 0;
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            ++named;
            // ScalePath turns the path named in the sheet into the file for each scale, so one
            // name in the sheet stands for two files that must both exist.
            for (int scale : {1, 2})
                QVERIFY2(QFile::exists(ScalePath(path, scale)), qPrintable(ScalePath(path, scale)));
        }
        // Without a lower limit the test would pass with nothing checked if the sheet were empty
        // or the expression matched nothing. A picture named twice counts twice.
        QVERIFY(named >= 12);
    }

    // A code is accepted with six or eight digits and nothing between, so seven is refused
    // although it is within the range. The last row shows that an empty code is no obstacle while
    // the input page is up.
    void OtpFormIsCheckedOnlyOnItsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("otp");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("six digits") << 1 << "123456" << true;
        QTest::newRow("eight digits") << 1 << "12345678" << true;
        QTest::newRow("seven digits") << 1 << "1234567" << false;
        QTest::newRow("nine digits") << 1 << "123456789" << false;
        QTest::newRow("a letter") << 1 << "12345a" << false;
        QTest::newRow("empty") << 1 << "" << false;
        QTest::newRow("input page makes no check") << 0 << "" << true;
    }

    void OtpFormIsCheckedOnlyOnItsPage()
    {
        QFETCH(int, page);
        QFETCH(QString, otp);
        QFETCH(bool, accepted);
        LoginWindow window;
        window.show();
        window.SetPage(page);
        // setText bypasses the field's validator, as a paste of a long text would not.
        window.GetInputPanel()->GetOtpEdit()->GetLineEdit()->setText(otp);
        // The spy is set up just before the click, so it counts only what the click causes: one
        // start for an accepted form and none for a refused one.
        QSignalSpy start(&window, &LoginWindow::SigStartLogin);
        window.GetInputPanel()->GetLoginButton()->GetButton()->click();
        QCOMPARE(start.size(), accepted ? 1 : 0);
        LoginInfoLabel* info = window.GetInputPanel()->GetInfoLabel();
        if (!accepted) {
            QVERIFY(info->isVisible());
            QCOMPARE(info->GetLabel()->GetText(), WindowKey("tq_common_invalid_format"));
            QCOMPARE(info->property("Legal").toBool(), false);
            // The line itself carries only the general title. What is wrong with the code stands
            // in the popup of its icon.
            QCOMPARE(info->GetIcon()->GetPopup()->GetLabel()->GetText(), WindowKey("login_otp_wrong_input_format"));
        }
    }

    void OtpFieldTakesAtMostEightDigits()
    {
        LoginWindow window;
        window.show();
        window.SetPage(1);
        QLineEdit* otp = window.GetInputPanel()->GetOtpEdit()->GetLineEdit();
        // Key events pass through the field's input checks, unlike setText. Here the "a" is
        // dropped, the digits 1 to 8 are taken and the 9 and 0 after them find the field full.
        QTest::keyClicks(otp, QStringLiteral("12a34567890"));
        QCOMPARE(otp->text(), QStringLiteral("12345678"));
    }

    void ServerTextKeepsAddressAndPort_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("httpsBefore");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("https");
        QTest::newRow("alias cut") << "myhost:5001/alias" << false << "myhost:5001" << false;
        QTest::newRow("leading slash stays") << "/alias" << false << "/alias" << false;
        QTest::newRow("bare host") << "myhost" << true << "myhost" << true;
        QTest::newRow("https address") << "https://host:5001/alias" << false << "host:5001" << true;
        QTest::newRow("http address") << "HTTP://host:5000" << true << "host:5000" << false;
        QTest::newRow("bracketed IPv6") << "[::1]:5001/alias" << false << "[::1]:5001" << false;
    }

    void ServerTextKeepsAddressAndPort()
    {
        QFETCH(QString, typed);
        QFETCH(bool, httpsBefore);
        QFETCH(QString, kept);
        QFETCH(bool, https);
        LoginWindow window;
        window.SetHost(typed);
        // Set to the opposite of what the scheme asks for in the two rows that have one, so the
        // result can only come from the typed address.
        window.SetHttpsChecked(httpsBefore);
        QSignalSpy start(&window, &LoginWindow::SigStartLogin);
        // The slot is called directly, which needs no shown window. The start must still be
        // signalled once, and the text must be tidied by the time the slot returns.
        window.GetInputPanel()->SlotStartLogin();
        QCOMPARE(start.size(), 1);
        QCOMPARE(window.GetHost(), kept);
        QCOMPARE(window.IsHttpsChecked(), https);
    }

    void LoginButtonCancelsARunningLogin()
    {
        LoginWindow window;
        window.show();
        window.SetLoggingIn(true);
        LoginInputPanel* panel = window.GetInputPanel();
        QCOMPARE(panel->GetLoginButton()->GetText(), WindowKey("tq_common_common_cancel"));
        QVERIFY(panel->GetInfoLabel()->GetTimeLine()->state() == QTimeLine::Running);
        // The account fields are locked while a login runs, but the option button has to stay
        // usable.
        QVERIFY(!panel->GetUserEdit()->isEnabled());
        QVERIFY(panel->GetOptionButton()->isEnabled());
        QSignalSpy start(&window, &LoginWindow::SigStartLogin);
        QSignalSpy cancel(&window, &LoginWindow::SigCancelLogin);
        panel->GetLoginButton()->GetButton()->click();
        // The same button starts and cancels, so the second spy makes sure that this click was not
        // also taken as a new start.
        QCOMPARE(cancel.size(), 1);
        QCOMPARE(start.size(), 0);
        QVERIFY(!panel->GetInfoLabel()->isVisible());
        // The click reports the cancel and clears the message line. The button's text, the dots
        // and the fields are checked only after the login state has been ended by this call.
        window.SetLoggingIn(false);
        QCOMPARE(panel->GetLoginButton()->GetText(), WindowKey("common_login"));
        QVERIFY(panel->GetInfoLabel()->GetTimeLine()->state() == QTimeLine::NotRunning);
        QVERIFY(panel->GetUserEdit()->isEnabled());
    }

    void PanelSignalsReachTheWindow()
    {
        LoginWindow window;
        window.show();
        LoginInputPanel* panel = window.GetInputPanel();
        QSignalSpy search(&window, &LoginWindow::SigSearchHbClicked);
        QSignalSpy settings(&window, &LoginWindow::SigSettingsClicked);
        QSignalSpy lost(&window, &LoginWindow::SigLostPhoneClicked);
        QSignalSpy back(&window, &LoginWindow::SigCancelOtp);
        QSignalSpy start(&window, &LoginWindow::SigStartLogin);
        panel->GetHostEdit()->GetSearchButton()->click();
        panel->GetOptionButton()->click();
        // Return is pressed while the input page is up, where no code is checked. On the
        // one-time-code page the empty code would be refused and no start would be signalled.
        QTest::keyClick(panel->GetPasswordEdit()->GetLineEdit(), Qt::Key_Return);
        window.SetPage(1);
        panel->GetLostPhoneButton()->click();
        panel->GetOtpBackButton()->GetButton()->click();
        // All counts are read at the end, so a control that also set off another's signal would
        // show as a 2.
        QCOMPARE(search.size(), 1);
        QCOMPARE(settings.size(), 1);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(back.size(), 1);
        QCOMPARE(start.size(), 1);
    }

    void PagesShowTheirOwnFields()
    {
        LoginWindow window;
        // A child of a hidden window is never visible, so the window has to be shown for the
        // isVisible checks to mean anything.
        window.show();
        LoginInputPanel* panel = window.GetInputPanel();
        window.SetPage(1);
        QVERIFY(panel->GetOtpEdit()->isVisible());
        QVERIFY(panel->GetTrustCheck()->isVisible());
        QVERIFY(!panel->GetHostEdit()->isVisible());
        QVERIFY(!panel->GetHttpsCheck()->isVisible());
        QVERIFY(panel->GetLoginButton()->isVisible());
        // Switching to the page already shown keeps the typed code.
        panel->GetOtpEdit()->GetLineEdit()->setText(QStringLiteral("1234"));
        window.SetPage(1);
        QCOMPARE(window.GetOtpCode(), QStringLiteral("1234"));
        // Going back to the input page drops the typed code, while asking for the page already
        // shown, as above, must not.
        window.SetPage(0);
        QCOMPARE(window.GetOtpCode(), QString());
        QVERIFY(panel->GetHostEdit()->isVisible());
        QVERIFY(!panel->GetOtpEdit()->isVisible());
        window.SetPage(2);
        QVERIFY(!panel->GetLoginButton()->isVisible());
        QVERIFY(!panel->GetHostEdit()->isVisible());
        // The third page has no login button or address field, and the panel holds no layout while
        // it is up.
        QVERIFY(!panel->layout());
    }

    // ---- filling from the history and showing

    void NewestHistoryEntryFillsTheFields_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("readablePassword");
        QTest::addColumn<QString>("shownHost");
        QTest::newRow("with port") << 5001 << "nvr.local" << true << "nvr.local:5001";
        QTest::newRow("port 0 shows no colon") << 0 << "nvr.local" << true << "nvr.local";
        QTest::newRow("IPv6 in brackets") << 5000 << "::1" << true << "[::1]:5000";
        QTest::newRow("password that cannot be read") << 5000 << "nvr.local" << false << "nvr.local:5000";
    }

    void NewestHistoryEntryFillsTheFields()
    {
        QFETCH(int, port);
        QFETCH(QString, host);
        QFETCH(bool, readablePassword);
        QFETCH(QString, shownHost);
        const QString older = EncryptPassword(QStringLiteral("older"));
        // This entry is added first and must lose to the one added after it. Its values all differ
        // from the newer ones, so a mix of the two entries would be noticed.
        AddLoginHistory(HistoryEntry(QStringLiteral("old.host"), 5000, QStringLiteral("old"), &older, false));
        // The literal was not made by EncryptPassword and stands for a stored password that can't
        // be turned back into text. The field must then stay empty instead of showing the stored
        // form.
        const QString stored =
            readablePassword ? EncryptPassword(QStringLiteral("s3cret")) : QStringLiteral("bm12NPZke5UdG0ZrJX==");
        AddLoginHistory(HistoryEntry(host, port, QStringLiteral("admin"), &stored, true));
        LoginWindow window;
        window.LoadLastLogin();
        QCOMPARE(window.GetHost(), shownHost);
        QCOMPARE(window.GetUser(), QStringLiteral("admin"));
        QCOMPARE(window.GetPassword(), readablePassword ? QStringLiteral("s3cret") : QString());
        QVERIFY(window.IsHttpsChecked());
        // True in every row, also where the password can't be read: it tells that the entry has
        // one, not that the field is filled.
        QVERIFY(window.HasSavedPassword());
        // The login info keeps the bare host: "::1" where the window shows "[::1]:5000".
        QCOMPARE(GlobalStore::GetLoginInfo()->GetHost(), host);
    }

    void LoginRecordWinsOverTheHistory()
    {
        AddLoginHistory(HistoryEntry(QStringLiteral("history.host"), 5000, QStringLiteral("h"), nullptr, false));
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("given.host"), 6000, QStringLiteral("given"),
                                                  EncryptPassword(QStringLiteral("pw")), false);
        LoginWindow window;
        window.LoadLastLogin();
        QCOMPARE(window.GetHost(), QStringLiteral("given.host:6000"));
        QCOMPARE(window.GetPassword(), QStringLiteral("pw"));
        // The password field is filled here and the answer is still no, since this password came
        // from the login info and not from the history. It can't be used as a test for an empty
        // field.
        QVERIFY(!window.HasSavedPassword());
    }

    // The rows spell out one rule: a login starts by itself when it is forced, or when it is
    // allowed and the setting is on and a password is saved. Rows two to four each take away one
    // of those three conditions, and the last forces a login with none of them.
    void AutomaticLoginNeedsItsReason_data()
    {
        QTest::addColumn<bool>("autoLoginSetting");
        QTest::addColumn<bool>("savedPassword");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("setting and saved password") << true << true << true << false << true;
        QTest::newRow("setting without saved password") << true << false << true << false << false;
        QTest::newRow("saved password, setting off") << false << true << true << false << false;
        QTest::newRow("after a logout") << true << true << false << false << false;
        QTest::newRow("forced whatever the settings") << false << false << false << true << true;
    }

    void AutomaticLoginNeedsItsReason()
    {
        QFETCH(bool, autoLoginSetting);
        QFETCH(bool, savedPassword);
        QFETCH(bool, allow);
        QFETCH(bool, force);
        QFETCH(bool, automatic);
        SetSettings(autoLoginSetting, true);
        const QString stored = EncryptPassword(QStringLiteral("pw"));
        // The address is this machine's own, so an automatic login that does start goes to no
        // other host. A null pointer makes the entry one without a saved password.
        AddLoginHistory(HistoryEntry(QStringLiteral("127.0.0.1"), 1, QStringLiteral("admin"),
                                     savedPassword ? &stored : nullptr, false));
        LoginWindow window;
        window.LoadLastLogin();
        window.ShowLogin(0, allow, force);
        QVERIFY(window.isVisible());
        LoginInputPanel* panel = window.GetInputPanel();
        // A locked address field is the sign of a running login. It is read straight after
        // ShowLogin, with no wait between, so the window must already be in that state when the
        // call returns.
        QCOMPARE(!panel->GetHostEdit()->isEnabled(), automatic);
        QCOMPARE(panel->GetLoginButton()->GetText(),
                 automatic ? WindowKey("tq_common_common_cancel") : WindowKey("common_login"));
        if (!automatic)
            QVERIFY(!panel->GetInfoLabel()->isVisible());
    }

    void HidingKeepsThePasswordOnlyWhenRemembered_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }

    void HidingKeepsThePasswordOnlyWhenRemembered()
    {
        QFETCH(bool, remember);
        SetSettings(false, remember);
        LoginWindow window;
        // Automatic login is neither allowed nor forced, so no login is under way when the window
        // is hidden.
        window.ShowLogin(0, false, false);
        window.SetPassword(QStringLiteral("pw"));
        window.SetPage(1);
        window.HideLogin();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.GetPassword(), remember ? QStringLiteral("pw") : QString());
        // Hiding leaves the one-time-code page in both rows, so the next showing begins with the
        // input page whether or not the password was kept.
        QCOMPARE(window.GetPage(), 0);
    }

    void ShownWindowFocusesThePasswordOfAKnownServer()
    {
        LoginWindow window;
        window.SetHost(QStringLiteral("nvr"));
        window.ShowOnScreen(0);
        QVERIFY(QTest::qWaitForWindowActive(&window) || true);
        // The address is known and the password is what is missing, so that field gets the focus.
        // Focus arrives through the event loop once the window system activates the window, hence
        // the repeated check.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(window.GetInputPanel()->GetPasswordEdit()->GetLineEdit()));
    }

    void ErrorWithBoxShowsTheDetail()
    {
        LoginWindow window;
        window.show();
        window.ShowError(WindowKey("tq_client_login_failed"), QStringLiteral("why it failed"), true);
        // The box is found as a child of the window, so it has to be created with the window as
        // its parent.
        UlvoDialogMsgBox* box = window.findChild<UlvoDialogMsgBox*>();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->GetMsgWidget()->GetTextLabel()->text().contains(QStringLiteral("why it failed")));
        box->close();
        // The box must delete itself once closed: it stops being found only when the object is
        // gone, which may take a turn of the event loop.
        QTRY_VERIFY(!window.findChild<UlvoDialogMsgBox*>());
    }

    // ---- the window drives the login

    void LoginButtonRunsTheLogin_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right password") << "pw-right" << true;
        QTest::newRow("wrong password") << "pw-wrong" << false;
    }

    void LoginButtonRunsTheLogin()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // Declared before the window and so destroyed after it, which keeps the server there for
        // as long as the window may still talk to it.
        UlvoTestServer server;
        QVERIFY2(server.Start(), server.ErrorText());
        QVERIFY(PrepareLogin(server, QStringLiteral("pw-right")));
        LoginWindow window;
        QVERIFY(window.GetController());
        window.ShowLogin(0, false, false);
        // The server's port is known only after Start, so the address is put together here, in the
        // same "host:port" form a user would type.
        window.SetHost(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
        window.SetUser(QStringLiteral("admin"));
        window.SetPassword(typed);
        QSignalSpy done(&window, &LoginWindow::SigLoginDone);
        // The controller has to be running before the button is pressed, otherwise the click could
        // come before anything is ready to take it.
        QTRY_VERIFY(window.GetController()->IsRunning());
        window.GetInputPanel()->GetLoginButton()->GetButton()->click();
        LoginInfoLabel* info = window.GetInputPanel()->GetInfoLabel();
        if (accepted) {
            // Thirty seconds instead of the five that QTRY_COMPARE allows, since a login makes
            // several requests.
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
            // The history was emptied in init, so this entry can only come from the login just
            // made. Its host is kept without the port.
            QCOMPARE(GetHistoryHost(GetLoginHistory().first()), QStringLiteral("127.0.0.1"));
        } else {
            // The error shows in the message line and the fields are open again.
            QTRY_VERIFY_WITH_TIMEOUT(info->isVisible() && !info->property("Legal").toBool() &&
                                         window.GetInputPanel()->GetHostEdit()->isEnabled(),
                                     30000);
            QCOMPARE(info->GetLabel()->GetText(), WindowKey("tq_client_login_failed"));
            QCOMPARE(done.size(), 0);
            // The server's 400 is the refused account or password, said so beside a warning sign.
            const QList<UlvoDialogMsgBox*> boxes = window.findChildren<UlvoDialogMsgBox*>();
            // Exactly one box: the refusal must not be reported twice.
            QCOMPARE(boxes.size(), 1);
            UlvoMsgWidget* message = boxes.first()->GetMsgWidget();
            QVERIFY(message->GetTextLabel()->text().contains(GetTextByKey(QStringLiteral("login_error_cantlogin"))));
            QCOMPARE(message->GetIconKind(), int(MSG_ICON_WARNING));
            // isVisibleTo asks whether the sign would show if the message widget did, so the
            // answer doesn't depend on the box being on screen.
            QCOMPARE(message->findChild<QWidget*>(QStringLiteral("IconWarning"))->isVisibleTo(message), true);
            boxes.first()->close();
            // The password is typed again: its field has the focus and its text is selected.
            QLineEdit* password = window.GetInputPanel()->GetPasswordEdit()->GetLineEdit();
            // Asks for the focus within this window, which is set even if another window is the
            // active one.
            QTRY_COMPARE(window.focusWidget(), static_cast<QWidget*>(password));
            QCOMPARE(password->selectedText(), typed);
        }
    }

    // A refused one-time code is typed again: once its message box is closed by OK the code
    // field has the focus with its text selected, so the next digit replaces it, and the
    // page under the box is drawn again.
    void RefusedCodeIsSelectedForRetyping()
    {
        UlvoTestServer server;
        QVERIFY2(server.Start(), server.ErrorText());
        // With a code in the fixture the right password alone is not enough, which is what brings
        // up the one-time-code page.
        QVERIFY(PrepareLogin(server, QStringLiteral("pw-right"), QStringLiteral("246810")));
        LoginWindow window;
        window.ShowLogin(0, false, false);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetHost(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
        window.SetUser(QStringLiteral("admin"));
        window.SetPassword(QStringLiteral("pw-right"));
        QTRY_VERIFY(window.GetController()->IsRunning());
        LoginInputPanel* panel = window.GetInputPanel();
        panel->GetLoginButton()->GetButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.GetController()->GetState(), int(LoginController::STATE_OTP_INPUT), 30000);
        // Being in the state is not the same as the page being ready, so the test also waits until
        // the field can be used before it enters a code.
        QTRY_VERIFY(panel->GetOtpEdit()->isVisible() && panel->GetOtpEdit()->isEnabled());
        QLineEdit* code = panel->GetOtpEdit()->GetLineEdit();
        // Six digits, so the code passes the window's own format check and the refusal comes from
        // the server.
        code->setText(QStringLiteral("111111"));
        panel->GetLoginButton()->GetButton()->click();
        UlvoDialogMsgBox* box = nullptr;
        // The assignment is part of the condition, so the search is made again on every try and
        // box ends up pointing to the box that was found.
        QTRY_VERIFY_WITH_TIMEOUT((box = window.findChild<UlvoDialogMsgBox*>()) && box->isVisible(), 30000);
        // After the refusal the controller must be waiting for a code again, or the next attempt
        // would have nowhere to go.
        QTRY_COMPARE_WITH_TIMEOUT(window.GetController()->GetState(), int(LoginController::STATE_OTP_INPUT), 30000);
        QVERIFY(box->GetMsgWidget()->GetTextLabel()->text().contains(WindowKey("login_error_otp_failed")));
        // Return presses the box's OK, as an operator closes it.
        QTest::keyClick(box->GetMsgWidget(), Qt::Key_Return);
        QTRY_VERIFY(!window.findChild<UlvoDialogMsgBox*>());
        QTRY_COMPARE(window.focusWidget(), static_cast<QWidget*>(code));
        QCOMPARE(code->selectedText(), QStringLiteral("111111"));
        QTest::keyClick(code, Qt::Key_2);
        // Typing over the selection gives "2". Had the text only kept the focus without being
        // selected, the result would still contain the old digits.
        QCOMPARE(code->text(), QStringLiteral("2"));
    }

    // In English the refused account or password (the server's 400) reads as what it is.
    void RefusedPasswordSaysSoInEnglish()
    {
        InitTextKeyTable();
        InitTranslationResources();
        LanguageTranslator english(QStringLiteral("enu"));
        // The lookup must happen while the translator is installed. It is taken out again before
        // the compare, so expected texts of other tests are not looked up in English.
        QCoreApplication::installTranslator(&english);
        const QString text = GetTextByKey(GetLoginErrorTextKey(400));
        QCoreApplication::removeTranslator(&english);
        // Spelled out, unlike the other expected texts, because the wording itself is being
        // checked.
        QCOMPARE(text, QStringLiteral("Incorrect username or password."));
    }

    // The error line's icon, which carries the detail, draws the warning sign under the
    // program's style sheet: a red disc, not a bare square.
    void ErrorLineIconShowsTheWarningSign()
    {
        InitGuiResources();
        qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        LoginWindow window;
        window.show();
        LoginInfoLabel* info = window.GetInputPanel()->GetInfoLabel();
        info->ShowError(WindowKey("tq_client_login_failed"), QStringLiteral("the detail"));
        // Only the icon is grabbed, so the pixel position below counts from its own corner.
        const QImage icon = info->GetIcon()->grab().toImage();
        qApp->setStyleSheet(QString());
        QCOMPARE(icon.size(), QSize(24, 24));
        // Left of the mark, inside the disc.
        const QColor disc = icon.pixelColor(5, 12);
        // The sample at (5, 12) is halfway down the 24 pixel icon and 7 left of its middle. High
        // red with low green and blue rules out both a grey square and the light background.
        QVERIFY2(disc.red() > 200 && disc.green() < 120 && disc.blue() < 120, qPrintable(disc.name()));
    }

    // ---- open in a new window

    void NewWindowDialogReportsACancelOnce()
    {
        LoginWindow window;
        window.SetHost(QStringLiteral("127.0.0.1:1"));
        // With this page set, ShowLogin opens the small dialog and leaves the window itself
        // hidden, so the page has to be chosen first.
        window.SetPage(2);
        QSignalSpy cancel(&window, &LoginWindow::SigCancelLogin);
        window.ShowLogin(0, true, true);
        QVERIFY(!window.isVisible());
        // The dialog deletes itself when it ends. A QPointer turns null at that moment, where a
        // plain pointer would be left dangling.
        QPointer<OpenInNewWinLoginDialog> dialog = window.GetOpenInNewWinDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->IsWaiting());
        QCOMPARE(dialog->size(), QSize(350, 130));
        dialog->GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL)->click();
        QCOMPARE(cancel.size(), 1);
        QTRY_VERIFY(dialog.isNull());
    }

    void FailedNewWindowLoginEndsWithOk()
    {
        LoginWindow window;
        window.SetHost(QStringLiteral("127.0.0.1:1"));
        window.SetPage(2);
        QSignalSpy cancel(&window, &LoginWindow::SigCancelLogin);
        window.ShowLogin(0, true, true);
        QPointer<OpenInNewWinLoginDialog> dialog = window.GetOpenInNewWinDialog();
        // Called directly to get the failed state at once, without waiting for a real connection
        // to fail.
        dialog->SlotShowLoginFailedUi();
        QCOMPARE(dialog->GetMessageLabel()->text(), WindowKey("tq_common_error_system"));
        QVERIFY(dialog->GetBottomBar()->GetButton(BOTTOM_BAR_OK));
        dialog->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
        QTRY_VERIFY(dialog.isNull());
        // Closing the dialog after a failure is not a cancel: the login is already over, so
        // nothing may be signalled.
        QCOMPARE(cancel.size(), 0);
    }

    // ---- the widgets

    void ErrorLineMakesRoomForItsIcon_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("rightMargin");
        QTest::addColumn<int>("wrapWidth");
        QTest::newRow("no detail") << "" << false << 20 << 229;
        QTest::newRow("with detail") << "the detail" << true << 50 << 199;
    }

    void ErrorLineMakesRoomForItsIcon()
    {
        QFETCH(QString, detail);
        QFETCH(bool, icon);
        QFETCH(int, rightMargin);
        QFETCH(int, wrapWidth);
        QWidget host;
        auto* line = new LoginInfoLabel(&host);
        host.show();
        const QString title = QStringLiteral("A title long enough to wrap over more than one line of the message");
        line->ShowError(title, detail);
        QCOMPARE(line->GetIcon()->isVisible(), icon);
        QCOMPARE(line->layout()->contentsMargins().right(), rightMargin);
        QCOMPARE(line->property("Legal").toBool(), false);
        // The height follows the text wrapped at the width that is left, plus 22 for the space
        // above and below it.
        QCOMPARE(line->height(), line->GetLabel()->heightForWidth(wrapWidth) + 22);
        // One more wrapped line, one more line height.
        const int oneLine = line->GetLabel()->heightForWidth(10000) + 22;
        // At a width of 10000 the title fits on one line, which gives the height to compare with.
        // Each further line adds 21, so a title wrapped over three lines is 42 higher.
        QCOMPARE(line->height() - oneLine, 21 * (line->GetLabel()->LinesForWidth(wrapWidth).size() - 1));
        // A plain message after an error must undo all that the error changed: the icon, the
        // property and the wider margin.
        line->ShowMessage(QStringLiteral("info"));
        QVERIFY(!line->GetIcon()->isVisible());
        QCOMPARE(line->property("Legal").toBool(), true);
        QCOMPARE(line->layout()->contentsMargins().right(), 20);
    }

    // Each row gives a moment within one cycle and the number of dots due then, from none at the
    // start to three just before the end.
    void LoadingDotsRunOncePerCycle_data()
    {
        QTest::addColumn<int>("timeMs");
        QTest::addColumn<int>("dots");
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("a third") << 567 << 1;
        QTest::newRow("past half") << 900 << 2;
        QTest::newRow("near the end") << 1690 << 3;
    }

    void LoadingDotsRunOncePerCycle()
    {
        QFETCH(int, timeMs);
        QFETCH(int, dots);
        LoginInfoLabel line(nullptr);
        line.ShowLoading();
        // Jumping to the moment makes the timeline report its frame at once, so the test needn't
        // wait for the cycle to get there.
        line.GetTimeLine()->setCurrentTime(timeMs);
        QCOMPARE(line.GetLabel()->GetText(), line.GetLoadingText() + QString(dots, QLatin1Char('.')));
        // The base text must hold no dots of its own, or the count above would be wrong by as
        // many.
        QVERIFY(!line.GetLoadingText().contains(QLatin1Char('.')));
        // An error stops the dots, which would otherwise write over it.
        line.ShowError(QStringLiteral("failed"), QString());
        QCOMPARE(line.GetTimeLine()->state(), QTimeLine::NotRunning);
        // Long enough for dots that were still running to write over the error before it is read
        // again.
        QTest::qWait(100);
        QCOMPARE(line.GetLabel()->GetText(), QStringLiteral("failed"));
    }

    void PopupFollowsItsText()
    {
        QWidget host;
        auto* icon = new LoginInfoIcon(&host);
        icon->SetPopupText(QStringLiteral("short"));
        QPointer<ErrorMessageLabel> first = icon->GetPopup();
        QVERIFY(first->width() < 268);
        // The popup is as wide as its text plus 20. The text is measured in a width of 248, which
        // makes 268 the widest popup.
        QCOMPARE(first->width(), QFontMetrics(first->GetLabel()->font())
                                         .boundingRect(QRect(0, 0, 248, 10000), Qt::TextWordWrap, "short")
                                         .width() +
                                     20);
        // A row of forty letters has no place to wrap and would ask for more than 248, so the
        // upper limit decides the width.
        icon->SetPopupText(QString(40, QLatin1Char('w')) + QStringLiteral(" ") + QString(40, QLatin1Char('w')));
        QPointer<ErrorMessageLabel> second = icon->GetPopup();
        QCOMPARE(second->width(), 268);
        // A new text brings a new popup and the old one is deleted, so a pointer from GetPopup
        // must not be kept across SetPopupText.
        QTRY_VERIFY(first.isNull());
        // The icon takes its popup with it. Deleting it by hand is fine although host is its
        // parent, as a QObject leaves its parent's list when destroyed.
        delete icon;
        QTRY_VERIFY(second.isNull());
    }

    void HoverOnlyOnEnabledFields()
    {
        QWidget host;
        auto* field = new LoginLineEditWidget(&host);
        host.show();
        // sendEvent delivers at once and doesn't take ownership, so events on the stack can be
        // used, and used again.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        field->setEnabled(false);
        QApplication::sendEvent(field, &enter);
        QCOMPARE(field->property("Hover").toBool(), false);
        field->setEnabled(true);
        QApplication::sendEvent(field, &enter);
        QCOMPARE(field->property("Hover").toBool(), true);
        QApplication::sendEvent(field, &leave);
        QCOMPARE(field->property("Hover").toBool(), false);
    }

    void HostToolTipFollowsTheText()
    {
        QWidget host;
        auto* field = new LoginHostEditWidget(&host);
        QCOMPARE(field->GetLineEdit()->toolTip(), WindowKey("tq_client_login_host"));
        field->GetLineEdit()->setText(QStringLiteral("nvr:5000"));
        QCOMPARE(field->GetLineEdit()->toolTip(), QStringLiteral("nvr:5000"));
        field->GetLineEdit()->clear();
        // With the text gone the tool tip falls back to the placeholder's words and does not stay
        // empty or keep the old address.
        QCOMPARE(field->GetLineEdit()->toolTip(), WindowKey("tq_client_login_host"));
    }

    void PlaceholderIsPaintedOnlyWhileEmpty()
    {
        CustomPlaceholderLineEdit edit;
        edit.resize(60, 30);
        edit.SetPlaceholder(QStringLiteral("a placeholder far too long for the field"));
        edit.show();
        const QImage empty = edit.grab().toImage();
        // A single space paints nothing but makes the field non-empty, so the missing placeholder
        // is what tells the two pictures apart.
        edit.setText(QStringLiteral(" "));
        const QImage blank = edit.grab().toImage();
        // The grey placeholder shows only in the empty field.
        QVERIFY(empty != blank);
        bool grey = false;
        // Both loops stop at the first match. Smoothed letters rarely have the exact colour, so
        // near values count too: red from 119 to 141 and blue from 134 to 156, with red below
        // blue. A neutral grey such as 138 for both is refused, as the placeholder's grey leans
        // towards blue.
        for (int y = 0; y < empty.height() && !grey; ++y)
            for (int x = 0; x < empty.width() && !grey; ++x)
                grey = empty.pixelColor(x, y).name() == QStringLiteral("#828a91") ||
                       qAbs(empty.pixelColor(x, y).red() - 0x82) < 12 &&
                           qAbs(empty.pixelColor(x, y).blue() - 0x91) < 12 &&
                           empty.pixelColor(x, y).red() < empty.pixelColor(x, y).blue();
        QVERIFY(grey);
    }
};

// The class is declared only in this source file, so the code that runs the tests gets it through
// this function as a plain QObject. It has no parent, so the caller owns it.
QObject* NewTestLoginWindow()
{
    return new TestLoginWindow;
}

#include "TestLoginWindow.moc"
