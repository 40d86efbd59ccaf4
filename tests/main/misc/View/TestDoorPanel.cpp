// The door log panel against the test server's held Monitor: the state light and the
// checked button from the door status, the collapsed bar, command serials, a failed
// command resuming from the last real status with its error shown, and the backoff of a
// failing monitor.
#include "main/misc/View/DoorView/BreathingLight.h"
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "main/app/Door/Texts/DoorTexts.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextKeyTable.h"
#include "../../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestServer.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");

// Reads the top-level params of a recorded call. This fits a door of server 0, as SetDoor(0, 5)
// asks for; for server 2 the params sit under "inner" and are read from there directly. A missing
// key gives an empty object, not an error.
QJsonObject Params(const QJsonValue& call)
{
    return call.toObject()["params"].toObject();
}
} // namespace

// One server is started for the whole class, while init() resets it and logs in before each test
// and each data row. The request counts below are totals since that reset, so a test that waits
// for 1, 2, 3 monitors depends on it.
class TestDoorPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    }
    void init()
    {
        QVERIFY(m_Server.Reset());
        NetworkTestSupport::LoginTo(m_Server);
    }
    // Runs after a failed test too. A panel that goes away usually leaves a held Monitor open;
    // ending the requests first lets deletions posted on the way be carried out by the flush.
    void cleanup()
    {
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void light_data();
    void light();
    void checkedButton_data();
    void checkedButton();
    void retryDelays();
    void monitorHeldAndReleased();
    void noDoorNoRequest();
    void commandSerials();
    void failedCommandResumesLastStatus();
    void commandRefusedInErrorState();
    void failingMonitorBacksOff();

private:
    // Answers the held Monitor with the given state. An empty state adds nothing but the release
    // flag, so the answer carries the status set earlier through Control. False means the server
    // did not take the control call.
    bool Release(const QJsonObject& state)
    {
        QJsonObject body = state;
        body.insert("release", true);
        return !m_Server.Control("door-monitor", body).isNull();
    }
    // Waits until the server got `count` Monitor requests in all. Only "Monitor" counts: a
    // door command of the same API arriving first must not pass for the resumed monitor.
    bool WaitMonitors(int count, int timeoutMs = 10000)
    {
        // At least count, not exactly: a test that must rule out extra requests waits a little
        // longer and then compares the total. qWaitFor keeps the event loop running, so the panel
        // handles its answers meanwhile.
        return QTest::qWaitFor([&] { return Calls("Monitor") >= count; }, timeoutMs);
    }
    int Calls(const QString& method) { return m_Server.Requests(kApi, method).size(); }

    UlvoTestServer m_Server;
};

// Expected look and permission for a status. The rows fix the precedence: the error bit wins over
// alarm, and alarm wins over block. Alarm and block still allow operations; error and disabled do
// not.
void TestDoorPanel::light_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("0 is unknown") << 0 << "Error" << false;
    QTest::newRow("error bit beats alarm") << (0x8000 | 0x1000) << "Error" << false;
    QTest::newRow("disabled") << 0x10009 << "Disabled" << false;
    QTest::newRow("alarm beats block") << (0x1000 | 0x200) << "Alarm" << true;
    QTest::newRow("block") << 0x209 << "Block" << true;
    QTest::newRow("normal locked") << 0x9 << "Normal" << true;
}

void TestDoorPanel::light()
{
    QFETCH(int, status);
    BreathingLight light;
    QTEST(light.SetStatus(status), "allowed");
    QTEST(light.property("Status").toString(), "look");
    if (status == 0)
        QVERIFY(!light.toolTip().isEmpty());
    if (status == (0x1000 | 0x200))
        QCOMPARE(light.toolTip(), QStringLiteral("<a>%1</a>").arg(DoorStatusBitText(0x1000)));
}

// The column checked is a button index: 0 lock, 1 unlock, 2 access, -1 for none. While collapsed,
// one of lock and unlock is shown: unlock for the double locked door, lock in the other rows.
void TestDoorPanel::checkedButton_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("lockShown");
    QTest::addColumn<bool>("unlockShown");
    QTest::newRow("accessed and locked: access") << (0x20 | 0x8) << 2 << true << false;
    QTest::newRow("double locked: lock, collapsed shows unlock") << 0x11 << 0 << false << true;
    QTest::newRow("locked open: unlock, collapsed shows lock") << 0x101 << 1 << true << false;
    QTest::newRow("nothing") << 0x1 << -1 << true << false;
}

