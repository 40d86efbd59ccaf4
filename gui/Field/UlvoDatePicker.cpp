/*
 * Wraps a month calendar with paging buttons, an optional today button and a month-and-year page
 * that slides in from above, and reports chosen dates and shown months by signals. A date that
 * IsSelectable refuses is undone by RestorePage. Three notes make this work: the last accepted
 * date, the page to go back to, and the page last reported. Page changes meet in
 * SlotUpdateBtnMonthPage, which compares the calendar with these notes and reports at once, after
 * a pause, or not at all. The month page is built when first needed, so code using its widgets
 * must call BuildMonthPage or test for null.
 */
#include "gui/Field/UlvoDatePicker.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Field/CalendarView.h"
#include "gui/Field/UlvoDatePickerButtons.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {
const int kWidth = 177;
const int kHeight = 170;
// With the today panel the column needs 27 + 20 + 2 + 120 + 5 + 42 = 216.
const int kHeightWithToday = 217;
const int kPageDebounceMs = 300;
// January to December; the ids do not run in order, so October is 1502 and not 1510.
const int kMonthTextIds[12] = {1501, 1505, 1506, 1507, 1508, 1509, 1510, 1511, 1512, 1502, 1503, 1504};
const int kWeekDayTextIds[7] = {1515, 1516, 1517, 1518, 1519, 1520, 1521}; // Monday ... Sunday

QWidget* Separator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("PanelSeparator"));
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedWidth(1);
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return line;
}

UlvoButtonIconDelegate* Icon(const char* path, int alignment)
{
    return new UlvoButtonIconDelegate(QString::fromLatin1(path), alignment, QStringLiteral("pressed"), {});
}
} // namespace

UlvoDatePicker::UlvoDatePicker(QWidget* parent) : QWidget(parent)
{
    m_pNavBar = new QWidget(this);
    m_pNavBar->setObjectName(QStringLiteral("PanelMonthBtnArea"));
    m_pNavBar->setAttribute(Qt::WA_StyledBackground);
    m_pNavBar->setFixedSize(kWidth, 27);
    m_pPrevMonthButton = new PrevMonthButton(m_pNavBar);
    m_pPrevMonthButton->setFixedSize(18, 18);
    m_pMonthButton = new MonthPickerButton(m_pNavBar);
    m_pMonthButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pMonthButton->setFixedHeight(27);
    m_pMonthButton->SetIconDelegate(Icon(":/gui/images/%x/DatePicker/date_picker_dropdown_%1.png", Qt::AlignRight));
    m_pNextMonthButton = new NextMonthButton(m_pNavBar);
    m_pNextMonthButton->setFixedSize(18, 18);
    auto* navRow = new QHBoxLayout(m_pNavBar);
    navRow->setContentsMargins(0, 0, 0, 0);
    navRow->setSpacing(0);
    navRow->setAlignment(Qt::AlignCenter);
    navRow->addWidget(m_pPrevMonthButton);
    navRow->addStretch();
    navRow->addWidget(m_pMonthButton);
    navRow->addStretch();
    navRow->addWidget(m_pNextMonthButton);

    auto* weekRow = new QHBoxLayout;
    weekRow->setContentsMargins(0, 0, 0, 0);
    weekRow->setSpacing(0);
    // Seven labels of 25 px make the calendar's 175, and the block's margins of 1 on either side
    // bring it to kWidth. Retranslate writes the letters, since their order depends on the
    // calendar's first day.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QPushButton(this);
        label->setFixedSize(25, 20);
        label->setEnabled(false);
        m_weekDayLabels.append(label);
        weekRow->addWidget(label);
    }
    m_pCalendar = new CalendarView(this);
    m_pCalendar->setFixedSize(175, 120);
    auto* calendarBlock = new QVBoxLayout;
    calendarBlock->setContentsMargins(1, 0, 1, 0);
    calendarBlock->setSpacing(2);
    calendarBlock->addLayout(weekRow);
    calendarBlock->addWidget(m_pCalendar, 0, Qt::AlignTop | Qt::AlignHCenter);

    m_pTodayPanel = new QWidget(this);
    m_pTodayPanel->setObjectName(QStringLiteral("PanelToday"));
    m_pTodayPanel->setAttribute(Qt::WA_StyledBackground);
    m_pTodayPanel->setFixedSize(162, 42);
    m_pTodayButton = new UlvoButton(m_pTodayPanel);
    m_pTodayButton->setFixedHeight(26);
    auto* todayRow = new QHBoxLayout(m_pTodayPanel);
    todayRow->setContentsMargins(1, 0, 1, 0);
    todayRow->setSpacing(0);
    todayRow->addWidget(m_pTodayButton, 0, Qt::AlignCenter);
    m_pTodayPanel->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pNavBar, 0, Qt::AlignTop);
    column->addLayout(calendarBlock);
    column->addSpacing(5);
    column->addWidget(m_pTodayPanel, 0, Qt::AlignHCenter);
    column->addStretch();

    // The starting page counts as already reported: Retranslate below runs SlotUpdateBtnMonthPage,
    // which would otherwise start the page timer.
    m_selectedDate = m_pCalendar->selectedDate();
    m_nPageYear = m_nReportedYear = m_selectedDate.year();
    m_nPageMonth = m_nReportedMonth = m_selectedDate.month();
    setMouseTracking(true);
    setFixedSize(kWidth, kHeight);

    connect(m_pCalendar, &QCalendarWidget::currentPageChanged, this, &UlvoDatePicker::SlotUpdateBtnMonthPage);
    connect(m_pCalendar, &QCalendarWidget::clicked, this, [this](const QDate& date) { SlotDateSelected(date); });
    connect(m_pPrevMonthButton, &QAbstractButton::clicked, m_pCalendar, &QCalendarWidget::showPreviousMonth);
    connect(m_pNextMonthButton, &QAbstractButton::clicked, m_pCalendar, &QCalendarWidget::showNextMonth);
    connect(m_pMonthButton, &QAbstractButton::clicked, this, &UlvoDatePicker::ShowMonthPicker);
    connect(m_pTodayButton, &QAbstractButton::clicked, this, &UlvoDatePicker::SlotShowToday);

    // The month-and-year page waits for its first opening: most pickers are never paged
    // that way, and its 30 widgets would otherwise join every enabling walk of the window.
    Retranslate();
}

