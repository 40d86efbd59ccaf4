/*
 * Samples each shown picture into a record that other threads can read as a copy, under one mutex.
 */
#include "RecordingPicSink.h"
#include "media/common_lib/src/VideoPic.h"

void RecordingPicSink::OnShown(VideoPic* pic)
{
    Shown s;
    s.time = pic->m_TimeStamp;
    s.size = QSize(pic->m_Width, pic->m_Height);
    const QImage* img = pic->GetQImage();
    // At width 64 the samples are x 16 and 48, either side of MakeClip's edge at 32.
    s.left = img->pixel(pic->m_Width / 4, pic->m_Height / 2);
    s.right = img->pixel(pic->m_Width * 3 / 4, pic->m_Height / 2);
    QMutexLocker lock(&m_RecordMutex);
    m_Record.append(s);
}

QList<RecordingPicSink::Shown> RecordingPicSink::ShownPictures()
{
    QMutexLocker lock(&m_RecordMutex);
    return m_Record;
}

int RecordingPicSink::ShownCount()
{
    QMutexLocker lock(&m_RecordMutex);
    return m_Record.size();
}
