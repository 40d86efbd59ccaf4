// The rules that keep a privilege form's ticks consistent after a click, a header click or
// new content: forced and dependent columns, roots and their items, the chains of advanced
// operations, and the server ticks the other sections follow.
#include "main/app/User/PrivilegeEditForm.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "main/app/User/AuthObject.h"
#include "main/desktop/PrivilegeTables.h"

#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

// The rules set many cells to what they already hold; reading is far cheaper than a write
// that finds nothing to change.
void PrivilegeEditForm::SetChecked(int row, int column, bool checked)
{
    if (IsCellChecked(row, column) != checked)
        m_pModel->setData(m_pModel->index(row, column), checked, Qt::DisplayRole);
}

void PrivilegeEditForm::SetLocked(int row, int column, bool locked)
{
    if (IsCellLocked(row, column) != locked)
        m_pModel->setData(m_pModel->index(row, column), locked, ROLE_CHECK_DISABLED);
}

void PrivilegeEditForm::ChangeCellsQuietly(const std::function<void()>& change)
{
    {
        const QSignalBlocker quiet(m_pModel);
        change();
    }
    const int rows = m_pModel->rowCount();
    const int columns = m_pModel->columnCount();
    if (rows > 0 && columns > 0)
        emit m_pModel->dataChanged(m_pModel->index(0, 0), m_pModel->index(rows - 1, columns - 1),
                                   {Qt::DisplayRole, Qt::EditRole, ROLE_CHECK_DISABLED, PRIV_ROLE_GREY});
}

void PrivilegeEditForm::BuildKeyDependencies()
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
    RefreshAllRows();
}

void PrivilegeEditForm::RefreshAllRows()
{
    ChangeCellsQuietly([this] {
        for (int row = 0; row < m_pModel->rowCount(); ++row) {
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
    m_pTable->viewport()->update();
}

void PrivilegeEditForm::ApplyForcedColumns(int row, int column)
{
    for (int target : m_forced.value(column)) {
        if (!m_checkColumns.contains(target))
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
    for (int forcing : m_forcing.value(column))
        if (m_checkColumns.contains(forcing) && IsCellChecked(row, forcing))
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
        if (!m_checkColumns.contains(target))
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
    for (int prerequisite : m_prerequisites.value(column))
        if (m_checkColumns.contains(prerequisite) && IsCellChecked(row, prerequisite))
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
    if (root < 0 || root == row || !m_checkColumns.contains(column) || IsCellChecked(row, column) ||
        !IsCellChecked(root, column))
        return;
    SetChecked(root, column, false);
    UncheckRoot(root, column);
    ApplyForcedColumns(root, column);
    ApplyDependentColumns(root, column);
}

void PrivilegeEditForm::ApplyRootToItems(int row, int column)
{
    // Only roots have items: the other rows' cells are not read.
    if (!IsObjectRow(row) || !AuthObjItemTypes().contains(Facts(row).type) || !m_checkColumns.contains(column) ||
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
            m_pModel->setData(m_pModel->index(target, 0), true, PRIV_ROLE_GREY);
            ApplyAdvancedDependents(target, force, visited);
        } else {
            SetLocked(target, 1, false);
            m_pModel->setData(m_pModel->index(target, 0), false, PRIV_ROLE_GREY);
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
    ChangeCellsQuietly([&] {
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
    ChangeCellsQuietly([&] {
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
