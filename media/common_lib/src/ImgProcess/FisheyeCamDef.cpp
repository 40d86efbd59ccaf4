/*
 * Answers the lens questions that arise while a mapping table is computed: how far a view may
 * move, how the radius is scaled and which corrections apply. The base adapter gives neutral
 * answers and the converter reads them from a parsed lens. GetAdapter picks one of the two per
 * lens text and keeps it in a locked registry, so later calls with the same text share one object.
 */
#include "media/common_lib/src/ImgProcess/FisheyeCamDef.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {
// The values are those of DEWARP_PANORAMA and DEWARP_HALF_PANORAMA.
bool IsPanoramaType(int dewarpType)
{
    return dewarpType == 1 || dewarpType == 6;
}

QMutex g_RegistryLock;
std::map<std::string, std::unique_ptr<FisheyeCamDef::FisheyeCamDefAdapter>>& Registry()
{
    static std::map<std::string, std::unique_ptr<FisheyeCamDef::FisheyeCamDefAdapter>> registry;
    return registry;
}
} // namespace

double FisheyeCamDef::FisheyeCamDefAdapter::GetRadiusFactor(const FisheyeLensQuery&) const
{
    return 1.0;
}

double FisheyeCamDef::FisheyeCamDefAdapter::GetRegionLimit(int) const
{
    return 1.0;
}

void FisheyeCamDef::FisheyeCamDefAdapter::ApplyLimitShape(const FisheyeLensQuery&, double&, double&) const {}

void FisheyeCamDef::FisheyeCamDefAdapter::GetTransform(double&, double&, double&) const {}

void FisheyeCamDef::FisheyeCamDefAdapter::GetWallMountParams(float&, float&, float&, float&) const {}

double FisheyeCamDef::FisheyeParamConverter::GetRadius(double distance, double limitRadius) const
{
    if (m_Lens.m_dRadiusFactor != 0)
        return m_Lens.m_dRadiusFactor;
    const double r0 = m_Lens.m_RadiusPoints[0];
    const double r1 = m_Lens.m_RadiusPoints[1];
    const double x0 = m_Lens.m_RadiusPoints[2];
    const double x1 = m_Lens.m_RadiusPoints[3];
    // Both values are divisors below, so a zero limit or equal x points fall back to the neutral
    // factor.
    if (limitRadius == 0 || x1 == x0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "Denominator == 0, cannot calculate Ratio and Gradient for RadiusFactor!");
        return 1.0;
    }
    const double q = distance / limitRadius;
    const double gradient = (r1 - r0) / (x1 - x0);
    if (q > x0) {
        const double value = r0 - x0 * gradient + gradient * q;
        return r1 < value ? r1 : value;
    }
    return r0;
}

double FisheyeCamDef::FisheyeParamConverter::GetRadiusFactor(const FisheyeLensQuery& query) const
{
    if (m_Lens.m_dRadiusFactorPanorama != 0 && IsPanoramaType(query.dewarpType))
        return m_Lens.m_dRadiusFactorPanorama;
    return GetRadius(query.distance, query.limitRadius);
}

double FisheyeCamDef::FisheyeParamConverter::GetRegionLimit(int dewarpType) const
{
    if (m_Lens.m_dRegionLimitPanorama != 0 && IsPanoramaType(dewarpType))
        return m_Lens.m_dRegionLimitPanorama;
    return m_Lens.m_dRegionLimit;
}

void FisheyeCamDef::FisheyeParamConverter::ApplyLimitShape(const FisheyeLensQuery& query, double& x, double& y) const
{
    if (m_Lens.m_strLimitShape == "oval") {
        const double a = std::max(m_Lens.m_dLimitXMin, m_Lens.m_dLimitYMin);
        // Distance from the centre as a fraction of 500. Both coordinates shrink by the same a /
        // e, which keeps the direction: with a = 0.8, the point (500, 0) has e = 1 and moves to
        // (400, 0).
        const double e = 2.0 * std::sqrt(x * x + y * y) / 1000.0;
        if (e > a && e > 0) {
            x = x * a / e;
            y = y * a / e;
        }
    } else if (m_Lens.m_strLimitShape == "square") {
        // The allowed box grows with zoom: c is 0 at 2.5 and about 0.1 at 5, so a minimum of 0.6
        // and a limit radius of 500 allow about 350 either way. A limit of zero or less leaves
        // that axis free, since clamp needs ordered bounds.
        const double c = (query.zoomFactor - 2.5) * static_cast<double>(0.04f);
        const double yl = (c + m_Lens.m_dLimitYMin) * query.limitRadius;
        if (yl > 0)
            y = std::clamp(y, -yl, yl);
        const double xl = (c + m_Lens.m_dLimitXMin) * query.limitRadius;
        if (xl > 0)
            x = std::clamp(x, -xl, xl);
    }
}

void FisheyeCamDef::FisheyeParamConverter::GetTransform(double& offsetX, double& offsetY, double& xyRatio) const
{
    // A zero ratio means the lens has no transform, and the caller's defaults must stay untouched.
    if (m_Lens.m_dTransformXyRatio == 0)
        return;
    offsetX = m_Lens.m_dTransformOffsetX;
    offsetY = m_Lens.m_dTransformOffsetY;
    xyRatio = m_Lens.m_dTransformXyRatio;
}

void FisheyeCamDef::FisheyeParamConverter::GetWallMountParams(float& limitFactorX, float& limitFactorY,
                                                              float& thetaFactor, float& fieldOfView) const
{
    if (m_Lens.m_dWallMountFov == 0)
        return;
    limitFactorX = static_cast<float>(m_Lens.m_dWallMountLimitFactorX);
    limitFactorY = static_cast<float>(m_Lens.m_dWallMountLimitFactorY);
    thetaFactor = static_cast<float>(m_Lens.m_dWallMountThetaFactor);
    fieldOfView = static_cast<float>(m_Lens.m_dWallMountFov);
}

const FisheyeCamDef::FisheyeCamDefAdapter* FisheyeCamDef::GetAdapter(const FisheyeParameter& lens)
{
    // Held across both lookup and insertion, so two threads asking for a new text cannot each
    // create an adapter. The returned pointer stays valid because entries are not removed and the
    // map owns the adapter through a pointer.
    QMutexLocker lock(&g_RegistryLock);
    auto& registry = Registry();
    auto found = registry.find(lens.m_strLensText);
    if (found != registry.end())
        return found->second.get();
    std::unique_ptr<FisheyeCamDefAdapter> adapter;
    if (lens.IsValid())
        adapter = std::make_unique<FisheyeParamConverter>(lens);
    else
        adapter = std::make_unique<FisheyeCamDefAdapter>();
    const FisheyeCamDefAdapter* result = adapter.get();
    registry.emplace(lens.m_strLensText, std::move(adapter));
    return result;
}
