// The buttons of a tile's on-screen bar, in every kind of tile that carries them, in a
// logged-in client whose tiles play the test server's live or recorded streams: the pointer
// over the picture brings the bar up, and a click on each button where the operator sees it
// reaches its action (a request about the tile's camera to the test server, the window the
// button opens, or the state of the tile or of its window it changes). A button wired in one
// kind of tile only would do nothing in the others.
#include "DesktopLogin.h"
#include "UlvoGreyRecording.h"
#include "UlvoTestServer.h"
#include "UlvoTestTools.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/TimelineImgEnhanceWidget.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "main/misc/View/DoorView/DoorView.h"
#include "main/misc/View/IntercomView/IntercomView.h"
#include "main/misc/View/LiveviewView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

#include <QApplication>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>

namespace {
enum TileKind { TILE_LIVE, TILE_DOOR, TILE_INTERCOM, TILE_PREVIEW, TILE_TIMELINE, TILE_EMAP, TILE_POS, TILE_LIVE_VIEW };

const char* const kTileNames[] = {"live tile",     "door tile",  "intercom tile", "camera preview",
                                  "timeline tile", "e-map tile", "POS tile",      "live view's tile"};
constexpr int kButtonCamera = 5;
constexpr int kButtonMap = 7;
// The operator's one layout: the test camera alone, in the live view and the timeline.
constexpr int kButtonLayout = 81;
// The day the timeline is turned to, and the camera's recording of it: an hour after its
// start, 63 seconds long.
const QDate kRecordedDay(2024, 6, 12);
constexpr int kRecording = 12;
constexpr int kRecordingSeconds = 63;

// What a click is seen to reach.
enum Outcome {
    OUT_REQUEST,     // a request to the server about the tile's camera
    OUT_APP,         // an app window of the desktop opens
    OUT_WINDOW,      // a window of the class opens
    OUT_CHILDREN,    // the button's child panel opens with its buttons
    OUT_DRAG_ZOOM,   // the picture waits for the rectangle to zoom into
    OUT_ABS_POS,     // the picture steers the camera to the point clicked
    OUT_PAGE,        // the bar shows its other page
    OUT_PROFILE,     // the tile plays the stream of the profile chosen
    OUT_TRANSACTION, // the transaction text over the picture follows the button
    OUT_THUMBNAIL,   // the thumbnail of the snapshot taken acts (download, edit, delete, close)
    OUT_PAUSE,       // the tile's window pauses the tile's player, and plays it again
    OUT_ASPECT,      // the picture keeps the camera's aspect ratio, and fills the tile again
};

// The window a live tile lies in, as the live view's window holds its tiles.
class ButtonTileOwner : public UlvoAppWindow
{
public:
    ButtonTileOwner() : UlvoAppWindow(PW_LIVEVIEW, Json::Value()) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

struct ButtonAction
{
    int type;
    const char* api;    // the request the button sends, or null
    const char* method; // for a request
    const char* window; // the class of the window the button opens, or null
};

const char kPtz[] = "ULVO.Tarnwatch.PTZ";
const char kOutput[] = "ULVO.Tarnwatch.DigitalOutput";

// The buttons that act on the camera, as a live tile and the preview carry them.
const ButtonAction kCameraActions[] = {
    {OSD_BTN_PTZ_HOME, kPtz, "Move", nullptr},
    {OSD_BTN_ZOOM_IN, kPtz, "Zoom", nullptr},
    {OSD_BTN_ZOOM_OUT, kPtz, "Zoom", nullptr},
    {OSD_BTN_AUTO_PAN_START, kPtz, "AutoPan", nullptr},
    {OSD_BTN_AUTO_PAN_STOP, kPtz, "AutoPan", nullptr},
    {OSD_BTN_OBJ_TRACKING_START, kPtz, "ObjTracking", nullptr},
    {OSD_BTN_OBJ_TRACKING_STOP, kPtz, "ObjTracking", nullptr},
    {OSD_BTN_MANUAL_REC, "ULVO.Tarnwatch.ExternalRecording", "Record", nullptr},
    {OSD_BTN_IRIS_IN, kPtz, "Iris", nullptr},
    {OSD_BTN_IRIS_OUT, kPtz, "Iris", nullptr},
    {OSD_BTN_FOCUS_IN, kPtz, "Focus", nullptr},
    {OSD_BTN_FOCUS_OUT, kPtz, "Focus", nullptr},
    {OSD_BTN_AUTO_FOCUS, kPtz, "AutoFocus", nullptr},
    {OSD_BTN_WIPER_ON, kOutput, "CtrlWiper", nullptr},
    {OSD_BTN_WIPER_OFF, kOutput, "CtrlWiper", nullptr},
    {OSD_BTN_LED_ON, kOutput, "CtrlLED", nullptr},
    {OSD_BTN_LED_OFF, kOutput, "CtrlLED", nullptr},
    {OSD_BTN_SPEED_DRY, kPtz, "SpeedDry", nullptr},
};

// The parent buttons and the children their panel shows for the test camera (every lens
// capability, auto pan with start and stop, and a third stream).
const QList<QPair<int, QList<int>>> kParents = {
    {OSD_BTN_ZOOM, {OSD_BTN_ZOOM_IN, OSD_BTN_ZOOM_OUT}},
    {OSD_BTN_AUTO_PAN, {OSD_BTN_AUTO_PAN_START, OSD_BTN_AUTO_PAN_STOP}},
    {OSD_BTN_OBJ_TRACKING, {OSD_BTN_OBJ_TRACKING_START, OSD_BTN_OBJ_TRACKING_STOP}},
    {OSD_BTN_IRIS, {OSD_BTN_IRIS_IN, OSD_BTN_IRIS_OUT}},
    {OSD_BTN_FOCUS, {OSD_BTN_AUTO_FOCUS, OSD_BTN_FOCUS_IN, OSD_BTN_FOCUS_OUT}},
    {OSD_BTN_STREAM,
     {OSD_BTN_STREAM_BY_CAM, OSD_BTN_STREAM_HIGH_QUALITY, OSD_BTN_STREAM_BALANCED, OSD_BTN_STREAM_LOW_BANDWIDTH}},
    {OSD_BTN_WIPER, {OSD_BTN_WIPER_ON, OSD_BTN_WIPER_OFF}},
    {OSD_BTN_LED, {OSD_BTN_LED_ON, OSD_BTN_LED_OFF}},
};

int ParentOf(int child)
{
    for (const auto& parent : kParents)
        if (parent.second.contains(child))
            return parent.first;
    return -1;
}

// The test camera as a layout cell holds it: a stream the engine plays, every lens control
// but the pan and tilt drag (which would take the pointer's moves), auto pan, tracking,
// sound both ways, wiper, LED, speed dry and three stream profiles.
ChannelInfo ButtonCamera()
{
    ChannelInfo camera;
    camera.ItemType = 0;
    camera.CamId = kButtonCamera;
    camera.IdOnHost = kButtonCamera;
    camera.VideoType = 3;
    camera.strItemName = QStringLiteral("Gate");
    camera.strName = QStringLiteral("Gate");
    camera.blDirectAccessCam = false;
    camera.PtzCap = 4 | 8 | 16 | 32 | 64 | 128;
    camera.PtzAutoPanType = 1;
    camera.blObjTrack = true;
    camera.blHasAudio = true;
    camera.blAudioOut = true;
    camera.blWiper = true;
    camera.blLed = true;
    camera.blSpeedDry = true;
    camera.blEnableInstPlayback = true;
    camera.StmInfo.blThirdStream = true;
    for (int key = 0; key <= 3; ++key) {
        camera.StmInfo.profiles[key].type = key;
        camera.StmInfo.profiles[key].resolution = QSize(64, 48);
    }
    return camera;
}

// The operator's layout as the layout store lists it: the test camera in its one cell.
QJsonObject ButtonLayout()
{
    const QJsonObject channel{{"location", 0}, {"id", kButtonCamera}, {"idOnHost", kButtonCamera},
                              {"hbId", 0},     {"itemType", 0},       {"videoType", 3},
                              {"name", "Gate"}};
    return {
        {"id", kButtonLayout}, {"type", 1}, {"isDefault", true}, {"name", "Gate"}, {"Channels", QJsonArray{channel}}};
}

// The test camera as the camera list answers the preview's question about it: its live
// stream through the server, its picture's size and the capabilities of the layout cell.
QJsonObject PreviewCameraReply()
{
    const QJsonObject video{{"liveResolution", "64x48"}, {"videoCodec", "H.264"}, {"hasAudio", true}};
    const QJsonObject camera{{"id", kButtonCamera},
                             {"ownerHbId", 0},
                             {"name", "Gate"},
                             {"camLiveMode", 0},
                             {"ptzCap", ButtonCamera().PtzCap},
                             {"autoPan", 1},
                             {"objTrack", true},
                             {"audioOut", true},
                             {"wiperCap", true},
                             {"ledCap", true},
                             {"speedDryCap", true},
                             {"additional", QJsonObject{{"video", video}}}};
    return {{"success", true}, {"data", QJsonObject{{"cameras", QJsonArray{camera}}, {"total", 1}}}};
}

// The day request's answer: the recordings of the cameras, in the order asked.
QJsonObject DayReply(const QJsonArray& cameras)
{
    return {{"success", true}, {"data", QJsonObject{{"cameras", cameras}}}};
}

// The test camera's recordings of the day, as the timeline's day request gets them (in the
// server's zone, which the login has set).
QJsonObject RecordedDayReply()
{
    const int start = TimelineDayLoader::DayStartOf(kRecordedDay) + 3600;
    const QJsonObject recording{{"id", kRecording}, {"startTime", start}, {"stopTime", start + kRecordingSeconds},
                                {"video_type", 3},  {"img_width", 320},   {"img_height", 240}};
    // Lists in lists are appended: a braced list of one list would copy it.
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    const QJsonObject camera{{"hbId", 0},  {"camera_id", kButtonCamera},     {"archId", 0},
                             {"total", 1}, {"event", QJsonArray{recording}}, {"event_map", eventMap}};
    QJsonArray cameras;
    cameras.append(QJsonArray{camera});
    return DayReply(cameras);
}

// A message of the device status stream: the test camera is connected.
QString ButtonCameraConnected()
{
    return QStringLiteral("alertdetecttype= status=%1 1 0 0 50 0 0 0 doorStatus= iomoduleStatus= hbStatus= "
                          "timestamp=0 camAlertDIs= posStatus= alertlasttime=0,0")
        .arg(kButtonCamera);
}

int VisibleWindows(const QString& className)
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == className)
            ++count;
    return count;
}

