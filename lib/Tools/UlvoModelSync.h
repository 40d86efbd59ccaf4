#pragma once
#include <QStandardItemModel>
#include <functional>
#include <utility>

// Keeps a one-column QStandardItemModel equal to a sorted list of `count` records with
// the fewest row operations: rows that sort before the current record are removed,
// equal rows are replaced only when `changed` says so, missing ones are inserted, and
// the rows left after the list are removed. `compare` is negative when the row sorts
// before the record, 0 when they are the same entry, positive after. The function
// objects are consumed by the call; callers name the record type (SyncModelRows<Rec>).
// GUI thread.
template <typename Record>
void SyncModelRows(QStandardItemModel* model, int count, std::function<Record(int)> recordAt,
                   std::function<int(const QModelIndex&, const Record&)> compare,
                   std::function<bool(const QModelIndex&, const Record&)> changed,
                   std::function<QStandardItem*(const Record&)> createItem)
{
    if (!model)
        return;
    const auto take = [](auto& f) { return std::move(f); };
    auto recordOf = take(recordAt);
    auto compareTo = take(compare);
    auto isChanged = take(changed);
    auto create = take(createItem);

    int row = 0;
    for (int pos = 0; pos < count; ++pos) {
        const Record record = recordOf(pos);
        while (row < model->rowCount() && compareTo(model->index(row, 0), record) < 0)
            model->removeRow(row);
        if (row < model->rowCount() && compareTo(model->index(row, 0), record) == 0) {
            if (isChanged(model->index(row, 0), record))
                model->setItem(row, 0, create(record));
        } else {
            model->insertRow(row, create(record));
        }
        ++row;
    }
    if (row < model->rowCount())
        model->removeRows(row, model->rowCount() - row);
}
