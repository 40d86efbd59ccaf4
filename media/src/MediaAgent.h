#pragma once
#include "media/src/DemuxThread.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/PipelineOwnerIF.h"
#include "media/src/VideoSourceInfo.h"
#include <QMetaType>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <memory>
#include <thread>

class AudioOutBase;
class DemuxBase;
class PicCtrlGate;
class DecoderBase;
class PicCtrlIF;
class VideoOutBase;
class ThreadModuleBase;
class QWidget;

enum MAGENT_STS {
    MAGENT_PLAYING = 1,
    MAGENT_PLAY_PENDING = 2,
    MAGENT_PAUSED = 3,
    MAGENT_STOPPED = 4,
    MAGENT_STOPPING = 5
};
Q_DECLARE_METATYPE(MAGENT_STS)

// Why the last play stopped without being told to: its source reached its end, or it
// failed (no module could open it, the open took too long, a read or seek broke off, the
// data was unusable). Read once StatusChanged(4) has come; a new Play clears it.
enum MAGENT_END { MAGENT_END_NONE = 0, MAGENT_END_OF_STREAM = 1, MAGENT_END_ERROR = 2 };

// What the agent takes from the player's source description.
struct PlayerStreamProfile
{
    int width = 0;
    int height = 0;
    int frameRate = 0;
};
struct PlayerSourceInfo
{
    bool hardware = false;
    int width = 0;
    int height = 0;
    QList<PlayerStreamProfile> profiles;
};

// The engine's front object, one per player: holds the media address, the pipeline's
// registry and demux thread, and turns the player's commands into operations on the
// modules and the clock. m_Mutex (recursive) guards status, shortcuts, flags and
// settings; it is taken before the registry's mutex. Commands run on the player's
// thread; the Module*/Thread* notifications arrive on module threads.
// No command waits on the pipeline: Stop calls off an open still pending and releases
// the modules on a worker thread of its own, reporting the end with StatusChanged(4) on
// the agent's thread; a Play meanwhile starts on that worker as soon as the release is
// done, reporting the end and then its own start from there. The destructor
// waits for nothing either: it calls the pipeline off and leaves its release to a thread
// of its own, which frees it once its threads have ended. The video output reaches the
// player's picture control only through a gate that SetPicCtrl closes, so a pipeline
// being released never draws into a control its player has dropped.
class MediaAgent : public QObject, public PipelineOwnerIF
{
    Q_OBJECT
public:
    enum AgentFlags : uint32_t {
        AF_PICCTRL = 0x1,
        AF_VOLUME = 0x2,
        AF_PLAY_PENDING = 0x4,
        AF_RATE_FOR_AOUT = 0x10,
        AF_TRICK_FOR_DEMUX = 0x20,
        AF_STOP_PENDING = 0x40 // a stop came while the play was pending; it follows the open's end
    };

    explicit MediaAgent(QObject* parent = nullptr);
    ~MediaAgent() override;

    void SetParentWidget(QWidget* widget);
    int SetMediaURL(const QString& url, int mode);
    void SetVideoSourceInfo(const PlayerSourceInfo& source, int mode);
    void SetPicCtrl(PicCtrlIF* picCtrl);
    void SetTimeSource(TimeSourceRecord* record, TimeSourcePlayerIF* player);
    void SetDisplayAll(int value);

    int Play(int64_t lengthMs, float startFraction);
    int Pause();
    int Step(bool flush);
    int SetCurTimeMS(int64_t ms);
    int SetRate(int rate);
    int SetVolume(int volume);
    int SetMute(bool mute);
    int Stop();
    int CheckStsDone();
    void AbortPlay();

    int GetStatus();
    // MAGENT_END: why the last play stopped by itself (MAGENT_END_NONE when it was told to).
    int GetEndReason() const { return m_EndReason; }
    int64_t GetDisplayTimeMS();
    int64_t GetLength();
    int GetBitrate();
    int GetVolume();
    GlobalInfoBase* GetRegistry() { return &m_Registry; }

    // Waits up to timeoutMs for the pipelines of deleted agents to be freed; true when
    // none is left. Also done once as the application object goes.
    static bool WaitForReleases(int timeoutMs);

    // Pipeline notifications.
    void ModuleReady(int id) override;
    void ModuleUnReg(int id, int moduleCount) override;
    void ThreadChg(int threadCount) override;
    void CheckCreateModuleSts(int demuxRtn) override;
    VideoSourceInfo GetVideoSourceInfo() override;

signals:
    void StatusChanged(MAGENT_STS newStatus);
    void SigStop();
    void SigModulesReleased();

public slots:
    void ThreadStop();
    void DelQtObj(QObject* obj);

private slots:
    void SlotModulesReleased();

private:
    struct Pipeline;
    struct ReleaseLink;
    struct ReleaseDone;

    void Resume();
    int StopPipeline();
    void ClearShortcuts();
    static void ReleaseModules(Pipeline* pipeline);
    void ModulesReleased(const std::shared_ptr<ReleaseDone>& done);
    void FinishStop();
    void JoinRelease();
    void LogModuleTree();

    DemuxBase* m_pDemux = nullptr;
    DecoderBase* m_pVideoDecoder = nullptr;
    ThreadModuleBase* m_pAudioDecoder = nullptr;
    VideoOutBase* m_pVideoOut = nullptr;
    AudioOutBase* m_pAudioOut = nullptr;
    QString m_Url;
    QRecursiveMutex m_Mutex;
    int m_Status = MAGENT_STOPPED;
    // The registry, the demux thread and the picture gate: owned here until the
    // destructor hands them to the thread that frees them.
    std::unique_ptr<Pipeline> m_pPipeline;
    GlobalInfoBase& m_Registry;
    DemuxThread& m_DemuxThread;
    PicCtrlGate& m_PicGate;
    std::shared_ptr<ReleaseLink> m_pLink; // lets a release still running reach this agent
    PicCtrlIF* m_pPicCtrl = nullptr;
    QWidget* m_pParentWidget = nullptr; // the player's, for the registry of the next play
    std::atomic<uint32_t> m_Flags{0};
    int m_Volume = 0;
    bool m_Mute = false;
    int m_SourceMode = 0;
    VideoSourceInfo m_SourceInfo;
    std::shared_ptr<ReleaseDone> m_pRelease; // the release of the last stop's modules
    bool m_PlayQueued = false;               // a Play that waits for that release
    int64_t m_QueuedLength = 0;
    float m_QueuedFraction = 0;
    std::atomic<int> m_EndReason{MAGENT_END_NONE};
};
