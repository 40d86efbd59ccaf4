#include "gui/Button/UlvoMenuButton.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "UlvoTestLog.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
const int kIdA = 3571;
const int kIdB = 3088;
const int kIdC = 3658;
const int kIdD = 3014;
const int kIdSub = 3570;

// Records the order in which item slots run, and whether the menu was already hidden.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Has to be set before SlotA runs, because a null pointer leaves the hidden flag false even
    // when the menu did close.
    QPointer<QWidget> m_pMenu;
    // One letter is appended per call, so a slot that runs twice or on the wrong receiver shows up
    // in the list comparison.
    QStringList m_calls;
    bool m_blMenuHiddenAtCall = false;

public slots:
    void SlotA()
    {
        m_calls << QStringLiteral("A");
        m_blMenuHiddenAtCall = m_pMenu && m_pMenu->isHidden();
    }
    void SlotB() { m_calls << QStringLiteral("B"); }
};

// Only the global position is filled in; the local one stays at (0, 0), so code receiving this
// event has to go by the global point.
QMouseEvent PressAt(const QPoint& global)
{
    return QMouseEvent(QEvent::MouseButtonPress, QPointF(), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
}

// What the relay of the main window passes on for a press at a global point.
void RelayPress(TestDesktopHost& host, QObject* target, const QPoint& global)
{
    // The event lives on this stack frame, so the relay's receivers must run during the emit and
    // must not keep the pointer. That also lets callers check the menus right after this returns.
    QMouseEvent press = PressAt(global);
    emit host.m_pRelay->SigQEvent(target, &press);
}

// Useful only once the widget has been laid out and placed, since both its rectangle and its
// global mapping are read at the time of the call.
QPoint GlobalCentre(QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}
} // namespace

// Qt Test finds the cases by their being private slots, runs initTestCase first and feeds
// separators() from separators_data(), so a new case has to be declared among these slots.
class TestGuiMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void noShownItemNoMenu();
    void enablerRuleAppliedAtShow();
    void predicateStartsVisibleAndAppliesAtOpen();
    void separators_data();
    void separators();
    void heightLimitScrolls();
    void rightClickPlacement();
    void otherButtonsDoNothing();
    void clickHidesBeforeSlot();
    void subMenuPresses();
    void subMenuClickClosesChain();
    void lookupByIdAfterSeparator();
    void missingIdLogged();
    void ownerDeletionDeletesMenu();
    void retranslateReappliesTexts();
    void removeWidgetDeletesLater();
    void checkableItemPaintsBox();
};

// Checks that the five ids have non-empty and pairwise different texts. Without that, a text
// comparison further down could pass although the menu had used the wrong id.
void TestGuiMenu::initTestCase()
{
    InitGuiTest();
    const QStringList texts{GetText(kIdA), GetText(kIdB), GetText(kIdC), GetText(kIdD), GetText(kIdSub)};
    for (const QString& text : texts)
        QVERIFY(!text.isEmpty());
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

void TestGuiMenu::noShownItemNoMenu()
{
    TestDesktopHost host;
    // Declared after the host on purpose: it is destroyed first and detaches itself from m_pArea,
    // which would otherwise delete a stack object as its child.
    QWidget enabler(host.m_pArea);
    enabler.setEnabled(false);
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    QCOMPARE(menu->parentWidget(), host.m_pMain);
    menu->AddAction(kIdA, nullptr, &enabler);
    menu->AddAction(kIdB, nullptr, &enabler);
    QSignalSpy visible(menu, &UlvoContextMenu::SigVisible);
    menu->PopupAt(QPoint(100, 100), nullptr);
    QVERIFY(menu->isHidden()); // deferred to the event loop
    // Gives the deferred opening its chance to run; without it the next check would pass merely
    // because nothing had happened yet.
    QCoreApplication::processEvents();
    QVERIFY(menu->isHidden());
    QCOMPARE(visible.count(), 0);
    enabler.setEnabled(true);
    // Nothing is added again here, so the enabler's state must be read when the menu opens and not
    // just when the item was added.
    menu->PopupAt(QPoint(100, 100), nullptr);
    QTRY_VERIFY(menu->isVisible());
    // A total of one also proves that the refused opening above emitted nothing.
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.at(0).at(0).toBool(), true);
}

