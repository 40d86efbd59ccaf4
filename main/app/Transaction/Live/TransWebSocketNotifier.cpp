/*
 * Keeps, per device key, a handler and the set of overlays listening to it; the set serves as the
 * reference count that decides when the handler goes. Messages run straight from handler to
 * overlay over Qt connections, without passing through this class.
 */
#include "main/app/Transaction/Live/TransWebSocketNotifier.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Live/TransWebSocketHandler.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutex>
#include <QMutexLocker>

TransWebSocketNotifier* TransWebSocketNotifier::Instance()
{
    static QAtomicPointer<TransWebSocketNotifier> instance;
    static QMutex mutex;
    if (!instance.loadAcquire()) {
        QMutexLocker lock(&mutex);
        // Checked again under the lock, since another thread may have created the instance while
        // this one waited.
        if (!instance.loadAcquire())
            instance.storeRelease(new TransWebSocketNotifier);
    }
    return instance.loadAcquire();
}

TransWebSocketNotifier::~TransWebSocketNotifier()
{
    for (Entry& entry : m_entries) {
        if (entry.handler)
            entry.handler->deleteLater();
    }
}

void TransWebSocketNotifier::RegisterPosDevice(TransOsdMsgWidget* overlay)
{
    if (!overlay)
        return;
    const TransDeviceKey key = overlay->GetDeviceKey();
    // Creates an entry with a null handler for a key not seen before.
    Entry& entry = m_entries[key];
    if (!entry.handler) {
        entry.handler = new TransWebSocketHandler(key.first, key.second);
        entry.handler->Connect();
    }
    // A second connect for the same overlay would deliver each message to it twice.
    if (entry.overlays.contains(overlay))
        return;
    entry.overlays.insert(overlay);
    connect(entry.handler, &TransWebSocketHandler::SigNewMsg, overlay, &TransOsdMsgWidget::SlotWebSocketUpdate);
}

void TransWebSocketNotifier::UnregisterPosDevice(TransOsdMsgWidget* overlay)
{
    if (!overlay)
        return;
    // Read from the overlay again, so its key must not change between registering and
    // unregistering, or its entry is not found.
    const TransDeviceKey key = overlay->GetDeviceKey();
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_ERROR,
                 "Unregister an unexisting transaction web socket handler [%d %d]", key.first, key.second);
        return;
    }
    it->overlays.remove(overlay);
    if (it->handler)
        disconnect(it->handler, &TransWebSocketHandler::SigNewMsg, overlay, &TransOsdMsgWidget::SlotWebSocketUpdate);
    if (!it->overlays.isEmpty())
        return;
    // Deferred because the last overlay may leave while the handler is still emitting a message.
    if (it->handler)
        it->handler->deleteLater();
    m_entries.erase(it);
}

TransWebSocketHandler* TransWebSocketNotifier::GetHandler(const TransDeviceKey& key) const
{
    const auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? nullptr : it->handler;
}

int TransWebSocketNotifier::GetListenerCount(const TransDeviceKey& key) const
{
    const auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? 0 : it->overlays.size();
}