// Lets the const getters build the page on demand, so they do not return null before the first
// opening.
UlvoDatePicker* UlvoDatePicker::WithMonthPage() const
{
    auto* self = const_cast<UlvoDatePicker*>(this);
    self->BuildMonthPage();
    return self;
}

// Runs once; later calls return at the test of m_pMonthPage. It needs the month names, which the
// constructor's Retranslate has filled by then.
void UlvoDatePicker::BuildMonthPage()
{
    if (m_pMonthPage)
        return;
    m_pMonthPage = new QWidget(this);
    m_pMonthPage->setObjectName(QStringLiteral("PanelMonthPicker"));
    m_pMonthPage->setAttribute(Qt::WA_StyledBackground);
    m_pMonthPage->setFixedSize(kWidth, 175);
    m_pMonthPage->raise();
    m_pMonthPage->hide();

    m_pMonthGrid = new QWidget(m_pMonthPage);
    m_pMonthGrid->setFixedSize(167, 133);
    m_pMonthGrid->setMouseTracking(true);
    auto* gridRow = new QHBoxLayout(m_pMonthGrid);
    gridRow->setContentsMargins(0, 8, 0, 5);
    gridRow->setSpacing(1);

    auto* months = new QGridLayout;
    months->setContentsMargins(0, 0, 0, 0);
    months->setHorizontalSpacing(1);
    months->setVerticalSpacing(0);
    m_pMonthButtons = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        auto* button = new PageYearMonthButton(m_pMonthGrid);
        button->setCheckable(true);
        button->setFixedSize(40, 20);
        m_pMonthButtons->addButton(button, i);
        // Ids run down the columns: id 7, August, goes to row 1 of column 1. ConfirmPage relies on
        // the id being the month minus 1.
        months->addWidget(button, i % 6, i / 6);
    }
    gridRow->addLayout(months);
    gridRow->addWidget(Separator(m_pMonthGrid));

    auto* years = new QGridLayout;
    years->setContentsMargins(0, 0, 0, 0);
    years->setHorizontalSpacing(1);
    years->setVerticalSpacing(0);
    auto* paging = new QHBoxLayout;
    paging->setContentsMargins(0, 4, 0, 4);
    paging->setSpacing(0);
    m_pPrevYearButton = new PrevYearButton(m_pMonthGrid);
    m_pPrevYearButton->setFixedSize(40, 12);
    m_pPrevYearButton->SetIconDelegate(
        Icon(":/gui/images/%x/DatePicker/date_picker_prev_year_%1.png", Qt::AlignCenter));
    m_pNextYearButton = new NextYearButton(m_pMonthGrid);
    m_pNextYearButton->setFixedSize(40, 12);
    m_pNextYearButton->SetIconDelegate(
        Icon(":/gui/images/%x/DatePicker/date_picker_next_year_%1.png", Qt::AlignCenter));
    paging->addWidget(m_pPrevYearButton);
    paging->addWidget(Separator(m_pMonthGrid));
    paging->addWidget(m_pNextYearButton);
    years->addLayout(paging, 0, 0, 1, 2, Qt::AlignCenter);
    m_pYearButtons = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        auto* button = new PageYearMonthButton(m_pMonthGrid);
        button->setCheckable(true);
        button->setFixedSize(40, 20);
        m_pYearButtons->addButton(button, i);
        // Row 0 holds the paging buttons, so id 7 goes to row 3 of column 1.
        years->addWidget(button, i % 5 + 1, i / 5);
    }
    gridRow->addLayout(years);

    m_pActionPanel = new QWidget(m_pMonthPage);
    m_pActionPanel->setObjectName(QStringLiteral("PanelAction"));
    m_pActionPanel->setAttribute(Qt::WA_StyledBackground);
    m_pActionPanel->setFixedSize(167, 37);
    m_pConfirmButton = new UlvoBlueButton(m_pActionPanel);
    m_pConfirmButton->setMinimumWidth(28);
    m_pConfirmButton->setFixedHeight(24);
    m_pPageCancelButton = new UlvoButton(m_pActionPanel);
    m_pPageCancelButton->setFixedHeight(24);
    auto* actionRow = new QHBoxLayout(m_pActionPanel);
    actionRow->setContentsMargins(5, 7, 5, 6);
    actionRow->setSpacing(10);
    actionRow->setAlignment(Qt::AlignCenter);
    actionRow->addWidget(m_pConfirmButton);
    actionRow->addWidget(m_pPageCancelButton);

    auto* pageColumn = new QVBoxLayout(m_pMonthPage);
    pageColumn->setContentsMargins(5, 0, 5, 0);
    pageColumn->setSpacing(0);
    pageColumn->addWidget(m_pMonthGrid);
    pageColumn->addWidget(m_pActionPanel);

    connect(m_pPageCancelButton, &QAbstractButton::clicked, this, &UlvoDatePicker::HideMonthPicker);
    connect(m_pConfirmButton, &QAbstractButton::clicked, this, &UlvoDatePicker::ConfirmPage);
    // The year is stored on the press and not read from the checked button later, since paging
    // gives the buttons other years.
    connect(m_pYearButtons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonPressed), this,
            &UlvoDatePicker::SaveCurSelectedYear);
    connect(m_pPrevYearButton, &QAbstractButton::clicked, this, &UlvoDatePicker::ShowPrevYearPage);
    connect(m_pNextYearButton, &QAbstractButton::clicked, this, &UlvoDatePicker::ShowNextYearPage);
    for (QAbstractButton* button : m_pYearButtons->buttons())
        button->installEventFilter(this);
    for (QAbstractButton* button : m_pMonthButtons->buttons())
        button->installEventFilter(this);
    RetranslateMonthPage();

    // The page waits above the picker, where the parent clips it: at y -175 for its height of 175.
    // The animation slides it between there and 0.
    m_pMonthPage->move(0, -m_pMonthPage->height());
    m_pPageAnimation = new QPropertyAnimation(m_pMonthPage, "pos", this);
    m_pPageAnimation->setDuration(200);
    m_pPageAnimation->setStartValue(QPoint(0, -m_pMonthPage->height()));
    m_pPageAnimation->setEndValue(QPoint(0, 0));
    // A page built while a disabled picker shows its mask stays under the mask.
    if (m_pDisabledMask)
        m_pDisabledMask->raise();
}

