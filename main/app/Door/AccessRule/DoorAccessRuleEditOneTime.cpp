/*
 * Builds and reads the rows of date and time fields behind an access rule's two one-time
 * schedules. Loading runs downwards: the page hands each schedule's map to its
 * OneTimeScheduleWidget, which sizes its row list first and then fills every row. Reading runs
 * back up, each row giving one period and the widget laying its result over the map it was loaded
 * with. Rows report clicks by signal and never change the list themselves; the widget owning the
 * list adds, removes and updates the buttons. Times are whole seconds since 1970 in UTC
 * throughout, so the computer's time zone never shifts a period.
 */
#include "main/app/Door/AccessRule/DoorAccessRuleEditOneTime.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Keys in the rule data under which the page both reads and writes the two schedules.
const int kInclField = 265;
const int kExclField = 266;
const int kQuarterHour = 15 * 60;

QDateTime UtcOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// Adds the time to midnight UTC in 64-bit arithmetic: 2 January 1970 with 2700 seconds (00:45)
// gives 86400 + 2700 = 89100.
qint64 SecondsOf(const QDate& day, int secondsOfDay)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() / 1000 + secondsOfDay;
}

// A field with no entry selected has index -1 and counts as midnight, so callers get a usable
// number in every case.
int TimeOf(const UlvoTimeField* field)
{
    return field->currentIndex() >= 0 ? field->currentData().toInt() : 0;
}

UlvoButton* IconButton(QWidget* parent, const char* image)
{
    auto* button = new UlvoButton(parent);
    button->setFixedSize(28, 28);
    // The path is joined with + rather than arg(), so %x and %1 reach the delegate still in place.
    button->SetIconDelegate(new UlvoButtonIconDelegate(QStringLiteral(":/Door/images/%x/Button/") +
                                                           QLatin1String(image) + QStringLiteral("_%1.png"),
                                                       0x84, QStringLiteral("pressed"), QMap<int, QString>()));
    return button;
}
} // namespace

ScheduleIntervalWidget::ScheduleIntervalWidget(QWidget* parent) : QWidget(parent) {}

// Must run once before any other method of the row: the constructor leaves all field and button
// pointers null.
void ScheduleIntervalWidget::SetupContent()
{
    setFixedHeight(28);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_pStartDate = new UlvoDateField(this);
    m_pStartTime = new UlvoTimeField(this);
    m_pEndDate = new UlvoDateField(this);
    m_pEndTime = new UlvoTimeField(this);
    m_pMinus = IconButton(this, "btn_minus");
    m_pPlus = IconButton(this, "btn_plus");
    m_pStartDate->setFixedWidth(180);
    m_pStartTime->setFixedWidth(87);
    m_pEndDate->setFixedWidth(180);
    m_pEndTime->setFixedWidth(87);
    layout->addWidget(m_pStartDate);
    layout->addWidget(m_pStartTime);
    layout->addWidget(new QLabel(QStringLiteral("~"), this));
    layout->addWidget(m_pEndDate);
    layout->addWidget(m_pEndTime);
    layout->addWidget(m_pMinus);
    layout->addWidget(m_pPlus);
    layout->addStretch(1);
    for (UlvoTimeField* field : {m_pStartTime, m_pEndTime}) {
        // The step has to agree with kQuarterHour, because SelectTime looks up multiples of 900
        // seconds among the entries.
        field->SetStep(TIME_UNIT_MINUTE, 15);
        field->SetTimeFormat("H:i");
    }
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pStartDate, m_pEndDate);
    restrict->SetTimeFields(m_pStartTime, m_pEndTime);
    connect(m_pPlus, &QPushButton::clicked, this, &ScheduleIntervalWidget::SigAddClicked);
    connect(m_pMinus, &QPushButton::clicked, this, &ScheduleIntervalWidget::SigDeleteClicked);
}

// Today 00:00 to tomorrow 00:00, with today taken in UTC like the stored times.
void ScheduleIntervalWidget::InitDefaultValues()
{
    const QDate today = QDateTime::currentDateTimeUtc().date();
    m_pEndDate->SetDate(today.addDays(1));
    m_pStartDate->SetDate(today);
    m_pStartTime->setCurrentIndex(0);
    m_pEndTime->setCurrentIndex(0);
    // Rows are reused when another schedule is loaded; without this a reused row could still hand
    // back its former period from GetPeriod.
    m_loaded.clear();
    m_loadedShown.clear();
}

// Integer division rounds down to the quarter hour: 10:07 is 36420 seconds, 36420 / 900 is 40, and
// 40 * 900 = 36000 selects 10:00. A value the list lacks falls back to the first entry.
void ScheduleIntervalWidget::SelectTime(UlvoTimeField* field, int secondsOfDay)
{
    const int index = field->findData((secondsOfDay / kQuarterHour) * kQuarterHour);
    field->setCurrentIndex(index >= 0 ? index : 0);
}

