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
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiErrorBox.h"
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
#include "media/common_lib/src/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* kFailoverListApi = "ULVO.Tarnwatch.CMS.SlavehbList";
constexpr int kFailoverReloadMs = 10000;
constexpr int kFailoverBusyReloadMs = 5000;
} // namespace

CMSFailoverServerWidget::CMSFailoverServerWidget(QWidget* parent)
    : QWidget(parent), m_nSortRole(CMS_ROLE_CREATION_ORDER)
{
    if (UlvoAppWindow* app = GetParentAppWin(parent)) {
        connect(this, &CMSFailoverServerWidget::SigMaskAll, app, &UlvoBaseWindow::SlotMask);
        connect(this, &CMSFailoverServerWidget::SigUnmaskAll, app, &UlvoBaseWindow::SlotUnmask);
    }
    m_reloadTimer.setInterval(kFailoverReloadMs);
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this, &CMSFailoverServerWidget::SlotReloadData);
    BuildToolBar();

    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    m_store = QSharedPointer<UlvoWebApiStore>::create();
    Json::Value defaults(Json::objectValue);
    defaults["blNeedStatus"] = true;
    defaults["blGetSortInfo"] = true;
    m_store->SetParams(defaults);
    m_store->SetApi(QString::fromLatin1(kFailoverListApi), QStringLiteral("Load"), 1);
    m_store->SetKeys(QStringLiteral("slavehb"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames(CmsServerRecordMembers());
    m_store->SetFlag(false);
    m_store->SetTotalFromReply(false);
    m_store->SetMaxRecords(kMaxRecServers);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &CMSFailoverServerWidget::SlotBeforeLoad);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &CMSFailoverServerWidget::SlotLoad);

    m_pCategory = new UlvoCategory(stackHost);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    connect(this, &CMSFailoverServerWidget::SigLocalDataCategoryReady, m_pCategory,
            &UlvoCategory::SlotLocalDataCategoryReady);
    connect(this, &CMSFailoverServerWidget::SigLocalDataRecordReady, m_pCategory,
            &UlvoCategory::SlotLocalDataRecordReady);

    m_pListView = new UlvoMultiSelectListView(stackHost);
    m_pListView->setObjectName(QStringLiteral("CMSFailoverServerList"));
    m_pModel = new QStandardItemModel(0, 1, m_pListView);
    m_pListView->setModel(m_pModel);
    m_pDelegate = new CMSServerDelegate(this, false);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->SetSelectionKeyRole(CMS_ROLE_ID);
    m_pListView->setAutoScroll(false);
    m_pDelegate->SetView(m_pListView);
    m_pDelegate->CreateLoadingMovie(false);
    connect(m_pListView, &UlvoListView::SigSelected, this, &CMSFailoverServerWidget::SlotSelected);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &CMSFailoverServerWidget::SlotEdit);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &CMSFailoverServerWidget::SlotToggleExpList);
    connect(m_pDelegate, &UlvoListDelegate::SigPageBarBtnClicked, this,
            &CMSFailoverServerWidget::SlotUpdateServerTable);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    connect(m_pDelegate, &CMSServerDelegate::SigUpdateHyperLinkTextData, this,
            &CMSFailoverServerWidget::SlotUpdateHyperLinkTextData);
    connect(m_pDelegate, &CMSServerDelegate::SigTextLinkClicked, this, &CMSFailoverServerWidget::SigTextLinkClicked);
    connect(m_pDelegate, &CMSServerDelegate::SigTextLinkClicked, this,
            &CMSFailoverServerWidget::SlotStopFailoverByLink);
    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    const auto addMenu = [this](const char* key, QPushButton* twin) {
        m_pListView->AddContextMenuAction(GetTextIdByKey(QLatin1String(key)), SIGNAL(clicked()), twin, twin);
    };
    addMenu("tq_common_common_edit", m_pEditBtn);
    addMenu("tq_common_common_enable", m_pEnableItem);
    addMenu("tq_common_common_disable", m_pDisableItem);
    addMenu("tq_common_common_delete", m_pDeleteBtn);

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
    m_pStack->addWidget(m_pCategory);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentWidget(m_pCategory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    layout->addWidget(stackHost);
    ReloadFailoverServers();
}

CMSFailoverServerWidget::~CMSFailoverServerWidget()
{
    if (m_nLoadReqId > 0)
        AbortReq(m_nLoadReqId);
}

