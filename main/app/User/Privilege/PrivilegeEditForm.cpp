/*
 * Shows one section's privilege objects as a grid of tick cells and turns the ticks back into the
 * server's maps. Column 0 of a row keeps the object's map, and tick column n stands for key n - 1
 * of the section. Facts drawn from the maps are cached per row and rebuilt on the next read after
 * rows or objects change; the filter, the dirty check and GetContent() rely on them. The filter
 * picks rows by mode, keyword and root coverage, and the delegate paints cells and handles clicks.
 */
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
    // Single shot with no delay: however many rows one filter pass rejects, SigRowFiltered comes
    // once, when control is back in the event loop.
    m_rowFiltered.setSingleShot(true);
    m_rowFiltered.setInterval(0);
    connect(&m_rowFiltered, &QTimer::timeout, this, &PrivilegeObjectFilter::SigRowFiltered);
}

void PrivilegeObjectFilter::NoteRowFiltered()
{
    if (!m_rowFiltered.isActive())
        m_rowFiltered.start();
}

// Judges top-level rows only; child rows pass. Reads the form's cached facts and cell states
// rather than the maps, because a refilter asks this for row after row.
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
    // A row whose root has every column ticked adds nothing and is hidden, as is one the privilege
    // type may not see.
    bool shown = facts.shown && !m_pForm->IsCoveredByRoot(row);
    // Outside mode 0 a row needs at least one tick to show.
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
    // Two conditions meet here: the boxes react only while the form is in edit mode and the
    // delegate itself is not disabled.
    m_helper.SetDisabled(m_blDisabled || !blEdit);
}

bool PrivilegeFormDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (m_checkColumns.contains(index.column())) {
        // A locked cell leaves the event unhandled, so a click never reaches the check box helper.
        if (index.data(ROLE_CHECK_DISABLED).toBool())
            return false;
        return m_helper.EditorEvent(event, model, option, index);
    }
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void PrivilegeFormDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_checkColumns.contains(index.column())) {
        // Paint is called on a const member from a const method, hence the cast.
        const_cast<UlvoCheckBoxDelegateHelper&>(m_helper).Paint(painter, rect, index);
        return;
    }
    painter->save();
    QRect text = rect.adjusted(25, 0, 0, 0);
    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!icon.isNull()) {
        // Converts pixels to layout units: a 32 pixel icon at scale 2 takes 16, and in a row 28
        // high it starts 6 from the top. The lower bound of 1 keeps a scale of 0 from dividing by
        // zero.
        const QSize size = icon.size() / qMax(1, GetImageScale());
        const QRect place(QPoint(text.left(), rect.top() + (rect.height() - size.height()) / 2), size);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(place, icon);
        text.setLeft(place.right() + 4);
    }
    // The grey mark is read from column 0, so one flag greys the text of the whole row.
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
    // Mode 2 starts without the bar's controls, so the mode menu and the filter field can be null
    // until SlotFormMode() enters mode 0 or 1.
    if (m_nMode != 2)
        BuildTopBar();
    else
        m_pTopBar->hide();
    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    BuildTable();
    m_pHint = new UlvoHintPanel(stackHost);
    // The order fixes the page numbers used elsewhere: 0 is the table, 1 the hint.
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentIndex(0);
    layout->addWidget(stackHost, 1);
}

