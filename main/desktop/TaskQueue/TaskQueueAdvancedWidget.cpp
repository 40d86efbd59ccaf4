/*
 * Shows which events raise a message, grouped by category, and saves the changed check boxes.
 * m_settings holds the state last loaded or saved, while the model's rows hold what the user sees
 * and edits; IsDirty compares the two. A GetSetting reply fills m_settings, from which the rows
 * are built for all categories or for one. Rebuilding the rows drops unsaved edits, so a change of
 * category asks first when there are some. Saving sends the full list, and Commit copies the rows
 * back into m_settings only after the server has accepted it.
 */
#include "main/desktop/TaskQueue/TaskQueueAdvancedWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.TaskQueue");
constexpr int kColEvent = 0;
constexpr int kColShow = 1;
// The position is the category id used by the combo box, the group rows and
// TaskQueueCategoryOfLogGroup, so the order matters. Entry 0 is the choice of all; ids 1 to 11 are
// the groups, and the loops below run to 11.
const char* const kCategoryKeys[] = {"tq_common_common_all",
                                     "tq_common_system",
                                     "tq_common_common_camera",
                                     "tq_common_common_iomodule",
                                     "tq_common_common_vd",
                                     "tq_common_common_central_management",
                                     "axis_access_controller_access_control",
                                     "camera_rotation",
                                     "home_mode_home_mode",
                                     "transactions_transactions",
                                     "archive_stowhold",
                                     "options_others"};

// The id as text serves as group name and as key of m_expandStates, so the stored expand states do
// not depend on the display language.
QString CategoryName(int category)
{
    return QString::number(category);
}

// A logTypeKey of "abc" gives the text key "log_ui_desc_abc".
QString DescriptionKey(const Json::Value& setting)
{
    return QStringLiteral("log_ui_desc_") + QString::fromStdString(setting["logTypeKey"].asString());
}

Json::Value SettingsRule()
{
    Json::Value element(Json::objectValue);
    element["type"] = "object";
    element["required"]["logTypeKey"] = "string";
    element["required"]["logGrp"] = "int";
    element["required"]["blShow"] = "bool";
    Json::Value rule(Json::objectValue);
    rule["type"] = "array";
    rule["element"] = element;
    return rule;
}

// The row type is stored on the item in column 0, so an index from the check box column is first
// moved there.
bool IsGroupRowAt(const QModelIndex& index)
{
    return IsGroupRow(index.sibling(index.row(), 0));
}
} // namespace

// Turns the server's log group into a category id, an index into kCategoryKeys. The numbers
// differ: log group 1 gives category 5 and log group 16 gives 3, while 0 and 9 share category 1. A
// new log group needs a case here, or its settings get kUnknownCategory and a warning in the log.
int TaskQueueCategoryOfLogGroup(int logGroup)
{
    switch (logGroup) {
    case 0:
    case 9:
        return 1;
    case 1:
        return 5;
    case 2:
        return 2;
    case 4:
        return 4;
    case 15:
        return 11;
    case 16:
        return 3;
    case 19:
        return 7;
    case 20:
        return 6;
    case 21:
        return 8;
    case 23:
        return 9;
    case 24:
        return 10;
    default:
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_WARN, "Unhandled category type '%d'", logGroup);
        return TaskQueueAdvancedWidget::kUnknownCategory;
    }
}

// ---- TaskQueueAdvDelegate ----

TaskQueueAdvDelegate::TaskQueueAdvDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper)
{
    // The helper is created without a parent; this ties its lifetime to the delegate.
    m_pCheckBox->setParent(this);
}

TaskQueueAdvDelegate::~TaskQueueAdvDelegate() = default;

