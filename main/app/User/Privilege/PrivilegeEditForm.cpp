#include "main/app/User/Privilege/PrivilegeEditForm.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/UserWindowOpen.h"
#include "main/app/User/Tables/PrivilegeTables.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kLockedGrey = QStringLiteral("#A8ABAD");

bool IsTitleRow(const QStandardItemModel* model, int row)
{
    return IsGroupRow(model->index(row, 0));
}
} // namespace

PrivilegeObjectFilter::PrivilegeObjectFilter(PrivilegeEditForm* form) : m_pForm(form)
{
    m_rowFiltered.setSingleShot(true);
    m_rowFiltered.setInterval(0);
    connect(&m_rowFiltered, &QTimer::timeout, this, &PrivilegeObjectFilter::SigRowFiltered);
}

void PrivilegeObjectFilter::NoteRowFiltered()
{
    if (!m_rowFiltered.isActive())
        m_rowFiltered.start();
}

bool PrivilegeObjectFilter::Accept(const QModelIndex& index)
{
    if (index.parent().isValid())
        return true;
    const int row = index.row();
    const PrivilegeEditForm::RowFacts& facts = m_pForm->Facts(row);
    if (!facts.object) {
        NoteRowFiltered();
        return false;
    }
    bool shown = facts.shown && !m_pForm->IsCoveredByRoot(row);
    if (shown && m_pForm->GetMode() != 0) {
        bool any = false;
        for (int column = 1; column <= m_pForm->CheckColumnCount() && !any; ++column)
            any = m_pForm->IsCellChecked(row, column);
        shown = any;
    }
    if (shown && !m_keyword.isEmpty())
        shown = facts.name.contains(m_keyword, Qt::CaseInsensitive);
    if (!shown)
        NoteRowFiltered();
    return shown;
}

PrivilegeFormDelegate::PrivilegeFormDelegate(QTableView* view, QObject* parent) : UlvoGridDelegate(view, parent) {}

void PrivilegeFormDelegate::SetCheckColumn(int column, bool on)
{
    if (on)
        m_checkColumns.insert(column);
    else
        m_checkColumns.remove(column);
}

void PrivilegeFormDelegate::SlotToggleEdit(bool blEdit)
{
    m_blEdit = blEdit;
    m_helper.SetDisabled(m_blDisabled || !blEdit);
}

bool PrivilegeFormDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (m_checkColumns.contains(index.column())) {
        if (index.data(ROLE_CHECK_DISABLED).toBool())
            return false;
        return m_helper.EditorEvent(event, model, option, index);
    }
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void PrivilegeFormDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_checkColumns.contains(index.column())) {
        const_cast<UlvoCheckBoxDelegateHelper&>(m_helper).Paint(painter, rect, index);
        return;
    }
    painter->save();
    QRect text = rect.adjusted(25, 0, 0, 0);
    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!icon.isNull()) {
        const QSize size = icon.size() / qMax(1, GetImageScale());
        const QRect place(QPoint(text.left(), rect.top() + (rect.height() - size.height()) / 2), size);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(place, icon);
        text.setLeft(place.right() + 4);
    }
    if (index.sibling(index.row(), 0).data(PRIV_ROLE_GREY).toBool())
        painter->setPen(QColor(kLockedGrey));
    const QString shown = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}

PrivilegeEditForm::PrivilegeEditForm(int section, int mode, QWidget* parent)
    : QWidget(parent), m_nMode(mode), m_nSection(section)
{
    BuildLayout();
}

PrivilegeEditForm::~PrivilegeEditForm() = default;

void PrivilegeEditForm::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTopBar = new UlvoButtonBar(this);
    layout->addWidget(m_pTopBar);
    if (m_nMode != 2)
        BuildTopBar();
    else
        m_pTopBar->hide();
    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    BuildTable();
    m_pHint = new UlvoHintPanel(stackHost);
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentIndex(0);
    layout->addWidget(stackHost, 1);
}

