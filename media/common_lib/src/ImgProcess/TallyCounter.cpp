/*
 * Finds the moving objects of each frame by comparing it with a learned grey background, follows
 * them from frame to frame and counts those that pass the line. One label map carries the data:
 * MarkChanges rewrites it, FindObjects marks dense spots in it as object cells and turns them into
 * blobs, and UpdateBackground reads those marks to decide how fast a cell is relearned.
 * TrackObjects pairs the blobs with the living tracks, empties the blob list and adds the
 * crossings to the shared result. The steps therefore have to run in that order for each frame.
 */
#include "media/common_lib/src/ImgProcess/TallyCounter.h"
#include "media/common_lib/src/ImgProcess/FloodFill.h"
#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kUnchanged = 1;
constexpr int kChanged = 2;
constexpr int kObject = 4;

// Published paths are drawn in this colour (blue, green, red).
constexpr uint8_t kPathColour[3] = {0, 200, 255};

// Two areas count as the same object while neither is more than four times the other: 100 and 25
// match, 100 and 24 do not. Multiplying instead of dividing keeps a zero area from causing a
// division by zero.
bool AreasClose(uint64_t a, uint64_t b)
{
    return a <= 4 * b && b <= 4 * a;
}

// Moves a copy of the box and keeps its size. Tracks need this because the corner of their stored
// box goes stale; see UpdateTrack.
QRect Recentred(QRect box, const QPoint& centre)
{
    box.moveCenter(centre);
    return box;
}
} // namespace

// Uses the sign of the cross product of the line's direction and the step a to b, so the length of
// the step has no influence. With DX = 0 and DY = -10, a step from x = 50 to x = 40 gives v = 100
// and so 1. The products are formed in 64 bits so that large coordinates cannot overflow.
int TallyCounter::Direction(const QPoint& a, const QPoint& b) const
{
    const long long v =
        static_cast<long long>(m_nLineDY) * (b.x() - a.x()) - static_cast<long long>(m_nLineDX) * (b.y() - a.y());
    return v > 0 ? 1 : v < 0 ? 2 : 0;
}

// Two segments cross when the ends of each lie on opposite sides of the other, so both tests are
// needed: the first alone would accept a step that passes beyond the ends of the line. An end
// exactly on the other segment gives 0 and is no crossing.
bool TallyCounter::SegmentCrossesLine(const QPoint& a, const QPoint& b) const
{
    const long long x1 = m_nLineX1, y1 = m_nLineY1, x2 = m_nLineX2, y2 = m_nLineY2;
    const long long dx = m_nLineDX, dy = m_nLineDY;
    long long sa = 0, sb = 0;
    // A line within two cells of vertical or horizontal is treated as exactly so, and its position
    // is taken from its first point. With x1 = 100, ends at x = 95 and x = 105 give -5 and 5,
    // which are opposite sides.
    if (std::llabs(dx) <= 2) {
        sa = a.x() - x1;
        sb = b.x() - x1;
    } else if (std::llabs(dy) <= 2) {
        sa = a.y() - y1;
        sb = b.y() - y1;
    } else {
        sa = dy * (x2 - a.x()) + dx * (a.y() - y2);
        sb = dy * (x2 - b.x()) + dx * (b.y() - y2);
    }
    if (!((sa < 0 && sb > 0) || (sa > 0 && sb < 0)))
        return false;
    // The same test with the roles exchanged: do the two ends of the line lie on opposite sides of
    // a-b? A step of zero length has not got this far, since its two signs were equal.
    const long long ex = a.x() - b.x();
    const long long ey = a.y() - b.y();
    long long s1 = 0, s2 = 0;
    if (std::llabs(ex) <= 2) {
        s1 = x1 - b.x();
        s2 = x2 - b.x();
    } else if (std::llabs(ey) <= 2) {
        s1 = y1 - b.y();
        s2 = y2 - b.y();
    } else {
        s1 = (y1 - a.y()) * ex + ey * (a.x() - x1);
        s2 = (y2 - a.y()) * ex + ey * (a.x() - x2);
    }
    return (s1 < 0 && s2 > 0) || (s1 > 0 && s2 < 0);
}

