#include "main/app/Snapshot/SnapshotListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Snapshot/SnapshotDelegates.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Snapshot/SnapshotFilter.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/app/Snapshot/SnapshotShortcutDelegates.h"
#include "lib/Tools/AppSignaler.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerImageRows.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <set>

namespace {
const char* const kSnapshotMembers[] = {
    "id",        "locked",      "byteSize",    "width",    "height",    "camName",  "createdTm", "videoTm",
    "displayTm", "modifiedCnt", "update_time", "fileName", "imageData", "recordId", "markAsDel", "lastModifiedTm"};

int ListTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

QString ListText(const char* key)
{
    return TranslateTextKey(key);
}

bool ReadLocked(const Json::Value& record)
{
    const Json::Value& v = record["locked"];
    if (v.isBool())
        return v.asBool();
    return v.isInt() && v.asInt64() != 0;
}

UlvoBaseButton* NewMenuEntry(QWidget* parent)
{
    return new UlvoBaseButton(parent);
}
} // namespace

void FillSnapshotItem(QStandardItem* item, const Json::Value& record, bool timeOnly, int namingRule)
{
    const int modifiedCnt = GetJsonIntInRange(record, "modifiedCnt", 0);
    const QVariant known = item->data(SNAPSHOT_ROLE_MODIFIED_CNT);
    if (!known.isValid() || known.toInt() != modifiedCnt) {
        // The picture is decoded on the pool once the row is in the list (DecodeNotedRowPictures);
        // the base64 text is kept as the server sent it.
        const QByteArray base64 = QByteArray::fromStdString(GetJsonString(record, "imageData", ""));
        const QByteArray jpeg = QByteArray::fromBase64(base64);
        if (jpeg.isEmpty())
            item->setData(QPixmap(), Qt::DecorationRole);
        NoteRowServerPicture(item, Qt::DecorationRole, jpeg, QSize(), "JPG");
        item->setData(QString::fromLatin1(base64), SNAPSHOT_ROLE_IMAGE_DATA);
    }
    if (!item->data(SNAPSHOT_ROLE_ID).isValid()) {
        const uint displayTm = SnapshotTimeOf(record, "displayTm");
        const uint createdTm = SnapshotTimeOf(record, "createdTm");
        const uint videoTm = SnapshotTimeOf(record, "videoTm");
        const QString camName = SnapshotCameraName(record);
        const QString text = GlobalStore::GetTimeInfo()->FormatTime(
            displayTm, timeOnly ? QStringLiteral("hh:mm:ss") : QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        item->setData(displayTm, SNAPSHOT_ROLE_DISPLAY_TM);
        item->setData(createdTm, SNAPSHOT_ROLE_CREATED_TM);
        item->setData(videoTm, SNAPSHOT_ROLE_VIDEO_TM);
        item->setData(text, SNAPSHOT_ROLE_DISPLAY_TEXT);
        item->setData(GetJsonIntInRange(record, "id", 0), SNAPSHOT_ROLE_ID);
        item->setData(camName, SNAPSHOT_ROLE_CAM_NAME);
        item->setData(MakeSnapshotDownloadName(QString::fromStdString(GetJsonString(record, "fileName", "")), camName,
                                               namingRule != 0 ? videoTm : createdTm),
                      SNAPSHOT_ROLE_DOWNLOAD_NAME);
        item->setData(GetJsonIntInRange(record, "width", 0), SNAPSHOT_ROLE_WIDTH);
        item->setData(GetJsonIntInRange(record, "height", 0), SNAPSHOT_ROLE_HEIGHT);
        item->setData(QStringLiteral("%1x%2"), SNAPSHOT_ROLE_SIZE_FORMAT);
        item->setData(QString::fromStdString(GetJsonString(record, "recordId", "")), SNAPSHOT_ROLE_RECORD_ID);
    }
    item->setData(ReadLocked(record), SNAPSHOT_ROLE_LOCKED);
    item->setData(modifiedCnt, SNAPSHOT_ROLE_MODIFIED_CNT);
    item->setData(GetJsonIntInRange(record, "byteSize", 0), SNAPSHOT_ROLE_BYTE_SIZE);
}

SnapshotListWidget::SnapshotListWidget(QWidget* parent) : QWidget(parent)
{
    m_pCreateDelegate = new SnapshotCreateDesktopShortcutDelegate(this);
    m_pLaunchDelegate = new SnapshotLaunchDesktopShortcutDelegate(this);
    m_pModel = new QStandardItemModel(this);

    m_store = QSharedPointer<UlvoWebApiStore>::create();
    m_store->SetApi(QLatin1String(kSnapshotApi), QStringLiteral("List"), 1);
    m_store->SetServerId(GetHbIdByWidget(parent));
    Json::Value defaults(Json::objectValue);
    defaults["start"] = 0;
    defaults["limit"] = kSnapshotPageSize;
    m_store->SetParams(defaults);
    m_store->SetKeys(QStringLiteral("data"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames(std::set<std::string>(std::begin(kSnapshotMembers), std::end(kSnapshotMembers)));
    m_store->SetFlag(false);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &SnapshotListWidget::SlotBeforeLoad);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &SnapshotListWidget::SlotListLoad);

    m_pCategory = new UlvoCategory(this);
    auto* bar = new UlvoButtonBar(this);
    BuildToolBar(bar);
    BuildViews();

    auto* conditionRow = new QWidget(this);
    auto* conditionLayout = new QHBoxLayout(conditionRow);
    conditionLayout->setContentsMargins(12, 0, 0, 0);
    m_pConditionBar = new UlvoConditionBar(conditionRow);
    m_pConditionBar->hide();
    conditionLayout->addWidget(m_pConditionBar);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &SnapshotListWidget::SlotResultClose);
    connect(m_pFilter, &UlvoFilterWidget::SigFilterChanged, this, &SnapshotListWidget::SlotFilterChange);
    setUpdatesEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(conditionRow);
    layout->addWidget(m_pCategory, 1);
    m_pLoadingMask = new UlvoLoadingMask(this);
    m_pLoadingMask->Hide();
    m_blTextsReady = true;

    connect(SnapshotSetting::Instance(), &SnapshotSetting::SigUpdateList, this, &SnapshotListWidget::SlotSilentRefresh);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateSnapShotSetting, this,
            &SnapshotListWidget::SlotSilentRefresh);
    for (SnapshotEditorWidget* editor : OpenSnapshotEditors())
        ConnectEditor(editor);

    RetranslateUi();
    QTimer::singleShot(0, this, &SnapshotListWidget::SlotInitPage);
}

