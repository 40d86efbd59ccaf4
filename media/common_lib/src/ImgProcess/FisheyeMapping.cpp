/*
 * Turns a view's position and zoom into the settings of a CalMappingAlgorithm, which then fills
 * the table of source positions. The position is first stretched into a space with equal units on
 * both axes, limited there by the lens adapter and the usable radius, and then converted back. The
 * other functions give the output size of a dewarp type and tell which tables are shared
 * panoramas.
 */
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/CalMappingAlgorithm.h"
#include "media/common_lib/src/ImgProcess/FisheyeCamDef.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include <algorithm>
#include <cmath>

namespace {
// View positions come from the server's layout; a wild one must not overflow the
// conversion back to an int.
int TruncToInt(double value)
{
    // Written as a negated comparison so that NaN also takes this branch and never reaches the
    // cast.
    if (!(value > -1e8))
        return -100000000;
    if (value > 1e8)
        return 100000000;
    return static_cast<int>(value);
}
} // namespace

void GetDewarpReso(int mountType, int dewarpType, int& width, int& height)
{
    // Sizes derive from the longer side only. For a 2000 x 2000 source a region is 640 x 400, a
    // panorama 1920 x 600 (1200 high on a wall) and a quad view 1280 x 800.
    const int l = std::max(width, height);
    const double ld = l;
    switch (dewarpType) {
    case DEWARP_NONE:
        return;
    case DEWARP_REGION:
    case DEWARP_MULTI_REGION:
        width = static_cast<int>(ld * 1.6 / 5);
        height = l / 5;
        return;
    case DEWARP_PANORAMA:
        width = static_cast<int>(ld * (1.6 * 3) / 5);
        height = mountType == MOUNT_WALL ? static_cast<int>(ld * 3 / 5) : static_cast<int>(ld * 3 / 5 * 0.5);
        return;
    case DEWARP_DOUBLE_PANORAMA:
    case DEWARP_TRIPLE_VIEW:
    case DEWARP_QUAD_VIEW:
        width = static_cast<int>(ld * 3.2 / 5);
        height = (2 * l) / 5;
        return;
    case DEWARP_HALF_PANORAMA:
        width = static_cast<int>(ld * 3.2 / 5);
        height = (l / 5) / 2;
        return;
    default:
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "[%d] Failed to get dewarp resolution", dewarpType);
        return;
    }
}

bool IsSharedPanorama(int mountType, int dewarpType)
{
    // A double panorama layout is not matched itself, but its views carry the half panorama type
    // and are.
    return mountType != MOUNT_WALL && (dewarpType == DEWARP_PANORAMA || dewarpType == DEWARP_HALF_PANORAMA);
}

int BuildMappingTable(float* table, int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, int positionX,
                      int positionY, double zoom, const FisheyeParameter& lens, int mountType, int dewarpType)
{
    if (sourceHeight < 1 || sourceWidth < 1)
        return -1;
    // An out-of-range zoom is replaced, not clamped: 60 becomes 25, not 50.
    if (zoom < 20 || zoom > 50)
        zoom = 25;
    const float z = static_cast<float>(zoom / 10);
    int px = positionX;
    int py = positionY;
    // A wall panorama ignores the requested position and looks from the centre.
    if (mountType == MOUNT_WALL && dewarpType == DEWARP_PANORAMA) {
        px = 500;
        py = 500;
    }
    // One unit of position is the same number of pixels in x and y in this space.
    const float aspect = static_cast<float>(sourceWidth) / static_cast<float>(sourceHeight);
    // For an 1800 x 1200 source the aspect is 1.5, so an x of 700 becomes 800 here and the inverse
    // step further down brings it back to 700.
    if (aspect > 1)
        px = TruncToInt((static_cast<float>(px) - 500) * aspect + 500);
    else if (aspect > 0 && aspect < 1)
        py = TruncToInt((static_cast<float>(py) - 500) / aspect + 500);

    const FisheyeCamDef::FisheyeCamDefAdapter* adapter = FisheyeCamDef::GetAdapter(lens);
    const float regionLimit = static_cast<float>(adapter->GetRegionLimit(dewarpType));
    // The region limit enters squared: 0.9 gives a radius of about 405 of the 500 units.
    float limitRadius = regionLimit * 500 * regionLimit;
    double dx = static_cast<double>(px) - 500;
    double dy = static_cast<double>(py) - 500;
    FisheyeLensQuery query;
    query.dewarpType = dewarpType;
    query.sourceWidth = sourceWidth;
    query.sourceHeight = sourceHeight;
    query.zoomFactor = z;
    query.limitRadius = limitRadius;
    adapter->ApplyLimitShape(query, dx, dy);
    px = TruncToInt(dx + 500);
    py = TruncToInt(dy + 500);
    const float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    // Set only after ApplyLimitShape, which may have moved the point. The query's limit radius
    // stays the one before scaling, as the adapter divides the distance by it.
    query.distance = dist;
    const float radiusFactor = static_cast<float>(adapter->GetRadiusFactor(query));
    const float radius = static_cast<float>(std::min(sourceWidth, sourceHeight) * 0.5) * radiusFactor;
    limitRadius = limitRadius * radiusFactor;
    // Pulls the point back along its direction onto the limit circle. With a limit of 405, an
    // offset of (400, 300) has distance 500 and becomes (324, 243).
    if (dist > limitRadius) {
        dx = dx * limitRadius / dist;
        dy = dy * limitRadius / dist;
        px = TruncToInt(dx + 500);
        py = TruncToInt(dy + 500);
    }
    if (aspect > 1)
        px = TruncToInt((static_cast<float>(px) - 500) / aspect + 500);
    else if (aspect > 0 && aspect < 1)
        py = TruncToInt((static_cast<float>(py) - 500) * aspect + 500);

    // These must hold neutral values before the call, because an adapter without a transform
    // writes nothing.
    double offsetX = 0, offsetY = 0, ratio = 1;
    adapter->GetTransform(offsetX, offsetY, ratio);

    CalMappingAlgorithm mapping;
    mapping.m_Lens = lens;
    mapping.m_nMountType = mountType;
    mapping.m_nDewarpType = dewarpType;
    mapping.m_fRadius = radius;
    mapping.m_fZoom = z;
    mapping.m_fRegionLimit = regionLimit;
    mapping.m_fLimitRadius = limitRadius;
    mapping.m_fOffsetX = static_cast<float>(offsetX);
    mapping.m_fOffsetY = static_cast<float>(offsetY);
    mapping.m_fXyRatio = static_cast<float>(ratio);
    mapping.m_nCenterX = px;
    mapping.m_nCenterY = py;
    mapping.m_nSourceWidth = sourceWidth;
    mapping.m_nSourceHeight = sourceHeight;
    mapping.CalcViewRotation(10);
    return mapping.DoMapping(table, outputWidth, outputHeight);
}
