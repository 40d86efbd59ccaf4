/*
 * Finds moving areas by comparing a small working picture and its edge picture with backgrounds
 * made of each pixel's most frequent value. MotionDetection keeps two lists of past pictures in
 * step, oldest first; once they are full, HistogramBackground counts them in Build and then slides
 * along with Update, one picture out and one in. The current picture is appended only after that,
 * so it is not part of the background it is compared with. FindMotionBoxes turns the differences
 * into blobs, widens and merges their boxes and reports them in frame coordinates.
 */
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/ImgProcess/FloodFill.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
// Sorts byte values into overlapping bins 20 wide whose starts are 10 apart, so nearly each value
// counts in two bins. This keeps noise at a bin edge from splitting the counts: 39 and 41 have
// primary bins 2 and 4 but share secondary bin 3.
struct BinTables
{
    std::array<int, 26> value;
    std::array<int, 256> primary;
    std::array<int, 256> secondary;
    BinTables()
    {
        for (int k = 0; k < 26; ++k)
            value[k] = std::min(10 * k + 10, 255);
        for (int v = 0; v < 256; ++v) {
            primary[v] = 2 * (v / 20);
            // The secondary bin is the neighbour on the nearer side: 47 has primary bin 4 (40..59)
            // and secondary bin 3 (30..49). Values 0..9 have none and get -1, which callers must
            // test before indexing.
            secondary[v] = v % 20 < 10 ? 2 * (v / 20) - 1 : 2 * (v / 20) + 1;
        }
    }
};
const BinTables g_Bins;

bool SameSize(const VideoPic* picture, int width, int height)
{
    return picture && picture->m_pBuffer && picture->m_Width == width && picture->m_Height == height;
}
} // namespace

// Negative sizes become 0, which leaves the tables empty. The picture has no buffer until Build
// has run, and Update does nothing before that.
HistogramBackground::HistogramBackground(int width, int height)
    : m_pPicture(std::make_unique<VideoPic>()), m_nWidth(std::max(width, 0)), m_nHeight(std::max(height, 0))
{
    const size_t cells = static_cast<size_t>(3) * m_nWidth * m_nHeight;
    m_Counts.assign(cells * kBins, 0);
    m_ModeBin.assign(cells, 0);
    m_ModeCount.assign(cells, 0);
}

// Changes the mode bin and the background byte together so that they cannot drift apart. The fixed
// step of 4 matches the format that Build sets.
void HistogramBackground::SetMode(int channel, int x, int y, int bin)
{
    m_ModeBin[Index(channel, x, y)] = bin;
    uint8_t* p =
        m_pPicture->m_pBuffer + static_cast<ptrdiff_t>(y) * m_pPicture->m_Stride + static_cast<ptrdiff_t>(x) * 4;
    p[channel] = static_cast<uint8_t>(g_Bins.value[bin]);
}

// Counts all pictures from scratch and picks the fullest bin for each pixel and channel. Pictures
// of another size are left out.
void HistogramBackground::Build(const std::deque<std::unique_ptr<VideoPic>>& pictures)
{
    std::fill(m_Counts.begin(), m_Counts.end(), 0);
    m_pPicture = std::make_unique<VideoPic>();
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_pPicture->SetFormat(m_nWidth, m_nHeight, 4, true, true) != 0 ||
        !m_pPicture->m_pBuffer)
        return;
    for (const auto& picture : pictures) {
        if (!SameSize(picture.get(), m_nWidth, m_nHeight))
            continue;
        for (int y = 0; y < m_nHeight; ++y) {
            for (int x = 0; x < m_nWidth; ++x) {
                const uint8_t* p = PixelAddress(picture.get(), x, y);
                for (int c = 0; c < 3; ++c) {
                    Count* counts = &m_Counts[static_cast<size_t>(Index(c, x, y)) * kBins];
                    ++counts[g_Bins.primary[p[c]]];
                    if (g_Bins.secondary[p[c]] >= 0)
                        ++counts[g_Bins.secondary[p[c]]];
                }
            }
        }
    }
    for (int c = 0; c < 3; ++c) {
        for (int y = 0; y < m_nHeight; ++y) {
            for (int x = 0; x < m_nWidth; ++x) {
                const Count* counts = &m_Counts[static_cast<size_t>(Index(c, x, y)) * kBins];
                int best = 0;
                for (int k = 1; k < kBins; ++k) {
                    // The strict comparison gives a tie to the lower bin: a pixel that is 47 in
                    // every picture fills bins 3 and 4 equally, and bin 3 puts 40 into the
                    // background.
                    if (counts[k] > counts[best])
                        best = k;
                }
                m_ModeCount[Index(c, x, y)] = counts[best];
                SetMode(c, x, y, best);
            }
        }
    }
}

