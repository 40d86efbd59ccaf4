#pragma once
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/StoreRequest.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <vector>

// The recording servers of the central-management group, loaded from the central
// server's "slavehb" list and kept by server id (ascending). Server id 0 is the
// logged-in server and never in the map; queries about it and about unknown ids
// answer from a fallback record with the login's address.
//
// GUI thread. The web-API address lookup runs on the network thread too: after every
// load and clear the list publishes an immutable snapshot of id -> host, port, HTTPS
// for it (see SetRecServerAddressLookup).
class UlvoServerList : public QObject
{
    Q_OBJECT
public:
    explicit UlvoServerList(QObject* parent = nullptr);
    ~UlvoServerList() override;

    // Empties the list and aborts the load under way; its reply is dropped.
    void Clear();
    bool IsLoading() const { return m_request.IsPending(); }

    void GetServer(int id, RecServerInfo& out) const;
    RecServerInfo GetServerWithFailover(int id) const;
    QList<RecServerInfo> GetServers(const RecServerFilter& filter) const;
    QList<RecServerInfo> GetServerList(int slaveMode) const;
    void GetServerIds(std::vector<int>& out, bool enabledOnly, int slaveMode) const;
    QList<RecServerInfo> GetSlaveModeServers() const;
    QString GetServerName(int id, bool unknownIfEmpty) const;
    int GetServerIdByName(const QString& name) const;
    void FindServerIdsByName(const QString& text, std::vector<int>& out, bool enabledOnly) const;
    bool IsServerEnabled(int id) const;
    bool IsServerOnline(int id) const;
    bool IsServerFailedOver(int id) const;
    bool HasServerWithAddress(int excludeId, const QString& ip, int port) const;
    int CountFailoverActive() const;
    int CountFailedOver() const;

    // The hardware model that GetServers leaves out unless withEmbeddedModel is set.
    static QString EmbeddedModelName();

    void LoadSlavehbListCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigServerLoadDone(bool blSuccess);

public slots:
    // Starts a load unless one is under way.
    void SlotLoadSlaveHB();

private:
    void PublishAddresses();

    QMap<int, RecServerInfo> m_servers;
    StoreRequest m_request;
};
