/*
 * Shows alert events as a list that is filled from server replies and kept current by a timer.
 * Load builds a request from the filter and a row limit and gives it to the controller; the reply
 * returns through SlotEventLoadDone, which syncs the model, restores selection and scroll
 * position, and arms the timer for the next update. The view sits on a proxy, while the controller
 * works with source-model rows, so the actions map their indexes back first. Nothing is requested
 * until the controller's emap data is ready, and hiding the page stops the timer and aborts a
 * running update.
 */
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Liveview/AlertControl/AlertController.h"
#include "main/app/Liveview/AlertRows/AlertRows.h"
#include "main/app/Liveview/AlertRows/AlertTypeText.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryFilter.h"
#include "main/app/Recording/RecListDelegate.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"

#include <QItemSelectionModel>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kPageSize = 50;
const int kRefreshMs = 10000;
const int kFilterOffset = 200;
// This one equals Qt::DecorationRole; the roles below lie above Qt::UserRole (256) and belong to
// this page's rows.
const int kRoleThumbnail = 1;
const int kRoleTitle = 289;
const int kRoleReasonText = 290;
const int kRoleTimePattern = 291;
const int kRoleViewed = 292;
// Advanced privileges the buttons need.
const int kPrivPlay = 2;
const int kPrivDownload = 3;
const int kPrivLock = 4;
const int kPrivDelete = 5;

// Decides which servers get an entry of their own in the source filter. The entry for all servers
// does not go through this test.
bool IsOnline(int status)
{
    return status == 0 || status == 14;
}
} // namespace

LiveviewAlertHistoryWidget::LiveviewAlertHistoryWidget(QWidget* parent)
    : QWidget(parent), m_pController(new AlertController(this)), m_pRefreshTimer(new QTimer(this)),
      m_pModel(new QStandardItemModel(this)), m_pProxy(new UlvoGroupFilterModel(this))
{
    // Single shot, so updates cannot pile up behind a slow reply: SlotEventLoadDone arms the timer
    // again once a result has been handled.
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshMs);
    m_pModel->setColumnCount(1);
    // Qt widens a model when it is given a header item past its last column, so this makes a
    // second column. Retranslate dereferences this item and therefore has to run after this line.
    m_pModel->setHorizontalHeaderItem(1, new QStandardItem);
    m_pProxy->setSourceModel(m_pModel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new UlvoButtonBar(this);
    // Has to run before the filter and the context menu are set up below, as both are given
    // buttons created here.
    BuildButtonBar(bar);
    layout->addWidget(bar);

    m_pConditionBar = new UlvoConditionBar(this);
    m_pConditionBar->hide();
    layout->addWidget(m_pConditionBar);

    m_pCategoryPage = new UlvoCategoryPage(this, false, false);
    m_pCategoryPage->EnablePagelessLoad(true);
    m_pCategoryPage->SetHintTextId(2258);
    m_pListView = new UlvoListView(m_pCategoryPage);
    m_pListView->SetListDelegate(new RecListDelegate(m_pListView, 1));
    m_pListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // setModel gives the view a new selection model, so the selectionChanged connection further
    // down must come after it.
    m_pListView->setModel(m_pProxy);
    m_pCategoryPage->AddContentWidget(m_pListView);
    layout->addWidget(m_pCategoryPage, 1);

    m_pFilter = new LiveviewAlertHistoryFilter(this);
    m_pFilter->SetFilterButton(m_pFilterButton);
    m_pFilter->SetPopupOffset(kFilterOffset);
    // Done before SigFilterChanged is connected, so this first reset cannot start a load through
    // SlotFilteredLoad.
    m_pFilter->ResetToDefault();
    m_pFilter->hide();

    m_pListView->AddContextMenuItem(1599, m_pPlayButton);
    m_pListView->AddContextMenuItem(1590, m_pDownloadButton);
    m_pListView->AddContextMenuItem(3390, m_pDeleteSelected);
    m_pListView->AddContextMenuItem(3423, m_pLockItem);
    m_pListView->AddContextMenuItem(3458, m_pUnlockItem);

    connect(m_pController, &AlertController::SigMask, this, &LiveviewAlertHistoryWidget::SigMask);
    connect(m_pController, &AlertController::SigUnmask, this, &LiveviewAlertHistoryWidget::SigUnmask);
    connect(m_pController, &AlertController::SigEventLoad, this, &LiveviewAlertHistoryWidget::SlotEventLoadDone);
    // Connected after SlotEventLoadDone on purpose of order: Qt calls slots in the order they were
    // connected, so the model already holds the new rows when the page hears that the load is
    // done.
    connect(m_pController, &AlertController::SigEventLoad, m_pCategoryPage, &UlvoCategoryPage::SlotPagelessLoadDone);
    connect(m_pController, &AlertController::SigEmapDataReady, this,
            &LiveviewAlertHistoryWidget::SlotUpdateFilterSource);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &LiveviewAlertHistoryWidget::SlotLoadUpdate);
    // Only a mouse press records the selection. The selection changes SlotEventLoadDone makes
    // itself emit no pressed signal, so they do not overwrite the saved ids.
    connect(m_pListView, &QAbstractItemView::pressed, this, &LiveviewAlertHistoryWidget::SlotSaveCurrentSelection);
    connect(m_pListView, &UlvoListView::SigPlay, this, &LiveviewAlertHistoryWidget::SlotPlay);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &LiveviewAlertHistoryWidget::SlotPlay);
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPageBtnClicked, this,
            &LiveviewAlertHistoryWidget::SlotPageBtnClicked);
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPagelessLoad, this, &LiveviewAlertHistoryWidget::SlotPagelessLoad);
    connect(m_pConditionBar, &UlvoConditionBar::SigConditionBarClosed, this,
            &LiveviewAlertHistoryWidget::SlotClearCondition);
    connect(m_pFilter, &UlvoFilterWidget::SigFilterChanged, this, &LiveviewAlertHistoryWidget::SlotFilteredLoad);
    connect(m_pProxy, &UlvoGroupFilterModel::SigFilterInvalidated, this,
            &LiveviewAlertHistoryWidget::SlotCheckToShowEmptyStyle);
    connect(m_pProxy, &UlvoGroupFilterModel::SigFilterInvalidated, this,
            &LiveviewAlertHistoryWidget::SlotUpdateDeleteAllText);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LiveviewAlertHistoryWidget::SlotUpdateSelectionButtonStatus);
    // Both calls touch the buttons, filter, condition bar or list, so they come last, when all of
    // those exist.
    Retranslate();
    SlotUpdateSelectionButtonStatus();
}

