#include "main/app/Transaction/History/TransHistoryFilter.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoFilterTimeField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QHash>
#include <QShowEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {
constexpr int kPosRowKind = 256;
constexpr int kPosPushRebuildMs = 250;

int FiltTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

RecServerSrc SourceOf(const QVariant& data)
{
    if (data.canConvert<RecServerSrc>())
        return data.value<RecServerSrc>();
    // An item without a source names no server.
    return RecServerSrc();
}

// A push changes a few devices of a list that may hold a big site's thousands: up to this
// many rows come or go in place, where a refill of the whole list is a noticeable pause.
constexpr int kMaxInPlaceEdits = 64;

// Where a walk over the list's rows and the devices, both in the store's order (by id),
// stands: a row whose device went, a device new to the list, or a row of that device.
enum class RowStep { Removed, Added, Kept };

RowStep StepAt(const QStandardItemModel* model, int r, const std::vector<FilterCamList::CamRow>& rows, size_t j)
{
    if (j == rows.size())
        return RowStep::Removed;
    if (r == model->rowCount())
        return RowStep::Added;
    const QModelIndex check = model->index(r, 0);
    const int id = check.data(FilterCamList::CamIdRole).toInt();
    if (id < rows[j].camId)
        return RowStep::Removed;
    if (id > rows[j].camId || check.data(FilterCamList::ServerIdRole).toInt() != rows[j].serverId)
        return RowStep::Added;
    return RowStep::Kept;
}

// Brings the list's rows to these devices of the same server: a device that came is
// inserted checked, one that went is removed and a renamed one changes its name, the others
// keep their rows and checks. Nothing changes, and false comes back, when that would take
// more than a few insertions and removals.
bool SyncDeviceRows(FilterCamList* list, const std::vector<FilterCamList::CamRow>& rows)
{
    QStandardItemModel* model = list->GetSourceModel();
    int edits = 0;
    for (int r = 0, j = 0; r < model->rowCount() || size_t(j) < rows.size();) {
        const RowStep step = StepAt(model, r, rows, size_t(j));
        r += step != RowStep::Added;
        j += step != RowStep::Removed;
        edits += step != RowStep::Kept;
        if (edits > kMaxInPlaceEdits)
            return false;
    }
    for (int r = 0, j = 0; r < model->rowCount() || size_t(j) < rows.size();) {
        switch (StepAt(model, r, rows, size_t(j))) {
        case RowStep::Removed:
            model->removeRow(r);
            break;
        case RowStep::Added:
            list->InsertCamera(r++, rows[size_t(j++)]);
            break;
        case RowStep::Kept: {
            const QModelIndex name = model->index(r++, 1);
            const QString& wanted = rows[size_t(j++)].name;
            if (name.data(Qt::DisplayRole).toString() != wanted) {
                model->setData(name, wanted, Qt::DisplayRole);
                model->setData(name, wanted, Qt::ToolTipRole);
            }
            break;
        }
        }
    }
    return true;
}

} // namespace

