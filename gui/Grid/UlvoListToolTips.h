#pragma once
#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <QRect>
#include <QSet>
#include <QString>

class QAbstractItemModel;

struct ElidedTextEntry
{
    QRect rect;
    QString text;
};

// The tool-tip tables every list delegate shares: one per elided-text kind (0 title line,
// 1 second line, 2 right-hand column) and one for free tool-tip areas. Keys are persistent
// indexes, and entries whose item is gone (rows removed, model reset or destroyed) are
// dropped, so the tables neither grow without bound nor answer for another model that
// happens to reuse an old address. GUI thread only.
class UlvoListToolTips : public QObject
{
    Q_OBJECT
public:
    enum { TABLE_AREAS = 3, TABLE_COUNT = 4 };
    static UlvoListToolTips* Instance();

    void Set(int table, const QModelIndex& index, const ElidedTextEntry& entry);
    void Remove(int table, const QModelIndex& index);
    // The text of the item's entry when its rectangle contains the point.
    bool Find(int table, const QModelIndex& index, const QPoint& point, QString* text) const;
    int Size(int table) const;

private:
    UlvoListToolTips() = default;
    void Watch(const QAbstractItemModel* model);
    void DropGone();

    QHash<QPersistentModelIndex, ElidedTextEntry> m_tables[TABLE_COUNT];
    QSet<const QAbstractItemModel*> m_watched;
};
