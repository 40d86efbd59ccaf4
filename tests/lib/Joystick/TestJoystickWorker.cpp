/*
 * Drives the joystick worker with SDL virtual devices and checks the signals it sends. SlotPolling
 * finds devices that come and go, and SlotUpdate reads the stick and buttons; most tests call both
 * by hand through ManualWorker, so a device must be polled before an update can report it.
 * Pressing L and R together and letting go switches between joystick mode and mouse mode, where
 * the stick moves the cursor and L and R become mouse buttons. The last tests use JoystickThread,
 * for mouse events sent to widgets and for starting and stopping with the application setting.
 */
#include "UlvoTestLog.h"
#include "VirtualJoystick.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <SDL.h>
#include <memory>

namespace {
// The worker driven tick by tick on the test's thread: no timers fire, SDL is read when
// the test says so.
struct ManualWorker
{
    // Must stay the first member: the spies below connect to it while being initialised, and are
    // destroyed before it.
    JoystickWorker worker;
    QSignalSpy plugged{&worker, &JoystickWorker::SigJoystickPlugged};
    QSignalSpy notify{&worker, &JoystickWorker::SigUpdateJoystickNotify};
    QSignalSpy axes{&worker, &JoystickWorker::SigAxisStateChanged};
    QSignalSpy buttons{&worker, &JoystickWorker::SigButtonStateChanged};
    QSignalSpy mode{&worker, &JoystickWorker::SigModeChanged};
    QSignalSpy mouse{&worker, &JoystickWorker::SigNewMouseEvent};

    // Lets a test put the worker into a mode first and then count signals from zero.
    void ClearSpies()
    {
        for (QSignalSpy* spy : {&plugged, &notify, &axes, &buttons, &mode, &mouse})
            spy->clear();
    }
};

// Records mouse presses and releases of one widget.
class ClickRecorder : public QObject
{
public:
    QList<QPair<QEvent::Type, Qt::MouseButton>> events;
    // Returning false passes the event on, so the widget handles it as if the recorder were not
    // there.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            events.append({event->type(), static_cast<QMouseEvent*>(event)->button()});
        return false;
    }
};
} // namespace

// Each test makes its own worker and devices, while SDL and the cursor are shared by the process.
class TestJoystickWorker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void acceptTable_data();
    void acceptTable();
    void plugAndUnplugSignals();
    void axisTable_data();
    void axisTable();
    void restingStickReportsNothing();
    void modeSwitchToMouseAndBack();
    void oneButtonFirstIsAnOrdinaryChange();
    void mouseModeMovesTheCursorAndClicks();
    void clickGoesToTheWidgetUnderTheCursor();
    void stopWithoutDeviceStillReportsUnplugged();
    void threadFindsNoDeviceAndSaysSoOnce();
};

void TestJoystickWorker::init()
{
    // Needed before each test and not just once, because stopping a worker shuts down SDL's
    // joystick subsystem.
    QVERIFY(VirtualJoystick::EnsureSdl());
}

void TestJoystickWorker::acceptTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("type");
    QTest::newRow("AXIS T8311, 6 buttons") << "AXIS T8311" << 6 << 1;
    QTest::newRow("lower-case name accepted") << "axis t8311" << 6 << 1;
    // Name and button count must both fit: a known name with another count is ignored, as is an
    // unknown name with a count that would fit.
    QTest::newRow("AXIS with 8 buttons ignored") << "AXIS T8311" << 8 << 0;
    QTest::newRow("CH Products, 12 buttons") << "CH Products IP Desktop Controller" << 12 << 2;
    QTest::newRow("CH Products with 11 buttons ignored") << "CH Products IP Desktop Controller" << 11 << 0;
    QTest::newRow("other model ignored") << "Gamepad" << 6 << 0;
}

