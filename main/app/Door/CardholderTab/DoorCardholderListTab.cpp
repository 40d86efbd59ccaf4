#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/SortSpec.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderFilter.h"
#include "main/app/Door/CardholderTab/DoorCardholderListItem.h"
#include "main/app/Door/DoorRecords.h"

#include <QButtonGroup>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kHolderStatusKey = "status";
const char* const kHolderStatusEntries[] = {"-1", "0", "1", "2"};
const Json::Value kNoHolderValue;

int HolderTabTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

QString HolderTabText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

template <class Button>
Button* NewHolderEntry(QWidget* parent, const char* key)
{
    // Not hidden: a menu's layout keeps a widget hidden that was hidden on purpose, and the
    // entry would never show in its menu.
    auto* button = new Button(parent);
    button->setText(HolderTabText(key));
    return button;
}

UlvoTickButton* NewHolderTick(QWidget* parent, const char* key, QButtonGroup* group)
{
    auto* tick = NewHolderEntry<UlvoTickButton>(parent, key);
    tick->setCheckable(true);
    group->addButton(tick);
    return tick;
}
} // namespace

DoorCardholderListTab::DoorCardholderListTab(QWidget* parent) : DoorAppTabWidget(parent)
{
    BuildButtons();
    BuildList();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pConditionBar);
    layout->addWidget(m_pCategory, 1);

    connect(m_pCategory, &UlvoCategory::SigLoad, this, &DoorCardholderListTab::OnCountsLoaded);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, [this](PAGEBAR_BUTTON button) {
        if (button <= PAGEBAR_LAST)
            ReloadFromPageStart();
        else
            SlotRefresh();
    });
    connect(m_pListView, &UlvoListView::SigSelected, this, &DoorCardholderListTab::SlotUpdateButtonStatus);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DoorCardholderListTab::SlotUpdateButtonStatus);
    connect(m_pAdd, &QPushButton::clicked, this, &DoorCardholderListTab::SlotAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &DoorCardholderListTab::SlotDelete);
    connect(m_pEditItem, &QPushButton::clicked, this, &DoorCardholderListTab::SlotEdit);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, [this] { SlotEdit(); });
    connect(m_pBlockItem, &QPushButton::clicked, this, &DoorCardholderListTab::SlotBlock);
    connect(m_pUnblockItem, &QPushButton::clicked, this, &DoorCardholderListTab::SlotUnblock);
    connect(m_pFromCtrlersItem, &QPushButton::clicked, this, &DoorCardholderListTab::SlotRetrieveFromCtrl);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &DoorCardholderListTab::OnListLoaded);
    connect(m_pFilter, &UlvoFilterWidget::SigFilterChanged, this, &DoorCardholderListTab::SlotFilterChanged);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &DoorCardholderListTab::SlotResultClose);
    connect(m_pSortFieldGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &DoorCardholderListTab::SlotSortButtonClicked);
    connect(m_pSortOrderGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &DoorCardholderListTab::SlotSortButtonClicked);
    SlotUpdateButtonStatus();
    connect(m_pFromFileItem, &QPushButton::clicked, this, &DoorCardholderListTab::SlotOpenImportDialog);
}