QAbstractButton* UlvoDatePicker::GetPrevMonthButton() const
{
    return m_pPrevMonthButton;
}
QAbstractButton* UlvoDatePicker::GetNextMonthButton() const
{
    return m_pNextMonthButton;
}
QAbstractButton* UlvoDatePicker::GetMonthButton() const
{
    return m_pMonthButton;
}
QAbstractButton* UlvoDatePicker::GetTodayButton() const
{
    return m_pTodayButton;
}
QAbstractButton* UlvoDatePicker::GetConfirmButton() const
{
    return WithMonthPage()->m_pConfirmButton;
}
QButtonGroup* UlvoDatePicker::GetYearButtons() const
{
    return WithMonthPage()->m_pYearButtons;
}
QButtonGroup* UlvoDatePicker::GetMonthButtons() const
{
    return WithMonthPage()->m_pMonthButtons;
}
QWidget* UlvoDatePicker::GetMonthPage() const
{
    return WithMonthPage()->m_pMonthPage;
}

void UlvoDatePicker::SetTodayPanelVisible(bool on)
{
    setFixedHeight(on ? kHeightWithToday : kHeight);
    m_pTodayPanel->setVisible(on);
}

void UlvoDatePicker::SetSelectedDate(const QDate& date)
{
    m_selectedDate = date;
    // Noted before the calendar is told, so a page change it causes is found to be reported
    // already and emits no SigPageChanged. SigDateSelected is not emitted either, so an owner can
    // call this from its handler.
    m_nPageYear = m_nReportedYear = date.year();
    m_nPageMonth = m_nReportedMonth = date.month();
    m_pCalendar->setSelectedDate(date);
}

