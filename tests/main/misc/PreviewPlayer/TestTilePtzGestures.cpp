// The PTZ gestures on the picture of every tile that steers a camera with the pointer (the
// live tile, the camera preview and the alert preview) and on the live view's PTZ pad: each
// start the camera gets is stopped when the gesture ends, however it ends, and a press too
// short for the camera to have had its start before its stop is stopped once more 150 ms
// later; drawing a drag-zoom rectangle sends the camera nothing. The witness is the test
// server's request log.
#include "PreviewTestSupport.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPtzProcessor.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/MediaView.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonValue.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Named, not anonymous: the sources of this executable are compiled in unity batches.
namespace TilePtzGestures {
enum Kind { LIVE_TILE, CAMERA_PREVIEW, ALERT_PREVIEW };
enum Gesture {
    PRESS_RELEASE,
    DRAG_ZOOM,
    WHEEL_NOTCH,
    WHEEL_NOTCHES,
    // Press, release, double click and release, as a double click reaches a widget.
    DOUBLE_CLICK,
    HELD_WHEEL_ZOOMS_PICTURE,
    HELD_WINDOW_HIDDEN,
    HELD_WINDOW_DEACTIVATED,
    HELD_POINTER_TAKEN,
    HELD_FOCUS_LOST,
    HELD_CAMERA_CHANGED,
    HELD_WINDOW_CLOSED,
    // The bar's zoom-in button held down.
    BAR_ZOOM_RELEASED,
    BAR_ZOOM_HELD_WINDOW_HIDDEN,
    BAR_ZOOM_HELD_FOCUS_LOST,
};
// How the live view's window goes while a control of its PTZ pad is held.
enum PadEnding {
    // Closed into its pool, as the desktop closes a live view it keeps (Escape, its close button).
    PAD_WINDOW_POOLED,
    // Hidden to the task bar: it plays nothing while no one sees it.
    PAD_WINDOW_DEACTIVATED,
    // Deleted, as the client's end deletes its windows.
    PAD_WINDOW_DELETED,
};
constexpr int kCamera = 7;
constexpr int kOtherCamera = 8;
constexpr int kPanTilt = 3;
constexpr int kOpticalZoom = 4;
// Continuous pan, tilt and zoom.
constexpr int kContinuous = 7;
const QString kPtzApi = QStringLiteral("ULVO.Tarnwatch.PTZ");
// The helpers' clock: a press lasts as long as the test says, whatever the machine.
qint64 g_HelperNowMs = 1700000000000;

ChannelInfo PtzChannel(int camId, int ptzCap)
{
    ChannelInfo c;
    c.ItemType = 0;
    c.CamId = camId;
    c.IdOnHost = camId;
    c.VideoType = 3;
    c.blDirectAccessCam = false;
    c.strItemName = QStringLiteral("Dome");
    c.strName = QStringLiteral("Dome");
    c.PtzCap = ptzCap;
    c.PTZContCap = kContinuous;
    c.PTZDirection = 8;
    return c;
}

QJsonObject PtzCamera(int id, int ptzCap)
{
    QJsonObject camera = PreviewTest::Camera(id, QStringLiteral("Dome"), ptzCap, 8);
    camera.insert(QStringLiteral("ptzContinuous"), kContinuous);
    return camera;
}

// "Move Start", "AutoPan Stop", "Zoom" (a step without a move type)...; camera: only its requests.
QStringList PtzLog(UlvoTestServer& server, int camera = -1)
{
    QStringList log;
    for (const QJsonValue& v : server.Requests(kPtzApi)) {
        const QJsonObject o = v.toObject();
        const QJsonObject params = o.value(QStringLiteral("params")).toObject();
        if (camera >= 0 && params.value(QStringLiteral("cameraId")).toInt() != camera)
            continue;
        const QString type = params.value(QStringLiteral("moveType")).toString();
        const QString method = o.value(QStringLiteral("api_method")).toString();
        log << (type.isEmpty() ? method : method + QLatin1Char(' ') + type);
    }
    return log;
}

// The starts of moves in one direction ("dir_0" right, "dir_4" left on a camera of eight).
int Starts(UlvoTestServer& server, const QString& direction)
{
    int count = 0;
    for (const QJsonValue& v : server.Requests(kPtzApi, QStringLiteral("Move"))) {
        const QJsonObject params = v.toObject().value(QStringLiteral("params")).toObject();
        count += params.value(QStringLiteral("moveType")).toString() == QLatin1String("Start") &&
                 params.value(QStringLiteral("direction")).toString() == direction;
    }
    return count;
}

// A pointer move over a widget, as the window system delivers it (to the widget under the
// pointer, going on to its parents while none takes it).
void Move(QWidget* widget, const QPoint& pos, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The entries sorted: what was sent, whatever order it came in.
QStringList Sorted(QStringList log)
{
    log.sort();
    return log;
}

// One layout of four cells whose first is the PTZ camera, as the layout list holds it.
Json::Value PadLayouts()
{
    QJsonArray channels{QJsonObject{{"location", 0},
                                    {"id", kCamera},
                                    {"idOnHost", kCamera},
                                    {"itemType", 0},
                                    {"videoType", 3},
                                    {"ptz", kPanTilt | kOpticalZoom},
                                    {"ptzDirection", 8}}};
    for (int location = 1; location < 4; ++location)
        channels.append(QJsonObject{{"location", location}, {"id", 20 + location}, {"itemType", 0}, {"videoType", 3}});
    const QJsonArray list{QJsonObject{{"id", 4}, {"type", 4}, {"appType", 0}, {"Channels", channels}}};
    return FromQVariant(list.toVariantList());
}
} // namespace TilePtzGestures
using namespace TilePtzGestures;

class TestTilePtzGestures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyStartGetsOneStop_data();
    void everyStartGetsOneStop();
    void padHeldGetsItsStop_data();
    void padHeldGetsItsStop();

private:
    bool Open(int kind, int ptzCap);
    QWidget* Picture() const { return m_pOsd->GetMouseArea(); }
    QPoint RightOfCentre() const { return QPoint(Picture()->width() * 3 / 4, Picture()->height() / 2); }
    // Presses on the picture and waits for the camera's start.
    bool PressAndWaitForStart(const QPoint& pos);
    void Release(const QPoint& pos);
    void Wheel(int delta);
    bool DragZoom();
    QPushButton* PressBarZoomIn();
    bool ResetZoom();
    void SetTileFocused(bool focused);

