/*
 * Edits an access rule's weekly schedule: two optional limiting dates above a grid painted with
 * the type chosen in the legend. SetData spreads the stored map over the check boxes, date fields
 * and picker, then commits them as the baseline for IsDirty; GetData gathers the same controls
 * into a new map. Each check box governs its date field, both in whether it can be edited and in
 * whether a change to it counts. Dates travel as seconds at midnight UTC, converted by one pair of
 * static helpers.
 */
#include "main/app/Door/AccessRule/DoorAccessRuleEditRecurrence.h"

#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/SchedulePicker.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

namespace {
const int kRecurrenceField = 264;
// Seven days of 48 half hours make 336, one character each in the grid string.
const int kHalfHoursInWeek = 7 * 48;

// The row is created without a parent; the caller's addLayout takes ownership of it.
QHBoxLayout* DateRow(QWidget* box, QWidget* date)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box);
    row->addWidget(date);
    row->addStretch(1);
    return row;
}
} // namespace

DoorAccessRuleScheduleLegend::DoorAccessRuleScheduleLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    SetItems({{1, GetTextByKey(QStringLiteral("action_rule_available_time"))},
              {0, GetTextByKey(QStringLiteral("camera_camera_no_recording"))}},
             true);
    // findChildren sees only widgets that exist at this moment, at any depth, so the loop has to
    // stay after SetItems. Children without a layout are skipped.
    for (QWidget* entry : findChildren<QWidget*>())
        if (entry->layout())
            entry->layout()->setContentsMargins(0, 0, 0, 0);
}

// For example, 3 January 1970 gives 2 * 86400 = 172800.
qint64 DoorAccessRuleEditRecurrence::DaySeconds(const QDate& day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() / 1000;
}

// Drops the time of day, so any second within a UTC day maps to that day: 172799 is still 2
// January 1970 and 172800 is the 3rd. A stored time that is not midnight therefore returns as
// midnight from GetData.
QDate DoorAccessRuleEditRecurrence::DayOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
}

DoorAccessRuleEditRecurrence::DoorAccessRuleEditRecurrence(QWidget* parent) : QWidget(parent)
{
    m_pStartBox = new UlvoCheckBox(GetTextByKey(QStringLiteral("axis_access_controller_valid_from")), this);
    m_pStartDate = new UlvoDateField(this);
    m_pEndBox = new UlvoCheckBox(GetTextByKey(QStringLiteral("axis_access_controller_valid_until")), this);
    m_pEndDate = new UlvoDateField(this);
    m_pLegend = new DoorAccessRuleScheduleLegend(this);
    m_pPicker = new SchedulePicker(this);
    m_pStartBox->setFixedWidth(213);
    m_pEndBox->setFixedWidth(213);
    m_pStartDate->setFixedWidth(180);
    m_pEndDate->setFixedWidth(180);
    m_pLegend->setFixedWidth(522);
    m_pPicker->SetCustomized(true);
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pStartDate, m_pEndDate);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(DateRow(m_pStartBox, m_pStartDate));
    layout->addSpacing(4);
    layout->addLayout(DateRow(m_pEndBox, m_pEndDate));
    layout->addSpacing(29);
    layout->addWidget(m_pLegend);
    layout->addSpacing(11);
    layout->addWidget(m_pPicker);
    layout->addStretch(1);

    connect(m_pStartBox, &QCheckBox::toggled, m_pStartDate, &QWidget::setEnabled);
    connect(m_pEndBox, &QCheckBox::toggled, m_pEndDate, &QWidget::setEnabled);
    // The type picked in the legend becomes the one the picker works with.
    connect(m_pLegend, &StandardScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);
    // These five controls form the group that Commit acts on; a new control must be added here and
    // also to IsDirty, which does its own check.
    AddRevertable(m_pStartBox);
    AddRevertable(m_pStartDate);
    AddRevertable(m_pEndBox);
    AddRevertable(m_pEndDate);
    AddRevertable(m_pPicker);
    // The boxes have not sent toggled yet, so the initial disabled state is set by hand.
    m_pStartDate->setEnabled(false);
    m_pEndDate->setEnabled(false);
}

// The dates are written even when their boxes are unchecked; the two enable members tell whether
// they apply.
DoorAccessRulePageData DoorAccessRuleEditRecurrence::GetData() const
{
    QVariantMap map;
    map.insert(QStringLiteral("enable_start_time"), m_pStartBox->isChecked());
    map.insert(QStringLiteral("start_time"), DaySeconds(m_pStartDate->GetDate()));
    map.insert(QStringLiteral("enable_end_time"), m_pEndBox->isChecked());
    map.insert(QStringLiteral("until_day"), DaySeconds(m_pEndDate->GetDate()));
    map.insert(QStringLiteral("recurr_str"), m_pPicker->GetScheduleString());
    return {{kRecurrenceField, map}};
}

// Fills the controls from the stored map, with a default for whatever it lacks.
void DoorAccessRuleEditRecurrence::SetData(const DoorAccessRuleData& data)
{
    const QVariantMap m = data.value(kRecurrenceField).toMap();
    m_stored = m;
    const QVariantList list = m.value(QStringLiteral("evt_array")).toList();
    // Only a missing grid is replaced, by 336 times '1', active all week; a grid that is present
    // is passed on unchanged.
    const QString grid = m.contains(QStringLiteral("recurr_str")) ? m.value(QStringLiteral("recurr_str")).toString()
                                                                  : QString(kHalfHoursInWeek, QLatin1Char('1'));
    m_pStartBox->setChecked(m.value(QStringLiteral("enable_start_time")).toBool());
    m_pEndBox->setChecked(m.value(QStringLiteral("enable_end_time")).toBool());
    m_pPicker->SetScheduleString(grid);
    // The first entry of the event list supplies the dates when there is one, otherwise the map
    // itself does. Both dates must be present, or today and tomorrow in UTC are used instead.
    const QVariantMap sub = list.isEmpty() ? m : list.first().toMap();
    if (sub.contains(QStringLiteral("start_time")) && sub.contains(QStringLiteral("until_day"))) {
        m_pEndDate->SetDate(DayOf(sub.value(QStringLiteral("until_day")).toLongLong()));
        m_pStartDate->SetDate(DayOf(sub.value(QStringLiteral("start_time")).toLongLong()));
        // The end date is set again because the two fields are tied by the date restriction:
        // whatever setting the start did to the end, the stored day is written last.
        m_pEndDate->SetDate(DayOf(sub.value(QStringLiteral("until_day")).toLongLong()));
    } else {
        const QDate today = QDateTime::currentDateTimeUtc().date();
        m_pEndDate->SetDate(today.addDays(1));
        m_pStartDate->SetDate(today);
    }
    // Setting a box to the state it already has emits no toggled signal, so the date fields are
    // brought in line explicitly.
    m_pStartDate->setEnabled(m_pStartBox->isChecked());
    m_pEndDate->setEnabled(m_pEndBox->isChecked());
    Commit();
}

// A changed date counts only while its box is checked, so a difference in a date that is not in
// force does not prompt the user about unsaved changes.
bool DoorAccessRuleEditRecurrence::IsDirty()
{
    return m_pStartBox->IsDirty() || (m_pStartBox->isChecked() && m_pStartDate->IsDirty()) || m_pEndBox->IsDirty() ||
           (m_pEndBox->isChecked() && m_pEndDate->IsDirty()) || m_pPicker->IsDirty();
}
