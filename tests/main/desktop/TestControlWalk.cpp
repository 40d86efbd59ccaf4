// Every control of every app window pressed, on the demo site, as the operator presses it
// (ControlWalk): the left and the right button, a double click, the keys, every entry of the
// menus they open, every cell of the lists, every window a press opens to its last page, in an
// order shuffled with a seed. Faults off the main road (a box whose slot ends the client, a
// right-click entry, a cell's editor, a wizard's last step) show here: the client lives
// through the walk (the sanitizer tree ends it at the first report), every window still
// closes, and every PTZ, zoom, focus and iris Start that reached the demo has its Stop.
//
// The apps of the client's module list are shared among the classes below, each a CTest entry
// of its own, so that they run side by side. Each row prints its seed and each control it
// presses; the last one printed is the one that broke the walk. ULVO_WALK_SEED=<seed>
// replays one seed; ULVO_WALK_SEEDS=<n> walks n seeds a row and ULVO_WALK_ROUNDS=<n> presses
// each control n times (scripts/stress_tests.py --walk-seeds, --walk-rounds and --long-walk
// set them).
#include "ControlWalk.h"
#include "ControlWalkSession.h"
#include "DesktopLogin.h"
#include "UlvoTestRunner.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/UlvoApplication.h"
#include "main/misc/View/MediaView.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// The classes the walked apps are shared among, the apps of the module list dealt to them in
// turn.
constexpr int kShares = 8;
} // namespace

// One share of the apps, each walked with each seed.
class ControlWalkTest : public QObject
{
    Q_OBJECT
public:
    explicit ControlWalkTest(int share) : m_share(share) {}

private slots:
    void initTestCase() { QVERIFY2(m_session.Start(), qPrintable(m_session.ErrorText())); }
    void cleanupTestCase() { m_session.Stop(); }
    void init() { QVERIFY2(m_session.Reset(), qPrintable(m_session.ErrorText())); }
    void cleanup() { m_session.End(); }

    void EveryControlPressed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("seed");
        const QList<int> apps = WalkedApps();
        for (quint32 seed : WalkSeeds())
            for (int i = m_share; i < apps.size(); i += kShares)
                QTest::addRow("%s, seed %u", qPrintable(WalkedAppName(apps.at(i))), seed) << apps.at(i) << seed;
    }

    // The app's window and every window reached from it, every control pressed.
    void EveryControlPressed()
    {
        QFETCH(int, type);
        QFETCH(quint32, seed);
        QVERIFY2(m_session.LogIn(), qPrintable(m_session.ErrorText()));
        ControlWalk walk(seed, WalkRounds());
        m_session.Prepare(walk);
        QPointer<UlvoBaseWindow> window(m_session.OpenApp(type));
        QVERIFY(window);
        walk.Walk(window);
        const QString replay = QStringLiteral("seed %1, last control pressed: %2").arg(seed).arg(walk.LastControl());
        qInfo("walk (seed %u) reached %s with %d presses", seed,
              qUtf8Printable(walk.Reached().join(QStringLiteral(", "))), walk.Pressed());
        QVERIFY2(m_session.Alive(), qPrintable(QStringLiteral("the session ended; ") + replay));
        QVERIFY2(walk.Unclosed().isEmpty(), qPrintable(QStringLiteral("windows that would not close: %1; %2")
                                                           .arg(walk.Unclosed().join(QStringLiteral(" | ")), replay)));
        QVERIFY2(!window || walk.CloseWindow(window), qPrintable(QStringLiteral("the app window stays; ") + replay));
        // What is left open (a window that opened late) closes too.
        for (QWidget* shown : walk.ShownWindows()) {
            const QString name = ControlWalk::WindowName(shown);
            QVERIFY2(walk.CloseWindow(shown), qPrintable(name + QStringLiteral(" stays; ") + replay));
        }
        QVERIFY2(m_session.Alive(), qPrintable(QStringLiteral("the session ended as the windows closed; ") + replay));
        const QStringList unstopped = m_session.WaitForStops();
        QVERIFY2(unstopped.isEmpty(), qPrintable(QStringLiteral("PTZ moves started and never stopped: %1; %2")
                                                     .arg(unstopped.join(QStringLiteral(" | ")), replay)));
    }

private:
    int m_share;
    WalkSession m_session;
};

// The shares, each a CTest entry of its own.
class TestControlWalk1 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk1() : ControlWalkTest(0) {}
};
class TestControlWalk2 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk2() : ControlWalkTest(1) {}
};
class TestControlWalk3 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk3() : ControlWalkTest(2) {}
};
class TestControlWalk4 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk4() : ControlWalkTest(3) {}
};
class TestControlWalk5 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk5() : ControlWalkTest(4) {}
};
class TestControlWalk6 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk6() : ControlWalkTest(5) {}
};
class TestControlWalk7 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk7() : ControlWalkTest(6) {}
};
class TestControlWalk8 : public ControlWalkTest
{
    Q_OBJECT
public:
    TestControlWalk8() : ControlWalkTest(7) {}
};

