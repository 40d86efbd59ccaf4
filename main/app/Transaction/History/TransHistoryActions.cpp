// The history's lock, unlock, delete and report actions over the selected rows, the selected
// category entry or everything the filter lets through.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/History/TransHistoryRules.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QPushButton>

namespace {
const char* const kActionApi = "ULVO.Tarnwatch.Transactions.Transaction";

QString ActionText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int ActionTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}
} // namespace

void TransHistoryPage::BuildActionMenus()
{
    for (QPushButton*& item : m_pItems)
        item = new UlvoBaseButton(nullptr);
    m_pLockMenu = new UlvoMenuButton(m_pButtonBar);
    m_pLockSub = new UlvoRightMenuButton(nullptr);
    m_pUnlockSub = new UlvoRightMenuButton(nullptr);
    m_pLockSub->InitMenu({m_pItems[LOCK_SELECTED], m_pItems[LOCK_CATEG], m_pItems[LOCK_ALL]});
    m_pUnlockSub->InitMenu({m_pItems[UNLOCK_SELECTED], m_pItems[UNLOCK_CATEG], m_pItems[UNLOCK_ALL]});
    m_pLockMenu->InitMenu({m_pLockSub, m_pUnlockSub});
    m_pDeleteMenu = new UlvoMenuButton(m_pButtonBar);
    m_pDeleteMenu->InitMenu({m_pItems[DELETE_SELECTED], m_pItems[DELETE_CATEG], m_pItems[DELETE_ALL]});
    m_pReportMenu = new UlvoMenuButton(m_pButtonBar);
    m_pReportMenu->InitMenu({m_pItems[REPORT_SELECTED], m_pItems[REPORT_CATEG], m_pItems[REPORT_ALL]});
    m_pButtonBar->AddLeft(m_pLockMenu);
    m_pButtonBar->AddLeft(m_pDeleteMenu);
    m_pButtonBar->AddLeft(m_pReportMenu);

    m_pLockMenu->SetElidedText(ActionText("tq_common_common_lock"));
    m_pLockSub->SetElidedText(ActionText("tq_common_common_lock"));
    m_pUnlockSub->SetElidedText(ActionText("tq_common_common_unlock"));
    m_pDeleteMenu->SetElidedText(ActionText("tq_common_common_delete"));
    m_pReportMenu->SetElidedText(ActionText("tq_privilege_generate_report"));
    m_pItems[REPORT_SELECTED]->setText(ActionText("transactions_generate_selected"));

    m_pDeleteMenu->setEnabled(HasAdvancedPriv(kDeletePriv));
    m_pItems[DELETE_SELECTED]->setEnabled(HasAdvancedPriv(kDeletePriv));
    m_pLockMenu->setEnabled(HasAdvancedPriv(kLockPriv));
    m_pItems[LOCK_SELECTED]->setEnabled(HasAdvancedPriv(kLockPriv));
    m_pItems[UNLOCK_SELECTED]->setEnabled(HasAdvancedPriv(kLockPriv));
}

void TransHistoryPage::ConnectActions()
{
    void (TransHistoryPage::*handlers[ACTION_ITEM_COUNT])() = {
        &TransHistoryPage::SlotLockSelected,     &TransHistoryPage::SlotLockCateg,
        &TransHistoryPage::SlotLockAll,          &TransHistoryPage::SlotUnlockSelected,
        &TransHistoryPage::SlotUnlockCateg,      &TransHistoryPage::SlotUnlockAll,
        &TransHistoryPage::SlotDeleteSelected,   &TransHistoryPage::SlotDeleteCateg,
        &TransHistoryPage::SlotDeleteAll,        &TransHistoryPage::SlotDownloadLogSelected,
        &TransHistoryPage::SlotDownloadLogCateg, &TransHistoryPage::SlotDownloadLogAll};
    for (int item = 0; item < ACTION_ITEM_COUNT; ++item)
        connect(m_pItems[item], &QPushButton::clicked, this, handlers[item]);
    if (HasAdvancedPriv(kDeletePriv))
        m_pListView->AddContextMenuAction(ActionTextId("tq_common_common_delete"), SLOT(SlotDeleteSelected()),
                                          m_pItems[DELETE_SELECTED], this);
    if (HasAdvancedPriv(kLockPriv)) {
        m_pListView->AddContextMenuAction(ActionTextId("tq_common_common_lock"), SLOT(SlotLockSelected()),
                                          m_pItems[LOCK_SELECTED], this);
        m_pListView->AddContextMenuAction(ActionTextId("tq_common_common_unlock"), SLOT(SlotUnlockSelected()),
                                          m_pItems[UNLOCK_SELECTED], this);
    }
}