// The timer and the controller are Qt children and still alive in this body; the base class
// destructor deletes them afterwards.
LiveviewAlertHistoryWidget::~LiveviewAlertHistoryWidget()
{
    m_pRefreshTimer->stop();
    m_pController->AbortUpdate();
}

// The argument must really be an UlvoButtonBar, because the cast is unchecked. The delete and lock
// entries are separate buttons inside the two menu buttons, and each entry has its own slot and
// its own enabled state.
void LiveviewAlertHistoryWidget::BuildButtonBar(QWidget* barWidget)
{
    auto* bar = static_cast<UlvoButtonBar*>(barWidget);
    m_pPlayButton = new UlvoShadowButton(bar);
    m_pDownloadButton = new UlvoShadowButton(bar);
    m_pDeleteButton = new UlvoMenuButton(bar);
    m_pDeleteSelected = new UlvoBaseButton(nullptr);
    m_pDeleteAll = new UlvoBaseButton(nullptr);
    m_pDeleteButton->InitMenu({m_pDeleteSelected, m_pDeleteAll});
    m_pLockButton = new UlvoMenuButton(bar);
    m_pLockItem = new UlvoBaseButton(nullptr);
    m_pUnlockItem = new UlvoBaseButton(nullptr);
    m_pLockButton->InitMenu({m_pLockItem, m_pUnlockItem});
    m_pFilterButton = new UlvoFilterButton(bar);
    bar->AddLeft(m_pPlayButton);
    bar->AddLeft(m_pDownloadButton);
    bar->AddLeft(m_pDeleteButton);
    bar->AddLeft(m_pLockButton);
    bar->AddRight(m_pFilterButton);
    connect(m_pPlayButton, &QAbstractButton::clicked, this, &LiveviewAlertHistoryWidget::SlotPlay);
    connect(m_pDownloadButton, &QAbstractButton::clicked, this, &LiveviewAlertHistoryWidget::SlotDownload);
    connect(m_pDeleteSelected, &QAbstractButton::clicked, this, &LiveviewAlertHistoryWidget::SlotConfirmDeleteSelected);
    connect(m_pDeleteAll, &QAbstractButton::clicked, this, &LiveviewAlertHistoryWidget::SlotConfirmDeleteAll);
    connect(m_pLockItem, &QAbstractButton::clicked, this, &LiveviewAlertHistoryWidget::SlotLock);
    connect(m_pUnlockItem, &QAbstractButton::clicked, this, &LiveviewAlertHistoryWidget::SlotUnlock);
}

