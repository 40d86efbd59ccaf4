// The joystick steering of the preview window (throttles, directions per camera, stopping
// on release, pan and zoom taking turns, only the topmost window) and the patrol preview.
#include "PreviewTestSupport.h"
#include "lib/Joystick/JoystickController.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopShell.h"
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// The clock the preview windows read, moved by hand. The throttle tests step over intervals with
// it instead of sleeping.
int64_t g_NowMs = 0;
// Directions run counterclockwise in 32 steps from the right: 0 right, 4 up-right, 8 up, 16 left,
// 24 down. The value 32 is outside that range and means no direction.
constexpr int kRight = 0;
constexpr int kUp = 8;
} // namespace

// The steering tests call the window's joystick slot and read back its mode and last command; the
// patrol tests look at the requests the server received.
class TestPreviewPtz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void directions_data();
    void directions();
    void panTiltThrottle();
    void diagonalOnFourDirections();
    void releaseStopsAndResets();
    void zoomAndPanTakeTurns();
    void onlyTopmostWindow();
    void patrolRound();
    void patrolWithoutPresets();
    void patrolButtonShowsItsPicture_data();
    void patrolButtonShowsItsPicture();

private:
    PreviewPlayerWidget* PtzWindow(int ptzCap, int directions);
    // Feeds the slot directly, without a device. Positive x is right, negative y is up, and z is
    // the twist that zooms.
    void Axis(int x, int y, int z, int speed = 3) { m_pWindow->SlotAxisAction({x, y, z}, speed); }

    UlvoTestServer m_Server;
    QPointer<PreviewPlayerWidget> m_pWindow;
    // The shell's top window decides which window takes joystick input.
    TestDesktopShell m_shell;
};

void TestPreviewPtz::initTestCase()
{
    QVERIFY2(PreviewTest::StartServer(m_Server), m_Server.ErrorText());
    PreviewPlayerWidget::SetClockForTest([] { return g_NowMs; });
}

void TestPreviewPtz::cleanupTestCase()
{
    // Other test objects run in the same process after this one, so the hand-moved clock is taken
    // out again.
    PreviewPlayerWidget::SetClockForTest({});
}

void TestPreviewPtz::init()
{
    QVERIFY(m_Server.Reset());
    // Going back to the start value is harmless because each steering test makes a new window,
    // which has seen no later time.
    g_NowMs = 1000000;
}

void TestPreviewPtz::cleanup()
{
    // The shell lets go of its top window before the windows are deleted.
    m_shell.m_pTop = nullptr;
    PreviewTest::CloseAllPreviews();
}

// Makes a window without the opener and gives its tile just the media info that steering reads, so
// no camera has to be loaded. The window also becomes the shell's top one, without which it would
// ignore the stick.
PreviewPlayerWidget* TestPreviewPtz::PtzWindow(int ptzCap, int directions)
{
    m_pWindow = new PreviewPlayerWidget(QStringLiteral("7"), 0, Json::Value());
    MediaInfo info;
    info.CamId = 7;
    info.PtzCap = ptzCap;
    info.PTZDirection = directions;
    m_pWindow->GetTile()->SetMediaInfo(info);
    m_shell.m_pTop = m_pWindow;
    return m_pWindow;
}

// A camera with n directions accepts multiples of 32 / n. With 8 the step is 4, so 8 passes and 2
// does not; with 4 the step is 8, so 16 passes and 4 does not. A count of 0 behaves like 4, and 64
// accepts what 32 does. Direction 32 is refused although 4 divides it, since it means none.
void TestPreviewPtz::directions_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("8 directions, up") << 8 << 8 << true;
    QTest::newRow("8 directions, in between") << 2 << 8 << false;
    QTest::newRow("4 directions, diagonal") << 4 << 4 << false;
    QTest::newRow("4 directions, left") << 16 << 4 << true;
    QTest::newRow("32 directions, any") << 5 << 32 << true;
    QTest::newRow("no count: main directions") << 24 << 0 << true;
    QTest::newRow("no count: diagonal refused") << 4 << 0 << false;
    QTest::newRow("more than 32: any") << 3 << 64 << true;
    QTest::newRow("none") << 32 << 8 << false;
}

void TestPreviewPtz::directions()
{
    QFETCH(int, direction);
    QFETCH(int, count);
    QFETCH(bool, allowed);
    QCOMPARE(PreviewPlayerWidget::IsDirectionAllowed(direction, count), allowed);
}

