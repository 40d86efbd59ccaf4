#pragma once
#include "media/common_lib/src/UrlInfo.h"
#include <QByteArray>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

class MultipartFetch;
class QTimer;
class QWidget;
class UlvoBaseWindow;

// One audio pattern to play, as the server's pattern list gives it.
struct AudioPatternPlayInfo
{
    int id = -1;
    int length = 0; // seconds
    bool isDefault = false;
    QString fileName;
    int hbId = 0; // 0: the logged-in server
};

// The process-wide player of audio patterns: streams one pattern from the server, decodes
// it and feeds the audio mixer until the pattern's length has passed, its owner widget or
// window goes away, or a caller stops it. The object lives on the GUI thread; run, the
// poll and the timed stop run on the pattern thread. m_Lock guards the reader pointer
// (aborted from the GUI thread) and the owner; the stopped flag is atomic; the deferred
// start (m_StartPending) is the GUI thread's alone.
//
// The GUI thread never waits for the pattern thread: a Restart while a play still runs
// asks that run to end and starts the new play when the thread reports it finished, so a
// burst of requests (door-bell pop-ups) costs the GUI thread nothing and opens the stream of
// the last one only.
class AudioPatternThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int TIMEOUT_S = 30;
    // A stream that fails to deliver is asked again after this long, not at once.
    static constexpr int RETRY_MS = 1000;
    static constexpr int DEFAULT_HEADER_BYTES = 58;
    static constexpr int HEADER_BYTES = 44;
    // A part whose decoded sound would not fit into the mixer's ring at once is skipped.
    static constexpr int MAX_PART_BYTES = 1280000;

    static AudioPatternThread* Instance();

    void SetPatternInfo(QWidget* owner, const AudioPatternPlayInfo& info);
    void Restart();
    void StopFor(QWidget* owner);

    // The stream's address for the pattern set now.
    UrlInfo CreateUrlInfo() const;
    static QString MakePatternPath(const AudioPatternPlayInfo& info);

    QWidget* GetOwner() const;
    bool IsStopped() const { return m_Stopped; }
    // A Restart waits for the play before it to end (GUI thread).
    bool IsStartPending() const { return m_StartPending; }

signals:
    void SigAudioStart();
    void SigAudioStop();

public slots:
    // GUI thread: the owner went, its window closed, or a caller stopped the play.
    void SlotStop();
    void SlotFetchAndWriteAudioData();

private slots:
    void SlotRunFinished();

protected:
    void run() override;

private:
    AudioPatternThread();
    ~AudioPatternThread() override;
    void DropOwner();
    void AbortReader();
    // Ends the play: SigAudioStop once (also for a start that never came, when startCalledOff),
    // the reader aborted, the mixer's pattern dropped, the loop asked to quit. Any thread.
    void EndPlay(bool startCalledOff);
    // Starts the thread on the pattern set now (GUI thread, the thread idle).
    void Begin();
    void FeedPart(const uint8_t* data, int length);

    mutable QMutex m_Lock;
    AudioPatternPlayInfo m_Info;        // under m_Lock
    QPointer<QWidget> m_pOwner;         // under m_Lock
    QPointer<UlvoBaseWindow> m_pWindow; // under m_Lock
    QMetaObject::Connection m_OwnerGone;
    QMetaObject::Connection m_WindowClosed;
    std::unique_ptr<MultipartFetch> m_pReader; // created and deleted in run, under m_Lock
    std::atomic<bool> m_Stopped{false};
    bool m_StartPending = false; // GUI thread only

    // Pattern thread only.
    QByteArray m_Part;
    QTimer* m_pPoll = nullptr;
    std::vector<int16_t> m_Decoded;
    bool m_DefaultPattern = true;
};
