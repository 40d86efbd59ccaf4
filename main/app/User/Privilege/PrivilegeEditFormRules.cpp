// The rules that keep a privilege form's ticks consistent after a click, a header click or
// new content: forced and dependent columns, roots and their items, the chains of advanced
// operations, and the server ticks the other sections follow.
#include "main/app/User/Privilege/PrivilegeEditForm.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Tables/PrivilegeTables.h"

#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
// The columns a rule table lists for a column, read in place: the rules ask for each row.
const QList<int>& Listed(const QMap<int, QList<int>>& table, int column)
{
    static const QList<int> none;
    const auto found = table.constFind(column);
    return found == table.cend() ? none : found.value();
}
} // namespace

// The rules set many cells to what they already hold; reading is far cheaper than a write
// that finds nothing to change. Inside a quiet pass a check cell is written in place and its
// column noted for the pass's one report.
void PrivilegeEditForm::SetChecked(int row, int column, bool checked)
{
    SetCheckCell(row, column, checked, Qt::DisplayRole);
}

void PrivilegeEditForm::SetLocked(int row, int column, bool locked)
{
    SetCheckCell(row, column, locked, ROLE_CHECK_DISABLED);
}

void PrivilegeEditForm::SetCheckCell(int row, int column, bool value, int role)
{
    const bool lock = role == ROLE_CHECK_DISABLED;
    if (m_blQuietPass) {
        if (PrivilegeCheckItem* cell = m_pModel->CheckItem(row, column)) {
            if (lock ? cell->WriteLocked(value) : cell->WriteChecked(value))
                NoteCellChanged(column);
            return;
        }
    }
    if ((lock ? IsCellLocked(row, column) : IsCellChecked(row, column)) != value) {
        m_pModel->setData(m_pModel->index(row, column), value, role);
        NoteCellChanged(column);
    }
}

void PrivilegeEditForm::SetGrey(int row, bool grey)
{
    // Written even over an equal value of another kind, as a plain write would.
    const QModelIndex name = m_pModel->index(row, 0);
    const QVariant old = name.data(PRIV_ROLE_GREY);
    if (old.userType() == QMetaType::Bool && old.toBool() == grey)
        return;
    m_pModel->setData(name, grey, PRIV_ROLE_GREY);
    NoteCellChanged(0);
}

void PrivilegeEditForm::NoteCellChanged(int column)
{
    if (!m_blQuietPass)
        return;
    m_nFirstChanged = m_nFirstChanged < 0 ? column : qMin(m_nFirstChanged, column);
    m_nLastChanged = qMax(m_nLastChanged, column);
}

void PrivilegeEditForm::ChangeCellsQuietly(int actedColumn, const std::function<void()>& change)
{
    m_nFirstChanged = -1;
    m_nLastChanged = -1;
    {
        const QSignalBlocker quiet(m_pModel);
        m_blQuietPass = true;
        change();
        m_blQuietPass = false;
    }
    int first = m_nFirstChanged;
    int last = m_nLastChanged;
    if (first < 0)
        first = last = actedColumn;
    const int rows = m_pModel->rowCount();
    // Every row, whatever changed: the table keeps its group rows spanning the whole width
    // by the rows a report covers.
    if (rows > 0 && first >= 0 && last < m_pModel->columnCount())
        emit m_pModel->dataChanged(m_pModel->index(0, first), m_pModel->index(rows - 1, last),
                                   {Qt::DisplayRole, Qt::EditRole, ROLE_CHECK_DISABLED, PRIV_ROLE_GREY});
}

void PrivilegeEditForm::BuildKeyTables()
{
    m_forced.clear();
    m_forcing.clear();
    const QMap<int, QList<int>> implies = PermImplies().value(m_nSection);
    for (auto it = implies.cbegin(); it != implies.cend(); ++it)
        for (int target : it.value()) {
            m_forced[it.key() + 1] << target + 1;
            m_forcing[target + 1] << it.key() + 1;
        }
    m_dependents.clear();
    m_prerequisites.clear();
    const QMap<int, QList<int>> requires = PermRequires().value(m_nSection);
    for (auto it = requires.cbegin(); it != requires.cend(); ++it)
        for (int target : it.value()) {
            m_dependents[it.key() + 1] << target + 1;
            m_prerequisites[target + 1] << it.key() + 1;
        }
}