    UlvoTestServer m_Server;
    int m_nKind = LIVE_TILE;
    QPointer<QWidget> m_pWindow;
    QPointer<UlvoOsdPanelContainer> m_pTile;
    QPointer<UlvoOsdPanel> m_pOsd;
};

void TestTilePtzGestures::initTestCase()
{
    QVERIFY2(PreviewTest::StartServer(m_Server), m_Server.ErrorText());
}

void TestTilePtzGestures::init()
{
    QVERIFY(m_Server.Reset());
}

void TestTilePtzGestures::cleanup()
{
    if (m_nKind == LIVE_TILE)
        delete m_pWindow.data();
    PreviewTest::CloseAllPreviews();
}

bool TestTilePtzGestures::Open(int kind, int ptzCap)
{
    m_nKind = kind;
    PreviewTest::LoadCameras(m_Server, {PtzCamera(kCamera, ptzCap), PtzCamera(kOtherCamera, ptzCap)});
    if (kind == LIVE_TILE) {
        m_pWindow = new QWidget;
        m_pWindow->resize(1000, 700);
        auto* tile = new LiveviewView(m_pWindow, true, false);
        tile->setGeometry(0, 0, 960, 640);
        m_pWindow->show();
        tile->SetViewInfo(PtzChannel(kCamera, ptzCap));
        tile->SetCamStatus(1, kCamera);
        tile->Play();
        tile->SetFocused(true);
        m_pTile = tile;
    } else {
        PreviewPlayerWidget* window =
            OpenPreviewPlayer(nullptr, kCamera, QStringLiteral("Dome"), 0, kind == ALERT_PREVIEW ? 1 : 0);
        if (!window)
            return false;
        window->resize(1000, 760);
        m_pWindow = window;
        m_pTile = window->GetTile();
    }
    if (!QTest::qWaitFor(
            [this] { return m_pTile && m_pTile->GetOsdPanel() && m_pTile->GetOsdPanel()->IsMouseAreaEnabled(); },
            15000))
        return false;
    m_pOsd = m_pTile->GetOsdPanel();
    PtzActionHelper* helper = FindOsdPtzHelper(m_pOsd);
    if (!helper)
        return false;
    helper->SetClock([] { return g_HelperNowMs; });
    return true;
}