QDate UlvoDatePicker::SelectedDate() const
{
    return m_pCalendar->selectedDate();
}
QDate UlvoDatePicker::GetFirstShownDate() const
{
    return m_pCalendar->GetFirstShownDate();
}
int UlvoDatePicker::MonthShown() const
{
    return m_pCalendar->monthShown();
}
int UlvoDatePicker::YearShown() const
{
    return m_pCalendar->yearShown();
}
void UlvoDatePicker::ShowSelectedDate()
{
    m_pCalendar->showSelectedDate();
}
void UlvoDatePicker::ShowNextMonth()
{
    m_pCalendar->showNextMonth();
}
void UlvoDatePicker::SetMarkedDatesOnly(bool on)
{
    m_pCalendar->SetMarkedOnly(on);
}
void UlvoDatePicker::AddMarkedDate(const QDate& date)
{
    m_pCalendar->AddMarkedDate(date);
}
void UlvoDatePicker::ClearMarkedDates()
{
    m_pCalendar->ClearMarkedDates();
}
QList<QDate> UlvoDatePicker::GetMarkedDates() const
{
    return m_pCalendar->GetMarkedDates();
}

void UlvoDatePicker::Retranslate()
{
    const int first = m_pCalendar->firstDayOfWeek();
    // Turns day w, Monday 1 to Sunday 7, into a label place. With Sunday first, first is 7: Monday
    // goes to (1 + 7 - 7) % 7 = 1 and Sunday to 7 % 7 = 0.
    for (int w = 1; w <= 7; ++w)
        m_weekDayLabels[(w + 7 - first) % 7]->setText(GetText(kWeekDayTextIds[w - 1]).left(1));
    m_monthNames.clear();
    for (int id : kMonthTextIds)
        m_monthNames << GetText(id);
    SlotUpdateBtnMonthPage(m_pCalendar->yearShown(), m_pCalendar->monthShown());
    m_pTodayButton->SetElidedText(GetText(1724));
    if (m_pMonthPage)
        RetranslateMonthPage();
}

void UlvoDatePicker::RetranslateMonthPage()
{
    for (int i = 0; i < 12; ++i)
        m_pMonthButtons->button(i)->setText(m_monthNames[i].left(3));
    m_pConfirmButton->SetElidedText(GetText(3436));
    m_pPageCancelButton->SetElidedText(GetText(3379));
}

// Undoes a refused choice. The selection goes back first, so the page change that follows finds it
// equal to m_selectedDate and is treated as plain paging, not as part of another click.
void UlvoDatePicker::RestorePage()
{
    m_pCalendar->setSelectedDate(m_selectedDate);
    m_pCalendar->setCurrentPage(m_nPageYear, m_nPageMonth);
}

