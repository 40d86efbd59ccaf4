/*
 * Runs the decoder list window: it loads the decoders, groups them by status or model, and shows
 * the chosen group as rows. A load goes from the category through LoadLocalData to the controller.
 * Its answer is filtered into m_filtered and counted per entry, and the records of the selected
 * entry then pass through the store to SlotDataLoad, which builds the rows. Typing in the filter
 * repeats only the steps after the load. The silent flag decides whether a load masks the page,
 * and two pending flags hold the first mask until both the list and the time zone have been
 * answered.
 */
#include "main/app/Viewdeck/ViewdeckListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckListDelegate.h"
#include "main/app/Viewdeck/Data/ViewdeckListRules.h"
#include "main/app/Viewdeck/ViewdeckRows.h"
#include "main/app/Viewdeck/ViewdeckShortcutDelegates.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QEvent>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The decoders one server manages, with room to spare.
constexpr int kMaxViewdecks = 1000;
// This is both the target written into the hint's link and the value compared when a link is
// activated, so the two cannot differ.
const char* const kAddLink = "#VD_LIST_ADD";
// These two keys name the categories in the constructor's table and in ChangeCategory.
// OnEntrySelected hands the key on to the list rules, so a changed key must be changed there too.
const char* const kStatusKey = "vd_status";
const char* const kModelKey = "vd_model";

} // namespace

// The order of the steps matters. The shortcut delegates come first because the list's context
// menu uses one, the buttons come before the list view because its menu entries refer to them, and
// the loads start last, when their signals are connected.
ViewdeckListWidget::ViewdeckListWidget(const Json::Value& params)
    : UlvoAppWindow(APP_TYPE, params), UlvoLocalListPage(this, QLatin1String(kStatusKey))
{
    InitViewdeckResources();
    m_createDelegate.reset(new ViewdeckCreateDesktopShortcutDelegate(this));
    m_launchDelegate.reset(new ViewdeckLaunchDesktopShortcutDelegate(this));
    setMinimumSize(940, 515);
    SetIcon(GetAppIconPath(1, QStringLiteral("Viewdeck"), QString()));

    m_pController = new ViewdeckController(this, GetHbId());
    connect(m_pController, &ViewdeckController::SigLoadVdListDone, this, &ViewdeckListWidget::SlotLoadVdListDone);
    connect(m_pController, &ViewdeckController::SigLoadTimezoneDone, this, &ViewdeckListWidget::SlotLoadTimezoneDone);
    // Each failure handler clears its own pending flag before it calls OnLoadFailed, which lifts
    // the mask only when both flags are down.
    connect(m_pController, &ViewdeckController::SigLoadVdListFailed, this, [this](const Json::Value& reply) {
        m_blListPending = false;
        OnLoadFailed(reply, true);
    });
    connect(m_pController, &ViewdeckController::SigLoadTimezoneFailed, this, [this](const Json::Value& reply) {
        m_blTimezonePending = false;
        OnLoadFailed(reply, false);
    });
    // Decoder updates announced by the task queue refresh the list without a mask.
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateVD, this, &ViewdeckListWidget::SlotSilentRefresh);

    m_store.reset(new UlvoWebApiStore);
    m_store->SetApi(QStringLiteral("ULVO.Tarnwatch.Viewdeck"), QStringLiteral("Enum"), 1);
    // OnEntrySelected builds its local data with the same "vd" and "total" names, so both places
    // have to change together.
    m_store->SetKeys(QStringLiteral("vd"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames(VdRecordMembers());
    m_store->SetTotalFromReply(false);
    m_store->SetFlag(false);
    m_store->SetMaxRecords(kMaxViewdecks);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &ViewdeckListWidget::SlotDataLoad);

    BuildButtonBar();
    BuildListView();

    auto* body = new QWidget(GetContentWidget());
    // The entry "-1" stands for all decoders in both categories, and OnEntrySelected falls back to
    // it when a filter names no entry. The model category lists only its two fixed entries here.
    NewLocalCategory(
        body, {{QLatin1String(kStatusKey),
                {{"-1", ListTextId("tq_common_categ_all_status")},
                 {"0", ListTextId("camera_conn_status_normal")},
                 {"1", ListTextId("camera_conn_status_failed")},
                 {"2", ListTextId("camera_conn_status_disabled")},
                 {"3", ListTextId("tq_common_incompatible")},
                 {"4", ListTextId("camera_conn_status_others")}}},
               {QLatin1String(kModelKey),
                {{"-1", ListTextId("tq_common_categ_all_device")}, {"", ListTextId("camera_conn_status_others")}}}});
    m_pCategory->AddContextMenuAction(ListTextId("desktop_add_desktop_shortcut"), SLOT(SlotAddCategItemShortcut()),
                                      nullptr, m_createDelegate.get());
    m_createDelegate->SetCategory(m_pCategory);
    m_createDelegate->SetListView(m_pListView);
    m_launchDelegate->SetCategory(m_pCategory);
    m_launchDelegate->SetListView(m_pListView);
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &ViewdeckListWidget::SlotBeforeCategoryPageLoad);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &ViewdeckListWidget::SlotCategoryPageLoadDene);
    // These two signals carry the local data into the category: SlotFilterCateg sends the counts
    // per entry, and OnEntrySelected sends the records of one entry.
    connect(this, &ViewdeckListWidget::SigLocalDataCategoryReady, m_pCategory,
            &UlvoCategory::SlotLocalDataCategoryReady);
    connect(this, &ViewdeckListWidget::SigLocalDataRecordReady, m_pCategory, &UlvoCategory::SlotLocalDataRecordReady);

    NewCountedPage(m_pListView);
    m_pCategoryPage->SetCurrentPage(0);
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPageBtnClicked, this, &ViewdeckListWidget::SlotExplicitRefresh);

    m_pHint = new UlvoHintPanel(body);
    // The link is made from the marks themselves: "{0}" opens it and "{1}" closes it.
    m_pHint->SetHint(MakeHtmlLink(ListText("viewdeck_no_vd_tip"), QLatin1String(kAddLink)), 1);
    m_pHint->hide();
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString& url) {
        if (url == QLatin1String(kAddLink))
            SlotAddVd();
    });

    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pButtonBar);
    column->addWidget(m_pCategory, 1);
    // The hint shares the column with the category at equal stretch. SlotLoadVdListDone shows one
    // and hides the other, so the visible one fills the space.
    column->addWidget(m_pHint, 1);
    AddContentWidget(body);

    // The timer is only prepared here. SlotLoadVdListDone starts it while a decoder is being
    // configured and stops it otherwise.
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setInterval(kRefreshIntervalMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &ViewdeckListWidget::SlotSilentRefresh);

    // Needs the buttons, the list view and the category page to exist, since it sets texts on
    // them.
    Retranslate();
    SlotUpdateButtonStatus();
    // Both flags are raised before either load starts, so whichever ends first finds the other
    // still pending and leaves the mask up.
    m_blListPending = true;
    m_blTimezonePending = true;
    m_pCategory->LoadCategory(false, false);
    m_pController->LoadTimezone();
}