void TestJoystickWorker::acceptTable()
{
    QFETCH(QString, name);
    QFETCH(int, buttons);
    QFETCH(int, type);
    ManualWorker m;
    VirtualJoystick stick(name, buttons, 0x1001);
    QVERIFY(stick.IsAttached());
    m.worker.SlotPolling();
    // Type 0 in the table stands for a device that is ignored, for which there must be neither a
    // plugged state nor a notification.
    QCOMPARE(m.worker.IsPlugged(), type != 0);
    QCOMPARE(m.notify.size(), type != 0 ? 1 : 0);
    if (type != 0)
        QCOMPARE(m.notify[0][1].toInt(), type);
}

void TestJoystickWorker::plugAndUnplugSignals()
{
    ManualWorker m;
    m.worker.SlotStart();
    // Starting without a device sends no signal and leaves updating off, so the stick is not read
    // until a poll finds something.
    QCOMPARE(m.plugged.size(), 0);
    QVERIFY(!m.worker.IsUpdating());

    auto axis = std::make_unique<VirtualJoystick>("AXIS T8311", 6, 0x1002);
    m.worker.SlotPolling();
    QCOMPARE(m.plugged.size(), 1);
    QCOMPARE(m.plugged[0][0].toBool(), true);
    QVERIFY(m.worker.IsUpdating());
    QCOMPARE(m.notify.size(), 1);

    auto ch = std::make_unique<VirtualJoystick>("CH Products IP Desktop Controller", 12, 0x1003);
    m.worker.SlotPolling();
    // SigJoystickPlugged tells of the change between no device and some device, so the second one
    // adds nothing here. SigUpdateJoystickNotify is sent per device, with its type.
    QCOMPARE(m.plugged.size(), 1);
    QCOMPARE(m.notify.size(), 2);
    QCOMPARE(m.notify[1][0].toBool(), true);
    QCOMPARE(m.notify[1][1].toInt(), 2);
    // A known device is not entered twice.
    m.worker.SlotPolling();
    QCOMPARE(m.notify.size(), 2);

    axis->Unplug();
    ch->Unplug();
    // Both devices go in one poll: two notifications with false, but one plugged signal, sent
    // because none is left.
    m.worker.SlotPolling();
    QCOMPARE(m.notify.size(), 4);
    QCOMPARE(m.notify[2][0].toBool(), false);
    QCOMPARE(m.notify[3][0].toBool(), false);
    QCOMPARE(m.plugged.size(), 2);
    QCOMPARE(m.plugged[1][0].toBool(), false);
    QVERIFY(!m.worker.IsPlugged());
    QVERIFY(!m.worker.IsUpdating());
}

void TestJoystickWorker::axisTable_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("reported");
    // Raw values shrink by 64: 2047 / 64 gives 31, which falls in the dead zone and is reported as
    // 0, while 2112 / 64 gives 33 and passes.
    QTest::newRow("2047 reads 31, in the dead zone") << 2047 << 0;
    QTest::newRow("2112 reads 33") << 2112 << 33;
    // The negative side is moved one step towards zero: -2112 / 64 is -33 and is reported as -32.
    QTest::newRow("-2112 reads -33, shifted") << -2112 << -32;
    QTest::newRow("-2047 in the dead zone") << -2047 << 0;
    // -32768 / 64 is -512, and the step towards zero makes it -511, so both ends have the same
    // size.
    QTest::newRow("full negative") << -32768 << -511;
    QTest::newRow("full positive") << 32767 << 511;
}

void TestJoystickWorker::axisTable()
{
    QFETCH(int, raw);
    QFETCH(int, reported);
    QCOMPARE(ConvertJoystickAxis(raw), reported);
    ManualWorker m;
    VirtualJoystick stick("AXIS T8311", 6, 0x1004);
    m.worker.SlotPolling();
    stick.SetAxis(0, raw);
    // The third axis is held at full so that the tick has something to report. Without it, the
    // rows in the dead zone would leave the stick at rest and no signal would come.
    stick.SetAxis(2, 32767);
    m.worker.SlotUpdate();
    QCOMPARE(m.axes.size(), 1);
    QCOMPARE(m.axes[0][0].value<QList<int>>(), (QList<int>{reported, 0, 511}));
    QCOMPARE(m.axes[0][1].toInt(), 1);
}

