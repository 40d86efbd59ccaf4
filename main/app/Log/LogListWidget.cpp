/*
 * Shows the log list under a category tree, grouped by date, type or server, with filter, paging,
 * clear and download controls. The first show starts a count load in the category; the page of
 * records follows through the shared store and ends in SlotLogLoad, which rebuilds the table
 * model. GetListParams is where the list params are put together, from the filter's committed
 * params, the selected entry and the page. Two bits in m_loadFlags track the count load and the
 * list load, so that the window mask goes away when neither is pending. Poll replies raise a stamp
 * per server in m_stamps and may cause a silent reload that keeps the selected record.
 */
#include "main/app/Log/LogListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Log/LogDelegate.h"
#include "main/app/Log/LogFilter.h"
#include "main/app/Log/LogListRules.h"
#include "main/app/Log/LogShortcutDelegates.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <set>

#define LOGLIST_LOG(level, ...) ULVO_LOG(DebugLogger::LOG, DebugLogger::level, __VA_ARGS__)

namespace {
// A function-local static is built on first use, so the source can be set or queried during static
// initialization of other files. The reference is returned so that SetLogNonRecModeSource can
// assign through it.
LogNonRecModeSource& NonRecModeSource()
{
    static LogNonRecModeSource source;
    return source;
}

constexpr int kClearPriv = 23;
constexpr int kDownloadPriv = 7;

// A missing member or one of another type gives an empty string, since asString is reached for
// string values alone.
QString RecordText(const Json::Value& data, const char* name)
{
    const Json::Value& value = data[name];
    return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

// A missing, non-numeric or out-of-range member counts as 0, so the caller has no error case to
// handle.
int RecordNumber(const Json::Value& data, const char* name)
{
    const Json::Value& value = data[name];
    return LogJsonInt(value, 0);
}

UlvoTickButton* NewModeTick(QWidget* parent, bool checked)
{
    auto* tick = new UlvoTickButton(parent);
    tick->setCheckable(true);
    tick->setChecked(checked);
    tick->hide();
    return tick;
}
} // namespace

// Tells whether a source has been set, not what that source answers; the source itself is not
// called here.
ULVO_REGISTER_HOOK("SetLogNonRecModeSource", [] { return bool(NonRecModeSource()); });

void SetLogNonRecModeSource(LogNonRecModeSource source)
{
    NonRecModeSource() = std::move(source);
}

// The order matters: InitUi hands m_store to the category, and Retranslate writes to widgets that
// InitUi creates.
LogListWidget::LogListWidget(QWidget* parent) : QWidget(parent)
{
    m_pModel = new QStandardItemModel(0, 5, this);
    // Painting stays off while the list is still empty; SlotLogLoad turns it on again after
    // filling the rows.
    setUpdatesEnabled(false);
    InitStore();
    InitUi();
    Retranslate();
    if (TaskQueueMgr* queue = TaskQueueMgr::Instance())
        connect(queue, &TaskQueueMgr::SigDateChanged, this, &LogListWidget::SlotDateChanged);
}

LogListWidget::~LogListWidget()
{
    // An id of 0 or less stands for no clear request in flight, so there is nothing to abort.
    if (m_clearRequestId > 0)
        AbortReq(m_clearRequestId);
}

void LogListWidget::HandleLaunchParam(const Json::Value& param)
{
    m_launchShortcut->Launch(param);
}

void LogListWidget::InitStore()
{
    m_store = QSharedPointer<UlvoWebApiStore>::create();
    m_store->SetApi(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List"), 3);
    m_store->SetParams(LogListDefaultParams());
    m_store->SetKeys(QStringLiteral("log"), QStringLiteral("total"), QStringLiteral("id"));
    // The two pointers form a half-open range over the member array, so kLogRecordMemberCount must
    // match its length exactly.
    m_store->SetOptionalFieldNames(std::set<std::string>(kLogRecordMembers, kLogRecordMembers + kLogRecordMemberCount));
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &LogListWidget::SlotBeforeLoad);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &LogListWidget::SlotLogLoad);
}

