/*
 * Shows the module list and filters, counts and sorts it locally. A load goes from LoadLocalData
 * through LoadIOModuleListReply and ApplyModuleList to SlotUpdateFilter, which hands new counts to
 * the category; OnEntrySelected then puts the chosen entry's records into the store, and the
 * store's SigLoad runs SlotLoadEnumData to update the rows. m_allModules, m_allRecords, m_allRoles
 * and m_allDigests are parallel lists, and m_filteredRows holds positions in them, so they have to
 * be replaced together. m_blSilent tells a background reload, which may leave the view untouched,
 * from one the user asked for.
 */
#include "main/app/IOModule/IOModuleListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/IOModule/IOModuleAddWizard.h"
#include "main/app/IOModule/IOModuleEditor.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleListDelegate.h"
#include "main/app/IOModule/IOModuleListReply.h"
#include "main/app/IOModule/IOModuleListRules.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {
const char* const kApi = "ULVO.Tarnwatch.IOModule";
const char* const kAddLink = "#IO_MODULE_LIST_ADD";
// The constructor enters each of these as an optional field of m_shape. That shape serves the
// store, the reader on the network thread and the reading done in this class, so a member added
// here reaches all three.
const char* const kRecordMembers[] = {"id",
                                      "enabled",
                                      "name",
                                      "vendor",
                                      "model",
                                      "hostname",
                                      "port",
                                      "path",
                                      "username",
                                      "password",
                                      "update_time",
                                      "owner_hb_id",
                                      "id_on_rec_server",
                                      "status_on_rec_server",
                                      "status_flags",
                                      "status",
                                      "cap_file_path",
                                      "is_deleted",
                                      "io_list",
                                      "enable_ntp",
                                      "time_server"};

QString ServerName(int hbId)
{
    return GetRecServerName(hbId);
}
} // namespace