// The bar buttons the operator sees.
QSet<int> ShownButtons(UlvoOsdButtonPanel* bar)
{
    QSet<int> shown;
    for (int type = 0; type <= OSD_BTN_PREV_PAGE; ++type)
        if (QPushButton* button = bar->FindButton(type); button && button->isVisible() && !IsOsdChildType(type))
            shown << type;
    return shown;
}

// The pointer moves over the picture, as it does before every click on the bar.
void MovePointerOver(UlvoOsdPanel* osd)
{
    QWidget* area = osd->GetMouseArea();
    const QPoint at = area->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
}

// A click where the operator sees the button: on screen and enabled.
bool ClickShown(QPushButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled() || button->size().isEmpty())
        return false;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    return true;
}

// Brings the bar up and pages it until the button shows; a child button shows after a
// click on its parent.
QPushButton* Reveal(UlvoOsdPanel* osd, int type)
{
    UlvoOsdButtonPanel* bar = osd->GetButtonPanel();
    QPushButton* button = bar->FindButton(type);
    if (!button)
        return nullptr;
    const int parent = ParentOf(type);
    for (int attempt = 0; attempt < 8 && !button->isVisible(); ++attempt) {
        MovePointerOver(osd);
        if (parent >= 0) {
            QPushButton* opener = Reveal(osd, parent);
            if (opener && !opener->isChecked())
                ClickShown(opener);
            continue;
        }
        if (QPushButton* next = bar->FindButton(OSD_BTN_NEXT_PAGE); next && next->isVisible())
            ClickShown(next);
        else if (QPushButton* back = bar->FindButton(OSD_BTN_PREV_PAGE); back && back->isVisible())
            ClickShown(back);
    }
    return button->isVisible() ? button : nullptr;
}
} // namespace