void TransHistoryPage::RefreshActionTexts()
{
    const bool filtered = m_pConditionBar && !m_pConditionBar->isHidden();
    const char* texts[][2] = {{"event_archive_lock_category", "event_archive_lock_filtered_category"},
                              {"event_archive_lock_all", "event_archive_lock_filtered"},
                              {"event_archive_unlock_category", "event_archive_unlock_filtered_category"},
                              {"event_archive_unlock_all", "event_archive_unlock_filtered"},
                              {"event_delete_category", "event_delete_filtered_category"},
                              {"tq_common_common_delete_all", "event_delete_filtered"},
                              {"tq_privilege_generate_category_report", "transactions_generate_filtered_category"},
                              {"tq_privilege_generate_all", "transactions_generate_filtered"}};
    const int items[] = {LOCK_CATEG,   LOCK_ALL,   UNLOCK_CATEG, UNLOCK_ALL,
                         DELETE_CATEG, DELETE_ALL, REPORT_CATEG, REPORT_ALL};
    for (int i = 0; i < 8; ++i)
        m_pItems[items[i]]->setText(ActionText(texts[i][filtered ? 1 : 0]));
    m_pItems[DELETE_SELECTED]->setText(ActionText("event_delete_selected"));
    m_pItems[LOCK_SELECTED]->setText(ActionText("event_archive_lock_selected"));
    m_pItems[UNLOCK_SELECTED]->setText(ActionText("event_archive_unlock_selected"));
}

void TransHistoryPage::SlotUpdateButtonStatus()
{
    const QModelIndexList rows = SelectedRows();
    const int n = rows.size();
    const bool canLock = HasAdvancedPriv(kLockPriv);
    m_pLockMenu->setEnabled(canLock && n > 0);
    m_pLockSub->setEnabled(canLock && n > 0);
    m_pUnlockSub->setEnabled(canLock && n > 0);
    m_pReportMenu->setEnabled(HasAdvancedPriv(kReportPriv) && n > 0);
    m_pDeleteMenu->setEnabled(HasAdvancedPriv(kDeletePriv) && n > 0);
    int locked = 0;
    for (const QModelIndex& row : rows)
        if (row.data(TRANS_ROLE_LOCK).toBool())
            ++locked;
    m_pItems[DELETE_SELECTED]->setEnabled(n - locked > 0);
    m_pItems[LOCK_SELECTED]->setEnabled(n - locked > 0);
    m_pItems[UNLOCK_SELECTED]->setEnabled(locked > 0);
    const bool allScope = !(LevelKey() == "server" && !m_pCategory->IsSecondLevel());
    for (int item : {LOCK_ALL, UNLOCK_ALL, DELETE_ALL, REPORT_ALL})
        m_pItems[item]->setEnabled(allScope);
}

// ---- scopes ----

Json::Value TransHistoryPage::GetAllParams()
{
    return MakeFilterParam(Json::Value());
}

Json::Value TransHistoryPage::GetCategoryParams()
{
    return MakeFilterParam(m_pCategory->GetSelectedEntryJson());
}

Json::Value TransHistoryPage::GetSelectedParams() const
{
    return TransSelectedParams(SelectedRows());
}

// ---- requests ----

