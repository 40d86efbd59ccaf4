// Request groups: one completion call after the last member has left the manager.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"

#include <QPointer>
#include <QtTest>

namespace {
const QString kGroupSlowApi = QStringLiteral("ULVO.Test.GroupSlow");
const QString kGroupQuickApi = QStringLiteral("ULVO.Test.GroupQuick");
}

class GroupReceiver : public QObject
{
    Q_OBJECT
public slots:
    void SlotAllDone() { ++Done; }

public:
    int Done = 0;
};

class TestWebApiGroup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void FinishesOnceAfterLast();
    void NoRequestIdsIgnored();
    void AbortAllCancels();
    void MemberAbortedWhileQueued_data();
    void MemberAbortedWhileQueued();
    void EmptyGroupFinishesAtNextEnd();
    void ReceiverGone();
    void BadSlotGroupGoes();

private:
    int Send(const QString& api, ReplyReceiver& receiver)
    {
        return SendWebApi(api, QStringLiteral("Get"), 1, 0, Json::Value(),
                          MakeCustomCallback(&receiver, &ReplyReceiver::Form0));
    }

    UlvoTestServer Server;
};

void TestWebApiGroup::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestWebApiGroup::init()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
    QVERIFY(Server.AddFixture({{"api", kGroupSlowApi}, {"reply", QJsonObject{{"success", true}}}}));
    QVERIFY(Server.AddFixture({{"api", kGroupQuickApi}, {"reply", QJsonObject{{"success", true}}}}));
    QVERIFY(Server.Script({{"api", kGroupSlowApi}, {"delay_ms", 700}}));
}

void TestWebApiGroup::cleanup()
{
    AbortAllReq();
    QTest::qWait(100);
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestWebApiGroup::FinishesOnceAfterLast()
{
    GroupReceiver done;
    ReplyReceiver replies;
    QPointer<UlvoWebApiCompounder> group = CreateWebApiCompounder(&done, SLOT(SlotAllDone()));
    group->AddReq(Send(kGroupQuickApi, replies));
    group->AddReq(Send(kGroupSlowApi, replies));
    group->AddReq(Send(kGroupQuickApi, replies));
    QTRY_COMPARE_WITH_TIMEOUT(done.Done, 1, 10000);
    QCOMPARE(replies.Calls.size(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(group.isNull(), 2000);
    Send(kGroupQuickApi, replies);
    QTRY_COMPARE_WITH_TIMEOUT(replies.Calls.size(), 4, 10000);
    QCOMPARE(done.Done, 1);
}

void TestWebApiGroup::NoRequestIdsIgnored()
{
    GroupReceiver done;
    ReplyReceiver replies;
    UlvoWebApiCompounder* group = CreateWebApiCompounder(&done, SLOT(SlotAllDone()));
    group->AddReq(0);
    group->AddReq(-1);
    group->AddReq(Send(kGroupSlowApi, replies));
    Send(kGroupQuickApi, replies);
    QTRY_COMPARE_WITH_TIMEOUT(replies.Calls.size(), 1, 10000);
    QCOMPARE(done.Done, 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.Done, 1, 10000);
}

void TestWebApiGroup::AbortAllCancels()
{
    GroupReceiver done;
    ReplyReceiver replies;
    // Scripted first: the control call runs an event loop, in which two quick members
    // could complete the group before its slow member joins.
    QVERIFY(Server.Script({{"api", kGroupSlowApi}, {"delay_ms", 3000}}));
    QPointer<UlvoWebApiCompounder> group = CreateWebApiCompounder(&done, SLOT(SlotAllDone()));
    group->AddReq(Send(kGroupQuickApi, replies));
    group->AddReq(Send(kGroupQuickApi, replies));
    group->AddReq(Send(kGroupSlowApi, replies));
    QTRY_COMPARE_WITH_TIMEOUT(replies.Calls.size(), 2, 10000);
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kGroupSlowApi, 1));
    group->AbortAll();
    QTRY_VERIFY_WITH_TIMEOUT(group.isNull(), 2000);
    QTest::qWait(500);
    QCOMPARE(done.Done, 0);
    QCOMPARE(replies.Calls.size(), 2);
}

void TestWebApiGroup::MemberAbortedWhileQueued_data()
{
    QTest::addColumn<bool>("abortAll");
    QTest::newRow("aborted by id") << false;
    QTest::newRow("aborted with everything") << true;
}

void TestWebApiGroup::MemberAbortedWhileQueued()
{
    QFETCH(bool, abortAll);
    GroupReceiver done;
    ReplyReceiver replies;
    for (int i = 0; i < 10; ++i)
        Send(kGroupSlowApi, replies);
    UlvoWebApiCompounder* group = CreateWebApiCompounder(&done, SLOT(SlotAllDone()));
    const int queuedA = Send(kGroupQuickApi, replies);
    const int queuedB = Send(kGroupQuickApi, replies);
    group->AddReq(queuedA);
    group->AddReq(queuedB);
    QVERIFY(NetworkTestSupport::WaitForRequests(Server, kGroupSlowApi, 10));
    if (abortAll) {
        AbortAllReq();
    } else {
        QVERIFY(AbortReq(queuedA));
        QVERIFY(AbortReq(queuedB));
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.Done, 1, 5000);
    QTest::qWait(900);
    QCOMPARE(done.Done, 1);
    QCOMPARE(Server.Requests(kGroupQuickApi).size(), 0);
}

void TestWebApiGroup::EmptyGroupFinishesAtNextEnd()
{
    GroupReceiver done;
    ReplyReceiver replies;
    CreateWebApiCompounder(&done, SLOT(SlotAllDone()));
    QTest::qWait(100);
    QCOMPARE(done.Done, 0);
    Send(kGroupQuickApi, replies);
    QTRY_COMPARE_WITH_TIMEOUT(done.Done, 1, 10000);
}

void TestWebApiGroup::ReceiverGone()
{
    auto* done = new GroupReceiver;
    ReplyReceiver replies;
    QPointer<UlvoWebApiCompounder> group = CreateWebApiCompounder(done, SLOT(SlotAllDone()));
    group->AddReq(Send(kGroupSlowApi, replies));
    delete done;
    QTRY_COMPARE_WITH_TIMEOUT(replies.Calls.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(group.isNull(), 2000);
}

void TestWebApiGroup::BadSlotGroupGoes()
{
    GroupReceiver done;
    QPointer<UlvoWebApiCompounder> group = CreateWebApiCompounder(&done, SLOT(NoSuchSlot()));
    QTRY_VERIFY_WITH_TIMEOUT(group.isNull(), 2000);
    QCOMPARE(done.Done, 0);
}

int RunWebApiGroupTests(int argc, char** argv)
{
    TestWebApiGroup test;
    return RunTestObject(&test, argc, argv);
}

#include "TestWebApiGroup.moc"
