#pragma once
#include "gui/OsdPanel/UlvoOsdFeatureBase.h"
#include <QObject>

class QEvent;
class UlvoOsdPanel;
struct sMediaInfo;

// One kind of pointer action on a tile's picture. The overlay routes input to the
// processor that holds its control right; a processor asks for the right (optionally
// locked against processors of lower or equal priority) and gives it back. Owned by
// the overlay (its QObject parent). GUI thread.
class UlvoOsdProcessorBase : public QObject, public UlvoOsdFeatureBase
{
    Q_OBJECT
public:
    UlvoOsdProcessorBase(UlvoOsdPanel* owner, const QString& name);

    virtual void HandleEvent(QEvent* event) = 0;
    // The PTZ processor copies the camera's PTZ settings when it is listed; the other
    // processors do not read them.
    virtual void SetPtzSettings(const sMediaInfo& info) { Q_UNUSED(info) }
    // A press whose release will not come here ends now: what it started on the camera is
    // stopped and what it still had pending is dropped.
    virtual void EndGesture() {}

    bool TakeControlRight(bool lock);
    void LoseControlRight();
    // Called by the overlay's election.
    void SetControl(bool control);
    void SetCursor(int cursorIndex);

    void SetPriority(int priority) { m_nPriority = priority; }
    int GetPriority() const { return m_nPriority; }
    bool HasControl() const { return m_blControl; }
    bool IsLocked() const { return m_blLocked; }

signals:
    void SigShowOsdBtnPanel();
    void SigHideOsdBtnPanel();

protected:
    virtual void OnGainControl() = 0;
    virtual void OnLoseControl() = 0;
    UlvoOsdPanel* Owner() const { return m_pOwner; }

private:
    UlvoOsdPanel* m_pOwner;
    bool m_blControl = false;
    bool m_blLocked = false;
    int m_nPriority = 1;
};