void TestDoorPanel::checkedButton()
{
    QFETCH(int, status);
    QFETCH(int, checked);
    QFETCH(bool, lockShown);
    QFETCH(bool, unlockShown);
    // Set before the panel exists, so the answer to its first Monitor already carries this status.
    QVERIFY(m_Server.Control("door-monitor", QJsonObject{{"status", status}}).isObject());
    DoorViewLogPanel panel(nullptr, 0);
    // isVisible() is false for children of a hidden window, so the visibility checks below need
    // the panel shown.
    panel.show();
    panel.SetDoor(0, 5);
    QVERIFY(WaitMonitors(1));
    QVERIFY(Release({}));
    QVERIFY(WaitMonitors(2));
    QTRY_VERIFY(panel.IsOperationAllowed());
    for (int op = 0; op < 3; ++op)
        QCOMPARE(panel.GetDoorButton(op)->isChecked(), op == checked);
    QCOMPARE(panel.GetDoorButton(0)->isVisible(), lockShown);
    QCOMPARE(panel.GetDoorButton(1)->isVisible(), unlockShown);
    QVERIFY(panel.GetDoorButton(2)->isVisible());
    QVERIFY(!panel.GetLogButton()->isVisible());
    QCOMPARE(panel.GetSeparator(0)->isVisible(), lockShown);
    QCOMPARE(panel.GetSeparator(1)->isVisible(), unlockShown);
    QVERIFY(!panel.GetSeparator(2)->isVisible());
    QCOMPARE(panel.width(), DoorViewLogPanel::kCollapsedWidth);

    panel.SetExpanded(true);
    QCOMPARE(panel.width(), DoorViewLogPanel::kExpandedWidth);
    QVERIFY(panel.GetDoorButton(0)->isVisible() && panel.GetDoorButton(1)->isVisible());
    QVERIFY(panel.GetLogButton()->isVisible());
}

