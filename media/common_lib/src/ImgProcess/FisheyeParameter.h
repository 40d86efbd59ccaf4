#pragma once
#include <QString>
#include <string>

// Lens parameters of one fisheye camera, parsed from the camera's lens-parameter JSON
// text. Numbers are read in single precision and kept widened to double. Two parameters
// describe the same lens exactly when their lens texts are equal. Plain value: owned by
// one object and copied across threads.
class FisheyeParameter
{
public:
    FisheyeParameter() = default;
    FisheyeParameter(const FisheyeParameter&) = default;
    FisheyeParameter& operator=(const FisheyeParameter&) = default;
    virtual ~FisheyeParameter() = default;

    // Clears the valid flag, then fills the fields from the text; empty, "{}",
    // non-JSON or member-less texts leave the parameter invalid and the rest unchanged.
    void ParseLensParam(const QString& text);
    bool IsValid() const { return m_bValid; }
    std::string GetLensText() const { return m_strLensText; }

    bool m_bValid = false;
    std::string m_strLensText;
    double m_RadiusPoints[4] = {0, 0, 0, 0}; // r0, r1, x0, x1
    double m_dRadiusFactor = 0;
    double m_dRadiusFactorPanorama = 0;
    double m_dRegionLimit = 0;
    double m_dRegionLimitPanorama = 0;
    double m_dTransformXyRatio = 0;
    double m_dTransformOffsetX = 0;
    double m_dTransformOffsetY = 0;
    double m_dWallMountFov = 0;
    double m_dWallMountLimitFactorX = 0;
    double m_dWallMountLimitFactorY = 0;
    double m_dWallMountThetaFactor = 0;
    double m_dLimitXMin = 0;
    double m_dLimitYMin = 0;
    std::string m_strLimitShape;
};

bool IsSameLens(const FisheyeParameter& a, const FisheyeParameter& b);
// Copies lens into own when it describes another lens (or its validity differs); true
// when it did.
bool AdoptLens(FisheyeParameter& own, const FisheyeParameter& lens);
