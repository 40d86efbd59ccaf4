/*
 * Holds a date and the last committed one, shows the date as the button's text and drives a picker
 * that lives under another parent widget. SetDate is the one place where m_date changes, and it
 * updates the text, the picker and the listeners. A date chosen in the picker comes back through
 * SlotDateSelected, which also closes it. The button's checked state and the picker's visibility
 * follow each other, and presses relayed while the field is shown close the picker when they fall
 * outside.
 */
#include "gui/Field/UlvoDateField.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Field/CalendarView.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Widget/UlvoGlobalPoint.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "lib/Tools/UlvoStoreAccess.h"

#include <QEvent>
#include <QSharedPointer>

namespace {
QDate ServerTodayForField()
{
    return GetStoreAccess()->GetServerNow().date();
}

// Null when there is neither a desktop area nor a parent; the picker and its frame then become
// windows of their own.
QWidget* PopupArea(QWidget* parent)
{
    if (QWidget* area = GetHostDesktopArea())
        return area;
    return parent ? parent->window() : nullptr;
}
} // namespace

UlvoDateField::UlvoDateField(QWidget* parent, bool withToday) : UlvoBaseButton(parent)
{
    setFixedHeight(28);
    setCheckable(true);
    SetIconDelegate(new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/DateField/date_field_%1.png"),
                                               Qt::AlignRight, QStringLiteral("pressed"), {}));
    QWidget* area = PopupArea(parent);
    m_pShadow = new QWidget(area);
    m_pShadow->hide();
    m_pPicker = new UlvoDatePicker(area);
    m_pPicker->SetTodayPanelVisible(withToday);
    m_pPicker->hide();
    UlvoPopupEscape::Install(m_pPicker, [this] { SetDatePickerVisible(false); });
    m_pShadow->setObjectName(QStringLiteral("PickerShadow"));
    m_pShadow->setAttribute(Qt::WA_StyledBackground);
    // Taken after SetTodayPanelVisible, which changes the picker's height: 177 x 170 gives a frame
    // of 179 x 172, with the today panel 179 x 219.
    m_pShadow->setFixedSize(m_pPicker->size() + QSize(2, 2));
    UlvoDropShadowEffect::ApplyEffect(m_pShadow, 0, true);
    AddAdaptee(
        QSharedPointer<UlvoRetranslateAdaptee<UlvoDatePicker>>::create(m_pPicker.data(), &UlvoDatePicker::Retranslate));

    connect(m_pPicker, &UlvoDatePicker::SigDateSelected, this, &UlvoDateField::SlotDateSelected);
    connect(this, &QAbstractButton::toggled, this, &UlvoDateField::SetDatePickerVisible);
    SetDate(ServerTodayForField());
    Commit();
}

UlvoDateField::~UlvoDateField()
{
    // The desktop area may have deleted both already; the QPointers are then null and delete does
    // nothing.
    delete m_pPicker.data();
    delete m_pShadow.data();
}

UlvoDatePicker* UlvoDateField::GetDatePicker() const
{
    return m_pPicker;
}

void UlvoDateField::SetDate(const QDate& date)
{
    if (date == m_date)
        return;
    m_date = date;
    SetElidedText(date.toString(QStringLiteral("yyyy/MM/dd")));
    if (m_pPicker)
        m_pPicker->SetSelectedDate(date);
    emit SigDateChanged(date);
}

void UlvoDateField::SetMinimumDate(const QDate& date)
{
    if (m_pPicker)
        m_pPicker->GetCalendar()->setMinimumDate(date);
}

void UlvoDateField::SetMaximumDate(const QDate& date)
{
    if (m_pPicker)
        m_pPicker->GetCalendar()->setMaximumDate(date);
}

void UlvoDateField::SetDatePickerVisible(bool blVisible)
{
    if (!m_pPicker)
        return;
    QWidget* area = m_pPicker->parentWidget();
    // bottomLeft is the last row inside the button, hence the 1 before the gap of 3: a button at y
    // 10, 28 high, ends at row 37 and the frame starts at 41.
    QPoint pos = geometry().bottomLeft() + QPoint(0, 1 + 3);
    if (parentWidget())
        pos = parentWidget()->mapToGlobal(pos);
    if (area)
        pos = area->mapFromGlobal(pos);
    if (m_pShadow) {
        m_pShadow->move(pos);
        m_pShadow->raise();
        m_pShadow->setVisible(blVisible);
    }
    m_pPicker->move(pos + QPoint(1, 1));
    // Raised after the frame so that it lies on top, leaving 1 px of frame visible on each side.
    m_pPicker->raise();
    m_pPicker->setVisible(blVisible);
    // setChecked emits toggled, which calls this method again; the states agree by then, so it
    // goes no deeper.
    if (isChecked() != blVisible)
        setChecked(blVisible);
}

void UlvoDateField::SlotDateSelected(QDate Date)
{
    SetDate(Date);
    // Closes for the date already shown too, for which SetDate returns at once and SigDateChanged
    // is not emitted.
    SetDatePickerVisible(false);
}

bool UlvoDateField::IsUnderMouse(const QPoint& globalPos)
{
    // Judged by the press position itself: the hover state lags behind a fresh press.
    return IsGlobalPointInWidget(globalPos, this) ||
           (m_pPicker && m_pPicker->isVisible() && IsGlobalPointInWidget(globalPos, m_pPicker));
}

void UlvoDateField::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress || !m_pPicker || !m_pPicker->isVisible())
        return;
    // A press on the button itself counts as inside: closing here would let the click that follows
    // open the picker again.
    if (!IsUnderMouse(MapEventPosToGlobal(pTarget, pEvent)))
        SetDatePickerVisible(false);
}

void UlvoDateField::showEvent(QShowEvent* event)
{
    m_eventConnection.Connect(this, &UlvoDateField::SlotQEvent);
    UlvoBaseButton::showEvent(event);
}

void UlvoDateField::hideEvent(QHideEvent* event)
{
    m_eventConnection.Disconnect();
    UlvoBaseButton::hideEvent(event);
}

void UlvoDateField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        emit SigEnabled(isEnabled());
    UlvoBaseButton::changeEvent(event);
}

void UlvoDateField::ResetToDefault()
{
    SetDate(ServerTodayForField());
    Commit();
}

void UlvoDateField::Revert()
{
    SetDate(m_committedDate);
}

bool UlvoDateField::IsDirty()
{
    return m_date != m_committedDate;
}

bool UlvoDateField::IsDefault()
{
    // The server's date is read anew: after its midnight a field reset the day before is no longer
    // default, though still not dirty.
    return m_date == ServerTodayForField();
}

void UlvoDateField::Commit()
{
    m_committedDate = m_date;
}

QStringList UlvoDateField::GetConditionValues() const
{
    return QStringList{m_date.toString(QStringLiteral("yyyy/M/d"))};
}