// The order of the steps matters: the list view's context entries use the toolbar's buttons, the
// category page takes the list view, m_pCapSource takes the model, and the reply reader copies
// m_shape once it is complete.
IOModuleListWidget::IOModuleListWidget(QWidget* parent)
    : QWidget(parent), UlvoLocalListPage(this, QLatin1String(kIOModuleStatusKey)), m_nSortRole(IOM_ROLE_SORT_CREATION)
{
    BuildToolBar();

    m_pHint = new UlvoHintPanel(this);
    if (HasAdvancedPriv(kAddDeletePriv)) {
        // The link is made from the marks themselves: "{0}" opens it and "{1}" closes it.
        m_pHint->SetHint(MakeHtmlLink(ListText("iomodule_no_iomodule_tip"), QLatin1String(kAddLink)), 1);
        connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString& url) {
            if (url == QLatin1String(kAddLink))
                SlotAdd();
        });
    } else {
        // Without the right to add modules the hint is plain text, as a link would lead to an
        // action the user may not take.
        m_pHint->SetHint(ListText("iomodule_no_iomodule_found"), 1);
    }
    m_pHint->hide();

    m_store.reset(new UlvoWebApiStore);
    m_store->SetApi(QLatin1String(kApi), QStringLiteral("Enum"), 1);
    Json::Value defaults(Json::objectValue);
    defaults["blFromList"] = true;
    defaults["blIncludeDeleted"] = true;
    defaults["blLoadPortCurrentStatus"] = true;
    m_store->SetParams(defaults);
    m_shape.dataKey = "modules";
    for (const char* member : kRecordMembers)
        m_shape.optionalFields[QLatin1String(member)] = QStringLiteral("all");
    m_shape.totalFromReply = false;
    m_store->SetShape(m_shape);
    m_store->SetFlag(false);
    m_store->SetMaxRecords(kMaxIOModules);
    m_store->SetReplyListBounds(IOModuleListBounds());
    m_store->Init(m_store);
    // m_pRefreshTimer is made further down. The lambda reads it when the signal comes, so the
    // store must not start a load before the timer exists.
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, [this] { m_pRefreshTimer->stop(); });
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &IOModuleListWidget::SlotLoadEnumData);

    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    // The status keys have to be those IOModuleDefaultCounts fills and IOModuleCategorySchema
    // requires. For brands only the two fixed entries have a text here; the others are named by
    // the vendors found in the counts.
    NewLocalCategory(stackHost, {{QLatin1String(kIOModuleStatusKey),
                                  {{"-1", ListTextId("tq_common_categ_all_status")},
                                   {"1", ListTextId("camera_conn_status_normal")},
                                   {"3", ListTextId("camera_conn_status_failed")},
                                   {"7", ListTextId("camera_conn_status_disabled")},
                                   {"12", ListTextId("camera_conn_status_others")}}},
                                 {QLatin1String(kIOModuleBrandKey),
                                  {{"-1", ListTextId("tq_common_categ_all_brand")},
                                   {"unrecognized", ListTextId("camera_conn_status_unrecognized")}}}});
    m_pCategory->EnableAutoUpdate(this, false);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &IOModuleListWidget::SigMask);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &IOModuleListWidget::SigUnmask);
    connect(this, &IOModuleListWidget::SigLocalDataCategoryReady, m_pCategory,
            &UlvoCategory::SlotLocalDataCategoryReady);
    connect(this, &IOModuleListWidget::SigLocalDataRecordReady, m_pCategory, &UlvoCategory::SlotLocalDataRecordReady);

    BuildListView();
    // Needs the view from BuildListView, and comes before the lines that use m_pCategoryPage.
    NewCountedPage(m_pListView);
    m_pCategoryPage->SetHintTextId(ListTextId("tq_common_no_item_category_tip"));
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPageBtnClicked, this, [this] { SlotRefresh(false); });

    // One of two pages is visible: the category with its list, or the hint that SlotLoadEnumData
    // brings up when there are no modules and no keyword is typed.
    m_pStack->addWidget(m_pCategory);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentWidget(m_pCategory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(stackHost, 1);

    m_pCapSource = new IOModuleGlobalInfo(this);
    m_pCapSource->SetListModel(m_pModel);
    m_pCapSource->LoadVendorModel();

    m_pRefreshTimer = new QTimer(this);
    // Single shot: the timer is started again when a load has ended, so a slow load does not have
    // further polls piling up behind it.
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshIntervalMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &IOModuleListWidget::SilentRefresh);
    // Module changes come in bursts: one quiet reload per window.
    m_changeRefresh = new UlvoPushReload(this, 250, [this] { SilentRefresh(); });
    m_changeRefresh->Follow(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateIOModule);

    m_enumCallback.reset(new UlvoCustomCallback<IOModuleListWidget>(this, &IOModuleListWidget::LoadIOModuleListReply));
    // The records are the store's own: made with its shape, on the network thread, for it.
    const UlvoWebApiStore* store = m_store.data();
    // A list past its bounds is ended while it arrives, never parsed.
    m_enumCallback->SetReplyListBounds(IOModuleListBounds());
    // The reader runs on the network thread and keeps its own copy of m_shape, so later changes to
    // the member would not reach it.
    m_enumCallback->SetReplyReader(
        [shape = m_shape, store](ReplyReading& reading) { ReadIOModuleListReply(reading, shape, store); });
    m_commandCallback.reset(
        new UlvoCustomCallback<IOModuleListWidget>(this, &IOModuleListWidget::ModuleCommandCallback));
    // Runs last, when the buttons and ticks that get their texts exist; the button states are then
    // set for a list that has no rows yet.
    SetTexts();
    SlotUpdateButtonStatus();
}

IOModuleListWidget::~IOModuleListWidget()
{
    // The window closes at once whatever the site's size: the modules go on a pool thread.
    FreeOnPoolThread(std::move(m_allModules));
    // The records and roles follow the modules, as they too grow with the site; dropping them here
    // would hold up the GUI thread.
    FreeOnPoolThread(std::move(m_allRecords));
    FreeOnPoolThread(std::move(m_allRoles));
    FreeOnPoolThread(m_store->GetRecords());
    m_store->Reset();
}

