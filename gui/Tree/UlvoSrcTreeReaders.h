#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMap>
#include <QString>

class QTreeWidgetItem;

// Plain readers that turn the source tree's replies into items (with their children:
// fisheye views, I/O ports, mount and task cameras). The caller owns what they make.
// Loops end at the end of the reply's arrays, whatever "total" claims.
struct SrcItemList
{
    QList<QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> inactive; // cameras that are never shown
    bool needsRemoteFisheye = false;  // a remote fisheye camera wants the extra settings
    QString missingKey;               // the member a reply lacked ("" when complete)
    void Clear();                     // deletes every item
};

// mode: the tree's purpose (1 to 6); fisheye views in modes 3, 4 and 6, ports in mode 1.
void ReadCameraList(const Json::Value& data, int mode, SrcItemList* out);
// Gives the cameras in items their remote fisheye views ("feRegion": server id -> records).
void ApplyRemoteFisheye(const Json::Value& data, const QList<QTreeWidgetItem*>& items);
void ReadCamGroupList(const Json::Value& data, SrcItemList* out);
void ReadEmapList(const Json::Value& data, SrcItemList* out);
void ReadMountList(const Json::Value& data, SrcItemList* out);
void ReadDoorList(const Json::Value& data, SrcItemList* out);
void ReadIOModuleList(const Json::Value& data, int mode, SrcItemList* out);
void ReadPosList(const Json::Value& data, SrcItemList* out);
// All archive tasks by task id, each with its cameras.
void ReadArchiveTasks(const QMap<int, Json::Value>& tasks, SrcItemList* out);
// The cameras of one archive task.
void ReadArchiveTaskCameras(const Json::Value& task, int archId, SrcItemList* out);

// One I/O port of a record's "io_list" with the pairing of its index.
struct IOPortRecord
{
    int index = -1;
    int type = 0;
    QString name;
    int camId = 0;
};
QList<IOPortRecord> ParseIOPortList(const Json::Value& record);
