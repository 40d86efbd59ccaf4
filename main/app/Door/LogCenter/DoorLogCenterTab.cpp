// The log center tab: its widgets, loading and the finishing of a load, rows and playback.
// The filter params, actions and the poll are in DoorLogCenterActions.cpp.
#include "main/app/Door/LogCenter/DoorLogCenterTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/LogCenter/DoorLogFilter.h"
#include "main/app/Door/LogCenter/DoorLogList.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QButtonGroup>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <set>

namespace {
const char* const kTabDoorApi = "ULVO.Tarnwatch.AxisAcsCtrler";
constexpr int kTabAckTextId = 330;
constexpr int kTabClearTextId = 3869;
constexpr int kTabDownloadTextId = 3876;
constexpr int kTabSearchTextId = 3643;
constexpr int kTabDateTextId = 1524;
constexpr int kTabStatusTextId = 3671;
constexpr int kTabControllerTextId = 3474;
constexpr int kTabAllLogsTextId = 351;
constexpr int kTabEventTextId = 3870;
constexpr int kTabAlarmTextId = 344;
constexpr int kTabAllControllersTextId = 3349;
constexpr int kTabFailedTextId = 3499;
enum { MENU_ACK = 0, MENU_CLEAR, MENU_DOWNLOAD };

QMap<QString, QString> LogStatusNames()
{
    return {{QStringLiteral("-1"), GetText(kTabAllLogsTextId)},
            {QStringLiteral("1"), GetText(kTabEventTextId)},
            {QStringLiteral("2"), GetText(kTabAlarmTextId)}};
}
} // namespace

DoorLogCenterTab::DoorLogCenterTab(QWidget* parent) : DoorAppTabWidget(parent)
{
    InitUi();
    ConnectSignals();
    m_categoryKeys = {{VIEW_DATE, QStringLiteral("date")},
                      {VIEW_STATUS, QStringLiteral("log_level")},
                      {VIEW_CONTROLLER, QStringLiteral("ctrler_id")}};
}

int DoorLogCenterTab::GetServerId() const
{
    return GetHbIdByWidget(const_cast<DoorLogCenterTab*>(this));
}

void DoorLogCenterTab::InitUi()
{
    CreateButtonBar();
    CreateContent();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pConditionBar);
    layout->addWidget(m_pCategory, 1);
    m_viewButtons.at(VIEW_DATE)->setChecked(true);
    m_nViewMode = VIEW_DATE;
}

void DoorLogCenterTab::CreateButtonBar()
{
    m_pBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pBar, 12);
    UlvoMenuButton* ack = CreateMenuButton(
        MENU_ACK, kTabAckTextId,
        {{ITEMSET_CATEGORY, 332}, {ITEMSET_FILTERED_CATEGORY, 334}, {ITEMSET_ALL, 331}, {ITEMSET_FILTERED, 333}},
        "SlotAck");
    UlvoMenuButton* clear = CreateMenuButton(
        MENU_CLEAR, kTabClearTextId,
        {{ITEMSET_CATEGORY, 3839}, {ITEMSET_FILTERED_CATEGORY, 3841}, {ITEMSET_ALL, 3838}, {ITEMSET_FILTERED, 3840}},
        "SlotClear");
    UlvoMenuButton* download = CreateMenuButton(
        MENU_DOWNLOAD, kTabDownloadTextId,
        {{ITEMSET_CATEGORY, 3846}, {ITEMSET_FILTERED_CATEGORY, 3848}, {ITEMSET_ALL, 3845}, {ITEMSET_FILTERED, 3847}},
        "SlotDownload");
    for (UlvoMenuButton* menu : {ack, clear, download})
        m_pBar->AddLeft(menu);
    ack->setEnabled(HasAdvancedPriv(kAckPriv));
    clear->setEnabled(HasAdvancedPriv(kClearPriv));
    download->setEnabled(HasAdvancedPriv(kDownloadPriv));
    emit SigFiltering(false);

    m_pViewMenu = new UlvoMenuButton(QString(), this);
    m_pViewMenu->SetButtonType(1);
    QList<QWidget*> entries;
    for (int textId : {kTabDateTextId, kTabStatusTextId, kTabControllerTextId}) {
        auto* tick = new UlvoTickButton(GetText(textId), m_pViewMenu);
        m_viewButtons.append(tick);
        entries.append(tick);
    }
    m_pViewMenu->InitMenu(entries);
    CreateFilter();
    auto* group = new QButtonGroup(m_pViewMenu);
    group->setExclusive(true);
    for (UlvoTickButton* tick : m_viewButtons)
        group->addButton(tick);
    m_pBar->AddRight(m_pSearchButton);
    m_pBar->AddRight(m_pViewMenu);
}

