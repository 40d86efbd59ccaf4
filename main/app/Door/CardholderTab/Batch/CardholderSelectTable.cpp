#include "main/app/Door/CardholderTab/Batch/CardholderSelectTable.h"

#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchIcons.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <functional>

using namespace CardholderSelect;

namespace {
int SelectRowTypeOf(const QStandardItem* row)
{
    const QVariant type = row ? row->data(ROLE_ROW_TYPE) : QVariant();
    return type.isValid() ? type.toInt() : -1;
}

bool IsSelectCheckCell(const QModelIndex& cell)
{
    return cell.isValid() && (cell.flags() & Qt::ItemIsUserCheckable);
}

QStandardItem* SelectApplyCellOf(const QStandardItem* row)
{
    if (!row)
        return nullptr;
    QStandardItem* owner = row->parent() ? row->parent() : row->model()->invisibleRootItem();
    return owner->child(row->row(), kApplyColumn);
}

// Children before their parent, as the check walks want them.
void VisitSelectRows(QStandardItem* parent, const std::function<void(QStandardItem*)>& visit)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        VisitSelectRows(child, visit);
        visit(child);
    }
}

bool SelectContainsText(const QModelIndex& index, int role, const QString& keyword)
{
    return index.data(role).toString().contains(keyword, Qt::CaseInsensitive);
}

// The roles the keyword is looked for in.
const int kKeywordRoles[] = {
    DoorCardholder::ROLE_NAME,      DoorCardholder::ROLE_FACILITY_CODE, DoorCardholder::ROLE_CARD_NUM,
    DoorCardholder::ROLE_CARD_RAW,  DoorCardholder::ROLE_PIN,           DoorCardholder::ROLE_DESCRIPTION,
    DoorCardholder::ROLE_EMPLOY_NO, DoorCardholder::ROLE_DEPARTMENT,    DoorCardholder::ROLE_TITLE,
    DoorCardholder::ROLE_EXTENSION, DoorCardholder::ROLE_EMAIL,         DoorCardholder::ROLE_ACSRULE_NAME_LIST};

// Stands between the folded texts: a keyword without it cannot match across two of them.
const QChar kKeywordSeparator(0);

// Folds each UTF-16 unit on its own, as a case-insensitive QString search compares them, and
// appends the result. False for a text with a surrogate: the search folds pairs, this would
// not agree.
bool AppendFolded(const QString& text, QChar** out)
{
    QChar* next = *out;
    for (const QChar unit : text) {
        const ushort code = unit.unicode();
        if (code < 0x80)
            *next++ = QChar(code >= 'A' && code <= 'Z' ? ushort(code + ('a' - 'A')) : code);
        else if (unit.isSurrogate())
            return false;
        else
            *next++ = unit.toCaseFolded();
    }
    *out = next;
    return true;
}

bool FoldForKeyword(const QString& text, QString* folded)
{
    folded->resize(text.size());
    QChar* out = folded->data();
    return AppendFolded(text, &out);
}

// The folded texts of a row's keyword roles, each followed by the separator; false when one
// of them cannot be folded.
bool KeywordTextOf(const QStandardItem* row, QString* joined)
{
    constexpr int kRoles = int(sizeof(kKeywordRoles) / sizeof(kKeywordRoles[0]));
    QString texts[kRoles];
    int size = 0;
    for (int i = 0; i < kRoles; ++i) {
        texts[i] = row->data(kKeywordRoles[i]).toString();
        size += texts[i].size() + 1;
    }
    joined->resize(size);
    QChar* out = joined->data();
    for (const QString& text : texts) {
        if (!AppendFolded(text, &out))
            return false;
        *out++ = kKeywordSeparator;
    }
    return true;
}
} // namespace

