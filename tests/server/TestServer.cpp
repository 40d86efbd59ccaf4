/*
 * Drives the test server over real HTTP and HTTPS connections and checks its replies, its call
 * log, its scripted behaviour and its certificates. One plain HTTP server is started for the whole
 * run, and init() resets it and adds the camera list again before each test and each data row, so
 * tests can count calls from zero. Most calls go through Send(), which waits in a local event
 * loop. Tests that must act while a call is still open use a raw socket or a reply they hold
 * themselves, then read the log back from the server. The HTTPS tests start servers of their own.
 */
#include <QtTest>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <memory>

#include "UlvoTestServer.h"
#include "UlvoTestWait.h"

namespace {

// An upper limit for something stuck, not a timing check: the longest scripted delay is 400 ms.
const int ExchangeTimeoutMs = 20000;

struct Exchange
{
    // Starts as an error so that an exchange that was not filled in can't pass for a success.
    QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
    int status = 0;
    QByteArray body;
    qint64 elapsedMs = 0;
    QSslCertificate peer;
    bool finished = false;

    // A body that is no JSON object gives an empty object, whose members read as 0, false or
    // empty. The tests rely on this: an error code of 0 means that the reply held no error.
    QJsonObject Json() const { return QJsonDocument::fromJson(body).object(); }
};

// One request with its reply, waited for in a local loop.
Exchange Send(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& verb,
              const QByteArray& body = QByteArray(), QHttpMultiPart* multiPart = nullptr)
{
    // Qt gives a multipart body its own content type with the boundary in it, so the form type is
    // set only for other requests that bring none.
    if (!request.header(QNetworkRequest::ContentTypeHeader).isValid() && !multiPart)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = nullptr;
    if (verb == "GET")
        reply = manager.get(request);
    else if (multiPart)
        reply = manager.post(request, multiPart);
    else
        reply = manager.post(request, body);
    Exchange out;
    out.finished = UlvoTestWait::ForReply(reply, ExchangeTimeoutMs);
    // abort() finishes the reply, so the fields below can be read after a timeout too; `finished`
    // stays false to tell the two cases apart.
    if (!out.finished)
        reply->abort();
    out.elapsedMs = clock.elapsed();
    out.error = reply->error();
    // Stays 0 when the connection ended before any status line, as the rows with a dropped
    // connection expect.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    // A null certificate on plain HTTP.
    out.peer = reply->sslConfiguration().peerCertificate();
    // Deleted before returning, so a caller may keep the multipart object on its own stack: it
    // outlives the reply that reads from it.
    delete reply;
    return out;
}

// QString::arg() takes %22 for a place marker as well, but it fills the lowest numbers first. The
// three arguments go to %1, %2 and %3, and the escaped quotes stay as they are; a fourth argument
// would be put in their place.
QNetworkRequest EntryRequest(const UlvoTestServer& server, const QString& api, const QString& method, int version)
{
    // The client's own form: api and method quoted, the version bare.
    return QNetworkRequest(QUrl(
        server.BaseUrl() +
        QStringLiteral("/webapi/entry.cgi?api=%22%1%22&method=%22%2%22&version=%3").arg(api, method).arg(version)));
}

// A call on a connection of its own whose form body is sent only as far as `sentBytes`, so
// that the server has its start and waits for the rest.
bool StartSlowCall(QTcpSocket& socket, const UlvoTestServer& server, const QByteArray& form, int sentBytes)
{
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(server.Port()));
    if (!socket.waitForConnected(ExchangeTimeoutMs))
        return false;
    // Content-Length announces the whole form while only its start is sent. For "offset=5" and 3
    // bytes the header says 8 and the body so far is "off", so the server has to wait for the
    // other 5.
    socket.write("POST /webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8 HTTP/1.1\r\n"
                 "Host: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                 QByteArray::number(form.size()) + "\r\n\r\n" + form.left(sentBytes));
    // True once the bytes have been handed to the system, which does not mean that the server has
    // read them. Callers that depend on that have to find it out from the server.
    return socket.waitForBytesWritten(ExchangeTimeoutMs);
}

// Replaces the list of authorities instead of adding to it, so the system's own certificates don't
// count either. The request is taken by value and the caller's copy keeps its settings.
QNetworkRequest TrustingOnly(QNetworkRequest request, const QByteArray& pem)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(QSslCertificate::fromData(pem, QSsl::Pem));
    request.setSslConfiguration(ssl);
    return request;
}

const QString CameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// Names no version, so it answers calls of version 8 without saying so. The total of 3 is the mark
// by which the tests know that a reply came from this fixture.
QJsonObject CameraListFixture()
{
    return QJsonObject{{"api", CameraApi},
                       {"method", "List"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 3}}}}}};
}

}

class TestServer : public QObject
{
    Q_OBJECT

