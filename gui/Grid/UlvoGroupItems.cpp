#include "gui/Grid/UlvoGroupItems.h"

#include "gui/Grid/UlvoGridRoles.h"

#include <QStandardItem>
#include <QString>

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
    const int value = stored.type() == QVariant::String ? stored.toString().trimmed().toInt(&ok) : stored.toInt(&ok);
    return ok && value == group;
}