// Builds the widgets from top to bottom: button bar, condition bar, category with the table page
// inside it, and the hint. Both privileges are checked twice, once for the buttons, which are
// disabled without them, and once for the tree's context menu, which then lacks the entry.
void LogListWidget::InitUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pButtonBar = new UlvoButtonBar(this);
    m_pButtonBar->setContentsMargins(12, 0, 0, 0);
    m_pClearButton = new UlvoMenuButton(m_pButtonBar);
    m_pClearCateg = new UlvoBaseButton(nullptr);
    m_pClearAll = new UlvoBaseButton(nullptr);
    m_pClearButton->InitMenu({m_pClearCateg, m_pClearAll});
    m_pClearButton->setEnabled(HasAdvancedPriv(kClearPriv));
    m_pDownloadButton = new UlvoMenuButton(m_pButtonBar);
    m_pDownloadCateg = new UlvoBaseButton(nullptr);
    m_pDownloadAll = new UlvoBaseButton(nullptr);
    m_pDownloadButton->InitMenu({m_pDownloadCateg, m_pDownloadAll});
    m_pDownloadButton->setEnabled(HasAdvancedPriv(kDownloadPriv));
    m_pFilterButton = new UlvoFilterButton(m_pButtonBar);
    m_pModeButton = new UlvoMenuButton(m_pButtonBar);
    m_pModeDate = NewModeTick(this, true);
    m_pModeType = NewModeTick(this, false);
    // Starts checked and stays so: SlotModeServer checks it again after each click, as it is the
    // one choice while servers are listed.
    m_pModeServer = NewModeTick(this, true);
    m_pModeButton->InitMenu({m_pModeDate, m_pModeType, m_pModeServer});
    m_pModeButton->SetButtonType(1);
    m_pModeButton->setFixedWidth(50);
    m_pModeServer->setVisible(false);
    m_pButtonBar->AddLeft(m_pClearButton);
    m_pButtonBar->AddLeft(m_pDownloadButton);
    m_pButtonBar->AddRight(m_pFilterButton);
    m_pButtonBar->AddRight(m_pModeButton);
    layout->addWidget(m_pButtonBar);

    m_pConditionBar = new UlvoConditionBar(this);
    m_pConditionBar->setObjectName(QStringLiteral("LogConditionBar"));
    m_pConditionBar->setContentsMargins(12, 0, 0, 0);
    m_pConditionBar->hide();
    layout->addWidget(m_pConditionBar);

    m_pCategory = new UlvoCategory(this);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    m_pCategory->SetCategoryKey(m_categoryKey);
    // Both delegates need the category before use: a launch param goes straight to
    // m_launchShortcut, and the load slots report their progress to it.
    m_createShortcut = std::make_unique<LogCreateDesktopShortcutDelegate>(this);
    m_launchShortcut = std::make_unique<LogLaunchDesktopShortcutDelegate>(this);
    m_createShortcut->SetCategory(m_pCategory);
    m_launchShortcut->SetCategory(m_pCategory);
    // The group tree's menu item: a never-shown button whose click the tree's menu runs.
    auto* shortcutButton = new QPushButton(this);
    shortcutButton->hide();
    connect(shortcutButton, &QPushButton::clicked, m_createShortcut.get(),
            &CreateDesktopShortcutDelegate::SlotAddCategItemShortcut);
    m_pCategory->AddContextMenuButton(GetTextIdByKey(QStringLiteral("desktop_add_desktop_shortcut")), shortcutButton);

    m_pTable = CreateGridTable(this, false);
    m_pDelegate = new LogDelegate(m_pTable, this);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->setModel(m_pModel);
    // The alignment sits on the header item of column 4. Retranslate later changes the text of
    // that same item, so the alignment survives a language change.
    m_pModel->setHeaderData(4, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    QHeaderView* header = m_pTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(0, 65);
    header->resizeSection(1, 175);
    for (int column = 2; column < 5; ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    header->setStretchLastSection(true);
    // The server column is of use only where records of several servers can be listed, so it is
    // hidden unless this host is a CMS host.
    m_pTable->setColumnHidden(2, !GetStoreAccess()->IsCmsHost());

    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pPage->SetPageSize(kLogPageSize);
    m_pPage->AddContentWidget(m_pTable);
    m_pCategory->AddContentWidget(m_pPage);
    m_pCategory->EnableAutoUpdate(this, false);
    if (HasAdvancedPriv(kClearPriv))
        m_pCategory->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_log_log_clear")),
                                          SLOT(SlotCheckBeforeClearCateg()), nullptr, this);
    if (HasAdvancedPriv(kDownloadPriv))
        m_pCategory->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_log_log_save")), SLOT(SlotDownloadCateg()),
                                          nullptr, this);
    layout->addWidget(m_pCategory, 1);

    m_pHint = new UlvoHintPanel(this);
    m_pHint->hide();
    layout->addWidget(m_pHint);

    m_pMask = new UlvoLoadingMask(m_pPage);
    m_pMask->hide();
    m_pFilter = new LogFilter(this, m_pFilterButton);

    // The connections come after all widgets exist, so signals raised during the setup above reach
    // no slot that would use a member not yet created, such as m_pFilter.
    connect(m_pCategory, &UlvoCategory::SigChangeCategory, this, &LogListWidget::SlotChangeCurrentCateg);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &LogListWidget::OnCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &LogListWidget::OnBeforeCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigSetFilterSource, this, &LogListWidget::SlotSetFilterSource);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &LogListWidget::SlotPageBtnClicked);
    // Signal to signal: a click on a link in the table leaves this widget as SigOpenDetail, with
    // no slot in between.
    connect(m_pTable, &UlvoTable::SigHyperTextClicked, this, &LogListWidget::SigOpenDetail);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &LogListWidget::SlotClearCondition);
    connect(m_pFilter, &LogFilter::SigClearCondition, this, &LogListWidget::SlotClearCondition);
    connect(m_pFilter, &LogFilter::SigConditionChange, this, &LogListWidget::SlotUpdateCondition);
    connect(m_pClearAll, &QAbstractButton::clicked, this, &LogListWidget::SlotCheckBeforeClearAll);
    connect(m_pClearCateg, &QAbstractButton::clicked, this, &LogListWidget::SlotCheckBeforeClearCateg);
    connect(m_pDownloadAll, &QAbstractButton::clicked, this, &LogListWidget::SlotDownloadAll);
    connect(m_pDownloadCateg, &QAbstractButton::clicked, this, &LogListWidget::SlotDownloadCateg);
    connect(m_pModeDate, &QAbstractButton::clicked, this, &LogListWidget::SlotModeDate);
    connect(m_pModeType, &QAbstractButton::clicked, this, &LogListWidget::SlotModeType);
    connect(m_pModeServer, &QAbstractButton::clicked, this, &LogListWidget::SlotModeServer);
}