ViewdeckListWidget::~ViewdeckListWidget()
{
    m_pRefreshTimer->stop();
}

void ViewdeckListWidget::BuildButtonBar()
{
    NewButtonBar();
    m_pAdd = new UlvoShadowButton(m_pButtonBar);
    m_pDelete = new UlvoShadowButton(m_pButtonBar);
    m_pEdit = NewEntryMenu(m_pButtonBar, {&m_pEditSettings, &m_pEditLiveView});
    m_pEnableMenu = NewEntryMenu(m_pButtonBar, {&m_pEnable, &m_pDisable});
    m_pLockMenu = NewEntryMenu(m_pButtonBar, {&m_pLock, &m_pUnlock});
    m_pFilter = new UlvoFilterTextBar(m_pButtonBar);
    m_pGroupMenu = new UlvoMenuButton(m_pButtonBar);
    m_pGroupMenu->SetButtonType(1);
    m_pGroupMenu->setFixedWidth(50);
    m_pStatusTick = NewHiddenTick(this);
    m_pModelTick = NewHiddenTick(this);
    // Matches the status key given to the base class in the constructor, so the ticked entry and
    // the first grouping agree.
    m_pStatusTick->setChecked(true);
    m_pGroupMenu->InitMenu({m_pStatusTick, m_pModelTick});

    PlaceButtons({m_pAdd, m_pDelete, m_pEdit, m_pEnableMenu, m_pLockMenu}, {m_pGroupMenu, m_pFilter});

    // The mapper turns a click on one of the five command buttons into its command number, so a
    // single slot, SlotDoCmd, serves them. A new command needs a row in this table.
    m_pMapper = new QSignalMapper(this);
    const QList<QPair<QPushButton*, int>> commands = {{m_pDelete, VD_CMD_DELETE},
                                                      {m_pEnable, VD_CMD_ENABLE},
                                                      {m_pDisable, VD_CMD_DISABLE},
                                                      {m_pLock, VD_CMD_LOCK},
                                                      {m_pUnlock, VD_CMD_UNLOCK}};
    for (const auto& command : commands) {
        connect(command.first, &QPushButton::clicked, m_pMapper, QOverload<>::of(&QSignalMapper::map));
        m_pMapper->setMapping(command.first, command.second);
    }
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &ViewdeckListWidget::SlotDoCmd);
    connect(m_pAdd, &QPushButton::clicked, this, &ViewdeckListWidget::SlotAddVd);
    connect(m_pEditSettings, &QPushButton::clicked, this, &ViewdeckListWidget::SlotEditSettings);
    connect(m_pEditLiveView, &QPushButton::clicked, this, &ViewdeckListWidget::SlotEditLiveView);
    connect(m_pStatusTick, &QPushButton::clicked, this, &ViewdeckListWidget::SlotChangeCategVdStatus);
    connect(m_pModelTick, &QPushButton::clicked, this, &ViewdeckListWidget::SlotChangeCategVdModel);
    // Filtering works on the list the controller already holds, so typing does not start a load.
    connect(m_pFilter, &QLineEdit::textChanged, this, &ViewdeckListWidget::SlotFilterCateg);
}

