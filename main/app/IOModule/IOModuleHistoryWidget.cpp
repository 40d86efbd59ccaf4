/*
 * Shows I/O module port events in a paged list, narrowed by the selected category entry and by a
 * committed filter. The widget is the category control's delegate: MakeFilterParam builds the
 * request parameters from the key, the page and the filter, and SlotHistoryLoad turns the store's
 * records into model rows. m_strKey is the shared state behind parameters, counts, sort order and
 * ticks, so a change of it has to reach both the ticks and the category control. SigMask goes out
 * before a load and SigUnmask after it. Clearing and downloading reuse the list's own parameters,
 * so they act on what the filter and the selection describe.
 */
#include "main/app/IOModule/IOModuleHistoryWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/IOModule/IOModuleHistoryDelegate.h"
#include "main/app/IOModule/IOModuleHistoryFilter.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kApi = "ULVO.Tarnwatch.IOModule";
// The index ties three tables together: kKeys[i], m_pTicks[i] and tickTexts[i] in BuildToolBar
// describe the same grouping. For example, index 1 is "iomodule_name" with the module tick.
// Reordering one table alone would make a tick load another grouping.
const char* const kKeys[] = {"date", "iomodule_name", "server"};
constexpr int kFilterOffset = 200;

QString Text(const char* key)
{
    return TranslateTextKey(key);
}
} // namespace

// The build order matters. BuildToolBar comes first because BuildList hands its buttons to the
// context menu, and the list view must exist before its viewport is connected below. The starting
// key "date" agrees with the tick that BuildToolBar checks.
IOModuleHistoryWidget::IOModuleHistoryWidget(QWidget* parent) : QWidget(parent), m_strKey(QStringLiteral("date"))
{
    m_store.reset(new UlvoWebApiStore);
    m_store->SetApi(QLatin1String(kApi), QStringLiteral("EnumLog"), 1);
    Json::Value defaults(Json::objectValue);
    defaults["hbId"] = 0;
    defaults["evtSrcType"] = 1;
    defaults["start"] = 0;
    // The page size sent here must equal the one given to m_pPage in BuildList, so both use the
    // same constant.
    defaults["limit"] = kIOModuleHistoryPageSize;
    m_store->SetParams(defaults);
    m_store->SetKeys(QStringLiteral("logs"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames({"id", "iomodule_id", "iomodule_name", "port_idx", "port_name", "port_type",
                                    "active_time", "type", "timestamp", "hbId", "recCntTmstmp", "snapshot_medium",
                                    "pairedCamHbId", "pairedCamId", "pairedCamIdOnRec"});
    // The total is not taken from the reply. SlotHistoryLoad gives the page the selected category
    // entry's count instead.
    m_store->SetTotalFromReply(false);
    m_store->SetFlag(false);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &IOModuleHistoryWidget::SlotBeforeLoad);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &IOModuleHistoryWidget::SlotHistoryLoad);

    BuildToolBar();
    m_pConditionBar = new UlvoConditionBar(this);
    SetLayoutLeftMargin(m_pConditionBar, 12);
    m_pConditionBar->hide();
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this,
            &IOModuleHistoryWidget::SlotClearCondition);
    BuildList();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    layout->addWidget(m_pConditionBar);
    layout->addWidget(m_pCategory, 1);

    if (TaskQueueMgr* queue = TaskQueueMgr::Instance()) {
        // A server update reloads the list, while a date change only repaints the rows and sends
        // no request.
        connect(queue, &TaskQueueMgr::SigUpdateHb, this, &IOModuleHistoryWidget::SlotRefresh);
        connect(queue, &TaskQueueMgr::SigDateChanged, m_pListView->viewport(), QOverload<>::of(&QWidget::update));
    }
    m_pushReload = new UlvoPushReload(this, 250, [this] { ReloadSelected(); });
    // The handler's result decides on the reload: true from ReadLogPush asks for the
    // ReloadSelected given above, false means the shown rows are already up to date.
    m_pushReload->FollowPush(WEBSOCKET_MSG_IOMOD_LOG_UPDATE,
                             [this](const Json::Value& data) { return ReadLogPush(data); });
    // Runs last because it reads the category control, the condition bar and the buttons, which
    // must all exist by now.
    SlotUpdateButtonStatus();
}

