/*
 * Exercises the combo box from its empty state up to its open pop-up, reading back index,
 * legality, tooltips and geometry. Slots about state use a box without a parent on the stack;
 * those about the pop-up put it in a window that is really shown, and one builds a complete
 * UlvoWindow under a TestDesktopHost. Pop-up checks use the QTRY_ macros, which keep the event
 * loop running until the list has appeared or gone. The slots share no state, and
 * RunComboBoxTests() passes them to the runner.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Window/UlvoWindow.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestGuiComboBox : public QObject
{
    Q_OBJECT
private slots:
    // main() has already called InitGuiTest() by the time this runs, so that function has to
    // tolerate a second call.
    void initTestCase() { InitGuiTest(); }
    void newBoxShowsPlaceholder();
    void openListInAnEditorClosesOnEscape();
    void emptyBoxRevertable();
    void revertAndCommit();
    void emptyPlaceholderLegality();
    void illegalIndexFollowsEnabled();
    void maxTextLength_data();
    void maxTextLength();
    void lookupsSelectFallback();
    void wheelChangesNothing();
    void separatorRow();
    void rowsGetToolTips();
    void popupFloatBar();
    void popupTakesChoicesAfterEnableChanges();
};

void TestGuiComboBox::newBoxShowsPlaceholder()
{
    UlvoComboBox box(nullptr);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.ShownText(), QStringLiteral("--"));
    // An empty selection is legal here because the placeholder "--" is in place;
    // emptyPlaceholderLegality() shows the opposite case.
    QVERIFY(box.IsLegal());
    box.UpdateToolTip();
    QCOMPARE(box.GetCoverToolTip(), QStringLiteral("--"));
    // grab() renders the widget without showing it, which runs the painting code while there is no
    // item to draw.
    const QImage image = box.grab().toImage();
    QVERIFY(!image.isNull());
}

void TestGuiComboBox::emptyBoxRevertable()
{
    UlvoComboBox box(nullptr);
    // With no rows, the default is "no selection": neither the reset nor the revert may move the
    // index to 0.
    box.ResetToDefault();
    QCOMPARE(box.currentIndex(), -1);
    QVERIFY(box.IsDefault());
    box.Revert();
    QCOMPARE(box.currentIndex(), -1);
}

void TestGuiComboBox::revertAndCommit()
{
    UlvoComboBox box(nullptr);
    // The tester is attached before the first row so that it watches every insertion. In Fatal
    // mode an inconsistent model aborts the run at once instead of recording a failure.
    QAbstractItemModelTester tester(box.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    box.AddItem(QStringLiteral("one"), 1);
    box.AddItem(QString(), 9); // empty texts are not added
    box.AddItem(QStringLiteral("two"), 2);
    QCOMPARE(box.count(), 2);
    box.setCurrentIndex(0);
    // No Commit() has happened yet, and index 0 still counts as clean while index 1 is dirty and
    // not the default.
    QVERIFY(!box.IsDirty());
    box.setCurrentIndex(1);
    QVERIFY(box.IsDirty());
    QVERIFY(!box.IsDefault());
    // This moves the revert target to index 1 but leaves the default alone: after going to 0,
    // Revert() returns to 1, while ResetToDefault() still goes to 0.
    box.Commit();
    box.setCurrentIndex(0);
    box.Revert();
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.GetCurrentData().toInt(), 2);
    box.ResetToDefault();
    QCOMPARE(box.currentIndex(), 0);
    // The condition value is the item's text "one", not its data 1.
    QCOMPARE(box.GetConditionValues(), QStringList{QStringLiteral("one")});
}

void TestGuiComboBox::emptyPlaceholderLegality()
{
    UlvoComboBox box(nullptr);
    box.SetPlaceholderText(QString());
    QVERIFY(box.IsPlaceholderChanged());
    box.Validate();
    QVERIFY(!box.IsLegal());
    // Disabling alone lifts the illegal state; no second Validate() is needed.
    box.setEnabled(false);
    QVERIFY(box.IsLegal());
}

void TestGuiComboBox::illegalIndexFollowsEnabled()
{
    UlvoComboBox box(nullptr);
    box.AddItem(QStringLiteral("one"), 1);
    box.AddItem(QStringLiteral("two"), 2);
    // The flag picks the state in which an entry is illegal. Index 1 ("two") is refused while the
    // box is enabled, and the value 1, which belongs to "one" at index 0, while it is disabled.
    // That is why the last step, index 0 on a disabled box, ends up illegal.
    box.AddIllegalIndex(1, false);
    box.AddIllegalValue(1, true);
    QSignalSpy spy(&box, &UlvoComboBox::SigValidated);
    box.setCurrentIndex(1);
    QVERIFY(!box.IsLegal());
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).toBool(), true);
    box.setEnabled(false);
    QVERIFY(box.IsLegal());
    box.setEnabled(true);
    QVERIFY(!box.IsLegal());
    box.setCurrentIndex(0);
    box.setEnabled(false);
    QVERIFY(!box.IsLegal());
}

void TestGuiComboBox::maxTextLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("legal");
    // The two rows sit on either side of the limit of 10 set below: 11 characters are too many,
    // exactly 10 are still legal.
    QTest::newRow("eleven characters") << "abcdefghijk" << false;
    QTest::newRow("exactly ten") << "abcdefghij" << true;
}

void TestGuiComboBox::maxTextLength()
{
    QFETCH(QString, text);
    QFETCH(bool, legal);
    UlvoComboBox box(nullptr);
    box.AddItem(text, 1);
    box.SetMaxTextLength(10);
    box.setCurrentIndex(0);
    box.Validate();
    QCOMPARE(box.IsLegal(), legal);
    // A refused text has to come with an explanation in the tooltip; only its presence is checked,
    // as the wording can depend on the language.
    if (!legal)
        QVERIFY(!box.GetCoverToolTip().isEmpty());
}

void TestGuiComboBox::lookupsSelectFallback()
{
    UlvoComboBox box(nullptr);
    box.AddItem(QStringLiteral("one"), 1);
    // Its data is a string while the first item's is a number, so the lookups by number and by
    // string each have to cope with a row of the other type.
    box.AddItem(QStringLiteral("two"), QStringLiteral("b"));
    // The lookups return the index they select, and the second argument is the index used when
    // nothing matches: data 1 is found at 0, while data 5 is missing and gives the fallback -1.
    QCOMPARE(box.SetCurrentByData(1, -1), 0);
    QCOMPARE(box.SetCurrentByData(5, -1), -1);
    QCOMPARE(box.SetCurrentByStringData(QStringLiteral("b"), 0), 1);
    // The text comparison respects case, so "TWO" misses "two" and the fallback 0 is selected.
    QCOMPARE(box.SetCurrentByText(QStringLiteral("TWO"), 0), 0);
    QCOMPARE(box.SetCurrentByPredicate([](QComboBox* c, int i) { return c->itemText(i) == QLatin1String("two"); }, 0),
             1);
    box.ClearSelection();
    // It selects only when nothing is selected yet. The first call therefore picks index 1 and
    // returns true, and the second finds a selection and returns false.
    QVERIFY(box.SelectIfNone(1));
    QVERIFY(!box.SelectIfNone(0));
    box.SetItemTextByData(QStringLiteral("zwei"), QStringLiteral("b"));
    QCOMPARE(box.itemText(1), QStringLiteral("zwei"));
}

void TestGuiComboBox::wheelChangesNothing()
{
    UlvoComboBox box(nullptr);
    box.AddItem(QStringLiteral("one"), 1);
    box.AddItem(QStringLiteral("two"), 2);
    box.setCurrentIndex(0);
    box.show();
    // An angle delta of -120 is one wheel notch downwards, which would move a plain QComboBox from
    // index 0 to 1.
    QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&box, &wheel);
    QCOMPARE(box.currentIndex(), 0);
    // The event must stay unaccepted so that Qt can pass it on to a parent, such as a scroll area
    // around the box.
    QVERIFY(!wheel.isAccepted());
}

void TestGuiComboBox::separatorRow()
{
    UlvoComboBox box(nullptr);
    box.AddItem(QStringLiteral("one"), 1);
    // The separator takes a row of its own, so the model holds "one" at 0, the separator at 1 and
    // "two" at 2.
    box.insertSeparator(1);
    box.AddItem(QStringLiteral("two"), 2);
    QStyleOptionViewItem option;
    // The option offers a height of 32, but the separator row must ask for its own 13.
    option.rect = QRect(0, 0, 100, 32);
    const QSize size = box.itemDelegate()->sizeHint(option, box.model()->index(1, 0));
    QCOMPARE(size.height(), 13);
    QImage image(100, 13, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    option.rect = QRect(0, 0, 100, 13);
    box.itemDelegate()->paint(&painter, option, box.model()->index(1, 0));
    // Painting has to end before the pixels are read back from the image.
    painter.end();
    // Row 6 is the middle of the 13 pixel rows 0 to 12. The line is grey at x 50 but the
    // background is untouched at x 5, so it does not reach the left edge.
    QCOMPARE(QColor(image.pixel(50, 6)), QColor("#D4D4D4"));
    QCOMPARE(QColor(image.pixel(5, 6)), QColor(Qt::white));
}

void TestGuiComboBox::rowsGetToolTips()
{
    UlvoComboBox box(nullptr);
    box.AddItem(QStringLiteral("a long item"), 1);
    QCOMPARE(box.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("a long item"));
}

void TestGuiComboBox::popupFloatBar()
{
    QWidget window;
    window.resize(400, 300);
    auto* box = new UlvoComboBox(&window);
    box->setGeometry(10, 10, 200, 28);
    box->setMaxVisibleItems(5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemView* view = box->view();
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY(bar->findChild<UlvoFloatScrollBar*>());
    QCOMPARE(bar->parentWidget(), view);
    // Qt's own policy is switched off, yet the bar is expected to appear later, so its visibility
    // cannot come from the policy.
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Few rows: nothing to scroll, no bar.
    for (int i = 0; i < 3; ++i)
        box->AddItem(QStringLiteral("item %1").arg(i), i);
    box->showPopup();
    QTRY_VERIFY(view->isVisible());
    QVERIFY(!bar->isVisible());
    box->hidePopup();

    // More rows than the pop-up shows: the bar floats at the right edge, and the
    // viewport leaves it room.
    for (int i = 3; i < 30; ++i)
        box->AddItem(QStringLiteral("item %1").arg(i), i);
    box->showPopup();
    QTRY_VERIFY(view->isVisible());
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->width(), 10);
    // The bar ends 2 pixels short of the view's right edge. In a view 200 wide it starts at x 188
    // and covers 10 pixels, and the viewport is 190 wide.
    QCOMPARE(bar->x(), view->width() - 2 - 10);
    QCOMPARE(bar->y(), 5);
    QCOMPARE(view->viewport()->width(), view->width() - 10);
    box->hidePopup();
}

// The hidden pop-up keeps out of the enable changes of the box and the panels around it; once
// open it takes a choice, however it was closed the time before.
void TestGuiComboBox::popupTakesChoicesAfterEnableChanges()
{
    QWidget window;
    window.resize(400, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 400, 300);
    auto* box = new UlvoComboBox(panel);
    box->setGeometry(10, 10, 200, 28);
    for (int i = 0; i < 5; ++i)
        box->AddItem(QStringLiteral("item %1").arg(i), i);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // In Qt, disabling a parent also disables its children, so the box gets one enable change
    // through the panel and then one of its own, both before the list has ever been opened.
    panel->setEnabled(false);
    panel->setEnabled(true);
    box->setEnabled(false);
    box->setEnabled(true);
    QAbstractItemView* view = box->view();
    // Opens the list, clicks the middle of the row and waits for the list to close. A failed check
    // inside returns from this lambda only, not from the test slot.
    const auto choose = [&](int row) {
        box->showPopup();
        QTRY_VERIFY(view->isVisible());
        QVERIFY(view->isEnabled());
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(box->currentIndex(), row);
    };
    choose(3);
    box->showPopup();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    // Escape is the other way to close the list and must leave row 3 selected. The choice of row 1
    // after it proves that the list still reacts after this kind of closing and another enable
    // change.
    QCOMPARE(box->currentIndex(), 3);
    panel->setEnabled(false);
    panel->setEnabled(true);
    choose(1);
}

// Escape on an editor's open list of choices closes the list and nothing more: the key, as
// a user's comes, reaches the list through the window, and the editor neither cancels nor
// closes.
void TestGuiComboBox::openListInAnEditorClosesOnEscape()
{
    TestDesktopHost host;
    auto* window = new UlvoWindow(Json::Value());
    auto* box = new UlvoComboBox(window->GetContentWidget());
    box->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    window->AddContentWidget(box);
    window->AddRight(BOTTOM_BAR_CANCEL);
    window->AddRight(BOTTOM_BAR_OK);
    // The two spies cover both ways a key could leak out of the list: as a click on the cancel
    // button and as a request to close the window.
    QSignalSpy cancels(window->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked);
    QSignalSpy closes(window, &UlvoBaseWindow::SigCloseClicked);
    window->resize(400, 300);
    window->show();
    QApplication::setActiveWindow(host.m_pMain);
    box->setFocus();
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QWidget* target = QApplication::activePopupWidget();
    // activePopupWidget() returns null when no pop-up is open, so this check has to stand before
    // the pointer is used.
    QVERIFY(target);
    QTest::keyClick(target->window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(cancels.count(), 0);
    QCOMPARE(closes.count(), 0);
    QVERIFY(window->isVisible());
    // The window is deleted while the host, declared first, still exists.
    delete window;
}

int RunComboBoxTests(int argc, char** argv)
{
    TestGuiComboBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestGuiComboBox.moc"
