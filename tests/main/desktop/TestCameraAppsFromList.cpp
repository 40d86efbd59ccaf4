// The per-camera apps as an operator reaches them: logged in through the login window, the
// camera window opened from the main menu, a camera row clicked and the app's icon pressed in
// the Applications bar under the list. The launchers are the ones the desktop installs at
// start-up; what each app asks is read from the test server's request log, and the two-way
// audio window's microphone (a test sound device) is heard at the server's upload route.
#include "CameraAppWindows.h"
#include "DesktopLogin.h"
#include "RemoteCameraWindows.h"
#include "TestAudioBackend.h"
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Button/UlvoButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Wizard/CameraAddWizard.h"
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/ListWindow/CamAppIcon.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "lib/Tools/PinnableWindow.h"
#include "media/src/AudioDeviceInfo.h"
#include "media/src/AudioIn.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStandardItemModel>
#include <QUrlQuery>
#include <QtTest>

namespace {
constexpr int kAppCameras = 6;
// A camera of recording server 3, known there as its camera 12.
constexpr int kRemoteCam = 7;
constexpr int kRemoteServer = 3;
constexpr int kRemoteIdThere = 12;
const char* const kUploadBoundary = "-----------ULVOMULTIPART_BOUNDARY-----------";

// A camera that offers every per-camera app: PTZ with presets, a speaker, a fisheye lens,
// two inputs and two outputs, and the intercom's device bit.
QJsonObject AppCamera(int id, int owner = 0, int idThere = 0)
{
    return {{"id", id},
            {"ownerHbId", owner},
            {"camIdOnRecServer", idThere ? idThere : id},
            {"name", QStringLiteral("Gate %1").arg(id)},
            {"host", QStringLiteral("127.0.0.%1").arg(id + 10)},
            {"port", 80},
            {"vendor", "Axan"},
            {"model", "M100"},
            {"camStatus", 1},
            {"enabled", true},
            {"status_flags", 0},
            {"deleted", false},
            {"isStatusUnrecognized", false},
            {"privilege", 3},
            {"type", 3},
            {"deviceType", 128},
            {"blLiveviewPriv", true},
            {"blPtzShowIcon", true},
            {"presetNum", 4},
            {"ptzCap", 15},
            {"ptzDirection", 8},
            {"audioOut", true},
            {"stmFisheyeType", 1},
            {"camMountType", 0},
            {"fisheyeParam", QJsonObject{{"region_limit", "1"}}},
            {"DINum", 2},
            {"DONum", 2},
            {"multiDI", true},
            {"setDICap", true},
            {"setDOCap", true}};
}

QJsonArray AppCameras()
{
    QJsonArray cameras;
    for (int id = 1; id <= kAppCameras; ++id)
        cameras.append(AppCamera(id));
    // The remote camera also sets its own pan, tilt and zoom speeds (the PTZ window's
    // advanced tab saves them).
    QJsonObject remote = AppCamera(kRemoteCam, kRemoteServer, kRemoteIdThere);
    remote["ptzCap"] = 0x30F;
    remote["ptzSpeedConfig"] = 1;
    cameras.append(remote);
    return cameras;
}

// What the apps find on the server for each camera.
bool ServeTheCameraApps(UlvoTestServer& server)
{
    QJsonObject ptz, audio, fisheye, io, intercom;
    for (int id = 1; id <= kRemoteCam; ++id) {
        const QString key = QString::number(id);
        ptz[key] = QJsonObject{
            {"presets", QJsonArray{QJsonObject{{"name", "Home"}, {"type", 1}, {"position", 0}, {"speed", 3}},
                                   QJsonObject{{"name", "Door"}, {"type", 0}, {"position", 1}, {"speed", 2}}}}};
        audio[key] = QJsonObject{
            {"keepSetting", false}, {"gainList", QJsonArray{QJsonObject{{"gain", "1"}}, QJsonObject{{"gain", "2"}}}},
            {"total", 2},           {"gainRangeMin", 0},
            {"gainRangeMax", 0},    {"outputGain", "2"}};
        fisheye[key] = QJsonArray{
            QJsonObject{{"id", 3},
                        {"name", "Door"},
                        {"type", 0},
                        {"regions", QJsonArray{QJsonObject{{"type", 0}, {"posX", 500}, {"posY", 500}, {"zoom", 25}}}}}};
        io[key] = QJsonObject{{"DIParam", QJsonArray{QJsonObject{{"keep", true}, {"normal", 1}, {"name", "Contact"}},
                                                     QJsonObject{{"keep", false}, {"normal", 0}, {"name", "Motion"}}}},
                              {"triggers", QJsonArray{0, 1}},
                              {"DOList", QJsonArray{QJsonObject{{"keep_setting", false},
                                                                {"normal_state", 0},
                                                                {"current_state", 0},
                                                                {"relay_port", true},
                                                                {"trigger_state", false},
                                                                {"name", "Lock"}},
                                                    QJsonObject{{"keep_setting", false},
                                                                {"normal_state", 0},
                                                                {"current_state", 1},
                                                                {"relay_port", false},
                                                                {"trigger_state", true},
                                                                {"name", "Lamp"}}}}};
        intercom[key] = QJsonObject{{"log", QJsonArray()}, {"door", 1}, {"arch", QJsonObject{{"kept_days", "30"}}}};
    }
    // The recording server knows its camera by its own id: what it keeps under that id.
    const QString there = QString::number(kRemoteIdThere);
    const QString remote = QString::number(kRemoteCam);
    QJsonObject remotePtz = ptz[remote].toObject();
    remotePtz["patrols"] = QJsonArray{
        QJsonObject{{"id", 5},
                    {"name", "Round"},
                    {"speed", 3},
                    {"stayTime", 10},
                    {"presetList", QJsonArray{QJsonObject{{"name", "Home"}, {"position", 0}, {"type", 1}},
                                              QJsonObject{{"name", "Door"}, {"position", 1}, {"type", 0}}}}}};
    remotePtz["speeds"] = QJsonObject{{"ptz_speed_keep_origin", false}, {"pt_speed", 2}, {"zoom_speed", 4}};
    ptz[there] = remotePtz;
    fisheye[there] = fisheye[remote];
    io[there] = io[remote];
    intercom[there] = QJsonObject{{"log", QJsonArray()}, {"door", 1}, {"arch", QJsonObject{{"kept_days", 30}}}};
    // The camera's whole record, as the editor reads it: a stored camera's settings under the
    // remote camera's own members.
    QJsonArray modelCameras = AppCameras();
    QFile stored(UlvoTestPaths::SourceDir() + QStringLiteral("/tests/main/app/Camera/golden/camera-record.json"));
    if (!stored.open(QIODevice::ReadOnly))
        return false;
    QJsonObject full = QJsonDocument::fromJson(stored.readAll()).object();
    const QJsonObject own = modelCameras.last().toObject();
    for (auto it = own.begin(); it != own.end(); ++it)
        full[it.key()] = it.value();
    modelCameras.replace(modelCameras.size() - 1, full);
    return !server.Control(QStringLiteral("camera-list"), QJsonObject()).isNull() &&
           !server.Control(QStringLiteral("camera-model"), QJsonObject{{"cameras", modelCameras}}).isNull() &&
           !server.Control(QStringLiteral("ptz"), QJsonObject{{"cameras", ptz}}).isNull() &&
           !server.Control(QStringLiteral("audio-settings"), QJsonObject{{"cameras", audio}}).isNull() &&
           !server.Control(QStringLiteral("fisheye"), QJsonObject{{"cameras", fisheye}}).isNull() &&
           !server.Control(QStringLiteral("camera-io"), QJsonObject{{"cameras", io}}).isNull() &&
           !server.Control(QStringLiteral("intercom"), QJsonObject{{"cameras", intercom}}).isNull();
}

// 20 ms of 8 kHz stereo 16-bit PCM: the left and the right sample.
QByteArray TalkCapture(int16_t left, int16_t right)
{
    QByteArray pcm;
    for (int i = 0; i < 320; ++i) {
        const int16_t s = (i % 2) ? right : left;
        pcm.append(reinterpret_cast<const char*>(&s), 2);
    }
    return pcm;
}

// The id a request names its camera by, whether sent as a number or as text.
int RequestCamId(const QJsonObject& params, const QString& key)
{
    const QJsonValue value = params.value(key);
    return value.isString() ? value.toString().toInt() : value.toInt(-1);
}

// The id the remote camera has on the server a request goes to.
int RemoteIdOn(int server)
{
    return server == kRemoteServer ? kRemoteIdThere : kRemoteCam;
}
} // namespace