UlvoMenuButton* DoorLogCenterTab::CreateMenuButton(int menu, int textId, const QList<QPair<int, int>>& items,
                                                   const char* slot)
{
    auto* button = new UlvoMenuButton(GetText(textId), m_pBar);
    QList<QWidget*> entries;
    for (const auto& item : items) {
        const int itemSet = item.first;
        auto* entry = new UlvoBaseButton(GetText(item.second), button);
        m_menuItems[menu].append(entry);
        entries.append(entry);
        connect(entry, &QAbstractButton::clicked, this,
                [this, slot, itemSet] { QMetaObject::invokeMethod(this, slot, Q_ARG(int, itemSet)); });
        const bool filteredSet = itemSet == ITEMSET_FILTERED_CATEGORY || itemSet == ITEMSET_FILTERED;
        connect(this, &DoorLogCenterTab::SigFiltering, entry,
                [entry, filteredSet](bool filtering) { entry->setVisible(filteredSet == filtering); });
        const bool categorySet = itemSet == ITEMSET_CATEGORY || itemSet == ITEMSET_FILTERED_CATEGORY;
        const bool ackMenu = menu == MENU_ACK;
        connect(this, &DoorLogCenterTab::SigCategoryChange, entry,
                [entry, categorySet, ackMenu](int count, bool logLevelEvent) {
                    // Events need no acknowledging, and an empty entry has nothing to act on.
                    entry->setEnabled(!categorySet || (count > 0 && !(ackMenu && logLevelEvent)));
                });
    }
    button->InitMenu(entries);
    m_menus.append(button);
    return button;
}

void DoorLogCenterTab::CreateFilter()
{
    m_pSearchButton = new UlvoFilterButton(m_pBar);
    m_pSearchButton->setText(GetText(kTabSearchTextId));
    m_pFilter = new DoorLogFilter(this);
    m_pFilter->SetFilterButton(m_pSearchButton);
    m_pFilter->SetPopupOffset(m_pSearchButton->width());
    m_pFilter->hide();
    m_pConditionBar = new UlvoConditionBar(this);
    m_pConditionBar->hide();
}

void DoorLogCenterTab::CreateContent()
{
    CreateStore();
    m_pCategory = new UlvoCategory(this);
    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pCategory->AddContentWidget(m_pPage);
    m_pCategory->SetTreeMode(1);
    m_pCategory->SetStore(m_store);
    // The list follows the selected entry once its counts are in, on every load and poll
    // reload, rather than being loaded unrestricted beside the counts.
    m_pCategory->SetManualStoreLoad(true);
    m_pCategory->SetDelegate(this);
    m_pCategory->SetEntryTexts(
        {{QStringLiteral("log_level"), LogStatusNames()},
         {QStringLiteral("ctrler_id"), {{QStringLiteral("-1"), GetText(kTabAllControllersTextId)}}}});
    m_pCategory->EnableAutoUpdate(this, false);

    m_pListView = new UlvoMultiSelectListView(m_pPage);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_spec.reset(new DoorLogListSpec(m_pListView));
    CreateListDelegate();
    m_pModel = new QStandardItemModel(m_pPage);
    m_pListView->setModel(m_pModel);
    m_pListView->SetSelectionKeyRole(DoorLog::ROLE_ID);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, [this] { SlotPlaySelected(); });
    m_pPage->AddContentWidget(m_pListView);
    m_pPage->SetPageSize(kPageSize);
    m_pPage->SetHintTextId(GetTextIdByKey(QStringLiteral("tq_common_no_item_category_tip")));
    m_pListMask = new UlvoLoadingMask(m_pPage);
}

void DoorLogCenterTab::CreateStore()
{
    Json::Value defaults(Json::objectValue);
    defaults["start"] = 0;
    defaults["limit"] = kPageSize;
    m_store.reset(new UlvoWebApiStore);
    m_store->SetServerId(GetServerId());
    m_store->SetApi(QLatin1String(kTabDoorApi), QStringLiteral("ListLog"), 1);
    m_store->SetParams(defaults);
    std::set<std::string> members;
    for (const auto& entry : DoorLogRoleKeys())
        members.insert(entry.second);
    members.insert("update_time");
    m_store->SetOptionalFieldNames(members);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &DoorLogCenterTab::OnStoreLoaded);
}

