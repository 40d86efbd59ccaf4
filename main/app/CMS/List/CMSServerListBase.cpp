/*
 * Common part of the CMS server lists: polls the servers of one slave mode and runs tool bar,
 * sorting, categories and dialogs. LoadList sends the request with a reader that knows the reply
 * now shown; ListReplyCallback hands the outcome to LoadCallback, for which IsFailedLoad,
 * IsShownReply and AcceptReply do the common work. The list is held as the shared reply or, once a
 * row has been marked, as a private copy. Commands end in CommandDone, which loads the list again.
 * Tool bar and view have to be built before LayOut joins them.
 */
#include "main/app/CMS/List/CMSServerListBase.h"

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
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "main/app/CMS/Wizard/CMSAddWizard.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QPushButton>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <memory>

namespace {
const char* kSharedListApi = "ULVO.Tarnwatch.CMS.SlavehbList";
constexpr int kListReloadMs = 10000;
} // namespace

CMSServerListBase::CMSServerListBase(QWidget* parent, int slaveMode, const QString& statusKey)
    : QWidget(parent), m_nSlaveMode(slaveMode), m_strStatusKey(statusKey), m_strCategoryKey(statusKey),
      m_nSortRole(CMS_ROLE_CREATION_ORDER)
{
    if (UlvoAppWindow* app = GetParentAppWin(parent)) {
        connect(this, &CMSServerListBase::SigMaskAll, app, &UlvoBaseWindow::SlotMask);
        connect(this, &CMSServerListBase::SigUnmaskAll, app, &UlvoBaseWindow::SlotUnmask);
    }
    // Single shot: the timer does not repeat by itself, so it has to be started again after each
    // load, as IsFailedLoad does for a failed one. The wait is thus counted from the reply, not
    // from the request.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kListReloadMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, &CMSServerListBase::SlotReloadData);

    m_store = QSharedPointer<UlvoWebApiStore>::create();
    m_store->SetApi(QString::fromLatin1(kSharedListApi), QStringLiteral("Load"), 1);
    Json::Value defaults(Json::objectValue);
    defaults["blNeedStatus"] = true;
    defaults["blGetSortInfo"] = true;
    m_store->SetParams(defaults);
    // The store and the list's reply reader make records of one shape.
    auto plan = std::make_shared<CmsRecordPlan>();
    plan->shape = CmsServerListShape();
    plan->blank = BlankListRecordData(plan->shape);
    m_store->SetShape(plan->shape);
    m_store->SetFlag(false);
    m_store->SetMaxRecords(kMaxRecServers);
    m_store->Init(m_store);
    plan->rule = m_store->GetRule();
    plan->owner = m_store.data();
    m_recordPlan = std::move(plan);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &CMSServerListBase::SlotLoad);
}

CMSServerListBase::~CMSServerListBase()
{
    if (m_nLoadReqId > 0)
        AbortReq(m_nLoadReqId);
}

// ---- the list's load ----

void CMSServerListBase::LoadList()
{
    Json::Value params(Json::objectValue);
    params["blNeedStatus"] = true;
    params["blGetSortInfo"] = true;
    params["blRuntimeInfo"] = false;
    params["slaveMode"] = m_nSlaveMode;
    // A new load replaces one still under way, so an older reply cannot arrive after a newer one.
    if (m_nLoadReqId > 0)
        AbortReq(m_nLoadReqId);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &CMSServerListBase::ListReplyCallback);
    BoundCmsServerReply(callback);
    // The reader gets the reply shown at this moment, to compare the new one with it, and returns
    // to ListReplyCallback as custom.
    m_nLoadReqId = SendWebApi(QString::fromLatin1(kSharedListApi), QStringLiteral("Load"), 1, 0, params,
                              QSharedPointer<CmsReplyRecords>::create(m_recordPlan, m_shownReply), callback);
}

// m_arrivedRecords is set just for the call of LoadCallback. Within it IsShownReply and
// AcceptReply can use the reader's work; at other times they find null and compare or build by
// themselves. A reader that has read nothing is dropped first, so its verdict is not taken for an
// answer.
void CMSServerListBase::ListReplyCallback(bool blSuccess, const Json::Value& data, DestructiblePtr custom)
{
    QSharedPointer<CmsReplyRecords> records = custom.dynamicCast<CmsReplyRecords>();
    if (records && !records->IsRead())
        records.reset();
    m_arrivedRecords = records;
    LoadCallback(blSuccess, data);
    m_arrivedRecords.reset();
}

