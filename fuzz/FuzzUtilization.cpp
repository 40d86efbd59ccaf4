// Applies each input as the server's utilisation reply to a set of last values. A reply
// that cannot be read must leave them as they were. No input may crash, throw or hang.
#include "lib/Json/UlvoJson.h"
#include "main/desktop/TaskBar/ResourceUsageWorker.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value reply;
    if (!Json::Reader().parse(text, reply, false))
        return 0;
    ResourceUsageInfo info;
    info.cpuLoad = 11;
    info.memoryUsage = 22;
    info.uploadRate = 33;
    info.downloadRate = 44;
    const ResourceUsageInfo before = info;
    if (!ApplyUtilization(reply, info)) {
        if (info.cpuLoad != before.cpuLoad || info.memoryUsage != before.memoryUsage ||
            info.uploadRate != before.uploadRate || info.downloadRate != before.downloadRate)
            std::abort();
    }
    return info.cpuLoad == -12345 ? 1 : 0;
}
