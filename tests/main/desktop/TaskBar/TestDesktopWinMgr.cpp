// The window manager: factories, limits and reuse, placement, the stack and the
// minimised list (checked after every step), show desktop, the 10 ms click debounce and
// the order of closing.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/DesktopAnimationWidget.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskBar/WindowPlacement.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"
#include "main/desktop/Widgets/WidgetPanelHeader.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QtTest>
#include <memory>

namespace {
// What the app windows were asked to do, by window.
struct Calls
{
    // Stays at 1 through every later trip into and out of a pool; the pool tests read it to prove
    // that a recycled window is not loaded again.
    int preload = 0;
    int activate = 0;
    int deactivate = 0;
    int reset = 0;
    int events = 0;
    QList<Json::Value> launchParams;
};
// Keyed by window address. operator[] on an unknown window inserts an entry with zero counts,
// while value() only reads, so a zero here can mean "never called" as well as "no such window".
QHash<QObject*, Calls> g_calls;

// Carries out pending deleteLater() calls. They are sent by hand first, because processEvents()
// alone does not deliver DeferredDelete events outside an event loop; a QPointer checked without
// this could still point to a closed window.
void Flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

// Replaces the work of an app window with counting, so a test can tell from g_calls what the
// manager or a factory asked of each window and how often. The 400 by 300 size matters to the
// placement tests, which calculate positions from it.
class TestAppWindow : public UlvoAppWindow
{
    Q_OBJECT
public:
    TestAppWindow(int type, const Json::Value& param) : UlvoAppWindow(type, param) { resize(400, 300); }
    // An address can be handed out again by the allocator. Without this removal a new window at
    // the same address would start with the counts of the dead one.
    ~TestAppWindow() override { g_calls.remove(this); }
    void Activate() override { ++g_calls[this].activate; }
    void Deactivate() override { ++g_calls[this].deactivate; }
    // Counts and then passes the call on, so the base window really goes back to its initial state
    // before it is pooled.
    void ResetState() override
    {
        ++g_calls[this].reset;
        UlvoAppWindow::ResetState();
    }
    void PreloadData() override { ++g_calls[this].preload; }
    // Counts whatever arrives without looking at the event type, so any filtering seen in the
    // counts was done by the caller.
    void OnEvent(QObject*, QEvent*) override { ++g_calls[this].events; }
    void Abort() override {}
    // Keeps the parameters in order of arrival, so a test can check both how many requests a
    // window got and what they held.
    void HandleLaunchParam(const Json::Value& param) override { g_calls[this].launchParams.append(param); }
};

class TestLiveWindow : public TestAppWindow
{
    Q_OBJECT
public:
    explicit TestLiveWindow(const Json::Value& param) : TestAppWindow(PW_LIVEVIEW, param) {}
};

// Also counts its constructions, which shows whether a timeline window was built anew or came out
// of the pool.
class TestTimeWindow : public TestAppWindow
{
    Q_OBJECT
public:
    explicit TestTimeWindow(const Json::Value& param) : TestAppWindow(PW_TIMELINE, param) { ++built; }
    // Shared by all tests in the process and not touched by init(), so a test that reads it sets
    // it to 0 first.
    static int built;
};
int TestTimeWindow::built = 0;

class TestRecWindow : public TestAppWindow
{
    Q_OBJECT
public:
    explicit TestRecWindow(const Json::Value& param) : TestAppWindow(PW_RECORDING, param) {}
};

class TestNotifyWindow : public TestAppWindow
{
    Q_OBJECT
public:
    explicit TestNotifyWindow(const Json::Value& param) : TestAppWindow(PW_NOTIFICATION, param) {}
};

// A window opened from an app window (an editor), no factory.
class TestChildWindow : public UlvoBaseWindow
{
    Q_OBJECT
public:
    // The owner may be null. With an owner the manager places the window near that owner and
    // closes it together with it; without one it joins the ordinary cascade.
    explicit TestChildWindow(UlvoBaseWindow* owner) : UlvoBaseWindow(Json::Value())
    {
        resize(200, 150);
        SetParentAppWin(owner);
    }
};

// A stand-in main window that opens desktop windows through the manager, as the main
// window does, once a test hands it the manager.
class WinMgrDesktopHost : public TestDesktopHost
{
public:
    using TestDesktopHost::TestDesktopHost;
    // Windows opened through the host reach the manager's stack only when m_pMgr is set. Otherwise
    // the base host opens them and the manager knows nothing of them.
    void OpenDesktopWin(UlvoBaseWindow* window) override
    {
        if (m_pMgr)
            m_pMgr->SlotOpenWin(window);
        else
            TestDesktopHost::OpenDesktopWin(window);
    }
    // Not owned. Each test gets a new host from Build(), so a test that needs this link has to set
    // it again.
    DesktopWinMgr* m_pMgr = nullptr;
};

// QtTest calls init() before and cleanup() after every test function and every data row, so each
// row starts with a fresh host, task bar and manager. The slots ending in _data only supply the
// rows for the slot of the same name.
class TestDesktopWinMgr : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void FactoryPoolRules();
    void TypesWithoutFactoryOpenNothing_data();
    void TypesWithoutFactoryOpenNothing();
    void LimitsAndServerReuse();
    void CascadeSteps_data();
    void CascadeSteps();
    void CascadeOfOpenedWindows();
    void RememberedGeometryOnlyForFirstWindow();
    void StickWindowsStepAside();
    void StickWindowsNeverCoverEachOther_data();
    void StickWindowsNeverCoverEachOther();
    void StackAndMinimisedListStayExclusive();
    void ShowDesktopTogglesBackInOrder();
    void ShowingAWindowDuringShowDesktop();
    void HiddenWindowsStopUntilShown_data();
    void HiddenWindowsStopUntilShown();
    void WidgetPanelFollowsTheDesktopSize();
    void WidgetButtonBringsUpACoveredPanel();
    void ButtonsNamedAfterTheirWindows();
    void ClicksWithin10msHandledOnce();
    void ClickOnClosedWindowDoesNothing();
    void PinnedLauncherOfNonAppWindow();
    void ClosingClosesOwnedWindowsFirst();
    void QuestionOpensOverTheAskingWindow_data();
    void QuestionOpensOverTheAskingWindow();
    void QuestionStaysOverTheAskingWindow_data();
    void QuestionStaysOverTheAskingWindow();
    void PooledWindowComesBack();
    void SessionEndPoolsUnlessProgramEnds_data();
    void SessionEndPoolsUnlessProgramEnds();
    void LaunchParamGoesToOpenedWindowOnly();
    void GeometryOfNonAppWindowNotStored();
    void PrepareCloseSavesStatesAndEmpties();
    void AnimationTravelLimited_data();
    void AnimationTravelLimited();
    void RemovedPinnedButtonStays();
    void ContextMenuPinsAndUnpins();
    void OnlyMouseEventsReachWindows();
    void RefreshedRightsCloseWindows();
    void UpdateCheckSetsBadgesOnce_data();
    void UpdateCheckSetsBadgesOnce();

private:
    // Every open window in exactly one list, icons only for open windows, visibility
    // matching the state.
    void CheckInvariant();
    // The default desktop of 1280 by 800 is what the expected positions in the placement tests are
    // calculated from.
    void Build(const QSize& desktop = QSize(1280, 800));
    // Opens an app through the manager and checks the lists right after. Returns null when the
    // manager opened nothing, and also when it only brought an existing window forward because the
    // type's limit was reached.
    UlvoAppWindow* Open(int type, const Json::Value& param = Json::Value());
    QList<int> OpenTypes() const;

    // Owns the host and, through it, the widget tree the windows live in. It has to outlive Mgr,
    // which is why cleanup() deletes the manager first.
    std::unique_ptr<WinMgrDesktopHost> Host;
    TaskBar* Bar = nullptr;
    DesktopWinMgr* Mgr = nullptr;
};

// The order is fixed by the constructors: the task bar needs the host's main window, and the
// manager needs both. The limits come from AppInstanceLimit(), so the tests run with the program's
// own numbers.
void TestDesktopWinMgr::Build(const QSize& desktop)
{
    Host = std::make_unique<WinMgrDesktopHost>(desktop);
    Bar = new TaskBar(Host->m_pMain);
    Mgr = new DesktopWinMgr(Host->m_pMain, Bar);
    Mgr->RegisterAppFactory(PW_LIVEVIEW, new AppFactory<TestLiveWindow>(AppInstanceLimit(PW_LIVEVIEW)));
    Mgr->RegisterAppFactory(PW_RECORDING, new AppFactory<TestRecWindow>(AppInstanceLimit(PW_RECORDING)));
    Mgr->RegisterAppFactory(PW_TIMELINE, new AppFactory<TestTimeWindow>(AppInstanceLimit(PW_TIMELINE)));
    Mgr->RegisterAppFactory(PW_NOTIFICATION, new AppFactory<TestNotifyWindow>(AppInstanceLimit(PW_NOTIFICATION)));
    // Gives the buttons names that do not depend on the language: type 15 is called "App15".
    // Tooltip checks compare against these.
    Mgr->SetAppIconInfo([](int type) { return QStringLiteral("App%1").arg(type); }, nullptr);
}

