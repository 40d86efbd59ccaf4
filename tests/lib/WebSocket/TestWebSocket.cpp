// The push channel: notice kinds and their order, the socket of a login, and the
// long-polling fallback that takes over when the socket is gone.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "tests/lib/Network/NetworkTestSupport.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/WebApiSend.h"
#include "lib/WebSocket/WebSocketHandler.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {
using NetworkTestSupport::LoginTo;
using NetworkTestSupport::ParseJson;

const QString kTaskQueue = QStringLiteral("ULVO.Tarnwatch.TaskQueue");
const QString kPushPath = QStringLiteral("/tq_message_task/");

// Kinds and compact data of the notices a spy saw.
QList<int> Kinds(const QSignalSpy& spy)
{
    QList<int> kinds;
    for (const QVariantList& args : spy)
        kinds.append(args.at(0).toInt());
    return kinds;
}
}

class TestWebSocket : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void MsgCmdByName_data();
    void MsgCmdByName();
    void MessageOrder_data();
    void MessageOrder();
    void LongPollingOrder_data();
    void LongPollingOrder();
    void LongPollingListHandedOverInSlices_data();
    void LongPollingListHandedOverInSlices();
    void FailingSubscriberLosesOneNotice();
    void PushUrl_data();
    void PushUrl();
    void SocketDeliversFrames();
    void SocketTakesAPacedStorm();
    void ServerCloseFallsBackToPolling();
    void RefusedSocketFallsBack();
    void StalledHandshakeFallsBack();
    void OversizedMessageFallsBack();
    void MessageListPastTheDefaultBoundIsDropped();
    void DroppedMessageLogNamesTheBoundPassed_data();
    void DroppedMessageLogNamesTheBoundPassed();
    void LongPollingTakesMoreNoticesThanTheDefaultBound();
    void PushTextsHeldToTheCut_data();
    void PushTextsHeldToTheCut();
    void SilentSocketFallsBack();
    void StalledLongPollIsAskedAgain();
    void DisconnectLeavesNothingRunning();
    void SecureSocket();

private:
    bool WaitForSockets(UlvoTestServer& server, int count);
    int LongPollingCount(UlvoTestServer& server)
    {
        return server.Requests(kTaskQueue, QStringLiteral("LongPolling")).size();
    }

    UlvoTestServer Server;
};

void TestWebSocket::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestWebSocket::cleanup()
{
    WebSocketNotifier::Instance()->Disconnect();
    QTest::qWait(50);
}

bool TestWebSocket::WaitForSockets(UlvoTestServer& server, int count)
{
    // An empty frame carries no notice: polling with it is harmless.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const QJsonValue reply = server.Control(QStringLiteral("push"), QJsonObject{{"text", "{}"}});
        if (reply.toObject().value("sockets").toInt() == count)
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TestWebSocket::MsgCmdByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cmd");
    QTest::newRow("empty name") << QString() << -1;
    QTest::newRow("unknown") << "unknown" << 0;
    QTest::newRow("name not listed") << "somethingNew" << 0;
    QTest::newRow("case matters") << "CamUpdate" << 0;
    QTest::newRow("taskqueueUpdate") << "taskqueueUpdate" << 1;
    QTest::newRow("camUpdate") << "camUpdate" << 5;
    QTest::newRow("POSUpdate") << "POSUpdate" << 17;
    QTest::newRow("iomodLogUpdate") << "iomodLogUpdate" << 21;
    QTest::newRow("getClientConnCnt") << "getClientConnCnt" << 23;
    QTest::newRow("LongPolling") << "LongPolling" << 24;
    QTest::newRow("reloadCamCap") << "reloadCamCap" << 25;
}

void TestWebSocket::MsgCmdByName()
{
    QFETCH(QString, name);
    QFETCH(int, cmd);
    QCOMPARE(int(WebSocketNotifier::ToMsgCmd(name)), cmd);
}