void TestGuiMenu::enablerRuleAppliedAtShow()
{
    TestDesktopHost host;
    QWidget on(host.m_pArea);
    QWidget off(host.m_pArea);
    off.setEnabled(false);
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    menu->AddAction(kIdA, nullptr, &on);
    menu->AddAction(kIdB, nullptr, &off);
    QWidget* b = menu->GetWidgetByStrId(kIdB);
    // Through Popup the visibility set by hand stays.
    menu->SetActionVisible(kIdB, true);
    // Popup() takes no position, so the menu is placed by hand beforehand.
    menu->move(10, 10);
    menu->Popup();
    QVERIFY(menu->isVisible());
    QVERIFY(b->isVisible());
    menu->hide();
    // Through SlotShow the show rule runs again and hides it.
    menu->SetActionVisible(kIdB, true);
    menu->SlotShow();
    QVERIFY(menu->isVisible());
    QVERIFY(b->isHidden());
    QVERIFY(menu->GetWidgetByStrId(kIdA)->isVisible());
}

void TestGuiMenu::predicateStartsVisibleAndAppliesAtOpen()
{
    TestDesktopHost host;
    QObject owner;
    bool allowed = false;
    auto* menu = new UlvoContextMenu(&owner);
    // The flag is captured by reference, so changing it later alters what the stored predicate
    // returns at the next opening.
    menu->AddActionFunc(kIdA, nullptr, [&allowed]() { return allowed; });
    // An item without a condition keeps the menu able to open while the predicate is false.
    menu->AddAction(kIdB, nullptr);
    auto* a = qobject_cast<UlvoAction*>(menu->GetWidgetByStrId(kIdA));
    QVERIFY(a);
    // isHidden() reads the item's own flag; isVisible() would be false here in any case, because
    // the menu around it is still closed.
    QVERIFY(!a->isHidden()); // the predicate first applies when the menu opens
    menu->SlotShow();
    QVERIFY(a->isHidden());
    menu->hide();
    allowed = true;
    menu->SlotShow();
    QVERIFY(a->isVisible());
    // A menu whose only items have false predicates stays closed.
    auto* other = new UlvoContextMenu(&owner);
    other->AddActionFunc(kIdC, nullptr, []() { return false; });
    other->SlotShow();
    QVERIFY(other->isHidden());
}

void TestGuiMenu::separators_data()
{
    // a: shown item, h: item hidden by its enabler, |: separator. expected: what shows.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two separators in a row and one at the end") << "a||a|"
                                                                << "a|a";
    QTest::newRow("separator at the top") << "|a|a"
                                          << "a|a";
    QTest::newRow("separator before hidden items only") << "a|hh"
                                                        << "a";
    QTest::newRow("hidden item between separators") << "a|h|a"
                                                    << "a|a";
    QTest::newRow("plain") << "a|a|a"
                           << "a|a|a";
}

// Builds the menu from the layout string, opens it and reads back what shows in the same notation.
// The rows pin one rule: a separator shows only between two shown items, and a run of them counts
// as one. For "a|h|a" the hidden item drops out, the two separators become neighbours, and "a|a"
// remains.
void TestGuiMenu::separators()
{
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    TestDesktopHost host;
    QWidget off(host.m_pArea);
    off.setEnabled(false);
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    // Counting up gives every item its own id, since a repeated id would replace the earlier
    // lookup entry.
    int id = 100;
    for (const QChar c : layout) {
        if (c == QLatin1Char('|'))
            menu->AddSeparator();
        else
            menu->AddAction(id++, nullptr, c == QLatin1Char('h') ? &off : nullptr);
    }
    menu->SlotShow();
    QVERIFY(menu->isVisible());
    QString shown;
    QLayout* items = menu->GetItemsWidget()->layout();
    for (int i = 0; i < items->count(); ++i) {
        QWidget* w = items->itemAt(i)->widget();
        if (w->isHidden())
            continue;
        // Anything that is not a separator reads as "a", so hidden items that wrongly appeared in
        // "a|hh" would give "a|aa" and fail the comparison.
        shown += qobject_cast<UlvoMenuSeparator*>(w) ? QLatin1Char('|') : QLatin1Char('a');
    }
    QCOMPARE(shown, expected);
}