bool TestTilePtzGestures::PressAndWaitForStart(const QPoint& pos)
{
    const QString direction = pos.x() > Picture()->width() / 2 ? QStringLiteral("dir_0") : QStringLiteral("dir_4");
    const auto starts = [this, direction] { return Starts(m_Server, direction); };
    const int before = starts();
    Move(Picture(), pos);
    QTest::mousePress(Picture(), Qt::LeftButton, Qt::NoModifier, pos);
    // Within the half second after another start, a press in a new direction starts when it ends.
    const bool started = QTest::qWaitFor([&] { return starts() > before; }, 10000);
    // Held long enough that the release is no short press.
    g_HelperNowMs += 1000;
    return started;
}

void TestTilePtzGestures::Release(const QPoint& pos)
{
    QTest::mouseRelease(Picture(), Qt::LeftButton, Qt::NoModifier, pos);
}

void TestTilePtzGestures::Wheel(int delta)
{
    const QPoint pos = RightOfCentre();
    QWheelEvent wheel(pos, Picture()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Picture(), &wheel);
}

// The bar's drag-zoom button, then a rectangle drawn over the picture: press, move, release.
bool TestTilePtzGestures::DragZoom()
{
    // The rectangle zooms once the stream's pictures have told the player their size.
    if (!QTest::qWaitFor([this] { return m_pTile->GetPlayer() && !m_pTile->GetPlayer()->GetVideoSize().isEmpty(); },
                         15000)) {
        qWarning("no pictures");
        return false;
    }
    QPushButton* button = m_pOsd->GetButtonPanel()->FindButton(UlvoOsdPanel::BTN_DRAG_ZOOM);
    if (!button) {
        qWarning("no drag-zoom button");
        return false;
    }
    Move(Picture(), RightOfCentre());
    if (!QTest::qWaitFor([button] { return button->isVisible(); }, 5000)) {
        qWarning("drag-zoom button hidden");
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    UlvoOsdDigitalZoomPanel* panel = m_pOsd->GetDigitalZoomPanel();
    if (!panel->IsDragMode()) {
        qWarning("no drag mode");
        return false;
    }
    const QPoint from(panel->width() / 2 + 40, panel->height() / 2 - 60);
    const QPoint to = from + QPoint(200, 150);
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, from);
    // Held as a hand holds it, past the time a press on the picture waits for a double click.
    auto* ptz = qobject_cast<UlvoOsdPtzProcessor*>(m_pOsd->GetProcessor(UlvoOsdPanel::PROC_PTZ));
    if (!ptz || !QTest::qWaitFor([ptz] { return !ptz->IsPressPending(); }, 5000)) {
        qWarning("press still pending");
        return false;
    }
    Move(panel, from + QPoint(100, 70), Qt::LeftButton);
    Move(panel, to, Qt::LeftButton);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, to);
    if (!QTest::qWaitFor([panel] { return panel->IsResetBtnVisible(); }, 5000)) {
        qWarning("not zoomed: level %d", m_pTile->GetDigitalZoomLevel());
        return false;
    }
    return true;
}

