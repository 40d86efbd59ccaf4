#pragma once
#include <functional>

class QStandardItem;
class QString;

// A new group row of a grouped item view: row kind group (918 = 662), its expanded state
// (919) and group id (920); not selectable.
QStandardItem* CreateCheckItem(int groupId, bool expanded);

// The same group row for tables whose groups are keyed by text (the notification event
// groups, for one): the key under 920 as a string.
QStandardItem* CreateGroupItem(const QString& groupKey, bool expanded);
// The name other grouped grids know the text-keyed group row by.
QStandardItem* CreateGroupTitleItem(const QString& groupKey, bool expanded);

// Whether an item belongs to the group: a group row by its own key (920), any other row by
// the group it lies in (922). A stored text is read as an integer, so "3" is in group 3;
// a text that is no integer is in no group.
bool IsItemInGroup(const QStandardItem* item, int group);

// Moves the children of `from` that `moves` picks (by their column-0 item), every column and
// in their order, under `to` from row `position` on (clamped to its rows); the others stay.
// The cells leave quietly and come back in one insertion: one model change per run of moved
// rows and one insertion, rather than a removal and an insertion per row, each of which a
// proxy and its view would follow through the whole tree. Both items sit in one
// QStandardItemModel.
void MoveChildRows(QStandardItem* from, QStandardItem* to, int position,
                   const std::function<bool(const QStandardItem*)>& moves);