void DoorCardholderListTab::BuildButtons()
{
    m_pBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pBar, 12);
    m_pAdd = new UlvoShadowButton(m_pBar);
    m_pAdd->setText(HolderTabText("tq_common_common_add"));
    m_pDelete = new UlvoShadowButton(m_pBar);
    m_pDelete->setText(HolderTabText("tq_common_common_delete"));
    m_pEditMenu = new UlvoMenuButton(m_pBar);
    m_pEditMenu->setText(HolderTabText("tq_common_common_edit"));
    m_pEditItem = NewHolderEntry<UlvoBaseButton>(m_pEditMenu, "tq_common_common_edit");
    m_pEditBatchItem = NewHolderEntry<UlvoBaseButton>(m_pEditMenu, "tq_common_batch_edit");
    m_pEditMenu->InitMenu({m_pEditItem, m_pEditBatchItem});
    m_pBlockMenu = new UlvoMenuButton(m_pBar);
    m_pBlockMenu->setText(HolderTabText("tq_common_block"));
    m_pBlockItem = NewHolderEntry<UlvoBaseButton>(m_pBlockMenu, "tq_common_block");
    m_pUnblockItem = NewHolderEntry<UlvoBaseButton>(m_pBlockMenu, "tq_common_unblock");
    m_pBlockMenu->InitMenu({m_pBlockItem, m_pUnblockItem});
    m_pImportMenu = new UlvoMenuButton(m_pBar);
    m_pImportMenu->setText(HolderTabText("cam_archiving_camera_import"));
    m_pFromFileItem = NewHolderEntry<UlvoBaseButton>(m_pImportMenu, "tq_common_from_file");
    m_pFromCtrlersItem = NewHolderEntry<UlvoBaseButton>(m_pImportMenu, "tq_common_from_ctrlers");
    m_pImportMenu->InitMenu({m_pFromFileItem, m_pFromCtrlersItem});
    m_pBar->AddLeft(m_pAdd);
    m_pBar->AddLeft(m_pDelete);
    m_pBar->AddLeft(m_pEditMenu);
    m_pBar->AddLeft(m_pBlockMenu);
    m_pBar->AddLeft(m_pImportMenu);

    m_pFilterButton = new UlvoFilterButton(m_pBar);
    m_pFilterButton->setText(HolderTabText("tq_common_common_search"));
    m_pBar->AddRight(m_pFilterButton);
    BuildSortMenu();
    m_pFilter = new DoorCardholderFilter(this);
    m_pFilter->SetFilterButton(m_pFilterButton);
    m_pFilter->SetPopupOffset(m_pFilterButton->width());
    m_pConditionBar = new UlvoConditionBar(this);
    m_pConditionBar->hide();

    m_pAdd->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    for (QWidget* w : {static_cast<QWidget*>(m_pEditMenu), static_cast<QWidget*>(m_pEditItem)})
        w->setEnabled(HasAdvancedPriv(kEditPriv));
    for (QWidget* w : {static_cast<QWidget*>(m_pBlockMenu), static_cast<QWidget*>(m_pBlockItem),
                       static_cast<QWidget*>(m_pUnblockItem)})
        w->setEnabled(HasAdvancedPriv(kBlockPriv));
    for (QWidget* w : {static_cast<QWidget*>(m_pImportMenu), static_cast<QWidget*>(m_pFromCtrlersItem),
                       static_cast<QWidget*>(m_pFromFileItem)})
        w->setEnabled(HasAdvancedPriv(kImportPriv));
    m_pEditBatchItem->setEnabled(HasAdvancedPriv(kEditPriv));
    connect(m_pEditBatchItem, &QPushButton::clicked, this, &DoorCardholderListTab::SlotBatchEdit);
    // The entries were made hidden so that they did not show on the bar before their menus
    // took them; a menu lays out only the entries that are shown, so an empty one opened.
    for (QWidget* entry : {static_cast<QWidget*>(m_pEditItem), static_cast<QWidget*>(m_pEditBatchItem),
                           static_cast<QWidget*>(m_pBlockItem), static_cast<QWidget*>(m_pUnblockItem),
                           static_cast<QWidget*>(m_pFromCtrlersItem)})
        entry->show();
}

void DoorCardholderListTab::BuildSortMenu()
{
    m_pSortMenu = new UlvoMenuButton(m_pBar);
    m_pSortMenu->SetButtonType(1);
    m_pCategoryGroup = new QButtonGroup(this);
    m_pSortFieldGroup = new QButtonGroup(this);
    m_pSortOrderGroup = new QButtonGroup(this);
    for (QButtonGroup* group : {m_pCategoryGroup, m_pSortFieldGroup, m_pSortOrderGroup})
        group->setExclusive(true);

    UlvoTickButton* status = NewHolderTick(this, "tq_common_status", m_pCategoryGroup);
    status->setChecked(true);
    auto* categorySub = NewHolderEntry<UlvoRightMenuButton>(this, "tq_common_category");
    categorySub->InitMenu({status});

    const std::pair<const char*, int> fields[] = {{"tq_common_first_name", SORT_FIRST_NAME},
                                                  {"tq_common_last_name", SORT_LAST_NAME},
                                                  {"tq_common_last_acs", SORT_LAST_ACCESS},
                                                  {"tq_common_time_order", SORT_CREATION}};
    QList<QWidget*> sortEntries;
    for (const auto& field : fields) {
        UlvoTickButton* tick = NewHolderTick(this, field.first, m_pSortFieldGroup);
        m_sortMap.insert(tick, field.second);
        m_sortTicks.insert(field.second, tick);
        sortEntries << tick;
    }
    sortEntries << nullptr;
    const std::pair<const char*, int> orders[] = {{"tq_common_order_asc", 0}, {"tq_common_order_desc", 1}};
    for (const auto& order : orders) {
        UlvoTickButton* tick = NewHolderTick(this, order.first, m_pSortOrderGroup);
        m_sortMap.insert(tick, order.second);
        m_orderTicks.insert(order.second, tick);
        sortEntries << tick;
    }
    m_sortTicks.value(SORT_FIRST_NAME)->setChecked(true);
    m_orderTicks.value(0)->setChecked(true);
    auto* sortSub = NewHolderEntry<UlvoRightMenuButton>(this, "tq_common_sort_by");
    sortSub->InitMenu(sortEntries);
    m_pSortMenu->InitMenu({categorySub, nullptr, sortSub}, this);
    m_pBar->AddRight(m_pSortMenu);
}