TransHistoryFilter::TransHistoryFilter(QWidget* parent, QAbstractButton* filterButton) : UlvoFilterWidget(parent, false)
{
    SetPopupOffset(200);
    m_pSource = new UlvoSrcComboBox(this, this, PW_TRANSACTION);
    m_pSource->AddSourceType(0);
    m_pSource->SetShowAllServers(false);
    m_pSource->SetFixedWidth(220);
    m_pSource->SetMaxVisibleItems(10);
    m_pSource->SetTreeStyle(true, false);
    m_pSource->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSource->SlotUpdateSourceList();
    // On a central host the server is always a condition: no source counts as the default.
    m_pSource->SetNeverDefault(IsCmsHostMode());

    m_pFrom = NewFilterTimeField(this);
    m_pTo = NewFilterTimeField(this);
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());

    m_pStatus = new UlvoComboBox(this);
    m_pStatus->setFixedWidth(220);
    m_pStatus->AddItem(GetTextByKey(QStringLiteral("transactions_transactions_finished")), 1);
    m_pStatus->AddItem(GetTextByKey(QStringLiteral("transactions_transactions_canceled")), 2);
    m_pStatus->AddItem(GetTextByKey(QStringLiteral("transactions_transactions_incomplete")), 3);

    m_pKeyword = new UlvoLineEdit(this, 0, false, kKeywordMaxLength, true);
    m_pKeyword->setMaxLength(kKeywordMaxLength);
    m_pDevices = new FilterCamList(this, FilterCamList::ModeDevice);

    AddFilterItem(0, FiltTextId("tq_centralized_source"), m_pSource, false, 0);
    AddFilterItem(0, FiltTextId("tq_common_time_from"), m_pFrom, true, 0);
    AddFilterItem(0, FiltTextId("tq_common_time_to"), m_pTo, true, 0);
    AddFilterItem(0, FiltTextId("tq_common_status"), m_pStatus, true, 0);
    AddFilterItem(0, FiltTextId("tq_common_keyword"), m_pKeyword, true, 0);
    AddFilterItem(1, FiltTextId("menu_menu_device"), m_pDevices, true, 1);

    if (TaskQueueMgr* queue = TaskQueueMgr::Instance())
        connect(queue, &TaskQueueMgr::SigUpdateHb, this, [this] {
            const int type = CurrentSourceType();
            if (type == 1 || type == 2)
                emit SigClearCondition();
        });
    m_posPushRebuild = new UlvoPushReload(this, kPosPushRebuildMs, [this] { ApplyPushedDevices(); });
    m_posPushRebuild->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce)
        ->FollowPush(WEBSOCKET_MSG_POS_UPDATE, [this](const Json::Value& data) { return TakePushedDevices(data); });
    // The server is recorded first so that the rebuild below knows whether it changed.
    connect(m_pSource, &UlvoTreeComboBox::SigActive, this, [this] { m_nLastSourceHbId = CurrentSourceServerId(); });

    SetFilterButton(filterButton);
    RetranslateFilter();
    HideFilter();
    // Hiding reverts every entry, and the source's revert activates it: were the device list
    // rebuilt then, the list's own revert would refill it once more from the rows just
    // committed. The list is built once, when it is first needed, and follows the source from
    // then on.
    connect(m_pSource, &UlvoTreeComboBox::SigActive, this, &TransHistoryFilter::SlotUpdatePos);
    m_committed = GetFilterParams();
    if (IsFilterSet())
        emit SigConditionChange();
    else
        emit SigClearCondition();
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &TransHistoryFilter::SlotUpdateCommittedParams);
}

int TransHistoryFilter::CurrentSourceType() const
{
    return SourceOf(m_pSource->CurrentData()).type;
}

int TransHistoryFilter::CurrentSourceServerId() const
{
    return SourceOf(m_pSource->CurrentData()).hbId;
}

bool TransHistoryFilter::IsEntryOn(QWidget* field) const
{
    const UlvoCheckBox* check = GetItemCheckBox(field);
    return check && check->isChecked() && field->isEnabled();
}

void TransHistoryFilter::SetEntryOn(QWidget* field, bool on)
{
    if (field == m_pDevices && on)
        EnsureDeviceList();
    if (UlvoCheckBox* check = GetItemCheckBox(field))
        check->setChecked(on);
    SyncCheckBoxesToFields();
}