bool TaskQueueAdvDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    // The check box helper sees the event first, but the base class gets it too and supplies the
    // result, so group clicks handled there still work.
    m_pCheckBox->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void TaskQueueAdvDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || IsGroupRowAt(index))
        return;
    if (index.column() == kColEvent) {
        const QRect shifted = rect.adjusted(30, 0, 0, 0);
        // The readable text is in the tooltip role, because the display role holds the logTypeKey
        // by which the rows are matched with m_settings. The width for shortening is taken after
        // the 30 pixel indent, so the text ends inside the cell.
        const QString text =
            painter->fontMetrics().elidedText(index.data(Qt::ToolTipRole).toString(), Qt::ElideRight, shifted.width());
        painter->drawText(shifted, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else if (index.column() == kColShow) {
        m_pCheckBox->Paint(painter, rect, index);
    }
}

// ---- TaskQueueAdvancedWidget ----

TaskQueueAdvancedWidget::TaskQueueAdvancedWidget(QWidget* parent) : QWidget(parent)
{
    auto* bar = new UlvoButtonBar(this);
    m_pSave = new UlvoButton(bar);
    bar->AddLeft(m_pSave);
    m_pCategory = new UlvoComboBox(bar);
    m_pCategory->setMinimumWidth(210);
    bar->AddRight(m_pCategory);

    m_pModel = new QStandardItemModel(0, 2, this);
    // The boolean of the check box column lives in the display role, which is also where
    // InsertSettingRows writes it and where IsDirty, Commit and MakeSaveData read it.
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kColShow, m_pModel, Qt::DisplayRole, false);
    m_pModel->setHeaderData(kColEvent, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pFilter = new UlvoGroupFilterModel(this);
    // The table shows the filter model and not m_pModel. Rows of collapsed groups stay in
    // m_pModel, so the methods that compare or save walk that one and do not miss them.
    m_pFilter->setSourceModel(m_pModel);

    m_pTable = CreateGridTable(this, false);
    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(header);
    m_pTable->setModel(m_pFilter);
    m_pTable->SetupHeaderResize(true, {});
    m_pTable->SetColumnStretch(kColEvent, 751);
    m_pTable->SetColumnStretch(kColShow, 249);
    auto* delegate = new TaskQueueAdvDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(delegate);

    m_pPage = new UlvoCategoryPage(this, false, true);
    m_pPage->AddContentWidget(m_pTable);
    m_pPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_pPage);

    connect(m_pSave, &QAbstractButton::clicked, this, &TaskQueueAdvancedWidget::SlotSave);
    // The page's Save sits in its tool bar, not in a bottom bar: Return in a field of the page
    // saves; Escape is no Cancel here.
    UlvoDialogKeys* keys = UlvoDialogKeys::Of(this);
    keys->SetDefaultButton(m_pSave);
    keys->SetCancelButton(nullptr);
    connect(m_pCategory, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TaskQueueAdvancedWidget::SlotShowGroup);
    connect(this, &TaskQueueAdvancedWidget::SigUpdateHeader, header, &UlvoCheckBoxHeaderView::SlotUpdateCheckStat);
    connect(delegate, &UlvoGridDelegate::SigGroupClicked, this, &TaskQueueAdvancedWidget::SlotClearSelection);
    connect(delegate, &UlvoGridDelegate::SigGroupClicked, this, &TaskQueueAdvancedWidget::SlotStoreExpandState);
    // Queued, so the filter changes its rows once control is back in the event loop and not while
    // the delegate is still dealing with the click. The two direct connections above have run by
    // then.
    connect(delegate, &UlvoGridDelegate::SigGroupClicked, m_pFilter, &UlvoGroupFilterModel::SlotSetGroupExpand,
            Qt::QueuedConnection);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &TaskQueueAdvancedWidget::SlotRefresh);
    Retranslate();
}

void TaskQueueAdvancedWidget::Retranslate()
{
    m_pSave->setText(GetTextByKey(QStringLiteral("tq_common_common_save")));
    // Adding the first item to an empty combo box changes its current index, which would start
    // SlotShowGroup. The former blocking state is put back afterwards, not simply switched off.
    const bool blocked = m_pCategory->blockSignals(true);
    for (int id = 0; id <= 11; ++id) {
        const QString text = GetTextByKey(QString::fromLatin1(kCategoryKeys[id]));
        // The first call adds the items; later calls find them by id and only change their text,
        // so no entry is doubled.
        const int index = m_pCategory->findData(id);
        if (index < 0)
            m_pCategory->AddItem(text, id);
        else
            m_pCategory->setItemText(index, text);
    }
    m_pCategory->blockSignals(blocked);
    m_pCategory->ResetToDefault();
    m_pModel->setHeaderData(kColEvent, Qt::Horizontal, GetTextByKey(QStringLiteral("tq_notification_event")));
    m_pModel->setHeaderData(kColShow, Qt::Horizontal, GetTextByKey(QStringLiteral("tq_common_message")));
}

void TaskQueueAdvancedWidget::Load()
{
    emit SigMask();
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Load, Sending taskqueue get setting web api");
    SendWebApi(kApi, QStringLiteral("GetSetting"), 1, 0, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &TaskQueueAdvancedWidget::LoadCallback));
}

