/*
 * Shows the log of one intercom camera as a paged list that can be narrowed to a day, with filter,
 * clear and download. The content is built on the first show; then SlotInitPage joins the store to
 * the category and starts the first load. Loads come back to SlotListLoad, which refills the rows
 * and brings counts, condition bar, buttons and page into line. MakeFilterParam builds the
 * parameters for page loads, for clearing and for the download of one category, so these share one
 * reading of the filter. A pushed change arrives through m_entryReload as a reload that leaves the
 * loading mask hidden.
 */
#include "main/app/Camera/Intercom/IntercomLogWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/Camera/Intercom/IntercomFilter.h"
#include "main/app/Camera/Intercom/IntercomListDelegate.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>
#include <set>

namespace {
const QString kIntercomLogApi = QStringLiteral("ULVO.Tarnwatch.Camera.Intercom");
constexpr int kClearPriv = 49;
constexpr int kDownloadPriv = 48;
constexpr int kFilterButtonWidth = 200;
constexpr int kEntryReloadMs = 250;

Json::Value IntRule()
{
    Json::Value rule(Json::objectValue);
    rule["type"] = "int";
    return rule;
}

// The counts of one day: all, morning and afternoon.
Json::Value DayCountRule()
{
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"]["-1"] = IntRule();
    rule["required"]["am"] = IntRule();
    rule["required"]["pm"] = IntRule();
    return rule;
}

// Only a change that names entries calls for a reload of the page.
bool NamesEntries(const Json::Value& reply)
{
    return reply.isObject() && reply.isMember("intercomlog") && reply["intercomlog"].isArray() &&
           reply["intercomlog"].size() > 0;
}
} // namespace

IntercomLogWidget::IntercomLogWidget(QWidget* parent) : QWidget(parent)
{
    // The second callback tells whether a category or store load is running. The widget can exist
    // long before its first show, so the category is tested before it is used.
    m_entryReload = new UlvoPushReload(
        this, kEntryReloadMs, [this] { SilentRefresh(); },
        [this] { return m_pCategory && (m_pCategory->IsLoading() || (m_Store && m_Store->IsLoading())); });
    m_entryReload->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);
}

int IntercomLogWidget::GetEntryReloads() const
{
    return m_entryReload->Runs();
}

// The store is given both ids once, in SetupStore, so this has to be called before the widget is
// first shown.
void IntercomLogWidget::SetCamera(int serverId, int cameraId)
{
    m_nServerId = serverId;
    m_nCameraId = cameraId;
}

QPushButton* IntercomLogWidget::GetMenuItem(int item) const
{
    return item >= 0 && item < 4 ? m_pItems[item] : nullptr;
}

void IntercomLogWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Content is built on the first show only; SetupContent sets the flag, so showing the widget
    // again adds no second layout or connection.
    if (m_blBuilt)
        return;
    SetupContent();
    SetupStore();
    Retranslate();
    // The first load is left to the event loop, so it starts after this show event has been
    // handled.
    QTimer::singleShot(0, this, &IntercomLogWidget::SlotInitPage);
    m_entryReload->FollowPush(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, NamesEntries);
    // Day labels ("Today", "Yesterday") follow the date.
    if (TaskQueueMgr* queue = TaskQueueMgr::Instance())
        connect(queue, &TaskQueueMgr::SigDateChanged, m_pListView->viewport(), QOverload<>::of(&QWidget::update));
}

void IntercomLogWidget::SetupContent()
{
    SetupList();
    SetupButtonBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(m_pConditionBar);
    layout->addWidget(m_pCategory, 1);
    m_blBuilt = true;
}

void IntercomLogWidget::SetupList()
{
    m_pCategory = new UlvoCategory(this);
    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pListView = new UlvoListView(m_pPage);
    m_pModel = new QStandardItemModel(m_pListView);
    m_pDelegate = new IntercomListDelegate(m_pListView, 0);
    m_pListView->setModel(m_pModel);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pDelegate->SetListView(m_pListView);
    m_pListView->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_pListView, &UlvoListView::SigPlay, this, &IntercomLogWidget::SlotPlayRec);
    connect(m_pListView, &UlvoListView::SigSelected, this, &IntercomLogWidget::SlotSelected);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    m_pPage->AddContentWidget(m_pListView);
    m_pPage->SetPageSize(kPageSize);
    m_pCategory->AddContentWidget(m_pPage);
    m_pLoadingMask = new UlvoLoadingMask(m_pPage);
    m_pLoadingMask->hide();
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &IntercomLogWidget::SlotPageBtnClicked);
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &IntercomLogWidget::SlotBeforeCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &IntercomLogWidget::SlotCategoryLoadDone);
}

