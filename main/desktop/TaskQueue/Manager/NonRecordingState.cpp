/*
 * Holds the two non-recording values behind one mutex, so that Apply compares and stores them as a
 * single step. Each getter locks separately, so an Apply may fall between two reads.
 */
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"

bool NonRecordingState::IsNonRecMode() const
{
    QMutexLocker locker(&m_mutex);
    return m_nonRecMode;
}

int NonRecordingState::GetCamNonRecCnt() const
{
    QMutexLocker locker(&m_mutex);
    return m_camNonRecCnt;
}

bool NonRecordingState::Apply(bool nonRecMode, int camNonRecCnt)
{
    QMutexLocker locker(&m_mutex);
    bool changed = false;
    if (nonRecMode != m_nonRecMode) {
        m_nonRecMode = nonRecMode;
        changed = true;
    }
    if (camNonRecCnt != m_camNonRecCnt) {
        m_camNonRecCnt = camNonRecCnt;
        changed = true;
    }
    return changed;
}
