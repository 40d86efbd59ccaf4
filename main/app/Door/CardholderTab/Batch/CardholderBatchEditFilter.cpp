#include "main/app/Door/CardholderTab/Batch/CardholderBatchEditFilter.h"

#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSet>

CardholderBatchEditFilter::CardholderBatchEditFilter(QWidget* parent) : UlvoFilterWidget(parent, false)
{
    m_pDepartment = NewSelectField("axis_access_controller_department");
    m_pTitle = NewSelectField("axis_access_controller_title");
    m_pAccessRule = NewSelectField("axis_access_controller_access_rule_lowercase");
    m_pKeyword = new UlvoLineEdit(this, 0, false, -1, true);
    m_pKeyword->SetValidateOnRevert(false);
    AddFilterItem(0, GetTextIdByKey(QStringLiteral("tq_common_keyword")), m_pKeyword, true, 0);
    RetranslateFilter();
    HideFilter();
    SlotUpdateCommittedParams();
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &CardholderBatchEditFilter::SlotUpdateCommittedParams);
}

UlvoMultiSelectField* CardholderBatchEditFilter::NewSelectField(const char* captionKey)
{
    auto* field = new UlvoMultiSelectField(this);
    field->setMinimumHeight(32);
    AddFilterItem(0, GetTextIdByKey(QLatin1String(captionKey)), field, true, 0);
    return field;
}

QStringList CardholderBatchEditFilter::CollectFieldValues(const QList<CardholderRoleMap>& records, int role, bool split)
{
    QStringList values;
    QSet<QString> seen;
    const auto add = [&](const QString& value) {
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values << value;
        }
    };
    for (const CardholderRoleMap& record : records) {
        const QString text = record.value(role).toString();
        if (split) {
            for (const QString& part : text.split(QLatin1Char(',')))
                add(part);
        } else {
            add(text);
        }
    }
    return values;
}

void CardholderBatchEditFilter::SetupFilterOption(const QList<CardholderRoleMap>& records)
{
    if (m_blOptionsFilled) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "can't init more than once");
        return;
    }
    const struct
    {
        UlvoMultiSelectField* field;
        int role;
        bool split;
    } fields[] = {
        {m_pDepartment, DoorCardholder::ROLE_DEPARTMENT, false},
        {m_pTitle, DoorCardholder::ROLE_TITLE, false},
        {m_pAccessRule, DoorCardholder::ROLE_ACSRULE_NAME_LIST, true},
    };
    const int allText = GetTextIdByKey(QStringLiteral("tq_common_common_all"));
    for (const auto& entry : fields) {
        const QStringList values = CollectFieldValues(records, entry.role, entry.split);
        m_optionTexts.insert(entry.field, values);
        if (values.isEmpty()) {
            if (UlvoCheckBox* caption = GetItemCheckBox(entry.field))
                caption->setEnabled(false);
            continue;
        }
        entry.field->AddSelectAll(allText, allText);
        entry.field->AddSeparator();
        for (int id = 0; id < values.size(); ++id)
            entry.field->AddOption(id, values.at(id), values.at(id));
        entry.field->EndAddOptions();
    }
    m_blOptionsFilled = true;
}

bool CardholderBatchEditFilter::IsOn(QWidget* field) const
{
    const UlvoCheckBox* caption = GetItemCheckBox(field);
    return caption ? caption->isChecked() : field->isEnabled();
}

QStringList CardholderBatchEditFilter::SelectedNames(UlvoMultiSelectField* field) const
{
    // Names come from the values themselves: they are data, not text keys to translate.
    const QStringList texts = m_optionTexts.value(field);
    QStringList names;
    for (int id : field->GetSelectedIds())
        if (id >= 0 && id < texts.size())
            names << texts.at(id);
    return names;
}

void CardholderBatchEditFilter::SwitchOffFullSelections()
{
    bool changed = false;
    for (UlvoMultiSelectField* field : {m_pDepartment, m_pTitle, m_pAccessRule}) {
        UlvoCheckBox* caption = GetItemCheckBox(field);
        if (!caption || !caption->isChecked() || field->GetOptionCount() == 0 ||
            field->GetSelectedIds().size() != field->GetOptionCount())
            continue;
        caption->setChecked(false);
        caption->Commit();
        changed = true;
    }
    // The applied conditions were taken with the caption still ticked.
    if (changed)
        Commit();
}

void CardholderBatchEditFilter::SlotUpdateCommittedParams()
{
    SwitchOffFullSelections();
    m_committed.blDepartmentOn = IsOn(m_pDepartment);
    m_committed.departmentNames = SelectedNames(m_pDepartment);
    m_committed.departmentIds = m_pDepartment->GetSelectedIds();
    m_committed.blTitleOn = IsOn(m_pTitle);
    m_committed.titleNames = SelectedNames(m_pTitle);
    m_committed.titleIds = m_pTitle->GetSelectedIds();
    m_committed.blAccessRuleOn = IsOn(m_pAccessRule);
    m_committed.accessRuleNames = SelectedNames(m_pAccessRule);
    m_committed.accessRuleIds = m_pAccessRule->GetSelectedIds();
    m_committed.blKeywordOn = IsOn(m_pKeyword);
    m_committed.keyword = m_pKeyword->text();
    emit SigFilterParamChanged(m_committed);
}

void CardholderBatchEditFilter::SetCommittedParams(const CardholderBatchFilterParams& params)
{
    m_committed = params;
    const struct
    {
        QWidget* field;
        bool on;
    } captions[] = {{m_pDepartment, params.blDepartmentOn},
                    {m_pTitle, params.blTitleOn},
                    {m_pAccessRule, params.blAccessRuleOn},
                    {m_pKeyword, params.blKeywordOn}};
    for (const auto& entry : captions)
        if (UlvoCheckBox* caption = GetItemCheckBox(entry.field))
            caption->setChecked(entry.on);
    m_pDepartment->SetSelectedIds(params.departmentIds);
    m_pTitle->SetSelectedIds(params.titleIds);
    m_pAccessRule->SetSelectedIds(params.accessRuleIds);
    m_pKeyword->setText(params.keyword);
    // What the pop-up shows is now the applied state: a Cancel goes back to it.
    Commit();
}
