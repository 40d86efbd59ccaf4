// The alert agent: what one update emits, the flash and beep timelines (driven through the
// timers' own slots), the alarm samples, and the process-wide pop-up queue on an injected
// clock.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {
// One recorded call of the openPreview hook, with its type, e1 and e2 arguments in the three
// fields after the camera id. The QPointer turns null once the widget is destroyed, so a test can
// tell a closed preview from a deleted one.
struct Opened
{
    int camId = 0;
    int previewType = 0;
    int extra1 = 0;
    int extra2 = 0;
    QPointer<QWidget> window;
};

// Hooks that record instead of playing and opening.
struct Recorder
{
    QList<QByteArray> written;
    int stops = 0;
    QList<Opened> opened;
    QList<int> raised;
    // A fixed start time that moves only through Advance(), so what the agent decides from the now
    // hook is repeatable. QTimers still run on real time, which is why some tests advance this
    // clock and others wait.
    QDateTime clock = QDateTime::fromMSecsSinceEpoch(1700000000000);
    // Owns every widget handed out by openPreview; the agent gets plain pointers. Closing a
    // preview therefore only hides it, and a test deletes one by resetting its entry.
    std::vector<std::unique_ptr<QWidget>> windows;

    // The lambdas capture this, so the recorder has to stay at one address for as long as its
    // hooks are installed. That is why it is a member of the test class and is installed after the
    // assignment in init(), not before.
    void Install()
    {
        AlertAgentHooks hooks;
        hooks.writeAlarm = [this](const QByteArray& bytes) { written << bytes; };
        hooks.stopAlarm = [this] { ++stops; };
        hooks.now = [this] { return clock; };
        hooks.openPreview = [this](QObject*, int camId, const QString&, int kind, const QString&, int type, int e1,
                                   int e2) -> QWidget* {
            Q_UNUSED(kind)
            windows.emplace_back(new QWidget);
            // The widget carries its camera id so that raiseWindow, which gets nothing but the
            // widget, can note which camera was raised.
            windows.back()->setProperty("camId", camId);
            opened.append({camId, type, e1, e2, windows.back().get()});
            return windows.back().get();
        };
        hooks.raiseWindow = [this](QWidget* w) { raised << w->property("camId").toInt(); };
        SetAlertAgentHooks(hooks);
    }
    void Advance(int ms) { clock = clock.addMSecs(ms); }
};

// Finds a timer by its object name, which ties these tests to the names the agent gives its
// timers. An unknown name gives null, and the callers use the result without a check.
QTimer* Timer(AlertCtrlAgent& agent, const char* name)
{
    return agent.findChild<QTimer*>(QString::fromLatin1(name));
}

// Builds one RIFF chunk: four id bytes, the body size as little-endian 32 bits, the body, and a
// zero byte when the body is odd. The size field leaves the padding out: "xyz" is stored with size
// 3 but takes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray chunk(id, 4);
    char size[4];
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), size);
    return chunk + QByteArray(size, 4) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// Puts the chunks behind the "WAVE" form type, which counts towards the outer size. With the
// 16-byte fmt body used below, that size is 4 + 24 = 28 and the whole file has 36 bytes.
QByteArray Wave(const QList<QByteArray>& chunks)
{
    QByteArray body("WAVE");
    for (const QByteArray& c : chunks)
        body += c;
    return Chunk("RIFF", body);
}
} // namespace

// QTest runs the private slots in the order declared, with init() and cleanup() around each test
// and each data row. Every test makes its own agent on the stack, so only the hooks and the
// preview queue outlive an agent, and those two are what init() and cleanup() reset.
class TestAlertCtrlAgent : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void alarmSound();
    void wavSamples_data();
    void wavSamples();
    void updateSignals_data();
    void updateSignals();
    void flashingCycle();
    void steadyMarksWithoutFlashing();
    void beepTimeline();
    void beepSwitchedOffAndOnDuringAlert();
    void stopAndStartForgetState();
    void stoppedAgentOnlyRecords();
    void popupLimitClosesOldest();
    void popupSameCameraRaisedNotReopened();
    void popupDelayedWithinWindow();
    void popupNoneWithZeroOrDetectOnly();
    void ioModulePortsPopUpInOrder();