void PrivilegeEditForm::BuildTopBar()
{
    // Makes repeated calls harmless: SlotFormMode() calls this on every change to mode 0 or 1.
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
    // Bound to clicked, not toggled: SlotFormMode() sets the tick with setChecked(), which does
    // not emit clicked and so cannot start the change again.
    connect(m_modeTicks[0], &QPushButton::clicked, this, [this] { emit SigModeChanged(0); });
    connect(m_modeTicks[1], &QPushButton::clicked, this, [this] { emit SigModeChanged(1); });
    if (GroupedPrivObjKinds().contains(m_nSection)) {
        UlvoTickButton* collapse = NewMenuTick(this, false);
        UlvoTickButton* expand = NewMenuTick(this, false);
        // These two are commands rather than states, so they must not stay ticked.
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
    // Rows being made note their own facts as they come.
    const auto rowsChanged = [this] {
        if (!m_blMakingRows)
            MarkFactsStale();
    };
    connect(m_pModel, &QStandardItemModel::rowsInserted, this, rowsChanged);
    connect(m_pModel, &QStandardItemModel::rowsRemoved, this, rowsChanged);
    connect(m_pModel, &QStandardItemModel::rowsMoved, this, rowsChanged);
    connect(m_pModel, &QStandardItemModel::modelReset, this, rowsChanged);
    connect(m_pModel, &QStandardItemModel::layoutChanged, this, rowsChanged);
    // An empty role list means that any role may have changed, so it counts too. Only column 0
    // holds the object and the row type; tick writes in the other columns leave the cache valid.
    connect(m_pModel, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles) {
                if (!m_blCommitting && topLeft.column() == 0 &&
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
    // Queued, so the row count is read after the filter pass has finished and not in the middle of
    // it.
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

bool PrivilegeEditForm::IsObjectRow(int row) const
{
    return Facts(row).object;
}

// The gate to the row cache: it rebuilds a stale cache first and gives empty facts, with object
// false, for a row out of range. The reference points into the cache, so do not keep it across a
// change of rows or stored objects.
const PrivilegeEditForm::RowFacts& PrivilegeEditForm::Facts(int row) const
{
    static const RowFacts none;
    if (m_blFactsStale)
        BuildRowFacts();
    return row >= 0 && row < m_rowFacts.size() ? m_rowFacts.at(row) : none;
}

void PrivilegeEditForm::BuildRowFacts() const
{
    // Cleared before the work, so a call to Facts() on the way would read the vector instead of
    // starting the build again.
    m_blFactsStale = false;
    const int rows = m_pModel->rowCount();
    m_rowFacts.clear();
    m_rowFacts.resize(rows);
    for (int row = 0; row < rows; ++row) {
        // Title rows keep the default facts, whose object flag is false; callers skip them by that
        // flag.
        if (IsTitleRow(m_pModel, row))
            continue;
        const AuthObject object(RowObject(row));
        m_rowFacts[row] = FactsOf(object, object.GroupId());
    }
    // Roots are looked up in a second pass, once type and group are noted for all rows.
    for (RowFacts& facts : m_rowFacts)
        if (facts.object)
            facts.root = FindRootRow(facts.group, facts.type);
}

// Condenses an object's map into what the filter and the tick comparison need. Bit i of
// storedTicks is key i: with the first and third key true it is 1 + 4 = 5. The name and the
// visibility depend on the language and the privilege type at the time of the call.
PrivilegeEditForm::RowFacts PrivilegeEditForm::FactsOf(const AuthObject& object, int group) const
{
    RowFacts facts;
    facts.object = true;
    facts.type = object.GetType();
    facts.objId = object.GetObjId();
    facts.group = group;
    facts.shown = object.IsShownFor(m_nPrivilegeType);
    facts.name = object.GetName();
    const QStringList& keys = PrivObjPermKeys().value(object.GetSection());
    const QVariantMap& map = object.ToMap();
    facts.storedAsBools = true;
    // Stops at 32 keys, the number of bits in storedTicks.
    for (int index = 0; index < keys.size() && index < 32; ++index) {
        const auto value = map.constFind(keys.at(index));
        const bool present = value != map.cend();
        if (present && value.value().toBool())
            facts.storedTicks |= 1u << index;
        // ReadRowObject writes the keys of the check columns.
        if (index < m_checkColumns.size() && (!present || value.value().userType() != QMetaType::Bool))
            facts.storedAsBools = false;
    }
    facts.defaultAccess = object.GetDefaultFlags() != 0;
    return facts;
}

// Packs the row's ticks in the same bit order as storedTicks, column 1 in bit 0, so that the two
// compare as plain numbers.
quint32 PrivilegeEditForm::CellTicks(int row) const
{
    quint32 ticks = 0;
    for (int column = 1; column <= m_checkColumns.size() && column <= 32; ++column)
        if (IsCellChecked(row, column))
            ticks |= 1u << (column - 1);
    return ticks;
}

// True when writing the cells into the stored map would change nothing, neither a value nor its
// type. Beyond 32 columns the bits cannot describe a row, so the answer is false and the map is
// written in full.
bool PrivilegeEditForm::IsRowAsStored(int row) const
{
    const RowFacts& facts = Facts(row);
    if (!facts.storedAsBools || m_checkColumns.size() > 32)
        return false;
    // Keeps the bits of existing columns: three columns give (1 << 3) - 1 = 7, so stored bits 13
    // count as 5. A shift by 32 is undefined for a 32-bit value, hence the separate case.
    const quint32 columns = m_checkColumns.size() >= 32 ? ~0u : (1u << m_checkColumns.size()) - 1;
    return CellTicks(row) == (facts.storedTicks & columns);
}

void PrivilegeEditForm::RefilterRows()
{
    // The header does not follow data changes during the refilter. The earlier setting is put
    // back, not simply true, so a caller that had already switched tracking off keeps it off.
    const bool tracking = m_pHeader->SetTrackDataChanges(false);
    m_pFilterModel->Refilter();
    m_pHeader->SetTrackDataChanges(tracking);
}

QVariantMap PrivilegeEditForm::RowObject(int row) const
{
    return m_pModel->index(row, 0).data(PRIV_ROLE_OBJECT).toMap();
}

// Gives the row's map with its current ticks. An unchanged row returns its stored map without
// rebuilding it; otherwise each check column is written as a bool, which also adds keys the map
// lacked.
QVariantMap PrivilegeEditForm::ReadRowObject(int row) const
{
    if (IsRowAsStored(row))
        return RowObject(row);
    AuthObject object(RowObject(row));
    for (int column : m_checkColumns)
        object.SetKeyValue(column - 1, IsCellChecked(row, column));
    return object.ToMap();
}

QVariantList PrivilegeEditForm::GetContent(bool applyDefaults) const
{
    // Every object goes back, also those whose rows are still to be made.
    EnsureContentBuilt();
    QVariantList objects;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!IsObjectRow(row))
            continue;
        // The cached flag spares rows without default flags the extra object; ApplyDefaultAccess()
        // would leave them unchanged.
        if (!applyDefaults || !Facts(row).defaultAccess) {
            objects << ReadRowObject(row);
            continue;
        }
        AuthObject object(ReadRowObject(row));
        object.ApplyDefaultAccess(m_nPrivilegeType);
        objects << object.ToMap();
    }
    // Objects that have no row are nobody's to change: they go back as they came.
    for (const QVariant& object : m_unshown)
        objects << object;
    return objects;
}

// Rebuilds the rows because visibility depends on the privilege type. The content is read in full
// before SetContent() starts, so ticks made so far carry over; false keeps the defaults from being
// applied to them.
void PrivilegeEditForm::ChangePrivilegeType(int privilegeType)
{
    SetContent(GetContent(false), m_nSection, privilegeType);
}

// Without a source the proxy does no filtering while the model changes. The table shows no rows
// until AttachFilter() is called.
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

// Covers both ways of ticking with the mouse, single cells through the delegate and whole columns
// through the header.
void PrivilegeEditForm::SetReadOnly(bool readOnly)
{
    m_pDelegate->SetDisabled(readOnly);
    m_pHeader->setDisabled(readOnly);
}

void PrivilegeEditForm::RefreshColumnWidths()
{
    m_pTable->ApplyColumnWidths();
}

// Compares ticks, not maps: a stored number 1 under a ticked cell is no change here, although
// ReadRowObject() would write it back as true. Ticking a box and clearing it again also leaves the
// form unchanged.
bool PrivilegeEditForm::IsDirty()
{
    const quint32 columns = m_checkColumns.size() >= 32 ? ~0u : (1u << m_checkColumns.size()) - 1;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!IsObjectRow(row))
            continue;
        if (CellTicks(row) != (Facts(row).storedTicks & columns))
            return true;
    }
    return false;
}