void ViewdeckListWidget::BuildListView()
{
    m_pModel = new QStandardItemModel(this);
    m_pListView = new UlvoMultiSelectListView(this);
    m_pListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pListView->setResizeMode(QListView::Adjust);
    m_pDelegate = new ViewdeckListDelegate(m_pListView);
    // Has to come before the selection is connected below, because a view has no selection model
    // until it is given a model.
    SetUpListView(m_pDelegate, m_pModel, VD_ROLE_ID);
    m_pDelegate->CreateLoadingMovie(true);
    // SlotEditSettings checks the button state and the number of rows itself, so a double click on
    // a decoder that cannot be edited opens nothing.
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, [this] { SlotEditSettings(); });
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ViewdeckListWidget::SlotUpdateButtonStatus);
    // Each entry pairs a text key with the button it stands for, so SlotUpdateButtonStatus has no
    // separate menu state to keep.
    AddContextEntries({{"viewdeck_edit_vd", m_pEditSettings},
                       {"viewdeck_edit_liveview", m_pEditLiveView},
                       {"tq_common_common_enable", m_pEnable},
                       {"tq_common_common_disable", m_pDisable},
                       {"tq_common_common_delete", m_pDelete},
                       {"tq_common_common_lock", m_pLock},
                       {"tq_common_common_unlock", m_pUnlock},
                       {nullptr, nullptr}});
    m_pListView->AddContextMenuAction(ListTextId("desktop_add_desktop_shortcut"), SLOT(SlotAddListItemShortcut()),
                                      nullptr, m_createDelegate.get());
}

// Sets the texts that depend on the language in one place, so it can be run again on the finished
// window.
void ViewdeckListWidget::Retranslate()
{
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    m_pAdd->SetElidedText(ListText("tq_common_common_add"));
    m_pDelete->SetElidedText(ListText("tq_common_common_delete"));
    m_pEdit->SetElidedText(ListText("tq_common_common_edit"));
    m_pEnableMenu->SetElidedText(ListText("tq_common_common_enable"));
    m_pLockMenu->SetElidedText(ListText("tq_common_common_lock"));
    m_pStatusTick->SetElidedText(ListText("tq_common_status"));
    m_pModelTick->SetElidedText(ListText("tq_common_hb_model"));
    m_pEditSettings->setText(ListText("viewdeck_edit_vd"));
    m_pEditLiveView->setText(ListText("viewdeck_edit_liveview"));
    m_pEnable->setText(ListText("tq_common_common_enable"));
    m_pDisable->setText(ListText("tq_common_common_disable"));
    m_pLock->setText(ListText("tq_common_common_lock"));
    m_pUnlock->setText(ListText("tq_common_common_unlock"));
    m_pCategoryPage->Retranslate();
    m_pListView->RetranslateContextMenu();
    SetSearchPlaceholder(m_pFilter);
    UlvoAppWindow::Retranslate();
}

