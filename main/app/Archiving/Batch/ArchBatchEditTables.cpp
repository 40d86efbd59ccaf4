/*
 * Drives the two tables of a batch edit that applies chosen settings of one source archive task to
 * other tasks. The attribute table lists the settings in groups with the source task's values, and
 * FillAttrs packs the checked ones into a request; the selection table lists the other tasks, and
 * FillTaskIds adds the checked ids. Both read tasks from the shared store, and both use mode 0 for
 * editing and mode 1 for a preview of the checked rows. In the selection table a checked first row
 * stands for all tasks and hides the rest, through a re-filter that runs later from the event
 * loop.
 */
#include "main/app/Archiving/Batch/ArchBatchEditTables.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Attributes/CamAttributeTable.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTimer>

namespace {
constexpr int kApplyColumn = 1;

// The group is an index into kGroupTitles. A general attribute fits one-time and scheduled tasks
// alike and causes no partial marks; a restricted one cannot be checked when the source is a
// one-time task. An attribute may be neither, as recMode is.
struct ArchAttribute
{
    const char* key;
    int group;
    bool general;
    bool restricted;
};

// The keys are also the member names read from the source task and written to the request, so
// renaming one changes what is sent. A new key needs its own branch in AttributeName, where an
// unknown key gets the overlap label, and in FillAttrs unless its value is a string.
const ArchAttribute kAttributes[] = {
    {"schedule", 0, false, true},    {"storagePath", 1, true, false},  {"dayLimit", 1, true, false},
    {"sizeLimitGB", 1, false, true}, {"blRotateFile", 1, false, true}, {"recSchedule", 2, false, false},
    {"recMode", 3, false, false},    {"blUseRecDet", 3, false, false}, {"blSrcRecNoOverlap", 3, false, true},
};
const char* const kGroupTitles[] = {"tq_common_general", "archive_storage", "tq_common_common_event",
                                    "tq_common_advanced"};

// The star marks exactly the attributes whose restricted flag is set in kAttributes: schedule,
// sizeLimitGB, blRotateFile and blSrcRecNoOverlap. The two places are not linked in code, so a
// changed flag needs its label changed too.
QString AttributeName(const QString& key)
{
    const QString star = QStringLiteral("*");
    if (key == QLatin1String("schedule"))
        return TranslateTextKey("archive_task_schedule") + star;
    if (key == QLatin1String("storagePath"))
        return TranslateTextKey("archive_storage_path");
    if (key == QLatin1String("dayLimit"))
        return TranslateTextKey("camera_camera_rotate_by_date") + QLatin1Char('(') +
               TranslateTextKey("camera_camera_rotate_days") + QLatin1Char(')');
    if (key == QLatin1String("sizeLimitGB"))
        return TranslateTextKey("camera_camera_rotate_by_space") + star;
    if (key == QLatin1String("blRotateFile"))
        return TranslateTextKey("camera_rotation_condition") + star;
    if (key == QLatin1String("recSchedule"))
        return TranslateTextKey("archive_archive_recording_time");
    if (key == QLatin1String("recMode"))
        return TranslateTextKey("recording_recording_mode");
    if (key == QLatin1String("blUseRecDet"))
        return TranslateTextKey("archive_recording_file_opt");
    return TranslateTextKey("archive_range_not_overlap_src") + star;
}

// The two limits depend on a separate switch: with blLimitByDate true and dayLimit 30 the text is
// "30", with the switch off it is "--" whatever number is stored. schedule, recSchedule, recMode
// and blUseRecDet have no text here and give a null string.
QString AttributeValue(const QString& key, const Json::Value& task)
{
    if (key == QLatin1String("storagePath"))
        return QString::fromStdString(GetJsonString(task, "storagePath", ""));
    if (key == QLatin1String("dayLimit"))
        return GetJsonBool(task, "blLimitByDate", false) ? QString::number(GetJsonIntInRange(task, "dayLimit", 0))
                                                         : QStringLiteral("--");
    if (key == QLatin1String("sizeLimitGB"))
        return GetJsonBool(task, "blLimitBySize", false) ? QString::number(GetJsonIntInRange(task, "sizeLimitGB", 0))
                                                         : QStringLiteral("--");
    if (key == QLatin1String("blRotateFile"))
        return TranslateTextKey(GetJsonBool(task, "blRotateFile", false) ? "camera_rotate_condition_remove"
                                                                         : "camera_rotate_condition_stop");
    if (key == QLatin1String("blSrcRecNoOverlap"))
        return GetJsonBool(task, "blSrcRecNoOverlap", false) ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

QIcon BatchCheckIcon(bool preview)
{
    QIcon icon;
    const auto add = [&](int key, const char* variant, QIcon::Mode mode, QIcon::State state) {
        icon.addFile(GetCheckBoxIconPath(key, QLatin1String(variant), preview), QSize(), mode, state);
    };
    for (const auto& state : {std::make_pair(0, QIcon::On), std::make_pair(1, QIcon::Off)}) {
        // While editing, On uses key 0 and Off key 1. In preview both states use key 0, so only
        // the preview flag and the variant tell those pictures apart.
        const int key = preview && state.second == QIcon::Off ? 0 : state.first;
        add(key, "normal", QIcon::Normal, state.second);
        add(key, "hover", QIcon::Active, state.second);
        add(key, "disabled", QIcon::Disabled, state.second);
    }
    return icon;
}

// Without a store this is a null value, from which the Json getters give their defaults, so
// callers need no check of their own.
Json::Value SourceTask(int taskId)
{
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    return store ? store->GetTask(taskId) : Json::Value();
}

// Without a store the source counts as not one-time, and no attribute is blocked.
bool IsSourceOneTime(int taskId)
{
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    return store && store->IsTaskTypeOneOrTwo(taskId);
}
} // namespace

ArchBatchEditAttributeTable::ArchBatchEditAttributeTable(QWidget* parent, int sourceTaskId)
    : UlvoGroupTable(parent, 0), m_nSourceTaskId(sourceTaskId)
{
    m_editIcon = BatchCheckIcon(false);
    m_previewIcon = BatchCheckIcon(true);
    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, TranslateTextKey("smartsearch_attributes"), Qt::DisplayRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_common_common_apply"), Qt::DisplayRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, m_editIcon, Qt::DecorationRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    // Qt does not delete a delegate that is replaced, so the old one is kept here and removed once
    // the new one is in place. deleteLater puts that off until control is back in the event loop.
    QAbstractItemDelegate* previous = itemDelegate();
    setItemDelegate(new CamAttributeTableDelegate(this));
    if (previous)
        previous->deleteLater();
    SetSortingEnabled(true, ARCH_BATCH_ROLE_SORT);
    CamBatchSearchHeaderView::SetHeaderSectionCheckable(header(), kApplyColumn);
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

QAbstractItemModel* ArchBatchEditAttributeTable::GetSourceModel() const
{
    return m_pModel;
}

// Appends groups and rows without clearing the model, so it is meant for an empty table; a second
// call would list each attribute twice.
void ArchBatchEditAttributeTable::LoadData()
{
    QList<QModelIndex> groups;
    for (const char* title : kGroupTitles)
        groups << AddGroupRow(TranslateTextKey(title));
    const Json::Value task = SourceTask(m_nSourceTaskId);
    const bool oneTime = IsSourceOneTime(m_nSourceTaskId);
    for (const ArchAttribute& attribute : kAttributes) {
        // An attribute whose group number has no title gets an invalid index, hence no item, and
        // is skipped.
        QStandardItem* group = m_pModel->itemFromIndex(groups.value(attribute.group));
        if (!group)
            continue;
        if (group->columnCount() < 2)
            group->setColumnCount(2);
        const QString key = QString::fromLatin1(attribute.key);
        // A blocked row stays listed, but greyed, without a value and with its check box locked.
        // As its check state starts as unchecked and the user cannot change it, FillAttrs does not
        // send it.
        const bool blocked = attribute.restricted && oneTime;
        auto* name = new QStandardItem;
        auto* apply = new QStandardItem;
        const QString label = AttributeName(key);
        name->setData(label, Qt::DisplayRole);
        name->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
        name->setData(label, ARCH_BATCH_ROLE_SORT);
        name->setData(key, ARCH_BATCH_ROLE_KEY);
        name->setData(blocked ? QString() : AttributeValue(key, task), ARCH_BATCH_ROLE_VALUE);
        name->setData(attribute.general, ARCH_BATCH_ROLE_GENERAL);
        if (blocked)
            name->setData(QBrush(QColor(0x66, 0x66, 0x66)), Qt::ForegroundRole);
        apply->setData(m_editIcon, Qt::DecorationRole);
        apply->setData(QSize(22, 22), Qt::SizeHintRole);
        apply->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
        apply->setData(int(Qt::Unchecked), Qt::CheckStateRole);
        apply->setData(0, ARCH_BATCH_ROLE_SORT);
        if (blocked)
            apply->setFlags(apply->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
        else
            apply->setFlags(apply->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        group->appendRow({name, apply});
    }
    expandAll();
}

// Returns the name cells in column 0, not the apply cells, because the key and the general flag
// are stored there. The walk goes over the source model, so what the proxy hides or how it sorts
// makes no difference. The indexes are plain ones and should be used before the model's rows
// change.
QList<QModelIndex> ArchBatchEditAttributeTable::CheckedRows() const
{
    QList<QModelIndex> rows;
    for (int g = 0; g < m_pModel->rowCount(); ++g) {
        const QModelIndex group = m_pModel->index(g, 0);
        for (int r = 0; r < m_pModel->rowCount(group); ++r)
            if (m_pModel->index(r, kApplyColumn, group).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                rows << m_pModel->index(r, 0, group);
    }
    return rows;
}

QModelIndex ArchBatchEditAttributeTable::FindAttribute(const QString& key) const
{
    for (int g = 0; g < m_pModel->rowCount(); ++g) {
        const QModelIndex group = m_pModel->index(g, 0);
        for (int r = 0; r < m_pModel->rowCount(group); ++r)
            if (m_pModel->index(r, 0, group).data(ARCH_BATCH_ROLE_KEY).toString() == key)
                return m_pModel->index(r, 0, group);
    }
    return QModelIndex();
}

// Reads the task from the store again rather than the values shown in the rows, so a change of the
// source task since LoadData is what gets sent. With nothing checked, "attrs" is an empty object,
// and an "attrs" already in params is replaced.
void ArchBatchEditAttributeTable::FillAttrs(Json::Value& params)
{
    Json::Value attrs(Json::objectValue);
    const Json::Value task = SourceTask(m_nSourceTaskId);
    for (const QModelIndex& row : CheckedRows()) {
        const std::string key = row.data(ARCH_BATCH_ROLE_KEY).toString().toStdString();
        // A limit travels with its switch, and its number only when the switch is on: a source
        // limited to 30 days gives blLimitByDate true and dayLimit 30, one without the limit gives
        // blLimitByDate false alone. sizeLimitGB follows the same pattern.
        if (key == "dayLimit") {
            attrs["blLimitByDate"] = GetJsonBool(task, "blLimitByDate", false);
            if (attrs["blLimitByDate"].asBool())
                attrs["dayLimit"] = GetJsonIntInRange(task, "dayLimit", 0);
        } else if (key == "sizeLimitGB") {
            attrs["blLimitBySize"] = GetJsonBool(task, "blLimitBySize", false);
            if (attrs["blLimitBySize"].asBool())
                attrs["sizeLimitGB"] = GetJsonIntInRange(task, "sizeLimitGB", 0);
        } else if (key == "blRotateFile" || key == "blUseRecDet" || key == "blSrcRecNoOverlap") {
            attrs[key] = GetJsonBool(task, key.c_str(), false);
        } else {
            attrs[key] = GetJsonString(task, key.c_str(), "");
        }
    }
    params["attrs"] = attrs;
}

bool ArchBatchEditAttributeTable::IsAllGeneral() const
{
    for (const QModelIndex& row : CheckedRows())
        if (!row.data(ARCH_BATCH_ROLE_GENERAL).toBool())
            return false;
    // Also reached when nothing is checked, so an empty choice counts as all general;
    // IsNoneChecked tells the two cases apart.
    return true;
}

bool ArchBatchEditAttributeTable::IsNoneChecked() const
{
    return CheckedRows().isEmpty();
}

void ArchBatchEditAttributeTable::UpdateMode()
{
    const int mode = GetMode();
    if (mode != 0 && mode != 1) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Unhandled mode '%d' in update mode", mode);
        return;
    }
    // In preview the header loses its check box picture, the rows get the larger preview icons and
    // the proxy leaves just the checked rows. The check states themselves are not touched, so
    // going back to mode 0 shows the same choice.
    const bool preview = mode == 1;
    SetColumnCheckIcon(kApplyColumn, preview ? m_previewIcon : m_editIcon, preview ? QSize(28, 28) : QSize(22, 22));
    m_pModel->setHeaderData(kApplyColumn, Qt::Horizontal, preview ? QIcon() : m_editIcon, Qt::DecorationRole);
    GetProxyModel()->SetShowCheckedOnly(preview, kApplyColumn);
    UpdateHintPanel();
}

void ArchBatchEditAttributeTable::resizeEvent(QResizeEvent* event)
{
    UlvoGroupTable::resizeEvent(event);
    // The names take the table's width as in the task table beside it and the cameras' attribute
    // table: at the header's default width the selected row, drawn within its cell, showed only
    // the first words of its name.
    setColumnWidth(0, int(float(width()) * 0.8f));
    setColumnWidth(1, int(float(width()) * 0.19f));
}

ArchBatchEditSelectProxyModel::ArchBatchEditSelectProxyModel(QObject* parent) : UlvoProxyModel(parent)
{
    // A check change must not re-filter the rows on the spot, while the view is still handling it.
    // With this off the rows stay as they are until invalidate is called, which ScheduleRefilter
    // and SetMode do.
    setDynamicSortFilter(false);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The check column holds its mark as a bool, whose text ("true", "false") must not
    // match a typed filter.
    setFilterKeyColumn(0);
}

bool ArchBatchEditSelectProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const bool base = UlvoProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    const QAbstractItemModel* model = sourceModel();
    if (!model)
        return base;
    // The all row carries id -1. A typed filter hides it even when its own name matches, so the
    // user checks single tasks among the hits.
    const bool isAllRow = model->index(sourceRow, 0, sourceParent).data(ARCH_BATCH_ROLE_VALUE).toInt() == -1;
    if (!filterRegExp().pattern().isEmpty())
        return isAllRow ? false : base;
    // The all row is taken to be source row 0, where LoadData puts it. Once it is checked it is
    // the only row that can remain: with three tasks, the list shrinks from four rows to one.
    const bool allChecked = model->index(0, kApplyColumn, sourceParent).data(Qt::DisplayRole).toBool();
    if (allChecked && !isAllRow)
        return false;
    return base;
}

ArchBatchEditSelectTable::ArchBatchEditSelectTable(QWidget* parent, int sourceTaskId)
    : UlvoTable(parent), m_nSourceTaskId(sourceTaskId)
{
    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, TranslateTextKey("archive_archive_task"), Qt::DisplayRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_common_common_apply"), Qt::DisplayRole);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kApplyColumn, m_pModel, Qt::DisplayRole, false);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(m_pHeader);
    m_pDelegate = new UlvoTableDelegate(this);
    SetItemDelegate(m_pDelegate);
    setModel(m_pModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetSortingEnabled(true, ARCH_BATCH_ROLE_SORT);
}

// Both pointers name the same object: m_pProxyModel for the base class, m_pSelectProxy for the
// calls in this class. It has to exist before SetMode or a re-filter, which use it without a
// check.
void ArchBatchEditSelectTable::CreateProxyModel()
{
    m_pSelectProxy = new ArchBatchEditSelectProxyModel(this);
    m_pProxyModel = m_pSelectProxy;
}

void ArchBatchEditSelectTable::AddRow(const QString& name, int type, int id, const QString& icon)
{
    auto* nameItem = new QStandardItem;
    nameItem->setData(name, Qt::EditRole);
    // The type goes under the key role and the id under the value role. The all row has -1 in
    // both: the proxy recognises it by the value, dataChanged by the key.
    nameItem->setData(type, ARCH_BATCH_ROLE_KEY);
    nameItem->setData(id, ARCH_BATCH_ROLE_VALUE);
    nameItem->setData(name, ARCH_BATCH_ROLE_SORT);
    nameItem->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // A picture, not an icon: the table draws an icon alone, centred in its cell, and a
    // picture left of the cell's text, which is what names the task.
    nameItem->setData(QPixmap(icon), Qt::DecorationRole);
    nameItem->setData(QVariant::fromValue(QMargins(5, 0, 0, 0)), ROLE_CELL_MARGINS);
    auto* check = new QStandardItem;
    // The mark of this table is this bool in the display role. The check state role set below
    // stays unchecked when a row is checked, so code that needs the mark has to read the display
    // role, unlike in the attribute table.
    check->setData(false, Qt::DisplayRole);
    check->setData(QSize(22, 22), Qt::SizeHintRole);
    check->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    check->setData(int(Qt::Unchecked), Qt::CheckStateRole);
    check->setData(0, ARCH_BATCH_ROLE_KEY);
    check->setData(0, ARCH_BATCH_ROLE_SORT);
    check->setData(false, ROLE_PARTIAL_CHECK);
    check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
    m_pModel->appendRow({nameItem, check});
}

void ArchBatchEditSelectTable::LoadData()
{
    // Has to be the first row added: the proxy looks for the all row's mark in source row 0, and
    // the loops over tasks start at row 1.
    AddRow(TranslateTextKey("archive_all_tasks"), -1, -1,
           GetTreeIconPath(QStringLiteral("all_cameras"), QStringLiteral("normal")));
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    if (!store)
        return;
    const QMap<int, ArchTask> tasks = store->GetTasks();
    for (auto it = tasks.cbegin(); it != tasks.cend(); ++it) {
        // The source task is left out, as it already has the values that would be applied. The
        // map's keys give the remaining tasks in ascending id order.
        if (it.key() == m_nSourceTaskId)
            continue;
        const Json::Value task = store->GetTask(it.key());
        const int status = GetJsonIntInRange(task, "status", -1);
        // Disabled is tested first, so a disabled task with status 4 gets the disabled icon and
        // not the error one. A missing status reads -1 and counts as normal.
        QString state = QStringLiteral("normal");
        if (!GetJsonBool(task, "enabled", false))
            state = QStringLiteral("disabled");
        else if (status >= 3 && status <= 6)
            state = QStringLiteral("error");
        AddRow(QString::fromStdString(GetJsonString(task, "name", "")), GetJsonIntInRange(task, "type", 0),
               GetJsonIntInRange(task, "id", 0), GetTreeIconPath(QStringLiteral("archiving"), state));
    }
}

void ArchBatchEditSelectTable::UpdatePartialMarks(bool isAllGeneral)
{
    const bool sourceOneTime = IsSourceOneTime(m_nSourceTaskId);
    bool anyPartial = false;
    for (int row = 1; row < m_pModel->rowCount(); ++row) {
        const int type = m_pModel->index(row, 0).data(ARCH_BATCH_ROLE_KEY).toInt();
        // A task is marked partial when a checked attribute is not general and the task is of the
        // other kind than the source. With a one-time source and recMode checked, a task of type 1
        // is not marked and one of type 3 is; with only storagePath checked, neither is.
        const bool partial = !(isAllGeneral || ((type == 1 || type == 2) == sourceOneTime));
        m_pModel->setData(m_pModel->index(row, kApplyColumn), partial, ROLE_PARTIAL_CHECK);
        anyPartial = anyPartial || partial;
    }
    // The all row is marked as soon as one task is. It is left out of the loop because its type -1
    // would be compared like that of a real task.
    if (m_pModel->rowCount() > 0)
        m_pModel->setData(m_pModel->index(0, kApplyColumn), anyPartial, ROLE_PARTIAL_CHECK);
}

void ArchBatchEditSelectTable::SetMode(int mode)
{
    m_pHeader->SlotToggleEdit(mode == 0);
    m_pDelegate->SetCheckBoxPreview(mode == 1);
    // Ends in an explicit invalidate because the proxy does not re-filter by itself. The marks are
    // kept, so returning to mode 0 brings the unchecked rows back.
    m_pSelectProxy->SetShowCheckedOnly(mode == 1);
    m_pSelectProxy->invalidate();
    viewport()->update();
}

QStringList ArchBatchEditSelectTable::GetCheckedIds() const
{
    QStringList ids;
    // Goes over the source rows, so tasks hidden by a filter or by the all row are included. The
    // all row counts as a row too: with tasks 3 and 7 and everything checked, the request gets
    // "-1,3,7".
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (m_pModel->index(row, kApplyColumn).data(Qt::DisplayRole).toBool())
            ids << QString::number(m_pModel->index(row, 0).data(ARCH_BATCH_ROLE_VALUE).toInt());
    return ids;
}

void ArchBatchEditSelectTable::FillTaskIds(Json::Value& params) const
{
    params["taskIds"] = GetCheckedIds().join(QLatin1Char(',')).toStdString();
}

void ArchBatchEditSelectTable::SetAllChecked(bool checked)
{
    {
        // Without the blocker each setData would come back through dataChanged and could start
        // this loop again. The proxy and the view hear nothing of the new marks either, which is
        // why the re-filter and repaint are scheduled after the block ends.
        const QSignalBlocker blocker(m_pModel);
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            m_pModel->setData(m_pModel->index(row, kApplyColumn), checked, Qt::DisplayRole);
    }
    ScheduleRefilter();
}

void ArchBatchEditSelectTable::ScheduleRefilter()
{
    // Check changes arrive while the view or its delegate is still handling the event that made
    // them, with model indexes into the proxy's present rows in hand: a re-filter there would
    // free the mapping those indexes point into. The table as context drops the call when the
    // table goes first.
    if (m_blRefilterPending)
        return;
    m_blRefilterPending = true;
    QTimer::singleShot(0, this, [this]() {
        // Cleared before the re-filter, so a check change that comes up during it can schedule the
        // next one. Changes made before the timer fires share a single re-filter.
        m_blRefilterPending = false;
        m_pSelectProxy->invalidate();
        viewport()->update();
    });
}

bool ArchBatchEditSelectTable::IsCheckChange(const QVector<int>& roles)
{
    // The check-box helper flips a repaint role, and the partial marks change with the chosen
    // attributes: neither checks nor unchecks a row.
    return roles.isEmpty() || roles.contains(Qt::DisplayRole);
}

void ArchBatchEditSelectTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                           const QVector<int>& roles)
{
    UlvoTable::dataChanged(topLeft, bottomRight, roles);
    // Goes on only for a change of one single cell in the apply column that can be checked, as a
    // click on a row's box makes. A change that spans several cells passes without touching the
    // all row.
    if (topLeft != bottomRight || topLeft.column() != kApplyColumn || !(topLeft.flags() & Qt::ItemIsUserCheckable))
        return;
    // The index can belong to the proxy or to the source model; the rows below are source rows, so
    // a proxy index is mapped first.
    const QModelIndex source = topLeft.model() == m_pSelectProxy ? m_pSelectProxy->mapToSource(topLeft) : topLeft;
    if (!source.isValid() || !IsCheckChange(roles))
        return;
    const bool checked = source.data(Qt::DisplayRole).toBool();
    if (m_pModel->index(source.row(), 0).data(ARCH_BATCH_ROLE_KEY).toInt() == -1) {
        // Checking the all row checks every task. Unchecking it clears every task only if it is
        // the sole row shown, the state in which it stands for all of them. If tasks are still
        // listed beside it, their own marks are kept and the rows are just filtered anew.
        if (checked)
            SetAllChecked(true);
        else if (m_pSelectProxy->rowCount() == 1)
            SetAllChecked(false);
        else
            ScheduleRefilter();
        return;
    }
    // Checking the last unchecked task checks the all row too; this counts every task, so
    // it only applies while no filter text hides some of them.
    if (!m_pSelectProxy->filterRegExp().pattern().isEmpty())
        return;
    // Starts at row 1 to skip the all row and stops at the first unchecked task. With tasks 3, 7
    // and 9, checking 9 after the other two gets through the loop and collapses the list to the
    // all row.
    for (int row = 1; row < m_pModel->rowCount(); ++row)
        if (!m_pModel->index(row, kApplyColumn).data(Qt::DisplayRole).toBool())
            return;
    SetAllChecked(true);
}

void ArchBatchEditSelectTable::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, so the widths set here are the ones that last.
    UlvoTable::resizeEvent(event);
    setColumnWidth(0, int(float(width()) * 0.8f));
    setColumnWidth(1, int(float(width()) * 0.19f));
}
