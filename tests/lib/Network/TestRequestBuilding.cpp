// How a call becomes a URL and a body: pure builders first, then what the test
// server actually received from the network thread, byte for byte.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkHandler.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"

#include <QHttpMultiPart>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>

namespace {
Json::Value ParseJson(const char* text)
{
    Json::Value value;
    Json::Reader reader;
    reader.parse(text, text + strlen(text), value, false);
    return value;
}

// Percent-encoding of the compact JSON of {"api":"ULVO.Test.Echo","method":"Get","version":2}.
const char* const kInnerCallItem =
    "%7B%22api%22%3A%22ULVO.Test.Echo%22%2C%22method%22%3A%22Get%22%2C%22version%22%3A2%7D";
}

// Takes the raw reply of a plain GET. The body is read inside the callback and stored before Count
// rises, so a test polling Count finds it complete and has no need of the reply object later.
class RawReplyReader : public QObject
{
    Q_OBJECT
public:
    void Read(QNetworkReply* reply, DestructiblePtr)
    {
        Body = reply->readAll();
        ++Count;
    }
    QByteArray Body;
    int Count = 0;
};

// There is no slot that runs before each test here. A test that talks to the server calls Reset
// and LoginTo itself, and the login record set by one test stays until another replaces it, so a
// new test must set the login it needs.
class TestRequestBuilding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void UrlEncodedBody_data();
    void UrlEncodedBody();
    void WebApiBody_data();
    void WebApiBody();
    void CredentialsMasked();
    void WebApiUrl_data();
    void WebApiUrl();
    void NetworkRequestCookie_data();
    void NetworkRequestCookie();
    void SentBytes_data();
    void SentBytes();
    void RedirectExtraItems_data();
    void RedirectExtraItems();
    void MultipartUpload();
    void PlainGet();
    void RawHeaders();
    void HostileSessionIdNeverReachesTheWire_data();
    void HostileSessionIdNeverReachesTheWire();

private:
    UlvoTestServer Server;
};

void TestRequestBuilding::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

// Each member becomes name=value, where the value is its compact JSON, percent-encoded. That is
// why the string abc arrives as %22abc%22, quotes included, while numbers, booleans and null have
// none.
void TestRequestBuilding::UrlEncodedBody_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("string member keeps its quotes") << QByteArray(R"({"name":"abc"})") << QByteArray("name=%22abc%22");
    // The order is by byte value, not alphabetical: B is 66, _ is 95, a is 97 and b is 98.
    QTest::newRow("names in ascending byte order")
        << QByteArray(R"({"b":1,"a":true,"B":2,"_x":false})") << QByteArray("B=2&_x=false&a=true&b=1");
    QTest::newRow("call members like any other")
        << QByteArray(R"({"version":8,"method":"List","api":"ULVO.Tarnwatch.Camera"})")
        << QByteArray("api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8");
    // The blanks of the input vanish because the value is written anew from the parsed tree, not
    // copied from the text.
    QTest::newRow("object and array as compact json")
        << QByteArray(R"({"o": {"x": [1, 2]}})") << QByteArray("o=%7B%22x%22%3A%5B1%2C2%5D%7D");
    // Letters, digits and - . _ ~ stay. A blank becomes %20 and not a plus sign, and a real plus
    // becomes %2B, so the two can't be confused when the form is decoded.
    QTest::newRow("only unreserved characters stay")
        << QByteArray(R"({"s":"a-b.c_d~e f/g&h=i+j%"})") << QByteArray("s=%22a-b.c_d~e%20f%2Fg%26h%3Di%2Bj%25%22");
    QTest::newRow("null member") << QByteArray(R"({"n":null})") << QByteArray("n=null");
    // A value without named members has nothing to write as name=value, so the empty object, the
    // array and null end in an empty body.
    QTest::newRow("empty object gives nothing") << QByteArray("{}") << QByteArray();
    QTest::newRow("array gives nothing") << QByteArray("[1,2]") << QByteArray();
    QTest::newRow("null gives nothing") << QByteArray("null") << QByteArray();
}

