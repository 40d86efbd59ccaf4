/*
 * Shows, per door controller, which events are logged and which raise an alarm, and saves the
 * choice. Two requests, one for the settings and one for the controller names, run together, and
 * the tree is filled when both have succeeded. The table always shows the controller in
 * m_strCurrentKey; its check boxes are converted from and to strings of "0" and "1", one character
 * per event. Edits live in the table model alone until saved, so changing controller with unsaved
 * edits asks first.
 */
#include "main/app/Door/Advanced/DoorAdvancedTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <climits>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kAdvApi = "ULVO.Tarnwatch.AxisAcsCtrler";
// The position in this list is the event number GetDoorLogConfigEventText takes, so inserting or
// reordering entries renames events. There are 38 entries, and kEventCount follows the list by
// itself.
const int kEventTextIds[] = {324, 328, 325, 323, 320, 337, 372, 371, 375, 374, 370, 369, 377,
                             376, 388, 389, 547, 479, 494, 529, 338, 395, 410, 414, 422, 419,
                             473, 471, 448, 455, 456, 457, 458, 461, 518, 521, 538, 541};
const int kEventCount = int(sizeof(kEventTextIds) / sizeof(kEventTextIds[0]));

// The row type is kept in column 0, so the question is put to that sibling and works for an index
// in any column.
bool IsDoorGroupRow(const QModelIndex& index)
{
    return index.sibling(index.row(), 0).data(ROLE_ROW_TYPE).toInt() == ROW_TYPE_GROUP;
}

// Positions past the end of a short string count as off, and so does any character but "1": for
// "101", position 1 and position 5 are both false.
bool FlagAt(const QString& flags, int i)
{
    return i < flags.size() && flags.at(i) == QLatin1Char('1');
}
} // namespace

int DoorLogConfigEventCount()
{
    return kEventCount;
}

// A number outside the list gets the fallback text 3680, as an unknown category does in
// GetDoorCategoryName.
QString GetDoorLogConfigEventText(int index)
{
    return GetText(index >= 0 && index < kEventCount ? kEventTextIds[index] : 3680);
}

QString GetDoorCategoryName(int category)
{
    return GetText(DoorLogGroupTexts().value(category, 3680));
}

// Builds the string the table would hold for stored settings, always kEventCount characters long.
// An event counts as logged if its flag is set or it is locked, and an alarm counts only for a
// logged event. With events "10", alarms "11" and neither event locked, both results start with
// "10", as the alarm of event 1 is dropped; if event 1 were locked, both would start with "11".
QString NormalizeDoorLogFlags(int column, const QString& events, const QString& alarms)
{
    QString out;
    for (int i = 0; i < kEventCount; ++i) {
        const bool logged = FlagAt(events, i) || DoorLogConfigLockedEvents().contains(i);
        const bool on = column == DoorAdvancedTab::COL_LOG ? logged : (logged && FlagAt(alarms, i));
        out += on ? QLatin1Char('1') : QLatin1Char('0');
    }
    return out;
}

DoorAdvancedTableDelegate::DoorAdvancedTableDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper)
{
    // Makes the delegate the QObject parent of the helper, which is then destroyed with it.
    m_pCheckBox->setParent(this);
}

DoorAdvancedTableDelegate::~DoorAdvancedTableDelegate() = default;

// Group rows have no check boxes, so the helper is left out for them. The base class gets the
// event in either case.
bool DoorAdvancedTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!IsDoorGroupRow(index))
        m_pCheckBox->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

