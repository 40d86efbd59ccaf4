/*
 * Merges repaint requests in a hash keyed by page, so a page registered several times before a
 * tick is updated once. The first request starts the timer; the tick takes the whole set, stops
 * the timer and updates the pages that still exist.
 */
#include "media/common_lib/src/VideoOutController.h"
#include "lib/Tools/UlvoVideoUpdateTrace.h"
#include <QWidget>

namespace {
// Built during static initialisation, on the thread that later runs the GUI.
VideoOutController g_Controller;
} // namespace

VideoOutController::VideoOutController(QObject* parent) : QObject(parent)
{
    m_Timer.setInterval(INTERVAL_MS);
    connect(&m_Timer, &QTimer::timeout, this, &VideoOutController::SlotUpdateView);
}

VideoOutController::~VideoOutController() = default;

VideoOutController* VideoOutController::Instance()
{
    return &g_Controller;
}

void VideoOutController::Register(QWidget* page)
{
    if (!page)
        return;
    QMutexLocker lock(&m_Mutex);
    m_Pending.insert(page, QPointer<QWidget>(page));
    if (!m_Timer.isActive())
        QMetaObject::invokeMethod(&m_Timer, [this] { m_Timer.start(); });
}

void VideoOutController::Unregister(QWidget* page)
{
    QMutexLocker lock(&m_Mutex);
    m_Pending.remove(page);
    if (m_Pending.isEmpty())
        QMetaObject::invokeMethod(&m_Timer, [this] { m_Timer.stop(); });
}

bool VideoOutController::IsPending(QWidget* page)
{
    QMutexLocker lock(&m_Mutex);
    return m_Pending.contains(page);
}

void VideoOutController::SlotUpdateView()
{
    QHash<QWidget*, QPointer<QWidget>> pages;
    {
        QMutexLocker lock(&m_Mutex);
        // The set is swapped out under the lock and the pages are updated after it is released, so
        // a Register during the updates neither blocks nor gets lost: it goes into the new set for
        // a later tick.
        pages.swap(m_Pending);
        QMetaObject::invokeMethod(&m_Timer, [this] { m_Timer.stop(); });
    }
    for (const QPointer<QWidget>& page : qAsConst(pages)) {
        if (!page)
            continue;
        UlvoVideoUpdateTrace::Set();
        page->update();
    }
}
