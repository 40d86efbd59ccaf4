#pragma once

// The UDT library's start-up and clean-up. Start runs UDT::startup once per process
// (later calls only report the first result); Stop runs UDT::cleanup once, when
// Start had succeeded. Every UDT socket must be closed by then.
namespace UdtStartup {
bool Start();
void Stop();
}
