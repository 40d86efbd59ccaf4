/*
 * Tests the filter pop-up from its entries to the conditions they yield, and the ways it opens and
 * closes. A test builds a Filter, adds fields with AddFilterItem, edits them and applies; applying
 * takes a snapshot of the conditions, which GetAppliedConditions returns and UpdateConditionBar
 * turns into buttons. Until then edits live in the fields, and Cancel takes them back. Closing a
 * condition button runs the other way: it resets the entry and applies the change. Most tests
 * switch the animation off, so that closing hides the pop-up at once.
 */
#include "UlvoTestRunner.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Field/UlvoFilterWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"
#include "lib/Text/TextLookup.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeLine>
#include <QtTest>
#include <memory>

namespace {
// A field with a pop-up of its own outside the filter pop-up, as an open combo list.
class PopupField : public QWidget, public UlvoRevertable, public UlvoUnderMouse
{
public:
    // The pop-up's parent is the widget passed in, not this field, so a press on it lies outside
    // both the field and the filter pop-up. IsUnderMouse is the one link between them. The parent
    // owns and deletes it.
    explicit PopupField(QWidget* popupParent) : m_popup(new QWidget(popupParent))
    {
        m_popup->setGeometry(900, 600, 100, 80);
    }
    // The point is in screen coordinates and is mapped into the pop-up before the test against its
    // rectangle. A hidden widget keeps its geometry, so without the visibility check a closed
    // pop-up would still claim presses at its old place.
    bool IsUnderMouse(const QPoint& globalPos) override
    {
        return m_popup->isVisible() && m_popup->rect().contains(m_popup->mapFromGlobal(globalPos));
    }
    // The field holds no value: it is default and never dirty, so it can't affect the outcome of a
    // test about presses.
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return false; }
    bool IsDefault() override { return true; }
    void Commit() override {}
    QWidget* m_popup;
};

// A list window's filter: a button in the window, a pop-up beside it.
struct Filter
{
    // The button and the pop-up are both children of the host's area, which deletes them, so the
    // raw pointers below need no delete. The button is placed before the pop-up is tied to it, and
    // the placement test relies on its x of 600.
    explicit Filter(bool animated)
    {
        button = new UlvoFilterButton(host.m_pArea);
        button->move(600, 40);
        button->show();
        popup = new UlvoFilterWidget(host.m_pArea, animated);
        popup->SetFilterButton(button);
    }
    // Announces a left press through the host's relay, which is how the pop-up hears of presses
    // anywhere on the desktop. The target itself receives no event. The event carries the screen
    // position as well, which a field's IsUnderMouse needs.
    void Press(QWidget* target, const QPoint& local)
    {
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          {});
        emit host.m_pRelay->SigQEvent(target, &press);
    }
    TestDesktopHost host;
    UlvoFilterButton* button;
    UlvoFilterWidget* popup;
};

// Turns each applied condition into one string such as "name=a,b", so a test can compare names,
// values and order in a single check.
QStringList Names(const QList<UlvoFilterWidget::AppliedCondition>& conditions)
{
    QStringList names;
    for (const auto& c : conditions)
        names << c.second.GetVarName() + "=" + c.second.GetConditionValues().join(",");
    return names;
}
} // namespace

class TestFilterWidget : public QObject
{
    Q_OBJECT
private slots:
    void columnsCreatedUpToIndex();
    void entryYieldsCondition_data();
    void entryYieldsCondition();
    void conditionIsSnapshot();
    void onlyWhenEnabled();
    void comboValidityDrivesCheckBox();
    void illegalLineEditBlocksOk_data();
    void illegalLineEditBlocksOk();
    void cancelRevertsEdits();
    void closingConditionButtonResetsEntry();
    void noneDeviceCondition_data();
    void noneDeviceCondition();
    void pressInsideFieldPopupKeepsOpen();
    void placedUnderButton();
    void animationShrinksToStripThenHides();
    void pressDuringClosingDoesNotReopen();
    void deletedWithItsButton();
    void searchBoxes();
    void searchBoxKeepsItsHeightUnderTheStyleSheet();
};