void IOModuleListWidget::BuildToolBar()
{
    NewButtonBar();
    m_pAdd = new UlvoButton(m_pButtonBar);
    m_pDelete = new UlvoButton(m_pButtonBar);
    m_pEdit = new UlvoButton(m_pButtonBar);
    m_pActionMenu = NewEntryMenu(m_pButtonBar, {&m_pEnableItem, &m_pDisableItem});
    m_pFilter = new UlvoFilterTextBar(m_pButtonBar);
    m_pViewMenu = new UlvoMenuButton(m_pButtonBar);
    m_pViewMenu->SetButtonType(1);
    // The ticks are appended in the order of the TICK_ values, so a TICK_ value is also the
    // position in m_viewTicks. SetTexts relies on the same order.
    for (int tick = TICK_STATUS; tick <= TICK_DESC; ++tick)
        m_viewTicks << NewHiddenTick(this);
    // These ticks have to agree with the state the constructor starts in: the status category and
    // m_nSortRole at IOM_ROLE_SORT_CREATION.
    m_viewTicks[TICK_STATUS]->setChecked(true);
    m_viewTicks[TICK_CREATION]->setChecked(true);
    m_viewTicks[TICK_ASC]->setChecked(true);
    auto* categorySub = new UlvoRightMenuButton(this);
    categorySub->InitMenu({m_viewTicks[TICK_STATUS], m_viewTicks[TICK_BRAND]});
    categorySub->setText(ListText("tq_common_category"));
    auto* sortSub = new UlvoRightMenuButton(this);
    // The null entry stands between what to sort by and the direction, which are two separate
    // choices.
    sortSub->InitMenu({m_viewTicks[TICK_NAME], m_viewTicks[TICK_IP], m_viewTicks[TICK_CREATION], nullptr,
                       m_viewTicks[TICK_ASC], m_viewTicks[TICK_DESC]});
    sortSub->setText(ListText("tq_common_sort_by"));
    m_pViewMenu->InitMenu({categorySub, nullptr, sortSub});

    PlaceButtons({m_pAdd, m_pDelete, m_pEdit, m_pActionMenu}, {m_pViewMenu, m_pFilter});

    m_pAdd->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv));
    m_pActionMenu->setEnabled(HasManagerPriv());
    connect(m_pAdd, &QPushButton::clicked, this, &IOModuleListWidget::SlotAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &IOModuleListWidget::SlotDelete);
    connect(m_pEdit, &QPushButton::clicked, this, &IOModuleListWidget::SlotEdit);
    connect(m_pEnableItem, &QPushButton::clicked, this, &IOModuleListWidget::SlotSetEnable);
    connect(m_pDisableItem, &QPushButton::clicked, this, &IOModuleListWidget::SlotSetDisable);
    connect(m_viewTicks[TICK_STATUS], &QPushButton::clicked, this, &IOModuleListWidget::SlotViewStatus);
    connect(m_viewTicks[TICK_BRAND], &QPushButton::clicked, this, &IOModuleListWidget::SlotViewBrand);
    connect(m_viewTicks[TICK_NAME], &QPushButton::clicked, this, &IOModuleListWidget::SlotSortByName);
    connect(m_viewTicks[TICK_IP], &QPushButton::clicked, this, &IOModuleListWidget::SlotSortByIp);
    connect(m_viewTicks[TICK_CREATION], &QPushButton::clicked, this, &IOModuleListWidget::SlotSoryByAddOrder);
    connect(m_viewTicks[TICK_ASC], &QPushButton::clicked, this, &IOModuleListWidget::SlotSortAsc);
    connect(m_viewTicks[TICK_DESC], &QPushButton::clicked, this, &IOModuleListWidget::SlotSortDesc);
    connect(m_pFilter, &QLineEdit::textChanged, this, &IOModuleListWidget::SlotUpdateFilter);
}

void IOModuleListWidget::BuildListView()
{
    m_pModel = new QStandardItemModel(this);
    m_pListView = new UlvoMultiSelectListView(this);
    m_pDelegate = new IOModuleListDelegate(m_pListView);
    SetUpListView(m_pDelegate, m_pModel, IOM_ROLE_ID);
    m_pDelegate->CreateLoadingMovie(false);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, [this] { SlotEdit(); });
    // Connected after SetUpListView was given the model: setting a model gives a Qt view a new
    // selection model, and a connection to the earlier one would stay silent.
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &IOModuleListWidget::SlotUpdateButtonStatus);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &IOModuleListWidget::SlotToggleExpList);
    // The context menu is built from the toolbar's own buttons, so BuildToolBar must have run
    // before.
    AddContextEntries({{"tq_common_common_edit", m_pEdit},
                       {"tq_common_common_enable", m_pEnableItem},
                       {"tq_common_common_disable", m_pDisableItem},
                       {"tq_common_common_delete", m_pDelete}});
}

void IOModuleListWidget::SetTexts()
{
    m_pAdd->setText(ListText("tq_common_common_add"));
    m_pDelete->setText(ListText("tq_common_common_delete"));
    m_pEdit->setText(ListText("tq_common_common_edit"));
    m_pActionMenu->setText(ListText("tq_common_common_enable"));
    m_pEnableItem->setText(ListText("tq_common_common_enable"));
    m_pDisableItem->setText(ListText("tq_common_common_disable"));
    // One key per tick, looked up by its TICK_ value. A new tick needs its key at the same place
    // here, or the loop would read past the end or give ticks the wrong texts.
    const char* ticks[] = {"tq_common_status",     "camera_camera_attr_vendor", "tq_common_common_name",
                           "tq_common_ip_address", "tq_common_time_order",      "tq_common_order_asc",
                           "tq_common_order_desc"};
    for (int tick = 0; tick < m_viewTicks.size(); ++tick)
        m_viewTicks[tick]->setText(ListText(ticks[tick]));
}

