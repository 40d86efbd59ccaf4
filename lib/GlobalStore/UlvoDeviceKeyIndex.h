#pragma once
#include <QHash>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

// An index of one device list by a key of two ints (the owner server and an id), so that a
// look-up costs a step or two where a walk of a site's list costs its length: the first entry
// of each key and, from each entry, the next one of its key, in list order. It is built on the
// first look-up after Drop. A change of the list it follows either calls Drop, or tells the
// index what moved (Rekey, Move), which then follows without reading the list: a push that
// changes a few devices of a site's list costs a few steps, not a new index. Plain class of
// values; one thread at a time.
class UlvoDeviceKeyIndex
{
public:
    using Key = std::pair<int, int>;

    void Drop() { m_built = false; }
    bool IsBuilt() const { return m_built; }
    // The builds since the index was made: each one read its whole list.
    int Builds() const { return m_builds; }
    // The first entry of key in the list of count entries whose keys keyAt gives, indexing the
    // list first when it changed; -1 when none. visited counts the entries looked at.
    int FirstOf(int count, const std::function<Key(int)>& keyAt, const Key& key, qint64& visited);
    // The next entry after `at` with the same key, or -1.
    int NextOf(int at) const { return at >= 0 && size_t(at) < m_next.size() ? m_next[size_t(at)] : -1; }

    // The entry at `at` has the key now, where it stands. Nothing when the index is not built.
    void Rekey(int at, const Key& key);
    // The list lost its entries at `removed` (ascending places of the list as indexed), then
    // took entries at `inserted` (ascending places of the list as it is now, each with its key),
    // the others keeping their order. Nothing when the index is not built. Costs a step for each
    // entry that went or came and a shift of the places kept, with no read of the list.
    void Move(const std::vector<int>& removed, const std::vector<std::pair<int, Key>>& inserted);

private:
    void Unlink(int at);
    void Link(int at, const Key& key);

    bool m_built = false;
    int m_builds = 0;
    QHash<Key, int> m_first;
    std::vector<int> m_next;
    std::vector<Key> m_keys; // each entry's key, so that a change needs no read of the list
};

// The key of a device list's entry as a list of T is read: FirstOf over such a list.
template <typename T, typename KeyFn>
int FirstOfKey(UlvoDeviceKeyIndex& index, const QList<T>& list, KeyFn keyOf, const UlvoDeviceKeyIndex::Key& key,
               qint64& visited)
{
    return index.FirstOf(
        list.size(), [&list, &keyOf](int i) { return keyOf(list.at(i)); }, key, visited);
}