void TestGuiMenu::heightLimitScrolls()
{
    TestDesktopHost host(QSize(1000, 900));
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    // Twenty texts of an ordinary length: a long one would meet the menu's width limit,
    // which is not what this case measures.
    QList<int> ids;
    // Texts over 30 characters are skipped, so the ids are ascending and distinct but may have
    // gaps; later lookups therefore go through the list and not through 200 + i.
    for (int id = 200; ids.size() < 20; ++id)
        if (GetText(id).size() <= 30)
            ids << id;
    for (int id : ids)
        menu->AddAction(id, nullptr);
    menu->PopupAt(host.m_pMain->mapToGlobal(QPoint(50, 50)), nullptr);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->GetWidgetByStrId(ids.first())->height(), 28);
    // Twelve rows of 28 px plus two 6 px margins and 2 px of border make 350 px. Twenty rows would
    // need 560 px, and from y = 50 either height fits the 900 px window, so it is the menu's own
    // limit that cuts it.
    QCOMPARE(menu->height(), 6 + 6 + 12 * 28 + 2);
    QScrollBar* bar = menu->verticalScrollBar();
    QVERIFY(bar->findChild<UlvoFloatScrollBar*>());
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    // The width is the widest item's among those up to the first one past the limit (the
    // 13th), plus the margins and the border.
    int widest = 0;
    for (int i = 0; i < 13; ++i)
        widest = qMax(widest, menu->GetWidgetByStrId(ids.at(i))->sizeHint().width());
    QCOMPARE(menu->width(), 4 + 4 + widest + 2);
}