// The pointer test matters when a row is marked while a load is under way: SetRecordFlags has then
// dropped m_shownReply, the reader's verdict refers to a reply no longer shown, and the whole
// value is compared with ListData() instead.
bool CMSServerListBase::IsShownReply(const Json::Value& data) const
{
    // While the list is unmarked it equals the reply it was taken from, which the reader
    // compared with; after a mark (or a reply the reader did not see) it is compared here.
    if (m_arrivedRecords && m_shownReply && m_arrivedRecords->ComparedWith() == m_shownReply)
        return m_arrivedRecords->IsUnchanged();
    return data == ListData();
}

// Both paths end in the unmarked state: m_shownReply holds the reply, m_markedList is empty and
// m_listRecords was made from that same reply. Changing one of the three alone would break the
// comparison in the next poll.
void CMSServerListBase::AcceptReply(const Json::Value& data)
{
    if (m_arrivedRecords && !m_arrivedRecords->IsUnchanged()) {
        m_listRecords = m_arrivedRecords->TakeRecords();
        m_shownReply = m_arrivedRecords->TakeReply();
        m_markedList = Json::Value();
        return;
    }
    // A reply handed over without the reader's work (or one the list marked since it
    // showed it) is read here.
    m_shownReply = std::make_shared<const Json::Value>(data);
    m_markedList = Json::Value();
    m_listRecords = BuildCmsServerRecords(*m_recordPlan, *m_shownReply);
}

// Returns true when there is no usable list; success without a JSON object counts as failure too.
// m_refusalShown keeps the message to one per run of refusals: three in a row show one box, while
// any other outcome in between, good or bad, lets the next refusal be shown again.
bool CMSServerListBase::IsFailedLoad(bool blSuccess, const Json::Value& data)
{
    if (blSuccess && data.isObject()) {
        m_refusalShown = false;
        return false;
    }
    ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Failed to load server");
    // Said once while the polls keep bringing a list too long to show.
    const bool refused = IsRefusedLongReply(data);
    if (refused && !m_refusalShown)
        ShowErrorMsgBox(this, data);
    m_refusalShown = refused;
    // A failed load must not end the polling: the next attempt comes at the usual time.
    m_reloadTimer.start(kListReloadMs);
    return true;
}

void CMSServerListBase::SlotReloadData()
{
    LoadList();
}

void CMSServerListBase::SlotRefresh()
{
    if (isVisible())
        m_pCategory->ReloadSelected(false);
}

UlvoWebApiStoreCallback* CMSServerListBase::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback(nullptr);
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &CMSServerListBase::SlotLoadCallback);
    return callback;
}

void CMSServerListBase::SlotLoadCallback(RecordPtrList, bool) {}

Json::Value CMSServerListBase::MakeFilterParam(const Json::Value& entry)
{
    // The Latin-1 bytes are a temporary that lives to the end of this statement, so the pointer is
    // good only during the call.
    return MakeCmsFilter(entry, m_strStatusKey.toLatin1().constData(), m_nSortRole, m_nSortOrder);
}

Json::Value CMSServerListBase::GetDefaultFilter()
{
    return MakeCmsDefaultFilter();
}