SnapshotListWidget::~SnapshotListWidget()
{
    delete m_pCreateDelegate;
    delete m_pLaunchDelegate;
}

void SnapshotListWidget::BuildToolBar(QWidget* barWidget)
{
    auto* bar = static_cast<UlvoButtonBar*>(barWidget);
    SetLayoutLeftMargin(bar, 12);
    m_pEdit = new UlvoButton(bar);
    m_pDownload = new UlvoButton(bar);
    connect(m_pEdit, &QPushButton::clicked, this, &SnapshotListWidget::SlotEdit);
    connect(m_pDownload, &QPushButton::clicked, this, &SnapshotListWidget::SlotDownload);

    auto* selectedMapper = new QSignalMapper(this);
    auto* categoryMapper = new QSignalMapper(this);
    auto* allMapper = new QSignalMapper(this);
    auto entry = [&](int cmd, QSignalMapper* mapper, QWidget* parent) {
        UlvoBaseButton* button = NewMenuEntry(parent);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(button, cmd);
        m_cmdEntries.insert(cmd, button);
        return button;
    };
    m_pDeleteMenu = new UlvoMenuButton(bar);
    m_pDeleteMenu->InitMenu({entry(0, selectedMapper, bar), entry(6, categoryMapper, bar), entry(3, allMapper, bar)});
    m_pLockMenu = new UlvoMenuButton(bar);
    m_pLockSub = new UlvoRightMenuButton(bar);
    m_pLockSub->InitMenu({entry(1, selectedMapper, bar), entry(7, categoryMapper, bar), entry(4, allMapper, bar)});
    m_pUnlockSub = new UlvoRightMenuButton(bar);
    m_pUnlockSub->InitMenu({entry(2, selectedMapper, bar), entry(8, categoryMapper, bar), entry(5, allMapper, bar)});
    m_pLockMenu->InitMenu({m_pLockSub, m_pUnlockSub});
    connect(selectedMapper, &QSignalMapper::mappedInt, this, [this](int cmd) { SlotCmdSelected(cmd); });
    connect(categoryMapper, &QSignalMapper::mappedInt, this, [this](int cmd) { SlotCmdCategory(cmd); });
    connect(allMapper, &QSignalMapper::mappedInt, this, [this](int cmd) { SlotCmdAll(cmd); });

    m_pViewMode = new UlvoMenuButton(bar);
    m_pViewMode->SetButtonType(2);
    m_pListTick = new UlvoTickButton(bar);
    m_pThumbTick = new UlvoTickButton(bar);
    m_pListTick->setCheckable(true);
    m_pThumbTick->setCheckable(true);
    m_pListTick->setChecked(true);
    m_pViewMode->InitMenu({m_pListTick, m_pThumbTick});
    m_pViewMode->SetItemList({0, 1});
    m_pViewGroup = new QButtonGroup(this);
    m_pViewGroup->addButton(m_pListTick, 0);
    m_pViewGroup->addButton(m_pThumbTick, 1);
    connect(m_pViewMode, &UlvoMenuButton::SigToggled, this, &SnapshotListWidget::SlotViewModeToggled);
    connect(m_pViewGroup, &QButtonGroup::idClicked, this, &SnapshotListWidget::SlotViewModeToggled);

    m_pFilterButton = new UlvoFilterButton(bar);
    m_pFilterButton->setFixedWidth(200);
    m_pFilter = new SnapshotFilter(this, m_pFilterButton);

    bar->AddLeft(m_pEdit);
    bar->AddLeft(m_pDownload);
    bar->AddLeft(m_pDeleteMenu);
    bar->AddLeft(m_pLockMenu);
    bar->AddRight(m_pFilterButton);
    bar->AddRight(m_pViewMode);
}

