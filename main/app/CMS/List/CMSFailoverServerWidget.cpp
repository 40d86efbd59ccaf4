#include "main/app/CMS/List/CMSFailoverServerWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSListShared.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "main/app/CMS/List/ReplaceServWin.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <utility>

namespace {
constexpr int kFailoverReloadMs = 10000;
constexpr int kFailoverBusyReloadMs = 5000;
} // namespace

CMSFailoverServerWidget::CMSFailoverServerWidget(QWidget* parent)
    : CMSServerListBase(parent, 1, QStringLiteral("failover"))
{
    BuildToolBar();
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &CMSFailoverServerWidget::SlotBeforeLoad);
    QWidget* stackHost = BuildListView(QStringLiteral("CMSFailoverServerList"), false);
    AddMenuEntry("tq_common_common_edit", m_pEditBtn);
    AddMenuEntry("tq_common_common_enable", m_pEnableItem);
    AddMenuEntry("tq_common_common_disable", m_pDisableItem);
    AddMenuEntry("tq_common_common_delete", m_pDeleteBtn);

    m_pPage = new UlvoCategoryPage(m_pCategory, true, true);
    m_pPage->AddContentWidget(m_pListView);
    m_pCategory->AddContentWidget(m_pPage);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &CMSFailoverServerWidget::SlotReloadData);

    m_pHint = new UlvoHintPanel(stackHost);
    // Failover servers join the group from their own side (their role page), so the
    // hint only says that there is none yet.
    m_pHint->SetHint(TranslateTextKey("tq_centralized_no_server_tip")
                         .replace(QLatin1String("{0}"), QString())
                         .replace(QLatin1String("{1}"), QString()),
                     1);
    LayOut(stackHost);
    ReloadFailoverServers();
}

void CMSFailoverServerWidget::BuildToolBar()
{
    QWidget* mainWindow = GetMainWidget();
    QWidget* menuHost = mainWindow ? mainWindow : this;
    StartToolBar(menuHost);
    m_pAdvancedMenu = new UlvoMenuButton(m_pToolBar);
    m_pStopRecoverItem = MakeCmsMenuItem(this);
    m_pReplaceItem = MakeCmsMenuItem(this);
    m_pAdvancedMenu->InitMenu({m_pStopRecoverItem, m_pReplaceItem}, menuHost);
    connect(m_pStopRecoverItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotStopRecover);
    connect(m_pReplaceItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotReplaceServ);
    EndToolBar({m_pAdvancedMenu}, menuHost);
}

void CMSFailoverServerWidget::Retranslate()
{
    RetranslateToolBar();
    m_pStopRecoverItem->setText(TranslateTextKey("failover_stop_recover"));
    m_pReplaceItem->setText(TranslateTextKey("failover_replace_target_server"));
    m_pAdvancedMenu->SetElidedText(TranslateTextKey("tq_common_advanced"));
    QMetaObject::invokeMethod(m_pCategory, "SlotUpdateCategTree");
    m_pPage->Retranslate();
    m_pListView->RetranslateContextMenu();
}

void CMSFailoverServerWidget::ReloadFailoverServers()
{
    LoadList();
}

void CMSFailoverServerWidget::LoadCallback(bool blSuccess, const Json::Value& data)
{
    m_nLoadReqId = 0;
    if (IsFailedLoad(blSuccess, data))
        return;
    if (m_blLoaded && !m_blRecDataChanged && IsShownReply(data)) {
        // An unchanged poll: the rows, counts and busy marks already show it.
        m_reloadTimer.start(kFailoverReloadMs);
        emit SigUnmaskAll();
        return;
    }
    AcceptReply(data);
    m_blLoaded = true;
    m_blRecDataChanged = false;
    m_blShowingReply = true;
    m_pCategory->LoadCategory(false, false);
    emit SigUnmaskAll();
}

Json::Value CMSFailoverServerWidget::GetCategorySchema()
{
    return MakeCmsCategorySchema(m_options.status->isChecked(), "failover", {"-1", "0", "18", "1", "3", "15", "20"});
}

void CMSFailoverServerWidget::LoadLocalData(const Json::Value& params)
{
    Json::Value data(Json::objectValue);
    if (m_options.status->isChecked())
        data["failover"] = CountFailoverServersByStatus(ListData());
    else
        data["model"] = CountServersByModel(ListData());
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(std::move(data))),
                                   JsonValuePtr(new Json::Value(params)));
}