Json::Value TransHistoryFilter::GetFilterParams()
{
    const RecServerSrc source = SourceOf(m_pSource->CurrentData());
    Json::Value params(Json::objectValue);
    params["keywordHbId"] = "";
    params["hbId"] = source.hbId == -1 || source.hbId == -2 ? 0 : source.hbId;
    params["srcType"] = source.type;
    params["needMask"] = false;
    params["blTotalCntOnly"] = source.hbId == -1 && source.type >= 0 && source.type <= 2;
    if (IsEntryOn(m_pStatus))
        params["filterStatus"] = m_pStatus->CurrentDataToInt();
    if (IsEntryOn(m_pFrom))
        params["filterTimeFrom"] = Json::Int64(m_pFrom->GetDateTime().toSecsSinceEpoch());
    if (IsEntryOn(m_pTo))
        params["filterTimeTo"] = Json::Int64(m_pTo->GetDateTime().toSecsSinceEpoch());
    if (IsEntryOn(m_pKeyword))
        params["filterKeyword"] = m_pKeyword->text().toStdString();
    if (IsEntryOn(m_pDevices)) {
        EnsureDeviceList();
        Json::Value ids(Json::arrayValue);
        QStandardItemModel* model = m_pDevices->GetSourceModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!model->index(row, 0).data(Qt::DisplayRole).toBool())
                continue;
            Json::Value id(Json::objectValue);
            id["pos_id"] = model->index(row, 0).data(FilterCamList::CamIdRole).toInt();
            ids.append(id);
        }
        if (!ids.empty())
            params["filterIds"] = JsonToString(ids, true);
    }
    return params;
}

void TransHistoryFilter::SetFilterSource(const QVariant& source)
{
    m_pSource->SelectByData(source, false);
    m_pSource->Commit();
    m_committed = GetFilterParams();
}

void TransHistoryFilter::CommitEntries()
{
    Commit();
    m_committed = GetFilterParams();
}

void TransHistoryFilter::SlotUpdateCommittedParams()
{
    m_committed = GetFilterParams();
    if (IsFilterSet())
        emit SigConditionChange();
    else
        emit SigClearCondition();
}

FilterCamList* TransHistoryFilter::GetDeviceList()
{
    EnsureDeviceList();
    return m_pDevices;
}

void TransHistoryFilter::showEvent(QShowEvent* event)
{
    EnsureDeviceList();
    UlvoFilterWidget::showEvent(event);
}

void TransHistoryFilter::EnsureDeviceList()
{
    if (m_deviceListBuilt)
        return;
    m_deviceListBuilt = true;
    SlotUpdatePos();
}

bool TransHistoryFilter::TakePushedDevices(const Json::Value& data)
{
    if (!m_deviceListBuilt)
        return false;
    // A burst's devices are followed by their ids; more than a list would change in place
    // between two runs are followed by one walk of the store instead.
    constexpr int kMostPushedIds = 10000;
    bool named = false;
    JsonTryConvert(DebugLogger::TRANSACTION, "POS push", [&] {
        if (!data.isObject() || !data["POSStatus"].isArray())
            return;
        const Json::Value& status = data["POSStatus"];
        for (const Json::Value& element : status) {
            if (!element.isObject())
                continue;
            const Json::Value& device = element.isMember("updateData") ? element["updateData"] : element["delData"];
            if (!device.isObject())
                continue;
            named = true;
            if (m_pushedTooMany)
                continue;
            m_pushedIds.insert(GetJsonIntInRange(device, "id", 0));
            if (m_pushedIds.size() > kMostPushedIds) {
                m_pushedTooMany = true;
                m_pushedIds.clear();
            }
        }
    });
    return named;
}

void TransHistoryFilter::ApplyPushedDevices()
{
    const QSet<int> ids = std::exchange(m_pushedIds, QSet<int>());
    const bool tooMany = std::exchange(m_pushedTooMany, false);
    if (!m_deviceListBuilt)
        return;
    const RecServerSrc source = SourceOf(m_pSource->CurrentData());
    // Before the first choice of a source a push builds the list anew, every row checked.
    if (tooMany || source.hbId != m_nLastSourceHbId || !SyncPushedRows(ids, source.hbId))
        SlotUpdatePos();
    else
        m_pDevices->Commit();
}

