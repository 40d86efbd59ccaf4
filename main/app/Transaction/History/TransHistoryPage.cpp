/*
 * Builds the transaction history page and keeps its category tree, paged list, filter and
 * condition bar in step around one web API store. Requests take their parameters from
 * MakeFilterParam, which joins the filter's committed values with the grouping level, the selected
 * entry and the current page. The answer reaches SlotUpdateEnumData, which fills the model again
 * while holding the scroll position and the remembered transaction, then chooses between the list
 * and the empty hint. Pushes, page clicks and filter changes lead back to a reload of the selected
 * entry. The level key held by the category is shared state: it decides the schema, the sorting,
 * the visible ticks and how a push is judged, so it has to change before a reload.
 */
#include "main/app/Transaction/History/TransHistoryPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryFilter.h"
#include "main/app/Transaction/History/TransHistoryRules.h"
#include "main/app/Transaction/TransRecord.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kHistApi = "ULVO.Tarnwatch.Transactions.Transaction";
// Indexed by the position of a button in m_pTicks, as are the captions in BuildButtons: position 2
// is "pos_device" here and the device caption there. Reordering one array means reordering the
// others.
const char* const kLevelKeys[] = {"server", "date", "pos_device", "trans_status"};
constexpr int kPushReloadMs = 250;

QString HistText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int HistTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}
} // namespace

TransHistoryPage::TransHistoryPage(QWidget* parent) : QWidget(parent)
{
    // Both builders come first, since the layout, the category page and the connections below use
    // the list, the bars and the filter they create.
    BuildList();
    BuildButtons();

    m_store.reset(new UlvoWebApiStore);
    m_store->SetApi(QLatin1String(kHistApi), QStringLiteral("Enum"), 1);
    Json::Value defaults(Json::objectValue);
    // Defaults for the first page, with the same page size the category page gets below; differing
    // sizes would make the page bar disagree with the rows loaded.
    defaults["start"] = 0;
    defaults["limit"] = int(kTransHistoryPageSize);
    m_store->SetParams(defaults);
    m_store->SetKeys(QStringLiteral("data"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames(TransRecordFieldNames());
    m_store->Init(m_store);

    m_pStack = new QStackedWidget(this);
    m_pCategory = new UlvoCategory(m_pStack);
    // A central host starts one level higher, with its list of servers; any other host starts with
    // the dates of its own transactions.
    const bool central = IsCmsHostMode();
    m_pCategory->SetLevelMode(central ? 1 : 0);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetManualStoreLoad(true);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    if (central) {
        m_pCategory->SetCategoryKey(QStringLiteral("server"));
        m_pCategory->SetFirstLevel(true);
    } else {
        m_pCategory->SetCategoryKey(QStringLiteral("date"));
    }
    m_pCategory->SetDelegate(this);
    m_pCategory->SetEntryTextIds({{QStringLiteral("trans_status"),
                                   {{"-1", HistTextId("tq_common_categ_all_status")},
                                    {"1", HistTextId("transactions_transactions_finished")},
                                    {"2", HistTextId("transactions_transactions_canceled")},
                                    {"3", HistTextId("transactions_transactions_incomplete")}}}});
    // Has to follow SetCategoryKey, because the visible ticks are derived from the level key.
    UpdateLevelTicks();

    m_pCategoryPage = new UlvoCategoryPage(m_pCategory, true, true);
    m_pCategoryPage->AddContentWidget(m_pListView);
    m_pCategoryPage->SetPageSize(kTransHistoryPageSize);
    m_pCategoryPage->SetPageBarVisible(true);
    m_pCategory->AddContentWidget(m_pCategoryPage);

    m_pHint = new UlvoHintPanel(m_pStack);
    m_pHint->SetHint(GetTextWithArgs(HistTextId("transactions_no_transaction_log_tip"), QStringLiteral("#TRANS_ADD"),
                                     QStringLiteral("#19A1FF")),
                     1);
    m_pHint->hide();
    m_pStack->addWidget(m_pCategory);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(m_pConditionBar);
    layout->addWidget(m_pStack, 1);

    ConnectActions();
    RefreshActionTexts();

    // The first lambda is the reload, the second tells whether the category or the store is still
    // loading. The push handler returns true just for pushes that matter to the selected entry
    // under the committed filter, so unrelated receipts cost no request.
    m_pushReload = new UlvoPushReload(
        this, kPushReloadMs, [this] { m_pCategory->ReloadSelected(false); },
        [this] { return m_pCategory->IsLoading() || m_store->IsLoading(); });
    m_pushReload->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce)
        ->FollowPush(WEBSOCKET_MSG_TRANSACTIONS_LOG_UPDATE, [this](const Json::Value& data) {
            return TransPushNeedsReload(data, MakeFilterParam(m_pCategory->GetSelectedEntryJson()),
                                        LevelKey() == "server");
        });
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, [this] { emit SigShowMask(true); });
    // Counts that load no list (a failed count, the server list of a central host) end the mask
    // here; a list load that follows masks again until its rows are in.
    connect(m_pCategory, &UlvoCategory::SigLoad, this, [this] {
        if (!m_store->IsLoading())
            emit SigShowMask(false);
    });
    connect(m_pCategory, &UlvoCategory::SigSetFilterSource, this, &TransHistoryPage::SlotSetFilterSource);
    connect(m_pCategory, &UlvoCategory::SigChangeCategory, this, &TransHistoryPage::SlotChangeCategLevel);
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPageBtnClicked, this, [this] { SlotRefreshPage(); });
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &TransHistoryPage::SlotUpdateEnumData);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &TransHistoryPage::SlotBeforeLoad);
    connect(m_pFilter, &TransHistoryFilter::SigConditionChange, this, [this] { OnFilterConditionChange(); });
    connect(m_pFilter, &TransHistoryFilter::SigClearCondition, this, &TransHistoryPage::SlotClearFilterResult);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &TransHistoryPage::SlotClearFilterResult);
    for (UlvoTickButton* tick : m_pTicks)
        connect(tick, &QPushButton::clicked, this, &TransHistoryPage::SlotChangeCurrentCateg);
    // Connected by name, so the slot is looked up at run time: renaming SlotUpdateMask or changing
    // its argument still compiles but leaves the mask dead. A page outside an application window
    // runs without a mask.
    if (UlvoAppWindow* window = GetParentAppWin(this))
        connect(this, SIGNAL(SigShowMask(bool)), window, SLOT(SlotUpdateMask(bool)));
    m_actionCallback.reset(new UlvoCustomCallback<TransHistoryPage>(this, &TransHistoryPage::ActionDone));
    SlotUpdateButtonStatus();
    // Loading starts last, when the connections are made, so that no load signal is missed and the
    // first mask is both raised and lowered.
    m_pCategory->LoadCategory(false, false);
}

