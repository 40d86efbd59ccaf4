/*
 * Guards the recordings and the two positions with one mutex, locked separately in each accessor,
 * and hands records out as copies. Values fetched by two calls may therefore come from different
 * lists. Positions pass through Valid() before they are stored, so each is -1 or a real entry and
 * the getters need only test the sign. The view, camera, times and event runs lie outside the
 * lock.
 */
#include "main/app/SmartSearch/SmartSearchViewController.h"

#include "lib/Tools/UlvoAppCursor.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

DayRecordingList SmartSearchViewController::GetRecordings() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Recordings;
}

int SmartSearchViewController::GetRecordingCount() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Recordings.size();
}

void SmartSearchViewController::SetRecordings(const DayRecordingList& recordings, int current, int next)
{
    QMutexLocker lock(&m_Mutex);
    // The list goes in first, because Valid() measures against the stored one: with 3 recordings,
    // position 2 stays 2 and 3 becomes -1. Valid() takes no lock itself; its callers must hold the
    // mutex, which is not recursive.
    m_Recordings = recordings;
    m_nCurrent = Valid(current);
    m_nNext = Valid(next);
}

void SmartSearchViewController::ClearRecordings()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_Recordings.clear();
        m_nCurrent = -1;
        m_nNext = -1;
    }
    // Outside the locked scope, as the mutex does not cover the event runs.
    m_Availability.clear();
}

int SmartSearchViewController::GetCurrentIndex() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nCurrent;
}

int SmartSearchViewController::GetNextIndex() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nNext;
}

void SmartSearchViewController::SetCurrentIndex(int index, int next)
{
    QMutexLocker lock(&m_Mutex);
    m_nCurrent = Valid(index);
    m_nNext = Valid(next);
}

DayRecording SmartSearchViewController::CurrentRecording() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nCurrent >= 0 ? m_Recordings.at(m_nCurrent) : DayRecording();
}

DayRecording SmartSearchViewController::NextRecording() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nNext >= 0 ? m_Recordings.at(m_nNext) : DayRecording();
}

DayRecording SmartSearchViewController::RecordingAt(int index) const
{
    QMutexLocker lock(&m_Mutex);
    return Valid(index) >= 0 ? m_Recordings.at(index) : DayRecording();
}

void SmartSearchViewController::ResetView()
{
    if (!m_pView)
        return;
    m_pView->setCursor(GetAppCursor(0));
    m_pView->ClearOsdPanel();
    // The view has no player before SetPlayer() or once it has been detached.
    if (CMediaPlayer* player = m_pView->GetPlayer())
        player->SetZoomLevel(1);
    m_pView->SetMediaInfo(MediaInfo());
}

void SmartSearchViewController::SlotShowInfo(bool blShow)
{
    m_blShowInfo = blShow;
    if (m_pView)
        m_pView->SetShowInfo(blShow);
}
