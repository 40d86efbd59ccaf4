#pragma once
#include "media/common_lib/src/ImgProcess/DetectResult.h"
#include <QList>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <utility>
#include <vector>

class VideoPic;

// HSV histogram of a box: 25 colour bins (hue x saturation), 25 unused, 5 grey bins.
struct ColorHistogram
{
    float bins[55] = {};
    int count = 55;
};

struct Particle
{
    float x = 0, y = 0, s = 1;
    float xp = 0, yp = 0, sp = 1;
    float x0 = 0, y0 = 0;
    int width = 0, height = 0;
    ColorHistogram hist;
    float w = 0;
};

struct TrackedBlob
{
    int first = 0;
    int last = 0;
    int missed = 0;
    float weightSum = 0;
    uint8_t colour[3] = {0, 0, 0};
    int64_t created = 0;
    QRect box;
    ColorHistogram hist;
    QList<QRect> matched;
    QList<std::pair<QPoint, int64_t>> path;
};

// Uniform integers 0..32767 of the tracker's own; each tracker owns one, so trackers of
// different tiles never share state, and tests can seed it.
class TrackerRandom
{
public:
    void Seed(uint32_t seed) { m_nState = seed; }
    int Next()
    {
        m_nState = m_nState * 1103515245u + 12345u;
        return static_cast<int>((m_nState >> 16) & 0x7FFF);
    }

private:
    uint32_t m_nState = 1;
};

// Follows object boxes from frame to frame for the foreign-object, missing-object and
// loitering detectors: a colour-histogram particle filter over the full frame with one
// pool of 100 particles shared by all tracks. Used only by its detector, whose calls
// the analytics controller serialises.
class BlobTracker
{
public:
    BlobTracker();
    bool Init(int frameWidth, int frameHeight, int pathWindowSec, bool dropUnmatched, bool splitTracks);
    void Clear();
    void AddNewBlobs(QList<QRect> blobs);
    void AddMatchBlobs(QList<QRect> blobs);
    void Update(const VideoPic* frame, DetectResult* out);
    void PredictBlobs();
    void SeedRandom(uint32_t seed) { m_Random.Seed(seed); }

    const QList<TrackedBlob>& GetTracks() const { return m_listTracks; }
    int GetTrackCount() const { return m_nTrackCount; }
    const Particle& GetParticle(int index) const { return m_Particles[static_cast<size_t>(index)]; }

    // One minus the Bhattacharyya coefficient of two histograms.
    static float Distance(const ColorHistogram& a, const ColorHistogram& b);
    // The usual intersection test of two inclusive boxes.
    static bool Overlap(const QRect& a, const QRect& b);
    ColorHistogram MeasureHistogram(const QRect& box) const;
    float Likelihood(int centreX, int centreY, int width, int height, const ColorHistogram& reference) const;
    double NextNormal(double mean, double deviation);

private:
    void ConvertToHsv(const VideoPic* frame);
    QRect ClampToFrame(const QRect& box) const;
    TrackedBlob NewTrack(const QRect& box, const QList<std::pair<QPoint, int64_t>>* path);
    void SplitTracks();
    void MatchBlobs();
    void AssignParticles();
    void Output(DetectResult* out);
    void Seed(const TrackedBlob& track);
    void Transition(Particle& particle);

    bool m_bDropUnmatched = false;
    bool m_bSplitTracks = false;
    int m_nTrackCount = 0;
    int m_nParticleCount = 100;
    int m_nPathWindowSec = 100;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int64_t m_nNow = 0;
    std::vector<float> m_Hue;
    std::vector<float> m_Sat;
    std::vector<float> m_Val;
    QList<QRect> m_listNewBlobs;
    QList<QRect> m_listMatchBlobs;
    QList<TrackedBlob> m_listTracks;
    QList<TrackedBlob> m_listPendingTracks;
    std::vector<Particle> m_Particles;
    TrackerRandom m_Random;
    bool m_bHaveSpare = false;
    float m_fSpare = 0;
};
