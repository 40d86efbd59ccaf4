/*
 * Keeps checkable rows in a source model beside a second copy, the rows last committed, and uses
 * one flag to tell whether the two still agree. Rows enter whole through RowItems, and the source
 * model's change signals clear the flag unless the list is making an edit that it copies to both
 * sides itself. Commit, Revert and IsDirty test the flag first and read or rebuild rows once it is
 * cleared. Reading and committing go by source order, while the condition text follows the order
 * the view shows.
 */
#include "gui/Field/FilterCamList.h"

#include "gui/Field/FilterCamListDelegate.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "lib/Text/TextLookup.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <map>
#include <tuple>

namespace {
const int kRowHeight = 28;
const int kCheckColumnWidth = 30;
const int kNoneTextId = 3433;
} // namespace

FilterCamList::FilterCamList(QWidget* parent, int mode)
    : UlvoTable(parent), m_nMode(mode), m_pModel(new QStandardItemModel(0, 2, this))
{
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, this);
    header->SetCustomMargins(0, QMargins(5, 0, 3, 0));
    setHorizontalHeader(header);

    m_pModel->setHeaderData(0, Qt::Horizontal, QString());
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(0, m_pModel, Qt::DisplayRole, false);
    m_pModel->setHeaderData(1, Qt::Horizontal, GetText(1575));
    m_pModel->setHeaderData(1, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    setModel(m_pModel);

    m_pDelegate = new FilterCamListDelegate(this, this);
    setItemDelegate(m_pDelegate);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColumnWidth(0, kCheckColumnWidth);
    setColumnWidth(0, kCheckColumnWidth);
    setContextMenuPolicy(Qt::NoContextMenu);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setStyleSheet(
        QStringLiteral("UlvoTable:disabled { color: #ABABAB}QHeaderView::section:disabled { color: #ABABAB }"));
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    SetSortingEnabled(true, Qt::DisplayRole);
    SetDynamicSortFilter(false);
    verticalHeader()->hide();
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    UpdateHeaderText();
    // A check toggled in the view or an owner's edit of the source model arrives here and ends the
    // agreement with m_committedRows. Header texts are announced by another signal, so
    // UpdateHeaderText does not count as a change.
    const auto changed = [this] {
        if (!m_inOwnEdit)
            m_committedInStep = false;
    };
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, changed);
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_pModel, &QAbstractItemModel::rowsMoved, this, changed);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, changed);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, changed);
}

void FilterCamList::AddCamera(int camId, int serverId, const QString& name, bool checked)
{
    InsertRow(CamRow{camId, serverId, name, checked});
}

namespace {
// The items have no owner until a model takes them, so each returned list has to go into one.
QList<QStandardItem*> RowItems(const FilterCamList::CamRow& row)
{
    auto* check = new QStandardItem;
    check->setData(row.blChecked, Qt::DisplayRole);
    check->setData(row.camId, FilterCamList::CamIdRole);
    check->setData(row.serverId, FilterCamList::ServerIdRole);
    auto* name = new QStandardItem;
    name->setData(row.name, Qt::DisplayRole);
    name->setData(row.name, Qt::ToolTipRole);
    return {check, name};
}
} // namespace

void FilterCamList::InsertRow(const CamRow& row)
{
    m_pModel->appendRow(RowItems(row));
}

// m_inOwnEdit stays false here, so the insertion clears m_committedInStep and the next Commit
// reads the whole list back; InsertCameras avoids that.
void FilterCamList::InsertCamera(int position, const CamRow& row)
{
    m_pModel->insertRow(position, RowItems(row));
}

// Callers hand the returned value back in a second call once their edits are done. Without a check
// box header the argument comes back unchanged.
bool FilterCamList::SetHeaderTracking(bool on)
{
    auto* header = qobject_cast<UlvoCheckBoxHeaderView*>(horizontalHeader());
    return header ? header->SetTrackDataChanges(on) : on;
}

void FilterCamList::SetCameras(const std::vector<CamRow>& rows)
{
    // The proxy and the header box would follow every row one by one: the proxy lets go of
    // the model while it is refilled and takes it back as one reset, and the header box is
    // computed once at the end.
    const bool tracking = SetHeaderTracking(false);
    UlvoProxyModel* proxy = GetProxyModel();
    if (proxy)
        proxy->setSourceModel(nullptr);
    m_pModel->removeRows(0, m_pModel->rowCount());
    // Makes all the rows, still empty, in one insertion; the setItem calls below then emit a data
    // change per cell.
    m_pModel->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QList<QStandardItem*> items = RowItems(rows[size_t(r)]);
        m_pModel->setItem(r, 0, items[0]);
        m_pModel->setItem(r, 1, items[1]);
    }
    if (proxy)
        proxy->setSourceModel(m_pModel);
    SetHeaderTracking(tracking);
}

void FilterCamList::SetCommittedCameras(std::vector<CamRow> rows)
{
    // The rows are copied into the model before they are moved away, and the flag is set last
    // because the refill's own signals clear it.
    SetCameras(rows);
    m_committedRows = std::move(rows);
    m_committedInStep = true;
}