IOModuleHistoryWidget::~IOModuleHistoryWidget()
{
    // A clear request still under way is bound to a member function of this widget, so it is
    // aborted before the widget goes. An id of 0 means that none is running.
    if (m_nClearRequestId > 0)
        AbortReq(m_nClearRequestId);
    // The pointer is a QPointer and turns null by itself when the box has been destroyed, so a box
    // closed and deleted earlier is not deleted twice.
    if (m_pLastMessage)
        m_pLastMessage->deleteLater();
}

void IOModuleHistoryWidget::BuildToolBar()
{
    m_pToolBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pToolBar, 12);
    m_pClearMenu = new UlvoMenuButton(m_pToolBar);
    m_pDownloadMenu = new UlvoMenuButton(m_pToolBar);
    // The loop variable is a reference to the array slot. A plain pointer copy would leave
    // m_pButtons null for the menus, the connections and BuildList.
    for (QPushButton*& button : m_pButtons)
        button = new UlvoBaseButton(nullptr);
    m_pClearMenu->InitMenu({m_pButtons[BTN_CLEAR_CATEG], m_pButtons[BTN_CLEAR_ALL]});
    m_pDownloadMenu->InitMenu({m_pButtons[BTN_DOWNLOAD_CATEG], m_pButtons[BTN_DOWNLOAD_ALL]});
    m_pKeyMenu = new UlvoMenuButton(m_pToolBar);
    m_pKeyMenu->SetButtonType(1);
    m_pTickGroup = new QButtonGroup(this);
    // With an exclusive group, checking one tick unchecks the former one. SlotCategoryTypeChanged
    // and UpdateTicks both rely on this.
    m_pTickGroup->setExclusive(true);
    const char* tickTexts[] = {"event_date", "tq_common_common_iomodule", "tq_common_tarnwatch_server"};
    for (int i = 0; i < 3; ++i) {
        m_pTicks[i] = new UlvoTickButton(this);
        m_pTicks[i]->setCheckable(true);
        m_pTicks[i]->hide();
        m_pTicks[i]->setText(Text(tickTexts[i]));
        m_pTickGroup->addButton(m_pTicks[i]);
    }
    // Checked before the group's signal is connected below, so choosing the starting tick does not
    // trigger a category load while the list is not built yet.
    m_pTicks[0]->setChecked(true);
    m_pKeyMenu->InitMenu({m_pTicks[0], m_pTicks[1], m_pTicks[2]});
    m_pFilterButton = new UlvoFilterButton(m_pToolBar);
    m_pFilterButton->setText(Text("tq_common_common_search"));
    m_pToolBar->AddLeft(m_pClearMenu);
    m_pToolBar->AddLeft(m_pDownloadMenu);
    m_pToolBar->AddRight(m_pFilterButton);
    m_pToolBar->AddRight(m_pKeyMenu);
    m_pClearMenu->setText(Text("tq_log_log_clear"));
    m_pDownloadMenu->setText(Text("tq_log_log_save"));

    m_pFilter = new IOModuleHistoryFilter(this, m_pFilterButton);
    m_pFilter->SetPopupOffset(kFilterOffset);
    connect(m_pFilter, &IOModuleHistoryFilter::SigConditionChange, this, &IOModuleHistoryWidget::SlotUpdateCondition);
    connect(m_pFilter, &IOModuleHistoryFilter::SigClearCondition, this, &IOModuleHistoryWidget::SlotClearCondition);
    // Both clear buttons share one slot, which tells them apart by sender(). The two download
    // buttons work the same way.
    connect(m_pButtons[BTN_CLEAR_ALL], &QPushButton::clicked, this, &IOModuleHistoryWidget::SlotClear);
    connect(m_pButtons[BTN_CLEAR_CATEG], &QPushButton::clicked, this, &IOModuleHistoryWidget::SlotClear);
    connect(m_pButtons[BTN_DOWNLOAD_ALL], &QPushButton::clicked, this, &IOModuleHistoryWidget::SlotDownload);
    connect(m_pButtons[BTN_DOWNLOAD_CATEG], &QPushButton::clicked, this, &IOModuleHistoryWidget::SlotDownload);
    connect(m_pTickGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &IOModuleHistoryWidget::SlotCategoryTypeChanged);
}