// Slides the histogram by one picture without recounting the others. The oldest picture must be
// one that was counted before, or the counts no longer match the pictures in the list.
void HistogramBackground::Update(const VideoPic* oldest, const VideoPic* newest)
{
    if (!m_pPicture->m_pBuffer || !SameSize(oldest, m_nWidth, m_nHeight) || !SameSize(newest, m_nWidth, m_nHeight))
        return;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const uint8_t* out = PixelAddress(oldest, x, y);
            const uint8_t* in = PixelAddress(newest, x, y);
            for (int c = 0; c < 3; ++c) {
                const int cell = Index(c, x, y);
                Count* counts = &m_Counts[static_cast<size_t>(cell) * kBins];
                int mode = m_ModeBin[cell];
                // Take the oldest value away.
                const int oldPrimary = g_Bins.primary[out[c]];
                const int oldSecondary = g_Bins.secondary[out[c]];
                --counts[oldPrimary];
                if (oldSecondary >= 0)
                    --counts[oldSecondary];
                // Removal only lowers counts, so another bin can overtake the mode only if the
                // mode itself lost one.
                if (oldPrimary == mode || oldSecondary == mode) {
                    // The mode stays unless another bin now counts more.
                    const int most = *std::max_element(counts, counts + kBins);
                    if (most > counts[mode]) {
                        mode = static_cast<int>(std::find(counts, counts + kBins, most) - counts);
                        SetMode(c, x, y, mode);
                    }
                }
                m_ModeCount[cell] = counts[mode];
                // Add the newest value.
                const int newPrimary = g_Bins.primary[in[c]];
                const int newSecondary = g_Bins.secondary[in[c]];
                ++counts[newPrimary];
                if (newSecondary >= 0)
                    ++counts[newSecondary];
                // Adding raises just these two bins, so only the fuller of them can become the new
                // mode; a tie goes to the primary bin.
                const int candidate =
                    newSecondary >= 0 && counts[newSecondary] > counts[newPrimary] ? newSecondary : newPrimary;
                // Read again, because the mode may be one of the bins just raised.
                m_ModeCount[cell] = counts[mode];
                // An equal count keeps the old mode, so the background does not flip between two
                // bins of the same height.
                if (candidate != mode && counts[candidate] > m_ModeCount[cell]) {
                    mode = candidate;
                    m_ModeCount[cell] = counts[mode];
                    SetMode(c, x, y, mode);
                }
            }
        }
    }
}

MotionDetection::MotionDetection()
{
    m_nMaxWorkWidth = 40;
    m_nMaxWorkHeight = 30;
}

MotionDetection::~MotionDetection() = default;

bool MotionDetection::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    Detection::Init(frameWidth, frameHeight, sensitivity, param);
    SetParam(param);
    ClearHistory();
    return true;
}

bool MotionDetection::Reset()
{
    ClearHistory();
    return true;
}

void MotionDetection::SetParam(int value)
{
    m_nParam = value;
    m_nHistoryLength = 9;
}

void MotionDetection::ClearHistory()
{
    m_listFramePics.clear();
    m_listEdgePics.clear();
    m_pColourBackground.reset();
    m_pEdgeBackground.reset();
}

// Both pictures are made before either is stored, so a failure leaves the two lists at equal
// length.
bool MotionDetection::AppendWorkPicture(const VideoPic* frame)
{
    std::unique_ptr<VideoPic> work(Downscale(frame));
    if (!work)
        return false;
    std::unique_ptr<VideoPic> edges(LaplacianPicture(work.get()));
    if (!edges)
        return false;
    m_listFramePics.push_back(std::move(work));
    m_listEdgePics.push_back(std::move(edges));
    return true;
}

