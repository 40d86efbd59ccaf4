#include "platform/NetworkStartup.h"
#include "platform/UdtStartup.h"

#include <atomic>
#include <cerrno>

namespace {
std::atomic<bool> failForTest{false};
}

namespace NetworkStartup {

bool Start()
{
    return !failForTest.load();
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
