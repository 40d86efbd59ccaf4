#pragma once
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

namespace Json {
inline namespace ulvo {
class Value;
}
}

namespace FisheyeUtil {
// The layout description of the server's region JSON ("mountType", "regionId",
// "regionType", "regions"). Mistyped members read as their defaults; the display and
// view rectangles are left to SetDisplaySize once the output size is known.
FisheyeMultiViewInfo CreateMultiViewInfo(const Json::Value& region);
}

// True for a layout channel the client dewarps from another channel of the same camera
// and that the layout loader therefore leaves out.
bool IsFisheyeRegionToSkip(const Json::Value& channel);
// The same test under the name the layout fetcher uses.
inline bool IsClientDewarpRegion(const Json::Value& channel)
{
    return IsFisheyeRegionToSkip(channel);
}
