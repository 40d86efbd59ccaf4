#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>

class IntercomAnimatedPanel;
class UlvoCoalescedRun;

// The door-bell call pop-ups of the desktop, one per ringing camera (server id, camera id)
// whose calling notice is on. The calls of a burst of pushes are folded: the first few open
// their pop-ups at once, the others wait for one run a quarter second later. Pop-ups lie on
// the same spot, so at most kMaxShown are up at once; a call that finds them all up (or that
// finds kMaxWaiting calls already waiting for the next run) is logged and shows nothing, and
// so asks no snapshot and plays no sound. A camera that rings again while its pop-up is up
// keeps that one pop-up. GUI thread only; owned by the task-queue window.
class IntercomCallPopups : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxShown = 4;
    static constexpr int kMaxWaiting = 16;
    static constexpr int kFoldMs = 250;

    explicit IntercomCallPopups(QObject* parent);

    // The calls of one push, in its order.
    void TakeCalls(const QList<QPair<int, int>>& cams);
    // The pop-ups up now.
    int ShownCount() const;
    // The pop-ups opened so far, and the calls left out for want of room.
    int OpenedCount() const { return m_opened; }
    int LeftOutCount() const { return m_leftOut; }

private:
    void OpenWaiting();
    void DropClosed();

    QHash<QPair<int, int>, QPointer<IntercomAnimatedPanel>> m_shown;
    QList<QPair<int, int>> m_waiting;
    QSet<QPair<int, int>> m_waitingSet;
    UlvoCoalescedRun* m_run;
    int m_opened = 0;
    int m_leftOut = 0;
    int m_leftOutLogged = 0;
};