void TestWebSocket::MessageOrder_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QByteArray>("firstData");
    QTest::newRow("two notices in name order") << QByteArray(R"({"layoutUpdate":{"id":2},"camUpdate":{"id":1}})")
                                               << QList<int>{5, 10} << QByteArray(R"({"id":1})");
    QTest::newRow("upper case sorts first")
        << QByteArray(R"({"camUpdate":1,"POSUpdate":2})") << QList<int>{17, 5} << QByteArray("2");
    QTest::newRow("unknown name") << QByteArray(R"({"brandNew":1})") << QList<int>{0} << QByteArray("1");
    QTest::newRow("empty name") << QByteArray(R"({"":[3]})") << QList<int>{-1} << QByteArray("[3]");
    QTest::newRow("long polling kind") << QByteArray(R"({"LongPolling":null})") << QList<int>{24} << QByteArray("null");
    QTest::newRow("empty object") << QByteArray("{}") << QList<int>{} << QByteArray();
    QTest::newRow("array root") << QByteArray(R"([{"camUpdate":1}])") << QList<int>{} << QByteArray();
}

void TestWebSocket::MessageOrder()
{
    QFETCH(QByteArray, frame);
    QFETCH(QList<int>, kinds);
    QFETCH(QByteArray, firstData);
    QSignalSpy spy(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    WebSocketNotifier::Instance()->DispatchMessage(ParseJson(frame));
    QCOMPARE(Kinds(spy), kinds);
    if (!kinds.isEmpty()) {
        const Json::Value data = spy.first().at(1).value<Json::Value>();
        std::string text = Json::FastWriter().write(data);
        text.erase(text.find_last_not_of('\n') + 1);
        QCOMPARE(QByteArray::fromStdString(text), firstData);
    }
}

void TestWebSocket::LongPollingOrder_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("objects in array order") << QByteArray(R"([{"logUpdate":1},{"camUpdate":2}])") << QList<int>{15, 5};
    QTest::newRow("members of one object in name order")
        << QByteArray(R"([{"logUpdate":1,"camUpdate":2}])") << QList<int>{5, 15};
    QTest::newRow("entries that are no objects skipped") << QByteArray(R"([3,{"hbUpdate":1},"x"])") << QList<int>{12};
    QTest::newRow("no array") << QByteArray(R"({"camUpdate":1})") << QList<int>{};
    QTest::newRow("null") << QByteArray("null") << QList<int>{};
}

void TestWebSocket::LongPollingOrder()
{
    QFETCH(QByteArray, list);
    QFETCH(QList<int>, kinds);
    QSignalSpy spy(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    WebSocketNotifier::Instance()->DispatchLongPollingData(ParseJson(list));
    QCOMPARE(Kinds(spy), kinds);
}

void TestWebSocket::LongPollingListHandedOverInSlices_data()
{
    // Whether the session ends while the list is still being handed over.
    QTest::addColumn<bool>("disconnect");
    QTest::newRow("every notice, in order, the loop turning between slices") << false;
    QTest::newRow("what is left is dropped at the session's end") << true;
}

void TestWebSocket::LongPollingListHandedOverInSlices()
{
    QFETCH(bool, disconnect);
    // A reply of many notices, each of which costs its subscriber 2 ms: handed over in one
    // go they would hold the loop for a second.
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 500; ++i)
        list.append(Json::Value(Json::objectValue))["logUpdate"] = i;
    QList<int> heard;
    QObject context;
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, &context,
            [&heard](WEBSOCKET_MSG_CMD, const Json::Value& data) {
                heard.append(data.asInt());
                QThread::msleep(2);
            });
    int turns = 0;
    QTimer turning;
    connect(&turning, &QTimer::timeout, &context, [&turns] { ++turns; });
    turning.start(0);
    WebSocketNotifier::Instance()->DispatchLongPollingData(list);
    // The first slice at once, the rest later.
    QVERIFY(!heard.isEmpty());
    QVERIFY2(heard.size() < 500, qPrintable(QString::number(heard.size())));
    QCOMPARE(WebSocketNotifier::Instance()->PendingLongPollingObjects(), 500 - heard.size());
    if (disconnect) {
        const int before = heard.size();
        WebSocketNotifier::Instance()->Disconnect();
        QTest::qWait(100);
        QCOMPARE(heard.size(), before);
        QCOMPARE(WebSocketNotifier::Instance()->PendingLongPollingObjects(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 500, 10000);
    QList<int> order;
    for (int i = 0; i < 500; ++i)
        order.append(i);
    QCOMPARE(heard, order);
    // A slice is about kLongPollingSliceMs of notices: the loop turned between many of them.
    QVERIFY2(turns >= 500 * 2 / WebSocketNotifier::kLongPollingSliceMs / 4, qPrintable(QString::number(turns)));
}

void TestWebSocket::FailingSubscriberLosesOneNotice()
{
    QList<int> converted;
    auto connection =
        connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
                [&converted](WEBSOCKET_MSG_CMD, const Json::Value& data) { converted.append(data["id"].asInt()); });
    WebSocketNotifier::Instance()->DispatchMessage(
        ParseJson(R"({"camUpdate":{"id":"not a number"},"layoutUpdate":{"id":"7"}})"));
    disconnect(connection);
    QCOMPARE(converted, QList<int>{7});
}

