/*
 * Follows objects through a video by their colours with a particle filter. Callers hand in
 * detected boxes first; Update then converts the frame to hue, saturation and value planes, moves
 * each track to where its colour histogram fits best, and uses the boxes to start, confirm or
 * split tracks. All tracks share one pool of particles, which is divided anew in each update and
 * seeded from the tracks' boxes for the next one. Tracks started in an update wait in a pending
 * list and are first reported by the following update.
 */
#include "media/common_lib/src/ImgProcess/Tracking.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#include <cmath>

namespace {
// Rounds halves upwards for negative values too (-2.5 becomes -2), where a plain cast would cut
// towards zero.
int Nearest(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}
} // namespace

BlobTracker::BlobTracker() : m_Particles(100) {}

// Sizes the three planes for one frame size, which Update then insists on. Negative sizes become
// 0, and the tracks and boxes of an earlier run are dropped.
bool BlobTracker::Init(int frameWidth, int frameHeight, int pathWindowSec, bool dropUnmatched, bool splitTracks)
{
    m_nParticleCount = 100;
    m_nTrackCount = 0;
    m_nFrameWidth = std::max(frameWidth, 0);
    m_nFrameHeight = std::max(frameHeight, 0);
    m_nPathWindowSec = pathWindowSec;
    m_bDropUnmatched = dropUnmatched;
    m_bSplitTracks = splitTracks;
    const size_t size = static_cast<size_t>(m_nFrameWidth) * m_nFrameHeight;
    m_Hue.assign(size, 0);
    m_Sat.assign(size, 0);
    m_Val.assign(size, 0);
    m_listTracks.clear();
    m_listPendingTracks.clear();
    m_listNewBlobs.clear();
    m_listMatchBlobs.clear();
    return true;
}

void BlobTracker::Clear()
{
    m_listTracks.clear();
    m_listPendingTracks.clear();
    m_listMatchBlobs.clear();
    m_listNewBlobs.clear();
}

// Boxes not larger than a hundredth of the frame in both directions are ignored: in a frame 1920
// wide, a box needs at least 20 pixels of width. Accepted boxes pile up until an Update that runs
// to its end clears them.
void BlobTracker::AddNewBlobs(QList<QRect> blobs)
{
    for (const QRect& box : blobs) {
        if (box.width() > 0.01 * m_nFrameWidth && box.height() > 0.01 * m_nFrameHeight)
            m_listNewBlobs.append(box);
    }
}

void BlobTracker::AddMatchBlobs(QList<QRect> blobs)
{
    for (const QRect& box : blobs) {
        if (box.width() > 0.01 * m_nFrameWidth && box.height() > 0.01 * m_nFrameHeight)
            m_listMatchBlobs.append(box);
    }
}

// One minus the Bhattacharyya coefficient: 0 for two equal normalised histograms, 1 for two
// without a common bin. An empty histogram is at distance 1 from any other.
float BlobTracker::Distance(const ColorHistogram& a, const ColorHistogram& b)
{
    float sum = 0;
    for (int i = 0; i < 55; ++i)
        sum += std::sqrt(a.bins[i] * b.bins[i]);
    return 1 - sum;
}

// On each axis the box that starts first must reach past the start of the other. Boxes that merely
// adjoin do not overlap: left 10 with width 20 against left 30 gives 20 < 20, which is false.
bool BlobTracker::Overlap(const QRect& a, const QRect& b)
{
    const QRect& leftmost = a.left() <= b.left() ? a : b;
    const QRect& topmost = a.top() <= b.top() ? a : b;
    return std::abs(b.left() - a.left()) < leftmost.width() && std::abs(b.top() - a.top()) < topmost.height();
}

// Clamps the corners, so a box wholly outside shrinks to a strip one pixel thick on the border
// instead of becoming empty.
QRect BlobTracker::ClampToFrame(const QRect& box) const
{
    const int maxX = std::max(m_nFrameWidth - 1, 0);
    const int maxY = std::max(m_nFrameHeight - 1, 0);
    return QRect(QPoint(std::clamp(box.left(), 0, maxX), std::clamp(box.top(), 0, maxY)),
                 QPoint(std::clamp(box.right(), 0, maxX), std::clamp(box.bottom(), 0, maxY)));
}