// Tests the four sides and both diagonals. The diagonals catch a line that crosses the middle of
// the box without reaching any side, as a short line inside a large object does.
bool TallyCounter::BoxTouchesLine(const QRect& box) const
{
    const QPoint tl = box.topLeft(), tr = box.topRight(), bl = box.bottomLeft(), br = box.bottomRight();
    return SegmentCrossesLine(tl, br) || SegmentCrossesLine(bl, tr) || SegmentCrossesLine(tl, tr) ||
           SegmentCrossesLine(bl, br) || SegmentCrossesLine(tl, bl) || SegmentCrossesLine(tr, br);
}

// Unlike SegmentCrossesLine this ignores where the line ends and compares sides of its endless
// extension. TrackObjects makes up for that by asking first that the box has touched the real
// segment. A point exactly on the line is on neither side.
bool TallyCounter::OppositeSides(const QPoint& a, const QPoint& b) const
{
    const long long x1 = m_nLineX1, y1 = m_nLineY1, x2 = m_nLineX2, y2 = m_nLineY2;
    const long long dx = m_nLineDX, dy = m_nLineDY;
    long long sa = 0, sb = 0;
    if (std::llabs(dx) < 3) {
        sa = a.x() - x1;
        sb = b.x() - x1;
    } else if (std::llabs(dy) < 3) {
        sa = a.y() - y1;
        sb = b.y() - y1;
    } else {
        sa = dy * (x2 - b.x()) + (b.y() - y2) * dx;
        sb = dy * (x2 - a.x()) + (a.y() - y2) * dx;
    }
    return (sa < 0 && sb > 0) || (sa > 0 && sb < 0);
}

void TallyCounter::InitBuffers()
{
    LineCrossingDetection::InitBuffers();
    m_vecLabel.assign(static_cast<size_t>(std::max(m_nWorkArea, 0)), kUnchanged);
    m_nPrevBlobCount = 0;
    // Sensitivity 1 needs a grey difference above 32, 2 above 16, and other values above 48.
    m_nDiffThreshold = m_nSensitivity == 1 ? 32 : m_nSensitivity == 2 ? 16 : 48;
    // The limits below grow with e, the smallest object's area, measured against f, a ninth of the
    // working picture. With e at half of f they become 192 blob cells (this one grows with the
    // square), a density limit of 256, radii 8 and 6, and a merge slack of 5. The floor of 1 for f
    // prevents a division by zero on an empty picture.
    const long long e = static_cast<long long>(m_nScaleY) * m_nScaleX * m_nMinObjHeight * m_nMinObjWidth;
    const long long f = std::max(1LL, static_cast<long long>(m_nWorkWidth) * m_nWorkHeight / 9);
    m_nMinBlobCells = static_cast<int>(std::min(768LL, (e * 768 / f) * e / f));
    m_nDensityLimit = static_cast<int>(std::min(512LL, e * 512 / f));
    int rx = static_cast<int>(std::clamp(e * 16 / f, 4LL, 16LL));
    int ry = static_cast<int>(std::clamp(e * 12 / f, 4LL, 12LL));
    // Odd radii are rounded up to even ones, in step with the grid of every second cell; 5 becomes
    // 6, and the upper bounds 16 and 12 are already even.
    m_nDensityRadiusX = rx % 2 ? rx + 1 : rx;
    m_nDensityRadiusY = ry % 2 ? ry + 1 : ry;
    m_nMergeSlackX = m_nMergeSlackY = static_cast<int>(std::min(10LL, e * 10 / f));
}

