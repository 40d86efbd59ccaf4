// A limited user of the demo site, logged in as an operator does: what its privilege profile
// withholds is not offered in the apps it may open. The demo's "guard" is a viewer of the
// "Front desk" profile, which grants the site's first four cameras (live view to all of them,
// playback to the first and third, lens control to the first and fourth, audio to the first)
// and the Lobby and Entrances layouts to view only. The Entrances layout shows, cell by cell,
// the turning camera (the site's second), the camera with outputs (third), a camera with a
// microphone (fourth) and the fifth camera, which the profile does not grant. The
// administrator, with every right, sees each withheld action offered in the same cell.
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "media/src/ChannelInfo.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QtTest>
#include <functional>

namespace {
const char kAdminPassword[] = "pw";
const char kGuardPassword[] = "tarnwatch-guard";
const int kEntrancesLayoutId = 2;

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
        if (!live || !QTest::qWaitFor([&] { return live && live->GetLayoutList().size() > 0; }, 20000))
            return nullptr;
        if (live->GetSelectedLayoutId() != kEntrancesLayoutId)
            live->DoChangeLayout(kEntrancesLayoutId, false);
        if (!QTest::qWaitFor([&] { return live && live->GetViewLayout().GetChannel(TurningCamera).IdOnHost != 0; },
                             20000))
            return nullptr;
        return live;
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
        case Audio:
            QCOMPARE(focused.blHasAudio, offered);
            QCOMPARE(focused.blAudioOut && offered, focused.blAudioOut);
            break;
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
        MainDialog* dialog = LoggedIn(user);
        QVERIFY(dialog);
        QPointer<TimelineWidget> timeline = OpenApp<TimelineWidget>(dialog, PW_TIMELINE);
        QVERIFY(timeline);
        QTRY_VERIFY_WITH_TIMEOUT(timeline && timeline->GetLayoutList().size() > 0, 20000);
        if (timeline->GetCurrentLayoutId() != kEntrancesLayoutId)
            timeline->ChangeLayout(kEntrancesLayoutId);
        QTRY_COMPARE_WITH_TIMEOUT(timeline->GetCurrentLayoutId(), kEntrancesLayoutId, 20000);
        QList<int> shown;
        for (int cell = 0; cell < 4; ++cell)
            if (timeline->GetLayout().GetChannel(cell).IdOnHost != 0)
                shown << cell;
        QCOMPARE(shown, cells);
    }
};

QObject* NewLimitedRightsTest()
{
    return new TestLimitedRights;
}

#include "TestLimitedRights.moc"
