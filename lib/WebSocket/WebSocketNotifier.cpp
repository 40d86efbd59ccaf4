#include "lib/WebSocket/WebSocketNotifier.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebSocket/WebSocketFallbackHandler.h"
#include "lib/WebSocket/WebSocketHandler.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace {
std::atomic<WebSocketNotifier*> g_notifier{nullptr};
QMutex g_notifierMutex;

std::vector<std::string> SortedNames(const Json::Value& object)
{
    std::vector<std::string> names = object.getMemberNames();
    std::sort(names.begin(), names.end());
    return names;
}
}

WebSocketNotifier* WebSocketNotifier::Instance()
{
    return GetOrCreateUnderLock(g_notifier, g_notifierMutex, [] { return new WebSocketNotifier; });
}

WebSocketNotifier::WebSocketNotifier()
{
    RegisterNetworkMetaTypes();
    qRegisterMetaType<WEBSOCKET_MSG_CMD>("WEBSOCKET_MSG_CMD");
    // A child, so that it moves to the GUI thread with the notifier.
    m_longPollingTimer = new QTimer(this);
    m_longPollingTimer->setSingleShot(true);
    m_longPollingTimer->setInterval(0);
    connect(m_longPollingTimer, &QTimer::timeout, this, &WebSocketNotifier::DispatchLongPollingSlice);
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

void WebSocketNotifier::Connect()
{
    if (!Handler) {
        Handler = new WebSocketHandler(this);
        connect(Handler, &WebSocketHandler::SigDisconnected, this, &WebSocketNotifier::SlotActivateFallback);
    }
    Handler->Open();
}

void WebSocketNotifier::Disconnect()
{
    // The fallback is stopped after the socket is closed, so that one started by
    // the closing itself is stopped as well.
    if (Handler)
        Handler->Close();
    if (Fallback)
        Fallback->Stop();
    // Notices of the ended session are not handed to the next one.
    m_longPollingQueue.clear();
    m_longPollingTimer->stop();
}

void WebSocketNotifier::SlotActivateFallback()
{
    if (!Fallback)
        Fallback = new WebSocketFallbackHandler(this);
    Fallback->Start();
}

ULVO_REGISTER_HOOK("WebSocketNotifier::SetNoticeHook", [] { return WebSocketNotifier::Instance()->HasNoticeHook(); });

void WebSocketNotifier::SetNoticeHook(NoticeHook hook)
{
    Hook = std::move(hook);
}

void WebSocketNotifier::DispatchMessage(const Json::Value& root)
{
    if (root.type() != Json::objectValue) {
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Push message is not an object, dropped.");
        return;
    }
    DispatchObject(root);
}

void WebSocketNotifier::DispatchLongPollingData(Json::Value list)
{
    if (list.type() == Json::nullValue)
        return;
    if (list.type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Long polling data is not an array, dropped.");
        return;
    }
    // Moved, not copied: a reply's thousands of notices are handed over as they came.
    for (Json::Value& element : list) {
        if (element.type() == Json::objectValue)
            m_longPollingQueue.push_back(std::move(element));
        else
            ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG, "Long polling entry is not an object, skipped.");
    }
    // A list of a few is handed over at once; the slice of a list left for later is the
    // first of this one too.
    if (!m_longPollingTimer->isActive())
        DispatchLongPollingSlice();
}

void WebSocketNotifier::DispatchLongPollingSlice()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_longPollingQueue.empty()) {
        const Json::Value object = std::move(m_longPollingQueue.front());
        m_longPollingQueue.pop_front();
        DispatchObject(object);
        if (!m_longPollingQueue.empty() && slice.elapsed() >= kLongPollingSliceMs) {
            m_longPollingTimer->start();
            return;
        }
    }
}

void WebSocketNotifier::DispatchObject(const Json::Value& object)
{
    for (const std::string& name : SortedNames(object)) {
        DispatchNotice(QString::fromStdString(name), object[name]);
    }
}

void WebSocketNotifier::DispatchNotice(const QString& name, const Json::Value& data)
{
    const WEBSOCKET_MSG_CMD cmd = ToMsgCmd(name);
    // Push data is outside input: a subscriber that fails to convert it loses
    // that notice, not the rest of the message or the event loop.
    JsonTryConvert(DebugLogger::WEB_SOCKET, "push notice", [&] {
        if (Hook)
            Hook(cmd, data);
        emit SigWebsocketUpdate(cmd, data);
    });
}
