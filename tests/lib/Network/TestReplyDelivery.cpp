// What a callback receives for each kind of reply, on which thread, and what
// happens when its receiver is gone or cannot read the data.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Network/WebApiSend.h"

#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <cstring>

namespace {
// Covers the way from a server's reply to the callback that receives it. Before a test function or
// data row runs, init empties the shared server and logs in again. A test then gives the server a
// reply for kApi, sends a request with a callback bound to a receiver object, and lets the event
// loop run until that receiver has noted the call. The checks read what the receiver recorded:
// success flag, data, request, context and thread. JudgeReply is the exception: it tests the
// parsing and judging functions directly and sends nothing.
const QString kApi = QStringLiteral("ULVO.Test.Reply");

// A callback that notes the thread it is deleted on.
class ThreadNotingCallback : public UlvoCustomCallback<ReplyReceiver>
{
public:
    using UlvoCustomCallback<ReplyReceiver>::UlvoCustomCallback;
    // May run on a thread other than the one that reads the result, hence the atomic. The note is
    // static because the object is gone by the time the test looks at it.
    ~ThreadNotingCallback() override { DeletedOn = QThread::currentThread(); }
    static inline std::atomic<QThread*> DeletedOn{nullptr};
};
} // namespace

class TestReplyDelivery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void JudgeReply_data();
    void JudgeReply();
    void DeliveredData_data();
    void DeliveredData();
    void CallbackForms();
    void RedirectRequestTellsServer();
    void ReceiverOnWorkerThread();
    void DestroyedReceiverSkipped();
    void ConversionErrorBecomesFailure();
    void FailedHandlerUnmasksItsWindow_data();
    void FailedHandlerUnmasksItsWindow();
    void SharedCallbackDeliversEachOnce();
    void UnwrappedCallbackDeletedOnItsThread();

private:
    UlvoTestServer Server;
};

void TestReplyDelivery::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

// Qt Test calls this before each data row as well as before each plain test, so a fixture or
// script left by one row cannot answer the next one.
void TestReplyDelivery::init()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
}

void TestReplyDelivery::JudgeReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("expected");
    QTest::newRow("success true") << QByteArray(R"({"success":true,"data":{}})") << 0;
    QTest::newRow("success text true") << QByteArray(R"({"success":"true"})") << 0;
    // The text is compared exactly, case included: "true" above passes and "True" does not.
    QTest::newRow("success text True fails") << QByteArray(R"({"success":"True"})") << -1;
    QTest::newRow("success text false fails") << QByteArray(R"({"success":"false"})") << -1;
    QTest::newRow("success false fails") << QByteArray(R"({"success":false})") << -1;
    QTest::newRow("success 0 fails") << QByteArray(R"({"success":0})") << -1;
    // Numbers are not read as truth values, so 1 fails just as 0 does. Of the values tried here,
    // the boolean true and the text "true" count as success.
    QTest::newRow("success 1 fails") << QByteArray(R"({"success":1})") << -1;
    QTest::newRow("success empty array fails") << QByteArray(R"({"success":[]})") << -1;
    QTest::newRow("success empty object fails") << QByteArray(R"({"success":{}})") << -1;
    QTest::newRow("success text yes fails") << QByteArray(R"({"success":"yes"})") << -1;
    QTest::newRow("success 0 with error fails") << QByteArray(R"({"success":0,"error":{"code":105}})") << -1;
    // An error object is decisive even beside success true, so a judge that looked at success
    // first and returned would break this row.
    QTest::newRow("error object overrides success true")
        << QByteArray(R"({"success":true,"error":{"code":105}})") << -1;
    QTest::newRow("error object alone fails") << QByteArray(R"({"error":{"code":119}})") << -1;
    // With neither success nor an error object there is nothing that reports a failure, and the
    // reply passes.
    QTest::newRow("neither member succeeds") << QByteArray(R"({"total":1})") << 0;
    QTest::newRow("error that is no object ignored") << QByteArray(R"({"error":5})") << 0;
    QTest::newRow("success null counts as absent") << QByteArray(R"({"success":null})") << 0;
    // The last three rows are valid JSON whose root is not an object. They parse, and it is the
    // judging that turns them down, even for the text "true".
    QTest::newRow("array root fails") << QByteArray("[1,2]") << -1;
    QTest::newRow("bare number fails") << QByteArray("7") << -1;
    QTest::newRow("bare text fails") << QByteArray(R"("true")") << -1;
}