void ScheduleIntervalWidget::SetData(const QVariant& period)
{
    const QVariantMap p = period.toMap();
    const QDateTime start = UtcOf(p.value(QStringLiteral("start_time")).toLongLong());
    const QDateTime end = UtcOf(p.value(QStringLiteral("end_time")).toLongLong());
    m_pStartDate->SetDate(start.date());
    m_pEndDate->SetDate(end.date());
    SelectTime(m_pStartTime, start.time().msecsSinceStartOfDay() / 1000);
    SelectTime(m_pEndTime, end.time().msecsSinceStartOfDay() / 1000);
    m_loaded = p;
    // Read back from the fields after they are set, not worked out from the period, so the later
    // comparison is between like and like, rounding included.
    m_loadedShown = ShownValues();
}

// The four values in a fixed order; GetPeriod compares two such lists to tell whether the user
// changed anything.
QVariantList ScheduleIntervalWidget::ShownValues() const
{
    return {m_pStartDate->GetDate(), TimeOf(m_pStartTime), m_pEndDate->GetDate(), TimeOf(m_pEndTime)};
}

// The comparison is by value, so changing a field and putting it back counts as untouched. For a
// period loaded with a 10:07 start, shown as 10:00, an untouched row returns 10:07; changing just
// the end date rebuilds both ends, and the start then goes out as 10:00.
QVariantMap ScheduleIntervalWidget::GetPeriod() const
{
    // Untouched since it was loaded: the stored period, not its quarter-hour rounding.
    if (!m_loaded.isEmpty() && ShownValues() == m_loadedShown)
        return m_loaded;
    QVariantMap period;
    period.insert(QStringLiteral("start_time"), SecondsOf(m_pStartDate->GetDate(), TimeOf(m_pStartTime)));
    period.insert(QStringLiteral("end_time"), SecondsOf(m_pEndDate->GetDate(), TimeOf(m_pEndTime)));
    return period;
}

