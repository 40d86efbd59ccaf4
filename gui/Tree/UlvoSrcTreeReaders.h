#pragma once
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMap>
#include <QString>
#include <vector>

class QTreeWidgetItem;

// What the tree's filter, order and look-ups read of a collected source (and of its
// children), taken from its item once when it is collected: reading them from the items
// again at each filter pass or sort costs the GUI thread a second on a site of 100,000
// cameras. Plain values: made on any thread.
struct SrcRecord
{
    QTreeWidgetItem* item = nullptr; // the collected source (owned by its list)
    UlvoSrcKey key;
    int type = 0;
    int hbId = 0;
    int id = 0;
    quint32 rank = 0;
    QString name;
    QString foldedName;
    std::vector<SrcRecord> children;
};
SrcRecord MakeSrcRecord(QTreeWidgetItem* item);

// Plain readers that turn the source tree's replies into items (with their children:
// fisheye views, I/O ports, mount and task cameras). The caller owns what they make.
// Loops end at the end of the reply's arrays, whatever "total" claims.
struct SrcItemList
{
    QList<QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> inactive; // cameras that are never shown
    bool needsRemoteFisheye = false;  // a remote fisheye camera wants the extra settings
    QString missingKey;               // the member a reply lacked ("" when complete)
    std::vector<SrcRecord> records;   // of items, in their order (see MakeRecords)
    void Clear();                     // deletes every item
    void MakeRecords();
    // Hands every item to a pool thread to be deleted there and empties the list: deleting
    // the items of a site of 100,000 cameras holds the thread for a quarter of a second.
    void ClearOnPoolThread();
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