UlvoTickButton* IOModuleListWidget::GetViewTick(int which) const
{
    // A number outside the list gives null rather than a failed access.
    return m_viewTicks.value(which);
}

UlvoMsgWidget* IOModuleListWidget::GetLastMessage() const
{
    return m_pLastMessage.data();
}

bool IOModuleListWidget::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void IOModuleListWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The category is loaded at the first show and not at later ones, which only pass the event
    // on. The flag is set before the load, so a show event arriving during it does not start
    // another.
    if (m_blShown)
        return;
    m_blShown = true;
    m_pCategory->LoadCategory(false, false);
}

// ---- category over local data ----

Json::Value IOModuleListWidget::GetCategorySchema()
{
    return IOModuleCategorySchema();
}

Json::Value IOModuleListWidget::GetDefaultFilter()
{
    return IOModuleDefaultCounts();
}

std::function<bool(const std::string&, const std::string&)> IOModuleListWidget::GetEntrySortFunc()
{
    // The order is picked for the category that is current now; after a switch of category the
    // function has to be asked for again.
    return IOModuleEntrySortFunc(m_strCategoryKey.toStdString());
}

// IsShownList is given the shown digest itself here, so that comparison holds by itself and the
// other conditions decide: a silent load, the same category key and a tree in place. With 0 the
// reader builds records and roles in any case.
void IOModuleListWidget::LoadLocalData(const Json::Value&)
{
    // A poll that may keep the rows shown tells the reader their digest, so that the same
    // modules again cost no records and roles that would only be thrown away.
    const quint64 keep = IsShownList(m_shownDigest) ? m_shownDigest : 0;
    SendWebApi(QLatin1String(kApi), QStringLiteral("Enum"), 1, 0, Json::Value(),
               DestructiblePtr(new IOModuleListHolder(keep)), m_enumCallback);
}

void IOModuleListWidget::LoadIOModuleListReply(bool ok, const Json::Value& reply, DestructiblePtr custom)
{
    auto* holder = dynamic_cast<IOModuleListHolder*>(custom.data());
    std::unique_ptr<IOModuleList> list = holder ? holder->Take() : nullptr;
    // There is no list when the load failed, when the reply had no module array or when no reader
    // filled the holder. ReadIOModuleListReply takes the modules out of the reply only on its way
    // to filling the holder, so the reply is still whole here and can be read on this thread.
    if (!list) {
        LoadIOModuleListCallback(ok, reply);
        return;
    }
    ApplyModuleList(ok, reply, std::move(list));
}

void IOModuleListWidget::LoadIOModuleListCallback(bool ok, const Json::Value& reply)
{
    // Static, so that the reference below can bind to a lasting null value and neither side of the
    // choice copies the module list.
    static const Json::Value none;
    const Json::Value& modules = ok && reply.isObject() ? reply["modules"] : none;
    std::unique_ptr<IOModuleList> list;
    if (modules.isArray() && !modules.isNull()) {
        // Read here only when it is not what is shown already.
        if (IsShownList(DigestIOModules(modules, nullptr))) {
            KeepShownList();
            return;
        }
        list = ReadIOModuleList(modules, m_shape, m_store.data());
    }
    ApplyModuleList(ok, reply, std::move(list));
}

bool IOModuleListWidget::IsShownList(quint64 digest) const
{
    // The same digest is not enough. A refresh by the user must go the whole way, another category
    // key needs other counts, and without a tree the category has nothing to keep. m_strShownKey
    // is the key SlotUpdateFilter last sent counts for.
    return m_blSilent && digest == m_shownDigest && m_strShownKey == m_strCategoryKey && m_pCategory->GetTree();
}

void IOModuleListWidget::KeepShownList()
{
    m_refusalShown = false;
    // SlotLoadEnumData, which otherwise starts the timer, is not reached when the rows stay, so
    // without this line the polling would end at the first unchanged reply.
    m_pRefreshTimer->start();
    m_pCategory->SlotLocalDataUnchanged();
}