// Draws the cells of event rows only. Check box columns go to the helper, and the event name is
// indented by 30 pixels.
void DoorAdvancedTableDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || IsDoorGroupRow(index))
        return;
    if (m_pCheckBox->IsCheckBoxColumn(index.model(), index.column())) {
        m_pCheckBox->Paint(painter, rect, index);
        return;
    }
    painter->drawText(rect.adjusted(30, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}

DoorAdvancedTab::DoorAdvancedTab(QWidget* parent) : DoorAppTabWidget(parent)
{
    m_pBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pBar, 12);
    m_pSave = new UlvoButton(m_pBar);
    m_pRefresh = new UlvoButton(m_pBar);
    m_pSave->setText(GetText(3447));
    m_pRefresh->setText(GetText(3444));
    m_pBar->AddLeft(m_pSave);
    m_pBar->AddLeft(m_pRefresh);

    m_pTree = new UlvoCategoryTreeWidget(this);
    m_pTree->setFixedWidth(245);
    m_pTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The entries are controllers to choose, not groups with counts.
    m_pTree->SetTreeMode(2);
    m_pTable = CreateGridTable(this, false);
    m_pModel = new QStandardItemModel(this);
    m_pProxy = new UlvoGroupFilterModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pDelegate = new DoorAdvancedTableDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    BuildEventRows();
    // The widths are set after BuildEventRows, which creates the columns.
    m_pTable->SetColumnWidth(COL_LOG, 141);
    m_pTable->SetColumnWidth(COL_ALARM, 141);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pTree, 0, Qt::AlignTop);
    row->addSpacing(-3);
    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("DividerShadowLeft"));
    divider->setFixedWidth(4);
    row->addWidget(divider);
    row->addSpacing(16);
    auto* column = new QVBoxLayout;
    column->addWidget(m_pTable, 1);
    auto* line = new QWidget(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("QWidget { background-color: #CCCCCC;}"));
    column->addWidget(line);
    column->addSpacing(12);
    row->addLayout(column, 1);
    layout->addLayout(row, 1);

    // Queued, so that rows are shown or hidden after the delegate has finished with the click and
    // its index.
    connect(m_pDelegate, &UlvoGridDelegate::SigGroupClicked, m_pProxy, &UlvoGroupFilterModel::SlotSetGroupExpand,
            Qt::QueuedConnection);
    connect(m_pSave, &QPushButton::clicked, this, &DoorAdvancedTab::Save);
    // The page's Save sits in its tool bar, not in a bottom bar: Return in a field of the page
    // saves; Escape is no Cancel here.
    UlvoDialogKeys* keys = UlvoDialogKeys::Of(this);
    keys->SetDefaultButton(m_pSave);
    keys->SetCancelButton(nullptr);
    connect(m_pRefresh, &QPushButton::clicked, this, &DoorAdvancedTab::LoadLogConfig);
    connect(m_pTree, &UlvoCategoryTreeWidget::SigAfterTreeItemSelected, this, &DoorAdvancedTab::OnControllerSelected);
    connect(m_pDelegate->GetCheckBox(), &UlvoCheckBoxDelegateHelper::SigToggled, this,
            &DoorAdvancedTab::OnLogEventToggled);
    // The header reports a whole column, so the rule between log and alarm is applied to each
    // event row again.
    connect(m_pHeader, &UlvoCheckBoxHeaderView::SigToggled, this, &DoorAdvancedTab::ApplyLogEventState);
}

// Fills the model with a heading row per category followed by its events, and notes in m_eventRows
// where the events landed. Groups of two events and one event give the rows group, event, event,
// group, event, so m_eventRows is 1, 2, 4. Categories without events get no heading.
void DoorAdvancedTab::BuildEventRows()
{
    m_pModel->setColumnCount(3);
    m_pModel->setHeaderData(COL_EVENT, Qt::Horizontal, GetText(3870), Qt::DisplayRole);
    m_pModel->setHeaderData(COL_EVENT, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    m_pModel->setHeaderData(COL_LOG, Qt::Horizontal, GetText(468), Qt::DisplayRole);
    m_pModel->setHeaderData(COL_ALARM, Qt::Horizontal, GetText(467), Qt::DisplayRole);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COL_LOG, m_pModel, Qt::DisplayRole, false);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COL_ALARM, m_pModel, Qt::DisplayRole, false);
    m_eventRows.clear();
    for (int category : DoorLogConfigGroups()) {
        const QList<int> events = DoorLogConfigGroupEvents().value(category);
        if (events.isEmpty())
            continue;
        QStandardItem* group = CreateCheckItem(category, true);
        group->setData(GetDoorCategoryName(category), Qt::DisplayRole);
        m_pModel->appendRow(group);
        for (int event : events) {
            auto* name = new QStandardItem(GetDoorLogConfigEventText(event));
            // Names the category the cell belongs to; the group heading is created with the same
            // category.
            name->setData(QString::number(category), ROLE_ITEM_GROUP);
            name->setEditable(false);
            QList<QStandardItem*> cells{name};
            for (int c = COL_LOG; c <= COL_ALARM; ++c) {
                auto* cell = new QStandardItem;
                cell->setData(false, Qt::DisplayRole);
                cell->setData(QString::number(category), ROLE_ITEM_GROUP);
                cell->setEditable(false);
                cells << cell;
            }
            // Must come before appendRow: at this point the row count is the number the new row
            // will get.
            m_eventRows << m_pModel->rowCount();
            m_pModel->appendRow(cells);
        }
    }
}

