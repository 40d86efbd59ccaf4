// The web-API address helpers: query items, path-and-query texts, schemes, and the
// readers of error lists and forwarded replies; then what the test server reads
// from the texts they build.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
using NetworkTestSupport::ParseJson;

const QString kUrlApi = QStringLiteral("ULVO.Tarnwatch.Camera");
const QString kMethod = QStringLiteral("List");
constexpr int kVersion = 8;
// Every character a query treats specially, and a non-ASCII letter. (A text value
// is only put between quotes, not escaped, so a quote inside would not survive
// the server's JSON reading.)
const QString kAwkwardText = QStringLiteral("a%b+c&d=e f#g;h\u00e9/?");

QStringList DecodedItems(const QUrlQuery& query)
{
    QStringList items;
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        items << item.first + QLatin1Char('=') + item.second;
    return items;
}

QString Compact(const Json::Value& value)
{
    return QString::fromUtf8(CompactJsonText(value));
}

class RawReader : public QObject
{
    Q_OBJECT
public:
    void Read(QNetworkReply*, DestructiblePtr) { ++Count; }
    int Count = 0;
};
}

class TestWebApiUrlHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void QueryItems_data();
    void QueryItems();
    void AddedParams_data();
    void AddedParams();
    void PathAndQuery_data();
    void PathAndQuery();
    void PathAndQueryOnTheWire_data();
    void PathAndQueryOnTheWire();
    void ServerScheme_data();
    void ServerScheme();
    void WebApiErrors_data();
    void WebApiErrors();
    void ErrorListOfARealReply();
    void UnwrapRedirect_data();
    void UnwrapRedirect();

private:
    UlvoTestServer Server;
};

void TestWebApiUrlHelpers::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestWebApiUrlHelpers::init()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server, QStringLiteral("sid-url"));
}

void TestWebApiUrlHelpers::cleanup()
{
    SetRecServerAddressLookup({});
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestWebApiUrlHelpers::QueryItems_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QVariantMap>("outer");
    QTest::addColumn<QStringList>("items");
    const QVariantMap camParams{{QStringLiteral("name"), QStringLiteral("x")}, {QStringLiteral("camId"), 3}};
    QTest::newRow("call first, then params in key order")
        << 0 << false << camParams << QVariantMap()
        << QStringList{R"(api="ULVO.Tarnwatch.Camera")", R"(method="List")", "version=8", "camId=3", R"(name="x")"};
    QTest::newRow("bool and real unquoted")
        << 0 << false << QVariantMap{{QStringLiteral("blOn"), true}, {QStringLiteral("ratio"), 1.5}} << QVariantMap()
        << QStringList{R"(api="ULVO.Tarnwatch.Camera")", R"(method="List")", "version=8", "blOn=true", "ratio=1.5"};
    QTest::newRow("awkward text arrives whole")
        << 0 << false << QVariantMap{{QStringLiteral("q"), kAwkwardText}} << QVariantMap()
        << QStringList{R"(api="ULVO.Tarnwatch.Camera")", R"(method="List")", "version=8", "q=\"" + kAwkwardText + "\""};
    QTest::newRow("no wrap keeps a server id out")
        << 5 << false << QVariantMap() << QVariantMap()
        << QStringList{R"(api="ULVO.Tarnwatch.Camera")", R"(method="List")", "version=8"};
    QTest::newRow("wrapped: redirect, hbId, outer params, inner call")
        << 2 << true << camParams << QVariantMap{{QStringLiteral("isImage"), true}}
        << QStringList{R"(api="ULVO.Tarnwatch.CMS")",
                       R"(method="Redirect")",
                       "version=1",
                       "hbId=2",
                       "isImage=true",
                       R"(webAPI={"api":"ULVO.Tarnwatch.Camera","camId":3,"method":"List","name":"x","version":8})"};
    QTest::newRow("wrapped call members replace the params' own")
        << 4 << true
        << QVariantMap{{QStringLiteral("api"), QStringLiteral("Other")},
                       {QStringLiteral("version"), QStringLiteral("9")}}
        << QVariantMap()
        << QStringList{R"(api="ULVO.Tarnwatch.CMS")", R"(method="Redirect")", "version=1", "hbId=4",
                       R"(webAPI={"api":"ULVO.Tarnwatch.Camera","method":"List","version":8})"};
}

void TestWebApiUrlHelpers::QueryItems()
{
    QFETCH(int, serverId);
    QFETCH(bool, wrap);
    QFETCH(QVariantMap, params);
    QFETCH(QVariantMap, outer);
    QFETCH(QStringList, items);
    const QUrlQuery query = MakeWebApiQuery(kUrlApi, kMethod, kVersion, serverId, params, wrap, outer);
    QCOMPARE(DecodedItems(query), items);
}

