#pragma once
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// One item of an e-map: a device icon (camera, I/O port, door, I/O module, POS device)
// or a link to another map, at a position in the map's 470 x 360 space. Plain value;
// the tile's image view writes the marks and the painted rectangles.
struct EmapItemInfo
{
    int id = 0;
    int uniqueId = 0;
    int type = 0;       // 0 camera, 1 e-map link, 2 door, 3 I/O module, 4 POS device
    int deviceType = 0; // 8 fisheye camera, 128 intercom camera
    QString name;
    QString host;
    int port = 0;
    int hbId = 0;
    int x = 0;
    int y = 0;
    int iconCenterX = 0;
    int iconCenterY = 0;
    bool blSelected = false;
    bool blAlert = false;
    bool blAnalytics = false;
    int txtPos = 0;
    int direction = 0;
    QRect iconRect;
    QRect textRect;
    int videoType = 0;
    int reserved = 0;
    bool blHasVideoType = false;
    int portIdx = -1;
    int camId = 0;
};
using EmapItemInfoList = QList<EmapItemInfo>;
Q_DECLARE_METATYPE(EmapItemInfoList)

// Where the items of a map live: the map's own server (from the player's stream
// record) and a look-up of other recording servers' addresses.
struct EmapItemSource
{
    int ownerHbId = 0;
    QString host;
    int port = 0;
    // Host and port of recording server hbId; unset leaves them empty and 0.
    std::function<void(int hbId, QString* host, int* port)> serverAddress;
};

// One "item" element of a map's Load reply. Members of another kind read as their
// defaults; the reply is outside input, so nothing here throws.
EmapItemInfo ParseEmapItem(const Json::Value& item, const EmapItemSource& source);

// The map of a Load reply ("emap"[0]).
struct EmapLoadResult
{
    bool hideItemName = false;
    bool smallItemSize = false;
    EmapItemInfoList items;
    QString imageFormat;   // upper-case suffix of "filename"
    std::string imageData; // base64 text of the picture
};

// Reads "emap"[0] of a Load reply. "itemTotal" items are read; an index past the end
// of "item" gives an item of defaults. A total above kMaxEmapItems is cut there (and
// logged), so a wrong count cannot exhaust memory.
constexpr int kMaxEmapItems = 4096;
EmapLoadResult ParseEmapLoadReply(const Json::Value& reply, const EmapItemSource& source);

// Registers EmapItemInfoList for queued calls; repeatable.
void RegisterEmapMetaTypes();
