// The OSD panel's control right among its processors (who handles the pointer, in which
// order), the pointer events it filters for them and the cursor they set.
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdBar.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/OsdPanel/UlvoOsdAbsPosProcessor.h"
#include "gui/OsdPanel/UlvoOsdDefaultProcessor.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdDragMoveProcessor.h"
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include "gui/OsdPanel/UlvoOsdPtzProcessor.h"
#include "gui/OsdPanel/UlvoOsdZoomProcessor.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>

namespace {
// Decides which events on the mouse area eventFilter may pass to a processor. Enter and Leave
// count too, so a processor can react when the pointer comes onto the picture or goes off it.
bool IsPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}
} // namespace

// Asks for the control right for p and returns false if p is unknown, disabled or outranked. A
// processor has to be in the list before it can ask. The losing holder is told through
// SetControl(false), but p gets no SetControl(true) here, unlike the processor that
// LoseControlRight elects.
bool UlvoOsdPanel::TakeControlRight(UlvoOsdProcessorBase* p)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "TakeControl [%s] ==> ",
             p ? qUtf8Printable(p->GetName()) : "");
    bool result = true;
    if (!m_ProcessorList.contains(p)) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_INFO, "No this processor in the processor list");
        return false;
    }
    if (!p || !p->IsEnabled()) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_INFO, "The new processor is null [%d] or enabled [%d]",
                 p == nullptr, p && !p->IsEnabled());
        return false;
    }
    // The default processor becomes the holder without moving in the list, so the order of the
    // others stays as it was.
    if (p == m_pDefaultProcessor) {
        m_pCurrentProcessor = p;
    } else if (IsChildBtnPanelVisible()) {
        // The open child panel keeps the right; p is elected when the panel closes.
        InsertToProcessorList(0, p);
    } else if (m_pCurrentProcessor && m_pCurrentProcessor->IsLocked() &&
               m_pCurrentProcessor->GetPriority() >= p->GetPriority()) {
        // A locked holder gives way only to a higher priority: with the holder at 1, a p of
        // priority 1 is refused and one of 2 takes over. The refused p waits at index 1, right
        // behind the head, where a later LoseControlRight can bring it to the front.
        InsertToProcessorList(1, p);
        result = false;
    } else {
        if (m_pCurrentProcessor)
            m_pCurrentProcessor->SetControl(false);
        InsertToProcessorList(0, p);
        m_pCurrentProcessor = p;
    }
    DumpProcessorList();
    return result;
}

// Gives up p's right and elects the next holder from the head of the list. With fewer than two
// entries there is nobody to hand over to, and the holder stays unchanged.
void UlvoOsdPanel::LoseControlRight(UlvoOsdProcessorBase* p)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "LoseControl [%s] ==> ",
             p ? qUtf8Printable(p->GetName()) : "");
    if (!m_ProcessorList.contains(p)) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "No this processor in the processor list");
        return;
    }
    if (m_ProcessorList.size() >= 2) {
        if (p != m_pDefaultProcessor) {
            // Priority 0 goes behind everyone: [A, B, D] becomes [B, D, A] when A gives up. With
            // another priority A only changes places with the second, giving [B, A, D], so it is
            // next in line again.
            if (p->GetPriority() == 0)
                SetToProcessorListTail(p);
            else
                m_ProcessorList.swapItemsAt(0, 1);
        }
        UlvoOsdProcessorBase* head = m_ProcessorList.first();
        // Only the head is looked at. If it is disabled, the default processor takes over, even
        // when an enabled processor stands further back.
        m_pCurrentProcessor = head && head->IsEnabled() ? head : m_pDefaultProcessor;
        m_pCurrentProcessor->SetControl(true);
    }
    DumpProcessorList();
}

// Moves p to index, or adds it if it is not in the list yet. Removing it first keeps each
// processor in the list once, and index counts positions without p.
void UlvoOsdPanel::InsertToProcessorList(int index, UlvoOsdProcessorBase* p)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "Insert[%d] [%s]", index,
             p ? qUtf8Printable(p->GetName()) : "");
    m_ProcessorList.removeAll(p);
    // The size is read after the removal: for index 1 and a list that held only p, the list is now
    // empty and the bound makes it 0.
    m_ProcessorList.insert(qBound(0, index, int(m_ProcessorList.size())), p);
}

