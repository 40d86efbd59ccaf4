// The task list as the category panel's local-data page: counting and listing the tasks
// of the task store, the load road into the rows, and the store's change signals.
#include "main/app/Archiving/ArchivingListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>

namespace {
// A copy of the store's map; it shares the tasks until either side changes.
QMap<int, ArchTask> StoreTasks()
{
    // The store pointer may be null; the map is then empty, so callers count and list no tasks
    // instead of testing the pointer themselves.
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    return store ? store->GetTasks() : QMap<int, ArchTask>();
}

// Ranks for the order of the entries. In the status view 0, 1 and 2 rank 1, 2 and 3, and other
// keys, -1 and 3 among them, share 4. In the type view 1 comes first and the rest share 2. Equal
// ranks compare as neither before the other.
int EntryRank(bool statusView, int entry)
{
    if (statusView) {
        if (entry >= 0 && entry <= 2)
            return entry + 1;
        return 4;
    }
    return entry == 1 ? 1 : 2;
}

// Entry keys are decimal; anything else reads 0, as the lenient conversion does.
int EntryNumber(const std::string& key)
{
    // "12" gives 12 and "12a" gives 0, which is also a real entry of the status view.
    bool ok = false;
    const int value = QString::fromStdString(key).toInt(&ok);
    return ok ? value : 0;
}

int JsonEntryNumber(const Json::Value& value)
{
    // An entry may arrive as a key string such as "3" or as a JSON number.
    if (value.isString())
        return EntryNumber(value.asString());
    return NumberInIntRange(value, 0);
}
} // namespace

UlvoWebApiStoreCallback* ArchivingListWidget::CreateStoreCallback()
{
    // The callback has no parent to free it. SlotLoadCallback does that once the callback has
    // reported, so this connection also decides how long the object lives.
    auto* callback = new UlvoWebApiStoreCallback(nullptr);
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &ArchivingListWidget::SlotLoadCallback);
    return callback;
}

// The status category with entry "2" becomes {"status": 2}, the shape OnEntrySelected reads back.
// Another category, or an entry that is not an object, gives a null filter.
Json::Value ArchivingListWidget::MakeFilterParam(const Json::Value& entry)
{
    if (!entry.isObject())
        return Json::Value();
    const Json::Value& category = entry["category"];
    const int number = JsonEntryNumber(entry["entry"]);
    Json::Value filter(Json::objectValue);
    if (category.isString() && category.asString() == kArchStatusCategory)
        filter["status"] = number;
    else if (category.isString() && category.asString() == kArchTypeCategory)
        filter["type"] = number;
    else
        return Json::Value();
    return filter;
}

Json::Value ArchivingListWidget::GetCategorySchema()
{
    const std::string key = m_strCategoryKey.toStdString();
    Json::Value entries(Json::objectValue);
    entries["type"] = "object";
    // These keys have to match the entries the constructor registers for the two categories. The
    // tick picks the list while m_strCategoryKey names the member, so both must stand for the same
    // view when this runs.
    const QStringList keys = IsStatusView() ? QStringList{"-1", "0", "1", "2", "3"} : QStringList{"-1", "1", "3"};
    for (const QString& entry : keys)
        entries["required"][entry.toStdString()] = "int";
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"][key] = entries;
    return schema;
}

Json::Value ArchivingListWidget::GetDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    filter[kArchStatusCategory]["-1"] = 0;
    filter[kArchTypeCategory]["-1"] = 0;
    filter["total"] = 0;
    return filter;
}

ArchivingListWidget::EntryPlaces ArchivingListWidget::TaskEntryPlaces() const
{
    EntryPlaces places;
    places.statusView = IsStatusView();
    const QMap<int, ArchTask> tasks = StoreTasks();
    places.counts = places.statusView ? CountStatusEntries(tasks) : CountTypeEntries(tasks);
    // A bit for each entry that lists the task.
    const QList<int> entries = places.statusView ? QList<int>{0, 1, 2, 3} : QList<int>{1, 3};
    for (auto it = tasks.constBegin(); it != tasks.constEnd(); ++it) {
        int bits = 0;
        for (int i = 0; i < entries.size(); ++i) {
            const bool listed = places.statusView ? IsListedInStatusEntry(it->task, entries.at(i))
                                                  : IsListedInTypeEntry(it->task, entries.at(i));
            bits |= listed ? 1 << i : 0;
        }
        places.places.insert(it.key(), bits);
    }
    return places;
}