private:
    Recorder m_Rec;
};

void TestAlertCtrlAgent::init()
{
    m_Rec = Recorder();
    m_Rec.Install();
    // The queue is static and shared by all agents, so a request left by an earlier test would
    // count towards this one's limit and delay.
    AlertCtrlAgent::ClearPreviewRequests();
}

// Empties the queue and puts default hooks back before the widgets are destroyed, so neither the
// queue nor a hook still refers to a window when it goes.
void TestAlertCtrlAgent::cleanup()
{
    AlertCtrlAgent::ClearPreviewRequests();
    SetAlertAgentHooks(AlertAgentHooks());
    m_Rec.windows.clear();
}

void TestAlertCtrlAgent::alarmSound()
{
    AlertCtrlAgent agent;
    QFile file(QStringLiteral(":/Liveview/audio/tqalarm.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // The two sizes differ by 44 bytes: 12 for the RIFF header, 24 for a 16-byte fmt chunk and 8
    // for the data chunk's own header. Replacing the resource means changing both numbers.
    QCOMPARE(whole.size(), 16916);
    // The mixer gets the samples alone, without the RIFF header.
    QCOMPARE(agent.Sound().size(), 16872);
    QCOMPARE(agent.Sound(), whole.right(16872));
}

void TestAlertCtrlAgent::wavSamples_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("samples");
    const QByteArray fmt = Chunk("fmt ", QByteArray(16, '\1'));
    QTest::newRow("plain") << Wave({fmt, Chunk("data", "abcd")}) << QByteArray("abcd");
    // The LIST body has 3 bytes, so the next chunk starts 4 bytes after its header. A parser that
    // steps by the bare size lands on the padding byte and misses "data".
    QTest::newRow("odd chunk before data is padded")
        << Wave({fmt, Chunk("LIST", "xyz"), Chunk("data", "ef")}) << QByteArray("ef");
    // The chunk claims 255 bytes but only two follow, and those two are expected back. The
    // explicit length 10 is needed because the literal holds zero bytes. The outer RIFF size does
    // not count these bytes either, so the result must come from the bytes present.
    QTest::newRow("data size beyond the file") << Wave({fmt}) + QByteArray("data\xff\0\0\0gh", 10) << QByteArray("gh");
    QTest::newRow("no data chunk") << Wave({fmt}) << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) << QByteArray();
    // A size of 0xffffffff would wrap in 32-bit arithmetic: adding the 8 header bytes gives 7, and
    // a walk could go on from a wrong place or not end. The empty fmt chunk before it also has the
    // walk pass a chunk of size 0.
    QTest::newRow("huge chunk size") << Wave({Chunk("fmt ", "")}) + QByteArray("junk\xff\xff\xff\xff", 8)
                                     << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestAlertCtrlAgent::wavSamples()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, samples);
    QCOMPARE(AlertCtrlAgent::WavSamples(file), samples);
}

void TestAlertCtrlAgent::updateSignals_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("alertType");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("detect");
    // For view type 3 the expected port is a bit mask, not an index: what is left of the alert
    // type without 8192. So 8193 gives 1 (port 0), 8197 gives 5 (ports 0 and 2) and 8192 gives 0.
    // The other view types keep -1.
    QTest::addColumn<int>("port");
    QTest::newRow("camera motion") << 0 << 1 << true << false << -1;
    // 8192 by itself counts as detection and not as an alert. With a further bit, as in 8193, the
    // item is in alert and the detect flag is false, so the two flags are not both true in any
    // row.
    QTest::newRow("camera detect only") << 0 << 8192 << false << true << -1;
    QTest::newRow("camera detect and motion") << 0 << 8193 << true << false << -1;
    QTest::newRow("camera quiet") << 0 << 0 << false << false << -1;
    QTest::newRow("negative is not active") << 0 << -5 << false << false << -1;
    QTest::newRow("I/O module port 0") << 3 << 8193 << true << false << 1;
    QTest::newRow("I/O module ports 0 and 2") << 3 << 8197 << true << false << 5;
    QTest::newRow("I/O module quiet") << 3 << 8192 << false << true << 0;
    QTest::newRow("door passes through") << 2 << 0x20000 << true << false << -1;
}