// The logged-in client and the tiles of the rows; the test classes below share it, each a
// table of its own (one class's rows would outlast a test's time under load).
class TileButtonsTest : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    std::function<void()> m_closeApp;
    QList<QPointer<QWidget>> m_owned;
    QPointer<UlvoOsdPanelContainer> m_tile;
    // A tile of the row's own (not one a window holds) is released after the row.
    bool m_ownTile = false;
    // The recording the timeline plays, made at start.
    QTemporaryDir m_media;
    bool m_haveRecording = false;

    // Builds a tile of the kind showing the test camera (or the test map), playing; its
    // overlay lives as long as the objects in m_owned.
    UlvoOsdPanel* BuildTile(int kind)
    {
        m_ownTile = false;
        if (kind == TILE_PREVIEW) {
            auto* preview = new PreviewPlayerWidget(QString::number(kButtonCamera), PreviewPlayerWidget::TYPE_CAMERA,
                                                    Json::Value());
            // Wider than the camera's picture, which the fixed aspect ratio then shows narrower.
            preview->resize(900, 420);
            m_dialog->OpenDesktopWin(preview, nullptr);
            m_owned << preview;
            // The preview asks the server for the camera and plays its live stream.
            preview->LoadCamera(kButtonCamera);
            m_tile = preview->GetTile();
            return preview->GetOsdPanel();
        }
        if (kind == TILE_TIMELINE) {
            // Today the camera recorded nothing.
            if (!m_server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                                      {"method", "EnumInterval"},
                                      {"reply", DayReply(QJsonArray())}}))
                return nullptr;
            auto* timeline = qobject_cast<TimelineWidget*>(OpenApp(PW_TIMELINE));
            if (!timeline)
                return nullptr;
            // The day's load of the layout is in before the operator turns to the recorded day.
            if (!QTest::qWaitFor(
                    [&] {
                        return timeline->GetCurrentLayoutId() == kButtonLayout &&
                               timeline->GetDayLoader()->GetPendingRequest() == 0 && !timeline->IsBusy();
                    },
                    kDesktopFrozenMs))
                return nullptr;
            if (!m_server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                                      {"method", "EnumInterval"},
                                      {"reply", RecordedDayReply()}}))
                return nullptr;
            UlvoDatePicker* calendar = timeline->GetCalendar();
            calendar->SetSelectedDate(kRecordedDay);
            calendar->SlotDateSelected(kRecordedDay, true);
            TimelineView* tile = timeline->GetView(0);
            m_tile = tile;
            return tile->GetOsdPanel();
        }
        if (kind == TILE_LIVE_VIEW) {
            auto* live = qobject_cast<LiveviewWidget*>(OpenApp(PW_LIVEVIEW));
            if (!live || !QTest::qWaitFor(
                             [&] {
                                 return live->GetSelectedLayoutId() == kButtonLayout && !live->GetViews().isEmpty() &&
                                        live->GetFocusIndex() == 0;
                             },
                             kDesktopFrozenMs))
                return nullptr;
            m_tile = live->GetViews().first()->GetOsdContainer();
            return m_tile ? m_tile->GetOsdPanel() : nullptr;
        }
        m_ownTile = true;
        auto* owner = new ButtonTileOwner;
        owner->resize(800, 600);
        m_dialog->OpenDesktopWin(owner, nullptr);
        m_owned << owner;
        QWidget* content = owner->GetContentWidget();
        LiveviewView* tile = kind == TILE_DOOR       ? new DoorView(content)
                             : kind == TILE_INTERCOM ? new IntercomView(content)
                                                     : new LiveviewView(content, true, false);
        tile->resize(640, 480);
        tile->show();
        ChannelInfo channel = ButtonCamera();
        if (kind == TILE_EMAP) {
            channel = ChannelInfo();
            channel.ItemType = 1;
            channel.CamId = kButtonMap;
            channel.IdOnHost = kButtonMap;
            channel.VideoType = 4;
            channel.strItemName = QStringLiteral("Yard");
            channel.strName = QStringLiteral("Yard");
            channel.szHBIP = QStringLiteral("127.0.0.1");
            channel.HBPort = m_server.Port();
        } else if (kind == TILE_POS) {
            // A till recorded with the camera's picture.
            channel.ItemType = 5;
            channel.ItemId = kButtonCamera;
        }
        tile->SetViewInfo(channel);
        tile->SetCamStatus(1, kButtonCamera);
        tile->SetFocused(true);
        tile->Play();
        m_tile = tile;
        return tile->GetOsdPanel();
    }

    // An app window of the desktop, closed after the row through its window manager, as its
    // close button does.
    UlvoAppWindow* OpenApp(int type)
    {
        UlvoAppWindow* app = m_dialog->GetWinMgr()->CreateApp(type, Json::Value());
        if (app)
            m_closeApp = [app = QPointer<UlvoAppWindow>(app)] {
                if (app)
                    emit app->SigCloseClicked();
            };
        return app;
    }

    QJsonObject LastParams(const QString& api, const QString& method)
    {
        return m_server.Requests(api, method).last().toObject()["params"].toObject();
    }

