#pragma once
#include <QObject>

struct LiveViewAudioUIInfo;
struct CamAppAudioUIInfo;

// The camera audio output a player holds for talk-back: bound to a tile's overlay, the
// live-view audio panel or the camera audio app. Lives on the GUI thread.
class UlvoBaseAudioOut : public QObject
{
    Q_OBJECT
public:
    // 0 the microphone is live, 1 the camera's output is used by another client,
    // 2 no usable microphone.
    enum MIC_STATE { MIC_TALKING = 0, MIC_OCCUPIED = 1, MIC_FAILED = 2 };
    Q_ENUM(MIC_STATE)

    explicit UlvoBaseAudioOut(QObject* parent) : QObject(parent) {}

    virtual void SetInfo(int camId, int hbId, QWidget* panel) = 0;
    virtual void SetInfo(int camId, int hbId, LiveViewAudioUIInfo& ui) = 0;
    virtual void SetInfoAndStartTalk(int camId, int hbId, CamAppAudioUIInfo& ui) = 0;
    virtual void StopPlaying() = 0;
    virtual void DoAudioPulse(int level) = 0;
    virtual bool IsPlaying() = 0;
    virtual void SetSrcMic(bool mic) = 0;
    virtual void QueryAudioPattern() = 0;
    virtual void StopAndReset() = 0;

signals:
    void SigMicStateChanged(UlvoBaseAudioOut::MIC_STATE State);
};
Q_DECLARE_METATYPE(UlvoBaseAudioOut::MIC_STATE)
