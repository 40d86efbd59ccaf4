#include "main/app/Camera/Intercom/IntercomFilter.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoFilterTimeField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"

#include <QDateTime>

namespace {
// The event choices and their texts; an entry type is the choice plus 2.
const char* const kEventKeys[] = {"camera_door_access", "camera_intercom_doorbell", "axis_access_controller_rex",
                                  "tq_common_common_lock", "tq_common_common_unlock"};
constexpr int kEventTypeOffset = 2;
} // namespace

IntercomFilter::IntercomFilter(QWidget* parent, QAbstractButton* filterButton) : UlvoFilterWidget(parent, false)
{
    m_pFrom = NewFilterTimeField(this);
    m_pTo = NewFilterTimeField(this);
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());
    m_pEvent = new UlvoComboBox(this);
    for (int i = 0; i < 5; ++i) {
        const int textId = GetTextIdByKey(QString::fromLatin1(kEventKeys[i]));
        m_pEvent->AddItem(TranslateTextKey(kEventKeys[i]), i + 1);
        m_pEvent->setItemData(i, textId, TextIdRole);
        m_pEvent->setItemData(i, textId, ConditionTextIdRole);
    }
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("event_event_time_from")), m_pFrom, true, 0);
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("event_event_time_to")), m_pTo, true, 0);
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("tq_log_log_desc")), m_pEvent, true, 0);
    SetFilterButton(filterButton);
    HideFilter();
    RetranslateFilter();
    m_pFrom->ResetToDefault();
    m_pEvent->ResetToDefault();
}

bool IntercomFilter::IsEntryOn(QWidget* field) const
{
    const UlvoCheckBox* check = GetItemCheckBox(field);
    return check && check->isChecked();
}

Json::Value IntercomFilter::GetFilterParams()
{
    Json::Value params(Json::objectValue);
    const auto addTime = [&](UlvoDateTimeField* field, const char* flag, const char* filter, const char* text) {
        const bool on = IsEntryOn(field);
        params[flag] = on;
        if (on) {
            const Json::Int64 seconds = field->GetDateTime().toSecsSinceEpoch();
            params[filter] = seconds;
            params[text] = seconds;
        }
    };
    addTime(m_pFrom, "blTimeFrom", "filterTimeFrom", "textTimeFrom");
    addTime(m_pTo, "blTimeTo", "filterTimeTo", "textTimeTo");
    const bool eventOn = IsEntryOn(m_pEvent);
    params["blEvent"] = eventOn;
    if (eventOn) {
        const int choice = m_pEvent->CurrentDataToInt();
        params["filterEvent"] = choice + kEventTypeOffset;
        params["textEvent"] = choice;
    }
    return params;
}
