#include "main/app/Log/LogFilter.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoIconPaths.h"
#include "lib/Tools/UlvoServerState.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "main/app/Log/LogFilterParams.h"
#include "main/desktop/TaskQueue/TaskQueueMgr.h"

#include <QIcon>

namespace {
int FilterTextId(const char* key)
{
    return GetTextIdByKey(QString::fromLatin1(key));
}
} // namespace

LogFilter::LogFilter(QWidget* parent, QAbstractButton* filterButton) : UlvoFilterWidget(parent, false)
{
    SetPopupOffset(200);
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &LogFilter::SlotFilterChanged);

    m_pSource = new UlvoComboBox(this);
    m_pSource->setFixedWidth(220);
    m_pSource->setMaxVisibleItems(10);
    FillSources();
    AddFilterItem(0, FilterTextId("tq_centralized_source"), m_pSource, false, 0);

    m_pGroup = new UlvoComboBox(this);
    for (int group : LogFilterGroups())
        m_pGroup->AddItem(GetLogGroupName(group), group);
    m_pGroup->ResetToDefault();
    m_pGroup->Commit();
    AddFilterItem(0, FilterTextId("tq_log_log_desc"), m_pGroup, true, 0);

    m_pType = new UlvoComboBox(this);
    m_pType->setFixedWidth(220);
    m_pType->setIconSize(QSize(24, 24));
    FillTypes();
    AddFilterItem(0, FilterTextId("tq_log_log_type"), m_pType, true, 0);

    m_pKeyword = new UlvoLineEdit(this);
    AddFilterItem(0, FilterTextId("tq_common_keyword"), m_pKeyword, true, 0);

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

void LogFilter::FillSources()
{
    const QSignalBlocker quiet(m_pSource);
    const int current = m_pSource->currentData().isValid() ? m_pSource->currentData().toInt() : 0;
    m_pSource->clear();
    for (const auto& choice : GetServerChoices())
        m_pSource->AddItem(choice.first, choice.second);
    const int row = m_pSource->findData(current);
    m_pSource->setCurrentIndex(row < 0 ? 0 : row);
    m_pSource->Commit();
}

void LogFilter::FillTypes()
{
    const QSignalBlocker quiet(m_pType);
    const int row = qMax(0, m_pType->currentIndex());
    m_pType->clear();
    // Rows from the most severe down; the level sent is 3 minus the row.
    const int kinds[] = {3, 2, 1};
    for (int kind : kinds) {
        m_pType->AddItem(GetLogLevelText(kind), kind);
        m_pType->setItemIcon(m_pType->count() - 1, QIcon(GetStatusIndicatorIconPath(kind)));
    }
    m_pType->setCurrentIndex(row);
    m_pType->Commit();
}

bool LogFilter::IsEntryOn(QWidget* field) const
{
    const UlvoCheckBox* check = GetItemCheckBox(field);
    return check && check->isChecked();
}

Json::Value LogFilter::GetFilterParams() const
{
    LogFilterInput input;
    input.serverId = m_pSource->currentData().toInt();
    input.srcType = input.serverId == 0 ? 1 : 2;
    if (IsEntryOn(m_pGroup))
        input.eventGroup = m_pGroup->currentData().toInt();
    if (IsEntryOn(m_pType))
        input.typeRow = m_pType->currentIndex();
    if (IsEntryOn(m_pKeyword)) {
        input.keyword = m_pKeyword->text().isNull() ? QString(QLatin1String("")) : m_pKeyword->text();
        if (UlvoServerList* servers = GlobalStore::GetServerList())
            servers->FindServerIdsByName(input.keyword, input.keywordServerIds, true);
        input.localHostMatches =
            TranslateTextKey("tq_common_local_host").contains(input.keyword, Qt::CaseInsensitive);
    }
    return BuildLogFilterParams(input);
}

void LogFilter::SetFilterSource(int serverId)
{
    const int row = m_pSource->findData(serverId);
    if (row < 0)
        return;
    m_pSource->setCurrentIndex(row);
    m_pSource->Commit();
}

void LogFilter::OnEvent(QObject* target, QEvent* event)
{
    SlotQEvent(target, event);
}

void LogFilter::RetranslateFilter()
{
    UlvoFilterWidget::RetranslateFilter();
    if (!m_pKeyword)
        return;  // the base retranslates while it is built
    FillSources();
    FillTypes();
    for (int row = 0; row < m_pGroup->count(); ++row)
        m_pGroup->setItemText(row, GetLogGroupName(m_pGroup->itemData(row).toInt()));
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
    const bool sourceIsCondition = GetStoreAccess()->IsCmsHost();
    if (!IsFilterSet() && !sourceIsCondition) {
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