// The gestures that hold a control while its window goes: the Stop still comes.
class TestWalkHeldGestures : public QObject
{
    Q_OBJECT
    WalkSession m_session;

private slots:
    void initTestCase() { QVERIFY2(m_session.Start(), qPrintable(m_session.ErrorText())); }
    void cleanupTestCase() { m_session.Stop(); }
    void init() { QVERIFY2(m_session.Reset(), qPrintable(m_session.ErrorText())); }
    void cleanup() { m_session.End(); }

    void PadHeldWhileTheLiveViewCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("escape");
        QTest::newRow("left held, escape") << "Left" << true;
        QTest::newRow("down held, escape") << "Down" << true;
        QTest::newRow("left held, close button") << "Left" << false;
    }

    // The pad's direction pressed down on the demo's turning camera, the Live View closed while
    // it is held, then the button let go: the camera stops.
    void PadHeldWhileTheLiveViewCloses()
    {
        QFETCH(QString, button);
        QFETCH(bool, escape);
        QVERIFY2(m_session.LogIn(), qPrintable(m_session.ErrorText()));
        ControlWalk walk(WalkSeeds().first(), 1);
        m_session.Prepare(walk);
        QPointer<LiveviewWidget> window(qobject_cast<LiveviewWidget*>(m_session.OpenApp(PW_LIVEVIEW)));
        QVERIFY(window);
        // The layout with the turning camera, as its row of the layout list chooses it.
        int layoutId = -1;
        int cell = -1;
        const Json::Value& layouts = window->GetLayoutList();
        for (Json::ArrayIndex i = 0; i < layouts.size() && layoutId < 0; ++i)
            for (const Json::Value& channel : layouts[i]["Channels"])
                if (channel["ptz"].asInt() != 0) {
                    layoutId = layouts[i]["id"].asInt();
                    cell = channel["location"].asInt();
                    break;
                }
        QVERIFY2(layoutId > 0, "the demo has a layout with a PTZ camera");
        window->DoChangeLayout(layoutId, false);
        QTRY_VERIFY_WITH_TIMEOUT(window && cell < window->GetViews().size(), kDesktopFrozenMs);
        // A click on its picture focuses the tile, and the pad takes the camera.
        MediaView* view = window->GetViews().at(cell);
        QWidget* tile = view->GetWidget();
        QVERIFY(tile);
        walk.Click(tile, tile->rect().center());
        walk.Settle();
        QPointer<QPushButton> pad(window->GetPtzPad()->GetButton(button));
        QVERIFY(pad);
        QTRY_VERIFY_WITH_TIMEOUT(window && pad && pad->isEnabled() && pad->isVisible(), kDesktopFrozenMs);
        const int before = m_session.Server().Requests(QStringLiteral("ULVO.Tarnwatch.PTZ")).size();
        walk.HoverOver(pad, pad->rect().center());
        QTest::mousePress(pad.data(), Qt::LeftButton, {}, pad->rect().center());
        // Held until the camera turns.
        QTRY_VERIFY_WITH_TIMEOUT(m_session.Server().Requests(QStringLiteral("ULVO.Tarnwatch.PTZ")).size() > before,
                                 kDesktopFrozenMs);
        if (escape) {
            QWidget* focus = window->focusWidget() ? window->focusWidget() : window.data();
            QTest::keyClick(focus, Qt::Key_Escape);
        } else {
            QWidget* close = window->GetHeader()->GetCloseButton();
            QVERIFY(close);
            walk.Click(close, close->rect().center());
        }
        walk.Settle();
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), kDesktopFrozenMs);
        if (pad && pad->isVisible())
            QTest::mouseRelease(pad.data(), Qt::LeftButton, {}, pad->rect().center());
        const QStringList unstopped = m_session.WaitForStops();
        QVERIFY2(
            unstopped.isEmpty(),
            qPrintable(
                QStringLiteral("PTZ moves started and never stopped: %1").arg(unstopped.join(QStringLiteral(" | ")))));
    }
};

int main(int argc, char** argv)
{
    UlvoApplication app(argc, argv);
    InitGuiTest();
    // Every press is printed, so that the last one names the control that broke the walk: the
    // long walks print more than QtTest's default limit of messages.
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.contains(QStringLiteral("-maxwarnings"))) {
        arguments.insert(1, QStringLiteral("-maxwarnings"));
        arguments.insert(2, QStringLiteral("0"));
    }
    TestControlWalk1 walk1;
    TestControlWalk2 walk2;
    TestControlWalk3 walk3;
    TestControlWalk4 walk4;
    TestControlWalk5 walk5;
    TestControlWalk6 walk6;
    TestControlWalk7 walk7;
    TestControlWalk8 walk8;
    TestWalkHeldGestures held;
    int failed = 0;
    for (QObject* test : QList<QObject*>{&walk1, &walk2, &walk3, &walk4, &walk5, &walk6, &walk7, &walk8, &held})
        failed += RunTestObject(test, arguments) != 0;
    return failed;
}

#include "TestControlWalk.moc"
