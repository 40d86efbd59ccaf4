#pragma once
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"

// Parameter block of one mapping-table computation: the view's direction through a
// virtual camera rotated towards the view centre, then the table for the view's mode.
// Angles are degrees, looked up in the 0.1-degree tables; arithmetic is single precision.
class CalMappingAlgorithm
{
public:
    // Computes the view direction and pulls the view centre inside the limit circle,
    // moving it at most maxAdjustments times.
    void CalcViewRotation(int maxAdjustments);
    // 0, or -1 (logged) for a mount or mode without a mapping.
    int DoMapping(float* table, int outputWidth, int outputHeight);

    FisheyeParameter m_Lens;
    int m_nMountType = 0;
    int m_nDewarpType = 0;
    float m_fRadius = 0;
    float m_fZoom = 0;
    float m_fRegionLimit = 0;
    float m_fLimitRadius = 0;
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
    float m_fXyRatio = 1;
    int m_nCenterX = 500;
    int m_nCenterY = 500;
    int m_nSourceWidth = 0;
    int m_nSourceHeight = 0;
    float m_fInnerRadius = 0;
    float m_fOuterRadius = 0;
    float m_fG = 0;
    float m_fK = 0;
    float m_fOx = 0;
    float m_fOy = 0;
    float m_fZ2R2 = 0;
    float m_fBearing = 0;
    float m_fM1 = 0;
    float m_fM2 = 0;
    float m_fM3 = 0;
    float m_fM4 = 0;
};

// Cosine and sine of an angle in degrees from the 0.1-degree tables. Any angle, also a
// stray or non-finite one, reads an entry inside the tables.
float CosDeg(float degrees);
float SinDeg(float degrees);
