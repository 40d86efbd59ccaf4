#include "main/app/Camera/Batch/CamAttributeSelectPage.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Attributes/CamAttributeTable.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QVBoxLayout>

CamAttributeSelectPage::CamAttributeSelectPage(int goldCamId) : m_goldCamId(goldCamId)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_modeBar = MakeCamBatchModeBar(content);
    m_table = new CamAttributeTable(content, 0, m_goldCamId);
    connect(m_table, &CamAttributeTable::SigBeforeRefresh, this, &CamAttributeSelectPage::SlotMask);
    connect(m_table, &CamAttributeTable::SigRefreshed, this, &CamAttributeSelectPage::SlotUnmask);
    connect(m_table, &CamAttributeTable::SigRefreshed, this, &CamAttributeSelectPage::SlotUpdatePageTitle);
    m_tipLabel = MakeCamBatchTipLabel(QStringLiteral("camera_batch_attributelist_page_tip"), content);
    connect(m_modeBar.menuButton, &UlvoMenuButton::SigToggled, this, &CamAttributeSelectPage::SlotSetFormMode);
    connect(m_modeBar.editItem, &QPushButton::clicked, this, &CamAttributeSelectPage::SlotEditMode);
    connect(m_modeBar.previewItem, &QPushButton::clicked, this, &CamAttributeSelectPage::SlotPreviewMode);
    ConnectBatchModeBar(m_modeBar, m_table);
    m_table->SetFilterTextBar(m_modeBar.filter, GetTextByKey(QStringLiteral("camera_no_attribute_available")));
    layout->addWidget(m_modeBar.bar);
    layout->addWidget(m_table);
    layout->addWidget(m_tipLabel);
    SetPageContent(content);
    SetTitle(GetTextByKey(QStringLiteral("camera_attribute_source")));
}

void CamAttributeSelectPage::FillAttrParams(Json::Value& params)
{
    m_table->FillAttrParams(params);
}

void CamAttributeSelectPage::InitializePage()
{
    if (!m_blFirstInit)
        return;
    m_blFirstInit = false;
    m_table->Refresh();
}

void CamAttributeSelectPage::ValidatePage(int* result)
{
    if (m_table->NoneChecked()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_batch_no_sel_attribute_tip")), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    *result = VALID;
}

void CamAttributeSelectPage::SlotMask()
{
    if (UlvoWizard* wizard = GetWizard())
        wizard->ShowStatusByCode(STATUS_LOADING);
    Mask(false);
}

void CamAttributeSelectPage::SlotUnmask()
{
    if (UlvoWizard* wizard = GetWizard())
        wizard->ClearStatusAfter(0);
    Unmask();
}

void CamAttributeSelectPage::SlotUpdatePageTitle()
{
    SetTitle(QStringLiteral("%1 - %2").arg(GetTextByKey(QStringLiteral("camera_attribute_source")),
                                           m_table->GetCamInfo()->GetName()));
}

void CamAttributeSelectPage::SlotEditMode()
{
    SetBatchFormMode(m_modeBar, m_table, 0);
}

void CamAttributeSelectPage::SlotPreviewMode()
{
    SetBatchFormMode(m_modeBar, m_table, 1);
}

void CamAttributeSelectPage::SlotSetFormMode(int Mode)
{
    SetBatchFormMode(m_modeBar, m_table, Mode);
}
