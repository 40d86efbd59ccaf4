#pragma once
#include <cstdint>
#include <vector>

// Times of the blocks a video decoder was given, until the pictures that carry them come
// out. A picture comes back with its own block's time. Where blocks carry presentation
// times that is the picture's time, and times sent before it that are earlier were never
// answered by the codec (damaged blocks): they go. Where a block's time is its decoding
// time (AVI stores no other), the codec's display order decides: each picture takes the
// earliest time still waiting. Times left unanswered that long ago that the codec cannot
// still hold them go as well.
class PictureTimes
{
public:
    struct Entry
    {
        int64_t time = 0; // ms, as handed to the codec
        int64_t pts = 0;  // µs
        bool decodeOrder = false;
        uint64_t seq = 0;
    };

    void Sent(int64_t time, int64_t pts, bool decodeOrder);
    // The times of the picture the codec handed out with ownTime; false when none waits.
    bool Take(int64_t ownTime, Entry* out);
    void Clear() { m_Waiting.clear(); }
    int Waiting() const { return int(m_Waiting.size()); }

private:
    std::vector<Entry> m_Waiting; // in the order sent
    uint64_t m_Seq = 0;
};