void TaskQueueAdvancedWidget::LoadCallback(bool ok, const Json::Value& data)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Load back, success = [%d], reponse = [%s]", int(ok),
             JsonToString(data, true).c_str());
    if (ok)
        ReloadTable(data, false);
    emit SigUnmask();
}

void TaskQueueAdvancedWidget::SlotRefresh(PAGEBAR_BUTTON Button)
{
    // The page bar reports its other buttons through the same signal.
    if (Button != PAGEBAR_REFRESH)
        return;
    emit SigMask();
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Refresh, Sending taskqueue get setting web api");
    SendWebApi(kApi, QStringLiteral("GetSetting"), 1, 0, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &TaskQueueAdvancedWidget::RefreshCallback));
}

void TaskQueueAdvancedWidget::RefreshCallback(bool ok, const Json::Value& data)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Refresh back, success = [%d], reponse = [%s]", int(ok),
             JsonToString(data, true).c_str());
    if (ok) {
        // The reload first lists all categories and then goes back to the chosen one; with updates
        // off the step between is not painted. They are switched on again below even when the
        // reload was refused.
        m_pTable->setUpdatesEnabled(false);
        if (ReloadTable(data, true)) {
            // The chosen category shows again (the reload went back to all).
            const int chosen = m_pCategory->currentData().toInt();
            // -1 is the id of no combo entry, so SlotShowGroup cannot return early because the
            // category seems to be shown already.
            m_nCurrentCategory = -1;
            if (chosen == kAllCategories)
                ShowGroup(kAllCategories);
            else
                SlotShowGroup(m_pCategory->currentIndex());
        }
        m_pTable->setUpdatesEnabled(true);
    }
    emit SigUnmask();
}

// Replaces m_settings and the table with a reply and returns false if the reply is refused. The
// checks come before anything is cleared, so a refused reply leaves both the stored settings and
// the rows as they were. On success all categories are listed.
bool TaskQueueAdvancedWidget::ReloadTable(const Json::Value& data, bool keepExpandStates)
{
    static const JsonValidator validator;
    static const Json::Value rule = SettingsRule();
    // The rule's int admits a group below the int range, which the int conversion throws on.
    bool groupsInRange = true;
    for (const Json::Value& element : data) {
        const Json::Int64 group = NumberInInt64Range(element["logGrp"], 0);
        groupsInRange = groupsInRange && group >= INT_MIN && group <= INT_MAX;
    }
    if (validator.Validate(rule, data) != 0 || !groupsInRange) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_ERROR,
                 "Message advance reload with wrong json format, reload grid table abort");
        // Said, so that a table left empty (or as it was) is not taken for the server's.
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return false;
    }
    m_settings.clear();
    for (const Json::Value& element : data) {
        Json::Value setting = element;
        // The category is added to the local copy for sorting and grouping. MakeSaveData does not
        // send it back.
        setting["grpCateg"] = TaskQueueCategoryOfLogGroup(NumberInIntRange(setting["logGrp"], 0));
        m_settings.append(setting);
    }
    // The stable sort keeps the server's order within a category.
    std::stable_sort(m_settings.begin(), m_settings.end(), [](const Json::Value& a, const Json::Value& b) {
        return a["grpCateg"].asInt() < b["grpCateg"].asInt();
    });
    m_pModel->removeRows(0, m_pModel->rowCount());
    // The group rows must exist before the setting rows, since each setting is inserted below its
    // group.
    for (int category = 1; category <= 11; ++category)
        AddGroupRow(category);
    InsertSettingRows(kAllCategories);
    // On a first load only category 1 starts expanded. The entries made here are also the group
    // names that SlotStoreExpandState accepts.
    if (!keepExpandStates) {
        m_expandStates.clear();
        for (int category = 1; category <= 11; ++category)
            m_expandStates.insert(CategoryName(category), category == 1);
    }
    m_pFilter->SetGroupExpandStates(m_expandStates);
    // The header's check box is worked out from the rows, so it is told after they have been
    // rebuilt.
    emit SigUpdateHeader(m_pModel->index(0, 1), m_pModel->index(0, 1));
    m_nCurrentCategory = kAllCategories;
    m_pPage->SetTotalCount(CountSettingRows(false));
    return true;
}