void TestJoystickWorker::restingStickReportsNothing()
{
    ManualWorker m;
    VirtualJoystick stick("AXIS T8311", 6, 0x1005);
    m.worker.SlotPolling();
    m.worker.SlotUpdate();
    QCOMPARE(m.axes.size(), 0);
    QCOMPARE(m.buttons.size(), 0);
    // Held off centre: every tick; back to centre: once.
    stick.SetAxis(1, 20000);
    m.worker.SlotUpdate();
    m.worker.SlotUpdate();
    QCOMPARE(m.axes.size(), 2);
    stick.SetAxis(1, 0);
    // The first tick after the return sends one report with zeros, so that a receiver can end the
    // movement; the second tick stays silent.
    m.worker.SlotUpdate();
    m.worker.SlotUpdate();
    QCOMPARE(m.axes.size(), 3);
    QCOMPARE(m.axes[2][0].value<QList<int>>(), (QList<int>{0, 0, 0}));
}

void TestJoystickWorker::modeSwitchToMouseAndBack()
{
    ManualWorker m;
    VirtualJoystick stick("AXIS T8311", 6, 0x1006);
    m.worker.SlotPolling();
    m.worker.SlotUpdate();
    // L (4) and R (5) in the same tick, with the stick off centre: nothing is reported while held.
    stick.SetButton(4, true);
    stick.SetButton(5, true);
    stick.SetAxis(0, 30000);
    // Both buttons down begin the switch, which is not complete until both are up again. Reporting
    // the stick or the buttons meanwhile would set off actions the user did not mean.
    m.worker.SlotUpdate();
    m.worker.SlotUpdate();
    QCOMPARE(m.axes.size(), 0);
    QCOMPARE(m.buttons.size(), 0);
    QCOMPARE(m.mode.size(), 0);
    stick.SetButton(4, false);
    stick.SetButton(5, false);
    stick.SetAxis(0, 0);
    // The tick that sees both released completes the switch. It also sends centred axes and a
    // release for L and R, so nothing in joystick mode is left held.
    m.worker.SlotUpdate();
    QCOMPARE(m.worker.GetMode(), 3);
    QCOMPARE(m.mode.size(), 1);
    // The argument is true for joystick mode and false for mouse mode.
    QCOMPARE(m.mode[0][0].toBool(), false);
    QCOMPARE(m.axes.size(), 1);
    QCOMPARE(m.axes[0][0].value<QList<int>>(), (QList<int>{0, 0, 0}));
    QCOMPARE(m.buttons.size(), 2);
    QCOMPARE(m.buttons[0][2].toInt(), 4);
    QCOMPARE(m.buttons[1][2].toInt(), 5);
    QCOMPARE(m.buttons[1][0].value<QList<int>>(), (QList<int>{0, 0, 0, 0, 0, 0}));
    QCOMPARE(m.mouse.size(), 0);

    // And back: both synthetic buttons are released.
    m.ClearSpies();
    stick.SetButton(4, true);
    stick.SetButton(5, true);
    m.worker.SlotUpdate();
    stick.SetButton(4, false);
    stick.SetButton(5, false);
    m.worker.SlotUpdate();
    QCOMPARE(m.worker.GetMode(), 0);
    QCOMPARE(m.mode.size(), 1);
    QCOMPARE(m.mode[0][0].toBool(), true);
    QCOMPARE(m.mouse.size(), 2);
    // The first argument is true for the left button and false for the right, the second true for
    // a press and false for a release. Both are released on leaving mouse mode, so no click stays
    // held.
    QCOMPARE(m.mouse[0][0].toBool(), true);
    QCOMPARE(m.mouse[0][1].toBool(), false);
    QCOMPARE(m.mouse[1][0].toBool(), false);
    QCOMPARE(m.mouse[1][1].toBool(), false);
}

