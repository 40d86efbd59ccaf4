#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"

#include <QList>

#include <utility>
#include <vector>

// One step a camera push takes on one camera list. A removal takes the first entry of its id
// out. An insertion overwrites the first entry of the item's id where it stands when that entry
// is of the same server, wherever it is: a list in reply order need not be sorted, and a walk
// that stopped before the entry would leave the camera listed twice, under its old record and
// its new one. A camera that moved to another server leaves its entry; it, and a camera the
// list does not hold, go before the first entry ordered after them by (ownerHbId, id) (at the
// end when there is none), so that a list that starts sorted stays sorted.
struct CameraStep
{
    static CameraStep Insertion(SrcItemInfo item);
    // logAs >= 0: a camera that is not there is reported under that number (the push's order).
    static CameraStep Removal(int id, int logAs = -1);

    bool remove = false;
    int id = 0;
    int logAs = -1;
    SrcItemInfo item;
};

// What merging steps cost: the rows of the list looked at, written or moved, and the passes
// over the whole list (an index built, a list rebuilt after insertions or removals).
struct CameraMergeCost
{
    qint64 rows = 0;
    int passes = 0;
};

// Where a merge left the list's entries: each where it stood, those at `overwritten` rewritten in
// place (a place once for each step that wrote it); or, once an entry was inserted, removed or
// moved, `moved`, and the places are of no use.
struct CameraMergeChanges
{
    bool moved = false;
    std::vector<int> overwritten;
};

// An index of one camera list by id and by (ownerHbId, id), so that a step finds its place
// without walking the list: the first entry of each id, and each entry's key, from which a
// merge that inserts finds the first entry past a new camera (whatever the list's order).
// It follows the list
// it was built for only through UlvoCameraListIndex::Merge; any other change of that list
// must Drop it. Plain class of values; any thread, one at a time.
class UlvoCameraListIndex
{
public:
    using Key = std::pair<int, int>; // (ownerHbId, id)

    bool IsBuilt() const { return m_built; }
    // The builds since the index was made: each one read its whole list.
    int Builds() const { return m_builds; }
    void Drop();
    // Builds the index for the list when it is not built for it; the rows that cost (0 when built).
    qint64 Ensure(const QList<SrcItemInfo>& list);
    // Index of the first entry with the id, or -1; the index must be built.
    int FirstOf(int id) const;

    // Applies the steps in order, each as it would act on the list left by the ones before,
    // building the index first when it is not. A step that overwrites an entry costs a look-up; the steps from the first that inserts or removes one on cost one pass
    // over the list together. Removals of ids the list does not hold are noted in missing as
    // (logAs, id), for the steps that asked. What the steps did to the list's places goes in
    // changes, when given.
    CameraMergeCost Merge(QList<SrcItemInfo>& list, const std::vector<CameraStep>& steps,
                          std::vector<std::pair<int, int>>* missing = nullptr, CameraMergeChanges* changes = nullptr);

    static Key KeyOf(const SrcItemInfo& item) { return Key(item.ownerHbId, item.id); }

private:
    friend class CameraListRebuild;
    void Build(const QList<SrcItemInfo>& list);

    bool m_built = false;
    int m_builds = 0;
    std::vector<Key> m_keys;
    std::vector<int> m_nextOfId; // the next entry of the same id, or -1
    // The first entry of each id, by open addressing: (id, entry), the entry -1 in a free slot.
    size_t SlotOf(int id) const;
    std::vector<std::pair<int, int>> m_slots;
    size_t m_slotMask = 0;
};
