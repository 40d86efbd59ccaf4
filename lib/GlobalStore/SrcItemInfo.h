#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

#include <vector>

// One I/O port of a camera or an I/O module, with its camera pairing.
struct IOPortInfo
{
    int idx = -1;
    bool keepSetting = false;
    QString name;
    int currentState = -1;
    int normalState = -1;
    int ioType = 0;
    bool triggerState = false;
    bool enablePairing = false;
    int pairedCamId = 0;
};

// The ports of a device's "io_list", in order, with their pairing from "io_port_pairing".
QList<IOPortInfo> ReadIOPortList(const Json::Value& device);

// The most ports one I/O module has, and the most modules a site holds (10,000 on the
// largest), with room to spare: a reply past either is refused on the network thread, never
// read.
constexpr int kMaxIOModulePorts = 256;
constexpr int kMaxIOModules = 20000;
struct ReplyReading;
struct ReplyListBound;
// The reader of an I/O module list reply ("modules", each with its "io_list"): refuses
// one past the bounds above, so the window says the load failed.
void RefuseOversizedIOModuleReply(ReplyReading& reading);
// The same bounds for the lists of an I/O module list reply ("data" "modules", each with its
// "io_list"), so that a reply past them is ended while it arrives, before it is parsed.
std::vector<ReplyListBound> IOModuleListBounds();

// One device: a camera, an I/O module or a camera listed in a group or a recording mount.
// Named by its id on the logged-in server or by (ownerHbId, idOnRecServer); the two ids
// are equal for devices of the logged-in server (owner 0). The aux fields and portIdx are
// for lists that other windows build of their own.
struct SrcItemInfo
{
    explicit SrcItemInfo(const QString& name = QString()) : name(name) {}

    bool Equals(const SrcItemInfo& other) const;
    // "<ownerHbId>_<id>".
    QString GetKey() const;

    int id = -1;
    int idOnRecServer = -1;
    int ownerHbId = -1;
    int aux1 = 0;
    int aux2 = 0;
    int port = 0;
    int camMountType = 0;
    bool auxFlag = false;
    int aux3 = 0;
    QString name;
    QString auxText;
    QString folder;
    QString host;
    QString vendor;
    QString model;
    QString firmware;
    QString channelId;
    bool deleted = false;
    int camStatus = -1;
    QString fisheyeParam;
    Json::Value feRegionList;
    int stmFisheyeType = 0;
    QList<IOPortInfo> ioPorts;
    bool enableCallingNotify = false;
    int callingNotifyAdoSrcId = 0;
    int callingNotifyDuration = 0;
    int privilege = 3;
    int deviceType = 1;
    int portIdx = -1;
};

// The readers take one element of a reply array; mistyped members take their defaults.
void FillCameraItem(SrcItemInfo& item, const Json::Value& camera);
void FillIOModuleItem(SrcItemInfo& item, const Json::Value& module);
void FillMountItem(SrcItemInfo& item, const Json::Value& member);
