#include "main/app/Camera/Batch/CamBatchSearchPage.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "main/app/Camera/Batch/CamBatchVerifyWizard.h"
#include "main/app/Camera/Batch/CamVerifyWindow.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
const int kSearchingStatus = 515;
}

CamBatchSearchPage::CamBatchSearchPage()
{
    RegisterBatchRecordTypes();
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new UlvoButtonBar(content);
    m_editMenu = new UlvoMenuButton(GetTextByKey(QStringLiteral("tq_common_common_edit")), bar);
    m_filterBar = new UlvoFilterTextBar(bar);
    bar->AddLeft(m_editMenu);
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

    m_singleItem = new UlvoBaseButton(m_editMenu);
    m_singleItem->setText(GetTextByKey(QStringLiteral("tq_common_common_edit")));
    m_batchItem = new UlvoBaseButton(m_editMenu);
    m_batchItem->setText(GetTextByKey(QStringLiteral("tq_common_batch_edit")));
    connect(m_singleItem, &QPushButton::clicked, this, &CamBatchSearchPage::SlotEditSingle);
    connect(m_batchItem, &QPushButton::clicked, this, &CamBatchSearchPage::SlotEditBatch);
    m_editMenu->InitMenu({m_singleItem, m_batchItem});

    connect(m_table, &CamBatchSearchTable::SigCamFound, this, &CamBatchSearchPage::SlotUpdateEditMenuEnable);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &CamBatchSearchPage::SlotEditSingle);
    connect(m_table, &CamBatchSearchTable::SigFinishSearch, this, &CamBatchSearchPage::SlotSearchStopped);
    connect(m_table, &CamBatchSearchTable::SigAbortSearch, this, &CamBatchSearchPage::SlotSearchStopped);
    m_table->SetFilterTextBar(m_filterBar);
    connect(m_table, &CamBatchSearchTable::SigFilterUpdated, this, &CamBatchSearchPage::SlotUpdateStackLayout);
    connect(m_table, &CamBatchSearchTable::SigFilterUpdated, this, &CamBatchSearchPage::SlotUpdateEditMenuEnable);
    connect(m_table, &QAbstractItemView::clicked, this, &CamBatchSearchPage::SlotUpdateEditMenuEnable);

    SetPageContent(content);
    SetTitle(GetTextByKey(QStringLiteral("camera_batch_select_add_camera")));
}

void CamBatchSearchPage::SetSearchButton(QAbstractButton* button)
{
    if (!button) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Setting search button pointer to null");
        return;
    }
    if (m_searchButton && m_searchButton != button)
        disconnect(m_searchButton, nullptr, this, nullptr);
    m_searchButton = button;
    connect(button, &QAbstractButton::clicked, this, &CamBatchSearchPage::SlotSearch, Qt::UniqueConnection);
}

QList<CamVerifyData> CamBatchSearchPage::GetCheckedVerifyList() const
{
    return m_table->GetCheckedVerifyData();
}

int CamBatchSearchPage::NextId()
{
    return Field(QStringLiteral("setup_mode")).toInt() == 2 ? 5 : -1;
}

bool CamBatchSearchPage::UpdateTableFilterType()
{
    const QVariant field = Field(QStringLiteral("filter_params"));
    if (field.userType() != qMetaTypeId<CamSearchFilterParams>()) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN,
                 "Filter type not get from field, keep original table setting");
        return false;
    }
    const CamSearchFilterParams filter = field.value<CamSearchFilterParams>();
    const CamSearchFilterParams current = m_table->GetFilterParams();
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Update filter type, origin = '%d', new = '%d'", current.type,
             filter.type);
    if (current != filter) {
        m_table->SetFilterParams(filter);
        return true;
    }
    return false;
}

void CamBatchSearchPage::InitializePage()
{
    emit SigPageEnter();
    if (UpdateTableFilterType())
        m_blRefreshed = false;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Initialize page, refreshed = '%d'", int(m_blRefreshed));
    if (!m_blRefreshed) {
        SlotSearch();
        m_blRefreshed = true;
    }
    if (UlvoWizard* wizard = GetWizard())
        wizard->AnimateResize(QSize(970, 570));
}

void CamBatchSearchPage::CleanupPage()
{
    m_table->StopSearch();
}

void CamBatchSearchPage::SlotSearch()
{
    m_stack->setCurrentWidget(m_table);
    if (m_searchButton)
        m_searchButton->setEnabled(false);
    m_editMenu->setEnabled(false);
    m_singleItem->setEnabled(false);
    m_batchItem->setEnabled(false);
    m_table->StartSearch();
    emit SigShowStatus(kSearchingStatus);
}

