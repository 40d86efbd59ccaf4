#include "RecordingPicSink.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/VideoPic.h"

RecordingPicSink::RecordingPicSink() : m_Pool(7) {}

RecordingPicSink::~RecordingPicSink()
{
    PicClear();
    m_Pool.ReleaseLocked();
}

int RecordingPicSink::PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double, double,
                              int64_t timeMs)
{
    VideoPic* pic = m_Pool.Get(waitMs);
    if (!pic)
        return 0x6001;
    if (pic->SetFormat(width, height, 4, true, true) != 0 || !pic->m_pBuffer || pic->m_Width != width) {
        pic->Release();
        return 0x6001;
    }
    *data = pic->m_pBuffer;
    *stride = pic->m_Stride;
    pic->m_TimeStamp = timeMs;
    delete pic->m_pRenderImage;
    pic->m_pRenderImage = TakePendingImage();
    m_Pool.AppendLocked(pic);
    return 0x6000;
}

int RecordingPicSink::PicUnlock()
{
    VideoPic* pic = m_Pool.TakeLocked();
    if (!pic)
        return 0x6001;
    QMutexLocker lock(&m_Mutex);
    m_ShowList.append(pic);
    return 0x6000;
}

int RecordingPicSink::PicDisplay(bool show)
{
    VideoPic* pic = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_ShowList.isEmpty())
            return 0x6001;
        pic = m_ShowList.takeFirst();
    }
    if (show) {
        Shown s;
        s.time = pic->m_TimeStamp;
        s.size = QSize(pic->m_Width, pic->m_Height);
        const QImage* img = pic->GetQImage();
        s.left = img->pixel(pic->m_Width / 4, pic->m_Height / 2);
        s.right = img->pixel(pic->m_Width * 3 / 4, pic->m_Height / 2);
        QMutexLocker lock(&m_Mutex);
        m_Shown.append(s);
    } else {
        QMutexLocker lock(&m_Mutex);
        ++m_Dropped;
    }
    pic->Release();
    return 0x6000;
}

int RecordingPicSink::PicClear()
{
    QMutexLocker lock(&m_Mutex);
    for (VideoPic* p : m_ShowList)
        p->Release();
    m_ShowList.clear();
    return 0x6000;
}

int RecordingPicSink::PicDropLast()
{
    QMutexLocker lock(&m_Mutex);
    if (m_ShowList.isEmpty())
        return 0x6000;
    m_ShowList.takeLast()->Release();
    return 0x6000;
}

QList<RecordingPicSink::Shown> RecordingPicSink::ShownPictures()
{
    QMutexLocker lock(&m_Mutex);
    return m_Shown;
}

int RecordingPicSink::ShownCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_Shown.size();
}

int RecordingPicSink::DroppedCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_Dropped;
}
