#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QThreadPool>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__GLIBC__)
namespace {
constexpr int kOwnMappingFromBytes = 1024 * 1024;

// glibc takes its allocator settings from a variable of their own or from GLIBC_TUNABLES;
// either one is the user's choice and stands (variable may be null: a setting with no variable
// of its own). Returns whether it set the value.
bool SetUnlessGiven(const char* variable, const char* tunable, int parameter, int value)
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if ((variable && std::getenv(variable)) || (tunables && std::strstr(tunables, tunable)))
        return false;
    mallopt(parameter, value);
    return true;
}
} // namespace
#endif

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

bool KeepLargeBlocksOutOfTheArenas()
{
#if defined(__GLIBC__)
    return SetUnlessGiven("MALLOC_MMAP_THRESHOLD_", "glibc.malloc.mmap_threshold=", M_MMAP_THRESHOLD,
                          kOwnMappingFromBytes);
#else
    return false;
#endif
}

bool FreeSmallBlocksAsTheyGo()
{
#if defined(__GLIBC__)
    return SetUnlessGiven(nullptr, "glibc.malloc.mxfast=", M_MXFAST, 0);
#else
    return false;
#endif
}
