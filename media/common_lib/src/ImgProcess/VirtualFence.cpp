#include "media/common_lib/src/ImgProcess/VirtualFence.h"
#include "media/common_lib/src/ImgProcess/FloodFill.h"
#include <algorithm>
#include <cstdlib>

namespace {
// Published paths are drawn in this colour (blue, green, red).
constexpr uint8_t kFencePathColour[3] = {255, 255, 0};

bool FenceAreasClose(int a, int b)
{
    return static_cast<long long>(a) <= 4LL * b && static_cast<long long>(b) <= 4LL * a;
}
} // namespace

bool VirtualFence::SideTouch(const QPoint& a, const QPoint& b) const
{
    const long long x1 = m_nLineX1, y1 = m_nLineY1, x2 = m_nLineX2, y2 = m_nLineY2;
    const long long dx = m_nLineDX, dy = m_nLineDY;
    if (std::llabs(dx) < 10)
        return (a.x() - x1) * (b.x() - x1) <= 0;
    if (std::llabs(dy) < 10)
        return (a.y() - y1) * (b.y() - y1) <= 0;
    const long long sb = dy * (x2 - b.x()) + (b.y() - y2) * dx;
    const long long sa = dy * (x2 - a.x()) + (a.y() - y2) * dx;
    return !((sa < 0 && sb < 0) || (sa > 0 && sb > 0));
}

int VirtualFence::CrossDirection(const QPoint& a, const QPoint& b) const
{
    const long long ex = b.x() - a.x();
    const long long ey = b.y() - a.y();
    const long long s2 = ey * (m_nLineX2 - a.x()) - ex * (m_nLineY2 - a.y());
    const long long s1 = ey * (m_nLineX1 - a.x()) - ex * (m_nLineY1 - a.y());
    if ((s1 < 0 && s2 < 0) || (s1 > 0 && s2 > 0))
        return 0;
    const long long v = static_cast<long long>(m_nLineDY) * ex - static_cast<long long>(m_nLineDX) * ey;
    return v > 0 ? 1 : v < 0 ? 2 : 0;
}

void VirtualFence::InitBuffers()
{
    LineCrossingDetection::InitBuffers();
    m_vecLabel.assign(static_cast<size_t>(std::max(m_nWorkArea, 0)), 0);
    m_nDiffThreshold = m_nSensitivity == 1 ? 48 : m_nSensitivity == 2 ? 32 : 64;
    const long long e = static_cast<long long>(m_nScaleY) * m_nScaleX * m_nMinObjHeight * m_nMinObjWidth;
    m_nMinArea = static_cast<int>(std::min<long long>(e * 768 / std::max(1, m_nWorkArea), 0x7FFFFFFF));
}

void VirtualFence::PrepareFrame()
{
    m_nPrevGreySum = m_nGreySum;
    ExtractGrey(0);
    SmoothPlane(0, -1);
    if (m_nLearnCount < 4)
        m_nPrevGreySum = m_nGreySum;
}

void VirtualFence::MarkChanges()
{
    const long long t = m_nDiffThreshold;
    const long long r = std::max(1, m_nPrevGreySum / std::max(1, m_nWorkArea));
    for (int y = 0; y < m_nWorkHeight; ++y) {
        for (int x = 0; x < m_nWorkWidth; ++x) {
            uint8_t* cur = CurPixel(x, y);
            const long long c = cur[0];
            const long long d = std::abs(BgPixel(x, y)[0] - cur[0]);
            cur[1] = static_cast<uint8_t>(std::clamp<long long>(d, 31, 47));
            // The threshold follows the brightness: T/2 for black, T at the mean, 3T/4 for white.
            const bool changed =
                c < r ? (r - c) * (t >> 1) + c * t < r * d : (c - r) * ((3 * t) >> 2) + (255 - c) * t < (255 - r) * d;
            Foreground(x, y) = changed ? 1 : 0;
        }
    }
}

