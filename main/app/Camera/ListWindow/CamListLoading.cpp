// The camera window's loading: counts by category, pages of 50, sorting, view-by, and the
// rows kept current by push messages.
#include "main/app/Camera/ListWindow/CamListWidget.h"

#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "main/app/Camera/ListWindow/CamFilter.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/GlobalStore/CameraPushRead.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAction>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>

UlvoWebApiStoreCallback* CamListWidget::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &CamListWidget::SlotLoadCallback);
    return callback;
}

// Builds the request for one page of the selected entry. A change of entry puts the page back to 0
// here, since page 2 of one entry means nothing in the next. An entry without "id" counts as "-1";
// a null entry leaves the page and the remembered id alone.
Json::Value CamListWidget::MakeFilterParam(const Json::Value& selectedEntry)
{
    const QString id = selectedEntry.isMember("id") ? CamRecText(selectedEntry, "id") : QStringLiteral("-1");
    if (!selectedEntry.isNull() && id != m_selectedEntryId) {
        m_page->SetCurrentPage(0);
        m_selectedEntryId = id;
    }
    bool conflict = false;
    const Json::Value params = MakeCamListParams(m_filterPanel->GetFilterJson(), selectedEntry,
                                                 m_page->GetCurrentPage(), m_sortRole, m_sortOrder, &conflict);
    // Kept for SlotLoad, which shows no rows when the parameter builder reported a conflict,
    // whatever the reply holds. It describes the latest request and is rewritten on each call.
    m_categoryConflict = conflict;
    return params;
}

Json::Value CamListWidget::GetCategorySchema()
{
    return CamCategorySchema();
}

Json::Value CamListWidget::GetDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    for (const char* key : {"cam_brand", "cam_device", "cam_group", "cam_status"})
        filter[key]["-1"] = 0;
    filter["total"] = 0;
    return filter;
}

std::function<bool(const std::string&, const std::string&)> CamListWidget::GetEntrySortFunc()
{
    return CamEntrySortFunc(m_categoryKey);
}

bool CamListWidget::IsRecordInEntry(const Json::Value& record, const Json::Value& entry) const
{
    return IsCamRecordInEntry(record, entry, m_categoryKey);
}

// Ticks the matching menu item and reloads the categories by the new key. The keys must stand in
// the same order as m_viewByTicks in BuildToolBar: "cam_device" is at position 2 in both.
void CamListWidget::SetViewBy(const QString& key)
{
    static const char* const keys[] = {"cam_status", "cam_group", "cam_device", "cam_brand", "server"};
    int position = 0;
    for (int i = 0; i < 5; ++i)
        if (key == QLatin1String(keys[i]))
            position = i;
    // Done even when the key stays the same: a click on a checkable action toggles it, so choosing
    // the current item would otherwise leave it without its tick.
    for (int i = 0; i < m_viewByTicks.size(); ++i)
        m_viewByTicks[i]->setChecked(i == position);
    if (key == m_categoryKey)
        return;
    m_category->SetCategoryKey(key);
    m_categoryKey = key;
    m_category->LoadCategory(false, false);
}

void CamListWidget::SlotViewStatus()
{
    SetViewBy(QStringLiteral("cam_status"));
}
void CamListWidget::SlotViewGroup()
{
    SetViewBy(QStringLiteral("cam_group"));
}
void CamListWidget::SlotViewDevice()
{
    SetViewBy(QStringLiteral("cam_device"));
}
void CamListWidget::SlotViewBrand()
{
    SetViewBy(QStringLiteral("cam_brand"));
}
void CamListWidget::SlotViewServer()
{
    SetViewBy(QStringLiteral("server"));
}