void TestDesktopWinMgr::init()
{
    Build();
}

// Windows are closed while the manager still exists, then the manager goes, then the host. The
// final Flush() runs the deletions still pending, so that window destructors clear their g_calls
// entries before the next test starts.
void TestDesktopWinMgr::cleanup()
{
    Mgr->CloseAllWindows();
    delete Mgr;
    Mgr = nullptr;
    Host.reset();
    Flush();
}

UlvoAppWindow* TestDesktopWinMgr::Open(int type, const Json::Value& param)
{
    UlvoAppWindow* w = Mgr->CreateApp(type, param);
    // Runs also when nothing was opened, since a refused request must leave the lists intact too.
    CheckInvariant();
    return w;
}

// A failing QCOMPARE or QVERIFY returns from this helper only. The calling test is marked as
// failed but goes on to its next line, so later failures in the same test may just be
// consequences.
void TestDesktopWinMgr::CheckInvariant()
{
    const QList<UlvoBaseWindow*>& stack = Mgr->GetWindowStack();
    const QList<UlvoBaseWindow*>& minimized = Mgr->GetMinimizedWindows();
    for (UlvoBaseWindow* w : stack) {
        QCOMPARE(stack.count(w), 1);
        QVERIFY(!minimized.contains(w));
        // While the desktop is shown, the windows stay in the stack but are hidden. That is how a
        // second toggle can bring them back in the same order.
        QCOMPARE(w->isVisible(), !Mgr->IsShowDesktop());
    }
    for (UlvoBaseWindow* w : minimized) {
        QCOMPARE(minimized.count(w), 1);
        QVERIFY(!w->isVisible());
    }
    // A button may outlast its window in two cases: it is pinned and serves as a launcher, or it
    // is already marked as not alive and is on its way out.
    for (TaskbarIcon* icon : Bar->GetAppButtons())
        QVERIFY(Mgr->IsAlive(icon) || icon->IsPinned() || !icon->property("alive").toBool());
    // Adds up the open counts per type. A window that is open under a type missing from this list
    // makes the sum too small and fails the check, so a factory for a new type in Build() needs
    // its number here. Windows without a factory, such as editors, are in neither number.
    int counted = 0;
    for (int type : {1, 2, 3, 15})
        counted += Mgr->GetOpenCount(type);
    QCOMPARE(counted, Mgr->GetAppWindows().size());
}

QList<int> TestDesktopWinMgr::OpenTypes() const
{
    QList<int> types;
    for (UlvoBaseWindow* w : Mgr->GetWindowStack())
        types.append(w->GetAppType());
    return types;
}

// Drives one factory directly, without the manager, through its three pool states: no pool, a pool
// filled in advance, and a pool that only has room reserved.
void TestDesktopWinMgr::FactoryPoolRules()
{
    // The 5 is the limit of open windows, not the size of the pool. The pool holds nothing until
    // Preallocate() or ReservePool() gives it room.
    AppFactory<TestLiveWindow> factory(5);
    // The pointers are QPointers so that the test can see whether recycling kept a window or
    // deleted it.
    QPointer<UlvoAppWindow> first = factory.Create(Json::Value());
    QCOMPARE(g_calls[first].preload, 1);
    factory.Recycle(first); // capacity 0: closed and deleted
    Flush();
    QVERIFY(first.isNull());

    factory.Preallocate(1);
    QPointer<UlvoAppWindow> pooled = factory.GetPool().value(0);
    // Filling the pool again replaces the old window and deletes it at once: the next check comes
    // without a Flush().
    factory.Preallocate(1);
    QVERIFY(pooled.isNull());
    QCOMPARE(factory.PoolSize(), 1);
    pooled = factory.GetPool().value(0);
    QVERIFY(!pooled->isVisible());
    // A window built in advance has not loaded its data yet. ReinitPool() does that later and
    // returns how many windows it loaded, here 1.
    QCOMPARE(g_calls[pooled].preload, 0);
    QCOMPARE(factory.ReinitPool(), 1);
    QCOMPARE(g_calls[pooled].preload, 1);

    UlvoAppWindow* taken = factory.Create(Json::Value());
    QCOMPARE(taken, pooled.data());
    QCOMPARE(g_calls[taken].preload, 1); // not loaded again
    QCOMPARE(factory.PoolSize(), 0);
    QCOMPARE(factory.ReinitPool(), 0);
    // The pool is empty at this point, so this window is built anew. There are now two open
    // windows for one place in the pool.
    QPointer<UlvoAppWindow> second = factory.Create(Json::Value());
    // A window going into the pool is deactivated and reset, so that the next Create() hands it
    // out like a new one.
    factory.Recycle(taken);
    QCOMPARE(factory.PoolSize(), 1);
    QCOMPARE(g_calls[taken].deactivate, 1);
    QCOMPARE(g_calls[taken].reset, 1);
    factory.Recycle(second); // the pool is full
    Flush();
    QVERIFY(second.isNull());
    // Empties the pool and takes its room away again, so the reserve case below starts from a
    // known state.
    factory.Preallocate(0);

    // A reserved pool builds nothing, but keeps the first window closed.
    QPointer<UlvoAppWindow> pooledBefore;
    factory.Preallocate(1);
    pooledBefore = factory.GetPool().value(0);
    // Reserving drops the window that was built in advance but leaves room for one. Nothing is
    // there to load, so ReinitPool() returns 0.
    factory.ReservePool(1);
    QVERIFY(pooledBefore.isNull());
    QCOMPARE(factory.PoolSize(), 0);
    QCOMPARE(factory.ReinitPool(), 0);
    QPointer<UlvoAppWindow> built = factory.Create(Json::Value());
    QCOMPARE(g_calls[built].preload, 1);
    // The room reserved before is now taken by the first window that is closed, and the next
    // Create() returns that same window with its load count still at 1.
    factory.Recycle(built);
    QVERIFY(!built.isNull());
    QCOMPARE(factory.PoolSize(), 1);
    QCOMPARE(factory.Create(Json::Value()), built.data());
    QCOMPARE(g_calls[built].preload, 1);
    factory.Recycle(built);
    // Taking the room away deletes the kept window immediately, again without a Flush().
    factory.ReservePool(0);
    QVERIFY(built.isNull());
}

void TestDesktopWinMgr::TypesWithoutFactoryOpenNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("8 names no app") << 8;
    QTest::newRow("22 shortcut group") << 22;
    QTest::newRow("27 no app") << 27;
    QTest::newRow("0 no app") << 0;
    QTest::newRow("31 outside") << 31;
    QTest::newRow("-1 outside") << -1;
    // A number within the range of types, but Build() registers no factory for it.
    QTest::newRow("log app not built") << 4;
}

// Tries both ways in, the direct call and the slot used for requests. Neither may leave a window,
// a button or a changed desktop state behind.
void TestDesktopWinMgr::TypesWithoutFactoryOpenNothing()
{
    QFETCH(int, type);
    QVERIFY(!Mgr->CreateApp(type, Json::Value()));
    Mgr->SlotCreateApp(static_cast<PINNABLE_WINDOW>(type));
    QVERIFY(Mgr->GetAllWindows().isEmpty());
    QVERIFY(Bar->GetAppButtons().isEmpty());
    // With no window open the manager counts as showing the desktop. An attempt that opens nothing
    // must not switch that off.
    QVERIFY(Mgr->IsShowDesktop());
}

