#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/TwoWayAudio/AudioOutUIInfo.h"
#include "lib/TwoWayAudio/UlvoBaseAudioOut.h"
#include <QPointer>
#include <QString>
#include <QVariant>
#include <map>
#include <utility>
#include <vector>

class AudioIn;
class QPushButton;
class QSlider;
class QThread;
class TqHttpClient;
class UlvoOsdPanel;

// Talk-back to a camera with an audio output: asks the server whether the output is
// free, streams the microphone on one long raw upload (captured and encoded on a thread
// of its own) and starts and stops the server's audio patterns on the camera. Drives the
// live-view audio panel, a tile's overlay microphone button and level meter, or the
// camera audio app's indicator, whichever it is bound to. GUI thread; the capture object
// and the upload's socket live on the capture thread and report back through queued
// signals only.
class AudioOutCtrl : public UlvoBaseAudioOut
{
    Q_OBJECT
public:
    using SourceRow = std::pair<QString, QVariant>;

    explicit AudioOutCtrl(QObject* parent);
    ~AudioOutCtrl() override;

    void SetInfo(int camId, int hbId, QWidget* panel) override;
    void SetInfo(int camId, int hbId, LiveViewAudioUIInfo& ui) override;
    void SetInfoAndStartTalk(int camId, int hbId, CamAppAudioUIInfo& ui) override;
    void StopPlaying() override;
    void DoAudioPulse(int level) override;
    bool IsPlaying() override { return m_blActive; }
    void SetSrcMic(bool mic) override { m_blSrcMic = mic; }
    void QueryAudioPattern() override;
    void StopAndReset() override;

    // The upload's request target for a camera of server hbId (0: the logged-in one).
    static QString MakeUploadPath(int camId, int hbId, int msgQueueKey);
    // The two rows every source list starts with: the microphone and the separator.
    static std::vector<SourceRow> DefaultSourceList();

    int GetMsgQueueKey() const { return m_nMsgQueueKey; }
    bool IsCapturing() const { return m_pCaptureThread != nullptr; }
    bool IsCheckingOccupied() const { return m_nCheckReqId != 0; }
    const std::vector<SourceRow>* GetSourceList(int hbId) const;
    // How long a stop waits for the capture thread before leaving it to end by itself.
    static constexpr int CAPTURE_STOP_WAIT_MS = 3000;

public slots:
    void SlotAudioSrcChanged(int Index);
    void SlotToggleTalk();
    void SlotToggleFilePlay();
    void SlotReBuildConnection();
    void SlotDoAudioPulse(int Volume);
    void SlotTwoWayAudioButtonClicked(bool blChecked);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void StartTalk();
    void StopTalk();
    void CheckAndStartPlayingMIC();
    void CheckkMicOccupiedDone(bool success, const Json::Value& data, const Json::Value& context);
    void SetTalking(bool on);
    int BuildConnection();
    void StartCapture();
    void EndCapture();
    void FailTalking();
    void SyncOverlay();
    void QueryAudioPatternDone(bool success, const Json::Value& data, const Json::Value& context);
    void FillSourceBox();
    void StartPattern();
    void StopPattern();
    void StartPlayingFileDone(bool success, const Json::Value& data, const Json::Value& context);
    void StopPlayingFileDone(bool success, const Json::Value& data, const Json::Value& context);
    void PatternTick();
    int CurrentSourceId(int* length) const;
    void SetButtonState(int state);
    void SetButtonChecked(bool checked);
    void RestartTimer(int& id, int ms);
    void StopTimer(int& id);
    QPushButton* OverlayMicButton() const;
    QSlider* OverlayMicMeter() const;

    int m_nCamId = 0;
    int m_nHbId = 0;
    // The widgets belong to their panels: any of them may go first.
    QPointer<UlvoTreeComboBox> m_pSrcBox;
    QPointer<UlvoBaseButton> m_pButton;
    QPointer<QProgressBar> m_pLevelBar;
    QPointer<QAbstractSlider> m_pProgress;
    QPointer<UlvoOsdPanel> m_pOsdPanel;
    QPointer<QWidget> m_pIndicator;
    int m_nIndicatorX = 0;
    int m_nIndicatorY = 0;
    int m_nIndicatorSize = 0;
    std::map<int, std::vector<SourceRow>> m_SourceLists;

    bool m_blActive = false;
    bool m_blSrcMic = false;
    bool m_blLiveViewSet = false;
    bool m_blCamAppSet = false;
    bool m_blOsdSet = false;
    bool m_blStartMicAfterStop = false;
    // The control clicks the overlay's button itself to show its state; that click is
    // not a press of the operator.
    bool m_blSyncingOverlay = false;
    int m_nLastIndex = -1;
    int m_nPatternLength = 0;
    int m_nPatternElapsed = 0;
    int m_nPatternTimer = 0;
    int m_nMicWatchTimer = 0;
    int m_nMsgQueueKey = 0;
    // The pending occupancy check (0: none): a further press starts no second one, a
    // stop aborts it.
    int m_nCheckReqId = 0;
    // New uploads opened since the capture last carried sound.
    int m_nRebuilds = 0;
    // Counts captures, so reports still queued from an ended one are ignored.
    int m_nCaptureGen = 0;

    QThread* m_pCaptureThread = nullptr;
    AudioIn* m_pAudioIn = nullptr;
    TqHttpClient* m_pClient = nullptr;
};
