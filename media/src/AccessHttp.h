#pragma once
#include "media/src/AccessBase.h"
#include "media/common_lib/src/UrlInfo.h"
#include <QMutex>
#include <atomic>

class TqHttpClient;

// Reads a file a server delivers over HTTP or HTTPS, asking for byte ranges so the
// reader can seek. Used on the demux thread; Abort may come from another thread and
// holds for good, also for a connection made after it. Bytes are handed on only from
// where they were asked for: a server that answers another range than the one asked, or
// ignores the range beyond what may be skipped, fails the seek.
class AccessHttp : public AccessBase
{
public:
    // What a server that ignores ranges may make a seek read and drop before the position.
    static constexpr int64_t MAX_SKIP_BYTES = 16 * 1024 * 1024;
    // What the connection reads ahead of the stream's own cache. A seek drops it and
    // opens a new range; a larger one only makes the server push bytes that are thrown
    // away (and the demux thread copy them in each time it runs its events).
    static constexpr int64_t READ_AHEAD_BYTES = 512 * 1024;

    explicit AccessHttp(GlobalInfoBase* registry);
    ~AccessHttp() override;
    int Open(const QString& url) override;
    int Close() override;
    int64_t Read(uint8_t* buffer, int64_t length) override;
    int64_t ReadArrived(uint8_t* buffer, int64_t least, int64_t most) override;
    int Seek(int64_t position) override;
    void Abort() override;
    void SetLargeBufferSize(bool large) override;
    void SetDeadline(const QDeadlineTimer& deadline) override;
    void MoveToThread(QThread* thread) override;
    void CloseConnection() override;

    // The client's time-out in seconds, for every request and every read (30 unless
    // changed; tests shorten it). Process-wide.
    static void SetTimeoutSec(int seconds);
    static int GetTimeoutSec();

private:
    int Connect();
    // After a request from the position: whether its body starts there, skipping what a
    // whole-file answer holds before it. ACCESS_OK or ACCESS_SEEK_FAILED.
    int TakeBodyAt(int64_t position);
    void DeleteClient();
    void Fail(const char* what);

    TqHttpClient* m_pClient = nullptr;
    QMutex m_ClientLock; // Abort reaches the client from other threads
    std::atomic<bool> m_Aborted{false};
    QDeadlineTimer m_Deadline{QDeadlineTimer::Forever};
    UrlInfo m_Address;
};