void LogListWidget::Retranslate()
{
    m_pFilter->RetranslateFilter();
    m_pClearButton->SetElidedText(TranslateTextKey("tq_log_log_clear"));
    m_pDownloadButton->SetElidedText(TranslateTextKey("tq_log_log_save"));
    // The filtered wording needs a condition bar that is both shown and filled. In the constructor
    // the bar is still hidden, so the plain wording is chosen.
    SetItemTexts(m_pConditionBar->isVisible() && !m_pConditionBar->IsEmpty());
    // The button reads "Search" so that it does not look like an empty text box.
    m_pFilterButton->setText(TranslateTextKey("tq_common_common_search"));
    m_pModeDate->setText(TranslateTextKey("event_date"));
    m_pModeType->setText(TranslateTextKey("tq_log_log_type"));
    m_pModeServer->setText(TranslateTextKey("tq_centralized_label_server"));
    // Entry "-1" is the whole list, and a missing entry is read the same way. Any other date entry
    // is a single day, where the time column needs no date.
    const bool oneDay = m_categoryKey == QLatin1String("date") &&
                        GetJsonString(m_pCategory->GetSelectedEntryJson(), "entry", "-1") != std::string("-1");
    const QStringList headers{TranslateTextKey("tq_log_log_type"),
                              TranslateTextKey(oneDay ? "tq_common_time" : "tq_log_log_time"),
                              TranslateTextKey("tq_centralized_label_server"),
                              TranslateTextKey("tq_common_common_user"), TranslateTextKey("tq_log_log_desc")};
    // This sets all five header texts, so the time column's title has to be chosen by the same
    // rule as in SlotLogLoad, or a language change would undo it.
    m_pModel->setHorizontalHeaderLabels(headers);
    m_pPage->Retranslate();
    m_pHint->SetHint(TranslateTextKey("tq_log_rec_storage_removed_alert"), 0);
    m_pMask->RetranslateText();
}

