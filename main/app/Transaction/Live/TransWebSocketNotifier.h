#pragma once
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>

class TransOsdMsgWidget;
class TransWebSocketHandler;

// (server id, device id); ordered by server id, then device id.
using TransDeviceKey = QPair<int, int>;

// The registry of the POS text channels: one socket per device key, opened when the
// first overlay of the device registers and closed (code 1000) when the last one leaves;
// every message of the device reaches all its overlays. One per process, created on first
// use; GUI thread only (the creation is guarded).
class TransWebSocketNotifier : public QObject
{
    Q_OBJECT
public:
    static TransWebSocketNotifier* Instance();
    ~TransWebSocketNotifier() override;

    void RegisterPosDevice(TransOsdMsgWidget* overlay);
    void UnregisterPosDevice(TransOsdMsgWidget* overlay);

    // The open channel of a device, or null.
    TransWebSocketHandler* GetHandler(const TransDeviceKey& key) const;
    int GetListenerCount(const TransDeviceKey& key) const;
    int GetChannelCount() const { return m_entries.size(); }

private:
    TransWebSocketNotifier() = default;

    struct Entry
    {
        TransWebSocketHandler* handler = nullptr;
        QSet<TransOsdMsgWidget*> overlays;
    };
    QMap<TransDeviceKey, Entry> m_entries;
};