bool TransHistoryFilter::SyncPushedRows(const QSet<int>& ids, int hbId)
{
    const UlvoSrcList* store = GlobalStore::GetSrcList();
    if (!store)
        return false;
    const QList<PosDeviceInfo>& devices = store->GetAllServers().posDevices;
    QStandardItemModel* model = m_pDevices->GetSourceModel();
    const auto idAt = [model](int row) { return model->index(row, 0).data(FilterCamList::CamIdRole).toInt(); };
    std::vector<int> named(ids.begin(), ids.end());
    std::sort(named.begin(), named.end(), std::greater<int>());
    // From the highest id down, so that a change leaves the places of the lower ones as they
    // were; new devices side by side go in as one block.
    std::vector<FilterCamList::CamRow> block;
    int blockPlace = -1;
    const auto flush = [&] {
        std::reverse(block.begin(), block.end());
        m_pDevices->InsertCameras(blockPlace, block);
        block.clear();
    };
    for (int id : named) {
        // The rows stand as the store lists the devices, by id: a search finds the place.
        int place = 0;
        for (int count = model->rowCount(); count > 0;) {
            const int step = count / 2;
            if (idAt(place + step) < id) {
                place += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        if (place > 0 && idAt(place - 1) >= id)
            return false;
        const bool listed = place < model->rowCount() && idAt(place) == id;
        const int held = FindPosDevice(devices, hbId, id);
        if (held >= 0 && !listed) {
            if (!block.empty() && place != blockPlace)
                flush();
            FilterCamList::CamRow row;
            row.camId = id;
            row.serverId = kPosRowKind;
            row.name = devices.at(held).name;
            block.push_back(row);
            blockPlace = place;
        } else if (held >= 0) {
            if (model->index(place, 1).data(Qt::DisplayRole).toString() != devices.at(held).name)
                m_pDevices->RenameCamera(place, devices.at(held).name);
        } else if (listed) {
            if (!block.empty())
                flush();
            m_pDevices->RemoveCameras(place, 1);
        }
    }
    if (!block.empty())
        flush();
    return true;
}

void TransHistoryFilter::SlotUpdatePos()
{
    if (!m_deviceListBuilt)
        return;
    // The rows follow the store whole: what the pushes named is in it.
    m_pushedIds.clear();
    m_pushedTooMany = false;
    const RecServerSrc source = SourceOf(m_pSource->CurrentData());
    QStandardItemModel* model = m_pDevices->GetSourceModel();
    const bool sameServer = source.hbId == m_nLastSourceHbId;
    // The devices come from the store, which every POSUpdate push changes; the source combo's
    // copy of them is as old as its last fill, so a pushed new device would never show.
    const UlvoSrcList* store = GlobalStore::GetSrcList();
    const QList<PosDeviceInfo>& devices = store ? store->GetAllServers().posDevices : source.posDevices;
    std::vector<FilterCamList::CamRow> rows;
    for (const PosDeviceInfo& device : devices) {
        if (device.hbId != source.hbId)
            continue;
        FilterCamList::CamRow row;
        row.camId = device.id;
        row.serverId = kPosRowKind;
        row.name = device.name;
        rows.push_back(row);
    }
    // The same server keeps every row's check: its rows change in place where they can.
    if (!sameServer || !SyncDeviceRows(m_pDevices, rows)) {
        QHash<int, bool> kept;
        if (sameServer)
            for (int row = 0; row < model->rowCount(); ++row)
                kept.insert(model->index(row, 0).data(FilterCamList::CamIdRole).toInt(),
                            model->index(row, 0).data(Qt::DisplayRole).toBool());
        for (FilterCamList::CamRow& row : rows)
            row.blChecked = kept.value(row.camId, true);
        ++m_deviceListBuilds;
        m_pDevices->setUpdatesEnabled(false);
        m_pDevices->SetCommittedCameras(std::move(rows));
        m_pDevices->setUpdatesEnabled(true);
    }
    m_pDevices->Commit();
}

void TransHistoryFilter::UpdateConditionBar(UlvoConditionBar* bar)
{
    UlvoFilterWidget::UpdateConditionBar(bar);
    const QList<UlvoConditionButton*> buttons = bar->GetConditionButtons();
    if (!buttons.isEmpty())
        buttons.first()->SetCloseButtonVisible(buttons.size() == 1);
}
