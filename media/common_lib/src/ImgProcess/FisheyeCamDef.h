#pragma once
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"

// The question a lens interpreter answers while a view's mapping table is computed.
struct FisheyeLensQuery
{
    int dewarpType = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    double zoomFactor = 0; // the view's zoom / 10
    double limitRadius = 0;
    double distance = 0;
};

// One lens interpreter per distinct lens text, shared by every dewarper and overlay.
// Interpreters are created on first use and kept for the life of the program; the
// registry is guarded by its own lock, the interpreters are immutable once made.
class FisheyeCamDef
{
public:
    // Interpreter of a camera without lens data: the plain fisheye defaults. Callers
    // set the outputs of the last three operations to their defaults first (offsets 0,
    // ratio 1; limit factors 1, theta factor 1, field of view 180).
    class FisheyeCamDefAdapter
    {
    public:
        virtual ~FisheyeCamDefAdapter() = default;
        virtual double GetRadiusFactor(const FisheyeLensQuery& query) const;
        virtual double GetRegionLimit(int dewarpType) const;
        virtual void ApplyLimitShape(const FisheyeLensQuery& query, double& x, double& y) const;
        virtual void GetTransform(double& offsetX, double& offsetY, double& xyRatio) const;
        virtual void GetWallMountParams(float& limitFactorX, float& limitFactorY, float& thetaFactor,
                                        float& fieldOfView) const;
    };

    // Interpreter of a parsed lens-parameter text.
    class FisheyeParamConverter : public FisheyeCamDefAdapter
    {
    public:
        explicit FisheyeParamConverter(const FisheyeParameter& lens) : m_Lens(lens) {}
        double GetRadiusFactor(const FisheyeLensQuery& query) const override;
        double GetRegionLimit(int dewarpType) const override;
        void ApplyLimitShape(const FisheyeLensQuery& query, double& x, double& y) const override;
        void GetTransform(double& offsetX, double& offsetY, double& xyRatio) const override;
        void GetWallMountParams(float& limitFactorX, float& limitFactorY, float& thetaFactor,
                                float& fieldOfView) const override;
        // The piecewise radius factor at a distance from the centre (thousandths).
        double GetRadius(double distance, double limitRadius) const;

    private:
        FisheyeParameter m_Lens;
    };

    static const FisheyeCamDefAdapter* GetAdapter(const FisheyeParameter& lens);
};