void TestRequestBuilding::UrlEncodedBody()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    QCOMPARE(MakeUrlEncodedBody(ParseJson(json.constData())), expected);
}

// The call's own api, method and version win over members of the same name in the parameters,
// whatever their type. Parameters that are not an object are dropped, and the call still goes out
// with its three members.
void TestRequestBuilding::WebApiBody_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("login server adds the call")
        << 0 << QByteArray(R"({"camId":3})")
        << QByteArray(R"({"api":"ULVO.Test.Echo","camId":3,"method":"Get","version":2})");
    QTest::newRow("call members replaced") << 0 << QByteArray(R"({"api":"x","method":1,"version":"9"})")
                                           << QByteArray(R"({"api":"ULVO.Test.Echo","method":"Get","version":2})");
    QTest::newRow("null params") << 0 << QByteArray("null")
                                 << QByteArray(R"({"api":"ULVO.Test.Echo","method":"Get","version":2})");
    QTest::newRow("array params dropped")
        << 0 << QByteArray("[1]") << QByteArray(R"({"api":"ULVO.Test.Echo","method":"Get","version":2})");
    // The inner call keeps its own version 2 and its parameters inside webAPI, while the outer
    // call has version 1. The server id appears once, as hbId in the outer call.
    QTest::newRow("recording server wrapped in redirect")
        << 7 << QByteArray(R"({"camId":3})")
        << QByteArray(R"({"api":"ULVO.Tarnwatch.CMS","hbId":7,"method":"Redirect","version":1,)"
                      R"("webAPI":{"api":"ULVO.Test.Echo","camId":3,"method":"Get","version":2}})");
}

void TestRequestBuilding::WebApiBody()
{
    QFETCH(int, serverId);
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, expected);
    const Json::Value body = MakeWebApiBody(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Get"), 2, serverId,
                                            ParseJson(params.constData()));
    QCOMPARE(CompactJsonText(body), expected);
}

// The secrets sit at three depths: at the top, inside webAPI and in an object in a list there. The
// one-letter values are searched for with their quotes, since a bare s or k also occurs in member
// names. The user name must survive, which shows that not every value is hidden.
void TestRequestBuilding::CredentialsMasked()
{
    const QByteArray masked = MaskedJsonText(
        ParseJson(R"({"passwd":"p1","user":"u","webAPI":{"password":"p2","_sid":"s","list":[{"key":"k"}]}})"));
    QVERIFY2(!masked.contains("p1") && !masked.contains("p2") && !masked.contains("\"s\"") && !masked.contains("\"k\""),
             masked.constData());
    QVERIFY(masked.contains("\"user\":\"u\""));
}

