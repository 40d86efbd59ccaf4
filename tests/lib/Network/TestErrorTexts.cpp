// Error codes and texts of failed replies.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"

#include <QTranslator>
#include <QtTest>

namespace {
using NetworkTestSupport::ParseJson;

// Texts with placeholders, so that their filling can be seen.
class PlaceholderTranslator : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no entry, so the lookup goes on to other
    // translators and in the end to the source text. Only the two keys below, in the context
    // "global", are answered.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "global") != 0)
            return QString();
        const QByteArray key(sourceText);
        if (key == "tq_common_related_servers_conn_failed")
            return QStringLiteral("Servers {0} and {1} failed");
        // Skips {1} on purpose of the check: a value that lands in {2} shows that placeholders are
        // matched by number, not by the order in which they appear.
        if (key == "camera_camera_name_repetition")
            return QStringLiteral("Name {0} taken on {2}");
        return QString();
    }
    // The base class counts as empty while no translation file is loaded. This one has its texts
    // in code, so it must answer for itself.
    bool isEmpty() const override { return false; }
};
}

// Follows a failed reply from its JSON to the code, the text id and the finished message, and also
// checks which codes end the session and which hbId a request carries. Qt Test calls the _data
// functions after initTestCase, so the GetText calls in ErrorMessage_data already see the filled
// key table and the installed translator.
class TestErrorTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ErrorCode_data();
    void ErrorCode();
    void ErrorMessage_data();
    void ErrorMessage();
    void LogoutCodes_data();
    void LogoutCodes();
    void RedirectHbId_data();
    void RedirectHbId();

private:
    // A member, so that it outlives the whole run of tests: the application stores only a pointer
    // to it.
    PlaceholderTranslator Translator;
};

void TestErrorTexts::initTestCase()
{
    InitTextKeyTable();
    QCoreApplication::installTranslator(&Translator);
}

void TestErrorTexts::cleanupTestCase()
{
    // Keeps the placeholder texts from reaching anything translated after these tests.
    QCoreApplication::removeTranslator(&Translator);
}

void TestErrorTexts::ErrorCode_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("textId");
    QTest::newRow("privilege code") << QByteArray(R"({"success":false,"error":{"code":105}})") << 105 << 3497;
    // The code itself stays 160; only the text id is the same as for 105.
    QTest::newRow("code 160 shares the text") << QByteArray(R"({"error":{"code":160}})") << 160 << 3497;
    // GetErrorCode passes 119 on unchanged. It is the text lookup that falls back to 3499.
    QTest::newRow("code outside the table") << QByteArray(R"({"error":{"code":119}})") << 119 << 3499;
    QTest::newRow("highest code") << QByteArray(R"({"error":{"code":4316}})") << 4316 << 4597;
    // A string is not converted: "105" gives 100, the same result as a reply with no code at all,
    // and so 3499 instead of 3497.
    QTest::newRow("code as text is no code") << QByteArray(R"({"error":{"code":"105"}})") << 100 << 3499;
    QTest::newRow("error without code") << QByteArray(R"({"error":{}})") << 100 << 3499;
    QTest::newRow("network failure") << QByteArray("null") << 100 << 3499;
    QTest::newRow("array reply") << QByteArray("[1]") << 100 << 3499;
}

void TestErrorTexts::ErrorCode()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(int, textId);
    QCOMPARE(GetErrorCode(ParseJson(reply)), code);
    QCOMPARE(GetErrorTextId(GetErrorCode(ParseJson(reply))), textId);
}

