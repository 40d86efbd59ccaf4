// The desktop inside the main window against the test server: a login through the
// login window builds the task bar and the desktop from the user's settings, a logout
// takes every piece of that session down again, and the window's hooks leave with it.
#include "DesktopLogin.h"
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopDocumentBound.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/ResourceMonitor.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include <QJsonArray>
#include <QJsonDocument>
#include "main/desktop/TerminationSignals.h"
#include "media/common_lib/src/Utilities.h"
#include "tests/gui/UlvoTestAppStyle.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>

// App windows of two types, so that the user's saved windows, default app and pins
// have something to open.
class ShellTestWindow : public UlvoAppWindow
{
    Q_OBJECT
public:
    ShellTestWindow(int type, const Json::Value& param) : UlvoAppWindow(type, param) { resize(400, 300); }
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

class ShellLiveWindow : public ShellTestWindow
{
    Q_OBJECT
public:
    explicit ShellLiveWindow(const Json::Value& param) : ShellTestWindow(PW_LIVEVIEW, param) {}
};

class ShellTimelineWindow : public ShellTestWindow
{
    Q_OBJECT
public:
    explicit ShellTimelineWindow(const Json::Value& param) : ShellTestWindow(PW_TIMELINE, param) {}
};

namespace {
const QString kSettingsApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Image");

MainDialog* MakeMainDialog()
{
    auto* dialog = new MainDialog(false);
    dialog->GetWinMgr()->RegisterAppFactory(PW_LIVEVIEW,
                                            new AppFactory<ShellLiveWindow>(AppInstanceLimit(PW_LIVEVIEW)));
    dialog->GetWinMgr()->RegisterAppFactory(PW_TIMELINE,
                                            new AppFactory<ShellTimelineWindow>(AppInstanceLimit(PW_TIMELINE)));
    return dialog;
}

bool LogIn(MainDialog* dialog, const UlvoTestServer& server)
{
    return LogInThroughLoginWindow(dialog, server);
}

// Whether a widget paints anything of its own: rendered without the window's background
// onto a clear image, a part whose picture is missing leaves every pixel clear.
bool PaintsItself(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}
} // namespace

class TestDesktopShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(Server.Start(), Server.ErrorText());
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        ClientSettings settings;
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        QVERIFY(PrepareDesktopLogin(Server));
    }

    void ShellIsBuiltWithTheMainWindow()
    {
        QPointer<MainDialog> dialog = new MainDialog(false);
        TaskBar* bar = dialog->GetTaskBar();
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), dialog.data());
        // The task bar sits above the desktop area, both in the window's layout.
        dialog->resize(1300, 650);
        dialog->show();
        QTRY_VERIFY(dialog->GetDesktopArea()->y() >= bar->height());
        QCOMPARE(TaskQueue::Instance()->parentWidget(), dialog->GetDesktopArea());
        QVERIFY(dialog->GetWinMgr()->GetMainMenu());
        const DesktopShellHooks& hooks = dialog->GetShellHooks();
        QVERIFY(hooks.loadSettings && hooks.resetDesktop && hooks.hideAllWindows && hooks.activeDownloadCount &&
                hooks.stopAllDownloads && hooks.markUnfinishedDownloads && hooks.filterEvent);
        UlvoDragLabels* labels = GetDragLabels();
        QVERIFY(labels);
        // The hidden diagnostic window: registered, top-level, shown and hidden by its chord.
        QPointer<QWidget> debug = GetDebugWidget();
        QVERIFY(debug);
        QVERIFY(!debug->parentWidget() && !debug->isVisible());
        qApp->installEventFilter(dialog.data()); // as the program does
        QTest::keyClick(dialog.data(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(debug->isVisible());
        QTest::keyClick(dialog.data(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!debug->isVisible());
        delete dialog.data();
        // Nothing of the window stays reachable through the process-wide hooks.
        QVERIFY(GetDragLabels() != labels);
        QVERIFY(!IsAppAvailable(1));
        QVERIFY(!GetDebugWidget());
        QVERIFY(debug.isNull());
    }

    void TimelineAndEventPlayerAreOffered()
    {
        QPointer<MainDialog> dialog = new MainDialog(false);
        AppFactoryBase* factory = dialog->GetWinMgr()->GetAppFactory(PW_TIMELINE);
        QVERIFY(factory);
        QCOMPARE(factory->MaxInstances(), AppInstanceLimit(PW_TIMELINE));
        QPointer<UlvoAppWindow> window = factory->Create(Json::Value());
        QVERIFY(qobject_cast<TimelineWidget*>(window.data()));
        QCOMPARE(window->GetAppType(), int(PW_TIMELINE));
        delete window.data();
        // The desktop's event player command opens the recording player.
        QVERIFY(bool(GetDesktopLaunchHooks().openEventPlayer));
        delete dialog.data();
        QVERIFY(!GetDesktopLaunchHooks().openEventPlayer);
    }

    void LoginBuildsTheDesktopAndLogoutTakesItDown()
    {
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        TaskBar* bar = dialog->GetTaskBar();
        QVERIFY(bar->isVisible());
        QVERIFY(!dialog->GetLoginWindow()->isVisible());
        QVERIFY(winMgr->GetUserSettingMgr()->IsLoaded());
        QVERIFY(winMgr->IsWallpaperSet());
        QVERIFY(!bar->GetBackgroundImage().isNull());
        QVERIFY(TaskQueueMgr::Instance()->GetWorker()->IsRunning());
        QCOMPARE(Server.Requests(kSettingsApi, QStringLiteral("Load")).size(), 1);
        // The saved live view, the default timeline and the saved (minimised) camera window are
        // open, the live view pinned.
        QList<int> open;
        for (UlvoAppWindow* app : winMgr->GetAppWindows())
            open << app->GetAppType();
        std::sort(open.begin(), open.end());
        QCOMPARE(open, (QList<int>{PW_LIVEVIEW, PW_TIMELINE, PW_CAMERA}));
        QVERIFY(bar->GetPinnedIcon(PW_LIVEVIEW));
        const int buttons = bar->GetAppButtons().size();
        QVERIFY(buttons >= 2);
        QPointer<UlvoAppWindow> live = winMgr->GetWindowsOfType<ShellLiveWindow>().value(0);
        QVERIFY(live && live->isVisible());

        QVERIFY(dialog->SlotUserLogout());
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->GetLoginWindow()->isVisible());
        QVERIFY(!winMgr->IsDesktopInitialized());
        QVERIFY(!winMgr->IsWallpaperSet());
        // The login window shows none of the session's wallpaper pictures: they are let go.
        QVERIFY(winMgr->GetDesktop()->GetWallpaperImage().isNull());
        QVERIFY(bar->GetBackgroundImage().isNull());
        QVERIFY(bar->GetAppButtons().isEmpty());
        QVERIFY(!bar->GetPinnedIcon(PW_LIVEVIEW));
        QVERIFY(winMgr->GetAppWindows().isEmpty());
        QVERIFY(live.isNull() || !live->isVisible());
        QVERIFY(!TaskQueueMgr::Instance()->GetWorker()->IsRunning());
        QVERIFY(!GlobalStore::GetLoginInfo()->IsUserLoggedIn());
        QTRY_VERIFY(!Server.Requests(QString(), QString(), QStringLiteral("/webapi/auth.cgi")).isEmpty());

        // A second login builds the same desktop again.
        QVERIFY(LogIn(dialog, Server));
        QCOMPARE(winMgr->GetAppWindows().size(), 3);
        QCOMPARE(bar->GetAppButtons().size(), buttons);
        // The next login paints the task bar's strip again from its own settings.
        QTRY_VERIFY(!bar->GetBackgroundImage().isNull());
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
        QVERIFY(dialog.isNull());
    }

    // A desktop document of more shortcuts than a whole document holds, each list within its
    // bound, is refused: the defaults serve the session, the logout goes out at once, and no
    // save reaches the server's document.
    void DocumentPastItsWholeBoundServesDefaultsAndLogsOut()
    {
        QJsonArray groups;
        const int members = 200;
        for (int g = 0; g <= int(kMaxDocumentShortcuts) / members; ++g) {
            QJsonArray subItems;
            for (int m = 0; m < members; ++m)
                subItems.append(QJsonObject{{"className", "ULVO.TQ.App.Log.Instance"}, {"title", g * members + m}});
            groups.append(QJsonObject{{"className", "ULVO.UXB.VirtualGroup"}, {"subItems", subItems}});
        }
        const QJsonObject document{{"Desktop", QJsonObject{{"ShortcutItems", groups}}}};
        QVERIFY(!Server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        UserSettingMgr* settings = dialog->GetWinMgr()->GetUserSettingMgr();
        QVERIFY(!settings->IsLoaded());
        QVERIFY(settings->GetShortcutItems().size() <= DesktopSettingsDocument::DefaultShortcutItems().size());
        QVERIFY(dialog->SlotUserLogout());
        QTRY_VERIFY(!Server.Requests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Logout")).isEmpty());
        QVERIFY(Server.Requests(kSettingsApi, QStringLiteral("Save")).isEmpty());
        const QJsonObject kept = Server.Control(QStringLiteral("personal-settings-state"), QJsonObject()).toObject();
        QCOMPARE(kept.value("document").toObject(), document);
        delete dialog.data();
    }

    // The administrator whose settings enable the resource monitor sees it in the task bar
    // after the login: whole, inside the bar, under no other widget, every part drawn.
    void ResourceMonitorShowsInTheTaskBar()
    {
        TestAppStyleSheet style;
        QVERIFY(Server.AddFixture(QJsonDocument::fromJson(R"({"api": "ULVO.Core.System.Utilization", "method": "get",
            "reply": {"success": true, "data": {"cpu": {"system_load": 10, "user_load": 15},
                "memory": {"real_usage": 60}, "network": [{"device": "total", "rx": 3000000, "tx": 250000}]}}})")
                                      .object()));
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        TaskBar* bar = dialog->GetTaskBar();
        ResourceMonitor* monitor = bar->GetResourceMonitor();
        QTRY_VERIFY(monitor->isVisible());
        QVERIFY(monitor->IsPolling());
        QCOMPARE(monitor->size(), QSize(178, 40));
        QTRY_VERIFY2(bar->rect().contains(QRect(monitor->mapTo(bar, QPoint()), monitor->size())),
                     qPrintable(QStringLiteral("monitor at %1,%2 in a bar of %3 x %4")
                                    .arg(monitor->mapTo(bar, QPoint()).x())
                                    .arg(monitor->mapTo(bar, QPoint()).y())
                                    .arg(bar->width())
                                    .arg(bar->height())));
        // The first answer of the server fills the bars and the read-outs.
        QTRY_COMPARE_WITH_TIMEOUT(monitor->GetCpuBar()->GetBar()->toolTip(), QStringLiteral("CPU: 25%"), 20000);
        QCOMPARE(monitor->GetRamBar()->GetBar()->toolTip(), QStringLiteral("RAM: 60%"));
        QList<QWidget*> parts;
        for (const char* name : {"CpuIcon", "RamIcon", "ProgressBack", "ProgressFront", "UploadIcon", "DownloadIcon",
                                 "NetworkUploadDot", "NetworkDownloadDot"}) {
            const QList<QWidget*> named = monitor->findChildren<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(!named.isEmpty(), name);
            parts += named;
        }
        for (NetworkSpeedDigitWidget* readout : {monitor->GetUpload(), monitor->GetDownload()})
            parts << readout->GetDigitWidget(1) << readout->GetDigitWidget(2) << readout->GetUnitWidget();
        for (QWidget* part : qAsConst(parts)) {
            const QString name =
                part->objectName().isEmpty() ? part->parentWidget()->metaObject()->className() : part->objectName();
            QVERIFY2(part->isVisible() && part->width() > 0, qPrintable(name));
            QVERIFY2(PaintsItself(part), qPrintable(name + QStringLiteral(" draws nothing")));
            QWidget* top = dialog->childAt(part->mapTo(dialog, part->rect().center()));
            QVERIFY2(top && (top == monitor || monitor->isAncestorOf(top)),
                     qPrintable(name + QStringLiteral(" lies under ") +
                                (top ? top->metaObject()->className() + QStringLiteral("#") + top->objectName()
                                     : QStringLiteral("nothing"))));
        }
        QVERIFY(dialog->SlotUserLogout());
        QVERIFY(!monitor->IsPolling());
        delete dialog.data();
    }

    // The task bar's non-recording button opens the camera window filtered on cameras whose
    // recording storage is unavailable.
    void NonRecordingButtonOpensTheCameraWindowFiltered()
    {
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        const auto filtered = [this] {
            for (const QJsonValue& call : Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"))) {
                const QJsonObject params = call.toObject()["params"].toObject();
                if (params["blRecStorageStatusChecked"].toVariant().toString() == QLatin1String("true") &&
                    params["rec_storage_status"].toVariant().toInt() == 1)
                    return true;
            }
            return false;
        };
        QVERIFY(!filtered());
        // The button's click; it is enabled only while cameras are in non-recording mode.
        dialog->GetTaskBar()->SlotCreateCamApp();
        QTRY_VERIFY_WITH_TIMEOUT(filtered(), 15000);
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
    }

    void LogoutStoresTheChangedSettingsBeforeItEnds()
    {
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        const int savesBefore = Server.Requests(kSettingsApi, QStringLiteral("Save")).size();
        const bool remember = !dialog->GetWinMgr()->GetUserSettingMgr()->IsRememberWindowState();
        dialog->GetWinMgr()->GetUserSettingMgr()->SetRememberWindowState(remember);
        QVERIFY(dialog->SlotUserLogout());
        // The flush went out before the logout returned, not on the next tick. A Save of the
        // login's own still on its way may arrive beside it (the flush sends its blocks again
        // under the new one), so what counts is that a Save holding the change arrived.
        const QJsonArray saves = Server.Requests(kSettingsApi, QStringLiteral("Save"));
        const QString changed = QStringLiteral("\"rememberWindowState\":%1").arg(remember ? "true" : "false");
        bool flushed = false;
        for (int n = savesBefore; n < saves.size(); ++n) {
            const QString text =
                QString::fromUtf8(QJsonDocument(saves.at(n).toObject()).toJson(QJsonDocument::Compact));
            flushed = flushed || QString(text).remove(QLatin1Char('\\')).contains(changed);
        }
        QVERIFY2(flushed, qPrintable(QStringLiteral("%1 Save(s) before the logout, %2 after, none with %3")
                                         .arg(savesBefore)
                                         .arg(saves.size())
                                         .arg(changed)));
        delete dialog.data();
    }

    void LoginPausesUnfinishedDownloads()
    {
        Json::Value records(Json::arrayValue);
        for (int status : {1, 2, 3}) {
            Json::Value record(Json::objectValue);
            record["Id"] = status;
            record["Status"] = status;
            record["FileName"] = "f" + std::to_string(status);
            records.append(record);
        }
        SaveDownloadHistory(3, records);
        QPointer<MainDialog> dialog = new MainDialog(false);
        QVERIFY(LogIn(dialog, Server));
        QList<int> statuses;
        for (const Json::Value& record : LoadDownloadRecords())
            statuses << record["Status"].asInt();
        QCOMPARE(statuses, (QList<int>{4, 2, 4}));
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
    }

    void ClosedWindowIsReportedGone()
    {
        // What a closed window freed is handed back once it is gone: the window manager says
        // so once per open window that goes, and not for the windows that stay.
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        QPointer<UlvoAppWindow> timeline = winMgr->GetWindowsOfType<ShellTimelineWindow>().value(0);
        QVERIFY(timeline);
        const int open = winMgr->GetAppWindows().size();
        QSignalSpy gone(winMgr, &DesktopWinMgr::SigWindowGone);
        winMgr->SlotCloseWin(timeline.data());
        QCOMPARE(gone.count(), 1);
        QCOMPARE(winMgr->GetAppWindows().size(), open - 1);
        // A window that is not open any more goes no second time.
        winMgr->SlotCloseWin(timeline.data());
        QCOMPARE(gone.count(), 1);
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
    }

    void StandaloneRunOpensItsOneAppAfterLogin()
    {
        QPointer<MainDialog> dialog = MakeMainDialog();
        dialog->SetupStandalone(PW_LIVEVIEW, QString());
        QVERIFY(LogIn(dialog, Server));
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        QTRY_VERIFY(winMgr->GetStandaloneWin());
        QPointer<UlvoAppWindow> app = winMgr->GetStandaloneWin();
        QCOMPARE(app->GetAppType(), int(PW_LIVEVIEW));
        QVERIFY(qobject_cast<ShellLiveWindow*>(app.data()));
        QVERIFY(app->isVisible());
        QVERIFY(!dialog->GetTaskBar()->isVisible());
        // Only the one app: no saved windows, no default app, and a second call opens nothing.
        QCOMPARE(winMgr->GetAppWindows().size(), 1);
        winMgr->SlotCreateStandaloneApp();
        QCOMPARE(winMgr->GetAppWindows().size(), 1);
        QCOMPARE(winMgr->GetStandaloneWin(), app.data());
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
    }

    void FailedOverServersShowOnTheDesktop()
    {
        QPointer<MainDialog> dialog = MakeMainDialog();
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        QSignalSpy badges(winMgr, &DesktopWinMgr::SigBadgeNumChanged);
        QSignalSpy notices(winMgr, &DesktopWinMgr::SigFailoverNotice);
        QVERIFY(LogIn(dialog, Server));
        // The seeded list holds one recording server whose partner has taken over.
        int failedOver = -1;
        for (const QList<QVariant>& badge : qAsConst(badges))
            if (badge.at(0).value<PINNABLE_WINDOW>() == PW_CMS)
                failedOver = badge.at(1).toInt();
        QCOMPARE(failedOver, 1);
        QVERIFY(!notices.isEmpty());
        QCOMPARE(notices.last().at(0).toBool(), true);
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
    }

    void RelayLoginWarnsUntilToldNotTo_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("remind");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("shown");
        QTest::newRow("relay, ticked") << 8 << true << true << true;
        QTest::newRow("relay, not ticked") << 8 << true << false << true;
        QTest::newRow("relay, told not to remind") << 8 << false << false << false;
        QTest::newRow("hole punched") << 7 << true << false << false;
    }

    void RelayLoginWarnsUntilToldNotTo()
    {
        QFETCH(int, method);
        QFETCH(bool, remind);
        QFETCH(bool, tick);
        QFETCH(bool, shown);
        QPointer<MainDialog> dialog = MakeMainDialog();
        QVERIFY(LogIn(dialog, Server));
        GlobalStore::GetLoginInfo()->SetConnMethod(method);
        GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"remindHopwireTunnel", remind}});
        dialog->GetWinMgr()->ShowHopwireTunnelWarning();
        UlvoMsgWidget* box = nullptr;
        for (UlvoMsgWidget* candidate : dialog->findChildren<UlvoMsgWidget*>())
            if (candidate->isVisible() &&
                candidate->findChild<UlvoWordWrapCheckBox*>(QStringLiteral("DontRemindAgain")))
                box = candidate;
        QCOMPARE(box != nullptr, shown);
        if (box) {
            box->findChild<UlvoWordWrapCheckBox*>()->GetCheckBox()->setChecked(tick);
            box->GetButton(MSG_BTN_OK)->click();
        }
        const QString api = QStringLiteral("ULVO.Tarnwatch.UserPrivilege");
        if (tick) {
            QTRY_COMPARE(Server.Requests(api, QStringLiteral("SetRemindHopwireTunnel")).size(), 1);
            const QJsonObject params =
                Server.Requests(api, QStringLiteral("SetRemindHopwireTunnel")).first().toObject()["params"].toObject();
            QCOMPARE(params["blRemindHopwireTunnel"].toVariant(), QVariant(false));
        } else {
            QTest::qWait(200);
            QVERIFY(Server.Requests(api, QStringLiteral("SetRemindHopwireTunnel")).isEmpty());
        }
        QVERIFY(dialog->SlotUserLogout());
        delete dialog.data();
    }

    // Each of the signals that ask a program to end reaches the client's handler on the
    // event loop, instead of ending the process on the spot.
    void TerminationSignalsReachTheHandler_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void TerminationSignalsReachTheHandler()
    {
        QFETCH(int, signalNumber);
        struct sigaction before = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &before), 0);
        int calls = 0;
        {
            QObject context;
            QuitOnTerminationSignals(&context, [&calls] { ++calls; });
            QCOMPARE(::raise(signalNumber), 0);
            QTRY_COMPARE(calls, 1);
        }
        // The test run's own handler comes back.
        QCOMPARE(::sigaction(signalNumber, &before, nullptr), 0);
    }

    // The time a signalled end is given counts from the signal's arrival: a GUI thread held by
    // other work when the signal came has that much less of it left once it gets to the call.
    void TerminationTimeCountsFromTheSignal()
    {
        struct sigaction before = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
        constexpr qint64 kBudgetMs = 100000;
        constexpr qint64 kHeldMs = 300;
        qint64 left = -1;
        {
            QObject context;
            QuitOnTerminationSignals(&context, [&left] { left = TerminationTimeLeft(kBudgetMs); });
            QCOMPARE(::raise(SIGTERM), 0);
            // The GUI thread held by work of its own after the signal came.
            QElapsedTimer held;
            held.start();
            while (held.elapsed() < kHeldMs)
                QThread::msleep(10);
            QTRY_VERIFY(left >= 0);
        }
        QCOMPARE(::sigaction(SIGTERM, &before, nullptr), 0);
        QVERIFY2(left <= kBudgetMs - kHeldMs, qPrintable(QStringLiteral("%1 ms of %2 left").arg(left).arg(kBudgetMs)));
    }

    // The whole client in a process of its own, logged in to the test server, asked to end
    // by a signal: it ends as a closed window does, its session logged out on the server
    // and its settings stored, and it does not wait for a logout answer that never comes.
    // Its exit code is that of a clean end: a sanitizer report at exit would change it.
    void TerminationSignalLogsOutAndEnds()
    {
        // The server holds the logout far longer than the client may take to end.
        QVERIFY(Server.Script({{"api", "ULVO.API.Auth"}, {"method", "Logout"}, {"delay_ms", 120000}}));
        QTemporaryDir home;
        const QString settingsFile = home.path() + QStringLiteral("/config/Ulvomark/Tarnwatch Client.conf");
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Ulvomark")));
        // The update check stays on this machine: a closed loopback port answers at once.
        QSettings(settingsFile, QSettings::IniFormat)
            .setValue(QStringLiteral("UpdateServerUrl"), QStringLiteral("https://127.0.0.1:1/query"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The password key is the per-user key file, as with the start script: no keyring.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        QProcess seal;
        seal.setProcessEnvironment(environment);
        seal.start(QStringLiteral("/usr/bin/python3"),
                   {UlvoTestPaths::SourceDir() + QStringLiteral("/scripts/protect-password.py")});
        seal.write("pw");
        seal.closeWriteChannel();
        QVERIFY(seal.waitForFinished(30000) && seal.exitCode() == 0);
        const QString password = QString::fromLatin1(seal.readAllStandardOutput().trimmed());

        QProcess client;
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(UlvoTestPaths::BinaryDir() + QStringLiteral("/main/desktop/tarnclient"),
                     {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                      QString::number(Server.Port()), QStringLiteral("--username"), QStringLiteral("admin"),
                      QStringLiteral("--password"), password, QStringLiteral("--auto-login")});
        QVERIFY(client.waitForStarted());
        // Logged in: the session's task-queue poll has begun.
        const bool loggedIn = QTest::qWaitFor(
            [this, &client] {
                return client.state() != QProcess::Running ||
                       !Server.Requests(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("List")).isEmpty();
            },
            240000);
        QVERIFY(loggedIn && client.state() == QProcess::Running);
        QVERIFY(Server.Requests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Logout")).isEmpty());

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        QCOMPARE(::kill(pid_t(client.processId()), SIGTERM), 0);
        // The client ends within a few seconds; the bound here is loose for a loaded
        // machine, yet far below the time the server holds the logout.
        QVERIFY(client.waitForFinished(60000));
        QVERIFY2(sinceSignal.elapsed() < 40000, qPrintable(QString::number(sinceSignal.elapsed())));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        // The logout reached the server with the session (unanswered: the client did not
        // wait for it), and the window's state was stored.
        const QJsonArray logouts = Server.Requests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Logout"));
        QVERIFY(!logouts.isEmpty());
        for (const QJsonValue& logout : logouts)
            QVERIFY(!logout.toObject()["cookies"].toObject()["id"].toString().isEmpty());
        QVERIFY(!logouts.first().toObject()["answered"].toBool());
        QVERIFY(QSettings(settingsFile, QSettings::IniFormat).contains(QStringLiteral("WinStates")));
    }

private:
    UlvoTestServer Server;
};

QObject* NewDesktopShellTest()
{
    return new TestDesktopShell;
}

#include "TestDesktopShell.moc"
