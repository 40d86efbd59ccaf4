#pragma once
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Collects the repaint requests of all video views and repaints every requesting
// renderer page once per 20 ms tick, so paints stay bounded however fast pictures
// arrive. One instance exists from start-up (Instance()). Register, Unregister and the
// tick run on the GUI thread; m_Mutex guards the pending set only. A page deleted
// while pending is skipped at the tick: the set holds guarded pointers.
class VideoOutController : public QObject
{
    Q_OBJECT
public:
    static constexpr int INTERVAL_MS = 20;

    explicit VideoOutController(QObject* parent = nullptr);
    ~VideoOutController() override;

    static VideoOutController* Instance();

    // Asks for one repaint of the page at the next tick; starts the timer when idle.
    void Register(QWidget* page);
    // Takes the page out of the pending set; stops the timer when nothing is left.
    void Unregister(QWidget* page);
    bool IsPending(QWidget* page);
    bool IsActive() const { return m_Timer.isActive(); }

public slots:
    void SlotUpdateView();

private:
    QMutex m_Mutex;
    QTimer m_Timer;
    QHash<QWidget*, QPointer<QWidget>> m_Pending;
};