void IOModuleListWidget::ApplyModuleList(bool ok, const Json::Value& reply, std::unique_ptr<IOModuleList> list)
{
    const bool refused = !ok && IsRefusedLongReply(reply);
    // The box comes up once for a run of refused replies: refused, refused, read, refused shows it
    // at the first and the fourth. Otherwise each background poll of an oversized site would open
    // another.
    if (refused && !m_refusalShown)
        ShowErrorMsgBox(this, reply);
    m_refusalShown = refused;
    // A reply without its module list is no empty site: the modules shown stay.
    if (!list || !list->readable) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR,
                 ok ? "The module list cannot be read." : "Failed to load vd list for category.");
        // With a tree in place the old rows stay, and the timer is started so that the next poll
        // tries again.
        if (m_pCategory->GetTree()) {
            m_pRefreshTimer->start();
            m_pCategory->SlotLocalDataUnread();
            return;
        }
        // The category still waits for its first counts: it gets the ones of what is shown.
        emit SigLocalDataCategoryReady(
            JsonValuePtr(new Json::Value(CountIOModuleCategories(m_allModules, m_filteredRows))),
            JsonValuePtr(new Json::Value()));
        return;
    }
    // Asked again although the reader may have compared digests already: the category or the
    // silent flag can have changed while the load was under way.
    if (IsShownList(list->digest)) {
        // Most reloads bring the modules as they are shown: nothing to redo.
        FreeOnPoolThread(std::move(list));
        KeepShownList();
        return;
    }
    // The reader saw the list shown when the load left, but the page since moved on (another
    // category, a load of its own): the rows are read here after all.
    if (list->sameAsShown)
        list = ReadIOModuleList(std::move(list->modules), m_shape, m_store.data());
    // Each member is exchanged with its new content and the old content goes to a pool thread, so
    // that freeing thousands of modules does not stall the window. All the parallel lists have to
    // be exchanged before SlotUpdateFilter reads them by position.
    Json::Value oldModules(std::move(list->modules));
    oldModules.swap(m_allModules);
    FreeOnPoolThread(std::move(oldModules));
    RecordPtrList oldRecords(std::move(list->records));
    oldRecords.swap(m_allRecords);
    FreeOnPoolThread(std::move(oldRecords));
    std::vector<IOModuleRoleValues> oldRoles(std::move(list->roles));
    oldRoles.swap(m_allRoles);
    FreeOnPoolThread(std::move(oldRoles));
    m_allDigests = std::move(list->digests);
    // Maps a record's address to its position, which is how SlotLoadEnumData finds the digest and
    // roles of a record the store hands back. It has to be rebuilt with m_allRecords, since a new
    // record may lie at the address of a freed one.
    m_recordPositions.clear();
    m_recordPositions.reserve(m_allRecords.size());
    for (int i = 0; i < m_allRecords.size(); ++i)
        m_recordPositions.insert(m_allRecords[i].data(), i);
    m_shownDigest = list->digest;
    // Makes the positions in m_filteredRows anew; those from the earlier list no longer fit.
    SlotUpdateFilter();
}

bool IOModuleListWidget::KeepShownCategory(const Json::Value& counts)
{
    // Both the silent flag and a running load are required, so a keyword typed between loads takes
    // the full way and gets its counts sent to the category.
    if (!m_blSilent || !m_pCategory->IsLoading() || !m_pCategory->GetTree() || m_strShownKey != m_strCategoryKey)
        return false;
    Json::Value shown = m_pCategory->GetCategoryData();
    Json::Value now = counts;
    if (shown.isObject())
        shown.removeMember("total");
    now.removeMember("total");
    // Equal counts do not mean equal modules: a renamed module leaves them as they were, and so do
    // two modules that trade status entries. That is why the entry's records are shown again
    // although the tree is kept.
    if (shown != now)
        return false;
    // The tree stands as it is; only the selected entry's records are shown again.
    OnEntrySelected(MakeFilterParam(m_pCategory->GetSelectedEntryJson()));
    m_pCategory->SlotLocalDataUnchanged();
    return true;
}

void IOModuleListWidget::SlotUpdateFilter()
{
    // Runs at each keystroke as well as after a load, and starts from the full list, so shortening
    // the keyword brings rows back without asking the server.
    m_filteredRows = IOModuleRowsMatching(m_allModules, m_pFilter->text(), &ServerName);
    const Json::Value counts = CountIOModuleCategories(m_allModules, m_filteredRows);
    if (KeepShownCategory(counts))
        return;
    // Noted before the counts are sent, so that IsShownList and KeepShownCategory compare against
    // the category these counts belong to.
    m_strShownKey = m_strCategoryKey;
    m_pCategory->StoreSelectedKey();
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(counts)), JsonValuePtr(new Json::Value()));
}

