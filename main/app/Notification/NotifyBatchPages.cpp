/*
 * Holds the first and the last page of the schedule batch edit. The event page filters the events
 * once, builds a grouped table from them and keeps a map from source row to event, through which
 * the ticks are read back as events, as a key list or as groups. Those groups choose the next page
 * and are announced as wizard fields when the page is left. The schedule page links a legend to a
 * picker and writes the picked week into the request parameters.
 */
#include "main/app/Notification/NotifyBatchPages.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/Notification/Text/NotifyEventText.h"

#include <QGridLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kDailyArchiveEvent = 72;

bool KeyIs(const QString& key, int number)
{
    bool ok = false;
    // toInt gives 0 for text that is not a number, so ok must be tested too, or such a key would
    // equal number 0. It is read after the conversion has set it, as && evaluates left to right. "
    // 72 " matches 72, "72a" does not.
    return key.trimmed().toInt(&ok) == number && ok;
}
} // namespace

NotifySettingsScheduleLegend::NotifySettingsScheduleLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    // The numbers are the schedule types: AddScheduleParam sends a cell of type 1 as "1" and one
    // of type 0 as "0".
    SetItems(
        {{1, TranslateTextKey("tq_notification_allow_notify")}, {0, TranslateTextKey("camera_camera_no_recording")}},
        true);
    setFixedWidth(618);
    QGridLayout* layout = GetGrid();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(4);
}