void PrivilegeEditForm::BuildTopBar()
{
    if (m_pModeMenu)
        return;
    m_pModeMenu = new UlvoMenuButton(m_pTopBar);
    m_pModeMenu->SetButtonType(2);
    m_pModeMenu->SetItemList({0, 1});
    auto* group = new QButtonGroup(m_pModeMenu);
    group->setExclusive(true);
    QList<QWidget*> items;
    for (const char* key : {"tq_common_edit_mode", "tq_common_preview_mode"}) {
        UlvoTickButton* tick = NewMenuTick(this, m_modeTicks.isEmpty());
        tick->setText(GetTextByKey(QLatin1String(key)));
        group->addButton(tick);
        m_modeTicks << tick;
        items << tick;
    }
    connect(m_modeTicks[0], &QPushButton::clicked, this, [this] { emit SigModeChanged(0); });
    connect(m_modeTicks[1], &QPushButton::clicked, this, [this] { emit SigModeChanged(1); });
    if (GroupedPrivObjKinds().contains(m_nSection)) {
        UlvoTickButton* collapse = NewMenuTick(this, false);
        UlvoTickButton* expand = NewMenuTick(this, false);
        collapse->setCheckable(false);
        expand->setCheckable(false);
        collapse->setText(GetTextByKey(QStringLiteral("tq_common_collapse_all")));
        expand->setText(GetTextByKey(QStringLiteral("tq_common_expand_all")));
        items << nullptr << collapse << expand;
        connect(collapse, &QPushButton::clicked, this, &PrivilegeEditForm::SlotCollapseAll);
        connect(expand, &QPushButton::clicked, this, &PrivilegeEditForm::SlotExpandAll);
    }
    m_pModeMenu->InitMenu(items);
    m_pFilter = new UlvoFilterTextBar(m_pTopBar);
    m_pTopBar->AddRight(m_pFilter);
    m_pTopBar->AddRight(m_pModeMenu);
    connect(m_pModeMenu, &UlvoMenuButton::SigToggled, this, [this](int index) { emit SigModeChanged(index); });
    connect(m_pFilter, &QLineEdit::textChanged, this, &PrivilegeEditForm::SlotUpdateFilterKeyword);
    connect(this, &PrivilegeEditForm::SigModeChanged, this, &PrivilegeEditForm::SlotFormMode, Qt::UniqueConnection);
}

void PrivilegeEditForm::BuildTable()
{
    m_pTable = CreateGridTable(this, false);
    m_pTable->SetRowHeight(28);
    m_pTable->SetCellToolTipEnabled(true);
    m_pTable->SetAutoUnsetCursor(true);
    m_pModel = new PrivilegeItemModel(this);
    // The row facts follow the rows and their stored objects; ticks, locks and greying
    // leave them.
    connect(m_pModel, &QStandardItemModel::rowsInserted, this, [this] { MarkFactsStale(); });
    connect(m_pModel, &QStandardItemModel::rowsRemoved, this, [this] { MarkFactsStale(); });
    connect(m_pModel, &QStandardItemModel::rowsMoved, this, [this] { MarkFactsStale(); });
    connect(m_pModel, &QStandardItemModel::modelReset, this, [this] { MarkFactsStale(); });
    connect(m_pModel, &QStandardItemModel::layoutChanged, this, [this] { MarkFactsStale(); });
    connect(m_pModel, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles) {
                if (topLeft.column() == 0 &&
                    (roles.isEmpty() || roles.contains(PRIV_ROLE_OBJECT) || roles.contains(ROLE_ROW_TYPE)))
                    MarkFactsStale();
            });
    m_pObjectFilter = QSharedPointer<PrivilegeObjectFilter>::create(this);
    m_pFilterModel = new UlvoGroupFilterModel(this);
    // Every change of ticks ends in one explicit refilter (a click, a header toggle, a
    // keystroke): the proxy does not also test each row again as each of its cells changes.
    m_pFilterModel->setDynamicSortFilter(false);
    m_pFilterModel->setSourceModel(m_pModel);
    m_pFilterModel->AddFilter(m_pObjectFilter);
    connect(m_pObjectFilter.data(), &PrivilegeObjectFilter::SigRowFiltered, this,
            &PrivilegeEditForm::SlotCheckShowEmptyStyle, Qt::QueuedConnection);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    // A header click ends in the rules and one report over the table (ChangeCellsQuietly).
    m_pHeader->SetQuietToggleWrites(true);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pFilterModel);
    m_pDelegate = new PrivilegeFormDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    connect(m_pDelegate, &UlvoGridDelegate::SigGroupClicked, m_pFilterModel, &UlvoGroupFilterModel::SlotSetGroupExpand);
    connect(m_pDelegate->GetCheckBoxHelper(), &UlvoCheckBoxDelegateHelper::SigToggled, this,
            &PrivilegeEditForm::SlotUpdateOnManuallyToggled);
    connect(m_pHeader, &UlvoCheckBoxHeaderView::SigToggled, this,
            &PrivilegeEditForm::SlotUpdateOnHeaderManuallyToggled);
}