void LogListWidget::SetItemTexts(bool filtered)
{
    m_pDownloadAll->setText(TranslateTextKey(filtered ? "tq_log_download_filtered" : "tq_log_download_all"));
    m_pDownloadCateg->setText(
        TranslateTextKey(filtered ? "tq_log_download_filtered_category" : "tq_log_download_category"));
    m_pClearAll->setText(TranslateTextKey(filtered ? "tq_log_clear_filtered" : "tq_log_clear_all"));
    m_pClearCateg->setText(TranslateTextKey(filtered ? "tq_log_clear_filtered_category" : "tq_log_clear_category"));
}

// ---- category delegate ----

UlvoWebApiStoreCallback* LogListWidget::CreateStoreCallback()
{
    // A new callback for each load; its signal runs SlotLogLoadCallback, which clears the
    // LOAD_LIST bit that SlotBeforeLoad sets.
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &LogListWidget::SlotLogLoadCallback);
    return callback;
}

// Not a pure query: through GetListParams it also moves the page widget to page 0 and replaces
// m_currentParams.
Json::Value LogListWidget::MakeFilterParam(const Json::Value& selectedEntry)
{
    return GetListParams(selectedEntry, 0);
}

Json::Value LogListWidget::GetCategorySchema()
{
    return LogCountSchema();
}

Json::Value LogListWidget::GetDefaultFilter()
{
    return LogDefaultCounts();
}

std::function<bool(const std::string&, const std::string&)> LogListWidget::GetEntrySortFunc()
{
    // The order depends on the current key, so m_categoryKey has to be up to date before the
    // category sorts its entries.
    return LogEntrySortFunc(m_categoryKey.toStdString());
}

Json::Value LogListWidget::GetListParams(const Json::Value& entry, int page)
{
    // The page is set first and then read back, so the params follow the page that the page widget
    // really holds, not the raw argument.
    m_pPage->SetCurrentPage(page);
    // Kept as a member too, so that the params of the latest list request remain known after the
    // call.
    m_currentParams = LogListParams(m_pFilter->GetCommittedParams(), entry, m_pPage->GetCurrentPage());
    return m_currentParams;
}

// Loads the rows of the current entry and page without asking the category for new counts.
void LogListWidget::Reload()
{
    m_store->Load(GetListParams(m_pCategory->GetSelectedEntryJson(), m_pPage->GetCurrentPage()), CreateStoreCallback());
}

// ---- first show and page filling ----

void LogListWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget can be shown many times; the flag limits the initial load to the first show.
    if (!m_blInitialized)
        InitCategory();
}

void LogListWidget::InitCategory()
{
    // Set before any loading starts, so that a further show event during the load does not start a
    // second one.
    m_blInitialized = true;
    m_loadFlags = 0;
    // A CMS host starts one level higher, with the servers as groups. The key is changed before
    // the buttons are updated, since UpdateModeButtons reads it.
    if (GetStoreAccess()->IsCmsHost()) {
        m_blShowConditions = false;
        m_categoryKey = QStringLiteral("server");
        m_pCategory->SetLevelMode(1);
        m_pCategory->SetFirstLevel(true);
        UpdateModeButtons();
    }
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetCategoryKey(m_categoryKey);
    m_pCategory->LoadCategory(false, false);
}

