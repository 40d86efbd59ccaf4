// How every request ends: within its time limit, within its size limit, never
// delivered once aborted, and never holding the process at exit.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonReader.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/ReplyBodyReader.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/UlvoNetworkMgrThread.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/WebApiUrl.h"

#include <QApplication>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>
#include <zlib.h>

namespace {
const QString kApi = QStringLiteral("ULVO.Test.Ends");
const char* const kChildVariable = "ULVO_NETWORK_CHILD_PORT";

// `text` compressed as a reply body of that encoding ("gzip", "deflate" zlib-wrapped,
// "raw deflate" as some servers send it).
QByteArray Compressed(const QByteArray& text, const QByteArray& kind)
{
    const int bits = kind == "gzip" ? 16 + MAX_WBITS : kind == "raw deflate" ? -MAX_WBITS : MAX_WBITS;
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(text.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// Reads raw replies and throws, as a careless receiver might.
class ThrowingRawReceiver : public QObject
{
    Q_OBJECT
public:
    void Read(QNetworkReply* reply, DestructiblePtr)
    {
        ++Calls;
        Reply = reply;
        throw std::runtime_error("cannot read");
    }
    int Calls = 0;
    QPointer<QNetworkReply> Reply;
};
}

class TestRequestEnds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void AbortAfterReplyQueuedStopsDelivery();
    void StalledRepliesFailWithinTheTimeLimit_data();
    void StalledRepliesFailWithinTheTimeLimit();
    void ElevenStalledRequestsDoNotBlockTheTwelfth();
    void InflatedReplyFailsAtTheBodyLimit();
    void EndlessReplyEndsAtEitherEndOfTheSetting_data();
    void EndlessReplyEndsAtEitherEndOfTheSetting();
    void AnnouncedBodyPastTheLimitRefusedAtItsHeaders_data();
    void AnnouncedBodyPastTheLimitRefusedAtItsHeaders();
    void BodyReaderBoundsWhatItHolds_data();
    void BodyReaderBoundsWhatItHolds();
    void ListCounterFindsOnlyBoundedListsPastTheirBound_data();
    void ListCounterFindsOnlyBoundedListsPastTheirBound();
    void ListCounterMatchesKeysAsTheParserReadsThem_data();
    void ListCounterMatchesKeysAsTheParserReadsThem();
    void ListPastItsBoundIsRefusedUnparsed_data();
    void ListPastItsBoundIsRefusedUnparsed();
    void ListCounterHoldsEveryOtherListToTheDefault_data();
    void ListCounterHoldsEveryOtherListToTheDefault();
    void ObjectsAndTextsHeldToTheirBounds_data();
    void ObjectsAndTextsHeldToTheirBounds();
    void ObjectPastTheMemberBoundIsRefusedUnparsed();
    void UndeclaredListPastTheDefaultIsRefusedUnparsed_data();
    void UndeclaredListPastTheDefaultIsRefusedUnparsed();
    void StalledCallsLeaveRoomForOthers();
    void ThrowingRawReceiverIsContained();
    void ExitWithRequestsInFlightNeverHangs();

private:
    UlvoTestServer Server;
};

void TestRequestEnds::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestRequestEnds::init()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
    SetRequestLimits(UlvoRequestLimits());
}

void TestRequestEnds::cleanup()
{
    AbortAllReq();
    SetRequestLimits(UlvoRequestLimits());
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestRequestEnds::AbortAfterReplyQueuedStopsDelivery()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"reply", QJsonObject{{"success", true}}}}));
    // The receiver's thread is kept busy, so the reply waits in its queue when the abort comes.
    QThread worker;
    worker.start();
    auto* receiver = new ReplyReceiver;
    receiver->moveToThread(&worker);
    UlvoNetworkCallbackPtr callback;
    NetworkTestSupport::RunOnThreadOf(receiver,
                                      [&] { callback = MakeCustomCallback(receiver, &ReplyReceiver::Form0); });
    QSemaphore release;
    QMetaObject::invokeMethod(
        receiver, [&release] { release.acquire(); }, Qt::QueuedConnection);

    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    const int reqId = SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), callback);
    callback.reset();
    QTRY_VERIFY_WITH_TIMEOUT(removed.contains(QVariantList{reqId}), 10000);
    QVERIFY(AbortReq(reqId));
    QVERIFY(!AbortReq(reqId));
    release.release();

    int calls = -1;
    QTest::qWait(200);
    NetworkTestSupport::RunOnThreadOf(receiver, [&] { calls = receiver->Calls.size(); });
    QCOMPARE(calls, 0);
    NetworkTestSupport::RunOnThreadOf(receiver, [receiver] { delete receiver; });
    worker.quit();
    worker.wait();
}

void TestRequestEnds::StalledRepliesFailWithinTheTimeLimit_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("reply never starts") << "stall";
    QTest::newRow("reply trickles") << "trickle";
}

void TestRequestEnds::StalledRepliesFailWithinTheTimeLimit()
{
    QFETCH(QString, handler);
    QVERIFY(Server.AddFixture({{"api", kApi}, {"handler", handler}, {"hold_s", 30}}));
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 1000;
    SetRequestLimits(limits);
    ReplyReceiver receiver;
    QElapsedTimer clock;
    clock.start();
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 15000);
    QVERIFY(!receiver.Calls.first().Ok);
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(200);
    QCOMPARE(receiver.Calls.size(), 1);
}

