/*
 * Shows pictures by passing each one's turn to its picture control, and adds opening, closing and
 * a frame-rate count to the base output's queue and thread.
 */
#include "media/src/VideoOutMem.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include <QMutex>

VideoOutMem::VideoOutMem(GlobalInfoBase* registry) : VideoOutBase(QStringLiteral("VideoOutMem"), registry)
{
    RegisterModule();
}

VideoOutMem::~VideoOutMem()
{
    // Stops the thread while this class is still whole, since Execute calls the DisplayPicture
    // override.
    Close();
    UnregModule();
}

int VideoOutMem::Open()
{
    if (!m_pClock) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "No Clock Object specified");
        return MediaStatus::VOUT_NO_CLOCK;
    }
    SetModReady();
    return MediaStatus::VOUT_OK;
}

int VideoOutMem::Close()
{
    // Closing the lists first frees a thread blocked in TakeFrom, so that it can see the stop.
    CloseLists();
    m_Thread.Destroy();
    ClearReady();
    return MediaStatus::VOUT_OK;
}

void VideoOutMem::DisplayPicture(OutPicture* picture, bool show)
{
    if (!picture || !picture->m_pPicCtrl)
        return;
    picture->m_pPicCtrl->PicDisplay(show);
    if (show)
        UpdateVideoOutFps();
}

void UpdateVideoOutFps()
{
    static RateLogCounter counter("Video Out Fps = %.2f", 10000);
    counter.Tick();
}
