/*
 * Couples a start and an end field through their signals. A changed date first moves the other
 * date if the two are out of order, then renews the other picker's bound, then refreshes the end
 * times. A change of the enabled state reaches the bounds by signal and the times through the
 * event filter. Setting the fields aligns nothing yet; the first such change does.
 */
#include "gui/Field/UlvoDateRestrict.h"

#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"

#include <QEvent>

UlvoDateRestrict::UlvoDateRestrict(QObject* parent) : QObject(parent) {}

QDate UlvoDateRestrict::EarliestDate()
{
    return QDate::fromJulianDay(1);
}

QDate UlvoDateRestrict::LatestDate()
{
    return QDate(7999, 12, 31);
}

void UlvoDateRestrict::SetDateFields(UlvoDateField* from, UlvoDateField* to)
{
    if (!from || !to)
        return;
    m_pDateFrom = from;
    m_pDateTo = to;
    from->installEventFilter(this);
    to->installEventFilter(this);
    connect(from, &UlvoDateField::SigDateChanged, this, &UlvoDateRestrict::SlotDateFromChanged);
    connect(to, &UlvoDateField::SigDateChanged, this, &UlvoDateRestrict::SlotDateToChanged);
    connect(from, &UlvoDateField::SigEnabled, this, &UlvoDateRestrict::SlotDateFromEnabled);
    connect(to, &UlvoDateField::SigEnabled, this, &UlvoDateRestrict::SlotDateToEnabled);
}

void UlvoDateRestrict::SetTimeFields(UlvoTimeField* from, UlvoTimeField* to)
{
    if (!from || !to)
        return;
    m_pTimeFrom = from;
    m_pTimeTo = to;
    from->installEventFilter(this);
    to->installEventFilter(this);
    // QComboBox emits activated only for a choice by the user, so setCurrentIndex() on the start
    // field does not lead here.
    connect(from, QOverload<int>::of(&QComboBox::activated), this, &UlvoDateRestrict::SlotTimeFromIdxChanged);
}

// Without date fields both times count as one day, so the end times still follow the start; a
// disabled date field makes the days count as different.
bool UlvoDateRestrict::IsSameDay() const
{
    if (!m_pDateFrom || !m_pDateTo)
        return true;
    return m_pDateFrom->isEnabled() && m_pDateTo->isEnabled() && m_pDateFrom->GetDate() == m_pDateTo->GetDate();
}

// A start of 10 May against an end of 8 May moves the end to 11 May and then bounds it at 10 May;
// equal dates stay.
void UlvoDateRestrict::SlotDateFromChanged(QDate Date)
{
    if (!m_pDateFrom || !m_pDateTo)
        return;
    if (m_pDateTo->GetDate() < Date)
        m_pDateTo->SetDate(Date.addDays(1));
    m_pDateTo->SetMinimumDate(m_pDateFrom->isEnabled() ? m_pDateFrom->GetDate() : EarliestDate());
    UpdateTimes();
}

void UlvoDateRestrict::SlotDateToChanged(QDate Date)
{
    if (!m_pDateFrom || !m_pDateTo)
        return;
    if (m_pDateFrom->GetDate() > Date)
        m_pDateFrom->SetDate(Date.addDays(-1));
    m_pDateFrom->SetMaximumDate(m_pDateTo->isEnabled() ? m_pDateTo->GetDate() : LatestDate());
    UpdateTimes();
}

void UlvoDateRestrict::SlotDateFromEnabled(bool blEnable)
{
    if (m_pDateFrom && m_pDateTo)
        m_pDateTo->SetMinimumDate(blEnable ? m_pDateFrom->GetDate() : EarliestDate());
}

void UlvoDateRestrict::SlotDateToEnabled(bool blEnable)
{
    if (m_pDateFrom && m_pDateTo)
        m_pDateFrom->SetMaximumDate(blEnable ? m_pDateTo->GetDate() : LatestDate());
}

void UlvoDateRestrict::SlotTimeFromIdxChanged(int)
{
    if (IsSameDay())
        UpdateTimes();
}

bool UlvoDateRestrict::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange &&
        (watched == m_pDateFrom || watched == m_pDateTo || watched == m_pTimeFrom || watched == m_pTimeTo))
        UpdateTimes();
    return QObject::eventFilter(watched, event);
}

void UlvoDateRestrict::UpdateTimes()
{
    if (!m_pTimeFrom || !m_pTimeTo)
        return;
    // Read before SetStartText(), which can change the entries and with them the current text.
    const QString endText = m_pTimeTo->currentText();
    const int oldEndInStart = m_pTimeFrom->findText(endText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (oldEndInStart < 0)
        return;
    const bool sameDay = IsSameDay();
    QVariant start;
    if (sameDay && m_pTimeFrom->isEnabled())
        start = m_pTimeFrom->currentText();
    m_pTimeTo->SetStartText(start);
    // Both indexes are positions in the start field's list, which makes them comparable.
    if (!sameDay || m_pTimeFrom->currentIndex() < oldEndInStart) {
        const int again = m_pTimeTo->findText(endText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (again >= 0)
            m_pTimeTo->setCurrentIndex(again);
    } else {
        // With the start at index 52 and the old end at 48, the end is no longer later, so index 4
        // is taken, or the last entry of a shorter list: two entries give index 1.
        m_pTimeTo->setCurrentIndex(qMin(m_pTimeTo->count() - 1, 4));
    }
}
