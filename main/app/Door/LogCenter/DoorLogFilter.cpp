#include "main/app/Door/LogCenter/DoorLogFilter.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/LogCenter/DoorLogFilterFields.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEvent>
#include <QIcon>
#include <QListWidgetItem>

namespace {
const char* const kFiltDoorApi = "ULVO.Tarnwatch.AxisAcsCtrler";
constexpr int kFiltFieldWidth = 220;
constexpr int kFiltKeywordLength = 64;
constexpr int kFiltSourceTextId = 3667;
constexpr int kFiltEventSourceTextId = 117;
constexpr int kFiltEventTextId = 3870;
constexpr int kFiltFromTextId = 3693;
constexpr int kFiltToTextId = 3697;
constexpr int kFiltStatusTextId = 3671;
constexpr int kFiltKeywordTextId = 3541;
constexpr int kFiltAlarmTextId = 344;

QListWidgetItem* MakeLogStatusItem(int textId, const char* iconName)
{
    const QPixmap pixmap = LoadScaledPixmap(
        QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_%1.png").arg(QLatin1String(iconName)), QSize());
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
        icon.addPixmap(pixmap, mode);
    return new QListWidgetItem(icon, GetText(textId));
}

UlvoDateTimeField* NewFilterTimeField(QWidget* parent)
{
    auto* field = new UlvoDateTimeField(parent, false);
    field->setMinimumHeight(32);
    field->setSizePolicy(QSizePolicy::Expanding, field->sizePolicy().verticalPolicy());
    field->ResetToDefault();
    return field;
}

// (id, name) of each record of a door or controller list, in reply order.
EventSourceComboBoxGroup::NamedIds ReadNamedIds(const Json::Value& records)
{
    EventSourceComboBoxGroup::NamedIds list;
    if (!records.isArray())
        return list;
    for (const Json::Value& record : records) {
        const DoorController::Getter get = DoorController::MakeGetter(record);
        list.append({get(DoorController::ROLE_ID).toInt(), get(DoorController::ROLE_NAME).toString()});
    }
    return list;
}
} // namespace

DoorLogFilter::DoorLogFilter(QWidget* parent) : UlvoFilterWidget(parent, false)
{
    m_pSource = new UlvoComboBox(this);
    m_pSource->setFixedWidth(kFiltFieldWidth);
    m_pEventSource = new EventSourceComboBoxGroup(this);
    m_pEvent = new EventComboBoxGroup(this);
    AddFilterItem(0, kFiltSourceTextId, m_pSource, true, 0);
    AddFilterItem(0, kFiltEventSourceTextId, m_pEventSource, true, 0);
    AddFilterItem(0, kFiltEventTextId, m_pEvent, true, 0);

    m_pFrom = NewFilterTimeField(this);
    m_pTo = NewFilterTimeField(this);
    m_pTo->GetDateField()->SetDate(m_pFrom->GetDateField()->GetDate().addDays(1));
    m_pTo->Commit();
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());
    m_pStatus = new UlvoTreeComboBox(this, GetHostMainWidget());
    m_pStatus->SetFixedWidth(kFiltFieldWidth);
    m_pStatus->SetIconSize(QSize(24, 24));
    m_pStatus->SetTreeStyle(false, false);
    m_pStatus->AddListItem(MakeLogStatusItem(kFiltAlarmTextId, "warn"), DoorLog::LEVEL_ALARM, true);
    m_pStatus->AddListItem(MakeLogStatusItem(kFiltEventTextId, "info"), DoorLog::LEVEL_EVENT, true);
    m_pStatus->SetCurrentIndex(0, true);
    m_pStatus->Commit();
    m_pStatus->FollowHostEvents();
    m_pKeyword = new UlvoLineEdit(this, 0, false, kFiltKeywordLength, true);
    AddFilterItem(1, kFiltFromTextId, m_pFrom, true, 0);
    AddFilterItem(1, kFiltToTextId, m_pTo, true, 0);
    AddFilterItem(1, kFiltStatusTextId, m_pStatus, true, 0);
    AddFilterItem(1, kFiltKeywordTextId, m_pKeyword, true, 0);
    hide();
    m_applied = BuildFilterParams();
    // A removed condition button resets its entry without a commit: what is left applies.
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, [this] { m_applied = BuildFilterParams(); });
}

void DoorLogFilter::LoadSourceLists()
{
    const int serverId = GetHbIdByWidget(this);
    SendWebApi(QLatin1String(kFiltDoorApi), QStringLiteral("ListDoor"), 1, serverId, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &DoorLogFilter::OnDoorList));
    SendWebApi(QLatin1String(kFiltDoorApi), QStringLiteral("Enum"), 1, serverId, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &DoorLogFilter::OnControllerList));
}