void IntercomLogWidget::SetupButtonBar()
{
    m_pButtonBar = new UlvoButtonBar(this);
    m_pFilterButton = new UlvoFilterButton(m_pButtonBar);
    m_pFilterButton->setFixedWidth(kFilterButtonWidth);
    m_pButtonBar->AddLeft(m_pFilterButton);
    m_pClearButton = new UlvoMenuButton(m_pButtonBar);
    m_pDownloadButton = new UlvoMenuButton(m_pButtonBar);
    // The reference writes each new button into m_pItems, so the ITEM_ indexes are valid before
    // the menus are filled. The items get their texts later, in UpdateMenuTexts.
    for (QPushButton*& item : m_pItems)
        item = new UlvoBaseButton(nullptr);
    m_pClearButton->InitMenu({m_pItems[ITEM_CLEAR_CATEG], m_pItems[ITEM_CLEAR_ALL]});
    m_pDownloadButton->InitMenu({m_pItems[ITEM_DOWNLOAD_CATEG], m_pItems[ITEM_DOWNLOAD_ALL]});
    m_pButtonBar->AddRight(m_pClearButton);
    m_pButtonBar->AddRight(m_pDownloadButton);

    m_pConditionBar = new UlvoConditionBar(this);
    m_pConditionBar->hide();
    m_pFilter = new IntercomFilter(this, m_pFilterButton);
    m_pFilter->SetPopupOffset(kFilterButtonWidth);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &IntercomLogWidget::SlotResultClose);
    connect(m_pFilter, &UlvoFilterWidget::SigFilterChanged, this, &IntercomLogWidget::SlotFilterChange);
    connect(m_pItems[ITEM_CLEAR_CATEG], &QPushButton::clicked, this, &IntercomLogWidget::SlotShowMsgClearCateg);
    connect(m_pItems[ITEM_CLEAR_ALL], &QPushButton::clicked, this, &IntercomLogWidget::SlotShowMsgClearAll);
    connect(m_pItems[ITEM_DOWNLOAD_CATEG], &QPushButton::clicked, this, &IntercomLogWidget::SlotDownloadCateg);
    connect(m_pItems[ITEM_DOWNLOAD_ALL], &QPushButton::clicked, this, &IntercomLogWidget::SlotDownloadAll);
}

void IntercomLogWidget::SetupStore()
{
    m_Store = QSharedPointer<UlvoWebApiStore>::create();
    m_Store->SetApi(kIntercomLogApi, QStringLiteral("EnumLog"), 1);
    m_Store->SetServerId(m_nServerId);
    Json::Value defaults(Json::objectValue);
    defaults["start"] = 0;
    defaults["limit"] = kPageSize;
    defaults["cameraId"] = m_nCameraId;
    m_Store->SetParams(defaults);
    m_Store->SetKeys(QStringLiteral("data"), QStringLiteral("total"), QStringLiteral("id"));
    // The same fields that FillIntercomLogItem reads from a record; a field added there belongs in
    // this list as well.
    m_Store->SetOptionalFieldNames(
        {"camera_id", "id", "log_user", "snapshot_medium", "timestamp", "type", "is_from_host"});
    m_Store->SetFlag(false);
    m_Store->Init(m_Store);
    connect(m_Store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &IntercomLogWidget::SlotBeforeLoad);
    connect(m_Store.data(), &UlvoWebApiStore::SigLoad, this, &IntercomLogWidget::SlotListLoad);
}

void IntercomLogWidget::Retranslate()
{
    if (!m_blBuilt)
        return;
    m_pClearButton->SetElidedText(TranslateTextKey("tq_log_log_clear"));
    m_pDownloadButton->SetElidedText(TranslateTextKey("tq_privilege_generate_report"));
    m_pFilterButton->setText(TranslateTextKey("tq_common_common_search"));
    UpdateMenuTexts();
}

// Runs once, after SetupStore has made the store that the category is given here. LoadCategory
// comes last, when delegate, count method and category key are set.
void IntercomLogWidget::SlotInitPage()
{
    m_pPage->SetCurrentPage(0);
    m_pCategory->SetStore(m_Store);
    m_pCategory->SetDelegate(this);
    m_pCategory->EnableAutoUpdate(this, false);
    m_pCategory->SetManualStoreLoad(true);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetCategoryKey(QStringLiteral("date"));
    m_pCategory->LoadCategory(false, false);
}

UlvoWebApiStoreCallback* IntercomLogWidget::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &IntercomLogWidget::SlotLoadCallback);
    return callback;
}