TransHistoryPage::~TransHistoryPage()
{
    // The category calls back into this page as its delegate: it goes first.
    delete m_pCategory;
    // LevelKey, OnFilterConditionChange and SlotClearFilterResult test this pointer, so a late
    // call to one of them does not reach the deleted category. Deleting it by hand also takes it
    // out of its Qt parent, which therefore does not delete it again.
    m_pCategory = nullptr;
    // Deletion is left to the event loop, so a message that is still delivering one of its own
    // signals is not destroyed beneath it.
    if (m_pLastMessage)
        m_pLastMessage->deleteLater();
}

void TransHistoryPage::BuildList()
{
    m_pListView = new UlvoMultiSelectListView(this);
    m_pModel = new QStandardItemModel(this);
    m_pDelegate = new TransHistoryDelegate(this);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    // The selection is keyed by TRANS_ROLE_ID, whereas the remembered row and the scroll anchor
    // use TRANS_ROLE_TRANSACTION_ID; the two roles are not interchangeable here.
    m_pListView->SetSelectionKeyRole(TRANS_ROLE_ID);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &TransHistoryPage::SlotToggleExpList);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    // Needs setModel to have run: a view gets a new selection model with each model, and a
    // connection to an earlier one would no longer report changes.
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TransHistoryPage::SlotUpdateButtonStatus);
    connect(m_pListView, &UlvoListView::SigPlay, this, [this](QModelIndex index) { SlotOpenTransPlayer(index); });
    connect(m_pDelegate, &TransPlayListDelegate::SigMoreClicked, this, &TransHistoryPage::SlotOpenDetail);
    connect(m_pListView, &QAbstractItemView::clicked, this, &TransHistoryPage::SlotItemClicked);
}