void TestJoystickWorker::oneButtonFirstIsAnOrdinaryChange()
{
    ManualWorker m;
    VirtualJoystick stick("CH Products IP Desktop Controller", 12, 0x1007);
    m.worker.SlotPolling();
    stick.SetButton(10, true);
    // L alone cannot yet be told from a normal press, so it is reported at once. The next tick,
    // with R added, begins the switch and reports nothing more.
    m.worker.SlotUpdate();
    QCOMPARE(m.buttons.size(), 1);
    QCOMPARE(m.buttons[0][2].toInt(), 10);
    QCOMPARE(m.buttons[0][1].toInt(), 2);
    stick.SetButton(11, true);
    m.worker.SlotUpdate();
    QCOMPARE(m.buttons.size(), 1);
    stick.SetButton(10, false);
    m.worker.SlotUpdate(); // still on the way: R held
    QCOMPARE(m.buttons.size(), 1);
    stick.SetButton(11, false);
    // The order of release does not matter: the switch completes when the last of the two is up.
    m.worker.SlotUpdate();
    QCOMPARE(m.worker.GetMode(), 3);
    // Back to joystick mode for the tests after this one.
    stick.SetButton(10, true);
    stick.SetButton(11, true);
    m.worker.SlotUpdate();
    stick.SetButton(10, false);
    stick.SetButton(11, false);
    m.worker.SlotUpdate();
    QCOMPARE(m.worker.GetMode(), 0);
}

void TestJoystickWorker::mouseModeMovesTheCursorAndClicks()
{
    ManualWorker m;
    VirtualJoystick stick("AXIS T8311", 6, 0x1008);
    m.worker.SlotPolling();
    stick.SetButton(4, true);
    stick.SetButton(5, true);
    m.worker.SlotUpdate();
    stick.SetButton(4, false);
    stick.SetButton(5, false);
    m.worker.SlotUpdate();
    QCOMPARE(m.worker.GetMode(), 3);
    // The switch itself sent axis and button signals, which would spoil the counts below.
    m.ClearSpies();

    QCursor::setPos(200, 200);
    stick.SetAxis(0, 32767);  // 511: 4 px
    stick.SetAxis(1, -16384); // -255: 1 px up
    m.worker.SlotUpdate();
    // The cursor moves relative to where it was: 200 + 4 across and 200 - 1 down the screen. In
    // mouse mode the deflection goes here and is not sent as an axis change.
    QCOMPARE(QCursor::pos(), QPoint(204, 199));
    QCOMPARE(m.axes.size(), 0);
    stick.SetAxis(0, 8192); // 128: 1 px
    stick.SetAxis(1, 0);
    m.worker.SlotUpdate();
    QCOMPARE(QCursor::pos(), QPoint(205, 199));

    // L is the left mouse button, R the right one; other buttons stay ordinary.
    stick.SetAxis(0, 0);
    stick.SetButton(4, true);
    m.worker.SlotUpdate();
    stick.SetButton(4, false);
    stick.SetButton(0, true);
    // One tick sees L released and button 0 pressed. The first becomes a mouse release, the second
    // an ordinary button signal.
    m.worker.SlotUpdate();
    QCOMPARE(m.mouse.size(), 2);
    QCOMPARE(m.mouse[0][0].toBool(), true);
    QCOMPARE(m.mouse[0][1].toBool(), true);
    QCOMPARE(m.mouse[1][1].toBool(), false);
    QCOMPARE(m.buttons.size(), 1);
    QCOMPARE(m.buttons[0][2].toInt(), 0);

    stick.SetButton(0, false);
    stick.SetButton(4, true);
    stick.SetButton(5, true);
    m.worker.SlotUpdate();
    stick.SetButton(4, false);
    stick.SetButton(5, false);
    m.worker.SlotUpdate();
    QCOMPARE(m.worker.GetMode(), 0);
}