// Starts from the filter panel's values and cuts them to the selected day, so both limits apply.
// With filterTimeFrom 1000, no filterTimeTo and a day from 2000 to 3000, the result is 2000 to
// 3000: the missing upper limit reads as INT_MAX, so the day's end wins.
Json::Value IntercomLogWidget::MakeFilterParam(const Json::Value& entry, bool forClearing)
{
    // An entry without an id keeps the "!" mark and gets no time window.
    const std::string id = GetJsonString(entry, "id", "!");
    Json::Value params = m_pFilter ? m_pFilter->GetFilterParams() : Json::Value(Json::objectValue);
    // Only a day entry carries a window; the all-days entry narrows nothing.
    if (!forClearing && id != "!" && entry.isObject()) {
        if (entry.isMember("from_start"))
            params["filterTimeFrom"] =
                std::max<Json::Int64>(GetJsonIntInRange(params, "filterTimeFrom", 0), entry["from_start"].asInt64());
        if (entry.isMember("from_end"))
            params["filterTimeTo"] =
                std::min<Json::Int64>(GetJsonIntInRange(params, "filterTimeTo", INT_MAX), entry["from_end"].asInt64());
    }
    // Pages count from 0: with, say, 50 entries a page, page 2 starts at entry 100.
    params["start"] = (m_pPage ? m_pPage->GetCurrentPage() : 0) * kPageSize;
    return params;
}

// Describes counts such as {"date": {"-1": 5, "some day": {"-1": 5, "am": 2, "pm": 3}}, "total":
// 5}. The "-1" count is required at both levels, while the days themselves are optional, so a log
// without entries fits too.
Json::Value IntercomLogWidget::GetCategorySchema()
{
    Json::Value date(Json::objectValue);
    date["type"] = "object";
    date["required"]["-1"] = IntRule();
    date["optional"]["*"] = DayCountRule();
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"]["date"] = date;
    schema["optional"]["total"] = IntRule();
    return schema;
}

// A count object for an empty log that fits GetCategorySchema: zero for all days and no day of its
// own.
Json::Value IntercomLogWidget::GetDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    filter["date"]["-1"] = 0;
    filter["total"] = 0;
    return filter;
}

Json::Value IntercomLogWidget::GetUpdateSchema()
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    Json::Value& required = schema["required"];
    required["auInfo"]["type"] = "object";
    required["auInfo"]["required"]["timestamp"] = "int";
    required["data"]["type"] = "array";
    required["recCntData"]["type"] = "object";
    required["recCntData"]["required"]["recCnt"] = GetCategorySchema();
    required["recCntData"]["required"]["total"] = IntRule();
    required["timestamp"]["type"] = "string";
    required["total"] = "int";
    return schema;
}

void IntercomLogWidget::UpdateRecord(const Json::Value& reply)
{
    if (NamesEntries(reply))
        m_entryReload->Request();
}

void IntercomLogWidget::SilentRefresh()
{
    if (!m_blBuilt || !m_Store)
        return;
    // Marks the filter as changed although it is not: SlotListLoad then fills the condition bar
    // again, whose result count may have moved with the new entries.
    if (IsFilterApplied())
        m_blFilterChanged = true;
    m_blSilent = true;
    m_pCategory->ReloadSelected(true);
}

void IntercomLogWidget::SlotBeforeCategoryLoad()
{
    emit SigMaskAll(true);
}

void IntercomLogWidget::SlotCategoryLoadDone()
{
    emit SigUnmaskAll();
}

void IntercomLogWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    UlvoAppWindow* app = GetParentAppWin(this);
    if (!app)
        return;
    if (!app->IsMasked() && !m_blSilent)
        m_pLoadingMask->Show(true);
    // The flag covers one load; left set, it would hide the mask of the next load the user starts.
    m_blSilent = false;
}

bool IntercomLogWidget::IsDateEntrySelected() const
{
    return GetJsonString(m_pCategory->GetSelectedEntryJson(), "entry", "-1") != "-1";
}

bool IntercomLogWidget::IsFilterApplied() const
{
    // The bar's visibility is the record of an applied filter. isVisibleTo also answers true while
    // this widget itself is hidden, for example behind another tab, where isVisible would say
    // false.
    return m_pConditionBar && m_pConditionBar->isVisibleTo(this);
}