// Asking for column 2 also creates columns 0 and 1, which stay empty, so an index can be used
// before the lower ones have entries.
void TestFilterWidget::columnsCreatedUpToIndex()
{
    Filter f(false);
    auto* edit = new UlvoLineEdit(nullptr);
    f.popup->AddFilterItem(2, 3377, edit, false, 0);
    QCOMPARE(f.popup->GetColumnCount(), 3);
    QCOMPARE(f.popup->GetColumn(0)->count(), 0);
    QCOMPARE(f.popup->GetColumn(1)->count(), 0);
    // caption, field, trailing stretch
    QCOMPARE(f.popup->GetColumn(2)->count(), 3);
    QCOMPARE(edit->GetVarName(), GetText(3377));
    f.popup->AddFilterItem(2, 2803, new UlvoLineEdit(nullptr), false, 1);
    // + spacing 12, caption, field, stretch
    QCOMPARE(f.popup->GetColumn(2)->count(), 7);
    // The second entry adds four items to the three already there, so its field is item 5 and the
    // trailing stretch item 6. The last argument, 1, became the field's stretch; the trailing item
    // then gets 0, which leaves the spare height to the field.
    QCOMPARE(f.popup->GetColumn(2)->stretch(6), 0);
    QCOMPARE(f.popup->GetColumn(2)->stretch(5), 1);
}

// Two rules are covered. An entry with a plain label yields a condition when its field differs
// from the default. An entry with a check box goes by the box alone: checked, it yields even at
// the default value, and unchecked it yields nothing whatever the field holds.
void TestFilterWidget::entryYieldsCondition_data()
{
    QTest::addColumn<bool>("withCheckBox");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yields");
    QTest::newRow("label, field at default") << false << false << QString() << false;
    QTest::newRow("label, field set") << false << false << "north" << true;
    QTest::newRow("unchecked box, field set") << true << false << "north" << false;
    QTest::newRow("checked box, field at default") << true << true << QString() << true;
    QTest::newRow("checked box, field set") << true << true << "north" << true;
}

void TestFilterWidget::entryYieldsCondition()
{
    QFETCH(bool, withCheckBox);
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(bool, yields);
    Filter f(false);
    auto* edit = new UlvoLineEdit(nullptr);
    f.popup->AddFilterItem(0, 3377, edit, withCheckBox, 0);
    // A label entry has no check box, so the pointer is null and the block is skipped. With a box,
    // the entry starts unchecked and its field disabled, and the two then change together.
    if (UlvoCheckBox* box = f.popup->GetItemCheckBox(edit)) {
        QVERIFY(!edit->isEnabled());
        box->setChecked(checked);
        QCOMPARE(edit->isEnabled(), checked);
    }
    // setText works on a disabled edit too, which is how the row with the unchecked box gets its
    // text.
    edit->setText(text);
    QSignalSpy changed(f.popup, &UlvoFilterWidget::SigFilterChanged);
    f.popup->ShowFilter();
    f.popup->SlotApply();
    // Applying announces a change once, even when no entry yields a condition.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!f.popup->isVisible());
    QCOMPARE(f.popup->IsFilterSet(), yields);
    // For a checked box with an empty field the expected string ends in "=", a condition whose
    // value is empty, which is not the same as having no condition.
    QCOMPARE(Names(f.popup->GetAppliedConditions()), yields ? QStringList{GetText(3377) + "=" + text} : QStringList{});
}

void TestFilterWidget::conditionIsSnapshot()
{
    Filter f(false);
    auto* edit = new UlvoLineEdit(nullptr);
    f.popup->AddFilterItem(0, 3377, edit, false, 0);
    edit->setText(QStringLiteral("gate"));
    f.popup->SlotApply();
    // Edited after the apply and not applied again. The applied conditions, and the bar built from
    // them, must still say "gate", so they can't be reading the live field.
    edit->setText(QStringLiteral("lobby"));
    QCOMPARE(Names(f.popup->GetAppliedConditions()), QStringList{GetText(3377) + "=gate"});
    UlvoConditionBar bar(nullptr);
    f.popup->UpdateConditionBar(&bar);
    QCOMPARE(bar.GetConditionButtons().size(), 1);
    auto* button = qobject_cast<UlvoKeyMultiConditionButton*>(bar.GetConditionButtons().first());
    QVERIFY(button);
    QCOMPARE(button->GetKeys(), QStringList{QStringLiteral("gate")});
}

