#include "media/src/PictureTimes.h"
#include <algorithm>

namespace {
// Pictures a codec may hold back for reordering, with room to spare (H.264 allows 16).
constexpr uint64_t kReorderDepth = 32;
} // namespace

void PictureTimes::Sent(int64_t time, int64_t pts, bool decodeOrder)
{
    m_Waiting.push_back(Entry{time, pts, decodeOrder, ++m_Seq});
}

bool PictureTimes::Take(int64_t ownTime, Entry* out)
{
    m_Waiting.erase(std::remove_if(m_Waiting.begin(), m_Waiting.end(),
                                   [this](const Entry& e) { return e.seq + kReorderDepth < m_Seq; }),
                    m_Waiting.end());
    if (m_Waiting.empty())
        return false;
    // Newest first: a time that repeats (a stream restarting) finds its latest block.
    auto own =
        std::find_if(m_Waiting.rbegin(), m_Waiting.rend(), [ownTime](const Entry& e) { return e.time == ownTime; });
    if (own == m_Waiting.rend() || own->decodeOrder) {
        auto earliest = std::min_element(m_Waiting.begin(), m_Waiting.end(),
                                         [](const Entry& a, const Entry& b) { return a.time < b.time; });
        *out = *earliest;
        m_Waiting.erase(earliest);
        return true;
    }
    *out = *own;
    const uint64_t seq = own->seq;
    m_Waiting.erase(
        std::remove_if(m_Waiting.begin(), m_Waiting.end(),
                       [seq, ownTime](const Entry& e) { return e.seq == seq || (e.seq < seq && e.time < ownTime); }),
        m_Waiting.end());
    return true;
}
