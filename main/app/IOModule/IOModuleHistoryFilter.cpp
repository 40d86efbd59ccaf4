/*
 * Builds the history's filter fields and turns them into the request parameters. GetFilterParams
 * reads the fields as they stand now, while m_committed holds the snapshot the history works with.
 * SlotUpdateCommittedParams renews that snapshot on SigFilterChanged and then tells the listeners
 * whether a condition is set. A switched-off entry leaves its key out of the parameters, which the
 * push matching in IOModuleHistoryRules reads as no restriction.
 */
#include "main/app/IOModule/IOModuleHistoryFilter.h"

#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoFilterTimeField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/IOModule/IOModulePortSelectPanel.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QStringList>

namespace {

int TextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

} // namespace

IOModuleHistoryFilter::IOModuleHistoryFilter(QWidget* parent, QAbstractButton* filterButton)
    : UlvoFilterWidget(parent, false)
{
    m_pSource = new UlvoSrcComboBox(this, this, PW_IOMODULE);
    m_pSource->AddSourceType(0);
    m_pSource->SetFixedWidth(220);
    m_pSource->SetMaxVisibleItems(10);
    m_pSource->SetTreeStyle(true, false);
    // On a central host the server is always a condition: no source counts as the default.
    m_pSource->SetNeverDefault(IsCmsHostMode());
    m_pSource->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSource->SlotUpdateSourceList();
    m_pPorts = new IOModulePortSelectPanel(this, m_pSource);
    m_pEvent = new UlvoMultiSelectField(this);
    const int all = TextId("tq_common_common_all");
    m_pEvent->AddSelectAll(all, all);
    m_pEvent->AddSeparator();
    // The ids 0 and 1 are what GetFilterParams translates into event types, so they must stay in
    // step with it.
    m_pEvent->AddOptionById(0, TextId("iomodule_port_active"), TextId("iomodule_port_active"));
    m_pEvent->AddOptionById(1, TextId("iomodule_port_deactivate"), TextId("iomodule_port_deactivate"));
    m_pEvent->EndAddOptions();
    m_pEvent->ResetToDefault();
    m_pFrom = NewFilterTimeField(this);
    m_pTo = NewFilterTimeField(this);
    m_pFrom->ResetToDefault();
    // The default end is tomorrow by the server's clock, not this computer's. Push matching treats
    // the end as exclusive, so an end of today could leave out events still to come today.
    m_pTo->GetDateField()->SetDate(GetServerClockNow().date().addDays(1));
    m_pTo->Commit();
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFrom->GetDateField(), m_pTo->GetDateField());
    restrict->SetTimeFields(m_pFrom->GetTimeField(), m_pTo->GetTimeField());
    m_pKeyword = new UlvoLineEdit(this, 0);
    m_pKeyword->SetValidateOnRevert(false);

    AddFilterItem(0, TextId("tq_centralized_source"), m_pSource, false, 0);
    AddFilterItem(0, TextId("camera_io_port"), m_pPorts, true, 0);
    AddFilterItem(0, TextId("tq_log_log_desc"), m_pEvent, true, 0);
    AddFilterItem(1, TextId("event_event_time_from"), m_pFrom, true, 0);
    AddFilterItem(1, TextId("event_event_time_to"), m_pTo, true, 0);
    AddFilterItem(1, TextId("tq_common_keyword"), m_pKeyword, true, 0);
    SetFilterButton(filterButton);
    RetranslateFilter();
    HideFilter();
    // Taken once the entries have been added, because IsEntryOn reads their check boxes, so
    // GetCommittedParams gives a complete object even before the first OK.
    m_committed = GetFilterParams();

    // Connected after the set-up, so that no change signalled while the fields were being filled
    // reaches the slot.
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &IOModuleHistoryFilter::SlotUpdateCommittedParams);
    // The signal is passed straight on as SigClearCondition, without running
    // SlotUpdateCommittedParams. With no task queue manager the filter works without it.
    if (TaskQueueMgr* queue = TaskQueueMgr::Instance())
        connect(queue, &TaskQueueMgr::SigUpdateHb, this, &IOModuleHistoryFilter::SigClearCondition);
}

bool IOModuleHistoryFilter::IsEntryOn(QWidget* field) const
{
    const UlvoCheckBox* check = GetItemCheckBox(field);
    // A field without a check box counts as off.
    return check && check->isChecked();
}

void IOModuleHistoryFilter::SetEntryOn(QWidget* field, bool on)
{
    if (UlvoCheckBox* check = GetItemCheckBox(field))
        check->setChecked(on);
    SyncCheckBoxesToFields();
}

Json::Value IOModuleHistoryFilter::GetFilterParams()
{
    Json::Value params(Json::objectValue);
    const QVariant data = m_pSource->CurrentData();
    // With no usable source selected, a default RecServerSrc supplies the values, so hbId and
    // srcType are present in each result; a negative hbId becomes 0.
    const RecServerSrc source = data.canConvert<RecServerSrc>() ? data.value<RecServerSrc>() : RecServerSrc();
    params["hbId"] = qMax(0, source.hbId);
    params["srcType"] = source.type;
    // Modules and ports share one entry, so both keys are sent or neither is.
    if (IsEntryOn(m_pPorts)) {
        params["ioModuleIds"] = m_pPorts->GetDeviceField()->GetValue().toStdString();
        params["port"] = m_pPorts->GetPortField()->GetValue().toStdString();
    }
    if (IsEntryOn(m_pEvent)) {
        QStringList types;
        // Each option stands for two record types. Options 0 and 1 selected in that order give
        // "1,3,2,4"; with nothing selected the text is empty, which push matching takes as any
        // type.
        for (int option : m_pEvent->GetSelectedIds())
            types << (option == 0 ? QStringLiteral("1,3") : QStringLiteral("2,4"));
        params["eventType"] = types.join(QLatin1Char(',')).toStdString();
    }
    if (IsEntryOn(m_pFrom))
        params["from"] = Json::Int64(m_pFrom->GetDateTime().toSecsSinceEpoch());
    if (IsEntryOn(m_pTo))
        params["to"] = Json::Int64(m_pTo->GetDateTime().toSecsSinceEpoch());
    if (IsEntryOn(m_pKeyword))
        params["keyword"] = m_pKeyword->text().toStdString();
    return params;
}

void IOModuleHistoryFilter::SetFilterSource(const QVariant& source)
{
    const int row = m_pSource->FindData(source);
    // A source that is not in the list leaves the current selection, which is then committed all
    // the same.
    if (row >= 0)
        m_pSource->SetCurrentIndex(row, true);
    m_pSource->Commit();
    m_committed = GetFilterParams();
}

void IOModuleHistoryFilter::SlotUpdateCommittedParams()
{
    // Stored before the signals, so a listener that calls GetCommittedParams in its slot gets the
    // new values.
    m_committed = GetFilterParams();
    if (IsFilterSet())
        emit SigConditionChange();
    else
        emit SigClearCondition();
}

void IOModuleHistoryFilter::UpdateConditionBar(UlvoConditionBar* bar)
{
    UlvoFilterWidget::UpdateConditionBar(bar);
    // Read after the base class has updated the bar, so the count is the current one. The first
    // button shows its close button when it stands alone and hides it as soon as there are two or
    // more.
    const QList<UlvoConditionButton*> buttons = bar->GetConditionButtons();
    if (!buttons.isEmpty())
        buttons.first()->SetCloseButtonVisible(buttons.size() == 1);
}