// Turns a position among the events into an index of the source model, skipping the headings. A
// position out of range gives an invalid index, which setData and data tolerate.
QModelIndex DoorAdvancedTab::EventCell(int row, int column) const
{
    return row >= 0 && row < m_eventRows.size() ? m_pModel->index(m_eventRows.at(row), column) : QModelIndex();
}

// Starts both requests and marks each with a bit in m_nPending. A successful reply clears its own
// bit, so whatever is left when SlotUpdateTree runs tells of a failure. While bits are set, a
// further call does nothing.
void DoorAdvancedTab::LoadLogConfig()
{
    if (m_nPending != 0)
        return;
    emit SigMask();
    auto* compounder = new UlvoWebApiCompounder(this, SLOT(SlotUpdateTree()));
    compounder->AddReq(SendWebApi(
        QLatin1String(kAdvApi), QStringLiteral("EnumLogConfig"), 1, GetHbIdByWidget(this), Json::Value(),
        UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorAdvancedTab>(this, &DoorAdvancedTab::OnLogConfigList))));
    compounder->AddReq(SendWebApi(
        QLatin1String(kAdvApi), QStringLiteral("Enum"), 1, GetHbIdByWidget(this), Json::Value(),
        UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorAdvancedTab>(this, &DoorAdvancedTab::OnControllerList))));
    m_nPending = PENDING_CONFIG | PENDING_CONTROLLERS;
}

void DoorAdvancedTab::OnLogConfigList(bool ok, const Json::Value& data)
{
    if (!ok)
        return;
    // A save writes both strings of the controller back: a record that cannot be read (a
    // string of another kind, no usable id) is no state to show and edit, so the list counts
    // as not loaded and the tab says so.
    QList<DoorLogConfigRecord> records;
    for (const Json::Value& item : data["data"]) {
        UlvoMemberReader read(item);
        read.Require({"id"});
        DoorLogConfigRecord record;
        // A real id is cut to its whole part, as the int conversion cuts it.
        const double id = read.Double("id", 0);
        record.id = NumberInIntRange(item["id"], 0);
        record.logEvents = read.Text("log_evt", false);
        record.logAlarms = read.Text("log_alarm", false);
        // The range is checked on the double, since an id such as 3000000000 does not fit an int
        // and would otherwise be stored as a different number.
        if (!read.IsReadable() || id < INT_MIN || id > INT_MAX) {
            ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR,
                     "Cannot read the log settings of door controller: unreadable members %s",
                     qUtf8Printable(read.IsReadable() ? QStringLiteral("id") : read.UnreadableText()));
            m_records.clear();
            return;
        }
        records << record;
    }
    // The list is taken over only when each item could be read. Until then the pending bit stays
    // set, which SlotUpdateTree reports as a failed load.
    m_records = records;
    m_nPending &= ~PENDING_CONFIG;
}

// Keeps the names by id. They are joined to the records later, because either reply may come
// first.
void DoorAdvancedTab::OnControllerList(bool ok, const Json::Value& data)
{
    if (!ok)
        return;
    m_names.clear();
    for (const Json::Value& controller : data["data"]) {
        const auto getter = DoorController::MakeGetter(controller);
        m_names.insert(getter(DoorController::ROLE_ID).toInt(), getter(DoorController::ROLE_NAME).toString());
    }
    m_nPending &= ~PENDING_CONTROLLERS;
}

// Runs when both requests are done. On a failure the bits are reset, as LoadLogConfig would
// otherwise refuse to start again, and the tree stays as it is.
void DoorAdvancedTab::SlotUpdateTree()
{
    if (m_nPending != 0) {
        m_nPending = 0;
        ShowMessage(GetText(3499));
    } else {
        // A controller missing from the name list gets an empty name but can still be chosen.
        for (DoorLogConfigRecord& record : m_records)
            record.name = m_names.value(record.id);
        UpdateTree();
    }
    // Needed after a failure too: unreadable settings have emptied m_records, and without a
    // current record Save is disabled.
    UpdateSaveButton();
    emit SigUnmask();
}

