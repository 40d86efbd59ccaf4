// Home-mode state: lazy loads per server, the confirmed switch, pushes and failures.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using namespace StoreTest;

namespace {
const char* kApi = "ULVO.Tarnwatch.HomeMode";

HomeModeInfo* Home()
{
    return GlobalStore::GetHomeModeInfo();
}

// Returns the first message box that is visible, or null. Hidden boxes are passed over, so a null
// result means that no question or error is on screen.
UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// The spy is in place before GetInfo is called, so the signal can't be missed. False means that no
// info came before WaitFor gave up.
bool LoadInfo(int hbId)
{
    QSignalSpy updated(Home(), &HomeModeInfo::SigInfoUpdated);
    Home()->GetInfo(hbId);
    return WaitFor([&] { return updated.count() > 0; });
}
} // namespace

// The slots share the one HomeModeInfo of GlobalStore, so init clears the stores and the server
// before each slot, and cleanup removes the boxes and the hook a slot left behind.
class TestHomeMode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void GetInfoLoadsOnce();
    void SecondGetInfoReplacesTheFirst();
    void NegativeIdsSendNothing();
    void SwitchAsksFirst();
    void DeclinedSwitchReverts();
    void CheckedBoxStopsAskingUntilClear();
    void FailedSwitchReverts();
    void PushReloadsOnce();
    void PushBeforeAnyInfoDoesNothing();
    void RecordingServerIsRedirected();
    void RecordListsHeldToTheirBounds_data();
    void RecordListsHeldToTheirBounds();
};

void TestHomeMode::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
}

void TestHomeMode::init()
{
    QVERIFY(ResetServer());
    GlobalStore::ClearAll();
    // Comes after ClearAll, because Start writes the address and session into the login record
    // again.
    QVERIFY(Start());
}

void TestHomeMode::cleanup()
{
    // Each pass deletes the box it found, so the loop ends when none is visible and the next test
    // can't mistake an old box for its own.
    while (UlvoMsgWidget* box = OpenBox()) {
        box->close();
        delete box;
    }
    // The hook is static and would otherwise outlast the test that set it.
    HomeModeInfo::SetOpenServerIdsHook({});
}

void TestHomeMode::GetInfoLoadsOnce()
{
    QVERIFY(Home()->GetInfo(0).isNull());
    QSignalSpy updated(Home(), &HomeModeInfo::SigInfoUpdated);
    QVERIFY(WaitFor([&] { return updated.count() == 1; }));
    QCOMPARE(updated.at(0).at(0).toInt(), 0);
    // This second call is answered from the info already loaded, which is why the server has seen
    // only one request.
    QCOMPARE(Home()->GetInfo(0)["on"].asBool(), false);
    const QJsonArray calls = Server().Requests(kApi, "GetInfo");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).toObject()["params"].toObject()["need_mobiles"], QJsonValue(true));
}

void TestHomeMode::SecondGetInfoReplacesTheFirst()
{
    // Only one reply is held back, by 300 ms, so the second GetInfo is made while the first is
    // still pending. The 600 ms wait below outlasts that delay, so a late reply to the first would
    // show up as a second signal.
    QVERIFY(Server().Script({{"api", kApi}, {"delay_ms", 300}, {"count", 1}}));
    QSignalSpy updated(Home(), &HomeModeInfo::SigInfoUpdated);
    QVERIFY(Home()->GetInfo(0).isNull());
    QVERIFY(Home()->GetInfo(0).isNull());
    QVERIFY(WaitFor([&] { return updated.count() == 1; }));
    Settle(600);
    QCOMPARE(updated.count(), 1);
}

void TestHomeMode::NegativeIdsSendNothing()
{
    QVERIFY(Home()->GetInfo(-1).isNull());
    Home()->Switch(-1, true);
    Settle(200);
    QCOMPARE(Server().Requests(kApi).size(), 0);
    QVERIFY(!OpenBox());
}