void TestJoystickWorker::clickGoesToTheWidgetUnderTheCursor()
{
    // The thread is not started; its slot is called directly on the test's thread, where widgets
    // may be touched.
    JoystickThread thread;
    QWidget widget;
    widget.setGeometry(100, 100, 200, 150);
    widget.show();
    // The target is found by cursor position, so the window has to be on the screen before the
    // first click.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    ClickRecorder recorder;
    widget.installEventFilter(&recorder);

    // Inside the widget, which covers 100 to 299 across and 100 to 249 down.
    QCursor::setPos(150, 130);
    thread.SlotDoMouseEvent(true, true);
    thread.SlotDoMouseEvent(true, false);
    thread.SlotDoMouseEvent(false, true);
    // The events are counted without running the event loop in between, so they must have reached
    // the widget during the calls.
    QCOMPARE(recorder.events.size(), 3);
    QCOMPARE(recorder.events[0].first, QEvent::MouseButtonPress);
    QCOMPARE(recorder.events[0].second, Qt::LeftButton);
    QCOMPARE(recorder.events[1].first, QEvent::MouseButtonRelease);
    QCOMPARE(recorder.events[2].second, Qt::RightButton);

    // Over no widget nothing happens.
    QCursor::setPos(1000, 900);
    thread.SlotDoMouseEvent(true, true);
    QCOMPARE(recorder.events.size(), 3);
}

void TestJoystickWorker::stopWithoutDeviceStillReportsUnplugged()
{
    ManualWorker m;
    m.worker.SlotStart();
    m.worker.SlotStop();
    // Stopping reports unplugged even if nothing was ever plugged, so receivers end in a known
    // state.
    QCOMPARE(m.plugged.size(), 1);
    QCOMPARE(m.plugged[0][0].toBool(), false);
    // The worker's stop also closes SDL's joystick subsystem, so a new start has to open it again.
    QCOMPARE(SDL_WasInit(SDL_INIT_JOYSTICK), Uint32(0));
}

void TestJoystickWorker::threadFindsNoDeviceAndSaysSoOnce()
{
    UlvoTestLog log(DebugLogger::JOYSTICK, DebugLogger::LOG_INFO);
    bool enabled = false;
    // The hooks are static and capture local variables by reference, so they are cleared before
    // the test returns.
    JoystickThread::SetAppEnabledCheck([&] { return enabled; });
    int closes = 0;
    JoystickThread::SetCloseSettingWindow([&] { ++closes; });
    {
        // The inner block destroys the thread before the hooks are cleared and the log is counted.
        JoystickThread thread;
        // Received on this thread (queued), so the list is never raced.
        QObject receiver;
        QList<bool> plugged;
        // With receiver as context the lambda runs on the thread that receiver belongs to, when
        // that thread's event loop gets the queued signal.
        connect(thread.GetWorker(), &JoystickWorker::SigJoystickPlugged, &receiver,
                [&](bool blPlugged) { plugged.append(blPlugged); });
        thread.StartIfEnabled(); // disabled: nothing
        enabled = true;
        // The changed flag alone does nothing; this slot makes the thread ask the check again and
        // start or stop accordingly.
        thread.SlotUpdateJoystickAppEnabled();
        // Two polls at least, 3 s apart.
        QTest::qWait(3600);
        QVERIFY(!thread.IsJoystickPlugged());
        QCOMPARE(thread.GetMode(), 0);
        QVERIFY(!thread.GetWorker()->IsUpdating());
        enabled = false;
        thread.SlotUpdateJoystickAppEnabled();
        QVERIFY(QTest::qWaitFor([&] { return plugged.size() == 1; }, 2000));
        // The one signal in the whole run comes from the stop: the polls that found nothing sent
        // none.
        QCOMPARE(plugged[0], false);
        // Switching the joystick off also asks the settings window to close, once.
        QCOMPARE(closes, 1);
    }
    JoystickThread::SetAppEnabledCheck(nullptr);
    JoystickThread::SetCloseSettingWindow(nullptr);
    // Several polls found nothing, yet the message is logged once, so an idle worker does not fill
    // the log.
    QCOMPARE(log.Text().count("No supported joystick found"), 1);
}

// Gives the shared main an object of a class defined only in this source file; the caller owns it.
QObject* NewTestJoystickWorker()
{
    return new TestJoystickWorker;
}

#include "TestJoystickWorker.moc"