// Rebuilds the table from the loaded records, then sets everything that depends on the total: the
// hint, the paging and the category buttons.
void LogListWidget::SlotLogLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    // The same flag picks the column title and the format of each time cell, so that the two
    // agree.
    const bool oneDay = m_categoryKey == QLatin1String("date") &&
                        GetJsonString(m_pCategory->GetSelectedEntryJson(), "entry", "-1") != std::string("-1");
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey(oneDay ? "tq_common_time" : "tq_log_log_time"));
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_total = pStore ? pStore->GetTotal() : 0;
    int currentRow = -1;
    for (const RecordPtr& record : Records) {
        const Json::Value& data = record->data;
        const int level = RecordNumber(data, "type");
        const int hbId = RecordNumber(data, "hbId");
        const QString id = RecordText(data, "id");
        const QString desc = LogRecordDescription(data);
        const QString time = FormatTimeOfDay(uint(RecordNumber(data, "time")), oneDay);
        QList<QStandardItem*> row;
        auto* levelItem = new QStandardItem;
        // The level is stored as a number in the display role; its readable name is given in the
        // tool tip alone.
        levelItem->setData(level, Qt::DisplayRole);
        levelItem->setToolTip(GetLogLevelText(level));
        // In column 0 this role holds the record's own id, which SilentRefresh reads back. In the
        // description column the same role holds "detail_id", so a reader must take care which
        // column it asks.
        levelItem->setData(id, LOG_ROLE_ID);
        row << levelItem << new QStandardItem(time) << new QStandardItem(GetRecServerName(hbId))
            << new QStandardItem(LogRecordUserName(data));
        auto* descItem = new QStandardItem(desc);
        // Link markers are removed first, and the rest is made into a tool tip that shows the
        // server's text literally instead of rendering it.
        descItem->setToolTip(LogPlainToolTip(StripLogMarkers(desc)));
        descItem->setData(RecordNumber(data, "detail_id"), LOG_ROLE_ID);
        descItem->setData(hbId, LOG_ROLE_SERVER);
        descItem->setData(time, LOG_ROLE_TIME_TEXT);
        row << descItem;
        for (QStandardItem* item : row)
            item->setEditable(false);
        m_pModel->appendRow(row);
        // Rows loaded here raise the stamp as well, so a later poll that brings the same record
        // again does not count it as new.
        SetRecordTimestamp(hbId, RecordNumber(data, "update_time"));
        // Tested after appendRow, so the row just added is rowCount() - 1: a match on the third
        // record gives 2. The first match wins, and an empty m_currentLogId matches nothing.
        if (currentRow < 0 && !m_currentLogId.isEmpty() && id == m_currentLogId)
            currentRow = m_pModel->rowCount() - 1;
    }
    // When the remembered record is not on this page, currentRow is still -1 and qMax selects row
    // 0.
    if (m_pModel->rowCount() > 0)
        m_pTable->setCurrentIndex(m_pModel->index(qMax(0, currentRow), 0));
    m_pPage->SetTotalCount(m_total);
    UpdateListVisibility(m_total == 0);
    // The mode button is disabled only if the first entry counts 0 and no rows came. With a count
    // of 0 but rows present, it stays usable.
    m_pModeButton->setEnabled(!(m_pCategory->GetFirstEntryCount() == 0 && Records.isEmpty()));
    m_pDownloadCateg->setEnabled(m_total > 0);
    m_pClearCateg->setEnabled(m_total > 0);
    if (m_blShowConditions) {
        m_pConditionBar->show();
        UpdateConditionBar();
    }
    setUpdatesEnabled(true);
}

void LogListWidget::SetRecordTimestamp(int hbId, int time)
{
    // A stamp never goes down, and an unknown server starts at 0. With 120 stored, a time of 100
    // leaves 120, while 150 replaces it.
    m_stamps[hbId] = qMax(m_stamps.value(hbId, 0), time);
}

void LogListWidget::UpdateListVisibility(bool empty)
{
    // The source is tested before it is called, so an unset one means the normal view.
    const bool nonRec = NonRecModeSource() && NonRecModeSource()();
    m_pCategory->setVisible(!nonRec);
    m_pButtonBar->setVisible(!nonRec);
    m_pHint->setVisible(nonRec);
    // In the non-recording view m_pHint takes the place of the list, so the page's own empty hint
    // is left off.
    m_pPage->ShowHint(empty && !nonRec);
}

// ---- masks ----

void LogListWidget::OnBeforeCategoryLoad()
{
    // SigMaskAll covers the whole window, so the page's smaller mask is taken down to avoid
    // showing two.
    m_loadFlags |= LOAD_COUNTS;
    m_pMask->Hide();
    emit SigMaskAll();
}