// The calendar has already moved its own selection when its click arrives, so accepting only
// records the date, while refusing has to move the calendar back. blForceSelect skips the test.
void UlvoDatePicker::SlotDateSelected(QDate Date, bool blForceSelect)
{
    if (blForceSelect || m_pCalendar->IsSelectable(Date)) {
        m_selectedDate = Date;
        emit SigDateSelected(Date);
    } else {
        RestorePage();
    }
}

void UlvoDatePicker::StopPageTimer()
{
    if (m_nPageTimerId) {
        killTimer(m_nPageTimerId);
        m_nPageTimerId = 0;
    }
}

// Tells paging from clicking by the calendar's selection. The buttons, the wheel and ConfirmPage
// move the page alone; a click on a neighbouring month's day moves the selection first, then the
// page, and then emits clicked. Say 10 March is selected and 1 April is clicked in March's grid:
// if it can be chosen, April is reported at once; if not, March stays noted and RestorePage turns
// back to it without a signal.
void UlvoDatePicker::SlotUpdateBtnMonthPage(int Year, int Month)
{
    // The names are empty until Retranslate has run, and the caption is then left alone.
    if (Month >= 1 && Month <= m_monthNames.size())
        m_pMonthButton->setText(m_monthNames[Month - 1] + QLatin1Char(' ') + QString::number(Year));
    const QDate shownSelection = m_pCalendar->selectedDate();
    const bool moved = shownSelection != m_selectedDate;
    const bool selectable = m_pCalendar->IsSelectable(shownSelection);
    // A page reached by a refused click is not noted, as it is the one to leave again.
    if (!moved || selectable) {
        m_nPageYear = Year;
        m_nPageMonth = Month;
    }
    // Paged away and back within the pause: there is nothing new to report.
    if (Year == m_nReportedYear && Month == m_nReportedMonth) {
        StopPageTimer();
    } else if (moved) {
        StopPageTimer();
        if (selectable) {
            m_nReportedYear = Year;
            m_nReportedMonth = Month;
            emit SigPageChanged();
        }
    } else {
        // Each step starts the pause anew, so three quick clicks from March give one
        // SigPageChanged about 300 ms after the last, with June shown.
        StopPageTimer();
        m_nPageTimerId = startTimer(kPageDebounceMs, Qt::CoarseTimer);
    }
}

void UlvoDatePicker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nPageTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    // startTimer repeats, so stopping it at its first firing makes it a single shot.
    StopPageTimer();
    m_nReportedYear = m_pCalendar->yearShown();
    m_nReportedMonth = m_pCalendar->monthShown();
    emit SigPageChanged();
}

void UlvoDatePicker::SlotShowToday()
{
    // Today obeys the same rule as a click: in marked-only mode an unmarked today is refused.
    const QDate today = GetStoreAccess()->GetServerNow().date();
    if (!m_pCalendar->IsSelectable(today)) {
        RestorePage();
        return;
    }
    // Set before the calendar moves, so SlotUpdateBtnMonthPage does not take the change for a
    // click.
    m_selectedDate = today;
    m_pCalendar->setSelectedDate(today);
    emit SigDateSelected(today);
    m_pCalendar->showSelectedDate();
    m_nReportedYear = m_pCalendar->yearShown();
    m_nReportedMonth = m_pCalendar->monthShown();
    emit SigPageChanged();
}

void UlvoDatePicker::ShowMonthPicker()
{
    BuildMonthPage();
    // Starting from a stopped state puts the page at its start position, above the picker, before
    // show makes it visible.
    m_pPageAnimation->stop();
    m_pPageAnimation->setDirection(QAbstractAnimation::Forward);
    m_pPageAnimation->start();
    m_pMonthPage->show();
    m_pMonthPage->raise();
    // Preset so that confirming without pressing a year keeps the shown one. It sits on button 4:
    // for 2024 the buttons read 2020 to 2029.
    m_nSelectedYear = m_pCalendar->yearShown();
    for (int i = 0; i < 10; ++i)
        m_pYearButtons->button(i)->setText(QString::number(m_nSelectedYear - 4 + i));
    m_pYearButtons->button(4)->setChecked(true);
    m_pMonthButtons->button(m_pCalendar->monthShown() - 1)->setChecked(true);
}

