#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QMetaType>
#include <QRect>
#include <QString>

// The item of a tile, or the e-map item under a point. Two records are equal when item
// type, server id and item id are; the other fields take no part.
struct ViewItemInfo
{
    int ItemType = 0; // 0 camera, 1 e-map, 2 door, 3 sequence, 4 I/O module, 5 POS device
    int ItemId = -1;
    int UniqueId = -1; // the e-map item's unique id; not filled by a live tile
    int HbId = -1;
    int CamId = -1;
    int ItemStatus = -1;
    int EmapItemStatus = 0;
    int PosStatus = 0;
    QString Name;
    QRect Rect;
    int VideoType = 0;
    int Reserved = 0;
    bool HasVideoType = false;
    int DetectTypes = -1; // -1: none given; for an e-map item its port index
    int DeviceType = 1;

    bool operator==(const ViewItemInfo& other) const
    {
        return ItemType == other.ItemType && HbId == other.HbId && ItemId == other.ItemId;
    }
    bool operator!=(const ViewItemInfo& other) const { return !(*this == other); }
    // {server id, item id, view type of the item type, detect bits}.
    DeviceIdentifier GetDeviceIdentifier() const;
};
Q_DECLARE_METATYPE(ViewItemInfo)