// Object names are looked up as text when the rows are set, so a new language needs the rows made
// again. The current ticks travel along in the content.
void PrivilegeEditForm::Retranslate()
{
    if (m_pModel->rowCount() > 0)
        SetContent(GetContent(false), m_nSection, m_nPrivilegeType);
}

// Matches type and id together and returns the first such row, or -1. Title rows never match.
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
    // Covers items that are not check cells; a cell without an item counts as not ticked.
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

// Does in code what a click does: it respects locks and then runs the same slot that a toggled
// check box triggers, so the rules follow the change.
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
    // A root never covers itself, or it would vanish once fully ticked. Without check columns the
    // loop below would find nothing unticked and report every row as covered.
    if (root < 0 || root == row || m_checkColumns.isEmpty())
        return false;
    for (int column = 1; column <= CheckColumnCount(); ++column)
        if (!IsCellChecked(root, column))
            return false;
    return true;
}

// Asks the proxy instead of repeating the filter's tests: a row that is filtered out has no valid
// index there.
bool PrivilegeEditForm::IsObjectShown(int row) const
{
    const QModelIndex mapped = m_pFilterModel->mapFromSource(m_pModel->index(row, 0));
    return mapped.isValid();
}

void PrivilegeEditForm::SlotFormMode(int Mode)
{
    // Set before the refilter at the end, because the row filter reads the mode.
    m_nMode = Mode;
    // Starts again from the table; the refilter below may lead to the hint page if no row is left.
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
        // A keyword left behind would go on hiding rows while its field is out of sight. The field
        // is null if the form has been in mode 2 from the start.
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
    // Groups are named by the server id as text, so hiding server 3 sends {"3": false}.
    m_pFilterModel->SetGroupsShown({{QString::number(ServerId), blVisible}});
}

// Collects the names of all title rows first and hands them over in one call, so the proxy gets a
// single change instead of one per group.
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
    // The keyword has to be in place before the rows are tested again; an empty one lets every
    // name pass.
    m_pObjectFilter->SetKeyword(strKeyword);
    // A keystroke hides and shows rows in many scattered runs.
    RefilterRows();
}

void PrivilegeEditForm::SlotCheckShowEmptyStyle()
{
    // Mode 0 keeps the table even when it is empty; in the other modes an empty list gives way to
    // the hint.
    if (m_pFilterModel->rowCount() == 0 && m_nMode != 0)
        m_pStack->setCurrentIndex(1);
}
