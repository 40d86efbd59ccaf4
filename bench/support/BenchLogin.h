#pragma once
#include "BenchTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include <cstdio>

// Starts the benchmark's test server and points the login record at it, with a session of
// its own, so the request road sends there as after a login. The port, or 0 (said on
// stderr) when the server did not come up. For benchmarks that link the global store.
inline int StartBenchLogin(BenchTestServer& server)
{
    const int port = server.Start();
    if (port == 0) {
        std::fprintf(stderr, "test server did not start\n");
        return 0;
    }
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"), QString(), false);
    login->SetSessionId(QStringLiteral("bench-sid"));
    return port;
}
