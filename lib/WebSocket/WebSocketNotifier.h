#pragma once
#include "lib/Json/JsonValue.h"

#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QObject>

#include <deque>
#include <functional>

class QTimer;
class WebSocketHandler;
class WebSocketFallbackHandler;

// The one way the server's push notices reach the program. The login calls
// Connect after a successful login and Disconnect at logout; subscribers connect
// to SigWebsocketUpdate and pick the kinds they handle. Notices come over the
// WebSocket while it is up and through long polling once it is gone; subscribers
// cannot tell which. GUI thread only (Instance excepted).
class WebSocketNotifier : public QObject
{
    Q_OBJECT
public:
    static WebSocketNotifier* Instance();

    void Connect();
    void Disconnect();

    // Dispatches every notice of one push message, in ascending byte order of the names.
    void DispatchMessage(const Json::Value& root);
    // Dispatches the notices of a long-polling list: objects in array order, the
    // members of each in ascending byte order. A long list is handed over a slice of
    // kLongPollingSliceMs at a time, the event loop turning between slices, so that a reply
    // of thousands of notices never holds the GUI thread; what a list leaves for later goes
    // before the next list's, and Disconnect drops it.
    void DispatchLongPollingData(Json::Value list);
    static constexpr int kLongPollingSliceMs = 10;
    // Objects of long-polling lists still to be dispatched.
    int PendingLongPollingObjects() const { return int(m_longPollingQueue.size()); }

    static WEBSOCKET_MSG_CMD ToMsgCmd(const QString& name);

    // Called with every notice just before it is broadcast (the desktop's
    // intercom call panels); may be left empty.
    using NoticeHook = std::function<void(WEBSOCKET_MSG_CMD, const Json::Value&)>;
    void SetNoticeHook(NoticeHook hook);
    bool HasNoticeHook() const { return bool(Hook); }

signals:
    void SigWebsocketUpdate(WEBSOCKET_MSG_CMD CmdType, const Json::Value& jsonData);

public slots:
    void SlotActivateFallback();

private:
    WebSocketNotifier();
    void DispatchObject(const Json::Value& object);
    void DispatchNotice(const QString& name, const Json::Value& data);
    void DispatchLongPollingSlice();

    WebSocketHandler* Handler = nullptr;
    WebSocketFallbackHandler* Fallback = nullptr;
    NoticeHook Hook;
    std::deque<Json::Value> m_longPollingQueue;
    QTimer* m_longPollingTimer = nullptr; // the next slice, once the loop has turned
};
