// Feeds arbitrary bytes, read as JSON, to every reader of the source tree's replies (and
// the remote fisheye settings): whatever the server sends, the readers make items from
// what exists and never crash.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Tree/UlvoSrcTreeReaders.h"

#include <QTreeWidgetItem>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    SrcItemList list;
    for (int mode = 1; mode <= 6; ++mode)
        ReadCameraList(reply, mode, &list);
    ApplyRemoteFisheye(reply, list.items);
    ReadCamGroupList(reply, &list);
    ReadEmapList(reply, &list);
    ReadMountList(reply, &list);
    ReadDoorList(reply, &list);
    ReadIOModuleList(reply, 1, &list);
    ReadPosList(reply, &list);
    ReadArchiveTaskCameras(reply, 1, &list);
    QMap<int, Json::Value> tasks;
    tasks.insert(1, reply);
    ReadArchiveTasks(tasks, &list);
    (void)ParseIOPortList(reply);
    list.Clear();
    return 0;
}
