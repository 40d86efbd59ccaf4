#pragma once
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include <QMutex>
#include <cstdint>
#include <memory>

// What the analysis of a player's pictures asks of its decoder: the working picture of
// the next picture it will take, made while the decoder converts that picture. The
// analysis takes the first picture shown once its interval is over, so the decoder makes
// averages for the pictures it fills from a little before that time, as far ahead as the
// pictures are shown after being filled. A request nobody renews lapses: an analysis
// that stopped costs the decoder nothing. Times are GetCurrentMSecs. Thread-safe.
class BlockAverageRequest
{
public:
    // Asks for pictures of this grid shown from dueMs on.
    void Ask(const BlockGrid& grid, int64_t dueMs);
    void Cancel();
    // On the decoder thread, for a picture of this size taken to be filled at nowMs: an
    // averager for it when asked for, null otherwise.
    std::shared_ptr<BlockAverager> MakeFor(int width, int height, int bytesPerPixel, int64_t nowMs);
    // On the display thread: a picture filled from lockedMs on is shown at nowMs.
    void NoteShown(int64_t lockedMs, int64_t nowMs);

    // How long before the due time, beyond the measured delay to the screen, pictures get
    // averages; and how long after it a request not renewed still holds.
    static constexpr int64_t kLeadMs = 10;
    static constexpr int64_t kLapseMs = 1000;

private:
    QMutex m_Mutex;
    BlockGrid m_Grid;
    int64_t m_nDueMs = 0;
    bool m_bAsked = false;
    // Delay from filling to showing: follows a longer one at once, a shorter one slowly.
    int64_t m_nShowDelayMs = 0;
};
