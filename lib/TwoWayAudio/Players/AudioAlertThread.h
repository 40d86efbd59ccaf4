#pragma once
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

class MultipartFetch;
class QTimer;

// Reads the server's alert-sound stream and feeds the sounds to the audio mixer. Lives on
// the alert thread; everything that touches the stream runs there. The GUI thread only
// sets the stop flag and aborts a blocking read (m_ReaderLock guards the reader pointer
// against that abort; the reader is replaced on the alert thread only).
class AudioAlertWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int TIMEOUT_S = 10;
    static constexpr int POLL_MS = 20;
    static constexpr int RECONNECT_MS = 5000;
    // A part whose decoded sound would not fit into the mixer's ring at once is skipped.
    static constexpr int MAX_PART_BYTES = 1280000;

    AudioAlertWorker();
    ~AudioAlertWorker() override;

    void Init();
    void Connect();
    void Disconnect();
    void Reconnect();

    void SetStop(bool stop) { m_Stop = stop; }
    // On the alert thread as it ends: its timers cannot be stopped from anywhere else, and
    // the stream closes with it.
    void OnThreadEnd();
    bool IsStopped() const { return m_Stop; }
    // Any thread: ends a blocking read of the stream at once.
    void AbortReader();

public slots:
    void SlotGetDataAndPlay();

private:
    void ResetReader(MultipartFetch* reader);
    void StartPoll(int ms);

    std::atomic<bool> m_Stop{false};
    QMutex m_ReaderLock;
    std::unique_ptr<MultipartFetch> m_pReader;
    QByteArray m_Part;
    QTimer* m_pPoll = nullptr;
    // The worker's own timer, so that a reopen still waiting when the thread ends leaves
    // nothing behind.
    QTimer* m_pReconnect = nullptr;
    std::vector<int16_t> m_Decoded;
};

// The alert thread and its worker. Start after a login, Stop on logout; both on the GUI
// thread. The worker's start and end run in the thread's own run(), never as posted calls:
// a call posted to a thread that quits before its loop reaches it would never run nor be
// freed.
class AudioAlertThread : public QThread
{
    Q_OBJECT
public:
    // How long Start and the destructor wait for the thread to end after aborting its read.
    static constexpr int STOP_WAIT_MS = 3000;

    AudioAlertThread();
    ~AudioAlertThread() override;

    AudioAlertWorker* GetWorker() const { return m_pWorker; }

public slots:
    void Start();
    void Stop();

protected:
    void run() override;

private:
    bool QuitAndWait();

    AudioAlertWorker* m_pWorker;
};
