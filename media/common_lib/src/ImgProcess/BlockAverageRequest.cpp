/*
 * Decides, under one mutex, whether a frame about to be filled gets a block averager. Ask sets the
 * grid and due time, MakeFor tests the frame against them, and NoteShown measures the display
 * delay that moves MakeFor's window earlier.
 */
#include "media/common_lib/src/ImgProcess/BlockAverageRequest.h"

void BlockAverageRequest::Ask(const BlockGrid& grid, int64_t dueMs)
{
    QMutexLocker lock(&m_Mutex);
    // Blocks of one pixel make the frame itself, which the detectors copy.
    m_bAsked = grid.IsValid() && grid.scaleX * grid.scaleY > 1;
    m_Grid = grid;
    m_nDueMs = dueMs;
}

void BlockAverageRequest::Cancel()
{
    QMutexLocker lock(&m_Mutex);
    m_bAsked = false;
}

std::shared_ptr<BlockAverager> BlockAverageRequest::MakeFor(int width, int height, int bytesPerPixel, int64_t nowMs)
{
    BlockGrid grid;
    {
        QMutexLocker lock(&m_Mutex);
        if (!m_bAsked || width != m_Grid.frameWidth || height != m_Grid.frameHeight)
            return nullptr;
        if (nowMs > m_nDueMs + kLapseMs) {
            m_bAsked = false;
            return nullptr;
        }
        // Due at 1000 with a delay of 40, averagers are made from 950 to 2000.
        if (nowMs + m_nShowDelayMs + kLeadMs < m_nDueMs)
            return nullptr;
        grid = m_Grid;
    }
    return std::make_shared<BlockAverager>(grid, bytesPerPixel);
}

void BlockAverageRequest::NoteShown(int64_t lockedMs, int64_t nowMs)
{
    if (lockedMs <= 0 || nowMs < lockedMs)
        return;
    const int64_t delay = nowMs - lockedMs;
    QMutexLocker lock(&m_Mutex);
    if (!m_bAsked)
        return;
    // Rounding up lets even a gap of 1 close: from 80 toward 40 the step is 47 / 8 = 5, giving 75.
    if (delay >= m_nShowDelayMs)
        m_nShowDelayMs = delay;
    else
        m_nShowDelayMs -= (m_nShowDelayMs - delay + 7) / 8;
}
