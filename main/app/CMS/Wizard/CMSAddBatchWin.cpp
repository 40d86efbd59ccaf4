#include "main/app/CMS/Wizard/CMSAddBatchWin.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Wizard/AddBatchEditWin.h"
#include "main/app/CMS/List/CMSListShared.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSSearchTable.h"
#include "main/app/CMS/Wizard/EnableCMSWin.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QStandardItemModel>

namespace {
const char* kBatchSaveApi = "ULVO.Tarnwatch.CMS.SlavehbWizard";
constexpr int kBatchStatusSearching = 0x203;
constexpr int kBatchStatusSaving = 0x202;

void ShowOk(QObject* parent, const QString& text)
{
    ShowMsgBox(parent, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

CMSAddBatchWin::CMSAddBatchWin(int slaveMode, const Json::Value& listData)
    : UlvoWindow(Json::Value()), m_nSlaveMode(slaveMode), m_listData(listData)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(900, 450);
    SetTitle(TranslateTextKey("tq_centralized_add_batch"));
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    m_pPageMgr = new CMSPageMgr(this, slaveMode, listData, 0, QString());

    auto* bar = new UlvoButtonBar(this);
    m_pEditMenu = new UlvoMenuButton(bar);
    m_pEditMenu->SetElidedText(TranslateTextKey("tq_common_common_edit"));
    m_pEditItem = MakeCmsMenuItem(this);
    m_pEditItem->setText(TranslateTextKey("tq_common_common_edit"));
    m_pEditBatchItem = MakeCmsMenuItem(this);
    m_pEditBatchItem->setText(TranslateTextKey("tq_common_batch_edit"));
    m_pEditMenu->InitMenu({m_pEditItem, m_pEditBatchItem}, this);
    m_pEditMenu->setEnabled(false);
    connect(m_pEditItem, &QPushButton::clicked, this, &CMSAddBatchWin::SlotEdit);
    connect(m_pEditBatchItem, &QPushButton::clicked, this, &CMSAddBatchWin::SlotEditBatch);
    m_pFilter = new UlvoFilterTextBar(bar);
    bar->AddLeft(m_pEditMenu);
    bar->AddRight(m_pFilter);
    AddContentWidget(bar);

    auto* body = new QWidget(this);
    body->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pStack = new QStackedLayout(body);
    m_pTable = new CMSSearchTable(body, 1, m_pPageMgr);
    m_pTable->SetFilterTextBar(m_pFilter);
    m_pHint = new UlvoHintPanel(body);
    m_pHint->SetHint(TranslateTextKey("tq_centralized_no_server_found"), 1);
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentWidget(m_pTable);
    AddContentWidget(body);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    AddRight(BOTTOM_BAR_SEARCH);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &CMSAddBatchWin::SlotCheckAddBatch);
    connect(GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, this, &CMSAddBatchWin::SlotRefresh);

    connect(m_pFilter, &QLineEdit::textChanged, this, &CMSAddBatchWin::SlotUpdateStackLayout);
    connect(m_pFilter, &QLineEdit::textChanged, this, &CMSAddBatchWin::SlotUpdateEditBtnStatus);
    connect(m_pTable, &CMSSearchTable::SigRowAdded, this, &CMSAddBatchWin::SlotUpdateEditBtnStatus);
    connect(m_pTable, &QAbstractItemView::clicked, this, &CMSAddBatchWin::SlotUpdateEditBtnStatus);
    connect(m_pTable, &QAbstractItemView::clicked, this, &CMSAddBatchWin::SlotCheckEnableCMS);
    connect(m_pTable, &CMSSearchTable::SigFinishSearch, this, &CMSAddBatchWin::SlotSearchStopped);
    connect(m_pTable, &CMSSearchTable::SigAbortSearch, this, &CMSAddBatchWin::SlotSearchStopped);
    connect(m_pTable, &CMSSearchTable::SigDoubleClicked, this, &CMSAddBatchWin::SlotRowDoubleClicked);

    m_pTable->StartSearch();
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    GetBottomBar()->ShowStatusByCode(kBatchStatusSearching);
}

bool CMSAddBatchWin::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void CMSAddBatchWin::HideEditMenu(QObject* pressed)
{
    if (pressed != m_pEditMenu)
        m_pEditMenu->HideMenu();
}

void CMSAddBatchWin::SlotRowDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_pTable->IsRowDisabled(index)) {
        // The row's own reason: an old version, a locked server, CMS off or a duplicate.
        QModelIndex source = index;
        if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model()))
            source = proxy->mapToSource(index);
        QString reason = m_pPageMgr->GetAddErrorText(m_pTable->GetRecordAt(source.row()));
        if (reason.isEmpty())
            reason = TranslateTextKey("tq_centralized_upgrade_notification");
        ShowOk(this, reason);
        return;
    }
    SlotEdit();
}

void CMSAddBatchWin::SlotUpdateStackLayout()
{
    if (m_pTable->IsSearching())
        return;
    const QAbstractItemModel* shown = m_pTable->model();
    m_pStack->setCurrentWidget(shown && shown->rowCount() > 0 ? static_cast<QWidget*>(m_pTable) : m_pHint);
}