void PrivilegeEditForm::RefreshAllRows()
{
    RefreshRows(0, m_pModel->rowCount());
    m_pTable->viewport()->update();
}

void PrivilegeEditForm::RefreshRows(int first, int last)
{
    ChangeCellsQuietly(-1, [this, first, last] {
        for (int row = first; row < last; ++row) {
            if (!IsObjectRow(row))
                continue;
            for (int column = 0; column < m_pModel->columnCount(); ++column) {
                ApplyForcedColumns(row, column);
                ApplyDependentColumns(row, column);
            }
            QSet<int> visited;
            ApplyAdvancedDependents(row, false, &visited);
        }
    });
}

void PrivilegeEditForm::ApplyForcedColumns(int row, int column)
{
    for (int target : Listed(m_forced, column)) {
        if (!IsCheckColumn(target))
            continue;
        if (IsCellChecked(row, column)) {
            SetLocked(row, target, true);
            if (!IsCellChecked(row, target)) {
                SetChecked(row, target, true);
                ApplyForcedColumns(row, target);
                ApplyDependentColumns(row, target);
            }
        } else {
            ReleaseIfNotForced(row, target);
        }
    }
}

void PrivilegeEditForm::ReleaseIfNotForced(int row, int column)
{
    for (int forcing : Listed(m_forcing, column))
        if (IsCheckColumn(forcing) && IsCellChecked(row, forcing))
            return;
    SetLocked(row, column, false);
}

void PrivilegeEditForm::ApplyDependentColumns(int row, int column)
{
    const auto dependents = m_dependents.constFind(column);
    if (dependents == m_dependents.cend())
        return;
    // Read once: only a column listed as its own dependent changes it in here.
    bool checked = IsCellChecked(row, column);
    for (int target : dependents.value()) {
        if (!IsCheckColumn(target))
            continue;
        if (checked)
            SetLocked(row, target, false);
        else
            LockIfUnmet(row, target);
        if (target == column)
            checked = IsCellChecked(row, column);
    }
}

void PrivilegeEditForm::LockIfUnmet(int row, int column)
{
    for (int prerequisite : Listed(m_prerequisites, column))
        if (IsCheckColumn(prerequisite) && IsCellChecked(row, prerequisite))
            return;
    SetChecked(row, column, false);
    SetLocked(row, column, true);
}

int PrivilegeEditForm::FindRootRow(int groupId, int type) const
{
    const auto root = AuthObjAllTypes().constFind(type);
    if (root == AuthObjAllTypes().cend())
        return -1;
    const QList<int> rows = m_rowsByGroupAndType.value({groupId, root.value()});
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> PrivilegeEditForm::GetItemRows(int groupId, int type) const
{
    QList<int> rows;
    for (int itemType : AuthObjItemTypes().value(type))
        rows << m_rowsByGroupAndType.value({groupId, itemType});
    return rows;
}

void PrivilegeEditForm::UncheckRoot(int row, int column)
{
    // Rows no root covers are left before any cell is read.
    const int root = Facts(row).root;
    if (root < 0 || root == row || !IsCheckColumn(column) || IsCellChecked(row, column) || !IsCellChecked(root, column))
        return;
    SetChecked(root, column, false);
    UncheckRoot(root, column);
    ApplyForcedColumns(root, column);
    ApplyDependentColumns(root, column);
}

void PrivilegeEditForm::ApplyRootToItems(int row, int column)
{
    // Only roots have items: the other rows' cells are not read.
    if (!IsObjectRow(row) || !AuthObjItemTypes().contains(Facts(row).type) || !IsCheckColumn(column) ||
        IsCellLocked(row, column))
        return;
    const RowFacts& facts = Facts(row);
    const bool state = IsCellChecked(row, column);
    for (int item : GetItemRows(facts.group, facts.type)) {
        if (item == row || IsCellLocked(item, column) || IsCellChecked(item, column) == state)
            continue;
        SetChecked(item, column, state);
        ApplyRootToItems(item, column);
        ApplyForcedColumns(item, column);
        ApplyDependentColumns(item, column);
    }
}

int PrivilegeEditForm::FindRowByObjId(int objId) const
{
    // The whole section, not only the rows below: the server may list a dependent above the
    // operation it needs.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const RowFacts& facts = Facts(row);
        if (facts.object && facts.objId == objId)
            return row;
    }
    return -1;
}

