// The login's small pieces: the server text, the authentication address pieces, build
// numbers and the scripts of the password page.
#include "main/desktop/Login/LoginRequest.h"
#include "main/desktop/Login/LoginVersion.h"
#include "main/desktop/Login/ResetPwdScript.h"
#include "main/desktop/Login/ServerText.h"

#include <QJSEngine>
#include <QtTest>

// Table tests of plain functions that need neither server nor window; the page scripts run in a
// bare JavaScript engine instead of a browser.
class TestLoginPieces : public QObject
{
    Q_OBJECT
private slots:
    void serverText_data();
    void serverText();
    void authReplyShapes_data();
    void authReplyShapes();
    void authSession_data();
    void authSession();
    void authBaseHasNoSecrets();
    void buildNumbers_data();
    void buildNumbers();
    void scriptsKeepTextsInsideStrings();
    void leftLoginPage();
};

// Port 0 stands for no port given. Address is host and port joined again, with brackets around an
// IPv6 host only where a port follows: "[::1]:5001", but "fe80::1".
void TestLoginPieces::serverText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("hasScheme");
    QTest::addColumn<bool>("https");
    QTest::newRow("host and port") << "nvr.example:5001"
                                   << "nvr.example" << 5001 << "nvr.example:5001" << false << false;
    // Blanks around the text are cut off before it is read.
    QTest::newRow("plain host") << " 10.1.2.3 "
                                << "10.1.2.3" << 0 << "10.1.2.3" << false << false;
    QTest::newRow("URL sets HTTPS, path dropped") << "https://host:5001/alias"
                                                  << "host" << 5001 << "host:5001" << true << true;
    // The scheme is recognised in capitals too. HasScheme tells a typed http from no scheme at
    // all, which Https alone could not.
    QTest::newRow("URL sets HTTP") << "HTTP://host"
                                   << "host" << 0 << "host" << true << false;
    QTest::newRow("bracketed IPv6 with port") << "[::1]:5001"
                                              << "::1" << 5001 << "[::1]:5001" << false << false;
    // Without brackets the last colon does not start a port: the whole text is the host, not
    // "fe80:" with port 1.
    QTest::newRow("bare IPv6") << "fe80::1"
                               << "fe80::1" << 0 << "fe80::1" << false << false;
    QTest::newRow("IPv6 URL") << "https://[fd00::5]:443/x"
                              << "fd00::5" << 443 << "[fd00::5]:443" << true << true;
    QTest::newRow("relay alias") << "my-nvr"
                                 << "my-nvr" << 0 << "my-nvr" << false << false;
    // 99999 is above 65535, so the number is dropped from Port and Address while the host stays
    // usable.
    QTest::newRow("bad port") << "host:99999"
                              << "host" << 0 << "host" << false << false;
}

void TestLoginPieces::serverText()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, address);
    QFETCH(bool, hasScheme);
    QFETCH(bool, https);
    const ServerText parsed = ParseServerText(text);
    QCOMPARE(parsed.Host, host);
    QCOMPARE(parsed.Port, port);
    QCOMPARE(parsed.Address, address);
    QCOMPARE(parsed.HasScheme, hasScheme);
    // Without a scheme the text says nothing about HTTPS, so the flag is left unchecked.
    if (hasScheme)
        QCOMPARE(parsed.Https, https);
}