// Turns one record into an item that the caller owns. FillAlertRow sets the common roles first,
// since the code below reads DevType, HasCamera and Reason back from the item. SyncAlertRows
// receives this function as the maker of its rows.
QStandardItem* LiveviewAlertHistoryWidget::MakeRow(const Json::Value& record)
{
    auto* item = new QStandardItem;
    FillAlertRow(item, record);
    const bool ofCamera = item->data(AlertRole::DevType).toInt() == 1;
    // The type tests come before each read: a record that is no object, or a snapshot that is no
    // string, counts as an event without a picture.
    const QByteArray snapshot = QByteArray::fromStdString(record.isObject() && record["snapshot_medium"].isString()
                                                              ? record["snapshot_medium"].asString()
                                                              : std::string());
    if (ofCamera || (item->data(AlertRole::HasCamera).toBool() && !snapshot.isEmpty())) {
        // Decoded at the thumbnail's size on the pool once the row is in the list.
        const QByteArray jpeg = QByteArray::fromBase64(snapshot);
        // An empty pixmap holds the thumbnail role until the real picture is decoded. The reader
        // below captures the bytes by value, so it can run after this function has returned.
        item->setData(QPixmap(), kRoleThumbnail);
        if (!jpeg.isEmpty())
            NoteRowServerPicture(item, kRoleThumbnail,
                                 [jpeg] { return ReadBoundedImage(jpeg, QSize(160, 120), "JPG"); });
    }
    if (!ofCamera && snapshot.isEmpty())
        item->setData(false, AlertRole::HasCamera); // nothing to play without a picture of it
    // The title is stored as a pattern with its placeholders unfilled. A camera event has %1 and
    // %2 with a translated word inside the brackets, and other events have %1 alone.
    item->setData(ofCamera ? QStringLiteral("%1 (%2 ") + GetText(3663) + QLatin1Char(')') : QStringLiteral("%1"),
                  kRoleTitle);
    item->setData(GetReasonTextFromRecord(item->data(AlertRole::Reason).toInt(), record, QStringLiteral(", ")),
                  kRoleReasonText);
    item->setData(QStringLiteral("%1"), kRoleTimePattern);
    item->setData(record.isObject() && record["blViewed"].isBool() && record["blViewed"].asBool(), kRoleViewed);
    return item;
}

// Requests the list with the current filter. blMask is passed on to the controller, and blLoadMore
// asks for one page more than the rows now held.
void LiveviewAlertHistoryWidget::Load(bool blMask, bool blLoadMore)
{
    // Returning here leaves m_blLoaded false, so SlotUpdateFilterSource can make the first load
    // once the emap data has arrived.
    if (!m_pController->IsEmapReady())
        return;
    m_blLoaded = true;
    Json::Value params = m_pFilter->GetFilterParam();
    // The timer and any running update are stopped before the new request, so that a periodic
    // update does not run alongside it.
    m_pRefreshTimer->stop();
    m_pController->AbortUpdate();
    const int rows = m_pModel->rowCount();
    // The limit counts from the start of the list, not from its end. With 0 rows and limit 50 it
    // stays 50; with 50 rows it stays 50 on a plain reload and becomes 100 on load more. If only
    // 80 rows came for a limit of 100, the next call asks for 130, leaving room for new events. It
    // starts at 50 and cannot fall to 0.
    m_nLimit = (m_nLimit > rows || blLoadMore) ? rows + kPageSize : rows;
    params["limit"] = m_nLimit;
    m_pController->Load(blMask, params);
}

