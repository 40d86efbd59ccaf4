#include "lib/GlobalStore/UlvoCameraListIndex.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <map>

CameraStep CameraStep::Insertion(SrcItemInfo item)
{
    CameraStep step;
    step.id = item.id;
    step.item = std::move(item);
    return step;
}

CameraStep CameraStep::Removal(int id, int logAs)
{
    CameraStep step;
    step.remove = true;
    step.id = id;
    step.logAs = logAs;
    return step;
}

namespace {
using Key = UlvoCameraListIndex::Key;
// Below every key a camera has: the mark of an entry taken out.
const Key kGone(INT_MIN, INT_MIN);
} // namespace

// The steps of a merge from the first that inserts or removes an entry on: the list's entries
// stay where they are, marked when taken out, and the inserted ones wait in the gap before the
// entry they go in front of, so that every step finds its place without moving the list; one
// pass at the end puts it all in order. A walk of the list visits the gap's entries, then the
// listed one: a place is (gap, order in the gap), a listed entry's order being past every gap's.
class CameraListRebuild
{
public:
    CameraListRebuild(QList<SrcItemInfo>& list, UlvoCameraListIndex& index)
        : m_list(list), m_index(index), m_count(list.size()), m_live(size_t(list.size()), 1)
    {
        while (m_leaves < m_count)
            m_leaves *= 2;
        m_tree.assign(size_t(2 * m_leaves), kGone);
        for (int i = 0; i < m_count; ++i)
            m_tree[size_t(m_leaves + i)] = index.m_keys[size_t(i)];
        for (int node = m_leaves - 1; node > 0; --node)
            m_tree[size_t(node)] = std::max(m_tree[size_t(2 * node)], m_tree[size_t(2 * node + 1)]);
    }

    qint64 SetUpRows() const { return m_count; }

    void Apply(const CameraStep& step, std::vector<std::pair<int, int>>* missing)
    {
        const Found found = FirstLive(step.id);
        if (step.remove) {
            if (!found.exists) {
                if (missing && step.logAs >= 0)
                    missing->push_back({step.logAs, step.id});
                return;
            }
            TakeOut(found);
            return;
        }
        const Key key = UlvoCameraListIndex::KeyOf(step.item);
        // A camera the list holds is overwritten where it stands, wherever the walk would stop;
        // one that moved to another server leaves its place and is placed as a new one.
        if (found.exists && KeyAt(found) == key) {
            Overwrite(found, step.item, key);
            return;
        }
        if (found.exists)
            TakeOut(found);
        const Place stop = Stop(key);
        const int added = int(m_added.size());
        m_added.push_back(Added{step.item, key, stop.gap, true});
        std::vector<int>& gap = m_gaps[stop.gap];
        if (stop.order == INT_MAX)
            gap.push_back(added);
        else
            gap.insert(gap.begin() + stop.order, added);
        m_addedOfId[step.id].push_back(added);
    }

    // Puts the list in its new order and builds the index for it; the rows it moved or indexed.
    // Each change shifts the entries after it: past a list's worth of shifts, the list is
    // rebuilt in one pass instead.
    qint64 Finish()
    {
        const std::vector<int> places = ChangedPlaces();
        qint64 shifted = 0;
        for (int place : places) {
            const auto gap = m_gaps.find(place);
            const size_t inserted = gap != m_gaps.end() ? gap->second.size() : 0;
            const size_t removed = place < m_count && !m_live[size_t(place)] ? 1 : 0;
            shifted += qint64(inserted + removed) * qint64(m_count - place);
        }
        const qint64 rows = shifted <= m_count ? ShiftInPlace(places) : RebuildInOnePass();
        m_index.Build(m_list);
        return rows + m_list.size();
    }

private:
    struct Place
    {
        int gap;
        int order; // INT_MAX: the listed entry after the gap
        bool operator<(const Place& other) const { return gap != other.gap ? gap < other.gap : order < other.order; }
    };
    struct Found
    {
        bool exists = false;
        Place place{0, 0};
        int listed = -1; // the listed entry's index, or -1 for an inserted one
        int added = -1;
    };
    struct Added
    {
        SrcItemInfo item;
        Key key;
        int gap;
        bool live;
    };

    int OrderInGap(int added) const
    {
        const std::vector<int>& gap = m_gaps.at(m_added[size_t(added)].gap);
        return int(std::find(gap.begin(), gap.end(), added) - gap.begin());
    }

    Key KeyAt(const Found& found) const
    {
        return found.listed >= 0 ? m_index.m_keys[size_t(found.listed)] : m_added[size_t(found.added)].key;
    }