void TestRequestEnds::ElevenStalledRequestsDoNotBlockTheTwelfth()
{
    // Before requests had a time limit, ten stalled replies held every handler for good.
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Stall"}, {"handler", "stall"}, {"hold_s", 30}}));
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Quick"}, {"reply", QJsonObject{{"success", true}}}}));
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 1000;
    SetRequestLimits(limits);
    ReplyReceiver stalled;
    for (int i = 0; i <= UlvoNetworkMgrThread::kHandlerCount; ++i)
        SendWebApi(kApi, QStringLiteral("Stall"), 1, 0, Json::Value(),
                   MakeCustomCallback(&stalled, &ReplyReceiver::Form0));
    ReplyReceiver quick;
    SendWebApi(kApi, QStringLiteral("Quick"), 1, 0, Json::Value(), MakeCustomCallback(&quick, &ReplyReceiver::Form0));
    QTRY_COMPARE_WITH_TIMEOUT(quick.Calls.size(), 1, 20000);
    QVERIFY(quick.Calls.first().Ok);
    QTRY_COMPARE_WITH_TIMEOUT(stalled.Calls.size(), UlvoNetworkMgrThread::kHandlerCount + 1, 20000);
    for (const auto& call : qAsConst(stalled.Calls))
        QVERIFY(!call.Ok);
}

void TestRequestEnds::InflatedReplyFailsAtTheBodyLimit()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"handler", "gzip_bomb"}, {"inflated_mb", 512}}));
    UlvoRequestLimits limits;
    limits.BodyLimitBytes = 8 << 20;
    SetRequestLimits(limits);
    ReplyReceiver receiver;
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    // Generous: under ThreadSanitizer every copy of the inflated bytes is checked, and
    // Qt inflates what has arrived before the handler hears of it.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 120000);
    QVERIFY(!receiver.Calls.first().Ok);
    // Heard as a reply refused for its size, which the window names as such.
    QVERIFY(IsRefusedLongReply(receiver.Calls.first().Data));
    QCOMPARE(receiver.Calls.first().Data["error"]["refusedBytes"].asInt64(), Json::Int64(8 << 20));

    // A reply under the limit still arrives whole; its one text is declared long, as a
    // call's long values are (every other text is cut to what a window shows).
    QVERIFY(Server.AddFixture({{"api", kApi}, {"handler", "gzip_bomb"}, {"inflated_mb", 2}}));
    UlvoNetworkCallbackPtr whole = MakeCustomCallback(&receiver, &ReplyReceiver::Form1);
    whole->SetReplyLongTexts({{{"data"}, "the inflated text"}});
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), whole);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 2, 30000);
    QVERIFY(receiver.Calls.at(1).Ok);
    QCOMPARE(receiver.Calls.at(1).Data.asString().size(), size_t(2 << 20));
}

void TestRequestEnds::EndlessReplyEndsAtEitherEndOfTheSetting_data()
{
    QTest::addColumn<int>("settingMB"); // "ReplyBodyLimitMB"
    QTest::addColumn<qint64>("refusedAt");
    const ClientSettingDeclaration setting = FindClientSettingDeclaration(QStringLiteral("ReplyBodyLimitMB"));
    QCOMPARE(setting.lowest, 0);
    QTest::newRow("0, no limit") << 0 << (qint64(setting.highest) << 20);
    QTest::newRow("1 MB") << 1 << qint64(1 << 20);
    QTest::newRow("at its top") << setting.highest << (qint64(setting.highest) << 20);
}

// A reply that never ends, of blanks that no length announced: at either end of the
// setting's range it ends in a reply refused for its size, well before one byte array
// could no longer hold it.
void TestRequestEnds::EndlessReplyEndsAtEitherEndOfTheSetting()
{
    QFETCH(int, settingMB);
    QFETCH(qint64, refusedAt);
    QVERIFY(Server.AddFixture({{"api", kApi}, {"handler", "endless_blanks"}}));
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 0;
    limits.BodyLimitBytes = ReplyBodyLimitBytes(settingMB);
    SetRequestLimits(limits);
    ReplyReceiver receiver;
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 120000);
    QVERIFY(!receiver.Calls.first().Ok);
    QVERIFY(IsRefusedLongReply(receiver.Calls.first().Data));
    QCOMPARE(receiver.Calls.first().Data["error"]["refusedBytes"].asInt64(), Json::Int64(refusedAt));
}

void TestRequestEnds::AnnouncedBodyPastTheLimitRefusedAtItsHeaders_data()
{
    QTest::addColumn<qint64>("announce"); // 0: a plain reply, its length what it sends
    QTest::addColumn<int>("pageRows");    // rows the callback's reader takes from a page; 0 none
    QTest::addColumn<qint64>("refusedAt");
    QTest::newRow("2 GiB announced, the general limit")
        << qint64(2147483648) << 0 << qint64(UlvoRequestLimits().BodyLimitBytes);
    QTest::newRow("past what a page of 50 rows can fill") << qint64(8 << 20) << 50 << qint64(ReplyBodyLimitForRows(50));
    QTest::newRow("a page's reply of the length it announces") << qint64(0) << 50 << qint64(0);
}

