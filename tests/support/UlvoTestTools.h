#pragma once
#include <QtTest>

// The end-to-end tests need outside tools: ffmpeg to make their clips, GStreamer's RTSP
// server, a virtual X server. A developer's run without one skips those tests with the
// reason; the full test command (scripts/run-tests.sh) installs them and sets
// ULVO_REQUIRE_TOOLS=1, so there a missing tool fails the test: such a run cannot pass
// what it did not run.
inline bool UlvoToolsRequired()
{
    return qEnvironmentVariableIntValue("ULVO_REQUIRE_TOOLS") == 1;
}

// Skips the current test (a string literal reason), or fails it where the tools are required.
#define ULVO_SKIP_WITHOUT_TOOL(reason)                                                                                 \
    do {                                                                                                               \
        if (UlvoToolsRequired())                                                                                       \
            QFAIL(reason " (this run requires the tool: ULVO_REQUIRE_TOOLS=1)");                                       \
        QSKIP(reason);                                                                                                 \
    } while (false)
