#include "platform/ProcessMemory.h"

#include <cstdio>
#include <unistd.h>

namespace ProcessMemory {

qint64 GetWorkingSetSize()
{
    // statm: total program size, then resident pages.
    FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return -1;
    long long totalPages = 0;
    long long residentPages = 0;
    const int fields = std::fscanf(statm, "%lld %lld", &totalPages, &residentPages);
    std::fclose(statm);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (fields != 2 || residentPages < 0 || pageSize <= 0)
        return -1;
    return static_cast<qint64>(residentPages) * pageSize;
}

} // namespace ProcessMemory
