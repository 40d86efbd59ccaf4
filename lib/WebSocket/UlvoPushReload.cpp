/*
 * Turns notices of chosen push kinds into requests on a single m_run, which makes the actual
 * reloads. FollowPush fills m_kinds and connects to the notifier once; OnPush then matches a
 * notice against that list and lets the reader decide. Request bypasses both list and reader.
 */
#include "lib/WebSocket/UlvoPushReload.h"

#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/WebSocket/WebSocketNotifier.h"

UlvoPushReload::UlvoPushReload(QObject* owner, int windowMs, std::function<void()> reload, std::function<bool()> busy)
    : QObject(owner), m_run(new UlvoCoalescedRun(this, windowMs, std::move(reload), std::move(busy)))
{
}

UlvoPushReload::~UlvoPushReload() = default;

UlvoPushReload* UlvoPushReload::SetRunsAtOnce(int runs)
{
    m_run->SetRunsAtOnce(runs);
    return this;
}

UlvoPushReload* UlvoPushReload::FollowPush(WEBSOCKET_MSG_CMD kind, Reader reader)
{
    for (const auto& followed : m_kinds)
        if (followed.first == kind)
            return this;
    m_kinds.emplace_back(kind, std::move(reader));
    // One subscription for every kind: the notifier's signal reaches each window once a notice.
    if (!m_subscribed) {
        m_subscribed = true;
        connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this, &UlvoPushReload::OnPush);
    }
    return this;
}

void UlvoPushReload::StopFollowingPushes()
{
    // Only pushes end here: a reload already requested is left to m_run, and signals connected
    // through Follow keep asking.
    m_kinds.clear();
    if (m_subscribed)
        disconnect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
                   &UlvoPushReload::OnPush);
    // Lets the next FollowPush connect again; left true, kinds would be listed but no notice would
    // arrive.
    m_subscribed = false;
}

void UlvoPushReload::OnPush(WEBSOCKET_MSG_CMD kind, const Json::Value& data)
{
    for (const auto& followed : m_kinds) {
        if (followed.first != kind)
            continue;
        // Calling an empty std::function throws, so emptiness is tested first.
        if (!followed.second || followed.second(data))
            m_run->Request();
        return;
    }
}

void UlvoPushReload::Request()
{
    m_run->Request();
}

void UlvoPushReload::Cancel()
{
    m_run->Cancel();
}

bool UlvoPushReload::IsPending() const
{
    return m_run->IsPending();
}

int UlvoPushReload::Runs() const
{
    return m_run->Runs();
}