void TallyCounter::PrepareFrame()
{
    m_nPrevGreySum = m_nGreySum;
    ExtractGrey(1);
    // Byte 1 smoothed; byte 0 the sharpened grey the background works on.
    SmoothPlane(1, 0);
    // During the first frames both sums are made equal, so that a comparison of the two shows no
    // change in brightness.
    if (m_nLearnCount < 4)
        m_nPrevGreySum = m_nGreySum;
}

// Writes each cell afresh, which also wipes the object marks of the previous frame. The difference
// must exceed the threshold: at 32, a difference of 32 is still unchanged and 33 is changed.
void TallyCounter::MarkChanges()
{
    for (int y = 0; y < m_nWorkHeight; ++y) {
        for (int x = 0; x < m_nWorkWidth; ++x)
            Label(x, y) = std::abs(BgPixel(x, y)[0] - CurPixel(x, y)[0]) > m_nDiffThreshold ? kChanged : kUnchanged;
    }
}

// Marks a grid cell as object when enough cells in the window around it qualify, whatever its own
// label was. Each row first gets a count per column, and the window then slides over those counts,
// so the cost per cell does not grow with the horizontal radius. With countChanged, any label but
// unchanged counts and the sum is tripled: at radii 8 and 6 and a limit of 256, 86 of the 221
// cells suffice (258 > 256).
void TallyCounter::WindowFilter(int radiusX, int radiusY, bool countChanged, int limit)
{
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    std::vector<int> columnCounts(static_cast<size_t>(w));
    std::vector<int> marked;
    // The density filter counts the map as it stands when each row begins, so cells it
    // marked in earlier rows count as changed. The fill filter counts the map as the
    // density filter left it: counting its own marks, two filled rows above would fill
    // the next one, and every blob would run down to the bottom of the picture.
    const std::vector<int> before = countChanged ? std::vector<int>() : m_vecLabel;
    const std::vector<int>& source = countChanged ? m_vecLabel : before;
    for (int y = 0; y < h; y += 2) {
        const int top = std::max(0, y - radiusY);
        const int bottom = std::min(h - 1, y + radiusY);
        for (int x = 0; x < w; ++x) {
            int count = 0;
            for (int r = top; r <= bottom; ++r) {
                const int label = source[static_cast<size_t>(r) * w + x];
                count += countChanged ? (label != kUnchanged) : (label == kObject);
            }
            columnCounts[static_cast<size_t>(x)] = count;
        }
        marked.clear();
        int window = 0;
        int left = 0;
        int right = -1;
        // Both window edges only move right, so each column is added once and taken out at most
        // once. Near the picture's edge the window is cut off while the limit stays the same, so a
        // cell there needs a denser neighbourhood.
        for (int x = 0; x < w; x += 2) {
            const int wantLeft = std::max(0, x - radiusX);
            const int wantRight = std::min(w - 1, x + radiusX);
            while (right < wantRight)
                window += columnCounts[static_cast<size_t>(++right)];
            while (left < wantLeft)
                window -= columnCounts[static_cast<size_t>(left++)];
            const int score = countChanged ? 3 * window : window;
            if (score > limit)
                marked.push_back(x);
        }
        for (int x : marked)
            Label(x, y) = kObject;
    }
}

