// The desktop widget panel: restoring the saved widgets, order, height and corner;
// docking and dragging limits; closing a card unchecks its entry and saves; the empty
// page; what a non-administrator may add.
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Client/Card/ClientStatusMiniWidget.h"
#include "main/app/HomeMode/Card/HomeModeMiniWidget.h"
#include "main/desktop/Widgets/DesktopMiniWidget.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"
#include "main/desktop/Widgets/MiniWidgetHeader.h"
#include "main/desktop/Widgets/WidgetPanelHeader.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QButtonGroup>
#include <QtTest>
#include <memory>

namespace {
// The panel uses these keys both in the stored moduleList and in CurrentKeys(), so the tests
// compare the two directly.
const QString kHome = QStringLiteral("ULVO.TQ.App.HomeMode.Widget");
const QString kClient = QStringLiteral("ULVO.TQ.App.Client.Widget");
} // namespace

class TestWidgetPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void FreshUserGetsDefaults();
    void SavedOrderKept();
    void EmptyListShowsHint();
    void DockCorners_data();
    void DockCorners();
    void DragLimits();
    void UndockClearsDockButton();
    void ClosingCardUnchecksAndSaves();
    void NonAdministratorOnlyHomeMode();
    void NewHeightKeepsWindowsAbove();
    void CardWithoutItsAppIsLeftOut();

private:
    // Reads Stored and the user's privilege as they stand, so a test sets both before calling it.
    DesktopWidgetPanel* MakePanel();

    std::unique_ptr<TestDesktopHost> Host;
    MiniWidgetPanelState Stored;
    // Counts the calls of settings.apply only. The set callback merely copies into Stored, so a
    // test can tell a kept state from a saved one.
    int Saves = 0;
};

void TestWidgetPanel::init()
{
    Host = std::make_unique<TestDesktopHost>(QSize(1280, 800));
    Stored = MiniWidgetPanelState();
    Saves = 0;
    // With privilege 1 both cards may be added; NonAdministratorOnlyHomeMode() replaces it with 2.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    // The cards, as their apps' modules install them.
    MiniWidgetMakers makers;
    makers.homeMode = [](QWidget* parent) -> DesktopMiniWidget* { return new HomeModeMiniWidget(parent); };
    makers.clientStatus = [](QWidget* parent) -> DesktopMiniWidget* { return new ClientStatusMiniWidget(parent); };
    SetMiniWidgetMakers(makers);
}

