#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class UlvoCoalescedRun;

// A window's reload on what the server announces: it follows the push kinds the window names,
// lets each notice through the window's reader, and joins the reloads they call for in one
// UlvoCoalescedRun, so a burst of a thousand pushes costs a handful of loads. Other signals
// that announce changes (the task queue's, a store's) ask through the same run with Follow.
// A child of its window: the subscriptions and a reload still due die with it, so a closed
// window is never reloaded. GUI thread only.
class UlvoPushReload : public QObject
{
    Q_OBJECT
public:
    // Reads one notice of a followed kind and says whether it calls for a reload; it may act
    // on the notice itself first (rows that change at once). Empty: every notice does.
    using Reader = std::function<bool(const Json::Value& data)>;

    // busy: true while the owner's previous load is under way (may be empty).
    UlvoPushReload(QObject* owner, int windowMs, std::function<void()> reload, std::function<bool()> busy = {});
    ~UlvoPushReload() override;

    // See UlvoCoalescedRun::SetRunsAtOnce; the push windows take UlvoCoalescedRun::kPushRunsAtOnce.
    UlvoPushReload* SetRunsAtOnce(int runs);
    // Follows the notices of one kind; a kind followed twice keeps its first reader.
    UlvoPushReload* FollowPush(WEBSOCKET_MSG_CMD kind, Reader reader = {});
    // Stops following every push kind (a window put aside); FollowPush takes them up again.
    void StopFollowingPushes();
    // Follows any other signal that announces a change: each emission asks for a reload.
    template <typename Sender, typename Signal>
    UlvoPushReload* Follow(const Sender* sender, Signal signal)
    {
        if (sender)
            connect(sender, signal, this, [this] { Request(); });
        return this;
    }

    // Asks for a reload as a push would (a change the window learnt of by itself).
    void Request();
    // Forgets a reload asked for and not yet made.
    void Cancel();
    bool IsPending() const;
    // Reloads made so far.
    int Runs() const;

private:
    void OnPush(WEBSOCKET_MSG_CMD kind, const Json::Value& data);

    UlvoCoalescedRun* m_run;
    std::vector<std::pair<WEBSOCKET_MSG_CMD, Reader>> m_kinds;
    bool m_subscribed = false;
};
