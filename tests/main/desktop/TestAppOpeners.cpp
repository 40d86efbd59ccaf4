// Every way one app opens another, in a logged-in desktop with its real window manager on the
// test server: the opener is run as the product runs it (a live tile's hook, the alert
// settings page's open-app button, the archive list's hook, the CMS strip, the timeline's
// command, the client card's icon), and the window it
// opens must show what it was asked for. A second request while that window is open goes to
// the window the manager brings up, which must show the new target; an app of several
// windows opens another, and the first target asked again brings its window back.
#include "AlertPageRun.h"
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/UlvoDevInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Archiving/ArchivingHooks.h"
#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/app/Client/Card/ClientStatusMiniWidget.h"
#include "main/app/Client/ClientAppWidget.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Emap/List/EmapListDelegate.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/Widgets/MiniWidgetHeader.h"
#include "main/misc/View/CameraAppOpener.h"
#include "main/misc/View/EmapAppOpener.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// How the second request of a row lands: in the window the first opened (the type's one
// window, or the one of the same server), or in another window, after which the first
// target asked again brings the first window back (FOUND), or opens yet another (NEW).
enum Reuse { REUSED, FOUND, NEW };

constexpr int kCameras = 4;

QJsonObject Camera(int id)
{
    return {{"id", id},
            {"ownerHbId", 0},
            {"camIdOnRecServer", id},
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
            {"blLiveviewPriv", true}};
}

QJsonObject Cameras()
{
    QJsonArray cameras;
    for (int id = 1; id <= kCameras; ++id)
        cameras.append(Camera(id));
    return {{"total", kCameras}, {"cameras", cameras}, {"delcam", QJsonArray()}};
}

QJsonObject Map(int id, const QString& name)
{
    return {{"id", id}, {"name", name}, {"privilege", 1}, {"width", 600}, {"height", 400}, {"items", QJsonArray()}};
}

const QMap<int, QString> kModules{
    {7, QStringLiteral("Gate")}, {8, QStringLiteral("Dock")}, {9, QStringLiteral("Shed")}};

// The device types of the alert settings and the events their rows show: a camera's event
// that no window of its own sets (its camera's row in the camera app), an I/O module's and
// a POS device's.
const int kDevCamera = 1;
const int kDevIOModule = 16;
const int kDevPos = 256;
const int kCameraOtherEvent = 32;
const int kModuleEvent = 1;
const int kPosEvent = 0x20000;
const int kPosDevices = 3;

Json::Value Parsed(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// The current row's id of a list, or -1.
int CurrentId(QAbstractItemView* view, int role)
{
    const QModelIndex index = view ? view->currentIndex() : QModelIndex();
    return index.isValid() ? index.data(role).toInt() : -1;
}

// One opener: the app it opens, how the product runs it for a target, and the target the
// opened window shows (-1 while it shows none).
struct Opener
{
    int appType;
    std::function<void(MainDialog* dialog, int target)> open;
    std::function<int(UlvoAppWindow* window)> shown;
};
} // namespace

