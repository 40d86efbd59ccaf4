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
// first look-up after Drop, which every change of the list it follows must call. Plain class
// of values; one thread at a time.
class UlvoDeviceKeyIndex
{
public:
    using Key = std::pair<int, int>;

    void Drop() { m_built = false; }
    // The first entry of key in the list of count entries whose keys keyAt gives, indexing the
    // list first when it changed; -1 when none. visited counts the entries looked at.
    int FirstOf(int count, const std::function<Key(int)>& keyAt, const Key& key, qint64& visited);
    // The next entry after `at` with the same key, or -1.
    int NextOf(int at) const { return at >= 0 && size_t(at) < m_next.size() ? m_next[size_t(at)] : -1; }

private:
    bool m_built = false;
    QHash<Key, int> m_first;
    std::vector<int> m_next;
};

// The key of a device list's entry as a list of T is read: FirstOf over such a list.
template <typename T, typename KeyFn>
int FirstOfKey(UlvoDeviceKeyIndex& index, const QList<T>& list, KeyFn keyOf, const UlvoDeviceKeyIndex::Key& key,
               qint64& visited)
{
    return index.FirstOf(
        list.size(), [&list, &keyOf](int i) { return keyOf(list.at(i)); }, key, visited);
}