void IOModuleListWidget::OnEntrySelected(const Json::Value& filter)
{
    const std::string key = m_strCategoryKey.toStdString();
    // A filter without a category means the current one, and without an entry "-1", which is the
    // whole filtered list.
    const std::string category = GetJsonString(filter, "category", key.c_str());
    const std::string entry = GetJsonString(filter, "entry", "-1");
    const QVector<int> rows = IOModuleRowsOfEntry(m_allModules, m_filteredRows, category, entry);
    RecordPtrList records;
    records.reserve(rows.size());
    for (int row : rows)
        if (row < m_allRecords.size())
            records.append(m_allRecords[row]);
    // The records are those the network thread built: shown as a load would show them,
    // without being copied or checked again.
    Json::Value extra(Json::objectValue);
    extra["modules"] = Json::Value(Json::arrayValue);
    // The total is the entry's own count when the filter carries one, and otherwise the number of
    // records picked here.
    extra["total"] = GetJsonIntInRange(filter, "count", records.size());
    // Fetched before LoadRecords replaces them: this list keeps the outgoing records alive through
    // the load, and their release is then left to the pool thread.
    RecordPtrList shown = m_store->GetRecords();
    m_store->LoadRecords(records, extra, CreateStoreCallback());
    FreeOnPoolThread(std::move(shown));
}

// ---- rows ----

void IOModuleListWidget::SlotLoadEnumData(const UlvoWebApiStore*, const RecordPtrList& records)
{
    // The pause until the next poll counts from the end of this load, and it is started ahead of
    // the early return below, so polling goes on while the hint is shown.
    m_pRefreshTimer->start();
    m_pListView->SaveSelection();
    // Rows are kept by module id, not by position: the view is sorted, the records come in
    // creation order, and an item must keep holding its own module from one load to the next.
    QHash<int, QStandardItem*> previous;
    QSet<int> expanded;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = m_pModel->item(row);
        const int id = item->data(IOM_ROLE_ID).toInt();
        // When two rows carry the same id, the first is kept for reuse. The other stays out of
        // previous, is therefore not marked as kept and goes in RemoveRowsNotKept.
        if (!previous.contains(id))
            previous.insert(id, item);
        if (item->data(IOM_ROLE_EXPANDED).toBool())
            expanded.insert(id);
    }
    // Taken before rows come and go, to be compared with the number of kept items later.
    const int previousRows = m_pModel->rowCount();
    m_itemsById.clear();

    QList<QStandardItem*> added;
    QSet<QStandardItem*> kept;
    // Sorted again only when a row came, went or changed its place.
    bool resort = false;
    for (int row = 0; row < records.size(); ++row) {
        const Json::Value& record = records[row]->data;
        const int id = GetJsonIntInRange(record, "id", 0);
        // A record read elsewhere (position -1) has no digest: its module is not known to be
        // the one shown.
        const int position = m_recordPositions.value(records[row].data(), -1);
        const quint64 digest = position >= 0 ? m_allDigests[size_t(position)] : 0;
        // take() removes the item from the map, so a second record with the same id gets an item
        // of its own instead of overwriting the first.
        QStandardItem* item = previous.take(id);
        // An item is filled when it is new, when the record has no digest or when its module
        // changed. If one module out of 10,000 differs, one row is filled and the others are left
        // alone.
        const bool fill = !item || digest == 0 || m_filledDigests.value(item) != digest;
        if (item)
            kept.insert(item);
        else
            added.append(item = new QStandardItem);
        if (fill) {
            // The sort value is compared before and after filling, so a change in another role
            // does not cause a sort of the whole list.
            const QVariant sortKey = item->data(m_nSortRole);
            // The network thread has already worked out the roles of a known record; only a record
            // from elsewhere is converted here.
            if (position >= 0)
                SetIOModuleRoles(item, m_allRoles[size_t(position)]);
            else
                FillIOModuleItem(item, record);
            m_filledDigests.insert(item, digest);
            resort = resort || item->data(m_nSortRole) != sortKey;
        }
        // The open state follows the module's id, so a refilled row stays open or closed as it
        // was.
        if (item->data(IOM_ROLE_EXPANDED).toBool() != expanded.contains(id))
            item->setData(expanded.contains(id), IOM_ROLE_EXPANDED);
        m_itemsById.insert(id, item);
        const int owner = GetJsonIntInRange(record, "owner_hb_id", 0);
        const int updated = GetJsonIntInRange(record, "update_time", 0);
        // Keeps the highest "update_time" per recording server: modules of one server with 100 and
        // 140 leave 140. UpdateRecord measures incoming records against it.
        if (updated > m_ownerTimestamps.value(owner, 0))
            m_ownerTimestamps.insert(owner, updated);
    }
    // Has to come before the new rows are appended: those are not in kept and would be removed as
    // rows that are gone.
    RemoveRowsNotKept(kept);
    if (!added.isEmpty())
        m_pModel->invisibleRootItem()->appendRows(added);
    // Fewer kept items than earlier rows means that some were removed: 9 kept out of 10 is a
    // change even when nothing was added.
    const bool changed = !added.isEmpty() || kept.size() != previousRows;
    resort = resort || changed;

    // An empty result under a keyword, or in one entry while the first entry still counts modules,
    // is not an empty site and keeps the category page with its own hint.
    if (records.isEmpty() && m_pCategory->GetFirstEntryCount() == 0 && m_pFilter->text().isEmpty()) {
        m_pStack->setCurrentWidget(m_pHint);
        SlotUpdateButtonStatus();
        return;
    }
    // Sorted before the selection is restored and the view scrolled, as both depend on where the
    // rows end up.
    if (resort)
        ApplySort();
    m_pListView->RestoreSelection();
    m_pCategoryPage->SetTotalCount(records.size());
    m_pCategoryPage->ShowHint(records.isEmpty());
    m_pStack->setCurrentWidget(m_pCategory);
    // A silent load with the same set of rows leaves the current row and the scroll position
    // alone; otherwise the view goes to the first row.
    if ((changed || !m_blSilent) && m_pModel->rowCount() > 0) {
        m_pListView->setCurrentIndex(m_pModel->index(0, 0));
        m_pListView->scrollTo(m_pModel->index(0, 0));
    }
    // Comes after the jump to the first row, which would undo it. The request stays open until a
    // load brings a row of that name.
    if (m_blSelectPending && SelectRowNamed(m_strPendingName))
        m_blSelectPending = false;
    m_blSilent = true;
    SlotUpdateButtonStatus();
}