// Collects connected object cells into blobs by growing from each unvisited one. Only even rows
// and columns are looked at, because WindowFilter sets object marks nowhere else.
void TallyCounter::FindBlobs()
{
    m_vecBlobs.clear();
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    std::vector<char> visited(static_cast<size_t>(w) * h, 0);
    std::vector<QPoint> cells;
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            if (Label(x, y) != kObject || visited[static_cast<size_t>(y) * w + x])
                continue;
            visited[static_cast<size_t>(y) * w + x] = 1;
            cells.assign(1, QPoint(x, y));
            // The grid's eight neighbours lie two cells away.
            GrowComponent(cells, w, h, 1, 2, [&](int nx, int ny) {
                char& seen = visited[static_cast<size_t>(ny) * w + nx];
                if (seen || Label(nx, ny) != kObject)
                    return 0;
                // Marked on acceptance rather than when the cell is expanded, so a cell reached
                // from several neighbours enters the list once and is not counted twice in the
                // area.
                seen = 1;
                return 1;
            });
            if (static_cast<int>(cells.size()) < m_nMinBlobCells)
                continue;
            TallyBlob blob;
            // The box starts at 2 by 2, so even a single cell yields a valid box. Cells at x = 10
            // and x = 14 then give left 10 and right 14.
            blob.rcBox = QRect(x, y, 2, 2);
            for (const QPoint& c : cells) {
                blob.rcBox.setLeft(std::min(blob.rcBox.left(), c.x()));
                blob.rcBox.setTop(std::min(blob.rcBox.top(), c.y()));
                blob.rcBox.setRight(std::max(blob.rcBox.right(), c.x()));
                blob.rcBox.setBottom(std::max(blob.rcBox.bottom(), c.y()));
            }
            // The area is in grid cells, each standing for a 2 by 2 patch of the working picture.
            blob.nArea = cells.size();
            m_vecBlobs.push_back(blob);
        }
    }
}