void IntercomLogWidget::SlotListLoad(const UlvoWebApiStore*, const RecordPtrList& Records)
{
    const int page = m_pPage->GetCurrentPage();
    const bool dateEntry = IsDateEntrySelected();
    // Set before ShowConditionBar and UpdateButtonsEnabled, which both read it.
    m_nTotalCount = m_pCategory->GetFirstEntryCount();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pDelegate->SetTimeOnly(dateEntry);
    m_nEntryCount = m_pCategory->GetSelectedCount();
    m_pPage->SetTotalCount(m_nEntryCount);
    // Rounds up: with 50 entries a page, 101 entries give (101 + 49) / 50 = 3 pages, and 0 entries
    // give 0.
    const int pages = m_nEntryCount > 0 ? (m_nEntryCount + kPageSize - 1) / kPageSize : 0;
    // The bar waits for the load because the result count is known only now. It also comes before
    // UpdateButtonsEnabled, which asks whether a filter is applied.
    if (m_blFilterChanged) {
        ShowConditionBar();
        m_blFilterChanged = false;
    }
    int rememberedRow = 0;
    for (int i = 0; i < Records.size(); ++i) {
        auto* item = new QStandardItem;
        FillIntercomLogItem(item, Records.at(i)->data);
        m_pModel->appendRow(item);
        // The rows are new objects after a reload, so the selected entry is found again by its id.
        // If it is not on this page, row 0 becomes current.
        if (GetJsonIntInRange(Records.at(i)->data, "id", 0) == m_nRememberedId)
            rememberedRow = i;
    }
    if (!Records.isEmpty()) {
        const QModelIndex index = m_pModel->index(rememberedRow, 0);
        if (rememberedRow != 0)
            m_pListView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        m_pListView->setCurrentIndex(index);
    }
    UpdateButtonsEnabled(m_nEntryCount > 0);
    m_pPage->ShowHint(m_nEntryCount <= 0);
    // The page number is 0-based, so page 3 of 3 pages lies past the end. The reload starts from
    // page 0, where this test is false, so it does not repeat.
    if (page != 0 && page >= pages) {
        // The page bar stood past the last page (entries were cleared or filtered away).
        m_pPage->SetCurrentPage(0);
        m_pCategory->ReloadSelected(false);
    }
    EndLoadMasks();
}

void IntercomLogWidget::SlotLoadCallback(const RecordPtrList&, bool)
{
    EndLoadMasks();
}

// A hidden mask of its own means that the load ran under the window's mask or silently; then the
// signal asks for the window to be unmasked.
void IntercomLogWidget::EndLoadMasks()
{
    if (m_pLoadingMask->isHidden())
        emit SigUnmaskAll();
    else
        m_pLoadingMask->Hide();
}

void IntercomLogWidget::UpdateButtonsEnabled(bool hasEntries)
{
    if (!m_blBuilt)
        return;
    // The search button stays usable under an applied filter with no hits, so that the user can
    // still change the filter.
    m_pFilterButton->setEnabled(m_nTotalCount != 0 || IsFilterApplied());
    m_pClearButton->setEnabled(HasAdvancedPriv(kClearPriv) && hasEntries);
    m_pDownloadButton->setEnabled(HasAdvancedPriv(kDownloadPriv) && hasEntries);
}

void IntercomLogWidget::ShowConditionBar()
{
    if (!m_blBuilt)
        return;
    // Shown first and hidden again if the filter puts nothing in it. UpdateMenuTexts follows, as
    // its texts depend on whether the bar is visible.
    m_pConditionBar->show();
    m_pConditionBar->SetResultCount(m_nTotalCount);
    m_pFilter->UpdateConditionBar(m_pConditionBar);
    if (m_pConditionBar->IsEmpty())
        m_pConditionBar->hide();
    UpdateMenuTexts();
}

void IntercomLogWidget::UpdateMenuTexts()
{
    if (!m_blBuilt)
        return;
    const bool filtered = IsFilterApplied();
    m_pItems[ITEM_CLEAR_CATEG]->setText(
        TranslateTextKey(filtered ? "tq_log_clear_filtered_category" : "tq_log_clear_category"));
    m_pItems[ITEM_CLEAR_ALL]->setText(TranslateTextKey(filtered ? "tq_log_clear_filtered" : "tq_log_clear_all"));
    m_pItems[ITEM_DOWNLOAD_CATEG]->setText(
        TranslateTextKey(filtered ? "transactions_generate_filtered_category" : "tq_privilege_generate_this_category"));
    m_pItems[ITEM_DOWNLOAD_ALL]->setText(
        TranslateTextKey(filtered ? "transactions_generate_filtered" : "tq_privilege_generate_all"));
}

// Does not touch the page number: if the new result has too few pages for it, SlotListLoad goes
// back to the first one.
void IntercomLogWidget::SlotFilterChange()
{
    m_blFilterChanged = true;
    m_pCategory->ReloadSelected(false);
}