void TestWebApiUrlHelpers::AddedParams_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("nothing to add") << QVariantMap() << QStringList{"first=1"};
    QTest::newRow("text quoted, number and bool plain") << QVariantMap{{QStringLiteral("n"), 7},
                                                                       {QStringLiteral("t"), QStringLiteral("v")},
                                                                       {QStringLiteral("b"), false}}
                                                        << QStringList{"first=1", "b=false", "n=7", R"(t="v")"};
    QTest::newRow("percent and plus stay themselves")
        << QVariantMap{{QStringLiteral("t"), QStringLiteral("50%+1")}} << QStringList{"first=1", R"(t="50%+1")"};
    QTest::newRow("empty text is two quotes")
        << QVariantMap{{QStringLiteral("t"), QString()}} << QStringList{"first=1", R"(t="")"};
}

void TestWebApiUrlHelpers::AddedParams()
{
    QFETCH(QVariantMap, params);
    QFETCH(QStringList, items);
    QUrlQuery query(QStringLiteral("first=1"));
    AddWebApiParams(params, query);
    QCOMPARE(DecodedItems(query), items);
}

void TestWebApiUrlHelpers::PathAndQuery_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QString>("expected");
    QTest::newRow("login server, encoded")
        << 0 << true
        << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Camera%22&method=%22List%22&version=8&camId=3&name=%22a%20b%22";
    QTest::newRow("login server, decoded")
        << 0 << false << R"(/webapi/entry.cgi?api="ULVO.Tarnwatch.Camera"&method="List"&version=8&camId=3&name="a b")";
    QTest::newRow("recording server wrapped, outer params first")
        << 3 << true
        << "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&method=%22Redirect%22&version=1&hbId=3&isImage=true"
           "&webAPI=%7B%22api%22%3A%22ULVO.Tarnwatch.Camera%22%2C%22camId%22%3A3%2C%22method%22%3A%22List%22%2C"
           "%22name%22%3A%22a%20b%22%2C%22version%22%3A8%7D";
    QTest::newRow("recording server wrapped, decoded")
        << 3 << false
        << R"(/webapi/entry.cgi?api="ULVO.Tarnwatch.CMS"&method="Redirect"&version=1&hbId=3&isImage=true)"
           R"(&webAPI={"api":"ULVO.Tarnwatch.Camera","camId":3,"method":"List","name":"a b","version":8})";
}

void TestWebApiUrlHelpers::PathAndQuery()
{
    QFETCH(int, serverId);
    QFETCH(bool, encoded);
    QFETCH(QString, expected);
    const QVariantMap params{{QStringLiteral("camId"), 3}, {QStringLiteral("name"), QStringLiteral("a b")}};
    const QVariantMap outer{{QStringLiteral("isImage"), true}};
    // Outer params only ever reach a wrapped call.
    QCOMPARE(MakePathAndQuery(kUrlApi, kMethod, kVersion, serverId, params, outer, encoded), expected);
}

void TestWebApiUrlHelpers::PathAndQueryOnTheWire_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QString>("text");
    QTest::newRow("login server, plain text") << 0 << QStringLiteral("cam one");
    QTest::newRow("login server, awkward text") << 0 << kAwkwardText;
    QTest::newRow("recording server, awkward text") << 6 << kAwkwardText;
}

void TestWebApiUrlHelpers::PathAndQueryOnTheWire()
{
    QFETCH(int, serverId);
    QFETCH(QString, text);
    const QVariantMap params{{QStringLiteral("camId"), 3}, {QStringLiteral("name"), text}};
    const QString path = MakePathAndQuery(kUrlApi, kMethod, kVersion, serverId, params, QVariantMap(), true);
    RawReader reader;
    SendGet(MakeNetworkRequest(QUrl(Server.BaseUrl() + path), QString(), true), {},
            MakeSimpleCallback(&reader, &RawReader::Read));
    QTRY_COMPARE_WITH_TIMEOUT(reader.Count, 1, 10000);

    const QJsonArray records = Server.Requests(kUrlApi);
    QCOMPARE(records.size(), 1);
    const QJsonObject record = records.first().toObject();
    QCOMPARE(record.value("cookies").toObject().value("id").toString(), QStringLiteral("sid-url"));
    const QJsonObject call = serverId == 0 ? record : record.value("inner").toObject();
    QCOMPARE(call.value("api").toString(), kUrlApi);
    QCOMPARE(call.value("api_method").toString(), kMethod);
    QCOMPARE(call.value("version").toInt(), kVersion);
    const QJsonObject received = call.value("params").toObject();
    QCOMPARE(received.value("name").toString(), text);
    QCOMPARE(received.value("camId").toInt(), 3);
    if (serverId != 0)
        QCOMPARE(call.value("hbId").toInt(), serverId);
}

