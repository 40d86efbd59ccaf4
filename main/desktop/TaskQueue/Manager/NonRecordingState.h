#pragma once
#include <QMutex>

// Whether the server keeps cameras from recording, and how many: written by the
// task-queue poll on the GUI thread, read from any thread. The main window owns
// one and hands it to TaskQueueMgr::SetNonRecordingState. The mutex guards both values.
class NonRecordingState
{
public:
    bool IsNonRecMode() const;
    int GetCamNonRecCnt() const;
    // Stores the values; true when either of them changed.
    bool Apply(bool nonRecMode, int camNonRecCnt);

private:
    mutable QMutex m_mutex;
    bool m_nonRecMode = false;
    int m_camNonRecCnt = 0;
};