void SnapshotListWidget::BuildViews()
{
    m_pListView = new UlvoListView(this);
    m_pListDelegate = new SnapshotListDelegate(m_pListView);
    m_pListView->SetListDelegate(m_pListDelegate);
    m_pListView->setModel(m_pModel);
    m_pListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pListDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    connect(m_pListView, &UlvoListView::SigPlay, this, &SnapshotListWidget::SlotEditor);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &SnapshotListWidget::SlotEditor);
    connect(m_pListView, &UlvoListView::SigSelected, this, &SnapshotListWidget::SlotSelected);

    m_pThumbnailView = new UlvoThumbnailView(this);
    m_pThumbnailDelegate = new SnapshotThumbnailDelegate(m_pThumbnailView);
    m_pThumbnailView->SetSourceModel(m_pModel);
    m_pThumbnailView->SetThumbnailDelegate(m_pThumbnailDelegate);
    m_pThumbnailView->SetKeyRole(SNAPSHOT_ROLE_ID);
    m_pThumbnailView->SetExpandBaseHeight(98);
    m_pThumbnailView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pThumbnailDelegate, &UlvoThumbnailDelegate::SigPlay, this, &SnapshotListWidget::SlotEditor);
    connect(m_pThumbnailView, &UlvoThumbnailView::SigSelected, this, &SnapshotListWidget::SlotSelected);
    connect(m_pThumbnailView, &QAbstractItemView::doubleClicked, this, [this] { SlotEdit(); });
    m_pThumbnailView->hide();
    m_pCreateDelegate->SetListView(m_pListView);
    m_pLaunchDelegate->SetListView(m_pListView);

    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pPage->SetPageSize(kSnapshotPageSize);
    m_pPage->AddContentWidget(m_pListView);
    m_pPage->AddContentWidget(m_pThumbnailView);
    m_pCategory->AddContentWidget(m_pPage);
    m_pCategory->AddContextMenuAction(ListTextId("desktop_add_desktop_shortcut"), SLOT(SlotAddCategItemShortcut()),
                                      nullptr, m_pCreateDelegate);
    m_pCreateDelegate->SetCategory(m_pCategory);
    m_pLaunchDelegate->SetCategory(m_pCategory);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &SnapshotListWidget::SlotPageBtnClicked);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &SnapshotListWidget::SlotCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &SnapshotListWidget::SlotBeforeCategoryLoad);
    if (!HasAdvancedPriv(kSnapshotPrivView))
        m_pPage->SetHintTextId(ListTextId("tq_privilege_no_authorized_snapshots"));
    BuildContextMenu(m_pListView);
    BuildContextMenu(m_pThumbnailView);
}