    UlvoTestServer m_server;
    // Shared by the tests on plain HTTP, so a connection may be reused from one to the next. The
    // certificate tests use managers of their own.
    QNetworkAccessManager m_manager;

private slots:
    void initTestCase()
    {
        // Without this a proxy set up on the machine could take the requests meant for the local
        // server.
        m_manager.setProxy(QNetworkProxy::NoProxy);
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        QVERIFY(m_server.Port() > 0);
        QCOMPARE(m_server.BaseUrl(), QStringLiteral("http://127.0.0.1:%1").arg(m_server.Port()));
    }

    void init()
    {
        // The order matters: the reset also drops fixtures, so the camera list has to be added
        // after it.
        QVERIFY2(m_server.Reset(), m_server.ErrorText());
        QVERIFY2(m_server.AddFixture(CameraListFixture()), m_server.ErrorText());
    }

    void AnswersCalls_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("form");
        // errorCode is looked at only in rows where success is false, and an empty dataMember
        // skips the check on the data.
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("dataMember");

        QTest::newRow("call with a fixture gets its reply")
            << "POST"
            << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8"
            << QByteArray("api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8") << true << 0 << "total";
        QTest::newRow("unknown api gets 102")
            << "POST"
            << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Nothing%22&method=%22List%22&version=1" << QByteArray() << false
            << 102 << "";
        // The api is known only through the fixture that init() adds. Without it this call would
        // get 102, as an unknown api does.
        QTest::newRow("unknown method of a known api gets 103")
            << "POST"
            << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22Nothing%22&version=8" << QByteArray()
            << false << 103 << "";
        // The login answers version 6, so version 5 of the same method is told apart from an
        // unknown method by its own code.
        QTest::newRow("login of another version gets 104")
            << "GET"
            << "/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=5" << QByteArray() << false << 104 << "";
        QTest::newRow("login gives a session id")
            << "GET"
            << "/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=6&account=admin&passwd=a%26b"
               "&session=Tarnwatch&format=sid"
            << QByteArray() << true << 0 << "sid";
        QTest::newRow("logout is accepted")
            << "GET"
            << "/webapi/auth.cgi?api=ULVO.API.Auth&method=Logout&version=6" << QByteArray() << true << 0 << "";
        QTest::newRow("encryption information has a public key")
            << "GET"
            << "/webapi/encryption.cgi?format=module&api=ULVO.API.Encryption&method=getinfo&version=1" << QByteArray()
            << true << 0 << "public_key";
        // The outer call names a recording server in hbId and carries the real call as JSON in
        // webAPI. The reply has to be that of the inner camera list, hence the "total" member.
        QTest::newRow("call for a recording server answered as its inner call")
            << "POST"
            << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=7"
               "&webAPI=%7B%22api%22:%22ULVO.Tarnwatch.Camera%22,%22method%22:%22List%22,%22version%22:8%7D"
            << QByteArray(
                   "api=%22ULVO.Tarnwatch.CMS%22&hbId=7&method=%22Redirect%22&version=1&webAPI="
                   "%7B%22api%22%3A%22ULVO.Tarnwatch.Camera%22%2C%22method%22%3A%22List%22%2C%22version%22%3A8%7D")
            << true << 0 << "total";
        // Here the inner call stands in the form alone, and the error has to be about the inner
        // api, not the outer one.
        QTest::newRow("forwarded call to an unknown api gets 102")
            << "POST"
            << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=7"
            << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&hbId=7&method=%22Redirect%22&version=1&webAPI="
                          "%7B%22api%22%3A%22ULVO.Tarnwatch.Nothing%22%2C%22method%22%3A%22List%22%7D")
            << false << 102 << "";
        QTest::newRow("reachability probe with an empty body")
            << "POST"
            << "/webman/pingpong.cgi" << QByteArray() << true << 0 << "";
    }

    void AnswersCalls()
    {
        QFETCH(QString, verb);
        QFETCH(QString, target);
        QFETCH(QByteArray, form);
        QFETCH(bool, success);
        QFETCH(int, errorCode);
        QFETCH(QString, dataMember);

        const Exchange ex = Send(m_manager, QNetworkRequest(QUrl(m_server.BaseUrl() + target)), verb.toLatin1(), form);
        QVERIFY(ex.finished);
        // Holds for the refused calls as well: the server reports API errors inside the JSON, with
        // an HTTP status that counts as success.
        QCOMPARE(ex.error, QNetworkReply::NoError);
        const QJsonObject reply = ex.Json();
        QCOMPARE(reply.value("success").toBool(), success);
        if (!success)
            QCOMPARE(reply.value("error").toObject().value("code").toInt(), errorCode);
        // The body is printed on failure, as it shows which members came instead.
        if (!dataMember.isEmpty())
            QVERIFY2(reply.value("data").toObject().contains(dataMember), ex.body.constData());
    }

    void LoginChecksListedAccounts_data()
    {
        QTest::addColumn<QString>("credentials");
        QTest::addColumn<int>("errorCode");

        // Decodes to a&b+c, the listed password. The escapes are needed because a bare & would end
        // the parameter and a + may be read as a blank.
        QTest::newRow("listed account with its password") << "account=admin&passwd=a%26b%2Bc" << 0;
        // Decodes to a&b, which is only the start of the password, so a comparison of prefixes
        // would not do.
        QTest::newRow("wrong password refused") << "account=admin&passwd=a%26b" << 400;
        QTest::newRow("unlisted account refused") << "account=guest&passwd=a%26b%2Bc" << 400;
        // The value is valid JSON but nothing that can be opened as encrypted credentials, and it
        // has to be refused in the same way as a wrong password.
        QTest::newRow("unreadable envelope refused") << "account=admin&tarn_cipher=%7B%22aes%22:1%7D" << 400;
    }

    void LoginChecksListedAccounts()
    {
        QFETCH(QString, credentials);
        QFETCH(int, errorCode);

        // This entry brings the list of accounts. With the server's own login entry, as in
        // AnswersCalls(), a login goes through without any account having been listed.
        QVERIFY(m_server.AddFixture({{"path", "/webapi/auth.cgi"},
                                     {"api", "ULVO.API.Auth"},
                                     {"method", "Login"},
                                     {"version", 6},
                                     {"handler", "auth_login"},
                                     {"accounts", QJsonObject{{"admin", "a&b+c"}}}}));
        const QUrl url(m_server.BaseUrl() + "/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=6&" + credentials +
                       "&session=Tarnwatch&format=sid");
        const QJsonObject reply = Send(m_manager, QNetworkRequest(url), "GET").Json();
        // A successful reply has no error object, so the code reads as 0 and one comparison serves
        // both kinds of row.
        QCOMPARE(reply.value("error").toObject().value("code").toInt(), errorCode);
        // A session id has to be there exactly when the login succeeded.
        QCOMPARE(reply.value("data").toObject().value("sid").toString().isEmpty(), errorCode != 0);
    }

    void RecordsFormQueryAndCookie()
    {
        QNetworkRequest request = EntryRequest(m_server, CameraApi, "List", 8);
        request.setRawHeader("Cookie", "id=session-1");
        // The %26 inside the name keeps its ampersand from splitting the form. After URL decoding
        // the value is "a&b" with its quotes, and after JSON decoding it is a&b without them.
        const QByteArray form = "api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&name=%22a%26b%22&offset=5&version=8";
        const Exchange ex = Send(m_manager, request, "POST", form);
        QCOMPARE(ex.error, QNetworkReply::NoError);

        const QJsonArray calls = m_server.Requests(CameraApi, "List");
        QCOMPARE(calls.size(), 1);
        const QJsonObject call = calls.first().toObject();
        // In a log entry "method" is the HTTP verb; the method of the web API is kept apart as
        // "api_method".
        QCOMPARE(call.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(call.value("path").toString(), QStringLiteral("/webapi/entry.cgi"));
        QCOMPARE(call.value("query").toObject().value("api").toString(), QStringLiteral("\"ULVO.Tarnwatch.Camera\""));
        QCOMPARE(call.value("query").toObject().value("version").toString(), QStringLiteral("8"));
        // The form keeps the JSON text as sent; params holds the decoded values.
        QCOMPARE(call.value("form").toObject().value("name").toString(), QStringLiteral("\"a&b\""));
        QCOMPARE(call.value("params").toObject().value("name").toString(), QStringLiteral("a&b"));
        // JSON decoding makes the offset a number. As text it would read as 0 here, because
        // toInt() does not convert strings.
        QCOMPARE(call.value("params").toObject().value("offset").toInt(), 5);
        QCOMPARE(call.value("api_method").toString(), QStringLiteral("List"));
        QCOMPARE(call.value("version").toInt(), 8);
        QCOMPARE(call.value("cookies").toObject().value("id").toString(), QStringLiteral("session-1"));
        // Counts the bytes as sent, before any decoding, so it equals the length of the encoded
        // form.
        QCOMPARE(call.value("body_size").toInt(), form.size());
        QVERIFY(call.value("time").toDouble() > 0);
        QVERIFY(call.value("headers").toObject().contains("Content-Type"));
    }

    void DecodesParams_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QString>("name");
        // Held as a QJsonValue so that the type is compared too: the number 5 and the text "5"
        // differ.
        QTest::addColumn<QJsonValue>("expected");

        const QString entry = "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8";
        QTest::newRow("form number") << "POST" << entry << QByteArray("offset=5") << "offset" << QJsonValue(5);
        QTest::newRow("form object") << "POST" << entry << QByteArray("filter=%7B%22ids%22%3A%5B1%2C2%5D%7D")
                                     << "filter" << QJsonValue(QJsonObject{{"ids", QJsonArray{1, 2}}});
        // Bare abc does not parse as JSON, and the server has to keep the text instead of dropping
        // the parameter.
        QTest::newRow("form value that is no JSON kept as text")
            << "POST" << entry << QByteArray("name=abc") << "name" << QJsonValue("abc");
        QTest::newRow("query number on the web-API path")
            << "GET"
            << "/webapi/entry.cgi?api=ULVO.Tarnwatch.Camera&method=List&version=8&offset=5" << QByteArray() << "offset"
            << QJsonValue(5);
        QTest::newRow("bare api name on the web-API path")
            << "GET"
            << "/webapi/entry.cgi?api=ULVO.Tarnwatch.Camera&method=List&version=8" << QByteArray() << "api"
            << QJsonValue("ULVO.Tarnwatch.Camera");
        // 123 would parse as a number, which would lose a password's leading zeros, so the login's
        // parameters are kept as text.
        QTest::newRow("login password stays text")
            << "GET"
            << "/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=6&account=admin&passwd=123" << QByteArray()
            << "passwd" << QJsonValue("123");
        QTest::newRow("quoted api of a forwarded call")
            << "POST"
            << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=4" << QByteArray()
            << "hbId" << QJsonValue(4);
    }

    void DecodesParams()
    {
        QFETCH(QString, verb);
        QFETCH(QString, target);
        QFETCH(QByteArray, form);
        QFETCH(QString, name);
        QFETCH(QJsonValue, expected);

        Send(m_manager, QNetworkRequest(QUrl(m_server.BaseUrl() + target)), verb.toLatin1(), form);
        // Asks without any filter. There is exactly one entry because the reset in init() emptied
        // the log.
        const QJsonArray calls = m_server.Requests();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().toObject().value("params").toObject().value(name), expected);
    }

    void RecordsMultipartUpload()
    {
        QHttpMultiPart multiPart(QHttpMultiPart::FormDataType);
        QHttpPart field;
        // A part without a file name is an ordinary field, so it is expected under "form" as well
        // as among the parts.
        field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"camId\""));
        field.setBody("12");
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"map\"; filename=\"floor.png\""));
        file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
        // Large enough that a body cut short while being read would show in the recorded size.
        file.setBody(QByteArray(70000, 'x'));
        multiPart.append(field);
        multiPart.append(file);

        const Exchange ex =
            Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST", QByteArray(), &multiPart);
        QCOMPARE(ex.error, QNetworkReply::NoError);

        // The empty method leaves the match to the api and the path.
        const QJsonArray calls = m_server.Requests(CameraApi, QString(), "/webapi/entry.cgi");
        QCOMPARE(calls.size(), 1);
        const QJsonObject call = calls.first().toObject();
        QCOMPARE(call.value("form").toObject().value("camId").toString(), QStringLiteral("12"));
        const QJsonArray parts = call.value("multipart").toArray();
        // Both the field and the file are listed, in the order they were appended, so the file is
        // at index 1.
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(1).toObject().value("name").toString(), QStringLiteral("map"));
        QCOMPARE(parts.at(1).toObject().value("filename").toString(), QStringLiteral("floor.png"));
        QCOMPARE(parts.at(1).toObject().value("size").toInt(), 70000);
        QCOMPARE(parts.at(1).toObject().value("content_type").toString(), QStringLiteral("image/png"));
    }

    void ScriptedBehaviour_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QNetworkReply::NetworkError>("networkError");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<int>("minElapsedMs");

        // Has to stay equal to the reply in CameraListFixture(): rows whose rule does not replace
        // the body expect it unchanged.
        const QJsonObject fixtureReply{{"success", true}, {"data", QJsonObject{{"total", 3}}}};
        QTest::newRow("delay holds the reply back")
            << QJsonObject{{"delay_ms", 400}} << QNetworkReply::NoError << 200 << true << fixtureReply << 400;
        QTest::newRow("error code replaces the reply")
            << QJsonObject{{"error_code", 105}} << QNetworkReply::NoError << 200 << true
            << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}} << 0;
        QTest::newRow("explicit reply replaces the fixture")
            << QJsonObject{{"reply", QJsonObject{{"total", 1}}}} << QNetworkReply::NoError << 200 << true
            << QJsonObject{{"total", 1}} << 0;
        // The rule changes only the status; the body is still the fixture's reply and can still be
        // read.
        QTest::newRow("http status fails the request")
            << QJsonObject{{"http_status", 500}} << QNetworkReply::InternalServerError << 500 << true << fixtureReply
            << 0;
        QTest::newRow("malformed body is no JSON")
            << QJsonObject{{"malformed", true}} << QNetworkReply::NoError << 200 << false << QJsonObject() << 0;
        // The client's HTTP stack resends a request whose connection closed unanswered,
        // so the drop holds until reset rather than for one request.
        QTest::newRow("dropped connection ends without a reply")
            << QJsonObject{{"drop", true}} << QNetworkReply::RemoteHostClosedError << 0 << false << QJsonObject() << 0;
        // The two actions add up: the connection is closed only after the delay, so even a failed
        // call takes at least 200 ms.
        QTest::newRow("delay then drop") << QJsonObject{{"drop", true}, {"delay_ms", 200}}
                                         << QNetworkReply::RemoteHostClosedError << 0 << false << QJsonObject() << 200;
    }

    void ScriptedBehaviour()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(QNetworkReply::NetworkError, networkError);
        QFETCH(int, httpStatus);
        QFETCH(bool, parses);
        QFETCH(QJsonObject, expected);
        QFETCH(int, minElapsedMs);

        // Narrows every rule to the camera list, so that the call to another method can show that
        // the rule does not reach further.
        rule.insert("api", CameraApi);
        rule.insert("method", "List");
        QVERIFY2(m_server.Script(rule), m_server.ErrorText());
        // Another call is not touched by the rule.
        const Exchange other = Send(m_manager, EntryRequest(m_server, CameraApi, "Other", 1), "POST");
        // The code for an unknown method of a known api is what this call gets without any rule,
        // so it passed untouched.
        QCOMPARE(other.Json().value("error").toObject().value("code").toInt(), 103);

        const Exchange ex = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
        QVERIFY(ex.finished);
        QCOMPARE(ex.error, networkError);
        QCOMPARE(ex.status, httpStatus);
        QJsonParseError parseError;
        // An empty body is a parse error too, so dropped connections and malformed replies both
        // come out as not parsing.
        const QJsonDocument doc = QJsonDocument::fromJson(ex.body, &parseError);
        QCOMPARE(parseError.error == QJsonParseError::NoError, parses);
        if (parses)
            QCOMPARE(doc.object(), expected);
        QVERIFY2(ex.elapsedMs >= minElapsedMs, qPrintable(QString::number(ex.elapsedMs)));
        // A call is logged even if it got no reply. The number is left open because a dropped
        // request may be sent again.
        QVERIFY(!m_server.Requests(CameraApi, "List").isEmpty());
    }

    void ScriptCountRunsOut()
    {
        // The rule matches by path alone and is good for two calls.
        QVERIFY(m_server.Script({{"path", "/webapi/entry.cgi"}, {"error_code", 119}, {"count", 2}}));
        QList<int> codes;
        for (int i = 0; i < 3; ++i) {
            const Exchange ex = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
            codes << ex.Json().value("error").toObject().value("code").toInt();
        }
        // The third call finds the rule used up and gets the fixture, whose reply has no error
        // code and so reads as 0.
        QCOMPARE(codes, (QList<int>{119, 119, 0}));
    }

    void NewestRuleWins()
    {
        QVERIFY(m_server.Script({{"api", CameraApi}, {"error_code", 105}}));
        // Added last and good for one call. It wins the first call with 407; once it is used up
        // the older rule, which has no count, shows again with 105.
        QVERIFY(m_server.Script({{"api", CameraApi}, {"error_code", 407}, {"count", 1}}));
        QList<int> codes;
        for (int i = 0; i < 2; ++i) {
            const Exchange ex = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
            codes << ex.Json().value("error").toObject().value("code").toInt();
        }
        QCOMPARE(codes, (QList<int>{407, 105}));
    }

    void ResetForgetsEverythingAddedAtRunTime()
    {
        // With neither api nor path given the rule covers every call, so it would be noticed after
        // the reset if it were still there.
        QVERIFY(m_server.Script({{"error_code", 105}}));
        Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
        QCOMPARE(m_server.Requests().size(), 1);

        QVERIFY(m_server.Reset());
        QVERIFY(m_server.Requests().isEmpty());
        const Exchange ex = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
        // Neither the script nor the fixture added in init() is left.
        QCOMPARE(ex.Json().value("error").toObject().value("code").toInt(), 102);
    }

    void LogKeepsTheOrderCallsCameIn_data()
    {
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("first body completed after the second call") << false;
        QTest::newRow("first client gone before its body was in") << true;
    }

    // The log lists calls in the order they came, however late a body is read, and a call
    // whose client went away in its body is logged as aborted, not lost.
    void LogKeepsTheOrderCallsCameIn()
    {
        QFETCH(bool, cutOff);
        const QByteArray form = "offset=5&name=%22first%22";
        // The server counts a call here once its headers are in, before the body has been read,
        // which makes a call visible that the log can't yet show in full.
        const auto callsBegun = [&] { return m_server.Control(QStringLiteral("info"))["calls_begun"].toInt(); };
        // Taken before the socket is opened. The wait below looks for a rise above this number and
        // so doesn't depend on calls counted earlier.
        const int before = callsBegun();
        QTcpSocket slow;
        // Five bytes are "offse", which stops inside the first name. If the rest does not come
        // there is no offset to decode, and the check below reads 0 instead of 5.
        QVERIFY(StartSlowCall(slow, m_server, form, 5));
        // The second call goes only once the server has the first one's headers.
        QVERIFY(UlvoTestWait::Until([&] { return callsBegun() > before; }, ExchangeTimeoutMs));
        const Exchange second = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST", "offset=7");
        QCOMPARE(second.error, QNetworkReply::NoError);
        if (cutOff) {
            // Closes at once without sending the rest, which the server sees as a client that went
            // away inside its body.
            slow.abort();
        } else {
            slow.write(form.mid(5));
            // waitForReadyRead() drives the socket itself for up to 50 ms a turn. The bytes
            // already available are checked first, since it waits for new data only.
            QVERIFY(UlvoTestWait::Until([&] { return slow.bytesAvailable() > 0 || slow.waitForReadyRead(50); },
                                        ExchangeTimeoutMs));
            QVERIFY(slow.readAll().startsWith("HTTP/1.1 200"));
        }
        // Polled, because the server notices a finished or broken body in its own time.
        // RequestsBegun() is used as it also lists calls that were given up.
        QVERIFY(UlvoTestWait::Until([&] { return m_server.RequestsBegun(CameraApi, "List").size() == 2; },
                                    ExchangeTimeoutMs));
        const QJsonArray calls = m_server.RequestsBegun(CameraApi, "List");
        const QJsonObject first = calls.at(0).toObject();
        QCOMPARE(first.value("aborted").toBool(), cutOff);
        QCOMPARE(first.value("params").toObject().value("offset").toInt(), cutOff ? 0 : 5);
        QCOMPARE(calls.at(1).toObject().value("params").toObject().value("offset").toInt(), 7);
        // Ids follow the order of arrival, so the call that began first has the lower one although
        // it was completed second.
        QVERIFY(first.value("id").toInt() < calls.at(1).toObject().value("id").toInt());
        // The calls taken in leave out the one given up in its body.
        QCOMPARE(m_server.Requests(CameraApi, "List").size(), cutOff ? 1 : 2);
    }

    // A held answer is logged at once and goes only when the test releases it.
    void HeldAnswerWaitsForItsRelease()
    {
        // The count of 1 spends the rule on the first call, which is why the second one can go
        // past it.
        QVERIFY(m_server.Script({{"api", CameraApi}, {"hold", "gate"}, {"count", 1}}));
        QNetworkRequest request = EntryRequest(m_server, CameraApi, "List", 8);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // Posted directly because Send() would block until the answer comes, and that waits for a
        // release further down. The unique_ptr frees the reply on an early return too.
        std::unique_ptr<QNetworkReply> reply(m_manager.post(request, QByteArray("offset=1")));
        QVERIFY(
            UlvoTestWait::Until([&] { return m_server.Requests(CameraApi, "List").size() == 1; }, ExchangeTimeoutMs));
        // Another call goes past it meanwhile.
        QCOMPARE(Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST").error, QNetworkReply::NoError);
        // Send() has just run the event loop, so an answer that had come for the first call would
        // have been noticed.
        QVERIFY(!reply->isFinished());
        QVERIFY(!m_server.Requests(CameraApi, "List").at(0).toObject().value("answered").toBool());
        QVERIFY(m_server.Release("gate"));
        QVERIFY(UlvoTestWait::ForReply(reply.get(), ExchangeTimeoutMs));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject().value("total").toInt(), 3);
    }

    // A late call is logged and answered only once the test releases it, after the calls
    // that came meanwhile, as a call overtaken on its way.
    void LateCallArrivesAfterThoseSentAfterIt()
    {
        // Only calls with offset 1 are made late. The one with offset 2 goes to the same api and
        // method and must not be held.
        QVERIFY(m_server.Script({{"api", CameraApi}, {"where", QJsonObject{{"offset", 1}}}, {"late", "road"}}));
        QNetworkRequest request = EntryRequest(m_server, CameraApi, "List", 8);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        const auto begun = [this] { return m_server.Control("info").toObject().value("calls_begun").toInt(); };
        const int before = begun();
        std::unique_ptr<QNetworkReply> late(m_manager.post(request, QByteArray("offset=1")));
        // Its headers are in: it is on its way.
        QVERIFY(UlvoTestWait::Until([&] { return begun() > before; }, ExchangeTimeoutMs));
        QCOMPARE(Send(m_manager, request, "POST", "offset=2").error, QNetworkReply::NoError);
        QVERIFY(!late->isFinished());
        // One entry, that of the second call: unlike a held answer, a late call is not in the log
        // before its release.
        QCOMPARE(m_server.Requests(CameraApi, "List").size(), 1);
        QVERIFY(m_server.Release("road"));
        QVERIFY(UlvoTestWait::ForReply(late.get(), ExchangeTimeoutMs));
        QCOMPARE(late->error(), QNetworkReply::NoError);
        const QJsonArray calls = m_server.Requests(CameraApi, "List");
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).toObject().value("params").toObject().value("offset").toInt(), 2);
        QCOMPARE(calls.at(1).toObject().value("params").toObject().value("offset").toInt(), 1);
        // The late call takes its id on release as well, so ids and log order agree although its
        // headers came in first.
        QVERIFY(calls.at(0).toObject().value("id").toInt() < calls.at(1).toObject().value("id").toInt());
    }

    // A call that came in before a reset belongs to the test that sent it, even when its body
    // is read after the reset.
    void ResetLeavesOutCallsThatCameBefore()
    {
        // Eight bytes, of which three go out before the reset and the other five after it.
        const QByteArray form = "offset=5";
        QTcpSocket slow;
        QVERIFY(StartSlowCall(slow, m_server, form, 3));
        // Answered after the slow call's start, so the server holds that start when it resets.
        QCOMPARE(Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST", "offset=6").error,
                 QNetworkReply::NoError);
        QVERIFY(m_server.Reset());
        // The reset took the fixture with it, and the call with offset 7 needs it for a normal
        // reply.
        QVERIFY(m_server.AddFixture(CameraListFixture()));
        slow.write(form.mid(3));
        // Waits for the slow call's answer, so that the server is done with it before the log is
        // read.
        QVERIFY(UlvoTestWait::Until([&] { return slow.bytesAvailable() > 0 || slow.waitForReadyRead(50); },
                                    ExchangeTimeoutMs));
        QCOMPARE(Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST", "offset=7").error,
                 QNetworkReply::NoError);
        const QJsonArray calls = m_server.Requests(CameraApi, "List");
        QCOMPARE(calls.size(), 1);
        // Neither offset 5, begun before the reset and completed after it, nor offset 6, answered
        // before it, may be listed.
        QCOMPARE(calls.at(0).toObject().value("params").toObject().value("offset").toInt(), 7);
    }

    void FixtureEntriesReplaceAndPreferExactVersion()
    {
        // Stands beside the fixture without a version. Version 9 has to find this exact entry,
        // while version 8 falls back to the general one.
        QVERIFY(m_server.AddFixture({{"api", CameraApi},
                                     {"method", "List"},
                                     {"version", 9},
                                     {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"v", 9}}}}}}));
        const Exchange v9 = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 9), "POST");
        const Exchange v8 = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
        QCOMPARE(v9.Json().value("data").toObject().value("v").toInt(), 9);
        QCOMPARE(v8.Json().value("data").toObject().value("total").toInt(), 3);

        // Has the same api and method and again no version, so it takes the place of the first
        // fixture and the total goes from 3 to 4.
        QJsonObject replaced = CameraListFixture();
        replaced.insert("reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 4}}}});
        QVERIFY(m_server.AddFixture(replaced));
        const Exchange again = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
        QCOMPARE(again.Json().value("data").toObject().value("total").toInt(), 4);
    }

    void BadControlInputIsRefused_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QJsonObject>("body");

        QTest::newRow("fixture with a text version") << "fixture" << QJsonObject{{"api", CameraApi}, {"version", "8"}};
        // A reply and a handler are two sources for one answer, so an entry may not have both.
        QTest::newRow("fixture with reply and handler")
            << "fixture" << QJsonObject{{"reply", QJsonObject()}, {"handler", "echo"}};
        // The known field is delay_ms. Refusing other names makes a misspelt rule fail at once
        // instead of doing nothing.
        QTest::newRow("script with an unknown field") << "script" << QJsonObject{{"delay", 5}};
        QTest::newRow("script with a negative count") << "script" << QJsonObject{{"count", -1}};
        QTest::newRow("script with a status that is no number") << "script" << QJsonObject{{"http_status", "500"}};
        QTest::newRow("script with a hold that is no name") << "script" << QJsonObject{{"hold", 1}};
        // A late call can't be combined with another action such as a delay.
        QTest::newRow("script with a late call and another action")
            << "script" << QJsonObject{{"late", "road"}, {"delay_ms", 5}};
        QTest::newRow("release without a name") << "release" << QJsonObject();
        QTest::newRow("control that does not exist") << "nothing" << QJsonObject();
    }

    void BadControlInputIsRefused()
    {
        QFETCH(QString, control);
        QFETCH(QJsonObject, body);
        // A refused control comes back as a null value, with the reason left in ErrorText().
        QVERIFY(m_server.Control(control, body).isNull());
        QVERIFY(QByteArray(m_server.ErrorText()).contains("failed"));
        // The server goes on answering.
        const Exchange ex = Send(m_manager, EntryRequest(m_server, CameraApi, "List", 8), "POST");
        // The total is still 3, so a refused fixture has not displaced the camera list.
        QCOMPARE(ex.Json().value("data").toObject().value("total").toInt(), 3);
    }

    void HttpsNeedsTheServerCertificate_data()
    {
        QTest::addColumn<bool>("trustServer");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        QTest::newRow("trusted with the server's certificate") << true << QNetworkReply::NoError;
        QTest::newRow("refused without it") << false << QNetworkReply::SslHandshakeFailedError;
    }

    void HttpsNeedsTheServerCertificate()
    {
        QFETCH(bool, trustServer);
        QFETCH(QNetworkReply::NetworkError, error);

        // A server of its own for each row, as the shared one speaks plain HTTP.
        UlvoTestServer server(UlvoTestServer::Scheme::Https);
        QVERIFY2(server.Start(), server.ErrorText());
        QVERIFY(server.BaseUrl().startsWith("https://127.0.0.1:"));
        const QByteArray pem = server.CertificatePem();
        const QList<QSslCertificate> certs = QSslCertificate::fromData(pem, QSsl::Pem);
        QCOMPARE(certs.size(), 1);
        // The certificate has to name the host used in the base URL, or the client would refuse it
        // even when it is trusted.
        QCOMPARE(certs.first().subjectInfo(QSslCertificate::CommonName), QStringList{"127.0.0.1"});

        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(QUrl(server.BaseUrl() + "/webman/pingpong.cgi"));
        // In the other row the request keeps the default authorities, which don't know this
        // certificate. Send() ignores no TLS errors, so the handshake ends the request.
        if (trustServer)
            request = TrustingOnly(request, pem);
        const Exchange ex = Send(manager, request, "POST");
        QCOMPARE(ex.error, error);
        if (trustServer) {
            // The certificate the client met in the handshake has to be the one the server hands
            // out as PEM.
            QCOMPARE(ex.peer, certs.first());
            QCOMPARE(server.Requests(QString(), QString(), "/webman/pingpong.cgi").size(), 1);
        }
    }

    void CertificateSwapReachesTheNextConnection()
    {
        UlvoTestServer server(UlvoTestServer::Scheme::Https);
        QVERIFY2(server.Start(), server.ErrorText());
        const QByteArray oldPem = server.CertificatePem();
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        // Carries no TLS settings itself; each use below adds the one certificate it is to trust.
        const QNetworkRequest probe(QUrl(server.BaseUrl() + "/webman/pingpong.cgi"));

        // Shows that the old certificate works, and leaves this manager with a connection it could
        // reuse after the swap.
        const Exchange before = Send(manager, TrustingOnly(probe, oldPem), "POST");
        QCOMPARE(before.error, QNetworkReply::NoError);

        QVERIFY2(server.SwapCertificate(), server.ErrorText());
        const QByteArray newPem = server.CertificatePem();
        QVERIFY(!newPem.isEmpty());
        QVERIFY(newPem != oldPem);

        // The same client, trusting only the old certificate, must not slip through
        // on its kept-alive connection.
        const Exchange stale = Send(manager, TrustingOnly(probe, oldPem), "POST");
        // A handshake error proves that a new handshake took place: the old connection would
        // simply have carried the request.
        QCOMPARE(stale.error, QNetworkReply::SslHandshakeFailedError);

        // A new manager has no earlier connection to fall back on, so success here depends on the
        // new certificate alone.
        QNetworkAccessManager fresh;
        fresh.setProxy(QNetworkProxy::NoProxy);
        const Exchange after = Send(fresh, TrustingOnly(probe, newPem), "POST");
        QCOMPARE(after.error, QNetworkReply::NoError);
        // value(0) gives a null certificate for an empty list, so a bad PEM fails the comparison
        // instead of crashing.
        QCOMPARE(after.peer, QSslCertificate::fromData(newPem, QSsl::Pem).value(0));
    }

    void SwapWithoutTlsIsRefused()
    {
        // The shared server runs without TLS and has no certificate to swap. The message has to
        // name the option that would give it one.
        QVERIFY(!m_server.SwapCertificate());
        QVERIFY(QByteArray(m_server.ErrorText()).contains("--https"));
    }
};

// Qt's network classes need an application object and its event loop but no window system, so the
// tests run without a display.
QTEST_GUILESS_MAIN(TestServer)
#include "TestServer.moc"