void IOModuleHistoryWidget::BuildList()
{
    m_pCategory = new UlvoCategory(this);
    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pModel = new QStandardItemModel(this);
    m_pListView = new UlvoMultiSelectListView(m_pPage);
    m_pDelegate = new IOModuleHistoryDelegate(m_pListView);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    // Selection is remembered by event id and not by row, so SlotHistoryLoad can replace the rows
    // and still find the selected events again.
    m_pListView->SetSelectionKeyRole(IOMH_ROLE_ID);
    connect(m_pListView, &UlvoListView::SigPlay, this, &IOModuleHistoryWidget::SlotPlayRec);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &IOModuleHistoryWidget::SlotPlayRec);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    m_pPage->AddContentWidget(m_pListView);
    m_pPage->SetPageSize(kIOModuleHistoryPageSize);
    m_pPage->SetHintTextId(GetTextIdByKey(QStringLiteral("tq_common_no_item_category_tip")));
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &IOModuleHistoryWidget::SlotPageBtnClicked);
    m_pCategory->AddContentWidget(m_pPage);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    // Loads are started explicitly by this class, through LoadCategory and ReloadSelected.
    m_pCategory->SetManualStoreLoad(true);
    // The context menu entries are tied to the category buttons of the toolbar. They lead to the
    // same slots, where a sender other than the "all" button means the selected category.
    m_pCategory->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_delete")), SIGNAL(clicked()),
                                      m_pButtons[BTN_CLEAR_CATEG], m_pButtons[BTN_CLEAR_CATEG]);
    m_pCategory->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_log_log_save")), SIGNAL(clicked()),
                                      m_pButtons[BTN_DOWNLOAD_CATEG], m_pButtons[BTN_DOWNLOAD_CATEG]);
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &IOModuleHistoryWidget::SlotBeforeCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &IOModuleHistoryWidget::SlotCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigChangeCategory, this, &IOModuleHistoryWidget::SlotChangeCurrentCateg);
    connect(m_pCategory, &UlvoCategory::SigSetFilterSource, this, &IOModuleHistoryWidget::SlotSetFilterSource);
}

UlvoMsgWidget* IOModuleHistoryWidget::GetLastMessage() const
{
    return m_pLastMessage.data();
}

void IOModuleHistoryWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the widget is hidden and shown, but the setup and the first
    // category load below must run once. The same flag lets ReadLogPush ignore pushes until then.
    if (m_blShown)
        return;
    m_blShown = true;
    m_blConditionPending = false;
    // A host that manages several servers starts at the server level. The key must change before
    // SetCategoryKey and LoadCategory below, and the ticks follow so that only the server one is
    // visible.
    if (IsCmsHostMode()) {
        m_strKey = QStringLiteral("server");
        m_pCategory->SetLevelMode(1);
        m_pCategory->SetFirstLevel(true);
        UpdateTicks();
    }
    m_pCategory->SetCountMethod(QStringLiteral("LogCountByCategory"));
    m_pCategory->SetCategoryKey(m_strKey);
    m_pCategory->LoadCategory(false, false);
}

