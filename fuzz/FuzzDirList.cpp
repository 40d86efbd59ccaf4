// Feeds arbitrary bytes, read as JSON, to the folder readers of the server folder
// dialogs: the shared folder and sub-folder list replies and the create-folder reply.
// Nothing may throw or crash whatever the server sends.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/DirData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    for (const char* key : {"shares", "files"}) {
        for (const DirData& dir : ReadDirList(reply, key))
            (void)dir.strPath.size();
    }
    bool hasFolders = false;
    (void)ReadCreatedFolders(reply, &hasFolders);
    if (reply.isObject() && reply.isMember("data")) {
        (void)ReadDirList(reply["data"], "files");
        (void)ReadCreatedFolders(reply["data"], &hasFolders);
    }
    return 0;
}
