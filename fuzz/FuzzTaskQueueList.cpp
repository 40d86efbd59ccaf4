// Feeds arbitrary bytes, read as JSON, to the Messages column as the data of a task-queue
// List reply: messages, event tasks and the server's flags of any kind and size must give
// panels or nothing, never a throw or a crash. Each reply replaces the previous one, so
// the removal of earlier panels is exercised too.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextKeyTable.h"
#include "main/desktop/TaskQueue/TaskQueue.h"

#include <QApplication>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_taskqueue_list";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* created = new QApplication(argc, argv);
        InitTextKeyTable();
        return created;
    }();
    (void)app;
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    const Json::Value listData = reply.isObject() && reply.isMember("data") ? reply["data"] : reply;
    TaskQueue::Instance()->SlotCheckUpdateDone(JsonValuePtr::create(listData), JsonValuePtr::create());
    return 0;
}
