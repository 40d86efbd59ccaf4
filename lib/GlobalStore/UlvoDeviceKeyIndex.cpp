/*
 * Keeps, for a device list held elsewhere, the place of each key's first entry and a chain from
 * there through the others in rising places. FirstOf builds all of it in one pass when nothing is
 * built or the count differs. Later changes are followed by Unlink and then Link, which both Rekey
 * and Move rely on. Unlink finds an entry's chain through m_keys, so that must still hold the key
 * the entry was linked under.
 */
#include "lib/GlobalStore/UlvoDeviceKeyIndex.h"

#include <algorithm>

int UlvoDeviceKeyIndex::FirstOf(int count, const std::function<Key(int)>& keyAt, const Key& key, qint64& visited)
{
    // Only a changed length is noticed here. A change that keeps the length has to come through
    // Drop, Rekey or Move first, or the old places are answered.
    if (!m_built || m_next.size() != size_t(count)) {
        m_first.clear();
        m_first.reserve(count);
        m_next.assign(size_t(count), -1);
        m_keys.resize(size_t(count));
        // From the back, so that each key ends with its first entry and a chain to the others.
        for (int i = count - 1; i >= 0; --i) {
            const Key at = keyAt(i);
            m_keys[size_t(i)] = at;
            const auto found = m_first.find(at);
            if (found != m_first.end()) {
                // With keys A, B, A, entry 2 goes in as A's first; entry 0 then takes over as
                // first and points on to 2, whose next stays -1.
                m_next[size_t(i)] = found.value();
                found.value() = i;
            } else {
                m_first.insert(at, i);
            }
        }
        visited += count;
        m_built = true;
        ++m_builds;
    }
    ++visited;
    return m_first.value(key, -1);
}

void UlvoDeviceKeyIndex::Unlink(int at)
{
    const auto first = m_first.find(m_keys[size_t(at)]);
    if (first == m_first.end())
        return;
    if (first.value() == at) {
        if (m_next[size_t(at)] >= 0)
            first.value() = m_next[size_t(at)];
        else
            m_first.erase(first);
    } else {
        // Chains run one way, so the entry before is found by walking from the first; the cost
        // grows with the entries that share the key.
        int before = first.value();
        while (before >= 0 && m_next[size_t(before)] != at)
            before = m_next[size_t(before)];
        if (before >= 0)
            m_next[size_t(before)] = m_next[size_t(at)];
    }
    m_next[size_t(at)] = -1;
}

void UlvoDeviceKeyIndex::Link(int at, const Key& key)
{
    m_keys[size_t(at)] = key;
    const auto first = m_first.find(key);
    if (first == m_first.end()) {
        m_first.insert(key, at);
        m_next[size_t(at)] = -1;
        return;
    }
    // A chain runs in list order.
    if (at < first.value()) {
        m_next[size_t(at)] = first.value();
        first.value() = at;
        return;
    }
    int before = first.value();
    while (m_next[size_t(before)] >= 0 && m_next[size_t(before)] < at)
        before = m_next[size_t(before)];
    m_next[size_t(at)] = m_next[size_t(before)];
    m_next[size_t(before)] = at;
}

void UlvoDeviceKeyIndex::Rekey(int at, const Key& key)
{
    if (!m_built || at < 0 || size_t(at) >= m_keys.size() || m_keys[size_t(at)] == key)
        return;
    Unlink(at);
    Link(at, key);
}

void UlvoDeviceKeyIndex::Move(const std::vector<int>& removed, const std::vector<std::pair<int, Key>>& inserted)
{
    if (!m_built || (removed.empty() && inserted.empty()))
        return;
    const int held = int(m_keys.size());
    const int count = held - int(removed.size()) + int(inserted.size());
    // True for a pair that fails to rise, so adjacent_find also catches a place given twice, such
    // as {2, 2}.
    const auto ascending = [](int a, int b) { return a >= b; };
    const auto insertedAscending = [](const std::pair<int, Key>& a, const std::pair<int, Key>& b) {
        return a.first >= b.first;
    };
    // Places that do not fit the list it indexes: an index that could not follow is built anew.
    if (count < 0 || (!removed.empty() && (removed.front() < 0 || removed.back() >= held)) ||
        (!inserted.empty() && (inserted.front().first < 0 || inserted.back().first >= count)) ||
        std::adjacent_find(removed.begin(), removed.end(), ascending) != removed.end() ||
        std::adjacent_find(inserted.begin(), inserted.end(), insertedAscending) != inserted.end()) {
        Drop();
        return;
    }
    // Unlinking comes before the renumbering, while the chains still speak in old places. After it
    // no chain or first entry leads to a removed one, so each link translated below finds a real
    // place in placeOf.
    for (int at : removed)
        Unlink(at);
    // Where each entry kept stands now: pushed back by the ones that went before it and on by
    // the ones that came before it.
    std::vector<int> placeOf(size_t(held), -1);
    size_t gone = 0;
    size_t came = 0;
    int to = 0;
    // Five entries, place 1 removed and one inserted at 0: old 0 moves to 1, old 1 keeps -1, and
    // 2, 3 and 4 stay where they were.
    for (int from = 0; from < held; ++from) {
        if (gone < removed.size() && removed[gone] == from) {
            ++gone;
            continue;
        }
        while (came < inserted.size() && inserted[came].first == to) {
            ++came;
            ++to;
        }
        placeOf[size_t(from)] = to++;
    }
    std::vector<int> next(size_t(count), -1);
    std::vector<Key> keys(static_cast<size_t>(count));
    for (int from = 0; from < held; ++from) {
        const int place = placeOf[size_t(from)];
        if (place < 0)
            continue;
        const int after = m_next[size_t(from)];
        next[size_t(place)] = after >= 0 ? placeOf[size_t(after)] : -1;
        keys[size_t(place)] = m_keys[size_t(from)];
    }
    for (auto it = m_first.begin(); it != m_first.end(); ++it)
        it.value() = placeOf[size_t(it.value())];
    m_next.swap(next);
    m_keys.swap(keys);
    // Link compares places to keep a chain in list order, so it can run only once the chains hold
    // the new ones.
    for (const auto& entry : inserted)
        Link(entry.first, entry.second);
}
