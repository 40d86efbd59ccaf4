/*
 * Drives a drop-down box with grouped rows by synthetic presses and keys, and checks what its
 * pop-up list, its button and its model hold afterwards. TreeFixture sets up a window with one
 * box, and its helpers feed presses to OnQEvent() and rows to OnActivated(). A typical test adds
 * rows, opens the list with SlotPressed(), acts on it and reads the result back from the box,
 * GetList() or GetButton(). Row numbers shift when a group is collapsed, because its hidden rows
 * leave the list until it is expanded.
 */
#include "UlvoTestRunner.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A window of 400 x 400 holding the box; the pop-up lives in the window.
struct TreeFixture
{
    // The window is the parent of the box and deletes it, so the raw pointer needs no cleanup. The
    // expected pop-up positions in popupPlacement_data() rest on the sizes set here.
    TreeFixture()
    {
        window.resize(400, 400);
        box = new UlvoTreeComboBox(&window, &window);
        box->SetFixedWidth(200);
        box->move(20, 20);
        window.show();
    }
    // Calls OnQEvent() directly, as no event filter is installed here. The local position stays at
    // (0, 0), so the target and the global position alone say where the press fell. Without a
    // target it counts as a press on the window.
    void Press(const QPoint& global, QObject* target = nullptr)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        box->OnQEvent(target ? target : &window, &press);
    }
    void ClickRow(int row) { box->OnActivated(box->GetList()->model()->index(row, 0)); }
    QPoint RowCentre(int row) const
    {
        // visualItemRect() is in viewport coordinates, so the mapping has to start at the viewport
        // and not at the list, whose frame would shift it.
        QListWidget* list = box->GetList();
        return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (int row = 0; row < box->Count(); ++row)
            texts << box->ItemText(row).trimmed();
        return texts;
    }
    QWidget window;
    UlvoTreeComboBox* box;
};
// A window that acts on Escape itself, as the live view leaves full screen with it.
class EscapeWindow : public QWidget
{
public:
    // Counts the Escape presses that no child used up, since Qt passes an ignored key event on to
    // the parent widget.
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        QWidget::keyPressEvent(event);
    }
};
} // namespace

class TestTreeComboBox : public QObject
{
    Q_OBJECT
private slots:
    void popupHeight();
    void popupShowsEveryRowItCounts_data();
    void popupShowsEveryRowItCounts();
    void popupPlacement_data();
    void popupPlacement();
    void groupsAndSeparatorsNotChosen();
    void collapseAndExpand();
    void placeholderAndToolTips();
    void defaultsAndRevert();
    void buttonText();
    void findData();
    void listUnderModelTester();
    void escapeClosesOpenList();
};

void TestTreeComboBox::escapeClosesOpenList()
{
    EscapeWindow window;
    window.resize(400, 400);
    auto* field = new QLineEdit(&window);
    field->move(20, 200);
    auto* box = new UlvoTreeComboBox(&window, &window);
    box->SetFixedWidth(200);
    box->move(20, 20);
    for (int i = 0; i < 3; ++i)
        box->AddItem(QStringLiteral("layout %1").arg(i), i, true, true);
    window.show();
    QApplication::setActiveWindow(&window);
    // The key clicks below go to the focus widget, and there is one only while the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // SlotPressed() is called without a real click, so the button is checked by hand. Otherwise
    // the later test that it is unchecked would prove nothing.
    box->GetButton()->setChecked(true);
    box->SlotPressed();
    QVERIFY(box->IsPopupVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!box->IsPopupVisible());
    QVERIFY(!box->GetButton()->isChecked());
    QCOMPARE(window.escapes, 0);

    // The next press on the box opens the list again instead of only closing it.
    box->SlotPressed();
    QVERIFY(box->IsPopupVisible());
    box->HidePopup();

    // With the list closed, Escape is the window's again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(window.escapes, 1);
}

void TestTreeComboBox::popupHeight()
{
    TreeFixture f;
    for (int i = 0; i < 11; ++i) {
        f.box->AddItem(QStringLiteral("cam %1").arg(i), i, true, true);
        if (i == 3 || i == 7)
            f.box->AddSeparator();
    }
    f.box->SlotPressed();
    QVERIFY(f.box->IsPopupVisible());
    // Two separators of 11 pixels, ten rows of 28 and 10 extra pixels make 312. The eleventh row
    // is over the default limit of ten and adds no height.
    QCOMPARE(f.box->GetList()->height(), 2 * 11 + 10 * 28 + 10);
    // The open list shrinks at once, to 22 + 84 + 10 = 116 pixels; both separators still count in
    // full.
    f.box->SetMaxVisibleItems(3);
    QCOMPARE(f.box->GetList()->height(), 2 * 11 + 3 * 28 + 10);
}

void TestTreeComboBox::popupShowsEveryRowItCounts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("separator");
    QTest::newRow("four layouts") << 4 << false;
    QTest::newRow("four rows around a separator") << 4 << true;
}