// Two stick movements within 300 ms on a PTZ camera send one command.
void TestPreviewPtz::panTiltThrottle()
{
    PtzWindow(3, 8);
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
    QCOMPARE(m_pWindow->GetLastPtzType(), kRight);
    g_NowMs += 200;
    // Only 200 ms after the accepted command, so this one is dropped and the last type stays at
    // right.
    Axis(0, -100, 0);
    QCOMPARE(m_pWindow->GetLastPtzType(), kRight);
    g_NowMs += 200; // 400 ms after the accepted one
    // The interval runs from the last accepted command: the dropped one was just 200 ms ago, yet
    // this one passes.
    Axis(0, -100, 0);
    QCOMPARE(m_pWindow->GetLastPtzType(), kUp);
    QCOMPARE(m_pWindow->GetLastDirection(), kUp);
    // The same direction at the same speed is not sent again.
    g_NowMs += 400;
    Axis(0, -100, 0);
    QCOMPARE(m_pWindow->GetLastDirection(), kUp);
}

void TestPreviewPtz::diagonalOnFourDirections()
{
    PtzWindow(3, 4);
    // Four directions allow multiples of 8, so 4 is refused: no movement starts and the last
    // direction stays at 32.
    Axis(100, -100, 0); // up-right: direction 4
    QCOMPARE(m_pWindow->GetPtzMode(), 0);
    QCOMPARE(m_pWindow->GetLastDirection(), 32);
    // The clock has not moved since the refused push. That this one is accepted shows that a
    // refusal does not use up the interval.
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetLastDirection(), kRight);
}

void TestPreviewPtz::releaseStopsAndResets()
{
    PtzWindow(7, 8);
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
    // Released at the same clock time as the push: the stop is not throttled, or the camera would
    // go on turning.
    Axis(0, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 0);
    QCOMPARE(m_pWindow->GetLastDirection(), 32);
    QCOMPARE(m_pWindow->GetLastZoom(), 32);
    // Steps past the 300 ms interval, so the new push is judged by the reset state and not by the
    // throttle.
    g_NowMs += 400;
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
    QCOMPARE(m_pWindow->GetLastDirection(), kRight);
}

// Twisting while panning stops the pan and starts the zoom, and the reverse.
void TestPreviewPtz::zoomAndPanTakeTurns()
{
    PtzWindow(7, 8);
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
    g_NowMs += 400;
    Axis(0, 0, 100);
    QCOMPARE(m_pWindow->GetPtzMode(), 2);
    // The zoom commands 34 and 35 lie outside the directions 0 to 31, so the last type can hold
    // either sort without a mix-up.
    QCOMPARE(m_pWindow->GetLastZoom(), 34);
    QCOMPARE(m_pWindow->GetLastPtzType(), 34);
    g_NowMs += 400;
    Axis(0, 0, -100);
    QCOMPARE(m_pWindow->GetLastZoom(), 35);
    g_NowMs += 400;
    // The reverse change, from zoom back to pan, in a single movement and without letting go of
    // the stick first.
    Axis(0, -100, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
    QCOMPARE(m_pWindow->GetLastPtzType(), kUp);
    // A small twist beside a large push is no zoom.
    g_NowMs += 400;
    Axis(100, 0, 10);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
    QCOMPARE(m_pWindow->GetLastPtzType(), kRight);
}

void TestPreviewPtz::onlyTopmostWindow()
{
    PtzWindow(3, 8);
    QWidget other;
    m_shell.m_pTop = &other;
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 0);
    QCOMPARE(m_pWindow->GetLastPtzType(), 32);
    m_shell.m_pTop = m_pWindow;
    // Accepted without moving the clock: input ignored for a covered window does not start the
    // throttle interval.
    Axis(100, 0, 0);
    QCOMPARE(m_pWindow->GetPtzMode(), 1);
}

