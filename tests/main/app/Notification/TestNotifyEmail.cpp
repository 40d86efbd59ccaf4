/*
 * Checks the e-mail notification settings on two levels. The first tests feed JSON text and plain
 * values to the rule functions and compare what comes back, mostly through data tables. The later
 * ones open the tab, alone or inside its window, against a test server that holds the settings,
 * records requests and can delay a reply. The server is started once and reset before each test,
 * while the desktop host is made anew. A test stores its settings and scripts first, opens the
 * widget next, and then waits for replies by polling the form or the recorded requests.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifyAdvancedWidget.h"
#include "main/app/Notification/NotifyEmailRules.h"
#include "main/app/Notification/NotifyEmailWidget.h"
#include "main/app/Notification/NotifyWidget.h"
#include "tests/gui/UlvoButtonFit.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/main/app/Notification/NotifyTestMessages.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// The outcome of Parse is not looked at here, so a literal passed in has to be well-formed JSON
// for its test to check what the row's name says.
Json::Value ParseJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Turns a value into one line so that a whole body can be compared at once, which also catches a
// member too many. Json::Value keeps its members sorted by key, so expected texts must list them
// in that order, for example mailMethod before mail_recipient, as capitals sort before the
// underscore.
QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

using NotifyTest::CloseMessages;
using NotifyTest::ShownMessages;

// These two names serve both to register the fixtures and to look up recorded requests, so they
// must equal the API names the tab sends.
const QString kOwnApi = QStringLiteral("ULVO.Tarnwatch.Notification.Email");
const QString kHollexApi = QStringLiteral("ULVO.Core.Notification.Mail.Conf");
} // namespace

// Qt Test runs the private slots in the order declared here, and takes the rows of a test from the
// slot of the same name ending in _data. The helpers further down are not slots, so they are not
// run as tests.
class TestNotifyEmail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void detectsProvider_data();
    void detectsProvider();
    void splitsRecipients_data();
    void splitsRecipients();
    void readsBothSets();
    void unreadableMemberIsNoSettings_data();
    void unreadableMemberIsNoSettings();
    void ownBody_data();
    void ownBody();
    void hollexAuthOnlyWhenChanged_data();
    void hollexAuthOnlyWhenChanged();
    void testMailDetail_data();
    void testMailDetail();
    void savesOwnSet();
    void savesHollexSetKeepingPassword();
    void syncSwitchDuringLoadShowsHollex();
    void signOutStopsMailsWithEmptyPassword();
    void testMailWaitsForSavedForm();
    void testMailTimeoutDropsLateReply();
    void compactKeepsSnapshotOff();
    void unreadableReplyKeepsSaveDisabled_data();
    void unreadableReplyKeepsSaveDisabled();
    void leavingATabAsksOfThatTab();
    void saveWaitsForTheSettings();
    void firstLoadMasksTheWindow();
    void saveTwiceFromTheBar();
    void infoIconsBesideTheirFields();
    void testButtonLeavesRoomBesideItsText();

private:
    NotifyEmailWidget* OpenTab(const QJsonObject& sets);
    QJsonObject LastParams(const QString& api, const QString& method);
    // Lives as long as the test object, so the login made in initTestCase serves all tests; what
    // it holds is cleared in init.
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // Becomes null when the widget is destroyed by someone else, so the delete in cleanup cannot
    // free it twice.
    QPointer<NotifyEmailWidget> Tab;
};

void TestNotifyEmail::initTestCase()
{
    // One login serves the whole run. If it fails, Qt Test runs none of the tests, and the
    // server's own error text is shown as the reason.
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("notify-session")), Server.ErrorText());
}

// Runs before each test and also before each row of a data table, so rows do not see each other's
// settings or requests.
void TestNotifyEmail::init()
{
    // Tests compare request counts with fixed numbers such as 1 or 2, so the counting has to begin
    // anew for each of them.
    QVERIFY(Server.Reset());
    // Each entry is API, method and the name of the server handler that answers it. The last one
    // matters to the tests that open the whole window, whose advanced tab loads its own settings
    // and thereby decides which mail set is shown.
    const QList<QStringList> entries{{kOwnApi, "GetSetting", "notify_mail_get"},
                                     {kOwnApi, "SetSetting", "notify_mail_set"},
                                     {kOwnApi, "SendTestMail", "notify_mail_test"},
                                     {kHollexApi, "get", "hollex_mail_get"},
                                     {kHollexApi, "set", "hollex_mail_set"},
                                     {"ULVO.Tarnwatch.Notification", "GetAdvSetting", "notify_get_adv"}};
    for (const QStringList& e : entries)
        QVERIFY(Server.AddFixture(QJsonObject{{"api", e[0]}, {"method", e[1]}, {"handler", e[2]}}));
    // Replaces the host of the previous test or row; windows are opened on it by the tests that
    // need the whole NotifyWidget.
    Host.reset(new TestDesktopHost);
}

// A failed check returns from its test at once, yet this still runs, so messages, tab and windows
// left behind by a failure are cleared here.
void TestNotifyEmail::cleanup()
{
    CloseMessages();
    // Tests that never call OpenTab leave this null, and deleting null does nothing.
    delete Tab;
    AppWindowTest::CloseAppWindows(Host);
}

// Stores the sets on the server before the widget exists, so the first load already finds them. It
// does not call SlotLoad: the caller does, after switching the mode or scripting a delay if it
// needs to. Null means the server refused the settings, hence the QVERIFY on the result in the
// tests.
NotifyEmailWidget* TestNotifyEmail::OpenTab(const QJsonObject& sets)
{
    if (Server.Control(QStringLiteral("notification-email"), sets).isNull())
        return nullptr;
    Tab = new NotifyEmailWidget(nullptr);
    Tab->resize(700, 600);
    Tab->show();
    return Tab;
}

// Gives the params of the latest matching request, or an empty object when there was none. An
// absent request and an absent member therefore look alike, and callers pass a default that
// differs from the expected value where that matters.
QJsonObject TestNotifyEmail::LastParams(const QString& api, const QString& method)
{
    const QJsonArray calls = Server.Requests(api, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

// ---- rules ----

void TestNotifyEmail::detectsProvider_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("oauth");
    // The provider is held as int, because QTEST compares the result with the column in the
    // column's own type.
    QTest::addColumn<int>("provider");
    // An empty server name counts as Gmail, although port 25 is not the port used in the other
    // Gmail rows.
    QTest::newRow("no server is gmail") << "" << 25 << true << false << int(SMTP_GMAIL);
    QTest::newRow("gmail signed in") << "smtp.gmail.com" << 465 << true << true << int(SMTP_GMAIL);
    // This row and the next differ just in blEnable: server and port match Gmail in both, but
    // without sign-in the match holds only while mails are off. With mails on, the same values
    // mean a custom server.
    QTest::newRow("gmail preset without sign-in is custom")
        << "smtp.gmail.com" << 465 << true << false << int(SMTP_CUSTOM);
    QTest::newRow("gmail preset, mails off") << "smtp.gmail.com" << 465 << false << false << int(SMTP_GMAIL);
    QTest::newRow("yahoo") << "smtp.mail.yahoo.com" << 587 << true << false << int(SMTP_YAHOO);
    // The server name alone is not enough; the port has to match the preset too, so smtp.qq.com on
    // 25 falls back to custom.
    QTest::newRow("qq on another port is custom") << "smtp.qq.com" << 25 << true << false << int(SMTP_CUSTOM);
    QTest::newRow("own server") << "mail.harbour.test" << 25 << true << false << int(SMTP_CUSTOM);
}

void TestNotifyEmail::detectsProvider()
{
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(bool, enable);
    QFETCH(bool, oauth);
    NotifyMailConf conf;
    // The last two flags are the same for all rows, so the differences in outcome come from
    // server, port, blEnable and blOAuth.
    conf.preset = {server, port, true, true};
    conf.blEnable = enable;
    conf.blOAuth = oauth;
    QTEST(DetectSmtpProvider(conf, DefaultSmtpPresets()), "provider");
}

void TestNotifyEmail::splitsRecipients_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::newRow("one") << "a@harbour.test"
                         << "a@harbour.test"
                         << "";
    QTest::newRow("two with blanks") << " a@harbour.test ; b@harbour.test "
                                     << "a@harbour.test"
                                     << "b@harbour.test";
    // The address after the separator must end up as the primary one, leaving the secondary empty,
    // so a form with a single address never stores it in second place.
    QTest::newRow("leading separator") << ";b@harbour.test"
                                       << "b@harbour.test"
                                       << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestNotifyEmail::splitsRecipients()
{
    // The split and MovePrimary are checked as a pair, in the order used here: first the text is
    // cut in two, then a lone second address is moved up. The expected values are those after both
    // steps.
    QFETCH(QString, text);
    NotifyMailConf conf;
    const QPair<QString, QString> parts = SplitRecipients(text);
    conf.primary = parts.first;
    conf.secondary = parts.second;
    conf.MovePrimary();
    QTEST(conf.primary, "primary");
    QTEST(conf.secondary, "secondary");
}

void TestNotifyEmail::readsBothSets()
{
    // Covers the tolerant side of reading: an empty primary is filled from the secondary with its
    // blanks trimmed, a null server is accepted, and the missing port becomes 25. The password
    // keeps its blanks, since they may be part of it.
    const std::optional<NotifyMailConf> own = ReadOwnMailConf(ParseJson(
        R"({"mailEnable":true,"primaryEmail":"","secondaryEmail":" b@h.test ","authPassword":" pw ","smtpServer":null})"));
    QVERIFY(own);
    QCOMPARE(own->primary, QStringLiteral("b@h.test"));
    QCOMPARE(own->secondary, QString());
    QCOMPARE(own->preset.port, 25);
    QCOMPARE(own->password, QStringLiteral(" pw "));
    QCOMPARE(own->blOAuth, false);
    bool welcome = false;
    // Here smtp_auth has a user but no enable and no pass: auth then defaults to true, and the
    // password field gets the placeholder. The welcome flag comes back through the second
    // argument, not in the conf.
    const std::optional<NotifyMailConf> hollex = ReadHollexMailConf(
        ParseJson(R"({"mail":["a@h.test"],"smtp_info":{"port":587,"ssl":false},"smtp_auth":{"user":"u"},)"
                  R"("send_welcome_mail":true})"),
        &welcome);
    QVERIFY(hollex);
    QCOMPARE(hollex->primary, QStringLiteral("a@h.test"));
    QCOMPARE(hollex->secondary, QString());
    QCOMPARE(hollex->preset.port, 587);
    QCOMPARE(hollex->preset.ssl, false);
    QCOMPARE(hollex->preset.auth, true);
    QCOMPARE(hollex->password, kNotifyPasswordPlaceholder);
    QVERIFY(welcome);
    // A member that is missing takes its default, here true for the snapshot, while the interval
    // is taken as given.
    const std::optional<NotifyMailExtras> extras = ReadOwnMailExtras(ParseJson(R"({"msgInterval":30})"));
    QVERIFY(extras);
    QCOMPARE(extras->msgInterval, 30);
    QCOMPARE(extras->attachSnapshot, true);
}

// Counterpart to the defaults above: a member that is present with the wrong type or out of range
// makes the whole set unreadable, instead of being replaced by a default that a later save would
// write back.
void TestNotifyEmail::unreadableMemberIsNoSettings_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("reply");
    // 99999999999 is above the largest 32-bit int, 2147483647, so it must be refused rather than
    // cut down to some other number.
    QTest::newRow("own port beyond int") << "own"
                                         << R"({"smtpServerPort":99999999999})";
    QTest::newRow("own port as text") << "own"
                                      << R"({"smtpServerPort":"x"})";
    QTest::newRow("own sign-in as a number") << "own"
                                             << R"({"oauthApply":1})";
    QTest::newRow("own recipient as a number") << "own"
                                               << R"({"primaryEmail":7})";
    QTest::newRow("own reply no object") << "own"
                                         << R"([])";
    QTest::newRow("interval beyond int") << "extras"
                                         << R"({"msgInterval":99999999999})";
    QTest::newRow("snapshot as text") << "extras"
                                      << R"({"attachSnapshot":"yes"})";
    // The first address is fine; one bad entry is enough to refuse the list, so a recipient cannot
    // vanish unnoticed.
    QTest::newRow("hollex second recipient a number") << "hollex"
                                                      << R"({"mail":["a@h.test",7]})";
    QTest::newRow("hollex recipients no list") << "hollex"
                                               << R"({"mail":"a@h.test"})";
    QTest::newRow("hollex server block no object") << "hollex"
                                                   << R"({"smtp_info":[]})";
    // 4294967296 is 2 to the power of 32, which would become 0 if it were cut to 32 bits.
    QTest::newRow("hollex port beyond int") << "hollex"
                                            << R"({"smtp_info":{"port":4294967296}})";
    QTest::newRow("hollex user a number") << "hollex"
                                          << R"({"smtp_auth":{"user":5}})";
}

void TestNotifyEmail::unreadableMemberIsNoSettings()
{
    QFETCH(QString, set);
    QFETCH(QString, reply);
    const Json::Value data = ParseJson(reply.toUtf8().constData());
    bool welcome = false;
    // The name in the set column picks the reader; anything other than own and extras goes to the
    // Hollex reader, so a new kind of row needs its own branch before the last one.
    if (set == QLatin1String("own"))
        QVERIFY(!ReadOwnMailConf(data));
    else if (set == QLatin1String("extras"))
        QVERIFY(!ReadOwnMailExtras(data));
    else
        QVERIFY(!ReadHollexMailConf(data, &welcome));
}

void TestNotifyEmail::ownBody_data()
{
    QTest::addColumn<bool>("ownMode");
    QTest::addColumn<int>("provider");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("body");
    // In this mode the mail settings belong to the other API, so the body must hold the three
    // options that only the own set has, whatever the conf contains.
    QTest::newRow("hollex mode keeps only the own options")
        << false << int(SMTP_GMAIL) << true
        << QStringLiteral(R"({"attachSnapshot":false,"enableInterval":true,"msgInterval":5})");
    // Gmail adds the sign-in members: mailMethod is 2, oauthApply is true, and expiresIn and
    // refreshToken are sent along with the token in authPassword.
    QTest::newRow("own gmail")
        << true << int(SMTP_GMAIL) << true
        << QStringLiteral(R"({"attachSnapshot":false,"auth":true,"authPassword":"tok","authUserName":"a@h.test",)"
                          R"("enableInterval":true,"expiresIn":1900000000,"mailEnable":true,"mailMethod":2,)"
                          R"("mail_recipient":"a@h.test; b@h.test","msgInterval":5,"oauthApply":true,)"
                          R"("primaryEmail":"a@h.test","refreshToken":"r1","secondaryEmail":"b@h.test",)"
                          R"("senderMail":"a@h.test","senderName":"","smtpServer":"smtp.gmail.com",)"
                          R"("smtpServerPort":465,"smtpServerProvider":"GMAIL","ssl":true,)"
                          R"("subjectPrefix":"[Tarn]"})");
    // The conf still carries a refresh token and an expiry time, but for a custom server both are
    // left out, mailMethod is 0 and oauthApply false. Mails being off changes mailEnable and
    // nothing is dropped for it: server, user and password are still sent.
    QTest::newRow("own custom, mails off")
        << true << int(SMTP_CUSTOM) << false
        << QStringLiteral(R"({"attachSnapshot":false,"auth":true,"authPassword":"tok","authUserName":"a@h.test",)"
                          R"("enableInterval":true,"mailEnable":false,"mailMethod":0,)"
                          R"("mail_recipient":"a@h.test; b@h.test","msgInterval":5,"oauthApply":false,)"
                          R"("primaryEmail":"a@h.test","secondaryEmail":"b@h.test",)"
                          R"("senderMail":"a@h.test","senderName":"","smtpServer":"smtp.gmail.com",)"
                          R"("smtpServerPort":465,"smtpServerProvider":"CUSTOM","ssl":true,)"
                          R"("subjectPrefix":"[Tarn]"})");
}

void TestNotifyEmail::ownBody()
{
    QFETCH(bool, ownMode);
    QFETCH(int, provider);
    QFETCH(bool, enable);
    // One conf serves all rows, so the bodies differ only through ownMode, provider and enable.
    // Its server is smtp.gmail.com even in the custom row, which shows that the provider argument
    // decides and is not worked out again from the server.
    NotifyMailConf conf;
    conf.blEnable = enable;
    conf.primary = QStringLiteral("a@h.test");
    conf.secondary = QStringLiteral("b@h.test");
    conf.subjectPrefix = QStringLiteral("[Tarn]");
    conf.preset = {QStringLiteral("smtp.gmail.com"), 465, true, true};
    conf.user = QStringLiteral("a@h.test");
    conf.password = QStringLiteral("tok");
    conf.senderMail = conf.user;
    conf.expiresIn = 1900000000;
    conf.refreshToken = QStringLiteral("r1");
    NotifyMailExtras extras{false, true, 5};
    // The recipients are passed a second time as text: mail_recipient repeats it with its blank
    // after the semicolon, while primaryEmail and secondaryEmail come from the conf.
    QTEST(Compact(NotifyOwnMailParams(extras, ownMode, conf, provider, QStringLiteral("a@h.test; b@h.test"))), "body");
}

void TestNotifyEmail::hollexAuthOnlyWhenChanged_data()
{
    QTest::addColumn<bool>("authChanged");
    QTest::addColumn<bool>("userChanged");
    QTest::addColumn<bool>("passwordChanged");
    QTest::addColumn<QString>("auth");
    // A null string stands for no smtp_auth member at all. Any one of the three flags brings the
    // block in, but pass is part of it only when the password itself was changed.
    QTest::newRow("untouched") << false << false << false << QString();
    QTest::newRow("only the user") << false << true << false << QStringLiteral(R"({"enable":true,"user":"u@h.test"})");
    QTest::newRow("the box") << true << false << false << QStringLiteral(R"({"enable":true,"user":"u@h.test"})");
    QTest::newRow("the password") << false << false << true
                                  << QStringLiteral(R"({"enable":true,"pass":"secret","user":"u@h.test"})");
}

void TestNotifyEmail::hollexAuthOnlyWhenChanged()
{
    QFETCH(bool, authChanged);
    QFETCH(bool, userChanged);
    QFETCH(bool, passwordChanged);
    NotifyMailConf conf;
    conf.primary = QStringLiteral("a@h.test");
    conf.user = QStringLiteral("u@h.test");
    // The unchanged case holds the placeholder, as the form does after a load. Were it ever sent
    // as pass, it would show in the compared text and overwrite the real password.
    conf.password = passwordChanged ? QStringLiteral("secret") : kNotifyPasswordPlaceholder;
    const Json::Value params =
        NotifyHollexMailParams(conf, SMTP_CUSTOM, true, authChanged, userChanged, passwordChanged);
    // The list has two entries even with one recipient; the empty second one is what clears an
    // address stored there before.
    QCOMPARE(Compact(params["mail"]), QStringLiteral(R"(["a@h.test",""])"));
    // Only the type is checked: the member has to be there as a boolean, and its value is left
    // open.
    QCOMPARE(params["smtp_info"]["oauth"].isBool(), true);
    QCOMPARE(params["send_welcome_mail"].asBool(), true);
    QFETCH(QString, auth);
    // Reading a missing member would not tell it from an empty one, so isMember is asked first.
    QCOMPARE(params.isMember("smtp_auth") ? Compact(params["smtp_auth"]) : QString(), auth);
}

void TestNotifyEmail::testMailDetail_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("text");
    const QString failed = TranslateTextKey("tq_notification_mail_test_failed");
    // Code 507 has a text of its own, which takes the place of the server's param1; the "x" must
    // not appear.
    QTest::newRow("507")
        << R"({"success":false,"error":{"code":507,"errors":{"param1":"x"}}})"
        << QStringLiteral("<span>%1<br>%2</span>").arg(failed, TranslateTextKey("tq_notification_google_auth_failed"));
    // The detail comes from the mail server and is shown as rich text, so its angle brackets must
    // be escaped; otherwise "<auth>" would be taken for a tag and disappear.
    QTest::newRow("server detail, escaped")
        << R"({"success":false,"error":{"code":400,"errors":{"param1":"535 <auth>"}}})"
        << QStringLiteral("<span>%1<br>535 &lt;auth&gt;</span>").arg(failed);
    // With no detail, the plain sentence is used without the span and the line break. The next row
    // wants the same for a reply that is an array, which has no members to ask for.
    QTest::newRow("no detail") << R"({"success":false,"error":{"code":400}})" << failed;
    QTest::newRow("not an object") << R"([1])" << failed;
}

void TestNotifyEmail::testMailDetail()
{
    QFETCH(QString, reply);
    QTEST(TestMailFailureText(TestMailFailureDetail(ParseJson(reply.toUtf8().constData()))), "text");
}

// ---- the tab against the test server ----

void TestNotifyEmail::savesOwnSet()
{
    NotifyEmailWidget* tab = OpenTab(QJsonObject{{"own", QJsonObject{{"mailEnable", true},
                                                                     {"primaryEmail", "ops@harbour.test"},
                                                                     {"smtpServer", "mail.harbour.test"},
                                                                     {"smtpServerPort", 2525},
                                                                     {"authUserName", "ops"},
                                                                     {"authPassword", "pw"},
                                                                     {"senderName", "Harbour"},
                                                                     {"msgInterval", 3}}}});
    QVERIFY(tab);
    tab->SlotLoad();
    // The load is asynchronous: this keeps the event loop running until the reply has filled the
    // form, and gives up after 20 seconds. The checks below need no wait, as they read the same
    // filled form.
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetRecipients()->text(), QStringLiteral("ops@harbour.test"), 20000);
    QCOMPARE(tab->CurrentProvider(), int(SMTP_CUSTOM));
    QCOMPARE(tab->GetServer()->text(), QStringLiteral("mail.harbour.test"));
    QCOMPARE(tab->GetInterval()->text(), QStringLiteral("3"));
    QVERIFY(!tab->IsDirty());
    QVERIFY(tab->GetTestButton()->isEnabled());
    // The blank after the semicolon is deliberate; the last check of this test shows it gone once
    // the saved addresses have been read back.
    tab->GetRecipients()->setText(QStringLiteral("ops@harbour.test; night@harbour.test"));
    // The button was enabled on the freshly loaded form and must go off with unsaved edits. Its
    // state is worked out by this direct call, so the test does not depend on which signal setText
    // raises.
    tab->SlotUpdateBtnTest();
    QVERIFY(!tab->GetTestButton()->isEnabled());
    tab->SlotSave();
    // The first GetSetting belongs to SlotLoad, the second to the reading back after the save.
    // Once the second is recorded, the SetSetting before it can be examined.
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kOwnApi, QStringLiteral("GetSetting")).size(), 2, 20000);
    const QJsonObject params = LastParams(kOwnApi, QStringLiteral("SetSetting"));
    QCOMPARE(params["secondaryEmail"].toString(), QStringLiteral("night@harbour.test"));
    QCOMPARE(params["smtpServerPort"].toInt(), 2525);
    QCOMPARE(params["smtpServerProvider"].toString(), QStringLiteral("CUSTOM"));
    // The default is the opposite of the expected value, so a missing member fails here instead of
    // passing as false.
    QCOMPARE(params["oauthApply"].toBool(true), false);
    QCOMPARE(params["senderName"].toString(), QStringLiteral("Harbour"));
    QVERIFY(Server.Requests(kHollexApi, QStringLiteral("set")).isEmpty());
    // The request being recorded does not mean its reply has arrived, so the clean state is waited
    // for before the form is read.
    QTRY_VERIFY_WITH_TIMEOUT(!tab->IsDirty(), 20000);
    QCOMPARE(tab->GetRecipients()->text(), QStringLiteral("ops@harbour.test;night@harbour.test"));
}

void TestNotifyEmail::savesHollexSetKeepingPassword()
{
    NotifyEmailWidget* tab = OpenTab(QJsonObject{
        {"hollex",
         QJsonObject{{"enable_mail", true},
                     {"mail", QJsonArray{"ops@harbour.test"}},
                     {"smtp_info", QJsonObject{{"server", "mail.harbour.test"}, {"port", 25}, {"ssl", false}}},
                     {"smtp_auth", QJsonObject{{"enable", true}, {"user", "ops"}, {"pass", "stored"}}}}}});
    QVERIFY(tab);
    // Chosen before the load, so the form is filled from the Hollex set as soon as its reply is
    // in.
    tab->SlotUpdateSyncHollex(true);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetUser()->text(), QStringLiteral("ops"), 20000);
    // The form shows the placeholder and not "stored", so an unchanged password field can be told
    // from a newly typed one.
    QCOMPARE(tab->GetPassword()->text(), kNotifyPasswordPlaceholder);
    tab->GetUser()->setText(QStringLiteral("night"));
    tab->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kHollexApi, QStringLiteral("get")).size(), 2, 20000);
    const QJsonObject hollex = LastParams(kHollexApi, QStringLiteral("set"));
    // One recipient was read and two entries are written, the second being empty.
    QCOMPARE(hollex["mail"].toArray(), (QJsonArray{"ops@harbour.test", ""}));
    // Only the user was edited, so the block goes out without pass; sending the placeholder would
    // replace the stored password.
    QCOMPARE(hollex["smtp_auth"].toObject(), (QJsonObject{{"enable", true}, {"user", "night"}}));
    // A save in this mode uses both APIs: the own set still gets its own options, but none of its
    // mail members, so the settings kept there for the other mode stay as they are.
    const QJsonObject own = LastParams(kOwnApi, QStringLiteral("SetSetting"));
    QVERIFY(own.contains("attachSnapshot") && own.contains("msgInterval"));
    QVERIFY(!own.contains("mailEnable") && !own.contains("authPassword") && !own.contains("smtpServer"));
    // With an empty object this call serves to read what the server has stored after the save.
    const QJsonObject stored = Server.Control(QStringLiteral("notification-email"), QJsonObject{}).toObject();
    QCOMPARE(stored["hollex"].toObject()["smtp_auth"].toObject()["pass"].toString(), QStringLiteral("stored"));
    QCOMPARE(stored["hollex"].toObject()["smtp_auth"].toObject()["user"].toString(), QStringLiteral("night"));
}

void TestNotifyEmail::syncSwitchDuringLoadShowsHollex()
{
    // The delay of 300 ms keeps the load under way while the mode is switched below; without it
    // the switch might come after both replies and the case would not be tested.
    QVERIFY(Server.Script(QJsonObject{{"api", kHollexApi}, {"method", "get"}, {"delay_ms", 300}, {"count", 1}}));
    NotifyEmailWidget* tab = OpenTab(QJsonObject{{"own", QJsonObject{{"subjectPrefix", "own"}}},
                                                 {"hollex", QJsonObject{{"subject_prefix", "hollex"}}}});
    QVERIFY(tab);
    tab->SlotLoad();
    tab->SlotUpdateSyncHollex(true);
    // Right after the switch neither set may show: the own subject would be wrong for this mode,
    // and the Hollex one has not come yet.
    QCOMPARE(tab->GetSubject()->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetSubject()->text(), QStringLiteral("hollex"), 20000);
    // No wait follows, so the own set must have been kept from the one load; switching back shows
    // it without asking the server again.
    tab->SlotUpdateSyncHollex(false);
    QCOMPARE(tab->GetSubject()->text(), QStringLiteral("own"));
}

void TestNotifyEmail::signOutStopsMailsWithEmptyPassword()
{
    NotifyEmailWidget* tab = OpenTab(QJsonObject{{"own", QJsonObject{{"mailEnable", true},
                                                                     {"primaryEmail", "ops@harbour.test"},
                                                                     {"oauthApply", true},
                                                                     {"smtpServer", "smtp.gmail.com"},
                                                                     {"smtpServerPort", 465},
                                                                     {"authUserName", "ops@gmail.test"},
                                                                     {"authPassword", "access-token"},
                                                                     {"refreshToken", "r"}}}});
    QVERIFY(tab);
    tab->SlotLoad();
    // An empty server counts as Gmail too, so the provider by itself says little. The sign-out
    // text on the button is what shows that the stored sign-in has been taken in.
    QTRY_COMPARE_WITH_TIMEOUT(tab->CurrentProvider(), int(SMTP_GMAIL), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetLoginButton()->text(), TranslateTextKey("tq_mail_smtp_gmail_logout"), 20000);
    // The same slot signs in or out, depending on the present state, which is why the wait above
    // has to come first. Signing out sends a SetSetting by itself; the test never calls SlotSave.
    tab->SlotLoginLogoutGmail();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kOwnApi, QStringLiteral("SetSetting")).size(), 1, 20000);
    const QJsonObject params = LastParams(kOwnApi, QStringLiteral("SetSetting"));
    QCOMPARE(params["mailEnable"].toBool(true), false);
    // The fallback "missing" tells an absent member from an empty one: the password must be sent
    // as empty, so that the stored access token is replaced and not left as it was.
    QCOMPARE(params["authPassword"].toString(QStringLiteral("missing")), QString());
    QCOMPARE(params["oauthApply"].toBool(true), false);
}

void TestNotifyEmail::testMailWaitsForSavedForm()
{
    NotifyEmailWidget* tab = OpenTab(QJsonObject{{"own", QJsonObject{{"mailEnable", false}}}});
    QVERIFY(tab);
    tab->SlotLoad();
    // Both conditions are needed: the request shows that the load has begun, and the disabled
    // recipients that the form has taken in mailEnable false.
    QTRY_VERIFY_WITH_TIMEOUT(
        Server.Requests(kHollexApi, QStringLiteral("get")).size() == 1 && !tab->GetRecipients()->isEnabled(), 20000);
    QVERIFY(!tab->GetTestButton()->isEnabled());
    // Ticking the box makes the form dirty, and the test button stays off because the server still
    // holds mails as disabled.
    tab->GetEnableBox()->setChecked(true);
    QVERIFY(tab->IsDirty());
    QVERIFY(!tab->GetTestButton()->isEnabled());
    // Dirty means different from the loaded settings, not touched at some time: putting the box
    // back makes the form clean again.
    tab->GetEnableBox()->setChecked(false);
    QVERIFY(!tab->IsDirty());
}

void TestNotifyEmail::testMailTimeoutDropsLateReply()
{
    // The 500 ms must be longer than the test takes to reach its time-out call and shorter than
    // the 900 ms wait at the end, so that the reply really arrives late and still within the test.
    QVERIFY(Server.Script(QJsonObject{{"api", kOwnApi}, {"method", "SendTestMail"}, {"delay_ms", 500}, {"count", 1}}));
    NotifyEmailWidget* tab =
        OpenTab(QJsonObject{{"own", QJsonObject{{"mailEnable", true}, {"primaryEmail", "a@h.test"}}}});
    QVERIFY(tab);
    // The real limit is 120000 ms, or two minutes, so only the timer's settings are checked and
    // its slot is called by hand below.
    QCOMPARE(tab->GetTestTimer()->interval(), 120000);
    QVERIFY(tab->GetTestTimer()->isSingleShot());
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetRecipients()->text(), QStringLiteral("a@h.test"), 20000);
    // Created once the loaded form shows, so that it counts the unmask of the test mail and not
    // that of the load.
    QSignalSpy unmask(tab, &NotifyEmailWidget::SigUnmask);
    tab->SlotSendTestEmail();
    QVERIFY(tab->GetTestTimer()->isActive());
    tab->SlotSendTestMailTimeout();
    QCOMPARE(unmask.size(), 1);
    QTest::qWait(900);
    // The reply after the time-out is dropped: no second unmask, no second message.
    QCOMPARE(unmask.size(), 1);
}

void TestNotifyEmail::compactKeepsSnapshotOff()
{
    NotifyEmailWidget* tab = OpenTab(QJsonObject{});
    QVERIFY(tab);
    // The snapshot box depends on two things, mails being on and compact messages being off.
    // Compact is set first to show that turning mails on enables the other fields but not this
    // one.
    tab->SlotUpdateCompactMsg(true);
    tab->GetEnableBox()->setChecked(true);
    QVERIFY(!tab->GetSnapshotBox()->isEnabled());
    QVERIFY(tab->GetRecipients()->isEnabled());
    tab->SlotUpdateCompactMsg(false);
    QVERIFY(tab->GetSnapshotBox()->isEnabled());
}

// hollexMode must name the mode whose set is bad in that row, since it is fed to the advanced
// settings and so decides which set the tab shows.
void TestNotifyEmail::unreadableReplyKeepsSaveDisabled_data()
{
    QTest::addColumn<QJsonObject>("sets");
    QTest::addColumn<bool>("hollexMode");
    // The port and interval of the own set beyond int: shown as 25 and 1 they would be saved back.
    QTest::newRow("own port and interval beyond int")
        << QJsonObject{{"own", QJsonObject{{"mailEnable", true},
                                           {"primaryEmail", "ops@harbour.test"},
                                           {"smtpServer", "mail.harbour.test"},
                                           {"smtpServerPort", 99999999999.0},
                                           {"msgInterval", 99999999999.0}}}}
        << false;
    // The text "2525" could be turned into a port, but a value of the wrong kind is refused all
    // the same.
    QTest::newRow("hollex port of another kind")
        << QJsonObject{{"hollex",
                        QJsonObject{{"enable_mail", true},
                                    {"mail", QJsonArray{"ops@harbour.test", ""}},
                                    {"smtp_info", QJsonObject{{"server", "mail.harbour.test"}, {"port", "2525"}}}}}}
        << true;
}

// Leaving a tab asks only about that tab's own edits: each tab has its own entry in the
// lost-change check, the settings tab (which holds no edits) one that is never dirty, so the
// advanced tab's edits are not asked about, nor reverted, when the operator leaves another tab.
void TestNotifyEmail::leavingATabAsksOfThatTab()
{
    auto* app = new NotifyWidget(Json::Value());
    // Follows the window in case it is destroyed before the end, so that the delete there gets
    // null instead of a dangling pointer.
    QPointer<NotifyWidget> guard(app);
    UlvoTabWidget* tabs = app->GetTabs();
    const QList<UlvoRevertable*>& members = tabs->Members();
    // Entries and tabs are matched by index, so their numbers have to agree before the loop may
    // compare them.
    QCOMPARE(members.size(), tabs->count());
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The cast gives null for a page that has no edits to revert; such a page must have the
        // shared never-dirty entry. Pointers are compared, so an equal state in another tab's
        // entry does not pass.
        auto* own = dynamic_cast<UlvoRevertable*>(tabs->widget(tab));
        QVERIFY2(members.at(tab) == (own ? own : tabs->GetNoDirty()), qPrintable(QString::number(tab)));
    }
    delete guard.data();
}

void TestNotifyEmail::unreadableReplyKeepsSaveDisabled()
{
    QFETCH(QJsonObject, sets);
    QFETCH(bool, hollexMode);
    // Both settings have to be on the server before the window opens, as opening it starts the
    // loads.
    QVERIFY(!Server.Control(QStringLiteral("notification-email"), sets).isNull());
    // In the whole window the mode comes from blSyncHollexNotify in the advanced settings, not
    // from a direct call on the tab as in the earlier tests.
    QVERIFY(!Server.Control(QStringLiteral("notification-advanced"), QJsonObject{{"blSyncHollexNotify", hollexMode}})
                 .isNull());
    auto* app = new NotifyWidget(Json::Value());
    Host->OpenDesktopWin(app);
    QPointer<NotifyWidget> guard(app);
    NotifyEmailWidget* tab = app->GetEmail();
    QCOMPARE(app->GetTabs()->currentWidget(), tab);
    const QString error = TranslateTextKey("tq_common_error_system");
    // Which set the tab shows comes with the advanced tab's reply, which may arrive before or
    // after the e-mail tab's own two: the mode is read once that reply has been taken in.
    QTRY_VERIFY_WITH_TIMEOUT(app->GetAdvanced()->IsSaveAllowed(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(ShownMessages().contains(error), 20000);
    QCOMPARE(tab->IsHollexMode(), hollexMode);
    QVERIFY(!tab->IsSaveAllowed());
    QVERIFY(!app->GetBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    // The form does not pass the defaults off as the server's settings.
    QVERIFY(tab->GetServer()->text() != QLatin1String("mail.harbour.test"));
    // Clears the first error, so that the wait after the Save below can only be met by a new
    // message.
    CloseMessages();
    // Neither an edit nor a Save by another path sends anything.
    tab->GetSubject()->setText(QStringLiteral("[edited]"));
    tab->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(ShownMessages().contains(error), 20000);
    // Gives a request sent by mistake time to reach the server; checking at once could find the
    // list empty too early.
    QTest::qWait(200);
    QVERIFY(Server.Requests(kOwnApi, QStringLiteral("SetSetting")).isEmpty());
    QVERIFY(Server.Requests(kHollexApi, QStringLiteral("set")).isEmpty());
    CloseMessages();
    // Once the server's settings can be read, Save works again.
    QVERIFY(!Server
                 .Control(QStringLiteral("notification-email"),
                          QJsonObject{{"own", QJsonObject{{"primaryEmail", "ops@harbour.test"}}},
                                      {"hollex", QJsonObject{{"mail", QJsonArray{"ops@harbour.test", ""}}}}})
                 .isNull());
    // Reads both sets anew, now well-formed and with the same address in each, so the check on the
    // recipients holds in either mode.
    tab->SlotLoad();
    QTRY_VERIFY_WITH_TIMEOUT(tab->IsSaveAllowed(), 20000);
    QVERIFY(app->GetBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    QCOMPARE(tab->GetRecipients()->text(), QStringLiteral("ops@harbour.test"));
    app->close();
    // If closing has already destroyed the window, the guard is null and this does nothing.
    delete guard.data();
}

// While the server's settings are on their way the form holds defaults: a Save by any path
// says so and sends nothing, and works once they have come.
void TestNotifyEmail::saveWaitsForTheSettings()
{
    QVERIFY(!Server
                 .Control(QStringLiteral("notification-email"),
                          QJsonObject{{"own", QJsonObject{{"primaryEmail", "ops@harbour.test"}}}})
                 .isNull());
    // Must be scripted before the window opens. The 1500 ms hold back the own settings while the
    // edit and the Save below are tried, and count 1 leaves later loads undelayed.
    QVERIFY(Server.Script(QJsonObject{{"api", kOwnApi}, {"method", "GetSetting"}, {"count", 1}, {"delay_ms", 1500}}));
    auto* app = new NotifyWidget(Json::Value());
    Host->OpenDesktopWin(app);
    QPointer<NotifyWidget> guard(app);
    NotifyEmailWidget* tab = app->GetEmail();
    QVERIFY(!tab->IsSaveAllowed());
    tab->GetSubject()->setText(QStringLiteral("[edited]"));
    tab->SlotSave();
    // Read without a wait, so the message has to appear within SlotSave itself.
    QVERIFY(ShownMessages().contains(TranslateTextKey("tq_common_common_loading")));
    CloseMessages();
    QTRY_VERIFY_WITH_TIMEOUT(tab->IsSaveAllowed(), 20000);
    // Checked after the load has finished: the early Save was refused, not put off until the
    // settings came.
    QVERIFY(Server.Requests(kOwnApi, QStringLiteral("SetSetting")).isEmpty());
    QCOMPARE(tab->GetRecipients()->text(), QStringLiteral("ops@harbour.test"));
    app->close();
    delete guard.data();
}

// The window opens on the e-mail tab with its first load under way: masked with
// "Loading..." until the settings are in, not an empty form open to edits while the load hangs.
void TestNotifyEmail::firstLoadMasksTheWindow()
{
    QVERIFY(!Server
                 .Control(QStringLiteral("notification-email"),
                          QJsonObject{{"own", QJsonObject{{"primaryEmail", "ops@harbour.test"}}}})
                 .isNull());
    // Holds the first load open for 1500 ms, long enough to look at the mask and the status before
    // the reply comes.
    QVERIFY(Server.Script(QJsonObject{{"api", kOwnApi}, {"method", "GetSetting"}, {"count", 1}, {"delay_ms", 1500}}));
    auto* app = new NotifyWidget(Json::Value());
    Host->OpenDesktopWin(app);
    QPointer<NotifyWidget> guard(app);
    QVERIFY(app->IsMasked());
    UlvoStatusWidget* status = app->GetBar()->GetStatusWidget();
    QVERIFY(status->IsStatusShown());
    QCOMPARE(status->GetText(), TranslateTextKey("tq_common_common_loading"));
    QTRY_COMPARE_WITH_TIMEOUT(app->GetEmail()->GetRecipients()->text(), QStringLiteral("ops@harbour.test"), 20000);
    // Follows without a further wait, so mask and status must be cleared in the same pass of the
    // event loop that fills the form.
    QVERIFY(!app->IsMasked());
    QVERIFY(!status->IsStatusShown());
    app->close();
    delete guard.data();
}

// Save from the window's bar: an edit sends one SetSetting and reads the settings back, the
// status cleared with the window's mask; a Save after that, with nothing changed, says so and
// sends nothing.
void TestNotifyEmail::saveTwiceFromTheBar()
{
    QVERIFY(!Server
                 .Control(QStringLiteral("notification-email"),
                          QJsonObject{{"own", QJsonObject{{"mailEnable", true},
                                                          {"primaryEmail", "ops@harbour.test"},
                                                          {"smtpServer", "mail.harbour.test"},
                                                          {"authUserName", "ops"},
                                                          {"authPassword", "pw"}}}})
                 .isNull());
    auto* app = new NotifyWidget(Json::Value());
    Host->OpenDesktopWin(app);
    QPointer<NotifyWidget> guard(app);
    NotifyEmailWidget* tab = app->GetEmail();
    // Clicking a disabled button does nothing, and an edit made before the load would be
    // overwritten, so the test waits until saving is allowed and the mask is gone.
    QTRY_VERIFY_WITH_TIMEOUT(tab->IsSaveAllowed() && !app->IsMasked(), 20000);
    tab->GetSubject()->setText(QStringLiteral("[edited]"));
    QAbstractButton* save = app->GetBar()->GetButton(BOTTOM_BAR_SAVE);
    UlvoStatusWidget* status = app->GetBar()->GetStatusWidget();
    save->click();
    // The second GetSetting is the reading back after the save; the next wait covers its reply,
    // which makes the form clean for the second click.
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kOwnApi, QStringLiteral("GetSetting")).size(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!app->IsMasked() && !tab->IsDirty(), 20000);
    QCOMPARE(Server.Requests(kOwnApi, QStringLiteral("SetSetting")).size(), 1);
    QVERIFY(!status->IsStatusShown());
    save->click();
    // Checked straight after the click: with nothing changed the answer is given on the spot, with
    // no trip to the server.
    QVERIFY(status->IsStatusShown());
    QCOMPARE(status->GetText(), TranslateTextKey("tq_common_setting_nochange"));
    QCOMPARE(Server.Requests(kOwnApi, QStringLiteral("SetSetting")).size(), 1);
    app->close();
    delete guard.data();
}

// The class exists only in this source file, so whoever runs the tests gets an instance through
// this function, as a plain QObject that the caller then owns.
QObject* NewTestNotifyEmail()
{
    return new TestNotifyEmail;
}

// The recipients' and the sender's information icons are the round grey ones of the other
// pages, right beside their fields.
void TestNotifyEmail::infoIconsBesideTheirFields()
{
    NotifyEmailWidget* tab = OpenTab(QJsonObject{{"own", QJsonObject{{"mailEnable", true},
                                                                     {"primaryEmail", "a@h.test"},
                                                                     {"smtpServer", "mail.harbour.test"},
                                                                     {"smtpServerPort", 25}}}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_VERIFY_WITH_TIMEOUT(tab->IsSaveAllowed(), 20000);
    // A field counts as visible only when its parents are shown too; positions measured before
    // that would mean little.
    QTRY_VERIFY(tab->GetSenderMail()->isVisible());
    // The casts give both fields one type, which the braced list needs. The gap may be 0 to 12
    // pixels, and the measured number is printed when it is outside.
    for (QWidget* field : {static_cast<QWidget*>(tab->GetRecipients()), static_cast<QWidget*>(tab->GetSenderMail())}) {
        const int gap = NotifyTest::InfoIconGap(field);
        QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QString::number(gap)));
    }
}

// The test mail's button keeps room beside its text, as every other button of the client does.
void TestNotifyEmail::testButtonLeavesRoomBesideItsText()
{
    // Created before the tab and kept for the whole test, so that the button is built and measured
    // under the application's style.
    const TestAppStyleSheet sheet;
    NotifyEmailWidget* tab =
        OpenTab(QJsonObject{{"own", QJsonObject{{"mailEnable", true}, {"primaryEmail", "a@h.test"}}}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_VERIFY_WITH_TIMEOUT(tab->IsSaveAllowed(), 20000);
    // Leaves the event loop 100 ms to finish the layout, since the button's size is measured next.
    QTest::qWait(100);
    // An empty text means the button fits; otherwise it describes the fault and becomes the
    // failure message.
    const QString fault = ButtonFit::Fault(tab->GetTestButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

#include "TestNotifyEmail.moc"