void TestAlertCtrlAgent::updateSignals()
{
    QFETCH(int, viewType);
    QFETCH(int, alertType);
    QFETCH(bool, alert);
    QFETCH(bool, detect);
    QFETCH(int, port);
    AlertCtrlAgent agent;
    // The arguments are, in order, beep, flashing, frame type and the pop-up limit, where 0 opens
    // no previews. Beep, flashing and pop-ups are off here, so only the direct signals of one
    // update are seen.
    agent.SetAlertSettings(false, false, 1, 0);
    agent.Start();
    QSignalSpy shown(&agent, &AlertCtrlAgent::SigShowAlert);
    QSignalSpy detects(&agent, &AlertCtrlAgent::SigShowDetect);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 9, viewType), alertType, 3);
    // Checked without running the event loop, so both signals have to come from within the slot
    // call. One update gives one of each, even for a quiet item.
    QCOMPARE(shown.size(), 1);
    const DeviceIdentifier item = shown[0][0].value<DeviceIdentifier>();
    QCOMPARE(item.ItemId, 9);
    QCOMPARE(item.DIPortIdx, port);
    QCOMPARE(shown[0][1].toBool(), alert);
    QCOMPARE(shown[0][2].toBool(), true);
    QCOMPARE(detects.size(), 1);
    QCOMPARE(detects[0][1].toBool(), detect);
    // The third argument of the update reaches the detect signal unchanged.
    QCOMPARE(detects[0][2].toInt(), 3);
}

// Walks the cycle by hand: show for 500 ms, hide after a further 1000 ms, show again. Each timer
// is stopped before its slot is called, so a later isActive() proves that the slot armed it and
// not that it was still running.
void TestAlertCtrlAgent::flashingCycle()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, true, 2, 0);
    agent.Start();
    QTimer* show = Timer(agent, "AlertShowTimer");
    QTimer* hide = Timer(agent, "AlertHideTimer");
    QSignalSpy shown(&agent, &AlertCtrlAgent::SigShowAlert);
    QSignalSpy hiddenIcons(&agent, &AlertCtrlAgent::SigHideAlertIcon);
    QSignalSpy hiddenFrames(&agent, &AlertCtrlAgent::SigHideAlertFrame);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 1, 0);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 8, 0), 0, 0);
    QVERIFY(show->isActive());
    QCOMPARE(show->interval(), 500);
    show->stop();
    // Drops the two signals that the updates sent themselves, leaving those of the show pass to
    // count.
    shown.clear();
    agent.SlotShowTimeout();
    QCOMPARE(shown.size(), 2); // every item, in map order
    QCOMPARE(shown[0][0].value<DeviceIdentifier>().ItemId, 7);
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), 1000);
    hide->stop();
    agent.SlotHideTimeout();
    // Only the active item goes dark.
    QCOMPARE(hiddenIcons.size(), 1);
    QCOMPARE(hiddenFrames.size(), 1);
    QCOMPARE(hiddenIcons[0][0].value<DeviceIdentifier>().ItemId, 7);
    QVERIFY(show->isActive());
    // The alert ends: one more show pass marks it inactive, and the cycle stops.
    show->stop();
    // The item stays in the map with type 0, so the next show pass still reports both items, now
    // with item 7 as inactive. As no item is in alert, that pass does not arm the hide timer.
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 0, 0);
    show->stop();
    shown.clear();
    agent.SlotShowTimeout();
    QCOMPARE(shown.size(), 2);
    QVERIFY(!shown[0][1].toBool());
    QVERIFY(!hide->isActive());
    // frameType 0 takes every frame away at once.
    QSignalSpy allFrames(&agent, &AlertCtrlAgent::SigHideAllAlertFrame);
    agent.SetAlertSettings(false, true, 0, 0);
    QCOMPARE(allFrames.size(), 1);
}