// The kind only picks the label of the enable box; the rows behave alike for both. No row exists
// until SetRowCount or SetData is called.
OneTimeScheduleWidget::OneTimeScheduleWidget(int kind, QWidget* parent) : QWidget(parent)
{
    m_pEnable = new UlvoCheckBox(this);
    if (kind == 0)
        m_pEnable->setText(GetTextByKey(QStringLiteral("axis_access_controller_enable_included_sch")));
    else if (kind == 1)
        m_pEnable->setText(GetTextByKey(QStringLiteral("axis_access_controller_enable_excluded_sch")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 11, 0, 0);
    layout->setSpacing(7);
    layout->addWidget(m_pEnable);
    m_pRows = new QVBoxLayout;
    m_pRows->setContentsMargins(25, 0, 0, 0);
    m_pRows->setSpacing(4);
    layout->addLayout(m_pRows);
}

// Grows or shrinks the list at its end, so remaining rows keep their contents. Zero or less still
// leaves one row, and a count above kMaxRows changes nothing but shows the limit message.
void OneTimeScheduleWidget::SetRowCount(int count)
{
    if (count > kMaxRows) {
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("axis_access_controller_reach_sch_limit")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (!m_rows.isEmpty())
        m_rows.last()->GetPlusButton()->hide();
    const int target = count <= 0 ? 1 : count;
    while (m_rows.size() > target) {
        ScheduleIntervalWidget* row = m_rows.takeLast();
        // Deletion is deferred to the event loop, so the row is hidden now to vanish at once.
        row->hide();
        row->deleteLater();
    }
    while (m_rows.size() < target) {
        auto* row = new ScheduleIntervalWidget(this);
        row->SetupContent();
        row->InitDefaultValues();
        row->GetPlusButton()->hide();
        // The toggled signal reports changes only, so a new row has to take the box's present
        // state here.
        row->setEnabled(m_pEnable->isChecked());
        connect(m_pEnable, &QCheckBox::toggled, row, &QWidget::setEnabled);
        connect(row, &ScheduleIntervalWidget::SigAddClicked, this, &OneTimeScheduleWidget::AddRow);
        connect(row, &ScheduleIntervalWidget::SigDeleteClicked, this, [this, row] { DeleteRow(row); });
        m_pRows->addWidget(row);
        m_rows.append(row);
    }
    UpdateRowButtons();
    emit SigResized();
}

void OneTimeScheduleWidget::AddRow()
{
    SetRowCount(m_rows.size() + 1);
}

// A row already removed is ignored, and the last remaining row cannot be deleted.
void OneTimeScheduleWidget::DeleteRow(ScheduleIntervalWidget* row)
{
    if (!m_rows.contains(row) || m_rows.size() <= 1)
        return;
    row->hide();
    // This runs inside the click signal of the row's own minus button, so deleting the row
    // directly would destroy the sender while it is still emitting.
    row->deleteLater();
    m_rows.removeAll(row);
    UpdateRowButtons();
    emit SigResized();
}

// Only the last row offers plus, and the first row's minus is disabled while it stands alone.
// Needed after every change of the list, since deleting a row can make another one first or last.
void OneTimeScheduleWidget::UpdateRowButtons()
{
    if (m_rows.isEmpty())
        return;
    for (ScheduleIntervalWidget* row : m_rows)
        row->GetPlusButton()->hide();
    m_rows.last()->GetPlusButton()->show();
    m_rows.first()->GetMinusButton()->setEnabled(m_rows.size() > 1);
}

// Hidden periods follow the visible ones, which keeps the loaded order: of 60 periods 50 have
// rows, and deleting one row yields 49 + 10 = 59. IsDirty compares this map with the committed
// one.
QVariantMap OneTimeScheduleWidget::GetData() const
{
    QVariantList periods;
    for (const ScheduleIntervalWidget* row : m_rows)
        periods.append(row->GetPeriod());
    periods += m_overflow;
    QVariantMap map;
    map.insert(QStringLiteral("enable_start_time"), m_pEnable->isChecked());
    map.insert(QStringLiteral("evt_array"), periods);
    return map;
}

// Starts from the loaded map and replaces just the two edited members, so the others survive a
// save.
QVariantMap OneTimeScheduleWidget::GetFullData() const
{
    QVariantMap map = m_stored;
    const QVariantMap current = GetData();
    for (auto it = current.begin(); it != current.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void OneTimeScheduleWidget::SetData(const QVariant& schedule)
{
    const QVariantMap m = schedule.toMap();
    m_stored = m;
    // Set before the rows are made, so that new rows start out enabled or disabled to match.
    m_pEnable->setChecked(m.value(QStringLiteral("enable_start_time")).toBool());
    const QVariantList list = m.value(QStringLiteral("evt_array")).toList();
    // More periods than rows: the first 50 show, the rest go back with the schedule as they came.
    m_overflow = list.mid(kMaxRows);
    if (!m_overflow.isEmpty())
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_WARN, "One-time schedule holds %d periods; %d are shown",
                 list.size(), int(kMaxRows));
    // Capped so that a long schedule does not run into the limit message of SetRowCount.
    SetRowCount(qMin(list.size(), int(kMaxRows)));
    // With an empty list the one remaining row gets the default dates.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (i < list.size())
            m_rows[i]->SetData(list.at(i));
        else
            m_rows[i]->InitDefaultValues();
    }
}

DoorAccessRuleEditOneTime::DoorAccessRuleEditOneTime(QWidget* parent) : ScrollAreaPanel(parent, 0, false)
{
    QWidget* inner = GetContentWidget();
    m_pAdditionSet = new UlvoFieldSet(inner);
    m_pAddition = new OneTimeScheduleWidget(0, m_pAdditionSet);
    m_pAdditionSet->SetTitle(GetTextByKey(QStringLiteral("axis_access_controller_included_schedule")));
    m_pAdditionSet->SetContentWidget(m_pAddition);
    m_pSubtractionSet = new UlvoFieldSet(inner);
    m_pSubtraction = new OneTimeScheduleWidget(1, m_pSubtractionSet);
    m_pSubtractionSet->SetTitle(GetTextByKey(QStringLiteral("axis_access_controller_excluded_schedule")));
    m_pSubtractionSet->SetContentWidget(m_pSubtraction);
    AddWidget(m_pAdditionSet);
    AddWidget(m_pSubtractionSet);
    AddStretch(1);
    // Queued, because SetRowCount emits SigResized while SetData still has the rows to fill; the
    // field set then measures the content after that work is done.
    connect(m_pAddition, &OneTimeScheduleWidget::SigResized, m_pAdditionSet, &UlvoFieldSet::UpdateContentGeometry,
            Qt::QueuedConnection);
    connect(m_pSubtraction, &OneTimeScheduleWidget::SigResized, m_pSubtractionSet, &UlvoFieldSet::UpdateContentGeometry,
            Qt::QueuedConnection);
    AddRevertable(m_pAddition);
    AddRevertable(m_pSubtraction);
}

DoorAccessRulePageData DoorAccessRuleEditOneTime::GetData() const
{
    return {{kInclField, m_pAddition->GetFullData()}, {kExclField, m_pSubtraction->GetFullData()}};
}

// A schedule missing from the data becomes an empty map: box unchecked and one default row. Commit
// comes last, so the loaded state is what later edits are compared with.
void DoorAccessRuleEditOneTime::SetData(const DoorAccessRuleData& data)
{
    m_pAddition->SetData(data.value(kInclField));
    m_pSubtraction->SetData(data.value(kExclField));
    Commit();
}