// Joins blobs that are probably parts of one object. After each merge the search starts again from
// the first blob, because the larger box may now reach blobs that were rejected before; it ends
// when a full pass merges nothing.
void TallyCounter::MergeBlobs()
{
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t k = 0; k < m_vecBlobs.size() && !merged; ++k) {
            for (size_t j = k + 1; j < m_vecBlobs.size(); ++j) {
                const QRect& a = m_vecBlobs[k].rcBox;
                const QRect& b = m_vecBlobs[j].rcBox;
                // The centres may be apart by a quarter of the summed sizes plus the slack: widths
                // 40 and 20 with slack 5 allow 20 cells. Boxes lying side by side would be about
                // 30 apart, so without much slack the boxes must overlap.
                if (std::abs(a.center().x() - b.center().x()) > (a.width() + b.width()) / 4 + m_nMergeSlackX ||
                    std::abs(a.center().y() - b.center().y()) > (a.height() + b.height()) / 4 + m_nMergeSlackY)
                    continue;
                const QRect u = a.united(b).intersected(QRect(0, 0, m_nWorkWidth, m_nWorkHeight));
                // Blob boxes start on even rows and columns, so steps of two from the union's
                // corner hit just the grid cells that can be objects. For a union of 41 by 41
                // cells the test asks for 1600 / 8 = 200 object cells out of 441 on the grid.
                long long objects = 0;
                for (int y = u.top(); y <= u.bottom(); y += 2) {
                    for (int x = u.left(); x <= u.right(); x += 2)
                        objects += Label(x, y) == kObject;
                }
                // Merged only when at least an eighth of the union is object cells.
                if (static_cast<long long>(u.bottom() - u.top()) * (u.right() - u.left()) > 8 * objects)
                    continue;
                m_vecBlobs[k].rcBox = a.united(b);
                m_vecBlobs[k].nArea += m_vecBlobs[j].nArea;
                m_vecBlobs.erase(m_vecBlobs.begin() + static_cast<ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

// Replaces each box by one of the blob's average extent around its centre of gravity, so that a
// thin limb or shadow does not stretch it. Rows with spans of 20, 22 and 24 give a width of 22;
// with the centre at 50 the box runs from 39 to 61.
void TallyCounter::RefineBlobs()
{
    for (size_t i = 0; i < m_vecBlobs.size();) {
        const QRect box = m_vecBlobs[i].rcBox.intersected(QRect(0, 0, m_nWorkWidth, m_nWorkHeight));
        long long widthSum = 0, widthRows = 0, heightSum = 0, heightColumns = 0;
        long long sumX = 0, sumY = 0, count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            int first = -1, last = -1;
            for (int x = box.left(); x <= box.right(); ++x) {
                if (Label(x, y) != kObject)
                    continue;
                if (first < 0)
                    first = x;
                last = x;
                sumX += x;
                sumY += y;
                ++count;
            }
            // Rows with no object cell (the odd ones among them) or with a single one have a span
            // of 0 and stay out of the average.
            if (last - first > 0) {
                widthSum += last - first;
                ++widthRows;
            }
        }
        for (int x = box.left(); x <= box.right(); ++x) {
            int first = -1, last = -1;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                if (Label(x, y) != kObject)
                    continue;
                if (first < 0)
                    first = y;
                last = y;
            }
            if (last - first > 0) {
                heightSum += last - first;
                ++heightColumns;
            }
        }
        const int w = static_cast<int>(widthSum / std::max(1LL, widthRows));
        const int h = static_cast<int>(heightSum / std::max(1LL, heightColumns));
        // A blob one grid column wide or one grid row high has no span in that direction and is
        // dropped. The index stays put after the erase, as the next blob has moved into this
        // place.
        if (w < 2 || h < 2 || count == 0) {
            m_vecBlobs.erase(m_vecBlobs.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        const int cx = static_cast<int>(sumX / count);
        const int cy = static_cast<int>(sumY / count);
        QRect& refined = m_vecBlobs[i].rcBox;
        refined.setTop(std::max(0, cy - (h >> 1)));
        refined.setBottom(std::min(m_nWorkHeight - 1, cy + (h >> 1)));
        refined.setLeft(std::max(0, cx - (w >> 1)));
        refined.setRight(std::min(m_nWorkWidth - 1, cx + (w >> 1)));
        ++i;
    }
}

// The density pass must come first, since the fill pass counts its object marks. A 9 by 9 window
// holds at most 25 grid cells, and the fill pass needs 10 of them, which closes small holes.
void TallyCounter::FindObjects()
{
    WindowFilter(m_nDensityRadiusX, m_nDensityRadiusY, true, m_nDensityLimit);
    WindowFilter(4, 4, false, 9);
    FindBlobs();
    MergeBlobs();
    RefineBlobs();
    for (TallyBlob& blob : m_vecBlobs)
        blob.bNew = true;
}

// The first centre becomes the reference point from which direction and side are judged later. A
// track that starts on the line is flagged, since nobody can tell from which side it came, and
// TrackObjects never counts it.
void TallyCounter::AddTrack(const TallyBlob& blob)
{
    TallyTrack track;
    const QPoint centre = blob.rcBox.center();
    track.rcBox = blob.rcBox;
    track.pathWork.m_listPoints.append(centre);
    track.pathFrame.m_listPoints.append(FramePoint(centre));
    std::copy(kPathColour, kPathColour + 3, track.pathFrame.m_Colour);
    track.nArea = blob.nArea;
    track.bBornOnLine = BoxTouchesLine(blob.rcBox);
    track.ptRef = centre;
    m_vecTracks.push_back(track);
}

void TallyCounter::UpdateTrack(TallyTrack& track, const TallyBlob& blob)
{
    track.nArea = blob.nArea;
    // Only the size is taken over; the corner stays where the track began. The true position is
    // the last point of pathWork, so the box has to be recentred there before it is tested.
    track.rcBox.setSize(blob.rcBox.size());
    const QPoint centre = blob.rcBox.center();
    track.pathWork.m_listPoints.append(centre);
    const QPoint p = FramePoint(centre);
    if (track.pathFrame.m_listPoints.isEmpty()) {
        track.pathFrame.m_listPoints.append(p);
    } else {
        // The published path is smoothed by going halfway to the new point: from 100 towards 110
        // it records 105. The decisions use pathWork, which is not smoothed.
        const QPoint last = track.pathFrame.m_listPoints.last();
        track.pathFrame.m_listPoints.append(QPoint((last.x() + p.x()) >> 1, (last.y() + p.y()) >> 1));
    }
}

// Matches each track to a blob, counts finished crossings and starts tracks for the blobs left
// over. A track without a matching blob ends at once, and a frame without blobs ends them all.
void TallyCounter::TrackObjects()
{
    m_ptLineMid = QPoint((m_nLineX1 + m_nLineX2) >> 1, (m_nLineY1 + m_nLineY2) >> 1);
    if (m_vecBlobs.empty()) {
        m_vecTracks.clear();
        m_nPrevBlobCount = 0;
        return;
    }
    // With no blobs in the previous frame there is nothing to match, so each blob just starts a
    // track and nothing is counted.
    if (m_nPrevBlobCount == 0) {
        for (const TallyBlob& blob : m_vecBlobs)
            AddTrack(blob);
        m_nPrevBlobCount = static_cast<int>(m_vecBlobs.size());
        m_vecBlobs.clear();
        return;
    }
    m_nInThisFrame = 0;
    m_nOutThisFrame = 0;
    int flags = 0;
    QList<QRect> boxes;
    QList<TrackPath> paths;
    for (size_t t = 0; t < m_vecTracks.size();) {
        TallyTrack& track = m_vecTracks[t];
        const QPoint last = track.pathWork.m_listPoints.last();
        const QRect box = track.rcBox;
        const int overall = Direction(track.ptRef, last);
        int preferred = -1;
        int any = -1;
        for (size_t b = 0; b < m_vecBlobs.size(); ++b) {
            TallyBlob& blob = m_vecBlobs[b];
            const QPoint c = blob.rcBox.center();
            // A candidate's centre must lie within half the summed sizes of the track's last
            // point, and its area must be similar.
            if (std::abs(c.x() - last.x()) > (blob.rcBox.width() + box.width()) / 2 ||
                std::abs(c.y() - last.y()) > (blob.rcBox.height() + box.height()) / 2 ||
                !AreasClose(blob.nArea, track.nArea))
                continue;
            // Cleared for each candidate, chosen or not, so a fragment next to a known object does
            // not start a second track. Blobs are not used up either: two tracks may follow the
            // same one.
            blob.bNew = false;
            const int distance = SquaredDistance(last, c);
            if (Direction(last, c) == overall &&
                (preferred < 0 ||
                 distance < SquaredDistance(last, m_vecBlobs[static_cast<size_t>(preferred)].rcBox.center())))
                preferred = static_cast<int>(b);
            if (any < 0 || distance < SquaredDistance(last, m_vecBlobs[static_cast<size_t>(any)].rcBox.center()))
                any = static_cast<int>(b);
        }
        // The nearest blob that continues the track's overall direction wins over a nearer one
        // that does not. This keeps two objects passing each other from swapping tracks.
        const int chosen = preferred >= 0 ? preferred : any;
        if (chosen < 0) {
            m_vecTracks.erase(m_vecTracks.begin() + static_cast<ptrdiff_t>(t));
            continue;
        }
        const TallyBlob& blob = m_vecBlobs[static_cast<size_t>(chosen)];
        UpdateTrack(track, blob);
        if (!track.bBornOnLine) {
            // Uses the box size from before UpdateTrack at the new centre.
            const QRect moved = Recentred(box, blob.rcBox.center());
            const QPoint centre = moved.center();
            if (track.bCounted) {
                // A counted track goes on being reported: the direction from the line's midpoint
                // to the object tells which side it is on now, and the mask removes sides not
                // asked for.
                const int side = Direction(m_ptLineMid, centre) & m_nDirectionMask;
                flags |= side;
                if (side == 1 || side == 2) {
                    boxes.append(moved);
                    paths.append(track.pathFrame);
                }
            }
            // A crossing takes two stages: the box touches the line in one frame, and in a later
            // one it is clear of it with its centre on the other side from the reference point. An
            // object hovering on the line is therefore not counted over and over.
            if (track.nCrossDir == 0) {
                if (BoxTouchesLine(moved)) {
                    track.bTouched = true;
                } else if (track.bTouched && OppositeSides(track.ptRef, centre)) {
                    const int d = Direction(track.ptRef, centre);
                    // Set even when the mask excludes this direction, so that the crossing is
                    // finished for the track although it is not counted.
                    track.nCrossDir = d;
                    const int side = d & m_nDirectionMask;
                    flags |= side;
                    if (side == 1 || side == 2) {
                        track.bCounted = true;
                        (side == 1 ? m_nInThisFrame : m_nOutThisFrame) += 1;
                        boxes.append(moved);
                        paths.append(track.pathFrame);
                    }
                }
            }
        }
        ++t;
    }
    for (const QRect& box : boxes)
        m_pResult->m_listAlarmRects.append(ScaleBox(box));
    m_pResult->m_listTracks.append(paths);
    m_pResult->m_nInCount += m_nInThisFrame;
    m_pResult->m_nOutCount += m_nOutThisFrame;
    m_pResult->m_nCrossFlags = flags;
    // Has to run before new tracks are added, otherwise objects first seen in this frame would
    // count as neighbours.
    ReArmTracks();
    for (const TallyBlob& blob : m_vecBlobs) {
        if (blob.bNew)
            AddTrack(blob);
    }
    m_nPrevBlobCount = static_cast<int>(m_vecBlobs.size());
    m_vecBlobs.clear();
}

// Lets a track that has crossed be counted again once it turns round. Tracks still on the line,
// and those that have not crossed, are left as they are.
void TallyCounter::ReArmTracks()
{
    for (size_t t = 0; t < m_vecTracks.size();) {
        TallyTrack& track = m_vecTracks[t];
        if (track.nCrossDir == 0 || !track.bTouched) {
            ++t;
            continue;
        }
        const QPoint last = track.pathWork.m_listPoints.last();
        if (BoxTouchesLine(Recentred(track.rcBox, last))) {
            ++t;
            continue;
        }
        // Neighbours are other tracks clear of the line, close by and of similar area, with which
        // this one could be confused.
        int neighbours = 0;
        for (size_t o = 0; o < m_vecTracks.size(); ++o) {
            if (o == t)
                continue;
            const TallyTrack& other = m_vecTracks[o];
            const QPoint otherLast = other.pathWork.m_listPoints.last();
            if (!BoxTouchesLine(Recentred(other.rcBox, otherLast)) &&
                IsNear(last, otherLast, (track.rcBox.width() + other.rcBox.width()) / 2,
                       (track.rcBox.height() + other.rcBox.height()) / 2) &&
                AreasClose(track.nArea, other.nArea))
                ++neighbours;
        }
        const QList<QPoint>& points = track.pathWork.m_listPoints;
        const QPoint previous = points.size() >= 2 ? points[points.size() - 2] : last;
        // A step along the line or no movement also differs from the crossing direction. If the
        // object is alone, it waits for a new crossing with its previous point as reference. With
        // a neighbour the turn may be a mix-up of two objects, so the track is dropped rather than
        // risk a false count.
        if (Direction(previous, last) != track.nCrossDir) {
            if (neighbours == 0) {
                track.nCrossDir = 0;
                track.bTouched = false;
                track.ptRef = previous;
                track.bBornOnLine = false;
            } else {
                m_vecTracks.erase(m_vecTracks.begin() + static_cast<ptrdiff_t>(t));
                continue;
            }
        }
        ++t;
    }
}

// Cells marked as object move one grey level per frame towards the picture, others take it over at
// once. A marked cell of grey 180 over a background of 100 thus needs 80 frames to be absorbed.
// Relies on the labels FindObjects left.
void TallyCounter::UpdateBackground()
{
    for (int y = 0; y < m_nWorkHeight; ++y) {
        for (int x = 0; x < m_nWorkWidth; ++x) {
            uint8_t& bg = BgPixel(x, y)[0];
            const uint8_t cur = CurPixel(x, y)[0];
            if (Label(x, y) == kObject)
                bg = static_cast<uint8_t>(bg + (cur > bg) - (cur < bg));
            else
                bg = cur;
        }
    }
}