// A row with success false and code 0 is a reply that failed without a usable error code, whether
// its shape or its tokens were wrong.
void TestLoginPieces::authReplyShapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("sid");
    QTest::addColumn<int>("code");
    QTest::newRow("session") << QByteArray(R"({"success":true,"data":{"sid":"s1","did":"d1"}})") << true << "s1" << 0;
    QTest::newRow("error code") << QByteArray(R"({"success":false,"error":{"code":403}})") << false << "" << 403;
    // JsonCpp reads the number as 64 bits, but converting it to int throws below -2147483648, so
    // the range has to be tested before the conversion.
    QTest::newRow("error code below the int range reads as none")
        << QByteArray(R"({"success":false,"error":{"code":-3000000000}})") << false << "" << 0;
    // Members of other kinds than the reply promises read as missing instead of throwing.
    QTest::newRow("data an array") << QByteArray(R"({"success":true,"data":["sid"]})") << false << "" << 0;
    QTest::newRow("data a string") << QByteArray(R"({"success":true,"data":"sid"})") << false << "" << 0;
    QTest::newRow("error a number") << QByteArray(R"({"success":false,"error":400})") << false << "" << 0;
    QTest::newRow("root an array") << QByteArray(R"([{"success":true}])") << false << "" << 0;
    // The session id and the device token go back into cookies, query items and the
    // settings file: only plain tokens of bounded length are taken.
    QTest::newRow("token alphabet passes")
        << QByteArray(R"({"success":true,"data":{"sid":"aZ09-._~+/=","did":"d-1"}})") << true << "aZ09-._~+/=" << 0;
    QTest::newRow("sid with line break fails")
        << QByteArray(R"({"success":true,"data":{"sid":"s1\r\nX-Injected: 1"}})") << false << "" << 0;
    QTest::newRow("sid with semicolon fails")
        << QByteArray(R"({"success":true,"data":{"sid":"s1; extra=1"}})") << false << "" << 0;
    QTest::newRow("sid with blank fails") << QByteArray(R"({"success":true,"data":{"sid":"s 1"}})") << false << "" << 0;
    // The JSON escape takes four digits, so the text is "s", a NUL and "1". Read as a C string it
    // would end after the "s" and look like a good id.
    QTest::newRow("sid with NUL fails") << QByteArray(R"({"success":true,"data":{"sid":"s\u00001"}})") << false << ""
                                        << 0;
    QTest::newRow("empty sid fails") << QByteArray(R"({"success":true,"data":{"sid":""}})") << false << "" << 0;
    // 16 << 20 is 16777216 characters, all from the allowed alphabet, so only the length can
    // refuse it.
    QTest::newRow("sid of 16 MB fails") << QByteArray(R"({"success":true,"data":{"sid":")") +
                                               QByteArray(16 << 20, 'a') + QByteArray(R"("}})")
                                        << false << "" << 0;
    // 257 characters must already fail, so the bound cannot be higher than 256.
    QTest::newRow("sid of 257 characters fails")
        << QByteArray(R"({"success":true,"data":{"sid":")") + QByteArray(257, 'a') + QByteArray(R"("}})") << false << ""
        << 0;
    // A bad device token spoils the whole reply: the sid "s1" is fine by itself and is still not
    // handed out.
    QTest::newRow("did with line break fails")
        << QByteArray(R"({"success":true,"data":{"sid":"s1","did":"d\r\nX: 1"}})") << false << "" << 0;
    QTest::newRow("did of 16 MB fails") << QByteArray(R"({"success":true,"data":{"sid":"s1","did":")") +
                                               QByteArray(16 << 20, 'd') + QByteArray(R"("}})")
                                        << false << "" << 0;
    // An empty device token counts as none and does no harm, whereas an empty sid fails the reply.
    QTest::newRow("empty did passes") << QByteArray(R"({"success":true,"data":{"sid":"s1","did":""}})") << true << "s1"
                                      << 0;
}

void TestLoginPieces::authReplyShapes()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QString, sid);
    QFETCH(int, code);
    const AuthReply reply = ReadAuthReply(body);
    QCOMPARE(reply.Success, success);
    QCOMPARE(reply.Sid, sid);
    QCOMPARE(reply.Code, code);
    // Problem is null exactly when the reply is good, so a caller finds a reason for each refusal.
    QCOMPARE(reply.Problem == nullptr, success);
    // A refused reply gives out no device token either, so none can be stored from it.
    if (!success)
        QVERIFY(reply.Did.isEmpty());
}

// device_id appears only when there is an id, and enable_device_token only on the OTP page, where
// the trust flag picks yes or no. The text starts with "&", so it can follow other items directly.
void TestLoginPieces::authSession_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("otpPage");
    QTest::addColumn<bool>("trust");
    QTest::addColumn<QString>("text");
    QTest::newRow("no device id") << "pc"
                                  << "" << false << false << "&session=Tarnwatch&format=sid&device_name=pc";
    QTest::newRow("device id") << "pc"
                               << "d1" << false << false << "&session=Tarnwatch&format=sid&device_name=pc&device_id=d1";
    QTest::newRow("OTP page, not trusted")
        << "pc"
        << "" << true << false << "&session=Tarnwatch&format=sid&device_name=pc&enable_device_token=no";
    QTest::newRow("OTP page, trusted") << "pc"
                                       << "" << true << true
                                       << "&session=Tarnwatch&format=sid&device_name=pc&enable_device_token=yes";
    // The quote, the blank, "&" and "=" become %27, %20, %26 and %3D, so a computer's name cannot
    // add an item x=1 to the request.
    QTest::newRow("name encoded") << "Ann's PC&x=1"
                                  << "" << false << false
                                  << "&session=Tarnwatch&format=sid&device_name=Ann%27s%20PC%26x%3D1";
}

void TestLoginPieces::authSession()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(bool, otpPage);
    QFETCH(bool, trust);
    QFETCH(QString, text);
    QCOMPARE(MakeAuthSession(name, id, otpPage, trust), text);
}