void DoorLogFilter::OnControllerList(bool ok, const Json::Value& data)
{
    // A failed load is no empty site: the choices offered stay as they were.
    if (!ok || !data.isObject()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR,
                 "Failed to list the door controllers for the log filter; the offered ones stay");
        return;
    }
    const EventSourceComboBoxGroup::NamedIds controllers = ReadNamedIds(data["data"]);
    const int current = m_pSource->count() > 0 ? m_pSource->CurrentDataToInt() : 0;
    m_pSource->clear();
    for (const auto& controller : controllers)
        m_pSource->AddItem(controller.second, controller.first);
    m_pSource->SetCurrentByData(current, 0);
    m_pEventSource->SetControllerList(controllers);
}

void DoorLogFilter::OnDoorList(bool ok, const Json::Value& data)
{
    if (!ok || !data.isArray()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR,
                 "Failed to list the doors for the log filter; the offered ones stay");
        return;
    }
    m_pEventSource->SetDoorList(ReadNamedIds(data));
}

bool DoorLogFilter::IsEntryOn(QWidget* field) const
{
    const UlvoCheckBox* check = GetItemCheckBox(field);
    return check && check->isChecked();
}

void DoorLogFilter::SetEntryChecked(QWidget* field, bool checked)
{
    if (UlvoCheckBox* check = GetItemCheckBox(field))
        check->setChecked(checked);
}

void DoorLogFilter::GetFilterParams(Json::Value& params) const
{
    params = m_applied;
}

Json::Value DoorLogFilter::BuildFilterParams() const
{
    Json::Value params(Json::objectValue);
    const bool source = IsEntryOn(m_pSource);
    params["blSource"] = source;
    if (source) {
        params["filterSource"] = m_pSource->CurrentDataToInt();
        params["textSource"] = m_pSource->currentText().toStdString();
    }
    params["blEventSource"] = false;
    if (IsEntryOn(m_pEventSource) && !m_pEventSource->IsAllSources()) {
        params["blEventSource"] = true;
        params["filterEventSource"] = m_pEventSource->GetTypeField()->GetValue().toStdString();
        params["filterEventSourceItem"] = m_pEventSource->GetItemField()->GetValue().toStdString();
        params["textEventSourceItem"] = m_pEventSource->GetConditionValues().join(QLatin1Char(',')).toStdString();
    }
    // Events left out narrow the log whether or not whole categories are: leaving out single
    // events of all nine categories is a filter too.
    params["blEvent"] = false;
    if (IsEntryOn(m_pEvent) && (!m_pEvent->IsAllCategories() || m_pEvent->IsAnyEventLeftOut())) {
        params["blEvent"] = true;
        params["eventTypes"] = m_pEvent->GetSelectedEventTypes().join(QLatin1Char(',')).toStdString();
    }
    const bool type = IsEntryOn(m_pStatus);
    params["blType"] = type;
    if (type) {
        params["filterType"] = m_pStatus->CurrentData().toInt();
        params["textType"] = m_pStatus->CurrentText().toStdString();
    }
    const auto addTime = [&](UlvoDateTimeField* field, const char* flag, const char* filter, const char* text) {
        const bool on = IsEntryOn(field);
        params[flag] = on;
        if (!on)
            return;
        const QDateTime picked = field->GetDateTime();
        const TimeInfo* time = GlobalStore::GetTimeInfo();
        params[filter] = Json::Value(Json::UInt(time ? time->ToTimestampInZone(picked, true) : 0));
        params[text] = picked.toString(QStringLiteral("yyyy/MM/dd HH:mm")).toStdString();
    };
    addTime(m_pFrom, "blTimeFrom", "filterTimeFrom", "textTimeFrom");
    addTime(m_pTo, "blTimeTo", "filterTimeTo", "textTimeTo");
    const bool keyword = IsEntryOn(m_pKeyword);
    params["blKeyword"] = keyword;
    if (keyword) {
        params["filterKeyword"] = m_pKeyword->text().toStdString();
        params["textKeyword"] = m_pKeyword->text().toStdString();
    }
    return params;
}

void DoorLogFilter::Commit()
{
    UlvoFilterWidget::Commit();
    m_applied = BuildFilterParams();
}

void DoorLogFilter::SlotApply()
{
    // Every source type chosen is no condition at all.
    if (m_pEventSource->IsAllSources())
        SetEntryChecked(m_pEventSource, false);
    UlvoFilterWidget::SlotApply();
}