void SnapshotListWidget::BuildContextMenu(QAbstractItemView* view)
{
    if (auto* list = qobject_cast<UlvoListView*>(view)) {
        list->AddContextMenuAction(ListTextId("tq_common_common_edit"), SLOT(SlotEdit()), m_pEdit, this);
        list->AddContextMenuAction(ListTextId("event_event_export"), SLOT(SlotDownload()), m_pDownload, this);
        list->AddContextMenuAction(ListTextId("tq_common_common_delete"), SLOT(SlotShowConfirmDeleteMsg()),
                                   m_cmdEntries.value(0), this);
        list->AddContextMenuAction(ListTextId("tq_common_common_lock"), SLOT(SlotLock()), m_cmdEntries.value(1), this);
        list->AddContextMenuAction(ListTextId("tq_common_common_unlock"), SLOT(SlotUnlock()), m_cmdEntries.value(2),
                                   this);
        list->AddContextMenuSeparator();
        list->AddContextMenuAction(ListTextId("desktop_add_desktop_shortcut"), SLOT(SlotAddListItemShortcut()), nullptr,
                                   m_pCreateDelegate);
        return;
    }
    auto* thumbs = static_cast<UlvoThumbnailView*>(view);
    thumbs->AddContextMenuAction(ListTextId("tq_common_common_edit"), SLOT(SlotEdit()), this);
    thumbs->AddContextMenuAction(ListTextId("event_event_export"), SLOT(SlotDownload()), this);
    thumbs->AddContextMenuAction(ListTextId("tq_common_common_delete"), SLOT(SlotShowConfirmDeleteMsg()), this);
    thumbs->AddContextMenuAction(ListTextId("tq_common_common_lock"), SLOT(SlotLock()), this);
    thumbs->AddContextMenuAction(ListTextId("tq_common_common_unlock"), SLOT(SlotUnlock()), this);
    thumbs->AddContextMenuSeparator();
    thumbs->AddContextMenuAction(ListTextId("desktop_add_desktop_shortcut"), SLOT(SlotAddListItemShortcut()),
                                 m_pCreateDelegate);
}

int SnapshotListWidget::GetServerId() const
{
    return m_store ? m_store->GetServerId() : 0;
}

QAbstractItemView* SnapshotListWidget::GetCurrentView() const
{
    if (m_pThumbnailView && !m_pThumbnailView->isHidden())
        return m_pThumbnailView;
    return m_pListView;
}

QModelIndexList SnapshotListWidget::SelectedIndexes() const
{
    QAbstractItemView* view = GetCurrentView();
    return view && view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
}

bool SnapshotListWidget::HasSelection() const
{
    return !SelectedIndexes().isEmpty();
}

void SnapshotListWidget::SlotInitPage()
{
    m_pPage->SetCurrentPage(0);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    m_pCategory->EnableAutoUpdate(this, false);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    m_pCategory->LoadCategory(false, false);
}

UlvoWebApiStoreCallback* SnapshotListWidget::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &SnapshotListWidget::SlotListLoadCallback);
    return callback;
}

Json::Value SnapshotListWidget::MakeFilterParam(const Json::Value& selectedEntry)
{
    return BuildListParams(selectedEntry, false);
}

Json::Value SnapshotListWidget::BuildListParams(const Json::Value& entry, bool noDateRange)
{
    Json::Value params = m_pFilter->MakeFilterRule();
    const QString id = QString::fromStdString(GetJsonString(entry, "id", "-1"));
    if (id != m_strEntryId && !entry.isNull()) {
        m_pPage->SetCurrentPage(0);
        m_strEntryId = id;
    }
    params["start"] = m_pPage->GetCurrentPage() * kSnapshotPageSize;
    params["limit"] = kSnapshotPageSize;
    if (!noDateRange && id != QLatin1String("-1"))
        ApplyDateEntryRange(params, entry);
    if (!m_strSortKey.isEmpty())
        params["sortInfo"] = QStringLiteral("%1,%2").arg(m_strSortKey, QStringLiteral("asc")).toStdString();
    return params;
}