void TestWebSocket::PushUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain http") << "10.0.0.5" << false << "ws://10.0.0.5:5000/tq_message_task/";
    QTest::newRow("https") << "nvr.example" << true << "wss://nvr.example:5000/tq_message_task/";
    QTest::newRow("ipv6 host bracketed") << "fe80::1" << false << "ws://[fe80::1]:5000/tq_message_task/";
}

void TestWebSocket::PushUrl()
{
    QFETCH(QString, host);
    QFETCH(bool, https);
    QFETCH(QString, url);
    GlobalStore::GetLoginInfo()->SetLoginData(host, 5000, QStringLiteral("u"), QString(), https);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("sid-url"));
    QCOMPARE(WebSocketHandler::MakePushUrl().toString(), url);
    const QNetworkRequest request = WebSocketHandler::MakePushRequest();
    QCOMPARE(request.rawHeader("Cookie"), QByteArray("id=sid-url"));
    // A session id that is no plain token never becomes the upgrade's cookie.
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("s1\r\nX-Injected: 1; injected=1"));
    QVERIFY(WebSocketHandler::MakePushRequest().rawHeader("Cookie").isEmpty());
}

void TestWebSocket::SocketDeliversFrames()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-push"));
    QSignalSpy spy(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    const QJsonArray upgrades = Server.Requests(QString(), QString(), kPushPath);
    QCOMPARE(upgrades.size(), 1);
    QCOMPARE(upgrades.first().toObject().value("cookies").toObject().value("id").toString(),
             QStringLiteral("sid-push"));

    spy.clear();
    Server.Control(QStringLiteral("push"),
                   QJsonObject{{"notices", QJsonObject{{"layoutUpdate", 2}, {"camUpdate", 1}}}});
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
    QCOMPARE(Kinds(spy), (QList<int>{5, 10}));

    // A broken frame is dropped; the socket stays and the next frame arrives.
    Server.Control(QStringLiteral("push"), QJsonObject{{"text", "{\"camUpdate\": "}});
    Server.Control(QStringLiteral("push"), QJsonObject{{"notices", QJsonObject{{"hbUpdate", 3}}}});
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 3, 5000);
    QCOMPARE(Kinds(spy).last(), 12);
    QCOMPARE(LongPollingCount(Server), 0);
}

void TestWebSocket::SocketTakesAPacedStorm()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-storm"));
    QList<int> heard;
    QObject context;
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, &context,
            [&heard](WEBSOCKET_MSG_CMD cmd, const Json::Value& data) {
                if (cmd == WEBSOCKET_MSG_LOG_UPDATE)
                    heard.append(data.asInt());
            });
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    QJsonArray frames;
    QList<int> sent;
    for (int i = 0; i < 300; ++i) {
        frames.append(QJsonObject{{"logUpdate", i}});
        sent.append(i);
    }
    QElapsedTimer clock;
    clock.start();
    Server.Control(QStringLiteral("push"),
                   QJsonObject{{"storm", QJsonObject{{"frames", frames}, {"per_second", 1000}}}});
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 300, 10000);
    QCOMPARE(heard, sent);
    // Paced by the server: a thousand a second, not all at once.
    QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
}