void TestFilterWidget::onlyWhenEnabled()
{
    Filter f(false);
    auto* edit = new UlvoLineEdit(nullptr);
    f.popup->AddFilterItem(0, 3377, edit, false, 0);
    // With this set, a disabled field yields nothing although its text differs from the default.
    // The text isn't lost: enabling the field and applying again brings the condition back.
    f.popup->SetConditionOnlyWhenEnabled(edit, true);
    edit->setText(QStringLiteral("gate"));
    edit->setEnabled(false);
    f.popup->SlotApply();
    QVERIFY(f.popup->GetAppliedConditions().isEmpty());
    edit->setEnabled(true);
    f.popup->SlotApply();
    QCOMPARE(f.popup->GetAppliedConditions().size(), 1);
}

void TestFilterWidget::comboValidityDrivesCheckBox()
{
    Filter f(false);
    auto* combo = new UlvoComboBox(nullptr);
    f.popup->AddFilterItem(0, 3377, combo, true, 0);
    UlvoCheckBox* box = f.popup->GetItemCheckBox(combo);
    QVERIFY(box);
    // The signal is emitted by hand, so the test doesn't depend on what makes a combo box valid.
    // An invalid combo disables its check box, so the user can't switch on an entry that has no
    // usable value.
    emit combo->SigValidated(false);
    QVERIFY(!box->isEnabled());
    emit combo->SigValidated(true);
    QVERIFY(box->isEnabled());
    // The sync puts the boxes back in step with fields enabled elsewhere.
    combo->setEnabled(true);
    f.popup->SyncCheckBoxesToFields();
    QVERIFY(box->isChecked());
}

// The required edit is left empty, which is illegal for it. It counts against OK while it is
// enabled; disabled, it is ignored.
void TestFilterWidget::illegalLineEditBlocksOk_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("applied");
    QTest::newRow("enabled illegal edit blocks") << true << false;
    QTest::newRow("disabled illegal edit does not") << false << true;
}

void TestFilterWidget::illegalLineEditBlocksOk()
{
    QFETCH(bool, enabled);
    QFETCH(bool, applied);
    Filter f(false);
    auto* name = new UlvoLineEdit(nullptr);
    auto* required = new UlvoLineEdit(nullptr, 0, false); // blank not allowed
    f.popup->AddFilterItem(0, 3377, name, false, 0);
    f.popup->AddFilterItem(1, 2803, required, false, 0);
    required->setEnabled(enabled);
    name->setText(QStringLiteral("gate"));
    f.popup->ShowFilter();
    QSignalSpy changed(f.popup, &UlvoFilterWidget::SigFilterChanged);
    f.popup->GetOkButton()->click();
    // One illegal field holds back the whole filter, even the valid "gate" in another column: no
    // signal, the pop-up stays open, the name edit stays dirty and nothing is applied. When OK
    // goes through, all four are the other way round.
    QCOMPARE(changed.count(), applied ? 1 : 0);
    QCOMPARE(f.popup->isVisible(), !applied);
    QCOMPARE(name->IsDirty(), !applied);
    QCOMPARE(f.popup->GetAppliedConditions().isEmpty(), !applied);
}

void TestFilterWidget::cancelRevertsEdits()
{
    Filter f(false);
    auto* edit = new UlvoLineEdit(nullptr);
    f.popup->AddFilterItem(0, 3377, edit, true, 0);
    // Opened with the button, not ShowFilter, so that its checked state is tested as well: on
    // while the pop-up is open, off once it closes.
    f.button->click();
    QVERIFY(f.popup->isVisible());
    QVERIFY(f.button->isChecked());
    f.popup->GetItemCheckBox(edit)->setChecked(true);
    edit->setText(QStringLiteral("gate"));
    f.popup->GetCancelButton()->click();
    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.button->isChecked());
    // Cancel restores the check box as well as the text, and the field is disabled again along
    // with its box. Restoring just the text would leave an entry switched on that the user had
    // cancelled.
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!f.popup->GetItemCheckBox(edit)->isChecked());
    QVERIFY(!edit->isEnabled());
    QVERIFY(!f.popup->IsDirty());
}