// While the window is hidden the new role is only stored. The next load picks it up, as
// MakeFilterParam passes it to the request and SlotLoad sorts the model by it. setChecked does not
// emit triggered, so the ticks cannot call back into the slots.
void CamListWidget::ApplySortRole(int role)
{
    m_byCreationTick->setChecked(role == CAM_ROLE_SORT_CREATION);
    m_byNameTick->setChecked(role == CAM_ROLE_SORT_NAME);
    m_byIpTick->setChecked(role == CAM_ROLE_SORT_IP);
    if (role == m_sortRole)
        return;
    m_category->SetCategoryKey(m_categoryKey);
    m_sortRole = role;
    if (isVisible())
        m_category->ReloadSelected(false);
}

void CamListWidget::ApplySortOrder(int order)
{
    m_ascendingTick->setChecked(order == 0);
    m_descendingTick->setChecked(order == 1);
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    m_category->SetCategoryKey(m_categoryKey);
    if (isVisible())
        m_category->ReloadSelected(false);
}

void CamListWidget::SlotAddOrderSort()
{
    ApplySortRole(CAM_ROLE_SORT_CREATION);
}
void CamListWidget::SlotNameSort()
{
    ApplySortRole(CAM_ROLE_SORT_NAME);
}
void CamListWidget::SlotIpSort()
{
    ApplySortRole(CAM_ROLE_SORT_IP);
}
void CamListWidget::SlotSortAscending()
{
    ApplySortOrder(0);
}
void CamListWidget::SlotSortDescending()
{
    ApplySortOrder(1);
}

void CamListWidget::SlotRefresh()
{
    if (isVisible())
        m_category->ReloadSelected(false);
}

void CamListWidget::SlotFilterChange()
{
    // Makes the next SlotLoad show the condition bar although it is still hidden; SlotLoad clears
    // the flag once it has done so.
    m_filterChanged = true;
    m_page->SetCurrentPage(0);
    m_category->LoadCategory(false, false);
}

void CamListWidget::SlotResultClose()
{
    // Hidden before the reload, because SlotLoad shows and refills the bar whenever it finds it
    // visible.
    m_conditionBar->hide();
    m_conditionBar->Clear();
    m_filterPanel->ResetToDefault();
    m_page->SetCurrentPage(0);
    m_category->ReloadSelected(false);
}

// The four paging buttons only load the list: the page number is read from m_page by
// MakeFilterParam, not passed on here. Refresh goes back to page 0 and reloads through the
// category instead; with the window hidden it only resets the page.
void CamListWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    switch (Button) {
    case PAGEBAR_FIRST:
    case PAGEBAR_PREVIOUS:
    case PAGEBAR_NEXT:
    case PAGEBAR_LAST:
        LoadCameraList();
        return;
    case PAGEBAR_REFRESH:
        m_page->SetCurrentPage(0);
        if (isVisible())
            m_category->ReloadSelected(false);
        return;
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled page button click, button = [%d]", int(Button));
}

void CamListWidget::LoadCameraList()
{
    m_store->Load(MakeFilterParam(m_category->GetSelectedEntryJson()), CreateStoreCallback());
}

void CamListWidget::SlotBeforeCategoryLoad()
{
    // Value 1 marks a running category load and value 2 a running list load. The window's mask
    // goes when both are clear: if the categories finish first, 3 becomes 2 and the mask stays
    // until SlotLoadCallback makes it 0.
    m_loadingFlags |= 1;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "SlotBeforeCategoryLoad");
    SlotMask();
}

void CamListWidget::SlotCategoryLoad()
{
    m_loadingFlags &= ~1;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "SlotCategoryLoad, LoadingFlags: %d", m_loadingFlags);
    m_selectedEntryId = CamRecText(m_category->GetSelectedEntryJson(), "id");
    m_viewMenu->setEnabled(m_category->GetFirstEntryCount() > 0);
    if (m_loadingFlags == 0)
        SlotUnmask();
}

void CamListWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    m_loadingFlags |= 2;
    // Paging, sorting and filtering mask the page; a push's silent reload and a window that
    // is masked as a whole already do not.
    if (!IsMasked() && !m_silentLoad)
        m_pageMask->Show(true);
    m_silentLoad = false;
}