void TestWebApiUrlHelpers::ServerScheme_data()
{
    QTest::addColumn<bool>("loginHttps");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("login over http") << false << 0 << "http";
    QTest::newRow("login over https") << true << 0 << "https";
    QTest::newRow("recording server over https behind an http login") << false << 4 << "https";
    QTest::newRow("recording server over http behind an https login") << true << 5 << "http";
    QTest::newRow("unknown server takes the login's") << true << 9 << "https";
}

void TestWebApiUrlHelpers::ServerScheme()
{
    QFETCH(bool, loginHttps);
    QFETCH(int, serverId);
    QFETCH(QString, scheme);
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("u"), QString(),
                                              loginHttps);
    SetRecServerAddressLookup([](int id, WebApiServerAddress& address) {
        if (id != 4 && id != 5)
            return false;
        address.Host = QStringLiteral("127.0.0.1");
        address.Port = 6000 + id;
        address.Https = id == 4;
        return true;
    });
    QCOMPARE(GetServerScheme(serverId), scheme);
}

void TestWebApiUrlHelpers::WebApiErrors_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("has");
    QTest::addColumn<QString>("errors");
    QTest::newRow("error list")
        << QByteArray(R"({"success":false,"error":{"code":400,"errors":[{"name":"cam1","code":401}]}})") << true
        << R"([{"code":401,"name":"cam1"}])";
    QTest::newRow("error without list") << QByteArray(R"({"success":false,"error":{"code":105}})") << false << "null";
    QTest::newRow("null list still a member") << QByteArray(R"({"error":{"errors":null}})") << true << "null";
    QTest::newRow("list that is no array kept as it is")
        << QByteArray(R"({"error":{"errors":{"a":1}}})") << true << R"({"a":1})";
    QTest::newRow("error that is no object") << QByteArray(R"({"error":"errors"})") << false << "null";
    QTest::newRow("list beside the error") << QByteArray(R"({"error":{},"errors":[1]})") << false << "null";
    QTest::newRow("reply that is an array") << QByteArray(R"([{"error":{"errors":[1]}}])") << false << "null";
    QTest::newRow("no reply") << QByteArray("null") << false << "null";
}

void TestWebApiUrlHelpers::WebApiErrors()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, has);
    QFETCH(QString, errors);
    const Json::Value value = ParseJson(reply);
    QCOMPARE(HasWebApiErrors(value), has);
    QCOMPARE(Compact(GetWebApiErrors(value)), errors);
}

void TestWebApiUrlHelpers::ErrorListOfARealReply()
{
    // A failed call hands its callback the whole reply, which the error readers take.
    const QJsonObject error{{"code", 400}, {"errors", QJsonArray{QJsonObject{{"id", 7}, {"code", 117}}}}};
    QVERIFY(Server.AddFixture(
        {{"api", kUrlApi}, {"method", kMethod}, {"reply", QJsonObject{{"success", false}, {"error", error}}}}));
    ReplyReceiver receiver;
    SendWebApi(kUrlApi, kMethod, kVersion, 3, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QVERIFY(!receiver.Calls.first().Ok);
    QVERIFY(HasWebApiErrors(receiver.Calls.first().Data));
    QCOMPARE(Compact(GetWebApiErrors(receiver.Calls.first().Data)), QStringLiteral(R"([{"code":117,"id":7}])"));
}

void TestWebApiUrlHelpers::UnwrapRedirect_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("unwrapped");
    QTest::newRow("forwarded reply") << QByteArray(R"({"webAPI":{"total":2},"hbId":3})") << R"({"total":2})";
    QTest::newRow("direct reply unchanged") << QByteArray(R"({"total":2})") << R"({"total":2})";
    QTest::newRow("null inner reply") << QByteArray(R"({"webAPI":null})") << "null";
    QTest::newRow("inner reply that is an array") << QByteArray(R"({"webAPI":[1,2]})") << "[1,2]";
    QTest::newRow("array data unchanged") << QByteArray(R"([{"webAPI":1}])") << R"([{"webAPI":1}])";
    QTest::newRow("no data") << QByteArray("null") << "null";
}

void TestWebApiUrlHelpers::UnwrapRedirect()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, unwrapped);
    QCOMPARE(Compact(UnwrapRedirectData(ParseJson(data))), unwrapped);
}

int RunWebApiUrlHelperTests(int argc, char** argv)
{
    TestWebApiUrlHelpers test;
    return RunTestObject(&test, argc, argv);
}

#include "TestWebApiUrlHelpers.moc"
