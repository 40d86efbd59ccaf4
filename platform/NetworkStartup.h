#pragma once

// Start-up and clean-up of the socket layer. Sockets need no start-up on Linux,
// so Start succeeds unless a test has asked it to fail (SetFailForTest, called by a
// test executable that runs the client's start-up in its own process), which keeps the
// start-up failure path of the client testable. Stop, at exit, also cleans up the
// UDT library when something started it (UdtStartup).
namespace NetworkStartup {
bool Start();
void Stop();
void SetFailForTest(bool fail);
// The error of the last failed socket call on this thread (errno here).
int LastError();
}