bool CardholderBatchFilterParams::operator==(const CardholderBatchFilterParams& other) const
{
    if (blDepartmentOn != other.blDepartmentOn || blTitleOn != other.blTitleOn ||
        blAccessRuleOn != other.blAccessRuleOn || blKeywordOn != other.blKeywordOn)
        return false;
    if (blDepartmentOn && departmentIds != other.departmentIds)
        return false;
    if (blTitleOn && titleIds != other.titleIds)
        return false;
    if (blAccessRuleOn && accessRuleIds != other.accessRuleIds)
        return false;
    return !blKeywordOn || keyword == other.keyword;
}

// ---- proxy ----

CardholderSelectProxyModel::CardholderSelectProxyModel(QObject* parent) : UlvoGroupProxyModel(parent) {}

void CardholderSelectProxyModel::SetFilterParams(const CardholderBatchFilterParams& params)
{
    if (params == m_params)
        return;
    m_params = params;
    m_blFoldedKeyword = !params.keyword.contains(kKeywordSeparator) && FoldForKeyword(params.keyword, &m_foldedKeyword);
    invalidateFilter();
}

bool CardholderSelectProxyModel::FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const
{
    const bool accepted = UlvoGroupProxyModel::FilterAcceptsCheckedRow(sourceRow, sourceParent);
    if (m_params.IsEmpty())
        return accepted;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QVariant type = index.data(ROLE_ROW_TYPE);
    if (!type.isValid())
        return accepted;
    switch (type.toInt()) {
    case ROW_CARDHOLDER:
        return accepted && FilterAcceptsCardholder(index);
    case ROW_ALL_CARDHOLDERS:
        return false;
    default:
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Unhandled row type '%d'", type.toInt());
        return accepted;
    }
}

bool CardholderSelectProxyModel::FilterAcceptsCardholder(const QModelIndex& index) const
{
    using namespace DoorCardholder;
    if (m_params.blDepartmentOn && !m_params.departmentNames.contains(index.data(ROLE_DEPARTMENT).toString()))
        return false;
    if (m_params.blTitleOn && !m_params.titleNames.contains(index.data(ROLE_TITLE).toString()))
        return false;
    if (m_params.blAccessRuleOn) {
        const QStringList rules = index.data(ROLE_ACSRULE_NAME_LIST).toString().split(QLatin1Char(','));
        bool any = false;
        for (const QString& rule : rules)
            if (m_params.accessRuleNames.contains(rule)) {
                any = true;
                break;
            }
        if (!any)
            return false;
    }
    return !m_params.blKeywordOn || MatchKeyword(index);
}

bool CardholderSelectProxyModel::MatchKeyword(const QModelIndex& index) const
{
    if (m_params.keyword.isEmpty())
        return true;
    if (m_blFoldedKeyword) {
        const QVariant text = index.data(ROLE_KEYWORD_TEXT);
        if (text.isValid())
            return text.toString().contains(m_foldedKeyword, Qt::CaseSensitive);
    }
    for (int role : kKeywordRoles)
        if (SelectContainsText(index, role, m_params.keyword))
            return true;
    return false;
}

// ---- tree ----

CardholderSelectTable::CardholderSelectTable(QWidget* parent, int mode) : UlvoGroupTable(parent, mode)
{
    m_editIcon = GetCardholderBatchCheckIcon(false);
    m_previewIcon = GetCardholderBatchCheckIcon(true);
    m_cardholderIcon = GetCardholderIcon(ROW_CARDHOLDER);
    m_allIcon = GetCardholderIcon(ROW_ALL_CARDHOLDERS);
    m_sourceModel = new QStandardItemModel(0, 2, this);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, GetTextByKey(QStringLiteral("axis_access_controller_cardholder")),
                                 Qt::DisplayRole);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, GetTextByKey(QStringLiteral("tq_common_common_apply")),
                                 Qt::DisplayRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, m_editIcon, Qt::DecorationRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    // The check-box header reads this mark to draw and toggle the Apply column's box.
    m_sourceModel->setHeaderData(kApplyColumn, Qt::Horizontal, true, 2257);
    SetSortingEnabled(false, 285);
    GetHintPanel()->SetHint(GetTextByKey(QStringLiteral("axis_access_controller_no_cardholder_available")), 1);
}