void TestHomeMode::SwitchAsksFirst()
{
    Home()->Switch(0, true);
    // Switch opens the box before it returns, so no wait is needed here.
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    // Gives a request sent too early the time to reach the server; only the Yes below may send it.
    Settle(200);
    QCOMPARE(Server().Requests(kApi, "Switch").size(), 0);
    emit box->SigYesClicked();
    QVERIFY(WaitFor([&] { return Server().Requests(kApi, "Switch").size() == 1; }));
    // The state travels as the number 1, not as true, and QJsonValue tells the two apart.
    QCOMPARE(Server().Requests(kApi, "Switch").at(0).toObject()["params"].toObject()["on"], QJsonValue(1));
}

void TestHomeMode::DeclinedSwitchReverts()
{
    QSignalSpy revert(Home(), &HomeModeInfo::SigRevertSwitch);
    Home()->Switch(0, true);
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    emit box->SigNoClicked();
    QCOMPARE(revert.count(), 1);
    QCOMPARE(revert.at(0).at(0).toInt(), 0);
    // The switch was asked to go on, so the signal carries the opposite, false, for the caller to
    // go back to.
    QCOMPARE(revert.at(0).at(1).toBool(), false);
    Settle(200);
    QCOMPARE(Server().Requests(kApi, "Switch").size(), 0);
}

void TestHomeMode::CheckedBoxStopsAskingUntilClear()
{
    Home()->Switch(0, false);
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    auto* check = box->findChild<UlvoWordWrapCheckBox*>();
    QVERIFY(check);
    // The tick takes effect with Yes: from then on Switch sends its request without a box, until
    // Clear turns the question back on.
    check->GetCheckBox()->setChecked(true);
    emit box->SigYesClicked();
    QVERIFY(!Home()->IsAskBeforeSwitch());
    Settle(100);
    Home()->Switch(0, true);
    QVERIFY(!OpenBox());
    QVERIFY(WaitFor([&] { return Server().Requests(kApi, "Switch").size() == 2; }));
    // Request 0 is the confirmed switch to off, hence 0; the second one went out unasked.
    QCOMPARE(Server().Requests(kApi, "Switch").at(0).toObject()["params"].toObject()["on"], QJsonValue(0));
    Home()->Clear();
    Home()->Switch(0, true);
    QVERIFY(OpenBox());
}

void TestHomeMode::FailedSwitchReverts()
{
    Home()->Clear();
    Home()->Switch(0, true);
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    // This first switch succeeds and turns the question off. The failing switch below then opens
    // no question, so the box found at the end is the error message.
    box->findChild<UlvoWordWrapCheckBox*>()->GetCheckBox()->setChecked(true);
    emit box->SigYesClicked();
    Settle(100);
    // Scripted after the first switch has gone through, and for one call only, so just the second
    // switch fails.
    QVERIFY(Server().Script({{"api", kApi}, {"method", "Switch"}, {"error_code", 117}, {"count", 1}}));
    UlvoTestLog log(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR);
    QSignalSpy revert(Home(), &HomeModeInfo::SigRevertSwitch);
    Home()->Switch(0, true);
    QVERIFY(WaitFor([&] { return revert.count() == 1; }));
    QCOMPARE(revert.at(0).at(1).toBool(), false);
    QVERIFY(log.Text().contains("Fail to switch home mode info, errmsg: "));
    QVERIFY(OpenBox()); // the reply's error text
}

void TestHomeMode::PushReloadsOnce()
{
    QVERIFY(LoadInfo(0));
    // LoadInfo made the first request. The push names type 24 twice and the hook gives server 3
    // twice, yet only two loads follow, one for 3 and one for 0. That makes two signals and three
    // requests in all.
    HomeModeInfo::SetOpenServerIdsHook([] { return QList<int>{3, 0, 3}; });
    QSignalSpy updated(Home(), &HomeModeInfo::SigInfoUpdated);
    WebSocketNotifier::Instance()->DispatchMessage(
        J(R"({"taskqueueUpdate": {"taskqueue": [{"type": 5}, {"type": 24}, {"type": 24}]}})"));
    QVERIFY(WaitFor([&] { return updated.count() == 2; }));
    // Leaves time for a surplus reload to show before the counts are compared again.
    Settle(300);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(Server().Requests(kApi, "GetInfo").size(), 3);
}

