#pragma once
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

// One cell of a layout as the layout editor keeps it. The ids are those of the logged-in
// server (id) and of the item's own recording server (recId); door and POS cells also
// keep the paired camera as read (rawId, rawServerId). A value type.
struct ChnElement
{
    int id = 0;
    int recId = 0;
    int location = 0;
    int serverId = 0;
    int rawServerId = 0;
    int rawId = 0;
    int mountId = 0;
    int archId = 0;
    int regionId = 0;
    int regionType = 0;
    int deviceType = 0;
    QString mountName;
    QString regionName;
    // Copied along and saved as it is; the editor never fills it.
    QString resolution;
    QString name;
    QString serverName;
    // -1 unset, 0 camera, 1 e-map, 2 door, 3 camera group, 4 I/O module, 5 POS device, 6 layout.
    int itemType = -1;
    int status = 0;
    // The cameras of a camera-group cell (item type 3).
    QList<ChnElement> groupCams;
};

// One layout of the live view (editor kind 0), the timeline (1) or a video-wall decoder (2).
// Type 0 is a sequence of layouts, -2 a camera group (no channels), any other a grid;
// custom rectangles (grid units) replace the grid's own cells.
struct LayoutData
{
    int type = 4;
    QString name;
    QList<ChnElement> channels;
    QList<QRect> customRects;
    bool isDefault = false;
    bool isFixAspectRatio = false;
    int id = -1;
    int camGrpId = -1;
    int emapId = -1;
    int interval = 10;
    int privilege = 0;
};

// The vocabularies of the layouts; total functions. (The view type of an item type is the
// media library's ItemTypeToViewType, media/src/ChannelInfo.h.)
int SrcKindToItemType(int srcKind);
int ItemTypeToSrcKind(int itemType, int mountId, int archId);
int VdChnTypeToItemType(int vdChannelType);
int ItemTypeToVdChnType(int itemType);
int GetDefaultLayoutType(int editorKind);

// The source-list key of a cell: (kind, server, first, second, third) by its source kind.
UlvoSrcKey ChnElementToSrcKey(const ChnElement& element);

// Appends one rectangle per element of a Json array of [x, y, width, height] arrays.
void ParseCustomPosList(const Json::Value& list, QList<QRect>& rects);
// The ids in list order, in decimal, joined by the separator.
std::string JoinIds(const QList<int>& ids, const std::string& separator);

// What the readers look up in the stores; every member may be empty (nothing found).
struct LayoutLookups
{
    // Whether the camera group exists (id 0 always does).
    std::function<bool(int groupId)> hasGroup;
    std::function<QString(int mountId)> mountName;
    std::function<QString(int serverId)> serverName;
    // The camera's id on the logged-in server from its id on its recording server.
    std::function<int(int serverId, int idOnServer)> camIdByRecServerId;
};
// The lookups of the global stores.
LayoutLookups StoreLayoutLookups();

// A live-view or timeline layout list (the stores' Json array) as records; the timeline
// editor (kind 1) leaves out the live-view layouts shown in the timeline.
QList<LayoutData> ReadLiveLayoutList(const Json::Value& list, int editorKind, const LayoutLookups& lookups);
// The layouts of a video-wall decoder from the reply of its layout enumeration ("data").
QList<LayoutData> ReadDecoderLayoutList(const Json::Value& reply, const LayoutLookups& lookups);

// Whether two layouts of the stores differ in what the timeline shows.
bool IsLayoutJsonChanged(const Json::Value& a, const Json::Value& b);
