#pragma once
#include "media/common_lib/src/PicCtrlIF.h"
#include <QMutex>
#include <QWaitCondition>

// Stands between a pipeline's video output and the player's picture control, so that a
// pipeline may outlive the control it drew into. The output calls the gate from its
// decoder and output threads; the agent's thread changes the target with SetTarget,
// which returns once no call reaches the old target any more and no picture it lent is
// still being filled. Without target every call fails and nothing is drawn. m_Mutex
// guards the target, the count of calls under way and the count of lent pictures; the
// calls themselves run outside it, side by side as they would without the gate.
class PicCtrlGate : public PicCtrlIF
{
public:
    ~PicCtrlGate() override;
    void SetTarget(PicCtrlIF* target);
    PicCtrlIF* GetTarget();

    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX, double ratioY,
                int64_t timeMs) override;
    int PicUnlock() override;
    int PicDisplay(bool show) override;
    int PicClear() override;
    int PicDropLast() override;

private:
    // The target for one call, counted as under way; null when there is none (or, for a
    // new lock, while the target is being changed).
    PicCtrlIF* Enter(bool lock);
    // The call has ended; lentChange counts a picture lent (+1) or given back (-1).
    void Leave(int lentChange);
    // One call of the target other than a lock; fails without target.
    template <typename Call>
    int Forward(int lentChange, Call call);

    QMutex m_Mutex;
    QWaitCondition m_Idle;
    PicCtrlIF* m_pTarget = nullptr;
    int m_Calls = 0;
    int m_Lent = 0;
    bool m_Changing = false;
};