// Brings the rows up to date and then sorts them; the sort comes last because refilling can change
// the values sorted by. A sort setting found in the store's extra data replaces the local one. The
// result tells whether the rows were rebuilt, and m_nRebuilds counts those cases.
bool CMSServerListBase::RefillRows(const UlvoWebApiStore* pStore, const RecordPtrList& Records,
                                   const std::function<void(QStandardItem*, const Json::Value&, int, bool)>& fill,
                                   bool& busy)
{
    const bool rebuilt = RefillCmsRows(m_pModel, m_rowsById, Records, fill, busy);
    if (rebuilt)
        ++m_nRebuilds;
    // Without a store this is a null value, which the reference keeps alive, and the current sort
    // stays. The text is parsed into copies, so a failed parse leaves the members alone.
    const Json::Value& extra = pStore ? pStore->GetExtraData() : Json::Value();
    int role = m_nSortRole;
    int order = m_nSortOrder;
    if (extra.isObject() &&
        ParseServerSortInfo(QString::fromStdString(GetJsonString(extra, "sortInfo", "")), role, order)) {
        m_nSortRole = role;
        m_nSortOrder = order;
    }
    m_pModel->setSortRole(m_nSortRole);
    // Order -1 leaves the rows as they came; 1 sorts descending, other values ascending.
    if (m_nSortOrder != -1)
        m_pModel->sort(0, m_nSortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    return rebuilt;
}

bool CMSServerListBase::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

// ---- building ----

void CMSServerListBase::StartToolBar(QWidget* menuHost)
{
    // First half of the tool bar: the buttons are made and connected here but placed by
    // EndToolBar, so further menus can go between them and the sort options. Their texts come from
    // RetranslateToolBar, which needs both halves done, as it also goes to m_options.
    m_pToolBar = new UlvoButtonBar(this);
    m_pToolBar->setContentsMargins(12, 0, 0, 0);
    m_pAddMenu = new UlvoMenuButton(m_pToolBar);
    m_pAddServerItem = MakeCmsMenuItem(this);
    m_pAddBatchItem = MakeCmsMenuItem(this);
    m_pAddMenu->InitMenu({m_pAddServerItem, m_pAddBatchItem}, menuHost);
    connect(m_pAddBatchItem, &QPushButton::clicked, this, &CMSServerListBase::SlotAddBatch);
    connect(m_pAddServerItem, &QPushButton::clicked, this, &CMSServerListBase::SlotAddServer);
    m_pDeleteBtn = new UlvoButton(m_pToolBar);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CMSServerListBase::SlotDelete);
    m_pEditBtn = new UlvoButton(m_pToolBar);
    connect(m_pEditBtn, &QPushButton::clicked, this, &CMSServerListBase::SlotEdit);
    m_pEnableMenu = new UlvoMenuButton(m_pToolBar);
    m_pEnableItem = MakeCmsMenuItem(this);
    m_pDisableItem = MakeCmsMenuItem(this);
    m_pEnableMenu->InitMenu({m_pEnableItem, m_pDisableItem}, menuHost);
    connect(m_pEnableItem, &QPushButton::clicked, this, &CMSServerListBase::SlotEnable);
    connect(m_pDisableItem, &QPushButton::clicked, this, &CMSServerListBase::SlotDisable);
}

void CMSServerListBase::EndToolBar(const QList<QWidget*>& menus, QWidget* optionsHost)
{
    for (QWidget* button : QList<QWidget*>{m_pAddMenu, m_pDeleteBtn, m_pEditBtn, m_pEnableMenu} + menus)
        m_pToolBar->AddLeft(button);
    m_options.Build(this, m_pToolBar, optionsHost);
    m_options.Connect(this);
}

void CMSServerListBase::RetranslateToolBar()
{
    m_pAddMenu->SetElidedText(TranslateTextKey("tq_common_common_add"));
    m_pAddServerItem->setText(TranslateTextKey("tq_centralized_add_server"));
    m_pAddBatchItem->setText(TranslateTextKey("camera_batch_add_batch"));
    m_pDeleteBtn->SetElidedText(TranslateTextKey("tq_common_common_delete"));
    m_pEditBtn->SetElidedText(TranslateTextKey("tq_common_common_edit"));
    m_pEnableMenu->SetElidedText(TranslateTextKey("tq_common_common_enable"));
    m_pEnableItem->setText(TranslateTextKey("tq_common_common_enable"));
    m_pDisableItem->setText(TranslateTextKey("tq_common_common_disable"));
    m_options.Retranslate();
}