void TestTreeComboBox::popupShowsEveryRowItCounts()
{
    // The pop-up is as high as its rows: each one whole, none hidden under a scroll bar.
    QFETCH(int, rows);
    QFETCH(bool, separator);
    TreeFixture f;
    for (int i = 0; i < rows; ++i) {
        f.box->AddItem(QStringLiteral("layout %1").arg(i), i, true, true);
        if (separator && i == 0)
            f.box->AddSeparator();
    }
    f.box->SlotPressed();
    QListWidget* list = f.box->GetList();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Pending layout work has to be done before the scroll bar and the row rectangles are read.
    QCoreApplication::processEvents();
    QVERIFY(!list->verticalScrollBar()->isVisible());
    const QListWidgetItem* last = list->item(list->count() - 1);
    // bottom() is the last pixel inside the row, so the strict comparison still accepts a row that
    // ends exactly at the edge of the viewport.
    QVERIFY(list->visualItemRect(last).bottom() < list->viewport()->height());
    QCOMPARE(list->visualItemRect(list->item(0)).height(), 28);
}

void TestTreeComboBox::popupPlacement_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("popup");
    // The box is 28 high and the gap is 2, so the list starts at y = 20 + 28 + 2 = 50.
    QTest::newRow("below the box") << QPoint(20, 20) << QPoint(20, 50);
    // Three rows need 3 * 28 + 10 = 94 pixels. From y = 380 they would reach 474 in a window 400
    // high, so the list goes above the box, to 350 - 2 - 94 = 254.
    QTest::newRow("near the bottom: upwards") << QPoint(20, 350) << QPoint(20, 350 - 2 - (3 * 28 + 10));
    // 300 + 200 passes the right edge by 100 pixels, so x drops from 300 to 200.
    QTest::newRow("near the right edge: shifted left") << QPoint(300, 20) << QPoint(200, 50);
}

void TestTreeComboBox::popupPlacement()
{
    QFETCH(QPoint, at);
    QFETCH(QPoint, popup);
    TreeFixture f;
    for (int i = 0; i < 3; ++i)
        f.box->AddItem(QStringLiteral("cam %1").arg(i), i, true, true);
    f.box->move(at);
    f.box->SlotPressed();
    QCOMPARE(f.box->GetList()->pos(), popup);
}

void TestTreeComboBox::groupsAndSeparatorsNotChosen()
{
    TreeFixture f;
    f.box->SetTreeStyle(true, false);
    // False as the third argument makes a group heading, false as the fourth a disabled row.
    f.box->AddItem(QStringLiteral("Lobby"), QVariant(), false, true);
    f.box->AddItem(QStringLiteral("cam1"), 1, true, true);
    f.box->AddSeparator();
    f.box->AddItem(QStringLiteral("off"), 2, true, false);
    // The indent is two spaces here and four in collapseAndExpand(), where the second style flag
    // is on.
    QCOMPARE(f.box->ItemText(1), QStringLiteral("  cam1"));
    QSignalSpy active(f.box, &UlvoTreeComboBox::SigActive);
    f.ClickRow(0);
    f.ClickRow(2);
    f.ClickRow(3);
    QVERIFY(active.isEmpty());
    f.ClickRow(1);
    QCOMPARE(active.size(), 1);
    // 1 is both the row and the data of cam1, so this check does not tell which of the two the
    // signal carries.
    QCOMPARE(active.first().at(0).toInt(), 1);
}

void TestTreeComboBox::collapseAndExpand()
{
    TreeFixture f;
    f.box->SetTreeStyle(true, true);
    f.box->AddItem(QStringLiteral("Lobby"), QVariant(), false, true);
    f.box->AddItem(QStringLiteral("cam1"), 1, true, true);
    f.box->AddItem(QStringLiteral("cam2"), 2, true, true);
    f.box->AddItem(QStringLiteral("off"), 3, true, false);
    f.box->AddItem(QStringLiteral("cam4"), 4, true, true);
    QCOMPARE(f.box->ItemText(1), QStringLiteral("    cam1"));
    f.box->SlotPressed();
    f.Press(f.RowCentre(0), f.box->GetList()->viewport());
    // Collapsing stops at the disabled row.
    QCOMPARE(f.Texts(), QStringList({"Lobby", "off", "cam4"}));
    // The heading itself remembers that it is collapsed. cam1 and cam2 have left the list, so
    // Count() is 3 instead of 5.
    QVERIFY(f.box->GetList()->item(0)->data(UlvoTreeComboBox::CollapsedRole).toBool());
    f.Press(f.RowCentre(0), f.box->GetList()->viewport());
    QCOMPARE(f.Texts(), QStringList({"Lobby", "cam1", "cam2", "off", "cam4"}));
    // A press outside closes the pop-up; a press on the button itself is left to it.
    f.Press(f.box->GetButton()->mapToGlobal(QPoint(5, 5)), f.box->GetButton());
    QVERIFY(f.box->IsPopupVisible());
    f.Press(f.window.mapToGlobal(QPoint(390, 390)));
    QVERIFY(!f.box->IsPopupVisible());
    // Collapsed rows belong to the box: clearing deletes them too.
    f.box->SlotPressed();
    f.Press(f.RowCentre(0), f.box->GetList()->viewport());
    f.box->Clear();
    QCOMPARE(f.box->Count(), 0);
}