// The address ends in "&", ready for further items, and holds neither account nor password. The
// IPv6 host gets brackets, as its colons would otherwise run into the port.
void TestLoginPieces::authBaseHasNoSecrets()
{
    QCOMPARE(MakeAuthBase(QStringLiteral("http"), QStringLiteral("::1"), 5000),
             QStringLiteral("http://[::1]:5000/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=6&"));
    // 410 and 0 share the general failure text, while 409 has a text of its own.
    QCOMPARE(GetLoginErrorTextKey(410), QStringLiteral("tq_client_login_fail"));
    QCOMPARE(GetLoginErrorTextKey(0), QStringLiteral("tq_client_login_fail"));
    QCOMPARE(GetLoginErrorTextKey(409), QStringLiteral("login_error_pwd_expired_change"));
}

// order is -1, 0 or 1 for a below, equal to or above b. Only the number after the dash decides:
// 5447 is below 5448 although 9.9.9 is above 8.1.2.
void TestLoginPieces::buildNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("build decides over major") << "9.9.9-5447"
                                              << "8.1.2-5448" << -1;
    // Builds are compared as numbers, not as text, so 0384 equals 384.
    QTest::newRow("equal builds") << "1.1.2-0384"
                                  << "1.0.0-384" << 0;
    // With no dash the whole text is taken as the build; "8.1.2" is not a whole number and counts
    // as 0, the same as build 0.
    QTest::newRow("no dash reads whole") << "8.1.2"
                                         << "1.0.0-0" << 0;
    QTest::newRow("higher") << "1.1.2-0385"
                            << "1.1.2-0384" << 1;
}

void TestLoginPieces::buildNumbers()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(LoginVersion::CompareBuildNumbers(a, b), order);
    // Independent of the row: the build is put after a dash, the same form CompareBuildNumbers
    // reads.
    QCOMPARE(LoginVersion::ServerVersionText({{"major", 8}, {"minor", 1}, {"small", 2}, {"build", 5448}}),
             QStringLiteral("8.1.2-5448"));
}

// The scripts must still be the scripts whatever a translation or an account name holds.
void TestLoginPieces::scriptsKeepTextsInsideStrings()
{
    // Holds the characters that could end or break a literal: both quotes, a backslash, a line
    // break and U+2028, a line end in older JavaScript. "</script>" would close an inline script
    // in HTML.
    const QString nasty = QStringLiteral("it's \"x\" \\ </script>\n\u2028end");
    QJSEngine engine;
    const QJSValue value = engine.evaluate(JsStringLiteral(nasty));
    QVERIFY(!value.isError());
    // The engine gives back the same text only if each of these was escaped, and none twice.
    QCOMPARE(value.toString(), nasty);

    engine.evaluate(
        QStringLiteral("var ULVO_WebManager_Strings = {common: {}, forgot_pass: {}, login: {}, passwd: {}};"));
    // The script writes into a table that must exist already, so empty groups were defined just
    // before; without them it would end in an error.
    const QJSValue result = engine.evaluate(BuildStringOverrideScript());
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    // The passwd group was empty before, so the entry can only come from the script.
    QVERIFY(!engine.evaluate(QStringLiteral("ULVO_WebManager_Strings.passwd.min_length_default")).isUndefined());

    // The account the panel opens for is the one that got the refusal, as given.
    engine.evaluate(QStringLiteral(
        "var opened = null; var Ext = {ComponentMgr: {get: function() { return {el: {fadeOut: function(o) { "
        "o.callback(); return 1; }}, destroy: function() {}}; }}};"
        "var ULVO = {UXB: {ChangeUserPassPage: function(o) { opened = o.username; "
        "this.el = {fadeIn: function() {}}; }}};"));
    const QJSValue panel = engine.evaluate(BuildChangePasswordScript(QStringLiteral("o'brien\\x")));
    QVERIFY2(!panel.isError(), qPrintable(panel.toString()));
    QCOMPARE(engine.evaluate(QStringLiteral("opened")).toString(), QStringLiteral("o'brien\\x"));
}

// index.cgi counts as the login page with or without a query, so added parameters alone do not
// mean that the user has moved on.
void TestLoginPieces::leftLoginPage()
{
    QVERIFY(!HasLeftLoginPage(QStringLiteral("https://h:5001/index.cgi")));
    QVERIFY(!HasLeftLoginPage(QStringLiteral("https://h:5001/index.cgi?launchApp=x")));
    QVERIFY(HasLeftLoginPage(QStringLiteral("https://h:5001/")));
}

// Hands the test to main as a plain QObject; the caller owns it.
QObject* NewTestLoginPieces()
{
    return new TestLoginPieces;
}

#include "TestLoginPieces.moc"
