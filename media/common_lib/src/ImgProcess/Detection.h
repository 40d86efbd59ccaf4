#pragma once
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/ImgProcess/DetectResult.h"
#include <QList>
#include <QRect>
#include <vector>

class VideoPic;

// Base of the client-side analytics detectors. All image work happens on a working
// picture of at most m_nMaxWorkWidth x m_nMaxWorkHeight, each pixel the box average of
// m_nScaleX x m_nScaleY frame pixels. No lock of its own: the analytics controller
// serialises every call under its processing mutex.
class Detection
{
public:
    Detection() = default;
    Detection(const Detection&) = delete;
    Detection& operator=(const Detection&) = delete;
    virtual ~Detection() = default;

    virtual bool Init(int frameWidth, int frameHeight, int sensitivity, int param);
    virtual bool Reset();
    // A copy of a 0/1 mask, labelled; fitted to the working size on the next frame.
    virtual void SetRegion(const RegionMask& mask);
    virtual void CalcScale();
    // Width and height in frame pixels.
    virtual void SetMinObjectSize(int width, int height);
    virtual bool ProcessFrame(VideoPic* frame, DetectResult* result) = 0;
    virtual void SetParam(int value);

    void SetSensitivity(int sensitivity) { m_nSensitivity = sensitivity; }
    void SetDirectionMask(int mask) { m_nDirectionMask = mask; }
    void SetDwellSeconds(int seconds) { m_nDwellSec = seconds; }

    int GetWorkWidth() const { return m_nWorkWidth; }
    int GetWorkHeight() const { return m_nWorkHeight; }
    int GetScaleX() const { return m_nScaleX; }
    int GetScaleY() const { return m_nScaleY; }
    int GetParam() const { return m_nParam; }
    int GetMinObjWidth() const { return m_nMinObjWidth; }
    int GetMinObjHeight() const { return m_nMinObjHeight; }
    int GetDirectionMask() const { return m_nDirectionMask; }
    int GetDwellSeconds() const { return m_nDwellSec; }
    const RegionMask& GetRegion() const { return m_vecRegion; }
    // The frame size the scales were made for, the working size and the block size.
    BlockGrid GetBlockGrid() const;

    // Change threshold of the box finders by sensitivity: 40, 25, 15 (0 otherwise).
    static int ChangeThreshold(int sensitivity);
    // A working box in frame pixels.
    QRect ScaleBox(const QRect& box) const;

protected:
    bool UpdateFrameSize(const VideoPic* frame);
    static void ClearResult(DetectResult* result);
    VideoPic* Downscale(const VideoPic* frame) const;
    void LabelRegionAreas();
    void FitRegionToWorkSize();
    void FindChangeBoxes(const VideoPic* diff, const VideoPic* background, QList<QRect>* out);
    void FindChangeBoxesInMask(const VideoPic* diff, const VideoPic* background, QList<QRect>* out, RegionMask mask);
    void FindStaticChangeBoxes(const VideoPic* diff, const VideoPic* background, std::vector<VideoPic*> recent,
                               QList<QRect>* out);
    // Merges boxes closer than the slacks (beyond half their summed sizes) until none
    // are, in order of discovery.
    static void MergeBoxes(QList<QRect>& boxes, int slackX, int slackY);
    // Clips a working box to the working picture before its pixels are touched.
    QRect ClipToWork(const QRect& box) const;

    int m_nParam = 0;
    int m_nDwellSec = 0;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nMinObjWidth = 0;
    int m_nMinObjHeight = 0;
    int m_nWorkWidth = 0;
    int m_nWorkHeight = 0;
    int m_nScaleX = 0;
    int m_nScaleY = 0;
    int m_nMaxWorkWidth = 320;
    int m_nMaxWorkHeight = 240;
    int m_nSensitivity = 1;
    int m_nDirectionMask = 3;
    RegionMask m_vecRegion;

private:
    enum class MaskUse { None, Given, Region };
    void FindBoxes(const VideoPic* diff, const RegionMask& grid, MaskUse use, QList<QRect>* boxes);
};