class TestAppOpeners : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    // The CMS app's server list, whose strip opens a server's apps.
    QStandardItemModel m_servers;
    std::unique_ptr<CMSAppIconListWidget> m_strip;
    // The timeline the smart search is started from.
    QPointer<TimelineWidget> m_timeline;
    // The live view's alert settings page whose open-app button opens a device's app.
    std::unique_ptr<AlertPageRun> m_alerts;
    // The desktop panel's card of connected clients, whose icon opens the client app.
    std::unique_ptr<ClientStatusMiniWidget> m_clientCard;

    MainDialog* LogIn()
    {
        m_dialog = new MainDialog(false);
        InstallDailyUpdateQuery(m_dialog.data());
        return LogInThroughLoginWindow(m_dialog, m_server) ? m_dialog.data() : nullptr;
    }

    void LogOutAndClose()
    {
        m_strip.reset();
        m_alerts.reset();
        m_clientCard.reset();
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                windows << window;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The strip of the CMS app on one recording server of the list, as a selected row sets it.
    CMSAppIconListWidget* StripOn(int serverId)
    {
        if (!m_strip)
            m_strip = std::make_unique<CMSAppIconListWidget>(nullptr);
        m_servers.clear();
        auto* row = new QStandardItem;
        row->setData(serverId, CMS_ROLE_ID);
        row->setData(0, CMS_ROLE_STATUS);
        m_servers.appendRow(row);
        m_strip->UpdateForSelection({m_servers.index(0, 0)}, true);
        return m_strip.get();
    }

    // The alert settings page's open-app button on the event of the device; the page is
    // loaded once per test.
    void OpenFromAlertPage(int deviceId, int devType)
    {
        if (!m_alerts) {
            m_alerts = std::make_unique<AlertPageRun>();
            QVERIFY2(m_alerts->Load(), "the alert settings never loaded");
        }
        QVERIFY2(m_alerts->OpenEventOf(deviceId, devType),
                 qPrintable(QStringLiteral("no open-app button for device %1 of type %2").arg(deviceId).arg(devType)));
    }

    // A timeline of the desktop whose focused cell shows the camera.
    TimelineWidget* TimelineOn(MainDialog* dialog, int camId)
    {
        if (!m_timeline)
            m_timeline = qobject_cast<TimelineWidget*>(dialog->GetWinMgr()->CreateApp(PW_TIMELINE, Json::Value()));
        if (!m_timeline)
            return nullptr;
        const QString layouts =
            QStringLiteral(R"([{"id": 5, "type": 4, "isDefault": true, "Channels": [)"
                           R"({"location": 0, "id": %1, "idOnHost": %1, "itemType": 0, "name": "Gate %1"}]}])")
                .arg(camId);
        m_timeline->SetLayoutList(Parsed(layouts.toUtf8().constData()));
        m_timeline->ChangeLayout(5);
        m_timeline->SetFocusView(0);
        return m_timeline;
    }

    QMap<QString, Opener> Openers()
    {
        QMap<QString, Opener> openers;
        openers.insert(QStringLiteral("e-map"), {PW_EMAP, [](MainDialog* dialog, int map) { OpenEmapApp(dialog, map); },
                                                 [](UlvoAppWindow* window) {
                                                     auto* list = qobject_cast<EmapListWidget*>(window);
                                                     return list ? CurrentId(list->GetListView(), EMAP_ROLE_ID) : -1;
                                                 }});
        openers.insert(QStringLiteral("I/O module alert"),
                       {PW_IOMODULE, [this](MainDialog*, int module) { OpenFromAlertPage(module, kDevIOModule); },
                        [](UlvoAppWindow* window) {
                            auto* app = qobject_cast<IOModuleApp*>(window);
                            if (!app || app->GetTabs()->currentIndex() != IOModuleApp::TAB_LIST)
                                return -1;
                            const QModelIndex row = app->GetList()->GetListView()->currentIndex();
                            return kModules.key(row.data(IOM_ROLE_NAME).toString(), -1);
                        }});
        openers.insert(QStringLiteral("POS device alert"),
                       {PW_TRANSACTION, [this](MainDialog*, int device) { OpenFromAlertPage(device, kDevPos); },
                        [](UlvoAppWindow* window) {
                            auto* app = qobject_cast<TransactionWidget*>(window);
                            if (!app || app->GetTabs()->currentIndex() != TransactionWidget::TAB_DEVICE)
                                return -1;
                            return CurrentId(app->GetListPage()->GetListView(), POS_ROLE_ID);
                        }});
        const auto shownCamera = [](UlvoAppWindow* window) {
            auto* list = qobject_cast<CamListWidget*>(window);
            return list && list->GetLoadingFlags() == 0 ? CurrentId(list->CurrentView(), CAM_ROLE_ID) : -1;
        };
        openers.insert(QStringLiteral("camera"), {PW_CAMERA,
                                                  [](MainDialog* dialog, int camId) {
                                                      OpenCameraApp(dialog, QStringLiteral("cam_brand"),
                                                                    QStringLiteral("Axan"), camId);
                                                  },
                                                  shownCamera});
        openers.insert(
            QStringLiteral("camera alert"),
            {PW_CAMERA, [this](MainDialog*, int camId) { OpenFromAlertPage(camId, kDevCamera); }, shownCamera});
        openers.insert(
            QStringLiteral("archive timeline"),
            {PW_TIMELINE, [](MainDialog* dialog, int task) { GetArchivingHooks().openTimeline(dialog, task); },
             [](UlvoAppWindow* window) {
                 // Played for the task and titled after it.
                 auto* timeline = qobject_cast<TimelineWidget*>(window);
                 const QString task = QStringLiteral(" - Task %1").arg(timeline ? timeline->GetArchId() : 0);
                 return timeline && timeline->GetHeader()->GetTitle().endsWith(task) ? timeline->GetArchId() : -1;
             }});
        openers.insert(QStringLiteral("CMS server app"),
                       {PW_EMAP, [this](MainDialog*, int server) { StripOn(server)->SlotLaunchApp(PW_EMAP); },
                        [](UlvoAppWindow* window) {
                            auto* list = qobject_cast<EmapListWidget*>(window);
                            return list ? list->GetHbId() : -1;
                        }});
        openers.insert(QStringLiteral("smart search"),
                       {PW_SMART_SEARCH,
                        [this](MainDialog* dialog, int camId) {
                            if (TimelineWidget* timeline = TimelineOn(dialog, camId))
                                timeline->SlotRunSmartSearch();
                        },
                        [](UlvoAppWindow* window) {
                            auto* search = qobject_cast<SmartSearchWidget*>(window);
                            if (!search || !search->GetCameraTree()->isEnabled())
                                return -1;
                            return search->GetCameraTree()->CurrentData().value<UlvoDevInfo>().camIdOnRecServer;
                        }});
        openers.insert(QStringLiteral("client card"),
                       {PW_CLIENT,
                        [this](MainDialog*, int) {
                            // Back on the downloads since the last click, as an operator may be:
                            // the card's icon brings the window up on its sessions again.
                            if (auto* open = qobject_cast<ClientAppWidget*>(TopOf(PW_CLIENT)))
                                open->GetTabs()->setCurrentIndex(ClientAppWidget::TAB_DOWNLOAD);
                            if (!m_clientCard)
                                m_clientCard = std::make_unique<ClientStatusMiniWidget>(nullptr);
                            m_clientCard->GetHeader()->GetIconButton()->click();
                        },
                        [](UlvoAppWindow* window) {
                            auto* app = qobject_cast<ClientAppWidget*>(window);
                            return app ? app->GetTabs()->currentIndex() : -1;
                        }});
        return openers;
    }

    // The window of the type the last opening brought up: the highest of its type on the
    // desktop (a message box of some other request may lie above it).
    UlvoAppWindow* TopOf(int appType) const
    {
        const QList<UlvoBaseWindow*>& stack = m_dialog->GetWinMgr()->GetWindowStack();
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            if (auto* window = qobject_cast<UlvoAppWindow*>(*it))
                if (window->GetAppType() == appType)
                    return window;
        return nullptr;
    }

    int CountOf(int appType) const
    {
        int count = 0;
        for (UlvoAppWindow* window : m_dialog->GetWinMgr()->GetAppWindows())
            count += window->GetAppType() == appType ? 1 : 0;
        return count;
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
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(PrepareDesktopLogin(m_server, QJsonObject{{"cameras", Cameras()}}));
        // The camera window counts and lists the stores' cameras by category.
        QVERIFY(!m_server.Control(QStringLiteral("camera-list"), QJsonObject()).isNull());
        QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.Emap"},
                                     {"handler", "emap_store"},
                                     {"maps", QJsonArray{Map(3, QStringLiteral("A")), Map(5, QStringLiteral("B")),
                                                         Map(7, QStringLiteral("C"))}},
                                     {"servers", QJsonObject{{"3", QJsonArray{Map(1, QStringLiteral("Yard"))}},
                                                             {"5", QJsonArray{Map(1, QStringLiteral("Dock"))}}}}}));
        const char* modules[][2] = {
            {"Enum", "iom_enum"}, {"CountByCategory", "iom_count"}, {"EnumVendorModel", "iom_vendors"}};
        for (const auto& route : modules)
            QVERIFY(
                m_server.AddFixture({{"api", "ULVO.Tarnwatch.IOModule"}, {"method", route[0]}, {"handler", route[1]}}));
        QJsonArray listed;
        for (auto it = kModules.cbegin(); it != kModules.cend(); ++it)
            listed.append(QJsonObject{{"id", it.key()}, {"name", it.value()}});
        QVERIFY(!m_server.Control(QStringLiteral("iomodule-store"), QJsonObject{{"modules", listed}}).isNull());
        for (const char* method : {"Enum", "CountByCategory"})
            QVERIFY(m_server.AddFixture(
                {{"api", "ULVO.Tarnwatch.Transactions.Device"},
                 {"method", method},
                 {"handler", QLatin1String(method) == QLatin1String("Enum") ? "pos_dev_enum" : "pos_dev_count"}}));
        const QJsonArray devices{QJsonObject{{"id", 1}, {"name", "Till 1"}}, QJsonObject{{"id", 2}, {"name", "Till 2"}},
                                 QJsonObject{{"id", 3}, {"name", "Kiosk"}}};
        // The alert settings list every camera, module and POS device, each with one event.
        QJsonArray alertEntries;
        for (int camId = 1; camId <= kCameras; ++camId)
            alertEntries.append(
                AlertSettingEntry(camId, QStringLiteral("Gate %1").arg(camId), kDevCamera, kCameraOtherEvent));
        for (auto it = kModules.cbegin(); it != kModules.cend(); ++it)
            alertEntries.append(AlertSettingEntry(it.key(), it.value(), kDevIOModule, kModuleEvent));
        for (int device = 1; device <= kPosDevices; ++device)
            alertEntries.append(
                AlertSettingEntry(device, devices.at(device - 1)["name"].toString(), kDevPos, kPosEvent));
        QVERIFY(ServeAlertSettings(m_server, alertEntries));
        QVERIFY(
            !m_server
                 .Control(QStringLiteral("pos-site"),
                          QJsonObject{{"devices", devices}, {"transactions", QJsonArray()}, {"usage", QJsonArray()}})
                 .isNull());
    }

    void cleanup() { LogOutAndClose(); }

    void openedWindowShowsItsTarget_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("reuse");
        QTest::newRow("a live tile opens the e-map app at a map") << "e-map" << 5 << 7 << int(REUSED);
        QTest::newRow("an I/O module's alert opens its row") << "I/O module alert" << 8 << 9 << int(REUSED);
        QTest::newRow("a POS device's alert opens the device") << "POS device alert" << 2 << 1 << int(REUSED);
        QTest::newRow("a live tile locates its camera") << "camera" << 2 << 3 << int(REUSED);
        QTest::newRow("a camera's alert locates its camera") << "camera alert" << 2 << 3 << int(REUSED);
        QTest::newRow("an archive task opens its timeline") << "archive timeline" << 2 << 3 << int(FOUND);
        QTest::newRow("the CMS strip opens a server's app") << "CMS server app" << 3 << 5 << int(FOUND);
        QTest::newRow("the timeline searches its camera") << "smart search" << 2 << 3 << int(NEW);
        QTest::newRow("the client card opens the sessions")
            << "client card" << int(ClientAppWidget::TAB_CONNECTED_CLIENTS)
            << int(ClientAppWidget::TAB_CONNECTED_CLIENTS) << int(REUSED);
    }

    void openedWindowShowsItsTarget()
    {
        QFETCH(QString, opener);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, reuse);
        const Opener row = Openers().value(opener);
        QVERIFY(row.open);
        MainDialog* dialog = LogIn();
        QVERIFY(dialog);
        // The user's desktop may have opened the app already: the first request opens it anew.
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        for (UlvoAppWindow* window : winMgr->GetAppWindows())
            if (window->GetAppType() == row.appType)
                winMgr->CloseWindow(window, true);
        QCOMPARE(CountOf(row.appType), 0);

        row.open(dialog, first);
        const QPointer<UlvoAppWindow> opened = TopOf(row.appType);
        QVERIFY(opened);
        QCOMPARE(CountOf(row.appType), 1);
        QTRY_COMPARE_WITH_TIMEOUT(row.shown(opened), first, 20000);

        row.open(dialog, second);
        const QPointer<UlvoAppWindow> next = TopOf(row.appType);
        QVERIFY(next);
        QCOMPARE(CountOf(row.appType), reuse == REUSED ? 1 : 2);
        QCOMPARE(next == opened, reuse == REUSED);
        QTRY_COMPARE_WITH_TIMEOUT(row.shown(next), second, 20000);
        if (reuse == REUSED)
            return;

        // The first target again: its window comes back, or another one opens.
        row.open(dialog, first);
        QVERIFY(TopOf(row.appType));
        QCOMPARE(TopOf(row.appType) == opened, reuse == FOUND);
        QCOMPARE(CountOf(row.appType), reuse == FOUND ? 2 : 3);
        QTRY_COMPARE_WITH_TIMEOUT(row.shown(TopOf(row.appType)), first, 20000);
    }
};

QObject* NewAppOpenersTest()
{
    return new TestAppOpeners;
}

#include "TestAppOpeners.moc"