void PrivilegeEditForm::SetContent(const QVariantList& objects, int section, int privilegeType)
{
    m_nSection = section;
    m_nPrivilegeType = privilegeType;
    MarkFactsStale();
    QStringList titles;
    for (int text : PrivObjColumnTexts().value({privilegeType, section}))
        titles << GetText(text);
    m_checkColumns.clear();
    for (int column = 1; column < titles.size(); ++column)
        m_checkColumns.insert(column);
    m_forced.clear();
    m_forcing.clear();
    m_prerequisites.clear();
    m_dependents.clear();
    DetachFilter();
    BuildContent(objects, titles);
    BuildKeyDependencies();
    AttachFilter();
    m_pHint->SetHint(GetText(PrivObjNoneTexts().value(section)), 1);
}

void PrivilegeEditForm::BuildContent(const QVariantList& objects, const QStringList& titles)
{
    m_pModel->clear();
    m_rowsByGroupAndType.clear();
    m_unshown.clear();
    // By group, then by the order of the types. Each object is read once, here: its
    // group and type serve the sort and the rows.
    struct Entry
    {
        AuthObject object;
        int group;
        int typeOrder;
    };
    QVector<Entry> sorted;
    sorted.reserve(objects.size());
    for (const QVariant& value : objects) {
        const AuthObject object(value.toMap());
        sorted.append({object, object.GroupId(), AuthObjTypeOrder().value(object.GetType(), 0)});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.group != b.group ? a.group < b.group : a.typeOrder < b.typeOrder;
    });
    const int checks = titles.size() - 1;
    m_pModel->setColumnCount(titles.size());
    for (int column = 0; column < titles.size(); ++column) {
        m_pModel->setHeaderData(column, Qt::Horizontal, titles[column], Qt::DisplayRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, titles[column], Qt::EditRole);
        if (column == 0) {
            m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                    Qt::TextAlignmentRole);
            m_pTable->SetColumnStretch(column, qMax(1, 20 - 3 * checks));
        } else {
            m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
            m_pTable->SetColumnStretch(column, 3);
            m_pDelegate->SetCheckColumn(column, true);
            UlvoCheckBoxHeaderView::SetCheckBoxColumn(column, m_pModel, Qt::DisplayRole, false);
        }
    }
    QMap<QString, bool> expandStates;
    QSet<int> groups;
    const bool grouped = GroupedPrivObjKinds().contains(m_nSection);
    // The row facts are taken here, from the objects at hand, rather than read back.
    QVector<RowFacts> facts;
    facts.reserve(sorted.size() + 8);
    RowBuildCache cache;
    for (const Entry& entry : sorted) {
        const AuthObject& object = entry.object;
        if (!object.HasName()) {
            m_unshown << object.ToMap();
            continue;
        }
        const int group = entry.group;
        if (grouped && !groups.contains(group)) {
            groups.insert(group);
            const int type = object.GetType();
            const bool device = type == 0 || type == 1 || type == 2 || type == 7 || type == 8;
            const bool expanded = !device || group == 0;
            QStandardItem* title = CreateCheckItem(group, expanded);
            // Item rows name their group by text; the group row answers to the same text.
            title->setData(QString::number(group), ROLE_GROUP_NAME);
            title->setText(object.GroupName());
            QList<QStandardItem*> row{title};
            for (int column = 1; column < titles.size(); ++column)
                row << new QStandardItem;
            m_pModel->appendRow(row);
            facts.append(RowFacts());
            expandStates.insert(QString::number(group), expanded);
        }
        const QList<QStandardItem*> items = BuildRow(object, group, &cache);
        if (items.isEmpty())
            continue;
        m_rowsByGroupAndType[{group, object.GetType()}] << m_pModel->rowCount();
        m_pModel->appendRow(items);
        facts.append(FactsOf(object, group));
    }
    for (int row = 0; row < facts.size(); ++row)
        if (facts[row].object)
            facts[row].root = FindRootRow(facts[row].group, facts[row].type);
    m_rowFacts = facts;
    m_blFactsStale = facts.size() != m_pModel->rowCount();
    SlotFormMode(m_nMode);
    m_pTable->ApplyColumnWidths();
    if (!expandStates.isEmpty())
        m_pFilterModel->SetGroupExpandStates(expandStates);
}