void CamListWidget::SlotLoadCallback(const RecordPtrList&, bool)
{
    m_loadingFlags &= ~2;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "SlotLoadCallback, LoadingFlags: %d", m_loadingFlags);
    if (m_pageMask->isVisible()) {
        m_pageMask->Hide();
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Hide Loading Mask");
    }
    if (m_loadingFlags == 0)
        SlotUnmask();
}

// Rebuilds the rows from one reply, then updates the page bar, the condition bar and the hint. The
// order matters: the view states are saved before the rows go, and the current row is chosen after
// the sort, when row 0 really is the first one.
void CamListWidget::SlotLoad(const UlvoWebApiStore*, const RecordPtrList& Records)
{
    const Json::Value entry = m_category->GetSelectedEntryJson();
    const int entryCount = CamRecInt(entry, "count", 0);
    const int rows = m_categoryConflict ? 0 : Records.size();
    m_listView->SaveExpandStates();
    m_thumbnailView->SaveItemStates();
    m_model->removeRows(0, m_model->rowCount());
    // removeRows deletes the items, so the pointers in the map must go with them.
    m_rowsById.clear();
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG,
             "Slot load, data size = [%d], current page = [%d], current entry count = [%d]", rows,
             m_page->GetCurrentPage(), entryCount);
    // A later page that has become empty, such as page index 1 after the 51st camera was deleted,
    // falls back to page 0 and loads again. The second reply is handled with page 0, so this does
    // not repeat. The return leaves the pending selection for that reply.
    if (rows == 0 && m_page->GetCurrentPage() > 0) {
        m_page->SetCurrentPage(0);
        LoadCameraList();
        return;
    }
    if (entryCount != rows)
        m_category->RestartAutoUpdate();
    for (int i = 0; i < rows; ++i) {
        const Json::Value& record = Records[i]->data;
        auto* item = new QStandardItem;
        FillRow(item, record);
        // The model takes ownership of the item. The sort below moves items without recreating
        // them, so the pointers in m_rowsById stay valid.
        m_model->setItem(i, 0, item);
        m_rowsById.insert(CamRecInt(record, "id", 0), item);
        UpdateTimestamp(CamRecInt(record, "ownerHbId", 0), CamRecInt(record, "update_time", 0));
    }
    m_listView->RestoreExpandStates();
    m_thumbnailView->RestoreItemStates();
    m_model->setSortRole(m_sortRole);
    m_model->sort(0, m_sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);

    QAbstractItemView* view = CurrentView();
    bool pendingCleared = false;
    // An id without a row, such as the -1 for no pending camera, gives a null pointer here, and
    // the first row, if there is one, is chosen instead. A locate also scrolls to its camera; an
    // ordinary reselection only makes it current and is then used up.
    if (QStandardItem* pending = m_rowsById.value(m_pendingCamId)) {
        view->setCurrentIndex(pending->index());
        if (m_pendingLocate)
            view->scrollTo(pending->index(), QAbstractItemView::PositionAtTop);
        else {
            m_pendingCamId = -1;
            pendingCleared = true;
        }
    } else if (rows == 0) {
        view->setCurrentIndex(QModelIndex());
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
    } else {
        view->setCurrentIndex(m_model->index(0, 0));
    }
    if (!pendingCleared) {
        // Once a locate has reached its entry only the flag falls. The id stays, so the next load
        // selects the camera once more, this time without scrolling.
        if (m_pendingLocate && CamRecText(entry, "entry") == m_pendingEntry)
            m_pendingLocate = false;
        else
            m_pendingCamId = -1;
    }
    m_page->ShowHint(rows == 0);
    m_page->SetTotalCount(m_store->GetTotal());
    const int total = m_category->GetFirstEntryCount();
    m_viewMenu->setEnabled(total != 0 || rows != 0);
    if (m_filterChanged || m_conditionBar->isVisible()) {
        m_conditionBar->show();
        m_conditionBar->SetResultCount(total);
        m_filterPanel->RefreshConditionBar(m_conditionBar);
        if (m_conditionBar->IsEmpty())
            m_conditionBar->hide();
        m_filterChanged = false;
    }
    // Index 1 is the hint panel, shown only with no camera, no row and no condition bar, so a
    // filter that matches nothing is not presented as an empty system. isHidden() asks about the
    // bar itself; isVisible() would also be false while the window is hidden.
    m_stack->setCurrentIndex(total <= 0 && rows == 0 && m_conditionBar->isHidden() ? 1 : 0);
    SlotSelected();
    GetContentWidget()->setUpdatesEnabled(true);
}