void TestErrorTexts::ErrorMessage_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    QTest::newRow("code from the table") << QByteArray(R"({"success":false,"error":{"code":105}})") << GetText(3497);
    QTest::newRow("unknown code") << QByteArray(R"({"error":{"code":119}})") << GetText(3499);
    QTest::newRow("code as text") << QByteArray(R"({"error":{"code":"105"}})") << GetText(3499);
    QTest::newRow("network failure") << QByteArray("null") << GetText(3499);
    // param1 belongs to {0} and param2 to {1}. With no param2 in the reply, {1} stays visible in
    // the message.
    QTest::newRow("first placeholder filled, second kept")
        << QByteArray(R"({"error":{"code":406,"errors":{"param1":"A"}}})")
        << QStringLiteral("Servers A and {1} failed");
    // An empty param1 counts as not given, and param2 does not move up: "B" still goes to {1}.
    QTest::newRow("empty param left alone")
        << QByteArray(R"({"error":{"code":406,"errors":{"param1":"","param2":"B"}}})")
        << QStringLiteral("Servers {0} and B failed");
    // With an array in "errors", each entry gives a line: 407 becomes text 2925 and 418 becomes
    // 2926. The outer 418 adds no line of its own.
    QTest::newRow("file manager errors, one per line")
        << QByteArray(R"({"error":{"code":418,"errors":[{"code":407},{"code":418}]}})")
        << GetText(2925) + QLatin1Char('\n') + GetText(2926);
    // Neither the number 1 nor the string "414" yields a line, and with no line left the general
    // text is used.
    QTest::newRow("file manager codes not handled")
        << QByteArray(R"({"error":{"code":418,"errors":[{"code":1},{"code":"414"}]}})") << GetText(3499);
    // A number in place of an object or array is ignored, so code 105 still gives its own text.
    QTest::newRow("errors of another kind keep the text")
        << QByteArray(R"({"error":{"code":105,"errors":5}})") << GetText(3497);
    // "sec" and "key" together lead to camera_camera_name_repetition, the key the translator above
    // answers. param1 fills {0} and param3 fills {2}.
    QTest::newRow("text key from errinfo")
        << QByteArray(R"({"errinfo":{"sec":"camera","key":"camera_name_repetition","param1":"Cam","param3":"NVR"}})")
        << QStringLiteral("Name Cam taken on NVR");
    QTest::newRow("errinfo with unknown key")
        << QByteArray(R"({"errinfo":{"sec":"no","key":"such_key"}})") << GetText(3499);
    QTest::newRow("errinfo that is no object") << QByteArray(R"({"errinfo":"x"})") << GetText(3499);
    // The code is 100, as for an unreadable reply, so it is the extra member refusedRows that
    // selects 3419 over 3499.
    QTest::newRow("list refused for its rows")
        << QByteArray(R"({"success":false,"error":{"code":100,"refusedRows":10001}})") << GetText(3419);
    QTest::newRow("body refused for its bytes")
        << QByteArray(R"({"success":false,"error":{"code":100,"refusedBytes":1048576}})") << GetText(3419);
}

void TestErrorTexts::ErrorMessage()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    QCOMPARE(GetErrorMsg(ParseJson(reply)), expected);
}

void TestErrorTexts::LogoutCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("logout");
    // 101, 104 and 161 sit right beside codes that log out, so a test by range instead of by
    // single code would fail here.
    QTest::newRow("101") << 101 << false;
    QTest::newRow("102") << 102 << true;
    QTest::newRow("104") << 104 << false;
    QTest::newRow("105") << 105 << true;
    QTest::newRow("119") << 119 << true;
    QTest::newRow("160") << 160 << true;
    QTest::newRow("161") << 161 << false;
    // 100 is what GetErrorCode returns for a network failure, which must not cost the user the
    // session.
    QTest::newRow("100 unreadable reply") << 100 << false;
}

void TestErrorTexts::LogoutCodes()
{
    QFETCH(int, code);
    QFETCH(bool, logout);
    QCOMPARE(IsLogoutErrorCode(code), logout);
}

void TestErrorTexts::RedirectHbId_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("hbId");
    QTest::newRow("central-server wrapper")
        << QByteArray(R"({"api":"ULVO.Tarnwatch.CMS","hbId":4,"method":"Redirect"})") << 4;
    // The same hbId of 4 counts only under the CMS api; in a direct call the result is 0.
    QTest::newRow("direct call") << QByteArray(R"({"api":"ULVO.Tarnwatch.Camera","hbId":4})") << 0;
    QTest::newRow("wrapper without id") << QByteArray(R"({"api":"ULVO.Tarnwatch.CMS"})") << 0;
    QTest::newRow("plain get") << QByteArray("null") << 0;
}

void TestErrorTexts::RedirectHbId()
{
    QFETCH(QByteArray, request);
    QFETCH(int, hbId);
    QCOMPARE(GetRedirectHbId(ParseJson(request)), hbId);
}

int RunErrorTextTests(int argc, char** argv)
{
    TestErrorTexts test;
    return RunTestObject(&test, argc, argv);
}

#include "TestErrorTexts.moc"
