#pragma once

class QStandardItem;

// A new group row of a grouped item view: row kind group (918 = 662), its expanded state
// (919) and group id (920); not selectable.
QStandardItem* CreateCheckItem(int groupId, bool expanded);