// With the emap data already there the sources are rebuilt at once; otherwise SigEmapDataReady
// leads to the same slot later.
void LiveviewAlertHistoryWidget::SetLayout(const Json::Value& layout)
{
    m_pController->SetLayout(layout);
    if (m_pController->IsEmapReady())
        SlotUpdateFilterSource();
}

// Handles each load result, and also the reset of the page, which passes a null store and no
// records; a null store counts as a total of 0.
void LiveviewAlertHistoryWidget::SlotEventLoadDone(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    const int total = pStore ? pStore->GetTotal() : 0;
    // Remembered because setting the current index below can scroll the view; it is put back once
    // the selection is restored.
    const int scroll = m_pListView->verticalScrollBar()->value();
    m_pListView->setUpdatesEnabled(false);
    SyncAlertRows(m_pModel, Records, &LiveviewAlertHistoryWidget::MakeRow);
    // Runs after the sync, because the pictures to decode are those MakeRow noted on the rows it
    // made.
    DecodeNotedRowPictures(m_pModel);
    m_pListView->setUpdatesEnabled(true);

    if (!Records.isEmpty()) {
        QModelIndexList kept;
        // The saved ids are looked up in the proxy, so only rows that pass the filter are selected
        // again. With ids 7, 9 and 12 saved and 9 gone from the list, the rows of 7 and 12 are
        // selected and whichever comes first becomes current.
        if (!m_savedSelection.isEmpty()) {
            for (int row = 0; row < m_pProxy->rowCount(); ++row) {
                const QModelIndex index = m_pProxy->index(row, 0);
                if (m_savedSelection.contains(index.data(AlertRole::Id).toInt()))
                    kept.append(index);
            }
        }
        // Nothing to restore: the first visible row becomes the current one.
        if (kept.isEmpty()) {
            m_pListView->setCurrentIndex(m_pProxy->index(0, 0));
        } else {
            QItemSelectionModel* selection = m_pListView->selectionModel();
            m_pListView->setCurrentIndex(kept.first());
            // Setting the current index also selects that row. Clearing keeps the current index
            // and drops only the selection, after which each kept row is added without removing
            // the ones before it.
            selection->clearSelection();
            for (const QModelIndex& index : kept)
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    } else {
        // Without records no index is set here, so the buttons are updated directly instead of
        // waiting for a selection change.
        SlotUpdateSelectionButtonStatus();
    }
    m_pListView->verticalScrollBar()->setValue(scroll);

    m_pCategoryPage->SetTotalCount(total);
    m_pCategoryPage->ShowHint(m_pProxy->rowCount() == 0);
    SlotUpdateDeleteAllText();
    m_pConditionBar->SetResultCount(total);
    // The flag marks the result that follows a filter change. Results without it only update the
    // count, so a periodic refresh does not bring back a condition bar the user has closed.
    if (m_blFilterApplied) {
        m_pConditionBar->show();
        m_pFilter->UpdateConditionBar(m_pConditionBar);
        if (m_pFilter->GetAppliedConditions().isEmpty())
            m_pConditionBar->hide();
        m_blFilterApplied = false;
    }
    m_pRefreshTimer->start();
}

void LiveviewAlertHistoryWidget::SlotLoadUpdate()
{
    m_pController->LoadUpdate();
}

// The flag has to be set before Load, because SlotEventLoadDone reads it when the result arrives.
void LiveviewAlertHistoryWidget::SlotFilteredLoad()
{
    m_blFilterApplied = true;
    m_pFilter->Commit();
    m_pCategoryPage->SetCurrentPage(0);
    Load(true, false);
}

// Leaves m_blFilterApplied alone, so this load does not ask for the closed bar to be shown again.
void LiveviewAlertHistoryWidget::SlotClearCondition()
{
    m_pFilter->ResetToDefault();
    Load(true, false);
}

// Reacts to the refresh button only. Emptying the model and the saved ids makes this a fresh
// start: the limit falls back to one page, however far the list had grown, and the old selection
// is not restored.
void LiveviewAlertHistoryWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    if (Button != PAGEBAR_REFRESH)
        return;
    m_savedSelection.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_nLimit = kPageSize;
    Load(true, false);
}