// The URL puts api, method and version first and the parameters after them in key order, unlike
// the form body, which sorts the call members in with the rest. Inside webAPI the JSON is sorted
// throughout: api, camId, method, name, version.
void TestRequestBuilding::WebApiUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QVariantMap>("outer");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QString>("expected");
    const QVariantMap camParams{{QStringLiteral("camId"), 3}, {QStringLiteral("name"), QStringLiteral("x")}};
    QTest::newRow("login server, params in key order")
        << "127.0.0.1" << 0 << camParams << QVariantMap() << true
        << "http://127.0.0.1:5000/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8"
           "&camId=3&name=%22x%22";
    QTest::newRow("recording server through redirect")
        << "127.0.0.1" << 2 << camParams << QVariantMap() << true
        << "http://127.0.0.1:5000/webapi/entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1"
           "&hbId=2&webAPI=%7B%22api%22%3A%22ULVO.Tarnwatch.Camera%22%2C%22camId%22%3A3%2C%22method%22%3A%22List"
           "%22%2C%22name%22%3A%22x%22%2C%22version%22%3A8%7D";
    // Outer parameters belong to the redirect itself, so they stand between hbId and webAPI and
    // don't appear in the inner call.
    QTest::newRow("outer params before the inner call")
        << "127.0.0.1" << 2 << QVariantMap() << QVariantMap{{QStringLiteral("isImage"), true}} << true
        << "http://127.0.0.1:5000/webapi/entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1"
           "&hbId=2&isImage=true&webAPI=%7B%22api%22%3A%22ULVO.Tarnwatch.Camera%22%2C%22method%22%3A%22List"
           "%22%2C%22version%22%3A8%7D";
    QTest::newRow("bool without quotes")
        << "127.0.0.1" << 0 << QVariantMap{{QStringLiteral("blOn"), false}} << QVariantMap() << true
        << "http://127.0.0.1:5000/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8"
           "&blOn=false";
    QTest::newRow("decoded text")
        << "127.0.0.1" << 0 << QVariantMap() << QVariantMap() << false
        << "http://127.0.0.1:5000/webapi/entry.cgi?api=\"ULVO.Tarnwatch.Camera\"&method=\"List\"&version=8";
    // Without the brackets the colons of the address could not be told from the one before the
    // port.
    QTest::newRow("ipv6 host bracketed")
        << "::1" << 0 << QVariantMap() << QVariantMap() << true
        << "http://[::1]:5000/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8";
}

void TestRequestBuilding::WebApiUrl()
{
    QFETCH(QString, host);
    QFETCH(int, serverId);
    QFETCH(QVariantMap, params);
    QFETCH(QVariantMap, outer);
    QFETCH(bool, encoded);
    QFETCH(QString, expected);
    // The URL takes its host and port from the login record, so the record has to be set before
    // the builder is called. The false at the end goes with the http scheme expected in the rows.
    GlobalStore::GetLoginInfo()->SetLoginData(host, 5000, QStringLiteral("u"), QString(), false);
    const QString url = MakeWebApiUrl(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, serverId,
                                      params, outer, encoded);
    QCOMPARE(url, expected);
    // The decoded form has plain quotes and is compared as text; just the encoded form has to pass
    // as a URL.
    if (encoded)
        QVERIFY(QUrl(url).isValid());
}

void TestRequestBuilding::NetworkRequestCookie_data()
{
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<bool>("sent");
    QTest::newRow("no session") << "" << false;
    // The punctuation of a usual token is accepted, including = and /, which need no quoting in a
    // cookie value.
    QTest::newRow("plain token") << "Ab3-_.~+/=" << true;
    // Qt writes a cookie value as it stands: these would add cookies or headers.
    QTest::newRow("semicolon refused") << "abc; evil=1" << false;
    QTest::newRow("line break refused") << "abc\r\nX-Evil: 1" << false;
    QTest::newRow("blank refused") << "abc def" << false;
    QTest::newRow("too long refused") << QString(257, 'a') << false;
}

// Looks at the finished request object without sending it. A session id that is refused leaves the
// cookie header unset, which reads as an invalid QVariant; the TLS settings and the content type
// must be there in either case.
void TestRequestBuilding::NetworkRequestCookie()
{
    QFETCH(QString, sessionId);
    QFETCH(bool, sent);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("u"), QString(), true);
    login->SetSessionId(sessionId);
    const QNetworkRequest request =
        MakeNetworkRequest(QUrl(QStringLiteral("https://127.0.0.1:5000/")), QStringLiteral("text/plain"), true);
    QCOMPARE(request.sslConfiguration().protocol(), QSsl::TlsV1_2OrLater);
    QCOMPARE(request.sslConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
    QCOMPARE(request.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("text/plain"));
    QCOMPARE(request.header(QNetworkRequest::CookieHeader).isValid(), sent);
    if (!sent)
        return;
    const auto cookies = request.header(QNetworkRequest::CookieHeader).value<QList<QNetworkCookie>>();
    // Exactly one cookie, with the value unchanged: the id is either sent as it was given or not
    // sent, not repaired.
    QCOMPARE(cookies.size(), 1);
    QCOMPARE(cookies.first().name(), QByteArray("id"));
    QCOMPARE(cookies.first().value(), sessionId.toUtf8());
    // With Manual, Qt leaves its cookie jar out of the request, so the id set here is the one
    // cookie that goes out.
    QCOMPARE(request.attribute(QNetworkRequest::CookieLoadControlAttribute).toInt(), int(QNetworkRequest::Manual));
}

