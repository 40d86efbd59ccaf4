#pragma once

// The 500 ms play tick of the timeline window over its 100 cells, on players without a
// stream, timed per call: every cell playing inside a recording, and every cell at the
// end of its recording (each is stopped and sent to its next one). Beside a plain loop
// over 100 plain records doing the same arithmetic in the same run.
// crossingOnly leaves out the calls inside a recording, so that a profiler run of the
// tick sees the crossings alone.
void RunTickBench(bool crossingOnly = false);