// Two show signals are expected: one from the update and one from the single pass of the show
// timer.
void TestAlertCtrlAgent::steadyMarksWithoutFlashing()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, false, 1, 0);
    agent.Start();
    QSignalSpy shown(&agent, &AlertCtrlAgent::SigShowAlert);
    QSignalSpy hiddenIcons(&agent, &AlertCtrlAgent::SigHideAlertIcon);
    QSignalSpy hiddenFrames(&agent, &AlertCtrlAgent::SigHideAlertFrame);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 1, 0);
    // The real show timer runs one pass; no hide follows.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 3000);
    // Longer than a whole flash cycle of 1000 + 500 = 1500 ms, so a hide or another show pass
    // would have turned up by now.
    QTest::qWait(1700);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(hiddenIcons.size(), 0);
    QCOMPARE(hiddenFrames.size(), 0);
    QVERIFY(shown[1][2].toBool());
}

// Each tick first writes the sound and then looks at the alerts: it re-arms the timer while one is
// active, otherwise it silences the channel. So there is one sound after Start() and one more
// after an alert ends.
void TestAlertCtrlAgent::beepTimeline()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(true, false, 0, 0);
    agent.Start();
    QTimer* beep = Timer(agent, "AlertBeepTimer");
    QVERIFY(beep->isActive());
    QCOMPARE(beep->interval(), 1000);
    // Nothing in alert: the first tick hands over the sound once and silences the channel.
    beep->stop();
    agent.SlotPlayBeep();
    QCOMPARE(m_Rec.written.size(), 1);
    QCOMPARE(m_Rec.written[0], agent.Sound());
    QCOMPARE(m_Rec.stops, 1);
    QVERIFY(!beep->isActive());
    // An alert starts the beep timer; each tick while it lasts plays and re-arms.
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 2, 0);
    QVERIFY(beep->isActive());
    beep->stop();
    agent.SlotPlayBeep();
    QCOMPARE(m_Rec.written.size(), 2);
    QVERIFY(beep->isActive());
    QCOMPARE(m_Rec.stops, 1);
    // The alert ends: the next tick plays its last sound and silences the channel.
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 0, 0);
    beep->stop();
    agent.SlotPlayBeep();
    QCOMPARE(m_Rec.stops, 2);
    QVERIFY(!beep->isActive());
}

// Switching the beep off silences the channel without waiting for a tick, and a tick that still
// comes writes nothing. Switching it on again arms the timer from the alert still held, with no
// new update needed.
void TestAlertCtrlAgent::beepSwitchedOffAndOnDuringAlert()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(true, false, 0, 0);
    agent.Start();
    QTimer* beep = Timer(agent, "AlertBeepTimer");
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 1, 0);
    agent.SetAlertSettings(false, false, 0, 0);
    QCOMPARE(m_Rec.stops, 1); // at once
    beep->stop();
    agent.SlotPlayBeep();
    QCOMPARE(m_Rec.written.size(), 0);
    agent.SetAlertSettings(true, false, 0, 0);
    QVERIFY(beep->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(m_Rec.written.size(), 1, 3000);
}

