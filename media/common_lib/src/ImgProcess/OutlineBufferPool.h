#pragma once

// Process-wide pool of float buffers for the mapping tables behind the fisheye view
// outlines, so redrawing outlines while a view is dragged allocates nothing. Guarded
// by one lock; buffers live for the whole run.
// A buffer of at least floats entries, marked in use; null for a count of 0 or less.
float* GetMem(int floats);
// Marks the buffer with that address free again.
void ReleaseMem(float* buffer);