void TestGuiMenu::rightClickPlacement()
{
    TestDesktopHost host(QSize(800, 600));
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    menu->AddAction(kIdA, nullptr);
    menu->AddAction(kIdB, nullptr);
    const QPoint global = host.m_pMain->mapToGlobal(QPoint(300, 200));
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(), QPointF(global), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    menu->PopupOnRightClick(&right, host.m_pArea);
    QTRY_VERIFY(menu->isVisible());
    // pos() is relative to the main widget, so the press at (300, 200) puts the menu's corner 2 px
    // up and left of the pointer.
    QCOMPARE(menu->pos(), QPoint(298, 198));
    // The menu must be closed before the second press, or the next visibility check would pass on
    // the opening already tested.
    menu->hide();
    // Near the bottom-right corner it moves back inside the main widget and the screen,
    // 4 px from the nearer edges.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint screenEnd = host.m_pMain->mapFromGlobal(screen.bottomRight());
    const QPoint corner = host.m_pMain->mapToGlobal(QPoint(795, 595));
    QMouseEvent late(QEvent::MouseButtonPress, QPointF(), QPointF(corner), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    menu->PopupOnRightClick(&late, host.m_pArea);
    QTRY_VERIFY(menu->isVisible());
    // right() and bottom() name the last pixel inside a rectangle, so an 800 px wide window ends
    // at 799 and the menu at 795. If the screen ends sooner, its edge is used instead.
    QCOMPARE(menu->geometry().right(), qMin(799, screenEnd.x()) - 4);
    QCOMPARE(menu->geometry().bottom(), qMin(599, screenEnd.y()) - 4);
}

void TestGuiMenu::otherButtonsDoNothing()
{
    TestDesktopHost host;
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    menu->AddAction(kIdA, nullptr);
    QMouseEvent left = PressAt(QPoint(10, 10));
    menu->PopupOnRightClick(&left, host.m_pArea);
    // Lets an opening that was wrongly queued take place, so that the check below can catch it.
    QCoreApplication::processEvents();
    QVERIFY(menu->isHidden());
}

void TestGuiMenu::clickHidesBeforeSlot()
{
    TestDesktopHost host;
    Receiver owner;
    Receiver other;
    auto* menu = new UlvoContextMenu(&owner);
    owner.m_pMenu = menu;
    // With no receiver given, the slot is looked up on the owner; the item below names another
    // object as its fourth argument. Both are of the same class, so a misrouted call would still
    // run and appear in the wrong list.
    menu->AddAction(kIdA, SLOT(SlotA()));
    menu->AddAction(kIdB, SLOT(SlotB()), nullptr, &other);
    QSignalSpy clicked(menu, &UlvoContextMenu::SigMenuItemClicked);
    menu->SlotShow();
    QVERIFY(menu->isVisible());
    // The click is delivered synchronously, so the recorded calls can be compared without waiting.
    QTest::mouseClick(menu->GetWidgetByStrId(kIdA), Qt::LeftButton);
    QCOMPARE(owner.m_calls, QStringList{QStringLiteral("A")});
    QVERIFY(owner.m_blMenuHiddenAtCall);
    QCOMPARE(clicked.count(), 1);
    // The first click closed the menu, so it has to be opened again before the second item can be
    // clicked.
    menu->SlotShow();
    QTest::mouseClick(menu->GetWidgetByStrId(kIdB), Qt::LeftButton);
    QCOMPARE(other.m_calls, QStringList{QStringLiteral("B")});
    QCOMPARE(owner.m_calls.size(), 1);
    QVERIFY(menu->isHidden());
}

void TestGuiMenu::subMenuPresses()
{
    TestDesktopHost host(QSize(1000, 700));
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    auto* sub = new UlvoContextMenu(&owner);
    sub->AddAction(kIdC, nullptr);
    menu->AddAction(kIdA, nullptr);
    menu->AddMenuAction(kIdSub, nullptr, sub);
    auto* opener = qobject_cast<UlvoMenuAction*>(menu->GetWidgetByStrId(kIdSub));
    QVERIFY(opener);
    // Adding the sub-menu through AddMenuAction also links it back to the item that opens it.
    QCOMPARE(sub->GetParentAction(), opener);
    menu->PopupAt(host.m_pMain->mapToGlobal(QPoint(100, 100)), nullptr);
    QTRY_VERIFY(menu->isVisible());
    // A synthetic enter event stands in for the pointer moving onto the item. The sub-menu may
    // open later, hence the retry.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(opener, &enter);
    // The position check that follows uses the point (2, 2) inside the sub-menu, so its outer
    // corner lies 2 px left of and above the opener's top-right corner. For an opener 120 px wide
    // that is (118, -2) in the opener's coordinates.
    QTRY_VERIFY(sub->isVisible());
    // It opens at the item's top-right corner.
    QCOMPARE(sub->mapToGlobal(QPoint(2, 2)), opener->mapToGlobal(QPoint(opener->width(), 0)));

    // A press inside the sub-menu keeps both open.
    RelayPress(host, sub, GlobalCentre(sub));
    QVERIFY(menu->isVisible());
    QVERIFY(sub->isVisible());
    // A press on the owner closes neither.
    RelayPress(host, &owner, host.m_pMain->mapToGlobal(QPoint(900, 650)));
    // This press and the next use the same global point, outside both menus; only the target
    // object differs, so it is the target that spares them here.
    QVERIFY(menu->isVisible());
    QVERIFY(sub->isVisible());
    // A press elsewhere closes both.
    RelayPress(host, host.m_pArea, host.m_pMain->mapToGlobal(QPoint(900, 650)));
    QVERIFY(menu->isHidden());
    QVERIFY(sub->isHidden());
}

void TestGuiMenu::subMenuClickClosesChain()
{
    TestDesktopHost host(QSize(1000, 700));
    Receiver owner;
    auto* top = new UlvoContextMenu(&owner);
    auto* middle = new UlvoContextMenu(&owner);
    auto* deepest = new UlvoContextMenu(&owner);
    deepest->AddAction(kIdC, SLOT(SlotB()));
    middle->AddMenuAction(kIdD, nullptr, deepest);
    top->AddMenuAction(kIdSub, nullptr, middle);
    QSignalSpy topClicked(top, &UlvoContextMenu::SigMenuItemClicked);
    // The three menus are opened directly, without hovering, so closing the chain must rely on the
    // links made by AddMenuAction and not on how the menus were opened.
    top->SlotShow();
    middle->SlotShow();
    deepest->SlotShow();
    QVERIFY(top->isVisible() && middle->isVisible() && deepest->isVisible());
    QTest::mouseClick(deepest->GetWidgetByStrId(kIdC), Qt::LeftButton);
    QCOMPARE(owner.m_calls, QStringList{QStringLiteral("B")});
    QVERIFY(deepest->isHidden());
    QVERIFY(middle->isHidden());
    QVERIFY(top->isHidden());
    // The top menu reports a click made two levels below it, and does so exactly once.
    QCOMPARE(topClicked.count(), 1);
}

void TestGuiMenu::lookupByIdAfterSeparator()
{
    TestDesktopHost host;
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    menu->AddAction(kIdA, nullptr);
    menu->AddSeparator();
    // A plain widget has no string id. Together with the separator it shifts the layout positions,
    // so the lookups below succeed only if they go by id and not by index.
    menu->AddWidget(new QWidget);
    menu->AddAction(kIdB, nullptr);
    menu->SetActionEnabled(kIdB, false);
    auto* b = qobject_cast<UlvoAction*>(menu->GetWidgetByStrId(kIdB));
    QVERIFY(b);
    QCOMPARE(b->GetText(), GetText(kIdB));
    QVERIFY(!b->isEnabled());
    QVERIFY(menu->GetWidgetByStrId(kIdA)->isEnabled());
    for (QWidget* separator : menu->GetSeparators())
        QVERIFY(separator != b);
    // A later item under the same id replaces the earlier entry.
    menu->AddAction(kIdA, nullptr);
    QVERIFY(menu->GetWidgetByStrId(kIdA) != b);
    // Item, separator, widget, item and the second item under kIdA make five: the replaced entry
    // loses its lookup, but its widget stays in the layout.
    QCOMPARE(menu->GetItemsWidget()->layout()->count(), 5);
}

void TestGuiMenu::missingIdLogged()
{
    TestDesktopHost host;
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    menu->AddAction(kIdA, nullptr);
    QVERIFY(!menu->GetWidgetByStrId(kIdD));
    menu->SetActionEnabled(kIdD, false);
    // The message carries the text of the id and not its number, so the expected line is built
    // through the same lookup.
    const QString line = QStringLiteral("StrId [%1] is not in context menu").arg(GetText(kIdD));
    // Two calls with an absent id produce three lines, so at least one of them warns more than
    // once; changing how either looks up its item changes this count. The retry allows for lines
    // that reach the log late.
    QTRY_COMPARE(log.Text().count(line), 3);
}

void TestGuiMenu::ownerDeletionDeletesMenu()
{
    TestDesktopHost host;
    auto* owner = new QObject;
    QPointer<UlvoContextMenu> menu = new UlvoContextMenu(owner);
    delete owner;
    // The menu outlives its owner for a moment, because its deletion is posted and not done on the
    // spot.
    QVERIFY(menu);
    // No event loop runs inside the test function, so posted deletions are carried out explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu);
}

void TestGuiMenu::retranslateReappliesTexts()
{
    TestDesktopHost host;
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    auto* sub = new UlvoContextMenu(&owner);
    menu->AddAction(kIdA, nullptr);
    menu->AddMenuAction(kIdSub, nullptr, sub);
    auto* a = qobject_cast<UlvoAction*>(menu->GetWidgetByStrId(kIdA));
    auto* opener = qobject_cast<UlvoAction*>(menu->GetWidgetByStrId(kIdSub));
    // Overwriting both texts first makes sure that the later match comes from Retranslate() and
    // not from what AddAction set.
    a->SetText(QStringLiteral("stale"));
    opener->SetText(QStringLiteral("stale too"));
    menu->Retranslate();
    QCOMPARE(a->text(), GetText(kIdA));
    QCOMPARE(a->GetText(), GetText(kIdA));
    QCOMPARE(opener->text(), GetText(kIdSub));
}

void TestGuiMenu::removeWidgetDeletesLater()
{
    TestDesktopHost host;
    QObject owner;
    auto* menu = new UlvoContextMenu(&owner);
    QPointer<QWidget> extra = new QWidget;
    menu->AddWidget(extra);
    menu->AddWidget(nullptr);
    // The null widget added no entry, so only the real one is counted.
    QCOMPARE(menu->GetItemsWidget()->layout()->count(), 1);
    menu->RemoveWidget(extra);
    menu->RemoveWidget(nullptr);
    QCOMPARE(menu->GetItemsWidget()->layout()->count(), 0);
    // Removal takes the widget out of the layout at once but leaves the object alive until the
    // posted deletion runs, so pointers to it stay valid until then.
    QVERIFY(extra);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!extra);
}