void IntercomLogWidget::SlotResultClose()
{
    if (m_blBuilt) {
        // Hiding the bar makes IsFilterApplied false, so the menu texts below drop their filtered
        // wording.
        m_pConditionBar->hide();
        m_pConditionBar->Clear();
        m_pFilter->ResetToDefault();
    }
    UpdateMenuTexts();
    m_pPage->SetCurrentPage(0);
    m_pCategory->ReloadSelected(false);
}

void IntercomLogWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    // Refresh goes back to the first page and reloads through the category; the other buttons only
    // load the page now selected from the store.
    if (Button == PAGEBAR_REFRESH) {
        m_pPage->SetCurrentPage(0);
        m_pCategory->ReloadSelected(false);
        return;
    }
    ReloadPage();
}

void IntercomLogWidget::SlotRefresh()
{
    ReloadPage();
}

void IntercomLogWidget::ReloadPage()
{
    m_Store->Load(MakeFilterParam(m_pCategory->GetSelectedEntryJson(), false), CreateStoreCallback());
}

void IntercomLogWidget::SlotSelected()
{
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    // With no row selected the old id is kept, so emptying the model in SlotListLoad does not lose
    // it.
    if (rows.size() == 1)
        m_nRememberedId = rows.first().data(kIntercomIdRole).toInt();
}

void IntercomLogWidget::SlotPlayRec()
{
    PlaySelectedIntercomEntry(this, m_nServerId, m_pListView->selectionModel());
}

void IntercomLogWidget::ShowClearQuestion(const QString& text, void (IntercomLogWidget::*onYes)())
{
    if (UlvoMsgWidget* box = ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk())
        connect(box, &UlvoMsgWidget::SigYesClicked, this, onYes);
}

void IntercomLogWidget::SlotShowMsgClearCateg()
{
    QString text = TranslateTextKey("tq_log_cfm_categ_log_clear");
    // The count of the selected category as of the last load; entries that came later are not in
    // it.
    text.replace(QStringLiteral("{0}"), QString::number(m_nEntryCount));
    ShowClearQuestion(text, &IntercomLogWidget::SlotClearCateg);
}

void IntercomLogWidget::SlotShowMsgClearAll()
{
    QString text;
    // Only the filtered question gives a number, here the count over all days rather than that of
    // the selected one.
    if (IsFilterApplied()) {
        text = TranslateTextKey("tq_log_cfm_filtered_log_clear");
        text.replace(QStringLiteral("{0}"), QString::number(m_nTotalCount));
    } else {
        text = TranslateTextKey("tq_log_cfm_all_log_clear");
    }
    ShowClearQuestion(text, &IntercomLogWidget::SlotClearAll);
}

void IntercomLogWidget::SlotClearCateg()
{
    ClearLog(MakeFilterParam(m_pCategory->GetSelectedEntryJson(), false));
}

void IntercomLogWidget::SlotClearAll()
{
    // No day window is applied, but the filter's values are still sent: with a filter applied,
    // this asks to clear the filtered entries of all days.
    ClearLog(MakeFilterParam(Json::Value(), true));
}

void IntercomLogWidget::ClearLog(const Json::Value& params)
{
    Json::Value request = params;
    // Added here for both ways of clearing, since MakeFilterParam itself sets no camera.
    request["cameraId"] = m_nCameraId;
    SendWebApi(kIntercomLogApi, QStringLiteral("ClearLog"), 1, m_nServerId, request,
               MakeCustomCallback(this, &IntercomLogWidget::ClearLogDone));
}

void IntercomLogWidget::ClearLogDone(bool success, const Json::Value& data)
{
    // The list is reloaded only after the server has confirmed; on failure the rows stay and the
    // reply goes to the debug log.
    if (success) {
        m_pCategory->ReloadSelected(false);
        return;
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Fail to Clear Log. Response: %s",
             MaskedJsonText(data).constData());
}

void IntercomLogWidget::SlotDownloadCateg()
{
    DownloadLog(MakeFilterParam(m_pCategory->GetSelectedEntryJson(), false));
}

void IntercomLogWidget::SlotDownloadAll()
{
    // "All" under an applied filter means every filtered entry, as the item's text says.
    DownloadLog(m_pFilter->GetFilterParams());
}

void IntercomLogWidget::DownloadLog(const Json::Value& params)
{
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_INTERCOM;
    task.FileName = QStringLiteral("tq_intercomlog.html");
    task.JsonParams = params;
    // Written after params has been taken over, so the camera of this widget wins over any value
    // there.
    task.JsonParams["cameraId"] = m_nCameraId;
    task.HbId = m_nServerId;
    FileDownloadMgr::Instance()->InsertTask(task);
}