void DoorCardholderListTab::BuildList()
{
    m_store = DoorCardholder::CreateStore(GetServerId(), kPageSize);
    m_pCategory = new UlvoCategory(this);
    m_pCategory->SetTreeMode(1);
    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pCategory->AddContentWidget(m_pPage);
    QMap<QString, int> entries;
    entries.insert(QStringLiteral("-1"), HolderTabTextId("tq_common_categ_all_status"));
    entries.insert(QStringLiteral("0"), HolderTabTextId("tq_common_status_normal"));
    entries.insert(QStringLiteral("1"), HolderTabTextId("tq_common_status_expired"));
    entries.insert(QStringLiteral("2"), HolderTabTextId("tq_common_status_blocked"));
    m_pCategory->SetEntryTextIds({{QLatin1String(kHolderStatusKey), entries}});
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);

    m_pListView = new UlvoMultiSelectListView(m_pPage);
    m_pListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pModel = new QStandardItemModel(this);
    m_pListView->setModel(m_pModel);
    CreateListDelegate();
    m_pPage->AddContentWidget(m_pListView);
    m_pPage->SetPageSize(kPageSize);
    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    m_pListView->AddContextMenuItem(HolderTabTextId("tq_common_common_edit"), m_pEditItem);
    m_pListView->AddContextMenuItem(HolderTabTextId("tq_common_block"), m_pBlockItem);
    m_pListView->AddContextMenuItem(HolderTabTextId("tq_common_unblock"), m_pUnblockItem);
    m_pListView->AddContextMenuItem(HolderTabTextId("tq_common_common_delete"), m_pDelete);
}

void DoorCardholderListTab::CreateListDelegate()
{
    QFont font;
    font.setPixelSize(12);
    DoorCardholderListDelegateBuilder builder(font);
    builder.SetSpec(QSharedPointer<UlvoListViewSpec>(new DoorCardholderListSpec(m_pListView)));
    m_pListView->setItemDelegate(builder.CreateDelegate(m_pListView));
}

int DoorCardholderListTab::GetServerId() const
{
    return GetHbIdByWidget(const_cast<DoorCardholderListTab*>(this));
}

UlvoTickButton* DoorCardholderListTab::GetSortTick(int sortValue) const
{
    return m_sortTicks.value(sortValue);
}

UlvoTickButton* DoorCardholderListTab::GetOrderTick(int order) const
{
    return m_orderTicks.value(order);
}

void DoorCardholderListTab::Refresh()
{
    SlotRefresh();
}

// ---- category ----

QString DoorCardholderListTab::GetSortInfo() const
{
    QAbstractButton* field = m_pSortFieldGroup->checkedButton();
    QAbstractButton* order = m_pSortOrderGroup->checkedButton();
    return SortInfoToString(m_sortMap.value(field, 0), m_sortMap.value(order, 0));
}

Json::Value DoorCardholderListTab::MakeFilterParam(const Json::Value& entry)
{
    Json::Value params = m_pFilter->GetCommittedParams();
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    if (!entry.isNull() && entry != m_lastEntry) {
        m_pListView->scrollToTop();
        m_pPage->SetCurrentPage(0);
        m_lastEntry = entry;
    }
    if (!entry.isNull()) {
        const Json::Value& key = entry.isObject() ? entry["entry"] : kNoHolderValue;
        const int status = key.isString() ? QString::fromStdString(key.asString()).toInt() : IntInRange(key, -1);
        params["start"] = m_pPage->GetCurrentPage() * kPageSize;
        params["filterStatus"] = status;
        params["blStatus"] = status >= 0;
    }
    params["blGetSortInfo"] = true;
    params["sortInfo"] = GetSortInfo().toStdString();
    return params;
}

