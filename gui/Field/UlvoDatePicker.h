#pragma once
#include <QDate>
#include <QList>
#include <QWidget>

class CalendarView;
class MonthPickerButton;
class NextMonthButton;
class NextYearButton;
class PrevMonthButton;
class PrevYearButton;
class QAbstractButton;
class QButtonGroup;
class QPropertyAnimation;
class QPushButton;
class UlvoBlueButton;
class UlvoButton;

// The calendar pop-up of date fields: a blue bar with month paging and a month button, the
// week-day letters, the month grid, an optional Today panel and a month-and-year page that
// slides down over the grid (built when first opened). In marked-only mode only marked dates can be chosen; page
// changes are announced once the user stops paging for 300 ms (SigPageChanged), so a window
// loads the marks of a page once. Widget owned by its Qt parent; GUI thread.
class UlvoDatePicker : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoDatePicker(QWidget* parent);

    void SetTodayPanelVisible(bool on);
    void SetSelectedDate(const QDate& date);
    QDate SelectedDate() const;
    QDate GetFirstShownDate() const;
    int MonthShown() const;
    int YearShown() const;
    void ShowSelectedDate();
    void ShowNextMonth();
    void SetMarkedDatesOnly(bool on);
    void AddMarkedDate(const QDate& date);
    void ClearMarkedDates();
    QList<QDate> GetMarkedDates() const;
    void Retranslate();

    CalendarView* GetCalendar() const { return m_pCalendar; }
    QAbstractButton* GetPrevMonthButton() const;
    QAbstractButton* GetNextMonthButton() const;
    QAbstractButton* GetMonthButton() const;
    QAbstractButton* GetTodayButton() const;
    QAbstractButton* GetConfirmButton() const;
    // The month-and-year page is built on its first opening; these build it when asked first.
    QButtonGroup* GetYearButtons() const;
    QButtonGroup* GetMonthButtons() const;
    QWidget* GetMonthPage() const;
    QWidget* GetDisabledMask() const { return m_pDisabledMask; }
    QList<QPushButton*> GetWeekDayLabels() const { return m_weekDayLabels; }

signals:
    void SigDateSelected(QDate Date);
    void SigPageChanged();

public slots:
    void ConfirmPage();
    void SaveCurSelectedYear(QAbstractButton* pBtn);
    void ShowPrevYearPage();
    void ShowNextYearPage();
    void ShowMonthPicker();
    void HideMonthPicker();
    void SlotUpdateBtnMonthPage(int Year, int Month);
    void SlotDateSelected(QDate Date, bool blForceSelect = false);
    void SlotShowToday();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    void setVisible(bool visible) override;

private:
    void BuildMonthPage();
    void RetranslateMonthPage();
    UlvoDatePicker* WithMonthPage() const;
    void StopPageTimer();
    void RestorePage();
    void ShiftYearPage(int delta);

    int m_nPageTimerId = 0;
    QDate m_selectedDate;
    int m_nPageYear = 0;
    int m_nPageMonth = 0;
    int m_nReportedYear = 0;
    int m_nReportedMonth = 0;
    QWidget* m_pNavBar;
    PrevMonthButton* m_pPrevMonthButton;
    MonthPickerButton* m_pMonthButton;
    NextMonthButton* m_pNextMonthButton;
    QList<QPushButton*> m_weekDayLabels;
    CalendarView* m_pCalendar;
    QStringList m_monthNames;
    QWidget* m_pTodayPanel;
    UlvoButton* m_pTodayButton;
    int m_nSelectedYear = 0;
    QWidget* m_pMonthPage = nullptr;
    QWidget* m_pMonthGrid = nullptr;
    QWidget* m_pActionPanel = nullptr;
    PrevYearButton* m_pPrevYearButton = nullptr;
    NextYearButton* m_pNextYearButton = nullptr;
    UlvoBlueButton* m_pConfirmButton = nullptr;
    UlvoButton* m_pPageCancelButton = nullptr;
    QButtonGroup* m_pYearButtons = nullptr;
    QButtonGroup* m_pMonthButtons = nullptr;
    QPropertyAnimation* m_pPageAnimation = nullptr;
    QWidget* m_pDisabledMask = nullptr;
};