// Runs without the mask, so blMask is false here, unlike in the loads started by the filter or the
// refresh button.
void LiveviewAlertHistoryWidget::SlotPagelessLoad()
{
    Load(false, true);
}

// Keeps event ids instead of indexes, because rows can move or vanish between two results.
void LiveviewAlertHistoryWidget::SlotSaveCurrentSelection(const QModelIndex&)
{
    m_savedSelection.clear();
    for (const QModelIndex& row : SelectedSourceRows())
        m_savedSelection.insert(row.data(AlertRole::Id).toInt());
}

// Replaces the filter's sources and resets its conditions. The first load also starts here, but
// only while the page is visible and Load has not yet passed its readiness check.
void LiveviewAlertHistoryWidget::SlotUpdateFilterSource()
{
    BuildFilterSources();
    m_pFilter->ResetToDefault();
    if (!m_blLoaded && isVisible())
        Load(true, false);
}

// Builds one entry for all servers, followed by one for each online server holding just the
// devices whose owner id matches the server's id.
void LiveviewAlertHistoryWidget::BuildFilterSources()
{
    RecServerSrc all;
    all.type = 2;
    all.name = GetText(3088);
    all.id = -1;
    all.hbId = -1;
    all.cameras = m_pController->GetSourceItems(0);
    all.ioModules = m_pController->GetSourceItems(3);
    all.posDevices = m_pController->GetPosInfos();
    // The combined entry is copied here, so its device lists must be filled before this line. The
    // loops below go on reading them from the local object.
    QList<RecServerSrc> sources{all};
    for (const RecServerInfo& server : m_pController->GetSourceServers()) {
        if (!IsOnline(server.status))
            continue;
        RecServerSrc source;
        // Server id 0 gets type 1 and any other id gets type 2, the type the combined entry has
        // too.
        source.type = server.id != 0 ? 2 : 1;
        source.name = server.name;
        source.id = server.id;
        source.hbId = server.id;
        for (const SrcItemInfo& cam : all.cameras)
            if (cam.ownerHbId == server.id)
                source.cameras.append(cam);
        for (const SrcItemInfo& module : all.ioModules)
            if (module.ownerHbId == server.id)
                source.ioModules.append(module);
        for (const PosDeviceInfo& pos : all.posDevices)
            if (pos.hbId == server.id)
                source.posDevices.append(pos);
        sources.append(source);
    }
    m_pFilter->SetSourceList(sources);
}

// The selection can hold an index for each column of a row, so only column 0 is taken, which gives
// one index per row. The results belong to the source model, not the proxy.
QModelIndexList LiveviewAlertHistoryWidget::SelectedSourceRows() const
{
    QModelIndexList rows;
    for (const QModelIndex& index : m_pListView->selectionModel()->selectedIndexes())
        if (index.column() == 0)
            rows.append(m_pProxy->mapToSource(index));
    return rows;
}

// May be invalid when the view has no current row, so callers test it before reading data.
QModelIndex LiveviewAlertHistoryWidget::CurrentSourceRow() const
{
    return m_pProxy->mapToSource(m_pListView->currentIndex());
}

// Groups the selected source row numbers by server id; an empty keep function accepts every row.
// Rows 3 and 5 of server 0 and row 8 of server 2 give {0: [3, 5], 2: [8]}. These are positions and
// not event ids, so they hold only until the model changes.
QMap<int, QList<int>>
LiveviewAlertHistoryWidget::SelectionMap(const std::function<bool(const QModelIndex&)>& keep) const
{
    QMap<int, QList<int>> selection;
    for (const QModelIndex& row : SelectedSourceRows())
        if (!keep || keep(row))
            selection[row.data(AlertRole::ServerId).toInt()].append(row.row());
    return selection;
}