QAbstractItemModel* CardholderSelectTable::GetSourceModel() const
{
    return m_sourceModel;
}

UlvoGroupProxyModel* CardholderSelectTable::GetProxyModel()
{
    if (!m_proxy) {
        m_proxy = new CardholderSelectProxyModel(this);
        m_proxy->setDynamicSortFilter(false);
        m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
        m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    return m_proxy;
}

void CardholderSelectTable::showEvent(QShowEvent* event)
{
    UlvoGroupTable::showEvent(event);
    if (!m_blFirstShow)
        return;
    m_blFirstShow = false;
    setColumnWidth(0, int(width() * 0.8));
    setColumnWidth(1, int(width() * 0.19));
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

QPixmap CardholderSelectTable::GetCardholderIcon(int rowType)
{
    switch (rowType) {
    case ROW_CARDHOLDER:
        return QPixmap(ScalePath(QStringLiteral(":/Door/images/%x/Icon/icon_cardholder.png")));
    case ROW_ALL_CARDHOLDERS:
        return GetSrcItemIcon(2, 1, 0, 0);
    default:
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_WARN, "Profile type '%d' not handled, returning empty pixmap",
                 rowType);
        return QPixmap();
    }
}

QStandardItem* CardholderSelectTable::NewCardholderRow(const CardholderRoleMap& record, int rowType,
                                                       QStandardItem** checkCell) const
{
    auto* name = new QStandardItem;
    auto* check = new QStandardItem;
    name->setData(record.value(DoorCardholder::ROLE_NAME), Qt::EditRole);
    // One pixmap per kind, made once: loading it for every row was most of a big tree's build.
    name->setData(rowType == ROW_CARDHOLDER ? m_cardholderIcon : m_allIcon, Qt::DecorationRole);
    name->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
    name->setData(rowType == ROW_ALL_CARDHOLDERS ? QVariant(-1) : record.value(DoorCardholder::ROLE_ID),
                  DoorCardholder::ROLE_ID);
    name->setData(rowType, ROLE_ROW_TYPE);
    if (rowType == ROW_CARDHOLDER)
        for (auto value = record.cbegin(); value != record.cend(); ++value)
            if (value.key() != DoorCardholder::ROLE_ID)
                name->setData(value.value(), value.key());
    check->setData(GetMode() == 1 ? m_previewIcon : m_editIcon, Qt::DecorationRole);
    check->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    check->setData(int(Qt::Unchecked), Qt::CheckStateRole);
    check->setData(rowType, ROLE_ROW_TYPE);
    check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
    *checkCell = check;
    return name;
}

void CardholderSelectTable::SetCardholders(const QMap<int, QList<CardholderRoleMap>>& groups)
{
    m_sourceModel->removeRows(0, m_sourceModel->rowCount());
    m_blFlattened = false;
    m_blKeywordTexts = false;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const QString title =
            group.key() == 0 ? GetTextByKey(QStringLiteral("tq_common_local_host")) : GetRecServerName(group.key());
        QStandardItem* serverRow = m_sourceModel->itemFromIndex(AddGroupRow(title));
        if (!serverRow)
            continue;
        serverRow->setColumnCount(2);
        CardholderRoleMap all;
        all.insert(DoorCardholder::ROLE_NAME, GetTextByKey(QStringLiteral("axis_access_controller_all_cardholders")));
        QStandardItem* allCheck = nullptr;
        QStandardItem* allRow = NewCardholderRow(all, ROW_ALL_CARDHOLDERS, &allCheck);
        // The rows are put together before the "All cardholders" row joins the model, so
        // the model reports one insertion for the whole group instead of one per cardholder.
        allRow->setColumnCount(2);
        for (const CardholderRoleMap& record : group.value()) {
            QStandardItem* check = nullptr;
            QStandardItem* name = NewCardholderRow(record, ROW_CARDHOLDER, &check);
            allRow->appendRow({name, check});
        }
        serverRow->appendRow({allRow, allCheck});
        const QModelIndex shown = m_proxy->mapFromSource(allRow->index());
        if (shown.isValid())
            expand(shown);
    }
    m_sourceModel->setHeaderData(kApplyColumn, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    if (model() && model()->rowCount() > 0)
        expand(model()->index(0, 0));
    UpdateHintPanel();
}

bool CardholderSelectTable::IsApplyChecked(const QStandardItem* row) const
{
    const QStandardItem* cell = SelectApplyCellOf(row);
    return cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CardholderSelectTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QVector<int>& roles)
{
    UlvoGroupTable::dataChanged(topLeft, bottomRight, roles);
    // The header's box writes every row itself; spreading each of its cells again would
    // walk the whole tree once per cardholder.
    if (IsHeaderTogglingAll())
        return;
    if (topLeft != bottomRight || topLeft.column() < 1 || !IsSelectCheckCell(topLeft))
        return;
    if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
        return;
    const QModelIndex row = topLeft.sibling(topLeft.row(), 0);
    if (model()->hasChildren(row)) {
        const int state = topLeft.data(Qt::CheckStateRole).toInt();
        setExpanded(row, state == Qt::Unchecked);
        SetCheckStateRecursive(row, state);
    } else {
        UpdateParentCheckState(QModelIndex());
    }
    UpdateHeaderChecks();
    viewport()->update();
}

void CardholderSelectTable::SetCheckStateRecursive(const QModelIndex& shownParent, int state)
{
    const QSignalBlocker blocker(m_sourceModel);
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex child = model()->index(row, 0, parent);
            visit(child);
            QStandardItem* cell = m_sourceModel->itemFromIndex(m_proxy->mapToSource(child.sibling(row, kApplyColumn)));
            if (cell && (cell->flags() & Qt::ItemIsUserCheckable))
                cell->setData(state, Qt::CheckStateRole);
        }
    };
    visit(shownParent);
}

