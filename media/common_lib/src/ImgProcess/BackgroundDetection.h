#pragma once
#include "media/common_lib/src/ImgProcess/Detection.h"
#include "media/common_lib/src/ImgProcess/Tracking.h"
#include <memory>

// Shared part of the detectors that compare frames with a learnt background picture
// (foreign object, missing object, loitering): five learning frames, the slow creep
// of the background and the taking of areas into it.
class BackgroundDetection : public Detection
{
public:
    // (60 / value) / 10 for a positive value, else 60.
    static int HoldFramesFor(int value);
    const VideoPic* GetBackground() const { return m_pBackground.get(); }
    BlobTracker& GetTracker() { return m_Tracker; }

protected:
    enum LearnOutcome { LEARNED, REGION_TOO_SMALL };
    // Adds a fifth of the working picture to the background (a new one at frame 0).
    LearnOutcome LearnStep(const VideoPic* work);
    // Every byte of the background moves one step toward the working picture.
    void CreepBackground(const VideoPic* work);
    // Copies the working picture's pixels inside the working boxes into the background.
    void AbsorbBoxes(const VideoPic* work, const QList<QRect>& boxes);
    bool RegionCoversWork() const;
    // The end of a detecting frame: counts consecutive alarm frames and, after the
    // hold, takes the boxes into the background; every creepPeriod + 1 frames the
    // background creeps toward the picture.
    void FinishFrame(const VideoPic* work, bool alarmed, const QList<QRect>& absorbed, int creepPeriod);
    void CountFrame(const VideoPic* work, int creepPeriod);

    std::unique_ptr<VideoPic> m_pBackground;
    int m_nFrameCount = 0;
    int m_nHoldFrames = 60;
    int m_nAlarmFrames = 0;
    BlobTracker m_Tracker;
};

// Reports objects that appear in the region and then stay still, such as a left bag.
class ForeignObject : public BackgroundDetection
{
public:
    ForeignObject();
    ~ForeignObject() override;
    bool Init(int frameWidth, int frameHeight, int sensitivity, int param) override;
    bool Reset() override;
    void SetParam(int value) override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    int GetHistoryLength() const { return m_nHistoryLength; }
    int GetHoldFrames() const { return m_nHoldFrames; }

private:
    void ClearHistory();

    std::unique_ptr<VideoPic> m_pPrevWorkPic;
    int m_nHistoryLength = 60;
    std::vector<VideoPic*> m_listDiffHistory;
    DetectResult m_TrackResult;
};

// Reports a lasting change of the picture inside the region, such as an object taken
// away.
class MissingObject : public BackgroundDetection
{
public:
    MissingObject();
    bool Init(int frameWidth, int frameHeight, int sensitivity, int param) override;
    bool Reset() override;
    void SetParam(int value) override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    int GetHoldFrames() const { return m_nHoldFrames; }
    int GetChangeLevel() const { return m_nChangeLevel; }
    static int MeanThreshold(int sensitivity);

private:
    int m_nChangeLevel = 0;
    bool m_bBlobsCaptured = false;
    DetectResult m_TrackResult;
};

// Reports objects staying in the region for longer than the dwell time.
class Loitering : public BackgroundDetection
{
public:
    Loitering();
    bool Init(int frameWidth, int frameHeight, int sensitivity, int param) override;
    bool Reset() override;
    void SetParam(int value) override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    int GetHoldFrames() const { return m_nHoldFrames; }
};