void VirtualFence::FindObjects()
{
    m_vecCurObjects.clear();
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    std::vector<char> visited(static_cast<size_t>(w) * h, 0);
    std::vector<QPoint> cells;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!Foreground(x, y) || visited[static_cast<size_t>(y) * w + x])
                continue;
            visited[static_cast<size_t>(y) * w + x] = 1;
            cells.assign(1, QPoint(x, y));
            GrowComponent(cells, w, h, 2, 1, [&](int nx, int ny) {
                char& seen = visited[static_cast<size_t>(ny) * w + nx];
                if (seen || !Foreground(nx, ny))
                    return 0;
                seen = 1;
                return 1;
            });
            if (static_cast<int>(cells.size()) < m_nMinArea) {
                for (const QPoint& c : cells)
                    Foreground(c.x(), c.y()) = 0;
                continue;
            }
            FenceObject object;
            object.rcBox = BoxReachingBeyond(cells);
            object.nArea = static_cast<int>(cells.size());
            m_vecCurObjects.push_back(object);
        }
    }
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t t = 0; t < m_vecCurObjects.size() && !merged; ++t) {
            for (size_t j = t + 1; j < m_vecCurObjects.size(); ++j) {
                const QRect& a = m_vecCurObjects[t].rcBox;
                const QRect& b = m_vecCurObjects[j].rcBox;
                if (!IsNear(a.center(), b.center(), (a.width() + b.width()) / 2 + 10,
                            (a.height() + b.height()) / 2 + 10))
                    continue;
                m_vecCurObjects[t].rcBox = a.united(b);
                m_vecCurObjects[t].nArea += m_vecCurObjects[j].nArea;
                m_vecCurObjects.erase(m_vecCurObjects.begin() + static_cast<ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    for (FenceObject& object : m_vecCurObjects) {
        object.nState = 0;
        object.bTouched = false;
        object.rcRefBox = object.rcBox;
        object.bUnmatched = true;
        object.nCrossDir = 0;
        object.nId = ++m_nNextId;
        std::copy(kFencePathColour, kFencePathColour + 3, object.path.m_Colour);
        // The box reaches one pixel beyond the object; its inside within the picture
        // becomes foreground.
        const QRect inside = object.rcBox.adjusted(1, 1, -1, -1).intersected(QRect(0, 0, w, h));
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                Foreground(x, y) = 1;
        }
    }
}

FenceObject* VirtualFence::CurrentById(int id)
{
    for (FenceObject& object : m_vecCurObjects) {
        if (object.nId == id)
            return &object;
    }
    return nullptr;
}

bool VirtualFence::NearEdge(const QRect& box) const
{
    return box.left() < 31 || box.top() < 31 || m_nWorkWidth - box.right() < 31 || m_nWorkHeight - box.bottom() < 31;
}

void VirtualFence::TouchAsContinuation(const FenceObject& previous, FenceObject& current) const
{
    const QPoint from = previous.rcBox.center();
    const QRect& box = current.rcBox;
    current.rcRefBox = previous.rcRefBox;
    current.bTouched = previous.bTouched || SideTouch(from, box.center()) || SideTouch(from, box.topLeft()) ||
                       SideTouch(from, box.topRight()) || SideTouch(from, box.bottomLeft()) ||
                       SideTouch(from, box.bottomRight());
    if (current.bTouched && !previous.bTouched)
        current.nCrossDir = CrossDirection(from, box.center());
    current.path = previous.path;
}

void VirtualFence::TrackObjects()
{
    if (m_vecCurObjects.empty()) {
        m_vecPrevObjects.clear();
        return;
    }
    if (m_vecPrevObjects.empty()) {
        m_vecPrevObjects = m_vecCurObjects;
        return;
    }
    QList<QRect> alarms;
    for (FenceObject& previous : m_vecPrevObjects) {
        previous.vecMatches.clear();
        std::vector<bool> touching;
        int chosenId = -1;
        int chosenDistance = 0;
        const QPoint pc = previous.rcBox.center();
        for (size_t k = 0; k < m_vecCurObjects.size();) {
            FenceObject& current = m_vecCurObjects[k];
            const QPoint kc = current.rcBox.center();
            if (!current.bUnmatched ||
                std::abs(kc.x() - pc.x()) > (previous.rcBox.width() + current.rcBox.width()) / 2 ||
                std::abs(kc.y() - pc.y()) > (previous.rcBox.height() + current.rcBox.height()) / 2) {
                ++k;
                continue;
            }
            if (!FenceAreasClose(previous.nArea, current.nArea)) {
                if (current.nArea < previous.nArea) {
                    // A fragment of the object: dropped.
                    m_vecCurObjects.erase(m_vecCurObjects.begin() + static_cast<ptrdiff_t>(k));
                    continue;
                }
                ++k;
                continue;
            }
            previous.vecMatches.push_back(current.nId);
            current.bUnmatched = false;
            const int distance = SquaredDistance(pc, kc);
            if (chosenId < 0 || distance < chosenDistance) {
                chosenId = current.nId;
                chosenDistance = distance;
            }
            touching.push_back(SideTouch(previous.rcRefBox.center(), kc));
            ++k;
        }
        if (previous.vecMatches.empty())
            continue;
        const bool anyTouching = std::find(touching.begin(), touching.end(), true) != touching.end();
        const bool anyApart = std::find(touching.begin(), touching.end(), false) != touching.end();
        std::vector<int> reported;
        if (previous.vecMatches.size() >= 2 && anyTouching && anyApart) {
            // The object split on both sides of its reference: the part still apart takes
            // the old box as its new reference.
            for (size_t m = 0; m < previous.vecMatches.size(); ++m) {
                FenceObject* current = CurrentById(previous.vecMatches[m]);
                if (!current)
                    continue;
                if (!touching[m]) {
                    current->rcRefBox = previous.rcBox;
                    current->bTouched = true;
                    current->path.m_listPoints.append(FrameCentre(previous.rcBox));
                    current->path.m_listPoints.append(FrameCentre(current->rcBox));
                    current->nCrossDir = CrossDirection(pc, current->rcBox.center());
                } else {
                    TouchAsContinuation(previous, *current);
                }
                current->path.m_listPoints.append(FrameCentre(current->rcBox));
                reported.push_back(current->nId);
            }
        } else {
            for (int id : previous.vecMatches) {
                if (id != chosenId) {
                    if (FenceObject* other = CurrentById(id))
                        other->bUnmatched = true;
                }
            }
            FenceObject* current = CurrentById(chosenId);
            if (!current)
                continue;
            const int small = std::min(previous.nArea, current->nArea);
            const int large = std::max(previous.nArea, current->nArea);
            if (large - small >= small && !(NearEdge(current->rcBox) && !NearEdge(previous.rcBox))) {
                current->bUnmatched = true;
                continue;
            }
            current->nState = previous.nState;
            TouchAsContinuation(previous, *current);
            current->path.m_listPoints.append(FrameCentre(current->rcBox));
            reported.push_back(current->nId);
        }
        for (int id : reported) {
            FenceObject* current = CurrentById(id);
            if (!current)
                continue;
            if (current->nState < 2 && current->bTouched && (current->nCrossDir & m_nDirectionMask) != 0)
                current->nState = 2;
            if (current->nState == 2) {
                alarms.append(current->rcBox);
                m_pResult->m_listTracks.append(current->path);
            }
        }
    }
    for (FenceObject& current : m_vecCurObjects) {
        if (current.bUnmatched)
            current.path.m_listPoints.append(FrameCentre(current.rcBox));
    }
    for (const QRect& box : alarms)
        m_pResult->m_listAlarmRects.append(ScaleBox(box));
    m_vecPrevObjects = m_vecCurObjects;
}

void VirtualFence::UpdateBackground()
{
    for (int y = 0; y < m_nWorkHeight; ++y) {
        for (int x = 0; x < m_nWorkWidth; ++x) {
            const uint8_t* cur = CurPixel(x, y);
            uint8_t& bg = BgPixel(x, y)[0];
            if (Foreground(x, y)) {
                const int a = cur[1];
                bg = static_cast<uint8_t>(((63 - a) * cur[0] + a * bg) >> 6);
            } else {
                bg = cur[0];
            }
        }
    }
}
