/*
 * Drives the date field, its drop-down picker, the combined date and time field, and the rule that
 * keeps a start and an end in order. Each test creates a TestStoreAccess before its widgets,
 * because they take the current date from it: 5 March 2019. ClickDate picks a day through the real
 * grid, while Press feeds a mouse press to the host's relay, as the field's closing on outside
 * presses depends on it. Paging and sliding finish later, from the event loop, so those checks
 * wait for their result.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/CalendarView.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLocale>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

namespace {
// The server's clock is a week ahead of any plausible client clock's date in these tests.
const char* const kStores = R"({"now": "2019-03-05T10:00:00"})";

// Clicks the grid cell of a date on the shown page.
void ClickDate(UlvoDatePicker* picker, const QDate& date)
{
    // The grid is six weeks of seven days, so a date's distance from the first shown date gives
    // its cell. On the page of March 2019, which starts on 24 February, 20 March is 24 days on:
    // row 24 / 7 = 3, column 24 % 7 = 3. A date outside the 42 cells fails here instead of
    // clicking a wrong place.
    CalendarView* calendar = picker->GetCalendar();
    const qint64 offset = calendar->GetFirstShownDate().daysTo(date);
    QVERIFY(offset >= 0 && offset < 42);
    QTableView* grid = calendar->GetGridView();
    // A picker just shown lays its grid out from the event loop (the header's delayed resize).
    QTest::qWait(50);
    const QRect cell = grid->visualRect(grid->model()->index(int(offset / 7), int(offset % 7)));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void Press(TestDesktopHost& host, QWidget* target, const QPoint& local)
{
    // The press goes only to whatever listens to the relay; the target widget itself does not
    // receive it. The global position is filled in so that listeners can compare it with places on
    // screen.
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
    emit host.m_pRelay->SigQEvent(target, &press);
}
} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the test of the same name, which then runs once per row.
class TestDateField : public QObject
{
    Q_OBJECT
private slots:
    void newFieldShowsServerDate();
    void setSameDateEmitsNothing();
    void firstShownDate_data();
    void firstShownDate();
    void markedOnlyRefusesUnmarked();
    void todayFollowsSelectionRule_data();
    void todayFollowsSelectionRule();
    void pagingAnnouncedOnce();
    void monthPicker();
    void monthPageBuiltOnFirstOpening();
    void monthButtonTextClearOfItsArrow_data();
    void monthButtonTextClearOfItsArrow();
    void disabledPickerMasked();
    void pickerOpensUnderFieldAndCloses();
    void dateTimeField_data();
    void dateTimeField();
    void restrictDates();
    void restrictTimes_data();
    void restrictTimes();
};

void TestDateField::newFieldShowsServerDate()
{
    TestStoreAccess stores(kStores);
    UlvoDateField field(nullptr);
    QCOMPARE(field.GetDate(), QDate(2019, 3, 5));
    QCOMPARE(field.text(), QStringLiteral("2019/03/05"));
    // The condition value has no leading zeros, unlike the text shown in the field.
    QCOMPARE(field.GetConditionValues(), QStringList{QStringLiteral("2019/3/5")});
    QVERIFY(field.IsDefault());
    QVERIFY(!field.IsDirty());
    field.SetDate(QDate(2020, 1, 2));
    QVERIFY(field.IsDirty());
    // Nothing was committed yet, so reverting returns to the date the field started with.
    field.Revert();
    QCOMPARE(field.GetDate(), QDate(2019, 3, 5));
    field.SetDate(QDate(2020, 1, 2));
    field.Commit();
    // Commit() made 2 January 2020 the kept value, yet the default stays the server's date. After
    // the reset the field must count as unchanged, although it differs from what was committed.
    field.ResetToDefault();
    QCOMPARE(field.GetDate(), QDate(2019, 3, 5));
    QVERIFY(!field.IsDirty());
}

void TestDateField::setSameDateEmitsNothing()
{
    TestStoreAccess stores(kStores);
    UlvoDateField field(nullptr);
    QSignalSpy changed(&field, &UlvoDateField::SigDateChanged);
    // The field already holds this date from its construction, so setting it again is no change.
    field.SetDate(QDate(2019, 3, 5));
    QCOMPARE(changed.count(), 0);
    field.SetDate(QDate(2019, 3, 6));
    QCOMPARE(changed.count(), 1);
    // The picker follows the field, so that it opens on the date the field shows.
    QCOMPARE(field.GetDatePicker()->SelectedDate(), QDate(2019, 3, 6));
}

void TestDateField::firstShownDate_data()
{
    // One row for each weekday the 1st can fall on. The grid starts on the Sunday before the 1st:
    // for Monday, 1 May 2023, that is 30 April. If the 1st is itself a Sunday, the grid goes back
    // a full week.
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("first");
    QTest::newRow("1st on a Sunday shows the whole week before") << QDate(2023, 1, 1) << QDate(2022, 12, 25);
    QTest::newRow("1st on a Monday") << QDate(2023, 5, 1) << QDate(2023, 4, 30);
    QTest::newRow("1st on a Tuesday") << QDate(2023, 8, 1) << QDate(2023, 7, 30);
    QTest::newRow("1st on a Wednesday") << QDate(2023, 3, 1) << QDate(2023, 2, 26);
    QTest::newRow("1st on a Thursday") << QDate(2023, 6, 1) << QDate(2023, 5, 28);
    QTest::newRow("1st on a Friday") << QDate(2023, 9, 1) << QDate(2023, 8, 27);
    QTest::newRow("1st on a Saturday") << QDate(2023, 4, 1) << QDate(2023, 3, 26);
}

void TestDateField::firstShownDate()
{
    QFETCH(QDate, month);
    QFETCH(QDate, first);
    // A locale whose weeks start on Monday must not shift the grid.
    const QLocale saved;
    // The default locale is global to the process. It is German only while the picker is built,
    // and is restored before the first check, since a failing check leaves the function at once.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    QLocale::setDefault(saved);
    // The 15th is selected, so the first shown date has to come from the month and not from the
    // selected day.
    picker.SetSelectedDate(month.addDays(14));
    QCOMPARE(picker.GetFirstShownDate(), first);
    // The calendar's own cells agree: the top-left cell and the last one.
    const QAbstractItemModel* cells = picker.GetCalendar()->GetGridView()->model();
    QCOMPARE(cells->index(0, 0).data().toInt(), first.day());
    // Row 5, column 6 is the 42nd cell, 41 days after the first: for January 2023, 25 December +
    // 41 days = 4 February.
    QCOMPARE(cells->index(5, 6).data().toInt(), first.addDays(41).day());
    // Sunday's letter heads the first column.
    QCOMPARE(picker.GetWeekDayLabels().first()->text(), GetText(1521).left(1));
}

void TestDateField::markedOnlyRefusesUnmarked()
{
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    // Shown because ClickDate needs the grid laid out to find a cell's rectangle.
    picker.show();
    picker.SetSelectedDate(QDate(2019, 3, 5));
    picker.SetMarkedDatesOnly(true);
    picker.AddMarkedDate(QDate(2019, 3, 5));
    picker.AddMarkedDate(QDate(2019, 3, 12));
    // Created after the first selection, so that it counts only what the clicks cause.
    QSignalSpy selected(&picker, &UlvoDatePicker::SigDateSelected);
    ClickDate(&picker, QDate(2019, 3, 20));
    QCOMPARE(selected.count(), 0);
    QCOMPARE(picker.SelectedDate(), QDate(2019, 3, 5));
    QCOMPARE(picker.MonthShown(), 3);
    // The tool tip tells the two kinds of day apart: 20 March is not marked, 5 March is.
    QCOMPARE(picker.GetCalendar()->GetCellToolTip(QDate(2019, 3, 20)), GetText(1635));
    QCOMPARE(picker.GetCalendar()->GetCellToolTip(QDate(2019, 3, 5)), GetText(5220));
    // A day of the next month shown on this page: refused, the page stays.
    ClickDate(&picker, QDate(2019, 4, 2));
    QCOMPARE(selected.count(), 0);
    QCOMPARE(picker.MonthShown(), 3);
    ClickDate(&picker, QDate(2019, 3, 12));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toDate(), QDate(2019, 3, 12));
}

void TestDateField::todayFollowsSelectionRule_data()
{
    QTest::addColumn<bool>("todayMarked");
    QTest::newRow("marked today is chosen") << true;
    QTest::newRow("unmarked today is refused") << false;
}

void TestDateField::todayFollowsSelectionRule()
{
    QFETCH(bool, todayMarked);
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    picker.SetTodayPanelVisible(true);
    QCOMPARE(picker.height(), 217);
    // Starts on a marked day in another month, so a refused click on the today button shows both
    // in the selection and in the month that stays.
    picker.SetSelectedDate(QDate(2019, 1, 10));
    picker.SetMarkedDatesOnly(true);
    picker.AddMarkedDate(QDate(2019, 1, 10));
    if (todayMarked)
        picker.AddMarkedDate(QDate(2019, 3, 5));
    QSignalSpy selected(&picker, &UlvoDatePicker::SigDateSelected);
    // Today means the server's 5 March 2019, not the date of the machine running the test.
    picker.GetTodayButton()->click();
    QCOMPARE(selected.count(), todayMarked ? 1 : 0);
    QCOMPARE(picker.SelectedDate(), todayMarked ? QDate(2019, 3, 5) : QDate(2019, 1, 10));
    QCOMPARE(picker.MonthShown(), todayMarked ? 3 : 1);
}

void TestDateField::pagingAnnouncedOnce()
{
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    picker.SetSelectedDate(QDate(2019, 3, 5));
    QSignalSpy pages(&picker, &UlvoDatePicker::SigPageChanged);
    // Five quick clicks lead from March to August. The page is announced only after a pause, so
    // the count is still 0 right after the loop and then rises to 1, not 5.
    for (int i = 0; i < 5; ++i)
        picker.GetNextMonthButton()->click();
    QCOMPARE(pages.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pages.count(), 1, 2000);
    // Waits on after the first announcement to catch a late second one.
    QTest::qWait(400);
    QCOMPARE(pages.count(), 1);
    QCOMPARE(picker.MonthShown(), 8);
    QVERIFY(picker.GetMonthButton()->text().endsWith(QStringLiteral(" 2019")));
    QVERIFY(picker.GetMonthButton()->text().startsWith(GetText(1511)));
    // Paging back to the announced page before the pause says nothing.
    picker.GetNextMonthButton()->click();
    picker.GetPrevMonthButton()->click();
    // August to September and back ends on the page already announced, so nothing is due when the
    // pause runs out.
    QTest::qWait(450);
    QCOMPARE(pages.count(), 1);
}

void TestDateField::monthButtonTextClearOfItsArrow_data()
{
    QTest::addColumn<QDate>("date");
    // December 2026 stands for a wide text and May 2026 for a narrow one, since the text is
    // centred and its right end moves with its width.
    QTest::newRow("long month") << QDate(2026, 12, 18);
    QTest::newRow("short month") << QDate(2026, 5, 1);
}

void TestDateField::monthButtonTextClearOfItsArrow()
{
    // The drop-down arrow sits at the month button's right edge; the month and year are
    // drawn left of it, never under it.
    QFETCH(QDate, date);
    const QString previous = qApp->styleSheet();
    // The style sheet decides the button's font and padding, so the measurement means something
    // only with the real one. The inner block destroys the picker before the previous sheet is put
    // back.
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    {
        TestStoreAccess stores(kStores);
        UlvoDatePicker picker(nullptr);
        picker.SetSelectedDate(date);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QAbstractButton* button = picker.GetMonthButton();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        // Works out where centred text lands inside the contents rectangle the style leaves for
        // it.
        const QRect text =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                QSize(metrics.horizontalAdvance(button->text()), metrics.height()), contents);
        const int arrowLeft = button->width() - 16; // the arrow picture is 16 wide
        // QRect::right() is the last column inside the rectangle, so strictly less means no shared
        // pixel. In a button 100 wide the arrow starts at 84 and the text may reach column 83.
        QVERIFY2(text.right() < arrowLeft,
                 qPrintable(QStringLiteral("text ends at %1, arrow starts at %2").arg(text.right()).arg(arrowLeft)));
        QVERIFY(text.left() >= 0);
    }
    qApp->setStyleSheet(previous);
}

void TestDateField::monthPicker()
{
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    picker.show();
    picker.SetSelectedDate(QDate(2018, 6, 15));
    picker.ShowMonthPicker();
    QButtonGroup* years = picker.GetYearButtons();
    // The page holds ten years with the shown year in fifth place: 2018 - 4 = 2014 on button 0, up
    // to 2023 on button 9.
    QCOMPARE(years->button(0)->text(), QStringLiteral("2014"));
    QCOMPARE(years->button(9)->text(), QStringLiteral("2023"));
    QCOMPARE(years->checkedId(), 4);
    // Month buttons count from 0, so June has id 5.
    QCOMPARE(picker.GetMonthButtons()->checkedId(), 5);
    picker.ShowNextYearPage();
    QCOMPARE(years->button(0)->text(), QStringLiteral("2024"));
    QCOMPARE(years->button(9)->text(), QStringLiteral("2033"));
    // 2018 is not on the page 2024 to 2033, so no year button may stay checked.
    QCOMPARE(years->checkedId(), -1);
    // A double click picks the year and confirms it in one go: 2024 + 2 = 2026, with the month
    // left at June.
    QTest::mouseDClick(years->button(2), Qt::LeftButton);
    QCOMPARE(picker.YearShown(), 2026);
    QCOMPARE(picker.MonthShown(), 6);
    // The month page slides away.
    QTRY_COMPARE(picker.GetMonthPage()->y(), -picker.GetMonthPage()->height());
}

void TestDateField::monthPageBuiltOnFirstOpening()
{
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    picker.show();
    picker.SetSelectedDate(QDate(2018, 6, 15));
    // The page is looked up by object name instead of through a getter, so that the lookup cannot
    // itself cause the page to be built.
    QVERIFY(!picker.findChild<QWidget*>(QStringLiteral("PanelMonthPicker")));

    // The operator's way in: the month button builds the page, which slides over the grid.
    QTest::mouseClick(picker.GetMonthButton(), Qt::LeftButton);
    auto* page = picker.findChild<QWidget*>(QStringLiteral("PanelMonthPicker"));
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QTRY_COMPARE(page->y(), 0);
    // Being visible does not prove that the page lies on top; the widget found at the middle of
    // the calendar must be the page or something on it.
    QWidget* atGrid = picker.childAt(picker.GetCalendar()->geometry().center());
    QVERIFY(atGrid == page || page->isAncestorOf(atGrid));

    // Its texts and choices are those of a page built with the picker.
    QButtonGroup* months = picker.GetMonthButtons();
    // Month names are shortened to three letters. The text ids do not follow the calendar: the
    // first month uses 1501, the twelfth 1504.
    QCOMPARE(months->button(0)->text(), GetText(1501).left(3));
    QCOMPARE(months->button(11)->text(), GetText(1504).left(3));
    QCOMPARE(months->checkedId(), 5);
    QButtonGroup* years = picker.GetYearButtons();
    QCOMPARE(years->button(6)->text(), QStringLiteral("2020"));
    QCOMPARE(years->checkedId(), 4);

    // Its buttons are wired: a year, a month and the confirm button turn the calendar's page.
    QTest::mouseClick(years->button(6), Qt::LeftButton);
    // The single clicks only choose; the confirm button applies both. Button 6 is 2014 + 6 = 2020
    // and button 1 is the second month.
    QTest::mouseClick(months->button(1), Qt::LeftButton);
    QTest::mouseClick(picker.GetConfirmButton(), Qt::LeftButton);
    QCOMPARE(picker.YearShown(), 2020);
    QCOMPARE(picker.MonthShown(), 2);
    QTRY_COMPARE(page->y(), -page->height());
}

void TestDateField::disabledPickerMasked()
{
    TestStoreAccess stores(kStores);
    UlvoDatePicker picker(nullptr);
    picker.show();
    // The mask is made when the picker is first disabled. Enabling it again hides the mask but
    // keeps it, so the last check can still use the pointer.
    QVERIFY(!picker.GetDisabledMask());
    picker.setEnabled(false);
    QVERIFY(picker.GetDisabledMask());
    QVERIFY(picker.GetDisabledMask()->isVisible());
    QCOMPARE(picker.GetDisabledMask()->size(), picker.size());
    picker.setEnabled(true);
    QVERIFY(!picker.GetDisabledMask()->isVisible());
}

void TestDateField::pickerOpensUnderFieldAndCloses()
{
    TestStoreAccess stores(kStores);
    TestDesktopHost host;
    auto* form = new QWidget(host.m_pArea);
    form->setGeometry(100, 100, 400, 300);
    form->show();
    auto* field = new UlvoDateField(form);
    field->setGeometry(20, 30, 160, 28);
    field->show();
    UlvoDatePicker* picker = field->GetDatePicker();
    // The picker is a child of the host's area, not of the form, so the form's edges do not clip
    // it.
    QCOMPARE(picker->parentWidget(), host.m_pArea);
    field->click();
    QVERIFY(picker->isVisible());
    QVERIFY(field->GetPickerShadow()->isVisible());
    // The field lies at 100 + 20 = 120 across and 100 + 30 = 130 down in the area. Its height of
    // 28 and a gap of 3 put the shadow at 161, and the picker sits one pixel further in both ways.
    QCOMPARE(field->GetPickerShadow()->pos(), QPoint(120, 100 + 30 + 28 + 3));
    QCOMPARE(picker->pos(), QPoint(121, 162));
    // The seven days share the grid's 175 px whatever the font.
    QTRY_COMPARE(picker->GetCalendar()->GetGridView()->columnWidth(0), 25);

    // A press inside the picker must leave it open. The later one at (900, 700) hits the area
    // outside both picker and field, so it closes the picker and unchecks the field.
    Press(host, picker, QPoint(5, 5));
    QVERIFY(picker->isVisible());
    QVERIFY(field->IsUnderMouse(picker->mapToGlobal(QPoint(5, 5))));
    Press(host, host.m_pArea, QPoint(900, 700));
    QVERIFY(!picker->isVisible());
    QVERIFY(!field->isChecked());

    field->click();
    QSignalSpy changed(field, &UlvoDateField::SigDateChanged);
    ClickDate(picker, QDate(2019, 3, 14));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field->GetDate(), QDate(2019, 3, 14));
    QVERIFY(!picker->isVisible());
    QVERIFY(!field->isChecked());

    QSignalSpy enabled(field, &UlvoDateField::SigEnabled);
    field->setEnabled(false);
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.first().first().toBool(), false);
}

void TestDateField::dateTimeField_data()
{
    QTest::addColumn<bool>("slash");
    QTest::addColumn<QList<int>>("stretches");
    // The slash sits between the two fields with stretch 0, so the date and time parts share all
    // spare width equally.
    QTest::newRow("with slash") << true << QList<int>{1, 0, 1};
    QTest::newRow("without slash") << false << QList<int>{1, 1};
}

void TestDateField::dateTimeField()
{
    QFETCH(bool, slash);
    QFETCH(QList<int>, stretches);
    TestStoreAccess stores(kStores);
    UlvoDateTimeField field(nullptr, slash);
    auto* layout = qobject_cast<QHBoxLayout*>(field.layout());
    QVERIFY(layout);
    QList<int> shown;
    for (int i = 0; i < layout->count(); ++i)
        shown << layout->stretch(i);
    QCOMPARE(shown, stretches);
    // Quarter hours over a whole day: 24 * 4 = 96 entries. Index 41 is therefore 10 * 4 + 1, one
    // step past ten o'clock.
    QCOMPARE(field.GetTimeField()->count(), 96);
    field.GetDateField()->SetDate(QDate(2020, 5, 8));
    field.GetTimeField()->setCurrentIndex(41); // 10:15
    QCOMPARE(field.GetConditionValues(), QStringList{QStringLiteral("2020/5/8 10:15")});
    QCOMPARE(field.GetDateTime(), QDateTime(QDate(2020, 5, 8), QTime(10, 15)));
    QVERIFY(field.IsDirty());
    field.Revert();
    QVERIFY(!field.IsDirty());
    // Reverting restores both halves. The time starts at midnight, not at the server's 10:00.
    QCOMPARE(field.GetDateTime(), QDateTime(QDate(2019, 3, 5), QTime(0, 0)));
}

void TestDateField::restrictDates()
{
    TestStoreAccess stores(kStores);
    QWidget form;
    auto* from = new UlvoDateField(&form);
    auto* to = new UlvoDateField(&form);
    UlvoDateRestrict restrict(&form);
    restrict.SetDateFields(from, to);
    to->SetDate(QDate(2020, 5, 8));
    from->SetDate(QDate(2020, 5, 10));
    // A start moved past the end pushes the end to the day after it: start 10 May, end 8 May, so
    // the end becomes 11 May. The end's calendar still allows 10 May itself.
    QCOMPARE(to->GetDate(), QDate(2020, 5, 11));
    QCOMPARE(to->GetDatePicker()->GetCalendar()->minimumDate(), QDate(2020, 5, 10));
    to->SetDate(QDate(2020, 5, 1));
    // The same rule the other way: an end set to 1 May, before the start, pulls the start back to
    // 30 April.
    QCOMPARE(from->GetDate(), QDate(2020, 4, 30));
    QCOMPARE(from->GetDatePicker()->GetCalendar()->maximumDate(), QDate(2020, 5, 1));
    from->setEnabled(false);
    // A disabled field no longer limits the other one, whose calendar goes back to its widest
    // range.
    QCOMPARE(to->GetDatePicker()->GetCalendar()->minimumDate(), UlvoDateRestrict::EarliestDate());
    QCOMPARE(UlvoDateRestrict::EarliestDate(), QDate::fromJulianDay(1));
    to->setEnabled(false);
    QCOMPARE(from->GetDatePicker()->GetCalendar()->maximumDate(), QDate(7999, 12, 31));
}

void TestDateField::restrictTimes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("sameDay");
    QTest::addColumn<QString>("firstEnd");
    QTest::addColumn<QString>("endAfter");
    QTest::newRow("end before start moves to the fifth time") << "10:00"
                                                              << "09:00" << true << "10:00"
                                                              << "11:00";
    // The end time list begins at the start time on the same day. An end missing from it moves to
    // the fifth entry, 10:00 + 4 * 15 minutes = 11:00, while 12:00 is still listed and stays. From
    // 23:15 only three entries are left, so the last, 23:45, is taken.
    QTest::newRow("end after start stays") << "10:00"
                                           << "12:00" << true << "10:00"
                                           << "12:00";
    QTest::newRow("few times left: the last one") << "23:15"
                                                  << "09:00" << true << "23:15"
                                                  << "23:45";
    QTest::newRow("other days list every time") << "10:00"
                                                << "09:00" << false << "00:00"
                                                << "09:00";
}

void TestDateField::restrictTimes()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, sameDay);
    QFETCH(QString, firstEnd);
    QFETCH(QString, endAfter);
    TestStoreAccess stores(kStores);
    QWidget form;
    auto* fromDate = new UlvoDateField(&form);
    auto* toDate = new UlvoDateField(&form);
    auto* fromTime = new UlvoTimeField(&form);
    auto* toTime = new UlvoTimeField(&form);
    for (UlvoTimeField* time : {fromTime, toTime}) {
        time->SetStep(TIME_UNIT_MINUTE, 15);
        time->SetTimeFormat("H:i");
    }
    UlvoDateRestrict restrict(&form);
    restrict.SetDateFields(fromDate, toDate);
    restrict.SetTimeFields(fromTime, toTime);
    // Both date fields start on the server's date, so the same-day case needs no change here.
    if (!sameDay)
        toDate->SetDate(fromDate->GetDate().addDays(1));
    QCOMPARE(restrict.IsSameDay(), sameDay);
    // Both times are chosen before the rule runs; afterwards a same-day list starting at 10:00
    // would no longer hold 09:00 for findText() to find.
    toTime->setCurrentIndex(toTime->findText(end));
    fromTime->setCurrentIndex(fromTime->findText(start));
    // Setting a combo box's index from code does not emit activated(), which Qt keeps for choices
    // made by the user, so the test emits it itself.
    emit fromTime->activated(fromTime->currentIndex()); // runs the rule on the same day
    emit toDate->SigDateChanged(toDate->GetDate());     // runs it on any day
    QCOMPARE(toTime->itemText(0), firstEnd);
    QCOMPARE(toTime->currentText(), endAfter);
}

int RunDateFieldTests(int argc, char** argv)
{
    // Called by a shared runner, which is why there is no QTEST_MAIN here; the return value passes
    // on the outcome of RunTestObject().
    TestDateField test;
    return RunTestObject(&test, argc, argv);
}

#include "TestDateField.moc"