void TestReplyDelivery::JudgeReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, expected);
    Json::Value root;
    // Parsing has to succeed in the rows that expect -1 too. This pins the failure on the judging
    // and not on an unreadable body.
    QCOMPARE(ParseWebApiBody(reply, root), 0);
    QCOMPARE(JudgeWebApiReply(root), expected);
}

void TestReplyDelivery::DeliveredData_data()
{
    // The body is sent as raw text, while data is the compact text of what the callback gets.
    // Object members come out sorted by name, which is why "error" stands before "success" in the
    // expected text whatever their order in the body.
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("success hands over data")
        << R"({"success": true, "data": {"total": 3}})" << 200 << true << QByteArray(R"({"total":3})");
    QTest::newRow("failure hands over the whole reply")
        << R"({"success": false, "error": {"code": 105}})" << 200 << false
        << QByteArray(R"({"error":{"code":105},"success":false})");
    QTest::newRow("failure reported as success 0") << R"({"success": 0, "error": {"code": 105}})" << 200 << false
                                                   << QByteArray(R"({"error":{"code":105},"success":0})");
    // Nothing is unwrapped here: the reply has no data member, so the callback gets the object as
    // it came.
    QTest::newRow("no success member gives the whole object")
        << R"({"total": 1})" << 200 << true << QByteArray(R"({"total":1})");
    // A body that cannot be used as a reply object leaves the callback with a null value, unlike a
    // well-formed failure, which hands over its error for the handler to read.
    QTest::newRow("body that is no json") << "<html>oops</html>" << 200 << false << QByteArray("null");
    QTest::newRow("cut json") << R"({"success": true, "data": {"total": )" << 200 << false << QByteArray("null");
    QTest::newRow("json array") << "[1, 2]" << 200 << false << QByteArray("null");
    // The body alone would be a success; the status of 500 outweighs it and the body is not handed
    // over.
    QTest::newRow("http error status") << R"({"success": true})" << 500 << false << QByteArray("null");
    QTest::newRow("comments allowed") << "/* c */ {\"success\": true, \"data\": 5}" << 200 << true << QByteArray("5");
}

void TestReplyDelivery::DeliveredData()
{
    QFETCH(QString, body);
    QFETCH(int, status);
    QFETCH(bool, ok);
    QFETCH(QByteArray, data);
    // Uses "body" where other tests use "reply", since a QJsonObject could not express cut or
    // invalid JSON.
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Get"}, {"body", body}, {"status", status}}));
    ReplyReceiver receiver;
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QCOMPARE(receiver.Calls.first().Ok, ok);
    QCOMPARE(CompactJsonText(receiver.Calls.first().Data), data);
}

void TestReplyDelivery::CallbackForms()
{
    QVERIFY(Server.AddFixture({{"api", kApi},
                               {"method", "Get"},
                               {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"n", 1}}}}}}));
    ReplyReceiver receiver;
    Json::Value params(Json::objectValue);
    params["camId"] = 4;
    // Kept in a local variable so that the Form3 call can be checked for handing back this very
    // context.
    auto custom = DestructiblePtr(new CountedContext(9));
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, params, MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, params, MakeCustomCallback(&receiver, &ReplyReceiver::Form1));
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, params, MakeCustomCallback(&receiver, &ReplyReceiver::Form2));
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, params, custom,
               WrapCallback(new UlvoCustomCallback<ReplyReceiver>(&receiver, 3, &ReplyReceiver::Form3)));
    // A form number that does not match the function calls nothing.
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, params,
               WrapCallback(new UlvoCustomCallback<ReplyReceiver>(&receiver, 2, &ReplyReceiver::Form1)));
    // Five requests are sent but four calls are expected, as the mismatched form must stay silent.
    // The wait after it gives a wrong fifth call time to show up before the size is checked again.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 4, 10000);
    QTest::qWait(200);
    QCOMPARE(receiver.Calls.size(), 4);
    int forms[4] = {0, 0, 0, 0};
    // The replies may arrive in any order, so calls are sorted by their form number and not by
    // position. Higher forms receive more: data from form 1, the request from form 2, the context
    // in form 3.
    for (const auto& call : qAsConst(receiver.Calls)) {
        QVERIFY(call.Ok);
        ++forms[call.Form];
        if (call.Form >= 1)
            QCOMPARE(CompactJsonText(call.Data), QByteArray(R"({"n":1})"));
        if (call.Form >= 2)
            QCOMPARE(CompactJsonText(call.Request),
                     QByteArray(R"({"api":"ULVO.Test.Reply","camId":4,"method":"Get","version":1})"));
        if (call.Form == 3)
            QCOMPARE(call.Custom, custom);
    }
    QCOMPARE(forms[0] + forms[1] + forms[2] + forms[3], 4);
    // The sum above cannot tell which forms ran: Form1 twice and Form3 never also gives 4. This
    // line requires one call of each.
    QVERIFY(forms[0] == 1 && forms[1] == 1 && forms[2] == 1 && forms[3] == 1);
}

