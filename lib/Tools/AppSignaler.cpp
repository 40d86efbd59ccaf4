#include "lib/Tools/AppSignaler.h"

#include "lib/Tools/Hooks/UlvoCreationLock.h"

namespace {
std::atomic<AppSignaler*> g_signaler{nullptr};
QMutex g_signalerMutex;
} // namespace

AppSignaler::AppSignaler()
{
    // Receivers on other threads get these queued.
    qRegisterMetaType<SLW_CMD>("SLW_CMD");
    RegisterJsonMetaTypes();
}

AppSignaler* AppSignaler::Instance()
{
    return GetOrCreateUnderLock(g_signaler, g_signalerMutex, [] { return new AppSignaler; });
}