QList<QStandardItem*> PrivilegeEditForm::BuildRow(const AuthObject& object, int group, RowBuildCache* cache) const
{
    QList<QStandardItem*> items;
    const int columns = m_checkColumns.size() + 1;
    items.reserve(columns);
    const QList<bool> ticks = object.GetKeyValues();
    // Every cell is read-only and names its group; a check cell holds its tick besides.
    const auto startCell = [group](QStandardItem* item) {
        item->setEditable(false);
        item->setData(QString::number(group), ROLE_ITEM_GROUP);
        return QSharedPointer<QStandardItem>(item);
    };
    auto name = cache->nameCells.constFind(group);
    if (name == cache->nameCells.cend())
        name = cache->nameCells.insert(group, startCell(new QStandardItem));
    QStandardItem* item = name.value()->clone();
    QString kind = GetSrcItemTypeText(object.GetType(), object.IsFisheye(), object.GetDeviceType());
    const QString shownName = object.GetName();
    QString fullName = shownName;
    if (object.HasStatus()) {
        const QString status = GetCamStatusText(object.GetStatus());
        kind += QStringLiteral(" ") + status;
        fullName += QStringLiteral(" ") + status;
    }
    if (kind.trimmed().isEmpty()) {
        item->setToolTip(fullName);
    } else {
        const QPair<int, QPair<int, int>> key{object.GetType(), {object.GetStatus(), object.GetDeviceType()}};
        auto icon = cache->icons.constFind(key);
        if (icon == cache->icons.cend())
            icon = cache->icons.insert(key, GetSrcItemIcon(key.first, key.second.first, key.second.second, 0));
        item->setData(icon.value(), Qt::DecorationRole);
        item->setData(QStringList{kind, fullName}, ROLE_CELL_TOOLTIPS);
    }
    item->setData(shownName, Qt::DisplayRole);
    item->setData(object.ToMap(), PRIV_ROLE_OBJECT);
    items << item;
    for (int column = 1; column < columns; ++column) {
        const QPair<int, bool> key{group, ticks.value(column - 1, false)};
        auto check = cache->checkCells.constFind(key);
        if (check == cache->checkCells.cend()) {
            QSharedPointer<QStandardItem> cell = startCell(new PrivilegeCheckItem);
            cell->setData(key.second, Qt::DisplayRole);
            check = cache->checkCells.insert(key, cell);
        }
        items << check.value()->clone();
    }
    return items;
}

bool PrivilegeEditForm::IsObjectRow(int row) const
{
    return Facts(row).object;
}