// A mouse press outside the filter field takes the focus away from it. Other events, and presses
// on the field itself, change nothing.
void ViewdeckListWidget::OnEvent(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !m_pFilter->hasFocus())
        return;
    if (!m_pFilter->underMouse())
        m_pFilter->clearFocus();
}

void ViewdeckListWidget::HandleLaunchParam(const Json::Value& param)
{
    m_launchDelegate->Launch(param);
}

// Looks a button up by a fixed name, where case matters. An unknown name gives null, so the caller
// has to check.
QPushButton* ViewdeckListWidget::GetButton(const QString& name) const
{
    const QList<QPair<const char*, QPushButton*>> buttons = {{"add", m_pAdd},
                                                             {"delete", m_pDelete},
                                                             {"edit", m_pEdit},
                                                             {"editSettings", m_pEditSettings},
                                                             {"editLiveView", m_pEditLiveView},
                                                             {"enableMenu", m_pEnableMenu},
                                                             {"enable", m_pEnable},
                                                             {"disable", m_pDisable},
                                                             {"lockMenu", m_pLockMenu},
                                                             {"lock", m_pLock},
                                                             {"unlock", m_pUnlock},
                                                             {"status", m_pStatusTick},
                                                             {"model", m_pModelTick}};
    for (const auto& button : buttons)
        if (name == QLatin1String(button.first))
            return button.second;
    return nullptr;
}

UlvoMsgWidget* ViewdeckListWidget::GetLastMessage() const
{
    return m_pLastMessage.data();
}

// ---- category over local data ----

Json::Value ViewdeckListWidget::GetCategorySchema()
{
    return VdCategorySchema();
}

Json::Value ViewdeckListWidget::GetDefaultFilter()
{
    return VdDefaultCounts();
}

std::function<bool(const std::string&, const std::string&)> ViewdeckListWidget::GetEntrySortFunc()
{
    // The lambda holds its own copy of the key, so it keeps sorting by the category it was made
    // for even if the page switches to another one.
    const QString category = m_strCategoryKey;
    return [category](const std::string& a, const std::string& b) {
        return VdEntryLess(category, QString::fromStdString(a), QString::fromStdString(b));
    };
}

// Only starts the load. The result arrives later through SigLoadVdListDone or SigLoadVdListFailed,
// both connected in the constructor.
void ViewdeckListWidget::LoadLocalData(const Json::Value&)
{
    m_pController->LoadVdList();
}

void ViewdeckListWidget::SlotLoadVdListDone()
{
    // The count is read when a load ends, not when the filter changes, so a filter text that
    // matches nothing does not bring up the hint for an empty list.
    const int count = m_pController->GetVdCount();
    m_pCategory->setVisible(count > 0);
    m_pHint->setVisible(count == 0);
    m_pGroupMenu->setEnabled(count > 0);
    // Starting a running timer begins its interval again, so the next refresh is timed from this
    // load.
    if (m_pController->HasConfiguring())
        m_pRefreshTimer->start();
    else
        m_pRefreshTimer->stop();
    SlotFilterCateg();
}

void ViewdeckListWidget::SlotFilterCateg()
{
    // The filtered list has to be ready before the signal below, because OnEntrySelected takes its
    // records from it.
    m_pController->FilterList(m_pFilter->text(), m_filtered);
    const Json::Value counts = VdCategoryCounts(m_filtered);
    m_pCategory->StoreSelectedKey();
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(counts)), JsonValuePtr(new Json::Value()));
}

// Cuts the records of one entry out of m_filtered. A filter with category "vd_status", entry "1"
// and count 3 selects the entry for failed decoders and reports a total of 3. Without a count the
// total is 0.
void ViewdeckListWidget::OnEntrySelected(const Json::Value& filter)
{
    const QString category = QString::fromStdString(GetJsonString(filter, "category", ""));
    const QString entry = QString::fromStdString(GetJsonString(filter, "entry", "-1"));
    Json::Value data(Json::objectValue);
    data["vd"] = VdRecordsOfEntry(m_filtered, category, entry);
    data["total"] = GetJsonIntInRange(filter, "count", 0);
    emit SigLocalDataRecordReady(JsonValuePtr(new Json::Value(data)), JsonValuePtr(new Json::Value(filter)));
    SlotUpdateButtonStatus();
}

