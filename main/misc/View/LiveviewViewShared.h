#pragma once
// Helpers of the live tile's source files (LiveviewView*.cpp); nothing else includes it.
#include "media/src/ChannelInfo.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"

namespace {
constexpr int FEATURE_BARS_AND_ICONS = UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_ICONS;

int AnalyticsMode(const ChannelInfo& c)
{
    return 2 * int(c.blAnalyticsFrame) + 4 * int(c.blAnalyticsLine) + 8 * int(c.blAnalyticsVirtualFence);
}
} // namespace