void CMSFailoverServerWidget::OnEntrySelected(const Json::Value& filter)
{
    const QVector<int> rows = m_options.status->isChecked()
                                  ? FailoverServerRowsByStatus(ListData(), GetJsonIntInRange(filter, "status", -1))
                                  : ServerRowsByModel(ListData(), GetJsonString(filter, "model", "-1"));
    Json::Value extra(Json::objectValue);
    if (m_nSortRole != -1 && m_nSortOrder != -1)
        extra["sortInfo"] = MakeServerSortInfo(m_nSortRole, m_nSortOrder).toStdString();
    m_store->LoadRecords(PickCmsRecords(m_listRecords, rows), extra, CreateStoreCallback());
}

std::function<bool(const std::string&, const std::string&)> CMSFailoverServerWidget::GetEntrySortFunc()
{
    if (m_strCategoryKey == QLatin1String("failover"))
        return CompareFailoverStatusEntries;
    return [](const std::string& a, const std::string& b) { return LeadingKeyNumber(a) < LeadingKeyNumber(b); };
}

QVariantList CMSFailoverServerWidget::ProtectedServers(int failoverId) const
{
    QVariantList list;
    UlvoServerList* servers = GlobalStore::GetServerList();
    for (int id : ProtectedServerIds(m_recServerData, failoverId)) {
        const RecServerInfo info = servers->GetServerWithFailover(id);
        QVariantMap entry;
        entry.insert(QStringLiteral("Name"), info.name);
        entry.insert(QStringLiteral("Model"), info.hb_model);
        entry.insert(QStringLiteral("Ip"), info.ip);
        // The row painter and its links read the id under "HbId", as for the other list.
        entry.insert(QStringLiteral("HbId"), id);
        list.append(entry);
    }
    return list;
}

void CMSFailoverServerWidget::SetItemData(QStandardItem* item, const Json::Value& record, int position, bool isNew)
{
    const int id = GetJsonIntInRange(record, "id", 0);
    FillCmsServerItem(item, record, position, isNew, ProtectedServers(id), CMS_ROLE_PROTECTED_SERVERS, fontMetrics(),
                      PageBarWidth());
    m_rowsById.insert(id, item);
}

void CMSFailoverServerWidget::SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    setUpdatesEnabled(false);
    bool busy = false;
    const bool rebuilt = RefillRows(
        pStore, Records,
        [this](QStandardItem* item, const Json::Value& record, int position, bool isNew) {
            SetItemData(item, record, position, isNew);
        },
        busy);
    TickSortEntries();
    if (rebuilt) {
        m_pListView->clearSelection();
        m_pListView->setCurrentIndex(m_pModel->index(0, 0));
    }
    m_blRowsShown = true;
    if (!m_strPendingSelection.isEmpty())
        SelectRowsWithId(std::exchange(m_strPendingSelection, QString()));
    SlotSelected();
    const bool empty = m_pCategory->GetFirstEntryCount() == 0;
    m_pStack->setCurrentWidget(empty ? static_cast<QWidget*>(m_pHint) : static_cast<QWidget*>(m_pCategory));
    m_pPage->ShowHint(Records.isEmpty());
    m_pPage->SetTotalCount(Records.size());
    // The poll runs from reply to reply. The rows are also shown anew when the recording
    // servers' list changes (at each of its polls while a server is busy, say) or the category
    // or the order changes: restarted then, the poll was put off each time, for 17-30 s or for
    // as long as the other list kept changing.
    if (std::exchange(m_blShowingReply, false) || (!m_reloadTimer.isActive() && m_nLoadReqId == 0))
        m_reloadTimer.start(rebuilt && busy ? kFailoverBusyReloadMs : kFailoverReloadMs);
    setUpdatesEnabled(true);
    emit SigUnmaskAll();
}

void CMSFailoverServerWidget::SelectServerById(const QString& keyword, const QString& strHbId)
{
    m_pCategory->ApplyKeyword(keyword);
    // A page built for this very selection has no rows yet: its first rows take it.
    if (!m_blRowsShown) {
        m_strPendingSelection = strHbId;
        return;
    }
    SelectRowsWithId(strHbId);
}

void CMSFailoverServerWidget::SelectRowsWithId(const QString& strHbId)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (QString::number(index.data(CMS_ROLE_ID).toInt()) == strHbId) {
            m_pListView->setCurrentIndex(index);
            m_pListView->scrollTo(index, QAbstractItemView::EnsureVisible);
        }
    }
}

void CMSFailoverServerWidget::SlotRecServDataChanged(const Json::Value& data)
{
    if (data == m_recServerData)
        return;
    m_recServerData = data;
    if (!m_blLoaded) {
        m_blRecDataChanged = true;
        return;
    }
    // Both lists load when the window opens, in either order: rows shown before the recording
    // servers came name the servers they protect now, not at the next poll.
    m_pCategory->LoadCategory(false, false);
}