void TransHistoryPage::BuildButtons()
{
    m_pButtonBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pButtonBar, 12);
    BuildActionMenus();

    m_pFilterButton = new UlvoFilterButton(m_pButtonBar);
    m_pFilterButton->setFixedWidth(200);
    m_pFilterButton->setText(HistText("tq_common_common_search"));
    m_pLevelMenu = new UlvoMenuButton(m_pButtonBar);
    const char* tickTexts[] = {"tq_common_tarnwatch_server", "event_date", "transactions_transactions_device",
                               "camera_conn_status"};
    for (int i = 0; i < 4; ++i) {
        m_pTicks[i] = new UlvoTickButton(this);
        m_pTicks[i]->setCheckable(true);
        m_pTicks[i]->hide();
        m_pTicks[i]->setText(HistText(tickTexts[i]));
    }
    m_pLevelMenu->InitMenu({m_pTicks[0], m_pTicks[1], m_pTicks[2], m_pTicks[3]});
    m_pLevelMenu->SetButtonType(1);
    m_pLevelMenu->setFixedWidth(50);
    // Server and date both start checked because the starting level is not known yet;
    // UpdateLevelTicks later shows the one that fits. setChecked emits no clicked signal, so
    // nothing is reloaded by this.
    m_pTicks[TICK_SERVER]->setChecked(true);
    m_pTicks[TICK_DATE]->setChecked(true);
    m_pTicks[TICK_SERVER]->setVisible(false);
    m_pButtonBar->AddRight(m_pFilterButton);
    m_pButtonBar->AddRight(m_pLevelMenu);

    // The filter takes its button in the constructor, so the button has to exist by now.
    m_pFilter = new TransHistoryFilter(this, m_pFilterButton);
    m_pConditionBar = new UlvoConditionBar(this);
    SetLayoutLeftMargin(m_pConditionBar, 12);
    m_pConditionBar->hide();
}

bool TransHistoryPage::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

UlvoMsgWidget* TransHistoryPage::GetLastMessage() const
{
    return m_pLastMessage.data();
}

std::string TransHistoryPage::LevelKey() const
{
    // Falls back to "date" while there is no category, before it is built and after the destructor
    // has cleared it.
    return m_pCategory ? m_pCategory->GetCategoryKey().toStdString() : std::string("date");
}

// ---- category ----

Json::Value TransHistoryPage::MakeFilterParam(const Json::Value& entry)
{
    // A different entry starts at its first page, while the same entry keeps its page. With page
    // index 2 open, a reload of the same id asks for index 2 again, but another id sets it to 0
    // first. A null entry changes neither the page nor the remembered id. The push checks call
    // this too, so it must stay cheap and give the same result when repeated.
    const QString id = QString::fromStdString(GetJsonString(entry, "id", "!"));
    if (id != m_strLastEntryId && !entry.isNull()) {
        m_pCategoryPage->SetCurrentPage(0);
        m_strLastEntryId = id;
    }
    // Takes the committed parameters, not the live entries, so half-typed conditions in the open
    // pop-up do not leak into page turns or push reloads.
    return MakeTransFilterParam(m_pFilter->GetCommittedParams(), LevelKey(), entry, m_pCategoryPage->GetCurrentPage());
}

Json::Value TransHistoryPage::GetCategorySchema()
{
    return TransCategorySchema(LevelKey());
}

Json::Value TransHistoryPage::GetDefaultFilter()
{
    return TransDefaultCategory();
}

std::function<bool(const std::string&, const std::string&)> TransHistoryPage::GetEntrySortFunc()
{
    return TransEntrySortFunc(LevelKey());
}

void TransHistoryPage::UpdateLevelTicks()
{
    // Nothing to show or hide until BuildButtons has created the ticks.
    if (!m_pTicks[0])
        return;
    // The server level offers just its own tick; below it, date, device and status can be chosen
    // and the server tick is hidden.
    const bool server = LevelKey() == "server";
    m_pTicks[TICK_SERVER]->setVisible(server);
    for (int tick = TICK_DATE; tick <= TICK_STATUS; ++tick)
        m_pTicks[tick]->setVisible(!server);
}

void TransHistoryPage::SlotChangeCurrentCateg()
{
    // The tick is found through sender(), so this works only when run by a tick's signal; a direct
    // call finds no tick and returns without a change.
    int chosen = -1;
    for (int tick = 0; tick < 4; ++tick)
        if (sender() == m_pTicks[tick])
            chosen = tick;
    if (chosen < 0)
        return;
    // The ticks are kept exclusive by hand. This also checks a tick again that was already on,
    // which the click itself has just switched off.
    for (int tick = 0; tick < 4; ++tick)
        m_pTicks[tick]->setChecked(tick == chosen);
    // The key goes first: GetCategorySchema, GetEntrySortFunc and MakeFilterParam all read it, and
    // a reload before the change would still group by the old level.
    m_pCategory->SetCategoryKey(QLatin1String(kLevelKeys[chosen]));
    m_pCategory->ReloadCategorySchema();
    m_pCategory->ReloadSelected(false);
    UpdateLevelTicks();
}

