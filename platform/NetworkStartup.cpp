#include "platform/NetworkStartup.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<bool> failForTest{false};
}

namespace NetworkStartup {

bool Start()
{
    // An environment switch lets a test make a whole client process fail here.
    return !failForTest.load() && qEnvironmentVariableIsEmpty("ULVO_TEST_FAIL_NETWORK_STARTUP");
}

void Stop()
{
}

void SetFailForTest(bool fail)
{
    failForTest.store(fail);
}

}