// Samples every tenth pixel in both directions, so a box of 100 by 50 costs 50 samples, and scales
// the bins to a sum of 1 so that boxes of different sizes compare. It reads the planes, so
// ConvertToHsv must have run for the current frame.
ColorHistogram BlobTracker::MeasureHistogram(const QRect& box) const
{
    ColorHistogram hist;
    // Only pixels of the frame are sampled; an empty box has an empty histogram.
    const QRect inside = box.intersected(QRect(0, 0, m_nFrameWidth, m_nFrameHeight));
    if (inside.isEmpty() || m_Hue.size() < static_cast<size_t>(m_nFrameWidth) * m_nFrameHeight)
        return hist;
    int samples = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 10) {
        for (int x = inside.left(); x <= inside.right(); x += 10) {
            const size_t i = static_cast<size_t>(y) * m_nFrameWidth + x;
            const float h = m_Hue[i];
            const float s = m_Sat[i];
            const float v = m_Val[i];
            const int valueBin = std::min(4, static_cast<int>(v * 5));
            // The hue of pale or dark pixels is mostly noise, so these are sorted by brightness
            // into bins 50 to 54. Others go by hue, in steps of about 72 degrees, and saturation:
            // hue 200 with saturation 0.5 gives 2 + 5 * 2 = bin 12. The caps at 4 catch a
            // saturation or value of exactly 1.
            if (s < 0.1f || v < 0.2f) {
                hist.bins[50 + valueBin] += 1;
            } else {
                const int hueBin = std::min(4, static_cast<int>(h * 0.01388f));
                const int satBin = std::min(4, static_cast<int>(s * 5));
                hist.bins[hueBin + 5 * satBin] += 1;
            }
            ++samples;
        }
    }
    // The box is not empty here, so its first pixel was sampled and the divisor is at least 1.
    const float scale = 1.0f / static_cast<float>(samples);
    for (float& bin : hist.bins)
        bin *= scale;
    return hist;
}

// Cuts the box to the frame and turns the colour distance into a weight that falls steeply: 1 for
// a perfect match, about 0.14 at distance 0.1 and 0.005 at about 0.26.
float BlobTracker::Likelihood(int centreX, int centreY, int width, int height, const ColorHistogram& reference) const
{
    const int left = std::max(0, centreX - width / 2);
    const int right = std::min(centreX + width / 2, m_nFrameWidth - 1);
    const int top = std::max(0, centreY - height / 2);
    const int bottom = std::min(centreY + height / 2, m_nFrameHeight - 1);
    const ColorHistogram measured = MeasureHistogram(QRect(QPoint(left, top), QPoint(right, bottom)));
    return std::exp(-20.0f * Distance(measured, reference));
}

// Polar method for normal random numbers. Each round yields two; the second is kept without mean
// and deviation, so that the next call can apply its own.
double BlobTracker::NextNormal(double mean, double deviation)
{
    if (m_bHaveSpare) {
        m_bHaveSpare = false;
        return mean + deviation * m_fSpare;
    }
    double u1 = 0, u2 = 0, q = 0;
    do {
        u1 = 2.0 * m_Random.Next() / 32767 - 1;
        u2 = 2.0 * m_Random.Next() / 32767 - 1;
        // Points outside the unit circle would spoil the distribution, and q = 0 would put zero
        // into the logarithm and the division.
        q = u1 * u1 + u2 * u2;
    } while (q >= 1 || q == 0);
    const double f = std::sqrt(-2 * std::log(q) / q);
    m_fSpare = static_cast<float>(f * u1);
    m_bHaveSpare = true;
    return mean + deviation * f * u2;
}

// Reads the bytes as blue, green, red and stores hue in degrees, with saturation and value from 0
// to 1. Red 255, green 128, blue 0 gives a hue of about 30.
void BlobTracker::ConvertToHsv(const VideoPic* frame)
{
    const int bpp = frame->m_BytesPerPixel;
    for (int y = 0; y < m_nFrameHeight; ++y) {
        const uint8_t* p = frame->m_pBuffer + static_cast<ptrdiff_t>(y) * frame->m_Stride;
        for (int x = 0; x < m_nFrameWidth; ++x, p += bpp) {
            const float r = p[2] / 255.0f;
            const float g = p[1] / 255.0f;
            const float b = p[0] / 255.0f;
            const float val = std::max({r, g, b});
            const float delta = val - std::min({r, g, b});
            const float sat = val == 0 ? 0.0f : delta / val;
            float hue = 0;
            // Grey pixels have a delta of 0 and keep hue 0, which avoids dividing by it. Reds
            // leaning towards blue come out negative and are turned by 360, so -30 becomes 330.
            if (sat != 0) {
                if (r == val)
                    hue = (g - b) / delta;
                else if (g == val)
                    hue = (b - r) / delta + 2;
                else
                    hue = (r - g) / delta + 4;
                hue *= 60;
                if (hue < 0)
                    hue += 360;
            }
            const size_t i = static_cast<size_t>(y) * m_nFrameWidth + x;
            m_Hue[i] = hue;
            m_Sat[i] = sat;
            m_Val[i] = val;
        }
    }
}