void DoorLogCenterTab::CreateListDelegate()
{
    DoorLogListDelegateBuilder builder;
    builder.SetSpec(m_spec);
    StandardListViewDelegate* delegate = builder.CreateDelegate(m_pListView);
    auto* play = new ListItemPlaySignal(delegate);
    delegate->AddSignal(play);
    connect(play, &ListItemPlaySignal::SigPlay, this, &DoorLogCenterTab::SlotPlay);
    m_pListView->setItemDelegate(delegate);
}

void DoorLogCenterTab::ConnectSignals()
{
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &DoorLogCenterTab::OnCategoryLoaded);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &DoorLogCenterTab::OnPageButtonClicked);
    connect(m_pFilter, &UlvoFilterWidget::SigFilterChanged, this, &DoorLogCenterTab::SlotChangeFilter);
    connect(m_pCategory, &UlvoCategory::SigEntrySelected, this, [this] { m_pListMask->Show(true); });
    connect(m_pCategory, &UlvoCategory::SigEntrySelected, this, &DoorLogCenterTab::SlotUpdateButtonStatus);
    connect(m_pCategory, &UlvoCategory::SigEntrySelected, this, &DoorLogCenterTab::SlotHideListViewDate);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, [this](PAGEBAR_BUTTON button) {
        if (button != PAGEBAR_REFRESH)
            m_pListMask->Show(true);
    });
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &DoorLogCenterTab::SlotClearCondition);
    for (int mode = 0; mode < m_viewButtons.size(); ++mode) {
        connect(m_viewButtons.at(mode), &QAbstractButton::toggled, this, [this, mode](bool checked) {
            if (!checked)
                return;
            m_nViewMode = mode;
            SlotRefresh();
        });
    }
    if (TaskQueueMgr* queue = TaskQueueMgr::Instance())
        connect(queue, &TaskQueueMgr::SigDateChanged, m_pListView->viewport(),
                [this] { m_pListView->viewport()->update(); });
}

void DoorLogCenterTab::Refresh()
{
    m_pFilter->LoadSourceLists();
    SlotRefresh();
}

void DoorLogCenterTab::SlotRefresh()
{
    emit SigMask();
    m_nPending = PENDING_COUNT | PENDING_LIST | PENDING_NAMES;
    m_pCategory->SetCategoryKey(m_categoryKeys.value(m_nViewMode));
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategoryLog"));
    m_pCategory->ReloadSelected(false);
    SendWebApi(QLatin1String(kTabDoorApi), QStringLiteral("Enum"), 1, GetServerId(), Json::Value(Json::objectValue),
               MakeCustomCallback(this, &DoorLogCenterTab::OnControllerEnum));
}

void DoorLogCenterTab::ClearPending(int bit)
{
    const int before = m_nPending;
    m_nPending &= ~bit;
    if (before == 0 || before == bit)
        FinishLoad();
}

void DoorLogCenterTab::OnCategoryLoaded()
{
    if ((m_nPending & PENDING_LIST) && !m_store->IsLoading()) {
        // The counts did not come, so no list was asked for: the rows shown stay.
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to load the door log counts");
        m_nPending &= ~PENDING_LIST;
        ShowMessage(GetText(kTabFailedTextId), MSG_ICON_NONE, MSG_BUTTONS_OK);
    }
    ClearPending(PENDING_COUNT);
}

void DoorLogCenterTab::OnControllerEnum(bool ok, const Json::Value& data)
{
    if (ok && data.isObject() && data["data"].isArray()) {
        QMap<QString, QString> controllers{{QStringLiteral("-1"), GetText(kTabAllControllersTextId)}};
        for (const Json::Value& record : data["data"]) {
            const DoorController::Getter get = DoorController::MakeGetter(record);
            controllers.insert(QString::number(get(DoorController::ROLE_ID).toInt()),
                               get(DoorController::ROLE_NAME).toString());
        }
        m_pCategory->SetEntryTexts(
            {{QStringLiteral("log_level"), LogStatusNames()}, {QStringLiteral("ctrler_id"), controllers}});
        // The counts may have come first: their entries take the names now.
        QMetaObject::invokeMethod(m_pCategory, "SlotUpdateCategTree");
    } else {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR,
                 "Failed to list the door controllers; the log keeps the controller names it had");
    }
    ClearPending(PENDING_NAMES);
}

