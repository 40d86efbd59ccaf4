#include "main/app/Log/LogFilter.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoFilterTimeField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "main/app/Log/LogFilterParams.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QEvent>
#include <QIcon>
#include <QListWidgetItem>
#include <QStandardItemModel>

namespace {
constexpr int kGroupSourceType = 4;

int FilterTextId(const char* key)
{
    return GetTextIdByKey(QString::fromLatin1(key));
}

RecServerSrc SourceOf(const QVariant& data)
{
    return data.canConvert<RecServerSrc>() ? data.value<RecServerSrc>() : RecServerSrc();
}

qint64 ReadInDisplayZone(const UlvoDateTimeField* field)
{
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    return time ? qint64(time->ToTimestampInZone(field->GetDateTime(), true)) : field->GetDateTime().toSecsSinceEpoch();
}
} // namespace

LogFilter::LogFilter(QWidget* parent, QAbstractButton* filterButton) : UlvoFilterWidget(parent, false)
{
    SetPopupOffset(200);
    // A device entry with no device checked asks for the logs that concern no device.
    SetNoneDeviceAsIrrelevant(true);
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &LogFilter::SlotFilterChanged);

    m_pSource = new UlvoSrcComboBox(this, this, PW_LOG);
    m_pSource->AddSourceType(UlvoSrcComboBox::KindServers);
    m_pSource->SetShowAllServers(false);
    m_pSource->SetFixedWidth(220);
    m_pSource->SetMaxVisibleItems(10);
    m_pSource->SetTreeStyle(true, false);
    // On a central host the server is always a condition: no source counts as the default.
    m_pSource->SetNeverDefault(IsCmsHostMode());
    m_pSource->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSource->SlotUpdateSourceList();
    AddFilterItem(0, FilterTextId("tq_centralized_source"), m_pSource, false, 0);

    m_pGroup = new UlvoComboBox(this);
    for (int group : LogFilterGroups())
        m_pGroup->AddItem(GetLogGroupName(group), group);
    m_pGroup->ResetToDefault();
    m_pGroup->Commit();
    AddFilterItem(0, FilterTextId("tq_log_log_desc"), m_pGroup, true, 0);

    m_pType = new UlvoTreeComboBox(this, this);
    m_pType->SetFixedWidth(220);
    m_pType->SetIconSize(QSize(24, 24));
    m_pType->SetTreeStyle(false, false);
    FillTypes();
    AddFilterItem(0, FilterTextId("tq_log_log_type"), m_pType, true, 0);

    m_pFrom = NewFilterTimeField(this);
    m_pTo = NewFilterTimeField(this);
    m_pFrom->ResetToDefault();
    m_pTo->GetDateField()->SetDate(GetServerClockNow().date().addDays(1));
    m_pTo->Commit();
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());
    // Six entries in one column make the pop-up taller than the window at its least size
    // (515 px): OK and Cancel would lie under its bottom edge. The span and the keyword take
    // a column of their own beside the source, event and type; the order of the entries, and
    // of the conditions they make, stays.
    AddFilterItem(1, FilterTextId("event_event_time_from"), m_pFrom, true, 0);
    AddFilterItem(1, FilterTextId("event_event_time_to"), m_pTo, true, 0);

    m_pKeyword = new UlvoLineEdit(this);
    AddFilterItem(1, FilterTextId("tq_common_keyword"), m_pKeyword, true, 0);

    m_pDevices = new FilterCamList(this, FilterCamList::ModeDevice);
    m_pDevices->installEventFilter(this);
    AddFilterItem(2, FilterTextId("menu_menu_device"), m_pDevices, true, 1);
    connect(m_pSource, &UlvoTreeComboBox::SigActive, this, &LogFilter::SlotUpdateDevTable);
    // A rebuilt source list starts at its first choice again: the table follows it. A list
    // rebuilt for a language change holds the same sources, so the table built for the row
    // still shown is kept: on a large site it lists every camera.
    connect(m_pSource, &UlvoSrcComboBox::SigSetupCompleted, this, [this] {
        if (!m_blRenamingSources)
            m_nDeviceSourceRow = -1;
        SlotUpdateDevTable();
    });
    SlotUpdateDevTable();

    if (TaskQueueMgr* queue = TaskQueueMgr::Instance()) {
        connect(queue, &TaskQueueMgr::SigUpdateHb, this, &LogFilter::SlotServerChanged);
        connect(queue, &TaskQueueMgr::SigUpdateCamera, this, &LogFilter::SlotDevicesChanged);
        connect(queue, &TaskQueueMgr::SigUpdateIOModule, this, &LogFilter::SlotDevicesChanged);
    }
    SetFilterButton(filterButton);
    hide();
    UlvoFilterWidget::Commit();
    m_committed = GetFilterParams();
    RetranslateFilter();
}