void TestHomeMode::PushBeforeAnyInfoDoesNothing()
{
    // No info was loaded since init cleared the stores, so the push has nothing to refresh and
    // must not cause a first load.
    WebSocketNotifier::Instance()->DispatchMessage(J(R"({"taskqueueUpdate": {"taskqueue": [{"type": 24}]}})"));
    Settle(200);
    QCOMPARE(Server().Requests(kApi).size(), 0);
}

void TestHomeMode::RecordingServerIsRedirected()
{
    QVERIFY(LoadInfo(4));
    const QJsonObject call = Server().Requests(kApi, "GetInfo").at(0).toObject();
    // The outer call goes to another API and the home-mode call travels inside it with the server
    // id, yet Requests still finds it under kApi. Going through toVariant reads the id as a number
    // or as text.
    QCOMPARE(call["api"].toString(), QString("ULVO.Tarnwatch.CMS"));
    QCOMPARE(call["inner"].toObject()["hbId"].toVariant().toInt(), 4);
}

QObject* MakeHomeModeTests()
{
    return new TestHomeMode;
}

void TestHomeMode::RecordListsHeldToTheirBounds_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("refusal"); // what the log says of the list refused; empty: loaded
    // The bound itself is allowed: 1000 entries load and 1001 are refused.
    QTest::newRow("notification entries at their bound") << "notify_event_list" << 1000 << QString();
    QTest::newRow("notification entries past their bound")
        << "notify_event_list" << 1001 << "home-mode notification entries (data/notify_event_list)";
    // This list has no bound of its own, so the default holds. Taking the row count from the
    // constant keeps it one past the bound if the default changes.
    QTest::newRow("bound mobile devices past the default")
        << "geo_mobiles" << int(kDefaultReplyListBound) + 1 << "a list no call bounds (data/geo_mobiles)";
}

// A record's list past its bound is refused while it arrives, and the failure says so in words.
void TestHomeMode::RecordListsHeldToTheirBounds()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(QString, refusal);
    QJsonArray entries;
    // Event types run from 3 to 42 and then repeat, so i = 39 gives 42 and i = 40 gives 3 again.
    for (int i = 0; i < rows; ++i)
        entries.append(list == QLatin1String("geo_mobiles")
                           ? QJsonObject{{"os_type", 1}, {"name", QStringLiteral("Phone %1").arg(i)}, {"mobile_id", i}}
                           : QJsonObject{{"eventGroupType", 2}, {"eventType", 3 + i % 40}, {"filter", 1}});
    const QJsonObject record{{"on", false}, {list, entries}};
    QVERIFY(Server().Script(
        {{"api", kApi}, {"method", "GetInfo"}, {"reply", QJsonObject{{"success", true}, {"data", record}}}}));
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QSignalSpy updated(Home(), &HomeModeInfo::SigInfoUpdated);
    QSignalSpy failed(Home(), &HomeModeInfo::SigInfoFailed);
    QVERIFY(Home()->GetInfo(0).isNull());
    // Waits for either signal, so a wrong outcome fails in the comparisons below at once and not
    // after the whole timeout.
    QVERIFY(WaitFor([&] { return updated.count() + failed.count() > 0; }));
    if (refusal.isEmpty()) {
        QCOMPARE(updated.count(), 1);
        // An accepted list must arrive whole, not cut short at some length.
        QCOMPARE(int(Home()->GetInfo(0)[list.toStdString()].size()), rows);
        return;
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(1).toString(), GetText(3419));
    QVERIFY2(log.Text().contains(refusal + QStringLiteral(": the reply holds more than")),
             qPrintable(log.Text().right(300)));
    // A refused record leaves no partial info behind, so GetInfo still has nothing to give.
    QVERIFY(Home()->GetInfo(0).isNull());
}

#include "TestHomeMode.moc"