void TestDoorPanel::retryDelays()
{
    // The index is the number of failures in a row. One failure is retried at once; from the
    // second on the delay doubles from 1000 ms, so the sixth gives 16000, and the seventh would
    // give 32000 but is capped at 30000.
    const QList<int> expected{0, 0, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (int failures = 0; failures < expected.size(); ++failures)
        QCOMPARE(DoorViewLogPanel::MonitorRetryDelayMs(failures), expected[failures]);
}

void TestDoorPanel::monitorHeldAndReleased()
{
    DoorViewLogPanel panel(nullptr, 0);
    QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    panel.SetDoor(2, 7);
    QVERIFY(WaitMonitors(1));
    const QJsonObject first = m_Server.Requests(kApi, "Monitor")[0].toObject();
    QCOMPARE(first["inner"].toObject()["hbId"].toInt(), 2);
    const QJsonObject params = first["inner"].toObject()["params"].toObject();
    QCOMPARE(params["doorIds"].toString(), QStringLiteral("7"));
    QCOMPARE(params["update"].toInt(), 0);
    QCOMPARE(params["prevStatus"].toInt(), 0);
    QCOMPARE(params["prevLogId"].toInt(), 0);
    QCOMPARE(params["limit"].toInt(), 100);
    QCOMPARE(params["eventTypes"].toString(), QStringLiteral("1,2,3,4,30,33,34,51,52,53"));
    // Held: no second request until the server answers.
    QTest::qWait(300);
    QCOMPARE(Calls("Monitor"), 1);

    // The highest update_time (100) and the highest id (9) are in different entries, so counters
    // copied from one entry would not pass. The entry with the later tmstmp comes second to check
    // the sorting.
    const QJsonArray log{QJsonObject{{"id", 3}, {"update_time", 100}, {"tmstmp", 1000}, {"evt_type", 1}},
                         QJsonObject{{"id", 9},
                                     {"update_time", 90},
                                     {"tmstmp", 3000},
                                     {"evt_type", 30},
                                     {"owner_info", QJsonObject{{"status", 4096}}}}};
    // operation_priv 2 has the lock bit 2 but not the unlock bit 4, hence button 0 enabled and
    // button 1 disabled below.
    QVERIFY(Release({{"name", "Back door"}, {"status", 0x41}, {"log", log}, {"operation_priv", 2}}));
    QVERIFY(WaitMonitors(2));
    const QJsonObject next = m_Server.Requests(kApi, "Monitor")[1].toObject()["inner"].toObject()["params"].toObject();
    QCOMPARE(next["update"].toInt(), 100);
    QCOMPARE(next["prevLogId"].toInt(), 9);
    QCOMPARE(next["prevStatus"].toInt(), 0x41);
    QCOMPARE(panel.GetModel()->rowCount(), 2);
    QCOMPARE(panel.GetModel()->index(0, 0).data(kDoorLogTimeRole).toInt(), 3000);
    QCOMPARE(panel.GetModel()->index(0, 0).data(kDoorLogFirstRole + 9).toMap()["status"].toInt(), 4096);
    QCOMPARE(panel.GetInfoBar()->GetText(), QStringLiteral("Back door"));
    QVERIFY(panel.GetInfoBar()->text().isEmpty()); // collapsed: the name is not shown
    QVERIFY(panel.GetDoorButton(0)->isEnabled());
    QVERIFY(!panel.GetDoorButton(1)->isEnabled());

    // An empty event list keeps the rows and the counters.
    QVERIFY(Release({{"log", QJsonArray()}}));
    QVERIFY(WaitMonitors(3));
    const QJsonObject third = m_Server.Requests(kApi, "Monitor")[2].toObject()["inner"].toObject()["params"].toObject();
    // Had the empty list been taken as a fresh start, update and prevLogId would be 0 again.
    QCOMPARE(third["update"].toInt(), 100);
    QCOMPARE(third["prevLogId"].toInt(), 9);
    QCOMPARE(panel.GetModel()->rowCount(), 2);
}

// Door id 0 means no door. An absent request cannot be waited for, so the test gives it 300 ms to
// appear.
void TestDoorPanel::noDoorNoRequest()
{
    DoorViewLogPanel panel(nullptr, 1);
    panel.SetDoor(0, 0);
    QTest::qWait(300);
    QCOMPARE(Calls("Monitor"), 0);
}

void TestDoorPanel::commandSerials()
{
    QVERIFY(m_Server.AddFixture({{"api", kApi}, {"method", "DoorControl"}, {"handler", "door_control"}}));
    // The delay of 400 ms applies to one command, so the unlock is still unanswered when the lock
    // is clicked.
    QVERIFY(m_Server.Script({{"api", kApi}, {"method", "DoorControl"}, {"delay_ms", 400}, {"count", 1}}));
    DoorViewLogPanel panel(nullptr, 0);
    panel.SetExpanded(true);
    panel.show();
    panel.SetDoor(0, 5);
    QVERIFY(WaitMonitors(1));
    QVERIFY(Release({{"status", 0x9}}));
    QVERIFY(WaitMonitors(2));
    QTRY_VERIFY(panel.IsOperationAllowed());
    const int serial = panel.GetCommandSerial();

    panel.GetDoorButton(1)->click(); // unlock; its answer is delayed
    panel.GetDoorButton(0)->click(); // lock right after: the unlock is aborted
    QCOMPARE(panel.GetCommandSerial(), serial + 2);
    // Two calls on two connections: the server may take them in either order.
    const auto commandOf = [&](int cmdSerial) {
        // Searches by serial because the arrival order is open. The empty object stands for not
        // arrived yet, which the retry below polls on.
        for (const QJsonValue call : m_Server.Requests(kApi, "DoorControl"))
            if (Params(call)["cmdSerial"].toInt() == cmdSerial)
                return Params(call);
        return QJsonObject();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!commandOf(serial + 2).isEmpty(), 10000);
    const QJsonObject lock = commandOf(serial + 2);
    QCOMPARE(lock["operation"].toInt(), 0);
    QCOMPARE(lock["doorId"].toInt(), 5);
    // The unlock reaches the server only if it left before the lock aborted it; no other
    // command is sent.
    const int commands = m_Server.Requests(kApi, "DoorControl").size();
    QVERIFY(commands == 1 || commands == 2);
    if (commands == 2)
        QCOMPARE(commandOf(serial + 1)["operation"].toInt(), 1);
    // The answer to the latest command resumes the monitor expecting the locked state.
    QVERIFY(WaitMonitors(3));
    // Longer than the 400 ms delay, so a late answer to the aborted unlock would have time to
    // start a fourth monitor.
    QTest::qWait(600);
    const QJsonArray monitors = m_Server.Requests(kApi, "Monitor");
    QCOMPARE(monitors.size(), 3);
    // 0x8 is the state the lock command should bring about, not the 0x9 last reported by the
    // server.
    QCOMPARE(Params(monitors[2])["prevStatus"].toInt(), 0x8);
    QCOMPARE(Params(monitors[2])["update"].toInt(), 0);
    QVERIFY(panel.GetCommandError().isEmpty());
}

void TestDoorPanel::failedCommandResumesLastStatus()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kApi}, {"method", "DoorControl"}, {"handler", "door_control"}, {"error_code", 400}}));
    DoorViewLogPanel panel(nullptr, 0);
    panel.show();
    panel.SetDoor(0, 5);
    QVERIFY(WaitMonitors(1));
    QVERIFY(Release({{"status", 0x41}})); // unlocked
    QVERIFY(WaitMonitors(2));
    QTRY_VERIFY(panel.GetDoorButton(1)->isChecked());

    // The click ends the held second monitor. The third must start from 0x41, the last status the
    // server reported; after a successful lock it would be 0x8, as in commandSerials.
    panel.GetDoorButton(0)->click(); // lock: refused by the server
    QVERIFY(WaitMonitors(3));
    // The held monitor the command aborted is neither a failure nor retried: one
    // monitor follows the command's answer, and it starts from the door's real state.
    QTest::qWait(300);
    QCOMPARE(Calls("DoorControl"), 1);
    const QJsonArray monitors = m_Server.Requests(kApi, "Monitor");
    QCOMPARE(monitors.size(), 3);
    const double commandTime = m_Server.Requests(kApi, "DoorControl")[0].toObject()["time"].toDouble();
    QVERIFY(monitors[2].toObject()["time"].toDouble() >= commandTime);
    QCOMPARE(Params(monitors[2])["prevStatus"].toInt(), 0x41);
    QCOMPARE(Params(monitors[2])["update"].toInt(), 0);
    QTRY_VERIFY(!panel.GetCommandError().isEmpty());
    // The buttons show the door as it is, not as commanded.
    QVERIFY(panel.GetDoorButton(1)->isChecked());
    QVERIFY(!panel.GetDoorButton(0)->isChecked());
}

