#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"

class UlvoTextEdit;

// Shows the request line with which a device or script on the network triggers one
// external event of a recording server (0: the logged-in server). It asks that server
// for its address first; the account and password stay as placeholders for the user.
// Deletes itself when closed.
class UlvoExtDevCmdWin : public UlvoWindow
{
    Q_OBJECT
public:
    UlvoExtDevCmdWin(int serverId, int eventId);

    UlvoTextEdit* GetCommandEdit() const { return m_pCommandEdit; }

    // The request line for a scheme, the server's address as it answered (IPv6 gets its
    // brackets; text that is no host name or address is left out), the port and the event.
    static QString MakeCommand(const QString& scheme, const QString& address, int port, int eventId);

private:
    void SendRequest();
    void NetworkBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    int m_nServerId;
    int m_nEventId;
    UlvoTextEdit* m_pCommandEdit = nullptr;
};
