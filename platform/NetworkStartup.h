#pragma once

// Start-up and clean-up of the socket layer. Sockets need no start-up on Linux,
// so Start succeeds unless a test has asked it to fail, which keeps the
// start-up failure path of the client testable.
namespace NetworkStartup {
bool Start();
void Stop();
void SetFailForTest(bool fail);
}