NotifyEventListPage::NotifyEventListPage(const QList<NotifyFilterItem>& events)
{
    for (const NotifyFilterItem& entry : events)
        if (IsBatchScheduleEvent(entry.GetKey(), entry.GetKind()))
            m_events << entry;
    SetTitle(TranslateTextKey("tq_notification_schedule_wizard_sel_event"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_grid = CreateNotifyBatchGrid(content, false, TranslateTextKey("tq_filter_notification_event_type"));
    m_grid.model->setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    layout->addWidget(m_grid.table);
    FillEventTable();
    SetPageContent(content);
}

void NotifyEventListPage::FillEventTable()
{
    // Expects a model without rows: the loop appends to it, and only the page's own lists are
    // cleared here.
    m_groupRows.clear();
    m_rowEntries.clear();
    QString currentGroup;
    for (int i = 0; i < m_events.size(); ++i) {
        const NotifyFilterItem& entry = m_events[i];
        // Skipped before the group test, so a group whose entries are all skipped gets no heading.
        if (!entry.IsKnown() || KeyIs(entry.GetKey(), kDailyArchiveEvent))
            continue;
        // A list that is not sorted by group shows a group again where it comes back.
        if (m_groupRows.isEmpty() || entry.GetGroup() != currentGroup) {
            // The first entry gets a heading through the isEmpty test, even if its group is empty
            // text and so equals the initial currentGroup.
            QStandardItem* group = CreateGroupItem(entry.GetGroup(), true);
            group->setText(entry.GetGroupTitle());
            m_grid.model->appendRow(group);
            m_groupRows << group;
            currentGroup = entry.GetGroup();
        }
        auto* name = new QStandardItem(entry.GetTitle());
        // Ties the event row to its group; HasCheckedEventInGroup asks for the group through this
        // name item.
        name->setData(entry.GetGroup(), ROLE_ITEM_GROUP);
        name->setData(entry.GetKey(), 924);
        name->setToolTip(entry.GetTitle());
        name->setEditable(false);
        auto* tick = new QStandardItem;
        tick->setData(false, Qt::DisplayRole);
        // Marks the cell as a tick cell; without the mark a double click in the row would not
        // change it.
        tick->setData(true, ROLE_TICK_CELL);
        tick->setEditable(false);
        // Taken before appendRow, when the row count equals the row about to be added. With a
        // heading in row 0, entry 0 lands in row 1; if entry 1 is skipped, entry 2 lands in row 2,
        // so the map holds 1 to 0 and 2 to 2.
        m_rowEntries[m_grid.model->rowCount()] = i;
        m_grid.model->appendRow({name, tick});
    }
}

QList<NotifyFilterItem> NotifyEventListPage::GetCheckedEvents() const
{
    QList<NotifyFilterItem> checked;
    // Reads the source model, so ticked events in a folded group count as well. QMap iterates by
    // ascending row, which gives table order.
    for (auto it = m_rowEntries.constBegin(); it != m_rowEntries.constEnd(); ++it)
        if (m_grid.model->index(it.key(), 1).data(Qt::DisplayRole).toBool())
            checked << m_events[it.value()];
    return checked;
}

QString NotifyEventListPage::GetEventTypes() const
{
    QStringList keys;
    for (const NotifyFilterItem& entry : GetCheckedEvents())
        keys << entry.GetKey();
    return keys.join(QLatin1Char(','));
}

bool NotifyEventListPage::HasCheckedEventInGroup(int group) const
{
    for (auto it = m_rowEntries.constBegin(); it != m_rowEntries.constEnd(); ++it)
        if (m_grid.model->index(it.key(), 1).data(Qt::DisplayRole).toBool() &&
            IsItemInGroup(m_grid.model->item(it.key(), 0), group))
            return true;
    return false;
}

int NotifyEventListPage::NextId()
{
    // The order of the tests is the order of the pages: ticks in the door and transaction groups
    // give 3, and ticks in none of the four groups go straight to the schedule, 5.
    if (HasCheckedEventInGroup(NOTIFY_GROUP_CAMERA))
        return 1;
    if (HasCheckedEventInGroup(NOTIFY_GROUP_IOMODULE))
        return 2;
    if (HasCheckedEventInGroup(NOTIFY_GROUP_DOOR))
        return 3;
    if (HasCheckedEventInGroup(NOTIFY_GROUP_TRANS))
        return 4;
    return 5;
}

void NotifyEventListPage::ValidatePage(int* result)
{
    if (GetCheckedEvents().isEmpty()) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_notification_schedule_msg_no_sel_event"), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    // Sent on each successful validation, false values included, so that going back and unticking
    // a group replaces an earlier true.
    emit SigFieldChanged(QStringLiteral("blIoModuleGrpSelected"), HasCheckedEventInGroup(NOTIFY_GROUP_IOMODULE));
    emit SigFieldChanged(QStringLiteral("blDoorGrpSelected"), HasCheckedEventInGroup(NOTIFY_GROUP_DOOR));
    emit SigFieldChanged(QStringLiteral("blTransGrpSelected"), HasCheckedEventInGroup(NOTIFY_GROUP_TRANS));
    *result = VALID;
}

NotifySchedulePage::NotifySchedulePage()
{
    SetTitle(TranslateTextKey("tq_notification_schedule_wizard_schedule"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_pLegend = new NotifySettingsScheduleLegend(content);
    m_pPicker = new SchedulePicker(content);
    m_pPicker->SetCustomized(true);
    layout->addWidget(m_pLegend, 0, Qt::AlignLeft);
    layout->addWidget(m_pPicker);
    layout->addStretch(1);
    // The type chosen in the legend becomes the picker's current type.
    connect(m_pLegend, &AbstractScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);
    SetPageContent(content);
}

void NotifySchedulePage::AddScheduleParam(Json::Value& params) const
{
    const ScheduleGrid grid = m_pPicker->GetSchedule();
    Json::Value days(Json::arrayValue);
    for (const QList<int>& day : grid) {
        Json::Value cells(Json::arrayValue);
        for (const int type : day) {
            Json::Value cell(Json::objectValue);
            // The type is sent as text, not as a number. Days and cells keep the grid's order, and
            // an earlier "schedule" member of params is replaced.
            cell["schedule"] = std::to_string(type);
            cells.append(cell);
        }
        days.append(cells);
    }
    params["schedule"] = days;
}