private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        // The recording the timeline plays, served from the test server's media folder.
        QVERIFY(m_media.isValid());
        m_haveRecording = MakeGreySecondsRecording(m_media.filePath(QStringLiteral("tiles.mp4")), kRecordingSeconds);
        qputenv("TARN_TEST_MEDIA_DIR", m_media.path().toLocal8Bit());
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        // The daily update query goes to a closed local port: nothing leaves this machine.
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
        GlobalStore::GetLoginInfo()->Reset();
        // An operator who may record, download and steer cameras, with one layout of the
        // test camera.
        QVERIFY(
            PrepareDesktopLogin(m_server, QJsonObject{{"info", QJsonObject{{"inaAdvancedPriv", 0}}},
                                                      {"layouts", QJsonObject{{"layout", QJsonArray{ButtonLayout()}}}},
                                                      {"layout_details", QJsonObject{{"layout", QJsonArray()}}}}));
        // The device status stream tells that the test camera is connected: the live view
        // plays a camera only then.
        QVERIFY(
            !m_server
                 .Control(QStringLiteral("cam-status"), QJsonObject{{"messages", QJsonArray{ButtonCameraConnected()}},
                                                                    {"interval_ms", 500},
                                                                    {"repeat", true}})
                 .isNull());
        // The camera's live stream, the map and the snapshots the tiles keep.
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
        QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.SnapShot"}, {"handler", "snapshot_store"}}));
        // The preview's question about the test camera (the stores' camera list answers the rest).
        QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.Camera"},
                                 {"method", "List"},
                                 {"where", QJsonObject{{"camIdList", kButtonCamera}}},
                                 {"reply", PreviewCameraReply()}}));
        // The recording of the test camera and the days of the calendar that have one.
        QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                                     {"method", "EventStream"},
                                     {"handler", "recording_event_stream"},
                                     {"file", "tiles.mp4"}}));
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"},
             {"method", "SearchAvaiDate"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", QJsonArray()}}}}}}));
        // The recording the instant playback lists.
        const QJsonObject recording{{"id", 31},
                                    {"cameraId", kButtonCamera},
                                    {"camera_name", "Gate"},
                                    {"startTime", 1700000000},
                                    {"stopTime", 1700000060},
                                    {"video_type", "H.264"}};
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Recording"},
             {"method", "List"},
             {"reply", QJsonObject{{"success", true},
                                   {"data", QJsonObject{{"events", QJsonArray{recording}}, {"total", 1}}}}}}));
        QVERIFY(
            m_server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                                 {"method", "CheckEventValid"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}}));
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Emap"},
             {"method", "Load"},
             {"handler", "emap_load"},
             {"items", QJsonArray{QJsonObject{{"id", 1}, {"type", 2}, {"x", 100}, {"y", 100}, {"name", "Door"}}}}}));
        m_dialog = new MainDialog(false);
        InstallDailyUpdateQuery(m_dialog.data());
        QVERIFY(LogInThroughLoginWindow(m_dialog, m_server));
    }

    void cleanupTestCase()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
        qunsetenv("TARN_TEST_MEDIA_DIR");
    }

    void cleanup()
    {
        for (SnapshotEditorWidget* editor : OpenSnapshotEditors())
            editor->close();
        for (const char* window : {"ClipsDownloadWidget", "TimelineImgEnhanceWidget", "RecPlayerMainWin"})
            for (QWidget* top : QApplication::allWidgets())
                if (top->isVisible() && QLatin1String(top->metaObject()->className()) == QLatin1String(window))
                    top->close();
        if (m_dialog && m_dialog->GetWinMgr())
            for (UlvoAppWindow* window : m_dialog->GetWinMgr()->GetAppWindows())
                if (window->GetAppType() == PW_CAMERA || window->GetAppType() == PW_EMAP)
                    m_dialog->GetWinMgr()->CloseWindow(window, true);
        // A message a tile's player shows (two-way audio without a microphone here) belongs
        // to the tile's window: it goes first.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (QLatin1String(top->metaObject()->className()) == QLatin1String("UlvoMsgWidget"))
                top->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (auto* live = qobject_cast<LiveviewView*>(m_tile.data()); live && m_ownTile)
            live->Release();
        for (const QPointer<QWidget>& widget : std::exchange(m_owned, {})) {
            // A window leaves the desktop's stack before it goes.
            if (auto* window = qobject_cast<UlvoBaseWindow*>(widget.data()); window && m_dialog)
                m_dialog->GetWinMgr()->CloseWindow(window, true);
            delete widget.data();
        }
        if (m_closeApp)
            std::exchange(m_closeApp, {})();
    }

