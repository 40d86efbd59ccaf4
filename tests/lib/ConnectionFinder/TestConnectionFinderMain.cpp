// One executable for connection finding; each test class covers one part of it.
#include "platform/UdtStartup.h"
#include "lib/HolePunching/HolePunchingMgr.h"

#include <QCoreApplication>

int RunConnCandidateTests(int argc, char** argv);
int RunAutoConnectTests(int argc, char** argv);
int RunConnectionFinderTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UdtStartup::Start();
    int failed = 0;
    failed += RunConnCandidateTests(argc, argv);
    failed += RunAutoConnectTests(argc, argv);
    failed += RunConnectionFinderTests(argc, argv);
    HolePunchingMgr::Shutdown();
    UdtStartup::Stop();
    return failed == 0 ? 0 : 1;
}