void UlvoDatePicker::ShiftYearPage(int delta)
{
    BuildMonthPage();
    // An exclusive group does not let its checked button be unchecked, yet the chosen year may not
    // be on the new page. From 2020 to 2029 with 2024 chosen, one step on shows 2030 to 2039 with
    // none checked; m_nSelectedYear stays 2024 and ConfirmPage uses it.
    m_pYearButtons->setExclusive(false);
    for (QAbstractButton* button : m_pYearButtons->buttons()) {
        const int year = button->text().toInt() + delta;
        button->setText(QString::number(year));
        button->setChecked(year == m_nSelectedYear);
    }
    m_pYearButtons->setExclusive(true);
}

void UlvoDatePicker::ShowPrevYearPage()
{
    ShiftYearPage(-10);
}
void UlvoDatePicker::ShowNextYearPage()
{
    ShiftYearPage(10);
}

void UlvoDatePicker::SaveCurSelectedYear(QAbstractButton* pBtn)
{
    if (pBtn)
        m_nSelectedYear = pBtn->text().toInt();
}

void UlvoDatePicker::ConfirmPage()
{
    // checkedId is -1 when no month is checked, which gives 0 and leaves the page alone. Only the
    // page moves; the selected date stays.
    const int month = m_pMonthButtons ? m_pMonthButtons->checkedId() + 1 : 0;
    if (month >= 1)
        m_pCalendar->setCurrentPage(m_nSelectedYear, month);
    HideMonthPicker();
}

// The page slides out but is not hidden, so it still counts as visible above the picker;
// wheelEvent therefore checks its y as well.
void UlvoDatePicker::HideMonthPicker()
{
    if (!m_pPageAnimation)
        return;
    m_pPageAnimation->stop();
    m_pPageAnimation->setDirection(QAbstractAnimation::Backward);
    m_pPageAnimation->start();
}

// A double click chooses and confirms in one go. The filter runs before the button handles the
// event, so the check is set here. The event is then passed on and not swallowed.
bool UlvoDatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && m_pYearButtons &&
            (m_pYearButtons->buttons().contains(button) || m_pMonthButtons->buttons().contains(button))) {
            if (m_pYearButtons->buttons().contains(button)) {
                button->setChecked(true);
                SaveCurSelectedYear(button);
            } else {
                button->setChecked(true);
            }
            ConfirmPage();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UlvoDatePicker::wheelEvent(QWheelEvent* event)
{
    if (m_pMonthPage && m_pMonthPage->isVisible() && m_pMonthPage->y() > -m_pMonthPage->height())
        return;
    // One wheel notch is 120. Smaller steps do nothing, and a larger one such as 240 still turns a
    // single month.
    const int step = event->angleDelta().y();
    if (step >= 120)
        m_pCalendar->showPreviousMonth();
    else if (step <= -120)
        m_pCalendar->showNextMonth();
}

void UlvoDatePicker::paintEvent(QPaintEvent*)
{
    // A QWidget subclass with its own paintEvent needs this call to show its style sheet
    // background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void UlvoDatePicker::setVisible(bool visible)
{
    // Puts the page away before the picker hides, so it next opens on the calendar.
    if (!visible && m_pMonthPage && m_pPageAnimation) {
        m_pPageAnimation->stop();
        m_pMonthPage->move(0, -m_pMonthPage->height());
        m_pMonthPage->hide();
    }
    QWidget::setVisible(visible);
}

void UlvoDatePicker::hideEvent(QHideEvent* event)
{
    // Repeated here because setVisible is not called when a parent is what hides the picker.
    if (m_pMonthPage && m_pPageAnimation) {
        m_pPageAnimation->stop();
        m_pMonthPage->move(0, -m_pMonthPage->height());
        m_pMonthPage->hide();
    }
    QWidget::hideEvent(event);
}

void UlvoDatePicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The mask is made at the first disabling and kept. It is resized each time, as
        // SetTodayPanelVisible changes the height, and raised over the month page.
        if (!isEnabled() && !m_pDisabledMask) {
            m_pDisabledMask = new QWidget(this);
            m_pDisabledMask->setObjectName(QStringLiteral("PanelDisabledMask"));
            m_pDisabledMask->setAttribute(Qt::WA_StyledBackground);
        }
        if (m_pDisabledMask) {
            m_pDisabledMask->resize(size());
            m_pDisabledMask->raise();
            m_pDisabledMask->setVisible(!isEnabled());
        }
    }
    QWidget::changeEvent(event);
}