// The server announces the body and then sends no more of it: with no time limit, only its
// headers can end the request.
void TestRequestEnds::AnnouncedBodyPastTheLimitRefusedAtItsHeaders()
{
    QFETCH(qint64, announce);
    QFETCH(int, pageRows);
    QFETCH(qint64, refusedAt);
    if (announce > 0)
        QVERIFY(Server.AddFixture({{"api", kApi}, {"handler", "announced_length"}, {"announce", announce}}));
    else
        QVERIFY(Server.AddFixture({{"api", kApi}, {"reply", QJsonObject{{"success", true}, {"data", "page"}}}}));
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 0;
    SetRequestLimits(limits);
    ReplyReceiver receiver;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &ReplyReceiver::Form1);
    Json::Value params(Json::objectValue);
    if (pageRows > 0) {
        callback->SetReplyRows(0, true);
        params["limit"] = pageRows;
    }
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, params, callback);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 20000);
    const ReplyReceiver::Call& call = receiver.Calls.first();
    if (refusedAt == 0) {
        QVERIFY(call.Ok);
        QCOMPARE(QString::fromStdString(call.Data.asString()), QStringLiteral("page"));
        return;
    }
    // The caller hears a reply refused for its size, as for one that grew past its limit.
    QVERIFY(!call.Ok);
    QVERIFY(IsRefusedLongReply(call.Data));
    QCOMPARE(call.Data["error"]["refusedBytes"].asInt64(), Json::Int64(refusedAt));
}

void TestRequestEnds::BodyReaderBoundsWhatItHolds_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("body");
    const QByteArray text = R"({"success":true,"data":")" + QByteArray(300000, 'a') + R"("})";
    const int ok = int(ReplyBodyReader::Result::Ok);
    const int tooLarge = int(ReplyBodyReader::Result::TooLarge);
    const int undecodable = int(ReplyBodyReader::Result::Undecodable);
    QTest::newRow("identity") << QByteArray() << text << 0 << ok << text;
    QTest::newRow("identity over the limit") << QByteArray("identity") << text << 1000 << tooLarge << QByteArray();
    QTest::newRow("gzip") << QByteArray("gzip") << Compressed(text, "gzip") << 0 << ok << text;
    QTest::newRow("x-gzip in capitals") << QByteArray("X-GZIP") << Compressed(text, "gzip") << 0 << ok << text;
    QTest::newRow("two gzip members") << QByteArray("gzip") << Compressed("{\"a\":", "gzip") + Compressed("1}", "gzip")
                                      << 0 << ok << QByteArray("{\"a\":1}");
    QTest::newRow("zlib deflate") << QByteArray("deflate") << Compressed(text, "deflate") << 0 << ok << text;
    QTest::newRow("raw deflate") << QByteArray("deflate") << Compressed(text, "raw deflate") << 0 << ok << text;
    QTest::newRow("empty gzip body") << QByteArray("gzip") << QByteArray() << 0 << ok << QByteArray();
    // 64 MiB inflated from about 64 KiB: refused once past the limit, not after.
    QTest::newRow("gzip bomb") << QByteArray("gzip") << Compressed(QByteArray(64 << 20, 'a'), "gzip") << (1 << 20)
                               << tooLarge << QByteArray();
    QTest::newRow("cut gzip") << QByteArray("gzip") << Compressed(text, "gzip").left(100) << 0 << undecodable
                              << QByteArray();
    QTest::newRow("garbage as gzip") << QByteArray("gzip") << QByteArray(5000, 'x') << 0 << undecodable << QByteArray();
    QTest::newRow("unknown encoding") << QByteArray("br") << text << 0 << undecodable << QByteArray();
}

// The reader is fed as the wire delivers, in small pieces: whatever a body inflates
// to, it never holds more than its limit and one piece.
void TestRequestEnds::BodyReaderBoundsWhatItHolds()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, wire);
    QFETCH(int, limit);
    QFETCH(int, result);
    QFETCH(QByteArray, body);
    ReplyBodyReader reader(encoding, limit);
    ReplyBodyReader::Result got = ReplyBodyReader::Result::Ok;
    for (int at = 0; at < wire.size() && got == ReplyBodyReader::Result::Ok; at += 1500) {
        got = reader.Add(wire.mid(at, 1500));
        if (limit > 0)
            QVERIFY(reader.Body().size() <= limit + ReplyBodyReader::kPieceBytes);
    }
    if (got == ReplyBodyReader::Result::Ok)
        got = reader.Finish();
    QCOMPARE(int(got), result);
    if (got == ReplyBodyReader::Result::Ok)
        QCOMPARE(reader.Body(), body);
}