void TestReplyDelivery::RedirectRequestTellsServer()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Get"}, {"reply", QJsonObject{{"success", true}}}}));
    ReplyReceiver receiver;
    // The 6 makes this a redirected request. Form2 is used because it also receives the request as
    // sent: the outer call carries 6 as hbId, and the original call sits inside under webAPI.
    SendWebApi(kApi, QStringLiteral("Get"), 1, 6, Json::Value(), MakeCustomCallback(&receiver, &ReplyReceiver::Form2));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    const Json::Value& request = receiver.Calls.first().Request;
    QCOMPARE(request["api"].asString(), std::string("ULVO.Tarnwatch.CMS"));
    QCOMPARE(request["hbId"].asInt(), 6);
    QCOMPARE(request["webAPI"]["api"].asString(), kApi.toStdString());
}

void TestReplyDelivery::ReceiverOnWorkerThread()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Get"}, {"reply", QJsonObject{{"success", true}}}}));
    QThread worker;
    worker.start();
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    // It is on the heap so that it can be deleted on the worker.
    auto* receiver = new ReplyReceiver;
    receiver->moveToThread(&worker);
    UlvoNetworkCallbackPtr callback;
    // The callback belongs to the receiver's thread: make it there.
    NetworkTestSupport::RunOnThreadOf(receiver,
                                      [&] { callback = MakeCustomCallback(receiver, &ReplyReceiver::Form1); });
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), callback);
    callback.reset();
    int calls = 0;
    QThread* thread = nullptr;
    // Calls is filled on the worker, so it is read there too. The comma expression does that read
    // first and then compares the copied count.
    QTRY_VERIFY_WITH_TIMEOUT((NetworkTestSupport::RunOnThreadOf(receiver,
                                                                [&] {
                                                                    calls = receiver->Calls.size();
                                                                    thread = calls ? receiver->Calls.first().Thread
                                                                                   : nullptr;
                                                                }),
                              calls == 1),
                             10000);
    QCOMPARE(thread, &worker);
    // The receiver must be deleted on its own thread while that thread's event loop still runs.
    // The worker is then stopped and waited for, because destroying a running QThread aborts the
    // program.
    NetworkTestSupport::RunOnThreadOf(receiver, [receiver] { delete receiver; });
    worker.quit();
    worker.wait();
}

void TestReplyDelivery::DestroyedReceiverSkipped()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Slow"}, {"reply", QJsonObject{{"success", true}}}}));
    // The reply is held back long enough for the receiver to go first on any machine.
    QVERIFY(Server.Script({{"api", kApi}, {"method", "Slow"}, {"delay_ms", 1500}, {"count", 1}}));
    // Set up before the request is sent, so its removal cannot be missed.
    QSignalSpy removed(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved);
    auto* receiver = new ReplyReceiver;
    const int reqId =
        SendWebApi(kApi, QStringLiteral("Slow"), 1, 0, Json::Value(), DestructiblePtr(new CountedContext(1)),
                   MakeCustomCallback(receiver, &ReplyReceiver::Form3));
    // Deleting the receiver before the server has the request would test a different case; here
    // the reply is already on its way to a receiver that disappears.
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kApi, 1));
    delete receiver;
    QTRY_VERIFY_WITH_TIMEOUT(removed.contains(QVariantList{reqId}), 20000);
    // The context is let go on the network thread and deleted on this one some time after
    // the request's end: wait for that, not for a fixed number of rounds.
    QVERIFY(UlvoTestWait::Until([] { return CountedContext::Alive == 0; }));
}