// Opens the bar's zoom panel, presses its zoom-in button and waits for the camera's zoom start.
QPushButton* TestTilePtzGestures::PressBarZoomIn()
{
    QPushButton* zoom = m_pOsd->GetButtonPanel()->FindButton(OSD_BTN_ZOOM);
    QPushButton* button = m_pOsd->GetButtonPanel()->FindButton(OSD_BTN_ZOOM_IN);
    if (!zoom || !button)
        return nullptr;
    Move(Picture(), RightOfCentre());
    if (!QTest::qWaitFor([zoom] { return zoom->isVisible(); }, 5000)) {
        qWarning("zoom button hidden");
        return nullptr;
    }
    // The zoom button opens the small panel of zoom in and zoom out.
    QTest::mouseClick(zoom, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    if (!QTest::qWaitFor([button] { return button->isVisible(); }, 5000)) {
        qWarning("zoom-in button hidden");
        return nullptr;
    }
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The button's start is taken within the press, and the hold counts from it: whatever
    // releases the button (the test's release, or the focus taken from it on a loaded
    // machine), it is no short press with its second stop.
    g_HelperNowMs += 1000;
    if (!QTest::qWaitFor([this] { return PtzLog(m_Server).contains(QStringLiteral("Zoom Start")); }, 10000))
        return nullptr;
    return button;
}

bool TestTilePtzGestures::ResetZoom()
{
    QPushButton* reset = m_pOsd->GetDigitalZoomPanel()->GetResetButton();
    if (!reset->isVisible())
        return false;
    QTest::mouseClick(reset, Qt::LeftButton);
    return !reset->isVisible();
}

void TestTilePtzGestures::SetTileFocused(bool focused)
{
    m_pTile->SetFocused(focused);
}

void TestTilePtzGestures::everyStartGetsOneStop_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("gesture");
    QTest::addColumn<int>("ptzCap");
    // What the gesture sends, before the witness click that closes every row left open.
    QTest::addColumn<QStringList>("sent");
    const QStringList moved{"Move Start", "AutoPan Stop", "Move Stop"};
    const QList<QPair<int, QString>> kinds{
        {LIVE_TILE, "live tile"}, {CAMERA_PREVIEW, "camera preview"}, {ALERT_PREVIEW, "alert preview"}};
    for (const auto& entry : kinds) {
        const int kind = entry.first;
        const QString name = entry.second;
        const auto row = [&name](const char* gesture) -> QTestData& {
            return QTest::newRow(qPrintable(name + QStringLiteral(": ") + QLatin1String(gesture)));
        };
        row("press and release") << kind << int(PRESS_RELEASE) << kPanTilt << moved;
        row("drag zoom sends nothing") << kind << int(DRAG_ZOOM) << kPanTilt << QStringList();
        // The notch's start and stop go out together: its second stop comes 150 ms later.
        row("wheel notch is one optical step, stopped twice") << kind << int(WHEEL_NOTCH) << (kPanTilt | kOpticalZoom)
                                                              << QStringList{"Zoom Start", "Zoom Stop", "Zoom Stop"};
        // A notch's start makes the second stop of the notch before it moot: the last is stopped twice.
        row("wheel notches in a row, the last stopped twice")
            << kind << int(WHEEL_NOTCHES) << (kPanTilt | kOpticalZoom)
            << QStringList{"Zoom Start", "Zoom Stop", "Zoom Start", "Zoom Stop",
                           "Zoom Start", "Zoom Stop", "Zoom Stop"};
        // A preview's press starts at once: the double click's release stops it, and once more as a
        // short press. (The live tile's press waits for the double click, which cancels it.)
        if (kind != LIVE_TILE)
            row("double click") << kind << int(DOUBLE_CLICK) << kPanTilt
                                << QStringList{"Move Start",   "AutoPan Stop", "Move Stop",
                                               "AutoPan Stop", "Move Stop",    "Move Stop"};
        row("held while the wheel zooms the picture") << kind << int(HELD_WHEEL_ZOOMS_PICTURE) << kPanTilt << moved;
        row("held while the window hides") << kind << int(HELD_WINDOW_HIDDEN) << kPanTilt << moved;
        row("held while the window goes inactive") << kind << int(HELD_WINDOW_DEACTIVATED) << kPanTilt << moved;
        row("held while the pointer is taken") << kind << int(HELD_POINTER_TAKEN) << kPanTilt << moved;
        row("held while the tile loses focus") << kind << int(HELD_FOCUS_LOST) << kPanTilt << moved;
        if (kind == LIVE_TILE)
            row("held while the camera changes") << kind << int(HELD_CAMERA_CHANGED) << kPanTilt << moved;
        row("held while the window closes") << kind << int(HELD_WINDOW_CLOSED) << kPanTilt << moved;
        const int optical = kPanTilt | kOpticalZoom;
        const QStringList zoomed{"Zoom Start", "Zoom Stop"};
        row("bar zoom pressed and released") << kind << int(BAR_ZOOM_RELEASED) << optical << zoomed;
        row("bar zoom held while the window hides") << kind << int(BAR_ZOOM_HELD_WINDOW_HIDDEN) << optical << zoomed;
        row("bar zoom held while the tile loses focus") << kind << int(BAR_ZOOM_HELD_FOCUS_LOST) << optical << zoomed;
    }
}