void TestRequestEnds::ListCounterFindsOnlyBoundedListsPastTheirBound_data()
{
    QTest::addColumn<QByteArray>("body");
    // The list found past its bound: "users" (data.Account, 2 rows), "profiles" (data.ProfList,
    // 1 row), "interfaces" (data, 3 rows), "id points" (the idpoint list of each element of
    // data, 2 rows each); empty for none.
    QTest::addColumn<QString>("found");
    QTest::newRow("every list at its bound")
        << QByteArray(R"({"data":{"Account":[{"id":1},{"id":2}],"ProfList":[7]}})") << QString();
    QTest::newRow("a row past") << QByteArray(R"({"data":{"Account":[{"id":1},{"id":2},{"id":3}]}})") << "users";
    QTest::newRow("the second list past")
        << QByteArray(R"({"success":true,"data":{"ProfList":[[1],[2]]}})") << "profiles";
    QTest::newRow("a list of the data itself") << QByteArray(R"({"data":[1,"two",{"t":3},[4]]})") << "interfaces";
    QTest::newRow("empty lists") << QByteArray(R"({"data":{"Account":[],"ProfList":[ ]}})") << QString();
    // Brackets, commas and quotes inside texts are not structure.
    QTest::newRow("texts holding brackets")
        << QByteArray(R"({"data":{"Account":[{"name":"a\"],[{\\"},{"name":"],[,,"}]}})") << QString();
    QTest::newRow("comments holding rows")
        << QByteArray("{\"data\":{/* \"Account\":[1,2,3] */\"Account\"://[1,2,3]\n[1,/*,3,4*/2]}}") << QString();
    // The parser ends a line's comment at a carriage return as at a line feed.
    QTest::newRow("a line's comment ended by a carriage return")
        << QByteArray("{\"data\":{\"Account\"://rows\r[1,2,3]}}") << "users";
    QTest::newRow("spaces and numbers") << QByteArray(
                                               " {\n \"data\" : { \"Account\" : [ -1.5e3 , true ] , \"x\" : null } } ")
                                        << QString();
    QTest::newRow("the same name deeper") << QByteArray(R"({"data":{"x":{"Account":[1,2,3]}}})") << QString();
    QTest::newRow("the same name inside a row") << QByteArray(R"({"data":[{"Account":[1,2,3]}]})") << QString();
    QTest::newRow("the same name at the top") << QByteArray(R"({"Account":[1,2,3],"data":{}})") << QString();
    QTest::newRow("a key written with escapes is the key the parser reads")
        << QByteArray(R"({"data":{"Acc\u006funt":[1,2,3]}})") << "users";
    QTest::newRow("text after the body") << QByteArray(R"({"data":{}} {"data":[1,2,3,4]})") << QString();
    // Found at the row past the bound, whatever follows it.
    QTest::newRow("rows past the bound malformed")
        << QByteArray(R"({"data":{"Account":[{"id":1},{"id":2},{"id":)") + QByteArray(5000, ']') << "users";
    // The lists inside each element are bounded one by one, not by their sum.
    QTest::newRow("each element's list at its bound")
        << QByteArray(R"({"data":[{"idpoint":[1,2]},{"door":[1],"idpoint":[{"id":3},{"id":4}]},7]})") << QString();
    QTest::newRow("a later element's list past")
        << QByteArray(R"({"data":[{"idpoint":[1,2]},{"idpoint":[1,2,3]}]})") << "id points";
    QTest::newRow("an element's list past, broken after it")
        << QByteArray(R"({"data":[{"id":1,"idpoint":[{"id":1},{"id":2},{"id":)") + QByteArray(5000, '{') << "id points";
    QTest::newRow("the name deeper in an element")
        << QByteArray(R"({"data":[{"x":{"idpoint":[1,2,3]}}]})") << QString();
    QTest::newRow("the name in an element of an element")
        << QByteArray(R"({"data":[[{"idpoint":[1,2,3]}]]})") << QString();
    // The step into every element never names a member.
    QTest::newRow("a member named as that step") << QByteArray(R"({"data":{"[]":{"idpoint":[1,2,3]}}})") << QString();
}

// The counter is fed as the wire delivers, in pieces of one, two and seven bytes.
void TestRequestEnds::ListCounterFindsOnlyBoundedListsPastTheirBound()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, found);
    const std::vector<ReplyListBound> bounds{{{"data", "Account"}, 2, "users"},
                                             {{"data", "ProfList"}, 1, "profiles"},
                                             {{"data"}, 3, "interfaces"},
                                             {{"data", ReplyListBound::kEachElement, "idpoint"}, 2, "id points"}};
    for (const int piece : {1, 2, 7}) {
        UlvoReplyListCounter counter(bounds);
        QByteArray arrived;
        bool past = false;
        for (int at = 0; at < body.size() && !past; at += piece) {
            arrived += body.mid(at, piece);
            past = counter.Add(arrived);
        }
        QCOMPARE(past, !found.isEmpty());
        QCOMPARE(QString::fromLatin1(counter.Exceeded() ? counter.Exceeded()->what : ""), found);
    }
}

