/*
 * Checks a field whose menu holds checkable options known by integer ids, driving it with a mask
 * and an id list, with checks on single options and with clicks on the all and none entries. Each
 * test builds its own fixture, so no choice carries over from one test to the next. Results are
 * read back as ids in rising order, as a mask, or as the field text, which follows the order of
 * adding. RunMenuFieldTests hands the test object to the shared runner, which reaches the checks
 * through the private slots.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoMenuField.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A field with options 1, 2 and 4 as mask bits and 0x10 outside the mask, added in the
// order 4, 1, 0x10, 2.
struct MenuFixture
{
    MenuFixture()
    {
        // The ids are out of numeric order, so the order of the text and the order of the ids can
        // be told apart.
        for (int id : {4, 1, 0x10, 2}) {
            auto* option = new UlvoAction(field.GetMenu()->GetItemsWidget(), QStringLiteral("opt%1").arg(id), false,
                                          static_cast<QWidget*>(nullptr));
            options.insert(id, option);
            // The last argument is true for 0x10 alone and keeps it out of the mask, so it has to
            // be chosen through the id list.
            field.AddOption(id, option, id == 0x10);
        }
    }
    UlvoMenuField field{nullptr};
    // Raw pointers by id: destroying the map deletes no option.
    QMap<int, UlvoAction*> options;
};
} // namespace

class TestMenuField : public QObject
{
    Q_OBJECT
private slots:
    void masks_data();
    void masks();
    void textFollowsAddingOrder();
    void hiddenOptionsDoNotCount();
    void keepSelection();
    void dirtyAndRevert();
    void entries();
};

void TestMenuField::masks_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("selectedMask");
    // 5 is 4 + 1; the list adds 16, which shows among the ids but not in the mask read back.
    QTest::newRow("5 and 0x10") << 5 << QList<int>{0x10} << QList<int>{1, 4, 16} << 5;
    // 0x17 is 0x10 + 4 + 2 + 1; dropping 0x10 leaves 7.
    QTest::newRow("bit 0x10 in the mask is not read") << 0x17 << QList<int>{} << QList<int>{1, 2, 4} << 7;
    QTest::newRow("mask ids in the list are not read") << 0 << QList<int>{1, 2} << QList<int>{} << 0;
    QTest::newRow("nothing") << 0 << QList<int>{} << QList<int>{} << 0;
}

void TestMenuField::masks()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, selected);
    QFETCH(int, selectedMask);
    MenuFixture f;
    f.field.SetSelection(mask, ids);
    QCOMPARE(f.field.GetSelectedIds(), selected);
    QCOMPARE(f.field.GetSelectedMask(), selectedMask);
    if (selected.isEmpty())
        QCOMPARE(f.field.GetFieldText(), GetText(3433));
}

void TestMenuField::textFollowsAddingOrder()
{
    MenuFixture f;
    QCOMPARE(f.field.GetFieldText(), GetText(3374)); // all checked at first
    QSignalSpy changed(&f.field, &UlvoMenuField::SigSelectionChanged);
    f.field.SetSelection(3, {0x10});
    QCOMPARE(f.field.GetFieldText(), QStringLiteral("opt1, opt16, opt2"));
    QCOMPARE(changed.size(), 1);
    f.field.SetSelection(3, {0x10}); // same text: no signal
    QCOMPARE(changed.size(), 1);
}

void TestMenuField::hiddenOptionsDoNotCount()
{
    MenuFixture f;
    f.field.SetSelection(7, {});
    QCOMPARE(f.field.GetFieldText(), QStringLiteral("opt4, opt1, opt2"));
    // The visible options 4, 1 and 2 are now all checked, so the text for everything replaces the
    // list of names.
    f.field.SetOptionVisible(0x10, false); // the unchecked one
    QCOMPARE(f.field.GetFieldText(), GetText(3374));
    f.options.value(4)->setChecked(true);
    // A checked option leaves the selected ids as soon as it is hidden.
    f.field.SetOptionVisible(4, false);
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1, 2}));
    f.field.RemoveOption(2);
    QVERIFY(!f.field.HasOption(2));
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1}));
}

void TestMenuField::keepSelection()
{
    MenuFixture f;
    f.field.SetKeepSelection(true);
    f.field.SetSelection(1, {});
    f.field.SetSelection(0, {}); // refused
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1}));
    f.field.ApplySelection({}); // refused
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1}));
    // Unchecking an option directly is not refused as an empty SetSelection is: the field falls
    // back to every option.
    f.options.value(1)->setChecked(false); // the last one: every option again
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1, 2, 4, 16}));
    f.field.GetNoneEntry()->click();
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1, 2, 4, 16}));
}

void TestMenuField::dirtyAndRevert()
{
    MenuFixture f;
    f.field.SetSelection(5, {});
    f.field.Commit();
    QVERIFY(!f.field.IsDirty());
    f.options.value(2)->setChecked(true);
    QVERIFY(f.field.IsDirty());
    // The committed ids are 1 and 4. Revert does not bring them back: the field stays dirty and
    // counts as default.
    f.field.Revert(); // owners restore with SetSelection
    QVERIFY(f.field.IsDirty());
    QVERIFY(f.field.IsDefault());
}

void TestMenuField::entries()
{
    MenuFixture f;
    f.field.GetNoneEntry()->click();
    QCOMPARE(f.field.GetSelectedIds(), QList<int>());
    QCOMPARE(f.field.GetFieldText(), GetText(3433));
    f.field.GetAllEntry()->click();
    QCOMPARE(f.field.GetSelectedIds(), QList<int>({1, 2, 4, 16}));
    // All options are checked here, so the new text shows at once.
    f.field.SetAllText(QStringLiteral("Every mode"));
    QCOMPARE(f.field.GetFieldText(), QStringLiteral("Every mode"));
    // Checking the field opens the menu; the menu hiding unchecks the field.
    f.field.resize(200, 28);
    f.field.show();
    f.field.setChecked(true);
    QVERIFY(f.field.GetMenu()->isVisible());
    QCOMPARE(f.field.GetMenu()->width(), 200);
    f.field.GetMenu()->hide();
    QVERIFY(!f.field.isChecked());
}

int RunMenuFieldTests(int argc, char** argv)
{
    TestMenuField test;
    return RunTestObject(&test, argc, argv);
}

#include "TestMenuField.moc"