void PrivilegeEditForm::ApplyAdvancedDependents(int row, bool force, QSet<int>* visited)
{
    if (m_nSection != PRIV_OBJ_ADV_OPER || !IsObjectRow(row) || visited->contains(row))
        return;
    visited->insert(row);
    const int objId = Facts(row).objId;
    const QList<int> dependents = AdvOperDependents().value({objId, 1});
    if (dependents.isEmpty())
        return;
    const bool state = IsCellChecked(row, 1);
    for (int dependent : dependents) {
        const int target = FindRowByObjId(dependent);
        if (target < 0)
            continue;
        if (!state) {
            SetChecked(target, 1, false);
            SetLocked(target, 1, true);
            SetGrey(target, true);
            ApplyAdvancedDependents(target, force, visited);
        } else {
            SetLocked(target, 1, false);
            SetGrey(target, false);
            if (force) {
                SetChecked(target, 1, true);
                ApplyAdvancedDependents(target, force, visited);
            }
        }
    }
}

void PrivilegeEditForm::SlotUpdateOnManuallyToggled(QModelIndex Index)
{
    QModelIndex index = Index;
    if (index.model() == m_pFilterModel)
        index = m_pFilterModel->mapToSource(index);
    if (!index.isValid() || index.model() != m_pModel)
        return;
    const int row = index.row();
    const int column = index.column();
    // A root's tick can change every item of its group: the header's boxes are worked out
    // once afterwards, not after each cell.
    const bool tracking = m_pHeader->SetTrackDataChanges(false);
    ChangeCellsQuietly(column, [&] {
        UncheckRoot(row, column);
        ApplyRootToItems(row, column);
        ApplyForcedColumns(row, column);
        ApplyDependentColumns(row, column);
        QSet<int> visited;
        ApplyAdvancedDependents(row, false, &visited);
    });
    if (m_nSection == PRIV_OBJ_SERVER) {
        const RowFacts& facts = Facts(row);
        const bool state = IsCellChecked(row, column);
        if (facts.type == 10)
            EmitAllServersToggled(state);
        else if (facts.type == 9)
            emit SigServerToggled(facts.objId, state);
    }
    m_pFilterModel->Refilter();
    m_pHeader->SetTrackDataChanges(tracking);
    m_pTable->viewport()->update();
}

void PrivilegeEditForm::SlotUpdateOnHeaderManuallyToggled(int Column)
{
    // The proxy stays attached (the table keeps its scroll position and selection): it does
    // not refilter per changed cell, and the header's boxes wait for the end.
    const bool tracking = m_pHeader->SetTrackDataChanges(false);
    ChangeCellsQuietly(Column, [&] {
        for (int row = 0; row < m_pModel->rowCount(); ++row) {
            if (!IsObjectRow(row))
                continue;
            ApplyForcedColumns(row, Column);
            ApplyDependentColumns(row, Column);
            UncheckRoot(row, Column);
            ApplyRootToItems(row, Column);
            QSet<int> visited;
            ApplyAdvancedDependents(row, true, &visited);
        }
    });
    m_pFilterModel->Refilter();
    m_pHeader->SetTrackDataChanges(tracking);
    if (m_nSection == PRIV_OBJ_SERVER && m_pModel->rowCount() > 0)
        EmitAllServersToggled(IsCellChecked(0, Column));
}

void PrivilegeEditForm::EmitAllServersToggled(bool checked)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const RowFacts& facts = Facts(row);
        if (facts.object && facts.type == 9)
            emit SigServerToggled(facts.objId, checked);
    }
}
