#include "main/desktop/FreedMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QThreadPool>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr int kOwnMappingFromBytes = 1024 * 1024;
} // namespace

void ReleaseFreedMemory(const char* after)
{
#if defined(__GLIBC__)
    QThreadPool::globalInstance()->start([after] {
        // Keeps no padding at the top of the main heap: the next session grows it again
        // as it needs.
        const int released = malloc_trim(0);
        ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_INFO, "free memory after %s %s", after,
                 released ? "handed back to the system" : "was already handed back");
    });
#else
    (void)after;
#endif
}

void KeepLargeBlocksOutOfTheArenas()
{
#if defined(__GLIBC__)
    if (!std::getenv("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
#endif
}
