#include "gui/Grid/UlvoGroupItems.h"

#include "gui/Grid/UlvoGridRoles.h"

#include <QStandardItem>

QStandardItem* CreateCheckItem(int groupId, bool expanded)
{
    auto* item = new QStandardItem;
    item->setData(ROW_TYPE_GROUP, ROLE_ROW_TYPE);
    item->setData(expanded, ROLE_GROUP_EXPANDED);
    item->setData(groupId, ROLE_GROUP_NAME);
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    return item;
}