// Returns the host widget that LayOut takes. It has to run before AddMenuEntry and LayOut, which
// use the view, the stack and the category made here. recordingServers decides which side of the
// pairing the delegate shows.
QWidget* CMSServerListBase::BuildListView(const QString& objectName, bool recordingServers)
{
    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    m_pCategory = new UlvoCategory(stackHost);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    connect(this, &CMSServerListBase::SigLocalDataCategoryReady, m_pCategory,
            &UlvoCategory::SlotLocalDataCategoryReady);
    connect(this, &CMSServerListBase::SigLocalDataRecordReady, m_pCategory, &UlvoCategory::SlotLocalDataRecordReady);

    m_pListView = new UlvoMultiSelectListView(stackHost);
    m_pListView->setObjectName(objectName);
    m_pModel = new QStandardItemModel(0, 1, m_pListView);
    m_pListView->setModel(m_pModel);
    m_pDelegate = new CMSServerDelegate(this, recordingServers);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->SetSelectionKeyRole(CMS_ROLE_ID);
    m_pListView->setAutoScroll(false);
    m_pDelegate->SetView(m_pListView);
    m_pDelegate->CreateLoadingMovie(false);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &CMSServerListBase::SlotToggleExpList);
    connect(m_pDelegate, &UlvoListDelegate::SigPageBarBtnClicked, this, &CMSServerListBase::SlotUpdateServerTable);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    connect(m_pDelegate, &CMSServerDelegate::SigUpdateHyperLinkTextData, this,
            &CMSServerListBase::SlotUpdateHyperLinkTextData);
    // Link clicks go both to outside receivers and to SlotStopFailoverByLink, whatever the link's
    // role, so the receivers have to tell the links apart by the role argument.
    connect(m_pDelegate, &CMSServerDelegate::SigTextLinkClicked, this, &CMSServerListBase::SigTextLinkClicked);
    connect(m_pDelegate, &CMSServerDelegate::SigTextLinkClicked, this, &CMSServerListBase::SlotStopFailoverByLink);
    connect(m_pListView, &UlvoListView::SigSelected, this, &CMSServerListBase::SlotSelected);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &CMSServerListBase::SlotEdit);
    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    return stackHost;
}

// The twin is the button whose clicked() signal the menu entry fires, so both ways run the same
// slot.
void CMSServerListBase::AddMenuEntry(const char* key, QPushButton* twin)
{
    m_pListView->AddContextMenuAction(GetTextIdByKey(QLatin1String(key)), SIGNAL(clicked()), twin, twin);
}

void CMSServerListBase::LayOut(QWidget* stackHost)
{
    m_pStack->addWidget(m_pCategory);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentWidget(m_pCategory);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    layout->addWidget(stackHost);
}

// ---- category and sort ----

void CMSServerListBase::SetSortRole(int role)
{
    if (role == m_nSortRole)
        return;
    // Set before the reload, as MakeFilterParam reads it. A hidden list only keeps the new role
    // and does not reload.
    m_nSortRole = role;
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    if (isVisible())
        m_pCategory->ReloadSelected(false);
}

void CMSServerListBase::SetSortOrder(int order)
{
    if (order == m_nSortOrder)
        return;
    m_nSortOrder = order;
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    if (isVisible())
        m_pCategory->ReloadSelected(false);
}

// Called even when the choice was already the current one: a click may itself turn off the tick of
// a checkable entry, and this sets it back.
void CMSServerListBase::TickSortEntries()
{
    m_options.Tick(m_nSortRole, m_nSortOrder);
    m_options.status->setChecked(m_strCategoryKey == m_strStatusKey);
    m_options.model->setChecked(m_strCategoryKey == QLatin1String("model"));
}

void CMSServerListBase::SlotSetSortAddOrder()
{
    SetSortRole(CMS_ROLE_CREATION_ORDER);
    TickSortEntries();
}

void CMSServerListBase::SlotSetSortNamne()
{
    SetSortRole(CMS_ROLE_SORT_NAME);
    TickSortEntries();
}

void CMSServerListBase::SlotSetSortIP()
{
    SetSortRole(CMS_ROLE_SORT_IP);
    TickSortEntries();
}

void CMSServerListBase::SlotSetSortVersion()
{
    SetSortRole(CMS_ROLE_VERSION);
    TickSortEntries();
}

void CMSServerListBase::SlotSetSortAsc()
{
    SetSortOrder(0);
    TickSortEntries();
}

void CMSServerListBase::SlotSetSortDsc()
{
    SetSortOrder(1);
    TickSortEntries();
}

void CMSServerListBase::SlotShowStatusCateg()
{
    ChangeCategory(m_strStatusKey);
}

void CMSServerListBase::SlotShowModelCateg()
{
    ChangeCategory(QStringLiteral("model"));
}

// The ticks are set before the early return, so choosing the current category again leaves it
// ticked. For a real change the key has to be in place before the schema is reloaded and the
// category loaded.
void CMSServerListBase::ChangeCategory(const QString& key)
{
    m_options.status->setChecked(key == m_strStatusKey);
    m_options.model->setChecked(key == QLatin1String("model"));
    if (key == m_strCategoryKey)
        return;
    m_strCategoryKey = key;
    m_pCategory->SetCategoryKey(key);
    m_pCategory->ReloadCategorySchema();
    m_pCategory->LoadCategory(false, false);
}

// ---- rows ----

