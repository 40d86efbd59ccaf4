#include "lib/Tools/AppSignaler.h"

#include "lib/Tools/UlvoCreationLock.h"

namespace {
std::atomic<AppSignaler*> g_signaler{nullptr};
QMutex g_signalerMutex;
} // namespace

AppSignaler* AppSignaler::Instance()
{
    return GetOrCreateUnderLock(g_signaler, g_signalerMutex, [] { return new AppSignaler; });
}