void CardholderSelectTable::UpdateParentCheckState(const QModelIndex& shownParent)
{
    for (int row = 0; row < model()->rowCount(shownParent); ++row) {
        const QModelIndex child = model()->index(row, 0, shownParent);
        const int children = model()->rowCount(child);
        if (children == 0)
            continue;
        UpdateParentCheckState(child);
        int state = Qt::Checked;
        for (int sub = 0; sub < children; ++sub) {
            const QModelIndex cell = model()->index(sub, kApplyColumn, child);
            if (IsSelectCheckCell(cell) && cell.data(Qt::CheckStateRole).toInt() == Qt::Unchecked) {
                state = Qt::Unchecked;
                break;
            }
        }
        const QModelIndex ownShown = child.sibling(child.row(), kApplyColumn);
        QStandardItem* own = m_sourceModel->itemFromIndex(m_proxy->mapToSource(ownShown));
        // A server row has no check cell of its own.
        if (!own || !(own->flags() & Qt::ItemIsUserCheckable))
            continue;
        if (state == Qt::Checked)
            collapse(child);
        const QSignalBlocker blocker(m_sourceModel);
        own->setData(state, Qt::CheckStateRole);
        update(ownShown);
    }
}

int CardholderSelectTable::UpdateOwnCheckState(QStandardItem* row)
{
    int state = Qt::Checked;
    for (int child = 0; child < row->rowCount(); ++child) {
        const QStandardItem* cell = row->child(child, kApplyColumn);
        if (cell && (cell->flags() & Qt::ItemIsUserCheckable) &&
            cell->data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            state = Qt::Unchecked;
    }
    if (QStandardItem* own = SelectApplyCellOf(row)) {
        const QSignalBlocker blocker(m_sourceModel);
        own->setData(state, Qt::CheckStateRole);
    }
    return state;
}

void CardholderSelectTable::UpdateMode()
{
    const int mode = GetMode();
    if (mode != 0 && mode != 1) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Unhandled mode '%d' in update mode", mode);
        return;
    }
    UpdateModeIcons();
    UpdateAllCardholderTree();
    GetProxyModel()->SetShowCheckedOnly(mode == 1, kApplyColumn);
    UpdateHintPanel();
}