// Up to n stored pictures are the learning phase, which returns true with an empty result. After
// that the lists hold n + 1 pictures between calls: the n the background has counted or will count
// next, and the newest.
bool MotionDetection::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result)
        return false;
    ClearResult(result);
    const int n = m_nHistoryLength;
    if (static_cast<int>(m_listFramePics.size()) < n) {
        if (!UpdateFrameSize(frame)) {
            // Pictures of another working size must not meet in one background.
            ClearHistory();
        }
        // Created after a possible ClearHistory, so that they take the working size now in force.
        if (!m_pColourBackground)
            m_pColourBackground = std::make_unique<HistogramBackground>(m_nWorkWidth, m_nWorkHeight);
        if (!m_pEdgeBackground)
            m_pEdgeBackground = std::make_unique<HistogramBackground>(m_nWorkWidth, m_nWorkHeight);
        // Each learning frame is stored n / 3 times, so a history of 9 is full after three frames.
        for (int i = 0; i < std::max(n / 3, 1) && static_cast<int>(m_listFramePics.size()) < n; ++i) {
            if (!AppendWorkPicture(frame))
                break;
        }
        return true;
    }
    // Once the history is full, a frame of another size is passed over with an empty result.
    if (frame->m_Width != m_nFrameWidth || frame->m_Height != m_nFrameHeight)
        return true;
    // Exactly n pictures means that the lists have just filled, or that the last append failed;
    // both need a full count. Otherwise there are n + 1, and the oldest is exchanged for the
    // newest.
    if (static_cast<int>(m_listFramePics.size()) == n) {
        m_pColourBackground->Build(m_listFramePics);
        m_pEdgeBackground->Build(m_listEdgePics);
    } else {
        m_pColourBackground->Update(m_listFramePics.front().get(), m_listFramePics.back().get());
        m_pEdgeBackground->Update(m_listEdgePics.front().get(), m_listEdgePics.back().get());
        m_listFramePics.pop_front();
        m_listEdgePics.pop_front();
    }
    // If this fails the lists stay at n pictures, and the next frame builds the background anew.
    if (!AppendWorkPicture(frame))
        return true;
    FindMotionBoxes(m_listFramePics.back().get(), m_listEdgePics.back().get(), result);
    return true;
}

