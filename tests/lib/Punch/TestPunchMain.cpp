// One executable for the tunnel library; each test class covers one part of it.
// "Class::function" arguments pick one class and pass it the function.
#include "platform/UdtStartup.h"

#include <QCoreApplication>

#include <cstring>
#include <string>
#include <vector>

int RunTunnelFrameTests(int argc, char** argv);
int RunEchoSiteTests(int argc, char** argv);
int RunPunchWorkerTests(int argc, char** argv);

namespace {
struct Suite
{
    const char* name;
    int (*run)(int, char**);
};

// Given TestEchoSites::SiteReply, the matching suite runs with just SiteReply and the others
// return 0 without running. Without such an argument every suite runs with all the arguments.
int RunSelected(const Suite& suite, int argc, char** argv)
{
    std::vector<std::string> kept;
    bool wanted = true;
    for (int i = 0; i < argc; ++i) {
        const char* sep = std::strstr(argv[i], "::");
        // The program's own path is skipped, as it may contain the separator too.
        if (i > 0 && sep) {
            wanted = std::string(argv[i], static_cast<size_t>(sep - argv[i])) == suite.name;
            kept.emplace_back(sep + 2);
        } else {
            kept.emplace_back(argv[i]);
        }
    }
    if (!wanted)
        return 0;
    // These pointers lead into the strings of kept, so they are taken once it has stopped growing.
    std::vector<char*> args;
    for (std::string& arg : kept)
        args.push_back(arg.data());
    return suite.run(static_cast<int>(args.size()), args.data());
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UdtStartup::Start();
    const Suite suites[] = {
        {"TestTunnelFrames", &RunTunnelFrameTests},
        {"TestEchoSites", &RunEchoSiteTests},
        {"TestPunchWorker", &RunPunchWorkerTests},
    };
    int failed = 0;
    for (const Suite& suite : suites)
        failed += RunSelected(suite, argc, argv);
    UdtStartup::Stop();
    // Reduced to 0 or 1 because a POSIX exit status keeps eight bits: 256 failures would read as
    // success.
    return failed == 0 ? 0 : 1;
}