    Found FirstLive(int id) const
    {
        Found found;
        int listed = m_index.FirstOf(id);
        while (listed >= 0 && !m_live[size_t(listed)])
            listed = m_index.m_nextOfId[size_t(listed)];
        if (listed >= 0) {
            found.exists = true;
            found.place = Place{listed, INT_MAX};
            found.listed = listed;
        }
        const auto ofId = m_addedOfId.constFind(id);
        if (ofId == m_addedOfId.constEnd())
            return found;
        for (int added : ofId.value()) {
            const Place place{m_added[size_t(added)].gap, OrderInGap(added)};
            if (!found.exists || place < found.place) {
                found.exists = true;
                found.place = place;
                found.listed = -1;
                found.added = added;
            }
        }
        return found;
    }

    // The first listed entry still there whose key is past key, or m_count.
    int FirstListedPast(const Key& key) const
    {
        if (!(key < m_tree[1]))
            return m_count;
        int node = 1;
        while (node < m_leaves)
            node = key < m_tree[size_t(2 * node)] ? 2 * node : 2 * node + 1;
        return node - m_leaves;
    }

    Place Stop(const Key& key) const
    {
        const int listed = FirstListedPast(key);
        for (auto gap = m_gaps.cbegin(); gap != m_gaps.cend() && gap->first <= listed; ++gap) {
            const std::vector<int>& entries = gap->second;
            for (size_t order = 0; order < entries.size(); ++order)
                if (key < m_added[size_t(entries[order])].key)
                    return Place{gap->first, int(order)};
        }
        return Place{listed, INT_MAX};
    }

    void SetLeaf(int listed, const Key& key)
    {
        int node = m_leaves + listed;
        m_tree[size_t(node)] = key;
        for (node /= 2; node > 0; node /= 2)
            m_tree[size_t(node)] = std::max(m_tree[size_t(2 * node)], m_tree[size_t(2 * node + 1)]);
    }

    void Overwrite(const Found& found, const SrcItemInfo& item, const Key& key)
    {
        if (found.listed >= 0) {
            m_list[found.listed] = item;
            SetLeaf(found.listed, key);
            return;
        }
        Added& added = m_added[size_t(found.added)];
        added.item = item;
        added.key = key;
    }

    void TakeOut(const Found& found)
    {
        if (found.listed >= 0) {
            m_live[size_t(found.listed)] = 0;
            m_takenOut.push_back(found.listed);
            SetLeaf(found.listed, kGone);
            return;
        }
        Added& added = m_added[size_t(found.added)];
        std::vector<int>& gap = m_gaps[added.gap];
        gap.erase(std::find(gap.begin(), gap.end(), found.added));
        added.live = false;
        std::vector<int>& ofId = m_addedOfId[added.item.id];
        ofId.erase(std::find(ofId.begin(), ofId.end(), found.added));
        if (ofId.empty())
            m_addedOfId.remove(added.item.id);
    }

    // The places of the listed entries taken out and of the gaps entries were inserted in, in order.
    std::vector<int> ChangedPlaces() const
    {
        std::vector<int> places;
        for (const auto& gap : m_gaps)
            if (!gap.second.empty())
                places.push_back(gap.first);
        for (int i : m_takenOut)
            places.push_back(i);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    }

    // A few changes: each is a shift of the list's pointers, from the back so that the places
    // of those before it stay as they were.
    qint64 ShiftInPlace(const std::vector<int>& places)
    {
        qint64 rows = 0;
        for (auto place = places.rbegin(); place != places.rend(); ++place) {
            const int at = *place;
            if (at < m_count && !m_live[size_t(at)]) {
                rows += m_list.size() - at;
                m_list.removeAt(at);
            }
            const auto gap = m_gaps.find(at);
            if (gap == m_gaps.end())
                continue;
            int next = at;
            for (int added : gap->second) {
                rows += m_list.size() - next;
                m_list.insert(next++, m_added[size_t(added)].item);
            }
        }
        return rows;
    }

    // Many changes: the inserted entries join the list's end, then every entry is put in its new
    // place by swapping the list's pointers along the cycles of the new order (no entry is
    // copied or moved), and the ones taken out, gathered at the end, go.
    qint64 RebuildInOnePass()
    {
        std::vector<int> order; // the entry now at order[i] goes to i
        order.reserve(size_t(m_count) + m_added.size());
        auto gap = m_gaps.begin();
        for (int i = 0; i <= m_count; ++i) {
            if (gap != m_gaps.end() && gap->first == i) {
                for (int added : gap->second) {
                    order.push_back(m_list.size());
                    m_list.append(m_added[size_t(added)].item);
                }
                ++gap;
            }
            if (i < m_count && m_live[size_t(i)])
                order.push_back(i);
        }
        const int kept = int(order.size());
        for (int taken : m_takenOut)
            order.push_back(taken);
        std::vector<char> placed(order.size(), 0);
        for (int start = 0; start < int(order.size()); ++start) {
            if (placed[size_t(start)])
                continue;
            int at = start;
            placed[size_t(at)] = 1;
            while (order[size_t(at)] != start) {
                m_list.swapItemsAt(at, order[size_t(at)]);
                at = order[size_t(at)];
                placed[size_t(at)] = 1;
            }
        }
        m_list.erase(m_list.begin() + kept, m_list.end());
        return qint64(order.size());
    }