// The query names the call and the body repeats it with the parameters, in different orders: api,
// method, version in the query, sorted names in the body. In the nested row the body therefore
// runs api, blOn, f, ids, method, version.
void TestRequestBuilding::SentBytes_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("login server") << 0 << QByteArray(R"({"name":"abc"})")
                                  << QByteArray("api=%22ULVO.Test.Echo%22&method=%22Get%22&version=2")
                                  << QByteArray("api=%22ULVO.Test.Echo%22&method=%22Get%22&name=%22abc%22&version=2");
    QTest::newRow("no params") << 0 << QByteArray("null")
                               << QByteArray("api=%22ULVO.Test.Echo%22&method=%22Get%22&version=2")
                               << QByteArray("api=%22ULVO.Test.Echo%22&method=%22Get%22&version=2");
    // The webAPI item differs between the two: in the query it is the bare inner call, in the body
    // it also has the name parameter. Parameters thus stay out of the query even for a redirected
    // call.
    QTest::newRow("recording server 7 through redirect")
        << 7 << QByteArray(R"({"name":"abc"})")
        << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=7&webAPI=") + kInnerCallItem
        << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&hbId=7&method=%22Redirect%22&version=1&webAPI=%7B%22api%22%3A%22"
                      "ULVO.Test.Echo%22%2C%22method%22%3A%22Get%22%2C%22name%22%3A%22abc%22%2C%22version%22%3A2%7D");
    QTest::newRow("nested values")
        << 0 << QByteArray(R"({"ids":[1,2],"blOn":true,"f":{"a":"b c"}})")
        << QByteArray("api=%22ULVO.Test.Echo%22&method=%22Get%22&version=2")
        << QByteArray("api=%22ULVO.Test.Echo%22&blOn=true&f=%7B%22a%22%3A%22b%20c%22%7D&ids=%5B1%2C2%5D"
                      "&method=%22Get%22&version=2");
}

void TestRequestBuilding::SentBytes()
{
    QFETCH(int, serverId);
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, body);
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-42"));
    ReplyReceiver receiver;
    SendWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Get"), 2, serverId, ParseJson(params.constData()),
               MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QVERIFY(receiver.Calls.first().Ok);
    // The redirected call is recorded under the inner API's name as well, so one lookup serves all
    // rows.
    const QJsonArray records = Server.Requests(QStringLiteral("ULVO.Test.Echo"));
    QCOMPARE(records.size(), 1);
    const QJsonObject record = records.first().toObject();
    QCOMPARE(record.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(record.value("path").toString(), QStringLiteral("/webapi/entry.cgi"));
    // Query and body are percent-encoded and so plain ASCII, which makes the conversion to Latin-1
    // lossless and the comparison one of bytes.
    QCOMPARE(record.value("raw_query").toString().toLatin1(), query);
    QCOMPARE(record.value("raw_body").toString().toLatin1(), body);
    QCOMPARE(record.value("content_type").toString(), QStringLiteral("application/x-www-form-urlencoded"));
    QCOMPARE(record.value("cookies").toObject().value("id").toString(), QStringLiteral("sid-42"));
    // The header is checked besides the parsed cookie to show that nothing else was sent along in
    // it.
    QCOMPARE(record.value("headers").toObject().value("Cookie").toString(), QStringLiteral("id=sid-42"));
}

