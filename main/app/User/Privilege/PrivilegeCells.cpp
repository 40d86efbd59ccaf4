#include "main/app/User/Privilege/PrivilegeCells.h"

#include "gui/Grid/UlvoGridRoles.h"

#include <QSignalBlocker>
#include <QVector>

#include <memory>

namespace {
int StoredRole(int role)
{
    // An item keeps its edit text as its display text.
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}
} // namespace

QStandardItem* PrivilegeCheckItem::clone() const
{
    return new PrivilegeCheckItem(*this);
}

const PrivilegeCheckItem::Held* PrivilegeCheckItem::Slot(int role) const
{
    if (role == Qt::DisplayRole)
        return &m_tick;
    if (role == ROLE_CHECK_DISABLED)
        return &m_lock;
    return nullptr;
}

PrivilegeCheckItem::Held* PrivilegeCheckItem::Slot(int role)
{
    return const_cast<Held*>(static_cast<const PrivilegeCheckItem*>(this)->Slot(role));
}

QVariant PrivilegeCheckItem::data(int role) const
{
    if (const Held* slot = Slot(StoredRole(role))) {
        switch (*slot) {
        case Held::None:
        case Held::Empty:
            return QVariant();
        case Held::False:
            return false;
        case Held::True:
            return true;
        case Held::ItemData:
            break;
        }
    }
    return QStandardItem::data(role);
}

void PrivilegeCheckItem::setData(const QVariant& value, int role)
{
    const int stored = StoredRole(role);
    Held* slot = Slot(stored);
    if (!slot || *slot == Held::ItemData) {
        QStandardItem::setData(value, role);
        return;
    }
    if (value.userType() == QMetaType::Bool) {
        const Held next = value.toBool() ? Held::True : Held::False;
        if (next == *slot)
            return;
        *slot = next;
    } else if (!value.isValid()) {
        // A plain item removes a value it held, and keeps an empty one where it held none;
        // it reports either.
        *slot = *slot == Held::None ? Held::Empty : Held::None;
    } else {
        *slot = Held::ItemData;
        QStandardItem::setData(value, role);
        return;
    }
    QStandardItemModel* owner = model();
    // A quiet model would drop the report: a bulk write of thousands of cells does not work
    // out each cell's index for nothing.
    if (!owner || owner->signalsBlocked())
        return;
    const QModelIndex at = index();
    if (!at.isValid()) {
        emitDataChanged();
        return;
    }
    // The same report a plain item sends; the model relays it as itemChanged.
    const QVector<int> roles =
        stored == Qt::DisplayRole ? QVector<int>{Qt::DisplayRole, Qt::EditRole} : QVector<int>{stored};
    emit owner->dataChanged(at, at, roles);
}

bool PrivilegeCheckItem::IsChecked() const
{
    if (m_tick == Held::ItemData)
        return QStandardItem::data(Qt::DisplayRole).toBool();
    return m_tick == Held::True;
}

bool PrivilegeCheckItem::IsLocked() const
{
    if (m_lock == Held::ItemData)
        return QStandardItem::data(ROLE_CHECK_DISABLED).toBool();
    return m_lock == Held::True;
}

bool PrivilegeCheckItem::Write(Held* slot, int role, bool value)
{
    if (*slot == Held::ItemData) {
        const QVariant old = QStandardItem::data(role);
        if (old.userType() == QMetaType::Bool && old.toBool() == value)
            return false;
        QStandardItem::setData(value, role);
        return true;
    }
    const Held next = value ? Held::True : Held::False;
    if (*slot == next)
        return false;
    *slot = next;
    return true;
}

bool PrivilegeCheckItem::WriteChecked(bool checked)
{
    return Write(&m_tick, Qt::DisplayRole, checked);
}

bool PrivilegeCheckItem::WriteLocked(bool locked)
{
    return Write(&m_lock, ROLE_CHECK_DISABLED, locked);
}

namespace {
// What a plain item's entry for a held state would be; false when it would have none.
template <typename Held>
bool HeldEntry(Held held, QVariant* value)
{
    if (held == Held::None || held == Held::ItemData)
        return false;
    *value = held == Held::Empty ? QVariant() : QVariant(held == Held::True);
    return true;
}
} // namespace

void PrivilegeCheckItem::AddHeldRoles(QMap<int, QVariant>* roles) const
{
    for (int role : {int(Qt::DisplayRole), int(ROLE_CHECK_DISABLED)}) {
        QVariant value;
        if (HeldEntry(*Slot(role), &value))
            roles->insert(role, value);
    }
}

void PrivilegeCheckItem::HandOverToItemData()
{
    for (int role : {int(Qt::DisplayRole), int(ROLE_CHECK_DISABLED)}) {
        Held* slot = Slot(role);
        QVariant value;
        const bool entry = HeldEntry(*slot, &value);
        *slot = Held::ItemData;
        if (entry)
            QStandardItem::setData(value, role);
    }
}

void PrivilegeCheckItem::read(QDataStream& in)
{
    QStandardItem::read(in);
    m_tick = Held::ItemData;
    m_lock = Held::ItemData;
}

void PrivilegeCheckItem::write(QDataStream& out) const
{
    QMap<int, QVariant> held;
    AddHeldRoles(&held);
    if (held.isEmpty()) {
        QStandardItem::write(out);
        return;
    }
    // A plain copy outside any model, given the states as item data, writes what a plain
    // item would.
    const std::unique_ptr<QStandardItem> plain(QStandardItem::clone());
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        plain->setData(it.value(), it.key());
    plain->write(out);
}

QMap<int, QVariant> PrivilegeItemModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (const PrivilegeCheckItem* cell = PrivilegeCheckItem::Of(itemFromIndex(index)))
        cell->AddHeldRoles(&roles);
    return roles;
}

bool PrivilegeItemModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles)
{
    if (PrivilegeCheckItem* cell = PrivilegeCheckItem::Of(itemFromIndex(index))) {
        const QSignalBlocker quiet(this);
        cell->HandOverToItemData();
    }
    return QStandardItemModel::setItemData(index, roles);
}