void TestRequestEnds::ListCounterMatchesKeysAsTheParserReadsThem_data()
{
    // The key of a list of three rows, as written in the body.
    QTest::addColumn<QByteArray>("key");
    // The bound it is held to: "layouts" (layout), "slashes" (a/b"c\d), "accented" (an e with an
    // acute accent), "faces" (a face beyond the first plane); "default" for none.
    QTest::addColumn<QString>("found");
    QTest::newRow("plain") << QByteArray(R"("layout")") << "layouts";
    QTest::newRow("one letter escaped") << QByteArray(R"("l\u0061yout")") << "layouts";
    QTest::newRow("every letter escaped, upper-case digits")
        << QByteArray(R"("\u006C\u0061\u0079\u006F\u0075\u0074")") << "layouts";
    QTest::newRow("a near key escaped") << QByteArray(R"("l\u0062yout")") << "default";
    QTest::newRow("a longer key escaped") << QByteArray(R"("layout\u0073")") << "default";
    QTest::newRow("short escapes") << QByteArray(R"("a\/b\"c\\d")") << "slashes";
    QTest::newRow("a control escape") << QByteArray(R"("lay\tout")") << "default";
    QTest::newRow("two bytes escaped") << QByteArray(R"("\u00e9")") << "accented";
    QTest::newRow("two bytes written") << QByteArray("\"\xc3\xa9\"") << "accented";
    QTest::newRow("a surrogate pair") << QByteArray(R"("\ud83d\ude00")") << "faces";
    QTest::newRow("four bytes written") << QByteArray("\"\xf0\x9f\x98\x80\"") << "faces";
    // Escapes the parser refuses match nothing; the parse fails on its own.
    QTest::newRow("half a pair") << QByteArray(R"("\ud83dlayout")") << "default";
    QTest::newRow("half a pair, then an escape") << QByteArray(R"("\ud83d\u0061")") << "default";
    QTest::newRow("a digit short") << QByteArray(R"("\u061yout")") << "default";
    QTest::newRow("an unknown escape") << QByteArray(R"("\layout")") << "default";
}

// Fed whole and a byte at a time; every key the parser reads is checked against the table
// too, so that the counter and the parser agree.
void TestRequestEnds::ListCounterMatchesKeysAsTheParserReadsThem()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, found);
    const std::vector<ReplyListBound> bounds{{{"data", "layout"}, 2, "layouts"},
                                             {{"data", "a/b\"c\\d"}, 2, "slashes"},
                                             {{"data", "\xc3\xa9"}, 2, "accented"},
                                             {{"data", "\xf0\x9f\x98\x80"}, 2, "faces"}};
    const QByteArray body = R"({"data":{"other":[1],)" + key + R"(:[1,2,3]}})";
    for (const int piece : {1, int(body.size())}) {
        UlvoReplyListCounter counter(bounds, 2);
        QByteArray arrived;
        bool past = false;
        for (int at = 0; at < body.size() && !past; at += piece) {
            arrived += body.mid(at, piece);
            past = counter.Add(arrived);
        }
        QVERIFY(past);
        const QString what = QString::fromLatin1(counter.Exceeded()->what);
        QCOMPARE(what == QLatin1String("a list no call bounds") ? QStringLiteral("default") : what, found);
    }
    Json::Value parsed;
    if (!Json::Reader().parse(body.constData(), body.constData() + body.size(), parsed, false))
        return;
    for (const std::string& name : parsed["data"].getMemberNames()) {
        if (name == "other")
            continue;
        QString named = QStringLiteral("default");
        for (const ReplyListBound& bound : bounds)
            if (bound.path[1] == name)
                named = QString::fromLatin1(bound.what);
        QCOMPARE(named, found);
    }
}

void TestRequestEnds::ListPastItsBoundIsRefusedUnparsed_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("key"); // the list's key as written
    const QByteArray plain = "rows";
    QTest::newRow("at the bound") << 100 << QByteArray("]}}") << false << plain;
    QTest::newRow("one row past") << 101 << QByteArray("]}}") << true << plain;
    // A megabyte of broken rows after the bound: the refusal is the bound's, so nothing
    // past the bound was parsed.
    QTest::newRow("broken rows past the bound") << 101 << QByteArray(1 << 20, '{') << true << plain;
    // The parser reads the same key: the bound holds.
    QTest::newRow("far past under an escaped key")
        << 9999 << QByteArray(1 << 16, '{') << true << QByteArray("r\\u006fws");
}

void TestRequestEnds::ListPastItsBoundIsRefusedUnparsed()
{
    QFETCH(int, rows);
    QFETCH(QByteArray, rest);
    QFETCH(bool, refused);
    QFETCH(QByteArray, key);
    QByteArray body = R"({"success":true,"data":{"total":1,")" + key + R"(":[)";
    for (int i = 0; i < rows; ++i)
        body += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + "}";
    body += rest;
    QVERIFY(Server.AddFixture({{"api", kApi}, {"body", QString::fromLatin1(body)}}));
    ReplyReceiver receiver;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &ReplyReceiver::Form1);
    callback->SetReplyListBounds({{{"data", "rows"}, 100, "test rows"}});
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), callback);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 20000);
    const ReplyReceiver::Call& call = receiver.Calls.first();
    QCOMPARE(call.Ok, !refused);
    QCOMPARE(IsRefusedLongReply(call.Data), refused);
    if (refused)
        QCOMPARE(call.Data["error"]["refusedRows"].asInt(), 101);
    else
        QCOMPARE(int(call.Data["rows"].size()), rows);
}