void FilterCamList::InsertCameras(int position, const std::vector<CamRow>& rows)
{
    if (rows.empty() || position < 0 || position > m_pModel->rowCount())
        return;
    // While the flag is set the two lists match row for row, so a model position is also the right
    // place in m_committedRows. With 5 rows, inserting 2 at position 3 puts them at 3 and 4 on
    // both sides. Once the flag is cleared the positions may differ, so the committed rows stay as
    // they are and IsDirty has to compare.
    const bool inStep = m_committedInStep;
    m_inOwnEdit = true;
    // Each row goes in whole, its check and its name together: a name set after its row's
    // insertion had the proxy lay its whole list out again, once a row.
    for (size_t i = 0; i < rows.size(); ++i)
        m_pModel->insertRow(position + int(i), RowItems(rows[i]));
    m_inOwnEdit = false;
    if (inStep)
        m_committedRows.insert(m_committedRows.begin() + position, rows.begin(), rows.end());
}

void FilterCamList::RemoveCameras(int position, int count)
{
    // A range that runs past the end is refused whole: with 5 rows, position 4 and count 2 remove
    // nothing.
    if (count <= 0 || position < 0 || position + count > m_pModel->rowCount())
        return;
    const bool inStep = m_committedInStep;
    m_inOwnEdit = true;
    m_pModel->removeRows(position, count);
    m_inOwnEdit = false;
    if (inStep)
        m_committedRows.erase(m_committedRows.begin() + position, m_committedRows.begin() + position + count);
}

void FilterCamList::RenameCamera(int position, const QString& name)
{
    if (position < 0 || position >= m_pModel->rowCount())
        return;
    // The two setData calls emit a change each, and m_inOwnEdit keeps both from clearing the flag.
    // IsDirty does not look at names, but a later Revert would bring the old one back if the
    // committed copy kept it.
    const bool inStep = m_committedInStep;
    m_inOwnEdit = true;
    const QModelIndex cell = m_pModel->index(position, 1);
    m_pModel->setData(cell, name, Qt::DisplayRole);
    m_pModel->setData(cell, name, Qt::ToolTipRole);
    m_inOwnEdit = false;
    if (inStep && size_t(position) < m_committedRows.size())
        m_committedRows[size_t(position)].name = name;
}

void FilterCamList::UpdateHeaderText()
{
    m_pModel->setHeaderData(1, Qt::Horizontal, GetVarName());
}

std::vector<FilterCamList::CamRow> FilterCamList::ReadRows() const
{
    // The source model's order: sorting the view moves no committed row.
    std::vector<CamRow> rows;
    rows.reserve(m_pModel->rowCount());
    m_rowsReadBack += m_pModel->rowCount();
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        const QModelIndex check = m_pModel->index(r, 0);
        rows.push_back(CamRow{check.data(CamIdRole).toInt(), check.data(ServerIdRole).toInt(),
                              m_pModel->index(r, 1).data(Qt::DisplayRole).toString(),
                              check.data(Qt::DisplayRole).toBool()});
    }
    return rows;
}

void FilterCamList::Commit()
{
    if (m_committedInStep)
        return;
    m_committedRows = ReadRows();
    m_committedInStep = true;
}

void FilterCamList::Revert()
{
    // Rows that are the committed ones stay: a big site's list is not built again on every
    // close of its pop-up.
    if (!m_committedInStep)
        SetCameras(m_committedRows);
    // Rows that were kept are sorted again too. The refill only reads m_committedRows, so they
    // still describe the list when the flag is set.
    ResortByIndicator();
    m_committedInStep = true;
}

// Boxes already checked are left alone, so a list at its default emits no change and, if it was in
// step, Commit returns without reading it.
void FilterCamList::ResetToDefault()
{
    const bool tracking = SetHeaderTracking(false);
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        const QModelIndex check = m_pModel->index(r, 0);
        if (!check.data(Qt::DisplayRole).toBool())
            m_pModel->setData(check, true, Qt::DisplayRole);
    }
    SetHeaderTracking(tracking);
    Commit();
}

// The result does not set the flag: a box checked and unchecked again gives false here, but each
// further call reads the rows again until the list is committed or reverted.
bool FilterCamList::IsDirty()
{
    if (m_committedInStep)
        return false;
    // Rows are matched by camera, server and check state, not by position, so a re-sort
    // or a rename is no change.
    const auto count = [](const std::vector<CamRow>& rows) {
        // Counting, and not just collecting, keeps duplicates apart: camera 7 twice and camera 8
        // once differ from camera 7 once and camera 8 twice, although both have three rows and the
        // same keys.
        std::map<std::tuple<int, int, bool>, int> counts;
        for (const CamRow& row : rows)
            ++counts[std::make_tuple(row.camId, row.serverId, row.blChecked)];
        return counts;
    };
    const std::vector<CamRow> rows = ReadRows();
    return rows.size() != m_committedRows.size() || count(rows) != count(m_committedRows);
}

// An empty list counts as default.
bool FilterCamList::IsDefault()
{
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        if (!m_pModel->index(r, 0).data(Qt::DisplayRole).toBool())
            return false;
    return true;
}

QString FilterCamList::GetVarName() const
{
    if (m_nMode == ModeCamera)
        return GetText(3377);
    if (m_nMode == ModeDevice)
        return GetText(2803);
    return QString();
}

QStringList FilterCamList::GetConditionValues() const
{
    QStringList names;
    // The view's model, and not m_pModel, so the names come out sorted as the user sees them.
    const QAbstractItemModel* shown = model();
    for (int r = 0; r < shown->rowCount(); ++r)
        if (shown->index(r, 0).data(Qt::DisplayRole).toBool())
            names << shown->index(r, 1).data(Qt::DisplayRole).toString();
    if (names.isEmpty())
        names << GetText(kNoneTextId);
    return names;
}

void FilterCamList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_pDelegate->SlotSetEnabled(isEnabled());
    UlvoTable::changeEvent(event);
}
