#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/GlobalStore/TransactionOsd/TransOsdMsgInfo.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"

#include "lib/Network/UlvoReplyListCounter.h"

#include <QList>
#include <QString>

#include <vector>

// The most POS devices the store holds, loaded or pushed: the bound of every list that grows
// with a site, above the largest site the client serves (100,000 cameras and as many POS
// devices, and some more) with room. The bound stops a hostile reply or push storm, not a
// site of the product's size.
constexpr int kMaxPosDevices = int(kSiteListBound);
// The lists of a POS device list reply ("data" "data") that may hold more rows than a reply's
// list holds by default, with their bounds.
std::vector<ReplyListBound> PosDeviceListBounds();

// How a POS device is attached.
struct PosConnection
{
    int connector = 0;
    int baudrate = 9600;
    int databits = 8;
    int flowControl = 0;
    int parityCheck = 0;
    int stopBits = 1;
    int port = 0;
    QString host;
    QString hostExtra;
};

void ReadPosConnection(PosConnection& connection, const Json::Value& device);

// One point-of-sale device. Two records are the same device when their ids are equal.
struct PosDeviceInfo
{
    bool pairedCamEnable = false;
    int pairedCamId = 0;
    int pairedCamHbId = 0;
    int hbId = 0;
    int id = 0;
    int idOnRecServer = 0;
    int pairedCamStream = 1;
    QString name;
    QString notifySchedule;
    QString encoding = QStringLiteral("UTF-8");
    int status = 3;
    int transSource = 0;
    bool enable = false;
    int alertEvent = 0;
    PosConnection connection;
    TransParsingRule parsingRule;
    TransOsdMsgInfo osdInfo;

    bool operator==(const PosDeviceInfo& other) const { return id == other.id; }
};

void FillPosDevice(PosDeviceInfo& device, const Json::Value& object);
// The same record, its parsing rule taken out of object rather than copied: for a reply that
// is read once and then let go.
void TakePosDevice(PosDeviceInfo& device, Json::Value& object);
// The devices of one reply as the store keeps them: one per id (the later of two wins),
// ascending by server id, then by id. Any thread: the network thread does this for a long reply.
QList<PosDeviceInfo> SortedUniquePosDevices(QList<PosDeviceInfo> devices);
// What a merge of devices into the sorted list cost: the list's devices it looked at, the
// places it moved a device's pointer into, and its walks of the whole list.
struct PosMergeCost
{
    qint64 devicesRead = 0;
    qint64 slotsMoved = 0;
    int passes = 0;
};
// Where a merge or a removal moved the list's devices, so that what follows the list (the
// indexes of its look-ups) follows it without reading it: the places devices left (ascending,
// of the list before they left), then the places devices came to (ascending, of the list as it
// ends); and the places of the devices replaced where they stood (ascending, of the list as it
// ends).
struct PosListChanges
{
    std::vector<int> removed;
    std::vector<int> inserted;
    std::vector<int> replaced;
};
// Devices merged into the sorted list itself, one per id (the later of two): each one replaces
// the device of its id where it stands, or moves to its place, so that a push into a big site
// copies no other device. A merge looks at a few devices for each one merged, whatever the
// list's length; what it cost is added to cost, and where the devices went to changes, when
// given.
void MergePosDevicesInPlace(QList<PosDeviceInfo>& devices, const QList<PosDeviceInfo>& incoming,
                            PosMergeCost* cost = nullptr, PosListChanges* changes = nullptr);
// The devices of the ids taken out of the sorted list, whatever server holds them: each is
// looked for by a search under each server the list holds, and the list's pointers close up
// over them without a device being read, so that a removal looks at a few devices for each id,
// whatever the list's length. The devices taken out; what it cost is added to cost, and the
// places they left to changes' removed, when given.
int RemovePosDevicesInPlace(QList<PosDeviceInfo>& devices, const std::vector<int>& ids, PosMergeCost* cost = nullptr,
                            PosListChanges* changes = nullptr);
// The place of the device (hbId, id) in a list sorted as the store keeps it, or -1: a search
// of a few steps.
int FindPosDevice(const QList<PosDeviceInfo>& devices, int hbId, int id);
