#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"
#include "main/app/SmartSearch/Day/DayRecording.h"

#include <QMutex>
#include <QObject>

class SmartSearchView;

// What the smart search knows of its one tile: the camera searched (id -1: none), the
// day's recordings oldest first with the one playing and the one after it, the day's
// event runs, the time the search has reached and the time under the pointer.
//
// Current and next are list positions (-1: none) so that replacing the list never leaves
// one dangling. The seek thread reads the list and moves the positions while the GUI
// thread may reload the day, so both go through the mutex; the GUI thread only ever
// replaces the list and the positions together.
class SmartSearchViewController : public QObject
{
    Q_OBJECT
public:
    SmartSearchViewController() = default;

    void SetView(SmartSearchView* view) { m_pView = view; }
    SmartSearchView* GetView() const { return m_pView; }

    const SrcItemInfo& GetCameraInfo() const { return m_Camera; }
    void SetCameraInfo(const SrcItemInfo& camera) { m_Camera = camera; }
    int GetCameraId() const { return m_Camera.id; }

    qint64 GetCurrentTime() const { return m_CurrentTime; }
    void SetCurrentTime(qint64 time) { m_CurrentTime = time; }
    qint64 GetPointedTime() const { return m_PointedTime; }
    void SetPointedTime(qint64 time) { m_PointedTime = time; }
    bool IsShowInfo() const { return m_blShowInfo; }

    DayRecordingList GetRecordings() const;
    int GetRecordingCount() const;
    void SetRecordings(const DayRecordingList& recordings, int current = -1, int next = -1);
    const EventSlotRunList& GetAvailability() const { return m_Availability; }
    void SetAvailability(const EventSlotRunList& runs) { m_Availability = runs; }
    void ClearRecordings();

    int GetCurrentIndex() const;
    int GetNextIndex() const;
    // Points current at a position (next after it); -1 or out of range: none.
    void SetCurrentIndex(int index, int next);
    bool HasCurrentRecording() const { return GetCurrentIndex() >= 0; }
    // A copy of the recording played; a default record without one.
    DayRecording CurrentRecording() const;
    DayRecording NextRecording() const;
    DayRecording RecordingAt(int index) const;

    // Returns the tile to an empty one.
    void ResetView();

public slots:
    void SlotShowInfo(bool blShow);

private:
    int Valid(int index) const { return index >= 0 && index < m_Recordings.size() ? index : -1; }

    SmartSearchView* m_pView = nullptr;
    SrcItemInfo m_Camera;
    bool m_blShowInfo = false;
    qint64 m_CurrentTime = 0;
    qint64 m_PointedTime = 0;
    mutable QMutex m_Mutex;
    DayRecordingList m_Recordings;
    int m_nCurrent = -1;
    int m_nNext = -1;
    EventSlotRunList m_Availability;
};