void CardholderSelectTable::UpdateModeIcons()
{
    const bool preview = GetMode() == 1;
    {
        const QSignalBlocker blocker(m_sourceModel);
        VisitSelectRows(m_sourceModel->invisibleRootItem(), [&](QStandardItem* row) {
            QStandardItem* cell = SelectApplyCellOf(row);
            if (cell && (cell->flags() & Qt::ItemIsUserCheckable))
                cell->setData(preview ? m_previewIcon : m_editIcon, Qt::DecorationRole);
        });
    }
    m_sourceModel->setHeaderData(kApplyColumn, Qt::Horizontal, preview ? QIcon() : m_editIcon, Qt::DecorationRole);
    viewport()->update();
}

void CardholderSelectTable::UpdateAllCardholderTree()
{
    QStandardItem* server = m_sourceModel->item(0, 0);
    QStandardItem* all = server ? server->child(0, 0) : nullptr;
    if (!all || IsApplyChecked(all))
        return;
    // A filter keeps the cardholders beside the hidden "All cardholders" row in both modes.
    SetCardholdersFlattened(GetMode() == 1 || !m_proxy->GetFilterParams().IsEmpty());
}

void CardholderSelectTable::SetCardholdersFlattened(bool flat, bool refilter)
{
    if (flat == m_blFlattened)
        return;
    m_blFlattened = flat;
    QStandardItem* root = m_sourceModel->invisibleRootItem();
    for (int server = 0; server < root->rowCount(); ++server) {
        QStandardItem* serverRow = root->child(server, 0);
        QStandardItem* allRow = serverRow ? serverRow->child(0, 0) : nullptr;
        if (SelectRowTypeOf(allRow) != ROW_ALL_CARDHOLDERS)
            continue;
        if (flat)
            MoveCardholderRows(allRow, serverRow, 1);
        else
            MoveCardholderRows(serverRow, allRow, 0);
    }
    // The moved rows were filtered as they arrived, still empty: once more by what they hold
    // (unless the caller filters anew right after).
    if (refilter)
        m_proxy->Refilter();
    viewport()->update();
    if (flat)
        return;
    for (int server = 0; server < root->rowCount(); ++server) {
        QStandardItem* allRow = root->child(server, 0) ? root->child(server, 0)->child(0, 0) : nullptr;
        if (SelectRowTypeOf(allRow) != ROW_ALL_CARDHOLDERS)
            continue;
        const int state = UpdateOwnCheckState(allRow);
        const QModelIndex shown = m_proxy->mapFromSource(allRow->index());
        if (shown.isValid())
            setExpanded(shown, state == Qt::Unchecked);
    }
}

void CardholderSelectTable::MoveCardholderRows(QStandardItem* from, QStandardItem* to, int offset)
{
    // The "All cardholders" row itself never moves.
    MoveChildRows(from, to, offset, [](const QStandardItem* row) { return SelectRowTypeOf(row) == ROW_CARDHOLDER; });
}

