#include "main/app/Door/CardholderTab/Batch/CardholderSelectPage.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchEditFilter.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QVBoxLayout>

CardholderSelectPage::CardholderSelectPage(const QMap<int, QVariant>& sourceData)
    : m_nSourceId(sourceData.value(DoorCardholder::ROLE_ID).toInt())
{
    SetTitle(GetTextByKey(QStringLiteral("axis_access_controller_cardholder_select_list")));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pFilterButton = new UlvoFilterButton(content);
    m_pFilterButton->setText(GetTextByKey(QStringLiteral("tq_common_common_search")));
    m_pFilterButton->setMinimumWidth(200);
    m_modeBar = MakeBatchModeBar(content, m_pFilterButton);
    m_pFilter = new CardholderBatchEditFilter(this);
    m_pFilter->SetFilterButton(m_pFilterButton);
    m_pFilter->SetPopupOffset(m_pFilterButton->width());
    m_pConditionBar = new UlvoConditionBar(content);
    m_pConditionBar->hide();
    m_pTable = new CardholderSelectTable(content, 0);

    connect(m_modeBar.menuButton, &UlvoMenuButton::SigToggled, this, &CardholderSelectPage::SlotSetFormMode);
    connect(m_modeBar.editItem, &QPushButton::clicked, this, &CardholderSelectPage::SlotEditMode);
    connect(m_modeBar.previewItem, &QPushButton::clicked, this, &CardholderSelectPage::SlotPreviewMode);
    ConnectBatchModeBar(m_modeBar, m_pTable);
    connect(m_pFilter, &CardholderBatchEditFilter::SigFilterParamChanged, this,
            &CardholderSelectPage::SlotFilterUpdateParams);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this,
            &CardholderSelectPage::SlotConditionBarClosed);
    connect(m_pConditionBar, &UlvoConditionBar::SigButtonClosed, this,
            &CardholderSelectPage::SlotConditionButtonClosed);

    layout->addWidget(m_modeBar.bar);
    layout->addWidget(m_pConditionBar);
    layout->addSpacing(4);
    layout->addWidget(m_pTable);
    SetPageContent(content);
}

QSharedPointer<UlvoWebApiStore> CardholderSelectPage::GetStore()
{
    if (!m_store) {
        // Every cardholder of the window's server: a target may be anywhere in the list.
        m_store = DoorCardholder::CreateStore(GetHbIdByWidget(this), -1);
        connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &CardholderSelectPage::SlotMask);
        connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &CardholderSelectPage::SlotLoadBack);
    }
    return m_store;
}

void CardholderSelectPage::InitializePage()
{
    if (!m_blNeedLoad)
        return;
    m_blNeedLoad = false;
    GetStore()->Load(Json::Value(Json::objectValue));
}

void CardholderSelectPage::SlotLoadBack(const UlvoWebApiStore*, RecordPtrList Records)
{
    QMap<int, QList<CardholderRoleMap>> groups;
    QList<CardholderRoleMap> all;
    groups[0];
    for (const RecordPtr& record : Records) {
        if (!record)
            continue;
        CardholderRoleMap roles;
        const auto typed = DoorCardholder::ToRoleMap(record->data);
        for (auto value = typed.cbegin(); value != typed.cend(); ++value)
            roles.insert(value.key(), value.value());
        // The source is never its own target.
        if (roles.value(DoorCardholder::ROLE_ID).toInt() == m_nSourceId)
            continue;
        groups[0].append(roles);
        all.append(roles);
    }
    m_pTable->SetCardholders(groups);
    m_pFilter->SetupFilterOption(all);
    SlotUnmask();
}

void CardholderSelectPage::ApplyParams(const CardholderBatchFilterParams& params)
{
    m_pFilter->SetCommittedParams(params);
    m_pTable->UpdateBatchFilterParams(params);
    m_pConditionBar->SetResultCount(m_pTable->CountCardholderRows());
}

void CardholderSelectPage::SlotFilterUpdateParams(const CardholderBatchFilterParams& FilterParams)
{
    m_pTable->UpdateBatchFilterParams(FilterParams);
    if (FilterParams.IsEmpty()) {
        m_pConditionBar->hide();
        return;
    }
    m_pConditionBar->show();
    m_pFilter->UpdateConditionBar(m_pConditionBar);
    m_pConditionBar->SetResultCount(m_pTable->CountCardholderRows());
}

void CardholderSelectPage::SlotConditionBarClosed()
{
    CardholderBatchFilterParams params = m_pFilter->GetCommittedParams();
    params.Clear();
    ApplyParams(params);
}

void CardholderSelectPage::SlotConditionButtonClosed(UlvoConditionButton* pClosedButton)
{
    auto* keyed = dynamic_cast<UlvoKeyMultiConditionButton*>(pClosedButton);
    const QString key = keyed ? keyed->GetName() : QString();
    CardholderBatchFilterParams params = m_pFilter->GetCommittedParams();
    if (key == GetTextByKey(QStringLiteral("axis_access_controller_department")))
        params.blDepartmentOn = false;
    else if (key == GetTextByKey(QStringLiteral("axis_access_controller_title")))
        params.blTitleOn = false;
    else if (key == GetTextByKey(QStringLiteral("axis_access_controller_access_rule_lowercase")))
        params.blAccessRuleOn = false;
    else if (key == GetTextByKey(QStringLiteral("tq_common_keyword")))
        params.blKeywordOn = false;
    else
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Unhandled condition button close, key = '%s'",
                 key.toUtf8().constData());
    ApplyParams(params);
}

void CardholderSelectPage::ValidatePage(int* result)
{
    if (m_pTable->IsNothingChecked()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("axis_access_controller_cardholder_msg_no_select")), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    *result = VALID;
}

void CardholderSelectPage::FillRequestParams(Json::Value& params) const
{
    m_pTable->GetCheckedIds(params["applyCardHolderIdList"]);
}

void CardholderSelectPage::SlotMask()
{
    if (UlvoWizard* wizard = GetWizard())
        wizard->MaskWithStatus(STATUS_LOADING);
}

void CardholderSelectPage::SlotUnmask()
{
    if (UlvoWizard* wizard = GetWizard())
        wizard->UnmaskWithClear();
}

void CardholderSelectPage::SlotEditMode()
{
    SetBatchFormMode(m_modeBar, m_pTable, 0);
}

void CardholderSelectPage::SlotPreviewMode()
{
    SetBatchFormMode(m_modeBar, m_pTable, 1);
}

void CardholderSelectPage::SlotSetFormMode(int Mode)
{
    SetBatchFormMode(m_modeBar, m_pTable, Mode);
}