void TransHistoryPage::SlotChangeCategLevel(bool blToServerLevel)
{
    // A real click is needed, since setChecked would not emit clicked and SlotChangeCurrentCateg
    // would not run. It works on a hidden tick too, but not on a disabled one.
    m_pTicks[blToServerLevel ? TICK_SERVER : TICK_DATE]->click();
}

void TransHistoryPage::SlotSetFilterSource(QVariant key)
{
    m_pFilter->SetFilterSource(key);
}

// ---- loading ----

void TransHistoryPage::SlotRefreshPage()
{
    // The selected entry keeps its id here, so MakeFilterParam leaves the page number alone.
    m_pCategory->ReloadSelected(false);
}

void TransHistoryPage::SlotBeforeLoad(const UlvoWebApiStore*)
{
    // Balanced by the end of SlotUpdateEnumData, which lowers the mask once the rows are in.
    emit SigShowMask(true);
}

void TransHistoryPage::SlotUpdateEnumData(const UlvoWebApiStore* store, const RecordPtrList& records)
{
    // Another entry forgets the kept transaction; the same entry with new counts does not.
    Json::Value entry(Json::objectValue);
    // The level is part of the comparison, so switching the grouping counts as another entry even
    // if both entries carry the same id.
    entry["key"] = LevelKey();
    entry["entry"] = GetJsonString(m_pCategory->GetSelectedEntryJson(), "entry", "-1");
    entry["id"] = GetJsonString(m_pCategory->GetSelectedEntryJson(), "id", "");
    if (entry != m_lastEntry)
        m_nRememberedTrans = 0;
    m_lastEntry = entry;
    m_nLastTotal = store ? store->GetTotal() : 0;
    // Receipts pushed in above would move the rows under the pointer, and a click aimed at one
    // would play its neighbour: the row the operator looks at stays where it is.
    // At the top of page 1 they are news: the list shows them there (once the pointer has left
    // it), and making the kept transaction current does not scroll them away.
    UlvoListView::RowAnchor anchor = m_pListView->TakeRowAnchor(TRANS_ROLE_TRANSACTION_ID);
    // On a later page the rows coming in at the top are not new receipts but the ones pushed off
    // the page before: the first shown row holds still even at the top with the pointer away.
    if (m_pCategoryPage->GetCurrentPage() > 0)
        anchor.fromListTop = false;
    // Without an anchor from the list, the row at the top left of the viewport serves as one. Its
    // top may be negative: a row scrolled 20 pixels out of view gives -20 and returns to just that
    // offset.
    if (!anchor.key.isValid() && m_pCategoryPage->GetCurrentPage() > 0 && m_pModel->rowCount() > 0) {
        const QModelIndex first = m_pListView->indexAt(QPoint(1, 1));
        if (first.isValid()) {
            anchor.key = first.data(TRANS_ROLE_TRANSACTION_ID);
            anchor.top = m_pListView->visualRect(first).top();
        }
    }
    // The anchor had to be taken before this, as removing the rows invalidates their indexes and
    // positions.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // The full hint needs both no rows and a first entry that counts 0. With no rows but a first
    // entry of 37, the category stays so that another entry can be chosen, and a total of 0 shows
    // the hint inside the category page instead.
    if (!records.isEmpty() || m_pCategory->GetFirstEntryCount() != 0) {
        QStandardItem* current = nullptr;
        for (int row = 0; row < records.size(); ++row) {
            auto* item = new QStandardItem;
            FillTransactionItem(item, records[row]->data);
            m_pModel->setItem(row, 0, item);
            // Zero means that nothing is remembered, so it is not compared with the rows. The
            // first match wins.
            if (!current && m_nRememberedTrans != 0 &&
                item->data(TRANS_ROLE_TRANSACTION_ID).toInt() == m_nRememberedTrans)
                current = item;
        }
        DecodeNotedRowPictures(m_pModel);
        if (!current && m_pModel->rowCount() > 0)
            current = m_pModel->item(0);
        // The row made current is remembered even if it was only the fallback. If 512 was kept but
        // is gone and the first row is 530, then 530 is kept from now on and stays current when
        // newer rows arrive above it.
        if (current) {
            m_nRememberedTrans = current->data(TRANS_ROLE_TRANSACTION_ID).toInt();
            m_pListView->setCurrentIndex(current->index());
        } else {
            m_nRememberedTrans = 0;
        }
        // Comes after setCurrentIndex, which may scroll to the current row and would otherwise
        // undo the restored position.
        m_pListView->RestoreRowAnchor(anchor, TRANS_ROLE_TRANSACTION_ID);
        m_pCategoryPage->SetTotalCount(m_pCategory->GetSelectedCount());
        m_pCategoryPage->ShowHint(m_nLastTotal <= 0);
        m_pStack->setCurrentWidget(m_pCategory);
    } else {
        m_pStack->setCurrentWidget(m_pHint);
    }
    // Shown once per filter change; later page turns and push reloads leave the condition bar as
    // it is.
    if (m_blShowResult) {
        ShowFilterResult();
        m_blShowResult = false;
    }
    SlotUpdateButtonStatus();
    emit SigShowMask(false);
}

