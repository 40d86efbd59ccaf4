// The main menu: centring at most 8 columns, icons in the user's order, the filter, badges
// across rebuilds, the context menu, and reordering by drag with the order saved.
#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QtTest>
#include <memory>

// Drives a real MainMenu inside a test desktop host and checks what it shows, emits and saves.
// Before each test function init() builds the host, the task bar, the window manager and a loaded
// menu, and cleanup() takes them down, so a test starts from a freshly filled grid. Apart from one
// icon click, the tests call the menu's slots and drag methods directly instead of sending mouse
// events. The positions they pass rest on a 1920 pixel wide menu with 8 columns of cells 152 wide
// and 136 high.
class TestMainMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void SideMargins_data();
    void SideMargins();
    void IconsInUserOrderAndFiltered();
    void BadgeAlertSurvivesRebuild();
    void ContextMenuAndClicks();
    void IndexesAndOutside();
    void DragReordersAndSaves();
    void NoReorderWhileFiltered();

private:
    AppViewIcon* IconOf(int type) const;

    // Refilled by init() before each test function. Of the raw pointers, Mgr is the only one this
    // class deletes itself.
    std::unique_ptr<TestDesktopHost> Host;
    TaskBar* Bar = nullptr;
    DesktopWinMgr* Mgr = nullptr;
    MainMenu* Menu = nullptr;
};

void TestMainMenu::init()
{
    Host = std::make_unique<TestDesktopHost>(QSize(1920, 1040));
    Bar = new TaskBar(Host->m_pMain);
    Mgr = new DesktopWinMgr(Host->m_pMain, Bar);
    Menu = Mgr->GetMainMenu();
    Menu->resize(1920, 1040);
    // Positions are compared right after a filter or a move, so icons must land in their cells at
    // once instead of gliding there.
    Menu->GetGridLayout()->SetNoAnimation(true);
    Menu->LoadApps();
    Menu->show();
    // Delivers the pending show and layout events before a test reads geometry.
    QCoreApplication::processEvents();
}

void TestMainMenu::cleanup()
{
    // Mgr was built on Host->m_pMain and Bar, so it goes while the host still stands. The deferred
    // deletes are flushed last, so that no widget of this test dies in the middle of the next one.
    delete Mgr;
    Host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches the menu's present icons afresh on each call, so it stays right after a rebuild. It
// gives null for a type that has no icon, and the tests dereference the result directly: ask only
// for loaded types.
AppViewIcon* TestMainMenu::IconOf(int type) const
{
    for (AppViewIcon* icon : Menu->GetIcons())
        if (icon->GetAppType() == type)
            return icon;
    return nullptr;
}

void TestMainMenu::SideMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    // The margin is half of what the columns leave over: (1920 - 8 * 152) / 2 = 352, where 9
    // columns would give 276. Likewise 1024 leaves 264 beside 5 columns, and 800 leaves 344 beside
    // 3.
    QTest::newRow("1920: 9 columns capped to 8") << 1920 << 352;
    QTest::newRow("1024: 5 columns") << 1024 << 132;
    QTest::newRow("800: at least 80 each side") << 800 << 172;
}

void TestMainMenu::SideMargins()
{
    QFETCH(int, width);
    QFETCH(int, side);
    QCOMPARE(MainMenu::SideMargin(width), side);
}

void TestMainMenu::IconsInUserOrderAndFiltered()
{
    QList<int> types;
    for (AppViewIcon* icon : Menu->GetIcons())
        types.append(icon->GetAppType());
    QCOMPARE(types, Mgr->GetUserSettingMgr()->GetAppViewOrder());
    // The same 1216 pixels that remain of 1920 after two side margins of 352.
    QCOMPARE(Menu->GetGridContainer()->width(), 8 * 152);

    Menu->ApplyFilter(QStringLiteral("LINE")); // case ignored
    QVERIFY(!IconOf(PW_TIMELINE)->isHidden());
    QVERIFY(IconOf(PW_LIVEVIEW)->isHidden());
    Menu->ApplyFilter(QStringLiteral("no such app"));
    for (AppViewIcon* icon : Menu->GetIcons())
        QVERIFY(icon->isHidden());
    Menu->ApplyFilter(QString());
    for (AppViewIcon* icon : Menu->GetIcons())
        QVERIFY(!icon->isHidden());
    // Back in place at once: the first icon stands in the first cell.
    QCOMPARE(Menu->GetIcons().first()->pos(), QPoint(0, 0));
}