// Creates a new callback object on each call and keeps no pointer to it. Its signal leads to
// SlotHistoryLoadCallback, which takes the mask off.
UlvoWebApiStoreCallback* IOModuleHistoryWidget::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &IOModuleHistoryWidget::SlotHistoryLoadCallback);
    return callback;
}

// Reads the current key and page at the time of the call. Code that wants the first page must
// therefore set page 0 before it reloads. A null entry adds no narrowing by day, module or server,
// which is how SlotClear and SlotDownload ask for everything under the filter.
Json::Value IOModuleHistoryWidget::MakeFilterParam(const Json::Value& selectedEntry)
{
    return MakeIOModuleHistoryParams(m_pFilter->GetCommittedParams(), m_strKey.toStdString(), m_pPage->GetCurrentPage(),
                                     selectedEntry);
}

Json::Value IOModuleHistoryWidget::GetCategorySchema()
{
    return IOModuleHistoryCountSchema(m_strKey.toStdString());
}

// Returns the default category counts, not filter conditions. The conditions come from m_pFilter
// through MakeFilterParam.
Json::Value IOModuleHistoryWidget::GetDefaultFilter()
{
    return IOModuleHistoryDefaultCounts();
}

// The order is chosen by the key held at the time of the call, so a function obtained for "date"
// does not follow a later switch to "iomodule_name".
std::function<bool(const std::string&, const std::string&)> IOModuleHistoryWidget::GetEntrySortFunc()
{
    return IOModuleHistoryEntrySortFunc(m_strKey.toStdString());
}

void IOModuleHistoryWidget::ReloadSelected()
{
    m_pCategory->ReloadSelected(false);
}

void IOModuleHistoryWidget::SilentRefresh()
{
    // The isHidden test asks whether the bar was explicitly hidden. It stays false for a shown bar
    // even while the whole widget is out of sight, which isVisible would not tell.
    if (!m_pConditionBar->isHidden())
        m_pConditionBar->SetResultCount(m_pCategory->GetFirstEntryCount());
    m_pCategory->ReloadSelected(true);
}

void IOModuleHistoryWidget::SlotRefresh()
{
    ReloadSelected();
}

int IOModuleHistoryWidget::SelectedCount() const
{
    // Gives -1 when the entry has no usable count. Callers test for "count < 1" or "count > 0", so
    // an unknown count is handled like an empty category.
    return GetJsonIntInRange(m_pCategory->GetSelectedEntryJson(), "count", -1);
}

void IOModuleHistoryWidget::UpdateTicks()
{
    // Without the blocker, checking a tick here would emit buttonToggled and
    // SlotCategoryTypeChanged would start another category load in the middle of the key change.
    const QSignalBlocker quiet(m_pTickGroup);
    const bool server = m_strKey == QLatin1String("server");
    m_pTicks[2]->setVisible(server);
    m_pTicks[0]->setVisible(!server);
    m_pTicks[1]->setVisible(!server);
    // Unchecking the current tick has no effect in an exclusive group. The change comes from
    // checking the matching one: going from "date" to "server", tick 2 is checked and the group
    // then unchecks tick 0.
    for (int i = 0; i < 3; ++i)
        m_pTicks[i]->setChecked(m_strKey == QLatin1String(kKeys[i]));
    m_pKeyMenu->UpdateSeparators();
}

void IOModuleHistoryWidget::SlotBeforeCategoryLoad()
{
    emit SigMask();
}

void IOModuleHistoryWidget::SlotCategoryLoad()
{
    m_pConditionBar->SetResultCount(m_pCategory->GetFirstEntryCount());
    // New counts (or another category key) change what can be cleared and downloaded.
    SlotUpdateButtonStatus();
    // A category without entries loads no page: the mask goes with the counts.
    if (m_pCategory->GetFirstEntryCount() <= 0)
        emit SigUnmask();
}