// Appends one group row. Both cells are enabled and nothing more, so the row can be neither
// selected nor edited. Its expand state is the remembered one, or collapsed if there is none.
void TaskQueueAdvancedWidget::AddGroupRow(int category)
{
    auto* group = new QStandardItem(GetTextByKey(QString::fromLatin1(kCategoryKeys[category])));
    group->setData(ROW_TYPE_GROUP, ROLE_ROW_TYPE);
    group->setData(m_expandStates.value(CategoryName(category), false), ROLE_GROUP_EXPANDED);
    group->setData(CategoryName(category), ROLE_GROUP_NAME);
    group->setFlags(Qt::ItemIsEnabled);
    auto* rest = new QStandardItem;
    rest->setFlags(Qt::ItemIsEnabled);
    m_pModel->appendRow({group, rest});
}

// Inserts the settings of a category right below its group row; for all categories it calls itself
// for 1 to 11. With the group in row 3, two settings go to rows 4 and 5 and later groups move
// down, which is why the group row is searched anew each time.
void TaskQueueAdvancedWidget::InsertSettingRows(int category)
{
    if (category == kAllCategories) {
        for (int id = 1; id <= 11; ++id)
            InsertSettingRows(id);
        return;
    }
    if (category == kNoCategory)
        return;
    int groupRow = -1;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (index.data(ROLE_ROW_TYPE).toInt() == ROW_TYPE_GROUP &&
            index.data(ROLE_GROUP_NAME).toString() == CategoryName(category)) {
            groupRow = row;
            break;
        }
    }
    if (groupRow < 0) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_ERROR, "Cannot find group: %d", category);
        return;
    }
    int row = groupRow + 1;
    for (const Json::Value& setting : qAsConst(m_settings)) {
        if (setting["grpCateg"].asInt() != category)
            continue;
        const int textId = GetTextIdByKey(DescriptionKey(setting));
        if (textId < 0)
            continue; // not listed, still saved with its stored flag
        // The display role gets the key and the tooltip role the readable text. Swapping them
        // would break the matching by logTypeKey.
        auto* event = new QStandardItem(QString::fromStdString(setting["logTypeKey"].asString()));
        event->setData(GetText(textId), Qt::ToolTipRole);
        event->setData(CategoryName(category), ROLE_ITEM_GROUP);
        event->setEditable(false);
        auto* show = new QStandardItem;
        show->setData(setting["blShow"].asBool(), Qt::DisplayRole);
        show->setEditable(false);
        m_pModel->insertRow(row++, {event, show});
    }
}

// Counts through the filter model for the rows now shown, or through the source model to include
// collapsed groups.
int TaskQueueAdvancedWidget::CountSettingRows(bool visibleOnly) const
{
    const QAbstractItemModel* model = visibleOnly ? static_cast<const QAbstractItemModel*>(m_pFilter) : m_pModel;
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        if (!IsGroupRowAt(model->index(row, 0)))
            ++count;
    return count;
}

// Rebuilds the rows from m_settings, which discards unsaved edits. Callers that must not lose them
// check IsDirty first. An id outside the known range changes nothing.
void TaskQueueAdvancedWidget::ShowGroup(int category)
{
    if (category == kNoCategory || category < 0 || category > 11)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (category == kAllCategories) {
        for (int id = 1; id <= 11; ++id)
            AddGroupRow(id);
    } else {
        AddGroupRow(category);
    }
    InsertSettingRows(category);
    if (category == kAllCategories) {
        m_pFilter->SetGroupExpandStates(m_expandStates);
    } else {
        // A category shown alone is opened and remembered as open, so it is still expanded when
        // all categories are listed again.
        m_expandStates.insert(CategoryName(category), true);
        m_pFilter->SlotSetGroupExpand(CategoryName(category), true);
    }
    emit SigUpdateHeader(m_pModel->index(0, 1), m_pModel->index(0, 1));
    m_nCurrentCategory = category;
    // A single category is counted as the filter shows it. For all categories the rows of
    // collapsed groups count too, so the total does not change with folding.
    m_pPage->SetTotalCount(CountSettingRows(category != kAllCategories));
}

