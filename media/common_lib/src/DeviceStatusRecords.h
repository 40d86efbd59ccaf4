#pragma once
#include <QMetaType>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QVector>

// A device on a server, as the status subscription names it. Identity (equality, hash)
// is HbId, ItemId and ViewType; DIPortIdx rides along with alert signals uncompared.
// ViewType: 0 camera, 2 door, 3 I/O module, 4 POS device.
struct DeviceIdentifier
{
    int HbId = 0;
    int ItemId = 0;
    int ViewType = 0;
    int DIPortIdx = -1;

    DeviceIdentifier() = default;
    DeviceIdentifier(int hbId, int itemId, int viewType, int diPortIdx = -1)
        : HbId(hbId), ItemId(itemId), ViewType(viewType), DIPortIdx(diPortIdx)
    {
    }
    bool operator==(const DeviceIdentifier& other) const
    {
        return HbId == other.HbId && ItemId == other.ItemId && ViewType == other.ViewType;
    }
    bool operator!=(const DeviceIdentifier& other) const { return !(*this == other); }
    // By server, then kind, then id.
    bool operator<(const DeviceIdentifier& other) const;
};
uint qHash(const DeviceIdentifier& key, uint seed = 0);

// One detection region of a camera analytics application.
struct AcapDetectInfo
{
    bool blDetected = false;
    int AppIdx = -1;
    int ShowAreaFlag = 0;
    QVector<QPointF> Points;

    bool operator==(const AcapDetectInfo& other) const;
    bool operator!=(const AcapDetectInfo& other) const { return !(*this == other); }
};
using AcapDetectInfoVecType = QVector<AcapDetectInfo>;

// Every "appIdx=..&showAreaFlag=..&x=..,y=..&.." group of the text, in order.
AcapDetectInfoVecType ParseAcapDetectInfo(const QString& text);
// The number after the first "AppTrigger=": bit n set while application n has
// triggered; 0 without one.
int ParseAcapAppTrigger(const QString& text);
// Back to the values of a new record.
void Reset(AcapDetectInfo& info);

// The last known state of a camera; Status -1 until something was received.
struct CamStatusInfo
{
    int Status = -1;
    int Volume = 50;
    bool blMuted = false;
    int AlertType = 0;
    int TriggeredEvt = 0;
    int DetectTypes = 0;
    AcapDetectInfoVecType AcapDetInfoVec;
};

struct IOModuleStatusInfo
{
    int Status = 0;
    int AlertType = 0;
};

struct PosStatusInfo
{
    int Status = 0;
    int AlertType = 0;
};

// Registers the records for queued signals; called at start-up, repeatable.
void RegisterDeviceStatusMetaTypes();

Q_DECLARE_METATYPE(DeviceIdentifier)
Q_DECLARE_METATYPE(QSet<DeviceIdentifier>)
Q_DECLARE_METATYPE(AcapDetectInfo)
Q_DECLARE_METATYPE(AcapDetectInfoVecType)