void TestWidgetPanel::cleanup()
{
    // The makers and the user info are process-wide, so they are emptied here to keep them from
    // reaching the tests that run after this one.
    SetMiniWidgetMakers({});
    Host.reset();
    GlobalStore::GetTqInfo()->SetInfo({});
    // Objects released with deleteLater() wait for an event loop that may not run between two
    // tests. Sending the deferred deletes by hand ends them within the test that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWidgetPanel::NewHeightKeepsWindowsAbove()
{
    // An app window opened over the panel stays over it when the panel takes a new height
    // for a card added or closed (the panel comes forward only when it is shown).
    Stored.moduleList = QStringList{kHome};
    Stored.height = 200;
    DesktopWidgetPanel* panel = MakePanel();
    QWidget* desktop = panel->parentWidget();
    QVERIFY(desktop);
    auto* window = new QWidget(desktop);
    window->setGeometry(0, 0, 900, 700);
    window->show();
    window->raise();
    // Qt keeps child widgets in stacking order and raise() moves one to the end of the list, so
    // the higher index is the widget on top.
    const auto windowAbove = [&] { return desktop->children().indexOf(window) > desktop->children().indexOf(panel); };
    QVERIFY(windowAbove());
    const int before = panel->height();
    // Entry 1 is the client card. Checking it adds a second card below the 200 high start, which
    // forces the new height.
    panel->GetPanelHeader()->GetWidgetEntries().at(1)->setChecked(true);
    QCoreApplication::processEvents();
    QVERIFY(panel->height() > before);
    QVERIFY(windowAbove());
    panel->GetPanelHeader()->GetWidgetEntries().at(1)->setChecked(false);
    QCoreApplication::processEvents();
    QVERIFY(windowAbove());
    // Shown again, it comes forward.
    panel->hide();
    panel->show();
    QVERIFY(!windowAbove());
}

void TestWidgetPanel::CardWithoutItsAppIsLeftOut()
{
    // Only the client app installed its card: the home-mode card is not shown, and the
    // operator's stored list still has it.
    MiniWidgetMakers makers = GetMiniWidgetMakers();
    // An empty maker stands for an app that has not installed its card.
    makers.homeMode = nullptr;
    SetMiniWidgetMakers(makers);
    Stored.moduleList = QStringList{kHome, kClient};
    DesktopWidgetPanel* panel = MakePanel();
    QCOMPARE(panel->CurrentKeys(), QStringList{kClient});
    // Restoring a shortened list must not write it back, or the home-mode card would be gone from
    // the operator's list even after its app is there again.
    QCOMPARE(Saves, 0);
    QCOMPARE(Stored.moduleList, (QStringList{kHome, kClient}));
}

DesktopWidgetPanel* TestWidgetPanel::MakePanel()
{
    WidgetPanelSettings settings;
    // Each read returns a copy of Stored as it is at that moment. The callbacks hold this, so the
    // panel must not outlive the test object.
    settings.get = [this] { return Stored; };
    settings.set = [this](const MiniWidgetPanelState& state) { Stored = state; };
    settings.apply = [this] { ++Saves; };
    auto* panel = new DesktopWidgetPanel(settings);
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}

void TestWidgetPanel::FreshUserGetsDefaults()
{
    DesktopWidgetPanel* panel = MakePanel();
    QCOMPARE(panel->CurrentKeys(), (QStringList{kHome, kClient}));
    QCOMPARE(panel->height(), 379);
    // Docked bottom right with a margin of 8: the 360 wide, 379 high panel lands at x = 912, y =
    // 413 of the 1280 by 800 host.
    QCOMPARE(panel->pos(), QPoint(1280 - 360 - 8, 800 - 379 - 8));
    QVERIFY(!panel->IsEmptyPageShown());
    // Restoring is not a change: nothing was saved.
    QCOMPARE(Saves, 0);
}

void TestWidgetPanel::SavedOrderKept()
{
    Stored.moduleList = QStringList{kClient, kHome};
    // A dockPos of -1 means not docked, and only then do pageX and pageY decide the place.
    Stored.dockPos = -1;
    Stored.pageX = 300;
    Stored.pageY = 200;
    DesktopWidgetPanel* panel = MakePanel();
    QCOMPARE(panel->CurrentKeys(), (QStringList{kClient, kHome}));
    QCOMPARE(panel->pos(), QPoint(300, 200));
    QCOMPARE(panel->GetPanelHeader()->GetDockPos(), -1);
}

void TestWidgetPanel::EmptyListShowsHint()
{
    Stored.moduleList.clear();
    Stored.height = 250;
    DesktopWidgetPanel* panel = MakePanel();
    QVERIFY(panel->IsEmptyPageShown());
    QCOMPARE(panel->height(), 250);
    // Adding and removing the last card: the hint again and the least height.
    panel->GetPanelHeader()->GetWidgetEntries().at(0)->setChecked(true);
    QVERIFY(!panel->IsEmptyPageShown());
    panel->GetPanelHeader()->GetWidgetEntries().at(0)->setChecked(false);
    QCoreApplication::processEvents();
    QVERIFY(panel->IsEmptyPageShown());
    // The stored 250 held while the page was empty from the start; removing the last card does not
    // bring it back but falls to 200.
    QCOMPARE(panel->height(), 200);
}

void TestWidgetPanel::DockCorners_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("pos");
    // The dock number picks the corner and the margin is 8 on both sides. For the 100 by 50
    // widget, top right gives x = 1280 - 100 - 8 = 1172, and a bottom corner gives y = 800 - 50 -
    // 8 = 742.
    QTest::newRow("top right") << 0 << QPoint(1280 - 100 - 8, 8);
    QTest::newRow("bottom right") << 1 << QPoint(1280 - 100 - 8, 800 - 50 - 8);
    QTest::newRow("top left") << 2 << QPoint(8, 8);
    QTest::newRow("bottom left") << 3 << QPoint(8, 800 - 50 - 8);
    QTest::newRow("not docked stays") << -1 << QPoint(33, 44);
}