// The current row decides whether and how to play; for camera events the selection then decides
// how much. Rows without HasCamera are ignored, which includes those where MakeRow cleared it for
// want of a snapshot.
void LiveviewAlertHistoryWidget::SlotPlay()
{
    const QModelIndex current = CurrentSourceRow();
    if (!current.isValid() || !current.data(AlertRole::HasCamera).toBool())
        return;
    if (current.data(AlertRole::FileDeleted).toBool()) {
        UlvoMsgWidget::ShowMsgBox(this, GetText(2381), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (current.data(AlertRole::DevType).toInt() == 1) {
        const QModelIndexList selected = SelectedSourceRows();
        if (selected.size() > 1) {
            // An item can belong to one model only, so the selected rows are cloned into a
            // temporary one. That model ends with this block, so the player has to take what it
            // needs during the call.
            QStandardItemModel chosen;
            for (const QModelIndex& row : selected)
                chosen.appendRow(m_pModel->itemFromIndex(row)->clone());
            OpenRecPlayerWin(this, window(), &chosen, 0, -1, QModelIndex());
        } else if (selected.size() == 1) {
            // A single event is played from the page's own model, and its viewed mark is set
            // before the player opens. Playing several events does not set this mark here.
            m_pModel->setData(current, true, kRoleViewed);
            OpenRecPlayerWin(this, window(), m_pModel, 1, current.data(AlertRole::Id).toInt(), current);
        }
        return;
    }
    // Events of other devices have their picture from a camera, so the launcher gets the server,
    // the camera id on it and the event's start and stop times.
    auto* launcher = new DoorLogPlayLauncher(0, this);
    launcher->Launch(window(), current.data(AlertRole::ServerId).toInt(), current.data(AlertRole::CamIdOnRec).toInt(),
                     current.data(AlertRole::StartTime).toInt(), current.data(AlertRole::StopTime).toInt());
    launcher->deleteLater();
}

// Works on the current row alone, matching the button, which is enabled for exactly one selected
// row. The privilege is tested here as well because the slot can be called without the button.
void LiveviewAlertHistoryWidget::SlotDownload()
{
    if (!HasAdvancedPriv(kPrivDownload))
        return;
    const QModelIndex current = CurrentSourceRow();
    if (!current.isValid())
        return;
    if (current.data(AlertRole::FileDeleted).toBool()) {
        UlvoMsgWidget::ShowMsgBox(this, GetText(2381), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    m_pController->Download(current.row());
}

// Only asks. The selection is read in SlotDeleteSelected, so the rows that go are those selected
// when Yes is clicked.
void LiveviewAlertHistoryWidget::SlotConfirmDeleteSelected()
{
    if (!HasAdvancedPriv(kPrivDelete))
        return;
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, GetText(2282), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LiveviewAlertHistoryWidget::SlotDeleteSelected);
}

void LiveviewAlertHistoryWidget::SlotConfirmDeleteAll()
{
    if (!HasAdvancedPriv(kPrivDelete))
        return;
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, GetText(2281), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LiveviewAlertHistoryWidget::SlotDeleteAll);
}

void LiveviewAlertHistoryWidget::SlotDeleteSelected()
{
    // Locked events stay.
    m_pController->DeleteSelected(
        SelectionMap([](const QModelIndex& row) { return !row.data(AlertRole::Archived).toBool(); }));
}

// Sends the filter parameters and no row list, so the request is not tied to the rows loaded so
// far.
void LiveviewAlertHistoryWidget::SlotDeleteAll()
{
    m_pController->DeleteAll(m_pFilter->GetFilterParam());
}

// Every selected row is passed, including those already locked; the empty function means no row is
// held back.
void LiveviewAlertHistoryWidget::SlotLock()
{
    if (HasAdvancedPriv(kPrivLock))
        m_pController->LockEvents(SelectionMap({}), true);
}

void LiveviewAlertHistoryWidget::SlotUnlock()
{
    if (HasAdvancedPriv(kPrivLock))
        m_pController->LockEvents(SelectionMap({}), false);
}

// Derives the button states from the selection. With 3 rows selected and 1 locked, delete, lock
// and unlock are all possible; with all 3 locked only unlock remains. With nothing selected each
// test fails and all of them are off.
void LiveviewAlertHistoryWidget::SlotUpdateSelectionButtonStatus()
{
    const QModelIndexList selected = SelectedSourceRows();
    const int count = selected.size();
    int locked = 0, recording = 0;
    bool allHaveCamera = true;
    for (const QModelIndex& row : selected) {
        locked += row.data(AlertRole::Archived).toBool() ? 1 : 0;
        recording += row.data(AlertRole::Recording).toBool() ? 1 : 0;
        allHaveCamera = allHaveCamera && row.data(AlertRole::HasCamera).toBool();
    }
    m_pPlayButton->setEnabled(HasAdvancedPriv(kPrivPlay) && count > 0 && allHaveCamera);
    m_pDownloadButton->setEnabled(HasAdvancedPriv(kPrivDownload) && count == 1 && allHaveCamera);
    // Stays on when every selected row is locked, because the menu also holds the entry that
    // deletes all.
    bool deleteMenuOn = HasAdvancedPriv(kPrivDelete) && count > 0;
    if (recording == 0) {
        m_pDeleteSelected->setEnabled(HasAdvancedPriv(kPrivDelete) && locked < count);
        m_pLockItem->setEnabled(HasAdvancedPriv(kPrivLock) && locked < count);
        m_pUnlockItem->setEnabled(HasAdvancedPriv(kPrivLock) && locked > 0);
    } else {
        m_pDeleteSelected->setEnabled(false);
        m_pLockItem->setEnabled(false);
        m_pUnlockItem->setEnabled(false);
        // One recording event in the selection already switches off the three entries above. The
        // whole menu goes off only when the selected recording events make up every row of the
        // model.
        if (recording == m_pModel->rowCount())
            deleteMenuOn = false;
    }
    m_pDeleteButton->setEnabled(deleteMenuOn);
    m_pLockButton->setEnabled(m_pLockItem->isEnabled() || m_pUnlockItem->isEnabled());
}

void LiveviewAlertHistoryWidget::SlotUpdateDeleteAllText()
{
    m_pDeleteAll->SetElidedText(GetText(m_pFilter->IsFilterSet() ? 1528 : 3391));
}

void LiveviewAlertHistoryWidget::SlotCheckToShowEmptyStyle()
{
    m_pCategoryPage->ShowHint(m_pProxy->rowCount() == 0);
}

// Returns the page to its unloaded state. m_blLoaded becomes false, so the next
// SlotUpdateFilterSource on a visible page loads again.
void LiveviewAlertHistoryWidget::ResetToDefault()
{
    m_blLoaded = false;
    m_pFilter->ResetToDefault();
    m_pConditionBar->Clear();
    m_pConditionBar->hide();
    SlotEventLoadDone(nullptr, RecordPtrList());
    // Must follow SlotEventLoadDone, which turns the hint on when no row is visible.
    m_pCategoryPage->ShowHint(false);
    m_pCategoryPage->SetCurrentPage(0);
}

void LiveviewAlertHistoryWidget::Retranslate()
{
    m_pPlayButton->SetElidedText(GetText(1599));
    m_pDownloadButton->SetElidedText(GetText(1590));
    m_pDeleteButton->SetElidedText(GetText(3390));
    m_pDeleteSelected->SetElidedText(GetText(1532));
    m_pLockButton->SetElidedText(GetText(3423));
    m_pLockItem->SetElidedText(GetText(3423));
    m_pUnlockItem->SetElidedText(GetText(3458));
    m_pFilterButton->setText(GetText(3449));
    SlotUpdateDeleteAllText();
    m_pModel->horizontalHeaderItem(1)->setText(GetText(3370));
    m_pListView->RetranslateContextMenu();
    m_pCategoryPage->Retranslate();
    m_pFilter->RetranslateFilter();
    // The name of the combined source is translated text stored in the list, so the list is built
    // again for the new language.
    BuildFilterSources();
}

// Showing the page does not load anything at once; it arms the timer, and the first update follows
// when that runs out.
void LiveviewAlertHistoryWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SlotUpdateSelectionButtonStatus();
    m_pRefreshTimer->start();
}

void LiveviewAlertHistoryWidget::hideEvent(QHideEvent* event)
{
    m_pRefreshTimer->stop();
    m_pController->AbortUpdate();
    QWidget::hideEvent(event);
}