// Covers three ways a request for an open type can end: refused with a message at a limit above 1,
// the open window brought forward at a limit of 1, and the window of the same server reused.
void TestDesktopWinMgr::LimitsAndServerReuse()
{
    QSignalSpy limit(Mgr, &DesktopWinMgr::SigShowAppCountLimitMsg);
    QList<UlvoAppWindow*> lives;
    for (int i = 0; i < 5; ++i)
        lives.append(Open(PW_LIVEVIEW));
    // Five pointers in a set still make five entries, so every call built its own window.
    QCOMPARE(QSet<UlvoAppWindow*>(lives.begin(), lives.end()).size(), 5); // never reused
    // The sixth live view exceeds the limit of 5: nothing is returned and the message signal goes
    // out once.
    QVERIFY(!Open(PW_LIVEVIEW));
    QCOMPARE(limit.size(), 1);
    QCOMPARE(Mgr->GetOpenCount(PW_LIVEVIEW), 5);

    UlvoAppWindow* rec = Open(PW_RECORDING);
    // Puts another window on top first. Otherwise the recording window would be in front already
    // and the check that it came forward would prove nothing.
    Mgr->BringToFront(lives.first());
    QVERIFY(!Open(PW_RECORDING)); // limit 1: the open one comes forward, no message
    QCOMPARE(Mgr->GetTopWindow(), rec);
    QCOMPARE(limit.size(), 1);

    // Windows of this type are told apart by HbId. Asking again for server 3 returns the window
    // already open for it, while server 4 gets a window of its own, with the server's name after
    // the app's name in the tooltip.
    Json::Value server3(Json::objectValue);
    server3["HbId"] = 3;
    server3["HbName"] = "Lobby";
    Json::Value server4(Json::objectValue);
    server4["HbId"] = 4;
    server4["HbName"] = "Garage";
    UlvoAppWindow* n3 = Open(PW_NOTIFICATION, server3);
    Mgr->BringToFront(rec);
    QCOMPARE(Open(PW_NOTIFICATION, server3), n3);
    QCOMPARE(Mgr->GetTopWindow(), n3);
    UlvoAppWindow* n4 = Open(PW_NOTIFICATION, server4);
    QVERIFY(n4 && n4 != n3);
    QCOMPARE(Mgr->GetIcon(n4)->toolTip(), QStringLiteral("App15 - Garage"));
    QCOMPARE(Mgr->GetIcon(n3)->property("alive").toBool(), true);
}

void TestDesktopWinMgr::CascadeSteps_data()
{
    // The column "next" is the place proposed for the window, "pos" the place it really gets, and
    // "after" the proposal left behind for the window that follows.
    QTest::addColumn<QPoint>("next");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("after");
    const QSize desktop(1000, 600);
    Q_UNUSED(desktop)
    QTest::newRow("first window") << QPoint(10, 10) << QSize(400, 300) << QPoint(10, 10) << QPoint(40, 40);
    // 600 + 400 = 1000 and 300 + 300 = 600: touching the edge still counts as inside, so the
    // window keeps the proposed place.
    QTest::newRow("ends exactly at both edges")
        << QPoint(600, 300) << QSize(400, 300) << QPoint(600, 300) << QPoint(630, 330);
    // 320 + 300 = 620 is over 600, so y goes back to 10 and x moves one step on, from 70 to 100.
    // The next proposal is again 30 further in both directions.
    QTest::newRow("below the bottom: new column")
        << QPoint(70, 320) << QSize(400, 300) << QPoint(100, 10) << QPoint(130, 40);
    // 610 + 400 = 1010 is over 1000, so x goes back to 10 while y stays at 70.
    QTest::newRow("past the right: back to the left")
        << QPoint(610, 70) << QSize(400, 300) << QPoint(10, 70) << QPoint(40, 100);
    // 1100 by 700 passes both edges, so both coordinates go back to 10.
    QTest::newRow("past both: start again") << QPoint(700, 400) << QSize(400, 300) << QPoint(10, 10) << QPoint(40, 40);
}

// Cascade() returns the place and also changes its first argument to the next proposal, so both
// are compared. The expected values in the rows hold only for the 1000 by 600 desktop passed here.
void TestDesktopWinMgr::CascadeSteps()
{
    QFETCH(QPoint, next);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, after);
    QCOMPARE(WindowPlacement::Cascade(next, size, QSize(1000, 600)), pos);
    QCOMPARE(next, after);
}

// Each window lies 30 px right of and below the one before: 10, 40, 70, and then 100 for the
// window without a factory, which shares the same running position.
void TestDesktopWinMgr::CascadeOfOpenedWindows()
{
    QCOMPARE(Open(PW_LIVEVIEW)->pos(), QPoint(10, 10));
    QCOMPARE(Open(PW_LIVEVIEW)->pos(), QPoint(40, 40));
    QCOMPARE(Open(PW_LIVEVIEW)->pos(), QPoint(70, 70));
    // A window that no factory built cascades the same way.
    auto* child = new TestChildWindow(nullptr);
    child->SetTaskBarInfo(QStringLiteral(":/x.png"), QStringLiteral("Editor"), false);
    Mgr->SlotOpenWin(child);
    QCOMPARE(child->pos(), QPoint(100, 100));
    QCOMPARE(Mgr->GetIcon(child)->toolTip(), QStringLiteral("Editor"));
    CheckInvariant();
}

// A stored geometry is used only when no window of its type is open yet, and it is corrected to
// fit the desktop before use.
void TestDesktopWinMgr::RememberedGeometryOnlyForFirstWindow()
{
    // The stored x of -50 lies left of the desktop. The window is moved to 0 and keeps its size,
    // since 1000 by 600 fits.
    Mgr->GetUserSettingMgr()->UpdateWindowGeometry(PW_LIVEVIEW, QRect(-50, 20, 1000, 600), false);
    UlvoAppWindow* first = Open(PW_LIVEVIEW);
    QCOMPARE(first->geometry(), QRect(0, 20, 1000, 600));
    UlvoAppWindow* second = Open(PW_LIVEVIEW);
    // The cascade is still at its start, because a window placed from its stored geometry uses up
    // no step.
    QCOMPARE(second->pos(), QPoint(10, 10)); // the type is open already: cascade

    // A size of -1 means there is no usable stored size, so the window's default size of 940 by
    // 515 is taken. At x = 900 it would end at 1840, so it is pulled left until it ends at 1280.
    // The last argument stores the window as maximised, which leaves this normal geometry for
    // later.
    Mgr->GetUserSettingMgr()->UpdateWindowGeometry(PW_RECORDING, QRect(900, 50, -1, -1), true);
    UlvoAppWindow* rec = Open(PW_RECORDING);
    QVERIFY(rec->IsMaximized());
    QCOMPARE(rec->GetNormalGeometry().size(), QSize(940, 515)); // its own size
    // QRect::right() is left + width - 1, so 1 is added to get the real edge.
    QCOMPARE(rec->GetNormalGeometry().right() + 1, 1280);       // pulled inside
}

// Windows with an owner are placed next to it and step aside by 30 px for each place already
// taken.
void TestDesktopWinMgr::StickWindowsStepAside()
{
    UlvoAppWindow* app = Open(PW_LIVEVIEW);
    QList<QPointer<TestChildWindow>> children;
    for (int i = 0; i < 3; ++i) {
        auto* child = new TestChildWindow(app);
        Mgr->SlotOpenWin(child);
        children.append(child);
        CheckInvariant();
    }
    const QPoint p = children[0]->pos();
    QCOMPARE(children[1]->pos(), p + QPoint(30, 30));
    QCOMPARE(children[2]->pos(), p + QPoint(60, 60));
    // Closing the middle window frees its place. The next window takes the first free one, not the
    // place after the last.
    Mgr->CloseWindow(children[1], true);
    Flush();
    auto* again = new TestChildWindow(app);
    Mgr->SlotOpenWin(again);
    QCOMPARE(again->pos(), p + QPoint(30, 30));

    // Near the right edge: pulled left to end at the desktop's edge, never left of 20.
    const QPoint kept = WindowPlacement::KeepNearStickInside(QPoint(1200, 700), QSize(300, 200), QSize(1280, 800));
    // 1280 - 300 = 980 across, and 800 - 200 - 60 = 540 down, as 60 px are kept free at the
    // bottom.
    QCOMPARE(kept, QPoint(980, 540));
    // 1280 - 1400 gives -120, which the lower limit raises to 20; y goes from -40 to 0. The left
    // and top limits win when a window is too large to fit, so its start stays reachable.
    QCOMPARE(WindowPlacement::KeepNearStickInside(QPoint(5, -40), QSize(1400, 200), QSize(1280, 800)), QPoint(20, 0));
    CheckInvariant();
}

void TestDesktopWinMgr::StickWindowsNeverCoverEachOther_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sameOwner");
    QTest::newRow("two owners at one place") << QSize(200, 150) << false;
    // 800 - 700 - 60 leaves only 40 px of room downwards. Stepping aside and then being pushed
    // back inside could end at the same place, which is the case this row is for.
    QTest::newRow("taller than the room above the bottom") << QSize(600, 700) << true;
    QTest::newRow("tall, from two owners at one place") << QSize(600, 700) << false;
}