// Starts a track at the box with a random light colour. A given path is continued, which lets the
// parts of a split track keep its history. The track has no particles until AssignParticles and
// Seed have run.
TrackedBlob BlobTracker::NewTrack(const QRect& box, const QList<std::pair<QPoint, int64_t>>* path)
{
    TrackedBlob track;
    for (uint8_t& c : track.colour)
        c = static_cast<uint8_t>(m_Random.Next() % 155 + 100);
    track.created = m_nNow;
    track.box = box;
    if (path)
        track.path = *path;
    track.path.append({box.center(), m_nNow});
    track.hist = MeasureHistogram(box);
    return track;
}

// Continues the last movement and adds noise: the terms with x0 cancel, leaving 2 * x - xp, so 100
// followed by 110 predicts 120. Directly after Seed the two positions are equal, and the noise of
// 17 pixels alone spreads the particles around the box centre. The scale follows the same rule but
// stays at 0.1 or more.
void BlobTracker::Transition(Particle& p)
{
    const double x = p.x0 + 2.0 * (p.x - p.x0) - (p.xp - p.x0) + NextNormal(0, 17);
    const double y = p.y0 + 2.0 * (p.y - p.y0) - (p.yp - p.y0) + NextNormal(0, 17);
    double s = 1 + 2.0 * (p.s - 1) - (p.sp - 1) + NextNormal(0, 0.005);
    if (s < 0.1)
        s = 0.1;
    // The old values are saved before the new ones overwrite them, or the movement would be lost.
    p.xp = p.x;
    p.yp = p.y;
    p.sp = p.s;
    p.x = static_cast<float>(std::clamp(x, 0.0, static_cast<double>(std::max(m_nFrameWidth - 1, 0))));
    p.y = static_cast<float>(std::clamp(y, 0.0, static_cast<double>(std::max(m_nFrameHeight - 1, 0))));
    p.s = static_cast<float>(s);
    p.w = 0;
}

// Scatters each track's particles, weighs them by colour and moves the box to the mean of the
// best. A track with no particle that fits well enough is removed.
void BlobTracker::PredictBlobs()
{
    for (int t = 0; t < m_listTracks.size();) {
        TrackedBlob& track = m_listTracks[t];
        const int first = std::max(track.first, 0);
        const int last = std::min(track.last, static_cast<int>(m_Particles.size()) - 1);
        float sum = 0;
        for (int i = first; i <= last; ++i) {
            Particle& p = m_Particles[static_cast<size_t>(i)];
            Transition(p);
            p.w = Likelihood(Nearest(p.x), Nearest(p.y), Nearest(p.width * p.s), Nearest(p.height * p.s), p.hist);
            sum += p.w;
        }
        track.weightSum = sum;
        for (int i = first; i <= last; ++i) {
            Particle& p = m_Particles[static_cast<size_t>(i)];
            // The weights are divided by their sum, so the limit on the raw weight is divided by
            // it too. With a sum of 0 the limit of 2 lies above any weight, and nothing is chosen.
            p.w = sum > 0 ? p.w / sum : 0.0f;
        }
        // The best particles above a raw weight of 0.005, at most three.
        const float threshold = sum > 0 ? 0.005f / sum : 2.0f;
        std::vector<int> chosen;
        float previous = 1.0f;
        // Each pass takes the heaviest particle strictly below the one before, so of several with
        // the same weight only the first is used.
        for (int pass = 0; pass < 3; ++pass) {
            int best = -1;
            for (int i = first; i <= last; ++i) {
                const float w = m_Particles[static_cast<size_t>(i)].w;
                if (w > threshold && w < previous && (best < 0 || w > m_Particles[static_cast<size_t>(best)].w))
                    best = i;
            }
            if (best < 0)
                break;
            chosen.push_back(best);
            previous = m_Particles[static_cast<size_t>(best)].w;
        }
        if (chosen.empty()) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Track Failed: weight lower than threshold.");
            m_listTracks.removeAt(t);
            continue;
        }
        double total = 0, mx = 0, my = 0, ms = 0, mw = 0, mh = 0;
        for (int i : chosen) {
            const Particle& p = m_Particles[static_cast<size_t>(i)];
            total += p.w;
            mx += p.w * p.x;
            my += p.w * p.y;
            ms += p.w * p.s;
            mw += p.w * p.width;
            mh += p.w * p.height;
        }
        // The chosen weights do not add up to 1, hence the division. Weights 0.4, 0.3 and 0.1 at x
        // = 100, 104 and 108 give 82 / 0.8 = 102.5.
        mx /= total;
        my /= total;
        ms /= total;
        mw /= total;
        mh /= total;
        const int bw = static_cast<int>(mw * ms);
        const int bh = static_cast<int>(mh * ms);
        const double maxX = std::max(m_nFrameWidth - 1, 0);
        const double maxY = std::max(m_nFrameHeight - 1, 0);
        const int left = static_cast<int>(std::max(0.0, std::min(maxX, mx - 0.5 * bw)));
        const int right = static_cast<int>(std::max(0.0, std::min(maxX, mx + 0.5 * bw)));
        const int top = static_cast<int>(std::max(0.0, std::min(maxY, my - 0.5 * bh)));
        const int bottom = static_cast<int>(std::max(0.0, std::min(maxY, my + 0.5 * bh)));
        track.box = QRect(QPoint(left, top), QPoint(right, bottom));
        // Counted up for each surviving track; MatchBlobs sets it back to 0 when a box confirms
        // the track.
        ++track.missed;
        ++t;
    }
}