void CMSFailoverServerWidget::BuildToolBar()
{
    m_pToolBar = new UlvoButtonBar(this);
    m_pToolBar->setContentsMargins(12, 0, 0, 0);
    QWidget* mainWindow = GetMainWidget();
    QWidget* menuHost = mainWindow ? mainWindow : this;
    m_pAddMenu = new UlvoMenuButton(m_pToolBar);
    m_pAddServerItem = MakeCmsMenuItem(this);
    m_pAddBatchItem = MakeCmsMenuItem(this);
    m_pAddMenu->InitMenu({m_pAddServerItem, m_pAddBatchItem}, menuHost);
    connect(m_pAddBatchItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotAddBatch);
    connect(m_pAddServerItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotAddServer);
    m_pDeleteBtn = new UlvoButton(m_pToolBar);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotDelete);
    m_pEditBtn = new UlvoButton(m_pToolBar);
    connect(m_pEditBtn, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotEdit);
    m_pEnableMenu = new UlvoMenuButton(m_pToolBar);
    m_pEnableItem = MakeCmsMenuItem(this);
    m_pDisableItem = MakeCmsMenuItem(this);
    m_pEnableMenu->InitMenu({m_pEnableItem, m_pDisableItem}, menuHost);
    connect(m_pEnableItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotEnable);
    connect(m_pDisableItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotDisable);

    m_pAdvancedMenu = new UlvoMenuButton(m_pToolBar);
    m_pStopRecoverItem = MakeCmsMenuItem(this);
    m_pReplaceItem = MakeCmsMenuItem(this);
    m_pAdvancedMenu->InitMenu({m_pStopRecoverItem, m_pReplaceItem}, menuHost);
    connect(m_pStopRecoverItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotStopRecover);
    connect(m_pReplaceItem, &QPushButton::clicked, this, &CMSFailoverServerWidget::SlotReplaceServ);

    m_pToolBar->AddLeft(m_pAddMenu);
    m_pToolBar->AddLeft(m_pDeleteBtn);
    m_pToolBar->AddLeft(m_pEditBtn);
    m_pToolBar->AddLeft(m_pEnableMenu);
    m_pToolBar->AddLeft(m_pAdvancedMenu);

    m_options.Build(this, m_pToolBar, menuHost);
    m_options.Connect(this);
}

void CMSFailoverServerWidget::Retranslate()
{
    m_pDisableItem->setText(TranslateTextKey("tq_common_common_disable"));
    m_pEnableItem->setText(TranslateTextKey("tq_common_common_enable"));
    m_pStopRecoverItem->setText(TranslateTextKey("failover_stop_recover"));
    m_pReplaceItem->setText(TranslateTextKey("failover_replace_target_server"));
    m_pAddMenu->SetElidedText(TranslateTextKey("tq_common_common_add"));
    m_pAddServerItem->setText(TranslateTextKey("tq_centralized_add_server"));
    m_pAddBatchItem->setText(TranslateTextKey("camera_batch_add_batch"));
    m_pDeleteBtn->SetElidedText(TranslateTextKey("tq_common_common_delete"));
    m_pEditBtn->SetElidedText(TranslateTextKey("tq_common_common_edit"));
    m_pEnableMenu->SetElidedText(TranslateTextKey("tq_common_common_enable"));
    m_pAdvancedMenu->SetElidedText(TranslateTextKey("tq_common_advanced"));
    m_options.Retranslate();
    QMetaObject::invokeMethod(m_pCategory, "SlotUpdateCategTree");
    m_pPage->Retranslate();
    m_pListView->RetranslateContextMenu();
}

void CMSFailoverServerWidget::ReloadFailoverServers()
{
    Json::Value params(Json::objectValue);
    params["blNeedStatus"] = true;
    params["blGetSortInfo"] = true;
    params["blRuntimeInfo"] = false;
    params["slaveMode"] = 1;
    if (m_nLoadReqId > 0)
        AbortReq(m_nLoadReqId);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &CMSFailoverServerWidget::LoadCallback);
    BoundCmsServerReply(callback);
    m_nLoadReqId = SendWebApi(QString::fromLatin1(kFailoverListApi), QStringLiteral("Load"), 1, 0, params, callback);
}