    QList<SrcItemInfo>& m_list;
    UlvoCameraListIndex& m_index;
    const int m_count;
    std::vector<char> m_live;
    int m_leaves = 1;
    std::vector<Key> m_tree; // the largest key still listed under each node; leaves in list order
    std::vector<Added> m_added;
    std::map<int, std::vector<int>> m_gaps; // the inserted entries before each listed one, in order
    QHash<int, std::vector<int>> m_addedOfId;
    std::vector<int> m_takenOut; // listed entries taken out
};

void UlvoCameraListIndex::Drop()
{
    m_built = false;
    m_keys.clear();
    m_nextOfId.clear();
    m_slots.clear();
}

qint64 UlvoCameraListIndex::Ensure(const QList<SrcItemInfo>& list)
{
    if (m_built && m_keys.size() == size_t(list.size()))
        return 0;
    Build(list);
    return list.size();
}

size_t UlvoCameraListIndex::SlotOf(int id) const
{
    // Fibonacci hashing spreads ids that follow each other over the table.
    size_t slot = (quint32(id) * 2654435769u) & m_slotMask;
    while (m_slots[slot].second >= 0 && m_slots[slot].first != id)
        slot = (slot + 1) & m_slotMask;
    return slot;
}

int UlvoCameraListIndex::FirstOf(int id) const
{
    return m_slots.empty() ? -1 : m_slots[SlotOf(id)].second;
}

void UlvoCameraListIndex::Build(const QList<SrcItemInfo>& list)
{
    const int count = list.size();
    m_keys.resize(size_t(count));
    m_nextOfId.assign(size_t(count), -1);
    // At most half full: a look-up meets a free slot within a step or two. The vectors keep
    // their room from one build to the next, so a rebuild allocates nothing.
    size_t room = 16;
    while (room < 2 * size_t(count))
        room *= 2;
    m_slotMask = room - 1;
    m_slots.assign(room, {0, -1});
    // From the back, so that each id ends up with its first entry and a chain to the others.
    for (int i = count - 1; i >= 0; --i) {
        const int id = list.at(i).id;
        std::pair<int, int>& slot = m_slots[SlotOf(id)];
        if (slot.second >= 0)
            m_nextOfId[size_t(i)] = slot.second;
        slot = {id, i};
    }
    for (int i = 0; i < count; ++i)
        m_keys[size_t(i)] = KeyOf(list.at(i));
    m_built = true;
    ++m_builds;
}

CameraMergeCost UlvoCameraListIndex::Merge(QList<SrcItemInfo>& list, const std::vector<CameraStep>& steps,
                                           std::vector<std::pair<int, int>>* missing, CameraMergeChanges* changes)
{
    CameraMergeCost cost;
    if (steps.empty())
        return cost;
    if (!m_built || m_keys.size() != size_t(list.size())) {
        Build(list);
        ++cost.passes;
        cost.rows += list.size();
    }
    size_t next = 0;
    for (; next < steps.size(); ++next) {
        const CameraStep& step = steps[next];
        const int at = FirstOf(step.id);
        ++cost.rows;
        if (step.remove) {
            if (at >= 0)
                break;
            if (missing && step.logAs >= 0)
                missing->push_back({step.logAs, step.id});
            continue;
        }
        // A camera the list holds on the same server is overwritten where it stands; a new one,
        // or one that moved to another server, is placed by a pass.
        const Key key = KeyOf(step.item);
        if (at < 0 || m_keys[size_t(at)] != key)
            break;
        list[at] = step.item;
        if (changes)
            changes->overwritten.push_back(at);
    }
    if (next == steps.size())
        return cost;
    if (changes)
        changes->moved = true;
    CameraListRebuild rebuild(list, *this);
    cost.rows += rebuild.SetUpRows();
    for (; next < steps.size(); ++next) {
        rebuild.Apply(steps[next], missing);
        ++cost.rows;
    }
    cost.rows += rebuild.Finish();
    ++cost.passes;
    return cost;
}