void CardholderSelectTable::UpdateBatchFilterParams(const CardholderBatchFilterParams& params)
{
    auto* proxy = qobject_cast<CardholderSelectProxyModel*>(GetProxyModel());
    if (!proxy) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_WARN,
                 "The cardholder tree's proxy is not a cardholder select proxy");
        return;
    }
    if (params.IsEmpty()) {
        SaveExpandState();
        proxy->SetFilterParams(params);
        RestoreExpandState();
        // Preview mode keeps the unticked cardholders beside "All cardholders".
        SetCardholdersFlattened(GetMode() == 1 && !IsAllChecked());
    } else {
        if (params.blKeywordOn && !params.keyword.isEmpty())
            PrepareKeywordTexts();
        // New parameters filter every row again below: the moved rows need no run of their own.
        SetCardholdersFlattened(true, params == proxy->GetFilterParams());
        SaveExpandState();
        proxy->SetFilterParams(params);
        RestoreExpandState();
    }
    UpdateHintPanel();
    UpdateParentCheckState(QModelIndex());
    UpdateHeaderChecks();
}

void CardholderSelectTable::PrepareKeywordTexts()
{
    // Once per tree, when the first keyword comes: opening the batch edit does not pay for
    // it, and every keystroke after the first searches the texts made here.
    if (m_blKeywordTexts)
        return;
    m_blKeywordTexts = true;
    const QSignalBlocker blocker(m_sourceModel);
    QStandardItem* root = m_sourceModel->invisibleRootItem();
    QString text;
    for (int server = 0; server < root->rowCount(); ++server)
        for (QStandardItem* row : CardholderRowsOf(root->child(server, 0)))
            if (KeywordTextOf(row, &text))
                row->setData(text, ROLE_KEYWORD_TEXT);
}

QList<QStandardItem*> CardholderSelectTable::CardholderRowsOf(QStandardItem* serverRow) const
{
    QList<QStandardItem*> rows;
    VisitSelectRows(serverRow, [&](QStandardItem* row) {
        if (SelectRowTypeOf(row) == ROW_CARDHOLDER)
            rows << row;
    });
    return rows;
}

bool CardholderSelectTable::IsAllChecked() const
{
    QStandardItem* server = m_sourceModel->item(0, 0);
    QStandardItem* all = server ? server->child(0, 0) : nullptr;
    return all && IsApplyChecked(all);
}

void CardholderSelectTable::GetCheckedIds(Json::Value& value) const
{
    QStringList cardholders;
    QStringList allRows;
    QStandardItem* root = m_sourceModel->invisibleRootItem();
    for (int server = 0; server < root->rowCount(); ++server) {
        const QList<QStandardItem*> rows = CardholderRowsOf(root->child(server, 0));
        int checked = 0;
        for (QStandardItem* row : rows)
            if (IsApplyChecked(row)) {
                cardholders << QString::number(row->data(DoorCardholder::ROLE_ID).toInt());
                ++checked;
            }
        // -1 asks the server for every cardholder, so it goes only while every one of them
        // is ticked. The "All cardholders" row's own tick is not enough: under a filter the
        // row is hidden and keeps the tick it had, whatever happens to the cardholders.
        if (!rows.isEmpty() && checked == rows.size())
            allRows << QStringLiteral("-1");
    }
    value = (cardholders + allRows).join(QLatin1Char(',')).toStdString();
}

bool CardholderSelectTable::IsNothingChecked() const
{
    QStandardItem* root = m_sourceModel->invisibleRootItem();
    for (int server = 0; server < root->rowCount(); ++server)
        for (QStandardItem* row : CardholderRowsOf(root->child(server, 0)))
            if (IsApplyChecked(row))
                return false;
    return true;
}

int CardholderSelectTable::CountCardholderRows() const
{
    int count = 0;
    if (!model())
        return 0;
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex child = model()->index(row, 0, parent);
            const QVariant type = child.data(ROLE_ROW_TYPE);
            if (type.isValid() && type.toInt() != ROW_ALL_CARDHOLDERS)
                ++count;
            visit(child);
        }
    };
    visit(QModelIndex());
    return count;
}

void CardholderSelectTable::SlotCollapseAll()
{
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row)
        collapse(model()->index(row, 0));
}

void CardholderSelectTable::SlotShowMsgWidget(QString strMsg)
{
    ShowMsgBox(this, strMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