class TestCameraAppsFromList : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    TestAudioBackend* m_backend = nullptr;

    void SetMicrophones(int count)
    {
        m_backend->SetDeviceCount(QAudio::AudioInput, count);
        AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
    }

    // Requests of one method that name the camera.
    int SentFor(const QString& api, const QString& method, const QString& idKey, int camId)
    {
        int count = 0;
        for (const QJsonValue& request : m_server.Requests(api, method)) {
            const QJsonObject call = request.toObject();
            const QJsonObject params = call.contains(QStringLiteral("inner"))
                                           ? call["inner"].toObject()["params"].toObject()
                                           : call["params"].toObject();
            if (RequestCamId(params, idKey) == camId)
                ++count;
        }
        return count;
    }

    QJsonArray Uploads()
    {
        return m_server.Control(QStringLiteral("raw-uploads"), QJsonObject())
            .toObject()
            .value(QStringLiteral("uploads"))
            .toArray();
    }

    // Logs in and opens the camera window from the main menu, its rows loaded.
    CamListWidget* OpenCameraWindow()
    {
        m_dialog = new MainDialog(false);
        InstallDailyUpdateQuery(m_dialog.data());
        if (!LogInThroughLoginWindow(m_dialog, m_server))
            return nullptr;
        DesktopWinMgr* winMgr = m_dialog->GetWinMgr();
        AppViewIcon* entry = nullptr;
        for (AppViewIcon* icon : winMgr->GetMainMenu()->GetIcons())
            if (icon->GetAppType() == PW_CAMERA)
                entry = icon;
        if (!entry)
            return nullptr;
        entry->SlotClick();
        CamListWidget* list = nullptr;
        for (UlvoAppWindow* window : winMgr->GetAppWindows())
            if (auto* camList = qobject_cast<CamListWidget*>(window))
                list = camList;
        if (!list || !QTest::qWaitFor(
                         [list] {
                             return list->isVisible() && list->GetModel()->rowCount() == kRemoteCam &&
                                    list->GetLoadingFlags() == 0;
                         },
                         20000))
            return nullptr;
        return list;
    }

    void LogOutAndClose()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : UlvoTestMsgBoxes::WindowsAndBoxes())
            if (qobject_cast<UlvoBaseWindow*>(window) || qobject_cast<UlvoMsgWidget*>(window))
                windows << window;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.Control(QStringLiteral("raw-uploads"), QJsonObject{{"close", true}});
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
        // The sound devices are the test's: a microphone only where a test gives one.
        m_backend = TestAudioBackend::InstallOnce();
        m_backend->SetCapturePaced(true);
        m_backend->SetCapturePattern(TalkCapture(1200, -700));
        SetMicrophones(0);
    }

    void cleanupTestCase()
    {
        AudioBackend::Install(nullptr);
        AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        const QJsonObject cameras{{"total", kRemoteCam}, {"cameras", AppCameras()}, {"delcam", QJsonArray()}};
        QVERIFY(PrepareDesktopLogin(m_server, QJsonObject{{"cameras", cameras}}));
        QVERIFY(ServeTheCameraApps(m_server));
        SetMicrophones(0);
    }

    void cleanup() { LogOutAndClose(); }

    // Each app's icon opens the selected camera's window stuck to the camera window, which
    // loads that camera; a second press on the camera raises the same window and loads
    // nothing again. Of the PTZ, audio, fisheye and analytics apps a sixth camera's window is
    // refused with the limit message; I/O port and intercom windows have no such count.
    void launchRaisesTheCamerasWindowUpToTheLimit_data()
    {
        QTest::addColumn<int>("app");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("idAsText");
        // The request that loads the camera into the app: API, method, the key naming the camera
        // (a number, or the fisheye's id list as text), version.
        QTest::newRow("PTZ") << int(CAM_APP_PTZ) << true << "ULVO.Tarnwatch.PTZ"
                             << "ListPreset"
                             << "cameraId" << 4 << false;
        QTest::newRow("two-way audio") << int(CAM_APP_TWO_WAY_AUDIO) << true << "ULVO.Tarnwatch.AudioOut"
                                       << "EnumSetting"
                                       << "camId" << 1 << false;
        QTest::newRow("fisheye") << int(CAM_APP_FISHEYE) << true << "ULVO.Tarnwatch.Fisheye"
                                 << "Load"
                                 << "camIdList" << 1 << true;
        QTest::newRow("analytics") << int(CAM_APP_ANALYTICS) << true << "ULVO.Tarnwatch.Camera"
                                   << "List"
                                   << "camIdList" << 8 << false;
        QTest::newRow("I/O port") << int(CAM_APP_IO_PORT) << false << "ULVO.Tarnwatch.Camera.Event"
                                  << "DIEnum"
                                  << "camId" << 1 << false;
        QTest::newRow("intercom") << int(CAM_APP_INTERCOM) << false << "ULVO.Tarnwatch.Camera.Intercom"
                                  << "EnumLog"
                                  << "cameraId" << 1 << false;
    }

    void launchRaisesTheCamerasWindowUpToTheLimit()
    {
        QFETCH(int, app);
        QFETCH(bool, limited);
        QFETCH(QString, api);
        QFETCH(QString, method);
        QFETCH(QString, idKey);
        QFETCH(int, version);
        QFETCH(bool, idAsText);
        CamListWidget* list = OpenCameraWindow();
        QVERIFY(list);
        DesktopWinMgr* winMgr = m_dialog->GetWinMgr();

        QVERIFY(PressAppIcon(list, 1, app));
        QPointer<UlvoBaseWindow> first = AppWindowOf(app, 1);
        QVERIFY(first);
        QTRY_VERIFY_WITH_TIMEOUT(first->isVisible(), 5000);
        QCOMPARE(first->GetStickToWin(), static_cast<QWidget*>(list));
        QVERIFY2(first->GetToolTipText().endsWith(QStringLiteral(" - Gate 1")), qPrintable(first->GetToolTipText()));
        QCOMPARE(winMgr->GetTopWindow(), first.data());
        QTRY_COMPARE_WITH_TIMEOUT(SentFor(api, method, idKey, 1), 1, 10000);

        // Another camera's window comes over it; the first camera's icon brings the first back.
        QVERIFY(PressAppIcon(list, 2, app));
        QPointer<UlvoBaseWindow> second = AppWindowOf(app, 2);
        QVERIFY(second && second != first);
        QCOMPARE(winMgr->GetTopWindow(), second.data());
        QTRY_COMPARE_WITH_TIMEOUT(SentFor(api, method, idKey, 2), 1, 10000);
        QVERIFY(PressAppIcon(list, 1, app));
        QCOMPARE(AppWindowsOf(app).size(), 2);
        QCOMPARE(AppWindowOf(app, 1), first.data());
        QCOMPARE(winMgr->GetTopWindow(), first.data());
        QVERIFY(!ShownAppMsgBox());
        // A minimised window comes back the same way.
        QVERIFY(second->GetHeader()->GetMinButton());
        second->GetHeader()->GetMinButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!second->isVisible(), 5000);
        QVERIFY(PressAppIcon(list, 2, app));
        QTRY_VERIFY_WITH_TIMEOUT(second->isVisible(), 5000);
        QCOMPARE(winMgr->GetTopWindow(), second.data());
        QCOMPARE(AppWindowsOf(app).size(), 2);

        for (int camId = 3; camId <= 5; ++camId)
            QVERIFY(PressAppIcon(list, camId, app));
        QCOMPARE(AppWindowsOf(app).size(), 5);
        QVERIFY(!ShownAppMsgBox());
        QVERIFY(PressAppIcon(list, 6, app));
        if (limited) {
            UlvoMsgWidget* box = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((box = ShownAppMsgBox()) != nullptr, 5000);
            // The box sets its text in a paragraph of its own line height.
            QVERIFY2(box->GetTextLabel()->text().contains(TranslateTextKey("desktop_app_cnt_limit")),
                     qPrintable(box->GetTextLabel()->text()));
            QCOMPARE(AppWindowsOf(app).size(), 5);
            QVERIFY(!AppWindowOf(app, 6));
        } else {
            QVERIFY(!ShownAppMsgBox());
            QCOMPARE(AppWindowsOf(app).size(), 6);
            QVERIFY(AppWindowOf(app, 6));
            QCOMPARE(winMgr->GetTopWindow(), AppWindowOf(app, 6));
        }
        // Every camera was loaded once, the refused one never; nothing was loaded twice.
        QTRY_COMPARE_WITH_TIMEOUT(SentFor(api, method, idKey, 5), 1, 10000);
        QTest::qWait(300);
        for (int camId = 1; camId <= 5; ++camId)
            QCOMPARE(SentFor(api, method, idKey, camId), 1);
        QCOMPARE(SentFor(api, method, idKey, 6), limited ? 0 : 1);
        for (const QJsonValue& request : m_server.Requests(api, method))
            if (RequestCamId(request.toObject()["params"].toObject(), idKey) > 0) {
                QCOMPARE(request.toObject()["version"].toInt(), version);
                QCOMPARE(request.toObject()["params"].toObject()[idKey].isString(), idAsText);
            }
    }

    // Each window of a recording server's camera names the camera by the id of the server each
    // request goes to: the logged-in server knows it as 7, recording server 3 as 12. The row's
    // calls must each reach the server named with that id; beyond them, no request of the run
    // (list, windows, their loads and saves) names 7 on recording server 3, 12 on the
    // logged-in server, or any other camera there.
    void recordingServerCameraIsNamedByEachServersId_data()
    {
        QTest::addColumn<QString>("window");
        // "api method server key": the call, the server it goes to and the key naming the camera.
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("PTZ") << "PTZ" << QStringList{"ULVO.Tarnwatch.Camera List 0 camIdList",
                                                     "ULVO.Tarnwatch.PTZ ListPreset 3 cameraId",
                                                     "ULVO.Tarnwatch.PTZ GoPreset 3 cameraId",
                                                     "ULVO.Tarnwatch.PTZ.Preset SetPreset 3 cameraId",
                                                     "ULVO.Tarnwatch.PTZ.Preset DelPreset 3 cameraId",
                                                     "ULVO.Tarnwatch.PTZ.Patrol Enum 3 camId",
                                                     "ULVO.Tarnwatch.PTZ.Patrol Save 3 camId",
                                                     "ULVO.Tarnwatch.PTZ.Patrol Delete 3 camId",
                                                     "ULVO.Tarnwatch.PTZ.Preset GetInfo 3 cameraId",
                                                     "ULVO.Tarnwatch.Camera SetPtzParameter 3 cameraIds"};
        QTest::newRow("two-way audio") << "two-way audio"
                                       << QStringList{"ULVO.Tarnwatch.AudioOut EnumSetting 0 camId",
                                                      "ULVO.Tarnwatch.AudioOut CheckOccupied 3 camId",
                                                      "ULVO.Tarnwatch.AudioOut SaveSetting 0 camId"};
        QTest::newRow("fisheye") << "fisheye"
                                 << QStringList{"ULVO.Tarnwatch.Camera GetInfo 0 cameraIds",
                                                "ULVO.Tarnwatch.Fisheye Load 3 camIdList",
                                                "ULVO.Tarnwatch.Fisheye Save 3 camId",
                                                "ULVO.Tarnwatch.Fisheye Delete 3 camId"};
        QTest::newRow("analytics") << "analytics"
                                   << QStringList{"ULVO.Tarnwatch.Camera List 0 camIdList",
                                                  "ULVO.Tarnwatch.Analytics.Setting Save 3 camId"};
        QTest::newRow("I/O port") << "I/O port" << QStringList{"ULVO.Tarnwatch.Camera GetInfo 0 cameraIds",
                                                               "ULVO.Tarnwatch.Camera.Event DIEnum 0 camId",
                                                               "ULVO.Tarnwatch.Camera.Event DIStsPolling 3 camId",
                                                               "ULVO.Tarnwatch.Camera.Event DIParamSave 0 camId",
                                                               "ULVO.Tarnwatch.DigitalOutput Enum 3 camId",
                                                               "ULVO.Tarnwatch.DigitalOutput PollState 3 camId",
                                                               "ULVO.Tarnwatch.DigitalOutput SaveMulti 0 camId"};
        QTest::newRow("intercom") << "intercom"
                                  << QStringList{"ULVO.Tarnwatch.Camera.Intercom EnumLog 3 cameraId",
                                                 "ULVO.Tarnwatch.Camera.Intercom ClearLog 3 cameraId",
                                                 "ULVO.Tarnwatch.Camera.Intercom GetArchSetting 3 cameraId",
                                                 "ULVO.Tarnwatch.Camera.Intercom SetArchSetting 3 cameraId"};
        QTest::newRow("intercom preview") << "intercom preview"
                                          << QStringList{"ULVO.Tarnwatch.Camera.Intercom GetDoorSts 3 cameraId",
                                                         "ULVO.Tarnwatch.Camera.Intercom EnumLog 3 cameraId",
                                                         "ULVO.Tarnwatch.Camera.Intercom DoorControl 3 cameraId"};
        QTest::newRow("camera editor") << "camera editor"
                                       << QStringList{"ULVO.Tarnwatch.Camera GetInfo 0 cameraIds",
                                                      "ULVO.Tarnwatch.Camera ForceSyncTime 3 cameraId",
                                                      "ULVO.Tarnwatch.Camera.Wizard CamSaveAll 0 data"};
        QTest::newRow("camera list snapshots")
            << "camera list" << QStringList{"ULVO.Tarnwatch.Camera GetSnapshot 3 cameraId"};
    }

    void recordingServerCameraIsNamedByEachServersId()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, calls);
        SetMicrophones(1);
        CamListWidget* list = OpenCameraWindow();
        QVERIFY(list);
        QVERIFY2(DriveRemoteCameraWindow(m_server, list, window, {kRemoteCam, kRemoteServer, kRemoteIdThere}),
                 qPrintable(window));
        QTest::qWait(300);
        const QJsonArray log = m_server.Requests();
        for (const QString& expected : calls) {
            const QStringList part = expected.split(QLatin1Char(' '));
            const int server = part.at(2).toInt();
            bool seen = false;
            for (const QJsonValue& request : log) {
                const QJsonObject call = request.toObject();
                const QJsonObject inner = call["inner"].toObject();
                const bool same =
                    call.contains(QStringLiteral("inner"))
                        ? inner["api"].toString() == part.at(0) && inner["api_method"].toString() == part.at(1)
                        : call["api"].toString() == part.at(0) && call["api_method"].toString() == part.at(1);
                if (!same || ServerOf(call) != server)
                    continue;
                QList<int> ids;
                const QJsonValue named = ParamsOf(call).value(part.at(3));
                if (named.isObject())
                    CollectCamIds(named.toObject(), ids);
                else
                    ids = CamIdsIn(named);
                seen = seen || ids == QList<int>{RemoteIdOn(server)};
            }
            QVERIFY2(seen,
                     qPrintable(expected + QStringLiteral(": not sent naming camera %1").arg(RemoteIdOn(server))));
        }
        for (const QJsonValue& request : log) {
            const QJsonObject call = request.toObject();
            const int server = ServerOf(call);
            QList<int> ids;
            CollectCamIds(ParamsOf(call), ids);
            const QString what = call.contains(QStringLiteral("inner"))
                                     ? call["inner"].toObject()["api"].toString() + QLatin1Char(' ') +
                                           call["inner"].toObject()["api_method"].toString()
                                     : call["api"].toString() + QLatin1Char(' ') + call["api_method"].toString();
            for (int id : ids) {
                const bool right = server == kRemoteServer ? id == kRemoteIdThere : server == 0 && id != kRemoteIdThere;
                QVERIFY2(right,
                         qPrintable(QStringLiteral("%1 on server %2 names camera %3").arg(what).arg(server).arg(id)));
            }
        }
    }

    // A camera added through the add wizard (quick or complete, both finish the same way):
    // the camera window reads its page and counts again at once, and the source list is
    // asked anew, instead of waiting for a push.
    void addWizardsFinishReloadsTheList()
    {
        CamListWidget* list = OpenCameraWindow();
        QVERIFY(list);
        const auto windowLists = [this] {
            int count = 0;
            for (const QJsonValue& call :
                 m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")))
                count += call.toObject()["params"].toObject().contains("blGetSortInfo") ? 1 : 0;
            return count;
        };
        const int lists = windowLists();
        list->SlotAddCamSingle();
        CameraAddWizard* wizard = nullptr;
        for (QWidget* window : QApplication::allWidgets())
            if (auto* found = qobject_cast<CameraAddWizard*>(window))
                wizard = found;
        QVERIFY(wizard);
        emit wizard->SigFinished();
        QTRY_VERIFY_WITH_TIMEOUT(windowLists() > lists, 10000);
    }

    // The first editor opened from a maximised camera window comes over it, as later ones do.
    void editorOpensOverTheMaximisedList()
    {
        CamListWidget* list = OpenCameraWindow();
        QVERIFY(list);
        list->SlotToggleMaximize();
        QTRY_VERIFY_WITH_TIMEOUT(list->IsMaximized(), 5000);
        QVERIFY(ClickRow(list, 1));
        list->SlotEditCamSingle();
        QPointer<UlvoBaseWindow> editor = list->GetOpenEditor(1);
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 10000);
        QTest::qWait(500);
        QCOMPARE(m_dialog->GetWinMgr()->GetTopWindow(), editor.data());
    }

    // A recording server's intercom camera is opened by its id on that server, and its log is
    // asked there through the central server; a second press raises the same window.
    void remoteIntercomOpensByItsIdThere()
    {
        CamListWidget* list = OpenCameraWindow();
        QVERIFY(list);
        QVERIFY(PressAppIcon(list, kRemoteCam, CAM_APP_INTERCOM));
        QPointer<IntercomApp> window = FindIntercomApp(kRemoteServer, kRemoteIdThere);
        QVERIFY(window);
        QVERIFY(!FindIntercomApp(0, kRemoteCam));
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Intercom"), QStringLiteral("EnumLog")).isEmpty(),
            10000);
        const QJsonObject firstLoad =
            m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Intercom"), QStringLiteral("EnumLog"))
                .at(0)
                .toObject();
        QCOMPARE(firstLoad["inner"].toObject()["hbId"].toInt(), kRemoteServer);
        QCOMPARE(RequestCamId(firstLoad["inner"].toObject()["params"].toObject(), QStringLiteral("cameraId")),
                 kRemoteIdThere);
        QVERIFY(PressAppIcon(list, kRemoteCam, CAM_APP_INTERCOM));
        QCOMPARE(IntercomApp::OpenWindows().size(), 1);
        QCOMPARE(m_dialog->GetWinMgr()->GetTopWindow(), window.data());
    }

    // The two-way audio window talks as soon as the camera's settings arrived: the test
    // microphone's sound reaches the camera's upload route as G.711 mu-law, both channels
    // interleaved at 8000 samples a second, after the head of one endless multipart part and
    // without any further framing; however the window goes, the upload ends with it. A camera
    // of a recording server is reached through the central server's redirect, by its id there.
    void talkReachesTheUploadUntilTheWindowCloses_data()
    {
        QTest::addColumn<int>("camId");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("stop");
        QTest::newRow("logged-in server's camera, Cancel") << 2 << false << "cancel";
        QTest::newRow("recording server 3's camera, header close") << kRemoteCam << true << "header";
        QTest::newRow("logged-in server's camera, logout") << 4 << false << "logout";
    }

    void talkReachesTheUploadUntilTheWindowCloses()
    {
        QFETCH(int, camId);
        QFETCH(bool, remote);
        QFETCH(QString, stop);
        SetMicrophones(1);
        CamListWidget* list = OpenCameraWindow();
        QVERIFY(list);
        QVERIFY(PressAppIcon(list, camId, CAM_APP_TWO_WAY_AUDIO));
        QPointer<UlvoBaseWindow> window = AppWindowOf(CAM_APP_TWO_WAY_AUDIO, camId);
        QVERIFY(window);

        // Three seconds of sound, measured by the server.
        QTRY_VERIFY_WITH_TIMEOUT(Uploads().size() == 1 && Uploads().at(0).toObject()["seconds"].toDouble() >= 3.0,
                                 20000);
        // The settings are the camera's on the logged-in server; the output is checked free
        // on the server that records it, before the upload opened.
        QCOMPARE(SentFor(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("EnumSetting"),
                         QStringLiteral("camId"), camId),
                 1);
        const QJsonArray checks =
            m_server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("CheckOccupied"));
        QCOMPARE(checks.size(), 1);
        const QJsonObject check = checks.at(0).toObject();
        if (remote) {
            QCOMPARE(check["inner"].toObject()["hbId"].toInt(), kRemoteServer);
            QCOMPARE(RequestCamId(check["inner"].toObject()["params"].toObject(), QStringLiteral("camId")),
                     kRemoteIdThere);
        } else {
            QCOMPARE(RequestCamId(check["params"].toObject(), QStringLiteral("camId")), camId);
        }

        const QJsonObject upload = Uploads().at(0).toObject();
        QVERIFY(upload["open"].toBool());
        const QUrlQuery query(upload["query"].toString());
        QJsonObject channel;
        if (remote) {
            QCOMPARE(query.queryItemValue(QStringLiteral("api")), QStringLiteral("ULVO.Tarnwatch.CMS"));
            QCOMPARE(query.queryItemValue(QStringLiteral("method")), QStringLiteral("RedirectUpload"));
            QCOMPARE(query.queryItemValue(QStringLiteral("hbId")).toInt(), kRemoteServer);
            QCOMPARE(query.queryItemValue(QStringLiteral("isUpload")), QStringLiteral("true"));
            channel =
                QJsonDocument::fromJson(query.queryItemValue(QStringLiteral("webAPI"), QUrl::FullyDecoded).toUtf8())
                    .object();
            QCOMPARE(channel["camId"].toInt(), kRemoteIdThere);
        } else {
            for (const auto& item : query.queryItems(QUrl::FullyDecoded))
                channel[item.first] = item.second;
            QCOMPARE(channel["camId"].toString().toInt(), camId);
        }
        QCOMPARE(channel["api"].toString(), QStringLiteral("ULVO.Tarnwatch.AudioOut"));
        QCOMPARE(channel["method"].toString(), QStringLiteral("SetupChannel"));
        QCOMPARE(channel["isLiveview"].toString(), QStringLiteral("true"));
        bool keyIsNumber = false;
        channel["msgQueueKey"].toString().toLongLong(&keyIsNumber);
        QVERIFY2(keyIsNumber, qPrintable(channel["msgQueueKey"].toString()));
        QVERIFY2(
            upload["cookie"].toString().contains(QStringLiteral("id=") + GlobalStore::GetLoginInfo()->GetSessionId()),
            qPrintable(upload["cookie"].toString()));

        // The head of an endless multipart upload and of its one file part.
        QCOMPARE(upload["content_type"].toString(),
                 QStringLiteral("multipart/form-data; boundary=") + QLatin1String(kUploadBoundary));
        QCOMPARE(upload["content_length"].toString(), QStringLiteral("4294967296"));
        QCOMPARE(upload["part_head"].toString(),
                 QStringLiteral("--") + QLatin1String(kUploadBoundary) +
                     QStringLiteral("\r\nContent-Disposition: form-data; name=\"file1\"; filename=\"fake.txt\"\r\n\r\n"
                                    "Content-Type: application/octet-stream\r\n\r\n"));
        QCOMPARE(upload["delimiters"].toInt(-1), 0);
        // One byte per sample, both channels, 8000 samples a second each.
        const double rate = upload["payload_bytes"].toDouble() / upload["seconds"].toDouble();
        QVERIFY2(rate > 16000 * 0.9 && rate < 16000 * 1.1, qPrintable(QString::number(rate)));
        // The server's own expansion of the first bytes gives back the microphone's samples,
        // left and right in turn, within a step of the mu-law scale.
        const QJsonArray pcm = upload["pcm"].toArray();
        QCOMPARE(pcm.size(), 64);
        for (int i = 0; i < pcm.size(); ++i) {
            const int expected = (i % 2) ? -700 : 1200;
            QVERIFY2(qAbs(pcm.at(i).toInt() - expected) <= 64,
                     qPrintable(QStringLiteral("sample %1: %2").arg(i).arg(pcm.at(i).toInt())));
        }

        // The window goes (Cancel, its header's close button, or the operator logs out): the
        // microphone stops and the upload ends.
        auto* audio = qobject_cast<AudioApp*>(window.data());
        QVERIFY(audio);
        if (stop == QLatin1String("cancel"))
            audio->GetButton(BOTTOM_BAR_CANCEL)->click();
        else if (stop == QLatin1String("header"))
            audio->GetHeader()->GetCloseButton()->click();
        else
            m_dialog->SlotUserLogout();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!Uploads().at(0).toObject()["open"].toBool(), 5000);
        const double sent = Uploads().at(0).toObject()["payload_bytes"].toDouble();
        QTest::qWait(500);
        QCOMPARE(Uploads().at(0).toObject()["payload_bytes"].toDouble(), sent);
        QCOMPARE(Uploads().size(), 1);
        QVERIFY(!ShownAppMsgBox());
    }
};

QObject* NewCameraAppsFromListTest()
{
    return new TestCameraAppsFromList;
}

#include "TestCameraAppsFromList.moc"
