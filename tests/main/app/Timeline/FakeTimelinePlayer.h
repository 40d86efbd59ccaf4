/*
 * Overrides the player calls a timeline tile makes and, instead of decoding anything, stores their
 * arguments or counts them in public members that a test reads back. Play, Pause and SetState
 * write the inherited m_State directly, while Stop and an accepted SetRate go on to CMediaPlayer.
 * Members such as EndReason, PlayTimeMs and RefuseRates work the other way round: the test sets
 * them to steer what the tile gets back.
 */
#pragma once
// A player without a stream for the timeline tests: it keeps the state, rate, seeks and
// shown pictures the tile hands it, and can be told to refuse a rate.
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/VideoPic.h"

#include <QList>
#include <atomic>

class FakeTimelinePlayer : public CMediaPlayer
{
public:
    bool Init(QWidget*, const QRect&, const QString&, const MediaInfo&, int, QWidget*, int, FisheyeMultiViewInfo*,
              bool) override
    {
        return true;
    }
    bool Free() override { return true; }
    int GetBitrate() override { return 0; }
    int Play() override
    {
        ++PlayCalls;
        m_State = 1;
        return 1;
    }
    bool Stop() override
    {
        ++StopCalls;
        return CMediaPlayer::Stop();
    }
    bool Pause() override
    {
        // 1 becomes 2, and every other state becomes 1, so a Pause on a player in state 0 also
        // ends in 1.
        m_State = m_State == 1 ? 2 : 1;
        return true;
    }
    // Returns the new count, so the first call already gives a nonzero 1.
    int PreviousFrame() override { return ++PrevCalls; }
    bool NextFrame() override
    {
        ++NextCalls;
        return true;
    }
    int SeekTimeMS(int positionMs) override
    {
        Seeks.append(positionMs);
        return 1;
    }
    int64_t GetPlayTime(int) override { return PlayTimeMs; }
    int GetEndReason() override { return EndReason; }
    bool SetDisplayRect(const QRect& rect) override
    {
        DisplayRect = rect;
        return true;
    }
    bool ShowVideo(bool) override { return true; }
    void Refresh() override {}
    bool SetVolume(int volume) override
    {
        Volume = volume;
        return true;
    }
    int GetVolume() override { return Volume; }
    int SetRate(int rate) override
    {
        // Counted before the refusal, so refused attempts show in RateCalls too, while the base
        // class does not hear of them.
        ++RateCalls;
        if (RefuseRates)
            return 0;
        return CMediaPlayer::SetRate(rate);
    }
    bool SetMute(bool mute) override
    {
        Muted = mute;
        return true;
    }
    bool SetSource(const MediaInfo& info, int) override
    {
        Source = info;
        return true;
    }
    bool SetFisheyeParam(FisheyeParameter, int, FisheyeMultiViewInfo*) override { return true; }
    VideoView* GetVideoView() override { return nullptr; }
    bool ShowImageOnVideoView(VideoPic* picture, bool) override
    {
        ++Shown;
        // A null picture or buffer still counts in Shown but leaves ShownFirstByte as it was, -1
        // if nothing readable came before.
        if (picture && picture->m_pBuffer)
            ShownFirstByte = picture->m_pBuffer[0];
        return true;
    }
    void SetVideoSize(int, int) override {}
    UlvoBaseAudioOut* GetAudioOut() override { return nullptr; }

    void SetState(int state) { m_State = state; }

    MediaInfo Source;
    QRect DisplayRect;
    QList<int> Seeks;
    // Counted on the seek tasks' threads and read by the test on the GUI thread.
    std::atomic<int> PlayCalls{0};
    std::atomic<int> StopCalls{0};
    std::atomic<int> PrevCalls{0};
    std::atomic<int> NextCalls{0};
    std::atomic<int> RateCalls{0};
    int Volume = 0;
    bool Muted = false;
    bool RefuseRates = false;
    int Shown = 0;
    int ShownFirstByte = -1;
    std::atomic<int64_t> PlayTimeMs{0};
    int EndReason = 0;
};