Json::Value SnapshotListWidget::GetCategorySchema()
{
    Json::Value half(Json::objectValue);
    half["type"] = "object";
    for (const char* key : {"-1", "am", "pm"})
        half["required"][key]["type"] = "int";
    Json::Value date(Json::objectValue);
    date["type"] = "object";
    date["required"]["-1"]["type"] = "int";
    date["optional"]["*"] = half;
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"]["date"] = date;
    schema["optional"]["total"]["type"] = "int";
    return schema;
}

Json::Value SnapshotListWidget::GetDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    filter["date"]["-1"] = 0;
    filter["total"] = 0;
    return filter;
}

void SnapshotListWidget::SetLoading(int bit, bool on)
{
    if (on)
        m_nLoadingFlags |= bit;
    else
        m_nLoadingFlags &= ~bit;
}

void SnapshotListWidget::SlotBeforeCategoryLoad()
{
    SetLoading(LOADING_CATEGORY, true);
    emit SigMaskAll();
}

void SnapshotListWidget::SlotCategoryLoad()
{
    SetLoading(LOADING_CATEGORY, false);
    m_pViewMode->setEnabled(m_pCategory->GetFirstEntryCount() > 0);
    if (m_nLoadingFlags == 0)
        emit SigUnmaskAll();
}

void SnapshotListWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    UlvoBaseWindow* window = GetParentBaseWin(this);
    if (!window)
        return;
    SetLoading(LOADING_LIST, true);
    m_pLaunchDelegate->SetListLoading(true);
    if (!window->IsMasked() && !m_blSilent)
        m_pLoadingMask->Show(true);
    m_blSilent = false;
}

void SnapshotListWidget::SlotListLoadCallback(const RecordPtrList&, bool)
{
    SetLoading(LOADING_LIST, false);
    if (m_pLoadingMask->isVisible())
        m_pLoadingMask->Hide();
    else if (m_nLoadingFlags == 0)
        emit SigUnmaskAll();
    m_pLaunchDelegate->SetListLoading(false);
}

bool SnapshotListWidget::IsDateEntrySelected(const Json::Value& entry) const
{
    return m_strCategoryKey == QLatin1String("date") && GetJsonString(entry, "entry", "-1") != "-1";
}

void SnapshotListWidget::SlotListLoad(const UlvoWebApiStore* store, const RecordPtrList& records)
{
    const int pageIndex = m_pPage->GetCurrentPage();
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const bool timeOnly = IsDateEntrySelected(entry);
    m_nCategoryTotal = m_pCategory->GetFirstEntryCount();
    m_pThumbnailView->SaveItemStates();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_itemsByRecordId.clear();

    m_nListTotal = store ? store->GetTotal() : 0;
    SyncSortKey();
    m_pPage->SetTotalCount(m_nListTotal);
    const int pages = int(std::ceil(double(m_nListTotal) / kSnapshotPageSize));
    const int serverId = GetServerId();
    const int namingRule = SnapshotSetting::Instance()->GetNamingRule();

    QAbstractItemView* view = GetCurrentView();
    if (records.isEmpty()) {
        m_rememberedIds.clear();
    } else {
        QList<int> reselect;
        for (int row = 0; row < records.size(); ++row) {
            const Json::Value& record = records[row]->data;
            auto* item = new QStandardItem(QString());
            if (m_rememberedIds.contains(GetJsonIntInRange(record, "id", 0)))
                reselect.append(row);
            FillSnapshotItem(item, record, timeOnly, namingRule);
            m_pModel->setItem(row, 0, item);
            m_itemsByRecordId.insert(item->data(SNAPSHOT_ROLE_RECORD_ID).toString(), item);
            UpdateLastUpdateTime(serverId, GetJsonIntInRange(record, "update_time", 0));
        }
        DecodeNotedRowPictures(m_pModel);
        if (reselect.isEmpty()) {
            view->setCurrentIndex(m_pModel->index(0, 0));
            m_rememberedIds.clear();
        } else {
            for (int row : reselect)
                view->selectionModel()->select(m_pModel->index(row, 0), QItemSelectionModel::Select);
        }
        SlotSelected();
    }
    m_pThumbnailView->RestoreItemStates();

    if (m_blFilterChanged) {
        m_pConditionBar->show();
        m_pConditionBar->SetResultCount(m_nCategoryTotal);
        m_pFilter->UpdateConditionBar(m_pConditionBar);
        if (m_pConditionBar->IsEmpty())
            m_pConditionBar->hide();
        m_blFilterChanged = false;
    }
    UpdateToolBar(m_nListTotal > 0);
    m_pPage->ShowHint(m_nListTotal <= 0);
    UpdateMenuTexts(!m_pConditionBar->isHidden());
    if (pageIndex != 0 && pageIndex >= pages) {
        m_pPage->SetCurrentPage(0);
        m_pCategory->ReloadSelected(false);
    }
    setUpdatesEnabled(true);
}