void TestWebSocket::ServerCloseFallsBackToPolling()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-fallback"));
    QSignalSpy spy(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    Server.Control(
        QStringLiteral("long-polling"),
        QJsonObject{{"TimeStamp", 77},
                    {"LongPollingData", QJsonArray{QJsonObject{{"camUpdate", 1}}, QJsonObject{{"logUpdate", 2}}}}});
    spy.clear();
    QElapsedTimer sinceClose;
    sinceClose.start();
    Server.Control(QStringLiteral("push"), QJsonObject{{"close", true}});
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 1, 10000);
    QVERIFY2(sinceClose.elapsed() >= 2900, "polled before its 3 s wait");
    const QJsonObject first = Server.Requests(kTaskQueue, QStringLiteral("LongPolling")).first().toObject();
    QCOMPARE(first.value("params").toObject().value("TimeStamp").toInt(-1), 0);
    QCOMPARE(first.value("version").toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Kinds(spy), (QList<int>{5, 15}), 5000);
    // The next request asks from the time stamp of that reply.
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 2, 10000);
    const QJsonObject second = Server.Requests(kTaskQueue, QStringLiteral("LongPolling")).at(1).toObject();
    QCOMPARE(second.value("params").toObject().value("TimeStamp").toInt(-1), 77);
    const double gap = second.value("time").toDouble() - first.value("time").toDouble();
    QVERIFY2(gap >= 2.9, qPrintable(QStringLiteral("second poll %1 s after the first").arg(gap)));
}

void TestWebSocket::RefusedSocketFallsBack()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-refused"));
    QVERIFY(Server.Script({{"path", kPushPath}, {"http_status", 403}}));
    QVERIFY(Server.Script({{"api", kTaskQueue}, {"method", "LongPolling"}, {"error_code", 119}, {"count", 1}}));
    WebSocketNotifier::Instance()->Connect();
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 2, 12000);
    // The failed first poll is asked again from the same point.
    const QJsonArray polls = Server.Requests(kTaskQueue, QStringLiteral("LongPolling"));
    QCOMPARE(polls.at(1).toObject().value("params").toObject().value("TimeStamp").toInt(-1), 0);
}

void TestWebSocket::StalledHandshakeFallsBack()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-stalled-socket"));
    UlvoRequestLimits limits;
    limits.HandshakeTimeLimitMs = 1000;
    SetRequestLimits(limits);
    // The server takes the connection but holds the upgrade far beyond the limit.
    QVERIFY(Server.Script({{"path", kPushPath}, {"delay_ms", 60000}}));
    WebSocketNotifier::Instance()->Connect();
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 1, 15000);
    SetRequestLimits(UlvoRequestLimits());
}

// A notice is a few KB: a message past the size bound closes the socket before its
// bytes are held or parsed, and polling takes over.
void TestWebSocket::OversizedMessageFallsBack()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-big"));
    QSignalSpy spy(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    spy.clear();
    const QString fits(int(WebSocketHandler::kMaxMessageBytes / 2), QLatin1Char('a'));
    Server.Control(QStringLiteral("push"), QJsonObject{{"notices", QJsonObject{{"camUpdate", fits}}}});
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 10000);

    const QString tooLarge(int(WebSocketHandler::kMaxMessageBytes * 4), QLatin1Char('b'));
    Server.Control(QStringLiteral("push"), QJsonObject{{"notices", QJsonObject{{"layoutUpdate", tooLarge}}}});
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 1, 15000);
    QCOMPARE(Kinds(spy), QList<int>{5});
}

// A message's lists are held to the bound of every reply's before it is parsed: one past it is
// dropped, and the socket stays for the next.
void TestWebSocket::MessageListPastTheDefaultBoundIsDropped()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-rows"));
    QList<int> heard;
    QObject context;
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, &context,
            [&heard](WEBSOCKET_MSG_CMD, const Json::Value& data) { heard.append(int(data["ids"].size())); });
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    const auto frame = [](int rows) {
        QByteArray text = R"({"camUpdate":{"ids":[)";
        for (int i = 0; i < rows; ++i)
            text += i ? ",1" : "1";
        return QString::fromLatin1(text + "]}}");
    };
    const int bound = int(kDefaultReplyListBound);
    Server.Control(QStringLiteral("push"), QJsonObject{{"text", frame(bound + 1)}});
    Server.Control(QStringLiteral("push"), QJsonObject{{"text", frame(bound)}});
    QTRY_COMPARE_WITH_TIMEOUT(heard, QList<int>{bound}, 10000);
    QCOMPARE(LongPollingCount(Server), 0);
}