void CMSFailoverServerWidget::SlotReloadData()
{
    ReloadFailoverServers();
}

void CMSFailoverServerWidget::SlotRefresh()
{
    if (isVisible())
        m_pCategory->ReloadSelected(false);
}

void CMSFailoverServerWidget::LoadCallback(bool blSuccess, const Json::Value& data)
{
    m_nLoadReqId = 0;
    if (!blSuccess || !data.isObject()) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Failed to load server");
        const bool refused = IsRefusedLongReply(data);
        if (refused && !m_refusalShown)
            ShowErrorMsgBox(this, data);
        m_refusalShown = refused;
        // A failed load must not end the polling: the next attempt comes at the usual time.
        m_reloadTimer.start(kFailoverReloadMs);
        return;
    }
    m_refusalShown = false;
    if (m_blLoaded && !m_blRecDataChanged && data == m_failoverData) {
        // An unchanged poll: the rows, counts and busy marks already show it.
        m_reloadTimer.start(kFailoverReloadMs);
        emit SigUnmaskAll();
        return;
    }
    m_failoverData = data;
    m_failoverRecords = BuildCmsServerRecords(*m_store, m_failoverData);
    m_blLoaded = true;
    m_blRecDataChanged = false;
    m_pCategory->LoadCategory(false, false);
    emit SigUnmaskAll();
}

UlvoWebApiStoreCallback* CMSFailoverServerWidget::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback(nullptr);
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &CMSFailoverServerWidget::SlotLoadCallback);
    return callback;
}

void CMSFailoverServerWidget::SlotLoadCallback(RecordPtrList, bool) {}

Json::Value CMSFailoverServerWidget::MakeFilterParam(const Json::Value& entry)
{
    return MakeCmsFilter(entry, "failover", m_nSortRole, m_nSortOrder);
}

Json::Value CMSFailoverServerWidget::GetCategorySchema()
{
    return MakeCmsCategorySchema(m_options.status->isChecked(), "failover", {"-1", "0", "18", "1", "3", "15", "20"});
}

Json::Value CMSFailoverServerWidget::GetDefaultFilter()
{
    return MakeCmsDefaultFilter();
}

void CMSFailoverServerWidget::LoadLocalData(const Json::Value& params)
{
    Json::Value data(Json::objectValue);
    if (m_options.status->isChecked())
        data["failover"] = CountFailoverServersByStatus(m_failoverData);
    else
        data["model"] = CountServersByModel(m_failoverData);
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(std::move(data))),
                                   JsonValuePtr(new Json::Value(params)));
}

void CMSFailoverServerWidget::OnEntrySelected(const Json::Value& filter)
{
    const QVector<int> rows = m_options.status->isChecked()
                                  ? FailoverServerRowsByStatus(m_failoverData, GetJsonIntInRange(filter, "status", -1))
                                  : ServerRowsByModel(m_failoverData, GetJsonString(filter, "model", "-1"));
    Json::Value extra(Json::objectValue);
    if (m_nSortRole != -1 && m_nSortOrder != -1)
        extra["sortInfo"] = MakeServerSortInfo(m_nSortRole, m_nSortOrder).toStdString();
    m_store->LoadRecords(PickCmsRecords(m_failoverRecords, rows), extra, CreateStoreCallback());
}

std::function<bool(const std::string&, const std::string&)> CMSFailoverServerWidget::GetEntrySortFunc()
{
    if (m_strCategoryKey == QLatin1String("failover"))
        return CompareFailoverStatusEntries;
    return [](const std::string& a, const std::string& b) { return LeadingKeyNumber(a) < LeadingKeyNumber(b); };
}

