#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/common_lib/src/Emap/EmapItemInfo.h"
#include <QImage>

class CMediaPlayer;
class QObject;

// What the e-map player needs of the tile that paints its map. The tile lives on the
// GUI thread: the player reaches the slots through queued calls on HostObject(), and
// ClearEmap must be safe from any thread (the tile's image view locks its own data).
class EmapViewHost
{
public:
    // The tile as a QObject: the context of queued calls, so none runs after it is gone.
    virtual QObject* HostObject() = 0;
    // The tile takes the player as the player of its cell.
    virtual void SetPlayer(CMediaPlayer* player) = 0;
    // Forgets the painted map and its items.
    virtual void ClearEmap() = 0;
    virtual void SlotLoadEmapData(QImage image, EmapItemInfoList items, bool hideItemName, bool smallIcon) = 0;
    virtual void SlotShowWaitIcon(bool show) = 0;
    // Repaints with the devices' current status.
    virtual void UpdateEmap() = 0;
    // Relays an alert change of a map device to the tile's item painting.
    virtual void EmitUpdateItemAlert(DeviceIdentifier item, int alertType, int detectTypes) = 0;

protected:
    ~EmapViewHost() = default;
};