void TestGuiMenu::checkableItemPaintsBox()
{
    TestDesktopHost host;
    UlvoAction item(nullptr, kIdA, false, static_cast<QWidget*>(nullptr));
    // A fixed size keeps the three renderings comparable pixel by pixel.
    item.resize(200, 28);
    const auto render = [&item]() {
        QImage image(item.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without the fill, areas the item does not paint
        // could differ between renderings by chance.
        image.fill(Qt::white);
        item.render(&image);
        return image;
    };
    const QImage plain = render();
    // These are two separate calls that differ only in case. The second is Qt's own switch,
    // without which setChecked() below would have no effect.
    item.SetCheckable(true);
    item.setCheckable(true);
    const QImage unchecked = render();
    item.setChecked(true);
    const QImage checked = render();
    // The box sits at (2, 3); its border is drawn a few pixels in.
    QVERIFY(plain.pixel(5, 10) != unchecked.pixel(5, 10));
    // Counts changed pixels over the 22 by 22 area from (2, 3) to (23, 24), 484 in all; asking for
    // more than 10 keeps a few stray pixels from passing as a check mark.
    int differing = 0;
    for (int x = 2; x < 24; ++x)
        for (int y = 3; y < 25; ++y)
            differing += unchecked.pixel(x, y) != checked.pixel(x, y) ? 1 : 0;
    QVERIFY(differing > 10);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT classes are defined in a source file and not in a header.
QTEST_MAIN(TestGuiMenu)
#include "TestGuiMenu.moc"