// A second player opened from the live view (or from another window standing where the first
// one's owner stands) never lands exactly on the first one.
void TestDesktopWinMgr::StickWindowsNeverCoverEachOther()
{
    QFETCH(QSize, size);
    QFETCH(bool, sameOwner);
    UlvoAppWindow* first = Open(PW_LIVEVIEW);
    UlvoAppWindow* second = sameOwner ? first : Open(PW_RECORDING);
    // Gives both owners the same place, so that their child windows are proposed the same
    // position. With one owner this changes nothing.
    second->setGeometry(first->geometry());
    QList<TestChildWindow*> children;
    // With sameOwner set both entries are the same window, so it opens two children.
    for (UlvoAppWindow* owner : {first, second}) {
        auto* child = new TestChildWindow(owner);
        child->resize(size);
        Mgr->SlotOpenWin(child);
        children.append(child);
    }
    QVERIFY2(children[0]->pos() != children[1]->pos(),
             qPrintable(QStringLiteral("both at %1, %2").arg(children[1]->x()).arg(children[1]->y())));
    for (TestChildWindow* child : children) {
        QVERIFY(child->x() >= 20);
        QVERIFY(child->y() >= 0);
        // The limits have to hold after stepping aside too: not left of 20, not above 0, and 60 px
        // free at the bottom. The 1 is added because QRect::bottom() is the last row inside the
        // rectangle.
        QVERIFY(child->geometry().bottom() + 1 <= Host->m_pArea->height() - 60);
    }
    CheckInvariant();
}

// Walks three windows through minimising, showing, restoring and closing. After each step a window
// must be in the stack or in the minimised list, never in both.
void TestDesktopWinMgr::StackAndMinimisedListStayExclusive()
{
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    UlvoAppWindow* c = Open(PW_NOTIFICATION);
    // The stack runs from bottom to top, so the last entry is the window in front and its button
    // is the checked one.
    QCOMPARE(Mgr->GetWindowStack(), (QList<UlvoBaseWindow*>{a, b, c}));
    QVERIFY(Mgr->GetIcon(c)->isChecked());

    Mgr->MinimizeWin(c);
    CheckInvariant();
    QCOMPARE(Mgr->GetMinimizedWindows(), QList<UlvoBaseWindow*>{c});
    // The checked button follows the top window: with c gone from the stack it passes to b.
    QVERIFY(Mgr->GetIcon(b)->isChecked());
    QVERIFY(Mgr->IsWinMinimized(Mgr->GetIcon(c)));

    Mgr->ShowWin(a);
    CheckInvariant();
    QCOMPARE(Mgr->GetTopWindow(), a);
    // At least one activation came from opening and one more from being shown again. The exact
    // number is left open.
    QVERIFY(g_calls[a].activate >= 2);

    Mgr->MinimizeWin(a);
    Mgr->MinimizeWin(b);
    CheckInvariant();
    // Minimising the last visible window shows the desktop.
    QVERIFY(Mgr->IsShowDesktop());
    QVERIFY(Mgr->GetShowDesktopButton()->isChecked());

    // The lists change at once, but the window becomes visible only when the animation ends.
    // CheckInvariant() would fail in between, so the test waits for visibility first.
    Mgr->RestoreAnimated(b);
    QCOMPARE(Mgr->GetTopWindow(), b);
    QVERIFY(!Mgr->GetMinimizedWindows().contains(b));
    QTRY_VERIFY_WITH_TIMEOUT(b->isVisible(), 2000);
    CheckInvariant();

    Mgr->CloseWindow(b, true);
    CheckInvariant();
    // Closing the only window left in the stack shows the desktop, even though a and c are still
    // open in the minimised list.
    QVERIFY(Mgr->IsShowDesktop());
    QCOMPARE(Mgr->GetAllWindows().size(), 2);
}

// Toggling hides the stack without moving its windows to the minimised list. A window minimised
// before that must stay minimised when the others come back.
void TestDesktopWinMgr::ShowDesktopTogglesBackInOrder()
{
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    UlvoAppWindow* c = Open(PW_NOTIFICATION);
    // Minimised before the toggle, from the middle of the stack, so a manager that simply restored
    // every window would be noticed.
    Mgr->MinimizeWin(b);
    Mgr->SlotToggleDesktop();
    CheckInvariant();
    QVERIFY(!a->isVisible() && !c->isVisible());
    Mgr->SlotToggleDesktop();
    CheckInvariant();
    QCOMPARE(Mgr->GetWindowStack(), (QList<UlvoBaseWindow*>{a, c}));
    QCOMPARE(Mgr->GetMinimizedWindows(), QList<UlvoBaseWindow*>{b});
    QVERIFY(a->isVisible() && c->isVisible());
}

// Showing one window while the desktop is shown ends that state for this window only. The others
// move from the stack to the minimised list in their stack order; left in the stack they would
// have to be visible.
void TestDesktopWinMgr::ShowingAWindowDuringShowDesktop()
{
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    UlvoAppWindow* c = Open(PW_NOTIFICATION);
    Mgr->HideAllWindows();
    CheckInvariant();
    Mgr->ShowWin(b);
    CheckInvariant();
    QCOMPARE(Mgr->GetWindowStack(), QList<UlvoBaseWindow*>{b});
    QCOMPARE(Mgr->GetMinimizedWindows(), (QList<UlvoBaseWindow*>{a, c}));
}

void TestDesktopWinMgr::HiddenWindowsStopUntilShown_data()
{
    // Selects how window a disappears: minimised alone, or together with b when the whole desktop
    // is shown.
    QTest::addColumn<bool>("showDesktop");
    QTest::newRow("minimised") << false;
    QTest::newRow("desktop shown") << true;
}

void TestDesktopWinMgr::HiddenWindowsStopUntilShown()
{
    // A window no one sees is deactivated (its players stop); shown again, it is activated.
    QFETCH(bool, showDesktop);
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    // A copy, because the counts go on changing in g_calls. The checks compare with it, as opening
    // b on top of a may already have caused calls to a.
    const Calls before = g_calls.value(a);
    QCOMPARE(g_calls.value(b).deactivate, 0);
    if (showDesktop)
        Mgr->SlotToggleDesktop();
    else
        Mgr->MinimizeWin(a);
    CheckInvariant();
    QCOMPARE(g_calls.value(a).deactivate, before.deactivate + 1);
    // With only a minimised, b stays visible and must not be stopped.
    QCOMPARE(g_calls.value(b).deactivate, showDesktop ? 1 : 0);
    if (showDesktop)
        Mgr->SlotToggleDesktop();
    else
        Mgr->ShowWin(a);
    CheckInvariant();
    QVERIFY(a->isVisible());
    QVERIFY(g_calls.value(a).activate > before.activate);
    // Showing the window again must not deactivate it once more on the way.
    QCOMPARE(g_calls.value(a).deactivate, before.deactivate + 1);
}

void TestDesktopWinMgr::WidgetPanelFollowsTheDesktopSize()
{
    // Docked in the bottom-right corner, the shown panel stays there when the desktop grows
    // (the main window maximised after the panel was placed).
    DesktopWidgetPanel* panel = Bar->GetDesktopWidgetPanel();
    QVERIFY(panel);
    Bar->SlotSetDesktopWidgetVisible(true);
    QVERIFY(panel->isVisible());
    panel->GetPanelHeader()->SetDockPos(1);
    const QSize bigger(1600, 1000);
    // Changes only the size of the desktop area; the manager is told separately by the next call,
    // which has to read the new size.
    Host->m_pArea->resize(bigger);
    Mgr->RepositionWidgetPanel();
    // The panel keeps 8 px from both edges, so it ends at 1592 and 992. QRect::bottomRight() names
    // the last point inside, hence the added 1.
    QCOMPARE(panel->geometry().bottomRight() + QPoint(1, 1), QPoint(bigger.width() - 8, bigger.height() - 8));
}

