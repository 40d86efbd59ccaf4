#pragma once
#include "media/common_lib/src/ImgProcess/Detection.h"
#include <cstdint>
#include <deque>
#include <memory>

// Per pixel and channel, the mode of a coarse histogram (overlapping bins of width 20)
// over the pictures of a history: a background that ignores passing objects.
class HistogramBackground
{
public:
    HistogramBackground(int width, int height);
    void Build(const std::deque<std::unique_ptr<VideoPic>>& pictures);
    void Update(const VideoPic* oldest, const VideoPic* newest);
    const VideoPic* GetPicture() const { return m_pPicture.get(); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

private:
    static constexpr int kBins = 26;
    int Index(int channel, int x, int y) const { return (channel * m_nHeight + y) * m_nWidth + x; }
    void SetMode(int channel, int x, int y, int bin);

    std::unique_ptr<VideoPic> m_pPicture;
    int m_nWidth;
    int m_nHeight;
    // A bin counts at most one per picture of the history (9): 16 bits hold it, and the
    // counts, read right after the frame has streamed through the caches, take half
    // the cache lines.
    using Count = int16_t;
    std::vector<Count> m_Counts;
    std::vector<int> m_ModeBin;
    std::vector<int> m_ModeCount;
};

// Client-side motion detection on a working picture of at most 40 x 30: changes
// against colour and edge backgrounds of the last 9 working pictures, grouped into
// blobs inside the region, grown at their borders and merged.
class MotionDetection : public Detection
{
public:
    MotionDetection();
    ~MotionDetection() override;

    bool Init(int frameWidth, int frameHeight, int sensitivity, int param) override;
    bool Reset() override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    void SetParam(int value) override;
    void ClearHistory();
    int GetHistoryLength() const { return m_nHistoryLength; }
    int GetHistorySize() const { return static_cast<int>(m_listFramePics.size()); }

private:
    bool AppendWorkPicture(const VideoPic* frame);
    void FindMotionBoxes(const VideoPic* current, const VideoPic* edges, DetectResult* result);

    int m_nHistoryLength = 1;
    std::unique_ptr<HistogramBackground> m_pColourBackground;
    std::unique_ptr<HistogramBackground> m_pEdgeBackground;
    std::deque<std::unique_ptr<VideoPic>> m_listFramePics;
    std::deque<std::unique_ptr<VideoPic>> m_listEdgePics;
};