void TestWidgetPanel::DockCorners()
{
    QFETCH(int, id);
    QFETCH(QPoint, pos);
    // Positions are relative to the host's area. The widget is on the stack, so it leaves its
    // parent before cleanup() releases the host.
    QWidget widget(Host->m_pArea);
    widget.setGeometry(33, 44, 100, 50);
    MoveToDockPos(&widget, id);
    QCOMPARE(widget.pos(), pos);
}

void TestWidgetPanel::DragLimits()
{
    DesktopWidgetPanel* panel = MakePanel();
    panel->SlotMovePanel(QPoint(-5000, -40));
    // Dragged far left, the panel stops at x = 98 - 360 = -262, so 98 pixels of it remain to be
    // grabbed. It never goes above y = 0.
    QCOMPARE(panel->pos(), QPoint(98 - 360, 0));
    panel->SlotMovePanel(QPoint(5000, 5000));
    // On the other side 98 pixels of width and 38 of height stay inside: x = 1182, y = 762.
    QCOMPARE(panel->pos(), QPoint(1280 - 98, 800 - 38));
}

void TestWidgetPanel::UndockClearsDockButton()
{
    DesktopWidgetPanel* panel = MakePanel();
    WidgetPanelHeader* header = panel->GetPanelHeader();
    header->SetDockPos(2);
    QCOMPARE(panel->pos(), QPoint(8, 8));
    QVERIFY(header->GetDockButton()->isChecked());
    header->ClearDock();
    QVERIFY(!header->GetDockButton()->isChecked());
    // Clearing the dock also takes away the checkable state, so a click on the button cannot show
    // it as docked again.
    QVERIFY(!header->GetDockButton()->isCheckable());
    QCOMPARE(header->GetDockPos(), -1);
    // Picking a corner from the menu docks at once.
    header->GetDockGroup()->button(3)->click();
    QCOMPARE(panel->pos(), QPoint(8, 800 - panel->height() - 8));
    QCOMPARE(header->GetDockPos(), 3);
}

void TestWidgetPanel::ClosingCardUnchecksAndSaves()
{
    DesktopWidgetPanel* panel = MakePanel();
    DesktopMiniWidget* home = panel->GetMiniWidgets().first();
    QCOMPARE(home->GetWidgetIndex(), MINI_WIDGET_HOME_MODE);
    // Emitting the header's signal stands for a click on the card's close button and runs the same
    // connected slots.
    emit home->GetHeader()->SigBtnClosed();
    QCOMPARE(panel->CurrentKeys(), QStringList{kClient});
    QVERIFY(!panel->GetPanelHeader()->GetWidgetEntries().at(0)->isChecked());
    QVERIFY(Saves >= 1);
    QCOMPARE(Stored.moduleList, QStringList{kClient});
}

void TestWidgetPanel::NonAdministratorOnlyHomeMode()
{
    // Set before the panel is made, because the default list holds both cards and restoring it
    // must already leave out the client card.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 2}});
    DesktopWidgetPanel* panel = MakePanel();
    QVERIFY(panel->GetPanelHeader()->GetWidgetEntries().at(1)->isHidden());
    QCOMPARE(panel->CurrentKeys(), QStringList{kHome});
}

// Hands a new object without a parent to the caller, which has to delete it.
QObject* CreateWidgetPanelTests()
{
    return new TestWidgetPanel;
}

#include "TestWidgetPanel.moc"