// Going to the server level groups by server. Leaving it always restarts with days, whichever
// grouping was used before, and only then is the key handed to the category control here.
void IOModuleHistoryWidget::SlotChangeCurrentCateg(bool blToServerLevel)
{
    m_strKey = blToServerLevel ? QStringLiteral("server") : QStringLiteral("date");
    if (!blToServerLevel)
        m_pCategory->SetCategoryKey(m_strKey);
    UpdateTicks();
}

void IOModuleHistoryWidget::SlotSetFilterSource(QVariant source)
{
    m_pFilter->SetFilterSource(source);
}

void IOModuleHistoryWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    emit SigMask();
}

// Ignores the success flag, so the mask is lifted after a failed load as well and the page does
// not stay blocked.
void IOModuleHistoryWidget::SlotHistoryLoadCallback(RecordPtrList, bool)
{
    emit SigUnmask();
}

// Replaces all rows with the loaded page and then brings the page count, the hint, the condition
// bar and the buttons in line with the new counts.
void IOModuleHistoryWidget::SlotHistoryLoad(const UlvoWebApiStore*, const RecordPtrList& records)
{
    // Remembered because SetTotalCount below may move the current page down when there are fewer
    // entries than before. The last step compares the two.
    const int page = m_pPage->GetCurrentPage();
    // Must come before removeRows, which drops the selected rows. RestoreSelection must wait until
    // the new rows are in the model.
    m_pListView->SaveSelection();
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    // On only for one concrete day. The entry "-1" and a missing entry, which defaults to "-1",
    // turn it off, and so do the module and server keys.
    m_pDelegate->SetTimeOnly(m_strKey == QLatin1String("date") && GetJsonString(entry, "entry", "-1") != "-1");
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const RecordPtr& record : records) {
        auto* item = new QStandardItem;
        FillIOModuleHistoryItem(item, record->data);
        m_pModel->appendRow(item);
    }
    DecodeNotedRowPictures(m_pModel);
    m_pListView->RestoreSelection();
    const int count = SelectedCount();
    m_pPage->SetTotalCount(count);
    m_pPage->ShowHint(count < 1);
    // The bar of a newly committed filter is brought up here and not in SlotUpdateCondition, so it
    // appears together with the filtered rows and their count. It stays hidden when the filter
    // yields no condition buttons.
    if (m_blConditionPending) {
        m_pConditionBar->show();
        m_pFilter->UpdateConditionBar(m_pConditionBar);
        m_pConditionBar->SetResultCount(m_pCategory->GetFirstEntryCount());
        m_pConditionBar->setVisible(!m_pConditionBar->GetConditionButtons().isEmpty());
        m_blConditionPending = false;
    }
    // Comes after the bar is settled, because the button texts depend on whether the bar is
    // hidden.
    SlotUpdateButtonStatus();
    // The rows just loaded belong to a page that no longer exists. For example, if page 3 was
    // requested and only pages 0 to 2 remain, the page now reads 2 and is loaded again. The second
    // pass finds equal numbers and stops.
    if (m_pPage->GetCurrentPage() < page)
        ReloadSelected();
}

void IOModuleHistoryWidget::SlotPageBtnClicked(PAGEBAR_BUTTON button)
{
    if (int(button) == 4)
        m_pPage->SetCurrentPage(0);
    ReloadSelected();
}

void IOModuleHistoryWidget::SlotCategoryTypeChanged(QAbstractButton* button, bool checked)
{
    // One switch emits this signal twice, for the tick being unchecked and for the one being
    // checked. Only the second starts a load.
    if (!checked)
        return;
    for (int i = 0; i < 3; ++i)
        if (button == m_pTicks[i])
            m_strKey = QLatin1String(kKeys[i]);
    m_pCategory->SetCategoryKey(m_strKey);
    m_pCategory->LoadCategory(false, false);
}