// Stop() clears the marks, silences the channel and stops all three timers. The second silencing,
// after the restart, shows that the alert on item 7 was forgotten: with it still held, the first
// tick would re-arm the timer and leave the count at 1.
void TestAlertCtrlAgent::stopAndStartForgetState()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(true, true, 2, 0);
    agent.Start();
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 1, 0);
    QSignalSpy all(&agent, &AlertCtrlAgent::SigHideAllAlertIconFrame);
    agent.Stop();
    QCOMPARE(all.size(), 1);
    QCOMPARE(m_Rec.stops, 1);
    for (const char* name : {"AlertBeepTimer", "AlertShowTimer", "AlertHideTimer"})
        QVERIFY(!Timer(agent, name)->isActive());
    QSignalSpy shown(&agent, &AlertCtrlAgent::SigShowAlert);
    agent.Start();
    QCOMPARE(shown.size(), 0); // no earlier state survives
    // The first beep finds no alert and silences the channel again.
    QTRY_COMPARE_WITH_TIMEOUT(m_Rec.written.size(), 1, 3000);
    QCOMPARE(m_Rec.stops, 2);
    QVERIFY(!Timer(agent, "AlertBeepTimer")->isActive());
}

// Without Start(), an update sends no signal, queues no preview and arms no timer, although beep,
// flashing and pop-ups are all switched on. Reset() does not start the agent either.
void TestAlertCtrlAgent::stoppedAgentOnlyRecords()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(true, true, 2, 3);
    QSignalSpy shown(&agent, &AlertCtrlAgent::SigShowAlert);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 7, 0), 1, 0);
    QCOMPARE(shown.size(), 0);
    QCOMPARE(AlertCtrlAgent::PendingPreviewCount(), 0);
    for (const char* name : {"AlertBeepTimer", "AlertShowTimer", "AlertHideTimer"})
        QVERIFY(!Timer(agent, name)->isActive());
    agent.Reset();
    QVERIFY(agent.IsStopped());
}

void TestAlertCtrlAgent::popupLimitClosesOldest()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, false, 0, 2);
    agent.Start();
    for (int cam : {11, 12, 13}) {
        agent.SlotUpdateItemAlert(DeviceIdentifier(0, cam, 0), 1, 0);
        // 600 ms is beyond the 500 ms between two runs of the queue, so each alert is handled at
        // once and not collected for a delayed run.
        m_Rec.Advance(600);
    }
    QCOMPARE(m_Rec.opened.size(), 3);
    QCOMPARE(m_Rec.opened[0].camId, 11);
    QCOMPARE(m_Rec.opened[0].previewType, 0);
    QPointer<QWidget> first = m_Rec.opened[0].window;
    // The recorder's widgets are created hidden, so without this the wait for !isVisible() would
    // pass at once and prove nothing.
    first->show();
    // The limit of 2 does not refuse the third camera: it opens and the oldest request is dropped.
    // The count is already down to 2 while the oldest window is still to be closed by a timer.
    QCOMPARE(AlertCtrlAgent::PendingPreviewCount(), 2);
    // The first camera's preview closes 10 ms after the third is processed.
    QTRY_VERIFY_WITH_TIMEOUT(!first->isVisible(), 2000);
    QVERIFY(m_Rec.opened[2].window);
}

void TestAlertCtrlAgent::popupSameCameraRaisedNotReopened()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, false, 0, 3);
    agent.Start();
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 11, 0), 1, 0);
    m_Rec.Advance(600);
    // The alert type changes from 1 to 2 but the camera is the same, so its open window is raised
    // and the queue keeps one entry.
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 11, 0), 2, 0);
    QCOMPARE(m_Rec.opened.size(), 1);
    QCOMPARE(m_Rec.raised, QList<int>{11});
    QCOMPARE(AlertCtrlAgent::PendingPreviewCount(), 1);
    // Closed by the operator: the next alert opens it again.
    for (auto& window : m_Rec.windows) {
        if (window.get() == m_Rec.opened[0].window)
            window.reset();
    }
    m_Rec.Advance(600);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 11, 0), 1, 0);
    QCOMPARE(m_Rec.opened.size(), 2);
}

