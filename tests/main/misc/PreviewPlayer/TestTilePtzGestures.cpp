// The PTZ gestures on the picture of every tile that steers a camera with the pointer (the
// live tile, the camera preview and the alert preview): each start the camera gets is
// followed by exactly one stop however the gesture ends, and drawing a drag-zoom rectangle
// sends the camera nothing. The witness is the test server's request log.
#include "PreviewTestSupport.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "main/misc/View/LiveviewView.h"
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

// The entries of one method. Two requests sent together may reach the server either way
// round, so the rows compare what was sent, not in which order it came.
QStringList OfMethod(const QStringList& log, const QString& method)
{
    QStringList out;
    for (const QString& entry : log) {
        if (entry.section(QLatin1Char(' '), 0, 0) == method)
            out << entry;
    }
    return out;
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
    if (!QTest::qWaitFor([this] { return PtzLog(m_Server).contains(QStringLiteral("Zoom Start")); }, 10000))
        return nullptr;
    g_HelperNowMs += 1000;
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
        row("wheel notch is one optical step")
            << kind << int(WHEEL_NOTCH) << (kPanTilt | kOpticalZoom) << QStringList{"Zoom Start", "Zoom Stop"};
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
    if (gesture >= BAR_ZOOM_RELEASED) {
        // A click on the picture closes the zoom panel, which held the picture's control right.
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
    for (const QString& method : {"Move", "AutoPan", "Zoom", "Focus", "Iris"}) {
        QStringList got = OfMethod(log, method);
        QStringList want = OfMethod(expected, method);
        got.sort();
        want.sort();
        QCOMPARE(got, want);
    }
}

QObject* NewTestTilePtzGestures()
{
    return new TestTilePtzGestures;
}

#include "TestTilePtzGestures.moc"