int CMSServerListBase::PageBarWidth() const
{
    // 132 is what DrawExpandedContent takes off the row width: 84 left of the table and 48 right
    // of it. A page 732 wide gives 600.
    return (m_pPage ? m_pPage->width() : width()) - 132;
}

void CMSServerListBase::SlotToggleExpList(QModelIndex index)
{
    ToggleCmsRowExpanded(m_pModel, m_pListView, index);
}

void CMSServerListBase::SlotUpdateServerTable(QModelIndex index, LIST_DELEGATE_TRACKED_BUTTONS btn)
{
    TurnCmsRelatedPage(m_pModel->itemFromIndex(index.sibling(index.row(), 0)), btn, fontMetrics());
}

// Closes the delegate's link round trip: the map collected while painting goes into the row, where
// editorEvent looks it up.
void CMSServerListBase::SlotUpdateHyperLinkTextData(QModelIndex index, QVariantMap map, int role)
{
    StoreCmsLinkMap(m_pModel, index, map, role);
}

void CMSServerListBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The delegate centres the page bar from a width stored in the rows, so a resize has to write
    // it anew.
    SetCmsPageBarWidth(m_pModel, PageBarWidth());
}

QModelIndexList CMSServerListBase::SelectedRows() const
{
    return SelectedCmsRows(m_pListView);
}

void CMSServerListBase::SetRecordFlags(int id, int flags)
{
    // The reply is shared with the next poll's reader and never changed: the first mark
    // takes a copy of it. The marked list no longer equals the reply, so the next poll's
    // reply is read again and the marks go when the server no longer reports them.
    if (m_shownReply) {
        m_markedList = *m_shownReply;
        m_shownReply.reset();
    }
    // Works on the private copy. A second mark before the next accepted reply finds m_shownReply
    // empty and changes the same copy, so earlier marks stay.
    SetCmsRecordFlags(m_markedList, id, flags);
}

// ---- commands ----

void CMSServerListBase::CommandDone(bool blSuccess, const Json::Value& reply, const char* failure)
{
    // Emitted first, on success and failure alike: it closes a box opened by OpenConfirm before an
    // error message comes up.
    emit SigWebapiBack();
    if (blSuccess) {
        LoadList();
        return;
    }
    ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "%s", failure);
    // A refused command would otherwise leave its rows marked busy and say nothing: tell
    // the operator and show the servers as they really are.
    ShowMsgBox(this, GetText(GetReplyErrorTextId(reply)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    LoadList();
}

// The box is closed by the next SigWebapiBack, whichever command that belongs to. onConfirm is
// copied into the connection, so the caller's function object need not outlive this call; with the
// list as context it no longer runs once the list is destroyed.
void CMSServerListBase::OpenConfirm(const QString& title, const QString& text, const QString& checkText,
                                    const std::function<void()>& onConfirm)
{
    auto* box = new SingleChkMsgBox(title, text, checkText);
    connect(box, &SingleChkMsgBox::SigConfirm, this, onConfirm);
    connect(this, &CMSServerListBase::SigWebapiBack, box, &QWidget::close);
    OpenDesktopWin(box, this);
}

void CMSServerListBase::SlotAddServer()
{
    auto* wizard = new CMSAddWizard(m_nSlaveMode, ListData());
    connect(wizard, &CMSAddWizard::SigSaveSuccess, this, &CMSServerListBase::SlotReloadData);
    OpenDesktopWin(wizard, this);
}

// Opens the first of the selected rows, also on a double click, whose index is not used. A row
// with a command running is refused.
void CMSServerListBase::SlotEdit()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty() || rows.first().data(CMS_ROLE_STATUS_FLAGS).toInt() > 0)
        return;
    auto* win = new CMSEditWin(m_nSlaveMode, ListData(), rows.first().data(CMS_ROLE_ID).toInt(),
                               rows.first().data(CMS_ROLE_NAME).toString());
    connect(win, &CMSEditWin::SigSaveSuccess, this, &CMSServerListBase::SlotReloadData);
    OpenDesktopWin(win, this);
}

void CMSServerListBase::SlotAddBatch()
{
    auto* win = new CMSAddBatchWin(m_nSlaveMode, ListData());
    m_pBatchWin = win;
    // Adding, editing and batch adding all lead to SlotReloadData on success, so the change shows
    // without waiting for the timer.
    connect(win, &CMSAddBatchWin::SigSaveSuccess, this, &CMSServerListBase::SlotReloadData);
    OpenDesktopWin(win, this);
}