void TestWebSocket::DroppedMessageLogNamesTheBoundPassed_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QByteArray rows = R"({"camUpdate":{"ids":[0)";
    for (Json::ArrayIndex i = 0; i < kDefaultReplyListBound; ++i)
        rows += ",0";
    QTest::newRow("a list past its rows")
        << QString::fromLatin1(rows + "]}}")
        << QStringLiteral("Push message dropped: a list no call bounds (camUpdate/ids) holds more than %1 rows.")
               .arg(kDefaultReplyListBound);
    QByteArray members = R"({"camUpdate":{"m0":0)";
    members.reserve(int(kDefaultReplyMemberBound) * 13);
    for (Json::ArrayIndex i = 1; i <= kDefaultReplyMemberBound; ++i)
        members.append(",\"m").append(QByteArray::number(i)).append("\":0");
    QTest::newRow("an object past its members")
        << QString::fromLatin1(members + "}}")
        << QStringLiteral("Push message dropped: an object no call bounds (camUpdate) holds more than %1 members.")
               .arg(kDefaultReplyMemberBound);
}

// The line of a dropped message says which bound it passed, counted in that bound's own unit.
// An object of a million members is longer than the socket takes in one message, so the
// message is handed to the handler as its socket would hand it.
void TestWebSocket::DroppedMessageLogNamesTheBoundPassed()
{
    QFETCH(QString, message);
    QFETCH(QString, line);
    QSignalSpy heard(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    UlvoTestLog log(DebugLogger::WEB_SOCKET, DebugLogger::LOG_ERROR);
    WebSocketHandler handler(nullptr);
    QVERIFY(QMetaObject::invokeMethod(&handler, "SlotMessageReceived", Qt::DirectConnection, Q_ARG(QString, message)));
    QTRY_VERIFY2_WITH_TIMEOUT(log.Text().contains(line), qPrintable(log.Text().right(400)), 10000);
    QCOMPARE(heard.count(), 0);
}

void TestWebSocket::PushTextsHeldToTheCut_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("heardBytes");
    const int cut = int(kDefaultReplyTextCut);
    QTest::newRow("a name just under the text bound") << (63 << 20) << cut;
    QTest::newRow("a name one past the cut") << cut + 1 << cut;
    QTest::newRow("a name at the cut") << cut << cut;
}

// A notice's texts are names and messages: one longer than a window shows is cut to the cut of
// a reply's texts before any subscriber hears it.
void TestWebSocket::PushTextsHeldToTheCut()
{
    QFETCH(int, bytes);
    QFETCH(int, heardBytes);
    int heard = -1;
    QObject context;
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, &context,
            [&heard](WEBSOCKET_MSG_CMD, const Json::Value& data) { heard = int(data["name"].asString().size()); });
    WebSocketHandler handler(nullptr);
    const QString message = QStringLiteral(R"({"logUpdate":{"name":"%1"}})").arg(QString(bytes, QLatin1Char('n')));
    QVERIFY(QMetaObject::invokeMethod(&handler, "SlotMessageReceived", Qt::DirectConnection, Q_ARG(QString, message)));
    QTRY_COMPARE_WITH_TIMEOUT(heard, heardBytes, 30000);
}

// Polled notices come in replies whose list of notices may lawfully pass the default bound
// (a change to every camera of a big site): a refused one would be asked again for good.
void TestWebSocket::LongPollingTakesMoreNoticesThanTheDefaultBound()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-many-notices"));
    const int notices = int(kDefaultReplyListBound) + 1;
    QJsonArray list;
    for (int i = 0; i < notices; ++i)
        list.append(QJsonObject{{"logUpdate", i}});
    Server.Control(QStringLiteral("long-polling"), QJsonObject{{"TimeStamp", 5}, {"LongPollingData", list}});
    int heard = 0;
    QObject context;
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, &context,
            [&heard](WEBSOCKET_MSG_CMD cmd, const Json::Value&) { heard += cmd == WEBSOCKET_MSG_LOG_UPDATE; });
    WebSocketNotifier::Instance()->SlotActivateFallback();
    QTRY_COMPARE_WITH_TIMEOUT(heard, notices, 20000);
}