// Keeps the newest time per server: with 100 stored, 90 changes nothing and 120 replaces it. The
// first time from a server is stored whatever its value.
void CamListWidget::UpdateTimestamp(int serverId, int updateTime)
{
    if (!m_updateTimes.contains(serverId) || m_updateTimes.value(serverId) < updateTime)
        m_updateTimes[serverId] = updateTime;
}

void CamListWidget::ReloadCountsSilently()
{
    const Json::Value entry = m_category->GetSelectedEntryJson();
    m_category->SetKeyword(entry.isMember("entry") ? CamRecText(entry, "entry") : QStringLiteral("-1"));
    m_category->LoadCategory(true, true);
}

// The camera's id is remembered and not its row, since the reload may move it to another row.
// SlotLoad selects it again and then clears the id.
void CamListWidget::SilentRefresh()
{
    const QModelIndex current = CurrentIndex();
    m_pendingCamId = current.isValid() ? current.data(CAM_ROLE_ID).toInt() : -1;
    // Taken (and cleared) by the store's before-load, which the load below emits at once.
    m_silentLoad = true;
    LoadCameraList();
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "CamId = [%d]", m_pendingCamId);
}

void CamListWidget::UpdateWebSocketData(WEBSOCKET_MSG_CMD, const Json::Value&)
{
    // The camera pushes are read once, by the source list, which tells of them when it
    // merged them (FollowCameraPushes).
}

// Updates rows on the page in place and gathers what needs a reload; nothing is loaded from here.
// A shown camera that left the selected entry, or one that belongs to the entry but is not on the
// page, asks for a reload, because only a new request gives the right set of rows.
void CamListWidget::FollowCameraPushes(const CameraPushNotice& notice)
{
    // As the category's push subscription relays them: after the first activation and while it runs.
    const UlvoAutoUpdate* subscription = m_category->GetAutoUpdate();
    if (!m_activated || !subscription || !subscription->IsRunning() || notice.pushes == 0)
        return;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Camera list update web socket data");
    const Json::Value entry = m_category->GetSelectedEntryJson();
    bool refresh = false;
    if (!notice.cameras.empty())
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "Update modified cameras");
    for (const Json::Value& camera : notice.cameras) {
        const int id = CamRecInt(camera, "id", 0);
        const bool inEntry = IsRecordInEntry(camera, entry);
        if (QStandardItem* item = m_rowsById.value(id)) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Update current page camera data");
            FillRow(item, camera);
            refresh = refresh || !inEntry;
        } else if (inEntry) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "Find a new record CamId = %d", id);
            refresh = true;
        } else if (m_categoryKey == QLatin1String("cam_status")) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Camera not in this page [%d] changed state", id);
            refresh = true;
        }
    }
    if (m_categoryKey == QLatin1String("cam_group") &&
        m_model->rowCount() != CamRecInt(entry, "count", m_model->rowCount()))
        refresh = true;
    SlotSelected();
    // A burst of pushes costs one reload per window, not one per message: a removal reloads
    // the counts and the list anew, any other change quietly.
    m_pushWantsView = m_pushWantsView || notice.removals;
    m_pushWantsPage = m_pushWantsPage || refresh;
    m_pushWantsCounts = m_pushWantsCounts || refresh || m_categoryKey == QLatin1String("cam_status");
    if (m_pushWantsView || m_pushWantsPage || m_pushWantsCounts)
        m_pushRefresh->Request();
}

