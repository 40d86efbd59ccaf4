// The buttons of a tile's on-screen bar, in every kind of tile that carries them, in a
// logged-in client: each reaches its action, a request about the tile's camera to the test
// server or the window the button opens. A button wired in one kind of tile only would do
// nothing in the others.
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Timeline/TimelineImgEnhanceWidget.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"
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

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <utility>

namespace {
enum TileKind { TILE_LIVE, TILE_DOOR, TILE_INTERCOM, TILE_PREVIEW, TILE_TIMELINE };

const char* const kTileNames[] = {"live tile", "door tile", "intercom tile", "camera preview", "timeline tile"};
constexpr int kButtonCamera = 5;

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

// A timeline tile's own buttons that leave the tile.
const ButtonAction kTimelineActions[] = {
    {OSD_BTN_DOWNLOAD, nullptr, nullptr, "ClipsDownloadWidget"},
    {OSD_BTN_IMG_ENHANCE, nullptr, nullptr, "TimelineImgEnhanceWidget"},
};

// What a tile showing the camera holds once it plays.
MediaInfo ButtonRecord()
{
    MediaInfo record;
    record.CamId = kButtonCamera;
    record.strName = QStringLiteral("Gate");
    record.EventId = 11;
    record.StartTime = 1700000000;
    record.StopTime = 1700000600;
    return record;
}

ChannelInfo ButtonCamera()
{
    ChannelInfo camera;
    camera.ItemType = 0;
    camera.CamId = kButtonCamera;
    camera.IdOnHost = kButtonCamera;
    camera.strName = QStringLiteral("Gate");
    return camera;
}

int VisibleWindows(const QString& className)
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == className)
            ++count;
    return count;
}

// A press-and-hold button goes down and up again; the others are clicked.
void Use(QPushButton* button, int type)
{
    if (IsOsdPressType(type)) {
        button->setDown(true);
        emit button->pressed();
        button->setDown(false);
        emit button->released();
    } else {
        button->click();
    }
}
} // namespace

class TestTileButtons : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    std::function<void()> m_closeApp;

    // Builds a tile of the kind showing the test camera; the bar it returns lives as long
    // as the objects in `owned`, which the caller deletes.
    UlvoOsdButtonPanel* BuildTile(int kind, QList<QPointer<QWidget>>& owned)
    {
        UlvoOsdPanel* osd = nullptr;
        if (kind == TILE_LIVE || kind == TILE_DOOR || kind == TILE_INTERCOM) {
            auto* owner = new ButtonTileOwner;
            owner->resize(800, 600);
            m_dialog->OpenDesktopWin(owner, nullptr);
            owned << owner;
            QWidget* content = owner->GetContentWidget();
            LiveviewView* tile = kind == TILE_DOOR       ? new DoorView(content)
                                 : kind == TILE_INTERCOM ? new IntercomView(content)
                                                         : new LiveviewView(content, true, false);
            tile->SetViewInfo(ButtonCamera());
            tile->SetMediaInfo(ButtonRecord());
            osd = tile->GetOsdPanel();
        } else if (kind == TILE_PREVIEW) {
            auto* preview = new PreviewPlayerWidget(QString::number(kButtonCamera), PreviewPlayerWidget::TYPE_CAMERA,
                                                    Json::Value());
            m_dialog->OpenDesktopWin(preview, nullptr);
            owned << preview;
            preview->GetTile()->SetMediaInfo(ButtonRecord());
            osd = preview->GetOsdPanel();
        } else {
            auto* timeline =
                qobject_cast<TimelineWidget*>(m_dialog->GetWinMgr()->CreateApp(PW_TIMELINE, Json::Value()));
            if (!timeline)
                return nullptr;
            // An app window goes through its window manager, as its close button does.
            m_closeApp = [timeline = QPointer<TimelineWidget>(timeline)] {
                if (timeline)
                    emit timeline->SigCloseClicked();
            };
            TimelineView* tile = timeline->GetView(0);
            tile->SetMediaInfo(ButtonRecord());
            osd = tile->GetOsdPanel();
        }
        return osd ? osd->GetButtonPanel() : nullptr;
    }

private slots:
    void initTestCase()
    {
        InitTextKeyTable();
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
        // An operator who may record, download and steer cameras.
        QVERIFY(PrepareDesktopLogin(m_server, QJsonObject{{"info", QJsonObject{{"inaAdvancedPriv", 0}}}}));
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
    }

    void buttonReachesItsAction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("window");
        const auto add = [](int kind, const ButtonAction& action) {
            QTest::addRow("%s, button %d", kTileNames[kind], action.type)
                << kind << action.type << QString::fromLatin1(action.api) << QString::fromLatin1(action.method)
                << QString::fromLatin1(action.window);
        };
        for (int kind : {TILE_LIVE, TILE_DOOR, TILE_INTERCOM, TILE_PREVIEW})
            for (const ButtonAction& action : kCameraActions)
                add(kind, action);
        for (const ButtonAction& action : kTimelineActions)
            add(TILE_TIMELINE, action);
    }

    void buttonReachesItsAction()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, api);
        QFETCH(QString, method);
        QFETCH(QString, window);
        QVERIFY(m_dialog && m_dialog->IsUserLoggedIn());
        QList<QPointer<QWidget>> owned;
        UlvoOsdButtonPanel* bar = BuildTile(kind, owned);
        QVERIFY(bar);
        QPushButton* button = bar->FindButton(type);
        QVERIFY2(button, "the tile's bar has no such button");
        const int sent = api.isEmpty() ? 0 : m_server.Requests(api, method).size();
        const int shown = window.isEmpty() ? 0 : VisibleWindows(window);
        Use(button, type);
        if (!api.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(api, method).size() > sent, 5000);
            const QJsonObject params = m_server.Requests(api, method).last().toObject()["params"].toObject();
            const QJsonValue camera = params.contains("cameraId") ? params["cameraId"] : params["camId"];
            QCOMPARE(camera.toVariant().toInt(), kButtonCamera);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows(window), shown + 1, 5000);
        }
        // The opened window first: it belongs to the tile's window.
        for (QWidget* top : QApplication::allWidgets())
            if (top->isVisible() && QLatin1String(top->metaObject()->className()) == window)
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& widget : owned)
            delete widget.data();
        if (m_closeApp)
            std::exchange(m_closeApp, {})();
    }
};

QObject* NewTileButtonsTest()
{
    return new TestTileButtons;
}

#include "TestTileButtons.moc"