// Three presets with a one-second stay: presets 0, 1, 2 and 0 again, where the round ends.
void TestPreviewPtz::patrolRound()
{
    PreviewTest::LoadCameras(m_Server, {PreviewTest::Camera(7, QStringLiteral("Dome"), 7)});
    PreviewPlayerWidget* window = OpenPreviewPlayer(nullptr, 7, QStringLiteral("Dome"), 1);
    QVERIFY(window);
    // The camera arrives by request, and the patrol calls below must carry its id, so the patrol
    // waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(window->GetTile()->GetMediaInfo().CamId, 7, 10000);
    PatrolPreviewInfo patrol;
    patrol.id = 2;
    patrol.speed = 4;
    patrol.stayTime = 1;
    patrol.name = QStringLiteral("Lobby round");
    // Each preset is a name, a position and a type. Only B has type 1, which the second call is
    // checked for further down.
    patrol.presets = {{QStringLiteral("A"), 11, 0}, {QStringLiteral("B"), 12, 1}, {QStringLiteral("C"), 13, 0}};
    window->SetPatrol(patrol);
    QCOMPARE(window->GetInfoBar()->toolTip(), QStringLiteral("Lobby round"));
    QPushButton* button = window->GetPatrolButton();
    button->click();
    QVERIFY(button->isChecked());
    // The stays run in real time, not on the test clock: four calls with one second between them
    // take about three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("GoPreset")).size(), 4, 10000);
    // The button is released by the end of the round, not by a second click.
    QTRY_VERIFY(!button->isChecked());
    QVERIFY(!window->IsPatrolRunning());
    const QJsonArray calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("GoPreset"));
    const int positions[] = {11, 12, 13, 11};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject call = calls.at(i).toObject();
        QCOMPARE(call.value(QStringLiteral("version")).toInt(), 4);
        const QJsonObject params = call.value(QStringLiteral("params")).toObject();
        QCOMPARE(params.value(QStringLiteral("position")).toInt(), positions[i]);
        QCOMPARE(params.value(QStringLiteral("cameraId")).toInt(), 7);
        QCOMPARE(params.value(QStringLiteral("speed")).toInt(), 4);
        QCOMPARE(params.value(QStringLiteral("isPreview")).toInt(), 1);
    }
    QCOMPARE(calls.at(1).toObject().value(QStringLiteral("params")).toObject().value(QStringLiteral("type")).toInt(),
             1);
    QTest::qWait(1200); // the round has ended: nothing more is sent
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("GoPreset")).size(), 4);
}

void TestPreviewPtz::patrolButtonShowsItsPicture_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("stopped: the play picture") << false;
    QTest::newRow("patrol running: the stop picture") << true;
}

// The patrol button over the video draws its white picture on what lies behind it: the
// play picture's ring while no patrol runs, the stop picture's square while one does.
void TestPreviewPtz::patrolButtonShowsItsPicture()
{
    QFETCH(bool, running);
    TestAppStyleSheet style;
    PreviewPlayerWidget* window = OpenPreviewPlayer(nullptr, 7, QString(), 1);
    QVERIFY(window);
    window->resize(640, 420);
    window->show();
    QPushButton* button = window->GetPatrolButton();
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(48, 48));
    // setChecked() emits no clicked(), unlike the click() that starts the patrol in patrolRound().
    button->setChecked(running);
    const QImage shot = window->grab().toImage();
    const auto at = [&](int x, int y) {
        // The point goes from button to window coordinates and then to picture pixels, since a
        // grab on a scaled screen has more pixels than the window has units.
        return shot.pixelColor(button->mapTo(window, QPoint(x, y)) * shot.devicePixelRatio());
    };
    // A point near the button's top edge, outside both pictures. It has to be dark enough for
    // white to stand out, or the comparisons below would prove nothing.
    const QColor behind = at(24, 4);
    QVERIFY2(behind.lightness() < 160, qPrintable(behind.name()));
    QCOMPARE(at(24, 24), QColor(Qt::white));
    // (5, 23) lies on the ring at the left edge, (17, 17) inside the square but in the gap of the
    // play picture. Exactly one of them is white in either state, and the other shows the
    // background. The centre is white in both.
    const QColor ring = at(5, 23);
    const QColor square = at(17, 17);
    QCOMPARE(running ? square : ring, QColor(Qt::white));
    QCOMPARE(running ? ring : square, behind);
}

void TestPreviewPtz::patrolWithoutPresets()
{
    PreviewPlayerWidget* window = OpenPreviewPlayer(nullptr, 7, QString(), 1);
    QVERIFY(window);
    // A default patrol has no presets. The click checks the button, and the window has to take
    // that back itself.
    window->SetPatrol(PatrolPreviewInfo());
    window->GetPatrolButton()->click();
    QVERIFY(!window->GetPatrolButton()->isChecked());
    QVERIFY(!window->IsPatrolRunning());
    QTest::qWait(50);
    QVERIFY(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("GoPreset")).isEmpty());
}

// The class is local to this source file, so the shared main() gets its object through this
// function and owns it.
QObject* NewTestPreviewPtz()
{
    return new TestPreviewPtz;
}

#include "TestPreviewPtz.moc"