// Rebuilds the tree and keeps the chosen controller if it still exists. With "7" chosen and
// controllers 3 and 7 loaded, 7 stays; if 7 is gone, the first record is chosen; without records
// the key is empty.
void DoorAdvancedTab::UpdateTree()
{
    const QString remembered = m_strCurrentKey.isEmpty() ? m_pTree->GetSelectedKey() : m_strCurrentKey;
    QMap<QString, QString> names;
    for (const DoorLogConfigRecord& record : m_records)
        names.insert(QString::number(record.id), record.name);
    // While this is set, OnControllerSelected ignores the selection changes the rebuild causes.
    // Otherwise they could pass for a choice of the operator and bring up the question about
    // unsaved edits.
    m_blRestoring = true;
    m_pTree->SetEntryTexts({{QStringLiteral("controller"), names}});
    m_pTree->ClearEntries();
    for (int i = 0; i < m_records.size(); ++i)
        m_pTree->UpdateEntry("controller", QString::number(m_records.at(i).id).toStdString(), Json::Value(), i, 0,
                             false);
    const QString key = !remembered.isEmpty() && names.contains(remembered)
                            ? remembered
                            : (m_records.isEmpty() ? QString() : QString::number(m_records.first().id));
    if (!key.isEmpty())
        m_pTree->SelectByKey(key, false);
    m_blRestoring = false;
    // Set before LoadSelectedConfig, which finds its record by this key.
    m_strCurrentKey = key;
    LoadSelectedConfig();
}

// The pointer leads into m_records and is valid only until that list changes, so callers use it at
// once.
const DoorLogConfigRecord* DoorAdvancedTab::CurrentRecord() const
{
    const int id = m_strCurrentKey.toInt();
    for (const DoorLogConfigRecord& record : m_records)
        if (record.id == id)
            return &record;
    return nullptr;
}

void DoorAdvancedTab::LoadSelectedConfig()
{
    if (const DoorLogConfigRecord* record = CurrentRecord()) {
        SetColumnFlags(COL_LOG, record->logEvents);
        SetColumnFlags(COL_ALARM, record->logAlarms);
    }
    // Runs after both columns are filled, because it clears and disables the alarm boxes of events
    // that are not logged.
    ApplyLogEventState(COL_LOG);
}

// Position j of the string belongs to the j-th event row. A locked event is shown as logged and
// its box disabled whatever the string says: "00" with position 1 locked gives off, on.
void DoorAdvancedTab::SetColumnFlags(int column, const QString& flags)
{
    for (int j = 0; j < m_eventRows.size(); ++j) {
        const QModelIndex cell = EventCell(j, column);
        bool checked = FlagAt(flags, j);
        if (column == COL_LOG && DoorLogConfigLockedEvents().contains(j)) {
            m_pModel->setData(cell, true, ROLE_CHECK_DISABLED);
            checked = true;
        }
        m_pModel->setData(cell, checked, Qt::DisplayRole);
    }
}