void TestMainMenu::BadgeAlertSurvivesRebuild()
{
    Mgr->SlotSetBadgeAlert(PW_CAMERA, true);
    Mgr->SlotSetBadgeNum(PW_EMAP, 4);
    QVERIFY(IconOf(PW_CAMERA)->GetBadge()->isVisible());
    QVERIFY(IconOf(PW_EMAP)->GetBadge()->isVisible());
    // The old icons must be gone before the menu is filled again, so the deferred deletes are run
    // by hand between the two calls.
    Menu->ClearApps();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Menu->LoadApps();
    // The events that show the new icons may not have run yet, so isVisibleTo() asks for the
    // badge's own state below its icon. Only the alert comes back; for the number set on PW_EMAP,
    // a missing badge and a hidden one are both accepted.
    QVERIFY(IconOf(PW_CAMERA)->GetBadge() && IconOf(PW_CAMERA)->GetBadge()->isVisibleTo(IconOf(PW_CAMERA)));
    QVERIFY(!IconOf(PW_EMAP)->GetBadge() || !IconOf(PW_EMAP)->GetBadge()->isVisibleTo(IconOf(PW_EMAP)));
}

void TestMainMenu::ContextMenuAndClicks()
{
    QSignalSpy shortcut(Menu, &MainMenu::SigCreateAppShortcut);
    QSignalSpy standalone(Menu, &MainMenu::SigOpenStandaloneApp);
    const int openId = GetTextIdByKey(QStringLiteral("desktop_open_in_new_window"));
    // A right click picks the app that the menu's next action works on, and decides whether the
    // entry for a new window is offered: not for PW_HELP, but for PW_LIVEVIEW.
    Menu->SlotAppIconRightClicked(IconOf(PW_HELP), QPoint(10, 10));
    QVERIFY(!Menu->GetContextMenu()->GetWidgetByStrId(openId)->isVisibleTo(Menu->GetContextMenu()));
    Menu->SlotAppIconRightClicked(IconOf(PW_LIVEVIEW), QPoint(10, 10));
    QVERIFY(Menu->GetContextMenu()->GetWidgetByStrId(openId)->isVisibleTo(Menu->GetContextMenu()));
    Menu->SlotOpenStandaloneApp();
    QCOMPARE(standalone.size(), 1);
    QCOMPARE(standalone.at(0).at(0).value<PINNABLE_WINDOW>(), PW_LIVEVIEW);
    Menu->SlotCreateAppShortCut(); // forgotten after the first action
    QCOMPARE(shortcut.size(), 0);
    Menu->SlotAppIconRightClicked(IconOf(PW_CAMERA), QPoint(10, 10));
    Menu->SlotCreateAppShortCut();
    QCOMPARE(shortcut.at(0).at(0).value<PINNABLE_WINDOW>(), PW_CAMERA);

    QSignalSpy create(Menu, &MainMenu::SigCreateApp);
    // Starting an app also closes the menu and releases its button in the task bar.
    IconOf(PW_TIMELINE)->click();
    QCOMPARE(create.size(), 1);
    QVERIFY(!Menu->isVisible());
    QVERIFY(!Mgr->GetMainMenuButton()->isChecked());
}