void IOModuleListWidget::RemoveRowsNotKept(const QSet<QStandardItem*>& kept)
{
    const int rows = m_pModel->rowCount();
    QVector<int> gone;
    for (int row = 0; row < rows; ++row)
        if (!kept.contains(m_pModel->item(row)))
            gone.append(row);
    if (gone.isEmpty())
        return;
    // The digests are stored by item address. Left behind, one could match a later item at the
    // same address, which would then pass for filled and stay blank.
    for (int row : qAsConst(gone))
        m_filledDigests.remove(m_pModel->item(row));
    // A few rows go one by one; many (a keyword typed over 10,000 modules) would each move the
    // rest of the list, so they are sorted to its end first and go at once. Sorting keeps the
    // index an open editor holds on its row.
    if (gone.size() <= 16) {
        // From the highest row down, so that the positions still to come stay right: with rows 2
        // and 5, removing 2 first would move 5 to 4.
        for (int i = gone.size() - 1; i >= 0; --i)
            m_pModel->removeRow(gone[i]);
        return;
    }
    for (int row : qAsConst(gone))
        m_pModel->item(row)->setData(true, IOM_ROLE_LEAVING);
    // This leaves the model sorted by the mark. SlotLoadEnumData sees the removal as a change and
    // calls ApplySort before it shows the remaining rows.
    m_pModel->setSortRole(IOM_ROLE_LEAVING);
    m_pModel->sort(0, Qt::AscendingOrder);
    // The rows without the mark sort after those with it; looked at, not assumed.
    const bool first = m_pModel->item(0)->data(IOM_ROLE_LEAVING).toBool();
    // The marked rows now form one block at either end. With 9,900 of 10,000 rows going, it starts
    // at row 0 or at row 100.
    m_pModel->removeRows(first ? 0 : rows - gone.size(), gone.size());
}