// The counterpart of SetColumnFlags. It reads the source model, so events in a collapsed group are
// included.
QString DoorAdvancedTab::GetColumnFlags(int column) const
{
    QString flags;
    for (int j = 0; j < m_eventRows.size(); ++j)
        flags += EventCell(j, column).data(Qt::DisplayRole).toBool() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// Keeps alarms tied to logging: switching the log off clears and disables the alarm box, and
// switching it on enables the box but leaves it unchecked. The log cell must already hold its new
// value. Alarm cells and group rows change nothing except the state of Save.
void DoorAdvancedTab::OnLogEventToggled(const QModelIndex& index)
{
    // The table works with indexes of the proxy, ApplyLogEventState with those of the source
    // model; both are brought to the source, where the data is written.
    QModelIndex source = index;
    if (index.model() == m_pProxy)
        source = m_pProxy->mapToSource(index);
    if (source.isValid() && source.column() == COL_LOG && !IsDoorGroupRow(source)) {
        const QModelIndex alarm = source.sibling(source.row(), COL_ALARM);
        if (source.data(Qt::DisplayRole).toBool()) {
            m_pModel->setData(alarm, false, ROLE_CHECK_DISABLED);
        } else {
            m_pModel->setData(alarm, false, Qt::DisplayRole);
            m_pModel->setData(alarm, true, ROLE_CHECK_DISABLED);
        }
    }
    UpdateSaveButton();
}

void DoorAdvancedTab::ApplyLogEventState(int column)
{
    for (int j = 0; j < m_eventRows.size(); ++j)
        OnLogEventToggled(EventCell(j, column));
    UpdateSaveButton();
}

bool DoorAdvancedTab::IsDirty()
{
    const DoorLogConfigRecord* record = CurrentRecord();
    // Without a record there is nothing to compare or save, so the tab counts as unchanged.
    if (!record)
        return false;
    // The stored strings as the table must show them: a short string, an always-logged event
    // stored as "0" or an alarm of an unlogged event would otherwise read as a change.
    return GetColumnFlags(COL_LOG) != NormalizeDoorLogFlags(COL_LOG, record->logEvents, record->logAlarms) ||
           GetColumnFlags(COL_ALARM) != NormalizeDoorLogFlags(COL_ALARM, record->logEvents, record->logAlarms);
}

void DoorAdvancedTab::Revert()
{
    // Leaving the tab with Yes drops the edits: the table shows the stored strings again.
    LoadSelectedConfig();
}

void DoorAdvancedTab::UpdateSaveButton()
{
    m_pSave->setEnabled(IsDirty());
}

// Takes the same path as a click in the tree, including the question about unsaved edits. Should
// the tree also report the selection, the second pass ends early because the key is already
// current or the question is open.
void DoorAdvancedTab::SelectController(int id)
{
    m_pTree->SelectByKey(QString::number(id), false);
    OnControllerSelected();
}

void DoorAdvancedTab::OnControllerSelected()
{
    if (m_blRestoring)
        return;
    const QString key = m_pTree->GetSelectedKey();
    if (key == m_strCurrentKey || m_pSwitchBox)
        return;
    // With no controller chosen yet or no edits, nothing can be lost and the table switches at
    // once.
    if (m_strCurrentKey.isEmpty() || !IsDirty()) {
        m_strCurrentKey = key;
        LoadSelectedConfig();
        return;
    }
    // The edits belong to the controller still current until the operator answers: the box is
    // modal, and Save (behind it) could only write them to that one.
    const QString previous = m_strCurrentKey;
    m_pSwitchBox = UlvoMsgWidget::ShowMsgBox(this, 1);
    if (!m_pSwitchBox) {
        // Without a box the operator cannot agree to lose the edits, so the tree goes back to the
        // old controller.
        RestoreControllerKey(previous);
        return;
    }
    m_pSwitchBox->setWindowModality(Qt::ApplicationModal);
    // Yes drops the edits by loading the new controller over them. No moves just the tree
    // selection back, and the table still holds the edits.
    connect(m_pSwitchBox, &UlvoMsgWidget::SigYesClicked, this, [this, key] {
        m_strCurrentKey = key;
        LoadSelectedConfig();
    });
    connect(m_pSwitchBox, &UlvoMsgWidget::SigNoClicked, this, [this, previous] { RestoreControllerKey(previous); });
}

// The flag keeps the selection change from being handled as a new choice. The table is
// deliberately not reloaded, as that would overwrite the edits.
void DoorAdvancedTab::RestoreControllerKey(const QString& key)
{
    m_strCurrentKey = key;
    m_blRestoring = true;
    m_pTree->SelectByKey(key, false);
    m_blRestoring = false;
}

void DoorAdvancedTab::Save()
{
    // Only a controller whose stored strings were read has a state to save over.
    if (!CurrentRecord())
        return;
    // Id and flags both belong to the current controller, because m_strCurrentKey does not move on
    // while edits await an answer.
    const int id = m_strCurrentKey.toInt();
    Json::Value params(Json::objectValue);
    params["data"]["id"] = id;
    params["data"]["log_evt"] = GetColumnFlags(COL_LOG).toStdString();
    params["data"]["log_alarm"] = GetColumnFlags(COL_ALARM).toStdString();
    emit SigMask();
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Save log settings of door controller %d", id);
    SendWebApi(QLatin1String(kAdvApi), QStringLiteral("SaveLogConfig"), 1, GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorAdvancedTab>(this, &DoorAdvancedTab::OnSaveDone)));
}

// After a success the mask stays up for the reload, and SlotUpdateTree ends it. After a failure
// the table is left alone, so the edits can be saved again.
void DoorAdvancedTab::OnSaveDone(bool ok, const Json::Value& data)
{
    if (ok) {
        LoadLogConfig();
        return;
    }
    const Json::Value& code = data["error"]["code"];
    // Code 415 has its own message; other codes get the general one that a failed load shows as
    // well.
    ShowMessage(GetText(NumberInIntRange(code, 0) == 415 ? 378 : 3499));
    emit SigUnmask();
}

void DoorAdvancedTab::ShowMessage(const QString& text)
{
    m_pLastMessage = UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

UlvoMsgWidget* DoorAdvancedTab::GetLastMessage() const
{
    return m_pLastMessage.data();
}