void TestTreeComboBox::placeholderAndToolTips()
{
    TreeFixture f;
    f.box->AddItem(QStringLiteral("cam1"), 1, true, true);
    f.box->SetPlaceholderText(QStringLiteral("--"));
    f.box->ClearSelection();
    QCOMPARE(f.box->GetButton()->text(), QStringLiteral("--"));
    QCOMPARE(f.box->CurrentIndex(), -1);
    f.box->setEnabled(false);
    // A disabled box shows no tool tip, and enabling it brings the button text back as the tip.
    QCOMPARE(f.box->GetButton()->toolTip(), QString());
    f.box->setEnabled(true);
    QCOMPARE(f.box->GetButton()->toolTip(), QStringLiteral("--"));
}

void TestTreeComboBox::defaultsAndRevert()
{
    TreeFixture f;
    f.box->SetTreeStyle(true, false);
    f.box->AddItem(QStringLiteral("Group"), QVariant(), false, true);
    f.box->AddItem(QStringLiteral("a"), 1, true, true);
    f.box->AddItem(QStringLiteral("b"), 2, true, true);
    // Row 0 is a heading, so the first row that can be chosen is the default.
    QCOMPARE(f.box->GetDefaultRow(), 1);
    f.box->ResetToDefault();
    QVERIFY(f.box->IsDefault());
    f.box->SetNeverDefault(true);
    QVERIFY(!f.box->IsDefault());
    QSignalSpy active(f.box, &UlvoTreeComboBox::SigActive);
    // The silent change sends no SigActive but still makes the box dirty, measured against row 1,
    // where ResetToDefault() left it. Revert() goes back there and does send the signal.
    f.box->SetCurrentIndex(2, true); // silent
    QVERIFY(active.isEmpty());
    QVERIFY(f.box->IsDirty());
    f.box->Revert();
    QCOMPARE(f.box->CurrentIndex(), 1);
    QCOMPARE(active.size(), 1);
    QVERIFY(!f.box->IsDirty());
    f.box->SetCurrentIndex(9, false); // no such row: nothing
    QCOMPARE(f.box->CurrentIndex(), -1);
    QCOMPARE(active.size(), 1);
    // A missing row gives -1 and not an invalid QVariant, so real data of -1 could not be told
    // apart from it.
    QCOMPARE(f.box->ItemData(9), QVariant(-1));
}

void TestTreeComboBox::buttonText()
{
    TreeFixture f;
    const QString longText = QStringLiteral("A camera name that is far wider than the box can show at once");
    f.box->AddItem(QStringLiteral("  Gate  "), 1, true, true);
    f.box->AddItem(longText, 2, true, true);
    f.box->SetCurrentIndex(0, false);
    QCOMPARE(f.box->GetButton()->text(), QStringLiteral("Gate"));
    QCOMPARE(f.box->CurrentText(), QStringLiteral("Gate"));
    QCOMPARE(f.box->GetConditionValues(), QStringList{"Gate"});
    f.box->SetCurrentIndex(1, false);
    QVERIFY(f.box->GetButton()->text() != longText);
    // 0x2026 is the ellipsis. The text is shortened on the button alone; CurrentText() still
    // returns it whole.
    QVERIFY(f.box->GetButton()->text().endsWith(QChar(0x2026)));
    QCOMPARE(f.box->CurrentText(), longText);
}

void TestTreeComboBox::findData()
{
    TreeFixture f;
    QCOMPARE(f.box->FindData(1), -1);
    f.box->AddItem(QStringLiteral("a"), 1, true, true);
    // Number and text data can stand in one box, and the search has to find either kind.
    f.box->AddItem(QStringLiteral("b"), QStringLiteral("two"), true, true);
    QCOMPARE(f.box->FindData(QStringLiteral("two")), 1);
    QCOMPARE(f.box->FindData(7), -1);
    f.box->SelectByData(QStringLiteral("two"), false);
    QCOMPARE(f.box->CurrentIndex(), 1);
}

void TestTreeComboBox::listUnderModelTester()
{
    TreeFixture f;
    // The tester has to be attached before the changes, as it checks the model on its signals.
    // Fatal ends the run at the first rule the model breaks.
    QAbstractItemModelTester tester(f.box->GetList()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.box->SetTreeStyle(true, true);
    f.box->AddItem(QStringLiteral("G"), QVariant(), false, true);
    for (int i = 0; i < 5; ++i)
        f.box->AddItem(QStringLiteral("c%1").arg(i), i, true, true);
    f.box->AddSeparator();
    f.box->SlotPressed();
    f.Press(f.RowCentre(0), f.box->GetList()->viewport());
    f.Press(f.RowCentre(0), f.box->GetList()->viewport());
    // The second press has opened the group again, so row 2 is c1 here, after G and c0.
    f.box->RemoveItem(2);
    f.box->SetItemText(1, QStringLiteral("renamed"));
    f.box->Clear();
    QCOMPARE(f.box->GetSeparatorCount(), 0);
}

int RunTreeComboBoxTests(int argc, char** argv)
{
    TestTreeComboBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTreeComboBox.moc"