int CMSFailoverServerWidget::PageBarWidth() const
{
    return (m_pPage ? m_pPage->width() : width()) - 132;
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
    const bool rebuilt = RefillCmsRows(
        m_pModel, m_rowsById, Records,
        [this](QStandardItem* item, const Json::Value& record, int position, bool isNew) {
            SetItemData(item, record, position, isNew);
        },
        busy);
    if (rebuilt)
        ++m_nRebuilds;
    const Json::Value& extra = pStore ? pStore->GetExtraData() : Json::Value();
    int role = m_nSortRole;
    int order = m_nSortOrder;
    if (extra.isObject() &&
        ParseServerSortInfo(QString::fromStdString(GetJsonString(extra, "sortInfo", "")), role, order)) {
        m_nSortRole = role;
        m_nSortOrder = order;
    }
    m_options.Tick(m_nSortRole, m_nSortOrder);
    m_pModel->setSortRole(m_nSortRole);
    if (m_nSortOrder != -1)
        m_pModel->sort(0, m_nSortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (rebuilt) {
        m_pListView->clearSelection();
        m_pListView->setCurrentIndex(m_pModel->index(0, 0));
    }
    SlotSelected();
    const bool empty = m_pCategory->GetFirstEntryCount() == 0;
    m_pStack->setCurrentWidget(empty ? static_cast<QWidget*>(m_pHint) : static_cast<QWidget*>(m_pCategory));
    m_pPage->ShowHint(Records.isEmpty());
    m_pPage->SetTotalCount(Records.size());
    m_reloadTimer.start(rebuilt && busy ? kFailoverBusyReloadMs : kFailoverReloadMs);
    setUpdatesEnabled(true);
    emit SigUnmaskAll();
}

bool CMSFailoverServerWidget::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void CMSFailoverServerWidget::SelectServerById(const QString& keyword, const QString& strHbId)
{
    m_pCategory->ApplyKeyword(keyword);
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
    m_blRecDataChanged = m_blRecDataChanged || data != m_recServerData;
    m_recServerData = data;
}

void CMSFailoverServerWidget::SetSortRole(int role)
{
    if (role != m_nSortRole) {
        m_nSortRole = role;
        m_pCategory->SetCategoryKey(m_strCategoryKey);
        if (isVisible())
            m_pCategory->ReloadSelected(false);
    }
    m_options.Tick(m_nSortRole, m_nSortOrder);
}

void CMSFailoverServerWidget::SetSortOrder(int order)
{
    if (order != m_nSortOrder) {
        m_nSortOrder = order;
        m_pCategory->SetCategoryKey(m_strCategoryKey);
        if (isVisible())
            m_pCategory->ReloadSelected(false);
    }
    m_options.Tick(m_nSortRole, m_nSortOrder);
}

void CMSFailoverServerWidget::SlotSetSortAddOrder()
{
    SetSortRole(CMS_ROLE_CREATION_ORDER);
}
void CMSFailoverServerWidget::SlotSetSortNamne()
{
    SetSortRole(CMS_ROLE_SORT_NAME);
}
void CMSFailoverServerWidget::SlotSetSortIP()
{
    SetSortRole(CMS_ROLE_SORT_IP);
}
void CMSFailoverServerWidget::SlotSetSortVersion()
{
    SetSortRole(CMS_ROLE_VERSION);
}
void CMSFailoverServerWidget::SlotSetSortAsc()
{
    SetSortOrder(0);
}
void CMSFailoverServerWidget::SlotSetSortDsc()
{
    SetSortOrder(1);
}
void CMSFailoverServerWidget::SlotShowStatusCateg()
{
    ChangeCategory(QStringLiteral("failover"));
}
void CMSFailoverServerWidget::SlotShowModelCateg()
{
    ChangeCategory(QStringLiteral("model"));
}

void CMSFailoverServerWidget::ChangeCategory(const QString& key)
{
    m_options.status->setChecked(key == QLatin1String("failover"));
    m_options.model->setChecked(key == QLatin1String("model"));
    if (key == m_strCategoryKey)
        return;
    m_strCategoryKey = key;
    m_pCategory->SetCategoryKey(key);
    m_pCategory->ReloadCategorySchema();
    m_pCategory->LoadCategory(false, false);
}

void CMSFailoverServerWidget::SlotToggleExpList(QModelIndex index)
{
    ToggleCmsRowExpanded(m_pModel, m_pListView, index);
}

void CMSFailoverServerWidget::SlotUpdateServerTable(QModelIndex index, LIST_DELEGATE_TRACKED_BUTTONS btn)
{
    TurnCmsRelatedPage(m_pModel->itemFromIndex(index.sibling(index.row(), 0)), btn, fontMetrics());
}

void CMSFailoverServerWidget::SlotUpdateHyperLinkTextData(QModelIndex index, QVariantMap map, int role)
{
    StoreCmsLinkMap(m_pModel, index, map, role);
}

void CMSFailoverServerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetCmsPageBarWidth(m_pModel, PageBarWidth());
}
