#pragma once
#include <QPixmap>
#include <QString>

class QTreeWidgetItem;

// Tree item types of the source tree; a category header holds the items of its type.
enum SrcTreeItemType {
    SRC_TREE_HEADER = -1,
    SRC_TREE_CAMERA = 0,
    SRC_TREE_EMAP = 1,
    SRC_TREE_DOOR = 2,
    SRC_TREE_IOMODULE = 3,
    SRC_TREE_POS = 4,
    SRC_TREE_CAMGROUP = 5,
    SRC_TREE_MOUNT = 6,
    SRC_TREE_ARCHIVE = 7,
};

// Data columns of a source item (edit-role data of the item's further columns).
enum SrcItemColumn {
    SRC_COL_NAME = 0,
    SRC_COL_PARENT_NAME = 1,
    SRC_COL_POSITION = 2,
    SRC_COL_TYPE = 3,
    SRC_COL_HBID = 4,
    SRC_COL_HEADER_MARK = 5,
    SRC_COL_ID = 6,
    SRC_COL_ID_ON_SERVER = 7,
    SRC_COL_SUB_ID = 8,
    SRC_COL_ARCH_ID = 9,
    SRC_COL_DOOR_CAM_ID = 10,
    SRC_COL_DOOR_CAM_HBID = 11,
    SRC_COL_STATUS = 12,
    SRC_COL_POS_RAW_STATUS = 13,
    SRC_COL_DEVICE_TYPE = 14,
    SRC_COL_REGION_TYPE = 15,
    SRC_COL_TOOLTIP_ZONES = 16,
    SRC_COL_TOOLTIPS = 17,
    SRC_COL_CATEGORY = 18,
    SRC_COL_CAM_LIST = 19,
    SRC_COL_SORT_KEY = 20,
    SRC_COL_FISHEYE_STREAM = 21,
    SRC_COL_PORT_IDX = 22,
    SRC_COL_PORT_TYPE = 23,
    SRC_COL_IS_PORT = 24,
    SRC_COL_PAIRED_CAM = 25,
    SRC_COL_ARCH_ENABLED = 26,
    SRC_COL_ARCH_STATUS = 27,
    SRC_COL_COUNT
};

// The identity of one source across widgets and signals. Equal when all eight fields are.
class UlvoSrcKey
{
public:
    UlvoSrcKey(int itemType = -1, int hbId = -1, int itemId = -1, int subId = 0, int archId = 0);
    virtual ~UlvoSrcKey() = default;

    void SetIOPort(int portIdx, int portType);
    bool operator==(const UlvoSrcKey& other) const;
    bool operator!=(const UlvoSrcKey& other) const { return !(*this == other); }

    int ioPortIdx = -1;
    int ioPortType = 0;
    bool isIOPort = false;
    int itemType;
    int hbId;
    int itemId;
    int subId;
    int archId;
};

uint qHash(const UlvoSrcKey& key, uint seed = 0);

UlvoSrcKey GetItemKey(const QTreeWidgetItem* item);

// The wider list of source types used by other lists of the client.
enum SrcItemType {
    SRC_ITEM_CAMERA = 0,
    SRC_ITEM_CAMGROUP,
    SRC_ITEM_ALL_CAMERAS,
    SRC_ITEM_EMAP,
    SRC_ITEM_NONE4,
    SRC_ITEM_EMAP2,
    SRC_ITEM_NONE6,
    SRC_ITEM_IOMODULE,
    SRC_ITEM_ALL_IOMODULES,
    SRC_ITEM_SERVER,
    SRC_ITEM_ALL_SERVERS,
    SRC_ITEM_ACCESS_CTRL,
    SRC_ITEM_ALL_ACCESS_CTRLS,
    SRC_ITEM_POS,
    SRC_ITEM_ALL_POS
};
QPixmap GetSrcItemIcon(int type, int status, int deviceType, int posStatus);
QString GetSrcItemTypeText(int type, bool fisheye, int deviceType);

// The translated category name of a tree item type; "UNKNOWN_TYPE" for others.
QString GetCategoryName(int type, bool archiveCameras);
// The text id of a category name (-1 for others).
int GetCategoryTextId(int type, bool archiveCameras);
// Items of different types inside one parent sort by this rank.
int GetSortRank(int type);

QString GetTreeIconPath(const QString& name, const QString& state);
QString GetCameraIconPath(int status, int deviceType, bool hovered);
QString GetFisheyeIconPath(int status, int regionType, bool hovered);
QString GetDoorIconPath(int doorStatus);
QString GetIOModuleIconPath(int status);
QString GetIOPortIconPath(int status, int portType);
QString GetPosIconPath(int posStatus);

QString GetCamStatusText(int status);
QString GetFisheyeRegionTypeText(int regionType);
// The name a fisheye region is listed under in the camera trees: its own, or, for a region
// stored without one, the name of its dewarp type (a region of an unknown type reads as a
// plain region), so that no row under the camera is left without a text.
QString GetFisheyeRegionName(const QString& name, int regionType);
QString GetPosStatusSuffix(int posStatus);
// " (failed)" for a mapped door status 3, " (disabled)" for 7, else empty.
QString GetDoorStatusSuffix(int doorStatus);
// The type text of a camera by its device type (fisheye, intercom or camera).
QString GetCameraTypeText(int deviceType);