void CMSAddBatchWin::SlotUpdateEditBtnStatus()
{
    const int usable = m_pTable->GetEditableRecords().size();
    const QModelIndexList selected =
        m_pTable->selectionModel() ? m_pTable->selectionModel()->selectedRows() : QModelIndexList();
    const bool editable = !selected.isEmpty() && !m_pTable->IsRowDisabled(selected.first());
    m_pEditItem->setEnabled(editable);
    m_pEditBatchItem->setEnabled(usable > 1);
    m_pEditMenu->setEnabled(editable || usable > 1);
}

void CMSAddBatchWin::SlotEdit()
{
    auto* win = new AddBatchEditWin(m_nSlaveMode, m_pTable->GetCurrentRecord(), m_listData);
    connect(win, &AddBatchEditWin::SigVerifyDone, m_pTable, &CMSSearchTable::SlotApplyVerifyData);
    OpenDesktopWin(win, this);
}

void CMSAddBatchWin::SlotEditBatch()
{
    auto* wizard = new AddBatchEditWizard(m_nSlaveMode, m_pTable->GetEditableRecords(), m_listData);
    connect(wizard, &AddBatchEditWizard::SigVerifyOne, m_pTable, &CMSSearchTable::SlotApplyVerifyData);
    OpenDesktopWin(wizard, this);
}

void CMSAddBatchWin::SlotSearchStopped()
{
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
    GetBottomBar()->ClearStatusAfter(0);
    SlotUpdateStackLayout();
}

void CMSAddBatchWin::SlotCheckEnableCMS(QModelIndex index)
{
    if (!index.isValid() || !index.data(CMSSearchTable::ROLE_LINK).toBool())
        return;
    if (!m_pPageMgr->IsCompatibleVersion(m_pTable->GetVersionAt(index))) {
        ShowOk(this, TranslateTextKey("tq_centralized_upgrade_notification"));
        return;
    }
    auto* win = new EnableCMSWin(m_pTable->GetCurrentRecord(), m_nSlaveMode);
    connect(win, &EnableCMSWin::SigEnableDone, this, &CMSAddBatchWin::SlotRefresh);
    OpenDesktopWin(win, this);
}

void CMSAddBatchWin::SlotRefresh()
{
    m_pTable->StopSearch();
    m_pTable->StartSearch();
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    GetBottomBar()->ShowStatusByCode(kBatchStatusSearching);
}

void CMSAddBatchWin::SlotCheckAddBatch()
{
    if (m_pTable->GetCheckedRows().isEmpty()) {
        ShowOk(this, TranslateTextKey("tq_centralized_no_server_selected"));
        return;
    }
    if (m_pTable->HasUnverifiedChecked()) {
        if (UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("tq_centralized_server_error_auth"),
                                            MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true))
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &CMSAddBatchWin::SlotEditBatch, Qt::QueuedConnection);
        return;
    }
    if (!m_pTable->CheckedNamesFree(GetSlaveHbNames(m_listData))) {
        ShowOk(this, TranslateTextKey("tq_centralized_duplicate_server_name"));
        return;
    }
    AddBatch();
}

void CMSAddBatchWin::AddBatch()
{
    const QList<HbRecord> records = m_pTable->GetCheckedRecordList();
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotAddBatchDone()));
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(kBatchStatusSaving);
    m_blFailed = false;
    for (const HbRecord& record : records) {
        Json::Value params(Json::objectValue);
        params["slavehbName"] = record.name.toUtf8().toStdString();
        params["slavehbModel"] = record.model.toUtf8().toStdString();
        params["slavehbPort"] = record.port;
        params["slavehbVersion"] = record.version.toUtf8().toStdString();
        params["slavehbIP"] = record.address.toUtf8().toStdString();
        params["slavehbEnable"] = true;
        params["slavehbCamCnt"] = record.camCount;
        params["adminUsername"] = record.adminUser.toUtf8().toStdString();
        params["adminPasswd"] = record.adminPassword.toUtf8().toStdString();
        params["cms_locked"] = true;
        params["cms_masked"] = record.cmsMasked;
        params["cms_sync_time"] = record.timeSync;
        params["slaveMode"] = m_nSlaveMode;
        group->AddReq(SendWebApi(QString::fromLatin1(kBatchSaveApi), QStringLiteral("Save"), 1, 0, params,
                                 DestructiblePtr(), MakeCustomCallback(this, &CMSAddBatchWin::SlotAddOneDone)));
    }
}

void CMSAddBatchWin::SlotAddOneDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value&, DestructiblePtr)
{
    if (blSuccess)
        return;
    ShowOk(this, GetText(GetReplyErrorTextId(jsonResp)));
    m_blFailed = true;
}

void CMSAddBatchWin::SlotAddBatchDone()
{
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    if (m_blFailed)
        return;
    emit SigSaveSuccess();
    close();
}