void TestDesktopWinMgr::WidgetButtonBringsUpACoveredPanel()
{
    // The panel shown and then covered by a window (the default app that opens after it at
    // login): a click on the "on" button brings the panel up and leaves the button on; the
    // next click, with the panel in front, puts it away.
    DesktopWidgetPanel* panel = Bar->GetDesktopWidgetPanel();
    QVERIFY(panel);
    // Looked up by object name, so the test depends on the name the task bar gives this button.
    auto* button = Bar->findChild<QAbstractButton*>(QStringLiteral("DesktopWidget"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QVERIFY(panel->isVisible());
    // The panel takes part in the manager's stack like any other window, which is how the button
    // can tell whether it is covered.
    QCOMPARE(Mgr->GetTopWindow(), static_cast<UlvoBaseWindow*>(panel));
    Open(PW_LIVEVIEW);
    QVERIFY(Mgr->GetTopWindow() != panel);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QVERIFY(panel->isVisible());
    QCOMPARE(Mgr->GetTopWindow(), static_cast<UlvoBaseWindow*>(panel));
    CheckInvariant();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isChecked());
    QVERIFY(!panel->isVisible());
    CheckInvariant();
}

void TestDesktopWinMgr::ButtonsNamedAfterTheirWindows()
{
    // Without a table of its own the manager names an app's button as the app's window is
    // titled; a window of a recording server adds the server's name.
    delete Mgr;
    // The task bar stays the same and only the manager is replaced, this time without a call to
    // SetAppIconInfo(). cleanup() deletes this one through the same pointer.
    Mgr = new DesktopWinMgr(Host->m_pMain, Bar);
    Mgr->RegisterAppFactory(PW_LIVEVIEW, new AppFactory<TestLiveWindow>(AppInstanceLimit(PW_LIVEVIEW)));
    UlvoAppWindow* own = Open(PW_LIVEVIEW);
    QCOMPARE(Mgr->GetIcon(own)->toolTip(), GetTaskbarIconTooltip(PW_LIVEVIEW));
    Json::Value remote(Json::objectValue);
    remote["HbId"] = 2;
    remote["HbName"] = "Site B";
    UlvoAppWindow* other = Open(PW_LIVEVIEW, remote);
    QCOMPARE(Mgr->GetIcon(other)->toolTip(), GetTaskbarIconTooltip(PW_LIVEVIEW) + QStringLiteral(" - Site B"));
    // A window's own later title (a player naming its camera) reaches its button.
    own->SetToolTipText(QStringLiteral("Live View - Lobby"));
    QCOMPARE(Mgr->GetIcon(own)->toolTip(), QStringLiteral("Live View - Lobby"));
}

void TestDesktopWinMgr::ClicksWithin10msHandledOnce()
{
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    UlvoAppWindow* c = Open(PW_NOTIFICATION);
    // Clicking the top window's button minimises it, another one brings it forward.
    Mgr->GetIcon(a)->click();
    // Both clicks fall into the same 10 ms and only the second counts. Had the click on a been
    // handled too, a would have come to the top, and the click on c would then have raised c and
    // not minimised it.
    Mgr->GetIcon(c)->click();
    QTRY_COMPARE(Mgr->GetMinimizedWindows(), QList<UlvoBaseWindow*>{c});
    // Waits well past the 10 ms, so that a second, late handling of the clicks would show up in
    // the checks below.
    QTest::qWait(30);
    CheckInvariant();
    QCOMPARE(Mgr->GetMinimizedWindows(), QList<UlvoBaseWindow*>{c});
    QCOMPARE(Mgr->GetTopWindow(), b);
    // A click on the button of a minimised window restores it. It goes to the top of the stack at
    // once and becomes visible when the animation is over.
    Mgr->GetIcon(c)->click();
    QTRY_COMPARE(Mgr->GetTopWindow(), c);
    QVERIFY(Mgr->GetMinimizedWindows().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(c->isVisible(), 2000);
    CheckInvariant();
}

void TestDesktopWinMgr::ClickOnClosedWindowDoesNothing()
{
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    // The click is still waiting for its 10 ms when the window is closed by the next line. The
    // delayed handling has to notice that the window is gone.
    Mgr->GetIcon(a)->click();
    Mgr->CloseWindow(a, true);
    QTest::qWait(60);
    CheckInvariant();
    QCOMPARE(Mgr->GetWindowStack(), QList<UlvoBaseWindow*>{b});
    QVERIFY(Mgr->GetMinimizedWindows().isEmpty());
}

// A pinned button with no window behaves in two ways: an app with a factory is opened by the
// manager itself, for any other type the manager only sends SigCreateWin.
void TestDesktopWinMgr::PinnedLauncherOfNonAppWindow()
{
    QSignalSpy createWin(Mgr, &DesktopWinMgr::SigCreateWin);
    auto* launcher = new TaskbarIcon;
    launcher->SetAppType(PW_OPTIONS);
    // The test builds this button itself, so it has to make the connection to the manager by hand.
    connect(launcher, &QAbstractButton::clicked, Mgr, &DesktopWinMgr::SlotWinIconClicked);
    Bar->AddAppButton(launcher);
    Bar->SetPinnedIcons({launcher});
    launcher->click();
    // Checked without waiting: a click on a button with no window is handled at once, not after
    // the debounce.
    QCOMPARE(createWin.size(), 1);
    QCOMPARE(createWin.at(0).at(0).value<PINNABLE_WINDOW>(), PW_OPTIONS);
    QVERIFY(Mgr->GetAllWindows().isEmpty());

    // A pinned live-view launcher opens the app and becomes the window's button.
    auto* live = new TaskbarIcon;
    live->SetAppType(PW_LIVEVIEW);
    connect(live, &QAbstractButton::clicked, Mgr, &DesktopWinMgr::SlotWinIconClicked);
    Bar->AddAppButton(live);
    Bar->SetPinnedIcons({live});
    live->click();
    QCOMPARE(Mgr->GetAppWindows().size(), 1);
    QCOMPARE(Mgr->GetIcon(Mgr->GetTopWindow()), live);
    QCOMPARE(live->property("alive").toBool(), true);
    Mgr->CloseWindow(Mgr->GetTopWindow(), true);
    // Closing the window turns the button back into a launcher. It is marked as not alive but
    // stays in the bar, because it is pinned.
    QCOMPARE(live->property("alive").toBool(), false);
    QVERIFY(Bar->GetAppButtons().contains(live));
}

void TestDesktopWinMgr::ClosingClosesOwnedWindowsFirst()
{
    UlvoAppWindow* app = Open(PW_RECORDING);
    QPointer<TestChildWindow> child = new TestChildWindow(app);
    // No factory looks after this window, so it has to delete itself when closed; the test relies
    // on that to see its destruction.
    child->setAttribute(Qt::WA_DeleteOnClose);
    Mgr->SlotOpenWin(child);
    CheckInvariant();
    QCOMPARE(Mgr->GetTopWindow(), child.data());
    QStringList closedOrder;
    // By the time destroyed() is sent the window's own part is already gone, so the handler notes
    // a fixed name and does not touch the object.
    connect(child, &QObject::destroyed, this, [&] { closedOrder.append(QStringLiteral("child")); });
    QPointer<UlvoAppWindow> guard = app;
    connect(app, &QObject::destroyed, this, [&] { closedOrder.append(QStringLiteral("app")); });
    // Only the app is closed by name. Its child has to go as well, and before it, since the child
    // still refers to its owner.
    Mgr->CloseWindow(app, true);
    QVERIFY(Mgr->GetAllWindows().isEmpty());
    QCOMPARE(Mgr->GetOpenCount(PW_RECORDING), 0);
    // The deletions are deferred and carried out here in the order they were requested, which is
    // what closedOrder records.
    Flush();
    QVERIFY(child.isNull());
    QVERIFY(guard.isNull());
    QCOMPARE(closedOrder, (QStringList{"child", "app"}));
}

void TestDesktopWinMgr::QuestionOpensOverTheAskingWindow_data()
{
    QTest::addColumn<bool>("fromEditor");
    QTest::addColumn<bool>("earlierBox");
    QTest::addColumn<bool>("otherAppOnTop");
    QTest::newRow("asked from the app window") << false << false << false;
    QTest::newRow("asked from an editor over the app") << true << false << false;
    QTest::newRow("second box of the app window") << false << true << false;
    QTest::newRow("second box of an editor") << true << true << false;
    QTest::newRow("asked from an app under another app") << false << false << true;
}

// A question asked from an app window (all apps share the box helper) is modal to the
// asking window and lies over every window of the desktop, also over an older box of the
// same window.
void TestDesktopWinMgr::QuestionOpensOverTheAskingWindow()
{
    QFETCH(bool, fromEditor);
    QFETCH(bool, earlierBox);
    QFETCH(bool, otherAppOnTop);
    // From here on boxes and editors opened through the host land in the manager's stack, which
    // the checks below look at.
    Host->m_pMgr = Mgr;
    UlvoAppWindow* app = Open(PW_RECORDING);
    UlvoBaseWindow* asker = app;
    if (fromEditor) {
        auto* editor = new TestChildWindow(app);
        // Only a widget inside the app window is passed; the window it belongs to is worked out
        // from it and becomes the modal parent.
        OpenDesktopWinOver(editor, app->GetContentWidget());
        QCOMPARE(editor->GetParentModalWin(), app);
        asker = editor;
    }
    // Covers the asking app with another one, so the box has to rise above a window that has
    // nothing to do with it.
    if (otherAppOnTop) {
        UlvoAppWindow* other = Open(PW_NOTIFICATION);
        QCOMPARE(Mgr->GetTopWindow(), other);
    }
    QPointer<UlvoMsgWidget> first;
    if (earlierBox)
        first = UlvoMsgWidget::ShowMsgBox(asker->GetContentWidget(), QStringLiteral("The server did not answer."),
                                          MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(asker->GetContentWidget(), QStringLiteral("Changes are not saved."),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
    QVERIFY(box);
    CheckInvariant();
    QCOMPARE(box->GetParentModalWin(), asker);
    // The asking window and the app are two different links: a box asked from an editor is modal
    // to the editor but still belongs to the app behind it.
    QCOMPARE(box->GetParentAppWin(), static_cast<UlvoBaseWindow*>(app));
    QVERIFY(box->isVisible());
    QCOMPARE(Mgr->GetTopWindow(), static_cast<UlvoBaseWindow*>(box));
    // The stacking among the desktop's windows, not only the manager's list.
    QWidget* topmost = nullptr;
    // Qt keeps child widgets in stacking order, lowest first, so the last visible window found in
    // this loop is the one drawn on top.
    for (QObject* child : Host->m_pArea->children())
        if (auto* window = qobject_cast<UlvoBaseWindow*>(child))
            if (window->isVisible())
                topmost = window;
    QCOMPARE(topmost, static_cast<QWidget*>(box));
    QVERIFY(asker->IsModalMasked());
    if (earlierBox)
        QVERIFY(first && first->isVisible());
    box->GetButton(MSG_BTN_NO)->click();
    Flush();
    CheckInvariant();
    // After the answer the window underneath the box comes to the front: the older box if there is
    // one, otherwise the asker. With another app in between, the asker still ends up above that
    // app.
    QCOMPARE(Mgr->GetTopWindow(), earlierBox ? static_cast<UlvoBaseWindow*>(first.data()) : asker);
}

void TestDesktopWinMgr::QuestionStaysOverTheAskingWindow_data()
{
    QTest::addColumn<QString>("raise");
    // The text selects the branch in the test. "asker" and "asker over other" both end in
    // SlotRaiseWin(), but the second opens another app in front first.
    QTest::newRow("the asking window brought up again by its app") << "asker";
    QTest::newRow("the asking window brought up from under another app") << "asker over other";
    QTest::newRow("the asking window shown again") << "show asker";
    QTest::newRow("the app window of the asking window activated") << "app";
}

// Whatever brings the asking window forward (an app opening the window it already has, as the
// camera list's PTZ button does, a click on the app behind), its question stays above it: a
// window masked for its question under that question answers no click and no key.
void TestDesktopWinMgr::QuestionStaysOverTheAskingWindow()
{
    QFETCH(QString, raise);
    Host->m_pMgr = Mgr;
    UlvoAppWindow* app = Open(PW_RECORDING);
    auto* asker = new TestChildWindow(app);
    Mgr->SlotOpenWin(asker);
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(asker->GetContentWidget(), QStringLiteral("Changes are not saved."),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
    QVERIFY(box);
    QCOMPARE(Mgr->GetTopWindow(), static_cast<UlvoBaseWindow*>(box));
    if (raise == QLatin1String("asker over other")) {
        UlvoAppWindow* other = Open(PW_NOTIFICATION);
        QCOMPARE(Mgr->GetTopWindow(), static_cast<UlvoBaseWindow*>(other));
    }
    if (raise == QLatin1String("app"))
        Mgr->ActivateWindow(app);
    else if (raise == QLatin1String("show asker"))
        Mgr->ShowWin(asker);
    else
        Mgr->SlotRaiseWin(asker);
    CheckInvariant();
    // Above the asking window in the manager's stack and among the desktop's widgets; on top
    // of all when the asking window was the one brought forward.
    const QList<UlvoBaseWindow*>& stack = Mgr->GetWindowStack();
    // Holds in every row. When only the app window is activated, nothing more is promised than
    // this order between asker and box.
    QVERIFY(stack.indexOf(box) > stack.indexOf(asker));
    QList<QObject*> order = Host->m_pArea->children();
    QVERIFY(order.indexOf(box) > order.indexOf(asker));
    // In the "app" row the asking window was not the one brought forward, so the box need not be
    // the topmost window of all.
    if (raise != QLatin1String("app")) {
        QCOMPARE(Mgr->GetTopWindow(), static_cast<UlvoBaseWindow*>(box));
        QWidget* topmost = nullptr;
        for (QObject* child : order)
            if (auto* window = qobject_cast<UlvoBaseWindow*>(child))
                if (window->isVisible())
                    topmost = window;
        QCOMPARE(topmost, static_cast<QWidget*>(box));
    }
    QVERIFY(asker->IsModalMasked());
    box->GetButton(MSG_BTN_NO)->click();
    Flush();
    CheckInvariant();
    // The mask lasts exactly as long as the question: answering it makes the asking window usable
    // again.
    QVERIFY(!asker->IsModalMasked());
}

void TestDesktopWinMgr::PooledWindowComesBack()
{
    TestTimeWindow::built = 0;
    // Fills the live view pool with one window but only reserves room for the timeline, whose
    // window is expensive enough to wait for its first use.
    Mgr->PreallocatePlayerWindows();
    AppFactoryBase* factory = Mgr->GetAppFactory(PW_LIVEVIEW);
    QCOMPARE(factory->PoolSize(), 1);
    UlvoAppWindow* pooled = factory->GetPool().first();
    Mgr->ReinitPreloadedApps();
    // The window built in advance loads its data here and not when it is built. Taking it from the
    // pool later must leave this count at 1.
    QCOMPARE(g_calls[pooled].preload, 1);

    // The timeline window is not built at login, only when first opened; closed, it is kept.
    AppFactoryBase* timelines = Mgr->GetAppFactory(PW_TIMELINE);
    QCOMPARE(timelines->PoolSize(), 0);
    QCOMPARE(TestTimeWindow::built, 0);
    UlvoAppWindow* timeline = Open(PW_TIMELINE);
    QCOMPARE(TestTimeWindow::built, 1);
    QCOMPARE(g_calls[timeline].preload, 1);
    // The window goes into the room reserved for it instead of being deleted, so its pointer stays
    // valid and the next Open() returns the same one.
    Mgr->CloseWindow(timeline, true);
    QCOMPARE(timelines->PoolSize(), 1);
    QVERIFY(!timeline->isVisible());
    QCOMPARE(Open(PW_TIMELINE), timeline);
    QCOMPARE(TestTimeWindow::built, 1);
    QCOMPARE(g_calls[timeline].preload, 1);
    Mgr->CloseWindow(timeline, true);

    UlvoAppWindow* opened = Open(PW_LIVEVIEW);
    QCOMPARE(opened, pooled);
    QCOMPARE(g_calls[pooled].preload, 1);
    // The pool's only window is in use, so this one is built and loaded by Create().
    UlvoAppWindow* second = Open(PW_LIVEVIEW);
    QCOMPARE(g_calls[second].preload, 1);
    Mgr->CloseWindow(opened, true);
    QCOMPARE(factory->PoolSize(), 1);
    QVERIFY(!opened->isVisible());
    // The window lives on in the pool, but its button goes; on reopening it gets a new one.
    QVERIFY(!Mgr->GetIcon(opened));
    QCOMPARE(g_calls[opened].reset, 1);
    CheckInvariant();
    // Opened again from the pool: counted, shown, with a new button.
    QCOMPARE(Open(PW_LIVEVIEW), opened);
    QVERIFY(Mgr->GetIcon(opened));
    // The second live view is still open. The window that came back is counted again, which makes
    // 2.
    QCOMPARE(Mgr->GetOpenCount(PW_LIVEVIEW), 2);
}

void TestDesktopWinMgr::SessionEndPoolsUnlessProgramEnds_data()
{
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("logout") << false;
    QTest::newRow("program ends") << true;
}

// A logout keeps the closed windows ready for the next login; the program's end neither
// readies them (a live view rebuilds its cells for that) nor keeps them.
void TestDesktopWinMgr::SessionEndPoolsUnlessProgramEnds()
{
    QFETCH(bool, programEnds);
    Mgr->PreallocatePlayerWindows();
    AppFactoryBase* factory = Mgr->GetAppFactory(PW_LIVEVIEW);
    QPointer<UlvoAppWindow> live = Open(PW_LIVEVIEW);
    // The open window is the one from the pool, so whatever the pool holds after the close came
    // from closing this window.
    QCOMPARE(factory->PoolSize(), 0);
    Mgr->PrepareClose(false, programEnds);
    QVERIFY(Mgr->GetAllWindows().isEmpty());
    // After a logout the window is back in the pool; at the program's end the pool stays empty and
    // the window is deleted.
    QCOMPARE(factory->PoolSize(), programEnds ? 0 : 1);
    if (programEnds) {
        Flush();
        QVERIFY(live.isNull());
    } else {
        QVERIFY(live && !live->isVisible());
        QCOMPARE(g_calls[live].reset, 1);
        // Exactly one call each: closing for a logout must not deactivate or reset the window
        // twice on its way into the pool.
        QCOMPARE(g_calls[live].deactivate, 1);
    }
}

// A second app is open throughout, so a parameter handed to the wrong window would be seen.
void TestDesktopWinMgr::LaunchParamGoesToOpenedWindowOnly()
{
    UlvoAppWindow* other = Open(PW_NOTIFICATION);
    Json::Value request(Json::objectValue);
    request["param"]["itemId"] = 7;
    Mgr->SlotCreateApp(PW_LIVEVIEW, request);
    // The slot returns nothing, so the opened window is found as the new top of the stack.
    UlvoBaseWindow* live = Mgr->GetTopWindow();
    QCOMPARE(live->GetAppType(), int(PW_LIVEVIEW));
    QCOMPARE(g_calls[live].launchParams.size(), 1);
    QCOMPARE(g_calls[live].launchParams.first()["param"]["itemId"].asInt(), 7);
    QVERIFY(g_calls[other].launchParams.isEmpty());

    // A request that opens nothing hands its parameter to nobody.
    Mgr->SlotCreateApp(static_cast<PINNABLE_WINDOW>(4), request);
    QCOMPARE(g_calls[live].launchParams.size(), 1);
    QVERIFY(g_calls[other].launchParams.isEmpty());
}

void TestDesktopWinMgr::GeometryOfNonAppWindowNotStored()
{
    UlvoAppWindow* app = Open(PW_RECORDING);
    auto* child = new TestChildWindow(app);
    Mgr->SlotOpenWin(child);
    // The signal is sent by hand in place of a real move. A null document afterwards means that
    // nothing was noted for saving.
    emit child->SigUpdateGeom(child, QRect(1, 2, 3, 4));
    QCOMPARE(Mgr->GetUserSettingMgr()->GetPendingDocument().type(), Json::nullValue);
    emit app->SigUpdateGeom(app, QRect(5, 6, 700, 500));
    // The same signal from an app window is stored under its type, which shows that the signal is
    // connected and only the child's geometry was passed over.
    QCOMPARE(Mgr->GetUserSettingMgr()->GetWindowGeometry(PW_RECORDING), QRect(5, 6, 700, 500));
}

// Ending a session has to record the state of the windows before it closes them, as afterwards
// there is nothing left to read it from.
void TestDesktopWinMgr::PrepareCloseSavesStatesAndEmpties()
{
    UserSettingMgr* settings = Mgr->GetUserSettingMgr();
    settings->SetRememberWindowState(true);
    Mgr->SlotInitDesktop();
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    // One window is minimised and the other maximised, so that each of the two saved flags is seen
    // set once.
    Mgr->MinimizeWin(a);
    b->SetMaximized(true);
    QSignalSpy flushed(settings, &UserSettingMgr::SigSettingsApplied);
    Mgr->PrepareClose(true);
    QVERIFY(Mgr->GetAllWindows().isEmpty());
    QVERIFY(Mgr->IsShowDesktop());
    QVERIFY(!Mgr->IsDesktopInitialized());
    const QList<WindowRestoreState> states = settings->GetRestoreParams();
    QCOMPARE(states.size(), 2);
    QCOMPARE(states[0].appType, int(PW_LIVEVIEW));
    QCOMPARE(states[0].minimized, true);
    QCOMPARE(states[1].appType, int(PW_RECORDING));
    QCOMPARE(states[1].maximized, true);
    // Sending the settings finishes later than PrepareClose() returns, so the signal is waited
    // for.
    QTRY_COMPARE(flushed.size(), 1);
    Flush(); // the closed windows' buttons go
    QVERIFY(Bar->GetAppButtons().isEmpty());
    // The next login starts the cascade again.
    QCOMPARE(Open(PW_LIVEVIEW)->pos(), QPoint(10, 10));
}

void TestDesktopWinMgr::AnimationTravelLimited_data()
{
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QRect>("end");
    // The distance is 500 px (300 across, 400 down), below the limit of 900, so the end is left as
    // given.
    QTest::newRow("short travel kept") << QRect(0, 0, 100, 100) << QRect(300, 400, 62, 0) << QRect(300, 400, 62, 0);
    // From corner to corner it is about 2002 px, so everything is scaled by 900 / 2002, about
    // 0.449: x 2000 becomes 899, y 100 becomes 45, and the height has shrunk from 100 to 55
    // instead of 0. The width is the same at both ends and stays 100.
    QTest::newRow("2000 px cut to 900") << QRect(0, 0, 100, 100) << QRect(2000, 100, 100, 0) << QRect(899, 45, 100, 55);
}

void TestDesktopWinMgr::AnimationTravelLimited()
{
    QFETCH(QRect, from);
    QFETCH(QRect, to);
    QFETCH(QRect, end);
    QCOMPARE(DesktopAnimationWidget::LimitTravel(from, to), end);
    DesktopAnimationWidget widget(Host->m_pArea);
    widget.Start(nullptr, from, to, 0);
    // The widget stands at its start right after Start(); no event has run yet that could have
    // moved it.
    QCOMPARE(widget.geometry(), from);
    QCOMPARE(widget.GetEndRect(), end);
    widget.Start(nullptr, to, from, 1); // ignored: each widget animates once
    QCOMPARE(widget.GetEndRect(), end);
}

void TestDesktopWinMgr::RemovedPinnedButtonStays()
{
    auto* icon = new TaskbarIcon;
    Bar->AddAppButton(icon);
    icon->SetPinned(true);
    icon->SetAlive(true);
    QPointer<TaskbarIcon> guard = icon;
    icon->Remove(true);
    // Longer than the removal should take, so a button that was wrongly being deleted would be
    // gone by now.
    QTest::qWait(500);
    QVERIFY(!guard.isNull());
    QCOMPARE(icon->property("alive").toBool(), false);
    // Without the pin the same call lets the button go. This takes a while, so the test waits for
    // the pointer to become null.
    icon->SetPinned(false);
    icon->Remove(true);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 3000);
}

void TestDesktopWinMgr::ContextMenuPinsAndUnpins()
{
    // Tells whether the menu offers an entry. isVisibleTo() asks whether the item would show
    // within the menu, so the answer does not depend on the menu itself being open. An entry that
    // is not found counts as not shown.
    auto shown = [this](const char* key) {
        QWidget* item = Bar->GetContextMenu()->GetWidgetByStrId(GetTextIdByKey(QString::fromLatin1(key)));
        return item && item->isVisibleTo(Bar->GetContextMenu());
    };
    UlvoAppWindow* rec = Open(PW_RECORDING);
    UlvoAppWindow* live = Open(PW_LIVEVIEW);
    TaskbarIcon* icon = Mgr->GetIcon(rec);
    emit icon->SigRightClicked(icon);
    // A right click on a window behind the top one brings it forward first.
    QCOMPARE(Mgr->GetTopWindow(), rec);
    QVERIFY(Bar->GetContextMenu()->isVisible());
    QVERIFY(shown("desktop_taskbar_pin"));
    QVERIFY(!shown("desktop_taskbar_unpin"));
    QVERIFY(shown("tq_common_close"));
    // Takes no argument: it acts on the button whose right click opened the menu last, so the
    // signal has to come first.
    Bar->SlotAppPin();
    QVERIFY(icon->IsPinned());
    QCOMPARE(Bar->GetPinnedIcon(PW_RECORDING), icon);
    QCOMPARE(Mgr->GetUserSettingMgr()->GetPinnedApps(), QList<int>{PW_RECORDING});

    // A right click on a minimised window's button leaves it minimised.
    Mgr->MinimizeWin(live);
    // Right-clicking makes this the current button of the menu, so the steps below send the signal
    // for the recording button again before unpinning.
    emit Mgr->GetIcon(live)->SigRightClicked(Mgr->GetIcon(live));
    QVERIFY(Mgr->GetMinimizedWindows().contains(live));

    // Closed: the pinned button stays as a launcher; its menu offers only unpinning.
    Mgr->CloseWindow(rec, true);
    QVERIFY(Bar->GetAppButtons().contains(icon));
    emit icon->SigRightClicked(icon);
    QVERIFY(shown("desktop_taskbar_unpin"));
    QVERIFY(!shown("desktop_taskbar_pin"));
    QVERIFY(!shown("tq_common_close"));
    QPointer<TaskbarIcon> guard = icon;
    // The window behind the button is already closed, so once unpinned nothing keeps the button
    // and it is removed from the bar.
    Bar->SlotAppUnpin();
    QVERIFY(Mgr->GetUserSettingMgr()->GetPinnedApps().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 3000);
    CheckInvariant();
}

void TestDesktopWinMgr::OnlyMouseEventsReachWindows()
{
    UlvoAppWindow* a = Open(PW_LIVEVIEW);
    UlvoAppWindow* b = Open(PW_RECORDING);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QEvent paint(QEvent::Paint);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The list type is spelled out because the three pointers have different types and need
    // QEvent* as their common one.
    for (QEvent* event : std::initializer_list<QEvent*>{&move, &paint, &key})
        Mgr->HandleMainEvent(Host->m_pArea, event);
    // One event out of three: the mouse move arrives, the paint and key events do not. Every
    // visible window gets it, not only the one on top.
    QCOMPARE(g_calls[a].events, 1);
    QCOMPARE(g_calls[b].events, 1);
    Mgr->HideAllWindows();
    Mgr->HandleMainEvent(Host->m_pArea, &move);
    // Hidden windows get no events, so the count stays where it was.
    QCOMPARE(g_calls[a].events, 1);

    // A press on the window behind the top one brings it forward.
    Mgr->ShowWin(a);
    Mgr->ShowWin(b);
    // The windows are 400 px wide, so with b starting at x = 600 they do not overlap and the point
    // pressed lies in a alone.
    a->move(0, 0);
    b->move(600, 300);
    // The window hit is found by its position on the screen, so the press has to carry matching
    // global coordinates.
    const QPoint inA = a->mapToGlobal(QPoint(20, 100));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 100), QPointF(inA), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    Mgr->HandleMainEvent(a->GetBodyWidget(), &press);
    QCOMPARE(Mgr->GetTopWindow(), a);
    CheckInvariant();
}

void TestDesktopWinMgr::RefreshedRightsCloseWindows()
{
    // The desktop has to be set up as after a login before a refresh of the app list has something
    // to work on.
    Mgr->SlotInitDesktop();
    UlvoAppWindow* rec = Open(PW_RECORDING);
    Open(PW_LIVEVIEW);
    // Opens the menu for the recording button so that SlotAppPin() on the next line pins that one.
    emit Mgr->GetIcon(rec)->SigRightClicked(Mgr->GetIcon(rec));
    Bar->SlotAppPin();
    QSignalSpy refreshed(Mgr, &DesktopWinMgr::SigAppListRefreshed);
    // Takes away the right to everything except the live view. Nothing happens until
    // SlotRefreshAppList() applies it.
    Mgr->GetUserSettingMgr()->SetAppAllowedCheck([](int type) { return type == PW_LIVEVIEW; });
    Mgr->SlotRefreshAppList();
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(Mgr->GetAppWindows().size(), 1);
    QCOMPARE(Mgr->GetOpenCount(PW_RECORDING), 0);
    // A pin alone must not keep a forbidden app in the bar: the button, the stored pin and the
    // entry in the view order all go.
    QVERIFY(!Bar->GetPinnedIcon(PW_RECORDING));
    QVERIFY(Mgr->GetUserSettingMgr()->GetPinnedApps().isEmpty());
    QCOMPARE(Mgr->GetUserSettingMgr()->GetAppViewOrder(), QList<int>{PW_LIVEVIEW});
    CheckInvariant();
}

void TestDesktopWinMgr::UpdateCheckSetsBadgesOnce_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("systemBadge"); // -1: no badge set
    QTest::newRow("upgrade offered") << R"({"basicInfo": {}, "upgradeInfo": {"blupgrade": true}})" << 1;
    QTest::newRow("no upgrade") << R"({"basicInfo": {}, "upgradeInfo": {"blupgrade": false}})" << 0;
    // Differs from an upgrade that is not offered: a missing part gives no information, so the
    // badge is left alone and not set to 0.
    QTest::newRow("without upgradeInfo") << R"({"basicInfo": {}})" << -1;
    QTest::newRow("not an object") << R"([1, 2])" << -1;
}

// Runs the update check against a local server: two requests go out, and each answer sets the
// badge of its own app. Both the answers and the signal spy have to be in place before
// SlotInitDesktop() starts the check.
void TestDesktopWinMgr::UpdateCheckSetsBadgesOnce()
{
    QFETCH(QString, firmware);
    QFETCH(int, systemBadge);
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
    QVERIFY(server.AddFixture({{"api", "ULVO.Tarnwatch.AddOns"},
                               {"method", "GetUpdateInfo"},
                               {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"newUpdateCnt", 3}}}}}}));
    // An array is passed on as an array. Calling object() on it would give an empty object, and
    // the "not an object" row would no longer test what it says.
    QVERIFY(server.AddFixture(
        {{"api", "ULVO.Tarnwatch.System"},
         {"method", "GetFirmwareInfo"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonDocument::fromJson(firmware.toUtf8()).isArray()
                                            ? QJsonValue(QJsonDocument::fromJson(firmware.toUtf8()).array())
                                            : QJsonValue(QJsonDocument::fromJson(firmware.toUtf8()).object())}}}}));
    QSignalSpy badges(Mgr, &DesktopWinMgr::SigBadgeNumChanged);
    Mgr->SlotInitDesktop();
    QTRY_VERIFY(!server.Requests("ULVO.Tarnwatch.System", "GetFirmwareInfo").isEmpty());
    QVERIFY(Mgr->IsUpdateCheckScheduled());
    // The last number each badge was given; -1 where none was set.
    const auto badgeOf = [&badges](PINNABLE_WINDOW type) {
        // -1 cannot come from an answer in these rows, so it tells "no badge set" apart from a
        // badge set to 0.
        int number = -1;
        for (const QList<QVariant>& call : badges) {
            if (call.at(0).value<PINNABLE_WINDOW>() == type)
                number = call.at(1).toInt();
        }
        return number;
    };
    // The two answers arrive in either order and as late as a loaded machine makes them.
    QTRY_COMPARE(badgeOf(PW_ADDONS), 3);
    if (systemBadge >= 0) {
        QTRY_COMPARE(badgeOf(PW_SYSTEM), systemBadge);
    } else {
        // An answer that sets no badge leaves nothing to wait for: once it is out, the
        // client has a while to read it before the badge is checked.
        QVERIFY(UlvoTestWait::ForAnswers(server, QStringLiteral("ULVO.Tarnwatch.System"),
                                         QStringLiteral("GetFirmwareInfo"), 1));
        // Absence cannot be waited for, so this is a fixed wait after the answer has left the
        // server.
        QTest::qWait(300);
        QCOMPARE(badgeOf(PW_SYSTEM), -1);
    }
    const QJsonObject params =
        server.Requests("ULVO.Tarnwatch.AddOns", "GetUpdateInfo")[0].toObject()["params"].toObject();
    // The default of true makes the check fail when the parameter is missing, so it has to be sent
    // and has to be false.
    QCOMPARE(params["blRefresh"].toBool(true), false);

    // Logging out stops the daily check; nothing is asked any more.
    Mgr->PrepareClose(false);
    QVERIFY(!Mgr->IsUpdateCheckScheduled());
    // Called directly, as a timer or a late signal might do. After the logout the slot itself has
    // to hold back, and the server still counts just the one request from before.
    Mgr->SlotCheckUpdate();
    QTest::qWait(200);
    QCOMPARE(server.Requests("ULVO.Tarnwatch.AddOns", "GetUpdateInfo").size(), 1);
}

// The class exists only in this source file, so the test runner gets its object through this
// function. The caller takes ownership.
QObject* CreateDesktopWinMgrTests()
{
    return new TestDesktopWinMgr;
}

#include "TestDesktopWinMgr.moc"
