/*
 * Turns mouse events into signals, and takes or gives up the control right as the child panel
 * opens and closes. The idle cursor is applied in OnGainControl, so SetIdleCursor alone does not
 * change the pointer.
 */
#include "gui/OsdPanel/UlvoOsdDefaultProcessor.h"
#include <QEvent>

UlvoOsdDefaultProcessor::UlvoOsdDefaultProcessor(UlvoOsdPanel* owner)
    : UlvoOsdProcessorBase(owner, QStringLiteral("Default"))
{
    SetPriority(PRIORITY);
}

void UlvoOsdDefaultProcessor::HandleEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        emit SigShowOsdBtnPanel();
    else if (event->type() == QEvent::MouseButtonRelease)
        emit SigHideChildBtnPanel();
}

void UlvoOsdDefaultProcessor::SlotSetChildBtnPanelVisible(bool blVisible)
{
    if (blVisible)
        TakeControlRight(true);
    else
        LoseControlRight();
}

void UlvoOsdDefaultProcessor::OnGainControl()
{
    SetCursor(m_nIdleCursor);
}
