/*
 * Lets the operator tick which attributes of one cardholder a batch edit copies. The constructor
 * stacks a mode bar with a name filter above the attribute table, and that table holds the ticks
 * which both ValidatePage and FillRequestParams read. The mode menu and its edit and preview items
 * all end in SetBatchFormMode, with 0 for edit and 1 for preview.
 */
#include "main/app/Door/CardholderTab/Batch/CardholderAttributeSelectPage.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/CardholderTab/Batch/CardholderAttributeTable.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QVBoxLayout>

CardholderAttributeSelectPage::CardholderAttributeSelectPage(const QMap<int, QVariant>& sourceData)
    : m_sourceData(sourceData)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Created before the mode bar, because MakeBatchModeBar takes the filter as an argument.
    m_pFilterText = new UlvoFilterTextBar(content);
    m_modeBar = MakeBatchModeBar(content, m_pFilterText);
    m_pTable = new CardholderAttributeTable(content, 0, m_sourceData);
    connect(m_modeBar.menuButton, &UlvoMenuButton::SigToggled, this, &CardholderAttributeSelectPage::SlotSetFormMode);
    connect(m_modeBar.editItem, &QPushButton::clicked, this, &CardholderAttributeSelectPage::SlotEditMode);
    connect(m_modeBar.previewItem, &QPushButton::clicked, this, &CardholderAttributeSelectPage::SlotPreviewMode);
    ConnectBatchModeBar(m_modeBar, m_pTable);
    m_pTable->SetFilterTextBar(m_pFilterText, GetTextByKey(QStringLiteral("camera_no_attribute_available")));
    layout->addWidget(m_modeBar.bar);
    layout->addWidget(m_pTable);
    SetPageContent(content);
    // Both values go in through one arg call, so a "%1" inside a cardholder's name stays plain
    // text and is not replaced.
    SetTitle(QStringLiteral("%1 - %2").arg(GetTextByKey(QStringLiteral("camera_attribute_source")),
                                           m_sourceData.value(DoorCardholder::ROLE_NAME).toString()));
}

void CardholderAttributeSelectPage::FillRequestParams(Json::Value& params) const
{
    // Indexing creates the member if it is absent, and the table then overwrites it with one
    // comma-joined string.
    m_pTable->GetCheckedAttrKeys(params["attrConditionMask"]);
}

void CardholderAttributeSelectPage::ValidatePage(int* result)
{
    if (m_pTable->IsNothingChecked()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_batch_no_sel_attribute_tip")), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        *result = HANDLED;
        // Leaving here keeps VALID below from overwriting HANDLED.
        return;
    }
    *result = VALID;
}

void CardholderAttributeSelectPage::SlotMask()
{
    // Without a wizard the mask is skipped, and SlotUnmask does the same.
    if (UlvoWizard* wizard = GetWizard())
        wizard->MaskWithStatus(STATUS_LOADING);
}

void CardholderAttributeSelectPage::SlotUnmask()
{
    if (UlvoWizard* wizard = GetWizard())
        wizard->UnmaskWithClear();
}

void CardholderAttributeSelectPage::SlotEditMode()
{
    SetBatchFormMode(m_modeBar, m_pTable, 0);
}

void CardholderAttributeSelectPage::SlotPreviewMode()
{
    SetBatchFormMode(m_modeBar, m_pTable, 1);
}

void CardholderAttributeSelectPage::SlotSetFormMode(int Mode)
{
    SetBatchFormMode(m_modeBar, m_pTable, Mode);
}