void UlvoOsdPanel::SetToProcessorListTail(UlvoOsdProcessorBase* p)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "Append [%s]", p ? qUtf8Printable(p->GetName()) : "");
    m_ProcessorList.removeAll(p);
    m_ProcessorList.append(p);
}

void UlvoOsdPanel::DumpProcessorList() const
{
    // Checked first, so the walk over the list costs nothing while this log level is off.
    if (!ULVO_LOG_ON(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2))
        return;
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "-------------------------");
    for (const UlvoOsdProcessorBase* p : m_ProcessorList) {
        if (p)
            ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "%s[E: %d][L:%d][C:%d]",
                     qUtf8Printable(p->GetName()), p->IsEnabled(), p->IsLocked(), p->HasControl());
        else
            ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "NULL");
    }
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "-------------------------");
}

void UlvoOsdPanel::SetMouseCursor(int cursorIndex)
{
    m_pMouseArea->setCursor(GetAppCursor(cursorIndex));
}

void UlvoOsdPanel::SendMouseMove()
{
    const QPoint local = m_pMouseArea->mapFromGlobal(QCursor::pos());
    QMouseEvent move(QEvent::MouseMove, local, QCursor::pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Delivered synchronously, so the event can live on the stack and has been handled when this
    // returns. It carries no button, so eventFilter treats it as a plain move for the current
    // holder and not as input for the drag processor.
    QApplication::sendEvent(m_pMouseArea, &move);
}

// Covers the processors in m_Processors, whose slots may be null, and the main bar's held buttons.
// The default processor is not in that array and gets no call.
void UlvoOsdPanel::EndGestures()
{
    for (UlvoOsdProcessorBase* processor : m_Processors) {
        if (processor)
            processor->EndGesture();
    }
    if (m_pBtnPanel)
        m_pBtnPanel->ReleaseHeldButtons();
}

// Routes pointer input to one processor per event. It returns false on every path, so the watched
// object still gets the event. The hide and deactivate check stands before the enabled check,
// because a gesture has to end even while the mouse area is disabled.
bool UlvoOsdPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A hidden picture or an inactive window gets no release of a button held on it.
    if (watched == m_pMouseArea && (type == QEvent::Hide || type == QEvent::WindowDeactivate))
        EndGestures();
    if (!m_pMouseArea->isEnabled())
        return false;
    const bool buttonEvent =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (buttonEvent && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The right button toggles absolute positioning, on release only, so a click switches
        // once. Its press and double click end here as well and reach no processor.
        if (!IsChildBtnPanelVisible() && type == QEvent::MouseButtonRelease)
            SetBtnChecked(BTN_ABS_POS, !IsBtnChecked(BTN_ABS_POS), false);
        return false;
    }
    if (watched != m_pMouseArea || !IsPointerEvent(type))
        return false;
    UlvoOsdProcessorBase* zoom = Processor(PROC_ZOOM);
    UlvoOsdProcessorBase* drag = Processor(PROC_DRAG_MOVE);
    UlvoOsdPlayer* player = GetPlayer();
    // The wheel goes to the zoom processor whoever holds the control right. With a child panel
    // open or zoom disabled, it falls through to the holder.
    if (type == QEvent::Wheel && !IsChildBtnPanelVisible() && zoom && zoom->IsEnabled()) {
        zoom->HandleEvent(event);
        return false;
    }
    // At zoom level 1 a press belongs to the drag processor; from level 2 on it goes to the
    // holder. Moves are not button events, so they go to the holder at either level.
    if (buttonEvent && player && player->GetDigitalZoomLevel() <= 1 && drag && drag->IsEnabled()) {
        drag->HandleEvent(event);
        return false;
    }
    if (m_pCurrentProcessor && m_pCurrentProcessor->IsEnabled())
        m_pCurrentProcessor->HandleEvent(event);
    return false;
}

void UlvoOsdPanel::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    emit SigShowOsdBtnPanel();
}

void UlvoOsdPanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // With auto-hide the main bar stays until the timer runs out, and leaving again restarts the
    // countdown. The transaction bar is hidden at once in both cases.
    if (m_blAutoHide)
        m_AutoHideTimer.start();
    else
        emit SigHideOsdBtnPanel();
    emit SigHideOsdTransBtnPanel();
}
