#pragma once
#include "main/misc/View/Layout/HwDecoderAssignment.h"

// Whether one more recording-player section may decode a stream of this size on the
// GPU: with auto-balance its load (area x 20) must fit what the device has left,
// without it one more decoder must be allowed and the picture must reach the lowest
// resolution. Only a plain, undewarped picture of a type the device decodes is offered.
bool RecSectionFitsHwBudget(const HwDecoderBudget& budget, int width, int height);
bool RecSectionAllowsHw(bool fisheyeOriginalView, int regionId, int viewIdx, int videoType);