void IOModuleListWidget::UpdateRecord(const Json::Value& reply)
{
    const Json::Value selected = m_pCategory->GetSelectedEntryJson();
    bool reload = false;
    const Json::Value& modules = reply["modules"];
    // The loop ends after the first record that calls for a reload, since the load brings the rest
    // anyway.
    for (Json::ArrayIndex i = 0; modules.isArray() && i < modules.size() && !reload; ++i) {
        const Json::Value& record = modules[i];
        const int id = GetJsonIntInRange(record, "id", 0);
        const int owner = GetJsonIntInRange(record, "owner_hb_id", 0);
        const int updated = GetJsonIntInRange(record, "update_time", 0);
        const int kept = m_ownerTimestamps.value(owner, 0);
        const bool inEntry = IsRecordInEntry(record, selected);
        QStandardItem* item = m_itemsById.value(id);
        // The module is shown but no longer belongs to the selected entry, so the rows and counts
        // have to be made anew.
        if (item && !inEntry)
            reload = true;
        // Newer than anything known of its server: with 140 kept, a record of 150 in the selected
        // entry causes a reload, while one of 140 just fills its row.
        if (inEntry && updated > kept)
            reload = true;
        if (item) {
            // The open state is read before the fill and written back after it, so an incoming
            // record does not close a row.
            const bool expanded = item->data(IOM_ROLE_EXPANDED).toBool();
            FillIOModuleItem(item, record);
            item->setData(expanded, IOM_ROLE_EXPANDED);
            // Filled from the poll's record: the next load fills it again.
            m_filledDigests.insert(item, 0);
        }
        if (updated > kept)
            m_ownerTimestamps.insert(owner, updated);
    }
    // A deletion forces a reload whatever the loop found. The kept times are dropped, as the
    // highest one may have come from a deleted module.
    const Json::Value& deleted = reply["auInfo"]["deleteByRecordId"]["data"];
    if (deleted.isArray() && !deleted.empty()) {
        m_ownerTimestamps.clear();
        SilentRefresh();
    } else if (reload) {
        SilentRefresh();
    }
}

// UpdateRecord walks down to the list of deletions in one go, and this shape requires each level
// on that way.
Json::Value IOModuleListWidget::GetUpdateSchema()
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    Json::Value& required = schema["required"];
    required["modules"]["type"] = "array";
    required["auInfo"]["type"] = "object";
    required["auInfo"]["required"]["timestamp"] = "int";
    required["auInfo"]["required"]["deleteByRecordId"]["type"] = "object";
    required["auInfo"]["required"]["deleteByRecordId"]["required"]["data"]["type"] = "array";
    required["recCntData"]["type"] = "object";
    required["recCntData"]["required"]["recCnt"]["type"] = "object";
    required["recCntData"]["required"]["total"] = "int";
    return schema;
}

bool IOModuleListWidget::IsRecordInEntry(const Json::Value& record, const Json::Value& entry) const
{
    // Without a selected entry the record counts as belonging, as it does for "-1".
    const std::string name = GetJsonString(entry, "entry", "-1");
    if (name == "-1")
        return true;
    if (IsIOModuleInEntry(record, kIOModuleStatusKey, name))
        return true;
    return m_strCategoryKey == QLatin1String(kIOModuleBrandKey) && GetJsonString(record, "vendor", "") == name;
}

void IOModuleListWidget::SilentRefresh()
{
    // Set before the reload, because IsShownList reads the flag both when the load leaves and when
    // its reply is applied.
    m_blSilent = true;
    m_pCategory->ReloadSelected(true);
}

void IOModuleListWidget::SlotRefresh(bool blSilent)
{
    // With false, the reply is applied in full even when it brings the same modules, and the view
    // returns to the first row.
    m_blSilent = blSilent;
    m_pCategory->ReloadSelected(blSilent);
}

void IOModuleListWidget::SlotToggleExpList(QModelIndex index)
{
    QStandardItem* item = m_pModel->itemFromIndex(index);
    if (!item)
        return;
    item->setData(!item->data(IOM_ROLE_EXPANDED).toBool(), IOM_ROLE_EXPANDED);
    // The row's height depends on the flag just changed: with 3 ports it goes from 68 to 263, and
    // the view has to place the rows below it again.
    m_pListView->RefreshLayout();
}

void IOModuleListWidget::SelectModule(const QString& entryText, const QString& moduleName)
{
    if (!m_pModel)
        return;
    m_pCategory->ApplyKeyword(entryText);
    // The request stays pending even if the row is found right now, so the next load that shows
    // rows selects it once more after its jump to the first row.
    m_blSelectPending = true;
    m_strPendingName = moduleName;
    SelectRowNamed(moduleName);
}

bool IOModuleListWidget::SelectRowNamed(const QString& name)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        // The whole name has to match, including case. Of several modules with the same name, the
        // first in the model's current order is taken.
        if (m_pModel->item(row)->data(IOM_ROLE_NAME).toString() == name) {
            m_pListView->setCurrentIndex(m_pModel->index(row, 0));
            m_pListView->scrollTo(m_pModel->index(row, 0));
            return true;
        }
    }
    return false;
}
