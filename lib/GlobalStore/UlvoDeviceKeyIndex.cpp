#include "lib/GlobalStore/UlvoDeviceKeyIndex.h"

int UlvoDeviceKeyIndex::FirstOf(int count, const std::function<Key(int)>& keyAt, const Key& key, qint64& visited)
{
    if (!m_built || m_next.size() != size_t(count)) {
        m_first.clear();
        m_first.reserve(count);
        m_next.assign(size_t(count), -1);
        // From the back, so that each key ends with its first entry and a chain to the others.
        for (int i = count - 1; i >= 0; --i) {
            const Key at = keyAt(i);
            const auto found = m_first.find(at);
            if (found != m_first.end()) {
                m_next[size_t(i)] = found.value();
                found.value() = i;
            } else {
                m_first.insert(at, i);
            }
        }
        visited += count;
        m_built = true;
    }
    ++visited;
    return m_first.value(key, -1);
}