void TestRequestEnds::ListCounterHoldsEveryOtherListToTheDefault_data()
{
    QTest::addColumn<QByteArray>("body");
    // What the list found past its bound is ("default" for a list no bound names, whose
    // default here is 3 rows; empty for none) and where it lies ("*": not compared).
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("path");
    const QString byDefault = QStringLiteral("a list no call bounds");
    QTest::newRow("an undeclared list at the default")
        << QByteArray(R"({"data":{"x":[1,2,3]}})") << QString() << QString();
    QTest::newRow("an undeclared list past the default")
        << QByteArray(R"({"data":{"x":[1,2,3,4]}})") << byDefault << "data/x";
    QTest::newRow("the data itself past the default") << QByteArray(R"({"data":[1,2,3,4]})") << byDefault << "data";
    QTest::newRow("the root past the default") << QByteArray("[1,2,3,4]") << byDefault << QString();
    QTest::newRow("a list inside a record inside a list past the default")
        << QByteArray(R"({"data":{"rows":[{"id":1},{"id":2,"streams":[{},{},{},{}]}]}})") << byDefault
        << "data/rows/[]/streams";
    QTest::newRow("a list of lists past the default")
        << QByteArray(R"({"data":[[1],[1,2,3,4]]})") << byDefault << "data/[]";
    QTest::newRow("a declared larger bound honoured")
        << QByteArray(R"({"data":{"cameras":[1,2,3,4,5]}})") << QString() << QString();
    QTest::newRow("past a declared larger bound") << QByteArray(R"({"data":{"cameras":[1,2,3,4,5,6]}})") << "cameras"
                                                  << "data/cameras";
    QTest::newRow("past a declared smaller bound") << QByteArray(R"({"data":{"small":[1,2]}})") << "small"
                                                   << "data/small";
    QTest::newRow("the rows of a declared list keep the default")
        << QByteArray(R"({"data":{"cameras":[{"streams":[1,2,3,4]}]}})") << byDefault << "data/cameras/[]/streams";
    QTest::newRow("every member of an object at its bound")
        << QByteArray(R"({"data":{"feRegion":{"1":[1,2,3,4],"7":[1,2,3,4]}}})") << QString() << QString();
    QTest::newRow("a member of an object past its bound")
        << QByteArray(R"({"data":{"feRegion":{"1":[1,2,3,4],"7":[1,2,3,4,5]}}})") << "regions by server"
        << "data/feRegion/7";
    QTest::newRow("the same name elsewhere keeps the default")
        << QByteArray(R"({"other":{"cameras":[1,2,3,4]}})") << byDefault << "other/cameras";
    QTest::newRow("a key written with escapes is the key the parser reads")
        << QByteArray(R"({"data":{"c\u0061meras":[1,2,3,4,5,6]}})") << "cameras"
        << "data/cameras";
    QTest::newRow("a broken escape in a key matches no step")
        << QByteArray(R"({"data":{"c\u00zameras":[1,2,3,4]}})") << byDefault << "data/?";
    QTest::newRow("lists in texts are not counted")
        << QByteArray(R"({"data":{"x":"[1,2,3,4,5]","y":["[1,2,3,4]","]]"]}})") << QString() << QString();
    QTest::newRow("lists at the depth followed are counted")
        << QByteArray(int(UlvoReplyListCounter::kMostDepth), '[') + "1,2,3,4" +
               QByteArray(int(UlvoReplyListCounter::kMostDepth), ']')
        << byDefault << "*";
    // The parser refuses such a body itself.
    QTest::newRow("lists nested past the depth followed are not counted")
        << QByteArray(int(UlvoReplyListCounter::kMostDepth) + 1, '[') + "1,2,3,4" +
               QByteArray(int(UlvoReplyListCounter::kMostDepth) + 1, ']')
        << QString() << QString();
}

// Fed as the wire delivers, in pieces of one, two and seven bytes.
void TestRequestEnds::ListCounterHoldsEveryOtherListToTheDefault()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, found);
    QFETCH(QString, path);
    const std::vector<ReplyListBound> bounds{
        {{"data", "cameras"}, 5, "cameras"},
        {{"data", "small"}, 1, "small"},
        {{"data", "feRegion", ReplyListBound::kEachMember}, 4, "regions by server"}};
    for (const int piece : {1, 2, 7}) {
        UlvoReplyListCounter counter(bounds, 3);
        QByteArray arrived;
        bool past = false;
        for (int at = 0; at < body.size() && !past; at += piece) {
            arrived += body.mid(at, piece);
            past = counter.Add(arrived);
        }
        QCOMPARE(past, !found.isEmpty());
        QCOMPARE(QString::fromLatin1(counter.Exceeded() ? counter.Exceeded()->what : ""), found);
        if (path != QLatin1String("*"))
            QCOMPARE(QString::fromStdString(counter.ExceededPath()), path);
    }
}