void SnapshotListWidget::UpdateLastUpdateTime(int serverId, int time)
{
    if (time > m_lastUpdateTimes.value(serverId, 0))
        m_lastUpdateTimes.insert(serverId, time);
}

void SnapshotListWidget::SyncSortKey()
{
    const QString key = SnapshotSetting::Instance()->GetSortKey();
    if (key == m_strSortKey)
        return;
    m_strSortKey = key;
    m_pCategory->LoadCategory(false, false);
}

void SnapshotListWidget::SlotSelected()
{
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty()) {
        m_pEdit->setEnabled(false);
        m_pDownload->setEnabled(false);
        for (int cmd : {0, 1, 2})
            m_cmdEntries.value(cmd)->setEnabled(false);
        return;
    }
    m_pEdit->setEnabled(HasAdvancedPriv(kSnapshotPrivView));
    m_pDownload->setEnabled(selected.size() == 1 && HasAdvancedPriv(kSnapshotPrivDownload));
    int locked = 0;
    for (const QModelIndex& index : selected)
        if (index.data(SNAPSHOT_ROLE_LOCKED).toBool())
            ++locked;
    const bool allLocked = locked == selected.size();
    m_cmdEntries.value(0)->setEnabled(!allLocked && HasAdvancedPriv(kSnapshotPrivDelete));
    m_cmdEntries.value(1)->setEnabled(!allLocked && HasAdvancedPriv(kSnapshotPrivLock));
    m_cmdEntries.value(2)->setEnabled(locked > 0 && HasAdvancedPriv(kSnapshotPrivLock));
}

void SnapshotListWidget::UpdateToolBar(bool hasRecords)
{
    m_pFilterButton->setEnabled(m_nCategoryTotal != 0 || !m_pConditionBar->isHidden());
    m_pDownload->setEnabled(hasRecords && HasAdvancedPriv(kSnapshotPrivDownload));
    m_pDeleteMenu->setEnabled(hasRecords && HasAdvancedPriv(kSnapshotPrivDelete));
    m_pLockMenu->setEnabled(hasRecords && HasAdvancedPriv(kSnapshotPrivLock));
    m_pEdit->setEnabled(hasRecords && HasAdvancedPriv(kSnapshotPrivView));
}

void SnapshotListWidget::UpdateMenuTexts(bool filtered)
{
    if (!m_blTextsReady)
        return;
    m_pLockSub->SetElidedText(ListText("tq_common_common_lock"));
    m_pUnlockSub->SetElidedText(ListText("tq_common_common_unlock"));
    const char* texts[9][2] = {{"event_delete_selected", "event_delete_selected"},
                               {"event_archive_lock_selected", "event_archive_lock_selected"},
                               {"event_archive_unlock_selected", "event_archive_unlock_selected"},
                               {"event_delete_filtered", "tq_common_common_delete_all"},
                               {"event_archive_lock_filtered", "event_archive_lock_all"},
                               {"event_archive_unlock_filtered", "event_archive_unlock_all"},
                               {"event_delete_filtered_category", "event_delete_category"},
                               {"event_archive_lock_filtered_category", "event_archive_lock_category"},
                               {"event_archive_unlock_filtered_category", "event_archive_unlock_category"}};
    for (int cmd = 0; cmd < 9; ++cmd)
        if (UlvoBaseButton* entry = m_cmdEntries.value(cmd))
            entry->SetElidedText(ListText(texts[cmd][filtered ? 0 : 1]));
}

