#include "platform/UdtStartup.h"

#include "platform/UdtLibrary.h"

#include <mutex>

namespace {
std::mutex startMutex;
bool attempted = false;
bool started = false;
}

namespace UdtStartup {

bool Start()
{
    std::lock_guard<std::mutex> lock(startMutex);
    if (!attempted) {
        attempted = true;
        started = UdtApi::startup() == 0;
    }
    return started;
}

void Stop()
{
    std::lock_guard<std::mutex> lock(startMutex);
    if (started)
        UdtApi::cleanup();
    started = false;
}

}