void LogListWidget::OnCategoryLoad()
{
    if (m_pCategory->IsCountLoadFailed())
        ShowCountFailure();
    m_pConditionBar->SetResultCount(ShownResultCount());
    // A list load still running keeps the mask up, and SlotLogLoadCallback lifts it. For example,
    // flags go from counts to counts and list, to list alone here, and to 0 in the callback, which
    // then emits SigUnmaskAll.
    const bool listLoading = m_loadFlags & LOAD_LIST;
    m_loadFlags &= ~LOAD_COUNTS;
    if (!listLoading)
        emit SigUnmaskAll();
}

void LogListWidget::ShowCountFailure()
{
    // The category loads the page only after its counts: without them the rows shown are
    // those of the conditions before (a filter's whole unfiltered list), and would pass for
    // the result. The page says that the load failed, as a failed page load does.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_total = 0;
    m_pPage->SetTotalCount(0);
    m_pPage->SetLoadFailed(true);
    UpdateListVisibility(true);
    // There is no total to act on, so the category buttons are disabled as they are for an empty
    // list.
    m_pDownloadCateg->setEnabled(false);
    m_pClearCateg->setEnabled(false);
    if (m_blShowConditions) {
        m_pConditionBar->show();
        UpdateConditionBar();
    }
}

void LogListWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    UlvoBaseWindow* window = GetParentBaseWin(this);
    // Without a parent base window there is no mask to manage, so flags and the silent mark stay
    // as they are.
    if (!window)
        return;
    m_loadFlags |= LOAD_LIST;
    m_launchShortcut->SetListLoading(true);
    if (!m_blSilent && !window->IsMasked())
        m_pMask->Show(true);
    // The silent mark covers one load; the next one shows the mask again unless it is set anew.
    m_blSilent = false;
}

void LogListWidget::SlotLogLoadCallback(const RecordPtrList&, bool)
{
    // Both arguments are ignored, so the bit is cleared and the page mask hidden whatever the load
    // gave. The window mask goes only when the counts are not pending either.
    m_loadFlags &= ~LOAD_LIST;
    m_launchShortcut->SetListLoading(false);
    m_pMask->Hide();
    if (m_loadFlags == 0)
        emit SigUnmaskAll();
}

// ---- view modes, paging, conditions ----

void LogListWidget::SetCategoryKey(const QString& key)
{
    // The ticks are set before the early return on purpose: a click on the tick already chosen has
    // just unchecked it, and this checks it again.
    m_pModeDate->setChecked(key == QLatin1String("date"));
    m_pModeType->setChecked(key == QLatin1String("log_type"));
    if (key == m_categoryKey)
        return;
    m_categoryKey = key;
    m_pCategory->SetCategoryKey(key);
    m_pCategory->LoadCategory(false, false);
}

void LogListWidget::SlotModeDate()
{
    SetCategoryKey(QStringLiteral("date"));
}

void LogListWidget::SlotModeType()
{
    SetCategoryKey(QStringLiteral("log_type"));
}

void LogListWidget::SlotModeServer()
{
    m_pModeServer->setChecked(true);
}

// Runs when the tree changes level. Below the server level the ticks still hold the user's choice
// of date or type, so the key is taken from them.
void LogListWidget::SlotChangeCurrentCateg(bool blFirstLevel)
{
    if (blFirstLevel) {
        m_categoryKey = QStringLiteral("server");
    } else {
        m_categoryKey = m_pModeDate->isChecked() ? QStringLiteral("date") : QStringLiteral("log_type");
        m_pCategory->SetCategoryKey(m_categoryKey);
        // Marks the next list load as silent, so that the page mask does not appear for it.
        m_blSilent = true;
    }
    UpdateModeButtons();
    // Commit comes after the key is settled, because list params are built from the committed
    // filter values.
    m_pFilter->Commit();
}

void LogListWidget::UpdateModeButtons()
{
    const bool server = m_categoryKey == QLatin1String("server");
    m_pModeServer->setVisible(server);
    m_pModeDate->setVisible(!server);
    m_pModeType->setVisible(!server);
}

void LogListWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    // Refresh goes through the category, while the other buttons only fetch the rows of the page
    // now set in m_pPage.
    if (Button == PAGEBAR_REFRESH) {
        m_pCategory->ReloadSelected(false);
        return;
    }
    Reload();
}

