#include "media/common_lib/src/ImgProcess/CalMappingAlgorithm.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeAngleTables.h"
#include "media/common_lib/src/ImgProcess/FisheyeCamDef.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kRadToDeg = 180.0f / kPi;

int AngleIndex(float degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    // Step by whole turns as the tables were made for; a huge angle is reduced at once
    // instead of by a loop that float precision would never end.
    if (std::fabs(degrees) > 36000.0f)
        degrees = std::fmod(degrees, 360.0f);
    while (degrees < 0)
        degrees += 360.0f;
    while (degrees > 360.0f)
        degrees -= 360.0f;
    const int index = static_cast<int>(degrees * 10.0f);
    return std::clamp(index, 0, FisheyeAngleTables::ENTRIES - 1);
}

// The arcsine has no real value beyond 1: a view centre outside the lens circle looks
// along the circle's edge.
float SafeAsin(float value)
{
    if (std::isnan(value))
        return 0;
    return std::asin(std::clamp(value, -1.0f, 1.0f));
}

bool IsPanoramaMode(int mode)
{
    return mode == DEWARP_PANORAMA || mode == DEWARP_HALF_PANORAMA;
}
} // namespace

float CosDeg(float degrees)
{
    return FisheyeAngleTables::Cos()[static_cast<size_t>(AngleIndex(degrees))];
}

float SinDeg(float degrees)
{
    return FisheyeAngleTables::Sin()[static_cast<size_t>(AngleIndex(degrees))];
}

void CalMappingAlgorithm::CalcViewRotation(int maxAdjustments)
{
    float r = m_fRadius;
    float z = m_fZoom;
    m_fZ2R2 = z * z * r * r;
    const float f = std::sqrt(2 * r * r + m_fZ2R2);
    m_fInnerRadius = 0.15f * r;
    const float limit = r * m_fRegionLimit;
    m_fOuterRadius = limit;
    if (m_nMountType == MOUNT_WALL && m_nDewarpType == DEWARP_PANORAMA) {
        r = limit;
        z = 1;
    }
    float px = static_cast<float>(m_nCenterX) * static_cast<float>(m_nSourceWidth) / 1000.0f;
    float py = static_cast<float>(m_nCenterY) * static_cast<float>(m_nSourceHeight) / 1000.0f;
    const float halfW = static_cast<float>(m_nSourceWidth) * 0.5f;
    const float halfH = static_cast<float>(m_nSourceHeight) * 0.5f;
    for (int adjustments = 0;; ++adjustments) {
        const float x = px - halfW;
        const float y = py - halfH;
        float a = 0;
        if (m_nMountType == MOUNT_WALL)
            a = std::atan2(y, x) * kRadToDeg + 90.0f;
        else if (m_nMountType != MOUNT_CEILING && m_nMountType != MOUNT_FLOOR)
            return;
        const float t = SafeAsin(std::sqrt(x * x + y * y) / r) * kRadToDeg;
        const float b = 90.0f - std::atan2(y, x) * kRadToDeg;
        m_fBearing = b;
        const float cosA = CosDeg(a), sinA = SinDeg(a);
        const float cosB = CosDeg(b), sinB = SinDeg(b);
        const float cosT = CosDeg(t), sinT = SinDeg(t);
        m_fM1 = cosA * cosB - sinB * sinA * cosT;
        m_fM2 = sinB * cosA * cosT + sinA * cosB;
        m_fM3 = cosB * sinA * cosT + cosA * sinB;
        m_fM4 = sinA * sinB - cosB * cosA * cosT;
        const float g = r * z * sinT * sinB;
        const float k = r * z * sinT * cosB;
        // Where a corner of the view lands on the fisheye picture.
        const float u = (r * m_fM1 + r * m_fM2 + g) * r / f;
        const float v = (k - (r * m_fM3 + m_fM4 * r)) * r / f;
        const float n = std::sqrt(u * u + v * v);
        if (!(n > limit) || n == 0 || adjustments >= maxAdjustments) {
            m_fOx = x;
            m_fOy = y;
            m_fG = g;
            m_fK = k;
            return;
        }
        px += u / n * limit - u;
        py += v / n * limit - v;
    }
}

