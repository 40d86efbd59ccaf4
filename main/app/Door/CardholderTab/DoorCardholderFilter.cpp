/*
 * Builds the three entries of the filter and turns the ticked ones into request parameters.
 * GetFilterParams() reads the fields afresh on each call, while m_committed holds a snapshot taken
 * at construction, on each SigFilterChanged and in Clear(). Edits in the fields therefore reach
 * the snapshot only through one of those steps.
 */
#include "main/app/Door/CardholderTab/DoorCardholderFilter.h"

#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"

#include <QDateTime>
#include <QUrl>

namespace {
UlvoDateTimeField* NewHolderRangeField(QWidget* parent)
{
    auto* field = new UlvoDateTimeField(parent, false);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    field->setMinimumHeight(32);
    return field;
}
} // namespace

DoorCardholderFilter::DoorCardholderFilter(QWidget* parent) : UlvoFilterWidget(parent, false)
{
    m_pFrom = NewHolderRangeField(this);
    m_pFrom->ResetToDefault();
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("event_event_time_from")), m_pFrom, true, 0);

    m_pTo = NewHolderRangeField(this);
    m_pTo->GetDateField()->ResetToDefault();
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("event_event_time_to")), m_pTo, true, 0);

    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());

    m_pKeyword = new UlvoLineEdit(this, 0, false, -1, true);
    m_pKeyword->SetValidateOnRevert(false);
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("tq_common_keyword")), m_pKeyword, true, 0);

    RetranslateFilter();
    HideFilter();
    // The first snapshot is taken by hand, so GetCommittedParams() returns an object and not a
    // null value even before a filter has been applied.
    m_committed = GetFilterParams();
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &DoorCardholderFilter::SlotUpdateCommittedParams);
}

bool DoorCardholderFilter::IsOn(QWidget* field) const
{
    // An entry without a caption check box counts as switched on while its field is enabled.
    const UlvoCheckBox* box = GetItemCheckBox(field);
    return box ? box->isChecked() : field->isEnabled();
}

Json::Value DoorCardholderFilter::GetFilterParams() const
{
    Json::Value params(Json::objectValue);
    if (IsOn(m_pFrom)) {
        params["blTimeFrom"] = true;
        params["filterTimeFrom"] = Json::Int64(m_pFrom->GetDateTime().toSecsSinceEpoch());
    }
    if (IsOn(m_pTo)) {
        params["blTimeTo"] = true;
        params["filterTimeTo"] = Json::Int64(m_pTo->GetDateTime().toSecsSinceEpoch());
    }
    if (IsOn(m_pKeyword)) {
        params["blKeyword"] = true;
        // Encoded so that the text travels as plain ASCII: "a b" becomes "a%20b".
        params["filterKeyword"] = QUrl::toPercentEncoding(m_pKeyword->text()).toStdString();
    }
    return params;
}

void DoorCardholderFilter::SlotUpdateCommittedParams()
{
    m_committed = GetFilterParams();
}

void DoorCardholderFilter::Clear()
{
    ResetToDefault();
    Commit();
    // Taken directly after the reset, so the snapshot is right whether or not Commit() emits
    // SigFilterChanged.
    SlotUpdateCommittedParams();
}