// Commits nothing itself: the filter already holds its new parameters. The page goes back to the
// first, since the old page number may lie beyond the filtered result.
void IOModuleHistoryWidget::SlotUpdateCondition()
{
    m_blConditionPending = true;
    m_pPage->SetCurrentPage(0);
    // In host mode the move to the second level replaces the reload below.
    if (IsCmsHostMode()) {
        m_pCategory->SlotChangeToSecondLevel(-1, false);
        return;
    }
    ReloadSelected();
}

void IOModuleHistoryWidget::SlotClearCondition()
{
    // Closing the bar always clears. The filter's own clear signal counts only while the bar is
    // shown, as otherwise no condition is in effect and a reload would be wasted.
    if (sender() != m_pConditionBar && m_pConditionBar->isHidden())
        return;
    m_pConditionBar->hide();
    m_pConditionBar->Clear();
    // The reset filter has to be committed and its parameters computed again before the reload,
    // because MakeFilterParam reads the committed ones.
    m_pFilter->ResetToDefault();
    m_pFilter->Commit();
    m_pFilter->RecomputeCommittedParams();
    m_pPage->SetCurrentPage(0);
    if (IsCmsHostMode()) {
        m_pCategory->SlotBackFirstLevel();
        // No filtered load is awaited after the return to the first level. A flag left set would
        // make the next load bring the bar up again.
        m_blConditionPending = false;
        return;
    }
    ReloadSelected();
}

void IOModuleHistoryWidget::SlotUpdateButtonStatus()
{
    const int count = SelectedCount();
    const bool server = m_strKey == QLatin1String("server");
    // At the server level the actions on the whole history are off whatever the count is. The
    // category actions and both menus need at least one entry in the selected category.
    m_pButtons[BTN_CLEAR_ALL]->setEnabled(!server);
    m_pButtons[BTN_DOWNLOAD_ALL]->setEnabled(!server);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pButtons[BTN_CLEAR_CATEG]), static_cast<QWidget*>(m_pButtons[BTN_DOWNLOAD_CATEG]),
          static_cast<QWidget*>(m_pClearMenu), static_cast<QWidget*>(m_pDownloadMenu)})
        w->setEnabled(count > 0);
    const bool filtered = !m_pConditionBar->isHidden();
    m_pButtons[BTN_CLEAR_ALL]->setText(Text(filtered ? "tq_log_clear_filtered" : "tq_log_clear_all"));
    m_pButtons[BTN_CLEAR_CATEG]->setText(Text(filtered ? "tq_log_clear_filtered_category" : "tq_log_clear_category"));
    m_pButtons[BTN_DOWNLOAD_ALL]->setText(Text(filtered ? "tq_log_download_filtered" : "tq_log_download_all"));
    m_pButtons[BTN_DOWNLOAD_CATEG]->setText(
        Text(filtered ? "tq_log_download_filtered_category" : "tq_log_download_category"));
}

void IOModuleHistoryWidget::SlotClear()
{
    const bool all = sender() == m_pButtons[BTN_CLEAR_ALL];
    const int count = all ? m_pCategory->GetFirstEntryCount() : SelectedCount();
    // A null entry stands for the whole history under the current filter. The count shown in the
    // question comes from the matching place: the first entry for all, the selected entry for a
    // category.
    const Json::Value entry = all ? Json::Value() : m_pCategory->GetSelectedEntryJson();
    const Json::Value params = MakeFilterParam(entry);
    const bool filtered = !m_pConditionBar->isHidden();
    const char* key = all ? (filtered ? "tq_log_cfm_filtered_log_clear" : "tq_log_cfm_all_log_clear")
                          : (filtered ? "tq_log_cfm_categ_filtered_log_clear" : "tq_log_cfm_categ_log_clear");
    // Puts the number of entries into the question, for instance 120 in place of "{0}".
    const QString text = Text(key).replace(QLatin1String("{0}"), QString::number(count));
    m_pLastMessage = ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (!m_pLastMessage)
        return;
    // The parameters travel with the box. If the selection, page or filter changes while the
    // question is open, the answer still applies to what was asked.
    m_pLastMessage->SetUserData(ToQVariant(params));
    connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, &IOModuleHistoryWidget::SlotDoClear);
}