void TestMainMenu::IndexesAndOutside()
{
    QWidget* grid = Menu->GetGridContainer();
    // IndexAt(), IsOutsideIcons() and MoveDraggedIcon() take points in the menu's coordinates,
    // while the cells are easier to count from the grid's corner.
    auto at = [grid, this](int x, int y) { return grid->mapTo(Menu, QPoint(x, y)); };
    // Column 160 / 152 = 1 and row 140 / 136 = 1, so the index is 1 * 8 + 1 = 9.
    QCOMPARE(Menu->IndexAt(at(160, 140)), 9);
    QCOMPARE(Menu->IndexAt(at(5, 5)), 0);
    const int count = Menu->GetIcons().size(); // 24 icons: 3 full rows of 8
    QCOMPARE(count, 24);
    QVERIFY(!Menu->IsOutsideIcons(at(160, 140)));
    QVERIFY(Menu->IsOutsideIcons(at(160, 3 * 136 + 5))); // below the last row
    QVERIFY(Menu->IsOutsideIcons(grid->mapTo(Menu, QPoint(-5, 10))));
    Menu->ApplyFilter(QStringLiteral("e")); // fewer visible icons: fewer rows
    int visible = 0;
    for (AppViewIcon* icon : Menu->GetIcons())
        visible += icon->isHidden() ? 0 : 1;
    // Hidden icons keep their place in the layout, so the first visible icon may have a layout
    // index above 0. One past the last visible icon maps to the end of the whole layout, 24.
    QCOMPARE(Menu->VisibleToLayoutIndex(0), Menu->GetGridLayout()->indexOf([&] {
        for (AppViewIcon* i : Menu->GetIcons())
            if (!i->isHidden())
                return i;
        return (AppViewIcon*)nullptr;
    }()));
    QCOMPARE(Menu->VisibleToLayoutIndex(visible), count);
}

void TestMainMenu::DragReordersAndSaves()
{
    QWidget* grid = Menu->GetGridContainer();
    const QList<int> before = Mgr->GetUserSettingMgr()->GetAppViewOrder();
    // The third cell starts at 304, and 120 pixels into it lies beyond its middle at 76.
    Menu->BeginDrag(0);
    // The right half of the third icon: after it.
    QVERIFY(Menu->MoveDraggedIcon(grid->mapTo(Menu, QPoint(2 * 152 + 120, 60))));
    QCOMPARE(Menu->GetDragIndex(), 2);
    // Over itself: nothing.
    QVERIFY(!Menu->MoveDraggedIcon(grid->mapTo(Menu, QPoint(2 * 152 + 120, 60))));
    // Ending the drag is what stores the new order and sets the drag index back to -1.
    Menu->SlotClearDragInfo();
    QList<int> expected = before;
    // QList::move() takes the entry out before putting it in, so A B C D becomes B C A D, and the
    // dragged icon ends at index 2 as above.
    expected.move(0, 2);
    QCOMPARE(Mgr->GetUserSettingMgr()->GetAppViewOrder(), expected);
    QCOMPARE(Menu->GetDragIndex(), -1);
    // The left half of the second icon, dragging the fourth: before it.
    QTest::qWait(50);
    Menu->BeginDrag(3);
    // Only 10 pixels into the second cell, so the icon takes index 1 and pushes the old second one
    // back.
    QVERIFY(Menu->MoveDraggedIcon(grid->mapTo(Menu, QPoint(152 + 10, 60))));
    QCOMPARE(Menu->GetDragIndex(), 1);
}

void TestMainMenu::NoReorderWhileFiltered()
{
    QWidget* grid = Menu->GetGridContainer();
    Menu->ApplyFilter(QStringLiteral("i"));
    Menu->BeginDrag(0);
    QVERIFY(!Menu->MoveDraggedIcon(grid->mapTo(Menu, QPoint(2 * 152 + 120, 60))));
    Menu->SlotClearDragInfo();
    // A null document means that the refused move left no order waiting to be saved.
    QCOMPARE(Mgr->GetUserSettingMgr()->GetPendingDocument().type(), Json::nullValue);
}

// The object has no parent, so it belongs to the caller.
QObject* CreateMainMenuTests()
{
    return new TestMainMenu;
}

#include "TestMainMenu.moc"