// Runs after the combo box has already moved. Without edits the table follows at once; with edits
// the table stays on the old category until the question is answered.
void TaskQueueAdvancedWidget::SlotShowGroup(int Idx)
{
    const int id = m_pCategory->itemData(Idx).toInt();
    if (Idx < 0 || id == m_nCurrentCategory || id < 0 || id > 11)
        return;
    if (!IsDirty()) {
        ShowGroup(id);
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
    // Without a box there is nobody to answer, so it counts as a No and the edits are kept.
    if (!box) {
        SlotCancelledShowGroup();
        return;
    }
    connect(box, &UlvoMsgWidget::SigYesClicked, this, &TaskQueueAdvancedWidget::SlotConfirmedShowGroup);
    connect(box, &UlvoMsgWidget::SigNoClicked, this, &TaskQueueAdvancedWidget::SlotCancelledShowGroup);
}

void TaskQueueAdvancedWidget::SlotConfirmedShowGroup()
{
    // The combo box still shows the category the user picked, so it is read from there. ShowGroup
    // then drops the edits.
    ShowGroup(m_pCategory->currentData().toInt());
}

void TaskQueueAdvancedWidget::SlotCancelledShowGroup()
{
    // Signals are blocked so that moving the combo box back to the category in the table is not
    // taken for another choice.
    const bool blocked = m_pCategory->blockSignals(true);
    m_pCategory->setCurrentIndex(m_pCategory->findData(m_nCurrentCategory));
    m_pCategory->blockSignals(blocked);
}

void TaskQueueAdvancedWidget::SlotClearSelection()
{
    m_pTable->clearSelection();
}

void TaskQueueAdvancedWidget::SlotStoreExpandState(QString strGroup, bool blExpand)
{
    // An unknown group name is ignored rather than added.
    if (m_expandStates.contains(strGroup))
        m_expandStates.insert(strGroup, blExpand);
}

void TaskQueueAdvancedWidget::Revert()
{
    // Drops the edits by building the current category again from m_settings.
    ShowGroup(m_nCurrentCategory);
}

// Looks for a row whose check box differs from the stored blShow of the same key, for example
// stored true and now cleared. Settings without a row cannot have been edited, so they need no
// check.
bool TaskQueueAdvancedWidget::IsDirty()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (IsGroupRowAt(index))
            continue;
        const std::string key = index.data().toString().toStdString();
        const bool shown = m_pModel->index(row, kColShow).data().toBool();
        for (const Json::Value& setting : qAsConst(m_settings))
            if (setting["logTypeKey"].asString() == key && setting["blShow"].asBool() != shown)
                return true;
    }
    return false;
}

// Makes the rows' check boxes the stored state, after which IsDirty finds no difference. Settings
// of categories not in the table keep their flags.
void TaskQueueAdvancedWidget::Commit()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (IsGroupRowAt(index))
            continue;
        const std::string key = index.data().toString().toStdString();
        for (Json::Value& setting : m_settings) {
            if (setting["logTypeKey"].asString() == key) {
                setting["blShow"] = m_pModel->index(row, kColShow).data().toBool();
                break;
            }
        }
    }
}

// Builds the complete list, not just the changes: a setting with a row gets its check box, another
// its stored flag. With category 2 shown alone, the settings of the other categories are still
// sent, with the flags they had. The hash spares a search through the rows for each setting.
Json::Value TaskQueueAdvancedWidget::MakeSaveData() const
{
    QHash<QString, bool> shown;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (!IsGroupRowAt(index))
            shown.insert(index.data().toString(), m_pModel->index(row, kColShow).data().toBool());
    }
    Json::Value data(Json::arrayValue);
    for (const Json::Value& setting : m_settings) {
        const QString key = QString::fromStdString(setting["logTypeKey"].asString());
        Json::Value element(Json::objectValue);
        element["logTypeKey"] = setting["logTypeKey"];
        element["blShow"] = shown.contains(key) ? shown.value(key) : setting["blShow"].asBool();
        data.append(element);
    }
    return data;
}

void TaskQueueAdvancedWidget::SlotSave()
{
    // Without an edit no request is sent and the user gets a message box instead.
    if (!IsDirty()) {
        UlvoMsgWidget::ShowMsgBox(this, 2);
        return;
    }
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["data"] = MakeSaveData();
    SendWebApi(kApi, QStringLiteral("SetSetting"), 1, 0, params,
               MakeCustomCallback(this, &TaskQueueAdvancedWidget::SaveCallback));
}

void TaskQueueAdvancedWidget::SaveCallback(bool ok, const Json::Value& data)
{
    emit SigUnmask();
    if (ok) {
        // The stored settings are updated before the signal goes out, so a receiver that asks
        // IsDirty finds the page saved. On failure nothing is committed: the edits stay in the
        // table and can be saved again.
        Commit();
        emit SigSettingChanged();
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
