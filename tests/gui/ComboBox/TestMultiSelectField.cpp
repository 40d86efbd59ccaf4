/*
 * Checks a field that offers options by id in a drop-down menu and shows the checked ones as its
 * text. Tests add their entries and options, call EndAddOptions, and only then change the choice
 * by clicks, value strings or the field's own methods. They compare the chosen ids, the text, the
 * condition values and the committed state, against which the field counts as dirty. Others open
 * the menu to check where it lies, what closes it and how many buttons it makes. A new desktop
 * host for each run is the usual parent and relays the mouse press that closes the menu.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Text ids used for entries and short texts; any existing ids do.
const int kAll = 3374;
const int kNone = 3433;
// Paired by position with the ids in Build: index 0 belongs to option 2, index 1 to option 5 and
// index 2 to option 9.
const int kShort[] = {3548, 3549, 3550};

// Options 2, 5 and 9, optionally with the select-all and the clear entry.
void Build(UlvoMultiSelectField* field, bool selectAll, bool clear)
{
    if (selectAll)
        field->AddSelectAll(kAll, kAll);
    if (clear)
        field->AddClearAll(kNone, kNone);
    // The separator divides entries from options, so it is added only when at least one entry
    // stands above it.
    if (selectAll || clear)
        field->AddSeparator();
    const int ids[] = {2, 5, 9};
    for (int i = 0; i < 3; ++i)
        field->AddOptionById(ids[i], kShort[i], kShort[i]);
    // Ends the build. From here on every option is checked and that choice is the committed one,
    // as builtAllChecked shows.
    field->EndAddOptions();
}
} // namespace

class TestMultiSelectField : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function and around each row of its data, so
    // a row never meets the host of the row before.
    void init() { m_host.reset(new TestDesktopHost); }
    // The fields are locals of the test function and are gone by now, so the host does not delete
    // a child that lives on the stack.
    void cleanup() { m_host.reset(); }
    void builtAllChecked();
    void texts_data();
    void texts();
    void values();
    void unknownIdAddsNothing();
    void revertAndCommit();
    void menuPlacement();
    void closingTheMenu();
    void bigMenuMakesOnlyTheShownButtons();
    void separatorKeepsItsPlaceBetweenOptions();

private:
    QScopedPointer<TestDesktopHost> m_host;
};

void TestMultiSelectField::builtAllChecked()
{
    UlvoMultiSelectField field(m_host->m_pArea);
    Build(&field, true, false);
    QCOMPARE(field.GetSelectedIds(), QList<int>({2, 5, 9}));
    QCOMPARE(field.GetFullText(), GetText(kAll));
    QVERIFY(!field.IsDirty());
    // With everything checked the condition is the one text of the select-all entry, not three
    // short texts.
    QCOMPARE(field.GetConditionValues(), QStringList{GetText(kAll)});
    // The select-all entry and the separator do not count as options.
    QCOMPARE(field.GetOptionCount(), 3);
}

void TestMultiSelectField::texts_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QList<int>>("unchecked");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("conditions");
    const QString short0 = GetText(kShort[0]);
    const QString short2 = GetText(kShort[2]);
    // Unchecking 5 leaves 2 and 9, whose short texts are joined by a comma without a space.
    QTest::newRow("some checked: short texts")
        << true << false << QList<int>{5} << QList<int>{2, 9} << short0 + "," + short2 << QStringList{short0, short2};
    QTest::newRow("clear entry: none checked")
        << true << true << QList<int>{2, 5, 9} << QList<int>{} << GetText(kNone) << QStringList{};
    // The click that unchecks the last option checks all three again, so the expected ids equal
    // the clicked ones.
    QTest::newRow("select-all, no clear: never empty")
        << true << false << QList<int>{2, 5, 9} << QList<int>{2, 5, 9} << GetText(kAll) << QStringList{GetText(kAll)};
    // Without a clear entry an empty choice has an empty text, not the text for none.
    QTest::newRow("neither entry: the empty choice")
        << false << false << QList<int>{2, 5, 9} << QList<int>{} << QString() << QStringList{};
}

void TestMultiSelectField::texts()
{
    QFETCH(bool, selectAll);
    QFETCH(bool, clear);
    QFETCH(QList<int>, unchecked);
    QFETCH(QList<int>, selected);
    QFETCH(QString, text);
    QFETCH(QStringList, conditions);
    UlvoMultiSelectField field(m_host->m_pArea);
    field.resize(400, 28);
    Build(&field, selectAll, clear);
    QSignalSpy activated(&field, &UlvoMultiSelectField::SigActivated);
    // All options start checked, so each click unchecks one.
    for (int id : unchecked)
        field.GetOptionById(id)->click();
    QCOMPARE(field.GetSelectedIds(), selected);
    QCOMPARE(field.GetFullText(), text);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.GetConditionValues(), conditions);
    // At least one signal for each click; the row that falls back to everything may send more, so
    // the count is a lower bound.
    QVERIFY(activated.size() >= unchecked.size());
}

void TestMultiSelectField::values()
{
    UlvoMultiSelectField field(m_host->m_pArea);
    Build(&field, true, true);
    // The empty part between the commas is skipped, and the value reads back without it as "2,5".
    field.SetValue(QStringLiteral("2,,5"));
    QCOMPARE(field.GetSelectedIds(), QList<int>({2, 5}));
    QCOMPARE(field.GetValue(), QStringLiteral("2,5"));
    // SetValue commits as well: the new choice is the committed one and the field is clean without
    // a call to Commit.
    QVERIFY(!field.IsDirty());
    QCOMPARE(field.GetCommittedIds(), QList<int>({2, 5}));
    field.SetValue(QStringLiteral("x,9")); // "x" reads 0, which no option has
    QCOMPARE(field.GetValue(), QStringLiteral("9"));
    // This field was built with the clear entry, so an empty choice stays empty rather than
    // turning into every option.
    field.SetValue(QString());
    QCOMPARE(field.GetValue(), QString());
    QCOMPARE(field.GetFullText(), GetText(kNone));
}

void TestMultiSelectField::unknownIdAddsNothing()
{
    UlvoMultiSelectField field(m_host->m_pArea);
    Build(&field, true, false);
    // Asking for an unknown id gives null and must not create an option or a button on the way;
    // the counts below stay at 3.
    QVERIFY(!field.GetOptionById(42));
    QCOMPARE(field.GetOptionCount(), 3);
    QCOMPARE(field.GetOptionButtons().size(), 3);
    field.SelectAll();
    QCOMPARE(field.GetSelectedIds(), QList<int>({2, 5, 9}));
}

void TestMultiSelectField::revertAndCommit()
{
    UlvoMultiSelectField field(m_host->m_pArea);
    Build(&field, true, false);
    // Unchecks 5, leaving 2 and 9 against the committed 2, 5 and 9.
    field.GetOptionById(5)->click();
    QVERIFY(field.IsDirty());
    // Goes back to the committed choice, which is still the one the build ended with.
    field.Revert();
    QCOMPARE(field.GetSelectedIds(), QList<int>({2, 5, 9}));
    QVERIFY(!field.IsDirty());
    // Chooses the first option alone and drops the others; Commit then makes that the state to
    // compare with.
    field.SelectFirstOption();
    QCOMPARE(field.GetSelectedIds(), QList<int>({2}));
    field.Commit();
    QVERIFY(!field.IsDirty());
    QCOMPARE(field.GetCommittedIds(), QList<int>({2}));
    // Commits too: the committed ids are all three again although Commit is not called.
    field.ResetToDefault();
    QCOMPARE(field.GetCommittedIds(), QList<int>({2, 5, 9}));
    QVERIFY(field.IsDefault());
}

void TestMultiSelectField::menuPlacement()
{
    // The menu opens below the field, 3 px away, unless the field's window ends first.
    QWidget window;
    // A window of known height, 400, decides below whether the menu has room under the field.
    window.setGeometry(0, 0, 600, 400);
    window.show();
    UlvoMultiSelectField field(&window);
    Build(&field, true, true);
    // The field ends at y 68 (40 + 28), which leaves 332 px of the window for the menu.
    field.setGeometry(20, 40, 200, 28);
    field.show();
    field.SlotShowMenu(true);
    MultiSelectMenu* menu = field.GetMenu();
    QVERIFY(menu->isVisible());
    QVERIFY(field.isChecked());
    // The gap from the field's lower edge to the menu's top, taken in global coordinates because
    // the menu's own position need not be relative to the field's window.
    const int below = menu->mapToGlobal(QPoint(0, 0)).y() - field.mapToGlobal(QPoint(0, 28)).y();
    QVERIFY2(below >= 3 && below <= 5, qPrintable(QString::number(below)));
    // The slot keeps the checked state of the field in step with the menu, so both are compared
    // after each call.
    field.SlotShowMenu(false);
    QVERIFY(!menu->isVisible());
    QVERIFY(!field.isChecked());
    // Now the field ends at y 388 and only 12 px remain below it, so the menu has to open above.
    field.move(20, 360);
    field.SlotShowMenu(true);
    // Measured the other way round: from the menu's lower edge up to the field's top.
    const int above = field.mapToGlobal(QPoint(0, 0)).y() - menu->mapToGlobal(QPoint(0, menu->height())).y();
    QVERIFY2(above >= 1 && above <= 3, qPrintable(QString::number(above)));
}

void TestMultiSelectField::closingTheMenu()
{
    UlvoMultiSelectField field(m_host->m_pArea);
    Build(&field, true, false);
    field.setGeometry(20, 40, 200, 28);
    field.show();
    field.click();
    QVERIFY(field.GetMenu()->isVisible());
    // A press on an option leaves it open; a press elsewhere closes it.
    MultiSelectCheckButton* option = field.GetOptionById(2);
    const QPoint onOption = option->mapToGlobal(option->rect().center());
    QMouseEvent inside(QEvent::MouseButtonPress, option->rect().center(), onOption, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // Handed straight to the slot, with the option as the widget that got the press.
    field.SlotQEvent(option, &inside);
    QVERIFY(field.isChecked());
    // Far outside the field, which covers 200 x 28 px from (20, 40), and outside its menu.
    const QPoint away = m_host->m_pMain->mapToGlobal(QPoint(1000, 700));
    QMouseEvent outside(QEvent::MouseButtonPress, QPoint(1000, 700), away, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    // This press goes through the host's relay instead of a direct call, so it also proves that
    // the field listens to the relay.
    emit m_host->m_pRelay->SigQEvent(m_host->m_pMain, &outside);
    QVERIFY(!field.GetMenu()->isVisible());
    QVERIFY(!field.isChecked());
    // Disabling closes an open menu and unchecks the field.
    field.click();
    QVERIFY(field.GetMenu()->isVisible());
    field.setEnabled(false);
    QVERIFY(!field.GetMenu()->isVisible());
    QVERIFY(!field.isChecked());
}

namespace {
// Finds the buttons that exist as widgets at any depth, hidden ones included, which is what tells
// them from options kept as plain values.
QList<MultiSelectCheckButton*> MadeButtons(const MultiSelectMenu* menu)
{
    return menu->findChildren<MultiSelectCheckButton*>();
}
} // namespace

// A site's thousands of modules: the field keeps them as values and makes a button only for
// a row the menu shows, so building, opening and deleting it cost little whatever the count;
// what is chosen and what "All" chooses stay every module.
void TestMultiSelectField::bigMenuMakesOnlyTheShownButtons()
{
    constexpr int kModules = 10000;
    UlvoMultiSelectField field(m_host->m_pArea);
    field.AddSelectAll(kAll, kAll);
    field.AddSeparator();
    for (int id = 1; id <= kModules; ++id)
        field.AddOption(id, QStringLiteral("Module %1").arg(id), QString());
    field.EndAddOptions();
    MultiSelectMenu* menu = field.GetMenu();
    // No button exists before the menu opens, yet the choice below already counts every module.
    QVERIFY(MadeButtons(menu).isEmpty());
    QCOMPARE(field.GetSelectedIds().size(), kModules);
    QCOMPARE(field.GetFullText(), GetText(kAll));
    field.setGeometry(20, 40, 200, 28);
    field.show();
    field.click();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->width(), 220);
    QVERIFY2(menu->height() <= UlvoContextMenu::kMaxItemsHeight + 12, qPrintable(QString::number(menu->height())));
    // At most the rows of one view have buttons, each inside the view.
    const int inView = UlvoContextMenu::kMaxItemsHeight / 28 + 2;
    QVERIFY2(!MadeButtons(menu).isEmpty() && MadeButtons(menu).size() <= inView,
             qPrintable(QString::number(MadeButtons(menu).size())));
    QScrollBar* bar = menu->verticalScrollBar();
    // The scroll range may be set only once pending layout events have run, so this waits instead
    // of checking once.
    QTRY_VERIFY(bar->maximum() > 0);
    // Scrolling to the end is what brings the last module into view and makes its button.
    bar->setValue(bar->maximum());
    MultiSelectCheckButton* last = nullptr;
    // Ids run from 1 to kModules, so the last module's id equals the count.
    for (MultiSelectCheckButton* button : MadeButtons(menu))
        if (button->GetOptionId() == kModules)
            last = button;
    QVERIFY(last);
    QVERIFY(last->isVisible());
    // The whole button has to lie inside the viewport; a button that is merely made or partly cut
    // off does not pass.
    QVERIFY(menu->viewport()->rect().contains(QRect(last->mapTo(menu->viewport(), QPoint(0, 0)), last->size())));
    // Up to two views of buttons are accepted: those of the first view may still exist beside
    // those of the last.
    QVERIFY(MadeButtons(menu).size() <= 2 * inView);
    QCOMPARE(last->text(), QStringLiteral("Module %1").arg(kModules));
    last->click();
    QCOMPARE(field.GetSelectedIds().size(), kModules - 1);
    QVERIFY(!field.GetSelectedIds().contains(kModules));
    QVERIFY(field.IsDirty());
    // Reaches the options without a button and the button already made: the count is full again
    // and the last button shows as checked. The field is clean because everything was the
    // committed choice.
    field.SelectAll();
    QCOMPARE(field.GetSelectedIds().size(), kModules);
    QVERIFY(last->isChecked());
    QVERIFY(!field.IsDirty());
}

// Options on both sides of a separator keep their order around it, and a menu of options
// alone opens.
void TestMultiSelectField::separatorKeepsItsPlaceBetweenOptions()
{
    UlvoMultiSelectField field(m_host->m_pArea);
    field.AddOption(1, QStringLiteral("All servers"), QString());
    field.AddSeparator();
    field.AddOption(2, QStringLiteral("Recorder A"), QString());
    field.AddOption(3, QStringLiteral("Recorder B"), QString());
    field.EndAddOptions();
    field.setGeometry(20, 40, 200, 28);
    field.show();
    field.click();
    MultiSelectMenu* menu = field.GetMenu();
    QVERIFY(menu->isVisible());
    QCOMPARE(MadeButtons(menu).size(), 3);
    // Gives each widget's y in the items widget, one frame for all of them whatever their direct
    // parents are.
    const auto top = [menu](const QWidget* widget) { return widget->mapTo(menu->GetItemsWidget(), QPoint(0, 0)).y(); };
    // value(0) gives null when there is no separator, which the next check catches before the
    // pointer is used.
    const QWidget* separator = menu->GetSeparators().value(0);
    QVERIFY(separator && separator->isVisible());
    // The option's 28 px must end at or above the separator; a gap between them is allowed.
    QVERIFY(top(field.GetOptionById(1)) + 28 <= top(separator));
    QVERIFY(top(separator) + separator->height() <= top(field.GetOptionById(2)));
    // Neighbouring options without a separator between them follow each other exactly one row
    // height apart.
    QCOMPARE(top(field.GetOptionById(3)), top(field.GetOptionById(2)) + 28);
}

int RunMultiSelectFieldTests(int argc, char** argv)
{
    TestMultiSelectField test;
    return RunTestObject(&test, argc, argv);
}

#include "TestMultiSelectField.moc"