// A connection that went silent after its handshake (no close, no pong) is noticed by
// its missing pong; a socket that answers is kept.
void TestWebSocket::SilentSocketFallsBack()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-silent"));
    UlvoRequestLimits limits;
    limits.PushPingIntervalMs = 200;
    limits.PushPongTimeLimitMs = 600;
    SetRequestLimits(limits);
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    QTest::qWait(2000);
    QCOMPARE(LongPollingCount(Server), 0);
    WebSocketNotifier::Instance()->Disconnect();
    QVERIFY(WaitForSockets(Server, 0));

    Server.Control(QStringLiteral("push"), QJsonObject{{"silent", true}});
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 1, 15000);
    SetRequestLimits(UlvoRequestLimits());
}

void TestWebSocket::StalledLongPollIsAskedAgain()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-stalled-poll"));
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 1000;
    SetRequestLimits(limits);
    QVERIFY(Server.Script({{"path", kPushPath}, {"http_status", 403}}));
    // The first poll never answers within the request time limit.
    QVERIFY(Server.Script({{"api", kTaskQueue}, {"method", "LongPolling"}, {"delay_ms", 60000}, {"count", 1}}));
    WebSocketNotifier::Instance()->Connect();
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 2, 20000);
    const QJsonArray polls = Server.Requests(kTaskQueue, QStringLiteral("LongPolling"));
    QCOMPARE(polls.at(1).toObject().value("params").toObject().value("TimeStamp").toInt(-1), 0);
    SetRequestLimits(UlvoRequestLimits());
}

void TestWebSocket::DisconnectLeavesNothingRunning()
{
    QVERIFY(Server.Reset());
    LoginTo(Server, QStringLiteral("sid-stop"));
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(Server, 1));
    WebSocketNotifier::Instance()->Disconnect();
    WebSocketNotifier::Instance()->Disconnect();
    QVERIFY(WaitForSockets(Server, 0));
    QTest::qWait(3500);
    QCOMPARE(LongPollingCount(Server), 0);

    // The same while polling: a poll under way is aborted and no other follows.
    QVERIFY(Server.Script({{"path", kPushPath}, {"http_status", 403}}));
    QVERIFY(Server.Script({{"api", kTaskQueue}, {"method", "LongPolling"}, {"delay_ms", 1500}}));
    WebSocketNotifier::Instance()->Connect();
    QTRY_VERIFY_WITH_TIMEOUT(LongPollingCount(Server) >= 1, 10000);
    WebSocketNotifier::Instance()->Disconnect();
    QTest::qWait(4000);
    QCOMPARE(LongPollingCount(Server), 1);
}

void TestWebSocket::SecureSocket()
{
    UlvoTestServer secure(UlvoTestServer::Scheme::Https);
    QVERIFY2(secure.Start(), secure.ErrorText());
    LoginTo(secure, QStringLiteral("sid-wss"));
    QSignalSpy spy(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate);
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForSockets(secure, 1));
    spy.clear();
    secure.Control(QStringLiteral("push"), QJsonObject{{"notices", QJsonObject{{"doorUpdate", 1}}}});
    QTRY_COMPARE_WITH_TIMEOUT(Kinds(spy), QList<int>{3}, 5000);
    WebSocketNotifier::Instance()->Disconnect();

    // A certificate other than the accepted one ends the socket; polling takes over.
    QVERIFY(secure.SwapCertificate());
    WebSocketNotifier::Instance()->Connect();
    // The refused handshakes leave nothing in the server's log: give them time to be tried.
    QTest::qWait(1000);
    QVERIFY(WaitForSockets(secure, 0));
    QCOMPARE(secure.Requests(QString(), QString(), kPushPath).size(), 1);
}

QTEST_GUILESS_MAIN(TestWebSocket)
#include "TestWebSocket.moc"
