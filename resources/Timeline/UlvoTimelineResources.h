#pragma once

// Registers the timeline window's bundle (button and strip images) from this static library.
// Safe to call often.
void InitTimelineResources();