const PrivilegeEditForm::RowFacts& PrivilegeEditForm::Facts(int row) const
{
    static const RowFacts none;
    if (m_blFactsStale)
        BuildRowFacts();
    return row >= 0 && row < m_rowFacts.size() ? m_rowFacts.at(row) : none;
}

void PrivilegeEditForm::BuildRowFacts() const
{
    m_blFactsStale = false;
    const int rows = m_pModel->rowCount();
    m_rowFacts.clear();
    m_rowFacts.resize(rows);
    for (int row = 0; row < rows; ++row) {
        if (IsTitleRow(m_pModel, row))
            continue;
        const AuthObject object(RowObject(row));
        m_rowFacts[row] = FactsOf(object, object.GroupId());
    }
    for (RowFacts& facts : m_rowFacts)
        if (facts.object)
            facts.root = FindRootRow(facts.group, facts.type);
}

PrivilegeEditForm::RowFacts PrivilegeEditForm::FactsOf(const AuthObject& object, int group) const
{
    RowFacts facts;
    facts.object = true;
    facts.type = object.GetType();
    facts.objId = object.GetObjId();
    facts.group = group;
    facts.shown = object.IsShownFor(m_nPrivilegeType);
    facts.name = object.GetName();
    return facts;
}

void PrivilegeEditForm::RefilterRows()
{
    const bool tracking = m_pHeader->SetTrackDataChanges(false);
    m_pFilterModel->Refilter();
    m_pHeader->SetTrackDataChanges(tracking);
}

QVariantMap PrivilegeEditForm::RowObject(int row) const
{
    return m_pModel->index(row, 0).data(PRIV_ROLE_OBJECT).toMap();
}

QVariantMap PrivilegeEditForm::ReadRowObject(int row) const
{
    AuthObject object(RowObject(row));
    for (int column : m_checkColumns)
        object.SetKeyValue(column - 1, IsCellChecked(row, column));
    return object.ToMap();
}

QVariantList PrivilegeEditForm::GetContent(bool applyDefaults) const
{
    QVariantList objects;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!IsObjectRow(row))
            continue;
        AuthObject object(ReadRowObject(row));
        if (applyDefaults)
            object.ApplyDefaultAccess(m_nPrivilegeType);
        objects << object.ToMap();
    }
    // Objects that have no row are nobody's to change: they go back as they came.
    for (const QVariant& object : m_unshown)
        objects << object;
    return objects;
}

void PrivilegeEditForm::ChangePrivilegeType(int privilegeType)
{
    SetContent(GetContent(false), m_nSection, privilegeType);
}

void PrivilegeEditForm::DetachFilter()
{
    if (m_pFilterModel->sourceModel())
        m_pFilterModel->setSourceModel(nullptr);
}

void PrivilegeEditForm::AttachFilter()
{
    // Attaching resets the proxy, which filters every row afresh: no second refilter.
    if (!m_pFilterModel->sourceModel())
        m_pFilterModel->setSourceModel(m_pModel);
    else
        RefilterRows();
}

void PrivilegeEditForm::SetReadOnly(bool readOnly)
{
    m_pDelegate->SetDisabled(readOnly);
    m_pHeader->setDisabled(readOnly);
}

void PrivilegeEditForm::RefreshColumnWidths()
{
    m_pTable->ApplyColumnWidths();
}

bool PrivilegeEditForm::IsDirty()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!IsObjectRow(row))
            continue;
        const AuthObject stored(RowObject(row));
        for (int column : m_checkColumns)
            if (IsCellChecked(row, column) != stored.GetKeyValue(column - 1))
                return true;
    }
    return false;
}

void PrivilegeEditForm::Commit()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (IsObjectRow(row))
            m_pModel->setData(m_pModel->index(row, 0), ReadRowObject(row), PRIV_ROLE_OBJECT);
}

void PrivilegeEditForm::Retranslate()
{
    if (m_pModel->rowCount() > 0)
        SetContent(GetContent(false), m_nSection, m_nPrivilegeType);
}

