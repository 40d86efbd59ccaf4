#include "main/app/Camera/Batch/CamSelectPages.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "main/app/Camera/Batch/CamSelectTable.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
QVBoxLayout* MakePageContent(UlvoWizardPage* page, QWidget** content)
{
    *content = new QWidget(page);
    auto* layout = new QVBoxLayout(*content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
} // namespace

CamBatchModeBar MakeCamBatchModeBar(QWidget* parent)
{
    auto* filter = new UlvoFilterTextBar(parent);
    CamBatchModeBar bar;
    static_cast<UlvoBatchModeBar&>(bar) = MakeBatchModeBar(parent, filter);
    bar.filter = filter;
    return bar;
}

UlvoWordWrapLabel* MakeCamBatchTipLabel(const QString& textKey, QWidget* parent)
{
    auto* label = new UlvoWordWrapLabel(parent);
    label->SetLineHeight(28);
    label->SetText(QStringLiteral("*") + GetTextByKey(textKey));
    return label;
}

CamCameraSelectPage::CamCameraSelectPage(int sourceCamId) : m_sourceCamId(sourceCamId)
{
    QWidget* content = nullptr;
    QVBoxLayout* layout = MakePageContent(this, &content);
    m_modeBar = MakeCamBatchModeBar(content);
    m_table = new CamSelectTable(content, 0, m_sourceCamId);
    layout->addWidget(m_modeBar.bar);
    layout->addWidget(m_table);
    layout->addWidget(MakeCamBatchTipLabel(QStringLiteral("camera_batch_camlist_page_tip"), content));
    SetTitle(GetTextByKey(QStringLiteral("camera_batch_camlist_header")));
    m_table->SetFilterTextBar(m_modeBar.filter, GetTextByKey(QStringLiteral("smartsearch_no_camera_available")));

    connect(m_modeBar.menuButton, &UlvoMenuButton::SigToggled, this, &CamCameraSelectPage::SlotSetFormMode);
    connect(m_modeBar.editItem, &QPushButton::clicked, this, &CamCameraSelectPage::SlotEditMode);
    connect(m_modeBar.previewItem, &QPushButton::clicked, this, &CamCameraSelectPage::SlotPreviewMode);
    ConnectBatchModeBar(m_modeBar, m_table);
    connect(m_table, &CamSelectTable::SigBeforeRefresh, this, &CamCameraSelectPage::SlotMask);
    connect(m_table, &CamSelectTable::SigRefreshed, this, &CamCameraSelectPage::SlotUnmask);
    SetPageContent(content);
}

void CamCameraSelectPage::InitializePage()
{
    if (!m_blNeedRefresh)
        return;
    m_blNeedRefresh = false;
    m_table->Refresh();
}

void CamCameraSelectPage::ValidatePage(int* result)
{
    if (m_table->IsNoneChecked()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_batch_must_sel_cam_to_add")), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    *result = VALID;
}

void CamCameraSelectPage::FillSelectedIds(Json::Value& params) const
{
    m_table->FillSelectedIds(params);
}

void CamCameraSelectPage::SlotMask()
{
    Mask(false);
    if (UlvoWizard* wizard = GetWizard())
        wizard->ShowStatusByCode(STATUS_LOADING);
}

void CamCameraSelectPage::SlotUnmask()
{
    Unmask();
    if (UlvoWizard* wizard = GetWizard())
        wizard->ClearStatusAfter(0);
}

void CamCameraSelectPage::SlotEditMode()
{
    SetBatchFormMode(m_modeBar, m_table, 0);
}

void CamCameraSelectPage::SlotPreviewMode()
{
    SetBatchFormMode(m_modeBar, m_table, 1);
}

void CamCameraSelectPage::SlotSetFormMode(int Mode)
{
    SetBatchFormMode(m_modeBar, m_table, Mode);
}

CamMultiSelectPage::CamMultiSelectPage(const CamSearchFilterParams& filter) : m_filter(filter)
{
    QWidget* content = nullptr;
    QVBoxLayout* layout = MakePageContent(this, &content);
    auto* bar = new UlvoButtonBar(content);
    m_filterBar = new UlvoFilterTextBar(bar);
    bar->AddRight(m_filterBar);
    auto* stackHost = new QWidget(content);
    stackHost->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_stack = new QStackedLayout(stackHost);
    m_table = new CamBatchSearchTable(stackHost);
    m_hint = new UlvoHintPanel(stackHost);
    m_hint->SetHint(GetTextByKey(QStringLiteral("camera_no_cam_found")), 1);
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_hint);
    m_stack->setCurrentWidget(m_table);
    layout->addWidget(bar);
    layout->addWidget(stackHost);

    m_table->SetFilterParams(m_filter);
    m_table->SetColumnVisible(SEARCH_COL_AUTH, false);
    m_table->SetColumnVisible(SEARCH_COL_NAME, false);
    m_table->SetFilterTextBar(m_filterBar);
    connect(m_table, &CamBatchSearchTable::SigFilterUpdated, this, &CamMultiSelectPage::SlotUpdateStackLayout);
    SetPageContent(content);
    // The page shows no title row.
    SetTitle(QString());
    if (QLayout* own = this->layout())
        for (int item = 0; item < own->count(); ++item)
            if (auto* label = qobject_cast<QLabel*>(own->itemAt(item)->widget())) {
                own->removeWidget(label);
                label->hide();
                break;
            }
}

void CamMultiSelectPage::SetCamVerifyList(const QList<CamVerifyData>& list)
{
    m_table->AddCamVerifyList(list);
    SlotUpdateStackLayout();
}

void CamMultiSelectPage::SlotUpdateStackLayout()
{
    const bool rows = m_table->model() && m_table->model()->rowCount() > 0;
    m_stack->setCurrentWidget(rows ? static_cast<QWidget*>(m_table) : m_hint);
}

void CamMultiSelectPage::ValidatePage(int* result)
{
    if (m_table->IsNoneChecked()) {
        ShowMsgBox(GetWizard() ? static_cast<QObject*>(GetWizard()) : this,
                   GetTextByKey(QStringLiteral("camera_no_cam_selected")), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    QList<CamVerifyData> unverified;
    for (const CamVerifyData& camera : m_table->GetCheckedVerifyData())
        if (camera.authState != 0)
            unverified.append(camera);
    emit SigFieldChanged(QStringLiteral("CamVerifyList"), QVariant::fromValue(unverified));
    *result = VALID;
}
