/*
 * Moves the control right between a processor and its overlay. A processor asks the overlay first
 * and sets its flags only after the grant; SetControl instead sets the right directly and leaves
 * the lock flag alone. Each change runs the gain or lose hook.
 */
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/Debug/DebugLogger.h"

UlvoOsdProcessorBase::UlvoOsdProcessorBase(UlvoOsdPanel* owner, const QString& name)
    : QObject(owner), UlvoOsdFeatureBase(name), m_pOwner(owner)
{
    connect(this, &UlvoOsdProcessorBase::SigShowOsdBtnPanel, owner, &UlvoOsdPanel::SigShowOsdBtnPanel);
    connect(this, &UlvoOsdProcessorBase::SigHideOsdBtnPanel, owner, &UlvoOsdPanel::SigHideOsdBtnPanel);
}

bool UlvoOsdProcessorBase::TakeControlRight(bool lock)
{
    if (!IsEnabled()) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_ERROR, "Controller %s is not enabled",
                 qUtf8Printable(GetName()));
        return false;
    }
    if (!m_pOwner->TakeControlRight(this))
        return false;
    m_blLocked = lock;
    m_blControl = true;
    OnGainControl();
    return true;
}

void UlvoOsdProcessorBase::LoseControlRight()
{
    // The hook runs before the flags are cleared and the overlay is told, so a stop it sends goes
    // out first.
    OnLoseControl();
    m_pOwner->LoseControlRight(this);
    m_blControl = false;
    m_blLocked = false;
}

void UlvoOsdProcessorBase::SetControl(bool control)
{
    m_blControl = control;
    if (control)
        OnGainControl();
    else
        OnLoseControl();
}

void UlvoOsdProcessorBase::SetCursor(int cursorIndex)
{
    m_pOwner->SetMouseCursor(cursorIndex);
}