int PrivilegeEditForm::FindObjectRow(int type, int objId) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const RowFacts& facts = Facts(row);
        if (facts.object && facts.type == type && facts.objId == objId)
            return row;
    }
    return -1;
}

// The rules read cells by the thousand: straight from the check cell's state, not through
// an index or the item data.
bool PrivilegeEditForm::IsCellChecked(int row, int column) const
{
    if (const PrivilegeCheckItem* cell = m_pModel->CheckItem(row, column))
        return cell->IsChecked();
    const QStandardItem* item = m_pModel->item(row, column);
    return item && item->data(Qt::DisplayRole).toBool();
}

bool PrivilegeEditForm::IsCellLocked(int row, int column) const
{
    if (const PrivilegeCheckItem* cell = m_pModel->CheckItem(row, column))
        return cell->IsLocked();
    const QStandardItem* item = m_pModel->item(row, column);
    return item && item->data(ROLE_CHECK_DISABLED).toBool();
}

void PrivilegeEditForm::ToggleCell(int row, int column)
{
    if (!IsObjectRow(row) || !m_checkColumns.contains(column) || IsCellLocked(row, column))
        return;
    SetChecked(row, column, !IsCellChecked(row, column));
    SlotUpdateOnManuallyToggled(m_pModel->index(row, column));
}

bool PrivilegeEditForm::IsCoveredByRoot(int row) const
{
    const int root = Facts(row).root;
    if (root < 0 || root == row || m_checkColumns.isEmpty())
        return false;
    for (int column = 1; column <= CheckColumnCount(); ++column)
        if (!IsCellChecked(root, column))
            return false;
    return true;
}

bool PrivilegeEditForm::IsObjectShown(int row) const
{
    const QModelIndex mapped = m_pFilterModel->mapFromSource(m_pModel->index(row, 0));
    return mapped.isValid();
}

void PrivilegeEditForm::SlotFormMode(int Mode)
{
    m_nMode = Mode;
    m_pStack->setCurrentIndex(0);
    if (Mode == 0 || Mode == 1) {
        BuildTopBar();
        m_pModeMenu->SetCurrentIndex(Mode);
        m_pTopBar->show();
        m_modeTicks.value(Mode)->setChecked(true);
    }
    const bool edit = Mode == 0;
    m_pHeader->SlotToggleEdit(edit);
    m_pDelegate->SlotToggleEdit(edit);
    if (Mode == 2) {
        if (m_pFilter)
            m_pFilter->clear();
        m_pTopBar->hide();
    }
    RefilterRows();
    m_pTable->viewport()->update();
}

void PrivilegeEditForm::SlotSetServerVisible(int ServerId, bool blVisible)
{
    if (!ServerFilteredPrivObjKinds().contains(m_nSection))
        return;
    m_pFilterModel->SetGroupsShown({{QString::number(ServerId), blVisible}});
}

void PrivilegeEditForm::SetGroupsExpanded(bool expanded)
{
    QMap<QString, bool> states;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (IsTitleRow(m_pModel, row))
            states.insert(m_pModel->index(row, 0).data(ROLE_GROUP_NAME).toString(), expanded);
    m_pFilterModel->SetGroupExpandStates(states);
}

void PrivilegeEditForm::SlotCollapseAll()
{
    SetGroupsExpanded(false);
}

void PrivilegeEditForm::SlotExpandAll()
{
    SetGroupsExpanded(true);
}

void PrivilegeEditForm::SlotUpdateFilterKeyword(QString strKeyword)
{
    m_pObjectFilter->SetKeyword(strKeyword);
    // A keystroke hides and shows rows in many scattered runs.
    RefilterRows();
}

void PrivilegeEditForm::SlotCheckShowEmptyStyle()
{
    if (m_pFilterModel->rowCount() == 0 && m_nMode != 0)
        m_pStack->setCurrentIndex(1);
}