void TestTilePtzGestures::everyStartGetsOneStop()
{
    QFETCH(int, kind);
    QFETCH(int, gesture);
    QFETCH(int, ptzCap);
    QFETCH(QStringList, sent);
    QVERIFY(Open(kind, ptzCap));
    const QPoint pos = RightOfCentre();
    // Rows that leave the tile as it was end with a plain click to the left as the witness:
    // anything the gesture left pending would go out before the click's own start.
    bool witness = true;
    switch (gesture) {
    case PRESS_RELEASE:
        QVERIFY(PressAndWaitForStart(pos));
        Release(pos);
        break;
    case DRAG_ZOOM:
        QVERIFY(DragZoom());
        // The zoomed picture is moved about, then its zoom reset.
        for (const QPoint& p : {QPoint(20, 20), pos, QPoint(Picture()->width() - 20, Picture()->height() - 20)})
            Move(Picture(), p);
        QVERIFY(ResetZoom());
        for (const QPoint& p : {QPoint(20, Picture()->height() - 20), pos})
            Move(Picture(), p);
        break;
    case WHEEL_NOTCH:
        Wheel(120);
        break;
    case WHEEL_NOTCHES:
        for (int notch = 0; notch < 3; ++notch)
            Wheel(120);
        break;
    case DOUBLE_CLICK: {
        Move(Picture(), pos);
        QTest::mousePress(Picture(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(Picture(), Qt::LeftButton, Qt::NoModifier, pos);
        QMouseEvent twice(QEvent::MouseButtonDblClick, pos, Picture()->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Picture(), &twice);
        QTest::mouseRelease(Picture(), Qt::LeftButton, Qt::NoModifier, pos);
        break;
    }
    case HELD_WHEEL_ZOOMS_PICTURE:
        // The picture is at level 1 already, so one notch zooms it.
        m_pTile->SetDigitalZoomLevel(1);
        QVERIFY(PressAndWaitForStart(pos));
        Wheel(120);
        QVERIFY(m_pOsd->GetDigitalZoomPanel()->IsResetBtnVisible());
        Release(pos);
        QVERIFY(ResetZoom());
        break;
    case HELD_WINDOW_HIDDEN:
        QVERIFY(PressAndWaitForStart(pos));
        m_pWindow->hide();
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
        break;
    case HELD_WINDOW_DEACTIVATED: {
        QVERIFY(PressAndWaitForStart(pos));
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(m_pWindow, &deactivate);
        break;
    }
    case HELD_POINTER_TAKEN: {
        QVERIFY(PressAndWaitForStart(pos));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Picture(), &leave);
        break;
    }
    case HELD_FOCUS_LOST:
        QVERIFY(PressAndWaitForStart(pos));
        SetTileFocused(false);
        SetTileFocused(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_pOsd->IsMouseAreaEnabled(), 5000);
        break;
    case HELD_CAMERA_CHANGED: {
        QVERIFY(PressAndWaitForStart(pos));
        auto* live = qobject_cast<LiveviewView*>(m_pTile);
        QVERIFY(live);
        live->SetViewInfo(PtzChannel(kOtherCamera, ptzCap));
        live->Play();
        witness = false;
        break;
    }
    case BAR_ZOOM_RELEASED: {
        QPushButton* button = PressBarZoomIn();
        QVERIFY(button);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        break;
    }
    case BAR_ZOOM_HELD_WINDOW_HIDDEN:
        QVERIFY(PressBarZoomIn());
        m_pWindow->hide();
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
        break;
    case BAR_ZOOM_HELD_FOCUS_LOST:
        QVERIFY(PressBarZoomIn());
        SetTileFocused(false);
        SetTileFocused(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_pOsd->IsMouseAreaEnabled(), 5000);
        break;
    case HELD_WINDOW_CLOSED:
        QVERIFY(PressAndWaitForStart(pos));
        delete m_pWindow.data();
        witness = false;
        break;
    }
    // The ending itself stops what the gesture started: nothing the user does next is owed it.
    QTRY_COMPARE_WITH_TIMEOUT(Sorted(PtzLog(m_Server)), Sorted(sent), 10000);
    if (gesture >= BAR_ZOOM_RELEASED && m_pOsd->IsChildBtnPanelVisible()) {
        // A click on the picture closes the zoom panel while it is open: the panel holds the
        // picture's control right, and the click moves nothing.
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTRY_VERIFY(!m_pOsd->IsChildBtnPanelVisible());
    }
    QStringList expected = sent;
    if (witness) {
        // The witness: a plain click on the picture, stopped on release.
        const QPoint left(Picture()->width() / 4, Picture()->height() / 2);
        QVERIFY(PressAndWaitForStart(left));
        Release(left);
        expected << "Move Start"
                 << "AutoPan Stop"
                 << "Move Stop";
    }
    // Every request the gesture and the witness owe has come, whatever order they came in.
    QTRY_COMPARE_WITH_TIMEOUT(PtzLog(m_Server).size(), expected.size(), 10000);
    // Everything went to the camera that was started.
    const QStringList log = PtzLog(m_Server);
    QCOMPARE(PtzLog(m_Server, kCamera), log);
    QCOMPARE(Sorted(log), Sorted(expected));
}

void TestTilePtzGestures::padHeldGetsItsStop_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("ending");
    // What the press and the ending send.
    QTest::addColumn<QStringList>("sent");
    const QStringList moved{"Move Start", "Move Stop"};
    const QStringList zoomed{"Zoom Start", "Zoom Stop"};
    const QList<QPair<int, QString>> endings{{PAD_WINDOW_POOLED, "the window closes"},
                                             {PAD_WINDOW_DEACTIVATED, "the window goes to the task bar"},
                                             {PAD_WINDOW_DELETED, "the client ends"}};
    for (const auto& ending : endings) {
        const auto row = [&ending](const char* button) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 held while %2").arg(button, ending.second)));
        };
        row("Left") << "Left" << ending.first << moved;
        row("Down") << "Down" << ending.first << moved;
        row("ZoomIn") << "ZoomIn" << ending.first << zoomed;
        // Not the pad: the joystick pushed right, the stick left so.
        row("the joystick") << "joystick" << ending.first << moved;
    }
}