void TestFilterWidget::closingConditionButtonResetsEntry()
{
    Filter f(false);
    auto* first = new UlvoLineEdit(nullptr);
    auto* second = new UlvoLineEdit(nullptr);
    // One entry of each kind is used because they are cleared differently: the entry with a box is
    // unchecked, while the label entry, having no box, has its field emptied.
    f.popup->AddFilterItem(0, 3377, first, true, 0);
    f.popup->AddFilterItem(0, 2803, second, false, 0);
    f.popup->GetItemCheckBox(first)->setChecked(true);
    first->setText(QStringLiteral("gate"));
    second->setText(QStringLiteral("lobby"));
    f.popup->SlotApply();
    UlvoConditionBar bar(nullptr);
    f.popup->UpdateConditionBar(&bar);
    QCOMPARE(bar.GetConditionButtons().size(), 2);

    QSignalSpy changed(f.popup, &UlvoFilterWidget::SigFilterChanged);
    // The bar's buttons are in the order of the entries, so the first belongs to the entry with
    // the check box. Once it is closed, the first button is the one of the label entry.
    bar.GetConditionButtons().first()->OnCloseButtonPressed();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!f.popup->GetItemCheckBox(first)->isChecked());
    QVERIFY(!first->isEnabled());
    QCOMPARE(Names(f.popup->GetAppliedConditions()), QStringList{GetText(2803) + "=lobby"});
    // The bar isn't updated again by the test, so the closed button has to leave the bar by
    // itself.
    QCOMPARE(bar.GetConditionButtons().size(), 1);

    // A label entry resets its field.
    bar.GetConditionButtons().first()->OnCloseButtonPressed();
    QCOMPARE(changed.count(), 2);
    QVERIFY(second->text().isEmpty());
    QVERIFY(f.popup->GetAppliedConditions().isEmpty());

    // An unknown button still announces a change.
    UlvoConditionButton stranger(nullptr);
    // This button was never made from an entry, so there is nothing to reset, but the signal must
    // still go out.
    f.popup->SlotConditionRemoved(&stranger);
    QCOMPARE(changed.count(), 3);
}

void TestFilterWidget::noneDeviceCondition_data()
{
    QTest::addColumn<bool>("irrelevant");
    QTest::newRow("none device as irrelevant") << true;
    QTest::newRow("plain none value") << false;
}

void TestFilterWidget::noneDeviceCondition()
{
    QFETCH(bool, irrelevant);
    Filter f(false);
    f.popup->SetNoneDeviceAsIrrelevant(irrelevant);
    auto* cameras = new FilterCamList(nullptr, FilterCamList::ModeDevice);
    cameras->AddCamera(1, 0, QStringLiteral("Gate"));
    cameras->Commit();
    f.popup->AddFilterItem(1, 2803, cameras, true, 1);
    f.popup->GetItemCheckBox(cameras)->setChecked(true);
    // Unchecks the one camera after the commit. The entry's own box stays checked, so it still
    // yields a condition, now for a list with nothing selected.
    cameras->GetSourceModel()->setData(cameras->GetSourceModel()->index(0, 0), false, Qt::DisplayRole);
    f.popup->SlotApply();
    UlvoConditionBar bar(nullptr);
    f.popup->UpdateConditionBar(&bar);
    QCOMPARE(bar.GetConditionButtons().size(), 1);
    UlvoConditionButton* button = bar.GetConditionButtons().first();
    auto* keys = qobject_cast<UlvoKeyMultiConditionButton*>(button);
    // With the option on, an empty selection gives a plain condition button with its own text, so
    // the cast to the button with keys fails. With it off, the button has keys and shows the
    // list's fixed text for nothing selected.
    if (irrelevant) {
        QVERIFY(!keys);
        QCOMPARE(button->GetFullText(), GetText(3830));
    } else {
        QVERIFY(keys);
        QCOMPARE(keys->GetKeys(), QStringList{GetText(3433)});
    }
}