void TestRequestEnds::ObjectsAndTextsHeldToTheirBounds_data()
{
    QTest::addColumn<QByteArray>("body");
    // What was found past its bound (objects hold 4 members here, texts 40 bytes; empty for
    // none) and where it lies.
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("path");
    const QString object = QStringLiteral("an object no call bounds");
    const QString text = QStringLiteral("a text no call bounds");
    const QByteArray forty(40, 'x');
    QTest::newRow("an object at its bound")
        << QByteArray(R"({"data":{"a":1,"b":{},"c":[],"d":"4"}})") << QString() << QString();
    QTest::newRow("an object past its bound")
        << QByteArray(R"({"data":{"a":1,"b":2,"c":3,"d":4,"e":5}})") << object << "data";
    QTest::newRow("the root past its bound") << QByteArray(R"({"a":1,"b":2,"c":3,"d":4,"e":5})") << object << QString();
    QTest::newRow("an object in a list past its bound")
        << QByteArray(R"({"data":[{"a":1},{"a":1,"b":2,"c":3,"d":4,"e":5}]})") << object << "data/[]";
    QTest::newRow("the members of two objects counted apart")
        << QByteArray(R"({"data":{"x":{"a":1,"b":2,"c":3},"y":{"a":1,"b":2,"c":3,"d":4}}})") << QString() << QString();
    QTest::newRow("keys in a text are not members")
        << QByteArray(R"({"data":{"a":"\"b\":1,\"c\":2,\"d\":3,\"e\":4"}})") << QString() << QString();
    QTest::newRow("a text at its bound") << QByteArray(R"({"data":{"t":")" + forty + R"("}})") << QString()
                                         << QString();
    QTest::newRow("a text past its bound") << QByteArray(R"({"data":{"t":")" + forty + R"(x"}})") << text << "data/t";
    QTest::newRow("a text of a list past its bound")
        << QByteArray(R"({"data":["short",")" + forty + R"(x"]})") << text << "data/[]";
    QTest::newRow("a key past its bound") << QByteArray(R"({"data":{")" + forty + R"(x":1}})") << text << "data";
    // Counted as written: the parser's text may be shorter.
    QTest::newRow("escapes counted as written")
        << QByteArray(R"({"data":{"t":"\u0041\u0041\u0041\u0041\u0041\u0041\u0041"}})") << text << "data/t";
    QTest::newRow("a text in a comment is not counted")
        << QByteArray("{\"data\":{/* " + forty + forty + " */\"t\":1}}") << QString() << QString();
    // Found at the byte past the bound, whatever follows.
    QTest::newRow("a text past its bound, never ended")
        << QByteArray(R"({"data":{"t":")" + QByteArray(5000, 'x')) << text << "data/t";
}

// Fed as the wire delivers, in pieces of one, two and seven bytes and whole.
void TestRequestEnds::ObjectsAndTextsHeldToTheirBounds()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, found);
    QFETCH(QString, path);
    for (const int piece : {1, 2, 7, int(body.size())}) {
        UlvoReplyListCounter counter({}, 3, 4, 40);
        QByteArray arrived;
        bool past = false;
        for (int at = 0; at < body.size() && !past; at += piece) {
            arrived += body.mid(at, piece);
            past = counter.Add(arrived);
        }
        QCOMPARE(past, !found.isEmpty());
        QCOMPARE(QString::fromLatin1(counter.Exceeded() ? counter.Exceeded()->what : ""), found);
        QCOMPARE(QString::fromStdString(counter.ExceededPath()), path);
    }
}

// A reply of one object of members past the default bound (short ones: the body stays under
// its limit) is refused as a list too long would be, before the parse: its members past the
// bound are broken.
void TestRequestEnds::ObjectPastTheMemberBoundIsRefusedUnparsed()
{
    QByteArray body = R"({"success":true,"data":{"total":1,"byId":{)";
    body.reserve(int(kDefaultReplyMemberBound) * 12 + 70000);
    for (Json::ArrayIndex i = 0; i <= kDefaultReplyMemberBound; ++i)
        body += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":0";
    body += QByteArray(1 << 16, '{');
    QVERIFY(Server.AddFixture({{"api", kApi}, {"body", QString::fromLatin1(body)}}));
    body.clear();
    ReplyReceiver receiver;
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 60000);
    const ReplyReceiver::Call& call = receiver.Calls.first();
    QVERIFY(!call.Ok);
    QVERIFY(IsRefusedLongReply(call.Data));
    QCOMPARE(call.Data["error"]["refusedRows"].asUInt(), kDefaultReplyMemberBound + 1);
}

void TestRequestEnds::UndeclaredListPastTheDefaultIsRefusedUnparsed_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("declared"); // the bound the call declares for the list; 0 none
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("refusedRows"); // the rows a refusal counts
    const int past = int(kDefaultReplyListBound) + 1;
    QTest::newRow("undeclared at the default") << int(kDefaultReplyListBound) << 0 << false << 0;
    QTest::newRow("undeclared past the default") << past << 0 << true << past;
    const int larger = 2 * int(kDefaultReplyListBound);
    QTest::newRow("past the default, declared larger") << past << larger << false << 0;
    QTest::newRow("past a declared larger bound") << larger + 1 << larger << true << larger + 1;
    // The site the default is for, in its own numbers: a list no call bounds holds twice the
    // longest such list of the largest site (10,000 I/O modules, e-maps or users), as the
    // analytics settings of 20,000 cameras do, and no more.
    QTest::newRow("a site's 20,000 rows no call bounds are served") << 20000 << 0 << false << 0;
    QTest::newRow("20,001 rows no call bounds are refused") << 20001 << 0 << true << 20001;
}

