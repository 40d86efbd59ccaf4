#pragma once
#include "media/common_lib/src/ImgProcess/LineCrossingDetection.h"

struct TallyBlob
{
    QRect rcBox;
    uint64_t nArea = 0;
    bool bNew = true;
};

struct TallyTrack
{
    bool bBornOnLine = false;
    bool bTouched = false;
    bool bCounted = false;
    int nCrossDir = 0;
    uint64_t nArea = 0;
    QPoint ptRef;
    QRect rcBox;
    TrackPath pathWork;
    TrackPath pathFrame;
};

// Counts the objects crossing a line, separately in ("in", to the left of the line seen
// from P1 to P2 on screen) and out. Objects are blobs of changed cells on a grid of
// every second row and column, followed from frame to frame.
class TallyCounter : public LineCrossingDetection
{
public:
    // 1 "in", 2 "out", 0 along the line or no movement.
    int Direction(const QPoint& a, const QPoint& b) const;
    bool SegmentCrossesLine(const QPoint& a, const QPoint& b) const;
    bool BoxTouchesLine(const QRect& box) const;
    bool OppositeSides(const QPoint& a, const QPoint& b) const;

    const std::vector<TallyTrack>& GetTracks() const { return m_vecTracks; }
    int GetMinBlobCells() const { return m_nMinBlobCells; }
    int GetDiffThreshold() const { return m_nDiffThreshold; }

protected:
    void InitBuffers() override;
    void PrepareFrame() override;
    void MarkChanges() override;
    void FindObjects() override;
    void TrackObjects() override;
    void UpdateBackground() override;

private:
    int& Label(int x, int y) { return m_vecLabel[static_cast<size_t>(y) * m_nWorkWidth + x]; }
    void WindowFilter(int radiusX, int radiusY, bool countChanged, int limit);
    void FindBlobs();
    void MergeBlobs();
    void RefineBlobs();
    void AddTrack(const TallyBlob& blob);
    void UpdateTrack(TallyTrack& track, const TallyBlob& blob);
    void ReArmTracks();

    std::vector<int> m_vecLabel;
    std::vector<TallyBlob> m_vecBlobs;
    int m_nMinBlobCells = 0;
    int m_nDensityLimit = 0;
    int m_nDensityRadiusX = 4;
    int m_nDensityRadiusY = 4;
    int m_nMergeSlackX = 0;
    int m_nMergeSlackY = 0;
    int m_nInThisFrame = 0;
    int m_nOutThisFrame = 0;
    int m_nPrevBlobCount = 0;
    std::vector<TallyTrack> m_vecTracks;
    QPoint m_ptLineMid;
};
