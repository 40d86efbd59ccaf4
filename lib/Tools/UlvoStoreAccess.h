#pragma once
#include "lib/Json/JsonValue.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

// What the widget library reads of the session's server state (time zone, server list,
// source list, archive tasks, layouts, privileges), as one narrow interface. The stores
// install their implementation once at start-up (SetStoreAccess), so the widgets never
// link the stores; tests install one fed from fixtures. Until one is installed, the
// defaults below answer as a session without any server data would: no servers, no
// sources, the client's own clock and zone. GUI thread only.
class UlvoStoreAccess : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The display zone's current date and time (the server's clock as the client knows it).
    virtual QDateTime GetServerNow() const;
    // The display zone's offset from UTC at `when`, in minutes east; addClockOffset adds the
    // client-server clock difference when client time is in use.
    virtual int GetUtcOffsetMinutes(const QDateTime& when, bool addClockOffset) const;
    // Seconds since 1970 of the date-time read as a wall time of the display zone.
    virtual qint64 ToTimestampInZone(const QDateTime& wallTime) const;

    // The logged-in server is the central-management host.
    virtual bool IsCmsHost() const;
    // Ids of the stored recording servers in the store's order; onlyEnabled keeps enabled
    // servers, a slaveMode other than -1 only servers of that slave mode.
    virtual std::vector<int> GetServerIds(bool onlyEnabled, int slaveMode) const;
    // The stored name of a recording server; empty when unknown. Id 0 is the local host.
    virtual QString GetServerName(int id) const;
    // True when the server's stored status is 0 or 14; false for an unknown id.
    virtual bool IsServerOnline(int id) const;

    // The name of the camera group with that id in the global source list (empty when
    // absent); group ids are their own numbering, apart from camera ids.
    virtual QString GetCamGroupName(int id) const;
    // The source record of a recording server as the source list builds it (id 0: the local
    // server), carried in a QVariant; invalid when there is none. *name gets its name.
    virtual QVariant GetServerSrcInfo(int hbId, QString* name) const;

    // The archive tasks by task id: "name", "enabled", "status" and "cameras" (an object of
    // camera records by camera id: "newName", "id", "deviceType").
    virtual QMap<int, Json::Value> GetArchiveTasks() const;
    virtual Json::Value GetArchiveTask(int id) const;

    // A copy of the JSON the layout store keeps under the key (0: the layout records).
    virtual Json::Value GetLayout(int key) const;

    // True when bit `bit` of the user's "inaAdvancedPriv" mask is clear.
    virtual bool HasAdvancedPriv(int bit) const;
    // The logged-in user is an administrator.
    virtual bool IsAdminUser() const;

signals:
    // Cameras, I/O modules and POS devices reloaded.
    void SigDeviceLoaded();
    // Camera groups and recording mounts reloaded.
    void SigGrpMntListLoaded();
    // A layout list fetch has been stored.
    void SigLoadLayoutFinished();
};

// The installed access; never null (the defaults until the stores install theirs). The
// caller keeps ownership of what it installs; null restores the defaults.
void SetStoreAccess(UlvoStoreAccess* access);
UlvoStoreAccess* GetStoreAccess();
