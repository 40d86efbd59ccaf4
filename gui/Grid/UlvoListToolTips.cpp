/*
 * Keeps tool-tip texts with their rectangles per item and answers lookups by point. Set stores an
 * entry and, through Watch, connects once to the item's model. The model's removal, reset and
 * destroyed signals lead to DropGone, which erases entries whose persistent index Qt has already
 * invalidated.
 */
#include "gui/Grid/UlvoListToolTips.h"

#include <QAbstractItemModel>

UlvoListToolTips* UlvoListToolTips::Instance()
{
    // Created on first use and never deleted, so it can still be called during shutdown.
    static UlvoListToolTips* tables = new UlvoListToolTips;
    return tables;
}

void UlvoListToolTips::Set(int table, const QModelIndex& index, const ElidedTextEntry& entry)
{
    if (table < 0 || table >= TABLE_COUNT || !index.isValid())
        return;
    Watch(index.model());
    m_tables[table].insert(QPersistentModelIndex(index), entry);
}

void UlvoListToolTips::Remove(int table, const QModelIndex& index)
{
    if (table >= 0 && table < TABLE_COUNT && index.isValid())
        m_tables[table].remove(QPersistentModelIndex(index));
}

bool UlvoListToolTips::Find(int table, const QModelIndex& index, const QPoint& point, QString* text) const
{
    // On failure the caller's text stays untouched, which helpEvent relies on when it tries
    // several tables.
    if (table < 0 || table >= TABLE_COUNT || !index.isValid())
        return false;
    const auto it = m_tables[table].constFind(QPersistentModelIndex(index));
    if (it == m_tables[table].cend() || !it->rect.contains(point))
        return false;
    *text = it->text;
    return true;
}

int UlvoListToolTips::Size(int table) const
{
    return table >= 0 && table < TABLE_COUNT ? m_tables[table].size() : 0;
}

void UlvoListToolTips::Watch(const QAbstractItemModel* model)
{
    if (!model || m_watched.contains(model))
        return;
    m_watched.insert(model);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &UlvoListToolTips::DropGone);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &UlvoListToolTips::DropGone);
    connect(model, &QAbstractItemModel::modelReset, this, &UlvoListToolTips::DropGone);
    connect(model, &QObject::destroyed, this, [this, model] {
        // Forgetting the address lets a later model allocated there be watched in its turn.
        m_watched.remove(model);
        DropGone();
    });
}

void UlvoListToolTips::DropGone()
{
    for (auto& table : m_tables)
        for (auto it = table.begin(); it != table.end();)
            it = it.key().isValid() ? std::next(it) : table.erase(it);
}
