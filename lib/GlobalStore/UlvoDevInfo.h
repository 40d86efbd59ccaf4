#pragma once
#include "lib/Json/JsonValue.h"

#include <QMetaType>
#include <QString>

// One device as pickers carry it in item data: a camera of the logged-in server, of a
// recording server or of a recording mount, with its fisheye regions. A value type; it
// travels in QVariant as "UlvoDevInfo".
struct UlvoDevInfo
{
    // The camera's own id, as the logged-in server lists it, and its id on the recording
    // server that holds it (the same for a camera of the logged-in server or of a mount).
    int camId = 0;
    int camIdOnRecServer = 0;
    int ownerHbId = 0;
    int mountId = 0;
    QString name;
    int camStatus = 1;
    // Array of {"name", "type", "regions": [{"type", "posX", "posY", "zoom"}]}.
    Json::Value feRegionList;
    int stmFisheyeType = 0;
    // 8 fisheye camera, 128 intercom, anything else a camera.
    int deviceType = 1;
};

Q_DECLARE_METATYPE(UlvoDevInfo)