void LogFilter::FillTypes()
{
    // Rows from the most severe down; the level sent is 3 minus the row.
    const int kinds[] = {3, 2, 1};
    if (m_pType->Count() == 0) {
        for (int kind : kinds)
            m_pType->AddListItem(new QListWidgetItem(QIcon(GetStatusIndicatorIconPath(kind)), GetLogLevelText(kind)),
                                 kind, true);
        m_pType->SetCurrentIndex(0, true);
        m_pType->Commit();
        return;
    }
    // A new language renames the rows in place: the choice and its committed state stay.
    for (int row = 0; row < m_pType->Count(); ++row) {
        const QString text = GetLogLevelText(m_pType->ItemData(row).toInt());
        m_pType->SetItemText(row, text);
        m_pType->SetItemToolTip(row, text);
    }
    m_pType->SlotUpdateTextPanel();
}

bool LogFilter::IsEntryOn(QWidget* field) const
{
    const UlvoCheckBox* check = GetItemCheckBox(field);
    return check && check->isChecked();
}

void LogFilter::SetEntryOn(QWidget* field, bool on)
{
    if (UlvoCheckBox* check = GetItemCheckBox(field))
        check->setChecked(on);
    SyncCheckBoxesToFields();
}

Json::Value LogFilter::GetFilterParams() const
{
    const RecServerSrc source = SourceOf(m_pSource->CurrentData());
    LogFilterInput input;
    input.srcType = source.type;
    input.serverId = source.hbId;
    input.deviceOn = IsEntryOn(m_pDevices);
    if (input.deviceOn || source.type == kGroupSourceType) {
        FillDevTable();
        const QStandardItemModel* model = m_pDevices->GetSourceModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, 0);
            LogFilterInput::Device device;
            device.id = cell.data(FilterCamList::CamIdRole).toInt();
            device.kind = cell.data(FilterCamList::ServerIdRole).toInt();
            device.checked = cell.data(Qt::DisplayRole).toBool();
            input.devices << device;
        }
    }
    if (IsEntryOn(m_pGroup))
        input.eventGroup = m_pGroup->currentData().toInt();
    if (IsEntryOn(m_pType))
        input.typeRow = m_pType->CurrentIndex();
    if (IsEntryOn(m_pFrom))
        input.from = ReadInDisplayZone(m_pFrom);
    if (IsEntryOn(m_pTo))
        input.to = ReadInDisplayZone(m_pTo);
    if (IsEntryOn(m_pKeyword)) {
        input.keyword = m_pKeyword->text().isNull() ? QString(QLatin1String("")) : m_pKeyword->text();
        if (UlvoServerList* servers = GlobalStore::GetServerList())
            servers->FindServerIdsByName(input.keyword, input.keywordServerIds, true);
        input.localHostMatches = TranslateTextKey("tq_common_local_host").contains(input.keyword, Qt::CaseInsensitive);
    }
    return BuildLogFilterParams(input);
}

