#include "PoolPicSink.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/VideoPic.h"

namespace {
constexpr int kDone = 0x6000;
constexpr int kFailed = 0x6001;
} // namespace

PoolPicSink::PoolPicSink() : m_Pool(7) {}

PoolPicSink::~PoolPicSink()
{
    PicClear();
    m_Pool.ReleaseLocked();
}

int PoolPicSink::PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double, double, int64_t timeMs)
{
    VideoPic* pic = m_Pool.Get(waitMs);
    if (!pic)
        return kFailed;
    if (pic->SetFormat(width, height, 4, true, true) != 0 || !pic->m_pBuffer || pic->m_Width != width) {
        pic->Release();
        return kFailed;
    }
    *data = pic->m_pBuffer;
    *stride = pic->m_Stride;
    pic->m_TimeStamp = timeMs;
    delete pic->m_pRenderImage;
    pic->m_pRenderImage = TakePendingImage();
    m_Pool.AppendLocked(pic);
    return kDone;
}

int PoolPicSink::PicUnlock()
{
    VideoPic* pic = m_Pool.TakeLocked();
    if (!pic)
        return kFailed;
    QMutexLocker lock(&m_Mutex);
    m_ShowList.append(pic);
    return kDone;
}

int PoolPicSink::PicDisplay(bool show)
{
    VideoPic* pic = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_ShowList.isEmpty())
            return kFailed;
        pic = m_ShowList.takeFirst();
    }
    if (show) {
        OnShown(pic);
        ++m_Shown;
    } else {
        ++m_Dropped;
    }
    pic->Release();
    return kDone;
}

int PoolPicSink::PicClear()
{
    QMutexLocker lock(&m_Mutex);
    for (VideoPic* p : qAsConst(m_ShowList))
        p->Release();
    m_ShowList.clear();
    return kDone;
}

int PoolPicSink::PicDropLast()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_ShowList.isEmpty())
        m_ShowList.takeLast()->Release();
    return kDone;
}

void PoolPicSink::OnShown(VideoPic*) {}