// The live view's PTZ pad: a control held down while the window goes stops the camera then,
// and the pointer let go of afterwards sends nothing more.
void TestTilePtzGestures::padHeldGetsItsStop()
{
    QFETCH(QString, button);
    QFETCH(int, ending);
    QFETCH(QStringList, sent);
    m_nKind = -1;
    PreviewTest::LoadCameras(m_Server, {PtzCamera(kCamera, kPanTilt | kOpticalZoom)});
    TestDesktopHost host(QSize(1600, 900));
    QPointer<LiveviewWidget> window = new LiveviewWidget(Json::Value());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    auto deleteWindow = qScopeGuard([&window] { delete window.data(); });
    window->SetLayoutList(PadLayouts());
    window->resize(1400, 800);
    window->show();
    window->Activate();
    window->DoChangeLayout(4, false);
    // The first cell as it plays: live, with the camera's continuous pan, tilt and zoom.
    MediaView* view = window->GetViews().value(0);
    QVERIFY(view);
    view->SetCamStatus(1, kCamera);
    sMediaInfo info;
    info.CamId = kCamera;
    info.VideoType = 3;
    info.PtzCap = kPanTilt | kOpticalZoom;
    info.PTZContCap = kContinuous;
    info.PTZDirection = 8;
    view->SetMediaInfo(info);
    window->DoFocusView(0, true);
    PtzActionHelper* helper = window->GetFocusedPtzHelper();
    QVERIFY(helper);
    helper->SetClock([] { return g_HelperNowMs; });

    QPointer<QPushButton> pad = window->GetPtzPad()->GetButton(button);
    if (button == QLatin1String("joystick")) {
        window->SetLastJoyPtzMs(0);
        window->OnJoyPtz(100, 0, 0, 1);
    } else {
        QVERIFY(pad && pad->isEnabled() && pad->isVisible());
        QTest::mousePress(pad, Qt::LeftButton);
    }
    QTRY_COMPARE_WITH_TIMEOUT(PtzLog(m_Server).size(), 1, 10000);
    // Held long enough that its stop is no short press's.
    g_HelperNowMs += 1000;
    switch (ending) {
    case PAD_WINDOW_POOLED:
        window->hide();
        window->Deactivate();
        window->ResetState();
        break;
    case PAD_WINDOW_DEACTIVATED:
        window->hide();
        window->Deactivate();
        break;
    case PAD_WINDOW_DELETED:
        delete window.data();
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(Sorted(PtzLog(m_Server)), Sorted(sent), 10000);
    QStringList expected = sent;
    if (window) {
        // The pointer let go of later is nobody's; the window is shown again, and the camera
        // sent home once more as the witness that nothing else followed.
        if (pad)
            QTest::mouseRelease(pad, Qt::LeftButton);
        window->show();
        window->Activate();
        PtzActionHelper witness(nullptr, &info);
        witness.SlotSendPtzHome();
        expected << "Move";
        QTRY_COMPARE_WITH_TIMEOUT(PtzLog(m_Server).size(), expected.size(), 10000);
    }
    QCOMPARE(Sorted(PtzLog(m_Server)), Sorted(expected));
    QCOMPARE(PtzLog(m_Server, kCamera), PtzLog(m_Server));
}

QObject* NewTestTilePtzGestures()
{
    return new TestTilePtzGestures;
}

#include "TestTilePtzGestures.moc"
