#include "platform/NetworkStartup.h"
#include "platform/UdtStartup.h"

#include <QtGlobal>

#include <atomic>
#include <cerrno>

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
    // UDT is started on first use (a hole-punched tunnel); at exit it is cleaned up here.
    UdtStartup::Stop();
}

void SetFailForTest(bool fail)
{
    failForTest.store(fail);
}

int LastError()
{
    return errno;
}

}
