#pragma once
#include "media/common_lib/src/ImgProcess/Detection.h"
#include <deque>

// Shared part of the detectors that watch the picture itself (camera occlusion, focus
// lost): a working picture of at most 40 x 30 measured once per frame, the newest
// measurement compared with the largest of the N older ones.
class PictureWatch : public Detection
{
public:
    PictureWatch();
    bool Init(int frameWidth, int frameHeight, int sensitivity, int param) override;
    // N = 60 / (param x 10) for a positive frame step, else 60.
    void SetParam(int value) override;
    int GetHistoryLength() const { return m_nHistoryLength; }

protected:
    // Appends the measurement; true when it is below factor x the largest of the N
    // older ones (and then drops the oldest), or pads a filling list.
    static bool Compare(std::deque<double>& list, double value, double factor, int historyLength, bool* compared);
    static void Pad(std::deque<double>& list, double value, int historyLength);
    static double LargestOlder(const std::deque<double>& list, int historyLength);
    // Downscales and measures the frame: false when it gives no working picture.
    bool Measure(VideoPic* frame, DetectResult* result, double* sharpness, double* brightness);

    int m_nHistoryLength = 1;
    std::deque<double> m_listSharpness;
};

// Camera occlusion: the picture suddenly loses its detail or its light.
class CamOcclusion : public PictureWatch
{
public:
    bool Reset() override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    static double SharpnessFactor(int sensitivity);
    static double BrightnessFactor(int sensitivity);

private:
    std::deque<double> m_listBrightness;
};

// Focus lost: the picture loses its detail.
class FocusLost : public PictureWatch
{
public:
    bool Reset() override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    static double SharpnessFactor(int sensitivity);
};