// When two or more match boxes overlap one track, its objects have parted: the track is replaced
// by one pending track per box, each with the old path. The boxes compared are those of the
// previous update, since this runs before PredictBlobs.
void BlobTracker::SplitTracks()
{
    for (int t = 0; t < m_listTracks.size();) {
        int overlapping = 0;
        for (const QRect& blob : m_listMatchBlobs) {
            if (Overlap(m_listTracks[t].box, blob))
                ++overlapping;
        }
        if (overlapping < 2) {
            ++t;
            continue;
        }
        const TrackedBlob old = m_listTracks[t];
        for (int b = 0; b < m_listMatchBlobs.size();) {
            if (!Overlap(old.box, m_listMatchBlobs[b])) {
                ++b;
                continue;
            }
            m_listPendingTracks.append(NewTrack(ClampToFrame(m_listMatchBlobs[b]), &old.path));
            // The box is used up, so MatchBlobs cannot also confirm another track with it.
            m_listMatchBlobs.removeAt(b);
        }
        m_listTracks.removeAt(t);
    }
}

// Works on the predicted boxes. A new box starts a track unless it overlaps a living one, while a
// match box confirms each track it overlaps and is remembered there for Output.
void BlobTracker::MatchBlobs()
{
    for (const QRect& blob : m_listNewBlobs) {
        const bool known = std::any_of(m_listTracks.begin(), m_listTracks.end(),
                                       [&blob](const TrackedBlob& track) { return Overlap(track.box, blob); });
        if (!known)
            m_listPendingTracks.append(NewTrack(ClampToFrame(blob), nullptr));
    }
    for (const QRect& blob : m_listMatchBlobs) {
        for (TrackedBlob& track : m_listTracks) {
            if (Overlap(track.box, blob)) {
                track.missed = 0;
                track.matched.append(blob);
            }
        }
    }
}

// Shares the pool evenly: three tracks get particles 0-32, 33-65 and 66-98, and the last one stays
// idle. With more than 100 tracks the share is 0, the ranges are empty and PredictBlobs removes
// those tracks in the next update.
void BlobTracker::AssignParticles()
{
    m_nTrackCount = m_listPendingTracks.size() + m_listTracks.size();
    if (m_nTrackCount <= 0)
        return;
    const int n = m_nParticleCount / m_nTrackCount;
    int next = 0;
    auto assign = [&](TrackedBlob& track) {
        track.first = next;
        track.last = next + n - 1;
        next += n;
    };
    for (TrackedBlob& track : m_listTracks)
        assign(track);
    for (TrackedBlob& track : m_listPendingTracks)
        assign(track);
}

