/*
 * Lets the user turn switching by schedule on or off and set the week's times for entering and
 * leaving home mode. The type chosen in the legend goes to the picker by signal, and the
 * checkbox's signal enables or disables the picker. Refresh loads checkbox and picker from the
 * record and commits them; SaveParams reads both back. The picker is enabled only while the box is
 * ticked and CanEdit allows it, a rule that Refresh and SlotEnableSchedule both apply.
 */
#include "main/app/HomeMode/HomeModeScheduleWidget.h"

#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

HomeModeLegend::HomeModeLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    SetItems({{1, TranslateTextKey("home_mode_enter_home_mode")}, {0, TranslateTextKey("home_mode_leave_home_mode")}},
             true);
    GetGrid()->setContentsMargins(0, 0, 0, 0);
    GetGrid()->setVerticalSpacing(4);
    GetGrid()->setHorizontalSpacing(0);
}

HomeModeScheduleWidget::HomeModeScheduleWidget(UlvoLeftTabWidget* parent) : HomeModeProfilePage(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(8);
    auto* set = new UlvoFieldSet(this);
    set->SetTitle(TranslateTextKey("tq_common_schedule"));
    auto* content = new QWidget(set);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(4, 8, 4, 8);
    box->setSpacing(4);
    auto* hint = new UlvoWordWrapLabel(content);
    hint->SetText(TranslateTextKey("home_mode_sche_switch_directions"));
    m_pCheck = new UlvoWordWrapCheckBox(TranslateTextKey("home_mode_enable_sche_switch"), content);
    m_pLegend = new HomeModeLegend(content);
    m_pPicker = new SchedulePicker(content);
    m_pPicker->SetCustomized(true);
    box->addWidget(hint);
    box->addWidget(m_pCheck);
    box->addWidget(m_pLegend);
    box->addWidget(m_pPicker);
    box->addStretch();
    set->SetContentWidget(content);
    outer->addWidget(set);
    outer->addStretch();
    // Matches a switch that is off; Refresh or a toggle of the checkbox enables the picker later.
    m_pPicker->setEnabled(false);

    connect(m_pCheck, &UlvoWordWrapCheckBox::SigToggled, this, &HomeModeScheduleWidget::SlotEnableSchedule);
    connect(m_pLegend, &AbstractScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);
}

bool HomeModeScheduleWidget::Refresh(const Json::Value& info)
{
    UlvoMemberReader read(info);
    // Both members are read before a widget changes, so a refused record leaves the page as it
    // was.
    const QString text = read.Text("mode_schedule", false);
    const bool on = read.BoolOrNumber("mode_schedule_on", false);
    ScheduleGrid grid;
    const bool gridRead = SchedulePicker::ScheduleStringToList(text, grid);
    // A stored schedule of another length would be saved back as the one shown before.
    if (!read.IsReadable() || (read.Has("mode_schedule") && !gridRead)) {
        LogUnreadableReply(DebugLogger::HOME_MODE, "home-mode schedule", read);
        // A record that was readable is refused only for its schedule text, so the length of that
        // text is logged as the cause.
        if (read.IsReadable())
            ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Home-mode schedule of %d characters",
                     int(text.size()));
        return false;
    }
    // A record without a schedule can still set the switch; the picker then keeps the week it has.
    if (gridRead)
        m_pPicker->SetSchedule(grid);
    m_pPicker->update();
    m_pCheck->GetCheckBox()->setChecked(on);
    m_pCheck->setEnabled(CanEdit());
    // Set here as well as in the slot: a checkbox that already has the loaded state sends no
    // toggle, yet the result of CanEdit may have changed since the last load.
    m_pPicker->setEnabled(on && CanEdit());
    // Has to follow the setters, or IsDirty would report the loaded values as the user's changes.
    Commit();
    return true;
}

void HomeModeScheduleWidget::SlotEnableSchedule(bool blEnable)
{
    // Ticking the box is not enough: while CanEdit is false the picker stays disabled.
    m_pPicker->setEnabled(blEnable && CanEdit());
}

Json::Value HomeModeScheduleWidget::SaveParams()
{
    Json::Value params(Json::objectValue);
    params["mode_schedule_on"] = m_pCheck->GetCheckBox()->isChecked();
    // The week is sent whatever the switch says, so turning switching off does not discard it.
    params["mode_schedule"] = m_pPicker->GetScheduleString().toStdString();
    return params;
}

void HomeModeScheduleWidget::ResetToDefault()
{
    m_pPicker->ResetToDefault();
    m_pCheck->ResetToDefault();
}

void HomeModeScheduleWidget::Revert()
{
    m_pPicker->Revert();
    // Asks for a repaint, as Refresh does after setting a grid, so that the restored week is
    // shown.
    m_pPicker->update();
    m_pCheck->Revert();
}

bool HomeModeScheduleWidget::IsDirty()
{
    // The picker counts even while it is disabled, because its week is saved in either case.
    return m_pPicker->IsDirty() || m_pCheck->IsDirty();
}

bool HomeModeScheduleWidget::IsDefault()
{
    return m_pPicker->IsDefault() && m_pCheck->IsDefault();
}

// Checkbox and picker take their new base together; with one left out, IsDirty would go on
// reporting its change after a load.
void HomeModeScheduleWidget::Commit()
{
    m_pPicker->Commit();
    m_pCheck->Commit();
}
