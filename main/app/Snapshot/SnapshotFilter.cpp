/*
 * Builds the filter pop-up of the snapshot list and turns its ticked entries into a JSON rule. The
 * constructor creates each field, registers it as a filter entry and ties the two time fields
 * together, then hides and resets the pop-up. MakeFilterRule later reads the same fields and adds
 * a member only where the entry's check box is ticked, so with nothing ticked it returns an empty
 * object.
 */
#include "main/app/Snapshot/SnapshotFilter.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"

#include <QAbstractButton>

namespace {
int FilterTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

void AddYesNo(UlvoComboBox* combo)
{
    // Yes carries 1 and No carries 2; MakeFilterRule puts the chosen number into the rule as it
    // is.
    for (const auto& choice : {std::make_pair("extlang_yes", 1), std::make_pair("extlang_no", 2)}) {
        combo->AddItem(TranslateTextKey(choice.first), choice.second);
        combo->setItemData(combo->count() - 1, FilterTextId(choice.first), TextIdRole);
    }
    combo->ResetToDefault();
}

UlvoDateTimeField* NewTimeField(QWidget* parent)
{
    auto* field = new UlvoDateTimeField(parent, false);
    field->setMinimumHeight(32);
    field->setSizePolicy(QSizePolicy::Expanding, field->sizePolicy().verticalPolicy());
    field->ResetToDefault();
    return field;
}

// Only midnight of the picked day goes through the zone conversion; the time of day is added as
// plain seconds, so 01:30 gives that midnight + 5400.
uint ToZoneTime(const UlvoDateTimeField* field)
{
    const QDateTime picked = field->GetDateTime();
    const uint midnight = GlobalStore::GetTimeInfo()->ToTimestampInZone(QDateTime(picked.date(), QTime(0, 0)), true);
    return midnight + uint(QTime(0, 0).secsTo(picked.time()));
}
} // namespace

SnapshotFilter::SnapshotFilter(QWidget* parent, QAbstractButton* filterButton) : UlvoFilterWidget(parent, false)
{
    m_pLocked = new UlvoComboBox(this);
    AddYesNo(m_pLocked);
    AddFilterItem(0, FilterTextId("event_event_col_archive"), m_pLocked, true, 0);

    m_pModified = new UlvoComboBox(this);
    AddYesNo(m_pModified);
    AddFilterItem(0, FilterTextId("snapshot_modified"), m_pModified, true, 0);

    m_pFrom = NewTimeField(this);
    AddFilterItem(0, FilterTextId("event_event_time_from"), m_pFrom, true, 0);

    m_pTo = NewTimeField(this);
    // The range starts open up to the day after the server's today.
    m_pTo->GetDateField()->SetDate(GlobalStore::GetTimeInfo()->GetServerNow().date().addDays(1));
    m_pTo->Commit();
    AddFilterItem(0, FilterTextId("event_event_time_to"), m_pTo, true, 0);

    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());

    m_pKeyword = new UlvoLineEdit(this, 0, false);
    AddFilterItem(0, FilterTextId("tq_common_keyword"), m_pKeyword, true, 0);

    // The button is optional. Its width is read once, here, so the pop-up's offset does not follow
    // a later resize.
    if (filterButton) {
        SetFilterButton(filterButton);
        SetPopupOffset(filterButton->width());
    }
    HideFilter();
    Revert();
    RetranslateFilter();
}

// A field without a check box counts as switched off.
bool SnapshotFilter::IsOn(QWidget* field) const
{
    const UlvoCheckBox* box = GetItemCheckBox(field);
    return box && box->isChecked();
}

Json::Value SnapshotFilter::MakeFilterRule() const
{
    // Starts as an object, so a filter with nothing ticked yields {} and not null.
    Json::Value rule(Json::objectValue);
    if (IsOn(m_pLocked))
        rule["locked"] = m_pLocked->GetCurrentData(1).toInt();
    if (IsOn(m_pModified))
        rule["modified"] = m_pModified->GetCurrentData(1).toInt();
    if (IsOn(m_pFrom))
        rule["from"] = ToZoneTime(m_pFrom);
    if (IsOn(m_pTo))
        rule["to"] = ToZoneTime(m_pTo);
    if (IsOn(m_pKeyword))
        rule["keyword"] = m_pKeyword->text().toStdString();
    return rule;
}