void ArchivingListWidget::LoadLocalData(const Json::Value& params)
{
    // The snapshot is stored before the counts go out, and the counts sent are read from it.
    // RunCategoryRefresh later compares against just what the panel was given.
    m_loadedPlaces = TaskEntryPlaces();
    m_blPlacesKnown = true;
    const QMap<QString, int>& counts = m_loadedPlaces.counts;
    Json::Value entries(Json::objectValue);
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        entries[it.key().toStdString()] = it.value();
    Json::Value data(Json::objectValue);
    data[m_strCategoryKey.toStdString()] = entries;
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(data)), JsonValuePtr(new Json::Value(params)));
}

void ArchivingListWidget::OnEntrySelected(const Json::Value& filter)
{
    const bool statusView = IsStatusView();
    const char* member = statusView ? "status" : "type";
    // A filter that is no object, or that lacks the member of the current view, selects entry 0.
    const int entry = filter.isObject() && filter.isMember(member) ? JsonEntryNumber(filter[member]) : 0;
    // Built in place: each listed task is copied once, into the records' array.
    JsonValuePtr data(new Json::Value(Json::objectValue));
    Json::Value& list = (*data)["task"];
    list = Json::Value(Json::arrayValue);
    // The map iterates in ascending key order, so the records leave here sorted by task id.
    const QMap<int, ArchTask> tasks = StoreTasks();
    for (const ArchTask& task : tasks)
        if (statusView ? IsListedInStatusEntry(task.task, entry) : IsListedInTypeEntry(task.task, entry))
            list.append(task.task);
    emit SigLocalDataRecordReady(data, JsonValuePtr(new Json::Value(filter)));
}

std::function<bool(const std::string&, const std::string&)> ArchivingListWidget::GetEntrySortFunc()
{
    // The view is captured by value: a comparator keeps the ranking of the view it was made for,
    // and a switch of view needs a new one.
    const bool statusView = IsStatusView();
    return [statusView](const std::string& a, const std::string& b) {
        return EntryRank(statusView, EntryNumber(a)) < EntryRank(statusView, EntryNumber(b));
    };
}

void ArchivingListWidget::FillTaskItem(QStandardItem* item, const Json::Value& task)
{
    FillTaskItemAt(item, task, GetServerClockNow());
}

void ArchivingListWidget::FillTaskItemAt(QStandardItem* item, const Json::Value& task, const QDateTime& now)
{
    // The roles go in first, because the index key is read back from the item's id role. Filling
    // an item that is already indexed stores the same pointer again.
    FillArchTaskRoles(item, task, now);
    m_itemIndex.insert(item->data(ARCH_ROLE_ID).toInt(), item);
}

void ArchivingListWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    // SlotLoad lifts this mask at its end.
    emit SigMaskAll();
}

void ArchivingListWidget::SlotLoadCallback(const RecordPtrList&, bool)
{
    // The callback is still emitting when this runs, so it is released with deleteLater and not
    // deleted on the spot.
    if (auto* callback = qobject_cast<UlvoWebApiStoreCallback*>(sender()))
        callback->deleteLater();
}