void TestFilterWidget::pressInsideFieldPopupKeepsOpen()
{
    Filter f(false);
    auto* field = new PopupField(f.host.m_pArea);
    f.popup->AddFilterItem(0, 3377, field, false, 0);
    f.popup->ShowFilter();
    field->m_popup->show();
    // This press is outside the filter pop-up and would normally close it. It stays open because
    // the field answers through IsUnderMouse that the point is in its own pop-up.
    f.Press(field->m_popup, QPoint(10, 10));
    QVERIFY(f.popup->isVisible());
    f.Press(f.popup, QPoint(5, 5));
    QVERIFY(f.popup->isVisible());
    // Hidden before the next press, so the field no longer claims any point and a press elsewhere
    // closes the filter.
    field->m_popup->hide();
    f.Press(f.host.m_pArea, QPoint(5, 700));
    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.button->isChecked());
    // Hidden, it no longer listens.
    f.Press(f.host.m_pArea, QPoint(5, 700));
    QVERIFY(!f.popup->isVisible());
}

void TestFilterWidget::placedUnderButton()
{
    Filter f(false);
    f.popup->AddFilterItem(0, 3377, new UlvoLineEdit(nullptr), false, 0);
    f.popup->ShowFilter();
    // QRect::right() is one less than the x just past the rectangle, hence the + 1. By default the
    // pop-up ends where the button begins, at x 600, and its top is 2 pixels below the button.
    QCOMPARE(f.popup->geometry().right() + 1, f.button->x());
    QCOMPARE(f.popup->y(), f.button->geometry().bottom() + 1 + 2);
    // The offset moves the pop-up to the right. The button is 200 wide, so an offset of 200 takes
    // its right edge from 600 to 800, level with the button's.
    f.popup->SetPopupOffset(200);
    QCOMPARE(f.popup->geometry().right() + 1, f.button->geometry().right() + 1);
}

void TestFilterWidget::animationShrinksToStripThenHides()
{
    Filter f(true);
    f.popup->AddFilterItem(0, 3377, new UlvoLineEdit(nullptr), false, 0);
    f.popup->ShowFilter();
    QVERIFY(f.popup->GetTimeLine()->state() == QTimeLine::Running);
    QCOMPARE(f.popup->GetTimeLine()->duration(), 300);
    // The time line is stopped so that its own frames don't change the height between the steps
    // the test makes by hand.
    f.popup->GetTimeLine()->stop();
    // Measured on the content, which keeps its full height while the pop-up around it grows and
    // shrinks.
    const int h = f.popup->GetContent()->height();
    QVERIFY(h > 24);
    // The argument is the percentage of the animation done. Opening goes from a strip 24 high up
    // to the full height, so step 1 adds a hundredth of the difference to 24.
    f.popup->SlotAnimation(1);
    QCOMPARE(f.popup->height(), int((h - 24) * 0.01f + 24));
    f.popup->SlotAnimation(100);
    QCOMPARE(f.popup->height(), h);
    QCOMPARE(f.popup->GetContent()->y(), 0);

    f.popup->SlotApply();
    QVERIFY(f.popup->isVisible()); // shrinking
    f.popup->GetTimeLine()->stop();
    // Closing runs the same range backwards and slides the content up by what the pop-up loses.
    // With a content height of 124, step 50 gives a height of 74 and puts the content at y -50.
    f.popup->SlotAnimation(50);
    QCOMPARE(f.popup->height(), int(0.5f * (h - 24) + 24));
    QCOMPARE(f.popup->GetContent()->y(), int(0.5f * (24 - h)));
    // The last step leaves the strip's height and then hides the pop-up. Up to that point it
    // counts as visible, which callers that check visibility have to allow for.
    f.popup->SlotAnimation(100);
    QCOMPARE(f.popup->height(), 24);
    QVERIFY(!f.popup->isVisible());
}