void TestDoorPanel::commandRefusedInErrorState()
{
    QVERIFY(m_Server.Control("door-monitor", QJsonObject{{"status", 0x8009}}).isObject());
    DoorViewLogPanel panel(nullptr, 0);
    panel.SetExpanded(true);
    panel.show();
    panel.SetDoor(0, 5);
    QVERIFY(WaitMonitors(1));
    QVERIFY(Release({}));
    QVERIFY(WaitMonitors(2));
    QTRY_COMPARE(panel.GetLight()->property("Status").toString(), QStringLiteral("Error"));
    panel.GetDoorButton(2)->click();
    QTest::qWait(300);
    QCOMPARE(Calls("DoorControl"), 0);
    // The lock bit 0x8 is still set in 0x8009, but an error state checks no button.
    for (int op = 0; op < 3; ++op)
        QVERIFY(!panel.GetDoorButton(op)->isChecked());
}

void TestDoorPanel::failingMonitorBacksOff()
{
    QVERIFY(m_Server.Script({{"api", kApi}, {"method", "Monitor"}, {"error_code", 117}, {"count", 3}}));
    DoorViewLogPanel panel(nullptr, 0);
    panel.SetDoor(0, 5);
    // Three failures, then a held request: the retries go at once, after 1 s, after 2 s.
    QVERIFY(WaitMonitors(4, 15000));
    const QJsonArray calls = m_Server.Requests(kApi, "Monitor");
    QList<double> times;
    for (const QJsonValue& call : calls)
        times << call.toObject()["time"].toDouble();
    // The times are in seconds. Failure 1 is retried without delay, failures 2 and 3 after 1000
    // and 2000 ms; the lower bounds leave 50 ms of slack for timers and clocks.
    QVERIFY2(times[1] - times[0] < 0.6, qPrintable(QString::number(times[1] - times[0])));
    QVERIFY2(times[2] - times[1] >= 0.95, qPrintable(QString::number(times[2] - times[1])));
    QVERIFY2(times[3] - times[2] >= 1.95, qPrintable(QString::number(times[3] - times[2])));
    for (const QJsonValue& call : calls)
        QCOMPARE(Params(call)["update"].toInt(), 0);
    // After a success the count starts again: the next failure is retried at once.
    QVERIFY(m_Server.Script({{"api", kApi}, {"method", "Monitor"}, {"error_code", 117}, {"count", 1}}));
    // Releasing the held fourth monitor is the success; the fifth then takes the scripted error
    // and the sixth is its retry. Without the reset this would be failure 4 with a delay of 4000
    // ms, far above 0.6 s.
    QVERIFY(Release({}));
    QVERIFY(WaitMonitors(6));
    const QJsonArray later = m_Server.Requests(kApi, "Monitor");
    QVERIFY(later[5].toObject()["time"].toDouble() - later[4].toObject()["time"].toDouble() < 0.6);
}

// The class is defined in this source file, so callers elsewhere get an instance here. It has no
// parent; the caller owns it.
QObject* NewTestDoorPanel()
{
    return new TestDoorPanel;
}

#include "TestDoorPanel.moc"