void CamBatchSearchPage::SlotSearchStopped()
{
    if (m_searchButton)
        m_searchButton->setEnabled(true);
    emit SigClearStatus(0);
    SlotUpdateStackLayout();
}

void CamBatchSearchPage::SlotUpdateStackLayout()
{
    if (m_table->IsSearching())
        return;
    const bool rows = m_table->model() && m_table->model()->rowCount() > 0;
    m_stack->setCurrentWidget(rows ? static_cast<QWidget*>(m_table) : m_hint);
}

bool CamBatchSearchPage::IsHintShown() const
{
    return m_stack->currentWidget() == m_hint;
}

void CamBatchSearchPage::SlotUpdateEditMenuEnable()
{
    const int rows = m_table->model() ? m_table->model()->rowCount() : 0;
    const int selected = m_table->selectionModel() ? m_table->selectionModel()->selectedIndexes().size() : 0;
    m_editMenu->setEnabled(rows > 0 || selected > 0);
    m_singleItem->setEnabled(selected > 0);
    m_batchItem->setEnabled(rows > 0);
}

void CamBatchSearchPage::GetDefaultCredentials(QString* user, QString* password) const
{
    user->clear();
    password->clear();
    if (Field(QStringLiteral("setup_mode")).toInt() != 2)
        return;
    auto* capInfo = Field(QStringLiteral("cap_info")).value<CameraCapInfo*>();
    if (!capInfo)
        return;
    *user = capInfo->GetDeviceCap().defUser;
    *password = capInfo->GetDeviceCap().defPass;
}

int CamBatchSearchPage::GetOwnerServerId() const
{
    const QVariant field = Field(QStringLiteral("camServerId"));
    return field.isValid() ? field.toInt() : 0;
}

void CamBatchSearchPage::SlotEditSingle()
{
    auto* window = new CamVerifyWindow;
    const CamVerifyData camera = m_table->GetCurrentVerifyData();
    QString user, password;
    GetDefaultCredentials(&user, &password);
    connect(window, &CamVerifyWindow::SigVerified, this, &CamBatchSearchPage::SlotCamVerified);
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG,
             "Edit single camera, vendor = '%s', model = '%s', ip = '%s', port = '%d', name = '%s',",
             qUtf8Printable(camera.vendor), qUtf8Printable(camera.model), qUtf8Printable(camera.ip), camera.port,
             qUtf8Printable(camera.name));
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "user = '%s', id hash = '%s'", qUtf8Printable(camera.user),
             qUtf8Printable(camera.idHash));
    window->SetServerId(GetOwnerServerId());
    window->SetVerifyData(camera);
    window->SetNameList(m_table->GetVerifiedNames());
    window->SetCredentials(user, password);
    OpenDesktopWinOver(window, GetWizard() ? static_cast<QWidget*>(GetWizard()) : this);
}

void CamBatchSearchPage::SlotEditBatch()
{
    const QVariant field = Field(QStringLiteral("filter_params"));
    if (field.userType() != qMetaTypeId<CamSearchFilterParams>()) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Invalid filter params, edit batch abort");
        return;
    }
    QString user, password;
    GetDefaultCredentials(&user, &password);
    auto* wizard = new CamBatchVerifyWizard;
    wizard->SetServerId(GetOwnerServerId());
    wizard->SetFilterParams(field.value<CamSearchFilterParams>());
    wizard->SetVerifyList(m_table->GetAllVerifyData());
    wizard->SetNameList(m_table->GetVerifiedNames());
    wizard->SetCredentials(user, password);
    connect(wizard, &CamBatchVerifyWizard::SigVerified, this, &CamBatchSearchPage::SlotCamVerified);
    OpenDesktopWinOver(wizard, GetWizard() ? static_cast<QWidget*>(GetWizard()) : this);
}

void CamBatchSearchPage::SlotCamVerified(QList<CamVerifyData> VerifyDataList)
{
    m_table->UpdateVerifyResult(VerifyDataList);
}

void CamBatchSearchPage::ValidatePage(int* result)
{
    *result = PENDING_STATUS;
    if (m_table->IsNoneChecked()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_no_cam_selected")), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (!m_table->IsAllCheckedVerified()) {
        UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_batch_camera_error_auth")),
                                        MSG_ICON_INFO, MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &CamBatchSearchPage::SlotEditBatch, Qt::QueuedConnection);
        return;
    }
    if (m_table->HasDuplicateName()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_batch_duplicate_name")), MSG_ICON_NONE, MSG_BUTTONS_OK,
                   true);
        return;
    }
    m_table->StopSearch();
    *result = VALID;
}