UlvoWebApiStoreCallback* DoorLogCenterTab::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this,
            [this](const RecordPtrList&, bool ok) { m_blListFailed = !ok; });
    return callback;
}

void DoorLogCenterTab::OnStoreLoaded(const UlvoWebApiStore*, const RecordPtrList& records)
{
    if (m_blListFailed) {
        // A failed page is not an empty one: the rows shown stay, and the operator is told.
        m_blListFailed = false;
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to load the door log");
        ShowMessage(GetText(kTabFailedTextId), MSG_ICON_NONE, MSG_BUTTONS_OK);
        ClearPending(PENDING_LIST);
        return;
    }
    m_pModel->clear();
    m_idRows.clear();
    SlotHideListViewDate();
    for (const RecordPtr& record : records) {
        if (!record)
            continue;
        QStandardItem* item = DoorLog::CreateItem(record->data);
        m_idRows.insert(item->data(DoorLog::ROLE_ID).toInt(), m_pModel->rowCount());
        m_pModel->appendRow(item);
    }
    ClearPending(PENDING_LIST);
    m_pListView->RestoreSelection();
}

void DoorLogCenterTab::FinishLoad()
{
    RefreshPageCount();
    RefreshConditionBar();
    m_pListMask->Hide();
    emit SigUnmask();
}

void DoorLogCenterTab::RefreshPageCount()
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const int count = GetJsonIntInRange(entry, "count", 0);
    m_pPage->SetTotalCount(count);
    m_pPage->ShowHint(count == 0);
}

void DoorLogCenterTab::RefreshConditionBar()
{
    m_pConditionBar->setVisible(m_pFilter->IsFilterSet());
    m_pFilter->UpdateConditionBar(m_pConditionBar);
    m_pConditionBar->SetResultCount(m_pCategory->GetFirstEntryCount());
}

void DoorLogCenterTab::ScrollToTop()
{
    m_pListView->scrollToTop();
}

void DoorLogCenterTab::OnPageButtonClicked(PAGEBAR_BUTTON Button)
{
    if (Button == PAGEBAR_REFRESH) {
        m_pFilter->LoadSourceLists();
        SlotRefresh();
        return;
    }
    m_lastEntry = m_pCategory->GetSelectedEntryJson();
    ScrollToTop();
    LoadList();
}

void DoorLogCenterTab::LoadList()
{
    const Json::Value params =
        MergeJson(MakeFilterParam(m_pCategory->GetSelectedEntryJson()), m_store->GetParams(), false);
    m_store->Load(params, CreateStoreCallback());
}

void DoorLogCenterTab::SlotUpdateButtonStatus()
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const int count = GetJsonIntInRange(entry, "count", 0);
    const QString key = QString::fromStdString(GetJsonString(entry, "id", ""));
    const bool event =
        m_pCategory->GetCategoryKey() == QLatin1String("log_level") && key.toInt() == DoorLog::LEVEL_EVENT;
    emit SigCategoryChange(count, event);
}

void DoorLogCenterTab::SlotHideListViewDate()
{
    const QString key = QString::fromStdString(GetJsonString(m_pCategory->GetSelectedEntryJson(), "id", "-1"));
    m_spec->SetHideDate(m_pCategory->GetCategoryKey() == QLatin1String("date") && key != QLatin1String("-1"));
}

void DoorLogCenterTab::SlotPlaySelected()
{
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    if (rows.size() == 1)
        SlotPlay(rows.first());
}

void DoorLogCenterTab::SlotPlay(const QModelIndex& Index)
{
    if (!Index.data(DoorLog::ROLE_PLAYBACK).toBool())
        return;
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Play door log entry %d", Index.data(DoorLog::ROLE_ID).toInt());
    DoorLogPlayLauncher launcher(GetServerId(), this);
    launcher.PlayIndex(this, Index);
}

void DoorLogCenterTab::ShowMessage(const QString& text, int iconKind, int buttonSet)
{
    if (!m_pLastMessage)
        m_pLastMessage = UlvoMsgWidget::ShowMsgBox(this, text, iconKind, buttonSet, true);
}

void DoorLogCenterTab::resizeEvent(QResizeEvent* event)
{
    m_pListView->RefreshLayout();
    DoorAppTabWidget::resizeEvent(event);
}
