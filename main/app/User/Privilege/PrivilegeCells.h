#pragma once
#include <QMap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>

// A check cell of the privilege form. Its tick (display and edit role) and its lock
// (ROLE_CHECK_DISABLED) are held as two small states rather than as item data: a header
// toggle or a rule pass over a large section reads and writes them by the ten thousand,
// and item data costs a search, a QVariant and a list of roles per access. Whoever reads
// or writes it through data() and setData(), of the item or of its model, sees what a plain
// item would hold: nothing before a value is written, a bool after, the same change
// reports. A value that is no bool goes to the item data and stays there. Only what clears
// the item data past them (QStandardItem::clearData and the model's clearItemData, neither
// virtual in Qt 5) leaves the states in place. GUI thread.
class PrivilegeCheckItem : public QStandardItem
{
public:
    enum { Type = QStandardItem::UserType + 1 };
    PrivilegeCheckItem() = default;

    // The item as a check cell; null for any other item (or none).
    static PrivilegeCheckItem* Of(QStandardItem* item)
    {
        return item && item->type() == Type ? static_cast<PrivilegeCheckItem*>(item) : nullptr;
    }

    int type() const override { return Type; }
    QStandardItem* clone() const override;
    QVariant data(int role) const override;
    void setData(const QVariant& value, int role) override;
    void read(QDataStream& in) override;
    void write(QDataStream& out) const override;

    bool IsChecked() const;
    bool IsLocked() const;
    // Writes without a change report, for a bulk change that reports what it changed once;
    // true when the cell changed. A state held as item data is written with setData(): the
    // caller keeps the model quiet meanwhile.
    bool WriteChecked(bool checked);
    bool WriteLocked(bool locked);
    // Adds the states held here to a map of the item data, as the model's itemData() lists it.
    void AddHeldRoles(QMap<int, QVariant>* roles) const;
    // Moves the states into the item data, for a change that reaches the item data directly
    // (QStandardItemModel::setItemData); silent while the model is quiet.
    void HandOverToItemData();

protected:
    PrivilegeCheckItem(const PrivilegeCheckItem& other) = default;

private:
    // Empty: an invalid value written where none was, which a plain item keeps as an entry
    // (itemData lists it) until the next empty write removes it.
    enum class Held : quint8 { None, Empty, False, True, ItemData };
    const Held* Slot(int role) const;
    Held* Slot(int role);
    bool Write(Held* slot, int role, bool value);

    Held m_tick = Held::None;
    Held m_lock = Held::None;
};

// The privilege form's item model: the calls that reach the item data past data() and
// setData() see and change the check cells' states as well.
class PrivilegeItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    using QStandardItemModel::QStandardItemModel;

    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;

    // The check cell at a row and column; null for any other item.
    PrivilegeCheckItem* CheckItem(int row, int column) const { return PrivilegeCheckItem::Of(item(row, column)); }
};
