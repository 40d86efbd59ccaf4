#pragma once

// Registers the live-view app's bundle (PTZ pad images, clock fonts, alarm sound) from this static
// library. Safe to call often.
void InitLiveviewResources();