void CamListWidget::RunPushRefresh()
{
    const bool view = m_pushWantsView;
    const bool page = m_pushWantsPage;
    const bool counts = m_pushWantsCounts;
    // Cleared before the work, so that a wish raised while it runs is kept for the next run.
    m_pushWantsView = m_pushWantsPage = m_pushWantsCounts = false;
    if (view) {
        // Counts and list anew, with the loading mask, the current camera selected again.
        const QModelIndex current = CurrentIndex();
        m_pendingCamId = current.isValid() ? current.data(CAM_ROLE_ID).toInt() : 0;
        m_category->SetKeyword(CamRecText(m_category->GetSelectedEntryJson(), "id"));
        // SetViewBy returns early for the current key, so the member is cleared to force the load.
        // The copy is needed because SetViewBy takes a reference and would otherwise see the
        // cleared member.
        const QString key = m_categoryKey;
        m_categoryKey.clear();
        SetViewBy(key);
        return;
    }
    if (page)
        SilentRefresh();
    if (counts)
        ReloadCountsSilently();
}

Json::Value CamListWidget::GetUpdateSchema()
{
    return CamUpdateSchema();
}

void CamListWidget::UpdateRecord(const Json::Value& reply)
{
    const Json::Value& cameras = reply["cameras"];
    const Json::Value& deleted = reply["auInfo"]["deleteByRecordId"]["data"];
    const int recTotal = CamRecInt(reply["recCntData"], "total", 0);
    // A copy from before the loop, which raises m_updateTimes as it goes. With 100 known, a camera
    // at 130 outside the entry followed by one at 120 inside it still finds the second one new;
    // measured against 130 it would be missed.
    const QMap<int, int> known = m_updateTimes;
    const Json::Value entry = m_category->GetSelectedEntryJson();
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "Update modified cameras");
    bool refresh = false;
    for (Json::Value::ArrayIndex i = 0; cameras.isArray() && i < cameras.size() && !refresh; ++i) {
        const Json::Value& camera = cameras[i];
        const int serverId = CamRecInt(camera, "ownerHbId", 0);
        const int id = CamRecInt(camera, "id", 0);
        const int updateTime = CamRecInt(camera, "update_time", 0);
        const bool inEntry = IsRecordInEntry(camera, entry);
        if (QStandardItem* item = m_rowsById.value(id)) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "Update CamId = %d", id);
            FillRow(item, camera);
            refresh = !inEntry;
        } else if (known.value(serverId, 0) < updateTime && inEntry) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "Find a new record CamId = %d", id);
            refresh = true;
        }
        UpdateTimestamp(serverId, updateTime);
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2, "Check deleted records");
    refresh = refresh || (deleted.isArray() && deleted.size() > 0);
    if (recTotal != m_lastRecCntTotal && IsCmsHostMode()) {
        m_lastRecCntTotal = recTotal;
        refresh = true;
    }
    SlotSelected();
    if (refresh)
        SilentRefresh();
}

// With the view-by and entry already selected, a loaded row is made current at once, and a camera
// that is not on the page changes nothing. Another entry or view-by leaves the camera pending for
// SlotLoad. An empty key or entry is ignored.
void CamListWidget::LocateCamera(const QString& categoryKey, const QString& entryKey, int camId)
{
    if (categoryKey.isEmpty() || entryKey.isEmpty())
        return;
    if (categoryKey == m_categoryKey) {
        if (CamRecText(m_category->GetSelectedEntryJson(), "entry") != entryKey) {
            m_category->ApplyKeyword(entryKey);
            m_pendingCamId = camId;
            m_pendingEntry = entryKey;
            m_pendingLocate = true;
        } else if (QStandardItem* item = m_rowsById.value(camId)) {
            CurrentView()->setCurrentIndex(item->index());
            CurrentView()->scrollTo(item->index(), QAbstractItemView::PositionAtTop);
        }
        return;
    }
    m_category->ApplyKeyword(entryKey);
    m_pendingCamId = camId;
    m_pendingEntry = entryKey;
    m_pendingLocate = true;
    SetViewBy(categoryKey);
}