void TestReplyDelivery::ConversionErrorBecomesFailure()
{
    // Serves a single request, which leaves the next one to the second script. The text "12" still
    // converts, and the handler records the number 12.
    QVERIFY(Server.Script({{"api", kApi},
                           {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", "12"}}}}},
                           {"count", 1}}));
    ReplyReceiver receiver;
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::ConvertTotal));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    QVERIFY(receiver.Calls.first().Ok);
    QCOMPARE(receiver.Totals, QList<int>{12});

    // The handler throws part-way: it is not called a second time (as a failure), so
    // nothing it did before the throw happens twice.
    QVERIFY(Server.Script({{"api", kApi},
                           {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", "many"}}}}},
                           {"count", 1}}));
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::ConvertTotal));
    // Entered also counts the call that throws, so 2 means one entry per reply. Calls and Totals
    // stay at 1 because the throwing call adds to neither.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Entered, 2, 10000);
    QTest::qWait(200);
    QCOMPARE(receiver.Entered, 2);
    QCOMPARE(receiver.Calls.size(), 1);
    QCOMPARE(receiver.Totals.size(), 1);
}

void TestReplyDelivery::FailedHandlerUnmasksItsWindow_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<bool>("masked");
    QTest::newRow("handler in the window throws") << "many" << true << false;
    QTest::newRow("handler in the window finishes") << "12" << true << true;
    QTest::newRow("handler of another window throws") << "many" << false << true;
}

// A window masked for a request is unmasked when the handler of its reply throws, which
// never reaches the unmask it would have done; a handler that finishes leaves the mask to
// itself, and the failure of another window's handler leaves this one alone.
void TestReplyDelivery::FailedHandlerUnmasksItsWindow()
{
    QFETCH(QString, total);
    QFETCH(bool, inWindow);
    QFETCH(bool, masked);
    QVERIFY(Server.Script({{"api", kApi},
                           {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", total}}}}},
                           {"count", 1}}));
    UlvoBaseWindow window{Json::Value()};
    UlvoBaseWindow other{Json::Value()};
    auto* page = new QWidget(window.GetContentWidget());
    window.show();
    other.show();
    window.SlotMask(true);
    // Declared after both windows so that it is destroyed first and detaches from its parent. In
    // the other order, the parent's destructor would try to delete this stack object.
    ReplyReceiver receiver;
    receiver.setParent(inWindow ? page : other.GetContentWidget());
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &ReplyReceiver::ConvertTotal));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Entered, 1, 10000);
    QCOMPARE(window.IsMasked(), masked);
}

void TestReplyDelivery::SharedCallbackDeliversEachOnce()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Get"}, {"reply", QJsonObject{{"success", true}}}}));
    ReplyReceiver receiver;
    UlvoNetworkCallbackPtr shared = MakeCustomCallback(&receiver, &ReplyReceiver::Form0);
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), shared);
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(), shared);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 2, 10000);
    QTest::qWait(200);
    QCOMPARE(receiver.Calls.size(), 2);
}

// A callback made without WrapCallback is deleted by its last owner. The network thread's
// invoker lets go of it as it ends, which happens while the callback's own thread may
// still be in the slot that delivered the reply: that deletion must wait for this thread.
void TestReplyDelivery::UnwrappedCallbackDeletedOnItsThread()
{
    QVERIFY(Server.AddFixture({{"api", kApi}, {"method", "Get"}, {"reply", QJsonObject{{"success", true}}}}));
    ReplyReceiver receiver;
    // The note is static and would otherwise keep the value of an earlier run.
    ThreadNotingCallback::DeletedOn = nullptr;
    SendWebApi(kApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               UlvoNetworkCallbackPtr(new ThreadNotingCallback(&receiver, &ReplyReceiver::Form0)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls.size(), 1, 10000);
    // Delivery does not mean deletion: the last reference may be dropped after the handler has
    // run, so this waits separately.
    QVERIFY(UlvoTestWait::Until([] { return ThreadNotingCallback::DeletedOn.load() != nullptr; }));
    QCOMPARE(ThreadNotingCallback::DeletedOn.load(), QThread::currentThread());
}

int RunReplyDeliveryTests(int argc, char** argv)
{
    TestReplyDelivery test;
    return RunTestObject(&test, argc, argv);
}

#include "TestReplyDelivery.moc"