Json::Value DoorCardholderListTab::GetCategorySchema()
{
    Json::Value status(Json::objectValue);
    status["type"] = "object";
    for (const char* entry : kHolderStatusEntries)
        status[entry] = "int";
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"][kHolderStatusKey] = status;
    return rule;
}

Json::Value DoorCardholderListTab::GetDefaultFilter()
{
    Json::Value counts(Json::objectValue);
    for (const char* entry : kHolderStatusEntries)
        counts[kHolderStatusKey][entry] = 0;
    return counts;
}

std::function<bool(const std::string&, const std::string&)> DoorCardholderListTab::GetEntrySortFunc()
{
    return [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).toInt() < QString::fromStdString(b).toInt();
    };
}

// ---- loading ----

void DoorCardholderListTab::SlotRefresh()
{
    emit SigMask();
    m_nPending = PENDING_COUNT | PENDING_LIST;
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategoryCardHolder"));
    m_pCategory->SetCategoryKey(QLatin1String(kHolderStatusKey));
    m_pCategory->ReloadSelected(false);
}

void DoorCardholderListTab::ReloadPage()
{
    const Json::Value params =
        MergeJson(MakeFilterParam(m_pCategory->GetSelectedEntryJson()), m_store->GetParams(), false);
    m_store->Load(params, CreateStoreCallback());
}

void DoorCardholderListTab::ReloadFromPageStart()
{
    m_lastEntry = m_pCategory->GetSelectedEntryJson();
    m_pListView->scrollToTop();
    ReloadPage();
}

void DoorCardholderListTab::OnCountsLoaded()
{
    const bool listPending = (m_nPending & PENDING_LIST) != 0;
    m_nPending &= ~PENDING_COUNT;
    if (listPending && !m_store->IsLoading()) {
        // Failed counts build no tree, so no list load follows: without this the tab would
        // stay masked.
        m_nPending &= ~PENDING_LIST;
    } else if (listPending) {
        return;
    }
    UpdateTotalCount();
    SlotUpdateButtonStatus();
    emit SigUnmask();
}

void DoorCardholderListTab::OnListLoaded(const UlvoWebApiStore*, const RecordPtrList& records)
{
    m_pModel->clear();
    for (const RecordPtr& record : records)
        if (record)
            m_pModel->appendRow(DoorCardholder::CreateItem(record->data));
    if (m_nFilterChanged == 1) {
        m_pConditionBar->show();
        m_pConditionBar->SetResultCount(m_pCategory->GetFirstEntryCount());
        m_pFilter->UpdateConditionBar(m_pConditionBar);
        if (m_pConditionBar->GetConditionButtons().isEmpty())
            m_pConditionBar->hide();
        m_nFilterChanged = 0;
    }
    m_pListView->RefreshLayout();
    const bool countsPending = (m_nPending & PENDING_COUNT) != 0;
    m_nPending &= ~PENDING_LIST;
    if (countsPending)
        return;
    UpdateTotalCount();
    SlotUpdateButtonStatus();
    emit SigUnmask();
}

int DoorCardholderListTab::SelectedEntryCount(int fallback) const
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const Json::Value& count = entry.isObject() ? entry["count"] : kNoHolderValue;
    return NumberInIntRange(count, fallback);
}

void DoorCardholderListTab::UpdateTotalCount()
{
    const int total = SelectedEntryCount(0);
    m_pPage->SetTotalCount(total);
    m_pPage->ShowHint(total == 0);
}

void DoorCardholderListTab::SlotSortButtonClicked(QAbstractButton*, bool checked)
{
    if (checked)
        ReloadFromPageStart();
}

void DoorCardholderListTab::SlotPartialRefresh()
{
    ReloadFromPageStart();
}

void DoorCardholderListTab::SlotFilterChanged()
{
    m_nFilterChanged = 1;
    m_pCategory->ReloadSelected(false);
}

void DoorCardholderListTab::SlotResultClose()
{
    m_pConditionBar->hide();
    m_pConditionBar->Clear();
    m_pFilter->Clear();
    m_pPage->SetCurrentPage(0);
    m_pCategory->ReloadSelected(false);
}