// Unlike SilentRefresh, this goes back to page 0, and on a CMS host to the list of servers.
void LogListWidget::SlotRefresh()
{
    m_pPage->SetCurrentPage(0);
    if (GetStoreAccess()->IsCmsHost())
        m_pCategory->SlotBackFirstLevel();
    else
        m_pCategory->ReloadSelected(false);
}

void LogListWidget::SlotDateChanged()
{
    SilentRefresh();
}

void LogListWidget::SlotUpdateCondition()
{
    // On a CMS host the condition names a server, so the tree moves to that server's level; a
    // missing or out-of-range "hbId" gives 0.
    if (!GetStoreAccess()->IsCmsHost())
        m_pCategory->ReloadSelected(false);
    else
        m_pCategory->SlotChangeToSecondLevel(GetJsonIntInRange(m_pFilter->GetCommittedParams(), "hbId", 0), false);
    // Set after the calls above, since SlotSetFilterSource clears this flag and could otherwise
    // have the last word if it ran during them.
    m_blShowConditions = true;
}

void LogListWidget::SlotSetFilterSource(QVariant Key)
{
    m_pFilter->SetFilterSource(Key);
    m_blShowConditions = false;
}

void LogListWidget::SlotClearCondition()
{
    m_pConditionBar->hide();
    m_pConditionBar->Clear();
    SetItemTexts(false);
    // The reset has to come before the reload, which builds its params from the filter; otherwise
    // the old conditions would be sent again.
    m_pFilter->ResetToDefault();
    m_pPage->SetCurrentPage(0);
    if (GetStoreAccess()->IsCmsHost())
        m_pCategory->SlotBackFirstLevel();
    else
        m_pCategory->ReloadSelected(false);
}

int LogListWidget::ShownResultCount() const
{
    // Counts that did not come leave the tree's earlier ones, which are no result of the
    // conditions shown.
    return m_pCategory->IsCountLoadFailed() ? 0 : m_pCategory->GetFirstEntryCount();
}

void LogListWidget::UpdateConditionBar()
{
    m_pConditionBar->SetResultCount(ShownResultCount());
    m_pFilter->UpdateConditionBar(m_pConditionBar);
    // Read only after the filter has filled the bar. Callers show the bar first, and it is hidden
    // again here when no condition is set.
    const bool empty = m_pConditionBar->IsEmpty();
    if (empty)
        m_pConditionBar->hide();
    SetItemTexts(!empty);
}

void LogListWidget::OnEvent(QObject* pTarget, QEvent* pEvent)
{
    m_pFilter->OnEvent(pTarget, pEvent);
}

// ---- auto update ----

Json::Value LogListWidget::GetUpdateSchema()
{
    return LogUpdateSchema();
}

void LogListWidget::UpdateRecord(const Json::Value& reply)
{
    LOGLIST_LOG(LOG_DEBUG2, "Update modified records [%s]", MaskedJsonText(reply["log"]).constData());
    // Called for its effect on m_stamps as well as for its result, so it must run for each reply,
    // even when no reload follows. Rows are not patched one by one; a relevant change reloads the
    // page.
    const bool reload = ApplyLogUpdate(reply, m_pCategory->GetSelectedEntryJson(), m_categoryKey, m_stamps);
    LOGLIST_LOG(LOG_DEBUG2, "Check deleted records [%s]",
                MaskedJsonText(reply["auInfo"]["deleteByRecordId"]["data"]).constData());
    if (reload)
        SilentRefresh();
}

// Reloads the current page without the page mask and has SlotLogLoad select the same record again,
// even if new records have moved it to another row.
void LogListWidget::SilentRefresh()
{
    const QModelIndexList selected =
        m_pTable->selectionModel() ? m_pTable->selectionModel()->selectedRows(0) : QModelIndexList();
    // The id comes from column 0, where LOG_ROLE_ID is the record's id. With nothing selected it
    // is empty, and the first row becomes current after the load.
    m_currentLogId = selected.isEmpty() ? QString() : selected.first().data(LOG_ROLE_ID).toString();
    m_blSilent = true;
    Reload();
    LOGLIST_LOG(LOG_DEBUG3, "Current LogId = [%s]", qUtf8Printable(m_currentLogId));
}