// Puts all particles of the track on the box centre, at rest and at scale 1. They carry their own
// copy of size and histogram, so later changes to the track do not reach them until the next
// seeding.
void BlobTracker::Seed(const TrackedBlob& track)
{
    const QPoint centre = track.box.center();
    const int last = std::min(track.last, static_cast<int>(m_Particles.size()) - 1);
    for (int i = std::max(track.first, 0); i <= last; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        p.x = p.xp = p.x0 = static_cast<float>(centre.x());
        p.y = p.yp = p.y0 = static_cast<float>(centre.y());
        p.s = p.sp = 1;
        p.width = track.box.width();
        p.height = track.box.height();
        p.hist = track.hist;
        p.w = 0;
    }
}

// Settles the final box of each track, prepares its particles for the next update and publishes
// its path.
void BlobTracker::Output(DetectResult* out)
{
    for (TrackedBlob& track : m_listTracks) {
        if (m_bDropUnmatched) {
            // The predicted box gives way to the matching box whose colours fit best. If none
            // scores above 0.001, the prediction stands.
            float best = 0.001f;
            for (const QRect& blob : track.matched) {
                const float score =
                    Likelihood(blob.center().x(), blob.center().y(), blob.width(), blob.height(), track.hist);
                if (score > best) {
                    track.box = ClampToFrame(blob);
                    best = score;
                }
            }
        }
        // Seeding follows the choice of the box but precedes the new histogram, so the particles
        // look for the colours the track had before this frame was measured.
        Seed(track);
        track.hist = MeasureHistogram(track.box);
        track.path.append({track.box.center(), m_nNow});
        // Stamps count in milliseconds against a window in seconds: with a window of 5, points
        // more than 5000 older than the current stamp are dropped from the front.
        while (!track.path.isEmpty() &&
               m_nNow - track.path.first().second > static_cast<int64_t>(m_nPathWindowSec) * 1000)
            track.path.removeFirst();
        TrackPath path;
        path.m_nValue = m_nNow - track.created;
        std::copy(track.colour, track.colour + 3, path.m_Colour);
        for (const auto& point : track.path)
            path.m_listPoints.append(point.first);
        path.m_rcBox = track.box;
        out->m_listTracks.append(path);
    }
}

// Runs one frame through the tracker. If the frame is rejected, the boxes handed in stay queued
// for the next call.
void BlobTracker::Update(const VideoPic* frame, DetectResult* out)
{
    if (!frame || !out)
        return;
    // The planes are made for one frame size; another frame cannot be read into them.
    if (!frame->m_pBuffer || frame->m_Width != m_nFrameWidth || frame->m_Height != m_nFrameHeight ||
        frame->m_BytesPerPixel < 3)
        return;
    m_nNow = frame->m_Stamp;
    // Has to come first, since all histograms below are measured on these planes.
    ConvertToHsv(frame);
    if (m_bDropUnmatched && m_bSplitTracks)
        SplitTracks();
    PredictBlobs();
    MatchBlobs();
    const double w = m_nFrameWidth;
    const double h = m_nFrameHeight;
    for (int t = 0; t < m_listTracks.size();) {
        const QRect& box = m_listTracks[t].box;
        // A track is lost in the fifth update in a row without a matching box, when missed reaches
        // 5.
        const bool lost = m_bDropUnmatched && m_listTracks[t].missed > 4;
        // Objects leaving the picture are dropped too: at a width of 1000, once the right edge is
        // below 40 or the left edge above 960.
        const bool atBorder =
            box.right() < 0.04 * w || box.bottom() < 0.04 * h || box.left() > 0.96 * w || box.top() > 0.96 * h;
        if (lost || atBorder)
            m_listTracks.removeAt(t);
        else
            ++t;
    }
    // Comes after the removals, so dropped tracks take no particles from the rest, and covers the
    // pending tracks as well, whose ranges Seed needs below.
    AssignParticles();
    Output(out);
    // Joined after Output, so a new track is first published after it has been predicted once.
    for (TrackedBlob& track : m_listPendingTracks) {
        Seed(track);
        m_listTracks.append(track);
    }
    m_listPendingTracks.clear();
    m_listNewBlobs.clear();
    m_listMatchBlobs.clear();
    // Otherwise Output would weigh boxes of this frame against the next picture.
    for (TrackedBlob& track : m_listTracks)
        track.matched.clear();
}
