/*
 * Builds group header rows, tests whether a row belongs to a numbered group, and moves child rows
 * between parents of one model. The creators store the key as a number or as text, and
 * IsItemInGroup reads both forms.
 */
#include "gui/Grid/UlvoGroupItems.h"

#include "gui/Grid/UlvoGridRoles.h"

#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QString>
#include <QVector>

namespace {
QStandardItem* NewGroupRow(const QVariant& key, bool expanded)
{
    auto* item = new QStandardItem;
    item->setData(ROW_TYPE_GROUP, ROLE_ROW_TYPE);
    item->setData(expanded, ROLE_GROUP_EXPANDED);
    item->setData(key, ROLE_GROUP_NAME);
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    return item;
}
} // namespace

QStandardItem* CreateCheckItem(int groupId, bool expanded)
{
    return NewGroupRow(groupId, expanded);
}

QStandardItem* CreateGroupItem(const QString& groupKey, bool expanded)
{
    return NewGroupRow(groupKey, expanded);
}

QStandardItem* CreateGroupTitleItem(const QString& groupKey, bool expanded)
{
    return CreateGroupItem(groupKey, expanded);
}

bool IsItemInGroup(const QStandardItem* item, int group)
{
    if (!item)
        return false;
    const bool groupRow = item->data(ROLE_ROW_TYPE).toInt() == ROW_TYPE_GROUP;
    const QVariant stored = item->data(groupRow ? ROLE_GROUP_NAME : ROLE_ITEM_GROUP);
    if (!stored.isValid())
        return false;
    bool ok = false;
    // Without ok, a text such as "7a" would convert to 0 and pass as a member of group 0; " 7 " is
    // trimmed and matches group 7.
    const int value = stored.type() == QVariant::String ? stored.toString().trimmed().toInt(&ok) : stored.toInt(&ok);
    return ok && value == group;
}

void MoveChildRows(QStandardItem* from, QStandardItem* to, int position,
                   const std::function<bool(const QStandardItem*)>& moves)
{
    QStandardItemModel* model = from ? from->model() : nullptr;
    if (!model || !to || to->model() != model)
        return;
    QList<int> rows;
    for (int row = 0; row < from->rowCount(); ++row)
        if (moves(from->child(row, 0)))
            rows << row;
    if (rows.isEmpty())
        return;
    const int columns = model->columnCount();
    QVector<QStandardItem*> cells;
    cells.reserve(rows.size() * columns);
    {
        const QSignalBlocker blocker(model);
        for (int row : rows)
            for (int column = 0; column < columns; ++column)
                cells << from->takeChild(row, column);
    }
    // Runs are removed from the bottom up, so the row numbers still to come stay valid: for rows
    // 1, 2 and 5, row 5 goes first, then rows 1 and 2 together.
    for (int end = rows.size(); end > 0;) {
        int begin = end - 1;
        while (begin > 0 && rows.at(begin - 1) == rows.at(begin) - 1)
            --begin;
        from->removeRows(rows.at(begin), end - begin);
        end = begin;
    }
    if (to->columnCount() < columns)
        to->setColumnCount(columns);
    // Clamped after the removal, so when both parents are the same item the position counts the
    // rows that stayed.
    position = qBound(0, position, to->rowCount());
    to->insertRows(position, rows.size());
    const QSignalBlocker blocker(model);
    // Cells were taken row by row: with 3 columns, cell 4 lands in the second moved row, column 1.
    for (int i = 0; i < cells.size(); ++i)
        to->setChild(position + i / columns, i % columns, cells.at(i));
}