void SnapshotListWidget::RetranslateUi()
{
    if (!m_blTextsReady)
        return;
    m_pEdit->setText(ListText("tq_common_common_edit"));
    m_pDownload->setText(ListText("event_event_export"));
    m_pDeleteMenu->setText(ListText("tq_common_common_delete"));
    m_pLockMenu->setText(ListText("tq_common_common_lock"));
    m_pFilterButton->setText(ListText("tq_common_common_search"));
    m_pListTick->SetElidedText(ListText("tq_common_list_view"));
    m_pThumbTick->SetElidedText(ListText("tq_common_icon_view"));
    UpdateMenuTexts(false);
    m_pPage->Retranslate();
    m_pListView->RetranslateContextMenu();
    m_pThumbnailView->RetranslateContextMenu();
    m_pLoadingMask->RetranslateText();
}

void SnapshotListWidget::RememberSelection()
{
    m_rememberedIds.clear();
    for (const QModelIndex& index : SelectedIndexes())
        m_rememberedIds.append(index.data(SNAPSHOT_ROLE_ID).toInt());
}

void SnapshotListWidget::LoadPage()
{
    m_store->Load(MakeFilterParam(m_pCategory->GetSelectedEntryJson()), CreateStoreCallback());
}

void SnapshotListWidget::SlotRefresh(bool blDelete)
{
    if (blDelete)
        m_pPage->SetCurrentPage(0);
    LoadPage();
}

void SnapshotListWidget::SlotPageBtnClicked(PAGEBAR_BUTTON button)
{
    if (button == PAGEBAR_REFRESH) {
        m_rememberedIds.clear();
        m_pPage->SetCurrentPage(0);
        m_pCategory->ReloadSelected(false);
        return;
    }
    LoadPage();
}

void SnapshotListWidget::SlotFilterChange()
{
    m_blFilterChanged = true;
    m_pCategory->ReloadSelected(false);
}

void SnapshotListWidget::SlotResultClose()
{
    m_pConditionBar->hide();
    m_pConditionBar->Clear();
    m_pFilter->ResetToDefault();
    m_pFilter->Commit();
    m_pPage->SetCurrentPage(0);
    m_pCategory->ReloadSelected(false);
}

void SnapshotListWidget::SlotSilentRefresh()
{
    if (!isVisible()) {
        m_blRefreshPending = true;
        return;
    }
    m_pCategory->RestartAutoUpdate();
    SilentRefresh();
}

void SnapshotListWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blRefreshPending) {
        m_blRefreshPending = false;
        m_pCategory->RestartAutoUpdate();
        SilentRefresh();
    }
}

void SnapshotListWidget::SilentRefresh()
{
    if (!m_pConditionBar->isHidden())
        m_blFilterChanged = true;
    m_blSilent = true;
    RememberSelection();
    LoadPage();
    Json::Value announced(Json::objectValue);
    announced["hbId"] = GetServerId();
    emit AppSignaler::Instance()->SigSnapshotChanged(SLW_CMD_SILENT_REFRESH, announced);
    ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Selected item size : [%d]", int(m_rememberedIds.size()));
}

void SnapshotListWidget::SlotViewModeToggled(int index)
{
    m_pViewMode->SetCurrentIndex(index);
    m_pListTick->setChecked(index == 0);
    m_pThumbTick->setChecked(index == 1);
    m_pThumbnailView->setVisible(index == 1);
    m_pListView->setVisible(index != 1);
    QAbstractItemView* view = GetCurrentView();
    if (!view->selectionModel()->hasSelection() && m_pModel->rowCount() > 0)
        view->setCurrentIndex(m_pModel->index(0, 0));
    m_pCreateDelegate->SetListView(view);
    m_pLaunchDelegate->SetListView(view);
    SlotSelected();
}

void SnapshotListWidget::ConnectEditor(QObject* editor)
{
    if (auto* window = qobject_cast<SnapshotEditorWidget*>(editor))
        connect(window, &SnapshotEditorWidget::SigReLoad, this, &SnapshotListWidget::SlotRefresh, Qt::UniqueConnection);
}