void TestAlertCtrlAgent::popupDelayedWithinWindow()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, false, 0, 5);
    agent.Start();
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 11, 0), 1, 0);
    QCOMPARE(m_Rec.opened.size(), 1);
    // 100 of the 500 ms have passed, so the run for cameras 12 and 13 is due in 400 ms. The
    // injected clock stays here while the real timer runs, so the delayed run must not depend on
    // the clock having moved.
    m_Rec.Advance(100);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 12, 0), 1, 0);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 13, 0), 1, 0);
    // Collected for one delayed run, 400 ms on.
    QCOMPARE(m_Rec.opened.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_Rec.opened.size(), 3, 3000);
    QCOMPARE(m_Rec.opened[1].camId, 12);
    QCOMPARE(m_Rec.opened[2].camId, 13);
}

// Detection alone queues nothing even with room for three previews, and a limit of 0 means no
// pop-ups at all, not an unlimited number.
void TestAlertCtrlAgent::popupNoneWithZeroOrDetectOnly()
{
    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, false, 0, 3);
    agent.Start();
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 11, 0), 8192, 1);
    QCOMPARE(AlertCtrlAgent::PendingPreviewCount(), 0);
    agent.SetAlertSettings(false, false, 0, 0);
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 11, 0), 1, 0);
    QCOMPARE(AlertCtrlAgent::PendingPreviewCount(), 0);
    QCOMPARE(m_Rec.opened.size(), 0);
}

void TestAlertCtrlAgent::ioModulePortsPopUpInOrder()
{
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    QJsonArray ports;
    QJsonArray pairing;
    // Port i is paired with camera 21 + i, so the camera id of an opened preview tells which port
    // caused it.
    for (int i = 0; i < 3; ++i) {
        ports.append(QJsonObject{{"idx", i}, {"name", QStringLiteral("DI %1").arg(i)}, {"io_type", 0}});
        pairing.append(QJsonObject{{"blEnablePairing", true}, {"cam_id", 21 + i}});
    }
    QVERIFY(server.AddFixture(
        {{"api", "ULVO.Tarnwatch.IOModule"},
         {"method", "Enum"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"modules", QJsonArray{QJsonObject{{"id", 9},
                                                                              {"owner_hb_id", 0},
                                                                              {"id_on_rec_server", 9},
                                                                              {"name", "IO"},
                                                                              {"io_list", ports},
                                                                              {"io_port_pairing", pairing}}}}}}}}}));
    UlvoSrcList* src = GlobalStore::GetSrcList();
    src->SlotUpdateDevList();
    // The device list arrives through the event loop, and the agent can only turn a port into a
    // camera once the pairing is there. Port 2 giving camera 23 shows that the whole list is in
    // place.
    QTRY_VERIFY_WITH_TIMEOUT(src->GetIOPortPairedCamId(true, 9, 0, 2) == 23, 5000);

    AlertCtrlAgent agent;
    agent.SetAlertSettings(false, false, 0, 5);
    agent.Start();
    // 5 is bits 0 and 2, so ports 0 and 2 are in alert and camera 22 of port 1 must not appear.
    // One update therefore leads to two previews.
    agent.SlotUpdateItemAlert(DeviceIdentifier(0, 9, 3), 8192 + 5, 0);
    // Port 0 at once, port 2 with the next processing, 500 ms on.
    QCOMPARE(m_Rec.opened.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_Rec.opened.size(), 2, 3000);
    QCOMPARE(m_Rec.opened[0].camId, 21);
    // A preview opened for a port has type 5, against 0 for a camera's own alert, and carries the
    // module id and the port index in the two extra values.
    QCOMPARE(m_Rec.opened[0].previewType, 5);
    QCOMPARE(m_Rec.opened[0].extra1, 9);
    QCOMPARE(m_Rec.opened[0].extra2, 0);
    QCOMPARE(m_Rec.opened[1].camId, 23);
    QCOMPARE(m_Rec.opened[1].extra2, 2);
    // The source list belongs to GlobalStore and outlives this test, so the module is taken out
    // again.
    src->Clear();
}

// The class is defined in this .cpp alone, so a runner gets an instance through this function. The
// object has no parent; deleting it is up to the caller.
QObject* NewTestAlertCtrlAgent()
{
    return new TestAlertCtrlAgent;
}

#include "TestAlertCtrlAgent.moc"