// Replaces the rows with the records the store delivers. The model owns the items once they are
// appended, and removing the rows deletes them.
void ViewdeckListWidget::SlotDataLoad(const UlvoWebApiStore*, const RecordPtrList& records)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    // One insertion for all rows: the view lays itself out once, not once per decoder.
    QList<QStandardItem*> items;
    items.reserve(records.size());
    for (const auto& record : records) {
        auto* item = new QStandardItem;
        FillVdListItem(item, record->data);
        items << item;
    }
    m_pModel->invisibleRootItem()->appendRows(items);
    // The old rows are gone, so the selection saved by SlotSilentRefresh or SendCmd can only be
    // restored once the new ones are in the model.
    m_pListView->RestoreSelection();
    m_pCategoryPage->SetTotalCount(records.size());
    m_pCategoryPage->ShowHint(records.isEmpty());
    SlotUpdateButtonStatus();
}

// ---- loads and masks ----

void ViewdeckListWidget::SlotBeforeCategoryPageLoad()
{
    // A silent refresh runs in the background, so the operator can go on using the list.
    if (!m_blSilent)
        emit SigMask();
}

// Works as a pair with SlotLoadTimezoneDone: each clears its own flag and lifts the mask only if
// the other load has ended. If the list arrives first, the mask stays until the time zone is
// there.
void ViewdeckListWidget::SlotCategoryPageLoadDene()
{
    m_blListPending = false;
    if (!m_blTimezonePending)
        emit SigUnmask();
}

void ViewdeckListWidget::SlotLoadTimezoneDone()
{
    m_blTimezonePending = false;
    if (!m_blListPending)
        emit SigUnmask();
}

void ViewdeckListWidget::OnLoadFailed(const Json::Value& reply, bool ofList)
{
    // A failed background refresh stays quiet, and a running timer simply tries again at its next
    // tick. If the page is masked, the failure is handled in full, since the mask must still come
    // down.
    if (m_blSilent && !IsMasked())
        return;
    if (!m_blListPending && !m_blTimezonePending)
        emit SigUnmask();
    // While an earlier message is still held, a second failure adds no other box, as when the list
    // and the time zone fail together.
    if (m_pLastMessage)
        return;
    // The decoder list ended at the bytes a reply may hold is a list too long as much as one
    // refused for its rows, which the error box tells so already.
    if (ofList && IsRefusedLongReply(reply))
        ShowPageMessage(ListText("tq_common_common_list_too_long"), MSG_ICON_NONE, MSG_BUTTONS_OK);
    else
        m_pLastMessage = ShowErrorMsgBox(this, reply);
}

void ViewdeckListWidget::SlotExplicitRefresh()
{
    // Set before the reload, because SlotBeforeCategoryPageLoad reads the flag to decide on the
    // mask.
    m_blSilent = false;
    m_pCategory->ReloadSelected(false);
}

void ViewdeckListWidget::SlotSilentRefresh()
{
    // Saved first because the reload rebuilds the rows. Without it a timed refresh could cost the
    // operator the current selection.
    m_pListView->SaveSelection();
    m_blSilent = true;
    m_pCategory->ReloadSelected(false);
}

void ViewdeckListWidget::ClearFilter()
{
    // Clearing a filled field sends textChanged, which runs SlotFilterCateg. An empty field sends
    // nothing, so the list is left alone.
    m_pFilter->clear();
}

void ViewdeckListWidget::SlotChangeCategVdStatus()
{
    ChangeCategory(QLatin1String(kStatusKey));
}

void ViewdeckListWidget::SlotChangeCategVdModel()
{
    ChangeCategory(QLatin1String(kModelKey));
}

void ViewdeckListWidget::ChangeCategory(const QString& key)
{
    // The table ties each tick to its category key. When the key is not taken, the current
    // grouping stays and nothing is loaded.
    if (!TakeCategoryKey(key, {{m_pStatusTick, kStatusKey}, {m_pModelTick, kModelKey}}))
        return;
    // A new grouping has other entries, so the category is loaded as on the first start and not
    // just reloaded at the selected entry.
    m_pCategory->LoadCategory(false, false);
}