int CalMappingAlgorithm::DoMapping(float* table, int w, int h)
{
    if (!table || w < 1 || h < 1)
        return -1;
    float r = m_fRadius;
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    float dy = 0;
    float y0 = 0;
    if (m_nMountType == MOUNT_CEILING || m_nMountType == MOUNT_FLOOR) {
        dy = -2 * r / fh;
        y0 = ((fh * 0.5f - 1) / fh) * r * 2;
    } else if (m_nMountType == MOUNT_WALL) {
        dy = -2 * r / fw;
        y0 = (fh / fw) * r;
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "[CalMappingAlgorithm] DewarpType error[%d].",
                 m_nDewarpType);
        return -1;
    }
    const bool perspective = m_nDewarpType == DEWARP_REGION || m_nDewarpType == DEWARP_MULTI_REGION;
    if (!perspective && !IsPanoramaMode(m_nDewarpType)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "[CalMappingAlgorithm::DoMapping] Failed to find corresponding dewarp type:%d", m_nDewarpType);
        return -1;
    }
    // A one-pixel-wide or -high output has no step between its ends.
    const float dx = 2 * r / fw;
    const float dAngle = w > 1 ? 180.0f / (fw - 1) : 0.0f;
    const float dRing = h > 1 ? (m_fInnerRadius - m_fOuterRadius) / (fh - 1) : 0.0f;
    const float e = static_cast<float>(std::max(w, h)) * 0.5f;
    float bearing = m_fBearing;
    int columns = w;
    const bool fullTurn = IsPanoramaMode(m_nDewarpType) && m_nMountType != MOUNT_WALL;
    if (fullTurn) {
        bearing = 0;
        columns = 2 * w - 2;
        if (columns < 1)
            return -1;
    }
    const bool wallPanorama = m_nMountType == MOUNT_WALL && m_nDewarpType == DEWARP_PANORAMA;
    if (wallPanorama)
        r = m_fOuterRadius;
    const float halfW = static_cast<float>(m_nSourceWidth) * 0.5f;
    const float halfH = static_cast<float>(m_nSourceHeight) * 0.5f;
    const float maxX = static_cast<float>(m_nSourceWidth);
    const float maxY = static_cast<float>(m_nSourceHeight);
    // Wall panoramas sweep the field of view across the columns; only the full wall
    // panorama tilts its rows by the lens's wall-mount values.
    const bool wallColumns = IsPanoramaMode(m_nDewarpType) && m_nMountType == MOUNT_WALL;
    const FisheyeCamDef::FisheyeCamDefAdapter* adapter = wallPanorama ? FisheyeCamDef::GetAdapter(m_Lens) : nullptr;

    float yr = y0;
    float ring = m_fOuterRadius;
    float* out = table;
    for (int n = h - 1; n >= 0; --n) {
        float xc = -r;
        float angle = -bearing;
        float kx = 1, ky = 1, kt = 1, fov = 180;
        float cosT = 1, sinT = 0;
        if (adapter) {
            adapter->GetWallMountParams(kx, ky, kt, fov);
            const float tilt =
                e - 1 != 0 ? std::atan((fh * 0.5f + m_fOy - static_cast<float>(n)) * kt / (e - 1)) : 0.0f;
            cosT = CosDeg(tilt * kRadToDeg);
            sinT = SinDeg(tilt * kRadToDeg);
        }
        for (int i = 0; i < columns; ++i) {
            float qx = 0;
            float qy = 0;
            if (perspective) {
                const float d = std::sqrt(xc * xc + yr * yr + m_fZ2R2);
                qx = (yr * m_fM2 - xc * m_fM1 + m_fG) * r / d;
                qy = (xc * m_fM3 - yr * m_fM4 + m_fK) * r / d;
            } else if (wallColumns) {
                const float alpha = w > 1 ? static_cast<float>(i) * fov / (fw - 1) - fov * 0.5f : -fov * 0.5f;
                qx = cosT * r * kx * SinDeg(alpha);
                qy = sinT * r * ky;
            } else {
                qx = ring * CosDeg(angle);
                qy = ring * SinDeg(angle);
            }
            float sx = halfW + m_fOffsetX + m_fXyRatio * qx;
            float sy = halfH + m_fOffsetY + qy / m_fXyRatio;
            if (sx >= maxX)
                sx = maxX - 1;
            else if (sx < 0)
                sx = 0;
            if (sy >= maxY)
                sy = maxY - 1;
            else if (sy < 0)
                sy = 0;
            *out++ = sx;
            *out++ = sy;
            xc += dx;
            angle += dAngle;
        }
        yr += dy;
        ring += dRing;
    }
    // A floor camera sees the ceiling picture upside down.
    if (m_nMountType == MOUNT_FLOOR) {
        const size_t rowFloats = static_cast<size_t>(columns) * 2;
        for (int k = 0; k < h / 2; ++k)
            std::swap_ranges(table + static_cast<size_t>(k) * rowFloats, table + static_cast<size_t>(k + 1) * rowFloats,
                             table + static_cast<size_t>(h - 1 - k) * rowFloats);
    }
    return 0;
}
