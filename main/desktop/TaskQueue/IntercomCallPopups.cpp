#include "main/desktop/TaskQueue/IntercomCallPopups.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/misc/Debug/DebugLogger.h"

#include <iterator>

IntercomCallPopups::IntercomCallPopups(QObject* parent)
    : QObject(parent), m_run(new UlvoCoalescedRun(this, kFoldMs, [this] { OpenWaiting(); }))
{
    m_run->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);
}

void IntercomCallPopups::DropClosed()
{
    for (auto it = m_shown.begin(); it != m_shown.end();)
        it = it.value() ? std::next(it) : m_shown.erase(it);
}

int IntercomCallPopups::ShownCount() const
{
    int shown = 0;
    for (const QPointer<IntercomAnimatedPanel>& panel : m_shown)
        shown += panel ? 1 : 0;
    return shown;
}

void IntercomCallPopups::TakeCalls(const QList<QPair<int, int>>& cams)
{
    if (cams.isEmpty())
        return;
    DropClosed();
    bool added = false;
    const int leftOutBefore = m_leftOut;
    for (const QPair<int, int>& cam : cams) {
        // Ringing again while its pop-up is up or its call waits: nothing new to show.
        if (m_shown.contains(cam) || m_waitingSet.contains(cam))
            continue;
        // The store is not looked up here: a storm of calls costs a lookup per call shown.
        if (m_shown.size() >= kMaxShown || m_waiting.size() >= kMaxWaiting) {
            ++m_leftOut;
            continue;
        }
        m_waiting.append(cam);
        m_waitingSet.insert(cam);
        added = true;
    }
    // A call left out is logged by the next run.
    if (added || m_leftOut > leftOutBefore)
        m_run->Request();
}

void IntercomCallPopups::OpenWaiting()
{
    DropClosed();
    const QList<QPair<int, int>> waiting = m_waiting;
    m_waiting.clear();
    m_waitingSet.clear();
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    for (const QPair<int, int>& cam : waiting) {
        if (m_shown.size() >= kMaxShown) {
            ++m_leftOut;
            continue;
        }
        const SrcItemInfo camera = sources->GetCamByRecServerId(cam.first, cam.second);
        if (camera.id < 0 || !camera.enableCallingNotify)
            continue;
        m_shown.insert(cam,
                       new IntercomAnimatedPanel(cam.first, cam.second,
                                                 GetTextByKey(QStringLiteral("tq_notification_doorbell_calling_msg")),
                                                 camera.callingNotifyDuration * 1000));
        ++m_opened;
    }
    if (m_leftOut > m_leftOutLogged) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_NOTICE,
                 "%d door-bell calls not shown: at most %d call pop-ups are up at once", m_leftOut - m_leftOutLogged,
                 kMaxShown);
        m_leftOutLogged = m_leftOut;
    }
}
