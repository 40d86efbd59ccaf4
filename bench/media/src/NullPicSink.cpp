/*
 * Lends pool pictures to a decoder and counts them instead of drawing them. PicLock hands out a
 * picture's buffer, PicUnlock queues the filled picture, and PicDisplay takes the oldest one,
 * counts it as shown or dropped and releases it. Each lent picture must pass through PicUnlock
 * before it can be displayed.
 */
#include "NullPicSink.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/VideoPic.h"

NullPicSink::NullPicSink() : m_Pool(7) {}

NullPicSink::~NullPicSink()
{
    PicClear();
    m_Pool.ReleaseLocked();
}

int NullPicSink::PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double, double, int64_t)
{
    VideoPic* pic = m_Pool.Get(waitMs);
    if (!pic)
        return 0x6001;
    if (pic->SetFormat(width, height, 4, true, true) != 0 || !pic->m_pBuffer) {
        pic->Release();
        return 0x6001;
    }
    *data = pic->m_pBuffer;
    *stride = pic->m_Stride;
    // A picture from the pool may still own the render image of an earlier use, so that is deleted
    // before the pointer is overwritten.
    delete pic->m_pRenderImage;
    pic->m_pRenderImage = TakePendingImage();
    m_Pool.AppendLocked(pic);
    return 0x6000;
}

int NullPicSink::PicUnlock()
{
    VideoPic* pic = m_Pool.TakeLocked();
    if (!pic)
        return 0x6001;
    QMutexLocker lock(&m_Mutex);
    m_ShowList.append(pic);
    return 0x6000;
}

int NullPicSink::PicDisplay(bool show)
{
    // The mutex guards just the list; counting and releasing happen outside it.
    VideoPic* pic = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_ShowList.isEmpty())
            return 0x6001;
        pic = m_ShowList.takeFirst();
    }
    if (show)
        ++m_Shown;
    else
        ++m_Dropped;
    pic->Release();
    return 0x6000;
}

int NullPicSink::PicClear()
{
    QMutexLocker lock(&m_Mutex);
    for (VideoPic* p : m_ShowList)
        p->Release();
    m_ShowList.clear();
    return 0x6000;
}

int NullPicSink::PicDropLast()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_ShowList.isEmpty())
        m_ShowList.takeLast()->Release();
    return 0x6000;
}