// The kind 1 stands for an image call and 2 for a file download. Each adds its own flag between
// hbId and webAPI, but just when the call is redirected: the row for server 0 has the plain
// three-item query.
void TestRequestBuilding::RedirectExtraItems_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("image for login server has no item")
        << 1 << 0 << QByteArray("api=%22ULVO.Test.Echo%22&method=%22Get%22&version=2");
    QTest::newRow("image for server 3")
        << 1 << 3
        << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=3&isImage=true&webAPI=") +
               kInnerCallItem;
    QTest::newRow("file for server 5")
        << 2 << 5
        << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=5&isDownloadFile=true"
                      "&webAPI=") +
               kInnerCallItem;
}

void TestRequestBuilding::RedirectExtraItems()
{
    QFETCH(int, kind);
    QFETCH(int, serverId);
    QFETCH(QByteArray, query);
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
    UlvoNetworkHandler handler;
    // Both spies are connected before the send so that no signal is missed. The test waits for
    // SigFinished and expects SigRequestFinished to have come once by then.
    QSignalSpy finished(&handler, &UlvoNetworkHandler::SigFinished);
    QSignalSpy ok(&handler, &UlvoNetworkHandler::SigRequestFinished);
    if (kind == 1)
        handler.SendImageWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Get"), 2, serverId, Json::Value());
    else
        handler.SendDownloadFileWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Get"), 2, serverId,
                                       Json::Value());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(ok.size(), 1);
    const QJsonArray records = Server.Requests(QStringLiteral("ULVO.Test.Echo"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().toObject().value("raw_query").toString().toLatin1(), query);
}

// The body is form data here, so the call itself travels in the query alone, and the camId field
// and the file come as parts.
void TestRequestBuilding::MultipartUpload()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-up"));
    // Lives on the stack and is passed by address, so it has to outlast the upload; the wait for
    // the callback below keeps it in scope until the reply is in.
    QHttpMultiPart multiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"camId\""));
    field.setBody("3");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"map.png\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    file.setBody(QByteArray(5000, 'x'));
    multiPart.append(field);
    multiPart.append(file);

    ReplyReceiver receiver;
    SendWebApiMultipart(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Upload"), 1, 0, &multiPart,
                        MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QVERIFY(receiver.Calls.first().Ok);
    const QJsonObject record = Server.Requests(QStringLiteral("ULVO.Test.Echo")).first().toObject();
    // Compared without a boundary, which Qt makes up anew for each multipart object and a test
    // could not predict.
    QCOMPARE(record.value("content_type").toString(), QStringLiteral("multipart/form-data"));
    QCOMPARE(record.value("raw_query").toString(),
             QStringLiteral("api=%22ULVO.Test.Echo%22&method=%22Upload%22&version=1"));
    QCOMPARE(record.value("form").toObject().value("camId").toString(), QStringLiteral("3"));
    const QJsonArray parts = record.value("multipart").toArray();
    // The parts arrive in the order they were appended, so index 1 is the file. Its size of 5000
    // shows that the content came through whole.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(1).toObject().value("filename").toString(), QStringLiteral("map.png"));
    QCOMPARE(parts.at(1).toObject().value("size").toInt(), 5000);
    QCOMPARE(record.value("cookies").toObject().value("id").toString(), QStringLiteral("sid-up"));
}

// A GET built by hand still carries the session cookie when it goes through MakeNetworkRequest.
// The URL is sent as written here, so its api value has no quotes, unlike the URLs the call
// builder makes.
void TestRequestBuilding::PlainGet()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-get"));
    const QUrl url(Server.BaseUrl() + QStringLiteral("/webapi/entry.cgi?api=ULVO.Test.Echo&method=Image&version=1"));
    RawReplyReader reader;
    SendGet(MakeNetworkRequest(url, QString(), true), DestructiblePtr(),
            MakeSimpleCallback(&reader, &RawReplyReader::Read));
    QTRY_COMPARE_WITH_TIMEOUT(reader.Count, 1, 10000);
    // The server answers this API with its record of the request, so finding raw_query shows that
    // the body itself reached the reader.
    QVERIFY(reader.Body.contains("raw_query"));
    const QJsonObject record = Server.Requests(QStringLiteral("ULVO.Test.Echo")).first().toObject();
    QCOMPARE(record.value("method").toString(), QStringLiteral("GET"));
    QCOMPARE(record.value("cookies").toObject().value("id").toString(), QStringLiteral("sid-get"));
}

