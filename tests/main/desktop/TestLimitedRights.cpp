// A limited user of the demo site, logged in as an operator does: what its privilege profile
// withholds is not offered in the apps it may open. The demo's "guard" is a viewer of the
// "Front desk" profile, which grants the site's first four cameras (live view to all of them,
// playback to the first and third, lens control to the first and fourth, audio to the first)
// and the Lobby and Entrances layouts to view only. The Entrances layout shows, cell by cell,
// the turning camera (the site's second), the camera with outputs (third), a camera with a
// microphone (fourth) and the fifth camera, which the profile does not grant. The
// administrator, with every right, sees each withheld action offered in the same cell.
// Beyond the live view: the profile gives the guard no e-map, the site's I/O modules to work
// but not to change, no alert settings, and manual recording. The outputs camera belongs to a
// recording server whose id for it is another camera's site id: what the guard plays back of it,
// and what the administrator's I/O port window switches on it, is that camera's.
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/ArchiveSettingPage.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Camera/IOPort/DOTab.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Liveview/Ptz/OsdActionHelper.h"
#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/Snapshot/SnapshotListWidget.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/src/ChannelInfo.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QSet>
#include <QtTest>
#include <functional>

namespace {
const char kAdminPassword[] = "pw";
const char kGuardPassword[] = "tarnwatch-guard";
const int kEntrancesLayoutId = 2;
// The archive task that pulls three cameras from the first recording server.
const int kArchiveTaskId = 1;
// The snapshot list's camera name role.
const int kSnapshotCameraRole = 256;

// Entrances' cells, by location.
enum EntrancesCell {
    TurningCamera = 0,
    OutputsCamera = 1,
    MicrophoneCamera = 2,
    UngrantedCamera = 3,
};

// What a row checks of the live view's focused cell: true when the action is offered.
enum LiveAction {
    LensControl,
    InstantPlayback,
    DigitalOutputs,
    Audio,
    Watching,
};

void FlushRightsDeletes()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The window of that class open on the desktop, or null.
template <class Window>
Window* OpenWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

template <class Window>
Window* OpenApp(MainDialog* dialog, int type)
{
    for (UlvoAppWindow* app : dialog->GetWinMgr()->GetAppWindows())
        if (app->GetAppType() == type)
            if (auto* window = qobject_cast<Window*>(app))
                return window;
    return qobject_cast<Window*>(dialog->GetWinMgr()->CreateApp(type, Json::Value()));
}
} // namespace

class TestLimitedRights : public QObject
{
    Q_OBJECT

    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    MainDialog* LoggedIn(const QString& user)
    {
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        const QString password = user == QLatin1String("admin") ? kAdminPassword : kGuardPassword;
        if (!LogInThroughLoginWindow(m_dialog, m_server, user, password))
            return nullptr;
        return m_dialog;
    }

    // The live view on the Entrances layout, its cells filled from the layout's channels.
    LiveviewWidget* EntrancesLiveView(const QString& user)
    {
        MainDialog* dialog = LoggedIn(user);
        if (!dialog)
            return nullptr;
        QPointer<LiveviewWidget> live = OpenApp<LiveviewWidget>(dialog, PW_LIVEVIEW);
        if (!live || !QTest::qWaitFor([&] { return live && live->GetLayoutList().size() > 0; }, kDesktopFrozenMs))
            return nullptr;
        if (live->GetSelectedLayoutId() != kEntrancesLayoutId)
            live->DoChangeLayout(kEntrancesLayoutId, false);
        if (!QTest::qWaitFor([&] { return live && live->GetViewLayout().GetChannel(TurningCamera).IdOnHost != 0; },
                             kDesktopFrozenMs))
            return nullptr;
        return live;
    }