// ---- filter ----

void TransHistoryPage::OnFilterConditionChange()
{
    if (!m_pCategory)
        return;
    // A filter applies to one source, so from the server list the page moves down into the server
    // the filter committed, or 0 if the parameters hold no usable hbId. On the lower levels the
    // selected entry is just loaded again.
    if (LevelKey() == "server")
        m_pCategory->SlotChangeToSecondLevel(GetJsonIntInRange(m_pFilter->GetCommittedParams(), "hbId", 0), false);
    m_pCategory->ReloadSelected(false);
    UpdateLevelTicks();
    // The bar shows a result count, which is known only after the answer, so SlotUpdateEnumData
    // shows it then.
    m_blShowResult = true;
}

void TransHistoryPage::ShowFilterResult()
{
    m_pConditionBar->SetResultCount(m_pCategory->GetFirstEntryCount());
    m_pConditionBar->show();
    m_pFilter->UpdateConditionBar(m_pConditionBar);
    // A commit that leaves no condition, such as an OK with everything switched off, ends with the
    // bar hidden.
    if (m_pConditionBar->IsEmpty())
        m_pConditionBar->hide();
    RefreshActionTexts();
}

void TransHistoryPage::SlotClearFilterResult()
{
    if (!m_pCategory)
        return;
    m_pConditionBar->hide();
    m_pConditionBar->Clear();
    m_pFilter->ResetToDefault();
    // The reload below lists everything again: it must not ask with the conditions just
    // cleared, which would stay applied with no condition bar to say so.
    m_pFilter->CommitEntries();
    // A central host returns to its server list, undoing the step down made when the filter was
    // applied; elsewhere there is no higher level to return to.
    if (IsCmsHostMode())
        m_pCategory->SlotBackFirstLevel();
    else
        m_pCategory->ReloadSelected(false);
    RefreshActionTexts();
}

// ---- pushes ----

bool TransHistoryPage::IsTransactionRelevant(const Json::Value& record)
{
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which takes a single argument.
    return ::IsTransactionRelevant(record, MakeFilterParam(m_pCategory->GetSelectedEntryJson()),
                                   LevelKey() == "server");
}

int TransHistoryPage::GetPushReloads() const
{
    return m_pushReload->Runs();
}

// ---- rows ----

void TransHistoryPage::SlotItemClicked(QModelIndex index)
{
    // Keeps the clicked transaction current over the next reload, as long as the entry stays the
    // same and the row is still on the page.
    m_nRememberedTrans = index.data(TRANS_ROLE_TRANSACTION_ID).toInt();
}

void TransHistoryPage::SlotToggleExpList(QModelIndex index)
{
    QStandardItem* item = m_pModel->item(index.row(), 0);
    if (!item)
        return;
    // An item that carries no flag yet reads as false, so its first toggle expands it.
    item->setData(!item->data(TRANS_ROLE_EXPANDED).toBool(), TRANS_ROLE_EXPANDED);
    m_pListView->RefreshLayout();
}

void TransHistoryPage::SlotOpenTransPlayer(QModelIndex index)
{
    // Callers without a row pass an invalid index and get the first selected row, in the order the
    // selection model gives, which need not be the topmost. With nothing selected, no player is
    // opened.
    if (!index.isValid()) {
        const QModelIndexList rows = SelectedRows();
        index = rows.isEmpty() ? QModelIndex() : rows.first();
    }
    if (index.isValid())
        emit SigOpenPlayer(index);
}

void TransHistoryPage::SlotOpenDetail(const QModelIndex& index)
{
    if (index.isValid())
        emit SigOpenDetail(index);
}

QModelIndexList TransHistoryPage::SelectedRows() const
{
    // A view has no selection model before a model is set; that case counts as an empty selection.
    return m_pListView->selectionModel() ? m_pListView->selectionModel()->selectedRows(0) : QModelIndexList();
}