void TransHistoryPage::SendTransactionAction(const QString& method, const Json::Value& params)
{
    SendWebApi(QLatin1String(kActionApi), method, 1, GetHbIdByWidget(this), params, DestructiblePtr(),
               m_actionCallback);
}

void TransHistoryPage::ActionDone(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!ok)
        m_pLastMessage = ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    m_pCategory->ReloadSelected(false);
}

// A selection of rows of several servers goes out as one request per server: each server
// only knows its own transactions.
static void SendPerServer(TransHistoryPage* page, const QString& method, const QModelIndexList& rows)
{
    for (const Json::Value& params : TransSelectedParamsPerServer(rows))
        page->SendTransactionAction(method, params);
}

void TransHistoryPage::SlotLockSelected()
{
    SendPerServer(this, QStringLiteral("Lock"), SelectedRows());
}

void TransHistoryPage::SlotLockCateg()
{
    SendTransactionAction(QStringLiteral("Lock"), GetCategoryParams());
}

void TransHistoryPage::SlotLockAll()
{
    SendTransactionAction(QStringLiteral("Lock"), GetAllParams());
}

void TransHistoryPage::SlotUnlockSelected()
{
    SendPerServer(this, QStringLiteral("Unlock"), SelectedRows());
}

void TransHistoryPage::SlotUnlockCateg()
{
    SendTransactionAction(QStringLiteral("Unlock"), GetCategoryParams());
}

void TransHistoryPage::SlotUnlockAll()
{
    SendTransactionAction(QStringLiteral("Unlock"), GetAllParams());
}

void TransHistoryPage::ConfirmDelete(int scope)
{
    m_pLastMessage = ShowMsgBox(this, ActionText("transactions_transactions_del_warning"), MSG_ICON_QUESTION,
                                MSG_BUTTONS_YES_NO, true)
                         ->SetConfirmsRisk();
    if (!m_pLastMessage)
        return;
    connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, [this, scope] {
        // The scope is taken when the operator says yes, not when the box opened.
        if (scope == DELETE_SELECTED)
            SendPerServer(this, QStringLiteral("Delete"), SelectedRows());
        else
            SendTransactionAction(QStringLiteral("Delete"),
                                  scope == DELETE_CATEG ? GetCategoryParams() : GetAllParams());
    });
}

void TransHistoryPage::SlotDeleteSelected()
{
    if (!SelectedRows().isEmpty())
        ConfirmDelete(DELETE_SELECTED);
}

void TransHistoryPage::SlotDeleteCateg()
{
    ConfirmDelete(DELETE_CATEG);
}

void TransHistoryPage::SlotDeleteAll()
{
    ConfirmDelete(DELETE_ALL);
}

void TransHistoryPage::DownloadTransactionLog(Json::Value params, int count)
{
    if (FileDownloadMgr* manager = FileDownloadMgr::Instance())
        manager->InsertTask(MakeReportTask(std::move(params), count));
}

DownloadTaskInfo TransHistoryPage::MakeReportTask(Json::Value params, int count)
{
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    TimeInfo* time = GlobalStore::GetTimeInfo();
    params["timezoneOffset"] = time ? time->GetUtcOffsetMinutes(time->GetServerNow(), false) : 0;
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_TRANSACTION;
    task.FileName = QStringLiteral("tq_transactionlog.html");
    task.FileSizeByte = qint64(qMax(0, count)) << 12;
    task.JsonParams = params;
    task.HbId = GetJsonIntInRange(params, "hbId", 0);
    return task;
}

void TransHistoryPage::SlotDownloadLogSelected()
{
    const QModelIndexList rows = SelectedRows();
    if (!rows.isEmpty())
        DownloadTransactionLog(GetSelectedParams(), rows.size());
}

void TransHistoryPage::SlotDownloadLogCateg()
{
    DownloadTransactionLog(GetCategoryParams(), m_nLastTotal);
}

void TransHistoryPage::SlotDownloadLogAll()
{
    DownloadTransactionLog(GetAllParams(), m_pCategory->GetFirstEntryCount());
}