    // The timeline on the Entrances layout.
    TimelineWidget* EntrancesTimeline(const QString& user)
    {
        MainDialog* dialog = LoggedIn(user);
        if (!dialog)
            return nullptr;
        QPointer<TimelineWidget> timeline = OpenApp<TimelineWidget>(dialog, PW_TIMELINE);
        if (!timeline ||
            !QTest::qWaitFor([&] { return timeline && timeline->GetLayoutList().size() > 0; }, kDesktopFrozenMs))
            return nullptr;
        if (timeline->GetCurrentLayoutId() != kEntrancesLayoutId)
            timeline->ChangeLayout(kEntrancesLayoutId);
        if (!QTest::qWaitFor([&] { return timeline && timeline->GetCurrentLayoutId() == kEntrancesLayoutId; },
                             kDesktopFrozenMs))
            return nullptr;
        return timeline;
    }

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password",
                                    kAdminPassword, "--demo-limited-password", kGuardPassword});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        // The program's own start-up: without the central-management role the task queue's
        // first poll reads the server's mode as changed, and the client restarts under the test.
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
    }

    void cleanup()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        FlushRightsDeletes();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
        FlushRightsDeletes();
    }

    void LiveViewOffersOnlyWhatTheProfileGrants_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no lens control: no PTZ, no presets")
            << "guard" << int(TurningCamera) << int(LensControl) << false;
        QTest::newRow("administrator steers it") << "admin" << int(TurningCamera) << int(LensControl) << true;
        QTest::newRow("no playback: no instant playback")
            << "guard" << int(TurningCamera) << int(InstantPlayback) << false;
        QTest::newRow("administrator plays it back") << "admin" << int(TurningCamera) << int(InstantPlayback) << true;
        QTest::newRow("no outputs right: no outputs to choose")
            << "guard" << int(OutputsCamera) << int(DigitalOutputs) << false;
        QTest::newRow("administrator switches its outputs")
            << "admin" << int(OutputsCamera) << int(DigitalOutputs) << true;
        QTest::newRow("no audio right: no sound, no talking")
            << "guard" << int(MicrophoneCamera) << int(Audio) << false;
        QTest::newRow("administrator hears it") << "admin" << int(MicrophoneCamera) << int(Audio) << true;
        QTest::newRow("camera not granted: its cell stays empty")
            << "guard" << int(UngrantedCamera) << int(Watching) << false;
        QTest::newRow("administrator watches it") << "admin" << int(UngrantedCamera) << int(Watching) << true;
        QTest::newRow("granted camera is watched") << "guard" << int(OutputsCamera) << int(Watching) << true;
    }

    void LiveViewOffersOnlyWhatTheProfileGrants()
    {
        QFETCH(QString, user);
        QFETCH(int, cell);
        QFETCH(int, action);
        QFETCH(bool, offered);
        LiveviewWidget* live = EntrancesLiveView(user);
        QVERIFY(live);
        live->DoFocusView(cell, true);
        QCOMPARE(live->GetFocusIndex(), cell);
        const ChannelInfo& focused = live->GetFocusedChannel();
        switch (action) {
        case LensControl:
            QCOMPARE(focused.PtzCap != 0, offered);
            QCOMPARE(!focused.PresetList.isEmpty(), offered);
            break;
        case InstantPlayback:
            QCOMPARE(focused.blEnableInstPlayback, offered);
            break;
        case DigitalOutputs:
            // The chooser lists the outputs of the map (and stays greyed while it is empty).
            QCOMPARE(focused.blDigitalOut, offered);
            QCOMPARE(!focused.DigitalOutMap.empty(), offered);
            if (!offered)
                QVERIFY(!live->GetDoCombo()->isEnabled());
            break;
        case Audio: {
            QCOMPARE(focused.blHasAudio, offered);
            QCOMPARE(focused.blAudioOut && offered, focused.blAudioOut);
            // The tile shows its audio icon by the channel's audio format alone.
            QWidget* icon = live->GetViews().at(cell)->GetWidget()->findChild<QWidget*>(QStringLiteral("AudioIcon"));
            QVERIFY(icon);
            QCOMPARE(!icon->isHidden(), offered);
            break;
        }
        case Watching:
            QCOMPARE(focused.IdOnHost != 0, offered);
            break;
        }
    }

    // Only the layouts of the profile are offered, and a layout it may only view is marked so
    // (bit 0 of its privilege clear), which the layout editor reads to refuse editing it.
    void LiveViewListsOnlyTheGrantedLayoutsToView()
    {
        LiveviewWidget* live = EntrancesLiveView(QStringLiteral("guard"));
        QVERIFY(live);
        QStringList names;
        for (const Json::Value& layout : live->GetLayoutList()) {
            names << QString::fromStdString(layout["name"].asString());
            QCOMPARE(layout["privilege"].asInt() & 1, 0);
        }
        QCOMPARE(names, QStringList({QStringLiteral("Lobby"), QStringLiteral("Entrances")}));
    }

    // The timeline plays back: of Entrances it shows only the camera the guard may play back
    // (the outputs camera); the administrator gets all four.
    void TimelineShowsOnlyCamerasItMayPlayBack_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("guard: the one camera with playback") << "guard" << QList<int>{int(OutputsCamera)};
        QTest::newRow("administrator: every camera")
            << "admin"
            << QList<int>{int(TurningCamera), int(OutputsCamera), int(MicrophoneCamera), int(UngrantedCamera)};
    }

    void TimelineShowsOnlyCamerasItMayPlayBack()
    {
        QFETCH(QString, user);
        QFETCH(QList<int>, cells);
        QPointer<TimelineWidget> timeline = EntrancesTimeline(user);
        QVERIFY(timeline);
        QList<int> shown;
        for (int cell = 0; cell < 4; ++cell)
            if (timeline->GetLayout().GetChannel(cell).IdOnHost != 0)
                shown << cell;
        QCOMPARE(shown, cells);
    }

    // The day of the outputs camera loads for the guard as for the administrator: the timeline
    // asks for it by the ids of its cell, which the server reads as that camera.
    void TimelineLoadsTheDayOfTheCameraItPlaysBack_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("guard") << "guard";
        QTest::newRow("administrator") << "admin";
    }

    void TimelineLoadsTheDayOfTheCameraItPlaysBack()
    {
        QFETCH(QString, user);
        QPointer<TimelineWidget> timeline = EntrancesTimeline(user);
        QVERIFY(timeline);
        QVERIFY(timeline->GetCellChannel(OutputsCamera).recServerId != 0);
        QTRY_VERIFY_WITH_TIMEOUT(timeline && !timeline->GetCellSections(OutputsCamera).isEmpty(), kDesktopFrozenMs);
    }

    // A window opened at once after the login outlives the task queue's first poll: the poll
    // finds the server's central-management mode as the login read it, and nothing restarts
    // the client (a restart shows its mask and goes three seconds later).
    void WindowOpenedAtLoginStays()
    {
        const QString api = QStringLiteral("ULVO.Tarnwatch.TaskQueue");
        const int polls = m_server.Requests(api, QStringLiteral("List")).size();
        MainDialog* dialog = LoggedIn(QStringLiteral("admin"));
        QVERIFY(dialog);
        QPointer<SnapshotAppWidget> app = OpenApp<SnapshotAppWidget>(dialog, PW_SNAPSHOT);
        QVERIFY(app);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(api, QStringLiteral("List")).size() > polls, kDesktopFrozenMs);
        QTest::qWait(4000);
        QVERIFY2(m_dialog && m_dialog->IsUserLoggedIn(), "the client restarted after the login");
        QVERIFY2(app && app->isVisible(), "the window opened at the login is gone");
    }

    // The snapshot list of the guard holds the snapshots of the cameras it sees, and fewer
    // than the administrator's.
    void SnapshotListHoldsTheCamerasItSees()
    {
        QStringList seen;
        int every = 0;
        for (const QString& user : {QStringLiteral("admin"), QStringLiteral("guard")}) {
            MainDialog* dialog = LoggedIn(user);
            QVERIFY(dialog);
            QVERIFY(OpenApp<SnapshotAppWidget>(dialog, PW_SNAPSHOT));
            // The window is asked for again at each try: on a slow machine the one first
            // opened may have been replaced while the desktop finished coming up.
            QPointer<SnapshotListWidget> list;
            const auto listed = [&] {
                SnapshotAppWidget* app = OpenApp<SnapshotAppWidget>(dialog, PW_SNAPSHOT);
                list = app ? app->GetListPage() : nullptr;
                return list && list->GetListTotal() > 0 && list->GetModel()->rowCount() > 0;
            };
            QTRY_VERIFY_WITH_TIMEOUT(listed(), kDesktopFrozenMs);
            if (user == QLatin1String("admin")) {
                every = list->GetListTotal();
                cleanup();
                continue;
            }
            // The cameras of the logged-in server the guard is listed.
            for (const SrcItemInfo& camera : GlobalStore::GetSrcList()->GetLocalServerSrc().cameras)
                seen << camera.name;
            QVERIFY(list->GetListTotal() < every);
            for (int row = 0; row < list->GetModel()->rowCount(); ++row)
                QVERIFY2(seen.contains(list->GetModel()->item(row)->data(kSnapshotCameraRole).toString()),
                         qPrintable(list->GetModel()->item(row)->data(kSnapshotCameraRole).toString()));
        }
    }

    // The administrator's I/O port window triggers the relay of the outputs camera: the trigger
    // goes to the central server, the state poll to the camera's recording server, and the
    // state shown is the triggered one.
    void RelayOfARecordingServersCameraTurns()
    {
        LiveviewWidget* live = EntrancesLiveView(QStringLiteral("admin"));
        QVERIFY(live);
        const ChannelInfo outputs = live->GetViewLayout().GetChannel(OutputsCamera);
        QVERIFY(outputs.HBId != 0);
        QPointer<DeviceIOApp> app =
            DeviceIOApp::Open(nullptr, outputs.IdOnHost, outputs.strName, DeviceIOApp::TAB_OUTPUT);
        QVERIFY(app);
        QTRY_VERIFY_WITH_TIMEOUT(app && app->GetOutputTab() && app->GetOutputTab()->IsEnumerated(), kDesktopFrozenMs);
        // Held through guards: a window closed under the test fails it instead of reading freed memory.
        QPointer<DOFieldSet> relay = app->GetOutputTab()->GetFieldSets().at(0);
        const auto state = [&relay] { return relay ? relay->GetStateLabel()->text() : QString(); };
        const auto triggerable = [&relay] { return relay && relay->GetTriggerButton()->isEnabled(); };
        QTRY_VERIFY_WITH_TIMEOUT(triggerable(), kDesktopFrozenMs);
        const QString open = GetTextByKey(QStringLiteral("digital_output_open_circuit"));
        const QString grounded = GetTextByKey(QStringLiteral("digital_output_grounded_circuit"));
        QCOMPARE(state(), open);
        relay->GetTriggerButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(state(), grounded, kDesktopFrozenMs);
        QTRY_VERIFY_WITH_TIMEOUT(triggerable(), kDesktopFrozenMs);
        relay->GetTriggerButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(state(), open, kDesktopFrozenMs);
        delete app.data();
    }

    // A timeline opened on an archive task shows the task's cameras and their day.
    void ArchiveTimelineShowsTheTasksCameras()
    {
        MainDialog* dialog = LoggedIn(QStringLiteral("admin"));
        QVERIFY(dialog);
        Json::Value params(Json::objectValue);
        params["archId"] = kArchiveTaskId;
        QPointer<TimelineWidget> timeline =
            qobject_cast<TimelineWidget*>(dialog->GetWinMgr()->CreateApp(PW_TIMELINE, params));
        QVERIFY(timeline);
        QCOMPARE(timeline->GetArchId(), kArchiveTaskId);
        timeline->LoadArchiveLayouts();
        QTRY_VERIFY_WITH_TIMEOUT(timeline && timeline->GetLayoutList().size() == 1, kDesktopFrozenMs);
        QTRY_VERIFY_WITH_TIMEOUT(timeline && timeline->GetCellChannel(0).HasCamera(), kDesktopFrozenMs);
        QCOMPARE(timeline->GetCellChannel(0).archId, kArchiveTaskId);
        QTRY_VERIFY_WITH_TIMEOUT(timeline && !timeline->GetCellSections(0).isEmpty(), kDesktopFrozenMs);
    }

    // The e-map and I/O module apps: the maps the account is given (a hint when there is none)
    // and their adding, editing and deleting only with the operations for them; enabling and
    // disabling modules only for a manager.
    void ManagementAppsOfferOnlyWhatTheProfileGrants_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("app");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("changes");
        QTest::newRow("guard: no e-map, none to add") << "guard" << int(PW_EMAP) << 0 << false;
        QTest::newRow("administrator: the maps, to add and edit") << "admin" << int(PW_EMAP) << 3 << true;
        QTest::newRow("guard: the I/O modules, none to change") << "guard" << int(PW_IOMODULE) << 3 << false;
        QTest::newRow("administrator: the I/O modules to change") << "admin" << int(PW_IOMODULE) << 3 << true;
    }

    void ManagementAppsOfferOnlyWhatTheProfileGrants()
    {
        QFETCH(QString, user);
        QFETCH(int, app);
        QFETCH(int, listed);
        QFETCH(bool, changes);
        MainDialog* dialog = LoggedIn(user);
        QVERIFY(dialog);
        QPointer<UlvoAppWindow> window = OpenApp<UlvoAppWindow>(dialog, app);
        QVERIFY(window);
        UlvoButton* add = nullptr;
        UlvoButton* edit = nullptr;
        UlvoButton* remove = nullptr;
        QAbstractItemView* view = nullptr;
        QAbstractItemModel* model = nullptr;
        QWidget* enable = nullptr;
        if (auto* emaps = qobject_cast<EmapListWidget*>(window.data())) {
            // The hint takes the list's place once an empty list has come.
            QTRY_VERIFY_WITH_TIMEOUT(listed > 0 ? emaps->GetModel()->rowCount() == listed : emaps->IsHintShown(),
                                     kDesktopFrozenMs);
            add = emaps->GetAddButton();
            edit = emaps->GetEditButton();
            remove = emaps->GetDeleteButton();
            view = emaps->GetListView();
            model = emaps->GetModel();
        } else {
            auto* modules = qobject_cast<IOModuleApp*>(window.data());
            QVERIFY(modules);
            IOModuleListWidget* list = modules->GetList();
            QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), listed, kDesktopFrozenMs);
            QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), kDesktopFrozenMs);
            add = list->GetAddButton();
            edit = list->GetEditButton();
            remove = list->GetDeleteButton();
            view = list->GetListView();
            model = list->GetModel();
            enable = list->GetActionMenu();
            // The port history's archive settings are the administrator's.
            QCOMPARE(modules->GetTabs()->isTabEnabled(modules->GetTabs()->indexOf(modules->GetArchivePage())), changes);
        }
        QCOMPARE(model->rowCount(), listed);
        QCOMPARE(add->isEnabled(), changes);
        if (listed > 0) {
            view->selectionModel()->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
            view->selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
        }
        QCOMPARE(edit->isEnabled(), changes && listed > 0);
        QCOMPARE(remove->isEnabled(), changes && listed > 0);
        if (enable)
            QCOMPARE(enable->isEnabled(), changes);
    }

    // Which events raise alerts is for managers: a viewer's alert window opens on the history,
    // its settings and advanced tabs closed to it.
    void AlertSettingsAreForManagers_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("settings");
        QTest::newRow("guard: the history only") << "guard" << false;
        QTest::newRow("administrator: every tab") << "admin" << true;
    }

    void AlertSettingsAreForManagers()
    {
        QFETCH(QString, user);
        QFETCH(bool, settings);
        LiveviewWidget* live = EntrancesLiveView(user);
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->GetAlertManagementButton()->isEnabled(), kDesktopFrozenMs);
        live->GetAlertManagementButton()->click();
        QPointer<LiveviewAlertWidget> alerts;
        QTRY_VERIFY_WITH_TIMEOUT((alerts = OpenWindow<LiveviewAlertWidget>()) != nullptr, kDesktopFrozenMs);
        UlvoTabWidget* tabs = alerts->GetTabWidget();
        QCOMPARE(tabs->isTabEnabled(tabs->indexOf(alerts->GetSettingsPage())), settings);
        QCOMPARE(tabs->isTabEnabled(tabs->indexOf(alerts->GetAdvancedPage())), settings);
        if (!settings)
            QCOMPARE(tabs->currentWidget(), static_cast<QWidget*>(alerts->GetHistoryPage()));
        alerts->close();
    }

    // The guard may record by hand: its tile's button starts manual recording on the server,
    // and the button stays pressed once the server has said yes and the camera's status says so.
    void GuardStartsManualRecording()
    {
        LiveviewWidget* live = EntrancesLiveView(QStringLiteral("guard"));
        QVERIFY(live);
        live->DoFocusView(OutputsCamera, true);
        // The tile makes its overlay anew when it binds a player: look it up each time.
        const auto overlay = [live]() -> UlvoOsdPanel* {
            MediaView* view = live->GetViews().value(OutputsCamera);
            UlvoOsdPanelContainer* tile = view ? view->GetOsdContainer() : nullptr;
            return tile ? tile->GetOsdPanel() : nullptr;
        };
        const auto buttons = [&overlay]() -> UlvoOsdButtonPanel* {
            UlvoOsdPanel* osd = overlay();
            return osd ? dynamic_cast<UlvoOsdButtonPanel*>(osd->GetMainBar()) : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(buttons() && buttons()->IsAvailable(OSD_BTN_MANUAL_REC), kDesktopFrozenMs);
        QPointer<UlvoOsdButtonPanel> bar = buttons();
        auto* actions = overlay()->findChild<OsdActionHelper*>();
        QVERIFY(actions);
        QSignalSpy done(actions, &OsdActionHelper::SigSendManualRecordingDone);
        const QString api = QStringLiteral("ULVO.Tarnwatch.ExternalRecording");
        bar->ClickButton(OSD_BTN_MANUAL_REC);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kDesktopFrozenMs);
        // The camera's recording server gets the call, through the logged-in one.
        const QJsonObject record = m_server.Requests(api, QStringLiteral("Record")).last().toObject();
        const QJsonObject inner = record.value(QStringLiteral("inner")).toObject();
        const QJsonObject sent = (inner.isEmpty() ? record : inner).value(QStringLiteral("params")).toObject();
        QCOMPARE(sent.value(QStringLiteral("action")).toString(), QStringLiteral("start"));
        // A refused start turns the button back and says why.
        QVERIFY(done.first().at(0).toBool());
        // The tile follows the camera's status, which arrives on its own stream, maybe in a
        // message sent before the start: once the status says the camera records by hand (3),
        // the button shows it.
        const auto status = [live] {
            MediaView* view = live->GetViews().value(OutputsCamera);
            return view ? view->GetCamStatus(0) : -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(status(), 3, 30000);
        QVERIFY(bar->IsBtnChecked(OSD_BTN_MANUAL_REC));
        bar->ClickButton(OSD_BTN_MANUAL_REC);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, kDesktopFrozenMs);
        QVERIFY(done.last().at(0).toBool());
    }

    // Each account comes back to its own desktop: a window the administrator left open is
    // restored for the administrator, not for the guard who logs in after it. The rows run in
    // turn, one login each.
    void DesktopIsEachAccountsOwn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("timeline");
        QTest::newRow("administrator leaves the timeline open") << "admin" << false;
        QTest::newRow("guard comes back to its own desktop") << "guard" << false;
        QTest::newRow("administrator finds its timeline again") << "admin" << true;
    }

    void DesktopIsEachAccountsOwn()
    {
        QFETCH(QString, user);
        QFETCH(bool, timeline);
        const auto open = [this](int type) {
            if (!m_dialog)
                return static_cast<UlvoAppWindow*>(nullptr);
            for (UlvoAppWindow* app : m_dialog->GetWinMgr()->GetAppWindows())
                if (app->GetAppType() == type && app->isVisible())
                    return app;
            return static_cast<UlvoAppWindow*>(nullptr);
        };
        const bool first = QByteArray(QTest::currentDataTag()).startsWith("administrator leaves");
        if (first) {
            // Both start from the site's desktop (the timeline tests left theirs open, an
            // archive's timeline beside the other).
            const QJsonValue site = m_server.Control(QStringLiteral("personal-settings-state"),
                                                     QJsonObject{{"account", "nobody"}})["document"];
            QVERIFY(site.isObject());
            for (const char* account : {"guard", "admin"})
                QVERIFY(!m_server
                             .Control(QStringLiteral("personal-settings"),
                                      QJsonObject{{"account", account}, {"document", site}})
                             .isNull());
        }
        MainDialog* dialog = LoggedIn(user);
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(open(PW_LIVEVIEW), kDesktopFrozenMs);
        if (timeline) {
            QTRY_VERIFY_WITH_TIMEOUT(open(PW_TIMELINE), kDesktopFrozenMs);
            // The administrator's desktop as the other tests found it.
            open(PW_TIMELINE)->close();
            QTRY_VERIFY_WITH_TIMEOUT(!open(PW_TIMELINE), kDesktopFrozenMs);
            return;
        }
        if (first) {
            QVERIFY(OpenApp<TimelineWidget>(dialog, PW_TIMELINE));
            QTRY_VERIFY_WITH_TIMEOUT(open(PW_TIMELINE), kDesktopFrozenMs);
            return;
        }
        QTest::qWait(1000);
        QVERIFY(!open(PW_TIMELINE));
    }
};

QObject* NewLimitedRightsTest()
{
    return new TestLimitedRights;
}

#include "TestLimitedRights.moc"
