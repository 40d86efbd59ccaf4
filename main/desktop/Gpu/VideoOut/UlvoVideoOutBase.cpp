/*
 * Keeps one frame counter and one clock for the whole process, while the stamp of the last counted
 * picture belongs to each renderer object. UpdateRenderPerformance skips repaints, opens an
 * interval at the first counted picture and, once ten seconds have passed, logs the average and
 * opens the next interval.
 */
#include "main/desktop/Gpu/VideoOut/UlvoVideoOutBase.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoPic.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include <QElapsedTimer>

namespace {
int64_t SteadyMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// Shared by every renderer of the process; touched on the GUI thread only.
struct PaintRate
{
    UlvoVideoOutBase::PaintClock clock = &SteadyMs;
    bool started = false;
    int64_t startMs = 0;
    int frames = 0;
};

PaintRate& Rate()
{
    static PaintRate rate;
    return rate;
}
} // namespace

UlvoVideoOutBase::UlvoVideoOutBase() = default;

UlvoVideoOutBase::~UlvoVideoOutBase() = default;

const char* UlvoVideoOutBase::BackgroundColorName()
{
    return GetVideoBgColor() == 1 ? "#000000" : "#525659";
}

bool UlvoVideoOutBase::HasImageOfType(const VideoPic* picture, int renderType)
{
    return picture && picture->m_pRenderImage && picture->m_pRenderImage->GetRenderType() == renderType;
}

void UlvoVideoOutBase::SetPaintClock(PaintClock clock)
{
    PaintRate& rate = Rate();
    rate.clock = clock ? clock : &SteadyMs;
    // A start time read from the old clock means nothing to the new one, so the next counted
    // picture has to take a fresh one.
    rate.started = false;
    rate.frames = 0;
}

void UlvoVideoOutBase::UpdateRenderPerformance(const VideoPic* picture)
{
    if (!picture || picture->m_Stamp == m_LastStamp)
        return;
    PaintRate& rate = Rate();
    const int64_t now = rate.clock();
    if (!rate.started) {
        rate.started = true;
        rate.startMs = now;
    }
    ++rate.frames;
    // Whole seconds: 300 frames after 10,400 ms are divided by 10 and logged as 30.00. The test
    // below also keeps the divisor from being zero.
    const int64_t seconds = (now - rate.startMs) / 1000;
    if (seconds >= 10) {
        ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG, "Paint Fps = %.2f",
                 static_cast<double>(static_cast<float>(rate.frames) / static_cast<float>(seconds)));
        rate.frames = 0;
        rate.startMs = now;
    }
    m_LastStamp = picture->m_Stamp;
}
