#pragma once
#include "media/common_lib/src/ImgProcess/LineCrossingDetection.h"

struct FenceObject
{
    QRect rcBox;
    QRect rcRefBox;
    int nCrossDir = 0;
    int nArea = 0;
    int nState = 0; // 2 alarmed
    bool bTouched = false;
    bool bUnmatched = true;
    TrackPath path;
    std::vector<int> vecMatches; // ids of the current objects matched to this one
    int nId = 0;                 // keeps designating the object while fragments are removed
};

// Raises an alarm for an object that reaches the fence line moving through the fence
// segment in a direction the direction mask allows, and reports it while it is followed.
class VirtualFence : public LineCrossingDetection
{
public:
    // True unless a and b lie strictly on the same side of the infinite fence line.
    bool SideTouch(const QPoint& a, const QPoint& b) const;
    // The direction of the step a -> b when it passes the fence segment's line, else 0.
    int CrossDirection(const QPoint& a, const QPoint& b) const;

    const std::vector<FenceObject>& GetPreviousObjects() const { return m_vecPrevObjects; }
    int GetMinArea() const { return m_nMinArea; }
    int GetDiffThreshold() const { return m_nDiffThreshold; }

protected:
    void InitBuffers() override;
    void PrepareFrame() override;
    void MarkChanges() override;
    void FindObjects() override;
    void TrackObjects() override;
    void UpdateBackground() override;

private:
    char& Foreground(int x, int y) { return m_vecLabel[static_cast<size_t>(y) * m_nWorkWidth + x]; }
    QPoint FrameCentre(const QRect& box) const { return FramePoint(box.center()); }
    FenceObject* CurrentById(int id);
    bool NearEdge(const QRect& box) const;
    void TouchAsContinuation(const FenceObject& previous, FenceObject& current) const;

    std::vector<char> m_vecLabel;
    std::vector<FenceObject> m_vecCurObjects;
    std::vector<FenceObject> m_vecPrevObjects;
    int m_nMinArea = 0;
    int m_nNextId = 0;
};
