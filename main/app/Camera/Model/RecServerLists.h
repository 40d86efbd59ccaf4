#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMap>
#include <QObject>
#include <QStringList>

// The share folders of a recording server that can hold recordings (ListRecShare), for
// the pages that place recordings. The newest SetHbId wins: a request still under way is
// aborted. Owned by its Qt parent; GUI thread.
class ShareFolderInfo : public QObject
{
    Q_OBJECT
public:
    explicit ShareFolderInfo(QObject* parent);

    void SetHbId(int hbId);
    void RequestShareFolder();
    void RequestShareFolderCallback(bool success, const Json::Value& data);

    // "name (Volume n)" for a folder on a local volume, "name (Remote folder)" for a mount.
    QStringList GetShareDisplayList() const;
    QStringList GetSharePathList() const;
    // The folder's quota truncated toward zero; 0 for a bad index or no floating-point quota.
    int GetQuota(int index) const;
    int GetHbId() const { return hbId; }

signals:
    void SigRefresh();

private:
    int FolderCount() const;

    int hbId = 0;
    int reqId = 0;
    Json::Value shareJson;
};

// The I/O modules of a recording server with the ports that can serve as a camera's
// external digital input (io_type 3). Modules are keyed by their id on the recording
// server when one is named, else by their id. A newer request replaces one under way, so
// only the newest server's modules are shown. Owned by its Qt parent; GUI thread.
class IOModuleCap : public QObject
{
    Q_OBJECT
public:
    explicit IOModuleCap(QObject* parent);

    void SetHbId(int hbId);
    void RequestEnum(int hbId);
    void EnumCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    QMap<int, QString> GetModuleNames() const { return moduleNames; }
    // An unknown key gives an empty list (and an empty entry for it).
    QStringList GetPortNames(int moduleKey);
    bool HasModule() const { return !moduleNames.isEmpty(); }

signals:
    void SigRefreshed();

private:
    int reqId = 0;
    QMap<int, QString> moduleNames;
    QMap<int, QStringList> modulePorts;
};
