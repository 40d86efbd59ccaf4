#pragma once
#include "lib/TwoWayAudio/UlvoBaseAudioOut.h"

// The audio output of a camera without one: each call only writes a log line.
class NullAudioOut : public UlvoBaseAudioOut
{
    Q_OBJECT
public:
    explicit NullAudioOut(QObject* parent) : UlvoBaseAudioOut(parent) {}

    void SetInfo(int camId, int hbId, QWidget* panel) override;
    void SetInfo(int camId, int hbId, LiveViewAudioUIInfo& ui) override;
    void SetInfoAndStartTalk(int camId, int hbId, CamAppAudioUIInfo& ui) override;
    void StopPlaying() override;
    void DoAudioPulse(int level) override;
    bool IsPlaying() override;
    void SetSrcMic(bool mic) override;
    void QueryAudioPattern() override;
    void StopAndReset() override;
};

// The audio output for a player: the talk-back output when the camera has one and the
// player has an overlay to show it on, else the do-nothing output. A child of parent.
UlvoBaseAudioOut* CreateAudioOut(QObject* parent, bool audioOut);
