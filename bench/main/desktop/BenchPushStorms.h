#pragma once

#include <memory>

class BenchTestServer;
class PushStormSite;
class UlvoSignalProbe;

// The storm rows' view of the benchmark's server: its control calls and its request log.
std::unique_ptr<PushStormSite> MakeBenchStormSite(BenchTestServer& server);

// Prints one line per window that acts on a push kind: what 1,000 pushes in a second cost it,
// beside what one push costs, and the longest gap of the GUI thread while the window opened
// (the history filter's with a store of `posDevices` POS devices); then one per store storm and
// one per kind of event task in the task queue's polls, beside one task a poll. Needs a desktop host, a
// login record pointing at the server and `sigterms` installed on the loop's SIGTERM road.
void RunPushStorms(BenchTestServer& server, UlvoSignalProbe& sigterms, int posDevices);