// Sends three requests from one handler to show how long a raw header lasts: the form call carries
// it, the multipart call does not although it is still set, and after ClearRawHeaders a form call
// goes without it.
void TestRequestBuilding::RawHeaders()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
    UlvoNetworkHandler handler;
    QSignalSpy finished(&handler, &UlvoNetworkHandler::SigFinished);
    handler.AddRawHeader("X-Range-Test", "bytes=0-");
    handler.SendWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Post"), 1, 0, Json::Value(), {}, {});
    // Each request is waited for before the next is sent, so the server's records stand in sending
    // order and can be read by index. The spy keeps its signals, so the expected count rises from
    // 1 to 3.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QHttpMultiPart multiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"a\""));
    field.setBody("1");
    multiPart.append(field);
    handler.SendWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Upload"), 1, 0, Json::Value(), {}, {},
                       &multiPart);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    handler.ClearRawHeaders();
    handler.SendWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Post"), 1, 0, Json::Value(), {}, {});
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 10000);
    const QJsonArray records = Server.Requests(QStringLiteral("ULVO.Test.Echo"));
    QCOMPARE(records.size(), 3);
    // A header that was not sent reads as an empty string, which equals the QString() expected for
    // the last two requests.
    auto header = [&](int i) {
        return records.at(i).toObject().value("headers").toObject().value("X-Range-Test").toString();
    };
    QCOMPARE(header(0), QStringLiteral("bytes=0-"));
    QCOMPARE(header(1), QString());
    QCOMPARE(header(2), QString());
}

// Written out unchanged, the first id would end the cookie line and start a header of its own, and
// the second would add a cookie named injected.
void TestRequestBuilding::HostileSessionIdNeverReachesTheWire_data()
{
    QTest::addColumn<QString>("sessionId");
    QTest::newRow("line break adds a header") << "s1\r\nX-Injected: 1";
    QTest::newRow("semicolon adds a cookie") << "s1; injected=1";
}

// However a session id got into the login record, a web-API call and a plain GET go
// out without it rather than with a header or cookie built from it.
void TestRequestBuilding::HostileSessionIdNeverReachesTheWire()
{
    QFETCH(QString, sessionId);
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server, sessionId);
    ReplyReceiver receiver;
    SendWebApi(QStringLiteral("ULVO.Test.Echo"), QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    // The GET is sent while the call may still be running, since the two take different ways into
    // the network code and each must drop the id by itself.
    RawReplyReader reader;
    const QUrl url(Server.BaseUrl() + QStringLiteral("/webapi/entry.cgi?api=ULVO.Test.Echo&method=Image&version=1"));
    SendGet(MakeNetworkRequest(url, QString(), true), DestructiblePtr(),
            MakeSimpleCallback(&reader, &RawReplyReader::Read));
    // Both replies are waited for before the records are fetched, as either request may reach the
    // server first. For the same reason the loop makes equal checks on both and doesn't go by
    // position.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(reader.Count, 1, 10000);
    const QJsonArray records = Server.Requests(QStringLiteral("ULVO.Test.Echo"));
    QCOMPARE(records.size(), 2);
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        QVERIFY(!record.value("headers").toObject().contains("X-Injected"));
        QVERIFY(!record.value("cookies").toObject().contains("injected"));
        // The whole cookie must be absent, not just the added part: an id shortened to s1 would
        // fail here.
        QVERIFY(!record.value("headers").toObject().contains("Cookie"));
    }
}

int RunRequestBuildingTests(int argc, char** argv)
{
    TestRequestBuilding test;
    return RunTestObject(&test, argc, argv);
}

#include "TestRequestBuilding.moc"