protected:
    enum RowSet { CAMERA_ACTIONS, OWN_BUTTONS };

    static void AddRows(RowSet rows)
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("window");
        // Members the last request's parameters hold.
        QTest::addColumn<QJsonObject>("params");
        const auto row = [](int kind, int type, Outcome outcome, const char* api = nullptr,
                            const char* method = nullptr, const char* window = nullptr,
                            const QJsonObject& params = QJsonObject()) {
            QTest::addRow("%s, button %d", kTileNames[kind], type)
                << kind << type << int(outcome) << QString::fromLatin1(api) << QString::fromLatin1(method)
                << QString::fromLatin1(window) << params;
        };
        const auto add = [row](int kind, const ButtonAction& action) {
            row(kind, action.type, action.api ? OUT_REQUEST : OUT_WINDOW, action.api, action.method, action.window);
        };
        if (rows == CAMERA_ACTIONS) {
            for (int kind : {TILE_LIVE, TILE_DOOR, TILE_INTERCOM, TILE_PREVIEW})
                for (const ButtonAction& action : kCameraActions)
                    add(kind, action);
            return;
        }
        // The live tile's own buttons, each pressed on the tile that plays.
        row(TILE_LIVE, OSD_BTN_INSTANT_PLAYBACK, OUT_WINDOW, nullptr, nullptr, "RecPlayerMainWin");
        row(TILE_LIVE, OSD_BTN_CAM_EDIT, OUT_APP, nullptr, nullptr, "camera");
        row(TILE_EMAP, OSD_BTN_EMAP_EDIT, OUT_APP, nullptr, nullptr, "e-map");
        row(TILE_POS, OSD_BTN_TRANSACTION, OUT_TRANSACTION);
        for (const auto& parent : kParents)
            row(TILE_LIVE, parent.first, OUT_CHILDREN);
        row(TILE_LIVE, OSD_BTN_ABS_POS, OUT_ABS_POS);
        row(TILE_LIVE, OSD_BTN_SNAPSHOT, OUT_REQUEST, "ULVO.Tarnwatch.SnapShot", "Save", nullptr,
            QJsonObject{{"camName", "Gate"}});
        row(TILE_LIVE, OSD_BTN_DRAG_ZOOM, OUT_DRAG_ZOOM);
        row(TILE_LIVE, OSD_BTN_VOLUME, OUT_REQUEST, "ULVO.Tarnwatch.Camera", "SetParameter", nullptr,
            QJsonObject{{"mute", true}});
        row(TILE_LIVE, OSD_BTN_VOLUME_OFF, OUT_REQUEST, "ULVO.Tarnwatch.Camera", "SetParameter", nullptr,
            QJsonObject{{"mute", false}});
        // The talk starts: the server is asked whether the camera's speaker is free.
        row(TILE_LIVE, OSD_BTN_MICROPHONE, OUT_REQUEST, "ULVO.Tarnwatch.AudioOut", "CheckOccupied");
        for (int profile : {OSD_BTN_STREAM_BY_CAM, OSD_BTN_STREAM_HIGH_QUALITY, OSD_BTN_STREAM_BALANCED,
                            OSD_BTN_STREAM_LOW_BANDWIDTH})
            row(TILE_LIVE, profile, OUT_PROFILE, "ULVO.Tarnwatch.Player.LiveviewSrc", "Play", nullptr,
                QJsonObject{{"profileType", profile - OSD_BTN_STREAM_BY_CAM}});
        // The live view window pauses its focused tile; the preview keeps its camera's picture
        // shape; the timeline tile downloads or enhances the recording it plays.
        row(TILE_LIVE_VIEW, OSD_BTN_PAUSE, OUT_PAUSE);
        row(TILE_PREVIEW, OSD_BTN_FIXED_ASPECT_RATIO, OUT_ASPECT);
        row(TILE_TIMELINE, OSD_BTN_DOWNLOAD, OUT_WINDOW, nullptr, nullptr, "ClipsDownloadWidget",
            QJsonObject{{"eventId", kRecording}});
        row(TILE_TIMELINE, OSD_BTN_IMG_ENHANCE, OUT_WINDOW, nullptr, nullptr, "TimelineImgEnhanceWidget");
        row(TILE_LIVE, OSD_BTN_NEXT_PAGE, OUT_PAGE);
        row(TILE_LIVE, OSD_BTN_PREV_PAGE, OUT_PAGE);
        for (int thumbnail :
             {OSD_BTN_SNAPSHOT_DOWNLOAD, OSD_BTN_SNAPSHOT_EDIT, OSD_BTN_SNAPSHOT_DELETE, OSD_BTN_SNAPSHOT_CLOSE})
            row(TILE_LIVE, thumbnail, OUT_THUMBNAIL);
    }

    void RunRow()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, outcome);
        QFETCH(QString, api);
        QFETCH(QString, method);
        QFETCH(QString, window);
        QFETCH(QJsonObject, params);
        QVERIFY(m_dialog && m_dialog->IsUserLoggedIn());
        if (kind == TILE_TIMELINE && !m_haveRecording)
            ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
        UlvoOsdPanel* osd = BuildTile(kind);
        QVERIFY(osd);
        UlvoOsdButtonPanel* bar = osd->GetButtonPanel();
        QVERIFY(bar);
        // The bar works while the tile plays.
        QTRY_VERIFY_WITH_TIMEOUT(m_tile && m_tile->GetPlayer() && m_tile->GetPlayer()->IsPlaying(), kDesktopFrozenMs);
        QTRY_VERIFY_WITH_TIMEOUT(osd->IsMouseAreaEnabled() && osd->isVisible(), kDesktopFrozenMs);
        // ... and shows the camera's picture.
        if (kind != TILE_EMAP)
            QTRY_VERIFY_WITH_TIMEOUT(!m_tile->GetPlayer()->GetCurrentImage().isNull(), kDesktopFrozenMs);
        // The timeline tile plays the camera's recording of the day from the server.
        if (kind == TILE_TIMELINE) {
            const QJsonArray streams =
                m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream"), QStringLiteral("EventStream"));
            QVERIFY(!streams.isEmpty());
            QCOMPARE(streams.last().toObject()["params"].toObject()["eventId"].toInt(), kRecording);
        }
        CMediaPlayer* firstPlayer = m_tile->GetPlayer();

        // A thumbnail's button lies on the snapshot the bar's snapshot button takes.
        const int pressed = outcome == OUT_THUMBNAIL ? int(OSD_BTN_SNAPSHOT) : type;
        // What is on screen before the click the row checks.
        if (type == OSD_BTN_VOLUME_OFF) {
            // Muted first; the mute's own request is in before the row counts.
            const int mutes = m_server.Requests(api, method).size();
            QVERIFY(ClickShown(Reveal(osd, OSD_BTN_VOLUME)));
            QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(api, method).size() > mutes, 20000);
        }
        if (type == OSD_BTN_STREAM_BY_CAM) {
            // The tile plays another profile first.
            QVERIFY(ClickShown(Reveal(osd, OSD_BTN_STREAM_HIGH_QUALITY)));
            QTRY_VERIFY_WITH_TIMEOUT(m_tile->GetPlayer() != firstPlayer && m_tile->GetPlayer()->IsPlaying(),
                                     kDesktopFrozenMs);
        }
        if (type == OSD_BTN_PREV_PAGE)
            QVERIFY(Reveal(osd, OSD_BTN_PREV_PAGE));
        // The picture fills the whole tile.
        auto* preview = qobject_cast<UlvoPreviewPlayer*>(m_tile.data());
        if (outcome == OUT_ASPECT) {
            QVERIFY(preview);
            QCOMPARE(preview->GetDisplayRect(), preview->rect());
        }

        // Counted before the bar comes up: asking the server turns the event loop, and the
        // bar's time on screen runs meanwhile.
        const int sent = api.isEmpty() ? 0 : m_server.Requests(api, method).size();
        const int shown = window.isEmpty() ? 0 : VisibleWindows(window);
        const int appType = window == QLatin1String("camera") ? PW_CAMERA : PW_EMAP;
        const auto apps = [this, appType] {
            int count = 0;
            for (UlvoAppWindow* app : m_dialog->GetWinMgr()->GetAppWindows())
                count += app->GetAppType() == appType ? 1 : 0;
            return count;
        };
        const int appsBefore = apps();
        QPushButton* button = Reveal(osd, pressed);
        QVERIFY2(button, qPrintable(Describe(osd, pressed)));
        const QSet<int> shownBefore = ShownButtons(bar);
        const int pageBefore = bar->GetPageIndex();
        const bool checkedBefore = button->isChecked();
        QVERIFY2(ClickShown(button), qPrintable(Describe(osd, pressed)));

        switch (outcome) {
        case OUT_REQUEST:
        case OUT_PROFILE: {
            QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(api, method).size() > sent, 20000);
            const QJsonObject sentParams = LastParams(api, method);
            if (outcome == OUT_PROFILE)
                QCOMPARE(sentParams["camera"].toVariant().toInt(), kButtonCamera);
            else if (sentParams.contains("cameraId") || sentParams.contains("camId"))
                QCOMPARE((sentParams.contains("cameraId") ? sentParams["cameraId"] : sentParams["camId"])
                             .toVariant()
                             .toInt(),
                         kButtonCamera);
            else
                QVERIFY2(params.contains("camName"), "the request names no camera");
            for (auto it = params.constBegin(); it != params.constEnd(); ++it)
                QCOMPARE(sentParams[it.key()].toVariant(), it.value().toVariant());
            if (outcome == OUT_PROFILE)
                QTRY_VERIFY_WITH_TIMEOUT(button->isChecked(), 5000);
            break;
        }
        case OUT_WINDOW:
            QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows(window), shown + 1, kDesktopFrozenMs);
            // The download window's task is the recording the tile plays.
            if (window == QLatin1String("ClipsDownloadWidget")) {
                ClipsDownloadWidget* download = nullptr;
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* found = qobject_cast<ClipsDownloadWidget*>(widget); found && found->isVisible())
                        download = found;
                QVERIFY(download);
                const Json::Value task = download->MakeDownloadTask().JsonParams;
                for (auto it = params.constBegin(); it != params.constEnd(); ++it)
                    QCOMPARE(task[it.key().toStdString()].asInt(), it.value().toInt());
            }
            break;
        case OUT_APP:
            QTRY_COMPARE_WITH_TIMEOUT(apps(), appsBefore + 1, kDesktopFrozenMs);
            break;
        case OUT_CHILDREN: {
            QVERIFY(bar->GetChildPanel()->isVisible());
            const auto children = std::find_if(kParents.cbegin(), kParents.cend(),
                                               [type](const auto& parent) { return parent.first == type; });
            QVERIFY(children != kParents.cend());
            for (int child : children->second)
                QVERIFY2(bar->FindButton(child)->isVisible(), qPrintable(QStringLiteral("child %1").arg(child)));
            break;
        }
        case OUT_DRAG_ZOOM:
            QVERIFY(osd->GetDigitalZoomPanel()->IsDragMode());
            QCOMPARE(osd->GetDigitalZoomPanel()->width(), osd->width());
            break;
        case OUT_ABS_POS:
            QVERIFY(button->isChecked());
            QCOMPARE(osd->GetCurrentHolder(), osd->GetProcessor(UlvoOsdPanel::PROC_ABS));
            break;
        case OUT_PAGE:
            QCOMPARE(bar->GetPageIndex(), type == OSD_BTN_NEXT_PAGE ? pageBefore + 1 : pageBefore - 1);
            QVERIFY(!ShownButtons(bar).isEmpty());
            QVERIFY(ShownButtons(bar) != shownBefore);
            break;
        case OUT_TRANSACTION:
            QCOMPARE(button->isChecked(), !checkedBefore);
            QCOMPARE(m_tile->GetTransOsdMsgWidget()->IsOverlayEnabled(), button->isChecked());
            QVERIFY(ClickShown(Reveal(osd, type)));
            QCOMPARE(button->isChecked(), checkedBefore);
            QCOMPARE(m_tile->GetTransOsdMsgWidget()->IsOverlayEnabled(), button->isChecked());
            break;
        case OUT_THUMBNAIL:
            ClickThumbnailButton(osd, type);
            break;
        case OUT_PAUSE: {
            auto* view = qobject_cast<LiveviewView*>(m_tile.data());
            QVERIFY(view);
            QTRY_VERIFY_WITH_TIMEOUT(view->IsPaused() && m_tile->GetPlayer() && m_tile->GetPlayer()->IsPaused(),
                                     kDesktopFrozenMs);
            QVERIFY(button->isChecked());
            QVERIFY(osd->IsIconVisible(UlvoOsdPanel::ICON_PAUSE));
            // Pressed again, the window plays the tile on.
            QVERIFY2(ClickShown(Reveal(osd, type)), qPrintable(Describe(osd, type)));
            QTRY_VERIFY_WITH_TIMEOUT(!view->IsPaused() && m_tile->GetPlayer() && m_tile->GetPlayer()->IsPlaying(),
                                     kDesktopFrozenMs);
            QVERIFY(!button->isChecked());
            QVERIFY(!osd->IsIconVisible(UlvoOsdPanel::ICON_PAUSE));
            break;
        }
        case OUT_ASPECT: {
            // The picture keeps the camera's 4:3, as large as the tile holds, in its middle;
            // the overlay covers the picture.
            QVERIFY(button->isChecked());
            const QRect whole = preview->rect();
            const QRect shown = preview->GetDisplayRect();
            QVERIFY2(shown != whole && whole.contains(shown), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                             .arg(shown.width())
                                                                             .arg(shown.height())
                                                                             .arg(whole.width())
                                                                             .arg(whole.height())));
            QCOMPARE(shown.height(), whole.height());
            QVERIFY(qAbs(shown.width() * 48 - shown.height() * 64) <= 64);
            QVERIFY(qAbs(shown.center().x() - whole.center().x()) <= 1);
            QCOMPARE(osd->geometry(), shown);
            // Pressed again, the picture fills the tile.
            QVERIFY2(ClickShown(Reveal(osd, type)), qPrintable(Describe(osd, type)));
            QVERIFY(!button->isChecked());
            QCOMPARE(preview->GetDisplayRect(), whole);
            QCOMPARE(osd->geometry(), whole);
            break;
        }
        default:
            QFAIL("no such outcome");
        }
    }