void LogFilter::SetFilterSource(const QVariant& source)
{
    const int row = m_pSource->FindData(source);
    if (row < 0)
        return;
    m_pSource->SetCurrentIndex(row, false);
    m_pSource->Commit();
}

void LogFilter::SlotUpdateDevTable()
{
    const int row = m_pSource->CurrentIndex();
    if (row == m_nDeviceSourceRow)
        return;
    m_nDeviceSourceRow = row;
    m_blDevTablePending = true;
    if (m_pDevices->isVisible())
        FillDevTable();
}

FilterCamList* LogFilter::GetDeviceList() const
{
    FillDevTable();
    return m_pDevices;
}

bool LogFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDevices && event->type() == QEvent::Show)
        FillDevTable();
    return UlvoFilterWidget::eventFilter(watched, event);
}

void LogFilter::FillDevTable() const
{
    if (!m_blDevTablePending || !m_pDevices)
        return;
    m_blDevTablePending = false;
    RecServerSrc source = SourceOf(m_pSource->CurrentData());
    if (source.hbId == -1 && source.type != kGroupSourceType)
        if (UlvoSrcList* sources = GlobalStore::GetSrcList())
            source = sources->GetAllServers();
    // Column 0's role 258 holds the device kind here, not a server id. The lists are read as
    // they are shared with the store: a walk of the copy's own lists would first copy each of
    // its 100,000 records on a big site.
    const RecServerSrc& devices = source;
    std::vector<FilterCamList::CamRow> rows;
    rows.reserve(size_t(devices.cameras.size() + devices.ioModules.size() + devices.posDevices.size()));
    for (const SrcItemInfo& camera : devices.cameras)
        rows.push_back({camera.id, DEVICE_CAMERA, camera.name, true});
    for (const SrcItemInfo& module : devices.ioModules)
        rows.push_back({module.id, DEVICE_IOMODULE, module.name, true});
    for (const PosDeviceInfo& pos : devices.posDevices)
        rows.push_back({pos.id, DEVICE_POS, pos.name, true});
    m_pDevices->SetCameras(rows);
    m_pDevices->Commit();
}

void LogFilter::OnEvent(QObject* target, QEvent* event)
{
    // The pop-up closes itself on a press outside it while it is shown (its own event
    // relay); the two drop-down lists close theirs here. Nothing here may open anything.
    m_pSource->OnQEvent(target, event);
    m_pType->OnQEvent(target, event);
}

void LogFilter::RetranslateFilter()
{
    UlvoFilterWidget::RetranslateFilter();
    if (!m_pDevices)
        return; // the base retranslates while it is built
    m_blRenamingSources = true;
    m_pSource->SlotUpdateSourceList();
    m_blRenamingSources = false;
    FillTypes();
    for (int row = 0; row < m_pGroup->count(); ++row)
        m_pGroup->setItemText(row, GetLogGroupName(m_pGroup->itemData(row).toInt()));
    m_pFrom->Retranslate();
    m_pTo->Retranslate();
    m_pDevices->UpdateHeaderText();
}

void LogFilter::ResetToDefault()
{
    UlvoFilterWidget::ResetToDefault();
    Commit();
}

void LogFilter::Commit()
{
    UlvoFilterWidget::Commit();
    m_committed = GetFilterParams();
}

bool LogFilter::IsDirty()
{
    return !(GetFilterParams() == m_committed);
}

void LogFilter::SlotFilterChanged()
{
    if (!IsFilterSet()) {
        emit SigClearCondition();
        return;
    }
    Commit();
    emit SigConditionChange();
}

void LogFilter::SlotServerChanged(int HbId)
{
    if (HbId == GetJsonIntInRange(m_committed, "hbId", -1))
        emit SigClearCondition();
}

void LogFilter::SlotDevicesChanged()
{
    if (GetJsonString(m_committed, "filterDev", "") == std::string("true"))
        emit SigClearCondition();
}
