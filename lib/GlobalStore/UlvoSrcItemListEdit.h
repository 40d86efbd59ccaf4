#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"

#include <QHash>
#include <QList>
#include <QVector>

// A run of removals and sorted insertions applied at once to a device list sorted by
// (ownerHbId, id): each step costs a hash look-up and Finish one sort of the new entries and
// one merge, where a removal or an insertion done on the list itself walks and shifts it
// every time. The steps mean what they mean on that list: Remove takes the first entry of
// the id away; Insert overwrites the entry of the item's id, or else places the item in
// order. (On a list that is not sorted, a removal moves where later insertions stop: such a
// list is edited step by step.) Plain class of values; any thread.
class UlvoSrcItemListEdit
{
public:
    explicit UlvoSrcItemListEdit(const QList<SrcItemInfo>& list);

    // False when no entry had the id.
    bool Remove(int id);
    void Insert(const SrcItemInfo& item);
    // The list with every step applied.
    QList<SrcItemInfo> Finish();

private:
    struct Slot
    {
        SrcItemInfo item;
        bool live = true;
        bool added = false;
    };
    // The live slot of an id that comes first in the list, or -1.
    int FirstLive(int id) const;

    QVector<Slot> m_slots;
    QHash<int, QVector<int>> m_slotsById; // slot indexes of each id, in list order
};

// Each item of items, in order, inserted into list as a sorted insertion would be: before
// the first entry ordered after it by (ownerHbId, id), unless an entry of its id is met
// before that and overwritten instead. The list need not be sorted. One pass and one sort,
// where inserting one by one walks the list each time.
QList<SrcItemInfo> MergeSortedInsertions(const QList<SrcItemInfo>& list, const QList<SrcItemInfo>& items);

bool IsSortedByServerAndId(const QList<SrcItemInfo>& list);