private:
    static QString Describe(UlvoOsdPanel* osd, int type)
    {
        UlvoOsdButtonPanel* bar = osd->GetButtonPanel();
        QPushButton* b = bar->FindButton(type);
        QString text =
            QStringLiteral("button %1: exists %2 visible %3 enabled %4 size %5x%6 available %7; bar %8 panel %9 "
                           "child panel %10 page %11; shown")
                .arg(type)
                .arg(b != nullptr)
                .arg(b && b->isVisible())
                .arg(b && b->isEnabled())
                .arg(b ? b->width() : -1)
                .arg(b ? b->height() : -1)
                .arg(bar->IsAvailable(type))
                .arg(bar->isVisible())
                .arg(bar->GetPanelWidget()->isVisible())
                .arg(bar->GetChildPanel()->isVisible())
                .arg(bar->GetPageIndex());
        for (int shown : ShownButtons(bar))
            text += QStringLiteral(" %1").arg(shown);
        text += QStringLiteral("; mouse area %1 feature %2").arg(osd->IsMouseAreaEnabled()).arg(bar->IsEnabled());
        return text;
    }

    // The thumbnail of the snapshot just taken: once it has shrunk into its corner the
    // pointer comes onto it and the row's button is clicked.
    void ClickThumbnailButton(UlvoOsdPanel* osd, int type)
    {
        const QString snapshots = QStringLiteral("ULVO.Tarnwatch.SnapShot");
        // Counted before the thumbnail shows: it closes itself after a few seconds.
        const int checks = m_server.Requests(snapshots, QStringLiteral("ChkFileExist")).size();
        const int deletes = m_server.Requests(snapshots, QStringLiteral("Delete")).size();
        QTRY_VERIFY_WITH_TIMEOUT(osd->GetSnapshotPanel(), kDesktopFrozenMs);
        QPointer<UlvoOsdSnapshotPanel> panel = osd->GetSnapshotPanel();
        QTRY_VERIFY_WITH_TIMEOUT(panel->IsSaved() && !panel->IsAnimating(), kDesktopFrozenMs);
        QSignalSpy closed(panel.data(), &UlvoOsdSnapshotPanel::SigCloseClicked);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(panel.data(), &enter);
        QPushButton* button = panel->GetButton(type);
        QVERIFY(button);
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 5000);
        const int id = panel->GetSnapshotId();
        QVERIFY(ClickShown(button));
        if (type == OSD_BTN_SNAPSHOT_DOWNLOAD) {
            QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(snapshots, QStringLiteral("ChkFileExist")).size() > checks,
                                     kDesktopFrozenMs);
            QCOMPARE(LastParams(snapshots, QStringLiteral("ChkFileExist"))["id"].toInt(), id);
        } else if (type == OSD_BTN_SNAPSHOT_EDIT) {
            QTRY_VERIFY_WITH_TIMEOUT(!OpenSnapshotEditors().isEmpty(), kDesktopFrozenMs);
        } else if (type == OSD_BTN_SNAPSHOT_DELETE) {
            QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(snapshots, QStringLiteral("Delete")).size() > deletes,
                                     kDesktopFrozenMs);
            QCOMPARE(
                LastParams(snapshots, QStringLiteral("Delete"))["objList"].toArray().at(0).toObject()["id"].toString(),
                QStringLiteral("0:%1").arg(id));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!panel || !panel->isVisible(), 5000);
            QCOMPARE(m_server.Requests(snapshots, QStringLiteral("Delete")).size(), deletes);
        }
    }
};

// The buttons that act on the camera, in every kind of tile that plays one.
class TestTileButtons : public TileButtonsTest
{
    Q_OBJECT
private slots:
    void buttonReachesItsAction_data() { AddRows(CAMERA_ACTIONS); }
    void buttonReachesItsAction() { RunRow(); }
};

// The live tile's own buttons, the e-map and POS tiles', the snapshot thumbnail's, and those
// of the live view's, the preview's and the timeline's tiles.
class TestTileOwnButtons : public TileButtonsTest
{
    Q_OBJECT
private slots:
    void buttonReachesItsAction_data() { AddRows(OWN_BUTTONS); }
    void buttonReachesItsAction() { RunRow(); }
};

QObject* NewTileButtonsTest()
{
    return new TestTileButtons;
}

QObject* NewTileOwnButtonsTest()
{
    return new TestTileOwnButtons;
}

#include "TestTileButtons.moc"