void TestFilterWidget::pressDuringClosingDoesNotReopen()
{
    Filter f(true);
    f.popup->AddFilterItem(0, 3377, new UlvoLineEdit(nullptr), false, 0);
    f.button->click();
    QVERIFY(f.button->isChecked());
    // Stops the opening. The closing started by Cancel is left to run, since the test waits for
    // its real end.
    f.popup->GetTimeLine()->stop();
    f.popup->GetCancelButton()->click(); // closing starts
    QVERIFY(!f.button->isChecked());
    QVERIFY(f.popup->isVisible());
    // A click on a checkable button checks it, but the pop-up is still visible, so the click is
    // taken as a wish to close. The button must end unchecked, or it would show an open filter
    // while the pop-up goes on to hide.
    f.button->click(); // still visible: closes again
    QVERIFY(!f.button->isChecked());
    // The animation takes 300 ms, so two seconds leave ample room on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!f.popup->isVisible(), 2000);
}

void TestFilterWidget::deletedWithItsButton()
{
    Filter f(false);
    QPointer<UlvoFilterWidget> popup = f.popup;
    // The pop-up is a child of the area, not of the button, so Qt's ownership alone wouldn't
    // delete it here. The check polls because the deletion may wait for the event loop. After this
    // neither f.button nor f.popup may be used.
    delete f.button;
    QTRY_VERIFY(popup.isNull());
}

void TestFilterWidget::searchBoxes()
{
    UlvoFilterButton button(nullptr);
    QVERIFY(button.isCheckable());
    QCOMPARE(button.size(), QSize(200, 28));
    QVERIFY(IsAppCursor(button.cursor(), CURSOR_POINTING_HAND));
    UlvoFilterTextBar bar(nullptr, true, false);
    QCOMPARE(bar.placeholderText(), GetText(3449));
    QCOMPARE(bar.height(), 28);
    QCOMPARE(bar.width(), 200);
    QVERIFY(bar.GetClearButton());
    QCOMPARE(bar.focusPolicy(), Qt::ClickFocus);
    // A QPixmap made from a missing resource is null and raises no error, so this check is what
    // catches a wrong path.
    QVERIFY(!QPixmap(ScalePath(QStringLiteral(":gui/images/%x/Filter/icon_search.png"))).isNull());
    // With the second argument false the box isn't held to a width of 200 and may grow with its
    // layout.
    UlvoFilterTextBar wide(nullptr, false, false);
    QVERIFY(wide.maximumWidth() > 200);
}

// The plain line edit's style-sheet height must not stick to a search box, whose own
// height is 28: once shown in a laid-out row it is still 28 and not its text's height.
void TestFilterWidget::searchBoxKeepsItsHeightUnderTheStyleSheet()
{
    // The style sheet belongs to the application, so it is put back at the end for the tests that
    // follow. The inner block makes sure the widgets are destroyed before that.
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    {
        QWidget row;
        auto* bar = new UlvoFilterTextBar(&row, false, false);
        auto* layout = new QHBoxLayout(&row);
        // The margins take 3 and 7 from the row's height of 38, which leaves exactly the 28 the
        // search box needs.
        layout->setContentsMargins(6, 3, 6, 7);
        layout->addWidget(bar);
        row.setFixedSize(240, 38);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(bar->height(), 28);
        QCOMPARE(bar->maximumHeight(), 28);
        UlvoLineEdit plain(nullptr);
        // Applies the style sheet to a widget that is never shown; without it the edit would still
        // have its height limits from before the sheet.
        plain.ensurePolished();
        // The plain edit still takes its height from the sheet.
        QVERIFY(plain.maximumHeight() < QWIDGETSIZE_MAX);
        // Equal limits mean the sheet fixes the height, so the search box's 28 was kept against a
        // rule that really was in force.
        QCOMPARE(plain.minimumHeight(), plain.maximumHeight());
    }
    qApp->setStyleSheet(previous);
}

int RunFilterWidgetTests(int argc, char** argv)
{
    TestFilterWidget test;
    return RunTestObject(&test, argc, argv);
}

#include "TestFilterWidget.moc"
