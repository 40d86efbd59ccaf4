#pragma once
#include "gui/Window/Host/UlvoDesktopHost.h"

#include <QObject>

// A receiver's connection to the desktop's event relay, kept as a member of the receiver.
// The relay passes on every event of the application, also those that the widget base
// sends while it deletes its children, after the receiver's own part is gone; Qt would end
// the connection only after that. The member ends it when it is destroyed, inside the
// receiver's destructor. GUI thread only.
class UlvoRelayConnection
{
public:
    UlvoRelayConnection() = default;
    UlvoRelayConnection(const UlvoRelayConnection&) = delete;
    UlvoRelayConnection& operator=(const UlvoRelayConnection&) = delete;
    ~UlvoRelayConnection() { Disconnect(); }

    // Connects the registered host's relay (nothing without a host) to the receiver's slot,
    // in place of an earlier connection.
    template <typename Receiver, typename Slot>
    void Connect(Receiver* receiver, Slot slot)
    {
        Disconnect();
        if (UlvoAppEventRelay* relay = GetHostEventRelay())
            m_connection = QObject::connect(relay, &UlvoAppEventRelay::SigQEvent, receiver, slot, Qt::DirectConnection);
    }
    void Disconnect()
    {
        QObject::disconnect(m_connection);
        m_connection = QMetaObject::Connection();
    }
    bool IsConnected() const { return bool(m_connection); }

private:
    QMetaObject::Connection m_connection;
};