void MotionDetection::FindMotionBoxes(const VideoPic* current, const VideoPic* edges, DetectResult* result)
{
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    const RegionMask& mask = m_vecRegion;
    if (mask.empty() || static_cast<int>(mask.size()) < w || w <= 0 || h <= 0)
        return;
    // Each column of the mask must cover the working height, because the loops below index it
    // without further checks.
    for (int x = 0; x < w; ++x) {
        if (static_cast<int>(mask[x].size()) < h)
            return;
    }
    const VideoPic* background = m_pColourBackground ? m_pColourBackground->GetPicture() : nullptr;
    const VideoPic* edgeBackground = m_pEdgeBackground ? m_pEdgeBackground->GetPicture() : nullptr;
    if (!SameSize(current, w, h) || !SameSize(edges, w, h) || !SameSize(background, w, h) ||
        !SameSize(edgeBackground, w, h))
        return;
    const int tolerance = ChangeThreshold(m_nSensitivity);
    // A pixel counts as changed when all three channels moved by more than minLimit, or when they
    // moved so unevenly that the colour shifted. With limits 30 and 20, differences of 25, 25, 25
    // are ignored as an even change of light, while 5, 10, 40 count because the spread is 35.
    auto colourChange = [&](int x, int y, int minLimit, int spreadLimit) {
        const uint8_t* a = PixelAddress(current, x, y);
        const uint8_t* b = PixelAddress(background, x, y);
        const int d0 = std::abs(a[0] - b[0]);
        const int d1 = std::abs(a[1] - b[1]);
        const int d2 = std::abs(a[2] - b[2]);
        const int dmax = std::max({d0, d1, d2});
        const int dmin = std::min({d0, d1, d2});
        return dmin > minLimit || dmax - dmin > spreadLimit;
    };
    std::vector<int> changed(static_cast<size_t>(w) * h, 0);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (mask[x][y] <= 0)
                continue;
            // The edge picture is consulted only where the colour test found nothing. The codes 1
            // and 2 tell the cause apart, but the blob search treats both as changed.
            if (colourChange(x, y, 30, tolerance))
                changed[static_cast<size_t>(y) * w + x] = 1;
            else if (std::abs(PixelAddress(edges, x, y)[0] - PixelAddress(edgeBackground, x, y)[0]) > 3 * tolerance)
                changed[static_cast<size_t>(y) * w + x] = 2;
        }
    }
    // 0 free, -1 visited in a dropped blob, > 0 the blob's label, -2 grown.
    std::vector<int> label(static_cast<size_t>(w) * h, 0);
    QList<QRect> boxes;
    std::vector<std::vector<QPoint>> members;
    std::vector<QPoint> cells;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const size_t seed = static_cast<size_t>(y) * w + x;
            if (mask[x][y] <= 0 || !changed[seed] || label[seed] != 0)
                continue;
            // Labels are the blob's index plus one, since 0 means free.
            const int next = static_cast<int>(members.size()) + 1;
            label[seed] = next;
            cells.assign(1, QPoint(x, y));
            GrowComponent(cells, w, h, 1, 1, [&](int nx, int ny) {
                const size_t cell = static_cast<size_t>(ny) * w + nx;
                if (mask[nx][ny] <= 0 || !changed[cell] || label[cell] != 0)
                    return 0;
                // The cell is labelled as it is accepted, so a second visit finds it taken and
                // does not add it twice.
                label[cell] = next;
                return 1;
            });
            // A blob of fewer than 6 cells is dropped if the mask value at its seed is above 6.
            // The label -1 stops its cells from seeding again but still lets the border growth
            // below take them.
            if (cells.size() < 6 && mask[x][y] > 6) {
                for (const QPoint& c : cells)
                    label[static_cast<size_t>(c.y()) * w + c.x()] = -1;
                continue;
            }
            boxes.append(BoxReachingBeyond(cells));
            // Border growth visits the cells in scan order: column by column.
            std::sort(cells.begin(), cells.end(),
                      [](const QPoint& a, const QPoint& b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
            members.push_back(cells);
        }
    }
    // Border growth: similar-looking changed neighbours at a blob's border join its box.
    for (size_t b = 0; b < members.size(); ++b) {
        // A kept blob adds one entry to both lists and a dropped one to neither, so the same index
        // fits both.
        QRect& box = boxes[static_cast<int>(b)];
        for (const QPoint& cell : members[b]) {
            const int x = cell.x();
            const int y = cell.y();
            // Right and bottom lie one past the last cell, hence the - 1. The box is a reference
            // that grows during this loop, so the border moves with it and the sorted order of the
            // cells affects the outcome.
            if (x != box.left() && x != box.right() - 1 && y != box.top() && y != box.bottom() - 1)
                continue;
            for (int nx = x - 2; nx <= x + 2; ++nx) {
                for (int ny = y - 2; ny <= y + 2; ++ny) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || mask[nx][ny] <= 0)
                        continue;
                    int& state = label[static_cast<size_t>(ny) * w + nx];
                    // A cell of a kept blob or one already grown is not taken again, so a grown
                    // cell goes to the first blob that reaches it.
                    if (state > 0 || state == -2)
                        continue;
                    // Next to a blob half the limits are enough: 15 instead of 30, and half the
                    // tolerance.
                    if (!colourChange(nx, ny, 15, tolerance / 2))
                        continue;
                    state = -2;
                    box.setLeft(std::min(box.left(), nx));
                    box.setTop(std::min(box.top(), ny));
                    // The + 1 keeps the edge one past the cell: taking column 9 moves a right edge
                    // of 8 to 10.
                    box.setRight(std::max(box.right(), nx + 1));
                    box.setBottom(std::max(box.bottom(), ny + 1));
                }
            }
        }
    }
    // Merging is done in working pixels, so its limits do not depend on the frame size; only the
    // merged boxes are scaled up.
    MergeBoxes(boxes, 4, 10);
    for (const QRect& box : boxes)
        result->m_listAlarmRects.append(ScaleBox(box));
}