void ArchivingListWidget::SlotLoad(const UlvoWebApiStore*, const RecordPtrList& Records)
{
    const QDateTime now = GetServerClockNow();
    // With as many records as rows, and each id found, the rows are refilled in place, which keeps
    // the selection. Rows 4, 7, 9 and records 4, 7, 12 miss on 12 and fall through to the rebuild,
    // which also discards the rows refilled so far.
    bool refill = Records.size() == m_pModel->rowCount();
    if (refill) {
        for (const RecordPtr& record : Records) {
            QStandardItem* item = m_itemIndex.value(QString::fromStdString(record->id).toInt());
            if (!item) {
                refill = false;
                break;
            }
            FillTaskItemAt(item, record->data, now);
        }
    }
    if (!refill) {
        QList<QStandardItem*> rows;
        rows.reserve(Records.size());
        // Removing the rows deletes their items, so the index has to be cleared with them or it
        // would hold dangling pointers.
        m_pModel->removeRows(0, m_pModel->rowCount());
        m_itemIndex.clear();
        for (const RecordPtr& record : Records) {
            auto* item = new QStandardItem;
            item->setEditable(false);
            FillTaskItemAt(item, record->data, now);
            rows.append(item);
        }
        // One insertion for the whole list rather than one per row.
        m_pModel->invisibleRootItem()->appendRows(rows);
    }
    // The first row is taken from the proxy, so it is one that passes the text filter.
    if (!m_pListView->selectionModel()->hasSelection() && m_pProxy->rowCount() > 0)
        m_pListView->setCurrentIndex(m_pProxy->index(0, 0));
    // A refill in place changes roles without a selection signal, so the buttons are brought up to
    // date here.
    SlotSelected();
    ShowPanelOrHint();
    m_pCategoryPage->ShowHint(Records.isEmpty());
    emit SigUnmaskAll();
    // The store's signals are joined after a first load has filled the rows. The flag keeps later
    // loads from connecting again, which would run the slots twice for one change.
    if (!m_blStoreSignalsConnected) {
        if (UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo()) {
            connect(store, &UlvoArchivingInfo::SigArchivingTaskChanged, this, &ArchivingListWidget::SlotUpdateTask);
            connect(store, &UlvoArchivingInfo::SigArchivingTaskRemoved, this, &ArchivingListWidget::SlotRemoveTask);
        }
        m_blStoreSignalsConnected = true;
    }
    // Starting a running timer restarts it, so the next check comes a full interval after this
    // load.
    m_pSpeedLimitTimer->start();
}

void ArchivingListWidget::AppendTaskRow(const Json::Value& task)
{
    auto* item = new QStandardItem;
    item->setEditable(false);
    FillTaskItem(item, task);
    m_pModel->appendRow(item);
}

void ArchivingListWidget::ShowPanelOrHint()
{
    // Index 0 is the category panel and 1 the hint, by the order in which the constructor adds
    // them.
    const bool hasTasks = m_pCategory->GetFirstEntryCount() != 0;
    m_pStack->setCurrentIndex(hasTasks ? 0 : 1);
}

void ArchivingListWidget::SlotUpdateTask(int TaskId, const Json::Value& task)
{
    // An id without a row is taken as a new task, so the change signal serves additions too.
    if (QStandardItem* item = m_itemIndex.value(TaskId))
        FillTaskItem(item, task);
    else
        AppendTaskRow(task);
    RefreshCategory();
}

void ArchivingListWidget::SlotRemoveTask(int TaskId)
{
    // The entry leaves the index before removeRow deletes the item.
    if (QStandardItem* item = m_itemIndex.take(TaskId))
        m_pModel->removeRow(item->row());
    else
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Delete know task [%d]", TaskId);
    RefreshCategory();
}

void ArchivingListWidget::RefreshCategory()
{
    m_taskRefresh->Request();
}

int ArchivingListWidget::GetTaskRefreshes() const
{
    return m_taskRefresh->Runs();
}

void ArchivingListWidget::RunCategoryRefresh()
{
    // A push that moves no task among the entries (its progress, its speed) leaves the panel and
    // the tasks listed as they are: its row changed in place already.
    if (m_blPlacesKnown && TaskEntryPlaces() == m_loadedPlaces) {
        // Enabled, migrating or status may have changed in the selected row, and the buttons
        // depend on them.
        SlotSelected();
        return;
    }
    // The selected key is stored before LoadLocalData sends the new counts, and the choice between
    // panel and hint comes after them.
    m_pCategory->StoreSelectedKey();
    LoadLocalData(Json::Value());
    ShowPanelOrHint();
}
