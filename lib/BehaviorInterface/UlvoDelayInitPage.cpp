/*
 * Runs the stored function on the first show event only.
 */
#include "lib/BehaviorInterface/UlvoDelayInitPage.h"

#include "main/misc/Debug/DebugLogger.h"

UlvoDelayInitPage::UlvoDelayInitPage(QWidget* parent) : QWidget(parent) {}

void UlvoDelayInitPage::SetInitFunc(std::function<void()> func)
{
    m_initFunc = std::move(func);
}

void UlvoDelayInitPage::SetInitParam(const Json::Value& param)
{
    m_initParam = param;
}

Json::Value UlvoDelayInitPage::GetInitParam() const
{
    return m_initParam;
}

void UlvoDelayInitPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blInitialized)
        return;
    // Set before the call, so a show event raised inside the function cannot start it again. A
    // first show without a function counts too: one set later never runs.
    m_blInitialized = true;
    if (m_initFunc)
        m_initFunc();
    else
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Delay-init page shown without an init function");
}