void IOModuleHistoryWidget::SlotDoClear()
{
    // Works only as a slot of the message box, which holds the parameters. Called directly,
    // sender() is null and nothing is cleared.
    auto* box = qobject_cast<UlvoMsgWidget*>(sender());
    if (!box)
        return;
    const Json::Value params = FromQVariant(box->GetUserData());
    // At most one clear request is tracked, so an earlier one is aborted before its id is
    // overwritten.
    if (m_nClearRequestId > 0)
        AbortReq(m_nClearRequestId);
    m_nClearRequestId = SendWebApi(QLatin1String(kApi), QStringLiteral("ClearLog"), 1, 0, params,
                                   MakeCustomCallback(this, &IOModuleHistoryWidget::ClearDone));
}

void IOModuleHistoryWidget::ClearDone(bool ok, const Json::Value& reply)
{
    // Reset on success and on failure, so that neither the destructor nor the next clear aborts a
    // request that has finished.
    m_nClearRequestId = 0;
    if (ok) {
        ReloadSelected();
        return;
    }
    m_pLastMessage = ShowMsgBox(this, GetErrorMsg(reply), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void IOModuleHistoryWidget::SlotDownload()
{
    const bool all = sender() == m_pButtons[BTN_DOWNLOAD_ALL];
    Json::Value params = MakeFilterParam(all ? Json::Value() : m_pCategory->GetSelectedEntryJson());
    // The report takes the list's parameters plus the server's UTC offset and the login language,
    // since the file is to carry times and texts of its own.
    params["timezoneOffset"] = GetUtcOffsetMinutes(GetServerClockNow(), true);
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    params["lang"] = settings->LoginLang.toStdString();
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_IOMODULE;
    task.FileName = QStringLiteral("tarn_iomodulelog.html");
    task.JsonParams = params;
    task.HbId = 0;
    if (FileDownloadMgr* manager = FileDownloadMgr::Instance())
        manager->InsertTask(task);
}

// Serves both the play signal and a double click. It takes the view's current row instead of an
// argument, so either signal can be connected.
void IOModuleHistoryWidget::SlotPlayRec()
{
    const QModelIndex row = m_pListView->currentIndex();
    // Only a port with a paired camera has a recording to play.
    if (!row.isValid() || !IOModuleHistoryDelegate::HasPairedCamera(row))
        return;
    const int start = row.data(IOMH_ROLE_TIMESTAMP).toInt();
    auto* launcher = new DoorLogPlayLauncher(0, this);
    // The range runs from the event's timestamp for as long as the port was active: a timestamp of
    // 1000 with an active time of 30 plays from 1000 to 1030.
    launcher->Launch(this, row.data(IOMH_ROLE_PAIRED_CAM_HB_ID).toInt(),
                     row.data(IOMH_ROLE_PAIRED_CAM_ID_ON_REC).toInt(), start,
                     start + row.data(IOMH_ROLE_ACTIVE_TIME).toInt());
    launcher->deleteLater();
}

bool IOModuleHistoryWidget::ReadLogPush(const Json::Value& data)
{
    if (!m_blShown)
        return false;
    // The conditional expression yields a value, not a reference into data, and the const
    // reference keeps that value alive to the end of the function. A missing "iomodLog" is null
    // and fails the array test below.
    const Json::Value& pushed = data.isObject() ? data["iomodLog"] : Json::Value();
    if (!pushed.isArray())
        return false;
    const Json::Value params = MakeFilterParam(m_pCategory->GetSelectedEntryJson());
    // Shown rows change at once; a reload the pushes call for runs once per window.
    return ApplyIOModuleHistoryPush(m_pModel, pushed, params, m_strKey.toStdString());
}