// The list lies inside a record inside a list; a refused reply's rows past its bound are
// broken, so that only a refusal before the parse gets the bound's refusal.
void TestRequestEnds::UndeclaredListPastTheDefaultIsRefusedUnparsed()
{
    QFETCH(int, rows);
    QFETCH(int, declared);
    QFETCH(bool, refused);
    QFETCH(int, refusedRows);
    const int bound = declared > 0 ? declared : int(kDefaultReplyListBound);
    QByteArray body = R"({"success":true,"data":{"total":1,"rows":[{"id":1,"items":[)";
    for (int i = 0; i < rows; ++i)
        body += i ? ",7" : "7";
    body += rows > bound ? QByteArray(1 << 16, '{') : QByteArray("]}]}}");
    QVERIFY(Server.AddFixture({{"api", kApi}, {"body", QString::fromLatin1(body)}}));
    ReplyReceiver receiver;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &ReplyReceiver::Form1);
    if (declared > 0)
        callback->SetReplyListBounds(
            {{{"data", "rows", ReplyListBound::kEachElement, "items"}, Json::ArrayIndex(declared), "test items"}});
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), callback);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 20000);
    const ReplyReceiver::Call& call = receiver.Calls.first();
    QCOMPARE(call.Ok, !refused);
    QCOMPARE(IsRefusedLongReply(call.Data), refused);
    if (refused)
        QCOMPARE(call.Data["error"]["refusedRows"].asInt(), refusedRows);
    else
        QCOMPARE(int(call.Data["rows"][0]["items"].size()), rows);
}

// Stalled calls (a server holding its answers) leave room on the network thread:
// a normal call sent after ten of them is answered while they still wait.
void TestRequestEnds::StalledCallsLeaveRoomForOthers()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Stall"}, {"handler", "stall"}, {"hold_s", 60}}));
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Quick"}, {"reply", QJsonObject{{"success", true}}}}));
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 90000;
    limits.StallMs = 300;
    SetRequestLimits(limits);
    ReplyReceiver stalled;
    for (int i = 0; i < UlvoNetworkMgrThread::kHandlerCount; ++i)
        SendWebApi(kApi, QStringLiteral("Stall"), 1, 0, Json::Value(),
                   MakeCustomCallback(&stalled, &ReplyReceiver::Form0));
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(kApi, QStringLiteral("Stall")).size(),
                              UlvoNetworkMgrThread::kHandlerCount, 10000);
    ReplyReceiver quick;
    for (int i = 0; i < 3; ++i)
        SendWebApi(kApi, QStringLiteral("Quick"), 1, 0, Json::Value(),
                   MakeCustomCallback(&quick, &ReplyReceiver::Form0));
    QTRY_COMPARE_WITH_TIMEOUT(quick.Calls.size(), 3, 20000);
    for (const auto& call : qAsConst(quick.Calls))
        QVERIFY(call.Ok);
    QVERIFY(stalled.Calls.isEmpty());
}

void TestRequestEnds::ThrowingRawReceiverIsContained()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"reply", QJsonObject{{"success", true}}}}));
    ThrowingRawReceiver receiver;
    const QNetworkRequest request = MakeNetworkRequest(
        QUrl(Server.BaseUrl() + "/webapi/entry.cgi?api=%22" + kApi + "%22&method=%22Get%22&version=1"),
        QStringLiteral("application/x-www-form-urlencoded"), true);
    SendGet(request, {}, MakeSimpleCallback(&receiver, &ThrowingRawReceiver::Read));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls, 1, 10000);
    // Called once, and the reply it was handed is released all the same.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.Reply.isNull(), 10000);
    QTest::qWait(200);
    QCOMPARE(receiver.Calls, 1);
}

void TestRequestEnds::ExitWithRequestsInFlightNeverHangs()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"handler", "stall"}, {"hold_s", 30}}));
    for (int run = 0; run < 10; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QString::number(Server.Port()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(10000));
        const bool ended = child.waitForFinished(20000);
        if (!ended) {
            child.kill();
            child.waitForFinished(5000);
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("run %1 hung at exit").arg(run)));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
}

// The child of ExitWithRequestsInFlightNeverHangs: sends requests the server holds,
// aborts them just before leaving, and returns through the application's teardown.
int RunAbortAndExitChild(int argc, char** argv)
{
    const quint16 port = quint16(qEnvironmentVariableIntValue(kChildVariable));
    QApplication app(argc, argv);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("child-sid"));
    auto* receiver = new ReplyReceiver;
    QList<int> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(),
                              MakeCustomCallback(receiver, &ReplyReceiver::Form0)));
    QTest::qWait(300);
    for (int id : qAsConst(ids))
        AbortReq(id);
    delete receiver;
    return 0;
}

int RunRequestEndTests(int argc, char** argv)
{
    TestRequestEnds test;
    return RunTestObject(&test, argc, argv);
}

#include "TestRequestEnds.moc"
