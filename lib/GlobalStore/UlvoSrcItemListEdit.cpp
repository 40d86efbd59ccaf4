#include "lib/GlobalStore/UlvoSrcItemListEdit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
bool OrderedByServerAndId(const SrcItemInfo& a, const SrcItemInfo& b)
{
    return a.ownerHbId < b.ownerHbId || (a.ownerHbId == b.ownerHbId && a.id < b.id);
}
} // namespace

bool IsSortedByServerAndId(const QList<SrcItemInfo>& list)
{
    for (int i = 1; i < list.size(); ++i) {
        if (OrderedByServerAndId(list.at(i), list.at(i - 1)))
            return false;
    }
    return true;
}

QList<SrcItemInfo> MergeSortedInsertions(const QList<SrcItemInfo>& list, const QList<SrcItemInfo>& items)
{
    if (items.isEmpty())
        return list;
    using Key = std::pair<int, int>;
    const auto keyOf = [](const SrcItemInfo& item) { return Key(item.ownerHbId, item.id); };
    // A walk from the front stops before the first entry ordered after the item, which is
    // where the largest key met so far first passes it: found by halving, list sorted or not.
    std::vector<Key> largest;
    largest.reserve(static_cast<std::size_t>(list.size()));
    QHash<int, int> firstOfId;
    firstOfId.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const Key key = keyOf(list.at(i));
        largest.push_back(largest.empty() ? key : std::max(largest.back(), key));
        firstOfId.insert(list.at(i).id, qMin(i, firstOfId.value(list.at(i).id, i)));
    }
    QList<SrcItemInfo> kept = list;
    struct Added
    {
        int gap; // the entry of the list it goes before; list.size() for the end
        int order;
        SrcItemInfo item;
    };
    std::vector<Added> added;
    QHash<int, int> addedOfId;
    for (const SrcItemInfo& item : items) {
        const int gap =
            static_cast<int>(std::upper_bound(largest.begin(), largest.end(), keyOf(item)) - largest.begin());
        // An entry of the same id met on the way is overwritten: one added before sits in an
        // earlier gap than any listed entry of its id, so it is met first.
        const auto again = addedOfId.constFind(item.id);
        if (again != addedOfId.constEnd()) {
            Added& earlier = added[static_cast<std::size_t>(again.value())];
            earlier.item = item;
            earlier.gap = gap;
            continue;
        }
        const int listed = firstOfId.value(item.id, -1);
        if (listed >= 0 && listed <= gap) {
            kept[listed] = item;
            continue;
        }
        addedOfId.insert(item.id, static_cast<int>(added.size()));
        added.push_back(Added{gap, static_cast<int>(added.size()), item});
    }
    // Within a gap the walk stops at the first added entry ordered after the item: they
    // stand sorted, equal keys in the order they came.
    std::sort(added.begin(), added.end(), [](const Added& a, const Added& b) {
        if (a.gap != b.gap)
            return a.gap < b.gap;
        if (OrderedByServerAndId(a.item, b.item) || OrderedByServerAndId(b.item, a.item))
            return OrderedByServerAndId(a.item, b.item);
        return a.order < b.order;
    });
    QList<SrcItemInfo> merged;
    merged.reserve(list.size() + static_cast<int>(added.size()));
    std::size_t next = 0;
    for (int i = 0; i <= list.size(); ++i) {
        for (; next < added.size() && added[next].gap == i; ++next)
            merged.append(std::move(added[next].item));
        if (i < list.size())
            merged.append(kept.at(i));
    }
    return merged;
}

UlvoSrcItemListEdit::UlvoSrcItemListEdit(const QList<SrcItemInfo>& list)
{
    m_slots.reserve(list.size());
    m_slotsById.reserve(list.size());
    for (const SrcItemInfo& item : list) {
        m_slotsById[item.id].append(m_slots.size());
        m_slots.append(Slot{item, true, false});
    }
}

int UlvoSrcItemListEdit::FirstLive(int id) const
{
    const auto it = m_slotsById.constFind(id);
    if (it == m_slotsById.constEnd())
        return -1;
    for (int slot : it.value()) {
        if (m_slots.at(slot).live)
            return slot;
    }
    return -1;
}

bool UlvoSrcItemListEdit::Remove(int id)
{
    const int slot = FirstLive(id);
    if (slot < 0)
        return false;
    m_slots[slot].live = false;
    m_slots[slot].item = SrcItemInfo();
    return true;
}

void UlvoSrcItemListEdit::Insert(const SrcItemInfo& item)
{
    const int slot = FirstLive(item.id);
    if (slot >= 0) {
        m_slots[slot].item = item;
        return;
    }
    m_slotsById[item.id].append(m_slots.size());
    m_slots.append(Slot{item, true, true});
}

QList<SrcItemInfo> UlvoSrcItemListEdit::Finish()
{
    QList<SrcItemInfo> kept;
    QList<SrcItemInfo> added;
    for (const Slot& slot : qAsConst(m_slots)) {
        if (slot.live)
            (slot.added ? added : kept).append(slot.item);
    }
    m_slots.clear();
    m_slotsById.clear();
    return MergeSortedInsertions(kept, std::move(added));
}
